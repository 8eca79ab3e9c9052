/*
 * Checks the stage's clock: what a pass delivers, how many ticks it runs, and what stands still at
 * frame rate zero. The tests build symbols in code, link the library, and then drive rt.stage() by
 * hand with pass(), advance() or advanceFrames(), so no real time is involved. Callbacks count or
 * log what happened, and the order in the log is part of what is checked.
 */
#include "TestSupport.hpp"

namespace {

using rt::Clip;
using Lines = std::vector<std::string>;

class StageTest : public rt::test::RuntimeTest {};

TEST_F(StageTest, FrameRateZeroFreezesTimelinesTweensAndTimersWhileEventsAndDrawingGoOn) {
    symbol("Main", 100);
    link();
    Clip* main = onStage("Main");
    int draws = 0, timerFires = 0, events = 0, downs = 0;
    rt.stage().setDrawCallback([&] { ++draws; });
    rt.stage().timers().callLater(50, [&] { ++timerFires; });
    rt::TweenOptions o;
    o.time = 1;
    rt.stage().tweens().to(*main, {.x = 100}, o);
    rt.stage().clip().listen(rt::PointerEvent::DOWN, nullptr, [&](rt::Event&) { ++downs; });
    // One frame at 30 a second is about 33 ms: the 50 ms timer is still waiting and the one-second
    // tween is under way, so both have something to freeze.
    rt.stage().advanceFrames(1);
    const int frame = main->currentFrame();
    const double x = main->x();

    rt.stage().setFrameRate(0);
    rt.stage().post([&] { ++events; });
    rt.stage().postPointerDown({10, 10});
    // The frame above has already drawn, so the count restarts to cover only the 30 frozen frames.
    draws = 0;
    rt.stage().advanceFrames(30);
    EXPECT_EQ(main->currentFrame(), frame);
    EXPECT_EQ(main->x(), x);
    EXPECT_EQ(timerFires, 0);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(draws, 30);
    EXPECT_EQ(rt.stage().time(), 1000.0 / 30) << "the game clock stands still";

    rt.stage().setFrameRate(30);
    // Two more frames bring the game clock to 100 ms, past the timer's 50 ms. The frozen frames
    // added nothing to it.
    rt.stage().advanceFrames(2);
    EXPECT_EQ(main->currentFrame(), frame + 2);
    EXPECT_EQ(timerFires, 1);
}

TEST_F(StageTest, EventsPostedWhileDeliveringWaitForTheNextPass) {
    Lines log;
    rt.stage().post([&] {
        log.push_back("first");
        // Delivering this in the same pass would let an event that posts itself again keep the
        // pass from ending.
        rt.stage().post([&] { log.push_back("later"); });
    });
    rt.stage().pass(0);
    EXPECT_EQ(log, (Lines{"first"}));
    rt.stage().pass(0);
    EXPECT_EQ(log, (Lines{"first", "later"}));
}

TEST_F(StageTest, ALongPassIsCappedAndRunsEveryTickThatFellDue) {
    symbol("Main", 100);
    link();
    Clip* main = onStage("Main");
    rt.stage().pass(1000);
    EXPECT_DOUBLE_EQ(rt.stage().time(), rt::Stage::MAX_PASS_MS);
    EXPECT_EQ(rt.stage().tickCount(), 3u);
    // Three ticks from frame 1 lead to frame 4; the rest of the 1000 ms is dropped.
    EXPECT_EQ(main->currentFrame(), 4);
}

TEST_F(StageTest, EnterFrameRunsForClipsOnTheStageBeforeTheyAdvance) {
    symbol("Main", 10);
    link();
    Clip* main = onStage("Main");
    // Made but never put on the stage, so its listener must stay silent.
    auto off = make("Main");
    Lines log;
    main->listen(rt::Event::ENTER_FRAME, nullptr, [&](rt::Event&) { log.push_back(std::to_string(main->currentFrame())); });
    off->listen(rt::Event::ENTER_FRAME, nullptr, [&](rt::Event&) { log.push_back("off"); });
    rt.stage().advanceFrames(2);
    EXPECT_EQ(log, (Lines{"1", "2"}));
}

TEST_F(StageTest, ListenersOfAFreedClipAreDroppedAndTimersAimedAtItDoNothing) {
    symbol("Main", 1);
    link();
    auto clip = make("Main");
    rt::Weak<Clip> weak(clip.get());
    int calls = 0;
    rt.stage().timers().callLater(100, [&] { ++calls; }, clip.get());
    rt.stage().clip().addChild(clip);
    rt.stage().clip().removeChild(clip.get());
    // Gives up the test's own reference after the stage has let go of the clip, so the weak one
    // must now be empty.
    clip.reset();
    rt.stage().advanceFrames(1);
    EXPECT_FALSE(weak);
    // Goes well past the timer's 100 ms, so a count of zero means it was dropped and not merely
    // still waiting.
    rt.stage().advance(200);
    EXPECT_EQ(calls, 0);
}

} // namespace

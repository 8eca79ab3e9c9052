/*
 * Checks how tweens move a clip's properties and when they call back, by starting them on one
 * staged clip and stepping the stage's clock. The tests also cover what happens when tweens
 * compete for a property, are removed, or outlive their clip. Volume fades go through the same
 * tweener but follow real time, so they are tested apart from clip tweens.
 */
#include "TestSupport.hpp"

#include "rt/Tween.hpp"

namespace {

using rt::Clip;

class TweenTest : public rt::test::RuntimeTest {
protected:
    TweenTest() {
        symbol("Box", 1);
        link();
        box = onStage("Box");
    }
    rt::Tweener& tweens() { return rt.stage().tweens(); }
    // Not owned here: the clip goes with the stage's root, so it must not be used once a test has
    // cleared that root.
    Clip* box = nullptr;
};

TEST_F(TweenTest, LandsExactlyOnItsEndValueAndCallsStartAndCompleteOnce) {
    int starts = 0, completes = 0;
    rt::TweenOptions o;
    o.time = 0.4;
    o.ease = "easeInCubic";
    o.onStart = [&] { ++starts; };
    o.onComplete = [&] { ++completes; };
    box->setScaleX(1);
    tweens().to(*box, {.scaleX = 1.15}, o);
    rt.stage().advance(200);
    EXPECT_GT(box->scaleX(), 1);
    // Halfway through, the cubic ease has covered an eighth of the way, about 1.019, so only the
    // range is checked here.
    EXPECT_LT(box->scaleX(), 1.15);
    rt.stage().advance(300);
    // Compared exactly, since the last step must set the end value itself and not a rounded
    // interpolation.
    EXPECT_EQ(box->scaleX(), 1.15);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, DelayedTweenReadsItsStartValueWhenTheDelayEnds) {
    rt::TweenOptions o;
    o.time = 1;
    o.delay = 0.5;
    o.ease = "linear";
    tweens().to(*box, {.x = 100}, o);
    rt.stage().advance(100);
    box->setX(50);
    rt.stage().advance(400);
    rt.stage().advance(500);
    // The move starts at 500 ms from x = 50 and is half done at 1000 ms: 50 + 0.5 * (100 - 50) =
    // 75. A start value read at the call would give 50.
    EXPECT_NEAR(box->x(), 75, 1e-6) << "from 50, not from 0";
}

TEST_F(TweenTest, NewTweenTakesOverlappingPropertiesAndATweenLeftEmptyNeverCompletes) {
    int firstDone = 0, secondDone = 0;
    rt::TweenOptions a;
    a.time = 1;
    a.onComplete = [&] { ++firstDone; };
    tweens().to(*box, {.x = 100, .alpha = 0}, a);
    rt::TweenOptions b;
    b.time = 1;
    b.onComplete = [&] { ++secondDone; };
    tweens().to(*box, {.x = -100}, b);
    rt.stage().advance(1100);
    EXPECT_EQ(box->x(), -100);
    EXPECT_EQ(box->alpha(), 0) << "the alpha stays with the first tween";
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(secondDone, 1);

    rt::TweenOptions c;
    c.time = 1;
    c.onComplete = [&] { ++firstDone; };
    tweens().to(*box, {.y = 10}, c);
    // Takes y, the only property of the tween before it, so that tween has nothing left to finish.
    tweens().to(*box, {.y = 20}, b);
    rt.stage().advance(1100);
    EXPECT_EQ(firstDone, 1) << "a tween that lost all its properties is dropped without completing";
    EXPECT_EQ(box->y(), 20);
}

TEST_F(TweenTest, TweensThatDoNotOverlapInTimeBothRun) {
    rt::TweenOptions up;
    up.time = 0.4;
    tweens().to(*box, {.scaleX = 2}, up);
    rt::TweenOptions down;
    down.time = 0.7;
    // The delay equals the first tween's length, so one ends at 400 ms just as the other begins;
    // touching ends do not count as overlap.
    down.delay = 0.4;
    tweens().to(*box, {.scaleX = 1}, down);
    rt.stage().advance(400);
    EXPECT_EQ(box->scaleX(), 2);
    rt.stage().advance(700);
    EXPECT_EQ(box->scaleX(), 1);
}

TEST_F(TweenTest, TimeZeroWithoutDelayAppliesInsideTheCall) {
    int calls = 0;
    rt::TweenOptions o;
    o.onStart = [&] { ++calls; };
    o.onComplete = [&] { ++calls; };
    // No time is set and the stage is never advanced, so the value and both callbacks must come
    // from this call.
    tweens().to(*box, {.rotation = 90}, o);
    EXPECT_EQ(box->rotation(), 90);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, RemovalByClipByPropertyAndOfAllClipTweensDropsWithoutCompletion) {
    int done = 0;
    rt::TweenOptions o;
    o.time = 1;
    o.onComplete = [&] { ++done; };
    tweens().to(*box, {.x = 100, .y = 100}, o);
    tweens().removeTweens(*box, rt::TweenProperty::X);
    rt.stage().advance(1100);
    EXPECT_EQ(box->x(), 0);
    EXPECT_EQ(box->y(), 100);
    EXPECT_EQ(done, 1);

    tweens().to(*box, {.x = 5}, o);
    tweens().removeTweens(*box);
    rt::TweenOptions delayed = o;
    delayed.delay = 1;
    tweens().to(*box, {.y = 5}, delayed);
    tweens().removeAllClipTweens();
    // Long enough for the delayed tween's one second of waiting and one of running, had it
    // survived.
    rt.stage().advance(2500);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(tweens().clipTweenCount(), 0u);
}

TEST_F(TweenTest, TweenOfAFreedClipEndsQuietly) {
    int done = 0;
    rt::TweenOptions o;
    o.time = 1;
    o.onComplete = [&] { ++done; };
    tweens().to(*box, {.x = 100}, o);
    rt.stage().setRoot(nullptr);
    rt.stage().advance(1100);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(tweens().clipTweenCount(), 0u);
}

TEST_F(TweenTest, VolumeFadesRunOnRealTimeWhilePausedAndSurviveRemovalOfClipTweens) {
    rt::Sound music("mp3s/music/0.mp3");
    auto ch = music.play(0, 0, 0);
    ASSERT_TRUE(ch);
    bool done = false;
    tweens().fadeVolume(ch, 0.1, 1, [&] { done = true; });
    rt.stage().setFrameRate(0);
    tweens().removeAllClipTweens();
    rt.stage().advance(500);
    // The fade runs evenly from 0 to 0.1 over one second, so half of it gives 0.05 although the
    // frame rate is zero.
    EXPECT_NEAR(ch->volume(), 0.05, 1e-9);
    rt.stage().advance(500);
    EXPECT_TRUE(done);
    EXPECT_EQ(ch->volume(), 0.1);

    // The callback would set done back to false, so done staying true shows that it never ran.
    auto fade = tweens().fadeVolume(ch, 0, 1, [&] { done = false; });
    fade.kill();
    rt.stage().advance(1100);
    EXPECT_TRUE(done) << "a killed fade ends without its completion";
    EXPECT_EQ(ch->volume(), 0.1);
}

} // namespace

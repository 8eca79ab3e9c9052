/*
 * Steps the stage's clock by hand and checks when timers fire on its frame ticks. Tests start
 * timers, advance by milliseconds or whole frames, then compare the ticks recorded in one list. A
 * frame lasts about 33.3 ms here, so a wait ends on the first tick at or after its due time.
 */
#include "TestSupport.hpp"

#include "rt/Timer.hpp"

namespace {

using rt::Timer;
using Lines = std::vector<std::string>;

class TimerTest : public rt::test::RuntimeTest {
protected:
    // Records each tick as "<name>@<game ms>".
    void watch(Timer& t, const std::string& name) {
        t.listen(Timer::TIMER, nullptr, [this, name](rt::Event&) {
            // Adding 0.5 before the cast rounds to the nearest millisecond: a tick at 66.67 is
            // recorded as 67, not 66.
            fired.push_back(name + "@" + std::to_string(int(rt.stage().time() + 0.5)));
        });
    }
    Lines fired;
};

TEST_F(TimerTest, OneShotFiresOnTheTickItFallsDueAndCanStartAgain) {
    Timer t(100, 1);
    watch(t, "t");
    int completes = 0;
    t.listen(Timer::TIMER_COMPLETE, nullptr, [&](rt::Event&) { ++completes; });
    t.start();
    rt.stage().advance(99);
    EXPECT_TRUE(fired.empty());
    rt.stage().advance(1);
    EXPECT_EQ(fired, (Lines{"t@100"}));
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.isRunning());
    t.start();
    rt.stage().advance(200);
    EXPECT_EQ(fired, (Lines{"t@100", "t@200"}));
}

TEST_F(TimerTest, StartingARunningTimerChangesNothingAndSettingTheDelayRestartsTheWait) {
    Timer t(100, 0);
    watch(t, "t");
    t.start();
    rt.stage().advanceFrames(1);
    t.start();
    rt.stage().advanceFrames(2);
    EXPECT_EQ(fired, (Lines{"t@100"}));
    rt.stage().advanceFrames(1);
    // At 133 the running wait would end at 200; setting even the same delay makes it 233, so the
    // next two frames must bring no tick.
    t.setDelay(100);
    rt.stage().advanceFrames(2);
    EXPECT_EQ(fired, (Lines{"t@100"}));
    rt.stage().advanceFrames(1);
    EXPECT_EQ(fired, (Lines{"t@100", "t@233"}));
}

TEST_F(TimerTest, DelayChangedFromItsOwnTickIsTheNextWait) {
    Timer t(100, 0);
    t.listen(Timer::TIMER, nullptr, [&](rt::Event&) {
        fired.push_back(std::to_string(int(rt.stage().time() + 0.5)));
        // The waits are 100, 200 and 400, each counted from the tick that set it, hence 100, 300
        // and 700.
        t.setDelay(t.delay() * 2);
    });
    t.start();
    rt.stage().advance(700);
    EXPECT_EQ(fired, (Lines{"100", "300", "700"}));
}

TEST_F(TimerTest, EarliestDueFiresFirstAndTiesFireInStartOrder) {
    Timer late(100, 1), b(50, 1), a(50, 1);
    watch(late, "late");
    watch(b, "b");
    watch(a, "a");
    late.start();
    b.start();
    a.start();
    rt.stage().advance(100);  // both 50s fall due at the second tick
    EXPECT_EQ(fired, (Lines{"b@67", "a@67", "late@100"}));
}

TEST_F(TimerTest, FrameRateZeroFreezesTimersAndDestroyedTimersNeverFire) {
    auto t = std::make_unique<Timer>(100, 1);
    watch(*t, "t");
    t->start();
    rt.stage().setFrameRate(0);
    rt.stage().advance(1000);
    EXPECT_TRUE(fired.empty());
    rt.stage().setFrameRate(30);
    rt.stage().advance(100);
    EXPECT_EQ(fired.size(), 1u);

    t->start();
    // Destroyed while running, with its tick due inside the next 200 ms.
    t.reset();
    rt.stage().advance(200);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(TimerTest, CallLaterWithAGoneOwnerIsDroppedButOwnerlessWorkRuns) {
    int owned = 0, free = 0;
    {
        // The owner dies at the end of this block, before its callback's 100 ms have passed.
        rt::Trackable owner;
        rt.stage().timers().callLater(100, [&] { ++owned; }, &owner);
    }
    rt.stage().timers().callLater(100, [&] { ++free; });
    rt.stage().advance(100);
    EXPECT_EQ(owned, 0);
    EXPECT_EQ(free, 1);
}

} // namespace

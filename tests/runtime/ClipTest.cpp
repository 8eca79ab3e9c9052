/*
 * Pins down how clips enter frames, build and drop timeline children, and run events and scripts,
 * including when code jumps or removes clips in the middle of that work. Tests describe symbols,
 * link them, and then make a clip either off the stage or on it, which decides whether labels,
 * scripts and added events run. Symbols named in record write to a shared log that takeLog returns
 * and empties, so each check covers only what happened since the last one. Small Clip subclasses
 * and factories are tied to symbol names where a test needs behaviour in a constructor or script.
 */
#include "TestSupport.hpp"

#include "rt/Debug.hpp"

#include <algorithm>

using rt::Clip;
using rt::test::RuntimeTest;
using Lines = std::vector<std::string>;

namespace {

class ClipTest : public RuntimeTest {};

TEST_F(ClipTest, EntryOrderIsConstructAddedParentFirstThenChildrenFramesThenLabelsThenScript) {
    auto& parent = symbol("Parent", 3, {{"intro", 1}, {"start", 1}});
    // The arguments are the instance name, the symbol, the first and last frame, and the depth.
    // Child does not exist yet, which is fine because names are resolved at link.
    parent.place("a", "Child", 1, 3, 1);
    parent.place("b", "Child", 1, 3, 2);
    symbol("Child", 2);
    record({"Parent", "Child"});
    link();

    auto p = make("Parent");
    EXPECT_EQ(takeLog(), (Lines{"Parent construct", "Child construct", "Child construct"}))
        << "children are built right after the constructor, off the stage, silently";

    // Joining the stage runs what construction held back. The parent hears it first, but its own
    // labels and script wait until the children have run theirs.
    rt.stage().setRoot(p);
    EXPECT_EQ(takeLog(), (Lines{"Parent added", "a added", "b added", "a script 1", "b script 1", "Parent label intro",
                                "Parent label start", "Parent script 1"}));
}

TEST_F(ClipTest, JumpRunsOnlyTargetScriptAndBuildsItsChildrenBeforeReturning) {
    auto& s = symbol("Main", 10, {{"here", 7}});
    s.place("late", "Child", 7, 10, 1);
    symbol("Child", 1);
    record({"Main", "Child"});
    link();
    Clip* main = onStage("Main");
    takeLog();

    // The whole entry happens inside this call. Frames 2 to 6 are skipped, so only what belongs to
    // frame 7 appears in the log.
    ASSERT_TRUE(main->gotoAndStop("here"));
    EXPECT_NE(main->childByName("late"), nullptr) << "the script after the jump can reach the new child";
    EXPECT_EQ(takeLog(), (Lines{"Child construct", "late added", "late script 1", "Main label here", "Main script 7"}));
    EXPECT_EQ(main->currentFrame(), 7);
    EXPECT_FALSE(main->isPlaying());
}

TEST_F(ClipTest, JumpToTheFrameShowingOnlyChangesPlaying) {
    symbol("Main", 5);
    record({"Main"});
    link();
    Clip* main = onStage("Main");
    main->gotoAndStop(3);
    takeLog();

    // The clip already shows frame 3, so neither its script nor an event runs again; only the
    // playing state changes.
    EXPECT_TRUE(main->gotoAndPlay(3));
    EXPECT_TRUE(takeLog().empty());
    EXPECT_TRUE(main->isPlaying());
    EXPECT_EQ(main->currentFrame(), 3);
}

TEST_F(ClipTest, JumpToMissingLabelOrFrameLeavesClipAsItWasAndWritesNoDebugLine) {
    symbol("Main", 5, {{"a", 2}});
    record({"Main"});
    link();
    Clip* main = onStage("Main");
    main->gotoAndStop(2);
    // The clip is set playing so that a failed gotoAndStop would be noticed if it stopped the clip
    // anyway.
    main->play();
    takeLog();
    rt.takeDebugLines();

    EXPECT_FALSE(main->gotoAndStop("nowhere"));
    // Frames count from 1, so in a clip of five frames 6 and 0 are the nearest numbers outside the
    // range.
    EXPECT_FALSE(main->gotoAndPlay(6));
    EXPECT_FALSE(main->gotoAndStop(0));
    EXPECT_EQ(main->currentFrame(), 2);
    EXPECT_TRUE(main->isPlaying());
    EXPECT_TRUE(takeLog().empty());
    EXPECT_TRUE(rt.debugLines().empty());
    EXPECT_FALSE(rt.diagnosticLines().empty()) << "the miss is noted in the runtime's own log";
}

TEST_F(ClipTest, PlayingPastTheEndWrapsAndReentersFrameOneButAOneFrameClipNeverReenters) {
    symbol("Loop", 3);
    symbol("Single", 1);
    auto& root = symbol("Root", 1);
    root.place("loop", "Loop", 1, 1, 1);
    root.place("single", "Single", 1, 1, 2);
    record({"Loop", "Single"});
    link();
    onStage("Root");
    takeLog();

    // Three ticks take the loop from frame 1 to 2, 3 and back to 1. The one-frame clip plays as
    // well but has no other frame to enter, so it logs nothing.
    rt.stage().advanceFrames(3);
    EXPECT_EQ(takeLog(), (Lines{"loop script 2", "loop script 3", "loop script 1"}));
}

TEST_F(ClipTest, PlacementSpanningBothFramesKeepsItsInstanceWhileAReenteredSpanIsFresh) {
    auto& s = symbol("Main", 20);
    s.place("kept", "Child", 1, 20, 1);
    s.place("short", "Child", 1, 5, 2);
    symbol("Child", 4);
    link();
    Clip* main = onStage("Main");
    // Only the parent stops; its children go on playing by themselves.
    main->stop();
    Clip* kept = main->childByName("kept");
    Clip* shortLived = main->childByName("short");
    // The weak handle shows when the instance is really freed, which a plain pointer cannot.
    rt::Weak<Clip> shortHandle(shortLived);
    rt.stage().advanceFrames(2);
    const int keptFrame = kept->currentFrame();

    // Frame 12 lies in the span 1 to 20 of one child and outside the span 1 to 5 of the other.
    main->gotoAndStop(12);
    EXPECT_EQ(main->childByName("kept"), kept);
    EXPECT_EQ(kept->currentFrame(), keptFrame) << "a kept instance keeps its state";
    EXPECT_EQ(main->childByName("short"), nullptr);

    // Coming back into the span builds a new instance, which starts at frame 1 and takes nothing
    // over from the old one.
    main->gotoAndStop(3);
    Clip* again = main->childByName("short");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->currentFrame(), 1);
    rt.stage().advanceFrames(1);
    EXPECT_FALSE(shortHandle) << "the old instance was freed at the end of the pass";
}

TEST_F(ClipTest, KeyframesStopDrivingAGroupOnceCodeSetsItWhileTheOtherGroupFollows) {
    auto& s = symbol("Main", 3);
    auto& p = s.place("kid", "Child", 1, 3, 1);
    rt::Keyframe k1;
    k1.frame = 1;
    k1.ease = "linear";
    rt::Keyframe k3;
    k3.frame = 3;
    k3.props.x = 100;
    k3.props.alpha = 0;
    p.keys = {k1, k3};
    symbol("Child", 1);
    link();
    Clip* main = onStage("Main");
    Clip* kid = main->childByName("kid");
    // Frame 2 is halfway between the keys at 1 and 3, so x is 50 on the way from 0 to 100 and
    // alpha is 0.5 on the way from 1 to 0.
    main->gotoAndStop(2);
    EXPECT_DOUBLE_EQ(kid->x(), 50);
    EXPECT_DOUBLE_EQ(kid->alpha(), 0.5);

    // Setting x in code takes it away from the keyframes for good, so frame 3 no longer moves it
    // to 100. Alpha belongs to another group and still reaches 0.
    kid->setX(7);
    main->gotoAndStop(3);
    EXPECT_DOUBLE_EQ(kid->x(), 7);
    EXPECT_DOUBLE_EQ(kid->alpha(), 0);
}

TEST_F(ClipTest, OffStageClipsRunNoScriptsAndJumpSilently) {
    auto& s = symbol("Main", 4, {{"x", 3}});
    s.place("kid", "Child", 3, 4, 1);
    symbol("Child", 1);
    record({"Main", "Child"});
    link();
    auto main = make("Main");
    takeLog();
    ASSERT_TRUE(main->isPlaying());
    rt.stage().advanceFrames(5);
    EXPECT_EQ(main->currentFrame(), 1) << "a playing clip off the stage does not advance";
    // Off the stage a jump still moves the clip and builds its children, but the label, the
    // scripts and the added event are left out.
    main->gotoAndPlay("x");
    EXPECT_EQ(takeLog(), (Lines{"Child construct"}));
    EXPECT_EQ(main->currentFrame(), 3);
    rt.stage().advanceFrames(2);
    EXPECT_EQ(main->currentFrame(), 3) << "nor after a jump that leaves it playing";
    EXPECT_TRUE(takeLog().empty());
}

TEST_F(ClipTest, RemovedAndReaddedWithoutMovingRunsOnlyAddedToStage) {
    symbol("Kid", 2);
    record({"Kid"});
    link();
    Clip* root = onStage("Kid");
    root->stop();
    // The handle keeps the clip alive while it has no parent, so that it can be added again.
    auto holder = rt.stage().root()->handle();
    rt.stage().clip().removeChild(root);
    takeLog();
    rt.stage().clip().addChild(holder);
    EXPECT_EQ(takeLog(), (Lines{"Kid added"}));

    rt.stage().clip().removeChild(root);
    // The move happens off the stage and runs nothing at the time. The script of frame 2 is made
    // up for when the clip joins the stage again.
    root->gotoAndStop(2);
    takeLog();
    rt.stage().clip().addChild(holder);
    EXPECT_EQ(takeLog(), (Lines{"Kid added", "Kid script 2"})) << "a clip that moved off the stage enters its frame";
}

// Removal from inside a script or a removed handler only unlinks; the clip lives to the end of the pass.
class SelfRemover : public Clip {
public:
    explicit SelfRemover(const rt::ClipInit& init) : Clip(init) {
        addFrameScript(2, [this] {
            // The removed handler runs inside this call and jumps to frame 1. That is why the next
            // line logs 1 although the script belongs to frame 2, and the clip must still be alive
            // to log it.
            removeFromParent();
            eventLog().push_back("after removal " + std::to_string(currentFrame()));
        });
        addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &SelfRemover::onRemoved);
    }
    void onRemoved(rt::Event&) {
        // Jumping and dropping a child from here changes the clip while its own removal is still
        // under way.
        gotoAndStop(1);
        if (Clip* kid = childAt(0)) removeChild(kid);
    }
    static std::vector<std::string>& eventLogRef() { return rt::test::eventLog(); }
    static std::vector<std::string>& eventLog() { return rt::test::eventLog(); }
};

TEST_F(ClipTest, RemovingAClipInsideItsOwnScriptOrRemovedHandlerIsSafe) {
    auto& s = symbol("Self", 3);
    s.place("kid", "Kid", 1, 3, 1);
    symbol("Kid", 1);
    auto& root = symbol("Root", 1);
    root.place("self", "Self", 1, 1, 1);
    // Ties the class to the symbol's name, so the placed child is built as a SelfRemover.
    rt.library().classes().add<SelfRemover>("Self");
    link();
    Clip* r = onStage("Root");
    rt::Weak<Clip> self(r->childByName("self"));
    takeLog();
    // One tick takes the clip to frame 2, whose script removes it.
    rt.stage().advanceFrames(1);
    EXPECT_EQ(takeLog(), (Lines{"after removal 1"}));
    EXPECT_FALSE(self) << "freed at the end of the pass";
    // Further ticks must run without touching the freed clip.
    rt.stage().advanceFrames(3);
}

TEST_F(ClipTest, ClipThatJumpedEarlierInATickDoesNotAlsoAdvanceInIt) {
    auto& root = symbol("Face", 1);
    root.place("left", "Eye", 1, 1, 1);
    root.place("right", "Eye", 1, 1, 2);
    symbol("Eye", 30);
    link();
    Clip* face = onStage("Face");
    Clip* left = face->childByName("left");
    Clip* right = face->childByName("right");
    rt.stage().advanceFrames(5);
    // A timer in step 1 restarts both eyes: the left eye's turn in step 3 comes after the jump.
    rt.stage().timers().callLater(1, [&] {
        left->gotoAndPlay(1);
        right->gotoAndPlay(1);
    });
    // The timer restarts both eyes within this tick. An eye that also advanced in it would stand
    // at 2, and the two could drift apart by a frame.
    rt.stage().advanceFrames(1);
    EXPECT_EQ(left->currentFrame(), 1);
    EXPECT_EQ(right->currentFrame(), 1);
    // Four more ticks take both from frame 1 to 5.
    rt.stage().advanceFrames(4);
    EXPECT_EQ(left->currentFrame(), right->currentFrame());
    EXPECT_EQ(left->currentFrame(), 5);
}

// A holder that goes to its own frame when it joins the stage, as a content holder does.
class Holder : public Clip {
public:
    explicit Holder(const rt::ClipInit& init) : Clip(init) {
        addEventListener(rt::Event::ADDED_TO_STAGE, this, &Holder::onAdded);
    }
    void onAdded(rt::Event&) { gotoAndStop(12); }
};

TEST_F(ClipTest, HolderJumpingInItsAddedHandlerIsNotSentBackToFrameOne) {
    auto& holder = symbol("Holder", 38);
    holder.place("level", "Level", 12, 12, 1);
    symbol("Level", 5);
    auto& main = symbol("Main", 10, {{"activity", 5}});
    main.place("holder", "Holder", 5, 10, 1);
    rt.library().classes().add<Holder>("Holder");
    record({"Level"});
    link();
    Clip* m = onStage("Main");
    m->stop();
    takeLog();
    // Frame 5 is where the holder's span begins, so this jump builds it and its added handler runs
    // before the call returns. The handler's jump to frame 12 has to outlast the rest of the
    // holder's entry.
    m->gotoAndStop("activity");
    Clip* h = m->childByName("holder");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->currentFrame(), 12);
    // One set of lines shows that the level was built and entered once, not again by the outer
    // entry.
    EXPECT_EQ(takeLog(), (Lines{"Level construct", "level added", "level script 1"}));
    rt.stage().advanceFrames(1);
    EXPECT_EQ(h->currentFrame(), 12);
}

TEST_F(ClipTest, NestedJumpInAChildScriptDropsTheRestOfTheOuterEntry) {
    auto& s = symbol("Main", 10, {{"first", 2}, {"second", 8}});
    s.place("kid", "Jumper", 2, 2, 1);
    s.place("other", "Child", 2, 2, 2);
    symbol("Jumper", 1);
    symbol("Child", 1);
    record({"Main", "Child"});
    link();
    Clip* main = onStage("Main");
    main->stop();
    takeLog();
    // The kid's script jumps its parent away before the parent's own frame 2 script.
    main->gotoAndStop(1);
    auto* kidSymbol = rt.library().find("Jumper");
    ASSERT_NE(kidSymbol, nullptr);
    // Jumper is first built on entering frame 2, so a factory registered after linking is still in
    // time.
    rt.library().classes().add("Jumper", [](const rt::ClipInit& init) {
        auto c = std::make_shared<Clip>(init);
        // The script holds a plain pointer because the clip owns the script; capturing the shared
        // pointer would make the clip keep itself alive.
        c->addFrameScript(1, [raw = c.get()] { raw->parent()->gotoAndStop("second"); });
        return c;
    });
    // Both children are added, then the kid's script sends the parent to frame 8. Leaving frame 2
    // removes the other child before its script has run, and neither the label nor the script of
    // frame 2 follows.
    main->gotoAndStop("first");
    EXPECT_EQ(main->currentFrame(), 8);
    EXPECT_EQ(takeLog(), (Lines{"Child construct", "other added", "other removed", "Main label second", "Main script 8"}))
        << "every new child hears added-to-stage first; the rest of frame 2's entry is dropped";
}

TEST_F(ClipTest, ChildrenByIndexFromTheBottomAndCodeChildrenStayAboveTheTimeline) {
    auto& s = symbol("Main", 4);
    s.place("low", "Child", 1, 4, 1);
    s.place("high", "Child", 3, 4, 5);
    symbol("Child", 1);
    link();
    Clip* main = onStage("Main");
    main->stop();
    main->addChild(Clip::make())->setName("code");
    // The timeline child that starts at frame 3 goes in below the code child, although the code
    // child was added earlier.
    main->gotoAndStop(3);
    ASSERT_EQ(main->numChildren(), 3);
    EXPECT_EQ(main->childAt(0)->name(), "low");
    EXPECT_EQ(main->childAt(1)->name(), "high");
    EXPECT_EQ(main->childAt(2)->name(), "code");
    main->gotoAndStop(1);
    EXPECT_EQ(main->childAt(1)->name(), "code") << "the timeline never removes a code child";
}

TEST_F(ClipTest, TextFormNamesTheRegisteredClass) {
    auto& s = symbol("CowSymbol", 1);
    s.setClassName("CowActor");
    link();
    // The symbol and its class have different names here, so the check shows which of them is
    // used.
    EXPECT_EQ(make("CowSymbol")->toString(), "CowActor");
    rt::Timer t(250, 1);
    EXPECT_EQ(t.toString(), "Timer(250 ms, stopped)");
}

TEST_F(ClipTest, CurrentLabelIsTheNearestBeforeAndRotationReadsBackNormalised) {
    symbol("Main", 10, {{"a", 1}, {"b", 5}, {"c", 5}});
    link();
    Clip* main = onStage("Main");
    main->gotoAndStop(7);
    // The nearest labels before frame 7 are b and c, both on frame 5; the one declared first is
    // given.
    EXPECT_EQ(main->currentLabel(), "b");
    main->gotoAndStop(5);
    EXPECT_EQ(main->currentFrameLabel(), "b");
    main->gotoAndStop(7);
    // Unlike currentLabel, this looks at the current frame alone, and frame 7 has no label.
    EXPECT_EQ(main->currentFrameLabel(), "");
    EXPECT_TRUE(main->hasLabel("c"));
    main->setRotation(270);
    // Angles are brought into the range above -180 up to and including 180: 270 - 360 = -90, and
    // -180 reads back as 180.
    EXPECT_DOUBLE_EQ(main->rotation(), -90);
    main->setRotation(-180);
    EXPECT_DOUBLE_EQ(main->rotation(), 180);
}

} // namespace

namespace {

TEST_F(ClipTest, SymbolThatWouldContainItselfLosesThatChildAtLinkAndStillBuilds) {
    auto& a = symbol("A", 1);
    a.place("b", "B", 1, 1, 1);
    auto& b = symbol("B", 1);
    b.place("a", "A", 1, 1, 1);
    b.place("ghost", "Nowhere", 1, 1, 2);
    link();
    auto clip = make("A");
    // A may hold B; only the step from B back to A closes the loop, so that is the one dropped.
    ASSERT_NE(clip->childByName("b"), nullptr);
    EXPECT_EQ(clip->childByName("b")->numChildren(), 0) << "the loop back to A and the unknown symbol are dropped";
    EXPECT_GE(rt.diagnosticLines().size(), 2u);
}

} // namespace

namespace {

TEST_F(ClipTest, LabelTraceHearsEveryLabelReachedOnTheStageBeforeItsEvent) {
    symbol("Main", 6, {{"a", 2}, {"b", 4}, {"c", 4}});
    record({"Main"});
    link();
    Lines traced;
    rt.stage().setLabelTrace([&](const Clip& c, std::string_view label, int frame) {
        traced.push_back(c.toString() + " " + std::string(label) + " " + std::to_string(frame));
        // Writing to the shared log as well places each trace among the events, which the separate
        // list cannot show.
        rt::test::eventLog().push_back("traced " + std::string(label));
    });
    auto off = make("Main");
    off->gotoAndStop("b");
    EXPECT_TRUE(traced.empty()) << "a clip off the stage reaches no label";

    Clip* main = onStage("Main");
    // One tick reaches label a on frame 2. The jump then goes to frame 4, where b and c are both
    // reported in the order they were declared.
    rt.stage().advanceFrames(1);
    main->gotoAndStop("b");
    EXPECT_EQ(traced, (Lines{"Main a 2", "Main b 4", "Main c 4"}));
    const Lines entries = takeLog();
    const auto at = std::find(entries.begin(), entries.end(), "traced b");
    ASSERT_NE(at, entries.end());
    EXPECT_EQ(*(at + 1), "Main label b") << "before the label event";
}

} // namespace

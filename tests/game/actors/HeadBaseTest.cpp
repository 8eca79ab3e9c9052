/*
 * Checks the head's own operations: blinking, turning, shaking, mouth shapes, looks and the voice.
 * Heads come from the game's symbols or, where a missing part or label is the point, from small
 * ones made in code with codeHead(). Most checks read the frames of the child clips and compare
 * them with label positions, next to the head's own record of eyes and turn. Blinking depends on
 * two parties: an eye signals at its loop end, and the head answers by restarting both eyes at a
 * random frame, drawn from a shared generator that tests seed when they need exact values.
 */
#include "ActorTestSupport.hpp"

#include "game/actors/Cow_Eye_L.hpp"
#include "game/actors/Grasshopper_Eye.hpp"

namespace game::test {
namespace {

class HeadBaseTest : public ActorTest {
protected:
    HeadBase* head(const std::string& symbolName = "Lion_Head2", const std::string& name = "lion") {
        return place<HeadBase>(symbolName, name);
    }
    static rt::Clip* eye(HeadBase& h, const char* name) { return h.childByName(name); }
    // The eye must exist; only the pupil itself may come back null.
    static rt::Clip* pupil(HeadBase& h, const char* eyeName) { return h.childByName(eyeName)->childByName("pupilMC"); }
    // A missing label gives -1, which no clip can stand on, so the comparison fails instead of the
    // test crashing.
    static int frameOf(const rt::Clip& clip, std::string_view label) {
        auto f = clip.symbol().labelFrame(label);
        return f ? *f : -1;
    }
    /// A head of class HeadBase made in code, with the given children on one frame.
    rt::Symbol& codeHead(const std::string& name, std::vector<std::pair<std::string, std::string>> children,
                         std::vector<rt::FrameLabel> labels = {}, int frames = 1) {
        // The children are pairs of instance name and symbol name, each on its own depth for all
        // frames. Callers run link() after this and before placing the head.
        rt::Symbol& s = addSymbol(name, frames, std::move(labels), "HeadBase");
        int depth = 0;
        for (auto& [inst, sym] : children) s.place(inst, sym, 1, frames, depth++);
        return s;
    }
};

// A second generator with the same seed foretells the draw. Both eyes must match the one value, so
// a separate draw for each eye would show up here.
TEST_F(HeadBaseTest, LoopRestartDrawsOneFrameFromOneToTenForBothEyes) {
    HeadBase* h = head();
    for (std::uint64_t seed : {1u, 2u, 3u, 99u, 12345u}) {
        // Seeded right before the call, since any other draw from the shared generator in between
        // would shift the sequence.
        rt::random().seed(seed);
        rt::Random reference(seed);
        h->loopBlinking();
        const int expected = reference.integer(1, 10);
        EXPECT_EQ(eye(*h, "eyeLeft")->currentFrame(), expected) << "seed " << seed;
        EXPECT_EQ(eye(*h, "eyeRight")->currentFrame(), expected) << "seed " << seed;
        EXPECT_TRUE(eye(*h, "eyeLeft")->isPlaying());
        EXPECT_EQ(h->currentEyes(), "blinkLoop");
    }
    rt::random().seed(5);
    rt::Random reference(5);
    h->loopBlinking();
    h->loopBlinking();
    // Throws away the first value, because the first of the two restarts has used it up; the eyes
    // must stand on the second.
    reference.integer(1, 10);
    EXPECT_EQ(eye(*h, "eyeLeft")->currentFrame(), reference.integer(1, 10)) << "the second draw wins";
    EXPECT_EQ(eye(*h, "eyeRight")->currentFrame(), eye(*h, "eyeLeft")->currentFrame());
}

TEST_F(HeadBaseTest, EyesThatSignalByDirectCallKeepBlinkingByThemselves) {
    HeadBase* h = head();  // two Grasshopper_Eye clips
    int restarts = 0, previous = eye(*h, "eyeLeft")->currentFrame();
    for (int i = 0; i < 600; ++i) {
        frames(1);
        const int now = eye(*h, "eyeLeft")->currentFrame();
        // A frame lower than the last one means the eye was restarted, as plain playback only
        // moves forward.
        if (now < previous) {
            ++restarts;
            EXPECT_GE(now, 1);
            EXPECT_LE(now, 10);
            EXPECT_EQ(eye(*h, "eyeRight")->currentFrame(), now);
        }
        EXPECT_LE(now, Grasshopper_Eye::LOOP_END);
        EXPECT_TRUE(eye(*h, "eyeLeft")->isPlaying()) << "never left standing at the loop end";
        previous = now;
    }
    // A cycle lasts at most LOOP_END frames, since a restart lands on frame 1 or later, so 600
    // frames must hold at least this many.
    EXPECT_GE(restarts, 600 / Grasshopper_Eye::LOOP_END);
}

TEST_F(HeadBaseTest, TheCowsLeftEyeSignalsByEventAndRestartsBothEyesEveryThirtyToThirtyNineFrames) {
    HeadBase* h = head("Cow_Head2", "cowActorHead");
    ASSERT_TRUE(dynamic_cast<Cow_Eye_L*>(eye(*h, "eyeLeft")));
    // Puts the eyes on a drawn start from 1 to 10, so the first cycle obeys the same bounds as the
    // later ones.
    h->loopBlinking();
    for (int restart = 0; restart < 5; ++restart) {
        const int start = eye(*h, "eyeLeft")->currentFrame();
        // Steps exactly to the loop end, where the head's restart happens in the same frame. With
        // the end at 40, a start at 1 gives 39 steps and a start at 10 gives 30.
        frames(Cow_Eye_L::LOOP_END - start);
        const int now = eye(*h, "eyeLeft")->currentFrame();
        EXPECT_GE(now, 1);
        EXPECT_LE(now, 10) << "the head restarted both eyes at frame 40";
        EXPECT_EQ(eye(*h, "eyeRight")->currentFrame(), now);
        EXPECT_GE(Cow_Eye_L::LOOP_END - start, 30);
        EXPECT_LE(Cow_Eye_L::LOOP_END - start, 39);
    }
}

// Shows what an eye does when nothing answers its signal: it halts at its loop end. The blinking
// therefore lasts only as long as the head restarts it.
TEST_F(HeadBaseTest, AnEventEyeOnTheRightOrADirectEyeWithoutAHeadStopsAtItsLoopEnd) {
    codeHead("RightEventEye", {{"eyeRight", "Cow_Eye_L"}});
    link();
    HeadBase* h = head("RightEventEye", "head");
    frames(Cow_Eye_L::LOOP_END + 20);
    EXPECT_EQ(eye(*h, "eyeRight")->currentFrame(), Cow_Eye_L::LOOP_END) << "nobody hears the right eye";
    EXPECT_FALSE(eye(*h, "eyeRight")->isPlaying());

    // Placed on its own, so there is no head around it to call.
    rt::Clip* orphan = place("Grasshopper_Eye", "eye");
    frames(Grasshopper_Eye::LOOP_END + 10);
    EXPECT_EQ(orphan->currentFrame(), Grasshopper_Eye::LOOP_END);
    EXPECT_FALSE(orphan->isPlaying());
}

// Turning from one side straight to the other reuses the label that starts from the center, and
// the eyes then look to the center instead of the side. Asking for the side already faced changes
// nothing, while turnCenter at the center leaves the head still but resets the look and blinks.
TEST_F(HeadBaseTest, TurnStatesFollowTheirTable) {
    struct Case {
        std::string from;
        std::string op;
        std::string headLabel;  // "" : the head's timeline does not move
        std::string look;       // "" : no look, no blink
        std::string after;
    };
    const std::vector<Case> cases = {
        {"center", "turnLeft", "turnLeftFromCenter", "left", "left"},
        {"center", "turnRight", "turnRightFromCenter", "right", "right"},
        {"center", "turnCenter", "", "center", "center"},
        {"left", "turnLeft", "", "", "left"},
        {"left", "turnRight", "turnRightFromCenter", "center", "right"},
        {"left", "turnCenter", "turnCenterFromLeft", "center", "center"},
        {"right", "turnLeft", "turnLeftFromCenter", "center", "left"},
        {"right", "turnRight", "", "", "right"},
        {"right", "turnCenter", "turnCenterFromRight", "center", "center"},
    };
    auto turn = [](HeadBase& h, const std::string& op) {
        if (op == "turnLeft") h.turnLeft();
        if (op == "turnRight") h.turnRight();
        if (op == "turnCenter") h.turnCenter();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from + " " + c.op);
        HeadBase* h = head("Lion_Head2", "lionActorHead");
        // Reaches the starting state through a real turn, as a new head faces the center.
        if (c.from != "center") turn(*h, c.from == "left" ? "turnLeft" : "turnRight");
        frames(30);
        h->lookUp();  // pupils away from every turn's look
        frames(30);
        // Both positions are read just before the turn and no frame runs before the checks, so any
        // difference comes from the turn alone.
        const int headFrame = h->currentFrame();
        const int eyeFrame = eye(*h, "eyeLeft")->currentFrame();
        turn(*h, c.op);
        EXPECT_EQ(h->currentTurn(), c.after);
        if (c.headLabel.empty()) EXPECT_EQ(h->currentFrame(), headFrame);
        else EXPECT_EQ(h->currentFrame(), frameOf(*h, c.headLabel));
        if (c.look.empty()) {
            EXPECT_EQ(h->currentEyes(), "up");
            EXPECT_EQ(eye(*h, "eyeLeft")->currentFrame(), eyeFrame) << "no blink";
            EXPECT_EQ(pupil(*h, "eyeLeft")->currentFrame(), frameOf(*pupil(*h, "eyeLeft"), "up"));
        } else {
            EXPECT_EQ(h->currentEyes(), c.look);
            EXPECT_EQ(eye(*h, "eyeLeft")->currentFrame(), frameOf(*eye(*h, "eyeLeft"), "blink"));
        }
        // The next case places a new head under the same name and from its starting state.
        root->removeChild(h);
    }
}

// The frame shows the shake while the turn state still says left, so turnCenter() picks the label
// that starts from the left. No frames run between the calls, which lets each jump replace the one
// before.
TEST_F(HeadBaseTest, ShakesKeepTheTurnStateSoTheNextTurnStartsFromIt) {
    HeadBase* h = head("Lion_Head2", "lionActorHead");
    h->turnLeft();
    h->shake();
    EXPECT_EQ(h->currentFrame(), frameOf(*h, "shake"));
    EXPECT_EQ(h->currentTurn(), "left");
    h->shakeFacingLeft();
    EXPECT_EQ(h->currentFrame(), frameOf(*h, "shakeFacingLeft")) << "the later call wins";
    h->turnCenter();
    EXPECT_EQ(h->currentFrame(), frameOf(*h, "turnCenterFromLeft"));
}

TEST_F(HeadBaseTest, TheLastMouthOperationInAFrameWinsAndEachShapeHoldsAlsoWhenAskedForTwice) {
    HeadBase* h = head();
    h->smile();
    h->talk();
    rt::Clip* mouth = h->childByName("mouth");
    EXPECT_EQ(mouth->currentFrame(), frameOf(*mouth, "talk"));
    // Pairs each label with its operation because the names differ: sayOh() leads to "oh" and
    // sayOoo() to "ooo".
    const std::vector<std::pair<std::string, void (HeadBase::*)()>> shapes = {
        {"smile", &HeadBase::smile}, {"smileBig", &HeadBase::smileBig}, {"oh", &HeadBase::sayOh},
        {"ooo", &HeadBase::sayOoo},  {"ah", &HeadBase::sayAh},         {"eee", &HeadBase::sayEee},
        {"talk", &HeadBase::talk}};
    // The second call comes when the shape has had ten frames to settle. A clip that simply played
    // on from there would leave its stretch, and currentLabel() would name another shape.
    for (const auto& [label, op] : shapes) {
        (h->*op)();
        frames(10);
        (h->*op)();
        frames(10);
        EXPECT_EQ(mouth->currentLabel(), label) << "the shape holds";
        EXPECT_FALSE(mouth->isPlaying());
    }
    for (auto [op, label] : {std::pair{&HeadBase::openEyes, "open"}, std::pair{&HeadBase::closeEyes, "close"},
                             std::pair{&HeadBase::closeEyesHappily, "closeHappy"}}) {
        (h->*op)();
        frames(20);
        (h->*op)();
        frames(20);
        EXPECT_EQ(eye(*h, "eyeLeft")->currentLabel(), label) << "eyes asked twice stay in their stretch";
        EXPECT_FALSE(eye(*h, "eyeLeft")->isPlaying());
    }
}

// Missing parts are skipped without a debug line. A turn changes the state only if its label
// exists, otherwise currentTurn() would report a pose the head does not show; the one eye present
// still closes and blinks.
TEST_F(HeadBaseTest, AHeadWithoutTurnLabelsOrPartsDoesNothingAndSaysNothing) {
    codeHead("BareHead", {{"eyeLeft", "Cow_Eye_L"}});  // one eye without a pupil, no mouth, no labels
    link();
    HeadBase* h = head("BareHead", "head");
    h->lookUp();
    h->turnLeft();
    EXPECT_EQ(h->currentTurn(), "center") << "no turn label: no look and no state change";
    h->turnRight();
    EXPECT_EQ(h->currentTurn(), "center");
    h->shake();
    h->smile();
    h->talk();
    h->closeEyes();
    EXPECT_EQ(eye(*h, "eyeLeft")->currentFrame(), frameOf(*eye(*h, "eyeLeft"), "close"));
    h->loopBlinking();
    EXPECT_LE(eye(*h, "eyeLeft")->currentFrame(), 10);
    EXPECT_TRUE(debugLines().empty());
}

// Each eye is handled by itself: the left one has neither labels nor a pupil and stays on frame 1,
// while the right one still moves its pupil and blinks.
TEST_F(HeadBaseTest, AnEyeOrPupilWithoutTheLabelIsLeftAsItWas) {
    addSymbol("StillEye", 1);
    codeHead("OddHead", {{"eyeLeft", "StillEye"}, {"eyeRight", "Grasshopper_Eye"}});
    link();
    HeadBase* h = head("OddHead", "head");
    h->lookLeft();
    EXPECT_EQ(eye(*h, "eyeLeft")->currentFrame(), 1);
    // Looking left sends the right eye's pupil to "in", so pupil labels for sideways looks depend
    // on which eye it is.
    EXPECT_EQ(pupil(*h, "eyeRight")->currentFrame(), frameOf(*pupil(*h, "eyeRight"), "in"));
    EXPECT_EQ(eye(*h, "eyeRight")->currentFrame(), frameOf(*eye(*h, "eyeRight"), "blink"));
    EXPECT_TRUE(debugLines().empty());
}

// The instance name decides, not the symbol: Falcon_Head placed as eagleActorHead yields the
// fallback text. The voice is given the same id as the head.
TEST_F(HeadBaseTest, TheCharacterIdComesFromTheInstanceNameAndLeavingStopsTheVoice) {
    HeadBase* velka = head("Velka_Head2", "velkaActorHead");
    EXPECT_EQ(velka->character(), "velka");
    EXPECT_EQ(velka->voiceOver().character(), "velka");
    HeadBase* eagle = head("Falcon_Head", "eagleActorHead");
    EXPECT_EQ(eagle->character(), "unknown character");

    velka->sayFile("generic/velka/test_line");
    ASSERT_EQ(played().size(), 1u);
    root->removeChild(velka);
    bool stopped = false;
    // Searches the whole audio log, since the stop need not be its last entry.
    for (const auto& e : rt.audio().log()) stopped = stopped || e.action == "stop";
    EXPECT_TRUE(stopped) << "a head that leaves the stage stops its own voice";
}

} // namespace
} // namespace game::test

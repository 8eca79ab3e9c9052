/*
 * Runs once for each entry of the character table and checks that an actor's operations bring its
 * body and head to the right frames. One table pairs body operations with a label, and the end of
 * the stretch from there is worked out from the entry's stops and loops. The other pairs head
 * operations with a function that checks head, eyes, pupils or mouth. Each operation gets a newly
 * placed actor that has come to rest. Checks made right after the call see the frame jumped to,
 * and later ones advance the stage to see where it settles.
 */
#include "ActorTestSupport.hpp"
#include "CharacterTable.hpp"

#include <algorithm>
#include <functional>

namespace game::test {
namespace {

// One body operation and the label it should jump to. The name goes into the failure trace and
// also selects the extra debug lines expected for "waveLeft" and "putOnHat", so renaming those two
// entries changes what is checked.
struct BodyOp {
    std::string name;
    // Not always the method's name: wave() shares "waveRight" with waveRight(), and loopFloating()
    // goes to "floatingLoop".
    std::string label;
    std::function<void(ActorBase&)> call;
};

// The table is built on the first call and kept for the whole run, so the reference stays valid.
// An entry applies to every character, including those without the label, which must then report
// it as missing.
const std::vector<BodyOp>& bodyOps() {
    static const std::vector<BodyOp> ops = {
        {"fall", "fall", [](ActorBase& a) { a.fall(); }},
        {"wave", "waveRight", [](ActorBase& a) { a.wave(); }},
        {"waveRight", "waveRight", [](ActorBase& a) { a.waveRight(); }},
        {"waveLeft", "waveLeft", [](ActorBase& a) { a.waveLeft(); }},
        {"correct", "correct", [](ActorBase& a) { a.correct(); }},
        {"incorrect", "incorrect", [](ActorBase& a) { a.incorrect(); }},
        {"jump", "jump", [](ActorBase& a) { a.jump(); }},
        {"shiftLeft", "shiftLeft", [](ActorBase& a) { a.shiftLeft(); }},
        {"shiftRight", "shiftRight", [](ActorBase& a) { a.shiftRight(); }},
        {"wiggle", "wiggle", [](ActorBase& a) { a.wiggle(); }},
        {"raiseHands", "raiseHands", [](ActorBase& a) { a.raiseHands(); }},
        {"hide", "hide", [](ActorBase& a) { a.hide(); }},
        {"headsUpRight", "headsUpRight", [](ActorBase& a) { a.headsUpRight(); }},
        {"headsUpRightExit", "headsUpRightExit", [](ActorBase& a) { a.headsUpRightExit(); }},
        {"headsUpLeft", "headsUpLeft", [](ActorBase& a) { a.headsUpLeft(); }},
        {"headsUpLeftExit", "headsUpLeftExit", [](ActorBase& a) { a.headsUpLeftExit(); }},
        {"hop", "hop", [](ActorBase& a) { a.hop(); }},
        {"hopForCaterpillar", "hopForCaterpillar", [](ActorBase& a) { a.hopForCaterpillar(); }},
        {"dip", "dip", [](ActorBase& a) { a.dip(); }},
        {"headTiltLeft", "headTiltLeft", [](ActorBase& a) { a.headTiltLeft(); }},
        {"headTiltLeftExit", "headTiltLeftExit", [](ActorBase& a) { a.headTiltLeftExit(); }},
        {"headTiltRight", "headTiltRight", [](ActorBase& a) { a.headTiltRight(); }},
        {"headTiltRightExit", "headTiltRightExit", [](ActorBase& a) { a.headTiltRightExit(); }},
        {"leanLeft", "leanLeft", [](ActorBase& a) { a.leanLeft(); }},
        {"leanRight", "leanRight", [](ActorBase& a) { a.leanRight(); }},
        {"pointLeft", "pointLeft", [](ActorBase& a) { a.pointLeft(); }},
        {"pointRight", "pointRight", [](ActorBase& a) { a.pointRight(); }},
        {"welcome", "welcome", [](ActorBase& a) { a.welcome(); }},
        {"cheer", "cheer", [](ActorBase& a) { a.cheer(); }},
        {"talkMove1", "talkMove1", [](ActorBase& a) { a.talkMove1(); }},
        {"jumpIntoSceneFromSide", "jumpIntoSceneFromSide", [](ActorBase& a) { a.jumpIntoSceneFromSide(); }},
        {"jumpIntoSceneFromFarSide", "jumpIntoSceneFromFarSide", [](ActorBase& a) { a.jumpIntoSceneFromFarSide(); }},
        {"pivotLeft", "pivotLeft", [](ActorBase& a) { a.pivotLeft(); }},
        {"pivotRight", "pivotRight", [](ActorBase& a) { a.pivotRight(); }},
        {"enterScene", "enterScene", [](ActorBase& a) { a.enterScene(); }},
        {"loopFloating", "floatingLoop", [](ActorBase& a) { a.loopFloating(); }},
        {"putOnHat", "putOnHat", [](ActorBase& a) { a.putOnHat(); }},
        {"gotoCustom(getBread)", "getBread", [](ActorBase& a) { a.gotoCustom("getBread"); }},
        {"gotoCustom(rowWithStick)", "rowWithStick", [](ActorBase& a) { a.gotoCustom("rowWithStick"); }},
        {"gotoCustom(cutHair)", "cutHair", [](ActorBase& a) { a.gotoCustom("cutHair"); }},
        {"gotoCustom(idleLoop)", "idleLoop", [](ActorBase& a) { a.gotoCustom("idleLoop"); }},
    };
    return ops;
}

/// The first end of the body stretch that starts at `from`: a stop, or a loop jump before it.
struct StretchEnd {
    int frame;
    // Null when the stretch ends at a plain stop. Otherwise it points into the character's own
    // loops, so the entry must outlive this value.
    const LoopJump* loop;
};

// Takes the nearest stop at or after `from`, then looks for the earliest loop jump before that
// stop. With stops at 10 and 20, a loop at 15 and `from` 11, the stop is 20 but the loop at 15
// ends the stretch. From 16, the stop at 20 does. A loop on the same frame as the stop loses to
// it.
StretchEnd stretchEnd(const CharacterEntry& character, int from) {
    // Larger than any real frame, so it survives only if no stop follows `from`. The caller tests
    // for this value.
    int stop = 1 << 30;
    for (int s : character.stops)
        if (s >= from) stop = std::min(stop, s);
    const LoopJump* loop = nullptr;
    for (const auto& j : character.loops)
        if (j.frame >= from && j.frame < stop && (!loop || j.frame < loop->frame)) loop = &j;
    return loop ? StretchEnd{loop->frame, loop} : StretchEnd{stop, nullptr};
}

// The actor base class supplies the stage and loaded content, and the parameter interface supplies
// GetParam(), the character under test. Both tables are walked inside one test, so operations on
// the same character share one stage and must clear up after themselves.
class CharacterOperationTest : public ActorTest, public ::testing::WithParamInterface<CharacterEntry> {
protected:
    // Null if the symbol is missing or is not an ActorBase, so callers assert on the result. The
    // debug lines from placing and settling are discarded here, which leaves only the operation's
    // own lines for later checks.
    ActorBase* fresh() {
        auto* actor = place<ActorBase>(GetParam().className, GetParam().id + "Actor7");
        frames(40);  // the first stretch played; the character rests
        debugLines();
        return actor;
    }
    /// The debug lines without the sound player's own ("play: ..."): sound cues have their own test.
    std::vector<std::string> opLines() {
        std::vector<std::string> out;
        for (auto& l : debugLines())
            if (!l.starts_with("play: ")) out.push_back(l);
        return out;
    }
    // The root clip held the actor, so don't use the pointer after this. The extra frame lets the
    // stage run once without it before the next actor is placed.
    void drop(ActorBase* actor) {
        root->removeChild(actor);
        frames(1);
    }
};

TEST_P(CharacterOperationTest, EveryBodyOperationPlaysItsStretchAndHoldsAtItsStopOrWritesNoLabel) {
    const CharacterEntry& character = GetParam();
    for (const auto& op : bodyOps()) {
        SCOPED_TRACE(character.className + "." + op.name);
        ActorBase* actor = fresh();
        ASSERT_TRUE(actor);
        const int restFrame = actor->currentFrame();
        ASSERT_FALSE(actor->isPlaying()) << "a shown character rests after its first stretch";
        // This is -1 when the character's symbol lacks the label, which selects the branch for a
        // missing label below.
        const int labelAt = labelFrame(*actor, op.label);
        op.call(*actor);

        // The operation's own message comes first and is expected whether or not the label exists.
        // A waveLeft without its label must therefore give "waving left" and then the NO LABEL
        // line, in that order.
        std::vector<std::string> expectedLines;
        if (op.name == "waveLeft") expectedLines.push_back("waving left");
        if (op.name == "putOnHat") expectedLines.push_back(character.className + " : put on the hat");
        // A missing label is an accepted result, provided it is reported and the actor stays
        // stopped on its resting frame.
        if (labelAt < 0) {
            expectedLines.push_back("NO LABEL: '" + op.label + "' for mc: " + character.className);
            EXPECT_EQ(opLines(), expectedLines);
            EXPECT_EQ(actor->currentFrame(), restFrame);
            EXPECT_FALSE(actor->isPlaying());
            drop(actor);
            continue;
        }
        EXPECT_EQ(opLines(), expectedLines);
        EXPECT_EQ(actor->currentFrame(), labelAt);

        const StretchEnd end = stretchEnd(character, labelAt);
        // Without this check a stretch with no end would ask the stage to advance about a billion
        // frames.
        ASSERT_LT(end.frame, 1 << 30) << "the stretch from " << labelAt << " never ends";
        // The actor already stands on the label, so only the difference is played: from label 11
        // to an end at 20 takes 9 frames.
        frames(end.frame - labelAt);
        if (end.loop) {
            // The jump happens on reaching the loop's frame, so the actor is expected on the
            // target label and not on that frame. Frames count from 1, so a missing label (-1)
            // fails the assertion.
            const int back = labelFrame(*actor, end.loop->label);
            ASSERT_GT(back, 0) << "no label " << end.loop->label;
            EXPECT_EQ(actor->currentFrame(), back) << "the loop jump at " << end.frame;
            EXPECT_EQ(actor->isPlaying(), end.loop->playOn);
        } else {
            EXPECT_EQ(actor->currentFrame(), end.frame);
            EXPECT_FALSE(actor->isPlaying());
            // Being on the stop once is not enough. Three more frames show that the body doesn't
            // run on into the next stretch.
            frames(3);
            EXPECT_EQ(actor->currentFrame(), end.frame) << "holds at the stop";
        }
        drop(actor);
    }
}

// First the labels listed in the table must exist. Then every label the symbol really has must lie
// within its listed window, both ends included, or begin a stretch.
TEST_P(CharacterOperationTest, LabelsThatScenesPlayExistAndEachBeginsABodyStretch) {
    const CharacterEntry& character = GetParam();
    auto* actor = place<ActorBase>(character.className, character.id + "Actor7");
    ASSERT_TRUE(actor);
    for (const auto& label : character.labels) EXPECT_GE(labelFrame(*actor, label), 1) << "missing " << label;
    for (const auto& l : actor->labels()) {
        SCOPED_TRACE(l.name);
        if (auto w = character.labelWindows.find(l.name); w != character.labelWindows.end()) {
            EXPECT_GE(l.frame, w->second.first);
            EXPECT_LE(l.frame, w->second.second);
            continue;
        }
        if (character.className == "LionActor" && l.name == "idleLoop") continue;  // only ever held
        // A stretch may begin at frame 1, or right after a stop or a loop jump. With a stop at 10,
        // a label at 11 passes and one at 12 fails, because playing from it would skip the start
        // of the stretch.
        const bool afterLoopJump = std::any_of(character.loops.begin(), character.loops.end(),
                                               [&](const LoopJump& j) { return j.frame == l.frame - 1; });
        const bool startsStretch =
            l.frame == 1 || afterLoopJump || std::count(character.stops.begin(), character.stops.end(), l.frame - 1) > 0;
        EXPECT_TRUE(startsStretch) << "label at " << l.frame << " does not follow a stop";
    }
}

// Relies on the first listed stop being the one where the opening stretch ends. The debug lines
// are read unfiltered at the end, so even a "play: " line from a sound cue fails this test.
TEST_P(CharacterOperationTest, AShownCharacterRestsOnItsFirstStop) {
    const CharacterEntry& character = GetParam();
    auto* actor = place<ActorBase>(character.className, character.id + "Actor7");
    frames(60);
    EXPECT_EQ(actor->currentFrame(), character.stops.front());
    EXPECT_FALSE(actor->isPlaying());
    // The first id the instance name contains: "caterpillarActor7" holds "cat" first.
    EXPECT_EQ(actor->character(), character.id == "caterpillar" ? "cat" : character.id);
    EXPECT_TRUE(debugLines().empty());
}

// --- head operations -------------------------------------------------------------------------

void expectEyesOn(HeadBase& head, std::string_view label) {
    for (const char* eyeName : {"eyeLeft", "eyeRight"}) {
        rt::Clip* eye = head.childByName(eyeName);
        ASSERT_TRUE(eye) << eyeName;
        auto f = eye->symbol().labelFrame(label);
        ASSERT_TRUE(f) << eyeName << " has no " << label;
        EXPECT_EQ(eye->currentFrame(), *f) << eyeName;
    }
}

// `left` and `right` are the labels for the pupils of eyeLeft and eyeRight. One eye may lack a
// pupil, but not both, or the check would pass without comparing anything. Both eye clips must
// exist.
void expectPupils(HeadBase& head, std::string_view left, std::string_view right) {
    int withPupil = 0;
    for (auto [eyeName, label] : {std::pair{"eyeLeft", left}, std::pair{"eyeRight", right}}) {
        rt::Clip* pupil = head.childByName(eyeName)->childByName("pupilMC");
        if (!pupil) continue;
        ++withPupil;
        auto f = pupil->symbol().labelFrame(label);
        ASSERT_TRUE(f) << "pupil has no " << label;
        EXPECT_EQ(pupil->currentFrame(), *f) << eyeName;
        EXPECT_FALSE(pupil->isPlaying());
    }
    EXPECT_GE(withPupil, 1) << "a look must move at least one pupil";
}

// Compares the frame shown and also the mouth name that the head remembers, since one could change
// without the other.
void expectMouth(HeadBase& head, std::string_view label) {
    rt::Clip* mouth = head.childByName("mouth");
    ASSERT_TRUE(mouth);
    auto f = mouth->symbol().labelFrame(label);
    ASSERT_TRUE(f) << "mouth has no " << label;
    EXPECT_EQ(mouth->currentFrame(), *f);
    EXPECT_EQ(head.currentMouth(), label);
}

void expectHeadOn(HeadBase& head, std::string_view label, std::string_view turn) {
    auto f = head.symbol().labelFrame(label);
    ASSERT_TRUE(f) << "head has no " << label;
    EXPECT_EQ(head.currentFrame(), *f);
    EXPECT_EQ(head.currentTurn(), turn);
}

// `check` runs straight after `call` with no frame advanced in between, so it can compare against
// exact label frames before any clip plays on.
struct HeadOp {
    std::string name;
    std::function<void(ActorBase&)> call;
    std::function<void(HeadBase&)> check;
};

// Three small factories build the regular entries. Their lambdas capture strings and method
// pointers by value, because the static table outlives the factories' arguments.
const std::vector<HeadOp>& headOps() {
    // A look puts both eyes on "blink" while currentEyes() reports the direction, and the pupils
    // carry the look itself. For lookLeft the left pupil goes to "out" and the right one to "in",
    // with "left" reported.
    auto look = [](std::string name, void (ActorBase::*op)(), std::string dir, std::string l, std::string r) {
        return HeadOp{name, [op](ActorBase& a) { (a.*op)(); }, [dir, l, r](HeadBase& h) {
                          expectPupils(h, l, r);
                          expectEyesOn(h, "blink");
                          EXPECT_EQ(h.currentEyes(), dir);
                      }};
    };
    // Here the label shown by the eyes and the name reported by the head are the same, unlike for
    // a look.
    auto eyes = [](std::string name, void (ActorBase::*op)(), std::string label) {
        return HeadOp{name, [op](ActorBase& a) { (a.*op)(); }, [label](HeadBase& h) {
                          expectEyesOn(h, label);
                          EXPECT_EQ(h.currentEyes(), label);
                      }};
    };
    auto mouth = [](std::string name, void (ActorBase::*op)(), std::string label) {
        return HeadOp{name, [op](ActorBase& a) { (a.*op)(); }, [label](HeadBase& h) { expectMouth(h, label); }};
    };
    static const std::vector<HeadOp> ops = {
        eyes("closeEyes", &ActorBase::closeEyes, "close"),
        eyes("openEyes", &ActorBase::openEyes, "open"),
        eyes("closeEyesHappily", &ActorBase::closeEyesHappily, "closeHappy"),
        {"loopBlinking", [](ActorBase& a) { a.loopBlinking(); },
         [](HeadBase& h) {
             rt::Clip* l = h.childByName("eyeLeft");
             rt::Clip* r = h.childByName("eyeRight");
             // Any frame from 1 to 10 is accepted as the starting point, but both eyes must share
             // it and be playing.
             EXPECT_GE(l->currentFrame(), 1);
             EXPECT_LE(l->currentFrame(), 10);
             EXPECT_EQ(l->currentFrame(), r->currentFrame()) << "both eyes run in step";
             EXPECT_TRUE(l->isPlaying() && r->isPlaying());
             EXPECT_EQ(h.currentEyes(), "blinkLoop");
         }},
        look("lookUp", &ActorBase::lookUp, "up", "up", "up"),
        look("lookDown", &ActorBase::lookDown, "down", "down", "down"),
        look("lookCenter", &ActorBase::lookCenter, "center", "center", "center"),
        look("lookLeft", &ActorBase::lookLeft, "left", "out", "in"),
        look("lookRight", &ActorBase::lookRight, "right", "in", "out"),
        look("lookUpRight", &ActorBase::lookUpRight, "upRight", "upIn", "upOut"),
        look("lookUpLeft", &ActorBase::lookUpLeft, "upLeft", "upOut", "upIn"),
        look("lookDownRight", &ActorBase::lookDownRight, "downRight", "downIn", "downOut"),
        look("lookDownLeft", &ActorBase::lookDownLeft, "downLeft", "downOut", "downIn"),
        mouth("talk", &ActorBase::talk, "talk"),
        mouth("smile", &ActorBase::smile, "smile"),
        mouth("smileBig", &ActorBase::smileBig, "smileBig"),
        mouth("sayOh", &ActorBase::sayOh, "oh"),
        mouth("sayOoo", &ActorBase::sayOoo, "ooo"),
        mouth("sayAh", &ActorBase::sayAh, "ah"),
        mouth("sayEee", &ActorBase::sayEee, "eee"),
        {"turnLeft", [](ActorBase& a) { a.turnLeft(); },
         [](HeadBase& h) {
             // A turn moves the pupils as well, to the same labels as lookLeft.
             expectHeadOn(h, "turnLeftFromCenter", "left");
             expectPupils(h, "out", "in");
         }},
        {"turnRight", [](ActorBase& a) { a.turnRight(); },
         [](HeadBase& h) {
             expectHeadOn(h, "turnRightFromCenter", "right");
             expectPupils(h, "in", "out");
         }},
        {"turnCenter (from the left)", [](ActorBase& a) { a.turnLeft(), a.turnCenter(); },
         [](HeadBase& h) {
             // The label used to return to center depends on the turn before it, so the entry
             // turns left first. The comma runs the two calls in order.
             expectHeadOn(h, "turnCenterFromLeft", "center");
             expectPupils(h, "center", "center");
         }},
        {"turnCenter (from the right)", [](ActorBase& a) { a.turnRight(), a.turnCenter(); },
         [](HeadBase& h) { expectHeadOn(h, "turnCenterFromRight", "center"); }},
        {"shake", [](ActorBase& a) { a.shake(); }, [](HeadBase& h) { expectHeadOn(h, "shake", "center"); }},
        {"incorrect (the head's part)", [](ActorBase& a) { a.incorrect(); },
         [](HeadBase& h) { expectHeadOn(h, "shake", "center"); }},
        {"incorrect then shakeFacingLeft", [](ActorBase& a) { a.incorrect(), a.shakeFacingLeft(); },
         [](HeadBase& h) { expectHeadOn(h, "shakeFacingLeft", "center"); }},
        {"shakeFacingLeft", [](ActorBase& a) { a.shakeFacingLeft(); },
         [](HeadBase& h) { expectHeadOn(h, "shakeFacingLeft", "center"); }},
    };
    return ops;
}

TEST_P(CharacterOperationTest, EveryHeadOperationReachesTheHeadAndItsPartsComeToRest) {
    const CharacterEntry& character = GetParam();
    for (const auto& op : headOps()) {
        SCOPED_TRACE(character.className + "." + op.name);
        ActorBase* actor = fresh();
        HeadBase* head = actor->headMC();
        ASSERT_TRUE(head) << "every character shows its head at rest";
        const int bodyFrame = actor->currentFrame();
        op.call(*actor);
        op.check(*head);
        // The entries whose names start with "incorrect" also move the body, so the body frame and
        // debug lines are not checked for them. A new entry that moves the body needs that prefix
        // too.
        if (!op.name.starts_with("incorrect")) {
            EXPECT_EQ(actor->currentFrame(), bodyFrame) << "a head operation leaves the body where it was";
            EXPECT_TRUE(debugLines().empty());
        }

        // Long enough for the head's stretch to finish. The eyes are left out of the checks that
        // follow, since loopBlinking sets them playing.
        frames(60);
        EXPECT_FALSE(head->isPlaying()) << "the head rests at the end of its stretch";
        EXPECT_FALSE(head->childByName("mouth")->isPlaying()) << "the mouth holds its shape";
        drop(actor);
    }
}

// GoogleTest requires these suffixes to be unique and made of letters, digits and underscores, so
// class names in the table must be too.
std::string entryName(const ::testing::TestParamInfo<CharacterEntry>& info) { return info.param.className; }

INSTANTIATE_TEST_SUITE_P(AllCharacters, CharacterOperationTest, ::testing::ValuesIn(characterEntries()), entryName);

} // namespace
} // namespace game::test

/*
 * Checks how a character picks its head, tail and feathers from its children, and how it plays
 * labelled stretches of its own timeline. A test usually builds a small character with body(),
 * calls an operation on it and then reads frames, head states, played sounds or debug lines. The
 * last test loads a body from JSON instead, because it needs a timeline with cues of its own.
 */
#include "ActorTestSupport.hpp"

#include "game/classes/SoundFX.hpp"

namespace game::test {
namespace {

/// Characters made in code on the class ActorBase, with the real heads, tails and feathers.
class ActorBaseTest : public ActorTest {
protected:
    /// A body of 20 frames without stops: "hop" on 1 and "correct" on 11.
    ActorBase* body(std::vector<std::pair<std::string, std::string>> children, const std::string& name = "testActor") {
        // The counter gives each body a symbol name of its own, so one test can build several.
        rt::Symbol& s = addSymbol("TestBody" + std::to_string(m_bodies++), 20, {{"hop", 1}, {"correct", 11}},
                                  "ActorBase");
        int depth = 0;
        // Depth follows the order of the list, so the first child given is the lowest. Tests about
        // the lower of two clips depend on this.
        for (auto& [inst, sym] : children) s.place(inst, sym, 1, 20, depth++);
        link();
        auto* a = place<ActorBase>(s.name(), name);
        return a;
    }

    int m_bodies = 0;
};

TEST_F(ActorBaseTest, TheHeadIsTheLowestHeadClipNamedWithHeadInAnyCase) {
    addSymbol("PlainClip", 1);
    link();
    // The depths are 0 to 3 in this order. The first two are passed over and the falcon's head
    // lies above the giraffe's, which leaves depth 2 as the answer.
    ActorBase* a = body({{"ikNode_12", "Lion_Head2"},
                         {"head", "PlainClip"},
                         {"giraffeHeadActor", "Giraffe_Head"},
                         {"falconActorHeadFly", "Falcon_Head"}});
    HeadBase* head = a->headMC();
    ASSERT_TRUE(head);
    EXPECT_EQ(head->name(), "giraffeHeadActor") << "bones and plain clips named head are passed over";
    a->smileBig();
    EXPECT_EQ(head->currentMouth(), "smileBig");
    EXPECT_EQ(a->headField("falconActorHeadFly")->currentMouth(), "smile") << "only the lower head hears";
}

TEST_F(ActorBaseTest, AHeadOnlyAsAnArmatureBoneOrNestedDeeperTakesNoHeadOperation) {
    rt::Symbol& holder = addSymbol("HeadHolder", 1);
    holder.place("lionActorHead", "Lion_Head2", 1, 1, 0);
    ActorBase* a = body({{"ikNode_3", "Lion_Head2"}, {"holder", "HeadHolder"}});
    EXPECT_EQ(a->headMC(), nullptr);
    a->turnLeft();
    a->closeEyes();
    a->incorrect();  // the body still plays, the head part does nothing
    EXPECT_EQ(a->childAs<HeadBase>("ikNode_3")->currentTurn(), "center");
    EXPECT_EQ(a->childByName("holder")->childAs<HeadBase>("lionActorHead")->currentEyes(), "open");
    // The body has the labels hop and correct only, so incorrect() leaves this one line.
    // turnLeft() and closeEyes() add none, although no head was found.
    EXPECT_EQ(debugLines(), std::vector<std::string>{"NO LABEL: 'incorrect' for mc: ActorBase"});
    a->hop();
    EXPECT_EQ(a->currentFrame(), 1);
    EXPECT_TRUE(a->isPlaying());
}

TEST_F(ActorBaseTest, OnlyTheLowerOfTwoTailsWagsAndATailWithoutWagSaysSo) {
    addSymbol("StiffTail", 1);
    link();
    ActorBase* two = body({{"lionTail", "LionActor_Tail"}, {"otherTailMC", "CowActor_Tail"}});
    two->wagTail();
    EXPECT_EQ(two->childByName("lionTail")->currentFrame(), 2);
    EXPECT_EQ(two->childByName("otherTailMC")->currentFrame(), 1);

    ActorBase* stiff = body({{"raccoonTail", "StiffTail"}});
    stiff->wagTail();
    // A tail that is there but cannot wag is reported, while the character without a tail below
    // stays silent. That later check for an empty list also relies on this read having cleared the
    // lines.
    EXPECT_EQ(debugLines(), std::vector<std::string>{"NO TAIL MC IN: ActorBase"});

    ActorBase* none = body({});
    none->wagTail();
    EXPECT_TRUE(debugLines().empty());
}

TEST_F(ActorBaseTest, EveryFeatherStopsOnHalfAndOneWithoutItIsSkippedSilently) {
    addSymbol("BareFeather", 3);
    link();
    // The name in capitals must match as well, and the feather without a "half" label must leave
    // no debug line.
    ActorBase* peacock = body({{"peacockFeather1", "PeacockFeather"},
                               {"featherOdd", "BareFeather"},
                               {"peacockFeather2", "PeacockFeather"},
                               {"PEACOCKFEATHER3", "PeacockFeather"}});
    peacock->peacockShowHalfFeathers();
    for (const char* name : {"peacockFeather1", "peacockFeather2", "PEACOCKFEATHER3"}) {
        rt::Clip* f = peacock->childByName(name);
        EXPECT_EQ(f->currentFrame(), *f->symbol().labelFrame("half")) << name;
        EXPECT_FALSE(f->isPlaying()) << name;
    }
    EXPECT_TRUE(debugLines().empty());
    // A character without feathers must simply get through the call.
    body({})->peacockShowHalfFeathers();
}

TEST_F(ActorBaseTest, SoundOperationsPlayOnACharacterWithoutHeadOrLabels) {
    ActorBase* a = body({});
    a->sfxJumpBoing();
    a->sfxJumpWhoosh();
    a->sfxStandWhoosh();
    a->sfxSparkle();
    // The whole list is compared, so a missing, extra or reordered sound fails the test.
    EXPECT_EQ(played(), (std::vector<std::string>{SoundFX::filePathForFile("boing_3"), SoundFX::filePathForFile("whoosh_quick_1"),
                                                   SoundFX::filePathForFile("whip_whoosh_03"), SoundFX::filePathForFile("sparkle")}));
}

TEST_F(ActorBaseTest, ABodyOperationRestartsItsStretchAndTheLaterOfTwoWins) {
    ActorBase* a = body({});
    a->correct();
    // The stretch starts on frame 11, and four frames later it stands on 15, still inside the
    // body's 20 frames.
    frames(4);
    EXPECT_EQ(a->currentFrame(), 15);
    a->correct();
    EXPECT_EQ(a->currentFrame(), 11) << "called again, the stretch starts over";
    a->correct();
    a->hop();
    EXPECT_EQ(a->currentFrame(), 1);
    EXPECT_TRUE(a->isPlaying());
}

TEST_F(ActorBaseTest, CharacterIdIsLookedUpAgainAtEachStageEntry) {
    ActorBase* a = body({}, "caterpillarActor28");
    // The name contains both "cat" and "caterpillar", so the result depends on the order in which
    // the ids are tried.
    EXPECT_EQ(a->character(), "cat") << "the first id the name contains";
    // `held` keeps the clip while it is off the stage. The name changes in that gap, so "wolf" can
    // only come from a new lookup on entry.
    auto held = root->removeChild(a);
    held->setName("wolfML9");
    root->addChild(held);
    EXPECT_EQ(a->character(), "wolf");
}

TEST_F(ActorBaseTest, ATimelinesStopsAndLoopsAreItsCueSheetAndALoopToAMissingLabelDoesNotLoad) {
    auto bind = [&](const std::string& cues) {
        auto parsed = rt::parseSymbols(R"({"name": "SheetBody", "class": "LionActor", "frames": 6,
            "labels": [["hop", 1], ["pose", 3], ["loop", 5]], "cues": [)" + cues + "]}",
                                       "SheetBody.json");
        EXPECT_TRUE(parsed) << parsed.error->text();
        auto error = rt::bindCueSheets(parsed.symbols, parsed.blocks, rt.library().classes(),
                                       [&](std::string_view name) { return rt.library().find(name); });
        // Only a sheet that binds without error enters the library. The failed first attempt
        // therefore leaves nothing behind, and the second can use the name SheetBody again.
        if (!error) {
            rt.library().add(parsed.symbols.front());
            rt.library().link();
        }
        return error;
    };
    const auto missing = bind(R"("2 self stop", "6 self gotoAndPlay idleLoop")");
    ASSERT_TRUE(missing) << "a loop back to a label the timeline lacks";
    EXPECT_NE(missing->text().find("no frame label 'idleLoop'"), std::string::npos) << missing->text();

    ASSERT_FALSE(bind(R"("2 self stop", "3 self stop", "6 self gotoAndPlay loop")"));
    auto* a = place<ActorBase>("SheetBody", "sheetActor");
    // Playing starts on frame 1 and stops on 2, so the third frame of the wait changes nothing.
    frames(3);
    EXPECT_EQ(a->currentFrame(), 2) << "the first stretch ends on the sheet's first stop";
    a->gotoCustom("pose");
    EXPECT_EQ(a->currentFrame(), 3);
    EXPECT_FALSE(a->isPlaying());
    a->gotoCustom("pose");
    frames(2);
    EXPECT_EQ(a->currentFrame(), 3) << "a one-frame stretch on a stop of the sheet holds when played again";
    a->gotoCustom("loop");
    frames(3);
    // The jump on frame 6 takes no frame of its own: if it did, three frames would run 6, 5, 6 and
    // end on 6.
    EXPECT_EQ(a->currentFrame(), 5) << "frame 6 goes back to the loop, again and again";
    EXPECT_TRUE(a->isPlaying());
}

} // namespace
} // namespace game::test

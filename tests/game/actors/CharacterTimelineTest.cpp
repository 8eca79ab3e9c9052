/*
 * Plays the characters' real timelines frame by frame and checks where they stop, loop, make
 * sounds and cue their heads, tails and hats. A typical test places an actor with show(), which
 * lets it settle and discards what it logged, then jumps with playFrom() or calls an operation,
 * advances by frames() or runTo(), and compares the state. Expected stops and symbol names come
 * from characterEntries(); cue frames are written into the tests. Because cues run on the frame
 * they stand on, the exact number of frames advanced matters throughout.
 */
#include "ActorTestSupport.hpp"
#include "CharacterTable.hpp"

#include "game/classes/SoundFX.hpp"

#include <algorithm>

namespace game::test {
namespace {

class CharacterTimelineTest : public ActorTest {
protected:
    // The results of played() and debugLines() are dropped on purpose: reading them clears what
    // the actor logged while settling, so a later exact comparison sees only what the test itself
    // caused. Thirty frames are enough for an animal to reach its first stop at 22.
    ActorBase* show(const std::string& cls, const std::string& name) {
        auto* a = place<ActorBase>(cls, name);
        frames(30);
        played();
        debugLines();
        return a;
    }
    // ASSERT in a helper returns from the helper only, so a failed jump is reported but the
    // calling test goes on. The target frame's own script runs as part of the jump.
    void playFrom(ActorBase& a, int frame) { ASSERT_TRUE(a.gotoAndPlay(frame)); }
    /// Advances until the clip stands on `frame` (it must get there within `limit` frames).
    void runTo(rt::Clip& clip, int frame, int limit = 2000) {
        // The position is checked before each step, so a clip already on the frame does not move.
        // Calls must follow the timeline's order: a frame already passed is reached only if the
        // clip loops back, otherwise the limit runs out and the assertion fails.
        for (int i = 0; i < limit && clip.currentFrame() != frame; ++i) frames(1);
        ASSERT_EQ(clip.currentFrame(), frame);
    }
    // Expected names go through the same path mapping as the game's sounds, so the tests can list
    // bare file names.
    static std::string effect(std::string_view file) { return SoundFX::filePathForFile(file); }
    // Dereferences the lookup result directly, so the label must exist on the clip's symbol.
    static int frameOf(const rt::Clip& clip, std::string_view label) { return *clip.symbol().labelFrame(label); }
};

// Each stretch is entered by a jump to the frame after the previous stop. For the lion that is 1
// to 22 with 21 steps, then 23 to 45 with 22. The two children are skipped because they follow no
// shared layout.
TEST_F(CharacterTimelineTest, EveryAnimalStopsItsSeventeenTemplateStretchesWhereItsLayoutSays) {
    for (const auto& character : characterEntries()) {
        if (character.id == "velka" || character.id == "tembor") continue;
        SCOPED_TRACE(character.className);
        ActorBase* a = show(character.className, character.id + "Actor");
        int from = 1;
        for (int s = 0; s < 17; ++s) {
            const int stop = character.stops[std::size_t(s)];
            playFrom(*a, from);
            // For the one-frame stretch this advances by zero, so the stop has to take effect
            // during the jump itself.
            frames(stop - from);
            EXPECT_EQ(a->currentFrame(), stop) << "template stretch " << s + 1;
            EXPECT_FALSE(a->isPlaying()) << "template stretch " << s + 1;
            from = stop + 1;
        }
        // Taking the actor off and running a frame keeps the stage to one animal at a time.
        root->removeChild(a);
        frames(1);
    }
}

// Needs the cow to rest for ninety frames in all, thirty in show() and sixty here; it halts at 22,
// before the first wag cue at 35.
TEST_F(CharacterTimelineTest, TailWagsAtThirtyFiveAndNinetyTwoButNotOnTheFirstStretch) {
    ActorBase* cow = show("CowActor", "cowActor2");
    rt::Clip* tail = cow->childByName("cowTailMC");
    ASSERT_TRUE(tail);
    frames(60);
    EXPECT_EQ(tail->currentFrame(), 1) << "a character that got no operation never wags";
    const int wag = frameOf(*tail, "wag");
    for (int cue : {35, 92}) {
        // Starting three frames early makes the clip play into the cue (32 to 35, 89 to 92)
        // instead of landing on it by a jump.
        playFrom(*cow, cue - 3);
        frames(3);
        EXPECT_EQ(tail->currentFrame(), wag) << "wag cue at " << cue;
        EXPECT_TRUE(tail->isPlaying());
    }
    ActorBase* bear = show("BearActor", "bearActor8");
    // Plays from 34 to 36 and so crosses the cue at 35 on an animal without a tail.
    playFrom(*bear, 34);
    frames(2);
    EXPECT_TRUE(debugLines().empty()) << "an animal without a tail wags nothing and says nothing";
}

// Each case plays one stretch from its first frame to its stop, for example 471 to 543 for the
// goat. The file list is exact in order and count, so the grasshopper must sound three times and
// the crow's empty list demands silence.
TEST_F(CharacterTimelineTest, SoundCuesPlayOnEveryPassThroughTheirFrames) {
    struct Case {
        std::string cls;
        int from, to;
        std::vector<std::string> files;
    };
    const std::vector<Case> cases = {
        {"GoatActor", 471, 543, {"whoosh_quick_1"}},
        {"TurtleActor", 471, 543, {"whoosh_quick_1"}},
        {"FalconActor", 471, 574, {"whoosh_quick_1"}},
        {"FrogActor", 479, 537, {"whoosh_quick_1"}},
        {"PeacockActor", 479, 537, {"whoosh_quick_1"}},
        {"GazelleActor", 479, 537, {"whoosh_quick_1"}},
        {"DragonActor", 471, 558, {"whip_whoosh_03"}},
        {"SnakeActor", 471, 547, {"whip_whoosh_03"}},
        {"GrashopperActor", 562, 648, {"boing_3", "boing_3", "boing_3"}},
        {"ChickActor", 471, 543, {"sparkle"}},
        {"CrowActor", 470, 573, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cls);
        ActorBase* a = show(c.cls, "actor");
        std::vector<std::string> expected;
        for (const auto& f : c.files) expected.push_back(effect(f));
        // The second pass shows that a cue is not used up by the first, and that played() returns
        // only the sounds since the last read.
        for (int pass = 0; pass < 2; ++pass) {
            playFrom(*a, c.from);
            frames(c.to - c.from);
            EXPECT_EQ(a->currentFrame(), c.to);
            EXPECT_EQ(played(), expected) << "pass " << pass + 1;
        }
    }
}

TEST_F(CharacterTimelineTest, HeadsStandUnderTheirFieldNamesWithTheirHeadSymbols) {
    for (const auto& character : characterEntries()) {
        SCOPED_TRACE(character.className);
        ActorBase* a = show(character.className, character.id + "Actor");
        HeadBase* head = a->headMC();
        ASSERT_TRUE(head);
        // HEAD_FIELDS pairs an instance name with the symbol expected under it, so the head's own
        // name selects the entry to compare with.
        auto field = std::find_if(ActorBase::HEAD_FIELDS.begin(), ActorBase::HEAD_FIELDS.end(),
                                  [&](const auto& f) { return f.first == head->name(); });
        ASSERT_NE(field, ActorBase::HEAD_FIELDS.end()) << head->name() << " is no head field";
        EXPECT_EQ(head->symbol().name(), field->second);
        EXPECT_EQ(head->toString(), "HeadBase");
        for (const char* part : {"eyeLeft", "eyeRight", "mouth"}) EXPECT_TRUE(head->childByName(part)) << part;
    }
}

TEST_F(CharacterTimelineTest, NamedPartsThatScenesReachExistWithTheirLabels) {
    ActorBase* caterpillar = show("CaterpillarActor", "caterpillarActor28");
    ASSERT_TRUE(caterpillar->toolMC());
    EXPECT_TRUE(caterpillar->toolMC()->gotoAndStop("paddle"));
    EXPECT_TRUE(caterpillar->toolMC()->gotoAndStop("none"));
    ActorBase* bat = show("BatActor", "batActor27");
    ASSERT_TRUE(bat->shadowMC());
    // Scenes hide the shadow and the boy's timeline fades his hat: no key of theirs sets a look.
    auto looksUntouched = [](const rt::Symbol& s, std::string_view child) {
        // Checks the keys stored in the symbol rather than a running clip, so it covers the whole
        // timeline at once. A symbol that places no such child also returns true, which lets the
        // loop below run over characters without a shadow.
        for (const auto& p : s.placements())
            if (p.name == child)
                for (const auto& key : p.keys)
                    if (key.props.alpha != 1 || !key.props.visible) return false;
        return true;
    };
    for (const auto& character : characterEntries())
        EXPECT_TRUE(looksUntouched(*rt.library().find(character.className), "shadowMC")) << character.className;
    EXPECT_TRUE(looksUntouched(*rt.library().find("Tembor_Head2"), "hatMC"));
    ActorBase* peacock = show("PeacockActor", "peacockActor16");
    for (auto name : ActorBase::FEATHER_FIELDS) EXPECT_TRUE(peacock->childByName(name)) << name;
    // Each animal names its tail differently; tailMC() has to find the same clip that a lookup by
    // that name returns.
    for (auto [cls, tail] : {std::pair{"CowActor", "cowTailMC"}, std::pair{"DragonActor", "dragonTailMC"},
                             std::pair{"LionActor", "lionTail"}, std::pair{"PigeonActor", "pigeonActorTail"},
                             std::pair{"RacoonActor", "raccoonTail"}}) {
        ActorBase* a = show(cls, "actor");
        ASSERT_EQ(a->tailMC(), a->childByName(tail)) << cls;
        EXPECT_TRUE(a->tailMC()->hasLabel("wag")) << cls;
    }
}

// The danger is a clip already standing on the asked frame: playing on from there would enter the
// next stretch. On the cow's layout the pose is 257, and a clip that ran on would come to rest at
// 283.
TEST_F(CharacterTimelineTest, AOneFrameStretchAskedForAgainHoldsInsteadOfRunningIntoTheNext) {
    for (const char* cls : {"CowActor", "BatActor", "PeacockActor"}) {
        SCOPED_TRACE(cls);
        ActorBase* a = show(cls, "actor");
        // Template stretch 12, one frame long, holds the return from the heads-up to the left.
        a->headsUpLeftExit();
        const int pose = a->currentFrame();
        frames(5);
        a->headsUpLeftExit();
        // Forty frames are more than stretch 13 lasts in these layouts, so a clip that slipped out
        // of the pose could not still be on it.
        frames(40);
        EXPECT_EQ(a->currentFrame(), pose);
        EXPECT_FALSE(a->isPlaying());
        a->headsUpLeft();
        EXPECT_NE(a->currentFrame(), pose);
    }
}

// No frame is advanced after enterScene(), so the sound must come from the frame the call jumps
// to.
TEST_F(CharacterTimelineTest, TheChickSparklesOnTheJumpToItsEntrance) {
    ActorBase* chick = show("ChickActor", "chickActor14");
    chick->enterScene();
    EXPECT_EQ(played(), std::vector<std::string>{effect("sparkle")});
}

// Both animals use the lion layout, where the fourth stretch is 67 to 112. The eyes must be shut
// at 74 and blinking again at 95.
TEST_F(CharacterTimelineTest, WolfAndRaccoonSleepInTheirFourthStretchAndAnInterruptionLeavesTheEyesShut) {
    for (const char* cls : {"WolfActor", "RacoonActor"}) {
        SCOPED_TRACE(cls);
        ActorBase* a = show(cls, "actor");
        HeadBase* head = a->headMC();
        playFrom(*a, 67);
        frames(74 - 67);
        EXPECT_EQ(head->currentEyes(), "close");
        frames(95 - 74);
        EXPECT_EQ(head->currentEyes(), "blinkLoop");

        playFrom(*a, 67);
        frames(80 - 67);
        // Frame 80 lies between the two eye cues. The hop jumps away from the reopening cue and
        // does not touch the eyes itself, so they stay closed.
        a->hop();  // cuts the stretch short before the eyes reopen
        frames(40);
        EXPECT_EQ(head->currentEyes(), "close");
    }
}

// All the frames checked lie inside the entrance stretches, 471 to 547 for the snake and 470 to
// 541 for the bear, and are visited in rising order as runTo() needs.
TEST_F(CharacterTimelineTest, HeadCuesByNameReachOnlyThatHead) {
    ActorBase* snake = show("SnakeActor", "snakeActor4");
    HeadBase* head = snake->headField("snakeActorHead");
    ASSERT_TRUE(head);
    snake->enterScene();
    runTo(*snake, 486);
    EXPECT_EQ(head->currentEyes(), "close");
    runTo(*snake, 512);
    EXPECT_EQ(head->currentEyes(), "blinkLoop");
    runTo(*snake, 517);
    EXPECT_EQ(head->currentTurn(), "left");

    ActorBase* bear = show("BearActor", "bearActor8");
    HeadBase* bearHead = bear->headField("bearActorHead");
    ASSERT_TRUE(bearHead);
    bear->enterScene();
    runTo(*bear, 482);
    EXPECT_EQ(bearHead->currentEyes(), "close");
    runTo(*bear, 493);
    EXPECT_EQ(bearHead->currentEyes(), "blinkLoop");
}

TEST_F(CharacterTimelineTest, LionPosesAtFourSeventyHoldsItsIdleAndFloatsWithItsWingsOn) {
    ActorBase* lion = show("LionActor", "lionActor1");
    HeadBase* head = lion->headMC();
    // Looks up first, so that "center" afterwards can only come from the cue on 470 and not from
    // the starting state.
    head->lookUp();
    playFrom(*lion, 470);
    EXPECT_FALSE(lion->isPlaying()) << "470 is a stretch of one frame";
    EXPECT_EQ(head->currentEyes(), "center") << "the stop comes first, the look still runs";

    playFrom(*lion, 960);
    // Six steps from 960 reach 966, whose jump runs in that same frame, so the clip is already
    // seen on the label.
    frames(6);
    EXPECT_EQ(lion->currentFrame(), frameOf(*lion, "idleLoop"));
    EXPECT_FALSE(lion->isPlaying()) << "966 jumps to idleLoop and holds there";

    lion->loopFloating();
    rt::Clip* wings = lion->floatingWingsMC();
    ASSERT_TRUE(wings);
    EXPECT_EQ(wings->currentFrame(), frameOf(*wings, "fireOn"));
    EXPECT_FALSE(wings->isPlaying());
    const int loop = frameOf(*lion, "floatingLoop");
    // The loop's period is the jump frame minus the label frame. Reaching 1184 and returning to
    // the label happen within one step, so 1184 itself is not seen from outside.
    frames(1184 - loop);
    EXPECT_EQ(lion->currentFrame(), loop) << "1184 jumps back into the floating loop";
    EXPECT_TRUE(lion->isPlaying());
    lion->hop();
    frames(200);
    EXPECT_FALSE(lion->isPlaying()) << "a body operation leaves the loop for good";
}

TEST_F(CharacterTimelineTest, IdleLoopsRepeatUntilABodyOperation) {
    for (auto [cls, end] : {std::pair{"CowActor", 661}, std::pair{"DragonActor", 1251}, std::pair{"SnakeActor", 1099}}) {
        SCOPED_TRACE(cls);
        ActorBase* a = show(cls, "actor");
        a->gotoCustom("idleLoop");
        const int start = a->currentFrame();
        for (int pass = 0; pass < 2; ++pass) {
            // With a label at 603, for instance, the cow would need 661 - 603 = 58 steps to be
            // back on it.
            frames(end - start);
            EXPECT_EQ(a->currentFrame(), start);
            EXPECT_TRUE(a->isPlaying());
        }
        a->correct();
        // Runs longer than one whole loop, so a clip still caught in it would still be playing.
        frames(end - start + 5);
        EXPECT_FALSE(a->isPlaying());
    }
}

// All cues fall in the second stretch, 22 to 87, which both children share. The boy's cues come
// one frame before the girl's (25 and 26, 39 and 40), and his first look goes to the other side.
TEST_F(CharacterTimelineTest, TheChildrenCueTheirFacesWhileTheyFall) {
    struct Cue {
        int frame;
        std::string eyes, mouth;
    };
    const std::vector<std::tuple<std::string, std::string, std::vector<Cue>>> children = {
        {"VelkaActor", "velkaActorHead", {{26, "downRight", "oh"}, {40, "close", "smile"}, {56, "center", "smileBig"},
                                          {67, "center", "smile"}}},
        {"TemborActor", "temborActorHead", {{25, "downLeft", "oh"}, {39, "close", "smile"}, {55, "center", "smileBig"},
                                            {66, "center", "smile"}}},
    };
    for (const auto& [cls, headName, cues] : children) {
        SCOPED_TRACE(cls);
        ActorBase* a = show(cls, "intro");
        HeadBase* head = a->headField(headName);
        ASSERT_TRUE(head);
        a->fall();
        for (const auto& cue : cues) {
            runTo(*a, cue.frame);
            EXPECT_EQ(head->currentEyes(), cue.eyes) << "frame " << cue.frame;
            EXPECT_EQ(head->currentMouth(), cue.mouth) << "frame " << cue.frame;
        }
        runTo(*a, 87);
        EXPECT_FALSE(a->isPlaying());
    }
}

TEST_F(CharacterTimelineTest, TheGirlLooksUpOnHerOwnCues) {
    ActorBase* velka = show("VelkaActor", "velkaIntro");
    HeadBase* head = velka->headMC();
    // 675 directly follows the stop at 674, and no frame is advanced before the check.
    playFrom(*velka, 675);  // a label may stand on the cue's own frame: the jump runs it
    EXPECT_EQ(head->currentEyes(), "upLeft");
    playFrom(*velka, 600);
    runTo(*velka, 610);
    EXPECT_EQ(head->currentEyes(), "upRight");
    playFrom(*velka, 1070);
    runTo(*velka, 1083);
    EXPECT_EQ(head->currentMouth(), "smileBig");
    EXPECT_EQ(head->currentEyes(), "close");
    runTo(*velka, 1107);
    EXPECT_EQ(head->currentEyes(), "blinkLoop");
    EXPECT_EQ(head->currentMouth(), "smile");
}

// The stretch runs from 1576 to 1675. The hat is hidden by 1583 and shown again by 1638, so the
// order of these checks follows the timeline.
TEST_F(CharacterTimelineTest, TheBoysHatHidesWhileHePutsItOnAndStaysHiddenIfCutShort) {
    ActorBase* tembor = show("TemborActor", "temborIntro26");
    rt::Clip* hat = tembor->headField("temborActorHead")->childByName("hatMC");
    ASSERT_TRUE(hat);
    EXPECT_EQ(hat->alpha(), 1);
    tembor->putOnHat();
    EXPECT_EQ(debugLines(), std::vector<std::string>{"TemborActor : put on the hat"});
    runTo(*tembor, 1583);
    EXPECT_EQ(hat->alpha(), 0);
    runTo(*tembor, 1638);
    EXPECT_EQ(hat->alpha(), 1);
    runTo(*tembor, 1675);
    EXPECT_FALSE(tembor->isPlaying());

    tembor->putOnHat();
    // 1600 lies inside the hidden span; jump() then leaves the stretch before the frame that
    // restores the hat.
    runTo(*tembor, 1600);
    tembor->jump();
    frames(100);
    EXPECT_EQ(hat->alpha(), 0) << "only frame 1638 shows the hat again";
}

TEST_F(CharacterTimelineTest, RibbonJumpsCueTheirHeadOnEveryPass) {
    for (auto [cls, headName] : {std::pair{"RibbonJump3_Velka", "velkaRibbonHead"},
                                 std::pair{"RibbonJump3_Tembor", "temborRibbonHead"}}) {
        SCOPED_TRACE(cls);
        // Placed directly rather than with show(), because the clip runs without stopping and the
        // first checks need it on frame 1 with that frame's cues just run.
        rt::Clip* ribbon = place(cls, "ribbon");
        auto* head = ribbon->childAs<HeadBase>(headName);
        ASSERT_TRUE(head);
        EXPECT_EQ(head->currentTurn(), "left");
        EXPECT_EQ(head->currentMouth(), "oh");
        EXPECT_EQ(head->currentEyes(), "left");
        frames(20);
        EXPECT_EQ(ribbon->currentFrame(), 21);
        EXPECT_EQ(head->currentEyes(), "close");
        EXPECT_EQ(head->currentMouth(), "ooo");
        frames(10);
        EXPECT_EQ(head->currentEyes(), "left");
        EXPECT_EQ(head->currentMouth(), "smileBig");
        // Thirty frames have passed and the clip stands on 31, so this many more carry it one past
        // the last frame and back to 1.
        frames(ribbon->totalFrames() - 30);
        EXPECT_EQ(ribbon->currentFrame(), 1) << "it never stops";
        EXPECT_EQ(head->currentMouth(), "oh") << "frame 1's cues run again";
        EXPECT_EQ(head->currentTurn(), "left");
    }
}

} // namespace
} // namespace game::test

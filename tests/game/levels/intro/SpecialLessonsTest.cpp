/*
 * Plays lesson clips frame by frame and checks which actor fills each slot, where child clips
 * stand and what the debug output holds at chosen frames. A test calls start(), which sets the
 * story letter, builds the lesson and puts it on the stage, then moves forward with playTo() and
 * reads the state there. The helpers share m_lesson, so start() has to come first. Several tests
 * end with tapLetterThenNext() to show that a replay and the exit leave slots and props as they
 * were. The last test builds a small lesson of its own from JSON.
 */
#include "IntroTestSupport.hpp"

#include "game/actors/ActorBase.hpp"
#include "game/actors/HeadBase.hpp"
#include "game/classes/IntroMC.hpp"

#include "rt/ContentLoader.hpp"
#include "rt/Debug.hpp"
#include "rt/Symbol.hpp"

namespace game::test {
namespace {

/// The lessons that depart from the lesson form, played on the stage.
class SpecialLessonsTest : public IntroTest {
protected:
    IntroMC* start(const std::string& cls, int letter) {
        // Story mode and its letter are set before the clip is created, so the lesson finds them
        // in place when it is built and joins the stage.
        GameLogic::beginStoryModeWithLetterIndex(letter);
        auto clip = rt.library().create<IntroMC>(cls);
        EXPECT_TRUE(clip) << cls;
        // The raw pointer is taken before the move: the display tree owns the clip from the next
        // line on, and clip is empty after it.
        m_lesson = clip.get();
        root->addChild(std::move(clip));
        // Drops what creation and entry wrote, so the lines a test takes later come from playing
        // on.
        rt.takeDebugLines();
        return m_lesson;
    }
    /// Plays on to a frame, resuming each stop on the way as the overlay or a letter tap would.
    void playTo(int frame) {
        // Steps one frame at a time so the target cannot be jumped over, and gives up after 3000
        // so a frame that is never reached fails instead of hanging. When the lesson already
        // stands on the target, nothing advances.
        for (int i = 0; i < 3000 && m_lesson->currentFrame() != frame; ++i) {
            if (!m_lesson->isPlaying()) m_lesson->play();
            frames(1);
        }
        // A failed ASSERT returns from this helper only; the calling test runs on.
        ASSERT_EQ(m_lesson->currentFrame(), frame);
    }
    /// A replay and the exit, as a child's tap on the letter and the Next button give them.
    void tapLetterThenNext(std::string_view letter = "letterMC") {
        tap(m_lesson->childByName(letter));
        frames(100);
        GameLogic::broadcastGoToExitToGameMC();
        frames(60);
    }
    static bool at(const rt::Clip* clip, std::string_view label) {
        // Matches the label's exact frame and gives false for a null clip or an unknown label. A
        // clip that has played one frame past the label no longer matches, which is why some
        // checks also accept the label's frame plus one.
        return clip && clip->hasLabel(label) && clip->currentFrame() == *clip->symbol().labelFrame(label);
    }

    IntroMC* m_lesson = nullptr;
};

TEST_F(SpecialLessonsTest, Lesson19TheCrowOfThePlaneGreetsThenTheLessonsOwnCrowTakesTheSlot) {
    IntroMC* l = start("Intro_Level19", 19);
    playTo(136);
    rt::Clip* plane = l->childByName("crowPlaneMC");
    ASSERT_TRUE(plane);
    for (const char* name : {"propeller1MC", "propeller2MC"}) {
        const rt::Clip* propeller = plane->childByName(name);
        ASSERT_TRUE(propeller) << name;
        // The jump to stopSpin happens on 135, and the propeller has played one frame more by 136,
        // hence the plus one.
        EXPECT_EQ(propeller->currentFrame(), *propeller->symbol().labelFrame("stopSpin") + 1) << name << " stops spinning on 135";
    }
    playTo(420);
    ActorBase* greeter = l->characterActor();
    ASSERT_TRUE(greeter);
    EXPECT_EQ(greeter->parent(), plane) << "the crow inside the plane greets the child";
    EXPECT_TRUE(greeter->isVisible()) << "shown again on frame 2 whatever the plane's scale";
    EXPECT_FALSE(plane->childByName("flagMC")->isVisible()) << "the plane's flag stays as the plane left it";
    // Checking 420 and then 421 pins the exact frame on which the slot passes from the plane's
    // crow to the lesson's own.
    playTo(421);
    ActorBase* own = l->childAs<ActorBase>("crowActor19");
    ASSERT_TRUE(own);
    EXPECT_EQ(l->characterActor(), own);
    playTo(608);
    tapLetterThenNext();
    EXPECT_EQ(l->characterActor(), own) << "replays and the exit move the lesson's own crow";
    EXPECT_EQ(own->currentLabel(), "headTiltRight");
}

TEST_F(SpecialLessonsTest, Lesson23TheSecondBoyHoldsTheBoysSlotFrom234ToTheEnd) {
    IntroMC* l = start("Intro_Level23", 23);
    playTo(233);
    EXPECT_EQ(l->temborActor(), l->childByName("temborIntro23"));
    playTo(234);
    ActorBase* second = l->childAs<ActorBase>("temborIntro23_B");
    ASSERT_TRUE(second);
    EXPECT_EQ(l->temborActor(), second);
    EXPECT_EQ(l->characterActor(), l->childByName("storkActor23"));
    playTo(278);
    EXPECT_EQ(second->headMC()->currentTurn(), "left") << "the second boy's wake-up turns the other way";
    playTo(398);
    EXPECT_TRUE(at(l->childByName("bigTVMC"), "closeup"));
    playTo(585);
    tapLetterThenNext();
    EXPECT_EQ(l->temborActor(), second);
}

TEST_F(SpecialLessonsTest, TheSecondLetter26LessonRefillsItsSlotsOn181BeforeTheCatsGestures) {
    IntroMC* l = start("Intro_Level26_New", 26);
    playTo(2);
    rt::Clip* barber = l->childByName("catActor26");
    EXPECT_TRUE(at(barber, "cutHair") || barber->currentFrame() == *barber->symbol().labelFrame("cutHair") + 1)
        << "the haircut starts on frame 1";
    playTo(181);
    ActorBase* cat = l->childAs<ActorBase>("catActor26");
    ASSERT_TRUE(cat);
    // Only the address of the first cat is compared here; the clip itself is not read once the
    // timeline has moved on to 181.
    EXPECT_NE(cat, barber) << "a new cat instance stands from 181";
    EXPECT_EQ(l->characterActor(), cat) << "the slots are refilled first";
    EXPECT_TRUE(at(cat, "raiseHands")) << "the slot's raiseHands comes after the jump to the haircut";
    EXPECT_EQ(l->velkaActor()->headMC()->currentTurn(), "right");
    // The lines have gathered since start(), so this counts the hat over the whole stretch up to
    // 181.
    EXPECT_EQ(count(rt.takeDebugLines(), "TemborActor : put on the hat"), 1);
}

TEST_F(SpecialLessonsTest, Lesson3WritesItsTwoLinesOnceOnFrame141) {
    start("Intro_Level3", 3);
    playTo(141);
    std::vector<std::string> lines;
    for (auto& line : rt.takeDebugLines())
        if (line.rfind("play: ", 0) != 0) lines.push_back(line);  // the gesture's own sound
    EXPECT_EQ(lines, (std::vector<std::string>{"waving left", "inside MC: DragonActor"}));
    playTo(646);
    // Emptied again so that the count below covers the replay and the exit alone.
    rt.takeDebugLines();
    tapLetterThenNext();
    lines = rt.takeDebugLines();
    EXPECT_EQ(count(lines, "waving left") + count(lines, "inside MC: DragonActor"), 0) << "taps never replay them";
}

TEST_F(SpecialLessonsTest, Lesson28TheCaterpillarKeepsItsPaddleUntilFrame467) {
    IntroMC* l = start("Intro_Level28", 28);
    // Looks both clips up by name on each call, so no pointer is kept over frames on which the
    // timeline may change them.
    auto tool = [&] { return l->childByName("caterpillarActor28")->childByName("toolMC"); };
    playTo(2);
    EXPECT_TRUE(at(tool(), "paddle"));
    playTo(44);
    EXPECT_TRUE(at(tool(), "paddle")) << "the row starts first, the paddle is set again after it";
    EXPECT_TRUE(at(l->characterActor(), "rowWithStick") ||
                l->characterActor()->currentFrame() == *l->characterActor()->symbol().labelFrame("rowWithStick") + 1);
    playTo(466);
    EXPECT_TRUE(at(tool(), "paddle")) << "the second row leaves the tool alone";
    playTo(467);
    EXPECT_TRUE(at(tool(), "none"));
    playTo(654);
    tapLetterThenNext();
    EXPECT_TRUE(at(tool(), "none")) << "the replay and the exit never give the paddle back";
}

// The girl turns left on 3 and right on 8, so each frame's second cue leaves its own trace and
// neither check can pass on the other's result.
TEST_F(SpecialLessonsTest, ACueOnAnEmptyOrFreedSlotIsSkippedAndTheFramesOtherCuesRun) {
    // The animal slot is empty on frame 3; on frame 8 it holds a boy who left the timeline at 5.
    auto parsed = rt::parseSymbols(R"({"name": "SlotLesson", "class": "Intro_Level1", "frames": 10,
        "children": [{"name": "velkaIntro1", "symbol": "VelkaActor"},
                     {"name": "temborIntro1", "symbol": "TemborActor", "frames": [1, 5]}],
        "cues": ["1 self setActors velkaIntro1 none none", "3 A turnLeft", "3 V turnLeft",
                 "4 self setCharacterActor temborIntro1", "8 A turnLeft", "8 V turnRight", "10 self stop"]})",
                                   "SlotLesson.json");
    ASSERT_TRUE(parsed) << parsed.error->text();
    // Cue targets and operations are resolved against the registered classes, with other symbols
    // found by name in the library; only then is the symbol added and linked, and start() can
    // create it by name.
    const auto error = rt::bindCueSheets(parsed.symbols, parsed.blocks, rt.library().classes(),
                                         [&](std::string_view name) { return rt.library().find(name); });
    ASSERT_FALSE(error) << error->text();
    rt.library().add(parsed.symbols.front());
    rt.library().link();
    IntroMC* l = start("SlotLesson", 1);
    HeadBase* velka = l->childAs<ActorBase>("velkaIntro1")->headMC();
    // Taken after entry, so the difference at the end counts only the two skipped cues, "3 A
    // turnLeft" and "8 A turnLeft".
    const std::size_t notes = rt.diagnosticLines().size();
    playTo(3);
    EXPECT_EQ(velka->currentTurn(), "left") << "the frame's next cue ran";
    playTo(8);
    EXPECT_EQ(l->characterActor(), nullptr) << "the boy's clip is gone, and the slot reads empty";
    EXPECT_EQ(velka->currentTurn(), "right");
    EXPECT_EQ(rt.diagnosticLines().size(), notes + 2) << "each skipped cue is noted";
    EXPECT_TRUE(rt.takeDebugLines().empty()) << "and the game's debug output says nothing";
}

} // namespace
} // namespace game::test

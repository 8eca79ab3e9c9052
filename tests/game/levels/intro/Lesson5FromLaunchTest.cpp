// Lesson 5 played from launch: a child who has completed four letters picks the fifth in the story
// menu, and the lesson runs the worked example's cue sheet, cue by cue.
#include "game/flow/FlowFixture.hpp"

#include "game/actors/ActorBase.hpp"
#include "game/actors/HeadBase.hpp"
#include "game/classes/GameLogic.hpp"
#include "game/classes/IntroMC.hpp"

#include "rt/CueSheet.hpp"

#include <algorithm>
#include <map>
#include <sstream>

namespace game::test {
namespace {

// Every cue of lesson 5 from frame 1 to its fourth stop, as the worked example lists them.
constexpr const char* WORKED_EXAMPLE = R"(
1 self setActors velkaIntro5 temborIntro5 grasshopperIntro5
1 T headTiltLeft
1 T closeEyes
3 T sayOh
4 V headTiltRight
4 V closeEyes
6 V sayOh
8 V turnLeft
9 T turnRight
19 T lookUpRight
22 V lookUpLeft
30 T headTiltLeftExit
34 V headTiltRightExit
35 T smile
38 T closeEyes
39 V smile
42 T turnCenter
42 V closeEyes
46 V turnCenter
49 T lookCenter
53 V lookCenter
66 T turnRight
70 V turnRight
70 A enterScene
75 T lookRight
75 V headTiltLeft
75 V lookRight
95 V headTiltLeftExit
98 T lookRight
100 V lookRight
115 V cheer
128 T hop
150 T smile
150 V smile
157 self stop
158 A closeEyes
163 self sayCharacterHello
164 A openEyes
164 A talk
172 A correct
226 A closeEyes
226 A smile
242 A shiftLeft
242 A openEyes
242 A talk
268 A lookLeft
283 A smile
284 A lookCenter
293 A talk
310 A hop
333 A smile
343 A talk
416 A sayEee
434 A smile
455 self sayWhatItLooksLike
458 A talk
473 A leanRight
493 A turnLeft
505 self sfxLetterMagicWand
524 A smile
529 A closeEyes
544 self sayTapOnLetter
546 A openEyes
546 A talk
559 A shiftRight
571 A smile
591 A talk
598 A turnCenter
630 A smile
636 A leanRight
644 self stop
644 self showNextButtonInMainMenu
644 self addLetterListener letterMC
644 A loopBlinking
644 A smile
691 self sfxLetterMagicWand
706 self sayPronounceLetter
721 A sayAh
726 self stop
727 self removeLetterListener letterMC
733 A headTiltRight
773 self stop
)";

// Empty lines are dropped because the raw string opens with a line break. An empty entry would
// make std::stoi throw and would spoil the final count of cues.
std::vector<std::string> lines(const char* text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(line);
    return out;
}

/// A bound cue written back in the sheet's syntax.
std::string written(const rt::CueSheet::Cue& c) {
    // A cue on the lesson is written "self" and a cue on an actor slot by the slot's alias, such
    // as V. With neither, the target starts empty and the path alone fills it, which is why a dot
    // is added only when something already stands before it.
    std::string target = c.target == rt::CueSheet::Cue::Target::Self ? "self"
                         : c.target == rt::CueSheet::Cue::Target::Slot ? c.slot->alias
                                                                       : "";
    for (const auto& segment : c.path) target += (target.empty() ? "" : ".") + segment;
    std::string out = std::to_string(c.frame) + " " + target + " " + c.op->name;
    // An argument without text is written as its integer, so a number 3 gives "3" and a name gives
    // "letterMC".
    for (const auto& a : c.args) out += " " + (a.text.empty() ? std::to_string(a.integer) : a.text);
    return out;
}

// What each operation shows on its target once its frame has been entered.
const std::map<std::string, std::string> MOUTHS = {
    {"talk", "talk"}, {"smile", "smile"}, {"sayOh", "oh"}, {"sayEee", "eee"}, {"sayAh", "ah"}};
// Maps an eye cue to the state that the head reports as currentEyes(). An operation found in none
// of the head maps is taken to be a body label.
const std::map<std::string, std::string> EYES = {
    {"closeEyes", "close"}, {"openEyes", "open"},      {"loopBlinking", "blinkLoop"}, {"lookRight", "right"},
    {"lookLeft", "left"},   {"lookCenter", "center"}, {"lookUpRight", "upRight"},    {"lookUpLeft", "upLeft"}};
// Only the three turns belong here. Tilts, leans and shifts are body labels and are checked by
// frame.
const std::map<std::string, std::string> TURNS = {{"turnLeft", "left"}, {"turnRight", "right"}, {"turnCenter", "center"}};
// The stem of the file each voice cue plays; check() puts the folder in front and ".mp3" behind
// it.
const std::map<std::string, std::string> VOICES = {
    {"sayCharacterHello", "intro_2_hello_5_grasshopper"},
    {"sayWhatItLooksLike", "intro_3_how_it_looks_5_grasshopper"},
    {"sayTapOnLetter", "intro_4_tap_to_hear_5_grasshopper"},
    {"sayPronounceLetter", "intro_6_pronounce_5"}};

// Follows one lesson through a launched game and counts its cues as they are checked. A test sets
// m_lesson once the clip appears and then moves the game with step() or press(). A cue frame
// passed in any other way goes unchecked and leaves m_checked short at the end.
class Lesson5FromLaunch : public FlowTest {
protected:
    /// One pass; then every cue of the frame the lesson has just entered is checked by its effect.
    void step() {
        // Marks where this pass's sounds begin. A file played in an earlier pass must not count
        // for a cue of this frame.
        const std::size_t soundsBefore = m_sounds.size();
        frame();
        // Empty before the lesson has appeared and again after the shell has taken it away.
        if (!m_lesson) return;
        const int f = m_lesson->currentFrame();
        // A lesson at a stop reports the same frame pass after pass. Without this, the cues of 157
        // would be checked and counted again on each of them.
        if (f == m_lastFrame) return;
        m_lastFrame = f;
        // std::stoi reads the leading number and stops at the space, so "157 self stop" gives 157.
        for (const auto& cue : m_expected)
            if (std::stoi(cue) == f) check(cue, std::vector<std::string>(m_sounds.begin() + long(soundsBefore), m_sounds.end()));
    }
    void check(const std::string& cue, const std::vector<std::string>& soundsThisPass) {
        // Only the first argument is read. It stays empty for cues that have none, and the actor
        // names after setActors are not needed, as that branch checks fixed names.
        std::istringstream in(cue);
        std::string frameText, target, op, arg;
        in >> frameText >> target >> op >> arg;
        SCOPED_TRACE(cue);
        // Counted before the outcome is known, so the total tells how many cues were reached and
        // not how many passed.
        ++m_checked;
        // A substring search, because each entry has the action and the top folder in front of the
        // part looked for.
        auto played = [&](const std::string& file) {
            for (const auto& s : soundsThisPass)
                if (s.find(file) != std::string::npos) return true;
            return false;
        };
        if (target == "self") {
            if (op == "setActors") {
                EXPECT_EQ(m_lesson->velkaActor(), m_lesson->childByName("velkaIntro5"));
                EXPECT_EQ(m_lesson->temborActor(), m_lesson->childByName("temborIntro5"));
                EXPECT_EQ(m_lesson->characterActor(), m_lesson->childByName("grasshopperIntro5"));
            } else if (op == "stop") {
                EXPECT_FALSE(m_lesson->isPlaying());
            } else if (VOICES.count(op)) {
                EXPECT_TRUE(played("voiceover/intros/" + VOICES.at(op) + ".mp3"));
            } else if (op == "sfxLetterMagicWand") {
                EXPECT_TRUE(played("soundfx/playful_sweep_02.mp3"));
            } else if (op == "showNextButtonInMainMenu") {
                EXPECT_TRUE(find("topLeftMenuMC/nextButtonMC")->isVisible());
            } else if (op == "addLetterListener" || op == "removeLetterListener") {
                // One comparison serves both cues: the listener must be there after
                // addLetterListener and gone after removeLetterListener.
                EXPECT_EQ(m_lesson->childByName(arg)->hasEventListener(rt::PointerEvent::DOWN), op == "addLetterListener");
            } else {
                // A cue of an unknown kind fails loudly here instead of being counted as if it had
                // been checked.
                ADD_FAILURE() << "no check for " << op;
            }
            return;
        }
        // Any target other than V or T falls through to the animal, which the list writes as A.
        ActorBase* actor = target == "V" ? m_lesson->velkaActor() : target == "T" ? m_lesson->temborActor()
                                                                                    : m_lesson->characterActor();
        ASSERT_TRUE(actor);
        HeadBase* head = actor->headMC();
        // Mouth, eyes, turn and body are separate parts, and no frame in the list sets the same
        // part of one actor twice, so all cues of a frame can be checked after the pass. For a
        // body cue the label is the operation's own name, and the body must stand exactly on that
        // label's frame, so the check can't wait a pass longer.
        if (MOUTHS.count(op)) EXPECT_EQ(head->currentMouth(), MOUTHS.at(op));
        else if (EYES.count(op)) EXPECT_EQ(head->currentEyes(), EYES.at(op));
        else if (TURNS.count(op)) EXPECT_EQ(head->currentTurn(), TURNS.at(op));
        else EXPECT_EQ(actor->currentFrame(), *actor->symbol().labelFrame(op)) << "the body plays " << op;
    }
    /// A press and a release, each followed by a checked pass.
    void press(rt::Clip* clip) {
        ASSERT_TRUE(clip);
        const rt::Rect b = clip->bounds();
        const rt::Point p{b.x + b.width / 2, b.y + b.height / 2};
        // Both passes go through step() because a press can land right on a cue: the one on the
        // overlay moves the lesson from 157 to 158, where the animal closes its eyes.
        rt.stage().postPointerDown(p);
        step();
        rt.stage().postPointerUp(p);
        step();
    }
    /// Until the lesson stops, or the shell takes it away.
    bool stepUntilStopped(int maxFrames = 1000) {
        // At least one pass is always made. A lesson that did not resume therefore also returns
        // true, as does one that has been taken away, so callers must check the frame afterwards.
        // The longest stretch here, 157 to 644, is 487 frames and well within the limit.
        for (int i = 0; i < maxFrames; ++i) {
            step();
            if (!m_lesson || !m_lesson->isPlaying()) return true;
        }
        return false;
    }

    std::vector<std::string> m_expected = lines(WORKED_EXAMPLE);
    // Filled by the audio trace that the test installs and never cleared; step() tells the passes
    // apart by the size.
    std::vector<std::string> m_sounds;
    // Weak, because the shell owns the lesson and may free it during any pass.
    rt::Weak<IntroMC> m_lesson;
    int m_lastFrame = 0;
    int m_checked = 0;
};

// Compares the cues in order and as text, so a missing, extra or moved cue in the loaded sheet
// fails. It also vouches for the list that the next test plays against.
TEST_F(Lesson5FromLaunch, TheLoadedSheetIsTheWorkedExample) {
    const rt::Symbol* lesson = rt.library().find("Intro_Level5");
    ASSERT_TRUE(lesson && lesson->cueSheet());
    std::vector<std::string> sheet;
    for (const auto& cue : lesson->cueSheet()->cues()) sheet.push_back(written(cue));
    EXPECT_EQ(sheet, m_expected);
}

TEST_F(Lesson5FromLaunch, AChildWhoPicksLetterFivePlaysEveryCueOfTheWorkedExampleOnItsFrame) {
    // Stored before the launch, so that the run begins with four letters already completed.
    store()->set(Constants::LETTERS_COMPLETED_ID, 4);
    storeUser("Sara");
    launch();
    ASSERT_TRUE(runToFrame(1106));
    tap("beginButtonMC");
    ASSERT_TRUE(runToFrame(1206));
    tap("storyLettersMenuMC/menuMC/menu1MC/b_5");
    // Installed before the lesson exists, so no sound from its first frames is lost.
    rt.audio().setTrace([this](const rt::headless::SoundLogEntry& e) { m_sounds.push_back(e.action + " " + e.path); });
    ASSERT_TRUE(runUntil([&] {
        m_lesson = dynamic_cast<IntroMC*>(find("introContentMC/introLevelMC"));
        return bool(m_lesson);
    }));
    EXPECT_EQ(m_lesson->toString(), "Intro_Level5");
    m_lastFrame = m_lesson->currentFrame();
    ASSERT_EQ(m_lastFrame, 1) << "the lesson is checked from its first frame";
    // step() skips a frame equal to m_lastFrame, which is already 1, so the three cues of frame 1
    // have to be checked by hand.
    for (const auto& cue : m_expected)
        if (std::stoi(cue) == 1) check(cue, m_sounds);

    ASSERT_TRUE(stepUntilStopped());
    EXPECT_EQ(m_lesson->currentFrame(), 157);
    press(FlowTest::lessonOverlay(*m_lesson));
    ASSERT_TRUE(stepUntilStopped());
    EXPECT_EQ(m_lesson->currentFrame(), 644);
    // These passes bypass step(), which loses nothing: the lesson stands at 644, and that frame's
    // cues have been checked.
    frames(20);  // the child looks before tapping
    // The tap starts the replay stretch, whose cues run from 691 to the stop at 726.
    press(FlowTest::lessonLetter(*m_lesson));
    ASSERT_TRUE(stepUntilStopped());
    EXPECT_EQ(m_lesson->currentFrame(), 726);
    // The next button leads into the exit stretch at 727, where the letter listener has to go.
    press(find("topLeftMenuMC/nextButtonMC"));
    ASSERT_TRUE(stepUntilStopped());
    ASSERT_TRUE(m_lesson) << "the lesson holds its last stop until the fader has closed";
    EXPECT_EQ(m_lesson->currentFrame(), 773);
    // The path 1 to 157, 644, 726 and 773 enters each cue frame once. A skipped frame would make
    // the count too low and a repeated one too high.
    EXPECT_EQ(m_checked, int(m_expected.size())) << "every cue was reached and checked";
    EXPECT_EQ(GameLogic::currentGameType(), "tracing");
}

TEST_F(Lesson5FromLaunch, TheSkipButtonCutsTheVoiceAndTheLessonPlaysOn) {
    // Starts the game directly in the lesson of letter 5, so this test needs no stored user and no
    // menus.
    MainMC::setDevelopmentSwitches({.startGameType = "intro", .startLetter = 5});
    launch();
    ASSERT_TRUE(runUntil([&] {
        m_lesson = dynamic_cast<IntroMC*>(find("introContentMC/introLevelMC"));
        return m_lesson && m_lesson->currentFrame() == 157;
    }));
    tapClip(FlowTest::lessonOverlay(*m_lesson), "the lesson's tap hint");
    // The hello starts on 163, so at 180 it has been playing for 17 frames and there is a voice to
    // cut.
    ASSERT_TRUE(runUntil([&] { return m_lesson->currentFrame() == 180; })) << "into the hello";
    // Cleared just before the skip, so a "sound stop" found below must come from it or from what
    // follows.
    trace.clear();
    tap("topLeftMenuMC/skipButtonMC");
    // Read after the tap, which may use up passes of its own. The next stop is at 644, so ten more
    // frames can't run into it.
    const int after = m_lesson->currentFrame();
    frames(10);
    EXPECT_EQ(m_lesson->currentFrame(), after + 10) << "the greeting plays on";
    EXPECT_TRUE(m_lesson->isPlaying());
    const auto has = [&](const std::string& line) { return std::find(trace.begin(), trace.end(), line) != trace.end(); };
    EXPECT_TRUE(has("sound stop mp3s/voiceover/intros/intro_2_hello_5_grasshopper.mp3")) << "the hello is cut";
    EXPECT_TRUE(has("No frame 'playGame' in : Intro_Level5"));
}

} // namespace
} // namespace game::test

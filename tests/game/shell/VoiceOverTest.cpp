/*
 * Checks which files VoiceOver plays and how its one shared line behaves when it is replaced,
 * paused, resumed, stopped or cannot start. The tests call the static functions, move simulated
 * time on, and read the audio log and the debug lines. Both pile up until they are taken, so a
 * test empties them just before the step it wants to judge. The last test covers
 * VoiceOver::Player, whose lines run beside the shared one.
 */
#include "game/classes/GameLogic.hpp"
#include "game/classes/VoiceOver.hpp"
#include "game/classes/enums/GameType.hpp"

#include "PlayerTables.hpp"
#include "ShellTestSupport.hpp"

#include <filesystem>
#include <functional>

namespace game {
namespace {

using test::ShellTest;

class VoiceOverTest : public ShellTest {
protected:
    // Returns copies and leaves the log as it is, so a later call counts the same plays again
    // unless takeLog() came between.
    std::vector<rt::headless::SoundLogEntry> plays() {
        std::vector<rt::headless::SoundLogEntry> out;
        for (const auto& e : rt.audio().log())
            if (e.action == "play") out.push_back(e);
        return out;
    }
};

struct LineCase {
    std::function<void()> say;
    const char* file;  // below mp3s/voiceover/, without ".mp3"; {L} the letter, {A} its animal
};

// Replaces every placeholder, each three characters long, until none is left. With letter 5,
// "missing_letter/ml_3_{L}_word_2" becomes "mp3s/voiceover/missing_letter/ml_3_5_word_2.mp3".
std::string expand(std::string pattern, int letter, std::string_view animal) {
    for (std::size_t at; (at = pattern.find("{L}")) != std::string::npos;) pattern.replace(at, 3, std::to_string(letter));
    for (std::size_t at; (at = pattern.find("{A}")) != std::string::npos;) pattern.replace(at, 3, animal);
    return "mp3s/voiceover/" + pattern + ".mp3";
}

TEST_F(VoiceOverTest, EveryLineNamesItsFileForEveryLetter) {
    std::vector<LineCase> lines;
    for (const auto& line : test::voiceLines()) lines.push_back({line.say, line.file});
    const LineCase withArguments[] = {
        {[] { VoiceOver::sayObject("swan"); }, "pick_object/po_object_swan"},
        {[] { VoiceOver::missingLetterWord(1); }, "missing_letter/ml_3_{L}_word_1"},
        {[] { VoiceOver::missingLetterWord(2); }, "missing_letter/ml_3_{L}_word_2"},
        {[] { VoiceOver::missingLetterWord(6); }, "missing_letter/ml_3_{L}_word_6"},
    };
    lines.insert(lines.end(), std::begin(withArguments), std::end(withArguments));
    // In letter order from letter 1, hence the index letter - 1 below; the loop needs all 28
    // entries.
    const std::string_view animals[] = {
        "lion",   "cow",    "dragon", "snake",    "grasshopper", "pigeon", "goat",  "bear",  "wolf",  "raccoon",
        "giraffe", "turtle", "falcon", "chick",   "frog",        "peacock", "gazelle", "spider", "crow", "elephant",
        "shrimp", "dog",    "stork",  "oryx",     "meerkat",     "cat",    "bat",   "caterpillar",
    };
    launchWithStored(28);
    // Drops what the launch wrote, so that the final check for no debug lines covers only the
    // loop.
    rt.takeDebugLines();
    for (int letter = 1; letter <= 28; ++letter) {
        // Skill mode moves the letter on between lines, as a skill run does.
        GameLogic::beginSkillModeWithGameAndIndex(GameType::PICK_ACCENT, letter);
        for (const auto& line : lines) {
            // Emptied before each line, so the size check proves that the call started exactly one
            // sound, whatever played before it.
            rt.audio().takeLog();
            line.say();
            const auto heard = plays();
            ASSERT_EQ(heard.size(), 1u) << line.file;
            EXPECT_EQ(heard[0].path, expand(line.file, letter, animals[letter - 1])) << letter;
        }
    }
    EXPECT_TRUE(rt.debugLines().empty());
}

TEST_F(VoiceOverTest, NewLineStopsTheOneBefore) {
    VoiceOver::homepageVelkaWelcome();
    VoiceOver::homepageTemborWelcome();
    EXPECT_EQ(paths("stop"), std::vector<std::string>{"mp3s/voiceover/homepage_menu/homepage_velka_intro_1.mp3"});
    ASSERT_EQ(rt.audio().activeChannels().size(), 1u);
    EXPECT_EQ(rt.audio().activeChannels()[0]->path(), "mp3s/voiceover/homepage_menu/homepage_tembor_intro_1.mp3");
    EXPECT_DOUBLE_EQ(plays().back().volume, 1);
}

TEST_F(VoiceOverTest, PauseThenResumeGoesOnFromWhereItStopped) {
    VoiceOver::tracingCongrats();
    rt.stage().advance(1500);
    VoiceOver::pauseAudio();
    const auto lines = rt.takeDebugLines();
    ASSERT_EQ(lines.size(), 1u);
    // "position: " is 10 characters long, and the number after it is parsed below. The prefix is
    // asserted first because std::stod throws on text that is no number.
    ASSERT_TRUE(lines[0].starts_with("position: ")) << lines[0];
    EXPECT_NEAR(std::stod(lines[0].substr(10)), 1500, 1e-6);
    EXPECT_TRUE(rt.audio().activeChannels().empty());
    // Time spent paused must not count: the line goes on from 1500 ms, not from 4500.
    rt.stage().advance(3000);
    rt.audio().takeLog();
    VoiceOver::resumeAudio();
    ASSERT_EQ(plays().size(), 1u);
    EXPECT_EQ(plays()[0].path, "mp3s/voiceover/tracing/tracing_4_congratulations.mp3");
    EXPECT_NEAR(plays()[0].position, 1500, 1e-6);
    EXPECT_EQ(rt.takeDebugLines(), std::vector<std::string>{"Playing"});
}

TEST_F(VoiceOverTest, SecondResumeDoesNotPlayTheLineTwice) {
    VoiceOver::tracingCongrats();
    rt.stage().advance(500);
    VoiceOver::pauseAudio();
    VoiceOver::resumeAudio();  // the app activated while the pause overlay is up
    rt.stage().advance(200);
    VoiceOver::resumeAudio();  // then the overlay's resume button
    // The log was not emptied, so the two plays are the original start and the first resume; the
    // second resume adds none.
    EXPECT_EQ(plays().size(), 2u);
    EXPECT_EQ(rt.audio().activeChannels().size(), 1u);
}

TEST_F(VoiceOverTest, ResumeAfterStopOrWithoutALineDoesNothing) {
    // With no line at all, these three calls only have to get through without failing; what they
    // log is dropped below.
    VoiceOver::resumeAudio();
    VoiceOver::pauseAudio();
    VoiceOver::stopAudio();
    VoiceOver::velkaYippe();
    VoiceOver::pauseAudio();
    // Stopping after a pause must also forget the paused position, or the resume below would bring
    // the line back.
    VoiceOver::stopAudio();
    rt.audio().takeLog();
    rt.takeDebugLines();
    VoiceOver::resumeAudio();
    EXPECT_TRUE(plays().empty());
    EXPECT_TRUE(rt.debugLines().empty());
}

TEST_F(VoiceOverTest, NewLineDuringThePauseIsNotResumedOverItself) {
    VoiceOver::velkaYippe();
    rt.stage().advance(400);
    VoiceOver::pauseAudio();
    // A new line has to cancel the pending pause. Otherwise the resume would start a second sound
    // while this one is still playing.
    VoiceOver::velkaWellDone();
    rt.audio().takeLog();
    VoiceOver::resumeAudio();
    EXPECT_TRUE(plays().empty());
}

TEST_F(VoiceOverTest, LineThatHasEndedResumesAtItsEndSilently) {
    // The length is set before the line starts. At 1000 ms the line is over, so the pause reports
    // its end, 800, and not the time that has passed.
    rt.audio().setDuration("mp3s/voiceover/generic/velka/velka_yippe.mp3", 800);
    VoiceOver::velkaYippe();
    rt.stage().advance(1000);
    VoiceOver::pauseAudio();
    EXPECT_EQ(rt.takeDebugLines(), std::vector<std::string>{"position: 800"});
    rt.audio().takeLog();
    VoiceOver::resumeAudio();
    ASSERT_EQ(plays().size(), 1u);
    EXPECT_DOUBLE_EQ(plays()[0].position, 800);
    // The resume does start a sound, but with nothing left to play it is gone within two frames.
    rt.stage().advanceFrames(2);
    EXPECT_TRUE(rt.audio().activeChannels().empty());
}

TEST_F(VoiceOverTest, FailureToStartSaysSoAndLeavesNoLine) {
    rt.audio().setFailStart(true);
    VoiceOver::velkaYippe();
    EXPECT_EQ(rt.takeDebugLines(),
              std::vector<std::string>{"Voice Over can't find file: mp3s/voiceover/generic/velka/velka_yippe.mp3"});
    // Starts work again from here, so a line wrongly kept after the failure would show itself: the
    // pause would write a position and the resume "Playing".
    rt.audio().setFailStart(false);
    VoiceOver::pauseAudio();
    VoiceOver::resumeAudio();
    EXPECT_TRUE(rt.debugLines().empty());
}

TEST(VoiceOverLoadErrorTest, MissingFileWritesTheErrorTextAndTheGameGoesOn) {
    const auto empty = std::filesystem::temp_directory_path() / "shell-tests-no-assets";
    std::filesystem::create_directories(empty);
    // A runtime of its own, rooted in an empty folder, makes the files really missing. Unlike the
    // failed start above, the error arrives only as frames advance, and the first line's error
    // still comes after the second has replaced it.
    rt::headless::HeadlessRuntime run(rt::headless::HeadlessOptions{.assetsRoot = empty});
    VoiceOver::velkaYippe();
    VoiceOver::velkaWellDone();  // replaces the first line before its error arrives
    run.stage().advanceFrames(3);
    EXPECT_EQ(run.debugLines(),
              (std::vector<std::string>{"Sound file not found: mp3s/voiceover/generic/velka/velka_yippe.mp3",
                                        "Sound file not found: mp3s/voiceover/generic/velka/velka_well_done.mp3"}));
}

TEST_F(VoiceOverTest, InstancePlayerBuildsItsPathsAndLeavesTheSharedLineAlone) {
    VoiceOver::velkaYippe();
    VoiceOver::Player velka;
    velka.setCharacter("velka");
    velka.say("hello");
    velka.sayCommon("wow");
    velka.sayObject("swan");
    velka.sayFile("generic/velka/velka_yippe");
    // This call adds nothing to the list below: six lines are asked for and five are played, so
    // the same object that velka names makes no sound for tembor.
    VoiceOver::Player tembor;
    tembor.setCharacter("tembor");
    tembor.sayObject("swan");
    EXPECT_EQ(played(), (std::vector<std::string>{
                            "mp3s/voiceover/generic/velka/velka_yippe.mp3",
                            "mp3s/voiceover/velka/0/hello.mp3",
                            "mp3s/voiceover/velka/common/wow.mp3",
                            "mp3s/voiceover/velka/common/objects/swan.mp3",
                            "mp3s/voiceover/generic/velka/velka_yippe.mp3",
                        }));
    // Neither the shared line nor the player's own earlier lines are cut off by a new one.
    EXPECT_TRUE(paths("stop").empty());
    // Stops one sound only, the last the player started; hello, wow and swan leave no stop entry.
    velka.stopAudio();
    EXPECT_EQ(paths("stop"), std::vector<std::string>{"mp3s/voiceover/generic/velka/velka_yippe.mp3"});
}

} // namespace
} // namespace game

#include "game/classes/GameLogic.hpp"
#include "game/classes/VoiceOver.hpp"
#include "game/classes/enums/GameType.hpp"

#include "ShellTestSupport.hpp"

#include <filesystem>
#include <functional>

namespace game {
namespace {

using test::ShellTest;

class VoiceOverTest : public ShellTest {
protected:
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

std::string expand(std::string pattern, int letter, std::string_view animal) {
    for (std::size_t at; (at = pattern.find("{L}")) != std::string::npos;) pattern.replace(at, 3, std::to_string(letter));
    for (std::size_t at; (at = pattern.find("{A}")) != std::string::npos;) pattern.replace(at, 3, animal);
    return "mp3s/voiceover/" + pattern + ".mp3";
}

TEST_F(VoiceOverTest, EveryLineNamesItsFileForEveryLetter) {
    const LineCase lines[] = {
        {VoiceOver::homepageVelkaWelcome, "homepage_menu/homepage_velka_intro_1"},
        {VoiceOver::homepageTemborWelcome, "homepage_menu/homepage_tembor_intro_1"},
        {VoiceOver::homepageFinishedLetter, "homepage_menu/homepage_velka_congrats_1"},
        {VoiceOver::introKidsCallCharacter, "intros/intro_1_call_{L}_{A}"},
        {VoiceOver::introCharacterHello, "intros/intro_2_hello_{L}_{A}"},
        {VoiceOver::introWhatItLooksLike, "intros/intro_3_how_it_looks_{L}_{A}"},
        {VoiceOver::introTapOnLetter, "intros/intro_4_tap_to_hear_{L}_{A}"},
        {VoiceOver::introLetsStartLesson, "intros/intro_5_lets_start{L}_{A}"},
        {VoiceOver::introPronounceLetter, "intros/intro_6_pronounce_{L}"},
        {VoiceOver::tracingVelkasTurn, "tracing/tracing_1_velka_turn"},
        {VoiceOver::tracingTemborsTurn, "tracing/tracing_2_tembor_turn"},
        {VoiceOver::tracingVelkasTurnAlternate, "tracing/tracing_1_alternate_{L}_{A}"},
        {VoiceOver::tracingTemborsTurnAlternate, "tracing/tracing_2_alternate_{L}_{A}"},
        {VoiceOver::tracingCharacterInstructions, "tracing/tracing_3_connect_dots_{L}_{A}"},
        {VoiceOver::tracingCongrats, "tracing/tracing_4_congratulations"},
        {VoiceOver::tracingCongratsShort, "tracing/tracing_4_congratulations_short"},
        {VoiceOver::accentAh, "pick_accent/pa_1_{L}_{A}_ah"},
        {VoiceOver::accentOu, "pick_accent/pa_1_{L}_{A}_ou"},
        {VoiceOver::accentEe, "pick_accent/pa_1_{L}_{A}_ee"},
        {VoiceOver::accentAhForArt, "pick_accent/pa_1_{L}_{A}_ah_art"},
        {VoiceOver::accentOuForArt, "pick_accent/pa_1_{L}_{A}_ou_art"},
        {VoiceOver::accentEeForArt, "pick_accent/pa_1_{L}_{A}_ee_art"},
        {VoiceOver::accentClickCorrect, "pick_accent/pa_2_click_correct_{L}_{A}"},
        {VoiceOver::accentReadyGo, "pick_accent/pa_3_ready_go_{L}_{A}"},
        {VoiceOver::accentGoodJob, "generic/animal/animal_well_done_{L}_{A}"},
        {VoiceOver::accentNextExercise, "generic/animal/animal_next_exercise_{L}_{A}"},
        {VoiceOver::objectInstructions, "pick_object/po_1_instructions_{L}_{A}"},
        {[] { VoiceOver::sayObject("swan"); }, "pick_object/po_object_swan"},
        {VoiceOver::missingLetterInstructions, "missing_letter/ml_1_instructions_{L}_{A}"},
        {VoiceOver::missingLetterFullSentence, "missing_letter/ml_2_{L}_sentence"},
        {[] { VoiceOver::missingLetterWord(1); }, "missing_letter/ml_3_{L}_word_1"},
        {[] { VoiceOver::missingLetterWord(2); }, "missing_letter/ml_3_{L}_word_2"},
        {[] { VoiceOver::missingLetterWord(6); }, "missing_letter/ml_3_{L}_word_6"},
        {VoiceOver::missingLetterWellDone, "generic/animal/animal_well_done_{L}_{A}"},
        {VoiceOver::missingLetterNextExercise, "generic/animal/animal_next_exercise_{L}_{A}"},
        {VoiceOver::coloringTemborIntro, "coloring/coloring_1_tembor_love_coloring"},
        {VoiceOver::coloringVelkaIntro, "coloring/coloring_2_velka_instructions"},
        {VoiceOver::coloringVelkaCongrats, "coloring/coloring_3_velka_congrats"},
        {VoiceOver::animalAwesome, "generic/animal/animal_awesome_{L}_{A}"},
        {VoiceOver::animalCorrect, "generic/animal/animal_correct_{L}_{A}"},
        {VoiceOver::animalExcellent, "generic/animal/animal_excellent_{L}_{A}"},
        {VoiceOver::animalGreat, "generic/animal/animal_great_{L}_{A}"},
        {VoiceOver::animalNopeTryAgain, "generic/animal/animal_oh_no_{L}_{A}"},
        {VoiceOver::animalNo, "generic/animal/animal_no_{L}_{A}"},
        {VoiceOver::animalNoNo, "generic/animal/animal_no_no_{L}_{A}"},
        {VoiceOver::animalNoSound, "generic/animal/animal_no_sound_{L}_{A}"},
        {VoiceOver::animalOhThatsNotRight, "generic/animal/animal_oh_thats_not_right_{L}_{A}"},
        {VoiceOver::animalTryAgain, "generic/animal/animal_try_again_{L}_{A}"},
        {VoiceOver::animalWellDone, "generic/animal/animal_well_done_{L}_{A}"},
        {VoiceOver::velkaIncorrect, "generic/velka/velka_incorrect"},
        {VoiceOver::velkaOhIncorrect, "generic/velka/velka_oh_incorrect"},
        {VoiceOver::velkaOhTryAgain, "generic/velka/velka_oh_try_again"},
        {VoiceOver::velkaCorrect, "generic/velka/velka_thats_correct"},
        {VoiceOver::velkaTryAgain, "generic/velka/velka_try_again"},
        {VoiceOver::velkaWellDone, "generic/velka/velka_well_done"},
        {VoiceOver::velkaYesThatsCorrect, "generic/velka/velka_yes_thats_correct"},
        {VoiceOver::velkaYippe, "generic/velka/velka_yippe"},
        {VoiceOver::velkaClickHereToContinue, "generic/velka/velka_click_here_to_continue"},
        {VoiceOver::temborHaha, "generic/tembor/tembor_haha"},
        {VoiceOver::temborHorray, "generic/tembor/tembor_hooray"},
        {VoiceOver::temborIncorrect, "generic/tembor/tembor_oh_thats_incorrect"},
        {VoiceOver::temborOhTryAgain, "generic/tembor/tembor_oh_try_again"},
        {VoiceOver::temborTryAgain, "generic/tembor/tembor_try_again"},
        {VoiceOver::temborOhYeah, "generic/tembor/tembor_oh_yeah"},
        {VoiceOver::temborThatsAmazing, "generic/tembor/tembor_thats_amazing"},
        {VoiceOver::temborThatsCorrect, "generic/tembor/tembor_thats_correct"},
        {VoiceOver::temborThatsGreat, "generic/tembor/tembor_thats_great"},
        {VoiceOver::temborWellDone, "generic/tembor/tembor_well_done"},
        {VoiceOver::temborWow, "generic/tembor/tembor_wow"},
        {VoiceOver::temborYippe, "generic/tembor/tembor_yippe"},
        {VoiceOver::temborYippe2, "generic/tembor/tembor_yippe_2"},
    };
    const std::string_view animals[] = {
        "lion",   "cow",    "dragon", "snake",    "grasshopper", "pigeon", "goat",  "bear",  "wolf",  "raccoon",
        "giraffe", "turtle", "falcon", "chick",   "frog",        "peacock", "gazelle", "spider", "crow", "elephant",
        "shrimp", "dog",    "stork",  "oryx",     "meerkat",     "cat",    "bat",   "caterpillar",
    };
    launchWithStored(28);
    rt.takeDebugLines();
    for (int letter = 1; letter <= 28; ++letter) {
        // Skill mode moves the letter on between lines, as a skill run does.
        GameLogic::beginSkillModeWithGameAndIndex(GameType::PICK_ACCENT, letter);
        for (const auto& line : lines) {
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
    ASSERT_TRUE(lines[0].starts_with("position: ")) << lines[0];
    EXPECT_NEAR(std::stod(lines[0].substr(10)), 1500, 1e-6);
    EXPECT_TRUE(rt.audio().activeChannels().empty());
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
    EXPECT_EQ(plays().size(), 2u);
    EXPECT_EQ(rt.audio().activeChannels().size(), 1u);
}

TEST_F(VoiceOverTest, ResumeAfterStopOrWithoutALineDoesNothing) {
    VoiceOver::resumeAudio();
    VoiceOver::pauseAudio();
    VoiceOver::stopAudio();
    VoiceOver::velkaYippe();
    VoiceOver::pauseAudio();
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
    VoiceOver::velkaWellDone();
    rt.audio().takeLog();
    VoiceOver::resumeAudio();
    EXPECT_TRUE(plays().empty());
}

TEST_F(VoiceOverTest, LineThatHasEndedResumesAtItsEndSilently) {
    rt.audio().setDuration("mp3s/voiceover/generic/velka/velka_yippe.mp3", 800);
    VoiceOver::velkaYippe();
    rt.stage().advance(1000);
    VoiceOver::pauseAudio();
    EXPECT_EQ(rt.takeDebugLines(), std::vector<std::string>{"position: 800"});
    rt.audio().takeLog();
    VoiceOver::resumeAudio();
    ASSERT_EQ(plays().size(), 1u);
    EXPECT_DOUBLE_EQ(plays()[0].position, 800);
    rt.stage().advanceFrames(2);
    EXPECT_TRUE(rt.audio().activeChannels().empty());
}

TEST_F(VoiceOverTest, FailureToStartSaysSoAndLeavesNoLine) {
    rt.audio().setFailStart(true);
    VoiceOver::velkaYippe();
    EXPECT_EQ(rt.takeDebugLines(),
              std::vector<std::string>{"Voice Over can't find file: mp3s/voiceover/generic/velka/velka_yippe.mp3"});
    rt.audio().setFailStart(false);
    VoiceOver::pauseAudio();
    VoiceOver::resumeAudio();
    EXPECT_TRUE(rt.debugLines().empty());
}

TEST(VoiceOverLoadErrorTest, MissingFileWritesTheErrorTextAndTheGameGoesOn) {
    const auto empty = std::filesystem::temp_directory_path() / "shell-tests-no-assets";
    std::filesystem::create_directories(empty);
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
    EXPECT_TRUE(paths("stop").empty());
    velka.stopAudio();
    EXPECT_EQ(paths("stop"), std::vector<std::string>{"mp3s/voiceover/generic/velka/velka_yippe.mp3"});
}

} // namespace
} // namespace game

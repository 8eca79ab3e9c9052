/*
 * Calls the effect player on a headless runtime and judges it by the sound log, the active
 * channels and the captured debug lines. The tests pin one central rule: effects overlap freely,
 * but the player keeps hold of only the last one started, so stop, pause and resume act on that
 * one alone. Resume starts a new sound at the position noted by the pause. The log is emptied
 * right before the step under test, so that entries from the preparation do not count.
 */
#include "game/classes/SoundFX.hpp"

#include "PlayerTables.hpp"
#include "ShellTestSupport.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

namespace game {
namespace {

using test::ShellTest;

class SoundFXTest : public ShellTest {
protected:
    /// The log entries of one action, in order.
    std::vector<rt::headless::SoundLogEntry> entries(std::string_view action) {
        std::vector<rt::headless::SoundLogEntry> out;
        for (const auto& e : rt.audio().log())
            if (e.action == action) out.push_back(e);
        return out;
    }
    // Counts every active channel, whatever its folder; these tests start nothing but effects.
    std::size_t sounding() { return rt.audio().activeChannels().size(); }
};

/// The files the sound pack makes effects of: the stems of tools/sounds/effects.json.
std::set<std::string> recipeFiles() {
    std::ifstream in(SOUND_EFFECTS_JSON);
    // With exceptions switched off, a missing file or broken JSON gives a discarded value. The set
    // then stays empty, and the caller's first assertion fails and prints the path.
    const auto recipes = nlohmann::json::parse(in, nullptr, false);
    std::set<std::string> files;
    if (recipes.is_discarded()) return files;
    for (const auto& effect : recipes.value("effects", nlohmann::json::array())) files.insert(effect.value("file", ""));
    return files;
}

TEST_F(SoundFXTest, EveryEffectIsOneNewSoundThePackMakesAtAPlayerVolumeAndSaysItsName) {
    const auto made = recipeFiles();
    ASSERT_FALSE(made.empty()) << SOUND_EFFECTS_JSON;
    SoundFX::whoosh1();  // a caller's earlier effect, which every later one must leave playing
    for (const auto effect : test::effects()) {
        rt.audio().takeLog();
        rt.takeDebugLines();
        effect();
        const auto log = rt.audio().takeLog();
        // A stop of the earlier whoosh would add a second entry, so a size of 1 also proves that
        // it was left alone.
        ASSERT_EQ(log.size(), 1u) << "one sound, nothing stopped";
        const auto& e = log[0];
        const std::string prefix(SoundFX::SOUND_FX_FOLDER), suffix(SoundFX::SOUND_FX_EXTENSION);
        ASSERT_EQ(e.action, "play") << e.path;
        ASSERT_TRUE(e.path.starts_with(prefix) && e.path.ends_with(suffix)) << e.path;
        // Cuts the folder and the extension off: "mp3s/soundfx/pop2b.mp3" has 22 characters, less
        // 13 and 4 leaves the 5 of "pop2b".
        const std::string file = e.path.substr(prefix.size(), e.path.size() - prefix.size() - suffix.size());
        EXPECT_TRUE(made.contains(file)) << file << ": no recipe makes it, so the game plays nothing";
        EXPECT_TRUE(e.volume == SoundFX::NORMAL_VOLUME || e.volume == SoundFX::LOW_VOLUME) << file << " " << e.volume;
        EXPECT_DOUBLE_EQ(e.position, 0) << file;
        EXPECT_EQ(rt.debugLines(), std::vector<std::string>{"play: " + file});
    }
}

TEST_F(SoundFXTest, VolumeArgumentIsNormalOrClampedNeverRefused) {
    // Exactly -1 selects the normal volume of 0.4. Other values are clamped to the range 0 to 1,
    // so -0.5 becomes 0 and 1.7 becomes 1.
    const std::pair<double, double> cases[] = {{-1, 0.4}, {1.7, 1}, {-0.5, 0}, {0.25, 0.25}, {0, 0}, {1, 1}};
    for (auto [argument, heard] : cases) {
        rt.audio().takeLog();
        SoundFX::playAudio("pop2b", argument);
        ASSERT_EQ(entries("play").size(), 1u);
        EXPECT_DOUBLE_EQ(entries("play")[0].volume, heard) << argument;
    }
}

TEST_F(SoundFXTest, EffectsOverlapAndStopReachesOnlyTheLastOne) {
    SoundFX::whoosh1();
    rt.stage().advance(50);
    SoundFX::pop5();
    EXPECT_EQ(sounding(), 2u);
    SoundFX::stopAudio();
    EXPECT_EQ(paths("stop"), std::vector<std::string>{"mp3s/soundfx/pop2b.mp3"});
    ASSERT_EQ(sounding(), 1u);
    EXPECT_EQ(rt.audio().activeChannels()[0]->path(), "mp3s/soundfx/whoosh_quick_1.mp3");
}

TEST_F(SoundFXTest, EarlierEffectsPlayOnToTheirEnd) {
    // A length of 300 ms lets the whoosh end by itself within the 400 ms below, although pop5 has
    // replaced it as the last effect.
    rt.audio().setDuration("mp3s/soundfx/whoosh_quick_1.mp3", 300);
    SoundFX::whoosh1();
    SoundFX::pop5();
    rt.stage().advance(400);
    EXPECT_EQ(paths("end"), std::vector<std::string>{"mp3s/soundfx/whoosh_quick_1.mp3"});
}

TEST_F(SoundFXTest, PauseStopsOnlyTheLastAndResumeGoesOnFromThereAtItsVolume) {
    SoundFX::whoosh1();
    SoundFX::whooshBig1();
    rt.stage().advance(200);
    SoundFX::pauseAudio();
    EXPECT_EQ(paths("stop"), std::vector<std::string>{"mp3s/soundfx/whoosh_big_1.mp3"});
    EXPECT_EQ(sounding(), 1u);  // the first effect plays on during the pause
    // If the position ran on during the pause, the resume would start near 1200 ms instead of 200.
    rt.stage().advance(1000);
    rt.audio().takeLog();
    SoundFX::resumeAudio();
    const auto plays = entries("play");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].path, "mp3s/soundfx/whoosh_big_1.mp3");
    EXPECT_NEAR(plays[0].position, 200, 1);
    EXPECT_DOUBLE_EQ(plays[0].volume, 0.2);
}

TEST_F(SoundFXTest, PopPlayedDuringThePauseIsResumedFromThePausedEffectsPosition) {
    SoundFX::sparkle();
    rt.stage().advance(300);
    SoundFX::pauseAudio();
    // Becomes the last effect, while the position noted by the pause stays at 300 ms. Resume
    // combines the two: the pop's file and volume with the sparkle's position.
    SoundFX::pop5();  // the pause button's own press sound
    rt.audio().takeLog();
    SoundFX::resumeAudio();
    const auto plays = entries("play");
    ASSERT_EQ(plays.size(), 1u) << "the sparkle stays stopped";
    EXPECT_EQ(plays[0].path, "mp3s/soundfx/pop2b.mp3");
    EXPECT_NEAR(plays[0].position, 300, 1);
    EXPECT_DOUBLE_EQ(plays[0].volume, 0.4);
}

TEST_F(SoundFXTest, ResumeActsOnlyRightAfterAPause) {
    // Each case leaves the player in a state where no pause is pending; a stop after a pause
    // cancels it, even if another effect starts later.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"nothing played", [] {}},
        {"playing, not paused", [] { SoundFX::pop5(); }},
        {"stopped", [] { SoundFX::pop5(); SoundFX::stopAudio(); }},
        {"paused, then stopped", [] { SoundFX::pop5(); SoundFX::pauseAudio(); SoundFX::stopAudio(); }},
        {"paused, stopped, then another started",
         [] { SoundFX::pop5(); SoundFX::pauseAudio(); SoundFX::stopAudio(); SoundFX::whoosh1(); }},
        {"resumed already", [] { SoundFX::pop5(); SoundFX::pauseAudio(); SoundFX::resumeAudio(); }},
    };
    for (const auto& [what, setUp] : cases) {
        setUp();
        rt.audio().takeLog();
        SoundFX::resumeAudio();
        EXPECT_TRUE(entries("play").empty()) << what;
        // Clears what the case left behind, so that the next one does not inherit its last effect
        // or a pause.
        SoundFX::stopAudio();
    }
}

// Uses no fixture, because it needs a runtime of its own whose assets folder is empty.
TEST(SoundFXLoadErrorTest, MissingFileWritesTheErrorTextOnceAndTheGameGoesOn) {
    const auto empty = std::filesystem::temp_directory_path() / "shell-tests-no-assets";
    std::filesystem::create_directories(empty);
    rt::headless::HeadlessRuntime run(rt::headless::HeadlessOptions{.assetsRoot = empty});
    SoundFX::whoosh1();
    SoundFX::pop5();  // replaces the first as the last effect before its error arrives
    // The errors arrive on later frames, not during the calls, so both "play" lines come before
    // them. Each sound reports its own path, including the one no longer held as the last effect.
    run.stage().advanceFrames(3);
    EXPECT_EQ(run.debugLines(), (std::vector<std::string>{"play: whoosh_quick_1", "play: pop2b",
                                                          "Sound file not found: mp3s/soundfx/whoosh_quick_1.mp3",
                                                          "Sound file not found: mp3s/soundfx/pop2b.mp3"}));
}

} // namespace
} // namespace game

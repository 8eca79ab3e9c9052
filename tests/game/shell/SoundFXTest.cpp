#include "game/classes/SoundFX.hpp"

#include "ShellTestSupport.hpp"

#include <filesystem>
#include <functional>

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
    std::size_t sounding() { return rt.audio().activeChannels().size(); }
};

struct EffectCase {
    void (*play)();
    const char* file;
    double volume;
};

TEST_F(SoundFXTest, EveryEffectPlaysItsFileAtItsVolumeAndSaysSo) {
    const EffectCase cases[] = {
        {SoundFX::applause, "applause", 0.4},
        {SoundFX::applauseForTV, "audience_applause_opera_house_19", 0.2},
        {SoundFX::boing1, "boing", 0.4},
        {SoundFX::bell1, "bicycle_bell_07", 0.4},
        {SoundFX::bell2, "metal_bell01", 0.4},
        {SoundFX::boing2, "boing_2", 0.4},
        {SoundFX::boing3, "boing_3", 0.4},
        {SoundFX::bubble, "bubble", 0.4},
        {SoundFX::bucketHit, "fdn_bucket_metal_clank_01", 0.4},
        {SoundFX::camera, "camera_click", 0.4},
        {SoundFX::cameraFlash, "camera_click", 0.4},
        {SoundFX::click1, "spleep03", 0.4},
        {SoundFX::click2, "splip04", 0.2},
        {SoundFX::click3, "swishy03", 0.4},
        {SoundFX::computerBeep, "beep_simple_10_double", 0.4},
        {SoundFX::cornOpen, "corn_open", 0.4},
        {SoundFX::cutHair, "scissors_snip06_short", 0.4},
        {SoundFX::ding, "ding", 0.4},
        {SoundFX::ding2, "drinking_glass_c_set_down_tile_04", 0.4},
        {SoundFX::filmClap, "clap_04", 0.4},
        {SoundFX::leafDrop, "leaves_single_drop_12", 0.4},
        {SoundFX::lionJet, "lion_jet", 0.2},
        {SoundFX::lionJetReverse, "lion_jet_reverse", 0.2},
        {SoundFX::magicWand, "magicwand", 0.4},
        {SoundFX::magicWand2, "playful_sweep_02", 0.4},
        {SoundFX::marbleDrop, "marble_drop", 0.4},
        {SoundFX::mouseClick, "computer_mac_mouse_click_04", 0.4},
        {SoundFX::paperRoll, "paper_rustle", 0.4},
        {SoundFX::playfulNav1, "playful_navigation_02", 0.4},
        {SoundFX::playfulNav2, "playful_navigation_05", 0.4},
        {SoundFX::playfulReveal, "playful_reveal_melodic_06", 0.4},
        {SoundFX::pop1, "pop_17", 0.4},
        {SoundFX::pop2, "pop_18", 0.4},
        {SoundFX::pop3, "pop_19", 0.4},
        {SoundFX::pop4, "pop1b", 0.4},
        {SoundFX::pop5, "pop2b", 0.4},
        {SoundFX::pop6, "pop4c", 0.4},
        {SoundFX::projectorNoise, "film_projector_on-off_01_short", 0.4},
        {SoundFX::sparkle, "sparkle", 0.4},
        {SoundFX::tink1, "tink1", 0.4},
        {SoundFX::tink2, "tink2", 0.4},
        {SoundFX::tinker, "tinker01", 0.4},
        {SoundFX::waterBubble, "water_bubble_lite_07", 0.4},
        {SoundFX::whoosh1, "whoosh_quick_1", 0.4},
        {SoundFX::whoosh2, "whip_whoosh_03", 0.4},
        {SoundFX::whoosh3, "whoosh_quick_2", 0.4},
        {SoundFX::whooshBig1, "whoosh_big_1", 0.2},
        {SoundFX::whooshBig2, "whoosh_big_2", 0.2},
        {SoundFX::whooshBig3, "whoosh_big_3", 0.2},
        {SoundFX::zipUp, "zip_up", 0.4},
    };
    for (const auto& c : cases) {
        rt.audio().takeLog();
        rt.takeDebugLines();
        c.play();
        const auto plays = entries("play");
        ASSERT_EQ(plays.size(), 1u) << c.file;
        EXPECT_EQ(plays[0].path, std::string("mp3s/soundfx/") + c.file + ".mp3");
        EXPECT_DOUBLE_EQ(plays[0].volume, c.volume) << c.file;
        EXPECT_DOUBLE_EQ(plays[0].position, 0) << c.file;
        EXPECT_EQ(rt.debugLines(), std::vector<std::string>{std::string("play: ") + c.file});
    }
}

TEST_F(SoundFXTest, VolumeArgumentIsNormalOrClampedNeverRefused) {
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
        SoundFX::stopAudio();
    }
}

TEST(SoundFXLoadErrorTest, MissingFileWritesTheErrorTextOnceAndTheGameGoesOn) {
    const auto empty = std::filesystem::temp_directory_path() / "shell-tests-no-assets";
    std::filesystem::create_directories(empty);
    rt::headless::HeadlessRuntime run(rt::headless::HeadlessOptions{.assetsRoot = empty});
    SoundFX::whoosh1();
    SoundFX::pop5();  // replaces the first as the last effect before its error arrives
    run.stage().advanceFrames(3);
    EXPECT_EQ(run.debugLines(), (std::vector<std::string>{"play: whoosh_quick_1", "play: pop2b",
                                                          "Sound file not found: mp3s/soundfx/whoosh_quick_1.mp3",
                                                          "Sound file not found: mp3s/soundfx/pop2b.mp3"}));
}

} // namespace
} // namespace game

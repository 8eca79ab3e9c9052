/*
 * Drives the music player through track requests and GameLogic calls, moves the headless stage
 * clock forward by hand, and then reads the recorded sound log and the active channels. The log
 * grows until takeLog empties it, so played() lists the starts since that point. Most timings
 * follow from two fades: a change of track first fades the old one out for one second, and a new
 * track then climbs from 0 to its own volume, which it has reached two seconds later. Checks just
 * before and just after these moments pin the order of stop, start and fade.
 */
#include "game/classes/GameLogic.hpp"
#include "game/classes/MusicPlayer.hpp"
#include "game/classes/enums/GameMode.hpp"
#include "game/classes/enums/GameType.hpp"

#include "ShellTestSupport.hpp"

namespace game {
namespace {

using test::ShellTest;

// Dereferences the optional unchecked, so the index must lie from 0 to 28; outside that range
// fileNameAtIndex returns an empty optional.
std::string track(int index) { return *MusicPlayer::fileNameAtIndex(index); }

class MusicPlayerTest : public ShellTest {
protected:
    /// The music channels that are playing, oldest first.
    std::vector<std::shared_ptr<rt::headless::RecordingChannel>> music() {
        std::vector<std::shared_ptr<rt::headless::RecordingChannel>> out;
        // Filtering by folder keeps effects and voice lines out of the count, so a size of 1 means
        // one music track.
        for (auto& ch : rt.audio().activeChannels())
            if (ch->path().starts_with("mp3s/music/")) out.push_back(ch);
        return out;
    }
    // Gives -1, which no real volume equals, when no track or more than one is playing. A
    // less-than check also holds for -1, so a lower bound beside it shows that a track is
    // sounding.
    double volume() {
        auto m = music();
        return m.size() == 1 ? m[0]->volume() : -1;
    }
    void request(std::string_view mode, std::string_view type, int letter) {
        MusicPlayer::playMusicForGameModeGameTypeAndLetter(mode, type, letter);
    }
    // The stage clock counts milliseconds: seconds(0.5) advances it by 500.
    void seconds(double s) { rt.stage().advance(s * 1000); }
};

TEST_F(MusicPlayerTest, TableNamesTwentyNineTracksAndNothingOutsideIt) {
    // The position in this list is the index passed to the player, so the order matters: index 2
    // is "Ba 30sec Loop 1". Loop numbers and spelling follow no pattern, which is why the names
    // are written out.
    const char* names[] = {
        "Fendaro 30sec Loop",          "Al Hamza 30sec Loop 1",       "Ba 30sec Loop 1",
        "Ep3 Dragon Song Loop 2",      "EP4 Snake Song Loop 4",       "letter_5_grasshopper_loop_1",
        "EP6 Pigeon Song Loop 3",      "letter_7_goat_loop_3",        "letter_8_bear_loop_2",
        "letter_9_wolf_loop_3",        "letter_10_raccoon_loop_3",    "letter_11_giraffe_loop_2",
        "letter_12_turtle_loop_4",     "letter_13_falcon_loop_2",     "letter_14_chick_loop_5",
        "letter_15_frog_loop_3",       "letter_16_peacock_loop_1",    "letter_17_gazelle_loop_1",
        "letter_18_spider_loop_1",     "letter_19_crow_loop_1",       "letter_20_elephant_loop_3",
        "letter_21_shrimp_loop_1",     "letter_22_dog_loop_3",        "letter_23_stork_loop_2",
        "letter_24_oryx_loop_1",       "letter_25_meerkat_loop_2",    "letter_26_cat_loop_1",
        "letter_27_bat_loop_1",        "letter_28_caterpillar_loop_1",
    };
    for (int i = 0; i <= 28; ++i) {
        EXPECT_EQ(MusicPlayer::fileNameAtIndex(i), std::string("mp3s/music/") + names[i] + ".mp3");
        // Each letter's track starts, looping, fading in to its own volume.
        rt.audio().takeLog();
        request(GameMode::SKILL, GameType::TRACING, i);
        // From the second round on, the previous track is still playing, and the request alone
        // would wait for its fade-out. Stopping and playing starts the requested track at once, so
        // the checks below need no time to pass.
        MusicPlayer::stopMusic();
        MusicPlayer::playMusic();
        ASSERT_EQ(music().size(), 1u) << i;
        EXPECT_EQ(music()[0]->path(), std::string("mp3s/music/") + names[i] + ".mp3");
        EXPECT_EQ(music()[0]->request().loops, 2147483647);
        EXPECT_DOUBLE_EQ(music()[0]->request().startMs, 0);
        seconds(2);
        // Four tracks have the lower volume: index 5 ends at 0.06, index 4 at 0.1.
        const bool low = i == 3 || i == 5 || i == 9 || i == 13;
        EXPECT_DOUBLE_EQ(volume(), low ? 0.06 : 0.1) << i;
        EXPECT_DOUBLE_EQ(MusicPlayer::targetVolume(), low ? 0.06 : 0.1) << i;
    }
    // -1 and 29 lie directly on either side of the valid range.
    for (int outside : {-1, 29, 100}) EXPECT_FALSE(MusicPlayer::fileNameAtIndex(outside).has_value()) << outside;
}

TEST_F(MusicPlayerTest, LaunchFadesInTheNextLetterToLearn) {
    // Four letters completed make letter 5 the next one, whose track has the lower volume of 0.06.
    launchWithStored(4);
    GameLogic::playMusicOnAppLaunch();
    EXPECT_EQ(played(), std::vector<std::string>{"mp3s/music/letter_5_grasshopper_loop_1.mp3"});
    EXPECT_DOUBLE_EQ(volume(), 0);
    seconds(1);
    EXPECT_GT(volume(), 0);
    EXPECT_LT(volume(), 0.06);
    seconds(1);
    EXPECT_DOUBLE_EQ(volume(), 0.06);
}

TEST_F(MusicPlayerTest, FirstLaunchPlaysLetterOneNotTheHomeTrack) {
    GameLogic::loadSavedData();
    GameLogic::playMusicOnAppLaunch();
    EXPECT_EQ(played(), std::vector<std::string>{track(1)});
}

TEST_F(MusicPlayerTest, StoryLetterPlaysUnderOneTrack) {
    request(GameMode::STORY, GameType::INTRO, 7);
    seconds(3);
    // Drops the intro's own start, so that an entry found below can only come from the later
    // activities. Their 7.5 seconds in total would be ample for a fade-out and a restart to show
    // up.
    rt.audio().takeLog();
    for (auto type : {GameType::TRACING, GameType::PICK_ACCENT, GameType::PICK_OBJECT, GameType::SENTENCE,
                      GameType::COLORING}) {
        request(GameMode::STORY, type, 7);
        seconds(1.5);
    }
    EXPECT_TRUE(rt.audio().log().empty());
    EXPECT_DOUBLE_EQ(volume(), 0.1);
}

TEST_F(MusicPlayerTest, HomeAfterTheLastActivityFadesOutThenInTheHomeTrack) {
    request(GameMode::STORY, GameType::INTRO, 7);
    seconds(3);
    rt.audio().takeLog();
    request(GameMode::NONE, GameType::NONE, 0);
    seconds(0.5);
    EXPECT_LT(volume(), 0.1);
    EXPECT_TRUE(played().empty());
    seconds(0.5);
    // The old track stops and the new one starts at the same moment, one second after the request,
    // and the new one begins at volume 0.
    EXPECT_EQ(paths("stop"), std::vector<std::string>{track(7)});
    EXPECT_EQ(played(), std::vector<std::string>{track(0)});
    EXPECT_DOUBLE_EQ(volume(), 0);
    seconds(2);
    EXPECT_DOUBLE_EQ(volume(), 0.1);
}

TEST_F(MusicPlayerTest, RequestForThePlayingTrackStartsItAgain) {
    request(GameMode::SKILL, GameType::TRACING, 4);
    seconds(3);
    request(GameMode::SKILL, GameType::TRACING, 4);
    seconds(1);
    EXPECT_EQ(played(), (std::vector<std::string>{track(4), track(4)}));
    ASSERT_EQ(music().size(), 1u);
    // Without a restart the position would be about 4000 ms; the tolerance of 40 leaves room for a
    // start slightly before this check.
    EXPECT_NEAR(music()[0]->position(), 0, 40);
}

TEST_F(MusicPlayerTest, SecondRequestDuringAFadeOutStartsOnlyItsTrackFromTheVolumeReached) {
    request(GameMode::SKILL, GameType::TRACING, 4);
    seconds(3);
    request(GameMode::SKILL, GameType::TRACING, 5);
    seconds(0.5);
    const double reached = volume();
    EXPECT_GT(reached, 0);
    EXPECT_LT(reached, 0.1);
    request(GameMode::SKILL, GameType::TRACING, 6);
    seconds(0.1);
    EXPECT_LT(volume(), reached);  // a new fade-out from where the first stood
    // Now 0.9 s after the second request but 1.4 s after the first, so a fade that kept its first
    // deadline would already have started a track.
    seconds(0.8);
    EXPECT_EQ(played(), (std::vector<std::string>{track(4)}));  // not yet: 1 s from the second request
    seconds(0.2);
    EXPECT_EQ(played(), (std::vector<std::string>{track(4), track(6)}));
}

TEST_F(MusicPlayerTest, StoryRequestPastIntroDuringAFadeOutLetsItRun) {
    request(GameMode::STORY, GameType::INTRO, 4);
    seconds(3);
    request(GameMode::STORY, GameType::INTRO, 8);
    seconds(0.3);
    request(GameMode::STORY, GameType::TRACING, 8);
    // Reaches 1.1 s after the intro request but only 0.8 s after the tracing one. Track 8 is
    // playing by now, so the tracing request did not begin the fade anew.
    seconds(0.8);
    EXPECT_EQ(played(), (std::vector<std::string>{track(4), track(8)}));
}

TEST_F(MusicPlayerTest, PauseForgetsTheTrackAndResumeStartsItFromTheBeginning) {
    request(GameMode::SKILL, GameType::TRACING, 4);
    seconds(5);
    MusicPlayer::pauseMusic();
    EXPECT_TRUE(music().empty());
    seconds(2);
    MusicPlayer::resumeMusic();
    EXPECT_EQ(played(), (std::vector<std::string>{track(4), track(4)}));
    EXPECT_NEAR(music()[0]->position(), 0, 1e-9);
    EXPECT_DOUBLE_EQ(volume(), 0);
    seconds(2);
    EXPECT_DOUBLE_EQ(volume(), 0.1);
}

TEST_F(MusicPlayerTest, ResumeWithoutATrackStartsTheStoredLetter) {
    // No saved data is loaded here, and the resume picks index 0; the first-launch test loads
    // first and gets track 1.
    MusicPlayer::resumeMusic();
    EXPECT_EQ(played(), std::vector<std::string>{track(0)});
}

TEST_F(MusicPlayerTest, PauseDuringAFadeOutCancelsTheNextTrack) {
    request(GameMode::SKILL, GameType::TRACING, 4);
    seconds(3);
    request(GameMode::NONE, GameType::NONE, 0);
    seconds(0.5);
    const auto fading = music();  // a sound device may keep a stopped channel a while
    MusicPlayer::pauseMusic();
    // A fade-out that survived the pause would end within these three seconds and log track 0
    // before the resume.
    seconds(3);
    EXPECT_EQ(played(), std::vector<std::string>{track(4)});
    EXPECT_TRUE(music().empty());
    MusicPlayer::resumeMusic();
    EXPECT_EQ(played(), (std::vector<std::string>{track(4), track(0)}));
}

TEST_F(MusicPlayerTest, AllLettersCompletedIsSilentUntilTheNextChange) {
    // With 28 letters completed the next would be 29, an index without a file.
    launchWithStored(28);
    GameLogic::playMusicOnAppLaunch();
    seconds(3);
    EXPECT_TRUE(played().empty());
    MusicPlayer::pauseMusic();
    MusicPlayer::resumeMusic();  // a resume before the next change asks for letter 29 again
    seconds(3);
    EXPECT_TRUE(played().empty());
    GameLogic::beginStoryModeWithLetterIndex(3);
    // Leaving the silent state still takes the full second: nothing at 0.9 s, track 3 by 1.1 s.
    seconds(0.9);
    EXPECT_TRUE(played().empty());  // the silent track fades out first
    seconds(0.2);
    EXPECT_EQ(played(), std::vector<std::string>{track(3)});
}

TEST_F(MusicPlayerTest, FadeOutEndsInSilenceAndFadeInComesBackWithoutRestarting) {
    request(GameMode::SKILL, GameType::TRACING, 5);
    seconds(3);
    MusicPlayer::fadeOut();
    seconds(0.5);
    EXPECT_NEAR(volume(), 0.03, 0.02) << "halfway down from 0.06";
    MusicPlayer::fadeIn();  // cuts the fade-out short where it stands
    seconds(2);
    EXPECT_DOUBLE_EQ(volume(), 0.06);
    EXPECT_EQ(played(), std::vector<std::string>{track(5)}) << "the same track, not started again";

    MusicPlayer::fadeOut();
    seconds(1.1);
    EXPECT_TRUE(music().empty()) << "stopped at the end of the fade";
    seconds(3);
    EXPECT_EQ(played(), std::vector<std::string>{track(5)}) << "and nothing follows";
    MusicPlayer::fadeIn();
    MusicPlayer::fadeOut();
    EXPECT_TRUE(music().empty()) << "without a track neither does anything";
}

} // namespace
} // namespace game

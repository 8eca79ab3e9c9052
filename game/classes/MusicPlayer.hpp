#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The music player: one looping track at a time, the home track (index 0) or a letter's. A
/// change fades the old track out over 1 s, then starts the new one from its beginning and fades
/// it in over 2 s. In story mode only the request for "intro" changes the track.
class MusicPlayer {
public:
    static constexpr double MUSIC_VOLUME = 0.1;
    /// The target volume of the tracks of letters 3, 5, 9 and 13.
    static constexpr double MUSIC_VOLUME_LOW = 0.06;
    /// Seconds.
    static constexpr double FADE_IN_TIME = 2;
    static constexpr double FADE_OUT_TIME = 1;
    static constexpr std::string_view MUSIC_FOLDER = "mp3s/music/";
    static constexpr std::string_view MUSIC_EXTENSION = ".mp3";
    /// By index: 0 the home track, 1 to 28 the letters.
    static constexpr std::array<std::string_view, 29> FILE_NAMES = {
        "Fendaro 30sec Loop",
        "Al Hamza 30sec Loop 1",
        "Ba 30sec Loop 1",
        "Ep3 Dragon Song Loop 2",
        "EP4 Snake Song Loop 4",
        "letter_5_grasshopper_loop_1",
        "EP6 Pigeon Song Loop 3",
        "letter_7_goat_loop_3",
        "letter_8_bear_loop_2",
        "letter_9_wolf_loop_3",
        "letter_10_raccoon_loop_3",
        "letter_11_giraffe_loop_2",
        "letter_12_turtle_loop_4",
        "letter_13_falcon_loop_2",
        "letter_14_chick_loop_5",
        "letter_15_frog_loop_3",
        "letter_16_peacock_loop_1",
        "letter_17_gazelle_loop_1",
        "letter_18_spider_loop_1",
        "letter_19_crow_loop_1",
        "letter_20_elephant_loop_3",
        "letter_21_shrimp_loop_1",
        "letter_22_dog_loop_3",
        "letter_23_stork_loop_2",
        "letter_24_oryx_loop_1",
        "letter_25_meerkat_loop_2",
        "letter_26_cat_loop_1",
        "letter_27_bat_loop_1",
        "letter_28_caterpillar_loop_1",
    };

    /// Stores the state; unless it is story mode past "intro", fades the current track out and
    /// then starts the letter's track (at once when no track is current).
    static void playMusicForGameModeGameTypeAndLetter(std::string_view mode, std::string_view type, int letter);
    /// As stopMusic: nothing is kept of the track.
    static void pauseMusic();
    /// As playMusic: the stored letter's track from its beginning.
    static void resumeMusic();
    /// Starts the stored letter's track from its beginning, fading in from 0. A letter without a
    /// track (29 once every letter is completed) gives silence that counts as the current track.
    static void playMusic();
    /// Fades the current track out, then playMusic.
    static void fadeOutOldAndFadeInNew();
    /// Stops the current track and ends its fade, so no pending start of the next track remains.
    static void stopMusic();
    /// Fades the current track out over 1 s, then stops it; no track follows. No flow calls it.
    static void fadeOut();
    /// Fades the current track from its present volume to its target volume over 2 s, without
    /// starting it again. No flow calls it.
    static void fadeIn();
    /// 0.06 for letters 3, 5, 9 and 13, else 0.1.
    static double targetVolume();
    /// "mp3s/music/<name>.mp3" of an index 0..28; nullopt outside the table.
    static std::optional<std::string> fileNameAtIndex(int index);

private:
    static void killTween();
    /// Ends the running fade and fades the current track to the volume; nothing without a track.
    static void fadeCurrentTrack(double volume, double seconds, std::function<void()> done);
};

} // namespace game

#pragma once

#include <string>
#include <string_view>

namespace rt {
class ErrorEvent;
}

namespace game {

/// The sound-effect player: one operation per effect, each playing its file once at 0.4 (NORMAL)
/// or 0.2. Effects overlap; stop, pause and resume act on the last effect started, so an effect
/// started during a pause is the one a resume plays, from the position the pause stored.
class SoundFX {
public:
    static constexpr std::string_view SOUND_FX_FOLDER = "mp3s/soundfx/";
    static constexpr std::string_view SOUND_FX_EXTENSION = ".mp3";
    /// The volume argument that stands for NORMAL_VOLUME.
    static constexpr int NORMAL = -1;
    static constexpr double NORMAL_VOLUME = 0.4;
    static constexpr double LOW_VOLUME = 0.2;

    /// Plays "mp3s/soundfx/<fileName>.mp3" once from its start; volume NORMAL gives 0.4, any other
    /// value is clamped to 0..1. It becomes the last effect; earlier effects play on.
    static void playAudio(std::string_view fileName, double volume);
    /// Stops the last effect and forgets its channel, so a resume does nothing; earlier effects
    /// play on.
    static void stopAudio();
    /// Stores the last effect's position and stops it; earlier effects play on. An effect that
    /// has ended stores its end.
    static void pauseAudio();
    /// After a pause: plays the last effect (the paused one, or one started since) from the stored
    /// position at the volume it was started with, on a new channel. Nothing without a pause
    /// since the last resume, or after a stop.
    static void resumeAudio();
    /// The path of an effect file.
    static std::string filePathForFile(std::string_view fileName);

    static void applause();
    static void applauseForTV();
    static void boing1();
    static void bell1();
    static void bell2();
    static void boing2();
    static void boing3();
    static void bubble();
    static void bucketHit();
    static void camera();
    static void cameraFlash();
    static void click1();
    static void click2();
    static void click3();
    static void computerBeep();
    static void cornOpen();
    static void cutHair();
    static void ding();
    static void ding2();
    static void filmClap();
    static void leafDrop();
    static void lionJet();
    static void lionJetReverse();
    static void magicWand();
    static void magicWand2();
    static void marbleDrop();
    static void mouseClick();
    static void paperRoll();
    static void playfulNav1();
    static void playfulNav2();
    static void playfulReveal();
    static void pop1();
    static void pop2();
    static void pop3();
    static void pop4();
    static void pop5();
    static void pop6();
    static void projectorNoise();
    static void sparkle();
    static void tink1();
    static void tink2();
    static void tinker();
    static void waterBubble();
    static void whoosh1();
    static void whoosh2();
    static void whoosh3();
    static void whooshBig1();
    static void whooshBig2();
    static void whooshBig3();
    static void zipUp();

private:
    static void onIOErrorEvent(rt::ErrorEvent& event);
};

} // namespace game

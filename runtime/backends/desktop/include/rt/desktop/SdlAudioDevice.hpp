#pragma once

#include "rt/Sound.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace rt::desktop {

/// Sound through SDL2_mixer. Files (mp3, also wav or ogg) are read by relative path under the
/// assets folder, decoded off the main thread on every play and played as soon as they are decoded;
/// a streamed sound (music) is opened off the main thread and read as it plays, one at a time. A
/// file is checked for audio from its first bytes before anything is decoded, so one that is no
/// sound is turned away at once whatever its size; a voice or effect, decoded whole, may be at most
/// MAX_CLIP_BYTES long and MAX_CLIP_SECONDS of sound.
/// A channel's position is counted here on a clock (ms from the file's start), stands still while
/// paused and stays where it was after a stop or the end. A file that is missing, unreadable or
/// outside the assets folder still gives a channel, which stays silent, and its load error
/// reaches the callback from the stage's event queue, never inside play(). With no audio device
/// sounds play on a silent output, so ends still come; one diagnostics line says so. Only one
/// device may exist at a time.
class SdlAudioDevice : public AudioDevice {
public:
    /// Sounds that can play at once; play() gives nullptr when all are taken.
    static constexpr int CHANNELS = 32;
    /// The bounds of a sound decoded whole: far above any voice line or effect, far below what
    /// would hold up the game while it decodes (a minute is about 10 MB of samples).
    static constexpr std::uintmax_t MAX_CLIP_BYTES = 8u << 20;
    static constexpr double MAX_CLIP_SECONDS = 60;

    /// `clockMs` gives the time positions are counted on; by default a steady clock.
    explicit SdlAudioDevice(std::filesystem::path assetsDir, std::function<double()> clockMs = nullptr);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    std::shared_ptr<SoundChannel> play(const SoundRequest& request,
                                       std::function<void(std::string text)> onLoadError) override;
    /// Starts decoded sounds, raises SOUND_COMPLETE for ended ones, queues load errors.
    void poll() override;
    /// False when sounds play on a silent output (no audio device).
    bool isAudible() const;

    struct Impl;

private:
    std::shared_ptr<Impl> m_impl;
};

} // namespace rt::desktop

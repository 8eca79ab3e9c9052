#pragma once

#include "rt/EventDispatcher.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace rt {

/// A playing sound. Its position counts from the start of the file in ms, stands still while
/// paused and stays where it was after the end or a stop. Dropping the last handle does not stop
/// the sound: it plays on to its end, as a sound started and forgotten should.
class SoundChannel : public EventDispatcher {
public:
    static constexpr std::string_view SOUND_COMPLETE = "soundComplete";

    virtual double position() const = 0;
    virtual void stop() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual bool isPaused() const = 0;
    /// False once stopped or at the end.
    virtual bool isPlaying() const = 0;
    /// 0 to 1.
    virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;
    /// -1 (left) to 1 (right).
    virtual double pan() const = 0;
    virtual void setPan(double pan) = 0;
};

struct SoundRequest {
    std::string path;      // relative to the assets folder, e.g. "mp3s/soundfx/pop.mp3"
    double startMs = 0;
    int loops = 0;         // times played again after the first
    double volume = 1;
    double pan = 0;
    /// Read from the file as it plays rather than decoded whole first: for long sounds such as
    /// music. One plays at a time (a new one stops the one before), always centred.
    bool stream = false;
};

/// The sound backend. A missing or unreadable file still gives a channel, and its load error
/// arrives later through the event queue; only a failure to start at all gives nullptr.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual std::shared_ptr<SoundChannel> play(const SoundRequest& request,
                                               std::function<void(std::string text)> onLoadError) = 0;
    /// Delivers ends of sounds and load errors; the stage calls it on every pass.
    virtual void poll() {}
};

/// A sound file by relative path, as the game sees it: play() gives a channel; a load error
/// is dispatched on the Sound as an ErrorEvent of type IO_ERROR.
class Sound : public EventDispatcher {
public:
    /// `stream`: see SoundRequest::stream.
    explicit Sound(std::string path, bool stream = false) : m_path(std::move(path)), m_stream(stream) {}
    const std::string& path() const { return m_path; }
    /// nullptr when no sound could start, or when the run has no audio device at all.
    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 0, double volume = 1, double pan = 0);

private:
    std::string m_path;
    bool m_stream;
};

} // namespace rt

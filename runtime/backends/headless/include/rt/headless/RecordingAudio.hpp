#pragma once

#include "rt/Sound.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt::headless {

/// One thing that happened to a sound: "play", "stop", "pause", "resume" or "end".
struct SoundLogEntry {
    std::uint64_t pass = 0;  // the stage's pass count when it happened
    std::string action;
    std::string path;
    double volume = 1;
    double position = 0;
};

class RecordingChannel;

/// Sound without a sound card: records what the game plays. Positions run on the stage's real
/// time. With an assets folder, a file missing under it reports a load error a pass later.
class RecordingAudioDevice : public AudioDevice {
public:
    explicit RecordingAudioDevice(std::optional<std::filesystem::path> assetsRoot = std::nullopt);
    ~RecordingAudioDevice() override;

    std::shared_ptr<SoundChannel> play(const SoundRequest& request,
                                       std::function<void(std::string)> onLoadError) override;
    void poll() override;

    /// Sounds of this path end after `ms` (per play, loops included); unknown sounds never end.
    void setDuration(const std::string& path, double ms) { m_durations[path] = ms; }
    /// While on, play() fails to start and gives nullptr.
    void setFailStart(bool fail) { m_failStart = fail; }
    void setTrace(std::function<void(const SoundLogEntry&)> trace) { m_trace = std::move(trace); }

    static constexpr std::size_t MAX_LOG_ENTRIES = 100000;
    /// What happened, oldest first; past MAX_LOG_ENTRIES the oldest half is dropped.
    const std::vector<SoundLogEntry>& log() const { return m_log; }
    std::vector<SoundLogEntry> takeLog();
    /// Channels that are playing or paused, oldest first.
    std::vector<std::shared_ptr<RecordingChannel>> activeChannels() const;

    void record(const std::string& action, const RecordingChannel& channel);

private:
    std::optional<std::filesystem::path> m_root;
    std::map<std::string, double> m_durations;
    bool m_failStart = false;
    std::function<void(const SoundLogEntry&)> m_trace;
    std::vector<SoundLogEntry> m_log;
    std::vector<std::weak_ptr<RecordingChannel>> m_channels;
    std::vector<std::function<void()>> m_pendingErrors;
};

class RecordingChannel : public SoundChannel {
public:
    RecordingChannel(RecordingAudioDevice& device, SoundRequest request, std::optional<double> duration);

    double position() const override;
    void stop() override;
    void pause() override;
    void resume() override;
    bool isPaused() const override { return m_paused; }
    bool isPlaying() const override { return m_playing; }
    double volume() const override { return m_volume; }
    void setVolume(double v) override { m_volume = v; }
    double pan() const override { return m_pan; }
    void setPan(double p) override { m_pan = p; }

    const std::string& path() const { return m_request.path; }
    const SoundRequest& request() const { return m_request; }
    /// Ends the sound if its duration has passed.
    void update();

private:
    double elapsed() const;

    RecordingAudioDevice* m_device;
    SoundRequest m_request;
    std::optional<double> m_duration;
    double m_volume, m_pan;
    bool m_playing = true;
    bool m_paused = false;
    double m_startedAt;     // stage real time when the current run began
    double m_runBefore = 0; // ms played before the current run
};

} // namespace rt::headless

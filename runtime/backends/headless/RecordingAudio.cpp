/*
 * Simulates sound playback by arithmetic on the stage's real time and logs each change of a
 * channel's state. play() makes a channel, logs it and returns it, while the device keeps just a
 * weak pointer, so the caller's handle decides how long the channel lives. poll() has to run
 * regularly: it posts the load errors that play() queued and lets channels whose time is up end
 * themselves. Channels log through a plain pointer to their device, so the device must outlive any
 * use of them.
 */
#include "rt/headless/RecordingAudio.hpp"

#include "rt/Runtime.hpp"

#include <algorithm>
#include <cmath>

namespace rt::headless {

namespace {
double realNow() {
    Runtime* rt = Runtime::currentOrNull();
    return rt ? rt->stage().realTime() : 0;
}
std::uint64_t passNow() {
    Runtime* rt = Runtime::currentOrNull();
    return rt ? rt->stage().passCount() : 0;
}
} // namespace

RecordingAudioDevice::RecordingAudioDevice(std::optional<std::filesystem::path> assetsRoot)
    : m_root(std::move(assetsRoot)) {}

RecordingAudioDevice::~RecordingAudioDevice() = default;

std::shared_ptr<SoundChannel> RecordingAudioDevice::play(const SoundRequest& request,
                                                         std::function<void(std::string)> onLoadError) {
    if (m_failStart) return nullptr;
    std::optional<double> duration;
    // The duration is fixed here, so a later setDuration() affects later plays and not this
    // channel.
    if (auto it = m_durations.find(request.path); it != m_durations.end()) duration = it->second;
    auto ch = std::make_shared<RecordingChannel>(*this, request, duration);
    m_channels.push_back(ch);
    record("play", *ch);
    if (m_root) {
        std::error_code ec;
        // The error_code form does not throw; a path that cannot be examined counts as missing.
        // The channel is still logged and returned.
        if (!std::filesystem::is_regular_file(*m_root / request.path, ec) && onLoadError) {
            std::string text = "Sound file not found: " + request.path;
            m_pendingErrors.push_back([onLoadError, text] { onLoadError(text); });
        }
    }
    return ch;
}

void RecordingAudioDevice::poll() {
    // Errors found at play() arrive one pass later, like a real load.
    auto errors = std::move(m_pendingErrors);
    m_pendingErrors.clear();
    if (!errors.empty()) {
        if (Runtime* rt = Runtime::currentOrNull())
            for (auto& e : errors) rt->stage().post(std::move(e));
    }
    std::erase_if(m_channels, [](const auto& w) { return w.expired(); });
    // Iterates over a copy because update() dispatches SOUND_COMPLETE, and a listener that calls
    // play() would grow m_channels under the loop.
    const auto channels = m_channels;
    for (const auto& w : channels)
        if (auto ch = w.lock()) ch->update();
}

std::vector<SoundLogEntry> RecordingAudioDevice::takeLog() {
    std::vector<SoundLogEntry> out;
    out.swap(m_log);
    return out;
}

std::vector<std::shared_ptr<RecordingChannel>> RecordingAudioDevice::activeChannels() const {
    std::vector<std::shared_ptr<RecordingChannel>> out;
    for (const auto& w : m_channels)
        if (auto ch = w.lock(); ch && ch->isPlaying()) out.push_back(ch);
    return out;
}

void RecordingAudioDevice::record(const std::string& action, const RecordingChannel& channel) {
    SoundLogEntry e{passNow(), action, channel.path(), channel.volume(), channel.position()};
    if (m_trace) m_trace(e);
    // A long headless run must not grow without end: the oldest half goes when the log is full.
    if (m_log.size() >= MAX_LOG_ENTRIES)
        m_log.erase(m_log.begin(), m_log.begin() + std::ptrdiff_t(MAX_LOG_ENTRIES / 2));
    m_log.push_back(std::move(e));
}

RecordingChannel::RecordingChannel(RecordingAudioDevice& device, SoundRequest request, std::optional<double> duration)
    : m_device(&device), m_request(std::move(request)), m_duration(duration), m_volume(m_request.volume),
      m_pan(m_request.pan), m_startedAt(realNow()) {}

// Sums finished runs and the current one. Started at 1000, paused at 1300 and resumed at 2000, a
// channel at 2150 has 300 + 150 = 450 ms; the pause adds nothing.
double RecordingChannel::elapsed() const {
    return m_runBefore + (m_playing && !m_paused ? realNow() - m_startedAt : 0);
}

double RecordingChannel::position() const {
    const double pos = m_request.startMs + elapsed();
    if (!m_duration) return pos;
    // Looping sounds report the position within the current repetition.
    const double total = *m_duration * (double(m_request.loops) + 1) - m_request.startMs;
    if (elapsed() >= total) return *m_duration;
    return *m_duration > 0 ? std::fmod(pos, *m_duration) : 0;
}

void RecordingChannel::stop() {
    if (!m_playing) return;
    // Read before the flags change, since elapsed() leaves out the current run once m_playing is
    // false.
    m_runBefore = elapsed();
    m_playing = false;
    m_paused = false;
    m_device->record("stop", *this);
}

void RecordingChannel::pause() {
    if (!m_playing || m_paused) return;
    m_runBefore = elapsed();
    m_paused = true;
    m_device->record("pause", *this);
}

void RecordingChannel::resume() {
    if (!m_playing || !m_paused) return;
    m_paused = false;
    m_startedAt = realNow();
    m_device->record("resume", *this);
}

void RecordingChannel::update() {
    if (!m_playing || m_paused || !m_duration) return;
    const double total = *m_duration * (double(m_request.loops) + 1) - m_request.startMs;
    if (elapsed() < total) return;
    // Cuts off the time by which the poll came late, so position() stays at the full duration.
    m_runBefore = total;
    // Cleared before the event goes out, so a listener sees the channel as ended and its stop()
    // does nothing.
    m_playing = false;
    m_device->record("end", *this);
    Event e(SoundChannel::SOUND_COMPLETE);
    dispatchEvent(e);
}

} // namespace rt::headless

#include "rt/desktop/SdlAudioDevice.hpp"

#include "rt/Debug.hpp"
#include "rt/Event.hpp"
#include "rt/Runtime.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace rt::desktop {

namespace {

double steadyMs() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

bool insideAssets(const std::string& path) {
    const std::filesystem::path p(path);
    return !path.empty() && p.is_relative() &&
           std::none_of(p.begin(), p.end(), [](const auto& part) { return part == ".."; });
}

} // namespace

class SdlChannel;

struct SdlAudioDevice::Impl {
    std::filesystem::path root;
    std::function<double()> clock;
    bool mixer = false;   // SDL2_mixer is open, on a real or a silent output
    bool audible = false;
    int frequency = 44100;
    int frameBytes = 4;

    std::vector<std::shared_ptr<SdlChannel>> owners;  // per mixer channel: the sound holding it
    std::map<std::uint64_t, std::shared_ptr<SdlChannel>> loading;
    std::map<std::uint64_t, std::function<void(std::string)>> handlers;
    std::vector<std::function<void()>> errors;  // load errors waiting for the stage's queue

    struct Job {
        std::uint64_t id;
        std::string path;
    };
    struct Decoded {
        std::uint64_t id;
        Mix_Chunk* chunk;
        std::string error;
    };
    std::thread worker;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    std::deque<Decoded> decoded;
    bool quitting = false;
    std::uint64_t nextId = 1;

    void decodeLoop();
    void release(int mix, const SdlChannel* holder);
};

class SdlChannel : public SoundChannel {
public:
    enum class State { Loading, Ready, Playing, Silent, Ended, Stopped };

    SdlChannel(std::weak_ptr<SdlAudioDevice::Impl> device, const SoundRequest& request, std::function<double()> clock,
               int mix)
        : m_device(std::move(device)), m_request(request), m_clock(std::move(clock)), m_mix(mix),
          m_volume(std::clamp(request.volume, 0.0, 1.0)), m_pan(std::clamp(request.pan, -1.0, 1.0)) {
        m_request.startMs = std::max(0.0, request.startMs);
        m_request.loops = std::max(0, request.loops);
    }
    ~SdlChannel() override { freeChunks(); }

    double position() const override {
        switch (m_state) {
        case State::Loading:
        case State::Ready:
        case State::Silent: return m_request.startMs;
        case State::Ended:
        case State::Stopped: return m_final;
        case State::Playing: break;
        }
        const double e = elapsed();
        if (!std::isfinite(m_duration)) return m_request.startMs + e;
        // Each repetition plays from the start position to the end of the file.
        const double span = m_duration - m_request.startMs;
        if (e >= span * (double(m_request.loops) + 1)) return m_duration;
        return m_request.startMs + std::fmod(e, span);
    }
    void stop() override {
        if (!isPlaying()) return;
        m_final = position();
        if (m_state == State::Playing && m_mix >= 0 && m_device.lock()) Mix_HaltChannel(m_mix);
        releaseMix();
        freeChunks();
        m_state = State::Stopped;
        m_paused = false;
    }
    void pause() override {
        if (!isPlaying() || m_paused) return;
        m_paused = true;
        if (m_state != State::Playing) return;
        m_before = elapsed();
        m_running = false;
        if (m_mix >= 0 && m_device.lock()) Mix_Pause(m_mix);
    }
    void resume() override {
        if (!m_paused) return;
        m_paused = false;
        if (m_state == State::Ready) {
            start();
        } else if (m_state == State::Playing) {
            m_runStart = m_clock();
            m_running = true;
            if (m_mix >= 0 && m_device.lock()) Mix_Resume(m_mix);
        }
    }
    bool isPaused() const override { return m_paused; }
    bool isPlaying() const override { return m_state != State::Ended && m_state != State::Stopped; }
    double volume() const override { return m_volume; }
    void setVolume(double v) override {
        m_volume = std::clamp(v, 0.0, 1.0);
        if (m_state == State::Playing && m_mix >= 0 && m_device.lock())
            Mix_Volume(m_mix, int(std::lround(m_volume * MIX_MAX_VOLUME)));
    }
    double pan() const override { return m_pan; }
    void setPan(double p) override {
        m_pan = std::clamp(p, -1.0, 1.0);
        if (m_state == State::Playing && m_mix >= 0 && m_device.lock()) applyPan();
    }

    // The device's side.
    State state() const { return m_state; }
    /// A sound without a mixer: its time runs, it never ends.
    void runWithoutMixer() {
        m_state = State::Playing;
        m_duration = std::numeric_limits<double>::infinity();
        m_runStart = m_clock();
        m_running = !m_paused;
    }
    /// Nothing will be heard; the channel stays as a silent one.
    void fail() {
        releaseMix();
        freeChunks();
        m_state = State::Silent;
    }
    /// Takes the decoded file; false when the start position lies at or beyond its end.
    bool take(Mix_Chunk* chunk, int frequency, int frameBytes) {
        m_base = chunk;
        const double frames = double(chunk->alen) / frameBytes;
        m_duration = frames * 1000.0 / frequency;
        const auto skip = std::uint32_t(std::floor(m_request.startMs * frequency / 1000.0)) * std::uint32_t(frameBytes);
        if (m_request.startMs >= m_duration || skip >= chunk->alen) return false;
        if (skip > 0) m_part = Mix_QuickLoad_RAW(chunk->abuf + skip, chunk->alen - skip);
        m_state = State::Ready;
        return true;
    }
    void start() {
        Mix_Volume(m_mix, int(std::lround(m_volume * MIX_MAX_VOLUME)));
        applyPan();
        if (Mix_PlayChannel(m_mix, m_part ? m_part : m_base, m_request.loops) < 0) {
            diag(std::string("sound: cannot start '") + m_request.path + "': " + Mix_GetError());
            fail();
            return;
        }
        m_state = State::Playing;
        m_before = 0;
        m_runStart = m_clock();
        m_running = true;
    }
    /// The file played to its end (or there was nothing to play from the start position).
    void end() {
        m_final = m_request.startMs >= m_duration ? m_request.startMs : m_duration;
        releaseMix();
        freeChunks();
        m_state = State::Ended;
    }
    /// The device goes away: the sound stops where it is.
    void detach() {
        if (isPlaying()) {
            m_final = position();
            m_state = State::Stopped;
        }
        if (m_mix >= 0) Mix_HaltChannel(m_mix);
        m_mix = -1;
        freeChunks();
        m_paused = false;
    }

private:
    double elapsed() const { return m_before + (m_running ? m_clock() - m_runStart : 0); }
    void applyPan() {
        // Centred is full on both sides; towards one side the other fades out.
        const double left = m_pan <= 0 ? 1 : 1 - m_pan, right = m_pan >= 0 ? 1 : 1 + m_pan;
        Mix_SetPanning(m_mix, std::uint8_t(std::lround(left * 255)), std::uint8_t(std::lround(right * 255)));
    }
    void releaseMix() {
        const int mix = m_mix;
        m_mix = -1;
        if (mix < 0) return;
        if (auto d = m_device.lock()) d->release(mix, this);
    }
    void freeChunks() {
        if (m_part) Mix_FreeChunk(m_part);
        if (m_base) Mix_FreeChunk(m_base);
        m_part = m_base = nullptr;
    }

    std::weak_ptr<SdlAudioDevice::Impl> m_device;
    SoundRequest m_request;
    std::function<double()> m_clock;
    int m_mix;
    State m_state = State::Loading;
    bool m_paused = false;
    double m_volume, m_pan;
    Mix_Chunk* m_base = nullptr;
    Mix_Chunk* m_part = nullptr;  // the file from the start position on, sharing the base's samples
    double m_duration = 0;        // ms of the whole file
    double m_before = 0;          // ms played before the current run
    double m_runStart = 0;
    bool m_running = false;
    double m_final = 0;
};

void SdlAudioDevice::Impl::release(int mix, const SdlChannel* holder) {
    // Whoever calls into a channel holds it (channels are handed out as shared pointers), so
    // dropping this entry never ends the holder inside its own call.
    if (mix >= 0 && mix < int(owners.size()) && owners[mix].get() == holder) owners[mix].reset();
}

void SdlAudioDevice::Impl::decodeLoop() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [&] { return quitting || !jobs.empty(); });
            if (quitting) return;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        Decoded out{job.id, nullptr, {}};
        std::error_code ec;
        const auto file = root / job.path;
        if (!std::filesystem::is_regular_file(file, ec)) {
            out.error = "Sound file not found: " + job.path;
        } else {
            out.chunk = Mix_LoadWAV(file.c_str());
            if (!out.chunk) out.error = "Sound file unreadable: " + job.path + " (" + Mix_GetError() + ")";
        }
        std::lock_guard lock(mutex);
        decoded.push_back(std::move(out));
    }
}

SdlAudioDevice::SdlAudioDevice(std::filesystem::path assetsDir, std::function<double()> clockMs)
    : m_impl(std::make_shared<Impl>()) {
    Impl& d = *m_impl;
    d.root = std::move(assetsDir);
    d.clock = clockMs ? std::move(clockMs) : std::function<double()>(steadyMs);

    std::string why;
    auto open = [&] {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            why = SDL_GetError();
            return false;
        }
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            why = Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        return true;
    };
    if (open()) {
        d.mixer = true;
        const char* driver = SDL_GetCurrentAudioDriver();
        d.audible = !driver || (std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "disk") != 0);
    } else {
        diag("sound: no audio device (" + why + "); the game runs silent");
        // The silent output still plays sounds in time, so their ends come as they would.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        d.mixer = open();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (!d.mixer) return;
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) diag("sound: SDL2_mixer cannot decode mp3 files here");
    Mix_AllocateChannels(CHANNELS);
    Uint16 format = 0;
    int channels = 2;
    Mix_QuerySpec(&d.frequency, &format, &channels);
    d.frameBytes = std::max(1, int(SDL_AUDIO_BITSIZE(format) / 8) * channels);
    d.owners.resize(CHANNELS);
    d.worker = std::thread([impl = m_impl.get()] { impl->decodeLoop(); });
}

SdlAudioDevice::~SdlAudioDevice() {
    Impl& d = *m_impl;
    if (d.worker.joinable()) {
        {
            std::lock_guard lock(d.mutex);
            d.quitting = true;
        }
        d.wake.notify_all();
        d.worker.join();
    }
    for (auto& out : d.decoded)
        if (out.chunk) Mix_FreeChunk(out.chunk);
    // Channels the game still holds stop here and never touch the mixer again.
    auto owners = std::move(d.owners);
    auto loading = std::move(d.loading);
    for (auto& ch : owners)
        if (ch) ch->detach();
    for (auto& [id, ch] : loading) ch->detach();
    if (d.mixer) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    m_impl.reset();
}

bool SdlAudioDevice::isAudible() const { return m_impl->audible; }

std::shared_ptr<SoundChannel> SdlAudioDevice::play(const SoundRequest& request,
                                                   std::function<void(std::string)> onLoadError) {
    Impl& d = *m_impl;
    auto loadError = [&](std::shared_ptr<SdlChannel> ch, std::string text) {
        ch->fail();
        if (onLoadError) d.errors.push_back([onLoadError, text = std::move(text)] { onLoadError(text); });
        return ch;
    };
    if (!insideAssets(request.path)) {
        auto ch = std::make_shared<SdlChannel>(m_impl, request, d.clock, -1);
        return loadError(ch, "Sound file refused (not inside the assets folder): " + request.path);
    }
    if (!d.mixer) {
        auto ch = std::make_shared<SdlChannel>(m_impl, request, d.clock, -1);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(d.root / request.path, ec))
            return loadError(ch, "Sound file not found: " + request.path);
        ch->runWithoutMixer();
        return ch;
    }
    int mix = -1;
    for (int i = 0; i < int(d.owners.size()); ++i)
        if (!d.owners[i] && !Mix_Playing(i)) {
            mix = i;
            break;
        }
    if (mix < 0) {
        diag("sound: all " + std::to_string(CHANNELS) + " channels are busy; '" + request.path + "' was not played");
        return nullptr;
    }
    auto ch = std::make_shared<SdlChannel>(m_impl, request, d.clock, mix);
    d.owners[mix] = ch;
    const std::uint64_t id = d.nextId++;
    d.loading.emplace(id, ch);
    {
        std::lock_guard lock(d.mutex);
        d.jobs.push_back({id, request.path});
    }
    d.wake.notify_one();
    if (onLoadError) d.handlers[id] = std::move(onLoadError);
    return ch;
}

void SdlAudioDevice::poll() {
    Impl& d = *m_impl;
    std::vector<std::shared_ptr<SdlChannel>> completed;
    if (d.mixer) {
        std::deque<Impl::Decoded> done;
        {
            std::lock_guard lock(d.mutex);
            done.swap(d.decoded);
        }
        for (auto& out : done) {
            auto it = d.loading.find(out.id);
            auto handler = d.handlers.extract(out.id);
            if (it == d.loading.end()) {
                if (out.chunk) Mix_FreeChunk(out.chunk);
                continue;
            }
            auto ch = std::move(it->second);
            d.loading.erase(it);
            if (ch->state() != SdlChannel::State::Loading) {
                if (out.chunk) Mix_FreeChunk(out.chunk);
            } else if (!out.chunk) {
                ch->fail();
                if (handler) d.errors.push_back([fn = std::move(handler.mapped()), text = out.error] { fn(text); });
            } else if (!ch->take(out.chunk, d.frequency, d.frameBytes)) {
                ch->end();
                completed.push_back(ch);
            } else if (!ch->isPaused()) {
                ch->start();
            }
        }
        for (int i = 0; i < int(d.owners.size()); ++i) {
            auto ch = d.owners[i];
            if (ch && ch->state() == SdlChannel::State::Playing && !ch->isPaused() && !Mix_Playing(i)) {
                ch->end();
                completed.push_back(ch);
            }
        }
    }
    for (auto& ch : completed) {
        Event e(SoundChannel::SOUND_COMPLETE);
        ch->dispatchEvent(e);
    }
    if (!d.errors.empty()) {
        auto errors = std::move(d.errors);
        d.errors.clear();
        for (auto& e : errors) {
            if (Runtime* rt = Runtime::currentOrNull()) rt->stage().post(std::move(e));
            else e();
        }
    }
}

} // namespace rt::desktop

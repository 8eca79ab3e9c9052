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
#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>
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

// How far past an ID3 tag the first frame of MPEG audio may begin.
constexpr std::size_t SNIFF_BYTES = 64 * 1024;

// The length in bytes of the MPEG audio frame whose header is at h, or 0 when h holds none.
std::size_t mpegFrameLength(const unsigned char* h) {
    if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0) return 0;
    const int version = (h[1] >> 3) & 3;  // 0: 2.5, 2: 2, 3: 1
    const int layer = (h[1] >> 1) & 3;    // 1: III, 2: II, 3: I
    const int rateIndex = h[2] >> 4, sampleIndex = (h[2] >> 2) & 3, padding = (h[2] >> 1) & 1;
    if (version == 1 || layer == 0 || rateIndex == 0 || rateIndex == 15 || sampleIndex == 3) return 0;
    static const int kbps[5][15] = {
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // 1, I
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // 1, II
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // 1, III
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // 2 and 2.5, I
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // 2 and 2.5, II and III
    };
    static const int hz[3] = {44100, 48000, 32000};
    const bool v1 = version == 3;
    const int table = v1 ? 3 - layer : (layer == 3 ? 3 : 4);
    const long bitrate = kbps[table][rateIndex] * 1000L;
    const long rate = hz[sampleIndex] >> (v1 ? 0 : version == 2 ? 1 : 2);
    if (layer == 3) return std::size_t((12 * bitrate / rate + padding) * 4);
    return std::size_t((layer == 1 && !v1 ? 72 : 144) * bitrate / rate + padding);
}

// Whether the file begins as audio the mixer reads: a RIFF WAVE, Ogg or FLAC header, or MPEG audio
// (after an ID3 tag) whose first frame is followed by another or by the end of the file. Only the
// head of the file is read, so a large file that is no sound is turned away at once.
bool looksLikeAudio(const std::filesystem::path& file, std::uintmax_t size) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[12] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head) && in.gcount() < 4) return false;
    if (std::memcmp(head, "OggS", 4) == 0 || std::memcmp(head, "fLaC", 4) == 0) return true;
    if (std::memcmp(head, "RIFF", 4) == 0) return std::memcmp(head + 8, "WAVE", 4) == 0;
    std::uintmax_t from = 0;
    if (std::memcmp(head, "ID3", 3) == 0) {
        // The tag's size is four 7-bit bytes; a footer adds ten more.
        from = 10 + (std::uintmax_t(head[6] & 0x7F) << 21 | std::uintmax_t(head[7] & 0x7F) << 14 |
                     std::uintmax_t(head[8] & 0x7F) << 7 | std::uintmax_t(head[9] & 0x7F));
        if (head[5] & 0x10) from += 10;
    }
    if (from >= size) return false;
    std::vector<unsigned char> window(std::size_t(std::min<std::uintmax_t>(SNIFF_BYTES + 8192, size - from)));
    in.clear();
    in.seekg(std::streamoff(from));
    in.read(reinterpret_cast<char*>(window.data()), std::streamsize(window.size()));
    const std::size_t got = std::size_t(in.gcount());
    for (std::size_t at = 0; at + 4 <= got && at <= SNIFF_BYTES; ++at) {
        const std::size_t length = mpegFrameLength(&window[at]);
        if (length == 0) continue;
        const std::size_t next = at + length;
        if (from + next >= size) return true;
        if (next + 4 <= got && mpegFrameLength(&window[next]) != 0 && ((window[next + 1] ^ window[at + 1]) & 0xFE) == 0)
            return true;
    }
    return false;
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

    // The streamed sound playing or waiting to: the mixer plays one music at a time.
    std::shared_ptr<SdlChannel> streaming;

    struct Job {
        std::uint64_t id;
        std::string path;
        bool stream;
    };
    struct Decoded {
        std::uint64_t id;
        Mix_Chunk* chunk = nullptr;
        Mix_Music* music = nullptr;  // a stream, opened
        double seconds = 0;          // its length; 0 or less when unknown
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
    Decoded open(const Job& job) const;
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
        // A decoded sound repeats from its start position, a stream from the file's beginning.
        const double first = m_duration - m_request.startMs;
        const double again = isStream() ? m_duration : first;
        if (e < first) return m_request.startMs + e;
        if (e >= first + again * double(m_request.loops)) return m_duration;
        return m_duration - again + std::fmod(e - first, again);
    }
    void stop() override {
        if (!isPlaying()) return;
        m_final = position();
        if (m_state == State::Playing && m_mix >= 0 && m_device.lock()) Mix_HaltChannel(m_mix);
        if (m_state == State::Playing && holdsMusic()) Mix_HaltMusic();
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
        if (holdsMusic()) Mix_PauseMusic();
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
            if (holdsMusic()) Mix_ResumeMusic();
        }
    }
    bool isPaused() const override { return m_paused; }
    bool isPlaying() const override { return m_state != State::Ended && m_state != State::Stopped; }
    double volume() const override { return m_volume; }
    void setVolume(double v) override {
        m_volume = std::clamp(v, 0.0, 1.0);
        if (m_state == State::Playing && m_mix >= 0 && m_device.lock())
            Mix_Volume(m_mix, int(std::lround(m_volume * MIX_MAX_VOLUME)));
        if (m_state == State::Playing && holdsMusic()) Mix_VolumeMusic(int(std::lround(m_volume * MIX_MAX_VOLUME)));
    }
    double pan() const override { return m_pan; }
    void setPan(double p) override {
        m_pan = std::clamp(p, -1.0, 1.0);
        if (m_state == State::Playing && m_mix >= 0 && m_device.lock()) applyPan();
    }

    // The device's side.
    State state() const { return m_state; }
    bool isStream() const { return m_request.stream; }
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
    /// Takes the opened stream and its length (0 or less: unknown); false when the start position
    /// lies at or beyond its end.
    bool takeStream(Mix_Music* music, double seconds) {
        m_music = music;
        m_duration = seconds > 0 ? seconds * 1000 : std::numeric_limits<double>::infinity();
        if (m_request.startMs >= m_duration) return false;
        m_state = State::Ready;
        return true;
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
        if (isStream()) {
            startStream();
            return;
        }
        Mix_Volume(m_mix, int(std::lround(m_volume * MIX_MAX_VOLUME)));
        applyPan();
        began(Mix_PlayChannel(m_mix, m_part ? m_part : m_base, m_request.loops) >= 0);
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
        if (holdsMusic()) Mix_HaltMusic();
        m_mix = -1;
        freeChunks();
        m_paused = false;
    }
    /// Another stream takes the mixer's music: this one stops where it is.
    void displace() {
        m_final = position();
        freeChunks();
        m_state = State::Stopped;
        m_paused = false;
    }

private:
    double elapsed() const { return m_before + (m_running ? m_clock() - m_runStart : 0); }
    // Whether the mixer's one music is this stream's now.
    bool holdsMusic() const {
        auto d = m_device.lock();
        return isStream() && m_music && d && d->streaming.get() == this;
    }
    void startStream() {
        if (!holdsMusic()) return;
        Mix_VolumeMusic(int(std::lround(m_volume * MIX_MAX_VOLUME)));
        // The mixer counts plays, -1 for ever; the request counts repetitions after the first.
        const int plays = m_request.loops >= std::numeric_limits<int>::max() - 1 ? -1 : m_request.loops + 1;
        began(Mix_FadeInMusicPos(m_music, plays, 0, m_request.startMs / 1000) >= 0);
    }
    /// After the mixer was asked to play: a refusal is said and ends the sound; a start starts
    /// its clock.
    void began(bool started) {
        if (!started) {
            diag(std::string("sound: cannot start '") + m_request.path + "': " + Mix_GetError());
            fail();
            return;
        }
        m_state = State::Playing;
        m_before = 0;
        m_runStart = m_clock();
        m_running = true;
    }
    void applyPan() {
        // Centred is full on both sides; towards one side the other fades out.
        const double left = m_pan <= 0 ? 1 : 1 - m_pan, right = m_pan >= 0 ? 1 : 1 + m_pan;
        Mix_SetPanning(m_mix, std::uint8_t(std::lround(left * 255)), std::uint8_t(std::lround(right * 255)));
    }
    void releaseMix() {
        if (auto d = m_device.lock(); d && d->streaming.get() == this) {
            // Kept alive by the caller, who holds a handle while it calls in.
            d->streaming.reset();
        }
        const int mix = m_mix;
        m_mix = -1;
        if (mix < 0) return;
        if (auto d = m_device.lock()) d->release(mix, this);
    }
    void freeChunks() {
        if (m_part) Mix_FreeChunk(m_part);
        if (m_base) Mix_FreeChunk(m_base);
        // Freeing the music the mixer plays halts it first.
        if (m_music) Mix_FreeMusic(m_music);
        m_part = m_base = nullptr;
        m_music = nullptr;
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
    Mix_Music* m_music = nullptr; // a stream's open file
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
        Decoded out = open(job);
        std::lock_guard lock(mutex);
        decoded.push_back(std::move(out));
    }
}

SdlAudioDevice::Impl::Decoded SdlAudioDevice::Impl::open(const Job& job) const {
    Decoded out{job.id};
    std::error_code ec;
    const auto file = root / job.path;
    if (!std::filesystem::is_regular_file(file, ec)) {
        out.error = "Sound file not found: " + job.path;
        return out;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    const auto unreadable = [&](const std::string& why) { out.error = "Sound file unreadable: " + job.path + " (" + why + ")"; };
    if (ec || !looksLikeAudio(file, size)) {
        unreadable("no mp3, wav or ogg audio at its start");
        return out;
    }
    if (!job.stream && size > MAX_CLIP_BYTES) {
        out.error = "Sound file too large: " + job.path + " (" + std::to_string(size) + " bytes; a voice or effect is at most " +
                    std::to_string(MAX_CLIP_BYTES) + ")";
        return out;
    }
    // Opened as a stream first: its length is known before a sample is decoded.
    Mix_Music* music = Mix_LoadMUS(file.c_str());
    if (!music) {
        unreadable(Mix_GetError());
        return out;
    }
    out.seconds = Mix_MusicDuration(music);
    if (job.stream) {
        out.music = music;
        return out;
    }
    Mix_FreeMusic(music);
    const auto tooLong = [&](double seconds) {
        char length[32];
        std::snprintf(length, sizeof length, "%.1f", seconds);
        out.error = "Sound file too long: " + job.path + " (" + length + " s; a voice or effect is at most " +
                    std::to_string(int(MAX_CLIP_SECONDS)) + " s)";
    };
    if (out.seconds > MAX_CLIP_SECONDS) {
        tooLong(out.seconds);
        return out;
    }
    out.chunk = Mix_LoadWAV(file.c_str());
    if (!out.chunk) {
        unreadable(Mix_GetError());
        return out;
    }
    // A length the header understated shows once decoded.
    const double decodedSeconds = double(out.chunk->alen) / frameBytes / frequency;
    if (decodedSeconds > MAX_CLIP_SECONDS + 1) {
        Mix_FreeChunk(out.chunk);
        out.chunk = nullptr;
        tooLong(decodedSeconds);
    }
    return out;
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
    for (auto& out : d.decoded) {
        if (out.chunk) Mix_FreeChunk(out.chunk);
        if (out.music) Mix_FreeMusic(out.music);
    }
    // Channels the game still holds stop here and never touch the mixer again.
    auto owners = std::move(d.owners);
    auto loading = std::move(d.loading);
    auto streaming = std::move(d.streaming);
    if (streaming) streaming->detach();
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
    for (int i = 0; !request.stream && i < int(d.owners.size()); ++i)
        if (!d.owners[i] && !Mix_Playing(i)) {
            mix = i;
            break;
        }
    if (mix < 0 && !request.stream) {
        diag("sound: all " + std::to_string(CHANNELS) + " channels are busy; '" + request.path + "' was not played");
        return nullptr;
    }
    auto ch = std::make_shared<SdlChannel>(m_impl, request, d.clock, mix);
    if (mix >= 0) d.owners[mix] = ch;
    const std::uint64_t id = d.nextId++;
    d.loading.emplace(id, ch);
    {
        std::lock_guard lock(d.mutex);
        d.jobs.push_back({id, request.path, request.stream});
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
            const auto drop = [&] {
                if (out.chunk) Mix_FreeChunk(out.chunk);
                if (out.music) Mix_FreeMusic(out.music);
            };
            if (it == d.loading.end()) {
                drop();
                continue;
            }
            auto ch = std::move(it->second);
            d.loading.erase(it);
            if (ch->state() != SdlChannel::State::Loading) {
                drop();
            } else if (out.music) {
                if (!ch->takeStream(out.music, out.seconds)) {
                    ch->end();
                    completed.push_back(ch);
                    continue;
                }
                // One music at a time: the stream playing before stops where it is.
                if (d.streaming && d.streaming != ch && d.streaming->isPlaying()) d.streaming->displace();
                d.streaming = ch;
                if (!ch->isPaused()) ch->start();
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
        if (auto ch = d.streaming; ch && ch->state() == SdlChannel::State::Playing && !ch->isPaused() && !Mix_PlayingMusic()) {
            ch->end();
            completed.push_back(ch);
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

/*
 * Decodes sound files of the pack through SDL2_mixer and measures their length, peak and loudness,
 * with no sound card needed. The first decode opens one silent audio output that later calls share
 * until the process ends, and the format of that output decides how many bytes make up a moment of
 * sound. A second helper shortens a list of faults to a text that a failed expectation can print.
 */
#include "PackSupport.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace game::test {

namespace {

struct Mixer {
    int frequency = 0;
    int frameBytes = 0;
    Mixer() {
        // SDL's silent output decodes like a real one, with no sound card.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        // SDL reads the driver variable during this call, so it has to be set by now.
        if (SDL_Init(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) throw std::runtime_error(Mix_GetError());
        Mix_Init(MIX_INIT_MP3);
        Uint16 format = 0;
        int channels = 0;
        // The output may open with other values than those asked for, so lengths are worked out
        // from what is in use.
        Mix_QuerySpec(&frequency, &format, &channels);
        // For 16-bit stereo this is 16 / 8 * 2 = 4 bytes.
        frameBytes = int(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    }
    ~Mixer() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }
};

Mixer& mixer() {
    // Built on first use. If the constructor throws, the next call tries again.
    static Mixer m;
    return m;
}

} // namespace

std::optional<Decoded> decode(const std::string& relativePath, std::string& why, std::vector<float>* mono) {
    Mixer& m = mixer();
    Mix_Chunk* chunk = Mix_LoadWAV((packDir() / relativePath).c_str());
    if (!chunk) {
        why = Mix_GetError();
        return std::nullopt;
    }
    Decoded d;
    // The chunk is already converted to the output's format: 176400 bytes / 4 / 44100 Hz gives
    // 1000 ms.
    d.ms = double(chunk->alen) / m.frameBytes * 1000.0 / m.frequency;
    const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
    const std::size_t n = chunk->alen / sizeof(Sint16);
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double v = samples[i] / 32768.0;
        d.peak = std::max(d.peak, std::abs(v));
        sum += v * v;
    }
    // An empty chunk gets 0 here instead of a division by zero.
    d.rms = n ? std::sqrt(sum / double(n)) : 0;
    if (mono) {
        const std::size_t channels = std::size_t(m.frameBytes) / sizeof(Sint16);
        mono->clear();
        // The bound leaves out an incomplete last frame, so the inner loop stays inside the
        // buffer.
        for (std::size_t i = 0; i + channels <= n; i += channels) {
            float v = 0;
            for (std::size_t c = 0; c < channels; ++c) v += float(samples[i + c]) / 32768.0f;
            mono->push_back(v / float(channels));
        }
    }
    // The samples point into the chunk, so it is freed after their last use.
    Mix_FreeChunk(chunk);
    return d;
}

std::string listed(const std::vector<std::string>& faults, std::size_t shown) {
    std::string out;
    for (std::size_t i = 0; i < faults.size() && i < shown; ++i) out += "  " + faults[i] + "\n";
    // With 25 faults and 20 shown, the text ends with "... 25 in all".
    if (faults.size() > shown) out += "  ... " + std::to_string(faults.size()) + " in all\n";
    return out;
}

} // namespace game::test

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game::test {

/// The assets folder that the build makes beside the program.
inline std::filesystem::path packDir() { return SOUND_PACK_DIR; }

/// What a sound file decodes to through SDL2_mixer, as the desktop host plays it.
struct Decoded {
    double ms = 0;      // length
    double peak = 0;    // 0..1
    double rms = 0;     // 0..1
};

/// Decodes a file below the pack; nullopt with `why` set when the decoder refuses it. With
/// `mono`, also gives its samples at 44.1 kHz, both channels averaged.
std::optional<Decoded> decode(const std::string& relativePath, std::string& why, std::vector<float>* mono = nullptr);

/// The first lines of a list of faults, one per line, and how many there are in all.
std::string listed(const std::vector<std::string>& faults, std::size_t shown = 20);

/// The missing-letter words that the levels ask for, per letter.
constexpr int WORDS_PER_LETTER = 3;

} // namespace game::test

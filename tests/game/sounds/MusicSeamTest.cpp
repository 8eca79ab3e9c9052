// The music loops without a seam in the game: the program runs on its home screen with SDL's disk
// audio driver, which writes what the game plays to a file (no sound card), and over two seams of
// two tracks no 10 ms window around the seam falls more than 1 dB below the music around it, and
// the recording is the track itself, repeated, at the player's volume.
#include "PackSupport.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace game::test {
namespace {

constexpr int RATE = 44100;

std::vector<float> recordHomeScreen(int lettersCompleted) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("alifba-seam-" + std::to_string(::getpid()) + "-" + std::to_string(lettersCompleted) + ".raw");
    std::filesystem::remove(file);
    // A short delay per buffer makes the driver take sound faster than real time: 20 s of the
    // program give about two and a half minutes of music, five runs of a 30 s loop (fewer on a
    // busy machine, where the program's 2 s fade-in also spans more of the sound).
    const std::string command = "SDL_AUDIODRIVER=disk SDL_DISKAUDIODELAY=3 SDL_DISKAUDIOFILE='" + file.string() +
                                "' '" GAME_PROGRAM "' --dev-skip-intro --dev-letters-completed " +
                                std::to_string(lettersCompleted) + " --seconds 20 --content '" FLOW_CONTENT_DIR
                                "' > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(file, std::ios::binary);
    std::vector<float> mono;
    std::int16_t frame[2];
    while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) mono.push_back((frame[0] + frame[1]) / 65536.0f);
    std::filesystem::remove(file);
    return mono;
}

double level(const std::vector<float>& x, std::ptrdiff_t from, std::ptrdiff_t length) {
    double e = 0;
    for (std::ptrdiff_t i = from; i < from + length; ++i) {
        const double v = i >= 0 && i < std::ptrdiff_t(x.size()) ? x[std::size_t(i)] : 0.0;
        e += v * v;
    }
    return 10 * std::log10(e / double(length) + 1e-15);
}

/// Where the track's first sample stands in the recording: the 10 ms level envelopes matched
/// first, then the samples around the best match.
std::ptrdiff_t trackStart(const std::vector<float>& rec, const std::vector<float>& track, std::ptrdiff_t after) {
    const std::ptrdiff_t w = RATE / 100, n = std::ptrdiff_t(track.size());
    auto envelope = [&](const std::vector<float>& x, std::ptrdiff_t from, std::ptrdiff_t count, bool wrap) {
        std::vector<double> out;
        for (std::ptrdiff_t k = 0; k < count; ++k) {
            double e = 0;
            for (std::ptrdiff_t i = 0; i < w; ++i) {
                const std::ptrdiff_t at = from + k * w + i;
                const double v = wrap ? x[std::size_t(at % n)] : x[std::size_t(at)];
                e += v * v;
            }
            out.push_back(std::sqrt(e / double(w)));
        }
        return out;
    };
    const auto piece = envelope(rec, after, 300, false);
    const auto whole = envelope(track, 0, n / w + 300, true);
    std::ptrdiff_t best = 0;
    double bestScore = -1;
    for (std::ptrdiff_t k = 0; k + 300 <= std::ptrdiff_t(whole.size()) && k < n / w; ++k) {
        double c = 0, a = 0, b = 0;
        for (std::size_t i = 0; i < piece.size(); ++i) {
            c += piece[i] * whole[std::size_t(k) + i];
            a += piece[i] * piece[i];
            b += whole[std::size_t(k) + i] * whole[std::size_t(k) + i];
        }
        const double score = c / std::sqrt(a * b + 1e-30);
        if (score > bestScore) bestScore = score, best = k;
    }
    std::ptrdiff_t bestOffset = best * w;
    double bestDot = -1e30;
    for (std::ptrdiff_t d = -w; d <= w; ++d) {
        const std::ptrdiff_t o = best * w + d;
        double dot = 0;
        for (std::ptrdiff_t i = 0; i < 8192; ++i) dot += double(rec[std::size_t(after + i)]) * track[std::size_t(((o + i) % n + n) % n)];
        if (dot > bestDot) bestDot = dot, bestOffset = o;
    }
    std::ptrdiff_t start = after - bestOffset;
    while (start - n >= 0) start -= n;
    return start;
}

struct Track {
    int lettersCompleted;  // the home screen plays the track of the next letter to learn
    const char* file;
};

class MusicSeam : public ::testing::TestWithParam<Track> {};

TEST_P(MusicSeam, TheGameOutputRunsThroughTwoSeamsWithoutADrop) {
    const Track track = GetParam();
    std::string why;
    std::vector<float> music;
    ASSERT_TRUE(decode(std::string("mp3s/music/") + track.file + ".mp3", why, &music)) << why;
    const auto rec = recordHomeScreen(track.lettersCompleted);
    const std::ptrdiff_t n = std::ptrdiff_t(music.size()), ms = RATE / 1000;
    // Past the 2 s fade-in, which the fast driver stretches over 15 s of sound or more.
    const std::ptrdiff_t settled = 15 * RATE;
    ASSERT_GT(std::ptrdiff_t(rec.size()), settled + 2 * n) << "the recording is too short for two seams";
    const std::ptrdiff_t start = trackStart(rec, music, settled);

    // The player's volume: the recording against the track over a stretch.
    auto gainOver = [&](std::ptrdiff_t from, std::ptrdiff_t length) {
        double cross = 0, self = 0;
        for (std::ptrdiff_t i = from; i < from + length; ++i) {
            const double m = music[std::size_t((i - start) % n)];
            cross += rec[std::size_t(i)] * m;
            self += m * m;
        }
        return cross / self;
    };

    int seams = 0;
    for (std::ptrdiff_t seam = start + n; seam + 3 * RATE < std::ptrdiff_t(rec.size()) && seams < 2; seam += n) {
        // Only seams where the music plays at its settled volume (the fade-in is over).
        const double before = gainOver(seam - 3 * RATE, 2 * RATE), after = gainOver(seam + RATE, 2 * RATE);
        if (seam < settled || std::abs(20 * std::log10(after / before)) > 0.2) continue;
        ++seams;
        EXPECT_GT(before, 0.04) << "the music is not in the recording";
        const double around = std::min(level(rec, seam - 100 * ms, 60 * ms), level(rec, seam + 40 * ms, 60 * ms));
        for (std::ptrdiff_t t = -40; t <= 30; t += 5) {
            const std::ptrdiff_t at = seam + t * ms;
            const double heard = level(rec, at, 10 * ms);
            EXPECT_LE(around - heard, 1.0) << track.file << ": seam at " << double(seam) / RATE << " s, window "
                                          << t << " ms: " << heard << " dB against " << around << " dB around it";
            std::vector<float> expected(std::size_t(10 * ms));
            for (std::ptrdiff_t i = 0; i < 10 * ms; ++i)
                expected[std::size_t(i)] = float(before * music[std::size_t((at + i - start) % n)]);
            EXPECT_NEAR(heard, level(expected, 0, 10 * ms), 1.0)
                << track.file << ": the game's output at the seam is not the track, window " << t << " ms";
        }
    }
    EXPECT_EQ(seams, 2);
}

INSTANTIATE_TEST_SUITE_P(TwoTracks, MusicSeam,
                         ::testing::Values(Track{0, "Al Hamza 30sec Loop 1"}, Track{18, "letter_19_crow_loop_1"}),
                         [](const ::testing::TestParamInfo<Track>& info) {
                             return "Letter" + std::to_string(info.param.lettersCompleted + 1);
                         });

} // namespace
} // namespace game::test

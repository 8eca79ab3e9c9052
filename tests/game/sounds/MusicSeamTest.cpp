// The music loops without a seam in the game: the program runs on its home screen with SDL's disk
// audio driver, which writes what the game plays to a file (no sound card), and over two seams of
// two tracks no 10 ms window around the seam falls more than 1 dB below the music around it, and
// the recording is the track itself, repeated, at the player's volume.
#include "PackSupport.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <fstream>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace game::test {
namespace {

constexpr int RATE = 44100;

std::vector<float> readRecording(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<float> mono;
    std::int16_t frame[2];
    while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) mono.push_back((frame[0] + frame[1]) / 65536.0f);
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

/// The recording against the track over a stretch: the player's volume there.
double gainOver(const std::vector<float>& rec, const std::vector<float>& music, std::ptrdiff_t start,
                std::ptrdiff_t from, std::ptrdiff_t length) {
    const std::ptrdiff_t n = std::ptrdiff_t(music.size());
    double cross = 0, self = 0;
    for (std::ptrdiff_t i = from; i < from + length; ++i) {
        const double m = music[std::size_t(((i - start) % n + n) % n)];
        cross += rec[std::size_t(i)] * m;
        self += m * m;
    }
    return cross / self;
}

/// Where the recording holds the track at a settled volume: the track's start, and the seams
/// (the track's start again) with three seconds of the settled track on either side and the same
/// volume before and after them (a voice line or an effect over one makes it no seam to judge).
struct Settled {
    std::ptrdiff_t start = 0;
    std::vector<std::ptrdiff_t> seams;
};

Settled settledSeams(const std::vector<float>& rec, const std::vector<float>& music) {
    Settled out;
    const std::ptrdiff_t n = std::ptrdiff_t(music.size()), size = std::ptrdiff_t(rec.size());
    if (size < 10 * RATE) return out;
    // The end of the recording is the furthest from the fade-in: the track is found there, and its
    // volume there is the settled one (the middle of the last three 2 s stretches). The fade-in
    // only rises, so the volume has settled from the first stretch within 0.2 dB of it.
    out.start = trackStart(rec, music, size - 4 * RATE);
    std::vector<double> last;
    for (int k = 1; k <= 3; ++k) last.push_back(gainOver(rec, music, out.start, size - 2 * k * RATE, 2 * RATE));
    std::sort(last.begin(), last.end());
    const double settledGain = last[1];
    if (settledGain <= 0.01) return out;
    std::ptrdiff_t settled = 0;
    while (settled + 2 * RATE <= size &&
           gainOver(rec, music, out.start, settled, 2 * RATE) < settledGain * std::pow(10.0, -0.2 / 20))
        settled += RATE / 2;
    for (std::ptrdiff_t seam = out.start; seam + 3 * RATE < size; seam += n) {
        if (seam - 3 * RATE < settled) continue;
        const double before = gainOver(rec, music, out.start, seam - 3 * RATE, 2 * RATE),
                     after = gainOver(rec, music, out.start, seam + RATE, 2 * RATE);
        if (before > 0 && after > 0 && std::abs(20 * std::log10(after / before)) <= 0.2) out.seams.push_back(seam);
    }
    return out;
}

/// Runs the program on its home screen with SDL's disk audio driver until the recording holds two
/// seams of the track at its settled volume, then closes it; the program's own limit of two
/// minutes ends a run that never gets there. A short delay per buffer makes the driver take sound
/// faster than real time, about seven seconds of music a second; the program's 2 s fade-in spans
/// more of the sound the busier the machine is, which is why the run waits on the recording.
std::vector<float> recordHomeScreen(int lettersCompleted, const std::vector<float>& music) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("alifba-seam-" + std::to_string(::getpid()) + "-" + std::to_string(lettersCompleted) + ".raw");
    std::filesystem::remove(file);
    const std::string command = "SDL_AUDIODRIVER=disk SDL_DISKAUDIODELAY=3 SDL_DISKAUDIOFILE='" + file.string() +
                                "' exec '" GAME_PROGRAM "' --dev-skip-intro --dev-letters-completed " +
                                std::to_string(lettersCompleted) + " --seconds 120 --content '" FLOW_CONTENT_DIR
                                "' > /dev/null 2>&1";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    EXPECT_GT(pid, 0) << "cannot start " << command;
    if (pid <= 0) return {};
    // What the program plays as it closes is no part of the music: the recording ends where it
    // was read last while the program ran.
    int status = 0;
    std::vector<float> rec;
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        if (::waitpid(pid, &status, WNOHANG) == pid) break;  // its own limit came first
        rec = readRecording(file);
        if (settledSeams(rec, music).seams.size() >= 2) {
            ::kill(pid, SIGTERM);  // the window closes as when its close button is pressed
            ::waitpid(pid, &status, 0);
            break;
        }
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command << ": status " << status;
    std::filesystem::remove(file);
    return rec;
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
    const auto rec = recordHomeScreen(track.lettersCompleted, music);
    const std::ptrdiff_t ms = RATE / 1000;
    const Settled found = settledSeams(rec, music);
    ASSERT_GE(found.seams.size(), 2u) << "the recording holds no two seams at the settled volume";
    const std::ptrdiff_t start = found.start, n = std::ptrdiff_t(music.size());

    int seams = 0;
    for (std::ptrdiff_t seam : found.seams) {
        if (seams == 2) break;
        const double before = gainOver(rec, music, start, seam - 3 * RATE, 2 * RATE);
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
                expected[std::size_t(i)] = float(before * music[std::size_t(((at + i - start) % n + n) % n)]);
            EXPECT_NEAR(heard, level(expected, 0, 10 * ms), 1.0)
                << track.file << ": the game's output at the seam is not the track, window " << t << " ms";
        }
    }
    EXPECT_EQ(seams, 2);
}

INSTANTIATE_TEST_SUITE_P(TwoTracks, MusicSeam,
                         ::testing::Values(Track{0, "Al Hamza 30sec Loop 1"}, Track{18, "letter_19_crow_loop_1"}),
                         [](const ::testing::TestParamInfo<Track>& param) {
                             return "Letter" + std::to_string(param.param.lettersCompleted + 1);
                         });

} // namespace
} // namespace game::test

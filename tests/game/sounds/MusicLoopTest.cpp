// Every music track of the pack, decoded as the game decodes it, comes round from its end to its
// start without a seam one can hear: around the join, no 10 ms of sound falls more than 1 dB below
// the music just before and just after it, and the music after the join is as loud as before it.
#include "PackSupport.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game::test {
namespace {

constexpr std::ptrdiff_t MS = 44100 / 1000;

/// dB of the mean square of `length` samples from `from`, round the loop.
double loopLevel(const std::vector<float>& x, std::ptrdiff_t from, std::ptrdiff_t length) {
    const auto n = std::ptrdiff_t(x.size());
    double e = 0;
    for (std::ptrdiff_t i = from; i < from + length; ++i) {
        const double v = x[std::size_t(((i % n) + n) % n)];
        e += v * v;
    }
    return 10 * std::log10(e / double(length) + 1e-15);
}

TEST(MusicLoopTest, EveryTrackJoinsItsEndToItsStartWithoutADipOrAJump) {
    std::vector<std::string> faults;
    int tracks = 0;
    for (const auto& entry : std::filesystem::directory_iterator(packDir() / "mp3s/music")) {
        const std::string path = "mp3s/music/" + entry.path().filename().string();
        std::string why;
        std::vector<float> music;
        if (!decode(path, why, &music)) {
            faults.push_back(path + ": " + why);
            continue;
        }
        ++tracks;
        // The join stands at sample 0: the end of the track is what comes before it.
        const double before = loopLevel(music, -100 * MS, 60 * MS), after = loopLevel(music, 40 * MS, 60 * MS);
        double dip = 0;
        for (std::ptrdiff_t t = -40; t <= 30; t += 5)
            dip = std::max(dip, std::min(before, after) - loopLevel(music, t * MS, 10 * MS));
        const double jump = std::abs(after - before);
        if (dip > 1.0 || jump > 1.0) {
            char line[160];
            std::snprintf(line, sizeof line, ": %.2f dB dip, %.2f dB jump (%.1f dB before, %.1f dB after)", dip, jump,
                          before, after);
            faults.push_back(path + line);
        }
    }
    EXPECT_EQ(tracks, 29);
    EXPECT_TRUE(faults.empty()) << "tracks that do not loop smoothly:\n" << listed(faults, 29);
}

} // namespace
} // namespace game::test

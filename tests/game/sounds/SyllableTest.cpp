// The syllables that the pick-accent levels ask a child to find (each letter with fatha, damma and
// kasra, each said by two lines) are said slowly enough to catch: at least 0.45 s of voiced sound.
// The lines are the ones the voice-over player names for each letter, so none is left out. (That
// each ends before the next voice cue of its level is the cue-fit test's.)
#include "PackSupport.hpp"
#include "shell/ShellTestSupport.hpp"

#include "game/classes/VoiceOver.hpp"
#include "game/classes/enums/GameType.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

namespace game::test {
namespace {

constexpr double VOICED_SECONDS = 0.45;

/// Seconds of voiced sound: 10 ms frames that are no more than 30 dB below the loudest frame and
/// repeat themselves at a voice's pitch (70 to 600 Hz; normalised autocorrelation 0.5 or more).
double voicedSeconds(const std::vector<float>& samples) {
    // Every second sample, mean of the pair: 22.05 kHz is plenty for a voice's pitch.
    std::vector<float> x;
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) x.push_back(0.5f * (samples[i] + samples[i + 1]));
    const std::size_t rate = 22050, hop = rate / 100, window = rate / 50;
    const std::size_t shortest = rate / 600, longest = rate / 70;
    std::vector<double> energy;
    for (std::size_t at = 0; at + window + longest <= x.size(); at += hop) {
        double e = 0;
        for (std::size_t i = at; i < at + window; ++i) e += double(x[i]) * x[i];
        energy.push_back(e);
    }
    const double loudest = energy.empty() ? 0 : *std::max_element(energy.begin(), energy.end());
    int voiced = 0;
    for (std::size_t f = 0; f < energy.size(); ++f) {
        if (energy[f] < loudest * 1e-3 || energy[f] <= 0) continue;
        const std::size_t at = f * hop;
        double best = 0;
        for (std::size_t lag = shortest; lag <= longest; ++lag) {
            double c = 0, later = 0;
            for (std::size_t i = at; i < at + window; ++i) {
                c += double(x[i]) * x[i + lag];
                later += double(x[i + lag]) * x[i + lag];
            }
            best = std::max(best, c / std::sqrt(energy[f] * later + 1e-30));
        }
        if (best >= 0.5) ++voiced;
    }
    return voiced * 0.01;
}

class SyllableTest : public ShellTest {};

TEST_F(SyllableTest, EverySyllableHoldsItsVoiceLongEnoughForAChildToCatch) {
    void (*const lines[])() = {VoiceOver::accentAh,       VoiceOver::accentOu,       VoiceOver::accentEe,
                               VoiceOver::accentAhForArt, VoiceOver::accentOuForArt, VoiceOver::accentEeForArt};
    launchWithStored(28);
    std::set<std::string> files;
    for (int letter = 1; letter <= 28; ++letter) {
        GameLogic::beginSkillModeWithGameAndIndex(GameType::PICK_ACCENT, letter);
        for (auto say : lines) say();
        for (const auto& e : rt.audio().takeLog())
            if (e.action == "play" && e.path.starts_with("mp3s/voiceover/")) files.insert(e.path);
    }
    ASSERT_EQ(files.size(), 168u) << "three syllables, each in two lines, for each of the 28 letters";

    std::vector<std::string> faults;
    std::vector<double> voiced;
    for (const std::string& file : files) {
        std::string why;
        std::vector<float> samples;
        const auto sound = decode(file, why, &samples);
        if (!sound) {
            faults.push_back(file + ": " + why);
            continue;
        }
        const double seconds = voicedSeconds(samples);
        voiced.push_back(seconds);
        if (seconds < VOICED_SECONDS) {
            char line[160];
            std::snprintf(line, sizeof line, ": %.2f s voiced of %.2f s", seconds, sound->ms / 1000);
            faults.push_back(file + line);
        }
    }
    if (!voiced.empty()) {
        std::sort(voiced.begin(), voiced.end());
        std::printf("syllables voiced: shortest %.2f s, median %.2f s, longest %.2f s\n", voiced.front(),
                    voiced[voiced.size() / 2], voiced.back());
    }
    EXPECT_TRUE(faults.empty()) << "syllables a child cannot catch:\n" << listed(faults, 200);
}

} // namespace
} // namespace game::test

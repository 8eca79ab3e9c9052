// The sound pack against the three players: every file that an operation of the voice-over,
// sound-effect or music player can name, for every letter and its animal, is in the pack and
// decodes to a sound of a plausible length, and the pack holds nothing that no operation names.
#include "PackSupport.hpp"
#include "shell/PlayerTables.hpp"
#include "shell/ShellTestSupport.hpp"

#include "game/classes/MusicPlayer.hpp"
#include "game/classes/PickObjectGameMC.hpp"
#include "game/classes/enums/GameType.hpp"

#include <set>

namespace game::test {
namespace {

class SoundPackTest : public ShellTest {
protected:
    /// Every path the players' operations name: each voice line for letters 1 to 28 (skill mode
    /// moves the letter on, as a skill run does), the words the missing-letter levels ask for,
    /// the word of every object the pick-object engine can show, every effect and every track.
    std::set<std::string> playable() {
        std::set<std::string> paths;
        auto take = [&] {
            for (const auto& e : rt.audio().takeLog())
                if (e.action == "play") paths.insert(e.path);
        };
        launchWithStored(28);
        for (int letter = 1; letter <= 28; ++letter) {
            GameLogic::beginSkillModeWithGameAndIndex(GameType::SENTENCE, letter);
            for (const auto& line : voiceLines()) {
                line.say();
                take();
            }
            for (int n = 1; n <= WORDS_PER_LETTER; ++n) VoiceOver::missingLetterWord(n);
            take();
        }
        for (const auto key : PickObjectGameMC::FULL_LIST) VoiceOver::sayObject(key);
        for (const auto effect : effects()) effect();
        take();
        for (int i = 0; i < int(MusicPlayer::FILE_NAMES.size()); ++i) paths.insert(*MusicPlayer::fileNameAtIndex(i));
        return paths;
    }
};

struct Kind {
    std::string_view folder;
    double minMs, maxMs;
};

// Voice lines 0.3 to 15 s, effects under 4 s, music loops 10 to 60 s.
constexpr Kind KINDS[] = {
    {"mp3s/voiceover/", 300, 15000},
    {"mp3s/soundfx/", 1, 4000},
    {"mp3s/music/", 10000, 60000},
};

TEST_F(SoundPackTest, EveryFileThePlayersCanNameIsThereAndDecodesToASoundOfPlausibleLength) {
    const auto paths = playable();
    EXPECT_GT(paths.size(), 1100u);
    std::vector<std::string> faults;
    for (const auto& path : paths) {
        const Kind* kind = nullptr;
        for (const auto& k : KINDS)
            if (path.starts_with(k.folder)) kind = &k;
        if (!kind) {
            faults.push_back(path + ": outside the pack's folders");
            continue;
        }
        std::string why;
        const auto sound = decode(path, why);
        if (!sound) {
            faults.push_back(path + ": " + why);
        } else if (sound->ms < kind->minMs || sound->ms > kind->maxMs) {
            faults.push_back(path + ": " + std::to_string(sound->ms) + " ms");
        } else if (sound->peak < 0.1) {  // effects sit below the voices; a steady tone peaks low
            faults.push_back(path + ": nearly silent (peak " + std::to_string(sound->peak) + ")");
        }
    }
    EXPECT_TRUE(faults.empty()) << listed(faults);
}

TEST_F(SoundPackTest, PackHoldsNoFileThatNoOperationNames) {
    const auto paths = playable();
    std::vector<std::string> strays;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(packDir() / "mp3s")) {
        if (!entry.is_regular_file()) continue;
        const std::string path = std::filesystem::relative(entry.path(), packDir()).generic_string();
        if (!paths.contains(path)) strays.push_back(path);
    }
    EXPECT_TRUE(strays.empty()) << "files that no operation plays:\n" << listed(strays);
}

} // namespace
} // namespace game::test

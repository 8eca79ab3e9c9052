// The whole app with the made sound pack as its assets folder: a story run finds every sound it
// plays, and with the lines' real lengths no voice line is cut off by the cue that follows it.
#include "PackSupport.hpp"
#include "flow/FlowFixture.hpp"

#include <algorithm>
#include <map>

namespace game::test {
namespace {

rt::headless::HeadlessOptions withPack() {
    rt::headless::HeadlessOptions options;
    options.assetsRoot = packDir();
    return options;
}

class PackFlow : public FlowTest {
protected:
    PackFlow() : FlowTest(withPack()) {}

    /// Gives the recording device the length of every voice line in the pack, so that a line
    /// ends when it would and a stop before that is a line cut off.
    void useRealLengths() {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(packDir() / "mp3s/voiceover")) {
            if (!entry.is_regular_file()) continue;
            const std::string path = std::filesystem::relative(entry.path(), packDir()).generic_string();
            std::string why;
            if (const auto sound = decode(path, why)) {
                m_lengths[path] = sound->ms;
                rt.audio().setDuration(path, sound->ms);
            }
        }
    }
    /// The voice lines of the sound log so far that were stopped before their end.
    std::vector<std::string> cutLines() {
        std::vector<std::string> out;
        for (const auto& e : rt.audio().takeLog()) {
            auto length = m_lengths.find(e.path);
            // A stop within a frame of the end is the end.
            if (e.action == "stop" && length != m_lengths.end() && e.position < length->second - 1000.0 / 30)
                out.push_back(e.path + ": " + std::to_string(int(length->second)) + " ms long, cut off after " +
                              std::to_string(int(e.position)) + " ms");
        }
        return out;
    }
    std::map<std::string, double> m_lengths;
};

TEST_F(PackFlow, StoryRunOfLetterOneFindsEverySoundItPlays) {
    launchToHomeIdle();
    openStoryMenu();
    tap("storyLettersMenuMC/menuMC/menu1MC/b_1");
    for (const char* type : STORY_ORDER) playActivityByNext(type);
    ASSERT_TRUE(runToLabel("homeEnterLevelComplete"));
    ASSERT_TRUE(runToFrame(HOME_IDLE_STOP));
    const auto played = std::count_if(trace.begin(), trace.end(), [](const std::string& l) { return l.starts_with("sound play "); });
    EXPECT_GT(played, 10);
    std::vector<std::string> missing;
    std::copy_if(trace.begin(), trace.end(), std::back_inserter(missing),
                 [](const std::string& l) { return l.find("not found") != std::string::npos; });
    EXPECT_TRUE(missing.empty()) << listed(missing);
}

TEST_F(PackFlow, MainTimelineVoiceLinesEndBeforeTheCueThatFollowsThem) {
    useRealLengths();
    storeUser("Sara");
    launch();
    ASSERT_TRUE(runToFrame(HOME_IDLE_STOP)) << "the home welcome";
    auto cut = cutLines();
    main->gotoAndPlay("homeEnterLevelComplete");
    ASSERT_TRUE(runToFrame(HOME_IDLE_STOP)) << "the letter-complete celebration";
    const auto celebration = cutLines();
    cut.insert(cut.end(), celebration.begin(), celebration.end());
    EXPECT_TRUE(cut.empty()) << listed(cut);
}

} // namespace
} // namespace game::test

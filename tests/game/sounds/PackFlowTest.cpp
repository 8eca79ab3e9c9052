// The whole app with the made sound pack as its assets folder: a story run finds every sound it
// plays.
#include "PackSupport.hpp"
#include "flow/FlowFixture.hpp"

#include <algorithm>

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
};

TEST_F(PackFlow, StoryRunOfLetterOneFindsEverySoundItPlays) {
    launchToHomeIdle();
    openStoryMenu();
    tap("storyLettersMenuMC/menuMC/menu1MC/b_1");
    for (const char* type : STORY_ORDER) playActivity(type);
    ASSERT_TRUE(runToLabel("homeEnterLevelComplete"));
    ASSERT_TRUE(runToFrame(HOME_IDLE_STOP));
    const auto played = std::count_if(trace.begin(), trace.end(), [](const std::string& l) { return l.starts_with("sound play "); });
    EXPECT_GT(played, 10);
    std::vector<std::string> missing;
    std::copy_if(trace.begin(), trace.end(), std::back_inserter(missing),
                 [](const std::string& l) { return l.find("not found") != std::string::npos; });
    EXPECT_TRUE(missing.empty()) << listed(missing);
}

} // namespace
} // namespace game::test

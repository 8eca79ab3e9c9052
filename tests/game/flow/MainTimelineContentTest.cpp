// What the main clip's scripts rely on in its drawn timeline.
#include "SharedContent.hpp"

#include "game/Registration.hpp"

#include "rt/ContentLoader.hpp"
#include "rt/Library.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// Each test gets a fresh library, filled in the order the constructor needs: classes registered,
// content loaded, then the main clip looked up. The lookup can leave main null, so each test
// asserts it before it calls label(), which dereferences it.
class MainTimelineContent : public ::testing::Test {
protected:
    MainTimelineContent() {
        game::registerClasses(library.classes());
        if (auto error = loadSharedContent(FLOW_CONTENT_DIR, library)) ADD_FAILURE() << error->text();
        main = library.find("MainMC");
    }
    // A missing label is a non-fatal failure and yields -1, so the test runs on. An upper bound
    // such as "below 1106" still passes with -1; the message given here names the real cause.
    int label(const char* name) const {
        auto f = main->labelFrame(name);
        EXPECT_TRUE(f) << "no label " << name;
        return f.value_or(-1);
    }
    rt::Library library;
    const rt::Symbol* main = nullptr;
};

TEST_F(MainTimelineContent, LabelsStandWithinTheBoundsTheScriptedFramesSet) {
    ASSERT_TRUE(main);
    const int homeEnter = label("homeEnter");
    EXPECT_GT(homeEnter, 235);
    EXPECT_LE(homeEnter, 250) << "so the launch music is not lost after the sign-up form";
    EXPECT_EQ(label("homeEnterLevelComplete"), 732);
    const int startButton = label("startButtonEnter"), skipStart = label("skipStartButtonAnimateIn");
    EXPECT_GT(startButton, 1056);
    EXPECT_LT(startButton, skipStart);
    // One of the two labels has to stand exactly on 1070. If it is startButton, skipStart lies in
    // 1071 to 1105; if it is skipStart, startButton lies in 1057 to 1069.
    EXPECT_TRUE(startButton == 1070 || skipStart == 1070);
    EXPECT_GT(skipStart, 1069);
    EXPECT_LT(skipStart, 1106);
    EXPECT_GE(label("showStoryMenu"), 1174);
    EXPECT_LE(label("showStoryMenu"), 1183);
    EXPECT_EQ(label("hideStoryMenu"), 1207);
    EXPECT_GE(label("showSkillMenu"), 1242);
    EXPECT_LE(label("showSkillMenu"), 1269);
    EXPECT_GT(label("skillModeMenuOpen"), label("showSkillMenu"));
    EXPECT_LT(label("skillModeMenuOpen"), 1307);
    EXPECT_EQ(label("hideSkillMenu"), 1308);
    EXPECT_GT(label("blank"), 1341);
    for (const char* type : {"intro", "tracing", "pick_accent", "pick_object", "missing_letter", "coloring"})
        EXPECT_GT(label(type), label("blank")) << type;
}

TEST_F(MainTimelineContent, BlankHoldsOnlyThePauseOverlayAndTheMaskAndNoActivityClipSpansTwoStretches) {
    ASSERT_TRUE(main);
    const int blank = label("blank");
    std::vector<int> starts;
    for (const char* type : {"intro", "tracing", "pick_accent", "pick_object", "missing_letter", "coloring"})
        starts.push_back(label(type));
    std::sort(starts.begin(), starts.end());
    const std::set<std::string> perStretch{"faderMC", "topLeftMenuMC", "topRightMenuMC"};
    for (const auto& p : main->placements()) {
        if (p.covers(blank)) {
            EXPECT_TRUE(p.name == "pauseOverlayMC" || p.name == "globalMaskMC") << p.name << " stands on blank";
        }
        const bool activityClip = perStretch.count(p.name) || p.name.find("ContentMC") != std::string::npos;
        // Clips that start before blank belong to the home and menu frames, which the next test
        // covers for the fader.
        if (!activityClip || p.firstFrame < blank) continue;
        // A clip may start on a label or end just before it, but not cross it. With a stretch at
        // 1500, frames 1450 to 1499 and 1500 to 1550 pass, while 1450 to 1500 fails.
        for (int s : starts)
            EXPECT_FALSE(p.firstFrame < s && p.lastFrame >= s) << p.name << " spans into the stretch at " << s;
    }
}

TEST_F(MainTimelineContent, HomeAndMenuFramesShowNoFaderExceptTheSkillMenuAtRest) {
    ASSERT_TRUE(main);
    for (const auto& p : main->placements()) {
        if (p.name != "faderMC" || p.firstFrame > label("blank")) continue;
        EXPECT_GE(p.firstFrame, label("skillModeMenuOpen"));
        EXPECT_LE(p.lastFrame, 1307);
    }
}

} // namespace

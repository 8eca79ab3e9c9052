// The main flow on the five screen shapes: everything a child must see or press lies within the
// window, the two children's faces stay free on the menus, and the menus move as they open and
// close.
#include "FlowFixture.hpp"

#include "game/actors/HeadBase.hpp"
#include "game/classes/GameLogic.hpp"
#include "game/classes/VemScreen.hpp"

#include "rt/render/CairoRenderer.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace game::test {
namespace {

struct Screen {
    const char* name;
    int width, height;
};
// GoogleTest finds this by argument-dependent lookup, so a failing parameter prints as "1024x768"
// and not as raw bytes.
void PrintTo(const Screen& s, std::ostream* os) { *os << s.width << "x" << s.height; }

class ScreenShape : public FlowTest, public ::testing::WithParamInterface<Screen> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can already
    // size the headless screen here, in the base class initializer.
    ScreenShape()
        : FlowTest(rt::headless::HeadlessOptions{.screenWidth = GetParam().width, .screenHeight = GetParam().height}) {}

    // The store is filled before launch: with a user stored the sign-up form stays away, which
    // SignUpShape relies on in reverse. The screen rectangle is read after the launch, and
    // inWindow() depends on it.
    void SetUp() override {
        store()->set(Constants::LETTERS_COMPLETED_ID, 20);
        storeUser("Sara");
        launch();
        visible = VemScreen::screenRect();
    }
    /// What the window shows, in stage units, a hair wider for rounding.
    bool inWindow(const rt::Rect& r) const {
        // The vertical range is fixed at 0 to 768 and just the horizontal one follows the screen's
        // shape. The half unit keeps a clip that ends at 768.3 from failing.
        const double e = 0.5;
        return r.x >= visible.x - e && r.y >= -e && r.right() <= visible.right() + e && r.bottom() <= 768 + e;
    }
    // The assertion returns from this helper alone, so a missing clip is reported and the calling
    // test carries on with its next path.
    void expectInWindow(const std::string& path) {
        rt::Clip* c = find(path);
        ASSERT_TRUE(c) << path;
        const rt::Rect b = c->bounds();
        EXPECT_FALSE(b.isEmpty()) << path;
        EXPECT_TRUE(inWindow(b)) << path << " at x " << b.x << ".." << b.right() << " y " << b.y << ".." << b.bottom();
    }
    // Takes the first direct child that is a HeadBase, whatever its name. A missing actor and an
    // actor without a head both give an empty rectangle, which expectFacesFree() turns into a
    // failure, so a lost face can't pass as an uncovered one.
    rt::Rect head(const char* protagonist) {
        rt::Clip* actor = find(protagonist);
        if (!actor) return {};
        for (int i = 0; i < actor->numChildren(); ++i)
            if (auto* h = dynamic_cast<HeadBase*>(actor->childAt(i))) return h->bounds();
        return {};
    }
    /// Both faces are in the window and no one of the clips covers them.
    void expectFacesFree(const std::vector<std::string>& clips, const char* where) {
        for (const char* who : {"velkaIntro", "temborIntro"}) {
            const rt::Rect face = head(who);
            ASSERT_FALSE(face.isEmpty()) << who << " has no head on " << where;
            EXPECT_TRUE(inWindow(face)) << who << "'s face on " << where;
            for (const auto& path : clips) {
                rt::Clip* c = find(path);
                ASSERT_TRUE(c) << path;
                // Bounding rectangles are compared here, which is stricter than what the eye sees:
                // a clip whose transparent corner reaches the face's box fails too.
                // StoryMenuFacesAreDrawnWhereTheBoardIsNot makes the comparison by pixels.
                EXPECT_FALSE(face.intersects(c->bounds())) << path << " covers " << who << "'s face on " << where;
            }
        }
    }
    /// A press on the middle of each clip reaches that clip: nothing stands over it.
    void expectPressable(const std::vector<std::string>& paths) {
        for (const auto& path : paths) {
            rt::Clip* c = find(path);
            ASSERT_TRUE(c) << path;
            const rt::Rect b = c->bounds();
            // The hit test gives the clip found under the point, often a child of the button,
            // hence contains() in place of a comparison for equality. Only the middle is probed: a
            // button at x 100 and 50 wide is tried at 125, and a clip over its edge goes
            // unnoticed.
            rt::Clip* hit = rt.stage().hitTest({b.x + b.width / 2, b.y + b.height / 2});
            EXPECT_TRUE(hit && c->contains(hit)) << path << " is covered by " << (hit ? hit->name() : "nothing");
        }
    }
    std::vector<std::string> cells(const std::string& menu) {
        std::vector<std::string> out;
        for (int i = 1; i <= 15; ++i) out.push_back(menu + "/menuMC/menu1MC/b_" + std::to_string(i));
        return out;
    }
    std::vector<std::string> typeButtons() {
        std::vector<std::string> out;
        for (int i = 1; i <= 5; ++i) out.push_back("skillMenuMC/skillMenuBut" + std::to_string(i));
        return out;
    }

    rt::Rect visible;
};

// Walks through the home screen, the story menu, home again and the skill menu in one launch. Each
// step waits for a set frame of the main clip before it reads bounds, as clips in motion would
// give positions they don't keep.
TEST_P(ScreenShape, HomeAndMenusKeepWhatTheChildPressesInTheWindowAndTheFacesFree) {
    ASSERT_TRUE(runToFrame(1106));
    for (const char* path : {"beginButtonMC", "firstSkillMenuMC/arrowButtonMC", "velkaIntro", "temborIntro"})
        expectInWindow(path);

    tap("beginButtonMC");
    ASSERT_TRUE(runToFrame(1206));
    auto storyCells = cells("storyLettersMenuMC");
    for (const auto& c : storyCells) expectInWindow(c);
    for (const char* path : {"storyLettersMenuMC/nextBut", "homeButtonMC", "scoreboardMC"}) expectInWindow(path);
    // The faces are checked against the letter cells alone. The next and home buttons join the
    // list afterwards, so they must be pressable but may overlap a face's box.
    expectFacesFree(storyCells, "the story menu");
    storyCells.push_back("storyLettersMenuMC/nextBut");
    storyCells.push_back("homeButtonMC");
    expectPressable(storyCells);

    tap("homeButtonMC");
    ASSERT_TRUE(runToFrame(1106));
    tap("firstSkillMenuMC/arrowButtonMC");
    ASSERT_TRUE(runToFrame(1307));
    frames(10);
    for (const auto& b : typeButtons()) expectInWindow(b);
    expectFacesFree(typeButtons(), "the skill menu");

    tap("skillMenuMC/skillMenuBut5");
    // The letters menu is read 40 frames after the tap, the same wait that MenuMotion uses before
    // it takes the menu's height as its resting place.
    frames(40);
    std::vector<std::string> pressable = cells("skillLettersMenuMC");
    for (const auto& b : typeButtons()) pressable.push_back(b);
    pressable.push_back("scoreboardMC");
    pressable.push_back("homeButtonMC");
    pressable.push_back("skillLettersMenuMC/nextBut");
    for (const auto& c : pressable) expectInWindow(c);
    expectFacesFree(pressable, "the skill menu with its letters");
    // The scoreboard has to be in the window and off the faces, but it isn't held to being
    // pressable. The erase relies on the name having been pushed above, since erasing the end
    // iterator is undefined.
    pressable.erase(std::find(pressable.begin(), pressable.end(), "scoreboardMC"));
    expectPressable(pressable);
    // expectPressable() probes the middle of the button, so a scoreboard lying over its edge would
    // pass there; this compares the whole boxes.
    EXPECT_FALSE(find("scoreboardMC")->bounds().intersects(find("skillMenuMC/skillMenuBut5")->bounds()))
        << "the scoreboard covers the coloring button";
}

TEST_P(ScreenShape, ActivitiesFillTheScreenAboutItsCentreUnderTheTopMenus) {
    ASSERT_TRUE(runToFrame(1106));
    tap("beginButtonMC");
    ASSERT_TRUE(runToFrame(1206));
    tap("storyLettersMenuMC/menuMC/menu1MC/b_3");
    ASSERT_TRUE(runToLabel("intro"));
    frames(5);
    rt::Clip* level = find("introContentMC")->childAt(0);
    ASSERT_TRUE(level);
    // The free region of the activities (docs/layout.md) is on the screen, below the top menus.
    const double s = VemScreen::gameContentMCScale();
    // In the level's own units the region runs from x 8 to 1016 and from y 276 to 594.
    const rt::Rect free{8, 276, 1008, 318};
    // Two opposite corners stand for the whole region, which holds as long as the level is scaled
    // and moved but not turned. The same two corners build the onStage rectangle below.
    for (const rt::Point corner : {rt::Point{free.x, free.y}, rt::Point{free.right(), free.bottom()}}) {
        const rt::Point p = level->localToGlobal(corner);
        // A rectangle of no size makes inWindow() a test of a single point.
        EXPECT_TRUE(inWindow({p.x, p.y, 0, 0})) << "the free region's corner " << corner.x << "," << corner.y;
    }
    const rt::Point topLeft = level->localToGlobal({free.x, free.y}), bottomRight = level->localToGlobal({free.right(), free.bottom()});
    const rt::Rect onStage{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    for (const char* menu : {"topLeftMenuMC", "topRightMenuMC"})
        EXPECT_FALSE(find(menu)->bounds().intersects(onStage)) << menu << " reaches into the free region";
    // The level's centre must stay at 512, 384 whatever the scale, so the left edge lands at 512 -
    // 512 * s: with a scale of 1.25 that is -128, with 1 it is 0.
    EXPECT_NEAR(level->localToGlobal({512, 384}).x, 512, 1e-9);
    EXPECT_NEAR(level->localToGlobal({512, 384}).y, 384, 1e-9);
    EXPECT_NEAR(level->localToGlobal({0, 0}).x, 512 - 512 * s, 1e-9);
    for (const char* path : {"topLeftMenuMC/pauseButtonMC", "topLeftMenuMC/replayButtonMC", "topLeftMenuMC/skipButtonMC",
                             "topRightMenuMC/lanternMC"})
        expectInWindow(path);

    // Paused, the resume button is in the window and nothing covers it.
    tap("topLeftMenuMC/pauseButtonMC");
    expectInWindow("pauseOverlayMC/resumeBut");
    expectPressable({"pauseOverlayMC/resumeBut"});
}

/// The launch with no sign-up details stored: the form comes up over the home screen.
class SignUpShape : public FlowTest, public ::testing::WithParamInterface<Screen> {
protected:
    SignUpShape()
        : FlowTest(rt::headless::HeadlessOptions{.screenWidth = GetParam().width, .screenHeight = GetParam().height}) {}
};

TEST_P(SignUpShape, TheFormKeepsItsFieldsAndButtonsInTheWindow) {
    launch();
    const rt::Rect visible = VemScreen::screenRect();
    rt::Clip* form = nullptr;
    // The search runs again on each check until the form turns up. It goes from the topmost child
    // down and knows the container by its toString(), not by its instance name, then takes the
    // form inside it.
    ASSERT_TRUE(runUntil([&] {
        for (int i = main->numChildren() - 1; i >= 0 && !form; --i)
            if (main->childAt(i)->toString() == "EmailFormContainerMC") form = main->childAt(i)->childByName("formMC");
        return form != nullptr;
    }, 600)) << "no sign-up form";
    frames(30);
    for (int i = 0; i < form->numChildren(); ++i) {
        const rt::Clip* c = form->childAt(i);
        // Hidden, empty and unnamed children are passed over, so unnamed artwork may reach past
        // the window's edge without failing the test.
        if (!c->isVisible() || c->bounds().isEmpty() || c->name().empty()) continue;
        const rt::Rect r = c->bounds();
        // These are the bounds and the half unit of ScreenShape's inWindow(), which this fixture
        // doesn't inherit; a change to one tolerance has to be made in both places.
        EXPECT_TRUE(r.x >= visible.x - 0.5 && r.y >= -0.5 && r.right() <= visible.right() + 0.5 && r.bottom() <= 768.5)
            << c->name() << " of the sign-up form at x " << r.x << ".." << r.right() << " y " << r.y << ".." << r.bottom();
    }
}

// Finds the faces by difference: the stage is drawn whole, without the board and without each
// head. No frame runs between the pictures, so the hidden clip is the one thing that can make two
// of them differ.
TEST_P(ScreenShape, StoryMenuFacesAreDrawnWhereTheBoardIsNot) {
    ASSERT_TRUE(runToFrame(1106));
    tap("beginButtonMC");
    ASSERT_TRUE(runToFrame(1206));
    rt::render::Painter painter(FLOW_CONTENT_DIR);
    painter.setClipCaching(false);  // every picture drawn alike, every clip anew
    auto picture = [&] {
        auto p = rt::render::captureView(painter, rt.stage(), GetParam().width, GetParam().height);
        EXPECT_TRUE(p);
        return p ? p->rgb : std::vector<std::uint8_t>{};
    };
    // The clip is shown again before the picture is returned; otherwise the next picture would
    // lack two clips and its differences could not be put down to one.
    auto without = [&](rt::Clip* c) {
        c->setVisible(false);
        auto p = picture();
        c->setVisible(true);
        return p;
    };
    const auto all = picture();
    const auto noBoard = without(find("storyLettersMenuMC"));
    for (const char* who : {"velkaIntro", "temborIntro"}) {
        rt::Clip* actor = find(who);
        HeadBase* face = nullptr;
        for (int i = 0; i < actor->numChildren() && !face; ++i) face = dynamic_cast<HeadBase*>(actor->childAt(i));
        ASSERT_TRUE(face) << who;
        // The face is what goes when the head is hidden; the board must change none of it. Its
        // anti-aliased rim shows what stands behind, so only pixels two inside the rim count.
        const auto noFace = without(face);
        const int w = GetParam().width, h = GetParam().height;
        auto differs = [w](const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int x, int y) {
            // The picture is stored row by row with three bytes to a pixel. On a screen 1024 wide,
            // pixel 10, 2 begins at byte (2 * 1024 + 10) * 3 = 6174.
            const std::size_t i = (std::size_t(y) * std::size_t(w) + std::size_t(x)) * 3;
            return a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
        };
        // A point outside the picture counts as no face. That lets the loop ask for neighbours at
        // x - 2 or y + 2 without reading past the buffer, and it leaves out pixels within two of
        // the window's edge.
        auto isFace = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < w && y < h && differs(all, noFace, x, y);
        };
        int drawn = 0, covered = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // If the face spans x 100 to 200 on a row, 101 is dropped because 99 is no face,
                // and 102 is the first that can count.
                if (!isFace(x, y) || !isFace(x - 2, y) || !isFace(x + 2, y) || !isFace(x, y - 2) || !isFace(x, y + 2))
                    continue;
                ++drawn;
                if (differs(all, noBoard, x, y)) ++covered;
            }
        // Without this floor a face that isn't drawn at all would pass, since nothing drawn also
        // means nothing covered.
        EXPECT_GT(drawn, 1000) << who << "'s face is not drawn";
        EXPECT_EQ(covered, 0) << "the board covers part of " << who << "'s face";
    }
}

// The names become part of the test names, where GoogleTest takes only letters, digits and
// underscores and wants each one unique, hence "4x3" and not "4:3". A shape added here runs
// through both suites below.
constexpr Screen SCREENS[] = {{"4x3", 1024, 768}, {"5x4", 1280, 1024}, {"16x10", 1280, 800}, {"16x9", 1920, 1080},
                               {"21x9", 2560, 1080}};
std::string screenName(const ::testing::TestParamInfo<Screen>& screen) { return screen.param.name; }

INSTANTIATE_TEST_SUITE_P(Screens, ScreenShape, ::testing::ValuesIn(SCREENS), screenName);
INSTANTIATE_TEST_SUITE_P(Screens, SignUpShape, ::testing::ValuesIn(SCREENS), screenName);

/// The welcome and the menus' own motion, on the 4:3 screen.
class MenuMotion : public FlowTest {
protected:
    void SetUp() override {
        storeUser("Sara");
        launch();
    }
};

TEST_F(MenuMotion, TheGirlFirstAppearsFallingInOnHerOwnCue) {
    // The two single frames after 312 pin her entrance to 314: a placement one frame earlier fails
    // at 313, and one frame later fails the assertion that follows.
    ASSERT_TRUE(runToFrame(312));
    EXPECT_TRUE(find("temborIntro"));
    EXPECT_FALSE(find("velkaIntro")) << "at 312";
    frame();
    EXPECT_FALSE(find("velkaIntro")) << "at 313";
    frame();
    ASSERT_TRUE(find("velkaIntro"));
    EXPECT_EQ(find("velkaIntro")->childAt(0) ? find("velkaIntro")->currentLabel() : "", "fall");
}

TEST_F(MenuMotion, StoryBoardDropsInAndRisesAwayAndTheSkillLettersSlideOutBeforeTheyGo) {
    ASSERT_TRUE(runToFrame(1106));
    tap("beginButtonMC");
    std::vector<double> opening;
    // The condition also serves as a recorder: each time it is checked it notes the board's
    // height, if the board is there. The first entry is therefore the height at which the board
    // first appears.
    ASSERT_TRUE(runUntil([&] {
        if (rt::Clip* b = find("storyLettersMenuMC")) opening.push_back(b->y());
        return main->currentFrame() == 1206;
    }));
    ASSERT_GT(opening.size(), 10u);
    EXPECT_LT(opening.front(), -400) << "the board starts above the screen";
    EXPECT_EQ(opening.back(), 0);
    // A board that jumped from -450 to 0 would meet both checks above with just two distinct
    // heights; more than eight show it passing through places between.
    EXPECT_GT(std::set<double>(opening.begin(), opening.end()).size(), 8u) << "it moves frame by frame";

    tap("homeButtonMC");
    std::vector<double> hiding;
    ASSERT_TRUE(runUntil([&] {
        if (rt::Clip* b = find("storyLettersMenuMC")) hiding.push_back(b->y());
        return main->currentLabel() == "startButtonEnter";
    }));
    // This is fatal because back() on an empty list is undefined. The last entry is the board's
    // height when it was last seen, as nothing is noted once the clip is gone.
    ASSERT_GT(hiding.size(), 10u);
    EXPECT_LT(hiding.back(), -300) << "the board has risen away when home follows";

    ASSERT_TRUE(runToFrame(1106));
    tap("firstSkillMenuMC/arrowButtonMC");
    ASSERT_TRUE(runToFrame(1307));
    tap("skillMenuMC/skillMenuBut1");
    frames(40);
    // The resting height is measured, not assumed, so the slide is judged by its distance. Stage y
    // grows downward: from a rest at 200 the letters must get past 500.
    const double shownAt = find("skillLettersMenuMC")->y();
    tap("homeButtonMC");
    std::vector<double> sliding;
    ASSERT_TRUE(runUntil([&] {
        if (rt::Clip* b = find("skillLettersMenuMC")) sliding.push_back(b->y());
        return main->currentLabel() == "startButtonEnter";
    }));
    ASSERT_GT(sliding.size(), 10u) << "the letters stay while they slide";
    EXPECT_GT(sliding.back(), shownAt + 300) << "they have slid down out of sight";
}

} // namespace
} // namespace game::test

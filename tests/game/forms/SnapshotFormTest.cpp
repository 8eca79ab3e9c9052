/*
 * Follows the painting from the coloring screen into the mail: when the overlay comes, what it
 * sends, and what the picture shows. The first fixture works with replies queued on the fake
 * client and covers a stored user as well as a sign-up that must come first. The second puts in a
 * real renderer, paints a stroke by pointer events and samples the pixels on three screen sizes.
 * In both, the coloring screen has to be up before checkIfRegistered is called, and replies are
 * queued before the request that uses them.
 */
#include "FormsTestSupport.hpp"

#include "game/classes/ColoringBook.hpp"
#include "game/classes/ColoringSnapshotForm.hpp"

#include "rt/render/CairoRenderer.hpp"

#include <algorithm>
#include <cstdlib>

namespace game::test {
namespace {

/// The painting overlay, started as the coloring screen's send button starts it.
class SnapshotFormTest : public FormsTest {
protected:
    explicit SnapshotFormTest(rt::headless::HeadlessOptions options = {}) : FormsTest(std::move(options)) {}
    // Starts straight in the coloring game and clears the switches after 60 frames, when the
    // launch has made use of them.
    void launchToColoring() {
        MainMC::setDevelopmentSwitches({.startGameType = "coloring", .startLetter = 3});
        launch();
        frames(60);
        MainMC::setDevelopmentSwitches({});
        ASSERT_EQ(main->currentLabel(), "coloring");
    }
    // Unlike container(), this does not check main, so it may be called only after a launch.
    rt::Clip* overlay() const {
        for (int i = main->numChildren() - 1; i >= 0; --i)
            if (main->childAt(i)->toString() == "ColoringSnapshotFormMC") return main->childAt(i);
        return nullptr;
    }
    int played(const std::string& path) {
        // Counts whole trace lines that match exactly, over everything traced so far; a second
        // shot therefore gives 2.
        const auto all = FlowTest::trace;
        return int(std::count(all.begin(), all.end(), "sound play " + path));
    }
    static constexpr const char* CAMERA = "mp3s/soundfx/camera_click.mp3";
};

TEST_F(SnapshotFormTest, WithAUserStoredThePictureGoesAtOnceAndTheOverlayLeavesOnSuccess) {
    storeUser("Sara");
    store()->set(Constants::USER_DOB_ID, "5-3-2021");
    store()->set(Constants::USER_COUNTRY_ID, "الأردن");
    store()->set(Constants::USER_EMAIL_ID, "parent@example.org");
    watchContainer();
    launchToColoring();
    // Queued first because the request leaves within checkIfRegistered itself: it is already
    // counted below without a frame in between.
    rt.http().respondWith(reply("{\"status\":\"queued\"}\n"));
    MainMC::checkIfRegistered(false);
    ASSERT_TRUE(overlay());
    ASSERT_EQ(rt.http().requests().size(), 1u);
    EXPECT_EQ(played(CAMERA), 1) << "the shutter sounds before the reply";
    const auto body = requestJson(0);
    EXPECT_EQ(body["message"]["subject"], "Prilo Game Coloring Submission");
    EXPECT_EQ(body["message"]["html"], "<b>Name&#58;</b> Sara<br><b>Birthday&#58;</b> 5-3-2021<br>"
                                       "<b>Country&#58;</b> الأردن<br><b>Email&#58;</b> parent@example.org<br><br>"
                                       "<b>OS&#58;</b> linux");
    const auto& attachment = body["message"]["attachments"].at(0);
    EXPECT_EQ(attachment["type"], "image/jpeg");
    EXPECT_EQ(attachment["name"], "Artwork.jpeg");
    // The first three bytes of a JPEG, FF D8 FF, read "/9j/" in Base64. Searching backwards from
    // position 0 makes this a test of the prefix.
    EXPECT_EQ(attachment["content"].get<std::string>().rfind("/9j/", 0), 0u) << "Base64 of a JPEG file";

    ASSERT_TRUE(runUntil([&] { return !overlay(); }, 200)) << "the overlay never left";
    // Comparing the whole list also shows that the sign-up form's container reached no label: a
    // stored user is not asked again.
    EXPECT_EQ(reached, (std::vector<std::string>{"ColoringSnapshotFormMC onSuccess"}));
    EXPECT_EQ(main->currentLabel(), "coloring") << "the coloring screen stays";

    // A second press after the first overlay left sends a second picture.
    rt.http().respondWith(reply("[{\"status\":\"rejected\"}]"));
    MainMC::checkIfRegistered(false);
    // A refused picture takes the overlay away too, by way of onFail.
    ASSERT_TRUE(runUntil([&] { return !overlay(); }, 300));
    EXPECT_EQ(rt.http().requests().size(), 2u);
    EXPECT_EQ(played(CAMERA), 2);
    EXPECT_EQ(std::count(reached.begin(), reached.end(), "ColoringSnapshotFormMC onFail"), 1);
}

TEST_F(SnapshotFormTest, WithNoUserTheFormComesFirstAndTheOverlayFollowsOnlyAnAcceptedSignUp) {
    watchContainer();
    launchToColoring();
    MainMC::checkIfRegistered(false);
    ASSERT_TRUE(runUntil([&] { return form() && form()->nameField(); }, 100));
    EXPECT_FALSE(overlay()) << "the form, not the overlay";
    tapClip(form()->childByName("cancelButtonMC"), "cancel");
    ASSERT_TRUE(runUntil([&] { return !container(); }, 100));
    // A few more frames, in case the overlay were to follow late.
    frames(5);
    EXPECT_FALSE(overlay()) << "after a cancel nothing more";
    EXPECT_TRUE(rt.http().requests().empty()) << "nothing is sent";

    // The cancel stored no user, so the same call brings the form again.
    MainMC::checkIfRegistered(false);
    ASSERT_TRUE(runUntil([&] { return form() && form()->nameField(); }, 100));
    fill("Sara", "Jordan", "parent@example.org");
    // Two replies in the order of use: the first accepts the sign-up, the second answers the
    // picture that the overlay sends right after it.
    rt.http().respondWith(reply("[{\"status\":\"sent\"}]"));
    rt.http().respondWith(reply("[{\"status\":\"sent\"}]"));
    tapSubmit();
    ASSERT_TRUE(runUntil([&] { return overlay() != nullptr; }, 200)) << "the overlay follows the sign-up";
    EXPECT_EQ(stored(Constants::USER_NAME_ID), "Sara");
    ASSERT_EQ(rt.http().requests().size(), 2u);
    // Request 0 is the sign-up, request 1 the painting; only the attachment is looked at here.
    EXPECT_TRUE(requestJson(1)["message"].contains("attachments"));
    EXPECT_EQ(main->currentLabel(), "coloring");
}

/// The picture that goes, on the wide screens where the menus and the page's sides fall inside
/// the stage the picture is drawn from.
class SnapshotPictureTest : public SnapshotFormTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    // The screen size must be known when the runtime is built, so the parameter is read in the
    // initializer list.
    SnapshotPictureTest()
        : SnapshotFormTest(rt::headless::HeadlessOptions{.screenWidth = GetParam().first, .screenHeight = GetParam().second}) {
        // Replaced before any launch, so that the overlay and the test's own capture both draw
        // real pixels.
        rt.runtime().platform().renderer =
            std::make_shared<rt::render::CairoRenderer>(std::make_shared<rt::render::Painter>(FLOW_CONTENT_DIR));
    }
};

TEST_P(SnapshotPictureTest, ThePictureShowsThePaintingFramedAndNothingOfTheMenusOrTheOverlay) {
    // With a user stored, the overlay comes without the form in between.
    storeUser("Sara");
    MainMC::setDevelopmentSwitches({.startGameType = "coloring", .startLetter = 6});
    launch();
    // The menu has to be visible before the picture is taken; otherwise its absence from the
    // picture would prove nothing.
    ASSERT_TRUE(runUntil([&] { return find("topLeftMenuMC/nextButtonMC") && find("topLeftMenuMC/nextButtonMC")->isVisible(); }));
    MainMC::setDevelopmentSwitches({});
    auto* book = dynamic_cast<ColoringBook*>(find("coloringContentMC/coloringBookMC"));
    ASSERT_TRUE(book);
    tapClip(book->swatch(6), "the red swatch");
    frames(20);
    const rt::Rect paper = book->canvas()->bounds();
    // A red stroke across the paper, from edge to edge.
    const double y = paper.y + paper.height / 2;
    rt.stage().postPointerDown({paper.x + 2, y});
    frame();
    for (int i = 1; i <= 40; ++i) {
        // Forty moves, one to a frame. The last, at i = 40, lands on the paper's right edge less
        // 2, where the pointer is then lifted.
        rt.stage().postPointerMove({paper.x + 2 + (paper.width - 4) * i / 40, y});
        frame();
    }
    rt.stage().postPointerUp({paper.right() - 2, y});
    frame();

    MainMC::checkIfRegistered(false);
    ASSERT_TRUE(overlay());
    // What the overlay drew into its mail, taken again at the same moment.
    const auto picture = rt.runtime().platform().renderer->captureStage(rt.stage(), ColoringSnapshotForm::SNAPSHOT_SCALE);
    ASSERT_TRUE(picture);
    auto at = [&](double sx, double sy) {
        // From stage to picture coordinates, two pixels to a unit, held within the picture. The
        // point (10, 5) becomes pixel (20, 10).
        const int px = std::clamp(int(sx * 2), 0, picture->width - 1), py = std::clamp(int(sy * 2), 0, picture->height - 1);
        // Rows follow each other without gaps, three bytes to a pixel. In a picture 2048 wide,
        // pixel (20, 10) starts at (10 * 2048 + 20) * 3 = 61500.
        const std::size_t i = (std::size_t(py) * std::size_t(picture->width) + std::size_t(px)) * 3;
        return std::array<int, 3>{picture->rgb[i], picture->rgb[i + 1], picture->rgb[i + 2]};
    };
    auto near = [](std::array<int, 3> a, std::array<int, 3> b) {
        // Adds up the differences of the three channels, so slight changes from drawing pass: 2 in
        // each makes 6, which is below 12.
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) < 12;
    };
    const std::array<int, 3> red{0xbe, 0x1e, 0x2d}, mat{0xfd, 0xf6, 0xe3};
    // The stroke shows across the whole paper (beside the page's lines, which lie over it).
    for (int i = 1; i < 10; ++i) {
        // Nine points at the tenths of the width, leaving out both ends. A page line may cover one
        // of them, so the points 6 to either side count as well.
        const double x = paper.x + paper.width * i / 10;
        EXPECT_TRUE(near(at(x, y), red) || near(at(x + 6, y), red) || near(at(x - 6, y), red)) << "stroke at " << i;
    }
    // Everything of the stage beyond the paper's frame is the mat: no button, lantern, child or banner.
    const rt::Rect framed = paper.inflated(30);
    // Samples every fourth unit both ways, 256 by 192 points, and counts the misses so that a
    // failure gives one number and not thousands of messages.
    int stray = 0;
    for (double sy = 0.5; sy < 768; sy += 4)
        for (double sx = 0.5; sx < 1024; sx += 4)
            if (!framed.contains({sx, sy}) && !near(at(sx, sy), mat)) ++stray;
    EXPECT_EQ(stray, 0) << "points of the picture beyond the painting that are not the mat";
    // The paper lies inside the picture.
    EXPECT_GE(paper.x, 0);
    EXPECT_LE(paper.right(), 1024);
}

// The first screen has the stage's own 4:3 shape; the other two are wider, which brings the menus
// and the page's sides into the stage.
INSTANTIATE_TEST_SUITE_P(Screens, SnapshotPictureTest,
                         ::testing::Values(std::pair{1024, 768}, std::pair{1920, 1080}, std::pair{2560, 1080}));

} // namespace
} // namespace game::test

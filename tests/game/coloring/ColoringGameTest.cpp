/*
 * Runs a whole coloring page on the test stage, from its opening through painting to its exit, and
 * checks what it shows, logs and broadcasts. A test places the page for a letter, steps frames to
 * reach a point on its timeline, then paints through pointer events or broadcasts a request
 * through GameLogic. Results are read from the clips, from the debug lines, which are emptied each
 * time they are taken, and from a recorder listening for three GameLogic events.
 */
#include "ColoringTestSupport.hpp"

#include "game/actors/ActorBase.hpp"

#include "rt/render/Png.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace game::test {
namespace {

using Strings = std::vector<std::string>;

// Keeps the type of every event it hears, in order of arrival. The type is copied into a string,
// so the record does not depend on the event outliving the call.
struct HubRecorder : rt::Trackable {
    Strings events;
    void on(rt::Event& e) { events.push_back(std::string(e.type())); }
    int count(std::string_view type) const { return int(std::count(events.begin(), events.end(), type)); }
};

class ColoringGameTest : public ColoringTest {
protected:
    ColoringGameTest() {
        // Listening starts in the constructor, before a test places its page, so events sent
        // during the opening are counted too. Only these three types are recorded; count() gives 0
        // for others.
        for (std::string_view type : {GameLogic::ON_DISPLAY_NEXT_BUTTON_NO_ANIMATION_REQUESTED,
                                      GameLogic::ON_LANTERN_LEVEL_UP_REQUESTED, GameLogic::ON_EXIT_CONTENT_REQUESTED})
            GameLogic::addEventListener(type, &hub, &HubRecorder::on);
    }
    /// A stage point on the paper, from the paper's top-left corner.
    rt::Point onPaper(ColoringGamesMC& game, double x, double y) const {
        // Going through the canvas keeps the point right wherever the page stands and whatever
        // content scale it has.
        return game.coloringBook()->canvas()->localToGlobal({x, y});
    }
    static int count(const Strings& lines, std::string_view line) {
        return int(std::count(lines.begin(), lines.end(), line));
    }

    HubRecorder hub;
};

TEST_F(ColoringGameTest, PageShowsTheLettersOutlineAndItsSceneryWithTheAnimal) {
    ColoringGamesMC* game = placeGame(5);
    ASSERT_TRUE(game);
    const Strings lines = rt.takeDebugLines();
    EXPECT_EQ(count(lines, "coloring : Skill Mode : 5"), 1);
    rt::Clip* outline = game->coloringBook()->childByName("outlineMC");
    EXPECT_EQ(outline->currentFrame(), 5);
    EXPECT_FALSE(outline->isPlaying());
    EXPECT_FALSE(outline->isPointerEnabled());
    EXPECT_EQ(game->childByName("backgroundMC")->currentFrame(), 5);
    ASSERT_TRUE(game->character());
    EXPECT_EQ(game->character()->name(), "grasshopperActor");
    // 4:3: the content scale is 1 and the buttons keep the timeline's places, with no lines.
    EXPECT_DOUBLE_EQ(game->scaleX(), 1);
    EXPECT_EQ(count(lines, "Coloring test: 1024 : 768"), 0);

    game->characterHop();
    EXPECT_EQ(game->character()->currentLabel(), "hop");
}

TEST_F(ColoringGameTest, WideScreenScalesToTheContentScaleOnceAndPlacesTheButtons) {
    // The screen is set before the page is placed, because the scale and button places are checked
    // with no frames stepped in between.
    rt.device().setScreen(1920, 1080);
    ColoringGamesMC* game = placeGame(2);
    // At a height of 768 a 16:9 screen is 1365.33 units wide. The whole number 1365 gives 1.3330
    // and the fraction 1.3333, both within the tolerance of 1e-3.
    const double scale = 1365.0 / 1024;
    EXPECT_NEAR(game->scaleX(), scale, 1e-3);
    EXPECT_NEAR(game->scaleY(), scale, 1e-3);
    rt::Clip* camera = game->childByName("cameraButtonMC");
    rt::Clip* email = game->childByName("emailButtonMC");
    EXPECT_DOUBLE_EQ(camera->x(), -412);
    EXPECT_DOUBLE_EQ(camera->y(), ColoringGame::BUTTONS_Y);
    EXPECT_DOUBLE_EQ(email->x(), 426);
    EXPECT_DOUBLE_EQ(email->y(), ColoringGame::BUTTONS_Y);
    const Strings lines = rt.takeDebugLines();
    const auto test = std::find(lines.begin(), lines.end(), "Coloring test: 1365 : 768");
    ASSERT_NE(test, lines.end());
    // The two lines after the match are indexed below, so the log must hold at least three lines
    // from it on.
    ASSERT_GE(lines.end() - test, 3);
    EXPECT_EQ(test[1].rfind("Camera Button XY start: ", 0), 0u);
    EXPECT_EQ(test[2], "Camera Button XY end: -412 : -54");

    // Entering again sets the same scale, never a product of the two.
    rt::Clip::Ptr held = m_root->removeChild(game);
    // The pointer held keeps the page alive while it is off the stage. A scale multiplied on entry
    // would now be about 1.78 instead of 1.33.
    m_root->addChild(held);
    EXPECT_NEAR(game->scaleX(), scale, 1e-3);
}

TEST_F(ColoringGameTest, OpeningWaitsAtThePaintingStopWithTheNextButtonShown) {
    ColoringGamesMC* game = placeGame(1);
    frames(131);
    EXPECT_EQ(hub.count(GameLogic::ON_DISPLAY_NEXT_BUTTON_NO_ANIMATION_REQUESTED), 1);
    // A hundred frames more show that the timeline really rests at the stop and did not merely
    // pass it.
    frames(100);
    EXPECT_EQ(game->currentFrame(), ColoringGamesMC::PAINTING_STOP);
    EXPECT_FALSE(game->isPlaying());
    for (int i = 0; i < ColoringBook::SWATCH_COUNT; ++i) EXPECT_DOUBLE_EQ(game->coloringBook()->swatch(i)->alpha(), 1);
}

TEST_F(ColoringGameTest, FirstStrokeOpensTheSendButtonEvenAsASinglePoint) {
    ColoringGamesMC* game = placeGame(1);
    frames(60);
    rt::Clip* email = game->childByName("emailButtonMC");
    EXPECT_DOUBLE_EQ(email->alpha(), 0.2);
    EXPECT_FALSE(email->isPointerEnabled());
    rt.takeDebugLines();
    // One point means a press and release without a move, the smallest stroke there is.
    stroke({onPaper(*game, 100, 100)});
    EXPECT_EQ(rt.takeDebugLines(), Strings{"painted"});
    EXPECT_DOUBLE_EQ(email->alpha(), 1);
    EXPECT_TRUE(email->isPointerEnabled());
}

TEST_F(ColoringGameTest, NextBeforeThePaintingStopClosesAtOnceAndNothingIsPaintedOrSentAfter) {
    ColoringGamesMC* game = placeGame(1);
    frames(139);
    stroke({onPaper(*game, 100, 100)});
    GameLogic::broadcastGoToExitToGameMC();
    // No frames are stepped after the broadcast, so the jump to the closing part has to happen
    // within that call.
    EXPECT_EQ(game->currentFrame(), 152);
    EXPECT_EQ(game->currentFrameLabel(), "closePaper");
    for (int i = 0; i < ColoringBook::SWATCH_COUNT; ++i) EXPECT_DOUBLE_EQ(game->coloringBook()->swatch(i)->alpha(), 0);

    // The page is closed: a press on the paper paints nothing and the send button is deaf.
    rt::BitmapClip* painting = game->coloringBook()->lastBitmap();
    // Drops the lines of the first stroke, which would otherwise be found by the check for an
    // empty log below.
    rt.takeDebugLines();
    stroke({onPaper(*game, 200, 200)});
    rt::Clip* email = game->childByName("emailButtonMC");
    rt.stage().pointerDown(email->localToGlobal({0, 0}));
    rt.stage().pointerUp(email->localToGlobal({0, 0}));
    // A finished stroke replaces the painting with a new bitmap, so the same pointer means that
    // nothing was painted.
    EXPECT_EQ(game->coloringBook()->lastBitmap(), painting);
    EXPECT_EQ(rt.takeDebugLines(), Strings{});

    // Ten frames on from 152 bring the timeline to 162, where the lantern is asked for.
    frames(10);
    EXPECT_EQ(hub.count(GameLogic::ON_LANTERN_LEVEL_UP_REQUESTED), 1) << "no lantern at frame 162";
    frames(120);
    EXPECT_EQ(game->currentFrame(), ColoringGamesMC::LAST_STOP);
    EXPECT_FALSE(game->isPlaying());
    const Strings lines = rt.takeDebugLines();
    EXPECT_EQ(count(lines, "exiting game"), 1);
    EXPECT_EQ(hub.count(GameLogic::ON_EXIT_CONTENT_REQUESTED), 1) << "the game was not reported complete once";
    // The request was heard once: a second one moves nothing.
    GameLogic::broadcastGoToExitToGameMC();
    EXPECT_EQ(game->currentFrame(), ColoringGamesMC::LAST_STOP);
}

TEST_F(ColoringGameTest, AnimalCuesWithoutAnAnimalDoNothing) {
    // A one-frame symbol without children, tied to the page's class by name, gives a page that has
    // no animal to find.
    auto s = rt::Symbol::make("BareColoring", 1);
    s->setClassName("ColoringGamesMC");
    rt.library().add(s);
    auto clip = rt.library().create("BareColoring");
    auto* game = dynamic_cast<ColoringGame*>(m_root->addChild(std::move(clip)));
    ASSERT_TRUE(game);
    EXPECT_EQ(game->character(), nullptr);
    // There is nothing to compare afterwards: the test passes when each cue returns without
    // touching the missing animal.
    game->characterLookUp();
    game->characterLookUpExit();
    game->characterCorrect();
    game->characterSmileBigWhenDone();
    game->characterHop();
}

// The page of a letter after three strokes in three colours, written as a picture to look at:
// the strokes lie under the outline, the animal stands beside the paper.
TEST_F(ColoringGameTest, PaintedPageShowsTheStrokesUnderTheOutline) {
    for (int letter : {1, 11}) {
        ColoringGamesMC* game = placeGame(letter);
        frames(150);
        ColoringBook* book = game->coloringBook();
        const int swatches[] = {6, 3, 9};
        for (int i = 0; i < 3; ++i) {
            rt::Clip* swatch = book->swatch(swatches[i]);
            rt.stage().pointerDown(swatch->localToGlobal({0, 0}));
            rt.stage().pointerUp(swatch->localToGlobal({0, 0}));
            // Each stroke is a wave of 31 points, x from 40 to 490 and y within 30 of its middle
            // line. The middles are 110, 210 and 310, so the strokes stay in bands 80 to 140, 180
            // to 240 and 280 to 340 and never cross.
            std::vector<rt::Point> points;
            for (int k = 0; k <= 30; ++k)
                points.push_back(onPaper(*game, 40 + k * 15, 110 + i * 100 + 30 * std::sin(k * 0.5)));
            stroke(points);
        }
        frames(2);
        rt::Bitmap shot = picture();
        const std::string file = std::string(PICTURE_DIR) + "/coloring_page_" + std::to_string(letter) + ".png";
        // The result holds a value only when writing failed.
        EXPECT_FALSE(rt::render::writePng(shot, file).has_value());
        // A point of a stroke may lie under one of the page's lines: one of three points along
        // the stroke shows its colour.
        for (int i = 0; i < 3; ++i) {
            // Repeats the formula the stroke was drawn with, so each k names a point the pointer
            // really visited. For k = 20 in the first stroke that is x 340, y about 94.
            const auto shows = [&](int k) {
                const rt::Point p = onPaper(*game, 40 + k * 15, 110 + i * 100 + 30 * std::sin(k * 0.5));
                return near(at(shot, p), rt::Color::rgb(ColoringBook::COLORS[swatches[i]]), 40);
            };
            EXPECT_TRUE(shows(20) || shows(18) || shows(22)) << "letter " << letter << " stroke " << i;
        }
        // Takes the page away before the next letter, so that its picture shows one page alone.
        m_root->removeChild(game);
        frames(1);
    }
}

} // namespace
} // namespace game::test

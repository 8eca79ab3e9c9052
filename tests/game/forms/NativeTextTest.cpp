/*
 * Checks how the NativeText wrapper drives the native input behind it, using the fake input of the
 * headless runtime. Values set off the stage are only kept; adding the wrapper to the stage lays
 * the input out and shows it, and removing it disposes of the input. The tests therefore set
 * values first, add the text, and then compare the viewport, the drawn outline or the event
 * target.
 */
#include "game/classes/NativeText.hpp"

#include "rt/headless/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

class NativeTextTest : public ::testing::Test, public rt::Trackable {
public:
    void onFocusIn(rt::Event& e) { targets.push_back(e.target()); }

protected:
    // The cast to a reference throws if the input is not the fake, so callers need no null check.
    rt::headless::FakeTextField& native(NativeText& t) { return dynamic_cast<rt::headless::FakeTextField&>(*t.st()); }

    // Ascent and descent add up to 1.0, which makes the font's height equal to its size and the
    // expected numbers easy to work out.
    rt::headless::HeadlessRuntime rt;  // the fake measures an ascent of 0.8 and a descent of 0.2 of the size
    std::vector<rt::EventDispatcher*> targets;
};

TEST_F(NativeTextTest, OffTheStageNothingIsPlacedAndEnteringLaysOutWithTheLatestValues) {
    auto text = NativeText::make();
    text->setFontSize(34);
    text->setPosition(10, 20);
    text->setWidth(300);
    text->setX(252);
    text->setY(147);
    text->setWidth(200.7);
    EXPECT_EQ(text->width(), 200u) << "whole pixels, the fraction cut";
    EXPECT_FALSE(native(*text).isShown());
    EXPECT_TRUE(native(*text).viewport().isEmpty()) << "nothing placed off the stage";

    rt.stage().clip().addChild(text);
    EXPECT_TRUE(native(*text).isShown());
    // Border 0: the viewport starts at x and y, as wide as the width, 2 x 34 - 34 high.
    EXPECT_EQ(native(*text).viewport(), (rt::Rect{252, 147, 200, 34}));
    EXPECT_EQ(text->height(), 38u) << "the font's height, and 4";
    EXPECT_TRUE(text->graphics().isEmpty()) << "no border drawn";
}

TEST_F(NativeTextTest, BorderAndLinesShapeTheViewportAndTheOutline) {
    auto text = NativeText::make(2);
    EXPECT_TRUE(text->style().multiline);
    text->setFontSize(20);
    text->setWidth(101);
    rt.stage().clip().addChild(text);
    // Set after the text is on the stage, so the change itself has to lay the input out again.
    text->setBorderThickness(2);
    // left and top moved in by the border; width 101 - 5; height (40 - 20) x 2 lines.
    EXPECT_EQ(native(*text).viewport(), (rt::Rect{2, 2, 96, 40}));
    EXPECT_EQ(text->height(), 20u * 2 + 4 + 4);
    ASSERT_EQ(text->graphics().shapes().size(), 1u);
    const auto& outline = std::get<rt::RectArt>(text->graphics().shapes()[0]);
    // The width of 101 less the border of 2; the outline's height of 48 is the full height checked
    // above.
    EXPECT_EQ(outline.width, 99);
    EXPECT_EQ(outline.height, 48);
    EXPECT_EQ(outline.paint.strokeWidth, 2);
    EXPECT_FALSE(outline.paint.fill);
}

TEST_F(NativeTextTest, NativeEventsReachListenersWithTheNativeInputAsTarget) {
    auto text = NativeText::make();
    // Inside a test, this points to the class the macro generates; the cast makes it match the
    // class of the handler.
    text->addEventListener(rt::TextField::FOCUS_IN, static_cast<NativeTextTest*>(this), &NativeTextTest::onFocusIn);
    rt.stage().clip().addChild(text);
    text->assignFocus();
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0], text->st());
    EXPECT_NE(targets[0], static_cast<rt::EventDispatcher*>(text.get()));
}

TEST_F(NativeTextTest, LeavingTheStageDisposesOfTheNativeInputForGood) {
    auto text = NativeText::make();
    rt.stage().clip().addChild(text);
    text->setText("Sara");
    text->removeFromParent();
    EXPECT_FALSE(native(*text).isShown());
    EXPECT_TRUE(native(*text).isDisposed());
    // Adding it again does not revive the input, so a screen shown a second time needs a new
    // NativeText.
    rt.stage().clip().addChild(text);
    EXPECT_FALSE(native(*text).isShown()) << "a wrapper serves one showing";
}

} // namespace
} // namespace game

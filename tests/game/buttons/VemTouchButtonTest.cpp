/*
 * Drives VemTouchButton with simulated pointer events and checks the held state, scale and
 * timeline frame that follow. Where a scale is read, ten frames are stepped first, so the value is
 * the settled end of the change and not one on the way.
 */
#include "ButtonTestSupport.hpp"

#include "game/vem/VemTouchButton.hpp"

namespace game::test {
namespace {

using VemTouchButtonTest = ButtonTest;

TEST_F(VemTouchButtonTest, PressShrinksToAbsoluteNinetyPercentAndAReleaseElsewhereRestoresScaleOne) {
    // Placed at 1.5: the press and release scales are absolute, not relative to the placement.
    auto* button = place<VemTouchButton>("PauseOverlayResumeButton", "plain", 300, 300, 1.5);
    press({300, 300});
    EXPECT_TRUE(button->isHeld());
    frames(10);
    EXPECT_DOUBLE_EQ(button->scaleX(), 0.9);
    EXPECT_DOUBLE_EQ(button->scaleY(), 0.9);

    release({900, 700});  // far from the button
    EXPECT_FALSE(button->isHeld());
    frames(10);
    EXPECT_DOUBLE_EQ(button->scaleX(), 1);
    EXPECT_DOUBLE_EQ(button->scaleY(), 1);
}

TEST_F(VemTouchButtonTest, ReleaseOutsideTheWindowStillRestoresTheButton) {
    auto* button = place<VemTouchButton>("PauseOverlayResumeButton", "plain", 300, 300);
    press({300, 300});
    frames(10);
    // Unlike release(), this call gives no stage point, so the button has to recover without a
    // position.
    rt.stage().pointerUpOutside();
    frames(10);
    EXPECT_DOUBLE_EQ(button->scaleX(), 1);
    // And it is idle again: the next press shrinks it anew.
    press({300, 300});
    frames(10);
    EXPECT_DOUBLE_EQ(button->scaleX(), 0.9);
}

TEST_F(VemTouchButtonTest, ChildrenNeverTakeThePointerSoTheWholeButtonIsOneTarget) {
    auto* button = place<VemTouchButton>("MenuButton", "b_1", 400, 400);
    EXPECT_EQ(rt.stage().hitTest({400, 400}), button);
    EXPECT_FALSE(button->isChildPointerEnabled());
}

TEST_F(VemTouchButtonTest, FrameOptionMovesTheTimelineToDownAndUpOnlyWhenBypassIsOff) {
    // With the labels on frames 5 and 12, the frame number alone tells an untouched clip (1) from
    // one sent to "down" or "up".
    auto sym = rt::Symbol::make("Swatch", 20, {{"down", 5}, {"up", 12}});
    sym->setClassName("VemTouchButton");
    // The square spans -20 to 20 around the clip's origin, so a press at the clip's own position
    // lands in its middle.
    sym->addArt({rt::RectArt{-20, -20, 40, 40, 0, {rt::Color{255, 0, 0, 1}, {}, 1}}});
    rt.library().add(sym);
    auto make = [&](const char* name) {
        auto clip = std::dynamic_pointer_cast<VemTouchButton>(rt.library().create("Swatch"));
        clip->setName(name);
        // Stopped here, so isPlaying() being true after the press shows that the press started the
        // timeline.
        clip->stop();
        return clip;
    };
    auto bypassed = make("bypassed");
    bypassed->setPosition(100, 100);
    auto framed = make("framed");
    framed->setPosition(300, 100);
    framed->setBypassFrameAnimations(false);
    VemTouchButton* b = static_cast<VemTouchButton*>(m_root->addChild(bypassed));
    VemTouchButton* f = static_cast<VemTouchButton*>(m_root->addChild(framed));

    // Nothing set the option on this clip, so the check also pins bypass as the default.
    tap({100, 100});
    EXPECT_EQ(b->currentFrame(), 1);

    press({300, 100});
    EXPECT_EQ(f->currentFrame(), 5);
    EXPECT_TRUE(f->isPlaying());
    release({300, 100});
    EXPECT_EQ(f->currentFrame(), 12);
}

} // namespace
} // namespace game::test

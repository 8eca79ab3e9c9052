#pragma once

#include "rt/Geometry.hpp"

namespace rt {
class Clip;
}

namespace game {

/// The screen geometry: how the fixed stage meets the device's screen when the full stage height
/// is shown. Every value is worked out anew from the platform on each call. On a system whose
/// name contains "Mac OS", on a 4:3 screen and on a screen with a side of 0 the visible rectangle
/// is the stage itself: scale 1, factor 0, gutter 0.
class VemScreen {
public:
    /// Height divided by width of a 4:3 screen.
    static constexpr double ASPECT_4x3 = 0.75;
    /// The constant of the translation factor (not 10/3: a scale of 1.3 gives 0.999999).
    static constexpr double TRANSLATION_FACTOR_SLOPE = 3.33333;
    /// The widest visible rectangle, in stage units, that any screen shape gives.
    static constexpr double MAX_VISIBLE_WIDTH = 1e6;

    /// The root clip whose stage gives the stage size; held weakly. Until one is assigned, or
    /// while it is off the stage, the stage's own size (1024 x 768) serves.
    static void assignRootMC(rt::Clip& root);
    /// The system's name contains "Mac OS" (case-sensitive).
    static bool isComputer();
    /// 4 x height == 3 x width exactly; false when a side is 0.
    static bool hasAspectRatio4x3();
    /// In stage units: width a whole number (halves up, at most MAX_VISIBLE_WIDTH), x = (stage width - width) / 2 cut
    /// toward zero, y 0, height the stage height.
    static rt::Rect screenRect();
    /// The visible width over the stage width (1 for the stage's own rectangle).
    static double gameContentMCScale();
    /// 0 below a scale of 1, 1 above 1.3, else (scale - 1) x 3.33333.
    static double translationScaleFactor();
    /// (visible width - stage width) / 2 cut toward zero: positive on wide screens, negative on
    /// narrow ones.
    static int deviceHorizontalGutterWidth();
    /// x -= gutter; each call moves the clip again.
    static void translateLeftMenuMC(rt::Clip& clip);
    /// x += gutter; each call moves the clip again.
    static void translateRightMenuMC(rt::Clip& clip);
    /// Sets the clip's scale on both axes to the content scale, about the stage's centre: the
    /// clip moves so that what stands at the stage's centre stays there, and the scaled content
    /// is centred on the visible rectangle. Its position is read as the placed one scaled by its
    /// present scale, so a second call with the same content scale changes nothing.
    static void scaleContentAboutStageCentre(rt::Clip& clip);
    /// Euclid's rule: b = 0 gives a, else the result for b and a mod b.
    static double greatestCommonDenominator(int a, int b);
    /// The visible width in stage units.
    static unsigned width();
    /// The visible height in stage units (the stage height).
    static unsigned height();
};

} // namespace game

/*
 * Works out how much of the stage's width the device shows and fits clips to it. The measures
 * start from the platform's screen size and the root clip's stage size; screenRect combines the
 * two, and the scale, the translation factor and the gutter are derived from its width. Only the
 * weak handle to the root is kept between calls. The translate and scale methods apply these
 * measures to the clip they are given.
 */
#include "game/classes/VemScreen.hpp"

#include "game/classes/RunScoped.hpp"

#include "rt/Clip.hpp"
#include "rt/Runtime.hpp"
#include "rt/Stage.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace game {

namespace {

struct ScreenState {
    rt::Weak<rt::Clip> root;
};

RunScoped<ScreenState> g_state;

struct Screen {
    std::string os;
    int width = 0;
    int height = 0;
};

// Without a current run or a device the sides stay 0, which makes screenRect fall back to the
// stage rectangle.
Screen screen() {
    Screen s;
    if (rt::Runtime* run = rt::Runtime::currentOrNull(); run && run->platform().device) {
        s.os = run->platform().device->osName();
        s.width = run->platform().device->screenWidth();
        s.height = run->platform().device->screenHeight();
    }
    return s;
}

struct StageSize {
    double width = rt::Stage::WIDTH;
    double height = rt::Stage::HEIGHT;
};

StageSize stageSize() {
    if (const rt::Clip* root = g_state.get().root.get(); root && root->stage())
        return {root->stage()->width(), root->stage()->height()};
    return {};
}

// The stage's own rectangle stands for the screen: a computer, a 4:3 screen, or a resolution
// that cannot be reduced (a side of 0 would divide by zero).
bool showsTheStageAsItIs(const Screen& s) {
    return s.width <= 0 || s.height <= 0 || s.os.find("Mac OS") != std::string::npos ||
           4 * std::int64_t(s.height) == 3 * std::int64_t(s.width);
}

} // namespace

void VemScreen::assignRootMC(rt::Clip& root) { g_state.get().root = &root; }

bool VemScreen::isComputer() { return screen().os.find("Mac OS") != std::string::npos; }

bool VemScreen::hasAspectRatio4x3() {
    const Screen s = screen();
    // Multiplied in 64 bits so that large sides cannot overflow. For 1024 x 768 both products are
    // 3072.
    return s.width > 0 && s.height > 0 && 4 * std::int64_t(s.height) == 3 * std::int64_t(s.width);
}

// For 1920 and 1080 the remainders are 840, 240, 120 and 0, giving 120. The result is a double so
// that the divisions in screenRect are not cut to whole numbers.
double VemScreen::greatestCommonDenominator(int a, int b) {
    std::int64_t x = a, y = b;
    while (y != 0) {
        const std::int64_t r = x % y;
        x = y;
        y = r;
    }
    return double(x);
}

// A 1920 x 1080 screen reduces to 16:9. On a 1024 x 768 stage one height unit is 85.33, so the
// visible width is 1365.33, rounded to 1365, and x is -170.5 cut to -170.
rt::Rect VemScreen::screenRect() {
    const Screen s = screen();
    const StageSize stage = stageSize();
    if (showsTheStageAsItIs(s)) return {0, 0, stage.width, stage.height};
    const double g = greatestCommonDenominator(s.width, s.height);
    const double wr = s.width / g, hr = s.height / g;
    const double heightUnit = stage.height / hr;
    // However odd the screen's shape, the visible width stays a number that converts and draws.
    const auto visibleWidth = unsigned(std::min(std::floor(heightUnit * wr + 0.5), MAX_VISIBLE_WIDTH));
    const auto x = int(std::trunc((stage.width - double(visibleWidth)) / 2));
    return {double(x), 0, double(visibleWidth), stage.height};
}

double VemScreen::gameContentMCScale() {
    if (showsTheStageAsItIs(screen())) return 1;
    // Uses the rounded width, so the 16:9 case gives 1365 / 1024, slightly less than 4/3.
    return screenRect().width / stageSize().width;
}

double VemScreen::translationScaleFactor() {
    const double s = gameContentMCScale();
    if (s < 1) return 0;
    if (s > 1.3) return 1;
    // Rises linearly between the two limits: a scale of 1.2 gives 0.666666.
    return (s - 1) * TRANSLATION_FACTOR_SLOPE;
}

int VemScreen::deviceHorizontalGutterWidth() {
    return int(std::trunc((screenRect().width - stageSize().width) / 2));
}

// On a narrow screen the gutter is negative, so the left menu moves right, into view.
void VemScreen::translateLeftMenuMC(rt::Clip& clip) { clip.setX(clip.x() - deviceHorizontalGutterWidth()); }

void VemScreen::translateRightMenuMC(rt::Clip& clip) { clip.setX(clip.x() + deviceHorizontalGutterWidth()); }

void VemScreen::scaleContentAboutStageCentre(rt::Clip& clip) {
    const StageSize stage = stageSize();
    rt::Point centre{stage.width / 2, stage.height / 2};
    // The clip's position is in its parent's coordinates, so the centre must be converted to them
    // too.
    if (const rt::Clip* parent = clip.parent()) centre = parent->globalToLocal(centre);
    const double scale = gameContentMCScale();
    // What the clip's position would be at scale 1, taken back through the scale it has now.
    const double now = clip.scaleX();
    const double step = now != 0 ? scale / now : scale;
    clip.setScaleX(scale);
    clip.setScaleY(scale);
    clip.setX(centre.x + (clip.x() - centre.x) * step);
    clip.setY(centre.y + (clip.y() - centre.y) * step);
}

unsigned VemScreen::width() { return unsigned(screenRect().width); }

unsigned VemScreen::height() { return unsigned(screenRect().height); }

} // namespace game

/*
 * Checks how a desktop window shows a stage and turns SDL events into stage input, device events,
 * full-screen changes and close requests. Each test opens a window on a small scene, pushes
 * synthetic SDL events or presents a frame, and then looks at the pixels, the listeners or the
 * window's state. The window acts on pushed events only when polled, and pointer and activation
 * listeners run later still, in the next stage pass. Sample points are worked out from the
 * window's current view, because the display may not grant exactly the requested size.
 */
#include "rt/Clip.hpp"
#include "rt/Stage.hpp"
#include "rt/desktop/Window.hpp"
#include "rt/headless/HeadlessRuntime.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

namespace rt::desktop {
namespace {

constexpr Color RED{220, 0, 0, 1};
constexpr Color BLUE{0, 0, 220, 1};

// Compares the first three bytes as red, green and blue. Each may be off by at most 7, so 213
// passes for 220 and 212 does not.
bool near(const std::uint8_t* px, Color c) {
    return std::abs(px[0] - c.r) < 8 && std::abs(px[1] - c.g) < 8 && std::abs(px[2] - c.b) < 8;
}

RectArt rect(double x, double y, double w, double h, Color fill) {
    RectArt r{x, y, w, h, 0, {}};
    r.paint.fill = fill;
    return r;
}

// A window over a stage whose root has a blue square at the stage's left edge and a red one beyond
// it, where only a wide window shows it.
class WindowTest : public ::testing::Test {
protected:
    void open(int width, int height) {
        std::string error;
        window = Window::open({"test", width, height}, error);
        ASSERT_NE(window, nullptr) << error;
        auto scene = Symbol::make("Scene", 1);
        scene->addArt({rect(0, 0, 100, 768, BLUE)});
        // The red strip covers x from -200 to -100 and leaves a white gap before the blue one at
        // 0. Tests sample the strips at -150 and 50, their middles, far from any blurred edge.
        scene->addArt({rect(-200, 0, 100, 768, RED)});
        rt.library().add(scene);
        // Linking has to come after the symbol is added and before a clip is created from it.
        rt.library().link();
        rt.stage().setRoot(rt.library().create("Scene"));
    }
    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    SDL_Event mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so only the struct that belongs to the event's type is filled.
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = SDL_GetWindowID(SDL_GetMouseFocus());
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }

    headless::HeadlessRuntime rt;
    render::Painter painter;
    DesktopDevice device;
    // Declared last, so the window is destroyed before the device, painter and runtime that the
    // tests use with it.
    std::unique_ptr<Window> window;
};

TEST_F(WindowTest, WideWindowShowsTheFullHeightCentredAndWhatStandsBeyondTheSides) {
    open(1536, 768);
    // The poll comes before the size checks because that is where the device is handed to the
    // window.
    window->pollEvents(rt.stage(), device);
    EXPECT_EQ(device.screenWidth(), window->pixelWidth());
    EXPECT_EQ(device.screenHeight(), window->pixelHeight());
    window->present(rt.stage(), painter);
    auto shown = window->readPixels();
    ASSERT_TRUE(shown.has_value());
    ASSERT_EQ(shown->width, window->pixelWidth());
    const StageView v = window->view(rt.stage());
    // The middle of the red strip is 150 units left of the stage, so the side margin must be wider
    // than that for the strip to be sampled. With a 1024-unit stage at scale 1, a 1536-pixel
    // window leaves (1536 - 1024) / 2 = 256 on each side.
    ASSERT_GT(v.offsetX, 150 * v.scale) << "the window is not wider than the stage";
    const int y = shown->height / 2;
    EXPECT_TRUE(near(shown->pixel(int(v.offsetX + 50 * v.scale), y), BLUE)) << "the stage is not centred";
    EXPECT_TRUE(near(shown->pixel(int(v.offsetX - 150 * v.scale), y), RED)) << "beyond the left side is not drawn";
    // The middle column is right of the blue strip, so nothing but the white background shows
    // there.
    EXPECT_TRUE(near(shown->pixel(shown->width / 2, 2), Color{255, 255, 255, 1}));
}

// A virtual display has no GPU: GL there would only be drawn by the processor.
TEST_F(WindowTest, WithoutAGpuFramesGoToTheWindowsFramebufferWithoutGlAndChangesShow) {
    open(1024, 768);
    window->pollEvents(rt.stage(), device);
    window->present(rt.stage(), painter);
    EXPECT_EQ(SDL_GL_GetCurrentContext(), nullptr) << "GL was made current";
    Clip* root = rt.stage().root();
    ASSERT_NE(root, nullptr);
    // With the root moved by 300, blue covers 300 to 400 and red 100 to 200. The samples at 350,
    // 150 and 50 check the new place, what came into view, and the old place turned white.
    root->setX(300);
    // The second frame is the one under test: it must replace what the first frame left in the
    // framebuffer.
    window->present(rt.stage(), painter);
    auto shown = window->readPixels();
    ASSERT_TRUE(shown.has_value());
    const StageView v = window->view(rt.stage());
    const int y = shown->height / 2;
    EXPECT_TRUE(near(shown->pixel(int(v.offsetX + 350 * v.scale), y), BLUE)) << "the move is not shown";
    EXPECT_TRUE(near(shown->pixel(int(v.offsetX + 150 * v.scale), y), RED)) << "what came into view is not shown";
    EXPECT_TRUE(near(shown->pixel(int(v.offsetX + 50 * v.scale), y), Color{255, 255, 255, 1})) << "the old place stays";
}

TEST_F(WindowTest, PointerPositionsArriveInStageUnitsAlsoBeyondTheSides) {
    open(1536, 768);
    std::vector<std::pair<std::string, Point>> heard;
    for (auto type : {PointerEvent::DOWN, PointerEvent::UP})
        rt.stage().clip().listen(type, nullptr, [&](Event& e) {
            heard.emplace_back(e.type(), static_cast<PointerEvent&>(e).stagePoint());
        });
    // Whatever the display sent on opening is delivered first.
    window->pollEvents(rt.stage(), device);
    rt.stage().pass(0);
    heard.clear();

    const StageView v = window->view(rt.stage());
    int ww = 0, wh = 0;
    SDL_GetWindowSize(SDL_GetWindowFromID(1), &ww, &wh);
    // SDL gives mouse positions in window units, which can be larger than pixels on a high-density
    // display. The fallback of 1 avoids dividing by a zero width.
    const double pixelsPerUnit = ww > 0 ? window->pixelWidth() / double(ww) : 1;
    // This is the view turned round, from stage to window. With offset 256, scale 1 and one pixel
    // per unit, stage x -100 becomes 156 and 300 becomes 556. Cutting to whole units loses a
    // little, hence the margin of 2 in the checks.
    auto windowX = [&](double stageX) { return int((v.offsetX + stageX * v.scale) / pixelsPerUnit); };
    // No vertical offset is added, because the view fills the window's full height.
    auto windowY = [&](double stageY) { return int(stageY * v.scale / pixelsPerUnit); };
    // Pressed 100 units left of the stage, released inside it.
    push(mouse(SDL_MOUSEBUTTONDOWN, windowX(-100), windowY(384)));
    push(mouse(SDL_MOUSEBUTTONUP, windowX(300), windowY(100)));
    window->pollEvents(rt.stage(), device);
    // Polling must only queue the pointer events; listeners hear them in the pass that follows.
    EXPECT_TRUE(heard.empty()) << "delivered outside the stage's queue";
    rt.stage().pass(0);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].first, PointerEvent::DOWN);
    EXPECT_NEAR(heard[0].second.x, -100, 2);
    EXPECT_NEAR(heard[0].second.y, 384, 2);
    EXPECT_EQ(heard[1].first, PointerEvent::UP);
    EXPECT_NEAR(heard[1].second.x, 300, 2);
    EXPECT_NEAR(heard[1].second.y, 100, 2);
}

TEST_F(WindowTest, LosingAndRegainingFocusRaiseDeactivateAndActivateFromTheQueue) {
    open(1024, 768);
    std::vector<std::string> heard;
    device.listen(Event::ACTIVATE, nullptr, [&](Event& e) { heard.push_back(e.type()); });
    device.listen(Event::DEACTIVATE, nullptr, [&](Event& e) { heard.push_back(e.type()); });
    auto focus = [&](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        push(e);
    };
    focus(SDL_WINDOWEVENT_FOCUS_GAINED);  // the app starts active: nothing to raise
    focus(SDL_WINDOWEVENT_FOCUS_LOST);
    // A second loss changes nothing. Four events therefore give just two calls: the first loss
    // deactivates and the last gain activates.
    focus(SDL_WINDOWEVENT_FOCUS_LOST);
    focus(SDL_WINDOWEVENT_FOCUS_GAINED);
    window->pollEvents(rt.stage(), device);
    EXPECT_TRUE(heard.empty()) << "raised outside the stage's queue";
    rt.stage().pass(0);
    EXPECT_EQ(heard, (std::vector<std::string>{std::string(Event::DEACTIVATE), std::string(Event::ACTIVATE)}));
}

TEST_F(WindowTest, F11TogglesFullScreenAsAChoiceEscapeOnlyLeavesItForThisRun) {
    open(1024, 768);
    // A key held for `repeats` repeated presses, then released.
    auto press = [&](SDL_Keycode code, int repeats = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = code;
        for (int i = 0; i <= repeats; ++i) {
            // The first press is a fresh one and the rest are marked as repeats, so repeats = 3
            // sends four key-downs and a single key-up.
            e.key.repeat = i > 0;
            push(e);
        }
        e.type = SDL_KEYUP;
        e.key.repeat = 0;
        push(e);
    };
    // Full-screen changes arrive from the display a little later.
    auto settle = [&](bool fullscreen) {
        // Waits at most 100 rounds of 10 ms, about a second. When entering full screen it also
        // waits for the size to change, since the state can change before the new size arrives. On
        // a display of exactly 1024 x 768 the size never differs, so the loop runs to its limit.
        for (int i = 0; i < 100 && (window->isFullscreen() != fullscreen ||
                                    (fullscreen && window->pixelWidth() == 1024 && window->pixelHeight() == 768)); ++i) {
            window->pollEvents(rt.stage(), device);
            SDL_Delay(10);
        }
        // One more poll picks up events that arrived during the last delay.
        window->pollEvents(rt.stage(), device);
    };
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0) << SDL_GetError();
    window->pollEvents(rt.stage(), device);
    // Opening the window must not count as a choice by the player.
    EXPECT_EQ(window->takeFullscreenChoice(), std::nullopt);

    press(SDLK_F11);
    settle(true);
    EXPECT_TRUE(window->isFullscreen());
    EXPECT_EQ(window->takeFullscreenChoice(), true);
    EXPECT_EQ(window->takeFullscreenChoice(), std::nullopt) << "a choice is taken once";
    // On a 1024 x 768 display the size is the same before and after, so comparing it would show
    // nothing.
    if (display.w != 1024 || display.h != 768) {
        EXPECT_EQ(device.screenWidth(), display.w) << "the game sees the display's size";
        EXPECT_EQ(device.screenHeight(), display.h);
    }

    // Escape leaves full screen; a held Escape does no more.
    press(SDLK_ESCAPE, 3);
    settle(false);
    EXPECT_FALSE(window->isFullscreen());
    EXPECT_EQ(window->takeFullscreenChoice(), std::nullopt) << "Escape is no choice to remember";

    // F11 back in and out; the latest choice is the one to remember.
    press(SDLK_F11);
    settle(true);
    press(SDLK_F11);
    settle(false);
    EXPECT_FALSE(window->isFullscreen());
    EXPECT_EQ(window->takeFullscreenChoice(), false);
    EXPECT_FALSE(window->isCloseRequested());
}

TEST_F(WindowTest, NoSingleKeyClosesTheWindow) {
    open(1024, 768);
    // Starting in full screen puts Escape, the first key tried, in the state where it has
    // something to do.
    window->setFullscreen(true);
    const SDL_Keycode keys[] = {SDLK_ESCAPE, SDLK_q,      SDLK_w,       SDLK_F4,        SDLK_F10, SDLK_F11,
                                SDLK_AC_BACK, SDLK_AC_HOME, SDLK_BACKSPACE, SDLK_RETURN, SDLK_SPACE, SDLK_DELETE,
                                SDLK_PAUSE,  SDLK_POWER,  SDLK_SLEEP,   SDLK_APPLICATION, SDLK_LGUI, SDLK_LALT};
    for (const SDL_Keycode code : keys) {
        for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
            // The zeroed event carries no modifiers, so F4 here is the key alone and not Alt+F4.
            SDL_Event e{};
            e.type = type;
            e.key.keysym.sym = code;
            push(e);
        }
        // Polling after each key lets a failure name the key that caused it.
        window->pollEvents(rt.stage(), device);
        EXPECT_FALSE(window->isCloseRequested()) << SDL_GetKeyName(code);
    }
}

TEST_F(WindowTest, ClosingTheWindowIsRemembered) {
    open(1024, 768);
    EXPECT_FALSE(window->isCloseRequested());
    SDL_Event e{};
    e.type = SDL_QUIT;
    push(e);
    // The request shows only once the window has polled the quit event.
    window->pollEvents(rt.stage(), device);
    EXPECT_TRUE(window->isCloseRequested());
}

} // namespace
} // namespace rt::desktop

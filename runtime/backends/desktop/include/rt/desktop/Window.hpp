#pragma once

#include "rt/Bitmap.hpp"
#include "rt/desktop/DesktopDevice.hpp"
#include "rt/desktop/DesktopTextInput.hpp"
#include "rt/StageView.hpp"
#include "rt/render/Painter.hpp"

#include <memory>
#include <optional>
#include <string>

namespace rt {
class Stage;
}

namespace rt::desktop {

struct WindowOptions {
    std::string title = "Alif Ba";
    int width = 1024;   // window units at opening, and when it leaves full screen
    int height = 768;
    /// Opens full screen on the desktop's display (its own resolution, no mode change).
    bool fullscreen = false;
    /// The window's class (X11) and application id (Wayland), by which the desktop matches it to
    /// its menu entry and icon; empty: the program's name. A class set in the environment
    /// (SDL_VIDEO_X11_WMCLASS, SDL_VIDEO_WAYLAND_WMCLASS) wins.
    std::string appId;
};

/// The game's resizable SDL2 window. It shows the full stage height scaled and centred
/// (StageView), including what stands beyond the stage's sides; the window's size in pixels is the
/// device's screen resolution, in full screen too. F11 toggles full screen, Escape leaves it; no key
/// closes the window (only the window manager's close does). With a GPU it shows its picture
/// through SDL's accelerated renderer; where there is none (or GL runs on the processor, as under a
/// virtual display) cairo draws straight into the window's own framebuffer and no GL is used.
/// Opened and used on the main thread only.
class Window {
public:
    /// Opens the window; nullptr and the reason in `error` when there is no display.
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Takes the window's pending events. Keys and typed text go to the focused text field, and
    /// presses on a text field to it. Mouse and touch go to the stage's queue in stage units,
    /// also beyond the stage's sides (a release outside the window is an up outside, and so is a
    /// press still held when the window loses focus); losing and regaining the focus raise the
    /// device's DEACTIVATE and ACTIVATE from the queue (the app starts active); the device's screen
    /// size follows the window's size in pixels; closing the window is remembered.
    /// F11 and Escape are the window's own and never reach a text field, except Escape when the
    /// window is not full screen.
    void pollEvents(Stage& stage, DesktopDevice& device);
    bool isCloseRequested() const;
    /// Full screen on the window's display, or back to a window of its size before.
    void setFullscreen(bool on);
    bool isFullscreen() const;
    /// The full-screen choice made with F11 since the last call (the latest), to be remembered;
    /// nullopt when F11 was not pressed. Leaving full screen with Escape is no choice: it lasts
    /// for this run only.
    std::optional<bool> takeFullscreenChoice();
    /// Draws the stage on white through the view, then the native text fields above it, and
    /// shows it.
    void present(Stage& stage, render::Painter& painter);
    /// The native text fields shown above the stage: presses on them, keys and typed text go to
    /// them (see DesktopTextInputHost). nullptr: none.
    void setTextInput(std::shared_ptr<DesktopTextInputHost> host);
    /// What the window shows now, read back from it (for tests); nullopt when it cannot be read.
    std::optional<Bitmap> readPixels() const;
    int pixelWidth() const;
    int pixelHeight() const;
    StageView view(const Stage& stage) const;

private:
    Window();
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace rt::desktop

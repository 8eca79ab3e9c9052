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
    int width = 1024;   // window units at opening
    int height = 768;
};

/// The game's resizable SDL2 window. It shows the full stage height scaled and centred
/// (StageView), including what stands beyond the stage's sides; the window's size in pixels is the
/// device's screen resolution. Opened and used on the main thread only.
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
    void pollEvents(Stage& stage, DesktopDevice& device);
    bool isCloseRequested() const;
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

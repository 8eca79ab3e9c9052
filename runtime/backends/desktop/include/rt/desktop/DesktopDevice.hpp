#pragma once

#include "rt/Device.hpp"

#include <string>
#include <string_view>

namespace rt::desktop {

/// The desktop machine: the OS name from uname ("Linux 6.1.0-..."), the window's size in pixels as
/// the screen resolution, today's local date, and the app's activate and deactivate events.
class DesktopDevice : public Device {
public:
    DesktopDevice();
    std::string osName() const override { return m_os; }
    int screenWidth() const override { return m_width; }
    int screenHeight() const override { return m_height; }
    Date today() const override;

    /// The window's size in pixels (the host sets it when the window opens and resizes).
    void setScreenSize(int width, int height);
    /// Raises Event::ACTIVATE or Event::DEACTIVATE now; the window calls it from the stage's queue.
    void raise(std::string_view type);

private:
    std::string m_os;
    int m_width = 1024;
    int m_height = 768;
};

} // namespace rt::desktop

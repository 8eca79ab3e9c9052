/*
 * Reads the OS name once at construction and the date at each call, while the screen size is
 * whatever was last stored, 1024 by 768 until then. raise() dispatches straight to this object's
 * listeners before it returns.
 */
#include "rt/desktop/DesktopDevice.hpp"

#include "rt/Event.hpp"

#include <ctime>
#include <sys/utsname.h>

namespace rt::desktop {

DesktopDevice::DesktopDevice() {
    utsname u{};
    m_os = ::uname(&u) == 0 ? std::string(u.sysname) + " " + u.release : std::string("Linux");
}

Date DesktopDevice::today() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0, so 124 and 0 mean January 2024.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void DesktopDevice::setScreenSize(int width, int height) {
    m_width = width;
    m_height = height;
}

void DesktopDevice::raise(std::string_view type) {
    Event e(type);
    dispatchEvent(e);
}

} // namespace rt::desktop

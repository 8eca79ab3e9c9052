#pragma once

#include "rt/EventDispatcher.hpp"

#include <string>

namespace rt {

struct Date {
    int year = 2000, month = 1, day = 1;
};

/// The machine and the app: OS name, screen size in pixels, today's date, and the app's
/// Event::ACTIVATE / Event::DEACTIVATE events (window focus on the desktop).
class Device : public EventDispatcher {
public:
    virtual std::string osName() const = 0;
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    virtual Date today() const = 0;
};

} // namespace rt

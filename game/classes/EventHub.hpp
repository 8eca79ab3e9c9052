#pragma once

#include "game/classes/RunScoped.hpp"

#include "rt/EventDispatcher.hpp"

#include <string_view>

namespace game {

/// A static event hub: a private dispatcher for the current run behind four static operations.
/// Listeners are (object, member) pairs or free functions; adding one twice keeps one; a listener
/// whose object is gone is dropped; dispatch calls every listener of the type at once, in the
/// order they were added. Tag tells the hubs apart (GameLogic's, the main clip's).
template <class Tag>
class EventHub {
public:
    template <class T, class E>
    static void addEventListener(std::string_view type, T* object, void (T::*member)(E&)) {
        dispatcher().addEventListener(type, object, member);
    }
    template <class E>
    static void addEventListener(std::string_view type, void (*function)(E&)) {
        dispatcher().addEventListener(type, function);
    }
    template <class T, class E>
    static void removeEventListener(std::string_view type, T* object, void (T::*member)(E&)) {
        dispatcher().removeEventListener(type, object, member);
    }
    template <class E>
    static void removeEventListener(std::string_view type, void (*function)(E&)) {
        dispatcher().removeEventListener(type, function);
    }
    /// Delivers the event to every listener of its type at once; true (no event is cancelled).
    static bool dispatchEvent(rt::Event& event) {
        dispatcher().dispatchEvent(event);
        return true;
    }
    static bool hasEventListener(std::string_view type) { return dispatcher().hasEventListener(type); }

private:
    static rt::EventDispatcher& dispatcher() {
        static RunScoped<rt::EventDispatcher> hub;
        return hub.get();
    }
};

} // namespace game

/*
 * Keeps listeners in one slot per event type and calls them in the order they were added. Entries
 * are shared: a dispatch runs over its own copy of the list, so removal clears an entry's active
 * flag as well as erasing it, and the running dispatch can tell. A type's slot stays once made,
 * even when empty. listenersChanged() lets a derived class follow when a type gains its first
 * listener or loses its last.
 */
#include "rt/EventDispatcher.hpp"

#include "rt/Clip.hpp"

#include <algorithm>
#include <atomic>

namespace rt {

Clip* PointerEvent::currentClip() const { return dynamic_cast<Clip*>(currentTarget()); }

ListenerKey ListenerKey::unique() {
    // Atomic, so listeners added from different threads cannot draw the same number.
    static std::atomic<unsigned long long> next{1};
    const unsigned long long id = next++;
    ListenerKey k;
    k.kind = &typeid(ListenerKey);
    std::memcpy(k.member.data(), &id, sizeof id);
    k.memberSize = sizeof id;
    return k;
}

// A dispatch in progress may still hold these entries after the slots are gone.
EventDispatcher::~EventDispatcher() {
    for (auto& s : m_slots)
        for (auto& e : s.entries) e->active = false;
}

EventDispatcher::Slot* EventDispatcher::slot(std::string_view type) {
    for (auto& s : m_slots)
        if (s.type == type) return &s;
    return nullptr;
}

const EventDispatcher::Slot* EventDispatcher::slot(std::string_view type) const {
    for (const auto& s : m_slots)
        if (s.type == type) return &s;
    return nullptr;
}

// Adding a key that is already live for the type changes nothing: the first entry keeps its place
// and its call.
void EventDispatcher::addEntry(std::string_view type, const ListenerKey& key, std::weak_ptr<void> life,
                               bool hasOwner, std::function<void(Event&)> call) {
    Slot* s = slot(type);
    if (!s) {
        m_slots.push_back(Slot{std::string(type), {}});
        s = &m_slots.back();
    }
    // Dead entries go first, so they neither block a new one with the same key nor make the list
    // look in use.
    std::erase_if(s->entries, [](const auto& e) { return !e->alive(); });
    const bool had = !s->entries.empty();
    for (const auto& e : s->entries)
        if (e->key == key) return;
    auto entry = std::make_shared<Entry>();
    entry->key = key;
    entry->life = std::move(life);
    entry->hasOwner = hasOwner;
    entry->call = std::move(call);
    s->entries.push_back(std::move(entry));
    if (!had) listenersChanged(type, true);
}

void EventDispatcher::removeEntry(std::string_view type, const ListenerKey& key) {
    Slot* s = slot(type);
    if (!s) return;
    // Taken before erasing, so the loss is reported only if a live listener was there.
    const bool had = std::any_of(s->entries.begin(), s->entries.end(), [](const auto& e) { return e->alive(); });
    std::erase_if(s->entries, [&](const auto& e) {
        if (e->key == key || !e->alive()) {
            e->active = false;
            return true;
        }
        return false;
    });
    if (had && s->entries.empty()) listenersChanged(type, false);
}

ListenerKey EventDispatcher::listen(std::string_view type, const Trackable* owner, std::function<void(Event&)> fn) {
    const ListenerKey key = ListenerKey::unique();
    // The flag tells a listener without an owner from one whose owner is gone; the empty token
    // alone could not.
    addEntry(type, key, owner ? owner->lifeToken() : std::weak_ptr<void>{}, owner != nullptr, std::move(fn));
    return key;
}

void EventDispatcher::removeListener(std::string_view type, const ListenerKey& key) { removeEntry(type, key); }

bool EventDispatcher::hasEventListener(std::string_view type) const {
    const Slot* s = slot(type);
    return s && std::any_of(s->entries.begin(), s->entries.end(), [](const auto& e) { return e->alive(); });
}

void EventDispatcher::dispatchEvent(Event& event) {
    // A target already set is kept, so an event passed on through several dispatchers still names
    // the first, while the current target changes.
    if (!event.target()) event.setTarget(this);
    Slot* s = slot(event.type());
    if (!s || s->entries.empty()) return;
    // Listeners may add or remove listeners, or destroy this dispatcher's owner's children:
    // run over a copy, and check each entry is still wanted just before calling it.
    const auto snapshot = s->entries;
    // A listener may destroy this dispatcher. The token is a local, so it can be checked before
    // this object is touched again.
    const auto life = lifeToken();
    for (const auto& e : snapshot) {
        if (life.expired()) return;
        if (!e->alive()) continue;
        event.setCurrentTarget(this);
        auto call = e->call;  // the entry may be removed while it runs
        call(event);
    }
}

void EventDispatcher::removeAllListeners() {
    for (auto& s : m_slots) {
        const bool had = !s.entries.empty();
        for (auto& e : s.entries) e->active = false;
        s.entries.clear();
        if (had) listenersChanged(s.type, false);
    }
}

void EventDispatcher::listenersChanged(std::string_view, bool) {}

} // namespace rt

#pragma once

#include "rt/Event.hpp"
#include "rt/Trackable.hpp"

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace rt {

/// Identifies a listener: the object and the member (or free function) it calls, so adding the
/// same listener twice keeps one. Lambdas get a unique key and are removed by that key.
struct ListenerKey {
    const void* object = nullptr;
    const std::type_info* kind = nullptr;
    std::array<unsigned char, 16> member{};
    std::size_t memberSize = 0;

    template <class M>
    static ListenerKey of(const void* object, M member) {
        static_assert(sizeof(M) <= 16, "member pointer larger than expected");
        ListenerKey k;
        k.object = object;
        k.kind = &typeid(M);
        std::memcpy(k.member.data(), &member, sizeof(M));
        k.memberSize = sizeof(M);
        return k;
    }
    static ListenerKey unique();
    bool operator==(const ListenerKey& o) const {
        return object == o.object && *kind == *o.kind && memberSize == o.memberSize &&
               std::memcmp(member.data(), o.member.data(), memberSize) == 0;
    }
};

/// Synchronous events in order of subscription. A listener removed during a dispatch is not
/// called afterwards; one added during a dispatch is first called by the next dispatch. A listener
/// whose object has been destroyed is dropped.
class EventDispatcher : public Trackable {
public:
    EventDispatcher() = default;
    ~EventDispatcher() override;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    /// Calls obj->fn(event) for events of the type; a second add of the same pair keeps one.
    template <class T, class E>
        requires std::derived_from<T, Trackable> && std::derived_from<E, Event>
    void addEventListener(std::string_view type, T* obj, void (T::*fn)(E&)) {
        addEntry(type, ListenerKey::of(obj, fn), obj->lifeToken(), true,
                 [obj, fn](Event& e) { (obj->*fn)(static_cast<E&>(e)); });
    }
    template <class T, class E>
    void removeEventListener(std::string_view type, T* obj, void (T::*fn)(E&)) {
        removeEntry(type, ListenerKey::of(obj, fn));
    }

    /// A free or static function as listener.
    template <class E>
        requires std::derived_from<E, Event>
    void addEventListener(std::string_view type, void (*fn)(E&)) {
        addEntry(type, ListenerKey::of(nullptr, fn), {}, false, [fn](Event& e) { fn(static_cast<E&>(e)); });
    }
    template <class E>
    void removeEventListener(std::string_view type, void (*fn)(E&)) {
        removeEntry(type, ListenerKey::of(nullptr, fn));
    }

    /// A callable owned by `owner` (dropped when the owner is gone; nullptr: no owner).
    /// Returns the key that removes it.
    ListenerKey listen(std::string_view type, const Trackable* owner, std::function<void(Event&)> fn);
    void removeListener(std::string_view type, const ListenerKey& key);

    bool hasEventListener(std::string_view type) const;
    /// Delivers the event to this object's listeners; the target is set to this unless already set.
    void dispatchEvent(Event& event);
    /// Removes every listener (of every type).
    void removeAllListeners();

private:
    struct Entry {
        ListenerKey key;
        std::weak_ptr<void> life;
        bool hasOwner = false;
        std::function<void(Event&)> call;
        bool active = true;
        bool alive() const { return active && (!hasOwner || !life.expired()); }
    };
    struct Slot {
        std::string type;
        std::vector<std::shared_ptr<Entry>> entries;
    };

    void addEntry(std::string_view type, const ListenerKey& key, std::weak_ptr<void> life, bool hasOwner,
                  std::function<void(Event&)> call);
    void removeEntry(std::string_view type, const ListenerKey& key);
    Slot* slot(std::string_view type);
    const Slot* slot(std::string_view type) const;

protected:
    /// Called when the first listener of a type is added or the last removed (enter-frame bookkeeping).
    virtual void listenersChanged(std::string_view type, bool has);

private:
    std::vector<Slot> m_slots;
};

} // namespace rt

#pragma once

#include <memory>

namespace rt {

/// Something that waiting work can point at without keeping it alive. Timers, tweens, listeners
/// and stored child lists hold a Weak<T> and drop their work once the object is gone.
class Trackable {
public:
    Trackable() : m_life(std::make_shared<char>(0)) {}
    Trackable(const Trackable&) : Trackable() {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable() = default;

    /// Expires when this object is destroyed.
    std::weak_ptr<void> lifeToken() const { return m_life; }

private:
    std::shared_ptr<char> m_life;
};

/// A handle that reads as nullptr once its object is destroyed; it never keeps the object alive.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : m_object(object) {  // NOLINT: implicit from a borrowed pointer on purpose
        if (object) m_life = object->lifeToken();
    }
    template <class U>
    Weak(const std::shared_ptr<U>& object) : Weak(object.get()) {}  // NOLINT

    T* get() const { return m_life.expired() ? nullptr : m_object; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Weak(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* m_object = nullptr;
    std::weak_ptr<void> m_life;
};

} // namespace rt

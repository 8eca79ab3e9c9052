#pragma once

#include "rt/Geometry.hpp"

#include <string>
#include <string_view>

namespace rt {

class Clip;
class EventDispatcher;

/// An event as listeners see it. Dispatch is synchronous.
class Event {
public:
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr std::string_view ENTER_FRAME = "enterFrame";
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";
    static constexpr std::string_view COMPLETE = "complete";

    explicit Event(std::string_view type) : m_type(type) {}
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const std::string& type() const { return m_type; }
    /// Where the event was dispatched (for pointer events: the clip that was hit).
    EventDispatcher* target() const { return m_target; }
    /// The object whose listener is running.
    EventDispatcher* currentTarget() const { return m_currentTarget; }
    /// Listeners further along a bubbling path are not called.
    void stopPropagation() { m_stopped = true; }
    bool isPropagationStopped() const { return m_stopped; }

    void setTarget(EventDispatcher* t) { m_target = t; }
    void setCurrentTarget(EventDispatcher* t) { m_currentTarget = t; }

private:
    std::string m_type;
    EventDispatcher* m_target = nullptr;
    EventDispatcher* m_currentTarget = nullptr;
    bool m_stopped = false;
};

/// Pointer events start at the hit clip and bubble up its ancestors to the stage.
class PointerEvent : public Event {
public:
    static constexpr std::string_view DOWN = "pointerDown";
    static constexpr std::string_view UP = "pointerUp";
    static constexpr std::string_view CLICK = "click";
    static constexpr std::string_view OVER = "pointerOver";
    static constexpr std::string_view OUT = "pointerOut";
    static constexpr std::string_view MOVE = "pointerMove";

    PointerEvent(std::string_view type, Point stagePoint, Clip* hit)
        : Event(type), m_stage(stagePoint), m_hit(hit) {}

    double stageX() const { return m_stage.x; }
    double stageY() const { return m_stage.y; }
    Point stagePoint() const { return m_stage; }
    /// The clip under the pointer (nullptr when the stage itself was hit).
    Clip* hitClip() const { return m_hit; }
    /// The clip whose listener runs.
    Clip* currentClip() const;

private:
    Point m_stage;
    Clip* m_hit;
};

/// Reached when a clip on the stage enters a frame that carries the label.
class LabelEvent : public Event {
public:
    static std::string typeFor(std::string_view label) { return "label:" + std::string(label); }
    LabelEvent(std::string_view label, int frame) : Event(typeFor(label)), m_label(label), m_frame(frame) {}
    const std::string& label() const { return m_label; }
    int frame() const { return m_frame; }

private:
    std::string m_label;
    int m_frame;
};

/// A failure with a text (a sound that could not be read, an HTTP request that failed).
class ErrorEvent : public Event {
public:
    static constexpr std::string_view IO_ERROR = "ioError";
    static constexpr std::string_view SECURITY_ERROR = "securityError";
    ErrorEvent(std::string_view type, std::string text) : Event(type), m_text(std::move(text)) {}
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

} // namespace rt

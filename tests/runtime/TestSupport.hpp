#pragma once

#include "rt/Clip.hpp"
#include "rt/Stage.hpp"
#include "rt/headless/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rt::test {

/// What recorder clips saw, in order.
inline std::vector<std::string>& eventLog() {
    static std::vector<std::string> log;
    return log;
}

/// A clip that writes its construction, stage entry and exit, label events and every frame's
/// script to eventLog(), as "<name> <what>".
class Recorder : public Clip {
public:
    explicit Recorder(const ClipInit& init) : Clip(init) {
        eventLog().push_back(symbol().name() + " construct");
        for (int f = 1; f <= totalFrames(); ++f)
            addFrameScript(f, [this, f] { eventLog().push_back(tag() + " script " + std::to_string(f)); });
        for (const auto& l : labels()) listen(LabelEvent::typeFor(l.name), nullptr, [this](Event& e) {
            eventLog().push_back(tag() + " label " + static_cast<LabelEvent&>(e).label());
        });
        addEventListener(Event::ADDED_TO_STAGE, this, &Recorder::onAdded);
        addEventListener(Event::REMOVED_FROM_STAGE, this, &Recorder::onRemoved);
    }
    std::string tag() const { return name().empty() ? symbol().name() : name(); }
    void onAdded(Event&) { eventLog().push_back(tag() + " added"); }
    void onRemoved(Event&) { eventLog().push_back(tag() + " removed"); }
};

/// A headless runtime with helpers to make symbols in code.
class RuntimeTest : public ::testing::Test {
protected:
    RuntimeTest() { eventLog().clear(); }

    Symbol& symbol(const std::string& name, int frames, std::vector<FrameLabel> labels = {}) {
        auto s = Symbol::make(name, frames, std::move(labels));
        Symbol& ref = *s;
        rt.library().add(std::move(s));
        return ref;
    }
    /// Registers the Recorder class for these symbols.
    void record(std::initializer_list<const char*> names) {
        for (const char* n : names) rt.library().classes().add<Recorder>(n);
    }
    void link() { rt.library().link(); }
    Clip::Ptr make(const std::string& name) { return rt.library().create(name); }
    /// Makes the clip and puts it on the stage as root.
    Clip* onStage(const std::string& name) {
        auto c = make(name);
        Clip* raw = c.get();
        rt.stage().setRoot(std::move(c));
        return raw;
    }
    std::vector<std::string> takeLog() {
        auto out = eventLog();
        eventLog().clear();
        return out;
    }

    headless::HeadlessRuntime rt;
};

} // namespace rt::test

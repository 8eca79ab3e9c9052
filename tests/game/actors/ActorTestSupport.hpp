#pragma once

#include "SharedContent.hpp"

#include "game/Registration.hpp"
#include "game/actors/ActorBase.hpp"
#include "game/actors/HeadBase.hpp"

#include "rt/ContentLoader.hpp"
#include "rt/Random.hpp"
#include "rt/headless/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {

/// A headless run with the game's classes and the real content folder, and an empty root clip
/// on the stage to put clips under.
class ActorTest : public ::testing::Test {
protected:
    ActorTest() {
        registerClasses(rt.library().classes());
        if (auto error = loadSharedContent(CONTENT_DIR, rt.library())) ADD_FAILURE() << error->text();
        auto r = rt::Clip::make();
        root = r.get();
        rt.stage().setRoot(std::move(r));
        rt::random().seed(7);
        rt.takeDebugLines();
    }

    /// Makes a clip of a symbol, names it and puts it on the stage (it enters frame 1 there).
    template <class T = rt::Clip>
    T* place(std::string_view symbolName, const std::string& instanceName = "") {
        auto clip = rt.library().create(symbolName);
        EXPECT_TRUE(clip) << "no symbol " << symbolName;
        if (!clip) return nullptr;
        clip->setName(instanceName);
        auto* typed = dynamic_cast<T*>(clip.get());
        EXPECT_TRUE(typed) << symbolName << " is not of the expected class";
        root->addChild(std::move(clip));
        return typed;
    }

    /// Adds a symbol made in code to the library and links it.
    rt::Symbol& addSymbol(const std::string& name, int frames, std::vector<rt::FrameLabel> labels = {},
                          const std::string& className = "") {
        auto s = rt::Symbol::make(name, frames, std::move(labels));
        if (!className.empty()) s->setClassName(className);
        rt::Symbol& ref = *s;
        rt.library().add(std::move(s));
        return ref;
    }
    void link() { rt.library().link(); }

    void frames(int n) { rt.stage().advanceFrames(n); }
    std::vector<std::string> debugLines() { return rt.takeDebugLines(); }
    std::vector<std::string> played() {
        std::vector<std::string> out;
        for (const auto& e : rt.audio().log())
            if (e.action == "play") out.push_back(e.path);
        rt.audio().takeLog();
        return out;
    }
    int labelFrame(const rt::Clip& clip, std::string_view label) {
        auto f = clip.symbol().labelFrame(label);
        return f ? *f : -1;
    }

    rt::headless::HeadlessRuntime rt;
    rt::Clip* root = nullptr;
};

} // namespace game::test

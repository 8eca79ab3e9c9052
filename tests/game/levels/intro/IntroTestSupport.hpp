#pragma once

#include "SharedContent.hpp"

#include "game/Registration.hpp"
#include "game/classes/GameLogic.hpp"

#include "rt/Clip.hpp"
#include "rt/ContentLoader.hpp"
#include "rt/Stage.hpp"
#include "rt/headless/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {

/// A headless run with the game's classes and the whole content folder, an empty root clip on the
/// stage, and story mode on a letter.
class IntroTest : public ::testing::Test {
protected:
    explicit IntroTest(int letter = 5) {
        registerClasses(rt.library().classes());
        if (auto error = loadSharedContent(INTRO_CONTENT_DIR, rt.library())) ADD_FAILURE() << error->text();
        auto r = rt::Clip::make();
        root = r.get();
        rt.stage().setRoot(std::move(r));
        GameLogic::beginStoryModeWithLetterIndex(letter);
        rt.takeDebugLines();
        rt.audio().takeLog();
    }

    void frames(int n) { rt.stage().advanceFrames(n); }

    /// A press on the middle of a clip, and its release a pass later, as a finger would.
    void tap(const rt::Clip* clip) {
        ASSERT_TRUE(clip);
        const rt::Rect b = clip->bounds();
        const rt::Point p{b.x + b.width / 2, b.y + b.height / 2};
        rt.stage().postPointerDown(p);
        frames(1);
        rt.stage().postPointerUp(p);
    }

    /// The sound log since the last call: "play <path>", "stop <path>", ...
    std::vector<std::string> sounds() {
        std::vector<std::string> out;
        for (const auto& e : rt.audio().takeLog())
            if (e.action != "end") out.push_back(e.action + " " + e.path);
        return out;
    }
    static int count(const std::vector<std::string>& lines, const std::string& line) {
        int n = 0;
        for (const auto& l : lines) n += l == line;
        return n;
    }

    rt::headless::HeadlessRuntime rt;
    rt::Clip* root = nullptr;
};

} // namespace game::test

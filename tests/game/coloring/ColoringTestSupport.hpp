#pragma once

#include "SharedContent.hpp"

#include "game/Registration.hpp"
#include "game/classes/ColoringBook.hpp"
#include "game/classes/GameLogic.hpp"
#include "game/classes/enums/GameType.hpp"
#include "game/levels/coloring/ColoringGamesMC.hpp"

#include "rt/ContentLoader.hpp"
#include "rt/Stage.hpp"
#include "rt/headless/HeadlessRuntime.hpp"
#include "rt/render/CairoRenderer.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game::test {

/// A headless run with the real content and classes and the cairo renderer, and an empty root
/// clip on the stage (root units are stage units).
class ColoringTest : public ::testing::Test {
protected:
    ColoringTest() {
        registerClasses(rt.library().classes());
        const auto error = loadSharedContent(GAME_CONTENT_DIR, rt.library());
        if (error) ADD_FAILURE() << error->text();
        painter = std::make_shared<rt::render::Painter>(GAME_CONTENT_DIR);
        rt.runtime().platform().renderer = std::make_shared<rt::render::CairoRenderer>(painter);
        auto root = rt::Clip::make();
        m_root = root.get();
        rt.stage().setRoot(std::move(root));
    }

    /// The coloring clip of a letter, placed on the stage centre as the main timeline places it.
    ColoringGamesMC* placeGame(int letter) {
        GameLogic::beginSkillModeWithGameAndIndex(GameType::COLORING, letter);
        auto clip = rt.library().create("ColoringGamesMC");
        clip->setName("coloringContentMC");
        clip->setPosition(512, 384);
        return dynamic_cast<ColoringGamesMC*>(m_root->addChild(std::move(clip)));
    }

    /// One stroke through the points, in stage units: down at the first, moves, up at the last.
    void stroke(const std::vector<rt::Point>& points) {
        rt.stage().pointerDown(points.front());
        for (std::size_t i = 1; i < points.size(); ++i) rt.stage().pointerMove(points[i]);
        rt.stage().pointerUp(points.back());
    }

    void frames(int n) { rt.stage().advanceFrames(n); }

    /// The picture of the whole stage as drawn now.
    rt::Bitmap picture() { return *rt::render::captureStage(*painter, rt.stage(), 1); }
    static rt::Color at(rt::Bitmap& b, rt::Point p) {
        const std::uint8_t* px = b.pixel(int(p.x), int(p.y));
        return {px[0], px[1], px[2], 1};
    }

    rt::headless::HeadlessRuntime rt;
    std::shared_ptr<rt::render::Painter> painter;
    rt::Clip* m_root = nullptr;
};

inline bool near(rt::Color a, rt::Color b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

} // namespace game::test

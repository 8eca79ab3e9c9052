/*
 * Creates the flakes once, then moves them all from a single ENTER_FRAME listener. A flake's
 * random scale also sets its speed, so the larger ones fall faster.
 */
#include "game/scenery/Background7_Snow.hpp"

#include "rt/Random.hpp"
#include "rt/Runtime.hpp"

namespace game {

Background7_Snow::Background7_Snow(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(1, [this] { start(); });
}

void Background7_Snow::start() {
    if (!m_flakes.empty()) return;  // the snow starts once
    setPointerEnabled(false);
    for (int i = 0; i < FLAKE_COUNT; ++i) {
        auto made = rt::library().create("SnowFlake");
        // If the symbol can't be created, the snow goes on with the flakes made so far.
        if (!made) break;
        const double scale = rt::random().real(0.5, 1.0);
        made->setScaleX(scale);
        made->setScaleY(scale);
        made->setX(rt::random().real(0, rt::Stage::WIDTH));
        made->setY(rt::random().real(0, rt::Stage::HEIGHT));
        m_flakes.emplace_back(addChild(std::move(made)));
    }
    addEventListener(rt::Event::ENTER_FRAME, this, &Background7_Snow::onEnterFrame);
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &Background7_Snow::onRemovedFromStage);
}

void Background7_Snow::onEnterFrame(rt::Event&) {
    for (const auto& f : m_flakes) {
        rt::Clip* flake = f.get();
        if (!flake) continue;
        flake->setX(flake->x() + rt::random().real(-0.5, 0.5));
        // A flake of scale 0.5 falls 1.5 units a frame, one of scale 1.0 falls 3.
        flake->setY(flake->y() + FLAKE_SPEED * flake->scaleY());
        // The 20 unit margin at both ends puts the jump outside the stage; x is kept, so the flake
        // returns in the same column.
        if (flake->y() > rt::Stage::HEIGHT + 20) flake->setY(-20);
    }
}

void Background7_Snow::onRemovedFromStage(rt::Event&) {
    removeEventListener(rt::Event::ENTER_FRAME, this, &Background7_Snow::onEnterFrame);
}

} // namespace game

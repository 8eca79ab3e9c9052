#include "game/classes/IntroPart2ButtonOverlay.hpp"

#include "game/classes/SoundFX.hpp"

#include "rt/Event.hpp"

namespace game {

IntroPart2ButtonOverlay::IntroPart2ButtonOverlay(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(1, [this] { addEventListener(rt::PointerEvent::DOWN, this, &IntroPart2ButtonOverlay::onPressed); });
    addFrameScript(LOOP_END_FRAME, [this] { gotoAndPlay(LOOP_LABEL); });
}

void IntroPart2ButtonOverlay::onPressed(rt::PointerEvent&) {
    SoundFX::pop6();
    // A lesson that plays already is left as it is.
    if (rt::Clip* lesson = parent()) lesson->play();
}

} // namespace game

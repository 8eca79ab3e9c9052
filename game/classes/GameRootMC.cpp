#include "game/classes/GameRootMC.hpp"

#include "game/classes/GameLogic.hpp"
#include "game/classes/VemScreen.hpp"

namespace game {

GameRootMC::GameRootMC(const rt::ClipInit& init) : Clip(init) {
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &GameRootMC::onAddedToStage);
}

void GameRootMC::reset() { gotoAndStop(1); }

void GameRootMC::onAddedToStage(rt::Event&) {
    // A letter without a frame (no flow shows one) leaves the holder where it stands.
    gotoAndStop(GameLogic::currentLetter() + LETTER_FRAME_OFFSET);
    VemScreen::scaleContentAboutStageCentre(*this);
}

} // namespace game

#include "game/classes/ActivityEngine.hpp"

#include "game/classes/GameLogic.hpp"

namespace game {

ActivityEngine::ActivityEngine(const rt::ClipInit& init) : GameBase(init) {
    // Registered after the game base's own stage handlers, so its work runs first.
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &ActivityEngine::onEngineAddedToStage);
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &ActivityEngine::onEngineRemovedFromStage);
}

void ActivityEngine::onEngineAddedToStage(rt::Event&) {
    GameLogic::addEventListener(GameLogic::ON_GO_TO_EXIT_GAME_MC_REQUESTED, this, &ActivityEngine::onExitRequest);
}

void ActivityEngine::onEngineRemovedFromStage(rt::Event&) { stopListeningForExit(); }

void ActivityEngine::stopListeningForExit() {
    GameLogic::removeEventListener(GameLogic::ON_GO_TO_EXIT_GAME_MC_REQUESTED, this, &ActivityEngine::onExitRequest);
}

} // namespace game

/*
 * Adds two stops and a sparkle sound at 471 to the Dragon layout.
 */
#include "game/actors/ChickActor.hpp"

namespace game {

ChickActor::ChickActor(const rt::ClipInit& init) : ActorBase(init) {
    addAnimalTemplate(AnimalLayout::Dragon);
    addStops({543, 618});
    addCue(471, [this] { sfxSparkle(); });
}

} // namespace game

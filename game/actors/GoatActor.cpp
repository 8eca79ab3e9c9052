/*
 * Sets up the goat on the Dragon layout, with a whoosh at 474, before its first stop.
 */
#include "game/actors/GoatActor.hpp"

namespace game {

GoatActor::GoatActor(const rt::ClipInit& init) : ActorBase(init) {
    addAnimalTemplate(AnimalLayout::Dragon);
    addStops({543, 602});
    addCue(474, [this] { sfxJumpWhoosh(); });
}

} // namespace game

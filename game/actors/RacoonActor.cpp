/*
 * Sets up the raccoon on the Lion layout; its eyes shut at 74 and 482 and return to the blink loop
 * at 95 and 493.
 */
#include "game/actors/RacoonActor.hpp"

namespace game {

RacoonActor::RacoonActor(const rt::ClipInit& init) : ActorBase(init) {
    addAnimalTemplate(AnimalLayout::Lion);
    addStops({541, 602});
    addCue(74, [this] { closeEyes(); });
    addCue(95, [this] { loopBlinking(); });
    addCue(482, [this] { closeEyes(); });
    addCue(493, [this] { loopBlinking(); });
}

} // namespace game

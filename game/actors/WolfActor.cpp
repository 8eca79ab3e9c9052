/*
 * Each closeEyes cue is paired with a later loopBlinking that reopens them: 74 with 95, 482 with
 * 493.
 */
#include "game/actors/WolfActor.hpp"

namespace game {

WolfActor::WolfActor(const rt::ClipInit& init) : ActorBase(init) {
    addAnimalTemplate(AnimalLayout::Lion);
    addStops({541, 602});
    addCue(74, [this] { closeEyes(); });
    addCue(95, [this] { loopBlinking(); });
    addCue(482, [this] { closeEyes(); });
    addCue(493, [this] { loopBlinking(); });
}

} // namespace game

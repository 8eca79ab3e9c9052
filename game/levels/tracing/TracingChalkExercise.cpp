/*
 * Turns a step number into a label jump: 3 plays `artMC` from "_3".
 */
#include "game/levels/tracing/TracingChalkExercise.hpp"

#include <string>

namespace game {

void TracingChalkExercise::moveChalk(int i) {
    if (rt::Clip* art = childByName("artMC")) art->gotoAndPlay("_" + std::to_string(i));
}

} // namespace game

/*
 * Gives the base button the four frames where this picture stops.
 */
#include "game/levels/pick_accent/PickAccentButton_18.hpp"

namespace game {

PickAccentButton_18::PickAccentButton_18(const rt::ClipInit& init) : PickAccentExerciseButton(init) {
    addStops({1, 40, 87, 109});
}

} // namespace game

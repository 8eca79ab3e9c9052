/*
 * Registers the picture's stops and a script that rests its head child; if no child has that name
 * on the reset frame, nothing happens.
 */
#include "game/levels/pick_accent/PickAccentButton_1.hpp"

namespace game {

PickAccentButton_1::PickAccentButton_1(const rt::ClipInit& init, std::string headName, int resetFrame,
                                       std::initializer_list<int> stops)
    : PickAccentExerciseButton(init), m_headName(std::move(headName)) {
    addStops(stops);
    addFrameScript(resetFrame, [this] {
        if (rt::Clip* head = childByName(m_headName)) head->gotoAndStop(1);
    });
}

} // namespace game

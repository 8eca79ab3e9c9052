#pragma once

#include "game/classes/PickAccentExerciseButton.hpp"

namespace game {

/// A spider picture of letter 18: besides "say" it has the stretch "spiderSayOnly", which the
/// level plays along with the exercise voice; every stretch ends at one of its stops.
class PickAccentButton_18 : public PickAccentExerciseButton {
public:
    explicit PickAccentButton_18(const rt::ClipInit& init);
};

} // namespace game

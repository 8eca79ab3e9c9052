#pragma once

#include "game/classes/PickAccentExercise.hpp"

namespace game {

/// The exercise clip of letter 19: on its first frame it starts the flags of its three pictures
/// at random frames, then it repeats its frames 2 to LOOP_FRAME for as long as it shows.
class PickAccentExercise_Letter19 : public PickAccentExercise {
public:
    static constexpr int LOOP_FRAME = 258;

    explicit PickAccentExercise_Letter19(const rt::ClipInit& init);

private:
    void startFlags();
};

} // namespace game

#pragma once

#include "game/classes/TracingExercise.hpp"

namespace game {

/// The exercise clips that step one art child, `artMC`, through its numbered labels: dot k
/// plays it from "_k".
class TracingChalkExercise : public TracingExercise {
public:
    using TracingExercise::TracingExercise;

    /// `artMC` plays from "_i"; a missing art child or label changes nothing.
    void moveChalk(int i);
};

} // namespace game

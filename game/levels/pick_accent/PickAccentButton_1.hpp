#pragma once

#include "game/classes/PickAccentExerciseButton.hpp"

#include <initializer_list>
#include <string>

namespace game {

/// The two head pictures of letter 1 ("ee" and "ou"): a few frames before the "say" stretch ends,
/// the picture's head child goes back to its first frame and holds there, so every say that runs
/// through ends with the head at rest.
class PickAccentButton_1 : public PickAccentExerciseButton {
public:
    PickAccentButton_1(const rt::ClipInit& init, std::string headName, int resetFrame, std::initializer_list<int> stops);

private:
    std::string m_headName;
};

} // namespace game

#pragma once

#include "game/classes/PickAccentExerciseButton.hpp"

#include <vector>

namespace game {

/// A tree picture of letter 7: its "say" (frame 2) drops four falling leaves on top of it. A tree
/// keeps only its latest leaves: past MAX_LEAVES the oldest goes, so presses never pile them up.
class PickAccentButton_7 : public PickAccentExerciseButton {
public:
    static constexpr int LEAVES_PER_SAY = 4;
    static constexpr int MAX_LEAVES = 8;

    explicit PickAccentButton_7(const rt::ClipInit& init);

    /// Four new leaves, each the tree's topmost child.
    void addFallingLeaves();
    /// The leaves the tree holds, oldest first.
    std::vector<rt::Clip*> leaves() const;

private:
    std::vector<rt::Weak<rt::Clip>> m_leaves;
};

} // namespace game

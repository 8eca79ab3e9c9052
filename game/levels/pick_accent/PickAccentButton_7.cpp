/*
 * Adds leaves on frame 2 and then trims the list, so the cap holds after a full batch. The list
 * has only weak references, so an entry can outlive its leaf.
 */
#include "game/levels/pick_accent/PickAccentButton_7.hpp"

#include "rt/Debug.hpp"
#include "rt/Runtime.hpp"

#include <algorithm>

namespace game {

PickAccentButton_7::PickAccentButton_7(const rt::ClipInit& init) : PickAccentExerciseButton(init) {
    addStops({1, 46, 79, 102, 103});
    addFrameScript(2, [this] { addFallingLeaves(); });
}

void PickAccentButton_7::addFallingLeaves() {
    for (int i = 0; i < LEAVES_PER_SAY; ++i) {
        auto leaf = rt::library().create("FallingLeaf");
        // A failed create ends the batch early and skips the trimming below.
        if (!leaf) {
            rt::trace("No FallingLeaf for : " + toString());
            return;
        }
        m_leaves.emplace_back(addChild(std::move(leaf)));
    }
    // Dead or moved leaves go first, so they don't count towards the cap.
    std::erase_if(m_leaves, [this](const rt::Weak<rt::Clip>& l) { return !l || l->parent() != this; });
    // A third say makes 8 + 4 = 12 entries, and the four oldest go.
    while (int(m_leaves.size()) > MAX_LEAVES) {
        if (rt::Clip* oldest = m_leaves.front().get()) removeChild(oldest);
        m_leaves.erase(m_leaves.begin());
    }
}

// Filters again, since the list is only tidied when leaves are added.
std::vector<rt::Clip*> PickAccentButton_7::leaves() const {
    std::vector<rt::Clip*> out;
    for (const auto& l : m_leaves)
        if (rt::Clip* c = l.get(); c && c->parent() == this) out.push_back(c);
    return out;
}

} // namespace game

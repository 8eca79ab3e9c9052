/*
 * Runs the clip's loop and gives its flags their random start. The loop returns to frame 2, so the
 * flag script on frame 1 is not run again by it.
 */
#include "game/levels/pick_accent/PickAccentExercise_Letter19.hpp"

#include "game/levels/pick_accent/Level19_PlaneFlag.hpp"

#include "rt/Debug.hpp"

#include <array>
#include <string_view>

namespace game {

PickAccentExercise_Letter19::PickAccentExercise_Letter19(const rt::ClipInit& init) : PickAccentExercise(init) {
    addFrameScript(1, [this] { startFlags(); });
    addFrameScript(LOOP_FRAME, [this] { gotoAndPlay(2); });
}

void PickAccentExercise_Letter19::startFlags() {
    // Child names from this clip down to each flag; the third picture keeps its flag in a
    // different child.
    static constexpr std::array<std::array<std::string_view, 3>, 3> FLAGS = {{
        {"but1_19", "artMC", "flagMC"},
        {"but2_19", "artMC", "flagMC"},
        {"but3_19", "crowPlaneMC", "flagMC"},
    }};
    for (const auto& path : FLAGS) {
        rt::Clip* c = this;
        // Once a child is missing, c stays null for the rest of the path.
        for (std::string_view part : path) c = c ? c->childByName(part) : nullptr;
        // The cast gives null for a missing child as well as for one of another class; both are
        // traced, and the remaining flags still start.
        if (auto* flag = dynamic_cast<Level19_PlaneFlag*>(c))
            flag->goToRandom();
        else
            rt::trace("No flag at " + std::string(path[0]) + "." + std::string(path[1]) + ".flagMC in : " + toString());
    }
}

} // namespace game

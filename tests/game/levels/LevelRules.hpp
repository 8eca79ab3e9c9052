#pragma once

#include "rt/Library.hpp"
#include "rt/Symbol.hpp"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace game::test {

/// The property groups of a placed child that code sets (so its parent must not keyframe them).
enum PropertyGroups : unsigned { NONE = 0, GEOMETRY = 1, LOOK = 2, BOTH = 3 };

/// What the contract test needs to know of one level family to check its levels.
struct LevelFamily {
    std::string name;
    /// Which symbols are the family's levels.
    std::function<bool(const rt::Symbol& symbol)> isLevel;
    /// The operations (on self) that stop a level: "stop", and the engine's own stopping cues.
    std::set<std::string> stopOperations{"stop"};
    /// Which children of a level are its exercise clips.
    std::function<bool(const rt::Placement& placement, const rt::Symbol& placed)> isExercise;
    /// Tracing: the exercise clip is not on frame 1 and stands at the level's first stop.
    bool tracing = false;
    /// Which children of an exercise clip are answer buttons or dots (the only ones named with "but").
    std::function<bool(const rt::Placement& placement, const rt::Symbol& placed)> isAnswer;
    /// Tracing: the answers are dots, which have no child clips that take the pointer.
    bool answersAreDots = false;
    /// Which children of a level take the child's presses; unset: its exercise clips, which hold
    /// the answers. Inside an exercise clip its answers do.
    std::function<bool(const rt::Placement& placement, const rt::Symbol& placed)> isPressable;
    /// The groups that code sets on a child placed in a level or an exercise clip.
    std::function<unsigned(const rt::Placement& placement, const rt::Symbol& placed)> codeSets;
};

/// Each cue's path target and name arguments stand on the frame that cues them.
std::vector<std::string> cuePathsOnTheirFrames(const rt::Symbol& symbol);

/// The level rules of one family for one level; each fault as one line.
std::vector<std::string> levelRuleFaults(const rt::Library& library, const rt::Symbol& level, const LevelFamily& family);

} // namespace game::test

#pragma once

#include "rt/Clip.hpp"

namespace game {

/// A page background of the letter grid: it rests on frame 1 (the story look), and each stretch
/// named by a game type ends on a stop just before the next label (or on the last frame), so
/// playing a type's label shows that type's look and stays there.
class MenuPageBackground : public rt::Clip {
public:
    explicit MenuPageBackground(const rt::ClipInit& init);
};

} // namespace game

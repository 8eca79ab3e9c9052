#pragma once

#include "rt/Clip.hpp"

namespace game {

/// The store of letter 12's background: at frame 1 its `signArtMC` is hidden unless the screen
/// is 4:3.
class Background12_Store : public rt::Clip {
public:
    explicit Background12_Store(const rt::ClipInit& init);
};

} // namespace game

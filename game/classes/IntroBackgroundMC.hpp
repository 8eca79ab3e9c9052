#pragma once

#include "rt/Clip.hpp"

namespace game {

/// The intro background: on its first frame it scales itself by the content scale about the
/// stage's centre, so the opening scene is centred on the screen; then it plays on and stops at
/// its frame 77.
class IntroBackgroundMC : public rt::Clip {
public:
    static constexpr int LAST_FRAME = 77;

    explicit IntroBackgroundMC(const rt::ClipInit& init);
};

} // namespace game

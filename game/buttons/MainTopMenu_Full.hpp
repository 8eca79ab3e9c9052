#pragma once

#include "rt/Clip.hpp"

namespace game {

/// The left top menu with the back-one-game button: `backButtonMC`, `nextButtonMC`,
/// `pauseButtonMC`, `replayButtonMC` and `skipButtonMC`. It keeps to the screen's left edge
/// and takes the content scale.
class MainTopMenu_Full : public rt::Clip {
public:
    explicit MainTopMenu_Full(const rt::ClipInit& init);

private:
    bool m_setUp = false;
};

} // namespace game

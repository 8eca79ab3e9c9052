#pragma once

#include "rt/Clip.hpp"

namespace game {

/// The left top menu of an activity without a back-one-game button: `nextButtonMC`,
/// `pauseButtonMC`, `replayButtonMC` and `skipButtonMC`. It keeps to the screen's left edge
/// and takes the content scale.
class MainTopMenuLeft_Partial : public rt::Clip {
public:
    explicit MainTopMenuLeft_Partial(const rt::ClipInit& init);

private:
    bool m_setUp = false;
};

} // namespace game

#pragma once

#include "rt/Clip.hpp"

namespace game {

/// The right top menu: the progress lantern `lanternMC` (and the leave button). It keeps to the
/// screen's right edge and takes the content scale.
class MainTopMenuRight : public rt::Clip {
public:
    explicit MainTopMenuRight(const rt::ClipInit& init);

private:
    bool m_setUp = false;
};

} // namespace game

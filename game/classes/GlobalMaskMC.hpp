#pragma once

#include "rt/Clip.hpp"

namespace game {

/// The main timeline's global mask: on its first frame it scales itself by the content scale
/// about the stage's centre.
class GlobalMaskMC : public rt::Clip {
public:
    explicit GlobalMaskMC(const rt::ClipInit& init);
};

} // namespace game

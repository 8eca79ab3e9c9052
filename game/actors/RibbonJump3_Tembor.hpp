#pragma once

#include "game/actors/RibbonJump3.hpp"

namespace game {

/// The boy's rope-jump loop, cueing its head `temborRibbonHead`.
class RibbonJump3_Tembor : public RibbonJump3 {
public:
    static constexpr std::string_view HEAD = "temborRibbonHead";

    explicit RibbonJump3_Tembor(const rt::ClipInit& init) : RibbonJump3(init, HEAD) {}
};

} // namespace game

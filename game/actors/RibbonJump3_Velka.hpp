#pragma once

#include "game/actors/RibbonJump3.hpp"

namespace game {

/// The girl's rope-jump loop, cueing its head `velkaRibbonHead`.
class RibbonJump3_Velka : public RibbonJump3 {
public:
    static constexpr std::string_view HEAD = "velkaRibbonHead";

    explicit RibbonJump3_Velka(const rt::ClipInit& init) : RibbonJump3(init, HEAD) {}
};

} // namespace game

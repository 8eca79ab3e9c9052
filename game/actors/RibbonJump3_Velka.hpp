#pragma once

#include "rt/Clip.hpp"

#include <string_view>

namespace game {

class HeadBase;

/// A self-running rope-jump loop of the girl: it never stops, and on every pass it cues its head
/// `velkaRibbonHead` at frames 1, 21 and 31.
class RibbonJump3_Velka : public rt::Clip {
public:
    static constexpr std::string_view HEAD = "velkaRibbonHead";

    explicit RibbonJump3_Velka(const rt::ClipInit& init);

private:
    HeadBase* head() const;
};

} // namespace game

#pragma once

#include "rt/Clip.hpp"

#include <string_view>

namespace game {

class HeadBase;

/// A self-running rope-jump loop of the boy: it never stops, and on every pass it cues its head
/// `temborRibbonHead` at frames 1, 21 and 31.
class RibbonJump3_Tembor : public rt::Clip {
public:
    static constexpr std::string_view HEAD = "temborRibbonHead";

    explicit RibbonJump3_Tembor(const rt::ClipInit& init);

private:
    HeadBase* head() const;
};

} // namespace game

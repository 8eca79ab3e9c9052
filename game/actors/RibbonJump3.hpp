#pragma once

#include "rt/Clip.hpp"

#include <string>
#include <string_view>

namespace game {

class HeadBase;

/// A protagonist's self-running rope-jump loop: it never stops, and on every pass it cues the
/// head child named by the class at frames 1, 21 and 31.
class RibbonJump3 : public rt::Clip {
protected:
    RibbonJump3(const rt::ClipInit& init, std::string_view headName);

private:
    HeadBase* head() const;
    std::string m_headName;
};

} // namespace game

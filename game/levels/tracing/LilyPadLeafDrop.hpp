#pragma once

#include "rt/Clip.hpp"

namespace game {

/// A lily-pad leaf that drops into its placed spot when first shown: it jumps left and up, turned
/// back, and falls into place. The big one (`VelkaTracingWandLilliPadAnimation15_LeafFall`)
/// starts four times its placed horizontal scale and ends at that scale on both axes.
class LilyPadLeafDrop : public rt::Clip {
public:
    struct Kind {
        double rise;
        double seconds;
        bool scales;
    };
    static constexpr Kind LEAF_FALL{600, 0.85, true};  // VelkaTracingWandLilliPadAnimation15_LeafFall
    static constexpr Kind LEAF{45, 0.35, false};       // VelkaTracingWandLilliPadAnimation15_Leaf
    static constexpr double START_SCALE = 4;

    LilyPadLeafDrop(const rt::ClipInit& init, Kind kind);

    double startX() const { return m_startX; }
    double startY() const { return m_startY; }
    double startR() const { return m_startR; }
    double startScale() const { return m_startScale; }

private:
    void drop();

    Kind m_kind;
    double m_startX = 0, m_startY = 0, m_startR = 0, m_startScale = 1;
};

} // namespace game

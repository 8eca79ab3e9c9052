#pragma once

#include "rt/Clip.hpp"
#include "rt/Trackable.hpp"

#include <string>

namespace game {

/// A burst of the magic wand's sparkles: each pass over frame 1 makes five sparkle clips of its
/// sparkle symbol at its own origin, on top of its children, which fly out, turn and fade out in
/// 0.4 s and stay, invisible, until the burst goes.
class WandSparkleBurst : public rt::Clip {
public:
    struct Kind {
        std::string sparkleSymbol;
        /// Scale = scale + a real from [0, scaleSpread); target x and y = -spread / 2 + a real
        /// from [0, spread).
        double scale, scaleSpread, spread;
    };
    static const Kind BIG;    // VelkaTracingWandAnimation14_LightBig
    static const Kind SMALL;  // VelkaTracingWandAnimation14_Light
    static constexpr int SPARKLES = 5;
    static constexpr double FLIGHT_SECONDS = 0.4;
    static constexpr double TURN = 100;

    WandSparkleBurst(const rt::ClipInit& init, Kind kind);

    /// Sparkles made so far, and the last one.
    int i() const { return m_i; }
    rt::Clip* mc() const { return m_mc.get(); }
    double targetX() const { return m_targetX; }
    double targetY() const { return m_targetY; }
    double targetR() const { return m_targetR; }

private:
    void burst();

    Kind m_kind;
    int m_i = 0;
    rt::Weak<rt::Clip> m_mc;
    double m_targetX = 0, m_targetY = 0, m_targetR = 0;
};

} // namespace game

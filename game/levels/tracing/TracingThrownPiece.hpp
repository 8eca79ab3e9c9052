#pragma once

#include "rt/Clip.hpp"
#include "rt/Trackable.hpp"

#include <string>

namespace game {

/// A corn or seed piece thrown to its drawn place. When first shown it notes its drawn x, y and
/// rotation as its landing point, jumps to its start point, and after its delay flies there in a
/// bouncing arc, spinning a whole turn, while its shadow (the sibling "s" + its name without the
/// first character: `c7` uses `s7`) slides straight along the ground to the same place. Corn
/// clicks as it lands; a seed shows one of its looks, frames 2 to 5.
/// A piece without its shadow, or without the throw origin `throwFromMC` where its kind starts
/// there, says so on the debug output, skips what is missing and starts from its drawn place.
class TracingThrownPiece : public rt::Clip {
public:
    struct Kind {
        /// Starts at the sibling `throwFromMC`; else at its drawn place moved 100 right and up.
        bool fromThrowOrigin;
        /// Flight time T = time + a real from [0, timeSpread) seconds; delay from [0, delaySpread).
        double time, timeSpread, delaySpread;
        /// How far above the landing point the arc rises.
        double arcHeight;
        bool showsShadow;
        bool clicksOnLanding;
        bool randomLook;
    };
    static const Kind CORN;     // VelkaTracingCornShape
    static const Kind CORN_V2;  // VelkaTracingCornShape_v2
    static const Kind SEED;     // VelkaTracingSeedShape
    static const Kind SEED_V2;  // VelkaTracingSeedShapev2

    static constexpr std::string_view THROW_ORIGIN = "throwFromMC";
    static constexpr double OWN_START_OFFSET = 100;
    static constexpr double RISE_SHARE = 0.3;
    /// The fall starts this long after the rise ends, so the two never overlap.
    static constexpr double FALL_GAP_SECONDS = 0.01;
    static constexpr double CLICK_MS = 600;
    static constexpr double CLICK_SPREAD_MS = 250;

    TracingThrownPiece(const rt::ClipInit& init, const Kind& kind);

    double landingX() const { return m_landingX; }
    double landingY() const { return m_landingY; }
    double landingRotation() const { return m_landingRotation; }
    double flightTime() const { return m_time; }
    double delay() const { return m_delay; }
    double spinTarget() const { return m_spinTarget; }
    const std::string& numberText() const { return m_number; }
    rt::Clip* shadow() const { return m_shadow.get(); }

private:
    void throwPiece();

    Kind m_kind;
    double m_landingX = 0, m_landingY = 0, m_landingRotation = 0;
    double m_time = 0, m_delay = 0, m_spinTarget = 0;
    std::string m_number;
    rt::Weak<rt::Clip> m_shadow;
};

} // namespace game

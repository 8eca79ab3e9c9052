#pragma once

#include "rt/Clip.hpp"

#include <string>

namespace game {

/// A field of 40 stars made at frame 1 over the extent of the field's own drawing; each fades and
/// grows in over 2 s after a wait of 0..3 s (none when the field is named "skipFade").
class StarFieldBase : public rt::Clip {
public:
    static constexpr int STAR_COUNT = 40;
    static constexpr double FADE_SECONDS = 2;
    static constexpr double MAX_WAIT_SECONDS = 3;

    /// The star symbol, the range of the stars' final scale t, and the final alpha t + alphaOffset.
    StarFieldBase(const rt::ClipInit& init, std::string starSymbol, double minScale, double maxScale,
                  double alphaOffset);

private:
    void makeStars();

    std::string m_starSymbol;
    double m_minScale;
    double m_maxScale;
    double m_alphaOffset;
};

} // namespace game

#pragma once

#include "rt/Clip.hpp"

#include <array>
#include <string>

namespace game {

/// Brush dust that rests on one of its four drawings, frames 2 to 5, when first shown.
class VelkaTracingBrushAnimation20_DustARt : public rt::Clip {
public:
    explicit VelkaTracingBrushAnimation20_DustARt(const rt::ClipInit& init);
};

/// Brush dust that plays one of its six stretches, "_1" to "_6", when first shown; each stretch
/// ends at a stop of the timeline.
class VelkaTracingBrushAnimation20_Dust : public rt::Clip {
public:
    static constexpr int STRETCHES = 6;
    static constexpr std::array<int, STRETCHES> STOP_FRAMES = {15, 34, 54, 74, 94, 114};

    explicit VelkaTracingBrushAnimation20_Dust(const rt::ClipInit& init);

    /// The stretch drawn, and its label.
    int frameNum() const { return m_frameNum; }
    const std::string& frame() const { return m_frame; }

private:
    void playOneStretch();

    int m_frameNum = 0;
    std::string m_frame;
};

} // namespace game

#pragma once

#include "rt/BitmapData.hpp"
#include "rt/Clip.hpp"

#include <cstdint>
#include <memory>

namespace rt {

/// A display object that shows a picture held in memory, its top-left corner at the clip's
/// origin, one pixel per unit before the clip's scale (so a picture drawn at scale 2 lies over
/// what it shows at scale 0.5). It is hit and measured as the picture's rectangle. It holds the
/// picture strongly and lets go of it when given another one or when it is freed.
class BitmapClip : public Clip {
public:
    explicit BitmapClip(std::shared_ptr<const BitmapData> picture = nullptr, bool smoothing = true);
    static std::shared_ptr<BitmapClip> make(std::shared_ptr<const BitmapData> picture, bool smoothing = true);

    const BitmapData* bitmapData() const override { return m_picture.get(); }
    /// Replaces the picture; the old one is freed unless someone else holds it.
    void setBitmapData(std::shared_ptr<const BitmapData> picture);
    /// Scaled pictures are filtered when on, else shown with hard pixel edges.
    bool smoothing() const { return m_smoothing; }
    void setSmoothing(bool on) { m_smoothing = on; }
    /// Changes whenever the picture is replaced (for renderers that cache).
    std::uint64_t pictureSerial() const { return m_serial; }

private:
    std::shared_ptr<const BitmapData> m_picture;
    bool m_smoothing;
    std::uint64_t m_serial = 0;
};

} // namespace rt

/*
 * Shows a replaceable picture as a clip; make also builds the first frame, which the constructor
 * leaves undone.
 */
#include "rt/BitmapClip.hpp"

namespace rt {

BitmapClip::BitmapClip(std::shared_ptr<const BitmapData> picture, bool smoothing)
    : m_picture(std::move(picture)), m_smoothing(smoothing) {}

std::shared_ptr<BitmapClip> BitmapClip::make(std::shared_ptr<const BitmapData> picture, bool smoothing) {
    auto clip = std::make_shared<BitmapClip>(std::move(picture), smoothing);
    clip->buildFirstFrame();
    return clip;
}

void BitmapClip::setBitmapData(std::shared_ptr<const BitmapData> picture) {
    m_picture = std::move(picture);
    // Rises even when the same picture is set again.
    ++m_serial;
}

} // namespace rt

#include "game/buttons/ColoringSavePhotoButton.hpp"

#include "game/classes/SoundFX.hpp"

#include "rt/Debug.hpp"
#include "rt/Runtime.hpp"

namespace game {

namespace {
constexpr double SNAPSHOT_SCALE = 2;  // 1024 x 768 stage units -> 2048 x 1536 pixels
}

ColoringSavePhotoButton::ColoringSavePhotoButton(const rt::ClipInit& init) : VemTouchButton(init) {
    addFrameScript(1, [this] {
        const auto& photos = rt::platform().photos;
        if (!photos || !photos->isSupported()) {
            setVisible(false);
            return;
        }
        addEventListener(rt::PointerEvent::DOWN, this, &ColoringSavePhotoButton::onMouseDown);
    });
}

void ColoringSavePhotoButton::onMouseDown(rt::PointerEvent&) {
    rt::Platform& platform = rt::platform();
    std::optional<rt::Bitmap> picture;
    if (platform.renderer) picture = platform.renderer->captureStage(rt::stage(), SNAPSHOT_SCALE);
    if (!picture) {
        rt::trace("photo not saved: the stage could not be drawn");
        return;
    }
    // The picture is of the moment of the press; it is written while the game goes on.
    platform.photos->addBitmapLater(std::move(*picture), [](const rt::PhotoSaveResult& saved) {
        // The click tells the child the picture is kept, so it sounds only when it was.
        if (!saved.ok) {
            rt::trace("photo not saved: " + saved.message);
            return;
        }
        SoundFX::camera();
    });
}

} // namespace game

#include "game/buttons/ColoringSavePhotoButton.hpp"

#include "game/classes/SoundFX.hpp"

#include "rt/Debug.hpp"
#include "rt/Runtime.hpp"
#include "rt/Stage.hpp"
#include "rt/Trackable.hpp"
#include "rt/Tween.hpp"

namespace game {

namespace {
constexpr double SNAPSHOT_SCALE = 2;  // 1024 x 768 stage units -> 2048 x 1536 pixels
constexpr double FLASH_SECONDS = 0.45;

/// A camera's flash over the whole screen, above everything, fading out (the painting overlay's
/// flash); the picture was taken before it, so it shows in no saved painting.
void flash() {
    rt::Clip* root = rt::stage().root();
    rt::Clip::Ptr made = rt::library().create("ColoringSnapshotFlash");
    if (!root || !made) {
        rt::trace("No ColoringSnapshotFlash symbol");
        return;
    }
    made->setPointerEnabled(false);
    rt::Clip* light = root->addChild(std::move(made));
    rt::TweenOptions fade{.time = FLASH_SECONDS, .ease = "easeOutCubic"};
    fade.onComplete = [light = rt::Weak<rt::Clip>(light)] {
        if (rt::Clip* c = light.get(); c && c->parent()) c->parent()->removeChild(c);
    };
    rt::stage().tweens().to(*light, {.alpha = 0}, std::move(fade));
}
} // namespace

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
        flash();
    });
}

} // namespace game

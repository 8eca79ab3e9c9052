#pragma once

#include "game/vem/VemTouchButton.hpp"

namespace game {

/// Saves a 2048 x 1536 picture of the stage to the photo library and clicks the camera when the
/// picture was saved; a failed save writes "photo not saved: <reason>" and plays nothing. Hidden,
/// and deaf, where the device has no photo library.
class ColoringSavePhotoButton : public VemTouchButton {
public:
    explicit ColoringSavePhotoButton(const rt::ClipInit& init);

    void onMouseDown(rt::PointerEvent& event);
};

} // namespace game

#pragma once

#include "rt/Clip.hpp"
#include "rt/Event.hpp"

namespace game {

/// The cover shown while the game is paused: its background `deactivatorMC` takes every press
/// outside the resume button and ignores it; a press on `resumeBut` resumes the game.
class PauseOverlay : public rt::Clip {
public:
    explicit PauseOverlay(const rt::ClipInit& init);

private:
    /// Writes "Hit resume button" and calls MainMC::resumeGame once per press.
    void onResumePressed(rt::PointerEvent& event);
    void onBackgroundPressed(rt::PointerEvent& event);
};

} // namespace game

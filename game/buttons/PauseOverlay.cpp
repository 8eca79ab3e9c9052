/*
 * Wires the resume button and the background on frame 1, then hides itself; nothing here shows it
 * again, and resuming is left to MainMC.
 */
#include "game/buttons/PauseOverlay.hpp"

#include "game/classes/MainMC.hpp"

#include "rt/Debug.hpp"

namespace game {

PauseOverlay::PauseOverlay(const rt::ClipInit& init) : Clip(init) {
    // Either child may be missing; the other is still wired.
    addFrameScript(1, [this] {
        // Listeners are kept once per (object, member), so a second entry adds nothing.
        if (rt::Clip* resume = childByName("resumeBut"))
            resume->addEventListener(rt::PointerEvent::DOWN, this, &PauseOverlay::onResumePressed);
        if (rt::Clip* background = childByName("deactivatorMC"))
            background->addEventListener(rt::PointerEvent::DOWN, this, &PauseOverlay::onBackgroundPressed);
        setVisible(false);
    });
}

void PauseOverlay::onResumePressed(rt::PointerEvent&) {
    rt::trace("Hit resume button");
    MainMC::resumeGame();
}

// The press ends here with no effect, so only the resume button resumes.
void PauseOverlay::onBackgroundPressed(rt::PointerEvent&) {}

} // namespace game

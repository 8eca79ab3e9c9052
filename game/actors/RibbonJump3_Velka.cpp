/*
 * Cues the child named by HEAD at frames 1, 21 and 31, skipping a cue when that child is not
 * found.
 */
#include "game/actors/RibbonJump3_Velka.hpp"

#include "game/actors/HeadBase.hpp"

namespace game {

RibbonJump3_Velka::RibbonJump3_Velka(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(1, [this] {
        if (HeadBase* h = head()) {
            h->turnLeft();
            h->sayOh();
            h->lookLeft();
        }
    });
    addFrameScript(21, [this] {
        if (HeadBase* h = head()) {
            h->closeEyes();
            h->sayOoo();
        }
    });
    addFrameScript(31, [this] {
        if (HeadBase* h = head()) {
            // The look also plays "blink" on the eyes, which replaces the "close" set at frame 21.
            h->lookLeft();
            h->smileBig();
        }
    });
}

HeadBase* RibbonJump3_Velka::head() const { return childAs<HeadBase>(HEAD); }

} // namespace game

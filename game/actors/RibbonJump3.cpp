/*
 * Cues a head child at three frames of a looping clip, looking it up by name each time, so a
 * missing head just skips the cue.
 */
#include "game/actors/RibbonJump3.hpp"

#include "game/actors/HeadBase.hpp"

namespace game {

RibbonJump3::RibbonJump3(const rt::ClipInit& init, std::string_view headName)
    : Clip(init), m_headName(headName) {
    addFrameScript(1, [this] {
        if (HeadBase* h = head()) {
            h->turnLeft();
            h->sayOh();
            // On a later pass the head is still turned left, so turnLeft returns at once and this
            // call sets the eyes.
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
            h->lookLeft();
            h->smileBig();
        }
    });
}

HeadBase* RibbonJump3::head() const { return childAs<HeadBase>(m_headName); }

} // namespace game

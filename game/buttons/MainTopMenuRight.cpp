#include "game/buttons/MainTopMenuRight.hpp"

#include "game/classes/VemScreen.hpp"

namespace game {

MainTopMenuRight::MainTopMenuRight(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(1, [this] {
        // Once per instance: every move by the gutter adds to the last.
        if (m_setUp) return;
        m_setUp = true;
        VemScreen::translateRightMenuMC(*this);
        const double scale = VemScreen::gameContentMCScale();
        setScaleX(scale);
        setScaleY(scale);
    });
}

} // namespace game

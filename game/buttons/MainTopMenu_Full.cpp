#include "game/buttons/MainTopMenu_Full.hpp"

#include "game/classes/VemScreen.hpp"

namespace game {

MainTopMenu_Full::MainTopMenu_Full(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(1, [this] {
        // Once per instance: every move by the gutter adds to the last.
        if (m_setUp) return;
        m_setUp = true;
        VemScreen::translateLeftMenuMC(*this);
        const double scale = VemScreen::gameContentMCScale();
        setScaleX(scale);
        setScaleY(scale);
    });
}

} // namespace game

#include "game/buttons/MainTopMenuLeft_Partial.hpp"

#include "game/classes/VemScreen.hpp"

namespace game {

MainTopMenuLeft_Partial::MainTopMenuLeft_Partial(const rt::ClipInit& init) : Clip(init) {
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

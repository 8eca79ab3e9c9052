#include "game/buttons/TopMenu.hpp"

#include "game/classes/VemScreen.hpp"

namespace game {

TopMenu::TopMenu(const rt::ClipInit& init, Edge edge) : Clip(init) {
    addFrameScript(1, [this, edge] {
        // Once per instance: every move by the gutter adds to the last.
        if (m_setUp) return;
        m_setUp = true;
        if (edge == Edge::Left) VemScreen::translateLeftMenuMC(*this);
        else VemScreen::translateRightMenuMC(*this);
        const double scale = VemScreen::gameContentMCScale();
        setScaleX(scale);
        setScaleY(scale);
    });
}

} // namespace game

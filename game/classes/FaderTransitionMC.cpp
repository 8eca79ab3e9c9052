#include "game/classes/FaderTransitionMC.hpp"

#include "game/classes/MainMC.hpp"

namespace game {

FaderTransitionMC::FaderTransitionMC(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(COVERED_FRAME, [this] {
        // The main clip may jump away from this fader's stretch inside the call; this clip then
        // stands removed and the stop below acts on nothing that shows.
        if (auto* main = dynamic_cast<MainMC*>(parent())) main->onFaderDoneClosing();
        stop();
    });
    addFrameScript(OPEN_FRAME, [this] { stop(); });
}

} // namespace game

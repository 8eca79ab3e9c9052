#include "game/classes/ColoringSnapshotForm.hpp"

namespace game {

ColoringSnapshotForm::ColoringSnapshotForm(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(2, [this] {
        stop();
        doExitForm();
    });
}

void ColoringSnapshotForm::doExitForm() {
    rt::Event e(ON_EXIT_FORM_REQUESTED);
    dispatchEvent(e);
}

} // namespace game

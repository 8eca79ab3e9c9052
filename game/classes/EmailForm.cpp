#include "game/classes/EmailForm.hpp"

#include "game/classes/SoundFX.hpp"

namespace game {

EmailForm::EmailForm(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(1, [this] {
        if (Clip* cancel = childByName("cancelButtonMC"))
            cancel->addEventListener(rt::PointerEvent::CLICK, this, &EmailForm::onCancelPressed);
    });
}

void EmailForm::onCancelPressed(rt::Event&) {
    SoundFX::pop5();
    if (Clip* container = parent()) container->gotoAndPlay("onCancel");
}

void EmailForm::doExitForm() {
    rt::Event e(ON_EXIT_FORM_REQUESTED);
    dispatchEvent(e);
}

EmailFormContainerMC::EmailFormContainerMC(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(FORM_SHOWN_FRAME, [this] { stop(); });
    addFrameScript(CANCEL_EXIT_FRAME, [this] {
        stop();
        if (auto* form = dynamic_cast<EmailForm*>(childByName("formMC"))) form->doExitForm();
    });
}

} // namespace game

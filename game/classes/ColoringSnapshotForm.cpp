#include "game/classes/ColoringSnapshotForm.hpp"

#include "game/classes/EmailRequest.hpp"
#include "game/classes/SoundFX.hpp"
#include "game/classes/VemScreen.hpp"
#include "game/classes/enums/Constants.hpp"

#include "rt/Base64.hpp"
#include "rt/Debug.hpp"
#include "rt/Jpeg.hpp"
#include "rt/KeyValueStore.hpp"
#include "rt/Runtime.hpp"

namespace game {

namespace {

std::string storedText(rt::KeyValueStore* store, std::string_view key) {
    auto v = store ? store->get(key) : std::nullopt;
    return v && v->is_string() ? v->get<std::string>() : std::string();
}

} // namespace

ColoringSnapshotForm::ColoringSnapshotForm(const rt::ClipInit& init) : Clip(init) {
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &ColoringSnapshotForm::onAddedToStage);
}

void ColoringSnapshotForm::onAddedToStage(rt::Event&) {
    if (!m_sent) takeSnapshotAndSend();
}

void ColoringSnapshotForm::takeSnapshotAndSend() {
    if (m_sent) return;
    m_sent = true;
    auto stores = rt::platform().stores;
    auto store = stores ? stores->open(Constants::APP_LOCAL_DATA_ID) : nullptr;
    UserDetails user;
    user.name = storedText(store.get(), Constants::USER_NAME_ID);
    user.birthday = storedText(store.get(), Constants::USER_DOB_ID);
    user.country = storedText(store.get(), Constants::USER_COUNTRY_ID);
    user.email = storedText(store.get(), Constants::USER_EMAIL_ID);
    auto device = rt::platform().device;
    std::string html = EmailRequest::detailsBody(user, device ? device->osName() : std::string());

    // The stage as it stands now, this overlay's first frame on top of the painting: its frame
    // around the paper, which stands in the page's units, fitted to the screen as the page is.
    if (Clip* frame = childByName(PICTURE_FRAME)) VemScreen::scaleContentAboutStageCentre(*frame);
    auto renderer = rt::platform().renderer;
    auto picture = renderer ? renderer->captureStage(rt::stage(), SNAPSHOT_SCALE) : std::nullopt;
    auto jpeg = picture ? rt::encodeJpeg(*picture, JPEG_QUALITY) : std::nullopt;
    auto outcome = [this](bool accepted) { onMailOutcome(accepted); };
    if (!jpeg) {
        EmailRequest::fail("the painting could not be pictured", this, outcome);
    } else {
        EmailAttachment attachment{std::string(ATTACHMENT_TYPE), std::string(ATTACHMENT_NAME), rt::base64Encode(*jpeg)};
        EmailRequest::send(SUBJECT, std::move(html), std::move(attachment), this, outcome);
    }
    // The shutter sounds as the picture goes, not when the reply comes.
    SoundFX::camera();
}

void ColoringSnapshotForm::onMailOutcome(bool accepted) {
    if (!isOnStage()) {
        rt::diag("ColoringSnapshotForm: a reply came after the overlay had closed; ignored");
        return;
    }
    if (accepted) {
        gotoAndPlay("onSuccess");
    } else if (!m_hasAnError) {
        m_hasAnError = true;
        gotoAndPlay("onFail");
    }
}

void ColoringSnapshotForm::doExitForm() {
    rt::Event e(ON_EXIT_FORM_REQUESTED);
    dispatchEvent(e);
}

ColoringSnapshotFormMC::ColoringSnapshotFormMC(const rt::ClipInit& init) : ColoringSnapshotForm(init) {
    addFrameScript(WAIT_FRAME, [this] { stop(); });
    for (int frame : {SUCCESS_EXIT_FRAME, FAILURE_EXIT_FRAME})
        addFrameScript(frame, [this] {
            stop();
            doExitForm();
        });
}

} // namespace game

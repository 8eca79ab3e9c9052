#include "game/classes/EmailForm.hpp"

#include "game/classes/EmailFormDatePicker.hpp"
#include "game/classes/SoundFX.hpp"
#include "game/classes/enums/Constants.hpp"

#include "rt/Debug.hpp"
#include "rt/KeyValueStore.hpp"
#include "rt/Runtime.hpp"
#include "rt/Settings.hpp"

#include <cmath>

namespace game {

namespace {

struct FieldSetup {
    const char* target;
    const char* hint;
    std::string_view hintText;
    rt::TextFieldStyle::Keyboard keyboard;
    const char* returnKey;
};

const FieldSetup FIELDS[3] = {
    {"nameTargetMC", "nameHintMC", EmailForm::NAME_HINT_TEXT, rt::TextFieldStyle::Keyboard::Default, "next"},
    {"countryTargetMC", "countryHintMC", EmailForm::COUNTRY_HINT_TEXT, rt::TextFieldStyle::Keyboard::Default, "next"},
    {"emailTargetMC", "emailHintMC", EmailForm::EMAIL_HINT_TEXT, rt::TextFieldStyle::Keyboard::Email, "done"},
};

} // namespace

EmailForm::EmailForm(const rt::ClipInit& init) : Clip(init) {
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &EmailForm::onAddedToStage);
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &EmailForm::onRemovedFromStage);
}

EmailForm::~EmailForm() = default;

const std::array<EmailForm::FieldListener, 6>& EmailForm::fieldListeners() {
    // The soft keyboard's three and the focus's two act as focus in and out; key up validates.
    static const std::array<FieldListener, 6> listeners = {{
        {rt::TextField::SOFT_KEYBOARD_ACTIVATING, &EmailForm::onFieldFocusIn},
        {rt::TextField::SOFT_KEYBOARD_ACTIVATE, &EmailForm::onFieldFocusIn},
        {rt::TextField::SOFT_KEYBOARD_DEACTIVATE, &EmailForm::onFieldFocusOut},
        {rt::TextField::FOCUS_IN, &EmailForm::onFieldFocusIn},
        {rt::TextField::FOCUS_OUT, &EmailForm::onFieldFocusOut},
        {rt::TextField::KEY_UP, &EmailForm::doKeyUp},
    }};
    return listeners;
}

void EmailForm::onAddedToStage(rt::Event&) {
    if (Clip* submit = childByName("submitButtonMC")) {
        submit->addEventListener(rt::PointerEvent::CLICK, this, &EmailForm::onSubmitButtonPressed);
        // Unusable until the form is complete; the fields' first validation confirms it.
        submit->gotoAndStop("disable");
        submit->setPointerEnabled(false);
    }
    if (Clip* cancel = childByName("cancelButtonMC"))
        cancel->addEventListener(rt::PointerEvent::CLICK, this, &EmailForm::onCancelButtonPressed);
    if (Clip* link = childByName("privacyPolicyButMC"))
        link->addEventListener(rt::PointerEvent::CLICK, this, &EmailForm::onPrivacyPolicyPressed);
}

void EmailForm::onRemovedFromStage(rt::Event&) { cleanUp(); }

EmailFormDatePicker* EmailForm::picker() const { return childAs<EmailFormDatePicker>("datePickerMC"); }

rt::Clip* EmailForm::hintOf(int index) const { return childByName(FIELDS[index].hint); }

void EmailForm::playContainer(std::string_view label) {
    if (Clip* container = parent()) container->gotoAndPlay(label);
}

void EmailForm::addNativeTextFields() {
    if (m_fields[0] || m_fields[1] || m_fields[2]) return;
    Clip* container = parent();
    const double cx = container ? container->x() : 0, cy = container ? container->y() : 0;
    for (int i = 0; i < 3; ++i) {
        const FieldSetup& setup = FIELDS[i];
        auto field = NativeText::make();
        field->setName(std::string(setup.target).substr(0, std::string_view(setup.target).find("Target")) + "Field");
        field->setSoftKeyboardType(setup.keyboard);
        field->setReturnKeyLabel(setup.returnKey);
        field->setAutoCorrect(true);
        field->setTextAlign(rt::TextFieldStyle::Align::Center);
        field->setFontFamily(std::string(FONT));
        field->setFontSize(FONT_SIZE);
        field->setColor(rt::Color::rgb(COLOR_ACTIVE));
        field->setBorderThickness(0);
        if (Clip* target = childByName(setup.target)) {
            // In stage units, once: centred on the container, on the target's top edge.
            const rt::Rect box = target->bounds(this);
            field->setWidth(std::trunc(box.width));
            field->setX(cx - double(field->width()) / 2);
            field->setY(cy + y() + target->y() - box.height / 2);
        } else {
            rt::diag("EmailForm: no '" + std::string(setup.target) + "'; its field stands at the form's centre");
            field->setPosition(cx, cy + y());
        }
        for (const auto& [type, handler] : fieldListeners()) field->addEventListener(type, this, handler);
        field->setText("");
        m_fields[i] = field.get();
        addChild(std::move(field));
    }
    validate();
}

NativeText* EmailForm::fieldOf(const rt::Event& e, int& index) const {
    for (int i = 0; i < 3; ++i) {
        NativeText* f = m_fields[i].get();
        if (f && f->st() && e.target() == f->st()) {
            index = i;
            return f;
        }
    }
    return nullptr;
}

void EmailForm::onFieldFocusIn(rt::Event& e) {
    int i = 0;
    if (!fieldOf(e, i)) return;
    if (Clip* hint = hintOf(i)) hint->setVisible(false);
    validate();
}

void EmailForm::onFieldFocusOut(rt::Event& e) {
    int i = 0;
    NativeText* field = fieldOf(e, i);
    if (!field) return;
    if (field->text().empty())
        if (Clip* hint = hintOf(i)) hint->setVisible(true);
    validate();
}

void EmailForm::doKeyUp(rt::Event& e) {
    validate();
    const auto* key = dynamic_cast<const rt::KeyboardEvent*>(&e);
    if (!key || key->key() != rt::Key::Enter) return;
    int i = 0;
    if (!fieldOf(e, i) || i >= 2) return;
    if (NativeText* next = m_fields[i + 1].get()) next->assignFocus();
}

bool EmailForm::isComplete() const {
    for (int i = 0; i < 3; ++i) {
        const NativeText* f = m_fields[i].get();
        if (!f) return false;
        const std::string text = f->text();
        if (text.empty() || text == FIELDS[i].hintText) return false;
    }
    return true;
}

void EmailForm::validate() {
    Clip* submit = childByName("submitButtonMC");
    if (!submit) return;
    if (isComplete()) {
        if (m_submitEnabled) return;
        m_submitEnabled = true;
        submit->gotoAndStop("enable");
        submit->setPointerEnabled(true);
        submit->setScaleX(ENABLE_GROW_SCALE);
        submit->setScaleY(ENABLE_GROW_SCALE);
        rt::stage().tweens().to(*submit, {.scaleX = 1, .scaleY = 1},
                                {.time = ENABLE_GROW_TIME, .ease = "easeOutCubic"});
    } else {
        m_submitEnabled = false;
        submit->gotoAndStop("disable");
        submit->setPointerEnabled(false);
    }
}

void EmailForm::onSubmitButtonPressed(rt::Event&) {
    // One submit, one mail: nothing more while it is on its way.
    if (m_sending || !m_submitEnabled || !isComplete()) return;
    SoundFX::pop5();
    UserDetails user;
    user.name = nameField()->text();
    user.birthday = picker() ? picker()->formattedDate() : std::string();
    user.country = countryField()->text();
    user.email = emailField()->text();
    auto device = rt::platform().device;
    m_htmlBody = EmailRequest::detailsBody(user, device ? device->osName() : std::string());
    m_submitted = std::move(user);
    m_hasAnError = false;
    mailForm();
    playContainer("onSend");
}

void EmailForm::mailForm() {
    if (!m_submitted) return;
    m_sending = true;
    EmailRequest::send(SUBJECT, m_htmlBody, std::nullopt, this, [this](bool accepted) { onMailOutcome(accepted); });
}

void EmailForm::onMailOutcome(bool accepted) {
    m_sending = false;
    if (!isOnStage()) {
        rt::diag("EmailForm: a reply came after the form had closed; ignored");
        return;
    }
    if (accepted) {
        saveData();
        cleanUp();
        playContainer("onSuccess");
    } else if (!m_hasAnError) {
        playContainer("onFail");
        m_hasAnError = true;
    }
}

void EmailForm::saveData() {
    if (!m_submitted || m_submitted->name.empty()) {
        rt::diag("EmailForm: no name was sent; nothing is stored");
        return;
    }
    auto stores = rt::platform().stores;
    auto store = stores ? stores->open(Constants::APP_LOCAL_DATA_ID) : nullptr;
    if (!store) return;
    store->set(Constants::USER_NAME_ID, m_submitted->name);
    store->set(Constants::USER_DOB_ID, m_submitted->birthday);
    store->set(Constants::USER_COUNTRY_ID, m_submitted->country);
    store->set(Constants::USER_EMAIL_ID, m_submitted->email);
    if (!store->flush()) rt::diag("EmailForm: the sign-up details could not be written");
}

void EmailForm::onCancelButtonPressed(rt::Event&) {
    if (m_sending) return;
    SoundFX::pop5();
    cleanUp();
    playContainer("onCancel");
}

void EmailForm::onPrivacyPolicyPressed(rt::Event&) {
    const auto url = rt::settings().get(rt::Settings::TERMS_URL);
    auto browser = rt::platform().browser;
    if (!url || url->empty() || !browser) {
        rt::diag("EmailForm: no terms-of-use page is set");
        return;
    }
    browser->open(*url);
}

void EmailForm::cleanUp() {
    for (auto& weak : m_fields) {
        NativeText* field = weak.get();
        if (!field) continue;
        for (const auto& [type, handler] : fieldListeners()) field->removeEventListener(type, this, handler);
        removeChild(field);
        weak.reset();
    }
}

void EmailForm::doExitForm() {
    rt::Event e(ON_EXIT_FORM_REQUESTED);
    dispatchEvent(e);
}

EmailFormSavingMask::EmailFormSavingMask(const rt::ClipInit& init) : Clip(init) {
    setChildPointerEnabled(false);
    addFrameScript(1, [this] { addEventListener(rt::PointerEvent::CLICK, this, &EmailFormSavingMask::onClick); });
}

void EmailFormSavingMask::onClick(rt::Event&) {}

EmailFormContainerMC::EmailFormContainerMC(const rt::ClipInit& init) : Clip(init) {
    addFrameScript(FIELDS_FRAME, [this] {
        if (EmailForm* f = form()) f->addNativeTextFields();
        stop();
    });
    addFrameScript(SENDING_STOP, [this] { stop(); });
    addFrameScript(FAILURE_STOP, [this] { stop(); });
    for (int frame : {SUCCESS_EXIT_FRAME, CANCEL_EXIT_FRAME})
        addFrameScript(frame, [this] {
            stop();
            if (EmailForm* f = form()) f->doExitForm();
        });
}

EmailForm* EmailFormContainerMC::form() const { return childAs<EmailForm>("formMC"); }

} // namespace game

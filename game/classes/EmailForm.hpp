#pragma once

#include "game/classes/EmailRequest.hpp"
#include "game/classes/NativeText.hpp"

#include "rt/Clip.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace game {

class EmailFormDatePicker;

/// The sign-up form (the container's child formMC): the name, country and e-mail fields, the
/// birthday picker, submit, cancel and the terms-of-use link. It sends the details to the e-mail
/// service and stores them only once the service has taken them; a failure shows once per submit
/// and leaves the fields as they were. While a mail is on its way, submit and cancel take no
/// press; the details sent, and stored, are those of the submit.
class EmailForm : public rt::Clip {
public:
    static constexpr std::string_view ON_EXIT_FORM_REQUESTED = "onExitFormRequested";
    static constexpr std::string_view NAME_HINT_TEXT = "name";
    static constexpr std::string_view COUNTRY_HINT_TEXT = "country";
    static constexpr std::string_view EMAIL_HINT_TEXT = "email";
    /// The most characters each field holds: room for any real name or country, and the longest
    /// e-mail address mail can carry. The three with the date stay far below the store's bound.
    static constexpr std::size_t NAME_MAX_LENGTH = 100;
    static constexpr std::size_t COUNTRY_MAX_LENGTH = 100;
    static constexpr std::size_t EMAIL_MAX_LENGTH = 254;
    static constexpr std::uint32_t COLOR_ACTIVE = 0xFFAA4C;
    static constexpr std::string_view SUBJECT = "Prilo Game User Registration";
    static constexpr std::string_view FONT = "Comic Sans MS";
    static constexpr double FONT_SIZE = 34;
    /// The submit button's grow on becoming usable: from this scale back to 1.
    static constexpr double ENABLE_GROW_SCALE = 1.4;
    static constexpr double ENABLE_GROW_TIME = 0.3;

    explicit EmailForm(const rt::ClipInit& init);
    ~EmailForm() override;

    /// Makes the three native fields over their target boxes; the container's frame 16 calls it.
    void addNativeTextFields();
    /// Raises ON_EXIT_FORM_REQUESTED on this form; the container's exit frames call it.
    void doExitForm();
    void onSubmitButtonPressed(rt::Event& e);
    void onCancelButtonPressed(rt::Event& e);
    void onPrivacyPolicyPressed(rt::Event& e);
    /// Key up in any field: validates; Enter moves the focus from name to country to e-mail.
    void doKeyUp(rt::Event& e);
    /// Sends the details of the last submit.
    void mailForm();
    /// Stores the details of the last submit and flushes the store; an empty name is never stored.
    void saveData();

    NativeText* nameField() const { return m_fields[0].get(); }
    NativeText* countryField() const { return m_fields[1].get(); }
    NativeText* emailField() const { return m_fields[2].get(); }
    /// A mail of this form is on its way.
    bool isSending() const { return m_sending; }
    bool isComplete() const;

private:
    using FieldListener = std::pair<std::string_view, void (EmailForm::*)(rt::Event&)>;
    static const std::array<FieldListener, 6>& fieldListeners();
    void onAddedToStage(rt::Event& e);
    void onRemovedFromStage(rt::Event& e);
    void onFieldFocusIn(rt::Event& e);
    void onFieldFocusOut(rt::Event& e);
    void validate();
    void cleanUp();
    void onMailOutcome(bool accepted);
    /// The field whose native input raised the event, with its index; nullptr when none.
    NativeText* fieldOf(const rt::Event& e, int& index) const;
    rt::Clip* hintOf(int index) const;
    EmailFormDatePicker* picker() const;
    void playContainer(std::string_view label);

    std::array<rt::Weak<NativeText>, 3> m_fields;
    std::string m_htmlBody;
    std::optional<UserDetails> m_submitted;
    bool m_hasAnError = false;
    bool m_sending = false;
    bool m_submitEnabled = false;
};

/// The cover of the form while it sends: it takes every press on it and lets none through.
class EmailFormSavingMask : public rt::Clip {
public:
    explicit EmailFormSavingMask(const rt::ClipInit& init);
    void onClick(rt::Event& e);
};

/// The sign-up form's animated container: the opening, then the sending, failure, success and
/// cancel stretches that the form plays ("onSend", "onFail", "onSuccess", "onCancel").
class EmailFormContainerMC : public rt::Clip {
public:
    static constexpr int FIELDS_FRAME = 16;
    static constexpr int SENDING_STOP = 47;
    static constexpr int FAILURE_STOP = 137;
    static constexpr int SUCCESS_EXIT_FRAME = 221;
    static constexpr int CANCEL_EXIT_FRAME = 248;

    explicit EmailFormContainerMC(const rt::ClipInit& init);
    EmailForm* form() const;
};

} // namespace game

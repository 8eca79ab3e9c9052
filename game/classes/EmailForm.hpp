#pragma once

#include "rt/Clip.hpp"

#include <string_view>

namespace game {

/// The sign-up form inside its animated container. This form can only be cancelled: it stores
/// nothing and asks to leave.
class EmailForm : public rt::Clip {
public:
    static constexpr std::string_view ON_EXIT_FORM_REQUESTED = "onExitFormRequested";

    explicit EmailForm(const rt::ClipInit& init);
    /// Raises ON_EXIT_FORM_REQUESTED on this form.
    void doExitForm();

private:
    void onCancelPressed(rt::Event& e);
};

/// The sign-up form's container: it shows the form, stops, and on a cancel plays its closing
/// stretch, whose last frame has the form raise its exit event.
class EmailFormContainerMC : public rt::Clip {
public:
    static constexpr int FORM_SHOWN_FRAME = 16;
    static constexpr int CANCEL_EXIT_FRAME = 248;

    explicit EmailFormContainerMC(const rt::ClipInit& init);
};

} // namespace game

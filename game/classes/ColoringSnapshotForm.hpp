#pragma once

#include "rt/Clip.hpp"

#include <string_view>

namespace game {

/// The painting-sending overlay. This one sends nothing: it asks to leave on its second frame.
class ColoringSnapshotForm : public rt::Clip {
public:
    static constexpr std::string_view ON_EXIT_FORM_REQUESTED = "onExitFormRequested";

    explicit ColoringSnapshotForm(const rt::ClipInit& init);
    /// Raises ON_EXIT_FORM_REQUESTED on this overlay.
    void doExitForm();
};

} // namespace game

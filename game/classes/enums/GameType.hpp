#pragma once

#include <string_view>

namespace game {

/// The activity, as text. The six activity values are also frame labels of the main timeline's
/// activity stretches and of the letter-menu backgrounds; NONE is never a label.
struct GameType {
    static constexpr std::string_view NONE = "No Game Type Set";
    static constexpr std::string_view INTRO = "intro";
    static constexpr std::string_view TRACING = "tracing";
    /// The missing-letter activity.
    static constexpr std::string_view SENTENCE = "missing_letter";
    static constexpr std::string_view PICK_ACCENT = "pick_accent";
    static constexpr std::string_view PICK_OBJECT = "pick_object";
    static constexpr std::string_view COLORING = "coloring";
};

} // namespace game

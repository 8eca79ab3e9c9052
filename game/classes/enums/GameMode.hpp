#pragma once

#include <string_view>

namespace game {

/// The mode of play, as text; modes are compared as text.
struct GameMode {
    static constexpr std::string_view NONE = "No Game Mode Set";
    static constexpr std::string_view STORY = "Story Mode";
    static constexpr std::string_view SKILL = "Skill Mode";
};

} // namespace game

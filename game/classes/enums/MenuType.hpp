#pragma once

#include <string_view>

namespace game {

/// The menu that the main timeline has open, as text.
struct MenuType {
    static constexpr std::string_view NONE = "No Menu Type Set";
    static constexpr std::string_view STORY = "story_menu_type";
    static constexpr std::string_view SKILL = "skill_menu_type";
};

} // namespace game

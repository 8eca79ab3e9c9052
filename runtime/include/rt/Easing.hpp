#pragma once

#include <span>
#include <string_view>

namespace rt {

/// The easing that a tween or keyframe uses when it names none.
inline constexpr std::string_view DEFAULT_EASING = "easeOutQuad";

/// The named easings: "linear", "easeOutCubic", "easeInCubic", "easeOutQuad", "easeOutBounce",
/// "easeInOutQuart", "easeOutExpo", "easeOutSine", "easeInOutElastic".
std::span<const std::string_view> easingNames();
bool isEasing(std::string_view name);
/// The table's own copy of a named easing's name, which lives as long as the program; empty for a
/// name that is not an easing.
std::string_view easingNamed(std::string_view name);

/// Eased progress for t in [0, 1] (Penner's equations; 0 gives 0 and 1 gives 1 exactly).
/// An unknown name eases as the default.
double ease(std::string_view name, double t);

} // namespace rt

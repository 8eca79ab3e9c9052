#pragma once

#include "rt/Geometry.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

/// One line of an input file: `at 300 down 512 384`, `at 301 up 512 384`, `at 500 move 100 200`,
/// `at 600 upoutside`, `at 700 deactivate`, `at 800 activate`. Blank lines and `#` comments are skipped.
struct InputEvent {
    int pass = 0;
    std::string kind;
    rt::Point point;
};

/// The events in file order; on a bad line nullopt and the line's number and fault in `error`.
std::optional<std::vector<InputEvent>> readInputScript(const std::filesystem::path& file, std::string& error);
std::optional<std::vector<InputEvent>> parseInputScript(const std::string& text, std::string& error);

} // namespace app

#pragma once

#include "rt/Geometry.hpp"
#include "rt/TextInput.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

/// One line of an input file: `at 300 down 512 384`, `at 301 up 512 384`, `at 500 move 100 200`,
/// `at 600 upoutside`, `at 700 deactivate`, `at 800 activate`; and for the focused text field
/// `at 900 type Sara Ali` (the rest of the line, UTF-8) and `at 901 key Enter` (Enter, Tab,
/// Backspace, Delete, Left, Right, Home, End). Blank lines and `#` comments are skipped, so typed
/// text cannot hold a `#`.
struct InputEvent {
    int pass = 0;
    std::string kind;
    rt::Point point;
    /// The typed text, or the key's name.
    std::string text;
};

/// The key of a name that `key` lines take, or nullopt.
std::optional<rt::Key> keyNamed(std::string_view name);

/// The events in file order; on a bad line nullopt and the line's number and fault in `error`.
std::optional<std::vector<InputEvent>> readInputScript(const std::filesystem::path& file, std::string& error);
std::optional<std::vector<InputEvent>> parseInputScript(const std::string& text, std::string& error);

} // namespace app

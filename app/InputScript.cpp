/*
 * Turns a text file of timed input into a list of events for the headless run. The reader checks
 * that the path can be read as a plain file and passes the whole text to the parser, which goes
 * through it line by line and stops at the first bad one. A returned list is complete, sorted by
 * pass and holds only known kinds and key names, so the code that delivers it need not check
 * again.
 */
#include "InputScript.hpp"

#include <fstream>
#include <set>
#include <sstream>

namespace app {

// The match is exact and case-sensitive: "Enter" is found, "enter" is not. The parser uses this to
// refuse unknown keys, and the delivery uses it to get the key itself.
std::optional<rt::Key> keyNamed(std::string_view name) {
    static const std::pair<std::string_view, rt::Key> keys[] = {
        {"Enter", rt::Key::Enter}, {"Tab", rt::Key::Tab},   {"Backspace", rt::Key::Backspace},
        {"Delete", rt::Key::Delete}, {"Left", rt::Key::Left}, {"Right", rt::Key::Right},
        {"Home", rt::Key::Home},   {"End", rt::Key::End},
    };
    for (const auto& [n, k] : keys)
        if (n == name) return k;
    return std::nullopt;
}

std::optional<std::vector<InputEvent>> parseInputScript(const std::string& text, std::string& error) {
    static const std::set<std::string> pointKinds{"down", "up", "move"};
    static const std::set<std::string> plainKinds{"upoutside", "activate", "deactivate"};
    std::vector<InputEvent> events;
    std::istringstream lines(text);
    std::string line;
    int lastPass = 0;
    // Every line counts, blank ones and comments too, so the number in an error is the one an
    // editor shows.
    for (int n = 1; std::getline(lines, line); ++n) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::string at;
        if (!(in >> at)) continue;
        InputEvent e;
        if (at != "at" || !(in >> e.pass >> e.kind) || e.pass < 1) {
            error = "line " + std::to_string(n) + ": expected 'at <pass> <event> ...'";
            return std::nullopt;
        }
        if (pointKinds.count(e.kind)) {
            if (!(in >> e.point.x >> e.point.y)) {
                error = "line " + std::to_string(n) + ": '" + e.kind + "' needs x and y";
                return std::nullopt;
            }
        } else if (e.kind == "type") {
            // Takes the rest of the line and drops one separating space: " Sara Ali" becomes "Sara
            // Ali", and a second leading space would be kept as typed. Trailing spaces and the
            // '\r' of a Windows line end are removed, so text cannot end in a space.
            std::getline(in, e.text);
            if (!e.text.empty() && e.text.front() == ' ') e.text.erase(0, 1);
            while (!e.text.empty() && (e.text.back() == ' ' || e.text.back() == '\r')) e.text.pop_back();
            if (e.text.empty()) {
                error = "line " + std::to_string(n) + ": 'type' needs a text";
                return std::nullopt;
            }
        } else if (e.kind == "key") {
            if (!(in >> e.text) || !keyNamed(e.text)) {
                error = "line " + std::to_string(n) + ": 'key' needs one of Enter, Tab, Backspace, Delete, Left, Right, "
                        "Home, End";
                return std::nullopt;
            }
        } else if (!plainKinds.count(e.kind)) {
            error = "line " + std::to_string(n) + ": unknown event '" + e.kind + "'";
            return std::nullopt;
        }
        std::string extra;
        // Catches leftovers such as a third number after a point. After `type` nothing is left to
        // read, as the text took the whole line.
        if (in >> extra) {
            error = "line " + std::to_string(n) + ": unexpected '" + extra + "'";
            return std::nullopt;
        }
        // Events are delivered as the passes come; one written after a later pass would arrive late.
        if (e.pass < lastPass) {
            error = "line " + std::to_string(n) + ": pass " + std::to_string(e.pass) + " comes after pass " +
                    std::to_string(lastPass);
            return std::nullopt;
        }
        lastPass = e.pass;
        events.push_back(e);
    }
    return events;
}

std::optional<std::vector<InputEvent>> readInputScript(const std::filesystem::path& file, std::string& error) {
    // A folder, a FIFO or a device would block or read without end.
    std::error_code ec;
    // Only a known wrong type is refused here. A missing file or a failed query goes on to the
    // open below, which reports it.
    const auto status = std::filesystem::status(file, ec);
    if (!ec && status.type() != std::filesystem::file_type::regular &&
        status.type() != std::filesystem::file_type::not_found) {
        error = "cannot read " + file.string() + ": not a regular file";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file gives an empty text and so an empty list, which is a valid script and not a
    // failure.
    text << in.rdbuf();
    return parseInputScript(text.str(), error);
}

} // namespace app

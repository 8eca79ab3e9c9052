#include "InputScript.hpp"

#include <fstream>
#include <set>
#include <sstream>

namespace app {

std::optional<std::vector<InputEvent>> parseInputScript(const std::string& text, std::string& error) {
    static const std::set<std::string> pointKinds{"down", "up", "move"};
    static const std::set<std::string> plainKinds{"upoutside", "activate", "deactivate"};
    std::vector<InputEvent> events;
    std::istringstream lines(text);
    std::string line;
    int lastPass = 0;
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
        } else if (!plainKinds.count(e.kind)) {
            error = "line " + std::to_string(n) + ": unknown event '" + e.kind + "'";
            return std::nullopt;
        }
        std::string extra;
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
    text << in.rdbuf();
    return parseInputScript(text.str(), error);
}

} // namespace app

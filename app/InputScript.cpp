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
        events.push_back(e);
    }
    return events;
}

std::optional<std::vector<InputEvent>> readInputScript(const std::filesystem::path& file, std::string& error) {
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

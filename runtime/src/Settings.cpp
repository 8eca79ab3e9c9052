#include "rt/Settings.hpp"

#include "rt/UserDirs.hpp"

#include "rt/Debug.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include <unistd.h>

namespace rt {

namespace {

struct KeyInfo {
    std::string_view key;
    const char* variable;
};

constexpr std::array<KeyInfo, 6> kKeys = {{
    {Settings::EMAIL_ENDPOINT, "ALIFBA_EMAIL_ENDPOINT"},
    {Settings::EMAIL_SENDER, "ALIFBA_EMAIL_SENDER"},
    {Settings::EMAIL_RECIPIENT, "ALIFBA_EMAIL_RECIPIENT"},
    {Settings::EMAIL_API_KEY, "ALIFBA_EMAIL_API_KEY"},
    {Settings::TERMS_URL, "ALIFBA_TERMS_URL"},
    {Settings::ASSETS_DIR, "ALIFBA_ASSETS_DIR"},
}};

bool isKey(std::string_view key) {
    for (const auto& k : kKeys) {
        if (k.key == key) return true;
    }
    return false;
}


// The file may hold the API key, so no note about it carries any of its content: a parser's
// message quotes the text it stopped at, which is why only the file's name and a fixed reason appear.
void readFile(const std::filesystem::path& file, Settings& out) {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (status.type() == std::filesystem::file_type::not_found) return;
    if (ec) {
        diag("Settings: cannot read " + file.string() + " (" + ec.message() + "); using no values from it");
        return;
    }
    if (status.type() != std::filesystem::file_type::regular) {
        diag("Settings: cannot read " + file.string() + " (not a regular file); using no values from it");
        return;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text;
    if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) {
        diag("Settings: cannot read " + file.string() + "; using no values from it");
        return;
    }
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        diag("Settings: " + file.string() + " is not a JSON object; using no values from it");
        return;
    }
    for (const auto& [key, value] : json.items()) {
        if (!isKey(key)) diag("Settings: " + file.string() + ": unknown key \"" + printable(key) + "\"; ignored");
    }
    for (const auto& k : kKeys) {
        const auto it = json.find(k.key);
        if (it == json.end()) continue;
        if (!it->is_string()) {
            diag("Settings: " + file.string() + ": \"" + std::string(k.key) + "\" is not a string; ignored");
            continue;
        }
        out.set(std::string(k.key), it->get<std::string>());
    }
}

Settings& processSettings() {
    static Settings s;
    return s;
}

} // namespace

Settings Settings::fromEnvironmentAndFile(const std::filesystem::path& file) {
    Settings s;
    if (!file.empty()) readFile(file, s);
    for (const auto& k : kKeys) {
        if (std::string v = environmentValue(k.variable); !v.empty()) s.set(std::string(k.key), std::move(v));
    }
    return s;
}

std::filesystem::path Settings::defaultFile() {
    if (std::string explicitFile = environmentValue("ALIFBA_SETTINGS"); !explicitFile.empty()) return explicitFile;
    const std::filesystem::path base = xdgBaseDir("XDG_CONFIG_HOME", ".config");
    return base.empty() ? base : base / "alifba" / "settings.json";
}

bool Settings::isSecret(std::string_view key) { return key == EMAIL_API_KEY; }

std::optional<std::string> Settings::get(std::string_view key) const {
    const auto it = m_values.find(key);
    if (it == m_values.end()) return std::nullopt;
    return it->second;
}

void Settings::set(std::string key, std::string value) {
    if (!isKey(key)) return;
    m_values.insert_or_assign(std::move(key), std::move(value));
}

Settings& settings() { return processSettings(); }

void setSettings(Settings value) { processSettings() = std::move(value); }

} // namespace rt

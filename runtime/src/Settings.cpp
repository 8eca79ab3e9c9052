/*
 * Gathers the program's settings as strings under a fixed set of keys, from a JSON file and then
 * from environment variables that override it. The table of known keys drives both sources, and
 * set drops whatever is not in it. settings and setSettings share one process-wide object, while
 * saveFlag goes straight to the file and leaves the values in memory as they were.
 */
#include "rt/Settings.hpp"

#include "rt/AtomicFile.hpp"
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

#include <sys/stat.h>
#include <unistd.h>

namespace rt {

namespace {

// With yesOrNo set, the file must hold a JSON boolean and saveFlag accepts the key; otherwise the
// file must hold a string.
struct KeyInfo {
    std::string_view key;
    const char* variable;
    bool yesOrNo = false;
};

// A new key needs a row here, or set ignores it. The array size must match the rows: a larger one
// would leave an entry with an empty key and a null variable name.
constexpr std::array<KeyInfo, 7> kKeys = {{
    {Settings::EMAIL_ENDPOINT, "ALIFBA_EMAIL_ENDPOINT"},
    {Settings::EMAIL_SENDER, "ALIFBA_EMAIL_SENDER"},
    {Settings::EMAIL_RECIPIENT, "ALIFBA_EMAIL_RECIPIENT"},
    {Settings::EMAIL_API_KEY, "ALIFBA_EMAIL_API_KEY"},
    {Settings::TERMS_URL, "ALIFBA_TERMS_URL"},
    {Settings::ASSETS_DIR, "ALIFBA_ASSETS_DIR"},
    {Settings::FULLSCREEN, "ALIFBA_FULLSCREEN", true},
}};

const KeyInfo* keyInfo(std::string_view key) {
    for (const auto& k : kKeys) {
        if (k.key == key) return &k;
    }
    return nullptr;
}

bool isKey(std::string_view key) { return keyInfo(key) != nullptr; }

using Json = nlohmann::ordered_json;

// Reads the file as a JSON object into `out`. False when there is no object to be had: `problem`
// then says why ("" for a missing file). The file may hold the API key, so no problem carries any of
// its content: a parser's message quotes the text it stopped at, which is why only the file's name
// and a fixed reason appear.
bool readObject(const std::filesystem::path& file, Json& out, std::string& problem) {
    problem.clear();
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    // Tested before ec, because a missing file can set ec as well and would then be reported as a
    // problem instead of passing quietly.
    if (status.type() == std::filesystem::file_type::not_found) return false;
    if (ec) {
        problem = "cannot read " + file.string() + " (" + ec.message() + ")";
        return false;
    }
    if (status.type() != std::filesystem::file_type::regular) {
        problem = "cannot read " + file.string() + " (not a regular file)";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text;
    if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A file that could not be opened ends up here. An empty file does not: it gives empty text,
    // which the parser rejects below.
    if (!in && !in.eof()) {
        problem = "cannot read " + file.string();
        return false;
    }
    // Parsing without exceptions yields a discarded value on bad input, so `out` is not usable
    // after this point if the function returns false.
    out = Json::parse(text, nullptr, false);
    if (out.is_discarded() || !out.is_object()) {
        problem = file.string() + " is not a JSON object";
        return false;
    }
    return true;
}

// One bad entry costs only itself: unknown keys and values of the wrong type are logged by key,
// without their value, and the rest are still taken.
void readFile(const std::filesystem::path& file, Settings& out) {
    Json json;
    std::string problem;
    if (!readObject(file, json, problem)) {
        if (!problem.empty()) diag("Settings: " + problem + "; using no values from it");
        return;
    }
    for (const auto& [key, value] : json.items()) {
        if (!isKey(key)) diag("Settings: " + file.string() + ": unknown key \"" + printable(key) + "\"; ignored");
    }
    for (const auto& k : kKeys) {
        const auto it = json.find(k.key);
        if (it == json.end()) continue;
        if (k.yesOrNo) {
            if (!it->is_boolean()) {
                diag("Settings: " + file.string() + ": \"" + std::string(k.key) + "\" is not true or false; ignored");
                continue;
            }
            // Stored as text like every other setting; flag turns it back into a bool.
            out.set(std::string(k.key), it->get<bool>() ? "true" : "false");
            continue;
        }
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
    // Runs after the file so that the environment wins, while an empty variable leaves the file's
    // value in place. With true in the file and ALIFBA_FULLSCREEN=0, the stored value is "0" and
    // flag reports false.
    for (const auto& k : kKeys) {
        if (std::string v = environmentValue(k.variable); !v.empty()) s.set(std::string(k.key), std::move(v));
    }
    return s;
}

// ALIFBA_SETTINGS comes before the usual config folder. The result is empty when no base folder is
// known; fromEnvironmentAndFile then reads no file and saveFlag returns false.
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

// Any other text, such as "yes" or "TRUE", gives nullopt, just like a key that is not set.
std::optional<bool> Settings::flag(std::string_view key) const {
    const auto value = get(key);
    if (value == "true" || value == "1") return true;
    if (value == "false" || value == "0") return false;
    return std::nullopt;
}

// Rewrites the whole file with one flag changed. A file that exists but cannot be read as an
// object is left alone, so a typing mistake in it does not cost the user the other settings.
bool Settings::saveFlag(const std::filesystem::path& given, std::string_view key, bool value) {
    const KeyInfo* info = keyInfo(key);
    if (!info || !info->yesOrNo || given.empty()) return false;
    std::error_code ec;
    // A settings file kept elsewhere and linked here stays a link.
    std::filesystem::path file = given;
    if (std::filesystem::is_symlink(given, ec)) file = std::filesystem::weakly_canonical(given, ec);
    if (ec) file = given;

    // A missing file leaves this empty object untouched, so the first save starts from it.
    Json json = Json::object();
    std::string problem;
    if (!readObject(file, json, problem) && !problem.empty()) {
        diag("Settings: " + problem + "; \"" + std::string(key) + "\" is not saved");
        return false;
    }
    // Written as a JSON boolean because readFile refuses a string here. Other entries, unknown
    // ones included, are kept.
    json[std::string(key)] = value;

    // A new file is private to its owner, since it may come to hold the API key; an existing one
    // keeps its permissions, so 0640 stays 0640.
    mode_t mode = 0600;
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0) mode = st.st_mode & 07777;
    if (!file.parent_path().empty()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        diag("Settings: cannot make the folder of " + file.string() + " (" + ec.message() + "); \"" +
             std::string(key) + "\" is not saved");
        return false;
    }
    const std::string text = json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    if (auto failed = writeFileAtomically(file, text, mode)) {
        // What failed names only files and folders, never what they hold.
        diag("Settings: cannot write " + file.string() + ": " + *failed);
        return false;
    }
    return true;
}

void Settings::set(std::string key, std::string value) {
    if (!isKey(key)) return;
    m_values.insert_or_assign(std::move(key), std::move(value));
}

Settings& settings() { return processSettings(); }

// Assigns into the shared object, so references obtained from settings stay valid and see the new
// values.
void setSettings(Settings value) { processSettings() = std::move(value); }

} // namespace rt

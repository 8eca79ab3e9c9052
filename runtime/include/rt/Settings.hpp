#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

/// The game's settings: e-mail endpoint, sender, recipient, API key, terms page, assets folder.
/// None has a built-in value. A secret's value is never written to any log.
class Settings {
public:
    static constexpr std::string_view EMAIL_ENDPOINT = "email_endpoint";
    static constexpr std::string_view EMAIL_SENDER = "email_sender";
    static constexpr std::string_view EMAIL_RECIPIENT = "email_recipient";
    static constexpr std::string_view EMAIL_API_KEY = "email_api_key";
    static constexpr std::string_view TERMS_URL = "terms_url";
    static constexpr std::string_view ASSETS_DIR = "assets_dir";

    /// The settings of a JSON object file of the keys above (a missing file gives none; an unreadable
    /// or invalid one gives none and a diagnostics note naming only the file; a value that is not a
    /// string is skipped with a note naming the key), then each non-empty ALIFBA_<KEY> environment
    /// variable (ALIFBA_EMAIL_ENDPOINT ... ALIFBA_ASSETS_DIR) overriding its key.
    static Settings fromEnvironmentAndFile(const std::filesystem::path& file);
    /// $ALIFBA_SETTINGS when set, else $XDG_CONFIG_HOME/alifba/settings.json when that is an absolute
    /// path, else $HOME/.config/alifba/settings.json; empty when no home can be found.
    static std::filesystem::path defaultFile();
    /// True for a key whose value must never be logged or shown.
    static bool isSecret(std::string_view key);

    /// The key's value, or nullopt when none was given or the key is not one of the above.
    std::optional<std::string> get(std::string_view key) const;
    /// Sets a value; a key that is not one of the above is ignored.
    void set(std::string key, std::string value);

private:
    std::map<std::string, std::string, std::less<>> m_values;
};

/// The process's settings; empty until the app sets them.
Settings& settings();
/// Replaces the process's settings.
void setSettings(Settings value);

} // namespace rt

#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

/// The game's settings: e-mail endpoint, sender, recipient, API key, terms page, assets folder, and
/// whether the window is full screen. None has a built-in value. A secret's value is never written
/// to any log.
class Settings {
public:
    static constexpr std::string_view EMAIL_ENDPOINT = "email_endpoint";
    static constexpr std::string_view EMAIL_SENDER = "email_sender";
    static constexpr std::string_view EMAIL_RECIPIENT = "email_recipient";
    static constexpr std::string_view EMAIL_API_KEY = "email_api_key";
    static constexpr std::string_view TERMS_URL = "terms_url";
    static constexpr std::string_view ASSETS_DIR = "assets_dir";
    /// A yes-or-no key: JSON true or false in the file.
    static constexpr std::string_view FULLSCREEN = "fullscreen";

    /// The settings of a JSON object file of the keys above (a missing file gives none; an unreadable
    /// or invalid one gives none and a diagnostics note naming only the file; a value that is not a
    /// string, or not true or false for a yes-or-no key, is skipped with a note naming the key), then
    /// each non-empty ALIFBA_<KEY> environment variable (ALIFBA_EMAIL_ENDPOINT ... ALIFBA_FULLSCREEN)
    /// overriding its key.
    static Settings fromEnvironmentAndFile(const std::filesystem::path& file);
    /// $ALIFBA_SETTINGS when set, else $XDG_CONFIG_HOME/alifba/settings.json when that is an absolute
    /// path, else $HOME/.config/alifba/settings.json; empty when no home can be found.
    static std::filesystem::path defaultFile();
    /// True for a key whose value must never be logged or shown.
    static bool isSecret(std::string_view key);

    /// The key's value, or nullopt when none was given or the key is not one of the above.
    std::optional<std::string> get(std::string_view key) const;
    /// A yes-or-no key's value: true for "true" or "1", false for "false" or "0" (the file's true and
    /// false read as "true" and "false"); nullopt when it is unset or anything else.
    std::optional<bool> flag(std::string_view key) const;
    /// Sets a value; a key that is not one of the above is ignored.
    void set(std::string key, std::string value);

    /// Writes one yes-or-no key into the settings file as true or false, keeping every other key of
    /// the file, and its order, as it stands there (values that came from the environment are not
    /// written). The file is replaced atomically, keeping its permissions (a new one is readable by
    /// its owner only, as it may come to hold the API key); a link is followed; a missing folder is
    /// made. A file that is there but cannot be read as a JSON object is left alone. False, with a
    /// diagnostics note naming only the file, when nothing was written.
    static bool saveFlag(const std::filesystem::path& file, std::string_view key, bool value);

private:
    std::map<std::string, std::string, std::less<>> m_values;
};

/// The process's settings; empty until the app sets them.
Settings& settings();
/// Replaces the process's settings.
void setSettings(Settings value);

} // namespace rt

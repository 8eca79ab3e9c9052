#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The local store's name and keys, and the e-mail service settings of the installation.
struct Constants {
    static constexpr std::string_view APP_LOCAL_DATA_ID = "prilo_local_data";
    static constexpr std::string_view LETTERS_COMPLETED_ID = "letters_completed";
    static constexpr std::string_view USER_NAME_ID = "user_name";
    static constexpr std::string_view USER_DOB_ID = "user_dob";
    static constexpr std::string_view USER_COUNTRY_ID = "user_country";
    static constexpr std::string_view USER_EMAIL_ID = "user_email";

    // The e-mail settings have no built-in values: nullopt when the installation gives none.
    /// The service's send endpoint; only an "https://" address, or an "http://" one to a loopback
    /// host, is given out, so the API key never travels in clear off this machine.
    static std::optional<std::string> emailApiAddress();
    /// The sender of every message.
    static std::optional<std::string> emailFromAddress();
    /// The one recipient of every message.
    static std::optional<std::string> emailToAddress();
    /// The service's API key; a secret, never to be written to any log.
    static std::optional<std::string> emailLoginPassword();
};

} // namespace game

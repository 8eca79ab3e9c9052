#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace rt {
class Trackable;
}

namespace game {

/// What a mail tells about the user: the four sign-up values.
struct UserDetails {
    std::string name;
    /// Day, month and year joined by "-", without leading zeros.
    std::string birthday;
    std::string country;
    std::string email;
};

/// The picture a mail carries.
struct EmailAttachment {
    std::string type;
    std::string name;
    /// The file's bytes in Base64, on one line.
    std::string content;
};

/// One mail through the e-mail service's send endpoint, to its one recipient (the endpoint,
/// key, sender and recipient are settings of the installation): the registration form's and the
/// painting overlay's.
class EmailRequest {
public:
    static constexpr std::string_view CONTENT_TYPE_HEADER = "Content-type";
    static constexpr std::string_view CONTENT_TYPE = "multipart/mixed";

    /// The HTML body: the four values and the operating system's name, each escaped.
    static std::string detailsBody(const UserDetails& user, std::string_view osName);
    /// Ampersand, less-than, greater-than and both quotes as character references.
    static std::string escapeHtml(std::string_view text);
    /// The JSON text of the request: the key and the message with its one recipient and, when
    /// given, its one attachment.
    static std::string requestBody(std::string_view key, std::string_view from, std::string_view to,
                                   std::string_view subject, std::string_view html,
                                   const std::optional<EmailAttachment>& attachment);
    /// Whether the service's reply says it took the mail: a JSON object, or an array whose first
    /// element is one, with "status" exactly "sent" or "queued"; white space around it is allowed.
    static bool isAcceptedReply(std::string_view reply);

    /// Sends the mail. The outcome (true: the service took it) comes once, later, from the event
    /// queue, also when the request cannot be started (a setting missing); it is dropped when the
    /// owner is gone by then. The request's own lines go to the debug output: its HTTP status and
    /// reply, or its error; the body, which holds the key, never does.
    static void send(std::string_view subject, std::string html, std::optional<EmailAttachment> attachment,
                     const rt::Trackable* owner, std::function<void(bool accepted)> outcome);
    /// A mail that cannot be started: the reason goes to the debug output and the failure comes
    /// as send's would, later, from the event queue.
    static void fail(std::string_view why, const rt::Trackable* owner, std::function<void(bool accepted)> outcome);
};

} // namespace game

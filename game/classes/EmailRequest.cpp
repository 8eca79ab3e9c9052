/*
 * Builds one mail as JSON, posts it and reduces whatever happens to a single true or false. The
 * outcome function is first wrapped so that it stays silent once its owner is gone; that same
 * wrapper then serves the early failures and the HTTP callback alike. Missing settings or a
 * missing HTTP client are reported through the stage's queue, while a started request answers from
 * the client's callback. The reply parser is shared by the logging and by the acceptance test, so
 * both look at the same result object.
 */
#include "game/classes/EmailRequest.hpp"

#include "game/classes/enums/Constants.hpp"

#include "rt/Debug.hpp"
#include "rt/Http.hpp"
#include "rt/Runtime.hpp"

#include <nlohmann/json.hpp>

namespace game {

namespace {

// Replies are logged as they came, made safe, up to this length.
constexpr std::size_t LOGGED_REPLY_BYTES = 2000;

// Returns a view into the caller's text, so it is valid only as long as that text. Text of nothing
// but blanks comes back empty.
std::string_view trimmed(std::string_view s) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// The one result object of a reply, or a value that is not an object.
nlohmann::json resultOf(std::string_view reply) {
    // With exceptions turned off, a malformed or empty reply gives a discarded value. That is
    // neither an array nor an object, so callers need only test is_object().
    nlohmann::json parsed = nlohmann::json::parse(trimmed(reply), nullptr, false);
    // Only the first element counts: [{"status":"sent"},{"status":"x"}] gives the "sent" object.
    // An empty array gives null, because front() must not be called on it.
    if (parsed.is_array()) return parsed.empty() ? nlohmann::json() : parsed.front();
    return parsed;
}

// The raw body is logged before it is parsed, so a reply that is not JSON still leaves a trace.
// Strings are taken out with get, which drops the quotes that dump() would put around them.
void logReply(const rt::HttpResponse& r) {
    rt::trace("HTTP Status Handler: " + std::to_string(r.status));
    rt::trace("Loader Complete Handler: " + rt::printable(r.body, LOGGED_REPLY_BYTES));
    const nlohmann::json result = resultOf(r.body);
    if (!result.is_object()) return;
    rt::trace(rt::printable(result.dump(), LOGGED_REPLY_BYTES));
    for (const auto& [name, value] : result.items())
        rt::trace(rt::printable(name) + " : " +
                  rt::printable(value.is_string() ? value.get<std::string>() : value.dump(), LOGGED_REPLY_BYTES));
}

} // namespace

// One pass over the input, so the ampersands it writes are never escaped again: a<b&c becomes
// a&lt;b&amp;c. Chained replacements would have to treat the ampersand first.
std::string EmailRequest::escapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

// The labels are markup and go in as they are; only the values pass through escapeHtml, or a name
// such as <b> would change the layout.
std::string EmailRequest::detailsBody(const UserDetails& user, std::string_view osName) {
    return "<b>Name&#58;</b> " + escapeHtml(user.name) + "<br>" + "<b>Birthday&#58;</b> " + escapeHtml(user.birthday) +
           "<br>" + "<b>Country&#58;</b> " + escapeHtml(user.country) + "<br>" + "<b>Email&#58;</b> " +
           escapeHtml(user.email) + "<br>" + "<br>" + "<b>OS&#58;</b> " + escapeHtml(osName);
}

std::string EmailRequest::requestBody(std::string_view key, std::string_view from, std::string_view to,
                                      std::string_view subject, std::string_view html,
                                      const std::optional<EmailAttachment>& attachment) {
    // The array() call is needed for the recipient list: a bare brace list of key and value pairs
    // is read by the JSON library as an object.
    nlohmann::json message = {
        {"from_email", from},
        {"subject", subject},
        {"html", html},
        {"to", nlohmann::json::array({{{"email", to}}})},
    };
    // Without an attachment the key is left out altogether rather than sent as null or as an empty
    // list.
    if (attachment)
        message["attachments"] = nlohmann::json::array(
            {{{"type", attachment->type}, {"name", attachment->name}, {"content", attachment->content}}});
    // Text that is not UTF-8 is written with replacement characters rather than stopping the send.
    return nlohmann::json{{"key", key}, {"message", std::move(message)}}.dump(-1, ' ', false,
                                                                          nlohmann::json::error_handler_t::replace);
}

bool EmailRequest::isAcceptedReply(std::string_view reply) {
    const nlohmann::json result = resultOf(reply);
    if (!result.is_object()) return false;
    // The type is tested before the value is read, because get<std::string>() throws on a number
    // or null.
    const auto status = result.find("status");
    return status != result.end() && status->is_string() &&
           (status->get<std::string>() == "sent" || status->get<std::string>() == "queued");
}

namespace {

// The outcome is dropped once its sender is gone.
std::function<void(bool)> ownedBy(const rt::Trackable* owner, std::function<void(bool)> outcome) {
    std::weak_ptr<void> life = owner ? owner->lifeToken() : std::weak_ptr<void>();
    // An empty weak pointer also counts as expired, so without this flag a call with no owner
    // would lose its outcome.
    const bool owned = owner != nullptr;
    return [life, owned, outcome = std::move(outcome)](bool accepted) {
        if (owned && life.expired()) {
            rt::diag("email: a reply came after its sender was gone; ignored");
            return;
        }
        outcome(accepted);
    };
}

// Takes an outcome that is already wrapped by ownedBy; the owner is therefore checked when the
// posted call runs, not when it is queued.
void failLater(std::string_view why, std::function<void(bool)> deliver) {
    rt::trace(why);
    // Never inside the send: the sender shows its sending state first.
    rt::stage().post([deliver = std::move(deliver)] { deliver(false); });
}

} // namespace

void EmailRequest::fail(std::string_view why, const rt::Trackable* owner, std::function<void(bool)> outcome) {
    failLater(why, ownedBy(owner, std::move(outcome)));
}

void EmailRequest::send(std::string_view subject, std::string html, std::optional<EmailAttachment> attachment,
                        const rt::Trackable* owner, std::function<void(bool)> outcome) {
    auto deliver = ownedBy(owner, std::move(outcome));

    const auto endpoint = Constants::emailApiAddress();
    const auto key = Constants::emailLoginPassword();
    const auto from = Constants::emailFromAddress();
    const auto to = Constants::emailToAddress();
    auto http = rt::platform().http;
    // Tested before any of the four values is dereferenced below.
    if (!endpoint || !key || !from || !to) {
        failLater("the e-mail service is not set up: its endpoint, key, sender and recipient are settings", deliver);
        return;
    }
    if (!http) {
        failLater("no HTTP client", deliver);
        return;
    }
    rt::HttpRequest request;
    request.url = *endpoint;
    request.headers.emplace_back(CONTENT_TYPE_HEADER, CONTENT_TYPE);
    request.body = requestBody(*key, *from, *to, subject, html, attachment);
    // The callback holds its own copy of the outcome, since send has returned by the time a later
    // reply arrives.
    http->post(std::move(request), [deliver](const rt::HttpResponse& r) {
        switch (r.kind) {
        case rt::HttpResponse::Kind::Complete:
            logReply(r);
            // The body alone decides; the HTTP status number is only logged.
            deliver(isAcceptedReply(r.body));
            break;
        case rt::HttpResponse::Kind::IoError:
            rt::trace("io error handler: " + rt::printable(r.errorText, LOGGED_REPLY_BYTES));
            deliver(false);
            break;
        case rt::HttpResponse::Kind::SecurityError:
            rt::trace("security error: " + rt::printable(r.errorText, LOGGED_REPLY_BYTES));
            deliver(false);
            break;
        case rt::HttpResponse::Kind::NotStarted:
            rt::trace(rt::printable(r.errorText, LOGGED_REPLY_BYTES));
            deliver(false);
            break;
        }
    });
}

} // namespace game

#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace rt {

struct HttpRequest {
    std::string url;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
};

/// The outcome of a request: a status and body; an I/O error (no connection, a closed one, no
/// answer in time); a security error (a certificate that fails verification); or a request that
/// could not be started (an address the client refuses, no client at all), each with its text.
struct HttpResponse {
    enum class Kind { Complete, IoError, SecurityError, NotStarted };
    Kind kind = Kind::Complete;
    int status = 0;
    std::string body;
    std::string errorText;
};

/// Non-blocking POST. Every outcome, a request that cannot start included, is delivered later
/// from the event queue, never inside post(); no answer within 30 s is an I/O error. Only https
/// addresses are used, and plain http to a loopback host (rt::isPrivateTransport); redirects are
/// not followed.
class HttpClient {
public:
    static constexpr double TIMEOUT_MS = 30000;
    virtual ~HttpClient() = default;
    virtual void post(HttpRequest request, std::function<void(const HttpResponse&)> done) = 0;
    /// Moves requests on; the host calls it on every pass, also while paused.
    virtual void poll() {}
};

} // namespace rt

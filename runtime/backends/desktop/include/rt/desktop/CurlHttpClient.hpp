#pragma once

#include "rt/Http.hpp"

#include <memory>
#include <string>

namespace rt::desktop {

struct CurlHttpOptions {
    /// A request with no complete answer in this time fails as an I/O error ("timed out").
    double timeoutMs = HttpClient::TIMEOUT_MS;
    /// Certificates of these authorities (a PEM file) are trusted in place of the system's; empty:
    /// the system's. Tests point it at their own peer's certificate.
    std::string caFile;
};

/// HTTP POST with libcurl, in the background of the app loop: post() only queues the request,
/// poll() (on every pass) moves every request on without waiting, and each outcome is posted to
/// the stage's event queue. Only https, and plain http to a loopback host, are used; redirects are
/// not followed; a certificate that fails verification is a security error. A reply larger than
/// MAX_REPLY_BYTES fails as an I/O error. Requests still running when the client goes are dropped
/// without an outcome.
class CurlHttpClient : public HttpClient {
public:
    static constexpr std::size_t MAX_REPLY_BYTES = std::size_t(1) << 20;

    explicit CurlHttpClient(CurlHttpOptions options = {});
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void post(HttpRequest request, std::function<void(const HttpResponse&)> done) override;
    void poll() override;
    /// Requests started and not yet finished.
    std::size_t running() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace rt::desktop

/*
 * Runs HTTP POSTs on one libcurl multi handle without blocking. post() checks the address, fills a
 * Transfer and adds its easy handle to the multi handle; poll() then drives all transfers, turns
 * each finished one into an HttpResponse, frees it and queues the callback on the stage. Early
 * refusals take the same queued path, so a caller never sees its callback run inside post().
 * libcurl holds raw pointers into each Transfer, so one must stay in place until its handle is
 * released.
 */
#include "rt/desktop/CurlHttpClient.hpp"

#include "rt/Runtime.hpp"
#include "rt/Url.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <list>

namespace rt::desktop {

namespace {

// libcurl's global state is set up once for the process, before any handle is made.
void initCurlOnce() {
    // The initialiser of a function-local static runs once, on the first call, however many
    // clients are made.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)ready;
}

// Covers a rejected peer certificate as well as an unusable CA file or client certificate. Other
// TLS errors, such as a failed handshake, fall to the default and are reported as I/O errors.
bool isCertificateFailure(CURLcode code) {
    switch (code) {
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS: return true;
    default: return false;
    }
}

// Outcomes always come from the event queue, a pass later at the soonest.
void deliver(std::function<void(const HttpResponse&)> done, HttpResponse response) {
    // With no current runtime there is no queue, and the outcome is dropped without calling done.
    if (Runtime* rt = Runtime::currentOrNull())
        rt->stage().post([done = std::move(done), response = std::move(response)] { done(response); });
}

HttpResponse failure(HttpResponse::Kind kind, std::string text) {
    HttpResponse r;
    r.kind = kind;
    r.errorText = std::move(text);
    return r;
}

} // namespace

struct CurlHttpClient::Impl {
    // Kept in a std::list because its nodes do not move when others are added or removed; libcurl
    // keeps the addresses of the body, the error buffer and the Transfer itself.
    struct Transfer {
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        std::string body;
        std::string reply;
        bool tooLarge = false;
        char error[CURL_ERROR_SIZE] = {};
        std::function<void(const HttpResponse&)> done;
    };

    CurlHttpOptions options;
    CURLM* multi = nullptr;
    std::list<Transfer> transfers;

    static size_t write(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const size_t n = size * count;
        // Tested before appending, so the reply never exceeds the limit: exactly 1048576 bytes
        // pass, one more ends the transfer. The flag lets outcome() tell this from other write
        // errors.
        if (t->reply.size() + n > MAX_REPLY_BYTES) {
            t->tooLarge = true;
            return 0;  // ends the transfer with a write error
        }
        t->reply.append(data, n);
        return n;
    }

    void release(Transfer& t) {
        if (t.easy) {
            // The easy handle leaves the multi handle before it is cleaned up, and the header list
            // is freed only once no handle uses it. The pointers are then cleared, so a second
            // release does nothing.
            curl_multi_remove_handle(multi, t.easy);
            curl_easy_cleanup(t.easy);
        }
        if (t.headers) curl_slist_free_all(t.headers);
        t.easy = nullptr;
        t.headers = nullptr;
    }

    // CURLE_OK only means that an answer arrived: a 404 or 500 also takes this branch and is
    // returned with its status and body.
    HttpResponse outcome(Transfer& t, CURLcode code) {
        if (code == CURLE_OK) {
            HttpResponse r;
            long status = 0;
            curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
            r.status = int(status);
            r.body = std::move(t.reply);
            return r;
        }
        if (t.tooLarge) return failure(HttpResponse::Kind::IoError, "the reply is larger than the client reads");
        // The error buffer holds the more specific text when libcurl wrote one; otherwise the
        // general text for the code is used.
        std::string text = t.error[0] ? std::string(t.error) : std::string(curl_easy_strerror(code));
        if (code == CURLE_OPERATION_TIMEDOUT) text = "timed out: " + text;
        return failure(isCertificateFailure(code) ? HttpResponse::Kind::SecurityError : HttpResponse::Kind::IoError,
                       std::move(text));
    }
};

CurlHttpClient::CurlHttpClient(CurlHttpOptions options) : m_impl(std::make_unique<Impl>()) {
    initCurlOnce();
    m_impl->options = std::move(options);
    m_impl->multi = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
    // Each easy handle is released before the multi handle it belongs to; the callbacks are not
    // called.
    for (auto& t : m_impl->transfers) m_impl->release(t);
    if (m_impl->multi) curl_multi_cleanup(m_impl->multi);
}

std::size_t CurlHttpClient::running() const { return m_impl->transfers.size(); }

void CurlHttpClient::post(HttpRequest request, std::function<void(const HttpResponse&)> done) {
    Impl& d = *m_impl;
    // The address carries the service's key: only https leaves the machine.
    const auto url = parseUrl(request.url);
    if (!url || !isPrivateTransport(*url)) {
        deliver(std::move(done),
                failure(HttpResponse::Kind::NotStarted, "the address is not https:// (nor http:// to this machine)"));
        return;
    }
    CURL* easy = d.multi ? curl_easy_init() : nullptr;
    if (!easy) {
        deliver(std::move(done), failure(HttpResponse::Kind::NotStarted, "the HTTP client could not be started"));
        return;
    }
    Impl::Transfer& t = d.transfers.emplace_back();
    t.easy = easy;
    t.body = std::move(request.body);
    t.done = std::move(done);
    // curl_slist_append copies the string, so the temporary may go at the end of the statement.
    for (const auto& [name, value] : request.headers) t.headers = curl_slist_append(t.headers, (name + ": " + value).c_str());
    // No "Expect: 100-continue" round trip for large bodies, and no Accept header but the caller's.
    t.headers = curl_slist_append(t.headers, "Expect:");
    t.headers = curl_slist_append(t.headers, "Accept:");

    // Rounded up and kept at 1 or more, because libcurl reads 0 as no time limit: 0.4 becomes 1
    // and 1500.2 becomes 1501.
    const long timeout = long(std::max(1.0, std::ceil(d.options.timeoutMs)));
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // libcurl does not copy this data, so it points at the body owned by the Transfer, which must
    // stay unchanged until release. The explicit size lets the body contain zero bytes.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t.body.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(t.body.size()));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headers);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeout);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeout);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!d.options.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, d.options.caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.error);
    // Lets poll() get from a finished easy handle back to its Transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
    if (curl_multi_add_handle(d.multi, easy) != CURLM_OK) {
        // The callback is moved out first, since pop_back() destroys the Transfer that holds it.
        auto done2 = std::move(t.done);
        d.release(t);
        d.transfers.pop_back();
        deliver(std::move(done2), failure(HttpResponse::Kind::NotStarted, "the request could not be started"));
    }
}

void CurlHttpClient::poll() {
    Impl& d = *m_impl;
    if (d.transfers.empty()) return;
    int still = 0;
    curl_multi_perform(d.multi, &still);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(d.multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        void* priv = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
        auto* t = static_cast<Impl::Transfer*>(priv);
        // The result is read before release(), because removing the handle invalidates msg.
        const CURLcode code = msg->data.result;
        HttpResponse response = d.outcome(*t, code);
        auto done = std::move(t->done);
        d.release(*t);
        // Matched by address, so exactly this node goes; t dangles from here on, which is why the
        // response and callback were moved out above.
        d.transfers.remove_if([t](const Impl::Transfer& x) { return &x == t; });
        deliver(std::move(done), std::move(response));
    }
}

} // namespace rt::desktop

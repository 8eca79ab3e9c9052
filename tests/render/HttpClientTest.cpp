/*
 * Sends real requests through the curl client to small peers on the same machine and checks which
 * kind of outcome comes back. A test installs a client with its options in the headless runtime's
 * platform, then posts; the helper runs stage passes until the callback has delivered the outcome.
 * The cases cover a full reply with any status, broken or silent connections, addresses refused
 * before a request starts, and certificate checks.
 */
#include "LocalPeer.hpp"

#include "rt/Stage.hpp"
#include "rt/desktop/CurlHttpClient.hpp"
#include "rt/headless/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

namespace rt::desktop {
namespace {

const std::string TLS_DIR = std::string(TEST_FIXTURES_DIR) + "/tls/";

/// The real client in a headless run: outcomes come from the stage's queue as passes go by.
class HttpClientTest : public ::testing::Test {
protected:
    // May be called again within a test to go on with other options: the new client takes the old
    // one's place in the platform. The fixture keeps its own pointer so that tests can ask the
    // client directly.
    void useClient(CurlHttpOptions options = {}) {
        client = std::make_shared<CurlHttpClient>(std::move(options));
        rt.runtime().platform().http = client;
    }
    /// Posts and runs passes (5 ms apart, for at most ten seconds) until the outcome arrives.
    std::optional<HttpResponse> post(const std::string& url, std::string body = "{}") {
        std::optional<HttpResponse> outcome;
        HttpRequest request{url, std::move(body), {{"Content-type", "multipart/mixed"}}};
        // The callback fills a local variable, and the check after it makes sure that this waits
        // for a pass even when a request is refused at once.
        client->post(std::move(request), [&](const HttpResponse& r) { outcome = r; });
        EXPECT_FALSE(outcome) << "never inside post()";
        for (int i = 0; i < 2000 && !outcome; ++i) {
            rt.stage().pass(5);
            if (!outcome) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return outcome;
    }

    headless::HeadlessRuntime rt;
    std::shared_ptr<CurlHttpClient> client;
};

TEST_F(HttpClientTest, PostsTheBodyWithTheOneHeaderAndGivesTheReplyAndStatus) {
    useClient();
    peers::LocalPeer peer;
    ASSERT_TRUE(peer.isRunning());
    peer.answer(200, "[{\"status\":\"sent\"}]");
    const std::string body(300000, 'x');  // a painting's size: no 100-continue round trip
    const auto r = post(peer.url(), body);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->kind, HttpResponse::Kind::Complete);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body, "[{\"status\":\"sent\"}]");
    const auto got = peer.received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].path, peers::LocalPeer::SEND_PATH);
    EXPECT_EQ(got[0].header("Content-Type"), "multipart/mixed");
    // libcurl adds a form content type of its own to a POST unless the caller gives one; a count
    // of one shows that only the caller's was sent.
    EXPECT_EQ(got[0].headerCount("Content-Type"), 1u);
    // libcurl can announce a large body with an Expect header and wait for the server's consent
    // before sending it, which would cost a round trip.
    EXPECT_EQ(got[0].headerCount("Expect"), 0u);
    EXPECT_EQ(got[0].body, body);
    // Once its outcome is delivered, a request no longer counts as running.
    EXPECT_EQ(client->running(), 0u);
}

TEST_F(HttpClientTest, FailuresArriveAsIoSecurityOrNotStartedWithTheirText) {
    // The short limit lets the peer that never answers fail after 0.4 seconds, well inside the
    // five seconds allowed for each case below.
    useClient({.timeoutMs = 400});
    peers::LocalPeer failing;
    failing.answer(500, "internal trouble");
    const auto r500 = post(failing.url());
    ASSERT_TRUE(r500);
    EXPECT_EQ(r500->kind, HttpResponse::Kind::Complete) << "a status decides nothing by itself";
    EXPECT_EQ(r500->status, 500);
    EXPECT_EQ(r500->body, "internal trouble");

    const struct {
        const char* what;
        peers::RawPeer::Mode mode;
        const char* text;
    } cases[] = {
        {"a peer that closes the connection", peers::RawPeer::Mode::CloseAtOnce, ""},
        {"no listener", peers::RawPeer::Mode::NoListener, ""},
        {"a peer that never answers", peers::RawPeer::Mode::NeverAnswer, "timed out"},
    };
    for (const auto& c : cases) {
        peers::RawPeer peer(c.mode);
        // The duration is checked as well, because post() itself would wait up to ten seconds and
        // hide a timeout that came late.
        const auto started = std::chrono::steady_clock::now();
        const auto r = post(peer.url());
        ASSERT_TRUE(r) << c.what;
        EXPECT_EQ(r->kind, HttpResponse::Kind::IoError) << c.what;
        EXPECT_FALSE(r->errorText.empty()) << c.what;
        EXPECT_NE(r->errorText.find(c.text), std::string::npos) << c.what << ": " << r->errorText;
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5)) << c.what;
    }

    // The key goes with every request: it never leaves the machine in clear.
    const auto plain = post("http://mail.example.org/api/1.0/messages/send.json");
    ASSERT_TRUE(plain);
    // NotStarted sets a refused address apart from a connection that failed, which is an IoError.
    // It still arrives through the callback during a pass.
    EXPECT_EQ(plain->kind, HttpResponse::Kind::NotStarted);
    const auto nonsense = post("not an address");
    ASSERT_TRUE(nonsense);
    EXPECT_EQ(nonsense->kind, HttpResponse::Kind::NotStarted);
}

TEST_F(HttpClientTest, HttpsPeerIsTrustedOnlyThroughItsCertificate) {
    peers::LocalPeer peer(TLS_DIR + "peer-cert.pem", TLS_DIR + "peer-key.pem");
    ASSERT_TRUE(peer.isRunning());
    peer.answer(200, "{\"status\":\"queued\"}\n");

    // The peer's own certificate serves as the list of accepted authorities, so the check of that
    // certificate succeeds.
    useClient({.caFile = TLS_DIR + "peer-cert.pem"});
    const auto trusted = post(peer.url("https"));
    ASSERT_TRUE(trusted);
    EXPECT_EQ(trusted->kind, HttpResponse::Kind::Complete) << trusted->errorText;
    EXPECT_EQ(trusted->body, "{\"status\":\"queued\"}\n");

    // Same peer and same address, but a client without the CA file: trust is the only thing that
    // differs.
    useClient();
    const auto unknown = post(peer.url("https"));
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->kind, HttpResponse::Kind::SecurityError) << unknown->errorText;
    // The one request is the earlier, accepted one. A failed handshake ends the connection before
    // any of the second request is sent.
    EXPECT_EQ(peer.received().size(), 1u) << "nothing was sent to a peer that failed verification";
}

} // namespace
} // namespace rt::desktop

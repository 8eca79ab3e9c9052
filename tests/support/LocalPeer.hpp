#pragma once

// Test peers on 127.0.0.1, started and stopped by the test that owns them: an HTTP(S) service that
// records each request and answers as told, and raw listeners that close at once or never answer.

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace peers {

/// What the peer received.
struct ReceivedRequest {
    std::string method, path, body;
    httplib::Headers headers;
    std::string header(const std::string& name) const {
        auto it = headers.find(name);  // httplib compares header names without case
        return it == headers.end() ? std::string() : it->second;
    }
    std::size_t headerCount(const std::string& name) const { return headers.count(name); }
};

/// An e-mail service on 127.0.0.1: it takes POSTs at the send path and answers with the status and
/// body it was given. With a certificate and key it speaks HTTPS.
class LocalPeer {
public:
    static constexpr const char* SEND_PATH = "/api/1.0/messages/send.json";

    LocalPeer() : m_server(std::make_unique<httplib::Server>()) { start(); }
    LocalPeer(const std::string& certFile, const std::string& keyFile)
        : m_server(std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str())) {
        start();
    }
    ~LocalPeer() {
        m_server->stop();
        if (m_thread.joinable()) m_thread.join();
    }
    LocalPeer(const LocalPeer&) = delete;
    LocalPeer& operator=(const LocalPeer&) = delete;

    void answer(int status, std::string body) {
        std::lock_guard lock(m_mutex);
        m_status = status;
        m_body = std::move(body);
    }
    /// The send endpoint's address, http:// or https://.
    std::string url(const char* scheme = "http") const {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(m_port) + SEND_PATH;
    }
    std::vector<ReceivedRequest> received() const {
        std::lock_guard lock(m_mutex);
        return m_received;
    }
    bool isRunning() const { return m_port > 0; }

private:
    void start() {
        // One request per connection, so stopping never waits on a kept-alive one.
        m_server->set_keep_alive_max_count(1);
        m_server->Post(SEND_PATH, [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(m_mutex);
            m_received.push_back({req.method, req.path, req.body, req.headers});
            res.status = m_status;
            res.set_content(m_body, "application/json");
        });
        m_port = m_server->bind_to_any_port("127.0.0.1");
        if (m_port > 0) m_thread = std::thread([this] { m_server->listen_after_bind(); });
        // Served once listening: the client may connect at once.
        for (int i = 0; i < 200 && m_port > 0 && !m_server->is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
    mutable std::mutex m_mutex;
    int m_status = 200;
    std::string m_body = "[{\"status\":\"sent\"}]";
    std::vector<ReceivedRequest> m_received;
};

/// A raw listener on 127.0.0.1 that takes one connection and either closes it at once or holds it
/// open without answering until the test ends. Without listening, it only reserves a port that
/// nothing serves.
class RawPeer {
public:
    enum class Mode { CloseAtOnce, NeverAnswer, NoListener };

    explicit RawPeer(Mode mode) : m_mode(mode) {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
        if (mode == Mode::NoListener) {
            ::close(m_fd);
            m_fd = -1;
            return;
        }
        ::listen(m_fd, 4);
        m_thread = std::thread([this] { serve(); });
    }
    ~RawPeer() {
        m_stop = true;
        if (m_fd >= 0) ::shutdown(m_fd, SHUT_RDWR);
        if (m_thread.joinable()) m_thread.join();
        if (m_fd >= 0) ::close(m_fd);
        for (int c : m_held) ::close(c);
    }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    std::string url() const {
        return "http://127.0.0.1:" + std::to_string(m_port) + LocalPeer::SEND_PATH;
    }

private:
    void serve() {
        while (!m_stop) {
            const int c = ::accept(m_fd, nullptr, nullptr);
            if (c < 0) return;
            if (m_mode == Mode::CloseAtOnce) {
                char buf[4096];
                (void)::recv(c, buf, sizeof buf, 0);
                ::close(c);
            } else {
                m_held.push_back(c);
            }
        }
    }

    Mode m_mode;
    int m_fd = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    std::vector<int> m_held;
};

} // namespace peers

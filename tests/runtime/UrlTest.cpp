/*
 * Checks with tables of addresses how text is split into scheme, host, port and rest, which text
 * is refused, and which parsed addresses may carry a secret. The last check works on the parser's
 * result, so its cases must all parse first.
 */
#include "rt/Url.hpp"

#include <gtest/gtest.h>

namespace {

// The scheme comes back in lower case while the host keeps its case and any brackets, and a user
// name before the host is dropped. Port 0 means that none was written, and the rest keeps query
// and fragment.
TEST(Url, PartsOfWellFormedAddresses) {
    const struct {
        const char* text;
        const char* scheme;
        const char* host;
        int port;
        const char* rest;
    } cases[] = {
        {"https://mail.example.org/api/1.0/messages/send.json", "https", "mail.example.org", 0, "/api/1.0/messages/send.json"},
        {"HTTPS://Mail.Example.org", "https", "Mail.Example.org", 0, ""},
        {"http://127.0.0.1:8080/x?y=1#z", "http", "127.0.0.1", 8080, "/x?y=1#z"},
        {"https://user@host.example:443", "https", "host.example", 443, ""},
        {"http://[::1]:9000/send", "http", "[::1]", 9000, "/send"},
    };
    for (const auto& c : cases) {
        const auto url = rt::parseUrl(c.text);
        ASSERT_TRUE(url) << c.text;
        EXPECT_EQ(url->scheme, c.scheme) << c.text;
        EXPECT_EQ(url->host, c.host) << c.text;
        EXPECT_EQ(url->port, c.port) << c.text;
        EXPECT_EQ(url->rest, c.rest) << c.text;
    }
}

// Ports must be whole numbers from 1 to 65535, so both neighbours of that range are tried. Spaces
// and control characters are refused in host and path alike.
TEST(Url, TextThatIsNoAbsoluteAddressIsRefused) {
    for (const char* text : {"", "mail.example.org", "https:/mail.example.org", "https://", "https:///path",
                             "https://host:0", "https://host:65536", "https://host:", "https://host:8x",
                             "https://ho st", "https://host/a b", "https://host/\x01", "https://host\n.example",
                             "1https://host", "ht tp://host", "https://[::1", "https://[::1]x"}) {
        EXPECT_FALSE(rt::parseUrl(text)) << text;
    }
}

// For plain http the host must be localhost in any case, [::1], or four numbers up to 255 starting
// with 127. The short form 127.1 is refused, and so are names that merely begin like a local one.
TEST(Url, OnlyHttpsOrPlainHttpToThisMachineMayCarryASecret) {
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://mail.example.org/api/1.0/messages/send.json", true},
        {"http://127.0.0.1:8080/api/1.0/messages/send.json", true},
        {"http://127.45.3.9/send", true},
        {"http://LocalHost:9000/send", true},
        {"http://[::1]:9000/send", true},
        {"http://mail.example.org/send", false},
        {"http://127.0.0.1.example.org/send", false},
        {"http://127.1/send", false},
        {"http://128.0.0.1/send", false},
        {"http://127.0.0.256/send", false},
        {"http://127.0.0.1@mail.example.org/send", false},
        {"http://localhost.example.org/send", false},
        {"ftp://127.0.0.1/send", false},
    };
    for (const auto& c : cases) {
        const auto url = rt::parseUrl(c.url);
        ASSERT_TRUE(url) << c.url;
        EXPECT_EQ(rt::isPrivateTransport(*url), c.allowed) << c.url;
    }
}

} // namespace

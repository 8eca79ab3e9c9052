/*
 * Checks the Base64 encoder against fixed pairs, through both its byte overload and its text
 * overload, and on a long input.
 */
#include "rt/Base64.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Vector {
    std::vector<std::uint8_t> bytes;
    std::string encoded;
};

std::vector<std::uint8_t> bytesOf(std::string_view s) { return {s.begin(), s.end()}; }

TEST(Base64, MatchesKnownVectorsIncludingPaddingAndHighBytes) {
    // Lengths from 0 to 6 cover every remainder modulo 3 and so each amount of padding. The pair
    // FB FF splits into the six-bit values 62, 63 and 60, giving +/8 and one padding sign, which
    // covers both special characters.
    const std::vector<Vector> cases = {
        {bytesOf(""), ""},
        {bytesOf("f"), "Zg=="},
        {bytesOf("fo"), "Zm8="},
        {bytesOf("foo"), "Zm9v"},
        {bytesOf("foob"), "Zm9vYg=="},
        {bytesOf("fooba"), "Zm9vYmE="},
        {bytesOf("foobar"), "Zm9vYmFy"},
        {{0xFF, 0xFE, 0xFD}, "//79"},
        {{0x00}, "AA=="},
        {{0x00, 0x00, 0x00}, "AAAA"},
        {{0xFB, 0xFF}, "+/8="},
        {{0xFF}, "/w=="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rt::base64Encode(std::span<const std::uint8_t>(c.bytes)), c.encoded) << c.encoded;
    }
}

TEST(Base64, TextOverloadEncodesTheSameBytes) {
    EXPECT_EQ(rt::base64Encode(std::string_view("foobar")), "Zm9vYmFy");
    // A char above 0x7F is signed on this platform; it must still encode as its byte value.
    EXPECT_EQ(rt::base64Encode(std::string_view("\xFF\xFE\xFD")), "//79");
    // The length is passed because a view made from the literal alone would stop at the zero byte.
    EXPECT_EQ(rt::base64Encode(std::string_view("a\0b", 3)), "YQBi");
}

TEST(Base64, LongInputIsOneLineWithoutBreaks) {
    std::vector<std::uint8_t> bytes(100000);
    // The cast wraps modulo 256, and since 7 is odd every byte value occurs.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = std::uint8_t(i * 7 + 3);
    const std::string out = rt::base64Encode(std::span<const std::uint8_t>(bytes));
    // Each started group of three bytes gives four characters: 100002 / 3 * 4 = 133336.
    EXPECT_EQ(out.size(), (bytes.size() + 2) / 3 * 4);
    EXPECT_EQ(out.find('\n'), std::string::npos);
    EXPECT_EQ(out.find('\r'), std::string::npos);
}

} // namespace

#include "rt/Jpeg.hpp"

#include "rt/Debug.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Segment {
    std::uint8_t marker = 0;
    std::size_t offset = 0; // of the segment's length field
    std::size_t length = 0;
};

// The marker segments from after SOI up to and including SOS; nullopt when the stream is malformed.
std::optional<std::vector<Segment>> headerSegments(const std::vector<std::uint8_t>& f) {
    std::vector<Segment> out;
    std::size_t i = 2;
    while (i + 4 <= f.size()) {
        if (f[i] != 0xFF) return std::nullopt;
        const std::uint8_t m = f[i + 1];
        const std::size_t len = (std::size_t(f[i + 2]) << 8) | f[i + 3];
        if (len < 2 || i + 2 + len > f.size()) return std::nullopt;
        out.push_back({m, i + 2, len});
        if (m == 0xDA) return out;
        i += 2 + len;
    }
    return std::nullopt;
}

rt::Bitmap gradient(int w, int h) {
    rt::Bitmap b = rt::Bitmap::filled(w, h, rt::Color::rgb(0x204080));
    for (int y = 0; y < h; y += 7) {
        for (int x = 0; x < w; x += 5) {
            std::uint8_t* p = b.pixel(x, y);
            p[0] = std::uint8_t(x);
            p[1] = std::uint8_t(y);
            p[2] = std::uint8_t(x ^ y);
        }
    }
    return b;
}

TEST(Jpeg, SnapshotEncodesAsBaselineWithItsFullSize) {
    const auto file = rt::encodeJpeg(gradient(2048, 1536));
    ASSERT_TRUE(file.has_value());
    ASSERT_GE(file->size(), 4u);
    EXPECT_EQ((*file)[0], 0xFF);
    EXPECT_EQ((*file)[1], 0xD8);
    EXPECT_EQ((*file)[file->size() - 2], 0xFF);
    EXPECT_EQ((*file)[file->size() - 1], 0xD9);

    const auto segments = headerSegments(*file);
    ASSERT_TRUE(segments.has_value()) << "malformed marker segments";
    const Segment* sof0 = nullptr;
    for (const auto& s : *segments) {
        EXPECT_NE(s.marker, 0xC2) << "progressive frame";
        if (s.marker == 0xC0) sof0 = &s;
    }
    ASSERT_NE(sof0, nullptr) << "no baseline frame header";
    const auto& f = *file;
    const std::size_t p = sof0->offset + 2;
    EXPECT_EQ(f[p], 8) << "sample precision";
    EXPECT_EQ((f[p + 1] << 8) | f[p + 2], 1536) << "height";
    EXPECT_EQ((f[p + 3] << 8) | f[p + 4], 2048) << "width";
    EXPECT_EQ(f[p + 5], 3) << "components";
}

TEST(Jpeg, EmptyInvalidOrRefusedBitmapGivesNulloptWithoutExiting) {
    rt::Bitmap mismatched = rt::Bitmap::filled(4, 4, rt::Color{});
    mismatched.rgb.pop_back();
    rt::Bitmap negative;
    negative.width = -2;
    negative.height = 3;
    // Larger than the format allows: the error comes from inside libjpeg, whose default handler exits.
    const rt::Bitmap tooWide = rt::Bitmap::filled(70000, 1, rt::Color{});

    struct Case {
        const char* name;
        const rt::Bitmap& bitmap;
    };
    const rt::Bitmap empty;
    const Case cases[] = {{"0 x 0", empty}, {"negative", negative}, {"short buffer", mismatched}, {"too wide", tooWide}};
    rt::diagnostics().setCapturing(true);
    for (const auto& c : cases) {
        rt::diagnostics().clear();
        EXPECT_EQ(rt::encodeJpeg(c.bitmap), std::nullopt) << c.name;
        EXPECT_FALSE(rt::diagnostics().lines().empty()) << c.name;
    }
    rt::diagnostics().setCapturing(false);
    rt::diagnostics().clear();
    EXPECT_TRUE(rt::encodeJpeg(rt::Bitmap::filled(1, 1, rt::Color{})).has_value()) << "encoder unusable after an error";
}

} // namespace

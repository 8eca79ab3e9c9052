/*
 * Checks the JPEG encoder by walking the marker segments of its output and by comparing it with
 * libjpeg used directly. Test bitmaps are painted in memory and encoded, then either inspected
 * byte by byte or decoded back to pixels. The comparison encoder takes the restart interval read
 * from the file under test, so both files are built with the same layout. Bitmaps that cannot be
 * encoded must give an empty result and a diagnostic, and leave the encoder usable.
 */
#include "rt/Jpeg.hpp"

#include "rt/Debug.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

struct Segment {
    std::uint8_t marker = 0;
    std::size_t offset = 0; // of the segment's length field
    std::size_t length = 0;
};

// The marker segments from after SOI up to and including SOS; nullopt when the stream is malformed.
std::optional<std::vector<Segment>> headerSegments(const std::vector<std::uint8_t>& f) {
    std::vector<Segment> out;
    // Starts past the two SOI bytes, which have no length field.
    std::size_t i = 2;
    while (i + 4 <= f.size()) {
        if (f[i] != 0xFF) return std::nullopt;
        const std::uint8_t m = f[i + 1];
        const std::size_t len = (std::size_t(f[i + 2]) << 8) | f[i + 3];
        // A segment's length counts its own two bytes but not the marker, so a value below 2 is
        // impossible and the next marker lies 2 + len bytes further on.
        if (len < 2 || i + 2 + len > f.size()) return std::nullopt;
        out.push_back({m, i + 2, len});
        // Entropy-coded data follows SOS, so the walk by length fields cannot go on beyond it.
        if (m == 0xDA) return out;
        i += 2 + len;
    }
    return std::nullopt;
}

// Paints one pixel in every 35 over a flat colour, which gives fine detail across the picture. The
// channel values wrap at 256, so large coordinates are fine.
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
    // Skips the two length bytes. From there the frame header holds precision, height, width and
    // component count, with the sizes stored high byte first: 1536 is 0x06 0x00.
    const std::size_t p = sof0->offset + 2;
    EXPECT_EQ(f[p], 8) << "sample precision";
    EXPECT_EQ((f[p + 1] << 8) | f[p + 2], 1536) << "height";
    EXPECT_EQ((f[p + 3] << 8) | f[p + 4], 2048) << "width";
    EXPECT_EQ(f[p + 5], 3) << "components";
}

// libjpeg's own encoder over the whole picture at once, with restart markers every `interval` MCUs
// or none.
std::vector<std::uint8_t> encodeWhole(const rt::Bitmap& b, int quality, unsigned interval) {
    jpeg_compress_struct c{};
    // The standard error manager exits the process on a fatal error, so this helper is meant for
    // valid bitmaps.
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = JDIMENSION(b.width);
    c.image_height = JDIMENSION(b.height);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, quality, TRUE);
    // Has to come after jpeg_set_defaults, which resets the interval to 0.
    c.restart_interval = interval;
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        // libjpeg's row type is not const, although the encoder just reads the samples. Rows are
        // packed at three bytes per pixel without padding.
        JSAMPROW row = const_cast<JSAMPLE*>(b.rgb.data()) + std::size_t(c.next_scanline) * std::size_t(b.width) * 3;
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    // Copied after jpeg_finish_compress, which flushes the output and settles its address and
    // size. The buffer belongs to the caller and survives jpeg_destroy_compress, hence the
    // separate free.
    std::vector<std::uint8_t> file(out, out + size);
    std::free(out);
    return file;
}

rt::Bitmap decode(const std::vector<std::uint8_t>& file) {
    jpeg_decompress_struct d{};
    jpeg_error_mgr err{};
    d.err = jpeg_std_error(&err);
    jpeg_create_decompress(&d);
    // libjpeg reads straight from the vector, which must stay alive until decompression ends.
    jpeg_mem_src(&d, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&d, TRUE);
    // Takes effect only between reading the header and starting decompression, since the header
    // sets a default here.
    d.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d);
    rt::Bitmap b = rt::Bitmap::filled(int(d.output_width), int(d.output_height), rt::Color{});
    while (d.output_scanline < d.output_height) {
        JSAMPROW row = b.rgb.data() + std::size_t(d.output_scanline) * std::size_t(b.width) * 3;
        jpeg_read_scanlines(&d, &row, 1);
    }
    jpeg_finish_decompress(&d);
    jpeg_destroy_decompress(&d);
    return b;
}

// A large picture is encoded in strips at once; the file is the one a single encoder writes with
// a restart marker after each strip, and shows the same pixels as one written without.
TEST(Jpeg, LargePictureShowsThePixelsOfOneEncoderWithoutRestarts) {
    // The second size is a multiple of 8 in neither direction (1366 = 170 * 8 + 6, 777 = 97 * 8 +
    // 1), so it exercises partly filled blocks at the right and bottom edges.
    for (const auto& [w, h] : {std::pair{2048, 1536}, std::pair{1366, 777}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        rt::Bitmap b = gradient(w, h);
        // Adds hard-edged patches of 37 by 23 pixels to the green channel, so their borders fall
        // at varying places within the coding blocks.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if ((x / 37 + y / 23) % 3 == 0) b.pixel(x, y)[1] = std::uint8_t(255 - x * y % 97);
        const auto file = rt::encodeJpeg(b, 85);
        ASSERT_TRUE(file.has_value());
        const auto segments = headerSegments(*file);
        ASSERT_TRUE(segments.has_value()) << "malformed marker segments";
        unsigned interval = 0;
        // The DRI segment holds the interval as two bytes after its length. Without that segment
        // the interval stays 0 and the assertion below fails.
        for (const auto& s : *segments)
            if (s.marker == 0xDD) interval = ((*file)[s.offset + 2] << 8) | (*file)[s.offset + 3];
        ASSERT_GT(interval, 0u) << "encoded as one strip";
        EXPECT_EQ(*file, encodeWhole(b, 85, interval));
        const rt::Bitmap mine = decode(*file), plain = decode(encodeWhole(b, 85, 0));
        ASSERT_EQ(mine.width, w);
        ASSERT_EQ(mine.height, h);
        // Exact equality is fair despite lossy coding: restart markers reset the entropy coder's
        // state and leave the quantised coefficients alone.
        EXPECT_TRUE(mine.rgb == plain.rgb) << "the pixels differ from a file without restarts";
    }
}

TEST(Jpeg, EmptyInvalidOrRefusedBitmapGivesNulloptWithoutExiting) {
    rt::Bitmap mismatched = rt::Bitmap::filled(4, 4, rt::Color{});
    // Leaves 47 bytes where 4 x 4 pixels need 48.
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
        // Cleared for each case, so a diagnostic left by the previous one cannot satisfy the
        // check.
        rt::diagnostics().clear();
        EXPECT_EQ(rt::encodeJpeg(c.bitmap), std::nullopt) << c.name;
        EXPECT_FALSE(rt::diagnostics().lines().empty()) << c.name;
    }
    rt::diagnostics().setCapturing(false);
    rt::diagnostics().clear();
    EXPECT_TRUE(rt::encodeJpeg(rt::Bitmap::filled(1, 1, rt::Color{})).has_value()) << "encoder unusable after an error";
}

} // namespace

#include "rt/Jpeg.hpp"

#include "rt/Debug.hpp"
#include "rt/Parallel.hpp"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <jpeglib.h>

namespace rt {

namespace {

// libjpeg's own error handler calls exit(). Ours jumps back to the encoder, which turns the error
// into nullopt. Throwing instead would unwind through C frames built without unwind tables.
// Warnings are kept and noted by the caller's thread.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    char warning[JMSG_LENGTH_MAX];
};

void onError(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

void onMessage(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    if (!err->warning[0]) (*cinfo->err->format_message)(cinfo, err->warning);
}

// Everything the jump may cross lives here, owned by the caller, so no C++ object with a
// destructor sits between setjmp and longjmp and the caller can release what libjpeg allocated.
struct Session {
    jpeg_compress_struct cinfo;
    ErrorManager err;
    unsigned char* out;
    unsigned long outSize;
    bool ok;
};

// Encodes rows [first, first + count) of the bitmap as a picture of their own.
bool compress(Session& s, const Bitmap& bitmap, int quality, int first, int count) {
    s.cinfo.err = jpeg_std_error(&s.err.pub);
    s.err.pub.error_exit = onError;
    s.err.pub.output_message = onMessage;
    if (setjmp(s.err.jump)) return false;

    jpeg_create_compress(&s.cinfo);
    jpeg_mem_dest(&s.cinfo, &s.out, &s.outSize);
    s.cinfo.image_width = JDIMENSION(bitmap.width);
    s.cinfo.image_height = JDIMENSION(count);
    s.cinfo.input_components = 3;
    s.cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&s.cinfo);
    jpeg_set_quality(&s.cinfo, quality, TRUE);
    jpeg_start_compress(&s.cinfo, TRUE);
    // libjpeg only reads the rows; its API has no const form.
    auto* base = const_cast<JSAMPLE*>(bitmap.rgb.data()) + std::size_t(first) * std::size_t(bitmap.width) * 3;
    const std::size_t stride = std::size_t(bitmap.width) * 3;
    constexpr int BATCH = 16;
    JSAMPROW rows[BATCH];
    while (s.cinfo.next_scanline < s.cinfo.image_height) {
        const JDIMENSION at = s.cinfo.next_scanline;
        const JDIMENSION n = std::min<JDIMENSION>(BATCH, s.cinfo.image_height - at);
        for (JDIMENSION i = 0; i < n; ++i) rows[i] = base + std::size_t(at + i) * stride;
        jpeg_write_scanlines(&s.cinfo, rows, n);
    }
    jpeg_finish_compress(&s.cinfo);
    return true;
}

// Pictures this large are encoded in strips side by side.
constexpr std::size_t STRIPED_PIXELS = std::size_t(512) * 512;
constexpr int MAX_STRIPS = 4;
// Rows of one MCU: the colour planes are sampled at half size both ways.
constexpr int MCU_ROWS = 16;

std::size_t segmentLength(const std::uint8_t* p) { return (std::size_t(p[0]) << 8) | p[1]; }

// Where the marker segment `marker` of a file libjpeg wrote starts, or npos; the start of scan
// ends the search.
std::size_t findSegment(const std::uint8_t* f, std::size_t size, std::uint8_t marker) {
    for (std::size_t i = 2; i + 4 <= size && f[i] == 0xFF; i += 2 + segmentLength(f + i + 2)) {
        if (f[i + 1] == marker) return i;
        if (f[i + 1] == 0xDA) break;
    }
    return std::string::npos;
}

// Joins strips, each encoded as a picture of its own, into one baseline file with a restart
// marker between strips: each strip's entropy-coded data is exactly what one encoder writes for
// those rows after a restart, so the file is the one libjpeg writes for the whole picture with a
// restart interval of one strip, and decodes to the same pixels as one written without.
std::optional<std::vector<std::uint8_t>> joinStrips(const Session* strips, int n, int height, unsigned interval) {
    const std::uint8_t* head = strips[0].out;
    const std::size_t sof = findSegment(head, strips[0].outSize, 0xC0);
    const std::size_t sos = findSegment(head, strips[0].outSize, 0xDA);
    if (sof == std::string::npos || sos == std::string::npos || interval > 0xFFFF) return std::nullopt;
    std::vector<std::uint8_t> out;
    std::size_t total = sos + 6;
    for (int i = 0; i < n; ++i) total += strips[i].outSize;
    out.reserve(total);
    out.insert(out.end(), head, head + sos);
    out[sof + 5] = std::uint8_t(height >> 8);
    out[sof + 6] = std::uint8_t(height);
    const std::uint8_t dri[] = {0xFF, 0xDD, 0x00, 0x04, std::uint8_t(interval >> 8), std::uint8_t(interval)};
    out.insert(out.end(), std::begin(dri), std::end(dri));
    for (int i = 0; i < n; ++i) {
        const std::uint8_t* f = strips[i].out;
        const std::size_t at = findSegment(f, strips[i].outSize, 0xDA);
        if (at == std::string::npos || strips[i].outSize < at + 4 + 2) return std::nullopt;
        // The first strip brings the scan header; every strip's data runs up to its end marker.
        const std::size_t data = at + 2 + segmentLength(f + at + 2);
        out.insert(out.end(), f + (i == 0 ? at : data), f + strips[i].outSize - 2);
        if (i + 1 < n) {
            out.push_back(0xFF);
            out.push_back(std::uint8_t(0xD0 + i % 8));
        }
    }
    out.push_back(0xFF);
    out.push_back(0xD9);
    return out;
}

} // namespace

std::optional<std::vector<std::uint8_t>> encodeJpeg(const Bitmap& bitmap, int quality) {
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.rgb.size() != std::size_t(bitmap.width) * std::size_t(bitmap.height) * 3) {
        diag("encodeJpeg: empty or invalid bitmap " + std::to_string(bitmap.width) + " x " +
             std::to_string(bitmap.height) + " with " + std::to_string(bitmap.rgb.size()) + " bytes");
        return std::nullopt;
    }
    quality = std::clamp(quality, 1, 100);
    const int cores = int(coreCount());
    int n = 1;
    if (bitmap.rgb.size() / 3 >= STRIPED_PIXELS && bitmap.width <= 65500)
        n = std::clamp(std::min(cores, bitmap.height / (4 * MCU_ROWS)), 1, MAX_STRIPS);
    const int mcuRows = (bitmap.height + MCU_ROWS - 1) / MCU_ROWS;
    const int stripRows = n == 1 ? bitmap.height : (mcuRows + n - 1) / n * MCU_ROWS;
    n = (bitmap.height + stripRows - 1) / stripRows;
    const unsigned interval = unsigned((bitmap.width + MCU_ROWS - 1) / MCU_ROWS) * unsigned(stripRows / MCU_ROWS);
    if (n > 1 && interval > 0xFFFF) n = 1;

    Session strips[MAX_STRIPS]{};
    auto encode = [&](int i) {
        const int first = i * (n == 1 ? 0 : stripRows);
        const int count = n == 1 ? bitmap.height : std::min(stripRows, bitmap.height - first);
        strips[i].ok = compress(strips[i], bitmap, quality, first, count);
    };
    forEachIndex(std::size_t(n), MAX_STRIPS, [&](std::size_t i) { encode(int(i)); });
    std::optional<std::vector<std::uint8_t>> result;
    const Session* failed = nullptr;
    for (int i = 0; i < n; ++i) {
        if (strips[i].err.warning[0]) diag(std::string("encodeJpeg: ") + strips[i].err.warning);
        if (!strips[i].ok && !failed) failed = &strips[i];
    }
    if (failed) {
        diag(std::string("encodeJpeg: ") + failed->err.message);
    } else if (n == 1) {
        result.emplace(strips[0].out, strips[0].out + strips[0].outSize);
    } else {
        result = joinStrips(strips, n, bitmap.height, interval);
        if (!result) diag("encodeJpeg: the strips could not be joined");
    }
    for (int i = 0; i < n; ++i) {
        jpeg_destroy_compress(&strips[i].cinfo);
        std::free(strips[i].out);
    }
    return result;
}

} // namespace rt

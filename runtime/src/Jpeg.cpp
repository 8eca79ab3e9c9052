#include "rt/Jpeg.hpp"

#include "rt/Debug.hpp"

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
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void onError(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

void onMessage(j_common_ptr cinfo) {
    char text[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, text);
    diag(std::string("encodeJpeg: ") + text);
}

// Everything the jump may cross lives here, owned by the caller, so no C++ object with a
// destructor sits between setjmp and longjmp and the caller can release what libjpeg allocated.
struct Session {
    jpeg_compress_struct cinfo;
    ErrorManager err;
    unsigned char* out;
    unsigned long outSize;
};

bool compress(Session& s, const Bitmap& bitmap, int quality) {
    s.cinfo.err = jpeg_std_error(&s.err.pub);
    s.err.pub.error_exit = onError;
    s.err.pub.output_message = onMessage;
    if (setjmp(s.err.jump)) return false;

    jpeg_create_compress(&s.cinfo);
    jpeg_mem_dest(&s.cinfo, &s.out, &s.outSize);
    s.cinfo.image_width = JDIMENSION(bitmap.width);
    s.cinfo.image_height = JDIMENSION(bitmap.height);
    s.cinfo.input_components = 3;
    s.cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&s.cinfo);
    jpeg_set_quality(&s.cinfo, quality, TRUE);
    jpeg_start_compress(&s.cinfo, TRUE);
    // libjpeg only reads the rows; its API has no const form.
    auto* base = const_cast<JSAMPLE*>(bitmap.rgb.data());
    const std::size_t stride = std::size_t(bitmap.width) * 3;
    while (s.cinfo.next_scanline < s.cinfo.image_height) {
        JSAMPROW row = base + std::size_t(s.cinfo.next_scanline) * stride;
        jpeg_write_scanlines(&s.cinfo, &row, 1);
    }
    jpeg_finish_compress(&s.cinfo);
    return true;
}

} // namespace

std::optional<std::vector<std::uint8_t>> encodeJpeg(const Bitmap& bitmap, int quality) {
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.rgb.size() != std::size_t(bitmap.width) * std::size_t(bitmap.height) * 3) {
        diag("encodeJpeg: empty or invalid bitmap " + std::to_string(bitmap.width) + " x " +
             std::to_string(bitmap.height) + " with " + std::to_string(bitmap.rgb.size()) + " bytes");
        return std::nullopt;
    }
    Session s{};
    const bool ok = compress(s, bitmap, std::clamp(quality, 1, 100));
    std::optional<std::vector<std::uint8_t>> result;
    if (ok) {
        result.emplace(s.out, s.out + s.outSize);
    } else {
        diag(std::string("encodeJpeg: ") + s.err.message);
    }
    jpeg_destroy_compress(&s.cinfo);
    std::free(s.out);
    return result;
}

} // namespace rt

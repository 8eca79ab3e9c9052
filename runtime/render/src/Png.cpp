/*
 * Writes an RGB picture to disk as a PNG that takes its final name only once it is complete.
 * writePng checks the picture, opens a neighbouring file with ".part" added, lets encode run
 * libpng over it, then syncs, closes and renames. libpng hands its output to writeToFd through the
 * Sink, and a failure jumps back into encode with its text in a shared 128-byte buffer. An empty
 * optional means success, otherwise the string tells the reason.
 */
#include "rt/render/Png.hpp"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace rt::render {

namespace {

struct Sink {
    int fd;
    // encode prefers this to libpng's own message when it is set.
    int error;  // errno of a failed write, else 0
};

// Loops because write may accept only part of the block; png_error does not return, so a failure
// leaves the loop too.
void writeToFd(png_structp png, png_bytep data, png_size_t length) {
    auto* sink = static_cast<Sink*>(png_get_io_ptr(png));
    while (length > 0) {
        const ssize_t n = ::write(sink->fd, data, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno, so EIO keeps the error field non-zero.
            sink->error = n < 0 ? errno : EIO;
            png_error(png, "write failed");
        }
        data += n;
        length -= std::size_t(n);
    }
}

void flushNothing(png_structp) {}

// The 128 must match the size of the buffer in encode; a longer message is cut. libpng requires an
// error handler not to return, hence the jump.
void keepMessage(png_structp png, png_const_charp message) {
    auto* why = static_cast<char*>(png_get_error_ptr(png));
    std::snprintf(why, 128, "%s", message);
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

// Encodes the picture into the open file. Only plain C objects live here, as libpng leaves by
// longjmp on an error. The picture is kept large and quick: zlib's fastest level and no row
// filter write a painting in a tenth of the time of the thorough settings, at about the same size.
bool encode(const Bitmap& picture, Sink& sink, char (&why)[128]) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, why, keepMessage, ignoreWarning);
    if (!png) {
        std::snprintf(why, sizeof why, "no memory for the PNG writer");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // Errors in the calls below land here a second time. png and info are not changed between
    // setjmp and such a jump, so both still hold valid values for the clean-up.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        if (sink.error) std::snprintf(why, sizeof why, "%s", std::strerror(sink.error));
        return false;
    }
    png_set_write_fn(png, &sink, writeToFd, flushNothing);
    png_set_IHDR(png, info, png_uint_32(picture.width), png_uint_32(picture.height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    // Rows are packed without padding: a width of 640 gives 1920 bytes per row.
    const std::size_t stride = std::size_t(picture.width) * 3;
    for (int y = 0; y < picture.height; ++y)
        png_write_row(png, const_cast<png_bytep>(picture.rgb.data() + std::size_t(y) * stride));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

std::optional<std::string> writePng(const Bitmap& picture, const std::filesystem::path& file) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgb.size() != std::size_t(picture.width) * std::size_t(picture.height) * 3)
        return "the picture is empty or its size does not match its pixels";
    std::filesystem::path temp = file;
    temp += ".part";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot write " + temp.string() + ": " + std::strerror(errno);
    Sink sink{fd, 0};
    char why[128] = "";
    const bool encoded = encode(picture, sink, why);
    const bool synced = encoded && ::fsync(fd) == 0;
    // errno is read before close, which could overwrite it.
    const std::string syncWhy = synced ? "" : (encoded ? std::strerror(errno) : why);
    const bool closed = ::close(fd) == 0;
    if (!synced || !closed) {
        ::unlink(temp.c_str());
        return "cannot write " + file.string() + ": " + (synced ? std::string("close failed") : syncWhy);
    }
    // A rename within one directory replaces an existing file in one step, so readers see the old
    // picture or the new one.
    if (std::rename(temp.c_str(), file.c_str()) != 0) {
        // Saved first, as unlink may change errno.
        const std::string renameWhy = std::strerror(errno);
        ::unlink(temp.c_str());
        return "cannot rename to " + file.string() + ": " + renameWhy;
    }
    return std::nullopt;
}

} // namespace rt::render

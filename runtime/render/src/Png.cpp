#include "rt/render/Png.hpp"

#include <cairo.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace rt::render {

namespace {

cairo_status_t writeToFd(void* closure, const unsigned char* data, unsigned int length) {
    const int fd = *static_cast<int*>(closure);
    while (length > 0) {
        const ssize_t n = ::write(fd, data, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return CAIRO_STATUS_WRITE_ERROR;
        data += n;
        length -= unsigned(n);
    }
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

std::optional<std::string> writePng(const Bitmap& picture, const std::filesystem::path& file) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgb.size() != std::size_t(picture.width) * std::size_t(picture.height) * 3)
        return "the picture is empty or its size does not match its pixels";
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture.width, picture.height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return "no memory for the picture";
    }
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const std::uint8_t* src = picture.rgb.data();
    for (int y = 0; y < picture.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
        for (int x = 0; x < picture.width; ++x, src += 3)
            row[x] = 0xff000000u | (std::uint32_t(src[0]) << 16) | (std::uint32_t(src[1]) << 8) | src[2];
    }
    cairo_surface_mark_dirty(surface);

    std::filesystem::path temp = file;
    temp += ".part";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        const std::string why = std::strerror(errno);
        cairo_surface_destroy(surface);
        return "cannot write " + temp.string() + ": " + why;
    }
    int fdCopy = fd;
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface, writeToFd, &fdCopy);
    cairo_surface_destroy(surface);
    const bool synced = status == CAIRO_STATUS_SUCCESS && ::fsync(fd) == 0;
    const std::string syncWhy = synced ? "" : (status != CAIRO_STATUS_SUCCESS ? cairo_status_to_string(status)
                                                                             : std::strerror(errno));
    const bool closed = ::close(fd) == 0;
    if (!synced || !closed) {
        ::unlink(temp.c_str());
        return "cannot write " + file.string() + ": " + (synced ? std::string("close failed") : syncWhy);
    }
    if (std::rename(temp.c_str(), file.c_str()) != 0) {
        const std::string why = std::strerror(errno);
        ::unlink(temp.c_str());
        return "cannot rename to " + file.string() + ": " + why;
    }
    return std::nullopt;
}

} // namespace rt::render

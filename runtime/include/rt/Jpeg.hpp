#pragma once

#include "rt/Bitmap.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace rt {

/// A baseline JPEG file (4:2:0) of the bitmap in memory; quality 1..100, clamped. An empty or
/// invalid bitmap, or one the encoder refuses (a side above 65500), gives nullopt and a diagnostics note.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> encodeJpeg(const Bitmap& bitmap, int quality = 85);

} // namespace rt

#pragma once

#include "rt/Bitmap.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace rt::render {

/// Writes an opaque picture as a PNG file. It is written to a temporary file beside `file`, synced
/// and renamed over it, so a failure never leaves half a file. nullopt on success, else why not
/// (an empty or invalid picture, a folder that cannot be written).
[[nodiscard]] std::optional<std::string> writePng(const Bitmap& picture, const std::filesystem::path& file);

} // namespace rt::render

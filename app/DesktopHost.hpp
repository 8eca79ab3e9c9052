#pragma once

#include "Options.hpp"

#include <filesystem>

namespace app {

/// Plays the game in a window until it is closed (or --frames / --seconds of time have passed);
/// returns the exit status.
int runDesktop(const Options& options, const std::filesystem::path& contentDir,
               const std::filesystem::path& assetsDir);

} // namespace app

#pragma once

#include "Options.hpp"

#include <filesystem>

namespace app {

/// Runs the game without a window as fast as it can; returns the exit status.
int runHeadless(const Options& options, const std::filesystem::path& contentDir,
                const std::filesystem::path& assetsDir);

} // namespace app

#pragma once

#include "game/classes/MainMC.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace rt {
class Library;
struct ContentError;
}

namespace app {

/// The command line of the program.
struct Options {
    bool headless = false;
    /// Unset: see rootName().
    std::optional<std::string> root;
    std::optional<int> frames;
    std::optional<double> seconds;
    /// Unset: 1 headless, a fresh seed in the window.
    std::optional<std::uint64_t> seed;
    /// Headless: the stage is written here as PNG after the run.
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> storeDir;
    std::optional<std::filesystem::path> contentDir;
    std::optional<std::filesystem::path> inputFile;
    std::string os = "linux";
    int screenWidth = 1024;
    int screenHeight = 768;
    bool trace = false;
    bool help = false;
    bool version = false;
    /// Window: --fullscreen (true) or --window (false) for this run; unset: the remembered choice.
    std::optional<bool> fullscreen;
    /// --dev-start, --dev-letters-completed, --dev-skip-intro.
    game::DevelopmentSwitches dev;
};

/// Parses argv; on a bad argument returns nullopt and writes why to `error`.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
std::string usage();
/// "alifba 0.1": the program's name and version, for --version.
std::string versionLine();

/// The clip the run plays: --root, else "MainMC" when the content has it, else "SampleMC".
std::string rootName(const Options& options, const rt::Library& library);

/// rt::loadContentFolder into the library, then the heap the reading left free is given back to
/// the system: the content is read on several threads, and each kept its own heap.
std::optional<rt::ContentError> loadContent(const std::filesystem::path& contentDir, rt::Library& library);

/// The content folder: --content, else $ALIFBA_CONTENT_DIR, else content/ beside the program (in
/// the build, a link to the source tree's), else content/ in the installed data folder.
std::filesystem::path findContentDir(const Options& options, const char* argv0);
/// The assets folder (holding mp3s/): the "assets_dir" setting, else assets/ beside the program
/// when it is there, else assets/ in the installed data folder.
std::filesystem::path findAssetsDir(const char* argv0);
/// The installed data folder of a program in `programDir`: share/alifba/ beside its bin/.
std::filesystem::path installedDataDir(const std::filesystem::path& programDir);

} // namespace app

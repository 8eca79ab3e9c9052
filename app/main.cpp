#include "HeadlessHost.hpp"
#include "Complain.hpp"
#include "Options.hpp"
#ifdef ALIFBA_HAS_DESKTOP
#include "DesktopHost.hpp"
#endif

#include "rt/Settings.hpp"

#include <iostream>

#ifndef ALIFBA_HAS_DESKTOP
#include <unistd.h>

namespace {
/// The window is a program of its own, alifba-window beside this one, so that a headless run maps
/// none of the window's, the sound's and the network's libraries. Returns only when that program
/// cannot be started.
void startWindowProgram(char** argv) {
    const std::string window = (app::programDir(argv[0]) / "alifba-window").string();
    if (::access(window.c_str(), X_OK) != 0) return;
    ::execv(window.c_str(), argv);
}
} // namespace
#endif

int main(int argc, char** argv) {
    std::string error;
    auto options = app::parseOptions(argc, argv, error);
    if (!options) {
        app::complain(error);
        std::cerr << app::usage();
        return 2;
    }
    if (options->help || options->version) {
        std::cout << (options->help ? app::usage() : app::versionLine());
        return 0;
    }
#ifndef ALIFBA_HAS_DESKTOP
    if (!options->headless) startWindowProgram(argv);
#endif
    rt::setSettings(rt::Settings::fromEnvironmentAndFile(rt::Settings::defaultFile()));
    const auto content = app::findContentDir(*options, argv[0]);
    const auto assets = app::findAssetsDir(argv[0]);
#ifdef ALIFBA_HAS_DESKTOP
    if (!options->headless) return app::runDesktop(*options, content, assets);
#else
    if (!options->headless) app::complain("this build has no window; running headless");
#endif
    return app::runHeadless(*options, content, assets);
}

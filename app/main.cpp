#include "HeadlessHost.hpp"
#include "Complain.hpp"
#include "Options.hpp"
#ifdef ALIFBA_HAS_DESKTOP
#include "DesktopHost.hpp"
#endif

#include "rt/Settings.hpp"

#include <iostream>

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

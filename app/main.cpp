#include "HeadlessHost.hpp"
#include "Options.hpp"

#include "rt/Settings.hpp"

#include <iostream>

int main(int argc, char** argv) {
    std::string error;
    auto options = app::parseOptions(argc, argv, error);
    if (!options) {
        std::cerr << "alifba: " << error << "\n" << app::usage();
        return 2;
    }
    if (options->help) {
        std::cout << app::usage();
        return 0;
    }
    rt::setSettings(rt::Settings::fromEnvironmentAndFile(rt::Settings::defaultFile()));
    const auto content = app::findContentDir(*options, argv[0]);
    const auto assets = app::findAssetsDir(argv[0]);
    if (!options->headless)
        std::cerr << "alifba: this build has no window yet; running headless\n";
    return app::runHeadless(*options, content, assets);
}

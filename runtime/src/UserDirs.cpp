/*
 * Finds the user's home and base folders from the environment, passing over values that are not
 * absolute paths and ending with an empty path when nothing fits.
 */
#include "rt/UserDirs.hpp"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace rt {

std::string environmentValue(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::filesystem::path homeDir() {
    if (const std::filesystem::path home = environmentValue("HOME"); home.is_absolute()) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir == '/') return pw->pw_dir;
    return {};
}

// With the variable unset, a home of /home/u and a fallback of .config give /home/u/.config.
std::filesystem::path xdgBaseDir(const char* variable, const std::filesystem::path& fallbackUnderHome) {
    if (const std::filesystem::path dir = environmentValue(variable); dir.is_absolute()) return dir;
    const std::filesystem::path home = homeDir();
    return home.empty() ? std::filesystem::path() : home / fallbackUnderHome;
}

} // namespace rt

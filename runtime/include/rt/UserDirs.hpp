#pragma once

#include <filesystem>
#include <string>

namespace rt {

/// The value of an environment variable; empty when it is unset.
std::string environmentValue(const char* name);
/// The user's home folder: $HOME when it is an absolute path, else the user database's entry;
/// empty when neither gives one.
std::filesystem::path homeDir();
/// An XDG base folder: the variable's value when it is an absolute path (the XDG rules ignore a
/// relative one), else the fallback below the home folder; empty when there is no home either.
std::filesystem::path xdgBaseDir(const char* variable, const std::filesystem::path& fallbackUnderHome);

} // namespace rt

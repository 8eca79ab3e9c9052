#pragma once

#include "rt/ContentLoader.hpp"
#include "rt/Library.hpp"

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

// Loads a content folder that no test writes to, as rt::loadContentFolder does, but reads and
// parses its files only once per test program: each later load gets a copy of what was read, so
// every library is filled afresh and a test that changes its symbols changes only its own.
inline std::optional<rt::ContentError> loadSharedContent(const std::filesystem::path& dir, rt::Library& library) {
    static std::mutex lock;
    static std::map<std::filesystem::path, rt::ContentFolder> read;
    rt::ContentFolder copy;
    {
        const std::scoped_lock guard(lock);
        auto it = read.find(dir);
        if (it == read.end()) it = read.emplace(dir, rt::readContentFolder(dir)).first;
        copy = it->second.copy();
    }
    return rt::addContent(std::move(copy), library);
}

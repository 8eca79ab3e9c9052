#pragma once

#include "rt/Bitmap.hpp"

#include <string>

namespace rt {

struct PhotoSaveResult {
    bool ok = false;
    std::string message;  // where it was saved, or why not
};

/// The user's picture collection.
class PhotoLibrary {
public:
    virtual ~PhotoLibrary() = default;
    virtual bool isSupported() const = 0;
    virtual PhotoSaveResult addBitmap(const Bitmap& picture) = 0;
};

} // namespace rt

#pragma once

#include "rt/Bitmap.hpp"

#include <functional>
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
    /// Adds the picture and waits until it is kept or failed.
    virtual PhotoSaveResult addBitmap(const Bitmap& picture) = 0;
    /// Adds the picture without waiting for it: `done` is called with the result on the game's
    /// thread, from a later poll(), or at once by a library that adds quickly (the default).
    virtual void addBitmapLater(Bitmap picture, std::function<void(const PhotoSaveResult&)> done) {
        done(addBitmap(picture));
    }
    /// Hands finished saves over to their `done`; the runtime calls it at every pass.
    virtual void poll() {}
};

} // namespace rt

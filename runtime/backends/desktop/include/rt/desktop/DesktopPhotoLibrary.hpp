#pragma once

#include "rt/PhotoLibrary.hpp"

#include <filesystem>
#include <functional>
#include <future>
#include <vector>

namespace rt::desktop {

/// The user's pictures folder: $XDG_PICTURES_DIR when it is an absolute path, else XDG_PICTURES_DIR
/// of $XDG_CONFIG_HOME/user-dirs.dirs (else ~/.config/user-dirs.dirs), read as xdg-user-dir reads
/// it but without running it, else ~/Pictures; empty when no home folder is known.
std::filesystem::path picturesDir();

/// Saves pictures as PNG files into the user's pictures folder.
class DesktopPhotoLibrary : public PhotoLibrary {
public:
    /// Saves into `folder`, made when missing; empty: picturesDir(), looked up at each save.
    explicit DesktopPhotoLibrary(std::filesystem::path folder = {}) : m_folder(std::move(folder)) {}
    /// True when a pictures folder is known.
    bool isSupported() const override;
    /// A new file "alifba-YYYYMMDD-HHMMSS.png" (with "-2", "-3", ... when taken), never replacing
    /// one; the message is the file's path, or why it could not be saved.
    PhotoSaveResult addBitmap(const Bitmap& picture) override;
    /// Encodes and writes the file on a thread of its own, so the game goes on meanwhile.
    void addBitmapLater(Bitmap picture, std::function<void(const PhotoSaveResult&)> done) override;
    void poll() override;
    /// Waits for saves still being written; their results are not handed over.
    ~DesktopPhotoLibrary() override;

private:
    struct Pending {
        std::future<PhotoSaveResult> result;
        std::function<void(const PhotoSaveResult&)> done;
    };
    std::filesystem::path folder() const;
    /// The save itself: no diagnostics, so any thread may run it.
    PhotoSaveResult save(const Bitmap& picture) const;
    std::filesystem::path m_folder;
    std::vector<Pending> m_pending;
};

} // namespace rt::desktop

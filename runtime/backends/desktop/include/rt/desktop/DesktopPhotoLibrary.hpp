#pragma once

#include "rt/PhotoLibrary.hpp"

#include <filesystem>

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

private:
    std::filesystem::path folder() const;
    std::filesystem::path m_folder;
};

} // namespace rt::desktop

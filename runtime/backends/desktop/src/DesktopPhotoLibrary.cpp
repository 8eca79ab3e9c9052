/*
 * Picks a folder, claims a free file name in it and writes the picture there as PNG. Both entry
 * points share save(): addBitmap() runs it at once, while addBitmapLater() runs it on another
 * thread and leaves a future in m_pending. poll() collects the finished futures, so diagnostics
 * and callbacks run on the thread that polls, not on the one that saves. The object must outlive
 * its jobs, which the destructor ensures by waiting.
 */
#include "rt/desktop/DesktopPhotoLibrary.hpp"

#include "rt/Debug.hpp"
#include "rt/UserDirs.hpp"
#include "rt/render/Png.hpp"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <unistd.h>

namespace rt::desktop {

namespace {

// XDG_PICTURES_DIR="$HOME/Pictures" or an absolute path, as user-dirs.dirs writes it.
std::filesystem::path fromUserDirs(const std::filesystem::path& home) {
    const std::filesystem::path config = xdgBaseDir("XDG_CONFIG_HOME", ".config");
    if (config.empty()) return {};
    std::ifstream in(config / "user-dirs.dirs");
    std::string line;
    while (std::getline(in, line)) {
        const std::string key = "XDG_PICTURES_DIR=\"";
        const auto at = line.find_first_not_of(" \t");
        // The key must be the first thing after any blanks, so a line commented out with # does
        // not match.
        if (at == std::string::npos || line.compare(at, key.size(), key) != 0) continue;
        const auto start = at + key.size();
        const auto end = line.find('"', start);
        if (end == std::string::npos) continue;
        std::string value = line.substr(start, end - start);
        // With a home of /home/u, "$HOME/Pictures" becomes /home/u/Pictures; 5 is the length of
        // "$HOME".
        if (value.rfind("$HOME", 0) == 0) {
            if (home.empty()) return {};
            value = home.string() + value.substr(5);
        }
        // A relative or empty value is skipped and the search goes on; the first usable line wins.
        if (value.empty() || value[0] != '/') continue;
        // Normalising keeps a trailing slash, and /home/u/ and /home/u differ as paths, so home is
        // compared in both forms.
        std::filesystem::path p = std::filesystem::path(value).lexically_normal();
        // A pictures folder set to the home folder itself means the user turned it off.
        if (p == home.lexically_normal() || p == (home / "").lexically_normal()) return {};
        return p;
    }
    return {};
}

} // namespace

std::filesystem::path picturesDir() {
    // An unset, empty or relative value is ignored and the next source is tried.
    if (const char* env = std::getenv("XDG_PICTURES_DIR"); env && *env == '/') return env;
    const auto home = homeDir();
    if (auto p = fromUserDirs(home); !p.empty()) return p;
    if (home.empty()) return {};
    return home / "Pictures";
}

std::filesystem::path DesktopPhotoLibrary::folder() const { return m_folder.empty() ? picturesDir() : m_folder; }

bool DesktopPhotoLibrary::isSupported() const { return !folder().empty(); }

PhotoSaveResult DesktopPhotoLibrary::save(const Bitmap& picture) const {
    const auto dir = folder();
    auto fail = [](std::string why) { return PhotoSaveResult{false, std::move(why)}; };
    if (dir.empty()) return fail("no pictures folder is known");
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return fail("cannot make " + dir.string() + ": " + ec.message());

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    // The name is taken by creating the file, so a picture saved at the same moment is never replaced.
    std::filesystem::path file;
    // The first try has no suffix, the later ones run from "-2" to "-999" within the same second's
    // stamp.
    for (int n = 1; n < 1000; ++n) {
        file = dir / (std::string("alifba-") + stamp + (n > 1 ? "-" + std::to_string(n) : "") + ".png");
        // O_EXCL makes the call fail with EEXIST when the name is taken, so checking and claiming
        // are one step even between threads or processes. The descriptor is closed at once;
        // writePng() opens the file by its path.
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            break;
        }
        // Only a taken name is worth another try; an error such as a missing permission would meet
        // every name alike.
        if (errno != EEXIST) return fail("cannot write into " + dir.string() + ": " + std::strerror(errno));
        // Cleared so that an empty path after the loop means every name was taken.
        file.clear();
    }
    if (file.empty()) return fail("no free file name in " + dir.string());
    if (auto error = render::writePng(picture, file)) {
        // Removes the file created above to claim the name, so a failed save leaves no empty or
        // partial picture.
        std::filesystem::remove(file, ec);
        return fail(*error);
    }
    return {true, file.string()};
}

namespace {
void noteFailure(const PhotoSaveResult& r) {
    if (!r.ok) diag("photos: the picture was not saved: " + r.message);
}
} // namespace

PhotoSaveResult DesktopPhotoLibrary::addBitmap(const Bitmap& picture) {
    PhotoSaveResult r = save(picture);
    noteFailure(r);
    return r;
}

void DesktopPhotoLibrary::addBitmapLater(Bitmap picture, std::function<void(const PhotoSaveResult&)> done) {
    // The job owns its picture, so the caller's copy may go, but it reaches the folder through
    // this.
    auto job = [this, picture = std::move(picture)] { return save(picture); };
    // The async policy is needed: a deferred job would not start by itself, and the zero wait in
    // poll() would never report it ready.
    m_pending.push_back({std::async(std::launch::async, std::move(job)), std::move(done)});
}

void DesktopPhotoLibrary::poll() {
    // Taken out first: a `done` may start another save.
    std::vector<Pending> finished;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        // A wait of zero seconds only asks for the state, so poll() does not block on a save still
        // running.
        if (it->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            finished.push_back(std::move(*it));
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& p : finished) {
        const PhotoSaveResult r = p.result.get();
        noteFailure(r);
        if (p.done) p.done(r);
    }
}

DesktopPhotoLibrary::~DesktopPhotoLibrary() {
    // Jobs still use m_folder through this, so the members may not be destroyed before they end.
    for (auto& p : m_pending) p.result.wait();
}

} // namespace rt::desktop

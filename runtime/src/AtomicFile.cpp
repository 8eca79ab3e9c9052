/*
 * Replaces the content of a file in one step, so that others find either the old bytes or the new
 * ones. The bytes go to a temporary file beside the target, are synced to disk, and a rename then
 * puts them in place. The result is nullopt on success, else a message with the system's reason.
 */
#include "rt/AtomicFile.hpp"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {

namespace {

std::string failure(const std::string& what, int err) {
    return what + " (" + std::error_code(err, std::generic_category()).message() + ")";
}

bool writeAll(int fd, std::string_view data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            // A signal cut the call short before any byte was written, so the same part is tried
            // again.
            if (errno == EINTR) continue;
            return false;
        }
        // One write may take fewer bytes than asked; the next turn goes on from there.
        done += std::size_t(n);
    }
    return true;
}

} // namespace

std::optional<std::string> writeFileAtomically(const std::filesystem::path& file, std::string_view bytes, mode_t mode,
                                               const std::function<void()>& beforeRename) {
    const std::filesystem::path dir = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    // In the target's own folder, since rename cannot cross file systems.
    std::string tmp = file.string() + ".tmp-XXXXXX";
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return failure("cannot make a temporary file in " + dir.string(), errno);
    if (::fchmod(fd, mode) != 0 || !writeAll(fd, bytes) || ::fsync(fd) != 0) {
        // Saved first: close and unlink may overwrite errno.
        const int err = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        return failure("cannot write " + tmp, err);
    }
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        return failure("cannot close " + tmp, err);
    }

    if (beforeRename) beforeRename();

    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        return failure("cannot rename " + tmp, err);
    }
    // Without syncing the folder, the rename itself may be lost in a power cut.
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // From here on the new content is in place, even when an error is returned.
    if (dirFd < 0) return failure("cannot open folder " + dir.string(), errno);
    const int synced = ::fsync(dirFd);
    const int err = errno;
    ::close(dirFd);
    // Some file systems cannot sync a folder at all (EINVAL); the rename has still been made.
    if (synced != 0 && err != EINVAL) return failure("cannot sync folder " + dir.string(), err);
    return std::nullopt;
}

} // namespace rt

/*
 * Starts an external program on a web address without leaving a child process behind and without
 * passing the address through a shell. The address is checked first, then a double fork runs the
 * program in its own session while a pipe carries back a failed exec. The caller blocks until the
 * first child has ended and the pipe has closed or delivered an errno, so success means only that
 * the program was started.
 */
#include "rt/desktop/XdgBrowser.hpp"

#include "rt/Debug.hpp"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace rt::desktop {

namespace {

bool isWebAddress(std::string_view url) {
    auto startsWith = [&](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    std::size_t rest = 0;
    if (startsWith("https://")) rest = 8;
    else if (startsWith("http://")) rest = 7;
    else return false;
    if (url.size() > 8192 || rest >= url.size() || url[rest] == '/') return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

} // namespace

bool XdgBrowser::open(std::string_view url) {
    if (!isWebAddress(url)) {
        diag("browser: refused to open an address that is not http or https");
        return false;
    }
    // Everything the children need is made before fork: only async-signal-safe calls follow it.
    std::string address(url);
    char* argv[] = {m_program.data(), address.data(), nullptr};
    // Close-on-exec matters: a write end kept open by the started program would block the read
    // below until that program ended.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        diag(std::string("browser: cannot start ") + m_program + ": " + std::strerror(errno));
        return false;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        // Kept before the closes, which may overwrite errno.
        const int err = errno;
        ::close(report[0]);
        ::close(report[1]);
        diag(std::string("browser: cannot start ") + m_program + ": " + std::strerror(err));
        return false;
    }
    if (child == 0) {
        // The grandchild is the browser's starter; the child ends at once so nothing is left to reap.
        ::close(report[0]);
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::setsid();
            ::execvp(argv[0], argv);
            const int err = errno;
            [[maybe_unused]] const auto n = ::write(report[1], &err, sizeof err);
            ::_exit(127);
        }
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // The pipe closes unread when exec succeeds; otherwise it carries the exec error.
    int err = 0;
    ssize_t n;
    while ((n = ::read(report[0], &err, sizeof err)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    // A failed second fork shows only here: the child exits with 1 and the pipe closes empty, just
    // as after a successful exec.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        diag("browser: cannot start " + m_program);
        return false;
    }
    if (n == sizeof err) {
        diag("browser: cannot start " + m_program + ": " + std::strerror(err));
        return false;
    }
    return true;
}

} // namespace rt::desktop

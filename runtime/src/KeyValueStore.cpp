#include "rt/KeyValueStore.hpp"

#include "rt/AtomicFile.hpp"
#include "rt/UserDirs.hpp"

#include "rt/Debug.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {

KeyValueStore::~KeyValueStore() = default;
StoreProvider::~StoreProvider() = default;

namespace {

constexpr std::size_t kMaxNameLength = 64;
// A store holds a handful of small values; a file beyond these bounds was not written by the game.
constexpr std::size_t kMaxFileBytes = 1 << 20;
constexpr int kMaxNesting = 64;

// The name becomes part of a file name: no separators, no "." or "..", no hidden files, no NUL.
bool isSafeStoreName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength || name.front() == '.') return false;
    for (const char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '.' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// A refused name comes from outside; shown escaped so it cannot forge lines in the log.
void refuseName(std::string_view name) {
    diag("KeyValueStore: refused unsafe store name \"" + printable(name) + "\"");
}

std::string errorText(int err) { return std::error_code(err, std::generic_category()).message(); }

class MemoryStore final : public KeyValueStore {
public:
    explicit MemoryStore(std::shared_ptr<bool> failFlush) : m_failFlush(std::move(failFlush)) {}

    std::optional<Value> get(std::string_view key) const override {
        const auto it = m_values.find(key);
        if (it == m_values.end()) return std::nullopt;
        return it->second;
    }
    void set(std::string_view key, Value v) override { m_values.insert_or_assign(std::string(key), std::move(v)); }
    void remove(std::string_view key) override {
        const auto it = m_values.find(key);
        if (it != m_values.end()) m_values.erase(it);
    }
    bool flush() override { return !*m_failFlush; }

private:
    std::shared_ptr<bool> m_failFlush;
    std::map<std::string, Value, std::less<>> m_values;
};

std::function<void()>& beforeRenameHook() {
    static std::function<void()> hook;
    return hook;
}

enum class ReadResult { Ok, Missing, Failed, NotRegular, TooLarge };

// Reads at most kMaxFileBytes. Opening does not block (a FIFO in the store's place would hang the
// start) and only a regular file is read, so a link to a device cannot feed endless bytes.
ReadResult readStoreFile(const std::filesystem::path& path, std::string& out, int& err) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        // ENOTDIR: the folder itself is missing in the form of a file, so there is no store file either.
        return err == ENOENT || err == ENOTDIR ? ReadResult::Missing : ReadResult::Failed;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return ReadResult::NotRegular;
    }
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) {
            out.append(buf, std::size_t(n));
            if (out.size() > kMaxFileBytes) {
                ::close(fd);
                return ReadResult::TooLarge;
            }
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            err = errno;
            ::close(fd);
            return ReadResult::Failed;
        }
    }
    ::close(fd);
    return ReadResult::Ok;
}

// The deepest nesting of arrays and objects in JSON text, outside strings; checked before parsing
// so that no deeply nested value is ever built.
int nestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

class FileStore final : public KeyValueStore {
public:
    FileStore(std::filesystem::path dir, std::string name)
        : m_dir(std::move(dir)), m_name(std::move(name)), m_file(m_dir / (m_name + ".json")) {
        lock();
        load();
    }
    ~FileStore() override {
        if (m_lockFd >= 0) ::close(m_lockFd);
    }
    FileStore(const FileStore&) = delete;
    FileStore& operator=(const FileStore&) = delete;

    std::optional<Value> get(std::string_view key) const override {
        const auto it = m_values.find(key);
        if (it == m_values.end()) return std::nullopt;
        return *it;
    }
    void set(std::string_view key, Value v) override {
        m_values[std::string(key)] = std::move(v);
        m_dirty = true;
    }
    void remove(std::string_view key) override {
        const auto it = m_values.find(key);
        if (it == m_values.end()) return;
        m_values.erase(it);
        m_dirty = true;
    }
    bool flush() override {
        if (!m_dirty) return true;
        if (!m_heldElsewhere) relockIfRemade();
        if (m_heldElsewhere) return false;
        if (!write()) return false;
        m_dirty = false;
        return true;
    }

private:
    // One running copy of the game owns the store file: it holds a lock on "<name>.lock" for as
    // long as the store is open. A second copy reads the file but keeps its own changes in memory,
    // so it can never overwrite what the first one saved.
    void lock() {
        std::error_code ec;
        std::filesystem::create_directories(m_dir, ec);
        const std::filesystem::path lockFile = m_dir / (m_name + ".lock");
        m_lockFd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        // Without a lock file (a folder that cannot be made now) the store still works alone;
        // writing it will report why it cannot.
        if (m_lockFd < 0) return;
        if (::flock(m_lockFd, LOCK_EX | LOCK_NB) == 0) {
            removeStaleTemporaries();
            return;
        }
        if (errno == EWOULDBLOCK) {
            m_heldElsewhere = true;
            diag("KeyValueStore: " + m_file.string() +
                 " is in use by another running copy of the game; this copy keeps its changes in memory");
        }
        ::close(m_lockFd);
        m_lockFd = -1;
    }

    // The folder, or the lock file in it, was removed while the store was open: a copy started since
    // may have made its own and locked it. The lock is taken again on the file that is there now,
    // before anything is written, so only one copy writes.
    void relockIfRemade() {
        const std::filesystem::path lockFile = m_dir / (m_name + ".lock");
        struct stat held {}, present {};
        if (m_lockFd >= 0 && ::fstat(m_lockFd, &held) == 0 && ::stat(lockFile.c_str(), &present) == 0 &&
            held.st_dev == present.st_dev && held.st_ino == present.st_ino)
            return;
        if (m_lockFd >= 0) ::close(m_lockFd);
        m_lockFd = -1;
        lock();
    }

    // Temporary files left by a copy that was killed while saving; only the lock holder writes them.
    void removeStaleTemporaries() {
        std::error_code ec;
        const std::string prefix = m_name + ".json.tmp-";
        for (const auto& entry : std::filesystem::directory_iterator(m_dir, ec)) {
            const std::string file = entry.path().filename().string();
            if (file.size() == prefix.size() + 6 && file.compare(0, prefix.size(), prefix) == 0)
                std::filesystem::remove(entry.path(), ec);
        }
    }

    void load() {
        m_values = Value::object();
        std::string bytes;
        int err = 0;
        std::string why;
        switch (readStoreFile(m_file, bytes, err)) {
        case ReadResult::Missing:
            return;
        case ReadResult::Failed:
            why = "cannot be read (" + errorText(err) + ")";
            break;
        case ReadResult::NotRegular:
            why = "is not a regular file";
            break;
        case ReadResult::TooLarge:
            why = "is larger than " + std::to_string(kMaxFileBytes) + " bytes";
            break;
        case ReadResult::Ok:
            if (nestingDepth(bytes) > kMaxNesting) {
                why = "nests deeper than " + std::to_string(kMaxNesting) + " levels";
                break;
            }
            Value parsed = Value::parse(bytes, nullptr, false);
            if (parsed.is_discarded()) {
                why = "is not valid JSON";
            } else if (!parsed.is_object()) {
                why = "does not hold a JSON object";
            } else {
                m_values = std::move(parsed);
                return;
            }
            break;
        }
        // A copy that does not own the store leaves the file where it is for its owner.
        if (m_heldElsewhere) {
            diag("KeyValueStore: " + m_file.string() + " " + why + "; reading the store as empty");
            return;
        }
        setAside(why);
    }

    // Moved aside rather than overwritten by the next flush, so what it held can still be
    // recovered; an earlier copy set aside is kept too.
    void setAside(const std::string& why) {
        std::filesystem::path aside = m_file;
        aside += ".corrupt";
        std::error_code ec;
        for (int n = 2; std::filesystem::symlink_status(aside, ec).type() != std::filesystem::file_type::not_found;
             ++n) {
            aside = m_file;
            aside += ".corrupt." + std::to_string(n);
        }
        std::filesystem::rename(m_file, aside, ec);
        if (ec) {
            diag("KeyValueStore: " + m_file.string() + " " + why + "; could not move it to " + aside.string() + " (" +
                 ec.message() + "); reading the store as empty");
        } else {
            diag("KeyValueStore: " + m_file.string() + " " + why + "; moved to " + aside.string() +
                 " and reading the store as empty");
        }
    }

    bool fail(const std::string& what, int err) {
        diag("KeyValueStore: cannot write " + m_file.string() + ": " + what + " (" + errorText(err) + ")");
        return false;
    }

    bool write() {
        std::error_code ec;
        std::filesystem::create_directories(m_dir, ec);
        if (ec) return fail("cannot make folder " + m_dir.string(), ec.value());

        // Strings that are not UTF-8 cannot be written as JSON; replacing their bad bytes keeps every
        // other value of the store writable instead of failing every flush from then on.
        const std::string text = m_values.dump(-1, ' ', false, Value::error_handler_t::replace) + "\n";
        // A file the next start would refuse to read is never written: the old one stays.
        if (text.size() > kMaxFileBytes) {
            diag("KeyValueStore: cannot write " + m_file.string() + ": it would hold " + std::to_string(text.size()) +
                 " bytes, more than the " + std::to_string(kMaxFileBytes) + " a store may hold; the file on disk is kept");
            return false;
        }

        if (auto failed = writeFileAtomically(m_file, text, 0600, beforeRenameHook())) {
            diag("KeyValueStore: cannot write " + m_file.string() + ": " + *failed);
            return false;
        }
        return true;
    }

    std::filesystem::path m_dir;
    std::string m_name;
    std::filesystem::path m_file;
    Value m_values;
    bool m_dirty = false;
    int m_lockFd = -1;
    bool m_heldElsewhere = false;
};


} // namespace

MemoryStoreProvider::MemoryStoreProvider() : m_failFlush(std::make_shared<bool>(false)) {}
MemoryStoreProvider::~MemoryStoreProvider() = default;

std::shared_ptr<KeyValueStore> MemoryStoreProvider::open(std::string_view name) {
    if (!isSafeStoreName(name)) {
        refuseName(name);
        return nullptr;
    }
    auto& slot = m_stores[std::string(name)];
    if (!slot) slot = std::make_shared<MemoryStore>(m_failFlush);
    return slot;
}

void MemoryStoreProvider::setFailFlush(bool fail) { *m_failFlush = fail; }

FileStoreProvider::FileStoreProvider(std::filesystem::path dir) : m_dir(std::move(dir)) {}
FileStoreProvider::~FileStoreProvider() = default;

std::shared_ptr<KeyValueStore> FileStoreProvider::open(std::string_view name) {
    if (!isSafeStoreName(name)) {
        refuseName(name);
        return nullptr;
    }
    auto& slot = m_stores[std::string(name)];
    if (!slot) slot = std::make_shared<FileStore>(m_dir, std::string(name));
    return slot;
}

void FileStoreProvider::setBeforeRenameHookForTests(std::function<void()> hook) {
    beforeRenameHook() = std::move(hook);
}

std::filesystem::path defaultStoreDir() {
    const std::filesystem::path base = xdgBaseDir("XDG_DATA_HOME", std::filesystem::path(".local") / "share");
    return base.empty() ? base : base / "alifba";
}

} // namespace rt

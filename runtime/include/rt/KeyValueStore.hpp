#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

using Value = nlohmann::json;

/// A named store of JSON values by key. Changes live in memory until flush() writes them.
class KeyValueStore {
public:
    virtual ~KeyValueStore();
    /// The value set for the key (a JSON null is a value), or nullopt when there is none.
    virtual std::optional<Value> get(std::string_view key) const = 0;
    /// Sets or replaces the key's value in memory.
    virtual void set(std::string_view key, Value v) = 0;
    /// Forgets the key in memory; a missing key is no error.
    virtual void remove(std::string_view key) = 0;
    /// writes pending changes; false when they could not be written (they stay in memory)
    virtual bool flush() = 0;
};

/// Opens stores by name. A store name is 1 to 64 of [A-Za-z0-9_.-] and does not start with '.'.
class StoreProvider {
public:
    virtual ~StoreProvider();
    /// the named store, opened once and shared; nullptr when the name is not a safe store name
    virtual std::shared_ptr<KeyValueStore> open(std::string_view name) = 0;
};

/// Stores that live only in memory, for tests and the headless app.
class MemoryStoreProvider final : public StoreProvider {
public:
    MemoryStoreProvider();
    ~MemoryStoreProvider() override;
    /// The named store; an unsafe name gives nullptr and a diagnostics note.
    std::shared_ptr<KeyValueStore> open(std::string_view name) override;
    /// Test hook: while on, flush() of every store of this provider returns false (values stay).
    void setFailFlush(bool fail);

private:
    std::shared_ptr<bool> m_failFlush;
    std::map<std::string, std::shared_ptr<KeyValueStore>, std::less<>> m_stores;
};

/// One JSON file per store, `<dir>/<name>.json`, holding an object of key -> value, written
/// compactly. A flush writes a temporary file of its own (made exclusively in the same folder),
/// syncs it and renames it over the old one, so a crash leaves the old or the new file, never half
/// of one. A file that cannot be read, is not a regular file, is larger than 1 MiB, nests deeper
/// than 64 levels or is not a JSON object is moved aside to `<name>.json.corrupt` (then
/// `.corrupt.2`, `.corrupt.3`, ... keeping the earlier ones), noted in the diagnostics log and read
/// as empty.
/// While a store is open it holds a lock on `<dir>/<name>.lock` (the folder is made on opening):
/// a second running copy of the game that opens the same store reads it, notes once that it is in
/// use, and keeps its own changes in memory (its flush() returns false), so it never overwrites
/// what the first copy saves. Not thread-safe.
class FileStoreProvider final : public StoreProvider {
public:
    /// Stores in dir; the folder is made when a store is first flushed.
    explicit FileStoreProvider(std::filesystem::path dir);
    ~FileStoreProvider() override;
    /// The named store, read from its file on the first open; an unsafe name gives nullptr and a
    /// diagnostics note.
    std::shared_ptr<KeyValueStore> open(std::string_view name) override;

    /// Test seam: runs inside flush() after the temporary file is written and synced, before the
    /// rename. nullptr removes it.
    static void setBeforeRenameHookForTests(std::function<void()> hook);

private:
    std::filesystem::path m_dir;
    std::map<std::string, std::shared_ptr<KeyValueStore>, std::less<>> m_stores;
};

/// The folder for the user's stores: $XDG_DATA_HOME/alifba when that is an absolute path, else
/// $HOME/.local/share/alifba (the home from the user database when $HOME is unset); empty when
/// no home can be found.
std::filesystem::path defaultStoreDir();

} // namespace rt

/*
 * Exercises the key-value stores, mostly the one backed by a JSON file, through the whole cycle of
 * open, set, flush and reopen. Changes live in memory until a flush writes a temporary file and
 * renames it over the store, and a lock file decides which opener may write. The tests break that
 * cycle at chosen points: killed processes, damaged or odd files, a second opener, an oversized
 * value, a vanished folder. Afterwards they look at the bytes on disk, the leftover files and the
 * captured diagnostics. Providers are scoped with care, because a live one keeps its ownership and
 * would block the next opener.
 */
#include "rt/KeyValueStore.hpp"

#include "rt/Debug.hpp"

#include "ScopedEnv.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using rt::test::ScopedEnv;

// Gives an empty string when the file cannot be opened, so a missing file and an empty one look
// alike to the callers.
std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Gives each test its own temporary root and captures diagnostics from a clean state. The store
// folder is a child of the root, so a test can delete it, replace it or look beside it.
class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "kvstore-XXXXXX").string();
        // mkdtemp creates the folder and replaces the X characters in place, so the template must
        // be a writable string and is read back afterwards.
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        m_root = tmpl;
        // Not created here: stores must cope with a folder that does not exist yet.
        m_dir = m_root / "data";
        rt::diagnostics().setCapturing(true);
        rt::diagnostics().clear();
    }
    void TearDown() override {
        // The hook is static and shared by all providers in the process, so one left set would
        // reach into later tests.
        rt::FileStoreProvider::setBeforeRenameHookForTests(nullptr);
        rt::diagnostics().setCapturing(false);
        rt::diagnostics().clear();
        std::error_code ec;
        // The overload with an error code does not throw, so a failed cleanup cannot end the test
        // run with an exception.
        fs::remove_all(m_root, ec);
    }
    /// The files of the store folder other than the store and its lock.
    std::vector<std::string> strayFiles() const {
        std::vector<std::string> out;
        // Throws if the folder does not exist, so call it after something has created the folder.
        for (const auto& e : fs::directory_iterator(m_dir)) {
            const std::string f = e.path().filename().string();
            if (f != "progress.json" && f != "progress.lock") out.push_back(f);
        }
        return out;
    }
    bool diagMentions(const std::string& text) const {
        for (const auto& l : rt::diagnostics().lines()) {
            if (l.find(text) != std::string::npos) return true;
        }
        return false;
    }

    fs::path m_root;
    fs::path m_dir;
};

TEST_F(KeyValueStoreTest, ValuesOfEveryJsonTypeSurviveFlushAndReopen) {
    // Includes the largest unsigned 64-bit integer, which a detour through double would round, as
    // well as non-ASCII text, an empty string and a key that looks like a path.
    const std::vector<std::pair<std::string, rt::Value>> values = {
        {"null", nullptr},
        {"bool", true},
        {"int", -42},
        {"big", std::uint64_t(18446744073709551615ULL)},
        {"real", 0.1},
        {"text", "\xD8\xA3\xD9\x84\xD9\x81 \"quoted\"\n"},
        {"empty", ""},
        {"array", rt::Value::array({1, "two", false})},
        {"object", {{"letter", 3}, {"done", {1, 2}}}},
        {"key with / and ..", 1},
    };
    {
        rt::FileStoreProvider provider(m_dir);
        auto store = provider.open("progress");
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->get("null"), std::nullopt) << "a missing file is an empty store";
        for (const auto& [k, v] : values) store->set(k, v);
        // Set and removed before the flush, so it must not reach the file; removing a key that was
        // never set must do no harm.
        store->set("gone", 5);
        store->remove("gone");
        store->remove("never there");
        ASSERT_TRUE(store->flush());
    }
    // The first provider has been destroyed by now, so these values can come from nothing but the
    // file.
    rt::FileStoreProvider reopened(m_dir);
    auto store = reopened.open("progress");
    ASSERT_NE(store, nullptr);
    for (const auto& [k, v] : values) {
        const auto got = store->get(k);
        ASSERT_TRUE(got.has_value()) << k;
        EXPECT_EQ(*got, v) << k;
    }
    EXPECT_EQ(store->get("gone"), std::nullopt);
    EXPECT_TRUE(strayFiles().empty()) << "no temporary file is left behind";
    EXPECT_TRUE(rt::diagnostics().lines().empty());
}

TEST_F(KeyValueStoreTest, OpeningANameAgainSharesTheStoreAndItsUnflushedValues) {
    rt::FileStoreProvider files(m_dir);
    rt::MemoryStoreProvider memory;
    // The casts give both elements the same type, which the braced list needs in order to be
    // deduced.
    for (rt::StoreProvider* provider : {static_cast<rt::StoreProvider*>(&files), static_cast<rt::StoreProvider*>(&memory)}) {
        auto a = provider->open("settings");
        a->set("volume", 3);
        auto b = provider->open("settings");
        // Compares the pointers: both opens must return one and the same store object, which is
        // why the unflushed value is visible.
        EXPECT_EQ(a, b);
        EXPECT_EQ(b->get("volume"), rt::Value(3));
        EXPECT_EQ(provider->open("other")->get("volume"), std::nullopt);
    }
}

TEST_F(KeyValueStoreTest, UnsafeStoreNamesAreRefused) {
    // The explicit length of 3 keeps the NUL inside the string; built from the literal alone it
    // would end after "a". The last name is one character over the accepted 64.
    const std::vector<std::string> unsafe = {"",     "../x", "a/b", ".hidden", "..",     ".",
                                             "/abs", "a\\b", "a b", "x\ny",    std::string("a\0b", 3),
                                             std::string(65, 'a')};
    rt::FileStoreProvider files(m_dir);
    rt::MemoryStoreProvider memory;
    for (const auto& name : unsafe) {
        rt::diagnostics().clear();
        EXPECT_EQ(files.open(name), nullptr) << name;
        EXPECT_EQ(memory.open(name), nullptr) << name;
        // One line from each of the two providers. The loop below makes sure that a name
        // containing a line break does not split its message.
        EXPECT_EQ(rt::diagnostics().lines().size(), 2u) << name;
        for (const auto& line : rt::diagnostics().lines()) EXPECT_EQ(line.find('\n'), std::string::npos);
    }
    // Names at the edge of what is accepted: exactly 64 characters, and one mixing capitals,
    // digits, dot, underscore and hyphen.
    for (const std::string& name : {std::string(64, 'z'), std::string("Progress_v1.2-b")}) {
        auto store = files.open(name);
        ASSERT_NE(store, nullptr) << name;
        store->set("k", 1);
        EXPECT_TRUE(store->flush());
        EXPECT_TRUE(fs::exists(m_dir / (name + ".json"))) << name;
        EXPECT_NE(memory.open(name), nullptr) << name;
    }
    // Where "../x" would have landed, one level above the store folder.
    EXPECT_FALSE(fs::exists(m_root / "x.json"));
}

TEST_F(KeyValueStoreTest, WriteKilledBeforeTheRenameLeavesTheOldValue) {
    {
        rt::FileStoreProvider provider(m_dir);
        auto store = provider.open("progress");
        store->set("level", "old");
        ASSERT_TRUE(store->flush());
    }
    // The block above has closed its provider, so the child can become the owner. After the fork
    // the child has its own copy of the hook, and setting it does not affect the parent.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // SIGKILL cannot be caught, so no destructor or cleanup runs, just as in a sudden
        // power-off of the process. It strikes after the temporary file is written and before it
        // replaces the store.
        rt::FileStoreProvider::setBeforeRenameHookForTests([] { ::raise(SIGKILL); });
        rt::FileStoreProvider provider(m_dir);
        auto store = provider.open("progress");
        store->set("level", "new");
        store->flush();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A normal exit would mean the hook was not reached and the rest of the test proves nothing.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child did not reach the rename";
    const std::vector<std::string> left = strayFiles();
    ASSERT_EQ(left.size(), 1u);
    // rfind with position 0 matches at the start only, so this is a prefix test; the rest of the
    // name may vary.
    EXPECT_EQ(left[0].rfind("progress.json.tmp-", 0), 0u) << left[0];
    EXPECT_NE(readBytes(m_dir / left[0]).find("new"), std::string::npos)
        << "the temporary file was not written before the hook";

    rt::FileStoreProvider after(m_dir);
    auto store = after.open("progress");
    EXPECT_EQ(store->get("level"), rt::Value("old"));
    EXPECT_TRUE(rt::diagnostics().lines().empty());
    // Checked before the next flush, so it is opening the store that clears the leftover.
    EXPECT_TRUE(strayFiles().empty()) << "the next owner removes what the killed one left";
    store->set("level", "newer");
    EXPECT_TRUE(store->flush()) << "a stale temporary file must not block the next write";
    EXPECT_EQ(rt::FileStoreProvider(m_dir).open("progress")->get("level"), rt::Value("newer"));
}

TEST_F(KeyValueStoreTest, CorruptFileReadsAsEmptyAndEveryCopySetAsideIsKept) {
    // Brackets nested 100000 deep would exhaust the stack of a parser that recurses without a
    // limit. The next string is valid JSON but over 2 MiB long, beyond the size the store agrees
    // to read.
    const std::string deep = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    const std::string huge = "{\"a\":\"" + std::string(2 << 20, 'x') + "\"}";
    const std::vector<std::string> corrupt = {"{not json", "[1,2]", "", "\"just text\"", "{\"a\":1}{", deep, huge};
    std::vector<std::string> asides;
    for (const auto& bytes : corrupt) {
        // Failure messages show the first 20 bytes, as two of the inputs are enormous.
        const std::string shown = bytes.substr(0, 20);
        fs::create_directories(m_dir);
        writeBytes(m_dir / "progress.json", bytes);
        rt::diagnostics().clear();

        // Made anew in each round and destroyed at its end, so the next round's provider can own
        // the store.
        rt::FileStoreProvider provider(m_dir);
        auto store = provider.open("progress");
        ASSERT_NE(store, nullptr) << shown;
        EXPECT_EQ(store->get("a"), std::nullopt) << shown;
        EXPECT_FALSE(fs::exists(m_dir / "progress.json")) << shown;
        // The first copy has no number and the second ends in ".2": with one name already in the
        // list, size() + 1 is 2.
        asides.push_back(asides.empty() ? "progress.json.corrupt"
                                        : "progress.json.corrupt." + std::to_string(asides.size() + 1));
        EXPECT_EQ(readBytes(m_dir / asides.back()), bytes) << shown;
        EXPECT_TRUE(diagMentions((m_dir / "progress.json").string())) << shown;

        store->set("a", 2);
        ASSERT_TRUE(store->flush()) << shown;
        EXPECT_EQ(readBytes(m_dir / "progress.json"), "{\"a\":2}\n") << "written compactly";
        fs::remove(m_dir / "progress.json");
    }
    // Checked again after all rounds, since a later copy could have overwritten an earlier one
    // without the check inside the loop noticing.
    for (std::size_t i = 0; i < corrupt.size(); ++i)
        EXPECT_EQ(readBytes(m_dir / asides[i]), corrupt[i]) << "an earlier copy set aside is kept: " << asides[i];
}

TEST_F(KeyValueStoreTest, AStorePathThatIsNotARegularFileIsSetAsideWithoutBlocking) {
    fs::create_directories(m_dir);
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    // Each kind would trap a plain open and read: opening a FIFO waits for a writer, /dev/zero has
    // no end, and a folder cannot be read as a file.
    const std::vector<Case> cases = {
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
    };
    for (const auto& c : cases) {
        std::error_code ec;
        // Starts from an empty folder, so what the previous case set aside cannot influence this
        // one.
        fs::remove_all(m_dir, ec);
        fs::create_directories(m_dir);
        c.make(m_dir / "progress.json");
        rt::diagnostics().clear();
        rt::FileStoreProvider provider(m_dir);
        auto store = provider.open("progress");
        ASSERT_NE(store, nullptr) << c.what;
        EXPECT_EQ(store->get("a"), std::nullopt) << c.what;
        EXPECT_TRUE(diagMentions("not a regular file")) << c.what;
        store->set("a", 1);
        EXPECT_TRUE(store->flush()) << c.what;
        // The provider from this round is still alive and owns the store, so this one just reads,
        // which is enough to see the flushed value.
        EXPECT_EQ(rt::FileStoreProvider(m_dir).open("progress")->get("a"), rt::Value(1)) << c.what;
    }
}

TEST_F(KeyValueStoreTest, ASecondOpenerReadsTheStoreButNeverWritesIt) {
    // Stays alive to the end of the test, which keeps the second provider from gaining ownership.
    rt::FileStoreProvider first(m_dir);
    auto owner = first.open("progress");
    owner->set("level", 1);
    ASSERT_TRUE(owner->flush());

    rt::diagnostics().clear();
    rt::FileStoreProvider second(m_dir);
    auto other = second.open("progress");
    EXPECT_EQ(other->get("level"), rt::Value(1));
    EXPECT_TRUE(diagMentions("in use by another running copy"));
    EXPECT_EQ(rt::diagnostics().lines().size(), 1u);
    other->set("level", 0);
    EXPECT_FALSE(other->flush()) << "a copy that does not own the store reports that it did not save";
    EXPECT_EQ(other->get("level"), rt::Value(0)) << "its change stays in memory";

    // The owner's write must carry its own values: the 0 held in the other copy's memory must not
    // show up in the file.
    owner->set("level", 2);
    ASSERT_TRUE(owner->flush());
    EXPECT_EQ(readBytes(m_dir / "progress.json"), "{\"level\":2}\n");
}

// Two copies of the game saving in a loop while one of them is killed at a random moment: the
// store file is always a whole JSON object, and a copy's saves either all succeed (it owns the
// store) or all report failure (the other copy does), never some of each.
TEST_F(KeyValueStoreTest, TwoCopiesSavingWhileOneIsKilledLeaveAWholeFile) {
    {
        rt::FileStoreProvider provider(m_dir);
        auto store = provider.open("progress");
        // Gives the readers below a whole file from the first moment, before either child has
        // saved.
        store->set("count", 0);
        ASSERT_TRUE(store->flush());
    }
    // The fixed seed repeats the same victims and delays on each run; the scheduling of the
    // processes still varies.
    std::mt19937 random(7);
    for (int round = 0; round < 10; ++round) {
        pid_t copies[2];
        for (int i = 0; i < 2; ++i) {
            copies[i] = ::fork();
            ASSERT_GE(copies[i], 0);
            if (copies[i] == 0) {
                rt::FileStoreProvider provider(m_dir);
                // Whichever child opens first becomes the owner. The other keeps its changes in
                // memory and sees its flushes fail.
                auto store = provider.open("progress");
                int saved = 0, failed = 0;
                for (int n = 1; n <= 300; ++n) {
                    store->set("count", n);
                    store->set("copy", i);
                    (store->flush() ? saved : failed) += 1;
                }
                ::_exit(saved == 0 || failed == 0 ? 0 : 1);
            }
        }
        const int victim = int(random() % 2);
        // Somewhere in the first 30 milliseconds, which can fall before, during or after the
        // children's saves.
        const auto killAt = std::chrono::steady_clock::now() + std::chrono::microseconds(random() % 30000);
        while (std::chrono::steady_clock::now() < killAt) {
            // Read while the children are writing. Because a rename swaps files in one step, a
            // reader gets the old content or the new, not a half-written mix.
            const std::string bytes = readBytes(m_dir / "progress.json");
            ASSERT_TRUE(rt::Value::parse(bytes, nullptr, false).is_object()) << "round " << round << ": '" << bytes << "'";
        }
        ::kill(copies[victim], SIGKILL);
        // Waits for both children, so neither still holds the lock or writes when the next round
        // begins.
        for (int i = 0; i < 2; ++i) {
            int status = 0;
            ASSERT_EQ(::waitpid(copies[i], &status, 0), copies[i]);
            // The victim's status is not checked: it may have been killed or may have finished
            // before the signal.
            if (i != victim) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
            }
        }
        const std::string bytes = readBytes(m_dir / "progress.json");
        const rt::Value saved = rt::Value::parse(bytes, nullptr, false);
        ASSERT_TRUE(saved.is_object() && saved.contains("count")) << "round " << round << ": '" << bytes << "'";
    }
    rt::diagnostics().clear();
    rt::FileStoreProvider after(m_dir);
    EXPECT_TRUE(after.open("progress")->get("count").has_value());
    EXPECT_TRUE(strayFiles().empty()) << "what a killed copy left is removed by the next owner";
}

// The read refuses a file past its bound; a write that would make one is refused too, so no value
// can make the store unreadable at the next start.
TEST_F(KeyValueStoreTest, AWriteLargerThanTheReadBoundIsRefusedAndTheOldFileKept) {
    rt::FileStoreProvider provider(m_dir);
    auto store = provider.open("progress");
    store->set("letters", 5);
    ASSERT_TRUE(store->flush());
    const std::string before = readBytes(m_dir / "progress.json");

    rt::diagnostics().clear();
    // 1100000 characters exceed the limit of 1048576 bytes even before the key and quotes are
    // counted.
    store->set("name", std::string(1100000, 'n'));
    EXPECT_FALSE(store->flush());
    EXPECT_TRUE(diagMentions("more than the 1048576")) << "one line says why nothing was saved";
    EXPECT_EQ(readBytes(m_dir / "progress.json"), before);
    EXPECT_TRUE(strayFiles().empty());

    // The first provider is still open, so this one reads without owning, and must find the old
    // value rather than the refused one.
    rt::FileStoreProvider next(m_dir);
    EXPECT_EQ(next.open("progress")->get("letters"), rt::Value(5)) << "the next start still reads the store";

    // Replaces the oversized value under the same key. The refused flush must not leave the store
    // stuck.
    store->set("name", std::string(1000, 'n'));
    EXPECT_TRUE(store->flush()) << "a value that fits is written again";
}

// The folder removed while the game runs: the save that makes it again takes the lock again, so a
// copy started afterwards cannot write beside it, and a copy that made the folder first keeps it.
TEST_F(KeyValueStoreTest, AFolderRemovedWhileOpenIsLockedAgainWhenMadeAgain) {
    {
        rt::FileStoreProvider first(m_dir);
        auto owner = first.open("progress");
        owner->set("level", 1);
        ASSERT_TRUE(owner->flush());
        // Takes the lock file away together with the store. The owner may still hold a lock on the
        // deleted file, but a newcomer would make a new file and not meet it.
        fs::remove_all(m_dir);
        owner->set("level", 2);
        ASSERT_TRUE(owner->flush());

        rt::diagnostics().clear();
        rt::FileStoreProvider second(m_dir);
        auto late = second.open("progress");
        EXPECT_TRUE(diagMentions("in use by another running copy"));
        late->set("level", 9);
        EXPECT_FALSE(late->flush());
        EXPECT_EQ(readBytes(m_dir / "progress.json"), "{\"level\":2}\n");
    }
    rt::FileStoreProvider first(m_dir);
    auto owner = first.open("progress");
    // This time nothing is saved before the second copy arrives, so the second copy recreates the
    // folder and its lock first.
    fs::remove_all(m_dir);
    rt::FileStoreProvider second(m_dir);
    auto early = second.open("progress");
    early->set("level", 3);
    ASSERT_TRUE(early->flush()) << "the copy that made the folder again owns it";
    rt::diagnostics().clear();
    owner->set("level", 4);
    EXPECT_FALSE(owner->flush()) << "the first copy no longer owns the store";
    EXPECT_TRUE(diagMentions("in use by another running copy"));
    EXPECT_EQ(readBytes(m_dir / "progress.json"), "{\"level\":3}\n");
}

TEST_F(KeyValueStoreTest, FailedFlushReportsFalseKeepsValuesAndTheOldFile) {
    // The store folder is a regular file: nothing can be made inside it.
    writeBytes(m_dir, "not a folder");
    {
        rt::FileStoreProvider provider(m_dir);
        auto store = provider.open("progress");
        // Opening succeeds even though the folder's path is taken by a file; the problem shows up
        // at the flush.
        store->set("level", 7);
        EXPECT_FALSE(store->flush());
        EXPECT_EQ(store->get("level"), rt::Value(7));
        EXPECT_FALSE(rt::diagnostics().lines().empty());

        fs::remove(m_dir);
        // Nothing is set between the two flushes, so success here with the value on disk means the
        // change was still marked as unsaved.
        EXPECT_TRUE(store->flush()) << "the failed change must still be pending";
    }
    EXPECT_EQ(rt::FileStoreProvider(m_dir).open("progress")->get("level"), rt::Value(7));

    // The rename fails (a folder holding a file stands in the store's place): the change stays
    // pending and no temporary file is left behind.
    rt::FileStoreProvider provider(m_dir);
    auto store = provider.open("progress");
    fs::remove(m_dir / "progress.json");
    // A file cannot be renamed over a folder, so the write gets as far as its temporary file and
    // fails in the last step.
    fs::create_directories(m_dir / "progress.json" / "inside");
    store->set("level", 8);
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(store->get("level"), rt::Value(8));
    fs::remove_all(m_dir / "progress.json");
    EXPECT_TRUE(strayFiles().empty()) << "the failed write removed its temporary file";
}

TEST_F(KeyValueStoreTest, MemoryStoreFailingFlushKeepsItsValues) {
    rt::MemoryStoreProvider provider;
    auto store = provider.open("progress");
    store->set("level", 1);
    EXPECT_TRUE(store->flush());
    provider.setFailFlush(true);
    store->set("level", 2);
    EXPECT_FALSE(store->flush());
    // The switch belongs to the provider and also covers a store opened after it was set.
    EXPECT_FALSE(provider.open("other")->flush());
    EXPECT_EQ(store->get("level"), rt::Value(2));
    provider.setFailFlush(false);
    EXPECT_TRUE(store->flush());
}

TEST(KeyValueStoreDefaultDir, FollowsXdgDataHomeThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An empty or relative XDG_DATA_HOME counts as unset, as the base directory specification
    // asks, and the path under HOME is used.
    const Case cases[] = {
        {"/data", "/home/u", "/data/alifba"},
        {nullptr, "/home/u", "/home/u/.local/share/alifba"},
        {"", "/home/u", "/home/u/.local/share/alifba"},
        {"relative/dir", "/home/u", "/home/u/.local/share/alifba"},
    };
    for (const auto& c : cases) {
        // Scoped to one iteration, so a row's settings do not reach the next row or later tests.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(rt::defaultStoreDir(), fs::path(c.expected)) << (c.xdg ? c.xdg : "(unset)");
    }
}

} // namespace

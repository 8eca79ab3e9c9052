#include "rt/KeyValueStore.hpp"

#include "rt/Debug.hpp"

#include "ScopedEnv.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using rt::test::ScopedEnv;

std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "kvstore-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        m_root = tmpl;
        m_dir = m_root / "data";
        rt::diagnostics().setCapturing(true);
        rt::diagnostics().clear();
    }
    void TearDown() override {
        rt::FileStoreProvider::setBeforeRenameHookForTests(nullptr);
        rt::diagnostics().setCapturing(false);
        rt::diagnostics().clear();
        std::error_code ec;
        fs::remove_all(m_root, ec);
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
        store->set("gone", 5);
        store->remove("gone");
        store->remove("never there");
        ASSERT_TRUE(store->flush());
    }
    rt::FileStoreProvider reopened(m_dir);
    auto store = reopened.open("progress");
    ASSERT_NE(store, nullptr);
    for (const auto& [k, v] : values) {
        const auto got = store->get(k);
        ASSERT_TRUE(got.has_value()) << k;
        EXPECT_EQ(*got, v) << k;
    }
    EXPECT_EQ(store->get("gone"), std::nullopt);
    EXPECT_FALSE(fs::exists(m_dir / "progress.json.tmp"));
    EXPECT_TRUE(rt::diagnostics().lines().empty());
}

TEST_F(KeyValueStoreTest, OpeningANameAgainSharesTheStoreAndItsUnflushedValues) {
    rt::FileStoreProvider files(m_dir);
    rt::MemoryStoreProvider memory;
    for (rt::StoreProvider* provider : {static_cast<rt::StoreProvider*>(&files), static_cast<rt::StoreProvider*>(&memory)}) {
        auto a = provider->open("settings");
        a->set("volume", 3);
        auto b = provider->open("settings");
        EXPECT_EQ(a, b);
        EXPECT_EQ(b->get("volume"), rt::Value(3));
        EXPECT_EQ(provider->open("other")->get("volume"), std::nullopt);
    }
}

TEST_F(KeyValueStoreTest, UnsafeStoreNamesAreRefused) {
    const std::vector<std::string> unsafe = {"",     "../x", "a/b", ".hidden", "..",     ".",
                                             "/abs", "a\\b", "a b", "x\ny",    std::string("a\0b", 3),
                                             std::string(65, 'a')};
    rt::FileStoreProvider files(m_dir);
    rt::MemoryStoreProvider memory;
    for (const auto& name : unsafe) {
        rt::diagnostics().clear();
        EXPECT_EQ(files.open(name), nullptr) << name;
        EXPECT_EQ(memory.open(name), nullptr) << name;
        EXPECT_EQ(rt::diagnostics().lines().size(), 2u) << name;
        for (const auto& line : rt::diagnostics().lines()) EXPECT_EQ(line.find('\n'), std::string::npos);
    }
    for (const std::string& name : {std::string(64, 'z'), std::string("Progress_v1.2-b")}) {
        auto store = files.open(name);
        ASSERT_NE(store, nullptr) << name;
        store->set("k", 1);
        EXPECT_TRUE(store->flush());
        EXPECT_TRUE(fs::exists(m_dir / (name + ".json"))) << name;
        EXPECT_NE(memory.open(name), nullptr) << name;
    }
    EXPECT_FALSE(fs::exists(m_root / "x.json"));
}

TEST_F(KeyValueStoreTest, WriteKilledBeforeTheRenameLeavesTheOldValue) {
    {
        rt::FileStoreProvider provider(m_dir);
        auto store = provider.open("progress");
        store->set("level", "old");
        ASSERT_TRUE(store->flush());
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rt::FileStoreProvider::setBeforeRenameHookForTests([] { ::raise(SIGKILL); });
        rt::FileStoreProvider provider(m_dir);
        auto store = provider.open("progress");
        store->set("level", "new");
        store->flush();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child did not reach the rename";
    EXPECT_NE(readBytes(m_dir / "progress.json.tmp").find("new"), std::string::npos)
        << "the temporary file was not written before the hook";

    rt::FileStoreProvider after(m_dir);
    auto store = after.open("progress");
    EXPECT_EQ(store->get("level"), rt::Value("old"));
    EXPECT_TRUE(rt::diagnostics().lines().empty());
    store->set("level", "newer");
    EXPECT_TRUE(store->flush()) << "a stale temporary file must not block the next write";
    EXPECT_EQ(rt::FileStoreProvider(m_dir).open("progress")->get("level"), rt::Value("newer"));
}

TEST_F(KeyValueStoreTest, CorruptFileReadsAsEmptyAndIsKeptAside) {
    const std::vector<std::string> corrupt = {"{not json", "[1,2]", "", "\"just text\"", "{\"a\":1}{"};
    for (const auto& bytes : corrupt) {
        fs::create_directories(m_dir);
        writeBytes(m_dir / "progress.json", bytes);
        rt::diagnostics().clear();

        rt::FileStoreProvider provider(m_dir);
        auto store = provider.open("progress");
        ASSERT_NE(store, nullptr) << bytes;
        EXPECT_EQ(store->get("a"), std::nullopt) << bytes;
        EXPECT_FALSE(fs::exists(m_dir / "progress.json")) << bytes;
        EXPECT_EQ(readBytes(m_dir / "progress.json.corrupt"), bytes) << "an older .corrupt must be replaced";
        EXPECT_TRUE(diagMentions((m_dir / "progress.json").string())) << bytes;

        store->set("a", 2);
        ASSERT_TRUE(store->flush()) << bytes;
        EXPECT_EQ(readBytes(m_dir / "progress.json.corrupt"), bytes) << "a flush must not touch the kept file";
        EXPECT_EQ(rt::FileStoreProvider(m_dir).open("progress")->get("a"), rt::Value(2)) << bytes;
        fs::remove(m_dir / "progress.json");
    }
}

TEST_F(KeyValueStoreTest, FailedFlushReportsFalseKeepsValuesAndTheOldFile) {
    // The store folder is a regular file: nothing can be made inside it.
    writeBytes(m_dir, "not a folder");
    {
        rt::FileStoreProvider provider(m_dir);
        auto store = provider.open("progress");
        store->set("level", 7);
        EXPECT_FALSE(store->flush());
        EXPECT_EQ(store->get("level"), rt::Value(7));
        EXPECT_FALSE(rt::diagnostics().lines().empty());

        fs::remove(m_dir);
        EXPECT_TRUE(store->flush()) << "the failed change must still be pending";
    }
    EXPECT_EQ(rt::FileStoreProvider(m_dir).open("progress")->get("level"), rt::Value(7));

    // The temporary file cannot be made (a folder stands in its place): the old file stays as it was.
    const std::string before = readBytes(m_dir / "progress.json");
    fs::create_directory(m_dir / "progress.json.tmp");
    rt::FileStoreProvider provider(m_dir);
    auto store = provider.open("progress");
    store->set("level", 8);
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(store->get("level"), rt::Value(8));
    EXPECT_EQ(readBytes(m_dir / "progress.json"), before);
}

TEST_F(KeyValueStoreTest, MemoryStoreFailingFlushKeepsItsValues) {
    rt::MemoryStoreProvider provider;
    auto store = provider.open("progress");
    store->set("level", 1);
    EXPECT_TRUE(store->flush());
    provider.setFailFlush(true);
    store->set("level", 2);
    EXPECT_FALSE(store->flush());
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
    const Case cases[] = {
        {"/data", "/home/u", "/data/alifba"},
        {nullptr, "/home/u", "/home/u/.local/share/alifba"},
        {"", "/home/u", "/home/u/.local/share/alifba"},
        {"relative/dir", "/home/u", "/home/u/.local/share/alifba"},
    };
    for (const auto& c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(rt::defaultStoreDir(), fs::path(c.expected)) << (c.xdg ? c.xdg : "(unset)");
    }
}

} // namespace

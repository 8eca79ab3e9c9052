/*
 * Pins down the text format of input scripts: which lines become events, how their arguments are
 * read and which message a refused line gives. Most tests pass a script as a string to
 * parseInputScript and look at the events or the error text; the last one goes through
 * readInputScript with real paths.
 */
#include "InputScript.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(InputScript, ReadsPointerAndAppEventsAndSkipsCommentsAndBlankLines) {
    std::string error;
    auto events = app::parseInputScript("# a flow\n\nat 300 down 512 384\nat 301 up 512.5 384  # release\n"
                                        "at 500 move 100 200\nat 600 upoutside\nat 700 deactivate\n",
                                        error);
    ASSERT_TRUE(events) << error;
    // Seven lines give five events: the comment line and the blank line leave no entry, and the
    // trailing "# release" is dropped.
    ASSERT_EQ(events->size(), 5u);
    EXPECT_EQ((*events)[0].pass, 300);
    EXPECT_EQ((*events)[0].kind, "down");
    EXPECT_EQ((*events)[1].point, (rt::Point{512.5, 384}));
    EXPECT_EQ((*events)[4].kind, "deactivate");
}

TEST(InputScript, TypedTextKeepsItsSpacesAndKeysGoByName) {
    std::string error;
    auto events = app::parseInputScript("at 5 type  سارة علي \nat 6 key Enter\n", error);
    ASSERT_TRUE(events) << error;
    ASSERT_EQ(events->size(), 2u);
    EXPECT_EQ((*events)[0].kind, "type");
    // Two blanks follow "type": the first is the separator and the second belongs to the text. The
    // blank before the line end is not kept.
    EXPECT_EQ((*events)[0].text, " سارة علي") << "one blank separates the word from the text";
    EXPECT_EQ((*events)[1].text, "Enter");
    EXPECT_EQ(app::keyNamed("Enter"), rt::Key::Enter);
}

// Lines are counted from 1 with blank ones included, and passes start at 1. Two events may share
// pass 5; only going back to 3 is refused.
TEST(InputScript, BadLinesAreRefusedWithTheirLineNumber) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"at 3 down 1\n", "line 1: 'down' needs x and y"},
        {"\nat 3 jump 1 2\n", "line 2: unknown event 'jump'"},
        {"on 3 down 1 2\n", "line 1: expected 'at <pass> <event> ...'"},
        {"at 0 down 1 2\n", "line 1: expected 'at <pass> <event> ...'"},
        {"at 3 down 1 2 3\n", "line 1: unexpected '3'"},
        {"at 5 down 1 2\nat 5 move 2 2\nat 3 up 1 2\n", "line 3: pass 3 comes after pass 5"},
        {"at 3 type\n", "line 1: 'type' needs a text"},
        {"at 3 key Space\n", "line 1: 'key' needs one of Enter, Tab, Backspace, Delete, Left, Right, Home, End"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(app::parseInputScript(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(InputScript, AFolderOrAFifoIsRefusedWithoutReadingIt) {
    const auto dir = std::filesystem::temp_directory_path() / ("input-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Opening a FIFO for reading normally blocks until a writer comes, so a reader that skipped
    // the file type check would hang here.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    for (const auto& path : {dir, dir / "fifo"}) {
        std::string error;
        EXPECT_FALSE(app::readInputScript(path, error)) << path;
        EXPECT_EQ(error, "cannot read " + path.string() + ": not a regular file");
    }
    std::filesystem::remove_all(dir);
}

} // namespace

#include "rt/Debug.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Printable, EscapesEveryByteThatCouldForgeColourOrReverseALine) {
    struct Case {
        std::string in;
        std::size_t limit;
        std::string out;
    };
    const std::vector<Case> cases = {
        {"plain text", 80, "plain text"},
        {"\xD8\xB3\xD8\xA7\xD8\xB1\xD8\xA9 \xE2\x9C\x93", 80, "\xD8\xB3\xD8\xA7\xD8\xB1\xD8\xA9 \xE2\x9C\x93"},
        {std::string("a\x1B[2J\0b\nc\r\x7F", 11), 80, "a\\x1B[2J\\x00b\\x0Ac\\x0D\\x7F"},
        {"back\\slash", 80, "back\\x5Cslash"},
        // Bytes that are not UTF-8: a stray continuation, a byte-order mark's bytes, an overlong
        // slash, a surrogate, a sequence cut short at the end.
        {"\x80 \xFF\xFE \xC0\xAF \xED\xA0\x80 \xE2\x80", 80,
         "\\x80 \\xFF\\xFE \\xC0\\xAF \\xED\\xA0\\x80 \\xE2\\x80"},
        // Overrides, isolates, marks, separators and C1 controls act on the text around them.
        {"name\xE2\x80\xAE" "cba", 80, "name\\u202Ecba"},
        {"\xE2\x81\xA6x\xE2\x81\xA9 \xE2\x80\x8F \xE2\x80\xA8 \xC2\x85", 80, "\\u2066x\\u2069 \\u200F \\u2028 \\u0085"},
        // Cut at a character boundary: never inside a two-byte letter.
        {"ab\xD8\xB3\xD8\xA7", 3, "ab..."},
        {"ab\xD8\xB3\xD8\xA7", 4, "ab\xD8\xB3..."},
        {"abc", 3, "abc"},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::printable(c.in, c.limit), c.out) << rt::printable(c.in, 400);
}

TEST(LineSink, AnyLineStaysOneLineWhateverItsCallerPutInIt) {
    std::vector<std::string> written;
    rt::LineSink sink([&](std::string_view l) { written.emplace_back(l); });
    sink.setCapturing(true);
    sink.write("Saved letters completed: 5");
    sink.write("x\nSaved letters completed: 28");
    sink.write("\x1B]0;t\x07 \xE2\x80\xAE\xFF \\x0A");
    const std::vector<std::string> expected = {"Saved letters completed: 5", "x\\x0ASaved letters completed: 28",
                                               "\\x1B]0;t\\x07 \\u202E\\xFF \\x0A"};
    EXPECT_EQ(written, expected);
    EXPECT_EQ(sink.lines(), expected) << "what is kept is what was written";
}

} // namespace

#include "Options.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::optional<app::Options> parse(std::vector<std::string> args, std::string& error) {
    args.insert(args.begin(), "alifba");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return app::parseOptions(int(argv.size()), argv.data(), error);
}

TEST(Options, SecondsTakeAPlainDecimalNumberOnly) {
    const struct {
        const char* value;
        bool ok;
    } cases[] = {{"2", true}, {"1.5", true}, {"0", true},    {"0x10", false}, {"1e3", false},
                 {"inf", false}, {"nan", false}, {"-1", false}, {" 2", false},   {"", false}};
    for (const auto& c : cases) {
        std::string error;
        const auto o = parse({"--headless", "--seconds", c.value}, error);
        EXPECT_EQ(bool(o), c.ok) << c.value << ": " << error;
    }
}

TEST(Options, FramesTakeAnyWholeNumberUpToTheLargest) {
    std::string error;
    const auto o = parse({"--headless", "--frames", "2147483647"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->frames, 2147483647);
    EXPECT_FALSE(parse({"--headless", "--frames", "2147483648"}, error));
}

} // namespace

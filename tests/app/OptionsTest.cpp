/*
 * Checks the command line reader: which switches and values it accepts, what it stores and what it
 * refuses. The tests go through the parse helper, which builds an argv like the one main receives;
 * a refusal shows as an empty result with a message in `error`. The last test covers the path to
 * the installed data instead.
 */
#include "Options.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {
namespace {

std::optional<Options> parse(std::vector<std::string> args, std::string& error) {
    // The program name must be in place before the pointers are taken, since inserting moves the
    // strings. `args` is a copy, so a.data() is writable and stays valid for the call.
    args.insert(args.begin(), "alifba");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return parseOptions(int(argv.size()), argv.data(), error);
}

TEST(Options, DevelopmentSwitchesAreOffUnlessGiven) {
    std::string error;
    const auto o = parse({"--headless"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->dev.startGameType.empty());
    EXPECT_FALSE(o->dev.lettersCompleted);
    EXPECT_FALSE(o->dev.skipIntro);
}

TEST(Options, DevelopmentSwitchesTakeAnActivityAndLetterACountAndTheSkip) {
    std::string error;
    const auto o = parse({"--dev-start", "missing_letter:28", "--dev-letters-completed", "0", "--dev-skip-intro"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->dev.startGameType, "missing_letter");
    EXPECT_EQ(o->dev.startLetter, 28);
    EXPECT_EQ(o->dev.lettersCompleted, 0);
    EXPECT_TRUE(o->dev.skipIntro);
}

// Letters run from 1 to 28, so 0 and 29 are the nearest wrong ones; a count of 0 is valid, as the
// test above shows, but 29 and -1 are not. "Tracing:3" fails on its capital and "tracing:3x" on
// what follows the number.
TEST(Options, DevelopmentSwitchesRefuseWhatNamesNoActivityLetterOrCount) {
    const std::vector<std::vector<std::string>> bad = {
        {"--dev-start", "tracing"},         {"--dev-start", "tracing:0"},  {"--dev-start", "tracing:29"},
        {"--dev-start", "drawing:3"},       {"--dev-start", ":3"},         {"--dev-start", "Tracing:3"},
        {"--dev-start", "tracing:3x"},      {"--dev-start"},               {"--dev-letters-completed", "29"},
        {"--dev-letters-completed", "-1"},  {"--dev-letters-completed", "two"},
    };
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(parse(args, error)) << args[0] << " " << (args.size() > 1 ? args[1] : "");
        // The message has to name the switch at fault, whatever else it says.
        EXPECT_NE(error.find(args[0]), std::string::npos) << error;
    }
}

// The refused spellings include hex, exponents, inf, nan and a leading blank, all of which strtod
// would take.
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

// 2147483647 is 2^31 - 1, the largest 32-bit int; one more must be refused, not wrapped to a
// negative count.
TEST(Options, FramesTakeAnyWholeNumberUpToTheLargest) {
    std::string error;
    const auto o = parse({"--headless", "--frames", "2147483647"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->frames, 2147483647);
    EXPECT_FALSE(parse({"--headless", "--frames", "2147483648"}, error));
}

TEST(Options, FullScreenOrAWindowIsChosenForTheWindowOnly) {
    const struct {
        // An empty optional means that neither switch was given, which differs from an explicit
        // --window. With both given, --window comes last and gives false.
        std::vector<std::string> args;
        std::optional<bool> fullscreen;
    } cases[] = {{{}, std::nullopt},
                 {{"--fullscreen"}, true},
                 {{"--window"}, false},
                 {{"--fullscreen", "--window"}, false}};
    for (const auto& c : cases) {
        std::string error;
        const auto o = parse(c.args, error);
        ASSERT_TRUE(o) << error;
        EXPECT_EQ(o->fullscreen, c.fullscreen) << c.args.size();
    }
    std::string error;
    EXPECT_FALSE(parse({"--headless", "--fullscreen"}, error));
    EXPECT_NE(error.find("--fullscreen"), std::string::npos) << error;
}

// The last folder of the path gives way to share/alifba, so the prefix before it can be of any
// depth.
TEST(Options, TheInstalledDataLiesBesideTheProgramsFolderUnderAnyPrefix) {
    EXPECT_EQ(installedDataDir("/usr/bin"), std::filesystem::path("/usr/share/alifba"));
    EXPECT_EQ(installedDataDir("/tmp/x/y/bin"), std::filesystem::path("/tmp/x/y/share/alifba"));
}

} // namespace
} // namespace app

/*
 * Reads the command line into an Options value and answers the questions that depend on it: which
 * clip to play and where the content and assets lie. Parsing touches neither the disk nor the
 * library; it checks the form of each value, then the combinations, and stops at the first fault
 * with a message. The folder lookups run from the most explicit source to the installed folder,
 * and rootName() needs a library that loadContent() has already filled.
 */
#include "Options.hpp"

#include "game/classes/GameLogic.hpp"
#include "game/classes/enums/GameType.hpp"

#include "rt/ContentLoader.hpp"
#include "rt/Library.hpp"
#include "rt/Settings.hpp"

#include <array>
#include <algorithm>
#include <charconv>
#include <malloc.h>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace app {

namespace {

// True only if the whole text is a number that fits T. "12x" stops at the x, an empty text has no
// digits, and a leading space or '+' is refused; for an unsigned T so is "-1". `out` may have been
// written even on false ("12x" leaves 12), so callers must not use it then.
template <class T>
bool parseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// The /proc link names the running program itself, even when it was started through PATH or a
// symlink. If it cannot be read, argv[0] is made absolute against the current folder; with no
// argv[0], "." in /home/x becomes "/home/x/.", whose parent is /home/x.
std::filesystem::path programDir(const char* argv0) {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv0 ? argv0 : ".", ec);
    return exe.parent_path();
}

// The names --dev-start takes. The help text and the error message list them by hand, so a change
// here has to be made there as well.
constexpr std::array<std::string_view, 6> ACTIVITY_TYPES = {
    game::GameType::INTRO,       game::GameType::TRACING,  game::GameType::PICK_ACCENT,
    game::GameType::PICK_OBJECT, game::GameType::SENTENCE, game::GameType::COLORING};

// "tracing:3": one of the six activity types and a letter 1..28.
bool parseDevStart(std::string_view text, game::DevelopmentSwitches& dev) {
    // For "tracing:3" the colon is at 7, the type is "tracing" and the rest parses to 3. The first
    // colon splits, so "tracing:3:4" fails on "3:4". `dev` is written only after all checks have
    // passed.
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) return false;
    const std::string_view type = text.substr(0, colon);
    int letter = 0;
    if (std::find(ACTIVITY_TYPES.begin(), ACTIVITY_TYPES.end(), type) == ACTIVITY_TYPES.end() ||
        !parseNumber(text.substr(colon + 1), letter) || letter < 1 || letter > game::GameLogic::MAX_LETTERS)
        return false;
    dev.startGameType = std::string(type);
    dev.startLetter = letter;
    return true;
}

} // namespace

// The numbers in this text are plain literals. The screen size, the letter count, the seed and the
// frame rate are set elsewhere, so changing one of those means changing it here too.
std::string usage() {
    return "Usage: alifba [--fullscreen | --window] [options]\n"
           "  or:  alifba --headless [options]\n"
           "Alif Ba, a game that teaches young children the 28 letters of the Arabic alphabet.\n"
           "\n"
           "Options:\n"
           "  --fullscreen          start full screen, whatever was remembered (the default until F11\n"
           "                        chooses a window); in the game F11 toggles full screen and remembers\n"
           "                        the choice, Escape leaves full screen\n"
           "  --window              start in a window of 1024x768, whatever was remembered\n"
           "  --headless            run without a window, as fast as possible, printing the debug output\n"
           "  --root NAME           the clip to play (default MainMC, or SampleMC while the content has no MainMC)\n"
           "  --frames N            run N frames (N/30 s) of time, then end; the window closes then\n"
           "  --seconds S           run S seconds of time, then end; the window closes then\n"
           "  --seed N              seed of the random source (headless default 1; window: a fresh seed)\n"
           "  --store DIR           keep the saved data in DIR (headless default: in memory)\n"
           "  --content DIR         read the drawn content from DIR\n"
           "  --os NAME             headless: the operating system name the game sees (default linux)\n"
           "  --screen WxH          headless: the screen resolution the game sees (default 1024x768)\n"
           "  --input FILE          headless: pointer input, lines like 'at 300 down 512 384'\n"
           "  --trace               headless: print each debug line, sound, pointer event and each label\n"
           "                        the root clip or the activity clip shown reaches, after its pass number\n"
           "  --screenshot FILE     headless: write what a window of the --screen size shows as a PNG\n"
           "                        of that size after the run: the full stage height, the stage's sides\n"
           "                        cut (narrower than 4:3) or extended (wider)\n"
           "  --help                print this help\n"
           "  --version             print the version\n"
           "\n"
           "Development switches (window and headless; with none given the launch is unchanged):\n"
           "  --dev-start TYPE:LETTER  start in that activity of that letter in story mode, past the\n"
           "                           opening, the sign-up check and the menus; TYPE is intro, tracing,\n"
           "                           pick_accent, pick_object, missing_letter or coloring, LETTER 1..28\n"
           "  --dev-letters-completed N  count N letters (0..28) as completed for this run (not saved)\n"
           "  --dev-skip-intro         start on the home screen's begin button, past the opening,\n"
           "                           the sign-up check and the welcome\n";
}

std::string versionLine() { return std::string("alifba ") + ALIFBA_VERSION + "\n"; }

// Goes through the arguments once from left to right; when an option is repeated, the last one
// wins. Values are separate arguments, so "--seed=5" is an unknown argument. A fault anywhere
// returns nullopt, and the options read so far are lost.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the following argument and moves `i` past it, so call it once per option. Whatever
        // follows is taken as the value, even if it begins with "--". When nothing follows, it has
        // already written the error.
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return std::nullopt;
            }
            return std::string_view(argv[++i]);
        };
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--trace") {
            o.trace = true;
        } else if (arg == "--dev-skip-intro") {
            o.dev.skipIntro = true;
        } else if (arg == "--dev-start") {
            auto v = value();
            if (!v) return std::nullopt;
            if (!parseDevStart(*v, o.dev)) {
                error = "--dev-start needs TYPE:LETTER, e.g. tracing:3 (TYPE intro, tracing, pick_accent, "
                        "pick_object, missing_letter or coloring; LETTER 1..28)";
                return std::nullopt;
            }
        } else if (arg == "--dev-letters-completed") {
            auto v = value();
            int n = 0;
            if (!v || !parseNumber(*v, n) || n < 0 || n > game::GameLogic::MAX_LETTERS) {
                // Without a value the message from value() must stay, so the error is written only
                // when there was one. The other number options below do the same.
                if (v) error = "--dev-letters-completed needs a whole number from 0 to 28";
                return std::nullopt;
            }
            o.dev.lettersCompleted = n;
        } else if (arg == "--help" || arg == "-h") {
            // Only noted here: parsing goes on, so a bad argument later in the line still makes
            // the whole call fail.
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--fullscreen" || arg == "--window") {
            // Both switches share one field, so "--fullscreen --window" ends as false. An unset
            // field means that neither was given, which the headless check below relies on.
            o.fullscreen = arg == "--fullscreen";
        } else if (arg == "--root") {
            auto v = value();
            if (!v) return std::nullopt;
            o.root = std::string(*v);
        } else if (arg == "--frames") {
            auto v = value();
            int n = 0;
            if (!v || !parseNumber(*v, n) || n < 0) {
                if (v) error = "--frames needs a whole number of 0 or more";
                return std::nullopt;
            }
            o.frames = n;
        } else if (arg == "--seconds") {
            auto v = value();
            if (!v) return std::nullopt;
            // Plain decimal only: no hex, exponent, infinity or NaN.
            double secs = 0;
            const char* end = v->data() + v->size();
            const auto [ptr, ec] = std::from_chars(v->data(), end, secs, std::chars_format::fixed);
            // "1e3" stops at the e and "0x10" at the x, so neither reaches the end of the text.
            // The negated comparison also refuses NaN, which is not >= 0, and the upper bound
            // refuses infinity. It also keeps the headless frame count within an int: 1e7 s at 30
            // frames per second is 3e8.
            if (ec != std::errc() || ptr != end || !(secs >= 0) || secs > 1e7) {
                error = "--seconds needs a number of 0 or more";
                return std::nullopt;
            }
            o.seconds = secs;
        } else if (arg == "--seed") {
            auto v = value();
            std::uint64_t seed = 0;
            if (!v || !parseNumber(*v, seed)) {
                if (v) error = "--seed needs a whole number";
                return std::nullopt;
            }
            o.seed = seed;
        } else if (arg == "--store" || arg == "--content" || arg == "--input" || arg == "--screenshot") {
            auto v = value();
            if (!v) return std::nullopt;
            // The four path options share the reading of the value. Whether the path exists is not
            // looked at here; that shows when it is used.
            std::filesystem::path p(*v);
            if (arg == "--store") o.storeDir = p;
            if (arg == "--content") o.contentDir = p;
            if (arg == "--input") o.inputFile = p;
            if (arg == "--screenshot") o.screenshot = p;
        } else if (arg == "--os") {
            auto v = value();
            if (!v) return std::nullopt;
            o.os = std::string(*v);
        } else if (arg == "--screen") {
            auto v = value();
            if (!v) return std::nullopt;
            // "800x600" splits at 3 into 800 and 600. "800x600x2" leaves "600x2" for the height
            // and fails, as does an empty side. Negative sizes are refused.
            const auto x = v->find('x');
            int w = 0, h = 0;
            if (x == std::string_view::npos || !parseNumber(v->substr(0, x), w) || !parseNumber(v->substr(x + 1), h) ||
                w < 0 || h < 0) {
                error = "--screen needs WIDTHxHEIGHT, e.g. 1024x768";
                return std::nullopt;
            }
            o.screenWidth = w;
            o.screenHeight = h;
        } else {
            error = "unknown argument: " + std::string(arg);
            return std::nullopt;
        }
    }
    // Tested after the loop, so the order of the arguments does not matter. The condition asks
    // whether the field is set, not what it holds, so --window clashes with --headless just as
    // --fullscreen does.
    if (o.fullscreen && o.headless) {
        error = std::string(*o.fullscreen ? "--fullscreen" : "--window") + " is for the window, not --headless";
        return std::nullopt;
    }
    if (o.screenshot && !o.headless) {
        error = "--screenshot needs --headless";
        return std::nullopt;
    }
    return o;
}

// A name from --root is returned unchecked; the hosts find out that it is missing when they try to
// create the clip.
std::string rootName(const Options& options, const rt::Library& library) {
    if (options.root) return *options.root;
    // Until the content has its main clip, the sample stands in for it.
    return library.find("MainMC") ? "MainMC" : "SampleMC";
}

std::optional<rt::ContentError> loadContent(const std::filesystem::path& contentDir, rt::Library& library) {
    auto error = rt::loadContentFolder(contentDir, library);
    // Runs after a failed load too, since the error is held until the end. This is a glibc call,
    // so the code is tied to that C library.
    malloc_trim(0);
    return error;
}

std::filesystem::path findContentDir(const Options& options, const char* argv0) {
    if (options.contentDir) return *options.contentDir;
    // An empty variable counts as unset. A folder named here or by --content is returned without a
    // look at the disk, and a wrong one shows up when the content is loaded.
    if (const char* env = std::getenv("ALIFBA_CONTENT_DIR"); env && *env) return env;
    std::error_code ec;
    const auto dir = programDir(argv0);
    const auto beside = dir / "content";
    // With the error code argument a failed query counts as "no such folder" instead of throwing.
    // The installed folder is the last choice and is returned even if it does not exist.
    if (std::filesystem::is_directory(beside, ec)) return beside;
    return installedDataDir(dir) / "content";
}

std::filesystem::path findAssetsDir(const char* argv0) {
    if (auto dir = rt::settings().get(rt::Settings::ASSETS_DIR)) return *dir;
    std::error_code ec;
    const auto dir = programDir(argv0);
    const auto beside = dir / "assets";
    const auto installed = installedDataDir(dir) / "assets";
    // The installed folder is taken only if it exists and the one beside the program does not. If
    // neither exists, the result is the one beside the program, unlike the content lookup, which
    // ends at the installed one.
    if (!std::filesystem::is_directory(beside, ec) && std::filesystem::is_directory(installed, ec)) return installed;
    return beside;
}

std::filesystem::path installedDataDir(const std::filesystem::path& programDir) {
    // Works on the text of the path alone: with a relative part such as "../share/alifba",
    // "/usr/bin" becomes "/usr/share/alifba". Nothing is looked up on disk, so the result may not
    // exist, and symlinks in it are not resolved.
    return (programDir / ALIFBA_DATA_FROM_PROGRAM).lexically_normal();
}

} // namespace app

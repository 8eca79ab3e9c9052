/*
 * Plays the game in a window with the machine's real devices. The window is opened first, a
 * platform is filled with sound, storage, network, text input and drawing, and a runtime takes it
 * over. Once the content is loaded and the root clip made, a loop feeds window events and the
 * measured time to the stage, whose draw callback presents the picture. The runtime sits in an
 * inner block so that it ends before the sound device and the window. The exit status is 1 without
 * a window, 2 without playable content, else 0.
 */
#include "DesktopHost.hpp"

#include "Complain.hpp"

#include "game/Registration.hpp"
#include "game/classes/MainMC.hpp"
#include "rt/ContentLoader.hpp"
#include "rt/Debug.hpp"
#include "rt/KeyValueStore.hpp"
#include "rt/Random.hpp"
#include "rt/Runtime.hpp"
#include "rt/Settings.hpp"
#include "rt/desktop/CurlHttpClient.hpp"
#include "rt/desktop/DesktopDevice.hpp"
#include "rt/desktop/DesktopTextInput.hpp"
#include "rt/desktop/DesktopPhotoLibrary.hpp"
#include "rt/desktop/SdlAudioDevice.hpp"
#include "rt/desktop/Window.hpp"
#include "rt/desktop/XdgBrowser.hpp"
#include "rt/render/CairoRenderer.hpp"

#include <chrono>
#include <cstdio>
#include <limits>
#include <random>
#include <thread>

namespace app {

namespace {

// Passes run at least this often, whatever the frame rate: drawing, input and fades go on at 0.
constexpr double MAX_PASS_INTERVAL_MS = 1000.0 / 60;

// The --store folder wins over the default one. Memory is the last resort, so an unknown home
// folder costs the saved progress but does not stop the launch.
std::shared_ptr<rt::StoreProvider> stores(const Options& options) {
    if (options.storeDir) return std::make_shared<rt::FileStoreProvider>(*options.storeDir);
    if (auto dir = rt::defaultStoreDir(); !dir.empty()) return std::make_shared<rt::FileStoreProvider>(dir);
    rt::diag("store: no home folder is known; progress is kept only while the game runs");
    return std::make_shared<rt::MemoryStoreProvider>();
}

// F11's choice is the next launch's: written into the settings file beside the other keys.
void rememberFullscreen(bool on) {
    // The settings in memory change first, so the choice holds for this run even when there is no
    // file to write.
    rt::settings().set(std::string(rt::Settings::FULLSCREEN), on ? "true" : "false");
    const auto file = rt::Settings::defaultFile();
    if (file.empty()) {
        rt::diag("settings: no home folder is known; full screen is chosen for this run only");
        return;
    }
    rt::Settings::saveFlag(file, rt::Settings::FULLSCREEN, on);
}

} // namespace

int runDesktop(const Options& options, const std::filesystem::path& contentDir, const std::filesystem::path& assetsDir) {
    // Both writers capture nothing, so they can stay installed after this function returns. Debug
    // lines are flushed one by one, so they reach a pipe or a log file as they are written.
    rt::debugOutput().setWriter([](std::string_view l) {
        std::fwrite(l.data(), 1, l.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    });
    rt::diagnostics().setWriter([](std::string_view l) {
        std::fwrite(l.data(), 1, l.size(), stderr);
        std::fputc('\n', stderr);
    });

    std::string error;
    rt::desktop::WindowOptions look;
    // The command line beats the stored choice, and full screen is the fallback: --window gives
    // false even when true is stored. Neither switch is saved here; only a choice taken in the
    // loop is.
    look.fullscreen = options.fullscreen.value_or(rt::settings().flag(rt::Settings::FULLSCREEN).value_or(true));
    look.appId = ALIFBA_APP_ID;
    auto window = rt::desktop::Window::open(look, error);
    if (!window) {
        complain(error + " (without a display, run with --headless)");
        return 1;
    }
    auto device = std::make_shared<rt::desktop::DesktopDevice>();
    // The first frame's scripts read the screen size, so it is known before anything is made.
    device->setScreenSize(window->pixelWidth(), window->pixelHeight());
    auto audio = std::make_shared<rt::desktop::SdlAudioDevice>(assetsDir);
    auto painter = std::make_shared<rt::render::Painter>(contentDir);

    rt::Platform platform;
    platform.audio = audio;
    platform.stores = stores(options);
    platform.http = std::make_shared<rt::desktop::CurlHttpClient>();
    auto textInput = std::make_shared<rt::desktop::DesktopTextInputHost>();
    // The window and the runtime share one text input host, so both work on the same fields.
    window->setTextInput(textInput);
    platform.textInput = textInput;
    platform.device = device;
    platform.photos = std::make_shared<rt::desktop::DesktopPhotoLibrary>();
    platform.browser = std::make_shared<rt::desktop::XdgBrowser>();
    platform.renderer = std::make_shared<rt::render::CairoRenderer>(painter);
    platform.textMetrics = std::make_shared<rt::render::PainterTextMetrics>(painter);

    {
        rt::Runtime runtime(std::move(platform));
        rt::random().seed(options.seed ? *options.seed : std::random_device{}());
        game::registerClasses(runtime.library().classes());
        game::MainMC::setDevelopmentSwitches(options.dev);
        if (auto loadError = loadContent(contentDir, runtime.library())) {
            complain("cannot load the content: " + loadError->text());
            return 2;
        }
        auto& stage = runtime.stage();
        stage.setDrawCallback([&] { window->present(stage, *painter); });
        // The name can be picked only after the content is loaded, since rootName() may look for
        // MainMC in the library.
        const std::string rootSymbol = rootName(options, runtime.library());
        auto root = runtime.library().create(rootSymbol);
        if (!root) {
            complain("the content has no symbol '" + rootSymbol + "'");
            return 2;
        }
        stage.setRoot(std::move(root));

        // Either limit becomes milliseconds of elapsed time: at a default rate of 30, --frames 60
        // is 2000 ms, however many passes fit into it. A limit of 0 ends the loop before its first
        // pass.
        const double limitMs = options.frames ? *options.frames * (1000.0 / rt::Stage::DEFAULT_FRAME_RATE)
                               : options.seconds ? *options.seconds * 1000.0
                                                 : std::numeric_limits<double>::infinity();
        using Clock = std::chrono::steady_clock;
        auto last = Clock::now();
        auto next = last;
        double ran = 0;
        while (!window->isCloseRequested() && ran < limitMs) {
            window->pollEvents(stage, *device);
            if (auto choice = window->takeFullscreenChoice()) rememberFullscreen(*choice);
            const auto now = Clock::now();
            const double ms = std::chrono::duration<double, std::milli>(now - last).count();
            last = now;
            ran += ms;
            stage.pass(ms);
            // One pass per frame when the game runs faster than the display; a late pass does not
            // make the next ones hurry.
            const double interval =
                stage.frameRate() > 0 ? std::min(MAX_PASS_INTERVAL_MS, stage.tickInterval()) : MAX_PASS_INTERVAL_MS;
            next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(interval));
            // If a pass due at 17 ms ends at 50 ms, the due time moves to 50, the sleep returns at
            // once and the next interval counts from there.
            if (next < Clock::now()) next = Clock::now();
            std::this_thread::sleep_until(next);
        }
        // The callback refers to the window and the painter; taking it off first keeps the
        // teardown of the clips from drawing through it.
        stage.setDrawCallback(nullptr);
    }
    // The sounds go before the window, both after every clip.
    audio.reset();
    window.reset();
    return 0;
}

} // namespace app

/*
 * Assembles a runtime from fakes and keeps handles to those it exposes, so a caller can script
 * them and read back what the runtime did with the same objects. The random generator and the two
 * line sinks are reached through free functions, not members, so the constructor sets them up
 * before it builds the runtime, and the destructor puts the sinks back to plain printing. The line
 * getters read those sinks directly.
 */
#include "rt/headless/HeadlessRuntime.hpp"

#include "rt/Debug.hpp"
#include "rt/KeyValueStore.hpp"
#include "rt/Random.hpp"
#include "rt/render/CairoRenderer.hpp"

#include <cstdio>

namespace rt::headless {

HeadlessRuntime::HeadlessRuntime(HeadlessOptions options)
    : m_audio(std::make_shared<RecordingAudioDevice>(options.assetsRoot)),
      m_device(std::make_shared<FixedDevice>(options.os, options.screenWidth, options.screenHeight)),
      m_http(std::make_shared<FakeHttpClient>()), m_text(std::make_shared<FakeTextInputHost>()),
      m_photos(std::make_shared<FakePhotoLibrary>()), m_browser(std::make_shared<FakeBrowser>()) {
    Platform p;
    p.audio = m_audio;
    if (options.storeDir) {
        p.stores = std::make_shared<FileStoreProvider>(*options.storeDir);
    } else {
        m_memoryStores = std::make_shared<MemoryStoreProvider>();
        p.stores = m_memoryStores;
    }
    p.http = m_http;
    p.textInput = m_text;
    p.device = m_device;
    p.photos = m_photos;
    p.browser = m_browser;
    p.renderer = std::make_shared<BlankRenderer>();
    // Bounds (and so drop overlaps) take text by its ink, as in the window.
    p.textMetrics = std::make_shared<render::PainterTextMetrics>();

    random().seed(options.seed);
    auto& dbg = debugOutput();
    auto& dia = diagnostics();
    // Lines left from earlier use of the sinks go first, so debugLines() does not mix them with
    // this runtime's.
    dbg.clear();
    dia.clear();
    dbg.setCapturing(options.capture);
    dia.setCapturing(options.capture);
    if (options.print) {
        dbg.setWriter([](std::string_view l) {
            std::fwrite(l.data(), 1, l.size(), stdout);
            std::fputc('\n', stdout);
        });
        dia.setWriter([](std::string_view l) {
            std::fwrite(l.data(), 1, l.size(), stderr);
            std::fputc('\n', stderr);
        });
    } else {
        // The sinks may still carry the printing writers that the destructor installs, so a quiet
        // runtime has to take them off.
        dbg.setWriter(nullptr);
        dia.setWriter(nullptr);
    }
    // Built last, so whatever its construction logs already meets the chosen capture and writers.
    m_runtime = std::make_unique<Runtime>(std::move(p));
}

HeadlessRuntime::~HeadlessRuntime() {
    // Freed before the sinks are cleared, so lines written during its teardown are wiped too.
    m_runtime.reset();
    for (LineSink* s : {&debugOutput(), &diagnostics()}) {
        s->setCapturing(false);
        s->clear();
    }
    debugOutput().setWriter([](std::string_view l) {
        std::fwrite(l.data(), 1, l.size(), stdout);
        std::fputc('\n', stdout);
    });
    diagnostics().setWriter([](std::string_view l) {
        std::fwrite(l.data(), 1, l.size(), stderr);
        std::fputc('\n', stderr);
    });
}

const std::vector<std::string>& HeadlessRuntime::debugLines() const { return debugOutput().lines(); }
std::vector<std::string> HeadlessRuntime::takeDebugLines() { return debugOutput().take(); }
const std::vector<std::string>& HeadlessRuntime::diagnosticLines() const { return diagnostics().lines(); }

} // namespace rt::headless

#pragma once

#include "rt/Runtime.hpp"
#include "rt/headless/Fakes.hpp"
#include "rt/headless/RecordingAudio.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rt {
class MemoryStoreProvider;
}

namespace rt::headless {

struct HeadlessOptions {
    std::string os = "linux";
    int screenWidth = 1024;
    int screenHeight = 768;
    /// Stores in this folder; in memory when unset.
    std::optional<std::filesystem::path> storeDir;
    /// With an assets folder, sounds missing there report load errors.
    std::optional<std::filesystem::path> assetsRoot;
    std::uint64_t seed = 1;
    /// Keep the game's debug lines and the diagnostics for debugLines()/diagnosticLines().
    bool capture = true;
    /// Also print the game's debug lines to stdout (and diagnostics to stderr).
    bool print = false;
};

/// A whole runtime on recording fakes: the fixture of tests and the headless app.
class HeadlessRuntime {
public:
    explicit HeadlessRuntime(HeadlessOptions options = {});
    ~HeadlessRuntime();
    HeadlessRuntime(const HeadlessRuntime&) = delete;
    HeadlessRuntime& operator=(const HeadlessRuntime&) = delete;

    Runtime& runtime() { return *m_runtime; }
    Stage& stage() { return m_runtime->stage(); }
    Library& library() { return m_runtime->library(); }

    RecordingAudioDevice& audio() { return *m_audio; }
    FixedDevice& device() { return *m_device; }
    FakeHttpClient& http() { return *m_http; }
    FakeTextInputHost& textInput() { return *m_text; }
    FakePhotoLibrary& photos() { return *m_photos; }
    FakeBrowser& browser() { return *m_browser; }
    /// The memory stores (nullptr when the stores live in a folder).
    MemoryStoreProvider* memoryStores() { return m_memoryStores.get(); }

    const std::vector<std::string>& debugLines() const;
    std::vector<std::string> takeDebugLines();
    const std::vector<std::string>& diagnosticLines() const;

private:
    std::shared_ptr<RecordingAudioDevice> m_audio;
    std::shared_ptr<FixedDevice> m_device;
    std::shared_ptr<FakeHttpClient> m_http;
    std::shared_ptr<FakeTextInputHost> m_text;
    std::shared_ptr<FakePhotoLibrary> m_photos;
    std::shared_ptr<FakeBrowser> m_browser;
    std::shared_ptr<MemoryStoreProvider> m_memoryStores;
    std::unique_ptr<Runtime> m_runtime;
};

} // namespace rt::headless

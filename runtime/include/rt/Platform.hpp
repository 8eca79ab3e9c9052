#pragma once

#include "rt/Browser.hpp"
#include "rt/Device.hpp"
#include "rt/Http.hpp"
#include "rt/PhotoLibrary.hpp"
#include "rt/Renderer.hpp"
#include "rt/Sound.hpp"
#include "rt/TextInput.hpp"
#include "rt/TextMetrics.hpp"

#include <memory>

namespace rt {

/// Stores by name (rt/KeyValueStore.hpp, which brings the JSON library with it).
class StoreProvider;

/// The backends a run uses: desktop ones in the window, recording fakes headless and in tests.
struct Platform {
    std::shared_ptr<AudioDevice> audio;
    std::shared_ptr<StoreProvider> stores;
    std::shared_ptr<HttpClient> http;
    std::shared_ptr<TextInputHost> textInput;
    std::shared_ptr<Device> device;
    std::shared_ptr<PhotoLibrary> photos;
    std::shared_ptr<Browser> browser;
    std::shared_ptr<Renderer> renderer;
    /// Text bounds by their ink; nullptr: by their boxes.
    std::shared_ptr<TextMetrics> textMetrics;
};

} // namespace rt

#include "rt/headless/Fakes.hpp"

#include "rt/Runtime.hpp"

#include <cmath>

namespace rt::headless {

void FixedDevice::raise(std::string_view type) {
    Event e(type);
    dispatchEvent(e);
}

void FakeHttpClient::post(HttpRequest request, std::function<void(const HttpResponse&)> done) {
    m_requests.push_back(std::move(request));
    HttpResponse response;
    if (m_responses.empty()) {
        response.kind = HttpResponse::Kind::IoError;
        response.errorText = "no scripted response";
    } else {
        response = std::move(m_responses.front());
        m_responses.pop_front();
    }
    // Never inside post(): the outcome comes from the event queue.
    if (Runtime* rt = Runtime::currentOrNull())
        rt->stage().post([done = std::move(done), response] { done(response); });
}

void FakeTextField::type(std::string text) {
    m_text = std::move(text);
    Event e(CHANGE);
    dispatchEvent(e);
}

std::shared_ptr<TextField> FakeTextInputHost::createField(const TextFieldStyle& style) {
    auto f = std::make_shared<FakeTextField>(style);
    m_fields.push_back(f);
    return f;
}

LineMetrics FakeTextInputHost::measure(std::string_view, const std::string&, double size) const {
    return {size * 0.8, size * 0.2};
}

PhotoSaveResult FakePhotoLibrary::addBitmap(const Bitmap& picture) {
    if (!m_supported || m_fail) return {false, "saving pictures failed"};
    m_last = picture;
    ++m_count;
    return {true, "saved"};
}

std::optional<Bitmap> BlankRenderer::captureStage(Stage& stage, double scale) {
    const int w = int(std::lround(stage.width() * scale)), h = int(std::lround(stage.height() * scale));
    if (w <= 0 || h <= 0) return std::nullopt;
    return Bitmap::filled(w, h, Color{255, 255, 255, 1});
}

std::optional<BitmapData> BlankRenderer::captureClip(const Clip&, int width, int height, double, bool transparent) {
    if (width <= 0 || height <= 0) return std::nullopt;
    return BitmapData::make(width, height, transparent);
}

} // namespace rt::headless

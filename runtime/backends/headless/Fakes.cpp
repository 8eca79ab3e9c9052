/*
 * In-memory replacements for the device, HTTP client, text input, photo library and renderer, with
 * results that are scripted or fixed. HTTP outcomes pass through the stage's queue, so a callback
 * runs only once the stage runs its posted work. Text fields are driven by simulated key presses
 * and found again by position through their host.
 */
#include "rt/headless/Fakes.hpp"

#include "rt/Runtime.hpp"

#include <cmath>
#include <utility>

namespace rt::headless {

void FixedDevice::raise(std::string_view type) {
    Event e(type);
    dispatchEvent(e);
}

// While holding, only the callback waits: its response is picked at release, so one scripted in
// the meantime still counts.
void FakeHttpClient::post(HttpRequest request, std::function<void(const HttpResponse&)> done) {
    m_requests.push_back(std::move(request));
    if (m_holding) m_waiting.push_back(std::move(done));
    else answer(std::move(done));
}

// Holding ends and the list is emptied before the first answer; callbacks are answered in the
// order they were posted.
void FakeHttpClient::release() {
    m_holding = false;
    for (auto& done : std::exchange(m_waiting, {})) answer(std::move(done));
}

// Takes responses first in, first out, and gives an IoError once none are left. Without a current
// runtime the response is still used up, but the callback is not called.
void FakeHttpClient::answer(std::function<void(const HttpResponse&)> done) {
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

void FakeTextField::type(std::string_view text) {
    // Visibility is asked again before each piece, so typing stops as soon as a handled key hides
    // the field.
    for (std::size_t i = 0; i < text.size() && isShown();) {
        const std::size_t next = EditableText::nextBoundary(text, i);
        keyDown(Key::Character);
        textInput(text.substr(i, next - i));
        keyUp(Key::Character);
        i = next;
    }
}

void FakeTextField::pressKey(Key key, bool shift) {
    keyDown(key, shift);
    keyUp(key, shift);
}

std::shared_ptr<TextField> FakeTextInputHost::createField(const TextFieldStyle& style) {
    auto f = std::make_shared<FakeTextField>(*this, style);
    m_fields.push_back(f);
    return f;
}

LineMetrics FakeTextInputHost::measure(std::string_view sample, const std::string& font, double size, bool bold,
                                       bool italic) const {
    if (m_measure) return m_measure(sample, font, size, bold, italic);
    // Without a measuring function the two parts add up to the size: 10 gives 8 and 2.
    return {size * 0.8, size * 0.2};
}

FakeTextField* FakeTextInputHost::fieldAt(Point p) const {
    // Searched from the newest field back, so the later one wins where two overlap. Right and
    // bottom edges are outside: x 10 with width 20 takes 10 up to, not including, 30.
    for (auto it = m_fields.rbegin(); it != m_fields.rend(); ++it) {
        const Rect& v = (*it)->viewport();
        if ((*it)->isShown() && p.x >= v.x && p.y >= v.y && p.x < v.x + v.width && p.y < v.y + v.height)
            return it->get();
    }
    return nullptr;
}

PhotoSaveResult FakePhotoLibrary::addBitmap(const Bitmap& picture) {
    // A failed save leaves the last picture and the count as they were.
    if (!m_supported || m_fail) return {false, "saving pictures failed"};
    m_last = picture;
    ++m_count;
    return {true, "saved"};
}

std::optional<Bitmap> BlankRenderer::captureStage(Stage& stage, double scale) {
    // Rounded to the nearest pixel, so a tiny scale can reach 0 and yield no picture.
    const int w = int(std::lround(stage.width() * scale)), h = int(std::lround(stage.height() * scale));
    if (w <= 0 || h <= 0) return std::nullopt;
    return Bitmap::filled(w, h, Color{255, 255, 255, 1});
}

std::optional<BitmapData> BlankRenderer::captureClip(const Clip&, int width, int height, double, bool transparent) {
    if (width <= 0 || height <= 0) return std::nullopt;
    return BitmapData::make(width, height, transparent);
}

} // namespace rt::headless

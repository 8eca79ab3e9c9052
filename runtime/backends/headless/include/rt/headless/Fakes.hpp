#pragma once

#include "rt/EditingField.hpp"
#include "rt/Platform.hpp"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt::headless {

/// A device with a fixed OS name, screen size and date.
class FixedDevice : public Device {
public:
    FixedDevice(std::string os = "linux", int width = 1024, int height = 768) : m_os(std::move(os)), m_w(width), m_h(height) {}
    std::string osName() const override { return m_os; }
    int screenWidth() const override { return m_w; }
    int screenHeight() const override { return m_h; }
    Date today() const override { return m_today; }
    void setOsName(std::string os) { m_os = std::move(os); }
    void setScreen(int width, int height) {
        m_w = width;
        m_h = height;
    }
    void setToday(Date d) { m_today = d; }
    /// Raises Event::ACTIVATE or Event::DEACTIVATE as the window would.
    void raise(std::string_view type);

private:
    std::string m_os;
    int m_w, m_h;
    Date m_today{2026, 1, 1};
};

/// Answers each POST with the next scripted response, a pass later; unscripted posts fail. While
/// holding, posts wait unanswered (a peer that is slow to answer) until release().
class FakeHttpClient : public HttpClient {
public:
    void post(HttpRequest request, std::function<void(const HttpResponse&)> done) override;
    void respondWith(HttpResponse response) { m_responses.push_back(std::move(response)); }
    const std::vector<HttpRequest>& requests() const { return m_requests; }
    void hold() { m_holding = true; }
    /// Stops holding; the waiting posts are answered, in order, a pass later.
    void release();
    std::size_t waiting() const { return m_waiting.size(); }

private:
    void answer(std::function<void(const HttpResponse&)> done);

    std::deque<HttpResponse> m_responses;
    std::vector<HttpRequest> m_requests;
    std::vector<std::function<void(const HttpResponse&)>> m_waiting;
    bool m_holding = false;
};

/// A native field without a screen. It edits and raises events as the desktop field does, so
/// tests and the headless app can type into it and press keys.
class FakeTextField : public EditingField {
public:
    using EditingField::EditingField;
    /// Typing, character by character: each is a key down, the character, and the key's release.
    void type(std::string_view text);
    /// A key pressed and released.
    void pressKey(Key key, bool shift = false);
};

class FakeTextInputHost : public TextInputHost, public FieldFocus {
public:
    std::shared_ptr<TextField> createField(const TextFieldStyle& style) override;
    using Measure = std::function<LineMetrics(std::string_view sample, const std::string& font, double size,
                                              bool bold, bool italic)>;
    /// Ascent 0.8 and descent 0.2 of the size, unless a measure is set.
    LineMetrics measure(std::string_view sample, const std::string& font, double size, bool bold = false,
                        bool italic = false) const override;
    /// Real line metrics in place of the fixed ones (the headless app's fonts).
    void setMeasure(Measure measure) { m_measure = std::move(measure); }
    /// Every field made, in order, disposed ones included.
    const std::vector<std::shared_ptr<FakeTextField>>& fields() const { return m_fields; }
    /// The topmost shown field whose viewport holds the stage point, or nullptr.
    FakeTextField* fieldAt(Point stagePoint) const;

private:
    std::vector<std::shared_ptr<FakeTextField>> m_fields;
    Measure m_measure;
};

class FakePhotoLibrary : public PhotoLibrary {
public:
    bool isSupported() const override { return m_supported; }
    PhotoSaveResult addBitmap(const Bitmap& picture) override;
    void setSupported(bool on) { m_supported = on; }
    void setFailSaves(bool on) { m_fail = on; }
    /// Only the newest picture is kept, so a long headless run does not hold every painting.
    const std::optional<Bitmap>& lastSaved() const { return m_last; }
    std::size_t savedCount() const { return m_count; }

private:
    bool m_supported = true, m_fail = false;
    std::optional<Bitmap> m_last;
    std::size_t m_count = 0;
};

class FakeBrowser : public Browser {
public:
    bool open(std::string_view url) override {
        m_opened.emplace_back(url);
        return true;
    }
    const std::vector<std::string>& opened() const { return m_opened; }

private:
    std::vector<std::string> m_opened;
};

/// Pictures without drawing: white (or clear), at the asked size.
class BlankRenderer : public Renderer {
public:
    std::optional<Bitmap> captureStage(Stage& stage, double scale) override;
    std::optional<BitmapData> captureClip(const Clip& clip, int width, int height, double scale,
                                          bool transparent) override;
};

} // namespace rt::headless

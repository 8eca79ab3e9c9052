#pragma once

#include "rt/Platform.hpp"

#include <deque>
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

/// Answers each POST with the next scripted response, a pass later; unscripted posts fail.
class FakeHttpClient : public HttpClient {
public:
    void post(HttpRequest request, std::function<void(const HttpResponse&)> done) override;
    void respondWith(HttpResponse response) { m_responses.push_back(std::move(response)); }
    const std::vector<HttpRequest>& requests() const { return m_requests; }

private:
    std::deque<HttpResponse> m_responses;
    std::vector<HttpRequest> m_requests;
};

class FakeTextField : public TextField {
public:
    explicit FakeTextField(TextFieldStyle style) : m_style(std::move(style)) {}
    std::string text() const override { return m_text; }
    void setText(std::string text) override { m_text = std::move(text); }
    void setViewport(const Rect& viewport) override { m_viewport = viewport; }
    void setStyle(const TextFieldStyle& style) override { m_style = style; }
    void setFocus() override { m_focused = true; }
    void setVisible(bool visible) override { m_visible = visible; }
    void dispose() override { m_disposed = true; }

    /// What a user typing would do: the text changes and CHANGE is raised.
    void type(std::string text);
    const Rect& viewport() const { return m_viewport; }
    const TextFieldStyle& style() const { return m_style; }
    bool isFocused() const { return m_focused; }
    bool isShown() const { return m_visible; }
    bool isDisposed() const { return m_disposed; }

private:
    TextFieldStyle m_style;
    std::string m_text;
    Rect m_viewport;
    bool m_focused = false, m_visible = true, m_disposed = false;
};

class FakeTextInputHost : public TextInputHost {
public:
    std::shared_ptr<TextField> createField(const TextFieldStyle& style) override;
    /// Ascent 0.8 and descent 0.2 of the size.
    LineMetrics measure(std::string_view sample, const std::string& font, double size) const override;
    const std::vector<std::shared_ptr<FakeTextField>>& fields() const { return m_fields; }

private:
    std::vector<std::shared_ptr<FakeTextField>> m_fields;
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

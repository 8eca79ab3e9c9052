#include "rt/desktop/Window.hpp"

#include "rt/Debug.hpp"
#include "rt/Event.hpp"
#include "rt/Stage.hpp"

#include <SDL.h>
#include <cairo.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace rt::desktop {

namespace {

// True when the renderer's GL is rasterised by the processor (Mesa's llvmpipe and the like, where
// there is no GPU): the window's own framebuffer then costs a fraction of it.
bool drawsOnTheProcessor(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return true;
    if (!(info.flags & SDL_RENDERER_ACCELERATED) || std::strcmp(info.name, "software") == 0) return true;
    if (std::strncmp(info.name, "opengl", 6) != 0) return false;
    // The renderer's context is current once it is made.
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned GL_RENDERER_NAME = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(GL_RENDERER_NAME) : nullptr;
    if (!name) return false;
    std::string lower(reinterpret_cast<const char*>(name));
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "software", "swiftshader"})
        if (lower.find(soft) != std::string::npos) return true;
    return false;
}

// Whether the machine has a GPU at all; without one there is no need to ask GL.
bool hasGpuDevice() {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
    }
    return std::filesystem::exists("/dev/nvidiactl", ec);
}

bool hintSaysNo(const char* hint) {
    const char* v = SDL_GetHint(hint);
    return v && (std::strcmp(v, "0") == 0 || SDL_strcasecmp(v, "false") == 0 || SDL_strcasecmp(v, "software") == 0);
}

} // namespace

struct Window::Impl {
    SDL_Window* window = nullptr;
    // With a GPU, an accelerated renderer shows the picture as a texture. Without one (renderer
    // null) the picture goes to the window's own framebuffer.
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    // The window's picture, kept between frames. Without a GPU it is the framebuffer itself where
    // its pixels are laid out as cairo's (no copy), else a picture of ours blitted into it.
    cairo_surface_t* picture = nullptr;
    SDL_Surface* framebuffer = nullptr;
    void* framebufferPixels = nullptr;
    SDL_Surface* pictureAsSdl = nullptr;
    int pictureWidth = 0, pictureHeight = 0;
    // The picture's content is lost (resized, remade): the next frame draws all of it.
    bool pictureLost = true;
    // The desktop lost what the window showed (exposed): the next frame shows all of it again.
    bool showAll = true;
    bool closeRequested = false;
    bool active = true;
    bool mousePressed = false;
    bool fingerDown = false;
    SDL_FingerID finger = 0;
    std::shared_ptr<DesktopTextInputHost> text;
    // How the text fields looked when last drawn, and where.
    std::string fieldLook;
    std::vector<render::PixelRect> fieldRects;
    bool pressOnField = false;
    std::optional<bool> fullscreenChoice;
    bool escapeTaken = false;

    ~Impl() {
        dropPicture();
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void dropPicture() {
        if (pictureAsSdl) SDL_FreeSurface(pictureAsSdl);
        pictureAsSdl = nullptr;
        if (picture) cairo_surface_destroy(picture);
        picture = nullptr;
        pictureLost = true;
    }
    // Makes sure the picture (and the texture that shows it) stands for the window as it is now.
    bool preparePicture(int w, int h);
    // Shows these rectangles of the picture in the window.
    void show(const std::vector<SDL_Rect>& rects);

    void pixelSize(int& w, int& h) const {
        if (!renderer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0) SDL_GetWindowSizeInPixels(window, &w, &h);
    }
    // Mouse positions come in window units, which differ from pixels on high-density screens.
    Point mouseToStage(const Stage& stage, int x, int y) const {
        int ww = 0, wh = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        pixelSize(pw, ph);
        const double sx = ww > 0 ? double(pw) / ww : 1, sy = wh > 0 ? double(ph) / wh : 1;
        return StageView::fit(pw, ph, stage.width(), stage.height()).toStage(x * sx, y * sy);
    }
    bool insideWindow(int x, int y) const {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        return x >= 0 && y >= 0 && x < ww && y < wh;
    }
    Point fingerToStage(const Stage& stage, float fx, float fy) const {
        int pw = 0, ph = 0;
        pixelSize(pw, ph);
        return StageView::fit(pw, ph, stage.width(), stage.height()).toStage(double(fx) * pw, double(fy) * ph);
    }
};

Window::Window() : m_impl(std::make_unique<Impl>()) {}
Window::~Window() = default;

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& error) {
    // Touches are handled as touches and the mouse as the mouse: neither is copied into the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_APP_NAME, options.title.c_str());
    if (!options.appId.empty()) {
        SDL_setenv("SDL_VIDEO_X11_WMCLASS", options.appId.c_str(), 0);
        SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.appId.c_str(), 0);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<Window> w(new Window());
    Impl& d = *w->m_impl;
    // SDL falls back to an invisible window when no display is found; a game nobody can see is no
    // use, so that happens only when asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        !(asked && std::strcmp(asked, driver) == 0)) {
        error = "cannot open a window: no display was found";
        return nullptr;
    }
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? Uint32(SDL_WINDOW_FULLSCREEN_DESKTOP) : 0);
    d.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, flags);
    if (!d.window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(d.window, 160, 120);
    // A GPU shows the picture through an accelerated renderer. Without one the window's own
    // framebuffer is cheapest: SDL would otherwise put even that through GL on the processor.
    // GL is asked only where there is a GPU device (once loaded, its libraries stay).
    if (!hintSaysNo(SDL_HINT_FRAMEBUFFER_ACCELERATION) && hasGpuDevice()) {
        d.renderer = SDL_CreateRenderer(d.window, -1, SDL_RENDERER_ACCELERATED);
        if (d.renderer && drawsOnTheProcessor(d.renderer)) {
            SDL_DestroyRenderer(d.renderer);
            d.renderer = nullptr;
        }
    }
    // Typed text is taken only while a text field has the focus.
    SDL_StopTextInput();
    if (!d.renderer) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (!SDL_GetWindowSurface(d.window)) {
            error = std::string("cannot draw into the window: ") + SDL_GetError();
            return nullptr;
        }
    }
    return w;
}

bool Window::isCloseRequested() const { return m_impl->closeRequested; }

void Window::setFullscreen(bool on) {
    if (on == isFullscreen()) return;
    if (SDL_SetWindowFullscreen(m_impl->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        diag(std::string("window: cannot ") + (on ? "go full screen: " : "leave full screen: ") + SDL_GetError());
}

bool Window::isFullscreen() const { return (SDL_GetWindowFlags(m_impl->window) & SDL_WINDOW_FULLSCREEN) != 0; }

std::optional<bool> Window::takeFullscreenChoice() { return std::exchange(m_impl->fullscreenChoice, std::nullopt); }

void Window::setTextInput(std::shared_ptr<DesktopTextInputHost> host) { m_impl->text = std::move(host); }

int Window::pixelWidth() const {
    int w = 0, h = 0;
    m_impl->pixelSize(w, h);
    return w;
}

int Window::pixelHeight() const {
    int w = 0, h = 0;
    m_impl->pixelSize(w, h);
    return h;
}

std::optional<Bitmap> Window::readPixels() const {
    const Impl& d = *m_impl;
    if (!d.picture) return std::nullopt;
    const int w = d.pictureWidth, h = d.pictureHeight;
    Bitmap b;
    b.width = w;
    b.height = h;
    b.rgb.resize(std::size_t(w) * std::size_t(h) * 3);
    if (d.renderer) {
        // After a present the back buffer's content is undefined, so the last picture is copied again.
        SDL_RenderClear(d.renderer);
        SDL_RenderCopy(d.renderer, d.texture, nullptr, nullptr);
        if (SDL_RenderReadPixels(d.renderer, nullptr, SDL_PIXELFORMAT_RGB24, b.rgb.data(), w * 3) != 0)
            return std::nullopt;
        return b;
    }
    // What the framebuffer holds is what the window shows.
    SDL_Surface* fb = d.framebuffer;
    if (!fb || fb->w != w || fb->h != h) return std::nullopt;
    if (SDL_ConvertPixels(w, h, fb->format->format, fb->pixels, fb->pitch, SDL_PIXELFORMAT_RGB24, b.rgb.data(),
                          w * 3) != 0)
        return std::nullopt;
    return b;
}

StageView Window::view(const Stage& stage) const {
    return StageView::fit(pixelWidth(), pixelHeight(), stage.width(), stage.height());
}

void Window::pollEvents(Stage& stage, DesktopDevice& device) {
    Impl& d = *m_impl;
    auto raise = [&stage, &device](std::string_view type) {
        stage.post([&device, type = std::string(type)] { device.raise(type); });
    };
    if (d.text) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(d.window, &ww, &wh);
        d.text->setView(view(stage), ww > 0 ? double(pixelWidth()) / ww : 1);
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The window's own keys. A held key repeats its press: only the first one counts.
        if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) {
            const SDL_Keycode code = e.key.keysym.sym;
            const bool press = e.type == SDL_KEYDOWN && !e.key.repeat;
            if (code == SDLK_F11) {
                if (press) {
                    const bool on = !isFullscreen();
                    setFullscreen(on);
                    d.fullscreenChoice = on;
                }
                continue;
            }
            if (code == SDLK_ESCAPE && e.type == SDL_KEYDOWN && (d.escapeTaken || isFullscreen())) {
                if (press) setFullscreen(false);
                d.escapeTaken = true;
                continue;
            }
            if (code == SDLK_ESCAPE && e.type == SDL_KEYUP && std::exchange(d.escapeTaken, false)) continue;
        }
        if (d.text && (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP || e.type == SDL_TEXTINPUT ||
                       e.type == SDL_TEXTEDITING)) {
            d.text->handleKeyboard(stage, e);
            continue;
        }
        switch (e.type) {
        case SDL_QUIT: d.closeRequested = true; break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                d.closeRequested = true;
            } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                d.pictureLost = true;
            } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                d.showAll = true;
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && d.active) {
                d.active = false;
                if (d.mousePressed || d.fingerDown) stage.postPointerUpOutside();
                if (d.pressOnField) d.text->pointerUp(stage, stage.pointerPosition());
                d.mousePressed = d.fingerDown = d.pressOnField = false;
                raise(Event::DEACTIVATE);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !d.active) {
                d.active = true;
                raise(Event::ACTIVATE);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            // Native fields lie above every clip: a press on one never reaches the stage.
            d.pressOnField = d.text && d.text->pointerDown(stage, d.mouseToStage(stage, e.button.x, e.button.y));
            if (d.pressOnField) break;
            d.mousePressed = true;
            stage.postPointerDown(d.mouseToStage(stage, e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (d.pressOnField) {
                d.pressOnField = false;
                d.text->pointerUp(stage, d.mouseToStage(stage, e.button.x, e.button.y));
                break;
            }
            if (!d.mousePressed) break;
            d.mousePressed = false;
            if (d.insideWindow(e.button.x, e.button.y))
                stage.postPointerUp(d.mouseToStage(stage, e.button.x, e.button.y));
            else
                stage.postPointerUpOutside();
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            if (d.pressOnField) {
                d.text->pointerMove(stage, d.mouseToStage(stage, e.motion.x, e.motion.y));
                break;
            }
            stage.postPointerMove(d.mouseToStage(stage, e.motion.x, e.motion.y));
            break;
        case SDL_FINGERDOWN:
            // One pointer: the first finger down leads until it is lifted.
            if (d.fingerDown || d.pressOnField) break;
            if (d.text && d.text->pointerDown(stage, d.fingerToStage(stage, e.tfinger.x, e.tfinger.y))) {
                // A tap on a field focuses it; the finger is followed no further.
                d.text->pointerUp(stage, d.fingerToStage(stage, e.tfinger.x, e.tfinger.y));
                break;
            }
            d.fingerDown = true;
            d.finger = e.tfinger.fingerId;
            stage.postPointerDown(d.fingerToStage(stage, e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            if (d.fingerDown && e.tfinger.fingerId == d.finger)
                stage.postPointerMove(d.fingerToStage(stage, e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (!d.fingerDown || e.tfinger.fingerId != d.finger) break;
            d.fingerDown = false;
            if (e.tfinger.x >= 0 && e.tfinger.x <= 1 && e.tfinger.y >= 0 && e.tfinger.y <= 1)
                stage.postPointerUp(d.fingerToStage(stage, e.tfinger.x, e.tfinger.y));
            else
                stage.postPointerUpOutside();
            break;
        default: break;
        }
    }
    int w = 0, h = 0;
    d.pixelSize(w, h);
    device.setScreenSize(w, h);
}

bool Window::Impl::preparePicture(int w, int h) {
    if (!renderer) {
        // SDL makes a new framebuffer when the window's size changes.
        SDL_Surface* fb = SDL_GetWindowSurface(window);
        if (!fb) {
            diag(std::string("window: cannot reach the window's pixels: ") + SDL_GetError());
            return false;
        }
        if (picture && fb == framebuffer && fb->pixels == framebufferPixels && fb->w == pictureWidth &&
            fb->h == pictureHeight)
            return true;
        dropPicture();
        framebuffer = fb;
        framebufferPixels = fb->pixels;
        pictureWidth = fb->w;
        pictureHeight = fb->h;
        const Uint32 f = fb->format->format;
        if (f == SDL_PIXELFORMAT_RGB888 || f == SDL_PIXELFORMAT_ARGB8888) {
            // 0xXXRRGGBB words, as cairo's RGB24: cairo draws where the window shows from.
            picture = cairo_image_surface_create_for_data(static_cast<unsigned char*>(fb->pixels), CAIRO_FORMAT_RGB24,
                                                          fb->w, fb->h, fb->pitch);
        } else {
            picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, fb->w, fb->h);
            if (cairo_surface_status(picture) == CAIRO_STATUS_SUCCESS)
                pictureAsSdl = SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(picture), fb->w, fb->h,
                                                                 32, cairo_image_surface_get_stride(picture),
                                                                 SDL_PIXELFORMAT_RGB888);
        }
    } else {
        if (picture && texture && w == pictureWidth && h == pictureHeight) return true;
        dropPicture();
        if (texture) SDL_DestroyTexture(texture);
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!texture) {
            diag(std::string("window: cannot make the picture of the window: ") + SDL_GetError());
            return false;
        }
        pictureWidth = w;
        pictureHeight = h;
        picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    }
    if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS || (!renderer && !framebufferPixels)) {
        diag("window: no memory for the window's picture");
        dropPicture();
        return false;
    }
    pictureLost = true;
    return true;
}

void Window::Impl::show(const std::vector<SDL_Rect>& rects) {
    if (rects.empty()) return;
    if (!renderer) {
        if (pictureAsSdl)
            for (SDL_Rect r : rects) SDL_BlitSurface(pictureAsSdl, &r, framebuffer, &r);
        SDL_UpdateWindowSurfaceRects(window, rects.data(), int(rects.size()));
        return;
    }
    const unsigned char* data = cairo_image_surface_get_data(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    for (const SDL_Rect& r : rects)
        SDL_UpdateTexture(texture, &r, data + std::ptrdiff_t(r.y) * stride + std::ptrdiff_t(r.x) * 4, stride);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
}

void Window::present(Stage& stage, render::Painter& painter) {
    Impl& d = *m_impl;
    int w = 0, h = 0;
    d.pixelSize(w, h);
    if (w <= 0 || h <= 0 || !d.preparePicture(w, h)) return;
    w = d.pictureWidth;
    h = d.pictureHeight;
    const render::PixelRect whole{0, 0, w, h};
    if (d.pictureLost) painter.forgetFrame();
    const StageView v = StageView::fit(w, h, stage.width(), stage.height());
    const Matrix vm = v.matrix();
    cairo_matrix_t toDevice;
    cairo_matrix_init(&toDevice, vm.a, vm.b, vm.c, vm.d, vm.tx, vm.ty);
    // Only what changed is drawn: the stage's changes, and the text fields where they look
    // otherwise (their caret blinks).
    std::vector<render::PixelRect> rects = painter.frameChanges(stage, toDevice, w, h);
    const double now = double(SDL_GetTicks());
    if (d.text) {
        std::vector<Rect> areas;
        std::string look = d.text->look(now, areas);
        if (look != d.fieldLook) {
            std::vector<render::PixelRect> fields;
            for (const Rect& a : areas) {
                const Rect r = vm.apply(a);
                const int x = int(std::floor(r.x)) - 2, y = int(std::floor(r.y)) - 2;
                fields.push_back(render::PixelRect{x, y, int(std::ceil(r.right())) + 2 - x,
                                                   int(std::ceil(r.bottom())) + 2 - y}
                                     .intersected(whole));
            }
            for (const auto* list : {&d.fieldRects, &fields}) rects.insert(rects.end(), list->begin(), list->end());
            rects = render::frameBands(rects, whole);
            d.fieldLook = std::move(look);
            d.fieldRects = std::move(fields);
        }
    }
    if (d.pictureLost) rects = {whole};
    if (!rects.empty()) {
        cairo_t* cr = cairo_create(d.picture);
        cairo_set_matrix(cr, &toDevice);
        painter.drawFrame(cr, stage, rects, [&](cairo_t* c) {
            if (d.text) d.text->draw(c, now);
        });
        cairo_destroy(cr);
        cairo_surface_flush(d.picture);
        d.pictureLost = false;
    }
    if (d.showAll) rects = {whole};
    d.showAll = false;
    std::vector<SDL_Rect> shown;
    for (const auto& r : rects) shown.push_back(SDL_Rect{r.x, r.y, r.width, r.height});
    d.show(shown);
}

} // namespace rt::desktop

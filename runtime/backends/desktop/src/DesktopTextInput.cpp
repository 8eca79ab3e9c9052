/*
 * Routes SDL keyboard, text and pointer input to editable text fields, and paints those fields
 * with a shared FieldPainter. The input handlers decide at once whether a field takes the event,
 * but post most edits to the stage's queue. Those posted steps hold weak handles and look the
 * field up again when they run, because it may be gone by then. Composition text is the exception
 * and is set immediately. Input and focus changes set a shared blink flag, which look() reads and
 * draw() clears.
 */
#include "rt/desktop/DesktopTextInput.hpp"

#include "rt/Stage.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace rt::desktop {

namespace {

// Named keys are matched first, so the range test sees only the rest: SDLK_a (97) lies between
// space (32) and delete (127) and gives Character, while F1, whose code is far above that range,
// gives Other.
Key keyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_ESCAPE: return Key::Escape;
    default:
        // Keys that type something: their text follows as text input.
        return code >= SDLK_SPACE && code < SDLK_DELETE ? Key::Character : Key::Other;
    }
}

// The caret blinks: shown this long, then hidden as long.
constexpr double BLINK_MS = 530;

} // namespace

DesktopTextField::DesktopTextField(DesktopTextInputHost& host, TextFieldStyle style)
    : EditingField(host, std::move(style)), m_host(&host) {}

// A plain move with text selected is left to the edit's own step. Otherwise the painter picks the
// next offset from the field's style and viewport, and extend decides whether the selection grows
// to it.
void DesktopTextField::moveCaret(bool right, bool extend) {
    EditableText& edit = editing();
    if (!extend && edit.hasSelection()) {
        edit.step(right, false);
        return;
    }
    edit.setCaret(m_host->painter().moveVisually(style(), viewport(), edit.text(), edit.caret(), right), extend);
}

// A null painter is replaced by a new one, since the methods below use m_painter without checking
// it.
DesktopTextInputHost::DesktopTextInputHost(std::shared_ptr<render::FieldPainter> painter)
    : m_painter(painter ? std::move(painter) : std::make_shared<render::FieldPainter>()) {}

DesktopTextInputHost::~DesktopTextInputHost() = default;

// The host keeps only a weak reference, so the caller owns the field. Expired entries are dropped
// here, and the order of creation later serves as tab order and stacking order.
std::shared_ptr<TextField> DesktopTextInputHost::createField(const TextFieldStyle& style) {
    auto field = std::make_shared<DesktopTextField>(*this, style);
    std::erase_if(m_fields, [](const std::weak_ptr<DesktopTextField>& f) { return f.expired(); });
    m_fields.push_back(field);
    return field;
}

LineMetrics DesktopTextInputHost::measure(std::string_view sample, const std::string& font, double size, bool bold,
                                          bool italic) const {
    return m_painter->measure(sample, font, size, bold, italic);
}

// The lock on each field ends with its loop pass, so the raw pointers stay valid only while the
// fields' owners keep them. Use them at once and don't store them.
std::vector<DesktopTextField*> DesktopTextInputHost::shownFields() const {
    std::vector<DesktopTextField*> out;
    for (const auto& w : m_fields)
        if (auto f = w.lock(); f && f->isShown()) out.push_back(f.get());
    return out;
}

DesktopTextField* DesktopTextInputHost::fieldAt(Point p) const {
    const auto shown = shownFields();
    // Searched backwards, so where viewports overlap the field created last gets the hit.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        const Rect& v = (*it)->viewport();
        // Left and top edges count as inside, right and bottom do not: x = 10 with width 100 takes
        // 10 up to just below 110, so adjoining fields never both match.
        if (p.x >= v.x && p.y >= v.y && p.x < v.x + v.width && p.y < v.y + v.height) return *it;
    }
    return nullptr;
}

// With the focus on none of the shown fields, the first one gets it, whichever direction was asked
// for.
void DesktopTextInputHost::moveFocus(bool back) {
    const auto shown = shownFields();
    if (shown.empty()) return;
    auto it = std::find(shown.begin(), shown.end(), focused());
    std::size_t i = it == shown.end() ? 0 : std::size_t(it - shown.begin());
    // The size is added before subtracting because the index is unsigned: going back from 0 among
    // 3 fields gives (0 + 3 - 1) % 3 = 2.
    if (it != shown.end()) i = back ? (i + shown.size() - 1) % shown.size() : (i + 1) % shown.size();
    shown[i]->setFocus();
}

// Returns true when a focused field takes the event, even if no text changes as a result.
bool DesktopTextInputHost::handleKeyboard(Stage& stage, const SDL_Event& e) {
    auto* field = dynamic_cast<DesktopTextField*>(focused());
    if (!field) return false;
    Weak<DesktopTextField> target(field);
    m_restartBlink = true;
    switch (e.type) {
    case SDL_KEYDOWN: {
        const Key key = keyOf(e.key.keysym.sym);
        const bool shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
        const bool ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
        const SDL_Keycode code = e.key.keysym.sym;
        stage.post([this, target, key, shift, ctrl, code] {
            DesktopTextField* f = target.get();
            if (!f) return;
            if (ctrl && (code == SDLK_a || code == SDLK_c || code == SDLK_x || code == SDLK_v)) {
                // Shortcuts reach the field as Key::Other first, and a false result cancels the
                // clipboard or selection action.
                if (!f->keyDown(Key::Other, shift)) return;
                EditableText& edit = f->editing();
                if (code == SDLK_a) edit.selectAll();
                if (code == SDLK_c && edit.hasSelection()) SDL_SetClipboardText(edit.selectedText().c_str());
                if (code == SDLK_x && edit.hasSelection()) SDL_SetClipboardText(f->cut().c_str());
                if (code == SDLK_v && SDL_HasClipboardText()) {
                    char* pasted = SDL_GetClipboardText();
                    if (pasted) {
                        f->textInput(pasted);
                        // SDL hands over ownership of the clipboard text, so it must be released
                        // with SDL_free.
                        SDL_free(pasted);
                    }
                }
                return;
            }
            // Tab moves the focus only if keyDown returned true; shift reverses the direction.
            if (f->keyDown(key, shift) && key == Key::Tab) moveFocus(shift);
        });
        return true;
    }
    case SDL_KEYUP: {
        const Key key = keyOf(e.key.keysym.sym);
        const bool shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
        // The release goes to the field that has the focus when it arrives.
        stage.post([this, key, shift] {
            if (EditingField* f = focused()) f->keyUp(key, shift);
        });
        return true;
    }
    case SDL_TEXTINPUT: {
        // Committed text ends the composition, so it is cleared now; otherwise draw() would keep
        // showing it until something else replaced it.
        field->setComposition({});
        // Copied because the posted step runs after the SDL event may have been reused.
        std::string text = e.text.text;
        stage.post([target, text = std::move(text)] {
            if (DesktopTextField* f = target.get()) f->textInput(text);
        });
        return true;
    }
    case SDL_TEXTEDITING:
        field->setComposition(e.edit.text);
        return true;
    default: return false;
    }
}

bool DesktopTextInputHost::pointerDown(Stage& stage, Point p) {
    DesktopTextField* field = fieldAt(p);
    if (!field) {
        m_selecting.reset();
        // A press outside the fields removes the focus, yet still returns false so the caller
        // knows that no field took it.
        if (focused()) stage.post([this] { clear(); });
        return false;
    }
    m_selecting = field;
    m_restartBlink = true;
    Weak<DesktopTextField> target(field);
    stage.post([this, target, p] {
        DesktopTextField* f = target.get();
        if (!f) return;
        f->setFocus();
        // The offset is worked out when the step runs, using the text and scroll position of that
        // moment.
        f->editing().setCaret(m_painter->offsetAt(f->style(), f->viewport(), f->text(), f->scrollX(), p));
    });
    return true;
}

// The field under the pointer is not looked up again, so a drag that leaves the viewport keeps
// extending the selection where it began.
bool DesktopTextInputHost::pointerMove(Stage& stage, Point p) {
    if (!m_selecting) return false;
    Weak<DesktopTextField> target(m_selecting.get());
    stage.post([this, target, p] {
        DesktopTextField* f = target.get();
        if (f && f->hasFocus())
            f->editing().setCaret(m_painter->offsetAt(f->style(), f->viewport(), f->text(), f->scrollX(), p), true);
    });
    return true;
}

bool DesktopTextInputHost::pointerUp(Stage& stage, Point p) {
    if (!m_selecting) return false;
    // This last move must come before the reset, since pointerMove does nothing without
    // m_selecting.
    pointerMove(stage, p);
    m_selecting.reset();
    return true;
}

void DesktopTextInputHost::setView(const StageView& view, double pixelsPerWindowUnit) {
    m_view = view;
    // The ratio is a divisor in placeInputMethod, so zero, negative and NaN values fall back to 1.
    m_pixelsPerUnit = pixelsPerWindowUnit > 0 ? pixelsPerWindowUnit : 1;
}

void DesktopTextInputHost::focusChanged(EditingField* now) {
    m_restartBlink = true;
    // Without SDL's video subsystem there is no text input to switch on or off.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (now) {
        placeInputMethod();
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void DesktopTextInputHost::placeInputMethod() {
    EditingField* f = focused();
    // Written as a negated comparison so that a NaN scale is turned away too.
    if (!f || !(m_view.scale > 0)) return;
    const Rect& v = f->viewport();
    const Matrix m = m_view.matrix();
    const Point a = m.apply(Point{v.x, v.y}), b = m.apply(Point{v.x + v.width, v.y + v.height});
    // The view matrix gives pixels while SDL expects window units: at 2 pixels per unit, a left
    // edge at 101 becomes 50.5 and rounds down to 50, and a width of 101 rounds up to 51.
    SDL_Rect r{int(std::floor(a.x / m_pixelsPerUnit)), int(std::floor(a.y / m_pixelsPerUnit)),
               int(std::ceil((b.x - a.x) / m_pixelsPerUnit)), int(std::ceil((b.y - a.y) / m_pixelsPerUnit))};
    SDL_SetTextInputRect(&r);
}

// Builds a text key from what draw() would paint, so equal keys mean an unchanged picture, and
// fills areas with the viewports in the same order. Text and composition carry their lengths,
// which keeps their contents from being mistaken for separators. Caret blinking alters the key
// only for a focused field.
std::string DesktopTextInputHost::look(double nowMs, std::vector<Rect>& areas) const {
    // draw() starts a pending blink at nowMs, with the caret shown.
    const bool caretShown =
        m_restartBlink || std::fmod(std::max(0.0, nowMs - m_blinkFrom), 2 * BLINK_MS) < BLINK_MS;
    std::string out;
    areas.clear();
    for (DesktopTextField* f : shownFields()) {
        const Rect& v = f->viewport();
        const TextFieldStyle& st = f->style();
        areas.push_back(v);
        out += st.font + ' ' + std::to_string(st.size) + ' ' + std::to_string(st.color.r) + ' ' +
               std::to_string(st.color.g) + ' ' + std::to_string(st.color.b) + ' ' + std::to_string(st.color.a) + ' ' +
               std::to_string(int(st.align)) + std::to_string(int(st.bold)) + std::to_string(int(st.italic)) +
               std::to_string(int(st.multiline)) + ' ' + std::to_string(v.x) + ' ' + std::to_string(v.y) + ' ' + std::to_string(v.width) + ' ' +
               std::to_string(v.height) + ' ' + std::to_string(f->editing().caret()) + ' ' +
               std::to_string(f->editing().anchor()) + ' ' + std::to_string(f->scrollX()) + ' ' +
               (f->hasFocus() ? (caretShown ? "F" : "f") : "-") + std::to_string(f->text().size()) + ':' + f->text() +
               std::to_string(f->composition().size()) + ':' + f->composition() + '\n';
    }
    return out;
}

void DesktopTextInputHost::draw(cairo_t* cr, double nowMs) {
    if (m_restartBlink) {
        m_blinkFrom = nowMs;
        m_restartBlink = false;
        placeInputMethod();
    }
    // One cycle lasts 1060 ms: 1600 ms after the start the remainder is 540, past 530, so the
    // caret is hidden. A clock reading before the start counts as zero.
    const bool caretShown = std::fmod(std::max(0.0, nowMs - m_blinkFrom), 2 * BLINK_MS) < BLINK_MS;
    for (DesktopTextField* f : shownFields()) {
        render::FieldLook look;
        look.text = f->text();
        look.caret = f->editing().caret();
        look.anchor = f->editing().anchor();
        look.composition = f->composition();
        look.focused = f->hasFocus();
        look.caretShown = caretShown;
        m_painter->draw(cr, f->style(), f->viewport(), look, f->scrollX());
    }
}

} // namespace rt::desktop

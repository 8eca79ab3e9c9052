/*
 * Drives two text fields in a real window through SDL's own event queue and checks focus, editing,
 * events and drawing. Input helpers push synthetic SDL events; deliver then polls the window and
 * runs a stage pass, after which the results can be checked. Field a and the stage write what they
 * hear into one list, so a test can check the order of events as well as their presence. Drawing
 * is checked by presenting a frame and searching the pixels read back for the text colour.
 */
#include "rt/Clip.hpp"
#include "rt/Stage.hpp"
#include "rt/desktop/DesktopTextInput.hpp"
#include "rt/desktop/Window.hpp"
#include "rt/headless/HeadlessRuntime.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

namespace rt::desktop {
namespace {

constexpr Color ORANGE{0xFF, 0xAA, 0x4C, 1};

// The window's native fields, typed into with keyboard events as SDL delivers them.
class TextFieldWindowTest : public ::testing::Test, public Trackable {
protected:
    void SetUp() override {
        std::string error;
        window = Window::open({"fields", 1024, 768}, error);
        ASSERT_NE(window, nullptr) << error;
        window->setTextInput(host);
        rt.stage().setRoot(Clip::make());
        // Looping over the members' addresses lets one body create and store both fields with the
        // same style.
        for (auto* f : {&a, &b}) {
            TextFieldStyle style;
            style.font = "Comic Sans MS";
            style.size = 34;
            style.color = ORANGE;
            style.align = TextFieldStyle::Align::Center;
            *f = std::static_pointer_cast<DesktopTextField>(host->createField(style));
            (*f)->setVisible(true);
        }
        a->setViewport({262, 100, 500, 50});
        b->setViewport({262, 300, 500, 50});
        // Only field a is listened to, so the list shows nothing that b hears. Enter gets a suffix
        // so that tests can tell it from other keys.
        for (auto type : {TextField::CHANGE, TextField::KEY_DOWN, TextField::KEY_UP, TextField::FOCUS_IN})
            a->listen(type, this, [this, type](Event& e) {
                std::string line(type);
                if (auto* k = dynamic_cast<KeyboardEvent*>(&e); k && k->key() == Key::Enter) line += " Enter";
                heard.push_back(line);
            });
        rt.stage().clip().listen(PointerEvent::DOWN, this, [this](Event&) { heard.push_back("stage pressed"); });
        // Opening the window and showing the fields may leave events waiting. They are delivered
        // and forgotten here, so each test starts with an empty list.
        deliver();
        heard.clear();
    }
    // SDL copies the event, so a local one may be pushed. A result of 1 means queued; 0 means an
    // event filter dropped it, and a negative value is an error.
    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void deliver() {
        // The order matters: the poll takes the events out of SDL's queue, and the pass then runs
        // what the poll left for the stage.
        window->pollEvents(rt.stage(), device);
        rt.stage().pass(0);
    }
    // A press and release at a stage point, in window units of a 1024 x 768 window.
    void click(double x, double y) {
        for (Uint32 type : {Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_MOUSEBUTTONUP)}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = int(x);
            e.button.y = int(y);
            push(e);
        }
        deliver();
    }
    void key(SDL_Keycode code, const char* typed = nullptr) {
        SDL_Event down{};
        down.type = SDL_KEYDOWN;
        down.key.keysym.sym = code;
        push(down);
        if (typed) text(typed);
        // The type is shared by all members of the SDL event union, so changing it on a copy keeps
        // the key code.
        SDL_Event up = down;
        up.type = SDL_KEYUP;
        push(up);
        deliver();
    }
    void text(const char* typed) {
        SDL_Event t{};
        t.type = SDL_TEXTINPUT;
        // The event starts zeroed and the last byte is never written, so the text stays
        // terminated; a longer text would be cut to the array's size.
        std::strncpy(t.text.text, typed, sizeof t.text.text - 1);
        push(t);
    }
    // The columns and rows of the picture that show the text's colour.
    Rect orangeInk() {
        // A fresh frame is presented first, so the pixels read back include edits made since the
        // last one.
        window->present(rt.stage(), painter);
        auto shown = window->readPixels();
        if (!shown) return Rect::empty();
        int x0 = shown->width, y0 = shown->height, x1 = -1, y1 = -1;
        for (int y = 0; y < shown->height; ++y)
            for (int x = 0; x < shown->width; ++x) {
                const std::uint8_t* p = shown->pixel(x, y);
                // Each channel may differ by up to 39, which accepts slightly blended pixels and
                // leaves out the fainter edges of the glyphs.
                if (std::abs(p[0] - ORANGE.r) < 40 && std::abs(p[1] - ORANGE.g) < 40 && std::abs(p[2] - ORANGE.b) < 40) {
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
                }
            }
        return x1 < 0 ? Rect::empty() : Rect{double(x0), double(y0), double(x1 - x0), double(y1 - y0)};
    }

    headless::HeadlessRuntime rt;
    render::Painter painter;
    DesktopDevice device;
    // Members are destroyed in reverse order, so the window goes before the host, device, painter
    // and runtime declared above it.
    std::shared_ptr<DesktopTextInputHost> host = std::make_shared<DesktopTextInputHost>();
    std::unique_ptr<Window> window;
    std::shared_ptr<DesktopTextField> a, b;
    std::vector<std::string> heard;
};

TEST_F(TextFieldWindowTest, TypingLatinAndArabicWithTheKeyboardEditsTheFocusedField) {
    // This is the middle of field a: 262 + 500 / 2 = 512 and 100 + 50 / 2 = 125.
    click(512, 125);
    EXPECT_TRUE(a->hasFocus()) << "a press on a field focuses it";
    EXPECT_EQ(heard, (std::vector<std::string>{"focusIn"})) << "and never reaches the stage";
    heard.clear();

    // The whole word arrives as one text event between press and release, so it causes a single
    // change.
    key(SDLK_s, "Sara");
    key(SDLK_BACKSPACE);
    // Text without a key press, as an input method may send it, adds a change but no keyDown or
    // keyUp.
    text("سارة");
    deliver();
    EXPECT_EQ(a->text(), "Sarسارة");
    EXPECT_EQ(heard, (std::vector<std::string>{"keyDown", "change", "keyUp", "keyDown", "change", "keyUp", "change"}));
    // Home puts the caret at the start, so Delete takes the S and not a letter at the end.
    key(SDLK_HOME);
    key(SDLK_DELETE);
    EXPECT_EQ(a->text(), "arسارة");
    EXPECT_EQ(b->text(), "") << "only the focused field takes the keys";

    const Rect ink = orangeInk();
    ASSERT_FALSE(ink.isEmpty()) << "the text is drawn above the stage";
    EXPECT_GE(ink.y, 100);
    EXPECT_LE(ink.y + ink.height, 150);
    EXPECT_NEAR(ink.x + ink.width / 2, 512, 12) << "centred in its viewport";

    // The point lies outside both viewports, so the press reaches the stage.
    click(100, 700);
    EXPECT_FALSE(a->hasFocus()) << "a press elsewhere takes the focus away";
    EXPECT_EQ(heard.back(), "stage pressed");
}

TEST_F(TextFieldWindowTest, EnterAndTabMoveTheFocus) {
    // As the form does: Enter's release in one field focuses the next.
    a->listen(TextField::KEY_UP, this, [this](Event& e) {
        // This listener runs as well as the one from SetUp, so the release is still written to the
        // list although it moves the focus.
        if (static_cast<KeyboardEvent&>(e).key() == Key::Enter) b->setFocus();
    });
    a->setFocus();
    heard.clear();
    key(SDLK_RETURN);
    EXPECT_EQ(heard, (std::vector<std::string>{"keyDown Enter", "keyUp Enter"}));
    EXPECT_TRUE(b->hasFocus());
    EXPECT_EQ(a->text(), "") << "Enter starts no line in a one-line field";
    // The focus is on b, the last field, so Tab has to wrap round to a.
    key(SDLK_TAB);
    EXPECT_TRUE(a->hasFocus()) << "Tab goes round the shown fields";
}

TEST_F(TextFieldWindowTest, FieldsFollowTheWindowsScale) {
    a->setFocus();
    text("Sara");
    deliver();
    const Rect full = orangeInk();
    // The window is looked up by number, so this relies on it having SDL id 1.
    SDL_SetWindowSize(SDL_GetWindowFromID(1), 512, 384);
    deliver();
    ASSERT_EQ(window->pixelHeight(), 384) << "the window could not be made smaller";
    const Rect half = orangeInk();
    ASSERT_FALSE(half.isEmpty());
    // The scale falls from 1 to 384 / 768 = 0.5, so widths and positions halve; the margins allow
    // for glyphs being laid out and rounded at the new size.
    EXPECT_NEAR(half.width, full.width / 2, 3);
    EXPECT_NEAR(half.x + half.width / 2, 256, 8);
    EXPECT_NEAR(half.y, full.y / 2, 3);
    // A press maps through the same view: the second field is at half its stage place.
    click(256, 162);
    EXPECT_TRUE(b->hasFocus());
}

} // namespace
} // namespace rt::desktop

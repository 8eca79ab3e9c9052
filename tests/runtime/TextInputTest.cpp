/*
 * Checks text entry at three levels: the editing rules of EditableText, the events and focus of
 * the headless run's fake fields, and the drawing of a TextBox. The editor tests are tables in
 * which a small function edits a fresh object, whose text and positions are then compared. The
 * field tests write each event to a log and compare the whole log, so extra events and a wrong
 * order fail as well as missing ones.
 */
#include "rt/EditableText.hpp"
#include "rt/Graphics.hpp"
#include "rt/TextBox.hpp"
#include "rt/headless/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace rt {
namespace {

TEST(EditableText, EditsKeepTheTextOnCharacterBoundaries) {
    // "سارة" is four two-byte letters; "é" is two bytes.
    const struct {
        const char* what;
        std::function<void(EditableText&)> edit;
        // Broken input is dropped by the smallest piece: in "\xc3(" the stray lead byte goes and
        // the bracket stays. "\xc2\x85" is well-formed UTF-8 but encodes a control character, so
        // it goes too, and "ab(c" is left.
        const char* text;
        // Both are byte offsets, not letter counts: four Arabic letters take 8 bytes, and after
        // one backspace the caret is at 6. The anchor is the fixed end of the selection.
        // setCaret(1) and then setCaret(4, true) on "hello" select "ell", so typing "-" leaves
        // "h-o" with both at 2.
        std::size_t caret, anchor;
    } cases[] = {
        {"typing goes in at the caret", [](EditableText& e) { e.insert("ab"); e.setCaret(1); e.insert("X"); }, "aXb", 2, 2},
        {"backspace takes one Arabic letter, not one byte", [](EditableText& e) { e.insert("سارة"); e.backspace(); },
         "سار", 6, 6},
        {"delete takes the letter after the caret", [](EditableText& e) { e.insert("سارة"); e.setCaret(0); e.deleteForward(); },
         "ارة", 0, 0},
        {"a caret inside a letter snaps back to its start", [](EditableText& e) { e.insert("é"); e.setCaret(1); }, "é", 0, 0},
        {"backspace at the start and delete at the end change nothing",
         [](EditableText& e) { e.insert("ab"); e.deleteForward(); e.setCaret(0); e.backspace(); }, "ab", 0, 0},
        {"typing replaces the selection", [](EditableText& e) { e.insert("hello"); e.setCaret(1); e.setCaret(4, true); e.insert("-"); },
         "h-o", 2, 2},
        {"backspace removes the whole selection", [](EditableText& e) { e.insert("hello"); e.selectAll(); e.backspace(); }, "", 0, 0},
        {"shift and an arrow select", [](EditableText& e) { e.insert("abc"); e.step(false, true); e.step(false, true); },
         "abc", 1, 3},
        {"an arrow without shift drops the selection at its side",
         [](EditableText& e) { e.insert("abc"); e.selectAll(); e.step(false); }, "abc", 0, 0},
        {"control characters and broken UTF-8 never get in", [](EditableText& e) { e.insert("a\x01\nb\xff\xc3(\x7f" "c\xc2\x85"); },
         "ab(c", 4, 4},
        {"bidi overrides, isolates and line separators never get in",
         [](EditableText& e) { e.insert("\u202Eس\u202Aa\u202D\u2066b\u2067\u2068\u2069c\u2028d\u2029"); }, "سabcd", 6, 6},
    };
    for (const auto& c : cases) {
        EditableText e;
        c.edit(e);
        EXPECT_EQ(e.text(), c.text) << c.what;
        EXPECT_EQ(e.caret(), c.caret) << c.what;
        EXPECT_EQ(e.anchor(), c.anchor) << c.what;
    }
    // The flag makes the text multi-line; the table above uses the default, where "\n" is dropped
    // like other control characters.
    EditableText lines(true);
    lines.insert("a\nb");
    EXPECT_EQ(lines.text(), "a\nb") << "a multi-line text keeps its line breaks";
}

TEST(EditableText, AMaximumLengthCutsWhatComesInAtACharacter) {
    // Four characters at most; "سارة" is four two-byte letters.
    const struct {
        const char* what;
        std::function<void(EditableText&)> edit;
        const char* text;
        // The bound counts characters but the caret counts bytes: "xسار" is four characters and
        // ends at byte 7. Replaced text gives its room back: with "bc" selected in "abcd", two
        // characters of "XYZ" fit, giving "aXYd" with the caret at 3.
        std::size_t caret;
    } cases[] = {
        {"typing stops at the bound", [](EditableText& e) { for (char c : std::string("abcdef")) e.insert(std::string(1, c)); },
         "abcd", 4},
        {"a paste keeps its start, cut after a whole letter", [](EditableText& e) { e.insert("xسارة"); }, "xسار", 7},
        {"a paste over a selection has the selection's room",
         [](EditableText& e) { e.insert("abcd"); e.setCaret(1); e.setCaret(3, true); e.insert("XYZ"); }, "aXYd", 3},
        {"dropped controls take no room", [](EditableText& e) { e.insert("\u202Eab\x01\u2066cd"); }, "abcd", 4},
        {"text set by code is cut too", [](EditableText& e) { e.setText("سارة and more"); }, "سارة", 8},
    };
    for (const auto& c : cases) {
        EditableText e(false, 4);
        c.edit(e);
        EXPECT_EQ(e.text(), c.text) << c.what;
        EXPECT_EQ(e.caret(), c.caret) << c.what;
    }
    EditableText full(false, 4);
    full.insert("abcd");
    EXPECT_FALSE(full.insert("e")) << "a full text refuses more";
    EXPECT_EQ(full.text(), "abcd");
}

/// The fake fields of a headless run, with a log of what each raised.
class FakeFieldTest : public ::testing::Test, public Trackable {
protected:
    // Makes a visible field that logs its events under the given name, for example "a change 'س'".
    // The cast holds because the headless runtime makes its fields of the fake kind.
    std::shared_ptr<headless::FakeTextField> field(const std::string& name) {
        auto f = std::static_pointer_cast<headless::FakeTextField>(rt.textInput().createField({}));
        for (auto type : {TextField::CHANGE, TextField::FOCUS_IN, TextField::FOCUS_OUT, TextField::KEY_DOWN,
                          TextField::KEY_UP})
            f->listen(type, this, [this, name, raw = f.get()](Event& e) {
                std::string line = name + " " + e.type();
                // Only Enter is marked, so a Backspace appears as a plain "a keyDown".
                if (auto* k = dynamic_cast<KeyboardEvent*>(&e); k && k->key() == Key::Enter) line += " Enter";
                if (e.type() == TextField::CHANGE) line += " '" + raw->text() + "'";
                EXPECT_EQ(e.target(), raw) << "events carry the field as their target";
                log.push_back(line);
            });
        // A hidden field takes neither typing nor focus, so it has to be shown before a test can
        // use it.
        f->setVisible(true);
        return f;
    }
    headless::HeadlessRuntime rt;
    std::vector<std::string> log;
};

TEST_F(FakeFieldTest, TypingRaisesKeyDownChangeAndKeyUpForEachCharacter) {
    auto a = field("a");
    // Each letter gives three lines, with the change between key down and key up, and the text
    // grows by a whole letter at a time. Backspace gives three more, and Enter only two, because
    // it changes nothing.
    a->type("سا");
    a->pressKey(Key::Backspace);
    a->pressKey(Key::Enter);
    a->setText("by code");
    EXPECT_EQ(log, (std::vector<std::string>{"a keyDown", "a change 'س'", "a keyUp", "a keyDown", "a change 'سا'",
                                             "a keyUp", "a keyDown", "a change 'س'", "a keyUp", "a keyDown Enter",
                                             "a keyUp Enter"}))
        << "Enter starts no line in a one-line field; text set by code raises nothing";
    EXPECT_EQ(a->text(), "by code");
}

TEST_F(FakeFieldTest, OneFieldHasTheFocusAndAHiddenOrDisposedOneTakesNothing) {
    auto a = field("a"), b = field("b");
    a->setFocus();
    // The old field loses the focus before the new one gains it, so the log has "a focusOut" ahead
    // of "b focusIn".
    b->setFocus();
    EXPECT_EQ(log, (std::vector<std::string>{"a focusIn", "a focusOut", "b focusIn"}));
    EXPECT_FALSE(a->hasFocus());
    log.clear();
    b->setVisible(false);
    b->type("x");
    b->setFocus();
    EXPECT_EQ(log, (std::vector<std::string>{"b focusOut"})) << "hiding takes the focus away";
    EXPECT_EQ(b->text(), "");
    log.clear();
    a->setFocus();
    // Disposed while it has the focus, yet no "a focusOut" follows, unlike hiding. The focus must
    // still be released, as the last check shows.
    a->dispose();
    a->type("x");
    a->setVisible(true);
    a->setFocus();
    EXPECT_EQ(log, (std::vector<std::string>{"a focusIn"})) << "a disposed field raises nothing and cannot come back";
    EXPECT_EQ(rt.textInput().focused(), nullptr);
}

TEST(TextBox, ShowsTheTextSetByCodeInItsSymbolsStyle) {
    headless::HeadlessRuntime rt;
    // The symbol's own text is empty and serves only as a pattern: size, weight and width are
    // taken from it when the box gets its text.
    auto sym = Symbol::make("NumberBox", 1);
    TextArt style;
    style.text = "";
    style.size = 38;
    style.bold = true;
    style.width = 140;
    sym->addArt({style});
    rt.library().add(sym);
    // Registered under the symbol's name, so create() builds a TextBox and the cast below
    // succeeds.
    rt.library().classes().add<TextBox>("NumberBox");
    rt.library().link();
    auto clip = rt.library().create("NumberBox");
    auto* box = dynamic_cast<TextBox*>(clip.get());
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->graphics().isEmpty()) << "empty at first";
    box->setText("2021");
    ASSERT_EQ(box->graphics().shapes().size(), 1u);
    const auto& drawn = std::get<TextArt>(box->graphics().shapes()[0]);
    EXPECT_EQ(drawn.text, "2021");
    EXPECT_EQ(drawn.size, 38);
    EXPECT_TRUE(drawn.bold);
    EXPECT_EQ(drawn.width, 140);
    // Empty text must remove the shape altogether, not leave one with nothing in it.
    box->setText("");
    EXPECT_TRUE(box->graphics().isEmpty());
}

} // namespace
} // namespace rt

/*
 * Checks how JSON content becomes symbols, through two entry points: rt::parseSymbols turns one
 * text into a list of symbols or one error, and rt::loadContentFolder reads a folder tree into an
 * rt::Library with its placements linked by name. The fixture tests parse one shared sample and
 * compare its fields, while a table of broken texts pins the path, symbol, field and message of
 * each error. Folder tests write their own files into a ScratchFolder or read the fixtures, and
 * expect a failed load to leave the library empty. Two tests skip the JSON and call Library::add,
 * then link, because names are resolved only at the link step. Tests that read the diagnostics log
 * must switch capturing on and clear it before the step that writes to it.
 */
#include "rt/ContentLoader.hpp"

#include "rt/Debug.hpp"
#include "rt/Library.hpp"

#include "ScratchFolder.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The folder macro is joined to the text by literal concatenation, so the build has to define it
// as a quoted string. The same path is handed to the parser as the source name, which lets the
// tests compare it with source() and error paths.
const std::string kSamplePath = TEST_FIXTURES_DIR "/content/sample.json";

// Reads in binary mode so the parser gets the bytes exactly as stored, line ends and UTF-8
// included. A file that cannot be opened gives an empty string rather than an exception, so
// callers notice a wrong path only through their own checks.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// GoogleTest builds a new fixture object for each test, so the sample is parsed again every time
// and no test can see changes made by another.
class ContentLoaderSample : public ::testing::Test {
protected:
    void SetUp() override {
        // The two assertions guard everything below: a fatal failure in SetUp keeps the test body
        // from running, so button() and symbols[1] can index without a check of their own.
        m_result = rt::parseSymbols(readFile(kSamplePath), kSamplePath);
        ASSERT_TRUE(m_result) << m_result.error->text();
        ASSERT_EQ(m_result.symbols.size(), 2u);
    }
    // The reference points into m_result, so it lives as long as the fixture object. The button
    // has to stay the first symbol of the sample file.
    const rt::Symbol& button() const { return *m_result.symbols[0]; }
    // Indexes placements in the order the loader keeps them. at() throws on an index past the end,
    // which fails the test instead of reading beyond the list.
    const rt::Placement& child(std::size_t i) const { return button().placements().at(i); }

    // Owns the parsed symbols for the whole test; the references taken in the test bodies all lead
    // back here.
    rt::LoadResult m_result;
};

TEST_F(ContentLoaderSample, SymbolHeaderKeepsClassFramesAndSource) {
    EXPECT_EQ(button().name(), "SampleButton");
    EXPECT_EQ(button().className(), "TouchButton");
    EXPECT_EQ(button().frameCount(), 30);
    EXPECT_EQ(button().source(), kSamplePath);
    // The second symbol leaves out its optional members, so it shows the defaults: the class falls
    // back to the symbol's own name and the timeline to a single frame.
    const rt::Symbol& star = *m_result.symbols[1];
    EXPECT_EQ(star.className(), "Star") << "a symbol without \"class\" is its own class";
    EXPECT_EQ(star.frameCount(), 1) << "\"frames\" defaults to 1";
}

TEST_F(ContentLoaderSample, LabelsStandInTimelineOrderAndMayShareAFrame) {
    // Comparing whole vectors pins the order as well as the content. "intro" and "idle" both sit
    // on frame 1, so labels cannot be stored in a map keyed by frame without losing one.
    const std::vector<rt::FrameLabel> expected{{"intro", 1}, {"idle", 1}, {"press", 10}, {"exit", 30}};
    EXPECT_EQ(button().labels(), expected);
}

TEST_F(ContentLoaderSample, KeysAreSortedAndMissingPropsComeFromThePreviousKey) {
    // Follows one placement through three keys to show what each key takes over from the one
    // before: any prop a key leaves out keeps its last value, while the easing starts empty again
    // each time.
    const rt::Placement& star = child(0);
    EXPECT_EQ(star.name, "star");
    EXPECT_EQ(star.symbolName, "Star");
    EXPECT_EQ(star.firstFrame, 1);
    EXPECT_EQ(star.lastFrame, 30) << "a placement without \"frames\" spans the whole timeline";
    EXPECT_EQ(star.depth, 0);
    ASSERT_EQ(star.keys.size(), 3u);

    const rt::Keyframe& k1 = star.keys[0];
    EXPECT_EQ(k1.frame, 1);
    EXPECT_EQ(k1.ease, "easeOutQuad");
    EXPECT_DOUBLE_EQ(k1.props.x, 10);
    EXPECT_DOUBLE_EQ(k1.props.y, 20);
    // The chain of inheritance needs a starting point: props given on the placement itself feed
    // the first key, and from there scaleX 2 travels on to frame 10.
    EXPECT_DOUBLE_EQ(k1.props.scaleX, 2) << "the first key starts from the placement-level values";
    EXPECT_DOUBLE_EQ(k1.props.alpha, 1);
    EXPECT_TRUE(k1.props.visible);

    const rt::Keyframe& k10 = star.keys[1];
    EXPECT_EQ(k10.frame, 10);
    EXPECT_EQ(k10.ease, "linear");
    EXPECT_DOUBLE_EQ(k10.props.x, 100);
    // The y of 20 was last seen on the key at frame 1, so this checks a carried value next to an x
    // that changed from 10 to 100.
    EXPECT_DOUBLE_EQ(k10.props.y, 20);
    EXPECT_DOUBLE_EQ(k10.props.scaleX, 2);
    EXPECT_FALSE(k10.props.visible);

    const rt::Keyframe& k20 = star.keys[2];
    EXPECT_EQ(k20.frame, 20);
    // An easing describes the move from its key to the next one. The last key has no next one, and
    // the broken cases below even refuse an easing written there, so inheriting "linear" would
    // give it a value that the format forbids.
    EXPECT_TRUE(k20.ease.empty()) << "an easing is not inherited";
    EXPECT_DOUBLE_EQ(k20.props.x, 100);
    EXPECT_DOUBLE_EQ(k20.props.alpha, 0.5);
    EXPECT_DOUBLE_EQ(k20.props.rotation, -90);
    // Visibility went false on frame 10 and is inherited like the numbers; a default of true
    // applied per key would make the star reappear here.
    EXPECT_FALSE(k20.props.visible);

    // The eased keys drive the motion between them.
    EXPECT_DOUBLE_EQ(star.propsAt(15).x, 100);
    // Frame 15 lies halfway between the keys at 10 and 20, and the key at 10 is linear, so alpha
    // goes from 1 to 0.5 and gives 1 + 0.5 * (0.5 - 1) = 0.75. The x is 100 on both keys and stays
    // there.
    EXPECT_DOUBLE_EQ(star.propsAt(15).alpha, 0.75);
}

TEST_F(ContentLoaderSample, SpanStartingBeforeItsFirstKeyHoldsThatKeysLook) {
    // The span opens on frame 5 but the eased key stands on frame 8, so the key list has to begin
    // with one on frame 5. That way every frame of the span has a key at or before it.
    const rt::Placement& late = child(1);
    EXPECT_EQ(late.firstFrame, 5);
    EXPECT_EQ(late.lastFrame, 30);
    EXPECT_EQ(late.depth, 7);
    ASSERT_EQ(late.keys.size(), 3u);
    EXPECT_EQ(late.keys[0].frame, 5);
    // The key on frame 5 must not pick up the easing of the one on frame 8, or the bounce would
    // start three frames early.
    EXPECT_TRUE(late.keys[0].ease.empty());
    EXPECT_DOUBLE_EQ(late.keys[0].props.x, 40);
    EXPECT_EQ(late.keys[1].frame, 8);
    EXPECT_EQ(late.keys[1].ease, "easeOutBounce");
    EXPECT_DOUBLE_EQ(late.keys[1].props.color.redMultiplier, 0.5);
    EXPECT_DOUBLE_EQ(late.keys[1].props.color.alphaOffset, -20);
    // Only some channels of the transform differ from neutral; a multiplier that is not given
    // stays at 1, not 0, which would wipe the channel out.
    EXPECT_DOUBLE_EQ(late.keys[1].props.color.greenMultiplier, 1);
    // Compares the complete transform, so a loader that carried over only the red multiplier and
    // dropped the alpha offset would fail here.
    EXPECT_EQ(late.keys[2].props.color, late.keys[1].props.color) << "the colour transform is inherited whole";
    EXPECT_DOUBLE_EQ(late.keys[2].props.x, 80);
}

TEST_F(ContentLoaderSample, PlacementLevelValuesGiveOneHeldKey) {
    // Covers the short form in which a placement carries its props directly and has no key list.
    // The loader still produces one key, so code that reads placements never has to deal with an
    // empty list; an explicit empty "keys" list is refused instead.
    const rt::Placement& p = child(2);
    EXPECT_TRUE(p.name.empty());
    EXPECT_EQ(p.depth, 2) << "the default depth is the position in the list";
    EXPECT_FALSE(p.pointerEnabled);
    EXPECT_FALSE(p.childPointerEnabled);
    ASSERT_EQ(p.keys.size(), 1u);
    const rt::Keyframe& k = p.keys[0];
    EXPECT_EQ(k.frame, 10);
    // With a single key there is nothing to move towards, so the easing has to be empty.
    EXPECT_TRUE(k.ease.empty());
    EXPECT_DOUBLE_EQ(k.props.x, 3);
    EXPECT_DOUBLE_EQ(k.props.y, -4);
    EXPECT_DOUBLE_EQ(k.props.scaleX, 1);
    EXPECT_DOUBLE_EQ(k.props.scaleY, 0.5);
    EXPECT_DOUBLE_EQ(k.props.alpha, 0.25);
    // Builds the transform expected from a half-strength tint. The multipliers fall to 1 - 0.5 =
    // 0.5, and each offset is half a colour channel: 255 * 0.5 = 127.5 for red, 128 * 0.5 = 64 for
    // green and 0 for blue. The offsets are not rounded, so 127.5 has to survive as it is.
    rt::ColorTransform tint;
    tint.redMultiplier = tint.greenMultiplier = tint.blueMultiplier = 0.5;
    tint.redOffset = 127.5;
    tint.greenOffset = 64;
    tint.blueOffset = 0;
    EXPECT_EQ(k.props.color, tint);

    // The first child shows both flags as true, so the two false values above are known to come
    // from the content and not from a default.
    EXPECT_TRUE(child(0).pointerEnabled);
    EXPECT_TRUE(child(0).childPointerEnabled);
    // Parsing one text cannot know which symbols other files define, so the name is kept as
    // written. The folder test below shows what becomes of it once all files are in the library.
    EXPECT_EQ(child(3).symbolName, "Missing") << "an unknown symbol is the library's to judge, not the loader's";
}

TEST_F(ContentLoaderSample, EveryArtKindKeepsItsFields) {
    // Walks the art list by index, so the order of shapes in the sample matters. std::get throws
    // when a shape holds another type, which makes each call a check of the art kind as well as an
    // access to its fields.
    const auto& art = button().art();
    ASSERT_EQ(art.size(), 8u);

    const auto& rect = std::get<rt::RectArt>(art[0].shape);
    EXPECT_DOUBLE_EQ(rect.x, -60);
    EXPECT_DOUBLE_EQ(rect.y, -20);
    EXPECT_DOUBLE_EQ(rect.width, 120);
    EXPECT_DOUBLE_EQ(rect.height, 40);
    EXPECT_DOUBLE_EQ(rect.radius, 8);
    EXPECT_EQ(rect.paint.fill, rt::Color::rgb(0xffcc00));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments. The expected alpha is one byte scaled to the range 0 to 1: 128 / 255, about
    // 0.502, and not exactly one half.
    EXPECT_EQ(rect.paint.stroke, (rt::Color{0x80, 0x40, 0x00, 128 / 255.0}));
    EXPECT_DOUBLE_EQ(rect.paint.strokeWidth, 3);
    EXPECT_TRUE(art[0].covers(1) && art[0].covers(30)) << "art without \"frames\" shows on every frame";

    const auto& ellipse = std::get<rt::EllipseArt>(art[1].shape);
    EXPECT_DOUBLE_EQ(ellipse.cx, 1);
    EXPECT_DOUBLE_EQ(ellipse.cy, 2);
    EXPECT_DOUBLE_EQ(ellipse.rx, 30);
    EXPECT_DOUBLE_EQ(ellipse.ry, 10);
    // A paint that was not given is an empty optional, which is different from a black one:
    // compare the circle below, whose stroke is rgb(0) and is present.
    EXPECT_FALSE(ellipse.paint.stroke);

    // A circle has no type of its own; it is stored as an ellipse with both radii set to the same
    // value, here 4, so drawing and hit-testing code needs to handle only one of them.
    const auto& circle = std::get<rt::EllipseArt>(art[2].shape);
    EXPECT_DOUBLE_EQ(circle.cx, -5);
    EXPECT_DOUBLE_EQ(circle.cy, 6);
    EXPECT_DOUBLE_EQ(circle.rx, 4);
    EXPECT_DOUBLE_EQ(circle.ry, 4);
    EXPECT_FALSE(circle.paint.fill);
    EXPECT_EQ(circle.paint.stroke, rt::Color::rgb(0));
    EXPECT_DOUBLE_EQ(circle.paint.strokeWidth, 1);

    const auto& polygon = std::get<rt::PolygonArt>(art[3].shape);
    // Points are kept in the order written, taken in pairs from a flat list: 0, 0, 10, 0, 5, 8.5
    // gives three corners.
    const std::vector<rt::Point> triangle{{0, 0}, {10, 0}, {5, 8.5}};
    EXPECT_EQ(polygon.points, triangle);

    using Op = rt::PathCommand::Op;
    const auto& path = std::get<rt::PathArt>(art[4].shape);
    ASSERT_EQ(path.commands.size(), 8u);
    // Eight operations are expected although one of them has no letter in the path text: the
    // second Line comes from a further number pair after the first. The size assertion above keeps
    // the loop inside the list.
    const Op ops[] = {Op::Move, Op::Line, Op::Line, Op::Quad, Op::Cubic, Op::Close, Op::Move, Op::Line};
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(path.commands[i].op, ops[i]) << "command " << i;
    EXPECT_EQ(path.commands[2].p[0], (rt::Point{20, 5})) << "a repeated pair repeats the line";
    EXPECT_EQ(path.commands[3].p[0], (rt::Point{25, 10}));
    // A curve's points are stored in path order with the end point last, so it is p[1] for Quad
    // and p[2] for Cubic.
    EXPECT_EQ(path.commands[3].p[1], (rt::Point{30, 0}));
    EXPECT_EQ(path.commands[4].p[2], (rt::Point{5, 6}));
    // A path may go on after Close, but only with a new command; here a second Move opens another
    // outline within the same art.
    EXPECT_EQ(path.commands[6].p[0], (rt::Point{-15, 0.5}));
    EXPECT_EQ(path.commands[7].p[0], (rt::Point{2, -3}));

    const auto& text = std::get<rt::TextArt>(art[5].shape);
    // The text is compared as UTF-8 bytes in logical order. Right-to-left layout is not the
    // loader's work, and the right alignment below is a separate field.
    EXPECT_EQ(text.text, "اضغط");
    EXPECT_EQ(text.font, "Amiri");
    EXPECT_DOUBLE_EQ(text.size, 32);
    EXPECT_EQ(text.color, rt::Color::rgb(0x223344));
    EXPECT_TRUE(text.bold);
    EXPECT_EQ(text.align, rt::TextAlign::Right);
    EXPECT_EQ(text.valign, rt::TextVAlign::Top);
    EXPECT_DOUBLE_EQ(text.x, -50);
    EXPECT_DOUBLE_EQ(text.y, -18);
    EXPECT_DOUBLE_EQ(text.width, 100);
    EXPECT_DOUBLE_EQ(text.height, 36);

    const auto& glyph = std::get<rt::GlyphArt>(art[6].shape);
    EXPECT_EQ(glyph.glyph, "⭐");
    EXPECT_EQ(glyph.font, "Noto Color Emoji");
    EXPECT_DOUBLE_EQ(glyph.cx, 40);
    EXPECT_DOUBLE_EQ(glyph.cy, -2);
    EXPECT_DOUBLE_EQ(glyph.size, 28);

    const auto& bitmap = std::get<rt::BitmapArt>(art[7].shape);
    EXPECT_EQ(bitmap.file, "images/shine.png");
    EXPECT_DOUBLE_EQ(bitmap.width, 16);
    EXPECT_EQ(art[7].firstFrame, 10);
    EXPECT_EQ(art[7].lastFrame, 20);
    // Both ends of a frame range are included: with frames 10 to 20 the bitmap is off on 9 and on
    // 21, the nearest frames outside.
    EXPECT_FALSE(art[7].covers(9));
    EXPECT_FALSE(art[7].covers(21));
}

TEST(ContentLoader, GradientFillKeepsItsLineAndStopsAndCountsAsFilled) {
    // The stops arrive as one flat list that alternates offset and colour, so six entries make
    // three stops. at() throws if the text failed to parse, so the test fails there instead of
    // reading an empty list.
    const auto result = rt::parseSymbols(
        R"({"name": "Sky", "art": [{"kind": "rect", "width": 10, "height": 100, "gradient": [0, 0, 0, 100],
            "stops": [0, "#204080", 0.6, "#a0c0e0", 1, "#ffffff80"], "stroke": "#000000"}]})",
        "sky.json");
    const auto& rect = std::get<rt::RectArt>(result.symbols.at(0)->art().at(0).shape);
    ASSERT_TRUE(rect.paint.gradient);
    EXPECT_EQ(rect.paint.gradient->from, (rt::Point{0, 0}));
    EXPECT_EQ(rect.paint.gradient->to, (rt::Point{0, 100}));
    // The last colour has eight hex digits, and the final pair is its alpha: 0x80 is 128, so 128 /
    // 255. The first two have six digits and are opaque.
    const std::vector<std::pair<double, rt::Color>> stops{
        {0, rt::Color::rgb(0x204080)}, {0.6, rt::Color::rgb(0xa0c0e0)}, {1, rt::Color::rgb(0xffffff, 128 / 255.0)}};
    EXPECT_EQ(rect.paint.gradient->stops, stops);
    // The solid fill is set to the colour of the first stop. Code that only asks whether a shape
    // has a fill, such as hit-testing, therefore works for gradients without knowing about them.
    EXPECT_EQ(rect.paint.fill, rt::Color::rgb(0x204080)) << "a gradient fill is hit as a filled shape";
    EXPECT_EQ(rect.paint.stroke, rt::Color::rgb(0));
}

TEST_F(ContentLoaderSample, HitAreaIsKeptApartFromTheArt) {
    // Hit shapes sit in a list of their own, as bare shapes with no frame range, which is why
    // std::get is applied to the entry directly and not to a .shape member. Giving "frames" on one
    // is an error in the table below.
    ASSERT_EQ(button().hitArea().size(), 1u);
    const auto& hit = std::get<rt::RectArt>(button().hitArea()[0]);
    EXPECT_EQ((rt::Rect{hit.x, hit.y, hit.width, hit.height}), (rt::Rect{-70, -30, 140, 60}));
    EXPECT_FALSE(hit.paint.fill) << "an unpainted hit shape is still hit-tested";
    EXPECT_TRUE(m_result.symbols[1]->hitArea().empty());
}

// One row of the broken-input table: a text and the exact place its error must name. Path, symbol
// and field are compared in full, the message only in part, so wording can change around the part
// that matters.
struct BrokenCase {
    const char* what;
    // Passed on as a plain C string, so a raw zero byte would end the text early; control
    // characters have to be written as JSON escapes.
    const char* json;
    const char* symbol;
    // A path from the symbol down to the fault, with dots for members and zero-based brackets for
    // list entries; it is empty when the whole text is at fault. Entries count in the order
    // written, not sorted: keys on frames 4, 2, 4 clash at keys[2], and the message points to
    // keys[0].
    const char* field;
    // Limits that depend on the symbol appear with their real numbers: in a symbol of 4 frames, a
    // label on frame 5 has to yield "from 1 to 4".
    const char* message;  // a part of the message
};

// Wraps a symbol body (the members after "name") into a symbol called Foo.
#define FOO(body) "{\"name\": \"Foo\", " body "}"

// Most rows hold a single fault, so the error can only come from it. Path positions count from 1
// and may lie just past the end: "M 0 0 L 5" has nine characters, and the missing coordinate is
// reported at 10. Two children may share a depth unless their spans meet: 1 to 4 and 4 to 9 clash
// on frame 4, because both ends are included. Symbols in a family are judged in order, so a
// repeated name in second place is reported before a nameless third member.
const BrokenCase kBroken[] = {
    {"text that is not JSON", "{\"name\": \"Foo\"", "<file>", "", "invalid JSON"},
    {"a number too large for a double", FOO("\"frames\": 1e400"), "<file>", "", "invalid JSON"},
    {"a file that is a list", "[]", "<file>", "", "expected a symbol object"},
    {"a symbol without a name", "{\"frames\": 2}", "<file>", "name", "required"},
    {"an empty name", "{\"name\": \"\"}", "<file>", "name", "non-empty string"},
    {"a name that is a number", "{\"name\": 5}", "<file>", "name", "string"},
    {"a family member without a name", "{\"symbols\": [{\"name\": \"A\"}, {\"frames\": 2}]}", "<file>",
     "symbols[1].name", "required"},
    {"a family that is not a list", "{\"symbols\": {\"name\": \"A\"}}", "<file>", "symbols", "list"},
    {"a family file with other members", "{\"symbols\": [], \"name\": \"A\"}", "<file>", "name", "unknown field"},
    {"one name twice in a family", "{\"symbols\": [{\"name\": \"A\"}, {\"name\": \"A\"}]}", "A", "name",
     "symbols[0]"},
    {"a misspelt symbol field", FOO("\"frame\": 3"), "Foo", "frame", "unknown field"},
    {"no frames", FOO("\"frames\": 0"), "Foo", "frames", "from 1 to 100000"},
    {"too many frames", FOO("\"frames\": 100001"), "Foo", "frames", "from 1 to 100000"},
    {"a fractional frame count", FOO("\"frames\": 2.5"), "Foo", "frames", "whole number"},
    {"a frame count in quotes", FOO("\"frames\": \"3\""), "Foo", "frames", "whole number"},
    {"a frame count beyond 64 bits", FOO("\"frames\": 18446744073709551615"), "Foo", "frames", "whole number"},
    {"an empty class", FOO("\"class\": \"\""), "Foo", "class", "non-empty"},
    {"a label past the last frame", FOO("\"frames\": 4, \"labels\": [[\"a\", 1], [\"b\", 5]]"), "Foo", "labels[1][1]",
     "from 1 to 4"},
    {"a label that is not a pair", FOO("\"labels\": [[\"a\"]]"), "Foo", "labels[0]", "[name, frame]"},
    {"labels given as an object", FOO("\"labels\": {\"a\": 1}"), "Foo", "labels", "list"},
    {"one label name twice", FOO("\"frames\": 3, \"labels\": [[\"a\", 1], [\"a\", 3]]"), "Foo", "labels[1][0]",
     "labels[0]"},
    {"a placement without a symbol", FOO("\"children\": [{\"name\": \"x\"}]"), "Foo", "children[0].symbol", "required"},
    {"a placement that is a string", FOO("\"children\": [\"Star\"]"), "Foo", "children[0]", "placement"},
    {"a span that runs backwards", FOO("\"frames\": 9, \"children\": [{\"symbol\": \"S\", \"frames\": [3, 2]}]"), "Foo",
     "children[0].frames", "first <= last"},
    {"a span past the last frame", FOO("\"frames\": 9, \"children\": [{\"symbol\": \"S\", \"frames\": [3, 10]}]"),
     "Foo", "children[0].frames[1]", "from 1 to 9"},
    {"a key value of the wrong type",
     FOO("\"frames\": 9, \"children\": [{\"symbol\": \"S\"}, {\"symbol\": \"S\"}, {\"symbol\": \"S\", \"keys\": "
         "[{\"frame\": 1, \"x\": \"abc\"}]}]"),
     "Foo", "children[2].keys[0].x", "expected a number"},
    {"a key without a frame", FOO("\"children\": [{\"symbol\": \"S\", \"keys\": [{\"x\": 1}]}]"), "Foo",
     "children[0].keys[0].frame", "required"},
    {"a key outside its span",
     FOO("\"frames\": 9, \"children\": [{\"symbol\": \"S\", \"frames\": [2, 5], \"keys\": [{\"frame\": 6}]}]"), "Foo",
     "children[0].keys[0].frame", "2..5"},
    {"two keys on one frame",
     FOO("\"frames\": 9, \"children\": [{\"symbol\": \"S\", \"keys\": [{\"frame\": 4}, {\"frame\": 2}, {\"frame\": "
         "4}]}]"),
     "Foo", "children[0].keys[2].frame", "keys[0]"},
    {"an empty key list", FOO("\"children\": [{\"symbol\": \"S\", \"keys\": []}]"), "Foo", "children[0].keys",
     "at least one key"},
    {"an unknown easing",
     FOO("\"frames\": 9, \"children\": [{\"symbol\": \"S\", \"keys\": [{\"frame\": 1, \"ease\": \"easeOutQuint\"}, "
         "{\"frame\": 5}]}]"),
     "Foo", "children[0].keys[0].ease", "unknown easing 'easeOutQuint'"},
    {"an easing on the last key",
     FOO("\"frames\": 9, \"children\": [{\"symbol\": \"S\", \"keys\": [{\"frame\": 1}, {\"frame\": 5, \"ease\": "
         "\"linear\"}]}]"),
     "Foo", "children[0].keys[1].ease", "last key"},
    {"a misspelt key prop", FOO("\"children\": [{\"symbol\": \"S\", \"keys\": [{\"frame\": 1, \"scalex\": 2}]}]"),
     "Foo", "children[0].keys[0].scalex", "unknown field"},
    {"an alpha given in percent", FOO("\"children\": [{\"symbol\": \"S\", \"alpha\": 50}]"), "Foo",
     "children[0].alpha", "from 0 to 1"},
    {"a visibility given as a number", FOO("\"children\": [{\"symbol\": \"S\", \"visible\": 1}]"), "Foo",
     "children[0].visible", "true or false"},
    {"a misspelt colour transform field", FOO("\"children\": [{\"symbol\": \"S\", \"color\": {\"red\": 1}}]"), "Foo",
     "children[0].color.red", "unknown field"},
    {"a tint with a transform field",
     FOO("\"children\": [{\"symbol\": \"S\", \"color\": {\"tint\": \"#ffffff\", \"redOffset\": 1}}]"), "Foo",
     "children[0].color.redOffset", "unknown field"},
    {"a tint with an alpha", FOO("\"children\": [{\"symbol\": \"S\", \"color\": {\"tint\": \"#ffffff80\"}}]"), "Foo",
     "children[0].color.tint", "#rrggbb"},
    {"a tint amount above 1", FOO("\"children\": [{\"symbol\": \"S\", \"color\": {\"tint\": \"#ffffff\", \"amount\": 2}}]"),
     "Foo", "children[0].color.amount", "from 0 to 1"},
    {"a depth beyond int", FOO("\"children\": [{\"symbol\": \"S\", \"depth\": 99999999999}]"), "Foo",
     "children[0].depth", "whole number"},
    {"a depth far below int", FOO("\"children\": [{\"symbol\": \"S\", \"depth\": -99999999999}]"), "Foo",
     "children[0].depth", "whole number"},
    {"two children on one depth at once",
     FOO("\"frames\": 9, \"children\": [{\"symbol\": \"S\", \"frames\": [1, 4]}, {\"symbol\": \"T\", \"frames\": [4, "
         "9], \"depth\": 0}]"),
     "Foo", "children[1].depth", "children[0]"},
    {"a pointer flag given as text", FOO("\"children\": [{\"symbol\": \"S\", \"childPointer\": \"no\"}]"), "Foo",
     "children[0].childPointer", "true or false"},
    {"art without a kind", FOO("\"art\": [{\"x\": 1}]"), "Foo", "art[0].kind", "required"},
    {"an unknown art kind", FOO("\"art\": [{\"kind\": \"square\"}]"), "Foo", "art[0].kind", "unknown kind 'square'"},
    {"a field of another kind", FOO("\"art\": [{\"kind\": \"circle\", \"r\": 2, \"rx\": 3}]"), "Foo", "art[0].rx",
     "unknown field"},
    {"a rectangle without a width", FOO("\"art\": [{\"kind\": \"rect\", \"height\": 4}]"), "Foo", "art[0].width",
     "required"},
    {"a negative radius", FOO("\"art\": [{\"kind\": \"circle\", \"r\": -1}]"), "Foo", "art[0].r", "from 0 to 100000"},
    {"a colour given by name", FOO("\"art\": [{\"kind\": \"circle\", \"r\": 2, \"fill\": \"red\"}]"), "Foo",
     "art[0].fill", "#rrggbb"},
    {"a colour with a bad digit", FOO("\"art\": [{\"kind\": \"circle\", \"r\": 2, \"stroke\": \"#12345g\"}]"), "Foo",
     "art[0].stroke", "#rrggbb"},
    {"a gradient with one stop",
     FOO("\"art\": [{\"kind\": \"rect\", \"width\": 1, \"height\": 1, \"gradient\": [0, 0, 0, 1], "
         "\"stops\": [0, \"#000000\"]}]"),
     "Foo", "art[0].stops", "at least 2 stops"},
    {"gradient stops out of order",
     FOO("\"art\": [{\"kind\": \"rect\", \"width\": 1, \"height\": 1, \"gradient\": [0, 0, 0, 1], "
         "\"stops\": [0.5, \"#000000\", 0.2, \"#ffffff\"]}]"),
     "Foo", "art[0].stops[2]", "not below the one before"},
    {"a gradient beside a fill",
     FOO("\"art\": [{\"kind\": \"circle\", \"r\": 1, \"fill\": \"#ffffff\", \"gradient\": [0, 0, 0, 1], "
         "\"stops\": [0, \"#000000\", 1, \"#ffffff\"]}]"),
     "Foo", "art[0].fill", "in place of"},
    {"gradient stops without their line",
     FOO("\"art\": [{\"kind\": \"circle\", \"r\": 1, \"stops\": [0, \"#000000\", 1, \"#ffffff\"]}]"), "Foo",
     "art[0].stops", "\"gradient\" line"},
    {"a polygon with an odd coordinate count", FOO("\"art\": [{\"kind\": \"polygon\", \"points\": [0, 0, 1, 0, 1]}]"),
     "Foo", "art[0].points", "at least 3 points"},
    {"a polygon point that is not a number",
     FOO("\"art\": [{\"kind\": \"polygon\", \"points\": [0, 0, 1, 0, 1, null]}]"), "Foo", "art[0].points[5]",
     "number"},
    {"a path with a relative command", FOO("\"art\": [{\"kind\": \"path\", \"d\": \"m 0 0\"}]"), "Foo", "art[0].d",
     "at character 1: unsupported command 'm'"},
    {"a path missing a coordinate", FOO("\"art\": [{\"kind\": \"path\", \"d\": \"M 0 0 L 5\"}]"), "Foo", "art[0].d",
     "at character 10: expected a number"},
    {"a path that starts with a line", FOO("\"art\": [{\"kind\": \"path\", \"d\": \"L 1 1\"}]"), "Foo", "art[0].d",
     "at character 1: a path starts with M"},
    {"numbers after a close", FOO("\"art\": [{\"kind\": \"path\", \"d\": \"M0 0L1 1Z 5 5\"}]"), "Foo", "art[0].d",
     "at character 11: expected a command after Z"},
    {"a path command without numbers", FOO("\"art\": [{\"kind\": \"path\", \"d\": \"M 0 0 L Z\"}]"), "Foo", "art[0].d",
     "at character 9: expected a number"},
    {"an infinite path number", FOO("\"art\": [{\"kind\": \"path\", \"d\": \"M 0 1e999\"}]"), "Foo", "art[0].d",
     "at character 5: expected a number"},
    {"a path number spelt inf", FOO("\"art\": [{\"kind\": \"path\", \"d\": \"M 0 -inf\"}]"), "Foo", "art[0].d",
     "at character 5: expected a number"},
    {"an empty path", FOO("\"art\": [{\"kind\": \"path\", \"d\": \" \"}]"), "Foo", "art[0].d", "starting with M"},
    {"a text alignment not offered", FOO("\"art\": [{\"kind\": \"text\", \"text\": \"ب\", \"align\": \"justify\"}]"),
     "Foo", "art[0].align", "\"left\", \"center\" or \"right\""},
    {"a vertical alignment not offered", FOO("\"art\": [{\"kind\": \"text\", \"text\": \"ب\", \"valign\": \"centre\"}]"),
     "Foo", "art[0].valign", "\"top\", \"middle\" or \"bottom\""},
    {"a text without text", FOO("\"art\": [{\"kind\": \"text\", \"size\": 12}]"), "Foo", "art[0].text", "required"},
    {"a glyph of size 0", FOO("\"art\": [{\"kind\": \"glyph\", \"glyph\": \"🐄\", \"size\": 0}]"), "Foo",
     "art[0].size", "above 0"},
    {"a glyph outline of negative width",
     FOO("\"art\": [{\"kind\": \"glyph\", \"glyph\": \"🐄\", \"outline\": -1}]"), "Foo", "art[0].outline", "from 0 to 100000"},
    {"a text too tall to draw", FOO("\"art\": [{\"kind\": \"text\", \"text\": \"ب\", \"size\": 100000}]"), "Foo",
     "art[0].size", "above 0, at most 4096"},
    {"a glyph too big to draw", FOO("\"art\": [{\"kind\": \"glyph\", \"glyph\": \"🐄\", \"size\": 5000}]"), "Foo",
     "art[0].size", "at most 4096"},
    {"a coordinate far off the stage", FOO("\"children\": [{\"symbol\": \"S\", \"x\": 1e9}]"), "Foo", "children[0].x",
     "from -100000 to 100000"},
    {"a scale no drawing can take", FOO("\"children\": [{\"symbol\": \"S\", \"scaleY\": -2000}]"), "Foo",
     "children[0].scaleY", "from -1000 to 1000"},
    {"a path point far off the stage", FOO("\"art\": [{\"kind\": \"path\", \"d\": \"M 0 0 L 300000 1\"}]"), "Foo",
     "art[0].d", "from -100000 to 100000"},
    {"a bitmap outside the content folder",
     FOO("\"art\": [{\"kind\": \"bitmap\", \"file\": \"images/../../secret.png\", \"width\": 1, \"height\": 1}]"), "Foo",
     "art[0].file", "inside the content folder"},
    {"a bitmap at an absolute path",
     FOO("\"art\": [{\"kind\": \"bitmap\", \"file\": \"/etc/passwd\", \"width\": 1, \"height\": 1}]"), "Foo",
     "art[0].file", "inside the content folder"},
    {"art frames starting at 0", FOO("\"frames\": 3, \"art\": [{\"kind\": \"circle\", \"r\": 2, \"frames\": [0, 2]}]"),
     "Foo", "art[0].frames[0]", "from 1 to 3"},
    {"a hit area shape with frames", FOO("\"hitArea\": [{\"kind\": \"circle\", \"r\": 2, \"frames\": [1, 1]}]"), "Foo",
     "hitArea[0].frames", "no frames"},
    {"a hit area of the wrong type", FOO("\"hitArea\": {\"kind\": \"circle\", \"r\": 2}"), "Foo", "hitArea", "list"},
    {"a member given twice", "{\"name\": \"Foo\", \"frames\": 2, \"frames\": 3}", "Foo", "frames", "given twice"},
    {"a member given twice deep in a family",
     "{\"symbols\": [{\"name\": \"A\"}, {\"name\": \"B\", \"children\": [{\"symbol\": \"A\"}, {\"symbol\": \"A\", "
     "\"keys\": [{\"frame\": 1, \"x\": 1, \"x\": 2}]}]}]}",
     "B", "children[1].keys[0].x", "given twice"},
    // A family's symbols are read as the text is parsed; a fault of the text or of the file's
    // other members is still named before the first broken symbol.
    {"a broken family member, then text cut short", "{\"symbols\": [{\"frames\": 2}, {\"name\": \"B\"}", "<file>", "",
     "invalid JSON"},
    {"a broken family member, then a member given twice",
     "{\"symbols\": [{\"frames\": 2}, {\"name\": \"B\", \"frames\": 1, \"frames\": 2}]}", "B", "frames", "given twice"},
    {"a broken family member, then an unknown member of the file",
     "{\"symbols\": [{\"frames\": 2}], \"name\": \"A\"}", "<file>", "name", "unknown field"},
    {"a broken family member and a broken cue block",
     "{\"symbols\": [{\"frames\": 2}], \"cueBlocks\": {\"two words\": []}}", "<file>", "cueBlocks.two words", "one word"},
    {"a family member named twice", "{\"symbols\": [{\"name\": \"A\"}, {\"name\": \"A\"}, {\"frames\": 2}]}", "A", "name",
     "also defined by symbols[0]"},
};

TEST(ContentLoader, BrokenInputNamesFileSymbolAndField) {
    const std::string path = "content/broken.json";
    for (const auto& c : kBroken) {
        // Adds the row's description to every failure inside the loop, since the line number is
        // the same for all rows.
        SCOPED_TRACE(c.what);
        const auto result = rt::parseSymbols(c.json, path);
        if (result) {
            ADD_FAILURE() << "loaded: " << c.json;
            // Skips to the next row because a successful result has no error to dereference; the
            // remaining rows still run.
            continue;
        }
        // A failed parse gives no symbols at all, even when earlier members of a family were fine,
        // so a caller cannot use half a file by mistake.
        EXPECT_TRUE(result.symbols.empty());
        const rt::ContentError& e = *result.error;
        EXPECT_EQ(e.path, path);
        EXPECT_EQ(e.symbol, c.symbol);
        EXPECT_EQ(e.field, c.field);
        EXPECT_NE(e.message.find(c.message), std::string::npos) << "message: " << e.message;
    }
}

TEST(ContentLoader, ErrorTextReadsAsOneLine) {
    const auto named = rt::parseSymbols(
        R"({"name": "Foo", "children": [{"symbol": "S"}, {"symbol": "S"}, {"symbol": "S", "keys": [{"frame": 1, "x": "abc"}]}]})",
        "content/x.json");
    ASSERT_FALSE(named);
    EXPECT_EQ(named.error->text(), "content/x.json: symbol 'Foo': field 'children[2].keys[0].x': expected a number");

    const auto unnamed = rt::parseSymbols("{\"frames\": 2}", "content/y.json");
    ASSERT_FALSE(unnamed);
    EXPECT_EQ(unnamed.error->text(), "content/y.json: <file>: field 'name': required field is missing");

    const auto syntax = rt::parseSymbols("{", "content/z.json");
    ASSERT_FALSE(syntax);
    // rfind with start position 0 matches only at the beginning, so this tests a prefix. The rest
    // of the line is left open because it may hold the JSON parser's own details.
    EXPECT_EQ(syntax.error->text().rfind("content/z.json: <file>: invalid JSON", 0), 0u) << syntax.error->text();
}

TEST(ContentLoader, EveryPrefixOfAContentFileLoadsOrFailsCleanly) {
    // Cuts the sample at every byte, including inside a number, a string or a multi-byte
    // character, and asks for a proper result each time: either symbols, or an error with a path
    // and a message. A crash or an exception would fail the test too.
    const std::string text = readFile(kSamplePath);
    ASSERT_FALSE(text.empty());
    // Runs from the empty text up to and including the complete one, hence <= and not <.
    for (std::size_t n = 0; n <= text.size(); ++n) {
        const auto result = rt::parseSymbols(std::string_view(text).substr(0, n), kSamplePath);
        // A shorter prefix can be valid as well, for instance when only a final line break is cut
        // off, so success is allowed as long as it brings symbols.
        if (result) {
            EXPECT_FALSE(result.symbols.empty()) << "prefix of " << n << " bytes";
        } else {
            EXPECT_EQ(result.error->path, kSamplePath);
            EXPECT_FALSE(result.error->message.empty()) << "prefix of " << n << " bytes";
            EXPECT_TRUE(result.symbols.empty());
        }
    }
    EXPECT_TRUE(rt::parseSymbols(text, kSamplePath));
}

TEST(ContentLoader, FolderLoadsEveryJsonFileAndLinksAcrossFiles) {
    // The log is shared by the whole process, not owned by the library, so lines left by earlier
    // tests are cleared before the load writes its own.
    rt::diagnostics().setCapturing(true);
    rt::diagnostics().clear();
    rt::Library library;
    const fs::path dir = TEST_FIXTURES_DIR "/content";
    const auto error = rt::loadContentFolder(dir, library);
    ASSERT_FALSE(error) << error->text();

    // The names are expected in alphabetical order, whichever file each came from. One of them
    // lives in a subfolder, so this also shows that the folder is searched in depth.
    EXPECT_EQ(library.symbolNames(), (std::vector<std::string>{"Cow", "SampleButton", "Star"}))
        << "the text file beside the content is not read";
    const rt::Symbol* cow = library.find("Cow");
    ASSERT_NE(cow, nullptr);
    EXPECT_EQ(cow->source(), (dir / "actors" / "Cow.json").string());
    EXPECT_EQ(cow->className(), "CowActor");
    ASSERT_EQ(cow->placements().size(), 1u);
    // Compares addresses: the placement has to point to the very symbol the library holds, not to
    // a copy of it.
    EXPECT_EQ(cow->placements()[0].symbol, library.find("Star")) << "a placement finds a symbol of another file";

    const rt::Symbol* button = library.find("SampleButton");
    ASSERT_NE(button, nullptr);
    // The sample has a placement of "Missing", which no file defines. Since every placement left
    // here has a symbol, that one must have been removed by linking, and the log line searched for
    // below is the only trace of it.
    for (const auto& p : button->placements()) EXPECT_NE(p.symbol, nullptr) << p.symbolName;
    bool noted = false;
    for (const auto& line : rt::diagnostics().take()) noted = noted || line.find("Missing") != std::string::npos;
    EXPECT_TRUE(noted) << "the placement of an unknown symbol is noted in the diagnostics log";
    rt::diagnostics().setCapturing(false);
}

TEST(ContentLoader, SymbolNameDefinedInTwoFilesNamesBoth) {
    ScratchFolder folder{"content-loader-test"};
    // Folder "a" sorts before "b", so this file counts as the first definition and the one in the
    // family as the repeat.
    const auto first = folder.write("a/Foo.json", R"({"name": "Foo"})");
    const auto second = folder.write("b/family.json", R"({"symbols": [{"name": "Bar"}, {"name": "Foo", "frames": 2}]})");
    rt::Library library;
    const auto error = rt::loadContentFolder(folder.dir(), library);
    ASSERT_TRUE(error);
    // The error belongs to the later file, and its message has to mention the earlier one, so that
    // the reader of the error can find both places.
    EXPECT_EQ(error->path, second.string());
    EXPECT_EQ(error->symbol, "Foo");
    EXPECT_EQ(error->field, "name");
    EXPECT_NE(error->message.find(first.string()), std::string::npos) << error->message;
    // "Bar" was valid and came before the clash, yet it must not be added either: symbols enter
    // the library only when all files have passed.
    EXPECT_EQ(library.size(), 0u) << "a failed load adds nothing";
}

TEST(ContentLoader, FirstBrokenFileStopsTheLoadAndAddsNothing) {
    ScratchFolder folder{"content-loader-test"};
    folder.write("a.json", R"({"name": "Good"})");
    const auto broken = folder.write("b/broken.json", R"({"name": "Bad", "frames": -1})");
    folder.write("c.json", R"({"name": "AlsoBad", "nope": 1})");
    const auto empty = folder.write("b/a-empty.json", "");
    rt::Library library;

    auto error = rt::loadContentFolder(folder.dir(), library);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->path, empty.string()) << "files are read in sorted path order";
    EXPECT_NE(error->message.find("invalid JSON"), std::string::npos) << error->message;

    // With the empty file gone, the next failure in path order has to appear. That it is
    // b/broken.json and not c.json shows that the order holds beyond the first entry.
    fs::remove(empty);
    error = rt::loadContentFolder(folder.dir(), library);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->path, broken.string());
    EXPECT_EQ(error->symbol, "Bad");
    EXPECT_EQ(error->field, "frames");
    EXPECT_EQ(library.size(), 0u);
}

// The files are read side by side; what the load reports must still be what a read in path order finds.
TEST(ContentLoader, ManyFilesGiveThePathOrderResultWhicheverFileIsReadFirst) {
    ScratchFolder folder{"content-loader-test"};
    // Pads the number to three digits, so that sorting by name equals sorting by number: f007.json
    // comes before f120.json, where f7.json would come after it.
    auto name = [](int i) { return "f" + std::string(i < 10 ? "00" : i < 100 ? "0" : "") + std::to_string(i) + ".json"; };
    // Starts at 1 because symbol 0 would place itself (0 / 2 is 0). Halving keeps the nesting
    // shallow: S299 leads through 149, 74, 37, 18, 9, 4, 2 and 1 to S0, ten levels in all, well
    // below the limit of 64 tested further down.
    for (int i = 1; i < 300; ++i)  // a tree: S<i> places S<i/2>
        folder.write(name(i), R"({"name": "S)" + std::to_string(i) + R"(", "children": [{"symbol": "S)" + std::to_string(i / 2) + R"("}]})");
    folder.write(name(0), R"({"name": "S0"})");
    rt::Library library;
    ASSERT_FALSE(rt::loadContentFolder(folder.dir(), library));
    EXPECT_EQ(library.size(), 300u);
    // 7 / 2 is 3 in whole numbers, so S7 has to point to the S3 of another file.
    EXPECT_EQ(library.find("S7")->placements()[0].symbol, library.find("S3"));

    // Plants two faults of different kinds. File 250 is wrong by itself, while file 120 is valid
    // alone and clashes only with the S7 of file 7. File 120 comes first in path order, so the
    // clash must win even if the bad frame count is discovered sooner.
    folder.write(name(250), R"({"name": "Late", "frames": -1})");
    const auto twice = folder.write(name(120), R"({"name": "S7"})");
    // Repeats the load because the order in which the files finish may change from run to run; a
    // single pass could get the right answer by luck. Each round takes a new library, so nothing
    // carries over.
    for (int round = 0; round < 5; ++round) {
        rt::Library fresh;
        const auto error = rt::loadContentFolder(folder.dir(), fresh);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->path, twice.string());
        EXPECT_NE(error->message.find(name(7)), std::string::npos) << error->message;
        EXPECT_EQ(fresh.size(), 0u);
    }
}

TEST(ContentLoader, MissingFolderIsAnErrorNotAnEmptyLibrary) {
    rt::Library library;
    const fs::path dir = TEST_FIXTURES_DIR "/no-such-content";
    const auto error = rt::loadContentFolder(dir, library);
    ASSERT_TRUE(error);
    // The error names the folder itself, since there is no file to blame. Without this check a
    // mistyped path would look like a project with no content.
    EXPECT_EQ(error->path, dir.string());
}

// Content that would exhaust the stack or memory while linking or building is a load error naming
// the file and the symbol; the library stays as it was.
TEST(ContentLoader, ContentNestedTooDeepOrExpandingTooFarIsALoadError) {
    // Builds a family in which S0 places S1, S1 places S2 and so on, so n symbols nest n deep. The
    // last one places a name that nobody defines; as an unknown symbol is only noted, this does
    // not make the load fail.
    auto chain = [](int n) {
        std::string json = R"({"symbols": [)";
        for (int i = 0; i < n; ++i)
            json += (i ? "," : "") + std::string(R"({"name": "S)") + std::to_string(i) + R"(", "children": [{"symbol": "S)" +
                    std::to_string(i + 1) + R"("}]})";
        return json + "]}";
    };
    // The second child is given depth 1 because both cover the same frames, and two children on
    // one depth at once are an error of their own.
    auto doubling = [](int n) {  // each symbol places the next twice: 2^n clips from a small file
        std::string json = R"({"symbols": [)";
        for (int i = 0; i < n; ++i)
            json += (i ? "," : "") + std::string(R"({"name": "D)") + std::to_string(i) + R"(", "children": [{"symbol": "D)" +
                    std::to_string(i + 1) + R"("}, {"symbol": "D)" + std::to_string(i + 1) + R"(", "depth": 1}]})";
        return json + "]}";
    };
    // Each case goes past one limit only. The chain has one child per symbol but is far deeper
    // than 64; the doubling is just 22 deep, yet its levels add up to 1 + 2 + 4 + ... + 2^21 =
    // 4194303 clips, far above 200000.
    const struct {
        const char* what;
        std::string json;
        const char* message;
    } cases[] = {
        {"a chain of 60000 nested symbols", chain(60000), "more than 64 deep"},
        {"a symbol that places its child twice at each of 22 levels", doubling(22), "more than 200000 clips"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Created inside the loop so that each case has a folder holding nothing but its own
        // deep.json.
        ScratchFolder folder{"content-loader-test"};
        const auto file = folder.write("deep.json", c.json);
        rt::Library library;
        const auto error = rt::loadContentFolder(folder.dir(), library);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->path, file.string());
        // Only asks that some symbol is named. Which one in the chain is reported is left open, so
        // the check can start from either end.
        EXPECT_FALSE(error->symbol.empty());
        EXPECT_NE(error->message.find(c.message), std::string::npos) << error->text();
        EXPECT_EQ(library.size(), 0u);
    }
    // The counterpart to the failing cases: a limit set too low would refuse this chain of 60,
    // which is close to 64 but still allowed.
    ScratchFolder folder{"content-loader-test"};
    folder.write("fine.json", chain(60));
    rt::Library library;
    EXPECT_FALSE(rt::loadContentFolder(folder.dir(), library)) << "sixty levels are still content";
}

TEST(ContentLoader, LinkingAChainBuiltInCodeNeedsNoDeepStack) {
    rt::Library library;
    // Large enough that linking with one nested call per level would be likely to run out of
    // stack. The nesting limit does not get in the way here, because symbols added in code do not
    // pass through loadContentFolder.
    constexpr int n = 200000;
    for (int i = 0; i < n; ++i) {
        auto s = std::make_shared<rt::Symbol>("S" + std::to_string(i), 1);
        s->place("c", "S" + std::to_string(i + 1), 1, 1, 0);
        library.add(std::move(s));
    }
    // The last symbol places S0 and so turns the chain into a loop. Building a clip from it would
    // never end, which is why link has to cut the loop somewhere.
    auto loop = std::make_shared<rt::Symbol>("S" + std::to_string(n), 1);
    loop->place("back", "S0", 1, 1, 0);
    library.add(std::move(loop));
    // Called after all symbols are added, since each one names a symbol that is added later.
    library.link();
    EXPECT_TRUE(library.find("S" + std::to_string(n))->placements().empty()) << "the placement closing the loop is dropped";
    // Just the closing placement may go: S0 keeps its child, so the rest of the chain is still
    // usable.
    EXPECT_EQ(library.find("S0")->placements().size(), 1u);
}

TEST(ContentLoader, NamesWithControlBytesAreEscapedInErrorsAndNotes) {
    // The JSON escapes become real bytes in the parsed name, an escape character and a zero byte.
    // The "x" after the zero byte has to appear in the error, so the name must be handled by
    // length and not as a C string.
    const auto result = rt::parseSymbols("{\"name\": \"Bad\\u001b[2J\\u0000x\", \"frames\": 0}", "content/x.json");
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->text(),
              "content/x.json: symbol 'Bad\\x1B[2J\\x00x': field 'frames': expected a whole number from 1 to 100000");

    rt::diagnostics().setCapturing(true);
    rt::diagnostics().clear();
    rt::Library library;
    auto s = std::make_shared<rt::Symbol>("Holder", 1);
    // A line break inside a child name would split the note in two and let its second half pass
    // for a separate entry. The expected text shows it as \x0A on the same line.
    s->place("kid\nforged line", "Gone\x1b", 1, 1, 0);
    library.add(std::move(s));
    library.link();
    // Exactly one line is expected, both because the log was cleared before and because the break
    // in the name must not start a second one. The assertion also covers the index 0 used next.
    ASSERT_EQ(rt::diagnostics().lines().size(), 1u);
    // A symbol made in code has no file, so the note starts with <code> where a loaded symbol
    // would show its path.
    EXPECT_EQ(rt::diagnostics().lines()[0],
              "<code>: symbol 'Holder': child 'kid\\x0Aforged line' names unknown symbol 'Gone\\x1B'; skipped");
    rt::diagnostics().setCapturing(false);
    rt::diagnostics().clear();
}

} // namespace

/*
 * Turns JSON content files into symbols and cue blocks and hands them to a library. Reading a
 * folder lists its .json files, parses them on several threads through parseSymbols, then merges
 * the results in path order, after which addContent checks the whole set and adds it. Within a
 * file, RepeatedKeyWatch builds the document from parser events and passes each listed symbol to
 * readSymbol as soon as it closes. The read functions check values through Fields and throw
 * Invalid with a field path, which readError turns into a ContentError. Callers therefore get
 * faults as returned values that name the file, symbol and field.
 */
#include "rt/ContentLoader.hpp"

#include "rt/Debug.hpp"
#include "rt/Easing.hpp"
#include "rt/Library.hpp"
#include "rt/Parallel.hpp"
#include "rt/Utf8.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <iterator>
#include <span>
#include <system_error>
#include <tuple>
#include <variant>

namespace rt {

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

// Bounds a symbol's frame count and a key's frame, and serves as the frame limit for cue blocks,
// which belong to no symbol and so have no frame count of their own.
constexpr int kMaxFrames = 100000;
// Stands in for the symbol name when a fault concerns the whole file or comes before a name was
// read. It is compared by value, in ContentError::text and repeatedKeyError, so those places must
// keep using this constant.
constexpr const char* kUnknownSymbol = "<file>";

// Validation unwinds with this from any depth; parseSymbols turns it into a ContentError, so it
// never leaves the loader.
struct Invalid {
    // Path to the value at fault, such as children[2].keys[0].frame. It is empty when the fault
    // has no single field.
    std::string field;
    std::string message;
};

// An empty base gives the bare key, so a path inside a symbol starts with "art" and not with
// ".art".
std::string member(const std::string& base, std::string_view key) {
    return base.empty() ? std::string(key) : base + "." + std::string(key);
}

std::string element(const std::string& base, std::size_t i) { return base + "[" + std::to_string(i) + "]"; }

std::string joined(std::span<const std::string_view> names) {
    std::string out;
    for (auto n : names) {
        if (!out.empty()) out += ", ";
        out += n;
    }
    return out;
}

// Numbers stay within what the drawing libraries can take: a text a hundred thousand units tall
// makes the shaper fail, and coordinates far beyond the stage only overflow on the way to pixels.
constexpr double kMaxCoordinate = 100000;
// Upper end of Range::FontSize, well below the coordinate limit because of the shaper.
constexpr double kMaxFontSize = 4096;
// Bounds scaleX and scaleY in both directions, so a mirrored child with a negative scale passes.
constexpr double kMaxScale = 1000;

// Names the interval a number must lie in; readNumber holds the bounds. Any is not unlimited: it
// still means -100000 to 100000.
enum class Range { Any, NonNegative, Positive, Unit, FontSize, Scale };

// std::to_string writes six decimals, so 4096 comes as "4096.000000". Erasing the trailing zeros
// stops at the point, which keeps the zeros of a value like 1000, and then the point itself goes,
// leaving "4096".
std::string numberText(double d) {
    std::string t = std::to_string(d);
    t.erase(t.find_last_not_of('0') + 1);
    if (t.back() == '.') t.pop_back();
    return t;
}

// Takes whole numbers and decimals alike. Both ends of a range are included, except that Positive
// and FontSize leave out zero.
double readNumber(const Json& v, const std::string& field, Range range = Range::Any) {
    if (!v.is_number()) throw Invalid{field, "expected a number"};
    const double d = v.get<double>();
    if (!std::isfinite(d)) throw Invalid{field, "expected a finite number"};
    // Each range gives the line its error names: "from lo to hi", or "above lo, at most hi".
    auto within = [&](double lo, double hi, bool aboveLo) {
        if ((aboveLo ? d > lo : d >= lo) && d <= hi) return;
        throw Invalid{field, aboveLo ? "expected a number above " + numberText(lo) + ", at most " + numberText(hi)
                                     : "expected a number from " + numberText(lo) + " to " + numberText(hi)};
    };
    switch (range) {
    case Range::Any: within(-kMaxCoordinate, kMaxCoordinate, false); break;
    case Range::NonNegative: within(0, kMaxCoordinate, false); break;
    case Range::Positive: within(0, kMaxCoordinate, true); break;
    case Range::Unit: within(0, 1, false); break;
    case Range::FontSize: within(0, kMaxFontSize, true); break;
    case Range::Scale: within(-kMaxScale, kMaxScale, false); break;
    }
    return d;
}

// Refuses 2.0 as well as 2.5, because the JSON library stores any number written with a decimal
// point as floating point. A value outside lo..hi gives the same message as a wrong type.
int readInt(const Json& v, const std::string& field, int lo, int hi) {
    const std::string expected = "expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
    if (!v.is_number_integer()) throw Invalid{field, expected};
    // Compare in 64 bits first so a huge value cannot wrap into range.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        // The order of the tests matters: a negative hi cast to unsigned would become a huge
        // bound, so it is caught first. Once u is known to be at most hi it fits a signed 64-bit
        // value and can be compared with lo.
        if (hi < 0 || u > std::uint64_t(hi) || std::int64_t(u) < lo) throw Invalid{field, expected};
        return int(u);
    }
    const auto i = v.get<std::int64_t>();
    if (i < lo || i > hi) throw Invalid{field, expected};
    return int(i);
}

bool readBool(const Json& v, const std::string& field) {
    if (!v.is_boolean()) throw Invalid{field, "expected true or false"};
    return v.get<bool>();
}

// With nonEmpty the empty string is refused too, and the message for a wrong type says so from the
// start.
std::string readString(const Json& v, const std::string& field, bool nonEmpty) {
    if (!v.is_string()) throw Invalid{field, nonEmpty ? "expected a non-empty string" : "expected a string"};
    auto s = v.get<std::string>();
    if (nonEmpty && s.empty()) throw Invalid{field, "expected a non-empty string"};
    return s;
}

// Gives 0 to 15, or -1 for a character that is no hex digit, which the caller must test before
// using the result.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Colours that cannot carry transparency, such as a tint, pass allowAlpha as false; eight digits
// are then refused rather than the last two being dropped.
Color readColor(const Json& v, const std::string& field, bool allowAlpha = true) {
    const char* expected = allowAlpha ? "expected a colour \"#rrggbb\" or \"#rrggbbaa\"" : "expected a colour \"#rrggbb\"";
    if (!v.is_string()) throw Invalid{field, expected};
    const auto& s = v.get_ref<const std::string&>();
    if (s.empty() || s[0] != '#' || !(s.size() == 7 || (allowAlpha && s.size() == 9))) throw Invalid{field, expected};
    // The fourth byte starts at 255, so a colour of six digits comes out opaque.
    int bytes[4] = {0, 0, 0, 255};
    // The length is 7 or 9 here, so i takes 1, 3, 5 and perhaps 7, and i + 1 stays inside the
    // string. Halving i gives the byte index: "#ff8000" fills 255, 128 and 0 from positions 1, 3
    // and 5.
    for (std::size_t i = 1; i < s.size(); i += 2) {
        const int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) throw Invalid{field, expected};
        bytes[i / 2] = hi * 16 + lo;
    }
    // Red, green and blue stay whole bytes while alpha becomes a fraction: the digits "80" give
    // 128 / 255, about 0.502.
    return Color{std::uint8_t(bytes[0]), std::uint8_t(bytes[1]), std::uint8_t(bytes[2]), bytes[3] / 255.0};
}

// A JSON object whose keys must all be known; reads its members with their field paths.
class Fields {
public:
    // Checks the whole object before any member is read, so a misspelt optional field is an error
    // instead of quietly leaving its default in place. The list of known names is used only during
    // construction and is not kept.
    Fields(const Json& j, std::string path, std::initializer_list<std::string_view> known, const char* what)
        : m_json(j), m_path(std::move(path)) {
        if (!j.is_object()) throw Invalid{m_path, std::string("expected ") + what};
        for (const auto& item : j.items()) {
            if (std::find(known.begin(), known.end(), item.key()) == known.end())
                throw Invalid{member(m_path, item.key()),
                              "unknown field (known: " + joined({known.begin(), known.size()}) + ")"};
        }
    }

    const std::string& path() const { return m_path; }
    std::string path(std::string_view key) const { return member(m_path, key); }
    // Returns null only when the key is absent. A member written as JSON null is found and then
    // refused by the reader for its type, so null does not mean "use the default".
    const Json* find(std::string_view key) const {
        auto it = m_json.find(key);
        return it == m_json.end() ? nullptr : &*it;
    }
    const Json& require(std::string_view key) const {
        if (const Json* v = find(key)) return *v;
        throw Invalid{path(key), "required field is missing"};
    }

    // The fallback is returned as it is; only a value from the document is checked against the
    // range.
    double number(std::string_view key, double fallback, Range range = Range::Any) const {
        const Json* v = find(key);
        return v ? readNumber(*v, path(key), range) : fallback;
    }
    double requiredNumber(std::string_view key, Range range = Range::Any) const {
        return readNumber(require(key), path(key), range);
    }
    int integer(std::string_view key, int fallback, int lo, int hi) const {
        const Json* v = find(key);
        return v ? readInt(*v, path(key), lo, hi) : fallback;
    }
    bool boolean(std::string_view key, bool fallback) const {
        const Json* v = find(key);
        return v ? readBool(*v, path(key)) : fallback;
    }
    std::string string(std::string_view key, std::string fallback, bool nonEmpty = false) const {
        const Json* v = find(key);
        return v ? readString(*v, path(key), nonEmpty) : fallback;
    }
    std::string requiredString(std::string_view key) const { return readString(require(key), path(key), true); }
    std::optional<Color> color(std::string_view key) const {
        const Json* v = find(key);
        return v ? std::optional<Color>(readColor(*v, path(key))) : std::nullopt;
    }
    // Tells an absent list, which gives null, from an empty one, which gives a pointer to it.
    // Elements are not checked here; that is the caller's work.
    const Json* array(std::string_view key, const char* what) const {
        const Json* v = find(key);
        if (v && !v->is_array()) throw Invalid{path(key), std::string("expected a list of ") + what};
        return v;
    }

private:
    // Held by reference, so the JSON value must outlive this object.
    const Json& m_json;
    std::string m_path;
};

// [first, last] within 1..frameCount.
std::pair<int, int> readSpan(const Json& v, const std::string& field, int frameCount) {
    const std::string expected =
        "expected [first, last] with 1 <= first <= last <= " + std::to_string(frameCount) + " (the frame count)";
    // Wrong shape or type is blamed on the whole field, an out-of-range number on its own element.
    // With 10 frames, [3, 12] is reported at [1] and [5, 3] at the field itself. The array test
    // must come first, as the others index into the value.
    if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer() || !v[1].is_number_integer())
        throw Invalid{field, expected};
    const int first = readInt(v[0], element(field, 0), 1, frameCount);
    const int last = readInt(v[1], element(field, 1), 1, frameCount);
    if (first > last) throw Invalid{field, expected};
    return {first, last};
}

// Reads a subset of SVG path data in one pass, keeping the last command letter in force until
// another comes. "M0 0 10 0 Q5 5 0 10 Z" gives a move to 0,0, a line to 10,0, a curve with control
// point 5,5 ending at 0,10, and a close.
class PathParser {
public:
    PathParser(std::string_view d, std::string field) : m_d(d), m_field(std::move(field)) {}

    std::vector<PathCommand> parse() {
        std::vector<PathCommand> out;
        char command = 0;
        // True from a command letter until its first full set of numbers is read. It catches a
        // letter followed at once by another, as in "M L", and a letter left bare at the end of
        // the text.
        bool needArgs = false;
        for (;;) {
            skipSeparators();
            if (m_pos >= m_d.size()) break;
            const char c = m_d[m_pos];
            if (std::isalpha(static_cast<unsigned char>(c))) {
                if (needArgs) fail("expected a number");
                if (c != 'M' && c != 'L' && c != 'Q' && c != 'C' && c != 'Z')
                    fail(std::string("unsupported command '") + c + "' (only absolute M, L, Q, C and Z)");
                if (out.empty() && c != 'M') fail("a path starts with M");
                // The position moves on only after the letter has passed its tests, so a failure
                // above points at the letter itself.
                ++m_pos;
                command = c;
                if (c == 'Z') {
                    // Z takes no numbers, so it is stored at once and needArgs stays false.
                    out.push_back(PathCommand{PathCommand::Op::Close, {}});
                } else {
                    needArgs = true;
                }
                continue;
            }
            // Reaching this point means the next character is not a letter and must begin numbers,
            // which need a command in force: none has been seen at the start of the text, and Z
            // does not accept any.
            if (command == 0) fail("a path starts with M");
            if (command == 'Z') fail("expected a command after Z");
            PathCommand cmd;
            // Counts the points a command takes, control points first and the end point last, so Q
            // reads four numbers and C reads six.
            const int points = command == 'Q' ? 2 : command == 'C' ? 3 : 1;
            cmd.op = command == 'M' ? PathCommand::Op::Move
                     : command == 'L' ? PathCommand::Op::Line
                     : command == 'Q' ? PathCommand::Op::Quad
                                      : PathCommand::Op::Cubic;
            // A set is taken whole or not at all: "Q1 2 3" fails in number() when the text runs
            // out, before the command is stored.
            for (int i = 0; i < points; ++i) {
                cmd.p[i].x = number();
                cmd.p[i].y = number();
            }
            out.push_back(cmd);
            // More sets may follow without repeating the letter, so "L1 1 2 2" gives two lines.
            needArgs = false;
            // As in SVG, further coordinate pairs after a move are lines.
            if (command == 'M') command = 'L';
        }
        if (needArgs) fail("expected a number");
        if (out.empty()) fail("expected a path starting with M");
        out.shrink_to_fit();  // paths are much of the content's memory
        return out;
    }

private:
    // The position counts from 1 and refers to where reading stopped, in bytes of the path string.
    [[noreturn]] void fail(const std::string& what) const {
        throw Invalid{m_field, "at character " + std::to_string(m_pos + 1) + ": " + what};
    }

    // Commas count as plain white space, so they may be left out or repeated between numbers.
    void skipSeparators() {
        while (m_pos < m_d.size() && (m_d[m_pos] == ' ' || m_d[m_pos] == ',' || m_d[m_pos] == '\t' ||
                                      m_d[m_pos] == '\n' || m_d[m_pos] == '\r'))
            ++m_pos;
    }

    double number() {
        skipSeparators();
        if (m_pos >= m_d.size()) fail("expected a number");
        std::size_t start = m_pos;
        // from_chars takes no '+' and would read "inf" or "nan" after a sign; accept only digits and '.'.
        if (m_d[start] == '+') ++start;
        const std::size_t digits = (start < m_d.size() && m_d[start] == '-') ? start + 1 : start;
        if (digits >= m_d.size() || !(std::isdigit(static_cast<unsigned char>(m_d[digits])) || m_d[digits] == '.'))
            fail("expected a number");
        double value = 0;
        // Parsing stops at the first character that cannot belong to the number, so numbers may
        // touch: "10-5" reads as 10 and then -5, and "1.5.5" as 1.5 and then .5. from_chars also
        // ignores the locale and takes an explicit end, which suits a view that need not be
        // null-terminated.
        const auto [end, ec] = std::from_chars(m_d.data() + start, m_d.data() + m_d.size(), value);
        if (ec != std::errc() || !std::isfinite(value)) fail("expected a number");
        if (std::abs(value) > kMaxCoordinate) fail("expected a number from -100000 to 100000");
        // Moves on only after all checks, so a refused number is reported at its first character.
        m_pos = std::size_t(end - m_d.data());
        return value;
    }

    // A view, not a copy: the path text must stay alive until parse() returns.
    std::string_view m_d;
    std::string m_field;
    std::size_t m_pos = 0;
};

// "gradient": [x1, y1, x2, y2] with "stops": [offset, colour, offset, colour, ...], offsets ascending
// within 0..1; the pair paints the fill, so it stands in place of "fill".
std::optional<LinearGradient> readGradient(const Fields& f) {
    const Json* line = f.find("gradient");
    const Json* stops = f.find("stops");
    // The two fields are optional together; each branch below blames the one that was given
    // without its partner.
    if (!line && !stops) return std::nullopt;
    if (!line) throw Invalid{f.path("stops"), "stops need a \"gradient\" line"};
    if (!stops) throw Invalid{f.path("gradient"), "a gradient needs its \"stops\""};
    if (f.find("fill")) throw Invalid{f.path("fill"), "a gradient fill stands in place of \"fill\""};
    const std::string lineField = f.path("gradient"), stopsField = f.path("stops");
    if (!line->is_array() || line->size() != 4) throw Invalid{lineField, "expected [x1, y1, x2, y2]"};
    LinearGradient g;
    g.from = {readNumber((*line)[0], element(lineField, 0)), readNumber((*line)[1], element(lineField, 1))};
    g.to = {readNumber((*line)[2], element(lineField, 2)), readNumber((*line)[3], element(lineField, 3))};
    // At least four entries and an even count mean at least two complete stops. readPaint relies
    // on this when it takes the first stop, and the loop relies on it when it reads i + 1.
    if (!stops->is_array() || stops->size() < 4 || stops->size() % 2 != 0)
        throw Invalid{stopsField, "expected a flat list [offset, colour, offset, colour, ...] of at least 2 stops"};
    for (std::size_t i = 0; i < stops->size(); i += 2) {
        const double at = readNumber((*stops)[i], element(stopsField, i));
        // Equal offsets pass, so 0, 0.5, 0.5, 1 is accepted, while 0, 0.5, 0.4 fails at the third
        // offset. An empty list of stops has no last element to compare with, hence the test
        // before back().
        if (at < 0 || at > 1 || (!g.stops.empty() && at < g.stops.back().first))
            throw Invalid{element(stopsField, i), "expected an offset within 0..1, not below the one before"};
        g.stops.emplace_back(at, readColor((*stops)[i + 1], element(stopsField, i + 1)));
    }
    return g;
}

Paint readPaint(const Fields& f) {
    Paint p;
    // Has to come before the fill, which depends on whether there is a gradient.
    p.gradient = readGradient(f);
    // A gradient also sets fill, to the colour of its first stop, so fill is present for either
    // kind of fill and absent only when neither field is given. readGradient never returns a
    // gradient without stops, so front() exists.
    p.fill = p.gradient ? std::optional<Color>(p.gradient->stops.front().second) : f.color("fill");
    p.stroke = f.color("stroke");
    p.strokeWidth = f.number("strokeWidth", p.strokeWidth, Range::NonNegative);
    return p;
}

// A file for a bitmap must stay inside the content folder: relative, without "..".
std::string readContentFile(const Fields& f, std::string_view key) {
    auto file = f.requiredString(key);
    // front() needs a non-empty string, which requiredString has already ensured. Backslashes are
    // refused outright because the loop below splits on '/' only.
    bool ok = file.front() != '/' && file.find('\\') == std::string::npos;
    // The cast matters where char is signed: bytes of non-ASCII UTF-8 text would be negative there
    // and count as control characters.
    for (char c : file)
        if (static_cast<unsigned char>(c) < 0x20) ok = false;
    std::size_t start = 0;
    // The comparison includes the size itself, so that a path ending in '/' yields a last empty
    // part and is refused: "img/" splits into "img" and "". A doubled slash fails the same way.
    // Only a part that is exactly ".." is refused, so "a..b.png" passes.
    while (ok && start <= file.size()) {
        const std::size_t end = std::min(file.find('/', start), file.size());
        const auto part = std::string_view(file).substr(start, end - start);
        if (part == ".." || part.empty()) ok = false;
        start = end + 1;
    }
    if (!ok) throw Invalid{f.path(key), "expected a relative file path inside the content folder (no '..')"};
    return file;
}

// Serves only the message for an unknown kind. A new branch in readShape needs its name added here
// too, or the message will not list it.
constexpr std::string_view kKinds[] = {"rect", "ellipse", "circle", "polygon", "path", "text", "glyph", "bitmap"};

// Each kind has its own list of fields, so a field of another kind, like "radius" on an ellipse,
// is an error. "kind" and "frames" appear in every list although readArt reads them, because
// Fields would otherwise refuse them as unknown.
ArtShape readShape(const Json& j, const std::string& path, const std::string& kind) {
    constexpr const char* what = "an art object";
    if (kind == "rect") {
        Fields f(j, path, {"kind", "frames", "x", "y", "width", "height", "radius", "fill", "stroke", "strokeWidth", "gradient", "stops"}, what);
        RectArt r;
        r.x = f.number("x", 0);
        r.y = f.number("y", 0);
        r.width = f.requiredNumber("width", Range::NonNegative);
        r.height = f.requiredNumber("height", Range::NonNegative);
        r.radius = f.number("radius", 0, Range::NonNegative);
        r.paint = readPaint(f);
        return r;
    }
    if (kind == "ellipse") {
        Fields f(j, path, {"kind", "frames", "cx", "cy", "rx", "ry", "fill", "stroke", "strokeWidth", "gradient", "stops"}, what);
        EllipseArt e;
        e.cx = f.number("cx", 0);
        e.cy = f.number("cy", 0);
        e.rx = f.requiredNumber("rx", Range::NonNegative);
        e.ry = f.requiredNumber("ry", Range::NonNegative);
        e.paint = readPaint(f);
        return e;
    }
    if (kind == "circle") {
        Fields f(j, path, {"kind", "frames", "cx", "cy", "r", "fill", "stroke", "strokeWidth", "gradient", "stops"}, what);
        EllipseArt e;
        e.cx = f.number("cx", 0);
        e.cy = f.number("cy", 0);
        // A circle has no type of its own: it becomes an ellipse with both radii set to "r".
        e.rx = e.ry = f.requiredNumber("r", Range::NonNegative);
        e.paint = readPaint(f);
        return e;
    }
    if (kind == "polygon") {
        Fields f(j, path, {"kind", "frames", "points", "fill", "stroke", "strokeWidth", "gradient", "stops"}, what);
        const Json& pts = f.require("points");
        const std::string field = f.path("points");
        // Three points are six numbers; an odd count would leave an x without its y and make the
        // loop read past the end.
        if (!pts.is_array() || pts.size() < 6 || pts.size() % 2 != 0)
            throw Invalid{field, "expected a flat list [x0, y0, x1, y1, ...] of at least 3 points"};
        PolygonArt p;
        p.points.reserve(pts.size() / 2);
        for (std::size_t i = 0; i < pts.size(); i += 2)
            p.points.push_back({readNumber(pts[i], element(field, i)), readNumber(pts[i + 1], element(field, i + 1))});
        p.paint = readPaint(f);
        return p;
    }
    if (kind == "path") {
        Fields f(j, path, {"kind", "frames", "d", "fill", "stroke", "strokeWidth", "gradient", "stops"}, what);
        PathArt p;
        // The parser keeps only a view of the string. The temporary from requiredString lives
        // until the end of this full expression, so parse() must be called within it and the
        // parser must not be stored for later.
        p.commands = PathParser(f.requiredString("d"), f.path("d")).parse();
        p.paint = readPaint(f);
        return p;
    }
    if (kind == "text") {
        Fields f(j, path,
                 {"kind", "frames", "text", "font", "size", "color", "bold", "align", "valign", "x", "y", "width", "height",
                  "outline"},
                 what);
        TextArt t;
        // The field is required but may be empty, which is why this does not go through
        // requiredString. Optional fields below fall back to the defaults that TextArt itself
        // declares.
        t.text = readString(f.require("text"), f.path("text"), false);
        t.font = f.string("font", t.font, true);
        t.size = f.number("size", t.size, Range::FontSize);
        if (auto c = f.color("color")) t.color = *c;
        t.bold = f.boolean("bold", t.bold);
        if (const Json* a = f.find("align")) {
            // A value that is no string is read as an empty one, which matches no name and so ends
            // in the same error as a wrong word.
            const auto s = a->is_string() ? a->get<std::string>() : std::string();
            if (s == "left") t.align = TextAlign::Left;
            else if (s == "center") t.align = TextAlign::Center;
            else if (s == "right") t.align = TextAlign::Right;
            else throw Invalid{f.path("align"), "expected \"left\", \"center\" or \"right\""};
        }
        if (const Json* a = f.find("valign")) {
            const auto s = a->is_string() ? a->get<std::string>() : std::string();
            if (s == "top") t.valign = TextVAlign::Top;
            else if (s == "middle") t.valign = TextVAlign::Middle;
            else if (s == "bottom") t.valign = TextVAlign::Bottom;
            else throw Invalid{f.path("valign"), "expected \"top\", \"middle\" or \"bottom\""};
        }
        t.x = f.number("x", t.x);
        t.y = f.number("y", t.y);
        t.width = f.number("width", t.width, Range::NonNegative);
        t.height = f.number("height", t.height, Range::NonNegative);
        t.outline = f.number("outline", 0, Range::NonNegative);
        return t;
    }
    if (kind == "glyph") {
        Fields f(j, path, {"kind", "frames", "glyph", "font", "cx", "cy", "size", "outline"}, what);
        GlyphArt g;
        g.glyph = f.requiredString("glyph");
        g.font = f.string("font", g.font, true);
        g.cx = f.number("cx", 0);
        g.cy = f.number("cy", 0);
        g.size = f.number("size", g.size, Range::FontSize);
        g.outline = f.number("outline", 0, Range::NonNegative);
        return g;
    }
    if (kind == "bitmap") {
        Fields f(j, path, {"kind", "frames", "file", "x", "y", "width", "height"}, what);
        BitmapArt b;
        // Only the form of the path is checked here; the file itself is not opened.
        b.file = readContentFile(f, "file");
        b.x = f.number("x", 0);
        b.y = f.number("y", 0);
        b.width = f.requiredNumber("width", Range::NonNegative);
        b.height = f.requiredNumber("height", Range::NonNegative);
        return b;
    }
    throw Invalid{member(path, "kind"), "unknown kind " + quotedText(kind) + " (known: " + joined(kKinds) + ")"};
}

// Art takes "frames"; a hit-area shape (allowFrames false) does not.
Art readArt(const Json& j, const std::string& path, int frameCount, bool allowFrames) {
    if (!j.is_object()) throw Invalid{path, "expected an art object"};
    // The kind is looked up by hand because the list of fields to check the object against depends
    // on it.
    const auto kindIt = j.find("kind");
    if (kindIt == j.end()) throw Invalid{member(path, "kind"), "required field is missing"};
    const auto kind = readString(*kindIt, member(path, "kind"), true);
    Art art;
    if (auto it = j.find("frames"); it != j.end()) {
        if (!allowFrames) throw Invalid{member(path, "frames"), "a hit area shape has no frames"};
        // Without "frames" the range keeps the values a new Art starts with.
        std::tie(art.firstFrame, art.lastFrame) = readSpan(*it, member(path, "frames"), frameCount);
    }
    art.shape = readShape(j, path, kind);
    return art;
}

ColorTransform readColorTransform(const Json& v, const std::string& path) {
    constexpr const char* what = "a colour transform object";
    ColorTransform c;
    // The presence of "tint" selects the short form. Its field list holds only "tint" and
    // "amount", so mixing it with multipliers or offsets is refused rather than one silently
    // winning.
    if (v.is_object() && v.contains("tint")) {
        Fields f(v, path, {"tint", "amount"}, what);
        const Color tint = readColor(f.require("tint"), f.path("tint"), false);
        const double amount = f.number("amount", 1, Range::Unit);
        // The tint is blended in by scaling the old colour down and adding the rest as an offset.
        // For "#ff8000" with amount 0.25 the multipliers are 0.75 and the offsets 63.75, 32 and 0.
        // Alpha is left as it was, which is why the tint may not carry one.
        c.redMultiplier = c.greenMultiplier = c.blueMultiplier = 1 - amount;
        c.redOffset = tint.r * amount;
        c.greenOffset = tint.g * amount;
        c.blueOffset = tint.b * amount;
        return c;
    }
    // A value that is no object also arrives here, and Fields refuses it.
    Fields f(v, path,
             {"redMultiplier", "greenMultiplier", "blueMultiplier", "alphaMultiplier", "redOffset", "greenOffset",
              "blueOffset", "alphaOffset"},
             what);
    c.redMultiplier = f.number("redMultiplier", 1);
    c.greenMultiplier = f.number("greenMultiplier", 1);
    c.blueMultiplier = f.number("blueMultiplier", 1);
    c.alphaMultiplier = f.number("alphaMultiplier", 1);
    c.redOffset = f.number("redOffset", 0);
    c.greenOffset = f.number("greenOffset", 0);
    c.blueOffset = f.number("blueOffset", 0);
    c.alphaOffset = f.number("alphaOffset", 0);
    return c;
}

// Overrides the props that f names; the others keep what the previous key (or the placement) gave.
void readProps(const Fields& f, PlacedProps& p) {
    p.x = f.number("x", p.x);
    p.y = f.number("y", p.y);
    p.scaleX = f.number("scaleX", p.scaleX, Range::Scale);
    p.scaleY = f.number("scaleY", p.scaleY, Range::Scale);
    p.rotation = f.number("rotation", p.rotation);
    p.alpha = f.number("alpha", p.alpha, Range::Unit);
    p.visible = f.boolean("visible", p.visible);
    // The transform is replaced as a whole and not merged field by field: a key that gives only
    // redOffset sets the multipliers back to 1 and the other offsets to 0, whatever the previous
    // key had.
    if (const Json* c = f.find("color")) p.color = readColorTransform(*c, f.path("color"));
}

std::string easingList() {
    std::string out;
    for (auto n : easingNames()) {
        if (!out.empty()) out += ", ";
        out += n;
    }
    return out;
}

// Works in two passes: first it collects and sorts the frames, then it reads the properties in
// frame order, because each key inherits what it does not name from the key before it in time.
// Given a key on frame 10 with x 5, then one on frame 1 with y 2, frame 1 gets the base x and y 2,
// and frame 10 gets x 5 and y 2.
std::vector<Keyframe> readKeys(const Json& keys, const std::string& path, const Placement& p, const PlacedProps& base) {
    if (keys.empty()) throw Invalid{path, "expected at least one key"};
    // Keeps the position in the file beside the frame, so that errors after sorting still name the
    // key as it was written.
    struct Pending {
        int frame;
        std::size_t index;
    };
    std::vector<Pending> order;
    const std::string spanText = std::to_string(p.firstFrame) + ".." + std::to_string(p.lastFrame);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string keyPath = element(path, i);
        if (!keys[i].is_object()) throw Invalid{keyPath, "expected a key object"};
        const auto it = keys[i].find("frame");
        if (it == keys[i].end()) throw Invalid{member(keyPath, "frame"), "required field is missing"};
        // The wide limit only ensures a sensible whole number; the test after it narrows the frame
        // to the placement's own span with a message that states that span.
        const int frame = readInt(*it, member(keyPath, "frame"), 1, kMaxFrames);
        if (!p.covers(frame))
            throw Invalid{member(keyPath, "frame"), "expected a frame within the placement's frames " + spanText};
        order.push_back({frame, i});
    }
    std::stable_sort(order.begin(), order.end(), [](const Pending& a, const Pending& b) { return a.frame < b.frame; });
    // After sorting, keys on the same frame are neighbours, so comparing pairs is enough. The
    // blame goes to the key that comes later in the file and the message names the earlier one.
    for (std::size_t i = 1; i < order.size(); ++i) {
        if (order[i].frame == order[i - 1].frame)
            throw Invalid{member(element(path, std::max(order[i].index, order[i - 1].index)), "frame"),
                          "another key (" + element(path, std::min(order[i].index, order[i - 1].index)) +
                              ") is on frame " + std::to_string(order[i].frame)};
    }
    std::vector<Keyframe> out;
    out.reserve(order.size() + 1);  // the keys and a hold before them: keys are most of the content's memory
    // Lives outside the loop on purpose: it carries the properties from key to key.
    PlacedProps props = base;
    for (const auto& pending : order) {
        Fields f(keys[pending.index], element(path, pending.index),
                 {"frame", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible", "color", "ease"}, "a key object");
        readProps(f, props);
        Keyframe k;
        k.frame = pending.frame;
        k.props = props;
        const std::string ease = f.string("ease", "");
        k.ease = easingNamed(ease);
        // An empty easing counts as an unknown name only when the key has the field, since a key
        // may leave it out.
        if (f.find("ease") && k.ease.empty())
            throw Invalid{f.path("ease"), "unknown easing " + quotedText(ease) + " (known: " + easingList() + ")"};
        // The last key is recognised by address, so the loop must keep iterating by reference;
        // with a copy the test would never match.
        if (!k.ease.empty() && &pending == &order.back())
            throw Invalid{f.path("ease"), "the last key has no next key to move towards"};
        out.push_back(std::move(k));
    }
    // A span that starts before its first key holds that key's look until it is reached.
    if (out.front().frame > p.firstFrame) {
        // With frames 5..20 and a first key on 8, a copy of that key goes in on 5. The returned
        // list thus begins on the placement's first frame. The ease is cleared because it
        // describes the way from key 8 to the next one, while the two keys here look the same.
        Keyframe hold = out.front();
        hold.frame = p.firstFrame;
        hold.ease = {};
        out.insert(out.begin(), std::move(hold));
    }
    return out;
}

// Properties written on the placement itself are the starting point for its keys. The span must be
// known before the keys are read, as they are checked against it.
Placement readPlacement(const Json& j, const std::string& path, int frameCount, int defaultDepth) {
    Fields f(j, path,
             {"name", "symbol", "frames", "depth", "keys", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible",
              "color", "pointer", "childPointer"},
             "a placement object");
    Placement p;
    p.name = f.string("name", "");
    // Only the name is kept, as the symbol may be defined further down the list or in another file
    // and cannot be looked up yet.
    p.symbolName = f.requiredString("symbol");
    p.firstFrame = 1;
    p.lastFrame = frameCount;
    if (const Json* span = f.find("frames")) std::tie(p.firstFrame, p.lastFrame) = readSpan(*span, f.path("frames"), frameCount);
    // Any int is allowed, including negative ones. The default comes from the caller, which passes
    // the child's index.
    p.depth = f.integer("depth", defaultDepth, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    p.pointerEnabled = f.boolean("pointer", true);
    p.childPointerEnabled = f.boolean("childPointer", true);
    PlacedProps base;
    readProps(f, base);
    if (const Json* keys = f.array("keys", "keys")) {
        p.keys = readKeys(*keys, f.path("keys"), p, base);
    } else {
        // A placement without keys gets a single one on its first frame. Together with readKeys,
        // which refuses an empty list, this means the keys are never empty.
        Keyframe k;
        k.frame = p.firstFrame;
        k.props = base;
        p.keys.push_back(std::move(k));
    }
    return p;
}

// A list of cue strings; comments ("#...") are left out but keep their place in the numbering.
std::vector<CueLine> readCueLines(const Json& list, const std::string& field, int maxFrame,
                                  std::string_view bound = "the frame count") {
    if (!list.is_array()) throw Invalid{field, "expected a list of cue strings"};
    std::vector<CueLine> lines;
    lines.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = element(field, i);
        if (!list[i].is_string()) throw Invalid{at, "expected a cue string"};
        const auto& text = list[i].get_ref<const std::string&>();
        if (!text.empty() && text.front() == '#') continue;
        std::string error;
        // Receives the index in the JSON list and not the number of lines kept, so in a list of
        // one comment and one cue the cue has index 1.
        auto line = parseCueLine(text, i, maxFrame, error, bound);
        if (!line) throw Invalid{at, "cue " + quotedText(text) + ": " + error};
        lines.push_back(std::move(*line));
    }
    return lines;
}

// The path is that of the file and is stored as the block's source; field names in errors are
// built from the fixed prefix "cueBlocks" instead.
std::vector<CueBlock> readCueBlocks(const Json& j, const std::string& path) {
    if (!j.is_object()) throw Invalid{"cueBlocks", "expected an object of named cue lists"};
    std::vector<CueBlock> blocks;
    for (const auto& item : j.items()) {
        const std::string field = member("cueBlocks", item.key());
        // Only spaces and tabs are tested, so other characters are accepted in a name.
        if (item.key().empty() || item.key().find_first_of(" \t") != std::string::npos)
            throw Invalid{field, "a block name is one word"};
        CueBlock b;
        b.name = item.key();
        b.source = path;
        b.lines = readCueLines(item.value(), field, kMaxFrames, "the most frames a block spans");
        blocks.push_back(std::move(b));
    }
    return blocks;
}

// symbolName is an output that also matters when this throws: it is set to the placeholder first
// and to the real name as soon as that is read, so the caller can name the symbol in an error
// raised by anything after it.
std::shared_ptr<Symbol> readSymbol(const Json& j, const std::string& prefix, std::string& symbolName) {
    symbolName = kUnknownSymbol;
    if (!j.is_object()) throw Invalid{prefix, "expected a symbol object"};
    const auto nameIt = j.find("name");
    if (nameIt == j.end()) throw Invalid{member(prefix, "name"), "required field is missing"};
    symbolName = readString(*nameIt, member(prefix, "name"), true);

    // Past the name, field paths are relative to the symbol, which the error names.
    Fields f(j, "", {"name", "class", "frames", "labels", "children", "art", "hitArea", "cues"}, "a symbol object");
    const int frames = f.integer("frames", 1, 1, kMaxFrames);
    auto symbol = std::make_shared<Symbol>(symbolName, frames);
    // The test for presence comes first so that an absent class leaves the symbol's own default
    // untouched, while an empty one is an error.
    if (f.find("class")) symbol->setClassName(f.string("class", "", true));

    if (const Json* labels = f.array("labels", "labels [name, frame]")) {
        // Maps a label's name to its index, so a duplicate can point back at the first. Names must
        // be unique, but two labels may share a frame.
        std::map<std::string, std::size_t, std::less<>> seen;
        std::vector<FrameLabel> read;
        read.reserve(labels->size());
        for (std::size_t i = 0; i < labels->size(); ++i) {
            const Json& l = (*labels)[i];
            const std::string field = element("labels", i);
            if (!l.is_array() || l.size() != 2) throw Invalid{field, "expected a label [name, frame]"};
            auto name = readString(l[0], element(field, 0), true);
            const int frame = readInt(l[1], element(field, 1), 1, frames);
            // emplace copies the name here, so it is still intact for the message and for the move
            // into the list below.
            if (auto [it, fresh] = seen.emplace(name, i); !fresh)
                throw Invalid{element(field, 0),
                              "label " + quotedText(name) + " is also " + element("labels", it->second)};
            read.push_back(FrameLabel{std::move(name), frame});
        }
        symbol->setLabels(std::move(read));
    }
    if (const Json* art = f.array("art", "art objects")) {
        symbol->reserveArt(art->size());
        for (std::size_t i = 0; i < art->size(); ++i) symbol->addArt(readArt((*art)[i], element("art", i), frames, true));
    }
    // Frames are refused for these shapes, so only the shape of each Art is kept and its frame
    // range is dropped.
    if (const Json* hit = f.array("hitArea", "art objects")) {
        for (std::size_t i = 0; i < hit->size(); ++i)
            symbol->addHitShape(readArt((*hit)[i], element("hitArea", i), frames, false).shape);
    }
    if (const Json* cues = f.find("cues"))
        for (auto& line : readCueLines(*cues, "cues", frames)) symbol->addCueLine(std::move(line));
    if (const Json* children = f.array("children", "placements")) {
        symbol->mutablePlacements().reserve(children->size());
        // The index is the default depth, so children that give none stack in the order they are
        // written.
        for (std::size_t i = 0; i < children->size(); ++i)
            symbol->addPlacement(readPlacement((*children)[i], element("children", i), frames, int(i)));
        // Two children on one depth at once would have no defined stacking. Sorted by depth and first
        // frame, placements of one depth that do not overlap follow each other, so any overlap shows
        // between neighbours.
        const auto& placed = symbol->placements();
        // Sorts indices and leaves the placements themselves in file order, which the error paths
        // refer to.
        std::vector<std::size_t> order(placed.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        // std::sort is not stable, so the index closes the comparison to give equal depth and
        // first frame a fixed order, and with it a repeatable message.
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return std::tie(placed[a].depth, placed[a].firstFrame, a) < std::tie(placed[b].depth, placed[b].firstFrame, b);
        });
        for (std::size_t n = 1; n < order.size(); ++n) {
            // The placement of the depth group seen so far that reaches furthest: the one before.
            const std::size_t before = order[n - 1], cur = order[n];
            // On one depth, frames 1..10 followed by 11..20 pass because 11 is above 10; 1..10
            // followed by 8..12 fall through to the error. A change of depth starts a new group.
            if (placed[cur].depth != placed[before].depth || placed[cur].firstFrame > placed[before].lastFrame) continue;
            const std::size_t i = std::max(cur, before), k = std::min(cur, before);
            throw Invalid{member(element("children", i), "depth"),
                          "depth " + std::to_string(placed[i].depth) + " is also taken by " + element("children", k) +
                              " on overlapping frames"};
        }
    }
    return symbol;
}

// nlohmann keeps the last of two equal keys; a repeated key is as much a typo as an unknown one. This
// reader builds the document from the parser's events and notes the first repeat with the path to
// it, in the one pass over the text. (nlohmann's filtering parser would watch keys too, but it scans
// the enclosing list at the end of every object, which is quadratic in a long list of placements;
// a second, event-only pass would lex the whole text twice.)
class RepeatedKeyWatch final : public nlohmann::json_sax<Json> {
public:
    using Step = std::variant<std::string, std::size_t>;

    // The document is built straight into the caller's root, which must outlive this object.
    explicit RepeatedKeyWatch(Json& root) : m_root(root) {}

    bool null() override { return value(nullptr); }
    bool boolean(bool v) override { return value(v); }
    bool number_integer(number_integer_t v) override { return value(v); }
    bool number_unsigned(number_unsigned_t v) override { return value(v); }
    bool number_float(number_float_t v, const string_t&) override { return value(v); }
    bool string(string_t& v) override { return value(std::move(v)); }
    bool binary(binary_t& v) override { return value(std::move(v)); }
    // Puts an empty object in its place first and then keeps a pointer to it, so members are added
    // where the object will stay.
    bool start_object(std::size_t) override {
        m_refs.push_back(place(Json::value_t::object));
        m_levels.push_back({true});
        return true;
    }
    bool key(string_t& key) override {
        // The open object's own members are the keys seen so far in it.
        auto& members = m_refs.back()->get_ref<Json::object_t&>();
        // A new key gets a null member that the next value fills. A repeated key finds the
        // existing member, whose value the next one replaces.
        auto [it, fresh] = members.try_emplace(std::move(key));
        // Set before the path is taken, because the path of a repeat ends with the repeated key.
        // The pointer stays valid since the object's map does not move its nodes when others are
        // inserted.
        m_levels.back().key = &it->first;
        if (!fresh && !m_repeat) m_repeat = currentPath();
        m_member = &it->second;
        return true;
    }
    bool end_object() override { return endContainer(); }
    bool start_array(std::size_t) override {
        m_refs.push_back(place(Json::value_t::array));
        m_levels.push_back({false});
        // This array's own level has just been pushed, so a depth of two means it sits directly in
        // the root. A list named "symbols" deeper in the document is therefore not mistaken for
        // it.
        if (m_onSymbol && !m_symbols && m_levels.size() == 2 && m_levels[0].object && *m_levels[0].key == "symbols")
            m_symbols = m_refs.back();
        return true;
    }
    bool end_array() override { return endContainer(); }
    // Keeps the message for the caller; returning false ends the parse, and sax_parse returns
    // false in turn.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        m_error = e.what();
        return false;
    }

    const std::optional<std::vector<Step>>& repeat() const { return m_repeat; }
    /// The parser's message when the text is no JSON.
    const std::optional<std::string>& error() const { return m_error; }
    /// Each element of the root's "symbols" list is given to `read` (with its index) as soon as
    /// it is parsed, then let go of, so that the document never holds more than one symbol's tree.
    /// Once a key is given twice the elements are kept instead, for the error to name its symbol.
    void readSymbolsAsParsed(std::function<void(std::size_t, const Json&)> read) { m_onSymbol = std::move(read); }

private:
    // An object uses the key and an array the count, the index of the element being read. Together
    // the levels spell out the path to the current position.
    struct Level {
        bool object;
        const std::string* key = nullptr;  // the member being read, kept by the object itself
        std::size_t count = 0;
    };

    // Where the next value goes: the root, the end of the open list, or the member just keyed.
    template <class V>
    Json* place(V&& v) {
        if (m_refs.empty()) {
            m_root = Json(std::forward<V>(v));
            return &m_root;
        }
        Json& open = *m_refs.back();
        if (open.is_array()) {
            open.emplace_back(std::forward<V>(v));
            return &open.back();
        }
        *m_member = Json(std::forward<V>(v));
        return m_member;
    }
    template <class V>
    bool value(V&& v) {
        place(std::forward<V>(v));
        return finishElement();
    }
    // Runs after every finished value, whether a plain one or a container that has just closed,
    // and at that moment the top of m_refs is the container that holds it.
    bool finishElement() {
        if (m_symbols && !m_refs.empty() && m_refs.back() == m_symbols && !m_repeat) {
            m_onSymbol(m_levels.back().count, m_symbols->back());
            // The element becomes null, which frees its tree but keeps its slot. Removing it would
            // shift later elements, and repeatedKeyError looks up a symbol by its index in this
            // list.
            m_symbols->back() = nullptr;
        }
        // Counted after the callback, so that the callback sees the index of the element just
        // finished.
        if (!m_levels.empty() && !m_levels.back().object) ++m_levels.back().count;
        return true;
    }
    // The closed container is popped first, so that finishElement sees its parent; otherwise a
    // finished symbol would not be recognised as an element of the list.
    bool endContainer() {
        m_refs.pop_back();
        if (!m_levels.empty()) m_levels.pop_back();
        return finishElement();
    }

    // For a key "x" given twice in the first art object of the second symbol, the steps are
    // "symbols", 1, "art", 0, "x".
    std::vector<Step> currentPath() const {
        std::vector<Step> path;
        for (const auto& l : m_levels) {
            if (l.object) path.emplace_back(*l.key);
            else path.emplace_back(l.count);
        }
        return path;
    }

    Json& m_root;
    // The open containers, outermost first. Pointers to them stay valid because a list does not
    // grow while one of its elements is still open, and map nodes do not move.
    std::vector<Json*> m_refs;
    Json* m_member = nullptr;
    std::vector<Level> m_levels;
    std::optional<std::vector<Step>> m_repeat;
    std::optional<std::string> m_error;
    std::function<void(std::size_t, const Json&)> m_onSymbol;
    Json* m_symbols = nullptr;  // the root's "symbols" list, once it is open
};

// Names the symbol that holds a repeated key when its name can be read, with the field relative to it.
ContentError repeatedKeyError(const Json& root, const std::vector<RepeatedKeyWatch::Step>& steps, const std::string& path) {
    // Number of leading steps to leave out of the field. If symbols[1] has a readable name, its
    // repeat is reported as art[0].x under that name; otherwise the full symbols[1].art[0].x is
    // given.
    std::size_t skip = 0;
    std::string symbol = kUnknownSymbol;
    auto nameOf = [](const Json& j) -> std::string {
        if (j.is_object())
            if (auto it = j.find("name"); it != j.end() && it->is_string() && !it->get<std::string>().empty())
                return it->get<std::string>();
        return kUnknownSymbol;
    };
    if (root.is_object() && root.contains("symbols")) {
        // More than two steps means the repeat lies inside an element; a repeated "symbols" key
        // itself has just one step and is reported for the file.
        if (steps.size() > 2 && std::holds_alternative<std::string>(steps[0]) &&
            std::get<std::string>(steps[0]) == "symbols" && std::holds_alternative<std::size_t>(steps[1])) {
            const Json& list = root["symbols"];
            const std::size_t i = std::get<std::size_t>(steps[1]);
            // Parsing went on after the repeat, so a later "symbols" value may have replaced the
            // list with something shorter or of another type.
            if (list.is_array() && i < list.size()) {
                symbol = nameOf(list[i]);
                if (symbol != kUnknownSymbol) skip = 2;
            }
        }
    } else {
        // Without a "symbols" member the root is taken as a single symbol, so the steps are
        // already relative to it.
        symbol = nameOf(root);
    }
    std::string field;
    for (std::size_t i = skip; i < steps.size(); ++i) {
        if (const auto* key = std::get_if<std::string>(&steps[i])) field = member(field, *key);
        else field = element(field, std::get<std::size_t>(steps[i]));
    }
    return ContentError{path, symbol, field, "given twice"};
}

std::string withoutExceptionTag(std::string what) {
    // "[json.exception.parse_error.101] parse error at line 1, column 5: ..." reads better without the tag.
    if (!what.empty() && what.front() == '[') {
        if (auto close = what.find("] "); close != std::string::npos) what.erase(0, close + 2);
    }
    return what;
}

} // namespace

// For values quoted inside messages. Dots are added before the closing quote only if something was
// cut off.
std::string quotedText(std::string_view text) {
    constexpr std::size_t limit = 200;
    const std::string_view shown = cutAtCharacter(text, limit);
    return "'" + std::string(shown) + (shown.size() < text.size() ? "...'" : "'");
}

namespace {

// A message past the limit loses its middle: its start says what was read, its end why it failed.
std::string keepingTheEnd(std::string_view message, std::size_t limit) {
    if (message.size() <= limit) return printable(message, limit);
    const std::string_view head = cutAtCharacter(message, limit / 2);
    // The tail can begin in the middle of a UTF-8 character, so the loop moves on past
    // continuation bytes, whose top two bits are 10. It can only shorten the tail, and it stops at
    // the end of the message.
    std::size_t from = message.size() - limit / 2;
    while (from < message.size() && (static_cast<unsigned char>(message[from]) & 0xC0) == 0x80) ++from;
    return printable(head, limit) + "..." + printable(message.substr(from), limit);
}

} // namespace

// Names and text in the content may hold any bytes; the line stays one printable line.
std::string ContentError::text() const {
    // The limit applies to each part on its own, so a long path cannot crowd out the field; the
    // message gets twice as much. A line looks like: door.json: symbol 'door': field
    // 'children[2].depth': and then the message.
    constexpr std::size_t limit = 400;
    std::string out = printable(path, limit) + ": ";
    out += symbol == kUnknownSymbol || symbol.empty() ? std::string(kUnknownSymbol)
                                                      : "symbol '" + printable(symbol, limit) + "'";
    if (!field.empty()) out += ": field '" + printable(field, limit) + "'";
    out += ": " + keepingTheEnd(message, 2 * limit);
    return out;
}

namespace {

// The error of a read that threw, named as parseSymbols reports it; call it in a catch block.
ContentError readError(const std::string& path, const std::string& symbol) {
    // Rethrows the exception in flight to sort it by type, so several catch blocks can share this.
    // Without an active exception the bare throw would end the program. The JSON and memory errors
    // derive from std::exception and must be caught before it.
    try {
        throw;
    } catch (const Invalid& e) {
        return ContentError{path, symbol, e.field, e.message};
    } catch (const Json::exception& e) {
        return ContentError{path, symbol, "", "invalid JSON: " + withoutExceptionTag(e.what())};
    } catch (const std::bad_alloc&) {
        return ContentError{path, symbol, "", "out of memory while reading it"};
    } catch (const std::exception& e) {
        return ContentError{path, symbol, "", e.what()};
    }
}

} // namespace

// The path is used only for naming the source; the text is all that is read. A result with an
// error holds no symbols and no blocks.
LoadResult parseSymbols(std::string_view jsonText, const std::string& path) {
    LoadResult result;
    // Filled in by readSymbol for a file that is one symbol, so the catch at the end can name it.
    // For a list it stays the placeholder, and each element uses a name of its own.
    std::string symbol = kUnknownSymbol;
    try {
        Json root;
        RepeatedKeyWatch watch(root);
        // The symbols of a list are read as they are parsed. Their first fault is kept for after
        // the parse: a fault of the text or of the file's other fields is named before it.
        std::vector<std::shared_ptr<Symbol>> listed;
        std::map<std::string, std::size_t> seen;
        std::optional<ContentError> listError;
        watch.readSymbolsAsParsed([&](std::size_t i, const Json& j) {
            // After the first fault the remaining symbols are skipped, but the parse itself
            // continues, so a syntax error further down is still found.
            if (listError) return;
            std::string name = kUnknownSymbol;
            try {
                listed.push_back(readSymbol(j, element("symbols", i), name));
                // Thrown inside the same try block, so a duplicate name takes the same route into
                // listError as any other fault of that symbol.
                if (auto [it, fresh] = seen.emplace(name, i); !fresh)
                    throw Invalid{"name", "also defined by " + element("symbols", it->second) + " of this file"};
            } catch (...) {
                listError = readError(path, name);
            }
        });
        if (!Json::sax_parse(jsonText.begin(), jsonText.end(), &watch)) {
            result.error = ContentError{path, symbol, "", "invalid JSON: " + withoutExceptionTag(watch.error().value_or(""))};
            return result;
        }
        // Checked before the fields are read, since the tree holds only the last value of a
        // repeated key.
        if (watch.repeat()) {
            result.error = repeatedKeyError(root, *watch.repeat(), path);
            return result;
        }
        std::vector<std::shared_ptr<Symbol>> symbols;
        // Either key marks the file as a collection; an object with neither is read as one symbol.
        if (root.is_object() && (root.contains("symbols") || root.contains("cueBlocks"))) {
            Fields file(root, "", {"symbols", "cueBlocks"}, "an object");
            if (const Json* blocks = file.find("cueBlocks")) result.blocks = readCueBlocks(*blocks, path);
            // Called only for its type check. If "symbols" is not a list, nothing was handed to
            // the callback, and without this line the file would pass as one with no symbols.
            file.array("symbols", "symbol objects");
            // Reported only now, so that unknown fields, faulty cue blocks and a wrong type of
            // "symbols" come first.
            if (listError) {
                result.blocks.clear();
                result.error = std::move(listError);
                return result;
            }
            symbols = std::move(listed);
        } else if (root.is_object()) {
            symbols.push_back(readSymbol(root, "", symbol));
        } else {
            throw Invalid{"", "expected a symbol object or {\"symbols\": [...], \"cueBlocks\": {...}}"};
        }
        for (auto& s : symbols) s->setSource(path);
        result.symbols = std::move(symbols);
    } catch (...) {
        result.error = readError(path, symbol);
    }
    // Blocks may already have been stored when a later check threw, so both lists are emptied
    // here.
    if (result.error) {
        result.symbols.clear();
        result.blocks.clear();
    }
    return result;
}

namespace {

// One file's symbols, or why it could not be read. Never throws.
LoadResult readContentFile(const fs::path& file) {
    LoadResult result;
    const std::string fileText = file.string();
    try {
        // Binary mode keeps the bytes as they are in the file, without newline translation on
        // platforms that do it.
        std::ifstream in(file, std::ios::binary);
        if (!in.is_open()) {
            result.error = ContentError{fileText, kUnknownSymbol, "", "cannot be opened"};
            return result;
        }
        std::string text;
        std::error_code ec;
        // The size only helps to reserve memory. If it cannot be had, the text grows as it is
        // read.
        if (const auto size = fs::file_size(file, ec); !ec) text.reserve(static_cast<std::size_t>(size));
        // Read in pieces of 65536 bytes. The last piece is usually short and makes read() fail, so
        // the loop also looks at gcount(), or the end of the file would be lost.
        std::array<char, 1 << 16> chunk{};
        while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
        // The loop ends with the stream in a failed state even after a complete read, so only
        // bad() tells a real read error from the end of the file.
        if (in.bad()) {
            result.error = ContentError{fileText, kUnknownSymbol, "", "cannot be read"};
            return result;
        }
        return parseSymbols(text, fileText);
    } catch (const std::exception& e) {
        result.error = ContentError{fileText, kUnknownSymbol, "", e.what()};
        return result;
    }
}

// Files read at once. Each holds its text and one symbol's document tree while it is read, and
// each reading thread keeps a heap of its own, so more threads cost memory for little speed.
constexpr std::size_t kReadThreads = 8;

} // namespace

ContentFolder readContentFolder(const std::filesystem::path& dir) {
    ContentFolder folder;
    try {
        const std::string dirText = dir.string();
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) {
            folder.error = ContentError{dirText, kUnknownSymbol, "", "not a readable content folder"};
            return folder;
        }
        std::vector<fs::path> files;
        // The error-code forms do not throw on a failed step; the loop ends instead, and the test
        // after it tells a failure from a finished listing. Subfolders are included.
        for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            // Kept apart from ec, so that one entry whose type cannot be read is passed over and
            // does not end the listing.
            std::error_code typeEc;
            if (it->path().extension() == ".json" && it->is_regular_file(typeEc)) files.push_back(it->path());
        }
        if (ec) {
            folder.error = ContentError{dirText, kUnknownSymbol, "", "cannot list the content folder: " + ec.message()};
            return folder;
        }
        // The order of a directory listing is unspecified, so sorting is what makes the merge
        // repeatable.
        std::sort(files.begin(), files.end());

        // The files are independent: they are read on every core, then taken in path order, so the
        // symbols, the names defined twice and the first error do not depend on which thread was quick.
        std::vector<LoadResult> results(files.size());
        // Each call writes only its own slot of a vector that already has its full size, so no
        // lock is needed.
        forEachIndex(files.size(), kReadThreads, [&](std::size_t i) { results[i] = readContentFile(files[i]); });

        // Names must be unique across the folder. Symbols and cue blocks are tracked separately,
        // so a block may share its name with a symbol.
        std::map<std::string, std::string, std::less<>> definedIn;
        std::map<std::string, std::string, std::less<>> blockIn;
        for (std::size_t f = 0; f < files.size(); ++f) {
            const std::string fileText = files[f].string();
            auto& loaded = results[f];
            // The first faulty file in path order decides the error, and whatever was merged
            // before it is dropped.
            if (loaded.error) return ContentFolder{{}, {}, std::move(loaded.error)};
            for (auto& s : loaded.symbols) {
                // parseSymbols has already refused duplicates within a file, so the other
                // definition is in a different file, which the message names.
                if (auto [it, fresh] = definedIn.emplace(s->name(), fileText); !fresh)
                    return ContentFolder{{}, {}, ContentError{fileText, s->name(), "name", "symbol " + quotedText(s->name()) + " is also defined in " + it->second}};
                folder.symbols.push_back(std::move(s));
            }
            for (auto& b : loaded.blocks) {
                if (auto [it, fresh] = blockIn.emplace(b.name, fileText); !fresh)
                    return ContentFolder{{}, {}, ContentError{fileText, kUnknownSymbol, "cueBlocks." + b.name,
                                        "cue block " + quotedText(b.name) + " is also defined in " + it->second}};
                folder.blocks.push_back(std::move(b));
            }
        }
    } catch (const std::exception& e) {
        return ContentFolder{{}, {}, ContentError{dir.string(), kUnknownSymbol, "", e.what()}};
    }
    return folder;
}

std::optional<ContentError> addContent(ContentFolder folder, Library& library) {
    if (folder.error) return folder.error;
    try {
        auto& all = folder.symbols;
        // Cue sheets are checked against the class registry before anything joins the library.
        std::map<std::string_view, const Symbol*, std::less<>> byName;
        // The map holds views and plain pointers into the symbols, so it serves only the checks
        // before they are moved to the library. If a name occurs twice, the first one is kept.
        for (const auto& s : all) byName.emplace(s->name(), s.get());
        // Looks among the new symbols first and then in the library, so new content can refer to
        // symbols that were loaded earlier, and a new symbol wins over a loaded one of the same
        // name.
        const std::function<const Symbol*(std::string_view)> find = [&](std::string_view name) -> const Symbol* {
            if (auto it = byName.find(name); it != byName.end()) return it->second;
            return library.find(name);
        };
        if (auto error = checkNesting(all, find)) return error;
        if (auto error = bindCueSheets(all, folder.blocks, library.classes(), find)) return error;
        for (auto& s : all) library.add(std::move(s));
        // Called once after the last add, because symbols may refer to each other in any order.
        library.link();
        return std::nullopt;
    } catch (const std::exception& e) {
        const std::string where = folder.symbols.empty() ? std::string{} : folder.symbols.front()->source();
        return ContentError{where, kUnknownSymbol, "", e.what()};
    }
}

ContentFolder ContentFolder::copy() const {
    ContentFolder out;
    out.symbols.reserve(symbols.size());
    // Makes a new Symbol for each one; copying the vector of shared pointers would leave both
    // folders with the same objects.
    for (const auto& s : symbols) out.symbols.push_back(std::make_shared<Symbol>(*s));
    out.blocks = blocks;
    out.error = error;
    return out;
}

// A folder that could not be read needs no test here: addContent returns its error before touching
// the library.
std::optional<ContentError> loadContentFolder(const std::filesystem::path& dir, Library& library) {
    return addContent(readContentFolder(dir), library);
}

} // namespace rt

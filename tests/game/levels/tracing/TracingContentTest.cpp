#include "TracingTestSupport.hpp"

#include "rt/Symbol.hpp"
#include "rt/render/Painter.hpp"

#include <nlohmann/json.hpp>

#include <cairo.h>

#include <cmath>
#include <fstream>
#include <memory>

namespace game::test {
namespace {

/// The exercise clip of each letter, in letter order.
std::string exerciseOf(int letter) {
    if (letter <= 3) return "TG_" + std::to_string(letter) + "_Exercise";
    return "TracingGame_Level" + std::to_string(letter);
}

/// A letter drawn alone, black on white, in its exercise clip's units.
class LetterPicture {
public:
    explicit LetterPicture(const rt::TextArt& letter) {
        auto sym = rt::Symbol::make("LetterAlone", 1);
        rt::TextArt ink = letter;
        ink.color = {0, 0, 0, 1};
        sym->addArt({ink});
        m_clip = rt::Clip::make(*sym);
        m_symbol = std::move(sym);
        m_surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H);
        cairo_t* cr = cairo_create(m_surface);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        rt::render::Painter painter;
        painter.drawClip(cr, *m_clip, rt::render::Quality::Best);
        cairo_destroy(cr);
        cairo_surface_flush(m_surface);
    }
    ~LetterPicture() { cairo_surface_destroy(m_surface); }
    LetterPicture(const LetterPicture&) = delete;
    LetterPicture& operator=(const LetterPicture&) = delete;

    bool inkAt(rt::Point p) const {
        const int x = int(std::lround(p.x)), y = int(std::lround(p.y));
        if (x < 0 || y < 0 || x >= W || y >= H) return false;
        const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(m_surface) +
                                                                 std::ptrdiff_t(y) * cairo_image_surface_get_stride(m_surface));
        return (row[x] & 0xff) < 128;
    }

private:
    static constexpr int W = 1024, H = 768;
    std::shared_ptr<rt::Symbol> m_symbol;
    rt::Clip::Ptr m_clip;
    cairo_surface_t* m_surface = nullptr;
};

/// The hand-drawn strokes of each letter, which the dots are laid along.
std::vector<std::vector<std::vector<rt::Point>>> strokesOfEveryLetter() {
    std::ifstream in(TRACING_STROKES);
    const auto data = nlohmann::json::parse(in);
    std::vector<std::vector<std::vector<rt::Point>>> out;
    for (const auto& l : data["letters"]) {
        std::vector<std::vector<rt::Point>> strokes;
        for (const auto& s : l["strokes"]) {
            std::vector<rt::Point> poly;
            for (const auto& p : s) poly.push_back({p[0].get<double>(), p[1].get<double>()});
            strokes.push_back(std::move(poly));
        }
        out.push_back(std::move(strokes));
    }
    return out;
}

double distanceToPolyline(rt::Point p, const std::vector<rt::Point>& poly) {
    double best = std::hypot(p.x - poly[0].x, p.y - poly[0].y);
    for (std::size_t i = 1; i < poly.size(); ++i) {
        const rt::Point a = poly[i - 1], b = poly[i];
        const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
        const double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
        best = std::min(best, std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy));
    }
    return best;
}

class TracingContentTest : public TracingTest {
protected:
    TracingContentTest() : TracingTest(true) {}
};

TEST_F(TracingContentTest, EveryDotLiesOnItsLetterAsDrawnAndTheDotsFollowTheStrokesClosely) {
    // Dots of one stroke are close enough for a child to see the way from one to the next.
    constexpr double MAX_GAP = 100;
    const auto strokes = strokesOfEveryLetter();
    ASSERT_EQ(strokes.size(), 28u);
    for (int letter = 1; letter <= 28; ++letter) {
        SCOPED_TRACE(exerciseOf(letter));
        const rt::Symbol* sym = rt.library().find(exerciseOf(letter));
        ASSERT_TRUE(sym);
        const rt::TextArt* drawn = nullptr;
        for (const rt::Art& a : sym->art())
            if (const auto* t = std::get_if<rt::TextArt>(&a.shape); t && t->font == "Amiri") drawn = t;
        ASSERT_TRUE(drawn) << "the letter is drawn in Amiri";
        LetterPicture picture(*drawn);

        std::vector<std::pair<rt::Point, int>> dots;  // centre, stroke
        for (const rt::Placement& p : sym->placements()) {
            if (p.name.find("but") == std::string::npos) continue;
            const rt::PlacedProps props = p.propsAt(1);
            const rt::Point c{props.x, props.y};
            int stroke = 0;
            for (std::size_t s = 1; s < strokes[letter - 1].size(); ++s)
                if (distanceToPolyline(c, strokes[letter - 1][s]) < distanceToPolyline(c, strokes[letter - 1][stroke]))
                    stroke = int(s);
            dots.push_back({c, stroke});
            EXPECT_TRUE(picture.inkAt(c)) << p.name << " at " << c.x << ", " << c.y << " is off the letter";
        }
        ASSERT_FALSE(dots.empty());
        int previousStroke = dots[0].second;
        for (std::size_t i = 1; i < dots.size(); ++i) {
            const auto [a, sa] = dots[i - 1];
            const auto [b, sb] = dots[i];
            EXPECT_GE(sb, previousStroke) << "dot " << i << " goes back to an earlier stroke";
            previousStroke = sb;
            if (sa != sb) continue;
            EXPECT_LE(std::hypot(b.x - a.x, b.y - a.y), MAX_GAP) << "dots " << i - 1 << " and " << i;
        }
        // The strokes the dots are laid along keep to the letter all the way.
        for (const auto& poly : strokes[letter - 1])
            for (std::size_t i = 1; i < poly.size(); ++i) {
                const rt::Point a = poly[i - 1], b = poly[i];
                const int steps = std::max(1, int(std::hypot(b.x - a.x, b.y - a.y) / 3));
                for (int t = 0; t <= steps; ++t) {
                    const rt::Point q{a.x + (b.x - a.x) * t / steps, a.y + (b.y - a.y) * t / steps};
                    EXPECT_TRUE(picture.inkAt(q)) << "a stroke leaves the letter at " << q.x << ", " << q.y;
                }
            }
    }
}

} // namespace
} // namespace game::test

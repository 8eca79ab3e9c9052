/*
 * Checks the tracing content of the 28 letters as data: symbols are looked up by name in the
 * library and their placements, art, labels and cues are measured, and no test here advances a
 * frame. The geometric tests compare the dots with the letter's ink, with the strokes they follow
 * and with one another. The others hold the timelines to the rules that playing a level relies on,
 * such as the order of stops and labels. Throughout, a placement counts as a dot when its name
 * contains "but", so naming is part of what the content must get right.
 */
#include "TracingTestSupport.hpp"
#include "../TextPicture.hpp"

#include "rt/Symbol.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace game::test {
namespace {

/// The exercise clip of each letter, in letter order.
std::string exerciseOf(int letter) {
    // The first three letters follow another naming scheme: 2 gives TG_2_Exercise, while 4 gives
    // TracingGame_Level4.
    if (letter <= 3) return "TG_" + std::to_string(letter) + "_Exercise";
    return "TracingGame_Level" + std::to_string(letter);
}

/// A letter drawn alone, black on white, in its exercise clip's units.
class LetterPicture : public TextPicture {
public:
    explicit LetterPicture(const rt::TextArt& letter) : TextPicture(letter, 1024, 768) {}
};

// Takes the shortest distance from the point to any segment. The line needs at least one point,
// and a single point is measured directly.
double distanceToPolyline(rt::Point p, const std::vector<rt::Point>& poly) {
    double best = std::hypot(p.x - poly[0].x, p.y - poly[0].y);
    for (std::size_t i = 1; i < poly.size(); ++i) {
        const rt::Point a = poly[i - 1], b = poly[i];
        const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
        // Projects the point onto the segment and clamps to its ends. For the segment 0,0 to 10,0
        // and the point 13,4, t is 1.3 and becomes 1, so the distance is 5. A segment of no length
        // uses its start, which avoids dividing by zero.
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
    // Checked up front because strokes is indexed by letter - 1 in the loop.
    ASSERT_EQ(strokes.size(), 28u);
    for (int letter = 1; letter <= 28; ++letter) {
        SCOPED_TRACE(exerciseOf(letter));
        const rt::Symbol* sym = rt.library().find(exerciseOf(letter));
        ASSERT_TRUE(sym);
        // If several texts are set in Amiri, the last one in the art is the one measured.
        const rt::TextArt* drawn = nullptr;
        for (const rt::Art& a : sym->art())
            if (const auto* t = std::get_if<rt::TextArt>(&a.shape); t && t->font == "Amiri") drawn = t;
        ASSERT_TRUE(drawn) << "the letter is drawn in Amiri";
        LetterPicture picture(*drawn);

        // Each dot belongs to the strokes it lies on; where a stroke runs back over an earlier
        // one, a dot lies on both and counts for the one the tracing has come to.
        std::vector<std::pair<rt::Point, int>> dots;  // centre, stroke
        // Only ever moves forward, since the dots are expected in tracing order, stroke after
        // stroke.
        int previousStroke = 0;
        for (const rt::Placement& p : sym->placements()) {
            if (p.name.find("but") == std::string::npos) continue;
            const rt::PlacedProps props = p.propsAt(1);
            const rt::Point c{props.x, props.y};
            const auto& ss = strokes[letter - 1];
            // The best distance is taken over all strokes, earlier ones included, so a dot that
            // truly belongs to an earlier stroke cannot pass as part of a later one.
            double best = distanceToPolyline(c, ss[0]);
            for (const auto& poly : ss) best = std::min(best, distanceToPolyline(c, poly));
            int stroke = -1;
            // Takes the first stroke, from the current one on, that is within 1 unit of the best
            // distance. A dot 0.4 from stroke 0 and 0.9 from stroke 1 counts for stroke 1 once the
            // tracing has got there, as 0.9 is below 1.4.
            for (std::size_t s = 0; s < ss.size() && stroke < 0; ++s)
                if (int(s) >= previousStroke && distanceToPolyline(c, ss[s]) <= best + 1) stroke = int(s);
            EXPECT_GE(stroke, 0) << p.name << " goes back to an earlier stroke";
            // A dot without a stroke has already failed, and is left out so that it does not
            // disturb the gap check.
            if (stroke < 0) continue;
            previousStroke = stroke;
            dots.push_back({c, stroke});
            EXPECT_TRUE(picture.inkAt(c)) << p.name << " at " << c.x << ", " << c.y << " is off the letter";
        }
        ASSERT_FALSE(dots.empty());
        for (std::size_t i = 1; i < dots.size(); ++i) {
            const auto [a, sa] = dots[i - 1];
            const auto [b, sb] = dots[i];
            // Between two strokes the finger is lifted, so the gap may be of any size.
            if (sa != sb) continue;
            // Where the stroke runs back over the letter, the way leads over a dot reached before.
            double nearest = MAX_GAP + 1;
            for (std::size_t j = 0; j < i; ++j)
                nearest = std::min(nearest, std::hypot(b.x - dots[j].first.x, b.y - dots[j].first.y));
            EXPECT_LE(nearest, MAX_GAP) << "dot " << i << " is far from every dot before it";
        }
        // The strokes the dots are laid along keep to the letter all the way.
        for (const auto& poly : strokes[letter - 1])
            for (std::size_t i = 1; i < poly.size(); ++i) {
                const rt::Point a = poly[i - 1], b = poly[i];
                // Samples the segment about every 3 units: a length of 10 gives 3 steps and four
                // points, ends included. At least one step is taken, so even a very short segment
                // has both ends tested and the division below is never by zero.
                const int steps = std::max(1, int(std::hypot(b.x - a.x, b.y - a.y) / 3));
                for (int t = 0; t <= steps; ++t) {
                    const rt::Point q{a.x + (b.x - a.x) * t / steps, a.y + (b.y - a.y) * t / steps};
                    EXPECT_TRUE(picture.inkAt(q)) << "a stroke leaves the letter at " << q.x << ", " << q.y;
                }
            }
    }
}

// A child's finger finds every dot alike: each letter's dots are drawn at one size and take the
// pointer as far out as every other letter's, and no dot lies over another.
TEST_F(TracingContentTest, EveryLettersDotsAreOfOneSizeAndNoTwoOverlap) {
    // Set by the first dot of the first letter and kept across letters, so all dots are held to
    // that one size.
    std::optional<double> scale;
    for (int letter = 1; letter <= 28; ++letter) {
        SCOPED_TRACE(exerciseOf(letter));
        const rt::Symbol* sym = rt.library().find(exerciseOf(letter));
        ASSERT_TRUE(sym);
        std::vector<std::pair<rt::Point, double>> dots;  // centre, drawn radius
        for (const rt::Placement& p : sym->placements()) {
            if (p.name.find("but") == std::string::npos) continue;
            ASSERT_TRUE(p.symbol);
            const rt::PlacedProps props = p.propsAt(1);
            EXPECT_DOUBLE_EQ(props.scaleX, props.scaleY) << p.name;
            if (!scale) scale = props.scaleX;
            EXPECT_DOUBLE_EQ(props.scaleX, *scale) << p.name << " is not drawn at the size of the others";
            // Two radii are measured: how far out the dot takes the pointer, and how far out it is
            // drawn. Both come from the widest ellipse and stay 0 if there is none, in which case
            // the pointer check fails.
            double hit = 0, drawn = 0;
            for (const rt::ArtShape& a : p.symbol->hitArea())
                if (const auto* c = std::get_if<rt::EllipseArt>(&a)) hit = std::max(hit, c->rx);
            for (const rt::Art& a : p.symbol->art())
                if (const auto* c = std::get_if<rt::EllipseArt>(&a.shape); c && a.covers(1))
                    drawn = std::max(drawn, c->rx + c->paint.strokeWidth / 2);
            // The radius is in the symbol's own units, so it is scaled to what the child sees
            // before it is compared.
            EXPECT_GE(hit * props.scaleX, 22) << p.name << " takes the pointer too near its middle";
            dots.push_back({{props.x, props.y}, drawn * props.scaleX});
        }
        for (std::size_t i = 0; i < dots.size(); ++i)
            for (std::size_t j = i + 1; j < dots.size(); ++j) {
                const auto [a, ra] = dots[i];
                const auto [b, rb] = dots[j];
                // Compares the distance between centres with the sum of the drawn radii: two dots
                // of radius 18 must be at least 36 apart, and may just touch.
                EXPECT_GE(std::hypot(b.x - a.x, b.y - a.y), ra + rb) << "but" << i << " and but" << j << " overlap";
            }
    }
}

/// The frames of a symbol's "self stop" cues, in order.
std::vector<int> stopFrames(const rt::Symbol& sym) {
    std::vector<int> out;
    if (const auto& sheet = sym.cueSheet())
        for (const auto& cue : sheet->cues())
            if (cue.target == rt::CueSheet::Cue::Target::Self && cue.op->name == "stop") out.push_back(cue.frame);
    return out;
}

// The pointer refers into the level symbol's own list, so it is good only as long as that symbol
// is. It is null when there is no such placement.
const rt::Placement* exercisePlacement(const rt::Symbol& level) {
    for (const rt::Placement& p : level.placements())
        if (p.name == "tracingExerciseMC") return &p;
    return nullptr;
}

TEST_F(TracingContentTest, EachLevelKeepsTheTimelineRulesOfATracingLevel) {
    for (int letter = 1; letter <= 28; ++letter) {
        SCOPED_TRACE("TG_Level_" + std::to_string(letter));
        const rt::Symbol* level = rt.library().find("TG_Level_" + std::to_string(letter));
        ASSERT_TRUE(level);
        const std::vector<int> stops = stopFrames(*level);
        // Asserted, not just expected, because the three entries are read by position on the next
        // line.
        ASSERT_EQ(stops.size(), 3u) << "the tracing stop, the next wait and the last stop";
        const int tracingStop = stops[0], nextWait = stops[1], lastStop = stops[2];
        EXPECT_EQ(lastStop, level->frameCount()) << "a level ends at its last stop";
        const auto playGame = level->labelFrame("playGame"), exit = level->labelFrame("exit");
        // Both labels must exist before they are dereferenced below.
        ASSERT_TRUE(playGame && exit);
        // Together these bounds fix the order of the timeline: playGame after frame 1 and no later
        // than the tracing stop, and exit between the next wait and the last stop. With exit at or
        // before the wait, a jump there would run into that stop again.
        EXPECT_GT(*playGame, 1);
        EXPECT_LE(*playGame, tracingStop);
        EXPECT_GT(*exit, nextWait);
        EXPECT_LE(*exit, lastStop);
        const rt::Placement* exercise = exercisePlacement(*level);
        ASSERT_TRUE(exercise);
        // A clip whose span starts on frame 1 would already be there during the opening frames.
        EXPECT_GT(exercise->firstFrame, 1) << "the exercise does not stand on frame 1";
        EXPECT_TRUE(exercise->covers(tracingStop)) << "the exercise stands at the tracing stop";
        EXPECT_EQ(exercise->symbolName, exerciseOf(letter));
        // One key is just the placement itself; a second would change it along the timeline.
        EXPECT_TRUE(exercise->keys.size() <= 1) << "the exercise clip is not moved by keyframes";
    }
}

TEST_F(TracingContentTest, EveryArtStepOfAnExerciseIsReachedByItsDotsAndEveryChildNamedButIsAWholeDot) {
    for (int letter = 1; letter <= 28; ++letter) {
        SCOPED_TRACE(exerciseOf(letter));
        const rt::Symbol* sym = rt.library().find(exerciseOf(letter));
        ASSERT_TRUE(sym);
        int dots = 0;
        for (const rt::Placement& p : sym->placements()) {
            if (p.name.find("but") == std::string::npos) continue;
            ++dots;
            // The two frame checks together mean a dot spans the whole clip and never drops out as
            // the art steps forward.
            EXPECT_EQ(p.firstFrame, 1) << p.name << " is gathered when the clip is shown";
            EXPECT_EQ(p.lastFrame, sym->frameCount()) << p.name << " stays on every frame";
            ASSERT_TRUE(p.symbol);
            // The dot's symbol must have this label as the frame for its selected state.
            EXPECT_TRUE(p.symbol->labelFrame("selected")) << p.name;
            EXPECT_TRUE(p.symbol->placements().empty()) << p.name << " holds no clip that could take the pointer";
        }
        ASSERT_GT(dots, 0);
        // Dot k shows frame k + 1: a step on a later frame would never play.
        int lastStep = 0;
        if (const auto& sheet = sym->cueSheet())
            for (const auto& cue : sheet->cues())
                if (cue.op->name != "stop") lastStep = std::max(lastStep, cue.frame);
        // With 10 dots the last frame shown is 11, so a step on frame 12 would fail.
        EXPECT_LE(lastStep, dots + 1) << "the art needs " << lastStep - 1 << " dots";
        // The clip must also be long enough for the last dot to have a frame to show.
        EXPECT_GE(sym->frameCount(), dots + 1);
    }
}

TEST_F(TracingContentTest, SelfRunningEffectsThatWouldLoopAreOneFrameAndShadowsStandBelowTheirPieces) {
    // These are class names, not symbol names, so every symbol that uses one of the classes is
    // checked.
    const std::vector<std::string> oneFrame = {
        "VelkaTracingWandAnimation14_LightBig", "VelkaTracingWandAnimation14_Light",
        "VelkaTracingWandLilliPadAnimation15_LeafFall", "VelkaTracingWandLilliPadAnimation15_Leaf",
        "TGLevel19_Plane_Crow", "TGLevel19_Plane_Velka", "TGLevel19_Plane_Tembor",
        "VelkaTracingCornShape", "VelkaTracingCornShape_v2", "TracingGame_Level5_FallingLeaf"};
    int checked = 0;
    for (const std::string& name : rt.library().symbolNames()) {
        const rt::Symbol* sym = rt.library().find(name);
        if (std::find(oneFrame.begin(), oneFrame.end(), sym->className()) != oneFrame.end()) {
            EXPECT_EQ(sym->frameCount(), 1) << name << " would run its frame-1 script again on every loop";
            ++checked;
        }
        // A thrown piece and its shadow that first show on one frame: the shadow stands below.
        for (const rt::Placement& piece : sym->placements()) {
            // A name beginning with "s" marks a shadow, and a name needs a second character to be
            // paired with one.
            if (!piece.symbol || piece.name.size() < 2 || piece.name[0] == 's') continue;
            const std::string cls = piece.symbol->className();
            // A search that may match only at position 0 is a prefix test, so versions with a
            // suffix are included.
            if (cls.rfind("VelkaTracingCornShape", 0) != 0 && cls.rfind("VelkaTracingSeedShape", 0) != 0) continue;
            if (cls.find("Shadow") != std::string::npos) continue;
            for (const rt::Placement& shadow : sym->placements()) {
                // The shadow has the piece's name with its first letter replaced by "s": c3 pairs
                // with s3. Pairs that start on different frames are not compared.
                if (shadow.name == "s" + piece.name.substr(1) && shadow.firstFrame == piece.firstFrame) {
                    EXPECT_LT(shadow.depth, piece.depth) << name << ": " << shadow.name << " under " << piece.name;
                }
            }
        }
    }
    // Guards against an empty pass: if no symbol used the listed classes, the loop above would
    // have checked no frame counts.
    EXPECT_GT(checked, 0);
}

} // namespace
} // namespace game::test

#include "TracingTestSupport.hpp"

#include "game/classes/TracingExercise.hpp"
#include "game/classes/TracingGameMC.hpp"

#include <algorithm>
#include <cmath>
#include <random>

namespace game::test {
namespace {

/// Each letter's level brought to its tracing stop, then traced the way a child's quick finger
/// does: a few pointer moves along the dots, each passing over several dots at once.
class TracingPathTest : public TracingTest {
protected:
    TracingPathTest() : TracingTest(true) {}

    /// The level of a letter, shown and played on to its tracing stop, and its exercise clip.
    std::pair<TracingGameMC*, TracingExercise*> atTracingStop(int letter) {
        story(letter);
        auto* level = place<TracingGameMC>("TG_Level_" + std::to_string(letter));
        level->skipContentInstructions();
        for (int i = 0; i < 200 && level->isPlaying(); ++i) frames(1);
        return {level, level->childAs<TracingExercise>("tracingExerciseMC")};
    }
    /// A finger that lands on the first point, slides through the others and lifts.
    void trace(const std::vector<rt::Point>& path) {
        rt.stage().pointerDown(path.front());
        for (rt::Point p : path) moveTo(p);
        rt.stage().pointerUp(path.back());
    }
    /// A quick finger's moves along the dots: to every other dot's centre, passing over the dot
    /// between, but onto the end of each stroke before lifting to the next, and onto a dot where
    /// the way turns too sharply for the straight move to pass over it.
    static std::vector<rt::Point> quickPath(const std::vector<rt::Clip*>& dots) {
        std::vector<rt::Point> c;
        for (rt::Clip* d : dots) c.push_back(d->localToGlobal({0, 0}));
        auto gap = [&](std::size_t i) { return std::hypot(c[i + 1].x - c[i].x, c[i + 1].y - c[i].y); };
        std::vector<rt::Point> out{c.front()};
        bool skipped = false;
        for (std::size_t i = 1; i + 1 < c.size(); ++i) {
            const double before = gap(i - 1), after = gap(i);
            const bool strokeEnds = after > 2 * before || before > 2 * after;
            // How far the dot lies off the straight way from the dot before it to the one after.
            const rt::Point a = c[i - 1], b = c[i + 1];
            const double off = std::abs((b.x - a.x) * (a.y - c[i].y) - (a.x - c[i].x) * (b.y - a.y)) /
                               std::max(1e-9, std::hypot(b.x - a.x, b.y - a.y));
            if (!skipped && !strokeEnds && off < 0.3 * std::min(before, after)) {
                skipped = true;
                continue;
            }
            out.push_back(c[i]);
            skipped = false;
        }
        out.push_back(c.back());
        return out;
    }

    /// A young child's finger along a letter's strokes, in the exercise's own units: it wanders
    /// smoothly to either side of the stroke, by up to `wander`, in a way of its own for each
    /// seed, and gives a pointer event every `step` units; `offset` moves the whole way to one
    /// side. On a stroke of one point (a dot of the letter) it lands up to `wander` off the dot.
    static std::vector<std::vector<rt::Point>> childsHand(const std::vector<std::vector<rt::Point>>& strokes,
                                                          unsigned seed, double wander, double offset, double step) {
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> phase(0, 2 * M_PI), longWave(90, 170), shortWave(25, 55);
        std::vector<std::vector<rt::Point>> out;
        for (const auto& stroke : strokes) {
            const double p1 = phase(random), p2 = phase(random), l1 = longWave(random), l2 = shortWave(random);
            const auto side = [&](double s) {
                return offset + wander * (0.65 * std::sin(2 * M_PI * s / l1 + p1) + 0.35 * std::sin(2 * M_PI * s / l2 + p2));
            };
            std::vector<rt::Point> way;
            if (stroke.size() == 1) {
                const double a = phase(random), d = side(0);
                way.push_back({stroke[0].x + d * std::cos(a), stroke[0].y + d * std::sin(a)});
            }
            double s = 0;
            for (std::size_t i = 1; i < stroke.size(); ++i) {
                const rt::Point a = stroke[i - 1], b = stroke[i];
                const double len = std::hypot(b.x - a.x, b.y - a.y);
                if (len == 0) continue;
                const double nx = -(b.y - a.y) / len, ny = (b.x - a.x) / len;
                for (double t = way.empty() ? 0 : std::fmod(step - std::fmod(s, step), step); t <= len; t += step) {
                    const double d = side(s + t);
                    way.push_back({a.x + (b.x - a.x) * t / len + nx * d, a.y + (b.y - a.y) * t / len + ny * d});
                }
                s += len;
            }
            const rt::Point end = stroke.back(), before = stroke.size() > 1 ? stroke[stroke.size() - 2] : end;
            const double len = std::hypot(end.x - before.x, end.y - before.y);
            if (len > 0) way.push_back({end.x - (end.y - before.y) / len * side(s), end.y + (end.x - before.x) / len * side(s)});
            out.push_back(std::move(way));
        }
        return out;
    }
    /// Whether the child's hand completes a letter's exercise, one stroke after another.
    bool tracedByHand(int letter, const std::vector<std::vector<rt::Point>>& way) {
        auto [level, exercise] = atTracingStop(letter);
        EXPECT_TRUE(exercise);
        if (!exercise) return false;
        for (const auto& stroke : way) {
            std::vector<rt::Point> onStage;
            for (rt::Point p : stroke) onStage.push_back(exercise->localToGlobal(p));
            trace(onStage);
        }
        const bool done = exercise->currentDotIndex() == int(exercise->dots().size());
        root->removeChild(level);
        frames(1);
        return done;
    }
};

/// One letter per test, so that a run split into shards shares the letters out.
class TracingLetterTest : public TracingPathTest, public ::testing::WithParamInterface<int> {};

TEST_P(TracingLetterTest, AQuickMoveThroughTheDotsInOrderTracesTheLetterOnce) {
    const int letter = GetParam();
    auto [level, exercise] = atTracingStop(letter);
    ASSERT_TRUE(exercise);
    ASSERT_FALSE(level->isPlaying()) << "the level waits at its tracing stop";
    const std::vector<rt::Clip*> dots = exercise->dots();
    ActivityEvents events;
    sounds();

    // Out of order: touching the last dot, then the third, counts for nothing.
    for (rt::Clip* dot : {dots.back(), dots[std::min<std::size_t>(2, dots.size() - 1)]}) {
        rt.stage().pointerDown(centre(*dot));
        rt.stage().pointerUp(centre(*dot));
    }
    EXPECT_EQ(exercise->currentFrame(), 1);

    trace(quickPath(dots));
    EXPECT_EQ(exercise->currentFrame(), int(dots.size()) + 1) << "one frame per dot";
    const auto heard = sounds();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "mp3s/soundfx/tink1.mp3@0.4"), int(dots.size()));
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "mp3s/soundfx/sparkle.mp3@0.4"), 1);
    EXPECT_EQ(heard.back(), "mp3s/soundfx/sparkle.mp3@0.4") << "the sparkle comes after the last tink";
    EXPECT_EQ(events.count(GameLogic::ON_LANTERN_LEVEL_UP_REQUESTED), 1);
    EXPECT_TRUE(level->isPlaying()) << "the last dot resumes the level";

    // Each step played the art: the art child stands in its last stretch.
    for (const char* art : {"artMC", "ribbonMC", "icingMC", "burnMC"})
        if (rt::Clip* a = exercise->childByName(art)) {
            const auto& labels = a->labels();
            ASSERT_FALSE(labels.empty());
            EXPECT_EQ(a->currentLabel(), labels.back().name) << art;
        }

    trace(quickPath(dots));
    EXPECT_EQ(events.count(GameLogic::ON_LANTERN_LEVEL_UP_REQUESTED), 1) << "once";
    root->removeChild(level);
    frames(1);
}

// A five-year-old's hand follows the letter's strokes in writing order, wandering up to 12 units
// to either side, slowly and quickly: every letter completes. The same way 40 units off the
// strokes passes the dots by, so the dots are what the hand has to reach.
TEST_P(TracingLetterTest, AChildsWanderingHandAlongTheStrokesCompletesTheLetter) {
    const int letter = GetParam();
    const auto strokes = strokesOfEveryLetter();
    ASSERT_EQ(strokes.size(), 28u);
    for (unsigned seed : {1u, 2u, 3u})
        for (double step : {4.0, 24.0})
            EXPECT_TRUE(tracedByHand(letter, childsHand(strokes[letter - 1], seed * 100 + letter, 12, 0, step)))
                << "seed " << seed << ", a pointer event every " << step << " units";
    EXPECT_FALSE(tracedByHand(letter, childsHand(strokes[letter - 1], 1, 0, 40, 4)))
        << "a hand 40 units off the strokes completes the letter";
}

INSTANTIATE_TEST_SUITE_P(EveryLetter, TracingLetterTest, ::testing::Range(1, 29),
                         [](const ::testing::TestParamInfo<int>& letter) { return "letter" + std::to_string(letter.param); });

} // namespace
} // namespace game::test

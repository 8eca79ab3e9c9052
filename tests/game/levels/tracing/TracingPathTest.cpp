#include "TracingTestSupport.hpp"

#include "game/classes/TracingExercise.hpp"
#include "game/classes/TracingGameMC.hpp"

#include <algorithm>
#include <cmath>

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
};

TEST_F(TracingPathTest, AQuickMoveThroughTheDotsInOrderTracesEveryLetterOnce) {
    for (int letter = 1; letter <= 28; ++letter) {
        SCOPED_TRACE("letter " + std::to_string(letter));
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
}

} // namespace
} // namespace game::test

/*
 * Checks the chandelier flicker clip against a small model that replays its random jumps. The clip
 * draws from the shared random source, the model from a private one with the same seed, so they
 * agree only while both draw equally often and in the same order. A second test checks the
 * draw-to-frame arithmetic on fixed draws without a stage.
 */
#include "IntroTestSupport.hpp"

#include "game/levels/intro/Intro3_Background_Chandelier_Flicker.hpp"

#include "rt/Random.hpp"

#include <algorithm>
#include <set>

namespace game::test {
namespace {

using Chandelier = Intro3_Background_Chandelier_Flicker;

/// What the flicker's timeline rules give for a sequence of draws: the frame the clip shows after
/// each entry, drawing from its own copy of the random source.
class FlickerModel {
public:
    FlickerModel(std::uint64_t seed, int frames) : m_random(seed), m_frames(frames) {}

    int enter(int frame) {
        for (;;) {
            int target = frame;
            if (frame == 1) {
                target = int(m_random.real() * m_frames) + 1;
            } else if (std::find(Chandelier::DRAW_FRAMES.begin(), Chandelier::DRAW_FRAMES.end(), frame) !=
                       Chandelier::DRAW_FRAMES.end()) {
                // The draw must stay below 1: 0.5 picks index 3, while 1.0 would give index 6.
                target = Chandelier::TARGETS[std::size_t(m_random.real() * 6)];
            }
            // A draw of the frame showing plays on from it without running its script again.
            if (target == frame) return frame;
            // Landing on another frame runs that frame's script as well, so one entry can use
            // several draws.
            frame = target;
        }
    }
    // The last frame wraps to 1, which draws a new start frame.
    int tick(int frame) { return enter(frame == m_frames ? 1 : frame + 1); }

private:
    rt::Random m_random;
    int m_frames;
};

class ChandelierTest : public IntroTest {};

TEST_F(ChandelierTest, EveryFrameFollowsTheDrawsOfASeededSource) {
    for (std::uint64_t seed : {1u, 7u, 2024u}) {
        // Seeding comes before the clip exists, so that its first draw is also the model's first.
        rt::random().seed(seed);
        auto clip = rt.library().create("Intro3_Background_Chandelier_Flicker");
        ASSERT_TRUE(clip);
        rt::Clip* c = clip.get();
        ASSERT_GE(c->totalFrames(), Chandelier::LAST_SCRIPT_FRAME);
        FlickerModel model(seed, c->totalFrames());
        root->addChild(std::move(clip));
        int expected = model.enter(1);
        ASSERT_EQ(c->currentFrame(), expected) << "seed " << seed << ": the start";
        std::set<int> seen;
        for (int i = 0; i < 600; ++i) {
            frames(1);
            expected = model.tick(expected);
            ASSERT_EQ(c->currentFrame(), expected) << "seed " << seed << " after " << i + 1 << " frames";
            seen.insert(expected);
        }
        EXPECT_TRUE(seen.count(21)) << "a draw of 21 shows frame 21";
        // A clip left on the stage would keep drawing from the shared source during the next
        // seed's run.
        root->removeChild(c);
    }
}

TEST(ChandelierDraws, AnyDrawInZeroToOneGivesAFrameOfTheClipAndATarget) {
    struct Case {
        double draw;
        int start, target;
    };
    // For 0.1, 0.1 * 120 = 12 gives start frame 13, and 0.1 * 6 truncates to index 0, target 2.
    const Case cases[] = {{0.0, 1, 2}, {0.1, 13, 2}, {1.0 / 6, 21, 21}, {0.5, 61, 61}, {0.9999999, 120, 101}};
    for (const Case& c : cases) {
        EXPECT_EQ(Chandelier::startFrameFor(c.draw, 120), c.start) << "draw " << c.draw;
        EXPECT_EQ(Chandelier::targetFor(c.draw), c.target) << "draw " << c.draw;
    }
}

} // namespace
} // namespace game::test

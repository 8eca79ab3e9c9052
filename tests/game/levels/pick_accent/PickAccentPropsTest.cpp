/*
 * Checks the pictures and props whose classes script their own behaviour, each on a small symbol
 * and without a level around it. The fixture defines symbols that have only the frames, labels and
 * children the classes work with, and a helper puts one on the stage so that it runs with the
 * frames. The tests then start a stretch, advance time and compare where the clip comes to rest.
 * Where a start is random, the random source is seeded or only the range is checked.
 */
#include "PickAccentTestSupport.hpp"

#include "game/levels/pick_accent/FallingLeaf.hpp"
#include "game/levels/pick_accent/Level19_PlaneFlag.hpp"
#include "game/levels/pick_accent/PickAccentButton_7.hpp"

#include "rt/Random.hpp"

#include <cmath>

namespace game {
namespace {

using test::PickAccentTest;

/// The scripted pictures and props of single letters, on small symbols of their classes.
class PickAccentPropsTest : public PickAccentTest {
protected:
    PickAccentPropsTest() {
        // The lengths and labels matter: each symbol must reach past the stops and loop frames its
        // test checks, and children must have the names by which they are looked up.
        addSymbols(R"({"symbols": [
          {"name": "FallingLeaf", "frames": 4, "art": [{"kind": "circle", "r": 10, "fill": "#aa6600"}]},
          {"name": "PickAccentButton_7A", "frames": 103, "labels": [["say", 2]],
           "art": [{"kind": "rect", "x": -50, "y": -50, "width": 100, "height": 100, "fill": "#00aa00"}]},
          {"name": "HeadClip", "frames": 12},
          {"name": "PickAccentButton_1A", "frames": 78, "labels": [["say", 2]],
           "children": [{"symbol": "HeadClip", "name": "headMC_1A"}]},
          {"name": "PickAccentButton_1B", "frames": 68, "labels": [["say", 2]],
           "children": [{"symbol": "HeadClip", "name": "headMC_1B"}]},
          {"name": "PickAccentButton_20A", "frames": 111, "labels": [["statueSayOnly", 2], ["say", 43]]},
          {"name": "PickAccentButton_20B", "frames": 111, "labels": [["statueSayOnly", 2], ["say", 43]]},
          {"name": "PickAccentButton_20C", "frames": 111, "labels": [["statueSayOnly", 2], ["say", 43]]},
          {"name": "Level19_PlaneFlag", "frames": 60},
          {"name": "FlagArt", "children": [{"symbol": "Level19_PlaneFlag", "name": "flagMC"}]},
          {"name": "PickAccentButton_19A", "frames": 24, "children": [{"symbol": "FlagArt", "name": "artMC"}]},
          {"name": "PickAccentButton_19B", "frames": 24, "children": [{"symbol": "FlagArt", "name": "artMC"}]},
          {"name": "PickAccentButton_19C", "frames": 24, "children": [{"symbol": "FlagArt", "name": "crowPlaneMC"}]},
          {"name": "PickAccentExercise_Letter19", "frames": 258, "children": [
            {"symbol": "PickAccentButton_19A", "name": "but1_19"}, {"symbol": "PickAccentButton_19B", "name": "but2_19"},
            {"symbol": "PickAccentButton_19C", "name": "but3_19"}]},
          {"name": "PA_Level_19Bird2", "frames": 307}
        ]})");
    }
    template <class T = rt::Clip>
    std::shared_ptr<T> onStage(const char* symbol) {
        // A symbol that does not give a clip of class T cannot be used here; callers name the
        // class only when they need its own methods.
        auto clip = rt.library().create<T>(symbol);
        root().addChild(clip);
        return clip;
    }
};

TEST_F(PickAccentPropsTest, ATreesSayDropsFourLeavesThatComeToRestAtTheirHeightInTheirOwnTurn) {
    auto tree = onStage<PickAccentButton_7>("PickAccentButton_7A");
    EXPECT_EQ(tree->currentFrame(), 1) << "a tree rests on frame 1";
    tree->say();
    // A copy of the list, so the same four leaves can be compared after they have landed.
    const auto leaves = tree->leaves();
    ASSERT_EQ(leaves.size(), 4u);
    std::vector<double> startRotation;
    for (rt::Clip* leaf : leaves) {
        EXPECT_EQ(leaf->y(), FallingLeaf::START_Y);
        // Leaves start on frames 2 to 4, so frame 1 of the symbol is not used for a falling leaf.
        EXPECT_GE(leaf->currentFrame(), 2);
        EXPECT_LE(leaf->currentFrame(), 4);
        // The ranges of place and scale include the lower end and leave out the upper one.
        EXPECT_GE(leaf->x(), -150);
        EXPECT_LT(leaf->x(), 150);
        EXPECT_GE(leaf->scaleX(), 0.6);
        EXPECT_LT(leaf->scaleX(), 1.1);
        // Kept because the start angle is random; after one whole turn each leaf must be back at
        // its own.
        startRotation.push_back(leaf->rotation());
    }
    EXPECT_EQ(tree->childAt(tree->numChildren() - 1), leaves.back()) << "each leaf on top";
    // Long enough for the fall of all the leaves to end, as well as the tree's own stretch.
    rt.stage().advance(1700);
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        EXPECT_EQ(leaves[i]->y(), FallingLeaf::TARGET_Y);
        EXPECT_NEAR(leaves[i]->rotation(), startRotation[i], 1e-9) << "one whole turn";
        EXPECT_FALSE(leaves[i]->isPlaying());
    }
    EXPECT_EQ(tree->currentFrame(), 46) << "the say stretch ends at its stop";
}

TEST_F(PickAccentPropsTest, ATreeKeepsOnlyItsLatestLeaves) {
    auto tree = onStage<PickAccentButton_7>("PickAccentButton_7A");
    tree->say();
    // A weak reference does not keep the leaf alive, so the last check can accept a leaf that is
    // destroyed as well as one that is only taken off the tree.
    const rt::Weak<rt::Clip> firstLeaf = tree->leaves().front();
    // With the first say this makes five, and at four leaves each 20 are dropped in all, of which
    // only the latest MAX_LEAVES may stay.
    for (int i = 0; i < 4; ++i) {
        rt.stage().advance(200);
        tree->say();
    }
    const auto leaves = tree->leaves();
    EXPECT_EQ(int(leaves.size()), PickAccentButton_7::MAX_LEAVES);
    // The tree has no other children, so an equal count shows that old leaves leave the display
    // list and not just the tree's own list.
    EXPECT_EQ(tree->numChildren(), PickAccentButton_7::MAX_LEAVES);
    EXPECT_TRUE(!firstLeaf || firstLeaf->parent() != tree.get()) << "the oldest leaf went";
}

TEST_F(PickAccentPropsTest, TheHeadPicturesOfLetterOneEndTheirSayWithTheHeadAtRest) {
    // Each entry gives the picture, the name of its head clip and the frame where its say stretch
    // stops.
    for (const auto& [picture, head, stop] :
         std::vector<std::tuple<const char*, const char*, int>>{{"PickAccentButton_1A", "headMC_1A", 38},
                                                                {"PickAccentButton_1B", "headMC_1B", 29}}) {
        auto button = onStage<PickAccentExerciseButton>(picture);
        EXPECT_EQ(button->currentFrame(), 1) << picture;
        button->say();
        // The stretch starts at frame 2, so stop 38 is 36 steps away; the frames left over show
        // that the picture stays there.
        rt.stage().advanceFrames(stop);
        EXPECT_EQ(button->currentFrame(), stop) << picture;
        rt::Clip* h = button->childByName(head);
        EXPECT_EQ(h->currentFrame(), 1) << picture;
        EXPECT_FALSE(h->isPlaying()) << picture;
    }
}

TEST_F(PickAccentPropsTest, AStatueSaysItsArtVoiceOnlyWhenAPlayPassesItsFrameFive) {
    GameLogic::beginStoryModeWithLetterIndex(20);
    for (const auto& [picture, voice] : std::vector<std::pair<const char*, const char*>>{
             {"PickAccentButton_20A", "pa_1_20_elephant_ah_art"},
             {"PickAccentButton_20B", "pa_1_20_elephant_ou_art"},
             {"PickAccentButton_20C", "pa_1_20_elephant_ee_art"}}) {
        auto statue = onStage(picture);
        // Ten frames would carry a playing statue past frame 5, so frame 1 here shows that it
        // waits to be started.
        rt.stage().advanceFrames(10);
        EXPECT_EQ(statue->currentFrame(), 1) << picture << " rests on frame 1";
        takePlayed();
        // "say" starts on frame 43 and needs 46 steps to its stop on 89. It does not pass frame 5,
        // so no voice may sound.
        statue->gotoAndPlay("say");
        rt.stage().advanceFrames(60);
        EXPECT_EQ(statue->currentFrame(), 89) << picture;
        EXPECT_TRUE(takePlayed().empty()) << picture;
        // "statueSayOnly" starts on frame 2 and passes frame 5 on its way to the stop on 42, so
        // the art voice sounds once.
        statue->gotoAndPlay("statueSayOnly");
        rt.stage().advanceFrames(60);
        EXPECT_EQ(statue->currentFrame(), 42) << picture;
        EXPECT_EQ(takePlayed(), std::vector<std::string>{voice}) << picture;
    }
}

TEST_F(PickAccentPropsTest, TheLetterNineteenExerciseStartsItsFlagsOnceAndLoopsItsOwnFrames) {
    // Start frames are random; a fixed seed makes sure the check that the flags start apart gives
    // the same result on each run.
    rt::random().seed(7);
    auto exercise = onStage("PickAccentExercise_Letter19");
    const auto flag = [&](const char* button, const char* art) {
        return exercise->childByName(button)->childByName(art)->childByName("flagMC");
    };
    // The third picture holds its flag under "crowPlaneMC", the other two under "artMC".
    std::vector<rt::Clip*> flags{flag("but1_19", "artMC"), flag("but2_19", "artMC"), flag("but3_19", "crowPlaneMC")};
    std::vector<int> started;
    for (rt::Clip* f : flags) {
        EXPECT_GE(f->currentFrame(), 1);
        EXPECT_LE(f->currentFrame(), Level19_PlaneFlag::MAX_START_FRAME);
        started.push_back(f->currentFrame());
    }
    EXPECT_NE(started, std::vector<int>(3, 1)) << "the flags start apart";
    // From frame 1, 257 steps end where frame 258 would be, and the clip is on 2 instead. Going
    // back to 1 would start the flags anew.
    rt.stage().advanceFrames(257);
    EXPECT_EQ(exercise->currentFrame(), 2) << "frame 258 plays from 2, never from 1";
    // Each flag must simply have run on through its 60 frames. One that started on 10 is now on
    // (10 - 1 + 257) % 60 + 1 = 27.
    for (std::size_t i = 0; i < flags.size(); ++i)
        EXPECT_EQ(flags[i]->currentFrame(), (started[i] - 1 + 257) % 60 + 1) << "no new start";
}

TEST_F(PickAccentPropsTest, ABirdOfLetterNineteenStartsEarlyInItsFlightAndLoopsFromFrameTwo) {
    // Twenty seeds try a range of start frames, as the check is only an upper limit.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        rt::random().seed(seed);
        auto bird = onStage("PA_Level_19Bird2");
        EXPECT_LE(bird->currentFrame(), 160);
        bird->gotoAndPlay(306);
        // The first step enters frame 307, which sends the bird to 2, and the second takes it to
        // 3.
        rt.stage().advanceFrames(2);
        EXPECT_EQ(bird->currentFrame(), 3) << "307 went on from 2";
        root().removeChild(bird.get());
    }
}

} // namespace
} // namespace game

/*
 * Plays the real levels of the 28 letters and compares them with frame tables read from a data
 * file. The table rows are parsed once into Row records, and each letter's level is then played
 * through in story mode and in skill mode. While a level runs, each voice is noted with the frame
 * it sounded on, and the list is compared with one built from the row and the vowels drawn. The
 * remaining tests load the same content and check props that only single letters have.
 */
#include "PickAccentTestSupport.hpp"

#include "SharedContent.hpp"

#include "game/classes/enums/Character.hpp"
#include "game/levels/pick_accent/FallingLeaf.hpp"
#include "game/levels/pick_accent/PickAccentButton_7.hpp"
#include "game/classes/enums/GameMode.hpp"
#include "game/classes/enums/GameType.hpp"

#include "rt/KeyValueStore.hpp"
#include "rt/Random.hpp"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace game {
namespace {

using test::HubCounter;
using test::PickAccentTest;

/// A number list of a table cell, "85, 124, 165"; "-" gives 0.
std::vector<int> numbers(const std::string& cell) {
    // std::atoi skips leading blanks, so the space after a comma does no harm. A dash anywhere in
    // a part makes it 0, and an empty cell gives an empty list.
    std::vector<int> out;
    std::stringstream in(cell);
    std::string part;
    while (std::getline(in, part, ',')) out.push_back(part.find('-') != std::string::npos ? 0 : std::atoi(part.c_str()));
    return out;
}
// Cells are used by position, so empty ones between two bars are kept: "a||b" gives three. A bar
// at the very end adds no cell.
std::vector<std::string> cells(const std::string& row) {
    std::vector<std::string> out;
    std::stringstream in(row);
    std::string part;
    while (std::getline(in, part, '|')) out.push_back(part);
    return out;
}

/// What a level's table rows say of its voices and stops.
struct Row {
    int letter = 0;
    // Indexed by vowel less one, in the order ah, ou, ee, and not by the order in which the vowels
    // are drawn.
    std::array<int, 3> demoVoice{}, exerciseVoice{}, exerciseStop{};
    int clickCorrect = 0, readyGo = 0, jump = 0, setup = 0;
    // Indexed by the order of play: the first and second right answers. The third has its own
    // frame in goodJob.
    std::array<int, 2> praise{}, pick{};
    // Level frames, in the order of the closing cells. A game rests at skillStop or storyStop
    // according to its mode.
    int goodJob = 0, next = 0, skillStop = 0, nextExercise = 0, storyStop = 0, lastStop = 0;
};

// The file is read on the first call, and the list is then kept for the whole run. Letter n stands
// at index n - 1.
const std::vector<Row>& rows() {
    static const std::vector<Row> all = [] {
        std::ifstream in(PICK_ACCENT_DATA);
        const rt::Value data = rt::Value::parse(in);
        std::vector<Row> out;
        for (int n = 1; n <= 28; ++n) {
            const rt::Value& l = data["letters"][std::to_string(n)];
            Row r;
            r.letter = n;
            const auto opening = cells(l["opening"].get<std::string>());
            const auto voices = numbers(opening[3]);
            // The cell may hold at most three numbers, as the array has room for three.
            std::copy(voices.begin(), voices.end(), r.demoVoice.begin());
            r.clickCorrect = std::atoi(opening[5].c_str());
            // A cell with "none" means the opening has no jump and is stored as 0.
            r.jump = opening[6].find("none") == std::string::npos ? std::atoi(opening[6].c_str()) : 0;
            r.readyGo = std::atoi(opening[7].c_str());
            const auto exercise = cells(l["exercise"].get<std::string>());
            r.setup = std::atoi(exercise[0].c_str());
            // After the set-up cell, cue cells and praise cells take turns: cues in 1, 3 and 5,
            // praise in 2 and 4. For k = 1 the cue is cell 3 and the praise cell 4.
            for (int k = 0; k < 3; ++k) {
                const auto cue = numbers(exercise[1 + 2 * k]);
                r.exerciseVoice[k] = cue[0];
                // The third number of a cue is its stop; the second is not used.
                r.exerciseStop[k] = cue[2];
                if (k < 2) {
                    const auto praise = numbers(exercise[2 + 2 * k]);
                    r.praise[k] = praise[0];
                    r.pick[k] = praise[1];
                }
            }
            std::vector<int> close;
            for (const auto& cell : cells(l["closing"].get<std::string>())) close.push_back(std::atoi(cell.c_str()));
            r.goodJob = close[0];
            r.next = close[1];
            r.skillStop = close[2];
            r.nextExercise = close[3];
            r.storyStop = close[4];
            r.lastStop = close[5];
            out.push_back(r);
        }
        return out;
    }();
    return all;
}

/// The sound of a press on a picture of the letter.
std::string clickSound(int letter) {
    // Only the letters with a sound of their own are listed; the others get "pop2b".
    static const std::map<int, std::string> own = {
        {3, "bicycle_bell_07"}, {4, "fdn_bucket_metal_clank_01"}, {14, "sparkle"}, {21, "water_bubble_lite_07"},
        {23, "film_projector_on-off_01_short"}, {24, "camera_click"}, {25, "beep_simple_10_double"}, {27, "clap_04"}};
    const auto it = own.find(letter);
    return it == own.end() ? "pop2b" : it->second;
}

/// The game's content loaded; a level of a letter made and put on the stage in story mode.
class PickAccentContentTest : public PickAccentTest {
protected:
    PickAccentContentTest() {
        // A constructor cannot use the fatal assertions, which return from the function, so a load
        // error is recorded as a plain failure.
        if (auto error = loadSharedContent(CONTENT_DIR, rt.library())) ADD_FAILURE() << error->text();
    }
    std::shared_ptr<PickAccentGameMC> startLevel(int letter) {
        // The mode and letter are set before the level is made, so they are in place when its
        // first frame runs.
        GameLogic::beginStoryModeWithLetterIndex(letter);
        auto level = rt.library().create<PickAccentGameMC>("PA_Level_" + std::to_string(letter));
        root().addChild(level);
        takePlayed();
        return level;
    }
    // Ends at the frame, at an earlier stop or after 3000 steps, whichever comes first. A caller
    // can therefore pass a frame beyond the next stop to mean "run until it stops".
    void runToFrame(PickAccentGameMC& level, int frame) {
        for (int i = 0; i < 3000 && level.currentFrame() < frame && level.isPlaying(); ++i) rt.stage().advanceFrames(1);
    }
};

class PickAccentLevels : public PickAccentContentTest, public ::testing::WithParamInterface<int> {
protected:
    /// Plays a whole game of the letter's level in one mode, a right answer at each exercise stop,
    /// then Next; checks its voices, clicks, Next and end against the letter's rows.
    void playGame(const Row& row, bool skill) {
        SCOPED_TRACE(skill ? "skill mode" : "story mode");
        const int n = row.letter;
        const std::string animal(Character::getAnimalAtIndex(unsigned(n)));
        if (skill)
            GameLogic::beginSkillModeWithGameAndIndex(GameType::PICK_ACCENT, n);
        else
            GameLogic::beginStoryModeWithLetterIndex(n);
        takePlayed();
        // Both counters listen before the level exists, so no request of its first frame is
        // missed.
        HubCounter next(GameLogic::ON_DISPLAY_NEXT_BUTTON_REQUESTED);
        HubCounter ended(GameLogic::ON_EXIT_CONTENT_REQUESTED);

        auto level = rt.library().create<PickAccentGameMC>("PA_Level_" + std::to_string(n));
        ASSERT_TRUE(level);
        root().addChild(level);
        // What played, on the level's frame: the voice lines.
        std::vector<std::pair<int, std::string>> heard;
        int nextAt = 0;
        // Has to run after every frame, as it pairs what has played since the last call with the
        // current frame. Clicks and bells are left out by their prefix. nextAt keeps the first
        // frame on which Next was asked for, and 0 means not yet.
        const auto note = [&] {
            for (auto& file : takePlayed())
                if (file.rfind("pa_", 0) == 0 || file.rfind("animal_", 0) == 0) heard.emplace_back(level->currentFrame(), file);
            if (next.count && !nextAt) nextAt = level->currentFrame();
        };
        const auto runToStop = [&] {
            for (int i = 0; i < 2000 && level->isPlaying(); ++i) {
                rt.stage().advanceFrames(1);
                note();
            }
        };
        std::vector<int> drawn;
        for (int k = 0; k < 3; ++k) {
            runToStop();
            // Read before the tap, because the next draw replaces it.
            drawn.push_back(level->correctAnswer());
            ASSERT_EQ(level->currentFrame(), row.exerciseStop[drawn.back() - 1]) << "exercise " << k + 1;
            rt::Clip* picture = level->exerciseMC()->childByName("but" + std::to_string(drawn.back()) + "_" + std::to_string(n));
            ASSERT_TRUE(picture);
            // Takes the voices of the stop frame first, so that the list after the tap holds the
            // click alone.
            note();
            tap(*picture);
            EXPECT_EQ(takePlayed(), std::vector<std::string>{clickSound(n)}) << "exercise " << k + 1;
            // The level stands still until the check delay ends, so runToStop would return at
            // once. These frames carry the game over the wait, until the answer is counted.
            for (int i = 0; i < 25 && PickAccentGameMC::exercisesCompleted() == k; ++i) {
                rt.stage().advanceFrames(1);
                note();
            }
        }
        runToStop();
        EXPECT_EQ(level->currentFrame(), skill ? row.skillStop : row.storyStop);

        const std::string vowelFile[] = {"ah", "ou", "ee"};
        std::vector<std::pair<int, std::string>> expected;
        const std::string pa = "pa_1_" + std::to_string(n) + "_" + animal + "_";
        const std::string suffix = "_" + std::to_string(n) + "_" + animal;
        // A level without the label gives 0, and the ready-go voice is then expected in skill mode
        // too.
        const int playGame = level->symbol().labelFrame("playGame").value_or(0);
        // Skill mode jumps to "playGame", past the demonstration and its voices.
        if (!skill) {
            for (int v = 0; v < 3; ++v) expected.emplace_back(row.demoVoice[v], pa + vowelFile[v]);
            expected.emplace_back(row.clickCorrect, "pa_2_click_correct" + suffix);
        }
        // The skip also passes a ready-go voice that lies before the label. With "playGame" on
        // frame 100, a voice on 90 is not expected in skill mode, but one on 100 is.
        if (!skill || row.readyGo >= playGame) expected.emplace_back(row.readyGo, "pa_3_ready_go" + suffix);
        const std::string praise[] = {"animal_correct" + suffix, "animal_great" + suffix};
        // The voice and its frame follow the drawn vowel, the praise follows the round. If 3 is
        // drawn first, round 0 expects the "ee" voice on exerciseVoice[2] and then
        // "animal_correct".
        for (int k = 0; k < 3; ++k) {
            const int v = drawn[k] - 1;
            expected.emplace_back(row.exerciseVoice[v], pa + vowelFile[v]);
            // The statue plays its stretch 2 or 3 frames after the voice and says its art voice on its frame 5.
            if (n == 20) expected.emplace_back(row.exerciseVoice[v] + (v == 1 ? 3 : 2) + 3, pa + vowelFile[v] + "_art");
            expected.emplace_back(k < 2 ? row.praise[k] : row.goodJob, k < 2 ? praise[k] : "animal_well_done" + suffix);
        }
        if (!skill) expected.emplace_back(row.nextExercise, "animal_next_exercise" + suffix);
        // The order counts as well as the frames, so the expected list is built in the order of
        // play.
        EXPECT_EQ(heard, expected);
        EXPECT_EQ(nextAt, row.next);
        EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()), (std::set<int>{1, 2, 3}));

        GameLogic::broadcastGoToExitToGameMC();
        EXPECT_EQ(level->currentLabel(), "exit");
        runToStop();
        EXPECT_EQ(level->currentFrame(), row.lastStop);
        // A second request at the last stop must not report the game again.
        GameLogic::broadcastGoToExitToGameMC();
        EXPECT_EQ(ended.count, 1) << "the game is reported complete once";
        // Takes the level off the stage before the game in the other mode puts up its own.
        root().removeChild(level.get());
    }
};

TEST_P(PickAccentLevels, PlaysItsVoicesOnTheirFramesThroughThreeRightAnswersAndEndsOnceInEachMode) {
    const Row& row = rows()[GetParam() - 1];
    // Each letter has a fixed seed, 107 for letter 7, so its draws are the same on each run.
    rt::random().seed(100 + std::uint64_t(row.letter));
    playGame(row, false);
    playGame(row, true);
}

// The end of the range is left out, so this covers letters 1 to 28. The tests are named by letter,
// as in "Letter7".
INSTANTIATE_TEST_SUITE_P(Letters, PickAccentLevels, ::testing::Range(1, 29),
                         [](const auto& param) { return "Letter" + std::to_string(param.param); });

TEST_F(PickAccentContentTest, ABirdOfLetterTwoSaysWhenPressedUntilItsFlapFrameAndIgnoresPressesAfter) {
    auto level = startLevel(2);
    rt.stage().advanceFrames(5);
    rt::Clip* bird = level->childByName("bird3");
    tap(*bird);
    EXPECT_EQ(bird->currentLabel(), "say") << "an open bird answers a press";
    // By frame 20 the level has sent the bird into its flap loop and closed it to the pointer.
    runToFrame(*level, 20);
    ASSERT_EQ(bird->currentLabel(), "flapLoop");
    EXPECT_FALSE(bird->isPointerEnabled());
    tap(*bird);
    EXPECT_EQ(bird->currentLabel(), "flapLoop") << "from its flap frame on it ignores presses";
}

TEST_F(PickAccentContentTest, LetterSevensDemonstrationLeavesFourLeavesRestingUnderEachTree) {
    auto level = startLevel(7);
    // By this frame the leaves dropped in the demonstration have finished falling, so each must be
    // at its resting height.
    runToFrame(*level, 165);
    for (const char* tree : {"tree1", "tree2", "tree3"}) {
        auto* t = level->childAs<PickAccentButton_7>(tree);
        ASSERT_TRUE(t) << tree;
        ASSERT_EQ(t->leaves().size(), 4u) << tree;
        for (rt::Clip* leaf : t->leaves()) EXPECT_EQ(leaf->y(), FallingLeaf::TARGET_Y) << tree;
    }
}

TEST_F(PickAccentContentTest, AWrongPressInLetterNineteenMakesTheCrowOfThePlanePictureReact) {
    auto level = startLevel(19);
    // Frame 600 only sets a limit: the run has to end at the exercise stop, as the next line
    // asserts.
    runToFrame(*level, 600);
    ASSERT_FALSE(level->isPlaying());
    const int wrong = level->correctAnswer() % 3 + 1;
    tap(*level->exerciseMC()->childByName("but" + std::to_string(wrong) + "_19"));
    rt.stage().advance(700);
    // The crow sits inside the third picture, yet it must react whichever wrong picture was
    // pressed. The crow on the level itself must not.
    rt::Clip* planeCrow = rt::clipAtPath(*level, std::vector<std::string>{"exerciseMC_19", "but3_19", "crowPlaneMC", "crowActor19"});
    ASSERT_TRUE(planeCrow);
    EXPECT_EQ(planeCrow->currentLabel(), "incorrect");
    EXPECT_NE(level->childByName("crowPA19")->currentLabel(), "incorrect");
    EXPECT_EQ(takePlayed().back(), "animal_no_sound_19_crow");
}

TEST_F(PickAccentContentTest, ThePeacocksFeathersAndTheCaterpillarsToolAreSetOnFrameOne) {
    auto peacock = startLevel(16);
    // No frame has been advanced yet, so the feathers must already be set when the level enters
    // the stage.
    for (const char* feather : {"peacockFeather1", "peacockFeather2", "peacockFeather3"})
        EXPECT_EQ(peacock->childByName("peacockPA16")->childByName(feather)->currentLabel(), "half") << feather;
    auto caterpillar = startLevel(28);
    rt::Clip* tool = caterpillar->childByName("caterpillarPA28")->childByName("toolMC");
    // Runs on to a stop, to show that the tool set at the start is still the same there.
    runToFrame(*caterpillar, 600);
    EXPECT_EQ(tool->currentLabel(), "none");
}

} // namespace
} // namespace game

// The 28 level timelines as data: their flow cues on the frames the levels give, labels in their
// windows, one exercise clip per gap placed after the gap before is counted, and the animal's
// gestures in the numbers the levels give.
#include "game/Registration.hpp"
#include "game/classes/MissingLetterGameMC.hpp"

#include "rt/ContentLoader.hpp"
#include "rt/Library.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

/// The flow cues of a level by frame: instructions, sparkle (0: none), sentence, then each word
/// with its stops (a two-gap word has two) and its praise, well done, Next, skill stop, next
/// exercise, story stop and last stop.
struct Flow {
    int instructions, sparkle, sentence;
    int word1, stop1, great;
    int word2;
    std::vector<int> stops2;
    int excellent, word3;
    std::vector<int> stops3;
    int wellDone, next, skillStop, nextExercise, storyStop, lastStop;
    int gestureCues, gestureFrames, exitGestures;
};

const std::map<int, Flow> FLOWS = {
    {1, {18, 120, 132, 376, 417, 420, 476, {560}, 561, 619, {671, 736}, 741, 745, 781, 784, 870, 906, 73, 72, 2}},
    {2, {18, 227, 242, 377, 419, 421, 477, {531}, 534, 593, {658}, 661, 668, 703, 704, 782, 821, 61, 57, 0}},
    {3, {18, 302, 312, 542, 584, 586, 642, {695}, 699, 760, {820}, 828, 833, 865, 871, 954, 991, 73, 70, 0}},
    {4, {18, 159, 171, 333, 378, 382, 438, {487}, 491, 543, {586, 647}, 659, 667, 701, 702, 783, 814, 72, 69, 1}},
    {5, {18, 147, 156, 335, 386, 389, 445, {505}, 507, 557, {633}, 641, 649, 687, 693, 775, 888, 62, 60, 6}},
    {6, {18, 152, 168, 346, 404, 405, 467, {516}, 524, 574, {641}, 650, 655, 686, 693, 775, 806, 75, 73, 1}},
    {7, {14, 0, 183, 394, 442, 443, 499, {559}, 565, 627, {676}, 686, 696, 721, 732, 813, 850, 71, 67, 1}},
    {8, {18, 0, 163, 296, 344, 345, 401, {461}, 467, 521, {570}, 578, 588, 613, 621, 695, 732, 68, 62, 1}},
    {9, {18, 0, 193, 337, 385, 386, 442, {502}, 508, 577, {626}, 634, 644, 669, 686, 790, 827, 72, 64, 1}},
    {10, {18, 0, 146, 344, 392, 393, 449, {509}, 515, 569, {618}, 626, 636, 661, 669, 754, 791, 64, 58, 1}},
    {11, {18, 0, 160, 399, 447, 448, 504, {564}, 570, 641, {690}, 698, 708, 733, 746, 827, 864, 75, 69, 1}},
    {12, {18, 0, 149, 318, 380, 381, 437, {497}, 503, 557, {606}, 614, 624, 658, 666, 747, 784, 64, 57, 1}},
    {13, {18, 0, 160, 340, 402, 403, 459, {519}, 525, 585, {634}, 642, 652, 677, 691, 766, 803, 70, 66, 1}},
    {14, {18, 0, 155, 322, 378, 379, 435, {495, 591}, 597, 651, {700}, 708, 718, 743, 751, 832, 869, 78, 74, 1}},
    {15, {18, 0, 179, 354, 416, 417, 473, {533}, 539, 593, {642}, 650, 660, 685, 693, 790, 827, 72, 67, 1}},
    {16, {18, 0, 300, 497, 559, 560, 616, {676}, 682, 736, {785}, 793, 803, 828, 836, 924, 961, 81, 77, 1}},
    {17, {18, 0, 331, 445, 507, 508, 564, {624}, 630, 684, {733}, 741, 751, 780, 791, 873, 910, 76, 70, 1}},
    {18, {18, 291, 310, 501, 563, 564, 620, {680}, 686, 740, {789}, 797, 807, 826, 834, 915, 952, 79, 74, 1}},
    {19, {18, 0, 305, 447, 509, 510, 566, {626}, 632, 686, {735}, 743, 753, 778, 786, 869, 906, 78, 74, 1}},
    {20, {18, 0, 356, 661, 723, 724, 780, {840}, 846, 900, {949}, 957, 967, 992, 1007, 1106, 1143, 86, 81, 1}},
    {21, {18, 0, 363, 538, 600, 601, 657, {717}, 723, 777, {826}, 834, 844, 869, 877, 974, 1011, 88, 84, 1}},
    {22, {18, 0, 353, 549, 611, 612, 668, {728}, 734, 788, {837}, 845, 855, 880, 888, 977, 1014, 86, 80, 1}},
    {23, {18, 0, 305, 511, 573, 574, 630, {690}, 696, 750, {799}, 807, 817, 842, 850, 932, 969, 87, 81, 1}},
    {24, {18, 0, 306, 508, 570, 571, 627, {687}, 693, 747, {796}, 804, 814, 839, 861, 944, 981, 78, 72, 1}},
    {25, {18, 0, 332, 466, 528, 529, 585, {645}, 651, 711, {760}, 768, 778, 803, 811, 900, 937, 81, 75, 1}},
    {26, {18, 0, 336, 511, 573, 574, 630, {690}, 696, 750, {799}, 807, 817, 841, 849, 918, 955, 77, 71, 1}},
    {27, {18, 0, 334, 477, 539, 540, 596, {656}, 662, 724, {773}, 781, 791, 824, 835, 915, 952, 77, 68, 1}},
    {28, {18, 0, 299, 425, 487, 488, 544, {604}, 610, 664, {713}, 721, 731, 756, 764, 846, 883, 76, 72, 1}},
};

/// The exercise stops of a level, one per gap, in order.
std::vector<int> exerciseStops(const Flow& f) {
    std::vector<int> stops = {f.stop1};
    stops.insert(stops.end(), f.stops2.begin(), f.stops2.end());
    stops.insert(stops.end(), f.stops3.begin(), f.stops3.end());
    return stops;
}

/// Cues of each gesture operation up to the last stop, over all the levels.
const std::map<std::string, int> GESTURE_TOTALS = {
    {"sayAh", 269},       {"talk", 243},           {"smile", 226},          {"closeEyes", 169},
    {"turnCenter", 169},  {"loopBlinking", 155},   {"sayEee", 125},         {"turnLeft", 117},
    {"pointLeft", 114},   {"wagTail", 90},         {"correct", 60},         {"sayOoo", 48},
    {"leanRight", 48},    {"closeEyesHappily", 33}, {"headTiltLeft", 30},   {"shiftRight", 29},
    {"leanLeft", 29},     {"lookLeft", 28},        {"headTiltLeftExit", 28}, {"lookUpLeft", 21},
    {"raiseHands", 18},   {"hop", 16},             {"shiftLeft", 15},       {"lookCenter", 6},
    {"dip", 5},           {"sayOh", 4},            {"lookUpRight", 3},      {"smileBig", 1},
    {"gotoCustom", 1},
};

class MissingLetterLevels : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        library = new rt::Library;
        registerClasses(library->classes());
        if (auto error = rt::loadContentFolder(GAME_CONTENT_DIR, *library)) FAIL() << error->text();
    }
    static void TearDownTestSuite() {
        delete library;
        library = nullptr;
    }
    static const rt::Symbol& level(int n) {
        const rt::Symbol* s = library->find("MLG_Level" + std::to_string(n));
        EXPECT_TRUE(s) << "MLG_Level" << n;
        return *s;
    }
    static rt::Library* library;
};
rt::Library* MissingLetterLevels::library = nullptr;

using Cue = rt::CueSheet::Cue;

bool onSelf(const Cue& c) { return c.target == Cue::Target::Self; }

TEST_F(MissingLetterLevels, FlowCuesStandOnTheirFramesInTheFlowOrder) {
    for (const auto& [n, f] : FLOWS) {
        SCOPED_TRACE("level " + std::to_string(n));
        const rt::Symbol& s = level(n);
        ASSERT_TRUE(s.cueSheet());
        std::vector<std::pair<int, std::string>> want = {{1, "setCharacterActor"}, {f.instructions, "sayInstructions"}};
        if (f.sparkle) want.emplace_back(f.sparkle, "sfxSentenceReveal");
        want.emplace_back(f.sentence, "sayFullSentence");
        want.emplace_back(f.word1, "sayWord1");
        want.emplace_back(f.stop1, "stop");
        want.emplace_back(f.great, "sayCorrect1");
        want.emplace_back(f.word2, "sayWord2");
        for (int stop : f.stops2) want.emplace_back(stop, "stop");
        want.emplace_back(f.excellent, "sayCorrect2");
        want.emplace_back(f.word3, "sayWord3");
        for (int stop : f.stops3) want.emplace_back(stop, "stop");
        for (auto cue : {std::pair{f.wellDone, "sayWellDone"}, {f.next, "showNextButtonInMainMenu"},
                         {f.skillStop, "stopIfInSkillMode"}, {f.nextExercise, "sayNextExercise"},
                         {f.storyStop, "stop"}, {f.lastStop, "stop"}})
            want.emplace_back(cue.first, cue.second);
        std::vector<std::pair<int, std::string>> got;
        for (const Cue& c : s.cueSheet()->cues())
            if (onSelf(c)) got.emplace_back(c.frame, c.op->name);
        EXPECT_EQ(got, want);
        EXPECT_EQ(s.frameCount(), f.lastStop) << "the sheet ends with its last stop";
    }
}

TEST_F(MissingLetterLevels, LabelsLieInTheirWindowsAndNeverOnAStop) {
    for (const auto& [n, f] : FLOWS) {
        SCOPED_TRACE("level " + std::to_string(n));
        const rt::Symbol& s = level(n);
        const std::vector<int> stops = exerciseStops(f);
        const std::span<const int> row = MissingLetterGameMC::gameAnswers(n);
        ASSERT_EQ(stops.size(), row.size()) << "one exercise stop per gap of the answer table";
        std::set<int> cued, stopFrames = {stops.begin(), stops.end()};
        stopFrames.insert({f.skillStop, f.storyStop, f.lastStop});
        for (const Cue& c : s.cueSheet()->cues()) cued.insert(c.frame);
        auto firstCueAfter = [&](int frame) { return *cued.upper_bound(frame); };

        int dones = 0;
        for (const rt::FrameLabel& l : s.labels()) {
            EXPECT_FALSE(stopFrames.count(l.frame)) << l.name << " on a stop";
            if (l.name.rfind("done", 0) == 0) ++dones;
        }
        EXPECT_EQ(dones, int(row.size()));
        const int playGame = s.labelFrame("playGame").value_or(0);
        EXPECT_GT(playGame, f.instructions);
        EXPECT_LE(playGame, f.word1);
        for (std::size_t k = 0; k < stops.size(); ++k) {
            const int done = s.labelFrame("done" + std::to_string(k + 1)).value_or(0);
            EXPECT_GT(done, stops[k]) << "done" << k + 1;
            EXPECT_LE(done, firstCueAfter(stops[k])) << "done" << k + 1 << " skips a cue";
        }
        const int exit = s.labelFrame("exit").value_or(0);
        EXPECT_GT(exit, f.storyStop);
        EXPECT_LE(exit, firstCueAfter(f.storyStop));
    }
}

TEST_F(MissingLetterLevels, EachGapsExerciseEntersAfterThePreviousGapIsCountedAndWaitsAtItsStop) {
    for (const auto& [n, f] : FLOWS) {
        SCOPED_TRACE("level " + std::to_string(n));
        const rt::Symbol& s = level(n);
        const std::vector<int> stops = exerciseStops(f);
        std::vector<const rt::Placement*> exercises;
        for (const rt::Placement& p : s.placements())
            if (p.symbol && p.symbol->className() == "MissingLetterExercise") exercises.push_back(&p);
        std::sort(exercises.begin(), exercises.end(),
                  [](auto* a, auto* b) { return a->firstFrame < b->firstFrame; });
        ASSERT_EQ(exercises.size(), stops.size());
        for (std::size_t k = 0; k < stops.size(); ++k) {
            SCOPED_TRACE(exercises[k]->name);
            if (k > 0) {
                EXPECT_GT(exercises[k]->firstFrame, s.labelFrame("done" + std::to_string(k)).value_or(0));
            }
            EXPECT_TRUE(exercises[k]->covers(stops[k]));
            // Letter 4's second gap of word 3 is the second-gap clip, whose tiles come in sooner.
            if (n == 4 && k == 3) {
                EXPECT_EQ(exercises[k]->name, "mlg_4_3_part2");
                EXPECT_EQ(exercises[k]->symbolName, "MLG_4_Exercise4");
            }
        }
    }
}

TEST_F(MissingLetterLevels, TheAnimalsGesturesComeInTheNumbersTheLevelsGive) {
    std::map<std::string, int> totals;
    for (const auto& [n, f] : FLOWS) {
        SCOPED_TRACE("level " + std::to_string(n));
        const rt::Symbol& s = level(n);
        int cues = 0, inExit = 0;
        std::set<int> frames;
        std::map<int, int> perFrame;
        bool wagsOnTheSkillStop = false;
        for (const Cue& c : s.cueSheet()->cues()) {
            if (c.target != Cue::Target::Slot) continue;
            EXPECT_EQ(c.slot->alias, "A");
            EXPECT_LE(c.frame, f.lastStop);
            ++cues;
            frames.insert(c.frame);
            ++totals[c.op->name];
            EXPECT_LE(++perFrame[c.frame], 3) << "frame " << c.frame;
            if (c.frame > f.storyStop) ++inExit;
            if (c.frame == f.skillStop && c.op->name == "wagTail") wagsOnTheSkillStop = true;
        }
        EXPECT_EQ(cues, f.gestureCues);
        EXPECT_EQ(int(frames.size()), f.gestureFrames);
        EXPECT_EQ(inExit, f.exitGestures);
        EXPECT_TRUE(wagsOnTheSkillStop) << "the tail wags at the skill stop in both modes";
    }
    EXPECT_EQ(totals, GESTURE_TOTALS);
}

TEST_F(MissingLetterLevels, LevelsTwentySevenAndTwentyEightCueTheirProps) {
    const auto props = [](const rt::Symbol& s) {
        std::vector<std::string> out;
        for (const Cue& c : s.cueSheet()->cues())
            if (c.target == Cue::Target::Path) out.push_back(c.text);
        return out;
    };
    EXPECT_EQ(props(level(27)), std::vector<std::string>{"1 batML27.shadowMC visible false"});
    EXPECT_EQ(props(level(28)), std::vector<std::string>{"13 lilliPad.caterpillarML28.toolMC gotoAndStop paddle"});
    std::vector<std::string> frame13;
    for (const Cue& c : level(28).cueSheet()->cuesAt(13)) frame13.push_back(c.text);
    EXPECT_EQ(frame13, (std::vector<std::string>{"13 A gotoCustom rowWithStick",
                                                 "13 lilliPad.caterpillarML28.toolMC gotoAndStop paddle"}))
        << "the rowing pose first, so the paddle is set on the tool it brings up";
}

} // namespace
} // namespace game

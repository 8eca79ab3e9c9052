// The 28 level timelines as data: their flow cues on the frames the levels give, labels in their
// windows, one exercise clip per gap placed after the gap before is counted, and the animal's
// gestures in the numbers the levels give.
#include "SharedContent.hpp"

#include "game/Registration.hpp"
#include "game/classes/MissingLetterGameMC.hpp"

#include "rt/ContentLoader.hpp"
#include "rt/KeyValueStore.hpp"
#include "rt/Library.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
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
    // Frame numbers on the level's timeline. readFlows() fills the struct by position, so a field
    // added or moved here has to be added or moved there too.
    int instructions, sparkle, sentence;
    int word1, stop1, great;
    int word2;
    std::vector<int> stops2;
    int excellent, word3;
    std::vector<int> stops3;
    int wellDone, next, skillStop, nextExercise, storyStop, lastStop;
    // The number of cues on the animal's slot, the number of different frames they stand on, and
    // how many come after the story stop.
    int gestureCues, gestureFrames, exitGestures;
};

/// The flows of the level table the generator lays the levels out from
/// (tools/data/missing_letter_levels.json), by level.
std::map<int, Flow> readFlows() {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/tools/data/missing_letter_levels.json");
    const rt::Value table = rt::Value::parse(in);
    std::map<int, Flow> out;
    for (const auto& l : table["levels"]) {
        const rt::Value& f = l["flow"];
        // A key the table lacks reads as 0, which is how a level without a sparkle is told apart.
        auto at = [&](const char* key) { return f.contains(key) ? f[key].get<int>() : 0; };
        // Gives one stop, or two when the word has a second gap, so the length of the list is the
        // word's number of gaps.
        auto stops = [&](const char* key, const char* second) {
            std::vector<int> v = {at(key)};
            if (f.contains(second)) v.push_back(at(second));
            return v;
        };
        out[l["level"]] = {at("instructions"), at("sparkle"), at("sentence"), at("word1"), at("stop1"), at("great"),
                           at("word2"), stops("stop2", "stop2b"), at("excellent"), at("word3"),
                           stops("stop3", "stop3b"), at("wellDone"), at("next"), at("skillStop"),
                           at("nextExercise"), at("storyStop"), at("lastStop"), l["gestureCues"],
                           l["gestureFrames"], l["exitGestures"]};
    }
    return out;
}

// Read once while the program starts, before any test runs; the tests share it and cannot change
// it.
const std::map<int, Flow> FLOWS = readFlows();

/// The exercise stops of a level, one per gap, in order.
std::vector<int> exerciseStops(const Flow& f) {
    // The place in this list is the gap's number less one. Letter 4 has two gaps in word 3, so it
    // gives stop1, stop2, stop3, stop3b.
    std::vector<int> stops = {f.stop1};
    stops.insert(stops.end(), f.stops2.begin(), f.stops2.end());
    stops.insert(stops.end(), f.stops3.begin(), f.stops3.end());
    return stops;
}

/// Cues of each gesture operation up to the last stop, over all the levels, as the table counts them.
std::map<std::string, int> readTotals() {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/tools/data/missing_letter_levels.json");
    return rt::Value::parse(in)["totals"].get<std::map<std::string, int>>();
}

const std::map<std::string, int> GESTURE_TOTALS = readTotals();

// Loads the shared content once for the whole suite, since the tests only read it. The symbols
// that level() returns belong to the library and are valid until the suite is torn down.
class MissingLetterLevels : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        library = new rt::Library;
        // The classes are registered first, so they are known when the content that names them is
        // loaded.
        registerClasses(library->classes());
        if (auto error = loadSharedContent(GAME_CONTENT_DIR, *library)) FAIL() << error->text();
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

// Picks the cues that act on the level itself; the animal's gestures have the target Slot and the
// props the target Path.
bool onSelf(const Cue& c) { return c.target == Cue::Target::Self; }

TEST_F(MissingLetterLevels, FlowCuesStandOnTheirFramesInTheFlowOrder) {
    ASSERT_EQ(FLOWS.size(), 28u) << "the level table reads whole";
    for (const auto& [n, f] : FLOWS) {
        SCOPED_TRACE("level " + std::to_string(n));
        const rt::Symbol& s = level(n);
        ASSERT_TRUE(s.cueSheet());
        // The expected list is written in flow order and compared whole with the cues in sheet
        // order, so a missing cue, an extra one or two that have changed places all fail.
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
        // The first entry names std::pair so that the bare braces after it are read as the same
        // type.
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
        // cued holds every frame with a cue of any target, while stopFrames holds only those where
        // the level waits.
        std::set<int> cued, stopFrames = {stops.begin(), stops.end()};
        stopFrames.insert({f.skillStop, f.storyStop, f.lastStop});
        for (const Cue& c : s.cueSheet()->cues()) cued.insert(c.frame);
        // Finds the first cue strictly after a frame. The frame has to have a later cue, as the
        // result is read straight from the iterator.
        auto firstCueAfter = [&](int frame) { return *cued.upper_bound(frame); };

        int dones = 0;
        for (const rt::FrameLabel& l : s.labels()) {
            EXPECT_FALSE(stopFrames.count(l.frame)) << l.name << " on a stop";
            if (l.name.rfind("done", 0) == 0) ++dones;
        }
        EXPECT_EQ(dones, int(row.size()));
        // A missing label reads as 0, so it fails the check that it lies after the instructions.
        // The label may share the frame of word 1 but not lie beyond it, or the skip would miss
        // that word's cue.
        const int playGame = s.labelFrame("playGame").value_or(0);
        EXPECT_GT(playGame, f.instructions);
        EXPECT_LE(playGame, f.word1);
        for (std::size_t k = 0; k < stops.size(); ++k) {
            // A label has to lie after its stop and no later than the next cue. With a stop on 100
            // and the next cue on 110, any frame from 101 to 110 would do, and 111 would jump over
            // the cue.
            const int done = s.labelFrame("done" + std::to_string(k + 1)).value_or(0);
            EXPECT_GT(done, stops[k]) << "done" << k + 1;
            EXPECT_LE(done, firstCueAfter(stops[k])) << "done" << k + 1 << " skips a cue";
        }
        // The same window as for the done labels, here after the story stop, so leaving the level
        // passes over no cue.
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
        // Sorted by entry, so that the clip at place k belongs to the gap whose stop is at place
        // k, whatever order the placements are listed in.
        std::sort(exercises.begin(), exercises.end(),
                  [](auto* a, auto* b) { return a->firstFrame < b->firstFrame; });
        ASSERT_EQ(exercises.size(), stops.size());
        for (std::size_t k = 0; k < stops.size(); ++k) {
            SCOPED_TRACE(exercises[k]->name);
            if (k > 0) {
                // Labels count from 1 and k from 0, so "done" with k is the label of the gap
                // before. The exercise takes its answer from the count when it joins, so entering
                // earlier would give it the previous gap's tile.
                EXPECT_GT(exercises[k]->firstFrame, s.labelFrame("done" + std::to_string(k)).value_or(0));
            }
            // The clip has to be on the timeline at the frame where the level waits for its
            // answer.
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
        // One pass over the sheet gathers the numbers for this level and adds to the totals over
        // all levels, which are compared after the loop.
        for (const Cue& c : s.cueSheet()->cues()) {
            if (c.target != Cue::Target::Slot) continue;
            EXPECT_EQ(c.slot->alias, "A");
            EXPECT_LE(c.frame, f.lastStop);
            ++cues;
            frames.insert(c.frame);
            ++totals[c.op->name];
            // Counts as it checks: a frame may carry up to three gestures, and a fourth fails
            // here.
            EXPECT_LE(++perFrame[c.frame], 3) << "frame " << c.frame;
            if (c.frame > f.storyStop) ++inExit;
            if (c.frame == f.skillStop && c.op->name == "wagTail") wagsOnTheSkillStop = true;
        }
        EXPECT_EQ(cues, f.gestureCues);
        EXPECT_EQ(int(frames.size()), f.gestureFrames);
        EXPECT_EQ(inExit, f.exitGestures);
        EXPECT_TRUE(wagsOnTheSkillStop) << "the tail wags at the skill stop in both modes";
    }
    // Whole maps are compared, so a gesture the table does not list fails just as a wrong count
    // does.
    EXPECT_EQ(totals, GESTURE_TOTALS);
}

TEST_F(MissingLetterLevels, LevelsTwentySevenAndTwentyEightCueTheirProps) {
    const auto props = [](const rt::Symbol& s) {
        std::vector<std::string> out;
        for (const Cue& c : s.cueSheet()->cues())
            if (c.target == Cue::Target::Path) out.push_back(c.text);
        return out;
    };
    // The full list of prop cues is compared, so a further one on either level would fail too.
    EXPECT_EQ(props(level(27)), std::vector<std::string>{"1 batML27.shadowMC visible false"});
    EXPECT_EQ(props(level(28)), std::vector<std::string>{"13 lilliPad.caterpillarML28.toolMC gotoAndStop paddle"});
    std::vector<std::string> frame13;
    // cuesAt() is read in sheet order, and that order is what the check below is about.
    for (const Cue& c : level(28).cueSheet()->cuesAt(13)) frame13.push_back(c.text);
    EXPECT_EQ(frame13, (std::vector<std::string>{"13 A gotoCustom rowWithStick",
                                                 "13 lilliPad.caterpillarML28.toolMC gotoAndStop paddle"}))
        << "the rowing pose first, so the paddle is set on the tool it brings up";
}

} // namespace
} // namespace game

// The contract between the code and the drawn content: all of content/ loads with every cue
// sheet checked against the operation tables the game registers, every cue's path stands on its
// frame, and every level keeps the rules of its family (docs/levels.md).
#include "LevelRules.hpp"

#include "SharedContent.hpp"

#include "game/Registration.hpp"

#include "rt/ContentLoader.hpp"
#include "rt/headless/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <regex>

namespace game::test {
namespace {

bool classMatches(const rt::Symbol& s, const char* pattern) { return std::regex_match(s.className(), std::regex(pattern)); }

/// One row per level family: a family's issue adds its row here, with what its engine and
/// content name (docs/levels.md).
LevelFamily pickObjectLevels() {
    LevelFamily f;
    f.name = "pick-object";
    f.isLevel = [](const rt::Symbol& s) { return s.name() == "PickObjectGameMC_v2"; };
    f.isExercise = [](const rt::Placement&, const rt::Symbol& s) { return classMatches(s, "PickObjectExercise"); };
    f.isAnswer = [](const rt::Placement&, const rt::Symbol& s) { return classMatches(s, "PickObjectExerciseButton"); };
    // The exercise moves itself down on wide screens; it brings its pictures and words in by
    // scale, rotation and alpha, and tints the words.
    f.codeSets = [](const rt::Placement& p, const rt::Symbol& s) -> unsigned {
        if (classMatches(s, "PickObjectExercise")) return GEOMETRY;
        if (classMatches(s, "PickObjectExerciseButton") || p.name.rfind("textMC", 0) == 0) return BOTH;
        return NONE;
    };
    return f;
}

std::vector<LevelFamily> levelFamilies() {
    LevelFamily intro;
    intro.name = "intro";
    intro.isLevel = [](const rt::Symbol& s) { return classMatches(s, "Intro_Level[0-9]+(_New)?"); };
    // A lesson has no exercise clips or answers, and no code sets its children's properties.
    intro.isExercise = [](const rt::Placement&, const rt::Symbol&) { return false; };
    intro.isAnswer = [](const rt::Placement&, const rt::Symbol&) { return false; };
    intro.codeSets = [](const rt::Placement&, const rt::Symbol&) -> unsigned { return NONE; };
    // The child taps the letter, and the tap overlay at the first stop.
    intro.isPressable = [](const rt::Placement& p, const rt::Symbol& s) {
        return p.name.rfind("letterMC", 0) == 0 || s.className() == "IntroPart2ButtonOverlay";
    };
    LevelFamily pickAccent;
    pickAccent.name = "pick-accent";
    pickAccent.isLevel = [](const rt::Symbol& s) { return classMatches(s, "PA_Level_[0-9]+"); };
    pickAccent.stopOperations = {"stop", "stopIfInSkillMode", "stopForStoryMode"};
    pickAccent.isExercise = [](const rt::Placement& p, const rt::Symbol&) { return p.name.rfind("exerciseMC_", 0) == 0; };
    pickAccent.isAnswer = [](const rt::Placement& p, const rt::Symbol&) { return p.name.rfind("but", 0) == 0; };
    // The exercise clip and its pictures stay where their own timelines put them.
    pickAccent.codeSets = [](const rt::Placement& p, const rt::Symbol&) -> unsigned {
        return p.name.rfind("exerciseMC_", 0) == 0 || p.name.rfind("but", 0) == 0 ? BOTH : NONE;
    };
    LevelFamily missingLetter;
    missingLetter.name = "missing_letter";
    missingLetter.isLevel = [](const rt::Symbol& s) { return classMatches(s, "MLG_Level[0-9]+"); };
    missingLetter.stopOperations = {"stop", "stopIfInSkillMode"};
    missingLetter.isExercise = [](const rt::Placement&, const rt::Symbol& s) {
        return s.className() == "MissingLetterExercise";
    };
    missingLetter.isAnswer = [](const rt::Placement&, const rt::Symbol& s) { return classMatches(s, "MLG_[0-9]+_Button"); };
    // Code fades the exercise clips, and moves, scales, fades and closes the tiles.
    missingLetter.codeSets = [](const rt::Placement&, const rt::Symbol& s) -> unsigned {
        if (s.className() == "MissingLetterExercise") return LOOK;
        return classMatches(s, "MLG_[0-9]+_Button") ? BOTH : NONE;
    };
    LevelFamily tracing;
    tracing.name = "tracing";
    tracing.isLevel = [](const rt::Symbol& s) { return classMatches(s, "TG_Level_[0-9]+"); };
    tracing.isExercise = [](const rt::Placement& p, const rt::Symbol&) { return p.name == "tracingExerciseMC"; };
    tracing.tracing = true;
    tracing.isAnswer = [](const rt::Placement&, const rt::Symbol& s) { return s.name().rfind("TracingDot", 0) == 0; };
    tracing.answersAreDots = true;
    tracing.codeSets = [](const rt::Placement& p, const rt::Symbol& s) -> unsigned {
        if (p.name == "tracingExerciseMC") return BOTH;
        if (s.name().rfind("TracingDot", 0) == 0) return GEOMETRY;  // the first dot's pulse
        // The pieces and effects that move, turn, scale or fade themselves, and the flowers and
        // worms that their exercises fly.
        static const std::regex moving(
            "VelkaTracing(CornShape.*|SeedShape.*|Leaf|PlaneAnimation.*|WandLilliPadAnimation15_.*)|"
            "TracingCakeFrostingDotBlue|TracingGame_Level5_FallingLeaf|StarShape_Tracing|Worm");
        if (std::regex_match(s.className(), moving)) return BOTH;
        if (p.name.rfind("flower", 0) == 0) return GEOMETRY;
        return NONE;
    };
    return {intro, pickObjectLevels(), pickAccent, missingLetter, tracing};
}

class ContentContract : public ::testing::Test {
protected:
    void load(const char* dir) {
        registerClasses(rt.library().classes());
        if (auto error = loadSharedContent(dir, rt.library())) FAIL() << error->text();
    }
    std::vector<const rt::Symbol*> symbols() {
        std::vector<const rt::Symbol*> out;
        for (const auto& name : rt.library().symbolNames()) out.push_back(rt.library().find(name));
        return out;
    }
    rt::headless::HeadlessRuntime rt;
};

TEST_F(ContentContract, AllContentLoadsWithEveryCueChecked) {
    load(GAME_CONTENT_DIR);
    const rt::Symbol* main = rt.library().find("MainMC");
    ASSERT_TRUE(main);
    EXPECT_TRUE(main->cueSheet()) << "the main timeline's choreography is a cue sheet";
}

TEST_F(ContentContract, EveryCuePathAndNameStandsOnItsFrame) {
    load(GAME_CONTENT_DIR);
    for (const rt::Symbol* s : symbols())
        for (const auto& fault : cuePathsOnTheirFrames(*s)) ADD_FAILURE() << fault;
}

TEST_F(ContentContract, EveryLevelKeepsTheRulesOfItsFamily) {
    load(GAME_CONTENT_DIR);
    for (const LevelFamily& family : levelFamilies()) {
        int levels = 0;
        for (const rt::Symbol* s : symbols()) {
            if (!family.isLevel(*s)) continue;
            ++levels;
            for (const auto& fault : levelRuleFaults(rt.library(), *s, family)) ADD_FAILURE() << family.name << ": " << fault;
        }
        EXPECT_GT(levels, 0) << "no level of the family " << family.name;
    }
}

// --- the rules on fixtures that show each fault ----------------------------------------------------

// Two fixture families: one with answer buttons, one with tracing dots (tests/fixtures/levels/).
LevelFamily answerFixtures() {
    LevelFamily f;
    f.name = "answers";
    f.isLevel = [](const rt::Symbol& s) { return classMatches(s, "FixAnswerLevel"); };
    f.stopOperations = {"stop", "stopForStoryMode"};
    f.isExercise = [](const rt::Placement& p, const rt::Symbol&) { return p.name.rfind("exercise", 0) == 0; };
    f.isAnswer = [](const rt::Placement&, const rt::Symbol& s) { return s.name() == "FixButton"; };
    f.codeSets = [](const rt::Placement& p, const rt::Symbol& s) -> unsigned {
        if (p.name.rfind("exercise", 0) == 0) return BOTH;
        return s.name() == "FixButton" ? GEOMETRY : NONE;
    };
    return f;
}

LevelFamily tracingFixtures() {
    LevelFamily f;
    f.name = "tracing";
    f.isLevel = [](const rt::Symbol& s) { return classMatches(s, "FixTracingLevel"); };
    f.isExercise = [](const rt::Placement&, const rt::Symbol& s) { return s.name().rfind("FixTrace", 0) == 0; };
    f.tracing = true;
    f.isAnswer = [](const rt::Placement&, const rt::Symbol& s) { return s.name().rfind("FixDot", 0) == 0; };
    f.answersAreDots = true;
    return f;
}

class LevelRuleFixtures : public ContentContract {
protected:
    LevelRuleFixtures() {
        // The fixture levels' own operations: a name argument and an engine's stop.
        rt.library().classes().add<rt::Clip>("FixAnswerLevel", "GameBase")
            .op<rt::Clip>("hold", [](rt::Clip&, rt::Clip*) {})
            .op("stopForStoryMode", &rt::Clip::stop);
        rt.library().classes().add<rt::Clip>("FixTracingLevel", "GameBase");
        load(LEVEL_FIXTURES_DIR);
    }
    std::vector<std::string> faults(const char* level) {
        const rt::Symbol* s = rt.library().find(level);
        EXPECT_TRUE(s) << level;
        if (!s) return {"no fixture " + std::string(level)};
        std::vector<std::string> out = cuePathsOnTheirFrames(*s);
        for (const LevelFamily& family : {answerFixtures(), tracingFixtures()})
            if (family.isLevel(*s))
                for (auto& f : levelRuleFaults(rt.library(), *s, family)) out.push_back(std::move(f));
        return out;
    }
};

TEST_F(LevelRuleFixtures, CleanLevelsKeepEveryRule) {
    for (const char* level : {"FixCleanLevel", "FixTracingClean"}) EXPECT_EQ(faults(level), std::vector<std::string>{}) << level;
}

TEST_F(LevelRuleFixtures, EachRuleFindsTheFaultItsFixtureShows) {
    const struct {
        const char* level;
        const char* fault;
    } cases[] = {
        {"FixPathOffFrame", "cue '30 prop gotoAndStop open' at frame 30: no 'prop' stands on that frame"},
        {"FixNameOffFrame", "cue '30 self hold prop' at frame 30: the name 'prop' does not stand on that frame"},
        {"FixDoneOnStop", "label 'done1' stands on the stop at frame 20"},
        {"FixDoneOnEngineStop", "label 'done2' stands on the stop at frame 40"},
        {"FixExerciseOnDone", "exercise clip 'exercise2' (frames 21..40) enters at frame 21, not after the 'done1' at frame 21"},
        {"FixExerciseGoneAtStop", "exercise clip 'exercise1' (frames 2..19) is gone before its stop at frame 20"},
        {"FixButNotAnswer", "child 'butterflyMC' is named with \"but\" but is no answer button or dot"},
        {"FixKeyframedExercise", "keyframes the geometry of 'exercise1', which code sets, at frame 10"},
        {"FixHintTakesTaps", "'hintMC' (FixHint, frames 2..20) lies over the answers of 'exercise1' at frame 2 and takes the pointer ('ringMC', its frame 1)"},
        {"FixTracingOnFrame1", "exercise clip 'tracingMC' (frames 1..40) stands on frame 1"},
        {"FixTracingGoneAtStop", "'tracingMC' (frames 5..15) is not present at the tracing stop, frame 20"},
        {"FixTracingHotDot", "dot 'but1' has a child clip 'glowMC' that takes the pointer (its frame 2)"},
    };
    for (const auto& c : cases) {
        const auto found = faults(c.level);
        ASSERT_EQ(found.size(), 1u) << c.level << ": " << ::testing::PrintToString(found);
        EXPECT_NE(found.front().find(c.fault), std::string::npos) << c.level << ": " << found.front();
    }
}

} // namespace
} // namespace game::test

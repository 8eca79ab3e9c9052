#pragma once

#include "SharedContent.hpp"

#include "game/Registration.hpp"
#include "game/actors/ActorBase.hpp"
#include "game/actors/HeadBase.hpp"
#include "game/classes/GameLogic.hpp"
#include "game/classes/MissingLetterExercise.hpp"
#include "game/classes/MissingLetterExerciseButton.hpp"
#include "game/classes/MissingLetterGameMC.hpp"
#include "game/classes/enums/GameType.hpp"

#include "rt/ContentLoader.hpp"
#include "rt/Stage.hpp"
#include "rt/headless/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {

/// A tile whose timeline rests on frame 1 and at the ends of its "correct" and "wrong" stretches.
class TestTile : public MissingLetterExerciseButton {
public:
    explicit TestTile(const rt::ClipInit& init) : MissingLetterExerciseButton(init) {
        for (int f : {1, 15, 30}) addFrameScript(f, [this] { stop(); });
    }
};

/// Small levels on the missing-letter engine, with the game's own actors: a level of 100 frames
/// ("playGame" 5, "done1" 30, "done2" 60, "done3" 90, "exit" 95; it rests on 94) holds the lion `lionML1` and one
/// exercise `ex` from frame 10. The exercise's gap is an 100 x 80 box centred on (500, 200); its
/// tiles are 80 x 80 boxes in a row at y 550, from x 300 on in steps of 200.
inline const char* const FIXTURE = R"({"symbols": [
 {"name": "TestLetterArt", "frames": 105, "art": [{"kind": "rect", "x": -20, "y": -20, "width": 40, "height": 40, "fill": "#000000"}]},
 {"name": "TestTile", "frames": 30, "labels": [["correct", 2], ["wrong", 16]],
  "children": [{"symbol": "TestLetterArt", "name": "letterArtMC"}],
  "art": [{"kind": "rect", "x": -40, "y": -40, "width": 80, "height": 80, "fill": "#ffffff"}]},
 {"name": "TestGap", "art": [{"kind": "rect", "x": -50, "y": -40, "width": 100, "height": 80, "fill": "#eeeeee"}]},
 {"name": "TestExercise", "class": "MissingLetterExercise", "children": [
   {"symbol": "TestGap", "name": "dropTargetMC", "x": 500, "y": 200},
   {"symbol": "TestLetterArt", "name": "letterArtMC", "x": 500, "y": 200},
   {"symbol": "TestTile", "name": "but1_2", "x": 300, "y": 550},
   {"symbol": "TestTile", "name": "but2_2", "x": 500, "y": 550},
   {"symbol": "TestTile", "name": "but3_2", "x": 700, "y": 550}]},
 {"name": "TestExercise5", "class": "MissingLetterExercise", "children": [
   {"symbol": "TestGap", "name": "dropTargetMC", "x": 500, "y": 200},
   {"symbol": "TestLetterArt", "name": "letterArtMC", "x": 500, "y": 200},
   {"symbol": "TestTile", "name": "but1_7", "x": 100, "y": 550},
   {"symbol": "TestTile", "name": "but2_7", "x": 300, "y": 550},
   {"symbol": "TestTile", "name": "but3_7", "x": 500, "y": 550},
   {"symbol": "TestTile", "name": "but4_7", "x": 700, "y": 550},
   {"symbol": "TestTile", "name": "but5_7", "x": 900, "y": 550}]},
 {"name": "TestLevel", "frames": 100, "labels": [["playGame", 5], ["done1", 30], ["done2", 60], ["done3", 90], ["exit", 95]],
  "children": [{"symbol": "LionActor", "name": "lionML1", "x": 880, "y": 640},
               {"symbol": "TestExercise", "name": "ex", "frames": [10, 100]}]},
 {"name": "TestLevelPart2", "frames": 100, "labels": [["playGame", 5], ["done1", 30], ["exit", 95]],
  "children": [{"symbol": "LionActor", "name": "lionML1", "x": 880, "y": 640},
               {"symbol": "TestExercise", "name": "mlg_2_3_part2", "frames": [10, 100]}]},
 {"name": "TestLevel5", "frames": 100, "labels": [["playGame", 5], ["done1", 30], ["exit", 95]],
  "children": [{"symbol": "LionActor", "name": "lionML1", "x": 880, "y": 640},
               {"symbol": "TestExercise5", "name": "ex", "frames": [10, 100]}]}
]})";

/// Counts the lantern level-up requests while it lives.
struct LanternCount : rt::Trackable {
    LanternCount() { GameLogic::addEventListener(GameLogic::ON_LANTERN_LEVEL_UP_REQUESTED, this, &LanternCount::on); }
    ~LanternCount() override {
        GameLogic::removeEventListener(GameLogic::ON_LANTERN_LEVEL_UP_REQUESTED, this, &LanternCount::on);
    }
    void on(rt::Event&) { ++count; }
    int count = 0;
};

inline constexpr const char* BUBBLE = "mp3s/soundfx/bubble.mp3";

class MissingLetterTest : public ::testing::Test {
protected:
    MissingLetterTest() {
        registerClasses(rt.library().classes());
        rt.library().classes().add<TestTile>("TestTile");
        for (const char* symbol : {"TestLevel", "TestLevelPart2", "TestLevel5"})
            rt.library().classes().add<MissingLetterGameMC>(symbol);
        if (auto error = loadSharedContent(GAME_CONTENT_DIR, rt.library())) ADD_FAILURE() << error->text();
        auto fixture = rt::parseSymbols(FIXTURE, "fixture.json");
        if (!fixture) ADD_FAILURE() << fixture.error->text();
        for (auto& s : fixture.symbols) rt.library().add(s);
        rt.library().link();
        rt.stage().setRoot(rt::Clip::make());
    }

    /// Story mode (or skill mode) at a letter, on the missing-letter activity.
    static void playLetter(int letter, bool skill = false) {
        if (skill) {
            GameLogic::beginSkillModeWithGameAndIndex(GameType::SENTENCE, letter);
        } else {
            GameLogic::beginStoryModeWithLetterIndex(letter);
            while (GameLogic::currentGameType() != GameType::SENTENCE) GameLogic::markSingleGameComplete();
        }
    }

    /// Makes a level of the letter and puts it on the stage; it stops at `stopFrame` (the
    /// exercise stop) when it plays there.
    MissingLetterGameMC& enter(int letter, const char* symbol = "TestLevel", int stopFrame = 20, bool skill = false) {
        playLetter(letter, skill);
        level = rt.library().create<MissingLetterGameMC>(symbol);
        EXPECT_TRUE(level) << symbol;
        if (stopFrame > 0) level->addFrameScript(stopFrame, [this] { level->stop(); });
        // The praise ends before "exit": only the exit request reaches it.
        level->addFrameScript(94, [this] { level->stop(); });
        rt.stage().root()->addChild(level);
        rt.takeDebugLines();
        return *level;
    }
    MissingLetterExercise* exercise(const char* name = "ex") const {
        return level ? level->childAs<MissingLetterExercise>(name) : nullptr;
    }
    MissingLetterExerciseButton* tile(const std::string& name, const char* ex = "ex") const {
        MissingLetterExercise* e = exercise(ex);
        return e ? e->childAs<MissingLetterExerciseButton>(name) : nullptr;
    }
    ActorBase* lion() const { return level ? level->childAs<ActorBase>("lionML1") : nullptr; }

    void frames(int n) { rt.stage().advanceFrames(n); }
    /// Game seconds as whole ticks (rounded up).
    static int ticks(double seconds) { return int(seconds * 30 + 0.999); }
    /// Plays until the exercise's tiles are open (`seconds` after its entry at frame 10).
    void untilOpen(double seconds = 3.1) { frames(9 + ticks(seconds) + 1); }

    /// A press on a stage point, a move to another and a release there, one pass each.
    void drag(rt::Point from, rt::Point to) {
        rt.stage().postPointerDown(from);
        frames(1);
        rt.stage().postPointerMove(to);
        frames(1);
        rt.stage().postPointerUp(to);
        frames(1);
    }
    static rt::Point centre(const rt::Clip& c) {
        const rt::Rect b = c.bounds();
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    std::vector<std::string> played() {
        std::vector<std::string> out;
        for (const auto& e : rt.audio().log())
            if (e.action == "play") out.push_back(e.path);
        return out;
    }
    int count(const std::string& path) {
        int n = 0;
        for (const auto& p : played()) n += p == path;
        return n;
    }

    rt::headless::HeadlessRuntime rt;
    std::shared_ptr<MissingLetterGameMC> level;
};

} // namespace game::test

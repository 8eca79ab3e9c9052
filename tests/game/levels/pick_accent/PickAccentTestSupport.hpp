#pragma once

#include "../EngineCues.hpp"

#include "game/Registration.hpp"
#include "game/actors/ActorBase.hpp"
#include "game/classes/GameLogic.hpp"
#include "game/classes/PickAccentExercise.hpp"
#include "game/classes/PickAccentExerciseButton.hpp"
#include "game/classes/PickAccentGameMC.hpp"

#include "rt/Clip.hpp"
#include "rt/ContentLoader.hpp"
#include "rt/Stage.hpp"
#include "rt/headless/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game::test {

/// Counts the events of one kind raised on the progress model's hub.
class HubCounter : public rt::Trackable {
public:
    explicit HubCounter(std::string_view type) { GameLogic::addEventListener(type, this, &HubCounter::onEvent); }
    void onEvent(rt::Event&) { ++count; }
    int count = 0;
};

/// A headless run with the game's classes registered, a bare root clip on the stage, and the
/// sounds it plays readable by their file names.
class PickAccentTest : public ::testing::Test {
protected:
    PickAccentTest() {
        registerClasses(rt.library().classes());
        rt.stage().setRoot(rt::Clip::make());
    }

    /// Adds the symbols of a JSON text and links them.
    void addSymbols(const std::string& json) {
        auto result = rt::parseSymbols(json, "fixture.json");
        ASSERT_TRUE(result) << result.error->text();
        for (auto& s : result.symbols) rt.library().add(s);
        rt.library().link();
    }
    rt::Clip& root() { return *rt.stage().root(); }

    /// The file names (no folder, no ".mp3") of the sounds started since the last take.
    std::vector<std::string> takePlayed() {
        std::vector<std::string> out;
        const auto& log = rt.audio().log();
        for (std::size_t i = m_seen; i < log.size(); ++i) {
            if (log[i].action != "play") continue;
            std::string p = log[i].path;
            p = p.substr(p.rfind('/') + 1);
            out.push_back(p.substr(0, p.size() - 4));
        }
        m_seen = log.size();
        return out;
    }

    /// A press and release on the middle of a clip, delivered at once.
    void tap(rt::Clip& c) {
        const rt::Rect b = c.bounds();
        ASSERT_FALSE(b.isEmpty()) << c.name() << " draws nothing";
        const rt::Point p{b.x + b.width / 2, b.y + b.height / 2};
        rt.stage().pointerDown(p);
        rt.stage().pointerUp(p);
    }

    rt::headless::HeadlessRuntime rt;

private:
    std::size_t m_seen = 0;
};

/// A small level on the engine, its cue sheet written as frame scripts: the animal on frame 1,
/// "playGame" at 5, the set-up frame 10 (where the exercise clip first appears), the three
/// exercise segments and praises, the closing stops and the exit stretch.
class PickAccentLevelTest : public PickAccentTest {
protected:
    static constexpr int SETUP = 10, STOP1 = 15, STOP2 = 25, STOP3 = 35, SKILL_STOP = 40, STORY_STOP = 45,
                         LAST_STOP = 50;

    PickAccentLevelTest() {
        rt.library().classes().add<PickAccentGameMC>("TestLevel");
        rt.library().classes().add<PickAccentExercise>("TestExercise");
        rt.library().classes().add<PickAccentExerciseButton>("TestPicture");
        addSymbols(R"({"symbols": [
          {"name": "TestAnimal", "class": "ActorBase", "frames": 30, "labels": [["incorrect", 10]]},
          {"name": "TestPicture", "frames": 10, "labels": [["say", 2]],
           "art": [{"kind": "rect", "x": -50, "y": -50, "width": 100, "height": 100, "fill": "#ff0000"}]},
          {"name": "TestExercise", "children": [
            {"symbol": "TestPicture", "name": "but1_9", "x": 300, "y": 400},
            {"symbol": "TestPicture", "name": "but2_9", "x": 500, "y": 400},
            {"symbol": "TestPicture", "name": "but3_9", "x": 700, "y": 400}]},
          {"name": "TestLevel", "frames": 50,
           "labels": [["playGame", 5], ["exercise1", 11], ["done1", 16], ["exercise2", 21], ["done2", 26],
                      ["exercise3", 31], ["done3", 36], ["exit", 46]],
           "children": [{"symbol": "TestAnimal", "name": "animal", "x": 100, "y": 400},
                        {"symbol": "TestExercise", "name": "exerciseMC_9", "frames": [10, 50]}]}
        ]})");
        GameLogic::beginStoryModeWithLetterIndex(9);
        takePlayed();  // the letter's music
    }

    /// Makes the test level with its cue sheet; it is put on the stage by the caller.
    std::shared_ptr<PickAccentGameMC> makeLevel(const char* symbol = "TestLevel") {
        auto level = rt.library().create<PickAccentGameMC>(symbol);
        PickAccentGameMC* l = level.get();
        level->addFrameScript(1, [l] { l->setCharacterActor(l->childAs<ActorBase>("animal")); });
        level->addFrameScript(SETUP, [l] {
            l->setExerciseMC(l->childByName("exerciseMC_9"));
            l->pickAnswer();
        });
        level->addFrameScript(11, [l] { runCue(*l, "PickAccentGameMC", "sayAh"); });
        level->addFrameScript(STOP1, [l] { l->stop(); });
        level->addFrameScript(16, [l] { runCue(*l, "PickAccentGameMC", "sayCorrect1"); });
        level->addFrameScript(20, [l] { l->pickAnswer(); });
        level->addFrameScript(21, [l] { runCue(*l, "PickAccentGameMC", "sayOu"); });
        level->addFrameScript(STOP2, [l] { l->stop(); });
        level->addFrameScript(26, [l] { runCue(*l, "PickAccentGameMC", "sayCorrect2"); });
        level->addFrameScript(30, [l] { l->pickAnswer(); });
        level->addFrameScript(31, [l] { runCue(*l, "PickAccentGameMC", "sayEe"); });
        level->addFrameScript(STOP3, [l] { l->stop(); });
        level->addFrameScript(36, [l] { runCue(*l, "PickAccentGameMC", "sayGoodJob"); });
        level->addFrameScript(37, [l] { l->showNextButtonInMainMenu(); });
        level->addFrameScript(SKILL_STOP, [l] { l->stopIfInSkillMode(); });
        level->addFrameScript(41, [l] { runCue(*l, "PickAccentGameMC", "sayNextExercise"); });
        level->addFrameScript(STORY_STOP, [l] { l->stopForStoryMode(); });
        level->addFrameScript(LAST_STOP, [l] { l->stop(); });
        return level;
    }
    PickAccentGameMC& start() {
        m_level = makeLevel();
        root().addChild(m_level);
        return *m_level;
    }
    PickAccentGameMC& level() { return *m_level; }
    PickAccentExercise& exercise() { return *level().childAs<PickAccentExercise>("exerciseMC_9"); }
    rt::Clip& picture(int vowel) { return *exercise().childByName("but" + std::to_string(vowel) + "_9"); }
    /// Plays on until the level stands stopped (at most a few seconds).
    void runToStop() {
        for (int i = 0; i < 200 && level().isPlaying(); ++i) rt.stage().advanceFrames(1);
    }
    /// Taps the right picture and waits out the check.
    void answerRight() {
        tap(picture(PickAccentGameMC::getCorrectAnswer()));
        rt.stage().advance(700);
    }

    std::shared_ptr<PickAccentGameMC> m_level;
};

} // namespace game::test

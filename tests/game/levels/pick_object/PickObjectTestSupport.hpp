#pragma once

#include "SharedContent.hpp"

#include "game/Registration.hpp"
#include "game/classes/GameLogic.hpp"
#include "game/classes/PickObjectExercise.hpp"
#include "game/classes/PickObjectExerciseButton.hpp"
#include "game/classes/PickObjectGameMC.hpp"
#include "game/classes/enums/GameType.hpp"

#include "rt/ContentLoader.hpp"
#include "rt/Random.hpp"
#include "rt/Stage.hpp"
#include "rt/headless/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {

/// Hears the progress model's hub and keeps the event types in order.
class HubLog : public rt::Trackable {
public:
    explicit HubLog(std::initializer_list<std::string_view> heard) {
        for (auto type : heard) GameLogic::addEventListener(type, this, &HubLog::onEvent);
    }
    void onEvent(rt::Event& e) { types.push_back(e.type()); }
    long count(std::string_view type) const { return std::count(types.begin(), types.end(), type); }
    std::vector<std::string> types;
};

/// A headless run with the game's classes and the real content folder. The small test level runs
/// the engine with one exercise clip: it enters on frame 2, the level stops on frame 10 (the
/// exercise stop) and on frame 22 in the praise after "done1" (frame 20); "exit" is frame 35.
class PickObjectTest : public ::testing::Test {
protected:
    static constexpr int EXERCISE_STOP = 10;
    static constexpr int PRAISE_STOP = 22;
    /// Frames of the exercise's entry before its pictures take presses (3.4 s).
    static constexpr int ENTRY_FRAMES = 102;
    /// Frames of the wait before the hint pulse (10 s).
    static constexpr int HINT_FRAMES = 300;

    explicit PickObjectTest(rt::headless::HeadlessOptions options = {}) : rt(std::move(options)) {
        registerClasses(rt.library().classes());
        if (auto error = loadSharedContent(CONTENT_DIR, rt.library())) ADD_FAILURE() << error->text();
        auto fixture = rt::Symbol::make("TestPickObjectLevel", 40,
                                      {{"playGame", 3}, {"done1", 20}, {"done2", 25}, {"done3", 30}, {"exit", 35}});
        fixture->setClassName("PickObjectGameMC");
        fixture->place("backgroundMC", "PO_Backgrounds", 1, 40, 0);
        fixture->place("foregroundMC", "PO_Foregrounds", 1, 40, 1);
        fixture->place("exercise1MC", "POExercise", 2, 24, 2);
        rt.library().add(std::move(fixture));
        rt.library().classes().add<PickObjectGameMC>("PickObjectGameMC");
        rt.library().link();
        auto r = rt::Clip::make();
        root = r.get();
        rt.stage().setRoot(std::move(r));
    }

    /// Story mode on the pick-object activity of a letter.
    static void storyModeAt(int letter) {
        GameLogic::beginStoryModeWithLetterIndex(letter);
        while (GameLogic::currentGameType() != GameType::PICK_OBJECT) GameLogic::markSingleGameComplete();
    }

    /// The test level of a letter (story mode), on the stage and playing, its exercise entered.
    PickObjectGameMC* startLevel(int letter, std::uint64_t seed = 1) {
        storyModeAt(letter);
        rt::random().seed(seed);
        auto made = rt.library().create<PickObjectGameMC>("TestPickObjectLevel");
        EXPECT_TRUE(made);
        for (int stop : {EXERCISE_STOP, PRAISE_STOP}) made->addFrameScript(stop, [clip = made.get()] { clip->stop(); });
        level = made.get();
        root->addChild(std::move(made));
        frames(1);
        rt.takeDebugLines();
        rt.audio().takeLog();
        return level;
    }
    PickObjectExercise* exercise() const { return level ? level->childAs<PickObjectExercise>("exercise1MC") : nullptr; }
    PickObjectExerciseButton* right() const { return exercise()->correctAnswerMC(); }
    PickObjectExerciseButton* wrong() const {
        return exercise()->correctAnswer() == 1 ? exercise()->button2() : exercise()->button1();
    }
    /// Until the pictures take presses.
    void waitForPictures() { frames(ENTRY_FRAMES); }

    rt::Point centreOf(const rt::Clip& c) const {
        const rt::Rect b = c.bounds();
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    void press(const rt::Clip& c) { rt.stage().pointerDown(centreOf(c)); }
    void release(const rt::Clip& c) { rt.stage().pointerUp(centreOf(c)); }
    void tap(const rt::Clip& c) {
        const rt::Point p = centreOf(c);
        rt.stage().pointerDown(p);
        rt.stage().pointerUp(p);
    }

    void frames(int n) { rt.stage().advanceFrames(n); }
    /// The paths of the sounds started since the last call.
    std::vector<std::string> played() {
        std::vector<std::string> out;
        for (const auto& e : rt.audio().takeLog())
            if (e.action == "play") out.push_back(e.path);
        return out;
    }

    rt::headless::HeadlessRuntime rt;
    rt::Clip* root = nullptr;
    PickObjectGameMC* level = nullptr;
};

} // namespace game::test

#pragma once

#include "SharedContent.hpp"

#include "game/Registration.hpp"
#include "game/classes/ColoringBook.hpp"
#include "game/classes/MainMC.hpp"
#include "game/classes/PickObjectExercise.hpp"
#include "game/classes/PickObjectExerciseButton.hpp"
#include "game/classes/PickAccentExercise.hpp"
#include "game/classes/PickAccentGameMC.hpp"
#include "game/classes/MissingLetterExercise.hpp"
#include "game/classes/MissingLetterGameMC.hpp"
#include "game/classes/TracingExercise.hpp"
#include "game/classes/enums/Constants.hpp"
#include "game/classes/enums/GameType.hpp"
#include "game/levels/coloring/ColoringGamesMC.hpp"

#include "rt/ContentLoader.hpp"
#include "rt/Event.hpp"
#include "rt/Debug.hpp"
#include "rt/KeyValueStore.hpp"
#include "rt/headless/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace game::test {

constexpr int HOME_IDLE_STOP = 1106;
constexpr int STORY_MENU_STOP = 1206;

inline const char* const STORY_ORDER[] = {"intro", "tracing", "pick_accent", "pick_object", "missing_letter", "coloring"};

/// The whole app on the headless fixture, driven by pointer input at stage points. Every debug
/// line, every sound started, paused, resumed or stopped and every label the main timeline comes
/// to goes into one readable trace, in order.
class FlowTest : public ::testing::Test {
protected:
    /// readOnce: the content is read once per program and copied (loadSharedContent); otherwise
    /// it is loaded as the game loads it, with no copy kept.
    explicit FlowTest(rt::headless::HeadlessOptions options = {}, bool readOnce = true) : rt(std::move(options)) {
        registerClasses(rt.library().classes());
        if (auto error = readOnce ? loadSharedContent(FLOW_CONTENT_DIR, rt.library())
                                  : rt::loadContentFolder(FLOW_CONTENT_DIR, rt.library()))
            ADD_FAILURE() << "content: " << error->text();
        rt::debugOutput().setWriter([this](std::string_view line) { trace.push_back(std::string(line)); });
        rt.audio().setTrace([this](const rt::headless::SoundLogEntry& e) {
            if (e.action != "end") trace.push_back("sound " + e.action + " " + e.path);
        });
    }

    std::shared_ptr<rt::KeyValueStore> store() {
        return rt.runtime().platform().stores->open(Constants::APP_LOCAL_DATA_ID);
    }
    void storeUser(const std::string& name) {
        store()->set(Constants::USER_NAME_ID, name);
        store()->flush();
    }

    /// Makes the main clip and puts it on the stage.
    void launch() {
        auto root = rt.library().create("MainMC");
        ASSERT_TRUE(root) << "no MainMC symbol";
        main = dynamic_cast<MainMC*>(root.get());
        ASSERT_TRUE(main) << "MainMC is not registered";
        rt.stage().setRoot(std::move(root));
        noteLabel();
    }

    /// One pass of 1000/30 ms; the main timeline's label is noted when it changes.
    void frame() {
        rt.stage().advanceFrames(1);
        noteLabel();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    /// Runs until the condition holds (checked after each pass); false after maxFrames.
    bool runUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    bool runToLabel(const std::string& label, int maxFrames = 3000) {
        return runUntil([&] { return main->currentLabel() == label; }, maxFrames);
    }
    bool runToFrame(int f, int maxFrames = 3000) {
        return runUntil([&] { return main->currentFrame() == f; }, maxFrames);
    }

    /// A child of the main clip by a path of instance names, "topLeftMenuMC/nextButtonMC".
    rt::Clip* find(const std::string& path) const {
        rt::Clip* c = main;
        std::istringstream parts(path);
        std::string part;
        while (c && std::getline(parts, part, '/')) c = c->childByName(part);
        return c;
    }
    /// A press and release on the middle of a clip, as a finger would, noted in the trace.
    void tap(const std::string& path) { tapClip(find(path), path); }
    void tapClip(rt::Clip* c, const std::string& what) {
        ASSERT_TRUE(c) << "nothing at " << what;
        const rt::Rect b = c->bounds();
        ASSERT_FALSE(b.isEmpty()) << what << " draws nothing";
        const rt::Point p{b.x + b.width / 2, b.y + b.height / 2};
        trace.push_back("tap " + what);
        rt.stage().postPointerDown(p);
        frame();
        rt.stage().postPointerUp(p);
        frame();
    }

    /// A launch that passes the sign-up check and waits on the home idle.
    void launchToHomeIdle() {
        storeUser("Sara");
        launch();
        ASSERT_TRUE(runToFrame(HOME_IDLE_STOP));
    }
    void openStoryMenu() {
        tap("beginButtonMC");
        ASSERT_TRUE(runToFrame(STORY_MENU_STOP));
    }
    /// Plays the activity of this type on its stretch as a child would, up to its Next button, and
    /// presses that. Activities that only wait for Next need nothing before it.
    void playActivity(const std::string& type) {
        if (type == "intro") playIntro();
        if (type == "pick_object") playPickObject();
        if (type == "pick_accent") playPickAccent();
        if (type == GameType::SENTENCE) playMissingLetter();
        if (type == "tracing") traceTheLetter();
        pressNextOn(type);
    }
    /// Called just before each press, drag or stroke the activity drivers below make, with what
    /// the child is about to do: the moments where the child acts.
    virtual void childActs(const std::string& what) { (void)what; }

    /// Tracing: once a fresh level waits at its tracing stop, the pointer passes over the dots in order.
    void traceTheLetter() {
        auto exercise = [&] { return dynamic_cast<TracingExercise*>(find("tracingContentMC/tracingLevelMC/tracingExerciseMC")); };
        ASSERT_TRUE(runUntil([&] { return exercise() && exercise() != m_traced.get(); }))
            << "the tracing level never reached its dots";
        m_traced = rt::Weak<rt::Clip>(exercise());
        childActs("trace the letter");
        trace.push_back("trace the letter");
        for (rt::Clip* dot : exercise()->dots()) {
            rt.stage().postPointerMove(dot->localToGlobal({0, 0}));
            frame();
        }
    }
    /// Waits for the activity's Next button (of a stretch entered since the last press) and presses it.
    void pressNextOn(const std::string& label) {
        ASSERT_TRUE(runUntil([&] {
            rt::Clip* next = find("topLeftMenuMC/nextButtonMC");
            return main->currentLabel() == label && next && next != m_pressedNext.get() && next->isVisible();
        })) << "the Next button never showed on " << label;
        m_pressedNext = rt::Weak<rt::Clip>(find("topLeftMenuMC/nextButtonMC"));
        frames(30);  // a child taps once the button has come in
        childActs("press Next");
        tap("topLeftMenuMC/nextButtonMC");
    }
    /// A lesson: the tap hint at its first stop, then the letter once at the letter wait.
    void playIntro() {
        rt::Clip* lesson = nullptr;
        auto waitsAt = [&](auto&& what) {
            return runUntil([&] {
                lesson = find("introContentMC/introLevelMC");
                return lesson && !lesson->isPlaying() && what(*lesson);
            });
        };
        ASSERT_TRUE(waitsAt([&](rt::Clip& l) { return lessonOverlay(l) != nullptr; })) << "no first stop";
        childActs("tap the lesson's tap hint");
        tapClip(lessonOverlay(*lesson), "the lesson's tap hint");
        ASSERT_TRUE(waitsAt([&](rt::Clip& l) { return lessonLetter(l) && lessonLetter(l)->hasEventListener(rt::PointerEvent::DOWN); }))
            << "no letter wait";
        childActs("tap the lesson's letter");
        tapClip(lessonLetter(*lesson), "the lesson's letter");
    }
    static rt::Clip* lessonOverlay(const rt::Clip& lesson) {
        for (int i = 0; i < lesson.numChildren(); ++i)
            if (lesson.childAt(i)->toString() == "IntroPart2ButtonOverlay") return lesson.childAt(i);
        return nullptr;
    }
    static rt::Clip* lessonLetter(const rt::Clip& lesson) {
        rt::Clip* letter = lesson.childByName("letterMC");
        return letter ? letter : lesson.childByName("letterMC1");
    }
    /// Taps the right picture of each of the three exercises once it takes presses.
    void playPickObject() {
        ASSERT_TRUE(runToLabel("pick_object"));
        for (int k = 1; k <= 3; ++k) {
            const std::string exercise = "pickObjectContentMC/exercise" + std::to_string(k) + "MC";
            PickObjectExerciseButton* right = nullptr;
            ASSERT_TRUE(runUntil([&] {
                auto* ex = dynamic_cast<PickObjectExercise*>(find(exercise));
                right = ex ? ex->correctAnswerMC() : nullptr;
                return right && right->isOnStage() && right->isPointerEnabled();
            })) << "the pictures of " << exercise << " never took presses";
            childActs("pick a picture of " + exercise);
            tapClip(right, exercise + " right picture");
        }
    }
    /// Pick-accent: at each of the three exercise stops, taps the picture of the vowel asked.
    void playPickAccent() {
        for (int k = 0; k < PickAccentGameMC::NUMBER_OF_EXERCISES; ++k) {
            PickAccentGameMC* level = nullptr;
            ASSERT_TRUE(runUntil([&] {
                level = PickAccentGameMC::self();
                return level && level->isOnStage() && !level->isPlaying() && level->exerciseMC() &&
                       level->currentLabel().rfind("exercise", 0) == 0;
            })) << "no exercise stop " << k + 1;
            const std::string picture = "but" + std::to_string(level->correctAnswer()) + "_" + std::to_string(level->letterIndex());
            childActs("pick a picture of exercise " + std::to_string(k + 1));
            tapClip(level->exerciseMC()->childByName(picture), picture);
            ASSERT_TRUE(runUntil([&] { return PickAccentGameMC::exercisesCompleted() > k; }, 60)) << picture << " was not taken";
        }
    }
    /// Drags each gap's right tile into its gap as soon as its tiles are open, gap after gap.
    void playMissingLetter() {
        auto level = [this] { return dynamic_cast<MissingLetterGameMC*>(find("missingLetterContentMC/missingLetterLevelMC")); };
        ASSERT_TRUE(runUntil([&] { return level() && level()->isOnStage(); })) << "no missing-letter level";
        const int gaps = int(MissingLetterGameMC::gameAnswers(level()->letterIndex()).size());
        while (MissingLetterGameMC::exercisesCompleted() < gaps) {
            MissingLetterExercise* open = nullptr;
            ASSERT_TRUE(runUntil([&] {
                open = nullptr;
                for (int i = 0; level() && i < level()->numChildren(); ++i) {
                    auto* e = dynamic_cast<MissingLetterExercise*>(level()->childAt(i));
                    if (e && e->isOnStage() && !e->correctAnswerBut() && e->correctAnswerMC() &&
                        e->correctAnswerMC()->isPointerEnabled())
                        open = e;
                }
                return open != nullptr;
            })) << "gap " << MissingLetterGameMC::getExerciseIndex() << " never opened";
            childActs("drag a tile into the gap of " + open->name());
            rt::Clip* tile = open->correctAnswerMC();
            const rt::Rect from = tile->bounds(), to = open->dropTargetMC()->bounds();
            trace.push_back("drag " + tile->name() + " into the gap of " + open->name());
            rt.stage().postPointerDown({from.x + from.width / 2, from.y + from.height / 2});
            frame();
            rt.stage().postPointerMove({to.x + to.width / 2, to.y + to.height / 2});
            frame();
            rt.stage().postPointerUp({to.x + to.width / 2, to.y + to.height / 2});
            frame();
        }
    }

    /// On the painting page: two strokes across the canvas, as a child paints them.
    void paintTwoStrokes() {
        auto* game = dynamic_cast<ColoringGamesMC*>(find("coloringContentMC"));
        ASSERT_TRUE(game && game->coloringBook()) << "no painting page";
        rt::Clip* canvas = game->coloringBook()->canvas();
        for (int s = 0; s < 2; ++s) {
            rt.stage().postPointerDown(canvas->localToGlobal({80.0 + 150 * s, 90}));
            frame();
            for (int i = 1; i <= 12; ++i) {
                rt.stage().postPointerMove(canvas->localToGlobal({80.0 + 150 * s + 12 * i, 90.0 + 9 * i}));
                frame();
            }
            rt.stage().postPointerUp(canvas->localToGlobal({80.0 + 150 * s + 144, 198}));
            frame();
        }
    }

    /// Compares the trace with tests/game/flow/golden/<name>.txt; ALIFBA_UPDATE_GOLDEN=1 rewrites it.
    void expectGolden(const std::string& name) {
        const std::string path = std::string(FLOW_GOLDEN_DIR) + "/" + name + ".txt";
        std::string actual;
        for (const auto& l : trace) actual += l + "\n";
        if (const char* update = std::getenv("ALIFBA_UPDATE_GOLDEN"); update && std::string(update) == "1") {
            std::ofstream(path, std::ios::binary) << actual;
            return;
        }
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in) << "no golden trace " << path << " (run with ALIFBA_UPDATE_GOLDEN=1 to write it)";
        std::stringstream expected;
        expected << in.rdbuf();
        EXPECT_EQ(actual, expected.str()) << "trace differs from " << path;
    }

    /// A failed flow shows where it was.
    void TearDown() override {
        if (!HasFailure()) return;
        std::string tail;
        const std::size_t from = trace.size() > 60 ? trace.size() - 60 : 0;
        for (std::size_t i = from; i < trace.size(); ++i) tail += "  " + trace[i] + "\n";
        ADD_FAILURE() << "last lines of the trace:\n" << tail << "main at frame " << (main ? main->currentFrame() : 0);
    }

    void noteLabel() {
        if (!main) return;
        const std::string label = main->currentLabel();
        if (label != m_lastLabel) trace.push_back("main at " + (label.empty() ? std::string("(start)") : label));
        m_lastLabel = label;
    }

    rt::headless::HeadlessRuntime rt;
    MainMC* main = nullptr;
    std::vector<std::string> trace;

private:
    rt::Weak<rt::Clip> m_pressedNext;
    rt::Weak<rt::Clip> m_traced;
    std::string m_lastLabel = "?";
};

} // namespace game::test

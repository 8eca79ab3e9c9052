#include "IntroTestSupport.hpp"
#include "LessonTable.hpp"

#include "game/actors/ActorBase.hpp"
#include "game/actors/HeadBase.hpp"
#include "game/classes/IntroMC.hpp"
#include "game/classes/VoiceOver.hpp"

#include "rt/Event.hpp"

#include <map>

namespace game::test {
namespace {

/// What a lesson did while a child played it through: the overlay at the first stop, one tap on
/// the letter at the letter wait, Next at the third stop.
struct LessonRun {
    std::vector<int> stops;
    std::vector<std::pair<int, std::string>> sounds;  // lesson frame, "play <path>" / "stop <path>"
    std::vector<int> nextShown;
    int mouthFrame = 0, gestureFrame = 0, exitReports = 0;
    std::vector<std::string> debugLines;
    std::vector<std::string> notes;  // the runtime's notes on cues it had to skip
};

class IntroLessonsTest : public IntroTest, public rt::Trackable {
protected:
    void onNext(rt::Event&) { m_run.nextShown.push_back(m_lesson->currentFrame()); }
    void onExitContent(rt::Event&) { ++m_run.exitReports; }
    void onLetterPressed(rt::PointerEvent&) { ++m_letterPresses; }
    /// Counts the presses that reach the letter clip, beside the lesson's own listener.
    void countLetterPresses(rt::Clip* letterMC, bool on) {
        if (on) letterMC->addEventListener(rt::PointerEvent::DOWN, this, &IntroLessonsTest::onLetterPressed);
        else letterMC->removeEventListener(rt::PointerEvent::DOWN, this, &IntroLessonsTest::onLetterPressed);
    }

    /// The clip whose mouth the replay moves, and whose body makes the exit gesture.
    ActorBase* animal() const {
        if (auto* floating = m_lesson->childAs<ActorBase>("lionActorFloat")) return floating;
        return m_lesson->characterActor();
    }
    static bool entered(const rt::Clip* clip, std::string_view label) {
        return clip && clip->hasLabel(label) && clip->currentFrame() == *clip->symbol().labelFrame(label);
    }
    /// One pass; notes a stop and the frames where the animal's mouth says "ah" and its body tilts.
    void step() {
        frames(1);
        const int f = m_lesson->currentFrame();
        if (!m_lesson->isPlaying() && (m_run.stops.empty() || m_run.stops.back() != f)) m_run.stops.push_back(f);
        if (ActorBase* a = animal()) {
            HeadBase* head = a->headMC();
            if (head && entered(head->childByName("mouth"), "ah") && !m_run.mouthFrame && f > m_stop2) m_run.mouthFrame = f;
            if (entered(a, "headTiltRight") && f > m_stop3 && !m_run.gestureFrame) m_run.gestureFrame = f;
        }
    }
    void runToStop(int maxFrames = 1000) {
        const std::size_t before = m_run.stops.size();
        for (int i = 0; i < maxFrames && m_run.stops.size() == before; ++i) step();
    }

    LessonRun play(const LessonRow& row) {
        GameLogic::beginStoryModeWithLetterIndex(row.letter);
        VoiceOver::stopAudio();  // the lesson before's letter sound
        m_run = {};
        m_stop2 = m_stop3 = 1 << 20;
        rt.audio().setTrace([this](const rt::headless::SoundLogEntry& e) {
            if (m_lesson && e.action != "end") m_run.sounds.push_back({m_lesson->currentFrame(), e.action + " " + e.path});
        });
        GameLogic::addEventListener(GameLogic::ON_DISPLAY_NEXT_BUTTON_REQUESTED, this, &IntroLessonsTest::onNext);
        GameLogic::addEventListener(GameLogic::ON_EXIT_CONTENT_REQUESTED, this, &IntroLessonsTest::onExitContent);
        auto clip = rt.library().create<IntroMC>(row.cls);
        EXPECT_TRUE(clip) << row.cls;
        if (!clip) return m_run;
        m_lesson = clip.get();
        const std::size_t notesBefore = rt.diagnosticLines().size();
        root->addChild(clip);

        runToStop();
        tap(overlay());
        runToStop();
        m_stop2 = m_lesson->currentFrame();
        tap(letter());
        runToStop();
        m_stop3 = m_lesson->currentFrame();
        GameLogic::broadcastGoToExitToGameMC();
        runToStop();
        for (int i = 0; i < 60; ++i) step();  // nothing after the last stop

        m_run.debugLines = rt.takeDebugLines();
        for (std::size_t i = notesBefore; i < rt.diagnosticLines().size(); ++i)
            if (rt.diagnosticLines()[i].find("cue") != std::string::npos) m_run.notes.push_back(rt.diagnosticLines()[i]);
        root->removeChild(m_lesson);
        m_lesson = nullptr;
        GameLogic::removeEventListener(GameLogic::ON_DISPLAY_NEXT_BUTTON_REQUESTED, this, &IntroLessonsTest::onNext);
        GameLogic::removeEventListener(GameLogic::ON_EXIT_CONTENT_REQUESTED, this, &IntroLessonsTest::onExitContent);
        return m_run;
    }
    rt::Clip* overlay() const {
        for (int i = 0; i < m_lesson->numChildren(); ++i)
            if (m_lesson->childAt(i)->toString() == "IntroPart2ButtonOverlay") return m_lesson->childAt(i);
        return nullptr;
    }
    rt::Clip* letter() const {
        if (rt::Clip* l = m_lesson->childByName("letterMC")) return l;
        return m_lesson->childByName("letterMC1");
    }
    static std::vector<int> framesOf(const LessonRun& run, const std::string& sound) {
        std::vector<int> out;
        for (const auto& [frame, s] : run.sounds)
            if (s == sound) out.push_back(frame);
        return out;
    }

    IntroMC* m_lesson = nullptr;
    LessonRun m_run;
    int m_letterPresses = 0;
    int m_stop2 = 0, m_stop3 = 0;
};

TEST_F(IntroLessonsTest, EveryLessonPlaysItsFlowOnTheFramesOfTheLessonTable) {
    const std::string intros = "play mp3s/voiceover/intros/";
    const std::string wand = "play mp3s/soundfx/playful_sweep_02.mp3";
    for (const LessonRow& row : lessonTable()) {
        SCOPED_TRACE(row.cls);
        const LessonRun run = play(row);
        const std::string la = std::to_string(row.letter) + "_" + row.animal + ".mp3";
        const std::string pronounce = "intro_6_pronounce_" + std::to_string(row.letter) + ".mp3";

        EXPECT_EQ(run.stops, (std::vector<int>{row.stop1, row.stop2, row.stop3, row.stop4}));
        EXPECT_EQ(framesOf(run, intros + "intro_2_hello_" + la), std::vector<int>{row.hello});
        EXPECT_EQ(framesOf(run, intros + "intro_3_how_it_looks_" + la), std::vector<int>{row.looks});
        EXPECT_EQ(framesOf(run, intros + "intro_4_tap_to_hear_" + la), std::vector<int>{row.tap});
        EXPECT_EQ(framesOf(run, intros + pronounce), std::vector<int>{row.pronounce});
        EXPECT_EQ(framesOf(run, wand), (std::vector<int>{row.wand, row.replayWand}));
        EXPECT_EQ(run.nextShown, std::vector<int>{row.stop2}) << "Next is asked for once, at the letter wait";
        EXPECT_EQ(run.mouthFrame, row.mouth);
        EXPECT_EQ(run.gestureFrame, row.exitGesture);
        EXPECT_EQ(count(run.debugLines, "exiting game"), 1);
        EXPECT_EQ(run.exitReports, 1) << "the game is reported complete once";
        EXPECT_EQ(framesOf(run, "stop mp3s/voiceover/intros/" + pronounce), std::vector<int>{})
            << "the exit leaves the letter's sound playing";
        EXPECT_EQ(GameLogic::currentGameType(), "tracing");
        for (const auto& line : run.debugLines) EXPECT_EQ(line.rfind("NO LABEL", 0), std::string::npos) << line;
        for (const auto& line : run.notes) ADD_FAILURE() << line;
    }
}

/// One lesson per test, so that a run split into shards shares the lessons out.
class IntroLessonTest : public IntroLessonsTest, public ::testing::WithParamInterface<LessonRow> {};

// A child taps the letter wherever it is drawn (its ink, its card and the glow around it), while the
// hand and its ring pulse by it: on every frame of the hand's loop, every tap of a grid over the
// letter that lands on its drawing reaches the letter.
TEST_P(IntroLessonTest, EveryTapOnTheLettersInkReachesTheLetterWhereverTheHintIsDrawn) {
    const LessonRow& row = GetParam();
    constexpr int COLUMNS = 16, ROWS = 19;
    GameLogic::beginStoryModeWithLetterIndex(row.letter);
    auto clip = rt.library().create<IntroMC>(row.cls);
    ASSERT_TRUE(clip);
    m_lesson = clip.get();
    root->addChild(clip);
    runToStop();
    tap(overlay());
    runToStop();
    ASSERT_EQ(m_lesson->currentFrame(), row.stop2);
    rt::Clip* letterMC = letter();
    rt::Clip* hint = m_lesson->childByName("tapHintMC");
    ASSERT_TRUE(letterMC && hint);
    const rt::Rect area = letterMC->bounds();
    countLetterPresses(letterMC, true);

    int taps = 0, reached = 0;
    std::map<std::string, int> takenBy;
    for (int f = 0; f < hint->totalFrames(); ++f) {
        for (int c = 0; c < COLUMNS; ++c)
            for (int r = 0; r < ROWS; ++r) {
                const rt::Point p{area.x + area.width * (c + 0.5) / COLUMNS, area.y + area.height * (r + 0.5) / ROWS};
                if (!letterMC->hitTestPoint(p)) continue;
                m_letterPresses = 0;
                rt.stage().pointerDown(p);
                rt.stage().pointerUp(p);
                ++taps;
                if (m_letterPresses) ++reached;
                else if (rt::Clip* t = rt.stage().hitTest(p)) ++takenBy[t->name()];
            }
        frames(1);
    }
    EXPECT_EQ(reached, taps) << "taps on the letter taken by " << ::testing::PrintToString(takenBy);
    countLetterPresses(letterMC, false);
    root->removeChild(m_lesson);
    m_lesson = nullptr;
    frames(1);
}

INSTANTIATE_TEST_SUITE_P(EveryLesson, IntroLessonTest, ::testing::ValuesIn(lessonTable()),
                         [](const ::testing::TestParamInfo<LessonRow>& lesson) { return lesson.param.cls; });

} // namespace
} // namespace game::test

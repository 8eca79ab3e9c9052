/*
 * Drives the lesson clip through a hand-built timeline of 100 frames and checks what its cues,
 * taps and exit request do to the playhead, the sounds and the debug lines. A test builds the
 * lesson with makeLesson(), moves it on with frames() or tap(), and then reads the logs. Reading a
 * log also empties it, so a bare call to sounds() or takeDebugLines() throws away what came before
 * the step under test. The frame numbers add up because a pass moves a playing clip on by one
 * frame, while a stopped clip stays where it is.
 */
#include "IntroTestSupport.hpp"
#include "../EngineCues.hpp"

#include "game/actors/ActorBase.hpp"
#include "game/classes/IntroMC.hpp"

#include "rt/Event.hpp"
#include "rt/Symbol.hpp"

namespace game::test {
namespace {

/// A small lesson: first stop 20 (the overlay on 10..20), letter wait 40, "playSound" 41 with a
/// wand at 45 and the pronunciation at 50, third stop 60, "gotoExit" 61, "exit" 70, last stop 100.
/// Its cues are frame scripts added here.
class IntroMCTest : public IntroTest {
protected:
    // PLAY_SOUND is STOP2 + 1 and GOTO_EXIT is STOP3 + 1, the same spacing that LessonContentTest
    // demands of the real lessons. A replay from 41 therefore halts at 60, one frame short of the
    // exit stretch that runs over 70 to 100.
    static constexpr int STOP1 = 20, STOP2 = 40, PLAY_SOUND = 41, STOP3 = 60, GOTO_EXIT = 61, EXIT = 70, STOP4 = 100;

    IntroMCTest() {
        auto s = rt::Symbol::make("TestLesson", STOP4, {{"playSound", PLAY_SOUND}, {"gotoExit", GOTO_EXIT}, {"exit", EXIT}});
        // The debug line in the skip test names the lesson "Intro_Level5", as set here, although
        // the symbol itself is called "TestLesson".
        s->setClassName("Intro_Level5");
        s->place("velkaIntro5", "VelkaActor", 1, STOP4, 1, 300, 640);
        s->place("temborIntro5", "TemborActor", 1, STOP4, 2, 150, 640);
        s->place("grasshopperIntro5", "GrashopperActor", 1, STOP4, 3, 800, 640);
        s->place("", "IntroPart2ButtonOverlay", 10, STOP1, 4, 560, 290);
        s->place("letterMC", "IntroLetter5", 30, STOP4, 5, 560, 285);
        // The symbol is moved into the library here, so every placement has to be on it by now.
        rt.library().add(std::move(s));
        rt.library().link();
    }

    /// The lesson, on the stage, with the cues of the lesson form as frame scripts.
    IntroMC* makeLesson() {
        auto clip = rt.library().create<IntroMC>("TestLesson");
        EXPECT_TRUE(clip);
        // The scripts below capture this plain pointer. It outlives the move into root, because
        // only the ownership changes hands and the clip stays where it is.
        IntroMC* l = clip.get();
        l->addFrameScript(1, [l] {
            l->setActors(l->childAs<ActorBase>("velkaIntro5"), l->childAs<ActorBase>("temborIntro5"),
                         l->childAs<ActorBase>("grasshopperIntro5"));
        });
        l->addFrameScript(STOP1, [l] { l->stop(); });
        // The letter wait: only from this frame on does the letter listen. Running the script
        // again calls addLetterListener again, which the second-pass test relies on.
        l->addFrameScript(STOP2, [l] {
            l->stop();
            l->showNextButtonInMainMenu();
            l->addLetterListener("letterMC");
        });
        // Frames 45 and 50 lie behind the stop at 40, so these two sounds belong to the replay
        // that a tap starts at 41.
        l->addFrameScript(45, [l] { runCue(*l, "IntroMC", "sfxLetterMagicWand"); });
        l->addFrameScript(50, [l] { runCue(*l, "IntroMC", "sayPronounceLetter"); });
        l->addFrameScript(STOP3, [l] { l->stop(); });
        // The listener goes on the first frame of the exit stretch, so a tap during the exit can't
        // throw the lesson back to 41.
        l->addFrameScript(GOTO_EXIT, [l] { l->removeLetterListener("letterMC"); });
        l->addFrameScript(STOP4, [l] { l->stop(); });
        root->addChild(std::move(clip));
        return l;
    }
    /// A lesson resumed from its first stop and waiting at the letter.
    IntroMC* lessonAtLetterWait() {
        IntroMC* l = makeLesson();
        // The stop on frame 20 absorbs any surplus pass, so the count below starts from a known
        // frame: 20 + 20 = 40.
        frames(STOP1);
        l->play();
        frames(STOP2 - STOP1);
        EXPECT_EQ(l->currentFrame(), STOP2);
        // Both logs are emptied so that callers count only what happens after the letter wait.
        rt.takeDebugLines();
        sounds();
        return l;
    }
    // Finds the overlay by its toString() among the direct children. The result is null outside
    // frames 10 to 20, which the tests use to tell that the overlay has gone.
    rt::Clip* overlay(IntroMC* l) {
        for (int i = 0; i < l->numChildren(); ++i)
            if (l->childAt(i)->toString() == "IntroPart2ButtonOverlay") return l->childAt(i);
        return nullptr;
    }
};

// The 5 is the letter that the fixture starts story mode with. Unlike the other voice files in
// these tests, this one carries no animal name.
const std::string PRONOUNCE = "mp3s/voiceover/intros/intro_6_pronounce_5.mp3";
const std::string WAND = "mp3s/soundfx/playful_sweep_02.mp3";

TEST_F(IntroMCTest, SlotsHoldWhatTheCuesGiveAndAFreedClipReadsEmpty) {
    IntroMC* l = makeLesson();
    auto* velka = l->childAs<ActorBase>("velkaIntro5");
    auto* tembor = l->childAs<ActorBase>("temborIntro5");
    auto* animal = l->childAs<ActorBase>("grasshopperIntro5");
    l->setActors(velka, tembor, nullptr);
    EXPECT_EQ(l->velkaActor(), velka);
    EXPECT_EQ(l->temborActor(), tembor);
    EXPECT_EQ(l->characterActor(), nullptr) << "an empty animal stays empty";
    l->setCharacterActor(animal);
    EXPECT_EQ(l->characterActor(), animal);
    EXPECT_EQ(l->velkaActor(), velka) << "setCharacterActor changes only the animal";

    // The owner that removeChild hands back is dropped at once, and the collection on the next
    // line frees the clip. The local pointer must not be used after that; only the slot may be
    // asked.
    l->removeChild(animal);
    rt::collectDetachedClips();
    EXPECT_EQ(l->characterActor(), nullptr) << "a slot whose clip is gone reads empty, never dangling";
}

TEST_F(IntroMCTest, TheVoiceAndSoundCuesPlayTheLessonsFilesForTheCurrentLetter) {
    IntroMC* l = makeLesson();
    // The cues run back to back with no frame between them, so no frame script can mix its own
    // sounds into the log.
    for (const char* cue : {"sayCharacterHello", "sayWhatItLooksLike", "sayTapOnLetter", "sayPronounceLetter",
                            "sfxLetterMagicWand", "sfxLionJetReverse", "sfxLionJet", "sfxJumpWhoosh",
                            "sfxApplauseForTV", "sfxCutHair"})
        runCue(*l, "IntroMC", cue);
    // The whole log is compared in order: each new voice first stops the one before it, while the
    // sound effects stop nothing. An effect that cut the pronunciation would add a "stop" line and
    // fail here.
    EXPECT_EQ(sounds(), (std::vector<std::string>{
                            "play mp3s/voiceover/intros/intro_2_hello_5_grasshopper.mp3",
                            "stop mp3s/voiceover/intros/intro_2_hello_5_grasshopper.mp3",
                            "play mp3s/voiceover/intros/intro_3_how_it_looks_5_grasshopper.mp3",
                            "stop mp3s/voiceover/intros/intro_3_how_it_looks_5_grasshopper.mp3",
                            "play mp3s/voiceover/intros/intro_4_tap_to_hear_5_grasshopper.mp3",
                            "stop mp3s/voiceover/intros/intro_4_tap_to_hear_5_grasshopper.mp3",
                            "play " + PRONOUNCE,
                            "play " + WAND,
                            "play mp3s/soundfx/lion_jet_reverse.mp3",
                            "play mp3s/soundfx/lion_jet.mp3",
                            "play mp3s/soundfx/whoosh_quick_1.mp3",
                            "play mp3s/soundfx/audience_applause_opera_house_19.mp3",
                            "play mp3s/soundfx/scissors_snip06_short.mp3",
                        }));
}

TEST_F(IntroMCTest, TheOverlayIsTheOnlyWayPastTheFirstStopAndResumesOnce) {
    IntroMC* l = makeLesson();
    // 30 passes more than needed show that the lesson really holds at 20 and doesn't merely happen
    // to be there.
    frames(STOP1 + 30);
    ASSERT_EQ(l->currentFrame(), STOP1);
    l->skipContentInstructions();
    EXPECT_EQ(rt.takeDebugLines(), std::vector<std::string>{"No frame 'playGame' in : Intro_Level5"});
    frames(5);
    EXPECT_EQ(l->currentFrame(), STOP1) << "a skip leaves the lesson at its first stop";

    rt::Clip* o = overlay(l);
    ASSERT_TRUE(o);
    const rt::Rect b = o->bounds();
    const rt::Point p{b.x + b.width / 2, b.y + b.height / 2};
    sounds();
    // Both presses are queued before the pass that delivers them. Two pops but only one frame of
    // progress, 20 to 21, show that the second press was heard and yet did not move the lesson
    // again.
    rt.stage().postPointerDown(p);
    rt.stage().postPointerDown(p);  // a second press in the same pass finds the lesson playing
    frames(1);
    EXPECT_EQ(count(sounds(), "play mp3s/soundfx/pop4c.mp3"), 2);
    EXPECT_EQ(l->currentFrame(), STOP1 + 1) << "resumed once, one frame on";
    EXPECT_EQ(overlay(l), nullptr) << "the overlay is gone past the first stop";
}

TEST_F(IntroMCTest, TheOverlayLoopsFromFrameFortyAndAPressWhileTheLessonPlaysOnlyPops) {
    IntroMC* l = makeLesson();
    frames(12);  // the overlay came in on frame 10
    rt::Clip* o = overlay(l);
    ASSERT_TRUE(o);
    // Read from the symbol, so the test survives a move of the label.
    const int loop = *o->symbol().labelFrame("loop");
    tap(o);
    EXPECT_TRUE(l->isPlaying());
    EXPECT_EQ(sounds(), std::vector<std::string>{"play mp3s/soundfx/pop4c.mp3"});
    // Starting at 39 makes the next pass enter frame 40, where the jump back has to happen. The
    // lesson itself is still short of 20, so the overlay is not taken away meanwhile.
    o->gotoAndPlay(39);
    frames(1);
    EXPECT_EQ(o->currentFrame(), loop) << "frame 40 plays on from \"loop\"";
}

TEST_F(IntroMCTest, ALetterTapBeforeTheLetterWaitDoesNothing) {
    IntroMC* l = makeLesson();
    frames(STOP1);
    l->play();
    // 20 + 15 = 35: the letter has been there since 30, and the wait at 40 is still ahead.
    frames(15);  // the letter is on the stage from frame 30, not listening yet
    rt::Clip* letter = l->childByName("letterMC");
    ASSERT_TRUE(letter);
    EXPECT_FALSE(letter->hasEventListener(rt::PointerEvent::DOWN));
    const int before = l->currentFrame();
    tap(letter);
    frames(1);
    // One pass inside tap() and one after it give 35 + 2 = 37. A jump to 41 would show up here.
    EXPECT_EQ(l->currentFrame(), before + 2) << "the lesson plays on as if untouched";
}

TEST_F(IntroMCTest, QuickTapsRestartTheReplayEachTimeWithOneVoiceAtATime) {
    IntroMC* l = lessonAtLetterWait();
    rt::Clip* letter = l->childByName("letterMC");
    for (int i = 0; i < 3; ++i) {
        tap(letter);
        EXPECT_EQ(l->currentFrame(), PLAY_SOUND) << "tap " << i << " replays from \"playSound\"";
        EXPECT_EQ(letter->currentFrame(), *letter->symbol().labelFrame("highlight"));
        // 41 + 11 = 52, so the wand at 45 and the pronunciation at 50 have both started before the
        // next tap cuts in.
        frames(11);  // past the pronunciation at 50
    }
    // More passes than the 8 left from 52 to 60; the third stop holds the lesson, so it never
    // drifts into the exit stretch.
    frames(STOP3);
    EXPECT_EQ(l->currentFrame(), STOP3);
    const auto log = sounds();
    EXPECT_EQ(count(log, "play " + PRONOUNCE), 3);
    EXPECT_EQ(count(log, "play " + WAND), 3);
    // Three plays make two stops, as the first pronunciation finds none before it.
    EXPECT_EQ(count(log, "stop " + PRONOUNCE), 2) << "each new pronunciation cuts the one before it";
    EXPECT_EQ(count(rt.takeDebugLines(), "exiting game"), 0);
}

TEST_F(IntroMCTest, ASecondPassOverTheLetterWaitAddsNoSecondListener) {
    IntroMC* l = lessonAtLetterWait();
    // Stepping back to 39 first makes the next jump enter frame 40 afresh, so its script runs a
    // second time.
    l->gotoAndStop(STOP2 - 1);
    l->gotoAndStop(STOP2);  // the letter wait's script again
    rt::Clip* letter = l->childByName("letterMC");
    tap(letter);
    frames(1);
    EXPECT_EQ(l->currentFrame(), PLAY_SOUND + 1) << "one listener: one jump per tap";
    // A single removal has to leave the letter deaf, even though the listener was asked for twice.
    l->removeLetterListener("letterMC");
    EXPECT_FALSE(letter->hasEventListener(rt::PointerEvent::DOWN));
}

TEST_F(IntroMCTest, TheExitRequestPlaysTheExitStretchOnceAndLeavesTheVoiceOn) {
    IntroMC* l = lessonAtLetterWait();
    rt::Clip* letter = l->childByName("letterMC");
    tap(letter);
    frames(10);  // into the replay, past the pronunciation
    // Drops the "play" of the pronunciation, so that a "stop" found at the end can only come from
    // the exit.
    sounds();
    GameLogic::broadcastGoToExitToGameMC();
    // No pass has run since the request, so the jump to 61 and that frame's script, which drops
    // the listener, both ran inside the call.
    EXPECT_EQ(l->currentFrame(), GOTO_EXIT) << "the jump comes inside the request";
    EXPECT_FALSE(letter->hasEventListener(rt::PointerEvent::DOWN)) << "removed in the same turn";
    // With the listener gone, this tap must not restart the replay; otherwise the lesson would
    // halt at 60 and never reach 100.
    tap(letter);
    frames(STOP4);
    EXPECT_EQ(l->currentFrame(), STOP4);
    GameLogic::broadcastGoToExitToGameMC();
    EXPECT_EQ(l->currentFrame(), STOP4) << "a second request is not heard";

    const auto lines = rt.takeDebugLines();
    EXPECT_EQ(count(lines, "exiting game"), 1);
    EXPECT_EQ(GameLogic::currentGameType(), "tracing");
    EXPECT_EQ(count(sounds(), "stop " + PRONOUNCE), 0) << "the pronunciation plays on over the exit";
}

TEST_F(IntroMCTest, ALessonLeftEarlyHearsNoExitRequestAndKeepsNoLetterListener) {
    IntroMC* l = lessonAtLetterWait();
    // A weak reference, because the clip is expected to be freed below and a plain pointer would
    // dangle.
    rt::Weak<rt::Clip> letter(l->childByName("letterMC"));
    // Holding the returned owner keeps the lesson itself alive, so the request below is sent while
    // there is still a lesson that could wrongly answer it.
    rt::Clip::Ptr held = root->removeChild(l);
    EXPECT_EQ(l->currentFrame(), 1) << "rewound as it left";
    rt::collectDetachedClips();
    EXPECT_FALSE(letter) << "the letter clip went with the rewind, and its listener with it";
    GameLogic::broadcastGoToExitToGameMC();
    EXPECT_EQ(l->currentFrame(), 1);
    EXPECT_EQ(count(rt.takeDebugLines(), "exiting game"), 0);
    EXPECT_EQ(GameLogic::currentGameType(), "intro");
}

} // namespace
} // namespace game::test

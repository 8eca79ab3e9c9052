#pragma once

#include "game/classes/GameBase.hpp"
#include "game/classes/RunScoped.hpp"

#include "rt/Event.hpp"
#include "rt/Timer.hpp"
#include "rt/Trackable.hpp"

#include <string_view>

namespace rt {
class CueTable;
}

namespace game {

class ActorBase;

/// What the six activity engines share. The level's frame 1 fills the actor slots, which its cues
/// address as "V" (the girl), "T" (the boy) and "A" (the letter's animal); from each entry to the
/// stage until the clip leaves it, the engine hears the Next button's exit request and answers it
/// with goToExitFrame; in skill mode the level plays from "playGame" 50 ms after the skip is armed.
class ActivityEngine : public GameBase {
public:
    /// When the skill-mode skip is armed: never, when the level is made, or at each stage entry.
    /// It moves only a level that is on the stage, and only once per arming.
    enum class SkillSkip { None, AtCreation, AtStageEntry };
    static constexpr double SKILL_SKIP_DELAY_MS = 50;

    /// The exit request. Unless an engine plays a stretch of its own, the voice stops and the level
    /// plays from "exit"; it goes on listening, so a second request jumps again.
    virtual void goToExitFrame(rt::Event& e);

    // Actor slots: weak, so a slot whose clip has gone reads empty.
    ActorBase* velkaActor() const { return m_velkaActor.get(); }
    ActorBase* temborActor() const { return m_temborActor.get(); }
    ActorBase* characterActor() const { return m_characterActor.get(); }
    /// Fills the girl's, the boy's and the animal's slot, in that order; each may be empty.
    void setActors(ActorBase* velka, ActorBase* tembor, ActorBase* animal);
    /// Fills the girl's and the boy's slot; the animal's stays as it is.
    void setVelkaAndTembor(ActorBase* velka, ActorBase* tembor);
    /// Fills the animal's slot only.
    void setCharacterActor(ActorBase* animal);

    /// Declares on an engine's cue table the slot aliases among "V", "T" and "A" that its levels
    /// use, given as one string ("VTA", "A", ...).
    static rt::CueTable& declareSlots(rt::CueTable& table, std::string_view aliases);

protected:
    ActivityEngine(const rt::ClipInit& init, SkillSkip skip);
    /// For engines that hear the request only once.
    void stopListeningForExit();
    /// The debug line of the game shown: its type, mode and letter joined by " : ".
    void traceGame() const;
    /// The wrong-answer reaction of the answer engines: the animal's "incorrect" gesture, with
    /// `shake` then its head's shake facing left, and its no-sound line. Without an animal only
    /// the line is heard.
    static void reactToWrongAnswer(ActorBase* animal, bool shake);

private:
    void onExitRequest(rt::Event& e) { goToExitFrame(e); }
    void onEngineAddedToStage(rt::Event& e);
    void onEngineRemovedFromStage(rt::Event& e);
    void armSkillSkip();
    void onSkillSkip(rt::Event& e);

    rt::Weak<ActorBase> m_velkaActor;
    rt::Weak<ActorBase> m_temborActor;
    rt::Weak<ActorBase> m_characterActor;
    SkillSkip m_skillSkipArming;
    rt::Timer m_skillSkip{SKILL_SKIP_DELAY_MS, 1};
};

/// The skeleton of the answer engines (pick accent, pick object, missing letter). Their exercise
/// clips stand on the level and reach it only through the statics, which serve the level put on
/// the stage last and count the right answers of its game. Both are set at each stage entry,
/// before the engine's own stage-entry work, and kept for the current run.
template <class Level>
class AnswerEngine : public ActivityEngine {
public:
    /// The level most recently put on the stage, while it lives.
    static Level* self() { return state().level.get(); }
    /// Right answers in the game on the stage; 0 at every stage entry.
    static int exercisesCompleted() { return state().exercisesCompleted; }
    /// The number of the exercise being played: right answers + 1.
    static int getExerciseIndex() { return exercisesCompleted() + 1; }

protected:
    explicit AnswerEngine(const rt::ClipInit& init) : ActivityEngine(init, SkillSkip::AtStageEntry) {
        addEventListener(rt::Event::ADDED_TO_STAGE, this, &AnswerEngine::onAnswerEngineAddedToStage);
    }
    /// Counts one right answer; the count after it.
    static int countRightAnswer() { return ++state().exercisesCompleted; }

private:
    struct State {
        rt::Weak<Level> level;
        int exercisesCompleted = 0;
    };
    static State& state() {
        static RunScoped<State> held;
        return held.get();
    }
    void onAnswerEngineAddedToStage(rt::Event&) {
        State& s = state();
        s.level = static_cast<Level*>(this);
        s.exercisesCompleted = 0;
    }
};

} // namespace game

/*
 * Keeps the progress of the player: the mode, the activity type, the letter and the count of
 * completed letters. Moves between games update this state first, then the music, and dispatch the
 * request event last; listeners run inside the dispatch and so already read the new game. The
 * count is loaded from and saved to the local store, and play goes on in memory when the store
 * fails. Some flags are cleared by the getter that reads them, so each can be consumed by one
 * caller only.
 */
#include "game/classes/GameLogic.hpp"

#include "game/classes/MusicPlayer.hpp"
#include "game/classes/RunScoped.hpp"
#include "game/classes/SoundFX.hpp"
#include "game/classes/VoiceOver.hpp"
#include "game/classes/enums/Constants.hpp"
#include "game/classes/enums/GameMode.hpp"
#include "game/classes/enums/GameType.hpp"

#include "rt/Debug.hpp"
#include "rt/KeyValueStore.hpp"
#include "rt/Runtime.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace game {

namespace {

// The state before a load or a start: no mode, no type and nothing completed.
struct LogicState {
    std::string mode{GameMode::NONE};
    std::string type{GameType::NONE};
    int lettersCompleted = 0;
    int letter = 0;
    bool justCompletedALevel = false;
    bool justEnteredSkillMode = false;
    std::string skillModeGameType{GameType::NONE};
    // The count as it stands in permanent storage: what was loaded, or last written and
    // flushed. The saving line reports it, so a failed save never reads as a success.
    int storedCount = 0;
};

RunScoped<LogicState> g_state;

LogicState& state() { return g_state.get(); }

// Returns null when there is no current run or the platform offers no stores; callers test for it
// and report it themselves.
std::shared_ptr<rt::KeyValueStore> openStore() {
    rt::Runtime* run = rt::Runtime::currentOrNull();
    if (!run || !run->platform().stores) return nullptr;
    return run->platform().stores->open(Constants::APP_LOCAL_DATA_ID);
}

// A stored count as an integer: a fraction is cut toward zero; anything but a number is 0.
// Out-of-range values come back as they are (clamped by the reader), huge ones held to int.
int countOf(const std::optional<rt::Value>& value) {
    // 2.9 becomes 2 and -1.5 becomes -1. The clamp comes before the cast because converting a
    // double beyond the range of int is undefined behaviour.
    if (!value || !value->is_number()) return 0;
    const double v = std::trunc(value->get<double>());
    return int(std::clamp(v, -1.0e9, 1.0e9));
}

// The order of a letter's activities in story mode. NONE after COLORING tells
// markSingleGameComplete that the letter is finished.
std::string_view nextStoryType(std::string_view type) {
    if (type == GameType::INTRO) return GameType::TRACING;
    if (type == GameType::TRACING) return GameType::PICK_ACCENT;
    if (type == GameType::PICK_ACCENT) return GameType::PICK_OBJECT;
    if (type == GameType::PICK_OBJECT) return GameType::SENTENCE;
    if (type == GameType::SENTENCE) return GameType::COLORING;
    return GameType::NONE;
}

// The reverse order, used by goBackToPreviousGame; COLORING reaches the final return and gives
// SENTENCE.
std::string_view previousStoryType(std::string_view type) {
    if (type == GameType::TRACING) return GameType::INTRO;
    if (type == GameType::PICK_ACCENT) return GameType::TRACING;
    if (type == GameType::PICK_OBJECT) return GameType::PICK_ACCENT;
    if (type == GameType::SENTENCE) return GameType::PICK_OBJECT;
    return GameType::SENTENCE;
}

} // namespace

std::string GameLogic::currentGameMode() { return state().mode; }
std::string GameLogic::currentGameType() { return state().type; }
int GameLogic::currentLetter() { return state().letter; }
int GameLogic::lettersCompleted() { return state().lettersCompleted; }

bool GameLogic::didJustCompleteALevel() {
    // Reading clears the flag: after a completed level the first call gives true and the next
    // false. Do not call it just to log the value.
    return std::exchange(state().justCompletedALevel, false);
}

bool GameLogic::didJustExitSkillMode() {
    return std::exchange(state().justEnteredSkillMode, false);
}

std::string GameLogic::lastSkillModeGameType() {
    // Also read once; the type falls back to NONE afterwards.
    return std::exchange(state().skillModeGameType, std::string(GameType::NONE));
}

// Starts at the first activity of the letter, whatever the state was before. The letter is taken
// as given, without a range check.
void GameLogic::beginStoryModeWithLetterIndex(int letter) {
    LogicState& s = state();
    s.mode = GameMode::STORY;
    s.letter = letter;
    s.type = GameType::INTRO;
    changeMusic();
    dispatchExitMenuRequest();
}

void GameLogic::beginSkillModeWithGameAndIndex(std::string_view gameType, int letter) {
    LogicState& s = state();
    s.mode = GameMode::SKILL;
    s.letter = letter;
    s.type = std::string(gameType);
    // Set on entry and kept through the whole stay in skill mode, so the menu can pick both values
    // up when it next asks.
    s.justEnteredSkillMode = true;
    s.skillModeGameType = std::string(gameType);
    changeMusic();
    dispatchExitMenuRequest();
}

// Story mode steps to the next activity of the same letter, while skill mode keeps the activity
// and steps to the next letter. With no mode the state is left alone, but the exit request is
// still sent.
void GameLogic::markSingleGameComplete() {
    LogicState& s = state();
    if (s.mode == GameMode::STORY) {
        rt::trace("mark current: " + s.type);
        std::string next(nextStoryType(s.type));
        if (next == GameType::NONE) {
            // Must run before the reset, since it tests the mode and letter that the reset clears.
            markStoryModeLevelComplete();
            resetGameModeAndLetterIndex();
        }
        rt::trace("switching from: " + s.type + " to " + next);
        s.type = next;
    } else if (s.mode == GameMode::SKILL) {
        ++s.letter;
        rt::trace("current: " + std::to_string(s.letter) + "    : completed: " + std::to_string(s.lettersCompleted));
        // Skill mode offers completed letters only. With 3 completed, finishing letter 2 goes on
        // to 3; finishing 3 gives 4, which is past the count, and the mode ends.
        if (s.letter > s.lettersCompleted) resetGameModeAndLetterIndex();
    } else {
        rt::trace("Can't mark game as complete");
    }
    changeMusic();
    dispatchExitContentRequest();
}

void GameLogic::markStoryModeLevelComplete() {
    LogicState& s = state();
    // Only the first letter not yet completed counts. With 4 completed, letter 5 passes (5 - 1 =
    // 4) and makes 5; playing letter 3 again stops here (2 is not 4), so nothing is saved and no
    // level is announced.
    if (s.mode != GameMode::STORY || s.lettersCompleted >= MAX_LETTERS || s.letter - 1 != s.lettersCompleted) return;
    ++s.lettersCompleted;
    saveData();
    s.justCompletedALevel = true;
}

void GameLogic::resetGameModeAndLetterIndex() {
    LogicState& s = state();
    s.mode = GameMode::NONE;
    s.type = GameType::NONE;
    s.letter = 0;
}

// The type changes but the letter stays. Voice and effects are stopped so that they do not run on
// into the previous activity.
void GameLogic::goBackToPreviousGame() {
    LogicState& s = state();
    if (s.mode != GameMode::STORY) {
        rt::trace("can't go back in skill mode");
        return;
    }
    rt::trace("mark current: " + s.type);
    const std::string previous(previousStoryType(s.type));
    rt::trace("switching from: " + s.type + " to " + previous);
    s.type = previous;
    VoiceOver::stopAudio();
    SoundFX::stopAudio();
    changeMusic();
    dispatchExitContentRequest();
}

// The reset comes first, so the music is chosen for no mode and the exit listeners find no current
// game. The completed count is untouched.
void GameLogic::exitGameEarly() {
    resetGameModeAndLetterIndex();
    changeMusic();
    VoiceOver::stopAudio();
    dispatchExitContentRequest();
}

// Sends the exit request with the state unchanged, so the same mode, type and letter are current
// afterwards.
void GameLogic::replayGame() {
    changeMusic();
    VoiceOver::stopAudio();
    SoundFX::stopAudio();
    dispatchExitContentRequest();
}

// The sounds pause either way; the argument only decides whether listeners are told.
void GameLogic::pauseGame(bool runDispatchEvent) {
    MusicPlayer::pauseMusic();
    VoiceOver::pauseAudio();
    SoundFX::pauseAudio();
    if (runDispatchEvent) dispatch(ON_PAUSE_GAME_REQUESTED);
}

void GameLogic::resumeGame() {
    MusicPlayer::resumeMusic();
    VoiceOver::resumeAudio();
    SoundFX::resumeAudio();
}

void GameLogic::skipContentInstructions() {
    VoiceOver::stopAudio();
    SoundFX::stopAudio();
    dispatch(ON_SKIP_INSTRUCTIONS_REQUESTED);
}

void GameLogic::hideContentSkipButton() { dispatch(ON_HIDE_SKIP_BUTTON_REQUESTED); }
void GameLogic::hideContentBackButton() { dispatch(ON_HIDE_BACK_BUTTON_REQUESTED); }
void GameLogic::playMusicOnAppLaunch() { changeMusic(); }
void GameLogic::broadcastGoToExitToGameMC() { dispatch(ON_GO_TO_EXIT_GAME_MC_REQUESTED); }
void GameLogic::broadcastShowNextButtonInMainMenu() { dispatch(ON_DISPLAY_NEXT_BUTTON_REQUESTED); }
void GameLogic::broadcastShowNextButtonInMainMenuNoAnimation() {
    dispatch(ON_DISPLAY_NEXT_BUTTON_NO_ANIMATION_REQUESTED);
}
void GameLogic::broadcastLevelUpLantern() { dispatch(ON_LANTERN_LEVEL_UP_REQUESTED); }

// The count in memory is already up to date when this runs, so a failed write loses nothing for
// the current run. After a successful flush the stored count is read back rather than assumed.
void GameLogic::saveData() {
    LogicState& s = state();
    if (auto store = openStore()) {
        store->set(Constants::LETTERS_COMPLETED_ID, s.lettersCompleted);
        if (store->flush())
            s.storedCount = countOf(store->get(Constants::LETTERS_COMPLETED_ID));
        else
            rt::diag("GameLogic: the local store could not be written; letters completed stays in memory");
    } else {
        rt::diag("GameLogic: the local store cannot be opened; letters completed stays in memory");
    }
    rt::trace("Saved letters completed: " + std::to_string(s.storedCount));
}

// Replaces the count in memory and leaves the mode and type alone. Without a store it starts from
// 0.
void GameLogic::loadSavedData() {
    LogicState& s = state();
    int count = 0;
    if (auto store = openStore())
        count = countOf(store->get(Constants::LETTERS_COMPLETED_ID));
    else
        rt::diag("GameLogic: the local store cannot be opened; starting with no letters completed");
    // The range test is made here so that the odd value can be reported: -2 is logged and becomes
    // 0.
    if (count < 0 || count > MAX_LETTERS) {
        const int clamped = std::clamp(count, 0, MAX_LETTERS);
        rt::diag("GameLogic: stored letters completed out of range: " + std::to_string(count) + ", using " +
                 std::to_string(clamped));
        count = clamped;
    }
    s.lettersCompleted = count;
    s.storedCount = count;
    // Letters count from 1, so the current letter is the first one not completed: 4 completed
    // gives letter 5.
    s.letter = count + 1;
    rt::trace("Loaded letters completed: " + std::to_string(count));
}

// Sends no exit request, unlike the other starts; the caller has to bring up the activity itself.
void GameLogic::skipToGameTypeAndLetterIndex(std::string_view gameType, int letter) {
    LogicState& s = state();
    s.mode = GameMode::STORY;
    s.type = std::string(gameType);
    s.letter = letter;
    // Story mode changes the track only at "intro"; a start further on still hears its letter,
    // and the player is then told the real type.
    MusicPlayer::playMusicForGameModeGameTypeAndLetter(GameMode::STORY, GameType::INTRO, letter);
    if (s.type != GameType::INTRO) changeMusic();
}

// Changes memory only; nothing is stored until saveData runs.
void GameLogic::setLettersCompletedForTesting(int count) {
    LogicState& s = state();
    s.lettersCompleted = std::clamp(count, 0, MAX_LETTERS);
    s.letter = s.lettersCompleted + 1;
}

void GameLogic::traceMe() {
    const LogicState& s = state();
    rt::trace("currentGameModeString: " + s.mode);
    rt::trace("currentGameTypeString: " + s.type);
    rt::trace("currentLetterIndex: " + std::to_string(s.letter));
    rt::trace("lettersCompletedCount: " + std::to_string(s.lettersCompleted));
}

// Stops at MAX_LETTERS. It neither saves nor moves the current letter.
void GameLogic::incrementCompletedLetter() {
    LogicState& s = state();
    s.lettersCompleted = std::min(s.lettersCompleted + 1, MAX_LETTERS);
}

// Clears the stored count only; the count in memory stays until loadSavedData is called.
void GameLogic::resetData() {
    auto store = openStore();
    if (!store) {
        rt::diag("GameLogic: the local store cannot be opened; nothing was reset");
        return;
    }
    store->set(Constants::LETTERS_COMPLETED_ID, 0);
    if (store->flush())
        state().storedCount = 0;
    else
        rt::diag("GameLogic: the local store could not be written; nothing was reset");
}

// Passes the state as it stands, so it has to follow the state change.
void GameLogic::changeMusic() {
    const LogicState& s = state();
    MusicPlayer::playMusicForGameModeGameTypeAndLetter(s.mode, s.type, s.letter);
}

// The event can live on the stack because its listeners have run before dispatchEvent returns.
void GameLogic::dispatch(std::string_view type) {
    rt::Event event(type);
    dispatchEvent(event);
}

void GameLogic::dispatchExitMenuRequest() { dispatch(ON_EXIT_MENU_REQUESTED); }
void GameLogic::dispatchExitContentRequest() { dispatch(ON_EXIT_CONTENT_REQUESTED); }

} // namespace game

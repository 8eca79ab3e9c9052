#pragma once

#include "game/classes/EventHub.hpp"

#include <string>
#include <string_view>

namespace game {

/// The progress model: the mode of play, the activity, the current letter and the count of
/// letters completed, with the rules of play (the story order, the skill-mode advance, letter
/// completion, going back, leaving early, replay), saving, and the static event hub (EventHub).
/// Events carry only their type and are raised after the state has changed; listeners read the
/// queries.
class GameLogic : public EventHub<GameLogic> {
public:
    static constexpr int MAX_LETTERS = 28;
    static constexpr int MAX_LETTERS_ALLOWED = 28;

    static constexpr std::string_view ON_EXIT_MENU_REQUESTED = "onExitMenuRequested";
    static constexpr std::string_view ON_EXIT_CONTENT_REQUESTED = "onExitContentRequested";
    static constexpr std::string_view ON_DISPLAY_NEXT_BUTTON_REQUESTED = "onDisplayNextButtonRequested";
    static constexpr std::string_view ON_DISPLAY_NEXT_BUTTON_NO_ANIMATION_REQUESTED =
        "onDisplayNextButtonNoAnimationRequested";
    static constexpr std::string_view ON_GO_TO_EXIT_GAME_MC_REQUESTED = "onGoToExitGameMCRequested";
    static constexpr std::string_view ON_PAUSE_GAME_REQUESTED = "onPauseGameRequested";
    static constexpr std::string_view ON_SKIP_INSTRUCTIONS_REQUESTED = "onSkipInstructionsRequested";
    static constexpr std::string_view ON_HIDE_SKIP_BUTTON_REQUESTED = "onHideSkipButtonRequested";
    static constexpr std::string_view ON_HIDE_BACK_BUTTON_REQUESTED = "onHideBackButtonRequested";
    static constexpr std::string_view ON_LANTERN_LEVEL_UP_REQUESTED = "onLanternLevelUpRequested";

    // Queries ----------------------------------------------------------------------------------
    static std::string currentGameMode();
    static std::string currentGameType();
    /// The current letter; letters completed + 1 after loading, 0 after a return home.
    static int currentLetter();
    /// 0..28.
    static int lettersCompleted();
    /// One-shot: true once after a story letter was newly completed.
    static bool didJustCompleteALevel();
    /// One-shot: true once after a skill-mode run was begun.
    static bool didJustExitSkillMode();
    /// One-shot: the type of the last skill-mode run begun, then "No Game Type Set".
    static std::string lastSkillModeGameType();

    // Changes of state ---------------------------------------------------------------------------
    static void beginStoryModeWithLetterIndex(int letter);
    static void beginSkillModeWithGameAndIndex(std::string_view gameType, int letter);
    /// The game base reports the end of a game: the next story type, the next skill letter, or
    /// "Can't mark game as complete"; then the music follows and the exit of the content is asked.
    static void markSingleGameComplete();
    /// Counts the letter when it is the next new one in story mode, and saves the count.
    static void markStoryModeLevelComplete();
    static void resetGameModeAndLetterIndex();
    /// Story mode only: the previous type of the story order.
    static void goBackToPreviousGame();
    static void exitGameEarly();
    static void replayGame();
    /// Pauses music, voice and the last effect; raises the pause request unless told not to.
    static void pauseGame(bool runDispatchEvent = true);
    static void resumeGame();
    static void skipContentInstructions();
    static void hideContentSkipButton();
    static void hideContentBackButton();
    static void playMusicOnAppLaunch();
    static void broadcastGoToExitToGameMC();
    static void broadcastShowNextButtonInMainMenu();
    static void broadcastShowNextButtonInMainMenuNoAnimation();
    static void broadcastLevelUpLantern();
    /// Writes the count to the local store and flushes it; a store that fails keeps the count in
    /// memory only.
    static void saveData();
    /// Reads the count (missing or not a number: 0; outside 0..28: clamped) and sets the current
    /// letter to count + 1.
    static void loadSavedData();

    // Development hooks: only the main timeline's start-up switches call them ---------------------
    /// Story mode at that type and letter, with the letter's track starting as when its story
    /// begins; the main timeline then shows the activity. The letter is not checked.
    static void skipToGameTypeAndLetterIndex(std::string_view gameType, int letter);
    /// Presets the count of letters completed (held to 0..28) and makes the current letter the
    /// next one, as loading does; nothing is written to the store.
    static void setLettersCompletedForTesting(int count);

    // Operations no flow calls ---------------------------------------------------------------------
    /// Writes the mode, the type, the letter and the count to the debug output, one line each.
    static void traceMe();
    /// One more letter completed, never past 28; nothing is saved.
    static void incrementCompletedLetter();
    /// Writes 0 under "letters_completed" and flushes; the count in memory stays as it is.
    static void resetData();

private:
    static void changeMusic();
    static void dispatch(std::string_view type);
    static void dispatchExitMenuRequest();
    static void dispatchExitContentRequest();
};

} // namespace game

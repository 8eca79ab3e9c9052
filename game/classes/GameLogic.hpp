#pragma once

#include <string>

namespace game {

/// The progress model: the mode of play, the activity, the current letter and the count of
/// letters completed, with the rules of play, saving, and the static event hub.
class GameLogic {
public:
    static constexpr int MAX_LETTERS = 28;
    static constexpr int MAX_LETTERS_ALLOWED = 28;

    static std::string currentGameMode();
    static std::string currentGameType();
    static int currentLetter();
    static int lettersCompleted();
};

} // namespace game

#include "game/classes/GameLogic.hpp"

#include "game/classes/RunScoped.hpp"
#include "game/classes/enums/GameMode.hpp"
#include "game/classes/enums/GameType.hpp"

namespace game {

namespace {

struct LogicState {
    std::string mode{GameMode::NONE};
    std::string type{GameType::NONE};
    int lettersCompleted = 0;
    int letter = 0;
};

RunScoped<LogicState> g_state;

LogicState& state() { return g_state.get(); }

} // namespace

std::string GameLogic::currentGameMode() { return state().mode; }
std::string GameLogic::currentGameType() { return state().type; }
int GameLogic::currentLetter() { return state().letter; }
int GameLogic::lettersCompleted() { return state().lettersCompleted; }

} // namespace game

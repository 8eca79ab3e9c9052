/*
 * Finds a character id from a clip's instance name or a letter number, falling back to NONE.
 */
#include "game/classes/enums/Character.hpp"

namespace game {

std::string_view Character::getCharacterTypeWithMCName(std::string_view instanceName) {
    for (std::string_view id : CHARACTER_LIST)
        if (instanceName.find(id) != std::string_view::npos) return id;
    return NONE;
}

std::string_view Character::getAnimalAtIndex(int letter) {
    if (letter < 1 || letter > int(ANIMAL_LIST.size())) return NONE;
    // Letter 28 reads entry 27, the last.
    return ANIMAL_LIST[std::size_t(letter - 1)];
}

} // namespace game

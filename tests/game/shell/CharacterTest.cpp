/*
 * Checks the static lookups of Character against fixed tables: from a clip's instance name to a
 * character id, and from a letter number to its animal. The last test compares CHARACTER_LIST with
 * the animal table, so a change to one without the other shows up here.
 */
#include "game/classes/enums/Character.hpp"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

struct NameCase {
    const char* instanceName;
    std::string_view id;
};

TEST(CharacterTest, LookupFindsTheFirstListedIdThatTheNameContains) {
    // The place in the list decides, not the place in the name: "cowAndtembor" names the
    // protagonist last and still gives TEMBOR.
    const NameCase cases[] = {
        {"velkaIntro", Character::VELKA},
        {"temborPO3", Character::TEMBOR},
        {"wolfML9", Character::WOLF},
        {"spiderActorHead", Character::SPIDER},
        {"lionActor1", Character::LION},
        {"meerkatActor25", Character::MEERKCAT},
        // "cat" stands before "caterpillar" in the list.
        {"caterpillarPA28", Character::CAT},
        {"caterpillarActor28", Character::CAT},
        {"caterpillarActorHead", Character::CAT},
        // Protagonists win over animals in one name.
        {"velkaRidesTheLion", Character::VELKA},
        {"cowAndtembor", Character::TEMBOR},
        // Misspelled, capitalised or absent ids.
        {"meetkatML25", Character::NONE},
        {"meetkatActorHead", Character::NONE},
        {"racoonActorHead", Character::NONE},
        {"eagleActorHead", Character::NONE},
        {"VelkaIntro", Character::NONE},
        {"Lion", Character::NONE},
        {"", Character::NONE},
        {"head", Character::NONE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Character::getCharacterTypeWithMCName(c.instanceName), c.id) << c.instanceName;
}

TEST(CharacterTest, AnimalOfALetterStaysInsideTheTable) {
    EXPECT_EQ(Character::getAnimalAtIndex(1), "lion");
    EXPECT_EQ(Character::getAnimalAtIndex(3), "dragon");
    EXPECT_EQ(Character::getAnimalAtIndex(25), "meerkat");
    EXPECT_EQ(Character::getAnimalAtIndex(28), "caterpillar");
    // 0 and 29 are the nearest numbers outside the range 1 to 28, so a bounds check that is off by
    // one fails here.
    for (int outside : {0, 29, -1, 1000}) EXPECT_EQ(Character::getAnimalAtIndex(outside), "unknown character") << outside;
}

TEST(CharacterTest, ListsHoldTheProtagonistsThenTheAnimalsInLetterOrder) {
    ASSERT_EQ(Character::CHARACTER_LIST.size(), 30u);
    EXPECT_EQ(Character::CHARACTER_LIST[0], "velka");
    EXPECT_EQ(Character::CHARACTER_LIST[1], "tembor");
    // The protagonists fill indexes 0 and 1, so letter 1 is at index 2 and letter 28 at index 29,
    // the last of the 30.
    for (int letter = 1; letter <= 28; ++letter)
        EXPECT_EQ(Character::CHARACTER_LIST[std::size_t(letter + 1)], Character::getAnimalAtIndex(letter));
}

} // namespace
} // namespace game

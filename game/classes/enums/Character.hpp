#pragma once

#include <array>
#include <string_view>

namespace game {

/// The character ids: the two protagonists, then the 28 animals in letter order.
struct Character {
    static constexpr std::string_view NONE = "unknown character";

    static constexpr std::string_view VELKA = "velka";
    static constexpr std::string_view TEMBOR = "tembor";
    static constexpr std::string_view LION = "lion";
    static constexpr std::string_view COW = "cow";
    static constexpr std::string_view DRAGON = "dragon";
    static constexpr std::string_view SNAKE = "snake";
    static constexpr std::string_view GRASSHOPPER = "grasshopper";
    static constexpr std::string_view PIGEON = "pigeon";
    static constexpr std::string_view GOAT = "goat";
    static constexpr std::string_view BEAR = "bear";
    static constexpr std::string_view WOLF = "wolf";
    static constexpr std::string_view RACCOON = "raccoon";
    static constexpr std::string_view GIRAFFE = "giraffe";
    static constexpr std::string_view TURTLE = "turtle";
    static constexpr std::string_view FALCON = "falcon";
    static constexpr std::string_view CHICK = "chick";
    static constexpr std::string_view FROG = "frog";
    static constexpr std::string_view PEACOCK = "peacock";
    static constexpr std::string_view GAZELLE = "gazelle";
    static constexpr std::string_view SPIDER = "spider";
    static constexpr std::string_view CROW = "crow";
    static constexpr std::string_view ELEPHANT = "elephant";
    static constexpr std::string_view SHRIMP = "shrimp";
    static constexpr std::string_view DOG = "dog";
    static constexpr std::string_view STORK = "stork";
    static constexpr std::string_view ORYX = "oryx";
    static constexpr std::string_view MEERKCAT = "meerkat";
    static constexpr std::string_view CAT = "cat";
    static constexpr std::string_view BAT = "bat";
    static constexpr std::string_view CATERPILLAR = "caterpillar";

    /// The animals in letter order: entry 0 serves letter 1.
    static constexpr std::array<std::string_view, 28> ANIMAL_LIST = {
        LION,   COW,     DRAGON, SNAKE,   GRASSHOPPER, PIGEON, GOAT,     BEAR,  WOLF,  RACCOON,
        GIRAFFE, TURTLE, FALCON, CHICK,   FROG,        PEACOCK, GAZELLE, SPIDER, CROW, ELEPHANT,
        SHRIMP, DOG,     STORK,  ORYX,    MEERKCAT,    CAT,    BAT,      CATERPILLAR,
    };

    /// The protagonists first, then the animals in letter order: the order of the name lookup.
    static constexpr std::array<std::string_view, 30> CHARACTER_LIST = [] {
        std::array<std::string_view, 30> list{VELKA, TEMBOR};
        for (std::size_t i = 0; i < ANIMAL_LIST.size(); ++i) list[i + 2] = ANIMAL_LIST[i];
        return list;
    }();

    /// The first id of CHARACTER_LIST that the instance name contains (case-sensitive), so a name
    /// with "caterpillar" gives "cat"; NONE when it holds none.
    static std::string_view getCharacterTypeWithMCName(std::string_view instanceName);
    /// The animal of a letter 1..28; NONE for any other number.
    static std::string_view getAnimalAtIndex(int letter);
};

} // namespace game

#pragma once

#include "game/classes/ActivityEngine.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The pick-object engine, base of the one level timeline that serves all 28 letters. In each of
/// three exercises an exercise clip shows the letter's object for that exercise beside a
/// distractor; the clips reach the engine only through the static operations, which serve the
/// engine that entered the stage last. The object keys are the frame labels of the picture and
/// word clips and name the voice lines "po_object_<key>".
class PickObjectGameMC : public AnswerEngine<PickObjectGameMC> {
public:
    static constexpr std::string_view ALLIGATOR = "alligator";
    static constexpr std::string_view APPLE = "apple";
    static constexpr std::string_view ARABIC_COFFEE = "arabicCoffee";
    static constexpr std::string_view AXE = "axe";
    static constexpr std::string_view BAG = "bag";
    static constexpr std::string_view BALL = "ball";
    static constexpr std::string_view BEE = "bee";
    static constexpr std::string_view BELL = "bell";
    static constexpr std::string_view BIRD = "bird";
    static constexpr std::string_view BOAT = "boat";
    static constexpr std::string_view BOWL = "bowl";
    static constexpr std::string_view BOX = "box";
    static constexpr std::string_view BRANCH = "branch";
    static constexpr std::string_view BUCKET = "bucket";
    static constexpr std::string_view BUILDING = "building";
    static constexpr std::string_view BUTTERFLY = "butterfly";
    static constexpr std::string_view CACTUS = "cactus";
    static constexpr std::string_view CAR = "car";
    static constexpr std::string_view CARROT = "carrot";
    static constexpr std::string_view CATERPILLAR = "caterpillar";
    static constexpr std::string_view CHICKEN = "chicken";
    static constexpr std::string_view COMB = "comb";
    static constexpr std::string_view CORN = "corn";
    static constexpr std::string_view CRAB = "crab";
    static constexpr std::string_view CROWN = "crown";
    static constexpr std::string_view CRUISE_SHIP = "cruiseShip";
    static constexpr std::string_view CUCUMBER = "cucumber";
    static constexpr std::string_view CUSHION = "cushion";
    static constexpr std::string_view DEER = "deer";
    static constexpr std::string_view DONKEY = "donkey";
    static constexpr std::string_view DOOR = "door";
    static constexpr std::string_view DRESS = "dress";
    static constexpr std::string_view ENVELOPE = "envelope";
    static constexpr std::string_view FALCON = "falcon";
    static constexpr std::string_view FLOWER = "flower";
    static constexpr std::string_view FLY = "fly";
    static constexpr std::string_view FOX = "fox";
    static constexpr std::string_view FROG = "frog";
    static constexpr std::string_view GARLIC = "garlic";
    static constexpr std::string_view GAZELLE = "gazelle";
    static constexpr std::string_view GHUTRA = "ghutra";
    static constexpr std::string_view GIFT = "gift";
    static constexpr std::string_view GIRAFFE = "giraffe";
    static constexpr std::string_view GOAT = "goat";
    static constexpr std::string_view GOLD = "gold";
    static constexpr std::string_view GRAPES = "grapes";
    static constexpr std::string_view GRASSHOPPER = "grasshopper";
    static constexpr std::string_view HONEY = "honey";
    static constexpr std::string_view HOOPOE_BIRD = "hoopoeBird";
    static constexpr std::string_view HYENA = "hyena";
    static constexpr std::string_view JELLYFISH = "jellyfish";
    static constexpr std::string_view KANGAROO = "kangaroo";
    static constexpr std::string_view LADYBUG = "ladybug";
    static constexpr std::string_view LANTERN = "lantern";
    static constexpr std::string_view LIGHT = "light";
    static constexpr std::string_view LIMON = "limon";
    static constexpr std::string_view LION = "lion";
    static constexpr std::string_view MAST = "mast";
    static constexpr std::string_view MUSHROOM = "mushroom";
    static constexpr std::string_view NAIL = "nail";
    static constexpr std::string_view OLIVES = "olives";
    static constexpr std::string_view PAINT = "paint";
    static constexpr std::string_view PAPER = "paper";
    static constexpr std::string_view PARROT = "parrot";
    static constexpr std::string_view PEAR = "pear";
    static constexpr std::string_view PEARL = "pearl";
    static constexpr std::string_view PHONE = "phone";
    static constexpr std::string_view PINEAPPLE = "pineapple";
    static constexpr std::string_view PLANE = "plane";
    static constexpr std::string_view POMEGRANATE = "pomegranate";
    static constexpr std::string_view PUMPKIN = "pumpkin";
    static constexpr std::string_view RACCOON = "raccoon";
    static constexpr std::string_view ROPE = "rope";
    static constexpr std::string_view ROSE = "rose";
    static constexpr std::string_view RUBY = "ruby";
    static constexpr std::string_view SAND = "sand";
    static constexpr std::string_view SANDALS = "sandals";
    static constexpr std::string_view STAR = "star";
    static constexpr std::string_view STORK = "stork";
    static constexpr std::string_view SUN = "sun";
    /// Declared with the others, but in neither table: never shown.
    static constexpr std::string_view SWAN = "swan";
    static constexpr std::string_view THREAD = "thread";
    static constexpr std::string_view TOMATOES = "tomatoes";
    static constexpr std::string_view TREE = "tree";
    static constexpr std::string_view WATERMELON = "watermelon";

    static constexpr int EXERCISE_COUNT = 3;
    static constexpr int LETTER_COUNT = 28;

    /// The distractor pool: the 84 keys of the answer table, in plain alphabetical order.
    static const std::array<std::string_view, 84> FULL_LIST;
    /// Entry L - 1 is the 24-bit colour of every word of letter L.
    static const std::array<std::uint32_t, LETTER_COUNT> TEXT_COLORS;

    explicit PickObjectGameMC(const rt::ClipInit& init);
    ~PickObjectGameMC() override;

    // For the exercise clips: each acts on the engine that entered the stage last -----------------
    /// The right key of the current exercise for the engine's letter; "" with a debug line when
    /// the letter or the exercise lies outside the table.
    static std::string getCorrectAnswer();
    /// A key drawn uniformly from FULL_LIST, drawn again while it is in the letter's row or was
    /// drawn before in this game; remembered for the rest of the game.
    static std::string getRandomIncorrectAnswer();
    /// The letter's word tint; white with a debug line for a letter outside the table.
    static std::uint32_t getTextColor();
    /// The keys on picture button 1 and picture button 2, in that screen order.
    static void setAnswerChoices(std::string_view choice1, std::string_view choice2);
    /// Counts a right answer; from the third on it asks for the lantern level-up.
    static void markExerciseComplete();
    /// The animal plays its "incorrect" gesture, then its wrong-answer voice.
    static void broadcastIncorrectAnswer();

    /// The right key of exercise k (1..3) of letter L (1..28); nullopt outside the table.
    static std::optional<std::string_view> answerFor(int letter, int exercise);

    // Cues of the level's frame scripts ----------------------------------------------------------
    /// Stops the background and the foreground on the letter's frame and takes the animal from
    /// the background as it shows that frame.
    void setupArtwork();
    /// The object on picture button 1 (2) of the exercise that entered last; nothing before one did.
    void sayAnswerChoice1();
    void sayAnswerChoice2();

    const std::optional<std::string>& answerChoice1() const { return m_answerChoice1; }
    const std::optional<std::string>& answerChoice2() const { return m_answerChoice2; }
    /// The distractors drawn in this game, in order of drawing.
    const std::vector<std::string>& last3RandomObjects() const { return m_last3RandomObjects; }

private:
    void onPickObjectAddedToStage(rt::Event& e);
    bool isInLettersRow(std::string_view key) const;

    std::optional<std::string> m_answerChoice1;
    std::optional<std::string> m_answerChoice2;
    std::vector<std::string> m_last3RandomObjects;
};

} // namespace game

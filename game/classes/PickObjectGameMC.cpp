/*
 * Supplies the exercise clips with their content: right keys and word colours come from tables
 * indexed by letter, and distractors are drawn at random from the full list. The static calls find
 * the current level through self(); without one, the lookups give an empty key or white. The two
 * keys of an exercise are stored on the level so that its voice cues can name them later. Entering
 * the stage empties that state and sets up the artwork for the letter.
 */
#include "game/classes/PickObjectGameMC.hpp"

#include "game/actors/ActorBase.hpp"
#include "game/classes/GameLogic.hpp"
#include "game/classes/VemScreen.hpp"
#include "game/classes/VoiceOver.hpp"

#include "rt/Debug.hpp"
#include "rt/Random.hpp"

#include <algorithm>
#include <cmath>

namespace game {

using P = PickObjectGameMC;

// The size is fixed, so a removed entry still compiles and leaves an empty key at the end that
// could be drawn as a distractor. Keep the list in step with GAME_ANSWERS.
const std::array<std::string_view, 84> PickObjectGameMC::FULL_LIST = {
    P::ALLIGATOR, P::APPLE,       P::ARABIC_COFFEE, P::AXE,       P::BAG,        P::BALL,       P::BEE,
    P::BELL,      P::BIRD,        P::BOAT,          P::BOWL,      P::BOX,        P::BRANCH,     P::BUCKET,
    P::BUILDING,  P::BUTTERFLY,   P::CACTUS,        P::CAR,       P::CARROT,     P::CATERPILLAR, P::CHICKEN,
    P::COMB,      P::CORN,        P::CRAB,          P::CROWN,     P::CRUISE_SHIP, P::CUCUMBER,  P::CUSHION,
    P::DEER,      P::DONKEY,      P::DOOR,          P::DRESS,     P::ENVELOPE,   P::FALCON,     P::FLOWER,
    P::FLY,       P::FOX,         P::FROG,          P::GARLIC,    P::GAZELLE,    P::GHUTRA,     P::GIFT,
    P::GIRAFFE,   P::GOAT,        P::GOLD,          P::GRAPES,    P::GRASSHOPPER, P::HONEY,     P::HOOPOE_BIRD,
    P::HYENA,     P::JELLYFISH,   P::KANGAROO,      P::LADYBUG,   P::LANTERN,    P::LIGHT,      P::LIMON,
    P::LION,      P::MAST,        P::MUSHROOM,      P::NAIL,      P::OLIVES,     P::PAINT,      P::PAPER,
    P::PARROT,    P::PEAR,        P::PEARL,         P::PHONE,     P::PINEAPPLE,  P::PLANE,      P::POMEGRANATE,
    P::PUMPKIN,   P::RACCOON,     P::ROPE,          P::ROSE,      P::RUBY,       P::SAND,       P::SANDALS,
    P::STAR,      P::STORK,       P::SUN,           P::THREAD,    P::TOMATOES,   P::TREE,       P::WATERMELON,
};

// Letter 5 reads entry 4, 0xEA0125. A missing entry would still compile and leave a 0, which is
// black, at the end.
const std::array<std::uint32_t, P::LETTER_COUNT> PickObjectGameMC::TEXT_COLORS = {
    0x693C5A, 0x4B2843, 0x4B2843, 0xFFFFFF, 0xEA0125, 0xEBFF3C, 0x29724A, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
    0xFFFFFF, 0x46235B, 0x3F3A60, 0xFFFFFF, 0xFFFFFF, 0x28133B, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
    0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
};

namespace {

constexpr std::uint32_t WHITE = 0xFFFFFF;

// Row L - 1 holds the right keys of letter L's three exercises.
const std::array<std::array<std::string_view, P::EXERCISE_COUNT>, P::LETTER_COUNT> GAME_ANSWERS = {{
    {P::LION, P::BOWL, P::PINEAPPLE},
    {P::PARROT, P::DOOR, P::WATERMELON},
    {P::APPLE, P::CROWN, P::ALLIGATOR},
    {P::DRESS, P::FOX, P::GARLIC},
    {P::CARROT, P::BELL, P::GRASSHOPPER},
    {P::BAG, P::DONKEY, P::ROPE},
    {P::THREAD, P::CUCUMBER, P::LADYBUG},
    {P::BUCKET, P::HONEY, P::CHICKEN},
    {P::GOLD, P::FLY, P::CORN},
    {P::RACCOON, P::SAND, P::POMEGRANATE},
    {P::OLIVES, P::GIRAFFE, P::ROSE},
    {P::LANTERN, P::CAR, P::CRAB},
    {P::MAST, P::SUN, P::TREE},
    {P::FALCON, P::BOX, P::CACTUS},
    {P::LIGHT, P::FROG, P::HYENA},
    {P::TOMATOES, P::PAINT, P::PLANE},
    {P::ENVELOPE, P::GAZELLE, P::NAIL},
    {P::GRAPES, P::BIRD, P::BUILDING},
    {P::DEER, P::GHUTRA, P::BRANCH},
    {P::MUSHROOM, P::BUTTERFLY, P::AXE},
    {P::BOAT, P::ARABIC_COFFEE, P::JELLYFISH},
    {P::BALL, P::PEAR, P::KANGAROO},
    {P::PEARL, P::LIMON, P::STORK},
    {P::COMB, P::CRUISE_SHIP, P::GOAT},
    {P::SANDALS, P::BEE, P::STAR},
    {P::PHONE, P::HOOPOE_BIRD, P::GIFT},
    {P::CUSHION, P::FLOWER, P::PAPER},
    {P::RUBY, P::CATERPILLAR, P::PUMPKIN},
}};

// Letters count from 1. The 0 that the static calls use for "no level" fails this test, so it
// never becomes a table index.
bool isLetter(int letter) { return letter >= 1 && letter <= P::LETTER_COUNT; }

} // namespace

PickObjectGameMC::PickObjectGameMC(const rt::ClipInit& init) : AnswerEngine(init) {
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &PickObjectGameMC::onPickObjectAddedToStage);
}

PickObjectGameMC::~PickObjectGameMC() = default;

std::optional<std::string_view> PickObjectGameMC::answerFor(int letter, int exercise) {
    // Both numbers are checked before 1 is subtracted, because 0 - 1 converted to size_t would be
    // a huge index. Letter 5, exercise 2 reads row 4, column 1: "bell".
    if (!isLetter(letter) || exercise < 1 || exercise > EXERCISE_COUNT) return std::nullopt;
    return GAME_ANSWERS[std::size_t(letter - 1)][std::size_t(exercise - 1)];
}

std::string PickObjectGameMC::getCorrectAnswer() {
    const PickObjectGameMC* level = self();
    const int letter = level ? level->letterIndex() : 0;
    const int exercise = getExerciseIndex();
    // A fourth exercise, or a letter outside the table, must never read past it.
    const auto key = answerFor(letter, exercise);
    if (!key) {
        rt::trace("no object for letter " + std::to_string(letter) + ", exercise " + std::to_string(exercise));
        // The empty key tells PickObjectExercise that there is nothing to ask, and it hides
        // itself.
        return {};
    }
    return std::string(*key);
}

// Keeps the letter's other right objects from turning up as wrong ones: letter 1 rules out lion,
// bowl and pineapple in each exercise. For a letter outside the table nothing is ruled out.
bool PickObjectGameMC::isInLettersRow(std::string_view key) const {
    if (!isLetter(letterIndex())) return false;
    const auto& row = GAME_ANSWERS[std::size_t(letterIndex() - 1)];
    return std::find(row.begin(), row.end(), key) != row.end();
}

std::string PickObjectGameMC::getRandomIncorrectAnswer() {
    PickObjectGameMC* level = self();
    if (!level) return {};
    // At most five of the 84 keys are excluded by the third draw, so this ends after a few tries.
    for (;;) {
        // A draw of 0.5 gives index 42, "giraffe". The clamp below holds the index at 83 should
        // the draw ever reach 1.
        const auto index = std::size_t(std::floor(rt::random().real() * double(FULL_LIST.size())));
        const std::string candidate(FULL_LIST[std::min(index, FULL_LIST.size() - 1)]);
        rt::trace("random: " + candidate);
        // A reference, so the push below lands in the level's own list, which is not trimmed but
        // emptied when the level enters the stage.
        auto& used = level->m_last3RandomObjects;
        // A rejected key is drawn afresh, not shifted to a neighbour, so the remaining keys stay
        // equally likely. At the third draw 79 of 84 are open, and about 94 % of tries succeed.
        if (level->isInLettersRow(candidate) || std::find(used.begin(), used.end(), candidate) != used.end()) {
            rt::trace("already used random object: " + candidate);
            continue;
        }
        used.push_back(candidate);
        return candidate;
    }
}

std::uint32_t PickObjectGameMC::getTextColor() {
    const PickObjectGameMC* level = self();
    const int letter = level ? level->letterIndex() : 0;
    if (!isLetter(letter)) {
        rt::trace("no word colour for letter " + std::to_string(letter));
        return WHITE;
    }
    return TEXT_COLORS[std::size_t(letter - 1)];
}

void PickObjectGameMC::setAnswerChoices(std::string_view choice1, std::string_view choice2) {
    PickObjectGameMC* level = self();
    if (!level) return;
    // Copied into strings, so the caller's text need not outlive the call.
    level->m_answerChoice1 = std::string(choice1);
    level->m_answerChoice2 = std::string(choice2);
}

void PickObjectGameMC::markExerciseComplete() {
    if (countRightAnswer() >= EXERCISE_COUNT) GameLogic::broadcastLevelUpLantern();
}

void PickObjectGameMC::broadcastIncorrectAnswer() {
    PickObjectGameMC* level = self();
    reactToWrongAnswer(level ? level->characterActor() : nullptr, false);
}

void PickObjectGameMC::setupArtwork() {
    rt::Clip* background = childByName("backgroundMC");
    if (background) background->gotoAndStop(letterIndex());
    if (rt::Clip* foreground = childByName("foregroundMC")) foreground->gotoAndStop(letterIndex());
    // Looked up only after the background has moved to the letter's frame, since the animal is
    // taken from that frame. If the scene is missing, the actor becomes null and no earlier animal
    // is kept.
    rt::Clip* scene = background ? background->childByName("backgroundMC") : nullptr;
    setCharacterActor(scene ? scene->childAs<ActorBase>("actor") : nullptr);
}

void PickObjectGameMC::sayAnswerChoice1() {
    if (m_answerChoice1) VoiceOver::sayObject(*m_answerChoice1);
}

void PickObjectGameMC::sayAnswerChoice2() {
    if (m_answerChoice2) VoiceOver::sayObject(*m_answerChoice2);
}

void PickObjectGameMC::onPickObjectAddedToStage(rt::Event&) {
    // A level that enters again starts a new game: earlier distractors can be drawn again, and the
    // voice cues stay silent until an exercise sets its choices.
    m_last3RandomObjects.clear();
    m_answerChoice1.reset();
    m_answerChoice2.reset();
    traceGame();
    setupArtwork();
    // The level fills the visible area: scaled by the content scale about the stage's centre.
    VemScreen::scaleContentAboutStageCentre(*this);
}

} // namespace game

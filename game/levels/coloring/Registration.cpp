/*
 * Registers the coloring page's clip classes, each with the named operations that its timeline
 * cues can call.
 */
#include "game/Registration.hpp"

#include "game/actors/ActorBase.hpp"

#include "game/classes/ColoringBook.hpp"
#include "game/classes/SoundFX.hpp"
#include "game/levels/coloring/ColoringGamesMC.hpp"
#include "game/levels/coloring/PaperRollAnimation.hpp"

namespace game {

// The quoted names are what the cues use and may differ from the function behind them:
// "soundFXWhoosh" runs SoundFX::whoosh2. A function can be renamed freely here, but changing a
// quoted name also means changing the cues in the JSON.
void registerColoringClasses(rt::ClassRegistry& registry) {
    // The timeline's cues (content/coloring/ColoringGamesMC.json) reach the game, its two slots,
    // the book's swatches and the paper roll through these tables.
    ActivityEngine::declareSlots(registry.add<ColoringGamesMC>("ColoringGamesMC", "GameBase"), "VT")
        .op("setActors", &ColoringGame::setVelkaAndTembor)
        .op("characterLookUp", &ColoringGame::characterLookUp)
        .op("characterLookUpExit", &ColoringGame::characterLookUpExit)
        .op("characterCorrect", &ColoringGame::characterCorrect)
        .op("characterSmileBigWhenDone", &ColoringGame::characterSmileBigWhenDone)
        .op("characterHop", &ColoringGame::characterHop)
        .op("soundFXWhoosh", &SoundFX::whoosh2)
        .op("soundFXPaper", &SoundFX::paperRoll)
        .op("soundFXSparkle", &SoundFX::sparkle);
    registry.add<ColoringBook>("ColoringBook")
        .op("animateIn", &ColoringBook::animateIn)
        .op("hideAllButtons", &ColoringBook::hideAllButtons);
    // Only the opening needs a cue, as the roll's own frame scripts stop it.
    registry.add<PaperRollAnimation>("PaperRollAnimation").op("open", &PaperRollAnimation::open);
}

} // namespace game

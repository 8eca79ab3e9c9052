#include "game/Registration.hpp"

#include "game/classes/ColoringBook.hpp"
#include "game/levels/coloring/ColoringGamesMC.hpp"
#include "game/levels/coloring/PaperRollAnimation.hpp"

namespace game {

void registerColoringClasses(rt::ClassRegistry& registry) {
    registry.add<ColoringGamesMC>("ColoringGamesMC");
    registry.add<ColoringBook>("ColoringBook");
    registry.add<PaperRollAnimation>("PaperRollAnimation");
}

} // namespace game

#include "game/Registration.hpp"

namespace game {

void registerSceneryClasses(rt::ClassRegistry&) {}

} // namespace game

#include "game/Registration.hpp"

namespace game {

void registerActorClasses(rt::ClassRegistry&) {}

} // namespace game

#include "game/Registration.hpp"

namespace game {

void registerButtonClasses(rt::ClassRegistry&) {}

} // namespace game

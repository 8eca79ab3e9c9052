#include "game/Registration.hpp"

namespace game {

void registerShellClasses(rt::ClassRegistry&) {}

} // namespace game

#pragma once

#include "rt/Library.hpp"

namespace game {

/// Registers every class of the game with the library's registry, folder by folder.
void registerClasses(rt::ClassRegistry& registry);

} // namespace game

#include "game/Registration.hpp"

#include "game/sample/SampleMC.hpp"

namespace game {

void registerClasses(rt::ClassRegistry& registry) {
    registerSampleClasses(registry);
}

} // namespace game

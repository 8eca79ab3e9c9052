/*
 * Runs the per-folder registration functions one after another on a single registry.
 */
#include "game/Registration.hpp"

namespace game {

// A folder's classes reach the registry only through its call here; declaring a new function in
// the header is not enough.
void registerClasses(rt::ClassRegistry& registry) {
    registerSampleClasses(registry);
    registerShellClasses(registry);
    registerFlowClasses(registry);
    registerFormClasses(registry);
    registerButtonClasses(registry);
    registerActorClasses(registry);
    registerSceneryClasses(registry);
    registerColoringClasses(registry);
    registerIntroLevelClasses(registry);
    registerPickObjectClasses(registry);
    registerPickAccentClasses(registry);
    registerMissingLetterClasses(registry);
    registerTracingClasses(registry);
}

} // namespace game

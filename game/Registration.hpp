#pragma once

#include "rt/Library.hpp"

namespace game {

/// Registers every class of the game with the library's registry, folder by folder.
void registerClasses(rt::ClassRegistry& registry);

// One function per folder, each defined in that folder's Registration.cpp.
void registerSampleClasses(rt::ClassRegistry& registry);   // sample/
void registerShellClasses(rt::ClassRegistry& registry);    // classes/: services and holders
void registerFlowClasses(rt::ClassRegistry& registry);     // classes/: main timeline, fader, activities
void registerFormClasses(rt::ClassRegistry& registry);     // classes/: the sign-up form and the painting overlay
void registerButtonClasses(rt::ClassRegistry& registry);   // vem/ and buttons/
void registerActorClasses(rt::ClassRegistry& registry);    // actors/
void registerSceneryClasses(rt::ClassRegistry& registry);  // scenery/
void registerColoringClasses(rt::ClassRegistry& registry); // levels/coloring/ and the painting book
void registerIntroLevelClasses(rt::ClassRegistry& registry);  // levels/intro/: the lessons
void registerPickObjectClasses(rt::ClassRegistry& registry);  // levels/pick_object/
void registerPickAccentClasses(rt::ClassRegistry& registry);  // levels/pick_accent/
void registerMissingLetterClasses(rt::ClassRegistry& registry);  // levels/missing_letter/
void registerTracingClasses(rt::ClassRegistry& registry);     // levels/tracing/

} // namespace game

#include "game/Registration.hpp"

#include "game/classes/ColoringSnapshotForm.hpp"
#include "game/classes/EmailForm.hpp"
#include "game/classes/FaderTransitionMC.hpp"
#include "game/classes/IntroMC.hpp"
#include "game/classes/MainMC.hpp"
#include "game/classes/MissingLetterGameMC.hpp"
#include "game/classes/PickAccentGameMC.hpp"
#include "game/classes/PickObjectGameMC.hpp"
#include "game/classes/StandInLevel.hpp"
#include "game/classes/TracingGameMC.hpp"

namespace game {

void registerFlowClasses(rt::ClassRegistry& registry) {
    registry.add<MainMC>("MainMC");
    registry.add<FaderTransitionMC>("FaderTransitionMC");
    registry.add<EmailFormContainerMC>("EmailFormContainerMC");
    registry.add<EmailForm>("EmailForm");
    registry.add<ColoringSnapshotForm>("ColoringSnapshotFormMC");
    // Until the activities' own levels exist, each activity shows a stand-in level.
    registry.add<StandInLevel<IntroMC>>("StandInIntroLevel");
    registry.add<StandInLevel<TracingGameMC>>("StandInTracingLevel");
    registry.add<StandInLevel<PickAccentGameMC>>("StandInPickAccentLevel");
    registry.add<StandInLevel<MissingLetterGameMC>>("StandInMissingLetterLevel");
    registry.add<StandInLevel<PickObjectGameMC>>("PickObjectGameMC_v2");
}

} // namespace game

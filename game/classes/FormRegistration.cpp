/*
 * Registers the sign-up and colouring snapshot form classes under the names that the content uses
 * for them.
 */
#include "game/Registration.hpp"

#include "game/classes/ColoringSnapshotForm.hpp"
#include "game/classes/EmailForm.hpp"
#include "game/classes/EmailFormDatePicker.hpp"

#include "rt/TextBox.hpp"

namespace game {

void registerFormClasses(rt::ClassRegistry& registry) {
    registry.add<EmailFormContainerMC>("EmailFormContainerMC");
    registry.add<EmailForm>("EmailForm");
    // The registered name differs from the class name here; the content's name is the one to keep.
    registry.add<EmailFormSavingMask>("EmailFormMC_SavingMask");
    registry.add<EmailFormDatePicker>("EmailFormDatePicker");
    // The picker's day and year: texts set by code.
    registry.add<rt::TextBox>("TextBox");
    registry.add<ColoringSnapshotFormMC>("ColoringSnapshotFormMC");
}

} // namespace game

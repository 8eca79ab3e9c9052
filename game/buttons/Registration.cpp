/*
 * Fills the caller's class registry with the button, menu and overlay classes, pairing each type
 * with a text key. It is one straight run of add calls that keeps no state of its own and makes no
 * clip. Each key repeats its class name letter for letter, including the small "w" in
 * "BeginButtonwithOutline", so renaming a class means deciding whether its key changes too.
 */
#include "game/Registration.hpp"

#include "game/buttons/BackButton.hpp"
#include "game/buttons/BeginButton.hpp"
#include "game/buttons/BeginButtonwithOutline.hpp"
#include "game/buttons/ColoringEmailButton.hpp"
#include "game/buttons/ColoringSavePhotoButton.hpp"
#include "game/buttons/HomeButton.hpp"
#include "game/buttons/MainMenuScoreboard.hpp"
#include "game/buttons/MainTopMenuLeft_Partial.hpp"
#include "game/buttons/MainTopMenuRight.hpp"
#include "game/buttons/MainTopMenu_Full.hpp"
#include "game/buttons/Menu15onaPage.hpp"
#include "game/buttons/MenuPageBackground.hpp"
#include "game/buttons/MenuScrollview.hpp"
#include "game/buttons/NextButton.hpp"
#include "game/buttons/PauseButton.hpp"
#include "game/buttons/PauseOverlay.hpp"
#include "game/buttons/ProgressLantern.hpp"
#include "game/buttons/ReplayButton.hpp"
#include "game/buttons/SkillMenu.hpp"
#include "game/buttons/SkillMenu2.hpp"
#include "game/buttons/SkipButton.hpp"
#include "game/vem/VemTouchButton.hpp"

namespace game {

void registerButtonClasses(rt::ClassRegistry& registry) {
    // The touch button is registered in its own right as well as being the base class of
    // ReplayButton and SkipButton.
    registry.add<VemTouchButton>("VemTouchButton");

    registry.add<BackButton>("BackButton");
    registry.add<BeginButton>("BeginButton");
    registry.add<BeginButtonwithOutline>("BeginButtonwithOutline");
    registry.add<ColoringEmailButton>("ColoringEmailButton");
    registry.add<ColoringSavePhotoButton>("ColoringSavePhotoButton");
    registry.add<HomeButton>("HomeButton");
    registry.add<NextButton>("NextButton");
    registry.add<PauseButton>("PauseButton");
    registry.add<ReplayButton>("ReplayButton");
    registry.add<SkipButton>("SkipButton");

    registry.add<Menu15onaPage>("Menu15onaPage");
    registry.add<MenuPageBackground>("MenuPageBackground");
    registry.add<MenuScrollview>("MenuScrollview");
    registry.add<MainMenuScoreboard>("MainMenuScoreboard");
    // Two separate classes with separate keys: SkillMenu does not derive from SkillMenu2, but
    // borrows its type table and name parser.
    registry.add<SkillMenu2>("SkillMenu2");
    registry.add<SkillMenu>("SkillMenu");

    registry.add<MainTopMenuLeft_Partial>("MainTopMenuLeft_Partial");
    registry.add<MainTopMenu_Full>("MainTopMenu_Full");
    registry.add<MainTopMenuRight>("MainTopMenuRight");
    registry.add<ProgressLantern>("ProgressLantern");
    registry.add<PauseOverlay>("PauseOverlay");
}

} // namespace game

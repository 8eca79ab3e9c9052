#pragma once

#include "rt/Clip.hpp"

#include <string_view>

namespace game {

/// The main clip: the root timeline of the app. One per run; buttons, menus and activities reach
/// it only through its static operations.
class MainMC : public rt::Clip {
public:
    explicit MainMC(const rt::ClipInit& init);
    ~MainMC() override;

    // Called by the begin buttons, the skill arrow, the Home button and the skill menu.
    static void showStoryMenu();
    static void showSkillMenu();
    static void closeEitherMenu();
    static void showLetterMenuForSkills();
    static void switchLetterMenuGameTypeForSkillMode(std::string_view gameType);
    /// The sign-up check: at launch (true) and from the coloring game's send button (false).
    static void checkIfRegistered(bool calledOnAppLaunch = true);
    /// The pause overlay's resume button.
    static void resumeGame();
    /// The main clip on the stage, or nullptr.
    static MainMC* instance();
};

} // namespace game

#include "game/classes/MainMC.hpp"

namespace game {

// The main timeline is being built; these keep the callers linking meanwhile.
MainMC::MainMC(const rt::ClipInit& init) : Clip(init) {}
MainMC::~MainMC() = default;
void MainMC::showStoryMenu() {}
void MainMC::showSkillMenu() {}
void MainMC::closeEitherMenu() {}
void MainMC::showLetterMenuForSkills() {}
void MainMC::switchLetterMenuGameTypeForSkillMode(std::string_view) {}
void MainMC::checkIfRegistered(bool) {}
void MainMC::resumeGame() {}
MainMC* MainMC::instance() { return nullptr; }

} // namespace game

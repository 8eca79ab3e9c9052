#pragma once

#include "game/classes/enums/GameType.hpp"

#include "rt/Clip.hpp"

#include <string>

namespace game {

/// A level that stands in for an activity until its real levels exist: it shows the letter, its
/// animal and the activity, asks for the Next button a few seconds in (lighting the lantern in
/// every activity but the lesson), and plays its exit stretch when Next is pressed. Its
/// instructions end at "playGame", so the skip button works.
template <class Engine>
class StandInLevel : public Engine {
public:
    static constexpr int ASK_NEXT_FRAME = 90;

    explicit StandInLevel(const rt::ClipInit& init) : Engine(init) {
        this->addFrameScript(1, [this] { showWhatIsPlayed(); });
        this->addFrameScript(ASK_NEXT_FRAME, [this] {
            const std::string& type = this->gameType();
            if (type != GameType::INTRO) this->showLanternLevelUpAnimation();
            if (type == GameType::PICK_OBJECT)
                this->showNextButtonInMainMenuNoAnimation();
            else
                this->showNextButtonInMainMenu();
            this->stop();
        });
        this->addFrameScript(this->totalFrames(), [this] { this->stop(); });
    }

private:
    void showWhatIsPlayed() {
        const int letter = this->letterIndex();
        for (const char* name : {"letterMC", "animalMC"})
            if (rt::Clip* c = this->childByName(name)) {
                if (letter >= 1 && letter <= c->totalFrames()) c->gotoAndStop(letter);
            }
        if (rt::Clip* c = this->childByName("typeMC")) c->gotoAndStop(std::string_view(this->gameType()));
    }
};

} // namespace game

#include "game/levels/coloring/ColoringGamesMC.hpp"

#include "game/actors/ActorBase.hpp"
#include "game/classes/ColoringBook.hpp"
#include "game/levels/coloring/PaperRollAnimation.hpp"

#include <functional>
#include <map>
#include <vector>

namespace game {

namespace {

using Cue = std::function<void(ColoringGamesMC&)>;

// A cue on one of the protagonists' slots; nothing while the slot is empty.
Cue onSlot(ActorBase* (ColoringGame::*slot)() const, void (ActorBase::*op)()) {
    return [slot, op](ColoringGamesMC& g) {
        if (ActorBase* a = (g.*slot)()) (a->*op)();
    };
}
Cue velka(void (ActorBase::*op)()) { return onSlot(&ColoringGame::velkaActor, op); }
Cue tembor(void (ActorBase::*op)()) { return onSlot(&ColoringGame::temborActor, op); }
Cue self(void (ColoringGame::*op)()) {
    return [op](ColoringGamesMC& g) { (g.*op)(); };
}
Cue book(void (ColoringBook::*op)()) {
    return [op](ColoringGamesMC& g) {
        if (ColoringBook* b = g.coloringBook()) (b->*op)();
    };
}

// The timeline's cues by frame, in the order they run on each frame.
const std::map<int, std::vector<Cue>>& cueSheet() {
    static const std::map<int, std::vector<Cue>> sheet = {
        {1, {[](ColoringGamesMC& g) {
             g.setActors(g.childAs<ActorBase>("velkaColoring"), g.childAs<ActorBase>("temborColoring"));
         }}},
        {8, {self(&ColoringGame::soundFXWhoosh)}},
        {9, {velka(&ActorBase::turnRight)}},
        {10, {tembor(&ActorBase::turnRight)}},
        {13, {self(&ColoringGame::characterLookUp)}},
        {19, {velka(&ActorBase::headsUpRight), velka(&ActorBase::sayOoo)}},
        {22, {tembor(&ActorBase::headsUpRight), tembor(&ActorBase::sayOoo)}},
        {32, {[](ColoringGamesMC& g) {
             if (auto* paper = g.childAs<PaperRollAnimation>("paperAnimation")) paper->open();
         }}},
        {33, {self(&ColoringGame::soundFXPaper)}},
        {37, {velka(&ActorBase::headsUpRightExit)}},
        {38, {tembor(&ActorBase::headsUpRightExit)}},
        {42, {velka(&ActorBase::smile), tembor(&ActorBase::smile)}},
        {45, {self(&ColoringGame::characterLookUpExit)}},
        {48, {velka(&ActorBase::lookRight)}},
        {52, {book(&ColoringBook::animateIn)}},
        {56, {tembor(&ActorBase::raiseHands)}},
        {60, {self(&ColoringGame::characterHop)}},
        {72, {tembor(&ActorBase::closeEyesHappily)}},
        {88, {tembor(&ActorBase::loopBlinking)}},
        {100, {self(&ColoringGame::characterCorrect)}},
        {110, {velka(&ActorBase::turnCenter)}},
        {113, {tembor(&ActorBase::turnCenter)}},
        {124, {velka(&ActorBase::closeEyesHappily), velka(&ActorBase::smile)}},
        {132, {self(&ColoringGame::showNextButtonInMainMenuNoAnimation)}},
        {133, {velka(&ActorBase::loopBlinking)}},
        {ColoringGamesMC::PAINTING_STOP, {[](ColoringGamesMC& g) { g.stop(); }}},
        {152, {book(&ColoringBook::hideAllButtons), self(&ColoringGame::soundFXSparkle)}},
        {161, {velka(&ActorBase::smileBig), tembor(&ActorBase::smileBig)}},
        {162, {self(&ColoringGame::showLanternLevelUpAnimation), self(&ColoringGame::characterSmileBigWhenDone)}},
        {166, {velka(&ActorBase::raiseHands)}},
        {170, {velka(&ActorBase::lookRight)}},
        {181, {tembor(&ActorBase::jump)}},
        {196, {velka(&ActorBase::lookCenter)}},
        {204, {tembor(&ActorBase::closeEyesHappily)}},
        {215, {self(&ColoringGame::characterCorrect)}},
        {224, {tembor(&ActorBase::loopBlinking)}},
        {241, {velka(&ActorBase::smile)}},
        {ColoringGamesMC::LAST_STOP, {[](ColoringGamesMC& g) { g.stop(); }}},
    };
    return sheet;
}

} // namespace

ColoringGamesMC::ColoringGamesMC(const rt::ClipInit& init) : ColoringGame(init) {
    for (const auto& entry : cueSheet())
        if (entry.first <= totalFrames())
            addFrameScript(entry.first, [this, &cues = entry.second] {
                for (const Cue& cue : cues) cue(*this);
            });
}

} // namespace game

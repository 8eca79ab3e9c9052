#include "game/classes/ColoringGame.hpp"

#include "game/actors/ActorBase.hpp"
#include "game/classes/ColoringBook.hpp"
#include "game/classes/MainMC.hpp"
#include "game/classes/NumberText.hpp"
#include "game/classes/VemScreen.hpp"

#include "rt/Debug.hpp"

#include <cctype>
#include <string>

namespace game {

namespace {

constexpr std::string_view CLOSE_PAPER_LABEL = "closePaper";

std::string lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string placeOf(const rt::Clip& clip) { return formatNumber(clip.x()) + " : " + formatNumber(clip.y()); }

} // namespace

ColoringGame::ColoringGame(const rt::ClipInit& init) : ActivityEngine(init, SkillSkip::None) {
    // After the engine's own stage entry, which starts listening for the exit request.
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &ColoringGame::onColoringAddedToStage);
}

ColoringBook* ColoringGame::coloringBook() const { return childAs<ColoringBook>("coloringBookMC"); }

void ColoringGame::onColoringAddedToStage(rt::Event&) {
    setup();
    // Set, not multiplied: a second entry leaves the clip at the same size.
    const double scale = VemScreen::gameContentMCScale();
    setScaleX(scale);
    setScaleY(scale);
    placeButtonsForScreen();
}

void ColoringGame::setup() {
    traceGame();
    if (Clip* book = childByName("coloringBookMC"))
        if (Clip* outline = book->childByName("outlineMC")) {
            outline->gotoAndStop(letterIndex());
            // Presses on its lines go through to the canvas beneath.
            outline->setPointerEnabled(false);
            outline->setChildPointerEnabled(false);
        }
    if (Clip* background = childByName("backgroundMC")) background->gotoAndStop(letterIndex());
}

void ColoringGame::placeButtonsForScreen() {
    const double f = VemScreen::translationScaleFactor();
    if (!(f > 0)) return;
    rt::trace("Coloring test: " + std::to_string(VemScreen::width()) + " : " + std::to_string(VemScreen::height()));
    Clip* camera = childByName("cameraButtonMC");
    Clip* email = childByName("emailButtonMC");
    if (camera) rt::trace("Camera Button XY start: " + placeOf(*camera));
    const double y = BUTTONS_Y - BUTTON_LIFT * f;
    if (camera) camera->setPosition(CAMERA_BUTTON_X, y);
    if (email) email->setPosition(EMAIL_BUTTON_X, y);
    if (camera) rt::trace("Camera Button XY end: " + placeOf(*camera));
}

void ColoringGame::goToExitFrame(rt::Event&) {
    // Nothing is painted or sent once the page closes.
    if (ColoringBook* book = coloringBook()) book->stopPainting();
    if (Clip* email = childByName("emailButtonMC")) {
        email->setPointerEnabled(false);
        email->setChildPointerEnabled(false);
    }
    playFromLabel(*this, CLOSE_PAPER_LABEL);
    stopListeningForExit();
}

void ColoringGame::onSendEmailButtonPressed() {
    MainMC::checkIfRegistered(false);
    rt::trace("email button pressed");
}

void ColoringGame::onPainted() {
    rt::trace("painted");
    if (Clip* button = childByName("emailButtonMC")) {
        button->setPointerEnabled(true);
        button->setAlpha(1);
    }
}

ActorBase* ColoringGame::character() const {
    Clip* background = childByName("backgroundMC");
    Clip* scenery = background ? background->childByName("backgroundMC") : nullptr;
    if (!scenery) return nullptr;
    for (int i = 0; i < scenery->numChildren(); ++i) {
        Clip* child = scenery->childAt(i);
        auto* actor = dynamic_cast<ActorBase*>(child);
        if (actor && lowered(child->name()).find("actor") != std::string::npos) return actor;
    }
    return nullptr;
}

void ColoringGame::characterLookUp() {
    if (ActorBase* a = character()) {
        a->turnLeft();
        a->headsUpLeft();
    }
}

void ColoringGame::characterLookUpExit() {
    if (ActorBase* a = character()) {
        a->turnCenter();
        a->headsUpLeftExit();
    }
}

void ColoringGame::characterCorrect() {
    if (ActorBase* a = character()) {
        a->correct();
        a->lookCenter();
        a->smile();
    }
}

void ColoringGame::characterSmileBigWhenDone() {
    if (ActorBase* a = character()) {
        a->smileBig();
        a->lookLeft();
        a->raiseHands();
    }
}

void ColoringGame::characterHop() {
    if (ActorBase* a = character()) a->hop();
}

} // namespace game

#pragma once

#include "game/classes/ActivityEngine.hpp"

namespace game {

class ColoringBook;

/// The coloring game: one clip for every letter. Each time it joins the stage it shows the
/// current letter's outline on its painting book and the letter's scenery with its animal in its
/// background, scales itself to the content scale and, on wide screens, places the save and send
/// buttons beside the paper. The first stroke makes the send button pressable; the
/// exit request ends the painting (nothing more is painted or sent) and plays "closePaper", the
/// voice going on. The timeline fills the girl's and the boy's slot; the animal has none, it is
/// looked up in the background at each of its cues.
class ColoringGame : public ActivityEngine {
public:
    /// Places of the save and send buttons on wide screens, in the clip's own units; y goes up
    /// by BUTTON_LIFT times the translation factor. The page keeps to the region that every
    /// screen shape shows (docs/layout.md), so the buttons stand where the timeline puts them on a
    /// 4:3 screen, beside the paper's top corners, and need no lift.
    static constexpr double CAMERA_BUTTON_X = -412;
    static constexpr double EMAIL_BUTTON_X = 426;
    static constexpr double BUTTONS_Y = -54;
    static constexpr double BUTTON_LIFT = 0;

    explicit ColoringGame(const rt::ClipInit& init);

    void goToExitFrame(rt::Event& e) override;
    /// The page of the letter: the outline's and the background's frames.
    void setup();
    /// The painting book at the start of each stroke: the send button becomes pressable.
    void onPainted();
    /// The send button: the sign-up form when nobody has signed up, else the painting overlay.
    void onSendEmailButtonPressed();
    /// The letter's animal: the first character of the background's scenery whose instance name
    /// holds "actor"; nullptr when there is none.
    ActorBase* character() const;

    // Animal cues; each does nothing without an animal.
    void characterLookUp();
    void characterLookUpExit();
    void characterCorrect();
    void characterSmileBigWhenDone();
    void characterHop();

    ColoringBook* coloringBook() const;

private:
    void onColoringAddedToStage(rt::Event& e);
    void placeButtonsForScreen();
};

} // namespace game

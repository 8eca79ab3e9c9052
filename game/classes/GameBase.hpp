#pragma once

#include "rt/Clip.hpp"

#include <string>
#include <string_view>

namespace rt {
class LabelEvent;
}

namespace game {

/// The base of every activity clip. It copies the mode, type and letter when it is made; each
/// time it joins the stage it watches its own labels "exit" (the game is over) and "playGame"
/// (the instructions are over) for their first reach, and in skill mode hides the back button
/// 100 ms later; each time it leaves the stage it rewinds to frame 1 and stops.
class GameBase : public rt::Clip {
public:
    static constexpr std::string_view EXIT_LABEL = "exit";
    static constexpr std::string_view PLAY_GAME_LABEL = "playGame";

    explicit GameBase(const rt::ClipInit& init);
    ~GameBase() override;

    /// The progress model's letter, mode and type when the clip was made.
    int letterIndex() const { return m_letterIndex; }
    const std::string& gameMode() const { return m_gameMode; }
    const std::string& gameType() const { return m_gameType; }

    // Cues of the level timelines.
    void showNextButtonInMainMenu();
    void showNextButtonInMainMenuNoAnimation();
    void showLanternLevelUpAnimation();
    /// Plays from "playGame"; a clip without it says so and stays where it is.
    void skipContentInstructions();
    /// "exiting game", then the progress model hears that the game is complete.
    void endGameAndUnload();

    // The label watches.
    void onExitFrameLabelReached(rt::LabelEvent& event);
    void onPlayGameFrameLabelReached(rt::LabelEvent& event);

private:
    void onAddedToStage(rt::Event& event);
    void onRemovedFromStage(rt::Event& event);

    int m_letterIndex = 0;
    std::string m_gameMode;
    std::string m_gameType;
};

/// Plays a clip from a label that its content gives it. A missing label is the debug line
/// "No frame '<label>' in : " followed by the clip's text form, and the clip stays as it was;
/// the result says whether it jumped.
bool playFromLabel(rt::Clip& clip, std::string_view label);

} // namespace game

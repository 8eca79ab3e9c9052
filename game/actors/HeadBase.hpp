#pragma once

#include "game/classes/VoiceOver.hpp"

#include "rt/Clip.hpp"

#include <string>
#include <string_view>

namespace game {

/// The clip class of every character head. Its children `eyeLeft` and `eyeRight` (each may hold a
/// pupil `pupilMC`) and `mouth` carry the eye, pupil and mouth labels; its own timeline carries the
/// turns and shakes. The eyes run a blink loop that ends by signalling the head, which restarts
/// both eyes from one random frame 1..10. Operations act at once and return nothing; a missing
/// eye, pupil, mouth or label leaves that part as it was and writes nothing.
class HeadBase : public rt::Clip {
public:
    static constexpr std::string_view EYES_OPEN = "open";
    static constexpr std::string_view EYES_CLOSE = "close";
    static constexpr std::string_view EYES_CLOSE_HAPPY = "closeHappy";
    static constexpr std::string_view EYES_CLOSE_FOR_HEAD_TURN = "closeForHeadTurn";
    static constexpr std::string_view EYES_BLINK_LOOP = "blinkLoop";
    static constexpr std::string_view EYES_BLINK = "blink";
    static constexpr std::string_view EYES_UP = "up";
    static constexpr std::string_view EYES_DOWN = "down";

    static constexpr std::string_view PUPIL_UP = "up";
    static constexpr std::string_view PUPIL_UP_LEFT = "upLeft";
    static constexpr std::string_view PUPIL_UP_RIGHT = "upRight";
    static constexpr std::string_view PUPIL_LEFT = "left";
    static constexpr std::string_view PUPIL_CENTER = "center";
    static constexpr std::string_view PUPIL_RIGHT = "right";
    static constexpr std::string_view PUPIL_DOWN_LEFT = "downLeft";
    static constexpr std::string_view PUPIL_DOWN = "down";
    static constexpr std::string_view PUPIL_DOWN_RIGHT = "downRight";
    static constexpr std::string_view PUPIL_IN = "in";
    static constexpr std::string_view PUPIL_OUT = "out";
    static constexpr std::string_view PUPIL_UP_IN = "upIn";
    static constexpr std::string_view PUPIL_UP_OUT = "upOut";
    static constexpr std::string_view PUPIL_DOWN_IN = "downIn";
    static constexpr std::string_view PUPIL_DOWN_OUT = "downOut";

    static constexpr std::string_view TURN_LEFT = "left";
    static constexpr std::string_view TURN_RIGHT = "right";
    static constexpr std::string_view TURN_CENTER = "center";
    static constexpr std::string_view SHAKE = "shake";

    static constexpr std::string_view MOUTH_SMILE = "smile";
    static constexpr std::string_view MOUTH_SMILE_BIG = "smileBig";
    static constexpr std::string_view MOUTH_OH = "oh";
    static constexpr std::string_view MOUTH_OOO = "ooo";
    static constexpr std::string_view MOUTH_AH = "ah";
    static constexpr std::string_view MOUTH_EEE = "eee";
    static constexpr std::string_view MOUTH_TALK = "talk";

    /// The signal of an eye clip whose blink loop ended (dispatched on the eye; it does not bubble).
    static constexpr std::string_view ON_BLINK_LOOP_ENDED = "onBlinkLoopEnded";

    explicit HeadBase(const rt::ClipInit& init);

    /// The last eye label played, the last look direction, or "blinkLoop" after a restart.
    const std::string& currentEyes() const { return m_currentEyes; }
    const std::string& currentMouth() const { return m_currentMouth; }
    /// "left", "right" or "center".
    const std::string& currentTurn() const { return m_currentTurn; }
    /// The character id found in the instance name at the last stage entry.
    const std::string& character() const { return m_character; }
    VoiceOver::Player& voiceOver() { return m_voiceOver; }

    void closeEyes();
    void openEyes();
    void blink();
    void closeEyesHappily();
    /// Restarts both eyes at once from one random frame 1..10.
    void loopBlinking();
    void lookUp();
    void lookDown();
    void lookCenter();
    void lookLeft();
    void lookRight();
    void lookUpRight();
    void lookUpLeft();
    void lookDownRight();
    void lookDownLeft();
    void talk();
    void smile();
    void smileBig();
    void sayOh();
    void sayOoo();
    void sayAh();
    void sayEee();
    /// From "center": "turnLeftFromCenter" and lookLeft; from "right": "turnLeftFromCenter" and
    /// lookCenter; from "left": nothing. Without the head label nothing happens at all.
    void turnLeft();
    void turnRight();
    /// From a side: "turnCenterFrom<Side>", then lookCenter; from "center": lookCenter only.
    void turnCenter();
    /// The turn state stays as it was.
    void shake();
    void shakeFacingLeft();
    /// The blink-loop restart: both eyes go to one random frame 1..10 and play.
    void onBlinkLoopEnded();
    void onBlinkLoopEnded(rt::Event& event);

    void say(std::string_view file);
    void sayCommon(std::string_view file);
    void sayObject(std::string_view file);
    void sayFile(std::string_view file);

private:
    void eyesGoToFrame(std::string_view label);
    void eyesLook(std::string_view direction, std::string_view leftPupil, std::string_view rightPupil);
    void mouthGoToFrame(std::string_view label);
    /// Plays a label of the head's own timeline; false when the head has none.
    bool playHeadLabel(std::string_view label);
    void onAddedToStage(rt::Event& event);
    void onRemovedFromStage(rt::Event& event);

    std::string m_currentEyes{EYES_OPEN};
    std::string m_currentMouth{MOUTH_SMILE};
    std::string m_currentTurn{TURN_CENTER};
    std::string m_character;
    VoiceOver::Player m_voiceOver;
};

} // namespace game

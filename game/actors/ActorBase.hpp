#pragma once

#include "rt/Clip.hpp"

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace game {

class HeadBase;

/// The clip class of every character body: the two protagonists and the 28 animals, each this
/// class under its own class name. A character is driven only through its named operations, each
/// of which acts at once and returns nothing: body operations jump the character's own timeline to
/// a gesture label and play (the stop cues of the timeline's cue sheet stop it at the end of the
/// stretch); head operations are passed to the head that stands on the current frame; a missing
/// label, head or tail never stops the caller. The timeline's own stops, loops, head cues and
/// effects are its cue sheet (content/actors/characters/).
class ActorBase : public rt::Clip {
public:
    /// The head children a character timeline may carry: instance name, then head symbol.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 36> HEAD_FIELDS = {{
        {"batActorHead", "Bat_Head"},           {"bearActorHead", "BearHead"},
        {"catActorHead", "Cat_Head"},           {"caterpillarActorHead", "Caterpillar_Head"},
        {"chickActorHead", "Chick_Head"},       {"cowActorHead", "Cow_Head2"},
        {"crowActorHead", "Crow_Head"},         {"dogActorHead", "Dog_Head"},
        {"dragonActorHead", "Dragon_Head2"},    {"eagleActorHead", "Falcon_Head"},
        {"elephantActorHead", "Elephant_Head"}, {"falconActorHead", "Falcon_Head"},
        {"falconActorHeadFly", "Falcon_Head"},  {"frogActorHead", "Frog_Head"},
        {"gazelleActorHead", "Gazelle_Head"},   {"giraffeActorHead", "Giraffe_Head"},
        {"giraffeHeadActor", "Giraffe_Head"},   {"goatActorHead", "Goat_Head"},
        {"lionActorHead", "Lion_Head2"},        {"meetkatActorHead", "Meetkat_Head"},
        {"velkaActorHead", "Velka_Head2"},      {"velkaHeadTracing1", "POG1_Velka_Head"},
        {"oryxActorHead", "Oryx_Head"},         {"peacockActorHead", "Peacock_Head"},
        {"pigeonActorHead", "PigeonHead"},      {"raccoonActorHead", "Raccoon_Head"},
        {"racoonActorHead", "Raccoon_Head"},    {"temborActorHead", "Tembor_Head2"},
        {"temborHeadTracing1", "POG1_Tembor_Head"}, {"shrimpActorHead", "Shrimp_Head"},
        {"snakeActorHead", "Snake_Head"},       {"spiderActorHead", "Spider_Head"},
        {"storkActorHead", "Stork_Head"},       {"turtleActorHead", "Turtle_Head"},
        {"wolfActorHead", "Wolf_Head"},         {"grasshopperActorHead", "GrasshopperHead"},
    }};
    /// The tail children, each with the frame label "wag".
    static constexpr std::array<std::string_view, 5> TAIL_FIELDS = {"cowTailMC", "dragonTailMC", "lionTail",
                                                                    "pigeonActorTail", "raccoonTail"};
    static constexpr std::array<std::string_view, 3> FEATHER_FIELDS = {"peacockFeather1", "peacockFeather2",
                                                                       "peacockFeather3"};

    explicit ActorBase(const rt::ClipInit& init);

    /// The character id found in the instance name at the last stage entry ("unknown character"
    /// before the first entry and when the name holds none).
    const std::string& character() const { return m_character; }

    // Named children (nullptr where the current frame has none).
    /// A head child by its instance name (one of HEAD_FIELDS, or "head").
    HeadBase* headField(std::string_view instanceName) const;
    rt::Clip* toolMC() const { return childByName("toolMC"); }
    rt::Clip* shadowMC() const { return childByName("shadowMC"); }
    rt::Clip* hatMC() const { return childByName("hatMC"); }
    rt::Clip* floatingWingsMC() const { return childByName("floatingWingsMC"); }

    // Body operations: each plays its label from the label's frame.
    void fall();
    /// The same as waveRight.
    void wave();
    void waveRight();
    /// Writes "waving left" first, on every call.
    void waveLeft();
    void correct();
    /// Then the head plays its shake.
    void incorrect();
    void jump();
    void shiftLeft();
    void shiftRight();
    void wiggle();
    void raiseHands();
    void hide();
    void headsUpRight();
    void headsUpRightExit();
    void headsUpLeft();
    void headsUpLeftExit();
    void hop();
    void hopForCaterpillar();
    void dip();
    void headTiltLeft();
    void headTiltLeftExit();
    void headTiltRight();
    void headTiltRightExit();
    void leanLeft();
    void leanRight();
    void pointLeft();
    void pointRight();
    void welcome();
    void cheer();
    void talkMove1();
    void jumpIntoSceneFromSide();
    void jumpIntoSceneFromFarSide();
    void pivotLeft();
    void pivotRight();
    void enterScene();
    /// Plays "floatingLoop".
    void loopFloating();
    /// A gesture of one character only ("rowWithStick", "getBread").
    void gotoCustom(std::string_view label);
    /// Writes "<class> : put on the hat" first, on every call.
    void putOnHat();

    // Head operations: passed to the first head child (nothing without one).
    void closeEyes();
    void openEyes();
    void loopBlinking();
    void closeEyesHappily();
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
    void turnLeft();
    void turnRight();
    void turnCenter();
    void shake();
    void shakeFacingLeft();
    void say(std::string_view file);
    void sayCommon(std::string_view file);
    void sayObject(std::string_view file);
    void sayFile(std::string_view file);

    // Tail, feathers, sounds.
    /// The first child named with "tail" (any case) plays "wag"; no tail: nothing.
    void wagTail();
    /// Every child named with "feather" (any case) goes to "half" and stops.
    void peacockShowHalfFeathers();
    void sfxJumpBoing();
    void sfxJumpWhoosh();
    void sfxStandWhoosh();
    void sfxSparkle();

    /// The head in effect: the lowest direct child that is a HeadBase named with "head" (any case).
    HeadBase* headMC() const;
    /// The lowest direct child named with "tail" (any case).
    rt::Clip* tailMC() const;

private:
    void gotoPlay(std::string_view label);
    void forwardToHead(void (HeadBase::*operation)());
    void onAddedToStage(rt::Event& event);

    std::string m_character;
    /// The frames on which the cue sheet stops the timeline.
    std::set<int> m_stopFrames;
};

} // namespace game

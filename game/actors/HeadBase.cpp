/*
 * Drives a character's head by sending its eye, pupil and mouth children, and its own timeline, to
 * labels, while strings remember the latest eyes, mouth and turn. Eye and mouth operations end in
 * a few shared helpers; head motions go through playHeadLabel, whose result decides whether a turn
 * counts. Stage entry picks the voice from the instance name and listens for the left eye's loop
 * end, which restarts both eyes.
 */
#include "game/actors/HeadBase.hpp"

#include "game/actors/StretchHolds.hpp"
#include "game/classes/enums/Character.hpp"

#include "rt/Random.hpp"

namespace game {

namespace {

// A null clip is skipped, yet the callers still record the label, so currentEyes and currentMouth
// tell what was asked for, not what a child shows.
void playLabel(rt::Clip* clip, std::string_view label) {
    if (clip) clip->gotoAndPlay(label);
}

// A pupil is held on its label with gotoAndStop, while the eye around it goes on playing. An eye
// without a pupil is passed over, so the other one may move alone.
void stopPupil(rt::Clip* eye, std::string_view label) {
    if (!eye) return;
    if (rt::Clip* pupil = eye->childByName("pupilMC")) pupil->gotoAndStop(label);
}

} // namespace

HeadBase::HeadBase(const rt::ClipInit& init) : Clip(init), m_character(Character::NONE) {
    // The turn and shake stretches of the head's timeline rest on their last frame.
    holdAtStretchEnds(*this);
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &HeadBase::onAddedToStage);
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &HeadBase::onRemovedFromStage);
}

void HeadBase::onAddedToStage(rt::Event&) {
    // The id is copied into a string the head owns and must be set before the voice gets it. It is
    // read again on each stage entry, so a changed instance name takes effect at the next one.
    m_character = std::string(Character::getCharacterTypeWithMCName(name()));
    m_voiceOver.setCharacter(m_character);
    m_voiceOver.setGameLogicInfo();
    // One eye is enough, because the handler restarts both. The cast picks the overload that takes
    // an event; the bare name would be ambiguous.
    if (rt::Clip* eye = childByName("eyeLeft"))
        eye->addEventListener(ON_BLINK_LOOP_ENDED, this,
                              static_cast<void (HeadBase::*)(rt::Event&)>(&HeadBase::onBlinkLoopEnded));
}

void HeadBase::onRemovedFromStage(rt::Event&) { m_voiceOver.stopAudio(); }

// --- eyes --------------------------------------------------------------------------------------

void HeadBase::eyesGoToFrame(std::string_view label) {
    playLabel(childByName("eyeLeft"), label);
    playLabel(childByName("eyeRight"), label);
    m_currentEyes = std::string(label);
}

void HeadBase::closeEyes() { eyesGoToFrame(EYES_CLOSE); }
void HeadBase::openEyes() { eyesGoToFrame(EYES_OPEN); }
void HeadBase::blink() { eyesGoToFrame(EYES_BLINK); }
void HeadBase::closeEyesHappily() { eyesGoToFrame(EYES_CLOSE_HAPPY); }
void HeadBase::loopBlinking() { onBlinkLoopEnded(); }

void HeadBase::onBlinkLoopEnded(rt::Event&) { onBlinkLoopEnded(); }

// One draw serves both eyes and keeps them in step: a 4 sends both to frame 4, where two draws
// could make them blink apart.
void HeadBase::onBlinkLoopEnded() {
    const int frame = rt::random().integer(1, 10);
    if (rt::Clip* eye = childByName("eyeLeft")) eye->gotoAndPlay(frame);
    if (rt::Clip* eye = childByName("eyeRight")) eye->gotoAndPlay(frame);
    m_currentEyes = std::string(EYES_BLINK_LOOP);
}

// Poses the pupils, then plays the blink over them. The direction is stored last because blink()
// writes "blink" to m_currentEyes and would otherwise hide the look.
void HeadBase::eyesLook(std::string_view direction, std::string_view leftPupil, std::string_view rightPupil) {
    stopPupil(childByName("eyeLeft"), leftPupil);
    stopPupil(childByName("eyeRight"), rightPupil);
    blink();
    m_currentEyes = std::string(direction);
}

void HeadBase::lookUp() { eyesLook(PUPIL_UP, PUPIL_UP, PUPIL_UP); }
void HeadBase::lookDown() { eyesLook(PUPIL_DOWN, PUPIL_DOWN, PUPIL_DOWN); }
void HeadBase::lookCenter() { eyesLook(PUPIL_CENTER, PUPIL_CENTER, PUPIL_CENTER); }
// Sideways pupil labels are relative to each eye, so the two eyes get opposite ones: looking left
// sends the left pupil "out" and the right one "in", and looking right swaps them.
void HeadBase::lookLeft() { eyesLook(PUPIL_LEFT, PUPIL_OUT, PUPIL_IN); }
void HeadBase::lookRight() { eyesLook(PUPIL_RIGHT, PUPIL_IN, PUPIL_OUT); }
void HeadBase::lookDownLeft() { eyesLook(PUPIL_DOWN_LEFT, PUPIL_DOWN_OUT, PUPIL_DOWN_IN); }
void HeadBase::lookDownRight() { eyesLook(PUPIL_DOWN_RIGHT, PUPIL_DOWN_IN, PUPIL_DOWN_OUT); }
void HeadBase::lookUpLeft() { eyesLook(PUPIL_UP_LEFT, PUPIL_UP_OUT, PUPIL_UP_IN); }
void HeadBase::lookUpRight() { eyesLook(PUPIL_UP_RIGHT, PUPIL_UP_IN, PUPIL_UP_OUT); }

// --- mouth -------------------------------------------------------------------------------------

void HeadBase::mouthGoToFrame(std::string_view label) {
    playLabel(childByName("mouth"), label);
    m_currentMouth = std::string(label);
}

void HeadBase::talk() { mouthGoToFrame(MOUTH_TALK); }
void HeadBase::smile() { mouthGoToFrame(MOUTH_SMILE); }
void HeadBase::smileBig() { mouthGoToFrame(MOUTH_SMILE_BIG); }
void HeadBase::sayOh() { mouthGoToFrame(MOUTH_OH); }
void HeadBase::sayOoo() { mouthGoToFrame(MOUTH_OOO); }
void HeadBase::sayAh() { mouthGoToFrame(MOUTH_AH); }
void HeadBase::sayEee() { mouthGoToFrame(MOUTH_EEE); }

// --- turns and shakes --------------------------------------------------------------------------

bool HeadBase::playHeadLabel(std::string_view label) { return gotoAndPlay(label); }

// The old turn picks the look, so it is tested before being overwritten. It changes only once the
// label has played; a head without that label keeps both its turn and its eyes.
void HeadBase::turnLeft() {
    if (m_currentTurn == TURN_LEFT) return;
    if (!playHeadLabel("turnLeftFromCenter")) return;
    if (m_currentTurn == TURN_CENTER) lookLeft();
    else lookCenter();
    m_currentTurn = std::string(TURN_LEFT);
}

void HeadBase::turnRight() {
    if (m_currentTurn == TURN_RIGHT) return;
    if (!playHeadLabel("turnRightFromCenter")) return;
    if (m_currentTurn == TURN_CENTER) lookRight();
    else lookCenter();
    m_currentTurn = std::string(TURN_RIGHT);
}

// Each side has its own label back to the center, and a missing one leaves the turn and eyes
// alone. From "center" no head label plays, but lookCenter still makes the eyes blink.
void HeadBase::turnCenter() {
    if (m_currentTurn == TURN_LEFT && !playHeadLabel("turnCenterFromLeft")) return;
    if (m_currentTurn == TURN_RIGHT && !playHeadLabel("turnCenterFromRight")) return;
    lookCenter();
    m_currentTurn = std::string(TURN_CENTER);
}

void HeadBase::shake() { playHeadLabel("shake"); }
void HeadBase::shakeFacingLeft() { playHeadLabel("shakeFacingLeft"); }

// --- voice -------------------------------------------------------------------------------------

void HeadBase::say(std::string_view file) { m_voiceOver.say(file); }
void HeadBase::sayCommon(std::string_view file) { m_voiceOver.sayCommon(file); }
void HeadBase::sayObject(std::string_view file) { m_voiceOver.sayObject(file); }
void HeadBase::sayFile(std::string_view file) { m_voiceOver.sayFile(file); }

} // namespace game

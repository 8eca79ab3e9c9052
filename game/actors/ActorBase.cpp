/*
 * Turns named gesture calls into timeline jumps and head calls for a character clip. Body
 * operations go through gotoPlay, which consults the stop frames the constructor collected. Head
 * operations search the current children on every call, so they act on whichever head the showing
 * frame carries. An unknown label is traced and a missing head or tail is skipped, so callers need
 * no checks of their own.
 */
#include "game/actors/ActorBase.hpp"

#include "game/actors/HeadBase.hpp"
#include "game/classes/SoundFX.hpp"
#include "game/classes/enums/Character.hpp"

#include "rt/CueSheet.hpp"
#include "rt/Debug.hpp"
#include "rt/Symbol.hpp"

#include <algorithm>
#include <cctype>

namespace game {

namespace {

// Lowers only the clip's name, so the word must be passed in lower case: "head" is found in
// "cowActorHead", while "Head" would be found in nothing.
bool nameContains(const rt::Clip& clip, std::string_view word) {
    std::string lower = clip.name();
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char above 127 can become.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return lower.find(word) != std::string::npos;
}

} // namespace

// The id starts as NONE because it is read from the instance name only on entry to the stage.
ActorBase::ActorBase(const rt::ClipInit& init) : Clip(init), m_character(Character::NONE) {
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &ActorBase::onAddedToStage);
    // Only stops aimed at this clip itself are kept; other targets and other operations are passed
    // over. Without a cue sheet the set stays empty, and gotoPlay then never holds but jumps on
    // every call.
    if (const auto& sheet = symbol().cueSheet())
        for (const auto& cue : sheet->cues())
            if (cue.target == rt::CueSheet::Cue::Target::Self && cue.op->name == "stop") m_stopFrames.insert(cue.frame);
}

// Runs on every stage entry, so a name changed while the clip is off stage is picked up at the
// next entry, and one changed on stage is not seen until then.
void ActorBase::onAddedToStage(rt::Event&) { m_character = std::string(Character::getCharacterTypeWithMCName(name())); }

HeadBase* ActorBase::headField(std::string_view instanceName) const { return childAs<HeadBase>(instanceName); }

// --- body --------------------------------------------------------------------------------------

void ActorBase::gotoPlay(std::string_view label) {
    // A stretch of one frame that already shows: a jump to the frame showing would only set the
    // timeline playing, and the character would run on through the next gesture. It holds.
    const auto frame = symbol().labelFrame(label);
    // All four conditions are needed: the label exists, its frame is showing, the timeline stands
    // still, and a stop cue sits on that very frame. With label and stop both on 40, a second call
    // at 40 returns here. With the label on 40 and the stop on 60, a call at 60 goes on to jump
    // back to 40 and replays the gesture.
    if (frame && *frame == currentFrame() && !isPlaying() && m_stopFrames.count(*frame)) return;
    // An unknown label gives no frame above, so it falls through to this jump, whose false result
    // is traced and otherwise ignored.
    if (!gotoAndPlay(label)) rt::trace("NO LABEL: '" + std::string(label) + "' for mc: " + toString());
}

void ActorBase::fall() { gotoPlay("fall"); }
void ActorBase::wave() { gotoPlay("waveRight"); }
void ActorBase::waveRight() { gotoPlay("waveRight"); }
void ActorBase::waveLeft() {
    rt::trace("waving left");
    gotoPlay("waveLeft");
}
void ActorBase::correct() { gotoPlay("correct"); }
void ActorBase::incorrect() {
    gotoPlay("incorrect");
    // The head is looked up after the jump, since a new frame may carry a different head child.
    if (HeadBase* head = headMC()) head->shake();
}
void ActorBase::jump() { gotoPlay("jump"); }
void ActorBase::shiftLeft() { gotoPlay("shiftLeft"); }
void ActorBase::shiftRight() { gotoPlay("shiftRight"); }
void ActorBase::wiggle() { gotoPlay("wiggle"); }
void ActorBase::raiseHands() { gotoPlay("raiseHands"); }
void ActorBase::hide() { gotoPlay("hide"); }
void ActorBase::headsUpRight() { gotoPlay("headsUpRight"); }
void ActorBase::headsUpRightExit() { gotoPlay("headsUpRightExit"); }
void ActorBase::headsUpLeft() { gotoPlay("headsUpLeft"); }
void ActorBase::headsUpLeftExit() { gotoPlay("headsUpLeftExit"); }
void ActorBase::hop() { gotoPlay("hop"); }
void ActorBase::hopForCaterpillar() { gotoPlay("hopForCaterpillar"); }
void ActorBase::dip() { gotoPlay("dip"); }
void ActorBase::headTiltLeft() { gotoPlay("headTiltLeft"); }
void ActorBase::headTiltLeftExit() { gotoPlay("headTiltLeftExit"); }
void ActorBase::headTiltRight() { gotoPlay("headTiltRight"); }
void ActorBase::headTiltRightExit() { gotoPlay("headTiltRightExit"); }
void ActorBase::leanLeft() { gotoPlay("leanLeft"); }
void ActorBase::leanRight() { gotoPlay("leanRight"); }
void ActorBase::pointLeft() { gotoPlay("pointLeft"); }
void ActorBase::pointRight() { gotoPlay("pointRight"); }
void ActorBase::welcome() { gotoPlay("welcome"); }
void ActorBase::cheer() { gotoPlay("cheer"); }
void ActorBase::talkMove1() { gotoPlay("talkMove1"); }
void ActorBase::jumpIntoSceneFromSide() { gotoPlay("jumpIntoSceneFromSide"); }
void ActorBase::jumpIntoSceneFromFarSide() { gotoPlay("jumpIntoSceneFromFarSide"); }
void ActorBase::pivotLeft() { gotoPlay("pivotLeft"); }
void ActorBase::pivotRight() { gotoPlay("pivotRight"); }
void ActorBase::enterScene() { gotoPlay("enterScene"); }
void ActorBase::loopFloating() { gotoPlay("floatingLoop"); }
// Takes any label unchecked, so a gesture this character lacks ends as a trace line.
void ActorBase::gotoCustom(std::string_view label) { gotoPlay(label); }
void ActorBase::putOnHat() {
    rt::trace(toString() + " : put on the hat");
    gotoPlay("putOnHat");
}

// --- head --------------------------------------------------------------------------------------

HeadBase* ActorBase::headMC() const {
    // Both the class and the name must fit: a HeadBase without "head" in its name is passed over,
    // and so is a clip named "head" of another class. For children "shadowMC", "cowActorHead",
    // "head", both of the last two being HeadBase, the one at index 1 is returned. The result is
    // not kept, because the children can change from frame to frame.
    for (int i = 0; i < numChildren(); ++i) {
        auto* head = dynamic_cast<HeadBase*>(childAt(i));
        if (head && nameContains(*head, "head")) return head;
    }
    return nullptr;
}

rt::Clip* ActorBase::tailMC() const {
    for (int i = 0; i < numChildren(); ++i) {
        rt::Clip* c = childAt(i);
        // Any class of clip is accepted here, and the letters may stand anywhere in the name:
        // "detail" contains "tail" too, so such a child must not come before the real tail.
        if (nameContains(*c, "tail")) return c;
    }
    return nullptr;
}

// One lookup and null check shared by the head operations that take no argument; a new one needs
// only its HeadBase member passed in.
void ActorBase::forwardToHead(void (HeadBase::*operation)()) {
    if (HeadBase* head = headMC()) (head->*operation)();
}

void ActorBase::closeEyes() { forwardToHead(&HeadBase::closeEyes); }
void ActorBase::openEyes() { forwardToHead(&HeadBase::openEyes); }
void ActorBase::loopBlinking() { forwardToHead(&HeadBase::loopBlinking); }
void ActorBase::closeEyesHappily() { forwardToHead(&HeadBase::closeEyesHappily); }
void ActorBase::lookUp() { forwardToHead(&HeadBase::lookUp); }
void ActorBase::lookDown() { forwardToHead(&HeadBase::lookDown); }
void ActorBase::lookCenter() { forwardToHead(&HeadBase::lookCenter); }
void ActorBase::lookLeft() { forwardToHead(&HeadBase::lookLeft); }
void ActorBase::lookRight() { forwardToHead(&HeadBase::lookRight); }
void ActorBase::lookUpRight() { forwardToHead(&HeadBase::lookUpRight); }
void ActorBase::lookUpLeft() { forwardToHead(&HeadBase::lookUpLeft); }
void ActorBase::lookDownRight() { forwardToHead(&HeadBase::lookDownRight); }
void ActorBase::lookDownLeft() { forwardToHead(&HeadBase::lookDownLeft); }
void ActorBase::talk() { forwardToHead(&HeadBase::talk); }
void ActorBase::smile() { forwardToHead(&HeadBase::smile); }
void ActorBase::smileBig() { forwardToHead(&HeadBase::smileBig); }
void ActorBase::sayOh() { forwardToHead(&HeadBase::sayOh); }
void ActorBase::sayOoo() { forwardToHead(&HeadBase::sayOoo); }
void ActorBase::sayAh() { forwardToHead(&HeadBase::sayAh); }
void ActorBase::sayEee() { forwardToHead(&HeadBase::sayEee); }
void ActorBase::turnLeft() { forwardToHead(&HeadBase::turnLeft); }
void ActorBase::turnRight() { forwardToHead(&HeadBase::turnRight); }
void ActorBase::turnCenter() { forwardToHead(&HeadBase::turnCenter); }
void ActorBase::shake() { forwardToHead(&HeadBase::shake); }
void ActorBase::shakeFacingLeft() { forwardToHead(&HeadBase::shakeFacingLeft); }

void ActorBase::say(std::string_view file) {
    // The four say operations carry a file argument, which forwardToHead cannot pass on, so each
    // does its own lookup.
    if (HeadBase* head = headMC()) head->say(file);
}
void ActorBase::sayCommon(std::string_view file) {
    if (HeadBase* head = headMC()) head->sayCommon(file);
}
void ActorBase::sayObject(std::string_view file) {
    if (HeadBase* head = headMC()) head->sayObject(file);
}
void ActorBase::sayFile(std::string_view file) {
    if (HeadBase* head = headMC()) head->sayFile(file);
}

// --- tail, feathers, sounds --------------------------------------------------------------------

void ActorBase::wagTail() {
    rt::Clip* tail = tailMC();
    if (!tail) return;
    // Reached only when a tail was found, so this trace marks a tail that could not play "wag";
    // having no tail at all is silent.
    if (!tail->gotoAndPlay("wag")) rt::trace("NO TAIL MC IN: " + toString());
}

void ActorBase::peacockShowHalfFeathers() {
    // Over a copy: a feather's own frame script could change the child list.
    std::vector<rt::Weak<rt::Clip>> feathers;
    // This pass only collects. Moving feathers inside it could shift the indexes and skip a child
    // or run past the end.
    for (int i = 0; i < numChildren(); ++i)
        if (nameContains(*childAt(i), "feather")) feathers.emplace_back(childAt(i));
    // The references are weak because one feather's script may destroy another; a feather that is
    // gone yields null and is skipped.
    for (auto& f : feathers)
        if (rt::Clip* c = f.get()) c->gotoAndStop("half");
}

void ActorBase::sfxJumpBoing() { SoundFX::boing3(); }
void ActorBase::sfxJumpWhoosh() { SoundFX::whoosh1(); }
void ActorBase::sfxStandWhoosh() { SoundFX::whoosh2(); }
void ActorBase::sfxSparkle() { SoundFX::sparkle(); }

} // namespace game

#include "game/actors/ActorBase.hpp"

#include "game/actors/HeadBase.hpp"
#include "game/classes/SoundFX.hpp"
#include "game/classes/enums/Character.hpp"

#include "rt/Debug.hpp"

#include <algorithm>
#include <cctype>

namespace game {

namespace {

bool nameContains(const rt::Clip& clip, std::string_view word) {
    std::string lower = clip.name();
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return lower.find(word) != std::string::npos;
}

constexpr std::array<int, 17> LION_STOPS = {22, 45, 66, 112, 147, 164, 202, 214, 229,
                                            241, 256, 257, 283, 310, 347, 408, 469};
constexpr std::array<int, 17> DRAGON_STOPS = {22, 45, 66, 112, 147, 164, 202, 214, 229,
                                              241, 256, 257, 284, 311, 348, 409, 470};
constexpr std::array<int, 17> BAT_STOPS = {22, 45, 66, 112, 148, 164, 201, 213, 228,
                                           240, 255, 256, 282, 309, 346, 407, 467};
constexpr std::array<int, 17> CROW_STOPS = {22, 45, 66, 112, 148, 165, 203, 215, 230,
                                            242, 257, 258, 284, 311, 348, 409, 469};
constexpr std::array<int, 17> FROG_STOPS = {22, 45, 66, 112, 147, 172, 210, 222, 237,
                                            249, 264, 265, 292, 319, 356, 417, 478};
constexpr std::array<int, 17> PEACOCK_STOPS = {22, 45, 66, 113, 148, 173, 211, 223, 238,
                                               250, 265, 266, 292, 319, 356, 417, 478};
constexpr std::array<int, 17> GIRAFFE_STOPS = {22, 45, 66, 112, 147, 164, 207, 219, 234,
                                               246, 261, 262, 288, 315, 352, 413, 474};

} // namespace

const std::array<int, 17>& animalTemplateStops(AnimalLayout layout) {
    switch (layout) {
    case AnimalLayout::Lion: return LION_STOPS;
    case AnimalLayout::Dragon: return DRAGON_STOPS;
    case AnimalLayout::Bat: return BAT_STOPS;
    case AnimalLayout::Crow: return CROW_STOPS;
    case AnimalLayout::Frog: return FROG_STOPS;
    case AnimalLayout::Peacock: return PEACOCK_STOPS;
    case AnimalLayout::Giraffe: return GIRAFFE_STOPS;
    }
    return LION_STOPS;
}

ActorBase::ActorBase(const rt::ClipInit& init) : Clip(init), m_character(Character::NONE) {
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &ActorBase::onAddedToStage);
}

void ActorBase::onAddedToStage(rt::Event&) { m_character = std::string(Character::getCharacterTypeWithMCName(name())); }

HeadBase* ActorBase::headField(std::string_view instanceName) const { return childAs<HeadBase>(instanceName); }

// --- frame cues --------------------------------------------------------------------------------

void ActorBase::addCue(int frame, std::function<void()> step) {
    if (frame < 1 || frame > totalFrames()) return;
    auto& steps = m_cues[frame];
    steps.push_back(std::move(step));
    if (steps.size() == 1) addFrameScript(frame, [this, frame] { runCues(frame); });
}

void ActorBase::runCues(int frame) {
    auto it = m_cues.find(frame);
    if (it == m_cues.end()) return;
    // A step may jump the timeline; the frame's later steps still run, as the cue lists say.
    const auto life = lifeToken();
    for (const auto& step : it->second) {
        step();
        if (life.expired()) return;
    }
}

void ActorBase::addStop(int frame) {
    m_stopFrames.insert(frame);
    addCue(frame, [this] { stop(); });
}

void ActorBase::addStops(std::initializer_list<int> frames) {
    for (int f : frames) addStop(f);
}

void ActorBase::addAnimalTemplate(AnimalLayout layout) {
    for (int f : animalTemplateStops(layout)) addStop(f);
    addCue(35, [this] { wagTail(); });
    addCue(92, [this] { wagTail(); });
}

void ActorBase::addLoopJump(int frame, std::string label, bool playOn) {
    addCue(frame, [this, label = std::move(label), playOn] {
        const bool jumped = playOn ? gotoAndPlay(label) : gotoAndStop(label);
        if (jumped) return;
        rt::trace("NO LABEL: '" + label + "' for mc: " + toString());
        // A hold that finds no label still ends the stretch here.
        if (!playOn) stop();
    });
}

void ActorBase::addHeadCue(int frame, std::string headName, void (HeadBase::*operation)()) {
    addCue(frame, [this, headName = std::move(headName), operation] {
        if (HeadBase* head = headField(headName)) (head->*operation)();
    });
}

// --- body --------------------------------------------------------------------------------------

void ActorBase::gotoPlay(std::string_view label) {
    // A stretch of one frame that already shows: a jump to the frame showing would only set the
    // timeline playing, and the character would run on through the next gesture. It holds.
    const auto frame = symbol().labelFrame(label);
    if (frame && *frame == currentFrame() && !isPlaying() && m_stopFrames.count(*frame)) return;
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
void ActorBase::gotoCustom(std::string_view label) { gotoPlay(label); }
void ActorBase::putOnHat() {
    rt::trace(toString() + " : put on the hat");
    gotoPlay("putOnHat");
}

// --- head --------------------------------------------------------------------------------------

HeadBase* ActorBase::headMC() const {
    for (int i = 0; i < numChildren(); ++i) {
        auto* head = dynamic_cast<HeadBase*>(childAt(i));
        if (head && nameContains(*head, "head")) return head;
    }
    return nullptr;
}

rt::Clip* ActorBase::tailMC() const {
    for (int i = 0; i < numChildren(); ++i) {
        rt::Clip* c = childAt(i);
        if (nameContains(*c, "tail")) return c;
    }
    return nullptr;
}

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
    if (!tail->gotoAndPlay("wag")) rt::trace("NO TAIL MC IN: " + toString());
}

void ActorBase::peacockShowHalfFeathers() {
    // Over a copy: a feather's own frame script could change the child list.
    std::vector<rt::Weak<rt::Clip>> feathers;
    for (int i = 0; i < numChildren(); ++i)
        if (nameContains(*childAt(i), "feather")) feathers.emplace_back(childAt(i));
    for (auto& f : feathers)
        if (rt::Clip* c = f.get()) c->gotoAndStop("half");
}

void ActorBase::sfxJumpBoing() { SoundFX::boing3(); }
void ActorBase::sfxJumpWhoosh() { SoundFX::whoosh1(); }
void ActorBase::sfxStandWhoosh() { SoundFX::whoosh2(); }
void ActorBase::sfxSparkle() { SoundFX::sparkle(); }

} // namespace game

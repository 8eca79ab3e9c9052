// The home-screen and menu choreography of the main timeline: which frame makes the two
// protagonists move, look and speak. Within a frame the audio and autoscale cues run first, then
// the boy's, then the girl's, each in the order listed.
#include "game/classes/MainMC.hpp"

#include "game/actors/ActorBase.hpp"
#include "game/classes/SoundFX.hpp"
#include "game/classes/VoiceOver.hpp"

#include <vector>

namespace game {

namespace {

using ActorOp = void (ActorBase::*)();
using MainOp = void (*)(MainMC&);

// These wrappers give member calls on the clip and static sound calls the same plain function
// signature, so one audio list can mix them and the frame script can run them without telling them
// apart.
void autoTembor(MainMC& m) { m.autoScaleTembor(); }
void autoVelka(MainMC& m) { m.autoScaleVelka(); }
// Serves the frames that refit both protagonists at once, such as 732 and 1070; the boy is fitted
// before the girl.
void autoBoth(MainMC& m) {
    m.autoScaleTembor();
    m.autoScaleVelka();
}
// From here to whoosh1 the clip argument goes unused; it is taken only to match MainOp, without
// which the function could not stand in an audio list.
void velkaWelcome(MainMC&) { VoiceOver::homepageVelkaWelcome(); }
void temborWelcome(MainMC&) { VoiceOver::homepageTemborWelcome(); }
void finishedLetter(MainMC&) { VoiceOver::homepageFinishedLetter(); }
// On the menu frames 1183, 1192, 1269 and 1278 this follows a sound effect in the same list, so
// the effect is started first and the voice is stopped after it.
void voiceStopped(MainMC&) { VoiceOver::stopAudio(); }
void pop5(MainMC&) { SoundFX::pop5(); }
void whoosh1(MainMC&) { SoundFX::whoosh1(); }

// The cues of one frame. An empty list means that part has nothing to do there. The lists run in
// the order of these fields, so a cue that must come before another on the same frame needs an
// earlier list or an earlier place in the same one.
struct CueRow {
    int frame;
    std::vector<MainOp> audio;
    // These are pointers to members of ActorBase, so a cue has to be an operation that the base
    // class offers, with no arguments and no result.
    std::vector<ActorOp> tembor;
    std::vector<ActorOp> velka;
};

// The table is built on the first call and lives until the program ends. The frame scripts keep
// references into it, so returning a copy or changing the rows later would leave them dangling.
const std::vector<CueRow>& cueRows() {
    using A = ActorBase;
    // Rows ascend by frame and no frame has two rows, so a single row settles the whole order
    // within its frame. On 369, for example, the girl closes her eyes, welcomes and talks, in that
    // order, while the boy's next cue waits until 374.
    static const std::vector<CueRow> rows = {
        // Home welcome.
        {312, {}, {&A::fall}, {}},
        {314, {}, {}, {&A::fall}},
        {315, {autoTembor}, {}, {}},
        {317, {autoVelka}, {}, {}},
        {332, {velkaWelcome}, {&A::closeEyes}, {&A::closeEyes}},
        {340, {}, {}, {&A::talk}},
        {345, {}, {&A::loopBlinking}, {}},
        {347, {}, {}, {&A::loopBlinking}},
        {369, {}, {}, {&A::closeEyes, &A::welcome, &A::talk}},
        {374, {}, {&A::waveRight}, {}},
        {383, {}, {&A::closeEyesHappily, &A::smileBig}, {}},
        {386, {}, {}, {&A::loopBlinking}},
        {415, {}, {&A::loopBlinking, &A::smile}, {}},
        {438, {}, {}, {&A::leanLeft}},
        {442, {}, {&A::turnLeft}, {}},
        {450, {}, {&A::leanRight}, {}},
        {459, {}, {}, {&A::lookUpLeft}},
        {481, {}, {}, {&A::closeEyes}},
        {505, {}, {}, {&A::closeEyes}},
        {520, {}, {}, {&A::closeEyesHappily, &A::talkMove1}},
        {535, {}, {}, {&A::loopBlinking}},
        {553, {}, {}, {&A::lookCenter}},
        {600, {}, {&A::turnCenter}, {}},
        {602, {}, {}, {&A::smile}},
        {616, {temborWelcome}, {}, {}},
        {619, {}, {&A::talk, &A::leanLeft}, {}},
        {633, {}, {}, {&A::turnRight}},
        {650, {}, {&A::closeEyes}, {}},
        {658, {}, {&A::raiseHands}, {}},
        {665, {}, {}, {&A::correct}},
        {667, {}, {&A::lookUpRight}, {}},
        {685, {}, {&A::lookLeft}, {}},
        {704, {}, {&A::lookCenter}, {}},
        {723, {}, {}, {&A::turnCenter}},
        {728, {}, {&A::smile}, {}},
        // Letter-complete celebration.
        {732, {autoBoth}, {}, {}},
        {733, {autoBoth}, {}, {}},
        {745, {finishedLetter}, {}, {}},
        {747, {}, {&A::smile}, {}},
        {749, {}, {}, {&A::talk, &A::cheer}},
        {759, {}, {&A::jump}, {}},
        {766, {}, {&A::closeEyesHappily}, {}},
        {770, {}, {}, {&A::closeEyes}},
        {787, {}, {&A::loopBlinking}, {}},
        {797, {}, {}, {&A::loopBlinking}},
        {814, {}, {&A::correct}, {}},
        {841, {}, {}, {&A::smile, &A::dip}},
        {856, {}, {}, {&A::talk}},
        {859, {}, {&A::turnLeft}, {}},
        {861, {}, {}, {&A::talkMove1}},
        {917, {}, {}, {&A::leanRight}},
        {935, {}, {}, {&A::lookUpLeft}},
        {963, {}, {}, {&A::lookCenter}},
        {981, {}, {}, {&A::shiftLeft}},
        {1037, {}, {&A::turnCenter}, {}},
        {1056, {}, {}, {&A::smile}},
        // Home idle: both look up at the begin button.
        {1070, {autoBoth}, {}, {}},
        {1071, {autoBoth}, {}, {}},
        {1085, {}, {&A::turnLeft, &A::headTiltRight, &A::lookUp, &A::smile}, {}},
        {1091, {}, {}, {&A::turnRight, &A::headTiltLeft, &A::lookUp, &A::smile}},
        // Story menu.
        {1183, {pop5, voiceStopped, autoBoth}, {}, {}},
        {1186, {}, {&A::turnCenter, &A::headTiltRightExit, &A::lookCenter, &A::smile}, {}},
        {1189, {}, {}, {&A::turnCenter, &A::headTiltLeftExit, &A::lookCenter, &A::smile}},
        {1192, {whoosh1, voiceStopped}, {}, {}},
        {1207, {pop5}, {}, {}},
        {1228, {whoosh1}, {}, {}},
        // Skill menu (its closing frame 1308 is a flow frame).
        {1269, {pop5, voiceStopped, autoBoth}, {}, {}},
        {1271, {}, {&A::turnCenter, &A::headTiltRightExit, &A::lookCenter, &A::smile}, {}},
        {1276, {}, {}, {&A::turnCenter, &A::headTiltLeftExit, &A::lookCenter, &A::smile}},
        {1278, {whoosh1, voiceStopped}, {}, {}},
        {1290, {autoBoth}, {}, {}},
        {1291, {autoBoth}, {}, {}},
        {1328, {whoosh1}, {}, {}},
    };
    return rows;
}

} // namespace

void MainMC::registerCueFrames() {
    for (const CueRow& row : cueRows()) {
        // The capture of row refers to the table's element, not to the loop variable, so it stays
        // valid after the loop has ended. The lists are walked when the frame plays, not now.
        addFrameScript(row.frame, [this, &row] {
            for (MainOp op : row.audio) op(*this);
            // A protagonist absent from this frame is passed over.
            if (ActorBase* tembor = actor("temborIntro"))
                for (ActorOp op : row.tembor) (tembor->*op)();
            // Looked up again whenever the frame plays, and apart from the boy, so the girl still
            // gets her cues when he is absent.
            if (ActorBase* velka = actor("velkaIntro"))
                for (ActorOp op : row.velka) (velka->*op)();
        });
    }
}

} // namespace game

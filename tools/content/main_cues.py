"""The home and menu choreography of the main timeline, as the cue sheet of content/shell/MainMC.json.

Each row is one cued frame: the audio and autoscale cues of the main clip (self) first, then the
boy's (T, "temborIntro"), then the girl's (V, "velkaIntro"), each in the order listed. The
operations are those of MainMC's and ActorBase's cue tables (game/classes/FlowRegistration.cpp,
game/actors/Registration.cpp).
"""

AUTO_BOTH = ["autoScaleTembor", "autoScaleVelka"]

# (stretch, rows of (frame, self, T, V))
STRETCHES = [
    ("Home welcome, from homeEnter to the jump at 731.", [
        (312, [], ["fall"], []),
        (314, [], [], ["fall"]),
        (315, ["autoScaleTembor"], [], []),
        (317, ["autoScaleVelka"], [], []),
        (332, ["homepageVelkaWelcome"], ["closeEyes"], ["closeEyes"]),
        (340, [], [], ["talk"]),
        (345, [], ["loopBlinking"], []),
        (347, [], [], ["loopBlinking"]),
        (369, [], [], ["closeEyes", "welcome", "talk"]),
        (374, [], ["waveRight"], []),
        (383, [], ["closeEyesHappily", "smileBig"], []),
        (386, [], [], ["loopBlinking"]),
        (415, [], ["loopBlinking", "smile"], []),
        (438, [], [], ["leanLeft"]),
        (442, [], ["turnLeft"], []),
        (450, [], ["leanRight"], []),
        (459, [], [], ["lookUpLeft"]),
        (481, [], [], ["closeEyes"]),
        (505, [], [], ["closeEyes"]),
        (520, [], [], ["closeEyesHappily", "talkMove1"]),
        (535, [], [], ["loopBlinking"]),
        (553, [], [], ["lookCenter"]),
        (600, [], ["turnCenter"], []),
        (602, [], [], ["smile"]),
        (616, ["homepageTemborWelcome"], [], []),
        (619, [], ["talk", "leanLeft"], []),
        (633, [], [], ["turnRight"]),
        (650, [], ["closeEyes"], []),
        (658, [], ["raiseHands"], []),
        (665, [], [], ["correct"]),
        (667, [], ["lookUpRight"], []),
        (685, [], ["lookLeft"], []),
        (704, [], ["lookCenter"], []),
        (723, [], [], ["turnCenter"]),
        (728, [], ["smile"], []),
    ]),
    ("Letter-complete celebration, from homeEnterLevelComplete to the jump at 1069.", [
        (732, AUTO_BOTH, [], []),
        (733, AUTO_BOTH, [], []),
        (745, ["homepageFinishedLetter"], [], []),
        (747, [], ["smile"], []),
        (749, [], [], ["talk", "cheer"]),
        (759, [], ["jump"], []),
        (766, [], ["closeEyesHappily"], []),
        (770, [], [], ["closeEyes"]),
        (787, [], ["loopBlinking"], []),
        (797, [], [], ["loopBlinking"]),
        (814, [], ["correct"], []),
        (841, [], [], ["smile", "dip"]),
        (856, [], [], ["talk"]),
        (859, [], ["turnLeft"], []),
        (861, [], [], ["talkMove1"]),
        (917, [], [], ["leanRight"]),
        (935, [], [], ["lookUpLeft"]),
        (963, [], [], ["lookCenter"]),
        (981, [], [], ["shiftLeft"]),
        (1037, [], ["turnCenter"], []),
        (1056, [], [], ["smile"]),
    ]),
    ("Home idle: both look up at the begin button.", [
        (1070, AUTO_BOTH, [], []),
        (1071, AUTO_BOTH, [], []),
        (1085, [], ["turnLeft", "headTiltRight", "lookUp", "smile"], []),
        (1091, [], [], ["turnRight", "headTiltLeft", "lookUp", "smile"]),
    ]),
    ("The older menu pair, opening from 1107 to its stop at 1139 and closing from 1140 to the stop "
     "at 1173; no flow reaches it.", [
        (1116, ["pop5", "stopVoiceOver"] + AUTO_BOTH, [], []),
        (1117, [], ["turnCenter", "headTiltRightExit", "lookCenter", "smile"],
         ["turnCenter", "headTiltLeftExit", "lookCenter", "smile"]),
        (1124, ["whoosh1", "stopVoiceOver"], [], []),
        (1140, ["pop5"], [], []),
        (1152, ["whoosh1"], [], []),
    ]),
    ("Story menu.", [
        (1183, ["pop5", "stopVoiceOver"] + AUTO_BOTH, [], []),
        (1186, [], ["turnCenter", "headTiltRightExit", "lookCenter", "smile"], []),
        (1189, [], [], ["turnCenter", "headTiltLeftExit", "lookCenter", "smile"]),
        (1192, ["whoosh1", "stopVoiceOver"], [], []),
        (1207, ["pop5"], [], []),
        (1228, ["whoosh1"], [], []),
    ]),
    ("Skill menu (its closing frame 1308 is a flow frame of MainMC).", [
        (1269, ["pop5", "stopVoiceOver"] + AUTO_BOTH, [], []),
        (1271, [], ["turnCenter", "headTiltRightExit", "lookCenter", "smile"], []),
        (1276, [], [], ["turnCenter", "headTiltLeftExit", "lookCenter", "smile"]),
        (1278, ["whoosh1", "stopVoiceOver"], [], []),
        (1290, AUTO_BOTH, [], []),
        (1291, AUTO_BOTH, [], []),
        (1328, ["whoosh1"], [], []),
    ]),
]


def cues():
    """The cue strings, one per cue, with a comment line before each stretch."""
    out = []
    for title, rows in STRETCHES:
        out.append("# " + title)
        for frame, own, tembor, velka in rows:
            out += ["%d self %s" % (frame, op) for op in own]
            out += ["%d T %s" % (frame, op) for op in tembor]
            out += ["%d V %s" % (frame, op) for op in velka]
    return out

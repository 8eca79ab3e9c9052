/*
 * Holds the expected timeline facts of the game's characters as plain data: where playback stops,
 * where a script jumps and which labels exist. Most entries start from one of seven stop layouts
 * shared between animals and then add the stops and labels of one animal, while velka and tembor
 * are written out whole. The table is built once, on the first call, and handed out by const
 * reference, so tests in one process share it and must not change it. Frames count from 1 and stop
 * lists run in ascending order.
 */
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace game::test {

/// A frame whose script jumps to a label: on into a loop, or to hold there.
struct LoopJump {
    // The frame whose script makes the jump, so it lies just past the span where the label may
    // stand: the cow jumps at 661 and its label must lie in 603 to 660.
    int frame;
    std::string label;
    // True lets the clip run on from the label, so the stretch repeats; false halts it on the
    // label.
    bool playOn;
};

/// What a character's timeline must do, as the character documents fix it.
struct CharacterEntry {
    // Used as the lookup key for the library symbol, while id only builds instance names such as
    // cowActor. The two spellings need not agree.
    std::string className;
    std::string id;
    // A stretch runs from the frame after one stop through the next stop, so stops 22 and 45 bound
    // the stretch 23 to 45. For the animals the first seventeen entries are the shared layout,
    // which tests read by index.
    std::vector<int> stops;
    std::vector<LoopJump> loops;
    std::vector<std::string> labels;  // labels that scenes play on this character
    // Each window opens right after a stop or jump and closes right before the looping frame: the
    // lion's 967 to 1183 lies between its jumps at 966 and 1184.
    std::map<std::string, std::pair<int, int>> labelWindows = {};  // loop labels and where they must stand
};

// GoogleTest finds this by argument-dependent lookup and prints the class name in failures instead
// of the object's raw bytes.
inline void PrintTo(const CharacterEntry& character, std::ostream* os) { *os << character.className; }

// Each list needs seventeen stops, because entries append their own after them. Stop 12 comes one
// frame after stop 11 in all seven lists (256 and 257 for the lion), which makes the twelfth
// stretch a single frame. Layouts may differ by very little: dragon equals lion up to 257 and then
// runs one frame later, from 284 on.
inline const std::map<std::string, std::vector<int>>& templateLayouts() {
    static const std::map<std::string, std::vector<int>> layouts = {
        {"lion", {22, 45, 66, 112, 147, 164, 202, 214, 229, 241, 256, 257, 283, 310, 347, 408, 469}},
        {"dragon", {22, 45, 66, 112, 147, 164, 202, 214, 229, 241, 256, 257, 284, 311, 348, 409, 470}},
        {"bat", {22, 45, 66, 112, 148, 164, 201, 213, 228, 240, 255, 256, 282, 309, 346, 407, 467}},
        {"crow", {22, 45, 66, 112, 148, 165, 203, 215, 230, 242, 257, 258, 284, 311, 348, 409, 469}},
        {"frog", {22, 45, 66, 112, 147, 172, 210, 222, 237, 249, 264, 265, 292, 319, 356, 417, 478}},
        {"peacock", {22, 45, 66, 113, 148, 173, 211, 223, 238, 250, 265, 266, 292, 319, 356, 417, 478}},
        {"giraffe", {22, 45, 66, 112, 147, 164, 207, 219, 234, 246, 261, 262, 288, 315, 352, 413, 474}},
    };
    return layouts;
}

inline std::vector<std::string> commonAnimalLabels() {
    return {"correct",     "incorrect",       "hop",          "dip",          "raiseHands",       "shiftLeft",
            "shiftRight",  "leanLeft",        "leanRight",    "pointLeft",    "headTiltLeft",     "headTiltLeftExit",
            "headTiltRight", "headTiltRightExit", "headsUpRight", "headsUpRightExit", "headsUpLeft", "headsUpLeftExit"};
}

inline const std::vector<CharacterEntry>& characterEntries() {
    static const std::vector<CharacterEntry> entries = [] {
        std::vector<CharacterEntry> out;
        // The layout must be a key of templateLayouts(), since at() throws std::out_of_range for
        // an unknown name. The list is copied into the entry, so appending to it leaves the shared
        // layout as it was.
        auto animal = [&](std::string cls, std::string id, std::string layout, std::vector<int> after,
                          std::vector<LoopJump> loops, std::vector<std::string> extra,
                          std::map<std::string, std::pair<int, int>> windows = {}) {
            CharacterEntry s{std::move(cls), std::move(id), templateLayouts().at(layout), std::move(loops),
                            commonAnimalLabels(), std::move(windows)};
            // The order stays ascending only because the added stops begin past the layout's last
            // one: bat ends at 467 and its animals go on from 531 or 538.
            s.stops.insert(s.stops.end(), after.begin(), after.end());
            s.labels.insert(s.labels.end(), extra.begin(), extra.end());
            out.push_back(std::move(s));
        };
        // Four animals on the bat layout end their two extra stretches on these same frames.
        const std::vector<int> shrimp = {531, 616};
        // Built without the helper because these stops follow no layout and the labels leave out
        // some common ones, such as shiftRight.
        out.push_back({"VelkaActor", "velka",
                       {21,  87,  175, 261, 348, 437, 502, 584, 627, 652,  674,  692,  717,  739,  768,  807,  835,
                        847, 862, 874, 889, 916, 943, 970, 998, 1062, 1134, 1206, 1848, 2061, 2082, 2110, 2112},
                       {{1804, "idleLoop", true}},
                       {"fall", "welcome", "talkMove1", "dip", "cheer", "correct", "leanLeft", "leanRight",
                        "raiseHands", "jump", "shiftLeft", "headTiltLeft", "headTiltLeftExit", "headTiltRight",
                        "headTiltRightExit", "headsUpRight", "headsUpRightExit", "pointLeft", "pointRight", "hop",
                        "hopForCaterpillar", "idleLoop"},
                       {{"idleLoop", {1207, 1803}}}});
        out.push_back({"TemborActor", "tembor",
                       {21,  87,  175, 261, 363, 444, 509, 581,  638,  683,  708,  740,  765, 816,
                        834, 862, 874, 889, 901, 916, 943, 970, 1575, 1675, 1738, 1759, 1825},
                       {{1517, "idleLoop", true}},
                       {"fall", "correct", "waveRight", "leanLeft", "leanRight", "raiseHands", "jump", "shiftRight",
                        "headTiltLeft", "headTiltLeftExit", "headTiltRight", "headTiltRightExit", "headsUpRight",
                        "headsUpRightExit", "hop", "hopForCaterpillar", "putOnHat", "idleLoop"},
                       {{"idleLoop", {971, 1516}}}});
        // 470 directly follows the layout's last stop, 469, so the lion's eighteenth stretch is
        // one frame long.
        animal("LionActor", "lion", "lion", {470, 496, 523, 567},
               {{966, "idleLoop", false}, {1184, "floatingLoop", true}}, {"waveRight", "floatingLoop", "idleLoop"},
               {{"floatingLoop", {967, 1183}}});
        animal("CowActor", "cow", "lion", {506, 552, 602, 1264}, {{661, "idleLoop", true}},
               {"waveRight", "jumpIntoSceneFromFarSide", "jumpIntoSceneFromSide", "idleLoop"},
               {{"idleLoop", {603, 660}}});
        animal("DragonActor", "dragon", "dragon", {558, 619, 701, 751}, {{1251, "idleLoop", true}},
               {"enterScene", "waveLeft", "getBread", "idleLoop"}, {{"idleLoop", {752, 1250}}});
        animal("SnakeActor", "snake", "dragon", {547, 608}, {{1099, "idleLoop", true}}, {"enterScene", "idleLoop"},
               {{"idleLoop", {609, 1098}}});
        animal("GrashopperActor", "grasshopper", "lion", {470, 496, 523, 561, 648, 705}, {}, {"enterScene"});
        animal("PigeonActor", "pigeon", "dragon", {574, 641}, {}, {"enterScene"});
        animal("GoatActor", "goat", "dragon", {543, 602}, {}, {"enterScene"});
        animal("BearActor", "bear", "lion", {541, 602}, {}, {"enterScene"});
        animal("WolfActor", "wolf", "lion", {541, 602}, {}, {"enterScene"});
        animal("RacoonActor", "raccoon", "lion", {541, 602}, {}, {"enterScene"});
        animal("GiraffeActor", "giraffe", "giraffe", {519, 580}, {}, {"enterScene"});
        animal("TurtleActor", "turtle", "dragon", {543, 604}, {}, {"enterScene"});
        animal("FalconActor", "falcon", "dragon", {574, 636}, {}, {"enterScene"});
        animal("ChickActor", "chick", "dragon", {543, 618}, {}, {"enterScene"});
        animal("FrogActor", "frog", "frog", {537, 617}, {}, {"enterScene"});
        animal("PeacockActor", "peacock", "peacock", {537, 617}, {}, {"enterScene"});
        animal("GazelleActor", "gazelle", "peacock", {537, 617}, {}, {"enterScene"});
        animal("SpiderActor", "spider", "peacock", {545, 617}, {}, {"enterScene"});
        // Unlike the elephant on the same layout, the crow is not expected to have an enterScene
        // label.
        animal("CrowActor", "crow", "crow", {573, 630}, {}, {});
        animal("ElephantActor", "elephant", "crow", {561, 618}, {}, {"enterScene"});
        animal("ShrimpActor", "shrimp", "bat", shrimp, {}, {"enterScene"});
        animal("DogActor", "dog", "bat", shrimp, {}, {"enterScene"});
        animal("StorkActor", "stork", "bat", shrimp, {}, {"enterScene"});
        animal("OryxActor", "oryx", "crow", {561, 618}, {}, {"enterScene"});
        animal("MeetkatActor", "meerkat", "bat", shrimp, {}, {"enterScene"});
        animal("CatActor", "cat", "bat", {531, 616, 805}, {}, {"enterScene", "cutHair"});
        animal("BatActor", "bat", "bat", {538, 616}, {}, {"enterScene"});
        animal("CaterpillarActor", "caterpillar", "bat", {531, 616, 712}, {}, {"rowWithStick"});
        return out;
    }();
    return entries;
}

} // namespace game::test

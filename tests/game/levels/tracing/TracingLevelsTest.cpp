#include "TracingTestSupport.hpp"

#include "game/actors/ActorBase.hpp"
#include "game/classes/TracingGameMC.hpp"
#include "game/classes/enums/Character.hpp"

#include <algorithm>

namespace game::test {
namespace {

/// One row of the tracing level table: the frames of the cues the tests can hear and see.
struct Row {
    int letter;
    int velka;
    bool alternate;
    int tembor;  // 0: no turn of his
    int instructions, stop, congratulations, next, wait, last;
    std::vector<std::pair<int, std::string>> effects;  // frame, "file@volume"
};

const std::vector<Row>& rows() {
    static const std::vector<Row> table = {
        {1, 11, false, 185, 362, 408, 422, 429, 543, 570,
         {{44, "whoosh_big_1@0.2"}, {93, "whoosh_big_2@0.2"}, {139, "whoosh_big_3@0.2"},
          {219, "whoosh_big_1@0.2"}, {268, "whoosh_big_2@0.2"}, {319, "whoosh_big_3@0.2"}}},
        {2, 10, false, 168, 293, 344, 358, 365, 476, 500, {{54, "boing_2@0.4"}, {197, "boing_2@0.4"}}},
        {3, 17, false, 285, 505, 537, 553, 558, 668, 693, {}},
        {4, 17, false, 302, 536, 582, 598, 605, 715, 738, {}},
        {5, 34, false, 288, 517, 563, 579, 585, 695, 719, {}},
        {6, 8, false, 232, 434, 480, 496, 501, 611, 636, {}},
        {7, 13, false, 218, 413, 459, 475, 481, 591, 615, {}},
        {8, 17, false, 243, 481, 527, 543, 550, 660, 683, {}},
        {9, 17, false, 243, 481, 527, 543, 550, 660, 683, {}},
        {10, 17, false, 217, 419, 465, 481, 488, 598, 621, {}},
        {11, 17, false, 213, 406, 452, 468, 475, 585, 608, {}},
        {12, 17, false, 244, 455, 501, 517, 524, 634, 657, {}},
        {13, 17, false, 295, 556, 608, 624, 631, 741, 764, {}},
        {14, 17, false, 249, 465, 517, 533, 540, 650, 673, {}},
        {15, 17, false, 298, 560, 612, 628, 635, 745, 768, {}},
        {16, 17, false, 298, 560, 612, 628, 635, 745, 768, {}},
        {17, 17, false, 309, 564, 616, 632, 639, 749, 772, {}},
        {18, 18, true, 0, 497, 549, 565, 572, 682, 705, {}},
        {19, 17, false, 298, 560, 612, 628, 635, 745, 768, {}},
        {20, 17, false, 298, 560, 612, 628, 635, 745, 768, {}},
        {21, 17, true, 0, 600, 652, 668, 675, 785, 808, {}},
        {22, 17, false, 262, 518, 570, 586, 593, 703, 726, {}},
        {23, 17, false, 233, 450, 502, 518, 525, 635, 658, {}},
        {24, 17, false, 233, 452, 504, 520, 527, 637, 660, {}},
        {25, 17, true, 0, 305, 357, 373, 380, 490, 513,
         {{38, "computer_mac_mouse_click_04@0.4"}, {95, "computer_mac_mouse_click_04@0.4"},
          {176, "computer_mac_mouse_click_04@0.4"}, {233, "computer_mac_mouse_click_04@0.4"}}},
        {26, 17, true, 0, 204, 256, 272, 279, 389, 412, {}},
        {27, 17, false, 216, 411, 463, 479, 486, 596, 619, {}},
        {28, 8, false, 299, 560, 606, 622, 627, 737, 762, {}},
    };
    return table;
}

/// The real levels of content/, played on their own under the root.
class TracingLevelsTest : public TracingTest {
protected:
    TracingLevelsTest() : TracingTest(true) {}

    /// Plays the level on until `until` holds, noting each sound with the level's frame:
    /// "17 tracing_1_velka_turn" for a voice, "54 boing_2@0.4" for an effect.
    void playUntil(TracingGameMC& level, const std::function<bool()>& until, int maxFrames = 1200) {
        for (int i = 0; i < maxFrames && !until(); ++i) {
            frames(1);
            for (const auto& e : rt.audio().takeLog()) {
                if (e.action != "play") continue;
                const std::string frame = std::to_string(level.currentFrame()) + " ";
                if (e.path.rfind(VOICE, 0) == 0)
                    heard.push_back(frame + e.path.substr(VOICE.size(), e.path.size() - VOICE.size() - 4));
                else if (e.path.rfind(EFFECT, 0) == 0 && !isArtSound(e.path))
                    heard.push_back(frame + e.path.substr(EFFECT.size(), e.path.size() - EFFECT.size() - 4) + "@" +
                                    volumeText(e.volume));
            }
        }
    }
    /// The landing clicks and pops of the pieces in the art, which no cue plays.
    static bool isArtSound(const std::string& path) {
        return path.find("marble_drop") != std::string::npos || path.find("/bubble.") != std::string::npos;
    }
    static bool stoppedAt(const rt::Clip& c, int frame) { return c.currentFrame() == frame && !c.isPlaying(); }

    /// What the level says and plays from its start to its tracing stop, in story or skill mode.
    static std::vector<std::string> expectedDemonstration(const Row& r, bool storyMode) {
        const std::string letterAndAnimal =
            std::to_string(r.letter) + "_" + std::string(Character::getAnimalAtIndex(r.letter));
        std::vector<std::pair<int, std::string>> out;
        if (storyMode) {
            out.push_back({r.velka, r.alternate ? "tracing_1_alternate_" + letterAndAnimal : "tracing_1_velka_turn"});
            if (r.tembor) out.push_back({r.tembor, "tracing_2_tembor_turn"});
            for (const auto& e : r.effects) out.push_back(e);
            out.push_back({r.instructions, "tracing_3_connect_dots_" + letterAndAnimal});
        }
        std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<std::string> lines;
        for (const auto& [f, s] : out) lines.push_back(std::to_string(f) + " " + s);
        return lines;
    }

    static constexpr std::string_view VOICE = "mp3s/voiceover/tracing/";
    static constexpr std::string_view EFFECT = "mp3s/soundfx/";
    std::vector<std::string> heard;
};

TEST_F(TracingLevelsTest, EveryLevelPlaysItsTableInStoryAndSkillMode) {
    for (const Row& r : rows()) {
        for (const bool storyMode : {true, false}) {
            SCOPED_TRACE("TG_Level_" + std::to_string(r.letter) + (storyMode ? " in story mode" : " in skill mode"));
            if (storyMode) story(r.letter);
            else skill(r.letter);
            ActivityEvents events;
            heard.clear();
            auto level = make<TracingGameMC>("TG_Level_" + std::to_string(r.letter));
            ASSERT_TRUE(level);
            root->addChild(level);
            if (!storyMode) {
                frames(2);  // 67 ms
                EXPECT_EQ(level->currentFrame(), r.instructions) << "the skill skip lands on \"playGame\"";
                EXPECT_TRUE(level->isPlaying());
                rt.audio().takeLog();
            }
            playUntil(*level, [&] { return stoppedAt(*level, r.stop); });
            ASSERT_TRUE(stoppedAt(*level, r.stop)) << "the tracing stop";
            EXPECT_EQ(heard, expectedDemonstration(r, storyMode));
            frames(90);
            EXPECT_TRUE(stoppedAt(*level, r.stop)) << "the level waits for the dots";
            ASSERT_TRUE(level->childByName("tracingExerciseMC")) << "the exercise stands at the tracing stop";

            heard.clear();
            level->play();  // as the exercise does after its last dot
            playUntil(*level, [&] { return stoppedAt(*level, r.wait); });
            EXPECT_TRUE(stoppedAt(*level, r.wait)) << "the next wait";
            EXPECT_EQ(heard, std::vector<std::string>{std::to_string(r.congratulations) +
                                                      (storyMode ? " tracing_4_congratulations"
                                                                 : " tracing_4_congratulations_short")});
            EXPECT_EQ(events.count(GameLogic::ON_DISPLAY_NEXT_BUTTON_REQUESTED), 1);

            GameLogic::broadcastGoToExitToGameMC();
            EXPECT_EQ(level->currentFrame(), r.wait + 1) << "\"exit\" follows the next wait";
            playUntil(*level, [&] { return stoppedAt(*level, r.last); }, 60);
            EXPECT_TRUE(stoppedAt(*level, r.last)) << "the last stop";
            EXPECT_EQ(events.count(GameLogic::ON_EXIT_CONTENT_REQUESTED), 1) << "the game ends once";

            root->removeChild(level.get());
            EXPECT_TRUE(stoppedAt(*level, 1)) << "leaving the stage rewinds the level";
            GameLogic::broadcastGoToExitToGameMC();
            EXPECT_TRUE(stoppedAt(*level, 1)) << "a later exit request does not reach it";
            level.reset();
            frames(1);
        }
    }
}

TEST_F(TracingLevelsTest, LevelThreeIsTheWorkedExample) {
    story(3);
    auto level = make<TracingGameMC>("TG_Level_3");
    root->addChild(level);
    auto* velka = level->childAs<ActorBase>("velkaActorT3");
    auto* tembor = level->childAs<ActorBase>("temborActorT3");
    EXPECT_EQ(level->velkaActor(), velka) << "frame 1 fills the slots";
    EXPECT_EQ(level->temborActor(), tembor);
    EXPECT_EQ(level->characterActor(), nullptr);
    auto mouth = [](ActorBase* actor, const char* head) {
        rt::Clip* h = actor->childByName(head);
        rt::Clip* m = h ? h->childByName("mouth") : nullptr;
        return m ? m->currentLabel() : std::string("-");
    };
    const std::vector<std::tuple<int, std::function<std::string()>, std::string>> acting = {
        {30, [&] { return mouth(velka, "velkaActorHead"); }, "talk"},
        {34, [&] { return velka->currentLabel(); }, "shiftLeft"},
        {73, [&] { return mouth(velka, "velkaActorHead"); }, "smile"},
        {288, [&] { return mouth(tembor, "temborActorHead"); }, "talk"},
        {290, [&] { return tembor->currentLabel(); }, "shiftRight"},
        {323, [&] { return mouth(tembor, "temborActorHead"); }, "smile"},
    };
    for (const auto& [frame, what, label] : acting) {
        playUntil(*level, [&, f = frame] { return level->currentFrame() == f; });
        EXPECT_EQ(what(), label) << "at frame " << frame;
    }
    EXPECT_EQ(level->symbol().labelFrame("playGame"), std::optional<int>(505));
    EXPECT_EQ(level->symbol().labelFrame("exit"), std::optional<int>(669));
}

} // namespace
} // namespace game::test

/*
 * Plays the 28 tracing levels frame by frame and checks what they say, where they stop and which
 * events they raise. The expected side comes from a JSON table read once into rows, from which
 * expectedDemonstration builds lines of text; the actual side is gathered by playUntil, which
 * appends lines of the same form to `heard`. That list is shared by the phases of a level, so it
 * has to be cleared before each one. A second test follows level three closely, with literal
 * frames for the actors' poses.
 */
#include "TracingTestSupport.hpp"

#include "game/actors/ActorBase.hpp"
#include "game/classes/TracingGameMC.hpp"
#include "game/classes/enums/Character.hpp"

#include "rt/KeyValueStore.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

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

/// The file and volume that each sound cue of the table plays.
const std::map<std::string, std::string>& effectFiles() {
    // The volume is compared as text, so it has to be written the way volumeText prints it with
    // %g: 0.4, not 0.40.
    static const std::map<std::string, std::string> files = {
        {"sfxJetWhoosh1", "whoosh_big_1@0.2"}, {"sfxJetWhoosh2", "whoosh_big_2@0.2"},
        {"sfxJetWhoosh3", "whoosh_big_3@0.2"}, {"sfxTrampolineBoing", "boing_2@0.4"},
        {"sfxMouseClick", "computer_mac_mouse_click_04@0.4"}};
    return files;
}

/// The level table the generator lays the levels out from (tools/data/tracing_levels.json).
const std::vector<Row>& rows() {
    // The lambda runs on the first call only; later calls return the same table without opening
    // the file again.
    static const std::vector<Row> table = [] {
        std::ifstream in(TRACING_LEVELS);
        const rt::Value data = rt::Value::parse(in);
        std::vector<Row> out;
        for (const auto& l : data["levels"]) {
            // A null "tembor" becomes turn 0, which expectedDemonstration takes as no line of his.
            // The effects start empty and are filled from "sounds" below.
            Row r{l["letter"], l["velka"]["turn"], l["velka"]["voice"] == "alternate",
                  l["tembor"].is_null() ? 0 : l["tembor"]["turn"].get<int>(), l["instructions"], l["stop"],
                  l["congratulations"], l["next"], l["wait"], l["last"], {}};
            for (const auto& cue : l["sounds"]) {
                std::istringstream words(cue.get<std::string>());
                int frame = 0;
                std::string op;
                words >> frame >> op;
                // at() throws on a name that effectFiles() lacks, so a new kind of cue in the
                // table needs an entry there first.
                r.effects.emplace_back(frame, effectFiles().at(op));
            }
            out.push_back(std::move(r));
        }
        return out;
    }();
    return table;
}

/// The real levels of content/, played on their own under the root.
class TracingLevelsTest : public TracingTest {
protected:
    TracingLevelsTest() : TracingTest(true) {}

    /// Plays the level on until `until` holds, noting each sound with the level's frame:
    /// "17 tracing_1_velka_turn" for a voice, "54 boing_2@0.4" for an effect.
    void playUntil(TracingGameMC& level, const std::function<bool()>& until, int maxFrames = 1200) {
        // The condition is tested before each frame, so nothing plays if it already holds. Running
        // out of frames is not reported here; callers check afterwards where the level stands.
        for (int i = 0; i < maxFrames && !until(); ++i) {
            frames(1);
            // The log is taken after every single frame, which is what lets a sound be paired with
            // the current frame. A sound left in the log from before the call is noted with the
            // first frame played here.
            for (const auto& e : rt.audio().takeLog()) {
                if (e.action != "play") continue;
                const std::string frame = std::to_string(level.currentFrame()) + " ";
                // rfind with position 0 tests for a prefix. The prefix and the four characters of
                // ".mp3" are then cut off, and paths under neither folder are dropped.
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
    // Both halves matter: a level that is merely passing through the frame has the right number
    // but is still playing.
    static bool stoppedAt(const rt::Clip& c, int frame) { return c.currentFrame() == frame && !c.isPlaying(); }

    /// What the level says and plays from its start to its tracing stop, in story or skill mode.
    static std::vector<std::string> expectedDemonstration(const Row& r, bool storyMode) {
        const std::string letterAndAnimal =
            std::to_string(r.letter) + "_" + std::string(Character::getAnimalAtIndex(r.letter));
        std::vector<std::pair<int, std::string>> out;
        // In skill mode the list stays empty: the level starts at its instructions, and the test
        // discards the sounds logged up to then.
        if (storyMode) {
            out.push_back({r.velka, r.alternate ? "tracing_1_alternate_" + letterAndAnimal : "tracing_1_velka_turn"});
            if (r.tembor) out.push_back({r.tembor, "tracing_2_tembor_turn"});
            for (const auto& e : r.effects) out.push_back(e);
            out.push_back({r.instructions, "tracing_3_connect_dots_" + letterAndAnimal});
        }
        // Sorting goes by the number, before it becomes text, since "288" would sort ahead of "54"
        // as a string. Being stable, it keeps cues of one frame in the order they were added
        // above.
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
    // Without this, a table that came out short or empty would let the loop pass with letters
    // untested.
    ASSERT_EQ(rows().size(), 28u) << "the level table reads whole";
    for (const Row& r : rows()) {
        for (const bool storyMode : {true, false}) {
            SCOPED_TRACE("TG_Level_" + std::to_string(r.letter) + (storyMode ? " in story mode" : " in skill mode"));
            if (storyMode) story(r.letter);
            else skill(r.letter);
            // A fresh listener for each pass, made before the level, so the counts below cover the
            // level's whole life and nothing earlier.
            ActivityEvents events;
            heard.clear();
            auto level = make<TracingGameMC>("TG_Level_" + std::to_string(r.letter));
            ASSERT_TRUE(level);
            root->addChild(level);
            if (!storyMode) {
                frames(2);  // 67 ms
                EXPECT_EQ(level->currentFrame(), r.instructions) << "the skill skip lands on \"playGame\"";
                EXPECT_TRUE(level->isPlaying());
                // Drops the sounds of the skip itself, so that `heard` holds only what follows the
                // landing.
                rt.audio().takeLog();
            }
            playUntil(*level, [&] { return stoppedAt(*level, r.stop); });
            ASSERT_TRUE(stoppedAt(*level, r.stop)) << "the tracing stop";
            EXPECT_EQ(heard, expectedDemonstration(r, storyMode));
            // Sounds started during this wait stay in the log and are picked up by the next
            // playUntil, so a stray voice or cue here fails the congratulations check.
            frames(90);
            EXPECT_TRUE(stoppedAt(*level, r.stop)) << "the level waits for the dots";
            ASSERT_TRUE(level->childByName("tracingExerciseMC")) << "the exercise stands at the tracing stop";

            heard.clear();
            level->play();  // as the exercise does after its last dot
            playUntil(*level, [&] { return stoppedAt(*level, r.wait); });
            EXPECT_TRUE(stoppedAt(*level, r.wait)) << "the next wait";
            // The whole list is compared, so any further voice or cue effect between the tracing
            // stop and the next wait fails too.
            EXPECT_EQ(heard, std::vector<std::string>{std::to_string(r.congratulations) +
                                                      (storyMode ? " tracing_4_congratulations"
                                                                 : " tracing_4_congratulations_short")});
            EXPECT_EQ(events.count(GameLogic::ON_DISPLAY_NEXT_BUTTON_REQUESTED), 1);

            GameLogic::broadcastGoToExitToGameMC();
            // No frame is advanced in between: the request itself has to move the playhead. With
            // level three's "exit" at 669, its wait is at 668.
            EXPECT_EQ(level->currentFrame(), r.wait + 1) << "\"exit\" follows the next wait";
            playUntil(*level, [&] { return stoppedAt(*level, r.last); }, 60);
            EXPECT_TRUE(stoppedAt(*level, r.last)) << "the last stop";
            EXPECT_EQ(events.count(GameLogic::ON_EXIT_CONTENT_REQUESTED), 1) << "the game ends once";

            root->removeChild(level.get());
            // The test's own pointer keeps the level alive after its removal, so it can still be
            // examined.
            EXPECT_TRUE(stoppedAt(*level, 1)) << "leaving the stage rewinds the level";
            // A level still listening would jump away from frame 1 here.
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
    // Looks the clips up afresh on each call and gives "-" when the head or its mouth is absent,
    // so that shows as a failed comparison.
    auto mouth = [](ActorBase* actor, const char* head) {
        rt::Clip* h = actor->childByName(head);
        rt::Clip* m = h ? h->childByName("mouth") : nullptr;
        return m ? m->currentLabel() : std::string("-");
    };
    // The frames have to ascend, because the level is only played forward from one entry to the
    // next. Each function is called on arrival, not when the list is built.
    const std::vector<std::tuple<int, std::function<std::string()>, std::string>> acting = {
        {30, [&] { return mouth(velka, "velkaActorHead"); }, "talk"},
        {34, [&] { return velka->currentLabel(); }, "shiftLeft"},
        {73, [&] { return mouth(velka, "velkaActorHead"); }, "smile"},
        {288, [&] { return mouth(tembor, "temborActorHead"); }, "talk"},
        {290, [&] { return tembor->currentLabel(); }, "shiftRight"},
        {323, [&] { return mouth(tembor, "temborActorHead"); }, "smile"},
    };
    for (const auto& [frame, what, label] : acting) {
        // `frame` is a structured binding, which C++17 does not let a lambda capture by name,
        // hence the copy into f.
        playUntil(*level, [&, f = frame] { return level->currentFrame() == f; });
        EXPECT_EQ(what(), label) << "at frame " << frame;
    }
    EXPECT_EQ(level->symbol().labelFrame("playGame"), std::optional<int>(505));
    EXPECT_EQ(level->symbol().labelFrame("exit"), std::optional<int>(669));
}

} // namespace
} // namespace game::test

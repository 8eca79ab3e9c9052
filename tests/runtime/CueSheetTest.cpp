/*
 * Checks cue sheets from two sides: content that must be refused while a folder loads, and sheets
 * that run on a level on the stage. The tests write JSON into a scratch folder, register the same
 * class tables and call rt::loadContentFolder; the load tests look at the returned error, while
 * the run tests put the level on the stage and advance frames. Cues call methods on Level and
 * Actor, which append to one shared log, so the order of its lines is the order in which the cues
 * ran. Registration comes before loading, because cues are checked against the tables at load.
 */
#include "rt/CueSheet.hpp"

#include "rt/Clip.hpp"
#include "rt/ContentLoader.hpp"
#include "rt/Debug.hpp"
#include "rt/headless/HeadlessRuntime.hpp"

#include "ScratchFolder.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One log for the whole process, since the local static outlives a single test. CueSheetRun::load
// empties it; without that step a test would see the lines of the one before.
std::vector<std::string>& cueLog() {
    static std::vector<std::string> log;
    return log;
}

class Actor : public rt::Clip {
public:
    using Clip::Clip;
    void wave() { cueLog().push_back(name() + " wave"); }
    // Only records the label and leaves the playhead alone. The label must still exist on the
    // target, because the operation is registered with CueArg::Label: 'sleep' on Cow is refused at
    // load.
    void gotoCustom(std::string_view label) { cueLog().push_back(name() + " custom " + std::string(label)); }
    // Does nothing, as the one cue that names it meets an empty slot. It has to be an operation of
    // Actor for that cue to load at all.
    void sing(std::string_view) {}
};

class Level : public rt::Clip {
public:
    explicit Level(const rt::ClipInit& init) : Clip(init) {
        // A script of the class itself, beside the cues of the sheet. It logs in each run that
        // reaches frame 4, so expected logs have to count it in.
        addFrameScript(4, [] { cueLog().push_back("script 4"); });
    }
    void setActor(Actor* a) { actor = a; }
    void hello() { cueLog().push_back("hello"); }
    void say(std::string_view text) { cueLog().push_back("say '" + std::string(text) + "'"); }
    void count(int n, double d, bool b) {
        // std::to_string prints a double with six decimals, so 0.25 is logged as 0.250000, and
        // expected lines must be spelled that way.
        cueLog().push_back("count " + std::to_string(n) + " " + std::to_string(d) + " " + (b ? "true" : "false"));
    }
    // Its string parameter is registered without a CueArg kind, which makes a cue that uses it a
    // load error. Sheets that do not mention it still load with the same table.
    void wrong(std::string_view) {}
    // Weak, so the level does not keep the cow alive: once the cow's span ends after frame 3 the
    // slot is empty, and a cue aimed at A is skipped with a note.
    rt::Weak<Actor> actor;
};

void registerTestClasses(rt::ClassRegistry& r) {
    // String parameters need a kind, Text or Label, while the Actor pointer, the numbers and the
    // bool are told from the signature. The slot lets a cue write A as its target; operations are
    // then looked up on Actor, which is why '2 A hello' is refused.
    r.add<Level>("Level")
        .op("setActor", &Level::setActor)
        .op("hello", &Level::hello)
        .op("say", &Level::say, rt::CueArg::Text)
        .op("count", &Level::count)
        .op("wrong", &Level::wrong)
        .slot("A", &Level::actor, "Actor");
    // Adds no operations of its own: hello, say and the rest are found through the table of Level.
    r.add<Level>("Level5", "Level");
    // Naming an unregistered base is accepted here; the error comes when a sheet of class Orphan
    // is loaded.
    r.add<Level>("Orphan", "NoSuchEngine");
    r.add<Actor>("Actor").op("wave", &Actor::wave).op("gotoCustom", &Actor::gotoCustom, rt::CueArg::Label)
        .op("sing", &Actor::sing, rt::CueArg::Text);
}

// The props every fixture level stands on: the cow (an Actor) on frames 1..3, a door with labels.
const std::string kProps = R"({"symbols": [
  {"name": "Cow", "class": "Actor", "frames": 20, "labels": [["graze", 4]]},
  {"name": "Door", "frames": 5, "labels": [["open", 3]], "children": [{"name": "knob", "symbol": "Knob"}]},
  {"name": "Knob"}
], "cueBlocks": {"greet": ["1 A wave", "1 self hello", "2 door gotoAndStop open"]}})";

// Pastes cues unchanged into a JSON array, so callers pass quoted strings with commas between
// them. The level has 10 frames, and the cow stands only on 1 to 3.
std::string level(const std::string& cues, const std::string& cls = "Level5") {
    return R"({"name": "Level5", "class": ")" + cls + R"(", "frames": 10, "labels": [["end", 10]],
      "children": [{"name": "cow", "symbol": "Cow", "frames": [1, 3]}, {"name": "door", "symbol": "Door"}],
      "cues": [)" + cues + "]}";
}

struct Rejection {
    const char* what;
    std::string cues;
    std::string field;
    std::vector<std::string> message;  // each part must appear
    // Last and with a default, so rows can leave it out; only the Orphan row sets it.
    std::string cls = "Level5";
    // GoogleTest calls this to print a parameter. Printing the title alone keeps the cue of about
    // a million characters out of the test output.
    friend void PrintTo(const Rejection& r, std::ostream* os) { *os << r.what; }
};

class CueSheetLoad : public ::testing::TestWithParam<Rejection> {};

TEST_P(CueSheetLoad, RejectsTheCueNamingFileSymbolLineFrameAndName) {
    const Rejection& c = GetParam();
    ScratchFolder folder{"cue-sheet-test"};
    folder.write("props.json", kProps);
    const fs::path file = folder.write("levels/Level5.json", level(c.cues, c.cls));
    rt::Library library;
    registerTestClasses(library.classes());
    const auto error = rt::loadContentFolder(folder.dir(), library);
    ASSERT_TRUE(error) << c.what;
    EXPECT_EQ(error->path, file.string());
    EXPECT_EQ(error->symbol, "Level5");
    EXPECT_EQ(error->field, c.field);
    const std::string text = error->text();
    for (const auto& part : c.message) EXPECT_NE(text.find(part), std::string::npos) << text.substr(0, 2000);
    // The row with the huge argument would break this bound if its cue were quoted whole.
    EXPECT_LT(text.size(), 2000u) << "quoted content is cut";
    // The symbols in props.json are valid by themselves, yet they are not added either: a folder
    // goes in whole or not at all.
    EXPECT_EQ(library.size(), 0u) << "a rejected sheet leaves the library unchanged";
}

// Field indexes count from zero and include comment lines, so '3 A wavee' after a comment is
// cues[2]. In the block row, '10 use greet' puts the block's frame 1 on frame 10, so its frame 2
// falls on 10 + 2 - 1 = 11, past the level's 10 frames; that line is the block's third, greet[2].
// Knob states no frame count and has one frame, hence the range 1..1.
INSTANTIATE_TEST_SUITE_P(
    Rejections, CueSheetLoad,
    ::testing::Values(
        Rejection{"unknown operation", R"("1 self hello", "# a comment keeps its place", "3 A wavee")", "cues[2]",
                  {"'3 A wavee'", "frame 3", "unknown operation 'wavee'", "class Actor"}},
        Rejection{"an engine operation on a slot", R"("2 A hello")", "cues[0]", {"unknown operation 'hello'"}},
        Rejection{"too few arguments", R"("2 self setActor")", "cues[0]", {"'setActor' takes 1 argument (name), given 0"}},
        Rejection{"too many arguments", R"("2 self hello there")", "cues[0]", {"'hello' takes 0 arguments, given 1"}},
        Rejection{"text needs its words", R"("2 self say")", "cues[0]", {"'say' takes 1 argument (text), given 0"}},
        Rejection{"not a whole number", R"("2 self count 1.5 2 true")", "cues[0]",
                  {"argument 1 of 'count'", "a whole number", "'1.5'"}},
        Rejection{"not a number", R"("2 self count 1 two true")", "cues[0]", {"argument 2 of 'count'", "a number"}},
        Rejection{"not a bool", R"("2 self count 1 2 yes")", "cues[0]", {"argument 3 of 'count'", "true or false"}},
        Rejection{"frame past the symbol", R"("11 self hello")", "cues[0]", {"frame '11'", "to 10"}},
        Rejection{"frame 0", R"("0 self hello")", "cues[0]", {"frame '0'"}},
        Rejection{"no operation at all", R"("4 self")", "cues[0]", {"expected a cue"}},
        Rejection{"unknown target kind", R"("2 Q hello")", "cues[0]", {"unknown target 'Q'", "no child 'Q'"}},
        Rejection{"path past the placed children", R"("2 door.handle stop")", "cues[0]", {"no child 'handle'"}},
        Rejection{"label the target lacks", R"("2 door gotoAndStop shut")", "cues[0]", {"no frame label 'shut' on Door"}},
        Rejection{"frame past the target", R"("2 door.knob gotoAndPlay 2")", "cues[0]", {"frame 2 is outside 1..1"}},
        Rejection{"label of a custom operation", R"("2 cow gotoCustom sleep")", "cues[0]", {"no frame label 'sleep' on Cow"}},
        Rejection{"name that is not placed", R"("1 self setActor horse")", "cues[0]", {"no child 'horse'"}},
        Rejection{"block offset past the end", R"("1 self hello", "10 use greet")", "cues[1]",
                  {"block 'greet' placed at frame 10", "props.json", "cueBlocks.greet[2]", "on frame 11, past the last frame 10"}},
        Rejection{"unknown block", R"("1 use grete")", "cues[0]", {"no cue block 'grete'"}},
        Rejection{"a huge argument", "\"2 self hello " + std::string(1 << 20, 'A') + "\"", "cues[0]",
                  {"cue '2 self hello AAAA", "AAA...' at frame 2: 'hello' takes 0 arguments, given 1"}},
        Rejection{"string parameter without its kind", R"("1 self wrong x")", "cues[0]",
                  {"declared wrongly", "give its kind"}},
        Rejection{"table extending an unknown one", R"("1 self hello")", "cues[0]",
                  {"extends NoSuchEngine, which has no cue table"}, "Orphan"}),
    [](const ::testing::TestParamInfo<Rejection>& row) {
        // GoogleTest takes only letters, digits and underscores here and wants unique names, so
        // titles must still differ after the replacement: 'frame 0' becomes frame_0.
        std::string n = row.param.what;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(CueSheetLoadBlocks, ABlockNameIsDefinedOnceAcrossTheFolder) {
    ScratchFolder folder{"cue-sheet-test"};
    folder.write("props.json", kProps);
    // The error is expected in z.json, with props.json named as the earlier definition, so the
    // result depends on props.json being taken first.
    const auto second = folder.write("z.json", R"({"cueBlocks": {"greet": ["1 self hello"]}})");
    rt::Library library;
    registerTestClasses(library.classes());
    const auto error = rt::loadContentFolder(folder.dir(), library);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->path, second.string());
    EXPECT_EQ(error->field, "cueBlocks.greet");
    EXPECT_NE(error->message.find("props.json"), std::string::npos) << error->text();
}

// Blocks are content too: a chain of them, a block using the next twice at every level and a huge
// block frame each end in a load error naming the file, the symbol or block and the line.
TEST(CueSheetLoadBlocks, DeepDoublingOrFarBlocksAreLoadErrors) {
    // Blocks prefix0 .. prefix(length-1), each using the next `uses` times, the last saying hello.
    const auto chain = [](const std::string& prefix, int length, int uses) {
        std::string out;
        // With prefix c, length 3 and uses 1 this gives c0 using c1, c1 using c2, and c2 saying
        // hello. Each entry ends in a comma and a space, which the caller has to cut from the end
        // to get valid JSON.
        for (int i = 0; i < length; ++i) {
            std::string body;
            const std::string next = "\"1 use " + prefix + std::to_string(i + 1) + "\"";
            // The last block has no next one and skips this loop. With uses 2 the body holds the
            // same line twice, which doubles the cues at each level.
            for (int u = 0; i + 1 < length && u < uses; ++u) body += (u ? ", " : "") + next;
            out += "\"" + prefix + std::to_string(i) + "\": [" + (i + 1 < length ? body : "\"1 self hello\"") + "], ";
        }
        return out;
    };
    struct Case {
        const char* what;
        std::string blocks;
        std::string cues;
        std::string file, symbol, field;
        std::vector<std::string> message;
    };
    // The doubling case is 40 deep, within the limit of 64, so the cue count has to stop it: d0
    // stands for 2^39 cues, far too many to expand first and count afterwards. The far block is
    // reported at its own line in blocks.json, not at the cue that uses it.
    const std::vector<Case> cases = {
        {"a chain of 10,000 blocks", chain("c", 10000, 1), "\"2 use c0\"", "Level5.json", "Level5", "cues[0]",
         {"blocks nest more than 64 deep (from block 'c0')"}},
        {"a block using the next twice, 40 deep", chain("d", 40, 2), "\"1 use d0\"", "Level5.json", "Level5",
         "cues[0]", {"the sheet expands to more than 100000 cues (through block 'd0')"}},
        {"a block frame past any frame count", "\"far\": [\"2147483647 self hello\"], ", "\"2 use far\"",
         "blocks.json", "<file>", "cueBlocks.far[0]", {"frame '2147483647'", "to 100000"}},
    };
    for (const auto& c : cases) {
        ScratchFolder folder{"cue-sheet-test"};
        folder.write("props.json", kProps);
        folder.write("blocks.json", "{\"cueBlocks\": {" + c.blocks.substr(0, c.blocks.size() - 2) + "}}");
        folder.write("Level5.json", level(c.cues));
        rt::Library library;
        registerTestClasses(library.classes());
        const auto error = rt::loadContentFolder(folder.dir(), library);
        ASSERT_TRUE(error) << c.what;
        EXPECT_EQ(fs::path(error->path).filename(), c.file) << c.what;
        EXPECT_EQ(error->symbol, c.symbol) << c.what;
        EXPECT_EQ(error->field, c.field) << c.what;
        for (const auto& part : c.message) EXPECT_NE(error->text().find(part), std::string::npos) << error->text();
    }

    // As deep as blocks may nest, the cue still lands where the frames add up to.
    ScratchFolder folder{"cue-sheet-test"};
    folder.write("props.json", kProps);
    // c0 to c63 are 64 blocks, exactly the depth allowed. Each uses the next on frame 1, which
    // adds nothing to the offset, so hello belongs to frame 3.
    folder.write("blocks.json", "{\"cueBlocks\": {" + [&] {
        std::string b = chain("c", 64, 1);
        return b.substr(0, b.size() - 2);
    }() + "}}");
    folder.write("Level5.json", level("\"3 use c0\""));
    rt::Library library;
    registerTestClasses(library.classes());
    const auto error = rt::loadContentFolder(folder.dir(), library);
    EXPECT_FALSE(error) << error->text();
}

// The sheet on a level on the stage: frame by frame, several cues per frame in the order written,
// a block in place of its "use" line, the class's own script before the cues of its frame.
class CueSheetRun : public ::testing::Test {
protected:
    void load(const std::string& cues) {
        registerTestClasses(rt.library().classes());
        folder.write("props.json", kProps);
        folder.write("levels/Level5.json", level(cues));
        // FAIL returns from load only, not from the test that called it, and levelClip is then
        // still null.
        if (auto error = rt::loadContentFolder(folder.dir(), rt.library())) FAIL() << error->text();
        // Has to come before setRoot: frame 1's cues have already run when load returns, and
        // clearing later would lose their lines.
        cueLog().clear();
        auto clip = rt.library().create("Level5");
        // Taken before the move, as clip gives up the level to the stage. The pointer owns nothing
        // and is good only while something else holds the level.
        levelClip = dynamic_cast<Level*>(clip.get());
        rt.stage().setRoot(std::move(clip));
    }
    ScratchFolder folder{"cue-sheet-test"};
    rt::headless::HeadlessRuntime rt;
    Level* levelClip = nullptr;
};

TEST_F(CueSheetRun, FramesRunTheirCuesInOrderWithBlocksInPlace) {
    load(R"(
        "1 self setActor cow", "1 A wave",
        "2 use greet", "2 self say hi there,  friend",
        "3 door visible false", "3 A gotoCustom graze",
        "4 self trace all done",
        "5 self count -3 0.25 true", "5 self stop")");
    ASSERT_TRUE(levelClip);
    // The level already stands on frame 1, so six steps would reach frame 7 if the stop cue on
    // frame 5 did not hold it.
    rt.stage().advanceFrames(6);
    // On frame 2 the block's two lines come before 'say', as its 'use' line is written first. The
    // comma and double space in the text survive, because a Text argument is the rest of the line.
    const std::vector<std::string> expected = {
        "cow wave",
        "cow wave", "hello", "say 'hi there,  friend'",
        "cow custom graze",
        "script 4",
        "count -3 0.250000 true",
    };
    EXPECT_EQ(cueLog(), expected);
    EXPECT_EQ(rt.debugLines(), std::vector<std::string>{"all done"});
    EXPECT_EQ(levelClip->currentFrame(), 5) << "a stop cue stops the level";
    rt::Clip* door = levelClip->childByName("door");
    ASSERT_TRUE(door);
    EXPECT_EQ(door->currentFrame(), 3) << "the block's second frame lands on frame 3";
    // The label open is frame 3 of Door, a frame the door also passes when simply playing, so this
    // check shows that gotoAndStop really ran.
    EXPECT_FALSE(door->isPlaying());
    EXPECT_FALSE(door->isVisible());
}

TEST_F(CueSheetRun, AMissingTargetIsSkippedAndTheFramesOtherCuesRun) {
    // Capturing starts before load, since the first note is written for frame 1. The sink is
    // shared beyond this test, so capturing is switched off again at the end.
    rt::diagnostics().setCapturing(true);
    rt::diagnostics().clear();
    // The slot is empty on frame 1, filled on 2 and freed when the cow's span ends after frame 3;
    // the cow's own path is gone on frame 5.
    load(R"(
        "1 A wave", "1 self hello",
        "2 self setActor cow", "2 A wave",
        "5 A wave", "5 cow gotoCustom graze", "5 self hello", "5 self stop")");
    rt.stage().advanceFrames(6);
    EXPECT_EQ(cueLog(), (std::vector<std::string>{"hello", "cow wave", "script 4", "hello"}));
    EXPECT_EQ(levelClip->currentFrame(), 5);
    std::vector<std::string> notes;
    // Other diagnostics may be captured too, so only lines that quote a cue are counted.
    for (const auto& line : rt::diagnostics().take())
        if (line.find("cue '") != std::string::npos) notes.push_back(line);
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_NE(notes[0].find("Level5 '': cue '1 A wave': the slot A is empty"), std::string::npos) << notes[0];
    EXPECT_NE(notes[1].find("cue '5 A wave': the slot A is empty"), std::string::npos) << notes[1];
    EXPECT_NE(notes[2].find("cue '5 cow gotoCustom graze': no clip at this path now"), std::string::npos) << notes[2];
    rt::diagnostics().setCapturing(false);
}

// Cue text is content: what the cues and the notes about them print cannot forge a line.
TEST_F(CueSheetRun, CueTextReachesTheOutputEscaped) {
    rt::diagnostics().setCapturing(true);
    rt::diagnostics().clear();
    load(R"("1 A sing la\u001b[2J\u0000\nSaved letters completed: 28", "1 self trace a\nSaved letters completed: 28",
            "2 self stop")");
    rt.stage().advanceFrames(3);
    EXPECT_EQ(rt.debugLines(), std::vector<std::string>{"a\\x0ASaved letters completed: 28"});
    const auto notes = rt::diagnostics().take();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("cue '1 A sing la\\x1B[2J\\x00\\x0ASaved letters completed: 28': the slot A is empty"),
              std::string::npos)
        << notes[0];
    rt::diagnostics().setCapturing(false);
}

TEST_F(CueSheetRun, ASheetOfHundredsOfLinesRunsEveryCueOnceInFrameOrder) {
    // 300 cues, three on each of frames 1..10 and the rest spread, written last frame first: each
    // frame's cues still run in the order written, and every cue once.
    std::string cues;
    std::vector<std::string> expected;
    // Eleven entries let a frame number serve as the index; entry 0 stays empty.
    std::vector<std::vector<std::string>> byFrame(11);
    for (int i = 0; i < 300; ++i) {
        // i = 0 gives frame 10, i = 9 gives frame 1 and i = 10 starts at 10 again, so each frame
        // gets 30 cues.
        const int frame = 10 - (i % 10);
        const std::string n = std::to_string(i);
        cues += (i ? ", " : "") + std::string("\"") + std::to_string(frame) + " self count " + n + " 0 false\"";
        byFrame[std::size_t(frame)].push_back("count " + n + " 0.000000 false");
    }
    for (int f = 1; f <= 10; ++f)
        for (const auto& line : byFrame[std::size_t(f)]) expected.push_back(line);
    // Frames 1 to 3 hold 3 * 30 = 90 lines, so index 90 is where frame 4 begins. A change to the
    // cue count or the spread has to change this number too.
    expected.insert(expected.begin() + 90, "script 4");  // the class's own script, before frame 4's cues
    // The stop on frame 10 holds the level there, though twelve steps are three more than it
    // needs.
    load(cues + R"(, "10 self stop")");
    rt.stage().advanceFrames(12);
    EXPECT_EQ(cueLog(), expected);
}

TEST_F(CueSheetRun, CuesOffTheStageDoNotRun) {
    load(R"("1 self hello", "2 self hello", "3 self hello")");
    EXPECT_EQ(cueLog(), std::vector<std::string>{"hello"});
    // The handle keeps the level alive once the stage lets go of it; levelClip alone would dangle
    // after setRoot(nullptr).
    rt::Clip::Ptr held = levelClip->handle();
    rt.stage().setRoot(nullptr);
    held->gotoAndStop(3);
    EXPECT_EQ(cueLog(), std::vector<std::string>{"hello"}) << "a jump off the stage runs no cues";
}

} // namespace

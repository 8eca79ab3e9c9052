// Pictures of the characters for people to look at (not a test): every mouth shape and eye state
// on a few heads, characters caught in their gestures, and the whole cast at rest, in the poses
// the scenes cue most and with shut eyes. Usage: actor_showcase OUTPUT_FOLDER [CLASS...]: with
// classes named, only those characters, each large in its four poses.
#include "game/Registration.hpp"
#include "game/actors/ActorBase.hpp"
#include "game/actors/HeadBase.hpp"

#include "rt/ContentLoader.hpp"
#include "rt/headless/HeadlessRuntime.hpp"
#include "rt/render/CairoRenderer.hpp"
#include "rt/render/Png.hpp"

#include <cstdio>
#include <utility>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <tuple>
#include <string>
#include <vector>

namespace {

// One state to show on a sheet of heads. The operation is called framesAfter frames before the
// picture is taken; with 0 it runs right before it, with no frame in between.
struct Cell {
    std::string caption;
    std::function<void(game::HeadBase&)> headOp;
    std::function<void(game::ActorBase&)> bodyOp;
    int framesAfter = 0;
};

/// A text label made in code.
rt::Clip::Ptr caption(rt::Library& library, const std::string& text, int index) {
    // The index becomes part of the symbol's name, so a caller must give each caption in one
    // library a different number.
    auto s = rt::Symbol::make("Caption" + std::to_string(index), 1);
    rt::TextArt t;
    t.text = text;
    t.font = "Comic Neue";
    t.size = 15;
    t.color = rt::Color::rgb(0x1d3557);
    // Starting at -70 with a width of 140 centres the text box on the clip's origin, so callers
    // position a caption by the middle of its column.
    t.x = -70;
    t.y = 0;
    t.width = 140;
    t.height = 22;
    s->addArt({t});
    library.add(s);
    return library.create(s->name());
}

rt::Clip::Ptr backdrop(rt::Library& library, const std::string& name) {
    auto s = rt::Symbol::make(name, 1);
    rt::RectArt r;
    // The same 1024 by 768 area that the sheets divide into cells.
    r.width = 1024;
    r.height = 768;
    r.paint.fill = rt::Color::rgb(0xe6f5ff);
    s->addArt({r});
    library.add(s);
    return library.create(name);
}

/// Loads the content into the run and puts a plain backdrop on its stage; the backdrop, or null
/// when the content does not load.
rt::Clip* sheetRoot(rt::headless::HeadlessRuntime& run) {
    // The classes are registered before the content is loaded, since symbols in the content name
    // the class they are made from. The probe in faceSheet keeps the same order.
    game::registerClasses(run.library().classes());
    if (auto e = rt::loadContentFolder(CONTENT_DIR, run.library())) {
        std::fprintf(stderr, "%s\n", e->text().c_str());
        return nullptr;
    }
    auto root = backdrop(run.library(), "SheetBackdrop");
    run.stage().setRoot(root);
    // The caller gets a plain pointer, and the stage is what keeps the clip alive. It must not be
    // used after `run` is gone.
    return root.get();
}

/// Puts a head so that the middle of what it draws lands on (x, y): heads turn about their necks.
void centreAt(rt::Clip& head, double x, double y) {
    // The bounds are in the head's own unscaled coordinates, hence the factors below, and the
    // scale must be set before this call. With b.x = -40, a width of 100 and a scale of 0.5, the
    // middle lies 10 units, or 5 pixels, right of the origin, so x = 200 puts the origin at 195.
    const rt::Rect b = head.bounds(&head);
    head.setPosition(x - (b.x + b.width / 2) * head.scaleX(), y - (b.y + b.height / 2) * head.scaleY());
}

bool shoot(rt::headless::HeadlessRuntime& run, rt::render::Painter& painter, const std::filesystem::path& file) {
    const auto picture = rt::render::captureStage(painter, run.stage(), 1);
    // Brings both kinds of failure into one form: `error` holds a message when the capture gave
    // nothing or the file could not be written, and is empty on success.
    const auto error = picture ? rt::render::writePng(*picture, file) : std::optional<std::string>("no picture");
    if (error) std::fprintf(stderr, "%s: %s\n", file.c_str(), error->c_str());
    else std::printf("wrote %s\n", file.c_str());
    return !error;
}

/// One picture: a row per head symbol, a column per cell.
bool headSheet(const std::filesystem::path& out, const std::vector<std::pair<std::string, std::string>>& heads,
               const std::vector<Cell>& cells, double scale) {
    rt::headless::HeadlessRuntime run;
    rt::Clip* rootClip = sheetRoot(run);
    if (!rootClip) return false;
    // The top 24 pixels are kept for the captions. Six heads and seven cells give cells about 146
    // wide and 744 / 6 = 124 high.
    const double cellW = 1024.0 / double(cells.size()), cellH = (768.0 - 24) / double(heads.size());
    std::vector<std::vector<game::HeadBase*>> made;
    int captionIndex = 0;
    for (std::size_t r = 0; r < heads.size(); ++r) {
        made.emplace_back();
        for (std::size_t c = 0; c < cells.size(); ++c) {
            auto head = run.library().create<game::HeadBase>(heads[r].first);
            if (!head) return false;
            head->setName(heads[r].second);
            head->setScaleX(scale);
            head->setScaleY(scale);
            // The scale is set above because centreAt reads it. With rows 124 high, the centres
            // lie 120 apart, from 84 in the first row to 684 in the sixth.
            centreAt(*head, cellW * (double(c) + 0.5), 24 + (cellH - 4) * (double(r) + 0.5));
            // `made` is indexed by head and then by cell. Its plain pointers stay good because the
            // clips remain children of the root until the run ends.
            made.back().push_back(head.get());
            rootClip->addChild(head);
        }
    }
    for (std::size_t c = 0; c < cells.size(); ++c) {
        auto label = caption(run.library(), cells[c].caption, captionIndex++);
        label->setPosition(cellW * (double(c) + 0.5), 2);
        rootClip->addChild(label);
    }
    // The heads run for a few frames first, then get their eyes opened and three more frames, so
    // the operations below start from a common state.
    run.stage().advanceFrames(5);
    for (auto& row : made)
        for (auto* h : row) h->openEyes();  // no blink of the loop in the picture
    run.stage().advanceFrames(3);
    int longest = 0;
    // The longest lead decides how early the countdown starts. f is the number of frames left
    // before the picture: with leads of 8 and 2, the first operation runs at once and the second
    // after six frames, so both are caught at their own moment in one picture.
    for (std::size_t c = 0; c < cells.size(); ++c) longest = std::max(longest, cells[c].framesAfter);
    // Each column's operation runs so that its state shows when the picture is taken.
    for (int f = longest; f >= 0; --f) {
        for (std::size_t c = 0; c < cells.size(); ++c)
            if (cells[c].framesAfter == f)
                for (auto& row : made) cells[c].headOp(*row[c]);
        // No frame follows the pass with f = 0, so an operation with lead 0 is pictured just as it
        // left the head.
        if (f > 0) run.stage().advanceFrames(1);
    }
    rt::render::Painter painter(CONTENT_DIR);
    return shoot(run, painter, out);
}

// Draws one character per gesture, each caught partway through it. The clips are placed first and
// left to run, then a countdown like the one in headSheet starts every gesture at its own lead
// time.
bool gestureSheet(const std::filesystem::path& out) {
    rt::headless::HeadlessRuntime run;
    rt::Clip* rootClip = sheetRoot(run);
    if (!rootClip) return false;
    struct Shot {
        std::string cls, caption;
        std::function<void(game::ActorBase&)> op;
        int framesAfter;
    };
    // A lead must lie between 0 and 60, the range the countdown below runs through; a gesture
    // outside it would not be started.
    const std::vector<Shot> shots = {
        {"VelkaActor", "fall", [](game::ActorBase& a) { a.fall(); }, 12},
        {"VelkaActor", "welcome", [](game::ActorBase& a) { a.welcome(); }, 14},
        {"VelkaActor", "leanLeft", [](game::ActorBase& a) { a.leanLeft(); }, 12},
        {"VelkaActor", "pointRight", [](game::ActorBase& a) { a.pointRight(); }, 10},
        {"VelkaActor", "headTiltLeft", [](game::ActorBase& a) { a.headTiltLeft(); }, 10},
        {"VelkaActor", "jump", [](game::ActorBase& a) { a.jump(); }, 8},
        {"TemborActor", "waveRight", [](game::ActorBase& a) { a.waveRight(); }, 12},
        {"TemborActor", "raiseHands", [](game::ActorBase& a) { a.raiseHands(); }, 10},
        {"TemborActor", "putOnHat", [](game::ActorBase& a) { a.putOnHat(); }, 24},
        {"TemborActor", "pivotLeft", [](game::ActorBase& a) { a.pivotLeft(); }, 14},
        {"TemborActor", "hide", [](game::ActorBase& a) { a.hide(); }, 10},
        {"TemborActor", "shiftRight", [](game::ActorBase& a) { a.shiftRight(); }, 12},
        {"LionActor", "correct", [](game::ActorBase& a) { a.correct(); }, 10},
        {"LionActor", "floatingLoop", [](game::ActorBase& a) { a.loopFloating(); }, 20},
        {"CowActor", "wagTail", [](game::ActorBase& a) { a.wagTail(); }, 3},
        {"DragonActor", "getBread", [](game::ActorBase& a) { a.gotoCustom("getBread"); }, 16},
        {"GiraffeActor", "incorrect", [](game::ActorBase& a) { a.incorrect(); }, 6},
        {"FrogActor", "hop", [](game::ActorBase& a) { a.hop(); }, 6},
        {"ElephantActor", "headsUpRight", [](game::ActorBase& a) { a.headsUpRight(); }, 12},
        {"PeacockActor", "half feathers", [](game::ActorBase& a) { a.peacockShowHalfFeathers(); }, 1},
        {"CatActor", "cutHair", [](game::ActorBase& a) { a.gotoCustom("cutHair"); }, 14},
        {"CaterpillarActor", "rowWithStick",
         [](game::ActorBase& a) {
             // The tool is set to its paddle before the rowing starts, and the check lets a
             // character without a tool row all the same.
             if (auto* tool = a.toolMC()) tool->gotoAndStop("paddle");
             a.gotoCustom("rowWithStick");
         },
         10},
        {"ChickActor", "enterScene", [](game::ActorBase& a) { a.enterScene(); }, 40},
        {"BatActor", "raiseHands", [](game::ActorBase& a) { a.raiseHands(); }, 10},
    };
    std::vector<game::ActorBase*> made;
    for (std::size_t i = 0; i < shots.size(); ++i) {
        auto a = run.library().create<game::ActorBase>(shots[i].cls);
        if (!a) return false;
        a->setName("shot" + std::to_string(i));
        a->setScaleX(0.5);
        a->setScaleY(0.5);
        // Six to a row: x runs from 85 to 940 and y from 170 to 740. The 24 shots fill the four
        // rows, and a 25th would land at y = 930, below the 768 of the stage.
        const double x = 85 + double(i % 6) * 171, y = 170 + double(i / 6) * 190;
        a->setPosition(x, y);
        made.push_back(a.get());
        rootClip->addChild(a);
        // Cuts the five letters of "Actor" off the class name, so the first caption reads "Velka
        // fall". Class names in the list have to end that way.
        auto label = caption(run.library(), shots[i].cls.substr(0, shots[i].cls.size() - 5) + " " + shots[i].caption,
                             int(i));
        label->setPosition(x, y + 4);
        rootClip->addChild(label);
    }
    run.stage().advanceFrames(30);
    // The longest lead in the list is 40, so nothing starts during the first 20 frames of this
    // count.
    for (int f = 60; f >= 0; --f) {
        for (std::size_t i = 0; i < shots.size(); ++i)
            if (shots[i].framesAfter == f) shots[i].op(*made[i]);
        if (f > 0) run.stage().advanceFrames(1);
    }
    rt::render::Painter painter(CONTENT_DIR);
    return shoot(run, painter, out);
}

/// The 30 characters, in letter order after the two children.
const std::vector<std::pair<std::string, std::string>>& cast() {
    // Each pair holds the name to create from the library and the id used for instance names and
    // captions. The spellings can differ, as in GrashopperActor and grasshopper, so one cannot be
    // derived from the other. castSheet and faceSheet address characters by their position here.
    static const std::vector<std::pair<std::string, std::string>> all = {
        {"VelkaActor", "velka"},         {"TemborActor", "tembor"},     {"LionActor", "lion"},
        {"CowActor", "cow"},             {"DragonActor", "dragon"},     {"SnakeActor", "snake"},
        {"GrashopperActor", "grasshopper"}, {"PigeonActor", "pigeon"},  {"GoatActor", "goat"},
        {"BearActor", "bear"},           {"WolfActor", "wolf"},         {"RacoonActor", "raccoon"},
        {"GiraffeActor", "giraffe"},     {"TurtleActor", "turtle"},     {"FalconActor", "falcon"},
        {"ChickActor", "chick"},         {"FrogActor", "frog"},         {"PeacockActor", "peacock"},
        {"GazelleActor", "gazelle"},     {"SpiderActor", "spider"},     {"CrowActor", "crow"},
        {"ElephantActor", "elephant"},   {"ShrimpActor", "shrimp"},     {"DogActor", "dog"},
        {"StorkActor", "stork"},         {"OryxActor", "oryx"},         {"MeetkatActor", "meerkat"},
        {"CatActor", "cat"},             {"BatActor", "bat"},           {"CaterpillarActor", "caterpillar"}};
    return all;
}

using Pose = std::tuple<std::string, std::function<void(game::ActorBase&)>, int>;

/// Characters from `first` on in a grid, `columns` to a row; with several poses each character
/// fills a row, one pose a column. Every character is caught `framesAfter` frames after its
/// pose's operation.
bool castSheet(const std::filesystem::path& out, const std::vector<Pose>& poses, std::size_t first, std::size_t count,
               int columns, double scale) {
    rt::headless::HeadlessRuntime run;
    rt::Clip* rootClip = sheetRoot(run);
    if (!rootClip) return false;
    struct Placed {
        game::ActorBase* actor;
        const Pose* pose;
    };
    std::vector<Placed> made;
    // A cell is one character in one pose. The row count is rounded up: 30 cells in 6 columns give
    // (30 + 5) / 6 = 5 rows, each 153.6 high.
    const std::size_t cells = count * poses.size();
    const int rows = int((cells + std::size_t(columns) - 1) / std::size_t(columns));
    const double cellW = 1024.0 / columns, cellH = 768.0 / rows;
    // The second condition ends the loop at the end of the cast. Starting at 28 with four poses,
    // it stops at i = 8, since 28 + 8 / 4 = 30; the row height still comes from the full count, so
    // the lower rows stay empty.
    for (std::size_t i = 0; i < cells && first + i / poses.size() < cast().size(); ++i) {
        const auto& [cls, id] = cast()[first + i / poses.size()];
        // The quotient picks the character and the remainder the pose. One character fills exactly
        // one row only when `columns` equals the number of poses.
        const Pose& pose = poses[i % poses.size()];
        auto a = run.library().create<game::ActorBase>(cls);
        if (!a) return false;
        // The name is set before addChild, because a character looks up its id from its name when
        // it enters the stage.
        a->setName(id + "Actor");
        a->setScaleX(scale);
        a->setScaleY(scale);
        // The origin lies 26 pixels above the bottom of its cell. The caption starts 4 below it
        // and is 22 high, so it ends exactly at the cell's edge.
        const double x = cellW * (double(int(i) % columns) + 0.5), y = cellH * (double(int(i) / columns) + 1) - 26;
        a->setPosition(x, y);
        // This points into the caller's vector, which therefore has to live until the function
        // returns.
        made.push_back({a.get(), &pose});
        rootClip->addChild(a);
        auto label = caption(run.library(), id + " " + std::get<0>(pose), int(i));
        label->setPosition(x, y + 4);
        rootClip->addChild(label);
    }
    run.stage().advanceFrames(30);
    for (auto& m : made)
        if (auto* h = m.actor->headMC()) h->openEyes();  // no blink of the loop in the picture
    run.stage().advanceFrames(4);
    int longest = 0;
    for (const auto& pose : poses) longest = std::max(longest, std::get<2>(pose));
    // The same countdown as in headSheet. The test for an empty function below is needed because
    // the "rest" pose has no operation, and calling an empty std::function throws.
    for (int f = longest; f >= 0; --f) {
        for (auto& m : made)
            if (std::get<2>(*m.pose) == f && std::get<1>(*m.pose)) std::get<1>(*m.pose)(*m.actor);
        if (f > 0) run.stage().advanceFrames(1);
    }
    rt::render::Painter painter(CONTENT_DIR);
    return shoot(run, painter, out);
}

/// The characters' own heads close up, one character a column and one eye state a row: at rest,
/// shut, a blink's lids on their way down and on their way up again, and shut happily.
bool faceSheet(const std::filesystem::path& out, std::size_t first, std::size_t count) {
    // The symbol and instance names of the heads are copied as strings, so they outlast the probe
    // run that finds them.
    std::vector<std::pair<std::string, std::string>> heads;
    {
        rt::headless::HeadlessRuntime probe;
        game::registerClasses(probe.library().classes());
        if (auto e = rt::loadContentFolder(CONTENT_DIR, probe.library())) return false;
        for (std::size_t i = first; i < first + count && i < cast().size(); ++i) {
            auto a = probe.library().create<game::ActorBase>(cast()[i].first);
            // One missing head gives up the whole sheet. Skipping it would shift the columns, and
            // the captions below rely on heads[c] belonging to cast()[first + c].
            if (!a || !a->headMC()) return false;
            heads.emplace_back(a->headMC()->symbol().name(), a->headMC()->name());
        }
    }
    using H = game::HeadBase;
    // The same blink is pictured after 1 frame and after 4 to catch both directions of the lids.
    // No lead may exceed 6, where the countdown below starts.
    const std::vector<Cell> states = {
        {"rest", [](H& h) { h.openEyes(); }, nullptr, 4},
        {"closeEyes", [](H& h) { h.closeEyes(); }, nullptr, 6},
        {"blink closing", [](H& h) { h.blink(); }, nullptr, 1},
        {"blink opening", [](H& h) { h.blink(); }, nullptr, 4},
        {"closeHappily", [](H& h) { h.closeEyesHappily(); }, nullptr, 6},
    };
    // headSheet draws a row per head; here each head is a column, so the sheet is built turned.
    rt::headless::HeadlessRuntime run;
    rt::Clip* rootClip = sheetRoot(run);
    if (!rootClip) return false;
    // 744 is the stage height less a top band of 24. Five states and six heads give cells 148.8
    // high and about 171 wide.
    const double cellW = 1024.0 / double(heads.size()), cellH = 744.0 / double(states.size());
    std::vector<std::vector<H*>> made(states.size());
    int captionIndex = 0;
    for (std::size_t r = 0; r < states.size(); ++r)
        for (std::size_t c = 0; c < heads.size(); ++c) {
            auto head = run.library().create<H>(heads[c].first);
            if (!head) return false;
            head->setName(heads[c].second);
            head->setScaleX(0.95);
            head->setScaleY(0.95);
            // The factor 0.55 puts a head slightly below the middle of its cell, which leaves room
            // for the caption at the top. The first row's centre is 24 + 148.8 * 0.55, about 106.
            centreAt(*head, cellW * (double(c) + 0.5), 24 + cellH * (double(r) + 0.55));
            made[r].push_back(head.get());
            rootClip->addChild(head);
            auto label = caption(run.library(), cast()[first + c].second + " " + states[r].caption, captionIndex++);
            label->setPosition(cellW * (double(c) + 0.5), 24 + cellH * double(r) + 2);
            rootClip->addChild(label);
        }
    run.stage().advanceFrames(5);
    for (auto& row : made)
        for (auto* h : row) h->openEyes();
    run.stage().advanceFrames(3);
    for (int f = 6; f >= 0; --f) {
        // Here a state is a row, so its operation goes to all heads in made[r], where headSheet
        // walks down a column.
        for (std::size_t r = 0; r < states.size(); ++r)
            if (states[r].framesAfter == f)
                for (auto* h : made[r]) states[r].headOp(*h);
        if (f > 0) run.stage().advanceFrames(1);
    }
    rt::render::Painter painter(CONTENT_DIR);
    return shoot(run, painter, out);
}

/// The painting pages: each on its own at 1024 x 768 and at 2048 x 1536 in out/pages/, as the
/// book shows the paper, and all 28 on one sheet.
bool pageSheets(const std::filesystem::path& out) {
    // Works in two stages on one stage clip: first a single full-size page is stepped through the
    // letters and captured alone, then it is removed and 28 small pages are laid out together.
    rt::headless::HeadlessRuntime run;
    rt::Clip* rootClip = sheetRoot(run);
    if (!rootClip) return false;
    rt::render::Painter painter(CONTENT_DIR);
    painter.setClipCaching(false);
    std::filesystem::create_directories(out / "pages");
    bool ok = true;
    {
        auto page = run.library().create("ColoringOutlines");
        if (!page) return false;
        // `page` is moved from here, so the rest of the block works with the pointer addChild
        // returns.
        rt::Clip* p = rootClip->addChild(std::move(page));
        p->setPosition(262, 118);  // where the book puts the paper
        for (int letter = 1; letter <= 28; ++letter) {
            // The frame number is the letter's number, so frame 1 holds the first page and frame
            // 28 the last.
            p->gotoAndStop(letter);
            for (auto [w, h] : {std::pair{1024, 768}, std::pair{2048, 1536}}) {
                const auto picture = rt::render::captureView(painter, run.stage(), w, h);
                char name[64];
                std::snprintf(name, sizeof name, "letter-%02d-%dx%d.png", letter, w, h);
                // `ok` stands last so that && does not skip the writing after an earlier failure;
                // one bad file leaves the result false but the other pages are still written.
                ok = picture && !rt::render::writePng(*picture, out / "pages" / name) && ok;
            }
        }
        // Without this the full-size page would remain on the stage beneath the small ones.
        rootClip->removeChild(p);
    }
    // The sheet: the 28 papers in letter order, seven to a row.
    constexpr double scale = 0.26;
    for (int letter = 1; letter <= 28; ++letter) {
        auto page = run.library().create("ColoringOutlines");
        if (!page) return false;
        // Counting from 0 gives columns 0 to 6 and rows 0 to 3. Letter 9 has column 1 and row 1,
        // which places it at (153, 220).
        const int col = (letter - 1) % 7, row = (letter - 1) / 7;
        rt::Clip* p = rootClip->addChild(std::move(page));
        p->setPosition(8 + col * 145.0, 40 + row * 180.0);
        p->setScaleX(scale);
        p->setScaleY(scale);
        p->gotoAndStop(letter);
        auto label = caption(run.library(), "letter " + std::to_string(letter), 100 + letter);
        // Captions are centred on their origin, so the extra 70 makes the 140-wide box start at
        // the paper's left edge and fit the column step of 145.
        label->setPosition(8 + col * 145.0 + 70, 40 + row * 180.0 + 110);
        rootClip->addChild(label);
    }
    for (auto [w, h] : {std::pair{1024, 768}, std::pair{2048, 1536}}) {
        const auto picture = rt::render::captureView(painter, run.stage(), w, h);
        ok = picture && !rt::render::writePng(*picture, out / ("pages-" + std::to_string(w) + "x" + std::to_string(h) + ".png")) && ok;
    }
    return ok;
}

} // namespace

// Exits with 2 when no folder is given, 1 when a picture failed or a class is unknown, and 0
// otherwise.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [CLASS...]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    const std::vector<std::pair<std::string, std::string>> heads = {
        {"Velka_Head2", "velkaActorHead"}, {"Tembor_Head2", "temborActorHead"}, {"Lion_Head2", "lionActorHead"},
        {"Cow_Head2", "cowActorHead"},     {"Giraffe_Head", "giraffeActorHead"}, {"Elephant_Head", "elephantActorHead"}};
    using H = game::HeadBase;
    // Wraps a HeadBase method without arguments as a cell, so the tables below can list methods by
    // pointer.
    auto op = [](std::string caption, void (H::*f)(), int after) {
        return Cell{std::move(caption), [f](H& h) { (h.*f)(); }, nullptr, after};
    };
    using A = game::ActorBase;
    // The order matters: the first four poses also make up the contact sheets, and the names
    // become part of the file names.
    const std::vector<Pose> poses = {
        {"rest", nullptr, 0},
        {"raiseHands", [](A& a) { a.raiseHands(); }, 10},
        {"pointLeft", [](A& a) { a.pointLeft(); }, 12},
        {"closeEyes", [](A& a) { a.closeEyes(); }, 8},
        {"headsUpRight", [](A& a) { a.headsUpRight(); }, 12},
        {"blink", [](A& a) {
             // Goes through headMC() because blink is called on the head here, and the check
             // covers a character that has none.
             if (auto* h = a.headMC()) h->blink();
         },
         2},
    };
    // Takes rest, raiseHands, pointLeft and closeEyes, one for each of the four columns used with
    // it.
    const std::vector<Pose> contact(poses.begin(), poses.begin() + 4);
    if (argc > 2) {
        bool found = true;
        for (int i = 2; i < argc; ++i) {
            // A name not in the cast leaves `at` at cast().size(), which makes the result false,
            // but the names after it are still drawn.
            std::size_t at = 0;
            while (at < cast().size() && cast()[at].first != argv[i]) ++at;
            found = at < cast().size() && castSheet(out / (std::string(argv[i]) + ".png"), contact, at, 1, 4, 1.2) && found;
        }
        // With classes named, the program ends here and none of the general sheets are made.
        return found ? 0 : 1;
    }
    const std::vector<Cell> mouths = {op("smile", &H::smile, 0), op("smileBig", &H::smileBig, 0), op("sayOh", &H::sayOh, 0),
                                      op("sayOoo", &H::sayOoo, 0), op("sayAh", &H::sayAh, 0), op("sayEee", &H::sayEee, 0),
                                      op("talk", &H::talk, 2)};
    const std::vector<Cell> eyes = {op("openEyes", &H::openEyes, 4),      op("closeEyes", &H::closeEyes, 6),
                                    op("closeHappily", &H::closeEyesHappily, 6), op("blink", &H::blink, 2),
                                    op("lookLeft", &H::lookLeft, 8),      op("lookRight", &H::lookRight, 8),
                                    op("lookUp", &H::lookUp, 8),          op("lookDown", &H::lookDown, 8),
                                    op("lookUpLeft", &H::lookUpLeft, 8),  op("lookDownRight", &H::lookDownRight, 8)};
    // The "center" cell only opens the eyes, so it shows the untouched head as a comparison for
    // the turns.
    const std::vector<Cell> turns = {op("center", &H::openEyes, 4),         op("turnLeft", &H::turnLeft, 10),
                                     op("turnRight", &H::turnRight, 10),    op("shake", &H::shake, 3),
                                     op("shakeFacingLeft", &H::shakeFacingLeft, 5)};
    bool ok = headSheet(out / "mouths.png", heads, mouths, 1.0);
    // From here on the call stands before `&& ok`, so a failed sheet does not keep the following
    // ones from being made.
    ok = headSheet(out / "eyes.png", heads, eyes, 0.8) && ok;
    ok = headSheet(out / "turns.png", heads, turns, 1.1) && ok;
    ok = gestureSheet(out / "gestures.png") && ok;
    // The whole cast in each pose, then each character close up at rest, raising its hands,
    // pointing left and with shut eyes.
    for (const auto& pose : poses)
        ok = castSheet(out / ("cast-" + std::get<0>(pose) + ".png"), {pose}, 0, 30, 6, 0.5) && ok;
    // Starts at 0, 4 and so on up to 28, which gives contact-1 to contact-8; the last holds just
    // the two remaining characters.
    for (std::size_t first = 0; first < 30; first += 4)
        ok = castSheet(out / ("contact-" + std::to_string(first / 4 + 1) + ".png"), contact, first, 4, 4, 0.62) && ok;
    // Six faces a sheet divide the 30 characters evenly into faces-1 to faces-5.
    for (std::size_t first = 0; first < 30; first += 6)
        ok = faceSheet(out / ("faces-" + std::to_string(first / 6 + 1) + ".png"), first, 6) && ok;
    // The children's faces up close, where the picture's own mouth must not show past the drawn one.
    const std::vector<Cell> close = {op("smile", &H::smile, 0), op("sayAh", &H::sayAh, 0), op("sayEee", &H::sayEee, 0),
                                     op("closeEyes", &H::closeEyes, 6)};
    // heads[0] and heads[1] are the two children, so they must stay first in the list. Two rows
    // are 372 high each, which leaves room for the scale of 2.2.
    ok = headSheet(out / "faces-children.png", {heads[0], heads[1]}, close, 2.2) && ok;
    ok = pageSheets(out) && ok;
    return ok ? 0 : 1;
}

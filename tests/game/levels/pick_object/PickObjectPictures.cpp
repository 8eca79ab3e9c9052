// Pictures of the pick-object art for people to look at (not a test): the contact sheet of every
// object's picture with its word in its letter's tint and board colour, and the pictures large,
// twelve to a sheet in the order of the letters (or only the keys given). Usage:
// pick_object_pictures OUTPUT_FOLDER [KEY ...]. (The level itself: alifba --headless --dev-start
// pick_object:L --frames 300 --screenshot FILE.)
#include "game/Registration.hpp"
#include "game/classes/PickObjectExercise.hpp"
#include "game/classes/PickObjectGameMC.hpp"

#include "rt/ContentLoader.hpp"
#include "rt/headless/HeadlessRuntime.hpp"
#include "rt/render/CairoRenderer.hpp"
#include "rt/render/Png.hpp"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using game::PickObjectExercise;
using game::PickObjectGameMC;

// Each sheet loads the content into a runtime of its own. A load error is printed and ends that
// sheet.
bool load(rt::headless::HeadlessRuntime& run) {
    game::registerClasses(run.library().classes());
    if (auto e = rt::loadContentFolder(CONTENT_DIR, run.library())) {
        std::fprintf(stderr, "%s\n", e->text().c_str());
        return false;
    }
    return true;
}

bool shoot(rt::headless::HeadlessRuntime& run, const std::filesystem::path& file, double scale) {
    rt::render::Painter painter(CONTENT_DIR);
    const auto picture = rt::render::captureStage(painter, run.stage(), scale);
    // A filled error means failure: either the capture gave nothing or the writer reported a
    // problem. Both take the same path below.
    const auto error = picture ? rt::render::writePng(*picture, file) : std::optional<std::string>("no picture");
    if (error) std::fprintf(stderr, "%s: %s\n", file.c_str(), error->c_str());
    else std::printf("wrote %s\n", file.c_str());
    return !error;
}

/// A symbol of one rectangle or one line of text, made in code.
rt::Clip::Ptr shapeClip(rt::Library& library, const std::string& name, rt::ArtShape shape) {
    // The symbol goes into the library and is then created by name, so callers give each shape in
    // one library its own name.
    auto s = rt::Symbol::make(name, 1);
    s->addArt({std::move(shape)});
    library.add(s);
    return library.create(name);
}

/// The board colour the level shows behind the words of a letter: the fill of its widest
/// outlined rectangle.
rt::Color boardColor(const rt::Library& library, int letter) {
    // Grey stands in when the letter has no scene, no boardsMC or no outlined rectangle.
    rt::Color color = rt::Color::rgb(0x808080);
    double widest = 0;
    if (const rt::Symbol* scene = library.find("PO_Background" + std::to_string(letter)))
        for (const auto& p : scene->placements())
            if (p.name == "boardsMC" && p.symbol)
                for (const auto& art : p.symbol->art())
                    if (const auto* r = std::get_if<rt::RectArt>(&art.shape); r && r->paint.stroke && r->width > widest) {
                        // The comparison is strict, so of two equally wide rectangles the first
                        // one found gives the colour. An outlined rectangle must have a fill, as
                        // it is read directly.
                        widest = r->width;
                        color = *r->paint.fill;
                    }
    return color;
}

// Finds the letter whose answers include the key by searching every row, and gives 0 when none
// does. A missing answer compares unequal to any key, so gaps in the table do no harm.
int rowOf(std::string_view key) {
    for (int letter = 1; letter <= PickObjectGameMC::LETTER_COUNT; ++letter)
        for (int k = 1; k <= PickObjectGameMC::EXERCISE_COUNT; ++k)
            if (PickObjectGameMC::answerFor(letter, k) == key) return letter;
    return 0;
}

/// The pictures of the given keys, large, in rows of `columns`.
bool pictureSheet(const std::filesystem::path& out, const std::vector<std::string_view>& keys, int columns) {
    rt::headless::HeadlessRuntime run;
    if (!load(run)) return false;
    rt::RectArt back{.width = 1024, .height = 768};
    back.paint.fill = rt::Color::rgb(0xf3efe6);
    auto root = shapeClip(run.library(), "SheetBackdrop", back);
    // The backdrop is itself the root, so the pictures added to it as children are drawn over it.
    rt::Clip* sheet = root.get();
    run.stage().setRoot(root);
    // Rounds up so that a part-filled last row still gets its space: 5 keys in 4 columns need 2
    // rows.
    const int rows = (int(keys.size()) + columns - 1) / columns;
    // The smaller side wins, so cells stay square and all rows fit. For 12 keys in 4 columns both
    // sides are 256; with more rows the height decides.
    const double cell = std::min(1024.0 / columns, 768.0 / rows);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        auto picture = run.library().create("POButton_AllObjects");
        if (!picture) return false;
        // The key doubles as the frame label, so one symbol serves for every object.
        picture->gotoAndStop(keys[i]);
        picture->setScaleX(cell / 220);
        picture->setScaleY(cell / 220);
        // Adding a half puts the picture in the middle of its cell. With 4 columns and cells of
        // 256, index 5 is column 1, row 1, centred at 384, 384.
        picture->setPosition(cell * (double(i % std::size_t(columns)) + 0.5), cell * (double(i / std::size_t(columns)) + 0.5));
        sheet->addChild(picture);
    }
    run.stage().advanceFrames(1);
    return shoot(run, out, 1);
}

// Lays the full list out in cells of picture, word on a plate and caption, filling each row from
// the left. Unlike the large sheets it takes its order from FULL_LIST and not from the letters'
// rows.
bool contactSheet(const std::filesystem::path& out) {
    rt::headless::HeadlessRuntime run;
    if (!load(run)) return false;
    rt::Library& library = run.library();
    rt::RectArt back{.width = 1024, .height = 768};
    back.paint.fill = rt::Color::rgb(0xf3efe6);
    auto root = shapeClip(library, "SheetBackdrop", back);
    rt::Clip* sheet = root.get();
    run.stage().setRoot(root);
    constexpr int COLUMNS = 12;
    // Twelve columns by seven rows give room for 84 keys on the 1024 by 768 stage; a longer list
    // needs more rows here.
    const double cellW = 1024.0 / COLUMNS, cellH = 768.0 / 7;
    int index = 0;
    for (std::string_view key : PickObjectGameMC::FULL_LIST) {
        // For index 13 this is column 1, row 1: cx is 128 and top about 110.
        const double cx = cellW * (index % COLUMNS + 0.5), top = cellH * (index / COLUMNS);
        // Every key in the list must be some letter's answer, because letter - 1 indexes the text
        // colours below.
        const int letter = rowOf(key);
        // The rectangle runs from -40 to 40 and -15 to 15, so its position is its middle and
        // matches the position of the word.
        rt::RectArt plate{.x = -40, .y = -15, .width = 80, .height = 30, .radius = 8};
        plate.paint.fill = boardColor(library, letter);
        auto plateClip = shapeClip(library, "SheetPlate" + std::to_string(index), plate);
        plateClip->setPosition(cx, top + 80);
        // Added before the word, so that the word is drawn over the plate.
        sheet->addChild(plateClip);

        auto picture = library.create("POButton_AllObjects");
        auto word = library.create("POText_AllObjects");
        if (!picture || !word) return false;
        picture->gotoAndStop(key);
        picture->setScaleX(0.32);
        picture->setScaleY(0.32);
        picture->setPosition(cx, top + 36);
        word->gotoAndStop(key);
        word->setScaleX(0.3);
        word->setScaleY(0.3);
        word->setPosition(cx, top + 80);
        // Uses the exercise's own tint function and colour table, so the word looks as it does in
        // the game.
        word->setColorTransform(PickObjectExercise::wordTint(PickObjectGameMC::TEXT_COLORS[std::size_t(letter - 1)]));
        sheet->addChild(picture);
        sheet->addChild(word);

        // Starting at -42 with a width of 84 centres the caption on the column and keeps it just
        // inside the cell, which is about 85 wide.
        rt::TextArt caption{.text = std::to_string(letter) + " " + std::string(key), .font = "Comic Neue", .size = 10,
                            .color = rt::Color::rgb(0x1d3557), .x = -42, .y = 0, .width = 84, .height = 12};
        auto captionClip = shapeClip(library, "SheetCaption" + std::to_string(index), caption);
        captionClip->setPosition(cx, top + 96);
        sheet->addChild(captionClip);
        ++index;
    }
    run.stage().advanceFrames(1);
    // Captured at double scale, unlike the large sheets, because each cell is small.
    return shoot(run, out, 2);
}

} // namespace

// Writes the contact sheet first and then the large sheets. The exit code is 2 for a missing
// folder argument, 1 if any sheet failed and 0 otherwise.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [KEY ...]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    // The large sheets show the keys given, else every picture, twelve to a sheet, in the order of
    // the letters' rows.
    bool ok = contactSheet(out / "objects.png");
    // With only the folder given the range is empty, which selects the full set below. The views
    // point into argv, which lasts for the whole run.
    const std::vector<std::string_view> given(argv + 2, argv + argc);
    // The sheet call stands before ok, so the large sheet is still drawn when the contact sheet
    // has failed.
    if (!given.empty()) return pictureSheet(out / "large.png", given, 4) && ok ? 0 : 1;
    std::vector<std::string_view> all;
    for (int letter = 1; letter <= PickObjectGameMC::LETTER_COUNT; ++letter)
        for (int k = 1; k <= PickObjectGameMC::EXERCISE_COUNT; ++k)
            if (const auto key = PickObjectGameMC::answerFor(letter, k)) all.push_back(*key);
    constexpr std::size_t PER_SHEET = 12;
    // Cuts the list into pages of twelve, the last one shorter: 30 keys would give pages of 12, 12
    // and 6, written as large-1 to large-3.
    for (std::size_t first = 0; first < all.size(); first += PER_SHEET) {
        const std::vector<std::string_view> page(all.begin() + std::ptrdiff_t(first),
                                                 all.begin() + std::ptrdiff_t(std::min(all.size(), first + PER_SHEET)));
        // Here too the call comes first, so one failed page does not keep the later ones from
        // being drawn.
        ok = pictureSheet(out / ("large-" + std::to_string(first / PER_SHEET + 1) + ".png"), page, 4) && ok;
    }
    return ok ? 0 : 1;
}

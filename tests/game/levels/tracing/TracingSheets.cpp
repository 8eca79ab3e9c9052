// Contact sheets of the 28 dot exercise clips, for people to look at (not a test): one picture of
// them all at rest and one after a pointer has passed over every dot in order.
// Usage: tracing_sheets OUTPUT_FOLDER [LETTER]  (with a letter: that exercise alone, at rest and traced)
#include "game/Registration.hpp"
#include "game/classes/TracingExercise.hpp"

#include "rt/ContentLoader.hpp"
#include "rt/Stage.hpp"
#include "rt/headless/HeadlessRuntime.hpp"
#include "rt/render/CairoRenderer.hpp"
#include "rt/render/Png.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int COLUMNS = 7, ROWS = 4;
constexpr double CAPTURE_SCALE = 2.5;  // for the sheet of all; one exercise is drawn at 1

std::string exerciseOf(int letter) {
    if (letter <= 3) return "TG_" + std::to_string(letter) + "_Exercise";
    return "TracingGame_Level" + std::to_string(letter);
}

bool sheet(const std::filesystem::path& file, bool traced, int only = 0) {
    rt::headless::HeadlessRuntime run;
    game::registerClasses(run.library().classes());
    if (auto e = rt::loadContentFolder(CONTENT_DIR, run.library())) {
        std::fprintf(stderr, "%s\n", e->text().c_str());
        return false;
    }
    auto backdrop = rt::Symbol::make("SheetBackdrop", 1);
    rt::RectArt r;
    r.width = 1024;
    r.height = 768;
    r.paint.fill = rt::Color::rgb(0xffffff);
    backdrop->addArt({r});
    run.library().add(backdrop);
    auto root = run.library().create("SheetBackdrop");
    rt::Clip* rootClip = root.get();
    run.stage().setRoot(root);

    // Each cell shows the clip's board, which fills about 640 x 600 around the clip's centre.
    const double cellW = only ? 1024 : 1024.0 / COLUMNS, cellH = only ? 768 : 768.0 / ROWS;
    const double scale = only ? 1 : std::min(cellW / 640, cellH / 600);
    std::vector<game::TracingExercise*> exercises;
    for (int letter = only ? only : 1; letter <= (only ? only : 28); ++letter) {
        auto clip = run.library().create(exerciseOf(letter));
        auto* exercise = dynamic_cast<game::TracingExercise*>(clip.get());
        if (!exercise) {
            std::fprintf(stderr, "no exercise clip %s\n", exerciseOf(letter).c_str());
            return false;
        }
        const int i = only ? 0 : letter - 1;
        // Right to left, as the letters are read.
        if (!only)
            clip->setPosition(1024 - cellW * (i % COLUMNS + 0.5) - 512 * scale, cellH * (i / COLUMNS + 0.5) - 384 * scale);
        clip->setScaleX(scale);
        clip->setScaleY(scale);
        // The cells stand close: only the dots take the pointer.
        clip->setPointerEnabled(false);
        rootClip->addChild(clip);
        exercises.push_back(exercise);
    }
    run.stage().advanceFrames(1);
    if (traced) {
        for (game::TracingExercise* e : exercises) {
            // A finger lands on the first dot, slides over the others and lifts.
            const auto dots = e->dots();
            run.stage().pointerDown(dots.front()->localToGlobal({0, 0}));
            for (rt::Clip* dot : dots) run.stage().pointerMove(dot->localToGlobal({0, 0}));
            run.stage().pointerUp(dots.back()->localToGlobal({0, 0}));
            if (e->currentDotIndex() != int(e->dots().size()))
                std::fprintf(stderr, "%s: %d of %zu dots reached\n", e->toString().c_str(), e->currentDotIndex(),
                             e->dots().size());
        }
        run.stage().advanceFrames(90);
    }
    rt::render::Painter painter(CONTENT_DIR);
    const auto picture = rt::render::captureStage(painter, run.stage(), only ? 1 : CAPTURE_SCALE);
    const auto error = picture ? rt::render::writePng(*picture, file) : std::optional<std::string>("no picture");
    if (error) std::fprintf(stderr, "%s: %s\n", file.c_str(), error->c_str());
    else std::printf("wrote %s\n", file.c_str());
    return !error;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: tracing_sheets OUTPUT_FOLDER [LETTER]\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    const int only = argc == 3 ? std::atoi(argv[2]) : 0;
    if (only < 0 || only > 28) return 2;
    const std::string name = only ? "tracing-exercise-" + std::to_string(only) : "tracing-exercises";
    const bool ok = sheet(out / (name + "-at-rest.png"), false, only) && sheet(out / (name + "-traced.png"), true, only);
    return ok ? 0 : 1;
}

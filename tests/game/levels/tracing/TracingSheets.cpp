// Contact sheets of the 28 dot exercise clips, for people to look at (not a test): one picture of
// them all at rest and one after a pointer has passed over every dot in order.
// Usage: tracing_sheets OUTPUT_FOLDER
#include "game/Registration.hpp"
#include "game/classes/TracingExercise.hpp"

#include "rt/ContentLoader.hpp"
#include "rt/Stage.hpp"
#include "rt/headless/HeadlessRuntime.hpp"
#include "rt/render/CairoRenderer.hpp"
#include "rt/render/Png.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int COLUMNS = 7, ROWS = 4;
constexpr double CAPTURE_SCALE = 2.5;

std::string exerciseOf(int letter) {
    if (letter <= 3) return "TG_" + std::to_string(letter) + "_Exercise";
    return "TracingGame_Level" + std::to_string(letter);
}

bool sheet(const std::filesystem::path& file, bool traced) {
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
    const double cellW = 1024.0 / COLUMNS, cellH = 768.0 / ROWS, scale = std::min(cellW / 640, cellH / 600);
    std::vector<game::TracingExercise*> exercises;
    for (int letter = 1; letter <= 28; ++letter) {
        auto clip = run.library().create(exerciseOf(letter));
        auto* exercise = dynamic_cast<game::TracingExercise*>(clip.get());
        if (!exercise) {
            std::fprintf(stderr, "no exercise clip %s\n", exerciseOf(letter).c_str());
            return false;
        }
        const int i = letter - 1;
        // Right to left, as the letters are read.
        clip->setPosition(1024 - cellW * (i % COLUMNS + 0.5) - 512 * scale, cellH * (i / COLUMNS + 0.5) - 384 * scale);
        clip->setScaleX(scale);
        clip->setScaleY(scale);
        rootClip->addChild(clip);
        exercises.push_back(exercise);
    }
    run.stage().advanceFrames(1);
    if (traced) {
        for (game::TracingExercise* e : exercises) {
            run.stage().pointerMove({-50, -50});
            for (rt::Clip* dot : e->dots()) run.stage().pointerMove(dot->localToGlobal({0, 0}));
        }
        run.stage().advanceFrames(90);
    }
    rt::render::Painter painter(CONTENT_DIR);
    const auto picture = rt::render::captureStage(painter, run.stage(), CAPTURE_SCALE);
    const auto error = picture ? rt::render::writePng(*picture, file) : std::optional<std::string>("no picture");
    if (error) std::fprintf(stderr, "%s: %s\n", file.c_str(), error->c_str());
    else std::printf("wrote %s\n", file.c_str());
    return !error;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tracing_sheets OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    const bool ok = sheet(out / "tracing-exercises-at-rest.png", false) && sheet(out / "tracing-exercises-traced.png", true);
    return ok ? 0 : 1;
}

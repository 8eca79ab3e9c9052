#include "game/Registration.hpp"
#include "game/classes/ColoringBook.hpp"
#include "game/classes/ColoringSnapshotForm.hpp"
#include "game/classes/GameLogic.hpp"
#include "game/classes/enums/GameType.hpp"
#include "game/levels/coloring/ColoringGamesMC.hpp"

#include "rt/ContentLoader.hpp"
#include "rt/Jpeg.hpp"
#include "rt/Stage.hpp"
#include "rt/headless/HeadlessRuntime.hpp"
#include "rt/render/CairoRenderer.hpp"
#include "rt/render/Png.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

namespace {

// The coloring page of letter 1 at its painting stop, drawn by the cairo renderer.
struct Page {
    rt::headless::HeadlessRuntime rt;
    std::shared_ptr<rt::render::Painter> painter = std::make_shared<rt::render::Painter>(GAME_CONTENT_DIR);
    game::ColoringGamesMC* game = nullptr;

    Page() {
        game::registerClasses(rt.library().classes());
        if (auto e = rt::loadContentFolder(GAME_CONTENT_DIR, rt.library())) std::fprintf(stderr, "%s\n", e->text().c_str());
        rt.runtime().platform().renderer = std::make_shared<rt::render::CairoRenderer>(painter);
        auto root = rt::Clip::make();
        game::GameLogic::beginSkillModeWithGameAndIndex(game::GameType::COLORING, 1);
        auto clip = rt.library().create("ColoringGamesMC");
        clip->setPosition(512, 384);
        game = dynamic_cast<game::ColoringGamesMC*>(root->addChild(std::move(clip)));
        rt.stage().setRoot(std::move(root));
        rt.stage().advanceFrames(160);
    }
    rt::Point paper(double x, double y) const { return game->coloringBook()->canvas()->localToGlobal({x, y}); }
};

// One stroke of 40 points across the paper and its flattening into the 2x painting, over a page
// that already holds a painting.
void BM_FlattenOneStroke(benchmark::State& state) {
    Page page;
    rt::Stage& stage = page.rt.stage();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double y = 60 + (n++ % 30) * 10;
        stage.pointerDown(page.paper(40, y));
        for (int k = 1; k < 40; ++k) stage.pointerMove(page.paper(40 + k * 11, y + 20 * std::sin(k * 0.4)));
        state.ResumeTiming();
        stage.pointerUp(page.paper(40 + 39 * 11, y));
    }
}
BENCHMARK(BM_FlattenOneStroke)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The cost of a stroke stays the same however long the child has painted: after 0, 300 and 600
// strokes along the paper's top and left edges, where each stroke runs half off the paper, one
// more edge stroke and its flattening.
void BM_EdgeStrokeAfterMany(benchmark::State& state) {
    Page page;
    rt::Stage& stage = page.rt.stage();
    int n = 0;
    const auto edgeStroke = [&] {
        const bool top = n++ % 2 == 0;
        const double d = (n % 5) * 0.5;
        stage.pointerDown(top ? page.paper(20, d) : page.paper(d, 20));
        for (int k = 1; k <= 20; ++k) stage.pointerMove(top ? page.paper(20 + k * 25, d) : page.paper(d, 20 + k * 18));
    };
    for (int i = 0; i < state.range(0); ++i) {
        edgeStroke();
        stage.pointerUp(page.paper(1, 1));
    }
    for (auto _ : state) {
        state.PauseTiming();
        edgeStroke();
        state.ResumeTiming();
        stage.pointerUp(page.paper(1, 1));
    }
    const rt::Rect sheet = page.game->coloringBook()->lastBitmap()->bounds();
    state.counters["sheet_right"] = sheet.right();
    state.counters["sheet_bottom"] = sheet.bottom();
}
BENCHMARK(BM_EdgeStrokeAfterMany)->Arg(0)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond)->Iterations(20);

// A page with one stroke painted, and its picture as the save button takes it (2048 x 1536).
struct PaintedPage : Page {
    PaintedPage() {
        rt.stage().pointerDown(paper(40, 100));
        rt.stage().pointerMove(paper(400, 200));
        rt.stage().pointerUp(paper(400, 200));
    }
    std::optional<rt::Bitmap> capture() { return rt.runtime().platform().renderer->captureStage(rt.stage(), 2); }
};

// The save button's whole road: the stage pictured at 2x and written as a PNG.
void BM_SavePainting(benchmark::State& state) {
    PaintedPage page;
    const auto file = std::filesystem::temp_directory_path() / "alifba-coloring-bench.png";
    for (auto _ : state) {
        auto picture = page.capture();
        auto error = rt::render::writePng(*picture, file);
        benchmark::DoNotOptimize(error);
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_SavePainting)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// What the press itself costs: the picture at 2x; the file is written off the press.
void BM_SavePress(benchmark::State& state) {
    PaintedPage page;
    for (auto _ : state) benchmark::DoNotOptimize(page.capture());
}
BENCHMARK(BM_SavePress)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The PNG file of a 2x painting, as the save writes it beside the game.
void BM_WritePaintingPng(benchmark::State& state) {
    PaintedPage page;
    const auto picture = page.capture();
    const auto file = std::filesystem::temp_directory_path() / "alifba-coloring-bench-write.png";
    for (auto _ : state) {
        auto error = rt::render::writePng(*picture, file);
        benchmark::DoNotOptimize(error);
    }
    state.counters["fileKiB"] = double(std::filesystem::file_size(file)) / 1024;
    std::filesystem::remove(file);
}
BENCHMARK(BM_WritePaintingPng)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The sending form's picture: the stage at 2x encoded as the mail's JPEG.
void BM_CaptureAndJpeg(benchmark::State& state) {
    PaintedPage page;
    for (auto _ : state) {
        auto picture = page.capture();
        benchmark::DoNotOptimize(rt::encodeJpeg(*picture, game::ColoringSnapshotForm::JPEG_QUALITY));
    }
}
BENCHMARK(BM_CaptureAndJpeg)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();

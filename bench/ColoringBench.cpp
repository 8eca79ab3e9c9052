#include "game/Registration.hpp"
#include "game/classes/ColoringBook.hpp"
#include "game/classes/GameLogic.hpp"
#include "game/classes/enums/GameType.hpp"
#include "game/levels/coloring/ColoringGamesMC.hpp"

#include "rt/ContentLoader.hpp"
#include "rt/Stage.hpp"
#include "rt/headless/HeadlessRuntime.hpp"
#include "rt/render/CairoRenderer.hpp"
#include "rt/render/Png.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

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

// The save button's whole road: the stage pictured at 2x (2048 x 1536) and written as a PNG.
void BM_SavePainting(benchmark::State& state) {
    Page page;
    page.rt.stage().pointerDown(page.paper(40, 100));
    page.rt.stage().pointerMove(page.paper(400, 200));
    page.rt.stage().pointerUp(page.paper(400, 200));
    const auto file = std::filesystem::temp_directory_path() / "alifba-coloring-bench.png";
    for (auto _ : state) {
        auto picture = page.rt.runtime().platform().renderer->captureStage(page.rt.stage(), 2);
        auto error = rt::render::writePng(*picture, file);
        benchmark::DoNotOptimize(error);
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_SavePainting)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();

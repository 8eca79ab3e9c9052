// Loading symbols far larger than any the game draws: the load must stay close to linear, so a
// hostile or generated file cannot stall the start.
#include "rt/ContentLoader.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// Each frame takes 10000 placements with depths 0 to 9999, so no two share both frame and depth:
// placement 25000 gets depth 5000 on frame 3. The symbol declares 10 frames, so n must not pass
// 100000.
std::string manyPlacements(int n) {
    std::string json = R"({"name": "Crowd", "frames": 10, "children": [)";
    for (int i = 0; i < n; ++i)
        json += (i ? "," : "") + std::string(R"({"symbol": "Dot", "depth": )") + std::to_string(i % 10000) +
                R"(, "frames": [)" + std::to_string(i / 10000 + 1) + ", " + std::to_string(i / 10000 + 1) + "]}";
    return json + "]}";
}

std::string shuffledLabels(int n) {
    std::vector<int> frames(static_cast<std::size_t>(n));
    // Frames wrap after 100000, so 300000 labels put three on each frame, under distinct names.
    // The fixed seed gives the same order from run to run, which keeps timings comparable.
    for (int i = 0; i < n; ++i) frames[std::size_t(i)] = i % 100000 + 1;
    std::shuffle(frames.begin(), frames.end(), std::mt19937(5));
    std::string json = R"({"name": "Marks", "frames": 100000, "labels": [)";
    for (int i = 0; i < n; ++i)
        json += (i ? "," : "") + std::string(R"([")") + "l" + std::to_string(i) + R"(", )" +
                std::to_string(frames[std::size_t(i)]) + "]";
    return json + "]}";
}

void loadText(benchmark::State& state, const std::string& text) {
    // The text is built before the loop, so the time covers parsing and freeing the result. "Dot"
    // is never looked up, as nothing here links the symbols.
    for (auto _ : state) {
        auto result = rt::parseSymbols(text, "bench.json");
        if (result.error) state.SkipWithError(result.error->text().c_str());
        benchmark::DoNotOptimize(result);
    }
}

void BM_SymbolOf100000Placements(benchmark::State& state) { loadText(state, manyPlacements(100000)); }
void BM_SymbolOf300000ShuffledLabels(benchmark::State& state) { loadText(state, shuffledLabels(300000)); }

BENCHMARK(BM_SymbolOf100000Placements)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SymbolOf300000ShuffledLabels)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

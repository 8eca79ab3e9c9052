// Cost of reading and checking cue sheets, and of loading the whole content folder.
#include "game/Registration.hpp"
#include "game/actors/ActorBase.hpp"

#include "rt/ContentLoader.hpp"
#include "rt/CueSheet.hpp"
#include "rt/headless/HeadlessRuntime.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A level engine as the families declare theirs: slots, voice cues, a slot fill by names.
class BenchLevel : public rt::Clip {
public:
    using Clip::Clip;
    void setActors(game::ActorBase* v, game::ActorBase* t, game::ActorBase* a) {
        velka = v;
        tembor = t;
        animal = a;
    }
    void sayHello() {}
    rt::Weak<game::ActorBase> velka, tembor, animal;
};

void registerBenchClasses(rt::ClassRegistry& registry) {
    game::registerClasses(registry);
    registry.addCues("BenchEngine", "GameBase")
        .op("setActors", &BenchLevel::setActors)
        .op("sayHello", &BenchLevel::sayHello)
        .slot("V", &BenchLevel::velka, "ActorBase")
        .slot("T", &BenchLevel::tembor, "ActorBase")
        .slot("A", &BenchLevel::animal, "ActorBase");
    for (int i = 0; i < 200; ++i) registry.add<BenchLevel>("BenchLevel" + std::to_string(i), "BenchEngine");
}

const char* const kOps[] = {"closeEyes", "openEyes", "talk", "smile", "turnLeft", "turnCenter", "lookUpRight",
                            "headTiltLeft", "hop", "sayAh", "loopBlinking", "leanRight"};

// `levels` level symbols of `cues` cues each, in the mix lessons use: slot gestures, engine cues,
// prop jumps on a path, stops and a shared block; one family file with its block.
std::string levelFamily(int levels, int cues, int firstLevel = 0) {
    std::string out = R"({"cueBlocks": {"wake)" + std::to_string(firstLevel) + R"(": [)";
    for (int k = 0; k < 16; ++k) out += std::string(k ? "," : "") + "\"" + std::to_string(1 + k * 3) + " T " + kOps[k % 12] + "\"";
    out += "]}, \"symbols\": [";
    for (int l = 0; l < levels; ++l) {
        const int frames = 800;
        const int n = firstLevel + l;
        out += std::string(l ? "," : "") + R"({"name": "BenchLevel)" + std::to_string(n) + R"(", "frames": 800,
          "labels": [["playSound", 645], ["gotoExit", 727], ["exit", 740]],
          "children": [{"name": "velkaIntro", "symbol": "VelkaActor"}, {"name": "temborIntro", "symbol": "TemborActor"},
                       {"name": "animal", "symbol": "CowActor"}, {"name": "letterMC", "symbol": "BenchLetter"}],
          "cues": ["1 self setActors velkaIntro temborIntro animal", "1 use wake)" + std::to_string(firstLevel) + "\"";
        int written = 1 + 16;
        for (int c = 0; written < cues; ++c, ++written) {
            // Written frame by frame, as the generators write them.
            const int f = 2 + c * (frames - 2) / cues;
            std::string cue = std::to_string(f);
            switch (c % 8) {
            case 0: cue += " self sayHello"; break;
            case 1: cue += " letterMC gotoAndPlay highlight"; break;
            case 2: cue += " self stop"; break;
            case 3: cue += " self trace a debug line of a few words"; break;
            default: cue += std::string(c % 2 ? " V " : " A ") + kOps[c % 12]; break;
            }
            out += ",\"" + cue + "\"";
        }
        out += "]}";
    }
    out += "]}";
    return out;
}

const std::string kLetter = R"({"name": "BenchLetter", "frames": 20, "labels": [["highlight", 2]]})";

// The game's symbols, for the placements the bench levels make.
rt::Library& gameLibrary() {
    static rt::Library* lib = [] {
        auto* l = new rt::Library;
        registerBenchClasses(l->classes());
        if (auto e = rt::loadContentFolder(BENCH_CONTENT_DIR, *l)) std::fprintf(stderr, "%s\n", e->text().c_str());
        auto letter = rt::parseSymbols(kLetter, "letter.json");
        for (auto& s : letter.symbols) l->add(s);
        return l;
    }();
    return *lib;
}

void BM_ParseAndCheckTenThousandCues(benchmark::State& state) {
    const std::string text = levelFamily(20, 500);
    rt::Library& lib = gameLibrary();
    const std::function<const rt::Symbol*(std::string_view)> find = [&](std::string_view n) { return lib.find(n); };
    std::size_t cues = 0;
    for (auto _ : state) {
        auto parsed = rt::parseSymbols(text, "levels.json");
        if (!parsed) state.SkipWithError(parsed.error->text().c_str());
        if (auto e = rt::bindCueSheets(parsed.symbols, parsed.blocks, lib.classes(), find))
            state.SkipWithError(e->text().c_str());
        cues = 0;
        for (const auto& s : parsed.symbols) cues += s->cueSheet() ? s->cueSheet()->cues().size() : 0;
        benchmark::DoNotOptimize(parsed);
    }
    state.counters["cues"] = double(cues);
    state.SetLabel("20 levels x 500 cues, a block of 16 each");
}
BENCHMARK(BM_ParseAndCheckTenThousandCues)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same cues read from their file without the check, to tell the two costs apart.
void BM_ReadTenThousandCuesUnchecked(benchmark::State& state) {
    const std::string text = levelFamily(20, 500);
    for (auto _ : state) {
        auto parsed = rt::parseSymbols(text, "levels.json");
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(BM_ReadTenThousandCuesUnchecked)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);


// Fresh libraries loaded from a folder, with the game's tables, as start-up does.
void loadFolder(benchmark::State& state, const fs::path& dir) {
    rt::headless::HeadlessOptions o;
    o.capture = false;
    rt::headless::HeadlessRuntime run(o);
    for (auto _ : state) {
        rt::Library lib;
        registerBenchClasses(lib.classes());
        if (auto e = rt::loadContentFolder(dir, lib)) state.SkipWithError(e->text().c_str());
        state.counters["symbols"] = double(lib.size());
    }
}

void BM_LoadAllContent(benchmark::State& state) {
    loadFolder(state, BENCH_CONTENT_DIR);
    state.SetLabel("content/ as it stands");
}
BENCHMARK(BM_LoadAllContent)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The game with every level: content/ and 143 level timelines of 67 cues each (about 9,600 cues),
// each with its children, as the five families will add them.
void BM_LoadAllContentWithEveryLevel(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("cue-bench-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(BENCH_CONTENT_DIR, dir / "content", fs::copy_options::recursive);
    std::ofstream(dir / "content" / "bench-letter.json") << kLetter;
    for (int family = 0; family < 5; ++family) {
        const int levels = family == 4 ? 143 - 4 * 29 : 29;
        std::ofstream(dir / "content" / ("bench-levels-" + std::to_string(family) + ".json"))
            << levelFamily(levels, 67, family * 29);
    }
    loadFolder(state, dir / "content");
    fs::remove_all(dir);
    state.SetLabel("content/ and 143 levels of 67 cues");
}
BENCHMARK(BM_LoadAllContentWithEveryLevel)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();

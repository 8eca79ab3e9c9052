// Cost of one game tick for a busy display tree.
#include "rt/Stage.hpp"
#include "rt/headless/HeadlessRuntime.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// `groups` groups of 10 leaves (plus the groups), every leaf moving on eased keyframes, so every
// placement changes on every frame.
void buildScene(rt::Library& lib, int groups) {
    auto leaf = rt::Symbol::make("Leaf", 24);
    leaf->addArt({rt::RectArt{0, 0, 10, 10, 0, {rt::Color{10, 20, 30, 1}, {}, 1}}});
    auto group = rt::Symbol::make("Group", 60);
    for (int i = 0; i < 10; ++i) {
        rt::Placement p;
        p.name = "leaf" + std::to_string(i);
        p.symbolName = "Leaf";
        p.firstFrame = 1;
        p.lastFrame = 60;
        p.depth = i;
        rt::Keyframe a;
        a.frame = 1;
        a.ease = "easeInOutQuart";
        rt::Keyframe b;
        b.frame = 60;
        b.props.x = 100 + i;
        b.props.rotation = 90;
        b.props.alpha = 0.5;
        p.keys = {a, b};
        group->addPlacement(p);
    }
    auto root = rt::Symbol::make("Root", 1);
    for (int i = 0; i < groups; ++i) root->place("group" + std::to_string(i), "Group", 1, 1, i, i * 10.0, 0);
    lib.add(leaf);
    lib.add(group);
    lib.add(root);
    lib.link();
}

// One tick of 1,100 and of 11,000 clips: a tick's cost grows with the clips and no faster.
void BM_TickOfPlayingClips(benchmark::State& state) {
    const int groups = int(state.range(0));
    rt::headless::HeadlessOptions o;
    o.capture = false;
    rt::headless::HeadlessRuntime rt(o);
    buildScene(rt.library(), groups);
    rt.stage().setRoot(rt.library().create("Root"));
    rt.stage().advanceFrames(5);
    for (auto _ : state) rt.stage().advanceFrames(1);
    const rt::Clip* group = rt.stage().root()->childAt(0);
    state.counters["groupFrame"] = group->currentFrame();
    state.counters["leafX"] = group->childAt(9)->x();
    state.SetLabel(std::to_string(groups * 11) + " clips, " + std::to_string(groups * 10) + " moving placements");
}
BENCHMARK(BM_TickOfPlayingClips)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();

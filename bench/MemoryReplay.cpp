// The game's memory over a long play: letters played one after another through all six
// activities of the story, the stage drawn after every pass as the window draws it (only what
// changed, into a kept 1024 x 768 picture), with strokes and a saved photo on each painting page.
// After each letter, back on the home screen, it prints the resident memory, the heap and what
// the painter's clip pictures hold.
//
//     memory_replay [--letters N]     (default 56: letters 1 to 28, then 1 to 28 again)
//
// bench/memory.py runs it beside the launch's peak; compare resident figures from one run.
#include "FlowFixture.hpp"

#include "rt/StageView.hpp"
#include "rt/render/CairoRenderer.hpp"
#include "rt/render/Painter.hpp"

#include <cairo.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace game::test {
namespace {

int g_letters = 56;

constexpr int WIDTH = 1024, HEIGHT = 768;

// VmRSS and VmHWM of this process, in KiB.
std::pair<long, long> residentKiB() {
    std::ifstream in("/proc/self/status");
    std::string line;
    long rss = 0, hwm = 0;
    while (std::getline(in, line)) {
        if (line.rfind("VmRSS:", 0) == 0) rss = std::atol(line.c_str() + 6);
        if (line.rfind("VmHWM:", 0) == 0) hwm = std::atol(line.c_str() + 6);
    }
    return {rss, hwm};
}

using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;

class MemoryReplay : public FlowTest {
protected:
    MemoryReplay() : FlowTest({.screenWidth = WIDTH, .screenHeight = HEIGHT, .capture = false}, false) {
        // Nothing is kept for a trace: the run measures the game, not its log.
        rt::debugOutput().setWriter([](std::string_view) {});
        rt.audio().setTrace(nullptr);
        rt.runtime().platform().renderer = std::make_shared<rt::render::CairoRenderer>(painter);
        const rt::Matrix m = rt::StageView::fit(WIDTH, HEIGHT, 1024, 768).matrix();
        cairo_matrix_init(&toDevice, m.a, m.b, m.c, m.d, m.tx, m.ty);
        rt.stage().setDrawCallback([this] { draw(); });
    }
    ~MemoryReplay() override { rt.stage().setDrawCallback(nullptr); }

    void draw() {
        const auto rects = painter->frameChanges(rt.stage(), toDevice, WIDTH, HEIGHT);
        if (rects.empty()) return;
        cairo_t* cr = cairo_create(kept.get());
        cairo_set_matrix(cr, &toDevice);
        painter->drawFrame(cr, rt.stage(), rects);
        cairo_destroy(cr);
        cairo_surface_flush(kept.get());
    }

    // On the painting page the child paints two strokes and saves the painting before Next.
    void childActs(const std::string& what) override {
        if (what != "press Next" || main->currentLabel() != "coloring") return;
        paintTwoStrokes();
        auto* game = dynamic_cast<ColoringGamesMC*>(find("coloringContentMC"));
        if (rt::Clip* camera = game ? game->childByName("cameraButtonMC") : nullptr; camera && camera->isVisible()) {
            tapClip(camera, "the camera button");
            frames(30);
        }
    }

    void report(int played, int letter) {
        trace.clear();
        const auto [rss, hwm] = residentKiB();
        const struct mallinfo2 heap = mallinfo2();
        std::printf("after letter %2d (%2d played): resident %6.1f MiB, peak %6.1f MiB, heap in use %6.1f MiB, held %6.1f MiB, "
                    "clip pictures %5.1f MiB\n",
                    letter, played, rss / 1024.0, hwm / 1024.0, double(heap.uordblks + heap.hblkhd) / (1 << 20),
                    double(heap.arena + heap.hblkhd) / (1 << 20), double(painter->pictureBytes()) / (1 << 20));
        std::fflush(stdout);
    }

    std::shared_ptr<rt::render::Painter> painter = std::make_shared<rt::render::Painter>(FLOW_CONTENT_DIR);
    cairo_matrix_t toDevice{};
    Surface kept{cairo_image_surface_create(CAIRO_FORMAT_RGB24, WIDTH, HEIGHT), cairo_surface_destroy};
};

TEST_F(MemoryReplay, LettersPlayedOneAfterAnother) {
    report(0, 0);
    for (int played = 1; played <= g_letters; ++played) {
        const int letter = (played - 1) % 28 + 1;
        MainMC::setDevelopmentSwitches({.startGameType = "intro", .startLetter = letter});
        launch();
        for (const char* type : STORY_ORDER) {
            playActivity(type);
            if (HasFatalFailure()) return;
        }
        ASSERT_TRUE(runToFrame(HOME_IDLE_STOP)) << "letter " << letter << " did not come home";
        frames(30);
        report(played, letter);
    }
}

} // namespace
} // namespace game::test

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--letters") == 0 && i + 1 < argc) {
            game::test::g_letters = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: memory_replay [--letters N]\n");
            return 2;
        }
    }
    return RUN_ALL_TESTS();
}

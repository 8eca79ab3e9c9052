// The window's outlines, drawn by the painter's own rasteriser, against cairo's: letters played
// through all six activities, every Nth frame drawn whole both ways at 1024 x 768, and the
// largest difference in a channel reported where it passes a threshold, with the count of pixels
// beyond it.
//
//     outline_compare [--letters A-B] [--every N] [--threshold L] [--dump DIR]
//
// With --dump, the two drawings of each frame beyond the threshold are written there as PNG.
#include "FlowFixture.hpp"
#include "OutlinePair.hpp"

#include "rt/StageView.hpp"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace game::test {
namespace {

int g_first = 1, g_last = 28, g_every = 7, g_threshold = 24;
std::string g_dump;

constexpr int WIDTH = 1024, HEIGHT = 768;

class OutlineCompare : public FlowTest {
protected:
    OutlineCompare() : FlowTest({.screenWidth = WIDTH, .screenHeight = HEIGHT, .capture = false}, false) {
        rt::debugOutput().setWriter([](std::string_view) {});
        rt.audio().setTrace(nullptr);
        const rt::Matrix m = rt::StageView::fit(WIDTH, HEIGHT, 1024, 768).matrix();
        cairo_matrix_init(&toDevice, m.a, m.b, m.c, m.d, m.tx, m.ty);
        rt.stage().setDrawCallback([this] { compare(); });
    }
    ~OutlineCompare() override { rt.stage().setDrawCallback(nullptr); }

    void compare() {
        if (++passes % g_every != 0) return;
        const OutlinePair::Parting p = pair.compare(rt.stage(), toDevice, g_threshold);
        ++compared;
        ++histogram[std::min(p.most / 8, 31)];
        if (p.most <= g_threshold) return;
        ++failing;
        std::printf("letter %2d pass %5d %-16s most %3d at %4d,%3d; %4d pixels beyond\n", letter, passes,
                    main->currentLabel().c_str(), p.most, p.x, p.y, p.beyond);
        if (!g_dump.empty()) {
            const std::string stem = g_dump + "/l" + std::to_string(letter) + "-" + std::to_string(passes);
            cairo_surface_write_to_png(pair.ownFrame(), (stem + "-own.png").c_str());
            cairo_surface_write_to_png(pair.cairoFrame(), (stem + "-cairo.png").c_str());
        }
    }

    OutlinePair pair{FLOW_CONTENT_DIR, WIDTH, HEIGHT};
    cairo_matrix_t toDevice{};
    int passes = 0, compared = 0, failing = 0, letter = 0;
    int histogram[32] = {};
};

TEST_F(OutlineCompare, LettersThroughEveryActivity) {
    for (letter = g_first; letter <= g_last; ++letter) {
        MainMC::setDevelopmentSwitches({.startGameType = "intro", .startLetter = letter});
        launch();
        for (const char* type : STORY_ORDER) {
            playActivity(type);
            if (HasFatalFailure()) return;
        }
        std::fflush(stdout);
    }
    std::printf("%d frames compared, %d beyond %d levels\nlargest difference by eights:", compared, failing,
                g_threshold);
    for (int i = 0; i < 32; ++i)
        if (histogram[i]) std::printf(" %d-%d: %d", i * 8, i * 8 + 7, histogram[i]);
    std::printf("\n");
}

} // namespace
} // namespace game::test

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        const bool more = i + 1 < argc;
        if (std::strcmp(argv[i], "--letters") == 0 && more) {
            const char* range = argv[++i];
            game::test::g_first = std::atoi(range);
            const char* dash = std::strchr(range, '-');
            game::test::g_last = dash ? std::atoi(dash + 1) : game::test::g_first;
        } else if (std::strcmp(argv[i], "--every") == 0 && more) {
            game::test::g_every = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--threshold") == 0 && more) {
            game::test::g_threshold = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--dump") == 0 && more) {
            game::test::g_dump = argv[++i];
        } else {
            std::fprintf(stderr, "usage: outline_compare [--letters A-B] [--every N] [--threshold L] [--dump DIR]\n");
            return 2;
        }
    }
    return RUN_ALL_TESTS();
}

// The window's outlines, drawn by the painter's own rasteriser, against cairo's: letters played
// through all six activities, every Nth frame drawn whole both ways at 1024 x 768, and the
// largest difference in a channel reported where it passes a threshold, with the count of pixels
// beyond it.
//
//     outline_compare [--letters A-B] [--every N] [--threshold L] [--dump DIR]
//
// With --dump, the two drawings of each frame beyond the threshold are written there as PNG.
#include "FlowFixture.hpp"

#include "rt/StageView.hpp"
#include "rt/render/Painter.hpp"

#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace game::test {
namespace {

int g_first = 1, g_last = 28, g_every = 7, g_threshold = 24;
std::string g_dump;

constexpr int WIDTH = 1024, HEIGHT = 768;

using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;

class OutlineCompare : public FlowTest {
protected:
    OutlineCompare() : FlowTest({.screenWidth = WIDTH, .screenHeight = HEIGHT, .capture = false}, false) {
        rt::debugOutput().setWriter([](std::string_view) {});
        rt.audio().setTrace(nullptr);
        const rt::Matrix m = rt::StageView::fit(WIDTH, HEIGHT, 1024, 768).matrix();
        cairo_matrix_init(&toDevice, m.a, m.b, m.c, m.d, m.tx, m.ty);
        own.setClipCaching(false);
        theirs.setClipCaching(false);
        theirs.setOwnOutlines(false);
        rt.stage().setDrawCallback([this] { compare(); });
    }
    ~OutlineCompare() override { rt.stage().setDrawCallback(nullptr); }

    void draw(rt::render::Painter& painter, cairo_surface_t* target) {
        cairo_t* cr = cairo_create(target);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_matrix(cr, &toDevice);
        painter.drawStage(cr, rt.stage());
        cairo_destroy(cr);
        cairo_surface_flush(target);
    }

    void compare() {
        if (++passes % g_every != 0) return;
        draw(own, a.get());
        draw(theirs, b.get());
        const int stride = cairo_image_surface_get_stride(a.get());
        const unsigned char* pa = cairo_image_surface_get_data(a.get());
        const unsigned char* pb = cairo_image_surface_get_data(b.get());
        int most = 0, beyond = 0, mx = 0, my = 0;
        for (int y = 0; y < HEIGHT; ++y) {
            const auto* ra = reinterpret_cast<const std::uint32_t*>(pa + std::ptrdiff_t(y) * stride);
            const auto* rb = reinterpret_cast<const std::uint32_t*>(pb + std::ptrdiff_t(y) * stride);
            for (int x = 0; x < WIDTH; ++x) {
                int d = 0;
                for (int shift : {0, 8, 16})
                    d = std::max(d, std::abs(int((ra[x] >> shift) & 0xff) - int((rb[x] >> shift) & 0xff)));
                if (d > most) {
                    most = d;
                    mx = x;
                    my = y;
                }
                beyond += d > g_threshold;
            }
        }
        ++compared;
        ++histogram[std::min(most / 8, 31)];
        if (most <= g_threshold) return;
        ++failing;
        std::printf("letter %2d pass %5d %-16s most %3d at %4d,%3d; %4d pixels beyond\n", letter, passes,
                    main->currentLabel().c_str(), most, mx, my, beyond);
        if (!g_dump.empty()) {
            const std::string stem = g_dump + "/l" + std::to_string(letter) + "-" + std::to_string(passes);
            cairo_surface_write_to_png(a.get(), (stem + "-own.png").c_str());
            cairo_surface_write_to_png(b.get(), (stem + "-cairo.png").c_str());
        }
    }

    rt::render::Painter own{FLOW_CONTENT_DIR};
    rt::render::Painter theirs{FLOW_CONTENT_DIR};
    cairo_matrix_t toDevice{};
    Surface a{cairo_image_surface_create(CAIRO_FORMAT_RGB24, WIDTH, HEIGHT), cairo_surface_destroy};
    Surface b{cairo_image_surface_create(CAIRO_FORMAT_RGB24, WIDTH, HEIGHT), cairo_surface_destroy};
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

// The window's outlines are drawn by the painter's own rasteriser, not by cairo's. On the screens
// whose outlines are hardest to follow (the dragon's claws, a tracing dot's number drawn after
// its ring, a bat's fangs and a leaf's teeth on the painting page), a frame drawn so must show
// what cairo's outlines show, to within the levels by which cairo's sampling rounds an edge.
#include "FlowFixture.hpp"

#include "rt/StageView.hpp"
#include "rt/render/Painter.hpp"

#include <cairo.h>

#include <cstdlib>
#include <memory>

namespace game::test {
namespace {

constexpr int WIDTH = 1024, HEIGHT = 768;
constexpr int LEVELS = 60;

using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;

class WindowOutline : public FlowTest {
protected:
    WindowOutline() : FlowTest({.screenWidth = WIDTH, .screenHeight = HEIGHT}) {
        const rt::Matrix m = rt::StageView::fit(WIDTH, HEIGHT, 1024, 768).matrix();
        cairo_matrix_init(&toDevice, m.a, m.b, m.c, m.d, m.tx, m.ty);
        own.setClipCaching(false);
        theirs.setClipCaching(false);
        theirs.setOwnOutlines(false);
        rt.stage().setDrawCallback([this] { compare(); });
    }
    ~WindowOutline() override { rt.stage().setDrawCallback(nullptr); }

    void draw(rt::render::Painter& painter, cairo_surface_t* target) {
        cairo_t* cr = cairo_create(target);
        cairo_set_matrix(cr, &toDevice);
        painter.drawFrame(cr, rt.stage(), {{0, 0, WIDTH, HEIGHT}});
        cairo_destroy(cr);
        cairo_surface_flush(target);
    }

    void compare() {
        if (failures >= 3 || ++passes % 8 != 0) return;
        draw(own, mine.get());
        draw(theirs, cairos.get());
        const int stride = cairo_image_surface_get_stride(mine.get());
        const unsigned char* a = cairo_image_surface_get_data(mine.get());
        const unsigned char* b = cairo_image_surface_get_data(cairos.get());
        for (int y = 0; y < HEIGHT; ++y) {
            const auto* ra = reinterpret_cast<const std::uint32_t*>(a + std::ptrdiff_t(y) * stride);
            const auto* rb = reinterpret_cast<const std::uint32_t*>(b + std::ptrdiff_t(y) * stride);
            for (int x = 0; x < WIDTH; ++x)
                for (int shift : {0, 8, 16})
                    if (std::abs(int((ra[x] >> shift) & 0xff) - int((rb[x] >> shift) & 0xff)) > LEVELS) {
                        ADD_FAILURE() << "pass " << passes << " (" << main->currentLabel() << "): pixel " << x << ", "
                                      << y << " is " << std::hex << (ra[x] & 0xffffff) << ", with cairo's outlines "
                                      << (rb[x] & 0xffffff);
                        ++failures;
                        return;
                    }
        }
    }

    cairo_matrix_t toDevice{};
    rt::render::Painter own{FLOW_CONTENT_DIR};
    rt::render::Painter theirs{FLOW_CONTENT_DIR};
    Surface mine{cairo_image_surface_create(CAIRO_FORMAT_RGB24, WIDTH, HEIGHT), cairo_surface_destroy};
    Surface cairos{cairo_image_surface_create(CAIRO_FORMAT_RGB24, WIDTH, HEIGHT), cairo_surface_destroy};
    int passes = 0, failures = 0;
};

TEST_F(WindowOutline, FramesShowWhatCairosOutlinesShow) {
    const struct {
        int letter;
        const char* activity;
    } cases[] = {{3, "intro"}, {17, "tracing"}, {27, "coloring"}};
    for (const auto& c : cases) {
        SCOPED_TRACE("letter " + std::to_string(c.letter) + ", " + c.activity);
        MainMC::setDevelopmentSwitches({.startGameType = c.activity, .startLetter = c.letter});
        launch();
        playActivity(c.activity);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(passes, 400) << "too few frames were drawn to compare";
}

} // namespace
} // namespace game::test

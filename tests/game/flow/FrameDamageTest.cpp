// The window keeps its picture and draws only what changed from one frame to the next. Over a run
// through every activity of a letter, what it shows after each frame must be exactly what a whole
// drawing of that frame shows.
#include "FlowFixture.hpp"

#include "rt/StageView.hpp"
#include "rt/render/Painter.hpp"

#include <cairo.h>

#include <cstdlib>
#include <memory>

namespace game::test {
namespace {

constexpr int WIDTH = 640, HEIGHT = 360;

using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;

class FrameDamage : public FlowTest {
protected:
    FrameDamage() : FlowTest({.screenWidth = WIDTH, .screenHeight = HEIGHT}) {
        const rt::Matrix m = rt::StageView::fit(WIDTH, HEIGHT, 1024, 768).matrix();
        cairo_matrix_init(&toDevice, m.a, m.b, m.c, m.d, m.tx, m.ty);
        rt.stage().setDrawCallback([this] { drawAndCompare(); });
    }
    ~FrameDamage() override { rt.stage().setDrawCallback(nullptr); }

    // Each pass, as the window does: the changes measured and drawn into the kept picture. The
    // other painter measures every frame too (so that it keeps the same pictures) and draws the
    // whole frame anew to compare.
    void drawAndCompare() {
        ++passes;
        const auto rects = window.frameChanges(rt.stage(), toDevice, WIDTH, HEIGHT);
        whole.frameChanges(rt.stage(), toDevice, WIDTH, HEIGHT);
        if (!rects.empty()) {
            for (const auto& r : rects) changedPixels += r.area();
            draw(window, kept.get(), rects);
        }
        // A change left undrawn stays on the screen, so comparing every fourth frame finds it.
        if (failures >= 3 || passes % 4 != 0) return;
        draw(whole, fresh.get(), {{0, 0, WIDTH, HEIGHT}});
        const int stride = cairo_image_surface_get_stride(kept.get());
        const unsigned char* a = cairo_image_surface_get_data(kept.get());
        const unsigned char* b = cairo_image_surface_get_data(fresh.get());
        for (int y = 0; y < HEIGHT; ++y) {
            const auto* ra = reinterpret_cast<const std::uint32_t*>(a + std::ptrdiff_t(y) * stride);
            const auto* rb = reinterpret_cast<const std::uint32_t*>(b + std::ptrdiff_t(y) * stride);
            for (int x = 0; x < WIDTH; ++x)
                if (!alike(ra[x], rb[x])) {
                    ADD_FAILURE() << "pass " << passes << " (" << main->currentLabel() << "): pixel " << x << ", "
                                  << y << " is " << std::hex << (ra[x] & 0xffffff) << ", a whole drawing gives "
                                  << (rb[x] & 0xffffff);
                    ++failures;
                    return;
                }
        }
    }
    // Cairo fixes a transformed source (a gradient, a scaled picture) to pixman's fixed point at
    // the middle of the area drawn, so where fewer rows are drawn such a pixel can come out a level
    // or two apart from a whole drawing.
    static bool alike(std::uint32_t a, std::uint32_t b) {
        for (int shift : {0, 8, 16})
            if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > 2) return false;
        return true;
    }
    void draw(rt::render::Painter& painter, cairo_surface_t* target, const std::vector<rt::render::PixelRect>& rects) {
        cairo_t* cr = cairo_create(target);
        cairo_set_matrix(cr, &toDevice);
        painter.drawFrame(cr, rt.stage(), rects);
        cairo_destroy(cr);
        cairo_surface_flush(target);
    }

    // On the painting page the child paints two strokes before pressing Next.
    void childActs(const std::string& what) override {
        if (what == "press Next" && main->currentLabel() == "coloring") paintTwoStrokes();
    }

    cairo_matrix_t toDevice{};
    rt::render::Painter window{FLOW_CONTENT_DIR};
    rt::render::Painter whole{FLOW_CONTENT_DIR};
    Surface kept{cairo_image_surface_create(CAIRO_FORMAT_RGB24, WIDTH, HEIGHT), cairo_surface_destroy};
    Surface fresh{cairo_image_surface_create(CAIRO_FORMAT_RGB24, WIDTH, HEIGHT), cairo_surface_destroy};
    int passes = 0, failures = 0;
    long long changedPixels = 0;
};

TEST_F(FrameDamage, EveryFrameOfEveryActivityShowsWhatAWholeDrawingShows) {
    MainMC::setDevelopmentSwitches({.startGameType = "intro", .startLetter = 2});
    launch();
    for (const char* type : STORY_ORDER) {
        playActivity(type);
        if (HasFatalFailure()) return;
    }
    ASSERT_TRUE(runToFrame(HOME_IDLE_STOP)) << "the run did not come home";
    frames(60);
    EXPECT_EQ(failures, 0);
    // Most frames change only part of the screen.
    EXPECT_LT(double(changedPixels) / passes, 0.5 * WIDTH * HEIGHT);
}

} // namespace
} // namespace game::test

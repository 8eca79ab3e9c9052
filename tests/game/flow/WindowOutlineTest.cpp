// The window's outlines are drawn by the painter's own rasteriser, not by cairo's. On the screens
// whose outlines are hardest to follow (the dragon's claws, a tracing dot's number drawn after
// its ring, a bat's fangs and a leaf's teeth on the painting page), a frame drawn so must show
// what cairo's outlines show, to within the levels by which cairo's sampling rounds an edge.
#include "FlowFixture.hpp"
#include "OutlinePair.hpp"

#include "rt/StageView.hpp"

#include <cairo.h>

namespace game::test {
namespace {

constexpr int WIDTH = 1024, HEIGHT = 768;
constexpr int LEVELS = 60;

class WindowOutline : public FlowTest {
protected:
    WindowOutline() : FlowTest({.screenWidth = WIDTH, .screenHeight = HEIGHT}) {
        const rt::Matrix m = rt::StageView::fit(WIDTH, HEIGHT, 1024, 768).matrix();
        cairo_matrix_init(&toDevice, m.a, m.b, m.c, m.d, m.tx, m.ty);
        rt.stage().setDrawCallback([this] { compare(); });
    }
    ~WindowOutline() override { rt.stage().setDrawCallback(nullptr); }

    void compare() {
        if (failures >= 3 || ++passes % 8 != 0) return;
        const OutlinePair::Parting p = pair.compare(rt.stage(), toDevice, LEVELS);
        if (p.most <= LEVELS) return;
        ADD_FAILURE() << "pass " << passes << " (" << main->currentLabel() << "): pixel " << p.x << ", " << p.y
                      << " is " << std::hex << OutlinePair::pixel(pair.ownFrame(), p.x, p.y)
                      << ", with cairo's outlines " << OutlinePair::pixel(pair.cairoFrame(), p.x, p.y) << std::dec
                      << "; " << p.beyond << " pixels more than " << LEVELS << " levels apart";
        ++failures;
    }

    cairo_matrix_t toDevice{};
    OutlinePair pair{FLOW_CONTENT_DIR, WIDTH, HEIGHT};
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

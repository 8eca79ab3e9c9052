// Contact sheets of every activity of chosen letters at the five window shapes, for people to look
// at (not a test). Each activity is played headless as a child plays it, up to the moment the child
// first acts on what matters most (the lesson's letter, the dots, the first pictures, the first gap,
// the paper), and pictured as a window of that shape shows it.
// Usage: layout_sheets OUTPUT_FOLDER [LETTER ...]   (default letters 1, 7, 14, 23, 28)
// writes OUTPUT_FOLDER/layout_<LETTER>.png: one row per activity in story order (lesson, tracing,
// pick-accent, pick-object, missing-letter, coloring), one column per shape from 5:4 to 21:9.
//        layout_sheets --bounds TYPE LETTER SHAPE [FRAMES]
// prints the display tree FRAMES (default 200) frames into that activity at that shape (5x4, 4x3,
// 16x10, 16x9 or 21x9), each clip with its bounds in activity units and whether it takes presses.
#include "FlowFixture.hpp"
#include "LayoutRules.hpp"

#include "game/classes/VemScreen.hpp"

#include "rt/render/CairoRenderer.hpp"
#include "rt/render/Png.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace game::test {
namespace {

constexpr int CELL_HEIGHT = 270;
constexpr int GAP = 12;

/// The moment each activity is pictured at.
struct Shot {
    const char* type;
    const char* moment;
};
constexpr Shot SHOTS[] = {
    {"intro", "tap the lesson's letter"},
    {"tracing", "trace the letter"},
    {"pick_accent", "pick a picture of exercise 1"},
    {"pick_object", "pick a picture of pickObjectContentMC/exercise1MC"},
    {"missing_letter", "drag a tile into the gap of "},
    {"coloring", "press Next"},
};

std::filesystem::path g_out;
std::vector<int> g_letters;
/// The pictures taken, by letter, then row and column.
std::map<int, std::map<std::pair<int, int>, rt::Bitmap>> g_cells;

using Param = std::tuple<int, int, int>;  // letter, shot, shape

int cellWidth(const layout::Shape& s) { return int(CELL_HEIGHT * double(s.width) / s.height + 0.5); }

class LayoutSheet : public FlowTest, public ::testing::WithParamInterface<Param> {
protected:
    LayoutSheet()
        : FlowTest(rt::headless::HeadlessOptions{.screenWidth = shape().width, .screenHeight = shape().height}),
          m_painter(FLOW_CONTENT_DIR) {}

    const layout::Shape& shape() const { return layout::SHAPES[std::get<2>(GetParam())]; }
    const Shot& shot() const { return SHOTS[std::get<1>(GetParam())]; }

    void childActs(const std::string& what) override {
        if (m_taken || what.rfind(shot().moment, 0) != 0) return;
        if (std::string(shot().type) == "tracing") {
            rt::Clip* level = find("tracingContentMC/tracingLevelMC");
            runUntil([&] { return level && !level->isPlaying(); }, 600);
        }
        m_taken = true;
        auto picture = rt::render::captureView(m_painter, rt.stage(), cellWidth(shape()), CELL_HEIGHT);
        if (picture) g_cells[std::get<0>(GetParam())][{std::get<1>(GetParam()), std::get<2>(GetParam())}] = std::move(*picture);
    }

    rt::render::Painter m_painter;
    bool m_taken = false;
};

TEST_P(LayoutSheet, Picture) {
    MainMC::setDevelopmentSwitches({.startGameType = shot().type, .startLetter = std::get<0>(GetParam())});
    storeUser("Sara");
    launch();
    ASSERT_TRUE(runToLabel(shot().type));
    playActivity(shot().type);
    EXPECT_TRUE(m_taken) << "never came to " << shot().moment;
}

std::vector<Param> params() {
    std::vector<Param> out;
    for (int letter : g_letters)
        for (int s = 0; s < int(std::size(SHOTS)); ++s)
            for (int shape = 0; shape < int(std::size(layout::SHAPES)); ++shape) out.emplace_back(letter, s, shape);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Sheets, LayoutSheet, ::testing::ValuesIn(params()));

struct BoundsRequest {
    std::string type;
    int letter = 1;
    int shape = 1;
    int frames = 200;
};
BoundsRequest g_bounds;

class LayoutBounds : public FlowTest {
protected:
    LayoutBounds()
        : FlowTest(rt::headless::HeadlessOptions{.screenWidth = layout::SHAPES[g_bounds.shape].width,
                                                 .screenHeight = layout::SHAPES[g_bounds.shape].height}) {
        rt.runtime().platform().textMetrics = std::make_shared<rt::render::PainterTextMetrics>();
    }
};

TEST_F(LayoutBounds, Print) {
    MainMC::setDevelopmentSwitches({.startGameType = g_bounds.type, .startLetter = g_bounds.letter});
    storeUser("Sara");
    launch();
    ASSERT_TRUE(runToLabel(g_bounds.type));
    frames(g_bounds.frames);
    const double s = VemScreen::gameContentMCScale();
    std::printf("window %s, content scale %g\n", layout::inActivityUnits(VemScreen::screenRect(), s).c_str(), s);
    auto walk = [&](auto&& self, const rt::Clip& c, int depth) -> void {
        const rt::Rect b = c.bounds();
        std::printf("%*s%s [%s] %s%s%s\n", depth * 2, "", c.name().c_str(), c.toString().c_str(),
                    b.isEmpty() ? "draws nothing" : layout::inActivityUnits(b, s).c_str(), c.isVisible() ? "" : " hidden",
                    layout::isPressable(c) ? " pressable" : "");
        for (int i = 0; i < c.numChildren(); ++i) self(self, *c.childAt(i), depth + 1);
    };
    walk(walk, *main, 0);
}

bool writeSheets() {
    int width = GAP;
    for (const auto& s : layout::SHAPES) width += cellWidth(s) + GAP;
    const int height = GAP + int(std::size(SHOTS)) * (CELL_HEIGHT + GAP);
    bool ok = true;
    for (const auto& [letter, cells] : g_cells) {
        rt::Bitmap sheet = rt::Bitmap::filled(width, height, rt::Color::rgb(0x3a3a48));
        for (const auto& [at, picture] : cells) {
            int x = GAP;
            for (int c = 0; c < at.second; ++c) x += cellWidth(layout::SHAPES[c]) + GAP;
            const int y = GAP + at.first * (CELL_HEIGHT + GAP);
            for (int row = 0; row < picture.height; ++row)
                std::copy_n(picture.rgb.begin() + std::ptrdiff_t(row) * picture.width * 3, picture.width * 3,
                            sheet.rgb.begin() + (std::ptrdiff_t(y + row) * width + x) * 3);
        }
        const auto file = g_out / ("layout_" + std::to_string(letter) + ".png");
        if (auto error = rt::render::writePng(sheet, file)) {
            std::fprintf(stderr, "%s\n", error->c_str());
            ok = false;
        } else {
            std::printf("%s\n", file.c_str());
        }
    }
    return ok;
}

} // namespace
} // namespace game::test

int main(int argc, char** argv) {
    using namespace game::test;
    if (argc < 2) {
        std::fprintf(stderr, "usage: layout_sheets OUTPUT_FOLDER [LETTER ...]\n");
        return 2;
    }
    int gtestArgc = 1;
    if (std::string(argv[1]) == "--bounds") {
        if (argc < 5) {
            std::fprintf(stderr, "usage: layout_sheets --bounds TYPE LETTER SHAPE [FRAMES]\n");
            return 2;
        }
        g_bounds.type = argv[2];
        g_bounds.letter = std::atoi(argv[3]);
        g_bounds.shape = -1;
        for (int i = 0; i < int(std::size(layout::SHAPES)); ++i)
            if (std::string(argv[4]) == layout::SHAPES[i].name) g_bounds.shape = i;
        if (g_bounds.shape < 0) {
            std::fprintf(stderr, "no shape %s (5x4, 4x3, 16x10, 16x9, 21x9)\n", argv[4]);
            return 2;
        }
        if (argc > 5) g_bounds.frames = std::atoi(argv[5]);
        ::testing::InitGoogleTest(&gtestArgc, argv);
        ::testing::GTEST_FLAG(filter) = "LayoutBounds.*";
        ::testing::GTEST_FLAG(brief) = true;
        return RUN_ALL_TESTS();
    }
    g_out = argv[1];
    for (int i = 2; i < argc; ++i) g_letters.push_back(std::atoi(argv[i]));
    if (g_letters.empty()) g_letters = {1, 7, 14, 23, 28};
    std::filesystem::create_directories(g_out);
    ::testing::InitGoogleTest(&gtestArgc, argv);
    ::testing::GTEST_FLAG(filter) = "Sheets/*";
    ::testing::GTEST_FLAG(brief) = true;
    const int failed = RUN_ALL_TESTS();
    return writeSheets() && failed == 0 ? 0 : 1;
}

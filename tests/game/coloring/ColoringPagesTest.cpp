// The painting pages as a child sees them on any screen: lines of one width in stage units, so a
// page shows the same lines on a small screen and on a large one, in as many separate pieces.
#include "ColoringTestSupport.hpp"

#include <cstdint>
#include <vector>

namespace game::test {
namespace {

/// The pixels of the paper that are line, darker than half way to black.
struct Mask {
    int width = 0, height = 0;
    std::vector<std::uint8_t> on;
};

/// The paper in stage units, where the book puts it on a 4:3 screen: the page drawn at the book's
/// scale from (233.6, 276), and the whole pixels inside it.
constexpr double BOOK_SCALE = 0.58, PAGE_X = 233.6, PAGE_Y = 276;
constexpr int PAPER_X = 234, PAPER_Y = 276, PAPER_W = 556, PAPER_H = 255;

/// The mask of the paper in a picture of the stage drawn `scale` times larger, each scale x scale
/// block of pixels averaged into one.
Mask lines(const rt::Bitmap& b, int scale) {
    Mask m{PAPER_W, PAPER_H, {}};
    m.on.resize(std::size_t(PAPER_W) * PAPER_H);
    const int n = scale * scale;
    for (int y = 0; y < PAPER_H; ++y)
        for (int x = 0; x < PAPER_W; ++x) {
            int sum = 0;  // luma times 1000
            for (int dy = 0; dy < scale; ++dy) {
                const std::uint8_t* p =
                    &b.rgb[(std::size_t((PAPER_Y + y) * scale + dy) * std::size_t(b.width) + std::size_t((PAPER_X + x) * scale)) * 3];
                for (int dx = 0; dx < scale; ++dx, p += 3) sum += 299 * p[0] + 587 * p[1] + 114 * p[2];
            }
            m.on[std::size_t(y) * PAPER_W + std::size_t(x)] = sum < 128 * 1000 * n;
        }
    return m;
}

double intersectionOverUnion(const Mask& a, const Mask& b) {
    int both = 0, either = 0;
    for (std::size_t i = 0; i < a.on.size(); ++i) {
        both += a.on[i] && b.on[i];
        either += a.on[i] || b.on[i];
    }
    return either ? double(both) / either : 1.0;
}

/// The separate pieces of line: pixels joined side by side or corner to corner.
int pieces(const Mask& m) {
    std::vector<std::uint8_t> seen(m.on.size());
    std::vector<std::pair<int, int>> todo;
    int count = 0;
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x) {
            const std::size_t i = std::size_t(y) * std::size_t(m.width) + std::size_t(x);
            if (!m.on[i] || seen[i]) continue;
            ++count;
            seen[i] = 1;
            todo.push_back({x, y});
            while (!todo.empty()) {
                auto [px, py] = todo.back();
                todo.pop_back();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = px + dx, ny = py + dy;
                        if (nx < 0 || ny < 0 || nx >= m.width || ny >= m.height) continue;
                        const std::size_t j = std::size_t(ny) * std::size_t(m.width) + std::size_t(nx);
                        if (m.on[j] && !seen[j]) {
                            seen[j] = 1;
                            todo.push_back({nx, ny});
                        }
                    }
            }
        }
    return count;
}

TEST_F(ColoringTest, EveryPageHasTheSameLinesOnASmallScreenAndOnALargeOne) {
    auto clip = rt.library().create("ColoringOutlines");
    ASSERT_TRUE(clip);
    rt::Clip* page = m_root->addChild(std::move(clip));
    page->setPosition(PAGE_X, PAGE_Y);
    page->setScaleX(BOOK_SCALE);
    page->setScaleY(BOOK_SCALE);
    painter->setClipCaching(false);
    for (int letter = 1; letter <= 28; ++letter) {
        SCOPED_TRACE("letter " + std::to_string(letter));
        page->gotoAndStop(letter);
        const auto small = rt::render::captureStage(*painter, rt.stage(), 1);
        const auto large = rt::render::captureStage(*painter, rt.stage(), 2);
        ASSERT_TRUE(small && large);
        const Mask a = lines(*small, 1), b = lines(*large, 2);
        EXPECT_GE(intersectionOverUnion(a, b), 0.95);
        const int n = pieces(a);
        EXPECT_EQ(n, pieces(b));
        EXPECT_GE(n, 2) << "the animal and its letter";
    }
}

} // namespace
} // namespace game::test

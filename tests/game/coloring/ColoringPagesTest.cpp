// The painting pages as a child sees them on any screen: lines of one width in stage units, so a
// page shows the same lines on a small screen and on a large one, in as many separate pieces.
#include "ColoringTestSupport.hpp"

#include <cstdint>
#include <vector>

namespace game::test {
namespace {

/// The pixels of a w x h picture that are line, darker than half way to black.
struct Mask {
    int width = 0, height = 0;
    std::vector<std::uint8_t> on;
    bool at(int x, int y) const { return on[std::size_t(y) * std::size_t(width) + std::size_t(x)] != 0; }
};

double luma(const std::uint8_t* p) { return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]; }

/// The mask of a picture, each `shrink` x `shrink` block of pixels averaged into one.
Mask lines(const rt::Bitmap& b, int shrink) {
    Mask m{b.width / shrink, b.height / shrink, {}};
    m.on.resize(std::size_t(m.width) * std::size_t(m.height));
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x) {
            double sum = 0;
            for (int dy = 0; dy < shrink; ++dy)
                for (int dx = 0; dx < shrink; ++dx)
                    sum += luma(&b.rgb[(std::size_t(y * shrink + dy) * std::size_t(b.width) + std::size_t(x * shrink + dx)) * 3]);
            m.on[std::size_t(y) * std::size_t(m.width) + std::size_t(x)] = sum / (shrink * shrink) < 128;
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
    page->setPosition(262, 118);  // where the book puts the paper
    painter->setClipCaching(false);
    for (int letter = 1; letter <= 28; ++letter) {
        SCOPED_TRACE("letter " + std::to_string(letter));
        page->gotoAndStop(letter);
        const auto small = rt::render::captureView(*painter, rt.stage(), 1024, 768);
        const auto large = rt::render::captureView(*painter, rt.stage(), 2048, 1536);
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

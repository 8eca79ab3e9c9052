// The tiles as the game draws them: every letter drawing of every tile keeps its ink (the letter,
// its marks and its joining strokes) inside the tile's plate, clear of the plate's border.
#include "MissingLetterTestSupport.hpp"
#include "../TextPicture.hpp"

namespace game::test {
namespace {

const rt::Placement* placed(const rt::Symbol& symbol, const std::string& name) {
    for (const rt::Placement& p : symbol.placements())
        if (p.name == name) return &p;
    return nullptr;
}

TEST_F(MissingLetterTest, EveryTileDrawingWithItsMarksStandsInsideThePlate) {
    constexpr double CLEAR = 2;  // units between the ink and the border's inner edge
    for (int n = 1; n <= 28; ++n) {
        SCOPED_TRACE("letter " + std::to_string(n));
        const rt::Symbol* tile = rt.library().find("MLG_" + std::to_string(n) + "_Button");
        ASSERT_TRUE(tile);
        const rt::Placement* plateAt = placed(*tile, "plateMC");
        const rt::Placement* artAt = placed(*tile, "letterArtMC");
        ASSERT_TRUE(plateAt && artAt);
        const rt::PlacedProps pp = plateAt->propsAt(1), ap = artAt->propsAt(1);
        const rt::Symbol* plate = rt.library().find(plateAt->symbolName);
        const rt::Symbol* letters = rt.library().find(artAt->symbolName);
        ASSERT_TRUE(plate && letters);

        // The inner edge of the plate's border, in the tile's units.
        rt::Rect inside = rt::Rect::empty();
        for (const rt::Art& a : plate->art())
            if (const auto* r = std::get_if<rt::RectArt>(&a.shape); r && r->paint.stroke) {
                const double half = r->paint.strokeWidth / 2;
                inside = {pp.x + (r->x + half) * pp.scaleX, pp.y + (r->y + half) * pp.scaleY,
                          (r->width - 2 * half) * pp.scaleX, (r->height - 2 * half) * pp.scaleY};
            }
        ASSERT_FALSE(inside.isEmpty()) << "the plate has a border";

        int drawings = 0;
        for (const rt::Art& a : letters->art()) {
            const auto* text = std::get_if<rt::TextArt>(&a.shape);
            if (!text) continue;
            ++drawings;
            // An eighth of a pixel's cover or more counts as ink.
            const rt::Rect ink = TextPicture(*text, 400, 400, {200, 200}).inkBox(224);
            ASSERT_FALSE(ink.isEmpty()) << text->text;
            const rt::Rect at{ap.x + ink.x * ap.scaleX, ap.y + ink.y * ap.scaleY, ink.width * ap.scaleX,
                              ink.height * ap.scaleY};
            EXPECT_TRUE(at.x >= inside.x + CLEAR && at.right() <= inside.right() - CLEAR &&
                        at.y >= inside.y + CLEAR && at.bottom() <= inside.bottom() - CLEAR)
                << "art frame " << a.firstFrame << " " << text->text << " inks " << at.x << ".." << at.right() << " x "
                << at.y << ".." << at.bottom() << ", the plate holds " << inside.x << ".." << inside.right() << " x "
                << inside.y << ".." << inside.bottom();
        }
        EXPECT_GE(drawings, 3);
    }
}

} // namespace
} // namespace game::test

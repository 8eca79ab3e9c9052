#include "ActorTestSupport.hpp"
#include "CharacterTable.hpp"

#include "rt/render/CairoRenderer.hpp"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

namespace game::test {
namespace {

/// The characters drawn: one at a time on the stage, their eyes held open so that a blink
/// changes no pixel between two pictures.
class CharacterPictureTest : public ActorTest {
protected:
    CharacterPictureTest() : painter(std::make_shared<rt::render::Painter>(CONTENT_DIR)) {}

    rt::Bitmap picture() { return *rt::render::captureStage(*painter, rt.stage(), 1); }

    /// Pixels that differ between two pictures of one size, left and right of column x.
    struct Changed {
        int left = 0, right = 0;
    };
    static Changed changed(rt::Bitmap& a, rt::Bitmap& b, int x) {
        Changed c;
        for (int py = 0; py < a.height; ++py)
            for (int px = 0; px < a.width; ++px) {
                const std::uint8_t* p = a.pixel(px, py);
                const std::uint8_t* q = b.pixel(px, py);
                if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) < 48) continue;
                (px < x ? c.left : c.right)++;
            }
        return c;
    }

    std::shared_ptr<rt::render::Painter> painter;
};

// How many pixels a limb that a child notices changes at scale 1: one some 10 wide swinging out
// 60 long. A limb of the animal's own colour drawn over its picture changes far fewer.
constexpr int VISIBLE_LIMB = 600;

TEST_F(CharacterPictureTest, EveryAnimalPointingLeftChangesThePictureOnItsLeft) {
    constexpr int centre = 400;
    for (const auto& character : characterEntries()) {
        if (character.id == "velka" || character.id == "tembor") continue;
        SCOPED_TRACE(character.className);
        auto* actor = place<ActorBase>(character.className, character.id + "Actor");
        ASSERT_TRUE(actor);
        actor->setPosition(centre, 400);
        frames(30);
        ASSERT_TRUE(actor->headMC());
        actor->headMC()->openEyes();
        frames(20);
        rt::Bitmap rest = picture();
        actor->pointLeft();
        frames(12);
        rt::Bitmap pointing = picture();
        const Changed c = changed(rest, pointing, centre);
        EXPECT_GE(c.left, VISIBLE_LIMB) << "the pointing limb shows";
        EXPECT_GT(c.left, 4 * c.right) << "what changes is on the side pointed to";
        root->removeChild(actor);
    }
}

/// The symbols that a symbol draws with: itself and every symbol placed in it, however deep.
void drawnWith(const rt::Symbol& s, std::set<const rt::Symbol*>& out) {
    if (!out.insert(&s).second) return;
    for (const auto& p : s.placements())
        if (p.symbol) drawnWith(*p.symbol, out);
}

// Every character and every painting page is drawn in vectors: an emoji glyph or a picture would
// go soft when the screen is large and show another hand's style.
TEST_F(CharacterPictureTest, NoCharacterAndNoPaintingPageDrawsAGlyphOrAPicture) {
    std::vector<std::string> roots{"ColoringOutlines", "RibbonJump3_Velka", "RibbonJump3_Tembor", "POG1_Velka_Head",
                                   "POG1_Tembor_Head"};
    for (const auto& character : characterEntries()) roots.push_back(character.className);
    std::set<const rt::Symbol*> symbols;
    for (const auto& name : roots) {
        const rt::Symbol* s = rt.library().find(name);
        ASSERT_TRUE(s) << name;
        drawnWith(*s, symbols);
    }
    for (const rt::Symbol* s : symbols)
        for (const auto& a : s->art()) {
            EXPECT_FALSE(std::holds_alternative<rt::GlyphArt>(a.shape)) << s->name() << " draws a glyph";
            EXPECT_FALSE(std::holds_alternative<rt::BitmapArt>(a.shape)) << s->name() << " draws a picture";
        }
}

} // namespace
} // namespace game::test

/*
 * Feeds pointer positions to the stage and checks which clip is hit and which events follow, in
 * what order. Listeners on the clips, and in the first fixture on the stage too, write to a log
 * that the tests compare with the expected sequence. Later parts cover dragging, a clip that acts
 * as one target, and fast moves that cross several small clips between two samples. The stage
 * remembers the last position and the clip under it, so the outcome of a step depends on the steps
 * before it.
 */
#include "TestSupport.hpp"

namespace {

using rt::Clip;
using rt::PointerEvent;
using Lines = std::vector<std::string>;

// Boxes of 100 x 100 at their placed positions; "cover" stands above "button".
class PointerTest : public rt::test::RuntimeTest {
protected:
    // Puts button at x 100 to 200, cover at 150 to 250 and far at 400 to 500, all at y 100 to 200.
    // So x = 120 hits button alone, 160 lies in the overlap and 450 hits far.
    PointerTest() {
        auto& box = symbol("Box", 1);
        box.addArt({rt::RectArt{0, 0, 100, 100, 0, {rt::Color{200, 0, 0, 1}, {}, 1}}});
        auto& main = symbol("Main", 1);
        main.place("button", "Box", 1, 1, 1, 100, 100);
        main.place("cover", "Box", 1, 1, 2, 150, 100);
        main.place("far", "Box", 1, 1, 3, 400, 100);
        link();
        main_ = onStage("Main");
        button = main_->childByName("button");
        cover = main_->childByName("cover");
        far = main_->childByName("far");
        // The stage listens as well, so an event that bubbles is logged twice: first by the clip,
        // then by the stage with the same target in brackets.
        for (Clip* c : {button, cover, far, &rt.stage().clip()})
            for (auto kind : {PointerEvent::DOWN, PointerEvent::UP, PointerEvent::CLICK, PointerEvent::OVER,
                              PointerEvent::OUT})
                c->listen(kind, nullptr, [this, c, kind](rt::Event& e) {
                    // Valid because the listeners are registered for pointer event kinds, which
                    // the stage sends as PointerEvent.
                    auto& pe = static_cast<PointerEvent&>(e);
                    log.push_back(c->name() + " " + std::string(kind) + " <" +
                                  (pe.hitClip() ? pe.hitClip()->name() : std::string("stage")) + ">");
                });
    }
    // Returns the lines gathered since the last call and empties the log, so calling it without
    // using the result discards the noise of a setup step.
    Lines take() {
        Lines out;
        out.swap(log);
        return out;
    }
    Clip *main_, *button, *cover, *far;
    Lines log;
};

TEST_F(PointerTest, TopmostEnabledClipIsTheTargetAndEventsBubbleToTheStage) {
    rt.stage().pointerDown({160, 150});
    rt.stage().pointerUp({160, 150});
    EXPECT_EQ(take(), (Lines{"cover pointerOver <cover>", "stage pointerOver <cover>", "cover pointerDown <cover>",
                             "stage pointerDown <cover>", "cover pointerUp <cover>", "stage pointerUp <cover>",
                             "cover click <cover>", "stage click <cover>"}));
}

TEST_F(PointerTest, InvisibleAndPointerOffClipsTakeNothingButAlphaZeroStillDoes) {
    cover->setPointerEnabled(false);
    rt.stage().pointerDown({160, 150});
    EXPECT_EQ(take().at(0), "button pointerOver <button>");
    rt.stage().pointerUp({160, 150});
    take();
    button->setVisible(false);
    // The button was still the clip under the pointer when it was hidden, so its pointerOut comes
    // first; the press then has no clip left to land on and goes to the stage.
    rt.stage().pointerDown({120, 150});
    EXPECT_EQ(take(), (Lines{"button pointerOut <button>", "stage pointerOut <button>", "stage pointerDown <stage>"}));
    rt.stage().pointerUp({120, 150});
    take();
    far->setAlpha(0);
    rt.stage().pointerDown({450, 150});
    EXPECT_EQ(take().at(0), "far pointerOver <far>");
}

TEST_F(PointerTest, OverAndOutFireWhilePressedAndUpOnTheStageFiresAnywhere) {
    rt.stage().pointerDown({120, 150});
    take();
    // Along y = 150 the path enters cover at x = 150, leaves it at 250 and reaches far at 400, so
    // cover gets its over and out before far gets its over.
    rt.stage().pointerMove({450, 150});
    EXPECT_EQ(take(), (Lines{"button pointerOut <button>", "stage pointerOut <button>", "cover pointerOver <cover>",
                             "stage pointerOver <cover>", "cover pointerOut <cover>", "stage pointerOut <cover>",
                             "far pointerOver <far>", "stage pointerOver <far>"}))
        << "one move across the cover raises over and out on it on the way";
    rt.stage().pointerUp({700, 700});
    EXPECT_EQ(take(), (Lines{"far pointerOut <far>", "stage pointerOut <far>", "stage pointerUp <stage>"}))
        << "no click: the press began on another clip";
    rt.stage().pointerDown({120, 150});
    take();
    // A release outside the window carries no position: the stage hears the up, and button gets
    // neither an out nor a click.
    rt.stage().pointerUpOutside();
    EXPECT_EQ(take(), (Lines{"stage pointerUp <stage>"}));
}

TEST_F(PointerTest, ClipWithChildInputOffIsHitAsAWhole) {
    main_->setChildPointerEnabled(false);
    rt.stage().pointerDown({160, 150});
    EXPECT_EQ(rt.stage().hitTest({160, 150}), main_);
    // Nothing is drawn at this point, so the clip is not a target there: being hit as a whole
    // still requires a point on one of its children.
    EXPECT_EQ(rt.stage().hitTest({900, 700}), nullptr);
}

TEST_F(PointerTest, DraggingFollowsThePointerKeepingItsOffsetAndBoundsOverlap) {
    // Grabs the button 20 right of and 30 below its origin at (100, 100). Moving to (420, 230)
    // must therefore put the origin at (400, 200).
    rt.stage().pointerDown({120, 130});
    button->startDrag();
    rt.stage().pointerMove({420, 230});
    EXPECT_DOUBLE_EQ(button->x(), 400);
    EXPECT_DOUBLE_EQ(button->y(), 200);
    // Button now spans y 200 to 300 and far y 100 to 200. They share just the edge at y = 200, and
    // that counts as overlapping.
    EXPECT_TRUE(button->overlaps(*far));
    button->stopDrag();
    // Moves after stopDrag must leave the clip where it was dropped.
    rt.stage().pointerMove({0, 0});
    EXPECT_DOUBLE_EQ(button->x(), 400);
    EXPECT_FALSE(button->overlaps(*cover));
    const rt::Rect b = button->bounds();
    EXPECT_EQ(b, (rt::Rect{400, 200, 100, 100}));
}

} // namespace

namespace {

// A button class that makes itself one hit target, as touch buttons do.
class WholeButton : public rt::Clip {
public:
    // Makes the choice in the constructor, so the test can tell whether placing the clip
    // afterwards overwrites it.
    explicit WholeButton(const rt::ClipInit& init) : Clip(init) { setChildPointerEnabled(false); }
};

TEST_F(PointerTest, PlacedClipKeepsThePointerChoiceOfItsConstructor) {
    auto& art = symbol("Art", 1);
    art.addArt({rt::RectArt{0, 0, 50, 50, 0, {rt::Color{0, 0, 200, 1}, {}, 1}}});
    auto& whole = symbol("WholeButton", 1);
    whole.place("artMC", "Art", 1, 1, 1);
    auto& holder = symbol("Holder", 1);
    holder.place("button", "WholeButton", 1, 1, 1, 600, 500);
    // Ties the symbol name to the C++ class. It has to happen before the clip is created, or a
    // plain Clip without the constructor's setting would be made.
    rt.library().classes().add<WholeButton>("WholeButton");
    link();
    Clip* h = onStage("Holder");
    // The point lies on the art inside the button, yet the button itself must be returned and not
    // its child.
    EXPECT_EQ(rt.stage().hitTest({620, 520}), h->childByName("button"));
}

} // namespace

namespace {

// Three dots of 20 units in a row, 40 apart, as a tracing exercise lays them out.
class PointerSweepTest : public rt::test::RuntimeTest {
protected:
    // The dots have radius 10 and centres at x = 100, 140 and 180 on y = 300, which leaves gaps of
    // 20 between them.
    PointerSweepTest() {
        auto& dot = symbol("Dot", 1);
        dot.addArt({rt::EllipseArt{0, 0, 10, 10, {rt::Color{0, 0, 200, 1}, {}, 1}}});
        auto& row = symbol("Row", 1);
        for (int i = 0; i < 3; ++i) row.place("but" + std::to_string(i), "Dot", 1, 1, i, 100 + 40 * i, 300);
        link();
        Clip* r = onStage("Row");
        for (int i = 0; i < 3; ++i) {
            Clip* d = r->childAt(i);
            for (auto kind : {PointerEvent::OVER, PointerEvent::OUT})
                d->listen(kind, nullptr, [this, d, kind](rt::Event&) { log.push_back(d->name() + " " + std::string(kind)); });
        }
    }
    Lines log;
};

TEST_F(PointerSweepTest, AQuickMoveRaisesOverOnEveryDotItCrossesInPathOrder) {
    rt.stage().pointerDown({100, 300});
    // The line passes x = 140 at y = 301, well inside but1, although no sample lands there.
    rt.stage().pointerMove({180, 302});
    EXPECT_EQ(log, (Lines{"but0 pointerOver", "but0 pointerOut", "but1 pointerOver", "but1 pointerOut",
                          "but2 pointerOver"}));
    log.clear();
    rt.stage().pointerUp({100, 296});
    EXPECT_EQ(log, (Lines{"but2 pointerOut", "but1 pointerOver", "but1 pointerOut", "but0 pointerOver"}))
        << "the release while pressed ends the stroke the same way, backwards";
}

TEST_F(PointerSweepTest, ThereIsNoWayBeforeTheFirstSampleOrBackIntoTheWindow) {
    // A line from (0, 0) to (200, 600) would pass through (100, 300), the very centre of but0.
    rt.stage().pointerMove({200, 600});
    EXPECT_EQ(log, Lines{}) << "the corner of the stage is no sample: the line from it would cross but0";
    rt.stage().pointerMove({180, 300});
    EXPECT_EQ(log, (Lines{"but2 pointerOver"}));
    // Leaving the window ends the known path. The next sample starts afresh instead of being
    // joined to (180, 300), but but2 still gets its out.
    rt.stage().pointerUpOutside();
    log.clear();
    rt.stage().pointerMove({100, 300});
    EXPECT_EQ(log, (Lines{"but2 pointerOut", "but0 pointerOver"})) << "back from outside the window, but1 was not crossed";
}

} // namespace

namespace {

// Invisible shapes (neither fill nor stroke) take the pointer where a fill would be.
TEST(ShapeHitTest, UnpaintedShapesOfEveryKindAreHitInsideAndNotOutside) {
    // The same triangle as the polygon case, built from path commands. The point (20, 20) is
    // inside because 20 + 20 is below 100.
    rt::PathArt triangle;
    triangle.commands = {{rt::PathCommand::Op::Move, {{0, 0}}}, {rt::PathCommand::Op::Line, {{100, 0}}},
                         {rt::PathCommand::Op::Line, {{0, 100}}}, {rt::PathCommand::Op::Close, {}}};
    // The empty last initialiser is the paint, with neither fill nor stroke. The ellipse has its
    // centre at (50, 50) and radii of 50; (20, 20) is about 42 from the centre, so it is inside.
    const struct {
        const char* kind;
        rt::ArtShape shape;
    } shapes[] = {
        {"rect", rt::RectArt{0, 0, 100, 100, 0, {}}},
        {"ellipse", rt::EllipseArt{50, 50, 50, 50, {}}},
        {"polygon", rt::PolygonArt{{{0, 0}, {100, 0}, {0, 100}}, {}}},
        {"path", triangle},
    };
    for (const auto& s : shapes) {
        EXPECT_TRUE(rt::shapeContains(s.shape, {20, 20})) << s.kind;
        // At x = 120 the point is past the right edge of all four shapes, which end at x = 100.
        EXPECT_FALSE(rt::shapeContains(s.shape, {120, 20})) << s.kind;
    }
}

} // namespace

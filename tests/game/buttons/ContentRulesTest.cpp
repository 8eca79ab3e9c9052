/*
 * Checks the drawn content itself: symbols are looked up in the runtime library, and their labels,
 * frame counts, named children and keyframes are compared with what the classes rely on. The
 * timeline tests read a label from the symbol and ask stopAtOrAfter where play from there would
 * rest, without running a frame. The tests about children create the clip and look at what it
 * holds. The last test goes through the placements of the button and menu symbols and finds
 * keyframes that would fight with code. The stop lists are written out here and must change
 * together with the stops in the classes.
 */
#include "ButtonTestSupport.hpp"

#include "game/buttons/Menu15onaPage.hpp"
#include "game/buttons/ProgressLantern.hpp"
#include "game/buttons/SkipButton.hpp"
#include "game/vem/VemTouchButton.hpp"

#include <algorithm>
#include <set>

namespace game::test {
namespace {

/// The drawn content of the buttons and menus holds every label, child and frame that their code
/// reaches, and keeps to the keyframe rule for clips that code moves.
class ContentRulesTest : public ButtonTest {
protected:
    // A missing symbol is reported here, and an empty one-frame symbol is returned so that the
    // caller can go on without a null pointer. It is static because a reference to it leaves the
    // function.
    const rt::Symbol& symbol(std::string_view name) {
        const rt::Symbol* s = rt.library().find(name);
        EXPECT_TRUE(s) << "no symbol " << name;
        static const rt::Symbol empty("empty", 1);
        return s ? *s : empty;
    }
    /// The first stop frame at or after a frame, by the stops the class scripts.
    static int stopAtOrAfter(int frame, std::initializer_list<int> stops) {
        // The first match wins, so the stops must be listed in ascending order. With {8, 15, 70,
        // 83}, frame 16 gives 70; frame 84 is past the last stop and gives -1.
        for (int s : stops)
            if (s >= frame) return s;
        return -1;
    }
};

TEST_F(ContentRulesTest, ButtonTimelinesHaveTheLabelsTheirScriptsUse) {
    for (const char* name : {"NextButton", "PauseButton", "ReplayButton"}) {
        SCOPED_TRACE(name);
        const rt::Symbol& s = symbol(name);
        EXPECT_GE(s.frameCount(), 83);
        const auto in = s.labelFrame("animateIn"), loop = s.labelFrame("animationLoop");
        const auto noLoop = s.labelFrame("animateInNoLoop"), hide = s.labelFrame("hide");
        ASSERT_TRUE(in && loop && noLoop && hide);
        // "animateIn" runs on into the loop that frame 58 closes; the others end on their stops.
        EXPECT_LT(*in, *loop);
        EXPECT_LT(*loop, 58);
        // Frame 58 is listed for this label and left out for the next two, since it closes the
        // loop and is not an end for them. An animateIn between 16 and 58 gives 58; one at 15 or
        // earlier would rest too soon.
        EXPECT_EQ(stopAtOrAfter(*in, {8, 15, 58, 70, 83}), 58);
        EXPECT_EQ(stopAtOrAfter(*noLoop, {8, 15, 70, 83}), 70);
        EXPECT_EQ(stopAtOrAfter(*hide, {8, 15, 70, 83}), 83);
    }
    for (const char* name : {"BackButton", "BeginButton", "BeginButtonwithOutline", "HomeButton"})
        EXPECT_GE(symbol(name).frameCount(), 15) << name;
}

TEST_F(ContentRulesTest, LanternStagesRestOnTheirStopsAndTheLastStageLoops) {
    const rt::Symbol& s = symbol("ProgressLantern");
    const std::initializer_list<int> stops = {11, 36, 72, 106, 142, 209};
    EXPECT_EQ(s.labelFrame("_0_end"), 11);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        const auto start = s.labelFrame("_" + std::to_string(k));
        const auto end = s.labelFrame("_" + std::to_string(k) + "_end");
        ASSERT_TRUE(start && end);
        // stopAtOrAfter returns a listed stop or -1, so this ties the end label to a stop as well
        // as to its start. With _1 at frame 12 the answer is 36, and _1_end has to be there.
        EXPECT_EQ(stopAtOrAfter(*start, stops), *end);
    }
    const auto last = s.labelFrame("_5"), loop = s.labelFrame("loop");
    ASSERT_TRUE(last && loop);
    // The last stage must start past the stop at 142, or play would rest there. The loop label has
    // to lie inside that stage and leave frames to repeat before the stop at 209.
    EXPECT_GT(*last, 142);
    EXPECT_GE(*loop, *last);
    EXPECT_LT(*loop, 208);
    EXPECT_EQ(s.frameCount(), 209);
}

TEST_F(ContentRulesTest, SkillMenuStretchesEndOnStopsAndEachRoleIsShownAsItStarts) {
    const rt::Symbol& s = symbol("SkillMenu2");
    const std::initializer_list<int> stops = {19, 48, 72, 88, 110, 132, 146};
    for (const char* label : {"enter", "hiddenToCenter", "centerToBottom", "menuOnBottom", "exit", "centerToHidden",
                              "bottomToHidden"})
        EXPECT_TRUE(s.labelFrame(label)) << label;
    // The fallback 99 makes an absent label fail this bound. The fallback 0 on the next line gives
    // 19 as well, so it could not tell.
    EXPECT_LE(s.labelFrame("enter").value_or(99), 2);
    EXPECT_EQ(stopAtOrAfter(s.labelFrame("enter").value_or(0), stops), 19);
    EXPECT_LE(s.labelFrame("hiddenToCenter").value_or(99), 20);
    // Together with the bound above this fixes the label at frame 20: one at 19 or earlier would
    // rest on 19, and one after 20 fails the bound.
    EXPECT_EQ(stopAtOrAfter(s.labelFrame("hiddenToCenter").value_or(0), stops), 48);
    EXPECT_EQ(s.frameCount(), 146);
}

TEST_F(ContentRulesTest, LetterMenuHasItsPageTurnsCellsAndTypeStretches) {
    const rt::Symbol& scroll = symbol("MenuScrollview");
    EXPECT_EQ(stopAtOrAfter(scroll.labelFrame("_1-2").value_or(0), {10, 20}), 10);
    EXPECT_EQ(stopAtOrAfter(scroll.labelFrame("_2-1").value_or(0), {10, 20}), 20);
    EXPECT_TRUE(symbol("MenuButton").labelFrame("locked"));
    EXPECT_EQ(symbol("MenuLetterArt").frameCount(), 28);
    EXPECT_EQ(symbol("MenuColorArt").frameCount(), 28);
    EXPECT_EQ(symbol("MainMenuScoreboard").frameCount(), 28);
    for (const char* type : {"intro", "tracing", "pick_accent", "pick_object", "missing_letter", "coloring"})
        EXPECT_TRUE(symbol("MenuPageBackground").labelFrame(type)) << type;

    auto grid = rt.library().create<Menu15onaPage>("Menu15onaPage");
    ASSERT_TRUE(grid);
    // The names are gathered over both pages, so a repeated name fails at the insert even when the
    // two cells are on different pages. The size check at the end finds missing cells.
    std::set<std::string> seen;
    for (const char* page : {"menu1MC", "menu2MC"}) {
        rt::Clip* p = grid->childByName(page);
        ASSERT_TRUE(p) << page;
        for (int i = 0; i < p->numChildren(); ++i) {
            rt::Clip* c = p->childAt(i);
            if (!Menu15onaPage::letterIndexOfCellName(c->name())) continue;
            EXPECT_TRUE(seen.insert(c->name()).second) << "twice: " << c->name();
            EXPECT_TRUE(dynamic_cast<VemTouchButton*>(c)) << c->name();
            EXPECT_TRUE(c->childByName("letterMC") && c->childByName("colorMC")) << c->name();
            const int index = *Menu15onaPage::letterIndexOfCellName(c->name());
            EXPECT_EQ(std::string(page), index <= 15 ? "menu1MC" : "menu2MC") << c->name();
        }
    }
    EXPECT_EQ(seen.size(), 28u);
    EXPECT_TRUE(grid->childByName("menu1MC")->childByName("backgroundMC1"));
    EXPECT_TRUE(grid->childByName("menu2MC")->childByName("backgroundMC2"));
}

TEST_F(ContentRulesTest, TheBackOneGameButtonIsASkipButtonNamedForGoingBack) {
    auto full = rt.library().create("MainTopMenu_Full");
    auto* back = full->childAs<SkipButton>("backButtonMC");
    ASSERT_TRUE(back);
    auto* skip = full->childAs<SkipButton>("skipButtonMC");
    ASSERT_TRUE(skip);
    EXPECT_TRUE(full->childAs<VemTouchButton>("nextButtonMC"));
    auto right = rt.library().create("MainTopMenuRight");
    EXPECT_TRUE(right->childAs<ProgressLantern>("lanternMC"));
    auto overlay = rt.library().create("PauseOverlay");
    EXPECT_TRUE(overlay->childAs<VemTouchButton>("resumeBut"));
    EXPECT_TRUE(overlay->childByName("deactivatorMC"));
}

// Keyframes stop driving a property group once code sets it, so a clip that code scales, moves,
// shows or fades must not be keyframed in that group by its parent: its motion lives in its own
// timeline.
TEST_F(ContentRulesTest, CodeDrivenClipsAreNotKeyframedByTheirParents) {
    // The class bound to a symbol shows on an instance, so one is created and cast. A placement
    // without a symbol, or a symbol that yields no clip, counts as no button.
    auto isTouchButton = [&](const rt::Symbol* s) {
        if (!s) return false;
        auto clip = rt.library().create(s->name());
        return dynamic_cast<VemTouchButton*>(clip.get()) != nullptr;
    };
    // Code sets the geometry of these children (and of every touch button by its press).
    const std::set<std::string> geometryByCode = {"menu1MC", "menu2MC", "nextBut", "prevBut", "artMC"};
    // Code sets the look of every touch button but the skill arrow, which its menu only fades.
    const std::set<std::string> lookKeyframedOnPurpose = {"arrowButtonMC"};
    for (const std::string& name : rt.library().symbolNames()) {
        const rt::Symbol& s = *rt.library().find(name);
        if (s.source().find("content/buttons/") == std::string::npos &&
            s.source().find("content/menus/") == std::string::npos)
            continue;
        for (const rt::Placement& p : s.placements()) {
            const bool button = isTouchButton(p.symbol);
            const bool codeMoved = button || geometryByCode.count(p.name);
            const bool codeLooks = button && !lookKeyframedOnPurpose.count(p.name);
            // The art children of the looping buttons are moved by their own button's timeline,
            // which no code scales.
            const bool ownArt = p.name == "artMC" && s.placements().size() == 1 &&
                                (name == "NextButton" || name == "PauseButton" || name == "ReplayButton" ||
                                 name == "SkillArrowMenuButton");
            // Each key is compared with the first, so several keys are fine while the group stays
            // the same: x of 10, 10, 10 passes and 10, 12, 10 fails at the second key. A placement
            // without keys skips the loop, so front() is not taken from an empty list.
            for (const rt::Keyframe& k : p.keys) {
                const rt::PlacedProps& a = p.keys.front().props;
                const rt::PlacedProps& b = k.props;
                if (codeMoved && !ownArt) {
                    EXPECT_TRUE(a.x == b.x && a.y == b.y && a.scaleX == b.scaleX && a.scaleY == b.scaleY &&
                                a.rotation == b.rotation)
                        << name << " keyframes the geometry of " << p.name << " at " << k.frame;
                }
                if (codeLooks) {
                    EXPECT_TRUE(a.alpha == b.alpha && a.visible == b.visible && a.color == b.color)
                        << name << " keyframes the look of " << p.name << " at " << k.frame;
                }
            }
        }
    }
}

} // namespace
} // namespace game::test

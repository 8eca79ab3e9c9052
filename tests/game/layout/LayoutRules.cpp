/*
 * Turns one moment of the display tree into plain data and then judges that data. sceneOf takes
 * the screen rectangle and content scale from VemScreen, lists the top menus' children, and walks
 * the activity's clip for pressables and main pieces. faults then compares the bounds in stage
 * units and returns readable lines; activity units serve only its messages. The pieces keep raw
 * clip pointers that faults follows, so a scene must be judged while its clips still exist.
 */
#include "LayoutRules.hpp"

#include "game/classes/VemScreen.hpp"

#include "rt/Event.hpp"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace game::test::layout {

namespace {

/// Bounds a hair wider or narrower count as touching: drawn edges land on fractions.
constexpr double EPSILON = 0.5;

// Climbs from the clip towards main, putting each name in front; main itself is left out, and an
// unnamed clip appears as its toString in parentheses.
std::string pathOf(const rt::Clip& clip, const rt::Clip& main) {
    std::string path;
    for (const rt::Clip* c = &clip; c && c != &main; c = c->parent()) {
        const std::string name = c->name().empty() ? "(" + c->toString() + ")" : c->name();
        path = path.empty() ? name : name + "/" + path;
    }
    return path;
}

// The prefix must end the name or be followed by a digit or underscore: "exercise" accepts
// "exercise1MC" but not "exerciseMC", which therefore needs its own entry in mainPieceNames.
bool startsAsName(std::string_view name, std::string_view prefix) {
    if (name.substr(0, prefix.size()) != prefix) return false;
    if (name.size() == prefix.size()) return true;
    const char next = name[prefix.size()];
    // isdigit is undefined for negative values, which a plain char can hold, hence the cast.
    return std::isdigit(static_cast<unsigned char>(next)) || next == '_';
}

bool shownUpTo(const rt::Clip& clip) {
    for (const rt::Clip* c = &clip; c; c = c->parent())
        if (!c->isVisible()) return false;
    return true;
}

// Undoes the scaling about the stage centre (512, 384): at s = 0.5, a stage x of 256 becomes 512 +
// (256 - 512) / 0.5 = 0. The scale must not be zero.
rt::Rect toActivity(const rt::Rect& r, double s) {
    const double cx = 512, cy = 384;
    return {cx + (r.x - cx) / s, cy + (r.y - cy) / s, r.width / s, r.height / s};
}

std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
}

// A hidden clip drops its whole subtree. A clip that is taken does not end the descent, so a card
// and a button inside it can both be listed; one with empty bounds is skipped, but its children
// are still visited.
void collect(const rt::Clip& clip, const rt::Clip& main, std::vector<Piece>& out) {
    if (!clip.isVisible()) return;
    const bool pressable = isPressable(clip);
    if (pressable || isMainPiece(clip)) {
        const rt::Rect b = clip.bounds();
        if (!b.isEmpty()) out.push_back({pathOf(clip, main), b, pressable, pressable && isSlideOnly(clip), &clip});
    }
    for (int i = 0; i < clip.numChildren(); ++i) collect(*clip.childAt(i), main, out);
}

// With a screen edge at 1024, a right edge at 1024.4 still counts as inside and one at 1024.6 does
// not.
bool inside(const rt::Rect& inner, const rt::Rect& outer) {
    return inner.x >= outer.x - EPSILON && inner.y >= outer.y - EPSILON &&
           inner.right() <= outer.right() + EPSILON && inner.bottom() <= outer.bottom() + EPSILON;
}

/// Overlap by more than a hair.
bool meets(const rt::Rect& a, const rt::Rect& b) {
    // Both axes must overlap by more than EPSILON: if a ends at 100.5 and b starts at 100, they
    // only touch.
    return a.x < b.right() - EPSILON && b.x < a.right() - EPSILON && a.y < b.bottom() - EPSILON &&
           b.y < a.bottom() - EPSILON;
}

} // namespace

const std::vector<std::string>& mainPieceNames() {
    static const std::vector<std::string> names = {
        // lessons: the letter disc, the television of lesson 23
        "letterMC", "bigTVMC",
        // tracing: the board before the dots, the exercise clip with its board and dots
        "boardMC", "tracingExerciseMC",
        // pick-accent: the exercise clips and their picture cards
        "exerciseMC", "cardMC",
        // pick-object: the word boards, the exercise clips, their pictures and words
        "boardsMC", "exercise", "textMC",
        // missing-letter: the sentence card, the tray, the gaps and the words' plates
        "sentenceCardMC", "trayMC", "dropTargetMC", "plateMC",
        // coloring: the paper, the outline on it
        "canvasMC", "outlineMC",
    };
    return names;
}

bool isMainPiece(const rt::Clip& clip) {
    if (clip.toString() == "IntroPart2ButtonOverlay") return true;
    for (const auto& n : mainPieceNames())
        if (startsAsName(clip.name(), n)) return true;
    return false;
}

bool isPressable(const rt::Clip& clip) {
    using E = rt::PointerEvent;
    const bool listens = clip.hasEventListener(E::DOWN) || clip.hasEventListener(E::UP) ||
                         clip.hasEventListener(E::CLICK) || clip.hasEventListener(E::OVER) ||
                         clip.hasEventListener(E::MOVE);
    if (!listens || !shownUpTo(clip)) return false;
    // Starts at the parent because the clip's own child flag does not block presses on itself; it
    // matters only in the last test, for hits through its children.
    for (const rt::Clip* c = clip.parent(); c; c = c->parent())
        if (!c->isChildPointerEnabled()) return false;
    // Hit itself, or through children that may be hit.
    return clip.isPointerEnabled() || (clip.isChildPointerEnabled() && clip.numChildren() > 0);
}

// Also true of a clip with no pointer listeners at all, so collect asks isPressable first.
bool isSlideOnly(const rt::Clip& clip) {
    using E = rt::PointerEvent;
    return !clip.hasEventListener(E::DOWN) && !clip.hasEventListener(E::UP) && !clip.hasEventListener(E::CLICK);
}

std::vector<Piece> topMenuPieces(const rt::Clip& main) {
    std::vector<Piece> out;
    for (const char* menu : {"topLeftMenuMC", "topRightMenuMC"}) {
        const rt::Clip* m = main.childByName(menu);
        if (!m) continue;
        for (int i = 0; i < m->numChildren(); ++i) {
            const rt::Clip* c = m->childAt(i);
            const rt::Rect b = c->bounds();
            // A hidden button is listed with pressable false: pieces must still keep clear of its
            // place, but it takes no part in the comparison of pressables.
            if (!b.isEmpty()) out.push_back({pathOf(*c, main), b, isPressable(*c), false, c});
        }
    }
    return out;
}

std::vector<Piece> activityPieces(const rt::Clip& main, const rt::Clip& under) {
    std::vector<Piece> out;
    // The walk begins at under itself, so that clip can be a piece too, and a hidden one gives an
    // empty list.
    collect(under, main, out);
    return out;
}

Scene sceneOf(const rt::Clip& main, const rt::Clip& under) {
    return {VemScreen::screenRect(), VemScreen::gameContentMCScale(), topMenuPieces(main), activityPieces(main, under)};
}

std::string inActivityUnits(const rt::Rect& r, double scale) {
    const rt::Rect a = toActivity(r, scale);
    return "x " + number(a.x) + ".." + number(a.right()) + " y " + number(a.y) + ".." + number(a.bottom());
}

std::vector<std::string> faults(const Scene& scene) {
    std::vector<std::string> out;
    auto at = [&](const Piece& p) { return p.path + " (" + inActivityUnits(p.bounds, scene.scale) + ")"; };
    const std::string screen = "the screen (" + inActivityUnits(scene.screen, scene.scale) + ")";
    for (const auto& p : scene.pieces) {
        if (!inside(p.bounds, scene.screen)) out.push_back(at(p) + " is not inside " + screen);
        for (const auto& m : scene.menus)
            if (meets(p.bounds, m.bounds)) out.push_back(at(p) + " meets the top menus' " + at(m));
    }
    std::vector<const Piece*> pressables;
    for (const auto& m : scene.menus)
        if (m.pressable) pressables.push_back(&m);
    for (const auto& p : scene.pieces)
        if (p.pressable) pressables.push_back(&p);
    // Starting j after i compares each pair once and never a piece with itself.
    for (std::size_t i = 0; i < pressables.size(); ++i)
        for (std::size_t j = i + 1; j < pressables.size(); ++j) {
            const Piece& a = *pressables[i];
            const Piece& b = *pressables[j];
            // A press on a pressable inside another reaches both, as meant; a finger slides over
            // one dot after the other.
            if (a.clip->contains(b.clip) || b.clip->contains(a.clip) || (a.slideOnly && b.slideOnly)) continue;
            if (meets(a.bounds, b.bounds)) out.push_back("the pressables " + at(a) + " and " + at(b) + " meet");
        }
    return out;
}

} // namespace game::test::layout

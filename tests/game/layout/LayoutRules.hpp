#pragma once

// The layout rule of docs/layout.md read off a running game: what the screen shows of one moment,
// and what in it breaks the rule. Everything is read from the clips' bounds, never from pixels.

#include "rt/Clip.hpp"
#include "rt/Geometry.hpp"

#include <ostream>
#include <string>
#include <vector>

namespace game::test::layout {

/// A window shape, as the screen resolution the game sees.
struct Shape {
    const char* name;
    int width, height;
};
inline void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

/// The five shapes of the rule, from the narrowest to the widest (the ultra-wide screens sold as
/// 21:9 are 2560 x 1080).
inline constexpr Shape SHAPES[] = {{"5x4", 1280, 1024}, {"4x3", 1024, 768}, {"16x10", 1280, 800},
                                   {"16x9", 1920, 1080}, {"21x9", 2560, 1080}};

/// One clip of the scene, with its bounds in stage units.
struct Piece {
    std::string path;  ///< instance names from the main clip, "topLeftMenuMC/nextButtonMC"
    rt::Rect bounds;
    bool pressable = false;
    /// Reached only by a finger sliding over it (a tracing dot), never pressed.
    bool slideOnly = false;
    const rt::Clip* clip = nullptr;
};

/// One moment of the screen.
struct Scene {
    rt::Rect screen;      ///< the visible rectangle, in stage units
    double scale = 1;     ///< the content scale the activities take
    std::vector<Piece> menus;   ///< every button of the top menus and the lantern
    std::vector<Piece> pieces;  ///< what the child must see or press, of the activity or screen
};

/// Instance names of the pieces a child must see: boards, paper, cards, tiles, dots, discs,
/// pictures. A clip whose instance name starts with one of these (after a digit or at the end)
/// counts.
const std::vector<std::string>& mainPieceNames();
bool isMainPiece(const rt::Clip& clip);

/// A clip that a press (or a finger sliding over it) reaches: it listens to the pointer, it and
/// its ancestors are shown, and no ancestor takes the presses of its children as its own.
bool isPressable(const rt::Clip& clip);
/// A pressable that only a sliding finger reaches: it listens to the pointer coming over it, or
/// moving on it, and to no press.
bool isSlideOnly(const rt::Clip& clip);

/// The top menus' buttons and lantern: the children of "topLeftMenuMC" and "topRightMenuMC" of
/// the main clip, shown or not (a hidden Next button shows later in the same place).
std::vector<Piece> topMenuPieces(const rt::Clip& main);
/// The pressables and main pieces below `under`, which stands on the main clip.
std::vector<Piece> activityPieces(const rt::Clip& main, const rt::Clip& under);
/// The visible rectangle, the content scale, the top menus and what stands below `under`.
Scene sceneOf(const rt::Clip& main, const rt::Clip& under);

/// Each break of the rule, one readable line each: a piece outside the screen, a piece meeting a
/// top-menu button, two pressables meeting where a press would reach the wrong one (clips that a
/// finger only slides over, the dots of a letter traced in order, may meet one another). Bounds are
/// given in activity units (the stage taken back through the content scale about its centre).
std::vector<std::string> faults(const Scene& scene);

/// A rectangle in activity units, "x 10..200 y 300..400".
std::string inActivityUnits(const rt::Rect& stageRect, double scale);

} // namespace game::test::layout

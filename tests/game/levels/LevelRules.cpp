#include "LevelRules.hpp"

#include "game/actors/ActorBase.hpp"

#include "rt/Clip.hpp"
#include "rt/CueSheet.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <regex>

namespace game::test {

namespace {

std::string frames(const rt::Placement& p) {
    return std::to_string(p.firstFrame) + ".." + std::to_string(p.lastFrame);
}

bool placedOn(const rt::Symbol& symbol, const std::string& instance, int frame) {
    return std::any_of(symbol.placements().begin(), symbol.placements().end(),
                       [&](const rt::Placement& p) { return p.name == instance && p.covers(frame); });
}

bool isDoneLabel(const std::string& label) {
    static const std::regex done("done[0-9]*");
    return std::regex_match(label, done);
}

// Frames with a cue that stops the level itself.
std::vector<int> stopFrames(const rt::Symbol& level, const LevelFamily& family) {
    std::vector<int> stops;
    if (const auto& sheet = level.cueSheet())
        for (const auto& cue : sheet->cues())
            if (cue.target == rt::CueSheet::Cue::Target::Self && family.stopOperations.count(cue.op->name))
                stops.push_back(cue.frame);
    std::sort(stops.begin(), stops.end());
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    return stops;
}

// The keyframes of a placement move (or change the look of) the child in a group that code sets.
void keyframedGroups(const std::string& where, const rt::Placement& p, unsigned groups, std::vector<std::string>& out) {
    const rt::PlacedProps& a = p.keys.front().props;
    for (const rt::Keyframe& k : p.keys) {
        const rt::PlacedProps& b = k.props;
        if ((groups & GEOMETRY) && !(a.x == b.x && a.y == b.y && a.scaleX == b.scaleX && a.scaleY == b.scaleY &&
                                     a.rotation == b.rotation)) {
            out.push_back(where + " keyframes the geometry of '" + p.name + "', which code sets, at frame " +
                          std::to_string(k.frame));
            return;
        }
        if ((groups & LOOK) && !(a.alpha == b.alpha && a.visible == b.visible && a.color == b.color)) {
            out.push_back(where + " keyframes the look of '" + p.name + "', which code sets, at frame " +
                          std::to_string(k.frame));
            return;
        }
    }
}

// The first clip of a placed subtree that takes the pointer on any of its frames, and that frame:
// the clip itself when it is hit as a whole or by its own art (unless only its children are asked
// for), else the first child clip, at any depth, that takes it.
struct PointerTaker {
    std::string name;
    int frame = 0;
};
std::optional<PointerTaker> takesPointer(const rt::Library& library, const rt::Placement& p, const rt::Symbol& placed,
                                         bool childrenOnly) {
    auto clip = library.instantiate(placed);
    const bool self = p.pointerEnabled && clip->isPointerEnabled();
    const bool children = p.childPointerEnabled && clip->isChildPointerEnabled();
    if (!children) {
        if (childrenOnly || !self) return std::nullopt;
        return PointerTaker{p.name, 1};
    }
    if (self && !childrenOnly && (!placed.art().empty() || !placed.hitArea().empty())) return PointerTaker{p.name, 1};
    const std::function<const rt::Clip*(const rt::Clip&)> taker = [&](const rt::Clip& c) -> const rt::Clip* {
        for (int i = 0; i < c.numChildren(); ++i) {
            const rt::Clip* child = c.childAt(i);
            if (child->isPointerEnabled()) return child;
            if (child->isChildPointerEnabled())
                if (const rt::Clip* deeper = taker(*child)) return deeper;
        }
        return nullptr;
    };
    for (int f = 1; f <= clip->totalFrames(); ++f) {
        if (f > 1) clip->gotoAndStop(f);
        if (const rt::Clip* child = taker(*clip)) return PointerTaker{child->name(), f};
    }
    return std::nullopt;
}

// A dot is hit as one target: none of its child clips may take the pointer, on any of its frames,
// unless a clip between them takes its children as a whole.
void dotChildren(const rt::Library& library, const std::string& where, const rt::Placement& dot,
                 const rt::Symbol& placed, std::vector<std::string>& out) {
    if (const auto child = takesPointer(library, dot, placed, true))
        out.push_back(where + ": dot '" + dot.name + "' has a child clip '" + child->name +
                      "' that takes the pointer (its frame " + std::to_string(child->frame) + ")");
}

// What a placed symbol draws on any of its own frames, in its own units. A character stands in
// its rest pose: its body plays a gesture only when a cue asks for one, and its gestures (a jump,
// a fall into the scene) reach far beyond where it stands while the child plays.
class DrawnBounds {
public:
    explicit DrawnBounds(const rt::Library& library) : m_library(library) {}
    rt::Rect of(const rt::Symbol& symbol) {
        auto [it, added] = m_bounds.try_emplace(&symbol);
        if (!added) return it->second;
        auto clip = m_library.instantiate(symbol);
        rt::Rect r = clip->bounds(clip.get());
        const int last = dynamic_cast<const ActorBase*>(clip.get()) ? 1 : clip->totalFrames();
        for (int f = 2; f <= last; ++f) {
            clip->gotoAndStop(f);
            r = r.united(clip->bounds(clip.get()));
        }
        return it->second = r;
    }
    /// In the parent's units on one frame of the placement; empty where it is hidden.
    rt::Rect at(const rt::Placement& p, int frame) {
        const rt::PlacedProps props = p.propsAt(frame);
        if (!props.visible) return rt::Rect::empty();
        return rt::Matrix::compose(props.x, props.y, props.scaleX, props.scaleY, props.rotation).apply(of(*p.symbol));
    }

    /// In the parent's units on any frame of the placement.
    rt::Rect anywhere(const rt::Placement& p) {
        rt::Rect r;
        for (const rt::Keyframe& k : p.keys)
            r = r.united(rt::Matrix::compose(k.props.x, k.props.y, k.props.scaleX, k.props.scaleY, k.props.rotation)
                             .apply(of(*p.symbol)));
        return r;
    }

private:
    const rt::Library& m_library;
    std::map<const rt::Symbol*, rt::Rect> m_bounds;
};

// A clip that takes the child's presses, and whether a box meets its drawing on a frame of its span.
struct Pressable {
    const rt::Placement* placement;
    std::string name;
    std::function<bool(int frame, const rt::Rect& box)> meets;
};

// A hint, an overlay or an effect that stands above a clip that takes the child's presses, over
// its drawing, must let the presses through: it and all its children ignore the pointer.
void coversOfPressables(const rt::Library& library, DrawnBounds& bounds, const std::string& where, const rt::Symbol& symbol,
                        const std::vector<Pressable>& pressables, std::vector<std::string>& out) {
    for (const Pressable& p : pressables) {
        for (const rt::Placement& q : symbol.placements()) {
            if (!q.symbol || q.depth <= p.placement->depth) continue;
            if (std::any_of(pressables.begin(), pressables.end(), [&](const Pressable& o) { return o.placement == &q; }))
                continue;
            const int first = std::max(p.placement->firstFrame, q.firstFrame);
            const int last = std::min(p.placement->lastFrame, q.lastFrame);
            for (int f = first; f <= last; ++f) {
                if (!p.meets(f, bounds.at(q, f))) continue;
                if (const auto taker = takesPointer(library, q, *q.symbol, false))
                    out.push_back(where + ": '" + q.name + "' (" + q.symbolName + ", frames " + frames(q) +
                                  ") lies over " + p.name + " at frame " + std::to_string(f) +
                                  " and takes the pointer ('" + taker->name + "', its frame " +
                                  std::to_string(taker->frame) + ")");
                break;
            }
        }
    }
}

} // namespace

std::vector<std::string> cuePathsOnTheirFrames(const rt::Symbol& symbol) {
    std::vector<std::string> out;
    const auto& sheet = symbol.cueSheet();
    if (!sheet) return out;
    for (const auto& cue : sheet->cues()) {
        const std::string where = symbol.name() + ": cue '" + cue.text + "' at frame " + std::to_string(cue.frame);
        if (cue.target == rt::CueSheet::Cue::Target::Path && !placedOn(symbol, cue.path.front(), cue.frame))
            out.push_back(where + ": no '" + cue.path.front() + "' stands on that frame");
        for (const auto& arg : cue.args)
            if (arg.kind == rt::CueArg::Name && !arg.path.empty() && !placedOn(symbol, arg.path.front(), cue.frame))
                out.push_back(where + ": the name '" + arg.text + "' does not stand on that frame");
    }
    return out;
}

std::vector<std::string> levelRuleFaults(const rt::Library& library, const rt::Symbol& level, const LevelFamily& family) {
    std::vector<std::string> out;
    const std::string name = level.name();
    const std::vector<int> stops = stopFrames(level, family);

    std::vector<const rt::FrameLabel*> done;
    for (const auto& label : level.labels()) {
        if (!isDoneLabel(label.name)) continue;
        done.push_back(&label);
        if (std::binary_search(stops.begin(), stops.end(), label.frame))
            out.push_back(name + ": label '" + label.name + "' stands on the stop at frame " + std::to_string(label.frame));
    }

    // The level's own pressable clips, and the answers of its exercise clips where they stand in it.
    DrawnBounds bounds(library);
    const auto isAnswer = [&](const rt::Placement& c) { return c.symbol && family.isAnswer && family.isAnswer(c, *c.symbol); };
    std::vector<Pressable> pressables;
    for (const rt::Placement& p : level.placements()) {
        if (!p.symbol) continue;
        if (family.isPressable && family.isPressable(p, *p.symbol)) {
            pressables.push_back({&p, "the pressable '" + p.name + "'", [&bounds, &p](int f, const rt::Rect& box) {
                                      return bounds.at(p, f).intersects(box);
                                  }});
        } else if (family.isExercise && family.isExercise(p, *p.symbol)) {
            std::vector<rt::Rect> answers;
            for (const rt::Placement& c : p.symbol->placements())
                if (isAnswer(c)) answers.push_back(bounds.anywhere(c));
            if (answers.empty()) continue;
            pressables.push_back({&p, "the answers of '" + p.name + "'", [&p, answers](int f, const rt::Rect& box) {
                                      const rt::PlacedProps e = p.propsAt(f);
                                      if (!e.visible) return false;
                                      const rt::Matrix m = rt::Matrix::compose(e.x, e.y, e.scaleX, e.scaleY, e.rotation);
                                      return std::any_of(answers.begin(), answers.end(),
                                                         [&](const rt::Rect& a) { return m.apply(a).intersects(box); });
                                  }});
        }
    }
    coversOfPressables(library, bounds, name, level, pressables, out);

    for (const rt::Placement& p : level.placements()) {
        if (!p.symbol) continue;
        if (family.codeSets) keyframedGroups(name, p, family.codeSets(p, *p.symbol), out);
        if (!family.isExercise || !family.isExercise(p, *p.symbol)) continue;
        const std::string exercise = name + ": exercise clip '" + p.name + "' (frames " + frames(p) + ")";
        // The stop it serves: the first at or after its entry; in tracing the level's first stop.
        auto stop = std::lower_bound(stops.begin(), stops.end(), p.firstFrame);
        if (family.tracing && !stops.empty()) stop = stops.begin();
        if (family.tracing && p.firstFrame == 1) out.push_back(exercise + " stands on frame 1");
        if (stop == stops.end()) {
            out.push_back(exercise + " has no stop at or after its entry");
        } else {
            if (!p.covers(*stop))
                out.push_back(exercise + (family.tracing ? " is not present at the tracing stop, frame "
                                                         : " is gone before its stop at frame ") +
                              std::to_string(*stop));
            const rt::FrameLabel* before = nullptr;
            for (const rt::FrameLabel* l : done)
                if (l->frame < *stop) before = l;
            if (before && p.firstFrame <= before->frame)
                out.push_back(exercise + " enters at frame " + std::to_string(p.firstFrame) + ", not after the '" +
                              before->name + "' at frame " + std::to_string(before->frame) + " before its stop");
        }

        const rt::Symbol& clip = *p.symbol;
        std::vector<Pressable> answers;
        for (const rt::Placement& c : clip.placements())
            if (isAnswer(c))
                answers.push_back({&c, "the answer '" + c.name + "'", [&bounds, &c](int f, const rt::Rect& box) { return bounds.at(c, f).intersects(box); }});
        coversOfPressables(library, bounds, name + ": exercise '" + clip.name() + "'", clip, answers, out);
        for (const rt::Placement& c : clip.placements()) {
            if (!c.symbol) continue;
            const std::string inside = name + ": exercise '" + clip.name() + "'";
            if (family.codeSets) keyframedGroups(inside, c, family.codeSets(c, *c.symbol), out);
            const bool answer = family.isAnswer && family.isAnswer(c, *c.symbol);
            if (!answer && c.name.find("but") != std::string::npos)
                out.push_back(inside + ": child '" + c.name + "' is named with \"but\" but is no answer button or dot");
            if (answer && family.answersAreDots) dotChildren(library, inside, c, *c.symbol, out);
        }
    }
    return out;
}

} // namespace game::test

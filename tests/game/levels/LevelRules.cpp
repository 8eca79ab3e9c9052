#include "LevelRules.hpp"

#include "rt/Clip.hpp"
#include "rt/CueSheet.hpp"

#include <algorithm>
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

// A dot is hit as one target: none of its child clips may take the pointer, on any of its frames,
// unless a clip between them takes its children as a whole.
void dotChildren(const rt::Library& library, const std::string& where, const rt::Placement& dot,
                 const rt::Symbol& placed, std::vector<std::string>& out) {
    if (!dot.childPointerEnabled) return;
    auto clip = library.instantiate(placed);
    if (!clip->isChildPointerEnabled()) return;
    const std::function<const rt::Clip*(const rt::Clip&)> takesPointer = [&](const rt::Clip& c) -> const rt::Clip* {
        for (int i = 0; i < c.numChildren(); ++i) {
            const rt::Clip* child = c.childAt(i);
            if (child->isPointerEnabled()) return child;
            if (child->isChildPointerEnabled())
                if (const rt::Clip* deeper = takesPointer(*child)) return deeper;
        }
        return nullptr;
    };
    for (int f = 1; f <= clip->totalFrames(); ++f) {
        if (f > 1) clip->gotoAndStop(f);
        if (const rt::Clip* child = takesPointer(*clip)) {
            out.push_back(where + ": dot '" + dot.name + "' has a child clip '" + child->name() +
                          "' that takes the pointer (its frame " + std::to_string(f) + ")");
            return;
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

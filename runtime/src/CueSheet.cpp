/*
 * Turns textual cue lines such as "12 door gotoAndStop open" into calls on clips when a frame is
 * reached. parseCueLine splits a line into parts; bindCueSheets then has a Binder expand "use"
 * blocks, resolve targets and operations through the class cue tables and convert the arguments,
 * which yields one immutable CueSheet per symbol. Mistakes in content surface at binding as a
 * ContentError, while CueSheet::run looks targets up afresh and merely reports and skips a cue
 * whose target is absent or of another class. Binding needs the cue tables, blocks and symbols in
 * place first, because it caches pointers and views into them.
 */
#include "rt/CueSheet.hpp"

#include "rt/Clip.hpp"
#include "rt/ContentLoader.hpp"
#include "rt/Debug.hpp"
#include "rt/Library.hpp"
#include "rt/Symbol.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <unordered_map>

namespace rt {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimLeft(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    return s;
}

std::string_view trim(std::string_view s) {
    s = trimLeft(s);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The next blank-separated word of s; s keeps what follows it, leading blanks dropped.
std::string_view nextWord(std::string_view& s) {
    s = trimLeft(s);
    std::size_t end = 0;
    while (end < s.size() && !isBlank(s[end])) ++end;
    const std::string_view word = s.substr(0, end);
    s = trimLeft(s.substr(end));
    return word;
}

// The whole word must be consumed, so "12a" and "1.5" give nullopt, as does a value that does not
// fit an int. "-3" is accepted, so callers that need a lower bound test it themselves.
std::optional<int> wholeNumber(std::string_view s) {
    if (s.empty() || s.front() == '+') return std::nullopt;
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<double> finiteNumber(std::string_view s) {
    if (s.empty() || s.front() == '+') return std::nullopt;
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars also reads "inf" and "nan", which is why the finite test is needed on top of the
    // error code.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// "a.b.c" as its segments; empty when a segment is empty.
std::vector<std::string> splitPath(std::string_view s) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = s.find('.', start);
        const std::string_view part = s.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        // Catches "", ".a", "a..b" and "a.": after a trailing dot, start equals s.size(), where
        // substr is still valid and gives an empty part.
        if (part.empty()) return {};
        out.emplace_back(part);
        if (dot == std::string_view::npos) return out;
        start = dot + 1;
    }
}

std::string inQuotes(std::string_view s) { return "'" + std::string(s) + "'"; }

std::string kindsText(const std::vector<CueArg>& kinds) {
    std::string out;
    for (CueArg k : kinds) {
        if (!out.empty()) out += ", ";
        out += cueArgName(k);
    }
    return out;
}

std::string kindExpected(CueArg kind) {
    switch (kind) {
    case CueArg::Int: return "a whole number";
    case CueArg::Number: return "a number";
    case CueArg::Bool: return "true or false";
    case CueArg::Label: return "a frame label";
    case CueArg::Frame: return "a frame (a whole number from 1, or a frame label)";
    case CueArg::Name: return "an instance name (a.b.c) or none";
    case CueArg::Text: return "some text";
    }
    return "an argument";
}

} // namespace

std::string_view cueArgName(CueArg kind) {
    switch (kind) {
    case CueArg::Int: return "int";
    case CueArg::Number: return "number";
    case CueArg::Bool: return "bool";
    case CueArg::Label: return "label";
    case CueArg::Frame: return "frame";
    case CueArg::Name: return "name";
    case CueArg::Text: return "text";
    }
    return "?";
}

// Walks one child per segment and stops at the first that is absent. An empty path gives nullptr
// rather than the starting clip, so a path that failed to split cannot act on it.
Clip* clipAtPath(Clip& from, std::span<const std::string> path) {
    if (path.empty()) return nullptr;
    Clip* c = &from;
    for (const auto& segment : path) {
        c = c->childByName(segment);
        if (!c) return nullptr;
    }
    return c;
}

// --- tables ------------------------------------------------------------------------------------

std::shared_ptr<const CueTable::Op> CueTable::findOwnOp(std::string_view name) const {
    auto it = m_ops.find(name);
    return it == m_ops.end() ? nullptr : it->second;
}

std::shared_ptr<const CueTable::Slot> CueTable::findOwnSlot(std::string_view alias) const {
    auto it = m_slots.find(alias);
    return it == m_slots.end() ? nullptr : it->second;
}

CueTable& CueTable::addOp(Op op) {
    // The name is copied first because op is moved from in the next statement. Adding a second
    // operation of the same name replaces the first in the table.
    std::string name = op.name;
    m_ops[std::move(name)] = std::make_shared<const Op>(std::move(op));
    return *this;
}

// The getter is called with the running clip each time a slot cue runs; targetClass is what
// binding uses to look up the operations allowed on the slot.
CueTable& CueTable::addSlot(std::string alias, std::function<Clip*(Clip&)> get, std::string targetClass) {
    auto slot = std::make_shared<Slot>();
    slot->alias = alias;
    slot->get = std::move(get);
    slot->targetClass = std::move(targetClass);
    m_slots[std::move(alias)] = std::move(slot);
    return *this;
}

const CueTable& CueTable::generic() {
    // Built once, on the first call, and shared from then on. It has operations but no slots, and
    // the Binder puts it last, so a class table can replace any of these by name.
    static const CueTable table = [] {
        CueTable t("Clip");
        t.op("stop", &Clip::stop);
        t.op("play", &Clip::play);
        t.op<Clip>("gotoAndStop", [](Clip& c, FrameRef f) {
            // A positive number selects the frame by number; otherwise the label is used. This
            // relies on frame numbers starting at 1, which the Binder enforces for numeric
            // arguments.
            if (f.number > 0) c.gotoAndStop(f.number);
            else c.gotoAndStop(f.label);
        });
        t.op<Clip>("gotoAndPlay", [](Clip& c, FrameRef f) {
            if (f.number > 0) c.gotoAndPlay(f.number);
            else c.gotoAndPlay(f.label);
        });
        t.op("visible", &Clip::setVisible);
        t.op("alpha", &Clip::setAlpha);
        t.op("pointer", &Clip::setPointerEnabled);
        t.op<Clip>("trace", [](Clip&, std::string_view line) { rt::trace(line); }, CueArg::Text);
        return t;
    }();
    return table;
}

// --- lines -------------------------------------------------------------------------------------

std::optional<CueLine> parseCueLine(std::string_view text, std::size_t index, int maxFrame, std::string& error) {
    // Consumes three words from the front and leaves the arguments in rest, still unsplit, because
    // how they divide depends on the operation, which is not known until binding.
    std::string_view rest = text;
    const std::string_view frameWord = nextWord(rest);
    const std::string_view target = nextWord(rest);
    const std::string_view operation = nextWord(rest);
    if (frameWord.empty() || target.empty() || operation.empty()) {
        error = "expected a cue \"<frame> <target> <operation> [<argument> ...]\"";
        return std::nullopt;
    }
    const auto frame = wholeNumber(frameWord);
    // A maxFrame of 0 or less means no upper limit. With a limit of 20, "20" passes while "0" and
    // "21" are refused.
    if (!frame || *frame < 1 || (maxFrame > 0 && *frame > maxFrame)) {
        error = "frame " + inQuotes(frameWord) + " is not a whole number from 1" +
                (maxFrame > 0 ? " to " + std::to_string(maxFrame) + " (the frame count)" : std::string());
        return std::nullopt;
    }
    CueLine line;
    line.text = std::string(text);
    line.index = index;
    line.frame = *frame;
    // Parts are kept as offsets into the text, not as views, so they stay right when the line and
    // its string are copied or moved. For "12 door gotoAndStop open" the target is at 3 with
    // length 4, the operation at 8 with length 11 and the rest at 20 with length 4. The argument
    // must be a view into text.
    const auto at = [&](std::string_view part) {
        return CueLine::Part{std::uint32_t(part.data() - text.data()), std::uint32_t(part.size())};
    };
    line.m_target = at(target);
    line.m_operation = at(operation);
    line.m_rest = at(trim(rest));
    return line;
}

// --- sheets ------------------------------------------------------------------------------------

CueSheet::CueSheet(std::vector<Cue> cues) {
    // By frame, the order written kept within a frame. Sheets are mostly written in frame order;
    // otherwise each cue moves once.
    const auto byFrame = [](const Cue& a, const Cue& b) { return a.frame < b.frame; };
    if (std::is_sorted(cues.begin(), cues.end(), byFrame)) {
        m_cues = std::move(cues);
    } else {
        // The written index is the second sort key, so the unstable std::sort still keeps the
        // order within a frame: frames 5, 2, 5 become (2,1), (5,0), (5,2).
        std::vector<std::pair<int, std::size_t>> order;
        order.reserve(cues.size());
        for (std::size_t i = 0; i < cues.size(); ++i) order.emplace_back(cues[i].frame, i);
        std::sort(order.begin(), order.end());
        m_cues.reserve(cues.size());
        for (const auto& [frame, i] : order) m_cues.push_back(std::move(cues[i]));
    }
    // Records where each run of equal frames starts, which requires m_cues to be sorted by now.
    // Cues on frames 2, 5, 5 give the entries (2,0) and (5,1).
    for (std::size_t i = 0; i < m_cues.size(); ++i)
        if (m_frames.empty() || m_frames.back().first != m_cues[i].frame) m_frames.emplace_back(m_cues[i].frame, i);
}

// Binary search over the distinct frames. With cues on 2, 5, 5, frame 5 yields the two cues from
// index 1, and frame 3 lands on the entry for 5 and yields an empty span. The span points into
// this sheet and is valid only as long as the sheet is.
std::span<const CueSheet::Cue> CueSheet::cuesAt(int frame) const {
    auto it = std::lower_bound(m_frames.begin(), m_frames.end(), frame,
                               [](const std::pair<int, std::size_t>& e, int f) { return e.first < f; });
    if (it == m_frames.end() || it->first != frame) return {};
    const std::size_t end = (it + 1 == m_frames.end()) ? m_cues.size() : (it + 1)->second;
    return std::span<const Cue>(m_cues).subspan(it->second, end - it->second);
}

void CueSheet::run(Clip& clip, int frame) const {
    // Taken before the first cue, since any operation may destroy the clip; after each cue the
    // token tells whether clip may still be touched.
    const auto life = clip.lifeToken();
    for (const Cue& cue : cuesAt(frame)) {
        // Slots and paths are resolved per cue, right before it runs, so a cue sees the children
        // and slot contents left by the cues before it.
        Clip* target = &clip;
        if (cue.target == Cue::Target::Slot) target = cue.slot->get(clip);
        else if (cue.target == Cue::Target::Path) target = clipAtPath(clip, cue.path);
        // A lambda, so the message text is put together only when a cue has to be skipped.
        const auto where = [&] { return clip.toString() + " '" + clip.name() + "': cue '" + cue.text + "': "; };
        if (!target) {
            diag(where() + (cue.target == Cue::Target::Slot ? "the slot " + cue.slot->alias + " is empty"
                                                             : "no clip at this path now") + "; skipped");
        } else if (!cue.op->invoke(*target, clip, cue.args)) {
            diag(where() + "the target is a " + target->toString() + ", which has no such operation; skipped");
        }
        // A cue may have made the clip leave; what is left of its frame still runs, as in a script,
        // unless the clip itself is gone.
        if (life.expired()) return;
    }
}

// --- binding -----------------------------------------------------------------------------------

namespace {

// Thrown from any depth of the binding and turned into a ContentError by bindCueSheets, which adds
// the symbol and the cue index.
struct Fault {
    std::string message;
};

// One instance serves all symbols of a bindCueSheets call, so merged class names and placement
// lookups are reused between them. The blocks, class registry and lookup function are referred to,
// not copied, and must outlive it.
class Binder {
public:
    Binder(std::span<const CueBlock> blocks, const ClassRegistry& classes,
           const std::function<const Symbol*(std::string_view)>& findSymbol)
        : m_classes(classes), m_find(findSymbol) {
        // emplace keeps the first block of a name; a later one with the same name is ignored.
        for (const auto& b : blocks) m_blocks.emplace(b.name, &b);
    }

    // Clears what the previous symbol left, then expands its lines in written order. Block cues
    // can land on later frames than the lines after them, and the CueSheet constructor does the
    // ordering.
    std::shared_ptr<const CueSheet> bind(const Symbol& symbol) {
        m_symbol = &symbol;
        m_cues.clear();
        m_cues.reserve(symbol.cueLines().size());
        for (const CueLine& line : symbol.cueLines()) {
            m_origin = &line;
            m_stack.clear();
            place(line, line.frame, nullptr);
        }
        return std::make_shared<const CueSheet>(std::move(m_cues));
    }

    // The symbol's own line being bound, even when the fault lies deep inside a block it uses. It
    // still holds after a Fault, which is when it is read.
    const CueLine* origin() const { return m_origin; }

private:
    // What a class's cues may name: its own table's operations and slots, then its bases', then
    // the generic operations; the first of a name wins.
    struct Names {
        // The keys are views of names owned by the cue tables, so those tables must not change
        // while the Binder is alive.
        std::unordered_map<std::string_view, std::shared_ptr<const CueTable::Op>> ops;
        std::unordered_map<std::string_view, std::shared_ptr<const CueTable::Slot>> slots;
    };

    const Names& names(const std::string& className) {
        // Most cues of a sheet name the same two classes: the level's (its slots) and the actors'.
        for (const auto& [cls, n] : m_recent)
            if (n && *cls == className) return *n;
        if (auto it = m_names.find(className); it != m_names.end()) return remember(it);
        std::vector<const CueTable*> tables;
        std::set<std::string> seen;
        std::string name = className;
        // Climbs from the class to its bases. A class with no table of its own skips the loop and
        // gets just the generic operations, whereas a named base without a table is a fault.
        for (const CueTable* t = m_classes.findCues(name); t; t = m_classes.findCues(name)) {
            // Stops a cycle: if A extends B and B extends A, the third step meets A again and
            // throws instead of looping forever.
            if (!seen.insert(name).second) throw Fault{"the cue table of " + className + " extends itself through " + name};
            tables.push_back(t);
            if (t->baseClass().empty()) break;
            if (!m_classes.findCues(t->baseClass()))
                throw Fault{"the cue table of " + name + " extends " + t->baseClass() + ", which has no cue table"};
            name = t->baseClass();
        }
        tables.push_back(&CueTable::generic());
        Names n;
        for (const CueTable* t : tables) {
            // emplace does not overwrite, so with tables ordered from derived to generic the most
            // derived definition stays.
            for (const auto& [key, op] : t->ops()) n.ops.emplace(key, op);
            for (const auto& [key, slot] : t->slots()) n.slots.emplace(key, slot);
        }
        return remember(m_names.emplace(className, std::move(n)).first);
    }

    template <class It>
    const Names& remember(It it) {
        // Keeps the two classes most recently fetched from m_names. After A, B and C the pair
        // holds C and B, and A is found again through the map.
        m_recent[1] = m_recent[0];
        m_recent[0] = {&it->first, &it->second};
        return it->second;
    }

    std::shared_ptr<const CueTable::Slot> findSlot(const std::string& className, std::string_view alias) {
        const auto& slots = names(className).slots;
        auto it = slots.find(alias);
        return it == slots.end() ? nullptr : it->second;
    }

    std::shared_ptr<const CueTable::Op> findOp(const std::string& className, std::string_view name) {
        const auto& ops = names(className).ops;
        auto it = ops.find(name);
        return it == ops.end() ? nullptr : it->second;
    }

    const Symbol* symbolOf(const Placement& p) {
        if (p.symbol) return p.symbol;
        // Looked up by name once per placement. A failed lookup is cached as nullptr too, so it is
        // not repeated.
        auto [it, fresh] = m_placed.try_emplace(&p, nullptr);
        if (fresh) it->second = m_find(p.symbolName);
        return it->second;
    }

    // The symbol a dotted path leads to from `from`: the first segment preferably by a child that
    // stands on `frame`, deeper ones by any placement. nullptr and the missing segment otherwise.
    const Symbol* resolve(const Symbol& from, const std::vector<std::string>& path, int frame, std::string& missing) {
        const Symbol* at = &from;
        for (std::size_t i = 0; i < path.size(); ++i) {
            const Placement* found = nullptr;
            for (const Placement& p : at->placements()) {
                if (p.name != path[i]) continue;
                // The first placement of the name is kept unless it does not cover the frame and a
                // later one does. This applies to the first segment only, because frame counts on
                // the starting symbol's timeline and says nothing about the timelines of deeper
                // symbols.
                if (!found || (i == 0 && p.covers(frame) && !found->covers(frame))) found = &p;
            }
            const Symbol* next = found ? symbolOf(*found) : nullptr;
            if (!next) {
                missing = path[i];
                return nullptr;
            }
            at = next;
        }
        return at;
    }

    // Binds an ordinary line, or expands a "use" line recursively. As "use" is tested before any
    // target lookup, a slot or child of that name cannot be addressed. The frame passed in is
    // already the symbol's own, not one relative to the block.
    void place(const CueLine& line, int frame, const CueBlock* block) {
        if (line.target() != "use") {
            // Moving a block to its place can push its cues past the end, which can only be seen
            // once the final frame is known.
            if (block && frame > m_symbol->frameCount())
                throw Fault{"block " + inQuotes(block->name) + " placed at frame " + std::to_string(m_origin->frame) +
                            " puts its cue " + inQuotes(line.text) + " (" + block->source + ", cueBlocks." +
                            block->name + "[" + std::to_string(line.index) + "]) on frame " + std::to_string(frame) +
                            ", past the last frame " + std::to_string(m_symbol->frameCount())};
            bindLine(line, frame, block);
            return;
        }
        auto it = m_blocks.find(line.operation());
        if (it == m_blocks.end()) throw Fault{at(line, frame, block) + "no cue block " + inQuotes(line.operation())};
        if (!line.rest().empty()) throw Fault{at(line, frame, block) + "'use' takes one block name"};
        const CueBlock* used = it->second;
        // The stack holds just the blocks being expanded now, so using a block twice in a row is
        // fine, while reaching it again from inside itself would never end.
        if (std::find(m_stack.begin(), m_stack.end(), used) != m_stack.end())
            throw Fault{at(line, frame, block) + "block " + inQuotes(used->name) + " uses itself"};
        m_stack.push_back(used);
        // Frames in a block count from 1, hence the minus 1: with "10 use blink", a block line on
        // frame 1 lands on 10 and one on frame 4 on 13. Nested blocks add up the same way.
        for (const CueLine& l : used->lines) place(l, frame + l.frame - 1, used);
        m_stack.pop_back();
    }

    // How a message names the cue: its text and frame, and the block line it came from.
    static std::string at(const CueLine& line, int frame, const CueBlock* block) {
        std::string out = "cue " + inQuotes(line.text);
        if (block)
            out += " of block " + inQuotes(block->name) + " (" + block->source + ", cueBlocks." + block->name + "[" +
                   std::to_string(line.index) + "])";
        return out + " at frame " + std::to_string(frame) + ": ";
    }

    void bindLine(const CueLine& line, int frame, const CueBlock* block) {
        // Built only for a fault.
        const auto where = [&] { return at(line, frame, block); };
        // The reference stays good because nothing else is appended to m_cues before this method
        // returns.
        CueSheet::Cue& cue = m_cues.emplace_back();
        cue.frame = frame;
        cue.text = line.text;
        const Symbol* targetSymbol = nullptr;
        std::string targetClass;
        // The order decides who wins: self, then a slot, then a child path, so a slot hides a
        // child of the same name.
        if (line.target() == "self") {
            targetSymbol = m_symbol;
            targetClass = m_symbol->className();
        } else if (auto slot = findSlot(m_symbol->className(), line.target())) {
            cue.target = CueSheet::Cue::Target::Slot;
            // Read before slot is moved from. targetSymbol stays null for a slot, since only the
            // class is declared, and that turns off the label and frame count checks on the
            // arguments.
            targetClass = slot->targetClass;
            cue.slot = std::move(slot);
        } else {
            cue.target = CueSheet::Cue::Target::Path;
            cue.path = splitPath(line.target());
            std::string missing;
            // A malformed path such as "a..b" is empty here and must not reach resolve, which
            // would return the starting symbol for it.
            if (!cue.path.empty()) targetSymbol = resolve(*m_symbol, cue.path, frame, missing);
            if (!targetSymbol)
                throw Fault{where() + "unknown target " + inQuotes(line.target()) + ": not self, not an actor slot of " +
                            m_symbol->className() + ", and no child " +
                            inQuotes(missing.empty() ? line.target() : missing) + " is placed"};
            targetClass = targetSymbol->className();
        }
        cue.op = findOp(targetClass, line.operation());
        if (!cue.op)
            throw Fault{where() + "unknown operation " + inQuotes(line.operation()) + " for " + inQuotes(line.target()) +
                        " (class " + targetClass + ")"};
        // A wrongly declared operation is reported when a cue uses it; unused ones do not stop the
        // binding.
        if (!cue.op->fault.empty())
            throw Fault{where() + "the operation " + inQuotes(line.operation()) + " of " + targetClass +
                        " is declared wrongly: " + cue.op->fault};
        cue.args = arguments(line, frame, *cue.op, targetSymbol, block);
    }

    std::vector<CueValue> arguments(const CueLine& line, int frame, const CueTable::Op& op, const Symbol* targetSymbol,
                                    const CueBlock* block) {
        const auto where = [&] { return at(line, frame, block); };
        const auto& kinds = op.args;
        // Text takes the remainder of the line, blanks included, so it has this effect only as the
        // last kind.
        const bool text = !kinds.empty() && kinds.back() == CueArg::Text;
        std::vector<std::string_view> words;
        std::string_view rest = line.rest();
        // The number of arguments that are single words. For the kinds int, text and the rest "3
        // hello big world", plain is 1, words holds "3" and "hello big world" stays in rest,
        // making two given.
        const std::size_t plain = text ? kinds.size() - 1 : kinds.size();
        while (!rest.empty() && (!text || words.size() < plain)) words.push_back(nextWord(rest));
        // An empty remainder does not count, so a text argument left out is a fault rather than an
        // empty string.
        const std::size_t given = words.size() + (text && !rest.empty() ? 1 : 0);
        if (given != kinds.size() || (!text && !rest.empty())) {
            std::size_t count = words.size();
            for (std::string_view r = rest; !r.empty(); ++count) nextWord(r);
            throw Fault{where() + inQuotes(op.name) + " takes " + std::to_string(kinds.size()) +
                        (kinds.size() == 1 ? " argument" : " arguments") +
                        (kinds.empty() ? std::string() : " (" + kindsText(kinds) + ")") + ", given " +
                        std::to_string(count)};
        }
        std::vector<CueValue> values;
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            // The index runs past words only for the final text argument, which is what is left in
            // rest.
            const std::string_view word = i < words.size() ? words[i] : std::string_view(rest);
            values.push_back(value(kinds[i], word, frame, targetSymbol, line, block, op, i));
        }
        return values;
    }

    // Converts one word and checks it against the target's symbol when that is known. Throws on
    // bad input, so a returned value has the form its kind asks for.
    CueValue value(CueArg kind, std::string_view word, int frame, const Symbol* targetSymbol, const CueLine& line,
                   const CueBlock* block, const CueTable::Op& op, std::size_t i) {
        const auto where = [&] { return at(line, frame, block); };
        const auto bad = [&](const std::string& why) {
            return Fault{where() + "argument " + std::to_string(i + 1) + " of " + inQuotes(op.name) + ": " + why};
        };
        const auto expected = [&] { return bad("expected " + kindExpected(kind) + ", got " + inQuotes(word)); };
        const auto checkLabel = [&] {
            // Without a target symbol, as for a slot, the label is accepted unchecked.
            if (targetSymbol && !targetSymbol->labelFrame(word))
                throw bad("no frame label " + inQuotes(word) + " on " + targetSymbol->name());
        };
        CueValue v;
        v.kind = kind;
        switch (kind) {
        case CueArg::Int:
            if (auto n = wholeNumber(word)) v.integer = *n;
            else throw expected();
            break;
        case CueArg::Number:
            if (auto n = finiteNumber(word)) v.number = *n;
            else throw expected();
            break;
        case CueArg::Bool:
            if (word == "true" || word == "false") v.boolean = word == "true";
            else throw expected();
            break;
        case CueArg::Label:
            checkLabel();
            v.text = std::string(word);
            break;
        case CueArg::Frame:
            // A word that reads as a whole number is taken as a frame number, never as a label, so
            // a label "12" cannot be reached this way. "-3" or "0" is refused instead of being
            // tried as a label.
            if (auto n = wholeNumber(word)) {
                if (*n < 1 || (targetSymbol && *n > targetSymbol->frameCount()))
                    throw bad("frame " + std::to_string(*n) + " is outside 1.." +
                              (targetSymbol ? std::to_string(targetSymbol->frameCount()) : std::string("")));
                v.integer = *n;
            } else {
                checkLabel();
                v.text = std::string(word);
            }
            break;
        case CueArg::Name: {
            v.text = std::string(word);
            // "none" leaves the path empty, which sets it apart from a real name; a child actually
            // called none cannot be given here.
            if (word == "none") break;
            v.path = splitPath(word);
            std::string missing;
            if (v.path.empty()) throw expected();
            // Resolved from the symbol that owns the cues, not from the cue's target, and on the
            // frame of the cue.
            if (!resolve(*m_symbol, v.path, frame, missing))
                throw bad("no child " + inQuotes(missing) + " of " + inQuotes(word) + " is placed");
            break;
        }
        case CueArg::Text:
            v.text = std::string(word);
            break;
        }
        return v;
    }

    const ClassRegistry& m_classes;
    const std::function<const Symbol*(std::string_view)>& m_find;
    // std::less<> allows lookup by string_view without building a std::string.
    std::map<std::string, const CueBlock*, std::less<>> m_blocks;
    std::map<std::string, Names, std::less<>> m_names;
    // Points into entries of m_names, which works because std::map does not move its entries when
    // others are added.
    std::pair<const std::string*, const Names*> m_recent[2] = {};
    // Keyed by the placement's address, so the symbols' placement lists must not be altered during
    // binding.
    std::unordered_map<const Placement*, const Symbol*> m_placed;
    const Symbol* m_symbol = nullptr;
    const CueLine* m_origin = nullptr;
    std::vector<const CueBlock*> m_stack;
    std::vector<CueSheet::Cue> m_cues;
};

} // namespace

// Binds all symbols or none: sheets are collected first and handed over at the end, and the first
// fault returns with no symbol touched. Returns nullopt on success.
std::optional<ContentError> bindCueSheets(std::span<const std::shared_ptr<Symbol>> symbols,
                                          std::span<const CueBlock> blocks, const ClassRegistry& classes,
                                          const std::function<const Symbol*(std::string_view)>& findSymbol) {
    Binder binder(blocks, classes, findSymbol);
    std::vector<std::pair<Symbol*, std::shared_ptr<const CueSheet>>> bound;
    for (const auto& s : symbols) {
        // Null entries and symbols without cue lines are passed over; the latter are given no
        // sheet here.
        if (!s || s->cueLines().empty()) continue;
        try {
            bound.emplace_back(s.get(), binder.bind(*s));
        } catch (const Fault& f) {
            const CueLine* line = binder.origin();
            // Names the symbol's own cue line; where the fault is in a block, the message itself
            // carries the block and its line.
            return ContentError{s->source().empty() ? std::string("<code>") : s->source(), s->name(),
                                line ? "cues[" + std::to_string(line->index) + "]" : std::string("cues"), f.message};
        }
    }
    // Only a clean check changes the symbols.
    for (auto& [symbol, sheet] : bound) symbol->setCueSheet(std::move(sheet));
    return std::nullopt;
}

} // namespace rt

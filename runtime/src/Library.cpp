/*
 * Keeps symbols by name and turns them into clips, with a registry that maps class names to clip
 * factories and cue tables. Content goes through add, then link, which resolves each placement's
 * symbol name to a pointer and drops placements that name nothing or would contain themselves.
 * create looks a symbol up by name and passes it to instantiate, which asks the registry for a
 * factory and falls back to a plain Clip. checkNesting measures a set of symbols through a
 * caller's lookup and shares its walk with link.
 */
#include "rt/Library.hpp"

#include "rt/Clip.hpp"
#include "rt/ContentLoader.hpp"
#include "rt/Debug.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace rt {

// Registering a name again replaces both its factory and its cue table. The entry is looked up
// before className is moved into the table, so that order has to stay.
CueTable& ClassRegistry::add(std::string className, ClipFactory factory, std::string baseClass) {
    Entry& e = m_entries[className];
    e.factory = std::move(factory);
    e.cues = CueTable(std::move(className), std::move(baseClass));
    return e.cues;
}

// Leaves any factory of the entry alone, so cues can be given to a class that has none; such a
// class still counts as absent for has and find.
CueTable& ClassRegistry::addCues(std::string className, std::string baseClass) {
    Entry& e = m_entries[className];
    e.cues = CueTable(std::move(className), std::move(baseClass));
    return e.cues;
}

bool ClassRegistry::has(std::string_view className) const { return find(className) != nullptr; }

const ClipFactory* ClassRegistry::find(std::string_view className) const {
    auto it = m_entries.find(className);
    return it == m_entries.end() || !it->second.factory ? nullptr : &it->second.factory;
}

// Unlike find, this also answers for an entry without a factory. Null means the name was never
// registered at all.
const CueTable* ClassRegistry::findCues(std::string_view className) const {
    auto it = m_entries.find(className);
    return it == m_entries.end() ? nullptr : &it->second.cues;
}

Library::Library() = default;
Library::~Library() = default;

// A later symbol of the same name takes the place of the earlier one, and null is ignored. link
// works on the symbols present when it runs: a placement it dropped as unknown does not come back
// when that symbol is added afterwards.
void Library::add(std::shared_ptr<Symbol> symbol) {
    if (!symbol) return;
    std::string name = symbol->name();
    m_symbols[std::move(name)] = std::move(symbol);
}

namespace {

// Walks the symbols placed under `root`, children before their parent, with a stack of its own so
// that no nesting of content can exhaust the call stack. `target(s, i)` is the symbol of s's
// placement i (nullptr: not followed). A placement of a symbol that is on the path from the root
// would contain itself: it is passed to `onCycle(s, i)` and not followed. `onDone(s)` runs once for
// each symbol, after every symbol it places.
template <class Target, class OnCycle, class OnDone>
void walkPlacements(const Symbol& root, std::set<const Symbol*>& done, Target target, OnCycle onCycle,
                    OnDone onDone) {
    // The caller keeps `done` across several roots, so a symbol reached from many places is still
    // walked once. If A places B and C, and B places C, the order of onDone is C, B, A, and C is
    // not entered a second time.
    if (done.count(&root)) return;
    struct Step {
        const Symbol* symbol;
        std::size_t next;
    };
    std::vector<Step> path{{&root, 0}};
    std::set<const Symbol*> onPath{&root};
    while (!path.empty()) {
        Step& top = path.back();
        if (top.next < top.symbol->placements().size()) {
            // The index moves on before the child is entered, so the walk resumes at the next
            // placement when it comes back to this step.
            const std::size_t i = top.next++;
            const Symbol* child = target(*top.symbol, i);
            if (!child) continue;
            if (onPath.count(child)) {
                onCycle(*top.symbol, i);
            } else if (!done.count(child)) {
                onPath.insert(child);
                // Growing the vector may move its elements, so `top` must not be used after this
                // push.
                path.push_back({child, 0});
            }
            continue;
        }
        const Symbol* finished = top.symbol;
        path.pop_back();
        onPath.erase(finished);
        done.insert(finished);
        onDone(*finished);
    }
}

std::string whereIs(const Symbol& s) { return s.source().empty() ? std::string("<code>") : printable(s.source(), 400); }

} // namespace

// Returns the first fault found, or nullopt. Children are measured before their parents, so the
// fault names the innermost symbol that goes over a limit rather than everything built on it. The
// roots must not be null.
std::optional<ContentError> checkNesting(std::span<const std::shared_ptr<Symbol>> symbols,
                                         const std::function<const Symbol*(std::string_view)>& find) {
    std::set<const Symbol*> done;
    std::map<const Symbol*, std::pair<int, std::size_t>> measure;  // depth, clips it expands to
    std::optional<ContentError> fault;
    for (const auto& root : symbols) {
        if (fault) break;
        walkPlacements(
            *root, done, [&](const Symbol& s, std::size_t i) { return find(s.placements()[i].symbolName); },
            [](const Symbol&, std::size_t) {},
            [&](const Symbol& s) {
                // A symbol without placements has depth 1 and expands to 1 clip. One that places
                // two such leaves has depth 2 and 1 + 1 + 1 = 3 clips; one that places that symbol
                // twice has depth 3 and 1 + 3 + 3 = 7.
                int depth = 1;
                std::size_t clips = 1;
                for (const auto& p : s.placements()) {
                    const auto it = measure.find(find(p.symbolName));
                    if (it == measure.end()) continue;  // unknown, or a cycle the link drops
                    depth = std::max(depth, it->second.first + 1);
                    // Clamped to one past the limit: enough to tell that it was exceeded, while
                    // counts that double at each level cannot grow until they overflow.
                    clips = std::min(clips + it->second.second, MAX_EXPANDED_CLIPS + 1);
                }
                measure[&s] = {depth, clips};
                if (fault) return;
                const std::string where = s.source().empty() ? "<code>" : s.source();
                if (depth > MAX_NESTING)
                    fault = ContentError{where, s.name(), "children",
                                         "nests clips more than " + std::to_string(MAX_NESTING) + " deep"};
                else if (clips > MAX_EXPANDED_CLIPS)
                    fault = ContentError{where, s.name(), "children",
                                         "expands to more than " + std::to_string(MAX_EXPANDED_CLIPS) + " clips"};
            });
    }
    return fault;
}

// Works in three passes: resolve names, find cycles, cut them. Every symbol's pointers must be
// resolved before the second pass, which follows them.
void Library::link() {
    for (auto& [name, sym] : m_symbols) {
        const Symbol& owner = *sym;
        auto& placements = sym->mutablePlacements();
        std::erase_if(placements, [&](Placement& p) {
            const Symbol* target = find(p.symbolName);
            if (!target) {
                diag(whereIs(owner) + ": symbol '" + printable(owner.name()) + "': child '" + printable(p.name) +
                     "' names unknown symbol '" + printable(p.symbolName) + "'; skipped");
                return true;
            }
            p.symbol = target;
            return false;
        });
    }
    // A symbol that contains itself, directly or through others, would build without end.
    std::set<const Symbol*> done;
    std::map<const Symbol*, std::vector<std::size_t>> cycles;
    for (auto& [name, sym] : m_symbols) {
        // Cycles are only recorded here, because erasing during the walk would shift the placement
        // indices it is using.
        walkPlacements(
            *sym, done, [](const Symbol& s, std::size_t i) { return s.placements()[i].symbol; },
            [&](const Symbol& s, std::size_t i) { cycles[&s].push_back(i); }, [](const Symbol&) {});
    }
    for (auto& [name, sym] : m_symbols) {
        const auto it = cycles.find(sym.get());
        if (it == cycles.end()) continue;
        auto& placements = sym->mutablePlacements();
        // Each symbol is walked once with a rising index, so its list is in ascending order.
        // Erasing from the back keeps the remaining indices right: for 1 and 3, placement 3 goes
        // first and 1 has not moved.
        for (auto i = it->second.rbegin(); i != it->second.rend(); ++i) {
            const Placement& p = placements[*i];
            diag(whereIs(*sym) + ": symbol '" + printable(sym->name()) + "': child '" + printable(p.name) +
                 "' would contain '" + printable(p.symbolName) + "' inside itself; skipped");
            placements.erase(placements.begin() + std::ptrdiff_t(*i));
        }
    }
}

const Symbol* Library::find(std::string_view name) const {
    auto it = m_symbols.find(name);
    return it == m_symbols.end() ? nullptr : it->second.get();
}

std::vector<std::string> Library::symbolNames() const {
    std::vector<std::string> names;
    names.reserve(m_symbols.size());
    for (const auto& [name, sym] : m_symbols) names.push_back(name);
    return names;
}

// A class without a factory, or a factory that returns null, gives a plain Clip. The first frame
// is built only once the object is fully constructed, derived part included.
std::shared_ptr<Clip> Library::instantiate(const Symbol& symbol) const {
    std::shared_ptr<Clip> clip;
    if (const ClipFactory* f = m_classes.find(symbol.className())) clip = (*f)(ClipInit{&symbol});
    if (!clip) clip = std::make_shared<Clip>(ClipInit{&symbol});
    clip->buildFirstFrame();
    return clip;
}

std::shared_ptr<Clip> Library::create(std::string_view symbolName) const {
    const Symbol* s = find(symbolName);
    if (!s) {
        diag("library: no symbol '" + std::string(symbolName) + "'");
        return nullptr;
    }
    return instantiate(*s);
}

} // namespace rt

#include "rt/Library.hpp"

#include "rt/Clip.hpp"
#include "rt/Debug.hpp"

#include <functional>
#include <set>

namespace rt {

CueTable& ClassRegistry::add(std::string className, ClipFactory factory, std::string baseClass) {
    Entry& e = m_entries[className];
    e.factory = std::move(factory);
    e.cues = CueTable(std::move(className), std::move(baseClass));
    return e.cues;
}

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

const CueTable* ClassRegistry::findCues(std::string_view className) const {
    auto it = m_entries.find(className);
    return it == m_entries.end() ? nullptr : &it->second.cues;
}

Library::Library() = default;
Library::~Library() = default;

void Library::add(std::shared_ptr<Symbol> symbol) {
    if (!symbol) return;
    std::string name = symbol->name();
    m_symbols[std::move(name)] = std::move(symbol);
}

void Library::link() {
    for (auto& [name, sym] : m_symbols) {
        auto& placements = sym->mutablePlacements();
        std::erase_if(placements, [&](Placement& p) {
            const Symbol* target = find(p.symbolName);
            if (!target) {
                diag((sym->source().empty() ? std::string("<code>") : sym->source()) + ": symbol '" + name +
                     "': child '" + p.name + "' names unknown symbol '" + p.symbolName + "'; skipped");
                return true;
            }
            p.symbol = target;
            return false;
        });
    }
    // A symbol that contains itself, directly or through others, would build without end.
    std::set<const Symbol*> done, onPath;
    std::function<void(Symbol&)> visit = [&](Symbol& s) {
        if (done.count(&s)) return;
        onPath.insert(&s);
        auto& placements = s.mutablePlacements();
        std::erase_if(placements, [&](Placement& p) {
            if (onPath.count(p.symbol)) {
                diag(s.source() + ": symbol '" + s.name() + "': child '" + p.name + "' would contain '" +
                     p.symbolName + "' inside itself; skipped");
                return true;
            }
            return false;
        });
        for (auto& p : placements) visit(*m_symbols.find(p.symbolName)->second);
        onPath.erase(&s);
        done.insert(&s);
    };
    for (auto& [name, sym] : m_symbols) visit(*sym);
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

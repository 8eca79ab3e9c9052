#include "rt/Library.hpp"

#include "rt/Debug.hpp"

#include <algorithm>

namespace rt {

Library::Library() = default;
Library::~Library() = default;

void Library::add(std::shared_ptr<Symbol> symbol) {
    if (!symbol) return;
    auto name = symbol->name();
    m_symbols[std::move(name)] = std::move(symbol);
}

void Library::link() {
    for (auto& [name, symbol] : m_symbols) {
        auto& placements = symbol->mutablePlacements();
        for (auto& p : placements) p.symbol = find(p.symbolName);
        // A missing symbol is a fault of the content: the child is left out, never a crash.
        std::erase_if(placements, [&](const Placement& p) {
            if (p.symbol) return false;
            diag("Library: symbol '" + name + "' places unknown symbol '" + p.symbolName + "'" +
                 (p.name.empty() ? std::string() : " as '" + p.name + "'") + "; left out");
            return true;
        });
    }
}

const Symbol* Library::find(std::string_view name) const {
    auto it = m_symbols.find(name);
    return it == m_symbols.end() ? nullptr : it->second.get();
}

std::vector<std::string> Library::symbolNames() const {
    std::vector<std::string> names;
    names.reserve(m_symbols.size());
    for (const auto& [name, symbol] : m_symbols) names.push_back(name);
    return names;
}

} // namespace rt

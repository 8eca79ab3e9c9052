#pragma once

#include "rt/Symbol.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Clip;

/// What a clip's constructor receives: the symbol it shows.
struct ClipInit {
    const Symbol* symbol = nullptr;
};

using ClipFactory = std::function<std::shared_ptr<Clip>(const ClipInit&)>;

/// From class name to factory. Each game folder registers its classes from one explicit function.
class ClassRegistry {
public:
    template <class T>
    void add(std::string className) {
        m_factories[std::move(className)] = [](const ClipInit& init) { return std::make_shared<T>(init); };
    }
    void add(std::string className, ClipFactory factory) { m_factories[std::move(className)] = std::move(factory); }
    bool has(std::string_view className) const { return m_factories.find(className) != m_factories.end(); }
    /// The registered factory, or nullptr for a class with no code of its own.
    const ClipFactory* find(std::string_view className) const;

private:
    std::map<std::string, ClipFactory, std::less<>> m_factories;
};

/// All symbols of the content, linked by name, and the classes that give them code.
class Library {
public:
    Library();
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    /// Adds or replaces a symbol; call link() after adding so placements find their symbols.
    void add(std::shared_ptr<Symbol> symbol);
    /// Resolves every placement's symbol. A placement of an unknown symbol, or one that would
    /// contain its own symbol, is dropped with a note in the diagnostics log.
    void link();
    const Symbol* find(std::string_view name) const;
    std::vector<std::string> symbolNames() const;
    std::size_t size() const { return m_symbols.size(); }

    ClassRegistry& classes() { return m_classes; }
    const ClassRegistry& classes() const { return m_classes; }

    /// Makes a clip of a symbol: its registered class (a plain clip when none), with its
    /// frame-1 children built, off the stage. nullptr and a diagnostics note for an unknown symbol.
    std::shared_ptr<Clip> create(std::string_view symbolName) const;
    template <class T>
    std::shared_ptr<T> create(std::string_view symbolName) const {
        return std::dynamic_pointer_cast<T>(create(symbolName));
    }
    /// Makes a clip of a symbol that may not be in the library (tests).
    std::shared_ptr<Clip> instantiate(const Symbol& symbol) const;

private:
    std::map<std::string, std::shared_ptr<Symbol>, std::less<>> m_symbols;
    ClassRegistry m_classes;
};

} // namespace rt

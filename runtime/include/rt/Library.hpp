#pragma once

#include "rt/CueSheet.hpp"
#include "rt/Symbol.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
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

/// From class name to factory and cue table. Each game folder registers its classes from one
/// explicit function, declaring each class's cue operations beside its factory (rt/CueSheet.hpp).
class ClassRegistry {
public:
    /// Registers T under a class name and returns its cue table, which extends the table of
    /// `baseClass` (empty: only the generic operations). Registering a name again replaces both.
    template <class T>
    CueTable& add(std::string className, std::string baseClass = {}) {
        return add(std::move(className), [](const ClipInit& init) { return std::make_shared<T>(init); },
                   std::move(baseClass));
    }
    CueTable& add(std::string className, ClipFactory factory, std::string baseClass = {});
    /// A cue table for a class that content never names (an engine's base), for others to extend.
    CueTable& addCues(std::string className, std::string baseClass = {});
    bool has(std::string_view className) const;
    /// The registered factory, or nullptr for a class with no code of its own.
    const ClipFactory* find(std::string_view className) const;
    /// The class's own cue table, or nullptr when none is registered.
    const CueTable* findCues(std::string_view className) const;

private:
    struct Entry {
        ClipFactory factory;  // empty for a table alone
        CueTable cues;
    };
    std::map<std::string, Entry, std::less<>> m_entries;
};

struct ContentError;

/// The deepest nesting of placed clips a symbol may have, itself counted.
inline constexpr int MAX_NESTING = 64;
/// The most clips a symbol may expand to, counting every placement on every frame.
inline constexpr std::size_t MAX_EXPANDED_CLIPS = 200000;

/// The first of `symbols` (in order, children before their parents) that nests deeper than
/// MAX_NESTING or expands to more than MAX_EXPANDED_CLIPS clips, as an error naming its file and
/// symbol; `find` gives the symbol of a name (nullptr: unknown, not followed). Placements that
/// would contain their own symbol are not followed, as Library::link drops them. Never recursive.
[[nodiscard]] std::optional<ContentError> checkNesting(std::span<const std::shared_ptr<Symbol>> symbols,
                                                       const std::function<const Symbol*(std::string_view)>& find);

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
    /// contain its own symbol, is dropped with a note in the diagnostics log. Never recursive.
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

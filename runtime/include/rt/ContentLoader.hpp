#pragma once

#include "rt/Symbol.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Library;

/// What was wrong with a content file and where. The format is described in docs/content-format.md.
struct ContentError {
    std::string path;     // the file as it was given
    std::string symbol;   // the symbol's name, or "<file>" before it is known
    std::string field;    // e.g. "children[2].keys[0].x"; empty for the file as a whole
    std::string message;  // what was expected

    /// One line: `content/x.json: symbol 'Foo': field 'children[2].keys[0].x': expected a number`.
    std::string text() const;
};

/// Content text as a load error quotes it: 'text', cut after 200 bytes (at a character boundary,
/// with "..."), so that the reason after it is always shown. Escaping is left to text().
std::string quotedText(std::string_view text);

/// The symbols and cue blocks of one file, or the first fault found in it (and then neither).
struct LoadResult {
    std::vector<std::shared_ptr<Symbol>> symbols;
    std::vector<CueBlock> blocks;
    std::optional<ContentError> error;

    explicit operator bool() const { return !error; }
};

/// Reads the symbols of one file's text; path only names the file in errors and in Symbol::source().
/// Never throws; placements of unknown symbols are kept for Library::link to judge.
[[nodiscard]] LoadResult parseSymbols(std::string_view jsonText, const std::string& path);

/// A content folder read: every symbol and cue block of its files in path order, not yet checked
/// against a class registry nor in a library; or the first fault found (and then neither).
struct ContentFolder {
    std::vector<std::shared_ptr<Symbol>> symbols;
    std::vector<CueBlock> blocks;
    std::optional<ContentError> error;

    /// A deep copy, for filling one more library from a folder read once.
    ContentFolder copy() const;
};

/// Reads and parses every *.json file under dir (recursively, in sorted path order). The first
/// broken file or a symbol or cue block name defined twice is the folder's error. Never throws.
[[nodiscard]] ContentFolder readContentFolder(const std::filesystem::path& dir);

/// Checks the folder's cue sheets against the library's class registry, adds its symbols to the
/// library and links it; a cue that does not check, a placement nested too deep, or the folder's
/// own error stops it and leaves the library unchanged. Never throws.
[[nodiscard]] std::optional<ContentError> addContent(ContentFolder folder, Library& library);

/// readContentFolder then addContent: reads every *.json file under dir (recursively, in sorted path order), checks the cue sheets
/// against the library's class registry, adds the symbols to the library and links it. The first
/// broken file, a symbol or cue block name defined twice, or a cue that does not check stops the
/// load with its error and leaves the library unchanged. Never throws.
[[nodiscard]] std::optional<ContentError> loadContentFolder(const std::filesystem::path& dir, Library& library);

} // namespace rt

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

/// Where lines of text go: printed, captured, or both. Used for the game's debug output and for the
/// runtime's own diagnostics log, which are kept apart.
class LineSink {
public:
    using Writer = std::function<void(std::string_view)>;

    /// A sink that prints each line to the writer (nullptr: drop) and, when capturing, keeps it.
    explicit LineSink(Writer writer = nullptr) : m_writer(std::move(writer)) {}

    void write(std::string_view line);
    void setWriter(Writer writer) { m_writer = std::move(writer); }
    void setCapturing(bool on) { m_capturing = on; }
    const std::vector<std::string>& lines() const { return m_lines; }
    /// Returns the captured lines and forgets them.
    std::vector<std::string> take();
    void clear() { m_lines.clear(); }

private:
    Writer m_writer;
    bool m_capturing = false;
    std::vector<std::string> m_lines;
};

/// The game's debug output: exactly the lines the game's documents give.
LineSink& debugOutput();
/// The runtime's own notes (content faults, missed jumps, backend troubles).
LineSink& diagnostics();

/// Text from outside (content, files, settings, replies) made safe to put in a log line: control
/// characters, DEL and backslashes become \xNN escapes, as does each byte that is not part of
/// well-formed UTF-8; C1 controls, bidi marks, embeddings, overrides and isolates and the line and
/// paragraph separators become \uNNNN. So the text can never forge, colour or reverse lines. Text
/// past `limit` bytes is cut at a character boundary and ends in "...".
std::string printable(std::string_view text, std::size_t limit = 80);

/// Writes one line to the game's debug output.
inline void trace(std::string_view line) { debugOutput().write(line); }
/// Writes one line to the runtime's diagnostics log.
inline void diag(std::string_view line) { diagnostics().write(line); }

} // namespace rt

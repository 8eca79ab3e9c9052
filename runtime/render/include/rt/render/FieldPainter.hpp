#pragma once

#include "rt/Geometry.hpp"
#include "rt/TextInput.hpp"

#include <cairo.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace rt::render {

class TextCache;

/// What a native text field shows at one moment.
struct FieldLook {
    std::string text;
    /// Byte offsets into text, on character boundaries; the selection runs between them.
    std::size_t caret = 0, anchor = 0;
    /// Text an input method is composing, shown underlined at the caret.
    std::string composition;
    bool focused = false;
    /// The caret blinks: it is drawn only while focused and this is on.
    bool caretShown = true;
};

/// Lays out, draws and hit-tests the text of native fields with pango: Arabic and mixed text
/// shaped and set right to left where it runs so, the caret and the selection where the eye sees
/// them. Sizes and positions are stage units. A font that is not installed is drawn in
/// "Comic Neue" (the form font's free stand-in), else in the default sans-serif. One thread only.
class FieldPainter {
public:
    FieldPainter();
    ~FieldPainter();
    FieldPainter(const FieldPainter&) = delete;
    FieldPainter& operator=(const FieldPainter&) = delete;

    /// The ascent and descent of the first line of the sample in the font.
    LineMetrics measure(std::string_view sample, const std::string& font, double size, bool bold = false,
                        bool italic = false);
    /// Draws the field, clipped to its viewport; cr maps stage units to the device. scrollX is how
    /// far a single-line text wider than the viewport is moved left; it is updated so that the
    /// caret stays in view.
    void draw(cairo_t* cr, const TextFieldStyle& style, const Rect& viewport, const FieldLook& look, double& scrollX);
    /// The byte offset of the caret place nearest a stage point, for a field drawn with scrollX.
    std::size_t offsetAt(const TextFieldStyle& style, const Rect& viewport, std::string_view text, double scrollX,
                         Point stagePoint);
    /// The caret moved one place to the right or left as the text is shown (in right-to-left text
    /// the right arrow goes back in the text); the same offset at either end.
    std::size_t moveVisually(const TextFieldStyle& style, const Rect& viewport, std::string_view text,
                             std::size_t caret, bool right);

private:
    struct Placed;
    Placed place(const TextFieldStyle& style, const Rect& viewport, std::string_view text, double scrollX);

    std::unique_ptr<TextCache> m_text;
};

} // namespace rt::render

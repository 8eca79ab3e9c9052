#pragma once

#include "rt/Symbol.hpp"

#include <cstdint>
#include <vector>

namespace rt {

/// Drawing made by code on a clip, shown above the clip's own art and below its children.
/// Lines have round caps and joins, so a line of zero length shows as a round dot.
class Graphics {
public:
    void clear();
    /// Later lines use this thickness (stage units before the clip's scale) and colour.
    void lineStyle(double thickness, Color color);
    void moveTo(double x, double y);
    /// A line from the pen to (x, y) in the current line style; the pen moves there.
    void lineTo(double x, double y);
    void beginFill(Color color);
    void endFill();
    void drawRect(double x, double y, double width, double height);
    void drawCircle(double cx, double cy, double radius);
    /// A run of text laid out in its box, in its own font, size and colour.
    void drawText(const TextArt& text);

    const std::vector<ArtShape>& shapes() const { return m_shapes; }
    bool isEmpty() const { return m_shapes.empty(); }
    /// Changes whenever the drawing changes (for renderers that cache).
    std::uint64_t version() const { return m_version; }

private:
    PathArt* openPath();

    std::vector<ArtShape> m_shapes;
    std::optional<Color> m_lineColor;
    double m_lineThickness = 1;
    std::optional<Color> m_fill;
    Point m_pen{};
    bool m_pathOpen = false;
    std::uint64_t m_version = 0;
};

} // namespace rt

/*
 * Records drawing calls as a list of shapes, each with a copy of the line and fill settings of its
 * moment, except text, which is stored as given. Successive lineTo() calls extend one open path; a
 * new style, fill, pen position or shape closes it, and the next line starts a new path at the
 * pen. m_version rises when the list is changed or cleared, not when only settings change.
 */
#include "rt/Graphics.hpp"

namespace rt {

void Graphics::clear() {
    m_shapes.clear();
    m_pathOpen = false;
    m_lineColor.reset();
    m_fill.reset();
    ++m_version;
}

void Graphics::lineStyle(double thickness, Color color) {
    m_lineThickness = thickness;
    m_lineColor = color;
    m_pathOpen = false;
}

void Graphics::moveTo(double x, double y) {
    m_pen = {x, y};
    m_pathOpen = false;
}

// While m_pathOpen is set, the last shape must be a PathArt, or std::get throws; so whatever
// appends another shape has to clear the flag. The pointer holds only until the next append.
PathArt* Graphics::openPath() {
    if (!m_pathOpen) {
        PathArt p;
        p.paint.stroke = m_lineColor;
        p.paint.strokeWidth = m_lineThickness;
        p.roundCaps = true;
        p.commands.push_back({PathCommand::Op::Move, {m_pen}});
        m_shapes.emplace_back(std::move(p));
        m_pathOpen = true;
    }
    return &std::get<PathArt>(m_shapes.back());
}

void Graphics::lineTo(double x, double y) {
    // Without a line colour only the pen moves, and no shape or version changes.
    if (!m_lineColor) {
        m_pen = {x, y};
        return;
    }
    openPath()->commands.push_back({PathCommand::Op::Line, {Point{x, y}}});
    m_pen = {x, y};
    ++m_version;
}

void Graphics::beginFill(Color color) {
    m_fill = color;
    m_pathOpen = false;
}

void Graphics::endFill() {
    m_fill.reset();
    m_pathOpen = false;
}

void Graphics::drawRect(double x, double y, double width, double height) {
    RectArt r{x, y, width, height, 0, {}};
    r.paint.fill = m_fill;
    r.paint.stroke = m_lineColor;
    r.paint.strokeWidth = m_lineThickness;
    m_shapes.emplace_back(r);
    m_pathOpen = false;
    ++m_version;
}

void Graphics::drawCircle(double cx, double cy, double radius) {
    EllipseArt e{cx, cy, radius, radius, {}};
    e.paint.fill = m_fill;
    e.paint.stroke = m_lineColor;
    e.paint.strokeWidth = m_lineThickness;
    m_shapes.emplace_back(e);
    m_pathOpen = false;
    ++m_version;
}

void Graphics::drawText(const TextArt& text) {
    m_shapes.emplace_back(text);
    m_pathOpen = false;
    ++m_version;
}

} // namespace rt

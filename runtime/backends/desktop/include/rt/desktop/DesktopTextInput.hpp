#pragma once

#include "rt/EditingField.hpp"
#include "rt/StageView.hpp"
#include "rt/render/FieldPainter.hpp"

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

union SDL_Event;

namespace rt {
class Stage;
}

namespace rt::desktop {

class DesktopTextInputHost;

/// A native field of the window: typed with the keyboard (and an input method), drawn above the
/// stage at its viewport, in stage units, so it follows the window's scale.
class DesktopTextField : public EditingField {
public:
    DesktopTextField(DesktopTextInputHost& host, TextFieldStyle style);
    /// Text an input method is composing, shown at the caret until it is typed.
    const std::string& composition() const { return m_composition; }
    void setComposition(std::string text) { m_composition = std::move(text); }
    double& scrollX() { return m_scrollX; }

protected:
    void moveCaret(bool right, bool extend) override;

private:
    DesktopTextInputHost* m_host;
    std::string m_composition;
    double m_scrollX = 0;
};

/// The window's native text fields. The window hands it the keyboard and text events, and the
/// presses that land on a field; every change reaches the game from the stage's event queue, in
/// order. A press on a shown field focuses it and puts the caret there (a drag selects); a press
/// elsewhere takes the focus away and goes on to the stage. Tab moves the focus to the next shown
/// field (Shift+Tab: the previous one), in the order they were made. Ctrl+A selects all, Ctrl+C,
/// Ctrl+X and Ctrl+V copy, cut and paste. Text input (and so the input method) is on only while a
/// field has the focus.
class DesktopTextInputHost : public TextInputHost, public FieldFocus {
public:
    explicit DesktopTextInputHost(std::shared_ptr<render::FieldPainter> painter = nullptr);
    ~DesktopTextInputHost() override;

    std::shared_ptr<TextField> createField(const TextFieldStyle& style) override;
    /// Measured with pango, as the fields are drawn.
    LineMetrics measure(std::string_view sample, const std::string& font, double size, bool bold = false,
                        bool italic = false) const override;

    /// A key, text or composition event for the focused field; true when it was one.
    bool handleKeyboard(Stage& stage, const SDL_Event& event);
    /// A press at a stage point; true when it landed on a field (the stage does not get it).
    bool pointerDown(Stage& stage, Point stagePoint);
    /// Moves and releases of a press that landed on a field; true when they belong to one.
    bool pointerMove(Stage& stage, Point stagePoint);
    bool pointerUp(Stage& stage, Point stagePoint);
    /// How the window shows the stage now (window pixels per window unit for the input method's
    /// place on high-density screens).
    void setView(const StageView& view, double pixelsPerWindowUnit);
    /// Draws the shown fields; cr maps stage units to the window's pixels; nowMs makes the caret blink.
    void draw(cairo_t* cr, double nowMs);
    /// How the shown fields look at nowMs (text, caret and its blink, selection, focus, place), so
    /// that a window draws them again only when it changes; areas gets their viewports (stage units).
    std::string look(double nowMs, std::vector<Rect>& areas) const;

    render::FieldPainter& painter() { return *m_painter; }
    /// The shown fields, in the order they were made.
    std::vector<DesktopTextField*> shownFields() const;

protected:
    void focusChanged(EditingField* now) override;

private:
    DesktopTextField* fieldAt(Point stagePoint) const;
    void placeInputMethod();
    void moveFocus(bool back);

    std::shared_ptr<render::FieldPainter> m_painter;
    std::vector<std::weak_ptr<DesktopTextField>> m_fields;
    Weak<DesktopTextField> m_selecting;
    StageView m_view;
    double m_pixelsPerUnit = 1;
    double m_blinkFrom = 0, m_now = 0;
    bool m_restartBlink = true;
};

} // namespace rt::desktop

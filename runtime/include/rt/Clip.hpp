#pragma once

#include "rt/EventDispatcher.hpp"
#include "rt/Geometry.hpp"
#include "rt/Graphics.hpp"
#include "rt/Library.hpp"
#include "rt/Symbol.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Stage;
struct BitmapData;

/// A timeline clip: the instance of a Symbol, holding the playhead, the placed and added children
/// and the frame scripts its class registered. docs/runtime.md gives the rules of frames, jumps
/// and stage entry that every clip follows.
class Clip : public EventDispatcher, public std::enable_shared_from_this<Clip> {
public:
    using Ptr = std::shared_ptr<Clip>;

    /// A clip of a symbol. Subclasses register their frame scripts in their constructor; the
    /// frame-1 children are built right after the constructor (Library::create, Clip::make).
    explicit Clip(const ClipInit& init);
    /// An empty container of one frame, for clips made by code.
    Clip();
    ~Clip() override;

    /// Makes an empty container, or a plain clip of a symbol, with its first frame built.
    static Ptr make();
    static Ptr make(const Symbol& symbol);

    // Identity ---------------------------------------------------------------------------------
    const Symbol& symbol() const { return *m_symbol; }
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    /// The registered class name, e.g. "CowActor" (the symbol's class for a plain clip).
    virtual std::string toString() const;

    // Geometry (x, y in the parent's units; rotation in degrees, clockwise; negative scale mirrors)
    double x() const { return m_x; }
    double y() const { return m_y; }
    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }
    /// Reads back in (-180, 180].
    double rotation() const;
    void setX(double v);
    void setY(double v);
    void setScaleX(double v);
    void setScaleY(double v);
    void setRotation(double degrees);
    void setPosition(double x, double y);

    // Look ---------------------------------------------------------------------------------------
    double alpha() const { return m_alpha; }
    void setAlpha(double v);
    bool isVisible() const { return m_visible; }
    void setVisible(bool v);
    const ColorTransform& colorTransform() const { return m_color; }
    void setColorTransform(const ColorTransform& ct);
    bool cacheAsBitmap() const { return m_cacheAsBitmap; }
    /// A hint that the subtree may be drawn once and reused.
    void setCacheAsBitmap(bool on) { m_cacheAsBitmap = on; }

    // Pointer input: on by default. A clip whose children's input is off is hit as a whole.
    bool isPointerEnabled() const { return m_pointerEnabled; }
    void setPointerEnabled(bool on) { m_pointerEnabled = on; }
    bool isChildPointerEnabled() const { return m_childPointerEnabled; }
    void setChildPointerEnabled(bool on) { m_childPointerEnabled = on; }

    // Tree -------------------------------------------------------------------------------------
    Clip* parent() const { return m_parent; }
    /// The stage while this clip is on it, else nullptr.
    Stage* stage() const { return m_stage; }
    bool isOnStage() const { return m_stage != nullptr; }
    int numChildren() const { return int(m_children.size()); }
    /// Index 0 is the bottom of the stacking order; nullptr out of range.
    Clip* childAt(int index) const;
    /// The first child (from the bottom) with this instance name, or nullptr.
    Clip* childByName(std::string_view name) const;
    template <class T>
    T* childAs(std::string_view name) const {
        return dynamic_cast<T*>(childByName(name));
    }
    /// -1 when the clip is not a child of this one.
    int childIndex(const Clip* child) const;
    /// Adds on top (moving it from its old parent). Children added by code are never removed by
    /// the timeline. If this clip is on the stage the child joins it and enters its frame.
    Clip* addChild(Ptr child);
    Clip* addChildAt(Ptr child, int index);
    /// Unlinks at once; the clip is freed at the end of the pass unless a strong handle holds it.
    Ptr removeChild(Clip* child);
    Ptr removeChildAt(int index);
    /// Removes this clip from its parent, if any.
    void removeFromParent();
    void setChildIndex(Clip* child, int index);
    void swapChildren(Clip* a, Clip* b);
    /// True for this clip and every clip below it.
    bool contains(const Clip* other) const;
    Ptr handle() { return shared_from_this(); }

    // Coordinates ------------------------------------------------------------------------------
    Matrix matrix() const { return Matrix::compose(m_x, m_y, m_scaleX, m_scaleY, m_rotation); }
    /// From this clip's units to the stage's.
    Matrix stageMatrix() const;
    Point localToGlobal(Point p) const { return stageMatrix().apply(p); }
    Point globalToLocal(Point p) const { return stageMatrix().inverted().apply(p); }
    /// Bounds of the visible drawing of this clip and its children, in stage units (or in the
    /// units of `space`); text counts by its ink where the platform measures it.
    Rect bounds(const Clip* space = nullptr) const;
    /// Bounding-box overlap in stage units.
    bool overlaps(const Clip& other) const;
    /// Whether a stage point lies on the drawing (or the hit area) of this clip or its children.
    bool hitTestPoint(Point stagePoint) const;
    /// The clip follows the pointer, keeping the offset it had when the drag started.
    void startDrag();
    void stopDrag();

    // Drawing by code -----------------------------------------------------------------------------
    Graphics& graphics();
    const Graphics* graphicsIfAny() const { return m_graphics.get(); }
    /// The in-memory picture the clip shows above its own art (a BitmapClip's), else nullptr.
    virtual const BitmapData* bitmapData() const { return nullptr; }

    // Timeline ---------------------------------------------------------------------------------
    /// Frames count from 1.
    int currentFrame() const { return m_frame; }
    int totalFrames() const { return m_symbol->frameCount(); }
    bool isPlaying() const { return m_playing; }
    /// The label of the current frame, else of the nearest labelled frame before it (the first
    /// written where several share a frame); "" if none.
    std::string currentLabel() const;
    /// The label on the current frame only; "" if none.
    std::string currentFrameLabel() const;
    /// In timeline order.
    const std::vector<FrameLabel>& labels() const { return m_symbol->labels(); }
    bool hasLabel(std::string_view label) const { return m_symbol->labelFrame(label).has_value(); }
    /// Moves on at the next tick.
    void play();
    /// The rest of a running script still runs.
    void stop();
    /// A jump enters the target frame before it returns; to the frame showing it only sets playing.
    /// Out of range or a missing label: false, nothing changes (a note in the diagnostics log).
    bool gotoAndPlay(int frame);
    bool gotoAndPlay(std::string_view label);
    bool gotoAndStop(int frame);
    bool gotoAndStop(std::string_view label);
    /// One frame on (back), entered, then stopped; nothing at the last (first) frame.
    void nextFrame();
    void prevFrame();
    /// One script per frame; a second registration for a frame replaces the first. A frame that
    /// the symbol's cue sheet also cues runs this script first, then its cues (unless the script
    /// moved the clip off the frame).
    void addFrameScript(int frame, std::function<void()> script);
    /// Whether code registered a script for the frame (the cue sheet aside).
    bool hasFrameScript(int frame) const;

    /// Calls obj->fn(event) each time this clip, on the stage, enters a frame with the label.
    template <class T, class E>
    void addLabelListener(std::string_view label, T* obj, void (T::*fn)(E&)) {
        addEventListener(LabelEvent::typeFor(label), obj, fn);
    }
    template <class T, class E>
    void removeLabelListener(std::string_view label, T* obj, void (T::*fn)(E&)) {
        removeEventListener(LabelEvent::typeFor(label), obj, fn);
    }

protected:
    void listenersChanged(std::string_view type, bool has) override;
    /// Builds the frame-1 children of a clip made by code (once).
    void buildFirstFrame();

private:
    friend class Stage;
    friend class Library;

    struct Span {
        Weak<Clip> instance;
        bool inStay = false;
    };

    bool jump(int frame, bool play);
    std::optional<int> frameOfLabel(std::string_view label) const;
    void enterFrame(int frame);
    void updateChildren(int frame, std::vector<Weak<Clip>>& built, std::uint64_t serial);
    void applyPlaced(const PlacedProps& p);
    void insertTimelineChild(Ptr child, int depth);
    void advanceOneFrame();
    /// Added-to-stage over a subtree that joins the stage, parent first.
    void joinStage(Stage* stage);
    /// Marks the subtree off the stage, then removed-from-stage for each clip, parent first.
    void leaveStage();
    void collectOnStage(std::vector<Clip*>& out);
    bool ownArtContains(Point local) const;
    Clip* hitTarget(Point stagePoint, const Matrix& parentToStage);
    bool subtreeContains(Point stagePoint, const Matrix& parentToStage) const;
    void markGeometryByCode() { m_geometryByCode = true; }
    void markLookByCode() { m_lookByCode = true; }
    Rect boundsIn(const Matrix& toSpace) const;

    const Symbol* m_symbol;
    std::shared_ptr<const Symbol> m_ownSymbol;
    std::string m_name;
    Clip* m_parent = nullptr;
    Stage* m_stage = nullptr;
    std::vector<Ptr> m_children;

    double m_x = 0, m_y = 0, m_scaleX = 1, m_scaleY = 1, m_rotation = 0, m_alpha = 1;
    bool m_visible = true;
    ColorTransform m_color;
    bool m_cacheAsBitmap = false;
    bool m_pointerEnabled = true;
    bool m_childPointerEnabled = true;
    bool m_geometryByCode = false;
    bool m_lookByCode = false;

    int m_frame = 1;
    bool m_playing = true;
    bool m_built = false;
    bool m_enteredOnStage = false;
    std::uint64_t m_enteredPass = 0;
    std::uint64_t m_removedPass = 0;
    std::uint64_t m_entrySerial = 0;
    int m_placementIndex = -1;  // which placement of the parent made this clip; -1: added by code
    std::vector<Span> m_spans;
    std::vector<std::function<void()>> m_scripts;
    std::shared_ptr<const CueSheet> m_cueSheet;
    std::unique_ptr<Graphics> m_graphics;
};

/// Frees clips that were removed and are held by no strong handle. The stage calls it at the end
/// of every pass; tests without a stage may call it directly.
void collectDetachedClips();

} // namespace rt

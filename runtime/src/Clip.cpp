/*
 * Runs a tree of clips, each playing the timeline of its symbol. A frame is entered through
 * enterFrame: it has updateChildren remove and make the placed children, and on a stage it then
 * joins the new ones, lets waiting children enter their frames, sends the label events and runs
 * the scripts. Handlers and scripts may move, remove or jump clips at any of these steps, so the
 * code compares a life token, the entry serial and the stage before it goes on. Removed clips stay
 * alive in a shared list until collectDetachedClips empties it.
 */
#include "rt/Clip.hpp"

#include "rt/BitmapData.hpp"
#include "rt/Debug.hpp"
#include "rt/Runtime.hpp"
#include "rt/Stage.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace rt {

namespace {

// Removed clips wait here until the end of the pass, so a script that removes its own clip, or a
// handler that removes the clip it runs on, never runs on freed memory.
std::vector<Clip::Ptr>& detachedClips() {
    static std::vector<Clip::Ptr> clips;
    return clips;
}

std::uint64_t currentPass(const Stage* stage) { return stage ? stage->entryStamp() : 0; }

std::shared_ptr<const Symbol> emptySymbol() {
    static const std::shared_ptr<const Symbol> s = std::make_shared<Symbol>("Clip", 1);
    return s;
}

// What a shape draws: text by its ink where the run can measure it (so two letter tiles meet
// where their letters meet), every other kind by its outline.
Rect drawnShapeBounds(const ArtShape& shape) {
    // Without a current run, or without text metrics on its platform, text falls back to its
    // outline too.
    if (const auto* text = std::get_if<TextArt>(&shape))
        if (Runtime* run = Runtime::currentOrNull())
            if (const auto& metrics = run->platform().textMetrics) return metrics->inkBounds(*text);
    return shapeBounds(shape);
}

// Brings an angle into the range above -180 up to and including 180: 270 becomes -90, and -180
// becomes 180.
double normalizedRotation(double deg) {
    double r = std::fmod(deg, 360.0);
    if (r > 180) r -= 360;
    if (r <= -180) r += 360;
    return r;
}

} // namespace

void collectDetachedClips() {
    auto& clips = detachedClips();
    // Freeing a clip frees its subtree; nothing there may add to the list, but be safe.
    while (!clips.empty()) {
        std::vector<Clip::Ptr> batch;
        // After the swap, a clip added while the batch is freed lands in the list and not in the
        // vector being cleared; the loop then takes another turn.
        batch.swap(clips);
        batch.clear();
    }
}

Clip::Clip(const ClipInit& init) : m_symbol(init.symbol) {
    if (!m_symbol) {
        m_ownSymbol = emptySymbol();
        m_symbol = m_ownSymbol.get();
    }
    m_cueSheet = m_symbol->cueSheet();
}

Clip::Clip() : m_symbol(nullptr), m_ownSymbol(emptySymbol()) { m_symbol = m_ownSymbol.get(); }

Clip::~Clip() {
    // Children may have other owners and live on, so their parent pointers must not dangle.
    for (auto& c : m_children) c->m_parent = nullptr;
}

Clip::Ptr Clip::make() {
    auto c = std::make_shared<Clip>();
    c->buildFirstFrame();
    return c;
}

Clip::Ptr Clip::make(const Symbol& symbol) {
    auto c = std::make_shared<Clip>(ClipInit{&symbol});
    c->buildFirstFrame();
    return c;
}

std::string Clip::toString() const { return m_symbol->className(); }

// --- properties ------------------------------------------------------------------------------

double Clip::rotation() const { return normalizedRotation(m_rotation); }

void Clip::setX(double v) {
    m_x = v;
    markGeometryByCode();
}
void Clip::setY(double v) {
    m_y = v;
    markGeometryByCode();
}
void Clip::setScaleX(double v) {
    m_scaleX = v;
    markGeometryByCode();
}
void Clip::setScaleY(double v) {
    m_scaleY = v;
    markGeometryByCode();
}
void Clip::setRotation(double degrees) {
    m_rotation = normalizedRotation(degrees);
    markGeometryByCode();
}
void Clip::setPosition(double x, double y) {
    m_x = x;
    m_y = y;
    markGeometryByCode();
}
void Clip::setAlpha(double v) {
    m_alpha = v;
    markLookByCode();
}
void Clip::setVisible(bool v) {
    m_visible = v;
    markLookByCode();
}
void Clip::setColorTransform(const ColorTransform& ct) {
    m_color = ct;
    markLookByCode();
}

// Geometry and look are guarded apart: with m_geometryByCode set, the clip keeps its position,
// scale and rotation but can still follow the timeline's alpha, visibility and colour.
void Clip::applyPlaced(const PlacedProps& p) {
    if (!m_geometryByCode) {
        m_x = p.x;
        m_y = p.y;
        m_scaleX = p.scaleX;
        m_scaleY = p.scaleY;
        m_rotation = normalizedRotation(p.rotation);
    }
    if (!m_lookByCode) {
        m_alpha = p.alpha;
        m_visible = p.visible;
        m_color = p.color;
    }
}

Graphics& Clip::graphics() {
    // Made on first use, which is why the bounds and hit tests check m_graphics for null.
    if (!m_graphics) m_graphics = std::make_unique<Graphics>();
    return *m_graphics;
}

// --- tree ------------------------------------------------------------------------------------

Clip* Clip::childAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return m_children[std::size_t(index)].get();
}

// Of several children with the same name, the one with the lowest index is found.
Clip* Clip::childByName(std::string_view name) const {
    for (const auto& c : m_children)
        if (c->m_name == name) return c.get();
    return nullptr;
}

int Clip::childIndex(const Clip* child) const {
    for (std::size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i].get() == child) return int(i);
    return -1;
}

// A clip contains itself; null is contained nowhere.
bool Clip::contains(const Clip* other) const {
    for (const Clip* c = other; c; c = c->m_parent)
        if (c == this) return true;
    return false;
}

Clip* Clip::addChild(Ptr child) { return addChildAt(std::move(child), numChildren()); }

Clip* Clip::addChildAt(Ptr child, int index) {
    if (!child || child.get() == this || child->contains(this)) {
        diag("addChild: a clip cannot hold itself or an ancestor; ignored");
        return nullptr;
    }
    if (child->m_parent) {
        const Ptr keep = child;
        child->m_parent->removeChild(child.get());
    }
    // Clamped after the removal above, which may have shortened this very list: moving one of
    // three children to index 3 ends at index 2.
    index = std::clamp(index, 0, numChildren());
    Clip* raw = child.get();
    raw->m_parent = this;
    // Marks a child added by code; insertTimelineChild keeps placed children below it.
    raw->m_placementIndex = -1;
    m_children.insert(m_children.begin() + index, std::move(child));
    if (m_stage && !raw->m_stage) {
        // Handlers run by joinStage may free the clip, take it off the stage again or make it
        // enter a frame. The token is tested first, because raw owns nothing.
        const auto life = raw->lifeToken();
        raw->joinStage(m_stage);
        if (!life.expired() && raw->m_stage && !raw->m_enteredOnStage) raw->enterFrame(raw->m_frame);
    }
    return raw;
}

Clip::Ptr Clip::removeChild(Clip* child) {
    const int i = childIndex(child);
    if (i < 0) return nullptr;
    return removeChildAt(i);
}

Clip::Ptr Clip::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    Ptr c = m_children[std::size_t(index)];
    m_children.erase(m_children.begin() + index);
    c->m_parent = nullptr;
    // Listed before leaveStage, so the clip outlives its own handlers even if the caller drops the
    // returned pointer.
    detachedClips().push_back(c);
    // Handlers find the clip already without a parent and gone from the list.
    if (c->m_stage) c->leaveStage();
    return c;
}

void Clip::removeFromParent() {
    if (m_parent) m_parent->removeChild(this);
}

void Clip::setChildIndex(Clip* child, int index) {
    const int from = childIndex(child);
    if (from < 0) return;
    // The index counts places after the child has been taken out: in A, B, C, moving A to 1 gives
    // B, A, C.
    index = std::clamp(index, 0, numChildren() - 1);
    Ptr c = m_children[std::size_t(from)];
    m_children.erase(m_children.begin() + from);
    m_children.insert(m_children.begin() + index, std::move(c));
}

void Clip::swapChildren(Clip* a, Clip* b) {
    const int ia = childIndex(a), ib = childIndex(b);
    // Both must be children of this clip, else the order stays as it is.
    if (ia < 0 || ib < 0) return;
    std::swap(m_children[std::size_t(ia)], m_children[std::size_t(ib)]);
}

// Announces the clip before its children, so a parent's handler can still change which children
// join.
void Clip::joinStage(Stage* stage) {
    m_stage = stage;
    m_enteredPass = currentPass(stage);
    Event e(Event::ADDED_TO_STAGE);
    const auto life = lifeToken();
    dispatchEvent(e);
    // The handler may have freed this clip or moved it off the stage; the children are then no
    // longer this call's concern.
    if (life.expired() || m_stage != stage) return;
    // The tree as it stands now: a handler may have added or removed children.
    const auto kids = m_children;
    for (const auto& k : kids) {
        // While an earlier child's handlers ran, this one may have gone to another parent or
        // joined through addChildAt.
        if (k->m_parent != this || k->m_stage) continue;
        k->joinStage(stage);
        if (m_stage != stage) return;
    }
}

// Lists parents before their children; leaveStage relies on the list being complete before it
// clears a stage pointer.
void Clip::collectOnStage(std::vector<Clip*>& out) {
    if (!m_stage) return;
    out.push_back(this);
    for (const auto& k : m_children) k->collectOnStage(out);
}

void Clip::leaveStage() {
    std::vector<Clip*> leaving;
    collectOnStage(leaving);
    std::vector<Weak<Clip>> handles;
    handles.reserve(leaving.size());
    // Kept aside, since the first turn of the loop clears this clip's own m_stage.
    Stage* stage = m_stage;
    // The whole subtree is taken off before the first event goes out, so no handler sees it half
    // on the stage.
    for (Clip* c : leaving) {
        c->m_stage = nullptr;
        c->m_removedPass = currentPass(stage);
        handles.emplace_back(c);
    }
    for (auto& h : handles) {
        // An earlier handler may have freed this clip, hence the weak handles.
        if (Clip* c = h.get()) {
            Event e(Event::REMOVED_FROM_STAGE);
            c->dispatchEvent(e);
        }
    }
}

// --- coordinates -------------------------------------------------------------------------------

Matrix Clip::stageMatrix() const {
    Matrix m = matrix();
    // Each parent's matrix goes on the left, so a local point passes through its own clip first
    // and the outermost ancestor last.
    for (const Clip* p = m_parent; p; p = p->m_parent) m = p->matrix() * m;
    return m;
}

// Unites the boxes of the clip's art, drawn shapes, picture and visible children. Its own
// m_visible is not asked, so a hidden clip still has bounds. Each shape is transformed before it
// is united, which keeps the box tighter under rotation than turning one big box would.
Rect Clip::boundsIn(const Matrix& toSpace) const {
    Rect r;
    for (const auto& a : m_symbol->art())
        if (a.covers(m_frame)) r = r.united(toSpace.apply(drawnShapeBounds(a.shape)));
    if (m_graphics)
        for (const auto& s : m_graphics->shapes()) r = r.united(toSpace.apply(drawnShapeBounds(s)));
    if (const BitmapData* b = bitmapData(); b && !b->isEmpty())
        r = r.united(toSpace.apply(Rect{0, 0, double(b->width), double(b->height)}));
    for (const auto& c : m_children)
        if (c->m_visible) r = r.united(c->boundsIn(toSpace * c->matrix()));
    return r;
}

Rect Clip::bounds(const Clip* space) const {
    Matrix m = stageMatrix();
    // Goes from local to stage space and from there into the other clip's space; a null space
    // means stage coordinates.
    if (space) m = space->stageMatrix().inverted() * m;
    return boundsIn(m);
}

// Compares upright boxes, so two rotated clips can overlap here while their drawings do not touch.
bool Clip::overlaps(const Clip& other) const { return bounds().intersects(other.bounds()); }

bool Clip::ownArtContains(Point local) const {
    // A hit area, when the symbol has one, decides alone; art, drawn shapes and picture are then
    // not asked.
    const auto& hit = m_symbol->hitArea();
    if (!hit.empty())
        return std::any_of(hit.begin(), hit.end(), [&](const ArtShape& s) { return shapeContains(s, local); });
    for (const auto& a : m_symbol->art())
        if (a.covers(m_frame) && shapeContains(a.shape, local)) return true;
    if (m_graphics)
        for (const auto& s : m_graphics->shapes())
            if (shapeContains(s, local)) return true;
    // A picture is hit anywhere in its rectangle, clear pixels included. The right and bottom
    // edges are outside: width 10 takes x from 0 up to but not including 10.
    if (const BitmapData* b = bitmapData(); b && !b->isEmpty())
        return local.x >= 0 && local.y >= 0 && local.x < b->width && local.y < b->height;
    return false;
}

bool Clip::subtreeContains(Point stagePoint, const Matrix& parentToStage) const {
    if (!m_visible) return false;
    const Matrix m = parentToStage * matrix();
    // A scale of 0 squeezes the clip to nothing and has no inverse to bring the point back with.
    if (!m.isInvertible()) return false;
    if (ownArtContains(m.inverted().apply(stagePoint))) return true;
    // The hit area stands for the children as well, so a point outside it is a miss.
    if (!m_symbol->hitArea().empty()) return false;
    return std::any_of(m_children.begin(), m_children.end(),
                       [&](const Ptr& c) { return c->subtreeContains(stagePoint, m); });
}

// Starts at this clip, so a hidden ancestor does not prevent a hit; its matrix still counts.
bool Clip::hitTestPoint(Point stagePoint) const {
    const Matrix parent = m_parent ? m_parent->stageMatrix() : Matrix{};
    return subtreeContains(stagePoint, parent);
}

Clip* Clip::hitTarget(Point stagePoint, const Matrix& parentToStage) {
    if (!m_visible) return nullptr;
    const Matrix m = parentToStage * matrix();
    if (!m.isInvertible()) return nullptr;
    if (!m_childPointerEnabled) {
        // Hit as a whole: any drawing of the subtree counts as this clip's.
        if (!m_pointerEnabled) return nullptr;
        return subtreeContains(stagePoint, parentToStage) ? this : nullptr;
    }
    // The last child is drawn on top and is asked first, and children come before the clip's own
    // art. They can be hit even when this clip has m_pointerEnabled off.
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it)
        if (Clip* t = (*it)->hitTarget(stagePoint, m)) return t;
    if (m_pointerEnabled && ownArtContains(m.inverted().apply(stagePoint))) return this;
    return nullptr;
}

void Clip::startDrag() {
    // A clip that is not on a stage uses the current run's stage; with no run either, nothing
    // happens.
    if (Stage* s = m_stage ? m_stage : (Runtime::currentOrNull() ? &Runtime::current().stage() : nullptr))
        s->startDrag(this);
}

void Clip::stopDrag() {
    if (Runtime* r = Runtime::currentOrNull()) r->stage().stopDrag(this);
}

// --- timeline --------------------------------------------------------------------------------

std::string Clip::currentLabel() const {
    // Of several labels on one frame, the first written names it.
    std::string label;
    // The labels must be in frame order. With a and b on frame 1 and c on frame 5, frame 3 gives
    // a: b shares a's frame, and c ends the loop. Before the first label the result is empty.
    int labelFrame = 0;
    for (const auto& l : m_symbol->labels()) {
        if (l.frame > m_frame) break;
        if (l.frame != labelFrame) label = l.name;
        labelFrame = l.frame;
    }
    return label;
}

// Unlike currentLabel, gives a name just when a label stands on this very frame.
std::string Clip::currentFrameLabel() const {
    std::string label;
    for (const auto& l : m_symbol->labels()) {
        if (l.frame > m_frame) break;
        if (l.frame == m_frame) {
            label = l.name;
            break;
        }
    }
    return label;
}

void Clip::play() { m_playing = true; }
void Clip::stop() { m_playing = false; }

std::optional<int> Clip::frameOfLabel(std::string_view label) const {
    auto f = m_symbol->labelFrame(label);
    if (!f) diag(toString() + " '" + m_name + "': no frame label '" + std::string(label) + "'");
    return f;
}

bool Clip::jump(int frame, bool play) {
    if (frame < 1 || frame > totalFrames()) {
        diag(toString() + " '" + m_name + "': frame " + std::to_string(frame) + " out of range 1.." +
             std::to_string(totalFrames()));
        return false;
    }
    // Set before the frame is entered, so a stop() or play() in its script has the last word.
    m_playing = play;
    // A jump to the frame the clip already stands on changes just the playing state; labels and
    // scripts do not run again.
    if (frame == m_frame && m_built) return true;
    enterFrame(frame);
    return true;
}

bool Clip::gotoAndPlay(int frame) { return jump(frame, true); }
bool Clip::gotoAndStop(int frame) { return jump(frame, false); }
bool Clip::gotoAndPlay(std::string_view label) {
    auto f = frameOfLabel(label);
    // An unknown label leaves both the frame and the playing state as they were.
    return f && jump(*f, true);
}
bool Clip::gotoAndStop(std::string_view label) {
    auto f = frameOfLabel(label);
    return f && jump(*f, false);
}

void Clip::nextFrame() {
    // On the last frame the clip is not stopped either; prevFrame does the same on frame 1.
    if (m_frame >= totalFrames()) return;
    m_playing = false;
    enterFrame(m_frame + 1);
}

void Clip::prevFrame() {
    if (m_frame <= 1) return;
    m_playing = false;
    enterFrame(m_frame - 1);
}

void Clip::addFrameScript(int frame, std::function<void()> script) {
    if (frame < 1 || frame > totalFrames()) {
        diag(toString() + ": frame script for frame " + std::to_string(frame) + " outside 1.." +
             std::to_string(totalFrames()) + "; ignored");
        return;
    }
    // Indexed by the frame number itself, so slot 0 stays empty: a script for frame 3 needs four
    // slots.
    if (m_scripts.size() <= std::size_t(frame)) m_scripts.resize(std::size_t(frame) + 1);
    m_scripts[std::size_t(frame)] = std::move(script);
}

bool Clip::hasFrameScript(int frame) const {
    return frame >= 1 && std::size_t(frame) < m_scripts.size() && m_scripts[std::size_t(frame)];
}

void Clip::buildFirstFrame() {
    // A jump made earlier has already built the clip, and its frame is kept.
    if (!m_built) enterFrame(m_frame);
}

void Clip::advanceOneFrame() {
    // A clip of one frame is not entered again, so its scripts do not repeat on each advance.
    // Longer ones wrap from the last frame to 1.
    if (totalFrames() == 1) return;
    enterFrame(m_frame >= totalFrames() ? 1 : m_frame + 1);
}

void Clip::insertTimelineChild(Ptr child, int depth) {
    // Below every child added by code and every placed child of greater depth.
    std::size_t at = 0;
    const auto& placements = m_symbol->placements();
    for (; at < m_children.size(); ++at) {
        const Clip* c = m_children[at].get();
        if (c->m_placementIndex < 0) break;
        // With depths 1 and 4 present, a new child of depth 2 gets index 1; one of equal depth
        // goes above those already there.
        if (placements[std::size_t(c->m_placementIndex)].depth > depth) break;
    }
    m_children.insert(m_children.begin() + std::ptrdiff_t(at), std::move(child));
}

// Brings the placed children in line with the frame. Each placement has a Span that tells whether
// the timeline is within its stay and which clip was made for it. New clips are put into built for
// enterFrame to join to the stage, after all placements are handled.
void Clip::updateChildren(int frame, std::vector<Weak<Clip>>& built, std::uint64_t serial) {
    const auto& placements = m_symbol->placements();
    if (placements.empty()) return;
    if (m_spans.size() != placements.size()) m_spans.resize(placements.size());
    const auto life = lifeToken();

    // Placements that do not cover the frame leave first.
    for (std::size_t i = 0; i < placements.size(); ++i) {
        Span& span = m_spans[i];
        if (!span.inStay || placements[i].covers(frame)) continue;
        // Cleared before removeChild, whose handlers may jump this clip and so run this method
        // again on the same spans.
        span.inStay = false;
        Clip* c = span.instance.get();
        span.instance.reset();
        // A clip that code has moved to another parent is left there.
        if (c && c->m_parent == this) {
            removeChild(c);
            // A handler has made this clip enter another frame, which has settled the children
            // already.
            if (life.expired() || serial != m_entrySerial) return;
        }
    }

    // Classes come from the current run's registry; without a run every child is a plain clip.
    Runtime* run = Runtime::currentOrNull();
    const Library* library = run ? &run->library() : nullptr;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const Placement& p = placements[i];
        if (!p.covers(frame)) continue;
        Span& span = m_spans[i];
        if (span.inStay) {
            Clip* c = span.instance.get();
            // Within a stay the same clip is kept and just takes the frame's properties.
            if (c && c->m_parent == this) c->applyPlaced(p.propsAt(frame));
            continue;
        }
        // Set even if no clip gets made, and left set if code removes the clip: it is not made
        // anew until the placement has ended and begins again.
        span.inStay = true;
        if (!p.symbol) continue;
        Ptr child;
        if (library) {
            child = library->instantiate(*p.symbol);
        } else {
            child = std::make_shared<Clip>(ClipInit{p.symbol});
            child->buildFirstFrame();
        }
        if (!child) continue;
        child->m_name = p.name;
        // The content can turn input off; what the class's constructor chose stays otherwise.
        if (!p.pointerEnabled) child->m_pointerEnabled = false;
        if (!p.childPointerEnabled) child->m_childPointerEnabled = false;
        child->applyPlaced(p.propsAt(frame));
        child->m_parent = this;
        Clip* raw = child.get();
        insertTimelineChild(std::move(child), p.depth);
        raw->m_placementIndex = int(i);
        m_spans[i].instance = Weak<Clip>(raw);
        built.emplace_back(raw);
    }
}

void Clip::enterFrame(int frame) {
    // Marks this entry as the newest. If entry 5 runs a handler that jumps the clip, that entry
    // takes 6, and entry 5 stops at its next check instead of sending labels and scripts for a
    // frame already left.
    const std::uint64_t serial = ++m_entrySerial;
    const auto life = lifeToken();
    m_frame = frame;
    m_built = true;
    // Stays false for a frame built off the stage, which tells addChildAt and the parent's
    // enterFrame to enter it again once the clip has joined.
    m_enteredOnStage = m_stage != nullptr;
    if (m_stage) m_enteredPass = currentPass(m_stage);

    std::vector<Weak<Clip>> built;
    updateChildren(frame, built, serial);
    // Off the stage the work ends here, with the children built but no label event sent and no
    // script run.
    if (life.expired() || serial != m_entrySerial || !m_stage) return;

    Stage* stage = m_stage;
    for (auto& w : built) {
        Clip* c = w.get();
        // Handlers of a clip joined earlier in this loop may have freed, moved or joined this one.
        if (!c || c->m_parent != this || c->m_stage) continue;
        c->joinStage(stage);
        if (life.expired() || serial != m_entrySerial || !m_stage) return;
    }

    // New children (and any that joined with this clip) enter the frame they stand on. Most
    // frames have none, and then the list is not copied.
    const auto waiting = [this](const Ptr& k) { return k->m_parent == this && k->m_stage && !k->m_enteredOnStage; };
    if (std::any_of(m_children.begin(), m_children.end(), waiting)) {
        const auto kids = m_children;
        for (const auto& k : kids) {
            if (!waiting(k)) continue;
            // Enters the same frame a second time, now on the stage: placed children within their
            // stay are kept, and this time labels and scripts run.
            k->enterFrame(k->m_frame);
            if (life.expired() || serial != m_entrySerial || !m_stage) return;
        }
    }

    // Stops at the first later label, so this too needs the labels in frame order.
    for (const auto& l : m_symbol->labels()) {
        if (l.frame < frame) continue;
        if (l.frame > frame) break;
        if (m_stage->m_labelTrace) m_stage->m_labelTrace(*this, l.name, frame);
        LabelEvent e(l.name, frame);
        dispatchEvent(e);
        if (life.expired() || serial != m_entrySerial || !m_stage) return;
    }

    // The list reaches just to the highest frame given a script, so the size is checked first.
    if (std::size_t(frame) < m_scripts.size() && m_scripts[std::size_t(frame)]) {
        auto script = m_scripts[std::size_t(frame)];  // a script may replace itself
        script();
    }
    // The sheet's cues of the frame are its script too: they run after the class's own one, and
    // not at all once that has moved the clip elsewhere.
    if (m_cueSheet && m_cueSheet->hasCues(frame)) {
        if (life.expired() || serial != m_entrySerial || !m_stage) return;
        const auto sheet = m_cueSheet;
        sheet->run(*this, frame);
    }
}

void Clip::listenersChanged(std::string_view type, bool has) {
    if (type != Event::ENTER_FRAME) return;
    // Goes to the current run's stage rather than m_stage, so a clip off the stage is reported as
    // well.
    if (Runtime* rt = Runtime::currentOrNull()) rt->stage().trackEnterFrame(this, has);
}

} // namespace rt

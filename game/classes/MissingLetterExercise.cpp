/*
 * Runs one gap of a missing-letter level, from the tiles' pop-up to the right drop. Stage entry
 * reads the answer from MissingLetterGameMC, records the tiles with their home positions and keeps
 * them closed; the end of the last pop-up opens them and starts the hint wait. A press then starts
 * a drag and a release judges it, reporting to the level and to the tile. A tile's pointer flag is
 * the shared state: it decides here whether a press counts, and the tile's own handlers read it
 * too. Clips are held weakly, so they are checked before use in the later steps.
 */
#include "game/classes/MissingLetterExercise.hpp"

#include "game/classes/HintPulse.hpp"
#include "game/classes/MissingLetterExerciseButton.hpp"
#include "game/classes/MissingLetterGameMC.hpp"
#include "game/classes/SoundFX.hpp"

#include "rt/Debug.hpp"
#include "rt/Runtime.hpp"
#include "rt/Stage.hpp"

#include <string>

namespace game {

namespace {

// Matched anywhere in a child's name and case-sensitively; the gap and its letter drawing do not
// contain it, so they are never taken for tiles.
constexpr std::string_view TILE_MARK = "but";
constexpr std::string_view SECOND_GAP_MARK = "part2";
// Art frames above 100 are a second drawing of the same digit: frame 103 leaves 3 after the
// modulo, so the tile with digit 3 answers it.
constexpr int SECOND_DRAWING_STEP = 100;

// Gives nullptr for a clip of another class. Such a tile can still be dragged and judged, but it
// gets no entry frame and no judged animation.
MissingLetterExerciseButton* asButton(rt::Clip* clip) { return dynamic_cast<MissingLetterExerciseButton*>(clip); }

// Leaves position and alpha tweens running, so stopping the hint pulse does not freeze a tile that
// is sliding home.
void removeScaleTweens(rt::Clip& clip) {
    rt::Tweener& tweens = rt::stage().tweens();
    tweens.removeTweens(clip, rt::TweenProperty::ScaleX);
    tweens.removeTweens(clip, rt::TweenProperty::ScaleY);
}

} // namespace

MissingLetterExercise::MissingLetterExercise(const rt::ClipInit& init) : Clip(init) {
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &MissingLetterExercise::onAddedToStage);
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &MissingLetterExercise::onRemovedFromStage);
}

MissingLetterExercise::~MissingLetterExercise() = default;

// Tiles that no longer exist are left out, so a position in this list may differ from the one in
// m_tiles.
std::vector<rt::Clip*> MissingLetterExercise::butMCs() const {
    std::vector<rt::Clip*> out;
    for (const Tile& t : m_tiles)
        if (rt::Clip* c = t.clip.get()) out.push_back(c);
    return out;
}

void MissingLetterExercise::onAddedToStage(rt::Event&) {
    // The answer has to be known before the loop below, which compares every tile's digit with it.
    m_correctAnswerArtFrame = MissingLetterGameMC::getCorrectAnswerArtFrame();
    m_correctAnswer = m_correctAnswerArtFrame % SECOND_DRAWING_STEP;
    if (rt::Clip* art = letterArtMC(); art && m_correctAnswerArtFrame > 0) art->gotoAndStop(m_correctAnswerArtFrame);

    m_tiles.clear();
    m_correctAnswerMC.reset();
    m_correctAnswerBut.reset();
    for (int i = 0; i < numChildren(); ++i) {
        rt::Clip* c = childAt(i);
        if (c->name().find(TILE_MARK) == std::string::npos) continue;
        // The position at entry is the tile's home, to which a missed or wrong drop slides it
        // back.
        m_tiles.push_back({c, c->x(), c->y()});
        c->addEventListener(rt::PointerEvent::DOWN, this, &MissingLetterExercise::onTilePressed);
        c->setPointerEnabled(false);
        c->setChildPointerEnabled(false);
        // The test for a positive answer matters because answerDigit gives 0 for a name without a
        // digit; with no answer known, such a tile would otherwise count as right.
        const bool right = m_correctAnswer > 0 && MissingLetterExerciseButton::answerDigit(c->name()) == m_correctAnswer;
        if (right) m_correctAnswerMC = c;
        // The right tile reads in the tray as it will in the gap, with the gap's marks (its tiles
        // join the stage after this clip, so each shows its drawing from its own entry on).
        if (MissingLetterExerciseButton* button = asButton(c)) button->setEntryFrame(right ? m_correctAnswerArtFrame : 0);
    }
    if (!m_correctAnswerMC)
        rt::trace("no tile answers gap " + std::to_string(MissingLetterGameMC::getExerciseIndex()) + " in " + name());

    // Tile i starts at base + 0.2 * i seconds. In a first gap the third tile (i = 2) starts at 2.7
    // and ends at 3.1; in a "part2" exercise it runs from 1.4 to 1.8.
    const double base = name().find(SECOND_GAP_MARK) != std::string::npos ? SECOND_GAP_POP_UP_DELAY : POP_UP_DELAY;
    rt::Tweener& tweens = rt::stage().tweens();
    // The callbacks can run after this clip has gone, so they hold a weak reference and test it
    // instead of capturing this.
    const rt::Weak<MissingLetterExercise> self(this);
    for (std::size_t i = 0; i < m_tiles.size(); ++i) {
        rt::Clip& tile = *m_tiles[i].clip;
        tile.setAlpha(0);
        tile.setScaleX(POP_UP_SCALE);
        tile.setScaleY(POP_UP_SCALE);
        // All pop-ups take equally long and start in order, so the last tile's end means that all
        // have ended.
        const bool last = i + 1 == m_tiles.size();
        tweens.to(tile, {.scaleX = 1, .scaleY = 1, .alpha = 1},
                  {.time = POP_UP_TIME,
                   .delay = base + POP_UP_STEP * double(i),
                   .onStart = [self] {
                       if (self && self->isOnStage()) self->sfxBubble();
                   },
                   .onComplete = [self, last] {
                       // A pop-up that ends after the exercise has left opens nothing.
                       if (last && self && self->isOnStage()) self->enableButtons();
                   }});
    }
    SoundFX::magicWand();
}

// The release listener sits on the stage's clip rather than on this one, so it has to be taken off
// here if the exercise leaves in the middle of a drag.
void MissingLetterExercise::onRemovedFromStage(rt::Event&) {
    stopHint();
    if (rt::Clip* dragged = m_dragged.get()) dragged->stopDrag();
    m_dragged.reset();
    rt::stage().clip().removeEventListener(rt::PointerEvent::UP, this, &MissingLetterExercise::onTileReleased);
}

void MissingLetterExercise::enableButtons() {
    for (const Tile& t : m_tiles)
        if (rt::Clip* c = t.clip.get()) {
            c->setPointerEnabled(true);
            c->setChildPointerEnabled(false);
        }
    // Started here and not at stage entry, so the pop-up time does not use up the child's ten
    // seconds.
    startHintTimer();
}

void MissingLetterExercise::sfxBubble() { SoundFX::bubble(); }

void MissingLetterExercise::onTilePressed(rt::PointerEvent& e) {
    rt::Clip* tile = e.currentClip();
    // A held m_dragged refuses a second press, so one tile at a time is on the pointer.
    if (!tile || !tile->isPointerEnabled() || m_dragged) return;
    rt::Tweener& tweens = rt::stage().tweens();
    // A tile still sliding back stops where it is; the pulse stops with the right tile at its
    // current scale, while a slide of the right tile goes on (the pulse is all that is stopped).
    tweens.removeTweens(*tile);
    if (rt::Clip* right = m_correctAnswerMC.get(); right && right != tile) removeScaleTweens(*right);
    // The release is awaited anywhere, so a tile is never left on the pointer.
    rt::stage().clip().addEventListener(rt::PointerEvent::UP, this, &MissingLetterExercise::onTileReleased);
    m_dragged = tile;
    tile->startDrag();
    // Brings the tile in front of its siblings. The child order changes, but m_tiles keeps the
    // entry order that the fades below count by.
    setChildIndex(tile, numChildren() - 1);
    SoundFX::pop4();
}

void MissingLetterExercise::onTileReleased(rt::PointerEvent&) {
    rt::stage().clip().removeEventListener(rt::PointerEvent::UP, this, &MissingLetterExercise::onTileReleased);
    rt::Clip* tile = m_dragged.get();
    m_dragged.reset();
    if (!tile) return;
    // Ends the wait and any pulse before judging; a wrong or missed drop starts a fresh wait
    // below.
    stopHint();
    tile->stopDrag();

    const Tile* own = tileOf(tile);
    // The slide goes home unless the right drop replaces the target with the gap's position. A
    // tile without a record stays where it was dropped.
    double toX = own ? own->startX : tile->x(), toY = own ? own->startY : tile->y();
    const int digit = MissingLetterExerciseButton::answerDigit(tile->name());
    rt::Clip* drop = dropTargetMC();
    if (drop && tile->overlaps(*drop)) {
        // Closed before the verdict, because the tile's own release handler leaves the scale to
        // isCorrect or isWrong when it finds the tile closed. A wrong tile is not opened again
        // here.
        tile->setPointerEnabled(false);
        if (m_correctAnswer > 0 && digit == m_correctAnswer) {
            // Read before markExerciseComplete counts the answer, so the label names the gap just
            // filled.
            const int gap = MissingLetterGameMC::getExerciseIndex();
            // No tile of a filled gap can be grabbed again, so no late wrong drop cuts the praise.
            closeAllTiles();
            if (rt::Clip* level = parent()) playFromLabel(*level, "done" + std::to_string(gap));
            if (MissingLetterExerciseButton* button = asButton(tile)) {
                button->isCorrect();
                button->showCharacterAtFrame(m_correctAnswerArtFrame);
            }
            m_correctAnswerBut = tile;
            toX = drop->x();
            toY = drop->y();
            MissingLetterGameMC::markExerciseComplete();
            rt::Tweener& tweens = rt::stage().tweens();
            // The delay counts by place in m_tiles, the right tile included. With four tiles and
            // the right one at index 1, the others start fading at 0.6, 1.0 and 1.2 seconds.
            for (std::size_t i = 0; i < m_tiles.size(); ++i) {
                rt::Clip* other = m_tiles[i].clip.get();
                if (!other || other == tile) continue;
                tweens.to(*other, {.alpha = 0},
                          {.time = TILE_FADE_TIME, .delay = TILE_FADE_DELAY + TILE_FADE_STEP * double(i)});
            }
            // Fades the whole exercise, the placed tile included, from 1.4 to 1.9 seconds, well
            // after the half-second slide into the gap.
            tweens.to(*this, {.alpha = 0}, {.time = CLIP_FADE_TIME, .delay = CLIP_FADE_DELAY});
            SoundFX::playfulReveal();
        } else {
            if (MissingLetterExerciseButton* button = asButton(tile)) button->isWrong();
            MissingLetterGameMC::broadcastIncorrectAnswer();
            startHintTimer();
        }
    } else {
        startHintTimer();
    }
    rt::stage().tweens().to(*tile, {.x = toX, .y = toY}, {.time = SLIDE_TIME});
}

void MissingLetterExercise::startHintTimer() {
    stopHint();
    // Without a right tile there is nothing to pulse, so no wait starts.
    if (!isOnStage() || !m_correctAnswerMC) return;
    m_hintTimer = std::make_unique<rt::Timer>(HINT_DELAY_MS, 1);
    m_hintTimer->addEventListener(rt::Timer::TIMER_COMPLETE, this, &MissingLetterExercise::onHintTimerFired);
    m_hintTimer->start();
}

void MissingLetterExercise::stopHint() {
    m_hintTimer.reset();
    if (rt::Clip* right = m_correctAnswerMC.get()) {
        removeScaleTweens(*right);
        // A pulse cut off halfway would leave the tile enlarged, so its scale is set back
        // outright.
        right->setScaleX(1);
        right->setScaleY(1);
    }
}

void MissingLetterExercise::onHintTimerFired(rt::Event&) {
    if (rt::Clip* right = m_correctAnswerMC.get())
        startHintPulse(*right,
                       {.grownScaleX = HINT_SCALE, .grownScaleY = HINT_SCALE, .growSeconds = HINT_GROW_TIME,
                        .shrinkSeconds = HINT_SHRINK_TIME},
                       this);
}

void MissingLetterExercise::closeAllTiles() {
    for (const Tile& t : m_tiles)
        if (rt::Clip* c = t.clip.get()) c->setPointerEnabled(false);
}

// A null argument would match a record whose tile has gone, so callers rule out null first, as
// onTileReleased does.
const MissingLetterExercise::Tile* MissingLetterExercise::tileOf(const rt::Clip* clip) const {
    for (const Tile& t : m_tiles)
        if (t.clip.get() == clip) return &t;
    return nullptr;
}

} // namespace game

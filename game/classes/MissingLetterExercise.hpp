#pragma once

#include "rt/Clip.hpp"
#include "rt/Event.hpp"
#include "rt/Timer.hpp"

#include <memory>
#include <vector>

namespace game {

class MissingLetterExerciseButton;

/// The exercise clip of one gap of a missing-letter level, a direct child of the level. It holds
/// the gap `dropTargetMC`, its letter drawing `letterArtMC` and three to five tiles (the children
/// whose names contain "but"). On joining the stage it reads its gap's right digit and art frame
/// from the engine, lets the tiles pop up one after another and then lets the child drag them: a
/// tile released over the gap is judged (the right one snaps in and the level plays "done" + the
/// gap number; a wrong one slides back and the animal reacts), a tile released elsewhere slides
/// back. Ten seconds without a drop make the right tile pulse.
class MissingLetterExercise : public rt::Clip {
public:
    /// Seconds from stage entry to the first tile's pop-up; a second-gap exercise ("part2" in its
    /// instance name) waits less.
    static constexpr double POP_UP_DELAY = 2.3;
    static constexpr double SECOND_GAP_POP_UP_DELAY = 1;
    static constexpr double POP_UP_STEP = 0.2;
    static constexpr double POP_UP_TIME = 0.4;
    static constexpr double POP_UP_SCALE = 0.6;
    static constexpr double HINT_DELAY_MS = 10000;
    static constexpr double HINT_SCALE = 1.15;
    static constexpr double HINT_GROW_TIME = 0.4;
    static constexpr double HINT_SHRINK_TIME = 0.7;
    static constexpr double SLIDE_TIME = 0.5;
    static constexpr double TILE_FADE_DELAY = 0.6;
    static constexpr double TILE_FADE_STEP = 0.2;
    static constexpr double TILE_FADE_TIME = 0.4;
    static constexpr double CLIP_FADE_DELAY = 1.4;
    static constexpr double CLIP_FADE_TIME = 0.5;

    explicit MissingLetterExercise(const rt::ClipInit& init);
    ~MissingLetterExercise() override;

    rt::Clip* dropTargetMC() const { return childByName("dropTargetMC"); }
    rt::Clip* letterArtMC() const { return childByName("letterArtMC"); }

    int correctAnswer() const { return m_correctAnswer; }
    int correctAnswerArtFrame() const { return m_correctAnswerArtFrame; }
    /// The tile whose digit is the right one; nullptr when the clip holds none.
    rt::Clip* correctAnswerMC() const { return m_correctAnswerMC.get(); }
    /// The tile that filled the gap, once it has.
    rt::Clip* correctAnswerBut() const { return m_correctAnswerBut.get(); }
    /// The tiles in child order as they stood at stage entry.
    std::vector<rt::Clip*> butMCs() const;
    bool isHintTimerRunning() const { return m_hintTimer && m_hintTimer->isRunning(); }

    /// Opens every tile (its children stay closed) and starts the wait for the hint.
    void enableButtons();
    void sfxBubble();

private:
    struct Tile {
        rt::Weak<rt::Clip> clip;
        double startX = 0, startY = 0;
    };

    void onAddedToStage(rt::Event& e);
    void onRemovedFromStage(rt::Event& e);
    void onTilePressed(rt::PointerEvent& e);
    void onTileReleased(rt::PointerEvent& e);
    void onHintTimerFired(rt::Event& e);
    void startHintTimer();
    void stopHint();
    /// Takes every tile out of play for the rest of this exercise.
    void closeAllTiles();
    const Tile* tileOf(const rt::Clip* clip) const;

    std::vector<Tile> m_tiles;
    int m_correctAnswer = 0;
    int m_correctAnswerArtFrame = 0;
    rt::Weak<rt::Clip> m_correctAnswerMC;
    rt::Weak<rt::Clip> m_correctAnswerBut;
    rt::Weak<rt::Clip> m_dragged;
    std::unique_ptr<rt::Timer> m_hintTimer;
};

} // namespace game

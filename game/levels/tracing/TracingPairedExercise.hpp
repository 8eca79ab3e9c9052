#pragma once

#include "game/classes/TracingExercise.hpp"

#include "rt/Trackable.hpp"

#include <array>
#include <string>

namespace game {

/// An exercise whose steps fly one of its eight pieces onto one of its eight dots: the dots
/// `but0`..`but7` and the pieces (`w0`.., `flower0`..) are listed by name when the clip is first
/// shown, and the lists never change.
class TracingPairedExercise : public TracingExercise {
public:
    static constexpr int PAIRS = 8;

protected:
    TracingPairedExercise(const rt::ClipInit& init, std::string piecePrefix);
    /// Dot or piece i of the lists; nullptr outside 0..7 or where the clip had none.
    rt::Clip* dotAt(int i) const;
    rt::Clip* pieceAt(int i) const;

private:
    void onFirstShown(rt::Event& event);

    std::string m_piecePrefix;
    std::array<rt::Weak<rt::Clip>, PAIRS> m_dots;
    std::array<rt::Weak<rt::Clip>, PAIRS> m_pieces;
    bool m_listed = false;
};

} // namespace game

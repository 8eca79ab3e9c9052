/*
 * Fills two parallel lists of weak references by child name, once, and hands out their entries by
 * index to the exercises built on it.
 */
#include "game/levels/tracing/TracingPairedExercise.hpp"

#include "rt/Event.hpp"

namespace game {

TracingPairedExercise::TracingPairedExercise(const rt::ClipInit& init, std::string piecePrefix)
    : TracingExercise(init), m_piecePrefix(std::move(piecePrefix)) {
    // Until this event first arrives the lists are empty, and dotAt and pieceAt return nullptr.
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &TracingPairedExercise::onFirstShown);
}

void TracingPairedExercise::onFirstShown(rt::Event&) {
    // The event comes again if the clip is put back on the stage; the flag keeps the first lists.
    if (m_listed) return;
    m_listed = true;
    for (int i = 0; i < PAIRS; ++i) {
        m_dots[std::size_t(i)] = childByName("but" + std::to_string(i));
        m_pieces[std::size_t(i)] = childByName(m_piecePrefix + std::to_string(i));
    }
}

rt::Clip* TracingPairedExercise::dotAt(int i) const { return i >= 0 && i < PAIRS ? m_dots[std::size_t(i)].get() : nullptr; }

rt::Clip* TracingPairedExercise::pieceAt(int i) const {
    return i >= 0 && i < PAIRS ? m_pieces[std::size_t(i)].get() : nullptr;
}

} // namespace game

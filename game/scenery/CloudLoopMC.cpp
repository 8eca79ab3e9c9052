/*
 * Finds the left and right halves when the clip joins the stage, then shifts both by the same step
 * each frame, so their spacing holds until the reset.
 */
#include "game/scenery/CloudLoopMC.hpp"

namespace game {

CloudLoopMC::CloudLoopMC(const rt::ClipInit& init) : Clip(init) {
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &CloudLoopMC::onAddedToStage);
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &CloudLoopMC::onRemovedFromStage);
}

void CloudLoopMC::onAddedToStage(rt::Event&) {
    if (numChildren() < 2) return;
    rt::Clip* first = childAt(0);
    rt::Clip* second = childAt(1);
    // Compares positions because the child order need not match the order on screen.
    const bool firstIsLeft = first->x() < second->x();
    m_leftMC = firstIsLeft ? first : second;
    m_rightMC = firstIsLeft ? second : first;
    // The start positions are whole units, cut toward zero.
    m_leftMCStartX = std::int32_t(m_leftMC->x());
    m_rightMCStartX = std::int32_t(m_rightMC->x());
    addEventListener(rt::Event::ENTER_FRAME, this, &CloudLoopMC::onEnterFrame);
    setCacheAsBitmap(true);
}

void CloudLoopMC::onRemovedFromStage(rt::Event&) {
    removeEventListener(rt::Event::ENTER_FRAME, this, &CloudLoopMC::onEnterFrame);
}

void CloudLoopMC::onEnterFrame(rt::Event&) {
    rt::Clip* left = m_leftMC.get();
    rt::Clip* right = m_rightMC.get();
    // The halves are held weakly; if either is gone, the other stops too.
    if (!left || !right) return;
    left->setX(left->x() - SPEED);
    right->setX(right->x() - SPEED);
    // With starts 0 and 800 the reset comes after about 2000 frames. It goes unnoticed only if
    // both halves look alike, since the left one takes the right one's place.
    if (right->x() <= m_leftMCStartX) {
        left->setX(m_leftMCStartX);
        right->setX(m_rightMCStartX);
    }
}

} // namespace game

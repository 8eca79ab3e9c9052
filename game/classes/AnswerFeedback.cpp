#include "game/classes/AnswerFeedback.hpp"

#include "game/classes/GameBase.hpp"

#include "rt/Runtime.hpp"
#include "rt/Stage.hpp"

namespace game {

void showRightAnswer(rt::Clip& picture) {
    if (rt::Clip* feedback = picture.childByName("feedbackMC")) playFromLabel(*feedback, "correct");
}

void shakeForWrongAnswer(rt::Clip& picture) {
    // Out to one side, over to the other, and back upright, a third of a second in all: each
    // swing starts as the one before ends, so none takes the rotation from another. A shake that
    // was still swinging gives way to the new one.
    rt::stage().tweens().removeTweens(picture, rt::TweenProperty::Rotation);
    constexpr struct {
        double angle, seconds;
    } swings[] = {{9, 0.06}, {-9, 0.1}, {5, 0.08}, {0, 0.08}};
    double delay = 0;
    for (const auto& swing : swings) {
        rt::stage().tweens().to(picture, {.rotation = swing.angle},
                                {.time = swing.seconds, .delay = delay, .ease = "easeOutQuad"});
        delay += swing.seconds;
    }
}

} // namespace game

"""The glow and tick of a right answer, drawn over an answer picture (game/classes/AnswerFeedback).

    from kit.feedback import answer_feedback
    symbols = answer_feedback('PA', Drawing(CARDS / 'right.svg').items())
    place('PA_AnswerFeedback', 'feedbackMC', depth=50, pointer=False)

The clip shows nothing on frame 1; played from its label "correct" the glow comes in, holds through
the praise and goes.
"""

from kit.timeline import place, symbol

FRAMES = 60


def answer_feedback(prefix, glow):
    """The symbols <prefix>_AnswerFeedback, the clip, and <prefix>_RightGlow, the art it shows."""
    k = [{"frame": 1, "alpha": 0, "scaleX": 0.9, "scaleY": 0.9},
         {"frame": 2, "alpha": 0, "scaleX": 0.9, "scaleY": 0.9, "ease": "easeOutCubic"},
         {"frame": 8, "alpha": 1, "scaleX": 1, "scaleY": 1},
         {"frame": FRAMES - 8, "alpha": 1, "ease": "easeInCubic"},
         {"frame": FRAMES, "alpha": 0}]
    return [symbol(prefix + "_RightGlow", art=glow),
            symbol(prefix + "_AnswerFeedback", FRAMES, labels=[["correct", 2]],
                   children=[place(prefix + "_RightGlow", "glowMC", pointer=False, keys=k)],
                   cues=["1 self stop", "%d self stop" % FRAMES])]

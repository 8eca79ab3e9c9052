#!/usr/bin/env python3
"""Writes the letter lessons under content/levels/intro/: the 29 lesson timelines with their cue
sheets, the letter clips, the tap overlay and hint, the lesson props and the lessons' holder.

    python3 tools/intro_lessons.py [OUTPUT_FOLDER]     # default: content/levels/intro

Each lesson is one row of FLOW (its stops, voice, wand and replay frames, slots and letter clip)
and a few lines of acting in the cue-sheet syntax: the gestures, looks, mouth shapes and props
between the flow cues. The generator merges the two into one cue sheet per lesson, in frame
order; within a frame the flow cues come first, then the acting as written. The children's
wake-up, the same in 24 lessons, is the cue block "introWakeUp".

The letters come from tools/data/letters.json. Standard library only; the output is committed.
"""

import json
import math
import os

from kit.art import circle, ellipse, glyph, path, polygon, rect, star, text
from kit.output import ROOT, write
from kit.timeline import place, symbol

from actor_art import figure_placements, head_pivot, lesson_wings, marker, picture

LETTERS = json.load(open(os.path.join(ROOT, 'tools', 'data', 'letters.json'), encoding='utf-8'))['letters']

OQ, OC, IC, SINE, LIN = 'easeOutQuad', 'easeOutCubic', 'easeInCubic', 'easeOutSine', 'linear'

# Lesson 19's crow arrives in the tracing levels' crow plane.
PLANE = 'TGLevel19_Plane_Crow'


# --- the lesson table ----------------------------------------------------------------------------
# key: the lesson (its letter, or '26_New'); slots: Velka, Tembor, animal instance (None: empty);
# animal: (symbol, instance) of the animal clip placed on the lesson (lesson 1 has its own lions);
# letter: the letter clip's instance name; the frames of the stops, the voice cues, the two wands
# and the replay mouth; mouth: (frame, target) of the replay's sayAh, or None.

def row(key, slots, animal, stop1, hello, looks, wand, tap, stop2, rwand, pron, mouth, stop3, tilt, stop4,
        letter='letterMC'):
    letter_no = 26 if key == '26_New' else int(key)
    return dict(key=key, letter_no=letter_no, cls='Intro_Level%s' % key, slots=slots, animal=animal,
                stop1=stop1, hello=hello, looks=looks, wand=wand, tap=tap, stop2=stop2, rwand=rwand, pron=pron,
                mouth=mouth, stop3=stop3, tilt=tilt, stop4=stop4, letter=letter)


def kids(n):
    return 'velkaIntro%d' % n, 'temborIntro%d' % n


def std(n, sym, inst, *frames, mouth_frame, **kw):
    v, t = kids(n)
    return row(str(n), (v, t, inst), (sym, inst), *frames[:8], (mouth_frame, "A"), *frames[8:], **kw)


FLOW = [
    row('1', (*kids(1), None), None, 148, 164, 502, 531, 612, 758, 781, 797, (806, 'lionActorFloat'), 826, None,
        883, letter='letterMC1'),
    std(2, 'CowActor', 'cowIntro2', 141, 156, 427, 439, 511, 632, 654, 671, 683, 690, 730, mouth_frame=675),
    std(3, 'DragonActor', 'dragonIntro3', 135, 140, 429, 504, 539, 646, 666, 684, 710, 713, 757, mouth_frame=686),
    std(4, 'SnakeActor', 'snakeIntro4', 160, 166, 399, 421, 488, 603, 623, 645, 760, 767, 807, mouth_frame=646),
    std(5, 'GrashopperActor', 'grasshopperIntro5', 157, 163, 455, 505, 544, 644, 691, 706, 726, 733, 773,
        mouth_frame=721),
    std(6, 'PigeonActor', 'pigeonIntro6', 151, 157, 414, 453, 498, 619, 656, 673, 700, 707, 747, mouth_frame=680),
    std(7, 'GoatActor', 'goatIntro7', 137, 138, 467, 489, 556, 656, 671, 696, 738, 745, 785, mouth_frame=704),
    std(8, 'BearActor', 'bearIntro8', 137, 138, 364, 387, 453, 549, 564, 589, 631, 638, 678, mouth_frame=597),
    std(9, 'WolfActor', 'wolfIntro9', 137, 138, 385, 408, 474, 596, 611, 636, 678, 685, 725, mouth_frame=644),
    std(10, 'RacoonActor', 'raccoonIntro10', 137, 138, 371, 394, 452, 563, 578, 603, 645, 652, 692, mouth_frame=611),
    std(11, 'GiraffeActor', 'giraffeActor11', 137, 138, 402, 425, 491, 598, 613, 638, 680, 687, 727, mouth_frame=646),
    std(12, 'TurtleActor', 'turtleActor12', 137, 138, 349, 372, 438, 530, 545, 570, 612, 619, 659, mouth_frame=578),
    std(13, 'FalconActor', 'falconActor13', 168, 169, 425, 448, 514, 610, 625, 650, 692, 699, 739, mouth_frame=658),
    std(14, 'ChickActor', 'chickActor14', 137, 138, 349, 372, 438, 538, 553, 578, 620, 627, 667, mouth_frame=583),
    std(15, 'FrogActor', 'frogActor15', 137, 138, 487, 510, 576, 672, 687, 712, 754, 761, 801, mouth_frame=720),
    std(16, 'PeacockActor', 'peacockActor16', 137, 138, 372, 395, 444, 540, 555, 580, 622, 629, 669, mouth_frame=588),
    std(17, 'GazelleActor', 'gazelleActor17', 137, 138, 395, 418, 462, 556, 571, 596, 638, 645, 685, mouth_frame=604),
    std(18, 'SpiderActor', 'spiderActor18', 137, 138, 358, 381, 430, 538, 553, 578, 620, 627, 667, mouth_frame=581),
    row('19', (*kids(19), 'crowPlaneMC.crowActor19'), ('CrowActor', 'crowActor19'), 159, 160, 423, 446, 512, 608,
        623, 648, (656, 'A'), 690, 697, 737),
    std(20, 'ElephantActor', 'elephantActor20', 137, 138, 453, 476, 552, 668, 683, 708, 746, 753, 793,
        mouth_frame=712),
    std(21, 'ShrimpActor', 'shrimpActor21', 137, 138, 390, 413, 479, 585, 600, 625, 667, 674, 714, mouth_frame=631),
    std(22, 'DogActor', 'dogActor22', 137, 138, 416, 439, 505, 607, 622, 647, 689, 696, 736, mouth_frame=652),
    row('23', (*kids(23), 'storkActor23'), ('StorkActor', 'storkActor23'), 137, 138, 400, 423, 489, 585, 600, 625,
        None, 667, 674, 714),
    std(24, 'OryxActor', 'oryxActor24', 137, 138, 453, 476, 542, 648, 663, 688, 730, 737, 777, mouth_frame=696),
    std(25, 'MeetkatActor', 'meetkatActor25', 137, 138, 389, 412, 489, 606, 621, 646, 688, 695, 735,
        mouth_frame=650),
    std(26, 'CatActor', 'catActor26', 137, 138, 389, 412, 460, 556, 571, 596, 638, 645, 685, mouth_frame=604),
    row('26_New', (*kids(26), 'catActor26'), ('CatActor', 'catActor26'), 254, 255, 499, 522, 570, 666, 681, 706,
        (714, 'A'), 748, 755, 795),
    std(27, 'BatActor', 'batActor27', 137, 138, 496, 519, 591, 706, 721, 746, 788, 795, 835, mouth_frame=750),
    std(28, 'CaterpillarActor', 'caterpillarActor28', 153, 154, 469, 492, 558, 654, 669, 694, 736, 743, 783,
        mouth_frame=700),
]
BY_KEY = {r['key']: r for r in FLOW}

# The animal's cues at the letter wait, after the Next button and the listener.
WAIT_ANIMAL = {'1': [('lionActorFloat', 'loopFloating'), ('lionActorFloat', 'loopBlinking'),
                     ('lionActorFloat', 'smile')],
               '2': [], '18': [], '17': [('A', 'loopBlinking'), ('A', 'sayOoo')],
               '20': [('A', 'loopBlinking')], '24': [('A', 'loopBlinking')]}
DEFAULT_WAIT_ANIMAL = [('A', 'loopBlinking'), ('A', 'smile')]

# The children's wake-up, frames 1 to 53; on frame 42 the boy comes before the girl.
WAKE_UP_BLOCK = 'introWakeUp'
WAKE_UP = """
1 T headTiltLeft
1 T closeEyes
3 T sayOh
4 V headTiltRight
4 V closeEyes
6 V sayOh
8 V turnLeft
9 T turnRight
19 T lookUpRight
22 V lookUpLeft
30 T headTiltLeftExit
34 V headTiltRightExit
35 T smile
38 T closeEyes
39 V smile
42 T turnCenter
42 V closeEyes
46 V turnCenter
49 T lookCenter
53 V lookCenter
"""


# --- acting ----------------------------------------------------------------------------------------
# Cue lines; "f A op1 op2" is short for "f A op1" and "f A op2"; "use" places the wake-up.

ACTING = {}

ACTING['1'] = """
24 V fall
26 T fall
76 V headTiltLeft lookUpRight
76 T headTiltLeft lookUpRight
80 lionWings gotoAndStop fireOn
80 lion turnLeft
109 T headTiltLeftExit
111 V headTiltLeftExit
125 T lookRight
127 T jump
128 V lookRight
131 V cheer
148 lionWings gotoAndStop fireOff
148 lion turnCenter
149 lionActor leanLeft
150 lionActor closeEyes
164 lionActor openEyes talk
178 lionActor wave
196 lionActor smile
210 lionActor talk
232 lionActor lookLeft
248 lionActor lookCenter
262 lionActor closeEyes
270 lionActor openEyes talk
290 lionActor hop
305 lionActor smile
320 lionActor talk
338 lionActor lookUp
352 lionActor smileBig
363 lionActor raiseHands
374 lionWings gotoAndPlay fireOn
380 lion openEyes talk
386 lion lookUp
392 V sayOoo
392 T sayOoo
394 lion closeEyesHappily
398 V smileBig
399 T smileBig
404 T headTiltLeft
405 V headTiltLeft
410 T lookUpRight
410 V lookUpRight
418 lion openEyes smile
432 lion talk
448 lion lookLeft
463 lion loopBlinking
470 lion lookCenter
486 lion smile
504 lion talk
520 lion turnLeft
534 lion sayOoo
548 lion smile
566 lion talk
584 lion turnCenter
598 lion closeEyes
612 lion openEyes
614 lion talk
630 lion smile
645 lion loopBlinking
660 lion talk
680 lion smileBig
695 lion sayEee
705 lion loopBlinking
718 lion smile
"""

ACTING['2'] = """
25 V fall
27 T fall
84 V headTiltLeft lookUpRight
84 T headTiltLeft lookUpRight
100 A jumpIntoSceneFromFarSide
107 V headTiltLeftExit
107 T headTiltLeftExit
110 T lookRight
112 V lookRight
120 V cheer
130 T hop
134 V smile
134 T smile
147 A closeEyes
158 A openEyes
160 A talk
165 A waveRight
190 A smile
212 A talk
230 A shiftLeft
248 A lookLeft
262 A lookCenter
280 A smile
296 A closeEyes
304 A openEyes talk
330 A hop
344 A smile
360 A leanLeft
378 A talk
398 A sayEee
412 A smile
430 A talk
438 A pointLeft
452 A smile
470 A talk
490 A closeEyes
500 A openEyes
511 A talk
526 A shiftRight
546 A smile
562 A talk
585 A leanRight
604 A smile
"""

ACTING['3'] = """
2 V lookUp
23 V turnLeft closeEyesHappily
52 V turnCenter
62 V headTiltLeft lookUpRight
66 T turnRight
69 A enterScene
73 T headTiltLeft lookUpRight
75 V headTiltLeftExit
87 T headTiltLeftExit
114 V cheer
119 T jump
141 A waveLeft
141 self traceCharacterActor
150 A talk
163 A loopBlinking
180 A smile
195 A talk
212 A lookDownLeft
226 A lookCenter
233 A shiftRight
245 A smile
262 A talk
277 A leanRight
290 A smile
305 A lookUpRight
318 A lookCenter
332 A talk
350 A smile
372 A sayEee
390 A smile
410 A closeEyes
420 A openEyes
433 A talk
442 A leanRight
462 A gotoCustom getBread
480 A smile
520 A talk
530 A closeEyes
543 A shiftLeft
560 A talk
639 A smile
"""

ACTING['4'] = """
25 V fall
27 T fall
62 T turnRight
80 V headTiltLeft lookUpRight
80 T headTiltLeft lookUpRight
98 V headTiltLeftExit
98 T headTiltLeftExit
99 A enterScene
126 V cheer
138 T hop
161 A closeEyes
167 A openEyes talk
175 A correct
193 A turnCenter
210 A smile
225 A talk
240 A shiftLeft
255 A sayEee
268 A smile
285 A lookLeft
300 A lookCenter
320 A hop
335 A talk
350 A smile
365 A closeEyes
372 A openEyes
380 A sayAh
401 A talk
411 A leanRight
431 A turnLeft
445 A smile
460 A sayEee
478 A closeEyes
488 A talk
490 A openEyes
497 A shiftRight
510 A smile
525 A talk
540 A sayAh
548 A turnCenter
565 A smile
580 A leanRight
632 A turnLeft
749 A turnCenter
"""

ACTING['5'] = """
1 use introWakeUp
66 T turnRight
70 V turnRight
70 A enterScene
75 T lookRight
75 V headTiltLeft lookRight
95 V headTiltLeftExit
98 T lookRight
100 V lookRight
115 V cheer
128 T hop
150 T smile
150 V smile
158 A closeEyes
164 A openEyes talk
172 A correct
226 A closeEyes smile
242 A shiftLeft openEyes talk
268 A lookLeft
283 A smile
284 A lookCenter
293 A talk
310 A hop
333 A smile
343 A talk
416 A sayEee
434 A smile
458 A talk
473 A leanRight
493 A turnLeft
524 A smile
529 A closeEyes
546 A openEyes talk
559 A shiftRight
571 A smile
591 A talk
598 A turnCenter
630 A smile
636 A leanRight
"""

ACTING['6'] = """
1 use introWakeUp
64 A enterScene
66 T turnRight
70 V turnRight
75 T lookRight
75 V headTiltLeft lookRight
78 T headTiltLeft
93 T lookRight
95 V lookRight
120 T smile
120 V smile
132 V headTiltLeftExit
134 T headTiltLeftExit
143 V cheer
144 T hop
152 A closeEyes
160 A openEyes sayOoo
161 A correct
175 A talk
195 A smile
210 A shiftLeft
222 A talk
240 A lookLeft
256 A lookCenter
268 A smile
280 A closeEyes
288 A openEyes
300 A talk
318 A sayAh
332 A smile
350 A hop
368 A talk
385 A smile
400 A leanRight
416 A talk
430 A turnLeft
440 A smile
470 A closeEyes
485 A sayEee
500 A openEyes
501 A talk
513 A shiftRight
530 A smile
545 A turnCenter
560 A closeEyes
570 A openEyes
580 A leanRight
596 A smile
"""

ACTING['7'] = """
1 use introWakeUp
65 T turnRight
69 V turnRight
74 T lookRight
74 V headTiltLeft lookRight
79 A enterScene
104 V headTiltLeftExit
107 T lookRight
109 V lookRight
117 V cheer
125 T hop
138 A closeEyes
146 A openEyes
150 A talk
158 A correct
175 A smile
192 A talk
207 A lookLeft
215 A lookCenter
222 A shiftLeft
240 A smile
258 A sayEee
272 A talk
290 A hop
305 A smile
322 A closeEyes
330 A openEyes
345 A talk
370 A shiftRight
385 A smile
400 A lookLeft
412 A lookCenter
430 A sayEee
448 A smile
469 A talk
485 A leanRight
505 A turnLeft
520 A smile
540 A closeEyes
558 A openEyes
559 A talk
571 A shiftRight
610 A turnCenter
623 A leanRight
635 A talk
648 A smile
"""

# Lessons 8 and 9 share their arrival.
ARRIVAL_8_9 = """
1 use introWakeUp
65 T turnRight
68 A turnLeft
69 V turnRight
74 V lookRight headTiltLeft
74 T lookRight
77 T headTiltLeft
79 A enterScene
104 V headTiltLeftExit
107 T headTiltLeftExit lookRight
109 V lookRight
117 V cheer
118 A turnCenter
125 T hop
"""

ACTING['8'] = ARRIVAL_8_9 + """
138 A closeEyes
145 A openEyes talk
152 A correct
172 A smile
195 A talk
222 A shiftLeft
240 A lookLeft
256 A lookCenter
270 A smile
288 A closeEyes talk
296 A openEyes
317 A hop
330 A smile
345 A talk
366 A talk
375 A turnLeft
382 A leanRight smile
398 A smile
420 A sayAh
440 A closeEyes
455 A openEyes
456 A talk
466 A turnCenter
468 A shiftRight
485 A smile
500 A closeEyes talk
510 A openEyes
520 A leanRight smile
"""

ACTING['9'] = ARRIVAL_8_9 + """
138 A closeEyes
145 A talk
150 A openEyes
152 A correct
172 A smile
195 A sayAh
210 A talk
222 A shiftLeft
240 A lookLeft
255 A lookCenter
270 A smile
285 A closeEyes
292 A openEyes
307 A hop
322 A sayEee
340 A talk
360 A smile closeEyes
378 A openEyes
387 A talk
396 A turnLeft
403 A leanRight
420 A smile
440 A sayEee
458 A closeEyes
476 A openEyes
477 A talk
487 A turnCenter
489 A shiftRight
505 A smile
520 A sayAh
530 A talk
549 A leanRight smile
"""

ACTING['28'] = """
1 caterpillarActor28.toolMC gotoAndStop paddle
1 use introWakeUp
43 A gotoCustom rowWithStick
43 caterpillarActor28.toolMC gotoAndStop paddle
65 T turnRight
68 A turnLeft
69 V turnRight
75 V lookRight
75 T lookRight
100 V lookDownRight
101 T lookDownRight
117 V cheer
118 A turnCenter
125 T hop
154 A closeEyes
162 A openEyes talk
175 A correct
190 A sayAh
205 A talk
220 A lookLeft
238 A shiftLeft
252 A sayAh
268 A closeEyes
276 A openEyes
290 A talk
305 A sayAh
319 A shiftRight lookCenter
320 T hopForCaterpillar
325 V hopForCaterpillar
327 T closeEyes
333 V closeEyes
346 T turnCenter
351 V turnCenter
356 A sayEee
361 T lookRight
363 A sayAh
366 V lookRight
380 A gotoCustom rowWithStick
383 T turnLeft
386 V turnLeft
400 A talk closeEyes
428 A openEyes
445 A sayEee
467 caterpillarActor28.toolMC gotoAndStop none
471 A talk
480 A turnLeft
487 A leanRight
510 A sayAh
530 A talk
548 A closeEyes
560 A openEyes
561 A talk
571 A turnCenter
573 A shiftRight
600 A sayAh
640 A smile
"""

ACTING['23'] = """
1 use introWakeUp
68 A turnLeft
73 V headTiltLeft
75 T lookDownLeft
75 V lookDownLeft
76 T headTiltLeft
79 A enterScene
98 V headTiltLeftExit
99 T headTiltLeftExit
100 V lookLeft
101 T lookLeft
117 V cheer
118 A turnCenter
125 T hop
234 self setActors velkaIntro23 temborIntro23_B storkActor23
270 T headTiltRight closeEyes
272 T sayOh
278 T turnLeft
288 A sayEee
288 T lookUpLeft
319 T headTiltRightExit
324 T smile
327 T closeEyes
331 T turnCenter
338 T lookCenter
353 T wave
398 bigTVMC gotoAndStop closeup
"""

ACTING['26_New'] = """
1 catActor26 gotoAndPlay cutHair
144 T turnRight
180 T turnCenter putOnHat
181 self setActors velkaIntro26 temborIntro26 catActor26
181 catActor26 gotoAndPlay cutHair
181 A raiseHands
181 V turnRight
187 V lookUpRight
198 A turnLeft
212 V lookRight
225 A turnCenter
229 V cheer
245 T turnRight
251 T lookRight
"""


def greeting(key, hello_run, middle, after_tap=None, looks_talk=True, tap_talk=3, close_before_tap=10,
             lean_after_tap=68, smile_before_wait=True):
    """The animal's greeting stretch of lessons 10 to 27: the hello run as given, the middle
    choreography as given, then the looks run (talk + 2, turnLeft + 11, leanRight + 18), a smile
    after the wand, eyes closed before the tap voice, the tap run (openEyes + 2, talk, turnCenter
    + 13, shiftRight + 15), a lean to the right and a smile before the letter wait."""
    r = BY_KEY[key]
    looks, wand, tap, stop2 = r['looks'], r['wand'], r['tap'], r['stop2']
    lines = [hello_run.strip(), middle.strip()]
    if looks_talk:
        lines.append('%d A talk' % (looks + 2))
    lines += ['%d A turnLeft' % (looks + 11), '%d A leanRight' % (looks + 18)]
    lines.append('%d A %s' % (wand + 12, 'smile' if smile_before_wait else 'talk'))
    lines.append('%d A closeEyes' % (tap - close_before_tap))
    lines.append('%d A openEyes' % (tap + 2))
    if tap_talk is not None:
        lines.append('%d A talk' % (tap + tap_talk))
    lines += ['%d A turnCenter' % (tap + 13), '%d A shiftRight' % (tap + 15)]
    if after_tap is not None:
        lines.append(after_tap.strip())
    else:
        lines.append('%d A leanRight' % (tap + lean_after_tap))
        if smile_before_wait:
            lines.append('%d A smile' % (stop2 - 12))
    return '\n'.join(l for l in lines if l) + '\n'


def arrival(greet, enter=79, cheer=117, center=118, hop=125, turns=True):
    """The arrival of lessons 10 to 27 after the wake-up: the turns towards the animal, the
    children's greeting as given, the entrance, the cheer, the animal's turn back and the hop."""
    lines = ['1 use introWakeUp']
    if turns:
        lines += ['65 T turnRight', '68 A turnLeft', '69 V turnRight']
    lines.append(greet.strip())
    if enter:
        lines.append('%d A enterScene' % enter)
    if cheer:
        lines.append('%d V cheer' % cheer)
    if center:
        lines.append('%d A turnCenter' % center)
    if hop:
        lines.append('%d T hop' % hop)
    return '\n'.join(lines) + '\n'


TILT_LEFT_UP = """
73 V headTiltLeft
75 V lookUpRight
75 T lookUpRight
76 T headTiltLeft
98 V headTiltLeftExit
99 T headTiltLeftExit
100 V lookRight
101 T lookRight
"""

TILT_RIGHT_UP = TILT_LEFT_UP.replace('TiltLeft', 'TiltRight')

ACTING['10'] = arrival("""
74 V headTiltLeft lookRight
74 T lookRight
77 T headTiltLeft
104 V headTiltLeftExit
107 T headTiltLeftExit lookRight
109 V lookRight
""") + greeting('10', """
138 A closeEyes
149 A openEyes talk
152 A correct
""", """
170 A smile
195 A talk
222 A shiftLeft
240 A lookLeft
256 A lookCenter
272 A sayOh
286 A smile
300 A talk
328 A hop
345 A sayEee
356 A smile
""")

ACTING['11'] = arrival("""
1 giraffeActor11 gotoAndStop enterScene
73 V headTiltRight
74 V lookRight
74 T lookRight
76 T headTiltRight
98 V headTiltRightExit
99 T headTiltRightExit
100 V lookUpRight
100 T lookUpRight
""") + greeting('11', """
138 A closeEyes
145 A openEyes talk
152 A correct
""", """
176 A sayAh
192 A smile
207 A talk
222 A shiftLeft
244 A lookLeft
260 A lookCenter
280 A smile
294 A talk
308 A sayAh
322 A smile
340 A talk
359 A hop
371 A sayEee
385 A smile
""", after_tap="""
464 A sayAh
521 A sayEee
559 A leanRight
586 A smile
""")

ACTING['12'] = arrival(TILT_RIGHT_UP) + greeting('12', """
138 A closeEyes
145 A openEyes talk
152 A correct
""", """
172 A smile
190 A talk
210 A shiftLeft
228 A lookLeft
243 A lookCenter
258 A sayAh
272 A smile
288 A talk
306 A hop
322 A sayOoo
334 A smile
""", after_tap="""
505 A leanRight
520 A smile
""")

ACTING['13'] = arrival(TILT_LEFT_UP, cheer=129, center=162, hop=137) + greeting('13', """
169 A closeEyes
176 A openEyes talk
183 A correct
""", """
200 A smile
218 A talk
240 A shiftLeft
262 A lookLeft
278 A lookCenter
296 A sayEee
312 A smile
330 A talk
350 A sayAh
364 A smile
382 A hop
398 A talk
410 A smile
""", after_tap="""
545 A smile
560 A talk
582 A leanRight
598 A smile
""")

ACTING['14'] = arrival("""
78 V sayOh
80 T sayOh
80 V lookRight
82 T lookRight
93 T smileBig
94 V smileBig
101 T waveRight
103 T smile
104 V hop
106 V smile
""", cheer=None, hop=None) + greeting('14', """
138 A closeEyes
145 A openEyes talk
152 A correct
""", """
172 A smile
190 A talk
212 A shiftLeft
230 A lookLeft
246 A lookCenter
262 A sayEee
276 A smile
290 A talk
306 A hop
322 A sayOoo
335 A smile
""", after_tap="""
470 A smile
486 A talk
506 A leanRight
526 A smile
""")

ACTING['15'] = arrival(TILT_LEFT_UP) + greeting('15', """
138 A closeEyes
145 A openEyes talk
152 A correct
""", """
172 A smile
192 A talk
214 A shiftRight
236 A smile
256 A talk
280 A shiftLeft
300 A closeEyes
308 A openEyes
322 A lookLeft
338 A lookCenter
356 A sayAh
372 A smile
392 A talk
414 A sayEee
428 A smile
444 A hop
458 A talk
472 A smile
""", after_tap="""
610 A smile
626 A talk
645 A leanRight
662 A smile
""")

ARRIVAL_16_18 = arrival(TILT_LEFT_UP)

ACTING['16'] = ARRIVAL_16_18 + greeting('16', """
138 A closeEyes
144 A talk
145 A openEyes
152 A correct
""", """
170 A smile
188 A talk
210 A shiftLeft
228 A lookLeft
244 A lookCenter
260 A sayAh
274 A smile
290 A talk
312 A smile
326 A hop
344 A sayEee
356 A smile
""", lean_after_tap=69)

ACTING['17'] = ARRIVAL_16_18 + greeting('17', """
138 A closeEyes sayAh
147 A openEyes
148 A talk
149 A correct
""", """
170 A sayOoo
188 A talk
210 A shiftLeft
228 A lookLeft
244 A lookCenter
262 A sayEee
280 A closeEyes
288 A openEyes
300 A talk
320 A sayAh
348 A hop
364 A talk
380 A sayOoo
""", smile_before_wait=False, lean_after_tap=67)

ACTING['18'] = ARRIVAL_16_18 + greeting('18', """
138 A closeEyes
140 A talk
145 A openEyes
152 A correct
""", """
170 A smile
188 A talk
210 A shiftLeft
226 A lookLeft
242 A lookCenter
258 A sayEee
272 A smile
290 A talk
312 A hop
328 A sayAh
342 A smile
""", after_tap="""
500 A leanRight
526 A loopBlinking
527 A sayOoo
535 A smile
""")

ACTING['19'] = """
1 use introWakeUp
2 crowPlaneMC.crowActor19 visible true
65 T turnRight
68 A turnLeft
69 V turnRight
""" + TILT_LEFT_UP + """
123 V cheer
135 crowPlaneMC.propeller1MC gotoAndPlay stopSpin
135 crowPlaneMC.propeller2MC gotoAndPlay stopSpin
147 T hop
""" + greeting('19', """
160 A lookCenter
166 A talk
174 A correct
""", """
190 A smile
206 A talk
226 A shiftLeft
246 A lookLeft
262 A lookCenter
278 A closeEyes
286 A openEyes
300 A talk
322 A sayAh
338 A smile
356 A talk
378 A hop
389 A smile
421 self setCharacterActor crowActor19
""", lean_after_tap=70)

ACTING['20'] = arrival(TILT_LEFT_UP, center=None) + greeting('20', """
138 A turnCenter
151 A talk
152 A correct
""", """
172 A smile
190 A closeEyes
198 A openEyes
212 A talk
232 A shiftLeft
256 A sayEee
272 A smile
290 A talk
312 A lookLeft
328 A lookCenter
346 A shiftRight
366 A sayOh
380 A smile
396 A talk
410 A hop
426 A sayOoo
438 A smile
""", after_tap="""
590 A smile
620 A leanRight
640 A talk
655 A sayAh
""")

ACTING['21'] = arrival("""
75 V lookRight
75 T lookRight
""", center=None) + greeting('21', """
138 A closeEyes talk
146 A openEyes
152 A correct
""", """
172 A smile
190 A talk
212 A shiftRight
232 A lookLeft
248 A lookCenter
266 A sayOoo
280 A smile
298 A talk
318 A sayEee
332 A smile
348 A hop
364 A talk
376 A smile
""")

ACTING['22'] = arrival("""
70 T lookUpRight
71 V headTiltLeft
72 T headTiltLeft
72 V lookUpRight
91 T headTiltLeftExit
92 V headTiltLeftExit
94 T lookRight
95 V lookRight
""", enter=81, cheer=107, hop=114) + greeting('22', """
138 A closeEyes
145 A openEyes talk
152 A correct
""", """
172 A smile
190 A talk
212 A shiftLeft
232 A lookLeft
248 A lookCenter
266 A sayAh
282 A smile
300 A talk
320 A shiftRight
340 A sayEee
356 A smile
382 A hop
398 A talk
""", tap_talk=0)

ACTING['23'] += greeting('23', """
138 A closeEyes
144 A talk
145 A openEyes
152 A correct
""", """
172 A smile
190 A talk
212 A shiftLeft
232 A lookLeft
250 A lookCenter
266 A smile
300 A talk
314 A shiftRight
336 A sayOoo
357 A hop
372 A talk
386 A smile
""", tap_talk=0)

ACTING['24'] = arrival(TILT_LEFT_UP, center=None) + greeting('24', """
138 A closeEyes
145 A openEyes talk
152 A correct
""", """
172 A sayAh
190 A talk
212 A shiftLeft
232 A lookLeft
250 A lookCenter
270 A sayEee
290 A talk
316 A shiftRight
340 A sayOoo
360 A talk
384 A closeEyes
392 A openEyes
410 A hop
426 A talk
440 A sayAh
""", after_tap="""
580 A talk
609 A leanRight
625 A sayEee
637 A sayOoo
""", tap_talk=3, smile_before_wait=False)

ACTING['25'] = arrival(TILT_LEFT_UP) + greeting('25', """
138 A closeEyes
143 A talk
145 A openEyes
152 A correct
""", """
172 A smile
190 A talk
212 A shiftLeft
232 A lookLeft
250 A lookCenter
268 A sayEee
284 A smile
300 A talk
318 A sayAh
332 A smile
350 A hop
366 A talk
378 A sayOoo
""", tap_talk=1, lean_after_tap=67)

# Lesson 26's greeting is also the second letter-26 lesson's, moved on (see second_26).
ACTING['26'] = arrival(TILT_LEFT_UP, hop=None) + greeting('26', """
138 A closeEyes
141 A talk
145 A openEyes
152 A correct
""", """
188 A talk
205 A sayAh
222 A shiftLeft
236 A talk
250 A lookLeft
266 A lookCenter
280 A shiftRight
288 A talk
301 A sayEee
308 A talk
315 A sayOoo
347 A closeEyes
355 A hop
365 A openEyes
372 A talk
""", tap_talk=2, lean_after_tap=67, smile_before_wait=False)

ACTING['27'] = """
1 use introWakeUp
79 A enterScene
137 A closeEyes
""" + greeting('27', """
139 A sayOoo
142 A openEyes
152 A correct
158 A closeEyes
163 A talk
165 A openEyes
""", """
184 A smile
204 A talk
226 A shiftLeft
248 A lookLeft
264 A lookCenter
282 A sayEee
298 A smile
318 A talk
340 A shiftRight
362 A sayAh
380 A smile
400 A talk
424 A closeEyes
432 A openEyes
452 A hop
468 A talk
480 A smile
""", close_before_tap=16, lean_after_tap=67)


OPS_WITH_ARGUMENTS = ('gotoAndStop', 'gotoAndPlay', 'visible', 'gotoCustom')


def parse_acting(text):
    """(frame, target, operation, args) tuples, in the order written."""
    cues = []
    for raw in text.strip().splitlines():
        line = raw.strip()
        if not line or line.startswith('#'):
            continue
        parts = line.split()
        frame, target = int(parts[0]), parts[1]
        if target in ('use', 'self') or '.' in target or parts[2] in OPS_WITH_ARGUMENTS:
            cues.append((frame, target, parts[2], parts[3:]))
        else:
            cues += [(frame, target, op, []) for op in parts[2:]]
    return cues


def second_26():
    """Intro_Level26_New: a haircut in place of the wake-up and the entrance, then lesson 26's
    cues from its hello on: the hello and the three scripts after it 117 frames later, the next
    eleven 116 frames later (the sayEee of 301 becomes a sayAh at 410), the rest 110 frames later."""
    first = [c for c in parse_acting(ACTING['26']) if c[0] >= BY_KEY['26']['hello']]
    frames = sorted({c[0] for c in first})
    shift = {}
    for i, f in enumerate(frames):
        shift[f] = 117 if i < 4 else 116 if i < 15 else 110
    out = []
    for f, target, op, args in first:
        if f == 301 and op == 'sayEee':
            out.append((410, target, 'sayAh', args))
        else:
            out.append((f + shift[f], target, op, args))
    return parse_acting(ACTING['26_New']) + out


# --- the cue sheet of a lesson -----------------------------------------------------------------------

def flow_cues(r):
    """The flow cues of a lesson: slots, stops, voices, wands, the Next button, the letter listener
    and the replay's mouth shape, in the order they run within their frames."""
    c = []
    v, t, a = r['slots']
    c.append((1, 'self', 'setActors', [v, t, a or 'none']))
    c.append((r['stop1'], 'self', 'stop', []))
    c.append((r['hello'], 'self', 'sayCharacterHello', []))
    c.append((r['looks'], 'self', 'sayWhatItLooksLike', []))
    c.append((r['wand'], 'self', 'sfxLetterMagicWand', []))
    c.append((r['tap'], 'self', 'sayTapOnLetter', []))
    c += [(r['stop2'], 'self', 'stop', []), (r['stop2'], 'self', 'showNextButtonInMainMenu', []),
          (r['stop2'], 'self', 'addLetterListener', [r['letter']])]
    c += [(r['stop2'], target, op, []) for target, op in WAIT_ANIMAL.get(r['key'], DEFAULT_WAIT_ANIMAL)]
    c.append((r['rwand'], 'self', 'sfxLetterMagicWand', []))
    c.append((r['pron'], 'self', 'sayPronounceLetter', []))
    if r['mouth']:
        c.append((r['mouth'][0], r['mouth'][1], 'sayAh', []))
    c.append((r['stop3'], 'self', 'stop', []))
    c.append((r['stop3'] + 1, 'self', 'removeLetterListener', [r['letter']]))
    if r['tilt']:
        c.append((r['tilt'], 'A', 'headTiltRight', []))
    c.append((r['stop4'], 'self', 'stop', []))
    return c


SOUNDS = {'1': [(77, 'sfxLionJetReverse'), (337, 'sfxLionJet')], '2': [(103, 'sfxJumpWhoosh')],
          '23': [(79, 'sfxApplauseForTV')], '26_New': [(11, 'sfxCutHair')]}


def cue_sheet(r):
    flow = flow_cues(r) + [(f, 'self', op, []) for f, op in SOUNDS.get(r['key'], [])]
    acting = second_26() if r['key'] == '26_New' else parse_acting(ACTING[r['key']])
    # Python's sort is stable: flow first within a frame, then the acting as written.
    cues = sorted(flow, key=lambda c: c[0]) + acting
    cues = sorted(cues, key=lambda c: c[0])
    return [' '.join([str(f), target, op] + list(args)) for f, target, op, args in cues]


def wake_up_block():
    return [line.strip() for line in WAKE_UP.strip().splitlines()]


# --- the drawn content -------------------------------------------------------------------------------

TEMBOR_AT, VELKA_AT, ANIMAL_AT = (150, 640), (310, 645), (810, 645)
LETTER_AT = (560, 308)
HINT_AT = (560, 496)
OVERLAY_AT = (560, 290)
EXIT_AFTER_STOP3 = 20  # the exit gesture plays, then the fader closes while the lesson holds its last stop
OVERLAY_LEAD = 15      # the tap overlay comes in this many frames before the first stop

# The entrance frame of each animal that walks, hops or flies in: it is hidden until then.
ENTRANCES = {'2': 100, '3': 69, '4': 99, '5': 70, '6': 64, '22': 81}
NO_HIDING = {'1', '11', '19', '26_New', '28'}

TEXT_COLOR, CARD, CARD_LINE, GOLD = '#1d3557', '#fffdf5', '#457b9d', '#f4a300'


# Letters that need a smaller size to keep inside the card, those that reach far below the line,
# and the short ones that stand only as high as a tooth and are drawn bigger.
WIDE_LETTERS = set('سشصض')
DEEP_LETTERS = set('جحخعغمي')
SHORT_LETTERS = set('دذه')


def letter_symbols(n):
    """The tappable letter of letter n: a card with the letter, resting on frame 1; "highlight"
    (2..36) swells the letter in gold with a ring and sparkles, and comes back to rest."""
    letter = LETTERS[n - 1]['letter']
    size, dy = ((185, -20) if letter in WIDE_LETTERS else (215, -40) if letter in DEEP_LETTERS
                else (300, -35) if letter in SHORT_LETTERS else (225, -20))
    glyph_art = lambda color: [text(letter, -150, -150 + dy, 300, 300, size, color)]  # noqa: E731
    sparkles = []
    for i in range(6):
        a = math.radians(-90 + i * 60)
        sparkles.append(place('SparkleStar', 'sparkle%d' % (i + 1), frames=(2, 30), keys=[
            (2, {'x': 60 * math.cos(a), 'y': 60 * math.sin(a), 'scaleX': 0.3, 'scaleY': 0.3, 'alpha': 1}, OC),
            (22, {'x': 190 * math.cos(a), 'y': 190 * math.sin(a), 'scaleX': 1.1, 'scaleY': 1.1, 'alpha': 1}, LIN),
            (30, {'alpha': 0}, None)]))
    swell = [(1, {}, None), (2, {}, OC), (10, {'scaleX': 1.22, 'scaleY': 1.22}, SINE),
             (24, {'scaleX': 1, 'scaleY': 1}, None)]
    gold = [(1, {'alpha': 0}, None), (2, {'alpha': 0}, OC), (8, {'alpha': 1}, None), (22, {'alpha': 1}, LIN),
            (34, {'alpha': 0}, None)]
    return [
        symbol('IntroLetter%d' % n, frames=36, cls='CharacterPartMC', labels=[('rest', 1), ('highlight', 2)],
               art=[circle(0, 0, 150, fill=CARD, stroke=CARD_LINE, sw=8)],
               children=[place('IntroLetterHalo', 'haloMC'),
                         place('IntroLetterRing', 'ringMC', frames=(2, 26), keys=[
                             (2, {'scaleX': 0.9, 'scaleY': 0.9, 'alpha': 1}, OC),
                             (26, {'scaleX': 1.6, 'scaleY': 1.6, 'alpha': 0}, None)]),
                         place('IntroLetterGlyph%d' % n, 'glyphMC', keys=swell),
                         place('IntroLetterGlyphGold%d' % n, 'goldMC', keys=[
                             (k[0], dict(k[1], **g[1]), k[2]) for k, g in zip(swell, gold)] + gold[4:])]
               + sparkles),
        symbol('IntroLetterGlyph%d' % n, art=glyph_art(TEXT_COLOR)),
        symbol('IntroLetterGlyphGold%d' % n, art=glyph_art('#e76f00')),
    ]


def shared_symbols():
    out = []
    # The soft light behind each letter card, breathing by itself.
    out.append(symbol('IntroLetterHalo', frames=60, children=[place('IntroLetterHaloArt', 'glowMC', keys=[
        (1, {'scaleX': 1, 'scaleY': 1, 'alpha': 0.8}, SINE), (30, {'scaleX': 1.08, 'scaleY': 1.08, 'alpha': 1}, SINE),
        (60, {'scaleX': 1, 'scaleY': 1, 'alpha': 0.8}, None)])]))
    out.append(symbol('IntroLetterHaloArt', art=[circle(0, 0, 194, fill='#ffd54fa0'), circle(0, 0, 174, fill='#fff3c4e0')]))
    out.append(symbol('IntroLetterRing', art=[circle(0, 0, 150, stroke=GOLD, sw=10)]))
    # The hand that shows where to tap at the letter wait: it points up at the letter and bobs.
    out.append(symbol('IntroTapHint', frames=40, children=[
        place('IntroTapHintRing', 'ringMC', keys=[(1, {'y': -40, 'scaleX': 0.4, 'scaleY': 0.4, 'alpha': 1}, OC),
                                                     (20, {'scaleX': 1.3, 'scaleY': 1.3, 'alpha': 0}, None),
                                                     (40, {'alpha': 0}, None)]),
        place('IntroTapHintHand', 'handMC', keys=[(1, {'y': 12}, SINE), (20, {'y': -8}, SINE), (40, {'y': 12}, None)])]))
    out.append(symbol('IntroTapHintHand', art=[glyph('👆', 0, 30, 72)]))
    out.append(symbol('IntroTapHintRing', art=[circle(0, 0, 34, stroke='#ffffff', sw=6), circle(0, 0, 34, stroke=GOLD, sw=3)]))
    # The tap overlay of the first stop: a big round button that grows in, then pulses from "loop".
    out.append(symbol('IntroPart2ButtonOverlay', frames=40, labels=[('loop', 11)], children=[
        place('IntroOverlayRing', 'ringMC', frames=(11, 40), keys=[
            (11, {'scaleX': 1, 'scaleY': 1, 'alpha': 0.9}, OC), (40, {'scaleX': 1.45, 'scaleY': 1.45, 'alpha': 0}, None)]),
        place('IntroOverlayButton', 'buttonMC', keys=[
            (1, {'scaleX': 0.2, 'scaleY': 0.2, 'alpha': 0}, OC), (10, {'scaleX': 1, 'scaleY': 1, 'alpha': 1}, SINE),
            (25, {'scaleX': 1.08, 'scaleY': 1.08}, SINE), (40, {'scaleX': 1, 'scaleY': 1}, None)])],
        art=[], ))
    out[-1]['hitArea'] = [circle(0, 0, 120)]
    out.append(symbol('IntroOverlayButton', art=[
        circle(0, 6, 100, fill='#00000022'), circle(0, 0, 100, fill='#ffffff', stroke='#2a9d8f', sw=10),
        circle(0, 0, 78, fill='#e9f7f5'), glyph('👆', 0, 8, 96)]))
    out.append(symbol('IntroOverlayRing', art=[circle(0, 0, 104, stroke='#ffffff', sw=8)]))
    # Lesson 1: the lion's jet wings, flames on from "fireOn", off on "fireOff".
    out += lesson_wings('Intro1_LionWings', [('fireOff', 1), ('fireOn', 2)], FLYING_LION)
    out.append(symbol('Intro1_LionFlyingBody', children=figure_placements('LionActor', None)))
    # Lesson 23: the television, with the stork's show and its close-up.
    tv = [rect(-130, -100, 260, 190, fill='#455a64', stroke='#263238', sw=6, radius=18),
          polygon([-60, 90, 60, 90, 80, 140, -80, 140], fill='#37474f'),
          path('M -40 -100 L -80 -160 M 40 -100 L 80 -160', stroke='#263238', sw=5)]
    # The stork on the show, from the stork's own drawing, between two stars.
    shine = lambda cx, cy, r: polygon([v + (cx if i % 2 == 0 else cy) for i, v in enumerate(star(r, r * 0.45))],
                                      fill='#f6c945', stroke='#3b2a20', sw=2, frames=(1, 1))  # noqa: E731
    out.append(symbol('Intro23_BigTV', frames=2, cls='CharacterPartMC', labels=[('show', 1), ('closeup', 2)], art=tv + [
        rect(-110, -82, 220, 152, fill='#b3e5fc', radius=10, frames=(1, 1)),
        *picture('stork', 130, frames=(1, 1), at=(-20, -6)),
        shine(62, -46, 14), shine(72, 30, 10),
        rect(-110, -82, 220, 152, fill='#fff59d', radius=10, frames=(2, 2)),
        *picture('stork', 146, frames=(2, 2), at=(0, -4))]))
    out.append(chandelier())
    # Lesson 3's garden: a pergola by the dragon's castle, its chandelier hanging from the beam.
    wood, leaf = '#8d6e63', '#7cb342'
    out.append(symbol('Intro3_Scenery', children=[
        place('Background3', 'backgroundMC'),
        place('Intro3_Pergola', 'pergolaMC'),
        place('Intro3_Background_Chandelier_Flicker', 'chandelierMC', x=300, y=22)]))
    out.append(symbol('Intro3_Pergola', art=[
        rect(96, 30, 28, 500, fill=wood, stroke='#5d4037', sw=3), rect(476, 30, 28, 500, fill=wood, stroke='#5d4037', sw=3),
        rect(60, 10, 480, 30, fill=wood, stroke='#5d4037', sw=3, radius=6)] +
        [ellipse(80 + i * 55, 14 + (i % 2) * 10, 34, 18, fill=leaf) for i in range(9)] +
        [glyph('🌸', 120 + i * 110, 26, 30) for i in range(4)]))
    return out


def chandelier():
    """The flickering chandelier: a golden frame with five candles whose flames and glow change
    every two frames, differently in each flicker stretch."""
    art = [path('M 0 -10 L 0 60', stroke='#8d6e63', sw=5),
           path('M -110 110 Q 0 160 110 110', stroke=GOLD, sw=9), ellipse(0, 118, 26, 14, fill=GOLD),
           path('M -110 110 L -110 96 M -55 128 L -55 110 M 0 132 L 0 110 M 55 128 L 55 110 M 110 110 L 110 96',
                stroke=GOLD, sw=7)]
    candles = [(-110, 96), (-55, 110), (0, 110), (55, 110), (110, 96)]
    for x, y in candles:
        art.append(rect(x - 7, y - 30, 14, 30, fill='#fffde7', stroke='#e0c97a', sw=2, radius=3))
    stretches = [(1, 20, 1.0), (21, 40, 1.4), (41, 60, 0.8), (61, 80, 1.2), (81, 100, 0.6), (101, 120, 1.6)]
    for f in range(1, 121, 2):
        span = (f, f + 1)
        speed = next(s for a, b, s in stretches if a <= f <= b)
        glow = 0.5 + 0.35 * math.sin(f * 0.7 * speed)
        art.append(circle(0, 80, 120, fill='#ffca28%02x' % int(30 + 50 * glow), frames=span))
        for i, (x, y) in enumerate(candles):
            h = 20 + 7 * math.sin(f * speed + i * 1.9)
            w = 7 + 2 * math.sin(f * 1.3 * speed + i)
            top = y - 30
            art.append(path('M %g %g Q %g %g %g %g Q %g %g %g %g Z' % (
                round(x - w, 1), top, round(x - w, 1), round(top - h * 0.6, 1), x, round(top - h, 1),
                round(x + w, 1), round(top - h * 0.6, 1), round(x + w, 1), top), fill='#ff9800', frames=span))
            art.append(ellipse(x, round(top - h * 0.35, 1), round(w * 0.45, 1), round(h * 0.3, 1), fill='#fff59d',
                               frames=span))
    return symbol('Intro3_Background_Chandelier_Flicker', frames=120, art=art)


def scenery(r):
    n = r['letter_no']
    return 'Intro3_Scenery' if n == 3 else 'Background%d' % n


def actor_placement(sym, name, at, span, depth, hidden_until=None, keys=None, scale=1.0):
    if hidden_until:
        keys = [(span[0], {'visible': False}, None), (hidden_until, {'visible': True}, None)]
    return place(sym, name, frames=span, depth=depth, keys=keys, x=at[0], y=at[1],
                     scaleX=scale if scale != 1 else None, scaleY=scale if scale != 1 else None)


def children(r):
    key, last = r['key'], r['stop4']
    whole = (1, last)
    v, t = kids(r['letter_no'])
    c = [place(scenery(r), 'backgroundMC', frames=whole, depth=0)]
    tembor_span = (1, 233) if key == '23' else whole
    c.append(actor_placement('TemborActor', t, TEMBOR_AT, tembor_span, 10))
    c.append(actor_placement('VelkaActor', v, VELKA_AT, whole, 11))
    if key == '1':
        c += lion_placements(last)
    elif key == '19':
        # Nose first from the left over the children's heads, landing on its wheels where the
        # animal stands (the plane's wings reach 90 below its middle).
        flight = [(1, {'x': -320, 'y': 150, 'scaleX': 0.4, 'scaleY': 0.4}, SINE),
                  (70, {'x': 470, 'y': 290, 'scaleX': 0.75, 'scaleY': 0.75}, SINE),
                  (128, {'x': ANIMAL_AT[0], 'y': ANIMAL_AT[1] - 85, 'scaleX': 1, 'scaleY': 1}, None)]
        c.append(place(PLANE, 'crowPlaneMC', frames=(1, 420), depth=12, keys=flight))
        c.append(actor_placement('CrowActor', 'crowActor19', ANIMAL_AT, (421, last), 13))
    elif key == '26_New':
        c.append(actor_placement('CatActor', 'catActor26', (62, 645), (1, 180), 12))
        c.append(actor_placement('CatActor', 'catActor26', ANIMAL_AT, (181, last), 13))
    elif key == '28':
        c.append(actor_placement('CaterpillarActor', 'caterpillarActor28', ANIMAL_AT, whole, 12, keys=[
            (1, {'x': 1200}, None), (43, {'x': 1200}, OQ), (112, {'x': ANIMAL_AT[0]}, None)]))
    else:
        sym, name = r['animal']
        hide = None if key in NO_HIDING else ENTRANCES.get(key, 79)
        c.append(actor_placement(sym, name, ANIMAL_AT, whole, 12, hidden_until=hide))
    if key == '23':
        c.append(place('Intro23_BigTV', 'bigTVMC', frames=whole, depth=5, x=200, y=272))
        c.append(actor_placement('TemborActor', 'temborIntro23_B', (945, 655), (234, last), 14, scale=0.9))
    # The letter comes into view with the wand; the hand shows where to tap from the letter wait.
    c.append(place('IntroLetter%d' % r['letter_no'], r['letter'], frames=(r['wand'], last), depth=20,
                       x=LETTER_AT[0], y=LETTER_AT[1], keys=[
                           (r['wand'], {'scaleX': 0.2, 'scaleY': 0.2, 'alpha': 0}, OC),
                           (r['wand'] + 14, {'scaleX': 1, 'scaleY': 1, 'alpha': 1}, None)]))
    # The hand and its ring lie over the letter's lower edge: they and everything in them let the
    # taps through to the letter.
    c.append(place('IntroTapHint', 'tapHintMC', frames=(r['stop2'], r['stop3']), depth=21, pointer=False,
                       childPointer=False, x=HINT_AT[0], y=HINT_AT[1]))
    c.append(place('IntroPart2ButtonOverlay', None, frames=(r['stop1'] - OVERLAY_LEAD, r['stop1']), depth=30,
                       x=OVERLAY_AT[0], y=OVERLAY_AT[1]))
    return c


FLYING_LION = 1.3


def lion_placements(last):
    """Lesson 1's lions: the flying head with its jet wings brakes in and lands by the first stop,
    hides while the lion's body greets (149..373), takes off at 374 and hovers by the letter; the
    floating lion takes over at the letter wait."""
    fly = [(1, {'x': 1180, 'y': 90, 'visible': True}, SINE), (80, {'x': 880, 'y': 360}, OQ),
           (140, {'x': 810, 'y': 480}, None), (149, {'visible': False}, None),
           (374, {'visible': True}, SINE), (430, {'x': 820, 'y': 300}, SINE), (560, {'x': 850, 'y': 280}, SINE),
           (700, {'x': 820, 'y': 300}, None)]
    # The body flies under the talking head, the wings on its back.
    hx, hy = head_pivot('LionActor')
    body = [(f, dict(p, **({'x': p['x'] - hx * FLYING_LION, 'y': p['y'] - hy * FLYING_LION} if 'x' in p else {})), e)
            for f, p, e in fly]
    wx, wy = marker('LionActor', 'pivot-jetWings')
    wings = [(f, dict(p, **({'x': p['x'] + (wx - hx) * FLYING_LION, 'y': p['y'] + (wy - hy) * FLYING_LION}
                            if 'x' in p else {})), e) for f, p, e in fly]
    return [place('Intro1_LionWings', 'lionWings', frames=(1, 757), depth=9, keys=wings),
            place('Intro1_LionFlyingBody', 'lionFlyingBody', frames=(1, 757), depth=12, keys=body,
                  scaleX=FLYING_LION, scaleY=FLYING_LION),
            place('Lion_Head2', 'lion', frames=(1, 757), depth=13, keys=fly, scaleX=FLYING_LION, scaleY=FLYING_LION),
            actor_placement('LionActor', 'lionActor', ANIMAL_AT, (149, 373), 14),
            actor_placement('LionActor', 'lionActorFloat', ANIMAL_AT, (758, last), 15)]


def lesson(r):
    labels = [('playSound', r['stop2'] + 1), ('gotoExit', r['stop3'] + 1), ('exit', r['stop3'] + EXIT_AFTER_STOP3)]
    s = symbol(r['cls'], frames=r['stop4'], labels=labels, children=children(r))
    s['cues'] = cue_sheet(r)
    return s


def holder():
    """The content holder of the lesson stretch: the lesson of letter L on frame L + 10; letter 26
    shows its second lesson, the one with the haircut."""
    kids_ = []
    for n in range(1, 29):
        cls = 'Intro_Level26_New' if n == 26 else 'Intro_Level%d' % n
        kids_.append(place(cls, 'introLevelMC', frames=(n + 10, n + 10), depth=0))
    return symbol('IntrosMC', frames=38, cls='GameRootMC', children=kids_)


def main():
    letters = [s for n in range(1, 29) for s in letter_symbols(n)]
    write('IntroProps.json', shared_symbols() + letters, {WAKE_UP_BLOCK: wake_up_block()})
    write('IntrosMC.json', [holder()])
    for r in FLOW:
        write('%s.json' % r['cls'], [lesson(r)])


if __name__ == '__main__':
    main()

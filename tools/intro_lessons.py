#!/usr/bin/env python3
"""Writes the letter lessons under content/levels/intro/: the 29 lesson timelines with their cue
sheets, the letter clips, the tap overlay and hint, the lesson props and the lessons' holder.

    python3 tools/intro_lessons.py [OUTPUT_FOLDER]     # default: content/levels/intro

Each lesson is one row of tools/data/intro_lessons.json: its flow (its stops, voice, wand and
replay frames, slots and letter clip) and its acting in the cue-sheet syntax, the gestures, looks,
mouth shapes and props between the flow cues. The generator merges the two into one cue sheet per
lesson, in frame order; within a frame the flow cues come first, then the acting as written. The
children's wake-up, the same in 24 lessons, is the cue block "introWakeUp".

The letters and their animals come from tools/data/letters.json. Standard library only; the
output is committed.
"""

import math

from kit import data
from kit.art import circle, ellipse, path, polygon, rect, star, text
from kit.output import ROOT, write
from kit.svg import Drawing
from kit.timeline import place, symbol
import layout

from actor_art import figure_placements, head_pivot, lesson_wings, marker, picture


OQ, OC, IC, SINE, LIN = 'easeOutQuad', 'easeOutCubic', 'easeInCubic', 'easeOutSine', 'linear'

# Lesson 19's crow arrives in the tracing levels' crow plane.
PLANE = 'TGLevel19_Plane_Crow'

TABLE = data.table('intro_lessons')
LESSONS = TABLE['lessons']
BY_KEY = {r['lesson']: r for r in LESSONS}
WAKE_UP_BLOCK = 'introWakeUp'


def level_class(r):
    return 'Intro_Level%s' % r['lesson']


def animal_class(r):
    return data.letter(r['letter'])['animalClass']


# --- acting ----------------------------------------------------------------------------------------
# A lesson's acting is a list of cue lines ("f A op1 op2" is short for "f A op1" and "f A op2"; "use"
# places the wake-up), named runs of lines, and the arrival and greeting of lessons 10 to 27.

def arrival(greet, enter=79, cheer=117, center=118, hop=125, turns=True):
    """The arrival of lessons 10 to 27 after the wake-up: the turns towards the animal, the
    children's greeting as given, the entrance, the cheer, the animal's turn back and the hop."""
    lines = ['1 use introWakeUp']
    if turns:
        lines += ['65 T turnRight', '68 A turnLeft', '69 V turnRight']
    lines += expand(greet)
    if enter:
        lines.append('%d A enterScene' % enter)
    if cheer:
        lines.append('%d V cheer' % cheer)
    if center:
        lines.append('%d A turnCenter' % center)
    if hop:
        lines.append('%d T hop' % hop)
    return lines


def greeting(r, hello, middle, afterTap=None, looksTalk=True, tapTalk=3, closeBeforeTap=10, leanAfterTap=68,
             smileBeforeWait=True):
    """The animal's greeting stretch of lessons 10 to 27: the hello run as given, the middle
    choreography as given, then the looks run (talk + 2, turnLeft + 11, leanRight + 18), a smile
    after the wand, eyes closed before the tap voice, the tap run (openEyes + 2, talk, turnCenter
    + 13, shiftRight + 15), a lean to the right and a smile before the letter wait."""
    looks, wand, tap, stop2 = r['looks'], r['wand'], r['tap'], r['stop2']
    lines = hello + middle
    if looksTalk:
        lines.append('%d A talk' % (looks + 2))
    lines += ['%d A turnLeft' % (looks + 11), '%d A leanRight' % (looks + 18)]
    lines.append('%d A %s' % (wand + 12, 'smile' if smileBeforeWait else 'talk'))
    lines.append('%d A closeEyes' % (tap - closeBeforeTap))
    lines.append('%d A openEyes' % (tap + 2))
    if tapTalk is not None:
        lines.append('%d A talk' % (tap + tapTalk))
    lines += ['%d A turnCenter' % (tap + 13), '%d A shiftRight' % (tap + 15)]
    if afterTap is not None:
        lines += afterTap
    else:
        lines.append('%d A leanRight' % (tap + leanAfterTap))
        if smileBeforeWait:
            lines.append('%d A smile' % (stop2 - 12))
    return lines


def expand(parts, r=None):
    """The cue lines of a list of acting parts."""
    lines = []
    for part in parts:
        if isinstance(part, str):
            lines.append(part)
        elif 'run' in part:
            lines += TABLE['runs'][part['run']]
        elif 'arrival' in part:
            lines += arrival(**part['arrival'])
        else:
            lines += greeting(r, **part['greeting'])
    return lines


OPS_WITH_ARGUMENTS = ('gotoAndStop', 'gotoAndPlay', 'visible', 'gotoCustom')


def parse_acting(lines):
    """(frame, target, operation, args) tuples, in the order written."""
    cues = []
    for line in lines:
        parts = line.split()
        frame, target = int(parts[0]), parts[1]
        if target in ('use', 'self') or '.' in target or parts[2] in OPS_WITH_ARGUMENTS:
            cues.append((frame, target, parts[2], parts[3:]))
        else:
            cues += [(frame, target, op, []) for op in parts[2:]]
    return cues


def acting(r):
    return parse_acting(expand(r['acting'], r))


def second_26():
    """Intro_Level26_New: a haircut in place of the wake-up and the entrance, then lesson 26's
    cues from its hello on: the hello and the three scripts after it 117 frames later, the next
    eleven 116 frames later (the sayEee of 301 becomes a sayAh at 410), the rest 110 frames later."""
    first = [c for c in acting(BY_KEY['26']) if c[0] >= BY_KEY['26']['hello']]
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
    return acting(BY_KEY['26_New']) + out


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
          (r['stop2'], 'self', 'addLetterListener', [r['letterClip']])]
    c += [(r['stop2'], target, op, []) for target, op in (cue.split() for cue in r['waitAnimal'])]
    c.append((r['replayWand'], 'self', 'sfxLetterMagicWand', []))
    c.append((r['pronounce'], 'self', 'sayPronounceLetter', []))
    if r['mouth']:
        c.append((r['mouth'][0], r['mouth'][1], 'sayAh', []))
    c.append((r['stop3'], 'self', 'stop', []))
    c.append((r['stop3'] + 1, 'self', 'removeLetterListener', [r['letterClip']]))
    if r['exitGesture']:
        c.append((r['exitGesture'], 'A', 'headTiltRight', []))
    c.append((r['stop4'], 'self', 'stop', []))
    return c


def cue_sheet(r):
    sounds = [(int(f), 'self', op, []) for f, op in (cue.split() for cue in r['sounds'])]
    flow = flow_cues(r) + sounds
    lesson = second_26() if r['lesson'] == '26_New' else acting(r)
    # Python's sort is stable: flow first within a frame, then the acting as written.
    cues = sorted(flow, key=lambda c: c[0]) + lesson
    cues = sorted(cues, key=lambda c: c[0])
    return [' '.join([str(f), target, op] + list(args)) for f, target, op, args in cues]


# --- the drawn content -------------------------------------------------------------------------------

# The children on the left and the animal on the right stand on the ground; the letter disc and
# the tap overlay stand between them, in the crown and the free region of docs/layout.md
# (tools/layout.py): the disc with its halo rises into the crown between the top menus, as wide
# as the crown.
FEET = layout.FEET_Y
TEMBOR_AT, VELKA_AT, ANIMAL_AT = (150, FEET), (310, FEET + 5), (905, FEET)
ANIMAL_SHIFT = ANIMAL_AT[0] - 810   # where the animal stands now, from where the acting was first laid out
# The letter card and its halo at its widest breath, in the letter clip's units.
DISC_R, HALO_R = 150, 194 * 1.08
LETTER_SCALE = math.floor(100 * (layout.CROWN[2] - layout.CROWN[0]) / (2 * HALO_R)) / 100
LETTER_AT = ((layout.CROWN[0] + layout.CROWN[2]) / 2, layout.CROWN[1] + HALO_R * LETTER_SCALE)
HINT_AT = (LETTER_AT[0], LETTER_AT[1] + DISC_R * LETTER_SCALE + 38)
OVERLAY_AT = LETTER_AT
TV_SCALE = 0.85
TV_AT = (200, layout.FREE_TOP + 160 * TV_SCALE)  # its antennas reach 160 above its middle
EXIT_AFTER_STOP3 = 20  # the exit gesture plays, then the fader closes while the lesson holds its last stop
OVERLAY_LEAD = 15      # the tap overlay comes in this many frames before the first stop

TEXT_COLOR, CARD, CARD_LINE, GOLD = '#1d3557', '#fffdf5', '#457b9d', '#f4a300'


# Letters that need a smaller size to keep inside the card, those that reach far below the line,
# and the short ones that stand only as high as a tooth and are drawn bigger.
WIDE_LETTERS = set('سشصض')
DEEP_LETTERS = set('جحخعغمي')
SHORT_LETTERS = set('دذه')


def letter_symbols(n):
    """The tappable letter of letter n: a card with the letter, resting on frame 1; "highlight"
    (2..36) swells the letter in gold with a ring and sparkles, and comes back to rest."""
    letter = data.letter(n)['letter']
    size, dy = ((185, -20) if letter in WIDE_LETTERS else (215, -40) if letter in DEEP_LETTERS
                else (300, -35) if letter in SHORT_LETTERS else (225, -20))
    glyph_art = lambda color: [text(letter, -150, -150 + dy, 300, 300, size, color)]  # noqa: E731
    sparkles = []
    for i in range(6):
        a = math.radians(-90 + i * 60)
        sparkles.append(place('SparkleStar', 'sparkle%d' % (i + 1), frames=(2, 30), keys=[
            (2, {'x': 60 * math.cos(a), 'y': 60 * math.sin(a), 'scaleX': 0.3, 'scaleY': 0.3, 'alpha': 1}, OC),
            (22, {'x': 170 * math.cos(a), 'y': 170 * math.sin(a), 'scaleX': 1.1, 'scaleY': 1.1, 'alpha': 1}, LIN),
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
                             (26, {'scaleX': 1.28, 'scaleY': 1.28, 'alpha': 0}, None)]),
                         place('IntroLetterGlyph%d' % n, 'glyphMC', keys=swell),
                         place('IntroLetterGlyphGold%d' % n, 'goldMC', keys=[
                             (k[0], dict(k[1], **g[1]), k[2]) for k, g in zip(swell, gold)] + gold[4:])]
               + sparkles),
        symbol('IntroLetterGlyph%d' % n, art=glyph_art(TEXT_COLOR)),
        symbol('IntroLetterGlyphGold%d' % n, art=glyph_art('#e76f00')),
    ]


def hand_art(x, y, scale):
    """The pointing hand of art/controls/hand.svg, its middle on x, y."""
    return Drawing(ROOT / 'art' / 'controls' / 'hand.svg').items(origin=(-x / scale, -y / scale), scale=scale)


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
    out.append(symbol('IntroTapHintHand', art=hand_art(0, 30, 0.66)))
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
        circle(0, 0, 78, fill='#e9f7f5')] + hand_art(0, 4, 0.95)))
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
    out.append(symbol('Intro3_Scenery', children=[
        place('Background3', 'backgroundMC'),
        place('Intro3_Pergola', 'pergolaMC'),
        place('Intro3_Background_Chandelier_Flicker', 'chandelierMC', x=300, y=22)]))
    out.append(symbol('Intro3_Pergola', art=Drawing(ROOT / 'art' / 'scenes' / 'props' / 'pergola.svg').items()))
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
    n = r['letter']
    return 'Intro3_Scenery' if n == 3 else 'Background%d' % n


def actor_placement(sym, name, at, span, depth, hidden_until=None, keys=None, scale=1.0):
    if hidden_until:
        keys = [(span[0], {'visible': False}, None), (hidden_until, {'visible': True}, None)]
    return place(sym, name, frames=span, depth=depth, keys=keys, x=at[0], y=at[1],
                 scaleX=scale if scale != 1 else None, scaleY=scale if scale != 1 else None)


def children(r):
    key, last = r['lesson'], r['stop4']
    whole = (1, last)
    v, t = r['slots'][:2]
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
        c.append(actor_placement('CatActor', 'catActor26', (62, FEET), (1, 180), 12))
        c.append(actor_placement('CatActor', 'catActor26', ANIMAL_AT, (181, last), 13))
    elif key == '28':
        c.append(actor_placement('CaterpillarActor', 'caterpillarActor28', ANIMAL_AT, whole, 12, keys=[
            (1, {'x': 1200 + ANIMAL_SHIFT}, None), (43, {'x': 1200 + ANIMAL_SHIFT}, OQ), (112, {'x': ANIMAL_AT[0]}, None)]))
    else:
        c.append(actor_placement(animal_class(r), r['animal'], ANIMAL_AT, whole, 12, hidden_until=r['entrance']))
    if key == '23':
        # The television stands behind the children, below the top menus' band.
        c.append(place('Intro23_BigTV', 'bigTVMC', frames=whole, depth=5, x=TV_AT[0], y=TV_AT[1], scaleX=TV_SCALE,
                       scaleY=TV_SCALE))
        # The boy comes back in front of the television, where the animal's place on the right leaves no room.
        c.append(actor_placement('TemborActor', 'temborIntro23_B', (TEMBOR_AT[0], FEET + 10), (234, last), 14, scale=0.9))
    # The letter comes into view with the wand; the hand shows where to tap from the letter wait.
    k = LETTER_SCALE
    c.append(place('IntroLetter%d' % r['letter'], r['letterClip'], frames=(r['wand'], last), depth=20,
                   x=LETTER_AT[0], y=LETTER_AT[1], keys=[
                       (r['wand'], {'scaleX': 0.2 * k, 'scaleY': 0.2 * k, 'alpha': 0}, OC),
                       (r['wand'] + 14, {'scaleX': k, 'scaleY': k, 'alpha': 1}, None)]))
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
    dx = ANIMAL_SHIFT
    fly = [(1, {'x': 1180 + dx, 'y': 90, 'visible': True}, SINE), (80, {'x': 880 + dx, 'y': 360}, OQ),
           (140, {'x': 810 + dx, 'y': 480}, None), (149, {'visible': False}, None),
           (374, {'visible': True}, SINE), (430, {'x': 820 + dx, 'y': 340}, SINE), (560, {'x': 850 + dx, 'y': 320}, SINE),
           (700, {'x': 820 + dx, 'y': 340}, None)]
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
    return symbol(level_class(r), frames=r['stop4'], labels=labels, children=children(r), cues=cue_sheet(r))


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
    write('IntroProps.json', shared_symbols() + letters, {WAKE_UP_BLOCK: TABLE['wakeUp']})
    write('IntrosMC.json', [holder()])
    for r in LESSONS:
        write('%s.json' % level_class(r), [lesson(r)])


if __name__ == '__main__':
    main()

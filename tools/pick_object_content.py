#!/usr/bin/env python3
"""Writes the drawn content of the pick-object activity under content/levels/pick_object/: the one
level timeline that serves all 28 letters, its per-letter backgrounds and foregrounds, the exercise
clip, the picture buttons (one labelled frame per object) and the word clips.

    python3 tools/pick_object_content.py [OUTPUT_FOLDER]   # default: content/levels/pick_object

The words come from tools/data/objects.json and the animals from tools/data/letters.json, so the
word a child reads is the word the voice line says. The level's frames, labels and cue sheet, which
the engine relies on, come from tools/data/pick_object_level.json; the places of the clips and the
art are chosen here. Standard library only; the output is committed.
"""

import math

from kit import data, props
from kit.art import framed, rect, text
from kit.feedback import answer_feedback
from kit.output import ROOT, write
from kit.svg import Drawing
from kit.timeline import place, symbol
import layout

from actor_art import picture

OBJECTS = data.table('objects')['objects']
LETTERS = data.letters()

# The keys in the order of the distractor pool (plain alphabetical order); frame i + 1 is key i.
KEYS = sorted(o['key'] for o in OBJECTS)
WORDS = {o['key']: o['arabic'] for o in OBJECTS}
ROW_OF = {o['key']: o['letter'] for o in OBJECTS}

# The tint of each letter's words; the boards behind the words are dark under light tints and
# light under dark ones, so every word can be read.
TEXT_COLORS = [0x693C5A, 0x4B2843, 0x4B2843, 0xFFFFFF, 0xEA0125, 0xEBFF3C, 0x29724A, 0xFFFFFF, 0xFFFFFF,
               0xFFFFFF, 0xFFFFFF, 0x46235B, 0x3F3A60, 0xFFFFFF, 0xFFFFFF, 0x28133B, 0xFFFFFF, 0xFFFFFF,
               0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
               0xFFFFFF]


def luminance(rgb):
    def lin(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    return 0.2126 * lin(rgb >> 16) + 0.7152 * lin((rgb >> 8) & 255) + 0.0722 * lin(rgb & 255)


def wants_dark_board(letter):
    return luminance(TEXT_COLORS[letter - 1]) > 0.4


# --- layout (level units) -------------------------------------------------------------------------
# Everything a child must see stays in the free region of docs/layout.md (tools/layout.py),
# also after the exercise's move down by WIDE_SCREEN_DROP on wide screens: the exercise clip is
# drawn smaller than its own units, and the word boards behind it cover both of its places.

FREE_TOP, FREE_BOTTOM = layout.FREE_TOP, layout.FREE_BOTTOM
WIDE_SCREEN_DROP = 85
CARD = 200
WORD_W, WORD_H = 240, 84
# In the exercise clip's units: the picture above its word.
PICTURE_Y, WORD_Y = 280, 435
CONTENT_TOP, CONTENT_BOTTOM = PICTURE_Y - CARD / 2 - 4, WORD_Y + WORD_H / 2
# The boards, with their rim and shadow, fill the free region's height; the pictures and words take
# what is left of it once the drop is set aside.
BOARD_RIM, BOARD_SHADOW, BOARD_PAD = 5, 8, 8
BOARD_TOP = FREE_TOP + BOARD_RIM
BOARD_BOTTOM = FREE_BOTTOM - BOARD_RIM - BOARD_SHADOW
EXERCISE_SCALE = math.floor(100 * (BOARD_BOTTOM - BOARD_TOP - 2 * BOARD_PAD - WIDE_SCREEN_DROP)
                            / (CONTENT_BOTTOM - CONTENT_TOP)) / 100  # as the content files keep it
EXERCISE_X = 512 * (1 - EXERCISE_SCALE)
EXERCISE_Y = BOARD_TOP + BOARD_PAD - EXERCISE_SCALE * CONTENT_TOP
# The boards' centres in the level, picture 1 on the side the characters' right-hand turns face.
BOARD_X = {1: 824, 2: 200}
SIDE_X = {side: (x - EXERCISE_X) / EXERCISE_SCALE for side, x in BOARD_X.items()}
BOARD_W = 180
# The characters stand between the boards.
FEET_Y = layout.FEET_Y
TEMBOR_X, VELKA_X, ANIMAL_X = 398, 512, 634
# What the animal keeps free between its drawing and the right board, for its gestures.
ANIMAL_CLEARANCE = 26


# --- the pictures -------------------------------------------------------------------------------

# The objects that are animals of the cast are drawn from the animal's own drawing; every other
# object is its own drawing, art/objects/<key>.svg, in card units about its middle.
CAST_ANIMALS = {letter['animal'] for letter in data.letters()}
ANIMAL_SIZE = 150
OBJECT_ART = ROOT / 'art' / 'objects'
# A drawing keeps this far inside the card's edge, clear of its rim.
CARD_MARGIN = 12


def object_drawing(key):
    source = OBJECT_ART / (key + '.svg')
    if not source.exists():
        raise SystemExit('%s: no drawing of the object %r' % (source, key))
    art = Drawing(source)
    x0, y0, x1, y1 = art.bbox()
    inside = CARD / 2 - CARD_MARGIN
    if min(x0, y0) < -inside or max(x1, y1) > inside:
        raise SystemExit('%s: the drawing runs over the card (%g, %g to %g, %g; the card keeps %g about the middle)'
                         % (source, x0, y0, x1, y1, inside))
    return art.items()


def picture_art(key, frame):
    if key in CAST_ANIMALS:
        return picture(key, ANIMAL_SIZE, frames=(frame, frame))
    return framed(object_drawing(key), (frame, frame))


def picture_symbol():
    # A drawing that no card shows (a key that is gone, or an animal the cast draws) is an edit lost.
    stray = sorted({f.stem for f in OBJECT_ART.glob('*.svg')} - (set(KEYS) - CAST_ANIMALS))
    if stray:
        raise SystemExit('%s: drawings that no card shows: %s' % (OBJECT_ART, ', '.join(stray)))
    half = CARD / 2
    card = [rect(-half, -half, CARD, CARD, fill='#ffffff', stroke='#f4a261', sw=7, radius=40)]
    art = list(card)
    for i, key in enumerate(KEYS):
        art += picture_art(key, i + 1)
    # The glow and tick of a right answer stand over the card on every picture's frame.
    glow = place('PO_AnswerFeedback', 'feedbackMC', frames=(1, len(KEYS)), depth=50, pointer=False)
    s = symbol('POButton_AllObjects', frames=len(KEYS), cls='PickObjectExerciseButton',
               labels=[(k, i + 1) for i, k in enumerate(KEYS)], art=art, children=[glow])
    s['hitArea'] = [{k: v for k, v in card[0].items() if k not in ('fill', 'stroke', 'strokeWidth')}]
    return s


# --- the words ------------------------------------------------------------------------------------


def word_size(word):
    # Amiri at 52 fits about ten letters with their marks in the board's width.
    letters = sum(1 for ch in word if not ('\u064b' <= ch <= '\u0652'))
    return 52 if letters <= 9 else 40


def word_symbol():
    art = [text(WORDS[k], -WORD_W / 2, -WORD_H / 2, WORD_W, WORD_H, word_size(WORDS[k]), '#ffffff', bold=True,
                frames=(i + 1, i + 1))
           for i, k in enumerate(KEYS)]
    return symbol('POText_AllObjects', frames=len(KEYS), labels=[(k, i + 1) for i, k in enumerate(KEYS)], art=art)


# --- the exercise clip ----------------------------------------------------------------------------

def exercise_symbol():
    # Code sets every property of these children, so they are placed with held values only.
    children = [
        place('POButton_AllObjects', 'but2_PO', x=SIDE_X[2], y=PICTURE_Y),
        place('POText_AllObjects', 'textMC2', x=SIDE_X[2], y=WORD_Y),
        place('POButton_AllObjects', 'but1_PO', x=SIDE_X[1], y=PICTURE_Y),
        place('POText_AllObjects', 'textMC1', x=SIDE_X[1], y=WORD_Y),
    ]
    return symbol('POExercise', cls='PickObjectExercise', children=children)


# --- backgrounds and foregrounds --------------------------------------------------------------------

def board_symbol(name, fill, stroke):
    art = []
    for side in (2, 1):
        x = BOARD_X[side] - BOARD_W / 2
        art += [rect(x + 6, BOARD_TOP + BOARD_SHADOW, BOARD_W, BOARD_BOTTOM - BOARD_TOP, fill='#00000030', radius=30),
                rect(x, BOARD_TOP, BOARD_W, BOARD_BOTTOM - BOARD_TOP, fill=fill, stroke=stroke, sw=2 * BOARD_RIM - 1,
                     radius=30)]
    return symbol(name, art=art)


def easels_symbol():
    """Each board stands on an easel: two legs reach the ground behind it."""
    return symbol('PO_Easels', art=[
        rect(BOARD_X[side] + dx - 8, BOARD_BOTTOM - 20, 16, 90, fill='#8d6e63', stroke='#5d4037', sw=2, radius=4)
        for side in (2, 1) for dx in (-60, 60)])


def animal_x(animal):
    """Where the animal stands: at its place beside Velka, or further left when its drawing (a
    tail, a wing, a snout) would reach the right board's edge."""
    right = Drawing(ROOT / 'art' / 'characters' / (animal + '.svg')).bbox(exclude=['rig'])[2]
    return min(ANIMAL_X, BOARD_X[1] - BOARD_W / 2 - BOARD_RIM - ANIMAL_CLEARANCE - right)


def background_symbols():
    out = [board_symbol('PO_BoardsDark', '#1d3557', '#8d6e63'), board_symbol('PO_BoardsLight', '#fffaf0', '#8d6e63'),
           easels_symbol()]
    frames = []
    for n in range(1, 29):
        name = 'PO_Background%d' % n
        out.append(symbol(name, children=[
            place('Background%d' % n, 'sceneryMC'),
            place('PO_Easels', 'easelsMC'),
            place('PO_BoardsDark' if wants_dark_board(n) else 'PO_BoardsLight', 'boardsMC'),
            place(LETTERS[n - 1]['animalClass'], 'actor', x=animal_x(LETTERS[n - 1]['animal']), y=FEET_Y),
        ]))
        frames.append(place(name, 'backgroundMC', frames=(n, n)))
    out.append(symbol('PO_Backgrounds', frames=28, children=frames))
    return out


# Two plants or props at the lower corners, in front of the scene and clear of everything pressed,
# above the widest screen's bottom edge; each stands on the bottom of its square.
FOREGROUND_AT = ((52, 542), (972, 542))
FOREGROUND_SIZE = 100
FOREGROUND = [('herb', 'herb'), ('sunflower', 'tulip'), ('sprout', 'mushroom'), ('cactus', 'rock'),
              ('flower', 'daisy'), ('wheat', 'log'), ('rock', 'snowman'), ('pine', 'mushroom'), ('herb', 'rock'),
              ('daisy', 'tulip'), ('palm', 'shell'), ('shell', 'crab'), ('rock', 'herb'), ('sunflower', 'sprout'),
              ('lotus', 'herb'), ('tulip', 'flower'), ('log', 'rock'), ('books', 'candle'), ('wheat', 'herb'),
              ('palm', 'hibiscus'), ('coral', 'shell'), ('bone', 'daisy'), ('tulip', 'herb'), ('cactus', 'rock'),
              ('tree', 'wheat'), ('flower', 'potted-plant'), ('rock', 'mushroom'), ('leaves', 'sprout')]


def foreground_symbol():
    art = []
    for n, pair in enumerate(FOREGROUND, start=1):
        for name, (x, y) in zip(pair, FOREGROUND_AT):
            art += props.fitted(name, x, y, FOREGROUND_SIZE, foot=True, frames=(n, n))
    return symbol('PO_Foregrounds', frames=28, art=art)


# --- the level ----------------------------------------------------------------------------------------

# --- the level ---------------------------------------------------------------------------------------

LEVEL = data.table('pick_object_level')


def level_cues():
    """The cue sheet, stretch by stretch; within a frame the flow cue, then Velka, Tembor, the animal,
    each actor's in the order written."""
    rank = {'self': 0, 'V': 1, 'T': 2, 'A': 3}
    out = []
    for stretch in LEVEL['cues']:
        out.append('# ' + stretch['stretch'])
        out += sorted(stretch['cues'], key=lambda c: (int(c.split()[0]), rank[c.split()[1]]))
    return out


def level_symbol():
    children = [
        place('PO_Backgrounds', 'backgroundMC', depth=0),
        place('TemborActor', 'temborPO', depth=1, x=TEMBOR_X, y=FEET_Y),
        place('VelkaActor', 'velkaPO', depth=2, x=VELKA_X, y=FEET_Y),
        place('PO_Foregrounds', 'foregroundMC', depth=3),
    ]
    for k, span in enumerate(LEVEL['exercises'], start=1):
        children.append(place('POExercise', 'exercise%dMC' % k, frames=span, depth=10 + k, x=EXERCISE_X, y=EXERCISE_Y,
                              scaleX=EXERCISE_SCALE, scaleY=EXERCISE_SCALE))
    return symbol('PickObjectGameMC_v2', frames=LEVEL['frames'], labels=LEVEL['labels'], children=children,
                  cues=level_cues())


def main():
    write('PickObjectGameMC_v2.json', [level_symbol()])
    write('Backgrounds.json', background_symbols() + [foreground_symbol()])
    write('Exercise.json', [exercise_symbol(), picture_symbol(), word_symbol()] +
          answer_feedback('PO', Drawing(ROOT / 'art' / 'cards' / 'right-square.svg').items()))


if __name__ == '__main__':
    main()

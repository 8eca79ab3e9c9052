#!/usr/bin/env python3
"""Writes the drawn content of the coloring page under content/coloring/: the coloring timeline
`ColoringGamesMC`, its paper roll, the painting book with its canvas, the letters' outlines and the
eleven swatches, and one background per letter with the letter's scenery and its animal.

    python3 tools/coloring_content.py [OUTPUT_FOLDER]   # default: content/coloring

Standard library only; the output is committed. The letters and their animals come from
tools/data/letters.json, the scenery from the Background<N> symbols of content/scenery/, the
animals from the character symbols of content/actors/characters/. The frames that the code uses
(the stops of the paper roll, "closePaper") are fixed by the classes under game/levels/coloring/
and game/classes/ColoringGame*; the timeline's cue sheet (CUES) names the operations those
classes declare.

The coloring clip stands on the stage centre, so its own units run from -512..512 and -384..384;
everything here is laid out in stage units and moved by the centre when it is placed.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from actor_art import ROOT, child, num, shape as art, symbol  # noqa: E402
import letter_ink  # noqa: E402

DEFAULT_OUT = os.path.join(ROOT, 'content', 'coloring')
CX, CY = 512, 384

with open(os.path.join(ROOT, 'tools', 'data', 'letters.json'), encoding='utf-8') as f:
    LETTERS = json.load(f)['letters']

# The picture whose outline each letter's page shows, by the letter's animal.
PICTURES = {
    'lion': '🦁', 'cow': '🐄', 'dragon': '🐉', 'snake': '🐍', 'grasshopper': '🦗', 'pigeon': '🕊️',
    'goat': '🐐', 'bear': '🐻', 'wolf': '🐺', 'raccoon': '🦝', 'giraffe': '🦒', 'turtle': '🐢',
    'falcon': '🦅', 'chick': '🐥', 'frog': '🐸', 'peacock': '🦚', 'gazelle': '🦌', 'spider': '🕷️',
    'crow': '🐦\u200d⬛', 'elephant': '🐘', 'shrimp': '🦐', 'dog': '🐕', 'stork': '🦩', 'oryx': '🐐',
    'meerkat': '🦫', 'cat': '🐈', 'bat': '🦇', 'caterpillar': '🐛',
}

# Timeline frames (the painting stop and the last stop are fixed in ColoringGamesMC).
FRAMES = 252
CLOSE_PAPER = 152
EXIT = 216
PAPER_OPENS = 32          # the roll's frames 3..24 play from here
BOOK_SHOWN = (44, 54)     # the book fades in as the paper finishes opening

# The page keeps to the free region of docs/layout.md (tools/data/layout.json). The painting book
# is drawn smaller than its own units: its swatches stand at y 485..505 below the paper's top in
# the book's units, so the book's scale fits paper and swatches into the region's height, and the
# paper's width keeps it inside what the mailed picture shows.
with open(os.path.join(ROOT, 'tools', 'data', 'layout.json'), encoding='utf-8') as f:
    LAYOUT = json.load(f)
BOOK_SCALE = 0.585
PAPER_W, PAPER_H = 960, 440          # the canvas, in the book's units
PAPER_X = CX - PAPER_W * BOOK_SCALE / 2   # the paper's top-left corner, in stage units
PAPER_Y = LAYOUT['free'][1]
SWATCH_SPACING = 84
SWATCH_R = 34
# On the paper, in the book's units: the picture's square on the left, the letter's box on the
# right (its ink fitted in).
PICTURE_CENTRE, PICTURE_SIZE = (255, 220), 380
LETTER_BOX, LETTER_LARGEST = (540, 40, 920, 400), 340
# Beside the paper, in stage units: the children on the left, the save button above them, the send
# button on the right above the animal (which stands in the letter's background).
VELKA_AT, TEMBOR_AT, CHILD_SCALE = (70, 583), (170, 583), 0.62
CAMERA_AT, EMAIL_AT = (100, 330), (938, 330)
ANIMAL_AT, ANIMAL_SCALE = (900, 583), 0.7

INK = '#1b1b1b'


def paper_rect():
    """The paper (the painting canvas) in stage units as the page is drawn on a 4:3 screen:
    (left, top, right, bottom)."""
    return PAPER_X, PAPER_Y, PAPER_X + PAPER_W * BOOK_SCALE, PAPER_Y + PAPER_H * BOOK_SCALE


def character_symbols():
    """Character symbol names by animal id, read from the committed character content."""
    folder = os.path.join(ROOT, 'content', 'actors', 'characters')
    names = sorted(f[:-len('.json')] for f in os.listdir(folder) if f.endswith('.json'))
    # Three symbols carry older spellings of their animal's id.
    spelled = {'grasshopper': 'GrashopperActor', 'raccoon': 'RacoonActor', 'meerkat': 'MeetkatActor'}
    out = {}
    for letter in LETTERS:
        animal = letter['animal']
        name = spelled.get(animal, animal[0].upper() + animal[1:] + 'Actor')
        if name not in names:
            raise SystemExit('no character symbol %s for %s' % (name, animal))
        out[animal] = name
    return out


# --- the timeline --------------------------------------------------------------------------------

# The cue sheet of the timeline (self: the coloring clip; V and T: the protagonists' slots).
CUES = [
    '1 self setActors velkaColoring temborColoring',
    '8 self soundFXWhoosh',
    '9 V turnRight',
    '10 T turnRight',
    '13 self characterLookUp',
    '19 V headsUpRight',
    '19 V sayOoo',
    '22 T headsUpRight',
    '22 T sayOoo',
    '32 paperAnimation open',
    '33 self soundFXPaper',
    '37 V headsUpRightExit',
    '38 T headsUpRightExit',
    '42 V smile',
    '42 T smile',
    '45 self characterLookUpExit',
    '48 V lookRight',
    '52 coloringBookMC animateIn',
    '56 T raiseHands',
    '60 self characterHop',
    '72 T closeEyesHappily',
    '88 T loopBlinking',
    '100 self characterCorrect',
    '110 V turnCenter',
    '113 T turnCenter',
    '124 V closeEyesHappily',
    '124 V smile',
    '132 self showNextButtonInMainMenuNoAnimation',
    '133 V loopBlinking',
    '# the painting stop: the child paints until Next',
    '151 self stop',
    '152 coloringBookMC hideAllButtons',
    '152 self soundFXSparkle',
    '161 V smileBig',
    '161 T smileBig',
    '162 self showLanternLevelUpAnimation',
    '162 self characterSmileBigWhenDone',
    '166 V raiseHands',
    '170 V lookRight',
    '181 T jump',
    '196 V lookCenter',
    '204 T closeEyesHappily',
    '215 self characterCorrect',
    '224 T loopBlinking',
    '241 V smile',
    '252 self stop',
]


def coloring_timeline():
    at = lambda x, y: {'x': num(x - CX), 'y': num(y - CY)}  # noqa: E731
    book_from, book_to = BOOK_SHOWN
    kids = [
        child('ColoringBackgroundsMC', 'backgroundMC', depth=0, **at(0, 0)),
        child('PaperRollAnimation', 'paperAnimation', depth=1, pointer=False, **at(0, 0)),
        child('ColoringBook', 'coloringBookMC', depth=2, scaleX=BOOK_SCALE, scaleY=BOOK_SCALE,
              **at(PAPER_X, PAPER_Y), keys=[{'frame': 1, 'alpha': 0}, {'frame': book_from, 'alpha': 0, 'ease': 'easeOutQuad'},
                    {'frame': book_to, 'alpha': 1}]),
        child('VelkaActor', 'velkaColoring', depth=3, scaleX=CHILD_SCALE, scaleY=CHILD_SCALE, **at(*VELKA_AT)),
        child('TemborActor', 'temborColoring', depth=4, scaleX=CHILD_SCALE, scaleY=CHILD_SCALE, **at(*TEMBOR_AT)),
        child('ColoringSavePhotoButton', 'cameraButtonMC', depth=5, **at(*CAMERA_AT)),
        child('ColoringEmailButton', 'emailButtonMC', depth=6, **at(*EMAIL_AT)),
    ]
    timeline = symbol('ColoringGamesMC', frames=FRAMES,
                      labels=[['closePaper', CLOSE_PAPER], ['exit', EXIT]], children=kids)
    timeline['cues'] = CUES
    return timeline


def paper_roll():
    """Rolled up on frames 1..2; frames 3..24 unroll the sheet down over the canvas's place. In
    stage units, around the paper as the book's scale draws it."""
    k = BOOK_SCALE
    w, h = PAPER_W * k, PAPER_H * k
    x0, x1 = PAPER_X - 14 * k, PAPER_X + w + 14 * k
    rod_r = 16 * k
    roll = symbol('PaperRollRod', art=[
        art('rect', x=num(-(x1 - x0) / 2), y=num(-rod_r), width=num(x1 - x0), height=num(2 * rod_r), radius=num(rod_r),
            fill='#f3e3c3', stroke='#b08a54', strokeWidth=3),
        art('ellipse', cx=num(-(x1 - x0) / 2 + 6 * k), cy=0, rx=num(9 * k), ry=num(rod_r), fill='#e0c48f', stroke='#b08a54',
            strokeWidth=2),
        art('ellipse', cx=num((x1 - x0) / 2 - 6 * k), cy=0, rx=num(9 * k), ry=num(rod_r), fill='#e0c48f', stroke='#b08a54',
            strokeWidth=2),
    ])
    sheet = symbol('PaperRollSheet', art=[
        art('rect', x=num(-6 * k), y=0, width=num(w + 12 * k), height=num(h), fill='#ffffff', stroke='#d8c7a5', strokeWidth=2),
    ])
    mid = num((x0 + x1) / 2)
    top, bottom = num(PAPER_Y - 4 * k), num(PAPER_Y + h + 4 * k)
    kids = [
        child('PaperRollSheet', 'sheetMC', depth=0, x=num(PAPER_X),
              keys=[{'frame': 1, 'y': PAPER_Y, 'scaleY': 0.01},
                    {'frame': 3, 'y': PAPER_Y, 'scaleY': 0.01, 'ease': 'easeOutCubic'},
                    {'frame': 24, 'y': PAPER_Y, 'scaleY': 1}]),
        child('PaperRollRod', 'topRodMC', depth=1, x=mid, y=top),
        child('PaperRollRod', 'bottomRodMC', depth=2, x=mid,
              keys=[{'frame': 1, 'y': num(PAPER_Y + 14 * k)},
                    {'frame': 3, 'y': num(PAPER_Y + 14 * k), 'ease': 'easeOutCubic'},
                    {'frame': 24, 'y': bottom}]),
    ]
    return [symbol('PaperRollAnimation', frames=24, children=kids), roll, sheet]


# --- the painting book ------------------------------------------------------------------------------

def book():
    """The book's origin is the paper's top-left corner; the swatches' y values are the code's."""
    canvas = symbol('ColoringCanvas', art=[art('rect', x=0, y=0, width=PAPER_W, height=PAPER_H, fill='#ffffff')])
    kids = [child('ColoringCanvas', 'canvasMC', depth=0),
            child('ColoringOutlines', 'outlineMC', depth=1)]
    first = PAPER_W / 2 - 5 * SWATCH_SPACING
    for i in range(11):
        # y is set by the code; the placement only gives x.
        kids.append(child('ColoringSwatch', 'but%d' % i, depth=2 + i, x=first + i * SWATCH_SPACING, y=610))
    return [symbol('ColoringBook', children=kids), canvas]


def swatches():
    colours = ['#231f20', '#00a550', '#8cc63e', '#27a9e1', '#1b75bb', '#91268f',
               '#be1e2d', '#f78fa5', '#f7931d', '#fff100', '#ffffff']
    items = [art('circle', cx=0, cy=3, r=SWATCH_R + 2, fill='#00000033')]
    for i, c in enumerate(colours):
        f = (i + 1, i + 1)
        items += [
            art('circle', frames=f, cx=0, cy=0, r=SWATCH_R, fill=c, stroke='#5d4037', strokeWidth=3),
            # A highlight makes each swatch read as a blob of paint.
            art('ellipse', frames=f, cx=-7, cy=-8, rx=7, ry=4, fill='#ffffff66'),
        ]
    return symbol('ColoringSwatch', frames=11, cls='VemTouchButton', art=items)


def outlines():
    """One frame per letter: the outline of the letter's animal and of the letter itself, the
    letter's ink fitted into its box on the paper."""
    items = []
    for n, letter in enumerate(LETTERS, start=1):
        f = (n, n)
        x, y, w, h, size = letter_ink.fit(letter['letter'], LETTER_BOX, LETTER_LARGEST)
        items += [
            art('glyph', frames=f, glyph=PICTURES[letter['animal']], cx=PICTURE_CENTRE[0], cy=PICTURE_CENTRE[1],
                size=PICTURE_SIZE, outline=5),
            art('text', frames=f, text=letter['letter'], x=num(x), y=num(y), width=num(w), height=num(h),
                size=num(size), color=INK, outline=5),
        ]
    return symbol('ColoringOutlines', frames=len(LETTERS), art=items)


# --- the backgrounds ------------------------------------------------------------------------------------

def backgrounds():
    """Frame N holds the scenery of letter N as `backgroundMC`, with the letter's animal in it."""
    animals = character_symbols()
    frames = len(LETTERS)
    outer = symbol('ColoringBackgroundsMC', frames=frames,
                children=[child('ColoringScenery%d' % n, 'backgroundMC', frames=(n, n), depth=0)
                          for n in range(1, frames + 1)])
    inner = []
    for n, letter in enumerate(LETTERS, start=1):
        animal = letter['animal']
        inner.append(symbol('ColoringScenery%d' % n, children=[
            child('Background%d' % n, 'sceneryMC', depth=0),
            child(animals[animal], animal + 'Actor', depth=1, x=ANIMAL_AT[0], y=ANIMAL_AT[1], scaleX=ANIMAL_SCALE,
                  scaleY=ANIMAL_SCALE),
        ]))
    return [outer] + inner


def write(out, filename, symbols):
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, filename), 'w', encoding='utf-8') as f:
        json.dump({'symbols': symbols}, f, ensure_ascii=False, indent=1)
        f.write('\n')


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_OUT
    write(out, 'ColoringGamesMC.json', [coloring_timeline()] + paper_roll())
    write(out, 'ColoringBook.json', book() + [swatches(), outlines()])
    write(out, 'ColoringBackgrounds.json', backgrounds())


if __name__ == '__main__':
    main()

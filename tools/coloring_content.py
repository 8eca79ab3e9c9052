#!/usr/bin/env python3
"""Writes the drawn content of the coloring page under content/coloring/: the coloring timeline
`ColoringGamesMC`, its paper roll, the painting book with its canvas, the letters' outlines and the
eleven swatches, and one background per letter with the letter's scenery and its animal.

    python3 tools/coloring_content.py [OUTPUT_FOLDER]   # default: content/coloring

Standard library only; the output is committed. The letters and their animals' classes come from
tools/data/letters.json; the timeline's frames, labels and cue sheet and the pictures to colour
from tools/data/coloring.json; the scenery is the Background<N> symbols of content/scenery/. The
frames that the code uses (the stops of the paper roll, "closePaper") are fixed by the classes
under game/levels/coloring/ and game/classes/ColoringGame*; the cue sheet names the operations
those classes declare.

The coloring clip stands on the stage centre, so its own units run from -512..512 and -384..384;
everything here is laid out in stage units and moved by the centre when it is placed.
"""

from kit import data
from kit.art import circle, ellipse, glyph, rect, text
from kit.output import write
from kit.timeline import key, place, symbol
import layout
import letter_ink

CX, CY = 512, 384

LETTERS = data.letters()
TABLE = data.table('coloring')
BOOK_SHOWN = (44, 54)     # the book fades in as the paper finishes opening

# The page keeps to the free region of docs/layout.md (tools/layout.py). The painting book is drawn
# smaller than its own units: its swatches stand at y 485..505 below the paper's top in the book's
# units, so the book's scale fits paper and swatches into the region's height, and the paper's
# width keeps it inside what the mailed picture shows.
BOOK_SCALE = 0.58   # two decimals: the content files keep no more, and the paper must be the canvas
PAPER_W, PAPER_H = 960, 440               # the canvas, in the book's units
PAPER_X = CX - PAPER_W * BOOK_SCALE / 2   # the paper's top-left corner, in stage units
PAPER_Y = layout.FREE_TOP
SWATCH_SPACING = 84
SWATCH_R = 34
# On the paper, in the book's units: the picture's square on the left, the letter's box on the
# right (its ink fitted in).
PICTURE_CENTRE, PICTURE_SIZE = (255, 220), 380
LETTER_BOX, LETTER_LARGEST = (540, 40, 920, 400), 340
# Beside the paper, in stage units: the children on the left, the save button above them, the send
# button on the right above the animal (which stands in the letter's background).
VELKA_AT, TEMBOR_AT, CHILD_SCALE = (70, layout.FEET_Y), (170, layout.FEET_Y), 0.62
CAMERA_AT, EMAIL_AT = (100, 330), (938, 330)
ANIMAL_AT, ANIMAL_SCALE = (900, layout.FEET_Y), 0.7

INK = '#1b1b1b'


def paper_rect():
    """The paper (the painting canvas) in stage units as the page is drawn on a 4:3 screen:
    (left, top, right, bottom)."""
    return PAPER_X, PAPER_Y, PAPER_X + PAPER_W * BOOK_SCALE, PAPER_Y + PAPER_H * BOOK_SCALE


# --- the timeline --------------------------------------------------------------------------------

def coloring_timeline():
    at = lambda x, y: {'x': x - CX, 'y': y - CY}  # noqa: E731
    book_from, book_to = BOOK_SHOWN
    kids = [
        place('ColoringBackgroundsMC', 'backgroundMC', depth=0, **at(0, 0)),
        place('PaperRollAnimation', 'paperAnimation', depth=1, pointer=False, childPointer=False, **at(0, 0)),
        place('ColoringBook', 'coloringBookMC', depth=2, scaleX=BOOK_SCALE, scaleY=BOOK_SCALE, **at(PAPER_X, PAPER_Y),
              keys=[key(1, alpha=0), key(book_from, 'easeOutQuad', alpha=0), key(book_to, alpha=1)]),
        place('VelkaActor', 'velkaColoring', depth=3, scaleX=CHILD_SCALE, scaleY=CHILD_SCALE, **at(*VELKA_AT)),
        place('TemborActor', 'temborColoring', depth=4, scaleX=CHILD_SCALE, scaleY=CHILD_SCALE, **at(*TEMBOR_AT)),
        place('ColoringSavePhotoButton', 'cameraButtonMC', depth=5, **at(*CAMERA_AT)),
        place('ColoringEmailButton', 'emailButtonMC', depth=6, **at(*EMAIL_AT)),
    ]
    return symbol('ColoringGamesMC', frames=TABLE['frames'], labels=TABLE['labels'], children=kids,
                  cues=TABLE['cues'])


def paper_roll():
    """Rolled up on frames 1..2; frames 3..24 unroll the sheet down over the canvas's place. In
    stage units, around the paper as the book's scale draws it."""
    k = BOOK_SCALE
    w, h = PAPER_W * k, PAPER_H * k
    x0, x1 = PAPER_X - 14 * k, PAPER_X + w + 14 * k
    rod_r = 16 * k
    roll = symbol('PaperRollRod', art=[
        rect(-(x1 - x0) / 2, -rod_r, x1 - x0, 2 * rod_r, radius=rod_r, fill='#f3e3c3', stroke='#b08a54', sw=3),
        ellipse(-(x1 - x0) / 2 + 6 * k, 0, 9 * k, rod_r, fill='#e0c48f', stroke='#b08a54', sw=2),
        ellipse((x1 - x0) / 2 - 6 * k, 0, 9 * k, rod_r, fill='#e0c48f', stroke='#b08a54', sw=2),
    ])
    # The sheet is the canvas's size, so all the paper a child sees takes strokes.
    sheet = symbol('PaperRollSheet', art=[
        rect(0, 0, w, h, fill='#ffffff', stroke='#d8c7a5', sw=2),
    ])
    mid = (x0 + x1) / 2
    kids = [
        place('PaperRollSheet', 'sheetMC', depth=0, x=PAPER_X,
              keys=[key(1, y=PAPER_Y, scaleY=0.01), key(3, 'easeOutCubic', y=PAPER_Y, scaleY=0.01),
                    key(24, y=PAPER_Y, scaleY=1)]),
        place('PaperRollRod', 'topRodMC', depth=1, x=mid, y=PAPER_Y - 4 * k),
        place('PaperRollRod', 'bottomRodMC', depth=2, x=mid,
              keys=[key(1, y=PAPER_Y + 14 * k), key(3, 'easeOutCubic', y=PAPER_Y + 14 * k),
                    key(24, y=PAPER_Y + h + 4 * k)]),
    ]
    return [symbol('PaperRollAnimation', frames=24, children=kids), roll, sheet]


# --- the painting book ------------------------------------------------------------------------------

def book():
    """The book's origin is the paper's top-left corner; the swatches' y values are the code's."""
    canvas = symbol('ColoringCanvas', art=[rect(0, 0, PAPER_W, PAPER_H, fill='#ffffff')])
    kids = [place('ColoringCanvas', 'canvasMC', depth=0),
            place('ColoringOutlines', 'outlineMC', depth=1)]
    first = PAPER_W / 2 - 5 * SWATCH_SPACING
    for i in range(11):
        # y is set by the code; the placement only gives x.
        kids.append(place('ColoringSwatch', 'but%d' % i, depth=2 + i, x=first + i * SWATCH_SPACING, y=610))
    return [symbol('ColoringBook', children=kids), canvas]


def swatches():
    colours = ['#231f20', '#00a550', '#8cc63e', '#27a9e1', '#1b75bb', '#91268f',
               '#be1e2d', '#f78fa5', '#f7931d', '#fff100', '#ffffff']
    items = [circle(0, 3, SWATCH_R + 2, fill='#00000033')]
    for i, c in enumerate(colours):
        f = (i + 1, i + 1)
        items += [
            circle(0, 0, SWATCH_R, fill=c, stroke='#5d4037', sw=3, frames=f),
            # A highlight makes each swatch read as a blob of paint.
            ellipse(-7, -8, 7, 4, fill='#ffffff66', frames=f),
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
            glyph(TABLE['pictures'][letter['animal']], PICTURE_CENTRE[0], PICTURE_CENTRE[1], PICTURE_SIZE, outline=5,
                  frames=f),
            text(letter['letter'], x, y, w, h, size, color=INK, outline=5, frames=f),
        ]
    return symbol('ColoringOutlines', frames=len(LETTERS), art=items)


# --- the backgrounds ------------------------------------------------------------------------------------

def backgrounds():
    """Frame N holds the scenery of letter N as `backgroundMC`, with the letter's animal in it."""
    frames = len(LETTERS)
    outer = symbol('ColoringBackgroundsMC', frames=frames,
                   children=[place('ColoringScenery%d' % n, 'backgroundMC', frames=(n, n), depth=0)
                             for n in range(1, frames + 1)])
    inner = []
    for n, letter in enumerate(LETTERS, start=1):
        animal = letter['animal']
        inner.append(symbol('ColoringScenery%d' % n, children=[
            place('Background%d' % n, 'sceneryMC', depth=0),
            place(letter['animalClass'], animal + 'Actor', depth=1, x=ANIMAL_AT[0], y=ANIMAL_AT[1], scaleX=ANIMAL_SCALE,
                  scaleY=ANIMAL_SCALE),
        ]))
    return [outer] + inner


def main():
    write('ColoringGamesMC.json', [coloring_timeline()] + paper_roll())
    write('ColoringBook.json', book() + [swatches(), outlines()])
    write('ColoringBackgrounds.json', backgrounds())


if __name__ == '__main__':
    main()

#!/usr/bin/env python3
"""Writes the drawn content of the coloring page under content/coloring/: the coloring timeline
`ColoringGamesMC`, its paper roll, the painting book with its canvas, the letters' outlines and the
eleven swatches, and one background per letter with the letter's scenery and its animal.

    python3 tools/coloring_content.py [OUTPUT_FOLDER]   # default: content/coloring

Standard library only; the output is committed. The letters and their animals' classes come from
tools/data/letters.json; the timeline's frames, labels and cue sheet from tools/data/coloring.json;
each letter's page from its animal's drawing in art/characters/ (docs/art.md); the scenery is the
Background<N> symbols of content/scenery/. The
frames that the code uses (the stops of the paper roll, "closePaper") are fixed by the classes
under game/levels/coloring/ and game/classes/ColoringGame*; the cue sheet names the operations
those classes declare.

The coloring clip stands on the stage centre, so its own units run from -512..512 and -384..384;
everything here is laid out in stage units and moved by the centre when it is placed.
"""

from kit import data
from kit.art import circle, ellipse, rect, text
from kit.lines import INK, WIDTH
from kit.output import write
from kit.timeline import key, place, symbol

from actor_art import page

CX, CY = 512, 384

LETTERS = data.letters()
TABLE = data.table('coloring')
BOOK_SHOWN = (44, 54)     # the book fades in as the paper finishes opening

# The paper (the canvas) in stage units; the book's origin is its top-left corner.
PAPER_X, PAPER_Y, PAPER_W, PAPER_H = 262, 118, 540, 410
SWATCH_SPACING = 50
SWATCH_R = 22



# --- the timeline --------------------------------------------------------------------------------

def coloring_timeline():
    at = lambda x, y: {'x': x - CX, 'y': y - CY}  # noqa: E731
    book_from, book_to = BOOK_SHOWN
    kids = [
        place('ColoringBackgroundsMC', 'backgroundMC', depth=0, **at(0, 0)),
        place('PaperRollAnimation', 'paperAnimation', depth=1, pointer=False, **at(0, 0)),
        place('ColoringBook', 'coloringBookMC', depth=2, **at(PAPER_X, PAPER_Y),
              keys=[key(1, alpha=0), key(book_from, 'easeOutQuad', alpha=0), key(book_to, alpha=1)]),
        place('VelkaActor', 'velkaColoring', depth=3, scaleX=0.62, scaleY=0.62, **at(84, 520)),
        place('TemborActor', 'temborColoring', depth=4, scaleX=0.62, scaleY=0.62, **at(190, 540)),
        place('ColoringSavePhotoButton', 'cameraButtonMC', depth=5, **at(60, 250)),
        place('ColoringEmailButton', 'emailButtonMC', depth=6, **at(964, 250)),
    ]
    return symbol('ColoringGamesMC', frames=TABLE['frames'], labels=TABLE['labels'], children=kids,
                  cues=TABLE['cues'])


def paper_roll():
    """Rolled up on frames 1..2; frames 3..24 unroll the sheet down over the canvas's place."""
    x0, x1 = PAPER_X - 14, PAPER_X + PAPER_W + 14
    roll = symbol('PaperRollRod', art=[
        rect(-(x1 - x0) / 2, -16, x1 - x0, 32, radius=16, fill='#f3e3c3', stroke='#b08a54', sw=4),
        ellipse(-(x1 - x0) / 2 + 6, 0, 9, 16, fill='#e0c48f', stroke='#b08a54', sw=3),
        ellipse((x1 - x0) / 2 - 6, 0, 9, 16, fill='#e0c48f', stroke='#b08a54', sw=3),
    ])
    sheet = symbol('PaperRollSheet', art=[
        rect(-6, 0, PAPER_W + 12, PAPER_H, fill='#ffffff', stroke='#d8c7a5', sw=3),
    ])
    mid = (x0 + x1) / 2
    kids = [
        place('PaperRollSheet', 'sheetMC', depth=0, x=PAPER_X,
              keys=[key(1, y=PAPER_Y, scaleY=0.01), key(3, 'easeOutCubic', y=PAPER_Y, scaleY=0.01),
                    key(24, y=PAPER_Y, scaleY=1)]),
        place('PaperRollRod', 'topRodMC', depth=1, x=mid, y=PAPER_Y - 6),
        place('PaperRollRod', 'bottomRodMC', depth=2, x=mid,
              keys=[key(1, y=PAPER_Y + 14), key(3, 'easeOutCubic', y=PAPER_Y + 14), key(24, y=PAPER_Y + PAPER_H + 6)]),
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


# Where the animal stands on the paper: the middle of the box it is fitted into, and the box.
ANIMAL_AT, ANIMAL_BOX = (PAPER_W * 0.29, PAPER_H * 0.5), (290, 360)


def outlines():
    """One frame per letter: the line art of the letter's animal, from the animal's drawing, and
    the letter's outline beside it, in lines of one width."""
    items = []
    for n, letter in enumerate(LETTERS, start=1):
        f = (n, n)
        items += page(letter['animal'], ANIMAL_BOX, frames=f, at=ANIMAL_AT)
        items.append(text(letter['letter'], PAPER_W * 0.58, 20, PAPER_W * 0.4, PAPER_H - 40, 300, color=INK,
                          outline=WIDTH, frames=f))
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
            place(letter['animalClass'], animal + 'Actor', depth=1, x=910, y=500, scaleX=0.7, scaleY=0.7),
        ]))
    return [outer] + inner


def main():
    write('ColoringGamesMC.json', [coloring_timeline()] + paper_roll())
    write('ColoringBook.json', book() + [swatches(), outlines()])
    write('ColoringBackgrounds.json', backgrounds())


if __name__ == '__main__':
    main()

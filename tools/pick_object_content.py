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

from kit import data
from kit.art import circle, ellipse, framed, glyph, path, polygon, rect, text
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


# --- the pictures -------------------------------------------------------------------------------

EMOJI = {
    'arabicCoffee': '☕', 'axe': '🪓', 'ball': '⚽', 'bee': '🐝', 'boat': '🛶', 'butterfly': '🦋', 'comb': '🪮',
    'cruiseShip': '🚢', 'flower': '🌹', 'gift': '🎁', 'jellyfish': '🪼', 'kangaroo': '🦘', 'limon': '🍋', 'mushroom': '🍄',
    'paper': '📄', 'pear': '🍐', 'pearl': '🦪', 'phone': '☎️', 'sandals': '🩴', 'star': '⭐',
}
EMOJI_SIZE = 132


def drawing(key):
    """Simple drawings of the objects that no emoji shows rightly, in card units (centre 0, 0)."""
    ink = '#3b2a20'
    if key == 'cushion':
        d = 'M -62 -52 Q 0 -38 62 -52 Q 50 0 62 52 Q 0 38 -62 52 Q -50 0 -62 -52 Z'
        return [path(d, fill='#e76f51', stroke='#9c3d22', sw=4),
                path('M 0 -40 L 44 0 L 0 40 L -44 0 Z', stroke='#ffd6a5', sw=3),
                circle(0, 0, 7, fill='#ffd6a5', stroke='#9c3d22', sw=2)] + \
            [circle(x, y, 7, fill='#f4a261', stroke='#9c3d22', sw=2) for x, y in ((-64, -54), (64, -54), (-64, 54), (64, 54))]
    if key == 'honey':
        # دِبْس: a jar of dark date syrup, a drop running down it, and dates beside it.
        syrup, glass = '#5a2a0c', '#f3e3c3'
        dates = []
        for cx, cy in ((44, 52), (62, 34), (30, 30)):
            dates += [ellipse(cx, cy, 13, 19, fill='#7b3a12', stroke=ink, sw=2), ellipse(cx - 4, cy - 7, 3, 6, fill='#b5652b')]
        return [rect(-62, -34, 80, 100, fill=glass, stroke=ink, sw=3, radius=16),
                rect(-55, -10, 66, 70, fill=syrup, radius=12),
                rect(-48, -2, 8, 48, fill='#ffffff55', radius=4),
                rect(-66, -56, 88, 24, fill='#c98b5e', stroke=ink, sw=3, radius=8),
                path('M -34 -32 Q -30 -18 -34 -8 Q -38 -2 -34 4 Q -28 -4 -32 -14 Z', fill=syrup)] + dates
    if key == 'deer':
        # غَزَال: a gazelle in full leap (the standing one is ظَبْي), lyre horns, no antlers.
        tan, dark = '#d9a066', '#7f4f24'
        return [path('M -34 8 L -70 30', stroke=tan, sw=8), path('M -28 12 L -60 42', stroke=tan, sw=8),
                path('M 30 6 L 70 20', stroke=tan, sw=8), path('M 26 10 L 62 34', stroke=tan, sw=8),
                path('M -48 -8 Q -64 -16 -66 -2', stroke=dark, sw=4),
                path('M -50 -4 Q -46 -26 0 -20 Q 40 -18 46 0 Q 40 20 0 20 Q -46 22 -50 -4 Z', fill=tan, stroke=dark, sw=2),
                path('M -44 4 Q 0 18 40 4', stroke='#5c3d1e', sw=5), ellipse(-2, 14, 34, 6, fill='#fff3e0'),
                polygon([30, -14, 48, -46, 60, -40, 46, -6], fill=tan),
                path('M 52 -52 Q 48 -78 60 -92', stroke=dark, sw=5), path('M 60 -50 Q 60 -76 74 -86', stroke=dark, sw=5),
                ellipse(58, -46, 20, 12, fill=tan, stroke=dark, sw=2), ellipse(40, -54, 10, 5, fill=tan, stroke=dark, sw=2),
                circle(62, -49, 3.5, fill=ink), circle(76, -44, 3, fill=ink)]
    if key == 'paint':
        # طِلَاء: an open tin of paint with a brush across it, the paint running down its side.
        paint = '#3d8bda'
        return [rect(-56, -30, 96, 96, fill='#b8c4cc', stroke=ink, sw=3, radius=8),
                ellipse(-8, -30, 48, 14, fill=paint, stroke=ink, sw=3),
                path('M -50 -26 Q -48 0 -40 4 Q -32 0 -30 -24 Z', fill=paint),
                path('M 14 -24 Q 16 12 24 14 Q 32 10 30 -22 Z', fill=paint),
                rect(-44, 20, 72, 30, fill='#ffffff', stroke=ink, sw=2, radius=4),
                path('M -60 -26 Q -8 -90 44 -26', stroke=ink, sw=3),
                path('M 30 -56 L 66 -86', stroke='#a86f3a', sw=10),
                rect(18, -58, 20, 16, fill='#9aa5ad', stroke=ink, sw=2, radius=2),
                path('M 16 -44 L 8 -26 L 22 -30 L 28 -22 L 38 -42 Z', fill=paint, stroke=ink, sw=2)]
    if key == 'ladybug':
        # خُنْفُسَاء: a dark beetle from above: a glossy oval body parted down the middle, six legs,
        # a small head with two antennae; no red and no spots.
        shell, sheen = '#2e2a3a', '#6f6891'
        legs = [path('M %d %d L %d %d L %d %d' % (sx * 30, y, sx * 58, y + dy, sx * 66, y + dy + 14), stroke=ink, sw=5)
                for sx in (-1, 1) for y, dy in ((-18, -14), (8, 0), (32, 16))]
        return legs + [path('M -10 -58 Q -24 -84 -40 -88', stroke=ink, sw=4), path('M 10 -58 Q 24 -84 40 -88', stroke=ink, sw=4),
                       ellipse(0, -50, 20, 16, fill=shell, stroke=ink, sw=2),
                       rect(-30, -40, 60, 16, fill='#4a4458', stroke=ink, sw=2, radius=8),
                       ellipse(0, 16, 46, 56, fill=shell, stroke=ink, sw=3),
                       path('M 0 -26 L 0 72', stroke='#15121c', sw=3),
                       ellipse(-20, -4, 8, 22, fill=sheen), ellipse(20, -4, 8, 22, fill=sheen)]
    if key == 'ghutra':
        # The head cloth as worn: it covers the head and falls to the shoulders, held by the black cord.
        cloth = 'M -20 -52 Q 0 -62 20 -52 Q 44 -40 46 -8 Q 50 30 66 66 L 24 66 Q 30 30 26 0 Q 0 -14 -26 0 Q -30 30 -24 66 L -66 66 Q -50 30 -46 -8 Q -44 -40 -20 -52 Z'
        checks = [path('M %d %d L %d 64' % (x, y, x * 1.35), stroke='#d62828', sw=2)
                  for x, y in ((-40, -14), (-33, -30), (33, -30), (40, -14))]
        return [ellipse(0, 14, 26, 34, fill='#e0ac69', stroke='#a86f3a', sw=2),
                circle(-9, 8, 3.5, fill=ink), circle(9, 8, 3.5, fill=ink), path('M -8 28 Q 0 34 8 28', stroke=ink, sw=2.5),
                path(cloth, fill='#f4f4f4', stroke='#8d99ae', sw=3)] + checks + [
                path('M -24 -2 Q 0 -16 24 -2', stroke='#8d99ae', sw=2),
                ellipse(0, -44, 40, 11, stroke='#111111', sw=7), ellipse(0, -52, 34, 9, stroke='#111111', sw=6)]
    if key == 'hoopoeBird':
        body, dark = '#e8a15b', '#3b2a20'
        crest = [polygon([-6 + i * 9, -40, -14 + i * 12, -78 + abs(i - 2) * 6, -2 + i * 12, -76 + abs(i - 2) * 6], fill=body)
                 for i in range(5)]
        tips = [circle(-8 + i * 12, -76 + abs(i - 2) * 6, 4, fill=dark) for i in range(5)]
        return crest + tips + [
            ellipse(-6, 14, 52, 30, fill=body, stroke=dark, sw=2),
            polygon([-56, 4, -86, 24, -52, 30], fill=dark),
            path('M -40 0 Q 0 -6 30 14 Q 0 40 -44 28 Z', fill=dark),
            path('M -30 6 L -22 30 M -14 6 L -6 32 M 2 8 L 10 32', stroke='#ffffff', sw=5),
            circle(14, -30, 20, fill=body, stroke=dark, sw=2), circle(20, -34, 4, fill=dark),
            path('M 32 -28 Q 60 -24 78 -8', stroke=dark, sw=4),
            path('M -10 42 L -14 62 M 6 42 L 10 62', stroke='#6d4c41', sw=4)]
    if key == 'hyena':
        # A spotted hyena: front legs longer than the hind ones, the back sloping down to the tail.
        fur, dark = '#c8a165', '#4e3b24'
        spots = [circle(x, y, 6, fill='#6d5232') for x, y in ((-30, 8), (-8, 4), (14, -8), (-42, 20), (2, 20), (24, 8))]
        return [rect(-46, 22, 10, 40, fill=fur, radius=4), rect(-28, 24, 10, 38, fill=fur, radius=4),
                rect(20, 4, 10, 58, fill=fur, radius=4), rect(38, 2, 10, 60, fill=fur, radius=4),
                path('M -56 12 Q -74 20 -68 40', stroke=dark, sw=6),
                path('M -58 20 Q -58 4 -20 -4 Q 20 -26 50 -24 Q 58 8 40 22 Q -10 34 -58 20 Z', fill=fur, stroke=dark, sw=2)] + \
            spots + [path('M -34 0 Q 10 -30 46 -30', stroke=dark, sw=7),
                     circle(60, -30, 22, fill=fur, stroke=dark, sw=2), circle(50, -54, 9, fill=fur, stroke=dark, sw=2),
                     circle(68, -54, 9, fill=fur, stroke=dark, sw=2), ellipse(78, -22, 12, 9, fill=dark),
                     circle(62, -36, 3.5, fill=ink), path('M 64 -12 Q 74 -8 82 -14', stroke=ink, sw=2)]
    if key == 'lantern':
        # The key's word is سَاعَة: a round alarm clock with two bells, standing on two feet.
        face_ticks = [circle(round(38 * math.sin(i * math.pi / 6), 1), round(6 - 38 * math.cos(i * math.pi / 6), 1),
                             3.5 if i % 3 == 0 else 2, fill=ink) for i in range(12)]
        return [path('M -34 50 L -48 72', stroke=ink, sw=7), path('M 34 50 L 48 72', stroke=ink, sw=7),
                path('M -44 -58 Q 0 -84 44 -58', stroke=ink, sw=5),
                ellipse(-40, -52, 22, 16, fill='#f6c945', stroke=ink, sw=2),
                ellipse(40, -52, 22, 16, fill='#f6c945', stroke=ink, sw=2),
                circle(0, 6, 60, fill='#e4572e', stroke=ink, sw=3), circle(0, 6, 48, fill='#fffdf4', stroke=ink, sw=2)] + \
            face_ticks + [path('M 0 6 L 0 -26', stroke=ink, sw=5), path('M 0 6 L 24 18', stroke=ink, sw=4),
                          circle(0, 6, 5, fill=ink), ellipse(-26, -24, 10, 6, fill='#ffffffaa')]
    if key == 'pomegranate':
        return [circle(0, 12, 58, fill='#c1121f', stroke='#780000', sw=3),
                polygon([-20, -40, -26, -64, -10, -50, 0, -68, 10, -50, 26, -64, 20, -40], fill='#9d0208', stroke='#780000', sw=2),
                ellipse(-22, -8, 14, 20, fill='#ffffff55'),
                circle(30, 34, 5, fill='#ff8fa3'), circle(16, 46, 5, fill='#ff8fa3'), circle(36, 18, 4, fill='#ff8fa3')]
    if key == 'ruby':
        return [polygon([-50, -22, -28, -48, 28, -48, 50, -22, 0, 58], fill='#d90429', stroke='#7a0019', sw=3),
                polygon([-50, -22, 50, -22, 0, 58], fill='#b00020'),
                polygon([-28, -48, -12, -22, 12, -22, 28, -48], fill='#ff4d6d'),
                polygon([-12, -22, 0, 58, 12, -22], fill='#ef233c'),
                path('M -50 -22 L 50 -22', stroke='#7a0019', sw=2), polygon([-20, -40, -10, -40, -16, -30], fill='#ffffffcc')]
    if key == 'pumpkin':
        return [path('M 0 -44 Q 6 -62 20 -66', stroke='#2d6a4f', sw=8),
                ellipse(-34, 10, 34, 46, fill='#f77f00', stroke='#b35c00', sw=3),
                ellipse(34, 10, 34, 46, fill='#f77f00', stroke='#b35c00', sw=3),
                ellipse(0, 10, 32, 50, fill='#fb8b24', stroke='#b35c00', sw=3),
                path('M 10 -50 Q 30 -56 34 -40 Q 20 -38 10 -50 Z', fill='#52b788')]
    raise KeyError(key)


DRAWN = ['cushion', 'deer', 'ghutra', 'honey', 'hoopoeBird', 'hyena', 'ladybug', 'lantern', 'paint',
         'pomegranate', 'pumpkin', 'ruby']


# The objects that are animals of the cast are drawn from the animal's own drawing; every other
# object is its own drawing, art/objects/<key>.svg, in card units about its middle.
CAST_ANIMALS = {letter['animal'] for letter in data.letters()}
ANIMAL_SIZE = 150
OBJECT_ART = ROOT / 'art' / 'objects'
# A drawing keeps this far inside the card's edge, clear of its rim.
CARD_MARGIN = 12


def object_drawing(key):
    source = OBJECT_ART / (key + '.svg')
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
    if (OBJECT_ART / (key + '.svg')).exists():
        return framed(object_drawing(key), (frame, frame))
    if key in EMOJI:
        return [glyph(EMOJI[key], 0, 0, EMOJI_SIZE, frames=(frame, frame))]
    return framed(drawing(key), (frame, frame))


def picture_symbol():
    half = CARD / 2
    card = [rect(-half, -half, CARD, CARD, fill='#ffffff', stroke='#f4a261', sw=7, radius=40)]
    art = list(card)
    for i, key in enumerate(KEYS):
        art += picture_art(key, i + 1)
    s = symbol('POButton_AllObjects', frames=len(KEYS), cls='PickObjectExerciseButton',
               labels=[(k, i + 1) for i, k in enumerate(KEYS)], art=art)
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
            place(LETTERS[n - 1]['animalClass'], 'actor', x=ANIMAL_X, y=FEET_Y),
        ]))
        frames.append(place(name, 'backgroundMC', frames=(n, n)))
    out.append(symbol('PO_Backgrounds', frames=28, children=frames))
    return out


# Two plants or props at the lower corners, in front of the scene and clear of everything pressed,
# above the widest screen's bottom edge.
FOREGROUND_AT = ((52, 542), (972, 542))
FOREGROUND_SIZE = 100
FOREGROUND = [('🌿', '🌿'), ('🌻', '🌷'), ('🌱', '🍄'), ('🌵', '🪨'), ('🌸', '🌼'), ('🌾', '🪵'), ('🪨', '⛄'),
              ('🌲', '🍄'), ('🌿', '🪨'), ('🌼', '🌷'), ('🌴', '🐚'), ('🐚', '🦀'), ('🪨', '🌿'), ('🌻', '🌱'),
              ('🪷', '🌿'), ('🌷', '🌸'), ('🪵', '🪨'), ('📚', '🕯️'), ('🌾', '🌿'), ('🌴', '🌺'), ('🪸', '🐚'),
              ('🦴', '🌼'), ('🌷', '🌿'), ('🌵', '🪨'), ('🌳', '🌾'), ('🌸', '🪴'), ('🪨', '🍄'), ('🍃', '🌱')]


def foreground_symbol():
    art = []
    for n, (left, right) in enumerate(FOREGROUND, start=1):
        (lx, ly), (rx, ry) = FOREGROUND_AT
        art += [glyph(left, lx, ly, FOREGROUND_SIZE, frames=(n, n)), glyph(right, rx, ry, FOREGROUND_SIZE, frames=(n, n))]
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
    write('Exercise.json', [exercise_symbol(), picture_symbol(), word_symbol()])


if __name__ == '__main__':
    main()

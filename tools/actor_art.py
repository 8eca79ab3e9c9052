#!/usr/bin/env python3
"""Writes the drawn content of the characters under content/actors/.

The characters are colour emoji pictures on bodies and heads made of simple shapes. Every
gesture is keyframed motion of the character's own parts, computed here from a few poses per
gesture. The stretches, their labels and the characters' cues (stops, loops, head cues and
effects) come from tools/data/characters.json: each character's symbol carries them as its cue
sheet, so the character classes have no frames of their own.

Run from anywhere: python3 tools/actor_art.py [OUT]  (standard library only; the output is committed).
OUT is the folder to write, content/actors/ by default.
"""

import math

from kit import data
from kit.art import circle, d, ellipse, framed, glyph, item, num, path, polygon, rect
from kit.output import write
from kit.timeline import place, symbol


INK = '#3b2a20'
MOUTH_DARK = '#7a1f2b'
MOUTH_LINE = '#5c1220'


# --- eyes, pupils, mouths ---------------------------------------------------------------------

# Pupil poses: the pupil's offset in the eye, for a left eye ("in" points at the other eye).
PUPIL_POSES = [('center', 0, 0), ('up', 0, -4.5), ('down', 0, 4.5), ('in', 4.5, 0), ('out', -4.5, 0),
               ('upIn', 3.4, -3.4), ('upOut', -3.4, -3.4), ('downIn', 3.4, 3.4), ('downOut', -3.4, 3.4)]


def eye_parts():
    pupil_art = []
    for i, (_, dx, dy) in enumerate(PUPIL_POSES, start=1):
        pupil_art.append(circle(dx, dy, 5.2, fill='#1f1a17', frames=(i, i)))
        pupil_art.append(circle(dx - 1.7, dy - 1.9, 1.7, fill='#ffffff', frames=(i, i)))
    return [
        symbol('EyeBall', art=[ellipse(0, 0, 10, 11.5, fill='#ffffff', stroke=INK, sw=1.6)]),
        symbol('Pupil', frames=len(PUPIL_POSES), cls='CharacterPartMC',
               labels=[(n, i) for i, (n, _, _) in enumerate(PUPIL_POSES, start=1)], art=pupil_art),
        symbol('EyePupilFixed', art=[circle(0.5, 1, 5.2, fill='#1f1a17'), circle(-1.2, -0.9, 1.7, fill='#ffffff')]),
    ] + [sym for ink, suffix in ((INK, ''), (LIGHT_INK, '_Light')) for sym in lid_lines(ink, suffix)]


# The lashes on a dark lid, where ink would hardly show.
LIGHT_INK = '#d9d9d9'


def lid_lines(ink, suffix):
    # Drawn on the shut lid: the lashes of a sleeping eye, and the arc of a laughing one.
    return [symbol('EyeClosedLine' + suffix, art=[path('M -9.5 1 Q 0 9.5 9.5 1', stroke=ink, sw=2.4),
                                                  path('M -5.5 5 L -7.5 8.5 M 0 6.2 L 0 10 M 5.5 5 L 7.5 8.5',
                                                       stroke=ink, sw=1.4)]),
            symbol('EyeHappyLine' + suffix, art=[path('M -9 5 Q 0 -6.5 9 5', stroke=ink, sw=2.6)])]


def dark(colour):
    """Whether a lid of this colour is too dark for lashes in ink."""
    c = colour.lstrip('#')
    r, g, b = (int(c[i:i + 2], 16) for i in (0, 2, 4))
    return 0.299 * r + 0.587 * g + 0.114 * b < 110


def lid_name(colour):
    return 'EyeLid_' + colour.lstrip('#')


def shade(colour, k):
    """colour darkened towards black by the factor k (0..1)."""
    c = colour.lstrip('#')
    return '#' + ''.join('%02x' % int(int(c[i:i + 2], 16) * (1 - k)) for i in (0, 2, 4))


def lid_symbol(colour):
    """The upper lid, drawn from the top of the eye down: scaled to 0 it is not drawn, at 1 it
    covers the whole eye in the colour of the face around it. Its edge is a shade of that colour,
    so a shut eye reads as skin with lashes rather than as a ball."""
    return symbol(lid_name(colour), art=[ellipse(0, 11.5, 10.6, 12.1, fill=colour, stroke=shade(colour, 0.3), sw=1.4)])


# No label stands on a stretch of one frame: a second call would find the eye already on that
# frame, which only sets it playing, and it would run on into the next stretch.
EYE_CLASSES = {
    # name: (loop end, last frame, one-shot stretches (first, last, label), has a pupil child)
    'Cow_Eye_L': (40, 112, [(41, 56, 'open'), (57, 70, 'close'), (71, 84, 'closeHappy'),
                            (85, 98, 'closeForHeadTurn'), (99, 112, 'blink')], False),
    'Grasshopper_Eye': (92, 165, [(93, 93, None), (94, 109, 'open'), (110, 123, 'close'), (124, 137, 'closeHappy'),
                                  (138, 151, 'closeForHeadTurn'), (152, 165, 'blink')], True),
    'Velka_Eye': (111, 184, [(112, 112, None), (113, 128, 'open'), (129, 142, 'close'), (143, 156, 'closeHappy'),
                             (157, 170, 'closeForHeadTurn'), (171, 184, 'blink')], True),
    'Velka_Eye_L': (115, 183, [(116, 116, None), (117, 127, 'open'), (128, 141, 'close'), (142, 155, 'closeHappy'),
                               (156, 169, 'closeForHeadTurn'), (170, 183, 'blink')], False),
    'Tembor_Eye': (111, 183, [(112, 112, None), (113, 128, 'open'), (129, 141, 'close'), (142, 155, 'closeHappy'),
                              (156, 169, 'closeForHeadTurn'), (170, 183, 'blink')], True),
    'Tembor_Eye_L': (107, 179, [(108, 123, 'open'), (124, 137, 'close'), (138, 151, 'closeHappy'),
                                (152, 165, 'closeForHeadTurn'), (166, 179, 'blink')], False),
}

# The blink inside the loop stands early, so two eyes of one head blink together even when the
# eye with the shorter loop restarts both before the other reaches its own end.
LOOP_BLINK = 30


def eye_symbol(name, lid, eye_class=None):
    """An eye of the class eye_class (default: name) whose lid has the colour lid."""
    loop_end, last, stretches, has_pupil = EYE_CLASSES[eye_class or name]
    states = []  # (frame, how far the lid is down 0..1, line drawn on the shut lid, ease)

    def at(f, shut, line=None, ease=None):
        states.append((f, shut, line, ease))

    def blink(first, end, half=2):
        at(first, 0, ease='easeOutQuad')
        at(min(first + half, end), 1, 'closed')
        at(min(first + half + 1, end), 1, None, 'easeOutQuad')
        at(min(first + 2 * half + 1, end), 0)

    at(1, 0)
    blink(LOOP_BLINK, loop_end)
    for first, end, kind in stretches:
        if kind in (None, 'open'):
            at(first, 0)
        elif kind in ('close', 'closeHappy'):
            at(first, 0, ease='easeOutQuad')
            at(min(first + 3, end), 1, 'closed' if kind == 'close' else 'happy')
        elif kind == 'closeForHeadTurn':
            blink(first, end)
        elif kind == 'blink':
            blink(first, end)
    # The lines show only while the lid is fully down, never across an eye that is opening.
    lines = [(f, line) for f, shut, line, _ in states]
    lid_keys = [(f, {'scaleY': shut}, e) for f, shut, _, e in states]
    children = [place('EyeBall', 'ball')]
    if has_pupil:
        children.append(place('Pupil', 'pupilMC'))
    else:
        children.append(place('EyePupilFixed', 'pupil'))
    children.append(place(lid_name(lid), 'lid', y=-11.5, keys=lid_keys))
    suffix = '_Light' if dark(lid) else ''
    for sym, inst, kind in (('EyeClosedLine', 'closedLine', 'closed'), ('EyeHappyLine', 'happyLine', 'happy')):
        children.append(place(sym + suffix, inst, keys=[(f, {'visible': line == kind}, None) for f, line in lines]))
    labels = [('blinkLoop', 1)] + [(kind, first) for first, _, kind in stretches if kind]
    return symbol(name, frames=last, cls=eye_class, labels=labels, children=children)


MOUTH_SHAPES = ['smile', 'smileBig', 'oh', 'ooo', 'ah', 'eee', 'talk']


def mouth_symbols():
    # Two frames a shape: the label's frame and the one it rests on, so a shape asked for twice
    # starts again from its label rather than running on into the next shape.
    f = {n: (2 * i - 1, 2 * i) for i, n in enumerate(MOUTH_SHAPES, start=1)}
    art = [
        path('M -13 -3 Q 0 10 13 -3', stroke=MOUTH_DARK, sw=3.4, frames=f['smile']),
        path('M -15 -4 Q 0 19 15 -4 Z', fill=MOUTH_DARK, stroke=MOUTH_LINE, sw=2, frames=f['smileBig']),
        rect(-11, -4.5, 22, 4.5, fill='#ffffff', radius=2, frames=f['smileBig']),
        ellipse(0, 7.5, 6.5, 3.5, fill='#ef6f7d', frames=f['smileBig']),
        ellipse(0, 1, 8, 9.5, fill=MOUTH_DARK, stroke=MOUTH_LINE, sw=2, frames=f['oh']),
        ellipse(0, 5, 4.5, 3, fill='#ef6f7d', frames=f['oh']),
        circle(0, 1, 5.5, fill=MOUTH_DARK, stroke='#d9606f', sw=3.2, frames=f['ooo']),
        ellipse(0, 3, 10, 14, fill=MOUTH_DARK, stroke=MOUTH_LINE, sw=2, frames=f['ah']),
        ellipse(0, 11, 6.5, 4, fill='#ef6f7d', frames=f['ah']),
        rect(-15, -5.5, 30, 11, fill='#ffffff', stroke=MOUTH_DARK, sw=2.6, radius=5.5, frames=f['eee']),
        path('M -14 0 L 14 0 M -7 -5 L -7 5 M 0 -5 L 0 5 M 7 -5 L 7 5', stroke='#d6c4c0', sw=1.2,
             frames=f['eee']),
    ]
    talker_art = [
        ellipse(0, 2, 9, 10, fill=MOUTH_DARK, stroke=MOUTH_LINE, sw=2, frames=(1, 3)),
        ellipse(0, 8, 5, 3, fill='#ef6f7d', frames=(1, 3)),
        ellipse(0, 1, 8, 5, fill=MOUTH_DARK, stroke=MOUTH_LINE, sw=2, frames=(4, 5)),
        path('M -12 -2 Q 0 8 12 -2', stroke=MOUTH_DARK, sw=3.4, frames=(6, 8)),
    ]
    return [
        symbol('Mouth', frames=2 * len(MOUTH_SHAPES), cls='CharacterPartMC',
               labels=[(n, f[n][0]) for n in MOUTH_SHAPES], art=art,
               children=[place('MouthTalker', 'talker', frames=f['talk'])]),
        symbol('MouthTalker', frames=8, art=talker_art),
    ]


def beak_symbols(name, upper, lower, line, long=False):
    """A bird's mouth: the beak seen from the front, closed for "smile" and opened as far as
    each other shape asks; the same labels and frames as the mouth."""
    f = {n: (2 * i - 1, 2 * i) for i, n in enumerate(MOUTH_SHAPES, start=1)}
    # how far the beak opens, and whether the tongue shows
    opening = {'smile': 0, 'smileBig': 9, 'oh': 7, 'ooo': 4, 'ah': 11, 'eee': 5}

    def beak(gap, frames):
        if long:
            # a long bill hanging down; open, its two halves part like scissors
            if gap == 0:
                return [polygon([-6, -4, 6, -4, 1, 50], fill=upper, stroke=line, sw=1.6, frames=frames),
                        path('M 0 2 L 1 46', stroke=line, sw=1, frames=frames)]
            return [polygon([-2, 2, 5, 2, 4 + gap * 0.9, 44], fill=MOUTH_DARK, frames=frames),
                    polygon([-1, 0, 7, 0, 5 + gap * 1.2, 46], fill=lower, stroke=line, sw=1.6, frames=frames),
                    polygon([-7, -4, 5, -4, -2 - gap * 0.6, 50], fill=upper, stroke=line, sw=1.6, frames=frames)]
        art = []
        if gap:
            art.append(ellipse(0, 5 + gap / 2, 8, 3 + gap / 2, fill=MOUTH_DARK, frames=frames))
            if gap >= 9:
                art.append(ellipse(0, 7 + gap / 2, 4.5, 2.5, fill='#ef6f7d', frames=frames))
        art.append(polygon([-8, 3 + gap, 8, 3 + gap, 0, 11 + gap], fill=lower, stroke=line, sw=1.5, frames=frames))
        art.append(polygon([-11, -5, 11, -5, 0, 9], fill=upper, stroke=line, sw=1.5, frames=frames))
        return art

    art = []
    for n, gap in opening.items():
        art += beak(gap, f[n])
    talker = beak(8, (1, 3)) + beak(4, (4, 5)) + beak(0, (6, 8))
    talker_name = name + 'Talker'
    return [
        symbol(name, frames=2 * len(MOUTH_SHAPES), cls='CharacterPartMC',
               labels=[(n, f[n][0]) for n in MOUTH_SHAPES], art=art,
               children=[place(talker_name, 'talker', frames=f['talk'])]),
        symbol(talker_name, frames=8, art=talker),
    ]


# name: upper half, lower half, outline, long bill
BEAKS = {
    'Beak_Pigeon': ('#ffc300', '#f0a800', '#c98a00', False),
    'Beak_Falcon': ('#4a4f57', '#5d636c', '#2a2d31', False),
    'Beak_Chick': ('#fa9100', '#e67e00', '#b85f00', False),
    'Beak_Peacock': ('#cfc6b4', '#b9af9c', '#7d7566', False),
    'Beak_Crow': ('#f97d23', '#e06a15', '#a84c0c', False),
    'Beak_Stork': ('#e53935', '#c62828', '#8e1b1b', True),
}


def all_beaks():
    out = []
    for name, (upper, lower, line, long) in BEAKS.items():
        out += beak_symbols(name, upper, lower, line, long)
    return out


# --- heads ------------------------------------------------------------------------------------

HEAD_FRAMES = 57
HEAD_LABELS = [('turnLeftFromCenter', 2), ('turnRightFromCenter', 8), ('turnCenterFromLeft', 14),
               ('turnCenterFromRight', 20), ('shake', 26), ('shakeFacingLeft', 42)]
# (frame, facing -1 left .. 1 right, shake angle, ease towards the next key)
HEAD_POSES = [
    (1, 0, 0, None),
    (2, 0, 0, 'easeOutQuad'), (6, -1, 0, None),
    (8, 0, 0, 'easeOutQuad'), (12, 1, 0, None),
    (14, -1, 0, 'easeOutQuad'), (18, 0, 0, None),
    (20, 1, 0, 'easeOutQuad'), (24, 0, 0, None),
    (26, 0, 0, 'easeOutSine'), (28, 0, -13, 'easeOutSine'), (31, 0, 13, 'easeOutSine'), (34, 0, -11, 'easeOutSine'),
    (37, 0, 9, 'easeOutSine'), (40, 0, 0, None),
    (42, -1, 0, 'easeOutSine'), (44, -1, -13, 'easeOutSine'), (47, -1, 13, 'easeOutSine'), (50, -1, -11, 'easeOutSine'),
    (53, -1, 9, 'easeOutSine'), (56, -1, 0, None),
]


def rotate(x, y, deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return x * c - y * s, x * s + y * c


def head_part_keys(x, y, shift, sx=1.0, sy=1.0, squeeze=0.0):
    keys = []
    for frame, facing, angle, ease in HEAD_POSES:
        px, py = rotate(x + facing * shift, y, angle)
        keys.append((frame, {'x': px, 'y': py, 'rotation': angle,
                             'scaleX': sx * (1 - squeeze * abs(facing)), 'scaleY': sy}, ease))
    return keys


def head_symbol(name, face_art, eyes, mouth, size, hat=None, mouth_sym='Mouth'):
    """face_art: shapes of the face (emoji and simple shapes); eyes: (left, right) eye symbols;
    mouth: (x, y, scale); positions in head units, the head's centre at (0, 0)."""
    (left_eye, right_eye), (ex, ey, er) = eyes
    mx, my, ms = mouth
    face_name = name + '_Face'
    shift = size * 0.1
    children = [
        place(face_name, 'faceArt', keys=head_part_keys(0, 0, shift * 0.45, squeeze=0.06)),
        place(left_eye, 'eyeLeft', keys=head_part_keys(-ex, ey, shift * 1.1, er, er)),
        # The right eye is the left one mirrored, so its pupil's "in" points at the left eye.
        place(right_eye, 'eyeRight', keys=head_part_keys(ex, ey, shift * 1.1, -er, er)),
        place(mouth_sym, 'mouth', keys=head_part_keys(mx, my, shift, ms, ms)),
    ]
    if hat:
        hsym, hx, hy, hs = hat
        children.append(place(hsym, 'hatMC', keys=head_part_keys(hx, hy, shift * 0.6, hs, hs)))
    return [symbol(name, frames=HEAD_FRAMES, cls='HeadBase', labels=HEAD_LABELS, children=children),
            symbol(face_name, art=face_art)]


# --- characters -------------------------------------------------------------------------------
#
# "face" characters: the head is the emoji face with drawn eyes and mouth on it; the body is
# simple shapes. Most animals are the emoji picture of the whole animal with a drawn head of its
# own over the picture's head, in the picture's colours; where no picture shows the animal as
# itself, the whole animal is drawn.

def emoji_face(g, size, patches=()):
    art = [glyph(g, 0, 0, size)]
    for (cx, cy, rx, ry, col) in patches:
        art.append(ellipse(cx * size, cy * size, rx * size, ry * size, fill=col))
    return art


FACE_SIZE = 128

# name: glyph, eyes (x, y, radius) as fractions of the face, mouth (x, y, scale), patches over the
# picture's own mouth, and the face's colour around each eye (the colour of the shut lids).
SKIN = '#ffca28'
GIRL_MOUTH = (0, 0.3, 0.19, 0.1, SKIN)
BOY_MOUTH = (0, 0.32, 0.2, 0.1, SKIN)
FACE_HEADS = {
    'Velka_Head2': ('👧', (0.175, 0.1, 0.105), (0, 0.3, 1.05), [GIRL_MOUTH], (SKIN, SKIN)),
    'POG1_Velka_Head': ('👧', (0.175, 0.1, 0.105), (0, 0.3, 1.05), [GIRL_MOUTH], (SKIN, SKIN)),
    'Tembor_Head2': ('👦', (0.175, 0.12, 0.105), (0, 0.32, 1.05), [BOY_MOUTH], (SKIN, SKIN)),
    'POG1_Tembor_Head': ('👦', (0.175, 0.12, 0.105), (0, 0.32, 1.05), [BOY_MOUTH], (SKIN, SKIN)),
    'Lion_Head2': ('🦁', (0.13, -0.1, 0.1), (0, 0.21, 0.95), [(0, 0.19, 0.12, 0.08, '#ffd899')], ('#fec000', '#fec000')),
    'Cow_Head2': ('🐮', (0.14, -0.06, 0.105), (0, 0.3, 1.0), [], ('#bc8954', '#dfdfdf')),
    'Dragon_Head2': ('🐲', (0.06, -0.13, 0.085), (-0.27, 0.1, 0.8), [], ('#01ab46', '#01ab46')),
    'BearHead': ('🐻', (0.2, -0.03, 0.1), (0, 0.24, 0.95), [(0, 0.22, 0.12, 0.07, '#f2a258')], ('#855b52', '#855b52')),
    'Wolf_Head': ('🐺', (0.18, 0.0, 0.1), (0, 0.35, 0.9), [(0, 0.36, 0.11, 0.05, '#b0b0b0')], ('#b0b0b0', '#b0b0b0')),
    'Raccoon_Head': ('🦝', (0.13, 0.0, 0.095), (0, 0.28, 0.9), [(0, 0.29, 0.1, 0.05, '#f5f5f5')], ('#464c4f', '#464c4f')),
    'Frog_Head': ('🐸', (0.2, -0.18, 0.11), (0, 0.13, 1.25), [(0, 0.14, 0.3, 0.09, '#b7d019')], ('#b7d019', '#b7d019')),
    'Dog_Head': ('🐶', (0.13, 0.02, 0.1), (0, 0.29, 0.95), [(0, 0.3, 0.12, 0.08, '#ffeac8')], ('#ffeac8', '#d27856')),
    'Cat_Head': ('🐱', (0.18, 0.02, 0.1), (0, 0.2, 0.95), [(0, 0.2, 0.1, 0.05, '#ffc022')], ('#ffc022', '#ffc022')),
}


def mirror_x(points):
    return [-v if i % 2 == 0 else v for i, v in enumerate(points)]


def pair(make):
    """A shape on the left of the face and its mirror image on the right."""
    return [make(1), make(-1)]


def horn_path(side, base, tip, bend, width):
    """A horn from base to tip bowed by bend (x, y), as a filled shape width wide at its base."""
    bx, by = base
    tx, ty = tip
    cx, cy = bend
    return path(d('M', side * (bx - width / 2), by, 'Q', side * (cx - width / 2), cy, side * tx, ty,
                         'Q', side * (cx + width / 2), cy, side * (bx + width / 2), by, 'Z'))


def with_colour(item, fill=None, stroke=None, sw=None):
    if fill:
        item['fill'] = fill
    if stroke:
        item['stroke'] = stroke
        item['strokeWidth'] = num(sw or 2)
    return item


# The drawn heads: art in head units (centre 0, 0), eyes (x, y, scale), mouth (x, y, scale),
# mouth symbol, the colour of the face round the eyes, and the head's width for its turns.
def snake_head():
    return [ellipse(0, 2, 45, 34, fill='#bed04a'), ellipse(0, 15, 31, 15, fill='#cfdc6e'),
            circle(-7, 6, 2, fill='#7d8f2a'), circle(7, 6, 2, fill='#7d8f2a'),
            ellipse(-26, -12, 6, 4, fill='#d3e27a'), ellipse(24, -16, 5, 3, fill='#d3e27a')]


def grasshopper_head():
    return [ellipse(0, 0, 31, 29, fill='#b99680'), ellipse(0, 15, 17, 10, fill='#a5826c'),
            ellipse(-18, -14, 6, 4, fill='#c9a894')]


def pigeon_head():
    return [circle(0, 0, 34, fill='#ececec', stroke='#9e9e9e', sw=2.5), ellipse(0, -14, 24, 13, fill='#f7f7f7'),
            ellipse(-21, 10, 6, 4, fill='#f4c7c7'), ellipse(21, 10, 6, 4, fill='#f4c7c7')]


def goat_head():
    horn = '#c29a6b'
    art = [horn_path(s, (-9, -26), (-30, -66), (-24, -46), 11) for s in (1, -1)]
    art = [with_colour(h, fill=horn) for h in art]
    for s in (1, -1):
        art.append(path(d('M', s * -20, -16, 'Q', s * -46, -26, s * -58, -10, 'Q', s * -42, -2, s * -20, -4, 'Z'),
                        fill='#855b52'))
        art.append(path(d('M', s * -24, -12, 'Q', s * -42, -19, s * -50, -10, 'Q', s * -38, -6, s * -24, -7, 'Z'),
                        fill='#b68859'))
    art += [ellipse(0, 0, 25, 32, fill='#855b52'), ellipse(0, -2, 17, 20, fill='#6d4938'),
            polygon([-7, 30, 7, 30, 0, 50], fill='#4d4d4d'),
            ellipse(0, 19, 18, 14, fill='#fff3dd'), circle(-6, 14, 2, fill='#6d4938'), circle(6, 14, 2, fill='#6d4938')]
    return art


def giraffe_head():
    art = []
    for s in (1, -1):
        art += [rect(s * -12 - 3, -46, 6, 20, fill='#e0862a', radius=3), circle(s * -12, -46, 5.5, fill='#6b5a4f'),
                path(d('M', s * -18, -16, 'Q', s * -40, -30, s * -46, -16, 'Q', s * -34, -6, s * -18, -8, 'Z'),
                     fill='#f8a911'),
                path(d('M', s * -22, -14, 'Q', s * -36, -22, s * -40, -15, 'Q', s * -32, -10, s * -22, -11, 'Z'),
                     fill='#d57657')]
    art += [ellipse(0, 0, 25, 31, fill='#f8a911'), circle(-14, -16, 4.5, fill='#d57657'),
            circle(15, -20, 3.5, fill='#d57657'), circle(17, -4, 3, fill='#d57657'), circle(-17, 2, 3, fill='#d57657'),
            ellipse(0, 20, 18, 13, fill='#e0885e'), circle(-6, 17, 2.2, fill='#8a4a36'), circle(6, 17, 2.2, fill='#8a4a36')]
    return art


def turtle_head():
    return [circle(0, 0, 38, fill='#bdcf47'), ellipse(-9, -20, 14, 8, fill='#cbdb60'),
            ellipse(-22, 12, 7, 4.5, fill='#e8a0a0'), ellipse(22, 12, 7, 4.5, fill='#e8a0a0')]


def falcon_head():
    line = '#2f3b46'
    art = [circle(0, 0, 32, fill='#56697a', stroke=line, sw=2.5), ellipse(0, 9, 24, 20, fill='#f5ead6')]
    for s in (1, -1):
        art.append(path(d('M', s * -17, -3, 'Q', s * -24, 10, s * -16, 24, 'Q', s * -9, 12, s * -10, 0, 'Z'),
                        fill='#3d4b58'))
    art.append(rect(-7, 3, 14, 6, fill='#ffc928', radius=3))
    return art


def chick_head():
    return [path('M -6 -38 Q -12 -54 -2 -58 M 3 -38 Q 6 -54 16 -54', stroke='#fc9301', sw=3.5),
            circle(0, 0, 42, fill='#ffb903'), ellipse(-10, -22, 16, 9, fill='#ffc93a'),
            ellipse(-25, 14, 7, 4.5, fill='#ff9a6a'), ellipse(25, 14, 7, 4.5, fill='#ff9a6a')]


def peacock_head():
    art = []
    for dx, h in ((-10, -46), (0, -52), (10, -46)):
        art += [path(d('M', 0, -22, 'L', dx, h), stroke='#1a3d8f', sw=2.2),
                circle(dx, h, 4.5, fill='#1e88e5', stroke='#43a047', sw=2)]
    art += [circle(0, 0, 28, fill='#0054af'), ellipse(-6, -12, 14, 8, fill='#1565c0'),
            ellipse(0, 10, 13, 7, fill='#1b62c4')]
    return art


def gazelle_head():
    line = '#8d5a30'
    art = []
    for s in (1, -1):
        art += [path(d('M', s * -8, -30, 'C', s * -22, -52, s * -25, -72, s * -12, -96), stroke='#4e3b2a', sw=6),
                path(d('M', s * -19, -46, 'L', s * -11, -49, 'M', s * -22, -58, 'L', s * -14, -60,
                              'M', s * -21, -70, 'L', s * -14, -71), stroke='#2e2218', sw=2),
                path(d('M', s * -20, -16, 'Q', s * -46, -34, s * -52, -22, 'Q', s * -40, -8, s * -20, -8, 'Z'),
                     fill='#d9a066', stroke=line, sw=2),
                path(d('M', s * -24, -14, 'Q', s * -42, -27, s * -46, -21, 'Q', s * -37, -12, s * -24, -11, 'Z'),
                     fill='#f3d3b0')]
    art += [ellipse(0, 0, 28, 36, fill='#d9a066', stroke=line, sw=2.5), ellipse(0, -20, 12, 10, fill='#e6b47e')]
    for s in (1, -1):
        art.append(path(d('M', s * -12, 3, 'Q', s * -15, 14, s * -10, 24), stroke='#6d4c2f', sw=4))
    art += [ellipse(0, 24, 15, 12, fill='#fff8ec'), ellipse(0, 16, 6, 4, fill='#3e2a1e')]
    return art


def spider_head():
    art = [path(d('M', s * -7, 24, 'Q', s * -10, 33, s * -4, 36), stroke='#2f3134', sw=3.5) for s in (1, -1)]
    art += [circle(0, 0, 33, fill='#616569'), ellipse(-10, -17, 11, 6, fill='#74787d'),
            circle(-6, -22, 2.6, fill='#1f1a17'), circle(6, -22, 2.6, fill='#1f1a17')]
    return art


def crow_head():
    return [circle(0, 0, 37, fill='#4d4d4d'), ellipse(-9, -18, 15, 8, fill='#5e5e5e')]


def elephant_head():
    line = '#7a7a7a'
    art = []
    for s in (1, -1):
        art += [ellipse(s * -50, -4, 34, 42, fill='#bdbdbd', stroke=line, sw=2.5),
                ellipse(s * -53, -2, 22, 30, fill='#efc9c9')]
    art += [ellipse(0, 0, 40, 42, fill='#c6c6c6', stroke=line, sw=2.5),
            path('M 22 20 Q 30 30 26 40', stroke='#fffde7', sw=5),
            path('M -8 12 C -12 40 -2 62 22 64 C 32 64 34 54 26 52 C 14 50 8 40 9 12 Z', fill='#c6c6c6', stroke=line, sw=2.5),
            path('M -6 30 L 6 28 M -3 42 L 9 39 M 4 52 L 14 48', stroke='#9e9e9e', sw=2)]
    return art


def shrimp_head():
    art = [path(d('M', s * -7, -14, 'L', s * -13, -26), stroke='#fe6117', sw=5) for s in (1, -1)]
    art += [ellipse(0, 0, 32, 26, fill='#fe6117'), ellipse(0, 10, 24, 13, fill='#fe8609'),
            path('M -26 -6 Q 0 -14 26 -6', stroke='#e4532a', sw=2)]
    return art


def stork_head():
    return [circle(0, 0, 26, fill='#f7f7f7', stroke='#9aa3ab', sw=2.5), ellipse(-6, -11, 12, 7, fill='#ffffff')]


def oryx_head():
    line = '#9e9a90'
    dark = '#2b2826'
    art = []
    for s in (1, -1):
        art += [polygon([s * -13, -26, s * -6, -29, s * -18, -112, s * -22, -110], fill='#3e3a36'),
                path(d('M', s * -12, -44, 'L', s * -7, -45, 'M', s * -13, -54, 'L', s * -8, -55,
                              'M', s * -15, -64, 'L', s * -10, -65), stroke='#6b645c', sw=1.6),
                path(d('M', s * -20, -14, 'Q', s * -46, -26, s * -52, -14, 'Q', s * -40, -4, s * -20, -6, 'Z'),
                     fill='#f3f0e8', stroke=dark, sw=2)]
    art += [ellipse(0, 0, 27, 35, fill='#f3f0e8', stroke=line, sw=2.5), ellipse(0, -22, 11, 8, fill=dark)]
    for s in (1, -1):
        art.append(path(d('M', s * -13, 3, 'Q', s * -15, 14, s * -10, 26), stroke=dark, sw=7))
    art += [ellipse(0, 14, 9, 6, fill=dark)]
    return art


def meerkat_head():
    line = '#7a5a3a'
    return [circle(-27, -6, 8, fill='#6d4c35'), circle(27, -6, 8, fill='#6d4c35'),
            ellipse(0, 0, 28, 28, fill='#c9a27a', stroke=line, sw=2.5), ellipse(0, 15, 13, 12, fill='#ecd9bb'),
            ellipse(-12, -4, 10, 12, fill='#5a3e2b'), ellipse(12, -4, 10, 12, fill='#5a3e2b'),
            ellipse(0, 8, 5, 3.5, fill='#3e2a1e')]


def bat_head():
    art = []
    for s in (1, -1):
        art += [polygon([s * -6, -16, s * -30, -48, s * -32, -4], fill='#885b50'),
                polygon([s * -10, -15, s * -27, -38, s * -28, -8], fill='#fed1ac'),
                polygon([s * -7, 15, s * -3, 15, s * -5, 21], fill='#ffffff')]
    art += [circle(0, 0, 24, fill='#885b50'), ellipse(0, 9, 11, 8, fill='#9d6e62')]
    return art


def caterpillar_head():
    art = []
    for s in (1, -1):
        art += [path(d('M', s * -10, -30, 'Q', s * -14, -46, s * -22, -52), stroke='#5b6b1e', sw=3.5),
                circle(s * -22, -52, 4.5, fill='#5b6b1e')]
    art += [circle(0, 0, 34, fill='#b7d019'), ellipse(-8, -18, 13, 7, fill='#c8dc40'),
            ellipse(-22, 12, 6, 4, fill='#f08a6a'), ellipse(22, 12, 6, 4, fill='#f08a6a')]
    return art


DRAWN_HEADS = {
    'Snake_Head': (snake_head, (15, -10, 1.1), (0, 18, 0.75), 'Mouth', '#bed04a', 90),
    'GrasshopperHead': (grasshopper_head, (12, -6, 1.05), (0, 15, 0.6), 'Mouth', '#b99680', 62),
    'PigeonHead': (pigeon_head, (13, -6, 1.05), (0, 11, 0.95), 'Beak_Pigeon', '#ececec', 68),
    'Goat_Head': (goat_head, (11, -8, 1.0), (0, 25, 0.55), 'Mouth', '#6d4938', 60),
    'Giraffe_Head': (giraffe_head, (11, -6, 1.0), (0, 24, 0.55), 'Mouth', '#f8a911', 56),
    'Turtle_Head': (turtle_head, (14, -6, 1.1), (0, 15, 0.85), 'Mouth', '#bdcf47', 76),
    'Falcon_Head': (falcon_head, (11, -5, 1.0), (0, 12, 0.85), 'Beak_Falcon', '#56697a', 64),
    'Chick_Head': (chick_head, (15, -8, 1.15), (0, 12, 1.0), 'Beak_Chick', '#ffb903', 84),
    'Peacock_Head': (peacock_head, (10, -3, 0.95), (0, 12, 0.7), 'Beak_Peacock', '#0054af', 56),
    'Gazelle_Head': (gazelle_head, (11, -8, 1.1), (0, 28, 0.5), 'Mouth', '#d9a066', 56),
    'Spider_Head': (spider_head, (12, -5, 1.05), (0, 15, 0.65), 'Mouth', '#616569', 66),
    'Crow_Head': (crow_head, (13, -6, 1.05), (0, 12, 1.0), 'Beak_Crow', '#4d4d4d', 74),
    'Elephant_Head': (elephant_head, (15, -14, 1.25), (-17, 30, 0.6), 'Mouth', '#c6c6c6', 80),
    'Shrimp_Head': (shrimp_head, (13, -24, 1.0), (0, 12, 0.65), 'Mouth', '#fe6117', 64),
    'Stork_Head': (stork_head, (10, -6, 1.0), (0, 10, 1.0), 'Beak_Stork', '#f7f7f7', 52),
    'Oryx_Head': (oryx_head, (12, -8, 1.05), (0, 26, 0.5), 'Mouth', '#f3f0e8', 54),
    'Meetkat_Head': (meerkat_head, (12, -4, 0.95), (0, 20, 0.5), 'Mouth', '#5a3e2b', 56),
    'Bat_Head': (bat_head, (9, -4, 0.9), (0, 12, 0.55), 'Mouth', '#885b50', 48),
    'Caterpillar_Head': (caterpillar_head, (12, -6, 1.05), (0, 14, 0.75), 'Mouth', '#b7d019', 68),
}

# The eye symbols that keep the names of their classes: the children's eyes sit on skin.
NAMED_EYES = {'Velka_Eye': SKIN, 'Velka_Eye_L': SKIN, 'Tembor_Eye': SKIN, 'Tembor_Eye_L': SKIN,
              'Cow_Eye_L': '#bc8954', 'Grasshopper_Eye': '#b99680'}


def head_eyes(name, classes, lids):
    """The eye symbols of one head: the named ones where they fit, else eyes of their own with
    the head's lids."""
    (left_cls, right_cls), (left_lid, right_lid) = classes, lids
    out, symbols = [], []
    for side, cls, lid in (('L', left_cls, left_lid), ('R', right_cls, right_lid)):
        if cls in NAMED_EYES and NAMED_EYES[cls] == lid:
            out.append(cls)
            continue
        sym = name + ('_Eye' if (left_cls, left_lid) == (right_cls, right_lid) else '_Eye' + side)
        if sym not in [x['name'] for x in symbols]:
            symbols.append(eye_symbol(sym, lid, cls))
        out.append(sym)
    return tuple(out), symbols


def all_heads():
    out, eyes = [], []
    for name, (g, (ex, ey, er), (mx, my, ms), patches, lids) in FACE_HEADS.items():
        patches = patches + [(-ex, ey, er * 1.2, er * 1.3, lids[0]), (ex, ey, er * 1.2, er * 1.3, lids[1])]
        if name.startswith('Velka_Head') or name == 'POG1_Velka_Head':
            classes = ('Velka_Eye_L', 'Velka_Eye') if name.startswith('POG1') else ('Velka_Eye', 'Velka_Eye')
        elif 'Tembor' in name:
            classes = ('Tembor_Eye_L', 'Tembor_Eye') if name.startswith('POG1') else ('Tembor_Eye', 'Tembor_Eye')
        elif name == 'Cow_Head2':
            classes = ('Cow_Eye_L', 'Grasshopper_Eye')
        else:
            classes = ('Grasshopper_Eye', 'Grasshopper_Eye')
        pair_, symbols = head_eyes(name, classes, lids)
        eyes += symbols
        hat = ('TemborCap', 0, -FACE_SIZE * 0.34, 0.78) if name == 'Tembor_Head2' else None
        s = FACE_SIZE
        out += head_symbol(name, emoji_face(g, s, patches),
                           (pair_, (ex * s, ey * s, er * s / 10)), (mx * s, my * s, ms), s, hat)
    for name, (art, (ex, ey, er), mouth, mouth_sym, lid, width) in DRAWN_HEADS.items():
        pair_, symbols = head_eyes(name, ('Grasshopper_Eye', 'Grasshopper_Eye'), (lid, lid))
        eyes += symbols
        out += head_symbol(name, art(), (pair_, (ex, ey, er)), mouth, width, mouth_sym=mouth_sym)
    return out, eyes


def lid_symbols():
    colours = set(NAMED_EYES.values()) | {lid for *_, lids in FACE_HEADS.values() for lid in lids}
    colours |= {h[4] for h in DRAWN_HEADS.values()}
    return [lid_symbol(c) for c in sorted(colours)]


def cap_symbol():
    return symbol('TemborCap', art=[
        path('M -58 8 Q -58 -44 0 -46 Q 58 -44 58 8 Z', fill='#1e88e5', stroke='#0d47a1', sw=3),
        rect(-70, 0, 82, 12, fill='#1565c0', stroke='#0d47a1', sw=2.5, radius=6),
        circle(0, -45, 7, fill='#ffca28', stroke='#0d47a1', sw=2),
    ])


# --- poses and gestures -----------------------------------------------------------------------
#
# A pose moves the whole character (dx, dy, rot about the feet, sx, sy), the head on its neck
# (hx, hy, hr), the arms (aL, aR: degrees raised outwards) and a held tool (tool: degrees).

REST = {}
POSE_DEFAULT = {'dx': 0, 'dy': 0, 'rot': 0, 'sx': 1, 'sy': 1, 'hx': 0, 'hy': 0, 'hr': 0, 'aL': 0, 'aR': 0, 'tool': 0,
                'lift': 0}

OQ, IOQ, IC, OC, LIN, SINE, BOUNCE = ('easeOutQuad', 'easeInOutQuart', 'easeInCubic', 'easeOutCubic', 'linear',
                                      'easeOutSine', 'easeOutBounce')


def pose(**kw):
    p = dict(POSE_DEFAULT)
    p.update(kw)
    return p


def mirror(p):
    q = dict(p)
    for k in ('dx', 'rot', 'hx', 'hr'):
        q[k] = -p.get(k, 0)
    q['aL'], q['aR'] = p.get('aR', 0), p.get('aL', 0)
    return q


def mirrored(keys):
    return [(t, mirror(p), e) for t, p, e in keys]


def k(t, ease=None, **kw):
    return (t, pose(**kw), ease)


TILT_LEFT = dict(hr=-22, hx=-5, rot=-3)
HEADS_UP_RIGHT = dict(hr=16, hy=-10, rot=5, dy=-3)
HIDDEN = dict(dy=8, sy=0.05, sx=0.5)


def g_settle(L):
    return [k(0, OQ, sy=0.97, dy=1), k(8)]


def g_look(L):
    return [k(0, IOQ), k(10, IOQ, hr=-7), k(24, IOQ, hr=7), k(36)]


def g_dip(L):
    return [k(0, OQ), k(6, OQ, dy=9, sy=0.85, hy=6), k(14)]


def g_hop(L):
    return [k(0, OQ), k(2, OC, sy=0.9), k(6, IC, dy=-46, sy=1.05), k(10, OQ, sy=0.9), k(12)]


def g_correct(L):
    up = dict(aL=150, aR=150)
    return [k(0, OQ), k(4, OC, sy=0.9, dy=3), k(10, IC, dy=-58, hr=-6, **up), k(16, OQ, sy=0.9, **up),
            k(22, OQ, **up), k(30)]


def g_incorrect(L):
    slump = dict(hr=-12, hy=8, sy=0.95, aL=-8, aR=-8)
    return [k(0, OQ), k(5, LIN, rot=-3, **slump), k(8, LIN, dx=-7, **slump), k(11, LIN, dx=7, **slump),
            k(14, LIN, dx=-6, **slump), k(17, OQ, **slump), k(24)]


def g_raise_hands(L):
    up, up2 = dict(aL=165, aR=165, dy=-6, hy=-4), dict(aL=148, aR=148, dy=-6, hy=-4)
    return [k(0, OQ), k(8, SINE, **up), k(14, SINE, **up2), k(20, SINE, **up), k(26, SINE, **up2), k(32, OQ, **up),
            k(42)]


def g_lean_left(L):
    return [k(0, IOQ), k(10, None, rot=-14, hr=-6), k(24, IOQ, rot=-14, hr=-6), k(34)]


def g_point_left(L):
    # Only the arm moves, so what points is the arm.
    p = dict(aL=100)
    return [k(0, OQ), k(7, None, **p), k(28, OQ, **p), k(36)]


def g_tilt_left(L):
    return [k(0, OQ), k(8, None, **TILT_LEFT)]


def g_tilt_left_exit(L):
    return [k(0, OQ, **TILT_LEFT), k(10)]


def g_heads_up_right(L):
    if L == 1:
        return [k(0, None, **HEADS_UP_RIGHT)]
    return [k(0, OQ), k(8, None, **HEADS_UP_RIGHT)]


def g_heads_up_right_exit(L):
    return [k(0, OQ, **HEADS_UP_RIGHT), k(10)]


def g_shift_left(L):
    return [k(0, IOQ), k(10, None, dx=-48, rot=-3), k(18, IOQ, dx=-48), k(30)]


def g_wave_right(L):
    keys = [k(0, OQ), k(6, LIN, aR=150, hr=6)]
    t = 6
    for i in range(5):
        t += 4
        keys.append(k(t, LIN, aR=120 if i % 2 == 0 else 165, hr=6))
    keys += [k(t + 4, OQ, aR=150, hr=6), k(t + 12)]
    return keys


def g_walk_in(L, start=-900, steps=8, bob=-15, step_len=5):
    keys = []
    for i in range(steps + 1):
        keys.append(k(i * step_len, LIN if i < steps else OQ, dx=start * (1 - i / steps), dy=bob if i % 2 else 0,
                      rot=3 if i % 2 else -3))
    keys.append(k(steps * step_len + 6))
    return keys


def g_hop_in(L, start=-900, hops=4, height=-90, each=10):
    keys = []
    for i in range(hops):
        x0 = start * (1 - i / hops)
        x1 = start * (1 - (i + 0.5) / hops)
        keys.append(k(i * each, OC, dx=x0, sy=0.9))
        keys.append(k(i * each + each // 2, IC, dx=x1, dy=height, sy=1.05))
    keys += [k(hops * each, OQ, sy=0.85), k(hops * each + 6)]
    return keys


def g_fly_in(L):
    return [k(0, OC, dx=-900, dy=-380, rot=12, aL=120, aR=120), k(10, LIN, dx=-600, dy=-300, aL=60, aR=60),
            k(20, LIN, dx=-320, dy=-180, aL=120, aR=120), k(30, OQ, dx=-80, dy=-50, aL=60, aR=60),
            k(38, OQ, dy=0, sy=0.9), k(44)]


def g_slither_in(L):
    keys = []
    for i in range(9):
        keys.append(k(i * 5, LIN if i < 8 else OQ, dx=-900 * (1 - i / 8), rot=5 if i % 2 else -5,
                      sx=1.06 if i % 2 else 0.94))
    keys.append(k(46))
    return keys


def g_jump_in_side(L, start=600, hops=3):
    return g_hop_in(L, start=start, hops=hops, height=-100, each=10)


def g_fall(L):
    return [k(0, IC, dy=-820, aL=140, aR=140), k(14, OQ, sy=0.78, aL=60, aR=60), k(19, IC, dy=-24, sy=1.05),
            k(24, OQ, sy=0.94), k(28)]


def g_welcome(L):
    wide = dict(aL=112, aR=112, hy=4, sy=0.97)
    return [k(0, OQ), k(10, None, **wide), k(38, OQ, **wide), k(46, OQ, aL=125, aR=125, hr=-6), k(56, OQ, **wide), k(68)]


def g_cheer(L):
    up, top = dict(aL=150, aR=150), dict(aL=172, aR=172)
    return [k(0, OQ), k(4, OC, sy=0.9, **up), k(10, IC, dy=-72, **top), k(16, OC, sy=0.9, **up),
            k(22, IC, dy=-72, **top), k(28, OQ, sy=0.9, **up), k(36)]


def g_talk_move(L):
    return [k(0, IOQ), k(10, IOQ, aR=72, rot=3, hr=5), k(25, IOQ, aR=38, aL=30, rot=-3, hr=-5),
            k(40, IOQ, aR=72, rot=3, hr=4), k(55, IOQ, aL=50, rot=-2), k(70)]


def g_jump(L):
    return [k(0, OQ), k(5, OC, sy=0.84, dy=5, aL=30, aR=30), k(12, IC, dy=-135, sy=1.08, aL=160, aR=160),
            k(19, OQ, sy=0.84), k(25)]


def g_hop_caterpillar(L):
    return [k(0, OQ), k(4, IC, dx=-24, dy=-36), k(8, OQ, dx=-40, sy=0.9), k(12, IC, dx=-20, dy=-36),
            k(16, OQ, sy=0.9), k(20)]


def g_wiggle(L):
    keys = [k(0, SINE)]
    for i in range(1, 7):
        keys.append(k(i * 3, SINE, rot=9 if i % 2 else -9, hr=-6 if i % 2 else 6))
    keys.append(k(22))
    return keys


def g_pivot_left(L):
    return [k(0, IOQ), k(6, IOQ, sx=0.12, rot=-4), k(12, None, sx=-1), k(18, IOQ, sx=-1), k(24, IOQ, sx=0.12),
            k(30)]


def g_pivot_right(L):
    return [k(0, IOQ), k(6, IOQ, sx=0.12, rot=4), k(12, None, sx=-1, hr=8), k(18, IOQ, sx=-1, hr=8),
            k(24, IOQ, sx=0.12), k(30)]


def g_hide(L):
    return [k(0, OQ), k(4, IC, dy=-20, sy=1.05), k(12, None, **HIDDEN)]


def g_put_on_hat(L):
    # The head's own hat goes at frame 7 of the stretch and comes back at 62; in between the
    # body's hat is lifted off and put back on.
    up = dict(aL=168, aR=168, hy=2)
    return [k(0, OQ), k(6, None, **up), k(7, SINE, **up), k(20, SINE, aL=178, aR=178, dy=-4, lift=46),
            k(42, SINE, aL=178, aR=178, dy=-4, lift=46), k(58, OQ, **up), k(62, OQ, **up), k(72)]


def g_get_bread(L):
    reach = dict(rot=11, aR=85, dx=12, hr=8)
    return [k(0, OQ), k(10, None, **reach), k(22, OQ, **reach), k(34, OQ, aR=40, hr=-4), k(50, OQ, aR=40), k(60)]


def g_row(L):
    keys = [k(0, SINE, aR=30)]
    t = 0
    for i in range(8):
        t += 10
        keys.append(k(t, SINE, aR=95 if i % 2 == 0 else 30, rot=4 if i % 2 == 0 else -4,
                      tool=-35 if i % 2 == 0 else 25))
    keys.append(k(t + 8))
    return keys


def g_cut_hair(L):
    keys = [k(0, OQ), k(8, LIN, aR=135, hr=-8)]
    t = 8
    for i in range(20):
        t += 4
        keys.append(k(t, LIN, aR=125 if i % 2 else 145, tool=20 if i % 2 else -10, hr=-8))
    keys += [k(t + 8, OQ, aR=135, hr=-8), k(t + 18)]
    return keys


def g_idle_loop(L):
    keys = [k(0, SINE)]
    t = 0
    while t + 40 < L - 1:
        keys += [k(t + 20, SINE, sy=1.035, hy=-2, hr=2), k(t + 40, SINE)]
        t += 40
    keys.append(k(L - 1))
    return keys


def g_idle_long(L):
    keys = [k(0, SINE)]
    t = 0
    look = 0
    while t + 60 < L - 30:
        look += 1
        keys += [k(t + 20, SINE, sy=1.03, hr=6 if look % 2 else -6), k(t + 40, SINE, sy=1.0, hr=0), k(t + 60, SINE)]
        t += 60
    keys.append(k(min(L - 1, t + 20)))
    return keys


def g_float_loop(L):
    keys = [k(0, SINE, dy=-120)]
    t = 0
    while t + 54 < L - 1:
        keys += [k(t + 27, SINE, dy=-140, rot=3, aL=40, aR=40), k(t + 54, SINE, dy=-120, rot=-2)]
        t += 54
    keys.append(k(L - 1, None, dy=-120))
    return keys


def g_pose(L):
    return [k(0)]


GESTURES = {
    'settle': g_settle, 'look': g_look, 'pose': g_pose,
    'dip': g_dip, 'hop': g_hop, 'correct': g_correct, 'incorrect': g_incorrect, 'raiseHands': g_raise_hands,
    'leanLeft': g_lean_left, 'leanRight': lambda L: mirrored(g_lean_left(L)),
    'pointLeft': g_point_left, 'pointRight': lambda L: mirrored(g_point_left(L)),
    'headTiltLeft': g_tilt_left, 'headTiltLeftExit': g_tilt_left_exit,
    'headTiltRight': lambda L: mirrored(g_tilt_left(L)), 'headTiltRightExit': lambda L: mirrored(g_tilt_left_exit(L)),
    'headsUpRight': g_heads_up_right, 'headsUpRightExit': g_heads_up_right_exit,
    'headsUpLeft': lambda L: mirrored(g_heads_up_right(L)), 'headsUpLeftExit': lambda L: mirrored(g_heads_up_right_exit(L)),
    'shiftLeft': g_shift_left, 'shiftRight': lambda L: mirrored(g_shift_left(L)),
    'waveRight': g_wave_right, 'waveLeft': lambda L: mirrored(g_wave_right(L)),
    'walkIn': g_walk_in, 'hopIn': g_hop_in, 'flyIn': g_fly_in, 'slitherIn': g_slither_in,
    'jumpIntoSceneFromSide': g_jump_in_side,
    'jumpIntoSceneFromFarSide': lambda L: g_jump_in_side(L, start=1000, hops=4),
    'fall': g_fall, 'welcome': g_welcome, 'cheer': g_cheer, 'talkMove1': g_talk_move, 'jump': g_jump,
    'hopForCaterpillar': g_hop_caterpillar, 'wiggle': g_wiggle, 'pivotLeft': g_pivot_left,
    'pivotRight': g_pivot_right, 'hide': g_hide, 'putOnHat': g_put_on_hat, 'getBread': g_get_bread,
    'rowWithStick': g_row, 'cutHair': g_cut_hair, 'idleLoop': g_idle_loop, 'idleLong': g_idle_long,
    'floatingLoop': g_float_loop,
}


def fit(keys, L):
    """Squeezes a gesture into a stretch of L frames; offsets stay distinct and below L."""
    last = max(t for t, _, _ in keys)
    if last <= L - 1:
        return keys
    out, prev = [], -1
    for t, p, e in keys:
        nt = int(round(t * (L - 1) / last)) if last else 0
        if nt <= prev:
            if out:
                out[-1] = (out[-1][0], p, e)
            continue
        out.append((nt, p, e))
        prev = nt
    return out


# --- rigs -------------------------------------------------------------------------------------

class Part:
    def __init__(self, name, sym, role, x=0.0, y=0.0, rot=0.0, sx=1.0, sy=1.0, span=None, extra=None):
        self.name, self.sym, self.role = name, sym, role
        self.x, self.y, self.rot, self.sx, self.sy = x, y, rot, sx, sy
        self.span = span
        self.extra = extra or {}


def limb_angle(part, raised):
    """How far a limb swings out from hanging down when a pose raises it by `raised` degrees: its
    rest angle added, or, for a limb with angles of its own (rest, pointing, raised high), the
    angle between them, so each animal's limb reaches out past its own body."""
    angles = part.extra.get('angles')
    if not angles:
        return part.rot + raised
    rest, point, high = angles
    if raised <= 0:
        return rest + raised
    if raised <= 100:
        return rest + (point - rest) * raised / 100
    if raised <= 165:
        return point + (high - point) * (raised - 100) / 65
    return high + raised - 165


def apply_pose(part, P, rig):
    sx, sy, rot = P['sx'], P['sy'], P['rot']
    sign = 1 if sx >= 0 else -1

    def whole(px, py):
        x, y = rotate(px * sx, py * sy, rot)
        return x + P['dx'], y + P['dy']

    role = part.role
    if role == 'shadow':
        lift = max(0.0, -P['dy'])
        k_ = max(0.35, 1 - lift / 350) * max(0.25, min(1.0, abs(sx) + 0.3)) * max(0.2, min(1.0, sy + 0.3))
        return {'x': P['dx'], 'y': 0, 'scaleX': part.sx * k_, 'scaleY': part.sy * k_}
    if role == 'head':
        x, y = whole(part.x + P['hx'], part.y + P['hy'])
        hs = 1 - (1 - sy) * 0.3 if sy > 0.3 else sy
        return {'x': x, 'y': y, 'rotation': rot + sign * P['hr'], 'scaleX': sx * part.sx, 'scaleY': hs * part.sy}
    if role in ('armL', 'armR'):
        a = limb_angle(part, P['aL']) if role == 'armL' else -limb_angle(part, P['aR'])
        x, y = whole(part.x, part.y)
        return {'x': x, 'y': y, 'rotation': rot + sign * a, 'scaleX': sx * part.sx, 'scaleY': sy * part.sy}
    if role == 'bodyHat':
        x, y = whole(part.x + P['hx'], part.y + P['hy'] - P['lift'])
        return {'x': x, 'y': y, 'rotation': rot + sign * P['hr'], 'scaleX': sx * part.sx, 'scaleY': sy * part.sy}
    if role == 'hand':
        arm = rig['armR']
        a = -limb_angle(arm, P['aR'])
        hx, hy = rotate(0, rig['armLength'], a)
        x, y = whole(arm.x + hx, arm.y + hy)
        return {'x': x, 'y': y, 'rotation': rot + sign * (a + 90 + P['tool'] + part.rot),
                'scaleX': sx * part.sx, 'scaleY': sy * part.sy}
    x, y = whole(part.x, part.y)
    return {'x': x, 'y': y, 'rotation': rot + sign * part.rot, 'scaleX': sx * part.sx, 'scaleY': sy * part.sy}


def build_timeline(rig, stretches, total, loops):
    """stretches: (first, last, gesture); loops: {jump frame: loop start frame} so the pose at the
    jump frame repeats the loop's first pose. Returns the per-part key lists."""
    frames_poses = []  # (frame, pose, ease)
    for first, last, gesture in stretches:
        L = last - first + 1
        keys = fit(GESTURES[gesture](L), L)
        for t, p, e in keys:
            frames_poses.append((first + t, p, e if first + t < last else None))
        if keys[-1][0] + first < last:
            frames_poses.append((last, keys[-1][1], None))
    per_part = {}
    for part in rig['parts']:
        if part.span:
            lo, hi = part.span
            sel = [(f, p, e) for f, p, e in frames_poses if lo <= f <= hi]
            if not sel or sel[0][0] != lo:
                before = [x for x in frames_poses if x[0] <= lo]
                base = before[-1][1] if before else pose()
                sel.insert(0, (lo, base, None))
            if sel[-1][0] == hi:
                sel[-1] = (sel[-1][0], sel[-1][1], None)
        else:
            sel = frames_poses
        per_part[part.name] = [(f, apply_pose(part, p, rig), e) for f, p, e in sel]
    return per_part


def body_parts(rig):
    children = []
    for part in rig['parts']:
        keys = rig['keys'][part.name]
        if part.role == 'static':
            children.append(place(part.sym, part.name, frames=part.span, x=part.x, y=part.y))
            continue
        if part.role == 'shadow':
            # The shadow's look is the scenes' (they may hide it): only its geometry is keyed.
            keys = [(f, {kk: v for kk, v in p.items() if kk in ('x', 'y', 'scaleX', 'scaleY')}, e) for f, p, e in keys]
        children.append(place(part.sym, part.name or None, frames=part.span, keys=keys))
    return children


# --- the characters ---------------------------------------------------------------------------

HEAD_Y = -185
ARM_LENGTH_FACE = 54
ARM_LENGTH_FULL = 34

# The characters' timelines: tools/data/characters.json. Template stretch 12 is one frame long: it
# holds the return from the coloring clip's heads-up, which the head's own turn back to the centre
# accompanies; the heads-up that the pick-accent levels cue over and over has a stretch long enough
# to move into its pose.
CHARACTERS = data.table('characters')

GESTURES['hopInBoing'] = lambda L: g_hop_in(L, hops=4, each=20, height=-110)


def protagonist_stretches(stretches):
    out, first = [], 1
    for end, label in stretches:
        gesture = label or ('settle' if first == 1 else ('pose' if end - first < 2 else 'look'))
        out.append((first, end, label, gesture))
        first = end + 1
    return out


def animal_stretches(animal):
    out, first = [], 1
    for end, label in zip(CHARACTERS['layouts'][animal['layout']], CHARACTERS['templateLabels']):
        out.append((first, end, label, label))
        first = end + 1
    return out + [tuple(s) for s in animal['stretches']]


def cue_frame(cue):
    return int(cue.split()[0])


def character_cues(stretches, cues):
    """The cue sheet of a character: a stop on the last frame of every stretch that no cue of its
    own jumps from into a loop, then the character's cues, in frame order (within a frame the stop
    first, then the cues as listed)."""
    loops = {cue_frame(c) for c in cues if c.split()[1:3] in (['self', 'gotoAndPlay'], ['self', 'gotoAndStop'])}
    stops = ['%d self stop' % last for _, last, _, _ in stretches if last not in loops]
    return sorted(stops + cues, key=cue_frame)


def oryx_body():
    dark = '#2b2826'
    return [], [rect(-26, -34, 18, 12, fill=dark), rect(8, -34, 18, 12, fill=dark),
                path('M -40 -112 Q -44 -84 -30 -58', stroke='#c9c4b8', sw=5),
                path('M 40 -112 Q 44 -84 30 -58', stroke='#c9c4b8', sw=5)]


def gazelle_body():
    return [], [path('M -42 -96 Q -40 -74 -26 -56', stroke='#6d4c2f', sw=7),
                path('M 42 -96 Q 40 -74 26 -56', stroke='#6d4c2f', sw=7),
                ellipse(-17, -4, 13, 7, fill='#4e3b2a'), ellipse(17, -4, 13, 7, fill='#4e3b2a')]


def meerkat_body():
    # the thin tail, its dark tip on the ground beside the feet
    return [path('M 20 -40 Q 62 -36 58 -4', stroke='#7a5a3a', sw=11), path('M 20 -40 Q 62 -36 58 -4', stroke='#c9a27a', sw=7),
            ellipse(57, -6, 5, 8, fill='#3e2a1e')], [ellipse(0, -80, 20, 30, fill='#ecd9bb')]


def elephant_body():
    return [], [ellipse(-17, -4, 14, 7, fill='#eeeeee', stroke='#7a7a7a', sw=1.5),
                ellipse(17, -4, 14, 7, fill='#eeeeee', stroke='#7a7a7a', sw=1.5),
                path('M -22 -3 L -22 -8 M -16 -2 L -16 -8 M 16 -2 L 16 -8 M 22 -3 L 22 -8', stroke='#9e9e9e', sw=1.5)]


# Face characters: head symbol, head instance, body colours (body, belly, line[, extra art]), tail,
# and where the head stands.
FACE_CHARS = {
    'VelkaActor': ('Velka_Head2', 'velkaActorHead', 'girl', None),
    'TemborActor': ('Tembor_Head2', 'temborActorHead', 'boy', None),
    'LionActor': ('Lion_Head2', 'lionActorHead', ('#f6b936', '#ffe0a0', '#b07a10'), 'lionTail'),
    'CowActor': ('Cow_Head2', 'cowActorHead', ('#fafafa', '#ffd1c1', '#6d6d6d'), 'cowTailMC'),
    'DragonActor': ('Dragon_Head2', 'dragonActorHead', ('#43a047', '#c5e1a5', '#1b5e20'), 'dragonTailMC'),
    'BearActor': ('BearHead', 'bearActorHead', ('#8d5a3b', '#c98a52', '#4e2c17'), None),
    'WolfActor': ('Wolf_Head', 'wolfActorHead', ('#9e9e9e', '#e0e0e0', '#5f5f5f'), None),
    'RacoonActor': ('Raccoon_Head', 'raccoonActorHead', ('#8d8d8d', '#e6e6e6', '#555555'), 'raccoonTail'),
    'FrogActor': ('Frog_Head', 'frogActorHead', ('#9ccc3c', '#e6f2c0', '#55802a'), None),
    'DogActor': ('Dog_Head', 'dogActorHead', ('#f1dcb4', '#fff6e3', '#a0815a'), None),
    'CatActor': ('Cat_Head', 'catActorHead', ('#ffb74d', '#ffe0b2', '#c77c02'), None),
    # drawn heads on the same standing bodies
    'ElephantActor': ('Elephant_Head', 'elephantActorHead', ('#bdbdbd', '#d9d9d9', '#7a7a7a', elephant_body), None,
                      -182),
    'OryxActor': ('Oryx_Head', 'oryxActorHead', ('#f3f0e8', '#ffffff', '#9e9a90', oryx_body), None, -168),
    'GazelleActor': ('Gazelle_Head', 'gazelleActorHead', ('#d9a066', '#fff8ec', '#8d5a30', gazelle_body), None,
                     -170),
    'MeetkatActor': ('Meetkat_Head', 'meetkatActorHead', ('#c9a27a', '#ecd9bb', '#7a5a3a', meerkat_body), None,
                     -168),
}


# Standing characters whose head would hide arms raised behind it.
ARMS_OVER_HEAD = {'ElephantActor'}


# --- the animals' own limbs: drawn hanging down from the shoulder at (0, 0) ------------------

# Each limb has an outline darker than the animal, so that it still shows where it crosses the
# animal's own picture of the same colour.

def limb_tail_tip():
    return [path('M -8 0 Q -10 24 -4 40 Q 2 50 9 45 Q 4 40 3 30 Q 4 14 8 0 Z', fill='#bed04a', stroke='#93a832', sw=2),
            path('M -1 4 Q -3 22 0 36', stroke='#dde889', sw=3)]


def limb_insect_leg(col, joint, line, length=28):
    L = length
    return [rect(-4.5, -3, 9, L, fill=col, stroke=line, sw=2, radius=4.5),
            path(d('M', -3.5, L - 5, 'L', -13, L + 20, 'L', -5, L + 22, 'L', 3.5, L - 3, 'Z'), fill=joint,
                 stroke=line, sw=2),
            ellipse(-10, L + 22, 8, 4, fill=joint, stroke=line, sw=1.5)]


def limb_hoof(col, hoof, line=None, length=34):
    return [rect(-7, -4, 14, length, fill=col, stroke=line, sw=2 if line else None, radius=7),
            rect(-7.5, length - 8, 15, 10, fill=hoof, radius=4)]


def limb_flipper(length=40):
    L = length
    return [path(d('M', -9, -4, 'L', 9, -4, 'Q', 13, L * 0.6, 4, L, 'Q', -4, L + 4, -10, L - 2, 'Q', -13, L / 2,
                          -9, -4, 'Z'), fill='#c6d95a', stroke='#6f7f1c', sw=2.2),
            path(d('M', -6, L - 6, 'L', -4, L - 2, 'M', 0, L - 4, 'L', 1, L, 'M', 5, L - 7, 'L', 7, L - 3),
                 stroke='#6f7f1c', sw=2)]


def limb_wing(col, line, tip, bar=None, length=50, width=13):
    w, L = width, length
    art = [path(d('M', -w, -3, 'Q', -w * 1.5, L * 0.55, -1, L, 'Q', w * 1.3, L * 0.55, w, -3, 'Z'),
                fill=col, stroke=line, sw=2),
           path(d('M', -w * 0.7, L * 0.62, 'Q', -w * 0.5, L * 0.86, -1, L, 'Q', w * 0.6, L * 0.84, w * 0.75,
                         L * 0.6, 'Q', 0, L * 0.7, -w * 0.7, L * 0.62, 'Z'), fill=tip)]
    if bar:
        art.append(path(d('M', -w * 0.8, L * 0.3, 'L', w * 0.8, L * 0.36, 'M', -w * 0.8, L * 0.44, 'L', w * 0.8,
                                 L * 0.5), stroke=bar, sw=2.2))
    return art


def limb_spider_leg():
    # a front leg, bent at the knee, lighter than the legs of the picture
    line = '#2f3134'
    return [rect(-4.5, -3, 9, 40, fill='#8d9297', stroke=line, sw=2, radius=4.5),
            path('M -4 35 L -16 66 L -7 69 L 4 38 Z', fill='#7d8287', stroke=line, sw=2),
            circle(-11.5, 67.5, 5.5, fill='#8d9297', stroke=line, sw=1.8)]


def limb_claw():
    line = '#a8320a'
    return [rect(-4.5, -3, 9, 40, fill='#ff7a33', stroke=line, sw=2, radius=4.5),
            path('M -1 34 Q -16 43 -9 60 Q -4 50 0 45 Z', fill='#ff9a3c', stroke=line, sw=2),
            path('M 1 34 Q 16 43 9 60 Q 4 50 0 45 Z', fill='#ff9a3c', stroke=line, sw=2)]


def limb_small_arm(col, hand, line, length=30):
    return [rect(-4.5, -3, 9, length, fill=col, stroke=line, sw=1.8, radius=4.5),
            circle(0, length, 6.5, fill=hand, stroke=line, sw=1.8)]


def pigeon_body():
    line = '#9e9e9e'
    feet = '#e57373'
    art = []
    for s in (1, -1):
        art += [rect(s * -13 - 3, -26, 6, 25, fill=feet, radius=3),
                path(d('M', s * -13, -2, 'L', s * -22, 2, 'M', s * -13, -2, 'L', s * -13, 3, 'M', s * -13, -2,
                              'L', s * -5, 2), stroke=feet, sw=3.5)]
    art += [ellipse(0, -118, 26, 18, fill='#ececec', stroke=line, sw=2.5),
            ellipse(0, -72, 44, 52, fill='#ececec', stroke=line, sw=2.5), ellipse(0, -118, 24, 15, fill='#ececec'),
            ellipse(0, -64, 28, 34, fill='#f8f8f8')]
    return art


def falcon_body():
    line = '#2f3b46'
    feet = '#ffc928'
    art = [polygon([-15, -44, 15, -44, 12, -12, 0, -8, -12, -12], fill='#3d4b58', stroke=line, sw=2)]
    for s in (1, -1):
        art += [rect(s * -12 - 3.5, -32, 7, 30, fill=feet, radius=3.5),
                path(d('M', s * -12, -3, 'L', s * -21, 2, 'M', s * -12, -3, 'L', s * -12, 3, 'M', s * -12, -3,
                              'L', s * -3, 2), stroke=feet, sw=4)]
    art += [ellipse(0, -90, 42, 58, fill='#56697a', stroke=line, sw=2.5), ellipse(0, -82, 29, 45, fill='#f5ead6')]
    for y in (-104, -90, -76, -62):
        art.append(path(d('M', -14, y, 'Q', -10, y + 4, -6, y, 'M', 6, y, 'Q', 10, y + 4, 14, y,
                                 'M', -4, y + 7, 'Q', 0, y + 11, 4, y + 7), stroke='#8a7560', sw=2))
    return art


def stork_body():
    line = '#9aa3ab'
    legs = '#e53935'
    art = []
    for s in (1, -1):
        art += [rect(s * -11 - 2.5, -94, 5, 92, fill=legs, radius=2.5), circle(s * -11, -46, 3.6, fill=legs),
                path(d('M', s * -11, -2, 'L', s * -20, 2, 'M', s * -11, -2, 'L', s * -11, 3, 'M', s * -11, -2,
                              'L', s * -2, 2), stroke=legs, sw=3)]
    art += [rect(-10, -196, 20, 56, fill='#f7f7f7', stroke=line, sw=2.5, radius=10),
            ellipse(0, -124, 38, 40, fill='#f7f7f7', stroke=line, sw=2.5),
            path('M -34 -108 Q 0 -70 34 -108 Q 24 -88 0 -84 Q -24 -88 -34 -108 Z', fill='#2b2b2b'),
            rect(-8, -190, 16, 60, fill='#f7f7f7', radius=8)]
    return art


# Animals that are not standing bodies: the body (an emoji picture: glyph, size, how far its
# bottom lies below its centre; or drawn art), the head symbol and instance and where the head
# stands, the tail, and the limbs: art, shoulders (None where the animal has only one), and per
# limb the angles at rest, pointing and raised (degrees outwards from hanging down), the distance
# to the hand, and whether the limbs stand over the head.
ANIMAL_RIGS = {
    'SnakeActor': dict(body=('🐍', 200, 0.45), head=('Snake_Head', 'snakeActorHead', -20, -148),
                       limb=(limb_tail_tip, (-34, -40), None), angles=((-80, 95, 130), None), hand=44),
    'GrashopperActor': dict(body=('🦗', 210, 0.38), head=('GrasshopperHead', 'grasshopperActorHead', -62, -63),
                            limb=(lambda: limb_insect_leg('#c9ab92', '#a8876f', '#5a3e2e', 34), (-64, -36), (-26, -46)),
                            angles=((40, 95, 138), (10, 100, 150)), hand=56, over_head=True),
    'PigeonActor': dict(body=pigeon_body, head=('PigeonHead', 'pigeonActorHead', 0, -146), tail=('pigeonActorTail', 28, -44),
                        limb=(lambda: limb_wing('#dedede', '#9e9e9e', '#bdbdbd', '#c4c4c4', 52, 13), (-36, -100), (36, -100)),
                        angles=((10, 100, 160), (10, 100, 160)), hand=52),
    'GoatActor': dict(body=('🐐', 200, 0.45), head=('Goat_Head', 'goatActorHead', -30, -110),
                      limb=(lambda: limb_hoof('#c49a6c', '#4d4d4d', '#5d4037', 58), (-34, -62), (-8, -64)),
                      angles=((4, 100, 125), (-4, 100, 150)), hand=60),
    'GiraffeActor': dict(body=('🦒', 230, 0.47), head=('Giraffe_Head', 'giraffeActorHead', -44, -178),
                         limb=(lambda: limb_hoof('#f8b22a', '#6b4a2e', '#b86e00', 42), (-24, -104), (-6, -108)),
                         angles=((8, 100, 135), (-4, 100, 150)), hand=48),
    'TurtleActor': dict(body=('🐢', 200, 0.42), head=('Turtle_Head', 'turtleActorHead', -55, -80),
                        limb=(lambda: limb_flipper(50), (-60, -32), (10, -44)), angles=((55, 92, 130), (-35, 100, 150)), hand=50,
                        over_head=True),
    'FalconActor': dict(body=falcon_body, head=('Falcon_Head', 'falconActorHead', 0, -166),
                        limb=(lambda: limb_wing('#56697a', '#2f3b46', '#2f3b46', '#8fa1b1', 64, 13), (-36, -124),
                              (36, -124)), angles=((8, 100, 160), (8, 100, 160)), hand=64),
    'ChickActor': dict(body=('🐤', 190, 0.46), head=('Chick_Head', 'chickActorHead', -42, -122),
                       limb=(lambda: limb_wing('#ffc933', '#c76e00', '#ff9f00', None, 60, 15), (-56, -62), (26, -88)),
                       angles=((35, 92, 125), (14, 100, 150)), hand=60, over_head=True),
    'PeacockActor': dict(body=('🦚', 210, 0.45), head=('Peacock_Head', 'peacockActorHead', -4, -128),
                         limb=(lambda: limb_wing('#2f8fe8', '#0b2e66', '#0d47a1', '#9fd0ff', 58, 13), (-20, -92),
                               (20, -92)), angles=((12, 95, 135), (12, 95, 135)), hand=58),
    'SpiderActor': dict(body=('🕷️', 190, 0.45), head=('Spider_Head', 'spiderActorHead', -3, -62),
                        limb=(limb_spider_leg, (-24, -70), (18, -70)), angles=((35, 100, 140), (35, 100, 140)), hand=68),
    'CrowActor': dict(body=('🐦\u200d⬛', 190, 0.42), head=('Crow_Head', 'crowActorHead', -44, -112),
                      limb=(lambda: limb_wing('#6e6e6e', '#141414', '#333333', '#8c8c8c', 62, 14), (-44, -58), (18, -80)),
                      angles=((16, 95, 125), (30, 100, 150)), hand=62, over_head=True),
    'ShrimpActor': dict(body=('🦐', 200, 0.38), head=('Shrimp_Head', 'shrimpActorHead', -42, -92),
                        limb=(limb_claw, (-50, -58), (-14, -62)), angles=((10, 96, 125), (-10, 100, 150)), hand=56,
                        over_head=True),
    'StorkActor': dict(body=stork_body, head=('Stork_Head', 'storkActorHead', 0, -198),
                       limb=(lambda: limb_wing('#f7f7f7', '#9aa3ab', '#2b2b2b', None, 58, 12), (-32, -142), (32, -142)),
                       angles=((8, 100, 160), (8, 100, 160)), hand=58),
    'BatActor': dict(body=('🦇', 210, 0.3), head=('Bat_Head', 'batActorHead', 0, -84),
                     limb=(lambda: limb_small_arm('#c49a80', '#e6c2a8', '#5e3b2e', 36), (-14, -62), (14, -62)),
                     angles=((20, 100, 125), (20, 100, 125)), hand=36),
    'CaterpillarActor': dict(body=('🐛', 200, 0.45), head=('Caterpillar_Head', 'caterpillarActorHead', -40, -146),
                             limb=(lambda: limb_small_arm('#b7d019', '#7a8f1e', '#55671a', 38), (-56, -100), (-22, -98)),
                             angles=((14, 100, 125), (-4, 100, 150)), hand=38),
}


def face_body_art(style):
    if style == 'girl':
        skin, line = '#f8c68f', '#b9773a'
        return [
            rect(-22, -50, 14, 48, fill=skin, stroke=line, sw=1.5, radius=7),
            rect(8, -50, 14, 48, fill=skin, stroke=line, sw=1.5, radius=7),
            ellipse(-16, -4, 13, 6, fill='#d81b60'), ellipse(16, -4, 13, 6, fill='#d81b60'),
            polygon([-26, -142, 26, -142, 54, -44, -54, -44], fill='#ec407a', stroke='#ad1457', sw=2.5),
            rect(-54, -56, 108, 10, fill='#f8bbd0', radius=5),
            path('M -16 -142 Q 0 -124 16 -142', fill='#ffffff', stroke='#ad1457', sw=2),
            circle(-14, -96, 5, fill='#fce4ec'), circle(12, -84, 5, fill='#fce4ec'), circle(-4, -70, 5, fill='#fce4ec'),
        ]
    if style == 'boy':
        skin, line = '#f8c68f', '#b9773a'
        return [
            rect(-22, -50, 14, 48, fill=skin, stroke=line, sw=1.5, radius=7),
            rect(8, -50, 14, 48, fill=skin, stroke=line, sw=1.5, radius=7),
            ellipse(-16, -4, 14, 6, fill='#5d4037'), ellipse(16, -4, 14, 6, fill='#5d4037'),
            rect(-32, -76, 64, 34, fill='#1e3a8a', stroke='#0d1b4a', sw=2, radius=6),
            rect(-38, -144, 76, 78, fill='#43a047', stroke='#2e7d32', sw=2.5, radius=20),
            rect(-38, -112, 76, 12, fill='#fdd835'),
            path('M -14 -144 L 0 -128 L 14 -144', stroke='#2e7d32', sw=2.5),
        ]
    body, belly, line = style[:3]
    art = [
        rect(-26, -52, 18, 50, fill=body, stroke=line, sw=2, radius=9),
        rect(8, -52, 18, 50, fill=body, stroke=line, sw=2, radius=9),
        ellipse(-17, -4, 13, 7, fill=belly, stroke=line, sw=1.5), ellipse(17, -4, 13, 7, fill=belly, stroke=line, sw=1.5),
        ellipse(0, -90, 44, 54, fill=body, stroke=line, sw=2.5),
        ellipse(0, -80, 27, 34, fill=belly),
    ]
    if body == '#fafafa':  # the cow's spots
        art += [ellipse(-24, -108, 12, 9, fill='#8d5a3b'), ellipse(28, -74, 10, 13, fill='#8d5a3b')]
    if len(style) > 3:
        behind, front = style[3]()
        art = behind + art + front
    return art


def arm_symbol(name, limb, hand, line, length, width):
    return symbol(name, art=[rect(-width / 2, -4, width, length + 4, fill=limb, stroke=line, sw=1.5, radius=width / 2),
                             circle(0, length, width * 0.66, fill=hand, stroke=line, sw=1.5)])


def tail_symbols(cls, inst, col, line):
    art_name, sym = cls + '_TailArt', cls + '_Tail'
    if inst == 'lionTail':
        art = [path('M 0 0 Q 40 10 50 -40', stroke=line, sw=9), path('M 0 0 Q 40 10 50 -40', stroke=col, sw=6),
               circle(50, -44, 11, fill='#8d5a3b')]
    elif inst == 'cowTailMC':
        art = [path('M 0 0 Q 34 16 42 -32', stroke='#6d6d6d', sw=5), ellipse(42, -38, 6, 10, fill='#5d4037')]
    elif inst == 'dragonTailMC':
        art = [path('M 0 -8 Q 40 0 62 -36 L 70 -28 Q 44 16 0 10 Z', fill=col, stroke=line, sw=2),
               polygon([20, -6, 28, -20, 34, -4], fill='#fdd835'), polygon([40, -12, 50, -28, 52, -10], fill='#fdd835')]
    elif inst == 'raccoonTail':
        art = [ellipse(26, -18, 30, 13, fill='#8d8d8d', stroke='#444444', sw=2),
               ellipse(18, -16, 5, 12, fill='#444444'), ellipse(34, -20, 5, 12, fill='#444444'), ellipse(50, -24, 4, 8, fill='#444444')]
    else:  # the pigeon's fan
        art = [polygon([0, 0, 46, -24, 52, -6], fill='#e0e0e0', stroke='#9e9e9e', sw=2),
               polygon([0, 0, 50, 6, 44, 22], fill='#eeeeee', stroke='#9e9e9e', sw=2)]
    wag = [(2, {'rotation': 0}, SINE), (4, {'rotation': 24}, SINE), (7, {'rotation': -22}, SINE),
           (10, {'rotation': 24}, SINE), (13, {'rotation': -18}, SINE), (16, {'rotation': 0}, None)]
    return [symbol(sym, frames=16, cls='CharacterPartMC', labels=[('wag', 2)],
                   children=[place(art_name, 'tailArt', keys=wag)]),
            symbol(art_name, art=art)]


def extra_symbols():
    flame = [polygon([-14, 0, 0, 46, 14, 0], fill='#ff9800'), polygon([-7, 0, 0, 28, 7, 0], fill='#ffeb3b')]
    return [
        symbol('ActorShadow', art=[ellipse(0, 0, 56, 11, fill='#00000030')]),
        symbol('EmptyLimb'),
        # The lion's jet wings: folded until "fireOn", then their jets burn.
        symbol('LionWings', frames=2, cls='CharacterPartMC', labels=[('fireOn', 2)],
               art=[ellipse(-58, -10, 46, 22, fill='#eceff1', stroke='#90a4ae', sw=2.5),
                    ellipse(58, -10, 46, 22, fill='#eceff1', stroke='#90a4ae', sw=2.5),
                    rect(-70, 8, 20, 16, fill='#90a4ae', radius=4), rect(50, 8, 20, 16, fill='#90a4ae', radius=4)],
               children=[place('LionJetFlame', 'jetLeft', frames=(2, 2), x=-60, y=24),
                         place('LionJetFlame', 'jetRight', frames=(2, 2), x=60, y=24)]),
        symbol('LionJetFlame', frames=4, art=[
            *framed(flame, (1, 2)),
            *framed([polygon([-12, 0, 0, 36, 12, 0], fill='#ff7043'), polygon([-6, 0, 0, 22, 6, 0], fill='#fff176')],
                    (3, 4))]),
        # Spread, the feathers stand out above the bird's own tail; at "half" they fold away behind it.
        symbol('PeacockFeather', frames=2, cls='CharacterPartMC', labels=[('full', 1), ('half', 2)], art=[
            ellipse(0, -100, 24, 100, fill='#43a047', stroke='#1b5e20', sw=2.5, frames=(1, 1)),
            circle(0, -176, 17, fill='#1565c0', stroke='#fdd835', sw=4, frames=(1, 1)),
            circle(0, -120, 11, fill='#1565c0', stroke='#fdd835', sw=3, frames=(1, 1)),
            ellipse(0, -45, 14, 45, fill='#43a047', stroke='#1b5e20', sw=2, frames=(2, 2)),
            circle(0, -78, 9, fill='#1565c0', stroke='#fdd835', sw=2.5, frames=(2, 2))]),
        symbol('CaterpillarTool', frames=2, cls='CharacterPartMC', labels=[('none', 1), ('paddle', 2)], art=[
            rect(-4, -70, 8, 120, fill='#8d6e63', stroke='#4e342e', sw=1.5, radius=3, frames=(2, 2)),
            ellipse(0, 58, 14, 26, fill='#a1887f', stroke='#4e342e', sw=2, frames=(2, 2))]),
        symbol('DragonBread', art=[glyph('🍞', 0, 0, 44)]),
        symbol('CatScissors', art=[glyph('✂️', 0, 0, 40)]),
    ]


def face_rig(cls):
    head_sym, head_name, style, tail, *head_y = FACE_CHARS[cls]
    head_y = head_y[0] if head_y else HEAD_Y
    if style in ('girl', 'boy'):
        limb, hand, line = ('#ec407a' if style == 'girl' else '#43a047'), '#f8c68f', '#7a4a20'
    else:
        limb, hand, line = style[0], style[1], style[2]
    parts = [Part('shadowMC', 'ActorShadow', 'shadow')]
    if tail:
        parts.append(Part(tail, cls + '_Tail', 'body', x=30, y=-62))
    arm_r = Part('armR', cls + '_Arm', 'armR', x=33, y=-124, rot=14)
    arms = [Part('armL', cls + '_Arm', 'armL', x=-33, y=-124, rot=14), arm_r]
    head = Part(head_name, head_sym, 'head', y=head_y)
    if cls in ARMS_OVER_HEAD:
        # Raised, the arms spread out over the big ears, where they still show.
        for arm in arms:
            arm.extra = {'angles': (14, 100, 140)}
        parts += [Part('body', cls + '_Body', 'body'), head] + arms
    else:
        parts += arms + [Part('body', cls + '_Body', 'body'), head]
    symbols = [symbol(cls + '_Body', art=face_body_art(style)),
               arm_symbol(cls + '_Arm', limb, hand, line, ARM_LENGTH_FACE, 15)]
    if tail:
        symbols += tail_symbols(cls, tail, style[0], style[2])
    return {'parts': parts, 'armR': arm_r, 'armLength': ARM_LENGTH_FACE, 'headY': head_y}, symbols


def animal_rig(cls):
    plan = ANIMAL_RIGS[cls]
    head_sym, head_name, hx, hy = plan['head']
    body = plan['body']
    if callable(body):
        body_art, size, cy = body(), 190, -95
    else:
        g, size, base = body
        cy = -base * size
        body_art = [glyph(g, 0, cy, size)]
    art_fn, shoulder_l, shoulder_r = plan['limb']
    angles_l, angles_r = plan['angles']
    parts = [Part('shadowMC', 'ActorShadow', 'shadow', sx=size / 190, sy=size / 190)]
    if plan.get('tail'):
        tail, tx, ty = plan['tail']
        parts.append(Part(tail, cls + '_Tail', 'body', x=tx, y=ty))
    parts.append(Part('body', cls + '_Body', 'body'))
    # The limbs stand in front of the body, so every gesture that uses them shows them.
    limbs = []
    for role, shoulder, angles in (('armL', shoulder_l, angles_l), ('armR', shoulder_r, angles_r)):
        sym = cls + '_Arm' if shoulder else 'EmptyLimb'
        x, y = shoulder or (0, 0)
        limbs.append(Part(role, sym, role, x=x, y=y, rot=angles[0] if angles else 0,
                          extra={'angles': angles} if angles else None))
    head = Part(head_name, head_sym, 'head', x=hx, y=hy)
    parts += [head] + limbs if plan.get('over_head') else limbs + [head]
    symbols = [symbol(cls + '_Body', art=body_art), symbol(cls + '_Arm', art=art_fn())]
    if plan.get('tail'):
        symbols += tail_symbols(cls, plan['tail'][0], '#ececec', '#9e9e9e')
    return {'parts': parts, 'armR': limbs[1], 'armLength': plan['hand'], 'headY': hy, 'headX': hx,
            'size': size, 'cy': cy}, symbols


def add_extras(cls, rig):
    parts = rig['parts']
    body_index = next(i for i, p in enumerate(parts) if p.name == 'body')
    behind = []
    front = []
    if cls == 'LionActor':
        behind.append(Part('floatingWingsMC', 'LionWings', 'body', y=-118, span=(967, 1184)))
    if cls == 'PeacockActor':
        cy = rig['cy']
        for i, angle in enumerate((-38, 0, 38), start=1):
            behind.append(Part('peacockFeather%d' % i, 'PeacockFeather', 'body', x=0.02 * rig['size'], y=cy + 10,
                               rot=angle))
    if cls == 'CaterpillarActor':
        front.append(Part('toolMC', 'CaterpillarTool', 'hand'))
    if cls == 'DragonActor':
        front.append(Part('bread', 'DragonBread', 'hand', span=(630, 701), rot=-90))
    if cls == 'CatActor':
        front.append(Part('scissors', 'CatScissors', 'hand', span=(625, 790), rot=-90))
    if cls == 'TemborActor':
        # The hat the boy holds while the one on his head is hidden (frames 1583 to 1637).
        front.append(Part('hatMC', 'TemborCap', 'bodyHat', y=HEAD_Y - FACE_SIZE * 0.34, sx=0.78, sy=0.78,
                          span=(1583, 1637)))
    if cls == 'ChickActor':
        for i, (x, y) in enumerate([(-62, -60), (-34, -110), (-12, -40), (16, -120), (40, -70), (66, -100)], start=1):
            front.append(Part('enterSparkle%d' % i, 'ChickActor_EnterSparkle', 'static', x=x, y=y, span=(471, 543)))
    parts[body_index:body_index] = behind
    parts.extend(front)


def actor_symbols(cls):
    if cls in FACE_CHARS:
        rig, symbols = face_rig(cls)
    else:
        rig, symbols = animal_rig(cls)
    add_extras(cls, rig)
    if cls in CHARACTERS['protagonists']:
        character = CHARACTERS['protagonists'][cls]
        stretches = protagonist_stretches(character['stretches'])
        cues = character['cues']
    else:
        character = CHARACTERS['animals'][cls]
        stretches = animal_stretches(character)
        cues = CHARACTERS['templateCues'] + character['cues']
    total = stretches[-1][1]
    labels = [(label, first) for first, _, label, _ in stretches if label]
    rig['keys'] = build_timeline(rig, [(a, b, g) for a, b, _, g in stretches], total, None)
    actor = symbol(cls, frames=total, labels=labels, children=body_parts(rig),
                   cues=character_cues(stretches, cues))
    return [actor] + symbols


# --- ribbon jumps -----------------------------------------------------------------------------

RIBBON_FRAMES = 40


def ribbon_symbols(who):
    cls = 'RibbonJump3_' + who
    face = 'Velka_Head2' if who == 'Velka' else 'Tembor_Head2'
    head = 'velkaRibbonHead' if who == 'Velka' else 'temborRibbonHead'
    style = 'girl' if who == 'Velka' else 'boy'
    body_sym = cls + '_Body'
    arm_sym = cls + '_Arm'
    limb = '#ec407a' if who == 'Velka' else '#43a047'
    rig = {'parts': [Part('shadow', 'ActorShadow', 'shadow'),
                     Part('armL', arm_sym, 'armL', x=-33, y=-124, rot=14),
                     Part('armR', arm_sym, 'armR', x=33, y=-124, rot=14),
                     Part('body', body_sym, 'body'),
                     Part(head, face, 'head', y=HEAD_Y)],
           'armLength': ARM_LENGTH_FACE}
    rig['armR'] = rig['parts'][2]
    swing = dict(aL=60, aR=60)
    keys = [k(0, OQ, **swing), k(8, OC, sy=0.9, **swing), k(16, IC, dy=-70, aL=75, aR=75), k(24, OQ, sy=0.9, **swing),
            k(30, SINE, **swing), k(39, None, **swing)]
    per = {}
    for part in rig['parts']:
        per[part.name] = [(1 + t, apply_pose(part, p, rig), e) for t, p, e in keys]
    rig['keys'] = per
    children = body_parts(rig)
    # The rope swings round under the feet and over the head.
    rope_keys = []
    for i in range(0, RIBBON_FRAMES, 4):
        a = 2 * math.pi * i / RIBBON_FRAMES
        rope_keys.append((i + 1, {'scaleY': math.cos(a) * 1.0 + 0.0001, 'y': -120}, LIN))
    rope_keys.append((RIBBON_FRAMES, {'scaleY': 1, 'y': -120}, None))
    children.insert(1, place('RibbonRope', 'rope', keys=rope_keys))
    cues = ['%s %s %s' % (cue.split()[0], head, cue.split()[1]) for cue in CHARACTERS['ribbonCues']]
    return [symbol(cls, frames=RIBBON_FRAMES, children=children, cues=cues),
            symbol(body_sym, art=face_body_art(style)),
            arm_symbol(arm_sym, limb, '#f8c68f', '#7a4a20', ARM_LENGTH_FACE, 15)]


def rope_symbol():
    return symbol('RibbonRope', art=[path('M -70 0 Q -70 130 0 130 Q 70 130 70 0', stroke='#e53935', sw=5),
                                     circle(-70, 0, 6, fill='#8d6e63'), circle(70, 0, 6, fill='#8d6e63')])


# --- the showcase -----------------------------------------------------------------------------

# The showcase's order: the two children, then the animals in letter order.
ORDER = ['VelkaActor', 'TemborActor'] + [l['animalClass'] for l in data.letters()]
IDS = ['velka', 'tembor'] + [l['animal'] for l in data.letters()]


def showcase_symbol():
    children, art = [], [rect(0, 0, 1024, 768, fill='#dff3ff')]
    for i, (cls, cid) in enumerate(zip(ORDER, IDS)):
        col, row = i % 6, i // 6
        x, y = 85 + col * 171, 140 + row * 150
        art.append(ellipse(x, y, 64, 12, fill='#b7e4a5'))
        name = 'showcase' + cid[0].upper() + cid[1:]
        children.append(place(cls, name, x=x, y=y, scaleX=0.5, scaleY=0.5))
        label = cid if i < 2 else '%d %s' % (i - 1, cid)
        art.append(item('text', text=label, font='Comic Neue', size=14, color='#1d3557', x=x - 80, y=y + 2, width=160,
                         height=18))
    return symbol('ActorShowcase', children=children, art=art)


def main():
    heads, head_eyes_ = all_heads()
    write('Eyes.json', eye_parts() + lid_symbols() + [eye_symbol(n, NAMED_EYES[n]) for n in EYE_CLASSES] + head_eyes_)
    write('Mouth.json', mouth_symbols() + all_beaks())
    write('Heads.json', heads + [cap_symbol()])
    write('Parts.json', extra_symbols() + [rope_symbol()])
    for cls in ORDER:
        write('characters/%s.json' % cls, actor_symbols(cls))
    write('Ribbons.json', ribbon_symbols('Velka') + ribbon_symbols('Tembor'))
    write('ActorShowcase.json', [showcase_symbol()])


if __name__ == '__main__':
    main()

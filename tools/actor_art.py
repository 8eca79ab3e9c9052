#!/usr/bin/env python3
"""Writes the drawn content of the characters under content/actors/.

Each character is drawn in art/characters/<id>.svg (docs/art.md): this file turns the drawing's
parts into the character's clips. Every gesture is keyframed motion of those parts, computed here
from a few poses per gesture. The stretches, their labels and the characters' cues (stops, loops,
head cues and effects) come from tools/data/characters.json: each character's symbol carries them
as its cue sheet, so the character classes have no frames of their own.

Run from anywhere: python3 tools/actor_art.py [OUT]  (standard library only; the output is committed).
OUT is the folder to write, content/actors/ by default.
"""

import math

from kit import data, lines, svg
from kit.art import circle, ellipse, framed, item, path, rect
from kit.output import ROOT, write
from kit.timeline import place, symbol


# --- eyes, pupils, mouths ---------------------------------------------------------------------

# Pupil poses: the pupil's offset in the eye, for a left eye ("in" points at the other eye).
PUPIL_POSES = [('center', 0, 0), ('up', 0, -4.5), ('down', 0, 4.5), ('in', 4.5, 0), ('out', -4.5, 0),
               ('upIn', 3.4, -3.4), ('upOut', -3.4, -3.4), ('downIn', 3.4, 3.4), ('downOut', -3.4, 3.4)]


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


def eye_timeline(name, eye_class, parts):
    """An eye of the class eye_class (default: name) made of the symbols in parts: 'ball', 'pupil'
    (the moving pupil, for the classes that have one) or 'fixed', 'lid' (symbol, y of its top
    edge: it is scaled down from there), 'closed' and 'happy' (the lines on a shut lid)."""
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
    children = [place(parts['ball'], 'ball')]
    if has_pupil:
        children.append(place(parts['pupil'], 'pupilMC'))
    else:
        children.append(place(parts['fixed'], 'pupil'))
    lid_sym, lid_y = parts['lid']
    children.append(place(lid_sym, 'lid', y=lid_y, keys=lid_keys))
    for key, inst, kind in (('closed', 'closedLine', 'closed'), ('happy', 'happyLine', 'happy')):
        children.append(place(parts[key], inst, keys=[(f, {'visible': line == kind}, None) for f, line in lines]))
    labels = [('blinkLoop', 1)] + [(kind, first) for first, _, kind in stretches if kind]
    return symbol(name, frames=last, cls=eye_class, labels=labels, children=children)


MOUTH_SHAPES = ['smile', 'smileBig', 'oh', 'ooo', 'ah', 'eee', 'talk']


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
        # A limb drawn at an angle already stands at that angle: only the difference turns it.
        drawn = part.extra.get('drawn', 0)
        a = limb_angle(part, P['aL']) - drawn if role == 'armL' else drawn - limb_angle(part, P['aR'])
        x, y = whole(part.x, part.y)
        return {'x': x, 'y': y, 'rotation': rot + sign * a, 'scaleX': sx * part.sx, 'scaleY': sy * part.sy}
    if role == 'bodyHat':
        x, y = whole(part.x + P['hx'], part.y + P['hy'] - P['lift'])
        return {'x': x, 'y': y, 'rotation': rot + sign * P['hr'], 'scaleX': sx * part.sx, 'scaleY': sy * part.sy}
    if role == 'hand':
        arm = rig['armR']
        a = -limb_angle(arm, P['aR'])
        if 'hand' in rig:
            # the drawn hand turned with its arm
            hx, hy = rotate(rig['hand'][0], rig['hand'][1], a + arm.extra.get('drawn', 0))
        else:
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


def add_extras(cls, rig):
    """The parts a character has beyond its rig: props kept hidden in its drawing, which the game
    shows at times, and what other clips lend it."""
    parts, d = rig['parts'], rig['drawing']
    body_index = next(i for i, p in enumerate(parts) if p.name == 'body')
    behind, front = [], []
    if cls == 'LionActor':
        pivot = d.point('pivot-jetWings')
        behind.append(Part('floatingWingsMC', 'LionWings', 'body', x=pivot[0], y=pivot[1], span=(967, 1184)))
    for name, sym, span in HELD.get(cls, ()):
        # drawn in the right hand: it turns with the arm from where it was drawn
        front.append(Part(name, sym, 'hand', span=span, rot=rig['armR'].extra['drawn'] - 90))
    if cls == 'TemborActor':
        # The hat the boy holds while the one on his head is hidden (frames 1583 to 1637).
        front.append(Part('hatMC', 'TemborCap', 'bodyHat', x=rig['headX'], y=rig['headY'], span=(1583, 1637)))
    if cls == 'ChickActor':
        for i, (x, y) in enumerate([(-62, -60), (-34, -110), (-12, -40), (16, -120), (40, -70), (66, -100)], start=1):
            front.append(Part('enterSparkle%d' % i, 'ChickActor_EnterSparkle', 'static', x=x, y=y, span=(471, 543)))
    parts[body_index:body_index] = behind
    parts.extend(front)


# The props held in the right hand: instance, symbol, the frames it shows on (None: all).
HELD = {
    'CaterpillarActor': [('toolMC', 'CaterpillarTool', None)],
    'DragonActor': [('bread', 'DragonBread', (630, 701))],
    'CatActor': [('scissors', 'CatScissors', (625, 790))],
}


def actor_symbols(cls):
    rig, symbols = svg_rig(cls)
    symbols += prop_symbols(cls, rig)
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


# --- characters drawn in art/characters/<id>.svg ----------------------------------------------
#
# Each drawing is the character at rest, its parts as the top-level groups of the file in the
# order they stack: the shadow, a tail that wags, the body, the limbs that gesture (armL and armR:
# the arms, front legs, wings or claws on the screen's left and right) and the head, which holds
# its layers (head-back, face, snout, face-front, hat), the eyes eyeLeft and eyeRight and the mouth.
# The group "rig" holds markers: pivot-<part> where a part turns, hand-<limb> where a limb's hand is.
# docs/art.md says the rest.

ART = ROOT / 'art' / 'characters'

# How each part of the head moves when the head turns, as a share of the turn's shift: the hair
# at the back goes the other way, the face a little, the features most.
HEAD_LAYERS = {'head-back': ('Back', -0.35), 'face': ('Face', 0.22), 'snout': ('Snout', 1.0),
               'face-front': ('Front', 0.8), 'hair-front': ('Hair', 0.3), 'hat': (None, 0.6)}
LIMB_IDS = {'armL': 'armL', 'armR': 'armR'}

# class: drawing, head symbol and instance, eye classes (left, right), the angles a gesture lifts
# each limb to (pointing, raised high; degrees out from hanging down), a tail that wags.
G_EYES = ('Grasshopper_Eye', 'Grasshopper_Eye')
ARMS = ((100, 150), (100, 150))      # arms and front legs: out level, then up
WINGS = ((100, 160), (100, 160))     # wings open wider


def cast_row(svg, head, inst, eyes=G_EYES, limbs=ARMS, tail=None, **more):
    return dict(svg=svg, head=(head, inst), eyes=eyes, limbs=limbs, tail=tail, **more)


# class: drawing, head symbol and instance, eye classes (left, right), the angles a gesture lifts
# each limb to (pointing, raised high; degrees out from hanging down; None: as far as the pose
# asks), the tail that wags, and the parts beyond the rig's.
CAST = {
    'VelkaActor': cast_row('velka', 'Velka_Head2', 'velkaActorHead', ('Velka_Eye', 'Velka_Eye'), None,
                           more_heads=[('POG1_Velka_Head', ('Velka_Eye_L', 'Velka_Eye'))]),
    'TemborActor': cast_row('tembor', 'Tembor_Head2', 'temborActorHead', ('Tembor_Eye', 'Tembor_Eye'), None,
                            more_heads=[('POG1_Tembor_Head', ('Tembor_Eye_L', 'Tembor_Eye'))]),
    'LionActor': cast_row('lion', 'Lion_Head2', 'lionActorHead', tail='lionTail'),
    'CowActor': cast_row('cow', 'Cow_Head2', 'cowActorHead', ('Cow_Eye_L', 'Grasshopper_Eye'), tail='cowTailMC',
                         eye_names=('Cow_Eye_L', None)),
    'DragonActor': cast_row('dragon', 'Dragon_Head2', 'dragonActorHead', tail='dragonTailMC'),
    'SnakeActor': cast_row('snake', 'Snake_Head', 'snakeActorHead', limbs=((95, 130), None)),
    'GrashopperActor': cast_row('grasshopper', 'GrasshopperHead', 'grasshopperActorHead',
                                eye_names=('Grasshopper_Eye', None)),
    'PigeonActor': cast_row('pigeon', 'PigeonHead', 'pigeonActorHead', limbs=WINGS, tail='pigeonActorTail'),
    'GoatActor': cast_row('goat', 'Goat_Head', 'goatActorHead', limbs=((100, 125), (100, 150))),
    'BearActor': cast_row('bear', 'BearHead', 'bearActorHead'),
    'WolfActor': cast_row('wolf', 'Wolf_Head', 'wolfActorHead'),
    'RacoonActor': cast_row('raccoon', 'Raccoon_Head', 'raccoonActorHead', tail='raccoonTail'),
    'GiraffeActor': cast_row('giraffe', 'Giraffe_Head', 'giraffeActorHead', limbs=((100, 135), (100, 150))),
    'TurtleActor': cast_row('turtle', 'Turtle_Head', 'turtleActorHead', limbs=((92, 130), (100, 150))),
    'FalconActor': cast_row('falcon', 'Falcon_Head', 'falconActorHead', limbs=WINGS),
    'ChickActor': cast_row('chick', 'Chick_Head', 'chickActorHead', limbs=((92, 140), (92, 140))),
    'FrogActor': cast_row('frog', 'Frog_Head', 'frogActorHead'),
    'PeacockActor': cast_row('peacock', 'Peacock_Head', 'peacockActorHead', limbs=((95, 135), (95, 135)),
                             feathers={'peacockFeather1': 'PeacockFeatherLeft', 'peacockFeather2': 'PeacockFeather',
                                       'peacockFeather3': 'PeacockFeatherRight'}),
    'GazelleActor': cast_row('gazelle', 'Gazelle_Head', 'gazelleActorHead'),
    'SpiderActor': cast_row('spider', 'Spider_Head', 'spiderActorHead', limbs=((110, 150), (110, 150))),
    'CrowActor': cast_row('crow', 'Crow_Head', 'crowActorHead', limbs=WINGS),
    'ElephantActor': cast_row('elephant', 'Elephant_Head', 'elephantActorHead'),
    'ShrimpActor': cast_row('shrimp', 'Shrimp_Head', 'shrimpActorHead', limbs=((96, 125), (100, 150))),
    'DogActor': cast_row('dog', 'Dog_Head', 'dogActorHead'),
    'StorkActor': cast_row('stork', 'Stork_Head', 'storkActorHead', limbs=WINGS),
    'OryxActor': cast_row('oryx', 'Oryx_Head', 'oryxActorHead'),
    'MeetkatActor': cast_row('meerkat', 'Meetkat_Head', 'meetkatActorHead'),
    'CatActor': cast_row('cat', 'Cat_Head', 'catActorHead'),
    'BatActor': cast_row('bat', 'Bat_Head', 'batActorHead', limbs=((110, 150), (110, 150))),
    'CaterpillarActor': cast_row('caterpillar', 'Caterpillar_Head', 'caterpillarActorHead'),
}


def drawing(cid):
    return svg.Drawing(ART / (cid + '.svg'))


def shading(shape):
    return any(i.startswith(('shade', 'light')) for i in shape.ids)


def standing(cid, shading_too=True):
    """The shapes of a character as it stands at rest, its shadow and markers left out."""
    return [s for s in drawing(cid).shapes(exclude=('rig', 'shadow')) if shading_too or not shading(s)]


def fitted(shapes, size):
    """The origin and scale that fit shapes into a box size across (a number: a square; else
    (width, height)), centred on (0, 0)."""
    w, h = (size, size) if isinstance(size, (int, float)) else size
    boxes = [s.bbox() for s in shapes]
    x0, y0 = min(b[0] for b in boxes), min(b[1] for b in boxes)
    x1, y1 = max(b[2] for b in boxes), max(b[3] for b in boxes)
    return ((x0 + x1) / 2, (y0 + y1) / 2), min(w / (x1 - x0), h / (y1 - y0))


def picture(cid, size, frames=None, at=(0, 0)):
    """A character as it stands, as art items fitted into a box size across (as fitted takes it),
    centred on at:
    where a scene shows the animal as an object."""
    shapes = standing(cid)
    (ox, oy), scale = fitted(shapes, size)
    items = svg.items(shapes, (ox - at[0] / scale, oy - at[1] / scale), scale)
    return framed(items, frames) if frames else items


def page(cid, size, frames=None, at=(0, 0)):
    """A character's painting page: the line art of its drawing fitted into a box size across (as
    fitted takes it), centred on at, with lines of one width whatever the scale."""
    shapes = standing(cid, shading_too=False)
    (ox, oy), scale = fitted(shapes, size)
    items = lines.page_items(shapes, (ox - at[0] / scale, oy - at[1] / scale), scale)
    return framed(items, frames) if frames else items


def art_of(d, ident, origin=(0, 0), hidden=False, scale=1.0):
    return d.items(ident, origin=origin, hidden=hidden, exclude=('rig',), scale=scale)


def centre(box):
    return (box[0] + box[2]) / 2, (box[1] + box[3]) / 2


def svg_eye(d, head, side, eye_class, name):
    """The symbols of one drawn eye: the eye named name, its ball, pupil poses, lid and lines,
    placed with the eye's centre at (0, 0). Returns (symbols, centre in the head's drawing)."""
    n = 'eye' + side
    ball = d.shapes(n + '-ball')[0]
    if ball.primitive and ball.primitive[0] == 'ellipse':
        _, cx, cy, rx, ry = ball.primitive
    else:
        x0, y0, x1, y1 = ball.bbox()
        cx, cy, rx, ry = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2
    o = (cx, cy)
    stem = name + '_'
    syms = [symbol(stem + 'Ball', art=art_of(d, n + '-ball', o))]
    pupil = art_of(d, n + '-pupil', o)
    syms.append(symbol(stem + 'PupilFixed', art=pupil))
    # The poses move the pupil within the ball; "in" points at the other eye.
    toward = 1 if side == 'Left' else -1
    frames, keys = [], []
    for i, (label, dx, dy) in enumerate(PUPIL_POSES, start=1):
        keys.append((i, {'x': toward * dx / 10 * rx, 'y': dy / 11.5 * ry}, None))
    syms.append(symbol(stem + 'Pupil', frames=len(PUPIL_POSES), cls='CharacterPartMC',
                       labels=[(lab, i) for i, (lab, _, _) in enumerate(PUPIL_POSES, start=1)],
                       children=[place(stem + 'PupilFixed', 'pupilArt', keys=keys)]))
    lid_box = d.bbox(n + '-lid', hidden=True)
    top = lid_box[1]
    syms.append(symbol(stem + 'Lid', art=art_of(d, n + '-lid', (cx, top), hidden=True)))
    syms.append(symbol(stem + 'Closed', art=art_of(d, n + '-shut', o, hidden=True)))
    syms.append(symbol(stem + 'Happy', art=art_of(d, n + '-happy', o, hidden=True)))
    eye = eye_timeline(name, eye_class, {'ball': stem + 'Ball', 'pupil': stem + 'Pupil', 'fixed': stem + 'PupilFixed',
                                         'lid': (stem + 'Lid', top - cy), 'closed': stem + 'Closed',
                                         'happy': stem + 'Happy'})
    return [eye] + syms, o


def svg_mouth(d, head):
    """The mouth: each shape's drawing on its two frames, talk made of ah, oh and smile."""
    box = d.bbox('mouth-smile', hidden=True)
    o = centre(box)
    f = {n: (2 * i - 1, 2 * i) for i, n in enumerate(MOUTH_SHAPES, start=1)}
    art = []
    for shape_ in MOUTH_SHAPES[:-1]:
        art += framed(art_of(d, 'mouth-' + shape_, o, hidden=True), f[shape_])
    talk = []
    for shape_, frames in (('ah', (1, 3)), ('oh', (4, 5)), ('smile', (6, 8))):
        talk += framed(art_of(d, 'mouth-' + shape_, o, hidden=True), frames)
    name = head + '_Mouth'
    return [symbol(name, frames=2 * len(MOUTH_SHAPES), cls='CharacterPartMC',
                   labels=[(n, f[n][0]) for n in MOUTH_SHAPES], art=art,
                   children=[place(name + 'Talker', 'talker', frames=f['talk'])]),
            symbol(name + 'Talker', frames=8, art=talk)], o, name


def svg_head(d, head, eye_classes, eye_names=None, hat_symbol='TemborCap', with_hat=True):
    """The head symbol and its parts, in the drawing's head group, turning about pivot-head."""
    pivot = d.point('pivot-head')
    box = d.bbox('head', exclude=('rig',))
    shift = (box[2] - box[0]) * 0.1
    symbols, children = [], []
    order = d.children('head')
    names = [given or default for given, default in zip(eye_names or (None, None), (head + '_EyeL', head + '_EyeR'))]
    for ident in order:
        if ident in ('eyeLeft', 'eyeRight'):
            side = 'Left' if ident == 'eyeLeft' else 'Right'
            i = 0 if side == 'Left' else 1
            syms, (ex, ey) = svg_eye(d, head, side, eye_classes[i], names[i])
            symbols += syms
            children.append(place(syms[0]['name'], ident,
                                      keys=head_part_keys(ex - pivot[0], ey - pivot[1], shift * 1.1)))
        elif ident == 'mouth':
            syms, (mx, my), name = svg_mouth(d, head)
            symbols += syms
            children.append(place(name, 'mouth', keys=head_part_keys(mx - pivot[0], my - pivot[1], shift)))
        elif ident in HEAD_LAYERS:
            suffix, share = HEAD_LAYERS[ident]
            if ident == 'hat':
                if with_hat:
                    symbols.append(symbol(hat_symbol, art=art_of(d, 'hat', pivot)))
                children.append(place(hat_symbol, 'hatMC', keys=head_part_keys(0, 0, shift * share)))
                continue
            name = head + '_' + suffix
            symbols.append(symbol(name, art=art_of(d, ident, pivot)))
            squeeze = 0.06 if ident == 'face' else 0.0
            children.append(place(name, None, keys=head_part_keys(0, 0, shift * share, squeeze=squeeze)))
        else:
            raise SystemExit('%s: the head holds "%s", which is no part of a head' % (d.path, ident))
    return [symbol(head, frames=HEAD_FRAMES, cls='HeadBase', labels=HEAD_LABELS, children=children)] + symbols


def limb_rest_angle(role, pivot, hand):
    """How far the drawn limb swings out from hanging down, in degrees."""
    dx, dy = hand[0] - pivot[0], hand[1] - pivot[1]
    out = -dx if role == 'armL' else dx
    return math.degrees(math.atan2(out, dy))


def svg_rig(cls):
    """The rig and symbols of a drawn character: its parts in the drawing's stacking order."""
    row = CAST[cls]
    d = drawing(row['svg'])
    head_sym, head_inst = row['head']
    parts, symbols = [], []
    rig = {}
    for ident in d.children():
        if ident == 'rig':
            continue
        if ident == 'shadow':
            _, _, _, rx, ry = d.shapes('shadow')[0].primitive
            parts.append(Part('shadowMC', 'ActorShadow', 'shadow', sx=rx / 56, sy=ry / 11))
        elif ident == row.get('tail'):
            pivot = d.point('pivot-' + ident)
            symbols += drawn_tail(cls, art_of(d, ident, pivot))
            parts.append(Part(ident, cls + '_Tail', 'body', x=pivot[0], y=pivot[1]))
        elif ident == 'body':
            symbols.append(symbol(cls + '_Body', art=art_of(d, 'body')))
            parts.append(Part('body', cls + '_Body', 'body'))
        elif ident in LIMB_IDS:
            role = LIMB_IDS[ident]
            pivot, hand = d.point('pivot-' + ident), d.point('hand-' + ident)
            drawn = limb_rest_angle(role, pivot, hand)
            sym = cls + ('_ArmL' if role == 'armL' else '_ArmR')
            symbols.append(symbol(sym, art=art_of(d, ident, pivot)))
            if row['limbs']:
                point, high = row['limbs'][0 if role == 'armL' else 1]
                part = Part(role, sym, role, x=pivot[0], y=pivot[1],
                            extra={'angles': (drawn, point, high), 'drawn': drawn})
            else:
                # arms that swing as far as a pose asks
                part = Part(role, sym, role, x=pivot[0], y=pivot[1], rot=drawn, extra={'drawn': drawn})
            parts.append(part)
            if role == 'armR':
                rig['armR'] = part
                rig['hand'] = (hand[0] - pivot[0], hand[1] - pivot[1])
                rig['armLength'] = math.hypot(*rig['hand'])
        elif ident in row.get('feathers', {}):
            pivot = d.point('pivot-' + ident)
            symbols.append(feather_symbol(d, ident, row['feathers'][ident], pivot))
            parts.append(Part(ident, row['feathers'][ident], 'body', x=pivot[0], y=pivot[1]))
        elif ident == 'head':
            pivot = d.point('pivot-head')
            symbols += svg_head(d, head_sym, row['eyes'], row.get('eye_names'))
            for other, eyes in row.get('more_heads', ()):
                symbols += svg_head(d, other, eyes, with_hat=False)
            parts.append(Part(head_inst, head_sym, 'head', x=pivot[0], y=pivot[1]))
            rig['headY'], rig['headX'] = pivot[1], pivot[0]
        elif not d.shapes(ident):
            continue  # a prop kept hidden in the drawing, placed by add_extras
        else:
            raise SystemExit('%s: the top-level group "%s" is no part of the rig' % (d.path, ident))
    rig['parts'] = parts
    rig['drawing'] = d
    return rig, symbols


def feather_symbol(d, ident, name, pivot):
    """A feather of the fan: spread on "full", folded away to a stub on "half"."""
    full = framed(art_of(d, ident, pivot), (1, 1))
    half = framed(art_of(d, ident, pivot, scale=0.45), (2, 2))
    return symbol(name, frames=2, cls='CharacterPartMC', labels=[('full', 1), ('half', 2)], art=full + half)


def prop_symbols(cls, rig):
    """The symbols of the props a character's drawing keeps hidden."""
    d = rig['drawing']
    hand = d.point('hand-armR') if d.has('hand-armR') else None
    if cls == 'LionActor':
        return jet_wing_symbols(d, 'LionWings', [('fireOn', 2)]) + [jet_flame_symbol(d)]
    if cls == 'DragonActor':
        return [symbol('DragonBread', art=art_of(d, 'bread', hand, hidden=True))]
    if cls == 'CatActor':
        return [symbol('CatScissors', art=art_of(d, 'scissors', hand, hidden=True))]
    if cls == 'CaterpillarActor':
        return [symbol('CaterpillarTool', frames=2, cls='CharacterPartMC', labels=[('none', 1), ('paddle', 2)],
                       art=framed(art_of(d, 'paddle', hand, hidden=True), (2, 2)))]
    return []


def jet_wing_symbols(d, name, labels, scale=1.0):
    """The lion's jet wings: folded on frame 1, their jets burning on frame 2."""
    pivot = d.point('pivot-jetWings')
    jets = []
    for side, inst in (('L', 'jetLeft'), ('R', 'jetRight')):
        x, y = d.point('pivot-jet' + side)
        jets.append(place('LionJetFlame', inst, frames=(2, 2), x=(x - pivot[0]) * scale, y=(y - pivot[1]) * scale,
                              scaleX=scale if scale != 1 else None, scaleY=scale if scale != 1 else None))
    return [symbol(name, frames=2, cls='CharacterPartMC', labels=labels,
                   art=art_of(d, 'jetWings', pivot, hidden=True, scale=scale), children=jets)]


def jet_flame_symbol(d):
    """A jet's flame, flickering between two lengths."""
    o = d.point('pivot-jetL')
    return symbol('LionJetFlame', frames=4, art=framed(art_of(d, 'jetFlame', o, hidden=True), (1, 2)) +
                  framed(art_of(d, 'jetFlame-flicker', o, hidden=True), (3, 4)))


def lesson_wings(name, labels, scale):
    """The lion's jet wings for a clip of their own, scaled."""
    return jet_wing_symbols(drawing('lion'), name, labels, scale)


def drawn_tail(cls, art):
    wag = [(2, {'rotation': 0}, SINE), (4, {'rotation': 24}, SINE), (7, {'rotation': -22}, SINE),
           (10, {'rotation': 24}, SINE), (13, {'rotation': -18}, SINE), (16, {'rotation': 0}, None)]
    return [symbol(cls + '_Tail', frames=16, cls='CharacterPartMC', labels=[('wag', 2)],
                   children=[place(cls + '_TailArt', 'tailArt', keys=wag)]),
            symbol(cls + '_TailArt', art=art)]


# --- ribbon jumps -----------------------------------------------------------------------------

RIBBON_FRAMES = 40


def ribbon_symbols(who):
    cls = 'RibbonJump3_' + who
    head = 'velkaRibbonHead' if who == 'Velka' else 'temborRibbonHead'
    return drawn_ribbon(cls, who + 'Actor', head)


def ribbon_keys():
    swing = dict(aL=60, aR=60)
    return [k(0, OQ, **swing), k(8, OC, sy=0.9, **swing), k(16, IC, dy=-70, aL=75, aR=75), k(24, OQ, sy=0.9, **swing),
            k(30, SINE, **swing), k(39, None, **swing)]


def rope_keys():
    # The rope swings round under the feet and over the head.
    out = []
    for i in range(0, RIBBON_FRAMES, 4):
        a = 2 * math.pi * i / RIBBON_FRAMES
        out.append((i + 1, {'scaleY': math.cos(a) * 1.0 + 0.0001, 'y': -120}, LIN))
    out.append((RIBBON_FRAMES, {'scaleY': 1, 'y': -120}, None))
    return out


def drawn_ribbon(cls, actor, head):
    """A ribbon jump of a drawn child: the child's own parts, its head under the clip's name."""
    rig, _ = svg_rig(actor)
    for part in rig['parts']:
        if part.role == 'head':
            part.name = head
        elif part.role == 'shadow':
            part.name = 'shadow'
    rig['keys'] = {part.name: [(1 + t, apply_pose(part, p, rig), e) for t, p, e in ribbon_keys()]
                   for part in rig['parts']}
    children = body_parts(rig)
    children.insert(1, place('RibbonRope', 'rope', keys=rope_keys()))
    cues = ['%s %s %s' % (cue.split()[0], head, cue.split()[1]) for cue in CHARACTERS['ribbonCues']]
    return [symbol(cls, frames=RIBBON_FRAMES, children=children, cues=cues)]


def figure_placements(actor, head, first_depth=0):
    """A drawn character standing still as placements of its parts (the shadow left out), with
    the head given as (symbol, instance name), or left out for None: for clips that carry a
    character without its timeline."""
    rig, _ = svg_rig(actor)
    out = []
    for part in rig['parts']:
        if part.role == 'shadow' or (part.role == 'head' and head is None):
            continue
        sym, name = (head if part.role == 'head' else (part.sym, part.name))
        out.append(place(sym, name, depth=first_depth + len(out), x=part.x, y=part.y))
    return out


def head_pivot(actor):
    """Where a drawn character's head turns, from its feet."""
    return marker(actor, 'pivot-head')


def marker(actor, name):
    """A marker of a character's drawing, from its feet."""
    return drawing(CAST[actor]['svg']).point(name)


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
    write('Parts.json', [symbol('ActorShadow', art=[ellipse(0, 0, 56, 11, fill='#00000030')]), rope_symbol()])
    for cls in ORDER:
        write('characters/%s.json' % cls, actor_symbols(cls))
    write('Ribbons.json', ribbon_symbols('Velka') + ribbon_symbols('Tembor'))
    write('ActorShowcase.json', [showcase_symbol()])


if __name__ == '__main__':
    main()

#!/usr/bin/env python3
"""Writes the drawn content of the tracing activity under content/levels/tracing/: the 28 tracing
levels with their cue sheets, the dot exercise clips with their dots and art, the effect clips,
the planes of letter 19 and the content holder of the activity.

    python3 tools/tracing_content.py [OUTPUT_FOLDER]   # default: content/levels/tracing

Inputs: tools/data/letters.json (the letters), tools/data/tracing_levels.json (the tracing level
table: the frames of the cues and each letter's exercise clip) and tools/data/tracing_strokes.json
(each letter's size and place in its exercise clip and the hand-drawn strokes the dots are spaced
along); everything else here is art. Standard library only; the output is deterministic and
committed.
"""

import math

from kit import data, props
from kit.art import circle, ellipse, num, path, polygon, rect, star, text
from kit.output import write
from kit.timeline import place, symbol
import layout


from actor_art import figure_placements

W, H = 1024, 768
LIN, OQ, OC, IC, SINE = 'linear', 'easeOutQuad', 'easeOutCubic', 'easeInCubic', 'easeOutSine'
INK = '#1d3557'
FONT = 'Comic Neue'

LETTERS = {l['number']: l for l in data.letters()}
STROKES = {l['number']: l for l in data.table('tracing_strokes')['letters']}
TABLE = {row['letter']: row for row in data.table('tracing_levels')['levels']}


def pts(points):
    return ' '.join('%s %s' % (num(x), num(y)) for x, y in points)


def polyline(points, color, width, frames=None):
    if len(points) == 1:
        return circle(points[0][0], points[0][1], width / 2, fill=color, frames=frames)
    return path('M ' + pts(points[:1]) + ' L ' + pts(points[1:]), stroke=color, sw=width, frames=frames)


# --- strokes and dots ------------------------------------------------------------------------------

def length(poly):
    return sum(math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(poly, poly[1:]))


def point_at(poly, d):
    """The point at arc length d along a polyline."""
    for a, b in zip(poly, poly[1:]):
        seg = math.hypot(b[0] - a[0], b[1] - a[1])
        if d <= seg:
            t = 0 if seg == 0 else d / seg
            return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
        d -= seg
    return tuple(poly[-1])


def sub_path(poly, d0, d1):
    """The part of a polyline from arc length d0 to d1."""
    out = [point_at(poly, d0)]
    run = 0
    for a, b in zip(poly, poly[1:]):
        run += math.hypot(b[0] - a[0], b[1] - a[1])
        if d0 < run < d1:
            out.append(tuple(b))
    out.append(point_at(poly, d1))
    return out


class Dot:
    def __init__(self, index, stroke, arc, x, y):
        self.index, self.stroke, self.arc, self.x, self.y = index, stroke, arc, x, y


def lay_dots(strokes, total, apart=0):
    """`total` dots along the strokes in order: one on each stroke of one point, the rest spaced
    evenly along the others, both ends included, with about the same spacing on every stroke.
    A place nearer than `apart` to a dot laid before it, where a stroke goes back over the letter
    or a loop closes, gets no dot; the stroke's art still runs through it."""
    lines = [i for i, s in enumerate(strokes) if len(s) > 1]
    lens = {i: length(strokes[i]) for i in lines}

    def counts(wanted):
        def at(spacing):
            return {i: max(2, int(round(lens[i] / spacing)) + 1) for i in lines}
        lo, hi = 1e-3, 1e5
        for _ in range(200):
            mid = (lo + hi) / 2
            if sum(at(mid).values()) > wanted:
                lo = mid
            else:
                hi = mid
        c = at(hi)
        while sum(c.values()) < wanted:
            c[max(lines, key=lambda k: lens[k] / (c[k] - 1))] += 1
        while sum(c.values()) > wanted:
            c[min((k for k in lines if c[k] > 2), key=lambda k: lens[k] / (c[k] - 1))] -= 1
        return c

    steps = {}

    def lay(c):
        dots = []
        for i, s in enumerate(strokes):
            places = [0] if len(s) == 1 else steps.setdefault((i, c[i]), even_steps(s, lens[i], c[i]))
            for d in places:
                x, y = point_at(s, d)
                if any(math.hypot(x - o.x, y - o.y) < apart for o in dots):
                    continue
                dots.append(Dot(len(dots), i, d, x, y))
        return dots

    # The places that get no dot are found by laying them; ask for as many more as went missing.
    wanted = total - (len(strokes) - len(lines))
    dots = []
    for _ in range(12):
        dots = lay(counts(wanted))
        if len(dots) == total:
            return dots
        wanted += total - len(dots)
    raise SystemExit('tracing: %d dots do not fit %s apart on strokes of %d, %d points' % (
        total, apart, len(strokes), len(strokes[0])))


SAMPLE = 0.5  # arc length between the points a stroke is walked along


def walk(samples, step, count):
    """Indices into samples of count points from the start, each the first sample at least `step`
    in a straight line from the one before; the last sample where the stroke runs out first."""
    out = [0]
    i = 0
    while len(out) < count:
        x0, y0 = samples[i]
        j = i + 1
        while j < len(samples) - 1 and math.hypot(samples[j][0] - x0, samples[j][1] - y0) < step:
            j += 1
        j = min(j, len(samples) - 1)
        out.append(j)
        i = j
    return out


def even_steps(poly, total, count):
    """count points from one end of a stroke to the other, the same straight distance apart, so that
    dots on a sharp turn stand no closer than elsewhere."""
    n = max(2, int(total / SAMPLE))
    arcs = [total * k / n for k in range(n + 1)]
    samples = [point_at(poly, a) for a in arcs]
    lo, hi = 0.0, total
    for _ in range(50):
        mid = (lo + hi) / 2
        if walk(samples, mid, count)[-1] < n:
            lo = mid
        else:
            hi = mid
    steps = [arcs[i] for i in walk(samples, lo, count)]
    steps[-1] = total
    return steps


def step_path(strokes, dots, k):
    """What the art draws for the k-th dot (from 0): the stroke from the dot before it, from the
    stroke's start for its first dot, on to the stroke's end for its last; a blob for a dot of the
    letter."""
    d = dots[k]
    stroke = strokes[d.stroke]
    if len(stroke) == 1:
        return [(d.x, d.y)]
    first = k == 0 or dots[k - 1].stroke != d.stroke
    last = k == len(dots) - 1 or dots[k + 1].stroke != d.stroke
    start = 0 if first else dots[k - 1].arc
    end = length(stroke) if last else d.arc
    if end - start < 1e-6:
        return [(d.x, d.y)]
    return sub_path(stroke, start, end)


MARK_GROW = 2.2  # how much wider than the stroke the art draws a dot of the letter


# --- the dots ------------------------------------------------------------------------------------

DOT_R = 20          # dots are drawn at this radius and placed at DOT_SCALE
DOT_SCALE = 0.95    # the same for every letter: drawn 19 across its middle, taking the pointer 22.8 out
DOT_LINE = 5
# No two dots of a letter overlap: their centres stand at least two drawn dots apart.
DOTS_APART = 2 * (DOT_R + DOT_LINE / 2) * DOT_SCALE
SELECTED = 2        # the "selected" stretch runs from here to DOT_FRAMES, where it stops
DOT_FRAMES = 9
SELECTED_RADII = [24, 26, 22, 16, 12, 10, 9, 9]


def dot_symbol(number):
    """A tracing dot: a white button with a teal ring (the first one green) and its number;
    "selected" pops it gold and shrinks it to a bead that lets the art show."""
    name = 'TracingDot_%d' % number
    fill = '#a7f3a0' if number == 1 else '#ffffff'
    art = [circle(0, 0, DOT_R, fill=fill, stroke='#2a9d8f', sw=DOT_LINE, frames=(1, 1))]
    art.append(text(str(number), -DOT_R, -DOT_R, 2 * DOT_R, 2 * DOT_R, 22 if number < 10 else 18, INK, font=FONT,
                    bold=True, frames=(1, 1)))
    for i, r in enumerate(SELECTED_RADII):
        f = SELECTED + i
        art.append(circle(0, 0, r, fill='#ffd166', stroke='#ffffff', sw=3, frames=(f, f)))
    sym = symbol(name, frames=DOT_FRAMES, labels=[('selected', SELECTED)], art=art)
    sym['hitArea'] = [{'kind': 'circle', 'r': DOT_R + 4}]
    sym['cues'] = ['1 self stop', '%d self stop' % DOT_FRAMES]
    return sym


# --- the exercise clips ----------------------------------------------------------------------------

PANEL = (212, 104, 600, 560)
# The board, the exercise clip and the children's demonstrations are drawn in one frame of
# 1024 x 768 around the panel; the level places that frame scaled so that the panel with its rim
# fills the height of the free region of docs/layout.md, centred on it.
BOARD_SCALE, BOARD_X, BOARD_Y = layout.fit((PANEL[0] - 10, PANEL[1] - 10, PANEL[0] + PANEL[2] + 10,
                                             PANEL[1] + PANEL[3] + 10))
# The children stand on the ground beside the board.
CHILDREN_Y = layout.FEET_Y


def on_board(x, y):
    """A point of the board's frame in the level's units."""
    return BOARD_X + BOARD_SCALE * x, BOARD_Y + BOARD_SCALE * y


def board_placement(sym, name, span, depth):
    return place(sym, name, frames=span, depth=depth, x=BOARD_X, y=BOARD_Y, scaleX=BOARD_SCALE, scaleY=BOARD_SCALE)

# kind: board colour, frame colour, letter colour, art strokes (colour, width) drawn over each other
KINDS = {
    'stars': ('#1d3557', '#457b9d', '#35557e', [('#ffd166', 16), ('#fff3b0', 5)]),
    'ribbon': ('#fff1e6', '#e5989b', '#f5d0c5', [('#9d0208', 30), ('#e63946', 24), ('#ff8fa3', 6)]),
    'icing': ('#f4d9b0', '#7f4f24', '#e6c49a', [('#f06292', 32), ('#f8a5c2', 24), ('#ffe3ee', 8)]),
    'corn': ('#fefae0', '#bc6c25', '#efe1b8', []),
    'worms': ('#c8a27a', '#6b4f2a', '#dcc3a1', []),
    'burn': ('#e9c28e', '#8d5a2b', '#f3dcb7', [('#3b1f0b', 24), ('#6f3a16', 10)]),
    'flowers': ('#b7e4a0', '#55a630', '#dbf2cf', []),
    'chalk': ('#2f5d50', '#8d6e63', '#5b8a7c', []),
}
CHALK = ['#ffffff', '#ffe66d', '#a0e7e5', '#ffaebc', '#b4f8c8', '#fbe7c6', '#cdb4db', '#bde0fe']


def board_art(letter, kind):
    board, frame, ink, _ = KINDS[kind]
    x, y, w, h = PANEL
    art = [rect(x - 10, y - 10, w + 20, h + 20, fill=frame, radius=44),
           rect(x, y, w, h, fill=board, radius=36)]
    if kind == 'burn':
        art += [path('M %d %d Q %d %d %d %d' % (x + 20, y + 90 + 110 * i, x + w / 2, y + 60 + 110 * i, x + w - 20,
                                               y + 100 + 110 * i), stroke='#d9a86c', sw=3) for i in range(5)]
    if kind == 'chalk':
        art += [rect(x + 40, y + h - 24, 120, 10, fill='#d7ccc8', radius=4), rect(x + 190, y + h - 22, 60, 8,
                                                                                  fill='#fff59d', radius=4)]
    if kind == 'worms':
        art += [ellipse(x + 80 + 110 * i, y + h - 30, 40, 12, fill='#a47e55') for i in range(5)]
    if kind == 'flowers':
        for i in range(7):
            art += props.fitted('sprout', x + 40 + 85 * i, y + h - 24, 30)
    if kind == 'stars':
        art += [circle(x + 60 + (i * 97) % (w - 120), y + 40 + (i * 61) % (h - 80), 2, fill='#ffffff')
                for i in range(18)]
    s = STROKES[letter['number']]
    art.append(text(letter['letter'], s['x'], s['y'], W, H, s['size'], ink))
    return art


def art_child(name, strokes, dots, step_dots, layers, frames_per_step=4, end_extra=None):
    """An art clip with one labelled stretch per step: "_j" draws, over frames_per_step frames, the
    stroke leading to dot step_dots[j - 1], and stops there; what earlier steps drew stays."""
    n = len(step_dots)
    total = 1 + n * frames_per_step
    # One list per layer, drawn in turn, so each layer runs on unbroken over the joins.
    art = [[] for _ in layers]
    labels = []
    cues = ['1 self stop']
    for j, k in enumerate(step_dots, start=1):
        first = 2 + (j - 1) * frames_per_step
        last = first + frames_per_step - 1
        labels.append(('_%d' % j, first))
        cues.append('%d self stop' % last)
        seg = step_path(strokes, dots, k)
        # A dot of the letter is drawn as a round blob that grows to cover it.
        grow = MARK_GROW if len(strokes[dots[k].stroke]) == 1 else 1
        for t in range(frames_per_step - 1):
            part = seg if len(seg) == 1 else partial(seg, (t + 1) / frames_per_step)
            size = grow * (0.6 + 0.4 * (t + 1) / frames_per_step) if len(seg) == 1 else grow
            for layer, (color, width) in zip(art, layers):
                layer.append(polyline(part, color, width * size, frames=(first + t, first + t)))
        for layer, (color, width) in zip(art, layers):
            layer.append(polyline(seg, color, width * grow, frames=(last, total)))
    art = [a for layer in art for a in layer]
    if end_extra:
        art += end_extra(total)
    sym = symbol(name, frames=total, labels=labels, art=art)
    sym['cues'] = cues
    return sym


def partial(seg, fraction):
    return sub_path(seg, 0, length(seg) * fraction)


def exercise(n):
    """The dot exercise clip of letter n with its art and effects, and the symbols only it uses."""
    letter = LETTERS[n]
    s = STROKES[n]
    strokes = [[tuple(p) for p in st] for st in s['strokes']]
    cls, kind, count = exercise_row(n)
    dots = lay_dots(strokes, count, DOTS_APART)
    kids, extra_syms, cues = [], [], []
    frames = max([count + 1] + extra_stops(n) + ([sum(art_steps(n))] if art_steps(n) else []))
    depth = 10

    def put(sym, name, x, y, span=None, **held):
        nonlocal depth
        kids.append(place(sym, name, frames=span, depth=depth, x=x, y=y, **held))
        depth += 1

    layers = KINDS[kind][3]
    if kind in ('ribbon', 'icing', 'burn', 'chalk'):
        child = {'ribbon': 'ribbonMC', 'icing': 'icingMC', 'burn': 'burnMC', 'chalk': 'artMC'}[kind]
        if kind == 'chalk':
            colour = CHALK[n % len(CHALK)]
            layers = [(colour, 24), ('#ffffff', 7)]
        first_dot, steps = art_steps(n)
        step_dots = [first_dot - 1 + j for j in range(steps)]
        if kind == 'ribbon':
            # The ribbon's first stretch is drawn but never played: the second dot starts it.
            step_dots = [0] + step_dots
        art_name = '%s_%s' % (cls, child[:-2].capitalize())
        end_extra = None
        if kind == 'ribbon':
            last = dots[-1]
            end_extra = lambda total: props.fitted('bow', last.x, last.y, 64, frames=(total, total))  # noqa: E731
        extra_syms.append(art_child(art_name, strokes, dots, step_dots, layers, end_extra=end_extra))
        held = {'pointer': False} if kind == 'chalk' else {}
        kids.append(place(art_name, child, depth=1, **held))
        if kind == 'chalk':
            kids[-1]['childPointer'] = False
        for j, k in enumerate(step_dots, start=1):
            if kind == 'ribbon' and j == 1:
                continue
            frame = k + 2
            cues.append('%d self moveChalk %d' % (frame, j) if kind == 'chalk' else
                        '%d %s gotoAndPlay _%d' % (frame, child, j))
    if kind == 'corn':
        # The stalk shakes at every dot and throws a piece onto each dot after the first, corn and
        # seeds in turn; the icing follows the letter from dot to dot.
        kids.append(place('TracingGame6_CornStalk', 'stalkMC', depth=1, x=748, y=545, scaleX=0.85, scaleY=0.85))
        kids.append(place('TracingThrowOrigin', 'throwFromMC', depth=2, x=752, y=335))
        for k in range(1, count + 1):
            cues.append('%d stalkMC gotoAndPlay shake' % (k + 1))
        for i in range(1, count):
            d = dots[i]
            if i % 2:
                put('TracingCornShadow', 's%d' % i, d.x, d.y, span=(i + 2, frames), rotation=(37 * i) % 90)
                put('TracingCorn', 'c%d' % i, d.x, d.y, span=(i + 2, frames), rotation=(53 * i) % 120 - 60)
            else:
                put('TracingSeedShadow', 's%d' % i, d.x, d.y, span=(i + 2, frames))
                put('TracingSeed' if i % 4 else 'TracingSeedV2', 'k%d' % i, d.x, d.y, span=(i + 2, frames),
                    rotation=(41 * i) % 180 - 90)
        step_dots = list(range(count))
        extra_syms.append(art_child('TracingGame_Level6_Icing', strokes, dots, step_dots, KINDS['icing'][3]))
        kids.append(place('TracingGame_Level6_Icing', 'icingMC', depth=3))
        cues += ['%d icingMC gotoAndPlay _%d' % (j + 1, j) for j in range(1, count + 1)]
        cues = ['1 self stop'] + cues
    if n in (3, 4):
        for k in range(1, count, 2):
            a, b = dots[k - 1], dots[k]
            dx, dy = b.x - a.x, b.y - a.y
            norm = math.hypot(dx, dy) or 1
            put('TracingFrosting', 'frosting%d' % k, b.x - dy / norm * 34, b.y + dx / norm * 34, span=(k + 2, frames))
    # Beside the icing that follows the letter, a leaf or a sprinkle lands on each dot reached.
    if n == 5:
        for k in range(count):
            put('TracingFallingLeaf', 'leaf%d' % k, dots[k].x, dots[k].y, span=(k + 2, frames), rotation=(29 * k) % 60 - 30)
    if n == 7:
        for k in range(count):
            put('TracingLeaf', 'leaf%d' % k, dots[k].x, dots[k].y, span=(k + 2, frames), rotation=(31 * k) % 80 - 40)
    if n == 28:
        for k in range(count):
            put('TracingFrosting', 'sprinkle%d' % k, dots[k].x, dots[k].y, span=(k + 2, frames))
    if n == 1:
        for k in range(count):
            put('TracingStar', 'star%d' % k, dots[k].x, dots[k].y, span=(k + 2, frames))
    if kind == 'worms':
        for j in range(8):
            put('TracingWorm', 'w%d' % j, 300 + 60 * j, 620)
        cues = ['1 self stop'] + ['%d self moveWormAtIndex %d' % (j + 2, j) for j in range(8)]
    if kind == 'flowers':
        for j in range(8):
            put('TracingFlower%d' % j, 'flower%d' % j, 690 + 28 * (j % 4), 600 + 26 * (j // 4))
        cues = ['1 self stop'] + ['%d self moveFlower %d' % (j + 2, j) for j in range(8)]
    if n in (9, 10):
        cues = ['1 self stop'] + cues
    cues += ['%d self stop' % f for f in extra_stops(n)]

    # The dots stand above everything, `but0` lowest.
    for d in dots:
        number = d.index + 1
        kids.append(place('TracingDot_%d' % number, 'but%d' % d.index, depth=100 + d.index, x=d.x, y=d.y,
                          scaleX=DOT_SCALE, scaleY=DOT_SCALE))

    art = board_art(letter, kind)
    if kind == 'stars':
        # Letter 1 has no art child: its frames draw the starlight trail, one step per dot.
        for color, width in layers:
            for k in range(count):
                seg = step_path(strokes, dots, k)
                grow = MARK_GROW if len(strokes[dots[k].stroke]) == 1 else 1
                art.append(polyline(seg, color, width * grow, frames=(k + 2, frames)))
    sym = symbol(cls, frames=frames, art=art, children=kids)
    if cues:
        sym['cues'] = sorted(cues, key=lambda c: int(c.split()[0]))
    return sym, extra_syms, dots


def exercise_row(n):
    """Letter n's exercise clip: its class, kind of art and number of dots."""
    ex = TABLE[n]['exercise']
    return ex['class'], ex['kind'], ex['dots']


def art_steps(n):
    """(first dot that steps the art, number of steps): dot k plays "_(k - first + 1)"; None: no art steps."""
    steps = TABLE[n]['exercise'].get('artSteps')
    return (steps['firstDot'], steps['steps']) if steps else None


def extra_stops(n):
    """The late stops of letter n's exercise clip that only a dot reaches."""
    return TABLE[n]['exercise'].get('extraStops', [])


def effect_symbols():
    """The pieces and small effects that the exercise clips and levels place."""
    out = [
        symbol('TracingThrowOrigin'),
        symbol('TracingCorn', cls='VelkaTracingCornShape', art=[ellipse(0, 0, 9, 12, fill='#ffca3a', stroke='#e09f3e', sw=2)]),
        symbol('TracingCornV2', cls='VelkaTracingCornShape_v2',
               art=[ellipse(0, 0, 9, 12, fill='#ffd60a', stroke='#e09f3e', sw=2)]),
        symbol('TracingCornShadow', cls='VelkaTracingCornShapeShadow', art=[ellipse(0, 6, 10, 4, fill='#00000040')]),
        symbol('TracingCornShadowV2', cls='VelkaTracingCornShapeShadow_V2', art=[ellipse(0, 6, 10, 4, fill='#00000040')]),
        symbol('TracingSeedShadow', cls='VelkaTracingCornShapeShadow_V2', art=[ellipse(0, 5, 7, 3, fill='#00000040')]),
    ]
    seeds = ['#8d5524', '#c68642', '#e0ac69', '#6f4e37']
    seed_art = [ellipse(0, 0, 6, 9, fill='#a0522d', frames=(1, 1))] + [
        ellipse(0, 0, 6 + i % 2, 9 - i % 2, fill=c, stroke='#3e2723', sw=1, frames=(i + 2, i + 2)) for i, c in enumerate(seeds)]
    out += [symbol('TracingSeed', frames=5, cls='VelkaTracingSeedShape', art=seed_art),
            symbol('TracingSeedV2', frames=5, cls='VelkaTracingSeedShapev2', art=seed_art)]
    leaves = ['leaves', 'leaf-gold', 'herb', 'shamrock', 'clover', 'maple']
    out.append(symbol('TracingLeaf', frames=6, cls='VelkaTracingLeaf',
                      art=[a for i, g in enumerate(leaves) for a in props.fitted(g, 0, 0, 30, frames=(i + 1, i + 1))]))
    sprinkles = ['#4cc9f0', '#f72585', '#ffd166', '#06d6a0', '#ffffff', '#9b5de5']
    out.append(symbol('TracingFrosting', frames=6, cls='TracingCakeFrostingDotBlue',
                      art=[rect(-9, -4, 18, 8, fill=c, radius=4, frames=(i + 1, i + 1)) for i, c in enumerate(sprinkles)]))
    out.append(symbol('TracingFallingLeaf', cls='TracingGame_Level5_FallingLeaf', art=props.fitted('leaves', 0, 0, 30)))
    # The star twinkles inside itself, since its flight moves the star clip.
    twinkle = [(2, {'scaleX': 0.6, 'scaleY': 0.6}, SINE), (12, {'scaleX': 1.25, 'scaleY': 1.25}, SINE),
               (24, {'scaleX': 0.9, 'scaleY': 0.9}, SINE), (34, {'scaleX': 1, 'scaleY': 1}, None)]
    out.append(symbol('TracingStar', frames=34, cls='StarShape_Tracing',
                      children=[place('TracingStarShape', 'glint', keys=twinkle)]))
    out.append(symbol('TracingStarShape', art=props.fitted('star', 0, 0, 34)))
    # The worm wriggles inside itself; it is drawn turned back a quarter, so that it lies along
    # the letter once it has turned onto its dot.
    wriggle = [(1, {'scaleX': 1, 'scaleY': 1}, SINE)]
    for f in range(2, 70, 17):
        wriggle += [(f, {'scaleX': 1, 'scaleY': 1}, SINE), (f + 8, {'scaleX': 1.15, 'scaleY': 0.85}, SINE)]
    wriggle.append((70, {'scaleX': 1, 'scaleY': 1}, None))
    out.append(symbol('TracingWorm', frames=70, cls='Worm',
                      children=[place('TracingWormBody', 'body', keys=wriggle, rotation=-90)]))
    out.append(symbol('TracingWormBody', art=props.fitted('worm-crawl', 0, 0, 70)))
    # The flowers' heads alone (the drawings of a flower on its stem leave the stem out).
    flowers = [('flower', 'stem leaf'), ('daisy', 'head'), ('hibiscus', 'head'),
               ('sunflower', 'stem leaf-left leaf-right'), ('tulip', 'head'), ('white-flower', ''), ('rosette', ''),
               ('rose', '')]
    for j, (g, part) in enumerate(flowers):
        head = dict(part=part) if part == 'head' else dict(exclude=tuple(part.split()))
        out.append(symbol('TracingFlower%d' % j, art=props.fitted(g, 0, 0, 40, **head)))
    # The corn stalk sways on "shake" and comes to rest.
    sway = [(1, {'rotation': 0}, None), (2, {'rotation': 0}, SINE), (5, {'rotation': -7}, SINE), (8, {'rotation': 6}, SINE),
            (11, {'rotation': -3}, SINE), (14, {'rotation': 0}, None)]
    out.append(symbol('TracingGame6_CornStalk', frames=14, labels=[('shake', 2)],
                      children=[place('TracingCornStalkArt', 'stalk', keys=sway)]))
    out[-1]['cues'] = ['1 self stop', '14 self stop']
    out.append(symbol('TracingCornStalkArt', art=props.placed('corn-stalk') + props.fitted('corn', 10, -250, 64)))
    # Wand sparkles, puffs, leaves and dust: drawings that their classes move.
    out.append(symbol('MagicWandSparkleRed', art=[polygon(star(11, 4), fill='#ff5d8f', stroke='#ffffff', sw=1.5)]))
    for name, base, cls in [('TracingSmoke', '#eceff1', 'VelkaTracingPlaneAnimation19_Smoke'),
                            ('TracingInk', '#3c096c', 'VelkaTracingPlaneAnimation21_Ink')]:
        out.append(symbol(name, frames=4, cls=cls, art=[
            circle(dx, dy, rr, fill=base + ('cc' if cls.endswith('Ink') else 'ee'), frames=(i + 1, i + 1))
            for i, (dx, dy, rr) in enumerate([(0, 0, 26), (-6, 4, 22), (5, -3, 28), (0, 2, 24)])] + [
            circle(dx + 14, dy - 10, rr * 0.6, fill=base + '99', frames=(i + 1, i + 1))
            for i, (dx, dy, rr) in enumerate([(0, 0, 26), (-6, 4, 22), (5, -3, 28), (0, 2, 24)])]))
    out += [symbol('TracingSparkBurstBig', cls='VelkaTracingWandAnimation14_LightBig'),
            symbol('TracingSparkBurst', cls='VelkaTracingWandAnimation14_Light')]
    out.append(symbol('TracingLilyPad', cls='VelkaTracingWandLilliPadAnimation15_LeafFall',
                      art=[polygon(pad(46), fill='#52b788', stroke='#2d6a4f', sw=3)]))
    out.append(symbol('TracingLilyLeaf', cls='VelkaTracingWandLilliPadAnimation15_Leaf',
                      art=[polygon(pad(22), fill='#74c69d', stroke='#2d6a4f', sw=2)]))
    dust = ['#d4a373', '#e9c46a', '#ccd5ae', '#faedcd']
    out.append(symbol('TracingBrushDustArt', frames=5, cls='VelkaTracingBrushAnimation20_DustARt', art=[
        circle(0, 0, 8, fill='#00000000', frames=(1, 1))] + [
        circle(((i * 7) % 9) - 4, ((i * 5) % 7) - 3, 6 + i, fill=c, frames=(i + 2, i + 2))
        for i, c in enumerate(dust)]))
    dust_frames = []
    stops = [15, 34, 54, 74, 94, 114]
    starts = [2, 16, 35, 55, 75, 95]
    for i, (a, b) in enumerate(zip(starts, stops)):
        for f in range(a, b + 1):
            t = (f - a) / (b - a)
            dust_frames.append(circle(20 * t * math.cos(i), -30 * t - 6 * i % 10, 4 + 10 * t,
                                      fill='#c8a27a%02x' % int(200 * (1 - t) + 20), frames=(f, f)))
    out.append(symbol('TracingBrushDust', frames=114, cls='VelkaTracingBrushAnimation20_Dust',
                      labels=[('_%d' % (i + 1), a) for i, a in enumerate(starts)], art=dust_frames))
    return out


def pad(r):
    """A lily pad with its notch."""
    p = [0, 0]
    for i in range(0, 33):
        a = math.radians(20 + i * 10)
        p += [r * math.cos(a), r * 0.6 * math.sin(a)]
    return p


# --- the levels ------------------------------------------------------------------------------------

class Row:
    """One row of the tracing level table."""

    def __init__(self, row):
        def pairs(lines):
            return [(int(f), op) for f, op in (line.split() for line in lines)]
        self.n = row['letter']
        velka, tembor = row['velka'], row['tembor']
        self.velka = (velka['turn'], velka['voice'], pairs(velka['acting']))
        self.tembor = (tembor['turn'], pairs(tembor['acting'])) if tembor else None
        self.instructions, self.stop, self.congrats = row['instructions'], row['stop'], row['congratulations']
        self.next, self.wait, self.last = row['next'], row['wait'], row['last']
        self.sounds = pairs(row['sounds'])


ROWS = [Row(row) for row in data.table('tracing_levels')['levels']]


def actor_names(n):
    if n in (1, 2):
        return 'velkaActorT%d' % n, 'temborActorT%d' % n
    return ('velkaActorT7', 'temborActorT7') if n == 7 else ('velkaActorT3', 'temborActorT3')


def level_cues(row):
    velka, tembor = actor_names(row.n)
    cues = [(1, 'self setActors %s %s none' % (velka, tembor))]
    v_frame, kind, v_acts = row.velka
    cues.append((v_frame, 'self sayVelkasTurnVoiceOver' if kind == 'turn' else 'self sayVelkasTurnAlternateVoiceOver'))
    cues += [(f, 'V ' + op) for f, op in v_acts]
    if row.tembor:
        cues.append((row.tembor[0], 'self sayTemborsTurnVoiceOver'))
        cues += [(f, 'T ' + op) for f, op in row.tembor[1]]
    cues += [(f, 'self ' + op) for f, op in row.sounds]
    cues += [(row.instructions, 'self sayCharacterInstructions'), (row.stop, 'self stop'),
             (row.congrats, 'self sayCongratulations'), (row.next, 'self showNextButtonInMainMenu'),
             (row.wait, 'self stop'), (row.last, 'self stop')]
    return ['%d %s' % c for c in sorted(cues, key=lambda c: c[0])]


PEN = {'velka': ('#e76f51', 'Pencil'), 'tembor': ('#457b9d', 'Crayon')}
PEN_BY_LETTER = {14: 'Wand', 20: 'Brush', 21: 'Plane'}


def demo(n, who, frames):
    """A child's turn: the pen writes the letter over the drawing, stroke by stroke, leaving its
    line; the clip lasts as long as the turn and rests on its last frame."""
    s = STROKES[n]
    strokes = [[tuple(p) for p in st] for st in s['strokes']]
    colour, pen = PEN[who]
    pen = PEN_BY_LETTER.get(n, pen)
    lens = [max(length(st), 1) for st in strokes]
    total = sum(lens)
    start, end = 12, max(14, frames - 24)
    art, keys = [], []
    run = 0
    for st, ln in zip(strokes, lens):
        f0 = start + (end - start) * run / total
        f1 = start + (end - start) * (run + ln) / total
        steps = max(1, int((f1 - f0) / 2))
        prev = 0
        for i in range(steps + 1):
            d = ln * i / steps
            f = int(round(f0 + (f1 - f0) * i / steps))
            x, y = point_at(st, d) if len(st) > 1 else st[0]
            keys.append((max(1, f), {'x': x + 20, 'y': y - 20, 'alpha': 1}, LIN))
            if i and len(st) > 1:
                art.append(polyline(sub_path(st, prev, d), colour, 12, frames=(max(1, f), frames)))
            prev = d
        if len(st) == 1:
            art.append(circle(st[0][0], st[0][1], 12, fill=colour, frames=(int(round(f1)), frames)))
        run += ln
    keys = [(1, {'x': keys[0][1]['x'], 'y': keys[0][1]['y'], 'alpha': 0}, LIN)] + keys
    keys.append((frames, {'alpha': 0}, None))
    dedup = {}
    for k in keys:
        dedup[k[0]] = k
    pen_child = place('TracingPen_' + pen, 'penMC', keys=sorted(dedup.values(), key=lambda k: k[0]))
    sym = symbol('TG_%d_Demo%s' % (n, who.capitalize()), frames=frames, art=art, children=[pen_child])
    sym['cues'] = ['%d self stop' % frames]
    return sym


def pen_symbols():
    return [symbol('TracingPen_' + name, art=props.fitted(name.lower(), 0, 0, 56))
            for name in ['Pencil', 'Crayon', 'Wand', 'Brush', 'Plane']]


def cheer(first, last):
    """Stars that pop out around the finished letter; they fly over the dots, so they let the
    pointer through."""
    out = []
    spots = [(300, 170), (720, 160), (250, 560), (780, 590), (512, 130), (512, 640)]
    cx, cy = on_board(512, 384)
    for i, (x, y) in enumerate(spots):
        f0 = first + 2 * i
        x, y = on_board(x, y)
        out.append(place('TracingCheer_%d' % (i % 3), None, frames=(first, last), depth=60 + i, pointer=False,
                         childPointer=False, keys=[
            (first, {'x': cx, 'y': cy, 'scaleX': 0.1, 'scaleY': 0.1, 'alpha': 0}, None),
            (f0, {'x': cx, 'y': cy, 'scaleX': 0.1, 'scaleY': 0.1, 'alpha': 0}, OC),
            (f0 + 14, {'x': x, 'y': y, 'scaleX': 1, 'scaleY': 1, 'alpha': 1, 'rotation': 180}, SINE),
            (min(last, f0 + 60), {'scaleX': 0.8, 'scaleY': 0.8, 'rotation': 200}, None)]))
    return out


def cheer_symbols():
    return [symbol('TracingCheer_%d' % i, art=props.fitted(g, 0, 0, 60))
            for i, g in enumerate(['star', 'star-glow', 'sparkles'])]


def level(row):
    n = row.n
    cls = exercise_row(n)[0]
    velka, tembor = actor_names(n)
    syms = []
    kids = [place('Background%d' % n, 'backgroundMC', depth=0),
            board_placement('TG_%d_Board' % n, 'boardMC', (1, row.stop - 1), 5),
            board_placement(cls, 'tracingExerciseMC', (row.stop, row.last), 6)]
    syms.append(symbol('TG_%d_Board' % n, art=board_art(LETTERS[n], exercise_row(n)[1])))
    v_frame = row.velka[0]
    v_end = (row.tembor[0] if row.tembor else row.instructions) - 1
    syms.append(demo(n, 'velka', v_end - v_frame + 1))
    kids.append(board_placement(syms[-1]['name'], 'velkaTraceMC', (v_frame, v_end), 7))
    if row.tembor:
        t_end = row.instructions - 1
        syms.append(demo(n, 'tembor', t_end - row.tembor[0] + 1))
        kids.append(board_placement(syms[-1]['name'], 'temborTraceMC', (row.tembor[0], t_end), 8))
    if n in (1, 2):
        kids += flying_kids(row)
    else:
        kids += [place('VelkaActor', velka, depth=20, x=120, y=CHILDREN_Y),
                 place('TemborActor', tembor, depth=21, x=904, y=CHILDREN_Y)]
    kids += cheer(row.stop + 1, row.wait)
    kids += LEVEL_EXTRAS.get(n, lambda r: [])(row)
    sym = symbol('TG_Level_%d' % n, frames=row.last,
                 labels=[('playGame', row.instructions), ('exit', row.wait + 1)], children=kids)
    sym['cues'] = level_cues(row)
    return sym, syms


def flying_kids(row):
    """Levels 1 and 2: the children fly on jet packs (1) or bounce on trampolines (2)."""
    n = row.n
    out = []
    for who, x, turn, depth in [('Velka', 120, row.velka[0], 20), ('Tembor', 904, row.tembor[0], 21)]:
        name = '%sActorT%d' % (who.lower(), n)
        ground = CHILDREN_Y
        if n == 1:
            jets = [f for f, op in row.sounds if (f < row.tembor[0]) == (who == 'Velka')]
            keys = [(1, {'x': x, 'y': ground}, None), (jets[0], {'x': x, 'y': ground}, OC),
                    (jets[0] + 30, {'x': x + (30 if who == 'Velka' else -30), 'y': ground - 320, 'rotation': 0}, SINE),
                    (jets[1], {'x': x + (30 if who == 'Velka' else -30), 'y': ground - 320}, SINE),
                    (jets[1] + 30, {'x': x, 'y': ground - 180, 'rotation': -8 if who == 'Velka' else 8}, SINE),
                    (jets[2], {'x': x, 'y': ground - 180, 'rotation': 0}, OQ),
                    (jets[2] + 30, {'x': x, 'y': ground}, None)]
        else:
            boing = [f for f, op in row.sounds if (f < row.tembor[0]) == (who == 'Velka')][0]
            keys = [(1, {'x': x, 'y': ground - 40}, None), (boing, {'x': x, 'y': ground - 40}, 'easeOutCubic'),
                    (boing + 12, {'x': x, 'y': ground - 260}, IC), (boing + 24, {'x': x, 'y': ground - 40}, OC),
                    (boing + 33, {'x': x, 'y': ground - 130}, IC), (boing + 42, {'x': x, 'y': ground - 40}, None)]
            out.append(place('TracingTrampoline', 'trampoline%s' % who, depth=depth - 5, x=x, y=ground))
        out.append(place('TracingGame1_%sFlying' % who, name, depth=depth, keys=keys))
    return out


def flying_symbols():
    out = []
    for who, shirt in [('Velka', '#e63946'), ('Tembor', '#2a9d8f')]:
        # The child as drawn, its tracing head on, a jet pack behind.
        out.append(symbol('TracingGame1_%sFlying' % who, children=[
            place('TracingJetPack', 'jetPack', depth=0, x=0, y=-110)] + figure_placements(
                who + 'Actor', ('POG1_%s_Head' % who, '%sHeadTracing1' % who.lower()), first_depth=1)))
    out.append(symbol('TracingJetPack', art=props.placed('jetpack') + props.fitted('flame', -37, 60, 36, turn=True)
                      + props.fitted('flame', 37, 60, 36, turn=True)))
    out.append(symbol('TracingTrampoline', art=props.placed('trampoline')))
    return out


def along(n, count, first, last):
    """count points spread along letter n's strokes, with the frames between first and last at
    which a demonstration pen passes them."""
    strokes = [[tuple(p) for p in st] for st in STROKES[n]['strokes']]
    dots = lay_dots(strokes, max(count, len(strokes) + 1))
    return [on_board(d.x, d.y) + (first + (last - first) * i // max(1, len(dots) - 1),) for i, d in enumerate(dots)][:count]


def corn_shower(row):
    """Letter 6: corn rains down beside the children once the letter is traced."""
    out = []
    for i in range(1, 7):
        x = 250 + 100 * (i - 1)
        f = row.stop + 4 + 5 * i
        out.append(place('TracingCornShadowV2', 's%d' % i, frames=(f, row.last), depth=40 + 2 * i, x=x, y=705))
        out.append(place('TracingCornV2', 'c%d' % i, frames=(f, row.last), depth=41 + 2 * i, x=x, y=700,
                             rotation=(47 * i) % 90 - 45))
    return out


def wand_sparkles(row):
    """Letter 14: the wand sprinkles sparkles as it writes."""
    out = []
    v = row.velka[0]
    for i, (x, y, f) in enumerate(along(14, 10, v + 12, row.tembor[0] - 25)):
        out.append(place('TracingSparkBurstBig', None, frames=(f, f + 20), depth=30 + i, x=x, y=y,
                         scaleX=0.45 * BOARD_SCALE, scaleY=0.45 * BOARD_SCALE))
    t = row.tembor[0]
    for i, (x, y, f) in enumerate(along(14, 10, t + 12, row.instructions - 25)):
        out.append(place('TracingSparkBurst', None, frames=(f, f + 20), depth=45 + i, x=x, y=y,
                         scaleX=0.6 * BOARD_SCALE, scaleY=0.6 * BOARD_SCALE))
    return out


def lily_pads(row):
    """Letter 15: lily pads drop onto the pond below the board as the children write."""
    out = []
    v, t = row.velka[0], row.tembor[0]
    for i, (x, f) in enumerate([(290, v + 40), (500, v + 120), (730, v + 200)]):
        out.append(place('TracingLilyPad', None, frames=(f, row.last), depth=30 + i, x=x, y=700, rotation=-10 + 10 * i))
    for i, (x, f) in enumerate([(380, t + 40), (610, t + 100), (820, t + 160), (200, t + 200)]):
        out.append(place('TracingLilyLeaf', None, frames=(f, row.last), depth=35 + i, x=x, y=712, rotation=15 * i))
    return out


def planes(row):
    """Letter 19: the children's planes fly past in their turns trailing smoke; the crow's plane,
    far away and so drawn small, crosses the sky the whole time."""
    out = []
    v, t = row.velka[0], row.tembor[0]
    for who, first, last, y, depth in [('Velka', v + 4, v + 110, 150, 30), ('Tembor', t + 4, t + 110, 150, 50)]:
        x0, x1 = (-200, 1224) if who == 'Velka' else (1224, -200)
        out.append(place('TGLevel19_Plane_%s' % who, None, frames=(first, last), depth=depth + 10,
                             keys=[(first, {'x': x0, 'y': y, 'scaleX': 0.7 if who == 'Velka' else -0.7, 'scaleY': 0.7}, LIN),
                                   (last, {'x': x1, 'y': y - 40}, None)]))
        for i in range(8):
            f = first + (last - first) * (i + 1) // 10
            x = x0 + (x1 - x0) * (i + 1) / 10 - (90 if who == 'Velka' else -90)
            out.append(place('TracingSmoke', None, frames=(f, min(row.last, f + 90)), depth=depth + i, x=x,
                                 y=y - 40 * (i + 1) / 10 + 10))
    out.append(place('TGLevel19_Plane_Crow', 'crowPlaneMC', frames=(1, row.instructions), depth=2,
                         keys=[(1, {'x': 1150, 'y': 70, 'scaleX': -0.35, 'scaleY': 0.35}, LIN),
                               (row.instructions, {'x': -150, 'y': 90}, None)]))
    return out


def brush_dust(row):
    """Letter 20: the brush scatters dust as it writes."""
    out = []
    for who, first, last, depth in [('velka', row.velka[0], row.tembor[0] - 1, 30), ('tembor', row.tembor[0], row.instructions - 1, 50)]:
        for i, (x, y, f) in enumerate(along(20, 9, first + 12, last - 24)):
            k = BOARD_SCALE
            out.append(place('TracingBrushDustArt', None, frames=(f, last), depth=depth + 2 * i, x=x + 14 * k,
                             y=y + 10 * k, scaleX=k, scaleY=k))
            out.append(place('TracingBrushDust', None, frames=(f, min(last, f + 120)), depth=depth + 2 * i + 1,
                             x=x - 10 * k, y=y, scaleX=k, scaleY=k))
    return out


def ink_puffs(row):
    """Letter 21: the paper plane leaves puffs of ink behind it."""
    out = []
    for i, (x, y, f) in enumerate(along(21, 12, row.velka[0] + 12, row.instructions - 25)):
        k = BOARD_SCALE
        out.append(place('TracingInk', None, frames=(f, row.instructions - 1), depth=30 + i, x=x + 30 * k,
                         y=y - 30 * k, scaleX=k, scaleY=k))
    return out


LEVEL_EXTRAS = {6: corn_shower, 14: wand_sparkles, 15: lily_pads, 19: planes, 20: brush_dust, 21: ink_puffs}


def plane_symbols():
    letter19 = LETTERS[19]['letter']
    out = []
    body = [ellipse(0, 0, 120, 34, fill='#f4a261', stroke='#9c6644', sw=4),
            polygon([-20, -10, 40, -10, 10, -90, -30, -90], fill='#e76f51', stroke='#9c6644', sw=3),
            polygon([-20, 10, 40, 10, 10, 80, -30, 80], fill='#e76f51', stroke='#9c6644', sw=3),
            polygon([-110, -10, -150, -60, -130, 0, -150, 40], fill='#e76f51', stroke='#9c6644', sw=3)]
    out.append(symbol('TracingPlaneFlag', art=[path('M -150 0 Q -200 -20 -250 0 Q -300 20 -350 0', stroke='#6d6875', sw=2),
                                               rect(-470, -40, 120, 80, fill='#ffffff', stroke='#e63946', sw=4, radius=8),
                                               text(letter19, -470, -40, 120, 80, 56, '#e63946')]))
    out.append(symbol('TracingPlaneLetter', art=[circle(0, 0, 26, fill='#ffffff', stroke='#1d3557', sw=3),
                                                 text(letter19, -26, -26, 52, 52, 40, INK)]))
    blades = []
    for f in range(1, 21):
        a = (f - 1) * 60 if f <= 6 else 360 + (f - 6) * 24 - (f - 6) ** 2 * 0.6
        a = a if f <= 20 else 0
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        blades.append(path('M %s %s L %s %s' % (num(-8 * ca), num(-40 * sa), num(8 * ca), num(40 * sa)),
                           stroke='#495057', sw=8, frames=(f, f)))
    prop = symbol('TracingPropeller', frames=20, labels=[('stopSpin', 7)], art=blades + [circle(0, 0, 8, fill='#212529')])
    prop['cues'] = ['6 self gotoAndPlay 1', '20 self stop']
    out.append(prop)
    for who, pilot, cls in [('Crow', 'crowActor19', 'CrowActor'), ('Velka', 'velkaPlane', 'VelkaActor'),
                            ('Tembor', 'temborPlane', 'TemborActor')]:
        kids = [place(cls, pilot, depth=1, x=10, y=-8, scaleX=0.45, scaleY=0.45),
                place('TracingPlaneFlag', 'flagMC', depth=3),
                place('TracingPlaneLetter', 'letterMC', depth=4, x=-60, y=4)]
        if who == 'Crow':
            kids += [place('TracingPropeller', 'propeller1MC', depth=5, x=122, y=-6),
                     place('TracingPropeller', 'propeller2MC', depth=6, x=20, y=-70, scaleX=0.6, scaleY=0.6)]
        else:
            kids.append(place('TracingPropeller', 'propellerMC', depth=5, x=122, y=-6))
        out.append(symbol('TGLevel19_Plane_%s' % who, children=kids, art=body))
    return out


def holder():
    """The tracing stretch's content holder: letter L's level stands on frame L + 10."""
    return {'name': 'TracingGamesMC', 'class': 'GameRootMC', 'frames': 38,
            'children': [{'symbol': 'TG_Level_%d' % n, 'name': 'tracingLevelMC', 'frames': [n + 10, n + 10],
                          'depth': n} for n in range(1, 29)]}


def main():
    dots_used = set()
    for n in range(1, 29):
        ex, ex_syms, _ = exercise(n)
        lv, lv_syms = level(ROWS[n - 1])
        for c in ex['children']:
            if c['symbol'].startswith('TracingDot'):
                dots_used.add(c['symbol'])
        write('Level%d.json' % n, [lv, ex] + ex_syms + lv_syms)
    numbers = sorted(int(d.split('_')[1]) for d in dots_used)
    write('Dots.json', [dot_symbol(k) for k in numbers])
    write('Effects.json', effect_symbols() + pen_symbols() + cheer_symbols() + flying_symbols())
    write('Planes.json', plane_symbols())
    write('TracingGamesMC.json', [holder()])


if __name__ == '__main__':
    main()

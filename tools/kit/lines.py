"""Line art from a drawing: the outlines a child colours in, as a painting page shows them.

Every filled shape gives its outline and every stroked one its line, each cut where a filled
shape drawn later covers it, so what remains is what the eye sees of the drawing's edges: closed
regions with no hidden line running through them. Small dark shapes (pupils, nostrils) stay solid
ink. The cuts fall on the covering shape's own outline, so the lines meet without gaps.
"""

import math

from kit import svg
from kit.art import item

# The line's colour and width on a page, in stage units.
INK = '#000000'
WIDTH = 4

FLAT = 0.35          # how far a flattened curve may stray from the curve, in drawing units
INK_LUMA = 80        # fills darker than this ...
INK_AREA = 260       # ... and smaller than this (square units) stay solid ink
MIN_PIECE = 1.0      # visible bits shorter than this are dropped
GAP = 3.0            # lines that come closer than this (stage units, edge to edge) are joined


def r2(v):
    v = round(v, 2)
    return 0 if v == 0 else (int(v) if float(v).is_integer() else v)


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def as_cubic(p0, seg):
    """A segment as (p0, c1, c2, p1)."""
    if seg[0] == 'L':
        p1 = seg[1]
        return (p0, lerp(p0, p1, 1 / 3), lerp(p0, p1, 2 / 3), p1)
    if seg[0] == 'Q':
        q, p1 = seg[1], seg[2]
        return (p0, lerp(p0, q, 2 / 3), lerp(p1, q, 2 / 3), p1)
    return (p0, seg[1], seg[2], seg[3])


def at(c, t):
    p0, c1, c2, p1 = c
    u = 1 - t
    return (u * u * u * p0[0] + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t * t * t * p1[0],
            u * u * u * p0[1] + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t * t * t * p1[1])


def part(c, t0, t1):
    """The piece of cubic c between t0 and t1."""
    def split(c, t):
        p0, c1, c2, p1 = c
        a, b, d = lerp(p0, c1, t), lerp(c1, c2, t), lerp(c2, p1, t)
        e, f = lerp(a, b, t), lerp(b, d, t)
        g = lerp(e, f, t)
        return (p0, a, e, g), (g, f, d, p1)
    if t1 < 1:
        c = split(c, t1)[0]
    if t0 > 0:
        c = split(c, t0 / t1)[1]
    return c


def steps(c, straight):
    if straight:
        return 1
    p0, c1, c2, p1 = c
    # The control polygon's deviation bounds the curve's; n pieces cut it by n squared.
    dev = max(math.hypot(c1[0] - (2 * p0[0] + p1[0]) / 3, c1[1] - (2 * p0[1] + p1[1]) / 3),
              math.hypot(c2[0] - (p0[0] + 2 * p1[0]) / 3, c2[1] - (p0[1] + 2 * p1[1]) / 3))
    return max(2, min(48, int(math.ceil(math.sqrt(max(dev, 1e-9) / FLAT)))))


def curves(shape, closed_too):
    """Each subpath as a list of (cubic, straight); closed_too closes open subpaths (a fill's
    region)."""
    out = []
    for start, segs, closed in shape.subpaths:
        cur, run = start, []
        for s in segs:
            p1 = s[-1]
            run.append((as_cubic(cur, s), s[0] == 'L'))
            cur = p1
        if (closed or closed_too) and math.hypot(cur[0] - start[0], cur[1] - start[1]) > 1e-9:
            run.append((as_cubic(cur, ('L', start)), True))
        if run:
            out.append((run, closed or closed_too))
    return out


class Region:
    """A filled shape's area: its rings flattened, with their boxes, for crossing and inside tests."""

    def __init__(self, shape):
        self.rings = []
        for run, _ in curves(shape, True):
            pts = [run[0][0][0]]
            for c, straight in run:
                n = steps(c, straight)
                pts += [at(c, k / n) for k in range(1, n + 1)]
            edges = []
            for a, b in zip(pts, pts[1:]):
                edges.append((a, b, min(a[0], b[0]), min(a[1], b[1]), max(a[0], b[0]), max(a[1], b[1])))
            self.rings.append(edges)
        xs = [e[2] for r in self.rings for e in r] + [e[4] for r in self.rings for e in r]
        ys = [e[3] for r in self.rings for e in r] + [e[5] for r in self.rings for e in r]
        self.box = (min(xs), min(ys), max(xs), max(ys)) if xs else (0, 0, -1, -1)

    def contains(self, p):
        x, y = p
        if not (self.box[0] <= x <= self.box[2] and self.box[1] <= y <= self.box[3]):
            return False
        wn = 0
        for ring in self.rings:
            for (a, b, *_) in ring:
                if a[1] <= y:
                    if b[1] > y and (b[0] - a[0]) * (y - a[1]) - (x - a[0]) * (b[1] - a[1]) > 0:
                        wn += 1
                elif b[1] <= y and (b[0] - a[0]) * (y - a[1]) - (x - a[0]) * (b[1] - a[1]) < 0:
                    wn -= 1
        return wn != 0

    def crossings(self, a, b):
        """Where the line from a to b crosses the region's outline, as fractions of the way."""
        x0, y0, x1, y1 = min(a[0], b[0]), min(a[1], b[1]), max(a[0], b[0]), max(a[1], b[1])
        if x1 < self.box[0] or x0 > self.box[2] or y1 < self.box[1] or y0 > self.box[3]:
            return []
        out = []
        dx, dy = b[0] - a[0], b[1] - a[1]
        for ring in self.rings:
            for (p, q, ex0, ey0, ex1, ey1) in ring:
                if ex1 < x0 or ex0 > x1 or ey1 < y0 or ey0 > y1:
                    continue
                ex, ey = q[0] - p[0], q[1] - p[1]
                den = dx * ey - dy * ex
                if abs(den) < 1e-12:
                    continue
                t = ((p[0] - a[0]) * ey - (p[1] - a[1]) * ex) / den
                u = ((p[0] - a[0]) * dy - (p[1] - a[1]) * dx) / den
                if 0 <= t <= 1 and 0 <= u <= 1:
                    out.append(t)
        return out


def luma(rgb):
    r, g, b = rgb
    return 0.299 * r + 0.587 * g + 0.114 * b


def is_ink(shape):
    if not shape.fill or shape.fill[1] < 0.5 or luma(shape.fill[0]) >= INK_LUMA:
        return False
    x0, y0, x1, y1 = shape.bbox()
    return (x1 - x0) * (y1 - y0) <= INK_AREA


def visible(c, straight, covers):
    """The stretches (t0, t1) of cubic c that no region of covers hides."""
    n = steps(c, straight)
    ts = [k / n for k in range(n + 1)]
    pts = [at(c, t) for t in ts]
    cuts = {0.0, 1.0}
    near = [r for r in covers]
    for i in range(n):
        a, b = pts[i], pts[i + 1]
        for r in near:
            for f in r.crossings(a, b):
                cuts.add(ts[i] + (ts[i + 1] - ts[i]) * f)
    cuts = sorted(cuts)
    out = []
    for t0, t1 in zip(cuts, cuts[1:]):
        if t1 - t0 < 1e-6:
            continue
        mid = at(c, (t0 + t1) / 2)
        if not any(r.contains(mid) for r in near):
            if out and abs(out[-1][1] - t0) < 1e-9:
                out[-1] = (out[-1][0], t1)
            else:
                out.append((t0, t1))
    return out


def box_of(c):
    xs = [p[0] for p in c]
    ys = [p[1] for p in c]
    return min(xs), min(ys), max(xs), max(ys)


def overlaps(a, b):
    return not (a[2] < b[0] or a[0] > b[2] or a[3] < b[1] or a[1] > b[3])


def length(c):
    n = 8
    pts = [at(c, k / n) for k in range(n + 1)]
    return sum(math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(pts, pts[1:]))


def lines(shapes):
    """The visible lines of shapes (drawn in list order) as runs of cubics, and the ink shapes."""
    regions = [Region(s) if s.fill and s.fill[1] >= 0.5 else None for s in shapes]
    runs, ink = [], []
    for i, s in enumerate(shapes):
        if is_ink(s):
            hidden = [r for r in regions[i + 1:] if r]
            x0, y0, x1, y1 = s.bbox()
            if not any(r.contains(((x0 + x1) / 2, (y0 + y1) / 2)) for r in hidden):
                ink.append(s)
            continue
        if not s.fill and not s.stroke:
            continue
        above = [r for r in regions[i + 1:] if r]
        for run, closed in curves(s, bool(s.fill)):
            current = []
            for c, straight in run:
                b = box_of(c)
                covers = [r for r in above if overlaps(r.box, b)]
                spans = visible(c, straight, covers) if covers else [(0.0, 1.0)]
                for t0, t1 in spans:
                    piece = part(c, t0, t1) if (t0, t1) != (0.0, 1.0) else c
                    if current and t0 == 0.0 and current[-1][1]:
                        current[-1][0].append(piece)
                    else:
                        current.append([[piece], False])
                    current[-1][1] = t1 == 1.0
                if not spans and current:
                    current[-1][1] = False
            # a closed outline seen whole runs on from its end into its start
            if closed and len(current) > 1 and current[-1][1] and current[0][0][0][0] == run[0][0][0]:
                first = current.pop(0)
                current[-1][0].extend(first[0])
            for pieces, _ in current:
                if sum(length(c) for c in pieces) >= MIN_PIECE:
                    runs.append(pieces)
    return runs, ink


def outline_points(shape, step):
    pts = []
    for run, _ in curves(shape, True):
        for c, straight in run:
            n = max(2, int(math.ceil(length(c) / step)))
            pts += [at(c, k / n) for k in range(n + 1)]
    return pts


def bridges(runs, dots, touch, reach):
    """Short lines that join pieces of line art whose edges come closer than reach without
    touching (their middles closer than touch): drawn or not, such a gap would close on some
    screens and stay open on others. Distances are in drawing units."""
    step = max(touch / 4, 0.25)
    pieces = []
    for pieces_ in runs:
        pts = []
        for c in pieces_:
            n = max(2, int(math.ceil(length(c) / step)))
            pts += [at(c, k / n) for k in range(n + 1)]
        pieces.append(pts)
    lines_ = len(pieces)
    pieces += [outline_points(s, step) for s in dots]
    parent = list(range(len(pieces)))

    def find(i):
        while parent[i] != i:
            parent[i] = parent[parent[i]]
            i = parent[i]
        return i

    cell = reach
    # every pair closer than reach shares a cell or neighbouring cells
    grid = {}
    for i, pts in enumerate(pieces):
        for p in pts:
            grid.setdefault((int(math.floor(p[0] / cell)), int(math.floor(p[1] / cell))), []).append((i, p))
    closest = {}  # (i, j) -> (distance, p, q)
    for (gx, gy), here in grid.items():
        near = [e for dx in (-1, 0, 1) for dy in (-1, 0, 1) for e in grid.get((gx + dx, gy + dy), ())]
        for i, p in here:
            for j, q in near:
                if j <= i:
                    continue
                # a dot's edge is its outline, a line's lies half its width out from its middle
                d = math.hypot(p[0] - q[0], p[1] - q[1]) + (touch / 2) * ((i >= lines_) + (j >= lines_))
                if d < reach and d < closest.get((i, j), (reach,))[0]:
                    closest[(i, j)] = (d, p, q)
    for (i, j), (d, _, _) in closest.items():
        if d <= touch:
            parent[find(i)] = find(j)
    out = []
    for (i, j), (d, p, q) in sorted(closest.items(), key=lambda kv: kv[1][0]):
        if find(i) != find(j):
            parent[find(i)] = find(j)
            out.append((p, q))
    return out


def page_items(shapes, origin, scale, width=WIDTH, ink=INK):
    """Content art items of the line art of shapes, moved so that origin becomes (0, 0) and
    scaled: strokes of width stage units, ink dots filled."""
    ox, oy = origin

    def pt(p):
        return '%s %s' % (r2((p[0] - ox) * scale), r2((p[1] - oy) * scale))

    runs, dots = lines(shapes)
    out = []
    for p, q in bridges(runs, dots, width / scale, (width + GAP) / scale):
        out.append(item('path', d='M %s L %s' % (pt(p), pt(q)), stroke=ink, strokeWidth=width))
    for pieces in runs:
        d = ['M ' + pt(pieces[0][0])]
        for c in pieces:
            if c[1] == lerp(c[0], c[3], 1 / 3) and c[2] == lerp(c[0], c[3], 2 / 3):
                d.append('L ' + pt(c[3]))
            else:
                d.append('C %s %s %s' % (pt(c[1]), pt(c[2]), pt(c[3])))
        closed = math.hypot(pieces[-1][3][0] - pieces[0][0][0], pieces[-1][3][1] - pieces[0][0][1]) < 1e-6
        out.append(item('path', d=' '.join(d) + (' Z' if closed else ''), stroke=ink, strokeWidth=width))
    for s in dots:
        it = svg.item(s, origin, scale, stroke=False)
        it['fill'] = ink
        out.append(it)
    return out

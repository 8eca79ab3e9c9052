"""Drawings: the SVG files under art/ (plain SVG, as Inkscape saves it) read into art items.

The subset read: groups, paths (every command, relative ones and arcs included), circles,
ellipses, rectangles, polygons, polylines and lines; transforms of every kind; fills and strokes
as attributes or in `style`, with their opacities and group opacity; `display:none`. Ids name the
parts. Anything a drawing cannot keep in this game's content (text, embedded or linked pictures,
gradients, filters, clips, masks, clones) stops the conversion with the file and the element, so
an edit that would not show is never dropped silently. Scenery, which may paint its skies and
grounds smoothly, is read with gradients=True: a fill then may name a linear gradient of the
file's <defs> (in user space, as Inkscape saves it; its stops may come from the gradient it links
to), which becomes the item's gradient fill.

    from kit.svg import Drawing
    drawing = Drawing('art/characters/lion.svg')
    drawing.items('head', origin=drawing.point('pivot-head'))   # art items, as kit.art makes them
    drawing.shapes('body')                                      # the shapes, for kit.lines
    Drawing('art/scenes/letter01.svg', gradients=True).items('far')  # a scene's far layer

Coordinates are the SVG's user units, which are stage units; y runs down as on the stage.
"""

import math
import re
import xml.etree.ElementTree as ET

from kit.art import item as art_item

SVG_NS = '{http://www.w3.org/2000/svg}'

# Elements that only describe the file; their content is never drawn.
SKIPPED = {'defs', 'metadata', 'title', 'desc', 'style', 'namedview'}
DRAWN = {'path', 'circle', 'ellipse', 'rect', 'polygon', 'polyline', 'line'}
REFUSED = {
    'text': 'text (letters are set by the game)', 'image': 'a picture (no bitmaps in drawings)',
    'use': 'a clone (unlink it: Edit > Clone > Unlink Clone)', 'foreignObject': 'foreign content',
    'linearGradient': 'a gradient', 'radialGradient': 'a gradient', 'pattern': 'a pattern',
    'filter': 'a filter', 'clipPath': 'a clip', 'mask': 'a mask', 'symbol': 'a symbol', 'switch': 'a switch',
}

NAMED_COLOURS = {
    'black': '#000000', 'white': '#ffffff', 'red': '#ff0000', 'green': '#008000', 'blue': '#0000ff',
    'yellow': '#ffff00', 'orange': '#ffa500', 'purple': '#800080', 'pink': '#ffc0cb', 'brown': '#a52a2a',
    'gray': '#808080', 'grey': '#808080', 'silver': '#c0c0c0', 'gold': '#ffd700', 'navy': '#000080',
    'teal': '#008080', 'lime': '#00ff00', 'maroon': '#800000', 'olive': '#808000', 'aqua': '#00ffff',
    'fuchsia': '#ff00ff', 'magenta': '#ff00ff', 'cyan': '#00ffff',
}

INHERITED = ('fill', 'stroke', 'stroke-width', 'fill-opacity', 'stroke-opacity', 'visibility')


class SvgError(Exception):
    pass


def r2(v):
    v = round(v, 2)
    return 0 if v == 0 else (int(v) if float(v).is_integer() else v)


# --- matrices: (a, b, c, d, e, f) maps (x, y) to (a x + c y + e, b x + d y + f) ------------------

IDENTITY = (1.0, 0.0, 0.0, 1.0, 0.0, 0.0)


def mul(m, n):
    """m after n."""
    a, b, c, d, e, f = m
    A, B, C, D, E, F = n
    return (a * A + c * B, b * A + d * B, a * C + c * D, b * C + d * D, a * E + c * F + e, b * E + d * F + f)


def apply(m, p):
    a, b, c, d, e, f = m
    x, y = p
    return (a * x + c * y + e, b * x + d * y + f)


def parse_transform(text, where):
    m = IDENTITY
    for name, args in re.findall(r'([a-zA-Z]+)\s*\(([^)]*)\)', text or ''):
        v = [float(x) for x in re.findall(r'[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?', args)]
        if name == 'matrix' and len(v) == 6:
            t = tuple(v)
        elif name == 'translate' and len(v) in (1, 2):
            t = (1, 0, 0, 1, v[0], v[1] if len(v) > 1 else 0)
        elif name == 'scale' and len(v) in (1, 2):
            t = (v[0], 0, 0, v[1] if len(v) > 1 else v[0], 0, 0)
        elif name == 'rotate' and len(v) in (1, 3):
            a = math.radians(v[0])
            t = (math.cos(a), math.sin(a), -math.sin(a), math.cos(a), 0, 0)
            if len(v) == 3:
                t = mul(mul((1, 0, 0, 1, v[1], v[2]), t), (1, 0, 0, 1, -v[1], -v[2]))
        elif name == 'skewX' and len(v) == 1:
            t = (1, 0, math.tan(math.radians(v[0])), 1, 0, 0)
        elif name == 'skewY' and len(v) == 1:
            t = (1, math.tan(math.radians(v[0])), 0, 1, 0, 0)
        else:
            raise SvgError('%s: transform %s(%s) not understood' % (where, name, args))
        m = mul(m, t)
    return m


# --- path data ---------------------------------------------------------------------------------

NUMBER = re.compile(r'[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?')
ARGS = {'M': 2, 'L': 2, 'H': 1, 'V': 1, 'C': 6, 'S': 4, 'Q': 4, 'T': 2, 'A': 7, 'Z': 0}


class Scanner:
    """Reads path data: commands, numbers, and the one-character flags of arcs, which may stand
    without a separator ("a 5 5 0 015 5")."""

    def __init__(self, d, where):
        self.d, self.i, self.where = d, 0, where

    def skip(self):
        while self.i < len(self.d) and self.d[self.i] in ' \t\r\n,':
            self.i += 1

    def at_end(self):
        self.skip()
        return self.i >= len(self.d)

    def command(self):
        """The command letter here, or None when a number follows."""
        self.skip()
        ch = self.d[self.i]
        if ch.isalpha() and ch not in 'eE':
            if ch.upper() not in ARGS:
                raise SvgError('%s: path data: unknown command %r at character %d' % (self.where, ch, self.i))
            self.i += 1
            return ch
        return None

    def number(self, cmd):
        self.skip()
        m = NUMBER.match(self.d, self.i)
        if not m:
            raise SvgError('%s: path data: command %s needs a number at character %d' % (self.where, cmd, self.i))
        self.i = m.end()
        return float(m.group())

    def flag(self, cmd):
        self.skip()
        if self.i < len(self.d) and self.d[self.i] in '01':
            self.i += 1
            return self.d[self.i - 1] == '1'
        raise SvgError('%s: path data: command %s needs a flag 0 or 1 at character %d' % (self.where, cmd, self.i))


def arc_to_cubics(p0, rx, ry, phi, large, sweep, p1):
    """The elliptical arc from p0 to p1 as cubic segments (SVG implementation notes, F.6)."""
    if rx == 0 or ry == 0 or p0 == p1:
        return [('L', p1)]
    rx, ry = abs(rx), abs(ry)
    phi = math.radians(phi)
    cp, sp = math.cos(phi), math.sin(phi)
    dx, dy = (p0[0] - p1[0]) / 2, (p0[1] - p1[1]) / 2
    x1, y1 = cp * dx + sp * dy, -sp * dx + cp * dy
    lam = (x1 / rx) ** 2 + (y1 / ry) ** 2
    if lam > 1:
        rx, ry = rx * math.sqrt(lam), ry * math.sqrt(lam)
    num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1
    den = rx * rx * y1 * y1 + ry * ry * x1 * x1
    k = math.sqrt(max(0.0, num / den)) if den else 0.0
    if large == sweep:
        k = -k
    cx1, cy1 = k * rx * y1 / ry, -k * ry * x1 / rx
    cx = cp * cx1 - sp * cy1 + (p0[0] + p1[0]) / 2
    cy = sp * cx1 + cp * cy1 + (p0[1] + p1[1]) / 2

    def angle(ux, uy, vx, vy):
        a = math.atan2(ux * vy - uy * vx, ux * vx + uy * vy)
        return a

    t1 = angle(1, 0, (x1 - cx1) / rx, (y1 - cy1) / ry)
    dt = angle((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry)
    if not sweep and dt > 0:
        dt -= 2 * math.pi
    elif sweep and dt < 0:
        dt += 2 * math.pi
    n = max(1, int(math.ceil(abs(dt) / (math.pi / 2) - 1e-9)))
    step = dt / n
    alpha = 4 / 3 * math.tan(step / 4)
    out = []

    def point(t):
        x, y = rx * math.cos(t), ry * math.sin(t)
        return (cp * x - sp * y + cx, sp * x + cp * y + cy)

    def deriv(t):
        x, y = -rx * math.sin(t), ry * math.cos(t)
        return (cp * x - sp * y, sp * x + cp * y)

    t = t1
    for i in range(n):
        a, b = point(t), point(t + step)
        da, db = deriv(t), deriv(t + step)
        c1 = (a[0] + alpha * da[0], a[1] + alpha * da[1])
        c2 = (b[0] - alpha * db[0], b[1] - alpha * db[1])
        out.append(('C', c1, c2, p1 if i == n - 1 else b))
        t += step
    return out


def parse_path(d, where):
    """Subpaths [(start, [segments], closed)], segments ('L', p), ('Q', c, p), ('C', c1, c2, p),
    all absolute."""
    sc = Scanner(d, where)
    subpaths = []
    cur = start = (0.0, 0.0)
    segs = None
    cmd = None
    last_ctrl = None  # (kind, point): the last curve's second control point
    while not sc.at_end():
        c = sc.command()
        if c is not None:
            cmd = c
        elif cmd is None:
            raise SvgError('%s: path data must start with a command' % where)
        elif cmd in 'Zz':
            raise SvgError('%s: path data: numbers after Z' % where)
        up, rel = cmd.upper(), cmd.islower()
        ox, oy = cur if rel else (0.0, 0.0)

        def xy():
            x = sc.number(cmd)
            return (ox + x, oy + sc.number(cmd))

        if up == 'Z':
            if segs is not None:
                subpaths[-1] = (start, segs, True)
                segs = None
            cur = start
            last_ctrl = None
            continue
        if up == 'M':
            cur = start = xy()
            segs = []
            subpaths.append((start, segs, False))
            cmd = 'l' if rel else 'L'
            last_ctrl = None
            continue
        if segs is None:
            # A drawing command after Z goes on from where the closed subpath began.
            segs = []
            subpaths.append((cur, segs, False))
            start = cur
        if up == 'L':
            cur = xy()
            segs.append(('L', cur))
            last_ctrl = None
        elif up == 'H':
            x = sc.number(cmd)
            cur = (ox + x if rel else x, cur[1])
            segs.append(('L', cur))
            last_ctrl = None
        elif up == 'V':
            y = sc.number(cmd)
            cur = (cur[0], oy + y if rel else y)
            segs.append(('L', cur))
            last_ctrl = None
        elif up in 'CSQT':
            # S and T begin with the last control point of a curve of their kind mirrored.
            kind = 'C' if up in 'CS' else 'Q'
            if up in 'CQ':
                first = xy()
            elif last_ctrl and last_ctrl[0] == kind:
                first = (2 * cur[0] - last_ctrl[1][0], 2 * cur[1] - last_ctrl[1][1])
            else:
                first = cur
            ctrl = xy() if kind == 'C' else first
            p = xy()
            segs.append(('C', first, ctrl, p) if kind == 'C' else ('Q', first, p))
            cur, last_ctrl = p, (kind, ctrl)
        elif up == 'A':
            rx, ry, phi = sc.number(cmd), sc.number(cmd), sc.number(cmd)
            large, sweep = sc.flag(cmd), sc.flag(cmd)
            p = xy()
            segs.extend(arc_to_cubics(cur, rx, ry, phi, large, sweep, p))
            cur, last_ctrl = p, None
    return [(s, list(g), c) for s, g, c in subpaths if g or c]


def transform_subpaths(subpaths, m):
    out = []
    for start, segs, closed in subpaths:
        out.append((apply(m, start), [(s[0],) + tuple(apply(m, p) for p in s[1:]) for s in segs], closed))
    return out


def ellipse_subpaths(cx, cy, rx, ry):
    k = 0.5522847498
    pts = [(cx + rx, cy), (cx, cy + ry), (cx - rx, cy), (cx, cy - ry)]
    segs = []
    for i in range(4):
        a, b = pts[i], pts[(i + 1) % 4]
        # tangent directions at a and b
        ta = [(0, 1), (-1, 0), (0, -1), (1, 0)][i]
        tb = [(0, 1), (-1, 0), (0, -1), (1, 0)][(i + 1) % 4]
        c1 = (a[0] + ta[0] * k * rx, a[1] + ta[1] * k * ry)
        c2 = (b[0] - tb[0] * k * rx, b[1] - tb[1] * k * ry)
        segs.append(('C', c1, c2, b))
    return [(pts[0], segs, True)]


def rect_subpaths(x, y, w, h, rx, ry):
    if rx <= 0 or ry <= 0:
        return [((x, y), [('L', (x + w, y)), ('L', (x + w, y + h)), ('L', (x, y + h))], True)]
    rx, ry = min(rx, w / 2), min(ry, h / 2)
    k = 0.5522847498
    segs = [('L', (x + w - rx, y)),
            ('C', (x + w - rx + k * rx, y), (x + w, y + ry - k * ry), (x + w, y + ry)),
            ('L', (x + w, y + h - ry)),
            ('C', (x + w, y + h - ry + k * ry), (x + w - rx + k * rx, y + h), (x + w - rx, y + h)),
            ('L', (x + rx, y + h)),
            ('C', (x + rx - k * rx, y + h), (x, y + h - ry + k * ry), (x, y + h - ry)),
            ('L', (x, y + ry)),
            ('C', (x, y + ry - k * ry), (x + rx - k * rx, y), (x + rx, y))]
    return [((x + rx, y), segs, True)]


# --- colours -----------------------------------------------------------------------------------

def parse_colour(value, where):
    """(r, g, b) or None for none."""
    v = value.strip()
    if v in ('none', 'transparent', ''):
        return None
    if v.startswith('url('):
        raise SvgError('%s: paint %s is a gradient or pattern; drawings use flat colours' % (where, v))
    v = NAMED_COLOURS.get(v.lower(), v)
    m = re.fullmatch(r'#([0-9a-fA-F]{3})', v)
    if m:
        return tuple(int(ch * 2, 16) for ch in m.group(1))
    m = re.fullmatch(r'#([0-9a-fA-F]{6})', v)
    if m:
        h = m.group(1)
        return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))
    m = re.fullmatch(r'rgb\(\s*([\d.]+%?)\s*,\s*([\d.]+%?)\s*,\s*([\d.]+%?)\s*\)', v)
    if m:
        def ch(s):
            return int(round(float(s[:-1]) * 2.55)) if s.endswith('%') else int(round(float(s)))
        return tuple(max(0, min(255, ch(s))) for s in m.groups())
    raise SvgError('%s: colour %r not understood' % (where, value))


def colour_text(rgb, alpha):
    a = max(0, min(255, int(round(alpha * 255))))
    text = '#%02x%02x%02x' % rgb
    return text if a == 255 else text + '%02x' % a


def parse_length(value, where):
    m = re.fullmatch(r'\s*([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)\s*(px)?\s*', value or '')
    if not m:
        raise SvgError('%s: length %r not understood (use plain user units)' % (where, value))
    return float(m.group(1))


# --- the drawing -------------------------------------------------------------------------------

class Shape:
    """One drawn element with everything above it applied: its outline in document coordinates,
    its paint, and the ids of the element and its groups (innermost first)."""

    def __init__(self, ids, subpaths, fill, stroke, width, primitive, hidden, gradient=None):
        self.ids = ids
        self.subpaths = subpaths
        self.gradient = gradient  # ((x1, y1), (x2, y2), [(offset, rgb, alpha), ...]) or None
        self.fill = fill        # (rgb, alpha) or None
        self.stroke = stroke    # (rgb, alpha) or None
        self.width = width
        self.primitive = primitive  # ('ellipse', cx, cy, rx, ry) or ('rect', x, y, w, h, r) or None
        self.hidden = hidden

    @property
    def id(self):
        return self.ids[0] if self.ids else ''

    def under(self, name):
        return name in self.ids

    def bbox(self):
        xs, ys = [], []
        for start, segs, _ in self.subpaths:
            xs.append(start[0])
            ys.append(start[1])
            for s in segs:
                for p in s[1:]:
                    xs.append(p[0])
                    ys.append(p[1])
        if not xs:
            return None
        return (min(xs), min(ys), max(xs), max(ys))


def local(tag):
    return tag.rsplit('}', 1)[-1]


class Drawing:
    def __init__(self, path, gradients=False):
        self.path = path
        try:
            root = ET.parse(path).getroot()
        except ET.ParseError as e:
            raise SvgError('%s: not readable as SVG: %s' % (path, e))
        if local(root.tag) != 'svg':
            raise SvgError('%s: the root element is not <svg>' % path)
        self.root = root
        self.gradients = self._gradients(root) if gradients else {}
        self.nodes = {}          # id -> element
        self.parents = {}
        self._shapes = []
        base = {'fill': '#000000', 'stroke': 'none', 'stroke-width': '1', 'fill-opacity': '1',
                'stroke-opacity': '1', 'visibility': 'visible'}
        self._walk(root, IDENTITY, base, 1.0, [], False)

    def _gradients(self, root):
        """The linear gradients of the file's <defs>: id -> (x1, y1, x2, y2, transform, stops)."""
        found = {}
        for el in root.iter():
            if local(el.tag) == 'linearGradient' and el.get('id'):
                found[el.get('id')] = el
        out = {}
        for ident, el in found.items():
            where = self.where(el)
            if el.get('gradientUnits') != 'userSpaceOnUse':
                raise SvgError('%s: a gradient of the scenery runs in user space (gradientUnits="userSpaceOnUse")' % where)
            stops_el, seen = el, set()
            while not [c for c in stops_el if local(c.tag) == 'stop']:
                link = (stops_el.get('{http://www.w3.org/1999/xlink}href') or stops_el.get('href') or '').lstrip('#')
                if not link or link in seen or link not in found:
                    raise SvgError('%s: a gradient without stops' % where)
                seen.add(link)
                stops_el = found[link]
            stops = []
            for c in stops_el:
                if local(c.tag) != 'stop':
                    continue
                style = dict(d.split(':', 1) for d in (c.get('style') or '').split(';') if ':' in d)
                style = {k.strip(): v.strip() for k, v in style.items()}
                offset = c.get('offset', '0').strip()
                at = float(offset[:-1]) / 100 if offset.endswith('%') else float(offset)
                rgb = parse_colour(style.get('stop-color', c.get('stop-color', '#000000')), where)
                alpha = float(style.get('stop-opacity', c.get('stop-opacity', 1)))
                stops.append((min(1.0, max(0.0, at)), rgb, alpha))
            f = lambda name: parse_length(el.get(name, '0'), where)  # noqa: E731
            out[ident] = (f('x1'), f('y1'), f('x2'), f('y2'), parse_transform(el.get('gradientTransform'), where), stops)
        return out

    def where(self, el):
        ident = el.get('id')
        return '%s: <%s%s>' % (self.path, local(el.tag), ' id="%s"' % ident if ident else '')

    def _style(self, el, inherited):
        own = {}
        for k in ('fill', 'stroke', 'stroke-width', 'fill-opacity', 'stroke-opacity', 'opacity', 'display',
                  'visibility', 'filter', 'clip-path', 'mask'):
            if el.get(k) is not None:
                own[k] = el.get(k)
        for decl in (el.get('style') or '').split(';'):
            if ':' in decl:
                k, v = decl.split(':', 1)
                own[k.strip()] = v.strip()
        for k in ('filter', 'clip-path', 'mask'):
            if own.get(k) not in (None, 'none'):
                raise SvgError('%s: %s is not kept in the game; remove it' % (self.where(el), k))
        style = dict(inherited)
        for k in INHERITED:
            if k in own and own[k] != 'inherit':
                style[k] = own[k]
        return style, own

    def _walk(self, el, m, inherited, opacity, ids, hidden):
        tag = local(el.tag)
        if tag in SKIPPED or el.tag.startswith('{http://sodipodi') or el.tag.startswith('{http://www.inkscape'):
            return
        if tag in REFUSED:
            raise SvgError('%s: %s is not kept in the game\'s content' % (self.where(el), REFUSED[tag]))
        ident = el.get('id')
        if ident:
            self.nodes[ident] = el
        style, own = self._style(el, inherited)
        if own.get('display') == 'none':
            hidden = True
        op = opacity * float(own.get('opacity', 1))
        here = mul(m, parse_transform(el.get('transform'), self.where(el))) if tag != 'svg' else m
        chain = ([ident] if ident else []) + ids
        if tag in ('svg', 'g', 'a'):
            for c in el:
                self.parents[c] = el
                self._walk(c, here, style, op, chain, hidden)
            return
        if tag not in DRAWN:
            raise SvgError('%s: element not kept in the game\'s content' % self.where(el))
        self._shapes.append(self._shape(el, tag, here, style, op, chain, hidden or style['visibility'] == 'hidden'))

    def _shape(self, el, tag, m, style, opacity, chain, hidden):
        w = self.where(el)

        def f(name, default=0.0):
            v = el.get(name)
            return default if v is None else parse_length(v, w)

        primitive = None
        if tag == 'path':
            subpaths = parse_path(el.get('d') or '', w)
        elif tag in ('circle', 'ellipse'):
            cx, cy = f('cx'), f('cy')
            rx = f('r') if tag == 'circle' else f('rx')
            ry = f('r') if tag == 'circle' else f('ry')
            subpaths = ellipse_subpaths(cx, cy, rx, ry)
            primitive = ('ellipse', cx, cy, rx, ry)
        elif tag == 'rect':
            x, y, wd, ht = f('x'), f('y'), f('width'), f('height')
            rx = el.get('rx')
            ry = el.get('ry')
            rx = parse_length(rx, w) if rx is not None else (parse_length(ry, w) if ry is not None else 0.0)
            ry = parse_length(ry, w) if ry is not None else rx
            subpaths = rect_subpaths(x, y, wd, ht, rx, ry)
            primitive = ('rect', x, y, wd, ht, rx) if abs(rx - ry) < 1e-9 else None
        elif tag == 'line':
            subpaths = [((f('x1'), f('y1')), [('L', (f('x2'), f('y2')))], False)]
        else:
            nums = [float(x) for x in NUMBER.findall(el.get('points') or '')]
            pts = list(zip(nums[0::2], nums[1::2]))
            if len(pts) < 2:
                raise SvgError('%s: needs at least two points' % w)
            subpaths = [(pts[0], [('L', p) for p in pts[1:]], tag == 'polygon')]
        a, b, c, d, _, _ = m
        axis = abs(b) < 1e-9 and abs(c) < 1e-9
        if primitive and axis:
            if primitive[0] == 'ellipse':
                _, cx, cy, rx, ry = primitive
                px, py = apply(m, (cx, cy))
                primitive = ('ellipse', px, py, abs(a) * rx, abs(d) * ry)
            else:
                _, x, y, wd, ht, r = primitive
                x0, y0 = apply(m, (x, y))
                x1, y1 = apply(m, (x + wd, y + ht))
                if r and abs(abs(a) - abs(d)) > 1e-9:
                    primitive = None
                else:
                    primitive = ('rect', min(x0, x1), min(y0, y1), abs(x1 - x0), abs(y1 - y0), r * abs(a))
        else:
            primitive = None
        scale = math.sqrt(abs(a * d - b * c))
        gradient = None
        ref = re.fullmatch(r'url\(\s*#([^)\s]+)\s*\)', style['fill'].strip())
        if ref and ref.group(1) in self.gradients:
            x1, y1, x2, y2, gt, stops = self.gradients[ref.group(1)]
            g = mul(m, gt)
            gradient = (apply(g, (x1, y1)), apply(g, (x2, y2)),
                        [(at, rgb, alpha * opacity * float(style['fill-opacity'])) for at, rgb, alpha in stops])
            style = dict(style, fill='none')
        fill = parse_colour(style['fill'], w)
        stroke = parse_colour(style['stroke'], w)
        fa = opacity * float(style['fill-opacity'])
        sa = opacity * float(style['stroke-opacity'])
        width = parse_length(style['stroke-width'], w) * scale
        if tag in ('line', 'polyline'):
            fill = None
        return Shape(chain, transform_subpaths(subpaths, m), (fill, fa) if fill and fa > 0 else None,
                     (stroke, sa) if stroke and sa > 0 and width > 0 else None, width, primitive, hidden, gradient)

    # --- queries ---

    def has(self, ident):
        return ident in self.nodes

    def children(self, ident=None):
        """The ids of the elements directly inside ident (the drawing's top level: None), in
        document order; elements that only describe the file are left out."""
        el = self.root if ident is None else self.nodes[ident]
        out = []
        for c in el:
            tag = local(c.tag)
            if tag in SKIPPED or not isinstance(c.tag, str) or c.tag.startswith('{http://sodipodi') \
                    or c.tag.startswith('{http://www.inkscape'):
                continue
            if not c.get('id'):
                raise SvgError('%s: every part needs an id' % self.where(c))
            out.append(c.get('id'))
        return out

    def shapes(self, ident=None, hidden=False, exclude=()):
        """The shapes under the element ident (the whole drawing: None), in document order. Hidden
        ones (display:none on them or a group above) only when hidden is true; shapes under an id
        of exclude are left out."""
        if ident is not None and ident not in self.nodes:
            raise SvgError('%s: no element with id "%s"' % (self.path, ident))
        out = []
        for s in self._shapes:
            if ident is not None and not s.under(ident):
                continue
            if s.hidden and not hidden:
                continue
            if any(s.under(x) for x in exclude):
                continue
            out.append(s)
        return out

    def point(self, ident):
        """The centre of the element ident: a marker's position."""
        shapes = self.shapes(ident, hidden=True)
        if not shapes:
            raise SvgError('%s: "%s" draws nothing to take a position from' % (self.path, ident))
        s = shapes[0]
        if s.primitive and s.primitive[0] == 'ellipse':
            return s.primitive[1], s.primitive[2]
        x0, y0, x1, y1 = s.bbox()
        return (x0 + x1) / 2, (y0 + y1) / 2

    def bbox(self, ident=None, hidden=False, exclude=()):
        boxes = [b for b in (s.bbox() for s in self.shapes(ident, hidden, exclude)) if b]
        if not boxes:
            return None
        return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))

    def items(self, ident=None, origin=(0.0, 0.0), scale=1.0, hidden=False, exclude=()):
        return items(self.shapes(ident, hidden, exclude), origin, scale)


# --- content art items -------------------------------------------------------------------------

def path_text(subpaths, origin=(0.0, 0.0), scale=1.0):
    ox, oy = origin

    def pt(p):
        return '%s %s' % (r2((p[0] - ox) * scale), r2((p[1] - oy) * scale))

    out = []
    for start, segs, closed in subpaths:
        out.append('M ' + pt(start))
        for s in segs:
            out.append({'L': 'L', 'Q': 'Q', 'C': 'C'}[s[0]] + ' ' + ' '.join(pt(p) for p in s[1:]))
        if closed:
            out.append('Z')
    return ' '.join(out)


def item(shape, origin=(0.0, 0.0), scale=1.0, fill=True, stroke=True):
    """The art item of one shape, moved so that origin becomes (0, 0) and scaled."""
    ox, oy = origin
    paint = {}
    if fill and shape.gradient:
        (x1, y1), (x2, y2), stops = shape.gradient
        paint['gradient'] = [r2((x1 - ox) * scale), r2((y1 - oy) * scale), r2((x2 - ox) * scale), r2((y2 - oy) * scale)]
        paint['stops'] = [v for at, rgb, alpha in stops for v in (r2(at), colour_text(rgb, alpha))]
    elif fill and shape.fill:
        paint['fill'] = colour_text(*shape.fill)
    if stroke and shape.stroke:
        paint['stroke'] = colour_text(*shape.stroke)
        paint['strokeWidth'] = r2(shape.width * scale)
    p = shape.primitive
    if p and p[0] == 'ellipse':
        _, cx, cy, rx, ry = p
        at = dict(cx=r2((cx - ox) * scale), cy=r2((cy - oy) * scale))
        if abs(rx - ry) < 1e-9:
            return art_item('circle', **at, r=r2(rx * scale), **paint)
        return art_item('ellipse', **at, rx=r2(rx * scale), ry=r2(ry * scale), **paint)
    if p and p[0] == 'rect':
        _, x, y, w, h, r = p
        return art_item('rect', x=r2((x - ox) * scale), y=r2((y - oy) * scale), width=r2(w * scale),
                        height=r2(h * scale), radius=r2(r * scale) if r else None, **paint)
    return art_item('path', d=path_text(shape.subpaths, origin, scale), **paint)


def items(shapes, origin=(0.0, 0.0), scale=1.0):
    return [item(s, origin, scale) for s in shapes if s.fill or s.stroke or s.gradient]

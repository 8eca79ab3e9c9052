"""Art items: the shapes, texts and pictures a symbol draws (docs/content-format.md, "Art items").

    from kit.art import circle, d, glyph, gradient, path, polygon, rect, text
    rect(-80, -30, 160, 60, fill='#3cb371', stroke='#1e5a3a', sw=3, radius=16)
    rect(0, 0, 1024, 520, fill=gradient(0, 0, 0, 520, (0, '#6fb6e8'), (1, '#eaf6fb')))
    circle(50, 0, 24, fill='#ffffff40', frames=(12, 20))
    path(d('M', -13, -3, 'Q', 0, 10, 13, -3), stroke='#7a1f2b', sw=3.4)
    text('العب', -70, -28, 100, 56, 32, color='#ffffff', bold=True)
    glyph('▶️', 50, 0, 36)

Geometry comes first and in the order the format lists it; fill, stroke, strokeWidth (`sw`),
the look of a text and `frames` (a (first, last) pair: only those frames draw the item) are
keywords. A field left at None, or given the loader's default (DEFAULTS), is not written: the
files state only what differs from the loader's defaults, so a text without a colour is black, a
stroke without a width is 1 wide.
"""

import math

# The loader's defaults (docs/content-format.md, "Art items"), by kind.
_VECTOR = {'strokeWidth': 1}
DEFAULTS = {
    'rect': dict(_VECTOR, x=0, y=0, radius=0),
    'ellipse': dict(_VECTOR, cx=0, cy=0),
    'circle': dict(_VECTOR, cx=0, cy=0),
    'polygon': _VECTOR,
    'path': _VECTOR,
    'text': {'font': 'Amiri', 'size': 24, 'color': '#000000', 'bold': False, 'align': 'center', 'valign': 'middle',
             'x': 0, 'y': 0, 'width': 100, 'height': 40, 'outline': 0},
    'glyph': {'font': 'Noto Color Emoji', 'cx': 0, 'cy': 0, 'size': 64, 'outline': 0},
    'bitmap': {'x': 0, 'y': 0},
}


def item(kind, frames=None, **fields):
    """An art item of any kind with the fields given (None or the loader's default: left out)."""
    out = {'kind': kind}
    defaults = DEFAULTS.get(kind, {})
    out.update((k, v) for k, v in fields.items() if v is not None and not _default(v, defaults.get(k)))
    if frames:
        out['frames'] = list(frames)
    return out


def _default(v, default):
    if default is None or isinstance(v, bool) != isinstance(default, bool):
        return False
    return num(v) == default if isinstance(v, (int, float)) and not isinstance(v, bool) else v == default


def rect(x, y, w, h, fill=None, stroke=None, sw=None, radius=None, frames=None):
    return item('rect', frames, x=x, y=y, width=w, height=h, radius=radius, **paint(fill, stroke, sw))


def circle(cx, cy, r, fill=None, stroke=None, sw=None, frames=None):
    return item('circle', frames, cx=cx, cy=cy, r=r, **paint(fill, stroke, sw))


def ellipse(cx, cy, rx, ry, fill=None, stroke=None, sw=None, frames=None):
    return item('ellipse', frames, cx=cx, cy=cy, rx=rx, ry=ry, **paint(fill, stroke, sw))


def polygon(points, fill=None, stroke=None, sw=None, frames=None):
    """A closed shape through the points, given flat: [x0, y0, x1, y1, ...]."""
    return item('polygon', frames, points=list(points), **paint(fill, stroke, sw))


def path(data, fill=None, stroke=None, sw=None, frames=None):
    """A path from its data: a string, or a list of commands and numbers (see `d`)."""
    return item('path', frames, d=data if isinstance(data, str) else d(*data), **paint(fill, stroke, sw))


def gradient(x1, y1, x2, y2, *stops):
    """A smooth fill along the line (x1, y1)..(x2, y2), given as the fill of a vector shape:
    gradient(0, 0, 0, 500, (0, '#6fb6e8'), (1, '#eaf6fb')). Stops are (offset, colour) pairs,
    offsets rising from 0 to 1."""
    return {'gradient': [x1, y1, x2, y2], 'stops': [v for at, c in stops for v in (at, c)]}


def paint(fill, stroke, sw):
    """The paint fields of a vector shape; a fill made by `gradient` paints in place of a colour."""
    fields = dict(fill, stroke=stroke, strokeWidth=sw) if isinstance(fill, dict) else \
        dict(fill=fill, stroke=stroke, strokeWidth=sw)
    return fields


def text(t, x, y, w, h, size, color=None, font=None, bold=None, align=None, valign=None, outline=None,
         frames=None):
    """Text laid out in the box x, y, w, h."""
    return item('text', frames, text=t, x=x, y=y, width=w, height=h, size=size, color=color, font=font, bold=bold,
                align=align, valign=valign, outline=outline)


def glyph(g, cx=0, cy=0, size=64, outline=None, frames=None):
    """A picture (an emoji or a character) centred on cx, cy."""
    return item('glyph', frames, glyph=g, cx=cx, cy=cy, size=size, outline=outline)


def num(v):
    """A number as the files hold it: two decimals, a whole number without its point."""
    v = round(v, 2)
    if v == 0:
        return 0
    return int(v) if float(v).is_integer() else v


def d(*parts):
    """Path data from commands and numbers: d('M', 0, 0, 'L', 10.5, 3) is 'M 0 0 L 10.5 3'."""
    return ' '.join(p if isinstance(p, str) else str(num(p)) for p in parts)


def star(r_out, r_in, n=5, rot=-90):
    """The flat points of a star of n points, its first point at the angle rot (degrees)."""
    points = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        points += [r * math.cos(a), r * math.sin(a)]
    return points


def framed(items, frames):
    """The items drawn only on frames (first, last)."""
    return [dict(a, frames=list(frames)) for a in items]

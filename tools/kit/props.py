"""Small drawings set into a square where a picture of a given size stands: the plants, props,
effects and pens that boards and exercises place, read from the SVG files of art/props/ (and the
scenery's props and the controls' drawings, where one is already drawn there).

    from kit import props
    props.fitted('mushroom', 52, 542, 100, foot=True, frames=(3, 3))  # art items in that square
    props.fitted('daisy', 0, 0, 40, part='head')                       # one part of a drawing
    props.placed('pond', 800, 676)                                     # as drawn, its 0,0 there

The drawing (or its part) is scaled so that its longer side fills the square and centred in it;
with foot=True it stands on the square's bottom edge instead. turn=True turns it half a turn (a
flame under a jet pack). Outlines keep at least a thin line at small sizes.
"""

from kit.output import ROOT
from kit.svg import Drawing

FOLDERS = [ROOT / 'art' / 'props', ROOT / 'art' / 'scenes' / 'props', ROOT / 'art' / 'controls', ROOT / 'art' / 'cards']
THINNEST = 1.0

_drawings = {}


def drawing(name):
    """The drawing called name, from the first folder that holds it."""
    if name not in _drawings:
        found = next((f / (name + '.svg') for f in FOLDERS if (f / (name + '.svg')).exists()), None)
        if found is None:
            raise SystemExit('props: no drawing %s.svg in %s' % (name, ', '.join(str(f) for f in FOLDERS)))
        _drawings[name] = Drawing(found)
    return _drawings[name]


def fitted(name, cx, cy, size, part=None, exclude=(), foot=False, turn=False, frames=None):
    """The art items of the drawing called name (or of a Drawing) in the square of side size
    about cx, cy."""
    d = name if isinstance(name, Drawing) else drawing(name)
    box = d.bbox(part, exclude=exclude)
    if box is None:
        raise SystemExit('props: %s draws nothing%s' % (d.path, ' in "%s"' % part if part else ''))
    x0, y0, x1, y1 = box
    scale = size / max(x1 - x0, y1 - y0)
    k = -scale if turn else scale
    # The point of the drawing that lands on (cx, cy): its centre, or the middle of its foot
    # (turned, the drawing's top is its foot).
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
    if foot:
        cy, my = cy + size / 2, (y0 if turn else y1)
    out = d.items(part, origin=(mx - cx / k, my - cy / k), scale=k, exclude=exclude)
    for a in out:
        # Turned, sizes come out negative: a box then starts at its other corner.
        for size_key, at in (('r', None), ('rx', None), ('ry', None), ('width', 'x'), ('height', 'y')):
            if a.get(size_key, 0) < 0:
                a[size_key] = -a[size_key]
                if at:
                    a[at] = round(a.get(at, 0) - a[size_key], 2)
        if 'strokeWidth' in a:
            a['strokeWidth'] = abs(a['strokeWidth'])
            if a['strokeWidth'] < THINNEST:
                a['strokeWidth'] = THINNEST
        if frames:
            a['frames'] = list(frames)
    return out


def placed(name, x=0, y=0):
    """The art items of the drawing called name at its own size, its 0,0 on x, y."""
    return drawing(name).items(origin=(-x, -y))

"""The layout rule of docs/layout.md for the generators: the regions, in activity units, where what
a child must see or press stands at every window shape from 5:4 to 21:9 (tools/data/layout.json),
and the move of a placement into a smaller frame."""

import json
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

with open(os.path.join(ROOT, 'tools', 'data', 'layout.json'), encoding='utf-8') as _f:
    _REGIONS = json.load(_f)

# (left, top, right, bottom)
FREE = tuple(_REGIONS['free'])
CROWN = tuple(_REGIONS['crown'])
PICTURE = tuple(_REGIONS['picture'])
FREE_LEFT, FREE_TOP, FREE_RIGHT, FREE_BOTTOM = FREE
# The characters stand with their feet on this line, above the widest screen's bottom edge.
FEET_Y = 584


def fit(box, region=FREE):
    """The scale and offset (k, dx, dy) that fit box = (left, top, right, bottom) into the region,
    as large as it fits, centred on it: a point p of the box goes to (dx + k px, dy + k py). The
    scale is cut to the two decimals that the content files keep, so what is written is what fits."""
    left, top, right, bottom = box
    r_left, r_top, r_right, r_bottom = region
    k = math.floor(100 * min((r_right - r_left) / (right - left), (r_bottom - r_top) / (bottom - top))) / 100
    return (k, (r_left + r_right) / 2 - k * (left + right) / 2, (r_top + r_bottom) / 2 - k * (top + bottom) / 2)


def _rounded(v):
    v = round(v, 2)
    return int(v) if float(v).is_integer() else v


def moved(p, k, dx, dy):
    """A placement (a dict of the content format) drawn in a frame that stands scaled by k and
    moved by (dx, dy) in its parent: its held position and scale and those of each key."""
    def move(props, defaults):
        if 'x' in props or defaults:
            props['x'] = _rounded(dx + k * props.get('x', 0))
        if 'y' in props or defaults:
            props['y'] = _rounded(dy + k * props.get('y', 0))
        for s in ('scaleX', 'scaleY'):
            if s in props or defaults:
                props[s] = _rounded(k * props.get(s, 1))
    move(p, True)
    for key in p.get('keys', []):
        move(key, False)
    return p

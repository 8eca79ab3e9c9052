"""Symbols, the children they place, keyframes and cue sheets (docs/content-format.md).

    from kit.timeline import key, place, symbol
    symbol('PlayButton', frames=20, cls='VemTouchButton', labels=[('intro', 1), ('idle', 12)],
           children=[place('StarSpark', 'star', frames=(1, 20), keys=[key(1, 'easeOutCubic', alpha=0),
                                                                       key(12, alpha=1)])],
           art=[...], hit=[...], cues=['12 self stop'])
    place('Cloud', 'cloud', x=40, y=12, scaleX=0.5, scaleY=0.5, pointer=False)
    place('Eye', 'lid', y=-11.5, keys=[(1, {'scaleY': 0}, 'easeOutQuad'), (3, {'scaleY': 1}, None)])

A placement's held values (x, y, scaleX, scaleY, rotation, alpha, visible, color, pointer,
childPointer) are written where they differ from the loader's defaults. Its keys are either key
dicts, written as they are, or a motion: (frame, props, ease) triples in any order, of which the
placement writes only what changes from one key to the next (the first key: what differs from the
held values or the defaults), a later triple on the same frame replacing an earlier one, and no
ease on the last key.
"""

HELD = {'x': 0, 'y': 0, 'scaleX': 1, 'scaleY': 1, 'rotation': 0, 'alpha': 1, 'visible': True, 'pointer': True,
        'childPointer': True}
MOTION = ('x', 'y', 'scaleX', 'scaleY', 'rotation', 'alpha', 'visible')


def symbol(name, frames=1, cls=None, labels=None, children=None, art=None, hit=None, cues=None):
    """A symbol: its class when that is not its name, its frames when more than one, labels as
    (name, frame) pairs, placed children, art items, hit-area items and cue strings."""
    s = {'name': name}
    if cls and cls != name:
        s['class'] = cls
    if frames != 1:
        s['frames'] = frames
    if labels:
        s['labels'] = [[n, f] for n, f in labels]
    if children:
        s['children'] = children
    if art:
        s['art'] = art
    if hit:
        s['hitArea'] = hit
    if cues:
        s['cues'] = cues
    return s


def key(frame, ease=None, **props):
    """A key of a placement: the props it sets on the frame, and the easing towards the next key."""
    k = {'frame': frame}
    k.update(props)
    if ease:
        k['ease'] = ease
    return k


def _changed(v):
    return v if isinstance(v, bool) else round(v, 2)


def motion(triples, held):
    """The key dicts of a motion: see the module's notes."""
    out = []
    prev = {k: HELD[k] for k in MOTION}
    prev.update({k: v for k, v in held.items() if v is not None and k in prev})
    last_frame = None
    for frame, props, ease in sorted(triples, key=lambda t: t[0]):
        if frame == last_frame:
            out.pop()
        k = {'frame': frame}
        for p in MOTION:
            if p in props:
                v = _changed(props[p])
                if (v != prev.get(p) or not out) and not (not out and v == HELD[p] and p not in held):
                    k[p] = v
                prev[p] = v
        if ease:
            k['ease'] = ease
        out.append(k)
        last_frame = frame
    if out and 'ease' in out[-1]:
        del out[-1]['ease']
    return out


def place(sym, name=None, frames=None, depth=None, keys=None, **held):
    """A placed child of sym: its instance name, the (first, last) frames it is present on, its
    depth, its held values and its keys (key dicts, or a motion of triples)."""
    p = {'symbol': sym}
    if name:
        p['name'] = name
    if frames:
        p['frames'] = list(frames)
    if depth is not None:
        p['depth'] = depth
    for k, v in held.items():
        if v is not None and (k not in HELD or v != HELD[k]):
            p[k] = v
    if keys:
        p['keys'] = motion(keys, held) if isinstance(keys[0], tuple) else keys
    return p

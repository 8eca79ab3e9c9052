"""Where a generator writes, and how its files look.

    from kit import output
    output.write('Eyes.json', symbols)                    # into the generator's content folder
    output.write('IntroProps.json', symbols, blocks={'introWakeUp': [...]})
    output.folder()                                       # that folder, as a pathlib.Path

The folder is the generator's first command-line argument when it has one, else the folder that
tools/generators.txt lists beside the script: so tests/tools/check_generators.py can run every
generator into a scratch folder, and a bare run rewrites the committed content.

Every file holds {"symbols": [...]} (and "cueBlocks" where there are blocks). Its fields stand in
one order whatever order a generator built them in (the order of docs/content-format.md's tables:
a symbol's name, class, frames, labels, children, art, hit area, cues; a placement's symbol, name,
frames, depth, held values, pointer flags, keys; an art item's kind, what it draws, where, how it
looks, its frames). Each value that fits in a line of 110 characters stands on one line, and
every art item and key does, so a diff shows one changed item as one changed line. Numbers are
written to two decimals, whole ones without a point.
"""

import json
import pathlib
import sys

from kit.art import num

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
WIDTH = 110

SYMBOL = ('name', 'class', 'frames', 'labels', 'children', 'art', 'hitArea', 'cues')
PLACEMENT = ('symbol', 'name', 'frames', 'depth', 'x', 'y', 'scaleX', 'scaleY', 'rotation', 'alpha', 'visible',
             'color', 'pointer', 'childPointer', 'keys')
KEY = ('frame', 'x', 'y', 'scaleX', 'scaleY', 'rotation', 'alpha', 'visible', 'color', 'ease')
COLOR = ('tint', 'amount', 'redMultiplier', 'greenMultiplier', 'blueMultiplier', 'alphaMultiplier', 'redOffset',
         'greenOffset', 'blueOffset', 'alphaOffset')
ART = ('kind', 'text', 'glyph', 'file', 'points', 'd', 'x', 'y', 'width', 'height', 'radius', 'cx', 'cy', 'rx', 'ry',
       'r', 'font', 'size', 'color', 'bold', 'align', 'valign', 'outline', 'fill', 'gradient', 'stops', 'stroke',
       'strokeWidth', 'frames')

_folder = None


def listed_folder(script):
    """The content folder tools/generators.txt lists for a script (a path from the repository's root)."""
    listing = ROOT / 'tools' / 'generators.txt'
    for line in listing.read_text(encoding='utf-8').splitlines():
        parts = line.split()
        if len(parts) >= 2 and not parts[0].startswith('#') and parts[0] == script:
            return parts[1]
    sys.exit('%s: not listed in tools/generators.txt' % script)


def folder():
    """The folder this run writes into: the first argument, else the script's listed folder."""
    global _folder
    if _folder is None:
        if len(sys.argv) > 1:
            _folder = pathlib.Path(sys.argv[1]).resolve()
        else:
            script = pathlib.Path(sys.argv[0]).resolve().relative_to(ROOT).as_posix()
            _folder = ROOT / listed_folder(script)
    return _folder


def ordered(d, order):
    out = {k: d[k] for k in order if k in d}
    out.update((k, v) for k, v in d.items() if k not in out)
    return out


def art_item(item):
    return ordered(item, ART)


def transform(color):
    return ordered(color, COLOR) if isinstance(color, dict) else color


def key(k):
    k = ordered(k, KEY)
    if 'color' in k:
        k['color'] = transform(k['color'])
    return k


def placement(p):
    p = ordered(p, PLACEMENT)
    if 'color' in p:
        p['color'] = transform(p['color'])
    if 'keys' in p:
        p['keys'] = [key(k) for k in p['keys']]
    return p


def symbol(s):
    s = ordered(s, SYMBOL)
    for field in ('art', 'hitArea'):
        if field in s:
            s[field] = [art_item(a) for a in s[field]]
    if 'children' in s:
        s['children'] = [placement(c) for c in s['children']]
    return s


def is_leaf(value):
    """An object of scalars and lists of numbers (a gradient's stops also of colours): an art item,
    a key, a placement without keys."""
    def number(v):
        return isinstance(v, (int, float)) and not isinstance(v, bool)

    def flat(k, v):
        return isinstance(v, list) and all(number(x) or (k == 'stops' and isinstance(x, str)) for x in v)
    return isinstance(value, dict) and all(not isinstance(v, (dict, list)) or flat(k, v) for k, v in value.items())


def dumps(value, indent=0):
    """JSON with every value that fits on one line, and every leaf object, on one line."""
    flat = json.dumps(value, ensure_ascii=False, separators=(', ', ': '))
    if not isinstance(value, (dict, list)) or not value or is_leaf(value) or len(flat) + indent <= WIDTH:
        return flat
    pad = ' ' * (indent + 1)
    if isinstance(value, dict):
        items = ['%s%s: %s' % (pad, json.dumps(k, ensure_ascii=False), dumps(v, indent + 1)) for k, v in value.items()]
        return '{\n' + ',\n'.join(items) + '\n' + ' ' * indent + '}'
    items = [pad + dumps(v, indent + 1) for v in value]
    return '[\n' + ',\n'.join(items) + '\n' + ' ' * indent + ']'


def numbers(value):
    """The value with every number as the files hold it (see kit.art.num)."""
    if isinstance(value, dict):
        return {k: numbers(v) for k, v in value.items()}
    if isinstance(value, list):
        return [numbers(v) for v in value]
    if isinstance(value, float):
        return num(value)
    return value


def write(relpath, symbols, blocks=None):
    """Writes a content file of symbols (and named cue blocks) at relpath below the folder."""
    data = {'symbols': [symbol(s) for s in numbers(symbols)]}
    if blocks:
        data['cueBlocks'] = blocks
    path = folder() / relpath
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(dumps(data) + '\n', encoding='utf-8')

#!/usr/bin/env python3
"""Measures where each of the 28 letters puts its ink when Amiri sets it alone at 100 px, and
writes tools/data/letter_ink.json, by which the generators fit a letter into a box: the letter's
logical width and height, and its ink box measured from the logical box's top-left corner.
Text art is centred by its logical box, and some letters reach far below it or beside it (jeem,
ain, meem), so only the ink tells whether a letter stays on its paper or board. Run it after
changing the letters; it needs pango-view (Debian package pango1.0-tools).

    python3 tools/letter_ink.py
"""

import json
import os
import struct
import subprocess
import tempfile
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, 'tools', 'data', 'letter_ink.json')
SIZE = 100


def fit(letter, box, largest):
    """A text item that sets the letter as large as it fits in box = (left, top, right, bottom),
    at most at size `largest`, with its ink centred in the box: (x, y, width, height, size)."""
    with open(OUT, encoding='utf-8') as f:
        table = json.load(f)
    m = table['letters'][letter]
    ix, iy, iw, ih = m['ink']
    left, top, right, bottom = box
    size = min(largest, table['size'] * (right - left) / iw, table['size'] * (bottom - top) / ih)
    k = size / table['size']
    cx, cy = (left + right) / 2, (top + bottom) / 2
    return cx - (ix + iw / 2) * k, cy - (iy + ih / 2) * k, m['width'] * k, m['height'] * k, size


def pixels(png):
    """Width, height and the alpha rows of an 8-bit RGBA PNG."""
    with open(png, 'rb') as f:
        data = f.read()
    pos, idat, width, height = 8, b'', 0, 0
    while pos < len(data):
        n, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b'IHDR':
            width, height, depth, colour = struct.unpack('>IIBB', body[:10])
            if (depth, colour) != (8, 6):
                raise SystemExit('%s: expected 8-bit RGBA' % png)
        elif kind == b'IDAT':
            idat += body
        pos += 12 + n
    raw, stride, rows, prev = zlib.decompress(idat), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = prev[i]
            c = prev[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line[3::4])
        prev = line
    return width, height, rows


def measure(letter, folder):
    """The logical box and the ink box of a letter (or any text) set in Amiri at SIZE px; pango-view
    writes the logical box, with room around it for the ink that leaves it."""
    margin = SIZE
    png = os.path.join(folder, 'letter.png')
    subprocess.run(['pango-view', '-q', '--font=Amiri %dpx' % SIZE, '--margin=%d' % margin,
                    '--background=transparent', '--text=' + letter, '-o', png], check=True, capture_output=True)
    width, height, rows = pixels(png)
    inked = [(x, y) for y, row in enumerate(rows) for x, a in enumerate(row) if a > 0]
    xs, ys = [p[0] for p in inked], [p[1] for p in inked]
    return {'width': width - 2 * margin, 'height': height - 2 * margin,
            'ink': [min(xs) - margin, min(ys) - margin, max(xs) + 1 - min(xs), max(ys) + 1 - min(ys)]}


def main():
    with open(os.path.join(ROOT, 'tools', 'data', 'letters.json'), encoding='utf-8') as f:
        letters = [l['letter'] for l in json.load(f)['letters']]
    with tempfile.TemporaryDirectory() as tmp:
        boxes = {l: measure(l, tmp) for l in letters}
    with open(OUT, 'w', encoding='utf-8') as f:
        json.dump({'_about': 'Each letter set alone in Amiri at %d px, as tools/letter_ink.py measured it: the '
                             'logical width and height, and the ink box [x, y, width, height] from the logical '
                             "box's top-left corner." % SIZE, 'size': SIZE, 'letters': boxes},
                  f, ensure_ascii=False, indent=1)
        f.write('\n')


if __name__ == '__main__':
    main()

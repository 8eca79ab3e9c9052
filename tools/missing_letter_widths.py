#!/usr/bin/env python3
"""Measures the width of every word and piece of a word that the missing-letter sentences draw,
and the logical and ink boxes of every letter drawing of the tiles, in Amiri at 100 px, and writes
them to tools/data/missing_letter_widths.json, which tools/missing_letter_content.py lays the
sentences out and sizes the tiles by. Run it after changing tools/data/sentences.json; it needs
pango-view (Debian package pango1.0-tools).

    python3 tools/missing_letter_widths.py
"""

import json
import os
import struct
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import letter_ink  # noqa: E402
import missing_letter_content as content  # noqa: E402
from kit.data import DATA  # noqa: E402

OUT = DATA / 'missing_letter_widths.json'


def width(text, png):
    subprocess.run(['pango-view', '--no-display', '--font=Amiri 100px', '--margin=0', '--text=' + text, '-o', png],
                   check=True, capture_output=True)
    with open(png, 'rb') as f:
        head = f.read(24)
    return struct.unpack('>I', head[16:20])[0]


def main():
    with tempfile.TemporaryDirectory() as tmp:
        png = os.path.join(tmp, 'text.png')
        widths = {t: width(t, png) for t in content.drawn_texts()}
        tiles = {t: letter_ink.measure(t, tmp) for t in content.tile_texts()}
    with open(OUT, 'w', encoding='utf-8') as f:
        json.dump({'_about': 'Widths in px of the missing-letter words and their pieces in Amiri at 100 px, and of '
                             'each letter drawing of the tiles its logical width and height and its ink box '
                             '[x, y, width, height] from the logical box\'s top-left corner, as '
                             'tools/missing_letter_widths.py measured them.', 'widths': widths, 'tiles': tiles},
                  f, ensure_ascii=False, indent=1, sort_keys=True)
        f.write('\n')


if __name__ == '__main__':
    main()

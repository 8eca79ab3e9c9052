#!/usr/bin/env python3
"""Checks that the drawn content shows no emoji: every text and glyph art item of content/ is
scanned for emoji code points, and every glyph item for the colour-emoji font, since the game's
pictures are drawn from SVG sources in art/ and its letters are set in Amiri.

    python3 tests/tools/check_no_emoji.py [REPOSITORY]

Files under the folders of NOT_YET_DRAWN may still hold emoji until their drawings land; a folder
there that holds none any more is named on the output, so that its line can go.
"""
import json
import pathlib
import sys

# Content folders (or files) whose pictures are still emoji, each with the work that replaces them.
NOT_YET_DRAWN = {}

# Texts a part of the game's behaviour gives word for word; none holds an emoji today.
GIVEN_TEXTS = set()

EMOJI_FONT = 'Noto Color Emoji'

# Code point ranges that fonts draw as emoji pictures (and the joiners and selectors that build
# them): arrows, technical symbols (the media keys), geometric shapes, the symbols and dingbats
# blocks, the supplementary arrows and stars, and the pictographs planes.
EMOJI_RANGES = [
    (0x2190, 0x21FF), (0x2300, 0x23FF), (0x24C2, 0x24C2), (0x25A0, 0x25FF), (0x2600, 0x27BF),
    (0x2900, 0x297F), (0x2B00, 0x2BFF), (0x3030, 0x3030), (0x303D, 0x303D), (0x3297, 0x3299),
    (0xFE0E, 0xFE0F), (0x200D, 0x200D), (0x20E3, 0x20E3), (0x1F000, 0x1FAFF), (0xE0020, 0xE007F),
]


def emoji_in(text):
    return [c for c in text if any(lo <= ord(c) <= hi for lo, hi in EMOJI_RANGES)]


def items(value, where):
    """Every art item under a content value, with the path of the symbol that holds it."""
    if isinstance(value, dict):
        if 'kind' in value:
            yield value, where
        name = value.get('name')
        for k, v in value.items():
            yield from items(v, '%s, symbol %s' % (where, name) if k in ('art', 'hitArea') and name else where)
    elif isinstance(value, list):
        for v in value:
            yield from items(v, where)


def faults_of(path, rel):
    out = []
    for item, where in items(json.loads(path.read_text(encoding='utf-8')), rel):
        if item['kind'] == 'glyph':
            found = emoji_in(item.get('glyph', ''))
            if found or item.get('font', EMOJI_FONT) == EMOJI_FONT:
                out.append('%s: glyph %r drawn from an emoji font' % (where, item.get('glyph')))
        elif item['kind'] == 'text' and item.get('text') not in GIVEN_TEXTS:
            found = emoji_in(item.get('text', ''))
            if found:
                out.append('%s: text %r holds emoji %s' % (where, item['text'], ' '.join('U+%04X' % ord(c) for c in found)))
    return out


def allowed(rel):
    return next((a for a in NOT_YET_DRAWN if rel == a or rel.startswith(a.rstrip('/') + '/')), None)


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent.parent).resolve()
    content = root / 'content'
    faults, still = [], set()
    for path in sorted(content.rglob('*.json')):
        rel = path.relative_to(content).as_posix()
        found = faults_of(path, rel)
        if found and allowed(rel):
            still.add(allowed(rel))
        elif found:
            faults += found
    for a in sorted(set(NOT_YET_DRAWN) - still):
        print('note: content/%s draws no emoji any more; its line in NOT_YET_DRAWN can go' % a)
    if faults:
        print('\n'.join(faults))
        print('%d emoji drawn in content/' % len(faults))
        return 1
    print('no emoji drawn in content/ outside the folders still to draw (%d)' % len(still))
    return 0


if __name__ == '__main__':
    sys.exit(main())

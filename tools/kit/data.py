"""The tables the generators read: tools/data/*.json.

    from kit import data
    data.letters()                  # the 28 letters in alphabet order (tools/data/letters.json)
    data.letters()[0]['animalClass']  # 'LionActor': the class of letter 1's animal
    data.table('intro_lessons')     # tools/data/intro_lessons.json, parsed

Each letter holds its number, the letter, its names, its vowelled forms, and its animal: the
animal's id ('meerkat'), its Arabic name, its class ('MeetkatActor') and the stem its instances are
named from ('meetkat': 'meetkatML25', 'meetkatActor25'). Every list of letters or animals a
generator needs is read from there.
"""

import functools
import json

from kit.output import ROOT

DATA = ROOT / 'tools' / 'data'


@functools.lru_cache(maxsize=None)
def table(name):
    """tools/data/<name>.json, parsed."""
    with open(DATA / (name + '.json'), encoding='utf-8') as f:
        return json.load(f)


def letters():
    """The 28 letters, letter n at index n - 1."""
    return table('letters')['letters']


def letter(n):
    """Letter n (1..28)."""
    return letters()[n - 1]

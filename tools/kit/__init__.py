"""The kit every content generator is written on.

    from kit import data                             # the tables of tools/data/
    from kit.art import circle, rect, text           # art items: shapes, texts, pictures
    from kit.timeline import key, place, symbol      # symbols, placed children, keys, cue sheets
    from kit.output import write                     # the folder argument and the files

A generator reads its table from tools/data/, lays its symbols out with these, and writes them:
each module's docstring says what it offers, and docs/levels.md how a family's generator is made.
Values left at None or at the loader's defaults are not written, so the loader's defaults
(docs/content-format.md) are the only ones.
"""

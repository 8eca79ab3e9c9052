"""The kit every content generator is written on.

    from kit.art import circle, rect, text          # art items: shapes, texts, pictures
    from kit.timeline import key, place, symbol      # symbols, placed children, keys, cue sheets
    from kit.output import write                     # the folder argument and the files

A generator reads its table from tools/data/, lays its symbols out with these, and writes them:
each module's docstring says what it offers. Values left at None are not written, so the loader's
defaults (docs/content-format.md) hold.
"""

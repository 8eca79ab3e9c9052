"""The kit every content generator is written on.

- kit.output: where a generator writes (its folder argument) and how its files look (`write`).
"""

#!/usr/bin/env python3
"""Rebuilds all generated content: runs every generator that tools/generators.txt lists, in the
list's order, each into the content folder the list gives it.

    python3 tools/make_content.py            # all of them
    python3 tools/make_content.py intro      # only the generators whose script names hold "intro"

The list stands in dependency order: a generator that reads what another one writes comes after
it. tests/tools/check_generators.py runs the same list into a scratch folder and compares what it
writes with what is committed.
"""

import pathlib
import subprocess
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent


def generators():
    """(script, folder) pairs of tools/generators.txt, in order."""
    out = []
    for line in (ROOT / 'tools' / 'generators.txt').read_text(encoding='utf-8').splitlines():
        parts = line.split()
        if parts and not parts[0].startswith('#'):
            out.append((parts[0], parts[1]))
    return out


def main(words):
    failed = []
    for script, folder in generators():
        if words and not any(w in script for w in words):
            continue
        start = time.monotonic()
        run = subprocess.run([sys.executable, str(ROOT / script), str(ROOT / folder)], cwd=ROOT)
        print('%-36s -> %-32s %s (%.1f s)' % (script, folder, 'done' if run.returncode == 0 else 'FAILED',
                                               time.monotonic() - start))
        if run.returncode != 0:
            failed.append(script)
    if failed:
        sys.exit('failed: ' + ', '.join(failed))


if __name__ == '__main__':
    main(sys.argv[1:])

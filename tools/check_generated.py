#!/usr/bin/env python3
"""Runs every generator of tools/generators.txt into a temporary folder and compares what it writes
with the committed content folder; exits 1 naming each file that differs, is missing or is extra.

    python3 tools/check_generated.py
"""

import filecmp
import os
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))


def files_under(folder):
    out = set()
    for base, _, names in os.walk(folder):
        for name in names:
            out.add(os.path.relpath(os.path.join(base, name), folder))
    return out


def main():
    faults = []
    with open(os.path.join(ROOT, 'tools', 'generators.txt'), encoding='utf-8') as f:
        lines = [line.split() for line in f if line.strip() and not line.startswith('#')]
    for script, folder in lines:
        committed = os.path.join(ROOT, folder)
        with tempfile.TemporaryDirectory() as tmp:
            made = os.path.join(tmp, 'out')
            run = subprocess.run([sys.executable, os.path.join(ROOT, script), made], capture_output=True, text=True)
            if run.returncode != 0:
                faults.append('%s failed: %s' % (script, run.stderr.strip()))
                continue
            mine, theirs = files_under(made), files_under(committed)
            for name in sorted(mine - theirs):
                faults.append('%s writes %s, which is not committed' % (script, os.path.join(folder, name)))
            for name in sorted(theirs - mine):
                faults.append('%s no longer writes %s' % (script, os.path.join(folder, name)))
            for name in sorted(mine & theirs):
                if not filecmp.cmp(os.path.join(made, name), os.path.join(committed, name), shallow=False):
                    faults.append('%s writes %s differently from what is committed' % (script, os.path.join(folder, name)))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())

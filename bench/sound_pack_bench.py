#!/usr/bin/env python3
"""Times the making of the sound pack: the whole pack from nothing, and again after one voice line
changed (which remakes that one file). Prints the median of each over the runs, and the machine's
load.

    python3 bench/sound_pack_bench.py [--runs N] [--jobs N]

--jobs is passed to the maker (default: one per core). Each run makes the pack into a fresh
temporary folder from a copy of the sources, so the repository and build/ are left alone.
"""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
MAKER = os.path.join(ROOT, 'tools', 'sounds', 'make_pack.py')


def timed_make(out, tools, jobs):
    start = time.perf_counter()
    subprocess.run([sys.executable, MAKER, out, '--tools', tools, '--jobs', str(jobs)], check=True,
                   stdout=subprocess.DEVNULL)
    return time.perf_counter() - start


def change_one_line(tools, run):
    path = os.path.join(tools, 'sounds', 'voices.json')
    with open(path, encoding='utf-8') as f:
        voices = json.load(f)
    line = next(l for l in voices['lines'] if l['file'] == 'generic/tembor/tembor_wow')
    line['text'] = 'Wow!' + ' Wow!' * (run + 1)
    with open(path, 'w', encoding='utf-8') as f:
        json.dump(voices, f, ensure_ascii=False)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--runs', type=int, default=3)
    parser.add_argument('--jobs', type=int, default=0)
    args = parser.parse_args()
    scratch, one_line, load = [], [], [os.getloadavg()[0]]
    for run in range(args.runs):
        with tempfile.TemporaryDirectory(prefix='sound-bench-') as tmp:
            tools = os.path.join(tmp, 'tools')
            os.makedirs(tools)
            shutil.copytree(os.path.join(ROOT, 'tools', 'sounds'), os.path.join(tools, 'sounds'),
                            ignore=shutil.ignore_patterns('recordings', '__pycache__'))
            shutil.copytree(os.path.join(ROOT, 'tools', 'data'), os.path.join(tools, 'data'))
            out = os.path.join(tmp, 'assets')
            scratch.append(timed_make(out, tools, args.jobs))
            change_one_line(tools, run)
            one_line.append(timed_make(out, tools, args.jobs))
            load.append(os.getloadavg()[0])
    cores = args.jobs or os.cpu_count()
    print('sound pack from scratch:    median %.1f s over %d runs (%d at once)' % (statistics.median(scratch), args.runs, cores))
    print('after one changed line:     median %.2f s over %d runs' % (statistics.median(one_line), args.runs))
    # The machine's load (one-minute average) before the first run and after each: other work on
    # the machine slows the making.
    print('load:                       %s' % ' '.join('%.1f' % l for l in load))


if __name__ == '__main__':
    main()

#!/usr/bin/env python3
"""The game's memory: the peak of a headless launch, and the resident memory after one letter and
after many letters played one after another through all six activities, drawn as the window draws.

    python3 bench/memory.py [--build build] [--runs N] [--letters N] [--launch-only]

The launch is `alifba --headless --frames 30`, run N times (default 5); its peak is the kernel's
maximum resident size of the process (what `/usr/bin/time -v` shows), in MiB. The replay is
build/bench/memory_replay, which prints a line after each letter; this prints its lines and the
growth from the first letter to the last. Progress is kept in a fresh temporary folder.
"""

import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile

MIB = 1024 * 1024


def launch_peak(program, env):
    """The maximum resident size of one headless launch, in MiB."""
    child = subprocess.Popen([program, "--headless", "--frames", "30"], env=env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{program} failed: status {status}")
    return usage.ru_maxrss * 1024 / MIB


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--build", default="build")
    ap.add_argument("--runs", type=int, default=5, help="launches measured")
    ap.add_argument("--letters", type=int, default=56, help="letters replayed (28 are all of them once)")
    ap.add_argument("--launch-only", action="store_true")
    args = ap.parse_args()

    with tempfile.TemporaryDirectory() as home:
        env = dict(os.environ, XDG_DATA_HOME=home, XDG_CONFIG_HOME=home, XDG_PICTURES_DIR=home,
                   ALIFBA_SETTINGS=os.path.join(home, "settings.json"))
        peaks = sorted(launch_peak(os.path.join(args.build, "app", "alifba"), env) for _ in range(args.runs))
        print(f"headless launch peak: median {statistics.median(peaks):.1f} MiB "
              f"(runs: {', '.join(f'{p:.1f}' for p in peaks)}; goal at most 30 MiB)", flush=True)
        if args.launch_only:
            return

        replay = subprocess.Popen([os.path.join(args.build, "bench", "memory_replay"), "--letters", str(args.letters)],
                                  env=env, stdout=subprocess.PIPE, text=True)
        resident = {}
        for line in replay.stdout:
            if line.startswith("after letter"):
                print(line, end="", flush=True)
                played = int(re.search(r"\((\s*\d+) played\)", line).group(1))
                resident[played] = float(re.search(r"resident\s+([\d.]+) MiB", line).group(1))
        if replay.wait() != 0 or args.letters not in resident:
            sys.exit("memory_replay failed")
        if 1 in resident and args.letters > 1:
            grew = resident[args.letters] - resident[1]
            print(f"resident after 1 letter {resident[1]:.1f} MiB, after {args.letters} letters "
                  f"{resident[args.letters]:.1f} MiB: {grew:+.1f} MiB (goal at most +30 MiB)")


if __name__ == "__main__":
    main()

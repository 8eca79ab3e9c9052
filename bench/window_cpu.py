#!/usr/bin/env python3
"""The processor time the game's window takes at the home screen's idle and in each activity,
under a virtual display (Xvfb) with silent sound, and its memory.

    python3 bench/window_cpu.py [--program build/app/alifba] [--settle S] [--span S] [CASE ...]

CASE is `home` or an activity (intro, tracing, pick_accent, pick_object, missing_letter,
coloring), started on letter 1 with --dev-start; all of them by default. Each case starts the
program in a window, lets it settle, then reads its CPU seconds (user and system, from /proc) over
the span: compare CPU seconds, not wall time, on a shared machine. Progress is kept in a fresh
temporary folder, so no saved game is touched.
"""

import argparse
import os
import subprocess
import sys
import tempfile
import time

CASES = ["home", "intro", "tracing", "pick_accent", "pick_object", "missing_letter", "coloring"]


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def memory(pid):
    out = {}
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(("VmRSS", "VmHWM")):
                out[line.split(":")[0]] = int(line.split()[1]) // 1024
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--program", default="build/app/alifba")
    ap.add_argument("--settle", type=float, default=8, help="seconds before measuring")
    ap.add_argument("--span", type=float, default=10, help="seconds measured")
    ap.add_argument("--screen", default="1024x768")
    ap.add_argument("cases", nargs="*", metavar="CASE")
    args = ap.parse_args()
    unknown = [c for c in args.cases if c not in CASES]
    if unknown:
        ap.error("unknown case " + ", ".join(unknown) + " (known: " + ", ".join(CASES) + ")")

    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", args.screen + "x24",
                             "-nolisten", "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            sys.exit("Xvfb did not start")
        number += chunk
    try:
        with tempfile.TemporaryDirectory() as home:
            env = dict(os.environ, DISPLAY=":" + number.decode().strip(), SDL_AUDIODRIVER="dummy",
                       XDG_DATA_HOME=home)
            for case in args.cases or CASES:
                start = ["--dev-skip-intro"] if case == "home" else ["--dev-start", case + ":1"]
                game = subprocess.Popen([args.program, "--window", *start], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                time.sleep(args.settle)
                before = cpu_seconds(game.pid)
                time.sleep(args.span)
                used = cpu_seconds(game.pid) - before
                mem = memory(game.pid)
                game.terminate()
                game.wait()
                print(f"{case:15s} {used:6.2f} CPU s in {args.span:.0f} s ({100 * used / args.span:5.1f} % of a core), "
                      f"{mem.get('VmRSS')} MiB resident, peak {mem.get('VmHWM')} MiB", flush=True)
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()

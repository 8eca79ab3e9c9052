#!/usr/bin/env python3
"""Mutated level files against the program: every case must end in a clean load error or a run.

Each case copies one file of content/levels/ with a mutation (bytes flipped, cut or repeated;
numbers made huge, negative or fractional; strings made long or filled with controls; lists
doubled; cue frames and block "use" lines made deep, doubling or far), puts it in a copy of the
content folder and starts the program headless in that file's activity for a few seconds. The
outcome of each case is one of:

  clean error  the program stopped with "cannot load the content" and status 2
  run          it ran to its last frame
  abort        anything else: a signal, a sanitizer report, another status
  hang         it did not end within the time limit

Run it on the sanitizer build, where an overflow or a stack overflow aborts:

  python3 tests/tools/fuzz_levels.py build-sanitize/app/alifba --cases 3000 --jobs 4

It prints the figures, and the first lines of each abort and hang with the case's seed, so a case
can be made again with --only SEED --keep DIR.
"""

import argparse
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CONTENT = os.path.join(ROOT, "content")
FAMILIES = {
    "intro": "intro",
    "tracing": "tracing",
    "pick_accent": "pick_accent",
    "pick_object": "pick_object",
    "missing_letter": "missing_letter",
}
HUGE_NUMBERS = [2147483647, 2147483648, -2147483648, -1, 0, 1e308, -1e308, 4294967296, 9.5, 1e-300, 100001]


def level_files():
    out = []
    for family in sorted(FAMILIES):
        folder = os.path.join(CONTENT, "levels", family)
        for name in sorted(os.listdir(folder)):
            if name.endswith(".json"):
                out.append((family, os.path.join("levels", family, name)))
    return out


def letter_of(name):
    m = re.search(r"(\d+)\D*\.json$", name)
    n = int(m.group(1)) if m else 1
    return n if 1 <= n <= 28 else 1


# --- mutations -----------------------------------------------------------------------------------

def nodes(value, path=()):
    """Every (container, key) pair in the document, depth first."""
    if isinstance(value, dict):
        for k, v in value.items():
            yield value, k
            yield from nodes(v, path + (k,))
    elif isinstance(value, list):
        for i, v in enumerate(value):
            yield value, i
            yield from nodes(v, path + (i,))


def mutate_bytes(rng, data):
    data = bytearray(data)
    for _ in range(rng.randint(1, 8)):
        kind = rng.randrange(4)
        at = rng.randrange(len(data))
        if kind == 0:
            data[at] = rng.randrange(256)
        elif kind == 1:
            del data[at:at + rng.randint(1, 64)]
        elif kind == 2:
            piece = data[at:at + rng.randint(1, 256)]
            data[at:at] = piece * rng.randint(1, 50)
        else:
            data[at:at] = rng.choice([b"\x00", b"\xff\xfe", b"\xe2\x80\xae", b"\x1b[2J", b"\n", b"{", b"[", b'"'])
    return bytes(data)


def mutate_value(rng, v):
    if isinstance(v, bool):
        return rng.choice([not v, 0, "true", None])
    if isinstance(v, (int, float)):
        return rng.choice(HUGE_NUMBERS + [v * 1000003, -v, str(v), None, [v]])
    if isinstance(v, str):
        return rng.choice([
            v * rng.randint(2, 2000),
            "\x1b[31m" + v + "\n\x00",
            "\u202e" + v,
            "",
            re.sub(r"^\d+", str(rng.choice([0, -3, 2147483647, 99999999999, 100001])), v),
            v + " " + v,
            "A" * rng.choice([1000, 100000, 1000000]),
        ])
    if isinstance(v, list):
        if v and rng.random() < 0.5:
            return v * rng.randint(2, 200)
        return rng.choice([[], [v], {}, None, v[::-1]])
    if isinstance(v, dict):
        return rng.choice([[], None, "x", {k: v[k] for k in list(v)[: len(v) // 2]}])
    return rng.choice([0, "", [], {}])


def mutate_blocks(rng, doc):
    """Cue blocks made deep, doubling or far; 'use' lines that loop."""
    blocks = doc.setdefault("cueBlocks", {}) if isinstance(doc, dict) else {}
    kind = rng.randrange(4)
    depth = rng.choice([10, 63, 64, 65, 200, 5000])
    if kind == 0:
        for i in range(depth):
            blocks["fz%d" % i] = ["1 use fz%d" % (i + 1)] if i + 1 < depth else ["1 self stop"]
    elif kind == 1:
        for i in range(depth % 60 + 5):
            blocks["fz%d" % i] = ["1 use fz%d" % (i + 1)] * 2 if i < depth % 60 + 4 else ["2 self stop"]
    elif kind == 2:
        blocks["fz0"] = ["%d self stop" % rng.choice([2147483647, 100000, 99999, 1 << 40])]
    else:
        blocks["fz0"] = ["1 use fz1"]
        blocks["fz1"] = ["1 use fz0"]
    # A symbol of the file uses the first block.
    symbols = doc.get("symbols") if isinstance(doc, dict) else None
    if isinstance(symbols, list) and symbols and isinstance(symbols[0], dict):
        symbols[rng.randrange(len(symbols))].setdefault("cues", []).append(
            "%d use fz0" % rng.choice([1, 2, 100000, 2147483647]))
    return doc


def nudge(rng, doc):
    """Places moved a little: still a valid file, so the level runs with it."""
    numbers = [(c, k) for c, k in nodes(doc)
               if k in ("x", "y", "rotation") and isinstance(c[k], (int, float)) and not isinstance(c[k], bool)]
    for container, key in rng.sample(numbers, min(len(numbers), rng.randint(1, 20))):
        container[key] = round(container[key] + rng.uniform(-30, 30), 2)
    return doc


def mutate(rng, text):
    kind = rng.randrange(12)
    if kind < 3:
        return mutate_bytes(rng, text)
    doc = json.loads(text)
    if kind >= 10:
        doc = nudge(rng, doc)
    elif kind == 3:
        doc = mutate_blocks(rng, doc)
    else:
        all_nodes = list(nodes(doc))
        for _ in range(rng.randint(1, 4)):
            container, key = rng.choice(all_nodes)
            try:
                container[key] = mutate_value(rng, container[key])
            except (KeyError, IndexError, TypeError):
                pass
        if kind == 9:
            # Deep nesting where a value was.
            container, key = rng.choice(all_nodes)
            deep = 0
            for _ in range(rng.choice([100, 1000, 100000])):
                deep = [deep]
            try:
                container[key] = deep
            except (KeyError, IndexError, TypeError):
                pass
    try:
        return json.dumps(doc, ensure_ascii=False).encode("utf-8", "surrogatepass")
    except (RecursionError, ValueError):
        return mutate_bytes(rng, text)


# --- one case ------------------------------------------------------------------------------------

def run_case(program, files, seed, timeout, frames, keep=None):
    rng = random.Random(seed)
    family, rel = rng.choice(files)
    with open(os.path.join(CONTENT, rel), "rb") as f:
        original = f.read()
    data = mutate(rng, original)
    work = keep or tempfile.mkdtemp(prefix="fuzz-levels-")
    try:
        content = os.path.join(work, "content")
        # Everything but the mutated file is a link to the real content.
        for dirpath, dirnames, filenames in os.walk(CONTENT):
            rel_dir = os.path.relpath(dirpath, CONTENT)
            os.makedirs(os.path.join(content, rel_dir), exist_ok=True)
            for name in filenames:
                rel_file = os.path.normpath(os.path.join(rel_dir, name))
                target = os.path.join(content, rel_file)
                if rel_file == os.path.normpath(rel):
                    with open(target, "wb") as f:
                        f.write(data)
                elif not os.path.exists(target):
                    os.symlink(os.path.join(dirpath, name), target)
        env = dict(os.environ, HOME=work, XDG_DATA_HOME=os.path.join(work, "data"),
                   ASAN_OPTIONS="detect_leaks=0:abort_on_error=1",
                   UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1")
        cmd = [program, "--headless", "--content", content, "--frames", str(frames),
               "--dev-start", "%s:%d" % (FAMILIES[family], letter_of(rel))]
        try:
            p = subprocess.run(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=timeout)
        except subprocess.TimeoutExpired:
            return seed, rel, "hang", ""
        err = p.stderr.decode("utf-8", "replace")
        if p.returncode == 2 and "cannot load the content" in err and "ERROR:" not in err and "runtime error" not in err:
            return seed, rel, "clean error", err
        if p.returncode == 0 and "ERROR:" not in err and "runtime error" not in err:
            return seed, rel, "run", err
        return seed, rel, "abort", "status %d\n%s" % (p.returncode, err)
    finally:
        if not keep:
            shutil.rmtree(work, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("program", help="the alifba program to run, best the sanitizer build's")
    ap.add_argument("--cases", type=int, default=3000)
    ap.add_argument("--seed", type=int, default=1, help="the first case's seed; case i has seed + i")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--timeout", type=float, default=120, help="seconds before a case counts as a hang")
    ap.add_argument("--frames", type=int, default=90)
    ap.add_argument("--seconds", type=float, help="start no case after this many seconds; the figures count the cases run")
    ap.add_argument("--only", type=int, help="run the one case of this seed")
    ap.add_argument("--keep", help="with --only: the folder to leave the case's content in")
    args = ap.parse_args()

    files = level_files()
    if args.only is not None:
        seed, rel, outcome, text = run_case(args.program, files, args.only, args.timeout, args.frames, args.keep)
        print("seed %d (%s): %s\n%s" % (seed, rel, outcome, text[-4000:]))
        return 0 if outcome in ("clean error", "run") else 1
    counts = {"clean error": 0, "run": 0, "abort": 0, "hang": 0}
    bad = []
    seeds = range(args.seed, args.seed + args.cases)
    end = time.monotonic() + args.seconds if args.seconds else None

    def one(seed):
        if end and time.monotonic() > end:
            return None
        return run_case(args.program, files, seed, args.timeout, args.frames)

    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        done = [r for r in pool.map(one, seeds) if r]
        for i, (seed, rel, outcome, text) in enumerate(done):
            counts[outcome] += 1
            if outcome in ("abort", "hang"):
                bad.append((seed, rel, outcome, text))
            if (i + 1) % 100 == 0:
                print("%d cases: %s" % (i + 1, counts), file=sys.stderr, flush=True)
    for seed, rel, outcome, text in bad:
        print("--- seed %d (%s): %s\n%s" % (seed, rel, outcome, "\n".join(text.splitlines()[:30])))
    print("cases %d, clean errors %d, runs %d, aborts %d, hangs %d" %
          (len(done), counts["clean error"], counts["run"], counts["abort"], counts["hang"]))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Runs every generator of tools/generators.txt into a temporary folder and compares what it
writes with the committed content, so a hand edit that a generator would overwrite, a generator
change whose output was not committed, and a file that no generator writes any more are caught.

    python3 tests/tools/check_generators.py [REPOSITORY]

Each line of the list is "<script> <content folder it writes>"; blank lines and lines starting
with "#" are skipped. Every generator writes into the temporary mirror of its folder, so several
generators may share one folder. In each folder that a generator wrote a file into, the committed
.json files must be exactly the ones written, byte for byte.
"""
import filecmp
import pathlib
import subprocess
import sys
import tempfile


def generators(root):
    listing = root / "tools" / "generators.txt"
    out = []
    for n, line in enumerate(listing.read_text(encoding="utf-8").splitlines(), start=1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        parts = line.split()
        if len(parts) != 2:
            sys.exit("%s:%d: expected '<script> <content folder>', got %r" % (listing, n, line))
        out.append((parts[0], parts[1]))
    return out


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent.parent).resolve()
    faults = []
    with tempfile.TemporaryDirectory(prefix="alifba-generators-") as tmp:
        mirror = pathlib.Path(tmp) / "mirror"
        for script, folder in generators(root):
            out = mirror / folder
            out.mkdir(parents=True, exist_ok=True)
            before = {p for p in out.rglob("*") if p.is_file()}
            # From a folder of its own, so a generator that reads or writes by the working folder shows.
            run = subprocess.run([sys.executable, str(root / script), str(out)], cwd=tmp,
                                 capture_output=True, text=True)
            if run.returncode != 0:
                faults.append("%s failed (exit %d):\n%s" % (script, run.returncode, run.stderr.strip()))
                continue
            if not {p for p in out.rglob("*") if p.is_file()} - before:
                faults.append("%s wrote nothing into the folder given as its first argument" % script)

        written = sorted({p.parent for p in mirror.rglob("*") if p.is_file()})
        for folder in written:
            rel = folder.relative_to(mirror)
            committed = root / rel
            made = {p.name for p in folder.iterdir() if p.is_file()}
            kept = {p.name for p in committed.iterdir() if p.is_file() and p.suffix == ".json"} \
                if committed.is_dir() else set()
            for name in sorted(made - kept):
                faults.append("%s: written by a generator but not committed" % (rel / name))
            for name in sorted(kept - made):
                faults.append("%s: committed but no generator writes it" % (rel / name))
            for name in sorted(made & kept):
                if not filecmp.cmp(folder / name, committed / name, shallow=False):
                    faults.append("%s: differs from what its generator writes" % (rel / name))
    if faults:
        print("Generated content is not what is committed (run the generator and commit its output):")
        for f in faults:
            print("  " + f)
        return 1
    print("generated content matches the committed content")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Makes the game's sound pack: every voice line, sound effect and music loop, as mp3 files at
the paths that the players read, below OUTPUT_FOLDER/mp3s/.

    python3 tools/sounds/make_pack.py [OUTPUT_FOLDER] [--jobs N] [--list]

OUTPUT_FOLDER defaults to build/app/assets, the assets folder beside the program. The sources
are tools/sounds/voices.json, effects.json and music.json with the word tables of tools/data/
(see table.py). English is spoken by festival's HTS voice, Arabic by espeak-ng, effects made by
sox, music played by fluidsynth with a General MIDI soundfont, loudness measured by ffmpeg
(loudness.py), and everything encoded by lame.

Only what changed is made again: OUTPUT_FOLDER/.sound-pack.json keeps, per file, a digest of
everything that decides its sound (its recipe, the code that makes its kind, the tools'
versions). Files are made in parallel, each into a temporary folder and then moved into place,
and the same sources give the same bytes. A file at the same path below
tools/sounds/recordings/ (a real recording) is copied in place of the made one. Files that the
pack made and no longer makes are removed; other files are left alone.

--list prints the voice table as it is expanded (file, speaker, language, text) and exits.
"""

import argparse
import collections
import hashlib
import json
import os
import queue
import shutil
import subprocess
import sys
import tempfile
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # the build leaves the source tree as it was
sys.path.insert(0, HERE)
import arabic  # noqa: E402
import effects  # noqa: E402
import english  # noqa: E402
import loudness  # noqa: E402
import music  # noqa: E402
import speech  # noqa: E402
import table  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
DEFAULT_OUT = os.path.join(ROOT, 'build', 'app', 'assets')
MANIFEST = '.sound-pack.json'
MAKERS = {'voice': speech, 'effect': effects, 'music': music}
SOUNDFONTS = ['/usr/share/sounds/sf2/FluidR3_GM.sf2', '/usr/share/sounds/sf2/default-GM.sf2']


class Tools:
    def __init__(self, args):
        self.espeak = args.espeak or shutil.which('espeak-ng')
        self.festival = args.festival or shutil.which('festival')
        self.htsvoice = next((f for f in english.VOICE_FILES if os.path.exists(f)), None)
        self.sox = args.sox or shutil.which('sox')
        self.ffmpeg = args.ffmpeg or shutil.which('ffmpeg')
        self.lame = args.lame or shutil.which('lame')
        self.fluidsynth = args.fluidsynth or shutil.which('fluidsynth')
        self.soundfont = args.soundfont or next((f for f in SOUNDFONTS if os.path.exists(f)), None)
        missing = [name for name, value in [('espeak-ng', self.espeak), ('festival', self.festival),
                                            ('festival\'s voice %s (festvox-us-slt-hts)' % english.VOICE, self.htsvoice),
                                            ('sox', self.sox), ('ffmpeg', self.ffmpeg), ('lame', self.lame),
                                            ('fluidsynth', self.fluidsynth), ('a General MIDI soundfont', self.soundfont)]
                   if not value]
        if missing:
            sys.exit('make_pack: missing %s (scripts/setup installs them)' % ', '.join(missing))

    def versions(self):
        """What of the tools decides each kind of file."""
        def first_line(cmd):
            out = subprocess.run(cmd, capture_output=True, text=True).stdout or ''
            return out.strip().splitlines()[0] if out.strip() else ''
        lame = first_line([self.lame, '--version'])
        sox = first_line([self.sox, '--version'])
        ffmpeg = first_line([self.ffmpeg, '-version'])
        font = os.stat(self.soundfont)
        with open(self.htsvoice, 'rb') as f:
            voice = hashlib.sha256(f.read()).hexdigest()
        return {
            'voice': [first_line([self.espeak, '--version']), first_line([self.festival, '--version']), voice, sox,
                      ffmpeg, lame],
            'effect': [sox, ffmpeg, lame],
            'music': [first_line([self.fluidsynth, '--version']), os.path.basename(self.soundfont), font.st_size, sox,
                      ffmpeg, lame],
        }


def source_digest(module):
    with open(module.__file__, 'rb') as f:
        return hashlib.sha256(f.read()).hexdigest()


def digest_of(job, code, versions, recording):
    if recording:
        with open(recording, 'rb') as f:
            return 'recording:' + hashlib.sha256(f.read()).hexdigest()
    recipe = {k: v for k, v in job.recipe.items() if k != 'about'}
    text = json.dumps({'kind': job.kind, 'recipe': recipe, 'code': code[job.kind], 'tools': versions[job.kind]},
                      sort_keys=True, ensure_ascii=False)
    return hashlib.sha256(text.encode('utf-8')).hexdigest()


def make_batch(tools, batch, out_dir):
    """Makes the files of `batch`, a list of (job, recording) of one kind, each into a temporary
    folder of its own and then moved into place. Gives each job's fault, None where it was made."""
    faults = [None] * len(batch)
    with tempfile.TemporaryDirectory(prefix='sound-') as tmp:
        items, made = [], []
        for k, (job, recording) in enumerate(batch):
            folder = os.path.join(tmp, str(k))
            os.mkdir(folder)
            made.append(os.path.join(folder, 'out.mp3'))
            if recording:
                try:
                    shutil.copyfile(recording, made[k])
                except OSError as e:
                    faults[k] = e
            else:
                items.append((k, (job, made[k], folder)))
        maker = MAKERS[batch[0][0].kind]
        if hasattr(maker, 'make_many'):
            for (k, _), fault in zip(items, maker.make_many(tools, [item for _, item in items])):
                faults[k] = fault
        else:
            for k, item in items:
                try:
                    maker.make(tools, *item)
                except Exception as e:  # noqa: BLE001 - every fault is reported with its file
                    faults[k] = e
        for k, (job, _) in enumerate(batch):
            if faults[k] is None:
                try:
                    target = os.path.join(out_dir, job.path)
                    os.makedirs(os.path.dirname(target), exist_ok=True)
                    os.replace(made[k], target)
                except OSError as e:
                    faults[k] = e
    return faults


# Voice lines are made a few at a time, by one speaker, so that each festival process says lines
# in a row and each ffmpeg pass measures several lines (its start costs more than a line).
VOICE_BATCH = 10


class Plan:
    """The files to make as batches, handed to the workers: music and effects first (the longest
    ones), then voice lines, one speaker's at a time. A worker goes on with the speaker it had, so
    its festival process stays in use; else it takes the speaker with the most batches left per
    worker already on it, so the big speakers are shared and the pool ends together."""

    def __init__(self, todo, workers):
        self.lock = threading.Lock()
        self.stopped = False
        self.loose = collections.deque([item] for item in todo if item[0].kind != 'voice')
        voices = [item for item in todo if item[0].kind == 'voice']
        size = max(1, min(VOICE_BATCH, -(-len(voices) // (4 * workers))))
        self.speakers = collections.OrderedDict()
        for item in voices:
            self.speakers.setdefault(item[0].recipe['speaker'], []).append(item)
        for speaker, items in self.speakers.items():
            self.speakers[speaker] = collections.deque(items[i:i + size] for i in range(0, len(items), size))
        self.on = collections.Counter()  # workers per speaker

    def take(self, had):
        """The next batch for a worker that made one of speaker `had` (None: of no speaker) and the
        speaker of the new one; (None, None) when there is none."""
        with self.lock:
            if had:
                self.on[had] -= 1
            if self.stopped:
                return None, None
            if self.loose:
                return self.loose.popleft(), None
            left = [s for s, batches in self.speakers.items() if batches]
            if not left:
                return None, None
            speaker = had if had in left else max(left, key=lambda s: len(self.speakers[s]) / (1 + self.on[s]))
            self.on[speaker] += 1
            return self.speakers[speaker].popleft(), speaker

    def stop(self):
        with self.lock:
            self.stopped = True


def run_workers(tools, plan, workers, out_dir, report):
    """Makes the plan's batches in `workers` threads; calls report(job, fault) in this thread for
    each file as it is done. Stopped (KeyboardInterrupt), it waits for the batches begun."""
    done = queue.Queue()

    def work():
        speaker = None
        while True:
            batch, speaker = plan.take(speaker)
            if batch is None:
                break
            try:
                faults = make_batch(tools, batch, out_dir)
            except Exception as e:  # noqa: BLE001
                faults = [e] * len(batch)
            for (job, _), fault in zip(batch, faults):
                done.put((job, fault))
        done.put(None)

    threads = [threading.Thread(target=work) for _ in range(workers)]
    for thread in threads:
        thread.start()
    try:
        running = len(threads)
        while running:
            item = done.get()
            if item is None:
                running -= 1
            else:
                report(*item)
    finally:
        plan.stop()
        for thread in threads:
            thread.join()


def read_manifest(path):
    try:
        with open(path, encoding='utf-8') as f:
            data = json.load(f)
        return data if isinstance(data, dict) else {}
    except (OSError, ValueError):
        return {}


def write_manifest(path, data):
    tmp = path + '.tmp'
    with open(tmp, 'w', encoding='utf-8') as f:
        json.dump(data, f, indent=0, sort_keys=True)
    os.replace(tmp, path)


def list_voices(jobs):
    for job in jobs:
        if job.kind != 'voice':
            continue
        r = job.recipe
        print('%s\t%s\t%s\t%s' % (job.path[len(table.VOICE_FOLDER):-len(table.EXTENSION)], r['speaker'],
                                 r['language'], r['text']))


# What one file in the making may take at most: an English speaker's festival process with its
# HTS voice (about 330 MB), and the sox and encoder runs beside it.
MEMORY_PER_WORKER = 450 << 20


def default_workers():
    """One worker per core, as far as the memory free now holds them (a first build on a small
    machine, or beside other builds, must not run it out of memory)."""
    cores = os.cpu_count() or 1
    try:
        with open('/proc/meminfo') as f:
            available = next(int(line.split()[1]) << 10 for line in f if line.startswith('MemAvailable:'))
    except (OSError, StopIteration, ValueError):
        return cores
    return max(1, min(cores, available // MEMORY_PER_WORKER))


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('out', nargs='?', default=DEFAULT_OUT, help='the assets folder (default: %(default)s)')
    parser.add_argument('--tools', default=os.path.join(ROOT, 'tools'), help='the folder of the sources')
    parser.add_argument('--recordings', default=None, help='recordings that replace made files')
    parser.add_argument('--jobs', type=int, default=0, help='files made at once (default: one per core, as memory allows)')
    parser.add_argument('--list', action='store_true', help='print the voice table and exit')
    for tool in ('espeak', 'festival', 'sox', 'ffmpeg', 'lame', 'fluidsynth', 'soundfont'):
        parser.add_argument('--' + tool, default=None)
    args = parser.parse_args(argv)

    try:
        jobs = table.all_jobs(args.tools)
    except table.SourceError as e:
        sys.exit('make_pack: %s' % e)
    except KeyError as e:
        sys.exit('make_pack: a source entry has no field %s' % e)
    if args.list:
        list_voices(jobs)
        return 0

    tools = Tools(args)
    versions = tools.versions()
    code = {kind: source_digest(module) + source_digest(loudness) for kind, module in MAKERS.items()}
    code['voice'] += source_digest(table) + source_digest(arabic) + source_digest(english)
    recordings = args.recordings or os.path.join(args.tools, 'sounds', 'recordings')

    out_dir = os.path.abspath(args.out)
    os.makedirs(out_dir, exist_ok=True)
    manifest_path = os.path.join(out_dir, MANIFEST)
    old = read_manifest(manifest_path)
    new = {}
    todo = []
    for job in jobs:
        recording = os.path.join(recordings, job.path)
        recording = recording if os.path.isfile(recording) else None
        digest = digest_of(job, code, versions, recording)
        new[job.path] = digest
        if old.get(job.path) != digest or not os.path.isfile(os.path.join(out_dir, job.path)):
            todo.append((job, recording))

    for path in sorted(set(old) - set(new)):
        try:
            table.check_path(path)
            os.remove(os.path.join(out_dir, path))
        except (table.SourceError, FileNotFoundError):
            pass

    failed = []
    # The manifest names only files known to be made from their sources: those left as they were
    # and those made in this run. It is written as the run goes, so a run stopped half way
    # (a build interrupted) keeps what it made.
    pending = {job.path for job, _ in todo}
    made = set()

    def save_manifest():
        write_manifest(manifest_path, {path: digest for path, digest in new.items()
                                       if path not in pending or path in made})

    workers = args.jobs if args.jobs > 0 else default_workers()
    tools.speakers = english.Speakers(tools.festival, tools.htsvoice, workers)
    # A whole pack takes a while: a line at each tenth of it shows how far it is.
    step = max(100, len(todo) // 10)

    def report(job, fault):
        if fault is None:
            made.add(job.path)
        elif isinstance(fault, subprocess.CalledProcessError):
            why = fault.stderr if isinstance(fault.stderr, str) else (fault.stderr or b'').decode('utf-8', 'replace')
            failed.append((job.path, '%s failed: %s' % (os.path.basename(fault.cmd[0]), why.strip())))
        else:
            failed.append((job.path, str(fault)))
        count = len(made) + len(failed)
        if count % step == 0 and count < len(todo):
            save_manifest()
            print('sound pack: %d of %d files made' % (count, len(todo)), flush=True)

    try:
        run_workers(tools, Plan(todo, workers), workers, out_dir, report)
    finally:
        tools.speakers.close()
        save_manifest()

    print('sound pack: made %d of %d files in %s' % (len(todo) - len(failed), len(jobs), out_dir))
    for path, why in sorted(failed):
        print('sound pack: %s: %s' % (path, why), file=sys.stderr)
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())

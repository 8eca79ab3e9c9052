"""English speech: festival with the statistical (HTS) voice cmu_us_slt_arctic_hts, one woman's
voice, made into each speaker's own voice by a copy of its model with bounded changes:

- pitch: the voice's pitch moved by this many semitones (its pitch model is shifted, so the
  vowels keep their colour: a higher voice, not a sped-up one);
- melody: how far the pitch moves about its middle, as a factor of the voice's own range
  (a child's voice rises and falls more);
- formant: the vocal tract's resonances moved by this many percent (up: a smaller speaker, such as
  a child; down: a bigger one), by the model's frequency warping;
- tempo: the speaking rate as a factor.

All four stay within BOUNDS, so every speaker stays a natural voice: no chipmunk, no robot.
"""

import contextlib
import json
import math
import os
import re
import shutil
import struct
import subprocess
import tempfile
import threading

VOICE = 'cmu_us_slt_arctic_hts'
VOICE_FILES = ['/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice']
BOUNDS = {'pitch': (-7.0, 9.0), 'melody': (0.7, 1.8), 'formant': (-12.0, 18.0), 'tempo': (0.8, 1.2)}
DEFAULTS = {'pitch': 0.0, 'melody': 1.0, 'formant': 0.0, 'tempo': 1.0}
STATES = 5  # the model's states per phone: one count of pitch models each
PITCH_MODEL = 7  # floats per pitch model: means and variances of log f0 and its two deltas, voicing


class VoiceError(Exception):
    pass


def settings(voice):
    """The four settings of a speaker's English voice, defaults filled in, each checked against
    its bounds."""
    out = dict(DEFAULTS)
    for key, value in voice.items():
        if key not in BOUNDS:
            raise VoiceError('unknown English voice setting %r' % key)
        lo, hi = BOUNDS[key]
        if not isinstance(value, (int, float)) or not lo <= value <= hi:
            raise VoiceError('English voice setting %s must lie in %g..%g, not %r' % (key, lo, hi, value))
        out[key] = float(value)
    return out


def warped_alpha(alpha, percent):
    """The frequency-warping constant that moves the low resonances by `percent` against `alpha`:
    below a few kHz warping stretches frequencies by (1 + a) / (1 - a)."""
    stretch = (1 + alpha) / (1 - alpha) / (1 + percent / 100)
    return (stretch - 1) / (stretch + 1)


def derive_voice(source, target, voice):
    """Writes the model of one speaker's voice: `source` with its pitch models shifted and spread
    and its frequency warping changed."""
    with open(source, 'rb') as f:
        data = f.read()
    split = data.index(b'[DATA]\n') + len(b'[DATA]\n')
    head, body = data[:split].decode('ascii'), bytearray(data[split:])

    m = re.search(r'ALPHA=([0-9.]+)', head)
    if not m:
        raise VoiceError('%s: no frequency warping constant' % source)
    alpha = warped_alpha(float(m.group(1)), voice['formant'])
    head = head[:m.start()] + 'ALPHA=%.6f' % alpha + head[m.end():]

    shift = voice['pitch'] * math.log(2) / 12
    spread = voice['melody']
    a, b = position(head, 'STREAM_PDF[LF0]')
    counts = struct.unpack('<%di' % STATES, body[a:a + 4 * STATES])
    start, size = a + 4 * STATES, 4 * PITCH_MODEL
    if start + sum(counts) * size != b + 1:
        raise VoiceError('%s: pitch models of an unknown layout' % source)
    models = list(struct.iter_unpack('<%df' % PITCH_MODEL, body[start:b + 1]))
    voiced = [m[0] for m in models if m[6] > 0.5]
    middle = sum(voiced) / len(voiced)
    out = bytearray()
    for mean, d1, d2, var, v1, v2, weight in models:
        out += struct.pack('<%df' % PITCH_MODEL, middle + spread * (mean - middle) + shift, spread * d1, spread * d2,
                           var * spread ** 2, v1 * spread ** 2, v2 * spread ** 2, weight)
    body[start:b + 1] = out

    # The global variance of the pitch (how far it moves over a sentence) spreads with it.
    a, b = position(head, 'GV_PDF[LF0]')
    (count,) = struct.unpack('<i', body[a:a + 4])
    if a + 4 + count * 8 != b + 1:
        raise VoiceError('%s: pitch variance of an unknown layout' % source)
    gv = list(struct.unpack('<%df' % (2 * count), body[a + 4:b + 1]))
    for i in range(0, len(gv), 2):
        gv[i] *= spread ** 2
        gv[i + 1] *= spread ** 4
    body[a + 4:b + 1] = struct.pack('<%df' % (2 * count), *gv)

    with open(target, 'wb') as f:
        f.write(head.encode('ascii') + bytes(body))


def position(head, name):
    m = re.search(re.escape(name) + r':(\d+)-(\d+)', head)
    if not m:
        raise VoiceError('the voice has no %s' % name)
    return int(m.group(1)), int(m.group(2))


def scheme_string(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"') + '"'


class Speaker:
    """One festival process that speaks in one speaker's voice, line after line: the HTS engine
    keeps the first model it loads for the whole process, so each voice has its own. Lines come
    out the same whatever was said before them."""

    def __init__(self, festival, voice_file, voice):
        self.lock = threading.Lock()
        self.count = 0
        self.process = subprocess.Popen([festival, '--pipe'], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE, text=True, encoding='utf-8', bufsize=1)
        self.send('(voice_%s)\n(set! hts_engine_params (list (list "-m" %s) \'("-g" 0.0) \'("-b" 0.0) '
                  '\'("-u" 0.5) (list "-r" %.4f)))' % (VOICE, scheme_string(voice_file), voice['tempo']))

    def send(self, commands):
        """Runs scheme commands and waits until festival has done them."""
        self.count += 1
        mark = 'done %d' % self.count
        self.process.stdin.write('%s\n(format stderr "%s\\n")\n' % (commands, mark))
        self.process.stdin.flush()
        said = []
        while True:
            line = self.process.stderr.readline()
            if not line:
                raise VoiceError('festival stopped: %s' % ''.join(said).strip())
            if line.strip() == mark:
                return
            said.append(line)

    def speak(self, text, wav_path):
        """Says `text` into a 32 kHz wave file."""
        with self.lock:
            self.send("(utt.save.wave (SynthText %s) %s 'riff)" % (scheme_string(text), scheme_string(wav_path)))
        if not os.path.isfile(wav_path):
            raise VoiceError('festival said nothing for %r' % text)

    def alive(self):
        return self.process.poll() is None

    def close(self):
        try:
            self.process.stdin.close()
        except OSError:
            pass  # it stopped already
        self.process.wait()


# What one more speaker's process needs, and what is left to the rest of the machine.
SPEAKER_MEMORY = 400 << 20
MEMORY_RESERVE = 1 << 30


def memory_available():
    """The memory the system can give now (MemAvailable), or None where it does not say."""
    try:
        with open('/proc/meminfo') as f:
            return next(int(line.split()[1]) << 10 for line in f if line.startswith('MemAvailable:'))
    except (OSError, StopIteration, ValueError):
        return None


class Live:
    """A speaker's process as Speakers keeps it."""

    def __init__(self, key):
        self.key = key
        self.speaker = None  # while it starts
        self.busy = True
        self.warm = False  # once it has said a line, it holds all the memory it takes


class Speakers:
    """The festival processes of the speakers met so far, each started when a line needs it and
    none is free: one speaker may have several, each saying one line at a time. An HTS voice takes
    about 330 MB in its process, so at most `limit` of them live at once, and one more is started
    only while the machine has the memory for it and for those just started (which have not taken
    theirs yet; other programs, or other makers, may be taking it meanwhile); a process not in use
    is closed, the one used longest ago first, to make room for another. One process may always
    live, so the making goes on."""

    def __init__(self, festival, source, limit, available=memory_available):
        self.festival, self.source, self.limit = festival, source, max(1, limit)
        self.available = available
        self.folder = tempfile.mkdtemp(prefix='sound-voices-')
        self.changed = threading.Condition()
        self.voice_files = {}
        self.live = []  # the most recently used last

    @contextlib.contextmanager
    def use(self, voice):
        """A speaker of `voice`, kept for the `with` block alone."""
        key = json.dumps(voice, sort_keys=True)
        with self.changed:
            while True:
                live = next((p for p in reversed(self.live) if p.key == key and not p.busy), None)
                if live:
                    live.busy = True
                    self.live.remove(live)
                    break
                if self.room_for_one_more():
                    live = Live(key)
                    if key not in self.voice_files:
                        self.voice_files[key] = os.path.join(self.folder, 'voice%d.htsvoice' % len(self.voice_files))
                        derive_voice(self.source, self.voice_files[key], voice)
                    break
                idle = next((p for p in self.live if not p.busy), None)
                if idle is None:
                    # Wait for a speaker to be free, looking at the memory again now and then.
                    self.changed.wait(timeout=1.0)
                    continue
                self.live.remove(idle)
                idle.speaker.close()
            self.live.append(live)
        try:
            if live.speaker is None:
                # Started outside the lock, so the others go on speaking meanwhile.
                live.speaker = Speaker(self.festival, self.voice_files[key], voice)
            yield live.speaker
        finally:
            with self.changed:
                live.busy, live.warm = False, True
                if live.speaker is None or not live.speaker.alive():
                    self.live.remove(live)
                    if live.speaker:
                        live.speaker.close()
                self.changed.notify_all()

    def room_for_one_more(self):
        if not self.live:
            return True
        if len(self.live) >= self.limit:
            return False
        free = self.available()
        starting = sum(1 for p in self.live if not p.warm)
        return free is None or free >= SPEAKER_MEMORY * (1 + starting) + MEMORY_RESERVE

    def close(self):
        for live in self.live:
            if live.speaker:
                live.speaker.close()
        self.live = []
        shutil.rmtree(self.folder, ignore_errors=True)

"""A music loop: a tune of about `seconds` seconds composed from its recipe (key, mode, chords,
instruments, beat and a seed for the melody), written as a MIDI file, played by fluidsynth with a
General MIDI soundfont, brought to the music's loudness and encoded by lame.

The tune ends where it begins: its parts are played legato, each note held to the next, and a
soft pad holds each bar's chord into the next bar, so no bar line, the loop's own end included,
leaves a gap where every part stops at once. The tune is played once, and what rings on past its
end (the last notes, the pad, the reverb) is laid over its start, as it sounds when the loop comes
round again. The decoder drops lame's start and end padding (the LAME header says how much), so
the loop is exactly its bars long and repeats without a seam.
"""

import array
import itertools
import json
import math
import operator
import os
import struct
import subprocess
import sys
import types
import wave

import loudness

PPQ = 480
BAR = 4 * PPQ
EIGHTH = PPQ // 2
RATE = 44100

MODES = {
    'major': [0, 2, 4, 5, 7, 9, 11],
    'mixolydian': [0, 2, 4, 5, 7, 9, 10],
    'lydian': [0, 2, 4, 6, 7, 9, 11],
    'dorian': [0, 2, 3, 5, 7, 9, 10],
}
PENTATONIC = [0, 1, 2, 4, 5]  # scale steps of the major mode that the pentatonic tunes keep
ROMAN = {'I': 0, 'II': 1, 'III': 2, 'IV': 3, 'V': 4, 'VI': 5, 'VII': 6}
NOTE_NAMES = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}

# Rhythms of one bar in eighths.
CELLS = [
    [2, 2, 2, 2], [1, 1, 2, 1, 1, 2], [3, 1, 2, 2], [2, 1, 1, 2, 2], [1, 1, 1, 1, 2, 2],
    [2, 2, 4], [3, 3, 2], [1, 1, 2, 2, 2], [2, 1, 1, 4], [4, 1, 1, 2],
]
STEPS = [1, -1, 1, -1, 2, -2, 0, 1, -1, 3, -3, 2]

LEGATO = PPQ // 12  # how far a note rings into the next one, so an attack never meets silence
PAD = 89  # General MIDI "warm pad": the held chords
PAD_CHANNELS = (4, 5)  # bar by bar in turn, so a chord held into the next bar never cuts its own notes
PAD_OVERLAP = PPQ // 2  # how far each bar's pad chord reaches into the next bar

KICK, SNARE, CLAP, HAT, OPEN_HAT, TAMBOURINE, SHAKER, WOODBLOCK = 36, 38, 39, 42, 46, 54, 70, 76
DRUMS = {
    # (drum, eighth, velocity) within one bar
    'pop': [(KICK, 0, 100), (HAT, 0, 60), (HAT, 1, 45), (SNARE, 2, 90), (HAT, 2, 60), (HAT, 3, 45),
            (KICK, 4, 95), (KICK, 5, 70), (HAT, 4, 60), (HAT, 5, 45), (SNARE, 6, 90), (HAT, 6, 60), (HAT, 7, 45)],
    'light': [(KICK, 0, 80), (SHAKER, 0, 55), (SHAKER, 1, 40), (TAMBOURINE, 2, 60), (SHAKER, 2, 55),
              (SHAKER, 3, 40), (KICK, 4, 70), (SHAKER, 4, 55), (SHAKER, 5, 40), (TAMBOURINE, 6, 60),
              (SHAKER, 6, 55), (SHAKER, 7, 40)],
    'clap': [(KICK, 0, 100), (CLAP, 2, 85), (KICK, 3, 70), (KICK, 4, 95), (CLAP, 6, 85), (OPEN_HAT, 7, 50),
             (HAT, 1, 50), (HAT, 3, 50), (HAT, 5, 50)],
    'march': [(KICK, 0, 95), (SNARE, 1, 50), (KICK, 2, 80), (SNARE, 3, 70), (KICK, 4, 90), (SNARE, 5, 50),
              (KICK, 6, 80), (SNARE, 7, 75)],
    'wood': [(WOODBLOCK, 0, 80), (WOODBLOCK, 3, 60), (WOODBLOCK, 4, 70), (KICK, 0, 70), (KICK, 4, 60),
             (SHAKER, 2, 50), (SHAKER, 6, 50)],
}


class Rng:
    """A small fixed generator, so a seed gives the same tune everywhere."""

    def __init__(self, seed):
        self.state = (seed * 2654435761 + 12345) & 0xffffffff

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xffffffff
        return self.state >> 8

    def pick(self, items):
        return items[self.next() % len(items)]


def tonic_of(key):
    """'F4' -> 65 (the MIDI note of the tonic in the lead's octave)."""
    name, accidental = key[0], key[1:-1]
    return 12 * (int(key[-1]) + 1) + NOTE_NAMES[name] + {'#': 1, 'b': -1, '': 0}[accidental]


class Tune:
    def __init__(self, recipe):
        self.r = recipe
        self.bars = bars_of(recipe)
        if self.bars < 2 or self.bars % 2:
            raise ValueError('a tune has an even number of bars, not %r' % self.bars)
        self.tonic = tonic_of(recipe['key'])
        self.mode = MODES['major' if recipe['mode'] == 'pentatonic' else recipe['mode']]
        progression = recipe['progression']
        self.chords = [ROMAN[progression[b % len(progression)]] for b in range(self.bars)]
        self.rng = Rng(recipe['seed'])
        self.notes = []  # (start tick, length, channel, note, velocity)

    def pitch(self, degree, octave_shift=0):
        """MIDI note of a scale degree counted from the tonic (may be negative or above 6)."""
        octave, step = divmod(degree, 7)
        return self.tonic + 12 * (octave + octave_shift) + self.mode[step]

    def chord_degrees(self, bar):
        root = self.chords[bar]
        return [root, root + 2, root + 4]

    def melody_allowed(self, degree):
        return self.r['mode'] != 'pentatonic' or degree % 7 in PENTATONIC

    def nearest(self, degree, choices):
        return min(choices, key=lambda c: (abs(c - degree), c))

    def chord_tone_near(self, bar, degree):
        tones = [d + 7 * o for d in self.chord_degrees(bar) for o in (-1, 0, 1)]
        return self.nearest(degree, [t for t in tones if -3 <= t <= 9])

    def motif(self):
        return {'cells': [self.rng.pick(CELLS) for _ in range(2)],
                'steps': [self.rng.pick(STEPS) for _ in range(16)]}

    def phrase(self, motif, first_bar, start, final=False):
        degree = self.chord_tone_near(first_bar, start)
        k = 0
        for b in range(2):
            bar = first_bar + b
            at = 0
            cell = motif['cells'][b]
            if final and b == 1:
                cell = [2, 2, 2, 2]  # home to the tonic, then a step that leads into the start
            for i, length in enumerate(cell):
                if i > 0 or b > 0:
                    degree += motif['steps'][k % len(motif['steps'])]
                    k += 1
                degree = max(-3, min(9, degree))
                if at % 4 == 0:  # the strong beats land on the chord
                    degree = self.chord_tone_near(bar, degree)
                while not self.melody_allowed(degree):
                    degree += 1
                if final and b == 1 and i == 2:
                    degree = self.nearest(degree, [0, 7])
                elif final and b == 1 and i == 3:
                    degree += 1
                velocity = 100 if at == 0 else 88 if at % 2 == 0 else 76
                self.add(bar * BAR + at * EIGHTH, length * EIGHTH, 0, self.pitch(degree), velocity)
                at += length
        return degree

    def melody(self):
        # Two-bar phrases A A B A, the last one coming home to the tonic.
        a, b = self.motif(), self.motif()
        phrases = self.bars // 2
        last = 2
        for p in range(phrases):
            final = p == phrases - 1
            motif = b if p % 4 == 2 else a
            last = self.phrase(motif, 2 * p, 2 if final or p == 0 else last + 1 + (p % 4 == 2), final=final)

    def harmony(self):
        style = self.r['chords']['style']
        for bar in range(self.bars):
            notes = [self.pitch(d, -1) for d in self.chord_degrees(bar)]
            start = bar * BAR
            if style == 'block':
                for half in range(2):
                    for n in notes:
                        self.add(start + half * 2 * PPQ, 2 * PPQ, 1, n, 62)
            elif style == 'offbeat':
                for beat in range(4):
                    for n in notes:
                        self.add(start + beat * PPQ + EIGHTH, EIGHTH - 20, 1, n, 66)
            elif style == 'arp':
                order = notes + [notes[0] + 12] + [notes[2], notes[1], notes[0] + 12, notes[1]]
                for i, n in enumerate(order):
                    self.add(start + i * EIGHTH, EIGHTH, 1, n, 60)
            else:
                raise ValueError('unknown chord style %r' % style)

    def bass(self):
        style = self.r['bass']['style']
        for bar in range(self.bars):
            root = self.chords[bar]
            start = bar * BAR
            if style == 'root5':
                pattern = [(0, root, 3), (3, root, 1), (4, root + 4, 4)]
            elif style == 'walk':
                pattern = [(0, root, 2), (2, root + 2, 2), (4, root + 4, 2), (6, root + 5, 2)]
            elif style == 'octave':
                pattern = [(i, root + (7 if i % 2 else 0), 1) for i in range(8)]
            else:
                raise ValueError('unknown bass style %r' % style)
            for at, degree, length in pattern:
                self.add(start + at * EIGHTH, length * EIGHTH, 2, self.pitch(degree, -2), 84)

    def pad(self):
        for bar in range(self.bars):
            for d in self.chord_degrees(bar):
                self.add(bar * BAR, BAR + PAD_OVERLAP, PAD_CHANNELS[bar % 2], self.pitch(d, -1), 60)

    def drums(self):
        pattern = DRUMS[self.r['drums']]
        for bar in range(self.bars):
            for drum, at, velocity in pattern:
                self.add(bar * BAR + at * EIGHTH, EIGHTH // 2, 9, drum, velocity)

    def bells(self):
        # A high bell answers the melody on the last eighths of every second bar.
        for bar in range(1, self.bars, 2):
            top = self.chord_degrees(bar)
            for i, d in enumerate([top[2], top[1], top[0] + 7]):
                self.add(bar * BAR + (5 + i) * EIGHTH, EIGHTH, 3, self.pitch(d, 1), 58)

    def add(self, start, length, channel, note, velocity):
        self.notes.append((start, max(length, 30), channel, note, velocity))

    def compose(self):
        self.melody()
        self.harmony()
        self.bass()
        self.pad()
        if self.r['drums'] != 'none':
            self.drums()
        if self.r.get('bells') is not None:
            self.bells()
        return self.legato(self.notes)

    def legato(self, notes):
        """Each note (drums aside) held LEGATO ticks into what follows, unless the same key of its
        channel sounds again then (its release would end the new note)."""
        starts = {}
        for start, _, channel, note, _ in notes:
            starts.setdefault((channel, note), []).append(start)
        out = []
        for start, length, channel, note, velocity in notes:
            end = start + length
            if channel != 9 and not any(end <= s < end + LEGATO for s in starts[(channel, note)]):
                length += LEGATO
            out.append((start, length, channel, note, velocity))
        return out


def vlq(n):
    out = [n & 0x7f]
    n >>= 7
    while n:
        out.append((n & 0x7f) | 0x80)
        n >>= 7
    return bytes(reversed(out))


def midi_file(recipe, notes, repeats=1):
    """A one-track MIDI file of the tune played `repeats` times, and one beat more to ring out."""
    loop = bars_of(recipe) * BAR
    events = []  # (tick, order, bytes): note-offs before note-ons on the same tick
    programs = [(0, recipe['lead']), (1, recipe['chords']['program']), (2, recipe['bass']['program'])]
    programs += [(channel, PAD) for channel in PAD_CHANNELS]
    if recipe.get('bells') is not None:
        programs.append((3, recipe['bells']))
    for channel, program in programs:
        events.append((0, 0, bytes([0xC0 | channel, program])))
    volumes = {0: 100, 1: 70, 2: 92, 3: 64, 4: 72, 5: 72, 9: 80}
    for channel, volume in volumes.items():
        events.append((0, 0, bytes([0xB0 | channel, 7, volume])))
    for r in range(repeats):
        for start, length, channel, note, velocity in notes:
            t = r * loop + start
            events.append((t, 2, bytes([0x90 | channel, note, velocity])))
            events.append((t + length, 1, bytes([0x80 | channel, note, 0])))
    events.sort(key=lambda e: (e[0], e[1], e[2]))
    track = bytearray()
    track += vlq(0) + b'\xff\x51\x03' + struct.pack('>I', round(60_000_000 / recipe['tempo']))[1:]
    now = 0
    for tick, _, data in events:
        track += vlq(tick - now) + data
        now = tick
    end = repeats * loop + PPQ
    track += vlq(end - now) + b'\xff\x2f\x00'
    header = b'MThd' + struct.pack('>IHHH', 6, 0, 1, PPQ)
    return header + b'MTrk' + struct.pack('>I', len(track)) + bytes(track)


def bars_of(recipe):
    """The recipe's bars, or the even number of bars that lasts closest to its seconds."""
    if recipe.get('bars'):
        return recipe['bars']
    return max(2, 2 * round(recipe['seconds'] * recipe['tempo'] / 480))


def loop_samples(recipe):
    return round(bars_of(recipe) * 4 * 60 / recipe['tempo'] * RATE)


# Where the loop is cut: the level of each 10 ms window within 40 ms before to 30 ms after the
# point, and of the 60 ms just before and just after that span.
SEAM_WINDOWS = range(-40, 31, 5)  # ms
SEAM_WINDOW = 10
SEAM_AROUND = 60
SEAM_GAP = 40  # ms between the point and the stretches around it
SEAM_STEP = 2  # ms between the points tried
SEAM_GOAL = 0.5  # dB: the first point from the bar line back that scores this well is taken


class Energy:
    """Running sums of the squared samples of a loop, both channels mixed, so the level of any
    stretch (wrapping round the loop's end) is two look-ups."""

    def __init__(self, frames):
        self.n = len(frames) // 2
        # ((left + right) / 65536) ** 2 per sample, each step over the whole loop at once.
        mixed = map(operator.truediv, map(operator.add, frames[0::2], frames[1::2]), itertools.repeat(65536.0))
        mono = map(pow, mixed, itertools.repeat(2))
        self.sums = array.array('d', itertools.accumulate(itertools.chain([0.0], mono)))
        self.total = self.sums[-1]

    def level(self, start, length):
        """dB of the mean square from `start` over `length` samples, round the loop."""
        start %= self.n
        end = start + length
        if end <= self.n:
            e = self.sums[end] - self.sums[start]
        else:
            e = self.total - self.sums[start] + self.sums[end - self.n]
        return 10 * math.log10(e / length + 1e-15)


def seam_score(energy, point):
    """How much the sound dips or jumps where the loop comes round at `point` (dB): the most that
    a 10 ms window around it falls below the quieter of the stretches before and after it, or
    that those two stretches differ."""
    ms = RATE // 1000
    before = energy.level(point - (SEAM_GAP + SEAM_AROUND) * ms, SEAM_AROUND * ms)
    after = energy.level(point + SEAM_GAP * ms, SEAM_AROUND * ms)
    around = min(before, after)
    dip = max(around - energy.level(point + t * ms, SEAM_WINDOW * ms) for t in SEAM_WINDOWS)
    return max(dip, abs(before - after))


def loop_point(energy, bar):
    """The sample at which the loop is cut: stepping back from its end through its last bar, the
    first point that scores SEAM_GOAL or better, else the best one."""
    step = SEAM_STEP * RATE // 1000
    best = None
    for k in range(bar // step):
        point = energy.n - k * step
        score = seam_score(energy, point)
        if score <= SEAM_GOAL:
            return point % energy.n
        if best is None or score < best[0]:
            best = (score, point % energy.n)
    return best[1]


def cut_at_steady_point(src, dst, recipe):
    """Writes the loop of `src` (16-bit stereo) into `dst`, turned round to begin at its loop point."""
    with wave.open(src, 'rb') as w:
        params = w.getparams()
        frames = array.array('h', w.readframes(w.getnframes()))
    point = loop_point(Energy(frames), round(4 * 60 / recipe['tempo'] * RATE))
    with wave.open(dst, 'wb') as w:
        w.setparams(params)
        w.writeframes(frames[2 * point:].tobytes() + frames[:2 * point].tobytes())


TOOLS = ('fluidsynth', 'soundfont', 'sox', 'ffmpeg', 'lame')


def make(tools, job, out_path, tmp):
    """Makes the loop in a Python process of its own: its sums over a whole loop's samples would
    hold back the maker's other threads (they share one interpreter lock)."""
    recipe = os.path.join(tmp, 'recipe.json')
    with open(recipe, 'w', encoding='utf-8') as f:
        json.dump(job.recipe, f)
    done = subprocess.run([sys.executable, '-B', os.path.abspath(__file__), recipe, out_path, tmp]
                          + [getattr(tools, name) for name in TOOLS], stdout=subprocess.DEVNULL,
                          stderr=subprocess.PIPE)
    if done.returncode:
        raise RuntimeError(done.stderr.decode('utf-8', 'replace').strip() or 'making the loop failed')


def make_here(tools, recipe, out_path, tmp):
    """Makes the loop of `recipe` in this process."""
    mid = os.path.join(tmp, 'tune.mid')
    with open(mid, 'wb') as f:
        f.write(midi_file(recipe, Tune(recipe).compose()))
    played = os.path.join(tmp, 'played.wav')
    subprocess.run([tools.fluidsynth, '-n', '-i', '-q', '-g', '0.5', '-r', str(RATE), '-O', 'float',
                    '-F', played, tools.soundfont, mid], check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.PIPE)
    n = loop_samples(recipe)
    tail = os.path.join(tmp, 'tail.wav')
    subprocess.run([tools.sox, '-R', played, tail, 'trim', '%ds' % n], check=True, stderr=subprocess.PIPE)
    whole, looped = os.path.join(tmp, 'whole.wav'), os.path.join(tmp, 'loop.wav')
    subprocess.run([tools.sox, '-R', '-m', '-v', '1', played, '-v', '1', tail, '-b', '16', whole,
                    'trim', '0', '%ds' % n, 'norm', '-3'], check=True, stderr=subprocess.PIPE)
    cut_at_steady_point(whole, looped, recipe)
    # One gain for the whole loop: a limiter would duck the end of the loop ahead of peaks that it
    # cannot see coming round again at the start.
    level, peak = loudness.measure(tools, looped)
    gain = loudness.gain_for(level, peak, loudness.MUSIC_LUFS + loudness.ENCODING_LOSS,
                             loudness.MUSIC_PEAK - loudness.LIMITER_MARGIN)
    subprocess.run([tools.lame, '--quiet', '--noreplaygain', '-q', '5', '-b', '112', '--scale',
                    '%.4f' % loudness.factor(gain), looped, out_path], check=True)


def main(argv):
    """python3 music.py RECIPE.json OUT.mp3 TMP FLUIDSYNTH SOUNDFONT SOX FFMPEG LAME"""
    recipe, out_path, tmp = argv[:3]
    with open(recipe, encoding='utf-8') as f:
        recipe = json.load(f)
    try:
        make_here(types.SimpleNamespace(**dict(zip(TOOLS, argv[3:]))), recipe, out_path, tmp)
    except subprocess.CalledProcessError as e:
        why = e.stderr.decode('utf-8', 'replace').strip() if e.stderr else ''
        sys.exit('%s failed: %s' % (os.path.basename(e.cmd[0]), why))


if __name__ == '__main__':
    main(sys.argv[1:])

"""A voice line: each run of its text said in the speaker's voice, English by festival (english.py),
Arabic by espeak-ng's Arabic voice (the text respelt by arabic.py), the runs joined with short
pauses and soft edges, the whole given the speaker's tone colour (sox), brought to one loudness
(loudness.py) and encoded by lame. A syllable line is said slowly and stretched until its vowel
lasts long enough for a child to catch.
"""

import array
import math
import operator
import os
import subprocess
import wave

import english
import loudness

RATE = 32000  # festival's voice speaks at 32 kHz; the Arabic runs are brought to it
# Arabic is spoken a little slower, so a child hears each sound.
ARABIC_SPEED = 0.85
# A syllable on its own: said at this speed (words per minute), then its vowel stretched (keeping
# its pitch, the consonant before it left as said) until the vowel lasts SYLLABLE_VOWEL seconds and
# the whole at least SYLLABLE_LENGTH, but never longer than SYLLABLE_MAX with its silences, nor than
# the room its level leaves it before the next voice (the recipe's "room", less ROOM_MARGIN for the
# encoder's frames).
SYLLABLE_SPEED = 90
SYLLABLE_LENGTH = 0.5
SYLLABLE_VOWEL = 0.6
SYLLABLE_MAX = 0.9
ROOM_MARGIN = 0.03
FRAME = 0.01  # seconds per frame where levels and vowels are looked at
LEAD, GAP, TAIL = 0.05, 0.12, 0.1  # seconds of silence
SYLLABLE_LEAD, SYLLABLE_TAIL = 0.02, 0.03
SYLLABLE_EDGES = SYLLABLE_LEAD + SYLLABLE_TAIL
EDGE = 0.006  # seconds of fade at both ends of each run, so runs join without a click
MIN_LENGTH = 0.4
SILENT = 64  # samples quieter than this at the ends count as silence
TRIM_STEP = 256
# The tone colour of a speaker: shelves below and above the voice's middle, in dB.
TONE_BOUNDS = {'bass': (-6.0, 6.0), 'treble': (-6.0, 6.0)}


def espeak_args(tools, voice, syllable):
    speed = SYLLABLE_SPEED if syllable else round(voice['speed'] * ARABIC_SPEED)
    return [tools.espeak, '-v', 'ar+%s' % voice['variant'], '-p', str(voice['pitch']), '-s', str(speed), '--stdin']


def read_wav(path):
    with wave.open(path, 'rb') as w:
        params = (w.getnchannels(), w.getsampwidth(), w.getframerate())
        samples = array.array('h', w.readframes(w.getnframes()))
    if params != (1, 2, RATE):
        raise RuntimeError('%s: %r, not 16-bit mono at %d Hz' % (path, params, RATE))
    return samples


def write_wav(path, samples, rate=RATE):
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(samples.tobytes())


def sox(tools, src, dst, *effects):
    subprocess.run([tools.sox, '-R', src, '-b', '16', '-c', '1', dst] + list(effects), check=True,
                   stderr=subprocess.PIPE)


def say_arabic(tools, recipe, text, tmp, name):
    raw, wav = os.path.join(tmp, name + '-espeak.wav'), os.path.join(tmp, name + '.wav')
    subprocess.run(espeak_args(tools, recipe['arabic'], recipe['syllable']) + ['-w', raw], input=text.encode('utf-8'),
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    sox(tools, raw, wav, 'rate', '-v', str(RATE))
    samples = trimmed(read_wav(wav))
    if recipe['syllable']:
        samples = stretched(tools, samples, tmp, recipe.get('room'))
    return samples


def say_english(tools, recipe, text, tmp, name):
    wav = os.path.join(tmp, name + '.wav')
    with tools.speakers.use(english.settings(recipe['english'])) as speaker:
        speaker.speak(text, wav)
    return trimmed(read_wav(wav))


def frame_energies(samples):
    """The sum of the squared samples of each whole frame."""
    n = int(FRAME * RATE)
    frames = (samples[i:i + n] for i in range(0, len(samples) - n + 1, n))
    return [sum(map(operator.mul, frame, frame)) for frame in frames]


def vowel_frames(energy):
    """Which frames hold the vowel: those within 12 dB of the loudest."""
    loudest = max(energy, default=0)
    return [loudest > 0 and e >= loudest * 0.063 for e in energy]


def vowel_onset(samples, energy):
    """The sample where the vowel begins (at a zero crossing), 0 where the syllable opens with it."""
    n = int(FRAME * RATE)
    at = vowel_frames(energy).index(True) * n
    while 0 < at and not (samples[at - 1] < 0 <= samples[at]):
        at -= 1
    return at


def stretched(tools, samples, tmp, room=None):
    """A syllable slowed from its vowel on (sox tempo, which keeps the pitch) to its length and vowel
    length, the consonant before the vowel kept as it was said; or quickened where it would not
    fit SYLLABLE_MAX or its room."""
    energy = frame_energies(samples)
    if not any(vowel_frames(energy)):
        return samples
    onset = vowel_onset(samples, energy)
    consonant, rest = samples[:onset], samples[onset:]
    before, length = len(consonant) / RATE, len(rest) / RATE
    vowel = sum(vowel_frames(energy)) * FRAME
    longest = min(SYLLABLE_MAX, room - ROOM_MARGIN) if room else SYLLABLE_MAX
    factor = min(max((SYLLABLE_LENGTH - before) / length, SYLLABLE_VOWEL / vowel),
                 (longest - SYLLABLE_EDGES - before) / length)
    if abs(factor - 1) <= 0.01:
        return samples
    src, dst = os.path.join(tmp, 'vowel.wav'), os.path.join(tmp, 'slow.wav')
    write_wav(src, rest)
    sox(tools, src, dst, 'tempo', '-s', '%.3f' % (1 / factor))
    slow = read_wav(dst)
    return trimmed(consonant + slow)


def trimmed(samples):
    """The samples without the silence at their ends."""
    def silent(a, b):
        return a < b and -SILENT < min(samples[a:b]) and max(samples[a:b]) < SILENT

    start, end = 0, len(samples)
    # A stretch at a time while all of it is silent, then sample by sample.
    while end - start >= TRIM_STEP and silent(start, start + TRIM_STEP):
        start += TRIM_STEP
    while start < end and abs(samples[start]) < SILENT:
        start += 1
    while end - start >= TRIM_STEP and silent(end - TRIM_STEP, end):
        end -= TRIM_STEP
    while end > start and abs(samples[end - 1]) < SILENT:
        end -= 1
    return samples[start:end]


def soft_edges(samples):
    """Raised-cosine fades over EDGE seconds at both ends."""
    n = min(int(EDGE * RATE), len(samples) // 2)
    out = array.array('h', samples)
    for i in range(n):
        g = 0.5 - 0.5 * math.cos(math.pi * (i + 0.5) / n)
        out[i] = int(round(out[i] * g))
        out[-1 - i] = int(round(out[-1 - i] * g))
    return out


def active_level(samples):
    """RMS of the frames within 30 dB of the loudest: the level of the speech, pauses left out."""
    n = int(FRAME * RATE)
    energy = [e / n for e in frame_energies(samples)]
    if not energy:
        return 0.0
    loud = [e for e in energy if e >= max(energy) * 0.001]
    return math.sqrt(sum(loud) / len(loud))


def matched(runs):
    """The Arabic runs of a mixed line brought to the level of its English runs."""
    english_level = [active_level(s) for lang, s in runs if lang == 'en']
    if not english_level or len(english_level) == len(runs):
        return runs
    target = sum(english_level) / len(english_level)
    out = []
    for lang, samples in runs:
        level = active_level(samples)
        if lang == 'ar' and level > 0:
            g = target / level
            samples = array.array('h', (max(-32768, min(32767, int(round(x * g)))) for x in samples))
        out.append((lang, samples))
    return out


def tone_effects(tone):
    effects = []
    for key, value in sorted((tone or {}).items()):
        lo, hi = TONE_BOUNDS[key]
        if not lo <= value <= hi:
            raise ValueError('tone %s must lie in %g..%g, not %r' % (key, lo, hi, value))
        if value:
            effects += [key, '%+.1f' % value, '1500' if key == 'treble' else '200']
    return effects


def coloured_line(tools, recipe, tmp):
    """The line said, its runs joined and given the speaker's tone colour: a wave file in `tmp`."""
    runs = []
    for i, (language, text) in enumerate(recipe['segments']):
        name = 'run%d' % i
        if language == 'en':
            runs.append(('en', say_english(tools, recipe, text, tmp, name)))
        else:
            runs.append(('ar', say_arabic(tools, recipe, text, tmp, name)))
    lead, tail = (SYLLABLE_LEAD, SYLLABLE_TAIL) if recipe['syllable'] else (LEAD, TAIL)
    joined = array.array('h', [0] * int(lead * RATE))
    for i, (_, samples) in enumerate(matched(runs)):
        if i:
            joined.extend([0] * int(GAP * RATE))
        joined.extend(soft_edges(samples))
    joined.extend([0] * int(tail * RATE))
    if len(joined) < MIN_LENGTH * RATE:
        joined.extend([0] * (int(MIN_LENGTH * RATE) - len(joined)))
    line, coloured = os.path.join(tmp, 'line.wav'), os.path.join(tmp, 'coloured.wav')
    write_wav(line, joined)
    sox(tools, line, coloured, *(tone_effects(recipe.get('tone')) + ['gain', '-n', '-3']))
    return coloured


def make(tools, job, out_path, tmp):
    fault = make_many(tools, [(job, out_path, tmp)])[0]
    if fault:
        raise fault


def make_many(tools, items):
    """Makes each (job, out_path, tmp folder) of `items`: every line said and coloured, then all
    brought to the voices' loudness together (ffmpeg's passes over them all at once) and each
    encoded. Gives each item's fault, None where it was made."""
    faults = [None] * len(items)
    said = []
    for k, (job, _, tmp) in enumerate(items):
        try:
            said.append((k, coloured_line(tools, job.recipe, tmp)))
        except Exception as e:  # noqa: BLE001 - the others are made all the same
            faults[k] = e
    levels = [os.path.join(items[k][2], 'level.wav') for k, _ in said]
    try:
        gains = loudness.brought_to_many(tools, [(coloured, level, loudness.VOICE_LUFS + loudness.ENCODING_LOSS,
                                                  loudness.VOICE_PEAK) for (_, coloured), level in zip(said, levels)])
    except Exception as e:  # noqa: BLE001
        for k, _ in said:
            faults[k] = e
        return faults
    for (k, _), level, gain in zip(said, levels, gains):
        try:
            subprocess.run([tools.lame, '--quiet', '--noreplaygain', '-q', '2', '-m', 'm', '-b', '80', '--lowpass',
                            '15', '--scale', '%.4f' % loudness.factor(gain), level, items[k][1]], check=True)
        except Exception as e:  # noqa: BLE001
            faults[k] = e
    return faults

"""Loudness as EBU R128 measures it (integrated loudness in LUFS, true peak in dBTP), measured by
ffmpeg's loudnorm filter, and the levels every kind of sound is brought to.

Voice lines play at volume 1, effects at 0.4 (a few at 0.2) and music at 0.1 (four tracks at
0.06). The files' levels are chosen so that, as the players play them, speech stands well above
the music and a voice, an effect and the music sounding at once stay below full scale even where
their peaks meet.
"""

import json
import math
import re
import subprocess

VOICE_LUFS = -16.0
VOICE_PEAK = -3.0     # dBTP: the most a voice line's true peak may reach
EFFECT_LUFS = -20.0   # an effect's file, measured over at least MEASURE_MIN seconds
EFFECT_PEAK = -7.0
MUSIC_LUFS = -19.0    # a track's file; played at 0.1 it sits 23 dB below speech, and no track's peak
                      # (crest up to 16 dB) meets the ceiling, so none comes out quieter
MUSIC_PEAK = -1.0
MEASURE_MIN = 0.4     # seconds: the shortest stretch that integrated loudness measures
LIMITER_MARGIN = 1.0  # dB kept below a ceiling for what encoding adds to the peaks
LIMITER_LOSS = 0.3
ENCODING_LOSS = 0.45  # dB of loudness that mp3 encoding takes off a voice line (its top octave)


def measure(tools, src, filters=None, dst=None):
    """(integrated loudness in LUFS, true peak in dBTP) of a sound file, measured by ffmpeg's
    ebur128 filter; with `filters` and `dst`, of the sound run through those ffmpeg filters and
    written to `dst` as 16-bit PCM."""
    return measure_many(tools, [(src, filters, dst)])[0]


def measure_many(tools, items):
    """measure() of each (src, filters, dst) of `items`, all in one ffmpeg run: each file through a
    filter chain of its own, so each comes out as it would alone, and ffmpeg starts once for all
    (its start costs more than measuring a line)."""
    if not items:
        return []
    chains, outputs, names = [], [], []
    count = 0  # ffmpeg names each filter of the graph by its place in it
    for k, (_, filters, dst) in enumerate(items):
        chain = (filters + ',' if filters else '') + 'ebur128=peak=true'
        count += chain.count(',')
        names.append('Parsed_ebur128_%d' % count)
        count += 1
        chains.append('[%d:a]%s[out%d]' % (k, chain, k))
        outputs += ['-map', '[out%d]' % k] + (['-c:a', 'pcm_s16le', '-bitexact', '-y', dst] if dst else
                                                ['-f', 'null', '-'])
    inputs = [arg for src, _, _ in items for arg in ('-i', src)]
    done = subprocess.run([tools.ffmpeg, '-hide_banner', '-nostats'] + inputs + ['-filter_complex', ';'.join(chains)]
                          + outputs, check=True, capture_output=True, text=True)
    # A filter's lines begin with its name; its summary goes on over the lines after that.
    said, name = {}, None
    for line in done.stderr.splitlines():
        m = re.match(r'\[(\S+) @ 0x[0-9a-f]+\] ?(.*)', line)
        if m:
            name, line = m.groups()
        said.setdefault(name, []).append(line)
    return [summary('\n'.join(said.get(name, [])), src) for name, (src, _, _) in zip(names, items)]


def summary(text, src):
    """(integrated loudness, true peak) from the summary that ebur128 gives at its end."""
    text = text[text.rfind('Summary:'):]
    i = re.search(r'I:\s+(-?[\d.]+|-inf) LUFS', text)
    tp = re.search(r'True peak:\s+Peak:\s+(-?[\d.]+|-inf) dBFS', text)
    if not i or not tp:
        raise RuntimeError('ffmpeg gave no loudness for %s' % src)
    return number(i.group(1)), number(tp.group(1))


def number(text):
    value = float(text)
    return value if math.isfinite(value) else -99.0


def brought_to(tools, src, dst, target, ceiling):
    """Writes `src` brought to the target loudness into `dst` (16-bit): raised or lowered, and
    where its peaks would pass the ceiling, held under it by a look-ahead limiter (ffmpeg's
    alimiter, on the loudest onsets). What the limiter takes off the loudness is made up by a
    larger gain, found in a few passes. Gives the gain in dB that is left to apply to meet the
    target within the ceiling (a fraction of a dB)."""
    return brought_to_many(tools, [(src, dst, target, ceiling)])[0]


class Leveling:
    """One file on its way to its loudness: the gains tried and what each gave."""

    def __init__(self, src, dst, target, ceiling, measured):
        self.src, self.dst, self.target, self.ceiling = src, dst, target, ceiling
        self.limit = ceiling - LIMITER_MARGIN
        level, self.peak = measured
        self.gain = target - level
        # The limiter takes off about a third of what it holds back from the peaks.
        self.gain += LIMITER_LOSS * max(0.0, self.peak + self.gain - self.limit)
        self.tried = []
        self.left = None  # the gain left to apply, once done

    def filters(self):
        filters = 'volume=%.3fdB' % self.gain
        if self.peak + self.gain > self.limit:
            filters += ',alimiter=limit=%.5f:attack=4:release=60:level=false' % factor(self.limit)
        return filters

    def took(self, got, got_peak):
        self.tried.append((self.gain, got))
        if abs(self.target - got) <= 0.3 or len(self.tried) == 3:
            self.left = gain_for(got, got_peak, self.target, self.ceiling)
        elif len(self.tried) == 1:
            self.gain += 1.5 * (self.target - got)
        else:
            (g1, l1), (g2, l2) = self.tried[-2:]
            slope = (l2 - l1) / (g2 - g1) if g2 != g1 else 1
            self.gain += (self.target - got) / max(slope, 0.2)


def brought_to_many(tools, items):
    """brought_to() of each (src, dst, target, ceiling) of `items`, the files of each pass measured
    in one ffmpeg run."""
    measured = measure_many(tools, [(src, None, None) for src, _, _, _ in items])
    files = [Leveling(*item, measured=m) for item, m in zip(items, measured)]
    going = files
    while going:
        for f, (got, got_peak) in zip(going, measure_many(tools, [(f.src, f.filters(), f.dst) for f in going])):
            f.took(got, got_peak)
        going = [f for f in going if f.left is None]
    return [f.left for f in files]


def gain_for(measured, peak, target, ceiling):
    """The gain in dB that brings a sound to the target loudness, or less where its true peak
    would pass the ceiling."""
    return min(target - measured, ceiling - peak)


def factor(db):
    return 10 ** (db / 20)

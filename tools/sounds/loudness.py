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
    chain = (filters + ',' if filters else '') + 'ebur128=peak=true'
    out = ['-c:a', 'pcm_s16le', '-bitexact', '-y', dst] if dst else ['-f', 'null', '-']
    done = subprocess.run([tools.ffmpeg, '-hide_banner', '-nostats', '-i', src, '-af', chain] + out,
                          check=True, capture_output=True, text=True)
    summary = done.stderr[done.stderr.rfind('Summary:'):]
    i = re.search(r'I:\s+(-?[\d.]+|-inf) LUFS', summary)
    tp = re.search(r'True peak:\s+Peak:\s+(-?[\d.]+|-inf) dBFS', summary)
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
    limit = ceiling - LIMITER_MARGIN
    level, peak = measure(tools, src)
    gain = target - level
    # The limiter takes off about a third of what it holds back from the peaks.
    gain += LIMITER_LOSS * max(0.0, peak + gain - limit)
    tried = []
    while True:
        filters = 'volume=%.3fdB' % gain
        if peak + gain > limit:
            filters += ',alimiter=limit=%.5f:attack=4:release=60:level=false' % factor(limit)
        got, got_peak = measure(tools, src, filters, dst)
        tried.append((gain, got))
        if abs(target - got) <= 0.3 or len(tried) == 3:
            break
        if len(tried) == 1:
            gain += 1.5 * (target - got)
        else:
            (g1, l1), (g2, l2) = tried[-2:]
            slope = (l2 - l1) / (g2 - g1) if g2 != g1 else 1
            gain += (target - got) / max(slope, 0.2)
    return gain_for(got, got_peak, target, ceiling)


def gain_for(measured, peak, target, ceiling):
    """The gain in dB that brings a sound to the target loudness, or less where its true peak
    would pass the ceiling."""
    return min(target - measured, ceiling - peak)


def factor(db):
    return 10 ** (db / 20)

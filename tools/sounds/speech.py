"""A voice line: each run of the text spoken by espeak-ng in the speaker's voice, the runs joined
with short pauses, trimmed, brought to one level (a peak of -1 dBFS, the loudest voices a little
lower) and encoded by lame."""

import array
import math
import os
import subprocess
import wave

VOICE_OF = {'en': 'en-us', 'ar': 'ar'}
# Arabic is spoken a little slower, so a child hears each sound.
ARABIC_SPEED = 0.85
LEAD, GAP, TAIL = 0.05, 0.12, 0.08  # seconds of silence
MIN_LENGTH = 0.4
PEAK = 0.89  # -1 dBFS
LOUDNESS = 0.14  # the most a line's RMS level may be, so the loud voices come down to the others
SILENT = 64  # samples quieter than this at the ends count as silence


def espeak_args(tools, recipe, language):
    pace = recipe.get('pace') or (1 if language == 'en' else ARABIC_SPEED)
    speed = round(recipe['speed'] * pace)
    return [tools.espeak, '-v', '%s+%s' % (VOICE_OF[language], recipe['variant']),
            '-p', str(recipe['pitch']), '-s', str(speed), '--stdin']


def speak(tools, recipe, language, text, wav_path):
    subprocess.run(espeak_args(tools, recipe, language) + ['-w', wav_path], input=text.encode('utf-8'),
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    with wave.open(wav_path, 'rb') as w:
        params = (w.getnchannels(), w.getsampwidth(), w.getframerate())
        samples = array.array('h', w.readframes(w.getnframes()))
    if params[:2] != (1, 2):
        raise RuntimeError('espeak-ng gave %r for %r' % (params, text))
    return params[2], trimmed(samples)


def trimmed(samples):
    start, end = 0, len(samples)
    while start < end and abs(samples[start]) < SILENT:
        start += 1
    while end > start and abs(samples[end - 1]) < SILENT:
        end -= 1
    return samples[start:end]


def make(tools, job, out_path, tmp):
    recipe = job.recipe
    rate = None
    joined = array.array('h')
    for i, (language, text) in enumerate(recipe['segments']):
        r, samples = speak(tools, recipe, language, text, os.path.join(tmp, 'seg%d.wav' % i))
        if rate is None:
            rate = r
            joined.extend([0] * int(LEAD * rate))
        elif r != rate:
            raise RuntimeError('%s: the voices speak at %d and %d Hz' % (job.path, rate, r))
        else:
            joined.extend([0] * int(GAP * rate))
        joined.extend(samples)
    joined.extend([0] * int(TAIL * rate))
    if len(joined) < MIN_LENGTH * rate:
        joined.extend([0] * (int(MIN_LENGTH * rate) - len(joined)))
    peak = max(max(joined), -min(joined), 1)
    rms = math.sqrt(sum(x * x for x in joined) / len(joined)) or 1
    wav_path = os.path.join(tmp, 'line.wav')
    with wave.open(wav_path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(joined.tobytes())
    scale = min(PEAK * 32767 / peak, LOUDNESS * 32767 / rms)
    subprocess.run([tools.lame, '--quiet', '--noreplaygain', '-q', '7', '-m', 'm', '-b', '48', '--scale', '%.4f' % scale,
                    wav_path, out_path], check=True)

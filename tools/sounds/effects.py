"""A sound effect: layers made by sox from nothing (tones, sweeps, noise, each with its own
effects and start time), mixed, finished, brought to the effects' loudness (measured over at
least 0.4 s, so a short pop counts as heard) without passing their peak ceiling, and encoded by
lame."""

import os
import re
import shlex
import subprocess

import loudness

RATE = 44100
NOTE = re.compile(r'^([A-G])([#b]?)(-?\d)$')
SEMITONE = {'C': -9, 'D': -7, 'E': -5, 'F': -4, 'G': -2, 'A': 0, 'B': 2}


def frequency(note):
    """'A4' -> 440.0, 'C#6', 'Bb3'; a number stands for itself."""
    if isinstance(note, (int, float)):
        return float(note)
    m = NOTE.match(note)
    if not m:
        raise ValueError('not a note: %r' % note)
    n = SEMITONE[m.group(1)] + {'#': 1, 'b': -1, '': 0}[m.group(2)] + 12 * (int(m.group(3)) - 4)
    return 440.0 * 2 ** (n / 12)


def layers(recipe):
    """The recipe's layers, with a layer of "notes" made into one layer per note, "step" apart."""
    out = []
    for layer in recipe['layers']:
        notes = layer.get('notes')
        if notes is None:
            out.append((layer.get('at', 0), layer['sox'], layer.get('gain', 0)))
            continue
        for i, note in enumerate(notes):
            at = layer.get('at', 0) + i * layer['step']
            gain = layer.get('gain', 0) + i * layer.get('gainStep', 0)
            out.append((at, layer['sox'].replace('{freq}', '%.2f' % frequency(note)), gain))
    return out


def make(tools, job, out_path, tmp):
    recipe = job.recipe
    files = []
    for i, (at, effects, gain) in enumerate(layers(recipe)):
        path = os.path.join(tmp, 'layer%d.wav' % i)
        cmd = [tools.sox, '-R', '-n', '-r', str(RATE), '-c', '1', '-b', '16', path] + shlex.split(effects)
        if gain:
            cmd += ['gain', str(gain)]
        if at:
            cmd += ['pad', str(at)]
        subprocess.run(cmd, check=True, stderr=subprocess.PIPE)
        files.append(path)
    mixed = os.path.join(tmp, 'effect.wav')
    inputs = (['-m'] + files) if len(files) > 1 else files
    subprocess.run([tools.sox, '-R'] + inputs + [mixed] + shlex.split(recipe.get('finish', '')) + ['norm', '-3'],
                   check=True, stderr=subprocess.PIPE)
    measured = os.path.join(tmp, 'measured.wav')
    subprocess.run([tools.sox, '-R', mixed, measured, 'pad', '0', '%.3f' % loudness.MEASURE_MIN], check=True,
                   stderr=subprocess.PIPE)
    level, peak = loudness.measure(tools, measured)
    gain = loudness.gain_for(level, peak, loudness.EFFECT_LUFS, loudness.EFFECT_PEAK - loudness.LIMITER_MARGIN)
    subprocess.run([tools.lame, '--quiet', '--noreplaygain', '-m', 'm', '-b', '96', '--scale',
                    '%.4f' % loudness.factor(gain), mixed, out_path], check=True)

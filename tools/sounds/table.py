"""The sound pack as a list of jobs: one per file, with everything that decides the file's sound.

The sources are tools/sounds/voices.json (the voice lines), effects.json and music.json (the
recipes), and the game's word tables in tools/data/: letters.json, objects.json and
sentences.json, which the drawn content reads too.
"""

import json
import os
import re

import arabic
import english
import speech

VOICE_FOLDER = 'mp3s/voiceover/'
EFFECT_FOLDER = 'mp3s/soundfx/'
MUSIC_FOLDER = 'mp3s/music/'
EXTENSION = '.mp3'

# The words that the missing-letter levels ask for, per letter.
WORDS_PER_LETTER = 3

# Arabic letters, marks and punctuation; a run of them (with the spaces between) inside an
# English line is spoken by the Arabic voice.
ARABIC_CHAR = '\u0600-\u06ff\u0750-\u077f\u08a0-\u08ff\ufb50-\ufdff\ufe70-\ufeff'
ARABIC_RUN = re.compile('[%s]+(?:[ \u00a0]+[%s]+)*' % (ARABIC_CHAR, ARABIC_CHAR))
LATIN_LETTER = re.compile('[A-Za-z]')


class SourceError(Exception):
    """A fault of the sources, with the file and the entry it is in."""


class Job:
    def __init__(self, path, kind, recipe):
        self.path = path      # relative to the assets folder
        self.kind = kind      # 'voice', 'effect' or 'music'
        self.recipe = recipe  # JSON data that decides the sound

    def __repr__(self):
        return 'Job(%r)' % self.path


def read_json(path):
    try:
        with open(path, encoding='utf-8') as f:
            return json.load(f)
    except ValueError as e:
        raise SourceError('%s: %s' % (path, e))


def segments(language, text):
    """The text as runs for one voice each: [(language, text), ...]."""
    if language == 'ar':
        return [('ar', arabic.speech_text(text))]
    out = []
    at = 0
    for m in ARABIC_RUN.finditer(text):
        before = text[at:m.start()].strip()
        if before:
            out.append(('en', before))
        out.append(('ar', arabic.speech_text(m.group(0))))
        at = m.end()
    rest = text[at:].strip()
    if rest and rest not in '.,!?;:':
        out.append(('en', rest))
    return out


class Sources:
    """Reads every source file below one tools/ folder."""

    def __init__(self, tools_dir):
        self.tools = tools_dir
        data = os.path.join(tools_dir, 'data')
        sounds = os.path.join(tools_dir, 'sounds')
        self.letters = read_json(os.path.join(data, 'letters.json'))['letters']
        levels = os.path.join(data, 'pick_accent_levels.json')
        self.pick_accent = read_json(levels)['letters'] if os.path.isfile(levels) else {}
        self.voices = read_json(os.path.join(sounds, 'voices.json'))
        self.effects = read_json(os.path.join(sounds, 'effects.json'))
        self.music = read_json(os.path.join(sounds, 'music.json'))
        self.objects = read_json(os.path.join(data, 'objects.json'))['objects']
        # The sentence a level says is its three words read together.
        self.sentences = {row['letter']: row['words']
                          for row in read_json(os.path.join(data, 'sentences.json'))['sentences']}


def fill(template, values, where):
    def one(m):
        name = m.group(1)
        if name not in values:
            raise SourceError('%s: unknown field {%s}' % (where, name))
        return str(values[name])
    return re.sub(r'\{(\w+)\}', one, template)


def letter_values(letter):
    return {
        'L': letter['number'],
        'A': letter['animal'],
        'animal': letter['animal'],
        'Animal': letter['animal'].capitalize(),
        'name': letter['nameArabic'],
        'ah': letter['vowels']['ah'],
        'ou': letter['vowels']['ou'],
        'ee': letter['vowels']['ee'],
    }


def check_language(language, text, where):
    if language not in ('en', 'ar'):
        raise SourceError('%s: language must be "en" or "ar", not %r' % (where, language))
    if language == 'ar' and LATIN_LETTER.search(text):
        raise SourceError('%s: an Arabic line holds Latin letters: %r' % (where, text))


def voice_jobs(src):
    speakers = src.voices['speakers']
    jobs = []
    for index, line in enumerate(src.voices['lines']):
        where = 'voices.json: lines[%d] (%s)' % (index, line.get('file'))
        for values in expand_line(src, line, where):
            speaker = fill(line['speaker'], values, where)
            if speaker not in speakers:
                raise SourceError('%s: unknown speaker %r' % (where, speaker))
            voice = speakers[speaker]
            values = dict(values, cry=voice.get('cry', ''))
            language = line['language']
            text = fill(line['text'], values, where).strip()
            check_language(language, text, where)
            recipe = {
                'speaker': speaker,
                'english': voice['english'],
                'arabic': voice['arabic'],
                'tone': voice.get('tone', {}),
                'language': language,
                'syllable': bool(line.get('syllable')),
                'text': text,
                'segments': segments(language, text),
            }
            # A syllable of a level's opening ("syllable": its vowel) must end before the next voice.
            if isinstance(line.get('syllable'), str):
                if line['syllable'] not in VOWELS or 'L' not in values:
                    raise SourceError('%s: "syllable" names a vowel (ah, ou, ee) on a line for each letter' % where)
                recipe['room'] = syllable_room(src, values['L'], line['syllable'], where)
            path = VOICE_FOLDER + fill(line['file'], values, where) + EXTENSION
            jobs.append(Job(path, 'voice', recipe))
    return jobs


FRAMES_PER_SECOND = 30
VOWELS = ('ah', 'ou', 'ee')


def syllable_room(src, number, vowel, where):
    """Seconds from a vowel's syllable in a pick-accent level's opening to the level's next voice:
    the next vowel's syllable, or after the last the animal's "click the right one"."""
    row = src.pick_accent.get(str(number))
    if not row:
        raise SourceError('%s: pick_accent_levels.json has no letter %d' % (where, number))
    fields = [f.strip() for f in row['opening'].split('|')]
    try:
        frames = [int(v) for v in fields[3].split(',')] + [int(fields[5])]
    except (IndexError, ValueError):
        raise SourceError('%s: letter %d: the opening names no vowel and click-correct frames' % (where, number))
    i = VOWELS.index(vowel)
    return (frames[i + 1] - frames[i]) / FRAMES_PER_SECOND


def expand_line(src, line, where):
    """The values of the fields for each file that one row of the table makes."""
    each = line.get('each')
    if each is None:
        if '{L}' in line['file'] or '{A}' in line['file']:
            for letter in src.letters:
                yield letter_values(letter)
        else:
            yield {}
    elif each == 'object':
        for obj in src.objects:
            yield {'key': obj['key'], 'arabic': obj['arabic']}
    elif each in ('sentence', 'word'):
        for letter in src.letters:
            values = letter_values(letter)
            words = src.sentences.get(letter['number'])
            if not words or len(words) < WORDS_PER_LETTER:
                raise SourceError('%s: sentences.json has no %d words for letter %d'
                                  % (where, WORDS_PER_LETTER, letter['number']))
            if each == 'sentence':
                yield dict(values, sentence=' '.join(words))
            else:
                for n in range(1, WORDS_PER_LETTER + 1):
                    yield dict(values, n=n, word=words[n - 1])
    else:
        raise SourceError('%s: unknown "each": %r' % (where, each))


def effect_jobs(src):
    jobs = []
    for recipe in src.effects['effects']:
        jobs.append(Job(EFFECT_FOLDER + recipe['file'] + EXTENSION, 'effect', recipe))
    return jobs


def music_jobs(src):
    common = {k: v for k, v in src.music.items() if not k.startswith('_') and k != 'tracks'}
    jobs = []
    for track in src.music['tracks']:
        jobs.append(Job(MUSIC_FOLDER + track['file'] + EXTENSION, 'music', dict(common, **track)))
    return jobs


def check_path(path):
    """A file of the pack stays below mp3s/ of the assets folder, whatever a source says."""
    parts = path.split('/')
    if parts[0] != 'mp3s' or any(p in ('', '.', '..') for p in parts) or '\\' in path or ':' in path:
        raise SourceError('%s: not a path below mp3s/' % path)


def check_speakers(speakers):
    """Every speaker's voice lies within the bounds, and every two speakers differ in their English
    voice's pitch, resonances or tempo by enough to tell them apart."""
    voices = {}
    for name, speaker in speakers.items():
        try:
            voices[name] = english.settings(speaker.get('english', {}))
            speech.tone_effects(speaker.get('tone'))
        except (english.VoiceError, ValueError, KeyError) as e:
            raise SourceError('voices.json: speaker %r: %s' % (name, e))
        arabic_voice = speaker.get('arabic', {})
        if set(arabic_voice) != {'variant', 'pitch', 'speed'}:
            raise SourceError('voices.json: speaker %r: its Arabic voice needs a variant, a pitch and a speed' % name)
    names = sorted(voices)
    for i, a in enumerate(names):
        for b in names[i + 1:]:
            va, vb = voices[a], voices[b]
            if (abs(va['pitch'] - vb['pitch']) < 1.5 and abs(va['formant'] - vb['formant']) < 4
                    and abs(va['tempo'] - vb['tempo']) < 0.08):
                raise SourceError('voices.json: speakers %r and %r sound alike (pitch %g/%g, formant %g/%g, tempo %g/%g)'
                                  % (a, b, va['pitch'], vb['pitch'], va['formant'], vb['formant'], va['tempo'],
                                     vb['tempo']))


def all_jobs(tools_dir):
    src = Sources(tools_dir)
    check_speakers(src.voices['speakers'])
    # The long ones first, so the pool ends together.
    jobs = music_jobs(src) + effect_jobs(src) + voice_jobs(src)
    seen = {}
    for job in jobs:
        check_path(job.path)
        if job.path in seen:
            raise SourceError('two entries make %s' % job.path)
        seen[job.path] = job
    return jobs

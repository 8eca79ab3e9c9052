#!/usr/bin/env python3
"""Tests of the sound-pack maker (tools/sounds/make_pack.py).

    python3 tests/tools/test_sound_pack.py [TestCase ...]

Reproducible needs SOUND_PACK_DIR, the pack that the build made, to compare files made again with;
SOUND_PACK_JOBS says how many files it makes at once (default: one per core).
"""

import concurrent.futures
import contextlib
import filecmp
import io
import json
import math
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import unittest.mock
import warnings

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
MAKER = os.path.join(ROOT, 'tools', 'sounds', 'make_pack.py')
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(ROOT, 'tools', 'sounds'))
import arabic  # noqa: E402
import english  # noqa: E402
import table  # noqa: E402


def make(out, tools=None, *extra):
    args = [sys.executable, MAKER, out] + (['--tools', tools] if tools else []) + list(extra)
    done = subprocess.run(args, capture_output=True, text=True)
    if done.returncode != 0:
        raise AssertionError('make_pack failed:\n' + done.stdout + done.stderr)
    return done.stdout


class Segments(unittest.TestCase):
    def test_arabic_inside_english_goes_to_the_arabic_voice(self):
        cases = [
            ('en', 'Moo! Hello, I am the cow, and my letter is بَاء.',
             [('en', 'Moo! Hello, I am the cow, and my letter is'), ('ar', 'بَاء')]),
            ('en', 'This is how أَلِف looks. Look!', [('en', 'This is how'), ('ar', 'أَلِف'), ('en', 'looks. Look!')]),
            ('en', 'Ready? Go!', [('en', 'Ready? Go!')]),
            ('ar', 'بَاء، بَ', [('ar', 'بَاء، بَ')]),
            ('en', 'Say تُفَّاح أَحْمَر now', [('en', 'Say'), ('ar', 'تُفَّاح أَحْمَر'), ('en', 'now')]),
        ]
        for language, text, expected in cases:
            expected = [(lang, arabic.speech_text(run) if lang == 'ar' else run) for lang, run in expected]
            self.assertEqual(table.segments(language, text), expected, text)

    def test_the_arabic_runs_are_respelt_for_the_speech_engine(self):
        self.assertEqual(table.segments('ar', 'بَقَرَة'), [('ar', 'بَقَرَه')])
        self.assertEqual(table.segments('en', 'the cow, بَقَرَة!'), [('en', 'the cow,'), ('ar', 'بَقَرَه')])
        self.assertEqual(arabic.speech_text('مَدْرَسَةٌ'), 'مَدْرَسَةٌ', 'a marked taa marbuta is read as written')

    def test_every_arabic_line_of_the_table_is_spoken_by_the_arabic_voice_only(self):
        jobs = [j for j in table.all_jobs(os.path.join(ROOT, 'tools')) if j.kind == 'voice']
        arabic = [j for j in jobs if j.recipe['language'] == 'ar']
        self.assertGreaterEqual(len(arabic), 28 * 7)
        for job in arabic:
            self.assertEqual({lang for lang, _ in job.recipe['segments']}, {'ar'}, job.path)
        for job in jobs:
            for lang, text in job.recipe['segments']:
                self.assertEqual(lang == 'ar', bool(table.ARABIC_RUN.search(text)), (job.path, text))


class Sources(unittest.TestCase):
    def fixture(self, **change):
        tools = tempfile.mkdtemp(prefix='sound-sources-')
        self.addCleanup(shutil.rmtree, tools)
        os.makedirs(os.path.join(tools, 'data'))
        os.makedirs(os.path.join(tools, 'sounds'))
        for table_file in ('letters.json', 'sentences.json'):
            shutil.copy(os.path.join(ROOT, 'tools', 'data', table_file), os.path.join(tools, 'data'))
        self.write_objects(tools, [])
        voices = {
            'speakers': {'velka': {'english': {'pitch': 7, 'formant': 15}, 'arabic': {'variant': 'f4', 'pitch': 88, 'speed': 150}},
                         'tembor': {'english': {'pitch': 4}, 'tone': {'bass': 1},
                                    'arabic': {'variant': 'f1', 'pitch': 71, 'speed': 165}}},
            'lines': [
                {'file': 'generic/velka/velka_yippe', 'speaker': 'velka', 'language': 'en', 'text': 'Yippee!'},
                {'file': 'generic/tembor/tembor_wow', 'speaker': 'tembor', 'language': 'en', 'text': 'Wow!'},
                {'file': 'intros/intro_6_pronounce_2', 'speaker': 'velka', 'language': 'ar', 'text': 'بَاء، بَ'},
            ],
        }
        effects = {'effects': [{'file': 'pop2b', 'layers': [{'sox': 'synth 0.09 sine 900-300 fade q 0.002 0.09 0.07'}]}]}
        music = {'bars': 2, 'tracks': [{'file': 'Fendaro 30sec Loop', 'tempo': 120, 'key': 'C5', 'mode': 'major',
                                        'progression': ['I', 'V'], 'lead': 10, 'chords': {'program': 0, 'style': 'block'},
                                        'bass': {'program': 32, 'style': 'root5'}, 'drums': 'light', 'seed': 1}]}
        for name, data in (('voices', voices), ('effects', effects), ('music', music)):
            data.update(change.get(name, {}))
            self.write(tools, name, data)
        return tools, voices

    def write_objects(self, tools, objects):
        with open(os.path.join(tools, 'data', 'objects.json'), 'w', encoding='utf-8') as f:
            json.dump({'objects': objects}, f, ensure_ascii=False)

    def write(self, tools, name, data):
        with open(os.path.join(tools, 'sounds', name + '.json'), 'w', encoding='utf-8') as f:
            json.dump(data, f, ensure_ascii=False)

    def out(self):
        out = tempfile.mkdtemp(prefix='sound-pack-')
        self.addCleanup(shutil.rmtree, out)
        return out

    def stamps(self, out):
        found = {}
        for folder, _, files in os.walk(os.path.join(out, 'mp3s')):
            for name in files:
                path = os.path.join(folder, name)
                found[os.path.relpath(path, out)] = os.stat(path).st_mtime_ns
        return found

    def test_a_changed_line_remakes_only_its_file_and_a_removed_line_takes_its_file_along(self):
        tools, voices = self.fixture()
        out = self.out()
        self.assertIn('made 5 of 5 files', make(out, tools))
        before = self.stamps(out)
        self.assertIn('made 0 of 5 files', make(out, tools))
        self.assertEqual(self.stamps(out), before)

        voices['lines'][1]['text'] = 'Wow, wow!'
        self.write(tools, 'voices', voices)
        self.assertIn('made 1 of 5 files', make(out, tools))
        after = self.stamps(out)
        changed = {p for p in after if after[p] != before[p]}
        self.assertEqual(changed, {'mp3s/voiceover/generic/tembor/tembor_wow.mp3'})

        del voices['lines'][0]
        self.write(tools, 'voices', voices)
        self.assertIn('made 0 of 4 files', make(out, tools))
        self.assertNotIn('mp3s/voiceover/generic/velka/velka_yippe.mp3', self.stamps(out))

    def test_a_run_stopped_half_way_keeps_what_it_made(self):
        tools, _ = self.fixture()
        out = self.out()
        # A sox that holds the sound effect back until the run has been stopped.
        go = os.path.join(tools, 'go')
        slow_sox = os.path.join(tools, 'slow-sox')
        with open(slow_sox, 'w') as f:
            f.write('#!/bin/sh\ncase "$*" in *synth*) while [ ! -e %s ]; do sleep 0.05; done;; esac\nexec %s "$@"\n'
                    % (go, shutil.which('sox')))
        os.chmod(slow_sox, 0o755)
        run = subprocess.Popen([sys.executable, MAKER, out, '--tools', tools, '--sox', slow_sox, '--jobs', '2'],
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        # The four other files made (a busy machine may take minutes), and taken note of.
        deadline = time.monotonic() + 600
        while len(self.stamps(out)) < 4 and run.poll() is None and time.monotonic() < deadline:
            time.sleep(0.05)
        time.sleep(1)
        run.send_signal(signal.SIGINT)
        time.sleep(0.5)
        open(go, 'w').close()
        run.communicate(timeout=60)
        # The next run makes only what the stopped one had not finished: the effect.
        self.assertIn('made 1 of 5 files', make(out, tools))

    def test_a_recording_at_the_same_path_takes_the_place_of_the_made_file(self):
        tools, _ = self.fixture()
        out = self.out()
        make(out, tools)
        recording = os.path.join(tools, 'sounds', 'recordings', 'mp3s', 'soundfx', 'pop2b.mp3')
        os.makedirs(os.path.dirname(recording))
        shutil.copy(os.path.join(out, 'mp3s', 'voiceover', 'generic', 'tembor', 'tembor_wow.mp3'), recording)
        self.assertIn('made 1 of 5 files', make(out, tools))
        self.assertTrue(filecmp.cmp(recording, os.path.join(out, 'mp3s', 'soundfx', 'pop2b.mp3'), shallow=False))

    def test_object_words_come_from_the_object_table(self):
        object_line = {'file': 'pick_object/po_object_{key}', 'speaker': 'velka', 'language': 'ar',
                       'text': '{arabic}', 'each': 'object'}
        tools, _ = self.fixture(voices={'lines': [object_line]})
        self.write_objects(tools, [{'key': 'lion', 'letter': 1, 'arabic': 'أَسَد', 'english': 'lion'},
                                   {'key': 'apple', 'letter': 3, 'arabic': 'تُفَّاحَة', 'english': 'apple'}])
        listed = subprocess.run([sys.executable, MAKER, '--list', '--tools', tools], capture_output=True, text=True).stdout
        self.assertEqual(listed, 'pick_object/po_object_lion\tvelka\tar\tأَسَد\n'
                                 'pick_object/po_object_apple\tvelka\tar\tتُفَّاحَة\n')
        out = self.out()
        self.assertIn('made 4 of 4 files', make(out, tools))
        self.assertTrue(os.path.isfile(os.path.join(out, 'mp3s', 'voiceover', 'pick_object', 'po_object_apple.mp3')))

    def test_a_fault_of_the_sources_names_its_place(self):
        cases = [
            ({'lines': [{'file': 'x/{L}', 'speaker': 'nobody', 'language': 'en', 'text': 'Hi'}]}, "unknown speaker 'nobody'"),
            ({'lines': [{'file': 'x/y', 'speaker': 'velka', 'language': 'ar', 'text': 'Hi'}]}, 'Arabic line holds Latin'),
            ({'lines': [{'file': 'x/y', 'speaker': 'velka', 'language': 'en', 'text': '{colour}'}]}, 'unknown field {colour}'),
            ({'lines': [{'file': '../../../x', 'speaker': 'velka', 'language': 'en', 'text': 'Hi'}]}, 'not a path below mp3s/'),
            ({'speakers': {'velka': {'english': {'pitch': 7}, 'arabic': {'variant': 'f4', 'pitch': 82, 'speed': 150}},
                           'tembor': {'english': {'pitch': 6}, 'arabic': {'variant': 'm3', 'pitch': 80, 'speed': 155}}}},
             'sound alike'),
            ({'speakers': {'velka': {'english': {'pitch': 14}, 'arabic': {'variant': 'f4', 'pitch': 82, 'speed': 150}}}},
             'pitch must lie in -7..9'),
            ({'speakers': {'velka': {'english': {'formant': 40}, 'arabic': {'variant': 'f4', 'pitch': 82, 'speed': 150}}}},
             'formant must lie in -12..18'),
        ]
        for change, message in cases:
            tools, _ = self.fixture(voices=change)
            done = subprocess.run([sys.executable, MAKER, self.out(), '--tools', tools], capture_output=True, text=True)
            self.assertNotEqual(done.returncode, 0, message)
            self.assertIn(message, done.stderr)


# How espeak-ng's Arabic voice writes each letter's consonant in its phoneme output.
CONSONANT = {
    'ء': '?', 'أ': '?', 'إ': '?', 'ؤ': '?', 'ئ': '?', 'ب': 'b', 'ت': 't', 'ث': 'T', 'ج': 'dZ', 'ح': 'H', 'خ': 'X',
    'د': 'd', 'ذ': 'D', 'ر': 'R', 'ز': 'z', 'س': 's', 'ش': 'S', 'ص': 's[', 'ض': 'dH', 'ط': 't[', 'ظ': 'Z', 'ع': 'A',
    'غ': 'Q', 'ف': 'f', 'ق': 'q', 'ك': 'k', 'ل': 'l', 'م': 'm', 'ن': 'n', 'ه': 'h', 'و': 'w', 'ي': 'j',
}
EMPHATIC = 'صضطظ'
VOWEL = {'َ': 'a', 'ُ': 'u', 'ِ': 'i', 'ً': 'an', 'ٌ': 'un', 'ٍ': 'in'}
# What the engine says for a mark it reads as a word: fatha, damma, kasra, shadda, sukun, tanween.
MARK_NAMES = re.compile('|'.join(map(re.escape, ['fatHa', 'dHa.mma', 'kasRa', 'Sad:a', 'suku:n', 'fa:s[-ila'])))
LETTER_NAMES = {
    'أَلِف': "?'alif", 'بَاء': "b'a:?", 'تَاء': "t'a:?", 'ثَاء': "T'a:?", 'جِيم': "dZ'i:m", 'حَاء': "H'a:?",
    'خَاء': "X'a:?", 'دَال': "d'a:l", 'ذَال': "D'a:l", 'رَاء': "R'a:?", 'زَاي': "z'a:i", 'سِين': "s'i:n",
    'شِين': "S'i:n", 'صَاد': "s['a.:d", 'ضَاد': "dH'a.:d", 'طَاء': "t['a.:?", 'ظَاء': "Z'a.:?", 'عَيْن': "A'ain",
    'غَيْن': "Q'ain", 'فَاء': "f'a:?", 'قَاف': "q'a:f", 'كَاف': "k'a:f", 'لَام': "l'a:m", 'مِيم': "m'i:m",
    'نُون': "n'u:n", 'هَاء': "h'a:?", 'وَاو': "w'a:w", 'يَاء': "j'a:?",
}


def reading(text):
    """The phonemes espeak-ng's Arabic voice gives for the text the maker hands it."""
    done = subprocess.run(['espeak-ng', '-v', 'ar', '-x', '-q'], input=arabic.speech_text(text).encode('utf-8'),
                          capture_output=True, check=True)
    return ' '.join(done.stdout.decode('utf-8').split())


def unstressed(phonemes):
    return re.sub("[',]", '', phonemes)


def doubled(letter, vowel):
    """The phonemes of a doubled letter said with its vowel: bb'a, b:a, t[t['a., ..."""
    c = re.escape(CONSONANT[letter])
    first = {'ي': '(?:j|i:?)', 'و': '(?:w|u:?)'}.get(letter, c)  # iyy and uww merge into the long vowel
    return re.compile(first + '(?:' + c + '|:)' + "[',]*" + re.escape(VOWEL[vowel]))


class Speakers(unittest.TestCase):
    """Each English speaker is a festival process of about 330 MB: the maker keeps only as many
    alive as it has workers and the memory holds, never closes one while a line is being said
    with it, and gives each process one line at a time; a speaker with many lines may have several."""

    def test_no_more_speakers_live_than_the_limit_and_none_closed_or_shared_while_speaking(self):
        live, most, faults, lock = set(), [0], [], threading.Lock()

        class FakeSpeaker:
            def __init__(self, festival, voice_file, voice):
                self.open, self.speaking = True, False
                with lock:
                    live.add(self)
                    most[0] = max(most[0], len(live))

            def speak(self, text, wav_path):
                if not self.open or self.speaking:
                    faults.append(text)
                self.speaking = True
                time.sleep(0.002)
                self.speaking = False
                if not self.open:
                    faults.append(text)

            def alive(self):
                return True

            def close(self):
                self.open = False
                with lock:
                    live.discard(self)

        # The machine's free memory: room for one more speaker, then for none once others took it.
        free = [english.SPEAKER_MEMORY + english.MEMORY_RESERVE]

        def run(limit, lines, voices=5):
            real = english.Speaker, english.derive_voice
            english.Speaker, english.derive_voice = FakeSpeaker, lambda source, path, voice: None
            try:
                speakers = english.Speakers('festival', 'voice.htsvoice', limit, available=lambda: free[0])

                def say(n):
                    with speakers.use({'pitch': n % voices}) as speaker:
                        speaker.speak('line %d' % n, None)

                with concurrent.futures.ThreadPoolExecutor(max_workers=6) as pool:
                    list(pool.map(say, range(lines)))
                speakers.close()
            finally:
                english.Speaker, english.derive_voice = real

        run(2, 200)
        self.assertEqual(faults, [])
        self.assertLessEqual(most[0], 2)
        self.assertEqual(live, set())

        # One voice's lines said at once by several processes of it, within the limit.
        free[0], most[0] = 1 << 40, 0
        run(3, 200, voices=1)
        self.assertEqual(faults, [])
        self.assertEqual(most[0], 3)
        self.assertEqual(live, set())

        # With the memory gone, the lines are still all said, by one speaker at a time.
        free[0], most[0] = 0, 0
        run(4, 60)
        self.assertEqual(faults, [])
        self.assertEqual(most[0], 1)
        self.assertEqual(live, set())


class Plan(unittest.TestCase):
    def test_every_file_handed_out_once_the_long_ones_first_a_worker_keeping_to_its_speaker(self):
        import make_pack
        music = [(table.Job('mp3s/music/m%d.mp3' % i, 'music', {}), None) for i in range(2)]
        voices = [(table.Job('mp3s/voiceover/%s%d.mp3' % (s, i), 'voice', {'speaker': s}), None)
                  for s, n in (('velka', 25), ('lion', 3)) for i in range(n)]
        plan = make_pack.Plan(voices[:10] + music + voices[10:], workers=2)
        handed, had = [], [None, None]
        for turn in range(100):
            worker = turn % 2
            batch, speaker = plan.take(had[worker])
            if batch is None:
                break
            self.assertEqual({job.recipe.get('speaker') for job, _ in batch}, {speaker})
            if had[worker] and speaker != had[worker]:
                # It left its speaker only when that one had no lines left to hand out.
                self.assertFalse(any(job.recipe.get('speaker') == had[worker] for job, _ in plan_left(plan)))
            had[worker] = speaker
            handed += [job.path for job, _ in batch]
        self.assertEqual(handed[:2], ['mp3s/music/m0.mp3', 'mp3s/music/m1.mp3'])
        self.assertEqual(sorted(handed), sorted(job.path for job, _ in music + voices))

        plan = make_pack.Plan(voices, workers=2)
        plan.stop()
        self.assertEqual(plan.take(None), (None, None))


def plan_left(plan):
    return [item for batches in plan.speakers.values() for batch in batches for item in batch]


class ArabicReading(unittest.TestCase):
    """Every letter name, syllable and word of the tables as the Arabic voice reads it."""

    @classmethod
    def setUpClass(cls):
        data = os.path.join(ROOT, 'tools', 'data')
        with open(os.path.join(data, 'letters.json'), encoding='utf-8') as f:
            cls.letters = json.load(f)['letters']
        with open(os.path.join(data, 'objects.json'), encoding='utf-8') as f:
            cls.objects = [o['arabic'] for o in json.load(f)['objects']]
        with open(os.path.join(data, 'sentences.json'), encoding='utf-8') as f:
            cls.sentences = [s['words'] for s in json.load(f)['sentences']]

    def test_letter_names_and_their_syllables(self):
        for letter in self.letters:
            name = letter['nameArabic']
            self.assertEqual(reading(name), LETTER_NAMES[name], name)
            for key, vowel in (('ah', 'a'), ('ou', 'u'), ('ee', 'i')):
                syllable = letter['vowels'][key]
                # A short vowel, never its long form (no ':').
                expected = re.escape(CONSONANT[syllable[0]]) + "'" + vowel + ('\\.' if syllable[0] in EMPHATIC else '')
                self.assertRegex(reading(syllable), '^' + expected + '$', syllable)
            # The lesson's line: the name, then the syllable.
            self.assertNotRegex(unstressed(reading('%s، %s' % (name, letter['vowels']['ah']))), MARK_NAMES, name)

    def words(self):
        out = [(w, 'object') for w in self.objects]
        for words in self.sentences:
            out += [(w, 'word') for w in words]
            out.append((' '.join(words), 'sentence'))
        return out

    def test_no_mark_is_read_as_its_name(self):
        for text, kind in self.words():
            self.assertNotRegex(unstressed(reading(text)), MARK_NAMES, '%s %s' % (kind, text))

    def test_every_doubled_letter_is_said_twice_with_its_vowel(self):
        shadda = re.compile('(%s)([%s]*)\u0651([%s]*)' % (arabic.LETTER, arabic.VOWEL_MARKS, arabic.VOWEL_MARKS))
        checked = 0
        for text, kind in self.words():
            heard = reading(text)
            for m in shadda.finditer(text):
                vowel = (m.group(2) + m.group(3))[:1]
                if vowel:
                    checked += 1
                    self.assertRegex(heard, doubled(m.group(1), vowel), '%s %s: %s' % (kind, text, heard))
        self.assertGreater(checked, 0)

    def test_a_word_said_alone_ends_in_its_pause_form(self):
        for text, kind in self.words():
            if kind != 'sentence' and text.endswith('\u0629'):
                self.assertRegex(reading(text), 'a:?h?$', '%s %s' % (kind, text))

    def test_the_article_after_bi_wa_fa_ka_adds_no_vowel(self):
        cases = [w for w, kind in self.words() if kind == 'word' and re.match('^[بوفك][\u064e-\u0650]ال', w)]
        cases += ['بِالْفَانُوسِ', 'بِالشَّمْسِ', 'وَالْقَمَرُ']
        for word in cases:
            heard = reading(word)
            self.assertRegex(heard, '^' + re.escape(CONSONANT[word[0]]) + "'?[aiu][',]*(l|" +
                             re.escape(CONSONANT.get(word[4], '-')) + ')', '%s: %s' % (word, heard))


class Levels(unittest.TestCase):
    """The pack that the build made: every voice line at one loudness under its peak ceiling, the
    tracks within 1 dB of each other, and a voice, an effect and the music under full scale even
    where their peaks meet at the players' volumes."""

    @classmethod
    def setUpClass(cls):
        cls.built = os.environ.get('SOUND_PACK_DIR')
        if not cls.built:
            raise unittest.SkipTest('SOUND_PACK_DIR is not set')
        import loudness
        cls.loudness = loudness

        class Tools:
            ffmpeg = shutil.which('ffmpeg')
        paths = []
        for folder, _, files in os.walk(os.path.join(cls.built, 'mp3s')):
            paths += [os.path.join(folder, name) for name in files if name.endswith('.mp3')]
        # Forty files to each ffmpeg run, which measures each on its own.
        groups = [paths[i:i + 40] for i in range(0, len(paths), 40)]
        with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 1) as pool:
            measured = pool.map(lambda group: loudness.measure_many(Tools, [(p, None, None) for p in group]), groups)
        cls.levels = {os.path.relpath(p, cls.built): m for p, m in zip(paths, (m for ms in measured for m in ms))}

    def kind(self, folder):
        return {p: m for p, m in self.levels.items() if p.startswith('mp3s/' + folder + '/')}

    def test_every_voice_line_is_at_the_voice_loudness(self):
        voices = self.kind('voiceover')
        faults = ['%s: %.2f LUFS, %.2f dBTP' % (p, i, tp) for p, (i, tp) in sorted(voices.items())
                  if abs(i - self.loudness.VOICE_LUFS) > 1 or tp > self.loudness.VOICE_PEAK]
        self.assertGreater(len(voices), 1000)
        self.assertEqual(faults, [])

    def test_the_tracks_are_within_one_decibel_and_well_below_speech(self):
        tracks = self.kind('music')
        self.assertEqual(len(tracks), 29)
        loudest = max(tracks.items(), key=lambda t: t[1][0])
        quietest = min(tracks.items(), key=lambda t: t[1][0])
        self.assertLessEqual(loudest[1][0] - quietest[1][0], 1.0, (loudest, quietest))
        # Played at 0.1 (or 0.06), a track stays 15 dB or more below a voice line.
        self.assertGreaterEqual(self.loudness.VOICE_LUFS - (loudest[1][0] + 20 * math.log10(0.1)), 15)

    def test_a_voice_an_effect_and_the_music_meeting_stay_under_full_scale(self):
        def peak(folder):
            return max(10 ** (tp / 20) for _, tp in self.kind(folder).values())
        # The volumes as the mixer applies them: 128 steps.
        mix = peak('voiceover') + round(0.4 * 128) / 128 * peak('soundfx') + round(0.1 * 128) / 128 * peak('music')
        self.assertLess(mix, 1.0)


def one_of_each_way(jobs):
    """The first job of each way a file is made: a voice per speaker, language, mix of languages in
    its text and syllable or not; an effect and a music track per shape of recipe."""
    first = {}
    for job in jobs:
        r = job.recipe
        if job.kind == 'voice':
            way = (job.kind, r['speaker'], r['language'], tuple(sorted({lang for lang, _ in r['segments']})),
                   bool(r.get('syllable')))
        else:
            way = (job.kind, tuple(sorted(k for k in r if k != 'about')))
        first.setdefault(way, job)
    return list(first.values())


class Reproducible(unittest.TestCase):
    def test_making_files_again_gives_the_same_bytes(self):
        # One file of each way of making one, made again among other neighbours than in the build
        # (a maker whose output hung on what it made before would show), against the build's pack.
        built = os.environ.get('SOUND_PACK_DIR')
        if not built:
            self.skipTest('SOUND_PACK_DIR is not set')
        every = table.all_jobs(os.path.join(ROOT, 'tools'))
        sample = one_of_each_way(every)
        self.assertEqual({j.kind for j in sample}, {'voice', 'effect', 'music'})
        self.assertGreaterEqual(len([j for j in sample if j.kind == 'voice']), 2 * 28)
        out = tempfile.mkdtemp(prefix='sound-pack-')
        self.addCleanup(shutil.rmtree, out)
        import make_pack
        # The maker runs in this process, where each pipe its speakers leave open would be a warning.
        with unittest.mock.patch.object(make_pack.table, 'all_jobs', lambda tools: sample), \
                contextlib.redirect_stdout(io.StringIO()), warnings.catch_warnings():
            warnings.simplefilter('ignore', ResourceWarning)
            status = make_pack.main([out, '--jobs', os.environ.get('SOUND_PACK_JOBS', '0')])
        self.assertEqual(status, 0)
        for job in sample:
            again = os.path.join(out, job.path)
            self.assertTrue(filecmp.cmp(os.path.join(built, job.path), again, shallow=False), job.path)


if __name__ == '__main__':
    unittest.main()

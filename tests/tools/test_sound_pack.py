#!/usr/bin/env python3
"""Tests of the sound-pack maker (tools/sounds/make_pack.py).

    python3 tests/tools/test_sound_pack.py [TestCase ...]

Reproducible needs SOUND_PACK_DIR, the pack that the build made, to compare a second making with;
SOUND_PACK_JOBS says how many files it makes at once (default: one per core).
"""

import filecmp
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
MAKER = os.path.join(ROOT, 'tools', 'sounds', 'make_pack.py')
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(ROOT, 'tools', 'sounds'))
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
            self.assertEqual(table.segments(language, text), expected, text)

    def test_a_final_taa_marbuta_is_read_in_its_pause_form(self):
        self.assertEqual(table.segments('ar', 'بَقَرَة'), [('ar', 'بَقَرَه')])
        self.assertEqual(table.segments('en', 'the cow, بَقَرَة!'), [('en', 'the cow,'), ('ar', 'بَقَرَه')])
        self.assertEqual(table.speech_text('مَدْرَسَةٌ'), 'مَدْرَسَةٌ', 'a marked taa marbuta is read as written')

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
            'speakers': {'velka': {'variant': 'f4', 'pitch': 82, 'speed': 150},
                         'tembor': {'variant': 'm3', 'pitch': 70, 'speed': 165}},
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
            ({'speakers': {'velka': {'variant': 'f4', 'pitch': 82, 'speed': 150},
                           'tembor': {'variant': 'm3', 'pitch': 80, 'speed': 155}}}, 'sound alike'),
        ]
        for change, message in cases:
            tools, _ = self.fixture(voices=change)
            done = subprocess.run([sys.executable, MAKER, self.out(), '--tools', tools], capture_output=True, text=True)
            self.assertNotEqual(done.returncode, 0, message)
            self.assertIn(message, done.stderr)


class Reproducible(unittest.TestCase):
    def test_making_the_pack_again_gives_the_same_files(self):
        built = os.environ.get('SOUND_PACK_DIR')
        if not built:
            self.skipTest('SOUND_PACK_DIR is not set')
        out = tempfile.mkdtemp(prefix='sound-pack-')
        self.addCleanup(shutil.rmtree, out)
        make(out, None, '--jobs', os.environ.get('SOUND_PACK_JOBS', '0'))
        compared = 0
        for folder, _, files in os.walk(os.path.join(out, 'mp3s')):
            for name in files:
                again = os.path.join(folder, name)
                first = os.path.join(built, os.path.relpath(again, out))
                self.assertTrue(filecmp.cmp(first, again, shallow=False), os.path.relpath(again, out))
                compared += 1
        self.assertGreater(compared, 1100)


if __name__ == '__main__':
    unittest.main()

#!/usr/bin/env python3
"""The cue sheets of the 28 missing-letter levels, built from tools/data/missing_letter_levels.json:
the flow cues at the frames the levels give, the labels inside their windows, and the animal's
gestures placed by the common choreography, each level's departures from it, and a deterministic
filling of mouth and eye cues that meets each level's counts and the counts of every operation
over all levels. tools/missing_letter_content.py draws the levels and writes these cues into them.

    python3 tools/missing_letter_cues.py     # prints each level's counts (nothing is written)
"""

import itertools

from kit import data

# Cues of each gesture operation up to the last stop, over all 28 levels.
TOTALS = data.table('missing_letter_levels')['totals']
MOUTH = ('talk', 'sayAh', 'sayEee', 'sayOoo', 'sayOh', 'smile', 'smileBig')
# Operations that change the eyes: each ends a closed-eyes pose.
EYES = ('closeEyes', 'closeEyesHappily', 'loopBlinking', 'lookLeft', 'lookUpLeft', 'lookUpRight', 'lookCenter',
        'turnLeft', 'turnCenter')
MAX_PER_FRAME = 3


def op_name(op):
    return op.split(' ')[0]


def load_levels():
    return data.table('missing_letter_levels')['levels']


# --- the flow and the labels ------------------------------------------------------------------

class Flow:
    """The frames of one level's flow cues, with the names the rules count from."""

    def __init__(self, data):
        f = dict(data['flow'])
        self.f = f
        self.level = data['level']
        # The gaps' exercise stops in order, with the word each belongs to.
        self.stops = [(1, f['stop1']), (2, f['stop2'])]
        if 'stop2b' in f:
            self.stops.append((2, f['stop2b']))
        self.stops.append((3, f['stop3']))
        if 'stop3b' in f:
            self.stops.append((3, f['stop3b']))
        f['lastStop2'] = f.get('stop2b', f['stop2'])
        f['lastStop3'] = f.get('stop3b', f['stop3'])
        self.gaps = len(self.stops)
        # Each "done" label on the frame right after its stop, so every cue after the stop plays.
        self.done = [stop + 1 for _, stop in self.stops]
        self.exit = f['storyStop'] + 1
        first_voice = min(f[k] for k in ('sparkle', 'sentence') if k in f)
        # After the instructions cue and early enough that the turn towards the sentence still plays.
        self.play_game = max(f['instructions'] + 1, first_voice - 26)

    def __getitem__(self, key):
        return self.f[key]

    def at(self, anchor, offset):
        return offset if anchor == 'frame' else self.f[anchor] + offset

    def labels(self):
        out = [('playGame', self.play_game)]
        out += [('done%d' % (i + 1), d) for i, d in enumerate(self.done)]
        out.append(('exit', self.exit))
        return out

    def flow_cues(self, actor):
        f = self.f
        cues = [(1, 'self setCharacterActor ' + actor), (f['instructions'], 'self sayInstructions')]
        if 'sparkle' in f:
            cues.append((f['sparkle'], 'self sfxSentenceReveal'))
        cues += [(f['sentence'], 'self sayFullSentence'), (f['word1'], 'self sayWord1')]
        for _, stop in self.stops:
            cues.append((stop, 'self stop'))
        cues += [(f['great'], 'self sayCorrect1'), (f['word2'], 'self sayWord2'), (f['excellent'], 'self sayCorrect2'),
                 (f['word3'], 'self sayWord3'), (f['wellDone'], 'self sayWellDone'),
                 (f['next'], 'self showNextButtonInMainMenu'), (f['skillStop'], 'self stopIfInSkillMode'),
                 (f['nextExercise'], 'self sayNextExercise'), (f['storyStop'], 'self stop'),
                 (f['lastStop'], 'self stop')]
        return sorted(cues, key=lambda c: c[0])

    def voice_windows(self):
        """Stretches in which the animal speaks, as (first, last) frames: mouth cues go there."""
        f = self.f
        w = [(f['instructions'] + 5, f['sentence'] - 22), (f['sentence'] + 5, f['word1'] - 9)]
        starts = [('word1', 'stop1'), ('great', 'word2'), ('word2', 'stop2'), ('excellent', 'word3'),
                  ('word3', 'stop3'), ('wellDone', 'skillStop'), ('nextExercise', 'storyStop')]
        for a, b in starts:
            w.append((f[a] + 2, f[b] - 4))
        return [(a, b) for a, b in w if b - a >= 4]


# --- the common choreography ------------------------------------------------------------------

def default_rules(n, fl):
    """The gestures every level has where its row does not say otherwise: rule -> (op, anchor, offset)."""
    f = fl.f
    r = {
        'instr.talk': ('talk', 'instructions', 4),
        'instr.body': ('leanRight', 'instructions', 3),
        'instr.close': ('closeEyes', 'instructions', 18),
        'instr.blink': ('loopBlinking', 'instructions', 42),
        'instr.shiftRight': ('shiftRight', 'instructions', 57),
        'instr.lookLeft': ('lookLeft', 'sentence', -30),
        'pre.turnLeft': ('turnLeft', 'sentence', -19),
        'sent.talk': ('talk', 'sentence', 3),
        'sent.point': ('pointLeft', 'sentence', 2),
        'sent.tilt': ('headTiltLeft', 'sentence', 40),
        'sent.tiltExit': ('headTiltLeftExit', 'sentence', 74),
        'sent.lean': ('leanRight', 'sentence', round((f['word1'] - f['sentence']) * 0.6)),
        'pre.w1.turnCenter': ('turnCenter', 'word1', -7),
        'great.turnCenter': ('turnCenter', 'stop1', 6),
        'great.sayAh1': ('sayAh', 'stop1', 6),
        'great.sayAh2': ('sayAh', 'stop1', 16),
        'great.wag': ('wagTail', 'stop1', 21),
        'great.close': ('closeEyes', 'stop1', 28),
        'great.smile': ('smile', 'stop1', 38),
        'great.blink': ('loopBlinking', 'stop1', 42),
        'exc.turnCenter': ('turnCenter', 'lastStop2', 5),
        'exc.open': ('sayOoo', 'lastStop2', 7),
        'exc.correct': ('correct', 'lastStop2', 13),
        'exc.close': ('closeEyes', 'lastStop2', 25),
        'exc.wag': ('wagTail', 'lastStop2', 43),
        'exc.blink': ('loopBlinking', 'lastStop2', 43),
        'exc.smile': ('smile', 'lastStop2', 43),
        'pre.w3.turnCenter': ('turnCenter', 'word3', -6),
        'stop3.turnCenter': ('turnCenter', 'lastStop3', 4),
        'wd.body': ('hop' if n <= 17 else 'raiseHands', 'wellDone', 1),
        'wd.talk': ('talk' if n >= 13 else 'sayAh', 'wellDone', 1),
        'next.turnCenter': ('turnCenter', 'next', 6),
        'next.smile': ('smile', 'next', 16),
        'skill.wag': ('wagTail', 'skillStop', 0),
        'nx.talk': ('talk', 'nextExercise', 0) if n >= 12 else ('sayAh', 'nextExercise', 2),
        'nx.correct': ('correct', 'nextExercise', 25),
        'nx.happy': ('closeEyesHappily', 'nextExercise', 35),
        'nx.sayAh': ('sayAh', 'nextExercise', 45),
        'nx.sayEee': ('sayEee', 'nextExercise', 55),
        'nx.smile': ('smile', 'storyStop', -4),
        'nx.look': ('lookUpLeft', 'storyStop', -3),
        'exit.leanLeft': ('leanLeft', 'storyStop', 17),
    }
    if n == 3 or n >= 16:
        r['instr.shiftLeft'] = ('shiftLeft', 'instructions', 120 if n == 19 else 130)
    points = (10, 7, 3)
    turns = (-9, -3, -2) if n >= 13 else (-2, -3, -2)
    for k in (1, 2, 3):
        r['w%d.open' % k] = ('talk' if k == 2 else 'sayAh', 'word%d' % k, 2)
        r['w%d.point' % k] = ('pointLeft', 'word%d' % k, points[k - 1])
        r['w%d.turnLeft' % k] = ('turnLeft', 'stop%d' % k, turns[k - 1])
        r['w%d.smile' % k] = ('smile', 'stop%d' % k, -1)
    if n <= 5:
        # The first five levels praise two to four frames after the stop: the voice opens the
        # mouth, and the excellent stretch ends over a few frames.
        r['next.turnCenter'] = None
        r['exc.wag'] = ('wagTail', 'lastStop2', 36)
        if n != 5:
            r['great.sayAh1'] = ('sayAh', 'great', 1)
            r['exc.blink'] = ('loopBlinking', 'lastStop2', 45)
    if n in (17, 28):
        r['sent.lean'] = None
    if n == 28:
        r['instr.body'] = None
    if n == 6:
        r['next.smile'] = None
    return r


def anchored_gestures(data, fl):
    """(frame, op, rule) of every gesture the rules and the level's departures place."""
    n = data['level']
    rules = default_rules(n, fl)
    for key, value in data['departures'].items():
        rules[key] = tuple(value) if value else None
    out = []
    for key, rule in rules.items():
        if rule is None:
            continue
        op, anchor, offset = rule
        out.append((fl.at(anchor, offset), op, key))
    for i, (op, anchor, offset) in enumerate(data['further']):
        out.append((fl.at(anchor, offset), op, 'further%d' % i))
    return sorted(out, key=lambda g: (g[0], g[2]))


# --- filling -------------------------------------------------------------------------------------

class Level:
    def __init__(self, data):
        self.data = data
        self.n = data['level']
        self.flow = Flow(data)
        self.ops = set(data['operations'])
        self.gestures = [(f, op) for f, op, _ in anchored_gestures(data, self.flow)]
        self.filler = []  # ops still to place

    def need(self):
        return self.data['gestureCues'] - len(self.gestures)


def distribute(levels):
    """Shares each operation's remaining cues among the levels that use it, so that every level
    reaches its count and uses every operation of its set."""
    anchored = {}
    for lv in levels:
        for _, op in lv.gestures:
            anchored[op_name(op)] = anchored.get(op_name(op), 0) + 1
    remaining = {op: TOTALS[op] - anchored.get(op, 0) for op in TOTALS}
    for op, r in remaining.items():
        assert r >= 0, 'too many %s cues placed by the rules: %d over' % (op, -r)
    for lv in levels:
        assert lv.need() >= 0, 'level %d: %d gestures too many' % (lv.n, -lv.need())
    # Operations of a level's set that the rules did not place come first.
    for lv in levels:
        used = {op_name(op) for _, op in lv.gestures}
        for op in sorted(lv.ops - used):
            assert remaining[op] > 0, 'level %d needs a %s, none left' % (lv.n, op)
            lv.filler.append(op)
            remaining[op] -= 1
    # The rarer operations next, to the levels with the most room that use them.
    common = ('sayAh', 'talk', 'smile', 'sayEee', 'closeEyes', 'loopBlinking', 'sayOoo')
    for op in sorted(remaining, key=lambda o: (remaining[o], o)):
        if op in common:
            continue
        while remaining[op] > 0:
            users = [lv for lv in levels if op in lv.ops and lv.need() - len(lv.filler) > 0]
            assert users, 'no level can take another %s' % op
            lv = max(users, key=lambda v: (v.need() - len(v.filler), -v.n))
            lv.filler.append(op)
            remaining[op] -= 1
    # Closed eyes open again with the blink loop: blinks go with closed eyes, level by level.
    pairs = remaining['loopBlinking']
    lone = remaining['closeEyes'] - pairs
    assert lone >= 0
    order = sorted(levels, key=lambda v: -(v.need() - len(v.filler)))
    i = 0
    while pairs > 0:
        lv = order[i % len(order)]
        if lv.need() - len(lv.filler) >= 2:
            lv.filler += ['closeEyes', 'loopBlinking']
            pairs -= 1
        i += 1
        assert i < 10000
    remaining['loopBlinking'] = 0
    remaining['closeEyes'] = lone
    # The mouth fills what is left, in turn, from the operation with the most cues left.
    for lv in sorted(levels, key=lambda v: v.n):
        while lv.need() - len(lv.filler) > 0:
            choices = [op for op in ('sayAh', 'talk', 'sayEee', 'smile', 'sayOoo', 'closeEyes')
                       if remaining[op] > 0 and op in lv.ops]
            assert choices, 'level %d cannot be filled' % lv.n
            op = max(choices, key=lambda o: (remaining[o], o))
            lv.filler.append(op)
            remaining[op] -= 1
    assert all(v == 0 for v in remaining.values()), {k: v for k, v in remaining.items() if v}


def eye_free(gestures, from_frame, to_frame):
    return not any(from_frame <= f <= to_frame and op_name(op) in EYES for f, op in gestures)


def first(options, fits):
    """The first option (a tuple) that fits, or None."""
    return next((o for o in options if fits(*o)), None)


def place(lv):
    """Puts the level's filler cues on frames: mouth shapes while it speaks, closed eyes with their
    blink 10 to 24 frames later, the rest where nothing else moves."""
    fl = lv.flow
    f = fl.f
    g = lv.gestures
    last_frame = f['storyStop'] - 1
    per_frame = {}
    for fr, _ in g:
        per_frame[fr] = per_frame.get(fr, 0) + 1

    def free(fr, room=1):
        return 1 <= fr <= last_frame and per_frame.get(fr, 0) + room <= MAX_PER_FRAME and fr not in stop_frames

    # Fillers stay off the stops, so a stop's frame holds only what the level gives it.
    stop_frames = {stop for _, stop in fl.stops} | {f['skillStop'], f['storyStop']}

    def add(fr, op):
        g.append((fr, op))
        per_frame[fr] = per_frame.get(fr, 0) + 1

    windows = fl.voice_windows()
    todo = list(lv.filler)
    # Closed eyes and their blinks first: they need a quiet stretch of the eyes. Frames that hold
    # nothing yet are tried before frames that others share.
    for _ in [op for op in todo if op == 'loopBlinking']:
        todo.remove('loopBlinking')
        todo.remove('closeEyes')
        starts = candidate_frames(fl, windows, lv.n * 7 + len(g))
        hit = first(itertools.product((MAX_PER_FRAME, 1), (16, 14, 18, 12, 20, 22, 11, 24, 10), starts),
                    lambda room, gap, start: free(start, room) and free(start + gap, room) and
                    start + gap <= last_frame and eye_free(g, start - 3, start + gap + 3))
        assert hit, 'level %d: no room for a blink' % lv.n
        _, gap, start = hit
        add(start, 'closeEyes')
        add(start + gap, 'loopBlinking')
    # A closed-eyes pose that a turn or look ends.
    for _ in [op for op in todo if op in ('closeEyes', 'closeEyesHappily')]:
        op = next(o for o in todo if o in ('closeEyes', 'closeEyesHappily'))
        todo.remove(op)
        looks = sorted(fr for fr, o in g if op_name(o) in EYES and op_name(o) not in ('closeEyes', 'closeEyesHappily'))
        hit = first(itertools.product((MAX_PER_FRAME, 1), (14, 12, 16, 18, 10, 20, 22, 24), looks),
                    lambda room, gap, look: free(look - gap, room) and eye_free(g, look - gap - 3, look - 1) and
                    look - gap > f['instructions'])
        assert hit, 'level %d: no room for %s' % (lv.n, op)
        _, gap, look = hit
        add(look - gap, op)
    # Everything else: mouth shapes in the voice stretches, other moves where they fit.
    for op in todo:
        name = op_name(op)
        spacing = 6
        placed = False
        for start in candidate_frames(fl, windows, lv.n * 13 + len(g)):
            if not free(start, MAX_PER_FRAME):
                continue
            near = [fr for fr, o in g if abs(fr - start) < spacing and (op_name(o) in MOUTH) == (name in MOUTH)]
            if near:
                continue
            if name in EYES and not eye_free(g, start - 12, start + 12):
                continue
            add(start, op)
            placed = True
            break
        assert placed, 'level %d: no room for %s' % (lv.n, op)
    fit_frames(lv, free, per_frame)
    g.sort(key=lambda x: x[0])


def candidate_frames(fl, windows, seed):
    """The frames of the voice stretches, in an order that spreads cues over all of them."""
    frames = []
    for a, b in windows:
        frames += list(range(a, b + 1))
    # A fixed stride through the list (coprime with its length) spreads the picks deterministically.
    size = len(frames)
    stride = 37
    while size % stride == 0 or stride % 2 == 0 and size % 2 == 0:
        stride += 2
    start = seed % size
    return [frames[(start + i * stride) % size] for i in range(size)]


def fit_frames(lv, free, per_frame):
    """Moves filler cues onto or off shared frames until the level has the frame count it should."""
    g = lv.gestures
    want = lv.data['gestureFrames']

    def movable(op):
        return op_name(op) in MOUTH

    def distinct():
        return len({fr for fr, _ in g})

    guard = 0
    while distinct() > want:
        guard += 1
        assert guard < 1000, 'level %d: cannot share frames' % lv.n
        # A mouth cue alone on its frame joins a neighbouring frame that has room.
        counts = {}
        for fr, _ in g:
            counts[fr] = counts.get(fr, 0) + 1
        moved = False
        for i, (fr, op) in enumerate(sorted(g, key=lambda x: x[0])):
            if counts[fr] != 1 or not movable(op) or (fr, op) in lv_anchor_set(lv):
                continue
            for d in sorted(range(-20, 21), key=lambda v: (abs(v), v))[1:]:
                to = fr + d
                if to in counts and counts[to] < MAX_PER_FRAME and free(to) and not any(
                        abs(t - to) < 4 and op_name(o) in MOUTH and (t, o) != (fr, op) for t, o in g):
                    g.remove((fr, op))
                    g.append((to, op))
                    per_frame[fr] -= 1
                    per_frame[to] = per_frame.get(to, 0) + 1
                    moved = True
                    break
            if moved:
                break
        assert moved, 'level %d: no frame to share' % lv.n
    guard = 0
    while distinct() < want:
        guard += 1
        assert guard < 1000, 'level %d: cannot spread frames' % lv.n
        counts = {}
        for fr, _ in g:
            counts[fr] = counts.get(fr, 0) + 1
        moved = False
        for fr, op in sorted(g, key=lambda x: x[0]):
            if counts[fr] < 2 or not movable(op) or (fr, op) in lv_anchor_set(lv):
                continue
            for d in sorted(range(-12, 13), key=lambda v: (abs(v), v)):
                if abs(d) < 2:
                    continue
                to = fr + d
                if to not in counts and free(to) and not any(
                        abs(t - to) < 4 and op_name(o) in MOUTH and (t, o) != (fr, op) for t, o in g):
                    g.remove((fr, op))
                    g.append((to, op))
                    per_frame[fr] -= 1
                    per_frame[to] = 1
                    moved = True
                    break
            if moved:
                break
        assert moved, 'level %d: no frame to spread to' % lv.n


_ANCHOR_CACHE = {}


def lv_anchor_set(lv):
    if lv.n not in _ANCHOR_CACHE:
        _ANCHOR_CACHE[lv.n] = {(fr, op) for fr, op, _ in anchored_gestures(lv.data, lv.flow)}
    return _ANCHOR_CACHE[lv.n]


def build():
    levels = [Level(data) for data in load_levels()]
    distribute(levels)
    for lv in levels:
        place(lv)
    return levels


def gesture_cue(op):
    return 'A ' + op


if __name__ == '__main__':
    for lv in build():
        frames = len({fr for fr, _ in lv.gestures})
        print('level %2d: %d gestures on %d frames' % (lv.n, len(lv.gestures), frames))

#!/usr/bin/env python3
"""Writes the 28 pick-accent levels: each level's timeline with its labels, its animal, its
exercise clip and pictures, the props of single letters, and its cue sheet, from the rows of
tools/data/pick_accent_levels.json and the letters of tools/data/letters.json.

    python3 tools/pick_accent_levels.py [OUTPUT_FOLDER]   # default: content/levels/pick_accent

The table rows fix the frames of the voice, sound, flow and mouth cues. The animal's other
operations are listed per phase in timeline order; this script gives them their frames:
 - where the rules of the levels fix a frame (the turn to the centre after the click-correct voice,
   the talk and the look left after the ready-go voice, the turn on the frame before the set-up
   frame, the turn four frames after a draw, the first praise gestures, the turn before the good-job
   voice, the talk after the next-exercise voice) or a label's window gives its segment's first cue;
 - in the standard vowel demonstration on frames 7, 28, 58, 100, 112 and 121;
 - otherwise spread evenly between the cues around them, never on a frame another cue holds.
Each label stands on the frame after the cue before it ("playGame" after the play-game jump, or
after the last instruction cue where the level has no jump). Every placement is checked against
the label windows; a row that breaks a rule stops the script with the letter and the reason.
"""
import sys

from kit import data
from kit.art import circle, framed, polygon, rect, text
from kit.output import ROOT, write
from kit.svg import Drawing
from kit.timeline import place, symbol
import layout


ACTOR_OPERATIONS = {
    "sayAh", "sayOh", "sayOoo", "sayEee", "talk", "smile", "closeEyes", "loopBlinking", "turnLeft",
    "turnCenter", "turnRight", "lookLeft", "lookCenter", "lookUpLeft", "lookUpRight", "shiftLeft",
    "shiftRight", "leanRight", "dip", "hop", "wagTail", "headsUpRight", "headsUpRightExit", "correct",
    "raiseHands", "jumpIntoSceneFromSide",
}
VOWELS = ["ah", "ou", "ee"]
VOICE = {"ah": "sayAh", "ou": "sayOu", "ee": "sayEe"}
STANDARD_DEMO = ["closeEyes", "loopBlinking", "turnLeft", "turnCenter", "closeEyes", "loopBlinking"]
STANDARD_DEMO_FRAMES = [7, 28, 58, 100, 112, 121]
PHASES = ["demo", "instruction", "readyGo", "exercise1", "praise1", "exercise2", "praise2", "exercise3",
          "praise3", "exit"]
PHASE_TITLES = {
    "demo": "vowel demonstration", "instruction": "instruction stretch", "readyGo": "ready-go stretch",
    "setup": "set-up frame", "exercise1": "exercise 1 (ah)", "praise1": "praise 1", "exercise2": "exercise 2 (ou)",
    "praise2": "praise 2", "exercise3": "exercise 3 (ee)", "praise3": "praise 3", "exit": "exit stretch",
}
# A turn that opens exercise 2 or 3 stands this many frames after the draw before it.
TURN_AFTER_DRAW = {(5, 3): 14, (6, 3): 7, (19, 3): 3}


class LevelError(Exception):
    pass


# --- reading the rows -----------------------------------------------------------------------------

def frames_of(cell):
    return [None if f.strip() == "-" else int(f) for f in cell.split(",")]


def parse_window(text):
    if text.startswith("-"):
        return (1, int(text[1:]))
    if "-" in text:
        lo, hi = text.split("-")
        return (int(lo), int(hi))
    return (int(text), int(text))


def parse_row(n, row):
    cells = [c.strip() for c in row["opening"].split("|")]
    if len(cells) != 8:
        raise LevelError("letter %d: the opening row has %d cells" % (n, len(cells)))
    animal, effect, effect_frames, voices, mouths, click, jump, ready = cells
    lv = {"n": n, "animal": animal, "effect": None if effect == "none" else effect}
    lv["fx"] = [] if effect_frames == "-" else frames_of(effect_frames)
    lv["demoVoice"] = dict(zip(VOWELS, frames_of(voices)))
    lv["demoMouth"] = {}
    if mouths != "none":
        for v, m in zip(VOWELS, mouths.split(",")):
            op, f = m.split()
            lv["demoMouth"][v] = (op, int(f))
    lv["clickCorrect"] = int(click)
    lv["jump"] = None
    if jump != "none":
        f, kind = [x.strip() for x in jump.split(",")]
        lv["jump"] = (int(f), kind)
    lv["readyGo"] = int(ready)

    cells = [c.strip() for c in row["exercise"].split("|")]
    lv["setup"] = int(cells[0])
    lv["exVoice"], lv["exMouth"], lv["exStop"] = {}, {}, {}
    for k, v in enumerate(VOWELS):
        voice, mouth, stop = frames_of(cells[1 + 2 * k])
        lv["exVoice"][v], lv["exStop"][v] = voice, stop
        if mouth is not None:
            lv["exMouth"][v] = (lv["demoMouth"][v][0] if lv["demoMouth"] else None, mouth)
        if k < 2:
            correct, pick = frames_of(cells[2 + 2 * k])
            lv["correct%d" % (k + 1)], lv["pick%d" % (k + 1)] = correct, pick
    closing = [int(c) for c in row["closing"].split("|")]
    (lv["goodJob"], lv["next"], lv["skillStop"], lv["nextExercise"], lv["storyStop"], lv["lastStop"]) = closing
    lv["windows"] = {k: parse_window(v) for k, v in row["windows"].items()}
    lv["extra"] = row.get("extra", [])
    lv["setupActor"] = row.get("setupActor")
    return lv


def phase_text(rows, n, phase):
    text = rows[str(n)]["phases"][phase]
    seen = set()
    while text.startswith("="):
        if text in seen:
            raise LevelError("letter %d: %s repeats itself" % (n, phase))
        seen.add(text)
        text = rows[text[1:]]["phases"][phase]
    return text


def parse_groups(n, phase, text):
    groups = []
    for g in [g.strip() for g in text.split(",") if g.strip()]:
        items = []
        for it in [i.strip() for i in g.split("+")]:
            if it.startswith("["):
                items.append(("landmark", it[1:-1]))
            elif it.startswith("{"):
                items.append(("mouth", it[1:-1]))
            else:
                op, _, pin = it.partition("@")
                if op not in ACTOR_OPERATIONS:
                    raise LevelError("letter %d, %s: '%s' is no operation of the animal" % (n, phase, op))
                items.append(("op", op, int(pin) if pin else None))
        groups.append(items)
    return groups


# --- placing the cues ------------------------------------------------------------------------------

def phase_bounds(lv):
    S = lv["setup"]
    jump = lv["jump"][0] if lv["jump"] else None
    return {
        "demo": (1, lv["clickCorrect"] - 1),
        "instruction": (lv["clickCorrect"], lv["readyGo"] - 1),
        "readyGo": (lv["readyGo"], S - 1),
        "exercise1": (S + 1, lv["exStop"]["ah"]),
        "praise1": (lv["exStop"]["ah"] + 1, lv["pick1"]),
        "exercise2": (lv["pick1"] + 1, lv["exStop"]["ou"]),
        "praise2": (lv["exStop"]["ou"] + 1, lv["pick2"]),
        "exercise3": (lv["pick2"] + 1, lv["exStop"]["ee"]),
        "praise3": (lv["exStop"]["ee"] + 1, lv["storyStop"]),
        "exit": (lv["storyStop"] + 1, lv["lastStop"]),
    }, jump


def landmarks(lv, phase):
    """The table cues of a phase: name -> (frame, target, operation)."""
    out = {}
    jump_cue = None
    if lv["jump"]:
        f, kind = lv["jump"]
        jump_cue = (f, "self", "gotoAndPlay playGame" if kind == "direct" else "skipContentInstructions")
    if phase == "demo":
        for i, f in enumerate(lv["fx"]):
            out["fx%d" % (i + 1)] = (f, "self", lv["effect"])
        for v in VOWELS:
            out[v] = (lv["demoVoice"][v], "self", VOICE[v])
            if v in lv["demoMouth"]:
                op, f = lv["demoMouth"][v]
                out["{%s}" % v] = (f, "A", op)
    elif phase == "instruction":
        out["clickCorrect"] = (lv["clickCorrect"], "self", "sayClickCorrect")
        if jump_cue and jump_cue[0] < lv["readyGo"]:
            out["jump"] = jump_cue
    elif phase == "readyGo":
        out["readyGo"] = (lv["readyGo"], "self", "sayReadyGo")
        if jump_cue and jump_cue[0] > lv["readyGo"]:
            out["jump"] = jump_cue
    elif phase.startswith("exercise"):
        v = VOWELS[int(phase[-1]) - 1]
        out[v] = (lv["exVoice"][v], "self", VOICE[v])
        if v in lv["exMouth"]:
            op, f = lv["exMouth"][v]
            out["{%s}" % v] = (f, "A", op)
        out["stop"] = (lv["exStop"][v], "self", "stop")
    elif phase.startswith("praise") and phase != "praise3":
        k = phase[-1]
        out["correct" + k] = (lv["correct" + k], "self", "sayCorrect" + k)
        out["pickAnswer"] = (lv["pick" + k], "self", "pickAnswer")
    elif phase == "praise3":
        out["goodJob"] = (lv["goodJob"], "self", "sayGoodJob")
        out["next"] = (lv["next"], "self", "showNextButtonInMainMenu")
        out["skillStop"] = (lv["skillStop"], "self", "stopIfInSkillMode")
        out["nextExercise"] = (lv["nextExercise"], "self", "sayNextExercise")
        out["storyStop"] = (lv["storyStop"], "self", "stopForStoryMode")
    elif phase == "exit":
        out["stop"] = (lv["lastStop"], "self", "stop")
    return out


def name_of(item, phase):
    kind = item[0]
    if kind == "landmark":
        name = item[1]
        if name in VOWELS or name.startswith("fx") or name in ("stop",):
            return name
        return name
    if kind == "mouth":
        return "{%s}" % item[1]
    return None


def rule_pins(lv, phase, groups):
    """Frames that the rules of the levels fix, by group index."""
    n = lv["n"]
    pins = {}
    ops = [[it[1] for it in g if it[0] == "op"] for g in groups]
    names = [[name_of(it, phase) for it in g if it[0] != "op"] for g in groups]

    def index_after(landmark):
        for i, ns in enumerate(names):
            if landmark in ns:
                return i + 1
        return None

    if phase == "instruction":
        i = index_after("clickCorrect")
        if i is not None and i < len(groups) and ops[i] and not names[i]:
            pins[i] = lv["clickCorrect"] + 1
    elif phase == "readyGo":
        rg = lv["readyGo"]
        talk_at = rg + (2 if n == 9 else 1 if n <= 14 else 6)
        look_at = rg + (5 if n == 9 else 4)
        for op, at in (("talk", talk_at), ("lookLeft", look_at)):
            for i, g in enumerate(ops):
                if op in g and i not in pins:
                    pins[i] = at
                    break
        if ops and ops[-1] and ops[-1][-1] in ("turnLeft", "turnRight") and not names[-1]:
            pins[len(groups) - 1] = lv["setup"] - 1
    elif phase in ("exercise2", "exercise3"):
        k = int(phase[-1])
        after = TURN_AFTER_DRAW.get((n, k), 4)
        for i, g in enumerate(ops):
            if ("turnLeft" in g or "turnRight" in g) and not names[i]:
                pins[i] = lv["pick%d" % (k - 1)] + after
                break
    elif phase in ("praise1", "praise2"):
        k = phase[-1]
        lead = "leanRight" if k == "1" else "correct"
        voice_at = index_after("correct" + k)
        for i, g in enumerate(ops):
            if lead in g and not names[i]:
                if voice_at is not None and i >= voice_at:
                    pins[i] = lv["correct" + k] + 1
                else:
                    pins[i] = lv["exStop"][VOWELS[int(k) - 1]] + 2
                break
    elif phase == "praise3":
        for i, g in enumerate(groups):
            if names[i] == ["goodJob"] and i > 0 and ops[i - 1] == ["turnCenter"]:
                pins[i - 1] = lv["goodJob"] - 1
        i = index_after("nextExercise")
        if n != 10 and i is not None and i < len(groups) and ops[i] == ["talk"] and not names[i]:
            pins[i] = lv["nextExercise"] + 5
    return pins


def place_level(rows, n, letters):
    lv = parse_row(n, rows[str(n)])
    bounds, jump = phase_bounds(lv)
    S = lv["setup"]

    fixed_frames = set()     # every frame a table cue or an extra holds
    cues = []                # (frame, rank, order, target, operation)
    order = [0]

    def add(frame, rank, target, operation):
        order[0] += 1
        cues.append((frame, rank, order[0], target, operation))

    # Frame 1 and the set-up frame.
    add(1, 0, "self", "setActor " + lv["animal"])
    add(S, 0, "self", "setExerciseMC exerciseMC_%d" % n)
    if lv["setupActor"]:
        add(S, 0, "self", "setActor " + lv["setupActor"])
    add(S, 0, "self", "pickAnswer")
    fixed_frames.update({1, S})
    for e in lv["extra"]:
        f, target, operation = e.split(" ", 2)
        add(int(f), 1, target, operation)
        fixed_frames.add(int(f))
    phase_marks = {p: landmarks(lv, p) for p in PHASES}
    for p in PHASES:
        for (f, _, _) in phase_marks[p].values():
            fixed_frames.add(f)

    placed = {}
    for phase in PHASES:
        lo, hi = bounds[phase]
        marks = phase_marks[phase]
        groups = parse_groups(n, phase, phase_text(rows, n, phase))
        # The mouth cue follows its voice unless the list places it.
        listed = {name_of(it, phase) for g in groups for it in g if it[0] != "op"}
        for v in VOWELS:
            if v in listed and "{%s}" % v in marks and "{%s}" % v not in listed:
                at = next(i for i, g in enumerate(groups) if any(name_of(it, phase) == v for it in g if it[0] != "op"))
                groups.insert(at + 1, [("mouth", v)])
        listed = {name_of(it, phase) for g in groups for it in g if it[0] != "op"}
        for name in listed:
            if name not in marks:
                raise LevelError("letter %d, %s: no table cue [%s] in this phase" % (n, phase, name))

        frames = [None] * len(groups)
        for i, g in enumerate(groups):
            for it in g:
                f = None
                if it[0] != "op":
                    f = marks[name_of(it, phase)][0]
                elif it[2] is not None:
                    f = it[2]
                if f is not None:
                    if frames[i] is not None and frames[i] != f:
                        raise LevelError("letter %d, %s: one frame holds cues of frames %d and %d" % (n, phase, frames[i], f))
                    frames[i] = f
        for i, f in rule_pins(lv, phase, groups).items():
            if frames[i] is not None and frames[i] != f:
                raise LevelError("letter %d, %s: the rule puts group %d on %d, the list on %d" % (n, phase, i, f, frames[i]))
            frames[i] = f
        # A label's window ends at the first cue of its segment.
        window = {"exercise1": "exercise1", "exercise2": "exercise2", "exercise3": "exercise3",
                  "praise1": "done1", "praise2": "done2", "praise3": "done3", "exit": "exit"}.get(phase)
        first = 0
        if jump is not None and lo <= jump <= hi:
            window, first = "playGame", next(i for i, g in enumerate(groups)
                                             if any(name_of(it, phase) == "jump" for it in g if it[0] != "op")) + 1
        if window and first < len(groups) and frames[first] is None:
            frames[first] = lv["windows"][window][1]
        if phase == "demo" and [g[0][1] for g in groups if g[0][0] == "op" and len(g) == 1] == STANDARD_DEMO:
            singles = [i for i, g in enumerate(groups) if g[0][0] == "op" and len(g) == 1]
            for i, pf in zip(singles, STANDARD_DEMO_FRAMES):
                if frames[i] is not None:
                    continue
                before = max([lo] + [f for f in frames[:i] if f is not None])
                after = min([hi + 1] + [f for f in frames[i + 1:] if f is not None])
                if before < pf < after and pf not in fixed_frames:
                    frames[i] = pf
        # Spread the rest evenly between the fixed cues around them.
        i = 0
        while i < len(groups):
            if frames[i] is not None:
                i += 1
                continue
            j = i
            while j < len(groups) and frames[j] is None:
                j += 1
            a = frames[i - 1] if i > 0 else (lo if phase != "exit" else lo - 1)
            b = frames[j] if j < len(groups) else hi + 1
            k = j - i
            last = a
            for m in range(k):
                ideal = a + (b - a) * (m + 1) / (k + 1)
                cand = max(int(ideal + 0.5), last + 1)
                while cand in fixed_frames:
                    cand += 1
                if cand >= b:
                    raise LevelError("letter %d, %s: no room for %d operations between %d and %d" % (n, phase, k, a, b))
                frames[i + m] = cand
                fixed_frames.add(cand)
                last = cand
            i = j
        for i in range(1, len(frames)):
            if frames[i] < frames[i - 1]:
                raise LevelError("letter %d, %s: group %d on %d comes before %d" % (n, phase, i, frames[i], frames[i - 1]))
        for i, g in enumerate(groups):
            if not lo <= frames[i] <= hi:
                raise LevelError("letter %d, %s: frame %d lies outside %d..%d" % (n, phase, frames[i], lo, hi))
            for it in g:
                if it[0] == "op":
                    add(frames[i], 2, "A", it[1])
                else:
                    f, target, operation = marks[name_of(it, phase)]
                    add(f, 2, target, operation)
        for name, (f, target, operation) in marks.items():
            if name not in listed:
                add(f, 1.5, target, operation)
        placed[phase] = frames

    labels = place_labels(lv, cues)
    return lv, sorted(cues, key=lambda c: (c[0], c[1], c[2])), labels


def place_labels(lv, cues):
    n, S = lv["n"], lv["setup"]
    if lv["jump"]:
        play_game = lv["jump"][0] + 1
    else:
        play_game = max(c[0] for c in cues if c[0] < lv["readyGo"]) + 1
    labels = {
        "playGame": play_game,
        "exercise1": S + 1,
        "done1": lv["exStop"]["ah"] + 1,
        "exercise2": lv["pick1"] + 1,
        "done2": lv["exStop"]["ou"] + 1,
        "exercise3": lv["pick2"] + 1,
        "done3": lv["exStop"]["ee"] + 1,
        "exit": lv["storyStop"] + 1,
    }
    for name, f in labels.items():
        lo, hi = lv["windows"][name]
        if not lo <= f <= hi:
            raise LevelError("letter %d: '%s' on %d lies outside its window %d-%d" % (n, name, f, lo, hi))
        after = [c[0] for c in cues if f <= c[0] <= hi]
        if name != "playGame" or lv["jump"]:
            if not after or min(after) != hi:
                raise LevelError("letter %d: the first cue after '%s' stands on %s, its window ends at %d"
                                 % (n, name, min(after) if after else "none", hi))
    if play_game > S:
        raise LevelError("letter %d: 'playGame' lies after the set-up frame" % n)
    return labels


def cue_lines(lv, cues):
    bounds, _ = phase_bounds(lv)
    lines = []
    current = None
    for (f, _, _, target, operation) in cues:
        phase = "setup" if f == lv["setup"] else next(p for p in PHASES if bounds[p][0] <= f <= bounds[p][1])
        if phase != current:
            lines.append("# " + PHASE_TITLES[phase])
            current = phase
        lines.append("%d %s %s" % (f, target, operation))
    return lines


# --- the art ---------------------------------------------------------------------------------------

VOWEL_COLOURS = {"ah": "#e63946", "ou": "#2a9d8f", "ee": "#3a86ff"}
# The drawings of the cards, the props of single letters and the answer's glow, in art/cards/.
CARDS = ROOT / "art" / "cards"
DRAWINGS = {}


def drawn(name, part=None, **kw):
    if name not in DRAWINGS:
        DRAWINGS[name] = Drawing(CARDS / (name + ".svg"))
    return DRAWINGS[name].items(part, **kw)


# Where pictures 1, 2 and 3 stand, in the exercise clip's units: far enough apart that a picture
# growing and swaying as it is said stays clear of the next one.
PICTURE_X = [415, 645, 875]
PICTURE_Y = 415
# What the pictures take, with their bounce, the birds' hop and the props above the cards; the level
# draws the exercise clip (and the pictures that stand on the level before it) scaled into the
# free region of docs/layout.md (tools/layout.py), on the right of the animal.
PICTURES_BOX = (PICTURE_X[0] - 115, PICTURE_Y - 230, PICTURE_X[2] + 115, PICTURE_Y + 150)
PICTURES_REGION = (300, layout.FREE_TOP, layout.FREE_RIGHT, layout.FREE_BOTTOM)
PICTURES_SCALE, PICTURES_DX, PICTURES_DY = layout.fit(PICTURES_BOX, PICTURES_REGION)
ANIMAL_X, ANIMAL_Y, ANIMAL_SCALE = 190, layout.FEET_Y, 1.1


def on_level(p):
    """A placement made in the exercise clip's units, moved to where the level draws the pictures."""
    return layout.moved(p, PICTURES_SCALE, PICTURES_DX, PICTURES_DY)
CARD_W, CARD_H = 184, 250
CORNER_X, CORNER_Y = CARD_W // 2 - 34, CARD_H // 2 - 32  # the small picture's place
MARKS = "\u064e\u064f\u0650"  # fatha, damma, kasra


def say_keys(first, last, lift=0):
    """A bounce over one stretch: the picture grows, sways and settles back by `last`."""
    span = last - first
    return [
        {"frame": first, "scaleX": 1, "scaleY": 1, "rotation": 0, "y": 0, "ease": "easeOutQuad"},
        {"frame": first + span * 3 // 10, "scaleX": 1.1, "scaleY": 1.1, "rotation": -5, "y": -lift, "ease": "easeInOutQuart"},
        {"frame": first + span * 6 // 10, "scaleX": 1.1, "scaleY": 1.1, "rotation": 5, "y": -lift, "ease": "easeOutBounce"},
        {"frame": first + span * 9 // 10, "scaleX": 1, "scaleY": 1, "rotation": 0, "y": 0},
    ]


TREE_SCALE = 0.84


def card_art(vowelled, vowel, tree=False):
    """The letter with its vowel, big: the letter itself dark over the same text in the vowel's
    colour, so that only the vowel mark shows in colour, on a card framed in that colour. A tree
    card stands before its tree: the crown above the card's top edge, the trunk under its foot."""
    bare = "".join(c for c in vowelled if c not in MARKS)
    box = (-CARD_W // 2, -CARD_H // 2 + 54, CARD_W, 150)
    # The crown keeps within the card's width, so that cards side by side stay apart.
    art = drawn("tree-crown", scale=TREE_SCALE) if tree else []
    art += drawn("card", exclude=["frame-" + v for v in VOWELS]) + drawn("card", "frame-" + vowel, hidden=True)
    art += [text(vowelled, *box, 112, VOWEL_COLOURS[vowel], bold=True),
            text(bare, *box, 112, "#1d3557", bold=True)]
    return art


# A right answer's glow and tick: nothing on frame 1; from "correct" they come in, hold through the
# praise and go.
FEEDBACK_FRAMES = 60


def feedback_symbol():
    glow = drawn("right")
    k = [{"frame": 1, "alpha": 0, "scaleX": 0.9, "scaleY": 0.9},
         {"frame": 2, "alpha": 0, "scaleX": 0.9, "scaleY": 0.9, "ease": "easeOutCubic"},
         {"frame": 8, "alpha": 1, "scaleX": 1, "scaleY": 1},
         {"frame": FEEDBACK_FRAMES - 8, "alpha": 1, "ease": "easeInCubic"},
         {"frame": FEEDBACK_FRAMES, "alpha": 0}]
    return [symbol("PA_RightGlow", art=glow),
            symbol("PA_AnswerFeedback", FEEDBACK_FRAMES, labels=[["correct", 2]],
                   children=[place("PA_RightGlow", "glowMC", pointer=False, keys=k)],
                   cues=["1 self stop", "%d self stop" % FEEDBACK_FRAMES])]


def with_feedback(sym):
    """A picture symbol with the answer's glow over its card."""
    sym.setdefault("children", []).append(place("PA_AnswerFeedback", "feedbackMC", depth=50, pointer=False))
    return sym


def picture_symbols(n, k, vowel, vowelled):
    """The picture symbol of vowel k of letter n, with the symbols only it uses."""
    letter_symbol = "ABC"[k] if n > 2 else "CBA"[k]
    name = "PickAccentButton_%d%s" % (n, letter_symbol)
    card = "PickAccentCard_%d%s" % (n, letter_symbol)
    extra = []
    if n == 1 and letter_symbol in "AB":
        head = "headMC_1" + letter_symbol
        reset, rest_from, frames = (34, 38, 78) if letter_symbol == "A" else (25, 29, 68)
        kids = [place(card, "cardMC", keys=say_keys(2, rest_from - 1)),
                place("PA1_HeadRest", head, frames=(1, 1), depth=1, x=CORNER_X, y=CORNER_Y),
                place("PA1_HeadTalk", head, frames=(2, rest_from - 1), depth=2, x=CORNER_X, y=CORNER_Y),
                place("PA1_HeadRest", head, frames=(rest_from, frames), depth=3, x=CORNER_X, y=CORNER_Y)]
        sym = symbol(name, frames, labels=[["say", 2]], children=kids)
        extra.append(symbol(card, art=card_art(vowelled, vowel)))
        return [sym] + extra
    if n == 2:
        kids = [place(card, "cardMC", keys=say_keys(2, 25) + [
                    {"frame": 26, "y": -24, "ease": "easeInOutQuart"}, {"frame": 31, "y": 0, "ease": "easeInOutQuart"},
                    {"frame": 36, "y": -24, "ease": "easeInOutQuart"}, {"frame": 41, "y": 0},
                    {"frame": 46, "y": -40, "ease": "easeOutBounce"}, {"frame": 60, "y": 0}]),
                place("PA2_Wings", "wingsMC", x=0, y=-CARD_H // 2 - 6,
                      keys=[{"frame": 1, "scaleY": 1}, {"frame": 26, "scaleY": 1, "ease": "linear"},
                            {"frame": 29, "scaleY": -0.6, "ease": "linear"}, {"frame": 32, "scaleY": 1, "ease": "linear"},
                            {"frame": 35, "scaleY": -0.6, "ease": "linear"}, {"frame": 38, "scaleY": 1, "ease": "linear"},
                            {"frame": 41, "scaleY": -0.6, "ease": "linear"}, {"frame": 45, "scaleY": 1}])]
        sym = symbol(name, 65, labels=[["say", 2], ["flapLoop", 26], ["land", 46]], children=kids,
                     cues=["1 self stop", "25 self stop", "45 self gotoAndPlay flapLoop", "65 self stop"])
        extra.append(symbol(card, art=card_art(vowelled, vowel)))
        return [sym] + extra
    if n == 7:
        kids = [place(card, "cardMC", keys=say_keys(2, 46))]
        sym = symbol(name, 103, labels=[["say", 2]], children=kids)
        extra.append(symbol(card, art=card_art(vowelled, vowel, tree=True)))
        return [sym] + extra
    if n in (18, 20):
        other, ends = ("spiderSayOnly", (40, 87, 109)) if n == 18 else ("statueSayOnly", (42, 89, 111))
        prop = "PA18_Spider" if n == 18 else "PA20_Statue"
        # The level's stretch first: on letter 20 it passes frame 5, where the statue says the vowel.
        kids = [place(card, "cardMC", keys=say_keys(2, ends[0]) + say_keys(ends[0] + 1, ends[1])[1:]),
                place(prop, "propMC", x=CARD_W // 2 - 30, y=-CARD_H // 2 + 20,
                      keys=[{"frame": 1, "y": -CARD_H // 2 + 20}, {"frame": 2, "y": -CARD_H // 2 + 20, "ease": "easeOutBounce"},
                            {"frame": 14, "y": -20, "ease": "easeInOutQuart"}, {"frame": ends[0] - 4, "y": -CARD_H // 2 + 20},
                            {"frame": ends[0] + 1, "y": -CARD_H // 2 + 20, "ease": "easeOutBounce"},
                            {"frame": ends[0] + 14, "y": -20, "ease": "easeInOutQuart"},
                            {"frame": ends[1] - 4, "y": -CARD_H // 2 + 20}])]
        sym = symbol(name, ends[2], labels=[[other, 2], ["say", ends[0] + 1]], children=kids)
        extra.append(symbol(card, art=card_art(vowelled, vowel)))
        return [sym] + extra
    if n == 19:
        kids = [place(card, "cardMC", keys=say_keys(2, 23))]
        if letter_symbol == "C":
            kids.append(place("PA19_CrowPlane", "crowPlaneMC", x=-10, y=-CARD_H // 2 - 18, scaleX=0.44, scaleY=0.44))
        else:
            kids.append(place("PA19_FlagPole", "artMC", x=-CARD_W // 2 + 24, y=-CARD_H // 2 + 6))
        sym = symbol(name, 24, labels=[["say", 2]], children=kids, cues=["1 self stop", "24 self stop"])
        extra.append(symbol(card, art=card_art(vowelled, vowel)))
        return [sym] + extra
    kids = [place(card, "cardMC", keys=say_keys(2, 23))]
    sym = symbol(name, 24, labels=[["say", 2]], children=kids, cues=["1 self stop", "24 self stop"])
    extra.append(symbol(card, art=card_art(vowelled, vowel)))
    return [sym] + extra


def level_symbols(lv, cues, labels, letter):
    n = lv["n"]
    vowels = letter["vowels"]
    pictures = []
    button_symbols = []
    for k, v in enumerate(VOWELS):
        syms = picture_symbols(n, k, v, vowels[v])
        with_feedback(syms[0])
        button_symbols.append(syms[0]["name"])
        pictures += syms
    exercise_frames = 258 if n == 19 else 1
    exercise = symbol("PickAccentExercise_Letter%d" % n, exercise_frames, children=[
        place(button_symbols[k], "but%d_%d" % (k + 1, n), depth=k, x=PICTURE_X[k], y=PICTURE_Y) for k in range(3)])

    S, last = lv["setup"], lv["lastStop"]
    animal_class = letter["animalClass"]
    kids = [place("Background%d" % n, "backgroundMC", depth=0),
            place(animal_class, lv["animal"], depth=10, x=ANIMAL_X, y=ANIMAL_Y, scaleX=ANIMAL_SCALE, scaleY=ANIMAL_SCALE)]
    if n == 2:
        # Each bird stands where its picture will stand in the exercise.
        for bird, k in (("bird3", 0), ("bird2", 1), ("bird1", 2)):
            kids.append(on_level(place(button_symbols[k], bird, frames=(1, S - 1), depth=11 + k, x=PICTURE_X[k],
                                       y=PICTURE_Y)))
    if n == 7:
        for k in range(3):
            kids.append(on_level(place(button_symbols[k], "tree%d" % (k + 1), frames=(1, S - 1), depth=11 + k,
                                       x=PICTURE_X[k], y=PICTURE_Y)))
    if n == 19:
        for b in range(3):
            kids.append(place("PA_Level_19Bird%d" % (b + 1), depth=1 + b))
        kids.append(on_level(place("PickAccentButton_19C", "crowPlane", frames=(140, S - 1), depth=11,
                                   keys=[{"frame": 140, "x": 1250, "y": 200, "ease": "easeOutCubic"},
                                         {"frame": 170, "x": 660, "y": 230}])))
    kids.append(place(exercise["name"], "exerciseMC_%d" % n, frames=(S, last), depth=20, x=PICTURES_DX, y=PICTURES_DY,
                      scaleX=PICTURES_SCALE, scaleY=PICTURES_SCALE))
    order = ["playGame", "exercise1", "done1", "exercise2", "done2", "exercise3", "done3", "exit"]
    level = symbol("PA_Level_%d" % n, last, labels=[[name, labels[name]] for name in order],
                   children=kids, cues=cue_lines(lv, cues))
    return [level, exercise] + pictures


def shared_symbols():
    out = []
    holder = symbol("PickAccentMCs", 38, cls="GameRootMC",
                    children=[place("PA_Level_%d" % n, "pickAccentLevelMC", frames=(n + 10, n + 10), depth=0)
                              for n in range(1, 29)])
    out.append(holder)
    out.append(symbol("FallingLeaf", 4, art=framed(drawn("leaf-gold"), (2, 2)) + framed(drawn("leaf-red"), (3, 3)) +
                      framed(drawn("leaf-green"), (4, 4))))
    # Letter 1: the rabbit heads of the "ee" and "ou" pictures, at rest and talking.
    out.append(symbol("PA1_HeadRest", art=drawn("rabbit")))
    out.append(symbol("PA1_HeadTalk", 12, children=[place("PA1_HeadRest", "rabbitMC", keys=[
        {"frame": 1, "y": 0, "rotation": 0, "ease": "easeInOutQuart"}, {"frame": 4, "y": -10, "rotation": -12, "ease": "easeInOutQuart"},
        {"frame": 8, "y": -4, "rotation": 12, "ease": "easeInOutQuart"}, {"frame": 12, "y": 0, "rotation": 0}])]))
    out.append(symbol("PA2_Wings", art=drawn("wings")))
    out.append(symbol("PA18_Spider", art=drawn("spider")))
    out.append(symbol("PA20_Statue", art=drawn("statue")))
    # Letter 19: a waving flag, the flag on its pole, the plane with its crow, the birds in the sky.
    waves = [[0, 0, 46, 6, 70, 16, 0, 34], [0, 0, 40, 14, 72, 10, 0, 34], [0, 0, 44, 2, 66, 22, 0, 34]]
    out.append(symbol("Level19_PlaneFlag", 60, art=[polygon(w, "#e63946", stroke="#9d0208", sw=2, frames=(1 + 20 * i, 20 + 20 * i))
                                                    for i, w in enumerate(waves)]))
    out.append(symbol("PA19_FlagPole", children=[place("Level19_PlaneFlag", "flagMC", x=3, y=-56)],
                      art=[rect(-3, -60, 6, 80, fill="#6d4c41", radius=3)]))
    out.append(symbol("PA19_CrowPlane", children=[
        place("Level19_PlaneFlag", "flagMC", depth=0, x=-190, y=-20),
        place("CrowActor", "crowActor19", depth=1, x=10, y=-8, scaleX=0.42, scaleY=0.42)],
        art=[polygon([-150, -10, 120, -24, 170, 0, 120, 24, -150, 12], "#ffb703", stroke="#fb8500", sw=4),
             polygon([-20, -6, 40, -70, 70, -70, 40, -6], "#8ecae6", stroke="#219ebc", sw=3),
             polygon([-130, -4, -160, -50, -135, -50, -110, -4], "#8ecae6", stroke="#219ebc", sw=3),
             circle(176, 0, 10, fill="#023047")]))
    for b, (loop, y, size) in enumerate(((377, 110, 44), (307, 150, 36), (420, 90, 30))):
        out.append(symbol("PA_Level_19Bird%d" % (b + 1), loop, children=[
            place("PA19_Bird", "birdMC", keys=[{"frame": 1, "x": -80, "y": y, "scaleX": size / 40, "scaleY": size / 40},
                                               {"frame": 2, "x": -80, "y": y, "ease": "linear"},
                                               {"frame": loop, "x": 1104, "y": y}])]))
    out.append(symbol("PA19_Bird", art=drawn("bird")))
    return out


def main():
    rows = data.table("pick_accent_levels")["letters"]
    letters = {l["number"]: l for l in data.letters()}
    try:
        for n in range(1, 29):
            lv, cues, labels = place_level(rows, n, letters)
            write("PA_Level_%d.json" % n, level_symbols(lv, cues, labels, letters[n]))
    except LevelError as e:
        sys.exit("pick_accent_levels.py: %s" % e)
    write("PickAccentShared.json", shared_symbols() + feedback_symbol())


if __name__ == "__main__":
    main()

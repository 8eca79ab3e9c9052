#!/usr/bin/env python3
"""Writes the drawn content of the missing-letter activity: the 28 levels `MLG_Level1` ..
`MLG_Level28` with their cue sheets, each gap's exercise clip, the letter tiles `MLG_1_Button` ..
`MLG_28_Button` with their letter drawings, the sentence art, the props of levels 27 and 28, and
the content holder `MissingLetterGamesMC`.

    python3 tools/missing_letter_content.py [OUT]   # default: content/levels/missing_letter

The words come from tools/data/sentences.json (which the voice lines read too), the letters from
tools/data/letters.json, the cue sheets from tools/missing_letter_cues.py. Shapes are numbered
1 initial, 2 medial, 3 isolated, 4 final; art frame 100 + d is tile d's second drawing, the letter
in the same shape with the marks a second word gives it (docs/levels.md). Motion of clips that
code moves, fades or scales (tiles, exercise clips) is keyed inside their own timelines.
"""

import math

import layout
import missing_letter_cues as cues
from kit import data, props
from kit.art import circle, rect, text
from kit.output import write
from kit.timeline import place, symbol


# --- the letters and their shapes ----------------------------------------------------------------

# Letters that never join the letter after them, and the hamza that joins neither side.
RIGHT_JOINING = set('اأإآٱدذرزوؤة')
NON_JOINING = set('ء')
MARKS = {chr(c) for c in range(0x064B, 0x0660)} | {'\u0670'}
TATWEEL = '\u0640'
SHAPES = {1: 'initial', 2: 'medial', 3: 'isolated', 4: 'final'}
ALIF_FAMILY = set('اأإآ')


def letters_of(word):
    """The word as [letter, its marks] pairs."""
    out = []
    for ch in word:
        if ch in MARKS:
            out[-1][1] += ch
        else:
            out.append([ch, ''])
    return out


def joins_next(ch):
    return ch not in RIGHT_JOINING and ch not in NON_JOINING


def joins_previous(ch):
    return ch not in NON_JOINING


def shape_at(word, place):
    """The shape of the letter at a place (counting letters from 1): initial when it starts a
    joined group and a letter follows, medial inside one, final at its end, isolated alone. A
    letter that never joins the next (د) still counts as initial or medial when a letter follows,
    as in the tables of letter shapes that children learn from."""
    ls = letters_of(word)
    i = place - 1
    before = i > 0 and joins_next(ls[i - 1][0])
    after = i + 1 < len(ls) and joins_previous(ls[i + 1][0])
    return {(False, True): 'initial', (True, True): 'medial', (True, False): 'final', (False, False): 'isolated'}[
        (before, after)]


def drawing(letter, marks, shape):
    """The letter with its marks in a shape, its joins drawn as connecting strokes."""
    tail = TATWEEL if shape in ('initial', 'medial') and joins_next(letter) else ''
    head = TATWEEL if shape in ('medial', 'final') else ''
    return head + letter + marks + tail


def letter_family(letter):
    return ALIF_FAMILY if letter == 'ا' else {letter}


LETTERS = data.letters()
SENTENCES = {s['letter']: s for s in data.table('sentences')['sentences']}

# How many tiles an exercise clip of a letter may hold.
MAX_TILES = {n: 3 for n in range(1, 29)}
MAX_TILES.update({1: 4, 3: 4, 4: 4, 5: 4, 6: 4, 14: 4, 7: 5})


def tile_drawings(n):
    """Art frame -> drawing text of letter n: frame d is the shape d with the marks of the gap
    that asks for frame d (the bare shape where none does); frame 100 + d likewise."""
    s = SENTENCES[n]
    letter = LETTERS[n - 1]['letter']
    out = {}
    for gap in s['gaps']:
        word = s['words'][gap['word'] - 1]
        ch, marks = letters_of(word)[gap['place'] - 1]
        assert ch in letter_family(letter), (n, word)
        assert shape_at(word, gap['place']) == gap['shape'] == SHAPES[gap['art'] % 100], (n, word, gap)
        text = drawing(ch, marks, gap['shape'])
        assert out.get(gap['art'], text) == text, (n, gap)
        out[gap['art']] = text
    for d in range(1, min(4, MAX_TILES[n]) + 1):
        out.setdefault(d, drawing(letter, '', SHAPES[d]))
    return out


# --- layout --------------------------------------------------------------------------------------

# The card, the words and the tray are drawn in a frame of their own, which the level places scaled
# into the free region of docs/layout.md (tools/layout.py), left of the animal.
CARD = (28, 196, 716, 170)          # x, y, width, height of the sentence card
CARD_FILL, CARD_LINE = '#fffdf4', '#e0a458'
WORD_Y = 281                        # the words' middle line
WORD_SIZE = 78
WORD_COLOR = '#2b2d42'
GAP_FILL, GAP_LINE = '#f3e8ff', '#9d6ad8'
TRAY = (96, 396, 560, 164)
TRAY_CENTRE = (376, 480)
TILE_STEP = 128
TILE_GAP = 16   # the least room between two tiles in the tray
# What the frame holds, (left, top, right, bottom), and the part of the free region it goes to.
FRAME_BOX = (CARD[0], CARD[1], CARD[0] + CARD[2] + 6, TRAY[1] + TRAY[3] + 8)
FRAME_REGION = (layout.FREE_LEFT, layout.FREE_TOP, 760, layout.FREE_BOTTOM)
FRAME_SCALE, FRAME_X, FRAME_Y = layout.fit(FRAME_BOX, FRAME_REGION)
ANIMAL_AT = (862, layout.FEET_Y)
TILE_COLOURS = ['#c1121f', '#d9480f', '#2b8a3e', '#0b7285', '#1864ab', '#5f3dc4', '#a61e4d', '#495057']
WIDE = {'ج', 'ح', 'خ', 'ع', 'غ', 'س', 'ش', 'ص', 'ض', 'ط', 'ظ', 'ق', 'ن', 'ي', 'ى', 'ئ', 'ل', 'ك'}
NARROW = {'ا', 'أ', 'إ', 'آ', 'د', 'ذ', 'ر', 'ز', 'و', 'ؤ', TATWEEL}


def _measured():
    try:
        table = data.table('missing_letter_widths')
    except FileNotFoundError:
        return {}, {}
    return table['widths'], table.get('tiles', {})


MEASURED, MEASURED_TILES = _measured()


def text_width(t, size):
    """The drawn width of Arabic text in Amiri at a size: as measured (tools/missing_letter_widths.py),
    else a guess from its letters."""
    if t in MEASURED:
        return MEASURED[t] * size / 100
    w = 0
    for ch, _ in letters_of(t):
        w += 0.22 if ch in NARROW else 0.4 if ch in WIDE else 0.3
    return w * size * 1.25


def drawn_texts():
    """Every word and piece of a word that the sentences draw."""
    out = set()
    for n, s in SENTENCES.items():
        for k, word in enumerate(s['words'], start=1):
            places = [g['place'] for g in s['gaps'] if g['word'] == k]
            layout = WordLayout(word, places, WORD_SIZE)
            out.add(word)
            for j in range(len(places) + 1):
                out.update(p for p in layout.pieces(places[j:]) if p)
    return sorted(out)


def tile_texts():
    """Every letter drawing that a tile shows."""
    return sorted({t for n in SENTENCES for t in tile_drawings(n).values()})


# A tile: its letter drawings at TILE_LETTER_SIZE, each with its ink (marks and joins too) centred
# on the tile's middle; its plate as large as the largest ink of the letter's drawings and
# TILE_PAD around it, so every mark stands inside the border, and never smaller than TILE_SIDE.
TILE_LETTER_SIZE = 72
TILE_SIDE = 108
TILE_PAD = 11
TILE_LINE = 5


def tile_layout(n):
    """The plate's width and height for letter n, and per art frame the text item of its drawing."""
    colour = TILE_COLOURS[(n - 1) % len(TILE_COLOURS)]
    k = TILE_LETTER_SIZE / 100
    w = h = TILE_SIDE
    items = {}
    for f, t in sorted(tile_drawings(n).items()):
        m = MEASURED_TILES.get(t)
        if m is None:
            raise SystemExit('missing_letter_content.py: no measure of the tile drawing %r: run '
                             'python3 tools/missing_letter_widths.py' % t)
        ix, iy, iw, ih = m['ink']
        items[f] = text(t, -(ix + iw / 2) * k, -(iy + ih / 2) * k, m['width'] * k, m['height'] * k,
                        TILE_LETTER_SIZE, colour, frames=(f, f))
        w = max(w, iw * k + 2 * TILE_PAD)
        h = max(h, ih * k + 2 * TILE_PAD)
    return 2 * math.ceil(w / 2), 2 * math.ceil(h / 2), items


def text_item(t, cx, cy, size, color=WORD_COLOR, align='center', width=None, frames=None, height=None):
    width = width or max(40, text_width(t, size) * 2 + 60)
    h = height or size * 1.9
    if align == 'center':
        x = cx - width / 2
    elif align == 'left':
        x = cx
    else:
        x = cx - width
    return text(t, x, cy - h / 2, width, h, size, color, align=align, frames=frames)


class WordLayout:
    """Where a word, its pieces and its gap boxes stand on the sentence card."""

    def __init__(self, word, gap_places, size):
        self.word = word
        self.size = size
        self.gap_places = sorted(gap_places)
        self.gap_w = round(size * 0.72)
        self.gap_h = round(size * 0.96)

    def pieces(self, open_places):
        """The word cut at its open gaps: the texts between them, right to left, each with the
        connecting strokes that its neighbours' joins need."""
        ls = letters_of(self.word)
        cuts = sorted(open_places)
        parts, start = [], 0
        for place in cuts:
            i = place - 1
            t = ''.join(c + m for c, m in ls[start:i])
            if i > 0 and joins_next(ls[i - 1][0]):
                t += TATWEEL
            if start > 0 and joins_next(ls[start - 1][0]) and start < len(ls) and joins_previous(ls[start][0]):
                t = TATWEEL + t
            parts.append(t)
            start = i + 1
        t = ''.join(c + m for c, m in ls[start:])
        if start > 0 and start < len(ls) and joins_next(ls[start - 1][0]) and joins_previous(ls[start][0]):
            t = TATWEEL + t
        parts.append(t)
        return parts

    def width(self, open_places):
        return sum(text_width(p, self.size) for p in self.pieces(open_places)) + self.gap_w * len(open_places)

    def whole_width(self):
        return text_width(self.word, self.size)

    def slot_width(self):
        return max(self.width(self.gap_places), self.whole_width())

    def art(self, right, open_places):
        """The word's drawing with these gaps open, its right edge at `right`: pieces and boxes,
        and the place of each box's centre."""
        slot = self.slot_width()
        if not open_places:
            return [text_item(self.word, right - slot / 2, WORD_Y, self.size)], {}
        pieces = self.pieces(open_places)
        total = self.width(open_places)
        x = right - (slot - total) / 2   # the drawing is centred in its slot
        items, boxes = [], {}
        for i, piece in enumerate(pieces):
            if piece:
                w = text_width(piece, self.size)
                # Each piece is fixed at the edge that meets the next box, so the joins touch it.
                if i < len(open_places):
                    edge = x - w
                    items.append(text_item(piece, edge, WORD_Y, self.size, align='left', width=w * 2 + 40))
                else:
                    items.append(text_item(piece, x, WORD_Y, self.size, align='right', width=w * 2 + 40))
                x -= w
            if i < len(open_places):
                cx = x - self.gap_w / 2
                boxes[sorted(open_places)[i]] = (cx, WORD_Y + self.size * 0.08)
                items.append(rect(cx - self.gap_w / 2, WORD_Y + self.size * 0.08 - self.gap_h / 2, self.gap_w,
                                  self.gap_h, fill=GAP_FILL, stroke=GAP_LINE, sw=3, radius=10))
                x -= self.gap_w
        return items, boxes


def sentence_layout(n):
    s = SENTENCES[n]
    places = {k: [g['place'] for g in s['gaps'] if g['word'] == k] for k in (1, 2, 3)}
    size = WORD_SIZE
    while True:
        words = [WordLayout(w, places[k + 1], size) for k, w in enumerate(s['words'])]
        spacing = 48
        total = sum(w.slot_width() for w in words) + spacing * 2
        if total <= CARD[2] - 64 or size <= 50:
            break
        size -= 4
    right = CARD[0] + CARD[2] / 2 + total / 2
    rights = []
    for w in words:
        rights.append(right)
        right -= w.slot_width() + spacing
    return words, rights


# --- shared symbols ------------------------------------------------------------------------------

def common_symbols():
    cx, cy, w, h = CARD
    tx, ty, tw, th = TRAY
    card = symbol('MLG_SentenceCard', art=[
        rect(cx + 6, cy + 8, w, h, fill='#00000022', radius=30),
        rect(cx, cy, w, h, fill=CARD_FILL, stroke=CARD_LINE, sw=6, radius=30)])
    tray = symbol('MLG_Tray', art=[
        rect(tx + 5, ty + 8, tw, th, fill='#00000026', radius=34),
        rect(tx, ty, tw, th, fill='#f6d6a8', stroke='#b5835a', sw=6, radius=34),
        rect(tx + 18, ty + th - 30, tw - 36, 12, fill='#e4b887', radius=6)])
    highlight = symbol('MLG_WordHighlight', art=[rect(-1, -1, 2, 2, fill='#ffe9a6')])
    # The gap the child drops into: a ring that breathes while the exercise waits.
    glow = symbol('MLG_DropTargetGlow', art=[rect(-36, -46, 72, 92, stroke='#f4a261', sw=5, radius=14)])
    target = symbol('MLG_DropTarget', frames=40, children=[
        place('MLG_DropTargetGlow', 'glowMC', keys=[(1, {'alpha': 0.25}, 'easeOutSine'),
                                                        (20, {'alpha': 1}, 'easeOutSine'), (40, {'alpha': 0.25}, None)])],
        art=[rect(-32, -42, 64, 84, fill='#fff7d6aa', radius=12)])
    ring = symbol('MLG_TileRing', art=[circle(0, 0, 62, stroke='#52b788', sw=8)])
    stars = symbol('MLG_TileStars', art=props.fitted('sparkles', -52, -50, 36) + props.fitted('star', 54, -44, 30)
                   + props.fitted('sparkles', 46, 52, 28))
    cross = symbol('MLG_TileCross', art=[circle(0, 0, 60, stroke='#e63946', sw=7)])
    sparkle = symbol('MLG_SentenceSparkle', frames=24, children=[
        place('MLG_TileStars', keys=[(1, {'scaleX': 0.6, 'scaleY': 0.6, 'alpha': 0}, 'easeOutCubic'),
                                         (8, {'scaleX': 1.6, 'scaleY': 1.6, 'alpha': 1}, 'linear'),
                                         (24, {'scaleX': 2, 'scaleY': 2, 'alpha': 0}, None)])])
    holder = {'name': 'MissingLetterGamesMC', 'class': 'GameRootMC', 'frames': 38,
              'children': [place('MLG_Level%d' % n, 'missingLetterLevelMC', frames=(n + 10, n + 10), depth=n)
                           for n in range(1, 29)]}
    return [card, tray, highlight, glow, target, ring, stars, cross, sparkle, holder]


TILE_FRAMES = 40
CORRECT, CORRECT_END, WRONG, WRONG_END = 2, 20, 21, 40


def tile_symbols(n):
    """The tile of letter n, its plate and its letter drawings."""
    w, h, drawings = tile_layout(n)
    letters = symbol('MLG_%d_Letters' % n, frames=max(drawings), art=[drawings[f] for f in sorted(drawings)])
    plate = symbol('MLG_%d_TilePlate' % n, art=[
        rect(-w / 2 + 2, -h / 2 + 6, w, h, fill='#00000024', radius=24),
        rect(-w / 2, -h / 2, w, h, fill='#ffffff', stroke='#6d597a', sw=TILE_LINE, radius=24)])
    # The cross is drawn round the smallest plate and grows with a larger one.
    grow = max(w, h) / TILE_SIDE
    shake = [(WRONG, {'x': 0}, 'linear'), (WRONG + 3, {'x': -12}, 'linear'), (WRONG + 6, {'x': 12}, 'linear'),
             (WRONG + 9, {'x': -9}, 'linear'), (WRONG + 12, {'x': 7}, 'linear'), (WRONG + 15, {'x': 0}, None)]
    children = [
        place('MLG_%d_TilePlate' % n, 'plateMC', keys=[(1, {'alpha': 1}, None), (CORRECT + 8, {'alpha': 1}, 'linear'),
                                                    (CORRECT_END - 2, {'alpha': 0}, None), (WRONG, {'alpha': 1}, None)]
                  + shake[1:]),
        place('MLG_%d_Letters' % n, 'letterArtMC', keys=shake),
        place('MLG_TileRing', 'ringMC', frames=(CORRECT, CORRECT_END),
                  keys=[(CORRECT, {'scaleX': 0.7, 'scaleY': 0.7, 'alpha': 1}, 'easeOutCubic'),
                        (CORRECT_END, {'scaleX': 1.5, 'scaleY': 1.5, 'alpha': 0}, None)]),
        place('MLG_TileStars', 'starsMC', frames=(CORRECT, CORRECT_END),
                  keys=[(CORRECT, {'scaleX': 0.5, 'scaleY': 0.5, 'alpha': 0}, 'easeOutCubic'),
                        (CORRECT + 6, {'scaleX': 1.1, 'scaleY': 1.1, 'alpha': 1}, 'linear'),
                        (CORRECT_END, {'alpha': 0}, None)]),
        place('MLG_TileCross', 'crossMC', frames=(WRONG, WRONG + 15),
                  keys=[(WRONG, {'scaleX': grow, 'scaleY': grow, 'alpha': 1}, 'linear'), (WRONG + 15, {'alpha': 0}, None)]),
    ]
    tile = symbol('MLG_%d_Button' % n, frames=TILE_FRAMES, labels=[('correct', CORRECT), ('wrong', WRONG)],
                  children=children)
    tile['cues'] = ['1 self stop', '%d self stop' % CORRECT_END, '%d self stop' % WRONG_END]
    # A refused tile stays out of play for the rest of its exercise: it rests greyed.
    tile['children'][0]['keys'][-1]['color'] = {'tint': '#9e9e9e', 'amount': 0.55}
    return [letters, plate, tile]


def tile_name(n, d):
    return 'but%d' % d if n == 1 else 'but%d_%d' % (d, n)


def exercise_tiles(n, gap_index, art):
    """The digits of the tiles an exercise clip holds: as many as the letter may, the right one
    among them, and never two that look alike (the right one shows the gap's drawing `art`)."""
    right = art % 100
    drawings = dict(tile_drawings(n))
    drawings[right] = drawings[art]
    digits = list(range(1, min(MAX_TILES[n], 4) + 1))
    # Where two tiles would look alike, the gaps take turns in which of them they show.
    digits = digits[gap_index % len(digits):] + digits[:gap_index % len(digits)]
    chosen = []
    for d in digits:
        if any(drawings[d] == drawings[c] for c in chosen):
            continue
        chosen.append(d)
    if right not in chosen:
        clash = next(c for c in chosen if drawings[c] == drawings[right])
        chosen[chosen.index(clash)] = right
    # Letters with four tiles show three in some gaps, so each gap looks different.
    if len(chosen) == 4 and gap_index % 2 == 1:
        drop = next(d for d in reversed(chosen) if d != right)
        chosen.remove(drop)
    return sorted(chosen)


def tray_positions(count, seed, plate_width=TILE_SIDE):
    step = max(TILE_STEP, plate_width + TILE_GAP)
    assert (count - 1) * step + plate_width <= TRAY[2] - 2 * TILE_GAP, (count, plate_width)
    xs = [TRAY_CENTRE[0] + (i - (count - 1) / 2) * step for i in range(count)]
    # A fixed shuffle per gap, so the right tile is not always in the same place.
    order = list(range(count))
    for i in range(count - 1, 0, -1):
        seed = (seed * 1103515245 + 12345) % 2147483648
        j = seed % (i + 1)
        order[i], order[j] = order[j], order[i]
    return [xs[k] for k in order]


# --- one level -------------------------------------------------------------------------------------



def animal_instance(n):
    """The instance name of letter n's animal on its level: 'lionML1'."""
    return '%sML%d' % (LETTERS[n - 1]['animalStem'], n)

REVEAL_FRAMES = 12
WHOLE_AFTER = 15        # frames from a right drop to the whole word: the tile's glide into the gap
EXERCISE_STAY = 60      # frames an exercise clip stays after its right drop (it fades by 57)
SECOND_GAP_ENTRY = 28   # frames from the first gap's drop to the second gap's clip


def level_symbols(lv):
    n = lv.n
    fl = lv.flow
    f = fl.f
    end = f['lastStop']
    s = SENTENCES[n]
    words, rights = sentence_layout(n)
    kids = [place('Background%d' % n, 'backgroundMC', depth=0)]
    extra = []
    if n == 28:
        kids.append(place('MLG_Level28_Pond', 'pondMC', depth=2))
        extra += pond_symbols()
    framed = [place('MLG_SentenceCard', 'sentenceCardMC', depth=5),
              place('MLG_Tray', 'trayMC', depth=6)]
    kids += framed
    if n == 28:
        kids.append(place('MLG_Level28_LilyPad', 'lilliPad', depth=60, x=ANIMAL_AT[0] - 30, y=ANIMAL_AT[1] - 14))
    else:
        kids.append(place(LETTERS[n - 1]['animalClass'], animal_instance(n), depth=60, x=ANIMAL_AT[0],
                          y=ANIMAL_AT[1]))
    if 'sparkle' in f:
        framed.append(place('MLG_SentenceSparkle', 'sparkleMC', frames=(f['sparkle'], f['sparkle'] + 23), depth=62,
                            x=CARD[0] + CARD[2] / 2, y=WORD_Y))
        kids.append(framed[-1])

    gaps = s['gaps']
    done = fl.done
    word_of_gap = [g['word'] for g in gaps]
    reveal = f['sentence']
    gap_boxes = {}
    for k, (w, right) in enumerate(zip(words, rights), start=1):
        gap_ids = [i for i, g in enumerate(gaps) if g['word'] == k]
        slot = w.slot_width()
        # The word being asked for sits on a light band, from its voice to its last right drop.
        band_from, band_to = f['word%d' % k], min(done[gap_ids[-1]] + WHOLE_AFTER - 1, end)
        hl = place('MLG_WordHighlight', 'wordHighlight%d' % k, frames=(band_from, band_to), depth=7,
                       x=right - slot / 2, y=WORD_Y + 4,
                       keys=[(band_from, {'scaleX': (slot + 36) / 2, 'scaleY': 62, 'alpha': 0}, 'easeOutCubic'),
                             (band_from + 8, {'alpha': 1}, None)])
        kids.append(hl)
        framed.append(hl)
        # One drawing per state of the word: all its gaps open, then one fewer after each right drop.
        open_places = [gaps[i]['place'] for i in gap_ids]
        state_from = reveal
        for j, gi in enumerate([None] + gap_ids):
            if gi is not None:
                open_places = [p for p in open_places if p != gaps[gi]['place']]
                state_from = done[gi] + WHOLE_AFTER
            nxt = gap_ids[j] if j < len(gap_ids) else None
            state_to = min(done[nxt] + WHOLE_AFTER - 1, end) if nxt is not None else end
            name = 'MLG_%d_Word%d_%d' % (n, k, j)
            items, boxes = w.art(right, open_places)
            # The gap asked for next is where this state draws it.
            if nxt is not None:
                gap_boxes[nxt] = boxes[gaps[nxt]['place']]
            if gi is not None:
                # The filled word lies over the exercise that filled it, on its own plate.
                items.insert(0, rect(right - slot - 30, WORD_Y - 76, slot + 60, 152, fill=CARD_FILL, radius=20))
            extra.append(symbol(name, art=items))
            depth = 10 + k if gi is None else 105 + 10 * gi
            if gi is None:
                keys = [(state_from, {'alpha': 0}, 'easeOutCubic'), (state_from + REVEAL_FRAMES, {'alpha': 1}, None)]
                kids.append(place(name, 'word%dMC' % k, frames=(state_from, state_to), depth=depth, keys=keys))
            else:
                kids.append(place(name, 'word%dMC' % k, frames=(state_from, state_to), depth=depth))
            framed.append(kids[-1])

    # The exercise clips, one per gap.
    for gi, gap in enumerate(gaps):
        k = gap['word']
        first_of_word = word_of_gap.index(k) == gi
        entry = f['word%d' % k] if first_of_word else done[gi - 1] + SECOND_GAP_ENTRY
        assert gi == 0 or entry > done[gi - 1]
        stop = fl.stops[gi][1]
        assert entry < stop, (n, gi)
        inst = 'mlg_%d_%d' % (n, k) + ('' if first_of_word else '_part2')
        sym = 'MLG_%d_Exercise%d' % (n, gi + 1)
        kids.append(place(sym, inst, frames=(entry, min(done[gi] + EXERCISE_STAY, end)), depth=100 + 10 * gi))
        framed.append(kids[-1])
        cx, cy = gap_boxes[gi]
        digits = exercise_tiles(n, gi, gap['art'])
        xs = tray_positions(len(digits), n * 31 + gi * 7 + 3, tile_layout(n)[0])
        ex_kids = [place('MLG_DropTarget', 'dropTargetMC', x=cx, y=cy),
                   place('MLG_%d_Letters' % n, 'letterArtMC', x=cx, y=cy, alpha=0.2,
                             scaleX=words[k - 1].size / 72, scaleY=words[k - 1].size / 72)]
        for d, x in zip(digits, xs):
            ex_kids.append(place('MLG_%d_Button' % n, tile_name(n, d), x=x, y=TRAY_CENTRE[1]))
        extra.append(symbol(sym, cls='MissingLetterExercise', children=ex_kids))

    for p in framed:
        layout.moved(p, FRAME_SCALE, FRAME_X, FRAME_Y)
    level = symbol('MLG_Level%d' % n, frames=end, labels=fl.labels(), children=kids)
    level['cues'] = cue_lines(lv)
    return [level] + extra + tile_symbols(n)


def cue_lines(lv):
    n = lv.n
    fl = lv.flow
    actor = 'lilliPad.caterpillarML28' if n == 28 else animal_instance(n)
    flow = fl.flow_cues(actor)
    if n == 27:
        flow.append((1, 'batML27.shadowMC visible false'))
    gestures = [(fr, cues.gesture_cue(op)) for fr, op in lv.gestures]
    if n == 28:
        gestures.append((13, 'lilliPad.caterpillarML28.toolMC gotoAndStop paddle'))
    out = []
    by_frame = {}
    for fr, line in flow:
        by_frame.setdefault(fr, [[], []])[0].append(line)
    for fr, line in gestures:
        by_frame.setdefault(fr, [[], []])[1].append(line)
    for fr in sorted(by_frame):
        first, then = by_frame[fr]
        # Flow cues first (the actor slot before any gesture), then the gestures in the order placed;
        # a prop after the body move that brings it up.
        for line in first + then:
            out.append('%d %s' % (fr, line))
    return out


def pond_symbols():
    fish = symbol('MLG_Level28_Fishes_FishBody', frames=3, art=[
        a for i, name in enumerate(['fish', 'tropical-fish', 'blowfish'])
        for a in props.fitted(name, 0, 0, 44, frames=(i + 1, i + 1))])
    swims = []
    lift = ANIMAL_AT[1] - 646  # the pond lies under the lily pad, where the animal stands
    for i, (x0, x1, y) in enumerate([(620, 980, 652 + lift), (960, 660, 680 + lift), (700, 900, 702 + lift)]):
        swims.append(place('MLG_Level28_Fishes_FishBody', 'fishBody%d' % (i + 1),
                           keys=[(1, {'x': x0, 'y': y, 'scaleX': 1 if x1 < x0 else -1}, 'easeInOutQuart'),
                                 (90, {'x': x1}, 'easeInOutQuart'), (180, {'x': x0}, None)]))
    fishes = symbol('MLG_Level28_Fishes', frames=180, children=swims)
    pond = symbol('MLG_Level28_Pond', children=[place('MLG_Level28_Fishes', 'fishesMC')],
                  art=props.placed('pond', 800, 676 + lift))
    pad = symbol('MLG_Level28_LilyPad', children=[place('CaterpillarActor', 'caterpillarML28', y=-6)],
                 art=props.placed('lily-pad'))
    return [fish, fishes, pond, pad]


# --- writing ---------------------------------------------------------------------------------------

def main():
    write('Common.json', common_symbols())
    for lv in cues.build():
        write('MLG_Level%d.json' % lv.n, level_symbols(lv))


if __name__ == '__main__':
    main()

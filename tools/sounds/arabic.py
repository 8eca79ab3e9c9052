"""The Arabic text that the speech engine is handed: the words as the tables write them, fully
vowelled, respelt where espeak-ng would misread them, so that every word is said as a teacher
reads it. Each rule mends one misreading; speech_text applies them all.

The engine's own reading of a text, `espeak-ng -v ar -x -q`, shows what each rule is for; the
maker's tests hold every letter name, syllable and word of tools/data/ to it.
"""

import re

TATWEEL = '\u0640'
SHADDA = '\u0651'
SUKUN = '\u0652'
FATHA = '\u064e'
TAA_MARBUTA = '\u0629'
HAA = '\u0647'
ALIF = '\u0627'
ALIF_WASLA = '\u0671'
LAM = '\u0644'
# The short vowels and the doubled endings (tanween) that a letter can carry.
VOWEL_MARKS = '\u064b\u064c\u064d\u064e\u064f\u0650'
MARKS = VOWEL_MARKS + SHADDA + SUKUN + '\u0670'
LETTER = '[\u0621-\u064a\u0671]'
UNIT = re.compile('(%s)([%s]*)' % (LETTER, MARKS))
# One-letter words that join the article: bi-, wa-, fa-, ka-.
PREFIXES = '\u0628\u0648\u0641\u0643'


def units(word):
    """The word as [letter, marks] pairs; anything else (punctuation, tatweel) as [char, '']."""
    out = []
    at = 0
    for m in UNIT.finditer(word):
        out.extend([c, ''] for c in word[at:m.start()])
        out.append([m.group(1), m.group(2)])
        at = m.end()
    out.extend([c, ''] for c in word[at:])
    return out


def article_lam(u):
    """Where the article's lam stands in a word, and where its alif does (None when the spelling
    has none), or (None, None) when the word does not begin with the article: al-, bi-l-, wa-l-,
    fa-l-, ka-l- (written with alif) and li-l- (without)."""
    letters = [c for c, _ in u]
    if letters[:2] == [ALIF, LAM]:
        return 1, 0
    if len(u) > 2 and letters[0] in PREFIXES and u[0][1] and letters[1:3] == [ALIF, LAM]:
        return 2, 1
    if letters[:2] == [LAM, LAM] and u[0][1]:
        return 1, None
    return None, None


def geminate(word):
    """A shadda is read as its letter said twice, the second time with the letter's vowel.
    The engine reads a vowel written before the shadda (the order Unicode keeps) only after it,
    and so drops it, and it mangles a doubled letter after the article; so every doubled letter
    is written out twice, the first with sukun: تُفَّاح as تُفْفَاح. After the article a doubled
    letter (a sun letter) takes the place of the article's lam, which is not said: الشَّمْس as
    اَشْشَمْس, بِالشَّمْس as بِشْشَمْس, لِلشَّمْس as لِشْشَمْس."""
    u = units(word)
    if not any(SHADDA in marks for _, marks in u):
        return word
    lam, alif = article_lam(u)
    out = []
    for i, (letter, marks) in enumerate(u):
        if SHADDA not in marks:
            out.append(letter + marks)
            continue
        vowels = marks.replace(SHADDA, '')
        if lam is not None and i == lam + 1:
            del out[lam]  # the article's lam is said as this letter
            if alif == 0:
                out[0] = ALIF + FATHA  # the article at the start of a word: "a-"
            elif alif is not None:
                del out[alif]  # after bi-, wa-, ...: the article's alif is not said
        out.append(letter + SUKUN + letter + vowels)
    return ''.join(out)


def connecting_alif(word):
    """After bi-, wa-, fa- or ka- the article's alif is not said (bil-fānūs): the engine reads a
    plain alif there as a long ā (bi-ā-l-fānūs), so it is written as the connecting alif ٱ."""
    u = units(word)
    lam, alif = article_lam(u)
    if lam is None or alif != 1 or SUKUN not in u[lam][1]:
        return word
    return word[0] + u[0][1] + ALIF_WASLA + word[len(u[0][0] + u[0][1]) + 1:]


def pause_form(word):
    """A word said on its own ends in its pause form: a final taa marbuta without a vowel mark
    sounds as a soft h (tuffāḥah, not tuffāḥat), which the engine says only when it is written as
    haa. A marked one (ةٌ) is read as written."""
    return re.sub(TAA_MARBUTA + '$', HAA, word)


def lone_syllable(word):
    """A letter with its vowel, alone, is read as the letter with the name of its mark by the
    engine (تَ as t + "fatha"); a tatweel after it keeps it a syllable."""
    u = units(word)
    if len(u) == 1 and u[0][1]:
        return word + TATWEEL
    return word


RULES = [geminate, connecting_alif, pause_form, lone_syllable]
WORD = re.compile('[\u0621-\u0652\u0670\u0671]+')


def speech_text(text):
    """The text with every rule applied to each word."""
    def one(m):
        word = m.group(0)
        for rule in RULES:
            word = rule(word)
        return word
    return WORD.sub(one, text)

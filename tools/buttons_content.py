#!/usr/bin/env python3
"""Writes the drawn content of the touch buttons and menus: content/buttons/*.json and
content/menus/*.json. Standard library only; run it from anywhere and commit its output:

    python3 tools/buttons_content.py [OUT]    # OUT stands for content/, the default

The frame numbers, labels and instance names here are the contract with game/vem and
game/buttons: code stops, jumps and reaches children by them. Motion of a clip that code moves,
scales, shows or hides is keyframed inside that clip's own timeline, never by its parent.
"""

from kit import data
from kit.art import framed, rect, text
from kit.output import ROOT, write
from kit.svg import Drawing
from kit.timeline import key, place, symbol

# The drawings of the controls: one SVG file each, 64 units across for a round button.
CONTROLS = ROOT / "art" / "controls"
DRAWINGS = {}


def drawing(name):
    if name not in DRAWINGS:
        DRAWINGS[name] = Drawing(CONTROLS / (name + ".svg"))
    return DRAWINGS[name]


def drawn(name, scale=1.0, part=None, **kw):
    """The art items of a control's drawing (or one part of it), scaled about its origin."""
    return drawing(name).items(part, scale=scale, **kw)

# The 28 letters in alphabet order; letter i is entry i - 1.
LETTERS = [l["letter"] for l in data.letters()]

# One bright colour per letter, going round the colour wheel so neighbours differ.
CELL_COLOURS = [
    "#ffadad", "#ffd6a5", "#fdffb6", "#caffbf", "#9bf6ff", "#a0c4ff", "#bdb2ff",
    "#ffc6ff", "#ffb4a2", "#f9c74f", "#90be6d", "#43aa8b", "#4cc9f0", "#b5a1ff",
    "#ff99c8", "#fcf6bd", "#d0f4de", "#a9def9", "#e4c1f9", "#f7a072", "#eddea4",
    "#b8e0d2", "#95b8d1", "#f4acb7", "#ffcad4", "#d8e2dc", "#ffe5d9", "#cdb4db",
]
assert len(CELL_COLOURS) == 28

# The activities in story order, with the picture and colour of their menus.
ACTIVITIES = data.table("activities")["activities"]
TYPES = [a["type"] for a in ACTIVITIES]
TYPE_ICONS = {a["type"]: a["icon"] for a in ACTIVITIES}
TYPE_COLOURS = {a["type"]: a["colour"] for a in ACTIVITIES}


def activity_picture(t, r):
    """The activity's picture on its disc, r units in radius."""
    return drawn(TYPE_ICONS[t], r / 32)


# --- touch buttons --------------------------------------------------------------------------

# The top menus keep to one band at the top of the screen: every button, the Next button at the
# height of its pulse and the lantern stay within 104 units of the menus' top, the band that
# docs/layout.md keeps activities out of.
TOP_BUTTON_R = 36       # pause, replay, skip, back one game, leave
TOP_BUTTON_Y = 48
TOP_BUTTON_STEP = 86    # centre to centre, from the left edge
NEXT_R = 42
NEXT_Y = 50
# The lantern hangs in the right menu's corner, drawn smaller than its art.
LANTERN_X, LANTERN_Y, LANTERN_SCALE = -64, 52, 0.55
LEAVE_X = -172


def round_face(name, control, r=38):
    """A round control: its drawing (a strong disc, a white picture, a soft shadow) r units in radius."""
    return symbol(name, art=drawn(control, r / 32))


def begin_face(name, outline):
    # The word is set by the game; the drawing leaves its place on the pill's left.
    art = drawn("begin", hidden=outline)
    art.append(text("ابدأ", -118, -46, 150, 88, 48, color="#ffffff", bold=True))
    return symbol(name, art=art)


def short_button(name, face):
    """Buttons that rest on frame 1 and stop at 8 and 15: "down" 2..8 and "up" 9..15 hold."""
    return symbol(name, frames=15, labels=[("down", 2), ("up", 9)],
                  children=[place(face, "artMC")])


def looping_button(name, face):
    """Next, Pause and Replay: rest on 1; "down" 2..8, "up" 9..15; "animateIn" 16..39 runs on
    into "animationLoop" 40..58, which frame 58 closes; "animateInNoLoop" 59..70; "hide" 71..83.
    Only the art child moves: the button's own scale and visibility belong to code."""
    keys = [
        key(1, scaleX=1, scaleY=1, alpha=1),
        key(16, "easeOutCubic", scaleX=0, scaleY=0, alpha=0),
        key(26, "easeOutQuad", scaleX=1.2, scaleY=1.2, alpha=1),
        key(32, scaleX=1, scaleY=1),
        key(40, "easeInOutQuart", scaleX=1, scaleY=1),
        key(49, "easeInOutQuart", scaleX=1.12, scaleY=1.12),
        key(58, scaleX=1, scaleY=1),
        key(59, "easeOutCubic", scaleX=0, scaleY=0, alpha=0),
        key(66, "easeOutQuad", scaleX=1.15, scaleY=1.15, alpha=1),
        key(70, scaleX=1, scaleY=1),
        key(71, "easeInCubic", scaleX=1, scaleY=1, alpha=1),
        key(83, scaleX=0, scaleY=0, alpha=0),
    ]
    return symbol(name, frames=83,
                  labels=[("down", 2), ("up", 9), ("animateIn", 16), ("animationLoop", 40),
                          ("animateInNoLoop", 59), ("hide", 71)],
                  children=[place(face, "artMC", keys=keys)])


def buttons_family():
    faces = [
        # Going on, stopping, again, past the telling, back a game, leaving: each its own picture
        # and colour; leaving is the way home, drawn as home.
        round_face("NextButtonArt", "next", r=NEXT_R),
        round_face("PauseButtonArt", "pause", r=TOP_BUTTON_R),
        round_face("ReplayButtonArt", "replay", r=TOP_BUTTON_R),
        round_face("SkipButtonArt", "skip", r=TOP_BUTTON_R),
        round_face("SkipBackButtonArt", "back", r=TOP_BUTTON_R),
        round_face("BackButtonArt", "home", r=TOP_BUTTON_R),
        round_face("HomeButtonArt", "home", r=42),
        round_face("ColoringEmailButtonArt", "mail", r=42),
        round_face("ColoringSavePhotoButtonArt", "camera", r=42),
        begin_face("BeginButtonArt", outline=False),
        begin_face("BeginButtonwithOutlineArt", outline=True),
    ]
    buttons = [
        short_button("BackButton", "BackButtonArt"),
        short_button("BeginButton", "BeginButtonArt"),
        short_button("BeginButtonwithOutline", "BeginButtonwithOutlineArt"),
        short_button("HomeButton", "HomeButtonArt"),
        looping_button("NextButton", "NextButtonArt"),
        looping_button("PauseButton", "PauseButtonArt"),
        looping_button("ReplayButton", "ReplayButtonArt"),
        symbol("SkipButton", children=[place("SkipButtonArt", "artMC")]),
        # The back-one-game button of the full top menu: a skip button whose name holds "back".
        symbol("SkipBackButton", cls="SkipButton", children=[place("SkipBackButtonArt", "artMC")]),
        symbol("ColoringEmailButton", children=[place("ColoringEmailButtonArt", "artMC")]),
        symbol("ColoringSavePhotoButton", children=[place("ColoringSavePhotoButtonArt", "artMC")]),
    ]
    return faces + buttons


# --- letter menu ----------------------------------------------------------------------------

# The story page grows with the content scale while the two children, standing beside it, only
# move apart a little: a board of these sizes leaves their faces free on screens up to 16:9.
# The story page grows by the content scale, the children only by as much and 30 apart, so on
# the widest screens the page must be narrow: four cells a row, clear of the children's faces
# from 5:4 to 21:9 (docs/layout.md).
CELL = 72           # side of a letter cell: the tile drawing (82 across) is drawn this size
COL_STEP = 80       # cell centres, right to left, a gap between the tiles
ROW_STEP = 76
# The rows sit this far below the page's centre, so that the top row stays clear of the tab with
# the activity's picture.
ROWS_DOWN = 14
COLUMNS = 4
PAGE_SPACING = 1400  # page 2 stands this far left of page 1, beyond the widest window
# The letter menu stands in stage coordinates: the main timeline places it at (0, 0), and its
# page centre is here on the stage.
PAGE_CENTRE = (512, 395)
# The page buttons keep to the screen's sides above the children's heads.
PAGE_BUTTON_Y = 220


def cell_positions(count):
    """Cell centres on a page, first letter at the top right, rows of COLUMNS; a short last row
    is centred."""
    out = []
    rows = (count + COLUMNS - 1) // COLUMNS
    for i in range(count):
        row, col = divmod(i, COLUMNS)
        in_row = min(COLUMNS, count - row * COLUMNS)
        first = (in_row - 1) * COL_STEP / 2
        out.append((round(first - col * COL_STEP), round(ROWS_DOWN - ROW_STEP * (rows - 1) / 2 + row * ROW_STEP)))
    return out


# A locked letter: the tile turns to stone and its letter to a grey that keeps 4:1 against it, the
# padlock stands on the tile's top left corner, half over its edge, clear of every letter.
LOCKED_LETTER = "#6f6a64"
LOCK_AT = (-34, -34)


def letter_menu_family():
    half = CELL // 2
    letter_art = symbol("MenuLetterArt", frames=28, art=[
        text(l, -half, -half - 8, CELL, CELL, 50, color="#1d3557", bold=True, frames=(i + 1, i + 1))
        for i, l in enumerate(LETTERS)])
    tile = CELL / 82
    shadow, face, light = (drawn("tile", tile, part=p) for p in ("shadow", "face", "light-face"))
    colour_art = symbol("MenuColorArt", frames=28, art=[
        item for i, c in enumerate(CELL_COLOURS)
        for item in framed(shadow + [dict(face[0], fill=c)] + light, (i + 1, i + 1))])
    veil = symbol("MenuLockVeil", art=drawn("tile", tile, part="locked", hidden=True))
    lock = symbol("MenuLockArt", children=[place("MenuLockBadge", "badge", x=LOCK_AT[0], y=LOCK_AT[1])])
    badge = symbol("MenuLockBadge", art=drawn("lock", 0.9))
    # A cell: open on frame 1, locked at "locked" (frame 2): stone, its letter grey, a padlock.
    cell = symbol("MenuButton", cls="VemTouchButton", frames=2, labels=[("locked", 2)], children=[
        place("MenuColorArt", "colorMC", frames=(1, 2)),
        place("MenuLockVeil", "lockVeil", frames=(2, 2), pointer=False),
        place("MenuLetterArt", "letterMC", frames=(1, 2),
              keys=[key(1), key(2, color={"tint": LOCKED_LETTER, "amount": 1})]),
        place("MenuLockArt", "lockMC", frames=(2, 2), pointer=False),
    ])

    # Page backgrounds: frame 1 is the story look; each type's stretch recolours the card and
    # brings in the type's picture on the tab, ending on a stop (MenuPageBackground).
    stretch = 8
    bg_labels = [(t, 2 + i * stretch) for i, t in enumerate(TYPES)]
    bg_frames = 1 + len(TYPES) * stretch
    tab_y = drawing("menu-page").point("tab-front")[1]
    page_parts = {p: drawn("menu-page", part=p) for p in ("shadow", "tab", "panel", "tab-front")}

    def page_art(fill, edge, frames):
        paint = dict(fill=fill, stroke=edge)
        return framed(page_parts["shadow"] + [dict(page_parts["tab"][0], **paint), dict(page_parts["panel"][0], **paint),
                                              dict(page_parts["tab-front"][0], fill=fill)], frames)

    bg_art = page_art("#fff3d6", "#f4a261", (1, 1))
    bg_children = [place("MenuTypeIcon_intro", "storyIcon", frames=(1, 1), pointer=False, y=tab_y)]
    for t, start in bg_labels:
        span = (start, start + stretch - 1)
        bg_art += page_art(TYPE_COLOURS[t], "#6d597a", span)
        bg_children.append(place("MenuTypeIcon_" + t, t + "Icon", frames=span, pointer=False, keys=[
            key(start, "easeOutBounce", y=tab_y, scaleX=0.2, scaleY=0.2),
            key(start + stretch - 2, y=tab_y, scaleX=1, scaleY=1)]))
    icons = [symbol("MenuTypeIcon_" + t, art=activity_picture(t, 30)) for t in TYPES]
    background = symbol("MenuPageBackground", frames=bg_frames, labels=bg_labels,
                        children=bg_children, art=bg_art)

    def page(name, bg_name, first, count):
        children = [place("MenuPageBackground", bg_name, pointer=False)]
        for i, (x, y) in enumerate(cell_positions(count)):
            children.append(place("MenuButton", "b_%d" % (first + i), x=x, y=y))
        return symbol(name, children=children)

    page1 = page("MenuPage1", "backgroundMC1", 1, 15)
    page2 = page("MenuPage2", "backgroundMC2", 16, 13)
    grid = symbol("Menu15onaPage", children=[
        place("MenuPage1", "menu1MC", x=PAGE_CENTRE[0], y=PAGE_CENTRE[1]),
        place("MenuPage2", "menu2MC", x=PAGE_CENTRE[0] - PAGE_SPACING, y=PAGE_CENTRE[1]),
    ])

    def page_button(name, control):
        # A page with its corner turned: turning a page never looks like leaving (a house).
        return symbol(name, cls="VemTouchButton", art=drawn(control, 44 / 26))

    # Right to left: the next page lies to the left, so its button stands on the left side.
    scroll = symbol("MenuScrollview", frames=20, labels=[("_1-2", 2), ("_2-1", 11)], children=[
        place("Menu15onaPage", "menuMC", keys=[
            key(1, x=0), key(2, "easeInOutQuart", x=0), key(10, x=PAGE_SPACING),
            key(11, "easeInOutQuart", x=PAGE_SPACING), key(20, x=0)]),
        place("MenuScrollviewNextButton", "nextBut", x=62, y=PAGE_BUTTON_Y),
        place("MenuScrollviewPrevButton", "prevBut", x=1024 - 62, y=PAGE_BUTTON_Y),
    ])

    # The letters completed, on a star.
    board_art = drawn("star", 58 / 30)
    board_art += [text(str(n), -45, -16, 90, 50, 36, color="#5d4037", bold=True, font="Comic Neue",
                       frames=(n, n)) for n in range(1, 29)]
    scoreboard = symbol("MainMenuScoreboard", frames=28, art=board_art)

    return ([letter_art, colour_art, veil, lock, badge, cell] + icons +
            [background, page1, page2, grid,
             page_button("MenuScrollviewNextButton", "page-next"),
             page_button("MenuScrollviewPrevButton", "page-back"),
             scroll, scoreboard])


# --- skill menu -----------------------------------------------------------------------------

SKILL_TYPES = [a["type"] for a in ACTIVITIES if a["skillMenu"]]
# The row stands between the two children and, centred, above their heads; at the bottom and
# the home arrow stay within the screen when the menu grows on wide screens.
SKILL_RADIUS = 40
SKILL_X = [172 - 86 * i for i in range(5)]   # button 1 on the right
CENTRE_Y, BOTTOM_Y, HIDDEN_Y = -160, 218, 600
ARROW_Y = 222


def skill_menu_family():
    out = []
    for n, t in enumerate(SKILL_TYPES, start=1):
        out.append(symbol("SkillMenuTypeArt%d" % n, art=activity_picture(t, SKILL_RADIUS)))
        # The menu bounces the button's children, so the art is one centred child.
        out.append(symbol("SkillMenuButton%d" % n, children=[place("SkillMenuTypeArt%d" % n, "artMC")]))

    # The row of the five activities, and the arrowhead that brings it up.
    arrow_art = symbol("SkillArrowMenuButtonArt", art=drawn("skills"))
    # The arrow bobs inside its own timeline; its parent only fades it.
    arrow = symbol("SkillArrowMenuButton", cls="VemTouchButton", frames=24, children=[
        place("SkillArrowMenuButtonArt", "artMC", keys=[
            key(1, "easeInOutQuart", y=0), key(12, "easeInOutQuart", y=-8), key(24, y=0)])])
    out += [arrow_art, arrow]

    labels = [("enter", 2), ("hiddenToCenter", 20), ("centerToBottom", 49), ("menuOnBottom", 73),
              ("exit", 89), ("centerToHidden", 111), ("bottomToHidden", 133)]
    arrow_keys = [
        key(1, alpha=0, visible=False),
        key(2, "easeOutCubic", alpha=0, visible=True),
        key(16, alpha=1),
        key(20, visible=False),
        key(89, "easeInCubic", alpha=1, visible=True),
        key(104, alpha=0),
        key(111, visible=False),
    ]
    children = [place("SkillArrowMenuButton", "arrowButtonMC", y=ARROW_Y, keys=arrow_keys)]
    for i in range(5):
        d = 2 * i  # the row arrives and leaves one button after the other
        keys = [
            key(1, x=SKILL_X[i], y=HIDDEN_Y, visible=False),
            key(20, y=HIDDEN_Y, visible=True),
            key(21 + d, "easeOutCubic", y=HIDDEN_Y),
            key(38 + d, y=CENTRE_Y),
            key(49, "easeInOutQuart", y=CENTRE_Y),
            key(66, y=BOTTOM_Y),
            key(89, y=HIDDEN_Y, visible=False),
            key(111, y=CENTRE_Y, visible=True),
            key(112 + d, "easeInCubic", y=CENTRE_Y),
            key(123 + d, y=HIDDEN_Y),
            key(133, y=BOTTOM_Y, visible=True),
            key(134 + i, "easeInCubic", y=BOTTOM_Y),
            key(140 + i, y=HIDDEN_Y),
        ]
        children.append(place("SkillMenuButton%d" % (i + 1), "skillMenuBut%d" % (i + 1), keys=keys))
    out.append(symbol("SkillMenu2", frames=146, labels=labels, children=children))

    # The older row: code moves the buttons, so they are placed still.
    out.append(symbol("SkillMenu", children=[
        place("SkillMenuButton%d" % (i + 1), "skillMenuBut%d" % (i + 1), x=SKILL_X[i])
        for i in range(5)]))
    return out


# --- top menus, lantern, pause overlay ----------------------------------------------------------

# (label, first frame, last frame) of the lantern's stretches; each ends on a stop.
LANTERN_STRETCHES = [("_1", 12, 36), ("_2", 37, 72), ("_3", 73, 106), ("_4", 107, 142), ("_5", 143, 209)]
LANTERN_PIPS = [(-48 + 24 * k, 82) for k in range(5)]


def lantern_family():
    mid = [(a + (b - a) // 2 if n != "_5" else 161) for n, a, b in LANTERN_STRETCHES]
    # Glass k from the middle of stretch k on (lit a little more at each stage); stage 0 up to the
    # middle of "_1".
    ranges = [(1, mid[0] - 1)] + [(mid[k], (mid[k + 1] - 1) if k + 1 < 5 else 209) for k in range(5)]
    art = drawn("lantern", part="ring") + drawn("lantern", part="hanger")
    for k, (a, b) in enumerate(ranges):
        art += framed(drawn("lantern", part="glass-%d" % k, hidden=True), (a, b))
    for part in ("bars", "cap", "light-cap", "base"):
        art += drawn("lantern", part=part)
    children = [place("LanternSocket", "socket%d" % (k + 1), x=x, y=y, pointer=False)
                for k, (x, y) in enumerate(LANTERN_PIPS)]
    children.append(
        place("LanternFlame", "flameMC", frames=(12, 209), y=-4, pointer=False, keys=[
            key(12, scaleX=0, scaleY=0), key(mid[0] - 8, "easeOutBounce", scaleX=0, scaleY=0),
            key(mid[0] + 4, scaleX=0.4, scaleY=0.4),
            key(mid[1] - 6, "easeOutBounce", scaleX=0.4, scaleY=0.4), key(mid[1] + 6, scaleX=0.55, scaleY=0.55),
            key(mid[2] - 6, "easeOutBounce", scaleX=0.55, scaleY=0.55), key(mid[2] + 6, scaleX=0.7, scaleY=0.7),
            key(mid[3] - 6, "easeOutBounce", scaleX=0.7, scaleY=0.7), key(mid[3] + 6, scaleX=0.85, scaleY=0.85),
            key(mid[4] - 6, "easeOutBounce", scaleX=0.85, scaleY=0.85), key(mid[4] + 6, scaleX=1.05, scaleY=1.05),
        ]))
    for k, (label, a, b) in enumerate(LANTERN_STRETCHES):
        x, y = LANTERN_PIPS[k]
        children.append(place("LanternStar", "star%d" % (k + 1), frames=(mid[k], 209),
                              x=x, y=y, pointer=False, keys=[
                                  key(mid[k], "easeOutBounce", scaleX=0.1, scaleY=0.1),
                                  key(mid[k] + 10, scaleX=1, scaleY=1)]))
    children.append(place("LanternSparkle", "sparkleMC", frames=(161, 209), y=-10, pointer=False, keys=[
        key(161, "easeOutCubic", alpha=0, scaleX=0.4, scaleY=0.4, rotation=-15),
        key(180, "easeInOutQuart", alpha=1, scaleX=1, scaleY=1, rotation=-15),
        key(194, "easeInOutQuart", scaleX=1.1, scaleY=1.1, rotation=15),
        key(208, scaleX=1, scaleY=1, rotation=-15)]))
    labels = [("_0_end", 11)]
    for k, (label, a, b) in enumerate(LANTERN_STRETCHES):
        labels.append((label, a))
        if k < 4:
            labels.append(("_%d_end" % (k + 1), b))
    labels.append(("loop", 180))
    twinkles = [(-52, -40, 30), (50, -30, 26), (0, -78, 24)]
    return [
        symbol("LanternFlame", art=drawn("flame")),
        symbol("LanternSocket", art=drawn("star-socket", 12 / 30)),
        symbol("LanternStar", art=drawn("star", 12 / 30)),
        symbol("LanternTwinkle", art=drawn("sparkle")),
        symbol("LanternSparkle", children=[place("LanternTwinkle", "twinkle%d" % (i + 1), x=x, y=y,
                                                 scaleX=size / 40, scaleY=size / 40)
                                           for i, (x, y, size) in enumerate(twinkles)]),
        symbol("ProgressLantern", frames=209, labels=labels, children=children, art=art),
    ]


def top_menus_family():
    # Left menus stand at the stage's top-left corner, the right one at its top-right corner;
    # each scales about that corner and moves outward by the gutter. Buttons go from the left
    # edge in a row, the Next button last, a little apart.
    def row(buttons):
        first = TOP_BUTTON_R + 12
        kids = [place(sym, name, x=first + i * TOP_BUTTON_STEP, y=TOP_BUTTON_Y) for i, (sym, name) in enumerate(buttons)]
        next_x = first + (len(buttons) - 1) * TOP_BUTTON_STEP + TOP_BUTTON_R + NEXT_R + 20
        return kids + [place("NextButton", "nextButtonMC", x=next_x, y=NEXT_Y)]
    partial = symbol("MainTopMenuLeft_Partial", children=row([
        ("PauseButton", "pauseButtonMC"), ("ReplayButton", "replayButtonMC"), ("SkipButton", "skipButtonMC")]))
    full = symbol("MainTopMenu_Full", children=row([
        ("PauseButton", "pauseButtonMC"), ("ReplayButton", "replayButtonMC"),
        ("SkipBackButton", "backButtonMC"), ("SkipButton", "skipButtonMC")]))
    right = symbol("MainTopMenuRight", children=[
        place("ProgressLantern", "lanternMC", x=LANTERN_X, y=LANTERN_Y, scaleX=LANTERN_SCALE, scaleY=LANTERN_SCALE),
        place("BackButton", "leaveButtonMC", x=LEAVE_X, y=TOP_BUTTON_Y),
    ])
    return [partial, full, right]


def pause_family():
    return [
        symbol("PauseOverlayBackground", art=[rect(-1000, -200, 3024, 1168, fill="#1a1a2ecc")]),
        symbol("PauseOverlayPanel", art=drawn("pause-panel")),
        # The one way on: the go button, big.
        symbol("PauseOverlayResumeButton", cls="VemTouchButton", art=drawn("play", 86 / 32)),
        symbol("PauseOverlay", children=[
            place("PauseOverlayBackground", "deactivatorMC"),
            place("PauseOverlayPanel", "panelMC", x=512, y=384, pointer=False),
            place("PauseOverlayResumeButton", "resumeBut", x=512, y=420),
        ]),
    ]


def main():
    write("buttons/TouchButtons.json", buttons_family())
    write("menus/LetterMenu.json", letter_menu_family())
    write("menus/SkillMenu.json", skill_menu_family())
    write("menus/TopMenus.json", top_menus_family() + lantern_family())
    write("menus/PauseOverlay.json", pause_family())


if __name__ == "__main__":
    main()

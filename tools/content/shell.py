#!/usr/bin/env python3
"""Writes the drawn content of the app shell: the main timeline, the fader, the home and menu
backgrounds (the forms: tools/forms_content.py).

    python3 tools/content/shell.py [OUT]   # rewrites content/shell/*.json, or writes them to OUT

The frames that the code scripts are fixed by game/classes/MainMC*.cpp; the places of the labels
and the art are chosen here.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import main_cues  # noqa: E402
from kit.output import write  # noqa: E402

# Stage 1024 x 768; art that fills the screen reaches past the stage's sides for wide windows.
WIDE_LEFT, WIDE_RIGHT = -700, 1724


def rect(x, y, w, h, fill=None, stroke=None, width=None, radius=None, frames=None):
    a = {"kind": "rect", "x": x, "y": y, "width": w, "height": h}
    if radius:
        a["radius"] = radius
    if fill:
        a["fill"] = fill
    if stroke:
        a["stroke"] = stroke
        a["strokeWidth"] = width or 3
    if frames:
        a["frames"] = list(frames)
    return a


def ellipse(cx, cy, rx, ry, fill=None, stroke=None, width=None):
    a = {"kind": "ellipse", "cx": cx, "cy": cy, "rx": rx, "ry": ry}
    if fill:
        a["fill"] = fill
    if stroke:
        a["stroke"] = stroke
        a["strokeWidth"] = width or 3
    return a


def text(t, x, y, w, h, size, color="#1d3557", font=None, bold=False, align=None, frames=None):
    a = {"kind": "text", "text": t, "x": x, "y": y, "width": w, "height": h, "size": size, "color": color}
    if font:
        a["font"] = font
    if bold:
        a["bold"] = True
    if align:
        a["align"] = align
    if frames:
        a["frames"] = list(frames)
    return a


def glyph(g, cx, cy, size, frames=None):
    a = {"kind": "glyph", "glyph": g, "cx": cx, "cy": cy, "size": size}
    if frames:
        a["frames"] = list(frames)
    return a


def child(symbol, first, last, depth, name=None, x=0, y=0, **extra):
    c = {"symbol": symbol, "frames": [first, last], "depth": depth}
    if name:
        c["name"] = name
    if x:
        c["x"] = x
    if y:
        c["y"] = y
    c.update(extra)
    return c




# --- the main timeline -------------------------------------------------------------------------

MAIN_FRAMES = 1466
HOME_ENTER = 240          # after the sign-up check at 235, before the launch music at 250
START_BUTTON_ENTER = 1057
SKIP_START_BUTTON = 1070
SHOW_STORY, HIDE_STORY, STORY_END = 1174, 1207, 1241
# The skill menu's resting state begins on its autoscale frame, so the children entered anew on
# the return from skill mode take their size and place again.
SHOW_SKILL, SKILL_REST, HIDE_SKILL, SKILL_END = 1242, 1290, 1308, 1341
BLANK = 1342
# (label, first frame, stop frame, top-left menu)
ACTIVITIES = [
    ("intro", 1343, 1385, "MainTopMenuLeft_Partial", "IntrosMC", "introContentMC"),
    ("tracing", 1386, 1406, "MainTopMenu_Full", "TracingGamesMC", "tracingContentMC"),
    ("pick_accent", 1407, 1416, "MainTopMenu_Full", "PickAccentMCs", "pickAccentContentMC"),
    ("pick_object", 1417, 1428, "MainTopMenu_Full", "PickObjectGameMC_v2", "pickObjectContentMC"),
    ("missing_letter", 1429, 1439, "MainTopMenu_Full", "MissingLetterGamesMC", "missingLetterContentMC"),
    ("coloring", 1440, 1452, "MainTopMenu_Full", "ColoringGamesMC", "coloringContentMC"),
]


def main_timeline():
    labels = [
        ["homeEnter", HOME_ENTER],
        ["homeEnterLevelComplete", 732],
        ["startButtonEnter", START_BUTTON_ENTER],
        ["skipStartButtonAnimateIn", SKIP_START_BUTTON],
        ["showStoryMenu", SHOW_STORY],
        ["hideStoryMenu", HIDE_STORY],
        ["showSkillMenu", SHOW_SKILL],
        ["skillModeMenuOpen", SKILL_REST],
        ["hideSkillMenu", HIDE_SKILL],
        ["blank", BLANK],
    ] + [[label, first] for label, first, *_ in ACTIVITIES]

    kids = [
        child("IntroBackgroundMC", 1, HOME_ENTER - 1, 0, "introBackgroundMC"),
        child("HomeBackgroundMC", HOME_ENTER, SKILL_END, 0, "homeBackgroundMC"),
        # The protagonists stand on the home and menu stretches, near the sides and in front of
        # the menus, whose boards leave their faces free; each appears as it drops in with "fall".
        child("TemborActor", 312, SKILL_END, 45, "temborIntro", x=890, y=640),
        child("VelkaActor", 314, SKILL_END, 46, "velkaIntro", x=126, y=640),
        # Home idle: the begin button fades in over its entrance, then waits.
        child("BeginButtonwithOutline", START_BUTTON_ENTER, 1106, 20, "beginButtonMC", x=512, y=400,
              keys=[{"frame": START_BUTTON_ENTER, "alpha": 0, "ease": "linear"},
                    {"frame": SKIP_START_BUTTON - 1, "alpha": 1}]),
        child("SkillMenu2", START_BUTTON_ENTER, 1106, 21, "firstSkillMenuMC", x=512, y=384),
        # Story menu.
        child("MenuBackgroundMC", SHOW_STORY, STORY_END, 1, "storyMenuBackgroundMC"),
        child("SkillMenu2", SHOW_STORY, 1206, 31, "skillMenuExitMC", x=512, y=384),
        # The board drops in as the menu opens and rises away as it hides.
        child("MenuScrollview", SHOW_STORY, STORY_END, 32, "storyLettersMenuMC",
              keys=[{"frame": SHOW_STORY, "y": -800, "ease": "easeOutBounce"},
                    {"frame": SHOW_STORY + 16, "y": 0},
                    {"frame": HIDE_STORY, "y": 0, "ease": "easeInCubic"},
                    {"frame": HIDE_STORY + 18, "y": -800}]),
        child("HomeButton", SHOW_STORY, STORY_END, 33, "homeButtonMC", x=955, y=65),
        child("MainMenuScoreboard", SHOW_STORY, STORY_END, 34, "scoreboardMC", x=90, y=72),
        # Skill menu.
        child("MenuBackgroundMC", SHOW_SKILL, SKILL_END, 2, "skillMenuBackgroundMC"),
        # The letters stay while they slide out, after the hide stretch began.
        child("MenuScrollview", SHOW_SKILL, SKILL_END, 41, "skillLettersMenuMC"),
        child("SkillMenu2", SHOW_SKILL, SKILL_END, 42, "skillMenuMC", x=512, y=384),
        child("HomeButton", SHOW_SKILL, SKILL_END, 43, "homeButtonMC", x=955, y=65),
        child("MainMenuScoreboard", SHOW_SKILL, SKILL_END, 44, "scoreboardMC", x=90, y=72),
        child("FaderTransitionMC", SKILL_REST, 1307, 800, "faderMC"),
    ]
    for label, first, stop, left_menu, content, name in ACTIVITIES:
        kids += [
            # The coloring clip is laid out around its origin, so it scales about the stage centre.
            child(content, first, stop, 100, name, **({"x": 512, "y": 384} if label == "coloring" else {})),
            child(left_menu, first, stop, 110, "topLeftMenuMC"),
            child("MainTopMenuRight", first, stop, 111, "topRightMenuMC", x=1024),
            child("FaderTransitionMC", first, stop, 800, "faderMC"),
        ]
    kids += [
        child("PauseOverlay", 1, MAIN_FRAMES, 900, "pauseOverlayMC"),
        child("GlobalMaskMC", 1, MAIN_FRAMES, 950, "globalMaskMC"),
    ]
    return {"name": "MainMC", "frames": MAIN_FRAMES, "labels": labels, "children": kids,
            "art": [rect(WIDE_LEFT, -100, WIDE_RIGHT - WIDE_LEFT, 968, fill="#fdf6e3")],
            "cues": main_cues.cues()}


def fader():
    cover = child("FaderCover", 1, 49, 0, "coverMC", pointer=False,
                  keys=[{"frame": 1, "visible": False, "alpha": 0},
                        {"frame": 2, "visible": True, "alpha": 0, "ease": "easeInCubic"},
                        {"frame": 32, "alpha": 1},
                        {"frame": 33, "alpha": 1, "ease": "easeOutCubic"},
                        {"frame": 48, "alpha": 0},
                        {"frame": 49, "visible": False}])
    return [
        {"name": "FaderTransitionMC", "frames": 49, "labels": [["close", 2], ["open", 33]], "children": [cover]},
        {"name": "FaderCover", "art": [
            rect(WIDE_LEFT, -100, WIDE_RIGHT - WIDE_LEFT, 968, fill="#ffd86b"),
            glyph("⭐", 512, 384, 160),
        ]},
    ]


def backgrounds():
    sky = rect(WIDE_LEFT, -100, WIDE_RIGHT - WIDE_LEFT, 640, fill="#bfe6ff")
    grass = rect(WIDE_LEFT, 540, WIDE_RIGHT - WIDE_LEFT, 328, fill="#8fd16a")
    hills = [ellipse(150, 560, 380, 120, fill="#7cc35a"), ellipse(880, 570, 420, 130, fill="#74b954")]
    intro_frames = 80
    sun = child("SunMC", 1, intro_frames, 1, "sunMC",
                keys=[{"frame": 1, "x": 512, "y": 620, "ease": "easeOutCubic"},
                      {"frame": 60, "x": 512, "y": 170}])
    title = child("TitleMC", 1, intro_frames, 2, "titleMC",
                  keys=[{"frame": 1, "x": 512, "y": 330, "alpha": 0},
                        {"frame": 30, "alpha": 0, "ease": "linear"},
                        {"frame": 60, "alpha": 1}])
    return [
        {"name": "IntroBackgroundMC", "frames": intro_frames, "children": [sun, title],
         "art": [sky, grass] + hills},
        {"name": "SunMC", "art": [ellipse(0, 0, 70, 70, fill="#ffd23f", stroke="#f29e02", width=6),
                                  glyph("😊", 0, 0, 70)]},
        {"name": "TitleMC", "art": [text("ألف باء", -320, -80, 640, 160, 110, "#1d3557"),
                                    text("Alif Ba", -320, 70, 640, 60, 40, "#457b9d", font="Comic Neue", bold=True)]},
        {"name": "HomeBackgroundMC", "art": [sky, grass] + hills + [
            ellipse(890, 120, 60, 60, fill="#ffd23f", stroke="#f29e02", width=5),
            glyph("🌴", 280, 560, 120), glyph("🌷", 760, 640, 56), glyph("🌼", 330, 700, 48),
            text("ألف باء", 262, 110, 500, 130, 96, "#1d3557"),
        ]},
        {"name": "MenuBackgroundMC", "art": [
            rect(WIDE_LEFT, -100, WIDE_RIGHT - WIDE_LEFT, 968, fill="#fff4d6"),
            glyph("🌴", -40, 640, 150), glyph("🌼", 1000, 700, 50), glyph("🌷", 30, 720, 50),
        ]},
        {"name": "GlobalMaskMC"},
    ]


if __name__ == "__main__":
    write("MainMC.json", [main_timeline()])
    write("FaderTransitionMC.json", fader())
    write("Backgrounds.json", backgrounds())

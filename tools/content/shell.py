#!/usr/bin/env python3
"""Writes the drawn content of the app shell: the main timeline, the fader, the home and menu
backgrounds (the forms: tools/forms_content.py).

    python3 tools/content/shell.py [OUT]   # rewrites content/shell/*.json, or writes them to OUT

The frames that the code scripts are fixed by game/classes/MainMC*.cpp; the activities' stretches
and holders come from tools/data/activities.json, the home and menu choreography from
tools/data/main_cues.json; the places of the labels and the art are chosen here.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from kit import data  # noqa: E402
from kit.art import rect, text  # noqa: E402
from kit.output import ROOT, write  # noqa: E402
from kit.svg import Drawing  # noqa: E402
import scenery_art  # noqa: E402
from kit.timeline import key, place, symbol  # noqa: E402

# Stage 1024 x 768; art that fills the screen reaches past the stage's sides for wide windows.
WIDE_LEFT, WIDE_RIGHT = -700, 1724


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
# The activities' stretches, in story order: tools/data/activities.json.
ACTIVITIES = data.table("activities")["activities"]


def main_cues():
    """The home and menu choreography, with a comment line before each stretch."""
    out = []
    for stretch in data.table("main_cues")["stretches"]:
        out += ["# " + stretch["stretch"]] + stretch["cues"]
    return out


# Home and menus stand in stage units. The children stand near the sides, far enough apart that
# the story page, which grows by the content scale while they only move 30 apart, leaves their
# faces free up to 21:9, and near enough that a 5:4 screen, which cuts the stage's sides, shows
# them whole; the home button keeps inside the top right corner when it grows on wide screens.
KIDS_X = (126, 905)
HOME_AT = (942, 92)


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
    ] + [[a["type"], a["frames"][0]] for a in ACTIVITIES]

    kids = [
        place("IntroBackgroundMC", "introBackgroundMC", frames=(1, HOME_ENTER - 1), depth=0),
        place("HomeBackgroundMC", "homeBackgroundMC", frames=(HOME_ENTER, SKILL_END), depth=0),
        # The protagonists stand on the home and menu stretches, near the sides and in front of
        # the menus, whose boards leave their faces free; each appears as it drops in with "fall".
        place("TemborActor", "temborIntro", frames=(312, SKILL_END), depth=45, x=KIDS_X[1], y=640),
        place("VelkaActor", "velkaIntro", frames=(314, SKILL_END), depth=46, x=KIDS_X[0], y=640),
        # Home idle: the begin button fades in over its entrance, then waits.
        place("BeginButtonwithOutline", "beginButtonMC", frames=(START_BUTTON_ENTER, 1106), depth=20, x=512, y=400,
              keys=[key(START_BUTTON_ENTER, "linear", alpha=0), key(SKIP_START_BUTTON - 1, alpha=1)]),
        place("SkillMenu2", "firstSkillMenuMC", frames=(START_BUTTON_ENTER, 1106), depth=21, x=512, y=384),
        # Story menu.
        place("MenuBackgroundMC", "storyMenuBackgroundMC", frames=(SHOW_STORY, STORY_END), depth=1),
        place("SkillMenu2", "skillMenuExitMC", frames=(SHOW_STORY, 1206), depth=31, x=512, y=384),
        # The board drops in as the menu opens and rises away as it hides.
        place("MenuScrollview", "storyLettersMenuMC", frames=(SHOW_STORY, STORY_END), depth=32,
              keys=[key(SHOW_STORY, "easeOutBounce", y=-800), key(SHOW_STORY + 16, y=0),
                    key(HIDE_STORY, "easeInCubic", y=0), key(HIDE_STORY + 18, y=-800)]),
        place("HomeButton", "homeButtonMC", frames=(SHOW_STORY, STORY_END), depth=33, x=HOME_AT[0], y=HOME_AT[1]),
        place("MainMenuScoreboard", "scoreboardMC", frames=(SHOW_STORY, STORY_END), depth=34, x=90, y=72),
        # Skill menu.
        place("MenuBackgroundMC", "skillMenuBackgroundMC", frames=(SHOW_SKILL, SKILL_END), depth=2),
        # The letters stay while they slide out, after the hide stretch began.
        place("MenuScrollview", "skillLettersMenuMC", frames=(SHOW_SKILL, SKILL_END), depth=41),
        place("SkillMenu2", "skillMenuMC", frames=(SHOW_SKILL, SKILL_END), depth=42, x=512, y=384),
        place("HomeButton", "homeButtonMC", frames=(SHOW_SKILL, SKILL_END), depth=43, x=HOME_AT[0], y=HOME_AT[1]),
        place("MainMenuScoreboard", "scoreboardMC", frames=(SHOW_SKILL, SKILL_END), depth=44, x=90, y=72),
        place("FaderTransitionMC", "faderMC", frames=(SKILL_REST, 1307), depth=800),
    ]
    for a in ACTIVITIES:
        span = a["frames"]
        kids += [
            # The coloring clip is laid out around its origin, so it scales about the stage centre.
            place(a["holder"], a["instance"], frames=span, depth=100,
                  **({"x": 512, "y": 384} if a["type"] == "coloring" else {})),
            place(a["topLeftMenu"], "topLeftMenuMC", frames=span, depth=110),
            place("MainTopMenuRight", "topRightMenuMC", frames=span, depth=111, x=1024),
            place("FaderTransitionMC", "faderMC", frames=span, depth=800),
        ]
    kids += [
        place("PauseOverlay", "pauseOverlayMC", frames=(1, MAIN_FRAMES), depth=900),
        place("GlobalMaskMC", "globalMaskMC", frames=(1, MAIN_FRAMES), depth=950),
    ]
    return symbol("MainMC", frames=MAIN_FRAMES, labels=labels, children=kids,
                  art=[rect(WIDE_LEFT, -100, WIDE_RIGHT - WIDE_LEFT, 968, fill="#fdf6e3")], cues=main_cues())


def fader():
    cover = place("FaderCover", "coverMC", frames=(1, 49), depth=0, pointer=False,
                  keys=[key(1, visible=False, alpha=0), key(2, "easeInCubic", visible=True, alpha=0), key(32, alpha=1),
                        key(33, "easeOutCubic", alpha=1), key(48, alpha=0), key(49, visible=False)])
    return [
        symbol("FaderTransitionMC", frames=49, labels=[("close", 2), ("open", 33)], children=[cover]),
        symbol("FaderCover", art=[rect(WIDE_LEFT, -100, WIDE_RIGHT - WIDE_LEFT, 968, fill="#ffd86b")],
               children=[place("FaderStar", "starMC", x=512, y=384, scaleX=2.6, scaleY=2.6)]),
        symbol("FaderStar", art=Drawing(ROOT / "art" / "controls" / "star.svg").items()),
    ]


def screen(name, extra=()):
    """The scenery of the home screen or the menus (tools/data/scenery.json, drawn in art/scenes/)."""
    row = data.table("scenery")["screens"][name]
    return scenery_art.layered(name.capitalize(), row) + list(extra)


def backgrounds():
    intro_frames = 80
    # The opening: the sun rises over the home screen's hills and the title fades in.
    sun = place("SunMC", "sunMC", frames=(1, intro_frames), depth=1,
                keys=[key(1, "easeOutCubic", x=512, y=620), key(60, x=512, y=170)])
    title = place("TitleMC", "titleMC", frames=(1, intro_frames), depth=4,
                  keys=[key(1, x=512, y=330, alpha=0), key(30, "linear", alpha=0), key(60, alpha=1)])
    # The sun rises behind the hills, the title over everything.
    layers = [place("SceneHome_" + layer, pointer=False, depth=depth)
              for layer, depth in (("Far", 0), ("Middle", 2), ("Near", 3))]
    return [
        symbol("IntroBackgroundMC", frames=intro_frames, children=[layers[0], sun, title, layers[1], layers[2]]),
        symbol("SunMC", art=Drawing(ROOT / "art" / "scenes" / "props" / "sun.svg").items(scale=70 / 54)),
        symbol("TitleMC", art=[text("ألف باء", -320, -80, 640, 160, 110, "#1d3557"),
                               text("Alif Ba", -320, 70, 640, 60, 40, "#457b9d", font="Comic Neue", bold=True)]),
        symbol("HomeBackgroundMC", children=screen("home", [place("HomeTitleMC", pointer=False)])),
        symbol("HomeTitleMC", art=[text("ألف باء", 262, 110, 500, 130, 96, "#1d3557")]),
        symbol("MenuBackgroundMC", children=screen("menu")),
        symbol("GlobalMaskMC"),
    ]


if __name__ == "__main__":
    write("MainMC.json", [main_timeline()])
    write("FaderTransitionMC.json", fader())
    write("Backgrounds.json", backgrounds())

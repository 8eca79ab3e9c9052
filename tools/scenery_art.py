#!/usr/bin/env python3
"""Writes the drawn content of the animated scenery under content/scenery/: the decorative and
ambient clips, and one background per letter that shows them in place.

Clips whose properties code sets are placed with held values only (no keyframes), so the code
keeps them; clips that start work at frame 1 are one frame long.

Run from anywhere: python3 tools/scenery_art.py [OUT]  (standard library only; the output is committed).
OUT is the folder to write, content/scenery/ by default.
"""

from kit.art import circle, d, ellipse, glyph, path, polygon, rect, star, text
from kit.output import write
from kit.timeline import place, symbol

W, H = 1024, 768
LIN, SINE, OQ = 'linear', 'easeOutSine', 'easeOutQuad'


def pulse_keys(frames, period, lo, hi, prop='scale', phase=0):
    """Keys that swing a property between lo and hi every `period` frames over 1..frames."""
    keys = []
    f = 1
    i = phase
    while f < frames:
        v = hi if i % 2 else lo
        if prop == 'scale':
            keys.append((f, {'scaleX': v, 'scaleY': v}, SINE))
        else:
            keys.append((f, {prop: v}, SINE))
        f += period
        i += 1
    v = hi if i % 2 else lo
    keys.append((frames, {'scaleX': v, 'scaleY': v} if prop == 'scale' else {prop: v}, None))
    return keys


# --- decorative clips ---------------------------------------------------------------------------

def decorative():
    out = []
    # The bookmark swings on its ribbon; 206 frames, frame 206 goes back to 2.
    swing = [(1, {'rotation': -12}, SINE)]
    f, s = 1, 1
    while f + 25 < 206:
        f += 25
        swing.append((f, {'rotation': 12 * s}, SINE))
        s = -s
    swing.append((206, {'rotation': -12}, None))
    out.append(symbol('BookBookmark', frames=206, children=[place('BookmarkRibbon', 'ribbon', keys=swing)]))
    out.append(symbol('BookmarkRibbon', art=[rect(-6, 0, 12, 70, fill='#e53935', radius=2),
                                             polygon([-6, 70, 6, 70, 0, 60], fill='#ffffff')]))
    # A twinkling star.
    out.append(symbol('StarShapeArt', frames=150,
                      children=[place('StarShape', 'star', keys=pulse_keys(150, 25, 0.6, 1.1))]))
    out.append(symbol('StarShape', art=[polygon(star(12, 5), fill='#fff59d', stroke='#fbc02d', sw=1.5)]))
    # The shooting star flies along its own x axis (the code turns it) and fades.
    out.append(symbol('ShootingStar', frames=40, children=[
        place('ShootingStarHead', 'head', keys=[(1, {'x': -40, 'alpha': 0}, LIN), (6, {'x': 0, 'alpha': 1}, LIN),
                                                   (30, {'x': 360, 'alpha': 1}, LIN), (40, {'x': 440, 'alpha': 0}, None)])]))
    out.append(symbol('ShootingStarHead', art=[path('M -90 0 L 0 0', stroke='#ffffff80', sw=4),
                                               path('M -50 0 L 0 0', stroke='#fff9c4', sw=3),
                                               polygon(star(10, 4), fill='#fffde7')]))
    # The glitter of a crystal ball: sixteen sparkles over a faint glass ball.
    sparkles = [place('MagicWandSparkle', 'sparkle%d' % i, x=(i * 37) % 180 - 90, y=(i * 53) % 180 - 90)
                for i in range(1, 17)]
    out.append(symbol('CrystalBallSparkle', children=sparkles))
    out.append(symbol('MagicWandSparkle', frames=12, children=[
        place('SparkleStar', 'glint', keys=pulse_keys(12, 6, 0.8, 1.6))]))
    out.append(symbol('SparkleStar', art=[polygon(star(17, 4, n=4, rot=0), fill='#fff59d', stroke='#f57f17', sw=2),
                                          circle(0, 0, 3.5, fill='#ffffff')]))
    out.append(symbol('ChickActor_EnterSparkle', art=[polygon(star(14, 5), fill='#ffeb3b', stroke='#ff9800', sw=2),
                                                      circle(0, 0, 4, fill='#ffffff')]))
    out.append(symbol('Flower_Fall', children=[place('FlowerArt', 'artMC')]))
    out.append(symbol('FlowerArt', art=[glyph('🌸', 0, 0, 40)]))
    return out


# --- ambient clips ------------------------------------------------------------------------------

def ambient():
    out = []
    out.append(symbol('Background14_Sparkle', frames=100, children=[
        place('SparkleStar', 'glint', keys=pulse_keys(100, 12, 0.5, 1.6))]))
    # The flag: four drawn waves, each for a few frames.
    flag_art = [rect(-4, -120, 6, 130, fill='#795548')]
    waves = ['M 2 -118 Q 30 -128 60 -118 Q 90 -108 110 -118 L 110 -70 Q 90 -60 60 -70 Q 30 -80 2 -70 Z',
             'M 2 -118 Q 30 -108 60 -118 Q 90 -128 110 -118 L 110 -70 Q 90 -80 60 -70 Q 30 -60 2 -70 Z']
    for i, f0 in enumerate(range(1, 151, 10)):
        flag_art.append(path(waves[i % 2], fill='#e53935', stroke='#b71c1c', sw=2, frames=(f0, min(150, f0 + 9))))
        flag_art.append(circle(56, -94 + (3 if i % 2 else -3), 10, fill='#fdd835', frames=(f0, min(150, f0 + 9))))
    out.append(symbol('Background16_FlagAnimation', frames=150, art=flag_art))
    out.append(symbol('Background17_Sky_Star', frames=190, children=[
        place('StarShape', 'star', keys=pulse_keys(190, 30, 0.5, 1.2))]))
    # The wind cup turns: four full turns over 136 frames.
    spin = [(1 + i * 34, {'rotation': i * 360}, LIN) for i in range(4)] + [(136, {'rotation': 4 * 360 - 10}, None)]
    out.append(symbol('Background19_WindCup', frames=136, art=[rect(-3, 0, 6, 120, fill='#607d8b')],
                      children=[place('WindCupRotor', 'rotor', keys=spin)]))
    out.append(symbol('WindCupRotor', art=[path('M -44 0 L 44 0 M 0 -44 L 0 44', stroke='#546e7a', sw=4),
                                           circle(44, 0, 10, fill='#ffca28'), circle(-44, 0, 10, fill='#ffca28'),
                                           circle(0, 44, 10, fill='#ffca28'), circle(0, -44, 10, fill='#ffca28'),
                                           circle(0, 0, 6, fill='#455a64')]))
    # Eyes that blink from a random frame.
    eyes = []
    for f0, f1, open_ in ((1, 30, True), (31, 33, False), (34, 40, True)):
        for dx in (-18, 18):
            if open_:
                eyes += [ellipse(dx, 0, 12, 14, fill='#ffffff', stroke='#3b2a20', sw=2, frames=(f0, f1)),
                         circle(dx + 2, 2, 6, fill='#1f1a17', frames=(f0, f1))]
            else:
                eyes.append(path(d('M', dx - 12, 0, 'Q', dx, 8, dx + 12, 0), stroke='#3b2a20', sw=3,
                                 frames=(f0, f1)))
    out.append(symbol('Background1_4_Head_Eyes', frames=40, art=eyes))
    plum = [glyph('🍑', 0, 0, 90)]
    for f0, f1, open_ in ((1, 40, True), (41, 44, False), (45, 50, True)):
        for dx in (-14, 14):
            if open_:
                plum.append(circle(dx, -2, 5, fill='#3b2a20', frames=(f0, f1)))
            else:
                plum.append(path(d('M', dx - 6, -2, 'Q', dx, 3, dx + 6, -2), stroke='#3b2a20', sw=2.5,
                                 frames=(f0, f1)))
    plum.append(path('M -10 14 Q 0 22 10 14', stroke='#3b2a20', sw=2.5))
    out.append(symbol('Background28_Plum_Face', frames=50, art=plum))
    # A drip swells under the tube's mouth (1..35), then falls.
    out.append(symbol('Background5_PaintTube_Drip', frames=85, children=[
        place('PaintDrop', 'drop', keys=[(1, {'scaleX': 0.1, 'scaleY': 0.1}, SINE), (35, {'scaleX': 1, 'scaleY': 1}, 'easeInCubic'),
                                            (60, {'y': 160, 'alpha': 0}, None), (61, {'y': 0, 'alpha': 0}, None)])]))
    out.append(symbol('PaintDrop', art=[path('M 0 -2 Q 9 12 0 18 Q -9 12 0 -2 Z', fill='#ab47bc', stroke='#6a1b9a', sw=1.5)]))
    out.append(symbol('Background21_Bubble', art=[circle(0, 0, 30, fill='#b3e5fc66', stroke='#e1f5fe', sw=3),
                                                  ellipse(-10, -12, 8, 5, fill='#ffffffcc')]))
    out.append(symbol('PaintTubeBubble', art=[circle(0, 0, 40, fill='#ce93d888', stroke='#8e24aa', sw=3),
                                              ellipse(-13, -15, 10, 6, fill='#ffffffcc')]))
    flames = []
    for i, (w, h) in enumerate([(22, 70), (18, 84), (26, 62), (20, 76), (16, 90), (24, 68)], start=1):
        flames += [path(d('M', -w, 0, 'Q', -w, -h * 0.6, 0, -h, 'Q', w, -h * 0.6, w, 0, 'Z'), fill='#ff7043cc',
                        frames=(i, i)),
                   path(d('M', -w * 0.5, 0, 'Q', -w * 0.5, -h * 0.35, 0, -h * 0.6, 'Q', w * 0.5, -h * 0.35,
                                 w * 0.5, 0, 'Z'), fill='#ffee58', frames=(i, i))]
    out.append(symbol('Background17_Fire_FlameLittleShape', frames=6, art=flames))
    out.append(symbol('Background17_Fire_Highlights', art=[ellipse(0, -40, 150, 90, fill='#ffb30033'),
                                                           ellipse(0, -30, 90, 55, fill='#ffd54f33')]))
    out.append(symbol('Background17_Fire_FlameLittle', children=[
        place('Background17_Fire_FlameLittleShape', 'flameMC', scaleX=0.5, scaleY=0.5)]))
    out.append(symbol('Background17_Fire', art=[
        rect(-70, -14, 140, 20, fill='#6d4c41', radius=8), rect(-60, -4, 120, 18, fill='#8d6e63', radius=8)],
        children=[place('Background17_Fire_Highlights', 'glow')] +
                 [place('Background17_Fire_FlameLittle', 'tongue%d' % i, y=-4) for i in range(1, 6)]))
    out.append(symbol('StarShapeTracing1', art=[polygon(star(10, 4), fill='#fffde7', stroke='#ffe082', sw=1)]))
    out.append(symbol('SmokeArtMC', art=[circle(0, 0, 26, fill='#cfd8dc99'), circle(-16, 6, 18, fill='#eceff199'),
                                         circle(16, 4, 20, fill='#b0bec599')]))
    out.append(symbol('Background6_SmokeMC', art=[rect(-22, 0, 44, 90, fill='#8d6e63', stroke='#5d4037', sw=3),
                                                  rect(-28, -8, 56, 14, fill='#6d4c41', radius=3)]))
    out.append(symbol('SnowFlake', art=[circle(0, 0, 6, fill='#ffffff'), circle(0, 0, 9, fill='#ffffff55')]))
    out.append(symbol('Background7_Snow', art=[rect(0, 0, W, H)]))
    # Star fields: an invisible frame gives their extent.
    out.append(symbol('Background1_Stars', art=[rect(0, 0, W, 420)]))
    out.append(symbol('Background1_Tracing_Stars', art=[rect(0, 0, W + 40, 480)]))
    out.append(symbol('Background21_BubbleGenerator', art=[ellipse(0, 10, 40, 14, fill='#5d4037')],
                      children=[place('Background21_Bubble', 'placeholderMC')]))
    out.append(symbol('Background5_PaintTube_BubbleGenerator', art=[
        rect(-20, 0, 40, 26, fill='#eeeeee', stroke='#9e9e9e', sw=2, radius=4)],
        children=[place('PaintTubeBubble', 'placeholderMC')]))
    out.append(symbol('Background12_Store', art=[
        rect(-160, -200, 320, 200, fill='#ffe0b2', stroke='#8d6e63', sw=4),
        polygon([-180, -200, 180, -200, 150, -250, -150, -250], fill='#e57373', stroke='#b71c1c', sw=3),
        rect(-40, -110, 80, 110, fill='#8d6e63'), rect(-140, -150, 70, 60, fill='#b3e5fc', stroke='#8d6e63', sw=3),
        rect(70, -150, 70, 60, fill='#b3e5fc', stroke='#8d6e63', sw=3), glyph('🍎', -105, -120, 30), glyph('🍞', 105, -120, 30)],
        children=[place('StoreSign', 'signArtMC', y=-270)]))
    out.append(symbol('StoreSign', art=[rect(-100, -26, 200, 52, fill='#fff8e1', stroke='#8d6e63', sw=3, radius=10),
                                        text('دُكّان', -100, -28, 200, 56, 34, color='#6d4c41')]))
    out.append(symbol('Background7_WormArt', children=[place('WormArt', 'artMC')]))
    out.append(symbol('WormArt', art=[glyph('🪱', 0, -30, 70)]))
    # Two cloud bands side by side; the cloud loop scrolls them.
    out.append(symbol('CloudBand', art=[ellipse(120, 60, 70, 30, fill='#ffffffdd'), ellipse(160, 44, 50, 30, fill='#ffffffdd'),
                                        ellipse(470, 90, 90, 32, fill='#ffffffcc'), ellipse(520, 70, 56, 30, fill='#ffffffcc'),
                                        ellipse(820, 50, 80, 28, fill='#ffffffdd'), ellipse(860, 36, 46, 26, fill='#ffffffdd')]))
    out.append(symbol('CloudsLoop', cls='CloudLoopMC', children=[place('CloudBand', 'cloudsA', x=0),
                                                                 place('CloudBand', 'cloudsB', x=W)]))
    return out


# --- the letter backgrounds -------------------------------------------------------------------

# Sky and ground reach this far above and below the stage: a window narrower than 4:3 shows the
# activity smaller, with bands of scenery above and below it (docs/layout.md).
BLEED = 40


def sky(top, bottom, ground, ground_line=None, horizon=520):
    bands = []
    n = 8
    for i in range(n):
        t = i / (n - 1)
        c = '#' + ''.join('%02x' % int(int(top[j:j + 2], 16) * (1 - t) + int(bottom[j:j + 2], 16) * t) for j in (1, 3, 5))
        extra = 80 if i == n - 1 else 1  # the last band reaches under the ground's curve
        above = BLEED if i == 0 else 0
        bands.append(rect(0, i * horizon / n - above, W, horizon / n + extra + above, fill=c))
    bands.append(path(d('M', 0, horizon, 'Q', W * 0.3, horizon - 30, W * 0.6, horizon, 'Q', W * 0.85, horizon + 20,
                               W, horizon - 10, 'L', W, H + BLEED, 'L', 0, H + BLEED, 'Z'), fill=ground,
                      stroke=ground_line, sw=3 if ground_line else None))
    return bands


def p(sym, name, x, y, **kw):
    return place(sym, name, x=x, y=y, **kw)


def hills(col):
    return [ellipse(200, 540, 260, 90, fill=col), ellipse(820, 530, 300, 80, fill=col)]


def trees(xs, y=520, g='🌳', size=120):
    return [glyph(g, x, y - size * 0.4, size) for x in xs]


def backgrounds():
    bgs = {}
    clouds = lambda: p('CloudsLoop', 'clouds', 0, 20)  # noqa: E731
    night = ('#0d1b3e', '#3b4a7a')
    bgs[1] = (sky(*night, '#33502c') + [circle(860, 110, 46, fill='#fff9c4')],
              [p('Background1_Stars', 'stars', 0, 0), p('ShootingStar', 'shootingStar', 0, 0),
               p('StarShapeArt', 'star1', 140, 80), p('StarShapeArt', 'star2', 620, 60),
               p('Background1_4_Head_Eyes', 'bushEyes', 300, 560)],
              [glyph('🌳', 300, 560, 150)])
    bgs[2] = (sky('#8fd3ff', '#e3f6ff', '#8bc34a') + [rect(700, 420, 180, 120, fill='#c62828'),
                                                     polygon([690, 420, 890, 420, 790, 350], fill='#8e0000')],
              [clouds(), p('Flower_Fall', 'flower1', 160, 620), p('Flower_Fall', 'flower2', 420, 660),
               p('Flower_Fall', 'flower3', 880, 640)], [])
    bgs[3] = (sky('#a0c4ff', '#ffe5ec', '#6a994e') + hills('#7cb518') +
              [rect(720, 300, 160, 230, fill='#9e9e9e'), rect(700, 270, 40, 60, fill='#9e9e9e'), rect(860, 270, 40, 60, fill='#9e9e9e')],
              [clouds()], [])
    bgs[4] = (sky('#ffd166', '#fff3c4', '#e9c46a'),
              [p('Background1_4_Head_Eyes', 'cactusEyes', 210, 430, scaleX=1.3, scaleY=1.3)],
              [glyph('🌵', 210, 440, 220), glyph('🌵', 820, 470, 120)])
    bgs[5] = (sky('#ffe3f1', '#fff8fb', '#d7ccc8') + [rect(60, 160, 300, 220, fill='#ffffff', stroke='#8d6e63', sw=6),
                                                     circle(150, 240, 40, fill='#ffca28'), rect(220, 260, 100, 80, fill='#81d4fa')],
              [p('Background5_PaintTube_BubbleGenerator', 'tubeBubbles', 700, 500), p('Background5_PaintTube_Drip', 'drip', 860, 420)],
              [rect(820, 380, 80, 40, fill='#ab47bc', stroke='#6a1b9a', sw=3, radius=8), polygon([900, 390, 930, 395, 930, 405, 900, 410], fill='#6a1b9a')])
    bgs[6] = (sky('#90caf9', '#e3f2fd', '#bcaaa4') + [rect(560, 300, 360, 230, fill='#ef9a9a'),
                                                     polygon([540, 300, 940, 300, 740, 200], fill='#8d6e63')],
              [clouds(), p('Background6_SmokeMC', 'smoke', 840, 220)], [])
    bgs[7] = (sky('#b3cde0', '#f1f8ff', '#ffffff') + [polygon([100, 520, 360, 180, 620, 520], fill='#90a4ae'),
                                                     polygon([300, 260, 360, 180, 420, 260], fill='#ffffff'),
                                                     polygon([500, 520, 760, 220, 1000, 520], fill='#78909c')],
              [p('Background7_WormArt', 'worm', 880, 700), p('Background7_Snow', 'snow', 0, 0)], [])
    bgs[8] = (sky('#a5d6a7', '#e8f5e9', '#558b2f') + trees([100, 260, 760, 940], g='🌲', size=160), [clouds()], [])
    bgs[9] = (sky('#1a237e', '#5c6bc0', '#2e3b20') + [circle(820, 120, 60, fill='#fffde7')] +
              trees([120, 900], g='🌲', size=170),
              [p('StarShapeArt', 'star1', 200, 90), p('StarShapeArt', 'star2', 420, 150), p('StarShapeArt', 'star3', 600, 70)], [])
    bgs[10] = (sky('#b2ebf2', '#e0f7fa', '#7cb342') + [rect(0, 470, W, 40, fill='#a1887f')],
               [p('Flower_Fall', 'flower%d' % i, 100 + i * 170, 600 + (i % 2) * 40) for i in range(5)], [])
    bgs[11] = (sky('#ffcc80', '#fff3e0', '#d4a373') + [glyph('🌴', 160, 420, 180), ellipse(800, 470, 120, 16, fill='#8d6e63')],
               [clouds()], [])
    bgs[12] = (sky('#81d4fa', '#e1f5fe', '#ffe082') + [rect(0, 600, W, 168, fill='#4fc3f7')],
               [p('Background12_Store', 'store', 760, 560)], [glyph('⛱️', 200, 520, 120)])
    bgs[13] = (sky('#90caf9', '#e3f2fd', '#a1887f') + [polygon([0, 768, 0, 300, 220, 260, 330, 768], fill='#8d6e63')],
               [clouds()], [])
    bgs[14] = (sky('#81d4fa', '#e1f5fe', '#aed581') + [rect(620, 420, 260, 110, fill='#d7ccc8', stroke='#8d6e63', sw=4),
                                                      polygon([600, 420, 900, 420, 750, 350], fill='#a1887f'),
                                                      rect(720, 460, 60, 70, fill='#6d4c41'), glyph('🌻', 200, 480, 90)],
               [p('Background14_Sparkle', 'sparkle%d' % i, 120 + i * 150, 120 + (i % 3) * 70) for i in range(6)], [])
    bgs[15] = (sky('#b2dfdb', '#e0f2f1', '#81c784') + [ellipse(512, 620, 360, 100, fill='#4fc3f7'),
                                                      ellipse(420, 610, 50, 16, fill='#66bb6a'), ellipse(640, 640, 60, 18, fill='#66bb6a')],
               [clouds()], [glyph('🪷', 640, 626, 40)])
    bgs[16] = (sky('#ce93d8', '#f3e5f5', '#a5d6a7') + [rect(300, 300, 420, 230, fill='#fff8e1', stroke='#bcaaa4', sw=4),
                                                      ellipse(510, 300, 120, 90, fill='#ffe082')],
               [p('Background16_FlagAnimation', 'flagLeft', 320, 300), p('Background16_FlagAnimation', 'flagRight', 700, 300)], [])
    bgs[17] = (sky('#311b92', '#ff8a65', '#5d4037'),
               [p('Background17_Sky_Star', 'skyStar%d' % i, 100 + i * 180, 80 + (i % 2) * 60) for i in range(5)] +
               [p('Background17_Fire', 'fire', 512, 620)], [])
    bgs[18] = (sky('#d7ccc8', '#efebe9', '#8d6e63') + [rect(40, 120, 360, 380, fill='#a1887f'),
                                                      rect(60, 140, 40, 150, fill='#e57373'), rect(110, 160, 36, 130, fill='#64b5f6'),
                                                      rect(156, 150, 44, 140, fill='#81c784'), rect(210, 170, 30, 120, fill='#ffd54f')],
               [p('BookBookmark', 'bookmark', 130, 290)],
               [path('M 1024 0 L 760 260 M 1024 0 L 1024 300 M 1024 0 L 700 0 M 760 260 Q 900 200 1024 300 M 860 160 Q 940 120 1024 150', stroke='#ffffffaa', sw=2)])
    bgs[19] = (sky('#b3e5fc', '#e1f5fe', '#9ccc65'), [clouds(), p('Background19_WindCup', 'windCup', 820, 390)], [])
    bgs[20] = (sky('#a5d6a7', '#e8f5e9', '#388e3c') + trees([90, 300, 700, 930], g='🌴', size=170), [clouds()], [])
    bgs[21] = (sky('#0277bd', '#4fc3f7', '#ffe0b2', horizon=640),
               [p('Background21_BubbleGenerator', 'bubbles1', 240, 660), p('Background21_BubbleGenerator', 'bubbles2', 780, 680)],
               [glyph('🪸', 120, 660, 110), glyph('🐚', 900, 700, 50)])
    bgs[22] = (sky('#90caf9', '#e3f2fd', '#8bc34a') + [rect(720, 400, 180, 130, fill='#ff8a65'),
                                                      polygon([700, 400, 920, 400, 810, 320], fill='#6d4c41'), ellipse(810, 480, 40, 50, fill='#4e342e')],
               [clouds()], [glyph('🦴', 300, 640, 50)])
    bgs[23] = (sky('#bbdefb', '#e3f2fd', '#ef9a9a') + [polygon([0, 768, 0, 420, 360, 300, 720, 420, 720, 768], fill='#e57373')],
               [clouds()], [ellipse(360, 300, 70, 22, fill='#a1887f')])
    bgs[24] = (sky('#ffcc80', '#fff8e1', '#ffd180') + [ellipse(260, 560, 340, 80, fill='#ffb74d'), ellipse(820, 580, 300, 70, fill='#ffa726')],
               [], [glyph('🌵', 900, 470, 100)])
    bgs[25] = (sky('#ffe082', '#fff8e1', '#d7a86e') + [ellipse(300, 600, 60, 20, fill='#6d4c41'), ellipse(700, 640, 70, 22, fill='#6d4c41')],
               [clouds()], [glyph('🌳', 880, 440, 150)])
    bgs[26] = (sky('#f8bbd0', '#fce4ec', '#a1887f') + [rect(0, 480, W, 50, fill='#6d4c41'), rect(660, 300, 240, 180, fill='#b39ddb'),
                                                      circle(780, 260, 70, fill='#4527a0cc', stroke='#7e57c2', sw=4)],
               [p('CrystalBallSparkle', 'crystalSparkles', 780, 260, scaleX=0.6, scaleY=0.6)], [])
    bgs[27] = (sky('#212121', '#424242', '#3e2723') + [polygon([0, 0, 1024, 0, 1024, 120, 800, 200, 600, 140, 400, 220, 200, 130, 0, 180], fill='#4e342e')],
               [p('StarShapeArt', 'star1', 180, 300), p('StarShapeArt', 'star2', 520, 330), p('StarShapeArt', 'star3', 860, 280)], [])
    bgs[28] = (sky('#c5e1a5', '#f1f8e9', '#7cb342') + [rect(760, 240, 30, 290, fill='#795548'), circle(775, 220, 140, fill='#66bb6a')],
               [p('Background28_Plum_Face', 'plum1', 720, 230), p('Background28_Plum_Face', 'plum2', 850, 280)], [])
    out = []
    for n in range(1, 29):
        base, children, fore = bgs[n]
        out.append(symbol('Background%d' % n, art=base + fore, children=children))
    # The first tracing level's drifting stars.
    out.append(symbol('Background1_Tracing', art=sky(*night, '#33502c'),
                      children=[p('Background1_Tracing_Stars', 'skipFade', 0, 0)]))
    return out


def main():
    write('Decorative.json', decorative())
    write('Ambient.json', ambient())
    for s in backgrounds():
        write('backgrounds/%s.json' % s['name'], [s])


if __name__ == '__main__':
    main()

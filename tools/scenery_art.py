#!/usr/bin/env python3
"""Writes the drawn content of the animated scenery under content/scenery/: the decorative and
ambient clips, and one background per letter that shows them in place.

Clips whose properties code sets are placed with held values only (no keyframes), so the code
keeps them; clips that start work at frame 1 are one frame long.

Run from anywhere: python3 tools/scenery_art.py [OUT]  (standard library only; the output is committed).
OUT is the folder to write, content/scenery/ by default.
"""

from kit import data
from kit.art import circle, d, ellipse, framed, path, rect, text
from kit.output import ROOT, write
from kit.svg import Drawing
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

SCENES = ROOT / 'art' / 'scenes'
CONTROLS = ROOT / 'art' / 'controls'


def ambient_art(name, scale=1.0, part=None, hidden=False):
    """The art items of a drawing of art/scenes/ambient/ (or one part of it)."""
    return Drawing(SCENES / 'ambient' / (name + '.svg')).items(part, scale=scale, hidden=hidden)


def prop_art(name, scale=1.0):
    return Drawing(SCENES / 'props' / (name + '.svg')).items(scale=scale)


def control_art(name, scale=1.0):
    return Drawing(CONTROLS / (name + '.svg')).items(scale=scale)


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
    out.append(symbol('BookmarkRibbon', art=ambient_art('bookmark')))
    # A twinkling star.
    out.append(symbol('StarShapeArt', frames=150,
                      children=[place('StarShape', 'star', keys=pulse_keys(150, 25, 0.6, 1.1))]))
    out.append(symbol('StarShape', art=control_art('star', 12 / 30)))
    # The shooting star flies along its own x axis (the code turns it) and fades.
    out.append(symbol('ShootingStar', frames=40, children=[
        place('ShootingStarHead', 'head', keys=[(1, {'x': -40, 'alpha': 0}, LIN), (6, {'x': 0, 'alpha': 1}, LIN),
                                                   (30, {'x': 360, 'alpha': 1}, LIN), (40, {'x': 440, 'alpha': 0}, None)])]))
    out.append(symbol('ShootingStarHead', art=[path('M -90 0 L 0 0', stroke='#ffffff80', sw=4),
                                               path('M -50 0 L 0 0', stroke='#fff9c4', sw=3),
                                               ] + control_art('star', 10 / 30)))
    # The glitter of a crystal ball: sixteen sparkles over a faint glass ball.
    sparkles = [place('MagicWandSparkle', 'sparkle%d' % i, x=(i * 37) % 180 - 90, y=(i * 53) % 180 - 90)
                for i in range(1, 17)]
    out.append(symbol('CrystalBallSparkle', children=sparkles))
    out.append(symbol('MagicWandSparkle', frames=12, children=[
        place('SparkleStar', 'glint', keys=pulse_keys(12, 6, 0.8, 1.6))]))
    out.append(symbol('SparkleStar', art=control_art('sparkle', 17 / 20)))
    out.append(symbol('ChickActor_EnterSparkle', art=control_art('star', 14 / 30)))
    out.append(symbol('Flower_Fall', children=[place('FlowerArt', 'artMC')]))
    out.append(symbol('FlowerArt', art=ambient_art('blossom')))
    return out


# --- ambient clips ------------------------------------------------------------------------------

def ambient():
    out = []
    out.append(symbol('Background14_Sparkle', frames=100, children=[
        place('SparkleStar', 'glint', keys=pulse_keys(100, 12, 0.5, 1.6))]))
    # The flag: its two waves of the wind in turn, ten frames each.
    flag_art = ambient_art('flag', part='pole')
    for i, f0 in enumerate(range(1, 151, 10)):
        flag_art += framed(ambient_art('flag', part='wave-%d' % (i % 2 + 1), hidden=True), (f0, min(150, f0 + 9)))
    flag_art += ambient_art('flag', part='knob')
    out.append(symbol('Background16_FlagAnimation', frames=150, art=flag_art))
    out.append(symbol('Background17_Sky_Star', frames=190, children=[
        place('StarShape', 'star', keys=pulse_keys(190, 30, 0.5, 1.2))]))
    # The wind cup turns: four full turns over 136 frames.
    spin = [(1 + i * 34, {'rotation': i * 360}, LIN) for i in range(4)] + [(136, {'rotation': 4 * 360 - 10}, None)]
    out.append(symbol('Background19_WindCup', frames=136, art=ambient_art('windcup', part='pole'),
                      children=[place('WindCupRotor', 'rotor', keys=spin)]))
    out.append(symbol('WindCupRotor', art=ambient_art('windcup', part='rotor')))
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
    plum = prop_art('plum')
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
    out.append(symbol('Background21_Bubble', art=ambient_art('bubble')))
    out.append(symbol('PaintTubeBubble', art=ambient_art('paint-bubble')))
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
    out.append(symbol('Background17_Fire', art=prop_art('campfire'),
        children=[place('Background17_Fire_Highlights', 'glow')] +
                 [place('Background17_Fire_FlameLittle', 'tongue%d' % i, y=-4) for i in range(1, 6)]))
    out.append(symbol('StarShapeTracing1', art=control_art('star', 10 / 30)))
    out.append(symbol('SmokeArtMC', art=ambient_art('smoke')))
    # The smoke rises from the rim of the scene's chimney.
    out.append(symbol('Background6_SmokeMC', art=ambient_art('chimney-top')))
    out.append(symbol('SnowFlake', art=ambient_art('snowflake')))
    out.append(symbol('Background7_Snow', art=[rect(0, 0, W, H)]))
    # Star fields: an invisible frame gives their extent.
    out.append(symbol('Background1_Stars', art=[rect(0, 0, W, 420)]))
    out.append(symbol('Background1_Tracing_Stars', art=[rect(0, 0, W + 40, 480)]))
    out.append(symbol('Background21_BubbleGenerator', art=prop_art('rock', 0.7),
                      children=[place('Background21_Bubble', 'placeholderMC')]))
    # The bubbles come out of the paint tube's mouth, which the scene draws.
    out.append(symbol('Background5_PaintTube_BubbleGenerator',
        children=[place('PaintTubeBubble', 'placeholderMC')]))
    out.append(symbol('Background12_Store', art=ambient_art('store'),
                      children=[place('StoreSign', 'signArtMC', y=-278)]))
    out.append(symbol('StoreSign', art=ambient_art('store-sign') + [
        text('دُكّان', -100, -28, 200, 56, 34, color='#6d4c41')]))
    out.append(symbol('Background7_WormArt', children=[place('WormArt', 'artMC')]))
    out.append(symbol('WormArt', art=prop_art('worm')))
    # Two cloud bands side by side; the cloud loop scrolls them.
    out.append(symbol('CloudBand', children=[place('Prop_cloud', x=x, y=y, scaleX=k, scaleY=k, pointer=False)
                                             for x, y, k in ((140, 60, 0.8), (490, 84, 1.0), (840, 50, 0.75))]))
    out.append(symbol('CloudsLoop', cls='CloudLoopMC', children=[place('CloudBand', 'cloudsA', x=0),
                                                                 place('CloudBand', 'cloudsB', x=W)]))
    return out


# --- the letter backgrounds -------------------------------------------------------------------

LAYERS = ('far', 'middle', 'near')
# How far each layer's props are tinted towards the letter's haze: the farther, the softer.
HAZE = {'far': 0.45, 'middle': 0.15, 'near': 0}


def scene_symbols(name, file):
    """The three layers of a scene, each a symbol of its drawn art: Scene<name>_Far, _Middle, _Near."""
    scene = Drawing(SCENES / (file + '.svg'), gradients=True)
    return [symbol('Scene%s_%s' % (name, layer.capitalize()), art=scene.items(layer)) for layer in LAYERS]


def prop_symbol(name):
    return symbol('Prop_' + name.replace('-', '_'), art=Drawing(SCENES / 'props' / (name + '.svg')).items())


def placed(spot, row):
    """A table place: a prop with its foot on x, y, or a clip of the scenery with its instance name."""
    held = {k: v for k, v in spot.items() if k in ('scaleX', 'scaleY', 'rotation', 'alpha')}
    if 'clip' in spot:
        return place(spot['clip'], spot['name'], x=spot['x'], y=spot['y'], **held)
    k = spot.get('scale', 1)
    tint = spot.get('tint', row.get('tints', HAZE)[spot['layer']])
    return place('Prop_' + spot['prop'].replace('-', '_'), x=spot['x'], y=spot['y'], scaleX=-k if spot.get('flip') else k,
                 scaleY=k, pointer=False, color={'tint': row['haze'], 'amount': tint} if tint else None)


def layered(scene, row):
    """A scene's layers, each followed by what the table sets in front of it."""
    children = []
    for layer in LAYERS:
        children.append(place('Scene%s_%s' % (scene, layer.capitalize()), pointer=False))
        children += [placed(spot, row) for spot in row['places'] if spot['layer'] == layer]
    return children


def background(row):
    return symbol('Background%d' % row['letter'], children=layered(row['letter'], row))


def backgrounds():
    table = data.table('scenery')
    out = [background(row) for row in table['letters']]
    rows = table['letters'] + list(table['screens'].values())
    props = sorted({spot['prop'] for row in rows for spot in row['places'] if 'prop' in spot} | {'cloud'})
    out += [prop_symbol(p) for p in props]
    # The first tracing level's drifting stars stand in letter 1's night.
    out.append(symbol('Background1_Tracing', children=[
        place('Scene1_Far', pointer=False), place('Background1_Tracing_Stars', 'skipFade'),
        place('Scene1_Middle', pointer=False), place('Scene1_Near', pointer=False)]))
    return out


def main():
    write('Decorative.json', decorative())
    write('Ambient.json', ambient())
    drawn = backgrounds()
    for s in drawn:
        if s['name'].startswith('Background'):
            write('backgrounds/%s.json' % s['name'], [s])
    write('Props.json', [s for s in drawn if s['name'].startswith('Prop_')])
    for n in range(1, 29):
        write('scenes/Scene%d.json' % n, scene_symbols(n, 'letter%02d' % n))
    for screen in data.table('scenery')['screens']:
        write('scenes/Scene%s.json' % screen.capitalize(), scene_symbols(screen.capitalize(), screen))


if __name__ == '__main__':
    main()

#!/usr/bin/env python3
"""Tests of the drawing reader (tools/kit/svg.py), of the line art made from drawings
(tools/kit/lines.py) and of the props set into the square of a picture (tools/kit/props.py).

    python3 tests/tools/test_drawings.py [TestCase ...]

The fixture tests/fixtures/art/saved-by-inkscape.svg is a small character that Inkscape 1.2
saved as plain SVG after an edit: its arm and the arm's hand marker turned 30 degrees about
their common centre (Inkscape wrote that as a transform on the group and another on the
marker), its face moved 2 units right.
"""

import math
import os
import sys
import tempfile
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(ROOT, 'tools'))
from kit import lines as line_art  # noqa: E402
from kit import props  # noqa: E402
from kit import svg as svg_art  # noqa: E402

FIXTURE = os.path.join(ROOT, 'tests', 'fixtures', 'art', 'saved-by-inkscape.svg')
HEAD = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">%s</svg>'


def drawing(body):
    with tempfile.NamedTemporaryFile('w', suffix='.svg', delete=False) as f:
        f.write(HEAD % body)
    try:
        return svg_art.Drawing(f.name)
    finally:
        os.unlink(f.name)


def points(d):
    """The coordinate pairs of content path data."""
    nums = [float(v) for v in d.replace(',', ' ').split() if v not in 'MLQCZ']
    return list(zip(nums[0::2], nums[1::2]))


class InkscapeFile(unittest.TestCase):
    def setUp(self):
        self.d = svg_art.Drawing(FIXTURE)

    def test_parts_keep_their_ids_and_order(self):
        self.assertEqual(self.d.children(), ['shadow', 'body', 'armR', 'head', 'rig'])
        self.assertEqual(self.d.children('head'), ['face', 'eyeLeft', 'mouth'])

    def test_the_edit_shows_where_inkscape_put_it(self):
        # The hand marker turned about (24, -50) with the arm, written as rotate() on the circle.
        x, y = self.d.point('hand-armR')
        a = math.radians(30)
        self.assertAlmostEqual(x, 24 - 16 * math.sin(a), places=3)
        self.assertAlmostEqual(y, -50 + 16 * math.cos(a), places=3)
        # The rounded sleeve under the group's rotate(30, 24, -50) is a path along the turned box.
        (sleeve,) = self.d.items('armR')
        self.assertEqual(sleeve['kind'], 'path')
        xs, ys = zip(*points(sleeve['d']))
        corner = (18 - 24, -70 + 50)  # the box's far corner from the centre, before the turn
        far = (24 + corner[0] * math.cos(a) - corner[1] * math.sin(a), -50 + corner[0] * math.sin(a) + corner[1] * math.cos(a))
        self.assertLess(min(xs), far[0] + 3)
        self.assertGreater(max(ys), -50 + 20 * math.cos(a) - 3)
        self.assertEqual((sleeve['fill'], sleeve['stroke'], sleeve['strokeWidth']), ('#5db35d', '#3b2a20', 3))
        (face,) = self.d.items('face')
        self.assertEqual(face, {'kind': 'circle', 'cx': 2, 'cy': -95, 'r': 25, 'fill': '#e0a878', 'stroke': '#3b2a20',
                                'strokeWidth': 3})

    def test_relative_commands_and_arcs_become_absolute_curves(self):
        shade = self.d.items('shade-torso')[0]['d']
        self.assertTrue(shade.startswith('M 14 -60 C 22 -40 22 -20 16 -4 L 10 -4 C'), shade)
        smile = self.d.items('mouth-smile')[0]['d']
        self.assertIn(' C ', smile)
        ends = points(smile)
        self.assertEqual((ends[0], ends[-1]), ((-8, -86), (8, -86)))
        # A 10 10 0 0 0 from left to right bows down: the smile's middle lies below its ends.
        self.assertGreater(max(y for _, y in ends), -86 + 3)

    def test_hidden_parts_come_only_when_asked_for(self):
        self.assertEqual(self.d.items('eyeLeft-lid'), [])
        (lid,) = self.d.items('eyeLeft-lid', hidden=True)
        self.assertEqual((lid['kind'], lid['rx'], lid['fill']), ('ellipse', 5.5, '#e0a878'))
        self.assertEqual(self.d.items('shadow')[0]['fill'], '#00000030', 'opacity goes into the colour')


class Refusals(unittest.TestCase):
    def test_what_the_content_cannot_keep_stops_the_conversion_naming_it(self):
        for body, words in [
            ('<text id="t">A</text>', 'text'),
            ('<image id="i" href="x.png" width="5" height="5"/>', 'picture'),
            ('<use id="u" href="#x"/>', 'clone'),
            ('<defs><linearGradient id="g"/></defs><rect id="r" width="5" height="5" fill="url(#g)"/>', 'gradient'),
            ('<rect id="r" width="5" height="5" style="filter:url(#f)"/>', 'filter'),
            ('<path id="p" d="M 0 0 X 5 5"/>', 'unknown command'),
            ('<path id="p" d="M 0 0 A 5 5 0 2 1 5 5"/>', 'flag'),
            ('<rect id="r" width="5mm" height="5"/>', 'length'),
        ]:
            with self.subTest(body=body):
                with self.assertRaises(svg_art.SvgError) as e:
                    drawing(body)
                self.assertIn(words, str(e.exception))

    def test_run_together_arc_flags_and_implicit_repeats_read(self):
        d = drawing('<path id="p" d="m0 0a5 5 0 015 5 5 5 0 015-5h2v2l1 1 1 1z" fill="#123456"/>')
        path = d.items('p')[0]['d']
        self.assertTrue(path.endswith('L 12 0 L 12 2 L 13 3 L 14 4 Z'), path)

    def test_smooth_curves_mirror_the_control_point_before(self):
        d = drawing('<path id="p" d="M 0 0 C 1 1 2 2 3 3 S 5 5 6 6 Q 7 7 8 8 T 10 10 L 11 11 T 12 12" fill="#000"/>')
        self.assertEqual(d.items('p')[0]['d'],
                         'M 0 0 C 1 1 2 2 3 3 C 4 4 5 5 6 6 Q 7 7 8 8 Q 9 9 10 10 L 11 11 Q 11 11 12 12')


class LineArt(unittest.TestCase):
    def lines(self, body):
        d = drawing(body)
        return line_art.lines(d.shapes())

    def test_a_shape_on_top_cuts_the_outline_below_at_its_own_edge(self):
        runs, ink = self.lines('<rect id="a" x="0" y="0" width="40" height="40" fill="#f00" stroke="#000"/>'
                               '<circle id="b" cx="40" cy="20" r="10" fill="#0f0"/>')
        self.assertEqual(ink, [])
        self.assertEqual(len(runs), 2, 'the square, cut open by the circle, and the whole circle')
        ends = [(round(r[0][0][0], 3), round(r[0][0][1], 3)) for r in runs] + \
               [(round(r[-1][3][0], 3), round(r[-1][3][1], 3)) for r in runs]
        self.assertIn((40, 30), ends)
        self.assertIn((40, 10), ends)
        for run in runs:
            for c in run:
                mid = line_art.at(c, 0.5)
                self.assertFalse(math.hypot(mid[0] - 40, mid[1] - 20) < 9.9, 'a line runs under the circle')

    def test_hidden_whole_small_dark_shapes_stay_ink_and_lines_keep_open_ends(self):
        runs, ink = self.lines('<circle id="eye" cx="20" cy="20" r="3" fill="#222"/>'
                               '<path id="smile" d="M 10 30 Q 20 40 30 30" fill="none" stroke="#000"/>'
                               '<circle id="hidden" cx="60" cy="60" r="3" fill="#222"/>'
                               '<rect id="cover" x="50" y="50" width="20" height="20" fill="#fff"/>')
        self.assertEqual([s.id for s in ink], ['eye'])
        smile = [r for r in runs if abs(r[0][0][0] - 10) < 1e-6]
        self.assertEqual(len(smile), 1)
        self.assertNotAlmostEqual(smile[0][-1][3][0], 10, msg='an open line is not closed back to its start')


def extent(items):
    """The box (x0, y0, x1, y1) of content art items, their curves' control points included (a
    place at 0 is left out of an item)."""
    xs, ys = [], []
    for a in items:
        if a['kind'] == 'path':
            ps = points(a['d'])
        elif a['kind'] == 'rect':
            x, y = a.get('x', 0), a.get('y', 0)
            ps = [(x, y), (x + a['width'], y + a['height'])]
        else:
            rx, ry = (a['r'], a['r']) if a['kind'] == 'circle' else (a['rx'], a['ry'])
            cx, cy = a.get('cx', 0), a.get('cy', 0)
            ps = [(cx - rx, cy - ry), (cx + rx, cy + ry)]
        xs += [p[0] for p in ps]
        ys += [p[1] for p in ps]
    return min(xs), min(ys), max(xs), max(ys)


class FittedProps(unittest.TestCase):
    def assertBox(self, items, box):
        for got, want in zip(extent(items), box):
            self.assertAlmostEqual(got, want, delta=0.05)

    def test_every_prop_fills_its_square_centred_or_standing_on_its_foot(self):
        folder = os.path.join(ROOT, 'art', 'props')
        for name in sorted(f[:-4] for f in os.listdir(folder) if f.endswith('.svg')):
            with self.subTest(prop=name):
                x0, y0, x1, y1 = extent(props.fitted(name, 50, 500, 100))
                self.assertAlmostEqual(max(x1 - x0, y1 - y0), 100, delta=0.05)
                self.assertAlmostEqual((x0 + x1) / 2, 50, delta=0.05)
                self.assertAlmostEqual((y0 + y1) / 2, 500, delta=0.05)
                self.assertAlmostEqual(extent(props.fitted(name, 50, 500, 100, foot=True))[3], 550, delta=0.05)

    def test_a_tall_shape_turned_half_a_turn_stands_upside_down_in_its_square(self):
        # A wedge 10 wide, 40 tall, its point up at (5, 0).
        d = drawing('<path id="wedge" d="M 5 0 L 10 40 L 0 40 Z" fill="#f00"/>')
        (up,) = props.fitted(d, 0, 0, 80)
        (down,) = props.fitted(d, 0, 0, 80, turn=True)
        self.assertBox([up], (-10, -40, 10, 40))
        self.assertBox([down], (-10, -40, 10, 40))
        self.assertEqual(points(up['d'])[0], (0, -40))
        self.assertEqual(points(down['d'])[0], (0, 40))
        (standing,) = props.fitted(d, 0, 0, 80, turn=True, foot=True)
        self.assertEqual(points(standing['d'])[0], (0, 40), 'turned, its point is its foot')
        # Boxes and round shapes keep positive sizes, turned.
        d = drawing('<rect id="box" x="0" y="0" width="10" height="40" fill="#f00"/>'
                    '<ellipse id="spot" cx="5" cy="10" rx="2" ry="4" fill="#fff"/>')
        box, spot = props.fitted(d, 0, 0, 80, turn=True)
        self.assertEqual((box['x'], box['y'], box['width'], box['height']), (-10, -40, 20, 80))
        self.assertEqual((spot.get('cx', 0), spot['cy'], spot['rx'], spot['ry']), (0, 20, 4, 8))

    def test_a_part_alone_fills_the_square_and_outlines_stay_visible_when_small(self):
        d = drawing('<rect id="stem" x="0" y="0" width="10" height="300" fill="#0f0"/>'
                    '<circle id="head" cx="5" cy="0" r="50" fill="#ff0" stroke="#000" stroke-width="3"/>')
        (head,) = props.fitted(d, 0, 0, 20, part='head', frames=(4, 4))
        self.assertEqual((head['kind'], head['r'], head['strokeWidth'], head['frames']), ('circle', 10, 1.0, [4, 4]))
        self.assertEqual(len(props.fitted(d, 0, 0, 20, exclude=('head',))), 1)


if __name__ == '__main__':
    unittest.main()

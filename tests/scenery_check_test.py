"""The scenery check on small clips placed beside a window: it counts what a
clip draws opaquely on any frame it rests on, shape by shape, and leaves out
glows, shadows and a host's open view."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tools', 'content'))
import zoom_view  # noqa: E402
from check_scenery import covering  # noqa: E402

WINDOW = ('window', (100, 100, 200, 200))


def klass(name, shapes_by_frame, stops=(1,), params=None):
    frames = max(shapes_by_frame)
    art = [{'frames': [f, f], 'shapes': shapes} for f, shapes in sorted(shapes_by_frame.items())]
    out = {'name': name, 'frames': frames, 'stops': list(stops), 'art': art}
    if params:
        out['params'] = params
    return out


def rect(x, y, w, h, fill='#804020', **kw):
    return dict({'rect': [x, y, w, h], 'fill': fill}, **kw)


class SceneryCheck(unittest.TestCase):
    def test_clips_beside_a_window(self):
        far, over = rect(0, 0, 40, 40), rect(150, 150, 40, 40)
        cases = [
            # (what, class, placement x, y, covers the window)
            ('clear of it', klass('T', {1: [far]}), 0, 0, False),
            ('over it', klass('T', {1: [over]}), 0, 0, True),
            ('only touching its edge', klass('T', {1: [rect(0, 0, 103, 40)]}), 0, 110, False),
            ('moved over it by its placement', klass('T', {1: [far]}), 150, 150, True),
            # A sign and a shelf either side of the window: their box spans it, their shapes do not.
            ('drawn either side', klass('T', {1: [far, rect(320, 320, 40, 40)]}), 0, 0, False),
            ('a glow over it', klass('T', {1: [far, rect(100, 100, 200, 200, fill='#fff3d040')]}), 0, 0, False),
            ('a faded shape', klass('T', {1: [far, rect(100, 100, 200, 200, alpha=0.3)]}), 0, 0, False),
            ('a picture it rests on later', klass('T', {1: [far], 2: [over]}, stops=(1, 2)), 0, 0, True),
            ('a frame it only plays through', klass('T', {1: [far], 2: [over], 3: [far]}, stops=(1, 3)), 0, 0,
             False),
            ('a host\'s open view', klass('T', {1: [far], 2: [over]}, stops=(1, 2), params={'panel': '2'}), 0, 0,
             False),
        ]
        for what, cls, x, y, covers in cases:
            with self.subTest(what):
                lib = zoom_view.Library([cls], {}, solid=True)
                found = covering(lib, {'class': 'T', 'x': x, 'y': y}, [WINDOW])
                self.assertEqual([w for w, _, _ in found], ['window'] if covers else [])


if __name__ == '__main__':
    unittest.main()

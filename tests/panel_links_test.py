"""The generator's link check on small boards: it passes a board whose links
all show, and names the fault of one that hides a link, runs a link under a
piece, or leaves a position without a link."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tools', 'content'))
from panel_rules import check_links  # noqa: E402


def at(points):
    return lambda k: points[k]


class LinkCheck(unittest.TestCase):
    def test_boards(self):
        row = {1: (0, 0), 2: (100, 0), 3: (200, 0)}
        diagonal = [[], [3], [4], [], []]
        corner = {1: (0, 0), 2: (68, 32), 3: (100, 100), 4: (68, -100)}
        cases = [
            # (what, table, positions, radius, square, fault or None)
            ('links all show', [[], [2], [3], []], row, 30, False, None),
            ('pieces touching', [[], [2], [3], []], {1: (0, 0), 2: (64, 0), 3: (128, 0)}, 30, False,
             'the link 1-2 is hidden under its two pieces'),
            ('over the middle piece', [[], [2, 3], [], []], row, 30, False,
             'the link 1-3 passes under the piece on 2'),
            ('a position left out', [[], [2], [], []], row, 30, False, 'the position 3 has no link'),
            # Square pieces reach further along a diagonal than round ones.
            ('past a square corner', diagonal, corner, 20, True, 'the link 1-3 passes under the piece on 2'),
            ('past a round piece', diagonal, corner, 20, False, None),
        ]
        for what, arr, pos, r, square, fault in cases:
            with self.subTest(what):
                if fault is None:
                    check_links('T_Board', arr, at(pos), r, square=square)
                else:
                    with self.assertRaises(ValueError) as e:
                        check_links('T_Board', arr, at(pos), r, square=square)
                    self.assertEqual(str(e.exception), 'T_Board: ' + fault)


if __name__ == '__main__':
    unittest.main()

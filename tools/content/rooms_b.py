"""Rooms 34 to 66: what stands in each room beyond its walls, door and bar
(see room_contents.py and rooms_a.py for the form)."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from lkart import alpha, circle, klass, layer, lin, place, poly, rect, shade, star_pts, text  # noqa: E402,F401
from lkart import ellipse, polyline, soft_shadow, thick_line  # noqa: E402,F401
import locks  # noqa: E402
import room_kit  # noqa: E402
from room_kit import advance, drop, play_from, play_on, stop_at  # noqa: E402,F401
import ui  # noqa: E402,F401

ROOM_CLASSES = []
INK = '#2b2320'


def room_class(c):
    ROOM_CLASSES.append(c)
    return c['name']


def hint(name, closed, clue, scale=None, shows=None, legend=None):
    """A clue card hintN. With `scale`, the clue is drawn large (as the zoom
    view shows it) and hung on frame 2 at that scale, so the open card keeps
    the closed card's place in the room."""
    if scale is None:
        return room_class(room_kit.with_clue(ui.hint_card(name, closed, clue), shows, legend))
    big = room_class(room_kit.with_clue(klass(name + '_Clue', stops=[1], static=True, art=[layer(clue)]), shows,
                                        legend))
    return room_class(klass(name, frames=2, stops=[1, 2], art=[layer(ui.hint_closed(closed), frames=1)],
                            children=[place(big, frames=[2, 2], scale=scale)]))


def backdrop(name, shapes, shows=None):
    """Static room art carrying part of a clue (no clicks); `shows`: the words
    for the code it pictures (room_kit.with_clue)."""
    return room_class(room_kit.with_clue(klass(name, stops=[1], static=True, art=[layer(shapes)]), shows))


def panel(level, w, h, face, title, kids, suffix=''):
    """A zoom panel solveN holding the room's working parts."""
    return room_class(ui.zoom_panel('G_Panel_%03d%s' % (level, suffix), w, h, face, title=title, children=kids))


def table(cx, top, w, col='#8a5a36', foot=500):
    """A small side table whose feet stand at y=foot; its top at y=top."""
    legs = [rect(cx - w / 2 + 8, top + 8, 8, foot - top - 8, fill=shade(col, -0.25), hit=False),
            rect(cx + w / 2 - 16, top + 8, 8, foot - top - 8, fill=shade(col, -0.25), hit=False)]
    return soft_shadow(cx - w / 2, top, w, 12, r=3, a=0.25) + legs + [
        rect(cx - w / 2, top, w, 12, r=3, fill=lin(0, top, 0, top + 12, shade(col, 0.2), shade(col, -0.15)),
             stroke=shade(col, -0.5), lw=1.5, hit=False)]


# ------------------------------------------------------------------ 34

@room_kit.room('Slot machine', door='B', zoom=True, wall_feature=False)
def level_34(pal, dx):
    # Slot machine: the token under the cushion starts the reels, which
    # show the fruit for the lock.
    p = panel(34, 120, 100, '#b03a3a', 'SLOTS', [place('Symbol2copy16_631', 'board1', x=0, y=8, scale=0.5)])
    return {'drops': [drop([34], 'solve1.board1')],
            'clues': {'lock1': 'pictured: the slot machine stops on the three fruits'},
            'covers': {'pillow': ['p34']}, 'children': [
        place('Symbol328_639', 'lock1', x=335, y=290),
        place(p, 'solve1', x=395, y=425),
        place('Symbol291_548', 'p34', x=290, y=585),
        place('Symbol57_254', 'pillow', x=290, y=585),
    ], 'data': {'lock1': {'frame_arr': ['', 4, 1, 5]}}}


# ------------------------------------------------------------------ 35

@room_kit.room('Mantel clock', door='A', zoom=True, wall_feature=False)
def level_35(pal, dx):
    # Mantel clock: the key in the drawer winds the clock, whose hands stop
    # at the code.
    p = panel(35, 110, 124, '#7a5a3a', 'CLOCK', [place('Symbol156_540', 'board1', x=0, y=8, scale=0.5)])
    return {'drops': [drop([35], 'solve1.board1')],
            'covers': {'drawer': ['p35']}, 'children': [
        place('Symbol22_720', 'lock1', x=330, y=290),
        place(p, 'solve1', x=405, y=425),
        place('Symbol294_558', 'p35', x=270, y=568),
        place('Symbol5copy9_716', 'drawer', x=270, y=568),
    ], 'data': {'lock1': {'frame_arr': ['', 10, 7, 4, 5]}}}


# ------------------------------------------------------------------ 36

@room_kit.room('Puzzle box', door='B', zoom=True, wall_feature=False, lamp=False)
def level_36(pal, dx):
    # Puzzle box: the key opens the cabinet, its crank opens the puzzle box,
    # whose lid shows the arrows.
    p = panel(36, 110, 90, '#8a6a3a', 'PUZZLE BOX', [place('Symbol95_383', 'board1', x=0, y=8, scale=0.5)])
    return {'drops': [drop([36], 'solve1.board1'), drop([37], 'board2')],
            'clues': {'lock1': 'pictured: the puzzle box shows the four arrows'},
            'children': [
        place('Symbol35_811', 'lock1', x=145, y=290),
        place('Symbol300_572', 'p36', x=85, y=450),
        place('Symbol89_624', 'board2', x=85, y=450),
        place(p, 'solve1', x=215, y=440),
        place('Symbol303_576', 'p37', x=200, y=595),
    ], 'data': {'lock1': {'frame_arr': ['', 4, 1, 2, 3]}}}


# ------------------------------------------------------------------ 37

@room_kit.room('Kaleidoscope', door='A', zoom=True, wall_feature=False)
def level_37(pal, dx):
    # Kaleidoscope: the lens in the cupboard goes into the eyepiece; the
    # pattern settles into the three shapes.
    p = panel(37, 110, 104, '#4a6aa0', 'SCOPE', [place('grdce84_584', 'board1', x=0, y=8, scale=0.48)])
    return {'drops': [drop([38], 'solve1.board1')],
            'clues': {'lock1': 'pictured: the kaleidoscope settles into star, circle, heart'},
            'covers': {'cupboard': ['p38']}, 'children': [
        # The lock hangs below the painting, clear of its frame.
        place('Symbol343_669', 'lock1', x=140, y=334, scale=0.86),
        place(p, 'solve1', x=205, y=440),
        place('Symbol308_581', 'p38', x=90, y=565),
        place('Symbol316_611', 'cupboard', x=90, y=560),
    ], 'data': {'lock1': {'frame_arr': ['', 4, 1, 5]}}}


# ------------------------------------------------------------------ 39

@room_kit.room('Three cylinders', door='A', zoom=True, wall_feature=False)
def level_39(pal, dx):
    # Three cylinders: under the pots lie the music box's pin cylinders;
    # with all three in, the comb shows the code.
    p = panel(39, 120, 90, '#6a4a8a', 'MUSIC BOX', [place('Symbol145_619', 'board1', x=0, y=8, scale=0.5)])
    return {'drops': [drop([41, 42, 43], 'solve1.board1', play_on())],
            'covers': {'pots.a1': ['p41'], 'pots.a2': ['p42'], 'pots.a3': ['p43']}, 'children': [
        # Clear of the wall light and the round window.
        place('Symbol349_681', 'lock1', x=352, y=300),
        place(p, 'solve1', x=335, y=430),
        place('Symbol318_613', 'p41', x=265, y=590),
        place('Symbol319copy_612', 'p42', x=335, y=590),
        place('Symbol320_609', 'p43', x=405, y=590),
        place('Symbol47_184', 'pots', x=335, y=590),
    ], 'data': {'lock1': {'frame_arr': ['', 9, 2, 6]}}}


# ------------------------------------------------------------------ 40

@room_kit.room('Mechanical theatre', door='B', wall_feature=False)
def level_40(pal, dx):
    # Mechanical theatre: the token in the wardrobe sets the dancers going;
    # they stop in the lock's colours.
    return {'drops': [drop([44], 'board1')],
            'clues': {'lock1': 'pictured: the theatre shows the four colours, with their letters'},
            'covers': {'wardrobe': ['p44']}, 'children': [
        # The lock stands on the floor, clear of the window.
        place('Symbol219_1262', 'lock1', x=300, y=585),
        place('Symbol77_275', 'board1', x=160, y=330, scale=0.8),
        place('Symbol327_625', 'p44', x=80, y=525),
        place('Symbol1copy93_987', 'wardrobe', x=80, y=525, scale=0.75),
    ], 'data': {'lock1': {'frame_arr': ['', 2, 5, 1, 4]}}}



# ------------------------------------------------------------------ 42

@room_kit.room('Model railway', door='B', zoom=True, wall_feature=False)
def level_42(pal, dx):
    # Model railway: the toy chest in the cupboard holds the locomotive; it
    # pulls the wagons into the shed, whose lamps show their numbers.
    cupboard = panel(42, 120, 96, '#8a5a34', 'TOYS', [
        place('Symbol330_644', 'p45', x=0, y=2, scale=0.5),
        place('Symbol152_637', 'toybox', x=0, y=8, scale=0.5)], suffix='a')
    train = [rect(-36, 26, 72, 4, fill='#5a4a3a', hit=False)] + [
        rect(-36 + 26 * i, 8, 22, 16, r=3, fill=c, stroke=INK, lw=1.2, hit=False)
        for i, c in enumerate(('#c0392b', '#2e86c1', '#27ae60'))] + [
        circle(-30 + 26 * i + k * 10, 26, 3.5, fill=INK, hit=False) for i in range(3) for k in range(2)]
    poster = room_class(klass('G_Panel_042b', stops=[1], art=[layer(soft_shadow(-50, -40, 100, 80, r=3, a=0.3) + [
        rect(-50, -40, 100, 80, r=3, fill=lin(0, -40, 0, 40, '#fdf6e0', '#efe2bc'), stroke='#7a6a4a', lw=2),
        text('TIMETABLE', 0, -24, size=11, bold=True, align='center', fill='#7a2a1a', hit=False),
        text('The wagons', 0, -6, size=9, bold=True, align='center', fill=INK, hit=False),
        text('know the way out', 0, 5, size=9, bold=True, align='center', fill=INK, hit=False)] +
        train)]))
    railway = panel(42, 136, 84, '#4a6a4a', 'RAILWAY', [place('Symbol214_1087', 'board1', x=0, y=8, scale=0.45)],
                    suffix='c')
    return {'drops': [drop([45], 'solve3.board1')],
            'clues': {'lock1': 'read in parts: the timetable and the railway give the five digits'},
            'children': [
        # Hung where the painting is, covering all of it: no sliver of the
        # frame shows round the lock's edges.
        place('Symbol21_695', 'lock1', x=110, y=190),
        place(poster, 'solve2', x=66, y=360),
        place(railway, 'solve3', x=193, y=360),
        place(cupboard, 'solve1', x=130, y=560),
    ], 'data': {'lock1': {'frame_arr': ['', 4, 10, 8, 1, 7]}}}


# ------------------------------------------------------------------ 44

@room_kit.room('Chemistry set', door='B', zoom=True, wall_feature=False)
def level_44(pal, dx):
    # Chemistry set: the clockwork bird flies off its nest, leaving the test
    # tube; in the rack, the flasks glow in the lock's colours.
    p = panel(44, 120, 90, '#3a7a7a', 'CHEMISTRY', [place('Symbol2gggg_726', 'board1', x=0, y=8, scale=0.48)])
    return {'drops': [drop([47], 'solve1.board1')],
            'clues': {'lock1': 'pictured: the chemistry set shows the four colours, with their letters'},
            'covers': {'nest': ['p47']}, 'children': [
        place('Symbol292_964', 'lock1', x=335, y=290),
        place(p, 'solve1', x=395, y=430),
        place(backdrop('G_Art_044', table(280, 560, 150, foot=625)), None),
        place('Symbol339_663', 'p47', x=280, y=545),
        place('Symbol5copy22_1043', 'nest', x=280, y=530),
    ], 'data': {'lock1': {'frame_arr': ['', 4, 3, 1, 6]}}}


# ------------------------------------------------------------------ 46

STARS_46 = [(-80, -40), (-30, -50), (24, -36), (76, -48), (-70, 30), (-20, 44), (34, 26), (82, 40)]


@room_kit.room('Lighthouse', door='B', zoom=True)
def level_46(pal, dx):
    # Lighthouse: the star map gives the order of the stars; the lit sky
    # slides away from the lamp, and the lit lighthouse shows the code.
    w, h = 240, 210
    order = (5, 2, 7, 1, 8, 3, 6, 4)
    clue = soft_shadow(-w / 2, -h / 2, w, h, r=6, a=0.35) + [
        rect(-w / 2, -h / 2, w, h, r=6, fill=lin(0, -h / 2, 0, h / 2, '#1b2a52', '#0d1630'), stroke='#c9a04a', lw=3),
        text('STAR MAP', 0, -h / 2 + 20, size=15, bold=True, align='center', fill='#ffe27a', hit=False),
        text('5 \u2192 2 \u2192 7 \u2192 1 \u2192 8 \u2192 3 \u2192 6 \u2192 4', 0, h / 2 - 14, size=16, bold=True,
             align='center', fill='#9ad0ff', hit=False)]
    pts = [(STARS_46[k - 1][0], STARS_46[k - 1][1] + 6) for k in order]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        clue.append(thick_line(x0, y0, x1, y1, 2.5, fill=alpha('#9ad0ff', 0.8), hit=False))
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        a = math.atan2(y1 - y0, x1 - x0)
        clue.append(poly([(mx + 7 * math.cos(a), my + 7 * math.sin(a)),
                          (mx + 6 * math.cos(a + 2.5), my + 6 * math.sin(a + 2.5)),
                          (mx + 6 * math.cos(a - 2.5), my + 6 * math.sin(a - 2.5))], fill='#9ad0ff', hit=False))
    for k, (x, y) in enumerate(STARS_46, start=1):
        y += 6
        clue.append(poly(star_pts(x, y, 13, 6), fill='#ffe27a', stroke='#a07a10', lw=1, hit=False))
        clue.append(text(str(k), x + 14, y - 8, size=14, bold=True, fill='#ffffff', hit=False))
    sx, sy = pts[0]
    clue.append(circle(sx, sy, 18, stroke='#6fe07a', lw=3, hit=False))
    clue.append(text('start', sx - 22, sy + 30, size=14, bold=True, align='center', fill='#6fe07a', hit=False))
    closed = soft_shadow(-26, -20, 52, 40, r=3, a=0.3, spread=4, dy=2) + [
        rect(-26, -20, 52, 40, r=3, fill='#1b2a52', stroke='#c9a04a', lw=2)] + [
        poly(star_pts(x * 0.28, y * 0.28 + 2, 4, 2), fill='#ffe27a', hit=False) for x, y in STARS_46]
    card = hint('G_Hint_046', closed, clue, scale=0.22)
    p = panel(46, 96, 124, '#4a5a7a', 'LAMP', [place('HYRTHGDF_564', 'board1', x=0, y=10, scale=0.4)])
    return {'drops': [drop([48], 'solve1.board1')],
            'clues': {'lock1': 'lit: the lighthouse beam lights four window numbers'},
            'covers': {'seq1': ['p48']}, 'children': [
        # On the floor by the door: the pictures on the wall stay whole.
        place('Symbol292copy_969', 'lock1', x=330, y=583),
        place('Symbol346_687', 'p48', x=145, y=342),
        place('Symbol9copy_292', 'seq1', x=145, y=342),
        place(card, 'hint1', x=40, y=570),
        place(p, 'solve1', x=120, y=565),
    ], 'data': {'seq1': {'ans_arr': ['', 5, 2, 7, 1, 8, 3, 6, 4], 'leng': 8},
                'lock1': {'frame_arr': ['', 1, 9, 6, 3]}}}


# ------------------------------------------------------------------ 47

@room_kit.room('Weather vane', door='A', wall_feature=False, lamp=False)
def level_47(pal, dx):
    # Weather vane: the clockwork mouse runs off its arrow; on the vane the
    # letters light in the lock's colours, read from where the arrow points
    # and on round the compass: E S W N.
    return {'drops': [drop([49], 'board1')],
            'clues': {'lock1': 'pictured: the weather vane points to the four colours, with their letters'},
            'covers': {'mouse': ['p49']}, 'children': [
        place('Symbol172copy_469', 'lock1', x=140, y=150),
        place('Symbol222_973', 'board1', x=140, y=350, scale=0.85),
        place('Symbol352_710', 'p49', x=60, y=585),
        place('Symbol124_489', 'mouse', x=60, y=585),
    ], 'data': {'lock1': {'frame_arr': ['', 2, 5, 3, 6]}}}


# ------------------------------------------------------------------ 50

@room_kit.room('Gramophone', door='A', zoom=True, wall_feature=False, lamp=False)
def level_50(pal, dx):
    # Gramophone: the record in the cupboard plays; its label shows the code.
    p = panel(50, 120, 96, '#7a4a2a', None, [place('Symbol154_692', 'board1', x=0, y=10, scale=0.45)])
    return {'drops': [drop([29], 'solve1.board1')],
            'covers': {'cupboard': ['p29']}, 'children': [
        # The lock hangs below the ceiling lamp, not over it.
        place('Symbol341_664', 'lock1', x=150, y=240),
        place(p, 'solve1', x=215, y=420),
        place('Symbol359_722', 'p29', x=75, y=530),
        place('Symbol6copy27_966', 'cupboard', x=75, y=530, scale=0.9),
    ], 'data': {'lock1': {'frame_arr': ['', 3, 1, 4, 1, 5]}}}


# ------------------------------------------------------------------ 51

def shape_icon(k, x, y, r, col=INK):
    if k == 1:
        return circle(x, y, r, fill=col, hit=False)
    if k == 2:
        return poly([(x, y - r), (x + r, y + r * 0.8), (x - r, y + r * 0.8)], fill=col, hit=False)
    if k == 3:
        return rect(x - r * 0.85, y - r * 0.85, r * 1.7, r * 1.7, fill=col, hit=False)
    if k == 4:
        return poly(star_pts(x, y, r * 1.1, r * 0.48), fill=col, hit=False)
    return poly([(x, y + r), (x - r, y - r * 0.1), (x - r * 0.55, y - r * 0.85), (x, y - r * 0.45),
                 (x + r * 0.55, y - r * 0.85), (x + r, y - r * 0.1)], fill=col, hit=False)


@room_kit.room('Calendar legend', door='B', zoom=True, wall_feature=False, lamp=False)
def level_51(pal, dx):
    # Calendar legend: the calendar's date, read through the legend card,
    # gives the shapes.
    w, h = 150, 200
    clue = ui.note_open([], w=w, h=h)
    clue.append(text('LEGEND', 0, -h / 2 + 24, size=16, bold=True, align='center', fill=INK, hit=False))
    for k in range(1, 6):
        y = -h / 2 + 24 + 30 * k
        clue += [text('%d =' % k, -24, y + 7, size=20, bold=True, align='center', fill=INK, hit=False),
                 shape_icon(k, 26, y, 11, '#3b5b9a')]
    # shape_icon(k) draws the shape of dial frame k, so the legend reads k = that shape.
    card = hint('G_Hint_051', ui.note_closed(52, 38), clue, scale=0.25,
                legend={k: locks.SYMBOL_NAMES['SHP'][k - 1] for k in range(1, 6)})
    return {'clues': {'lock1': 'translated: the calendar date through the legend of shapes'},
            'children': [
        place('Symbol381_807', 'lock1', x=335, y=290),
        place(backdrop('G_Art_051', table(300, 470, 150)), None),
        place('Symbol211_959', 'calendar', x=300, y=410),
        place(card, 'hint1', x=420, y=585),
    ], 'data': {'lock1': {'frame_arr': ['', 2, 5, 3]}}}


# ------------------------------------------------------------------ 53

@room_kit.room('Video recorder', door='B', wall_feature=False)
def level_53(pal, dx):
    # Video recorder: skip the tape to its end, read the code, eject it to
    # wake the keypad.
    return {'children': [
        place(backdrop('G_Art_053', table(335, 470, 230)), None),
        place('Symbol148_657', 'vcr', x=335, y=360),
        place('Symbol172copy2_549', 'lock1', x=335, y=580),
    ], 'data': {'lock1': {'frame_arr': ['', 7, 3, 10, 8]}}}


# ------------------------------------------------------------------ 55

@room_kit.room('Invisible ink', door='B')
def level_55(pal, dx):
    # Invisible ink: the UV lamp shows three letters with their order.
    return {'clues': {'lock1': 'ordered: the glowing letters read in the order of their small numbers'},
            'children': [
        place('Symbol372_777', 'uv', x=215, y=390),
        place('Symbol460_1351', 'lock1', x=330, y=580),
    ], 'data': {'lock1': {'frame_arr': ['', 2, 5, 4]}}}


# ------------------------------------------------------------------ 57

@room_kit.room('Falling painting', door='B', wall_feature=False)
def level_57(pal, dx):
    # Falling painting: the painting falls off its nail and bares the code
    # scratched in the plaster.
    return {'children': [
        place('Symbol403_916', 'lock1', x=140, y=150),
        place('Symbol151_671', 'painting', x=140, y=360),
    ], 'data': {'lock1': {'frame_arr': ['', 8, 6, 1, 10]}}}


# ------------------------------------------------------------------ 62

@room_kit.room('Blackboard sums', door='A', zoom=True, wall_feature=False)
def level_62(pal, dx):
    # Blackboard sums: solve the three sums for the shapes on the lock.
    w, h = 240, 170
    green = '#2f4a3a'
    clue = soft_shadow(-w / 2, -h / 2, w, h, r=4, a=0.35) + [
        rect(-w / 2, -h / 2, w, h, r=4, fill=lin(0, -h / 2, 0, h / 2, shade(green, 0.1), shade(green, -0.1)),
             stroke='#8a5a34', lw=8)]
    chalk = '#f4f4ea'
    rows = [((2, 2), 8), ((2, 3), 7), ((3, 1), 9)]
    for i, ((a, b), total) in enumerate(rows):
        y = -h / 2 + 40 + 45 * i
        clue += [shape_icon(a, -70, y, 12, chalk),
                 text('+', -38, y + 9, size=26, bold=True, align='center', fill=chalk, hit=False),
                 shape_icon(b, -6, y, 12, chalk),
                 text('= %d' % total, 50, y + 10, size=28, bold=True, align='center', fill=chalk, hit=False)]
    closed = soft_shadow(-34, -24, 68, 48, r=3, a=0.3, spread=4, dy=2) + [
        rect(-34, -24, 68, 48, r=3, fill=green, stroke='#8a5a34', lw=4),
        text('+ =', 0, 6, size=16, bold=True, align='center', fill=chalk, hit=False)]
    values = {}
    for (a, b), total in rows:
        if a == b:
            values[a] = total // 2
        else:
            new, known = (b, a) if a in values else (a, b)
            values[new] = total - values[known]
    board = hint('G_Hint_062', closed, clue, scale=0.28, shows=list(values.values()))
    return {'clues': {'lock1': 'worked out: the sums on the blackboard'},
            'children': [
        place('Symbol385_821', 'lock1', x=140, y=300),
        place(board, 'hint1', x=140, y=450),
    ], 'data': {'lock1': {'frame_arr': ['', 4, 3, 6]}}}


# ------------------------------------------------------------------ 64

def bottle(label_lines, s, dy=0):
    glass = '#2f5a3a'
    out = [rect(-8 * s, -60 * s + dy, 16 * s, 30 * s, r=3 * s, fill=glass, stroke=INK, lw=1.5),
           rect(-20 * s, -34 * s + dy, 40 * s, 96 * s, r=10 * s, fill=lin(-20 * s, 0, 20 * s, 0, shade(glass, 0.2), glass,
                                                                      shade(glass, -0.3)), stroke=INK, lw=1.5),
           rect(-9 * s, -66 * s + dy, 18 * s, 8 * s, r=2 * s, fill='#8a2a2a', hit=False)]
    if label_lines:
        out.append(rect(-18 * s, -6 * s + dy, 36 * s, 44 * s, r=2 * s, fill='#fbf3dc', stroke='#8a6a3a', lw=1,
                        hit=False))
    return out


@room_kit.room('Wine label', door='A', zoom=True, wall_feature=False, lamp=False)
def level_64(pal, dx):
    # Wine label: the cellar number and the vintage give the six digits.
    # The zoom grows the label to about 550 high about a point 300 down the
    # screen: the bottle hangs below its origin so its cap stays under the
    # room's title bar, and its foot above the slots.
    dy = 42
    clue = bottle(False, 2.6, dy) + [
        rect(-48, -12 + dy, 96, 160, r=4, fill='#fbf3dc', stroke='#8a6a3a', lw=2, hit=False),
        text('CH\u00c2TEAU', 0, 10 + dy, size=15, bold=True, align='center', fill='#7a1a1a', hit=False),
        text('Cellar No.', 0, 40 + dy, size=14, bold=True, align='center', fill=INK, hit=False),
        text('517', 0, 70 + dy, size=28, bold=True, align='center', fill='#7a1a1a', hit=False),
        text('vintage', 0, 100 + dy, size=14, bold=True, align='center', fill=INK, hit=False),
        text('938', 0, 130 + dy, size=28, bold=True, align='center', fill='#7a1a1a', hit=False)]
    card = hint('G_Hint_064', bottle(True, 0.62), clue, scale=0.2)
    return {'children': [
        place('Symbol363_738', 'lock1', x=372, y=276, scale=0.92),
        place(backdrop('G_Art_064', table(372, 585, 140, foot=632)), None),
        place(card, 'hint1', x=372, y=543),
    ], 'data': {'lock1': {'frame_arr': ['', 6, 2, 8, 10, 4, 9]}}}



# ------------------------------------------------------------------ 38, 48

def gbox(name, w, h, col, children, front=None):
    return room_class(room_kit.gbox(name, w, h, col, children, front))


@room_kit.room('Toy crane', door='B', zoom=True, wall_feature=False)
def level_38(pal, dx):
    # Toy crane: the workshop note opens the toolbox; its key winds the
    # crane, whose cab swings off the fuse; the fuse goes in by the door.
    note = hint('G_Hint_038', ui.note_closed(50, 38), ui.note_open(['Toolbox:', '2 7 7 1 3'], w=150, h=80, size=18),
                scale=0.34)
    box = gbox('G_Box_038', 228, 196, '#b0402a', [place('Tween114_684', 'lock', y=4, frames=[1, 1])],
               front=[text('TOOLS', 0, -84, size=14, bold=True, align='center', fill='#fff2e0', hit=False)])
    return {'drops': [drop([39], 'board1'), drop([40], 'board2', stop_at(2, shows=1))],
            'covers': {'box38': ['p39']}, 'children': [
        place(note, 'hint1', x=300, y=122),
        place('Symbol314_595', 'p40', x=100, y=375),
        place('Symbol215_1034', 'board1', x=130, y=300, scale=0.85),
        place('Symbol315_598', 'board2', x=250, y=390, scale=0.7),
        place(backdrop('G_Art_038', room_kit.gbox_inside(140, 540, 228, 196, '#b0402a')), None),
        place('Symbol312_603', 'p39', x=140, y=545),
        place(box, 'box38', x=140, y=540),
    ], 'data': {'box38.lock': {'frame_arr': ['', 2, 7, 7, 1, 3]}}}


@room_kit.room('Puppet theatre', door='B', zoom=True, wall_feature=False)
def level_48(pal, dx):
    # Puppet theatre: the ticket's seat number opens the toy chest; its
    # crank raises the curtain, and the strongbox on the stage opens.
    w, h = 200, 100
    ticket = soft_shadow(-w / 2, -h / 2, w, h, r=4, a=0.35) + [
        rect(-w / 2, -h / 2, w, h, r=4, fill=lin(0, -h / 2, 0, h / 2, '#ffe9a8', '#f5cf6a'), stroke='#8a5a12', lw=2),
        rect(w / 2 - 44, -h / 2, 2, h, fill=alpha('#8a5a12', 0.5), hit=False),
        text('PUPPET THEATRE', -20, -h / 2 + 22, size=14, bold=True, align='center', fill='#7a1a1a', hit=False),
        text('Row 9, seat', -20, 2, size=15, bold=True, align='center', fill=INK, hit=False),
        text('9 4 2 0', -20, 34, size=26, bold=True, align='center', fill='#7a1a1a', hit=False),
        text('ADMIT', w / 2 - 22, 4, size=10, bold=True, align='center', fill='#8a5a12', hit=False)]
    closed = soft_shadow(-28, -15, 56, 30, r=3, a=0.3, spread=4, dy=2) + [
        rect(-28, -15, 56, 30, r=3, fill='#ffe9a8', stroke='#8a5a12', lw=1.5),
        text('TICKET', 0, 5, size=11, bold=True, align='center', fill='#7a1a1a', hit=False)]
    card = hint('G_Hint_048', closed, ticket, scale=0.3)
    box = gbox('G_Box_048', 228, 196, '#3a6a9a', [place('Tween113_601', 'lock', y=4, frames=[1, 1])],
               front=[text('TOYS', 0, -84, size=14, bold=True, align='center', fill='#eaf2ff', hit=False)])
    return {'drops': [drop([50], 'board1')],
            'covers': {'box48': ['p50']}, 'children': [
        place(card, 'hint1', x=250, y=140),
        place('Symbol140_691', 'board1', x=145, y=300, scale=0.8),
        place(backdrop('G_Art_048', room_kit.gbox_inside(140, 540, 228, 196, '#3a6a9a')), None),
        place('Symbol357_714', 'p50', x=140, y=545),
        place(box, 'box48', x=140, y=540),
    ], 'data': {'box48.lock': {'frame_arr': ['', 9, 9, 4, 2, 10]}}}


# ------------------------------------------------------------------ 43

@room_kit.room('Lift button', door='A', zoom=True, wall_feature=False)
def level_43(pal, dx):
    # Lift button: the poster's number opens the lockbox, whose key calls
    # the lift; the cabin's red button opens the door.
    w, h = 170, 130
    poster = soft_shadow(-w / 2, -h / 2, w, h, r=4, a=0.35) + [
        rect(-w / 2, -h / 2, w, h, r=4, fill=lin(0, -h / 2, 0, h / 2, '#e8f4ff', '#c9def2'), stroke='#3a5a7a', lw=2),
        text('LIFT REPAIRS', 0, -h / 2 + 26, size=16, bold=True, align='center', fill='#1f4f7a', hit=False),
        text('Call us on', 0, -2, size=14, bold=True, align='center', fill=INK, hit=False),
        text('... 6 1 8 2 4', 0, 34, size=24, bold=True, align='center', fill='#b0302a', hit=False)]
    closed = soft_shadow(-24, -30, 48, 60, r=3, a=0.3, spread=4, dy=2) + [
        rect(-24, -30, 48, 60, r=3, fill='#e8f4ff', stroke='#3a5a7a', lw=1.5),
        [rect(-16, -20 + 9 * i, 32 - 10 * (i % 2), 4, fill='#8aa6c2', hit=False) for i in range(5)]]
    card = hint('G_Hint_043', closed, poster, scale=0.3)
    return {'drops': [drop([46], 'board1')],
            'covers': {'box43': ['p46']}, 'children': [
        # Pinned below the ceiling lamp, not over it.
        place(card, 'hint1', x=262, y=228),
        place('Symbol221_1001', 'board1', x=400, y=330, scale=0.9),
        # The lockbox stands clear of the door's frame and the bottom bar.
        place('Symbol334_654', 'p46', x=302, y=552),
        place('Symbol158_459', 'box43', x=302, y=552),
    ], 'data': {'box43': {'frame_arr': ['', 6, 1, 8, 2, 4]}}}


# ------------------------------------------------------------------ 59

def rune(k, x, y, s, col):
    import locks
    from lkart import round_line
    out = []
    for x0, y0, x1, y1 in locks.RUNES[k - 1]:
        out += round_line(x + x0 * s, y + y0 * s, x + x1 * s, y + y1 * s, 3.6 * s, col)
    return out


@room_kit.room('Rune decoder', door='B', zoom=True, wall_feature=False)
def level_59(pal, dx):
    # Rune decoder: the scroll's four runes, looked up on the cipher drum,
    # give the lock's digits.
    w, h = 240, 130
    clue = soft_shadow(-w / 2, -h / 2, w, h, r=4, a=0.35) + [
        rect(-w / 2, -h / 2, w, h, r=4, fill=lin(0, -h / 2, 0, h / 2, '#f6e6c0', '#e2c890'), stroke='#8a5a22', lw=2),
        rect(-w / 2 - 8, -h / 2 - 6, 16, h + 12, r=8, fill='#a0682a', stroke='#5a3a12', lw=1.5),
        rect(w / 2 - 8, -h / 2 - 6, 16, h + 12, r=8, fill='#a0682a', stroke='#5a3a12', lw=1.5)]
    runes = (7, 2, 9, 5)  # the drum turns rune k to the digit k
    for i, k in enumerate(runes):
        clue += rune(k, -78 + 52 * i, 4, 1.6, '#5d2e0f')
    closed = soft_shadow(-26, -16, 52, 32, r=8, a=0.3, spread=4, dy=2) + [
        rect(-22, -14, 44, 28, r=3, fill='#f6e6c0', stroke='#8a5a22', lw=1.5),
        rect(-28, -17, 9, 34, r=4, fill='#a0682a', stroke='#5a3a12', lw=1),
        rect(19, -17, 9, 34, r=4, fill='#a0682a', stroke='#5a3a12', lw=1)]
    scroll = hint('G_Hint_059', closed, clue, scale=0.25, shows=[k % 10 for k in runes])
    return {'locks': {'Symbol172_754': {'lock': 'none'}},
            'clues': {'lock1': "translated: the scroll's runes through the cipher drum", 'wheel': 'the decoder: it opens nothing'},
            'children': [
        place('Symbol172_754', 'wheel', x=335, y=290),
        place('Symbol415_998', 'lock1', x=320, y=580),
        place(scroll, 'hint1', x=335, y=440),
    ], 'data': {'wheel': {'frame_arr': ['', 10, 10, 10, 10]}, 'lock1': {'frame_arr': ['', 7, 2, 9, 5]}}}


# ------------------------------------------------------------------ 60

@room_kit.room('The piano', door='A', zoom=True, wall_feature=False)
def level_60(pal, dx):
    # The piano: the sheet music's tune raises the lid on a gem, which wakes
    # the keypad; the opus number is the code.
    w, h = 300, 190
    tune = (3, 3, 4, 1, 1, 4, 3, 2, 1, 2)
    clue = soft_shadow(-w / 2, -h / 2, w, h, r=3, a=0.35) + [
        rect(-w / 2, -h / 2, w, h, r=3, fill=lin(0, -h / 2, 0, h / 2, '#fffdf4', '#f1ead2'), stroke='#8a7a55', lw=2),
        text('Opus 2 8 4 6', 0, -h / 2 + 30, size=22, bold=True, align='center', fill='#7a1a1a', hit=False)]
    top = -30
    for i in range(4):
        clue.append(rect(-w / 2 + 16, top + 18 * i, w - 32, 1.5, fill=INK, hit=False))
    for i, k in enumerate(tune):
        x = -w / 2 + 34 + i * 25
        y = top + 18 * (4 - k)
        clue += [ellipse(x, y, 7, 5.5, fill=INK, hit=False), rect(x + 5.5, y - 26, 1.8, 26, fill=INK, hit=False),
                 text(str(k), x, top + 92, size=15, bold=True, align='center', fill='#1f4f9a', hit=False)]
    closed = soft_shadow(-24, -30, 48, 60, r=2, a=0.3, spread=4, dy=2) + [
        rect(-24, -30, 48, 60, r=2, fill='#fffdf4', stroke='#8a7a55', lw=1.5),
        [rect(-18, -18 + 8 * i, 36, 1.2, fill=INK, hit=False) for i in range(4)],
        [circle(-12 + 8 * i, -4 - 4 * (i % 3), 2.5, fill=INK, hit=False) for i in range(4)]]
    sheet = hint('G_Hint_060', closed, clue, scale=0.25)
    return {'children': [
        place('Symbol245_351', 'piano', x=140, y=400),
        place(sheet, 'hint1', x=240, y=580),
        place('Symbol172copy2_549', 'lock1', x=140, y=150),
    ], 'data': {'piano': {'ans_arr': ['', 3, 3, 4, 1, 1, 4, 3, 2, 1, 2], 'leng': 10},
                'lock1': {'frame_arr': ['', 2, 8, 4, 6]}}}


# ------------------------------------------------------------------ 65

def candle(x, y):
    return [rect(x - 6, y - 30, 12, 30, r=2, fill=lin(x - 6, 0, x + 6, 0, '#fff8e0', '#e8d8a8'), stroke='#8a7a55',
                 lw=1, hit=False),
            ellipse(x, y - 38, 4, 7, fill='#ffb43a', hit=False), ellipse(x, y - 36, 2, 4, fill='#fff2a0', hit=False),
            ellipse(x, y + 1, 10, 3, fill='#b8a070', hit=False)]


def wall_clock(x, y, r=16):
    return [circle(x, y, r, fill='#fffaf0', stroke='#6b4a2f', lw=3, hit=False),
            thick_line(x, y, x, y - r * 0.6, 2.2, fill=INK, hit=False),
            thick_line(x, y, x + r * 0.45, y + r * 0.2, 2.2, fill=INK, hit=False),
            circle(x, y, 2, fill='#c0392b', hit=False)]


def cup(x, y):
    return [poly([(x - 11, y - 16), (x + 11, y - 16), (x + 8, y), (x - 8, y)], fill='#e8f0f8', stroke='#4a6a8a',
                  lw=1.5, hit=False),
            path_ring(x + 13, y - 9)]


def path_ring(x, y):
    return circle(x, y, 5, stroke='#4a6a8a', lw=2, hit=False)


@room_kit.room('Count the room', door='B', wall_feature=False, lamp=False)
def level_65(pal, dx):
    # Count the room: candles, books, cups, clocks and the cat; one clock is
    # in the box.
    wood = '#7a4e2e'
    art = []
    for sy in (250, 335):
        art += soft_shadow(210, sy, 250, 10, r=2, a=0.25) + [
            rect(210, sy, 250, 10, r=2, fill=lin(0, sy, 0, sy + 10, shade(wood, 0.2), shade(wood, -0.2)),
                 stroke=shade(wood, -0.5), lw=1.5, hit=False)]
    books = ['#c0392b', '#2e86c1', '#27ae60', '#f1c40f', '#8e44ad', '#e67e22']
    for i, c in enumerate(books):
        hh = 46 + (i % 3) * 6
        art.append(rect(222 + i * 20, 250 - hh, 17, hh, r=2, fill=c, stroke=shade(c, -0.5), lw=1.2, hit=False))
    candles, cups, clocks = (375, 400, 425), (240, 295), ((294, 138), (300, 392), (448, 398))
    for x in candles:
        art += candle(x, 250)
    for x in cups:
        art += cup(x, 335)
    for x, y in clocks:
        art += wall_clock(x, y)
    # the cat on the lower shelf
    cx, cy = 410, 319
    art += [ellipse(cx, cy, 26, 16, fill='#3a3a3a', hit=False), circle(cx - 24, cy - 14, 11, fill='#3a3a3a', hit=False),
            poly([(cx - 32, cy - 20), (cx - 30, cy - 32), (cx - 24, cy - 23)], fill='#3a3a3a', hit=False),
            poly([(cx - 22, cy - 23), (cx - 16, cy - 32), (cx - 15, cy - 19)], fill='#3a3a3a', hit=False),
            circle(cx - 28, cy - 15, 1.8, fill='#f5d029', hit=False), circle(cx - 20, cy - 15, 1.8, fill='#f5d029',
                                                                             hit=False),
            thick_line(cx + 24, cy - 2, cx + 36, cy - 22, 4, fill='#3a3a3a', hit=False)]
    # One more clock waits in the box, and one cat sits on the shelf.
    room = backdrop('G_Art_065', art, shows=[len(candles), len(books), len(cups), len(clocks) + 1, 1])
    inside = backdrop('G_Clock_065', wall_clock(0, 0, 18))
    return {'clues': {'lock1': 'counted: each kind of thing in the room'},
            'children': [
        place(room, None),
        place('Symbol40_218', 'lock1', x=330, y=530),
        place(inside, None, x=368, y=160),
        place('Symbol174_608', 'box', x=368, y=150),
    ], 'data': {'lock1': {'frame_arr': ['', 3, 6, 2, 4, 1]}}}


# ------------------------------------------------------------------ 66

@room_kit.room('Compass strongbox', door='A', zoom=True)
def level_66(pal, dx):
    # Compass strongbox: the treasure map's route, east, south, west, north,
    # set on the arrow dials inside the strongbox.
    w, h = 270, 180
    clue = soft_shadow(-w / 2, -h / 2, w, h, r=4, a=0.35) + [
        rect(-w / 2, -h / 2, w, h, r=4, fill=lin(-w / 2, -h / 2, w / 2, h / 2, '#f4e2b0', '#dcc080'), stroke='#8a5a22',
             lw=2),
        text('TREASURE ROUTE', 0, -h / 2 + 22, size=15, bold=True, align='center', fill='#7a3a12', hit=False)]
    pts = [(-70, -30), (40, -30), (40, 40), (-40, 40), (-40, 0)]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        for i in range(6):
            if i % 2 == 0:
                clue.append(thick_line(x0 + (x1 - x0) * i / 6, y0 + (y1 - y0) * i / 6, x0 + (x1 - x0) * (i + 1) / 6,
                                       y0 + (y1 - y0) * (i + 1) / 6, 3, fill='#b0302a', hit=False))
    # Where the route starts, which way each leg runs and in which order:
    # the four legs are the four dials, left to right.
    legs = [((-15, -30), 0, (-15, -38)), ((40, 5), 90, (52, 10)), ((0, 40), 180, (0, 60)), ((-40, 20), 270, (-52, 26))]
    for k, ((mx, my), ang, (lx, ly)) in enumerate(legs, start=1):
        c, s_ = math.cos(math.radians(ang)), math.sin(math.radians(ang))
        clue.append(poly([(mx + 8 * c, my + 8 * s_), (mx - 5 * c - 6 * s_, my - 5 * s_ + 6 * c),
                          (mx - 5 * c + 6 * s_, my - 5 * s_ - 6 * c)], fill='#b0302a', hit=False))
        clue.append(text(str(k), lx, ly, size=13, bold=True, align='center', fill='#5a3a12', hit=False))
    clue += [circle(-70, -30, 6, fill='#2f6b3a', hit=False),
             text('START', -70, -42, size=10, bold=True, align='center', fill='#2f6b3a', hit=False),
             text('X', -40, 8, size=22, bold=True, align='center', fill='#b0302a', hit=False),
             text('east, south, west, north', 0, h / 2 - 14, size=14, bold=True, align='center',
                  fill='#5a3a12', hit=False),
             text('N', 96, -34, size=14, bold=True, align='center', fill='#5a3a12', hit=False),
             thick_line(96, -28, 96, 10, 2, fill='#5a3a12', hit=False),
             poly([(90, -20), (96, -30), (102, -20)], fill='#5a3a12', hit=False)]
    closed = soft_shadow(-26, -20, 52, 40, r=3, a=0.3, spread=4, dy=2) + [
        rect(-26, -20, 52, 40, r=3, fill='#f4e2b0', stroke='#8a5a22', lw=1.5),
        text('X', 8, 8, size=16, bold=True, align='center', fill='#b0302a', hit=False)]
    legs = [('right' if x1 > x0 else 'left') if y1 == y0 else ('down' if y1 > y0 else 'up')
            for (x0, y0), (x1, y1) in zip(pts, pts[1:])]
    card = hint('G_Hint_066', closed, clue, scale=0.21, shows=legs)
    return {'clues': {'host1.lock': "pictured: the treasure map's route east, south, west, north"},
            'children': [
        place(card, 'hint1', x=140, y=300),
        place('Symbol6copy16_756', 'host1', x=152, y=560,
              params={'holds': 'lock=Symbol373_757@2 y=-90'}),
    ], 'data': {'host1.lock': {'frame_arr': ['', 2, 3, 4, 1]}}}



# ------------------------------------------------------------------ mini-games

@room_kit.room('Five sliders', door='A')
def level_41(pal, dx):
    # Five sliders: the painted arrows show which slider drags which the
    # other way; bring all five markers onto the band.
    return {'children': [
        place('Tween2copy2_1287', 'sliders', x=146, y=470, scale=0.68),
    ], 'data': {}}


@room_kit.room('Big memory', door='A')
def level_45(pal, dx):
    # Big memory: the card table opens on twenty cards; find the ten pairs.
    return {'children': [
        place('Symbol427_1013', 'host1', x=240, y=590, params={'holds': 'game=Symbol1copy62_1014@2 y=-204 scale=0.86'}),
    ], 'data': {}}


@room_kit.room('Two triangles', door='A')
def level_49(pal, dx):
    # Two triangles: red balls to the blue spots and blue balls to the red
    # ones, through the grey middle spot.
    return {'children': [
        place('Symbol1copy126_1179', 'host1', x=240, y=590, params={'holds': 'balls=cfghfgh_901@2 y=-230'}),
    ], 'data': {'host1.balls': {'aansArr': ['', 1, 1, 1, 2, 2, 2, 0], 'ansArr': ['', 2, 2, 2, 1, 1, 1]}}}


@room_kit.room('Pit maze', door='A', wall_feature=False)
def level_52(pal, dx):
    # Pit maze: the ball rolls until a wall, or turns where it is told to; a
    # pit sends it back to start. The box keeps clear of the screen's edge
    # and of the door's frame.
    return {'children': [
        place('Tween51_1181', 'maze', x=138, y=375, scale=0.8),
    ], 'data': {}}


@room_kit.room('Portrait pieces', door='A', wall_feature=False, lamp=False)
def level_54(pal, dx):
    # Portrait pieces: swap the face's pieces back, as in the photo; the
    # finished portrait holds the code.
    import minigames_b
    frame = soft_shadow(-46, -46, 92, 92, r=4, a=0.3) + [
        rect(-46, -46, 92, 92, r=4, fill=lin(-46, -46, 46, 46, '#e0b04a', '#9a6a1a'), stroke='#5a3a0a', lw=2),
        rect(-38, -38, 76, 76, fill='#9fc6d8', hit=False)]
    photo = room_class(klass('G_Photo_054', stops=[1], static=True,
                             art=[layer(frame + minigames_b.portrait_picture(0.3))]))
    return {'children': [
        place(photo, None, x=252, y=122, scale=0.85),
        place('Symbol171_567', 'board', x=335, y=330),
        place('Symbol172copy2_549', 'lock1', x=320, y=600),
    ], 'data': {'board': {'chArr': ['', 1, 2, 3, 4, 5, 6, 7, 7], 'hitArr': ['', 6, 5, 4, 3, 2, 1]},
                'lock1': {'frame_arr': ['', 5, 2, 9, 6]}}}


@room_kit.room('Tilt maze', door='A')
def level_56(pal, dx):
    # Tilt maze: hold the arrows to steer the ball to the goal. The box holds
    # the maze at the size it was drawn for (minigames_c.HOLD_SHOWN).
    import minigames_c
    holds = 'maze=fssg_1108@2 y=-230 scale=%s' % minigames_c.HOLD_SHOWN
    return {'children': [
        place('Symbol396_861', 'host1', x=240, y=590, params={'holds': holds}),
    ], 'data': {}}


@room_kit.room('Gems to sockets', door='A', wall_feature=False)
def level_58(pal, dx):
    # Gems to sockets: move each gem to the bottom hook of its colour.
    return {'children': [
        place('Symbol39_209', 'board', x=140, y=380),
    ], 'data': {'board': {'chArr': ['', 13, 14, 15]}}}


@room_kit.room('Trap maze', door='B')
def level_61(pal, dx):
    # Trap maze: roll the ball past the traps into the hole.
    return {'children': [
        place('Symbol427_1013', 'host1', x=240, y=590, params={'holds': 'maze=bfdbSymbol10_1212@2 y=-230'}),
    ], 'data': {}}


@room_kit.room('Lighthouse picture', door='B', wall_feature=False)
def level_63(pal, dx):
    # Lighthouse picture: put the sixteen pieces back, as on the poster.
    frame = soft_shadow(-140, -140, 280, 280, r=6, a=0.3) + [
        rect(-140, -140, 280, 280, r=6, fill=lin(-140, -140, 140, 140, '#e0b04a', '#9a6a1a'), stroke='#5a3a0a', lw=6)]
    poster = room_class(klass('G_Poster_063', stops=[1], static=True, art=[layer(frame)], children=[
        place('G_PicturePiece%02d' % (k + 1), None, x=-96 + 64 * (k % 4), y=-96 + 64 * (k // 4)) for k in range(16)]))
    return {'children': [
        place(poster, None, x=370, y=190, scale=0.56),
        place('Symbol396_861', 'host1', x=240, y=590, params={'holds': 'picture=Symbol22copy4_1240@2 y=-230'}),
    ], 'data': {}}


ROOMS = {34: level_34, 35: level_35, 36: level_36, 37: level_37, 38: level_38, 39: level_39, 40: level_40,
         41: level_41, 42: level_42, 43: level_43, 44: level_44, 45: level_45, 46: level_46, 47: level_47,
         48: level_48, 49: level_49, 50: level_50, 51: level_51, 52: level_52, 53: level_53, 54: level_54,
         55: level_55, 56: level_56, 57: level_57, 58: level_58, 59: level_59, 60: level_60, 61: level_61,
         62: level_62, 63: level_63, 64: level_64, 65: level_65, 66: level_66}

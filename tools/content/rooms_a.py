"""Rooms 1 to 33: what stands in each room beyond its walls, door and bar
(see room_contents.py). Each level_N(pal, dx) returns {'children': [...],
'data': {...}}; room_class() registers a room-specific class (a clue card,
a zoom panel) for this module's library file."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from lkart import alpha, circle, klass, layer, lin, place, poly, rect, shade, star_pts, text  # noqa: E402,F401
from lkart import arc_pts, ellipse, polyline, rad, soft_shadow, thick_line  # noqa: E402,F401
import ui  # noqa: E402
import room_kit  # noqa: E402
from room_kit import advance, drop, play_from, play_on, stop_at  # noqa: E402,F401
from props_rigs import arrow_icon  # noqa: E402
import props_click  # noqa: E402

ROOM_CLASSES = []


def room_class(c):
    ROOM_CLASSES.append(c)
    return c['name']


@room_kit.room('Key and hammer', door='A')
def level_1(pal, dx):
    # Key and hammer: the key on the rug opens the desk drawer, the hammer
    # inside breaks the glass over the door-release button.
    return {'drops': [drop([1], 'board1'), drop([2], 'board2')],
            'children': [
        place('Symbol42_86', 'p2', x=352, y=428, scale=0.85),
        place('Symbol23_85', 'board1', x=352, y=450),
        place('Symbol223_980', 'board2', x=262, y=330),
        place('Symbol18_94', 'p1', x=236, y=596),
    ], 'data': {}}


@room_kit.room('Wall safe', door='A', zoom=True)
def level_3(pal, dx):
    # Wall safe: find the safe key in the box, zoom the small safe and turn
    # the key in its lock.
    face = '#8d97a6'
    art = [
        rect(-52, -36, 104, 72, r=6, fill=lin(0, -36, 0, 36, shade(face, 0.15), shade(face, -0.15)),
             stroke=shade(face, -0.5), lw=2, hit=False),
        [circle(x, y, 3, fill=shade(face, -0.35), hit=False) for x in (-44, 44) for y in (-28, 28)],
        rect(26, -8, 16, 16, r=3, fill=shade(face, -0.3), hit=False),
    ]
    panel = room_class(ui.zoom_panel('G_Panel_003', 120, 90, '#6f7a89', art=art, title='SAFE',
                                     children=[place('Symbol129_493', 'board1', x=-10, y=4, scale=0.5)]))
    # The safe key waits in the cardboard box on the floor: open the box,
    # take the key, then turn it in the safe.
    return {'drops': [drop([3], 'solve1.board1')],
            'covers': {'box': ['p3']}, 'children': [
        place(panel, 'solve1', x=372, y=330),
        place('Symbol69_206', 'p3', x=120, y=584),
        place('Symbol174_608', 'box', x=120, y=578),
    ], 'data': {}}


INK = '#2b2320'


def hint(name, closed, clue, shows=None):
    return room_class(room_kit.with_clue(ui.hint_card(name, closed, clue), shows))


def backdrop(name, shapes, shows=None):
    """Static room art carrying part of a clue (no clicks); `shows`: the words
    for the code it pictures (room_kit.with_clue)."""
    return room_class(room_kit.with_clue(klass(name, stops=[1], static=True, art=[layer(shapes)]), shows))


def table(cx, top, w, col='#8a5a36'):
    """A small side table standing on the floor line; its top at y=top."""
    legs = [rect(cx - w / 2 + 8, top + 8, 8, 500 - top - 8, fill=shade(col, -0.25), hit=False),
            rect(cx + w / 2 - 16, top + 8, 8, 500 - top - 8, fill=shade(col, -0.25), hit=False)]
    return soft_shadow(cx - w / 2, top, w, 12, r=3, a=0.25) + legs + [
        rect(cx - w / 2, top, w, 12, r=3, fill=lin(0, top, 0, top + 12, shade(col, 0.2), shade(col, -0.15)),
             stroke=shade(col, -0.5), lw=1.5, hit=False)]


def lamp(x, y, n, lit, r=16):
    """A lamp drawing for clue cards: lit lamps glow, dark ones are grey."""
    face = '#ffd84a' if lit else '#9a9488'
    out = []
    if lit:
        out.append(circle(x, y, r + 7, fill=alpha('#ffe27a', 0.45), hit=False))
    out += [circle(x, y, r, fill=face, stroke=shade(face, -0.5), lw=1.5, hit=False),
            text(str(n), x, y + 6, size=16, bold=True, align='center', fill='#5a3a08', hit=False)]
    return out


# ------------------------------------------------------------------ 4

@room_kit.room('Four lamps', door='B', zoom=True)
def level_4(pal, dx):
    # Four lamps: the folded note gives the order in which to light them.
    w, h = 220, 130
    clue = ui.note_open([], w=w, h=h)
    clue.append(text('Light them in turn', 0, -h / 2 + 28, size=16, bold=True, align='center', fill=INK,
                     hit=False))
    order = (3, 1, 4, 2)
    for i, n in enumerate(order):
        x = -81 + 54 * i
        clue += lamp(x, 4, n, True)
        if i < 3:
            clue.append(poly([(x + 22, -1), (x + 31, 4), (x + 22, 9)], fill=INK, hit=False))
    clue.append(text('3 \u2192 1 \u2192 4 \u2192 2', 0, h / 2 - 16, size=24, bold=True, align='center', fill='#b0402a',
                     hit=False))
    note = hint('G_Hint_004', ui.note_closed(60, 46), clue)
    return {'children': [
        place('Symbol211_317', 'seq1', x=335, y=390),
        place(note, 'hint1', x=330, y=570),
    ], 'data': {'seq1': {'ans_arr': ['', 3, 1, 4, 2], 'leng': 4}}}


# ------------------------------------------------------------------ 6

@room_kit.room('Tidy up', door='B')
def level_6(pal, dx):
    # Tidy up: the four scraps go into the bin; its lid pulls the cabinet's
    # chain off, and the key on the shelf opens the cabinet.
    wood = '#8a5a36'
    art = soft_shadow(198, 166, 80, 52, r=4, a=0.25) + [
        rect(198, 166, 80, 52, r=4, fill=lin(0, 166, 0, 218, '#fdf8ea', '#ece2c8'), stroke='#7a6a4a', lw=2,
             hit=False),
        text('KEEP', 238, 188, size=15, bold=True, align='center', fill='#2f6b3a', hit=False),
        text('TIDY!', 238, 208, size=15, bold=True, align='center', fill='#2f6b3a', hit=False),
        circle(238, 160, 3, fill='#6b5a3a', hit=False),
    ] + soft_shadow(196, 430, 84, 10, r=2, a=0.25) + [
        rect(196, 430, 84, 10, r=2, fill=lin(0, 430, 0, 440, shade(wood, 0.2), shade(wood, -0.2)),
             stroke=shade(wood, -0.5), lw=1.5, hit=False),
        poly([(206, 440), (214, 440), (206, 456)], fill=shade(wood, -0.3), hit=False),
        poly([(270, 440), (262, 440), (270, 456)], fill=shade(wood, -0.3), hit=False),
    ]
    return {'drops': [drop([4], 'board1', stop_at(3, shows=2))],
            'children': [
        place(backdrop('G_Art_006', art), None),
        place('Symbol45_222', 'board1', x=112, y=352),
        place('Symbol85_226', 'p4', x=238, y=418),
        place('Symbol76_229', 'litter', x=150, y=575),
    ], 'data': {}}


# ------------------------------------------------------------------ 26

@room_kit.room('Music box', door='B', zoom=True, wall_feature=False)
def level_26(pal, dx):
    # Music box: the chest's drawers open in turn; drawer 3 (a key painted on
    # it) holds the winding key, which winds the music box on the chest.
    panel = room_class(ui.zoom_panel('G_Panel_026', 120, 80, '#c9a26a',
                                     children=[place('Symbol122_457', 'board1', x=0, y=4, scale=0.55)]))
    return {'drops': [drop([23], 'solve1.board1')],
            'children': [
        # The winding key lies on its side in drawer 3, heart and shaft in view.
        place('Symbol289_467', 'p23', x=130, y=487, rotation=-90),
        place('Symbol3copy21_643', 'chest', x=130, y=440, params={'holds': props_click.CHEST_KEY_MARK_HOLD}),
        place(panel, 'solve1', x=130, y=306),
    ], 'data': {}}


# ------------------------------------------------------------------ 30

@room_kit.room('Jack in the box', door='B')
def level_30(pal, dx):
    return {'drops': [drop([30], 'board1')],
            'covers': {'books': ['p30']}, 'children': [
        place('Symbol240_500', 'p30', x=130, y=560),
        place('Symbol51_233', 'books', x=130, y=560),
        place('Symbol187_565', 'board1', x=200, y=450),
    ], 'data': {}}


# ------------------------------------------------------------------ 2

def apple(x, y, r=11):
    return [circle(x, y, r, fill=rad(x - 3, y - 4, 1, x, y, r, '#ff7a6a', '#c8281e'), stroke='#6e1410', lw=1.2,
                   hit=False),
            thick_line(x, y - r + 2, x + 2, y - r - 5, 2.5, fill='#5a3a18', hit=False),
            ellipse(x + 6, y - r - 3, 5, 2.5, fill='#4caf50', hit=False)]


def pear(x, y, s=1.0):
    return [circle(x, y + 5 * s, 10 * s, fill=rad(x - 3, y, 1, x, y + 5 * s, 10 * s, '#e8f07a', '#9cb526'),
                   stroke='#4e5a12', lw=1.2, hit=False),
            circle(x, y - 6 * s, 6.5 * s, fill=rad(x - 2, y - 8 * s, 1, x, y - 6 * s, 7 * s, '#eef48a', '#a5bd2c'),
                   hit=False),
            thick_line(x, y - 12 * s, x + 1, y - 17 * s, 2, fill='#5a3a18', hit=False)]


@room_kit.room('Fruit bowl', door='B')
def level_2(pal, dx):
    # Fruit bowl: the painting holds 4 apples and 7 pears; the lock's first
    # dial wears an apple, its second a pear.
    x0, y0, w, h = 22, 318, 196, 150
    art = soft_shadow(x0, y0, w, h, r=4, a=0.3) + [
        rect(x0, y0, w, h, r=4, fill=lin(x0, y0, x0 + w, y0 + h, '#e0b04a', '#9a6a1a'), stroke='#5a3a0a', lw=2,
             hit=False),
        rect(x0 + 10, y0 + 10, w - 20, h - 20, fill=lin(0, y0, 0, y0 + h, '#4f6d8a', '#2c3e55'), hit=False),
        rect(x0 + 10, y0 + 100, w - 20, h - 110, fill=lin(0, y0 + 100, 0, y0 + h, '#8a5a36', '#5e3a20'), hit=False),
        ellipse(x0 + w / 2, y0 + 104, 78, 14, fill=lin(0, y0 + 90, 0, y0 + 118, '#f0f0f0', '#a8b0b8'),
                stroke='#5a6068', lw=1.5, hit=False),
    ]
    apples = ((56, 393), (80, 397), (104, 395), (68, 378))
    pears = ((130, 396), (152, 398), (174, 396), (196, 395), (141, 376), (163, 378), (185, 376))
    for x, y in apples:
        art += apple(x, y)
    for x, y in pears:
        art += pear(x, y, 0.9)
    return {'clues': {'lock1': 'counted: four apples and seven pears in the painting'},
            'children': [
        place(backdrop('G_Art_002', art, shows=[len(apples), len(pears)]), None),
        place('Symbol394_860', 'lock1', x=120, y=566),
    ], 'data': {'lock1': {'frame_arr': ['', 4, 7]}}}


# ------------------------------------------------------------------ 5

@room_kit.room('The hatch', door='A', wall_feature=False)
def level_5(pal, dx):
    # The hatch: press all four buttons under it; it opens on four gems, whose
    # colours, left to right, set the lock.
    return {'locks': {'Symbol190_268': {'lock_gate': 'Data.seen_c5'}},
            'children': [
        place('Symbol80_270', 'hatch', x=300, y=316,
              params={'holds': 'panel=Symbol325_627@1-10 y=160 scale=0.85'}),
        place('Symbol190_268', 'lock1', x=280, y=575, scale=0.95),
    ], 'data': {'lock1': {'frame_arr': ['', 5, 1, 4, 3]}}}


# ------------------------------------------------------------------ 9

@room_kit.room('Two fuses', door='A', zoom=True)
def level_9(pal, dx):
    # Two fuses: the shop receipt gives the lockbox's code; one fuse lies on
    # the floor, the other in the box; both go into the generator.
    # The receipt, once read, lies open on the floor in front of the door: it
    # is kept small enough to stay clear of the door and the generator.
    w, h = 104, 124
    clue = soft_shadow(-w / 2, -h / 2, w, h, r=2, a=0.35) + [
        poly([(-w / 2, -h / 2)] + [(-w / 2 + w / 10 * (i + 0.5), h / 2 - (6 if i % 2 == 0 else 0)) for i in range(10)] +
             [(w / 2, -h / 2)], fill='#fbfbf6', stroke='#b8b4a8', lw=1, hit=False),
        text('FUSE SHOP', 0, -h / 2 + 20, size=13, bold=True, align='center', fill=INK, hit=False),
        rect(-w / 2 + 8, -h / 2 + 27, w - 16, 1.5, fill='#9a968c', hit=False),
        text('2 x fuse  4.50', 0, -h / 2 + 44, size=12, align='center', fill=INK, hit=False),
        text('Order no.', 0, -h / 2 + 68, size=12, bold=True, align='center', fill=INK, hit=False),
        text('73925', 0, -h / 2 + 95, size=24, bold=True, align='center', fill='#b0302a', hit=False),
        text('Thank you!', 0, -h / 2 + 114, size=12, align='center', fill='#6a665c', hit=False),
    ]
    closed = soft_shadow(-23, -28, 46, 56, r=2, a=0.3, spread=4, dy=2) + [
        rect(-23, -28, 46, 56, r=2, fill='#fbfbf6', stroke='#9a968c', lw=1.5),
        [rect(-15, -19 + 9 * i, 30 - 8 * (i % 2), 3, fill='#b8b4a8', hit=False) for i in range(5)],
    ]
    receipt = hint('G_Hint_009', closed, clue)
    return {'drops': [drop([9, 10], 'board1', stop_at(2, shows=1), play_from(3, shows=2))],
            'covers': {'box': ['p10']}, 'children': [
        place('Symbol56_253', 'board1', x=352, y=578),
        place('Symbol200_260', 'p9', x=215, y=600),
        place('Symbol419_256', 'p10', x=330, y=400),
        place('Symbol158_459', 'box', x=330, y=400),
        place(receipt, 'hint1', x=100, y=574),
    ], 'data': {'box': {'frame_arr': ['', 7, 3, 9, 2, 5]}}}


# ------------------------------------------------------------------ 10

@room_kit.room('Radio code', door='B', zoom=True)
def level_10(pal, dx):
    # Radio code: the tiny key opens the jewellery box, which holds the
    # battery; the radio, powered, shows the door's code.
    jewel = room_class(ui.zoom_panel('G_Panel_010b', 110, 86, '#7a4a8a', children=[
        place('Symbol141_265', 'p7', x=-8, y=4, scale=0.5),
        place('Symbol89_624', 'board2', x=-8, y=0, scale=0.45)]))
    radio = room_class(ui.zoom_panel('G_Panel_010a', 130, 90, '#5a6a5a', children=[
        place('Symbol36_201', 'board1', x=0, y=0, scale=0.6)]))
    wood = '#8a5a36'
    art = soft_shadow(24, 548, 272, 80, r=4, a=0.3) + [
        rect(24, 548, 272, 80, r=4, fill=lin(0, 548, 0, 628, shade(wood, 0.1), shade(wood, -0.2)),
             stroke=shade(wood, -0.5), lw=2, hit=False),
        rect(18, 540, 284, 12, r=3, fill=lin(0, 540, 0, 552, shade(wood, 0.3), shade(wood, -0.05)),
             stroke=shade(wood, -0.5), lw=1.5, hit=False),
        [rect(36 + 132 * i, 562, 116, 54, r=3, stroke=shade(wood, -0.45), lw=1.5, hit=False) for i in range(2)],
        [rect(80 + 132 * i, 586, 28, 6, r=3, fill='#d8c090', hit=False) for i in range(2)],
    ]
    return {'locks': {'Symbol73_198': {'lock_gate': 'Data.seen_c1'}},
            'drops': [drop([7], 'solve1.board1'), drop([8], 'solve2.board2')],
            'children': [
        place(backdrop('G_Art_010', art), None),
        place('Symbol73_198', 'lock1', x=150, y=366, scale=0.92),
        place(radio, 'solve1', x=88, y=497),
        place(jewel, 'solve2', x=226, y=498),
        place('Symbol189_277', 'p8', x=380, y=592),
    ], 'data': {'lock1': {'frame_arr': ['', 3, 8, 1, 6, 4]}}}


# ------------------------------------------------------------------ 11

@room_kit.room('Cuckoo clock', door='A', wall_feature=False)
def level_11(pal, dx):
    # Cuckoo clock: wind the clock; its bird comes out with a card, and
    # turning the bird shows the card's code for the lock.
    wood = '#7a4a2a'
    art = soft_shadow(370, 440, 100, 12, r=2, a=0.25) + [
        rect(370, 440, 100, 12, r=2, fill=lin(0, 440, 0, 452, shade(wood, 0.2), shade(wood, -0.2)),
             stroke=shade(wood, -0.5), lw=1.5, hit=False),
        poly([(380, 452), (392, 452), (380, 474)], fill=shade(wood, -0.3), hit=False),
        poly([(460, 452), (448, 452), (460, 474)], fill=shade(wood, -0.3), hit=False),
    ]
    return {'locks': {'Symbol204_287': {'lock_gate': 'Data.door11'}},
            'drops': [drop([11], 'board1', play_from(2, shows=1, child='m1'))],
            'children': [
        place(backdrop('G_Art_011', art), None),
        place('Symbol83_280', 'board1', x=300, y=330),
        place('Symbol203_289', 'p11', x=420, y=426),
        place('Symbol204_287', 'lock1', x=290, y=575, scale=0.95),
    ], 'data': {'lock1': {'frame_arr': ['', 4, 2, 7, 9]}}}


# ------------------------------------------------------------------ 12

@room_kit.room('Slide projector', door='B', lamp=False)
def level_12(pal, dx):
    # Slide projector: the glass slide lies under the rug's corner; the
    # projector beams four shapes, which the lock takes left to right.
    return {'locks': {'Symbol215_311': {'lock_gate': 'Data.door12'}},
            'drops': [drop([12], 'board1')],
            'clues': {'lock1': 'pictured: the projected shapes star, circle, square, triangle'},
            'covers': {'rug': ['p12']}, 'children': [
        place('Symbol61_291', 'board1', x=130, y=452),
        place('Symbol214copy_309', 'p12', x=370, y=585),
        place('Symbol173_556', 'rug', x=370, y=585),
        place('Symbol215_311', 'lock1', x=130, y=594, scale=0.92),
    ], 'data': {'lock1': {'frame_arr': ['', 4, 1, 3, 2]}}}


# ------------------------------------------------------------------ 13

@room_kit.room('Three cups and a lever', door='A')
def level_13(pal, dx):
    # Three cups and a lever: the dots under the cups set the lock; the lock
    # frees the lever beside the door.
    art = table(330, 440, 230)
    # The tokens under the cups: each colour with the lock's shape and letter.
    for x, col, shape, letter in ((260, '#3aa655', 'tri', 'G'), (330, '#e0413a', 'circle', 'R'),
                                  (400, '#2f6fd0', 'square', 'B')):
        y = 422
        if shape == 'tri':
            art.append(poly([(x, y - 16), (x + 16, y + 12), (x - 16, y + 12)], fill=col, stroke=shade(col, -0.5),
                            lw=1.5, hit=False))
        elif shape == 'circle':
            art.append(circle(x, y, 14, fill=col, stroke=shade(col, -0.5), lw=1.5, hit=False))
        else:
            art.append(rect(x - 13, y - 13, 26, 26, r=2, fill=col, stroke=shade(col, -0.5), lw=1.5, hit=False))
        art.append(text(letter, x, y + 6 + (3 if shape == 'tri' else 0), size=15, bold=True, align='center',
                        fill='#ffffff', hit=False))
    return {'locks': {'Symbol361_733': {'lock': 'seen_c20'}},
            'children': [
        place(backdrop('G_Art_013', art), None),
        place('Symbol47_184', 'cups', x=330, y=415),
        place('Symbol361_733', 'lock1', x=370, y=580, scale=0.92),
        place('Symbol1copy41_732', 'lever', x=262, y=545),
    ], 'data': {'lock1': {'frame_arr': ['', 4, 1, 5]}}}


# ------------------------------------------------------------------ 15

@room_kit.room('Fish tank', door='A')
def level_15(pal, dx):
    # Fish tank: the fish food is in the shoebox; fed, three fish come up
    # holding fruit, which the lock takes left to right.
    art = table(340, 452, 240)
    return {'locks': {'Symbol66_331': {'lock_gate': 'Data.door15'}},
            'drops': [drop([13], 'board1')],
            'clues': {'lock1': 'pictured: the fish hold cherry, lemon, pear'},
            'covers': {'box': ['p13']}, 'children': [
        place(backdrop('G_Art_015', art), None),
        place('Symbol65_338', 'board1', x=340, y=373),
        place('Symbol229_336', 'p13', x=404, y=575),
        place('Symbol174_608', 'box', x=404, y=580),
        place('Symbol66_331', 'lock1', x=240, y=580, scale=0.92),
    ], 'data': {'lock1': {'frame_arr': ['', 3, 5, 6]}}}


# ------------------------------------------------------------------ 17

def drawer_box(name, w, h, face, lock, lock_scale, lock_y=0):
    """A G_Box drawer: frame 1 closed with its lock on the front, 2-11 the
    drawer slides out, 12 ("end") open, leaving its inside clear."""
    front = [rect(-w / 2, -h / 2, w, h, r=6, fill=lin(0, -h / 2, 0, h / 2, shade(face, 0.15), shade(face, -0.15)),
                  stroke=shade(face, -0.5), lw=2)]
    opened = [rect(-w / 2, -h / 2, w, h, r=6, fill=alpha(shade(face, -0.6), 0.18), stroke=shade(face, -0.5), lw=2,
                   hit=False),
              rect(-w / 2 - 6, h / 2 - 4, w + 12, 14, r=3, fill=shade(face, -0.1), stroke=shade(face, -0.5), lw=1.5,
                   hit=False)]
    art = [layer(front, frames=1),
           layer(front, frm={'y': 0}, to={'y': h * 0.85, 'alpha': 0.4}, frames=[2, 11]),
           layer(opened, frames=12)]
    # Input is off while the drawer slides (frames 2 to 11).
    return room_class(klass(name, frames=12, labels={'end': 12}, stops=[1, 12], art=art,
                            children=[place(lock, 'lock', y=lock_y, scale=lock_scale, frames=1)],
                            params={'kind': 'locked', 'steps': '2: lock_on; 11: lock_off'}))


@room_kit.room('Three panels', door='A', zoom=True)
def level_17(pal, dx):
    # Three panels: the notebook gives grandpa's code; the desk drawer's lock
    # takes it and gives the brass key; the key turns in the keyhole plate.
    box = drawer_box('G_Box_017', 150, 96, '#a0683a', 'Tween114_684', 0.45)
    desk = room_class(ui.zoom_panel('G_Panel_017a', 180, 120, '#7a4a2a', children=[
        place('Symbol247_357', 'p14', x=0, y=6),
        place(box, 'drawer17', x=0, y=4)]))
    page = [text("Grandpa's safe:", 0, -8, size=14, bold=True, align='center', fill=INK, hit=False),
            text('19046', 0, 22, size=26, bold=True, align='center', fill='#1f4f9a', hit=False)]
    page += [rect(-62, y, 124, 1, fill=alpha('#5a8ad0', 0.5), hit=False) for y in (-30, 0, 30)]
    note = room_class(ui.zoom_panel('G_Panel_017b', 140, 90, '#fffaf0', frame_col='#8a7a5a', art=page))
    plate = room_class(ui.zoom_panel('G_Panel_017c', 90, 100, '#b8a070', children=[
        place('Symbol155_711', 'board1', x=0, y=-6, scale=0.5)]))
    return {'drops': [drop([14], 'solve3.board1')],
            'children': [
        place(note, 'solve2', x=110, y=330),
        place(plate, 'solve3', x=222, y=420),
        place(desk, 'solve1', x=130, y=565),
    ], 'data': {'solve1.drawer17.lock': {'frame_arr': ['', 1, 9, 10, 4, 6]}}}


# ------------------------------------------------------------------ 18

@room_kit.room('The television', door='B', zoom=True)
def level_18(pal, dx):
    # The television: the remote is in the TV cupboard; the TV then shows
    # four colour bars, the lock's code.
    return {'locks': {'Symbol254_371': {'lock_gate': 'Data.seen_c18'}},
            'drops': [drop([15], 'solve1')],
            'clues': {'lock1': 'pictured: the television bars purple, orange, green, blue, with their letters'},
            'covers': {'cupboard': ['p15']}, 'children': [
        place('Symbol252_369', 'p15', x=140, y=560),
        place('Symbol316_611', 'cupboard', x=140, y=532),
        place('Symbol94_364', 'solve1', x=140, y=388, scale=0.85),
        place('Symbol254_371', 'lock1', x=352, y=586, scale=0.92),
    ], 'data': {'lock1': {'frame_arr': ['', 6, 2, 4, 5]}}}


# ------------------------------------------------------------------ 20

@room_kit.room('Film projector', door='B', zoom=True, wall_feature=False, wall_note=False)
def level_20(pal, dx):
    # Film projector: the reel is under the cushion; the projector shows a
    # red card of three shapes for the red lock.
    return {'locks': {'Symbol261_390': {'lock_gate': 'Data.seen_c19'}},
            'drops': [drop([18], 'solve1')],
            'clues': {'lock1': 'pictured: the red film card shows triangle, star, circle'},
            'covers': {'pillow': ['p18']}, 'children': [
        place('Symbol106_387', 'solve1', x=150, y=505),
        place('Symbol270_400', 'p18', x=380, y=592),
        place('Symbol57_254', 'pillow', x=380, y=592),
        # The lock hangs above the projector's picture, never over it, where
        # the wall's small framed note would be (the room hangs no note).
        place('Symbol261_390', 'lock1', x=205, y=300, scale=0.92),
    ], 'data': {'lock1': {'frame_arr': ['', 2, 4, 1]}}}


# ------------------------------------------------------------------ 21

@room_kit.room('Balance scale', door='A', zoom=True)
def level_21(pal, dx):
    # Balance scale: one weight on the shelf, one in the desk drawer; both on
    # the scale, its pointer stops on the code.
    wood = '#7a4a2a'
    art = soft_shadow(220, 440, 90, 12, r=2, a=0.25) + [
        rect(220, 440, 90, 12, r=2, fill=lin(0, 440, 0, 452, shade(wood, 0.2), shade(wood, -0.2)),
             stroke=shade(wood, -0.5), lw=1.5, hit=False),
        poly([(230, 452), (242, 452), (230, 474)], fill=shade(wood, -0.3), hit=False),
        poly([(300, 452), (288, 452), (300, 474)], fill=shade(wood, -0.3), hit=False),
    ]
    scale_panel = room_class(ui.zoom_panel('G_Panel_021', 110, 110, '#6a7a8a', children=[
        place('dfgdgdfsgfg_420', 'board1', x=0, y=0, scale=0.6)]))
    return {'locks': {'Symbol277_418': {'lock_gate': 'Data.h21'}},
            'drops': [drop([19, 20], 'solve1.board1', play_on())],
            'covers': {'drawer': ['p20']}, 'children': [
        place(backdrop('G_Art_021', art), None),
        place('Symbol273_414', 'p19', x=265, y=424),
        place('Symbol276_410', 'p20', x=385, y=565),
        place('Symbol158_712', 'drawer', x=385, y=565),
        place(scale_panel, 'solve1', x=400, y=370),
        place('Symbol277_418', 'lock1', x=198, y=582, scale=0.92),
    ], 'data': {'lock1': {'frame_arr': ['', 3, 7, 2]}}}


# ------------------------------------------------------------------ 23

@room_kit.room('Telescope', door='A', zoom=True, wall_feature=False)
def level_23(pal, dx):
    # Telescope: the lens is in the wardrobe; through the telescope the
    # weathercock turns four ways, which the arrow lock takes in turn.
    return {'locks': {'Symbol282_442': {'lock_gate': 'Data.h23'}},
            'drops': [drop([21], 'solve1')],
            'clues': {'lock1': 'pictured: the weathercock turns down, right, left, right'},
            'covers': {'wardrobe': ['p21']}, 'children': [
        # The wardrobe's back panel: opened, it shows its own boards, not the
        # window it stands in front of.
        place('Symbol285_443', 'p21', x=390, y=340),
        place('Symbol1copy93_987', 'wardrobe', x=390, y=300),
        place('Symbol120_441', 'solve1', x=300, y=470, scale=0.8),
        place('Symbol282_442', 'lock1', x=300, y=592, scale=0.92),
    ], 'data': {'lock1': {'frame_arr': ['', 3, 2, 4, 2]}}}


# ------------------------------------------------------------------ 25

@room_kit.room('Panel and record', door='A', zoom=True)
def level_25(pal, dx):
    # Panel and record: the sketch gives the order of the panel's buttons;
    # the record behind the panel plays the code on its label.
    w, h = 176, 140
    clue = ui.note_open([], w=w, h=h, paper='#f4f8ff')
    clue.append(text('Press in order', 0, -h / 2 + 22, size=15, bold=True, align='center', fill=INK, hit=False))
    clue.append(text('2 \u2192 4 \u2192 1 \u2192 3', 0, -h / 2 + 52, size=22, bold=True, align='center',
                     fill='#b0302a', hit=False))
    turn = {2: 1, 4: 2, 1: 3, 3: 4}
    for b, (bx, by) in {1: (-22, 4), 2: (22, 4), 3: (-22, 44), 4: (22, 44)}.items():
        clue.append(rect(bx - 17, by - 17, 34, 34, r=6, fill='#4a8ac0', stroke='#0a2a5a', lw=1.5, hit=False))
        clue.append(text(str(b), bx, by + 7, size=18, bold=True, align='center', fill='#ffffff', hit=False))
        ox = bx + (-30 if bx < 0 else 30)
        clue.append(circle(ox, by, 10, fill='#ffffff', stroke='#b0302a', lw=2, hit=False))
        clue.append(text(str(turn[b]), ox, by + 5, size=14, bold=True, align='center', fill='#b0302a', hit=False))
    sketch = hint('G_Hint_025', ui.note_closed(60, 46, paper='#f4f8ff'), clue)
    return {'locks': {'Symbol109_247': {'lock_gate': 'Data.seen_c2'}},
            'drops': [drop([22], 'board1')],
            'covers': {'seq1': ['p22']}, 'children': [
        # Far enough from the door that the panel's door, swung open, stays
        # clear of the door's edge and handle.
        place('Symbol288_463', 'p22', x=362, y=325),
        place('Symbol262_392', 'seq1', x=362, y=325),
        place('Symbol52copy_246', 'board1', x=340, y=456, scale=0.8),
        place('Symbol109_247', 'lock1', x=330, y=592, scale=0.92),
        place(sketch, 'hint1', x=110, y=566),
    ], 'data': {'seq1': {'ans_arr': ['', 2, 4, 1, 3], 'leng': 4}, 'lock1': {'frame_arr': ['', 8, 10, 2, 5]}}}


# ------------------------------------------------------------------ 29

@room_kit.room('Generator', door='A')
def level_29(pal, dx):
    # Generator: the crank is under the rolled rug; cranked, the generator
    # lights three lamps with the lock's code.
    return {'drops': [drop([30], 'board1')],
            'covers': {'curtain': ['p30']}, 'children': [
        place('Symbol240_500', 'p30', x=390, y=588),
        place('Symbol173_556', 'curtain', x=390, y=588),
        place('Symbol144_551', 'board1', x=340, y=400, scale=0.85),
        place('Symbol171_530', 'lock1', x=212, y=586, scale=0.92),
    ], 'data': {'lock1': {'frame_arr': ['', 5, 1, 8]}}}


# ------------------------------------------------------------------ 31

@room_kit.room('Robot fetches the fuse', door='A', zoom=True)
def level_31(pal, dx):
    # Robot fetches the fuse: wind the robot; it walks to the cupboard and
    # opens it; the fuse lights the fuse box's display with the code.
    fusebox = room_class(ui.zoom_panel('G_Panel_031', 100, 90, '#7a8a7a', children=[
        place('Symbol130_471', 'board1', x=0, y=0, scale=0.6)]))
    return {'drops': [drop([31], 'solve1.board1')],
            'children': [
        place('Symbol84_523', 'p31', x=372, y=565),
        place('Symbol228_948', 'robot', x=200, y=560),
        place(fusebox, 'solve1', x=420, y=446),
        place('Symbol216_314', 'lock1', x=330, y=345, scale=0.92),
    ], 'data': {'lock1': {'frame_arr': ['', 6, 4, 9]}}}


# ------------------------------------------------------------------ 32

@room_kit.room('Star chart', door='B', zoom=True)
def level_32(pal, dx):
    # Star chart: the lens is in the hatbox; in the eyepiece three
    # constellations show the lock's shapes.
    eyepiece = room_class(ui.zoom_panel('G_Panel_032', 100, 100, '#3a4a6a', children=[
        place('Symbol142_533', 'board1', x=0, y=0, scale=0.5)]))
    return {'drops': [drop([32], 'solve1.board1')],
            'clues': {'lock1': 'pictured: the star chart in the eyepiece shows the three shapes'},
            'covers': {'box': ['p32']}, 'children': [
        place('Symbol92_529', 'p32', x=120, y=585),
        place('Symbol174_608', 'box', x=120, y=590, scale=0.9),
        place(eyepiece, 'solve1', x=232, y=560),
        place('Symbol25_825', 'lock1', x=115, y=385, scale=0.92),
    ], 'data': {'lock1': {'frame_arr': ['', 5, 3, 2]}}}


# ------------------------------------------------------------------ 33

@room_kit.room('Lights out', door='A', zoom=True, wall_feature=False)
def level_33(pal, dx):
    # Lights out: the right half of the room is dark until the switch is
    # turned on; the oil can lights the lantern's coloured panes.
    lantern = room_class(ui.zoom_panel('G_Panel_033', 100, 100, '#5a4a3a', children=[
        place('Symbol146_526', 'board1', x=0, y=-4, scale=0.6)]))
    return {'drops': [drop([33], 'solve1.board1')],
            'children': [
        place('Symbol7_536', 'p33', x=420, y=590),
        place(lantern, 'solve1', x=300, y=570),
        place('Symbol3copy12_622', 'lock1', x=360, y=400, scale=0.92),
        place('Symbol424_1055', 'switch'),
    ], 'data': {'lock1': {'frame_arr': ['', 3, 6, 4]}}}


# ------------------------------------------------------------------ 8

@room_kit.room('Memory cabinet', door='B')
def level_8(pal, dx):
    # Memory cabinet: open the cabinet and match the six pairs of animal
    # cards; the cabinet closes and the door opens.
    return {'children': [
        place('Symbol1copy126_1179', 'host1', x=240, y=590, params={'holds': 'cards=Tween17_448@2 y=-250'}),
    ], 'data': {}}


# ------------------------------------------------------------------ 14

@room_kit.room('Rainbow row', door='B')
def level_14(pal, dx):
    # Rainbow row: the mural gives the rainbow's order; trade neighbouring
    # tiles until the row reads the same.
    cols = ['#e53935', '#fb8c00', '#fdd835', '#43a047', '#1e88e5', '#3949ab', '#8e24aa']
    names = ['red', 'orange', 'yellow', 'green', 'blue', 'indigo', 'violet']
    cx, cy = 330, 470
    art = soft_shadow(218, 318, 224, 160, r=8, a=0.25) + [
        rect(218, 318, 224, 160, r=8, fill=lin(0, 318, 0, 478, '#fdfaf2', '#ece4d0'), stroke='#8a7a5a', lw=2,
             hit=False)]
    for i, col in enumerate(cols):
        r = 70 - 8 * i
        art.append(polyline(arc_pts(cx, 410, r, 180, 360), stroke=col, lw=8, hit=False))
    for i, (col, nm) in enumerate(zip(cols, names)):
        x = 226 + 30 * i
        art.append(rect(x, 424, 28, 44, r=4, fill=col, stroke=shade(col, -0.45), lw=1.2, hit=False))
        art.append(text(nm[0].upper(), x + 14, 452, size=16, bold=True, align='center', fill='#ffffff',
                        outline=alpha('#000000', 0.4), ow=1, hit=False))
    return {'children': [
        place(backdrop('G_Art_014', art), None),
        place('Symbol15copy6_1159', 'row1', x=240, y=575),
    ], 'data': {'row1': {'ans1Array': ['', 3, 0, 6, 2, 4, 1, 5]}}}


# ------------------------------------------------------------------ 24

@room_kit.room('Ring of balls', door='B')
def level_24(pal, dx):
    # Ring of balls: open the round box; move the balls along the ring and
    # through the centre until each stands on a dot of its own colour.
    return {'children': [
        place('Symbol396_861', 'host1', x=240, y=590, params={'holds': 'ring=Symbol64copy2_885@2 y=-230'}),
    ], 'data': {'host1.ring': {'bnumArr': ['', 2, 4, 6, 1, 3, 5], 'aansArray': ['', 1, 2, 1, 2, 1, 2, 0],
                               'ansArray': ['', 1, 1, 1, 2, 2, 2]}}}


# ------------------------------------------------------------------ 27

@room_kit.room('One stroke', door='A', zoom=True, lamp=False, wall_feature=False)
def level_27(pal, dx):
    # One stroke: start on the star, visit every tile once, leave by the exit.
    clue = ui.note_open(['Start on the star,', 'step on every tile', 'just once, and', 'leave by the EXIT.'],
                        w=170, h=110, size=14)
    card = hint('G_Hint_027', ui.note_closed(60, 46), clue)
    return {'children': [
        place('Symbol60_783', 'path1', x=138, y=405, scale=0.88),
        place(card, 'hint1', x=380, y=585),
    ], 'data': {}}


# ------------------------------------------------------------------ 16

@room_kit.room('The puzzle door', door='D')
def level_28(pal, dx):
    # The door is the puzzle: nothing else stands in the room.
    return {'children': [], 'data': {}}


@room_kit.room('Coloured zones', door='B', wall_feature=False)
def level_16(pal, dx):
    # Coloured zones: swap the pieces onto the zones of their own colour; the
    # solved board shows a pull ring, and pulled, it slides apart on the code.
    return {'locks': {'Symbol237_340': {'lock_gate': 'Data.door16'}},
            'children': [
        place('Symbol90_341', 'board', x=142, y=345, scale=0.76),
        place('Symbol237_340', 'lock1', x=340, y=592, scale=0.92),
    ], 'data': {'lock1': {'frame_arr': ['', 6, 10, 5, 8]}}}


# ------------------------------------------------------------------ 22

@room_kit.room('Seven stones', door='B')
def level_22(pal, dx):
    # Seven stones: slide each stone along the garden paths onto the patch of
    # its own colour.
    return {'children': [
        place('Tween30_1340', 'stones', x=148, y=470, scale=0.78),
    ], 'data': {}}


# ------------------------------------------------------------------ 7

def latch7():
    # The replay lever: once the tiles have opened this door in this run they
    # stay still, so a second visit shows a lever that opens it instead.
    lever = klass('G_Latch7Lever', stops=[1], art=[layer([
        rect(-24, -30, 48, 60, r=8, fill=alpha('#000000', 0), hit=True),
        rect(-14, -26, 28, 52, r=6, fill=lin(0, -26, 0, 26, '#9aa3ad', '#5e6770'), stroke='#343a40', lw=2),
        rect(-4, -20, 8, 26, r=4, fill='#2b3035'),
        circle(0, -20, 9, fill='#d8412f', stroke='#7a1f15', lw=2),
        text('PULL', 0, 40, size=12, bold=True, align='center', fill='#343a40'),
    ])])
    room_class(lever)
    return room_class(klass('G_Latch7', frames=2, labels={'end': 2}, stops=[1, 2],
                            children=[place('G_Latch7Lever', 'm1', frames=2)],
                            params={'kind': 'click', 'steps': '1: skip_if_seen Data.door7; 2: listen m1 pull',
                                    'on_pull': 'unlock_door'}))


def torch_arrows():
    """The lit picture of room 7: the arrows the tiles must show, 0, 120
    and 240 degrees in both rows, each on the same six-cornered plate as the
    tiles, so an arrow plainly points at a corner."""
    from minigames_c import six_way_plate
    out = []
    for row in range(2):
        for col, ang in enumerate((0, 120, 240)):
            cx, cy = -50 + col * 50, -22 + row * 44
            out += six_way_plate(cx, cy, 21) + [
                circle(cx, cy, 15, fill='#e4d6b0', stroke='#8a6a3a', lw=1, hit=False),
                arrow_icon(ang, cx, cy, 12, '#b3261e')]
    return out


@room_kit.room('Shutter and arrows', door='A', wall_feature=False)
def level_7(pal, dx):
    # Shutter and arrows: the crank under the bed raises the window's roller
    # shutter over six arrow tiles; the torch lights the dark picture, whose
    # arrows the tiles must match.
    wood = '#8a5a36'
    quilt = '#5b7fc4'
    art = soft_shadow(206, 470, 76, 10, r=2, a=0.25) + [
        rect(206, 470, 76, 10, r=2, fill=lin(0, 470, 0, 480, shade(wood, 0.2), shade(wood, -0.2)),
             stroke=shade(wood, -0.5), lw=1.5, hit=False),
        poly([(214, 480), (222, 480), (214, 494)], fill=shade(wood, -0.3), hit=False),
        poly([(274, 480), (266, 480), (274, 494)], fill=shade(wood, -0.3), hit=False),
    ] + soft_shadow(14, 540, 238, 70, r=8, a=0.3) + [
        rect(14, 512, 22, 110, r=4, fill=lin(0, 512, 0, 622, shade(wood, 0.15), shade(wood, -0.2)),
             stroke=shade(wood, -0.5), lw=1.5, hit=False),
        rect(30, 548, 222, 46, r=6, fill=lin(0, 548, 0, 594, shade(wood, 0.1), shade(wood, -0.25)),
             stroke=shade(wood, -0.5), lw=1.5, hit=False),
        rect(34, 530, 214, 30, r=10, fill=lin(0, 530, 0, 560, shade(quilt, 0.2), shade(quilt, -0.1)),
             stroke=shade(quilt, -0.5), lw=1.5, hit=False),
        rect(40, 520, 52, 22, r=10, fill='#f4f1e6', stroke='#8a867a', lw=1.2, hit=False),
        rect(36, 594, 10, 26, fill=shade(wood, -0.35), hit=False),
        rect(238, 594, 10, 26, fill=shade(wood, -0.35), hit=False),
        rect(46, 598, 192, 22, fill=alpha('#000000', 0.35), hit=False),
    ]
    return {'drops': [drop([5], 'board1'), drop([6], 'board2')],
            'children': [
        place(backdrop('G_Art_007', art), None),
        place('Symbol55_251', 'tiles', x=100, y=187, scale=0.66),
        place('Symbol6copy11_683', 'board2', x=100, y=190),
        place(room_class(room_kit.torch_picture_card('G_TorchCard_007', torch_arrows())), x=128, y=410, scale=0.72),
        place('Symbol5copy8_575', 'board1', x=128, y=410, scale=0.72),
        place('Symbol104_240', 'p5', x=244, y=452),
        place('Symbol108_245', 'p6', x=170, y=612),
        place(latch7(), 'latch7', x=dx - 34, y=345),
    ], 'data': {'tiles': {'arr': ['', 300, 60, 180, 240, 0, 120], 'AnsArr1': ['', 0, 120, 240, 0, 120, 240]}}}


# ------------------------------------------------------------------ 19

@room_kit.room('Hex cabinet', door='A', zoom=True)
def level_19(pal, dx):
    # Hex cabinet: the spanner opens the chest's bolts; the slide inside goes
    # into the viewer, whose picture gives each hex tile's arrow.
    chest = room_class(ui.zoom_panel('G_Panel_019b', 120, 80, '#8a6a4a', children=[
        place('Symbol258_385', 'p17', x=0, y=8, scale=0.6),
        place('Symbol20copy_697', 'board2', x=0, y=2, scale=0.55)]))
    viewer = room_class(ui.zoom_panel('G_Panel_019a', 100, 88, '#4a5a6a', children=[
        place('Symbol5copy2_379', 'm1', x=0, y=2, scale=0.46)]))
    return {'drops': [drop([16], 'solve2.board2'), drop([17], 'solve1.m1')],
            'children': [
        # The zoomed panels stay in front of the room, so they keep clear of
        # the cabinet's tiles (x 136..344, y 270..450 when it is open).
        place('Symbol256_373', 'p16', x=300, y=330),
        place(viewer, 'solve1', x=426, y=392),
        place(chest, 'solve2', x=400, y=568),
        place('Symbol379_788', 'host1', x=240, y=600, params={'holds': 'tiles=Symbol378copy_789@2 y=-240'}),
    ], 'data': {'host1.tiles': {'AnsArr1': ['', 180, 300, 240, 120, 60, 300, 120, 300, 300, 120, 0, 180]}}}


ROOMS = {1: level_1, 2: level_2, 3: level_3, 4: level_4, 5: level_5, 6: level_6, 7: level_7, 8: level_8,
         9: level_9, 10: level_10, 11: level_11, 12: level_12, 13: level_13, 14: level_14, 15: level_15,
         16: level_16, 17: level_17, 18: level_18, 19: level_19, 20: level_20, 21: level_21, 22: level_22,
         23: level_23, 24: level_24, 25: level_25, 26: level_26, 27: level_27, 28: level_28, 29: level_29,
         30: level_30, 31: level_31, 32: level_32, 33: level_33}

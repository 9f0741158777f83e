"""The game screen Symbol188_1 and the art of its fixed screens
(content/screens/game_screen.json)."""

import math
import random

from lkart import *
import ui

INK = ui.INK
WHITE = ui.WHITE

F_TITLE, F_MORE, F_SELECT, F_INST = 1, 2, 3, 4
F_FINALE, F_RESET, F_RESET2 = 105, 106, 107


def sunburst(cx, cy, rays, r, col, a):
    out = []
    for i in range(rays):
        t0 = math.radians(i * 360 / rays)
        t1 = math.radians(i * 360 / rays + 360 / rays / 2)
        out.append(poly([(cx, cy), (cx + r * math.cos(t0), cy + r * math.sin(t0)),
                         (cx + r * math.cos(t1), cy + r * math.sin(t1))], fill=alpha(col, a), hit=False))
    return out


def logo(cx, y, size=66):
    return [
        text('LATCHKEY', cx + 3, y + 5, size=size, bold=True, align='center', fill=alpha('#2a130a', 0.45)),
        text('LATCHKEY', cx, y, size=size, bold=True, align='center', fill=lin(0, y - size, 0, y, '#fff6d5', '#ffc94d'),
             outline='#6b2f12', ow=3.5),
    ]


def title_door(cx, top):
    """The title picture: an arched door standing ajar with light spilling
    out, and a big golden key."""
    w, h = 150, 230
    x = cx - w / 2
    arch_r = w / 2
    body_top = top + arch_r
    bottom = top + h
    stone = '#c98f5e'
    out = [
        ellipse(cx, bottom + 6, 150, 22, fill=alpha('#3a1f2a', 0.35), hit=False),
        poly([(x + 10, bottom), (x + w - 10, bottom), (x + w + 90, bottom + 60), (x - 90, bottom + 60)],
             fill=lin(0, bottom, 0, bottom + 60, alpha('#fff0b8', 0.6), alpha('#fff0b8', 0)), hit=False),
    ]
    # Stone arch surround.
    arch_out = arc_pts(cx, body_top, arch_r + 18, 180, 360)
    arch_in = arc_pts(cx, body_top, arch_r, 180, 360)
    out.append(poly([(x - 18, bottom)] + arch_out + [(x + w + 18, bottom)],
                    fill=lin(0, top - 18, 0, bottom, shade(stone, 0.15), shade(stone, -0.2)), stroke='#7a4a2a', lw=2))
    for i in range(9):
        t = math.radians(180 + i * 180 / 8)
        out.append(polyline([(cx + arch_r * math.cos(t), body_top + arch_r * math.sin(t)),
                             (cx + (arch_r + 18) * math.cos(t), body_top + (arch_r + 18) * math.sin(t))],
                            stroke=alpha('#7a4a2a', 0.6), lw=1.5, hit=False))
    opening = [(x, bottom)] + arch_in + [(x + w, bottom)]
    out.append(poly(opening, fill=rad(cx, body_top + 30, 5, cx, body_top + 30, 170, '#ffffff', '#fff1b8', '#ffcf5c')))
    # Rays out of the doorway.
    for dx in (-50, -10, 30):
        out.append(poly([(cx + dx * 0.4, body_top), (cx + dx * 0.4 + 16, body_top), (cx + dx * 1.6 + 30, bottom + 50),
                         (cx + dx * 1.6, bottom + 50)], fill=alpha('#ffffff', 0.18), hit=False))
    # The leaf, swung towards us on its left hinge.
    lx = x
    leaf = [(lx, bottom + 2), (lx, body_top - 4), (lx - 30, body_top - 30), (lx - 64, body_top - 12),
            (lx - 64, bottom + 26)]
    out.append(poly(leaf, fill=lin(lx - 64, 0, lx, 0, '#7a3f22', '#a45a30'), stroke='#4a2412', lw=2))
    for py0, py1 in ((body_top + 2, body_top + 70), (body_top + 84, bottom - 6)):
        out.append(poly([(lx - 10, py0 + 2), (lx - 10, py1 - 2), (lx - 54, py1 + 14), (lx - 54, py0 + 6)],
                        stroke=alpha('#000000', 0.3), lw=2, hit=False))
    out.append(circle(lx - 52, body_top + 80, 5, fill='#f4c24d', stroke='#8a5a10', lw=1))
    out.append(rect(x - 26, bottom - 2, w + 52, 10, r=3, fill='#8a5a3a'))
    return out


def confetti(rng, count, area):
    x0, y0, x1, y1 = area
    cols = ['#ff6b6b', '#ffd93d', '#6bcB77', '#4d96ff', '#c77dff', '#ff9f43']
    out = []
    for _ in range(count):
        cx, cy = rng.uniform(x0, x1), rng.uniform(y0, y1)
        c = rng.choice(cols)
        if rng.random() < 0.5:
            a = math.radians(rng.uniform(0, 180))
            w, h = rng.uniform(6, 11), rng.uniform(3, 5)
            ca, sa = math.cos(a), math.sin(a)
            pts = [(cx + ca * dx - sa * dy, cy + sa * dx + ca * dy) for dx, dy in
                   ((-w / 2, -h / 2), (w / 2, -h / 2), (w / 2, h / 2), (-w / 2, h / 2))]
            out.append(poly(pts, fill=c, hit=False))
        else:
            out.append(circle(cx, cy, rng.uniform(2.5, 4.5), fill=c, hit=False))
    return out


# ------------------------------------------------------------------ screens

def title_screen():
    rng = random.Random(11)
    shapes = [
        rect(0, 0, 480, 800, fill=lin(0, 0, 0, 800, '#ffb36b', '#f2766b', '#8a4d8f', '#3b2a5c')),
        sunburst(240, 360, 24, 520, '#ffffff', 0.06),
        circle(240, 360, 230, fill=rad(240, 360, 0, 240, 360, 230, alpha('#fff1c4', 0.55), alpha('#fff1c4', 0)),
               hit=False),
        [circle(rng.uniform(10, 470), rng.uniform(220, 780), rng.uniform(1, 2.4), fill=alpha('#ffffff', 0.5),
                hit=False) for _ in range(26)],
        # Rolling ground.
        poly([(0, 520)] + [(i * 30, 508 + 10 * math.sin(i * 0.7)) for i in range(17)] + [(480, 800), (0, 800)],
             fill=lin(0, 500, 0, 800, '#6d3f6e', '#3b2a5c')),
        title_door(240, 238),
        logo(240, 138),
        text('Escape 100 rooms', 240, 182, size=21, bold=True, align='center', fill='#fff4e0',
             outline=alpha('#5a2a14', 0.6), ow=1),
        text('More games', 240, 636, size=15, bold=True, align='center', fill=alpha('#fff4e0', 0.85)),
    ]
    return klass('G_TitleScreen', stops=[1], static=True, art=[
        layer(shapes),
        layer(ui.big_key(0, 0, 1.25), frm={'x': 360, 'y': 450, 'rotation': -28}),
    ])


def more_screen():
    shapes = [
        rect(0, 0, 480, 800, fill=lin(0, 0, 0, 800, '#fff1d8', '#f8cfa0')),
        sunburst(240, 300, 20, 520, '#ffffff', 0.18),
        rect(0, 0, 480, 78, fill=lin(0, 0, 0, 78, '#e0703a', '#c2552a')),
        rect(0, 78, 480, 10, fill=lin(0, 78, 0, 88, alpha('#000000', 0.2), alpha('#000000', 0)), hit=False),
        text('More Games', 240, 50, size=32, bold=True, align='center', fill=WHITE, outline='#8a3414', ow=1.5),
        text('More rooms to escape from Latchkey Games', 240, 130, size=17, bold=True, align='center', fill='#7a4a2a'),
        text('Tap a game to see it in the store.', 240, 156, size=15, align='center', fill='#9a6a4a'),
        rect(40, 440, 400, 2, fill=alpha('#7a4a2a', 0.2), hit=False),
        text('Ready to escape?', 240, 500, size=24, bold=True, align='center', fill='#5a3422'),
    ]
    return klass('G_MoreScreen', stops=[1], static=True, art=[layer(shapes)])


def select_screen():
    rng = random.Random(5)
    shapes = [
        rect(0, 0, 480, 800, fill=lin(0, 0, 0, 800, '#3b2d55', '#231c38')),
        [circle(rng.uniform(0, 480), rng.uniform(90, 740), rng.uniform(0.8, 2), fill=alpha('#ffffff', 0.35),
                hit=False) for _ in range(40)],
        circle(240, 400, 300, fill=rad(240, 400, 0, 240, 400, 300, alpha('#ffb86b', 0.12), alpha('#ffb86b', 0)),
               hit=False),
        rect(0, 0, 480, 78, fill=lin(0, 0, 0, 78, '#4c3a6b', '#2f2448')),
        rect(0, 78, 480, 10, fill=lin(0, 78, 0, 88, alpha('#000000', 0.3), alpha('#000000', 0)), hit=False),
        text('Choose a room', 264, 48, size=25, bold=True, align='center', fill='#fff1d6', outline='#1c1530', ow=1.5),
        rect(0, 740, 480, 60, fill='#16100b'),
    ]
    return klass('G_SelectScreen', stops=[1], static=True, art=[layer(shapes)])


def wrap(s, size, width):
    words, lines, cur = s.split(), [], ''
    for w in words:
        t = (cur + ' ' + w).strip()
        if text_width(t, size) > width and cur:
            lines.append(cur)
            cur = w
        else:
            cur = t
    if cur:
        lines.append(cur)
    return lines


def inst_icons(kind, cx, cy):
    if kind == 'tap':
        return [circle(cx + 6, cy - 8, 16, stroke=alpha('#e0703a', 0.5), lw=3, hit=False),
                circle(cx + 6, cy - 8, 8, fill=alpha('#e0703a', 0.4), hit=False),
                poly([(cx + 2, cy - 6), (cx + 10, cy - 6), (cx + 10, cy + 8), (cx + 18, cy + 10), (cx + 18, cy + 24),
                      (cx - 4, cy + 24), (cx - 10, cy + 10), (cx + 2, cy + 8)], fill='#ffe2c4', stroke='#7a4a2a', lw=2)]
    if kind == 'collect':
        out = []
        for i in range(3):
            x = cx - 20 + i * 20
            out += [rect(x - 9, cy + 5, 18, 18, r=4, fill='#6c4b32', stroke='#3a2a1c', lw=1.5)]
        out += ui.big_key(cx - 20, cy + 14, 0.16)
        out += ui.big_key(cx - 6, cy - 16, 0.3)
        ax = cx + 22
        out += [poly([(ax - 2.5, cy - 26), (ax + 2.5, cy - 26), (ax + 2.5, cy - 9), (ax + 7, cy - 9), (ax, cy + 1),
                      (ax - 7, cy - 9), (ax - 2.5, cy - 9)], fill='#e0703a')]
        return out
    if kind == 'drag':
        return (ui.big_key(cx - 14, cy + 8, 0.33) +
                [rect(cx + 8, cy - 24, 22, 30, r=4, fill='#c9a04a', stroke='#6b4c16', lw=1.5),
                 circle(cx + 19, cy - 13, 3.5, fill='#2a1d0a'),
                 poly([(cx + 17, cy - 12), (cx + 21, cy - 12), (cx + 22.5, cy - 3), (cx + 15.5, cy - 3)], fill='#2a1d0a'),
                 polyline(arc_pts(cx - 4, cy - 4, 22, 200, 300), stroke='#e0703a', lw=3, hit=False),
                 poly([(cx + 7, cy - 24), (cx + 1, cy - 17), (cx + 11, cy - 15)], fill='#e0703a')])
    if kind == 'zoom':
        return [circle(cx - 5, cy - 5, 16, fill=alpha('#cfe8ff', 0.8), stroke='#4a5a78', lw=4),
                ellipse(cx - 10, cy - 11, 5, 3, fill=alpha('#ffffff', 0.8), hit=False),
                thick_line(cx + 6, cy + 6, cx + 19, cy + 19, 8, fill='#4a5a78'),
                text('+', cx - 5, cy + 1, size=18, bold=True, align='center', fill='#4a5a78')]
    # door
    return [rect(cx - 18, cy - 26, 36, 52, fill='#fff1b8', stroke='#7a4a2a', lw=2),
            poly([(cx - 18, cy - 26), (cx - 4, cy - 20), (cx - 4, cy + 20), (cx - 18, cy + 26)], fill='#8c4f2b'),
            circle(cx + 6, cy - 32, 4, fill='#4be37a')]


def inst_screen():
    rows = [
        ('tap', 'Look around', 'Tap things in the room to open, move or use them.'),
        ('collect', 'Collect items', 'Things you pick up go into the bar at the bottom.'),
        ('drag', 'Use items', 'Drag an item from the bar onto the place where it fits.'),
        ('zoom', 'Look closer', 'Tap notes and panels to zoom in; the X closes them.'),
        ('door', 'Open the door', 'Solve the room: the door opens to the next one.'),
    ]
    shapes = [
        rect(0, 0, 480, 800, fill=lin(0, 0, 0, 800, '#fde8c9', '#f4c79a')),
        rect(0, 0, 480, 78, fill=lin(0, 0, 0, 78, '#3f8f8a', '#2c6e6a')),
        rect(0, 78, 480, 10, fill=lin(0, 78, 0, 88, alpha('#000000', 0.2), alpha('#000000', 0)), hit=False),
        text('How to play', 240, 50, size=32, bold=True, align='center', fill=WHITE, outline='#1c4a47', ow=1.5),
        soft_shadow(20, 100, 440, 510, r=22, a=0.3, spread=12, dy=6),
        rect(20, 100, 440, 510, r=22, fill='#fffaf1', stroke='#d9b98f', lw=2),
    ]
    for i, (kind, head, body) in enumerate(rows):
        cy = 152 + i * 100
        shapes += [circle(74, cy, 36, fill=lin(0, cy - 36, 0, cy + 36, '#fff1dc', '#f6d7ae'), stroke='#d9b98f', lw=2)]
        shapes += inst_icons(kind, 74, cy)
        shapes += [text('%d' % (i + 1), 44, cy - 24, size=14, bold=True, align='center', fill=WHITE, hit=False)]
        shapes.insert(len(shapes) - 1, circle(44, cy - 29, 11, fill='#e0703a'))
        shapes.append(text(head, 126, cy - 12, size=19, bold=True, fill=INK))
        for k, line in enumerate(wrap(body, 15, 318)):
            shapes.append(text(line, 126, cy + 10 + k * 19, size=15, fill='#6a5646'))
        if i < len(rows) - 1:
            shapes.append(rect(40, cy + 49, 400, 1.5, fill=alpha('#d9b98f', 0.6), hit=False))
    shapes += [
        text('Back', 70, 724, size=15, bold=True, align='center', fill='#7a4a2a'),
        text('Rooms', 240, 730, size=17, bold=True, align='center', fill='#7a4a2a'),
    ]
    return klass('G_InstScreen', stops=[1], static=True, art=[layer(shapes)])


def trophy(cx, cy):
    gold, dark = '#ffcf4a', '#a8741a'
    return [
        circle(cx, cy - 10, 120, fill=rad(cx, cy - 10, 0, cx, cy - 10, 120, alpha('#fff6c4', 0.8), alpha('#fff6c4', 0)),
               hit=False),
        ring_segment(cx - 52, cy - 40, 14, 24, 90, 270, fill=gold, stroke=dark, lw=1.5),
        ring_segment(cx + 52, cy - 40, 14, 24, -90, 90, fill=gold, stroke=dark, lw=1.5),
        path('M %d %d L %d %d C %d %d %d %d %d %d C %d %d %d %d %d %d Z' % (
            cx - 56, cy - 78, cx + 56, cy - 78, cx + 56, cy - 10, cx + 30, cy + 22, cx, cy + 24, cx - 30, cy + 22,
            cx - 56, cy - 10, cx - 56, cy - 78),
            fill=lin(cx - 56, 0, cx + 56, 0, '#ffe58a', gold, dark), stroke=dark, lw=2),
        ellipse(cx, cy - 78, 56, 9, fill='#ffe9a0', stroke=dark, lw=2),
        ellipse(cx - 24, cy - 40, 8, 24, fill=alpha('#ffffff', 0.45), hit=False),
        rect(cx - 10, cy + 22, 20, 26, fill=lin(cx - 10, 0, cx + 10, 0, '#ffe58a', dark)),
        rect(cx - 38, cy + 46, 76, 14, r=3, fill=lin(0, cy + 46, 0, cy + 60, '#ffe58a', dark), stroke=dark, lw=1.5),
        rect(cx - 50, cy + 60, 100, 22, r=4, fill=lin(0, cy + 60, 0, cy + 82, '#6b4a30', '#3f2a1a'), stroke='#2a1a0e', lw=1.5),
        text('100', cx, cy + 77, size=15, bold=True, align='center', fill='#ffe58a'),
        poly(star_pts(cx, cy - 36, 22, 9), fill='#fff6d0', stroke=dark, lw=1.5),
    ]


def finale_screen():
    rng = random.Random(100)
    shapes = [
        rect(0, 0, 480, 800, fill=lin(0, 0, 0, 800, '#ffd56b', '#ff9a5a', '#d8587a')),
        sunburst(240, 330, 28, 600, '#ffffff', 0.12),
        confetti(rng, 70, (10, 80, 470, 760)),
        text('Congratulations!', 240, 150, size=38, bold=True, align='center', fill=WHITE, outline='#8a3414', ow=2),
        trophy(240, 330),
        text('You escaped all 100 rooms!', 240, 486, size=25, bold=True, align='center', fill='#fff8ea',
             outline='#8a3414', ow=1.5),
        text('Thanks for playing Latchkey.', 240, 522, size=18, align='center', fill='#5a2414'),
        text('Rooms', 240, 706, size=17, bold=True, align='center', fill='#5a2414'),
    ]
    return klass('G_FinaleScreen', stops=[1], static=True, art=[layer(shapes)])


def transit_screen():
    return klass('G_TransitScreen', stops=[1], static=True, art=[layer([
        rect(0, 0, 480, 800, fill=rad(240, 380, 40, 240, 380, 520, '#2a1f18', '#120d09')),
    ])])


def save_notice():
    # Shown for a while at the foot of the screen when progress cannot be written to the device.
    return klass('G_SaveNotice', stops=[1], art=[layer([
        rect(30, 755, 420, 41, r=9, fill=alpha('#1a1410', 0.85), stroke='#ffcf4a', lw=1.5, hit=False),
        text('Progress cannot be saved on this device.', 240, 772, size=14, bold=True, align='center',
             fill='#fff6d0'),
        text('It is kept until the game closes.', 240, 789, size=12, align='center', fill='#fff6d0'),
    ])])


def screen_classes():
    return [title_screen(), more_screen(), select_screen(), inst_screen(), finale_screen(), transit_screen(),
            save_notice()]


def game_screen():
    labels = {'moregame': F_MORE, 'inst': F_INST, 'finale': F_FINALE, 'reset': F_RESET, 'reset2': F_RESET2}
    for lvl in range(1, 101):
        labels['s%d' % lvl] = lvl + 4
    home = ('Symbol93_605', 'home', ui.MENU_POS)
    tiles = (('Symbol194_37', 'link1'), ('Symbol201_43', 'link2'), ('Symbol21_6', 'link3'))
    children = [
        # Title.
        place('G_TitleScreen', frames=F_TITLE),
        place('G_PlayButton', 'play_btn', x=240, y=560, frames=F_TITLE),
        place('Symbol76copy2_110', 'instbtn', x=ui.MENU_POS[0], y=ui.MENU_POS[1] + 3, frames=F_TITLE),
    ]
    for i, (cls, name) in enumerate(tiles):
        children.append(place(cls, name, x=150 + 90 * i, y=706, scale=0.5, frames=F_TITLE))
    # More games.
    children.append(place('G_MoreScreen', frames=F_MORE))
    for i, (cls, name) in enumerate(tiles):
        children.append(place(cls, name, x=84 + 156 * i, y=300, frames=F_MORE))
    children += [
        place('G_StartButton', 'start_btn', x=240, y=580, frames=F_MORE),
        place(home[0], home[1], x=home[2][0], y=home[2][1] + 4, frames=F_MORE),
        # Level select: the room grid (tools/content/level_select.py) on its
        # first page, with the page arrows either side of its page dots.
        place('G_SelectScreen', frames=F_SELECT),
        place('G_LevelGrid', 'level_mc', x=960, frames=F_SELECT),
        place('G_PagePrev', 'btn1', x=64, y=642, frames=F_SELECT),
        place('G_PageNext', 'btn2', x=416, y=642, frames=F_SELECT),
        place(home[0], home[1], x=home[2][0], y=home[2][1] + 4, frames=F_SELECT),
        place('Symbol76copy2_110', 'instbtn', x=100, y=ui.MENU_POS[1] + 4, frames=F_SELECT),
        # Instructions.
        place('G_InstScreen', frames=F_INST),
        place('Symbol93copy26_1275', 'go', x=240, y=676, scale=1.25, frames=F_INST),
        place('Symbol93copy3_680', 'back', x=70, y=676, frames=F_INST),
        place(home[0], home[1], x=home[2][0], y=home[2][1] + 4, frames=F_INST),
        # After the last room.
        place('G_FinaleScreen', frames=F_FINALE),
        place('Symbol93copy26_1275', 'go', x=240, y=652, scale=1.25, frames=F_FINALE),
        # Transit frames between rooms.
        place('G_TransitScreen', frames=[F_RESET, F_RESET2]),
    ]
    return klass('Symbol188_1', frames=107, labels=labels, children=children)

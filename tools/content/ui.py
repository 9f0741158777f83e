"""Buttons, overlays, inventory slots and store tiles (content/library/ui.json)."""

from lkart import *
import items
import math

# Where things sit on the 480 x 800 stage, shared by the rooms and screens.
STAGE_W, STAGE_H = 480, 800
TOP_BAR_H = 70
BAR_Y0, BAR_Y1 = 640, 740          # the inventory bar's panel
SLOT_Y = 692                        # centre line of the slots and bar buttons
SLOT_X = (52, 132, 212)             # centres of inv1..inv3
SLOT_SIZE = 72
RESET_X, HINT_X = 330, 420
MENU_POS = (40, 35)
SOUND_POS = (445, 35)
TRAY = (10, 650, 246, 84)           # the slot tray (G_Bar), stage coordinates

WHITE = '#ffffff'
INK = '#3a2a20'


# ------------------------------------------------------------ round buttons

def round_button(r, face, icon, ring=None):
    """A glossy round button centred on the origin; `icon` shapes go on top."""
    ring = ring or shade(face, -0.38)
    return [
        soft_disc_shadow(0, 0, r, a=0.38, spread=7, dy=3),
        circle(0, 0, r, fill=lin(0, -r, 0, r, shade(face, 0.22), shade(face, -0.12)), stroke=ring, lw=2.5),
        circle(0, 0, r - 4.5, stroke=alpha(WHITE, 0.32), lw=1.5, hit=False),
        ellipse(0, -r * 0.46, r * 0.66, r * 0.34, fill=lin(0, -r * 0.8, 0, -r * 0.12, alpha(WHITE, 0.5),
                                                            alpha(WHITE, 0.0)), hit=False),
        icon,
    ]


def pressed_round_button(r, face):
    """The same button's face held down: sunk 3 units, darker, without its
    shadow and shine, in a dark ring; its finger target stays whole."""
    return [
        circle(0, 0, r + 1.5, fill=alpha('#000000', 0.35), hit=False),
        circle(0, 3, r - 1, fill=lin(0, -r, 0, r, shade(face, -0.3), shade(face, -0.06)), stroke=shade(face, -0.6),
               lw=3.5),
        circle(0, 3, r - 5.5, stroke=alpha('#000000', 0.22), lw=2, hit=False),
        circle(0, 0, r, fill=alpha('#000000', 0.004)),
    ]


def pressable(name, r, face, icon):
    """A round icon button with its pressed look on the frame labelled
    "down", which the game shows while a finger is down on it."""
    return klass(name, frames=2, stops=[1, 2], labels={'down': 2},
                 art=[layer(round_button(r, face, icon), frames=1), layer(pressed_round_button(r, face), frames=2),
                      layer(icon, frames=2, frm={'y': 3, 'scale': 0.94})])


def icon_shadow(shapes, dy=1.5):
    """A soft dark copy under white icon shapes so they read on any face."""
    out = []
    for s in shapes:
        c = dict(s)
        c.pop('stroke', None)
        c.pop('lw', None)
        c['fill'] = alpha('#000000', 0.22)
        c['hit'] = False
        for key in ('rect', 'circle', 'ellipse'):
            if key in c:
                v = list(c[key])
                v[1] = n(v[1] + dy)
                c[key] = v
        if 'poly' in c:
            v = list(c['poly'])
            c['poly'] = [n(x + dy) if i % 2 else x for i, x in enumerate(v)]
        if 'text' in c:
            c['at'] = [c['at'][0], n(c['at'][1] + dy)]
        out.append(c)
    return out + shapes


def icon_home(col=WHITE):
    return icon_shadow([
        poly([(-16, -1), (0, -16), (16, -1), (12, -1), (0, -11), (-12, -1)], fill=col),
        poly([(-11, -2), (0, -12), (11, -2), (11, 13), (3.5, 13), (3.5, 4), (-3.5, 4), (-3.5, 13), (-11, 13)],
             fill=col),
        rect(7, -14, 4, 7, fill=col),
    ])


def icon_back(col=WHITE):
    return icon_shadow([poly([(-15, 0), (-2, -13), (-2, -6), (13, -6), (13, 6), (-2, 6), (-2, 13)], fill=col)])


def icon_rooms(col=WHITE):
    return icon_shadow([rect(x, y, 11, 11, r=2.5, fill=col) for x in (-13.5, 2.5) for y in (-13.5, 2.5)])


def icon_skip(col=WHITE):
    return icon_shadow([poly([(-15, -11), (-3, 0), (-15, 11)], fill=col), poly([(-3, -11), (9, 0), (-3, 11)], fill=col),
                        rect(10, -11, 4.5, 22, fill=col)])


def icon_reset(col=WHITE):
    seg = ring_segment(0, 0, 8.5, 14, -40, 235, fill=col)
    # Arrowhead at the open end (angle -40 degrees), pointing along the turn.
    import math
    t = math.radians(-40)
    cx, cy = 11.25 * math.cos(t), 11.25 * math.sin(t)
    tx, ty = -math.sin(t), math.cos(t)          # tangent, clockwise
    nx, ny = math.cos(t), math.sin(t)           # outward normal
    head = poly([(cx + nx * 9, cy + ny * 9), (cx - nx * 9, cy - ny * 9), (cx + tx * 10, cy + ty * 10)], fill=col)
    return icon_shadow([seg, head])


def icon_question(col=WHITE):
    return icon_shadow([text('?', 0, 11, size=32, bold=True, align='center', fill=col)])


def icon_bulb():
    glass = '#ffe27a'
    return [
        circle(0, -4, 17, fill=rad(0, -4, 0, 0, -4, 17, alpha('#fff3b0', 0.7), alpha('#fff3b0', 0)), hit=False),
        circle(0, -5, 11, fill=lin(-8, -14, 8, 6, '#fff8d6', glass), stroke='#b7791f', lw=1.5),
        poly([(-6, 3), (6, 3), (4.5, 9), (-4.5, 9)], fill=glass, stroke='#b7791f', lw=1.2),
        rect(-5, 9, 10, 7, r=1.5, fill=lin(0, 9, 0, 16, '#e5e7eb', '#9aa1ad'), stroke='#6b7280', lw=1),
        polyline([(-5, 12), (5, 12)], stroke='#6b7280', lw=1, hit=False),
        polyline([(-3, -6), (-1, -2), (1, -6), (3, -2)], stroke='#c98a1a', lw=1.4, hit=False),
        ellipse(-4, -9, 3, 4.5, fill=alpha(WHITE, 0.75), hit=False),
    ]


def icon_close(col=WHITE):
    return icon_shadow([thick_line(-10, -10, 10, 10, 6, fill=col), thick_line(-10, 10, 10, -10, 6, fill=col)])


def speaker(col):
    return [poly([(-15, -5.5), (-8, -5.5), (1, -13), (1, 13), (-8, 5.5), (-15, 5.5)], fill=col)]


def icon_sound_on(col=WHITE):
    return icon_shadow(speaker(col) + [ring_segment(2, 0, 6, 8.5, -50, 50, fill=col),
                                       ring_segment(2, 0, 11.5, 14, -50, 50, fill=col)])


def icon_sound_off(col=WHITE):
    return icon_shadow(speaker(col) + [thick_line(6, -7, 16, 7, 3.5, fill=col), thick_line(6, 7, 16, -7, 3.5, fill=col)])


# -------------------------------------------------------------- pill buttons

def pill_button(w, h, face, label=None, size=None, icon=None):
    """A chunky rounded button centred on the origin, with a darker base edge."""
    r = h / 2
    x, y = -w / 2, -h / 2
    out = [
        soft_shadow(x, y, w, h, r=r, a=0.35, spread=10, dy=7),
        rect(x, y + 5, w, h, r=r, fill=shade(face, -0.35)),
        rect(x, y, w, h, r=r, fill=lin(0, y, 0, y + h, shade(face, 0.25), shade(face, -0.08)),
             stroke=shade(face, -0.4), lw=2),
        rect(x + 10, y + 5, w - 20, h * 0.42, r=h * 0.21, fill=lin(0, y, 0, y + h * 0.5, alpha(WHITE, 0.45),
                                                                 alpha(WHITE, 0.05)), hit=False),
    ]
    if icon:
        out.append(icon)
    if label:
        size = size or h * 0.45
        out.append(text(label, 0, size * 0.36, size=size, bold=True, align='center', fill=WHITE,
                        outline=shade(face, -0.45), ow=1.5))
    return out


def play_triangle(cx, cy, s, col=WHITE):
    return poly([(cx - s * 0.45, cy - s * 0.6), (cx + s * 0.6, cy), (cx - s * 0.45, cy + s * 0.6)], fill=col,
                stroke=alpha('#000000', 0.15), lw=1)


# ----------------------------------------------------------------- store tiles

TILE_W, TILE_H = 150, 176


def tile_card(picture, title, tag, tag_col):
    """A store tile centred on the origin: picture, title and a small tag."""
    x, y = -TILE_W / 2, -TILE_H / 2
    return [
        soft_shadow(x, y, TILE_W, TILE_H, r=18, a=0.35, spread=10, dy=6),
        rect(x, y, TILE_W, TILE_H, r=18, fill=lin(0, y, 0, y + TILE_H, '#fffaf2', '#f3e4cc'), stroke='#c9a77c', lw=2),
        picture,
        rect(x + 9, y + 9, TILE_W - 18, 104, r=12, stroke=alpha('#000000', 0.18), lw=2, hit=False),
        text(title, 0, y + 138, size=16, bold=True, align='center', fill=INK),
        rect(-30, y + 148, 60, 20, r=10, fill=tag_col),
        text(tag, 0, y + 163, size=12, bold=True, align='center', fill=WHITE),
    ]


def pic_manor():
    x0, y0, w, h = -66, -79, 132, 104
    return [
        rect(x0, y0, w, h, r=12, fill=lin(0, y0, 0, y0 + h, '#2c2966', '#7d4f9e', '#e58a6b')),
        circle(36, y0 + 24, 13, fill='#fff1c1'), circle(41, y0 + 20, 11, fill='#5b3f8a', a=0.9),
        [circle(px, py, 1.3, fill='#ffffff', a=0.8) for px, py in ((-50, -68), (-22, -60), (8, -70), (-40, -48))],
        poly([(x0, y0 + h - 18), (-30, y0 + h - 34), (10, y0 + h - 26), (x0 + w, y0 + h - 40), (x0 + w, y0 + h - 12)],
             fill='#3d2a52', a=0.7),
        rect(-36, -36, 72, 50, fill='#4a3150'),
        poly([(-44, -34), (0, -62), (44, -34)], fill='#2f1f3a'),
        rect(20, -64, 9, 18, fill='#2f1f3a'),
        [rect(px, py, 12, 13, r=2, fill='#ffd36b') for px, py in ((-28, -26), (16, -26), (-28, -6), (16, -6))],
        rect(-8, -10, 16, 24, r=8, fill='#1f1426'),
        circle(0, -2, 3, fill='#ffd36b'), poly([(-2, 0), (2, 0), (3.5, 8), (-3.5, 8)], fill='#ffd36b'),
        rect(x0, y0 + h - 12, w, 12, r=6, fill='#2a1c33'),
    ]


def big_key(cx, cy, s=1.0, col='#f4b73f', dark='#a86a12'):
    """A golden key lying horizontally, bow on the left, centred near (cx, cy)."""
    def P(x, y):
        return (cx + x * s, cy + y * s)
    return [
        circle(*P(-28, 0), 20 * s, fill=lin(cx - 48 * s, cy - 20 * s, cx - 8 * s, cy + 20 * s, '#ffe08a', col),
               stroke=dark, lw=2 * s),
        circle(*P(-28, 0), 8.5 * s, fill='#00000000', stroke=dark, lw=2 * s),
        rect(*P(-10, -5.5), 52 * s, 11 * s, r=3 * s, fill=lin(0, cy - 6 * s, 0, cy + 6 * s, '#ffe08a', col),
             stroke=dark, lw=2 * s),
        rect(*P(24, 4), 8 * s, 13 * s, fill=col, stroke=dark, lw=2 * s),
        rect(*P(34, 4), 8 * s, 9 * s, fill=col, stroke=dark, lw=2 * s),
        ellipse(*P(-34, -7), 6 * s, 3.5 * s, fill=alpha(WHITE, 0.6), hit=False),
    ]


def pic_publisher():
    x0, y0, w, h = -66, -79, 132, 104
    return [
        rect(x0, y0, w, h, r=12, fill=lin(0, y0, 0, y0 + h, '#ffb347', '#f06d4f')),
        [poly([(0, -27), (x0 + w * k, y0), (x0 + w * (k + 0.09), y0)], fill=alpha(WHITE, 0.16), hit=False)
         for k in (0.0, 0.22, 0.44, 0.66, 0.88)],
        circle(0, -27, 34, fill=alpha(WHITE, 0.25)),
        big_key(0, -27, 0.9),
        [circle(px, py, 3, fill=WHITE, a=0.7) for px, py in ((-52, -64), (50, -8), (-46, 6), (54, -66))],
    ]


def pic_lighthouse():
    x0, y0, w, h = -66, -79, 132, 104
    return [
        rect(x0, y0, w, h, r=12, fill=lin(0, y0, 0, y0 + h, '#7cc6e8', '#d8f0f7')),
        poly([(-6, -58), (x0, -76), (x0, -40)], fill=alpha('#fff6b0', 0.8), hit=False),
        poly([(6, -58), (x0 + w, -80), (x0 + w, -44)], fill=alpha('#fff6b0', 0.8), hit=False),
        poly([(-14, 4), (-8, -52), (8, -52), (14, 4)], fill=WHITE, stroke='#b04040', lw=1.5),
        poly([(-11.6, -18), (-10.2, -30), (10.2, -30), (11.6, -18)], fill='#e05252'),
        poly([(-13.4, -2), (-12.5, -10), (12.5, -10), (13.4, -2)], fill='#e05252'),
        rect(-10, -64, 20, 12, fill='#ffe066', stroke='#555c66', lw=1.5),
        poly([(-13, -64), (0, -74), (13, -64)], fill='#e05252', stroke='#8f2f2f', lw=1.2),
        rect(x0, 0, w, 25, r=12, fill=lin(0, 0, 0, 25, '#3aa0c4', '#1f6f94')),
        [polyline([(px, 8), (px + 8, 6), (px + 16, 8)], stroke=alpha(WHITE, 0.7), lw=2, hit=False)
         for px in (-56, -22, 20, 42)],
        poly([(-24, 4), (-14, -2), (14, -2), (24, 4)], fill='#6b5a4a'),
    ]


def store_tiles():
    return [
        klass('Symbol194_37', stops=[1], art=[layer([tile_card(pic_manor(), 'Keyhole Manor', 'FREE', '#3aa55d')])]),
        klass('Symbol201_43', stops=[1], art=[layer([tile_card(pic_publisher(), 'More Games', 'VISIT', '#e0703a')])]),
        klass('Symbol21_6', stops=[1], art=[layer([tile_card(pic_lighthouse(), 'Lighthouse', 'FREE', '#3aa55d')])]),
    ]


# --------------------------------------------------------------------- slots

def slot_shapes():
    h = SLOT_SIZE / 2
    return [
        rect(-h, -h + 2, SLOT_SIZE, SLOT_SIZE, r=13, fill=alpha('#000000', 0.35), hit=False),
        rect(-h, -h, SLOT_SIZE, SLOT_SIZE, r=13, fill=lin(0, -h, 0, h, '#f0dcb8', '#c49a68'), stroke='#6e4a2c', lw=2),
        rect(-h + 6, -h + 6, SLOT_SIZE - 12, SLOT_SIZE - 12, r=9, fill=lin(0, -h, 0, h, '#4a3322', '#6c4b32')),
        rect(-h + 6, -h + 6, SLOT_SIZE - 12, 9, r=6, fill=alpha('#000000', 0.25), hit=False),
        rect(-h + 6, -h + 6, SLOT_SIZE - 12, SLOT_SIZE - 12, r=9, stroke=alpha('#000000', 0.35), lw=1.5, hit=False),
        rect(-h + 2, -h + 2, SLOT_SIZE - 4, SLOT_SIZE - 4, r=11, stroke=alpha(WHITE, 0.35), lw=1.2, hit=False),
    ]


def tray_shapes():
    x, y, w, h = TRAY
    return [
        rect(x, y + 2, w, h, r=16, fill=alpha('#000000', 0.35), hit=False),
        rect(x, y, w, h, r=16, fill=lin(0, y, 0, y + h, '#3c2a1c', '#271a10'), stroke='#1a110a', lw=2),
        rect(x + 3, y + 3, w - 6, h - 6, r=13, stroke=alpha('#ffd9a0', 0.18), lw=1.5, hit=False),
    ]


# ---------------------------------------------------------------- overlays

def pause_overlay():
    card = (50, 250, 380, 300)
    cx = 240
    x, y, w, h = card
    return klass('Symbol1copy69_1380', frames=2, stops=[1, 2], art=[layer([
        rect(0, 0, STAGE_W, STAGE_H, fill=alpha('#0c0b16', 0.78)),
        soft_shadow(x, y, w, h, r=28, a=0.5, spread=16, dy=10),
        rect(x, y, w, h, r=28, fill=lin(0, y, 0, y + h, '#fff8ec', '#f4e2c6'), stroke='#c9a77c', lw=3),
        circle(cx, y + 62, 36, fill=lin(0, y + 26, 0, y + 98, '#7f8cff', '#5566e0')),
        rect(cx - 13, y + 44, 9, 36, r=3, fill=WHITE), rect(cx + 4, y + 44, 9, 36, r=3, fill=WHITE),
        text('Paused', cx, y + 148, size=38, bold=True, align='center', fill=INK),
        text('The game is waiting for you.', cx, y + 180, size=16, align='center', fill='#7a6656'),
    ], frames=2)], children=[place('G_ResumeButton', 'back_btn', x=cx, y=y + 238, frames=2)])


def wait_screen():
    cx, cy = 240, 380
    dots = []
    for i in range(10):
        import math
        t = math.radians(i * 36 - 90)
        dots.append(circle(30 * math.cos(t), 30 * math.sin(t), 3 + i * 0.45, fill=alpha('#ffd27a', 0.25 + i * 0.075)))
    return klass('Symbol226copy_1376', frames=50, stops=[1], art=[
        layer([
            rect(0, 0, STAGE_W, STAGE_H, fill=lin(0, 0, 0, STAGE_H, '#2a2446', '#1a1628')),
            circle(cx, cy, 120, fill=rad(cx, cy, 0, cx, cy, 120, alpha('#ffb86b', 0.22), alpha('#ffb86b', 0)), hit=False),
            text('Please wait', cx, 480, size=30, bold=True, align='center', fill='#fff1d6'),
            text('Just a moment\u2026', cx, 512, size=16, align='center', fill='#cbbfe0'),
        ], frames=[2, 50]),
        layer(dots, frames=[2, 50], frm={'x': cx, 'y': cy, 'rotation': 0}, to={'x': cx, 'y': cy, 'rotation': 1440}),
    ])


# ---------------------------------------------------------------- zoomables
#
# Zoomable clips of a level (hintN and solveN) are drawn centred on their
# origin: the zoom view moves the origin to the middle of the screen (240, 300)
# and grows the clip by thirds of its size until it is 420 wide or 550 high.

def zoom_panel(name, w, h, face, frame_col=None, art=None, children=None, title=None):
    """A puzzle panel solveN (G_Panel): one still frame holding the level's
    targets (`children`, placed around the origin), `art` drawn on its face."""
    frame_col = frame_col or shade(face, -0.45)
    shapes = soft_shadow(-w / 2, -h / 2, w, h, r=10, a=0.35, spread=6, dy=3) + [
        rect(-w / 2, -h / 2, w, h, r=10, fill=lin(0, -h / 2, 0, h / 2, shade(face, 0.12), shade(face, -0.1)),
             stroke=frame_col, lw=3),
        rect(-w / 2 + 4, -h / 2 + 4, w - 8, h - 8, r=7, stroke=alpha(WHITE, 0.35), lw=1.2, hit=False),
    ]
    if title:
        shapes.append(text(title, 0, -h / 2 + 16, size=11, bold=True, align='center', fill=shade(face, -0.6),
                           hit=False))
    return klass(name, stops=[1], art=[layer(shapes + (art or []))], children=children)


def note_closed(w=46, h=34, paper='#fff6dc'):
    """The small closed look of a hint card: a folded note."""
    return soft_shadow(-w / 2, -h / 2, w, h, r=3, a=0.3, spread=4, dy=2) + [
        poly([(-w / 2, -h / 2), (w / 2 - 9, -h / 2), (w / 2, -h / 2 + 9), (w / 2, h / 2), (-w / 2, h / 2)],
             fill=lin(0, -h / 2, 0, h / 2, paper, shade(paper, -0.08)), stroke=shade(paper, -0.45), lw=1.5),
        poly([(w / 2 - 9, -h / 2), (w / 2 - 9, -h / 2 + 9), (w / 2, -h / 2 + 9)], fill=shade(paper, -0.15),
             stroke=shade(paper, -0.45), lw=1),
        text('?', 0, 7, size=20, bold=True, align='center', fill=shade(paper, -0.5), hit=False),
    ]


def note_open(lines, w=120, h=90, paper='#fff6dc', ink=INK, size=14):
    """The clue side of a hint card: a note with lines of writing."""
    shapes = soft_shadow(-w / 2, -h / 2, w, h, r=4, a=0.35, spread=6, dy=3) + [
        rect(-w / 2, -h / 2, w, h, r=4, fill=lin(0, -h / 2, 0, h / 2, paper, shade(paper, -0.06)),
             stroke=shade(paper, -0.45), lw=1.5)]
    y0 = -(len(lines) - 1) * size * 1.3 / 2 + size * 0.35
    for i, line in enumerate(lines):
        shapes.append(text(line, 0, y0 + i * size * 1.3, size=size, bold=True, align='center', fill=ink, hit=False))
    return shapes


def hint_card(name, closed, clue):
    """A hint card hintN (G_Hint): frame 1 the small closed picture, frame 2
    the clue, which the zoom view shows and keeps."""
    return klass(name, frames=2, stops=[1, 2], art=[layer(hint_closed(closed), frames=1), layer(clue, frames=2)])


def hint_closed(closed):
    """A hint card's closed picture on an all but clear pad of 52 x 52, so
    that a small picture still takes a whole finger."""
    return [rect(-26, -26, 52, 52, r=8, fill=alpha('#000000', 0.004))] + list(closed)


# ------------------------------------------------------------------ classes

def classes():
    out = []
    # Round icon buttons: the clicked child of the named holder classes.
    faces = [
        ('G_HomeButton', '#ec6f4f', icon_home()),
        ('G_BackArrowButton', '#3aa6c9', icon_back()),
        ('G_RoomsButton', '#34b37e', icon_rooms()),
        ('G_SkipButton', '#8e6bd8', icon_skip()),
    ]
    for name, face, icon in faces:
        out.append(klass(name, stops=[1], art=[layer(round_button(27, face, icon))]))
    out.append(pressable('G_ResetIcon', 30, '#f2a23a', icon_reset()))
    out.append(klass('G_HelpIcon', stops=[1], art=[layer(round_button(26, '#5c7cfa', icon_question()))]))
    out.append(pressable('G_HintIcon', 30, '#6b5bd6', icon_bulb()))
    out.append(klass('G_CloseIcon', stops=[1], art=[layer(round_button(29, '#e5484d', icon_close()))]))
    out.append(klass('G_SoundOnIcon', stops=[1], art=[layer(round_button(25, '#3d4b6e', icon_sound_on()))]))
    out.append(klass('G_SoundOffIcon', stops=[1], art=[layer(round_button(25, '#6e6a78', icon_sound_off()))]))

    # Holders: the classes the game gives behaviour to.
    for name, child in (('Symbol93_605', 'G_HomeButton'), ('Symbol93copy3_680', 'G_BackArrowButton'),
                        ('Symbol93copy26_1275', 'G_RoomsButton'), ('Symbol93copy2_662', 'G_SkipButton')):
        out.append(klass(name, stops=[1], children=[place(child, 'back_btn')]))
    out.append(klass('Symbol169_107', stops=[1], children=[place('G_ResetIcon', 'm1')]))
    out.append(klass('Symbol76copy2_110', stops=[1], children=[place('G_HelpIcon', 'm1')]))
    out.append(klass('Symbol31copy4_112', stops=[1], children=[place('G_HintIcon', 'video_ad')]))
    out.append(klass('Symbol399copy_177', stops=[1], children=[place('G_CloseIcon', 'back_btn')]))
    out.append(klass('Symbol48copy_1373', frames=2, stops=[1, 2], children=[
        place('G_SoundOnIcon', 'm1', frames=1), place('G_SoundOffIcon', 'm2', frames=2)]))

    # Big buttons with words.
    out.append(klass('G_PlayButton', stops=[1], art=[layer(
        pill_button(250, 84, '#3fbf6a', icon=[play_triangle(-62, 0, 30)]) +
        [text('Play', 22, 14, size=40, bold=True, align='center', fill=WHITE, outline='#1f7a3e', ow=1.5)])]))
    # The start button's words are a text field, so the game may change them ("Continue").
    out.append(klass('G_StartButton', stops=[1], art=[layer(pill_button(250, 80, '#3fbf6a'))],
                     text={"text": "Start", "at": [0, 12], "size": 34, "bold": True, "align": "center",
                           "fill": WHITE, "outline": "#1f7a3e", "outlineWidth": 1.5}))
    out.append(klass('G_ResumeButton', stops=[1], art=[layer(pill_button(210, 64, '#3fbf6a', 'Resume', 28))]))

    out.append(pause_overlay())
    out.append(wait_screen())
    out += store_tiles()

    # Inventory slot: frames 1..59 show the item of that id (ids 24..28 name
    # none), frame 60 "end" the empty slot. The game stops it where it belongs.
    out.append(klass('G_Slot', frames=60, labels={'end': 60}, stops=[],
                     art=[layer(slot_shapes())] + items.slot_layers()))
    # Zoom view clips.
    out.append(klass('G_Black', frames=2, stops=[1, 2], art=[layer([
        rect(0, 0, STAGE_W, STAGE_H, fill=alpha('#0b0a12', 0.8))], frames=2)]))
    # The close panel holds its button at its origin: each room places the
    # panel where the button covers none of its zoomed pictures (zoom_view.py).
    out.append(klass('G_Back', frames=2, stops=[1, 2], children=[
        place('Symbol399copy_177', 'close_btn', frames=2)]))
    # Where an open view (a host's puzzle opened out of its box) shows its
    # close button: one place for every room, set by zoom_view.py clear of
    # every room's open view. The game reads the place; it never builds this.
    out.append(klass('G_OpenViewClose', stops=[1], children=[place('Symbol399copy_177', 'close_btn')]))
    out.append(klass('G_Bar', stops=[1], art=[layer([use('bar_tray')])]))
    # The sign of a refused tap, scaled over the tapped piece by the game.
    out.append(klass('G_Refused', stops=[1], art=[layer([
        circle(0, 0, 50, fill=alpha('#ff2a2a', 0.28), stroke='#ff3b30', lw=9, hit=False),
        circle(0, 0, 50, stroke=alpha('#ffffff', 0.7), lw=2, hit=False)])]))
    # The sign that the game is busy (a door opening, a zoom or a page
    # moving): a ring of fading dots at the finger, which the game turns.
    out.append(klass('G_Busy', stops=[1], art=[layer(busy_shapes())]))
    return out


def busy_shapes():
    shapes = [circle(0, 0, 34, fill=alpha('#0b0a12', 0.7), stroke=alpha('#ffffff', 0.9), lw=3, hit=False)]
    for i in range(8):
        a = math.radians(i * 45)
        shapes.append(circle(round(21 * math.sin(a), 2), round(-21 * math.cos(a), 2), 5,
                             fill=alpha('#ffffff', round(1 - i * 0.1, 2)), hit=False))
    return shapes


def art_defs():
    return {'bar_tray': tray_shapes()}

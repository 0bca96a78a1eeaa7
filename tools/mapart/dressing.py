"""What lies on a room's floor whatever floor the player has bought: the stone step the
altar stands on, the straw mats the visitors kneel along, stepping stones from the
doorway, the light that falls in through the door and the shade under the eaves; and the
censer that stands before a hall's altar, where the incense rises; and what hangs on a
guest room's back wall whatever wall is bought there.

A floor look covers its panel whole (x -3.8..3.8, y -4.8..0.8), so that a hall bought
nothing yet is a bare field of earth; these drawings lie over it and under everything
that stands, and hold the room together at every level of its floor. Room-local units,
128 pixels a unit."""
import random

import parts
from kit import LINE, SMALL, TRIM, Canvas

PPU = 128
X0, Y0, X1, Y1 = -3.8, -4.8, 3.8, 0.8
# The doorway in the sill, at the lower left of every hall.
DOOR = (-3.4, -2.2)


def dais(c, rng, x0=-3.2, x1=3.2):
    """The low stone step across the back that the altar and its figures stand on."""
    c.rect(x0 - 0.05, -0.04, x1 + 0.1, 0.14, "ink", opacity=0.2)
    c.rect(x0, 0.1, x1, 0.34, "stone_dark", "stone_dark", SMALL)
    c.rect(x0 + 0.02, 0.28, x1 - 0.02, 0.33, "stone")
    c.rect(x0, 0.32, x1, Y1, "stone", "stone_dark", SMALL)
    c.rect(x0 + 0.03, 0.34, x1 - 0.03, 0.4, "stone_light")
    x = x0
    while x < x1 - 0.6:
        x += rng.uniform(0.8, 1.1)
        c.line([(x, 0.12), (x, 0.3)], "bronze_dark", TRIM, opacity=0.5)
        c.line([(x + 0.2, 0.4), (x + 0.26, Y1)], "stone_dark", TRIM)
    c.line([(x0 + 0.1, 0.6), (x1 - 0.1, 0.6)], "stone_dark", TRIM)


def offerings(c, xs):
    """Plates of fruit and a bowl of clear water set on the step before the altar."""
    for k, x in enumerate(xs):
        c.ellipse(x + 0.03, 0.38, 0.24, 0.05, "ink", opacity=0.2)
        c.ellipse(x, 0.43, 0.22, 0.06, "paper_light", "wood_dark", SMALL)
        if k % 2 == 0:
            for dx, dy in ((-0.08, 0.5), (0.08, 0.5), (0.0, 0.6)):
                c.circle(x + dx, dy, 0.075, "robe_light", "robe_dark", TRIM * 1.5)
                c.circle(x + dx - 0.025, dy + 0.03, 0.022, "cream")
            c.ellipse(x + 0.02, 0.68, 0.05, 0.025, "leaf", "leaf_dark", TRIM)
        else:
            c.ellipse(x, 0.5, 0.13, 0.05, "glass_light", "glass_dark", TRIM * 1.5)
            c.ellipse(x - 0.04, 0.51, 0.04, 0.015, "cream")


def runner(c, x0, x1, y0, y1, mats=2):
    """Old rush mats, darkened with use, laid end to end down the middle, bound in brown cloth along the sides."""
    c.rect(x0 - 0.04, y0 - 0.06, x1 + 0.06, y1, "ink", opacity=0.15)
    step = (y1 - y0) / mats
    for m in range(mats):
        a, b = y0 + m * step + 0.02, y0 + (m + 1) * step - 0.02
        c.rect(x0, a, x1, b, "hemp_dark", "umber_dark", SMALL)
        y = a + 0.09
        while y < b - 0.05:
            c.line([(x0 + 0.12, y), (x1 - 0.12, y)], "umber", TRIM * 0.8)
            y += 0.12
        c.rect(x0 + 0.14, b - 0.16, x1 - 0.14, b - 0.06, "hemp", opacity=0.6)
        for ex in (x0, x1 - 0.1):
            c.rect(ex, a, ex + 0.1, b, "umber", "umber_dark", TRIM * 1.5)


DOOR_STONES = [(-2.8, -4.5), (-2.45, -4.15), (-2.05, -3.95)]


def stepping_stones(c, rng, points=DOOR_STONES):
    """Flat stones set in the floor along the way from the doorway to the mats."""
    for x, y in points:
        rx, ry = rng.uniform(0.26, 0.34), rng.uniform(0.12, 0.16)
        c.ellipse(x + 0.03, y - 0.03, rx, ry, "ink", opacity=0.15)
        c.ellipse(x, y, rx, ry, "stone_light", "stone_dark", SMALL)
        c.ellipse(x - rx * 0.3, y + ry * 0.3, rx * 0.4, ry * 0.3, "cream", opacity=0.5)


def door_light(c, a=DOOR[0], b=DOOR[1], reach=(-2.4, -0.4), top=-2.4):
    """The afternoon coming in through the doorway and lying across the floor."""
    c.poly([(a, Y0), (b, Y0), (reach[1], top), (reach[0], top)], "cream", opacity=0.16)
    c.poly([(a + 0.2, Y0), (b - 0.2, Y0), (reach[1] - 0.4, top + 0.6), (reach[0] + 0.3, top + 0.6)], "cream", opacity=0.1)


def window_light(c, x0, x1, reach0, reach1, y):
    """Light from a window in the back wall, falling forward onto the floor."""
    c.poly([(x0, Y1), (x1, Y1), (reach1, y), (reach0, y)], "cream", opacity=0.22)


def pillar_shadows(c):
    """The low sun through the front throws the shadows of the front pillars far back."""
    for x in (-3.8, 3.8):
        side = 1 if x < 0 else -1
        c.poly([(x, Y0), (x + side * 0.5, Y0), (x + side * 1.9, -1.2), (x + side * 1.5, -1.2)], "ink", opacity=0.08)


def eaves_shade(c):
    """The shade of the front eaves along the sill, and of the walls at the sides."""
    c.rect(X0, Y0, X1, Y0 + 0.4, "ink", opacity=0.14)
    c.rect(X0, Y0, X0 + 0.35, Y1, "ink", opacity=0.1)
    c.rect(X1 - 0.35, Y0, X1, Y1, "ink", opacity=0.1)


def canvas(note):
    return Canvas(X0, Y0, X1 - X0, Y1 - Y0, PPU, note)


def hall(note, runner_width=3.2, offer=(-1.0, 1.0), stones=True, with_runner=True):
    def make():
        c = canvas(note)
        rng = random.Random(note)
        door_light(c)
        pillar_shadows(c)
        if with_runner:
            runner(c, -runner_width / 2, runner_width / 2, -3.75, -0.02)
        if stones:
            stepping_stones(c, rng)
        dais(c, rng)
        offerings(c, offer)
        eaves_shade(c)
        return c
    return make


def library():
    c = canvas("The sutra library's floor: the reading window's light, mats under the desks, the step before the altar.")
    rng = random.Random("library floor")
    window_light(c, -0.95, 0.95, -0.6, 1.4, -1.9)
    door_light(c)
    # A thin reading mat under each copying desk and whoever kneels at it.
    for row_y in (-1.0, -2.9):
        for x in (-2.4, 0.0, 2.4):
            x0, x1, y0, y1 = x - 0.75, x + 0.75, row_y - 0.12, row_y + 0.42
            c.rect(x0 + 0.04, y0 - 0.05, x1 + 0.05, y1 - 0.04, "ink", opacity=0.15)
            c.rect(x0, y0, x1, y1, "straw", "straw_dark", SMALL, r=0.03)
            for k in range(1, 4):
                y = y0 + k * (y1 - y0) / 4
                c.line([(x0 + 0.08, y), (x1 - 0.08, y)], "straw_dark", TRIM * 0.8)
            c.line([(x0 + 0.1, y1 - 0.05), (x1 - 0.1, y1 - 0.05)], "straw_light", TRIM * 1.5)
    dais(c, rng, -1.3, 1.3)
    eaves_shade(c)
    return c


def kitchen():
    c = canvas("The kitchen's floor: a swept way from the door to the stove, straw and ash before it.")
    rng = random.Random("kitchen floor")
    # The swept way from the door to the stove, trodden paler than the floor round it.
    c.poly([(-3.3, Y0), (-2.3, Y0), (-1.2, -1.8), (-1.4, 0.0), (-2.4, 0.0), (-2.6, -1.8)], "paper_shade", opacity=0.3)
    door_light(c)
    stepping_stones(c, rng)
    # Ash and a spill of straw before the stove's fire-mouth.
    c.ellipse(-2.4, 0.25, 1.1, 0.22, "stone_dark", opacity=0.25)
    for _ in range(26):
        x, y = rng.uniform(-3.4, -1.0), rng.uniform(-0.2, 0.6)
        c.line([(x, y), (x + rng.uniform(-0.14, 0.14), y + rng.uniform(0.02, 0.06))], "straw", SMALL)
    pillar_shadows(c)
    eaves_shade(c)
    return c


def censer():
    """A bronze censer on three feet before the altar, sticks of incense in its ash."""
    c = Canvas(-0.4, 0, 0.8, 0.9, PPU, "A bronze censer on three feet, sticks of incense in its ash.")
    c.ellipse(0.03, 0.04, 0.36, 0.05, "ink", opacity=0.2)
    for x in (-0.22, 0.0, 0.22):
        c.poly([(x - 0.04, 0.22), (x + 0.04, 0.22), (x + 0.03 * (1 if x >= 0 else -1), 0.02), (x, 0.02)], "bronze_dark", "bronze_dark", TRIM)
    c.shape([("M", (-0.3, 0.42)), ("Q", (-0.32, 0.16), (0.0, 0.15)), ("Q", (0.32, 0.16), (0.3, 0.42)), ("Z",)], "bronze", "bronze_dark", SMALL)
    c.shape([("M", (-0.22, 0.36)), ("Q", (-0.2, 0.22), (-0.06, 0.2))], None, "bronze_light", TRIM * 1.5)
    c.rect(-0.34, 0.41, 0.34, 0.47, "bronze_light", "bronze_dark", SMALL, r=0.02)
    for x in (-0.3, 0.3):
        c.rect(x - 0.035, 0.47, x + 0.035, 0.56, "bronze", "bronze_dark", TRIM)
    c.ellipse(0.0, 0.46, 0.27, 0.04, "stone_light")
    for x, h in ((-0.08, 0.8), (0.0, 0.85), (0.08, 0.78)):
        c.line([(x, 0.46), (x * 1.2, h)], "lacquer_dark", SMALL)
        c.circle(x * 1.2, h, 0.014, "signal")
    return c


# --- the guest rooms' back wall -------------------------------------------------------------
# A wall look covers the back wall whole (x -3.8..3.8, y 0.8..5.4); what a guest room keeps
# on its wall hangs over whichever look is bought, and the window's light runs on down
# onto the floor in front of it.
WALL_Y0, WALL_Y1, LIGHT_Y = 0.8, 5.4, -1.3


def wall_canvas(note):
    return Canvas(X0, LIGHT_Y, X1 - X0, WALL_Y1 - LIGHT_Y, PPU, note)


def guest_window(c, cx, cy, w, h, round_):
    """A paper window behind a lattice, the day bright through it and falling to the floor."""
    c.poly([(cx - w / 2, WALL_Y0), (cx + w / 2, WALL_Y0), (cx + w / 2 + 0.9, LIGHT_Y + 0.3), (cx - w / 2 + 0.5, LIGHT_Y + 0.3)],
           "cream", opacity=0.16)
    c.poly([(cx - w / 2 + 0.2, WALL_Y0), (cx + w / 2 - 0.2, WALL_Y0), (cx + w / 2 + 0.4, LIGHT_Y + 0.8), (cx - w / 2 + 0.6, LIGHT_Y + 0.8)],
           "cream", opacity=0.12)
    c.ellipse(cx, cy, w * 0.85, h * 0.95, "cream", opacity=0.14)
    if round_:
        r = w / 2
        c.circle(cx + 0.04, cy - 0.05, r + 0.16, "ink", opacity=0.18)
        c.circle(cx, cy, r + 0.14, "wood", "wood_dark", SMALL)
        with c.group(clip=parts.circle_cmds(cx, cy, r)):
            parts.lattice(c, cx - r, cy - r, cx + r, cy + r, "wood", 6, 6, "paper_light")
            c.circle(cx - r * 0.3, cy + r * 0.3, r * 0.5, "cream", opacity=0.35)
        c.circle(cx, cy, r, None, "wood_dark", SMALL)
        return
    c.rect(cx - w / 2 - 0.1, cy - h / 2 - 0.18, cx + w / 2 + 0.2, cy + h / 2 + 0.1, "ink", opacity=0.18)
    c.rect(cx - w / 2 - 0.14, cy - h / 2 - 0.14, cx + w / 2 + 0.14, cy + h / 2 + 0.14, "wood", "wood_dark", SMALL)
    parts.lattice(c, cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, "wood", 6, 5, "paper_light")
    c.rect(cx - w / 2 + 0.03, cy, cx - 0.05, cy + h / 2 - 0.03, "cream", opacity=0.3)
    c.rect(cx - w / 2 - 0.2, cy - h / 2 - 0.24, cx + w / 2 + 0.2, cy - h / 2 - 0.12, "wood_light", "wood_dark", TRIM)


def hanging_scroll(c, cx, top, bottom, w):
    """A landscape in ink on a silk mount, hung from a nail on a cord, its roller weighting it."""
    c.line([(cx - w * 0.3, top + 0.02), (cx, top + 0.24), (cx + w * 0.3, top + 0.02)], "wood_dark", SMALL)
    c.circle(cx, top + 0.24, 0.035, "bronze", "bronze_dark", TRIM)
    c.rect(cx - w / 2 + 0.05, bottom - 0.08, cx + w / 2 + 0.07, top - 0.02, "ink", opacity=0.2)
    c.rect(cx - w / 2, bottom, cx + w / 2, top, "indigo_light", "indigo_dark", SMALL)
    x0, x1, y0, y1 = cx - w / 2 + 0.09, cx + w / 2 - 0.09, bottom + 0.3, top - 0.36
    c.rect(x0, y0, x1, y1, "paper_light", "indigo_dark", TRIM)
    # Far peaks in pale wash, a near one in ink, a pine on its shoulder, a boat below.
    c.poly([(x0, y0 + 0.5), (x0 + 0.18, y0 + 1.1), (x0 + 0.34, y0 + 0.85), (cx + 0.12, y0 + 1.45), (x1, y0 + 0.7), (x1, y0 + 0.5)],
           "stone_light")
    c.poly([(x0, y0 + 0.25), (x0 + 0.12, y0 + 0.55), (cx - 0.05, y0 + 0.95), (cx + 0.16, y0 + 0.5), (x1, y0 + 0.3), (x1, y0 + 0.2), (x0, y0 + 0.2)],
           "stone", "stone_dark", TRIM)
    c.line([(cx - 0.05, y0 + 0.95), (cx - 0.08, y0 + 1.2)], "wood_dark", TRIM * 1.5)
    for k, dy in enumerate((1.2, 1.12, 1.04)):
        c.line([(cx - 0.2 + k * 0.03, y0 + dy), (cx + 0.06 - k * 0.03, y0 + dy)], "leaf_dark", SMALL)
    c.shape([("M", (cx - 0.14, y0 + 0.1)), ("Q", (cx - 0.02, y0 + 0.05), (cx + 0.1, y0 + 0.1))], None, "ink", TRIM * 1.5)
    for k in range(4):
        c.line([(x1 - 0.07, y1 - 0.08 - k * 0.13), (x1 - 0.07, y1 - 0.16 - k * 0.13)], "ink", SMALL)
    c.rect(x1 - 0.11, y1 - 0.72, x1 - 0.04, y1 - 0.65, "lacquer")
    c.rect(cx - w / 2 - 0.06, top - 0.06, cx + w / 2 + 0.06, top + 0.04, "rosewood", "rosewood_dark", TRIM)
    c.rect(cx - w / 2 - 0.04, bottom - 0.06, cx + w / 2 + 0.04, bottom + 0.04, "rosewood", "rosewood_dark", TRIM)
    for x in (cx - w / 2 - 0.1, cx + w / 2 + 0.1):
        c.circle(x, bottom - 0.01, 0.06, "rosewood_dark")


def altar_shelf(c, x0, x1, y):
    """A shelf on two brackets: a small gilt figure in a niche, a cup of incense, an oil lamp lit."""
    c.rect(x0 + 0.04, y - 0.1, x1 + 0.08, y - 0.02, "ink", opacity=0.2)
    for bx in (x0 + 0.18, x1 - 0.18):
        c.poly([(bx - 0.05, y), (bx + 0.05, y), (bx + 0.05, y - 0.36), (bx - 0.05, y - 0.2)], "wood", "wood_dark", TRIM)
    c.rect(x0, y - 0.02, x1, y + 0.08, "wood_light", "wood_dark", SMALL)
    # The niche: a little house of wood with its own roof.
    nx = x0 + 0.5
    c.rect(nx - 0.36, y + 0.08, nx + 0.36, y + 0.95, "wood_dark", "wood_dark", SMALL)
    c.shape([("M", (nx - 0.26, y + 0.1)), ("L", (nx - 0.26, y + 0.62)), ("Q", (nx, y + 0.86), (nx + 0.26, y + 0.62)),
             ("L", (nx + 0.26, y + 0.1)), ("Z",)], "lacquer_dark")
    c.circle(nx, y + 0.5, 0.2, "gold_light", opacity=0.35)
    c.ellipse(nx, y + 0.2, 0.16, 0.07, "gold", "gold_dark", TRIM)
    c.shape([("M", (nx - 0.13, y + 0.2)), ("Q", (nx - 0.12, y + 0.42), (nx, y + 0.44)), ("Q", (nx + 0.12, y + 0.42), (nx + 0.13, y + 0.2)), ("Z",)],
            "gold", "gold_dark", TRIM)
    c.circle(nx, y + 0.51, 0.07, "gold", "gold_dark", TRIM)
    c.circle(nx, y + 0.59, 0.03, "gold_dark")
    c.poly([(nx - 0.46, y + 0.93), (nx, y + 1.12), (nx + 0.46, y + 0.93), (nx + 0.4, y + 0.88), (nx - 0.4, y + 0.88)],
           "roof", "roof_dark", SMALL)
    # A cup of ash with a stick burning, and the lamp: a dish of oil, its flame and glow.
    cx = x0 + 1.05
    c.rect(cx - 0.08, y + 0.08, cx + 0.08, y + 0.2, "bronze", "bronze_dark", TRIM)
    c.line([(cx, y + 0.2), (cx + 0.02, y + 0.52)], "lacquer_dark", TRIM * 1.5)
    c.circle(cx + 0.02, y + 0.52, 0.014, "signal")
    lx = x1 - 0.28
    c.circle(lx, y + 0.34, 0.3, "gold_light", opacity=0.25)
    c.circle(lx, y + 0.34, 0.15, "gold_light", opacity=0.35)
    c.rect(lx - 0.03, y + 0.08, lx + 0.03, y + 0.2, "copper", "copper_dark", TRIM)
    c.ellipse(lx, y + 0.22, 0.11, 0.04, "copper", "copper_dark", TRIM)
    c.shape([("M", (lx - 0.03, y + 0.25)), ("Q", (lx, y + 0.43), (lx + 0.03, y + 0.25)), ("Z",)], "gold_light", "signal", TRIM)


def guest_wall(round_window):
    shape = "round" if round_window else "square"
    def make():
        c = wall_canvas(f"A guest room's back wall: a {shape} lattice window with the day through it, a hanging scroll, "
                        "a shelf with a small gilt figure in its niche, incense and an oil lamp.")
        guest_window(c, -2.1, 3.35, 1.7 if round_window else 2.0, 1.7 if round_window else 1.5, round_window)
        hanging_scroll(c, 0.55, 4.9, 2.1, 0.9)
        altar_shelf(c, 1.7, 3.3, 2.45)
        return c
    return make


DRESSINGS = [
    ("room01_floor", hall("The Heavenly Kings hall's floor: the altar step, the kneeling mats, stones from the door.")),
    ("room05_floor", hall("The main hall's floor: the altar step, a broad way of kneeling mats, stones from the door.",
                          runner_width=3.6, offer=(-1.25, 1.25))),
    ("room09_floor", hall("The patriarch hall's floor: the altar step, the kneeling mats, stones from the door.",
                          runner_width=2.2)),
    ("room11_floor", hall("The guardian's hall's floor: the altar step, the kneeling mats, stones from the door.",
                          runner_width=2.2, offer=(-2.0, 2.0))),
    ("room13_floor", library),
    ("room07_floor", kitchen),
    ("hall_censer", censer),
    ("room02_wall", guest_wall(False)),
    ("room03_wall", guest_wall(True)),
]

"""The thirteen room views: each room seen as a stage cut open at the front, its back wall
upright, its floor seen from above at the map's angle, pillars either side, beams and a
lamp overhead, the sill and the doorway the visitors come in by along the bottom.

A shell shows a room as it is before anything is bought for it: bare old plaster on the
wall panel (x -3.8..3.8, y 0.8..5.4), worn boards or earth on the floor panel
(x -3.8..3.8, y -4.8..0.8). Walls, floors and furniture bought later are laid over it.
Coordinates are room-local units (origin at the room's centre), 128 pixels a unit."""
import math
import random

import nature
import parts
import things
from kit import LINE, SMALL, TRIM, Canvas, lerp

W, H, PPU = 8.8, 15.2, 128
WALL = (-3.8, 0.8, 3.8, 5.4)
FLOOR = (-3.8, -4.8, 3.8, 0.8)
DOOR = (-3.4, -2.2)
# A guest walks in onto the board's entry tile, which lies at x 0.14 just above the sill,
# so the guest rooms' doorway opens under it.
GUEST_DOOR = (-0.46, 0.74)
DOORS = {2: GUEST_DOOR, 3: GUEST_DOOR}


# --- the frame of every room -----------------------------------------------------------------


def ceiling(c, rng, beam="wood", rich=False, soot=False):
    """Rafters in the shade overhead, the great beam along the top of the wall, a lamp
    hanging between."""
    c.rect(-4.4, 5.4, 4.4, 7.6, "wood_dark")
    for k in range(12):
        x = -4.2 + k * 0.76
        c.rect(x - 0.1, 6.2, x + 0.1, 7.6, "wood", "ink", TRIM)
        c.rect(x - 0.1, 7.1, x - 0.04, 7.6, "wood_light")
    c.rect(-4.4, 6.0, 4.4, 6.25, "wood", "ink", SMALL)
    if rich:
        c.rect(-4.4, 5.4, 4.4, 6.0, "jade", "jade_dark", SMALL)
        c.rect(-4.4, 5.78, 4.4, 5.94, "jade_light")
        c.line([(-4.4, 5.52), (4.4, 5.52)], "gold", TRIM * 1.5)
        for x in (-2.55, 0, 2.55):
            parts.cartouche(c, x, 5.7, 1.3, 0.3)
        for x in (-3.6, 3.6):
            c.rect(x - 0.22, 5.45, x + 0.22, 5.95, "gold", "gold_dark", SMALL)
            c.circle(x, 5.7, 0.1, "gold_light", "gold_dark", TRIM)
    else:
        c.rect(-4.4, 5.4, 4.4, 6.0, beam, "wood_dark", SMALL)
        c.rect(-4.3, 5.8, 4.3, 5.92, f"{beam}_light")
        c.rect(-4.4, 5.4, 4.4, 5.48, f"{beam}_dark")
    if soot:
        c.rect(-4.4, 5.4, 4.4, 7.6, "ink", opacity=0.35)
    # The hanging lamp.
    c.line([(0, 7.6), (0, 6.7)], "ink", SMALL)
    c.poly([(-0.28, 6.7), (0.28, 6.7), (0.2, 6.58), (-0.2, 6.58)], "wood", "ink", TRIM)
    c.circle(0, 6.44, 0.3, "gold_light", opacity=0.3)
    c.ellipse(0, 6.42, 0.17, 0.16, "paper_light", "wood_dark", SMALL)
    c.ellipse(-0.05, 6.46, 0.06, 0.08, "cream")
    c.poly([(-0.12, 6.27), (0.12, 6.27), (0.08, 6.2), (-0.08, 6.2)], "wood", "ink", TRIM)


def pillars(c, tone="lacquer"):
    for x in (-4.1, 4.1):
        c.rect(x - 0.3, -5.5, x + 0.3, 7.6, tone)
        c.rect(x - 0.2, -5.4, x - 0.06, 7.6, f"{tone}_light")
        c.rect(x + 0.14, -5.5, x + 0.3, 7.6, f"{tone}_dark")
        c.rect(x - 0.3, -5.5, x + 0.3, 7.6, None, "wood_dark", LINE)
        c.rect(x - 0.4, -5.9, x + 0.4, -5.45, "stone_light", "stone_dark", SMALL)
        c.rect(x - 0.4, -5.9, x + 0.4, -5.8, "stone")


def sill(c, rng, outside="flags", door=DOOR):
    """Along the front: the threshold beam, broken by the doorway (at the lower left
    unless the room says otherwise) with its stone step, and the paving outside."""
    if outside == "flags":
        c.rect(-4.4, -7.6, 4.4, -5.4, "stone_light")
        for k in range(6):
            y = -7.6 + k * 0.38
            c.line([(-4.4, y), (4.4, y)], "stone", TRIM)
            x = -4.4 + (k % 2) * 0.3
            while x < 4.4:
                c.line([(x, y), (x, y + 0.38)], "stone", TRIM)
                x += rng.uniform(0.5, 0.8)
    else:
        c.rect(-4.4, -7.6, 4.4, -5.4, "leaf")
        for _ in range(14):
            nature.weeds(c, rng.uniform(-4.2, 4.2), rng.uniform(-7.5, -5.6), 0.14, rng)
    a, b = door
    for x0, x1 in ((-3.8, a), (b, 3.8)):
        c.rect(x0, -5.45, x1, -4.8, "wood")
        c.rect(x0, -5.03, x1, -4.88, "wood_light")
        c.rect(x0, -5.45, x1, -5.33, "wood_dark")
        c.rect(x0, -5.45, x1, -4.8, None, "wood_dark", SMALL)
    c.rect(a, -5.6, b, -4.85, "stone", "stone_dark", SMALL)
    c.rect(a, -5.05, b, -4.85, "stone_light")
    c.rect(a - 0.08, -5.45, a, -4.8, "wood_dark")
    c.rect(b, -5.45, b + 0.08, -4.8, "wood_dark")


# --- walls --------------------------------------------------------------------------------


def old_plaster(c, rng, tone="paper", shade="paper_shade", posts=True, cracks=3):
    """The bare back wall of a room nobody has restored: old plaster between timber posts,
    stained, cracked, patched."""
    x0, y0, x1, y1 = WALL
    c.rect(x0, y0, x1, y1, tone)
    c.rect(x0, y1 - 0.45, x1, y1, shade)
    for _ in range(7):
        cx, cy = rng.uniform(x0 + 0.4, x1 - 0.4), rng.uniform(y0 + 0.6, y1 - 0.6)
        c.ellipse(cx, cy, rng.uniform(0.25, 0.6), rng.uniform(0.15, 0.35), shade, opacity=0.6)
    for _ in range(cracks):
        x, y = rng.uniform(x0 + 0.5, x1 - 0.5), y1 - rng.uniform(0.3, 1.2)
        pts = [(x, y)]
        for _ in range(5):
            x += rng.uniform(-0.18, 0.18)
            y -= rng.uniform(0.15, 0.3)
            pts.append((x, y))
        c.line(pts, "wood_light", SMALL)
    # A patch where the plaster has come away from the laths.
    px, py = rng.uniform(x0 + 0.8, x1 - 1.6), rng.uniform(y0 + 1.0, y1 - 1.4)
    patch = [(px, py), (px + 0.7, py - 0.1), (px + 0.85, py + 0.35), (px + 0.5, py + 0.6), (px + 0.1, py + 0.45)]
    c.poly(patch, "wood_light", "wood", TRIM)
    with c.group(clip=patch):
        for k in range(8):
            c.line([(px - 0.1, py - 0.1 + k * 0.09), (px + 1.0, py - 0.1 + k * 0.09)], "wood", TRIM * 1.5)
    c.rect(x0, y0, x1, y0 + 0.3, "wood", "wood_dark", SMALL)
    c.rect(x0, y0 + 0.22, x1, y0 + 0.28, "wood_light")
    if posts:
        for x in (-1.27, 1.27):
            c.rect(x - 0.1, y0, x + 0.1, y1, "wood", "wood_dark", SMALL)
            c.rect(x - 0.07, y0 + 0.3, x - 0.03, y1 - 0.05, "wood_light")
    c.rect(x0, y1 - 0.14, x1, y1, "wood_dark")


def faded_mural(c, figures):
    """The outline of an old painting on the plaster, its colours long gone."""
    for x in figures:
        # A figure in a halo standing on a cloud: a few worn strokes.
        c.circle(x, 4.0, 0.38, None, "wood_light", SMALL)
        c.shape([("M", (x - 0.34, 1.6)), ("Q", (x - 0.46, 2.8), (x - 0.2, 3.55)), ("Q", (x, 3.75), (x + 0.2, 3.55)),
                 ("Q", (x + 0.46, 2.8), (x + 0.34, 1.6))], None, "wood_light", SMALL)
        c.circle(x, 3.95, 0.15, None, "wood_light", TRIM * 1.5)
        c.shape([("M", (x - 0.6, 1.5)), ("Q", (x - 0.3, 1.7), (x, 1.52)), ("Q", (x + 0.3, 1.7), (x + 0.6, 1.5))], None, "wood_light", SMALL)


def lattice_window(c, cx, cy, w, h, rng, round_=False):
    """A window of paper behind a wooden lattice, the day bright through it."""
    if round_:
        r = w / 2
        c.circle(cx, cy, r + 0.12, "wood", "wood_dark", SMALL)
        with c.group(clip=parts.circle_cmds(cx, cy, r)):
            parts.lattice(c, cx - r, cy - r, cx + r, cy + r, "wood", 6, 6, "paper_light")
        c.circle(cx, cy, r, None, "wood_dark", SMALL)
        return
    c.rect(cx - w / 2 - 0.12, cy - h / 2 - 0.12, cx + w / 2 + 0.12, cy + h / 2 + 0.12, "wood", "wood_dark", SMALL)
    parts.lattice(c, cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, "wood", 6, 5, "paper_light")
    c.rect(cx - w / 2 - 0.16, cy - h / 2 - 0.2, cx + w / 2 + 0.16, cy - h / 2 - 0.1, "wood_light", "wood_dark", TRIM)


# --- floors -------------------------------------------------------------------------------


def boards(c, rng, tone="wood_light", worn=True):
    """Floorboards running back from the viewer, their ends staggered; worn patches and
    a few split boards when old."""
    x0, y0, x1, y1 = FLOOR
    c.rect(x0, y0, x1, y1, tone)
    width = 0.38
    n = int((x1 - x0) / width)
    for k in range(n + 1):
        x = x0 + k * (x1 - x0) / n
        c.line([(x, y0), (x, y1)], "wood", TRIM * 1.5)
        y = y0 + rng.uniform(0.3, 1.6)
        while y < y1 - 0.3 and k < n:
            c.line([(x, y), (x + (x1 - x0) / n, y)], "wood", TRIM)
            y += rng.uniform(1.4, 2.6)
    if worn:
        for _ in range(6):
            c.ellipse(rng.uniform(x0 + 0.5, x1 - 0.5), rng.uniform(y0 + 0.5, y1 - 0.5), rng.uniform(0.3, 0.7), rng.uniform(0.12, 0.25),
                      "paper_shade", opacity=0.45)
        for _ in range(3):
            k = rng.randrange(n)
            x = x0 + (k + 0.5) * (x1 - x0) / n
            y = rng.uniform(y0 + 0.5, y1 - 1.5)
            c.line([(x, y), (x + 0.02, y + 0.6), (x - 0.01, y + 1.0)], "wood_dark", TRIM * 1.5)
    # The shade where the floor meets the wall.
    c.rect(x0, y1 - 0.12, x1, y1, "wood", opacity=0.6)


def beaten_earth(c, rng, tone="paper_shade"):
    x0, y0, x1, y1 = FLOOR
    c.rect(x0, y0, x1, y1, tone)
    for _ in range(60):
        c.ellipse(rng.uniform(x0, x1), rng.uniform(y0, y1), 0.04, 0.025, rng.choice(("wood_light", "stone")), opacity=0.6)
    for _ in range(8):
        c.ellipse(rng.uniform(x0 + 0.4, x1 - 0.4), rng.uniform(y0 + 0.4, y1 - 0.4), rng.uniform(0.4, 0.9), rng.uniform(0.15, 0.3),
                  "wood_light", opacity=0.25)


def stone_floor(c, rng):
    x0, y0, x1, y1 = FLOOR
    c.rect(x0, y0, x1, y1, "stone_light")
    y = y0
    row = 0
    while y < y1:
        h = 0.55
        x = x0 - (0.4 if row % 2 else 0)
        while x < x1:
            w = rng.uniform(0.7, 1.0)
            c.rect(max(x, x0), y, min(x + w, x1), min(y + h, y1), None, "stone", TRIM * 1.5)
            if rng.random() < 0.15:
                c.rect(max(x, x0) + 0.02, y + 0.02, min(x + w, x1) - 0.02, min(y + h, y1) - 0.02, "paper_shade", opacity=0.5)
            x += w
        y += h
        row += 1


def plinth(c, x, y, w, rich=False):
    """A bare plinth where a figure will stand: a lotus-edged stone base seen from above."""
    c.ellipse(x + 0.06, y - 0.02, w * 0.55, 0.12, "ink", opacity=0.2)
    c.rect(x - w / 2, y, x + w / 2, y + 0.3, "stone", "stone_dark", SMALL)
    c.rect(x - w / 2, y, x + w / 2, y + 0.06, "stone_dark")
    c.rect(x - w / 2 + 0.05, y + 0.3, x + w / 2 - 0.05, y + 0.55, "stone_light", "stone_dark", SMALL)
    n = int(w / 0.22)
    for k in range(n):
        px = x - w / 2 + 0.1 + (k + 0.5) * (w - 0.2) / n
        c.shape([("M", (px - 0.1, y + 0.3)), ("Q", (px, y + 0.46), (px + 0.1, y + 0.3))], None, "gold" if rich else "stone", TRIM * 1.5)


# --- the rooms ----------------------------------------------------------------------------


def room_kings(c, rng):
    ceiling(c, rng)
    old_plaster(c, rng, "paper_shade", "wood_light")
    faded_mural(c, (-2.6, 2.6))
    boards(c, rng, "wood")
    plinth(c, 0, 0.45, 2.0)
    c.rect(-3.8, -4.8, 3.8, 5.4, "ink", opacity=0.12)  # the hall is dim
    pillars(c, "lacquer")


def room_guest(round_window):
    def room(c, rng):
        ceiling(c, rng)
        old_plaster(c, rng, posts=False, cracks=2)
        lattice_window(c, 0, 3.3, 2.0 if round_window else 2.4, 1.5, rng, round_=round_window)
        # The board of the floor is laid over these plain, evenly lit boards.
        boards(c, rng, "wood_light", worn=False)
        pillars(c, "wood")
    return room


def room_dormitory(c, rng):
    ceiling(c, rng)
    old_plaster(c, rng)
    lattice_window(c, 0, 4.4, 1.6, 0.6, rng)
    # Pegs with robes hung up, and a shelf of bowls over the sleeping platform.
    c.rect(-3.6, 3.55, 3.6, 3.65, "wood", "wood_dark", TRIM)
    for k, x in enumerate((-3.1, -2.3, 2.3, 3.1)):
        c.circle(x, 3.6, 0.05, "wood_dark")
        if k % 2 == 0:
            c.poly([(x - 0.26, 3.58), (x + 0.26, 3.58), (x + 0.22, 2.6), (x - 0.22, 2.6)], "robe", "robe_dark", SMALL)
            c.rect(x - 0.2, 2.7, x - 0.1, 3.5, "robe_light")
    c.rect(-1.0, 2.6, 1.0, 2.68, "wood_light", "wood_dark", TRIM)
    for x in (-0.7, -0.35, 0.35, 0.7):
        c.shape([("M", (x - 0.13, 2.84)), ("Q", (x, 2.66), (x + 0.13, 2.84)), ("Z",)], "paper", "wood_dark", TRIM)
    # An oil lamp on a bracket.
    c.rect(1.9, 2.2, 2.2, 2.26, "wood", "wood_dark", TRIM)
    c.ellipse(2.05, 2.32, 0.09, 0.06, "copper", "wood_dark", TRIM)
    c.circle(2.05, 2.45, 0.18, "gold_light", opacity=0.35)
    c.ellipse(2.05, 2.44, 0.025, 0.05, "signal")
    boards(c, rng)
    # The long plank platform the monks sleep on, along the back wall.
    c.ellipse(0, -0.55, 3.9, 0.12, "ink", opacity=0.2)
    c.rect(-3.8, -0.1, 3.8, 0.8, "wood_light")
    for k in range(1, 20):
        x = -3.8 + k * 0.4
        c.line([(x, -0.1), (x, 0.8)], "wood", TRIM)
    c.rect(-3.8, -0.1, 3.8, -0.02, "paper_shade")
    c.rect(-3.8, -0.55, 3.8, -0.1, "wood", "wood_dark", SMALL)
    c.rect(-3.8, -0.55, 3.8, -0.48, "wood_dark")
    c.line([(-3.8, -0.32), (3.8, -0.32)], "wood_dark", TRIM)
    for x in (-3.0, -1.0, 1.0, 3.0):
        c.rect(x - 0.3, -0.5, x + 0.3, -0.16, "wood_dark", opacity=0.6)
    pillars(c, "wood")


def room_main_hall(c, rng):
    ceiling(c, rng, rich=True)
    old_plaster(c, rng, "paper_shade", "wood_light")
    # The faint grid of a thousand painted seated figures.
    for j in range(4):
        for i in range(14):
            x, y = -3.5 + i * 0.54, 1.7 + j * 0.82
            c.circle(x, y + 0.28, 0.09, None, "wood_light", TRIM * 1.5)
            c.shape([("M", (x - 0.17, y)), ("Q", (x, y + 0.22), (x + 0.17, y))], None, "wood_light", TRIM * 1.5)
    boards(c, rng, "wood")
    for x, w in ((-2.55, 1.6), (0, 1.9), (2.55, 1.6)):
        plinth(c, x, 0.35, w, rich=True)
    pillars(c, "lacquer")
    for x in (-4.1, 4.1):
        for y in (5.2, -4.9):
            c.rect(x - 0.32, y, x + 0.32, y + 0.16, "gold", "gold_dark", TRIM)


def room_farm(c, rng):
    """Open air: a pale sky, hills, the fence at the far side of the plots, tilled earth."""
    c.rect(-4.4, 0.8, 4.4, 7.6, "paper_light")
    c.circle(2.2, 5.2, 0.55, "cream")
    c.circle(2.2, 5.2, 0.8, "gold_light", opacity=0.25)
    for k, (tone, base) in enumerate((("jade_light", 2.6), ("jade", 1.9), ("leaf", 1.3))):
        pts = [(-4.4, 0.8)] + [(-4.4 + t * 8.8 / 20, base + 0.5 * math.sin(t * 0.6 + k * 1.7) + 0.3 * math.sin(t * 1.4)) for t in range(21)] + [(4.4, 0.8)]
        c.poly(pts, tone, "leaf_dark" if k == 2 else None, TRIM)
    for x, y, h in ((-3.0, 2.2, 1.0), (-2.2, 2.0, 0.8), (1.2, 2.3, 0.9), (3.2, 1.7, 1.1)):
        nature.round_tree(c, x, y, h, h * 0.34, rng)
    # Clouds drift over the hills.
    for x, y in ((-2.4, 4.6), (0.6, 5.6), (3.4, 3.9)):
        for dx, r in ((-0.3, 0.22), (0.0, 0.3), (0.32, 0.2)):
            c.circle(x + dx, y + (0.05 if dx == 0 else 0), r, "cream", "stone_light", TRIM)
    beaten_earth(c, rng)
    for k in range(9):
        y = -4.5 + k * 0.6
        c.line([(-3.8, y), (3.8, y)], "wood_light", TRIM * 3)
    nature.grass_patch(c, -3.8, 0.35, 3.8, 0.8, rng, 20)
    # The bamboo fence along the far side.
    fence_y = 0.6
    for k in range(40):
        x = -4.4 + k * 0.225
        c.rect(x - 0.04, fence_y, x + 0.04, fence_y + 0.55 + (0.06 if k % 2 else 0), "paper_shade", "wood_dark", TRIM)
    for y in (fence_y + 0.16, fence_y + 0.42):
        c.rect(-4.4, y - 0.025, 4.4, y + 0.025, "wood_light", "wood_dark", TRIM)
    # Trees frame the view in place of pillars; leaves hang where a ceiling would be.
    for x in (-4.05, 4.05):
        c.rect(x - 0.22, -5.6, x + 0.22, 7.6, "wood", "wood_dark", LINE)
        c.rect(x - 0.14, -5.5, x - 0.06, 7.6, "wood_light")
    lobes = [(-4.4 + k * 0.6 + rng.uniform(-0.1, 0.1), 7.2 + rng.uniform(-0.25, 0.15), rng.uniform(0.45, 0.6)) for k in range(16)]
    nature.leaves(c, lobes, ("leaf_dark", "leaf", "leaf_light"), 6)
    c.rect(-4.4, -5.6, 4.4, -4.8, "paper_shade")
    c.line([(-4.4, -4.82), (4.4, -4.82)], "wood_light", SMALL)


def room_kitchen(c, rng):
    ceiling(c, rng, soot=True)
    old_plaster(c, rng, "paper_shade", "wood_light")
    # Soot from the hearth darkens the wall above it.
    c.ellipse(-2.4, 4.6, 1.6, 1.0, "ink", opacity=0.2)
    c.ellipse(-2.4, 4.9, 1.0, 0.6, "ink", opacity=0.2)
    # The hearth wall: a brick chimney breast, its flue going up.
    c.rect(-3.4, 0.8, -1.4, 2.7, "copper_dark", "wood_dark", SMALL)
    for k in range(9):
        y = 0.8 + k * 0.21
        c.line([(-3.4, y), (-1.4, y)], "copper", TRIM)
        for j in range(5):
            x = -3.4 + j * 0.4 + (0.2 if k % 2 else 0)
            c.line([(x, y), (x, y + 0.21)], "copper", TRIM)
    c.rect(-2.8, 2.7, -2.0, 5.26, "copper_dark", "wood_dark", SMALL)
    c.rect(-2.8, 2.7, -2.0, 5.26, "ink", opacity=0.25)
    c.shape([("M", (-2.9, 0.8)), ("L", (-2.9, 1.4)), ("Q", (-2.4, 1.9), (-1.9, 1.4)), ("L", (-1.9, 0.8)), ("Z",)], "ink")
    c.ellipse(-2.4, 1.0, 0.3, 0.12, "signal", opacity=0.6)
    lattice_window(c, 1.9, 3.4, 1.8, 1.2, rng)
    beaten_earth(c, rng)
    pillars(c, "wood")
    c.rect(-4.4, 5.4, 4.4, 7.6, "ink", opacity=0.15)


def room_workshop(c, rng):
    """An open shed: a wall of boards hung with tools, an earth floor with shavings."""
    ceiling(c, rng)
    x0, y0, x1, y1 = WALL
    c.rect(x0, y0, x1, y1, "wood")
    for k in range(1, 26):
        x = x0 + k * 0.3
        c.line([(x, y0), (x, y1)], "wood_dark", TRIM * 1.5)
        c.line([(x - 0.25, y0 + 0.1), (x - 0.25, y1 - 0.1)], "wood_light", TRIM)
    c.rect(x0, y1 - 0.5, x1, y1, "ink", opacity=0.25)
    # Tool racks: saws, chisels, planes, a square, coils of cord.
    for rack_y in (3.9, 2.5):
        c.rect(x0 + 0.2, rack_y, x1 - 0.2, rack_y + 0.1, "wood_light", "wood_dark", TRIM)
    for k, x in enumerate((-3.0, -2.0)):
        c.poly([(x - 0.4, 3.9), (x + 0.45, 3.9), (x + 0.45, 3.6), (x - 0.35, 3.55)], "silver", "silver_dark", SMALL)
        for t in range(8):
            c.line([(x - 0.33 + t * 0.1, 3.57), (x - 0.3 + t * 0.1, 3.52)], "silver_dark", TRIM)
        c.rect(x - 0.55, 3.55, x - 0.38, 3.95, "wood", "wood_dark", TRIM)
    for k in range(6):
        x = -0.9 + k * 0.28
        c.line([(x, 3.9), (x, 3.4 - 0.04 * k)], "wood", SMALL * 2)
        c.line([(x, 3.45 - 0.04 * k), (x, 3.25 - 0.04 * k)], "silver", SMALL * 2)
    c.poly([(1.0, 4.0), (1.1, 4.0), (1.1, 3.35), (1.65, 3.35), (1.65, 3.25), (1.0, 3.25)], "gold", "gold_dark", TRIM)
    for x in (2.3, 2.9):
        c.circle(x, 3.55, 0.25, None, "wood_light", SMALL * 1.5)
        c.circle(x, 3.55, 0.16, None, "wood_light", SMALL * 1.5)
    for k, x in enumerate((-3.0, -2.2, -1.4)):
        c.rect(x - 0.32, 2.2, x + 0.32, 2.5, "wood_light", "wood_dark", SMALL)
        c.rect(x - 0.08, 2.5, x + 0.08, 2.6, "wood", "wood_dark", TRIM)
    for x in (0.4, 1.0, 1.6, 2.2, 2.8):
        c.line([(x, 2.5), (x + 0.02, 1.6)], "wood_dark", SMALL)
        c.circle(x + 0.02, 1.55, 0.06, "silver", "silver_dark", TRIM)
    # Planks and poles leaning at the east end of the wall.
    for k in range(5):
        c.poly([(3.0 + k * 0.12, 0.8), (3.14 + k * 0.12, 0.8), (3.4 + k * 0.06, 3.0), (3.28 + k * 0.06, 3.0)],
               "wood_light" if k % 2 else "paper_shade", "wood_dark", TRIM)
    c.rect(x0, y0, x1, y0 + 0.2, "wood_dark")
    beaten_earth(c, rng)
    for _ in range(30):
        x, y = rng.uniform(-3.6, 3.6), rng.uniform(-4.5, 0.5)
        c.shape([("M", (x, y)), ("Q", (x + 0.06, y + 0.06), (x + 0.1, y))], None, "paper", SMALL)
    pillars(c, "wood")


def room_patriarch(c, rng):
    ceiling(c, rng)
    old_plaster(c, rng, posts=False)
    # Three arched niches for hanging scrolls, empty.
    for x, w in ((-2.4, 1.3), (0, 1.5), (2.4, 1.3)):
        top = 4.3 if x == 0 else 4.0
        arch = [(x - w / 2, 1.4), (x + w / 2, 1.4), (x + w / 2, top - w / 2)] + \
               [(x + w / 2 * math.cos(a / 12 * math.pi), top - w / 2 + w / 2 * math.sin(a / 12 * math.pi)) for a in range(13)] + [(x - w / 2, top - w / 2)]
        c.poly([(px - 0.1 if px < x else px + 0.1, py + 0.1 if py > 1.5 else py - 0.1) for px, py in arch], "wood", "wood_dark", SMALL)
        c.poly(arch, "wood_dark")
        c.poly([(px, py) for px, py in arch if py > top - w / 2 - 0.01] + [(x + w / 2, top - w / 2 - 0.2), (x - w / 2, top - w / 2 - 0.2)], "ink", opacity=0.3)
        c.rect(x - w * 0.35, top - w * 0.55, x + w * 0.35, top - w * 0.5, "wood_light", "wood_dark", TRIM)
        c.circle(x, top - w * 0.45, 0.04, "gold")
    boards(c, rng, "wood")
    pillars(c, "lacquer")


def room_begging(c, rng):
    """The begging map: the country round the temple painted on a sheet of paper."""
    c.rect(-4.4, -7.6, 4.4, 7.6, "wood")
    c.rect(-4.2, -7.4, 4.2, 7.4, "paper", "wood_dark", LINE)
    c.rect(-4.05, -7.25, 4.05, 7.25, None, "wood_light", SMALL)
    # The river winding down from the mountains, with its tributary.
    river = [(1.6, 7.2), (1.0, 5.2), (2.2, 3.0), (0.6, 1.0), (-1.6, -0.8), (-0.6, -3.0), (-2.4, -5.2), (-1.8, -7.2)]
    c.line(river, "silver_dark", LINE * 6)
    c.line(river, "silver", LINE * 4)
    c.line([(x - 0.04, y) for x, y in river], "silver_light", SMALL)
    branch = [(3.9, 1.8), (2.6, 1.2), (1.2, 0.4)]
    c.line(branch, "silver_dark", LINE * 3.5)
    c.line(branch, "silver", LINE * 2)
    # Mountains along the top, hills here and there.
    for x, y, s in ((-3.0, 5.8, 1.2), (-1.4, 6.2, 1.5), (0.4, 6.0, 1.0), (3.0, 6.2, 1.3), (-3.2, -2.2, 0.7), (3.2, -4.6, 0.8), (2.9, 4.0, 0.7)):
        c.poly([(x - s, y - s * 0.5), (x - s * 0.1, y + s * 0.55), (x + s, y - s * 0.5)], "jade_light", "jade_dark", SMALL)
        c.poly([(x - s * 0.1, y + s * 0.55), (x + s, y - s * 0.5), (x + s * 0.2, y - s * 0.5)], "jade")
        c.poly([(x - s * 0.1, y + s * 0.55), (x - s * 0.3, y + s * 0.33), (x + s * 0.05, y + s * 0.3)], "paper_light")
    # Woods in clumps, fields in squares.
    for x, y in ((-2.8, 3.2), (3.0, -1.4), (-3.4, -5.6), (2.6, -6.4), (-0.4, 3.6)):
        for k in range(5):
            c.circle(x + (k % 3) * 0.28 - 0.28, y + (k // 3) * 0.26, 0.17, "leaf", "leaf_dark", TRIM * 1.5)
    for x, y in ((1.4, -1.8), (-3.0, 0.6), (2.2, -3.6), (-1.2, -6.0)):
        for i in range(3):
            for j in range(2):
                c.rect(x + i * 0.34, y + j * 0.3, x + i * 0.34 + 0.3, y + j * 0.3 + 0.26, ("leaf_light", "gold_light", "jade_light")[(i + j) % 3],
                       "leaf_dark", TRIM)
    # Roads between the villages, dotted.
    villages = [(-2.6, 1.8), (2.6, 2.2), (-0.2, -1.6), (-3.2, -3.8), (2.6, -5.2), (0.4, -5.8), (-1.8, 4.4)]
    roads = [((0.2, 0.2), villages[0]), ((0.2, 0.2), villages[1]), ((0.2, 0.2), villages[2]), (villages[2], villages[3]),
             (villages[2], villages[5]), (villages[5], villages[4]), (villages[0], villages[6])]
    for (ax, ay), (bx, by) in roads:
        n = int(math.hypot(bx - ax, by - ay) / 0.22)
        for k in range(0, n, 2):
            t0, t1 = k / n, (k + 1) / n
            c.line([(lerp(ax, bx, t0), lerp(ay, by, t0)), (lerp(ax, bx, t1), lerp(ay, by, t1))], "wood", SMALL * 1.6)
    for k, (x, y) in enumerate(villages):
        for dx, dy in ((-0.22, 0.0), (0.18, 0.08), (0.0, -0.22)):
            hx, hy = x + dx, y + dy
            c.rect(hx - 0.13, hy - 0.1, hx + 0.13, hy + 0.06, "paper_light", "wood_dark", TRIM * 1.5)
            c.poly([(hx - 0.18, hy + 0.06), (hx + 0.18, hy + 0.06), (hx, hy + 0.2)], "roof", "roof_dark", TRIM * 1.5)
    # The temple at the heart of it: a little red hall within its wall.
    c.rect(-0.5, -0.2, 0.9, 0.7, "paper_light", "lacquer_dark", SMALL * 1.6)
    c.rect(-0.1, 0.05, 0.5, 0.35, "lacquer", "wood_dark", TRIM * 1.5)
    c.poly([(-0.25, 0.35), (0.65, 0.35), (0.45, 0.55), (0.05, 0.55)], "roof", "roof_dark", TRIM * 1.5)
    c.circle(0.2, 0.62, 0.04, "gold")
    # A compass rose in the corner.
    cx, cy = 3.1, -6.5
    c.circle(cx, cy, 0.45, "paper_light", "wood", SMALL)
    for a in range(4):
        ang = a * math.pi / 2
        tip = (cx + 0.42 * math.cos(ang + math.pi / 2), cy + 0.42 * math.sin(ang + math.pi / 2))
        side1 = (cx + 0.1 * math.cos(ang), cy + 0.1 * math.sin(ang))
        side2 = (cx - 0.1 * math.cos(ang), cy - 0.1 * math.sin(ang))
        c.poly([tip, side1, side2], "lacquer" if a == 0 else "wood", "wood_dark", TRIM)
    # Scroll rods at the top and bottom of the sheet.
    for y in (7.3, -7.3):
        c.rect(-4.4, y - 0.14, 4.4, y + 0.14, "wood_light", "wood_dark", SMALL)
        for x in (-4.4, 4.4):
            c.circle(x, y, 0.2, "gold", "gold_dark", SMALL)


def room_sangharama(c, rng):
    ceiling(c, rng)
    old_plaster(c, rng, "paper_shade", "wood_light")
    # Faded banners hang either side of the guardian's place.
    for x, tone in ((-2.4, "lacquer"), (-1.5, "jade"), (1.5, "jade"), (2.4, "lacquer")):
        c.rect(x - 0.32, 5.1, x + 0.32, 5.22, "wood", "wood_dark", TRIM)
        body = [(x - 0.26, 5.1), (x + 0.26, 5.1), (x + 0.26, 2.0), (x, 1.7), (x - 0.26, 2.0)]
        c.poly(body, f"{tone}_dark" if tone == "lacquer" else tone, "wood_dark", SMALL)
        c.rect(x - 0.2, 4.9, x - 0.12, 2.2, f"{tone}_light" if tone == "jade" else "lacquer")
        for k in range(3):
            c.line([(x - 0.2, 4.6 - k * 0.9), (x + 0.2, 4.6 - k * 0.9)], "gold", TRIM * 1.5)
        for k in range(3):
            parts.glyph(c, x, 4.2 - k * 0.7, 0.3, rng)
    boards(c, rng, "wood")
    plinth(c, 0, 0.45, 1.8)
    pillars(c, "lacquer")


def room_courtyard(c, rng):
    """The retainers' courtyard: open sky, the fronts of their lodgings across the back,
    a paved yard with a well."""
    c.rect(-4.4, 5.4, 4.4, 7.6, "paper_light")
    nature.woods(c, -4.6, 4.6, 6.7, 7.8, rng, 0.6)
    c.rect(-4.4, 0.8, 4.4, 5.4, "paper_light")
    nature.woods(c, -4.6, 4.6, 4.9, 5.6, rng, 0.6)
    # The lodgings: a veranda of wooden posts before plastered rooms with doors and windows.
    c.rect(-3.8, 0.8, 3.8, 3.9, "paper")
    c.rect(-3.8, 3.4, 3.8, 3.9, "paper_shade")
    for k, x in enumerate((-2.85, -0.95, 0.95, 2.85)):
        if k % 2 == 0:
            parts.plank_door(c, x - 0.4, 0.9, x + 0.4, 2.9)
        else:
            parts.window(c, x, 2.2, 0.9, 0.7, "wood")
    c.rect(-3.8, 0.8, 3.8, 0.95, "stone", "stone_dark", TRIM)
    for x in (-3.8, -1.9, 0.0, 1.9, 3.8):
        parts.pillar(c, x, 0.85, 3.95, 0.09, "wood")
    c.rect(-4.0, 3.9, 4.0, 4.15, "wood", "wood_dark", SMALL)
    parts.brackets(c, -4.0, 4.0, 4.15, 4.4, 10, "wood")
    roof = parts.Roof("gable", 4.3, 4.35, 1.0, 4.1, 0.1, 0.1)
    roof.draw(c, "plain", None, tip_curl=False)
    stone_floor(c, rng)
    things.well(c, -0.6, -3.9, 3.2)
    nature.shrub(c, 3.4, -4.4, 0.35, rng)
    pillars(c, "wood")
    nature.bamboo_clump(c, -3.9, -4.9, 5.5, rng)


def room_library(c, rng):
    ceiling(c, rng)
    x0, y0, x1, y1 = WALL
    c.rect(x0, y0, x1, y1, "wood_dark")
    # Tall shelves in the half dark behind, bundles of sutras in their pigeonholes.
    for side in (-1, 1):
        sx0, sx1 = sorted((side * 3.75, side * 1.3))
        for k in range(6):
            y = y0 + 0.2 + k * 0.72
            c.rect(sx0, y, sx1, y + 0.07, "wood", "ink", TRIM)
            for j in range(int((sx1 - sx0) / 0.34)):
                bx = sx0 + 0.08 + j * 0.34
                c.rect(bx, y + 0.07, bx + 0.26, y + rng.uniform(0.42, 0.6), rng.choice(("wood_light", "paper_shade", "gold_dark")), "ink", TRIM)
        for x in (sx0, sx1):
            c.rect(x - 0.06, y0, x + 0.06, y1, "wood", "ink", TRIM)
    # The reading window between them, its light on the floor.
    lattice_window(c, 0, 3.2, 1.9, 2.8, rng)
    boards(c, rng, "wood")
    c.poly([(-0.95, 0.8), (0.95, 0.8), (1.4, -1.6), (-0.6, -1.6)], "cream", opacity=0.3)
    pillars(c, "lacquer")


ROOMS = {
    1: ("Hall of the Heavenly Kings: red pillars, dim, a bare plinth at the back.", room_kings),
    2: ("Guest room one: a plain chamber with a paper lattice window.", room_guest(False)),
    3: ("Guest room two: a plain chamber with a round lattice window.", room_guest(True)),
    4: ("The dormitory: the long sleeping platform along the back wall, pegs, a lamp.", room_dormitory),
    5: ("The main hall: gilt beam ends, red pillars, three plinths at the back.", room_main_hall),
    6: ("The farm: open air, hills and sky, a fence, tilled earth.", room_farm),
    7: ("The kitchen: the hearth wall, smoke-darkened beams, a window.", room_kitchen),
    8: ("The workshop: an open shed, its tool racks on the wall.", room_workshop),
    9: ("The patriarch hall: empty scroll niches in the back wall.", room_patriarch),
    10: ("The begging map: the country round the temple painted on paper.", room_begging),
    11: ("The guardian's hall: a plinth, faded banners.", room_sangharama),
    12: ("The side courtyard: the retainers' lodging fronts, a paved yard, a well.", room_courtyard),
    13: ("The sutra library: tall shelves in the dark behind, a reading window.", room_library),
}


def shell(room):
    note, draw = ROOMS[room]
    c = Canvas(-W / 2, -H / 2, W, H, PPU, note)
    rng = random.Random(f"room {room}")
    c.rect(-W / 2, -H / 2, W / 2, H / 2, "wood_dark")
    draw(c, rng)
    if room != 10:
        sill(c, rng, "grass" if room in (6, 12) else "flags", DOORS.get(room, DOOR))
    return c


# --- things that stand in a room view -------------------------------------------------------


def post_desk():
    """The main hall's duty post: a low lacquered reading desk, a sutra open on it, a
    small bowl-bell and incense beside; the monk on duty sits behind it."""
    c = Canvas(-0.7, 0, 1.4, 1.0, PPU, "The main hall's duty post: a reading desk with an open sutra.")
    c.ellipse(0.04, 0.05, 0.66, 0.06, "ink", opacity=0.2)
    for x in (-0.55, 0.55):
        c.shape([("M", (x - 0.05, 0.45)), ("L", (x - 0.04, 0.08)), ("Q", (x, 0.03), (x + 0.04 * (1 if x > 0 else -1) * 2, 0.05)),
                 ("L", (x + 0.05, 0.45)), ("Z",)], "lacquer_dark", "wood_dark", SMALL)
    c.rect(-0.62, 0.2, 0.62, 0.26, "lacquer_dark", "wood_dark", TRIM)
    c.rect(-0.68, 0.42, 0.68, 0.52, "lacquer", "wood_dark", SMALL)
    c.rect(-0.64, 0.52, 0.64, 0.66, "lacquer_light", "wood_dark", SMALL)
    c.line([(-0.62, 0.46), (0.62, 0.46)], "gold", TRIM)
    # The sutra, open, its pages fanned.
    c.poly([(-0.3, 0.58), (0.0, 0.56), (0.0, 0.72), (-0.32, 0.74)], "paper_light", "wood_dark", TRIM)
    c.poly([(0.0, 0.56), (0.3, 0.58), (0.32, 0.74), (0.0, 0.72)], "paper", "wood_dark", TRIM)
    for k in range(4):
        c.line([(-0.26 + k * 0.06, 0.6), (-0.27 + k * 0.06, 0.7)], "ink", TRIM * 0.8)
        c.line([(0.06 + k * 0.06, 0.6), (0.07 + k * 0.06, 0.7)], "ink", TRIM * 0.8)
    # A bowl-bell on its cushion, a stick of incense in a little pot.
    c.ellipse(0.5, 0.63, 0.1, 0.04, "lacquer_dark")
    c.shape([("M", (0.41, 0.72)), ("Q", (0.42, 0.62), (0.5, 0.62)), ("Q", (0.58, 0.62), (0.59, 0.72)), ("Z",)], "copper", "wood_dark", TRIM)
    c.ellipse(0.5, 0.72, 0.09, 0.025, "copper_light", "wood_dark", TRIM)
    c.rect(-0.56, 0.6, -0.46, 0.67, "copper", "wood_dark", TRIM)
    c.line([(-0.51, 0.67), (-0.5, 0.88)], "lacquer_dark", SMALL)
    c.circle(-0.5, 0.885, 0.012, "signal")
    c.shape([("M", (-0.5, 0.9)), ("Q", (-0.46, 0.94), (-0.5, 0.98))], None, "stone_light", TRIM * 1.5)
    return c


def muyu():
    """The wooden fish on its cushion: a round hollow block carved with scales, its mouth a
    slit, the mallet resting beside it."""
    c = Canvas(-0.45, 0, 0.9, 0.8, PPU, "The wooden fish on its cushion stand, the mallet beside it.")
    c.ellipse(0.03, 0.05, 0.42, 0.05, "ink", opacity=0.2)
    # The stand and its cushion.
    c.rect(-0.36, 0.05, 0.36, 0.14, "wood", "wood_dark", SMALL)
    c.rect(-0.32, 0.0, -0.26, 0.06, "wood_dark")
    c.rect(0.26, 0.0, 0.32, 0.06, "wood_dark")
    c.shape([("M", (-0.36, 0.14)), ("Q", (-0.38, 0.24), (0.0, 0.25)), ("Q", (0.38, 0.24), (0.36, 0.14)), ("Z",)], "lacquer", "wood_dark", SMALL)
    c.line([(-0.3, 0.2), (0.3, 0.2)], "gold", TRIM)
    # The fish: a round body, the mouth's slit, carved scales, a lit shoulder.
    c.circle(-0.02, 0.44, 0.25, "lacquer_dark", "wood_dark", LINE)
    c.circle(-0.02, 0.44, 0.21, "lacquer")
    c.shape([("M", (-0.2, 0.52)), ("Q", (-0.14, 0.64), (0.0, 0.64)), ("Q", (-0.12, 0.58), (-0.16, 0.46)), ("Z",)], "lacquer_light")
    c.shape([("M", (-0.24, 0.38)), ("Q", (-0.02, 0.32), (0.2, 0.4))], None, "ink", SMALL * 1.5)
    for k in range(3):
        x = -0.1 + k * 0.08
        c.shape([("M", (x - 0.04, 0.5)), ("Q", (x, 0.55), (x + 0.04, 0.5))], None, "gold", TRIM * 1.5)
    c.circle(0.12, 0.5, 0.025, "gold", "gold_dark", TRIM)
    # The mallet, its round head on a short handle.
    c.line([(0.16, 0.16), (0.4, 0.26)], "wood_dark", SMALL * 2.4)
    c.line([(0.16, 0.16), (0.4, 0.26)], "wood_light", TRIM * 1.5)
    c.circle(0.15, 0.16, 0.055, "wood", "wood_dark", SMALL)
    return c


def notice_board():
    """The rescue prompt: a roofed notice board with papers pinned to it, a small bell
    hung from its eave on a rope."""
    c = Canvas(-0.6, 0, 1.2, 1.8, PPU, "The notice board of the retainers' courtyard, its bell on a rope.")
    c.ellipse(0.04, 0.05, 0.55, 0.06, "ink", opacity=0.2)
    for x in (-0.42, 0.42):
        c.rect(x - 0.04, 0.02, x + 0.04, 1.45, "wood", "wood_dark", SMALL)
        c.rect(x - 0.03, 0.05, x - 0.01, 1.4, "wood_light")
    c.rect(-0.46, 0.55, 0.46, 1.32, "wood_light", "wood_dark", SMALL)
    c.rect(-0.42, 0.59, 0.42, 1.28, "paper_shade")
    for x0, y0, w, h, tone in ((-0.36, 0.9, 0.3, 0.34, "paper_light"), (0.0, 0.95, 0.34, 0.28, "paper"), (-0.2, 0.62, 0.36, 0.26, "paper_light")):
        c.rect(x0, y0, x0 + w, y0 + h, tone, "wood", TRIM)
        for k in range(3):
            c.line([(x0 + 0.05, y0 + h - 0.07 - k * 0.07), (x0 + w - 0.05, y0 + h - 0.07 - k * 0.07)], "ink", TRIM * 0.8)
        c.circle(x0 + w / 2, y0 + h - 0.02, 0.015, "lacquer")
    with c.at(0, 0):
        parts.Roof("gable", 0.58, 1.42, 0.24, 0.5, 0.04, 0.05).draw(c, "plain", None, tip_curl=False, scale=0.5)
    # The bell on its rope, to be rung.
    c.line([(0.3, 1.42), (0.3, 0.34)], "wood_light", SMALL * 1.4)
    c.line([(0.3, 0.34), (0.33, 0.22)], "lacquer", SMALL * 1.4)
    c.shape([("M", (0.22, 1.3)), ("Q", (0.22, 1.18), (0.3, 1.17)), ("Q", (0.38, 1.18), (0.38, 1.3)), ("Z",)], "copper", "wood_dark", SMALL)
    c.ellipse(0.3, 1.17, 0.09, 0.025, "copper_dark")
    c.ellipse(0.27, 1.24, 0.015, 0.03, "copper_light")
    return c


def ragged_traveller():
    """A ragged traveller sitting on the ground against a post, knees drawn up, his arms
    resting on them, his straw hat on his back, his bundle and staff beside him."""
    c = Canvas(-0.6, 0, 1.2, 1.4, PPU, "A ragged traveller resting against a post, his bundle and staff beside him.")
    c.ellipse(0.0, 0.06, 0.56, 0.07, "ink", opacity=0.2)
    c.rect(-0.52, 0.03, -0.38, 1.38, "wood", "wood_dark", SMALL)
    c.rect(-0.49, 0.06, -0.45, 1.35, "wood_light")
    c.line([(-0.34, 0.05), (-0.2, 1.32)], "wood_dark", SMALL * 2.2)
    c.line([(-0.34, 0.05), (-0.2, 1.32)], "wood_light", TRIM)
    # The bundle, knotted at the top.
    c.shape([("M", (0.3, 0.05)), ("Q", (0.24, 0.3), (0.42, 0.32)), ("Q", (0.6, 0.3), (0.56, 0.05)), ("Z",)], "jade", "wood_dark", SMALL)
    c.poly([(0.42, 0.31), (0.36, 0.4), (0.5, 0.4)], "jade_dark", "wood_dark", TRIM)
    c.line([(0.32, 0.2), (0.5, 0.14)], "jade_light", TRIM * 1.5)
    # His straw hat hangs at his back, against the post.
    c.ellipse(-0.33, 0.62, 0.08, 0.22, "wood_light", "wood_dark", SMALL)
    c.ellipse(-0.34, 0.62, 0.03, 0.1, "paper_shade")
    # The body against the post, in a torn jacket.
    body = [("M", (-0.36, 0.08)), ("L", (-0.36, 0.5)), ("Q", (-0.34, 0.72), (-0.2, 0.74)), ("L", (-0.04, 0.72)),
            ("Q", (0.02, 0.5), (-0.04, 0.1)), ("Z",)]
    c.shape(body, "wood_light", "wood_dark", SMALL)
    c.poly([(-0.36, 0.12), (-0.3, 0.06), (-0.24, 0.12), (-0.18, 0.06), (-0.1, 0.12)], "wood_light", "wood_dark", TRIM)
    c.rect(-0.3, 0.3, -0.18, 0.4, "stone_light", "wood_dark", TRIM)
    # Legs drawn up: thighs to the knees, shins down to straw sandals.
    leg = [("M", (-0.2, 0.06)), ("L", (-0.18, 0.3)), ("Q", (-0.02, 0.5), (0.14, 0.46)), ("Q", (0.22, 0.42), (0.22, 0.3)),
           ("L", (0.2, 0.06)), ("L", (0.08, 0.06)), ("L", (0.1, 0.3)), ("Q", (0.02, 0.3), (-0.04, 0.1)), ("Z",)]
    c.shape(leg, "stone", "wood_dark", SMALL)
    c.rect(0.12, 0.14, 0.2, 0.22, "paper_shade", "wood_dark", TRIM)
    c.ellipse(0.16, 0.06, 0.08, 0.035, "paper_shade", "wood_dark", TRIM)
    # Arms folded over the knees, a hand hanging.
    arm = [("M", (-0.22, 0.7)), ("Q", (-0.02, 0.66), (0.12, 0.5)), ("L", (0.18, 0.46)), ("L", (0.14, 0.4)),
           ("Q", (0.0, 0.52), (-0.16, 0.56)), ("Z",)]
    c.shape(arm, "wood", "wood_dark", SMALL)
    c.circle(0.2, 0.41, 0.045, "skin", "skin_dark", TRIM)
    # The head bowed on his chest: unkempt hair, eyes closed, stubble.
    c.circle(-0.15, 0.86, 0.13, "skin", "skin_dark", SMALL)
    c.shape([("M", (-0.29, 0.88)), ("Q", (-0.3, 1.03), (-0.14, 1.02)), ("Q", (0.0, 1.02), (0.0, 0.9)),
             ("Q", (-0.06, 0.96), (-0.12, 0.93)), ("Q", (-0.2, 0.97), (-0.29, 0.88)), ("Z",)], "ink", "ink", TRIM)
    c.line([(-0.09, 0.86), (-0.04, 0.85)], "skin_dark", TRIM * 1.5)
    c.shape([("M", (-0.14, 0.78)), ("Q", (-0.06, 0.76), (-0.02, 0.8))], None, "stone", TRIM * 2)
    c.circle(-0.26, 0.84, 0.03, "skin", "skin_dark", TRIM)
    return c


PROPS = [("room05_post_desk", post_desk), ("room05_muyu", muyu), ("room12_addpeople", notice_board),
         ("room12_saveman", ragged_traveller)]

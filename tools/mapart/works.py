"""Where the monks work in the room views: the farm's field beds by level and the crops
that grow on them, the studio's workbenches by level.

A field bed lies flat on the farm's earth, its middle on its object (3.0 x 1.8 units). A
bench stands on its foot (2.4 units wide). Level by level the field's edging and the
bench's wood grow finer, so that a raised level shows at a glance. Crops are drawn at
100 pixels a unit with their middle as the pivot: a seedling row while they grow and the
ripe plant of each crop (the item table's farmSpriteStart and farmSpriteEnd)."""
import math
import random

import nature
from kit import LINE, SMALL, TRIM, Canvas

PPU = 128
FIELD_W, FIELD_H = 3.0, 1.8


def furrows(c, x0, y0, x1, y1, tone, light, rows=4):
    """Tilled rows across the bed: each a ridge lit on top with a furrow's shade below."""
    for k in range(rows):
        y = y0 + (k + 0.5) * (y1 - y0) / rows
        c.rect(x0 + 0.08, y - 0.12, x1 - 0.08, y + 0.1, tone, None, r=0.08)
        c.rect(x0 + 0.14, y + 0.02, x1 - 0.14, y + 0.09, light, None, r=0.04)
        c.line([(x0 + 0.1, y - 0.14), (x1 - 0.1, y - 0.14)], "clay_dark", TRIM * 1.5)


def field(level):
    """Level 1 a patch of dug earth with weeds at its edge; 2 edged with straw ropes; 3 boxed
    in planks with pegs; 4 kerbed in dressed stone with a gilt-capped marker post."""
    rng = random.Random(f"field{level}")
    c = Canvas(-FIELD_W / 2 - 0.1, -FIELD_H / 2 - 0.1, FIELD_W + 0.2, FIELD_H + 0.3, PPU,
               f"A field bed at level {level}, seen from above at the farm's angle.")
    x0, y0, x1, y1 = -FIELD_W / 2, -FIELD_H / 2, FIELD_W / 2, FIELD_H / 2
    c.ellipse(0, y0 + 0.02, FIELD_W / 2, 0.08, "ink", opacity=0.2)
    soil = {1: ("clay", "clay_light"), 2: ("clay", "clay_light"), 3: ("clay_dark", "clay"), 4: ("clay_dark", "clay")}[level]
    c.rect(x0, y0, x1, y1, soil[0], "clay_dark", LINE, r=0.22 if level == 1 else 0.1)
    furrows(c, x0 + 0.1, y0 + 0.1, x1 - 0.1, y1 - 0.1, soil[1], "clay_light" if level > 2 else "hemp_light")
    if level == 1:
        for _ in range(9):
            x = rng.uniform(x0, x1)
            y = rng.choice((y0, y1)) + rng.uniform(-0.05, 0.05)
            nature.grass_patch(c, x - 0.12, y - 0.04, x + 0.12, y + 0.04, rng, 3)
        for x, y in ((x0 + 0.3, y0 + 0.05), (x1 - 0.5, y1 - 0.02)):
            c.ellipse(x, y, 0.12, 0.06, "stone", "stone_dark", TRIM)
    if level == 2:
        for y in (y0, y1):
            c.rect(x0 - 0.02, y - 0.06, x1 + 0.02, y + 0.06, "straw", "straw_dark", SMALL, r=0.06)
            for k in range(14):
                x = x0 + 0.1 + k * (FIELD_W - 0.2) / 13
                c.line([(x - 0.04, y - 0.05), (x + 0.04, y + 0.05)], "straw_dark", TRIM)
        for x in (x0, x1):
            c.rect(x - 0.06, y0, x + 0.06, y1, "straw", "straw_dark", SMALL, r=0.06)
    if level >= 3:
        wood, light, dark = ("wood", "wood_light", "wood_dark") if level == 3 else ("stone", "stone_light", "stone_dark")
        band = 0.14 if level == 3 else 0.18
        for (ax, ay, bx, by) in ((x0 - 0.05, y0 - band, x1 + 0.05, y0), (x0 - 0.05, y1, x1 + 0.05, y1 + band),
                                 (x0 - band, y0 - band, x0, y1 + band), (x1, y0 - band, x1 + band, y1 + band)):
            c.rect(ax, ay, bx, by, wood, dark, SMALL, r=0.03)
        c.rect(x0 - 0.02, y1 + band * 0.45, x1 + 0.02, y1 + band * 0.85, light)
        c.rect(x0 - 0.02, y0 - band * 0.55, x1 + 0.02, y0 - band * 0.15, light)
        if level == 3:
            for x in (x0 - 0.07, x1 + 0.07):
                for y in (y0 - 0.07, y1 + 0.07):
                    c.circle(x, y, 0.07, "wood_dark", "wood_dark", TRIM)
        else:
            for k in range(1, 6):
                x = x0 + k * FIELD_W / 6
                c.line([(x, y0 - band), (x, y0)], dark, TRIM)
                c.line([(x, y1), (x, y1 + band)], dark, TRIM)
            # A marker post at the near corner, its cap gilt.
            px, py = x1 - 0.05, y0 - 0.05
            c.rect(px - 0.07, py, px + 0.07, py + 0.42, "wood", "wood_dark", SMALL)
            c.rect(px - 0.04, py + 0.05, px - 0.01, py + 0.38, "wood_light")
            c.poly([(px - 0.1, py + 0.42), (px + 0.1, py + 0.42), (px, py + 0.54)], "gold", "gold_dark", TRIM)
    return c


def bench(level):
    """Level 1 a rough plank on two trestles; 2 a plain bench with a vice and a plane; 3 a
    lacquered bench with a tool rack at its left end; 4 a rosewood bench with gilt mounts,
    drawers and a rack of fine tools. Nothing rises over the middle, where the monk's
    face shows above the top."""
    c = Canvas(-1.25, 0, 2.5, 1.7, PPU, f"A workbench at level {level}; the monk works behind it.")
    c.ellipse(0.05, 0.05, 1.15, 0.08, "ink", opacity=0.2)
    top, light, dark = {1: ("paper_shade", "paper_light", "wood_dark"), 2: ("wood_light", "paper_shade", "wood_dark"),
                        3: ("lacquer", "lacquer_light", "lacquer_dark"), 4: ("rosewood", "rosewood_light", "rosewood_dark")}[level]
    legs = "wood" if level < 3 else dark
    if level == 1:
        for x in (-0.8, 0.8):
            c.poly([(x - 0.25, 0.04), (x - 0.17, 0.04), (x + 0.02, 0.62), (x - 0.06, 0.62)], "wood", "wood_dark", SMALL)
            c.poly([(x + 0.25, 0.04), (x + 0.17, 0.04), (x - 0.02, 0.62), (x + 0.06, 0.62)], "wood", "wood_dark", SMALL)
        c.rect(-1.1, 0.62, 1.1, 0.8, top, "wood_dark", LINE, r=0.02)
        c.line([(-1.0, 0.7), (-0.3, 0.72), (0.4, 0.69), (1.0, 0.71)], "wood", TRIM)
        c.rect(0.55, 0.8, 0.9, 0.86, "wood_light", "wood_dark", TRIM)
        return c
    for x in (-0.95, 0.95):
        c.rect(x - 0.08, 0.04, x + 0.08, 0.66, legs, "wood_dark", SMALL)
    c.rect(-0.9, 0.2, 0.9, 0.28, legs, "wood_dark", TRIM)
    if level == 4:
        c.rect(-0.85, 0.34, 0.85, 0.62, dark, "wood_dark", SMALL)
        for x in (-0.42, 0.42):
            c.rect(x - 0.36, 0.38, x + 0.36, 0.58, top, "wood_dark", TRIM)
            c.rect(x - 0.08, 0.46, x + 0.08, 0.5, "gold", "gold_dark", TRIM)
    c.rect(-1.15, 0.64, 1.15, 0.84, top, "wood_dark", LINE, r=0.03)
    c.rect(-1.1, 0.76, 1.1, 0.81, light)
    if level >= 3:
        c.line([(-1.12, 0.68), (1.12, 0.68)], "gold" if level == 4 else "lacquer_dark", TRIM * 1.5)
        # The tool rack at the left end, clear of the monk who works in the middle.
        c.rect(-1.12, 0.84, -1.06, 1.5, legs, "wood_dark", TRIM)
        c.rect(-0.72, 0.84, -0.66, 1.5, legs, "wood_dark", TRIM)
        c.rect(-1.16, 1.38, -0.62, 1.46, top, "wood_dark", TRIM)
        for k in range(3):
            x = -1.0 + k * 0.11
            metal = ("silver", "silver_dark") if level == 3 or k % 2 else ("gold", "gold_dark")
            c.line([(x, 1.38), (x, 1.12 - 0.03 * k)], "wood", SMALL * 1.5)
            c.rect(x - 0.03, 1.02 - 0.03 * k, x + 0.03, 1.14 - 0.03 * k, metal[0], metal[1], TRIM)
        if level == 4:
            for x in (-1.15, 1.15):
                c.circle(x, 0.74, 0.05, "gold", "gold_dark", TRIM)
    # The vice at the right end and a plane on the top.
    c.rect(0.78, 0.5, 1.02, 0.66, "silver", "silver_dark", SMALL)
    c.rect(0.86, 0.84, 0.94, 0.95, "silver_dark", "silver_dark", TRIM)
    c.rect(-0.6, 0.84, -0.2, 0.95, "wood", "wood_dark", SMALL, r=0.02)
    c.rect(-0.45, 0.95, -0.36, 1.01, "wood_light", "wood_dark", TRIM)
    return c


# --- crops ------------------------------------------------------------------------------

CROP_PPU = 100


def crop_canvas(note, w=0.9, h=0.9):
    return Canvas(-w / 2, -h / 2, w, h, CROP_PPU, note)


def mound(c, tone="clay"):
    c.ellipse(0, -0.3, 0.36, 0.09, tone, "clay_dark", SMALL)


def leaf(c, x, y, angle, length, width, tone="leaf", vein="leaf_dark"):
    dx, dy = math.cos(angle) * length, math.sin(angle) * length
    nx, ny = -math.sin(angle) * width, math.cos(angle) * width
    c.shape([("M", (x, y)), ("Q", (x + dx * 0.5 + nx, y + dy * 0.5 + ny), (x + dx, y + dy)),
             ("Q", (x + dx * 0.5 - nx, y + dy * 0.5 - ny), (x, y)), ("Z",)], tone, "leaf_dark", TRIM * 1.5)
    c.line([(x, y), (x + dx * 0.85, y + dy * 0.85)], vein, TRIM)


def bush(c, tones=("leaf", "leaf_light"), spread=0.3, height=0.45, count=7, width=0.09):
    for k in range(count):
        a = math.pi * (0.15 + 0.7 * k / (count - 1))
        leaf(c, 0, -0.28, a, height, width, tones[k % 2])


def seedling():
    c = crop_canvas("Seedlings just up: what every crop shows while it grows.")
    mound(c)
    for x in (-0.2, 0.0, 0.2):
        c.line([(x, -0.3), (x, -0.12)], "leaf_dark", SMALL)
        leaf(c, x, -0.14, math.pi * 0.25, 0.12, 0.05, "leaf_light")
        leaf(c, x, -0.14, math.pi * 0.75, 0.12, 0.05, "leaf")
    return c


def tubers(c, tone, dark, spots, xs=(-0.2, 0.16), r=(0.1, 0.07)):
    for x, rr in zip(xs, r):
        c.ellipse(x, -0.3, rr * 1.3, rr, tone, dark, SMALL)
        for k in range(spots):
            c.circle(x - rr * 0.5 + k * rr * 0.5, -0.29 + (k % 2) * 0.02, 0.012, dark)


def potato():
    c = crop_canvas("Potatoes: a low bush in flower, the tubers showing at its foot.")
    mound(c)
    bush(c)
    for x, y in ((-0.15, 0.12), (0.1, 0.16), (0.0, 0.05)):
        c.circle(x, y, 0.045, "cream", "stone_dark", TRIM)
        c.circle(x, y, 0.015, "gold")
    tubers(c, "hemp_light", "hemp_dark", 3)
    return c


def cucumber():
    c = crop_canvas("Cucumbers climbing a little bamboo frame, two fruits hanging.", 0.9, 1.0)
    c.ellipse(0, -0.4, 0.36, 0.08, "clay", "clay_dark", SMALL)
    for x in (-0.22, 0.22):
        c.line([(x, -0.42), (x * 0.3, 0.42)], "straw", SMALL * 1.6)
    c.line([(-0.25, 0.05), (0.25, 0.05)], "straw", SMALL * 1.4)
    for k, (x, y) in enumerate(((-0.15, -0.2), (0.12, -0.05), (-0.08, 0.15), (0.1, 0.3), (0.0, 0.38))):
        leaf(c, x, y, math.pi * (0.2 if k % 2 else 0.8), 0.2, 0.08, "leaf" if k % 2 else "leaf_light")
    for x, y in ((-0.12, -0.08), (0.16, 0.1)):
        c.rect(x - 0.035, y - 0.2, x + 0.035, y, "jade", "jade_dark", SMALL, r=0.035)
        c.line([(x - 0.01, y - 0.17), (x - 0.01, y - 0.03)], "jade_light", TRIM)
        c.circle(x, y + 0.01, 0.02, "gold")
    return c


def root_crop(note, tone, dark, light, leaves=("leaf", "leaf_light")):
    def make():
        c = crop_canvas(note)
        mound(c)
        for k in range(5):
            leaf(c, 0, -0.12, math.pi * (0.25 + 0.125 * k), 0.38, 0.07, leaves[k % 2])
        c.shape([("M", (-0.13, -0.12)), ("Q", (-0.14, -0.3), (0.0, -0.42)), ("Q", (0.14, -0.3), (0.13, -0.12)), ("Z",)],
                tone, dark, SMALL)
        c.line([(-0.07, -0.15), (-0.05, -0.28)], light, TRIM * 1.5)
        for y in (-0.22, -0.3):
            c.line([(0.04, y), (0.1, y + 0.01)], dark, TRIM)
        return c
    return make


def cabbage():
    c = crop_canvas("A napa cabbage: pale leaves wrapped tight, green at their tips.")
    mound(c)
    for k, (x, w) in enumerate(((-0.16, 0.14), (0.16, 0.14), (0.0, 0.16))):
        c.shape([("M", (x - w, -0.3)), ("Q", (x - w - 0.04, 0.05), (x, 0.22)), ("Q", (x + w + 0.04, 0.05), (x + w, -0.3)), ("Z",)],
                "leaf_light" if k < 2 else "paper_light", "leaf_dark", SMALL)
        c.shape([("M", (x - w * 0.7, 0.05)), ("Q", (x, 0.3), (x + w * 0.7, 0.05)), ("Q", (x, 0.14), (x - w * 0.7, 0.05))],
                "leaf", "leaf_dark", TRIM)
        c.line([(x, -0.28), (x, 0.12)], "paper", TRIM * 1.5)
    return c


def grain(note, head, dark, stalks=5, drooping=True):
    def make():
        c = crop_canvas(note, 0.9, 1.0)
        c.ellipse(0, -0.42, 0.36, 0.07, "clay", "clay_dark", SMALL)
        for k in range(stalks):
            x = -0.24 + k * 0.48 / (stalks - 1)
            tip = (x + (0.06 if drooping else 0.0), 0.3 + 0.05 * (k % 2))
            c.line([(x, -0.42), tip], "straw_dark", SMALL)
            leaf(c, x, -0.2, math.pi * (0.3 if k % 2 else 0.7), 0.16, 0.03, "leaf_light" if drooping else "leaf")
            for j in range(4):
                y = tip[1] - 0.05 - j * 0.06
                c.ellipse(tip[0] - 0.025, y, 0.025, 0.04, head, dark, TRIM)
                c.ellipse(tip[0] + 0.025, y - 0.02, 0.025, 0.04, head, dark, TRIM)
        return c
    return make


def pods(note, pod, dark, count=5):
    def make():
        c = crop_canvas(note)
        mound(c)
        bush(c, ("leaf", "leaf_dark"), height=0.4, count=6, width=0.1)
        for k in range(count):
            a = math.pi * (0.2 + 0.6 * k / (count - 1))
            x, y = math.cos(a) * 0.22, -0.2 + math.sin(a) * 0.22
            c.shape([("M", (x, y)), ("Q", (x + 0.06, y - 0.04), (x + 0.03, y - 0.14)), ("Q", (x - 0.02, y - 0.06), (x, y))],
                    pod, dark, TRIM * 1.5)
        return c
    return make


def mushrooms():
    c = crop_canvas("Mushrooms on a mossy log.")
    c.rect(-0.38, -0.36, 0.38, -0.18, "umber", "umber_dark", SMALL, r=0.09)
    c.ellipse(0.38, -0.27, 0.06, 0.09, "umber_light", "umber_dark", TRIM)
    c.line([(-0.3, -0.22), (0.28, -0.2)], "leaf", SMALL * 1.5)
    for x, y, r in ((-0.2, -0.02, 0.13), (0.05, 0.06, 0.16), (0.25, -0.06, 0.1)):
        c.rect(x - 0.03, -0.2, x + 0.03, y, "paper_light", "wood_dark", TRIM)
        c.shape([("M", (x - r, y)), ("Q", (x, y + r * 1.2), (x + r, y)), ("Z",)], "umber_light", "umber_dark", SMALL)
        c.circle(x - r * 0.3, y + r * 0.45, r * 0.12, "paper_light")
    return c


def sweet_potato():
    c = crop_canvas("Sweet potatoes: a trailing vine with heart leaves, red tubers at its foot.")
    mound(c)
    for k, (x, y) in enumerate(((-0.25, -0.1), (-0.05, 0.0), (0.18, -0.05), (0.05, 0.16), (-0.18, 0.12))):
        c.shape([("M", (x, y - 0.1)), ("Q", (x - 0.13, y), (x - 0.06, y + 0.08)), ("Q", (x, y + 0.09), (x, y + 0.04)),
                 ("Q", (x, y + 0.09), (x + 0.06, y + 0.08)), ("Q", (x + 0.13, y), (x, y - 0.1)), ("Z",)],
                "leaf" if k % 2 else "leaf_light", "leaf_dark", TRIM * 1.5)
    tubers(c, "rose_dark", "plum_dark", 0, (-0.2, 0.02, 0.22), (0.08, 0.1, 0.07))
    return c


# Sprite names from the item table: farmSpriteEnd of each crop, farmSpriteStart for all.
CROPS = [
    ("farm_seed1_1", seedling),
    ("farm_crop1", potato),
    ("farm_crop2", cucumber),
    ("farm_crop3", root_crop("White radishes, their shoulders out of the earth.", "paper_light", "stone_dark", "cream")),
    ("farm_crop4", grain("Wheat, its ears heavy and gold.", "straw", "straw_dark")),
    ("farm_crop5", cabbage),
    ("farm_crop6", pods("Soybeans: a leafy bush hung with furred pods.", "leaf_light", "leaf_dark")),
    ("farm_crop7", pods("Peanuts lifted from the earth, their shells at the roots.", "hemp_light", "hemp_dark", 4)),
    ("farm_crop8", grain("Sesame: upright stalks set with pale seed pods.", "paper_light", "hemp_dark", 4, False)),
    ("farm_crop9", mushrooms),
    ("farm_crop10", root_crop("Red radishes, deep red at the shoulder.", "lacquer", "lacquer_dark", "lacquer_light")),
    ("farm_crop11", sweet_potato),
]

FIELDS = [(f"farm_field1_{level}", lambda level=level: field(level)) for level in range(1, 5)]
BENCHES = [(f"studio_work1_{level}", lambda level=level: bench(level)) for level in range(1, 5)]

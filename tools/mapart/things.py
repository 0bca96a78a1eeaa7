"""Small things that stand about the buildings: censers, banners, water vats, firewood,
wells, stone lanterns, kitchen smoke and the crops of the farm."""
import nature
from kit import SMALL, TRIM, lerp


def censer(c, x, y, s=1.0):
    """A bronze incense burner on three feet, smoke curling from it."""
    c.ellipse(x + 0.02, y + 0.01, 0.13 * s, 0.03 * s, "ink", opacity=0.2)
    for fx in (-0.07, 0.07):
        c.line([(x + fx * s, y + 0.08 * s), (x + fx * 1.2 * s, y)], "copper_dark", SMALL)
    c.shape([("M", (x - 0.11 * s, y + 0.16 * s)), ("Q", (x - 0.1 * s, y + 0.05 * s), (x, y + 0.05 * s)),
             ("Q", (x + 0.1 * s, y + 0.05 * s), (x + 0.11 * s, y + 0.16 * s)), ("Z",)], "copper", "wood_dark", SMALL)
    c.rect(x - 0.13 * s, y + 0.15 * s, x + 0.13 * s, y + 0.19 * s, "copper_light", "wood_dark", TRIM)
    for fx in (-0.1, 0.1):
        c.line([(x + fx * s, y + 0.19 * s), (x + fx * s, y + 0.24 * s)], "copper_dark", SMALL)
    c.shape([("M", (x - 0.02 * s, y + 0.2 * s)), ("Q", (x - 0.08 * s, y + 0.3 * s), (x + 0.01 * s, y + 0.36 * s)),
             ("Q", (x + 0.07 * s, y + 0.42 * s), (x + 0.02 * s, y + 0.5 * s))], None, "stone_light", SMALL * 1.4)


def banner(c, x, y0, y1, tone):
    """A tall narrow banner on a pole, its tails lifting in the wind."""
    c.line([(x, y0), (x, y1 + 0.06)], "wood_dark", SMALL * 1.5)
    c.line([(x, y0), (x, y1 + 0.06)], "wood", TRIM)
    c.circle(x, y1 + 0.08, 0.025, "gold", "gold_dark", TRIM)
    w = 0.13
    c.rect(x - 0.07, y1 - 0.01, x + 0.07, y1 + 0.02, "gold", "gold_dark", TRIM)
    body = [(x - w / 2, y1), (x + w / 2, y1), (x + w / 2, lerp(y0, y1, 0.28)), (x, lerp(y0, y1, 0.2)), (x - w / 2, lerp(y0, y1, 0.28))]
    c.poly(body, tone, "wood_dark", SMALL)
    c.rect(x - w / 2 + 0.02, y1 - 0.03, x - w / 2 + 0.045, lerp(y0, y1, 0.3), f"{tone}_light")
    for i in range(3):
        y = lerp(y1, lerp(y0, y1, 0.35), (i + 1) / 4)
        c.line([(x - w / 2 + 0.015, y), (x + w / 2 - 0.015, y)], "gold", TRIM)


def water_vat(c, x, y, s=1.0):
    c.ellipse(x + 0.02, y + 0.01, 0.16 * s, 0.035 * s, "ink", opacity=0.2)
    c.shape([("M", (x - 0.15 * s, y + 0.24 * s)), ("Q", (x - 0.17 * s, y + 0.02 * s), (x, y)),
             ("Q", (x + 0.17 * s, y + 0.02 * s), (x + 0.15 * s, y + 0.24 * s)), ("Z",)], "roof", "roof_dark", SMALL)
    c.shape([("M", (x - 0.1 * s, y + 0.2 * s)), ("Q", (x - 0.12 * s, y + 0.07 * s), (x - 0.06 * s, y + 0.05 * s))], None, "roof_light", SMALL)
    c.ellipse(x, y + 0.24 * s, 0.15 * s, 0.04 * s, "silver_dark", "roof_dark", TRIM)
    c.ellipse(x - 0.02 * s, y + 0.245 * s, 0.09 * s, 0.02 * s, "silver")


def woodpile(c, x0, y0, x1, rows=3):
    """Split firewood stacked against a wall: round log ends in rows."""
    r = 0.035
    for j in range(rows):
        n = int((x1 - x0) / (2 * r))
        for i in range(n - (j % 2)):
            cx = x0 + r + i * 2 * r + (j % 2) * r
            cy = y0 + r + j * 1.8 * r
            c.circle(cx, cy, r, "wood_light", "wood_dark", TRIM)
            c.circle(cx, cy, r * 0.35, "wood")


def potted_shrub(c, x, y, rng, s=1.0):
    c.ellipse(x + 0.02, y + 0.01, 0.1 * s, 0.025 * s, "ink", opacity=0.2)
    c.poly([(x - 0.08 * s, y + 0.12 * s), (x + 0.08 * s, y + 0.12 * s), (x + 0.06 * s, y), (x - 0.06 * s, y)], "copper", "wood_dark", SMALL)
    c.rect(x - 0.09 * s, y + 0.1 * s, x + 0.09 * s, y + 0.135 * s, "copper_light", "wood_dark", TRIM)
    nature.shrub(c, x, y + 0.13 * s, 0.11 * s, rng)


def well(c, x, y, s=1.0):
    """A stone well with its wooden windlass."""
    c.ellipse(x + 0.03, y + 0.005, 0.2 * s, 0.05 * s, "ink", opacity=0.2)
    c.rect(x - 0.16 * s, y, x + 0.16 * s, y + 0.14 * s, "stone", "stone_dark", SMALL)
    c.rect(x - 0.16 * s, y + 0.1 * s, x + 0.16 * s, y + 0.14 * s, "stone_light")
    c.ellipse(x, y + 0.15 * s, 0.16 * s, 0.05 * s, "stone_light", "stone_dark", SMALL)
    c.ellipse(x, y + 0.15 * s, 0.11 * s, 0.032 * s, "roof_dark")
    for sx in (-0.14, 0.14):
        c.line([(x + sx * s, y + 0.13 * s), (x + sx * s, y + 0.38 * s)], "wood_dark", SMALL * 1.8)
        c.line([(x + sx * s, y + 0.13 * s), (x + sx * s, y + 0.38 * s)], "wood", TRIM)
    c.rect(x - 0.16 * s, y + 0.33 * s, x + 0.16 * s, y + 0.36 * s, "wood", "wood_dark", TRIM)
    c.line([(x, y + 0.33 * s), (x, y + 0.22 * s)], "wood_light", TRIM)
    c.rect(x - 0.035 * s, y + 0.17 * s, x + 0.035 * s, y + 0.23 * s, "wood", "wood_dark", TRIM)


def stone_lantern(c, x, y, s=1.0):
    c.ellipse(x + 0.02, y, 0.11 * s, 0.03 * s, "ink", opacity=0.2)
    c.rect(x - 0.07 * s, y, x + 0.07 * s, y + 0.05 * s, "stone", "stone_dark", TRIM)
    c.rect(x - 0.03 * s, y + 0.05 * s, x + 0.03 * s, y + 0.2 * s, "stone_light", "stone_dark", TRIM)
    c.rect(x - 0.07 * s, y + 0.2 * s, x + 0.07 * s, y + 0.23 * s, "stone", "stone_dark", TRIM)
    c.rect(x - 0.055 * s, y + 0.23 * s, x + 0.055 * s, y + 0.34 * s, "stone_light", "stone_dark", TRIM)
    c.rect(x - 0.028 * s, y + 0.25 * s, x + 0.028 * s, y + 0.32 * s, "gold_light")
    c.poly([(x - 0.11 * s, y + 0.34 * s), (x + 0.11 * s, y + 0.34 * s), (x + 0.03 * s, y + 0.42 * s), (x - 0.03 * s, y + 0.42 * s)], "stone", "stone_dark", TRIM)
    c.circle(x, y + 0.45 * s, 0.03 * s, "stone_light", "stone_dark", TRIM)


def smoke(c, x, y, h, rng):
    """Kitchen smoke: soft puffs drifting up and to the east."""
    for i in range(5):
        t = i / 4
        cx, cy, r = x + t * 0.18 + rng.uniform(-0.02, 0.02), y + t * h, 0.05 + t * 0.05
        with c.group(opacity=round(0.85 - t * 0.5, 2)):
            c.circle(cx, cy, r, "cream", "stone_light", TRIM)


def crop_plant(c, crop, x, y, rng):
    if crop == "cabbage":
        c.circle(x, y + 0.035, 0.045, "leaf", "leaf_dark", TRIM)
        c.circle(x - 0.01, y + 0.045, 0.022, "leaf_light")
    elif crop == "sprout":
        for a in (-1, 1):
            c.shape([("M", (x, y)), ("Q", (x + a * 0.03, y + 0.05), (x + a * 0.05, y + 0.06)), ("Q", (x + a * 0.02, y + 0.02), (x, y)), ("Z",)], "leaf_light", "leaf_dark", TRIM)
    elif crop == "squash":
        c.circle(x, y + 0.04, 0.045, "leaf_dark")
        if rng.random() < 0.5:
            c.ellipse(x + 0.02, y + 0.02, 0.035, 0.028, "robe", "robe_dark", TRIM)
        else:
            c.circle(x - 0.01, y + 0.05, 0.02, "leaf")
    else:
        c.ellipse(x, y + 0.01, 0.018, 0.012, "cream", "stone", TRIM * 0.6)
        for a in (-1, 0, 1):
            c.line([(x, y + 0.015), (x + a * 0.025, y + 0.07)], "leaf", SMALL)

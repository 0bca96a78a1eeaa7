"""The ruined lots: each building as the player first finds it, drawn from the same
numbers as the standing building so that the ruin reads as that building broken: its
platform cracked and its steps fallen in, stumps where its pillars stood, heaps of its
roof tiles, its beams down, weeds through it all. A ruin keeps inside the outline of the
building that will be raised over it."""
import math

import nature
import parts
import things
from kit import LINE, SMALL, TRIM, lerp


def crack(c, x, y, length, rng, tone="stone_dark", down=True):
    pts = [(x, y)]
    for _ in range(4):
        x += rng.uniform(-0.05, 0.05)
        y += (-1 if down else 1) * length / 4
        pts.append((x, y))
    c.line(pts, tone, TRIM * 1.3)


def rubble(c, x, y, w, rng, tones=("stone", "stone_light", "stone_dark"), size=0.05):
    """A low heap of broken stones."""
    n = int(w / size * 1.6)
    pieces = []
    for _ in range(n):
        px = x + rng.uniform(-w / 2, w / 2)
        height = (1 - abs(px - x) / (w / 2)) * size * 1.6
        pieces.append((px, y + rng.uniform(0, height), size * rng.uniform(0.5, 1.0)))
    pieces.sort(key=lambda p: -p[1])
    for px, py, r in pieces:
        pts = [(px + r * math.cos(a) * rng.uniform(0.7, 1.1), py + r * 0.7 * math.sin(a) * rng.uniform(0.7, 1.1))
               for a in (k * math.pi / 3 for k in range(6))]
        c.poly(pts, rng.choice(tones[:2]), tones[2], TRIM)


def tile_heap(c, x, y, w, h, rng):
    """Fallen roof tiles in a mound: curved tiles on a dark heap."""
    mound = [("M", (x - w / 2, y)), ("Q", (x - w * 0.35, y + h), (x, y + h)), ("Q", (x + w * 0.35, y + h), (x + w / 2, y)), ("Z",)]
    c.shape(mound, "roof_dark", "roof_dark", SMALL)
    for _ in range(int(w * 40)):
        tx = x + rng.uniform(-w * 0.42, w * 0.42)
        top = y + h * (1 - (abs(tx - x) / (w / 2)) ** 2) * 0.92
        ty = rng.uniform(y + 0.01, max(y + 0.015, top - 0.01))
        s = rng.uniform(0.03, 0.05)
        a = rng.uniform(-0.6, 0.6)
        c.shape([("M", (tx - s * math.cos(a), ty - s * math.sin(a))), ("Q", (tx, ty + s * 0.6), (tx + s * math.cos(a), ty + s * math.sin(a)))],
                None, rng.choice(("roof", "roof_light")), SMALL)
    c.shape(mound, None, "roof_dark", SMALL)


def stump(c, x, y0, height, r, tone, rng):
    """What is left of a pillar: a shaft broken off in splinters, on its stone base."""
    top = y0 + height
    pts = [(x - r, y0), (x + r, y0), (x + r, top - rng.uniform(0, 0.04))]
    for k in range(4, 0, -1):
        pts.append((x - r + 2 * r * k / 5, top + rng.uniform(-0.05, 0.04)))
    pts.append((x - r, top - rng.uniform(0, 0.05)))
    c.poly(pts, "wood")
    if tone == "lacquer":
        c.rect(x - r, y0, x + r, y0 + height * 0.45, "lacquer_dark")
    c.rect(x + r * 0.4, y0, x + r, top - 0.05, "wood_dark", opacity=0.5)
    c.poly(pts, None, "wood_dark", SMALL)
    c.rect(x - r * 1.55, y0 - 0.02, x + r * 1.55, y0 + 0.06, "stone_light", "stone_dark", TRIM)


def fallen_beam(c, x0, y0, x1, y1, t, tone="wood"):
    dx, dy = x1 - x0, y1 - y0
    n = math.hypot(dx, dy)
    ox, oy = -dy / n * t / 2, dx / n * t / 2
    c.poly([(x0 + ox, y0 + oy), (x1 + ox, y1 + oy), (x1 - ox, y1 - oy), (x0 - ox, y0 - oy)], tone, "wood_dark", SMALL)
    c.line([(x0 + ox * 0.5, y0 + oy * 0.5), (x1 + ox * 0.5, y1 + oy * 0.5)], f"{tone}_light", TRIM)


def broken_wall(c, x0, x1, y0, height, rng, tone="paper"):
    """A stretch of plastered wall fallen to a ragged top, bricks showing where the
    plaster has come away."""
    n = 6
    top = [(lerp(x1, x0, k / n), y0 + height * rng.uniform(0.35, 1.0)) for k in range(n + 1)]
    pts = [(x0, y0), (x1, y0)] + top
    c.poly(pts, "paper_shade" if tone == "paper" else tone)
    with c.group(clip=pts):
        c.rect(x0, y0, x1, y0 + height * 0.22, "stone")
        c.rect(x1 - (x1 - x0) * 0.3, y0, x1, y0 + height, "wood_light", opacity=0.35)
        bx = rng.uniform(x0, x1 - 0.12)
        for k in range(3):
            for j in range(2):
                c.rect(bx + j * 0.07 + (k % 2) * 0.035, y0 + height * 0.4 + k * 0.04, bx + j * 0.07 + (k % 2) * 0.035 + 0.065,
                       y0 + height * 0.4 + k * 0.04 + 0.035, "stone", "stone_dark", TRIM * 0.6)
    c.poly(pts, None, "wood_dark", SMALL)


def weeds_over(c, points, rng, s=0.1):
    for x, y in points:
        nature.weeds(c, x, y, s * rng.uniform(0.7, 1.2), rng)


def fallen_plaque(c, x, y, w, h, angle):
    ca, sa = math.cos(angle), math.sin(angle)
    corners = [(-w / 2, 0), (w / 2, 0), (w / 2, h), (-w / 2, h)]
    pts = [(x + px * ca - py * sa, y + px * sa + py * ca) for px, py in corners]
    c.poly(pts, "gold_dark", "wood_dark", SMALL)
    inner = [(x + px * 0.86 * ca - (py * 0.8 + h * 0.1) * sa, y + px * 0.86 * sa + (py * 0.8 + h * 0.1) * ca) for px, py in corners]
    c.poly(inner, "roof_dark")


def hall_ruin(c, b, rng):
    """The lot of a hall: its platform, steps and the wreck of its frame."""
    half = b.plat_half
    foot, top, back = b.plat
    parts.platform(c, half, foot, top, back)
    for _ in range(3):
        crack(c, rng.uniform(-half * 0.9, half * 0.9), top - 0.01, (top - foot) * 0.8, rng)
    # A broken front corner.
    corner = rng.choice((-1, 1))
    rubble(c, corner * (half - 0.26), foot + 0.02, 0.3, rng)
    if b.step_half:
        parts.steps(c, b.step_half, 0, top, b.step_count)
        for k in range(2):
            x = rng.uniform(-b.step_half * 0.7, b.step_half * 0.7)
            y = rng.uniform(0.04, top - 0.08)
            c.rect(x - 0.09, y, x + 0.09, y + 0.04, "stone_dark")
        rubble(c, rng.uniform(-0.2, 0.2), 0.01, min(0.4, b.step_half * 1.1), rng)
    body_h = b.body[1] - b.body[0]
    # Low stretches of the back wall still stand.
    for i in range(len(b.pillars) - 1):
        if rng.random() < 0.6:
            broken_wall(c, b.pillars[i] + b.pillar_r, b.pillars[i + 1] - b.pillar_r, back - 0.02, body_h * rng.uniform(0.2, 0.42), rng, b.wall_tone)
    for x in b.pillars:
        if rng.random() < 0.8:
            stump(c, x, b.body[0], body_h * rng.uniform(0.12, 0.55), b.pillar_r, b.pillar_tone, rng)
        else:
            c.rect(x - b.pillar_r * 1.55, b.body[0] - 0.02, x + b.pillar_r * 1.55, b.body[0] + 0.06, "stone_light", "stone_dark", TRIM)
    # Heaps of the roof that fell in, a beam across them.
    span = b.pillars[-1] - b.pillars[0]
    heaps = 2 if span < 2.5 else 3
    for k in range(heaps):
        w = min(0.9, span / 2.6)
        hx = lerp(b.pillars[0], b.pillars[-1], (k + 0.5) / heaps) + rng.uniform(-0.15, 0.15)
        hx = max(-half + 0.1 + w / 2, min(half - 0.1 - w / 2, hx))
        tile_heap(c, hx, top + 0.02, w, body_h * rng.uniform(0.18, 0.26), rng)
    bx = rng.uniform(b.pillars[0] * 0.6, b.pillars[-1] * 0.2)
    reach = half - 0.15
    fallen_beam(c, max(-reach, bx - span * 0.22), top + 0.05, min(reach, bx + span * 0.2), top + body_h * 0.34, 0.07)
    if getattr(b, "plaque", None):
        fallen_plaque(c, rng.uniform(-half * 0.6, -half * 0.3), top + 0.01, b.plaque[2], b.plaque[3], 0.25)
    spots = [(rng.uniform(-half + 0.15, half - 0.15), rng.choice((top, foot + 0.04, back))) for _ in range(7)]
    weeds_over(c, spots, rng)
    nature.shrub(c, -corner * (half - 0.25), top + 0.02, 0.16, rng)


def tower_ruin(c, b, rng):
    parts.platform(c, b.plat_half, b.plat[0], b.plat[1], b.plat[2])
    parts.steps(c, b.step_half, 0, b.plat[1], b.step_count)
    # The masonry storey stands to half its height, its arch still whole.
    broken_wall(c, -0.66, -0.22, 0.22, 0.7, rng)
    broken_wall(c, 0.22, 0.66, 0.22, 0.56, rng)
    arch = parts.arch_points(0, 0.74, 0.22)
    c.poly([(-0.22, 0.22), (-0.22, 0.74)] + list(reversed(arch)) + [(0.22, 0.22)], "wood_dark")
    c.poly([(-0.27, 0.22), (-0.27, 0.74)] + list(reversed(parts.arch_points(0, 0.74, 0.27))) + [(0.27, 0.22)],
           None, "stone_light", LINE * 1.2, closed=False)
    rubble(c, -0.45, 0.22, 0.4, rng)
    rubble(c, 0.5, 0.22, 0.3, rng)
    if "bell" in b.name:
        # The bell lies where it fell, on its side.
        c.shape([("M", (0.05, 0.3)), ("Q", (0.2, 0.28), (0.36, 0.32)), ("L", (0.42, 0.5)), ("Q", (0.22, 0.5), (0.08, 0.45)), ("Z",)],
                "copper_dark", "wood_dark", SMALL)
        c.ellipse(0.39, 0.41, 0.05, 0.1, "copper", "wood_dark", SMALL)
        c.shape([("M", (0.1, 0.42)), ("Q", (0.22, 0.45), (0.34, 0.44))], None, "copper", TRIM * 1.5)
    else:
        # The drum, its skin split, rolled against the wall.
        c.ellipse(0.3, 0.42, 0.17, 0.16, "lacquer_dark", "wood_dark", SMALL)
        c.ellipse(0.3, 0.42, 0.13, 0.12, "paper_shade", "wood_dark", TRIM)
        c.line([(0.22, 0.48), (0.3, 0.4), (0.36, 0.46)], "wood_dark", SMALL)
    fallen_beam(c, -0.6, 0.28, 0.1, 0.62, 0.06)
    weeds_over(c, [(-0.55, 0.22), (0.12, 0.22), (0.6, 0.22), (-0.3, 0.5), (0.45, 0.6)], rng)


def courtyard_ruin(c, b, rng):
    parts.paving(c, -1.98, 0.3, 1.98, 1.16, rng, 0.2)
    parts.platform(c, 1.66, 1.04, 1.12, 1.18)
    for x in (-1.5, -0.9, -0.3, 0.3, 0.9, 1.5):
        if rng.random() < 0.7:
            stump(c, x, 1.16, rng.uniform(0.08, 0.3), 0.04, "wood", rng)
    tile_heap(c, -0.6, 1.18, 0.8, 0.14, rng)
    tile_heap(c, 0.7, 1.18, 0.7, 0.12, rng)
    # The tree outlived the buildings; the well is choked with weeds.
    nature.round_tree(c, -0.8, 0.62, 1.0, 0.34, rng)
    things.well(c, 0.55, 0.5, 0.95)
    for sign in (-1, 1):
        broken_wall(c, sign * 1.66 - 0.36, sign * 1.66 + 0.36, 0.3, 0.4, rng)
        rubble(c, sign * 1.66, 0.3, 0.5, rng)
    for x0, x1 in ((-2.04, -1.1), (-0.9, -0.36), (0.36, 1.2), (1.5, 2.04)):
        broken_wall(c, x0, x1, 0.0, 0.42, rng)
    for sx in (-0.33, 0.33):
        stump(c, sx, 0.03, rng.uniform(0.15, 0.35), 0.04, "lacquer", rng)
    rubble(c, -1.0, 0.0, 0.3, rng)
    rubble(c, 1.35, 0.0, 0.3, rng)
    weeds_over(c, [(rng.uniform(-1.9, 1.9), rng.uniform(0.3, 1.0)) for _ in range(10)], rng)


def farm_ruin(c, b, rng):
    """The farm before it is dug: rough ground gone to grass and weeds, the old beds'
    edges still showing as low banks, the shed fallen to a heap of boards."""
    c.rect(-1.48, 0.05, 1.48, 1.56, "leaf")
    for _ in range(14):
        x, y = rng.uniform(-1.3, 1.3), rng.uniform(0.15, 1.4)
        c.ellipse(x, y, rng.uniform(0.12, 0.25), rng.uniform(0.05, 0.08), "paper_shade")
    for x0, y0, x1, y1 in ((-1.36, 0.22, -0.08, 0.82), (0.08, 0.22, 1.36, 0.82), (-1.36, 0.94, -0.08, 1.48), (0.08, 0.94, 0.86, 1.48)):
        c.rect(x0, y0, x1, y1, None, "leaf_dark", SMALL * 1.6)
        c.line([(x0 + 0.02, y1 + 0.012), (x1 - 0.02, y1 + 0.012)], "leaf_light", TRIM)
    for _ in range(40):
        x, y = rng.uniform(-1.4, 1.4), rng.uniform(0.1, 1.45)
        nature.weeds(c, x, y, rng.uniform(0.07, 0.13), rng, ("leaf_dark", "leaf_light", "jade"))
    for _ in range(5):
        nature.shrub(c, rng.uniform(-1.3, 1.3), rng.uniform(0.2, 1.3), rng.uniform(0.08, 0.12), rng)
    for k in range(5):
        fallen_beam(c, 0.95 + k * 0.02, 1.0 + k * 0.06, 1.45 - k * 0.03, 1.12 + k * 0.04, 0.05)
    for x in (-1.4, -0.8, -0.1, 0.6, 1.2):
        lean = rng.uniform(-0.06, 0.06)
        c.line([(x, 0.07), (x + lean, 0.2)], "wood_dark", SMALL * 2)
        c.line([(x, 0.07), (x + lean, 0.2)], "paper_shade", TRIM)


def stair_ruin(c, b, rng):
    """The fallen stair: a slope of broken steps and stones, the newel posts toppled."""
    half = b.w / 2 - 0.44
    top = 0.62 if b.h > 1.3 else 0.56
    slope = [(-half - 0.3, 0), (half + 0.3, 0), (half + 0.3, top), (-half - 0.3, top)]
    c.poly(slope, "stone")
    with c.group(clip=slope):
        for k in range(8):
            y = top * k / 8
            c.rect(-half, y + 0.02, half, y + top / 16, "stone_light")
    c.poly(slope, None, "stone_dark", SMALL)
    for k in range(4):
        rubble(c, rng.uniform(-half, half), rng.uniform(0, top * 0.6), rng.uniform(0.3, 0.6), rng)
    for sign in (-1, 1):
        x = sign * (half + 0.15)
        c.rect(x - 0.07, 0.0, x + 0.07, 0.18, "stone_light", "stone_dark", SMALL)
        c.ellipse(x - sign * 0.3, 0.08, 0.07, 0.05, "stone_light", "stone_dark", SMALL)
    weeds_over(c, [(rng.uniform(-half, half), rng.uniform(0.05, top)) for _ in range(8)], rng)


def ruin_of(b):
    """The ruin drawing that goes with a building."""
    if "farm" in b.name:
        return farm_ruin
    if "stair" in b.name:
        return stair_ruin
    if "courtyard" in b.name:
        return courtyard_ruin
    if getattr(b, "tower", False):
        return tower_ruin
    return hall_ruin

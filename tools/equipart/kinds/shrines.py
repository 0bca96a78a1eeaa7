"""Shrines: the small house-shaped cabinet of the first hall with a little figure inside,
and the niches that stand behind the great statues (canopy, pillars and a halo board;
the statue in front hides their middle)."""
import math

from kinds import kind
from kinds.lights import flame
from kinds.plants import blossom
from kit import (BLACK_LACQUER, CLAY, GOLD, JADE, LACQUER, PAPER, ROOF, ROSEWOOD, STONE, WOOD, Mat, ellipse_d, line_d, num,
                 poly, rrect_d)

OLD = Mat("wood", dark="wood_dark", base="stone", light="stone_light")
PINE = Mat("wood", dark="wood_dark", base="wood_light", light="paper_shade")
CYPRESS = Mat("wood", dark="wood_dark", base="wood", light="wood_light")
SANDAL = Mat("rosewood", dark="rosewood_dark", base="rosewood_light", light="clay_light")


def roof(a, cx, y, half, height, mat, tier, ridge=True):
    """A small tiled roof with upturned eaves, its ridge at y."""
    eave = y + height
    d = (f"M {num(cx - half)} {num(eave)} Q {num(cx - half * 0.7)} {num(eave - height * 0.3)} {num(cx - half * 0.55)} "
         f"{num(y + height * 0.1)} L {num(cx + half * 0.55)} {num(y + height * 0.1)} Q {num(cx + half * 0.7)} "
         f"{num(eave - height * 0.3)} {num(cx + half)} {num(eave)} Z")
    a.solid(d, mat)
    for i in range(1, 8):
        x = cx - half * 0.55 + half * 1.1 * i / 8
        a.stroke(line_d([(x, y + height * 0.15), (x + (x - cx) * 0.5, eave - 2)]), mat.dark, width=a.trim)
    if ridge:
        a.panel(cx - half * 0.62, y, half * 1.24, height * 0.18, mat, r=3, band=False)
    if tier >= 3:
        # the ridge's end ornaments: small upturned fish tails, and a pearl in the middle
        # kept inside the drawing when the roof sits at its top
        s = min(max(6.0, height * 0.5), y - 2)
        for k in (-1, 1):
            x = cx + k * half * 0.6
            a.path(f"M {num(x)} {num(y + 2)} Q {num(x + k * s * 0.2)} {num(y - s * 0.8)} {num(x - k * s * 0.5)} "
                   f"{num(y - s)} Q {num(x - k * s * 0.1)} {num(y - s * 0.4)} {num(x - k * s * 0.4)} {num(y + 2)} Z",
                   fill=GOLD.base, stroke=GOLD.dark, width=a.trim)
        a.stud(cx, y - 3, 4 if tier == 4 else 3)


def tiny_buddha(a, cx, foot, size, mat):
    """A small seated figure for a shrine's inside: crossed legs, a robed body, hands in
    the lap, a round head with its crown knot."""
    s = size
    a.path(f"M {num(cx - s * 0.42)} {num(foot)} Q {num(cx - s * 0.44)} {num(foot - s * 0.2)} {num(cx - s * 0.2)} "
           f"{num(foot - s * 0.22)} L {num(cx + s * 0.2)} {num(foot - s * 0.22)} Q {num(cx + s * 0.44)} "
           f"{num(foot - s * 0.2)} {num(cx + s * 0.42)} {num(foot)} Z", fill=mat.base, stroke=mat.dark, width=a.trim)
    a.path(f"M {num(cx - s * 0.26)} {num(foot - s * 0.16)} Q {num(cx - s * 0.3)} {num(foot - s * 0.56)} {num(cx)} "
           f"{num(foot - s * 0.6)} Q {num(cx + s * 0.3)} {num(foot - s * 0.56)} {num(cx + s * 0.26)} "
           f"{num(foot - s * 0.16)} Z", fill=mat.base, stroke=mat.dark, width=a.trim)
    a.fill(ellipse_d(cx - s * 0.1, foot - s * 0.42, s * 0.06, s * 0.12), mat.light)
    a.path(ellipse_d(cx, foot - s * 0.22, s * 0.12, s * 0.05), fill=mat.light, stroke=mat.dark, width=a.trim * 0.8)
    a.path(ellipse_d(cx, foot - s * 0.76, s * 0.17, s * 0.18), fill=mat.base, stroke=mat.dark, width=a.trim)
    a.path(ellipse_d(cx, foot - s * 0.95, s * 0.08, s * 0.06), fill=mat.dark, stroke=mat.dark, width=a.trim * 0.6)
    a.fill(ellipse_d(cx - s * 0.06, foot - s * 0.8, s * 0.06, s * 0.05), mat.light)


@kind("shrine")
def shrine(a, look):
    """A shrine cabinet on a stand: a box of old boards with a stone inside, a pine
    cabinet, red lacquer with a tiled roof, gold-painted, gilt with a canopy of jewels."""
    t = look.tier
    mat = [OLD, PINE, LACQUER, BLACK_LACQUER, GOLD][t]
    cx, foot = a.w / 2, a.h - 6
    a.shadow(cx, foot, a.w / 2 - 10, 6)
    # the stand
    stand = [OLD, WOOD, ROSEWOOD, ROSEWOOD, LACQUER][t]
    sh = a.h * 0.28
    a.panel(cx - a.w * 0.42, foot - sh, a.w * 0.84, sh * 0.22, stand, r=3, band=False)
    for k in (-1, 1):
        a.panel(cx + k * a.w * 0.34 - 6, foot - sh * 0.8, 12, sh * 0.8, stand, r=2, band=False, lip=False)
    a.panel(cx - a.w * 0.36, foot - sh * 0.3, a.w * 0.72, 8, stand, r=2, band=False, lip=False)
    # the cabinet
    bw, bh = a.w * 0.7, a.h * 0.42
    bx, by = cx - bw / 2, foot - sh - bh
    a.panel(bx, by, bw, bh, mat, r=3)
    ox, oy, ow, oh = bx + bw * 0.18, by + bh * 0.14, bw * 0.64, bh * 0.76
    inside = "ink" if t == 0 else "lacquer_dark" if t >= 2 else "wood_dark"
    a.path(f"M {num(ox)} {num(oy + oh)} V {num(oy + ow * 0.35)} Q {num(ox + ow / 2)} {num(oy - ow * 0.15)} "
           f"{num(ox + ow)} {num(oy + ow * 0.35)} V {num(oy + oh)} Z", fill=inside, stroke=mat.dark, width=a.small)
    if t == 0:
        a.path(ellipse_d(cx, oy + oh - 10, ow * 0.28, 10), fill=STONE.base, stroke=STONE.dark, width=a.small)
        a.stroke(line_d([(bx + 4, by + bh * 0.3), (bx + bw * 0.3, by + bh * 0.42)]), OLD.dark, width=a.small)
    else:
        figure = [CLAY, CLAY, GOLD, GOLD, GOLD][t]
        if t >= 3:
            a.fill(ellipse_d(cx, oy + oh * 0.45, ow * 0.36, ow * 0.36), "gold_light", opacity=0.6)
        tiny_buddha(a, cx, oy + oh - 2, oh * 0.85, figure)
    # open doors at the sides
    if t >= 1:
        for k in (-1, 1):
            x = bx if k < 0 else bx + bw
            a.path(poly([(x, by + 6), (x + k * bw * 0.2, by + 12), (x + k * bw * 0.2, by + bh - 4), (x, by + bh - 8)]),
                   fill=mat.light, stroke=mat.dark, width=a.small)
            if t >= 3:
                a.stroke(line_d([(x + k * bw * 0.1, by + 18), (x + k * bw * 0.1, by + bh - 14)]), GOLD.base,
                         width=a.trim)
    if t >= 3:
        a.stroke(rrect_d(bx + 5, by + 5, bw - 10, bh - 10, 3), GOLD.base if t == 3 else GOLD.light, width=a.trim)
        for x in (bx + 8, bx + bw - 8):
            a.stud(x, by + bh - 10, 3)
    # the roof
    if t >= 1:
        roof(a, cx, by - a.h * 0.14, bw * 0.72, a.h * 0.15, [WOOD, WOOD, ROOF, ROOF, GOLD][t], t)
    else:
        a.panel(bx - 6, by - 8, bw + 12, 10, OLD, r=2, band=False)
    if t == 4:
        for k in (-1, 1):
            x = bx + bw / 2 + k * bw * 0.55
            a.stroke(line_d([(x, by - 4), (x, by + bh * 0.5)]), GOLD.dark, width=a.trim)
            a.path(ellipse_d(x, by + bh * 0.5 + 5, 4, 6), fill=JADE.base, stroke=JADE.dark, width=a.trim)
    # a small flame before the figure
    if t >= 2:
        flame(a, cx, by + bh - 4, 4, halo=False)


@kind("niche")
def niche(a, look):
    """The setting behind a great statue: a platform edge, two pillars, a canopy and a
    back board with a halo at the head and, at the finest, a flaming mandorla."""
    t = look.tier
    family = look.family
    if family == "room7_shrine":
        mats = [Mat("wood", dark="wood_dark", base="wood_light", light="paper_shade"), CYPRESS, LACQUER, SANDAL, ROSEWOOD]
    else:
        mats = [OLD, CYPRESS, LACQUER, BLACK_LACQUER, ROSEWOOD]
    mat = mats[t]
    w, h = a.w, a.h
    cx = w / 2
    foot = h - 4
    # the back board
    board = [Mat("wood", dark="wood_dark", base="stone_light", light="paper_shade"), PINE,
             Mat("lacquer", base="lacquer_dark", light="lacquer"), BLACK_LACQUER, Mat("rosewood")][t]
    bx0, bx1 = 18, w - 18
    top = h * 0.16
    a.path(f"M {num(bx0)} {num(foot)} V {num(top + 40)} Q {num(cx)} {num(top - 10)} {num(bx1)} {num(top + 40)} V {num(foot)} Z",
           fill=board.base, stroke=mat.dark, width=a.line)
    if t == 0:
        # flaking boards and a hole
        for i in range(1, 6):
            x = bx0 + (bx1 - bx0) * i / 6
            a.stroke(line_d([(x, top + 40), (x, foot)]), "stone", width=a.small)
        a.fill(poly([(bx1 - 60, top + 120), (bx1 - 30, top + 110), (bx1 - 24, top + 170), (bx1 - 56, top + 160)]),
               "ink", opacity=0.6)
    # the halo where the statue's head is, and a mandorla round the body
    hy = foot - h * 0.58
    halo = [None, Mat("paper", dark="wood_light", base="paper", light="paper_light"), GOLD, GOLD, GOLD][t]
    if t >= 4:
        r0 = w * 0.42
        for i in range(14):
            ang = math.radians(180 + i * (180 / 13))
            x, y = cx + math.cos(ang) * r0, hy + 30 + math.sin(ang) * r0 * 1.25
            a.path(f"M {num(x)} {num(y + 16)} q {num(-8)} -14 {num(0)} -30 q {num(8)} 16 {num(0)} 30 Z",
                   fill=GOLD.base, stroke=GOLD.dark, width=a.trim)
        a.path(ellipse_d(cx, hy + 40, w * 0.38, h * 0.42), fill=GOLD.light, stroke=GOLD.dark, width=a.small)
        a.path(ellipse_d(cx, hy + 40, w * 0.31, h * 0.36), fill="lacquer_dark", stroke=GOLD.dark, width=a.small)
    if halo:
        r = w * (0.22 + 0.02 * t)
        a.path(ellipse_d(cx, hy, r, r), fill=halo.base, stroke=halo.dark, width=a.small)
        a.path(ellipse_d(cx, hy, r * 0.72, r * 0.72), fill=halo.light if t >= 2 else "paper_light", stroke=halo.dark,
               width=a.trim)
        if t >= 3:
            for k in range(16):
                ang = math.radians(k * 22.5)
                a.stroke(line_d([(cx + math.cos(ang) * r * 0.74, hy + math.sin(ang) * r * 0.74),
                                 (cx + math.cos(ang) * r * 0.96, hy + math.sin(ang) * r * 0.96)]), GOLD.dark,
                         width=a.trim)
    if t == 3:
        # painted clouds on the board
        for x, y in ((bx0 + 40, top + 90), (bx1 - 40, top + 120), (bx0 + 50, foot - 140), (bx1 - 50, foot - 110)):
            a.stroke(f"M {num(x - 20)} {num(y)} q 10 -16 20 0 q 10 -16 20 0", GOLD.light, width=a.small)
    # the pillars
    pw = 26 if w > 300 else 22
    pillar = mat
    for x in (bx0 + 2, bx1 - 2):
        a.panel(x - pw / 2, top + 30, pw, foot - top - 30, pillar, r=3, lip=False)
        if t >= 2:
            for y in (top + 60, foot - 40):
                a.fill(rrect_d(x - pw / 2 - 2, y, pw + 4, 10, 2), GOLD.base)
                a.stroke(rrect_d(x - pw / 2 - 2, y, pw + 4, 10, 2), GOLD.dark, width=a.trim)
        if t >= 4:
            a.path(f"M {num(x - pw / 2)} {num(foot - 80)} c 14 -20 -14 -40 0 -60 c 14 -20 -14 -40 0 -60 c 14 -20 -14 -40 0 -60",
                   stroke=GOLD.light, width=a.small)
        a.panel(x - pw / 2 - 6, foot - 16, pw + 12, 16, STONE if t < 4 else GOLD, r=3, band=False)
    if t == 0:
        # a pillar cracked and propped
        a.stroke(line_d([(bx1 - 8, top + 160), (bx1 + 4, top + 200), (bx1 - 4, top + 240)]), OLD.dark, width=a.small)
    # the canopy over it
    ch = h * 0.13
    a.panel(6, top - ch * 0.2, w - 12, ch * 0.55, mat, r=3)
    if t >= 1:
        # a low roof, leaving room above its ridge for the ornaments of the finer levels
        roof(a, cx, top - ch * 0.95, w * 0.5, ch * 0.75, [WOOD, WOOD, ROOF, ROOF, GOLD][t] if family != "room7_shrine" else
             [WOOD, WOOD, ROOF, ROSEWOOD, GOLD][t], t)
    if t >= 2:
        # a valance of scallops under the canopy
        n = 9
        for i in range(n):
            x = 14 + (w - 28) * (i + 0.5) / n
            a.path(f"M {num(x - (w - 28) / n / 2)} {num(top + ch * 0.35)} Q {num(x)} {num(top + ch * 0.9)} "
                   f"{num(x + (w - 28) / n / 2)} {num(top + ch * 0.35)} Z",
                   fill=(JADE if t == 2 else GOLD).base, stroke=(JADE if t == 2 else GOLD).dark, width=a.trim)
    if t >= 3:
        blossom(a, cx, top + ch * 0.05, 10, GOLD)
        a.dots([(20, top + ch * 0.05), (w - 20, top + ch * 0.05)], 4)
    if t == 0:
        a.fill(poly([(w * 0.6, top - ch * 0.2), (w * 0.72, top - ch * 0.2), (w * 0.66, top + 4)]), "ink", opacity=0.6)

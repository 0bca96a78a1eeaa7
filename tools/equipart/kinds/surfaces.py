"""Walls, floors, windows and fences: the surfaces of a room. A wall look covers the back
wall's whole panel and a floor look the whole floor, opaque; their icons show a framed
swatch of them."""
import math
import random

from kinds import ICON_VIEW, kind
from kinds.plants import blossom, leaf
from kit import (CLAY, GLASS, GOLD, INDIGO, JADE, LACQUER, MARBLE, ROSE, RAW, ROSEWOOD, STONE, STRAW, WOOD, Mat,
                 ellipse_d, line_d, num, poly, rrect_d)

PLASTER = Mat("paper", dark="paper_shade", base="paper_shade", light="paper")
LIME = Mat("paper", dark="paper_shade", base="paper_light", light="cream")
SOOT = Mat("stone", dark="stone_dark", base="stone", light="stone_light")
BRICK_GREY = Mat("roof", dark="roof_dark", base="roof_light", light="stone_light")
RED_BRICK = Mat("clay")


# --- walls -------------------------------------------------------------------------------
def skirting(a, y, mat, height=22):
    a.panel(0, y - height, a.w, height, mat, lip=True, outline=False)
    a.stroke(line_d([(0, y - height), (a.w, y - height)]), mat.dark, width=a.small)


def rail(a, y, mat, height=14):
    a.fill(rrect_d(0, y, a.w, height, 0), mat.base)
    a.fill(rrect_d(0, y + 2, a.w, height * 0.3, 0), mat.light)
    a.stroke(line_d([(0, y), (a.w, y)]), mat.dark, width=a.small)
    a.stroke(line_d([(0, y + height), (a.w, y + height)]), mat.dark, width=a.small)


def posts(a, mat, count=2):
    """Wall posts dividing the panel into bays."""
    for i in range(1, count + 1):
        x = a.w * i / (count + 1)
        a.fill(rrect_d(x - 12, 0, 24, a.h, 0), mat.base)
        a.fill(rrect_d(x - 8, 0, 6, a.h, 0), mat.light)
        a.stroke(line_d([(x - 12, 0), (x - 12, a.h)]), mat.dark, width=a.small)
        a.stroke(line_d([(x + 12, 0), (x + 12, a.h)]), mat.dark, width=a.small)


def bricks(a, x0, y0, x1, y1, bw, bh, mat, mortar, rnd=None, missing=0.0):
    a.fill(poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)]), mortar)
    row = 0
    y = y0
    while y < y1:
        off = (bw / 2) if row % 2 else 0
        x = x0 - off
        while x < x1:
            if not (rnd and rnd.random() < missing):
                bx0, bx1 = max(x + 2, x0), min(x + bw - 2, x1)
                if bx1 > bx0:
                    tone = mat.base if not rnd or rnd.random() > 0.25 else mat.light
                    a.fill(rrect_d(bx0, y + 2, bx1 - bx0, min(bh - 4, y1 - y - 2), 2), tone)
            x += bw
        y += bh
        row += 1


def cracks(a, rnd, count, tone, length=80):
    for _ in range(count):
        x, y = rnd.uniform(40, a.w - 40), rnd.uniform(30, a.h - 80)
        pts = [(x, y)]
        for _ in range(4):
            x += rnd.uniform(-length * 0.3, length * 0.3)
            y += rnd.uniform(length * 0.1, length * 0.3)
            pts.append((x, y))
        a.stroke(line_d(pts), tone, width=a.small)


def patches(a, rnd, count, tone, size=60):
    for _ in range(count):
        x, y = rnd.uniform(0, a.w), rnd.uniform(0, a.h * 0.85)
        r = rnd.uniform(size * 0.5, size)
        pts = [(x + math.cos(t) * r * rnd.uniform(0.6, 1.1), y + math.sin(t) * r * 0.6 * rnd.uniform(0.6, 1.1))
               for t in [i * math.pi / 5 for i in range(10)]]
        a.fill(poly(pts), tone)


def cloud(a, x, y, s, mat):
    """A ruyi cloud scroll."""
    d = (f"M {num(x - s)} {num(y)} c {num(-s * 0.3)} {num(-s * 0.6)} {num(s * 0.5)} {num(-s * 0.9)} {num(s * 0.6)} "
         f"{num(-s * 0.3)} c {num(s * 0.2)} {num(-s * 0.6)} {num(s * 1.1)} {num(-s * 0.5)} {num(s * 0.9)} {num(s * 0.1)} "
         f"c {num(s * 0.6)} {num(-s * 0.1)} {num(s * 0.8)} {num(s * 0.6)} {num(s * 0.3)} {num(s * 0.6)} Z")
    a.path(d, fill=mat.light, stroke=mat.dark, width=a.trim)
    a.stroke(f"M {num(x - s * 0.3)} {num(y - s * 0.2)} q {num(s * 0.3)} {num(-s * 0.3)} {num(s * 0.5)} 0", mat.dark,
             width=a.trim)


def lotus_frieze(a, y, h, mat, petal_mat):
    a.fill(rrect_d(0, y, a.w, h, 0), mat.base)
    n = int(a.w / (h * 1.1))
    for i in range(n + 1):
        x = i * a.w / n
        a.path(f"M {num(x - h * 0.5)} {num(y + h)} Q {num(x)} {num(y - h * 0.1)} {num(x + h * 0.5)} {num(y + h)} Z",
               fill=petal_mat.base, stroke=petal_mat.dark, width=a.trim)
        a.path(f"M {num(x - h * 0.25)} {num(y + h)} Q {num(x)} {num(y + h * 0.35)} {num(x + h * 0.25)} {num(y + h)} Z",
               fill=petal_mat.light)
    a.stroke(line_d([(0, y), (a.w, y)]), mat.dark, width=a.small)
    a.stroke(line_d([(0, y + h), (a.w, y + h)]), mat.dark, width=a.small)


def mural(a, x, y, w, h, rnd):
    """A painted scene in a frame: mountains, a river and clouds."""
    a.panel(x - 8, y - 8, w + 16, h + 16, ROSEWOOD, lip=False, band=False)
    a.fill(rrect_d(x, y, w, h, 0), "paper")
    for k, (mx, mh, tone) in enumerate(((0.2, 0.55, JADE), (0.45, 0.75, Mat("jade", base="jade_dark")),
                                        (0.75, 0.5, JADE))):
        px = x + mx * w
        a.path(poly([(px - w * 0.22, y + h), (px, y + h * (1 - mh)), (px + w * 0.25, y + h)]), fill=tone.base,
               stroke=JADE.dark, width=a.trim)
        a.fill(poly([(px, y + h * (1 - mh)), (px - w * 0.05, y + h * (1 - mh * 0.6)), (px + w * 0.03, y + h * (1 - mh * 0.7))]),
               "cream")
    a.fill(f"M {num(x)} {num(y + h * 0.85)} Q {num(x + w * 0.5)} {num(y + h * 0.7)} {num(x + w)} {num(y + h * 0.9)} "
           f"L {num(x + w)} {num(y + h)} L {num(x)} {num(y + h)} Z", INDIGO.light)
    cloud(a, x + w * 0.3, y + h * 0.22, h * 0.1, Mat("paper", dark="stone", base="cream", light="cream"))
    cloud(a, x + w * 0.7, y + h * 0.16, h * 0.08, Mat("paper", dark="stone", base="cream", light="cream"))
    a.fill(ellipse_d(x + w * 0.85, y + h * 0.18, h * 0.07, h * 0.07), LACQUER.base)
    a.stroke(rrect_d(x, y, w, h, 0), ROSEWOOD.dark, width=a.small)


def scroll(a, x, y, w, h, kind_, rnd):
    """A hanging scroll: calligraphy columns or a painted branch."""
    a.stroke(line_d([(x + w * 0.2, y - 14), (x + w / 2, y - 30), (x + w * 0.8, y - 14)]), WOOD.dark, width=a.trim)
    a.panel(x - 4, y - 14, w + 8, 12, ROSEWOOD, r=6, band=False, lip=False)
    a.fill(rrect_d(x, y, w, h, 0), "paper_shade")
    a.fill(rrect_d(x + 6, y + 8, w - 12, h - 16, 0), "paper_light")
    if kind_ == "text":
        cols = max(2, int((w - 12) / 22))
        for c in range(cols):
            cx = x + w - 18 - c * (w - 24) / max(1, cols - 1) if cols > 1 else x + w / 2
            yy = y + 16
            while yy < y + h - 26:
                a.stroke(line_d([(cx - 5, yy), (cx + 5, yy + 3)]), "ink", width=2.5)
                a.stroke(line_d([(cx, yy - 2), (cx - 2, yy + 10)]), "ink", width=2.5)
                yy += 20
        a.fill(rrect_d(x + 10, y + h - 28, 10, 10, 1), LACQUER.base)
    else:
        a.stroke(f"M {num(x + 10)} {num(y + h - 20)} Q {num(x + w * 0.4)} {num(y + h * 0.5)} {num(x + w - 10)} {num(y + 24)}",
                 WOOD.dark, width=3)
        for i in range(5):
            t = (i + 1) / 6
            blossom(a, x + 10 + (w - 20) * t, y + h - 20 - (h - 44) * t + rnd.uniform(-8, 8), 7, ROSE)
    a.panel(x - 6, y + h, w + 12, 12, ROSEWOOD, r=6, band=False, lip=False)


def wall_earth(a, rnd, mat=CLAY):
    a.fill(rrect_d(0, 0, a.w, a.h, 0), mat.base)
    patches(a, rnd, 9, mat.light, 70)
    patches(a, rnd, 5, mat.dark, 40)
    # bricks where the render has fallen away
    for _ in range(3):
        x, y = rnd.uniform(80, a.w - 200), rnd.uniform(60, a.h - 220)
        bricks(a, x, y, x + 120, y + 70, 40, 20, RED_BRICK, "clay_dark", rnd, 0.3)
        a.stroke(poly([(x - 4, y - 4), (x + 124, y - 4), (x + 124, y + 74), (x - 4, y + 74)]), mat.dark, width=a.small)
    cracks(a, rnd, 6, mat.dark, 110)
    a.fill(rrect_d(0, a.h - 26, a.w, 26, 0), mat.dark)


def wall_plaster(a, rnd, mat=PLASTER):
    a.fill(rrect_d(0, 0, a.w, a.h, 0), mat.base)
    for _ in range(14):
        x, y = rnd.uniform(0, a.w), rnd.uniform(0, a.h - 60)
        a.stroke(f"M {num(x)} {num(y)} q 30 -8 60 0", "paper", width=a.small)
    cracks(a, rnd, 2, "wood_light", 60)
    skirting(a, a.h, WOOD, 28)


def wall_lime(a, rnd, dado=WOOD):
    a.fill(rrect_d(0, 0, a.w, a.h, 0), "paper_light")
    a.fill(rrect_d(0, 0, a.w, 36, 0), "paper")
    rail(a, 36, WOOD, 12)
    dado_y = a.h * 0.62
    # a panelled dado below a rail
    a.fill(rrect_d(0, dado_y, a.w, a.h - dado_y, 0), dado.base)
    n = 8
    for i in range(n):
        x = i * a.w / n
        a.panel(x + 14, dado_y + 16, a.w / n - 28, a.h - dado_y - 48, dado, lip=False, band=True)
    rail(a, dado_y - 12, dado, 14)
    skirting(a, a.h, dado, 22)
    posts(a, WOOD, 2)


def wall_mural(a, rnd, dado=LACQUER):
    wall_lime(a, rnd, dado)
    lotus_frieze(a, 56, 30, JADE, ROSE)
    for i in range(3):
        w = a.w / 3 - 90
        mural(a, i * a.w / 3 + 45, 110, w, a.h * 0.62 - 150, rnd)


def wall_gold(a, rnd):
    a.fill(rrect_d(0, 0, a.w, a.h, 0), "paper")
    # gold dust
    for _ in range(120):
        a.fill(ellipse_d(rnd.uniform(0, a.w), rnd.uniform(40, a.h * 0.6), 2, 2), "gold_light")
    a.fill(rrect_d(0, 0, a.w, 40, 0), LACQUER.base)
    for i in range(14):
        cloud(a, 40 + i * a.w / 13, 30, 14, GOLD)
    rail(a, 40, GOLD, 10)
    # a medallion of lotus in each bay
    for i in range(3):
        cx = (i + 0.5) * a.w / 3
        cy = a.h * 0.33
        a.path(ellipse_d(cx, cy, 90, 90), fill=GOLD.light, stroke=GOLD.dark, width=a.small)
        for k in range(8):
            ang = math.radians(k * 45)
            a.path(ellipse_d(cx + math.cos(ang) * 50, cy + math.sin(ang) * 50, 26, 26), fill=GOLD.base,
                   stroke=GOLD.dark, width=a.trim)
        a.path(ellipse_d(cx, cy, 34, 34), fill=LACQUER.base, stroke=GOLD.dark, width=a.small)
        blossom(a, cx, cy, 24, GOLD)
    dado_y = a.h * 0.62
    a.fill(rrect_d(0, dado_y, a.w, a.h - dado_y, 0), LACQUER.base)
    for i in range(8):
        x = i * a.w / 8
        a.panel(x + 14, dado_y + 16, a.w / 8 - 28, a.h - dado_y - 48, LACQUER, lip=False)
        a.stroke(rrect_d(x + 22, dado_y + 24, a.w / 8 - 44, a.h - dado_y - 64, 6), GOLD.base, width=a.trim)
        cloud(a, x + a.w / 16, dado_y + (a.h - dado_y) * 0.45, 16, GOLD)
    rail(a, dado_y - 12, GOLD, 14)
    skirting(a, a.h, ROSEWOOD, 22)
    posts(a, LACQUER, 2)
    for i in (1, 2):
        x = a.w * i / 3
        for y in (60, dado_y - 30):
            a.stud(x, y, 7)


def wall_paper(a, rnd, pattern=None):
    a.fill(rrect_d(0, 0, a.w, a.h, 0), "paper")
    sheet = a.w / 9
    for i in range(10):
        a.stroke(line_d([(i * sheet, 0), (i * sheet, a.h)]), "paper_shade", width=a.small)
    if pattern == "flowers":
        for i in range(9):
            for j in range(5):
                x, y = (i + 0.5 + 0.5 * (j % 2)) * sheet, 40 + j * (a.h - 80) / 5
                blossom(a, x, y, 12, ROSE if (i + j) % 2 else Mat("indigo"))
                leaf(a, x + 10, y + 6, 30, 16, 5)
    skirting(a, a.h, WOOD, 24)
    a.fill(rrect_d(0, 0, a.w, 18, 0), "wood_light")
    a.stroke(line_d([(0, 18), (a.w, 18)]), WOOD.dark, width=a.small)


def wall_boards(a, rnd, mat=WOOD):
    a.fill(rrect_d(0, 0, a.w, a.h, 0), mat.base)
    n = 22
    for i in range(n):
        x = i * a.w / n
        a.fill(rrect_d(x + 4, 0, a.w / n - 14, a.h, 0), mat.light if i % 3 == 0 else mat.base)
        a.stroke(line_d([(x, 0), (x, a.h)]), mat.dark, width=a.small)
        for k in range(2):
            y = rnd.uniform(40, a.h - 80)
            a.stroke(f"M {num(x + 8)} {num(y)} q 6 14 0 30", mat.dark, width=a.trim * 0.8)
    rail(a, a.h * 0.3, mat, 10)
    skirting(a, a.h, Mat("wood", base="wood_dark", light="wood"), 26)


def wall_calligraphy(a, rnd):
    """Scrolls hung in the gaps that a guest room's own wall keeps free (its window, its
    landscape and its shelf hang over every wall look): one between the window and the
    landscape, one over the shelf."""
    wall_lime(a, rnd, WOOD)
    scroll(a, 368, 100, 108, a.h * 0.62 - 170, "text", rnd)
    scroll(a, 752, 56, 112, 150, "painting", rnd)


def wall_brocade(a, rnd):
    a.fill(rrect_d(0, 0, a.w, a.h, 0), LACQUER.base)
    step = 64
    for j in range(int(a.h / step) + 1):
        for i in range(int(a.w / step) + 1):
            x, y = i * step + (step / 2 if j % 2 else 0), j * step + 20
            a.path(poly([(x, y - 16), (x + 16, y), (x, y + 16), (x - 16, y)]), fill=LACQUER.dark)
            a.stud(x, y, 5, GOLD)
    for i in range(3):
        cx = (i + 0.5) * a.w / 3
        a.path(ellipse_d(cx, a.h * 0.38, 70, 70), fill=GOLD.light, stroke=GOLD.dark, width=a.small)
        blossom(a, cx, a.h * 0.38, 44, ROSE, petals=6)
    a.fill(rrect_d(0, 0, a.w, 30, 0), ROSEWOOD.base)
    rail(a, 30, GOLD, 10)
    skirting(a, a.h, ROSEWOOD, 30)
    posts(a, ROSEWOOD, 2)


def wall_ruin(a, rnd):
    """The main hall's wall before repair: plaster off, bricks showing, a fallen beam."""
    bricks(a, 0, 0, a.w, a.h, 64, 30, Mat("roof", base="stone", light="stone_light"), "stone_dark", rnd, 0.06)
    patches(a, rnd, 10, "paper_shade", 110)
    cracks(a, rnd, 5, "stone_dark", 120)
    a.fill(rrect_d(0, a.h - 26, a.w, 26, 0), "stone_dark")


def wall_bricks(a, rnd, mat=BRICK_GREY, mortar="stone_light"):
    bricks(a, 0, 0, a.w, a.h, 64, 30, mat, mortar)
    rail(a, 0, mat, 16)
    skirting(a, a.h, Mat("stone"), 28)


def wall_smoke(a, rnd):
    a.fill(rrect_d(0, 0, a.w, a.h, 0), "stone")
    patches(a, rnd, 10, "stone_light", 80)
    # soot climbing from the hearth side
    for i in range(7):
        x = a.w * 0.22 + rnd.uniform(-120, 120)
        a.fill(ellipse_d(x, a.h * 0.3 + i * 20, 110, 70), "stone_dark", opacity=0.35)
    cracks(a, rnd, 4, "stone_dark")
    a.fill(rrect_d(0, a.h - 24, a.w, 24, 0), "stone_dark")


WALLS = {
    "hall": [wall_earth, wall_plaster, wall_lime, wall_mural, wall_gold],
    "library": [wall_earth, wall_plaster, wall_lime, wall_gold, wall_mural],
    "guest": [wall_paper, wall_boards, lambda a, r: wall_paper(a, r, "flowers"), wall_calligraphy, wall_brocade],
    "mainhall": [wall_ruin, wall_bricks, wall_lime, wall_mural, wall_gold],
    "kitchen": [wall_smoke, wall_plaster, lambda a, r: wall_bricks(a, r, RED_BRICK, "clay_light")],
}


@kind("wall")
def wall(a, look):
    variant = "library" if look.family in ("room8_wall", "room9_wall") else look.variant
    rnd = random.Random(look.family)
    WALLS[variant][look.level - 1](a, rnd)
    a.stroke(rrect_d(0, 0, a.w, a.h, 0), "wood_dark", width=a.small)


ICON_VIEW["wall"] = lambda look: (look.w / 2 - 230, look.h - 380, 460, 380)


# --- floors ------------------------------------------------------------------------------
class Ground:
    """The floor seen from above at the map's angle: rows run across, the joints that
    run back lean toward the middle (rooms) or slant to the left (the guest rooms'
    board)."""

    def __init__(self, a, board):
        self.a, self.board = a, board

    def x(self, x, y):
        """Where a point of the unslanted plan lands: y is 0 at the back, a.h at the front."""
        a = self.a
        if self.board:
            return x + (a.h - y) * 0.73 - a.h * 0.36
        depth = 1 - y / a.h
        return a.w / 2 + (x - a.w / 2) * (1 - 0.12 * depth)

    def quad(self, x0, y0, x1, y1):
        return poly([(self.x(x0, y0), y0), (self.x(x1, y0), y0), (self.x(x1, y1), y1), (self.x(x0, y1), y1)])


def tiles(a, g, tw, th, tone_of, gap=3, stagger=0.0, mat_outline=None, margin=None):
    rows = int(a.h / th) + 2
    for j in range(rows):
        y0 = j * th
        off = (tw * stagger) if j % 2 else 0
        x = -tw * 3 - off
        while x < a.w + tw * 3:
            tone = tone_of(x, j)
            if tone:
                a.fill(g.quad(x + gap / 2, y0 + gap / 2, x + tw - gap / 2, y0 + th - gap / 2), tone)
            x += tw


def floor_earth(a, g, rnd, mat=CLAY, dents=True):
    a.fill(rrect_d(0, 0, a.w, a.h, 0), mat.base)
    for _ in range(40):
        x, y = rnd.uniform(0, a.w), rnd.uniform(0, a.h)
        a.fill(ellipse_d(x, y, rnd.uniform(14, 50), rnd.uniform(5, 14)), mat.light if rnd.random() < 0.5 else mat.dark,
               opacity=0.6)
    if dents:
        for _ in range(12):
            x, y = rnd.uniform(40, a.w - 40), rnd.uniform(40, a.h - 40)
            a.fill(ellipse_d(x, y, rnd.uniform(20, 40), rnd.uniform(6, 12)), mat.dark)
            a.fill(ellipse_d(x + 4, y - 2, rnd.uniform(10, 20), 3), mat.light)
    for _ in range(30):
        a.fill(ellipse_d(rnd.uniform(0, a.w), rnd.uniform(0, a.h), 4, 2.5), "stone")


def floor_rammed(a, g, rnd):
    floor_earth(a, g, rnd, CLAY, dents=False)
    for j in range(1, 12):
        y = j * a.h / 12
        a.stroke(line_d([(g.x(0, y), y), (g.x(a.w, y), y)]), "clay_dark", width=a.trim)


def floor_gravel(a, g, rnd, big=False):
    a.fill(rrect_d(0, 0, a.w, a.h, 0), "stone_dark" if big else "stone")
    n = 700 if big else 1300
    for _ in range(n):
        x, y = rnd.uniform(0, a.w), rnd.uniform(0, a.h)
        r = rnd.uniform(6, 11) if big else rnd.uniform(3, 7)
        tone = rnd.choice(["stone_light", "stone", "cream", "clay_light"] if big else ["stone_light", "stone_dark",
                                                                                      "paper_shade"])
        a.fill(ellipse_d(x, y, r, r * 0.6), tone)
    if big:
        # pebbles laid in rings: a mosaic path
        for k in range(3):
            cx, cy = a.w * (0.2 + 0.3 * k), a.h * 0.5
            for ring in (80, 50):
                for i in range(18):
                    ang = math.radians(i * 20)
                    a.fill(ellipse_d(cx + math.cos(ang) * ring, cy + math.sin(ang) * ring * 0.45, 7, 4), "roof_dark")


def floor_bricks(a, g, rnd, mat=BRICK_GREY, tw=90, th=44, stagger=0.5, mortar="stone_dark"):
    a.fill(rrect_d(0, 0, a.w, a.h, 0), mortar)
    tiles(a, g, tw, th, lambda x, j: mat.base if rnd.random() > 0.2 else mat.light, 4, stagger)


def floor_slabs(a, g, rnd, mat=STONE, joints="stone_dark"):
    a.fill(rrect_d(0, 0, a.w, a.h, 0), joints)
    th = 96
    for j in range(int(a.h / th) + 1):
        x = -200
        while x < a.w + 200:
            w = rnd.uniform(140, 240)
            a.fill(g.quad(x + 3, j * th + 3, x + w - 3, j * th + th - 3), mat.base if rnd.random() > 0.3 else mat.light)
            x += w
    for _ in range(5):
        x, y = rnd.uniform(0, a.w), rnd.uniform(0, a.h)
        a.stroke(line_d([(x, y), (x + 30, y + 12), (x + 44, y + 8)]), joints, width=a.trim)


def floor_marble(a, g, rnd, tone1="cream", tone2="paper_light", vein="stone_light"):
    a.fill(rrect_d(0, 0, a.w, a.h, 0), "stone")
    tiles(a, g, 160, 100, lambda x, j: tone1 if (int((x + 480) / 160) + j) % 2 else tone2, 3)
    for _ in range(22):
        x, y = rnd.uniform(0, a.w), rnd.uniform(0, a.h)
        a.stroke(f"M {num(x)} {num(y)} q 20 10 40 -4 t 40 6", vein, width=a.trim)


def floor_planks(a, g, rnd, mat=WOOD, width=52):
    a.fill(rrect_d(0, 0, a.w, a.h, 0), mat.dark)
    rows = int(a.h / width) + 1
    for j in range(rows):
        x = -rnd.uniform(0, 300) - 300
        while x < a.w + 300:
            length = rnd.uniform(260, 420)
            tone = mat.base if rnd.random() > 0.3 else mat.light
            a.fill(g.quad(x + 2, j * width + 2, x + length - 2, j * width + width - 2), tone)
            gx = x + rnd.uniform(40, length - 60)
            yy = j * width + width * 0.5
            a.stroke(line_d([(g.x(gx, yy), yy), (g.x(gx + 50, yy - 2), yy - 2)]), mat.dark, width=a.trim * 0.8)
            x += length


def floor_square(a, g, rnd):
    floor_bricks(a, g, rnd, Mat("stone"), 120, 80, 0.0, "stone_dark")


def floor_long_bricks(a, g, rnd):
    floor_bricks(a, g, rnd, BRICK_GREY, 140, 36, 0.5, "stone_dark")


def floor_gold_bricks(a, g, rnd):
    a.fill(rrect_d(0, 0, a.w, a.h, 0), "ink")
    tiles(a, g, 130, 86, lambda x, j: "roof_dark" if (int((x + 390) / 130) + j) % 2 else "roof", 3)
    for _ in range(40):
        x, y = rnd.uniform(0, a.w), rnd.uniform(0, a.h)
        a.stroke(line_d([(x, y), (x + 26, y - 4)]), "gold_light", width=a.trim, opacity=0.7)
    # a gilt border round the middle
    a.stroke(g.quad(a.w * 0.2, a.h * 0.15, a.w * 0.8, a.h * 0.85), "gold", width=a.small + 2)


def floor_bluestone(a, g, rnd):
    floor_slabs(a, g, rnd, Mat("roof", base="roof_light", light="stone_light"), "roof_dark")


def floor_flower_tiles(a, g, rnd):
    a.fill(rrect_d(0, 0, a.w, a.h, 0), "wood_light")
    size = 86
    tiles(a, g, size, size * 0.7, lambda x, j: "paper" if (int((x + 400) / size) + j) % 2 else "paper_shade", 3)
    for j in range(int(a.h / (size * 0.7)) + 1):
        for i in range(-4, int(a.w / size) + 4):
            if (i + j) % 2:
                continue
            cx, cy = i * size + size / 2, j * size * 0.7 + size * 0.35
            x = g.x(cx, cy)
            if -20 < x < a.w + 20:
                a.path(poly([(x, cy - 18), (x + 14, cy), (x, cy + 18), (x - 14, cy)]), fill=INDIGO.base)
                a.fill(ellipse_d(x, cy, 5, 4), "gold")


def floor_rosewood(a, g, rnd):
    floor_planks(a, g, rnd, ROSEWOOD, 46)


def floor_sandal(a, g, rnd):
    floor_planks(a, g, rnd, Mat("rosewood", dark="rosewood_dark", base="rosewood_light", light="clay_light"), 48)


FLOORS = {
    "hall": [floor_earth, floor_gravel, floor_bricks, floor_slabs, floor_marble],
    "library": [floor_earth, floor_planks, floor_sandal, floor_bricks, floor_marble],
    "guest": [floor_rammed, floor_planks, floor_bricks, floor_rosewood, floor_flower_tiles],
    "mainhall": [floor_earth, floor_bricks, floor_square, floor_marble, floor_gold_bricks],
    "kitchen": [floor_earth, lambda a, g, r: floor_gravel(a, g, r, big=True), floor_bluestone],
}


@kind("floor")
def floor(a, look):
    variant = look.variant
    if look.family in ("room8_floor", "room9_floor"):
        variant = "library"
    if look.family == "room7_floor":
        variant = "hall"
    rnd = random.Random(look.family)
    g = Ground(a, look.variant == "guest")
    a.clip(rrect_d(0, 0, a.w, a.h, 0))
    fn = FLOORS[variant][look.level - 1]
    if look.family == "room7_floor" and look.level == 3:
        fn = floor_long_bricks
    fn(a, g, rnd)
    # the far edge lies in the wall's shadow
    a.fill(rrect_d(0, 0, a.w, 18, 0), "ink", opacity=0.2)
    a.end()


ICON_VIEW["floor"] = lambda look: (look.w / 2 - 230, look.h / 2 - 190, 460, 380)


# --- windows -------------------------------------------------------------------------
@kind("window")
def window(a, look):
    """A wide window high in the wall: a frame, its lattice and what fills the panes."""
    t = look.tier
    frame = [RAW, WOOD, WOOD, LACQUER, ROSEWOOD][t]
    x0, y0, w, h = 6, 8, a.w - 12, a.h - 16
    a.panel(x0, y0, w, h, frame, r=4)
    ix, iy, iw, ih = x0 + 14, y0 + 14, w - 28, h - 30
    pane = ["paper_shade", "paper_light", "paper_light", "paper", GLASS.base][t]
    a.fill(rrect_d(ix, iy, iw, ih, 0), pane)
    if t == 4:
        # coloured glass in the lattice
        for i in range(6):
            for j in range(3):
                tone = [GLASS.light, "gold_light", ROSE.light][(i + j) % 3]
                a.fill(rrect_d(ix + i * iw / 6 + 3, iy + j * ih / 3 + 3, iw / 6 - 6, ih / 3 - 6, 0), tone)
    a.fill(rrect_d(ix, iy, iw * 0.3, ih * 0.35, 0), "cream", opacity=0.5)
    if t == 0:
        # torn paper: holes to the dark behind
        for hx, hy, r in ((0.25, 0.4, 0.12), (0.62, 0.6, 0.09), (0.8, 0.3, 0.07)):
            a.fill(poly([(ix + iw * hx + math.cos(k) * iw * r * (0.6 + 0.4 * (i % 2)),
                          iy + ih * hy + math.sin(k) * ih * r * 1.6 * (0.6 + 0.4 * (i % 2)))
                         for i, k in enumerate([q * math.pi / 4 for q in range(8)])]), "ink", opacity=0.75)
    lat = frame.dark
    if t <= 1:
        for i in range(1, 6):
            a.stroke(line_d([(ix + iw * i / 6, iy), (ix + iw * i / 6, iy + ih)]), lat, width=a.small)
        a.stroke(line_d([(ix, iy + ih / 2), (ix + iw, iy + ih / 2)]), lat, width=a.small)
    elif t == 2:
        # a lattice of squares set on the diagonal
        step = ih / 2
        k = -int(iw / step) - 2
        a.clip(rrect_d(ix, iy, iw, ih, 0))
        while k * step < iw + ih:
            a.stroke(line_d([(ix + k * step, iy), (ix + k * step + ih, iy + ih)]), lat, width=a.small)
            a.stroke(line_d([(ix + k * step + ih, iy), (ix + k * step, iy + ih)]), lat, width=a.small)
            k += 1
        a.end()
    else:
        # carved frames: a border inside the frame, a round opening with a flower lattice
        a.stroke(rrect_d(ix + 6, iy + 6, iw - 12, ih - 12, 4), lat, width=a.small)
        for i in (1, 2):
            a.stroke(line_d([(ix + iw * i / 3, iy), (ix + iw * i / 3, iy + ih)]), lat, width=a.small)
        for i in range(3):
            cx, cy = ix + iw * (i + 0.5) / 3, iy + ih / 2
            r = min(iw / 6, ih / 2) - 8
            a.stroke(ellipse_d(cx, cy, r, r), lat, width=a.small)
            for k in range(4):
                ang = math.radians(45 + k * 90)
                a.stroke(line_d([(cx, cy), (cx + math.cos(ang) * r, cy + math.sin(ang) * r)]), lat, width=a.trim)
            if t == 4 or i == 1:
                a.stud(cx, cy, 5, GOLD)
    a.outline(rrect_d(ix, iy, iw, ih, 0), frame, width=a.small)
    # the sill
    a.panel(x0 - 4, y0 + h - 12, w + 8, 14, frame, r=3, band=False)
    if t >= 3:
        a.dots([(x0 + 10, y0 + 8), (x0 + w - 10, y0 + 8)], 4)
        a.stroke(rrect_d(x0 + 5, y0 + 5, w - 10, h - 20, 3), GOLD.base, width=a.trim)


# --- fences ---------------------------------------------------------------------------
@kind("fence")
def fence(a, look):
    """The rail between the visitors and the guardian kings, in front of a pair of them."""
    t = look.tier
    if look.variant == "east":
        a.mirror_x(a.w / 2)
    foot = a.h - 6
    a.shadow(a.w / 2, foot, a.w / 2 - 6, 6)
    if t == 0:
        # rotten pickets, some broken, one fallen
        rnd = random.Random(2)
        a.panel(8, foot - a.h * 0.62, a.w - 16, 10, RAW, r=2, band=False)
        for i in range(9):
            x = 14 + i * (a.w - 28) / 8
            top = foot - a.h * rnd.uniform(0.55, 0.85)
            if i in (3, 6):
                top = foot - a.h * 0.35
            a.solid(poly([(x - 6, foot), (x + 6, foot), (x + 6, top + 6), (x, top), (x - 6, top + 4)]), RAW)
        a.solid(poly([(a.w * 0.35, foot - 2), (a.w * 0.62, foot - 10), (a.w * 0.63, foot - 3), (a.w * 0.36, foot + 3)]),
                RAW)
    elif t == 1:
        # woven bamboo between posts
        a.solid(rrect_d(10, foot - a.h * 0.7, a.w - 20, a.h * 0.62, 4), STRAW)
        a.clip(rrect_d(10, foot - a.h * 0.7, a.w - 20, a.h * 0.62, 4))
        for i in range(-6, 30):
            x = i * 16
            a.stroke(line_d([(x, foot), (x + 40, foot - a.h)]), STRAW.dark, width=a.trim)
            a.stroke(line_d([(x + 40, foot), (x, foot - a.h)]), STRAW.light, width=a.trim)
        a.end()
        a.outline(rrect_d(10, foot - a.h * 0.7, a.w - 20, a.h * 0.62, 4), STRAW)
        for x in (12, a.w / 2, a.w - 12):
            a.panel(x - 6, foot - a.h * 0.82, 12, a.h * 0.8, STRAW, r=5, band=False)
    elif t == 2:
        # a plank rail on posts
        a.panel(10, foot - a.h * 0.62, a.w - 20, a.h * 0.2, WOOD, r=3)
        a.panel(10, foot - a.h * 0.3, a.w - 20, a.h * 0.14, WOOD, r=3, band=False)
        for i in range(4):
            x = 14 + i * (a.w - 28) / 3
            a.panel(x - 8, foot - a.h * 0.82, 16, a.h * 0.8, WOOD, r=3)
            a.path(ellipse_d(x, foot - a.h * 0.84, 9, 5), fill=WOOD.light, stroke=WOOD.dark, width=a.small)
    elif t == 3:
        # a low wall of dressed stone with a coping
        a.solid(rrect_d(8, foot - a.h * 0.62, a.w - 16, a.h * 0.6, 2), STONE)
        bricks(a, 10, foot - a.h * 0.6, a.w - 10, foot - 2, 48, 22, STONE, "stone_dark")
        a.panel(2, foot - a.h * 0.72, a.w - 4, a.h * 0.14, STONE, r=3)
        a.outline(rrect_d(8, foot - a.h * 0.62, a.w - 16, a.h * 0.6, 2), STONE)
    else:
        # a carved balustrade: lotus-topped posts, pierced panels, a gilt edge
        a.panel(6, foot - a.h * 0.14, a.w - 12, a.h * 0.12, MARBLE, r=2, band=False)
        a.panel(6, foot - a.h * 0.64, a.w - 12, a.h * 0.1, MARBLE, r=3)
        for i in range(3):
            x0 = 18 + i * (a.w - 36) / 3
            w = (a.w - 36) / 3
            a.panel(x0 + 6, foot - a.h * 0.52, w - 12, a.h * 0.36, MARBLE, r=3, band=False)
            a.path(ellipse_d(x0 + w / 2, foot - a.h * 0.34, w * 0.22, a.h * 0.12), fill="stone", stroke="stone_dark",
                   width=a.trim)
            cloud_small(a, x0 + w / 2, foot - a.h * 0.33, a.h * 0.08)
        for i in range(4):
            x = 14 + i * (a.w - 28) / 3
            a.panel(x - 8, foot - a.h * 0.8, 16, a.h * 0.78, MARBLE, r=3)
            for k in range(3):
                ang = math.radians(200 + k * 70)
                a.path(ellipse_d(x + math.cos(ang) * 6, foot - a.h * 0.86 + math.sin(ang) * 3, 6, 8), fill="cream",
                       stroke="stone", width=a.trim)
            a.stud(x, foot - a.h * 0.9, 3.5)
        a.stroke(line_d([(10, foot - a.h * 0.64), (a.w - 10, foot - a.h * 0.64)]), GOLD.base, width=a.trim)
    if look.variant == "east":
        a.end()


def cloud_small(a, x, y, s):
    a.stroke(f"M {num(x - s)} {num(y)} q {num(s * 0.5)} {num(-s)} {num(s)} 0 q {num(s * 0.5)} {num(-s)} {num(s)} 0",
             "stone_dark", width=a.trim)


"""The item icons: what the farm, the kitchen, the workshop and the begging trips bring
in, and the gifts and materials the shop asks for, each a small still life in the
icon rules (120 x 120, 6 px margin, wood_dark outlines at 4 px, a ground shadow)."""
import math

from kinds.lights import flame
from kinds.plants import blade, blossom, leaf
from kinds.vessels import Body, blue_and_white, draw_body
from kit import (BRONZE, CLAY, COPPER, GLASS, GOLD, INDIGO, JADE, LACQUER, LEAF, ROSE, PORCELAIN, ROSEWOOD, STONE,
                 STRAW, WOOD, Art, Mat, ellipse_d, line_d, num, poly, rrect_d)

OUT = Mat("wood", dark="wood_dark", base="wood", light="wood_light")
EARTH = Mat("clay", dark="clay_dark", base="clay", light="clay_light")
POTATO = Mat("straw", dark="wood_dark", base="straw", light="straw_light")
SWEET = Mat("rose", dark="rosewood_dark", base="rose_dark", light="rose")
WHITE = Mat("paper", dark="stone_dark", base="cream", light="cream")
GREEN = Mat("leaf", dark="wood_dark", base="leaf", light="leaf_light")
RED_BRICK = Mat("clay", dark="clay_dark", base="lacquer_dark", light="clay")
BLUE_BRICK = Mat("roof", dark="roof_dark", base="roof_light", light="stone_light")
PAPER_WOOD = Mat("wood", dark="wood_dark", base="wood_light", light="paper_shade")

ITEMS = {}


def item(name):
    def register(fn):
        ITEMS[name] = fn
        return fn
    return register


def blob(a, cx, cy, rx, ry, mat, lumps=0.08, seed=0):
    """A rounded lump (a potato, a clod, a stone), lit at the top left."""
    pts = []
    for i in range(16):
        t = 2 * math.pi * i / 16
        k = 1 + lumps * math.sin(3 * t + seed) + lumps * 0.5 * math.cos(5 * t + seed * 2)
        pts.append((cx + math.cos(t) * rx * k, cy + math.sin(t) * ry * k))
    d = smooth_closed(pts)
    a.solid(d, mat)
    a.fill(ellipse_d(cx - rx * 0.35, cy - ry * 0.4, rx * 0.35, ry * 0.2), mat.light)
    a.outline(d, mat)
    return d


def smooth_closed(pts):
    """A closed curve through the midpoints of a polygon, with its corners as controls."""
    n = len(pts)
    mids = [((pts[i][0] + pts[(i + 1) % n][0]) / 2, (pts[i][1] + pts[(i + 1) % n][1]) / 2) for i in range(n)]
    d = f"M {num(mids[-1][0])} {num(mids[-1][1])}"
    for i in range(n):
        d += f" Q {num(pts[i][0])} {num(pts[i][1])} {num(mids[i][0])} {num(mids[i][1])}"
    return d + " Z"


def steam(a, x, y, n=3):
    for k in range(n):
        xx = x + (k - (n - 1) / 2) * 12
        a.stroke(f"M {num(xx)} {num(y)} c -6 -6 6 -10 0 -16 c -5 -5 5 -8 1 -13", "stone_light", width=3)


def bowl(a, cx, cy, rx, ware=PORCELAIN, filling=None, heap=0.0):
    """A bowl seen from the front and a little above: its mouth an ellipse at cy holding
    what fills it (heaped above the rim by `heap` of the radius), its body below."""
    a.shadow(cx, cy + rx * 0.72, rx * 0.8, 6)
    a.path(f"M {num(cx - rx)} {num(cy)} Q {num(cx - rx)} {num(cy + rx * 0.7)} {num(cx)} {num(cy + rx * 0.72)} "
           f"Q {num(cx + rx)} {num(cy + rx * 0.7)} {num(cx + rx)} {num(cy)} Z", fill=ware.base, stroke="wood_dark", width=4)
    a.fill(f"M {num(cx - rx * 0.8)} {num(cy + 8)} Q {num(cx - rx * 0.6)} {num(cy + rx * 0.5)} {num(cx - rx * 0.2)} "
           f"{num(cy + rx * 0.6)} Q {num(cx - rx * 0.55)} {num(cy + rx * 0.4)} {num(cx - rx * 0.62)} {num(cy + 8)} Z",
           ware.light if ware is not PORCELAIN else "paper_light")
    a.panel(cx - rx * 0.32, cy + rx * 0.66, rx * 0.64, 8, ware, r=3, band=False, lip=False)
    if ware is PORCELAIN:
        a.stroke(f"M {num(cx - rx * 0.88)} {num(cy + 12)} Q {num(cx)} {num(cy + 24)} {num(cx + rx * 0.88)} {num(cy + 12)}",
                 INDIGO.base, width=3)
    a.path(ellipse_d(cx, cy, rx, rx * 0.28), fill=ware.base, stroke="wood_dark", width=4)
    if filling:
        top = Mat(filling[0], dark=filling[1], base=filling[2], light=filling[3])
        a.path(f"M {num(cx - rx * 0.88)} {num(cy)} Q {num(cx - rx * 0.7)} {num(cy - rx * (0.2 + heap))} {num(cx)} "
               f"{num(cy - rx * (0.22 + heap))} Q {num(cx + rx * 0.7)} {num(cy - rx * (0.2 + heap))} {num(cx + rx * 0.88)} "
               f"{num(cy)} Q {num(cx)} {num(cy + rx * 0.22)} {num(cx - rx * 0.88)} {num(cy)} Z", fill=top.base,
               stroke=top.dark, width=2.5)
        a.fill(ellipse_d(cx - rx * 0.3, cy - rx * (0.08 + heap * 0.5), rx * 0.25, rx * 0.06), top.light)


def plate(a, cx, cy, rx, ware=PORCELAIN):
    a.shadow(cx, cy + 8, rx * 0.9, 6)
    a.path(ellipse_d(cx, cy, rx, rx * 0.36), fill=ware.base, stroke="wood_dark", width=4)
    a.path(ellipse_d(cx, cy - 2, rx * 0.72, rx * 0.24), fill="paper_light", stroke=ware.dark, width=2)


def dish_pile(a, cx, cy, count, mat, shape="slice"):
    for i in range(count):
        ang = i * 2 * math.pi / count
        x, y = cx + math.cos(ang) * 14, cy - 4 + math.sin(ang) * 5
        if shape == "slice":
            a.path(ellipse_d(x, y, 11, 6), fill=mat.base, stroke=mat.dark, width=2.5)
            a.fill(ellipse_d(x - 3, y - 2, 5, 2), mat.light)
        else:
            a.path(rrect_d(x - 9, y - 9, 18, 14, 2), fill=mat.base, stroke=mat.dark, width=2.5)
            a.fill(rrect_d(x - 7, y - 8, 14, 4, 1), mat.light)


def bolt(a, cx, cy, mat, stripe=None):
    """A bolt of cloth: a roll lying on its side, the loose end hanging over the front."""
    a.shadow(cx, cy + 34, 40, 6)
    a.path(rrect_d(cx - 42, cy - 22, 84, 48, 22), fill=mat.base, stroke="wood_dark", width=4)
    a.fill(rrect_d(cx - 32, cy - 16, 56, 8, 4), mat.light)
    a.path(ellipse_d(cx + 30, cy + 2, 14, 24), fill=mat.light, stroke="wood_dark", width=4)
    a.path(ellipse_d(cx + 30, cy + 2, 6, 10), fill=mat.dark, stroke="wood_dark", width=2)
    a.path(poly([(cx - 20, cy + 24), (cx + 12, cy + 24), (cx + 8, cy + 44), (cx - 24, cy + 40)]), fill=mat.base,
           stroke="wood_dark", width=3)
    if stripe:
        a.stroke(line_d([(cx - 36, cy + 4), (cx + 16, cy + 4)]), stripe, width=4)


def paint_pot(a, tone_mat, sparkle=False):
    a.shadow(60, 106, 34, 6)
    a.path(f"M 26 56 L 32 100 Q 60 108 88 100 L 94 56 Z", fill=STONE.base, stroke="wood_dark", width=4)
    a.fill("M 34 62 L 38 96 L 44 97 L 40 62 Z", "stone_light")
    a.path(ellipse_d(60, 56, 34, 9), fill=tone_mat.base, stroke="wood_dark", width=4)
    a.fill(ellipse_d(52, 54, 14, 3), tone_mat.light)
    a.path("M 26 60 q -6 18 2 26", stroke=tone_mat.base, width=6)
    # the brush resting across
    a.path(line_d([(40, 50), (98, 16)]), stroke="wood_dark", width=9)
    a.path(line_d([(40, 50), (98, 16)]), stroke="straw", width=5)
    a.path(poly([(32, 56), (44, 44), (50, 52), (40, 60)]), fill=tone_mat.base, stroke="wood_dark", width=3)
    if sparkle:
        for x, y in ((84, 70), (70, 40), (100, 44)):
            a.path(f"M {x} {y - 7} L {x + 2} {y - 2} L {x + 7} {y} L {x + 2} {y + 2} L {x} {y + 7} L {x - 2} {y + 2} "
                   f"L {x - 7} {y} L {x - 2} {y - 2} Z", fill="gold_light", stroke="gold_dark", width=1.5)


# --- the farm --------------------------------------------------------------------------
@item("4001")
def potato(a):
    a.shadow(60, 100, 40, 7)
    blob(a, 52, 72, 34, 26, POTATO, 0.07, 1)
    blob(a, 80, 84, 22, 16, POTATO, 0.08, 3)
    for x, y in ((40, 66), (60, 80), (50, 60), (84, 82)):
        a.fill(ellipse_d(x, y, 3, 2), "wood_dark")


@item("4002")
def cucumber(a):
    a.shadow(60, 102, 42, 6)
    d = "M 18 84 Q 20 70 40 62 Q 70 50 96 32 Q 106 28 104 40 Q 92 64 60 82 Q 36 96 24 94 Q 16 92 18 84 Z"
    a.solid(d, JADE)
    a.fill("M 30 76 Q 50 64 86 42 Q 60 62 34 80 Z", JADE.light)
    for x, y in ((40, 78), (56, 70), (72, 58), (86, 48), (50, 84), (66, 74)):
        a.fill(ellipse_d(x, y, 2, 2), JADE.dark)
    a.outline(d, JADE)
    blossom(a, 104, 30, 9, Mat("gold"), 5)
    a.stroke("M 20 88 q -8 4 -10 -4", LEAF.dark, width=3)


def root_veg(a, body_mat, tip, leaves_at=(34, 30)):
    d = f"M 20 28 Q 40 20 56 36 Q 80 60 {tip[0]} {tip[1]} Q 70 82 44 60 Q 22 46 20 28 Z"
    for ang in (-150, -120, -95):
        blade(a, leaves_at[0], leaves_at[1], ang, 28, -4, GREEN, width=7)
    a.solid(d, body_mat)
    a.fill("M 28 32 Q 42 28 52 40 Q 40 36 30 40 Z", body_mat.light)
    for k in range(3):
        x, y = 44 + k * 12, 46 + k * 12
        a.stroke(f"M {x - 6} {y + 4} q 6 -3 10 2", body_mat.dark, width=2)
    a.outline(d, body_mat)


@item("4003")
def radish(a):
    a.shadow(70, 104, 30, 6)
    root_veg(a, Mat("lacquer", dark="lacquer_dark", base="lacquer_light", light="robe_light"), (100, 106))


@item("4210")
def white_radish(a):
    a.shadow(70, 104, 30, 6)
    root_veg(a, WHITE, (104, 104))


@item("4211")
def sweet_potato(a):
    a.shadow(60, 100, 42, 7)
    d = smooth_closed([(20, 70), (30, 52), (56, 46), (88, 52), (104, 66), (96, 84), (64, 90), (32, 86)])
    a.solid(d, SWEET)
    a.fill(ellipse_d(44, 58, 18, 5), SWEET.light)
    a.outline(d, SWEET)
    a.stroke("M 102 68 q 8 2 10 -6", "rosewood_dark", width=3)
    a.stroke("M 22 72 q -8 0 -10 6", "rosewood_dark", width=3)


@item("4004")
def cabbage(a):
    a.shadow(60, 104, 36, 7)
    outer = Mat("leaf", dark="leaf_dark", base="leaf_light", light="paper_light")
    for dx, k in ((-22, -1), (22, 1)):
        d = f"M 60 100 Q {60 + dx * 1.9} 86 {60 + dx * 1.5} 40 Q {60 + dx * 0.8} 18 60 20 Z"
        a.solid(d, outer)
    d = "M 42 100 Q 34 60 46 26 Q 60 12 74 26 Q 86 60 78 100 Z"
    a.solid(d, Mat("paper", dark="leaf_dark", base="paper_light", light="cream"))
    a.stroke("M 60 98 L 60 30", "leaf_light", width=4)
    a.stroke("M 60 70 q -10 -6 -14 -18 M 60 56 q 10 -6 12 -16", "leaf_light", width=3)
    a.path("M 40 40 Q 60 24 80 40 Q 76 22 60 18 Q 44 22 40 40 Z", fill=LEAF.light, stroke=LEAF.dark, width=3)


@item("4005")
def sesame(a):
    plate(a, 58, 86, 40, Mat("wood", dark="wood_dark", base="wood_light", light="paper_shade"))
    for i in range(40):
        ang = i * 2.4
        r = 4 + (i % 7) * 3.6
        x, y = 58 + math.cos(ang) * r, 82 + math.sin(ang) * r * 0.32
        a.fill(ellipse_d(x, y, 2.6, 1.6), "cream" if i % 3 else "paper_shade")
    # a dried pod on its stalk
    a.stroke("M 84 76 Q 96 46 92 20", GREEN.dark, width=4)
    for y in (30, 44):
        a.path(ellipse_d(96, y, 7, 11), fill="straw", stroke=STRAW.dark, width=3)


@item("4006")
def peanut(a):
    a.shadow(60, 102, 40, 6)
    shell = Mat("straw", dark="wood_dark", base="straw_light", light="paper_light")
    for cx, cy, ang in ((46, 64, -30), (78, 78, 20)):
        a.begin(f"rotate({ang} {cx} {cy})")
        d = (f"M {cx - 26} {cy} Q {cx - 26} {cy - 16} {cx - 12} {cy - 14} Q {cx} {cy - 8} {cx + 12} {cy - 14} "
             f"Q {cx + 26} {cy - 16} {cx + 26} {cy} Q {cx + 26} {cy + 16} {cx + 12} {cy + 14} Q {cx} {cy + 8} "
             f"{cx - 12} {cy + 14} Q {cx - 26} {cy + 16} {cx - 26} {cy} Z")
        a.solid(d, shell)
        for k in range(-2, 3):
            a.stroke(f"M {cx + k * 9} {cy - 10} L {cx + k * 9} {cy + 10}", STRAW.base, width=2)
        a.outline(d, shell)
        a.end()
    for x in (30, 42):
        a.path(ellipse_d(x, 96, 7, 5), fill="lacquer_light", stroke="lacquer_dark", width=2.5)


@item("4007")
def mushroom(a):
    a.shadow(60, 104, 40, 7)
    cap = Mat("wood", dark="wood_dark", base="wood", light="wood_light")
    for cx, cy, r in ((44, 60, 28), (82, 74, 20)):
        a.path(rrect_d(cx - r * 0.3, cy, r * 0.6, 104 - cy - 4, r * 0.2), fill="cream", stroke="wood_dark", width=4)
        d = f"M {cx - r} {cy + 4} Q {cx - r} {cy - r * 0.9} {cx} {cy - r * 0.92} Q {cx + r} {cy - r * 0.9} {cx + r} {cy + 4} Z"
        a.solid(d, cap)
        a.fill(ellipse_d(cx - r * 0.35, cy - r * 0.45, r * 0.3, r * 0.14), cap.light)
        for k in range(3):
            a.fill(ellipse_d(cx - r * 0.4 + k * r * 0.4, cy - r * 0.15, r * 0.08, r * 0.05), "paper_shade")
        a.outline(d, cap)


@item("4008")
def wheat(a):
    a.shadow(60, 106, 30, 6)
    ears = [(-18, -14), (-6, -20), (6, -22), (18, -14), (0, -8)]
    for dx, dy in ears:
        a.stroke(line_d([(60, 100), (60 + dx, 50 + dy)]), STRAW.dark, width=4)
        a.stroke(line_d([(60, 100), (60 + dx, 50 + dy)]), "straw", width=2)
    for dx, dy in ears:
        x, y = 60 + dx * 1.05, 40 + dy
        for k in range(4):
            for s in (-1, 1):
                a.path(ellipse_d(x + s * 5, y + k * 8 - 8, 4, 6), fill="straw", stroke=STRAW.dark, width=2)
        a.stroke(line_d([(x, y - 14), (x + dx * 0.2, y - 28)]), STRAW.dark, width=1.5)
    a.path(rrect_d(48, 78, 24, 9, 3), fill=LACQUER.base, stroke=LACQUER.dark, width=3)


@item("4009")
def soybean(a):
    a.shadow(60, 102, 40, 6)
    pod = Mat("jade", dark="jade_dark", base="jade_light", light="leaf_light")
    for cx, cy, ang in ((50, 58, -25), (74, 72, 15)):
        a.begin(f"rotate({ang} {cx} {cy})")
        d = (f"M {cx - 34} {cy} Q {cx - 30} {cy - 14} {cx - 16} {cy - 12} Q {cx} {cy - 16} {cx + 16} {cy - 12} "
             f"Q {cx + 32} {cy - 12} {cx + 34} {cy} Q {cx} {cy + 14} {cx - 34} {cy} Z")
        a.solid(d, pod)
        for k in (-18, 0, 18):
            a.fill(ellipse_d(cx + k, cy - 1, 7, 6), pod.light)
            a.stroke(ellipse_d(cx + k, cy - 1, 7, 6), pod.dark, width=1.5)
        a.end()
    for x, y in ((34, 94), (48, 98), (62, 96), (86, 98)):
        a.path(ellipse_d(x, y, 7, 6), fill="straw_light", stroke=STRAW.dark, width=2.5)


@item("4051")
def hay(a):
    a.shadow(60, 106, 42, 6)
    for k in range(-6, 7):
        top = 22 + abs(k) * 3
        a.stroke(f"M {60 + k * 5} 100 Q {60 + k * 3} 64 {60 + k * 7} {top}", STRAW.dark, width=5)
        a.stroke(f"M {60 + k * 5} 100 Q {60 + k * 3} 64 {60 + k * 7} {top}", "straw_light" if k % 2 else "straw", width=3)
    a.path(rrect_d(26, 58, 68, 10, 4), fill=WOOD.base, stroke="wood_dark", width=3)
    a.stroke("M 30 63 L 90 63", WOOD.light, width=2)


# --- things of daily use ----------------------------------------------------------------
@item("4052")
def buns(a):
    a.shadow(60, 106, 44, 6)
    a.path(rrect_d(14, 78, 92, 24, 8), fill=STRAW.base, stroke="wood_dark", width=4)
    for k in range(1, 6):
        a.stroke(f"M {14 + k * 15} 80 L {14 + k * 15} 100", STRAW.dark, width=2)
    for cx in (40, 80):
        d = f"M {cx - 22} 80 Q {cx - 24} 52 {cx} 50 Q {cx + 24} 52 {cx + 22} 80 Z"
        a.solid(d, WHITE)
        a.fill(ellipse_d(cx - 8, 60, 7, 4), "cream")
        a.stroke(f"M {cx - 4} 54 q 4 6 8 0", "paper_shade", width=2)
        a.outline(d, WHITE)
    steam(a, 60, 44)


@item("4053")
def rag(a):
    """A worn grey-blue cloth lying in a heap, a patch sewn on."""
    a.shadow(60, 102, 44, 6)
    cloth = Mat("indigo", dark="indigo_dark", base="indigo_light", light="paper_light")
    d = smooth_closed([(16, 90), (22, 64), (40, 50), (58, 58), (76, 44), (100, 56), (104, 84), (86, 98), (50, 100)])
    a.solid(d, cloth)
    a.fill("M 40 56 Q 56 62 74 50 Q 62 66 44 64 Z", cloth.light)
    a.stroke("M 30 72 Q 52 80 70 70 M 58 86 Q 78 84 96 70", cloth.dark, width=3)
    a.path(rrect_d(62, 72, 18, 14, 2), fill="paper_shade", stroke=cloth.dark, width=2)
    a.stroke("M 64 74 l 4 4 m 4 -4 l 4 4", cloth.dark, width=1.5)
    a.outline(d, cloth)


@item("4054")
def broom(a):
    a.shadow(60, 106, 40, 6)
    a.path(line_d([(96, 14), (56, 66)]), stroke="wood_dark", width=10)
    a.path(line_d([(96, 14), (56, 66)]), stroke="straw", width=6)
    d = "M 50 60 L 66 72 L 58 110 Q 40 112 18 100 Z"
    a.solid(d, STRAW)
    for k in range(5):
        a.stroke(f"M {54 + k * 2} {66 + k} L {22 + k * 9} {101 + k * 2}", STRAW.dark, width=2)
    a.path(rrect_d(46, 58, 24, 8, 3), fill=LACQUER.base, stroke=LACQUER.dark, width=3, extra='transform="rotate(36 58 62)"')


@item("4055")
def mugwort(a):
    a.shadow(60, 106, 30, 6)
    silver = Mat("jade", dark="jade_dark", base="jade_light", light="silver_light")
    for ang in (-140, -118, -96, -74, -52):
        a.stroke(line_d([(60, 100), (60 + math.cos(math.radians(ang)) * 70, 100 + math.sin(math.radians(ang)) * 80)]),
                 JADE.dark, width=3)
        for k in (0.5, 0.75, 0.95):
            x = 60 + math.cos(math.radians(ang)) * 70 * k
            y = 100 + math.sin(math.radians(ang)) * 80 * k
            leaf(a, x, y, ang - 40, 16, 5, mat=silver)
            leaf(a, x, y, ang + 40, 16, 5, mat=silver)
    a.path(rrect_d(52, 78, 16, 10, 3), fill=LACQUER.base, stroke=LACQUER.dark, width=3)


@item("4056")
def straw_fan(a):
    a.shadow(60, 108, 24, 5)
    a.path(rrect_d(56, 70, 9, 38, 4), fill=WOOD.base, stroke="wood_dark", width=3)
    a.solid(ellipse_d(60, 46, 36, 36), STRAW)
    for r in (28, 20, 12):
        a.stroke(ellipse_d(60, 46, r, r), STRAW.dark, width=2)
    a.stroke("M 60 10 L 60 82", STRAW.dark, width=2)
    a.fill(ellipse_d(48, 32, 10, 6), STRAW.light)
    a.path(rrect_d(22, 42, 76, 8, 3), fill=LACQUER.base, stroke=LACQUER.dark, width=2, opacity=None)


@item("4057")
def oil_lamp(a):
    a.shadow(60, 106, 30, 6)
    a.panel(38, 94, 44, 10, CLAY, r=4, band=False)
    a.path(rrect_d(54, 66, 12, 30, 4), fill=CLAY.base, stroke=CLAY.dark, width=4)
    a.path("M 24 60 Q 60 92 96 60 Z", fill=CLAY.base, stroke=CLAY.dark, width=4)
    a.path(ellipse_d(60, 60, 36, 8), fill=CLAY.dark, stroke=CLAY.dark, width=3)
    a.fill(ellipse_d(60, 61, 28, 5), "gold")
    flame(a, 74, 58, 12)


@item("4058")
def sutra_copy(a):
    a.shadow(60, 100, 46, 6)
    a.path(poly([(22, 40), (98, 34), (100, 88), (24, 94)]), fill="paper_light", stroke="wood_dark", width=4)
    for k in range(6):
        x0 = 90 - k * 11
        a.stroke(f"M {x0} {42 - k * 0.8} L {x0 + 1} {82 - k * 0.8}", "ink", width=3, opacity=0.85)
        for j in range(4):
            a.stroke(f"M {x0 - 3} {48 + j * 9} l 6 2", "ink", width=2)
    a.path(rrect_d(12, 34, 14, 64, 6), fill=ROSEWOOD.base, stroke="wood_dark", width=4)
    a.fill(rrect_d(30, 82, 10, 8, 1), LACQUER.base)


@item("4059")
def wooden_fish(a):
    a.shadow(58, 104, 42, 7)
    a.path(ellipse_d(56, 98, 42, 9), fill=LACQUER.dark, stroke="wood_dark", width=3)
    d = "M 18 70 Q 18 38 56 36 Q 96 38 98 70 Q 96 96 56 98 Q 18 96 18 70 Z"
    a.solid(d, LACQUER)
    a.path("M 24 70 Q 56 84 94 70", stroke=LACQUER.dark, width=6)
    a.path("M 24 70 Q 56 84 94 70", stroke="ink", width=3)
    a.fill(ellipse_d(42, 50, 16, 7), LACQUER.light)
    a.path(ellipse_d(76, 56, 6, 6), fill=GOLD.base, stroke=GOLD.dark, width=2)
    a.stroke("M 30 58 q 8 -8 16 -2", GOLD.base, width=3)
    a.outline(d, LACQUER)
    a.path(line_d([(86, 24), (108, 44)]), stroke="wood_dark", width=8)
    a.path(line_d([(86, 24), (108, 44)]), stroke="wood_light", width=4)
    a.path(ellipse_d(84, 22, 8, 8), fill=WOOD.base, stroke="wood_dark", width=3)


@item("4060")
def brush(a):
    a.shadow(60, 104, 38, 6)
    a.path(line_d([(100, 14), (44, 80)]), stroke="wood_dark", width=12)
    a.path(line_d([(100, 14), (44, 80)]), stroke=ROSEWOOD.light, width=8)
    for t in (0.3, 0.6):
        x, y = 100 - 56 * t, 14 + 66 * t
        a.stroke(f"M {x - 5} {y - 4} L {x + 5} {y + 4}", GOLD.base, width=3)
    a.path("M 38 74 L 50 86 Q 36 104 20 108 Q 24 92 38 74 Z", fill="paper_light", stroke="wood_dark", width=3)
    a.path("M 30 92 Q 24 102 20 108 Q 28 104 34 96 Z", fill="ink")
    a.path(ellipse_d(94, 98, 10, 5), fill="ink")


# --- materials -------------------------------------------------------------------------
@item("4101")
def clod(a):
    a.shadow(60, 102, 42, 7)
    blob(a, 60, 74, 40, 24, EARTH, 0.12, 2)
    for x, y in ((44, 72), (70, 80), (60, 64)):
        a.fill(ellipse_d(x, y, 4, 2.5), "clay_dark")
    for ang in (-120, -95, -70):
        blade(a, 58, 54, ang, 22, 2, GREEN, width=4)


@item("4102")
def stone(a):
    a.shadow(60, 102, 42, 7)
    blob(a, 60, 72, 40, 28, STONE, 0.14, 4)
    a.stroke("M 46 68 l 10 6 l 8 -4", STONE.dark, width=3)


@item("4103")
def log(a):
    a.shadow(60, 102, 44, 6)
    a.path(rrect_d(14, 48, 78, 44, 20), fill=WOOD.base, stroke="wood_dark", width=4)
    a.fill(rrect_d(22, 54, 54, 8, 4), WOOD.light)
    for x in (34, 54):
        a.stroke(f"M {x} 66 q 8 6 16 0", WOOD.dark, width=2)
    a.path(ellipse_d(90, 70, 16, 22), fill="straw_light", stroke="wood_dark", width=4)
    for r in (11, 6):
        a.stroke(ellipse_d(90, 70, r * 0.72, r), "straw", width=2)
    a.stroke("M 40 48 L 36 34 M 36 40 L 28 34", "wood_dark", width=4)


@item("4104")
def torn_cloth(a):
    a.shadow(60, 104, 40, 6)
    cloth = Mat("stone", dark="wood_dark", base="paper_shade", light="paper")
    d = "M 22 44 L 44 38 L 50 46 L 70 36 L 98 44 L 92 66 L 100 80 L 84 96 L 70 90 L 54 100 L 34 92 L 26 76 L 16 62 Z"
    a.solid(d, cloth)
    a.fill(ellipse_d(60, 66, 8, 6), "wood_light")
    a.stroke("M 36 56 l 20 6 M 62 52 l 22 8 M 40 80 l 24 2", "stone", width=2)
    a.outline(d, cloth)


@item("4105")
def clay_pot(a):
    a.shadow(60, 106, 34, 6)
    body = Body("jar", 60, 104, 66, 36)
    draw_body(a, body, CLAY)
    a.stroke(body.ring(0.62), "clay_dark", width=2)
    a.stroke("M 52 52 l 6 10 l -4 8", "clay_dark", width=2)


@item("4106")
def seeds(a):
    a.shadow(60, 106, 34, 6)
    a.path(poly([(28, 22), (92, 22), (96, 100), (24, 100)]), fill="paper", stroke="wood_dark", width=4)
    a.path(poly([(28, 22), (92, 22), (90, 34), (30, 34)]), fill="paper_shade", stroke="wood_dark", width=3)
    a.stroke("M 60 86 Q 58 70 62 56", LEAF.dark, width=3)
    leaf(a, 60, 76, -150, 16, 6)
    leaf(a, 60, 70, -30, 16, 6)
    blossom(a, 62, 52, 12, ROSE)
    for x, y in ((30, 104), (40, 108), (90, 106)):
        a.path(ellipse_d(x, y, 3.5, 2.5), fill="wood", stroke="wood_dark", width=1.5)


@item("4107")
def candle_item(a):
    a.shadow(60, 106, 26, 6)
    a.path(ellipse_d(60, 100, 26, 7), fill=BRONZE.base, stroke=BRONZE.dark, width=3)
    a.path(rrect_d(48, 40, 24, 60, 4), fill="cream", stroke="stone", width=4)
    a.fill(rrect_d(52, 46, 6, 48, 2), "paper_light")
    a.path("M 68 44 q 4 8 0 14", stroke="paper_shade", width=4)
    flame(a, 60, 38, 12)


@item("4108")
def oil(a):
    a.shadow(60, 106, 30, 6)
    body = Body("pear", 60, 104, 78, 32)
    a.solid(body.outline(), GLASS, tone="glass_light")
    a.fill(body.band(0.05, 0.5, 3), "gold")
    a.fill(body.band(0.44, 0.5, 3), "gold_light")
    a.fill(body.lit(0.5, 0.85), "cream", opacity=0.6)
    a.outline(body.outline(), GLASS)
    a.path(rrect_d(52, 20, 16, 12, 3), fill=WOOD.base, stroke="wood_dark", width=3)


@item("4109")
def coloured_paint(a):
    paint_pot(a, LACQUER)


@item("4231")
def gold_paint(a):
    paint_pot(a, GOLD, sparkle=True)


def block(a, x, y, w, h, depth, mat, joints=()):
    """A brick or block from the front and above."""
    a.shadow(x + w / 2 + depth * 0.3, y + h + 4, w * 0.55, 6)
    a.box(x, y + depth, w, h - depth, depth * 0.5, -depth, mat)
    for j in joints:
        a.stroke(j, mat.dark, width=2)


@item("4110")
def blue_brick(a):
    block(a, 18, 44, 76, 52, 18, BLUE_BRICK)
    a.stroke("M 30 72 l 12 4", "roof", width=2)


@item("4226")
def red_brick(a):
    block(a, 18, 44, 76, 52, 18, RED_BRICK)
    a.fill(ellipse_d(44, 80, 3, 2), "clay_dark")


@item("4227")
def square_stone(a):
    block(a, 24, 34, 66, 66, 22, STONE)
    a.stroke("M 36 66 l 14 6 l 8 -4", STONE.dark, width=2)


@item("4223")
def stone_slab(a):
    block(a, 12, 62, 90, 34, 22, Mat("stone", base="stone_light", light="cream", dark="stone_dark"))


@item("4221")
def board(a):
    a.shadow(60, 96, 48, 6)
    a.box(10, 66, 96, 16, -8, -22, PAPER_WOOD)
    for x in (36, 62, 86):
        a.stroke(f"M {x} 54 q 6 4 12 0", "wood", width=2)



@item("4228")
def beam(a):
    a.shadow(62, 104, 50, 6)
    a.begin("rotate(-18 60 60)")
    a.box(6, 60, 100, 26, -10, -14, WOOD)
    a.stroke("M 20 66 q 20 -4 40 2 M 50 76 q 20 -3 36 1", WOOD.dark, width=2)
    a.end()


@item("4225")
def clay(a):
    a.shadow(60, 102, 40, 7)
    wet = Mat("clay", dark="clay_dark", base="clay_light", light="skin_light")
    blob(a, 60, 76, 38, 22, wet, 0.05, 5)
    a.stroke("M 40 70 q 12 -8 26 0", "clay", width=3)
    a.path(ellipse_d(86, 62, 6, 3), fill="cream", opacity=0.8)


@item("4230")
def lime(a):
    a.shadow(60, 106, 38, 6)
    sack = Mat("straw", dark="wood_dark", base="paper_shade", light="paper")
    d = "M 28 100 Q 18 70 30 44 L 44 34 L 76 34 L 90 44 Q 102 70 92 100 Z"
    a.solid(d, sack)
    a.fill("M 36 50 Q 30 70 34 92 L 42 92 Q 38 70 44 52 Z", sack.light)
    a.path(ellipse_d(60, 36, 22, 8), fill="cream", stroke="stone", width=3)
    a.fill(ellipse_d(56, 34, 12, 3), "paper_light")
    a.stroke("M 46 60 L 74 60 M 46 70 L 74 70", "wood_light", width=3)
    a.outline(d, sack)


@item("4222")
def coarse_cloth(a):
    bolt(a, 56, 60, Mat("straw", dark="wood_dark", base="paper_shade", light="paper"), "wood_light")


@item("4229")
def fine_cloth(a):
    bolt(a, 56, 60, Mat("rose", dark="rose_dark", base="rose", light="rose_light"), "gold")


@item("4233")
def cotton_thread(a):
    a.shadow(60, 104, 34, 6)
    a.path(rrect_d(30, 28, 60, 12, 4), fill=WOOD.base, stroke="wood_dark", width=4)
    a.path(rrect_d(30, 88, 60, 12, 4), fill=WOOD.base, stroke="wood_dark", width=4)
    a.path(rrect_d(36, 38, 48, 52, 6), fill="cream", stroke="stone", width=4)
    for y in range(44, 88, 6):
        a.stroke(f"M 38 {y} L 82 {y + 3}", "paper_shade", width=2)
    a.stroke("M 84 60 Q 104 70 96 100", "stone", width=3)


@item("4224")
def porcelain_vase(a):
    a.shadow(60, 108, 30, 6)
    body = Body("meiping", 60, 106, 94, 34)
    a._vessel_dark = "stone"
    draw_body(a, body, PORCELAIN, blue_and_white)


# --- gifts -------------------------------------------------------------------------------
@item("4201")
def shoes(a):
    a.shadow(60, 104, 46, 6)
    for dx, dy in ((-2, -12), (18, 6)):
        x, y = 20 + dx, 70 + dy
        a.path(f"M {x} {y + 16} L {x + 70} {y + 16} Q {x + 78} {y + 14} {x + 72} {y + 6} Q {x + 60} {y - 6} {x + 46} "
               f"{y - 8} L {x + 10} {y - 6} Q {x} {y} {x} {y + 16} Z", fill="ink", stroke="wood_dark", width=4)
        a.path(rrect_d(x - 2, y + 14, 78, 8, 4), fill="cream", stroke="stone", width=3)
        a.fill(ellipse_d(x + 22, y - 2, 12, 3), "wood_dark")


@item("4202")
def sachet(a):
    a.shadow(60, 106, 30, 6)
    a.stroke("M 60 12 L 60 30", LACQUER.dark, width=3)
    d = "M 36 36 Q 60 26 84 36 Q 98 70 80 90 Q 60 100 40 90 Q 22 70 36 36 Z"
    a.solid(d, LACQUER)
    a.fill(ellipse_d(50, 50, 10, 6), LACQUER.light)
    blossom(a, 60, 64, 12, ROSE)
    a.path(rrect_d(38, 30, 44, 10, 4), fill=GOLD.base, stroke=GOLD.dark, width=2.5)
    a.outline(d, LACQUER)
    a.path(poly([(56, 94), (64, 94), (68, 114), (52, 114)]), fill=GOLD.base, stroke=GOLD.dark, width=2.5)


@item("4203")
def small_censer(a):
    a.shadow(60, 106, 36, 6)
    for x in (38, 60, 82):
        a.path(poly([(x - 4, 88), (x + 4, 88), (x + 5, 104), (x - 5, 104)]), fill=BRONZE.base, stroke=BRONZE.dark, width=3)
    body = Body("ding", 60, 92, 40, 38)
    draw_body(a, body, COPPER, lip=False)
    a.path("M 28 52 Q 60 30 92 52 Z", fill=COPPER.base, stroke=COPPER.dark, width=3)
    a.stud(60, 34, 5, COPPER)
    for k in (-1, 1):
        a.path(f"M {60 + k * 38} 60 q {k * 10} -2 {k * 8} -14", stroke=COPPER.dark, width=5)
    a.stroke("M 60 30 c -8 -6 8 -10 0 -16 c -6 -5 6 -8 2 -12", "stone_light", width=3)


@item("4204")
def towel(a):
    a.shadow(60, 100, 44, 6)
    d = "M 16 50 L 104 50 L 104 88 L 16 88 Z"
    a.solid(d, WHITE, tone="cream")
    a.path("M 16 50 L 104 50 L 100 62 L 20 62 Z", fill="paper_light", stroke="stone", width=3)
    a.stroke("M 16 76 L 104 76", INDIGO.base, width=5)
    for x in range(20, 104, 8):
        a.stroke(f"M {x} 88 l 0 8", "stone", width=2)
    a.outline(d, Mat("stone"))


@item("4205")
def beads(a):
    a.shadow(60, 106, 34, 6)
    for i in range(18):
        ang = 2 * math.pi * i / 18
        x, y = 60 + math.cos(ang) * 34, 56 + math.sin(ang) * 30
        a.path(ellipse_d(x, y, 7, 7), fill=ROSEWOOD.base, stroke="wood_dark", width=2.5)
        a.fill(ellipse_d(x - 2, y - 2, 2.5, 2), ROSEWOOD.light)
    a.path(ellipse_d(60, 88, 8, 8), fill=JADE.base, stroke=JADE.dark, width=2.5)
    a.path(poly([(55, 94), (65, 94), (70, 114), (50, 114)]), fill=LACQUER.base, stroke=LACQUER.dark, width=2.5)


@item("4206")
def sutra_book(a):
    a.shadow(60, 104, 42, 6)
    a.box(20, 40, 76, 56, -10, -12, INDIGO)
    a.fill(rrect_d(24, 76, 72, 6, 1), "paper_light")
    a.path(rrect_d(56, 46, 18, 38, 2), fill="paper_light", stroke=INDIGO.dark, width=2)
    for y in (52, 62, 72):
        a.stroke(f"M 60 {y} l 10 2", "ink", width=2)
    for y in (48, 64, 80):
        a.stroke(f"M 22 {y} l -8 -4", "paper_light", width=2)


# --- the kitchen -------------------------------------------------------------------------
@item("4212")
def roast_potato(a):
    a.shadow(60, 104, 40, 6)
    leaf(a, 18, 96, -8, 86, 14, tone=LEAF.base)
    blob(a, 56, 72, 32, 22, Mat("straw", dark="wood_dark", base="wood_light", light="straw_light"), 0.08, 2)
    for x, y in ((44, 66), (62, 78), (68, 64)):
        a.fill(ellipse_d(x, y, 6, 3), "wood_dark")
    steam(a, 56, 48, 2)


@item("4232")
def roast_sweet_potato(a):
    a.shadow(60, 104, 40, 6)
    d = smooth_closed([(16, 78), (28, 56), (60, 50), (96, 56), (106, 74), (92, 92), (56, 96), (26, 92)])
    a.solid(d, SWEET)
    a.path("M 36 70 Q 60 58 90 68 Q 64 84 36 70 Z", fill="robe_light", stroke="robe_dark", width=3)
    a.fill(ellipse_d(54, 68, 8, 3), "gold_light")
    a.outline(d, SWEET)
    steam(a, 62, 50, 2)


@item("4213")
def pickles(a):
    plate(a, 60, 84, 42)
    dish_pile(a, 60, 82, 6, JADE)


@item("4215")
def soy_radish(a):
    plate(a, 60, 84, 42)
    dish_pile(a, 60, 82, 5, Mat("wood", dark="wood_dark", base="robe_dark", light="robe"))


@item("4216")
def greens(a):
    plate(a, 60, 84, 44)
    for k in range(7):
        leaf(a, 40 + k * 7, 84 - (k % 2) * 6, -60 - k * 10, 24, 8, tone=LEAF.light if k % 2 else LEAF.base)
    a.fill(ellipse_d(70, 80, 3, 2), "lacquer_light")


@item("4218")
def tofu(a):
    plate(a, 60, 86, 44)
    for x, y in ((40, 64), (64, 60), (52, 74), (76, 72)):
        a.box(x - 10, y, 20, 14, 5, -6, WHITE)


@item("4214")
def congee(a):
    bowl(a, 60, 62, 40, filling=("paper", "stone", "cream", "paper_light"), heap=0.0)
    steam(a, 60, 46)


@item("4217")
def rice(a):
    bowl(a, 60, 64, 40, filling=("paper", "stone", "cream", "paper_light"), heap=0.6)
    for x in (30, 46, 64, 76, 54):
        a.fill(ellipse_d(x, 52 + (x % 3) * 3, 3, 1.6), "paper_shade")
    a.path(line_d([(20, 20), (90, 54)]), stroke="wood_dark", width=6)
    a.path(line_d([(28, 14), (96, 50)]), stroke="wood_dark", width=6)
    a.path(line_d([(20, 20), (90, 54)]), stroke="wood_light", width=3)
    a.path(line_d([(28, 14), (96, 50)]), stroke="wood_light", width=3)


@item("4219")
def noodles(a):
    bowl(a, 60, 62, 40, filling=("paper", "straw_dark", "straw_light", "cream"), heap=0.1)
    for k in range(4):
        a.stroke(f"M {34 + k * 12} 58 q 6 -6 12 0", "straw", width=2)
    leaf(a, 70, 56, -30, 16, 5)
    steam(a, 60, 44)


@item("4220")
def flatbread(a):
    a.shadow(60, 100, 46, 6)
    bread = Mat("straw", dark="wood_dark", base="straw", light="straw_light")
    a.solid(ellipse_d(60, 72, 46, 22), bread)
    a.fill(ellipse_d(50, 64, 20, 6), bread.light)
    for x, y in ((44, 72), (62, 66), (74, 78), (56, 82)):
        a.fill(ellipse_d(x, y, 6, 3), "robe_dark")
    for x, y in ((38, 64), (70, 70), (60, 60)):
        a.fill(ellipse_d(x, y, 2, 1.5), "cream")
    a.outline(ellipse_d(60, 72, 46, 22), bread)


def item_icons():
    """name -> SVG of every item icon drawn here."""
    out = {}
    for name, fn in ITEMS.items():
        art = Art(120, 120)
        fn(art)
        out[name] = art.svg(f"Item {name}: {fn.__name__.replace('_', ' ')}.")
    return out


"""Plants in pots and trays: each level a plant of its own (the tables name them) in a
finer pot, from a clump of weeds in cracked earthenware to a trained tree in jade."""
import math
import random

from kinds import kind
from kinds.vessels import Body, cracks
from kit import (CLAY, GLASS, GOLD, INDIGO, JADE, LACQUER, LEAF, ROSE, PORCELAIN, ROOF, ROSEWOOD, STONE, WOOD, Mat,
                 ellipse_d, line_d, num, poly)

G = LEAF
PALE_PLUM = Mat("rose", dark="rose_dark", base="rose_light", light="cream")


def leaf(a, x, y, ang, length, width, tone=None, mat=G):
    """A pointed leaf from (x, y) toward the angle (degrees, 0 = east, -90 = up)."""
    r = math.radians(ang)
    tx, ty = x + math.cos(r) * length, y + math.sin(r) * length
    nx, ny = -math.sin(r) * width, math.cos(r) * width
    mx, my = (x + tx) / 2, (y + ty) / 2
    a.path(f"M {num(x)} {num(y)} Q {num(mx + nx)} {num(my + ny)} {num(tx)} {num(ty)} Q {num(mx - nx)} {num(my - ny)} "
           f"{num(x)} {num(y)} Z", fill=tone or mat.base, stroke=mat.dark, width=a.trim)


def blade(a, x, y, ang, length, bend, mat=G, width=None):
    """A long grass-like leaf: a curved stroke outlined in its dark tone."""
    r = math.radians(ang)
    tx, ty = x + math.cos(r) * length, y + math.sin(r) * length
    cxp, cyp = (x + tx) / 2 + bend, (y + ty) / 2
    d = f"M {num(x)} {num(y)} Q {num(cxp)} {num(cyp)} {num(tx)} {num(ty)}"
    w = width or a.small
    a.path(d, stroke=mat.dark, width=w + 2.5)
    a.path(d, stroke=mat.base, width=w)


def blossom(a, x, y, r, mat=ROSE, petals=5, centre=GOLD):
    for k in range(petals):
        ang = math.radians(k * 360 / petals - 90)
        a.path(ellipse_d(x + math.cos(ang) * r * 0.55, y + math.sin(ang) * r * 0.55, r * 0.5, r * 0.5),
               fill=mat.base, stroke=mat.dark, width=a.trim * 0.8)
    a.fill(ellipse_d(x, y, r * 0.3, r * 0.3), centre.light)


def clump(a, x, y, r, mat=G, light=True):
    """A rounded mass of foliage."""
    a.path(ellipse_d(x, y, r, r * 0.78), fill=mat.base, stroke=mat.dark, width=a.small)
    if light:
        a.fill(ellipse_d(x - r * 0.3, y - r * 0.3, r * 0.45, r * 0.26), mat.light)


def trunk(a, points, width, mat=WOOD):
    d = line_d(points)
    a.path(d, stroke=mat.dark, width=width + 4)
    a.path(d, stroke=mat.base, width=width)


# --- plants: each draws above the soil line (x, y) within a w x h box ------------------
def weeds(a, x, y, w, h):
    for k, ang in enumerate((-120, -100, -80, -62, -140)):
        blade(a, x + (k - 2) * w * 0.08, y, ang, h * (0.55 + 0.1 * (k % 3)), (k - 2) * 3)
    a.stroke(line_d([(x + w * 0.2, y), (x + w * 0.28, y - h * 0.35)]), "straw_dark", width=a.trim)


def iris(a, x, y, w, h):
    for k, ang in enumerate((-110, -96, -84, -70, -124, -58)):
        blade(a, x + (k - 2.5) * w * 0.05, y, ang, h * (0.85 - 0.06 * (k % 3)), (k - 2.5) * 2)


def chrysanthemum(a, x, y, w, h):
    for k in (-1, 0, 1):
        a.stroke(line_d([(x + k * w * 0.1, y), (x + k * w * 0.28, y - h * 0.6)]), G.dark, width=a.small)
    for k, (dx, dy) in enumerate(((-0.3, 0.3), (0.3, 0.36), (0, 0.5), (-0.16, 0.22), (0.18, 0.2))):
        leaf(a, x + dx * w * 0.6, y - dy * h, -90 + dx * 120, w * 0.2, w * 0.07)
    for k in (-1, 0, 1):
        cx, cy = x + k * w * 0.28, y - h * (0.66 + 0.12 * (k == 0))
        for i in range(12):
            ang = math.radians(i * 30)
            a.stroke(line_d([(cx, cy), (cx + math.cos(ang) * w * 0.11, cy + math.sin(ang) * w * 0.09)]), "gold_dark",
                     width=a.small + 1)
            a.stroke(line_d([(cx, cy), (cx + math.cos(ang) * w * 0.1, cy + math.sin(ang) * w * 0.08)]), "gold",
                     width=a.small - 0.5)
        a.fill(ellipse_d(cx, cy, w * 0.035, w * 0.03), "robe_dark")


def lotus_bowl(a, x, y, w, h):
    a.fill(ellipse_d(x, y + 2, w * 0.4, 4), GLASS.base)
    for dx, dy, r in ((-0.22, 0.12, 0.16), (0.24, 0.16, 0.14)):
        a.path(ellipse_d(x + dx * w, y - dy * h, w * r, w * r * 0.45), fill=G.base, stroke=G.dark, width=a.trim)
    a.stroke(line_d([(x + w * 0.04, y), (x + w * 0.06, y - h * 0.5)]), G.dark, width=a.small)
    fx, fy = x + w * 0.06, y - h * 0.55
    for ang in (-150, -120, -90, -60, -30):
        leaf(a, fx, fy + 6, ang, h * 0.28, h * 0.1, tone=ROSE.light if ang != -90 else ROSE.base, mat=ROSE)


def peony(a, x, y, w, h):
    for dx in (-0.22, 0.2):
        a.stroke(line_d([(x, y), (x + dx * w, y - h * 0.5)]), G.dark, width=a.small)
    for k, (dx, dy) in enumerate(((-0.34, 0.3), (0.34, 0.32), (-0.1, 0.42), (0.14, 0.22), (0.0, 0.6))):
        leaf(a, x + dx * w * 0.7, y - dy * h, -90 + dx * 140, w * 0.22, w * 0.09, tone=G.light if k % 2 else None)
    for dx, dy, r in ((-0.22, 0.58, 0.17), (0.2, 0.64, 0.15), (0.0, 0.82, 0.15)):
        blossom(a, x + dx * w, y - dy * h, w * r, ROSE, petals=7)
        blossom(a, x + dx * w, y - dy * h, w * r * 0.55, PALE_PLUM, petals=5)




def tree(a, x, y, w, h, canopy, trunk_pts, pads, mat=G, bark=WOOD, fruit=None):
    trunk(a, [(x + px * w, y - py * h) for px, py in trunk_pts], max(4.0, w * 0.07), bark)
    for px, py, r in pads:
        clump(a, x + px * w, y - py * h, r * w, mat)
    if fruit:
        tone, points = fruit
        for px, py in points:
            a.fill(ellipse_d(x + px * w, y - py * h, w * 0.04, w * 0.04), tone)


def pine(a, x, y, w, h):
    tree(a, x, y, w, h, None, [(0, 0), (-0.1, 0.3), (0.12, 0.55), (0.0, 0.8)],
         [(-0.28, 0.52, 0.2), (0.3, 0.64, 0.18), (0.0, 0.86, 0.17), (-0.12, 0.7, 0.14)], mat=JADE)


def cypress(a, x, y, w, h):
    tree(a, x, y, w, h, None, [(0.1, 0), (-0.15, 0.25), (0.18, 0.5), (-0.1, 0.75), (0.05, 0.9)],
         [(-0.32, 0.42, 0.16), (0.32, 0.58, 0.16), (-0.2, 0.74, 0.15), (0.12, 0.92, 0.14)], mat=JADE, bark=ROSEWOOD)
    a.stroke(line_d([(x - w * 0.02, y - h * 0.2), (x + w * 0.08, y - h * 0.45)]), "wood_light", width=a.trim)


def banyan(a, x, y, w, h):
    tree(a, x, y, w, h, None, [(0, 0), (0.02, 0.45)], [(-0.26, 0.6, 0.22), (0.26, 0.62, 0.22), (0, 0.78, 0.24)])
    for dx in (-0.3, -0.16, 0.18, 0.32):
        a.stroke(line_d([(x + dx * w, y - h * 0.55), (x + dx * w * 0.8, y - 2)]), WOOD.dark, width=a.trim)


def boxwood(a, x, y, w, h):
    trunk(a, [(x, y), (x, y - h * 0.3)], max(4.0, w * 0.06))
    for px, py, r in ((0, 0.45, 0.3), (-0.2, 0.65, 0.2), (0.18, 0.7, 0.2), (0, 0.86, 0.16)):
        clump(a, x + px * w, y - py * h, r * w)


def bodhi(a, x, y, w, h):
    trunk(a, [(x, y), (x - w * 0.05, y - h * 0.4), (x + w * 0.02, y - h * 0.6)], max(4.0, w * 0.06))
    rnd = random.Random(3)
    for i in range(11):
        ang = rnd.uniform(0, 2 * math.pi)
        r = rnd.uniform(0.1, 0.32)
        px, py = x + math.cos(ang) * w * r, y - h * 0.66 + math.sin(ang) * h * r * 0.7
        a.path(f"M {num(px)} {num(py + 7)} c -8 -5 -7 -13 0 -9 c 7 -4 8 4 0 9 Z", fill=G.light if i % 3 else G.base,
               stroke=G.dark, width=a.trim)


def moss(a, x, y, w, h):
    for px, r in ((-0.22, 0.2), (0.18, 0.22), (0, 0.26)):
        a.path(ellipse_d(x + px * w, y - r * h * 0.5, r * w, r * h * 0.55), fill=G.base, stroke=G.dark, width=a.small)
    a.path(poly([(x - w * 0.05, y - h * 0.1), (x + w * 0.2, y - h * 0.35), (x + w * 0.32, y - h * 0.1)]),
           fill=STONE.base, stroke=STONE.dark, width=a.small)


def bamboo(a, x, y, w, h):
    for k, dx in enumerate((-0.18, 0.0, 0.2)):
        top = y - h * (0.95 - 0.12 * abs(k - 1))
        a.path(line_d([(x + dx * w, y), (x + dx * w * 1.3, top)]), stroke=JADE.dark, width=a.small + 4)
        a.path(line_d([(x + dx * w, y), (x + dx * w * 1.3, top)]), stroke=JADE.light, width=a.small + 1)
        for i in range(1, 4):
            yy = y - (y - top) * i / 4
            a.stroke(line_d([(x + dx * w * (1 + 0.3 * i / 4) - 4, yy), (x + dx * w * (1 + 0.3 * i / 4) + 4, yy)]),
                     JADE.dark, width=a.trim)
        for ang in (-40, -150, -20):
            leaf(a, x + dx * w * 1.3, top + 8, ang + k * 10, w * 0.2, w * 0.05, mat=JADE)


def spider_plant(a, x, y, w, h):
    for k, ang in enumerate((-170, -140, -115, -95, -70, -45, -15)):
        blade(a, x, y - 2, ang, w * 0.42 if abs(ang + 90) > 50 else h * 0.6, (3 - k) * 2, width=a.small - 0.5)
    for dx in (-0.44, 0.44):
        a.fill(ellipse_d(x + dx * w, y + 2, 3, 3), "cream")


def camellia(a, x, y, w, h, bloom=LACQUER, small=False):
    boxwood(a, x, y, w, h)
    spots = ((-0.18, 0.5), (0.16, 0.66), (0.02, 0.84), (-0.24, 0.7), (0.24, 0.5))
    for dx, dy in spots:
        if small:
            a.fill(ellipse_d(x + dx * w, y - dy * h, w * 0.035, w * 0.035), "gold_light")
            a.fill(ellipse_d(x + dx * w + 5, y - dy * h + 3, w * 0.03, w * 0.03), "gold")
        else:
            blossom(a, x + dx * w, y - dy * h, w * 0.09, bloom)


def cycad(a, x, y, w, h):
    a.panel(x - w * 0.08, y - h * 0.3, w * 0.16, h * 0.3, WOOD, r=4, band=False, lip=False)
    for ang in (-160, -130, -100, -80, -50, -20):
        r = math.radians(ang)
        bx, by = x, y - h * 0.3
        tx, ty = bx + math.cos(r) * w * 0.45, by + math.sin(r) * h * 0.5
        a.stroke(line_d([(bx, by), (tx, ty)]), G.dark, width=a.small)
        for i in range(1, 6):
            px, py = bx + (tx - bx) * i / 6, by + (ty - by) * i / 6
            for s in (-1, 1):
                a.stroke(line_d([(px, py), (px + s * 5 * math.sin(r) - 2, py - s * 5 * math.cos(r) - 4)]), G.base,
                         width=a.trim * 1.4)


def orchid(a, x, y, w, h):
    for k, ang in enumerate((-160, -130, -100, -60, -30)):
        blade(a, x + (k - 2) * 2, y, ang, w * 0.45, (2 - k) * -5, width=a.small - 0.8)
    a.stroke(f"M {num(x + 3)} {num(y)} Q {num(x + w * 0.1)} {num(y - h * 0.6)} {num(x + w * 0.32)} {num(y - h * 0.7)}",
             G.dark, width=a.trim)
    for px, py in ((0.16, 0.62), (0.26, 0.68), (0.33, 0.62)):
        blossom(a, x + px * w, y - py * h, w * 0.07, PALE_PLUM, petals=5)


def asparagus(a, x, y, w, h):
    trunk(a, [(x, y), (x + w * 0.04, y - h * 0.8)], 3, G)
    for i, py in enumerate((0.25, 0.45, 0.62, 0.8)):
        r = w * (0.36 - 0.06 * i)
        a.path(ellipse_d(x + w * 0.04, y - h * py, r, h * 0.06), fill=G.light, stroke=G.dark, width=a.trim)


def plum_tree(a, x, y, w, h):
    trunk(a, [(x, y), (x - w * 0.14, y - h * 0.4), (x + w * 0.1, y - h * 0.65), (x - w * 0.04, y - h * 0.9)],
          max(4.0, w * 0.06), ROSEWOOD)
    trunk(a, [(x - w * 0.1, y - h * 0.42), (x - w * 0.36, y - h * 0.6)], 3, ROSEWOOD)
    trunk(a, [(x + w * 0.08, y - h * 0.62), (x + w * 0.34, y - h * 0.74)], 3, ROSEWOOD)
    for px, py in ((-0.36, 0.6), (0.34, 0.74), (-0.04, 0.9), (0.1, 0.66), (-0.2, 0.5), (0.2, 0.84)):
        blossom(a, x + px * w, y - py * h, w * 0.07, ROSE)


def rock(a, x, y, w, h, mat=STONE):
    """A scholar's rock, pierced and upright."""
    pts = [(-0.28, 0), (-0.34, 0.3), (-0.18, 0.5), (-0.3, 0.75), (-0.08, 0.95), (0.14, 0.82), (0.1, 0.6), (0.3, 0.45),
           (0.24, 0.15), (0.3, 0)]
    a.solid(poly([(x + px * w, y - py * h) for px, py in pts]), mat)
    a.fill(ellipse_d(x - w * 0.08, y - h * 0.55, w * 0.06, h * 0.07), mat.dark)
    a.fill(ellipse_d(x + w * 0.12, y - h * 0.3, w * 0.05, h * 0.05), mat.dark)
    a.fill(poly([(x - w * 0.22, y - h * 0.35), (x - w * 0.12, y - h * 0.45), (x - w * 0.16, y - h * 0.2)]), mat.light)
    if mat is STONE:
        boxwood_small(a, x + w * 0.22, y, w * 0.4, h * 0.4)


def boxwood_small(a, x, y, w, h):
    trunk(a, [(x, y), (x - w * 0.1, y - h * 0.5)], 3)
    clump(a, x - w * 0.1, y - h * 0.7, w * 0.3)


def jade_tree(a, x, y, w, h):
    trunk(a, [(x, y), (x, y - h * 0.5), (x - w * 0.2, y - h * 0.7)], 4, GOLD)
    trunk(a, [(x, y - h * 0.45), (x + w * 0.22, y - h * 0.66)], 3, GOLD)
    for px, py, r in ((-0.22, 0.74, 0.14), (0.24, 0.7, 0.13), (0, 0.86, 0.15), (-0.05, 0.6, 0.1)):
        clump(a, x + px * w, y - py * h, r * w, JADE)
        a.fill(ellipse_d(x + px * w, y - py * h, r * w * 0.3, r * w * 0.3), "cream", opacity=0.7)


def coral(a, x, y, w, h):
    branches = [[(0, 0), (0, 0.4), (-0.2, 0.65), (-0.3, 0.9)], [(0, 0.4), (0.18, 0.6), (0.3, 0.82)],
                [(-0.2, 0.65), (-0.06, 0.85)], [(0.18, 0.6), (0.1, 0.92)], [(0, 0.2), (-0.28, 0.4), (-0.36, 0.55)]]
    for br in branches:
        trunk(a, [(x + px * w, y - py * h) for px, py in br], 4, LACQUER)
    for px, py in ((-0.3, 0.9), (0.3, 0.82), (0.1, 0.92), (-0.36, 0.55), (-0.06, 0.85)):
        a.stud(x + px * w, y - py * h, 3.5, LACQUER)
    a.fill(ellipse_d(x - w * 0.1, y - h * 0.2, 3, 3), "cream", opacity=0.7)


def osmanthus(a, x, y, w, h):
    camellia(a, x, y, w, h, small=True)


def rose(a, x, y, w, h):
    camellia(a, x, y, w, h, bloom=ROSE)


PLANTS = {
    "room1_bonsai": [(weeds, CLAY, "tray"), (pine, CLAY, "tray"), (rock, ROOF, "tray"), (jade_tree, PORCELAIN, "tray"),
                     (coral, GOLD, "tray")],
    "room5_potted": [(iris, CLAY, "pot"), (chrysanthemum, ROOF, "pot"), (lotus_bowl, JADE, "bowl"),
                     (peony, PORCELAIN, "pot"), (bodhi, GOLD, "pot")],
    "room7_potted": [(moss, CLAY, "tray"), (bamboo, ROOF, "pot"), (banyan, JADE, "tray"), (boxwood, ROSEWOOD, "pot"),
                     (cypress, PORCELAIN, "tray")],
    "room8_potted": [(spider_plant, CLAY, "pot"), (camellia, ROOF, "pot"), (rose, JADE, "pot"),
                     (osmanthus, ROSEWOOD, "pot"), (cycad, PORCELAIN, "pot")],
    "room2_potted": [(weeds, CLAY, "pot"), (orchid, ROOF, "pot"), (asparagus, JADE, "pot"), (pine, ROSEWOOD, "tray"),
                     (plum_tree, PORCELAIN, "pot")],
}


@kind("bonsai", "potted")
def potted(a, look):
    plant, pot_mat, pot = PLANTS[look.family][look.level - 1]
    t = look.tier
    if look.board:
        (x0, y0), fw, (dx, dy) = look.board_frame()
        cx, foot = x0 + fw / 2 + dx / 2, y0 + dy / 2 + 10
    else:
        cx, foot = a.w / 2, a.h - 5
    half = min(a.w / 2 - 6, 44)
    stand = look.kind == "bonsai" or t >= 3
    a.shadow(cx, foot, half * 0.95, 5)
    if stand:
        # a low carved stand
        smat = ROSEWOOD if t >= 2 else WOOD
        a.panel(cx - half, foot - 12, half * 2, 7, smat, r=2, band=False)
        for k in (-1, 1):
            a.solid(poly([(cx + k * half * 0.86, foot - 6), (cx + k * half * 0.66, foot - 6), (cx + k * half * 0.7, foot),
                          (cx + k * half * 0.9, foot)]), smat, width=a.small)
        foot -= 12
    if pot == "tray":
        height, profile, w = a.h * 0.13, "tub", half * 0.95
    elif pot == "bowl":
        height, profile, w = a.h * 0.24, "bowl", half * 0.85
    else:
        height, profile, w = a.h * 0.3, "pot", half * 0.72
    body = Body(profile, cx, foot, height, w)
    soil = body.y(1) + 3
    plant(a, cx, soil, half * 2, soil - 6)
    a.solid(body.outline(), pot_mat, outline=False)
    if t == 0:
        cracks(a, body)
    if t >= 3:
        a.stroke(body.ring(0.5), GOLD.base if pot_mat is not GOLD else GOLD.dark, width=a.trim)
    if pot_mat is PORCELAIN and t >= 3:
        a.stroke(body.ring(0.25), INDIGO.base, width=a.trim)
        a.stroke(body.ring(0.75), INDIGO.base, width=a.trim)
    a.fill(body.lit(0.2, 0.8), pot_mat.light, opacity=0.8)
    a.outline(body.outline(), pot_mat)
    a.path(ellipse_d(cx, body.y(1), body.x_at(1), 4), fill="clay_dark" if pot != "bowl" else GLASS.dark,
           stroke=pot_mat.dark, width=a.small)


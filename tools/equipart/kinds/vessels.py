"""Vessels turned on a wheel or cast: vases, jars, flower pots, the brush jar, censers.
Each is a profile (half-widths up its height) filled with its material, lit down its
left flank, with the level's glaze pattern on it."""
import math

from kinds import kind
from kit import (BRONZE, CLAY, COPPER, GLASS, GOLD, INDIGO, JADE, LACQUER, LEAF, MARBLE, ROSE, PORCELAIN, ROOF,
                 ROSEWOOD, STONE, STRAW, WOOD, Mat, ellipse_d, line_d, num, poly)

# Profiles: (height fraction from the foot, half-width fraction) from foot to lip.
PROFILES = {
    "jar": [(0, 0.62), (0.08, 0.72), (0.45, 0.98), (0.78, 0.86), (0.88, 0.56), (0.94, 0.58), (1, 0.62)],
    "meiping": [(0, 0.5), (0.1, 0.52), (0.5, 0.8), (0.78, 0.98), (0.88, 0.62), (0.92, 0.3), (1, 0.34)],
    "pear": [(0, 0.5), (0.08, 0.55), (0.3, 0.94), (0.5, 0.86), (0.72, 0.36), (0.86, 0.3), (1, 0.5)],
    "gourd": [(0, 0.55), (0.12, 0.8), (0.32, 0.95), (0.5, 0.46), (0.66, 0.72), (0.84, 0.5), (0.92, 0.24),
              (1, 0.28)],
    "baluster": [(0, 0.58), (0.06, 0.5), (0.2, 0.74), (0.55, 0.96), (0.8, 0.52), (0.9, 0.44), (1, 0.62)],
    "pot": [(0, 0.66), (0.1, 0.7), (0.86, 0.96), (0.9, 1.0), (1, 1.0)],
    "tub": [(0, 0.84), (0.06, 0.88), (0.8, 0.98), (0.9, 1.0), (1, 1.0)],
    "bowl": [(0, 0.46), (0.2, 0.78), (0.6, 0.98), (0.88, 0.94), (1, 1.0)],
    "ding": [(0, 0.5), (0.12, 0.84), (0.5, 1.0), (0.8, 0.9), (0.88, 0.84), (1, 0.94)],
    "vat": [(0, 0.72), (0.1, 0.82), (0.6, 1.0), (0.9, 0.96), (1, 0.94)],
}


def smooth(points, steps=6):
    """A Catmull-Rom pass through the profile, so vessels curve instead of breaking."""
    out = []
    for i in range(len(points) - 1):
        p0 = points[max(i - 1, 0)]
        p1, p2 = points[i], points[i + 1]
        p3 = points[min(i + 2, len(points) - 1)]
        for s in range(steps):
            t = s / steps
            out.append(tuple(0.5 * ((2 * p1[k]) + (-p0[k] + p2[k]) * t + (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * t * t
                                    + (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * t ** 3) for k in range(2)))
    out.append(points[-1])
    return out


class Body:
    """A vessel body standing at (cx, foot), `height` tall and `half` wide at most."""

    def __init__(self, profile, cx, foot, height, half):
        self.cx, self.foot, self.height, self.half = cx, foot, height, half
        self.prof = smooth(PROFILES[profile])

    def y(self, f):
        return self.foot - self.height * f

    def x_at(self, f):
        """Half-width at height fraction f."""
        for (f0, w0), (f1, w1) in zip(self.prof, self.prof[1:]):
            if f0 <= f <= f1:
                return self.half * (w0 + (w1 - w0) * ((f - f0) / (f1 - f0) if f1 > f0 else 0))
        return self.half * self.prof[-1][1]

    def outline(self):
        right = [(self.cx + self.half * w, self.y(f)) for f, w in self.prof]
        left = [(self.cx - self.half * w, self.y(f)) for f, w in reversed(self.prof)]
        return poly(right + left)

    def band(self, f0, f1, inset=0.0):
        """The strip between two heights, following the body's curve."""
        fs = [f0 + (f1 - f0) * i / 6 for i in range(7)]
        right = [(self.cx + self.x_at(f) - inset, self.y(f)) for f in fs]
        left = [(self.cx - self.x_at(f) + inset, self.y(f)) for f in reversed(fs)]
        return poly(right + left)

    def ring(self, f):
        w = self.x_at(f)
        return line_d([(self.cx - w, self.y(f)), (self.cx + w, self.y(f))])

    def lit(self, f0=0.25, f1=0.8):
        """The light down the left flank."""
        fs = [f0 + (f1 - f0) * i / 8 for i in range(9)]
        outer = [(self.cx - self.x_at(f) * 0.8, self.y(f)) for f in fs]
        inner = [(self.cx - self.x_at(f) * 0.52, self.y(f)) for f in reversed(fs)]
        return poly(outer + inner)


def draw_body(a, body, mat, pattern=None, trim=None, lip=True):
    a.solid(body.outline(), mat, outline=False)
    if pattern:
        pattern(a, body)
    a.fill(body.lit(), mat.light, opacity=0.85)
    if lip:
        top = body.prof[-1][1] * body.half
        a.path(ellipse_d(body.cx, body.y(1), top, max(2.5, top * 0.28)), fill=mat.dark, stroke=mat.dark,
               width=a.small)
    if trim:
        a.stroke(body.ring(0.06), trim.base, width=a.small)
        a.stroke(body.ring(0.93), trim.base, width=a.small)
    a.outline(body.outline(), mat)


# --- glaze patterns ------------------------------------------------------------------
def cracks(a, body):
    for sx, f0, f1 in ((0.3, 0.2, 0.55), (-0.15, 0.6, 0.85)):
        x = body.cx + body.x_at(f0) * sx
        a.stroke(line_d([(x, body.y(f0)), (x + 5, body.y((f0 + f1) / 2)), (x - 2, body.y(f1))]), "clay_dark",
                 width=a.trim)


def blue_and_white(a, body):
    a.stroke(body.ring(0.2), INDIGO.base, width=a.trim)
    a.stroke(body.ring(0.72), INDIGO.base, width=a.trim)
    # a scroll of leaves round the belly
    y0, y1 = body.y(0.3), body.y(0.62)
    w = body.x_at(0.46)
    pts = [(body.cx - w * 0.8 + w * 1.6 * i / 6, y0 if i % 2 else y1) for i in range(7)]
    a.stroke("M " + " Q ".join(f"{num(x)} {num(y)}" for x, y in pts[:1]) + "".join(
        f" Q {num((pts[i][0] + pts[i + 1][0]) / 2)} {num(pts[i][1])} {num(pts[i + 1][0])} {num(pts[i + 1][1])}"
        for i in range(6)), INDIGO.base, width=a.trim * 1.2)
    for x, y in pts[1:-1]:
        a.fill(ellipse_d(x, (y + (y0 + y1) / 2) / 2, w * 0.08, w * 0.05), INDIGO.light)


def famille(a, body):
    for dx, f, tone in ((-0.3, 0.45, ROSE), (0.25, 0.55, ROSE), (0.05, 0.35, GOLD)):
        x, y, r = body.cx + body.x_at(f) * dx, body.y(f), body.half * 0.16
        for k in range(5):
            ang = math.radians(k * 72 - 90)
            a.fill(ellipse_d(x + math.cos(ang) * r * 0.6, y + math.sin(ang) * r * 0.6, r * 0.45, r * 0.45), tone.base)
        a.fill(ellipse_d(x, y, r * 0.3, r * 0.3), GOLD.light)
    a.stroke(line_d([(body.cx - body.half * 0.5, body.y(0.3)), (body.cx + body.half * 0.1, body.y(0.5))]), LEAF.dark,
             width=a.trim)


def crackle(a, body):
    import random
    rnd = random.Random(7)
    for _ in range(6):
        f = rnd.uniform(0.15, 0.85)
        x = body.cx + rnd.uniform(-0.6, 0.6) * body.x_at(f)
        y = body.y(f)
        a.stroke(line_d([(x, y), (x + rnd.uniform(-8, 8), y + rnd.uniform(-8, 8)),
                         (x + rnd.uniform(-10, 10), y + rnd.uniform(-10, 10))]), "stone", width=a.trim * 0.8)


def agate(a, body):
    for f0, f1, tone in ((0.2, 0.32, "rose_light"), (0.45, 0.55, "clay_light"), (0.66, 0.74, "rose_dark")):
        a.fill(body.band(f0, f1), tone)


def cloisonne(a, body):
    """Gilt wire cells filled with enamel."""
    a.fill(body.band(0.3, 0.7, 0), GLASS.base)
    w = body.x_at(0.5)
    for i in range(5):
        x = body.cx - w * 0.8 + w * 1.6 * i / 4
        a.fill(ellipse_d(x, body.y(0.5), w * 0.14, body.height * 0.09), ROSE.base if i % 2 else "cream")
        a.stroke(ellipse_d(x, body.y(0.5), w * 0.14, body.height * 0.09), GOLD.base, width=a.trim)
    a.stroke(body.ring(0.3), GOLD.base, width=a.small)
    a.stroke(body.ring(0.7), GOLD.base, width=a.small)


def carved(a, body):
    """Relief bands: the body's own dark tone cut in."""
    for f in (0.3, 0.65):
        a.stroke(body.ring(f), body_mat_dark(a), width=a.trim)
    w = body.x_at(0.48)
    for i in range(4):
        x = body.cx - w * 0.6 + w * 1.2 * i / 3
        a.stroke(f"M {num(x - 6)} {num(body.y(0.4))} q 6 -10 12 0", body_mat_dark(a), width=a.trim)


def body_mat_dark(a):
    return getattr(a, "_vessel_dark", "stone")


def gilt_lotus(a, body):
    w = body.x_at(0.4)
    for i in range(5):
        x = body.cx - w * 0.8 + w * 1.6 * i / 4
        y = body.y(0.28)
        a.path(f"M {num(x)} {num(y)} q {num(-w * 0.16)} {num(-w * 0.24)} 0 {num(-w * 0.42)} "
               f"q {num(w * 0.16)} {num(w * 0.18)} 0 {num(w * 0.42)} Z", fill=GOLD.light, stroke=GOLD.dark,
               width=a.trim)
    a.stroke(body.ring(0.62), LACQUER.base, width=a.small)


def glaze_drip(a, body):
    a.fill(body.band(0.62, 1.0, 0), GLASS.base)
    for i in range(5):
        x = body.cx - body.x_at(0.62) * 0.8 + body.x_at(0.62) * 0.4 * i
        a.fill(ellipse_d(x, body.y(0.6), 4, 7), GLASS.base)


# Level glazes: (material, profile, pattern, trim) for each family of vases.
VASES = {
    "room1_vase": [(CLAY, "jar", cracks, None), (JADE, "meiping", None, None), (PORCELAIN, "pear", None, None),
                   (PORCELAIN, "baluster", glaze_drip, None), (INDIGO, "gourd", cloisonne, GOLD)],
    "room7_vase": [(CLAY, "jar", None, None), (PORCELAIN, "meiping", blue_and_white, None),
                   (PORCELAIN, "pear", famille, None), (JADE, "baluster", carved, None), (GOLD, "gourd", gilt_lotus, None)],
    "room8_vase": [(CLAY, "pear", None, None), (JADE, "jar", None, None), (PORCELAIN, "meiping", crackle, None),
                   (ROSE, "baluster", agate, GOLD), (JADE, "gourd", carved, GOLD)],
    "room5_vases": [(CLAY, "jar", cracks, None), (PORCELAIN, "meiping", blue_and_white, None),
                    (PORCELAIN, "pear", None, None), (PORCELAIN, "baluster", glaze_drip, None),
                    (INDIGO, "gourd", cloisonne, GOLD)],
}


def sprig(a, x, top, size, tier, bloom=ROSE):
    """A flowering branch standing in a vase's mouth: bare twigs, then leaves, then blossom."""
    pts = [(x, top), (x - size * 0.3, top - size * 0.55), (x - size * 0.45, top - size)]
    a.stroke(line_d(pts), WOOD.dark, width=a.small)
    a.stroke(line_d([(x, top), (x + size * 0.28, top - size * 0.7)]), WOOD.dark, width=a.small)
    if tier >= 1:
        for px, py in ((x - size * 0.36, top - size * 0.7), (x + size * 0.22, top - size * 0.55)):
            a.path(ellipse_d(px, py, size * 0.1, size * 0.06), fill=LEAF.base, stroke=LEAF.dark, width=a.trim)
    if tier >= 2:
        for px, py in ((x - size * 0.45, top - size), (x + size * 0.28, top - size * 0.72),
                       (x - size * 0.18, top - size * 0.42)):
            a.path(ellipse_d(px, py, size * 0.09, size * 0.09), fill=bloom.base, stroke=bloom.dark, width=a.trim)
            a.fill(ellipse_d(px, py, size * 0.035, size * 0.035), GOLD.light)


@kind("vase")
def vase(a, look):
    mat, profile, pattern, trim = VASES[look.family][look.level - 1]
    a._vessel_dark = mat.dark
    t = look.tier
    pair = look.variant == "pair"
    count = 2 if pair else 1
    foot = a.h - 6
    cell = a.w / count
    height = a.h * (0.62 if pair else 0.68)
    half = min(cell * 0.42, height * 0.36)
    for i in range(count):
        cx = cell * (i + 0.5)
        a.shadow(cx, foot, half * 0.8, 5)
        top = foot - height
        sprig(a, cx, top + 4, a.h - height - 14, t, ROSE if i == 0 else GOLD)
        body = Body(profile, cx, foot, height, half)
        draw_body(a, body, mat, pattern, trim)
        if t >= 3:
            # a carved stand under the finer vases
            a.panel(cx - half * 0.75, foot - 6, half * 1.5, 8, ROSEWOOD, r=2, band=False)


@kind("jar")
def jar(a, look):
    """The kitchen's rice jar and water vat: broad earthenware seen from above, a lid or
    the water showing."""
    level = look.level
    water = look.variant == "water"
    foot = a.h - 5
    cx = a.w / 2
    half = a.w / 2 - 6
    height = a.h * (0.62 if water else 0.72)
    if water:
        mat = [Mat("clay", dark="ink", base="clay_dark", light="clay"), CLAY,
               Mat("roof", dark="roof_dark", base="roof_light", light="stone_light")][level - 1]
    else:
        mat = [CLAY, Mat("wood", dark="wood_dark", base="wood", light="wood_light"), JADE][level - 1]
    a.shadow(cx, foot, half, 6)
    body = Body("vat" if water else "jar", cx, foot, height, half)
    a.solid(body.outline(), mat, outline=False)
    if level == 1:
        a._vessel_dark = "clay_dark"
        cracks(a, body)
        # a chipped lip
        a.fill(poly([(cx + half * 0.3, body.y(1) - 2), (cx + half * 0.55, body.y(1) - 1), (cx + half * 0.42,
                                                                                         body.y(0.9))]), "clay_dark")
    if level == 3:
        if water:
            # carved stone: panels cut into the side
            for k in (-1, 1):
                x = cx + k * half * 0.42
                a.stroke(ellipse_d(x, body.y(0.45), half * 0.28, height * 0.2), mat.dark, width=a.trim)
        else:
            a.stroke(body.ring(0.3), JADE.dark, width=a.trim)
            a.stroke(body.ring(0.75), JADE.dark, width=a.trim)
    if level == 2 and not water:
        a.stroke(body.ring(0.62), "wood_light", width=a.small)
    a.fill(body.lit(), mat.light, opacity=0.85)
    a.outline(body.outline(), mat)
    top_half = body.x_at(1)
    if water:
        a.path(ellipse_d(cx, body.y(1), top_half, top_half * 0.3), fill=mat.dark, stroke=mat.dark, width=a.small)
        a.fill(ellipse_d(cx, body.y(1) + 2, top_half * 0.86, top_half * 0.22), GLASS.base)
        a.fill(ellipse_d(cx - top_half * 0.3, body.y(1) + 1, top_half * 0.3, top_half * 0.06), GLASS.light)
        if level >= 2:
            # a gourd ladle across the mouth
            a.stroke(line_d([(cx - top_half * 0.2, body.y(1) + 2), (cx + top_half * 1.05, body.y(1) - 10)]),
                     WOOD.dark, width=a.small + 2)
            a.path(ellipse_d(cx - top_half * 0.3, body.y(1) + 3, 8, 5), fill=STRAW.base, stroke=STRAW.dark,
                   width=a.trim)
    else:
        a.path(ellipse_d(cx, body.y(1), top_half, top_half * 0.3), fill=mat.dark, stroke=mat.dark, width=a.small)
        lid = WOOD if level < 3 else ROSEWOOD
        if level == 1:
            # a cracked board for a lid, askew
            a.path(poly([(cx - top_half * 1.05, body.y(1) - 2), (cx + top_half * 0.9, body.y(1) - 8),
                         (cx + top_half * 0.95, body.y(1) - 2), (cx - top_half, body.y(1) + 4)]),
                   fill=lid.light, stroke=lid.dark, width=a.small)
        else:
            a.path(ellipse_d(cx, body.y(1) - 3, top_half * 1.08, top_half * 0.32), fill=lid.base, stroke=lid.dark,
                   width=a.small)
            a.fill(ellipse_d(cx - top_half * 0.3, body.y(1) - 5, top_half * 0.35, top_half * 0.08), lid.light)
            a.path(ellipse_d(cx, body.y(1) - 6, 6, 4), fill=lid.dark if level == 2 else GOLD.base, stroke=lid.dark,
                   width=a.trim)
        if level == 3:
            # a red paper diamond pasted on for plenty
            my, r = body.y(0.5), height * 0.14
            a.path(poly([(cx, my - r), (cx + r, my), (cx, my + r), (cx - r, my)]), fill=LACQUER.base,
                   stroke=LACQUER.dark, width=a.trim)
            a.stud(cx, my, r * 0.3, GOLD)


FLOWERPOTS = [(CLAY, "pot", True), (ROOF, "pot", False), (JADE, "tub", False), (ROSEWOOD, "tub", False),
              (PORCELAIN, "tub", False)]


def planting(a, cx, soil_y, width, height, tier, bloom=ROSE):
    """What grows in a pot: a tuft of grass, then leaves, then a flowering plant."""
    for k in range(-2, 3):
        x = cx + k * width * 0.18
        a.path(f"M {num(x)} {num(soil_y)} Q {num(x + k * 6 - 4)} {num(soil_y - height * 0.5)} "
               f"{num(x + k * 8)} {num(soil_y - height * (0.7 + 0.1 * (k % 2)))}", stroke=LEAF.dark,
               width=a.small + 1.5)
        a.path(f"M {num(x)} {num(soil_y)} Q {num(x + k * 6 - 4)} {num(soil_y - height * 0.5)} "
               f"{num(x + k * 8)} {num(soil_y - height * (0.7 + 0.1 * (k % 2)))}", stroke=LEAF.base, width=a.small)
    if tier >= 1:
        for k, (dx, dy) in enumerate(((-0.3, 0.55), (0.28, 0.6), (0, 0.78), (-0.12, 0.4), (0.16, 0.36))):
            a.path(ellipse_d(cx + dx * width, soil_y - dy * height, width * 0.14, height * 0.09),
                   fill=LEAF.light if k % 2 else LEAF.base, stroke=LEAF.dark, width=a.trim)
    if tier >= 2:
        n = 2 + tier
        for k in range(n):
            ang = math.radians(200 + k * 140 / max(1, n - 1))
            x = cx + math.cos(ang) * width * 0.34
            y = soil_y - height * 0.75 + math.sin(ang) * height * 0.25
            a.path(ellipse_d(x, y, width * 0.1, width * 0.1), fill=bloom.base, stroke=bloom.dark, width=a.trim)
            a.fill(ellipse_d(x, y, width * 0.04, width * 0.04), GOLD.light)


@kind("flowerpot")
def flowerpot(a, look):
    mat, profile, broken = FLOWERPOTS[look.tier]
    foot = a.h - 5
    cx = a.w / 2
    half = a.w / 2 - 8
    height = a.h * 0.4
    a.shadow(cx, foot, half * 0.9, 5)
    planting(a, cx, foot - height + 4, half * 2, a.h - height - 8, look.tier, [ROSE, ROSE, GOLD, ROSE, LACQUER][look.tier])
    body = Body(profile, cx, foot, height, half)
    a._vessel_dark = mat.dark
    draw_body(a, body, mat, cracks if broken else (carved if look.tier >= 3 else None), GOLD if look.tier == 4 else None,
              lip=False)
    a.path(ellipse_d(cx, body.y(1), half * 0.95, 5), fill="clay_dark", stroke=mat.dark, width=a.small)


BRUSH_JARS = [(STRAW, "tub"), (CLAY, "tub"), (PORCELAIN, "tub"), (ROSEWOOD, "tub"), (MARBLE, "tub")]


@kind("brushpot")
def brushpot(a, look):
    """The tall jar of rolled scrolls beside the library's table."""
    t = look.tier
    mat, profile = BRUSH_JARS[t]
    foot = a.h - 5
    cx = a.w / 2
    half = a.w / 2 - 5
    height = a.h * 0.58
    a.shadow(cx, foot, half, 5)
    # rolled scrolls standing in it, more and finer at higher levels
    rolls = [(-0.45, 0.9), (0.35, 1.0), (-0.05, 0.78), (0.6, 0.72), (-0.7, 0.7)][: 2 + t // 2 + (1 if t else 0)]
    for dx, up in rolls:
        x = cx + dx * half * 0.8
        top = foot - height - (a.h - height - 10) * up
        a.path(line_d([(x, foot - height + 4), (x + dx * 4, top)]), stroke=WOOD.dark, width=12 if a.w > 60 else 9)
        a.path(line_d([(x, foot - height + 4), (x + dx * 4, top)]), stroke="paper_light" if t else "paper_shade",
               width=(12 if a.w > 60 else 9) - 2 * a.trim)
        a.path(ellipse_d(x + dx * 4, top, 5, 3), fill=LACQUER.base if t >= 2 else WOOD.base, stroke=WOOD.dark,
               width=a.trim)
    body = Body(profile, cx, foot, height, half)
    a._vessel_dark = mat.dark
    pattern = [None, None, blue_and_white, carved, carved][t]
    draw_body(a, body, mat, pattern, GOLD if t == 4 else None, lip=False)
    if t == 0:
        # woven bamboo: a diagonal weave
        a.clip(body.outline())
        for i in range(-3, 7):
            x = cx - half + i * half * 0.35
            a.stroke(line_d([(x, foot - 3), (x + half * 0.5, foot - height + 3)]), STRAW.dark, width=a.trim)
        a.end()
        a.outline(body.outline(), mat)
    a.path(ellipse_d(cx, body.y(1), body.x_at(1), 5), fill=mat.dark, stroke=mat.dark, width=a.small)


CENSERS = [CLAY, ROOF, BRONZE, COPPER, GOLD]


@kind("censer")
def censer(a, look):
    """A tripod incense burner on a low stand, sticks lit and smoke rising."""
    t = look.tier
    mat = CENSERS[t]
    cx = a.w / 2
    foot = a.h - 6
    half = a.w / 2 - 8
    a.shadow(cx, foot, half, 6)
    # the stand
    stand = ROSEWOOD if t >= 3 else WOOD
    sh = a.h * 0.14
    a.panel(cx - half * 0.95, foot - sh, half * 1.9, sh * 0.5, stand, r=3, band=False)
    for k in (-1, 1):
        a.solid(poly([(cx + k * half * 0.8, foot - sh * 0.5), (cx + k * half * 0.7, foot - sh * 0.5),
                      (cx + k * half * 0.74, foot), (cx + k * half * 0.86, foot)]), stand)
    base = foot - sh
    # three legs
    legs = a.h * 0.12
    for k in (-0.62, 0, 0.62):
        a.solid(poly([(cx + k * half - 4, base - legs), (cx + k * half + 4, base - legs), (cx + k * half * 1.1 + 2, base),
                      (cx + k * half * 1.1 - 3, base)]), mat, width=a.small)
    bowl_h = a.h * 0.3
    body = Body("bowl" if t < 3 else "ding", cx, base - legs + 4, bowl_h, half * 0.92)
    a.solid(body.outline(), mat, outline=False)
    if t >= 2:
        a.stroke(body.ring(0.5), mat.dark, width=a.trim)
    if t >= 3:
        # handles on the shoulders and a band of cloud scrolls
        for k in (-1, 1):
            x = cx + k * half * 0.95
            y = body.y(0.9)
            a.path(f"M {num(x)} {num(y)} q {num(k * 10)} -4 {num(k * 6)} -16", stroke=mat.dark, width=a.small + 3)
            a.path(f"M {num(x)} {num(y)} q {num(k * 10)} -4 {num(k * 6)} -16", stroke=mat.base, width=a.small)
        for i in range(3):
            x = cx - half * 0.5 + half * 0.5 * i
            a.stroke(f"M {num(x - 6)} {num(body.y(0.35))} q 3 -7 6 0 q 3 -7 6 0", GOLD.light if t == 4 else mat.light,
                     width=a.trim)
    if t == 0:
        a._vessel_dark = "clay_dark"
        cracks(a, body)
    a.fill(body.lit(0.2, 0.7), mat.light, opacity=0.8)
    a.outline(body.outline(), mat)
    rim_y = body.y(1)
    a.path(ellipse_d(cx, rim_y, half * 0.98, 5), fill=mat.dark, stroke=mat.dark, width=a.small)
    a.fill(ellipse_d(cx, rim_y + 1, half * 0.8, 3), STONE.light)  # ash
    # incense and smoke
    sticks = [0] if t == 0 else [-0.25, 0, 0.25]
    for k in sticks:
        x = cx + k * half
        a.stroke(line_d([(x, rim_y), (x + k * 4, rim_y - a.h * 0.16)]), LACQUER.dark, width=a.small)
        a.fill(ellipse_d(x + k * 4, rim_y - a.h * 0.16, 2.2, 2.2), "signal")
    if a.detail:
        a.stroke(f"M {num(cx)} {num(rim_y - a.h * 0.18)} c -8 -8 8 -12 0 -20 c -6 -6 6 -10 2 -16", "stone_light",
                 width=a.small)

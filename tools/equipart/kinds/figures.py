"""The halls' figures: seated buddhas, the laughing Maitreya, the patriarchs, the two
standing disciples, the guardian general and the four guardian kings.

A statue is one drawing made in the level's material: clay (with a crack), carved
stone, carved wood, cast bronze, and at the top gilt with a lacquered robe. Some
families end in painted colours instead (the tables say which). Shapes are written in
a box's own fractions (0 to 1 across and down), so one drawing fits every canvas."""
import math
import re

from kinds import ICON_CROP, kind
from kit import (BRONZE, CLAY, GOLD, INDIGO, JADE, LACQUER, ROSE, ROBE, ROSEWOOD, SKIN, STONE, WOOD, Mat, ellipse_d,
                 num)

NUMBER = re.compile(r"-?\d+(?:\.\d+)?")


class Box:
    """A rectangle of the canvas in which shapes are given as fractions."""

    def __init__(self, a, x, y, w, h):
        self.a, self.x0, self.y0, self.w, self.h = a, x, y, w, h

    def x(self, u):
        return self.x0 + u * self.w

    def y(self, v):
        return self.y0 + v * self.h

    def d(self, path):
        """A path of absolute M/L/Q/C/Z commands with coordinates in fractions."""
        out, pair = [], []
        for token in re.findall(r"[MLQCZ]|-?\d+(?:\.\d+)?", path):
            if token.isalpha():
                out.append(token)
                continue
            pair.append(float(token))
            if len(pair) == 2:
                out.append(f"{num(self.x(pair[0]))} {num(self.y(pair[1]))}")
                pair = []
        return " ".join(out)

    def shape(self, path, tone, outline, width=None):
        self.a.path(self.d(path), fill=tone, stroke=outline, width=width or self.a.small)

    def fill(self, path, tone, opacity=None):
        self.a.path(self.d(path), fill=tone, opacity=opacity)

    def line(self, path, tone, width=None):
        self.a.path(self.d(path), stroke=tone, width=width or self.a.trim)

    def circle(self, u, v, r, tone, outline=None, width=None):
        """A circle of radius r (a fraction of the box's width)."""
        self.a.path(ellipse_d(self.x(u), self.y(v), r * self.w, r * self.w), fill=tone, stroke=outline,
                    width=width or self.a.small)

    def oval(self, u, v, ru, rv, tone, outline=None, width=None):
        self.a.path(ellipse_d(self.x(u), self.y(v), ru * self.w, rv * self.h), fill=tone, stroke=outline,
                    width=width or self.a.small)


class Look:
    """The tones a figure is made of: skin, robe, a second cloth, hair, the outline, trim."""

    def __init__(self, skin, robe, cloth=None, hair=None, line=None, trim=None, eyes=None):
        self.skin, self.robe = skin, robe
        self.cloth = cloth or robe
        self.hair = hair or robe.dark
        self.line = line or robe.dark
        self.trim = trim
        self.eyes = eyes or self.line


def material(name, painted=None):
    """The figure's tones for a level: a statue of one material, or painted."""
    if name == "clay":
        return Look(Mat("clay", base="clay_light", light="skin_light", dark="clay_dark"), CLAY)
    if name == "stone":
        return Look(Mat("stone", base="stone_light", light="cream", dark="stone_dark"), STONE)
    if name == "wood":
        return Look(Mat("wood", base="wood_light", light="paper_shade", dark="wood_dark"), WOOD)
    if name == "bronze":
        return Look(Mat("bronze", base="bronze_light", light="straw_light", dark="bronze_dark"), BRONZE,
                    trim=Mat("gold", base="gold_dark", light="gold", dark="bronze_dark"))
    if name == "gilt":
        return Look(Mat("gold", base="gold", light="gold_light", dark="gold_dark"), painted or LACQUER,
                    cloth=GOLD, hair=INDIGO.base, line="gold_dark" if painted is None else None, trim=GOLD,
                    eyes="wood_dark")
    if name == "painted":
        robe, cloth = painted
        return Look(SKIN, robe, cloth=cloth, hair="ink", line="wood_dark", trim=GOLD, eyes="ink")
    raise KeyError(name)


# --- parts -----------------------------------------------------------------------------
def crack(b, look):
    b.line("M 0.62 0.5 L 0.66 0.6 L 0.63 0.68 L 0.67 0.78", look.line, b.a.small)
    b.fill("M 0.8 0.86 L 0.9 0.84 L 0.86 0.94 Z", "ink", 0.45)


def lotus_throne(b, look, tier, rows=2):
    """A lotus seat of petals over a stepped base, filling the box."""
    base = look.robe if tier < 4 else LACQUER
    petal = look.skin if tier < 4 else GOLD
    b.shape("M 0.1 1 L 0.1 0.72 L 0.9 0.72 L 0.9 1 Z", base.base, look.line if tier < 4 else LACQUER.dark)
    b.fill("M 0.14 0.78 L 0.86 0.78 L 0.86 0.84 L 0.14 0.84 Z", base.light)
    if tier >= 3:
        b.line("M 0.12 0.92 L 0.88 0.92", GOLD.base if tier == 4 else look.trim.base, b.a.small)
    n = 7
    for row in range(rows):
        v0 = 0.72 - row * 0.3
        for i in range(n - row):
            u = 0.08 + (0.84 / (n - row)) * (i + 0.5) + row * 0.0
            w = 0.84 / (n - row) * 0.62
            b.shape(f"M {u - w} {v0} Q {u - w} {v0 - 0.3} {u} {v0 - 0.42} Q {u + w} {v0 - 0.3} {u + w} {v0} Z",
                    petal.light if (i + row) % 2 else petal.base, petal.dark if tier == 4 else look.line, b.a.trim)
    b.shape("M 0.1 0.18 Q 0.5 0.3 0.9 0.18 Q 0.9 0.06 0.5 0.02 Q 0.1 0.06 0.1 0.18 Z", petal.base,
            petal.dark if tier == 4 else look.line, b.a.trim)


def dais(b, look, tier):
    """A square seat of boards or stone for the patriarchs."""
    mat = look.robe if tier < 4 else ROSEWOOD
    b.shape("M 0.04 1 L 0.04 0.36 L 0.96 0.36 L 0.96 1 Z", mat.base, look.line if tier < 4 else ROSEWOOD.dark)
    b.fill("M 0.06 0.4 L 0.94 0.4 L 0.94 0.5 L 0.06 0.5 Z", mat.light)
    b.shape("M 0 0.36 L 1 0.36 L 0.96 0.16 L 0.04 0.16 Z", mat.light, look.line if tier < 4 else ROSEWOOD.dark, b.a.trim)
    if tier >= 2:
        b.line("M 0.14 0.62 L 0.86 0.62 L 0.86 0.9 L 0.14 0.9 Z", mat.dark)
    if tier >= 3:
        b.line("M 0.3 0.76 Q 0.4 0.66 0.5 0.76 Q 0.6 0.66 0.7 0.76", GOLD.base)
        b.circle(0.14, 0.62, 0.02, GOLD.base, GOLD.dark, b.a.trim)
        b.circle(0.86, 0.62, 0.02, GOLD.base, GOLD.dark, b.a.trim)


def halo(b, u, v, r, look, tier):
    if tier >= 4:
        b.circle(u, v, r * 1.15, "gold_light", None)
        b.circle(u, v, r, GOLD.base, GOLD.dark, b.a.trim)
        b.circle(u, v, r * 0.78, "gold_light", GOLD.dark, b.a.trim)
    elif tier >= 3:
        b.circle(u, v, r, look.robe.light, look.line, b.a.trim)


def head(b, u, v, r, look, tier, kind_="buddha", expression="calm"):
    """A head of radius r (fraction of width) centred at (u, v)."""
    a = b.a
    line = look.line
    if kind_ in ("buddha", "monk", "maitreya", "old", "young"):
        # long ear lobes
        for k in (-1, 1):
            b.oval(u + k * r * 0.98, v + r * 0.35 * b.w / b.h, r * 0.22, r * 0.5 * b.w / b.h, look.skin.base, line,
                   a.trim)
    b.circle(u, v, r, look.skin.base, line)
    b.fill(f"M {u - r * 0.7} {v - r * 0.2 * b.w / b.h} Q {u - r * 0.5} {v - r * 0.8 * b.w / b.h} {u} {v - r * 0.9 * b.w / b.h} "
           f"Q {u - r * 0.4} {v - r * 0.6 * b.w / b.h} {u - r * 0.55} {v - r * 0.05 * b.w / b.h} Z", look.skin.light)
    ry = r * b.w / b.h  # r in the box's height fractions
    if kind_ == "buddha":
        # hair of tight curls and the crown knot
        b.shape(f"M {u - r * 0.95} {v - ry * 0.2} Q {u - r} {v - ry * 1.05} {u} {v - ry * 1.02} Q {u + r} {v - ry * 1.05} "
                f"{u + r * 0.95} {v - ry * 0.2} Q {u} {v - ry * 0.55} {u - r * 0.95} {v - ry * 0.2} Z",
                look.hair if isinstance(look.hair, str) else look.hair, line, a.trim)
        b.circle(u, v - ry * 1.12, r * 0.36, look.hair, line, a.trim)
        if tier >= 2 and a.detail:
            for i in range(7):
                cu = u - r * 0.7 + r * 1.4 * i / 6
                cv = v - ry * (0.45 + 0.35 * math.sin(math.pi * i / 6))
                b.circle(cu, cv, r * 0.07, look.skin.light if tier < 4 else INDIGO.light, None)
        b.circle(u, v - ry * 0.18, r * 0.07, look.trim.base if look.trim else line, None)  # the urna
    elif kind_ == "hood":
        b.shape(f"M {u - r * 1.25} {v + ry * 0.9} Q {u - r * 1.35} {v - ry * 1.4} {u} {v - ry * 1.38} Q {u + r * 1.35} "
                f"{v - ry * 1.4} {u + r * 1.25} {v + ry * 0.9} Q {u + r * 0.95} {v - ry * 0.7} {u} {v - ry * 0.8} "
                f"Q {u - r * 0.95} {v - ry * 0.7} {u - r * 1.25} {v + ry * 0.9} Z", look.robe.base, line)
    # the face
    eyes = look.eyes
    if expression == "calm":
        for k in (-1, 1):
            b.line(f"M {u + k * r * 0.55} {v + ry * 0.05} Q {u + k * r * 0.35} {v + ry * 0.2} {u + k * r * 0.15} "
                   f"{v + ry * 0.05}", eyes, a.trim)
        b.line(f"M {u - r * 0.2} {v + ry * 0.55} Q {u} {v + ry * 0.66} {u + r * 0.2} {v + ry * 0.55}", eyes, a.trim)
    elif expression == "grin":
        for k in (-1, 1):
            b.line(f"M {u + k * r * 0.6} {v + ry * 0.02} Q {u + k * r * 0.38} {v - ry * 0.18} {u + k * r * 0.16} "
                   f"{v + ry * 0.02}", eyes, a.trim)
        b.shape(f"M {u - r * 0.45} {v + ry * 0.35} Q {u} {v + ry * 0.95} {u + r * 0.45} {v + ry * 0.35} Z",
                "lacquer_dark" if look.eyes != look.line else look.line, eyes, a.trim)
    elif expression in ("fierce", "stern"):
        for k in (-1, 1):
            b.circle(u + k * r * 0.36, v + ry * 0.05, r * 0.15, "cream" if look.eyes == "ink" else look.skin.light, eyes,
                     a.trim)
            b.circle(u + k * r * 0.36, v + ry * 0.05, r * 0.06, eyes, None)
            b.shape(f"M {u + k * r * 0.12} {v - ry * 0.16} L {u + k * r * 0.7} {v - ry * 0.38} L {u + k * r * 0.66} "
                    f"{v - ry * 0.2} Z", look.hair if isinstance(look.hair, str) else look.line, eyes, a.trim * 0.8)
        if expression == "fierce":
            b.line(f"M {u - r * 0.45} {v + ry * 0.5} Q {u - r * 0.2} {v + ry * 0.36} {u} {v + ry * 0.46} Q {u + r * 0.2} "
                   f"{v + ry * 0.36} {u + r * 0.45} {v + ry * 0.5}", eyes, a.small)
        else:
            b.line(f"M {u - r * 0.2} {v + ry * 0.6} L {u + r * 0.2} {v + ry * 0.6}", eyes, a.trim)
    if kind_ == "old":
        for k in (-1, 1):
            b.line(f"M {u + k * r * 0.2} {v - ry * 0.3} Q {u + k * r * 0.6} {v - ry * 0.4} {u + k * r * 0.95} {v - ry * 0.05}",
                   "cream" if look.eyes == "ink" else look.skin.light, a.small)
        b.line(f"M {u - r * 0.35} {v - ry * 0.55} Q {u} {v - ry * 0.62} {u + r * 0.35} {v - ry * 0.55}", look.skin.dark)
        b.line(f"M {u - r * 0.6} {v + ry * 0.35} Q {u - r * 0.5} {v + ry * 0.6} {u - r * 0.35} {v + ry * 0.7}",
               look.skin.dark)
        b.line(f"M {u + r * 0.6} {v + ry * 0.35} Q {u + r * 0.5} {v + ry * 0.6} {u + r * 0.35} {v + ry * 0.7}",
               look.skin.dark)


def beard(b, u, v, r, look, length=1.0, tone=None):
    ry = r * b.w / b.h
    tone = tone or (look.hair if isinstance(look.hair, str) else look.line)
    b.shape(f"M {u - r * 0.6} {v + ry * 0.45} Q {u - r * 0.5} {v + ry * (0.9 + length)} {u} {v + ry * (1.1 + length)} "
            f"Q {u + r * 0.5} {v + ry * (0.9 + length)} {u + r * 0.6} {v + ry * 0.45} Q {u} {v + ry * 0.75} "
            f"{u - r * 0.6} {v + ry * 0.45} Z", tone, look.line, b.a.trim)


def robe_trim(b, path, look, tier):
    if tier >= 3 and look.trim:
        b.line(path, look.trim.base, b.a.small)


# --- seated figures ----------------------------------------------------------------------
def seated(b, look, tier, mudra, kind_="buddha"):
    """A figure seated cross-legged, filling the box (legs at the bottom, head at the top)."""
    a = b.a
    robe, line = look.robe, look.line
    # legs crossed
    b.shape("M 0.04 0.97 Q 0.04 0.76 0.28 0.72 L 0.72 0.72 Q 0.96 0.76 0.96 0.97 Q 0.5 1.04 0.04 0.97 Z", robe.base, line)
    b.fill("M 0.12 0.86 Q 0.2 0.76 0.36 0.76 Q 0.24 0.8 0.18 0.9 Z", robe.light)
    b.line("M 0.3 0.92 Q 0.5 0.84 0.72 0.92", robe.dark, a.trim)
    robe_trim(b, "M 0.06 0.96 Q 0.5 1.02 0.94 0.96", look, tier)
    # the body
    b.shape("M 0.2 0.82 Q 0.16 0.5 0.3 0.42 Q 0.4 0.37 0.5 0.37 Q 0.6 0.37 0.7 0.42 Q 0.84 0.5 0.8 0.82 Z", robe.base, line)
    # the bare right shoulder and chest (on the viewer's left)
    if kind_ == "buddha":
        b.shape("M 0.3 0.42 Q 0.4 0.38 0.47 0.38 L 0.52 0.6 Q 0.36 0.62 0.26 0.52 Q 0.26 0.46 0.3 0.42 Z", look.skin.base,
                line, a.trim)
        b.line("M 0.47 0.38 Q 0.56 0.52 0.54 0.64", robe.dark, a.small)
        robe_trim(b, "M 0.48 0.39 Q 0.57 0.52 0.55 0.66", look, tier)
    else:
        # a monk's robe crossed at the neck
        b.shape("M 0.4 0.38 L 0.5 0.52 L 0.6 0.38 Z", look.cloth.light if look.cloth is not robe else robe.light, line,
                a.trim)
        robe_trim(b, "M 0.4 0.38 L 0.5 0.52 L 0.6 0.38", look, tier)
    b.fill("M 0.64 0.44 Q 0.74 0.5 0.76 0.62 Q 0.7 0.54 0.62 0.5 Z", robe.light)
    # hands
    skin = look.skin
    if mudra in ("meditate", "lotus", "jar"):
        b.shape("M 0.34 0.74 Q 0.36 0.66 0.5 0.66 Q 0.64 0.66 0.66 0.74 Q 0.5 0.8 0.34 0.74 Z", skin.base, line, a.trim)
        if mudra == "lotus":
            for k in range(5):
                ang = math.radians(200 + k * 35)
                u, v = 0.5 + math.cos(ang) * 0.08, 0.66 + math.sin(ang) * 0.06
                b.shape(f"M 0.5 0.68 Q {u - 0.03} {v} {u} {v - 0.04} Q {u + 0.03} {v} 0.5 0.68 Z",
                        ROSE.light if tier < 4 else GOLD.light, line, a.trim * 0.8)
        elif mudra == "jar":
            jar = JADE if tier >= 2 else look.skin
            b.shape("M 0.44 0.68 Q 0.42 0.58 0.47 0.56 L 0.47 0.53 L 0.53 0.53 L 0.53 0.56 Q 0.58 0.58 0.56 0.68 Z",
                    jar.base, jar.dark if tier >= 2 else line, a.trim)
            b.fill("M 0.46 0.6 L 0.48 0.58 L 0.48 0.66 L 0.46 0.66 Z", jar.light)
    elif mudra == "earth":
        b.shape("M 0.52 0.74 Q 0.54 0.67 0.64 0.67 Q 0.7 0.7 0.66 0.75 Q 0.58 0.78 0.52 0.74 Z", skin.base, line, a.trim)
        # the right arm down over the knee, fingers touching the seat
        b.shape("M 0.28 0.46 Q 0.18 0.6 0.2 0.8 L 0.28 0.82 Q 0.3 0.64 0.36 0.56 Z", skin.base, line, a.trim)
        b.shape("M 0.19 0.79 Q 0.18 0.9 0.24 0.92 Q 0.3 0.9 0.29 0.8 Z", skin.base, line, a.trim)
    elif mudra == "raise":
        b.shape("M 0.52 0.74 Q 0.54 0.67 0.64 0.67 Q 0.7 0.7 0.66 0.75 Q 0.58 0.78 0.52 0.74 Z", skin.base, line, a.trim)
        b.shape("M 0.28 0.47 Q 0.26 0.6 0.34 0.62 L 0.4 0.58 Q 0.36 0.54 0.36 0.5 Z", skin.base, line, a.trim)
        b.shape("M 0.35 0.6 L 0.34 0.46 Q 0.37 0.43 0.4 0.46 L 0.41 0.58 Z", skin.base, line, a.trim)
    elif mudra == "whisk":
        b.shape("M 0.36 0.74 Q 0.38 0.66 0.5 0.66 Q 0.62 0.66 0.64 0.74 Q 0.5 0.8 0.36 0.74 Z", skin.base, line, a.trim)
        b.line("M 0.56 0.7 L 0.7 0.4", WOOD.dark if tier < 4 else GOLD.dark, a.small + 1)
        b.shape("M 0.7 0.4 Q 0.78 0.3 0.74 0.14 Q 0.7 0.28 0.66 0.34 Z", "cream" if tier >= 2 else look.skin.light,
                line, a.trim)
    elif mudra == "hidden":
        b.shape("M 0.36 0.72 Q 0.5 0.64 0.64 0.72 Q 0.5 0.78 0.36 0.72 Z", robe.light, line, a.trim)


# --- the families --------------------------------------------------------------------------
# Materials of each family, level by level.
MATERIALS = {
    "statue": ["clay", "stone", "wood", "bronze", "gilt"],
    "disciple": ["clay", "stone", "wood", "painted", "gilt"],
    "guardian": ["clay", "stone", "wood", "bronze", "gilt"],
    "kings": ["clay", "stone", "wood", "bronze", "painted"],
}

MUDRAS = {"shakyamuni": "earth", "amitabha": "lotus", "bhaisajya": "jar", "huineng": "meditate",
          "bodhidharma": "hidden", "baizhang": "whisk"}


def level_look(look, painted=None):
    """The figure's tones at its level. `painted` is the robe of a gilt figure, or the
    (robe, cloth) pair of a painted one."""
    name = MATERIALS[look.kind][look.tier]
    if name == "gilt" and isinstance(painted, tuple):
        painted = painted[0]
    return material(name, painted), name


@kind("statue")
def statue(a, look):
    t = look.tier
    variant = look.variant
    painted = {"maitreya": ROBE}.get(variant)
    fl, name = level_look(look, painted)
    cx, foot = a.w / 2, a.h - 6
    a.shadow(cx, foot, a.w * 0.42, 7)
    patriarch = variant in ("bodhidharma", "huineng", "baizhang")
    ped_h = a.h * (0.24 if patriarch else 0.3)
    ped = Box(a, 6, foot - ped_h, a.w - 12, ped_h)
    body_box = Box(a, a.w * 0.12, a.h * 0.08, a.w * 0.76, foot - ped_h * 0.75 - a.h * 0.08)
    in_niche = variant in ("shakyamuni", "amitabha", "bhaisajya", "bodhidharma")
    if t >= 3 and not in_niche:
        halo(body_box, 0.5, 0.2, 0.3, fl, t)
    if patriarch:
        dais(ped, fl, t)
    elif variant == "maitreya":
        # a broad cushion seat on a plinth
        base = fl.robe if t < 4 else LACQUER
        ped.shape("M 0.06 1 L 0.06 0.5 L 0.94 0.5 L 0.94 1 Z", base.base, fl.line if t < 4 else LACQUER.dark)
        ped.fill("M 0.1 0.56 L 0.9 0.56 L 0.9 0.64 L 0.1 0.64 Z", base.light)
        ped.shape("M 0.02 0.5 Q 0.02 0.2 0.5 0.18 Q 0.98 0.2 0.98 0.5 Q 0.5 0.62 0.02 0.5 Z",
                  (fl.skin if t < 4 else GOLD).base, fl.line if t < 4 else GOLD.dark)
        if t >= 3:
            ped.line("M 0.1 0.82 Q 0.3 0.72 0.5 0.82 Q 0.7 0.72 0.9 0.82", GOLD.base, a.small)
    else:
        lotus_throne(ped, fl, t)
    if variant == "maitreya":
        maitreya(body_box, fl, t)
    else:
        kind_ = {"bodhidharma": "hood", "huineng": "monk", "baizhang": "old"}.get(variant, "buddha")
        seated(body_box, fl, t, MUDRAS.get(variant, "meditate"), "buddha" if kind_ == "buddha" else "monk")
        r = 0.18 if kind_ == "buddha" else 0.17
        if variant == "bodhidharma":
            head(body_box, 0.5, 0.22, r, fl, t, "hood", "stern")
            beard(body_box, 0.5, 0.22, r, fl, 0.5)
        elif variant == "baizhang":
            head(body_box, 0.5, 0.22, r, fl, t, "old", "calm")
            beard(body_box, 0.5, 0.22, r, fl, 0.9, tone="cream" if name in ("gilt",) else fl.skin.light)
        else:
            head(body_box, 0.5, 0.2 if kind_ == "buddha" else 0.22, r, fl, t, kind_, "calm")
    if name == "clay":
        crack(body_box, fl)
    if t == 4:
        # gilt: a jewel at the chest and beads of light
        body_box.circle(0.5, 0.5, 0.03, JADE.base, GOLD.dark, a.trim)


def maitreya(b, look, tier):
    """The laughing one: a round bare belly, a wide grin, prayer beads, his cloth bag."""
    a = b.a
    robe, line, skin = look.robe, look.line, look.skin
    # the bag behind him
    b.shape("M 0.74 0.98 Q 0.62 0.7 0.8 0.62 Q 1.02 0.66 0.98 0.98 Z", (look.cloth if tier >= 3 else robe).base, line)
    b.line("M 0.76 0.66 Q 0.86 0.6 0.92 0.66", line, a.trim)
    # legs: one knee up
    b.shape("M 0.0 0.98 Q 0.0 0.8 0.24 0.76 L 0.72 0.76 Q 0.9 0.8 0.86 0.98 Q 0.44 1.04 0.0 0.98 Z", robe.base, line)
    b.shape("M 0.56 0.8 Q 0.62 0.62 0.76 0.66 Q 0.84 0.76 0.8 0.92 Q 0.66 0.94 0.56 0.8 Z", robe.base, line, a.trim)
    b.fill("M 0.08 0.88 Q 0.14 0.8 0.3 0.8 Q 0.18 0.84 0.14 0.92 Z", robe.light)
    # the open robe and the belly
    b.shape("M 0.12 0.84 Q 0.06 0.5 0.24 0.4 Q 0.36 0.34 0.5 0.34 Q 0.64 0.34 0.76 0.4 Q 0.94 0.5 0.86 0.84 Z",
            robe.base, line)
    b.shape("M 0.3 0.4 Q 0.5 0.36 0.7 0.4 Q 0.86 0.58 0.72 0.8 Q 0.5 0.88 0.28 0.8 Q 0.14 0.58 0.3 0.4 Z", skin.base, line)
    b.fill("M 0.3 0.5 Q 0.36 0.42 0.46 0.42 Q 0.36 0.48 0.34 0.6 Z", skin.light)
    b.circle(0.5, 0.66, 0.018, skin.dark, None)
    robe_trim(b, "M 0.3 0.4 Q 0.14 0.58 0.28 0.8", look, tier)
    robe_trim(b, "M 0.7 0.4 Q 0.86 0.58 0.72 0.8", look, tier)
    # a hand on the knee with beads, the other on the bag
    b.shape("M 0.7 0.62 Q 0.8 0.6 0.82 0.68 Q 0.76 0.74 0.7 0.7 Z", skin.base, line, a.trim)
    b.shape("M 0.14 0.74 Q 0.1 0.66 0.2 0.64 Q 0.28 0.68 0.24 0.76 Z", skin.base, line, a.trim)
    bead = ROSEWOOD if tier < 4 else JADE
    for i in range(7):
        ang = math.radians(100 + i * 25)
        b.circle(0.2 + math.cos(ang) * 0.05, 0.8 + math.sin(ang) * 0.035, 0.018,
                 bead.base if tier >= 2 else skin.dark, line, a.trim * 0.6)
    head(b, 0.5, 0.2, 0.19, look, tier, "maitreya", "grin")


@kind("disciple")
def disciple(a, look):
    """A disciple standing with joined hands: the young one smiling, the old one lined."""
    t = look.tier
    young = look.variant == "young"
    painted = (ROBE, Mat("robe", base="robe_light")) if young else (LACQUER, ROBE)
    fl, name = level_look(look, painted)
    cx, foot = a.w / 2, a.h - 6
    a.shadow(cx, foot, a.w * 0.4, 6)
    ped = Box(a, 4, foot - a.h * 0.1, a.w - 8, a.h * 0.1)
    lotus_throne(ped, fl, t, rows=1)
    b = Box(a, a.w * 0.08, a.h * 0.04, a.w * 0.84, foot - a.h * 0.09 - a.h * 0.04)
    robe, line, skin = fl.robe, fl.line, fl.skin
    if t >= 3:
        halo(b, 0.5, 0.13, 0.28, fl, t)
    # the robe from the shoulders to the feet
    b.shape("M 0.22 0.96 Q 0.2 0.5 0.22 0.3 Q 0.3 0.22 0.5 0.21 Q 0.7 0.22 0.78 0.3 Q 0.8 0.5 0.78 0.96 Z", robe.base, line)
    b.fill("M 0.28 0.34 Q 0.32 0.28 0.4 0.27 Q 0.32 0.4 0.32 0.9 L 0.27 0.9 Z", robe.light)
    b.line("M 0.4 0.5 Q 0.42 0.72 0.38 0.94", robe.dark, a.trim)
    b.line("M 0.62 0.5 Q 0.6 0.72 0.64 0.94", robe.dark, a.trim)
    # the outer robe over one shoulder
    b.shape("M 0.5 0.22 Q 0.72 0.24 0.78 0.34 Q 0.8 0.6 0.74 0.78 Q 0.6 0.7 0.5 0.46 Z", fl.cloth.base, line, a.trim)
    robe_trim(b, "M 0.5 0.23 Q 0.56 0.4 0.74 0.77", fl, t)
    # joined hands and sleeves
    b.shape("M 0.3 0.46 Q 0.4 0.4 0.5 0.42 Q 0.6 0.4 0.7 0.46 Q 0.6 0.54 0.5 0.52 Q 0.4 0.54 0.3 0.46 Z", robe.base,
            line, a.trim)
    b.shape("M 0.46 0.44 L 0.5 0.32 L 0.54 0.44 Z", skin.base, line, a.trim)
    # feet
    for k in (-1, 1):
        b.oval(0.5 + k * 0.12, 0.97, 0.08, 0.02, skin.base, line, a.trim)
    head(b, 0.5, 0.12, 0.2, fl, t, "young" if young else "old", "calm")
    if name == "clay":
        crack(b, fl)


@kind("guardian")
def guardian(a, look):
    """The temple's guardian general: long-bearded, in armour and a tall hat, his halberd
    planted beside him."""
    t = look.tier
    fl, name = level_look(look, JADE)
    cx, foot = a.w / 2, a.h - 6
    a.shadow(cx, foot, a.w * 0.42, 7)
    ped = Box(a, 6, foot - a.h * 0.12, a.w - 12, a.h * 0.12)
    dais(ped, fl, t)
    b = Box(a, a.w * 0.14, a.h * 0.02, a.w * 0.72, foot - a.h * 0.1 - a.h * 0.02)
    robe, line, skin = fl.robe, fl.line, fl.skin
    metal = fl.trim or fl.robe
    # the halberd behind his right hand
    pole = ROSEWOOD if t >= 2 else fl.robe
    b.line("M 0.9 0.98 L 0.9 0.06", pole.dark, a.line + 5)
    b.line("M 0.9 0.98 L 0.9 0.06", pole.base if t < 4 else LACQUER.base, a.line)
    b.shape("M 0.9 0.18 Q 1.02 0.1 1.0 -0.02 Q 0.94 0.02 0.9 0.0 Z", metal.base if metal else fl.skin.base, line, a.trim)
    b.shape("M 0.9 0.2 Q 0.96 0.24 1.0 0.2 L 0.92 0.14 Z", "lacquer" if t >= 3 else fl.robe.base, line, a.trim)
    # the robe and the armour
    b.shape("M 0.16 0.98 Q 0.14 0.6 0.2 0.36 Q 0.34 0.28 0.5 0.28 Q 0.66 0.28 0.8 0.36 Q 0.86 0.6 0.84 0.98 Z", robe.base,
            line)
    b.fill("M 0.22 0.4 Q 0.28 0.34 0.36 0.33 Q 0.28 0.5 0.28 0.9 L 0.22 0.9 Z", robe.light)
    armour = fl.skin if name != "gilt" else GOLD
    b.shape("M 0.3 0.36 Q 0.5 0.3 0.7 0.36 L 0.68 0.62 Q 0.5 0.68 0.32 0.62 Z", armour.base, line, a.trim)
    for v in (0.42, 0.5, 0.58):
        b.line(f"M 0.33 {v} Q 0.5 {v + 0.04} 0.67 {v}", armour.dark, a.trim)
    b.circle(0.5, 0.46, 0.06, (fl.trim or armour).base, line, a.trim)
    b.shape("M 0.28 0.62 L 0.72 0.62 L 0.7 0.68 L 0.3 0.68 Z", (fl.trim or robe).base, line, a.trim)
    # arms: the right hand grips the halberd
    b.shape("M 0.78 0.38 Q 0.92 0.42 0.92 0.5 L 0.86 0.54 Q 0.8 0.48 0.74 0.46 Z", robe.base, line, a.trim)
    b.circle(0.9, 0.52, 0.05, skin.base, line, a.trim)
    b.shape("M 0.22 0.38 Q 0.12 0.5 0.2 0.6 L 0.3 0.58 Q 0.26 0.5 0.28 0.44 Z", robe.base, line, a.trim)
    # boots
    for k in (-1, 1):
        b.shape(f"M {0.5 + k * 0.06} 0.92 L {0.5 + k * 0.2} 0.92 L {0.5 + k * 0.22} 0.99 L {0.5 + k * 0.04} 0.99 Z",
                (fl.hair if isinstance(fl.hair, str) else fl.line), line, a.trim)
    head(b, 0.5, 0.16, 0.17, fl, t, "general", "stern")
    beard(b, 0.5, 0.16, 0.17, fl, 1.4)
    # the tall hat
    hat = fl.cloth if name != "gilt" else GOLD
    b.shape("M 0.36 0.1 L 0.34 -0.0 Q 0.5 -0.06 0.66 -0.0 L 0.64 0.1 Q 0.5 0.07 0.36 0.1 Z", hat.base, line, a.trim)
    b.circle(0.5, 0.03, 0.03, (fl.trim or hat).light, line, a.trim)
    if name == "clay":
        crack(b, fl)


KINGS = [("pipa", None, INDIGO), ("sword", INDIGO, JADE), ("umbrella", LACQUER, GOLD), ("snake", JADE, LACQUER)]


@kind("kings")
def kings(a, look):
    """The four guardian kings in two pairs, one pair by each side wall; the middle of
    the drawing is left for the statue in front. Each holds his emblem: the lute, the
    sword, the umbrella and the snake with its pearl."""
    t = look.tier
    cell = a.w * 0.155
    centres = [a.w * 0.085, a.w * 0.235, a.w * 0.765, a.w * 0.915]
    foot = a.h - 6
    for i, (emblem, face, armour) in enumerate(KINGS):
        name = MATERIALS["kings"][t]
        if name == "painted":
            face_mat = SKIN if face is None else Mat(face.hue, dark=face.dark, base=face.light, light="cream")
            fl = Look(face_mat, armour, cloth=JADE if armour is LACQUER else LACQUER, hair="ink", line="wood_dark",
                      trim=GOLD, eyes="ink")
        else:
            fl = material(name)
        cx = centres[i]
        a.shadow(cx, foot, cell * 0.46, 6)
        ped = Box(a, cx - cell * 0.48, foot - a.h * 0.1, cell * 0.96, a.h * 0.1)
        dais(ped, fl, t)
        b = Box(a, cx - cell * 0.5, a.h * 0.06, cell, foot - a.h * 0.08 - a.h * 0.06)
        king(b, fl, t, emblem, name, mirror=i >= 2)


def king(b, fl, t, emblem, name, mirror):
    a = b.a
    robe, line, skin = fl.robe, fl.line, fl.skin
    metal = fl.trim or robe
    # the skirt of the armour and the cloak
    b.shape("M 0.14 0.98 Q 0.12 0.66 0.2 0.44 L 0.8 0.44 Q 0.88 0.66 0.86 0.98 Z", fl.cloth.base, line)
    b.shape("M 0.24 0.62 L 0.76 0.62 L 0.8 0.88 L 0.2 0.88 Z", robe.base, line, a.trim)
    for v in (0.7, 0.78):
        b.line(f"M 0.23 {v} L 0.77 {v}", robe.dark, a.trim)
    # the breastplate with its mirror
    b.shape("M 0.22 0.3 Q 0.5 0.24 0.78 0.3 L 0.76 0.62 Q 0.5 0.68 0.24 0.62 Z", robe.base, line)
    b.fill("M 0.26 0.34 Q 0.36 0.3 0.44 0.3 Q 0.34 0.42 0.32 0.56 L 0.27 0.56 Z", robe.light)
    b.circle(0.5, 0.44, 0.1, metal.base, line, a.trim)
    b.circle(0.5, 0.44, 0.05, metal.light, None)
    if t >= 3:
        b.line("M 0.24 0.62 Q 0.5 0.68 0.76 0.62", (fl.trim or robe).light, a.small)
    # shoulder guards
    for k in (-1, 1):
        b.shape(f"M {0.5 + k * 0.24} 0.3 Q {0.5 + k * 0.42} 0.28 {0.5 + k * 0.44} 0.4 Q {0.5 + k * 0.34} 0.44 "
                f"{0.5 + k * 0.24} 0.4 Z", metal.base, line, a.trim)
    # boots
    for k in (-1, 1):
        b.shape(f"M {0.5 + k * 0.04} 0.9 L {0.5 + k * 0.22} 0.9 L {0.5 + k * 0.24} 0.99 L {0.5 + k * 0.02} 0.99 Z",
                fl.hair if isinstance(fl.hair, str) else fl.line, line, a.trim)
    # the emblem
    hand = (0.22, 0.5) if not mirror else (0.78, 0.5)
    hu, hv = hand
    if emblem == "pipa":
        b.shape(f"M {hu + 0.3} 0.66 Q {hu + 0.1} 0.74 {hu - 0.02} 0.6 Q {hu + 0.0} 0.46 {hu + 0.22} 0.5 Z",
                (ROSEWOOD if t >= 2 else robe).base, line, a.trim)
        b.line(f"M {hu + 0.14} 0.58 L {hu - 0.12} 0.24", line, a.small + 1)
        b.circle(hu + 0.14, 0.58, 0.03, line, None)
    elif emblem == "sword":
        b.line(f"M {hu} 0.58 L {hu} 0.06", line, a.small + 4)
        b.line(f"M {hu} 0.58 L {hu} 0.06", "silver_light" if name == "painted" else skin.light, a.small)
        b.line(f"M {hu - 0.08} 0.56 L {hu + 0.08} 0.56", metal.dark, a.small + 2)
    elif emblem == "umbrella":
        b.line(f"M {hu} 0.96 L {hu} 0.04", line, a.small + 3)
        b.line(f"M {hu} 0.96 L {hu} 0.04", (ROSEWOOD if t >= 2 else robe).base, a.small)
        b.shape(f"M {hu - 0.2} 0.1 Q {hu} -0.04 {hu + 0.2} 0.1 L {hu + 0.16} 0.16 L {hu - 0.16} 0.16 Z",
                fl.cloth.base, line, a.trim)
    else:
        b.line(f"M {hu} 0.5 Q {hu - 0.12} 0.36 {hu} 0.26 Q {hu + 0.1} 0.18 {hu + 0.02} 0.1", line, a.small + 4)
        b.line(f"M {hu} 0.5 Q {hu - 0.12} 0.36 {hu} 0.26 Q {hu + 0.1} 0.18 {hu + 0.02} 0.1",
               (JADE if name == "painted" else fl.cloth).base if name == "painted" else skin.base, a.small + 1)
        other = 1 - hu
        b.circle(other, 0.5, 0.045, "cream" if name == "painted" else skin.light, line, a.trim)
    b.circle(hu, hv, 0.07, skin.base, line, a.trim)
    head(b, 0.5, 0.16, 0.19, fl, t, "general", "fierce")
    # the helmet with its flaring wings
    helm = metal
    b.shape("M 0.3 0.12 Q 0.5 -0.02 0.7 0.12 L 0.74 0.06 Q 0.5 -0.1 0.26 0.06 Z", helm.base, line, a.trim)
    for k in (-1, 1):
        b.shape(f"M {0.5 + k * 0.24} 0.06 Q {0.5 + k * 0.42} 0.0 {0.5 + k * 0.4} -0.04 Q {0.5 + k * 0.3} 0.0 "
                f"{0.5 + k * 0.2} 0.02 Z", helm.light, line, a.trim)
    b.circle(0.5, -0.02, 0.04, (fl.trim or helm).base, line, a.trim)
    if name == "clay":
        crack(b, fl)
    if t == 4:
        b.circle(0.5, 0.44, 0.03, JADE.base, GOLD.dark, a.trim)


# the icon of the four kings shows the first pair
ICON_CROP["kings"] = lambda look: (0, 0, look.w * 0.32, look.h)


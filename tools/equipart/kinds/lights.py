"""Lights: candlesticks, oil-lamp stands, standing lamps and lanterns. Each is a foot, a
shaft and a head, chosen by level, in the level's material; what burns on top glows."""
import math

from kinds import kind
from kit import (BRONZE, CLAY, COPPER, GLASS, GOLD, LACQUER, PAPER, ROSE, ROOF, ROSEWOOD, SILVER, STONE, STRAW, WOOD,
                 ellipse_d, line_d, num, poly, rrect_d)


def flame(a, x, y, size, halo=True):
    """A flame standing on (x, y): a gilt tongue with an ember-red heart, a soft halo."""
    if halo:
        a.fill(ellipse_d(x, y - size * 0.8, size * 1.6, size * 1.6), "gold_light", opacity=0.35)
    a.path(f"M {num(x)} {num(y - size * 1.7)} C {num(x + size * 0.7)} {num(y - size * 0.9)} {num(x + size * 0.6)} "
           f"{num(y)} {num(x)} {num(y)} C {num(x - size * 0.6)} {num(y)} {num(x - size * 0.7)} {num(y - size * 0.9)} "
           f"{num(x)} {num(y - size * 1.7)} Z", fill="gold_light", stroke="gold_dark", width=max(1.0, a.trim * 0.8))
    a.fill(ellipse_d(x, y - size * 0.4, size * 0.28, size * 0.42), "signal")


def foot(a, cx, y, half, mat, style):
    """The base a light stands on: a plain disc, a stepped base, a lotus, or tripod feet."""
    if style == "disc":
        a.disc(cx, y - 4, half, half * 0.3, mat)
    elif style == "stepped":
        a.panel(cx - half, y - 10, half * 2, 10, mat, r=3, band=False)
        a.panel(cx - half * 0.66, y - 18, half * 1.32, 9, mat, r=3, band=False)
    elif style == "lotus":
        a.panel(cx - half, y - 8, half * 2, 8, mat, r=3, band=False)
        for i in range(5):
            x = cx - half * 0.8 + half * 0.4 * i
            a.path(f"M {num(x - half * 0.22)} {num(y - 8)} Q {num(x)} {num(y - 26)} {num(x + half * 0.22)} {num(y - 8)} Z",
                   fill=mat.light if i % 2 else mat.base, stroke=mat.dark, width=a.trim)
    elif style == "tripod":
        for k in (-1, 0, 1):
            a.path(line_d([(cx, y - 16), (cx + k * half, y - 2)]), stroke=mat.dark, width=a.small + 3)
            a.path(line_d([(cx, y - 16), (cx + k * half, y - 2)]), stroke=mat.base, width=a.small)
            a.stud(cx + k * half, y - 2, 3, mat)
    elif style == "cross":
        a.panel(cx - half, y - 8, half * 2, 8, mat, r=2, band=False)
        a.stroke(line_d([(cx - half * 0.6, y - 4), (cx + half * 0.6, y - 4)]), mat.dark, width=a.trim)


def shaft(a, cx, y0, y1, width, mat, knots=0, bamboo=False):
    a.panel(cx - width / 2, y1, width, y0 - y1, mat, r=width / 3, lip=False, band=False)
    a.fill(rrect_d(cx - width * 0.3, y1 + 4, width * 0.2, y0 - y1 - 8, width * 0.1), mat.light)
    if bamboo:
        n = max(2, int((y0 - y1) / 22))
        for i in range(1, n):
            y = y1 + (y0 - y1) * i / n
            a.stroke(line_d([(cx - width / 2 - 1, y), (cx + width / 2 + 1, y)]), mat.dark, width=a.small)
    for i in range(knots):
        y = y1 + (y0 - y1) * (i + 1) / (knots + 1)
        a.path(ellipse_d(cx, y, width * 1.1, width * 0.45), fill=mat.base, stroke=mat.dark, width=a.small)
        a.fill(ellipse_d(cx - width * 0.35, y - width * 0.1, width * 0.35, width * 0.15), mat.light)


def dish(a, cx, y, half, mat, lotus=False):
    """An oil dish on top of a shaft, with its wick burning."""
    if lotus:
        for i in range(7):
            ang = math.radians(200 + i * 140 / 6)
            x = cx + math.cos(ang) * half
            py = y + math.sin(ang) * half * 0.5
            a.path(f"M {num(cx + (x - cx) * 0.4)} {num(y + 2)} Q {num(x - 5)} {num(py)} {num(x)} {num(py - 6)} "
                   f"Q {num(x + 5)} {num(py)} {num(cx + (x - cx) * 0.4 + 4)} {num(y + 2)} Z",
                   fill=mat.light if i % 2 else mat.base, stroke=mat.dark, width=a.trim)
    a.path(f"M {num(cx - half)} {num(y - 3)} Q {num(cx)} {num(y + half * 0.7)} {num(cx + half)} {num(y - 3)} Z",
           fill=mat.base, stroke=mat.dark, width=a.small)
    a.path(ellipse_d(cx, y - 3, half, half * 0.22), fill=mat.dark, stroke=mat.dark, width=a.trim)
    flame(a, cx, y - 4, max(5.0, half * 0.45))


def candle(a, cx, y, height, width, tone="cream"):
    a.path(rrect_d(cx - width / 2, y - height, width, height, 2), fill=tone, stroke=LACQUER.dark if tone == "lacquer" else "stone",
           width=a.trim)
    a.fill(rrect_d(cx - width / 2 + 1, y - height + 2, width * 0.3, height - 4, 1), "paper_light" if tone == "cream" else
           "lacquer_light")
    flame(a, cx, y - height - 1, max(4.0, width * 0.55))


def shade(a, cx, top, half, height, frame, paper, lantern=False, sides=4):
    """A paper or gauze shade round a light: a drum on a frame, or a lantern's panels."""
    a.fill(ellipse_d(cx, top + height / 2, half * 1.5, height * 0.75), "gold_light", opacity=0.3)
    if lantern:
        body = f"M {num(cx - half * 0.7)} {num(top)} Q {num(cx - half * 1.15)} {num(top + height / 2)} " \
               f"{num(cx - half * 0.7)} {num(top + height)} L {num(cx + half * 0.7)} {num(top + height)} " \
               f"Q {num(cx + half * 1.15)} {num(top + height / 2)} {num(cx + half * 0.7)} {num(top)} Z"
    else:
        body = poly([(cx - half * 0.8, top), (cx + half * 0.8, top), (cx + half, top + height), (cx - half, top + height)])
    a.solid(body, paper, tone=paper.light)
    a.fill(poly([(cx - half * 0.55, top + 4), (cx - half * 0.25, top + 4), (cx - half * 0.3, top + height - 4),
                 (cx - half * 0.62, top + height - 4)]), "paper_light" if paper is PAPER else paper.base, opacity=0.8)
    for i in range(1, sides):
        x0 = cx - half * 0.8 + half * 1.6 * i / sides
        x1 = cx - half + 2 * half * i / sides
        a.stroke(line_d([(x0, top), (x1, top + height)]), frame.dark, width=a.trim)
    a.outline(body, frame)
    a.panel(cx - half * 0.85, top - 5, half * 1.7, 6, frame, r=2, band=False, lip=False)
    a.panel(cx - half * 1.05, top + height - 1, half * 2.1, 6, frame, r=2, band=False, lip=False)


def tassel(a, x, y, length, mat=LACQUER):
    a.stroke(line_d([(x, y), (x, y + length * 0.4)]), "gold_dark", width=a.trim)
    a.path(poly([(x - 3, y + length * 0.4), (x + 3, y + length * 0.4), (x + 4, y + length), (x - 4, y + length)]),
           fill=mat.base, stroke=mat.dark, width=a.trim * 0.8)


# --- the families ----------------------------------------------------------------------
# Each level: (foot style, shaft material, knots, head, head material)
LEVELS = {
    "room1_candle": [("disc", CLAY, 0, "candle", CLAY), ("tripod", BRONZE, 1, "candle", BRONZE),
                     ("tripod", ROOF, 2, "candle", ROOF), ("lotus", SILVER, 2, "candle", SILVER),
                     ("lotus", GOLD, 3, "candle", GOLD)],
    "room5_candle": [("disc", CLAY, 0, "candle", CLAY), ("tripod", COPPER, 1, "candle", COPPER),
                     ("lotus", BRONZE, 1, "lotus_candle", BRONZE), ("stepped", BRONZE, 2, "branches7", GOLD),
                     ("lotus", GOLD, 3, "branches9", GOLD)],
    "room5_lamp": [("disc", CLAY, 0, "dish", CLAY), ("tripod", BRONZE, 1, "dish", BRONZE),
                   ("lotus", BRONZE, 1, "lotus", GOLD), ("stepped", COPPER, 2, "lantern", GOLD),
                   ("lotus", GOLD, 2, "glass", GLASS)],
    "room1_lamp": [("cross", STRAW, 0, "bamboo", STRAW), ("cross", STRAW, 0, "paper", WOOD),
                   ("stepped", WOOD, 1, "paper", WOOD), ("stepped", LACQUER, 1, "gauze", LACQUER),
                   ("lotus", GOLD, 2, "glass", GLASS)],
    "room7_lampstand": [("cross", STRAW, 0, "dish", CLAY), ("stepped", WOOD, 1, "dish", CLAY),
                        ("tripod", COPPER, 1, "dish", COPPER), ("lotus", ROSEWOOD, 2, "lotus", GOLD),
                        ("lotus", GOLD, 3, "lotus", GOLD)],
    "room8_lampstand": [("disc", CLAY, 0, "dish", CLAY), ("tripod", COPPER, 1, "dish", COPPER),
                        ("stepped", STONE, 1, "lotus", STONE), ("lotus", SILVER, 2, "lotus", SILVER),
                        ("lotus", GOLD, 3, "lotus", GOLD)],
    "room9_lampstand": [("disc", CLAY, 0, "dish", CLAY), ("cross", STRAW, 0, "dish", CLAY),
                        ("tripod", COPPER, 1, "dish", COPPER), ("stepped", BRONZE, 1, "glass", GLASS),
                        ("lotus", GOLD, 3, "lotus", GOLD)],
    "room7_glasslamp": [("disc", WOOD, 0, "paper", WOOD), ("stepped", WOOD, 1, "glass", GLASS),
                        ("stepped", LACQUER, 1, "glass", GLASS), ("lotus", ROSEWOOD, 2, "glass", GLASS),
                        ("lotus", GOLD, 3, "lantern", GLASS)],
    "room2_lamp": [("disc", CLAY, 0, "dish", CLAY), ("cross", WOOD, 0, "lantern", PAPER),
                   ("stepped", WOOD, 1, "paper", WOOD), ("stepped", ROSEWOOD, 1, "glass", GLASS),
                   ("lotus", ROSEWOOD, 2, "palace", LACQUER)],
}


def head(a, look, kind_, mat, cx, top_y, room_h):
    """Draws what the shaft carries; `top_y` is the shaft's top, `room_h` the space above."""
    half = a.w / 2 - 6
    if kind_ == "candle":
        a.path(f"M {num(cx - half * 0.8)} {num(top_y)} Q {num(cx)} {num(top_y + 12)} {num(cx + half * 0.8)} {num(top_y)} Z",
               fill=mat.base, stroke=mat.dark, width=a.small)
        candle(a, cx, top_y - 1, room_h * 0.55, max(8.0, half * 0.45), "lacquer" if look.tier >= 3 else "cream")
    elif kind_ == "lotus_candle":
        dish(a, cx, top_y, half * 0.8, mat, lotus=True)
    elif kind_.startswith("branches"):
        n = int(kind_[8:])
        arms = (n - 1) // 2
        for i in range(1, arms + 1):
            span = half * 0.95 * i / arms
            y = top_y - 6 * i
            for k in (-1, 1):
                a.path(f"M {num(cx)} {num(top_y + 8)} Q {num(cx + k * span)} {num(top_y + 8)} {num(cx + k * span)} {num(y)}",
                       stroke=mat.dark, width=a.small + 3)
                a.path(f"M {num(cx)} {num(top_y + 8)} Q {num(cx + k * span)} {num(top_y + 8)} {num(cx + k * span)} {num(y)}",
                       stroke=mat.base, width=a.small)
        if n == 9:
            # the nine dragons: a coiled body climbing the shaft
            a.path(f"M {num(cx - 6)} {num(top_y + 40)} c 14 -6 -14 -14 0 -22 c 10 -6 -6 -12 4 -18",
                   stroke=GOLD.dark, width=a.small + 4)
            a.path(f"M {num(cx - 6)} {num(top_y + 40)} c 14 -6 -14 -14 0 -22 c 10 -6 -6 -12 4 -18",
                   stroke=GOLD.light, width=a.small)
        for i in range(-arms, arms + 1):
            x = cx + half * 0.95 * i / max(1, arms)
            y = top_y - 6 * abs(i)
            a.path(ellipse_d(x, y, 5, 2.5), fill=mat.base, stroke=mat.dark, width=a.trim)
            candle(a, x, y - 1, room_h * 0.3, 6, "lacquer")
    elif kind_ in ("dish", "lotus"):
        dish(a, cx, top_y, half * (0.7 if kind_ == "dish" else 0.8), mat, lotus=kind_ == "lotus")
    elif kind_ in ("paper", "gauze", "bamboo"):
        h = room_h * 0.55
        top = top_y - h
        if kind_ == "bamboo":
            # a bare bamboo cage round a dish
            dish(a, cx, top_y - 4, half * 0.5, CLAY)
            for i in range(4):
                x = cx - half * 0.8 + half * 1.6 * i / 3
                a.stroke(line_d([(x, top_y), (cx + (x - cx) * 0.7, top)]), STRAW.dark, width=a.small)
            a.stroke(line_d([(cx - half * 0.6, top), (cx + half * 0.6, top)]), STRAW.dark, width=a.small)
        else:
            flame(a, cx, top_y - h * 0.3, 6, halo=False)
            shade(a, cx, top, half, h, mat, PAPER if kind_ == "paper" else GLASS if kind_ == "glass" else ROSE)
    elif kind_ == "glass":
        h = room_h * 0.5
        top = top_y - h
        shade(a, cx, top, half * 0.9, h, GOLD if look.tier >= 3 else mat, GLASS, lantern=True, sides=3)
        flame(a, cx, top + h * 0.72, 6, halo=False)
        a.path(f"M {num(cx - half * 0.4)} {num(top - 4)} Q {num(cx)} {num(top - 18)} {num(cx + half * 0.4)} {num(top - 4)}",
               stroke=GOLD.dark, width=a.small)
    elif kind_ in ("lantern", "palace"):
        h = room_h * 0.55
        top = top_y - h
        paper = PAPER if mat is PAPER else GLASS if mat is GLASS else LACQUER
        frame = WOOD if mat is PAPER else GOLD
        shade(a, cx, top, half * 0.9, h, frame, paper, lantern=True, sides=4 if kind_ == "lantern" else 6)
        flame(a, cx, top + h * 0.7, 5, halo=False)
        if kind_ == "palace" or look.tier >= 3:
            for k in (-1, 1):
                tassel(a, cx + k * half * 0.9, top + h + 4, 18)
            a.path(poly([(cx - half * 0.5, top - 4), (cx, top - 14), (cx + half * 0.5, top - 4)]), fill=GOLD.base,
                   stroke=GOLD.dark, width=a.trim)


@kind("candle", "lamp")
def light(a, look):
    f, shaft_mat, knots, head_kind, head_mat = LEVELS[look.family][look.level - 1]
    board = look.board is not None
    cx = a.w / 2
    if board:
        (x0, y0), _, (dx, dy) = look.board_frame()
        ground = y0 + dy / 2
        cx = x0 + _ / 2 + dx / 2
    else:
        ground = a.h - 5
    half = a.w / 2 - 6
    a.shadow(cx, ground, half * 0.9, 5)
    foot(a, cx, ground, half * 0.85, shaft_mat, f)
    if head_kind in ("paper", "gauze", "bamboo", "glass", "lantern", "palace") and look.kind == "lamp":
        share = 0.42
    else:
        share = 0.55
    top_y = ground - (ground - 8) * share if look.family != "room2_lamp" or look.level > 1 else ground - 30
    base_top = ground - (18 if f in ("stepped", "tripod") else 8)
    bamboo = shaft_mat is STRAW
    shaft(a, cx, base_top, top_y, 8 if a.w < 80 else 10, shaft_mat, knots, bamboo)
    head(a, look, head_kind, head_mat, cx, top_y, top_y - 6)

"""The small things of the street and the rooms that are not people: the coin a visitor
leaves, which falls and waits to be tapped, and the sprites particles carry when coins
are collected and when something is built (a spinning coin, a spark, a puff of dust)."""
import math

from figkit import canvas_around

# Atlas fields of the drawings that stand in the world by themselves.
ATLAS_FIELDS = {"coin_pickup": {"pixelsPerUnit": 180, "pivot": [0.5, 0.1]}}


def coin(c, x, y, r, tilt=0.78, thick=3):
    """A round coin with a square hole, seen a little from above (tilt: its height against
    its width), its edge below its face, lit at the top left."""
    ry = r * tilt
    c.ellipse(x, y - thick, r, ry, fill="gold_dark", outline="wood_dark", width=2)
    c.fill(c.path(("M", x - r, y), ("L", x - r, y - thick), ("L", x + r, y - thick), ("L", x + r, y)), "gold_dark")
    c.line([(x - r, y), (x - r, y - thick)], "wood_dark", 2)
    c.line([(x + r, y), (x + r, y - thick)], "wood_dark", 2)
    c.ellipse(x, y, r, ry, fill="gold", outline="wood_dark", width=2)
    c.ellipse(x, y, r * 0.78, ry * 0.78, outline="gold_light", width=1.5)
    c.ellipse(x - r * 0.4, y + ry * 0.42, r * 0.26, ry * 0.14, fill="cream", angle=18)
    hw, hh = r * 0.24, ry * 0.26
    c.shape(c.path(("M", x - hw, y + hh), ("L", x + hw, y + hh), ("L", x + hw, y - hh), ("L", x - hw, y - hh)), "gold_dark",
            outline="wood_dark", width=1.5)


def pickup():
    c = canvas_around(-16, -3, 16, 26, "A visitor's coin on the ground, waiting to be tapped.", margin=2)
    c.ellipse(0, 1, 14, 4, fill="ink", opacity=0.2)
    for i in range(3):
        coin(c, (-1.5, 1, -0.5)[i], 4 + i * 5, 12, tilt=0.45)
    for dx, dy, s in ((-10, 23, 3.2), (12, 19, 2.2)):
        star(c, dx, dy, s, "cream")
    return c


def star(c, x, y, r, tone):
    pts = []
    for k in range(8):
        a = math.pi / 4 * k + math.pi / 2
        rr = r if k % 2 == 0 else r * 0.32
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    c.fill(c.path(*pts), tone)


def fx_coin():
    c = canvas_around(-12, -12, 12, 12, "A small coin that particles carry.", margin=2)
    coin(c, 0, 1, 10, tilt=0.95, thick=1)
    return c


def fx_spark():
    c = canvas_around(-14, -14, 14, 14, "A four-pointed spark; particles tint it.", margin=1)
    c.circle(0, 0, 7, fill="gold_light", opacity=0.5)
    star(c, 0, 0, 13, "cream")
    return c


def fx_dust():
    c = canvas_around(-14, -12, 14, 12, "A soft puff of dust; particles tint and fade it.", margin=1)
    for x, y, r, o in ((-5, -2, 8, 0.7), (5, 0, 8, 0.7), (0, 4, 8, 0.8), (0, -1, 6, 1)):
        c.circle(x, y, r, fill="cream", opacity=o)
    return c


def fx_petal():
    c = canvas_around(-8, -8, 8, 8, "A lotus petal falling when something is built.", margin=1)
    d = c.path(("M", 0, -7), ("Q", 7, 0, 0, 7), ("Q", -7, 0, 0, -7))
    c.shape(d, "rose_light", outline="rose", width=1.5, over=[(c.path(("M", 0, -7), ("Q", -3, 0, 0, 7), ("Q", -6, 0, 0, -7)), "cream")])
    return c


def drawings():
    return [("coin_pickup", pickup().svg()), ("fx_coin", fx_coin().svg()), ("fx_spark", fx_spark().svg()),
            ("fx_dust", fx_dust().svg()), ("fx_petal", fx_petal().svg())]

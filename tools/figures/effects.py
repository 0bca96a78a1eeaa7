"""The small things of the street and the rooms that are not people: the coin a visitor
leaves, which falls and waits to be tapped, the sprites particles carry when coins are
collected and when something is built (a spinning coin, a spark, a puff of dust), and
the hand that points at the passer-by to tap while the player learns the street."""
import math

from figkit import SCALE, canvas_around

# Atlas fields of the drawings that stand in the world by themselves. The coin is drawn
# half as wide as a figure, so that a visitor's gift reads beside the visitor.
ATLAS_FIELDS = {"coin_pickup": {"pixelsPerUnit": 125, "pivot": [0.5, 0.1]}}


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


def fx_smoke():
    """A curl of smoke or incense, three soft lobes round a spiral: the mist's own motif
    in small, so that smoke over a roof reads as of one hand with the banks of mist."""
    c = canvas_around(-14, -12, 14, 14, "A curl of smoke; particles tint, turn and fade it.", margin=1)
    for x, y, r in ((-6, -3, 7), (5, -2, 7.5), (0, 6, 8)):
        c.circle(x, y, r, fill="cream")
    c.line([(-1, 1), (2, 4), (5, 1), (2, -2), (-2, 0)], "paper", width=2)
    return c


def fx_leaf():
    """A leaf seen flat, its rib and stalk lighter, drawn in cream so that a colour key
    makes it a green leaf in spring or a golden one."""
    c = canvas_around(-9, -9, 9, 9, "A falling leaf; particles tint it.", margin=1)
    d = c.path(("M", -7, -6), ("Q", -8, 5, 6, 7), ("Q", 8, -5, -7, -6))
    c.shape(d, "cream", outline=None, over=[(c.path(("M", -7, -6), ("Q", 6, -4, 6, 7), ("Q", 0, -2, -7, -6)), "paper")])
    c.line([(-8, -8), (-7, -6), (5, 6)], "paper_shade", width=1.2)
    return c


def fx_mist():
    """A long low wisp of mist, three lobes on a flat foot like the banks that cover the
    lots not won back yet; particles drift it sideways and fade it in and out."""
    c = canvas_around(-48, -10, 48, 14, "A wisp of mist drifting over the banks.", margin=1)
    lobes = ((-26, 0, 22, 8), (22, 1, 24, 9), (-2, 4, 26, 10))
    # The banks' outline round the lobes' union: each lobe stroked, then all filled over.
    for x, y, rx, ry in lobes:
        c.ellipse(x, y, rx, ry, outline="paper_shade", width=3)
    c.ellipse(0, -4, 46, 6, fill="paper")
    for x, y, rx, ry in lobes:
        c.ellipse(x, y, rx, ry, fill="cream")
    c.line([(-30, 2), (-18, 7), (-8, 4)], "paper", width=1.5)
    c.line([(8, 6), (20, 9), (32, 5)], "paper", width=1.5)
    return c


def fx_flame():
    """A tongue of flame, its hot core lighter; drawn in cream and tinted by its keys from
    gold to the ember red that only flames may wear."""
    c = canvas_around(-8, -8, 8, 12, "A tongue of flame; particles tint and shrink it.", margin=1)
    outer = c.path(("M", 0, 12), ("Q", 8, 2, 6, -3), ("Q", 4, -8, 0, -8), ("Q", -4, -8, -6, -3), ("Q", -8, 2, 0, 12))
    c.fill(outer, "cream", opacity=0.8)
    c.fill(c.path(("M", 0, 6), ("Q", 4, -1, 3, -4), ("Q", 0, -7, -3, -4), ("Q", -4, -1, 0, 6)), "cream")
    return c


def fx_light():
    """A pool of lamplight on a floor seen at the map's angle: rings of light, fainter
    outward, in the kit's flat steps rather than a blur."""
    c = canvas_around(-60, -30, 60, 30, "A pool of light on a floor; particles tint and breathe it.", margin=1)
    for rx, ry, o in ((60, 30, 0.35), (48, 24, 0.55), (36, 18, 0.75), (24, 12, 1)):
        c.ellipse(0, 0, rx, ry, fill="cream", opacity=o)
    return c


def hand_point():
    """A hand seen from its back, the index finger pointing straight down: the fingertip
    at the origin, the curled fingers along the fist's lower edge, the thumb laid along
    its side, a red sleeve with a gold hem at the wrist."""
    c = canvas_around(-13, -1, 13, 46, "The street's pointing hand, finger down at whom to tap.", margin=2)
    fist = c.path(("M", -11, 34), ("L", -11, 24), ("Q", -11, 18, -5, 18), ("L", 2, 18), ("Q", 4, 16.5, 6, 17.5),
                  ("Q", 8, 16.5, 10, 18), ("Q", 12, 19, 11.5, 23), ("L", 11.5, 34), ("Q", 11, 38, 6, 38), ("L", -6, 38),
                  ("Q", -11, 38, -11, 34))
    c.shape(fist, "skin", outline="skin_dark", width=2,
            over=[(c.path(("M", -12, 39), ("L", -12, 17), ("Q", -6, 26, -4, 39)), "skin_light"),
                  (c.path(("M", 13, 39), ("L", 13, 17), ("Q", 8, 30, 9, 39)), "skin_dark")])
    for x in (4, 8):  # the curled fingers' joints
        c.line([(x - 1.5, 21.5), ("Q", x, 22.5, x + 1.5, 21.5)], "skin_dark", 1.5)
    finger = c.path(("M", -5, 20), ("L", -5, 4), ("Q", -5, 0, -1.5, 0), ("Q", 2, 0, 2, 4), ("L", 2, 20))
    c.shape(finger, "skin", outline="skin_dark", width=2,
            over=[(c.path(("M", -6, 21), ("L", -6, 2), ("L", -3, 2), ("L", -3, 21)), "skin_light")])
    c.shape(c.path(("M", -3.3, 3), ("Q", -1.5, 1.8, 0.3, 3), ("L", 0.3, 6), ("Q", -1.5, 6.6, -3.3, 6)), "skin_light",
            outline="skin_dark", width=1)
    c.line([(-5, 12), ("Q", -1.5, 13, 2, 12)], "skin_dark", 1.2)
    thumb = c.path(("M", -11, 31), ("Q", -14, 24, -9, 20), ("Q", -6.5, 18.5, -5.5, 21), ("Q", -6, 26, -11, 31))
    c.shape(thumb, "skin", outline="skin_dark", width=2, over=[(c.path(("M", -15, 30), ("Q", -12, 22, -8, 19), ("L", -15, 19)), "skin_light")])
    cuff = c.path(("M", -12.5, 36), ("L", 13, 36), ("L", 13.5, 46), ("L", -13, 46))
    c.shape(cuff, "lacquer", outline="lacquer_dark", width=2,
            over=[(c.path(("M", -14, 43), ("L", 14, 43), ("L", 14, 47), ("L", -14, 47)), "lacquer_light"),
                  (c.path(("M", -14, 36), ("L", 14, 36), ("L", 14, 39.5), ("L", -14, 39.5)), "gold")])
    c.line([(-12.5, 39.5), (13, 39.5)], "lacquer_dark", 1.2)
    return c


def tap_ring():
    """The ripple under the fingertip each time the hand presses."""
    c = canvas_around(-13, -6, 13, 6, "A ripple where the pointing hand presses.", margin=2)
    c.ellipse(0, 0, 12, 5, outline="cream", width=2.5)
    c.ellipse(0, 0, 12, 5, outline="gold_light", width=1.2)
    return c


# The hand's body: the ring on the ground, the hand above it pressing down and lifting.
HAND_LIFT = 16  # designed pixels between the target point and the fingertip at the top of the press


def hand_body():
    lift = HAND_LIFT * SCALE
    return {
        "size": [40 * SCALE, 60 * SCALE],
        "pixelsPerUnit": 90 * SCALE,
        "bones": [{"name": "root"}, {"name": "ring", "parent": "root", "at": [0, 0]},
                  {"name": "hand", "parent": "root", "at": [0, lift]}],
        "views": {"front": ["ring", "hand"], "back": ["ring", "hand"]},
        "hidden": [],
        "animations": {"actor_idle": {"bones": {
            "hand": {"offset": [[0, 0, 0], [0.35, 0, 0], [0.5, 0, -lift * 0.7], [0.62, 0, -lift * 0.7], [0.85, 0, 0], [1, 0, 0]]},
            "ring": {"scale": [[0, 0.2, 0.2], [0.5, 0.2, 0.2], [0.55, 0.7, 0.7], [0.9, 1.3, 1.3], [0.95, 0.01, 0.01], [1, 0.2, 0.2]]},
        }}},
    }


def hand_parts(atlas):
    parts = {}
    for part, c in (("ring", tap_ring()), ("hand", hand_point())):
        sprite, pivot = atlas.canvas(f"street_{part}", c)
        parts[part] = {"bone": part, "sprite": sprite, "pivot": pivot}
    return parts


def drawings():
    return [("coin_pickup", pickup().svg()), ("fx_coin", fx_coin().svg()), ("fx_spark", fx_spark().svg()),
            ("fx_dust", fx_dust().svg()), ("fx_petal", fx_petal().svg()), ("fx_smoke", fx_smoke().svg()),
            ("fx_leaf", fx_leaf().svg()), ("fx_mist", fx_mist().svg()), ("fx_flame", fx_flame().svg()),
            ("fx_light", fx_light().svg())]

"""The buildings of the compound, each composed from the shared parts, restored and
ruined. A building is a function of a canvas: it draws in local units (x from its axis,
y up from its front foot) so that the same code paints the standing building into its
own sprite and its broken lot into the ground.

Rank shows in the roof and its colours: the main hall has double hip eaves and gilt on
its ridge; the first hall and the sutra library gable-and-hip roofs with gilt ridge
ends; the patriarch and guardian halls the same roof, smaller and grey-ended; the
towers a gable-and-hip roof over a skirt eave; the lodgings, kitchen and workshop plain
gable roofs, wooden pillars and plastered walls."""
import math
import random

import nature
import parts
import things
from kit import LINE, SMALL, TRIM, lerp


class Hall:
    """A hall on a platform: the numbers of one building's parts."""

    def __init__(self, **k):
        self.__dict__.update(k)


def bays_of(c, b, rng):
    r = b.pillar_r
    xs = b.pillars
    for i, kind in enumerate(b.bays):
        x0, x1 = xs[i] + r, xs[i + 1] - r
        y0, y1 = b.body[0], b.body[1]
        if kind == "open":
            parts.open_door(c, x0 + 0.04, y0, x1 - 0.04, y1 - 0.02)
            c.rect(x0, y1 - 0.1, x1, y1, b.pillar_tone, "wood_dark", TRIM)
            c.rect(x0, y0, x0 + 0.04, y1, b.pillar_tone, "wood_dark", TRIM)
            c.rect(x1 - 0.04, y0, x1, y1, b.pillar_tone, "wood_dark", TRIM)
        elif kind == "doors":
            parts.door_leaves(c, x0, y0, x1, y1, 4 if x1 - x0 > 0.55 else 2, b.door_tone)
        elif kind == "doors2":
            parts.door_leaves(c, x0, y0, x1, y1, 2, b.door_tone)
        elif kind == "wall":
            parts.plaster_wall(c, x0, y0, x1, y1, b.wall_tone)
        elif kind == "window":
            parts.plaster_wall(c, x0, y0, x1, y1, b.wall_tone)
            parts.window(c, (x0 + x1) / 2, lerp(y0, y1, 0.58), (x1 - x0) * 0.55, (y1 - y0) * 0.38, b.frame_tone)
        elif kind == "moon":
            parts.plaster_wall(c, x0, y0, x1, y1, b.wall_tone)
            d = min(x1 - x0, y1 - y0) * 0.56
            parts.window(c, (x0 + x1) / 2, lerp(y0, y1, 0.56), d, d, b.frame_tone, round_=True)
        elif kind == "plank":
            parts.plaster_wall(c, x0, y0, x1, y1, b.wall_tone)
            w = min(x1 - x0, 0.48)
            parts.plank_door(c, (x0 + x1) / 2 - w / 2, y0, (x0 + x1) / 2 + w / 2, lerp(y0, y1, 0.88))
        elif callable(kind):
            kind(c, x0, y0, x1, y1, rng)


def frame(c, b, rng):
    """Pillars, the bays between them, the beam and the brackets over them."""
    x_left, x_right = b.pillars[0] - b.pillar_r * 1.6, b.pillars[-1] + b.pillar_r * 1.6
    # The back of the eave's shade: a wall behind the brackets.
    c.rect(x_left, b.body[1], x_right, b.band[1], "wood_dark")
    bays_of(c, b, rng)
    for x in b.pillars:
        parts.pillar(c, x, b.body[0], b.body[1], b.pillar_r, b.pillar_tone)
    parts.lintel(c, x_left, x_right, b.body[1], b.band[0], b.lintel)
    if b.lintel == "jade":
        for i in range(len(b.pillars) - 1):
            parts.cartouche(c, (b.pillars[i] + b.pillars[i + 1]) / 2, (b.body[1] + b.band[0]) / 2,
                            (b.pillars[i + 1] - b.pillars[i]) * 0.4, (b.band[0] - b.body[1]) * 0.6)
    parts.brackets(c, x_left, x_right, b.band[0], b.band[1], b.bracket_count, b.bracket_paint)


def standing(c, b, rng):
    """The restored building."""
    if getattr(b, "draw", None):
        b.draw(c, b, rng)
        return
    parts.ground_shadow(c, 0, b.plat_half, b.plat[0], b.plat[2] + 0.1)
    parts.platform(c, b.plat_half, b.plat[0], b.plat[1], b.plat[2])
    parts.platform_sides(c, b.plat_half, b.pillars[-1], b.plat[2], b.band[1])
    if b.step_half:
        parts.steps(c, b.step_half, 0, b.plat[1], b.step_count)
    if not getattr(b, "tower", False):
        frame(c, b, rng)
    if b.balustrade:
        gap = b.step_half + 0.1
        for sign in (-1, 1):
            x0, x1 = sorted((sign * gap, sign * (b.plat_half - 0.03)))
            parts.balustrade(c, x0, x1, b.plat[1] + 0.01, 0.13, max(2, int((x1 - x0) / 0.3)))
    for extra in getattr(b, "before_roof", []):
        extra(c, b, rng)
    if getattr(b, "skirt", None):
        half_bottom, half_top, y0, y1 = b.skirt
        parts.skirt_eave(c, half_bottom, half_top, y0, y1)
    for extra in getattr(b, "upper", []):
        extra(c, b, rng)
    b.roof.draw(c, b.ornament, getattr(b, "pearl", None), tip_curl=b.roof.kind != "gable",
                scale=getattr(b, "ornament_scale", 1.0))
    if getattr(b, "plaque", None):
        x, y, w, h, n = b.plaque
        parts.plaque(c, x, y, w, h, n, rng)
    for x in getattr(b, "lanterns", []):
        parts.lantern(c, x, b.band[0] + 0.02, 1.0)
    for extra in getattr(b, "after", []):
        extra(c, b, rng)


# --- the buildings -----------------------------------------------------------------------


def kings_hall():
    return Hall(
        name="map_step01_hall_kings", w=3.6, h=3.0,
        note="The Hall of the Heavenly Kings: the first hall on the axis, three bays, its middle door open.",
        plat_half=1.58, plat=(0.1, 0.38, 0.56), step_half=0.5, step_count=4, balustrade=False,
        pillars=[-1.35, -0.45, 0.45, 1.35], pillar_r=0.06, pillar_tone="lacquer", door_tone="lacquer",
        wall_tone="paper", frame_tone="wood",
        bays=["doors", "open", "doors"], body=(0.52, 1.46), band=(1.58, 1.8),
        lintel="jade", bracket_count=9, bracket_paint="jade",
        roof=parts.Roof("hipgable", 1.72, 1.72, 1.0, 1.0, 0.2), ornament="gilt", pearl="finial",
        plaque=(0, 1.69, 0.56, 0.17, 3), lanterns=[-0.3, 0.3])


def dormitory():
    def drying_line(c, b, rng):
        # Robes drying on a bamboo pole along the east end.
        c.line([(0.95, 0.36), (0.95, 0.98)], "wood_dark", SMALL * 1.4)
        c.line([(1.62, 0.36), (1.62, 0.98)], "wood_dark", SMALL * 1.4)
        c.line([(0.9, 0.95), (1.67, 0.95)], "jade_dark", SMALL * 1.6)
        c.line([(0.9, 0.95), (1.67, 0.95)], "jade", TRIM)
        for x0, x1 in ((1.0, 1.28), (1.33, 1.57)):
            # A robe over the pole: the sleeves fall either side, the body between.
            m = (x0 + x1) / 2
            c.poly([(x0 - 0.03, 0.95), (x1 + 0.03, 0.95), (x1 + 0.02, 0.8), (m + 0.09, 0.82), (m + 0.1, 0.58),
                    (m - 0.1, 0.58), (m - 0.09, 0.82), (x0 - 0.02, 0.8)], "robe", "robe_dark", SMALL)
            c.poly([(x0 - 0.01, 0.93), (m - 0.05, 0.93), (m - 0.06, 0.62), (m - 0.08, 0.62), (m - 0.09, 0.84), (x0, 0.83)], "robe_light")
            c.line([(m + 0.03, 0.92), (m + 0.05, 0.6)], "robe_dark", TRIM)

    return Hall(
        name="map_step02_dormitory", w=3.6, h=2.4,
        note="The monks' dormitory: a long low lodging of five bays, robes drying at its east end.",
        plat_half=1.66, plat=(0.08, 0.24, 0.36), step_half=0.32, step_count=2, balustrade=False,
        pillars=[-1.5, -0.9, -0.3, 0.3, 0.9, 1.5], pillar_r=0.045, pillar_tone="wood", door_tone="wood",
        wall_tone="paper", frame_tone="wood",
        bays=["window", "plank", "window", "plank", "window"], body=(0.34, 1.08), band=(1.14, 1.24),
        lintel="wood", bracket_count=10, bracket_paint="wood",
        roof=parts.Roof("gable", 1.74, 1.18, 0.66, 1.6, 0.07), ornament="plain",
        before_roof=[], after=[drying_line])


def guest_house(name, note, bays, lintel, **extra):
    """The two guest houses are sisters: one frame, each with its own windows and trim."""
    return Hall(
        name=name, w=2.6, h=2.2, note=note,
        plat_half=1.12, plat=(0.06, 0.22, 0.34), step_half=0.26, step_count=2, balustrade=False,
        pillars=[-0.96, -0.32, 0.32, 0.96], pillar_r=0.045, pillar_tone="lacquer", door_tone="lacquer",
        wall_tone="paper", frame_tone="wood", bays=bays, body=(0.32, 1.06), band=(1.12, 1.22),
        lintel=lintel, bracket_count=6, bracket_paint="wood",
        roof=parts.Roof("gable", 1.22, 1.16, 0.62, 1.08, 0.07), ornament="plain", **extra)


def guest_one():
    def plum(c, b, rng):
        nature.plum_tree(c, -1.08, 0.26, 1.0, rng)

    return guest_house("map_step03_guest_one", "Guest house one: three bays of plaster and lattice, a plum tree flowering at its corner.",
                       ["window", "doors2", "window"], "wood", plaque=(0, 1.16, 0.3, 0.1, 2), after=[plum])


def guest_two():
    def bamboo(c, b, rng):
        nature.bamboo_clump(c, 1.06, 0.24, 1.05, rng)

    return guest_house("map_step06_guest_two",
                       "Guest house two, a sister of the first: round moon windows, lanterns at the door, bamboo at its corner.",
                       ["moon", "doors2", "moon"], "lacquer", lanterns=[-0.22, 0.22], after=[bamboo])


def upper_band(c, half, y0, y1, inner, count, inset, sill_head, lattice, posts, post_r):
    """An upper storey's face: a dark band, a row of lattice windows, lacquer posts."""
    c.rect(-half, y0, half, y1, "wood_dark")
    width = 2 * inner / count
    for i in range(count):
        x0 = -inner + i * width
        parts.lattice(c, x0 + inset, sill_head[0], x0 + width - inset, sill_head[1], *lattice)
    for x in posts:
        c.rect(x - post_r, y0, x + post_r, y1, "lacquer", "wood_dark", TRIM)


def upper_beam(c, half, y, top, brackets):
    """The painted lintel and bracket row an upper eave rests on."""
    parts.lintel(c, -half, half, y, y + 0.08, "jade")
    parts.brackets(c, -half, half, y + 0.08, top, brackets, "jade")


def main_hall():
    def clerestory(c, b, rng):
        # The upper storey between the two eaves: a band of lattice windows.
        upper_band(c, 1.95, 2.28, 2.64, 1.85, 7, 0.04, (2.34, 2.58), ("lacquer", 4, 2),
                   (-1.95, -1.1, -0.37, 0.37, 1.1, 1.95), 0.035)
        upper_beam(c, 2.02, 2.62, 2.86, 12)

    return Hall(
        name="map_step09_main_hall", w=5.0, h=4.0,
        note="The main hall: five bays on a high balustraded platform, double hip eaves, gilt on its ridge.",
        plat_half=2.36, plat=(0.16, 0.62, 0.84), step_half=0.62, step_count=6, balustrade=True,
        pillars=[-2.0, -1.2, -0.4, 0.4, 1.2, 2.0], pillar_r=0.07, pillar_tone="lacquer", door_tone="lacquer",
        wall_tone="paper", frame_tone="wood",
        bays=["doors", "doors", "open", "doors", "doors"], body=(0.8, 1.8), band=(1.92, 2.12),
        lintel="jade", bracket_count=14, bracket_paint="jade",
        skirt=(2.44, 2.0, 2.04, 2.34), upper=[clerestory],
        roof=parts.Roof("hip", 2.24, 2.82, 0.86, 1.16, 0.2), ornament="gilt", pearl="pearl",
        plaque=(0, 2.47, 0.66, 0.22, 4), lanterns=[-0.3, 0.3, -1.6, 1.6])


def side_hall(name, note, bays, **extra):
    """The patriarch hall and the guardian's hall are twins in rank: one frame and roof."""
    return Hall(
        name=name, w=3.0, h=2.4, note=note,
        plat_half=1.3, plat=(0.08, 0.3, 0.44), step_half=0.34, step_count=3, balustrade=False,
        pillars=[-1.1, -0.37, 0.37, 1.1], pillar_r=0.05, pillar_tone="lacquer", door_tone="lacquer",
        wall_tone="paper", frame_tone="wood", bays=bays, body=(0.42, 1.2), band=(1.3, 1.46),
        lintel="jade", bracket_count=7, bracket_paint="wood",
        roof=parts.Roof("hipgable", 1.42, 1.4, 0.72, 0.86, 0.15), ornament="grey",
        plaque=(0, 1.36, 0.42, 0.13, 3), **extra)


def patriarch_hall():
    def censer_front(c, b, rng):
        things.censer(c, 0, b.plat[1] + 0.04, 0.9)

    return side_hall("map_step11_patriarch_hall",
                     "The patriarch hall: three bays of lacquer doors under a grey-ended gable-and-hip roof, a censer before it.",
                     ["doors", "doors", "doors"], after=[censer_front])


def sangharama_hall():
    def banners(c, b, rng):
        for x in (-1.26, 1.26):
            things.banner(c, x, b.plat[1], 1.3, "jade")

    return side_hall("map_step13_sangharama_hall",
                     "The guardian's hall, the patriarch hall's twin in rank: an open middle door and green banners.",
                     ["window", "open", "window"], after=[banners])


def sutra_library():
    def upper_storey(c, b, rng):
        # The library's upper floor: a lacquer balcony before a row of lattice windows.
        upper_band(c, 1.62, 1.38, 1.8, 1.56, 5, 0.05, (1.5, 1.76), ("lacquer", 5, 3, "paper"),
                   (-1.62, -0.94, -0.31, 0.31, 0.94, 1.62), 0.04)
        # The balcony rail.
        c.rect(-1.72, 1.38, 1.72, 1.41, "lacquer_dark")
        c.rect(-1.72, 1.5, 1.72, 1.54, "lacquer", "wood_dark", TRIM)
        for i in range(25):
            x = -1.7 + i * 3.4 / 24
            c.line([(x, 1.4), (x, 1.5)], "lacquer_dark", TRIM * 1.5)
        upper_beam(c, 1.7, 1.8, 2.0, 10)

    return Hall(
        name="map_step16_sutra_library", w=4.2, h=2.7,
        note="The sutra library: two storeys, a balcony under a skirt eave, gilt ends on its gable-and-hip ridge.",
        plat_half=1.86, plat=(0.06, 0.26, 0.38), step_half=0.42, step_count=3, balustrade=False,
        pillars=[-1.62, -0.94, -0.31, 0.31, 0.94, 1.62], pillar_r=0.05, pillar_tone="lacquer", door_tone="lacquer",
        wall_tone="paper", frame_tone="wood",
        bays=["window", "doors", "open", "doors", "window"], body=(0.36, 1.0), band=(1.08, 1.16),
        lintel="jade", bracket_count=12, bracket_paint="jade",
        skirt=(2.02, 1.7, 1.12, 1.4), upper=[upper_storey],
        roof=parts.Roof("hipgable", 1.98, 1.96, 0.52, 1.18, 0.16), ornament="gilt",
        plaque=(0, 1.05, 0.5, 0.14, 3))


def tower(name, instrument, note):
    def lower_storey(c, b, rng):
        # A plastered masonry storey with a round-arched door and stone quoins.
        c.rect(-0.66, 0.22, 0.66, 1.28, "paper")
        c.rect(-0.66, 1.16, 0.66, 1.28, "paper_shade")
        c.rect(-0.66, 0.22, 0.66, 0.36, "stone")
        for side in (-1, 1):
            for k in range(5):
                y = 0.36 + k * 0.18
                c.rect(side * 0.66 - (0.12 if side > 0 else 0) + (0 if k % 2 else side * -0.03 if side < 0 else 0), y,
                       side * 0.66 + (0.12 if side < 0 else 0), y + 0.16, "stone_light", "stone_dark", TRIM)
        arch = [(-0.2, 0.25), (0.2, 0.25), (0.2, 0.74)] + [(0.2 * math.cos(a / 12 * 3.14159), 0.74 + 0.2 * math.sin(a / 12 * 3.14159)) for a in range(13)] + [(-0.2, 0.74)]
        c.poly(arch, "wood_dark")
        c.poly([(-0.16, 0.25), (0.16, 0.25), (0.16, 0.72), (-0.16, 0.72)], "ink", opacity=0.25)
        c.poly(arch, None, "stone_dark", SMALL)
        outer = [(-0.25, 0.25), (-0.25, 0.74)] + [(-0.25 * math.cos(a / 12 * 3.14159), 0.74 + 0.25 * math.sin(a / 12 * 3.14159)) for a in range(13)] + [(0.25, 0.25)]
        c.poly(outer, None, "stone_light", LINE * 1.2, closed=False)
        c.rect(-0.66, 0.22, 0.66, 1.28, None, "wood_dark", LINE)

    def belfry(c, b, rng):
        c.rect(-0.6, 1.5, 0.6, 2.12, "wood_dark")
        c.rect(-0.6, 1.98, 0.6, 2.12, "ink", opacity=0.3)
        if instrument == "bell":
            c.rect(-0.3, 2.02, 0.3, 2.07, "wood", "wood_dark", TRIM)
            c.line([(0, 2.02), (0, 1.97)], "wood_dark", SMALL * 1.5)
            bell = [("M", (-0.1, 1.96)), ("Q", (-0.13, 1.9), (-0.14, 1.72)), ("Q", (-0.16, 1.64), (-0.2, 1.62)),
                    ("L", (0.2, 1.62)), ("Q", (0.16, 1.64), (0.14, 1.72)), ("Q", (0.13, 1.9), (0.1, 1.96)), ("Z",)]
            c.shape(bell, "copper")
            c.shape([("M", (-0.08, 1.93)), ("Q", (-0.11, 1.85), (-0.1, 1.7)), ("L", (-0.05, 1.7)), ("Q", (-0.06, 1.85), (-0.04, 1.93)), ("Z",)], "copper_light")
            c.rect(0.06, 1.64, 0.18, 1.9, "copper_dark", opacity=0.6)
            for y in (1.86, 1.76):
                c.line([(-0.13, y), (0.13, y)], "copper_dark", TRIM)
            c.shape(bell, None, "wood_dark", SMALL)
            c.circle(0, 1.58, 0.025, "copper_dark")
            # The striking beam hangs beside it on ropes.
            c.line([(0.34, 2.02), (0.34, 1.8)], "wood_light", TRIM)
            c.line([(0.5, 2.02), (0.5, 1.8)], "wood_light", TRIM)
            c.rect(0.26, 1.76, 0.58, 1.81, "wood", "wood_dark", TRIM)
        else:
            # A drum on its stand, its face turned to the court.
            for sx in (-0.15, 0.15):
                c.line([(sx, 1.52), (sx * 1.5, 1.62)], "wood", SMALL * 1.6)
            c.ellipse(0, 1.8, 0.27, 0.24, "lacquer", "wood_dark", SMALL)
            c.ellipse(0, 1.8, 0.22, 0.2, "paper", "wood_dark", TRIM)
            c.ellipse(-0.06, 1.86, 0.1, 0.07, "paper_light")
            for k in range(14):
                a = k / 14 * 6.2832
                c.circle(0.245 * math.cos(a), 1.8 + 0.22 * math.sin(a), 0.014, "gold")
            c.line([(0.32, 1.6), (0.44, 1.78)], "wood", SMALL * 1.6)
            c.circle(0.44, 1.78, 0.025, "lacquer", "wood_dark", TRIM)
        for x in (-0.54, 0.54):
            parts.pillar(c, x, 1.5, 2.12, 0.04, "lacquer", base=None)
        # The rail round the upper floor.
        c.rect(-0.66, 1.5, 0.66, 1.53, "lacquer_dark")
        c.rect(-0.66, 1.6, 0.66, 1.64, "lacquer", "wood_dark", TRIM)
        for i in range(11):
            x = -0.64 + i * 1.28 / 10
            c.line([(x, 1.52), (x, 1.6)], "lacquer_dark", TRIM * 1.5)
        parts.lintel(c, -0.64, 0.64, 2.12, 2.2, "lacquer")
        parts.brackets(c, -0.64, 0.64, 2.2, 2.3, 4, "wood")

    return Hall(
        name=name, w=1.8, h=3.2, note=note,
        plat_half=0.76, plat=(0.04, 0.16, 0.26), step_half=0.22, step_count=2, balustrade=False,
        pillars=[-0.6, 0.6], pillar_r=0.04, pillar_tone="lacquer", door_tone="lacquer",
        wall_tone="paper", frame_tone="wood",
        bays=[lambda *a: None], body=(0.22, 1.28), band=(1.28, 1.3),
        lintel="wood", bracket_count=4, bracket_paint="wood",
        before_roof=[lower_storey], skirt=(0.86, 0.6, 1.26, 1.52), upper=[belfry],
        roof=parts.Roof("hipgable", 0.84, 2.26, 0.64, 0.36, 0.16), ornament="grey", ornament_scale=0.62, tower=True)


def bell_tower():
    return tower("map_step05_bell_tower", "bell", "The bell tower, east of the court: a masonry storey, and above it the bronze bell in an open belfry.")


def drum_tower():
    return tower("map_step07_drum_tower", "drum", "The drum tower, west of the court, the bell tower's twin: the great drum in its open upper storey.")


def kitchen():
    def hearth(c, x0, y0, x1, y1, rng):
        # The open kitchen door: the stove's fire in the half dark, a pot on it.
        c.rect(x0, y0, x1, y1, "wood_dark")
        w = x1 - x0
        cx = (x0 + x1) / 2
        c.circle(cx, y0 + 0.2, w * 0.42, "gold", opacity=0.2)
        c.rect(cx - w * 0.36, y0 + 0.03, cx + w * 0.36, y0 + 0.3, "paper_shade", "ink", TRIM)
        c.rect(cx - w * 0.36, y0 + 0.26, cx + w * 0.36, y0 + 0.3, "paper")
        c.shape([("M", (cx - 0.07, y0 + 0.05)), ("L", (cx - 0.07, y0 + 0.14)), ("Q", (cx, y0 + 0.2), (cx + 0.07, y0 + 0.14)),
                 ("L", (cx + 0.07, y0 + 0.05)), ("Z",)], "ink")
        c.ellipse(cx, y0 + 0.08, 0.05, 0.03, "signal")
        c.ellipse(cx, y0 + 0.09, 0.025, 0.02, "gold_light")
        c.shape([("M", (cx - 0.14, y0 + 0.3)), ("Q", (cx - 0.15, y0 + 0.42), (cx, y0 + 0.43)), ("Q", (cx + 0.15, y0 + 0.42), (cx + 0.14, y0 + 0.3)), ("Z",)],
                "roof_dark", "ink", TRIM)
        c.rect(cx - 0.16, y0 + 0.42, cx + 0.16, y0 + 0.45, "roof", "ink", TRIM)
        c.rect(x0, y1 - (y1 - y0) * 0.14, x1, y1, "ink", opacity=0.35)
        c.rect(x0, y0, x1, y1, None, "wood_dark", SMALL)

    def vent_and_yard(c, b, rng):
        things.water_vat(c, -1.22, b.plat[1] + 0.02, 0.9)

    def woodstack(c, b, rng):
        things.woodpile(c, 0.58, b.body[0] + 0.01, 1.2, 4)

    def vent(c, b, rng):
        # A smoke vent on the ridge: a small raised roof over open louvres.
        x, y = 0.62, b.roof.top - 0.02
        c.rect(x - 0.17, y, x + 0.17, y + 0.14, "wood_dark")
        for k in range(4):
            c.line([(x - 0.13 + k * 0.085, y + 0.02), (x - 0.13 + k * 0.085, y + 0.12)], "wood", TRIM * 1.5)
        with c.at(x, 0):
            parts.Roof("gable", 0.25, y + 0.12, 0.13, 0.2, 0.03, 0.04).draw(c, "plain", None, tip_curl=False, scale=0.5)
        things.smoke(c, x + 0.04, y + 0.3, 0.45, rng)

    return Hall(
        name="map_step10_kitchen", w=3.0, h=2.2,
        note="The kitchen and dining hall: its fire glowing through the open door, smoke from the vent on its ridge.",
        plat_half=1.36, plat=(0.06, 0.2, 0.3), step_half=0.28, step_count=2, balustrade=False,
        pillars=[-1.3, -0.45, 0.45, 1.3], pillar_r=0.045, pillar_tone="wood", door_tone="wood",
        wall_tone="paper", frame_tone="wood",
        bays=["window", hearth, "wall"], body=(0.28, 1.0), band=(1.06, 1.14),
        lintel="wood", bracket_count=8, bracket_paint="wood",
        before_roof=[woodstack, vent_and_yard],
        roof=parts.Roof("gable", 1.44, 1.1, 0.6, 1.32, 0.07), ornament="plain", after=[vent])


def workshop():
    def open_front(c, x0, y0, x1, y1, rng):
        # The open shed: a plank back wall hung with tools, a bench before it.
        c.rect(x0, y0, x1, y1, "wood")
        for k in range(1, int((x1 - x0) / 0.12) + 1):
            c.line([(x0 + k * 0.12, y0), (x0 + k * 0.12, y1)], "wood_dark", TRIM)
        c.rect(x0, y1 - (y1 - y0) * 0.3, x1, y1, "ink", opacity=0.3)
        c.rect(x0, y0, x1, y1, None, "wood_dark", SMALL)

    def tools(c, b, rng):
        y0, y1 = b.body
        # A rack of tools on the back wall.
        c.rect(-1.1, 0.84, -0.2, 0.87, "wood_dark")
        saw = [(-1.02, 0.84), (-0.72, 0.84), (-0.72, 0.76), (-1.0, 0.74)]
        c.poly(saw, "silver", "silver_dark", TRIM)
        c.rect(-1.08, 0.75, -1.0, 0.85, "wood_light", "wood_dark", TRIM)
        for k, x in enumerate((-0.6, -0.5, -0.4, -0.3)):
            c.line([(x, 0.84), (x, 0.7 - 0.02 * k)], "wood_light", SMALL * 1.3)
            c.line([(x, 0.72 - 0.02 * k), (x, 0.66 - 0.02 * k)], "silver", SMALL * 1.3)
        # A square and a coil of line.
        c.poly([(0.25, 0.86), (0.29, 0.86), (0.29, 0.64), (0.45, 0.64), (0.45, 0.6), (0.25, 0.6)], "gold", "gold_dark", TRIM)
        c.circle(0.7, 0.76, 0.06, None, "wood_light", SMALL)
        c.circle(0.7, 0.76, 0.035, None, "wood_light", SMALL)
        # The workbench with a plank on it, a mallet and shavings.
        c.rect(-1.2, 0.3, -1.16, 0.5, "wood_dark")
        c.rect(0.1, 0.3, 0.14, 0.5, "wood_dark")
        c.rect(-1.25, 0.48, 0.2, 0.55, "wood_light", "wood_dark", SMALL)
        c.rect(-1.0, 0.55, -0.2, 0.6, "paper_shade", "wood_dark", TRIM)
        c.rect(0.02, 0.55, 0.12, 0.6, "wood", "wood_dark", TRIM)
        c.line([(0.07, 0.6), (0.0, 0.68)], "wood_dark", SMALL)
        for k in range(4):
            c.circle(-0.3 + k * 0.06, 0.27 + (k % 2) * 0.02, 0.018, "paper", "wood_light", TRIM * 0.6)
        # Timber stacked at the east end, bricks beside it.
        for k in range(4):
            c.rect(0.46, 0.3 + k * 0.06, 1.12, 0.36 + k * 0.06, "wood_light" if k % 2 else "wood", "wood_dark", TRIM)
        for k in range(3):
            for j in range(3 - k):
                c.rect(0.66 + j * 0.14 + k * 0.07, 0.54 + k * 0.06, 0.79 + j * 0.14 + k * 0.07, 0.6 + k * 0.06, "copper", "copper_dark", TRIM)

    return Hall(
        name="map_step12_workshop", w=3.0, h=2.2,
        note="The workshop: an open shed on wooden posts, tools on its back wall, a bench, timber and bricks.",
        plat_half=1.36, plat=(0.06, 0.2, 0.3), step_half=0, step_count=0, balustrade=False,
        pillars=[-1.3, 1.3], pillar_r=0.05, pillar_tone="wood", door_tone="wood",
        wall_tone="paper", frame_tone="wood",
        bays=[open_front], body=(0.28, 1.0), band=(1.06, 1.14),
        lintel="wood", bracket_count=8, bracket_paint="wood",
        before_roof=[tools],
        roof=parts.Roof("gable", 1.44, 1.1, 0.6, 1.32, 0.07), ornament="plain")


# --- buildings of their own shape ---------------------------------------------------------


def side_courtyard():
    def draw(c, b, rng):
        parts.ground_shadow(c, 0, 2.02, 0.0, 0.5)
        parts.paving(c, -1.98, 0.3, 1.98, 1.16, rng, 0.2)
        # The back lodging across the yard.
        back = Hall(plat_half=1.66, plat=(1.04, 1.12, 1.18), step_half=0, pillars=[-1.5, -0.9, -0.3, 0.3, 0.9, 1.5],
                    pillar_r=0.04, pillar_tone="wood", door_tone="wood", wall_tone="paper", frame_tone="wood",
                    bays=["window", "plank", "doors2", "plank", "window"], body=(1.16, 1.72), band=(1.76, 1.84),
                    lintel="wood", bracket_count=10, bracket_paint="wood")
        parts.platform(c, back.plat_half, back.plat[0], back.plat[1], back.plat[2])
        frame(c, back, rng)
        parts.Roof("gable", 1.78, 1.8, 0.5, 1.66, 0.07).draw(c, "plain", None, tip_curl=False)
        nature.round_tree(c, -0.8, 0.62, 1.0, 0.34, rng)
        things.well(c, 0.55, 0.5, 0.95)
        # The two wings, end-on, either side of the yard.
        for sign in (-1, 1):
            parts.gable_end(c, sign * 1.66, 0.36, 0.3, 0.86, 1.12, 1.56)
        # The low front wall, its tiled coping, and the gateway in the middle.
        for x0, x1 in ((-2.04, -0.36), (0.36, 2.04)):
            c.rect(x0, 0.0, x1, 0.42, "paper")
            c.rect(x0, 0.0, x1, 0.08, "stone")
            c.rect(x0, 0.0, x1, 0.42, None, "wood_dark", SMALL)
            c.rect(x0 - 0.03, 0.42, x1 + 0.03, 0.5, "roof", "roof_dark", SMALL)
            c.line([(x0 - 0.02, 0.48), (x1 + 0.02, 0.48)], "roof_light", TRIM)
            for k in range(int((x1 - x0) / 0.5)):
                window_x = x0 + 0.25 + k * 0.5
                parts.lattice(c, window_x - 0.08, 0.18, window_x + 0.08, 0.32, "roof", 3, 2, "roof_dark")
        c.rect(-0.36, 0.0, 0.36, 0.04, "stone_light", "stone_dark", TRIM)
        for sx in (-0.33, 0.33):
            parts.pillar(c, sx, 0.03, 0.66, 0.04, "lacquer", base="stone")
        c.rect(-0.38, 0.6, 0.38, 0.68, "lacquer", "wood_dark", TRIM)
        with c.at(0, 0):
            parts.Roof("gable", 0.5, 0.66, 0.26, 0.42, 0.05, 0.05).draw(c, "plain", None, tip_curl=False, scale=0.6)

    return Hall(name="map_step15_side_courtyard", w=4.2, h=2.6,
                note="The side courtyard: the retainers' lodgings round a small paved yard with a well and a tree, a low wall and gateway in front.",
                draw=draw)


def farm():
    def draw(c, b, rng):
        # Earth, the four beds, and the paths between them.
        c.rect(-1.48, 0.05, 1.48, 1.56, "paper_shade")
        beds = [(-1.36, 0.22, -0.08, 0.82), (0.08, 0.22, 1.36, 0.82), (-1.36, 0.94, -0.08, 1.48), (0.08, 0.94, 0.86, 1.48)]
        crops = ["cabbage", "sprout", "squash", "radish"]
        for (x0, y0, x1, y1), crop in zip(beds, crops):
            c.rect(x0, y0, x1, y1, "wood", "wood_dark", SMALL)
            rows = int((y1 - y0) / 0.12)
            for k in range(rows):
                y = y0 + 0.06 + k * (y1 - y0 - 0.06) / rows
                c.rect(x0 + 0.03, y, x1 - 0.03, y + 0.035, "wood_light")
                n = int((x1 - x0) / 0.14)
                for j in range(n):
                    x = x0 + 0.08 + j * (x1 - x0 - 0.12) / n
                    things.crop_plant(c, crop, x, y + 0.02, rng)
        # The tool shed's corner at the back, east.
        c.rect(0.96, 0.94, 1.46, 1.46, "wood", "wood_dark", SMALL)
        for k in range(1, 5):
            c.line([(0.96 + k * 0.1, 0.94), (0.96 + k * 0.1, 1.46)], "wood_dark", TRIM)
        c.poly([(0.9, 1.4), (1.5, 1.4), (1.5, 1.7), (0.9, 1.62)], "paper_shade", "wood_dark", SMALL)
        for k in range(1, 8):
            x = 0.9 + k * 0.075
            c.line([(x, 1.4), (x, lerp(1.62, 1.7, k / 8))], "wood_light", TRIM)
        c.line([(1.02, 0.96), (1.1, 1.32)], "wood_light", SMALL * 1.4)
        c.poly([(1.05, 1.3), (1.16, 1.33), (1.15, 1.38), (1.06, 1.36)], "silver", "silver_dark", TRIM)
        c.ellipse(1.3, 1.02, 0.1, 0.05, "wood_light", "wood_dark", TRIM)
        c.rect(1.22, 1.02, 1.38, 1.14, "wood_light", "wood_dark", TRIM)
        for k in range(3):
            c.line([(1.22, 1.05 + k * 0.035), (1.38, 1.05 + k * 0.035)], "wood", TRIM)
        # A low bamboo fence round it all: the sides run back, the front faces the court.
        for x in (-1.46, 1.46):
            c.line([(x, 0.1), (x, 1.5)], "wood_dark", SMALL * 2.2)
            c.line([(x, 0.1), (x, 1.5)], "paper_shade", TRIM)
        c.line([(-1.46, 1.52), (1.46, 1.52)], "wood_dark", SMALL * 1.6)
        for k in range(13):
            x = -1.44 + k * 2.88 / 12
            c.line([(x, 1.5), (x, 1.62)], "wood_dark", SMALL * 1.6)
        parts.fence(c, -1.48, 1.48, 0.04, 0.24)

    return Hall(name="map_step04_farm", w=3.0, h=1.8,
                note="The farm: four vegetable beds in a low bamboo fence, the corner of a tool shed at the back.",
                draw=draw)


def terrace_stair(name, w, h, treads, rise, note):
    def draw(c, b, rng):
        half = w / 2 - 0.44
        top = rise
        # The landing at the top and the railing along the terrace's edge either side.
        parts.paving(c, -w / 2 + 0.04, top, w / 2 - 0.04, top + 0.3, rng, 0.2)
        for sign in (-1, 1):
            x0, x1 = sorted((sign * (half + 0.32), sign * (w / 2 - 0.04)))
            parts.balustrade(c, x0, x1, top + 0.02, 0.2, 2)
        # Treads: a lit top and a riser in shade each, a shadow under every nose.
        for i in range(treads):
            y0 = top * i / treads
            y1 = top * (i + 1) / treads
            c.rect(-half, y0, half, y1, "stone")
            c.rect(-half, lerp(y0, y1, 0.45), half, y1, "stone_light")
            c.line([(-half, y0 + 0.006), (half, y0 + 0.006)], "stone_dark", TRIM * 1.5)
        # The carved way up the middle: clouds in low relief.
        ramp = 0.34 if w > 2.8 else 0.28
        c.rect(-ramp, 0, ramp, top, "stone_light", "stone_dark", SMALL)
        for k in range(4):
            y = top * (k + 0.5) / 4
            sign = 1 if k % 2 else -1
            c.shape([("M", (-ramp * 0.7 * sign, y - 0.04)), ("Q", (0, y + 0.06), (ramp * 0.5 * sign, y)),
                     ("Q", (ramp * 0.75 * sign, y - 0.04), (ramp * 0.55 * sign, y - 0.06))], None, "stone", SMALL)
            c.circle(-ramp * 0.55 * sign, y + 0.01, 0.03, None, "stone", TRIM * 1.5)
        c.rect(-half, 0, half, top, None, "stone_dark", SMALL)
        for sign in (-1, 1):
            x0, x1 = sorted((sign * half, sign * w / 2))
            # The cheek wall, out to the edges of the terrace wall's slot, and its railing climbing back with the stair: posts along it.
            c.rect(x0, 0, x1, top + 0.06, "stone_light" if sign < 0 else "stone", "stone_dark", SMALL)
            rail = sign * (half + 0.16)
            c.rect(rail - 0.06, 0.18, rail + 0.06, top + 0.26, "stone_light", "stone_dark", TRIM)
            c.line([(rail, 0.22), (rail, top + 0.22)], "stone", SMALL)
            for k in range(treads // 3 + 1):
                py = lerp(0.18, top + 0.1, k / (treads // 3))
                c.rect(rail - 0.045, py, rail + 0.045, py + 0.16, "stone_light", "stone_dark", TRIM)
                c.circle(rail, py + 0.18, 0.04, "stone_light", "stone_dark", TRIM)
            # The newel post at the foot, a lotus bud on its cap.
            c.rect(rail - 0.09, 0.0, rail + 0.09, 0.36, "stone_light", "stone_dark", SMALL)
            c.rect(rail - 0.06, 0.07, rail + 0.06, 0.28, None, "stone", TRIM)
            c.rect(rail - 0.11, 0.34, rail + 0.11, 0.4, "stone", "stone_dark", TRIM)
            c.shape([("M", (rail - 0.08, 0.4)), ("Q", (rail - 0.09, 0.5), (rail, 0.56)), ("Q", (rail + 0.09, 0.5), (rail + 0.08, 0.4)), ("Z",)],
                    "stone_light", "stone_dark", TRIM)
            c.shape([("M", (rail - 0.04, 0.43)), ("Q", (rail - 0.04, 0.5), (rail, 0.53))], None, "paper_light", TRIM)
        # Stone lanterns stand on the landing.
        for sign in (-1, 1):
            things.stone_lantern(c, sign * (w / 2 - 0.22), top + 0.18, 0.85)

    return Hall(name=name, w=w, h=h, note=note, draw=draw)


def stair_up():
    return terrace_stair("map_step08_stair", 3.0, 1.4, 9, 0.62,
                         "The stone stair up to the middle terrace: balustraded flights between cheek walls, lanterns at the top.")


def stair_upper():
    return terrace_stair("map_step14_stair", 2.6, 1.2, 8, 0.56,
                         "The stair up to the upper terrace, smaller than the first.")


def mountain_gate():
    def draw(c, b, rng):
        parts.ground_shadow(c, 0, 1.16, 0.22, 0.9)
        # The steps down to the lane run across all three openings.
        parts.platform(c, 1.2, 0.16, 0.3, 0.38)
        parts.steps(c, 0.92, 0.0, 0.3, 3)
        # The gatehouse: a red plastered block on a stone footing.
        c.rect(-1.15, 0.34, 1.15, 1.62, "lacquer")
        c.rect(-1.15, 0.34, 1.15, 0.48, "stone", "stone_dark", SMALL)
        c.rect(-1.15, 1.5, 1.15, 1.62, "lacquer_dark")
        c.rect(-1.08, 1.44, 1.08, 1.47, "lacquer_light")
        # Old plaster: cracks and a patch fallen away to the bricks.
        c.line([(0.78, 1.48), (0.84, 1.3), (0.8, 1.18), (0.86, 1.04)], "lacquer_dark", TRIM * 1.4)
        c.line([(-0.86, 0.5), (-0.9, 0.66), (-0.84, 0.74)], "lacquer_dark", TRIM * 1.4)
        patch = [(0.9, 0.6), (1.06, 0.56), (1.1, 0.76), (0.98, 0.86), (0.88, 0.78)]
        c.poly(patch, "copper_dark", "lacquer_dark", TRIM)
        with c.group(clip=patch):
            for k in range(6):
                y = 0.56 + k * 0.05
                c.line([(0.86, y), (1.12, y)], "copper", TRIM)
        for cx, half, spring in ((0.0, 0.32, 0.98), (-0.74, 0.2, 0.84), (0.74, 0.2, 0.84)):
            # A stone frame round each arched opening.
            frame_pts = [(cx - half - 0.06, 0.4), (cx + half + 0.06, 0.4)] + parts.arch_points(cx, spring, half + 0.06)
            c.poly(frame_pts, "stone_light", "stone_dark", SMALL)
            if cx == 0.0:
                opening = [(cx - half, 0.4), (cx + half, 0.4)] + parts.arch_points(cx, spring, half)
                c.poly(opening, "stone_light")
                with c.group(clip=opening):
                    # Through the open gate: the court's flags in the light, the shade of the vault above.
                    parts.paving(c, cx - half, 0.4, cx + half, 0.9, rng, 0.16)
                    c.rect(cx - half, 0.9, cx + half, spring + half, "wood_dark")
                    c.rect(cx - half, 0.86, cx + half, 0.92, "ink", opacity=0.3)
                    for side in (-1, 1):
                        leaf = [(cx + side * half, 0.4), (cx + side * (half - 0.1), 0.43), (cx + side * (half - 0.1), spring + 0.08), (cx + side * half, spring + 0.1)]
                        c.poly(leaf, "lacquer_dark", "wood_dark", TRIM)
                c.poly(opening, None, "wood_dark", SMALL)
            else:
                parts.studded_door(c, cx - half, 0.4, cx + half, spring, half, cx)
        parts.plaque(c, 0, 1.42, 0.74, 0.2, 4, rng)
        parts.brackets(c, -1.15, 1.15, 1.62, 1.74, 8, "wood")
        roof = parts.Roof("hipgable", 1.2, 1.7, 0.78, 0.76, 0.18)
        roof.draw(c, "grey", None)
        # Moss on the old tiles, grass on the ridge, and at the foot of the walls.
        for x, y in ((-0.9, 1.86), (0.55, 2.1), (-0.2, 2.0)):
            c.ellipse(x, y, 0.09, 0.035, "leaf_dark", opacity=0.6)
            c.ellipse(x - 0.02, y + 0.01, 0.05, 0.018, "leaf", opacity=0.7)
        nature.weeds(c, 0.36, roof.top, 0.1, rng)
        nature.weeds(c, -0.5, roof.top, 0.08, rng)
        for x in (-1.1, -0.5, 0.48, 1.06):
            nature.weeds(c, x, 0.34, 0.1, rng)

    return Hall(name="map_gate", w=2.6, h=2.8,
                note="The mountain gate in the south wall: three arched openings in a red gatehouse, the middle one open, steps down to the lane. Old but standing.",
                draw=draw)


WALL = "lacquer"  # the compound wall's plaster: the temple red


def south_wall():
    def draw(c, b, rng):
        x0, x1 = -7.8, 7.8
        c.rect(x0, 0.0, x1, 0.62, WALL)
        c.rect(x0, 0.0, x1, 0.12, "stone")
        c.line([(x0, 0.12), (x1, 0.12)], "stone_dark", TRIM)
        for k in range(int((x1 - x0) / 0.5)):
            x = x0 + 0.25 + k * 0.5
            c.line([(x, 0.0), (x, 0.12)], "stone_dark", TRIM)
        c.rect(x0, 0.52, x1, 0.62, f"{WALL}_dark")
        # Panels framed in the plaster, and weathering: cracks, stains, moss at the foot.
        for k in range(int((x1 - x0) / 1.3)):
            cx = x0 + 0.65 + k * 1.3
            c.rect(cx - 0.48, 0.2, cx + 0.48, 0.46, None, f"{WALL}_light", TRIM * 1.5)
            c.rect(cx - 0.46, 0.18, cx + 0.5, 0.44, None, f"{WALL}_dark", TRIM)
            if rng.random() < 0.4:
                c.line([(cx + rng.uniform(-0.4, 0.4), 0.5), (cx + rng.uniform(-0.4, 0.4), 0.36), (cx + rng.uniform(-0.4, 0.4), 0.26)], f"{WALL}_dark", TRIM * 1.2)
        c.rect(x0, 0.0, x1, 0.62, None, "wood_dark", SMALL)
        # The coping: a row of eave tiles, the tiled top and its ridge.
        c.rect(x0, 0.62, x1, 0.68, "roof_dark")
        for k in range(int((x1 - x0) / 0.08)):
            c.circle(x0 + 0.04 + k * 0.08, 0.65, 0.024, "roof_light", "roof_dark", TRIM)
        c.rect(x0, 0.68, x1, 0.9, "roof")
        for k in range(int((x1 - x0) / 0.08)):
            x = x0 + 0.04 + k * 0.08
            c.line([(x, 0.68), (x, 0.9)], "roof_dark", TRIM)
            c.line([(x + 0.028, 0.68), (x + 0.028, 0.9)], "roof_light", TRIM)
        c.rect(x0, 0.68, x1, 0.9, None, "roof_dark", SMALL)
        c.rect(x0, 0.9, x1, 0.98, "roof_dark")
        c.line([(x0 + 0.02, 0.95), (x1 - 0.02, 0.95)], "roof_light", TRIM * 1.5)
        for sign in (-1, 1):
            parts.ridge_end(c, sign * (x1 - 0.02), 0.93, sign, "plain", 0.7)
        for _ in range(16):
            x = rng.uniform(x0 + 0.2, x1 - 0.2)
            nature.weeds(c, x, 0.0, rng.uniform(0.06, 0.12), rng)
        for _ in range(6):
            x = rng.uniform(x0 + 0.3, x1 - 0.3)
            c.ellipse(x, 0.8, 0.12, 0.04, "leaf_dark", opacity=0.5)

    return Hall(name="map_wall_south", w=15.6, h=1.1,
                note="The compound's south wall: ochre plaster over a stone footing, a tiled coping along its top.",
                draw=draw)


# Where each drawing stands in the compound: its base point, the middle of its front foot.
# The scene places the sprites at these points; the ground paints each step's ruin there.
SITES = [
    (kings_hall, 0.0, -3.6), (dormitory, -4.9, -0.6), (guest_one, 2.7, -0.6), (farm, 5.7, -5.6),
    (bell_tower, 3.7, -3.3), (guest_two, 5.6, -0.6), (drum_tower, -3.7, -3.3), (stair_up, 0.0, 1.2),
    (main_hall, 0.0, 2.8), (kitchen, -5.2, 2.2), (patriarch_hall, -4.8, 4.6), (workshop, 5.2, 2.2),
    (sangharama_hall, 4.8, 4.6), (stair_upper, 0.0, 7.2), (side_courtyard, -4.4, 7.8), (sutra_library, 0.0, 7.9),
]
GATE = (mountain_gate, -5.64, -6.05)
WALL_SOUTH = (south_wall, 0.0, -6.0)

"""The ground under the whole map, painted as one picture and cut into tiles: the
wooded mountain behind the temple, the village west of it and its lane along the front,
the lower village and its fields below the lane, the bamboo to the east, and inside the
walls the three terraces of the compound with a ruined lot wherever a building will
rise.

Only flat things and things nobody walks behind are painted here; everything a figure
can pass behind is a sprite of its own. Things that stand are painted from the back
(north) forward, so the nearer overlaps the farther."""
import math
import random

import buildings
import nature
import parts
import ruins
import things
from kit import LINE, SMALL, TRIM, Canvas, lerp

X0, Y0, W, H = -16.0, -12.6, 26.0, 28.0
PPU = 100
TILE_W, TILE_H, ROWS, COLS = 6.5, 7.0, 4, 4

# The compound's walls and terraces.
WEST, EAST, SOUTH, NORTH = -7.4, 7.4, -6.0, 10.8
TERRACE_1, TERRACE_2 = 1.2, 7.2
RISE = 0.55  # the face of a terrace wall, as it shows on screen
LANE = (-8.6, -6.3)


# --- flat ground -------------------------------------------------------------------------


def flags(c, x0, y0, x1, y1, rng, size=0.42, base="paper_shade", joint="wood_light", moss=0.04):
    """Flagstones over a rectangle: staggered courses, a few slabs of another tone, moss
    in some joints."""
    c.rect(x0, y0, x1, y1, base)
    h = size * 0.6
    rows = int((y1 - y0) / h) + 1
    joints = []
    for j in range(rows):
        ya, yb = y0 + j * h, min(y1, y0 + (j + 1) * h)
        joints.append(f"M {c.pt((x0, ya))} L {c.pt((x1, ya))}")
        x = x0 - rng.uniform(0, size)
        while x < x1:
            w = size * rng.uniform(0.7, 1.3)
            if x > x0:
                joints.append(f"M {c.pt((x, ya))} L {c.pt((x, yb))}")
            r = rng.random()
            if r < 0.12:
                c.rect(max(x, x0), ya, min(x + w, x1), yb, "paper", opacity=0.6)
            elif r < 0.2:
                c.rect(max(x, x0), ya, min(x + w, x1), yb, "wood_light", opacity=0.18)
            elif r < 0.16 + moss:
                c.ellipse(min(x + w, x1), ya, 0.08, 0.025, "leaf", opacity=0.55)
            x += w
    c.path(" ".join(joints), None, joint, TRIM)


def earth(c, x0, y0, x1, y1, rng, pebbles=30):
    c.rect(x0, y0, x1, y1, "paper_shade")
    for _ in range(pebbles):
        c.ellipse(rng.uniform(x0, x1), rng.uniform(y0, y1), 0.025, 0.014, rng.choice(("stone", "wood_light")), opacity=0.6)


def terrace_wall(c, x0, x1, y, rng, gap=None):
    """The face of a retaining wall: coursed stone blocks, a coping along the top, the
    shade of the terrace edge. `gap` leaves the stair's slot open."""
    spans = [(x0, x1)] if not gap else [(x0, gap[0]), (gap[1], x1)]
    for a, b in spans:
        c.rect(a, y, b, y + RISE, "stone")
        c.rect(a, y, b, y + 0.06, "stone_dark")
        courses = 3
        for k in range(1, courses):
            yy = y + RISE * k / courses
            c.line([(a, yy), (b, yy)], "stone_dark", TRIM)
        for k in range(courses):
            xx = a - rng.uniform(0, 0.4)
            while xx < b:
                xx += rng.uniform(0.3, 0.55)
                if a < xx < b:
                    c.line([(xx, y + RISE * k / courses), (xx, y + RISE * (k + 1) / courses)], "stone_dark", TRIM)
        c.rect(a, y + RISE - 0.07, b, y + RISE, "stone_light")
        c.rect(a, y, b, y + RISE, None, "stone_dark", SMALL)
        for _ in range(int((b - a) / 1.5)):
            nature.weeds(c, rng.uniform(a + 0.1, b - 0.1), y, rng.uniform(0.07, 0.11), rng)


def side_wall_top(c, x, y0, y1, steps=()):
    """A side wall running back from the viewer: only its tiled coping shows, a band that
    climbs at each terrace."""
    half = 0.17
    c.rect(x - half - 0.03, y0, x + half + 0.06, y1, "ink", opacity=0.2)
    c.rect(x - half, y0, x + half, y1, "roof")
    c.rect(x - half, y0, x - half * 0.3, y1, "roof_light")
    c.rect(x - 0.025, y0, x + 0.025, y1, "roof_dark")
    for k in range(int((y1 - y0) / 0.09)):
        yy = y0 + k * 0.09
        c.line([(x - half, yy), (x - 0.03, yy)], "roof_dark", TRIM)
        c.line([(x + 0.03, yy), (x + half, yy)], "roof_dark", TRIM)
    c.rect(x - half, y0, x + half, y1, None, "roof_dark", SMALL)
    for ys in steps:
        # Where the ground climbs a terrace, the coping steps up with it.
        c.rect(x - half - 0.02, ys, x + half + 0.02, ys + RISE * 0.45, "roof_dark", "roof_dark", SMALL)
        c.rect(x - half, ys + RISE * 0.3, x + half, ys + RISE * 0.45, "roof_light")


def water(c, pts, rng):
    """Still water: silver with light ripples and a darker bank."""
    c.poly(pts, "silver", "stone_dark", SMALL)
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    with c.group(clip=pts):
        for _ in range(int((max(xs) - min(xs)) * (max(ys) - min(ys)) * 3) + 3):
            x, y = rng.uniform(min(xs), max(xs)), rng.uniform(min(ys), max(ys))
            c.line([(x - 0.12, y), (x + 0.12, y)], "silver_light", SMALL)
        c.poly([(x, y + 0.06) for x, y in pts], "silver_dark", opacity=0.0)


# --- the village -------------------------------------------------------------------------


def village_house(w, bays, note, roof_h=0.6, extras=()):
    half = w / 2
    n = len(bays)
    xs = [lerp(-half + 0.12, half - 0.12, i / n) for i in range(n + 1)]
    return buildings.Hall(
        name="village", w=w, h=2.0, note=note, plat_half=half - 0.04, plat=(0.02, 0.12, 0.2), step_half=0, step_count=0,
        balustrade=False, pillars=xs, pillar_r=0.04, pillar_tone="wood", door_tone="wood", wall_tone="paper",
        frame_tone="wood", bays=bays, body=(0.18, 0.9), band=(0.95, 1.02), lintel="wood", bracket_count=n * 2,
        bracket_paint="wood", roof=parts.Roof("gable", half + 0.1, 0.98, roof_h, half - 0.02, 0.06), ornament="plain",
        after=list(extras))


def shopfront(goods):
    def bay(c, x0, y0, x1, y1, rng):
        c.rect(x0, y0, x1, y1, "wood_dark")
        c.rect(x0, y1 - 0.12, x1, y1, "ink", opacity=0.3)
        # Shelves of the shop behind the counter.
        for k in range(2):
            yy = lerp(y0, y1, 0.55 + k * 0.2)
            c.rect(x0 + 0.03, yy, x1 - 0.03, yy + 0.025, "wood")
            for j in range(int((x1 - x0) / 0.11)):
                cx = x0 + 0.08 + j * 0.11
                if goods == "jars":
                    c.ellipse(cx, yy + 0.06, 0.04, 0.05, rng.choice(("copper", "roof", "paper")), "wood_dark", TRIM)
                else:
                    c.rect(cx - 0.04, yy + 0.025, cx + 0.04, yy + 0.1, rng.choice(("paper", "jade", "lacquer_light")), "wood_dark", TRIM)
        c.rect(x0 - 0.01, y0, x1 + 0.01, lerp(y0, y1, 0.36), "wood", "wood_dark", SMALL)
        c.rect(x0 + 0.02, lerp(y0, y1, 0.3), x1 - 0.02, lerp(y0, y1, 0.36), "wood_light")
        if goods == "sacks":
            for k in range(3):
                cx = x0 + 0.12 + k * (x1 - x0 - 0.24) / 2
                c.shape([("M", (cx - 0.07, lerp(y0, y1, 0.36))), ("Q", (cx - 0.09, lerp(y0, y1, 0.52)), (cx, lerp(y0, y1, 0.55))),
                         ("Q", (cx + 0.09, lerp(y0, y1, 0.52)), (cx + 0.07, lerp(y0, y1, 0.36))), ("Z",)], "paper", "wood_dark", TRIM)
                c.ellipse(cx, lerp(y0, y1, 0.52), 0.05, 0.015, "cream")
    return bay


def shop_sign(x, y, tone):
    def sign(c, b, rng):
        c.line([(x, y + 0.02), (x, y - 0.06)], "wood_dark", TRIM)
        c.rect(x - 0.07, y - 0.48, x + 0.07, y - 0.06, tone, "wood_dark", SMALL)
        for k in range(3):
            parts.glyph(c, x, y - 0.14 - k * 0.12, 0.08, rng)
    return sign


def tea_stall(c, rng):
    """The tea stall by the lane: an open pavilion under a cloth awning, the kettle on its
    stove, benches and a banner."""
    with c.at(-8.75, -6.24):
        c.rect(-1.0, 0.0, 1.0, 0.1, "stone", "stone_dark", SMALL)
        c.rect(-0.95, 0.1, 0.95, 0.86, "wood_dark")
        c.rect(-0.95, 0.74, 0.95, 0.86, "ink", opacity=0.3)
        for x in (-0.9, 0.9):
            parts.pillar(c, x, 0.1, 1.0, 0.035, "wood", base=None)
        # The stove and kettle at the back, steam rising.
        c.rect(0.3, 0.1, 0.72, 0.42, "paper_shade", "wood_dark", SMALL)
        c.ellipse(0.51, 0.18, 0.05, 0.04, "signal")
        c.ellipse(0.51, 0.5, 0.1, 0.08, "roof_dark", "ink", TRIM)
        c.line([(0.6, 0.52), (0.68, 0.58)], "roof_dark", SMALL)
        things.smoke(c, 0.5, 0.62, 0.25, rng)
        # A counter with cups, two benches and a table before it.
        c.rect(-0.8, 0.1, 0.15, 0.36, "wood", "wood_dark", SMALL)
        c.rect(-0.8, 0.32, 0.15, 0.36, "wood_light")
        for k in range(4):
            c.rect(-0.7 + k * 0.2, 0.36, -0.64 + k * 0.2, 0.41, "paper_light", "wood_dark", TRIM)
        # The awning: striped cloth on poles, scalloped at its front edge.
        c.poly([(-1.05, 0.98), (1.05, 0.98), (1.0, 1.32), (-1.0, 1.32)], "jade", "jade_dark", SMALL)
        for k in range(7):
            x = -1.0 + k * 0.3
            c.poly([(x, 0.98), (x + 0.15, 0.98), (x + 0.14, 1.32), (x + 0.01, 1.32)], "paper", None)
        for k in range(14):
            x = -1.05 + k * 0.15
            c.shape([("M", (x, 0.98)), ("Q", (x + 0.075, 0.9), (x + 0.15, 0.98)), ("Z",)], "jade" if k % 2 == 0 else "paper", "jade_dark", TRIM)
        c.poly([(-1.05, 0.98), (1.05, 0.98), (1.0, 1.32), (-1.0, 1.32)], None, "jade_dark", SMALL)
        # The tea banner on its pole.
        c.line([(1.12, 0.0), (1.12, 1.6)], "wood_dark", SMALL * 1.6)
        c.poly([(1.12, 1.55), (1.44, 1.55), (1.44, 1.0), (1.12, 1.0)], "paper", "wood_dark", SMALL)
        c.rect(1.12, 1.48, 1.44, 1.55, "lacquer")
        parts.glyph(c, 1.28, 1.24, 0.2, rng)
        for x in (-0.6, 0.0):
            c.rect(x - 0.22, -0.05, x + 0.22, 0.0, "wood", "wood_dark", TRIM)


def village(c, rng, standing):
    """The village west of the temple: a front row of houses along the lane, roofs and
    trees behind it climbing toward the hill."""
    nature.grass_patch(c, X0, -6.3, WEST - 0.2, 3.2, rng, 90)
    # Beaten earth before the houses and along the ways between them.
    earth(c, X0, -6.3, WEST - 0.2, -5.6, rng, 40)
    for x0, x1, y0, y1 in ((-15.2, -13.0, -3.2, -2.7), (-11.4, -9.3, -3.8, -3.3), (-15.0, -11.8, 0.2, 0.7), (-10.6, -8.2, 1.0, 1.5),
                           (-10.9, -10.2, -5.6, 3.2), (-13.6, -10.9, -2.7, -2.3)):
        earth(c, x0, y0, x1, y1, rng, 12)
    # A vegetable garden behind the houses, fenced.
    c.rect(-12.1, -1.8, -9.5, -0.2, "wood_light", "wood_dark", SMALL)
    for k in range(5):
        y = -1.7 + k * 0.3
        c.rect(-12.0, y, -9.6, y + 0.16, "wood", None)
        for j in range(12):
            things.crop_plant(c, "cabbage" if k % 2 else "sprout", -11.9 + j * 0.2, y + 0.04, rng)

    def house(x, y, hall):
        standing.append((y, lambda: _at(c, x, y, lambda: buildings.standing(c, hall, rng))))

    # Back rows, partly hidden by the front ones.
    house(-14.2, -3.0, village_house(2.6, ["window", "plank", "window"], "A farmhouse behind the lane."))
    house(-10.4, -3.6, village_house(2.0, ["plank", "window"], "A cottage.", 0.55))
    house(-13.4, 0.4, village_house(3.0, ["window", "doors2", "window"], "A larger house on the slope."))
    house(-9.4, 1.2, village_house(2.2, ["window", "plank", "window"], "A house on the slope."))
    for x, y, h in ((-12.1, -3.2, 1.6), (-15.5, -2.4, 1.3), (-8.4, -2.0, 1.5), (-11.2, 0.9, 1.4), (-15.2, 1.4, 1.5)):
        standing.append((y, lambda x=x, y=y, h=h: nature.round_tree(c, x, y, h, h * 0.32, rng)))
    # The front row on the lane.
    house(-14.7, -6.24, village_house(2.3, [shopfront("sacks"), "plank"], "The rice shop.",
                                      extras=[shop_sign(-0.55, 0.92, "paper")]))
    house(-12.2, -6.24, village_house(2.3, ["window", "plank", shopfront("jars")], "The potter's house and shop.",
                                      extras=[shop_sign(0.62, 0.92, "lacquer_light")]))
    standing.append((-6.24, lambda: tea_stall(c, rng)))
    standing.append((-6.2, lambda: nature.round_tree(c, -10.55, -6.2, 1.9, 0.5, rng)))


def _at(c, x, y, draw):
    with c.at(x, y):
        draw()


# --- the lane and what lies below it ------------------------------------------------------


def lane(c, rng):
    y0, y1 = LANE
    flags(c, X0, y0, X0 + W, y1, rng, 0.5, "stone_light", "stone", 0.02)
    # Worn wheel ruts and the kerbs either side.
    for y in (y0 + 0.7, y0 + 1.5):
        c.rect(X0, y, X0 + W, y + 0.12, "paper_shade", opacity=0.35)
    c.rect(X0, y1 - 0.08, X0 + W, y1, "stone", "stone_dark", TRIM)
    c.rect(X0, y0, X0 + W, y0 + 0.1, "stone", "stone_dark", TRIM)
    # A verge of grass between the lane and the wall.
    c.rect(WEST - 0.4, y1, EAST + 0.4, SOUTH, "leaf")
    for _ in range(30):
        nature.weeds(c, rng.uniform(WEST - 0.4, X0 + W), rng.uniform(y1, SOUTH), 0.07, rng)


def below_lane(c, rng, standing):
    """South of the lane the ground drops to the lower village: a stone embankment, roofs
    seen from above, rice terraces, a stream with a bridge, trees."""
    y_top = LANE[0]
    c.rect(X0, Y0, X0 + W, y_top, "leaf")
    # Rice terraces stepping down, each with its bank.
    tones = ["jade_light", "leaf_light", "jade", "gold_light", "leaf", "silver"]
    for k in range(9):
        ya = y_top - 0.5 - k * 0.42
        pts = [(X0, ya)] + [(X0 + t * W / 24, ya + 0.12 * math.sin(t * 0.8 + k)) for t in range(25)] + [(X0 + W, ya - 0.45), (X0, ya - 0.45)]
        c.poly(pts, tones[k % len(tones)])
        bank = [(X0 + t * W / 24, ya + 0.12 * math.sin(t * 0.8 + k)) for t in range(25)]
        c.line(bank, "leaf_dark", LINE * 1.6)
        c.line([(x, y - 0.03) for x, y in bank], "leaf_light", TRIM)
        if tones[k % len(tones)] != "silver":
            for t in range(0, 200, 3):
                x = X0 + t * W / 200
                yy = ya - 0.1 + 0.12 * math.sin(x / W * 24 * 0.8 * W / 26 + k) * 0.0
                c.line([(x, ya - 0.12), (x + 0.02, ya - 0.05)], "leaf_dark", TRIM)
    # The stream winding down from the east, and its stone bridge.
    stream = [(6.0, y_top - 0.1), (5.0, -9.6), (3.2, -10.3), (2.2, -11.2), (0.6, -12.0), (-0.4, Y0), (-1.4, Y0),
              (-0.4, -12.0), (1.2, -11.1), (2.4, -10.1), (4.2, -9.4), (5.2, y_top - 0.1)]
    water(c, stream, rng)
    # The embankment below the lane's kerb.
    c.rect(X0, y_top - 0.3, X0 + W, y_top, "stone")
    for k in range(int(W / 0.45)):
        c.line([(X0 + k * 0.45, y_top - 0.3), (X0 + k * 0.45, y_top)], "stone_dark", TRIM)
    c.rect(X0, y_top - 0.3, X0 + W, y_top, None, "stone_dark", SMALL)
    # Houses of the lower village, their fronts to the fields.
    lower = [(-14.4, -9.7, 2.6), (-11.2, -10.0, 2.2), (-7.8, -9.6, 2.8), (-4.6, -10.5, 2.0), (7.4, -9.7, 2.4),
             (-13.0, -11.9, 2.4), (-9.0, -12.0, 2.0), (5.4, -11.6, 2.2), (8.6, -12.1, 1.8)]
    for k, (x, y, w) in enumerate(lower):
        bays = [["window", "plank", "window"], ["plank", "window"], ["window", "doors2", "window", "plank"]][k % 3]
        hall = village_house(w, bays, "A house of the lower village.", 0.5 + 0.04 * (k % 3))
        standing.append((y, lambda x=x, y=y, hall=hall: _at(c, x, y, lambda: buildings.standing(c, hall, rng))))
    for x, y in ((-15.6, -9.2), (-12.8, -10.4), (-9.6, -10.8), (-6.0, -9.3), (-2.8, -9.4), (-1.6, -10.8),
                 (3.0, -9.2), (8.8, -9.2), (9.6, -10.6), (-5.8, -11.6), (3.6, -12.2), (6.6, -10.2)):
        standing.append((y, lambda x=x, y=y: nature.round_tree(c, x, y, rng.uniform(1.1, 1.5), rng.uniform(0.36, 0.46), rng)))
    standing.append((-10.3, lambda: bridge(c, 2.6, -10.3)))


def bridge(c, x, y):
    c.rect(x - 0.9, y - 0.15, x + 0.9, y + 0.35, "stone_light", "stone_dark", SMALL)
    for k in range(9):
        c.line([(x - 0.9 + k * 0.2, y - 0.15), (x - 0.9 + k * 0.2, y + 0.35)], "stone", TRIM)
    for yy in (y - 0.15, y + 0.35):
        c.rect(x - 0.95, yy, x + 0.95, yy + 0.08, "stone", "stone_dark", SMALL)
        for k in range(6):
            c.rect(x - 0.92 + k * 0.36, yy + 0.08, x - 0.86 + k * 0.36, yy + 0.16, "stone_light", "stone_dark", TRIM)


# --- outside the walls: the mountain, the hill, the bamboo ---------------------------------


def mountain(c, rng, standing):
    """North of the temple the mountain climbs into the mist: woods, rocks and far ridges."""
    y0 = NORTH + 0.9
    c.rect(X0, y0 - 1.0, X0 + W, Y0 + H, "leaf_dark")
    # Far ridges, paler with distance, and the mist between them.
    for k, (tone, base) in enumerate((("jade_light", 14.3), ("jade", 13.8))):
        pts = [(X0, Y0 + H)] + [(X0 + t * W / 30, base + 0.5 * math.sin(t * 0.7 + k * 2) + 0.35 * math.sin(t * 1.9)) for t in range(31)] + [(X0 + W, Y0 + H)]
        c.poly(pts, tone)
        c.poly([(X0, base - 0.2)] + [(X0 + t * W / 30, base + 0.15 * math.sin(t * 1.3 + k)) for t in range(31)] + [(X0 + W, base - 0.4)],
               "cream", opacity=0.5)
    c.rect(X0, Y0 + H - 0.35, X0 + W, Y0 + H, "cream", opacity=0.6)
    nature.woods(c, X0 - 0.2, X0 + W + 0.2, y0 - 0.6, 13.6, rng, 0.6)
    for x in (-12.5, -3.0, 5.5):
        nature.rock(c, x, 12.2, 0.8, 0.45, rng)


def west_hill(c, rng, standing):
    """The slope west of the compound above the village: tea bushes in curving rows, a
    path climbing through, woods at the top."""
    x0, x1, y0, y1 = X0, WEST - 0.25, 3.0, NORTH + 0.9
    c.rect(x0, y0, x1, y1, "leaf")
    for k in range(11):
        base = y0 + 0.5 + k * 0.62
        row = [(x0 + t * (x1 - x0) / 20, base + 0.18 * math.sin(t * 0.5 + k * 0.7)) for t in range(21)]
        c.line(row, "jade_dark", LINE * 9)
        c.line(row, "jade", LINE * 6.5)
        c.line([(x, y + 0.05) for x, y in row], "jade_light", LINE * 2)
    path = [(-8.6, y0), (-9.6, 4.6), (-9.0, 6.0), (-10.8, 7.4), (-10.2, 9.0), (-11.6, 10.4), (-11.2, y1)]
    c.line(path, "wood_light", LINE * 10)
    c.line(path, "paper_shade", LINE * 7)
    nature.woods(c, x0, x1, 9.2, y1, rng, 0.55)
    standing.append((5.2, lambda: nature.pine(c, -13.6, 5.2, 1.8, rng)))
    standing.append((8.0, lambda: nature.pine(c, -8.6, 8.0, 1.6, rng)))


def east_grove(c, rng, standing):
    """East of the compound: a bamboo grove among rocks."""
    x0, x1 = EAST + 0.25, X0 + W
    c.rect(x0, SOUTH - 0.3, x1, NORTH + 0.9, "leaf")
    for _ in range(40):
        nature.weeds(c, rng.uniform(x0, x1), rng.uniform(SOUTH, NORTH), 0.09, rng)
    spots = []
    y = NORTH + 0.5
    while y > SOUTH + 0.4:
        x = x0 + rng.uniform(0.1, 0.5)
        while x < x1:
            spots.append((x, y))
            x += rng.uniform(0.9, 1.4)
        y -= rng.uniform(0.7, 1.0)
    for x, y in spots:
        standing.append((y, lambda x=x, y=y: nature.bamboo_clump(c, x, y, rng.uniform(1.3, 1.9), rng)))
    for _ in range(10):
        x, y = rng.uniform(x0 + 0.2, x1), rng.uniform(SOUTH, NORTH)
        standing.append((y, lambda x=x, y=y: nature.shrub(c, x, y, 0.18, rng)))
    for x, y in ((8.4, -2.2), (9.3, 3.6), (8.0, 8.4)):
        standing.append((y, lambda x=x, y=y: nature.rock(c, x, y, 0.7, 0.4, rng)))


# --- inside the walls ----------------------------------------------------------------------


def compound(c, rng, standing):
    # The three terraces' paving.
    flags(c, WEST, SOUTH, EAST, TERRACE_1, rng)
    flags(c, WEST, TERRACE_1 + RISE, EAST, TERRACE_2, rng)
    flags(c, WEST, TERRACE_2 + RISE, EAST, NORTH, rng)
    # The ways the visitors walk: from the gate north, then east along the court; the axis
    # to each hall; a lane either side of the first hall, the west one turning to the
    # stair, the east one to the guest houses; on the middle terrace a cross way over the
    # stair's head and lanes between the halls up to the second stair.
    path_slabs(c, -6.05, -5.2, -6.0, -4.45, rng)
    path_slabs(c, -5.5, 2.55, -5.05, -4.45, rng, horizontal=True)
    path_slabs(c, -0.6, 0.6, -4.45, -3.6, rng)
    for x0, x1 in ((-2.55, -2.05), (2.05, 2.55)):
        path_slabs(c, x0, x1, -4.45, 0.65 if x0 < 0 else -1.15, rng)
    path_slabs(c, -2.55, -0.55, 0.65, 1.15, rng, horizontal=True)
    path_slabs(c, 2.05, 5.85, -1.15, -0.65, rng, horizontal=True)
    path_slabs(c, -0.55, 0.55, -0.55, TERRACE_1, rng)
    path_slabs(c, -0.55, 0.55, TERRACE_1 + RISE, 2.8, rng)
    path_slabs(c, -3.35, 3.35, 1.65, 2.15, rng, horizontal=True)
    for x0, x1 in ((-3.35, -2.85), (2.85, 3.35)):
        path_slabs(c, x0, x1, 2.15, 6.65, rng)
    path_slabs(c, -3.35, 3.35, 6.65, 7.15, rng, horizontal=True)
    path_slabs(c, -0.5, 0.5, 6.9, TERRACE_2, rng)
    path_slabs(c, -0.5, 0.5, TERRACE_2 + RISE, 7.9, rng)
    # Beds of grass and the farm's rough corner.
    nature.grass_patch(c, 4.0, -5.9, 7.3, -3.6, rng, 30)
    for x0, y0, x1, y1 in ((-7.2, -5.9, -6.3, -3.8), (-1.85, -0.45, -0.75, 0.5), (0.75, -0.45, 1.85, 0.5),
                           (-7.2, 1.9, -6.8, 7.1), (6.8, 1.9, 7.2, 7.1)):
        nature.garden_bed(c, x0, y0, x1, y1, rng)
    lotus_pond(c, rng)
    # The terrace walls, each with the slot its stair will fill.
    terrace_wall(c, WEST, EAST, TERRACE_1, rng, gap=(-1.5, 1.5))
    terrace_wall(c, WEST, EAST, TERRACE_2, rng, gap=(-1.3, 1.3))
    # The north wall faces the court; the side walls show their copings.
    standing.append((NORTH, lambda: _at(c, 0, NORTH, lambda: buildings.south_wall().draw(c, None, random.Random("north wall")))))
    side_wall_top(c, WEST, SOUTH + 0.9, NORTH + 0.8, (TERRACE_1, TERRACE_2))
    side_wall_top(c, EAST, SOUTH + 0.9, NORTH + 0.8, (TERRACE_1, TERRACE_2))
    # Old trees in the corners, shrubs along the walls.
    for x, y in ((-6.9, 9.9), (6.9, 9.9)):
        standing.append((y, lambda x=x, y=y: nature.pine(c, x, y, 1.3, rng)))
    for x, y in ((-6.9, 6.5), (6.9, 6.5), (-6.95, -5.4), (-6.9, 0.6), (6.9, 0.6), (3.6, 9.9), (6.6, 8.1)):
        standing.append((y, lambda x=x, y=y: nature.shrub(c, x, y, 0.2, rng)))
    # Every step's ruined lot.
    for make, bx, by in buildings.SITES:
        b = make()
        standing.append((by, lambda b=b, bx=bx, by=by: _at(c, bx, by, lambda: ruins.ruin_of(b)(c, b, random.Random(b.name + " ruin")))))


def path_slabs(c, x0, x1, y0, y1, rng, horizontal=False):
    """A way of large dressed grey slabs laid through the court's paving."""
    c.rect(x0, y0, x1, y1, "stone_light")
    if horizontal:
        x = x0
        while x < x1:
            w = rng.uniform(0.45, 0.7)
            c.rect(x, y0, min(x + w, x1), y1, None, "stone", TRIM * 1.5)
            x += w
    else:
        y = y0
        while y < y1:
            h = rng.uniform(0.3, 0.42)
            c.rect(x0, y, x1, min(y + h, y1), None, "stone", TRIM * 1.5)
            y += h
    c.rect(x0, y0, x1, y1, None, "stone_dark", SMALL)


def lotus(c, x, y):
    """A lotus in flower on the water: pointed petals fanned up round a gold heart."""
    c.ellipse(x, y - 0.02, 0.13, 0.06, "leaf", "leaf_dark", TRIM)
    for a in (-60, -30, 30, 60, 0):
        t = math.radians(a)
        dx, dy = math.sin(t), math.cos(t)
        tip = (x + dx * 0.13, y + dy * 0.11)
        side = (-dy * 0.035, dx * 0.035)
        c.shape([("M", (x, y)), ("Q", (x + dx * 0.07 + side[0], y + dy * 0.06 + side[1]), tip),
                 ("Q", (x + dx * 0.07 - side[0], y + dy * 0.06 - side[1]), (x, y)), ("Z",)],
                "paper_light", "lacquer_light", TRIM)
        c.line([(x + dx * 0.06, y + dy * 0.05), tip], "lacquer_light", TRIM * 0.8)
    c.circle(x, y + 0.01, 0.025, "gold_light", "gold_dark", TRIM * 0.8)


def lotus_pond(c, rng):
    """A lotus pond in the garden of the upper terrace, east of the library."""
    pond = [(2.6, 8.1), (5.6, 8.0), (6.8, 8.6), (6.6, 9.9), (4.4, 10.3), (2.8, 9.8), (2.4, 9.0)]
    c.poly([(x + 0.06, y - 0.08) for x, y in pond], "stone", "stone_dark", SMALL)
    water(c, pond, rng)
    for _ in range(14):
        x, y = rng.uniform(3.0, 6.2), rng.uniform(8.4, 9.8)
        r = rng.uniform(0.08, 0.14)
        c.ellipse(x, y, r, r * 0.6, "leaf", "leaf_dark", TRIM)
        c.line([(x, y), (x + r * 0.7, y + r * 0.2)], "leaf_dark", TRIM)
    for x, y in ((3.6, 9.2), (5.2, 8.7), (4.6, 9.7)):
        lotus(c, x, y)
    for x, y in ((2.4, 8.3), (6.6, 9.6), (4.0, 10.2)):
        nature.rock(c, x, y, 0.4, 0.22, rng, False)


# --- the whole -----------------------------------------------------------------------------


def draw(c):
    rng = random.Random("temple ground")
    standing = []
    c.rect(X0, Y0, X0 + W, Y0 + H, "leaf")
    mountain(c, rng, standing)
    west_hill(c, rng, standing)
    east_grove(c, rng, standing)
    village(c, rng, standing)
    below_lane(c, rng, standing)
    lane(c, rng)
    compound(c, rng, standing)
    for _, paint in sorted(standing, key=lambda s: -s[0]):
        paint()


def canvas():
    c = Canvas(X0, Y0, W, H, PPU, "The ground of the whole map, cut into the map_ground tiles.")
    draw(c)
    return c


def tile_origin(row, col):
    return X0 + TILE_W * col, Y0 + TILE_H * row

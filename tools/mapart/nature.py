"""Growing things of the world: grass and weeds, bushes, broad-leaved trees, flowering
plum, bamboo, pines and whole stands of them, drawn in the leaf tones with the light on
their upper left."""
import math

from kit import LINE, SMALL, TRIM, lerp


def weeds(c, x, y, s, rng, tones=("leaf_dark", "leaf", "leaf_light")):
    """A tuft of grass and weeds."""
    blades = rng.randint(4, 7)
    for i in range(blades):
        a = math.radians(lerp(55, 125, i / (blades - 1)) + rng.uniform(-8, 8))
        length = s * rng.uniform(0.6, 1.0)
        tip = (x + math.cos(a) * length, y + math.sin(a) * length)
        base = x + (i - blades / 2) * s * 0.06
        c.shape([("M", (base - s * 0.04, y)), ("Q", ((base + tip[0]) / 2, y + length * 0.5), tip),
                 ("Q", ((base + tip[0]) / 2 + s * 0.05, y + length * 0.4), (base + s * 0.05, y)), ("Z",)],
                tones[i % len(tones)], "leaf_dark", TRIM * 0.8)


def shrub(c, x, y, r, rng):
    """A low round bush, lit on its upper left."""
    lobes = [(x + rng.uniform(-r, r) * 0.6, y + r * rng.uniform(0.5, 0.9), r * rng.uniform(0.45, 0.6)) for _ in range(4)]
    lobes.sort(key=lambda l: -l[1])
    c.ellipse(x + r * 0.1, y + 0.01, r * 1.05, r * 0.25, "ink", opacity=0.2)
    for lx, ly, lr in lobes:
        c.circle(lx, ly, lr + 0.012, "leaf_dark")
    for lx, ly, lr in lobes:
        c.circle(lx, ly, lr, "leaf")
    for lx, ly, lr in lobes[:2]:
        c.circle(lx - lr * 0.3, ly + lr * 0.3, lr * 0.45, "leaf_light")


def round_tree(c, x, y, h, r, rng, tones=("leaf_dark", "leaf", "leaf_light")):
    """A broad-leaved tree: a forked trunk under a cloud of leaves lit on its upper left."""
    c.ellipse(x + r * 0.25, y + 0.01, r * 1.0, r * 0.24, "ink", opacity=0.2)
    crown_y = y + h - r * 0.9
    c.line([(x, y), (x + 0.01, crown_y - r * 0.2)], "wood_dark", LINE * 3.2)
    c.line([(x + 0.01, crown_y - r * 0.35), (x - r * 0.35, crown_y + r * 0.1)], "wood_dark", LINE * 2)
    c.line([(x + 0.01, crown_y - r * 0.3), (x + r * 0.4, crown_y + r * 0.15)], "wood_dark", LINE * 2)
    c.line([(x - 0.01, y + 0.02), (x - 0.005, crown_y - r * 0.3)], "wood", LINE)
    lobes = []
    for k in range(9):
        a = 2 * math.pi * k / 9 + rng.uniform(-0.2, 0.2)
        lobes.append((x + math.cos(a) * r * 0.62, crown_y + math.sin(a) * r * 0.42 + r * 0.1, r * rng.uniform(0.36, 0.46)))
    lobes.append((x, crown_y + r * 0.15, r * 0.55))
    leaves(c, lobes, tones, 4)


def leaves(c, lobes, tones, lit):
    """A mass of leaves from its lobes (x, y, r): a dark rim round them all, the leaf tone
    over it, and the light on the `lit` lobes nearest the upper left."""
    for lx, ly, lr in lobes:
        c.circle(lx, ly, lr + 0.018, tones[0])
    for lx, ly, lr in lobes:
        c.circle(lx + lr * 0.055, ly + lr * 0.055, lr * 0.91, tones[1])
    for lx, ly, lr in sorted(lobes, key=lambda l: l[0] - l[1])[:lit]:
        c.circle(lx - lr * 0.19, ly + lr * 0.23, lr * 0.47, tones[2])


def plum_tree(c, x, y, h, rng):
    """A small flowering plum: a crooked dark trunk, its branches dotted with blossom."""
    c.ellipse(x + 0.05, y + 0.01, 0.22, 0.045, "ink", opacity=0.2)
    trunk = [(x, y), (x - 0.04, y + h * 0.3), (x + 0.04, y + h * 0.55), (x - 0.01, y + h * 0.78)]
    branches = [trunk, [(x + 0.03, y + h * 0.5), (x + 0.14, y + h * 0.62), (x + 0.22, y + h * 0.6)],
                [(x - 0.03, y + h * 0.36), (x - 0.12, y + h * 0.5), (x - 0.2, y + h * 0.52)],
                [(x - 0.01, y + h * 0.74), (x + 0.08, y + h * 0.9), (x + 0.06, y + h * 0.98)],
                [(x + 0.01, y + h * 0.7), (x - 0.1, y + h * 0.86)]]
    for i, br in enumerate(branches):
        c.line(br, "wood_dark", LINE * (2.4 if i == 0 else 1.3))
    for br in branches:
        for (ax, ay), (bx, by) in zip(br, br[1:]):
            for _ in range(7):
                t = rng.random()
                px, py = lerp(ax, bx, t) + rng.uniform(-0.06, 0.06), lerp(ay, by, t) + rng.uniform(-0.05, 0.06)
                c.circle(px, py, 0.024, rng.choice(("lacquer_light", "lacquer_light", "cream")))
                c.circle(px, py, 0.008, "lacquer_dark")


def bamboo_clump(c, x, y, h, rng):
    """A clump of bamboo: jointed green canes and sprays of narrow leaves."""
    c.ellipse(x + 0.03, y + 0.01, 0.22, 0.045, "ink", opacity=0.2)
    canes = []
    for dx in (-0.12, -0.05, 0.02, 0.09, 0.14):
        top = (x + dx * 1.8, y + h * rng.uniform(0.8, 1.0))
        canes.append(((x + dx, y), top))
    for (bx, by), (tx, ty) in canes:
        c.line([(bx, by), (tx, ty)], "jade_dark", SMALL * 2.2)
        c.line([(bx - 0.005, by), (tx - 0.005, ty)], "jade_light", TRIM)
        for k in range(1, 6):
            t = k / 6
            jx, jy = lerp(bx, tx, t), lerp(by, ty, t)
            c.line([(jx - 0.018, jy), (jx + 0.018, jy)], "jade_dark", TRIM * 1.2)
    for (bx, by), (tx, ty) in canes:
        for k in range(6):
            t = rng.uniform(0.45, 1.0)
            lx, ly = lerp(bx, tx, t), lerp(by, ty, t)
            for a in (-1, 1):
                if rng.random() < 0.3:
                    continue
                length = rng.uniform(0.1, 0.16)
                droop = rng.uniform(-0.05, 0.02)
                c.shape([("M", (lx, ly)), ("Q", (lx + a * length * 0.5, ly + 0.035), (lx + a * length, ly + droop)),
                         ("Q", (lx + a * length * 0.5, ly - 0.005), (lx, ly)), ("Z",)],
                        rng.choice(("leaf", "leaf_light", "jade")), "leaf_dark", TRIM)


def pine(c, x, y, h, rng):
    """A temple pine: a leaning trunk with flat tiers of needles, like clouds on a branch."""
    c.ellipse(x + h * 0.12, y + 0.01, h * 0.3, h * 0.06, "ink", opacity=0.2)
    lean = rng.uniform(-0.12, 0.12) * h
    trunk = [(x, y), (x + lean * 0.4, y + h * 0.35), (x + lean, y + h * 0.75)]
    c.line(trunk, "wood_dark", LINE * 3.4)
    c.line([(px - 0.01, py) for px, py in trunk], "wood", LINE * 1.2)
    tiers = []
    for k in range(4):
        t = 0.42 + k * 0.17
        tx = x + lean * t + rng.uniform(-0.1, 0.1) * h * (1 if k % 2 else -1)
        w = h * (0.42 - k * 0.07)
        tiers.append((tx, y + h * t, w))
    for tx, ty, w in tiers:
        c.line([(x + lean * (ty - y) / h, ty - 0.02), (tx, ty)], "wood_dark", LINE * 1.6)
    for tx, ty, w in tiers:
        tier = [("M", (tx - w, ty)), ("Q", (tx - w * 0.9, ty + w * 0.36), (tx - w * 0.4, ty + w * 0.3)),
                ("Q", (tx, ty + w * 0.5), (tx + w * 0.45, ty + w * 0.3)), ("Q", (tx + w * 0.95, ty + w * 0.34), (tx + w, ty)),
                ("Q", (tx, ty - w * 0.16), (tx - w, ty)), ("Z",)]
        c.shape(tier, "jade_dark", "leaf_dark", SMALL)
        c.shape([("M", (tx - w * 0.8, ty + w * 0.08)), ("Q", (tx - w * 0.6, ty + w * 0.3), (tx - w * 0.2, ty + w * 0.26)),
                 ("Q", (tx - w * 0.3, ty + w * 0.12), (tx - w * 0.8, ty + w * 0.08)), ("Z",)], "jade")


def canopy(c, x, y, r, rng, tones=("leaf_dark", "leaf", "leaf_light")):
    """The crown of a tree seen from above in a stand: a clump of lobes, no trunk."""
    lobes = [(x + rng.uniform(-r, r) * 0.45, y + rng.uniform(-r, r) * 0.35, r * rng.uniform(0.5, 0.68)) for _ in range(5)]
    leaves(c, lobes, tones, 2)


def woods(c, x0, x1, y0, y1, rng, spacing=0.55, tones=None, skip=None):
    """A stand of trees filling a rectangle, rows drawn from the back so the nearer
    crowns overlap the farther."""
    palettes = tones or [("leaf_dark", "leaf", "leaf_light"), ("jade_dark", "jade", "jade_light"), ("leaf_dark", "jade", "leaf_light")]
    rows = int((y1 - y0) / (spacing * 0.55)) + 1
    for j in range(rows, -1, -1):
        y = y0 + j * spacing * 0.55
        x = x0 + (spacing * 0.5 if j % 2 else 0) + rng.uniform(-0.1, 0.1)
        while x < x1 + spacing * 0.5:
            if not (skip and skip(x, y)):
                canopy(c, x + rng.uniform(-0.12, 0.12), y + rng.uniform(-0.08, 0.08), spacing * rng.uniform(0.55, 0.75), rng,
                       rng.choice(palettes))
            x += spacing * rng.uniform(0.85, 1.15)


def rock(c, x, y, w, h, rng, moss=True):
    """A weathered boulder: a lit top face, a shaded flank, a little moss."""
    pts = [(x - w / 2, y), (x - w * 0.45, y + h * 0.6), (x - w * 0.15, y + h), (x + w * 0.3, y + h * 0.9),
           (x + w / 2, y + h * 0.4), (x + w * 0.42, y)]
    c.ellipse(x + w * 0.1, y + 0.005, w * 0.6, h * 0.18, "ink", opacity=0.2)
    c.poly(pts, "stone")
    c.poly([(x - w * 0.42, y + h * 0.6), (x - w * 0.15, y + h * 0.96), (x + w * 0.28, y + h * 0.86), (x - w * 0.05, y + h * 0.6)], "stone_light")
    c.poly([(x + w * 0.1, y), (x + w * 0.42, y), (x + w / 2, y + h * 0.4), (x + w * 0.3, y + h * 0.85), (x + w * 0.2, y + h * 0.3)], "stone_dark")
    c.poly(pts, None, "stone_dark", SMALL)
    if moss:
        c.ellipse(x - w * 0.1, y + h * 0.88, w * 0.2, h * 0.08, "leaf", opacity=0.8)


def garden_bed(c, x0, y0, x1, y1, rng, tufts=8):
    """A bed left in the paving: a kerb of dressed stone round grass and a few flowers,
    the grass in the far kerb's shade along its top."""
    c.rect(x0 - 0.05, y0 - 0.05, x1 + 0.05, y1 + 0.05, "stone_light", "stone_dark", SMALL, r=0.03)
    grass_patch(c, x0, y0, x1, y1, rng, tufts)
    c.rect(x0, y1 - 0.06, x1, y1, "leaf_dark", opacity=0.5)
    c.rect(x0, y0, x1, y1, None, "stone", TRIM)


def grass_patch(c, x0, y0, x1, y1, rng, tufts=20):
    """A bed of grass: an even green with tufts and a few small flowers."""
    c.rect(x0, y0, x1, y1, "leaf")
    for _ in range(tufts):
        weeds(c, rng.uniform(x0 + 0.05, x1 - 0.05), rng.uniform(y0 + 0.02, y1 - 0.1), rng.uniform(0.06, 0.1), rng,
              ("leaf_dark", "leaf_light", "jade"))
    for _ in range(tufts // 4):
        c.circle(rng.uniform(x0 + 0.05, x1 - 0.05), rng.uniform(y0 + 0.05, y1 - 0.05), 0.02, rng.choice(("cream", "gold_light")))

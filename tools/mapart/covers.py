"""The two banks of mist that hide the parts of the temple not yet opened: the middle
terrace and the upper one. Each is a bank of cloud, solid where it hides anything, its
edges broken into lobes and soft at the very rim, with the curled cloud scrolls of
temple painting drawn on it."""
import math
import random

from kit import SMALL, TRIM, Canvas


def cloud_scroll(c, x, y, s, sign):
    """A curled cloud scroll: a spiral with a tail, outlined in the shade tone."""
    pts = []
    for k in range(28):
        a = k / 27 * 2.6 * math.pi
        r = s * (0.15 + 0.85 * k / 27)
        pts.append((x + sign * r * math.cos(a), y + r * math.sin(a) * 0.7))
    tail = [(pts[-1][0] + sign * s * 0.6 * t, pts[-1][1] - s * 0.15 * t) for t in (0.3, 0.7, 1.0)]
    c.line(pts + tail, "stone_light", SMALL * 1.6)
    c.line([(px - 0.01, py + 0.012) for px, py in pts], "cream", TRIM)


def crest(rng, x0, x1, y, r0, r1, rise=0.0, taper=None):
    """The top edge of a cloud mass: the upper envelope of a row of rounded billows of
    different sizes, sampled from x0 to x1. `rise` lifts the middle of the row."""
    billows = []
    x = x0 - r1
    while x < x1 + r1:
        r = rng.uniform(r0, r1)
        t = (x - x0) / max(0.01, x1 - x0)
        billows.append((x + r, y + rng.uniform(-0.15, 0.15) + rise * math.sin(math.pi * min(1, max(0, t))), r))
        x += 2 * r * rng.uniform(0.6, 0.85)
    pts = []
    steps = int((x1 - x0) / 0.04) + 1
    for k in range(steps + 1):
        px = x0 + (x1 - x0) * k / steps
        top = y - 0.5
        for cx, cy, r in billows:
            if abs(px - cx) < r:
                top = max(top, cy + r * 0.75 * math.sqrt(1 - ((px - cx) / r) ** 2))
        if taper is not None:
            t = k / steps
            top = taper + (top - taper) * math.sin(math.pi * t) ** 0.6
        pts.append((px, top))
    return pts, billows


def hanging_edge(rng, x_from, x_to, y, sag):
    """The underside of a cloud, from x_from to x_to: a row of scallops of different
    widths, each sagging `sag` below y at its middle."""
    pts = []
    x, step = x_from, -1 if x_to < x_from else 1
    while (x - x_to) * step < 0:
        w = rng.uniform(0.5, 1.1)
        end = x + step * w
        if (end - x_to) * step > 0:
            end = x_to
        depth = sag * rng.uniform(0.7, 1.3)
        for k in range(9):
            t = k / 8
            pts.append((x + (end - x) * t, y - depth * math.sin(math.pi * t)))
        x = end
    return pts


def mass(c, rng, x0, x1, y, floor, tone, scrolls, rise=0.0, drift=False):
    """One stratum of cloud: billowed along its top, filling down to `floor`; the next
    one drawn in front hides its lower part. A drift tapers to its ends."""
    top, billows = crest(rng, x0, x1, y, 0.3, 0.9, rise, floor if drift else None)
    outline = top + [(x1, floor), (x0, floor)]
    # The shade the billows throw on what lies behind them.
    c.line([(x + 0.04, yy - 0.08) for x, yy in top], "stone_light", SMALL * 3)
    c.poly(outline, tone)
    with c.group(clip=outline):
        # Lit along its billowed top, in shade below, where the next stratum rises in front.
        c.poly([(x, yy - 0.38) for x, yy in top] + [(x1, floor - 1), (x0, floor - 1)], "stone_light", opacity=0.32)
        c.line([(x - 0.03, yy - 0.09) for x, yy in top], "cream" if tone != "cream" else "paper_light", SMALL * 3.5)
    c.line(top, "stone_light", SMALL)
    for cx, cy, r in rng.sample(billows, min(scrolls, len(billows))):
        if x0 + 0.5 < cx < x1 - 0.5:
            cloud_scroll(c, cx, cy + r * 0.2, r * 0.38, rng.choice((-1, 1)))


def mist(name, w, h, note):
    """A mist cover of w x h units, its pivot at its bottom centre: solid where it hides
    anything, its rim broken into billows and soft at the very edge."""
    c = Canvas(-w / 2, 0, w, h, 100, note)
    rng = random.Random(name)
    half = w / 2
    rim = 0.45
    # A haze round the whole, then the solid body out to the rim's billows.
    body = [(-half + rim, rim), (half - rim, rim), (half - rim, h - rim), (-half + rim, h - rim)]
    with c.group(opacity=0.45):
        c.rect(-half + 0.12, 0.3, half - 0.12, h - 0.12, "cream", r=0.4)
    c.rect(-half + 0.3, 0.3, half - 0.3, h - 0.3, "paper_light", r=0.3)
    c.poly(body, "paper_light")
    for sign in (-1, 1):
        y = rim
        while y < h - rim:
            r = rng.uniform(0.3, 0.55)
            c.circle(sign * (half - rim) + rng.uniform(-0.2, 0.1), y, r, "paper_light")
            y += r * rng.uniform(1.0, 1.4)
    # Strata of cloud from the back forward, each nearer one hiding the foot of the last;
    # some span the whole bank, some lie in shorter drifts.
    count = max(3, int(h / 1.3))
    tones = ["cream", "paper_light"]
    for k in range(count):
        y = h - rim - 0.25 - k * (h - 2 * rim - 0.2) / count
        mass(c, rng, -half + 0.25, half - 0.25, y, 0.25, tones[k % 2], rng.randint(2, 4), rng.uniform(-0.2, 0.25))
        if rng.random() < 0.7:
            a = rng.uniform(-half + 1, half - 5)
            mass(c, rng, a, a + rng.uniform(2.5, 4.5), y - 0.4, y - 0.75, tones[(k + 1) % 2], 1, 0.25, drift=True)
    # The front billows, over everything: lit tops, and an underside that hangs in
    # scallops over what lies below rather than ending in a straight edge.
    top, _ = crest(rng, -half + 0.25, half - 0.25, 0.42, 0.2, 0.4)
    under = hanging_edge(rng, half - 0.25, -half + 0.25, 0.13, 0.11)
    c.poly(top + under, "paper_light")
    c.line(under, "stone_light", SMALL * 1.6)
    c.line(top, "stone", SMALL)
    return c


def cover_23():
    return mist("map_cover_23", 16.0, 6.6, "Mist over the middle terrace, until its stair is built.")


def cover_24():
    return mist("map_cover_24", 16.0, 4.4, "Mist over the upper terrace, until its stair is built.")


# name, drawing, base point, size, depth
COVERS = [("map_cover_23", cover_23, 0.0, 1.1, 16.0, 6.6, 1.5), ("map_cover_24", cover_24, 0.0, 7.1, 16.0, 4.4, 7.5)]

"""The shared parts every building of the compound is made of: platforms and steps,
pillars, bays (doors, windows, walls), beams and brackets, roofs by rank, plaques and
lanterns, and the broken forms of the same parts that lie on a ruined lot.

All parts take local world units: x from the building's axis (east positive), y up from
its front foot. Light falls from the top left: left faces and upper bands are lit, the
right side and the lips below are shaded."""
import math

from kit import LINE, SMALL, TRIM, lerp

# --- ground and stone --------------------------------------------------------------------


def ground_shadow(c, x0, x1, y0, y1, slant=0.12):
    """The shadow a building throws on the ground at its right, the light being on its
    upper left."""
    c.poly([(x0, y0), (x1 + slant, y0), (x1 + slant, y1 - slant), (x1, y1), (x0, y1)], "ink", opacity=0.2)


def platform(c, half, foot, top, back, tone="stone"):
    """A stone platform: its front face from `foot` to `top`, its paved top seen from
    above from `top` back to `back`. Returns nothing; courses and a lip on the face."""
    dark, light = f"{tone}_dark", f"{tone}_light"
    face_h = top - foot
    c.rect(-half, top, half, back, light)
    # Joints of the paving on top, running back from the edge.
    for i in range(1, int(half * 2 / 0.32)):
        x = -half + i * 0.32
        c.line([(x, top + 0.01), (x, back - 0.01)], tone, TRIM)
    c.rect(-half, top, half, back, None, dark, SMALL)
    c.rect(-half, foot, half, top, tone)
    c.rect(-half, foot, half, foot + face_h / 6, dark)
    # One course line and staggered joints on the face.
    mid = foot + face_h * 0.55
    c.line([(-half, mid), (half, mid)], dark, TRIM)
    n = max(2, int(half * 2 / 0.42))
    for i in range(1, n):
        x = -half + i * 2 * half / n
        c.line([(x, mid), (x, top)], dark, TRIM)
        c.line([(x + half / n, foot + face_h / 6), (x + half / n, mid)], dark, TRIM)
    c.line([(-half + 0.03, top - 0.02), (half - 0.03, top - 0.02)], light, TRIM)
    c.rect(-half, foot, half, top, None, dark, LINE)


def platform_sides(c, half, inner, back, up_to):
    """The platform's top running back beside a building narrower than it, as far as the
    eaves that hide the rest."""
    for sign in (-1, 1):
        x0, x1 = sorted((sign * inner, sign * half))
        c.rect(x0, back - 0.01, x1, up_to, "stone_light")
        for k in range(1, int((up_to - back) / 0.16) + 1):
            y = back + k * 0.16
            c.line([(x0, y), (x1, y)], "stone", TRIM)
        c.line([(sign * half, back), (sign * half, up_to)], "stone_dark", SMALL)


def steps(c, half, foot, top, count, cheek=0.08):
    """A flight of steps from the ground up to a platform edge, with cheek stones."""
    rise = (top - foot) / count
    for i in range(count):
        y0 = foot + i * rise
        inset = (count - 1 - i) * 0.0
        c.rect(-half + inset, y0, half - inset, y0 + rise, "stone")
        c.rect(-half + inset, y0 + rise * 0.55, half - inset, y0 + rise, "stone_light")
        c.line([(-half, y0), (half, y0)], "stone_dark", TRIM)
    c.rect(-half, foot, half, top, None, "stone_dark", SMALL)
    for side in (-1, 1):
        x_in, x_out = side * half, side * (half + cheek)
        pts = [(x_in, foot), (x_out, foot), (x_out, top + 0.02), (x_in, top + 0.02)]
        c.poly(pts, "stone_light" if side < 0 else "stone", "stone_dark", SMALL)


def balustrade(c, x0, x1, y, h, posts, tone="stone"):
    """A stone railing along a platform edge: a rail and a row of posts with caps."""
    light, dark = f"{tone}_light", f"{tone}_dark"
    c.rect(x0, y + h * 0.15, x1, y + h * 0.32, light, dark, TRIM)
    c.rect(x0, y + h * 0.58, x1, y + h * 0.74, light, dark, TRIM)
    for i in range(posts + 1):
        x = lerp(x0, x1, i / posts)
        c.rect(x - 0.028, y, x + 0.028, y + h, light, dark, SMALL)
        c.circle(x, y + h + 0.02, 0.03, light, dark, TRIM)


# --- timber frame ------------------------------------------------------------------------


def pillar(c, x, y0, y1, r=0.055, tone="lacquer", base="stone"):
    """A round pillar on a stone base: lit strip on its left, its dark tone on the right."""
    c.rect(x - r, y0, x + r, y1, tone)
    c.rect(x - r * 0.55, y0 + 0.05, x - r * 0.1, y1 - 0.02, f"{tone}_light")
    c.rect(x + r * 0.45, y0, x + r, y1, f"{tone}_dark")
    c.rect(x - r, y0, x + r, y1, None, "wood_dark", SMALL)
    if base:
        c.rect(x - r * 1.55, y0 - 0.02, x + r * 1.55, y0 + 0.06, f"{base}_light", f"{base}_dark", TRIM)


def lintel(c, x0, x1, y0, y1, paint):
    """The beam over the pillars. `paint`: "jade" (painted with gilt trim and a cartouche
    in each bay), "lacquer" or "wood"."""
    if paint == "jade":
        c.rect(x0, y0, x1, y1, "jade")
        c.rect(x0, lerp(y0, y1, 0.62), x1, y1, "jade_light")
        c.line([(x0, lerp(y0, y1, 0.28)), (x1, lerp(y0, y1, 0.28))], "gold", TRIM)
        c.rect(x0, y0, x1, y1, None, "jade_dark", SMALL)
    else:
        c.rect(x0, y0, x1, y1, paint)
        c.rect(x0 + 0.02, lerp(y0, y1, 0.62), x1 - 0.02, y1 - 0.015, f"{paint}_light")
        c.rect(x0, y0, x1, lerp(y0, y1, 0.18), f"{paint}_dark")
        c.rect(x0, y0, x1, y1, None, "wood_dark", SMALL)


def cartouche(c, x, y, w, h):
    """The gilt-edged oval painted at the middle of a jade beam."""
    c.ellipse(x, y, w / 2, h / 2, "jade_light", "gold", TRIM)
    c.ellipse(x, y, w / 4, h / 4, "gold_light")


def brackets(c, x0, x1, y0, y1, count, paint):
    """The band of bracket sets under an eave, in the shade of the roof. `paint` is the
    set's colour: "jade" for the painted halls, "wood" for plain ones."""
    c.rect(x0, y0, x1, y1, "wood_dark")
    h = y1 - y0
    step = (x1 - x0) / count
    face, top, edge = (("jade", "jade_light", "gold") if paint == "jade" else ("wood", "wood_light", "wood_light"))
    for i in range(count + 1):
        x = x0 + i * step
        if i in (0, count):
            x = x0 + step * 0.25 if i == 0 else x1 - step * 0.25
        # A block, the arm across it and the block that carries the eave.
        c.rect(x - step * 0.12, y0, x + step * 0.12, y0 + h * 0.35, face, "wood_dark", TRIM)
        c.rect(x - step * 0.32, y0 + h * 0.35, x + step * 0.32, y0 + h * 0.55, top, "wood_dark", TRIM)
        c.rect(x - step * 0.16, y0 + h * 0.55, x + step * 0.16, y0 + h * 0.82, face, "wood_dark", TRIM)
        c.rect(x - step * 0.38, y0 + h * 0.82, x + step * 0.38, y1, top, "wood_dark", TRIM)
        c.line([(x - step * 0.3, y0 + h * 0.53), (x + step * 0.3, y0 + h * 0.53)], edge, TRIM)


# --- bays --------------------------------------------------------------------------------


def lattice(c, x0, y0, x1, y1, frame, cols, rows, field="paper_shade"):
    """A lattice panel: paper behind a grid of slats."""
    c.rect(x0, y0, x1, y1, field)
    for i in range(1, cols):
        x = lerp(x0, x1, i / cols)
        c.line([(x, y0), (x, y1)], frame, TRIM)
    for j in range(1, rows):
        y = lerp(y0, y1, j / rows)
        c.line([(x0, y), (x1, y)], frame, TRIM)
    c.rect(x0, y0, x1, y1, None, f"{frame}_dark" if frame != "wood_dark" else frame, TRIM)


def door_leaves(c, x0, y0, x1, y1, leaves=4, tone="lacquer"):
    """A bay of lattice door leaves: paper lattice above, a solid panel below."""
    c.rect(x0, y0, x1, y1, tone)
    w = (x1 - x0) / leaves
    for i in range(leaves):
        a, b = x0 + i * w + 0.012, x0 + (i + 1) * w - 0.012
        lattice(c, a + 0.012, lerp(y0, y1, 0.42), b - 0.012, y1 - 0.03, tone, 3, 5)
        c.rect(a + 0.02, y0 + 0.04, b - 0.02, lerp(y0, y1, 0.34), f"{tone}_dark")
        c.rect(a + 0.03, lerp(y0, y1, 0.22), b - 0.03, lerp(y0, y1, 0.3), f"{tone}_light")
    for i in range(1, leaves):
        c.line([(x0 + i * w, y0), (x0 + i * w, y1)], "wood_dark", TRIM)
    c.rect(x0, y0, x1, y1, None, "wood_dark", SMALL)


def open_door(c, x0, y0, x1, y1, glow=True):
    """An open doorway into the dim hall: an altar and its candles in the half dark, a
    statue's gilt halo glimmering behind."""
    c.rect(x0, y0, x1, y1, "wood_dark")
    w, h = x1 - x0, y1 - y0
    cx = (x0 + x1) / 2
    if glow:
        c.circle(cx, lerp(y0, y1, 0.62), w * 0.3, "gold", opacity=0.18)
        c.circle(cx, lerp(y0, y1, 0.62), w * 0.2, "gold_dark", opacity=0.25)
        c.rect(cx - w * 0.32, y0 + h * 0.08, cx + w * 0.32, y0 + h * 0.3, "wood", "ink", TRIM)
        c.rect(cx - w * 0.32, y0 + h * 0.26, cx + w * 0.32, y0 + h * 0.3, "wood_light")
        for sx in (-0.2, 0.2):
            c.rect(cx + sx * w - 0.008, y0 + h * 0.3, cx + sx * w + 0.008, y0 + h * 0.38, "cream")
            c.ellipse(cx + sx * w, y0 + h * 0.41, 0.012, 0.022, "signal")
            c.circle(cx + sx * w, y0 + h * 0.41, 0.04, "gold_light", opacity=0.25)
    c.rect(x0, y1 - h * 0.14, x1, y1, "ink", opacity=0.35)
    c.rect(x0, y0, x1, y0 + 0.035, "stone", "stone_dark", TRIM)  # the threshold
    c.rect(x0, y0, x1, y1, None, "wood_dark", SMALL)


def plaster_wall(c, x0, y0, x1, y1, tone="paper", skirt="stone"):
    """A lime-plastered wall panel on a stone skirting; shade under the beam."""
    c.rect(x0, y0, x1, y1, tone)
    c.rect(x0, y1 - (y1 - y0) * 0.1, x1, y1, "paper_shade" if tone == "paper" else f"{tone}_dark")
    c.rect(x0, y0, x1, y0 + (y1 - y0) * 0.16, skirt)
    c.line([(x0, y0 + (y1 - y0) * 0.16), (x1, y0 + (y1 - y0) * 0.16)], f"{skirt}_dark", TRIM)
    c.rect(x0, y0, x1, y1, None, "wood_dark", SMALL)


def window(c, cx, cy, w, h, frame="wood", round_=False):
    """A lattice window in a wall; round for a moon window."""
    if round_:
        r = min(w, h) / 2
        with c.group(clip=circle_cmds(cx, cy, r)):
            lattice(c, cx - r, cy - r, cx + r, cy + r, frame, 4, 4)
        c.circle(cx, cy, r, None, "wood_dark", SMALL)
        c.circle(cx, cy, r + 0.02, None, f"{frame}_light", TRIM)
        return
    c.rect(cx - w / 2 - 0.025, cy - h / 2 - 0.025, cx + w / 2 + 0.025, cy + h / 2 + 0.025, frame, "wood_dark", TRIM)
    lattice(c, cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, frame, 4, 3)


def circle_cmds(cx, cy, r, steps=24):
    pts = [(cx + r * math.cos(2 * math.pi * i / steps), cy + r * math.sin(2 * math.pi * i / steps)) for i in range(steps)]
    return [("M", pts[0])] + [("L", p) for p in pts[1:]] + [("Z",)]


def plank_door(c, x0, y0, x1, y1):
    """A plain wooden door of boards with two battens."""
    c.rect(x0, y0, x1, y1, "wood")
    n = 4
    for i in range(1, n):
        x = lerp(x0, x1, i / n)
        c.line([(x, y0), (x, y1)], "wood_dark", TRIM)
    c.rect(x0 + 0.02, y0 + 0.02, x0 + 0.035, y1 - 0.03, "wood_light")
    c.line([(x0, lerp(y0, y1, 0.25)), (x1, lerp(y0, y1, 0.25))], "wood_dark", SMALL)
    c.line([(x0, lerp(y0, y1, 0.72)), (x1, lerp(y0, y1, 0.72))], "wood_dark", SMALL)
    c.rect(x0, y0, x1, y1, None, "wood_dark", SMALL)


# --- roofs -------------------------------------------------------------------------------


class Roof:
    """A roof seen from the front and above: its eave line, the tiled slope and the ridge.

    kind: "hip" (four slopes; the main hall), "hipgable" (hip below, gable above; the
    halls of the second rank, the towers), "gable" (two slopes, plain; the lodgings).
    half: half the eave's width at its tips; eave: the eave's lower edge at the middle;
    height: from there to the top of the ridge; ridge: half the ridge's length;
    lift: how far the eave tips rise."""

    def __init__(self, kind, half, eave, height, ridge, lift, fascia=0.075):
        self.kind, self.half, self.eave, self.height = kind, half, eave, height
        self.ridge, self.lift, self.fascia = ridge, lift, fascia
        self.top = eave + height

    def eave_y(self, x, up=0.0):
        """The eave line: level in the middle, sweeping up toward the tips."""
        t = min(1.0, abs(x) / self.half)
        flat = 0.5 if self.kind != "gable" else 0.0
        rise = 0.0 if t < flat else ((t - flat) / (1 - flat)) ** 2
        return self.eave + up + self.lift * rise

    def eave_points(self, up=0.0, steps=24):
        return [(x, self.eave_y(x, up)) for x in (lerp(-self.half, self.half, i / steps) for i in range(steps + 1))]

    def side(self, sign):
        """Points of one side edge, from the eave tip up to the ridge end."""
        E, R, f = self.half, self.ridge, self.fascia
        tip = (sign * E, self.eave_y(E, f))
        end = (sign * R, self.top - 0.05)
        pts = []
        if self.kind == "gable":
            return [(sign * lerp(E - 0.01, R, t), lerp(tip[1], end[1], t)) for t in (i / 8 for i in range(9))]
        if self.kind == "hipgable":
            brk = (sign * (R + (E - R) * 0.1), lerp(tip[1], end[1], 0.55))
            for i in range(9):
                t = i / 8
                # Concave hip: slow to rise near the tip, steep near the break.
                x = lerp(tip[0], brk[0], 1 - (1 - t) ** 1.6)
                y = lerp(tip[1], brk[1], t ** 1.5)
                pts.append((x, y))
            pts.append((sign * R, end[1]))
            return pts
        for i in range(11):
            t = i / 10
            x = lerp(tip[0], end[0], 1 - (1 - t) ** 1.5)
            y = lerp(tip[1], end[1], t ** 1.6)
            pts.append((x, y))
        return pts

    def slope_outline(self):
        left = self.side(-1)
        right = self.side(1)
        return self.eave_points(self.fascia) + right + list(reversed(left))[:-1]

    def draw(self, c, ornament="grey", pearl=None, tip_curl=True, scale=1.0):
        self.ornament_scale = scale
        E, f = self.half, self.fascia
        spacing = 0.085
        slope = self.slope_outline()
        c.poly(slope, "roof")
        with c.group(clip=slope):
            # Tile rolls: a lit edge and a shaded gutter each.
            n = int(2 * E / spacing)
            for i in range(n + 1):
                x = -E + i * spacing
                c.line([(x, self.eave - 0.1), (x, self.top + 0.1)], "roof_dark", TRIM)
                c.line([(x + spacing * 0.35, self.eave - 0.1), (x + spacing * 0.35, self.top + 0.1)], "roof_light", TRIM)
            # The upper slope catches the light; the lower lies in the shade of the eave.
            band = [(x, y + (self.top - self.eave) * 0.62) for x, y in self.eave_points(f)]
            c.poly(band + [(E, self.top + 0.2), (-E, self.top + 0.2)], "roof_light", opacity=0.35)
        c.poly(slope, None, "roof_dark", LINE)
        # Hip ridges down to the eave tips.
        if self.kind != "gable":
            for sign in (-1, 1):
                side = self.side(sign)
                c.line(side, "roof_dark", LINE * 2.2)
                c.line([(x - sign * 0.006, y + 0.008) for x, y in side], "roof_light", TRIM)
        else:
            for sign in (-1, 1):
                side = self.side(sign)
                c.line(side, "roof_dark", LINE * 2.6)
                c.line([(x + sign * 0.01, y + 0.006) for x, y in side], "roof_light", TRIM)
        # The eave: a dark fascia band with a row of round tile ends along its top.
        bottom = self.eave_points(0)
        top = self.eave_points(f)
        c.poly(bottom + list(reversed(top)), "roof_dark", "roof_dark", SMALL)
        for i in range(1, int(2 * E / spacing)):
            x = -E + i * spacing
            c.circle(x, self.eave_y(x, f * 0.55), f * 0.32, "roof_light", "roof_dark", TRIM)
        if tip_curl:
            for sign in (-1, 1):
                tx, ty = sign * E, self.eave_y(E, f * 0.5)
                c.shape([("M", (tx - sign * 0.1, ty - 0.03)), ("Q", (tx, ty - 0.03), (tx + sign * 0.05, ty + 0.09)),
                         ("L", (tx + sign * 0.01, ty + 0.1)), ("Q", (tx - sign * 0.02, ty + 0.03), (tx - sign * 0.12, ty + 0.03)),
                         ("Z",)], "roof_dark", "roof_dark", SMALL)
        self.draw_ridge(c, ornament, pearl)

    def draw_ridge(self, c, ornament, pearl):
        R, top = self.ridge, self.top
        h = 0.1
        # Gable ridges sweep up a little toward their ends.
        sweep = 0.05 if self.kind == "gable" else 0.0
        xs = [lerp(-R, R, i / 20) for i in range(21)]
        rise = [sweep * (abs(x) / R) ** 4 for x in xs]
        upper = [(x, top + r) for x, r in zip(xs, rise)]
        lower = [(x, top - h + r) for x, r in zip(xs, rise)]
        c.poly(lower + list(reversed(upper)), "roof_dark")
        band = [(x, top - h * 0.45 + r) for x, r in zip(xs[1:-1], rise[1:-1])]
        c.line(band, "roof_light", h * 0.28)
        c.poly(lower + list(reversed(upper)), None, "roof_dark", SMALL)
        if ornament:
            for sign in (-1, 1):
                ridge_end(c, sign * R, top - h * 0.4 + sweep, sign, ornament, getattr(self, "ornament_scale", 1.0))
        if pearl:
            ridge_pearl(c, 0, top, pearl)


def ridge_end(c, x, y, sign, ornament, scale=1.0):
    """The curled ornament at a ridge end: gilt on the main halls, tile grey elsewhere,
    a plain upturn on the lodgings."""
    s = {"gilt": 0.26, "grey": 0.2, "plain": 0.13}[ornament] * scale
    fill, dark, light = (("gold", "gold_dark", "gold_light") if ornament == "gilt" else ("roof", "roof_dark", "roof_light"))
    inward = -sign
    if ornament == "plain":
        # A swallowtail: the ridge's end sweeps out and up.
        out = sign
        c.shape([("M", (x - out * 0.06, y - 0.05)), ("L", (x + out * 0.03, y - 0.05)),
                 ("Q", (x + out * 0.1, y - 0.03), (x + out * 0.13, y + s)),
                 ("Q", (x + out * 0.05, y + s * 0.55), (x - out * 0.06, y + 0.05)), ("Z",)], fill, dark, SMALL)
        c.line([(x + out * 0.04, y + 0.0), (x + out * 0.1, y + s * 0.7)], light, TRIM)
        return
    body = [("M", (x + inward * s * 0.55, y - 0.05)), ("L", (x - inward * s * 0.12, y - 0.05)),
            ("Q", (x - inward * s * 0.2, y + s * 0.7), (x + inward * s * 0.05, y + s * 1.05)),
            ("Q", (x + inward * s * 0.42, y + s * 1.2), (x + inward * s * 0.5, y + s * 0.78)),
            ("Q", (x + inward * s * 0.3, y + s * 0.9), (x + inward * s * 0.22, y + s * 0.65)),
            ("Q", (x + inward * s * 0.35, y + s * 0.3), (x + inward * s * 0.55, y + s * 0.2)), ("Z",)]
    c.shape(body, fill, dark, SMALL)
    c.shape([("M", (x - inward * s * 0.02, y + s * 0.1)), ("Q", (x - inward * s * 0.05, y + s * 0.6), (x + inward * s * 0.08, y + s * 0.92))],
            None, light, TRIM)
    c.circle(x + inward * s * 0.25, y + s * 0.45, s * 0.07, dark)


def ridge_pearl(c, x, y, kind):
    """The ornament at the middle of a ridge: a gilt flaming pearl, or a little gilt
    bottle-shaped finial."""
    if kind == "pearl":
        # A gilt gourd on a lotus: two swellings, a flame on top.
        for sign in (-1, 1):
            c.shape([("M", (x, y)), ("Q", (x + sign * 0.16, y + 0.0), (x + sign * 0.15, y + 0.07)),
                     ("Q", (x + sign * 0.07, y + 0.04), (x, y + 0.06)), ("Z",)], "gold", "gold_dark", TRIM)
        c.circle(x, y + 0.11, 0.065, "gold", "gold_dark", SMALL)
        c.circle(x, y + 0.215, 0.045, "gold", "gold_dark", SMALL)
        c.shape([("M", (x - 0.025, y + 0.25)), ("Q", (x - 0.02, y + 0.31), (x, y + 0.34)),
                 ("Q", (x + 0.02, y + 0.31), (x + 0.025, y + 0.25)), ("Z",)], "gold_light", "gold_dark", TRIM)
        c.circle(x - 0.022, y + 0.13, 0.018, "cream", opacity=0.8)
        c.circle(x - 0.014, y + 0.23, 0.012, "cream", opacity=0.8)
        return
    c.rect(x - 0.07, y - 0.01, x + 0.07, y + 0.04, "gold", "gold_dark", TRIM)
    c.ellipse(x, y + 0.1, 0.06, 0.065, "gold", "gold_dark", TRIM)
    c.shape([("M", (x - 0.02, y + 0.16)), ("L", (x, y + 0.26)), ("L", (x + 0.02, y + 0.16)), ("Z",)], "gold", "gold_dark", TRIM)
    c.circle(x - 0.02, y + 0.12, 0.015, "cream", opacity=0.8)


def skirt_eave(c, half_bottom, half_top, y0, y1, lift=0.06, fascia=0.06):
    """A lower eave that wraps a building below its upper storey (double eaves, tower
    skirts): a band of tiles whose top tucks under the wall above."""
    roof = Roof("hip", half_bottom, y0, (y1 - y0), half_top, lift, fascia)
    pts = roof.eave_points(fascia)
    band = pts + [(half_top, y1), (-half_top, y1)]
    c.poly(band, "roof")
    with c.group(clip=band):
        for i in range(int(2 * half_bottom / 0.085) + 1):
            x = -half_bottom + i * 0.085
            c.line([(x, y0 - 0.1), (x, y1 + 0.1)], "roof_dark", TRIM)
            c.line([(x + 0.03, y0 - 0.1), (x + 0.03, y1 + 0.1)], "roof_light", TRIM)
    c.poly(band, None, "roof_dark", LINE)
    for sign in (-1, 1):
        c.line([(sign * half_bottom, roof.eave_y(half_bottom, fascia)), (sign * half_top, y1)], "roof_dark", LINE * 1.8)
    bottom, top = roof.eave_points(0), roof.eave_points(fascia)
    c.poly(bottom + list(reversed(top)), "roof_dark", "roof_dark", SMALL)
    for i in range(1, int(2 * half_bottom / 0.085)):
        x = -half_bottom + i * 0.085
        c.circle(x, roof.eave_y(x, fascia * 0.55), fascia * 0.32, "roof_light", "roof_dark", TRIM)


# --- signs and lights --------------------------------------------------------------------


def plaque(c, x, y, w, h, glyphs, rng, field="roof_dark"):
    """A name board under the eave: gilt frame, dark field, gilt characters."""
    c.rect(x - w / 2 - 0.03, y - h / 2 - 0.03, x + w / 2 + 0.03, y + h / 2 + 0.03, "gold", "gold_dark", SMALL)
    c.rect(x - w / 2, y - h / 2, x + w / 2, y + h / 2, field)
    vertical = h > w
    for i in range(glyphs):
        if vertical:
            gx, gy = x, y + h / 2 - (i + 0.5) * h / glyphs
        else:
            gx, gy = x - w / 2 + (i + 0.5) * w / glyphs, y
        glyph(c, gx, gy, min(w / (1 if vertical else glyphs), h / (glyphs if vertical else 1)) * 0.62, rng)


def glyph(c, x, y, s, rng):
    """A written character, made of a few brush strokes, too small to be read."""
    strokes = [[(-0.4, 0.35), (0.4, 0.35)], [(0, 0.45), (0, -0.45)], [(-0.35, -0.05), (0.35, -0.05)],
               [(-0.3, -0.4), (0.4, -0.4)], [(-0.4, 0.1), (-0.2, -0.3)], [(0.2, 0.2), (0.4, -0.2)],
               [(-0.4, -0.2), (0.4, 0.2)], [(0.25, 0.45), (0.25, -0.1)]]
    picked = rng.sample(strokes, 4)
    for stroke in picked:
        c.line([(x + px * s, y + py * s) for px, py in stroke], "gold_light", max(TRIM, s * 0.16))


def lantern(c, x, y, s=1.0):
    """A red paper lantern hanging from `y` (its cord's top)."""
    c.line([(x, y), (x, y - 0.06 * s)], "wood_dark", TRIM)
    c.rect(x - 0.04 * s, y - 0.085 * s, x + 0.04 * s, y - 0.06 * s, "gold", "gold_dark", TRIM)
    c.ellipse(x, y - 0.16 * s, 0.075 * s, 0.085 * s, "lacquer", "lacquer_dark", TRIM)
    c.ellipse(x - 0.025 * s, y - 0.14 * s, 0.022 * s, 0.045 * s, "lacquer_light")
    c.rect(x - 0.04 * s, y - 0.26 * s, x + 0.04 * s, y - 0.235 * s, "gold", "gold_dark", TRIM)
    c.line([(x, y - 0.26 * s), (x, y - 0.32 * s)], "gold", TRIM * 1.5)


# --- courts, walls and fences ----------------------------------------------------------


def paving(c, x0, y0, x1, y1, rng, size=0.22, tone="stone"):
    """Flagstones seen from above: rows of slabs, staggered."""
    c.rect(x0, y0, x1, y1, f"{tone}_light")
    row = 0
    y = y0
    while y < y1 - 0.01:
        h = size * 0.62
        x = x0 - (size * 0.5 if row % 2 else 0)
        while x < x1:
            w = size * rng.uniform(0.85, 1.2)
            c.rect(max(x, x0), y, min(x + w, x1), min(y + h, y1), None, tone, TRIM)
            x += w
        y += h
        row += 1


def gable_end(c, xc, half, foot, wall_top, peak, depth_top, with_window=True):
    """A lodging seen end-on: its plastered gable wall facing the court, the roof's two
    slopes running back from the gable's peak."""
    c.rect(xc - half, foot, xc + half, wall_top, "paper")
    c.rect(xc - half, foot, xc + half, foot + (wall_top - foot) * 0.18, "stone")
    c.rect(xc + half * 0.55, foot, xc + half, wall_top, "paper_shade")
    c.rect(xc - half, foot, xc + half, wall_top, None, "wood_dark", SMALL)
    gable = [(xc - half, wall_top), (xc + half, wall_top), (xc, peak)]
    c.poly(gable, "paper", "wood_dark", SMALL)
    c.poly([(xc, peak), (xc + half, wall_top), (xc + half * 0.5, wall_top)], "paper_shade")
    c.circle(xc, lerp(wall_top, peak, 0.35), 0.035, "wood_dark")
    if with_window:
        window(c, xc, lerp(foot, wall_top, 0.55), half * 0.8, (wall_top - foot) * 0.34, "wood")
    # The roof: two slopes seen from above, receding from the gable to its back end.
    over = 0.06
    for sign in (-1, 1):
        slope = [(xc, peak + 0.03), (xc + sign * (half + over), wall_top - 0.04),
                 (xc + sign * (half + over), depth_top - 0.1), (xc, depth_top)]
        c.poly(slope, "roof" if sign < 0 else "roof_dark")
        with c.group(clip=slope):
            for k in range(1, 12):
                t = k / 12
                c.line([(xc + sign * (half + over) * t, lerp(peak, wall_top - 0.04, t)),
                        (xc + sign * (half + over) * t, depth_top + 0.1)], "roof_light" if sign < 0 else "roof", TRIM)
        c.poly(slope, None, "roof_dark", SMALL)
    c.line([(xc, peak + 0.03), (xc, depth_top)], "roof_dark", LINE * 2)
    c.line([(xc - 0.01, peak + 0.05), (xc - 0.01, depth_top - 0.02)], "roof_light", TRIM)
    # Verge tiles along the gable's edges.
    for sign in (-1, 1):
        c.line([(xc, peak + 0.03), (xc + sign * (half + over), wall_top - 0.04)], "roof_dark", LINE * 1.6)


def fence(c, x0, x1, y, h):
    """A low fence of bamboo posts and two rails, facing the viewer."""
    n = int((x1 - x0) / 0.09)
    for k in range(n + 1):
        x = lerp(x0, x1, k / n)
        c.rect(x - 0.018, y, x + 0.018, y + h * (1.0 if k % 2 else 0.88), "paper_shade", "wood_dark", TRIM)
    for ry in (y + h * 0.3, y + h * 0.7):
        c.rect(x0, ry - 0.015, x1, ry + 0.015, "wood_light", "wood_dark", TRIM)


def arch_points(cx, y_spring, half, steps=12):
    return [(cx + half * math.cos(math.pi * k / steps), y_spring + half * math.sin(math.pi * k / steps)) for k in range(steps + 1)]


def studded_door(c, x0, y0, x1, y_spring, half, cx):
    """Closed lacquer door leaves under an arch, with rows of gilt studs."""
    outline = [(x0, y0), (x1, y0)] + arch_points(cx, y_spring, half)
    c.poly(outline, "lacquer")
    with c.group(clip=outline):
        c.rect(cx - 0.004, y0, cx + 0.004, y_spring + half, "lacquer_dark")
        for row in range(5):
            y = lerp(y0 + 0.1, y_spring + half * 0.5, row / 4)
            for col in (-2, -1, 1, 2):
                c.circle(cx + col * (x1 - x0) / 6, y, 0.014, "gold", "gold_dark", TRIM * 0.6)
        c.rect(x0, lerp(y0, y_spring, 0.6), x0 + 0.03, y_spring + half, "lacquer_light")
    c.poly(outline, None, "wood_dark", SMALL)

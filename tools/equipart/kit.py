"""The drawing kit of the equipment art: the style guide's palette, materials as three
tones each, and an SVG canvas in pixels (y down) whose shapes follow the guide: one
outline in the dark tone of the shape's own material, flat fills, a light band on top,
a dark lip below, ink ground shadows at 20 %.

A drawing function receives an `Art` and draws into it in the native pixels of its
look; the same function draws the icon, inside a scaled group, with line widths that
come out at the icon's own weights (see icons.py)."""
import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "stylekit"))
from style_guide import KIT, ROOT, num, palette  # noqa: E402

P = palette()


class Mat:
    """A material: its dark (outline, shade), base (fill) and light (lit band) tones,
    by palette name. `Mat("wood")` takes wood_dark, wood and wood_light."""

    def __init__(self, hue, dark=None, base=None, light=None):
        self.hue = hue
        self.dark = dark or f"{hue}_dark"
        self.base = base or hue
        self.light = light or f"{hue}_light"
        for tone in (self.dark, self.base, self.light):
            if tone not in P:
                raise KeyError(f"{tone} is not in the style guide's palette")

    def __repr__(self):
        return f"Mat({self.hue})"


# The materials the levels are made of.
WOOD = Mat("wood")
RAW = Mat("wood", dark="wood_dark", base="wood_light", light="paper_shade")  # bleached, old boards
PAPER = Mat("paper", dark="wood_light", base="paper", light="paper_light")
PAPER_SHADE = Mat("paper", dark="wood_light", base="paper_shade", light="paper")
LACQUER = Mat("lacquer")
GOLD = Mat("gold")
JADE = Mat("jade")
STONE = Mat("stone")
SILVER = Mat("silver")
COPPER = Mat("copper")
ROOF = Mat("roof")  # cast iron, dark glazes
LEAF = Mat("leaf")
ROBE = Mat("robe")
SKIN = Mat("skin")
CLAY = Mat("clay")
BRONZE = Mat("bronze")
STRAW = Mat("straw")
INDIGO = Mat("indigo")
ROSE = Mat("rose")
ROSEWOOD = Mat("rosewood")
GLASS = Mat("glass")
PORCELAIN = Mat("porcelain", dark="stone", base="cream", light="cream")
MARBLE = Mat("marble", dark="stone", base="stone_light", light="cream")
INK = Mat("ink", dark="ink", base="wood_dark", light="wood")
BLACK_LACQUER = Mat("ink", dark="ink", base="ink", light="wood_dark")  # the ground of gold painting
CARVED = Mat("wood", dark="ink", base="wood_dark", light="wood")  # dark carved hardwood
CAMPHOR = Mat("straw", dark="wood_dark", base="straw", light="straw_light")  # camphor and nanmu: golden woods


def pts(points):
    return " ".join(f"{num(x)} {num(y)}" for x, y in points)


def poly(points):
    return "M " + " L ".join(f"{num(x)} {num(y)}" for x, y in points) + " Z"


def line_d(points):
    return "M " + " L ".join(f"{num(x)} {num(y)}" for x, y in points)


def rrect_d(x, y, w, h, r):
    r = max(0.0, min(r, w / 2, h / 2))
    if r == 0:
        return poly([(x, y), (x + w, y), (x + w, y + h), (x, y + h)])
    return (f"M {num(x + r)} {num(y)} H {num(x + w - r)} A {num(r)} {num(r)} 0 0 1 {num(x + w)} {num(y + r)} "
            f"V {num(y + h - r)} A {num(r)} {num(r)} 0 0 1 {num(x + w - r)} {num(y + h)} H {num(x + r)} "
            f"A {num(r)} {num(r)} 0 0 1 {num(x)} {num(y + h - r)} V {num(y + r)} A {num(r)} {num(r)} 0 0 1 "
            f"{num(x + r)} {num(y)} Z")


def ellipse_d(cx, cy, rx, ry):
    return (f"M {num(cx - rx)} {num(cy)} A {num(rx)} {num(ry)} 0 1 0 {num(cx + rx)} {num(cy)} "
            f"A {num(rx)} {num(ry)} 0 1 0 {num(cx - rx)} {num(cy)} Z")


def arc_pts(cx, cy, rx, ry, a0, a1, n=12):
    """Points along an ellipse from angle a0 to a1 (degrees, 0 = east, 90 = down)."""
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


class Art:
    """An SVG drawing of w x h pixels. `line` is the outline weight (4 px on what is 100 px
    or more across, 3 on smaller things); small parts take 3/4 of it and trims half."""

    def __init__(self, w, h, line=4.0):
        self.w, self.h = w, h
        self.line = line
        self.items = []
        self.defs = []
        self._ids = 0
        self.detail = True  # icons drop the finest trims
        self.icon = False

    @property
    def small(self):
        return self.line * 0.75

    @property
    def trim(self):
        return self.line * 0.5

    def id(self, prefix):
        self._ids += 1
        return f"{prefix}{self._ids}"

    # --- raw elements ---------------------------------------------------------------
    def raw(self, text):
        self.items.append(text)

    def path(self, d, fill=None, stroke=None, width=None, opacity=None, cap="round", join="round", extra=""):
        attrs = [f'd="{d}"', f'fill="{P[fill]}"' if fill else 'fill="none"']
        if stroke:
            attrs += [f'stroke="{P[stroke]}"', f'stroke-width="{num(width or self.line)}"',
                      f'stroke-linecap="{cap}"', f'stroke-linejoin="{join}"']
        if opacity is not None:
            attrs.append(f'opacity="{opacity:g}"')
        if extra:
            attrs.append(extra)
        self.items.append(f"<path {' '.join(attrs)}/>")

    # --- the guide's shapes ---------------------------------------------------------
    def solid(self, d, mat, outline=True, width=None, tone=None):
        """A shape filled with its material's base tone and outlined in its dark tone."""
        self.path(d, fill=tone or mat.base, stroke=mat.dark if outline else None, width=width)

    def fill(self, d, tone, opacity=None):
        self.path(d, fill=tone, opacity=opacity)

    def lit(self, d, mat):
        self.path(d, fill=mat.light)

    def shade(self, d, mat):
        self.path(d, fill=mat.dark)

    def stroke(self, d, tone, width=None, opacity=None, cap="round"):
        self.path(d, stroke=tone, width=width or self.trim, opacity=opacity, cap=cap)

    def outline(self, d, mat, width=None):
        self.path(d, stroke=mat.dark, width=width)

    def shadow(self, cx, cy, rx, ry):
        """The ink ground shadow at 20 % under anything freestanding."""
        self.path(ellipse_d(cx, cy, rx, ry), fill="ink", opacity=0.2)

    def panel(self, x, y, w, h, mat, r=0, lip=True, band=True, outline=True, width=None):
        """A raised flat part: base fill, a light band across its upper third inset from
        the ends, a dark lip of 1/12 of its height along the bottom, one outline."""
        self.solid(rrect_d(x, y, w, h, r), mat, outline=False)
        if band and h > 6 and w > 8:
            inset = min(w * 0.12, 6 + r * 0.5)
            self.fill(rrect_d(x + inset, y + h * 0.1, w - 2 * inset, h * 0.22, min(r, h * 0.11)), mat.light)
        if lip and h > 8:
            lh = max(2.0, h / 12)
            self.fill(rrect_d(x, y + h - lh, w, lh, min(r, lh)), mat.dark)
        if outline:
            self.outline(rrect_d(x, y, w, h, r), mat, width)

    def disc(self, cx, cy, rx, ry, mat, band=True, outline=True, width=None):
        self.solid(ellipse_d(cx, cy, rx, ry), mat, outline=False)
        if band:
            self.fill(ellipse_d(cx - rx * 0.25, cy - ry * 0.4, rx * 0.45, ry * 0.28), mat.light)
        if outline:
            self.outline(ellipse_d(cx, cy, rx, ry), mat, width)

    def stud(self, cx, cy, r, mat=GOLD):
        self.path(ellipse_d(cx, cy, r, r), fill=mat.base, stroke=mat.dark, width=max(1.0, self.trim * 0.8))

    def dots(self, points, r, mat=GOLD):
        for x, y in points:
            self.stud(x, y, r, mat)

    # --- an oblique box, for the guest rooms' board slant --------------------------
    def box(self, x, y, w, h, dx, dy, front, top=None, side=None, band=True, width=None):
        """A box whose front face is (x, y, w, h) and whose back is shifted by (dx, dy)
        (dx < 0: it recedes to the left, so its left side shows). Top and side take the
        front's material in lighter and darker tones unless given."""
        top = top or front
        side = side or front
        tp = [(x, y), (x + w, y), (x + w + dx, y + dy), (x + dx, y + dy)]
        self.fill(poly(tp), top.light)
        if dx < 0:
            sp = [(x, y), (x + dx, y + dy), (x + dx, y + dy + h), (x, y + h)]
        else:
            sp = [(x + w, y), (x + w + dx, y + dy), (x + w + dx, y + dy + h), (x + w, y + h)]
        self.fill(poly(sp), side.dark)
        self.panel(x, y, w, h, front, band=band, outline=False)
        shape = [(x + dx, y + dy), (x + w + dx, y + dy), (x + w, y), (x + w, y + h), (x, y + h), (x + dx, y + dy + h)] \
            if dx < 0 else [(x, y), (x + dx, y + dy), (x + w + dx, y + dy), (x + w + dx, y + dy + h), (x + w, y + h),
                            (x, y + h)]
        self.outline(poly(shape), front, width)
        self.stroke(line_d([(x, y), (x + w, y)]), front.dark, width=self.small)
        edge = (x, y) if dx < 0 else (x + w, y)
        self.stroke(line_d([edge, (edge[0] + dx, edge[1] + dy)]), front.dark, width=self.small)

    # --- groups ---------------------------------------------------------------------
    def begin(self, transform):
        self.items.append(f'<g transform="{transform}">')

    def end(self):
        self.items.append("</g>")

    def mirror_x(self, cx):
        """Everything drawn until `end` is mirrored about the vertical x = cx."""
        self.begin(f"translate({num(2 * cx)} 0) scale(-1 1)")

    def clip(self, d, prefix="clip"):
        cid = self.id(prefix)
        self.defs.append(f'<clipPath id="{cid}"><path d="{d}"/></clipPath>')
        self.items.append(f'<g clip-path="url(#{cid})">')

    def svg(self, note, width=None, height=None, view=None):
        width = width or self.w
        height = height or self.h
        view = view or (0, 0, self.w, self.h)
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{round(width)}" height="{round(height)}" '
                f'viewBox="{" ".join(num(v) for v in view)}">\n  <!-- {note} -->\n')
        defs = "  <defs>" + "".join(self.defs) + "</defs>\n" if self.defs else ""
        return head + defs + "".join(f"  {item}\n" for item in self.items) + "</svg>\n"


def lerp(a, b, t):
    return a + (b - a) * t

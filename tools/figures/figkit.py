"""The drawing kit the figure scripts share: the style kit's palette, and a canvas that
takes points in a part's own coordinates (y up, the point that sits on its bone at the
origin) and writes an SVG drawn at twice its designed size.

Every colour is named from the palette table of assets/StyleKit/README.md, the one place
the game's colours are kept, so a drawing can only paint what the guide allows.
"""
import json
import math
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "stylekit"))
from style_guide import KIT, ROOT, palette  # noqa: E402

# Parts are drawn at twice the size they are designed at, so that they stay sharp on a
# full-size screen; bodies measure in the drawn pixels.
SCALE = 2


P = palette()

# Every cloth, hair and skin of a figure is a hue of the palette with three tones.
def tones(hue):
    """(dark, base, light) of a hue; "cream" and "ink" stand alone and borrow neighbours."""
    special = {"cream": ("paper_shade", "cream", "cream"), "paper": ("paper_shade", "paper", "paper_light"),
               "skin": ("skin_dark", "skin", "skin_light"), "snow": ("stone", "silver_light", "cream"),
               "grey": ("stone_dark", "stone_light", "silver_light")}
    if hue in special:
        return special[hue]
    return (f"{hue}_dark", hue, f"{hue}_light")


def fmt(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


class Canvas:
    """A drawing whose points are given in part coordinates: x to the right, y up, the
    part's bone point at (0, 0). `left`, `top` is the drawing's upper-left corner in those
    coordinates; width and height are in designed pixels."""

    def __init__(self, left, top, width, height, note):
        self.left, self.top, self.width, self.height, self.note = left, top, width, height, note
        self.items = []
        self.clips = 0

    # Coordinates --------------------------------------------------------------------
    def pt(self, x, y):
        return f"{fmt(x - self.left)} {fmt(self.top - y)}"

    def path(self, *cmds, close=True):
        """cmds: ("M", x, y), ("L", x, y), ("Q", cx, cy, x, y), ("C", c1x, c1y, c2x, c2y, x, y),
        ("A", r, x, y[, large, sweep]); a bare (x, y) means L (M for the first)."""
        out = []
        for i, c in enumerate(cmds):
            if not isinstance(c[0], str):
                c = ("M" if i == 0 else "L", *c)
            op, args = c[0], c[1:]
            if op in ("M", "L"):
                out.append(f"{op} {self.pt(*args)}")
            elif op == "Q":
                out.append(f"Q {self.pt(args[0], args[1])} {self.pt(args[2], args[3])}")
            elif op == "C":
                out.append(f"C {self.pt(args[0], args[1])} {self.pt(args[2], args[3])} {self.pt(args[4], args[5])}")
            elif op == "A":
                r, x, y = args[:3]
                large, sweep = (args[3], args[4]) if len(args) > 3 else (0, 1)
                out.append(f"A {fmt(r)} {fmt(r)} 0 {large} {sweep} {self.pt(x, y)}")
        return " ".join(out) + (" Z" if close else "")

    # Painting ------------------------------------------------------------------------
    def fill(self, d, tone, opacity=None):
        extra = f' opacity="{opacity}"' if opacity is not None else ""
        self.items.append(f'<path d="{d}" fill="{P[tone]}"{extra}/>')

    def stroke(self, d, tone, width=3, cap="round"):
        self.items.append(f'<path d="{d}" fill="none" stroke="{P[tone]}" stroke-width="{fmt(width)}" '
                          f'stroke-linejoin="round" stroke-linecap="{cap}"/>')

    def shape(self, d, fill, outline="wood_dark", width=3, over=()):
        """A filled shape, the lit and shaded shapes laid on it ((d, tone) pairs, or
        callables drawing on the canvas) clipped to it, and its outline on top."""
        self.fill(d, fill)
        if over:
            self.clips += 1
            cid = f"c{self.clips}"
            self.items.append(f'<clipPath id="{cid}"><path d="{d}"/></clipPath>')
            self.items.append(f'<g clip-path="url(#{cid})">')
            for extra in over:
                if callable(extra):
                    extra()
                else:
                    self.fill(*extra)
            self.items.append("</g>")
        if outline:
            self.stroke(d, outline, width)

    def circle(self, x, y, r, fill=None, outline=None, width=3, opacity=None):
        cx, cy = x - self.left, self.top - y
        if fill:
            extra = f' opacity="{opacity}"' if opacity is not None else ""
            self.items.append(f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="{P[fill]}"{extra}/>')
        if outline:
            self.items.append(f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="none" stroke="{P[outline]}" '
                              f'stroke-width="{fmt(width)}"/>')

    def ellipse(self, x, y, rx, ry, fill=None, outline=None, width=3, opacity=None, angle=0):
        cx, cy = x - self.left, self.top - y
        rot = f' transform="rotate({fmt(-angle)} {fmt(cx)} {fmt(cy)})"' if angle else ""
        if fill:
            extra = f' opacity="{opacity}"' if opacity is not None else ""
            self.items.append(f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" '
                              f'fill="{P[fill]}"{extra}{rot}/>')
        if outline:
            self.items.append(f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="none" '
                              f'stroke="{P[outline]}" stroke-width="{fmt(width)}"{rot}/>')

    def line(self, points, tone, width=2, cap="round"):
        self.stroke(self.path(*points, close=False), tone, width, cap)

    # Output ----------------------------------------------------------------------------
    def pivot(self):
        """The bone point in the drawn image's pixels from its upper-left corner."""
        return [round(-self.left * SCALE, 2), round(self.top * SCALE, 2)]

    def svg(self):
        w, h = self.width, self.height
        body = "".join(f"  {item}\n" for item in self.items)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(w * SCALE)}" height="{fmt(h * SCALE)}" '
                f'viewBox="0 0 {fmt(w)} {fmt(h)}">\n  <!-- {self.note} -->\n{body}</svg>\n')


def canvas_around(x0, y0, x1, y1, note, margin=3):
    """A canvas holding the box (x0, y0)-(x1, y1) of part coordinates, plus a margin for
    the outline; whole designed pixels so the drawn size is even."""
    left = math.floor(x0 - margin)
    top = math.ceil(y1 + margin)
    width = math.ceil(x1 + margin) - left
    height = top - math.floor(y0 - margin)
    return Canvas(left, top, width, height, note)


def mirror(points):
    """The points of a left half, mirrored onto the right, for symmetric outlines."""
    return [(-x, y) for x, y in reversed(points)]


def tidy_json(value):
    """JSON as the game's files are written: indented, short lists of numbers or names on
    one line each, so a key reads as [time, value] and a point as [x, y]."""
    text = json.dumps(value, indent=2, ensure_ascii=False)
    text = re.sub(r"\[\s+([^\[\]{}]*?)\s+\]", lambda m: "[" + re.sub(r"\s*\n\s*", " ", m.group(1)) + "]", text)
    text = re.sub(r"\[\s+(\[[^{}]*?\])\s+\]", lambda m: "[" + re.sub(r"\s*\n\s*", " ", m.group(1)) + "]", text)
    return text + "\n"

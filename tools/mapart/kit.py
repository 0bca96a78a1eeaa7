"""The drawing kit of the temple's world art: the style guide's palette, a canvas that
takes world units (x east, y north and up the screen) and writes SVG in pixels, and the
line weights of the guide expressed in world units, so that a drawing made at 160 pixels
a unit and the ground made at 100 show the same lines on screen."""
import math
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "stylekit"))
from style_guide import KIT, ROOT, num, palette  # noqa: E402

P = palette()

# Line weights: 4 px outlines, 3 px on small parts and 2 px trims at 160 pixels a unit.
LINE = 4 / 160
SMALL = 3 / 160
TRIM = 2 / 160


class Canvas:
    """An SVG drawing of the world rectangle (x0, y0)-(x0 + w, y0 + h) at ppu pixels a
    unit. Shapes are given in world units, relative to the current origin (see `at`)."""

    def __init__(self, x0, y0, w, h, ppu, note):
        self.x0, self.y0, self.w, self.h, self.ppu = x0, y0, w, h, ppu
        self.note = note
        self.items, self.defs = [], []  # items: (svg text, pixel bounds x0, y0, x1, y1)
        self.ox, self.oy = 0.0, 0.0
        self.flip = 1  # -1 draws the next shapes mirrored about the origin's vertical
        self._ids = 0

    # --- coordinates -------------------------------------------------------------------
    def X(self, x):
        return (self.ox + self.flip * x - self.x0) * self.ppu

    def Y(self, y):
        return (self.y0 + self.h - (self.oy + y)) * self.ppu

    def pt(self, p):
        return f"{num(self.X(p[0]))} {num(self.Y(p[1]))}"

    def at(self, x, y, mirror=False):
        """Moves the origin for a block of drawing: `with canvas.at(x, y): ...`."""
        canvas = self

        class _Origin:
            def __enter__(self_):
                self_.saved = (canvas.ox, canvas.oy, canvas.flip)
                canvas.ox += canvas.flip * x
                canvas.oy += y
                if mirror:
                    canvas.flip = -canvas.flip
                return canvas

            def __exit__(self_, *exc):
                canvas.ox, canvas.oy, canvas.flip = self_.saved

        return _Origin()

    def new_id(self, stem):
        self._ids += 1
        return f"{stem}{self._ids}"

    # --- path data ---------------------------------------------------------------------
    def d(self, cmds):
        """Path data from commands: ("M", p), ("L", p), ("Q", c, p), ("C", c1, c2, p), ("Z",)."""
        out = []
        for cmd in cmds:
            op, pts = cmd[0], cmd[1:]
            out.append(op + (" " + " ".join(self.pt(p) for p in pts) if pts else ""))
        return " ".join(out)

    def poly_d(self, pts, closed=True):
        cmds = [("M", pts[0])] + [("L", p) for p in pts[1:]]
        return self.d(cmds + ([("Z",)] if closed else []))

    # --- shapes ------------------------------------------------------------------------
    def _paint(self, fill, stroke, width, opacity, cap):
        attrs = [f'fill="{P[fill]}"' if fill else 'fill="none"']
        if stroke:
            attrs.append(f'stroke="{P[stroke]}" stroke-width="{num(width * self.ppu) if width * self.ppu >= 1 else round(width * self.ppu, 2)}" '
                         f'stroke-linejoin="round"' + (' stroke-linecap="round"' if cap else ""))
        if opacity is not None:
            attrs.append(f'opacity="{opacity}"')
        return " ".join(attrs)

    def _add(self, text, bounds, margin=0.0):
        x0, y0, x1, y1 = bounds
        self.items.append((text, (x0 - margin, y0 - margin, x1 + margin, y1 + margin)))

    def path(self, d, fill=None, stroke=None, width=LINE, opacity=None, cap=True):
        values = [float(v) for v in re.findall(r"-?\d+(?:\.\d+)?", d)]
        xs, ys = values[0::2], values[1::2]
        self._add(f'<path d="{d}" {self._paint(fill, stroke, width, opacity, cap)}/>', (min(xs), min(ys), max(xs), max(ys)),
                  width * self.ppu if stroke else 0)

    def shape(self, cmds, fill=None, stroke=None, width=LINE, opacity=None):
        self.path(self.d(cmds), fill, stroke, width, opacity)

    def poly(self, pts, fill=None, stroke=None, width=LINE, opacity=None, closed=True):
        self.path(self.poly_d(pts, closed), fill, stroke, width, opacity)

    def line(self, pts, stroke, width=TRIM, opacity=None):
        self.path(self.poly_d(pts, False), None, stroke, width, opacity)

    def rect(self, x0, y0, x1, y1, fill=None, stroke=None, width=LINE, opacity=None, r=0):
        if r <= 0:
            self.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], fill, stroke, width, opacity)
            return
        left, right = sorted((self.X(x0), self.X(x1)))
        top, bottom = sorted((self.Y(y1), self.Y(y0)))
        rp = min(r * self.ppu, (right - left) / 2, (bottom - top) / 2)
        self._add(f'<rect x="{num(left)}" y="{num(top)}" width="{num(right - left)}" height="{num(bottom - top)}" '
                  f'rx="{num(rp)}" {self._paint(fill, stroke, width, opacity, False)}/>', (left, top, right, bottom),
                  width * self.ppu if stroke else 0)

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=None, width=LINE, opacity=None):
        x, y = self.X(cx), self.Y(cy)
        self._add(f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="{num(rx * self.ppu)}" '
                  f'ry="{num(ry * self.ppu)}" {self._paint(fill, stroke, width, opacity, False)}/>',
                  (x - rx * self.ppu, y - ry * self.ppu, x + rx * self.ppu, y + ry * self.ppu), width * self.ppu if stroke else 0)

    def circle(self, cx, cy, r, fill=None, stroke=None, width=LINE, opacity=None):
        self.ellipse(cx, cy, r, r, fill, stroke, width, opacity)

    def outlined(self, pts, fill, stroke, width=LINE):
        """A flat shape with its outline."""
        self.poly(pts, fill, stroke, width)

    # --- groups ------------------------------------------------------------------------
    def group(self, opacity=None, clip=None):
        """A block of shapes drawn together, optionally at one opacity or clipped to a
        path in world units: `with canvas.group(clip=cmds): ...`."""
        canvas = self

        class _Group:
            def __enter__(self_):
                attrs = []
                if clip is not None:
                    cid = canvas.new_id("clip")
                    d = canvas.d(clip) if isinstance(clip, list) and isinstance(clip[0], tuple) and isinstance(clip[0][0], str) \
                        else canvas.poly_d(clip)
                    canvas.defs.append((cid, f'<clipPath id="{cid}"><path d="{d}"/></clipPath>'))
                    attrs.append(f'clip-path="url(#{cid})"')
                if opacity is not None:
                    attrs.append(f'opacity="{opacity}"')
                self_.opening = f"<g {' '.join(attrs)}>"
                self_.start = len(canvas.items)
                return canvas

            def __exit__(self_, *exc):
                inner = canvas.items[self_.start:]
                del canvas.items[self_.start:]
                if inner:
                    bounds = [b for _, b in inner]
                    canvas.items.append((self_.opening + "".join(t for t, _ in inner) + "</g>",
                                         (min(b[0] for b in bounds), min(b[1] for b in bounds),
                                          max(b[2] for b in bounds), max(b[3] for b in bounds))))

        return _Group()

    # --- output ------------------------------------------------------------------------
    def size_px(self):
        return round(self.w * self.ppu), round(self.h * self.ppu)

    def svg(self, window=None, note=None):
        """The drawing as SVG text; `window` (left, top, width, height in pixels) writes
        only that part, with the shapes that reach into it."""
        width, height = self.size_px()
        left, top = 0, 0
        items = self.items
        if window:
            left, top, width, height = window
            items = [(t, b) for t, b in items if b[2] >= left and b[0] <= left + width and b[3] >= top and b[1] <= top + height]
        body = "".join(f"  {text}\n" for text, _ in items)
        used = [text for cid, text in self.defs if f"url(#{cid})" in body]
        defs = f"  <defs>{''.join(used)}</defs>\n" if used else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                f'viewBox="{left} {top} {width} {height}">\n  <!-- {note or self.note} -->\n{defs}' + body + "</svg>\n")


def arc_points(cx, cy, rx, ry, a0, a1, steps=12):
    """Points along an ellipse from angle a0 to a1 (degrees, counter-clockwise)."""
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


def lerp(a, b, t):
    return a + (b - a) * t


def write(path, text):
    """Writes a file only when its text changed, so the atlas build redraws only what did."""
    path = pathlib.Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    if not path.exists() or path.read_text() != text:
        path.write_text(text)
        return True
    return False

"""Things of cloth and straw: the kneeling cushions and the dormitory's sleeping places."""
import layout
from kinds import kind
from kit import (GOLD, INDIGO, LACQUER, PAPER, ROSE, ROBE, STRAW, WOOD, arc_pts, ellipse_d, line_d, num, poly)


@kind("cushion")
def cushion(a, look):
    """A round kneeling cushion seen from the front and above: a drum of rush or cloth."""
    t = look.tier
    cx, foot = a.w / 2, a.h - 5
    rx = a.w / 2 - 6
    ry = a.h * (0.22 if t else 0.2)
    side = a.h * (0.16 if t == 0 else 0.2 + 0.02 * t)  # finer cushions are plumper
    top = foot - side - ry * 0.5
    cover = [STRAW, STRAW, INDIGO, LACQUER, LACQUER][t]
    a.shadow(cx, foot, rx + 2, 5)
    # the side band
    body = (f"M {num(cx - rx)} {num(top)} L {num(cx - rx)} {num(top + side)} "
            f"A {num(rx)} {num(ry)} 0 0 0 {num(cx + rx)} {num(top + side)} L {num(cx + rx)} {num(top)} Z")
    a.solid(body, cover, tone=cover.dark if t >= 3 else cover.base)
    if t in (0, 1):
        # rush bound in rings round the side
        for i in range(1, 3):
            y = top + side * i / 3
            a.stroke(f"M {num(cx - rx)} {num(y)} A {num(rx)} {num(ry)} 0 0 0 {num(cx + rx)} {num(y)}", STRAW.dark)
    if t >= 3:
        # a gilt band round the side
        y = top + side * 0.5
        a.path(f"M {num(cx - rx)} {num(y)} A {num(rx)} {num(ry)} 0 0 0 {num(cx + rx)} {num(y)}",
               stroke=GOLD.base, width=side * 0.3, cap="butt")
    # the top
    if t == 0:
        # sagging and frayed: the outline breaks into strands
        ring = arc_pts(cx, top, rx, ry, 0, 360, 24)
        ring = [(x + (3 if i % 5 == 2 else 0), y + (2 if i % 4 == 1 else 0)) for i, (x, y) in enumerate(ring)]
        a.solid(poly(ring), STRAW)
        a.fill(ellipse_d(cx + rx * 0.25, top + ry * 0.1, rx * 0.22, ry * 0.32), STRAW.dark)  # a worn hole
        for x, y, ex, ey in ((cx - rx, top + 4, cx - rx - 6, top + 10), (cx + rx - 4, top - 6, cx + rx + 4, top - 12),
                             (cx - rx * 0.4, top - ry + 2, cx - rx * 0.5, top - ry - 6)):
            a.stroke(line_d([(x, y), (ex, ey)]), STRAW.dark, width=a.small)
        a.fill(ellipse_d(cx - rx * 0.4, top - ry * 0.3, rx * 0.3, ry * 0.22), STRAW.light)
        return
    a.disc(cx, top, rx, ry, cover, band=False)
    if t == 1:
        for k in (0.7, 0.42):
            a.stroke(ellipse_d(cx, top, rx * k, ry * k), STRAW.dark)
        a.fill(ellipse_d(cx - rx * 0.35, top - ry * 0.35, rx * 0.25, ry * 0.2), STRAW.light)
    elif t == 2:
        # a cotton cover gathered to a button, with pleats
        for ang in range(0, 360, 45):
            p = arc_pts(cx, top, rx * 0.95, ry * 0.95, ang, ang, 1)[0]
            a.stroke(line_d([(cx, top), p]), INDIGO.dark)
        a.fill(ellipse_d(cx - rx * 0.45, top - ry * 0.4, rx * 0.3, ry * 0.22), INDIGO.light)
        a.stud(cx, top, max(3.0, ry * 0.22), PAPER)
    else:
        # brocade: a gilt ring, a flower in the middle; gold thread adds petals and tassels
        a.stroke(ellipse_d(cx, top, rx * 0.78, ry * 0.72), GOLD.base, width=a.small)
        a.fill(ellipse_d(cx - rx * 0.45, top - ry * 0.45, rx * 0.28, ry * 0.18), LACQUER.light)
        petals = 8 if t == 4 else 5
        for i in range(petals):
            p = arc_pts(cx, top, rx * 0.38, ry * 0.4, i * 360 / petals, i * 360 / petals, 1)[0]
            a.path(ellipse_d(p[0], p[1], rx * 0.11, ry * 0.16), fill=GOLD.light if t == 4 else ROSE.light,
                   stroke=GOLD.dark, width=a.trim * 0.8)
        a.stud(cx, top, max(3.0, ry * 0.2), GOLD)
        if t == 4:
            for sx in (-1, 1):
                x = cx + sx * (rx + 1)
                y = top + side * 0.6
                a.path(line_d([(x, y - 4), (x, y + 8)]), stroke=GOLD.dark, width=a.small + 2)
                a.path(line_d([(x, y - 4), (x, y + 8)]), stroke=GOLD.light, width=a.small)


@kind("mat")
def dorm_place(a, look):
    """A sleeping place of the dormitory, laid along the pose its monk sleeps in (the
    layout's row): drawn upright, pillow at the head end, and turned into place."""
    row = layout.dorm_row(look.family)
    bx0, _, _, by1 = row["box"]
    mw, ml = (v * layout.PPU for v in row["size"])
    mx, my = (row["middle"][0] - bx0) * layout.PPU, (by1 - row["middle"][1]) * layout.PPU
    a.begin(f"translate({num(mx)} {num(my)}) rotate({row['lean']}) translate({num(-mw / 2)} {num(-ml / 2)})")
    bedding(a, look.level, mw, ml)
    a.end()


def bedding(a, level, bw, bh):
    """The place upright in a bw x bh box, seen from its foot: the pillow at the far end,
    the bedding toward the viewer. Worn straw, then an old quilt, then cotton."""
    cx, w, h = bw / 2, bw - 8, bh
    x0, foot = 4, h - 4
    back = 10  # the far end
    # the mat: a trapezoid, wider at the near end
    mat = poly([(x0 + 6, back), (x0 + w - 6, back), (x0 + w, foot - 2), (x0, foot - 2)])
    a.solid(mat, STRAW)
    for i in range(1, 6):
        y = back + (foot - 2 - back) * i / 6
        inset = 6 * (1 - i / 6)
        a.stroke(line_d([(x0 + inset, y), (x0 + w - inset, y)]), STRAW.dark, width=a.trim * 0.8)
    if level == 1:
        # a frayed, torn mat and a folded rag for a pillow
        a.fill(poly([(x0 + w * 0.55, foot - 18), (x0 + w * 0.8, foot - 26), (x0 + w * 0.75, foot - 10)]), STRAW.dark)
        a.solid(poly([(cx - 16, back + 4), (cx + 12, back + 2), (cx + 16, back + 14), (cx - 14, back + 16)]), WOOD,
                tone=WOOD.light)
        for x in (x0 + 3, x0 + w - 3):
            a.stroke(line_d([(x, foot - 8), (x + (-5 if x < cx else 5), foot - 2)]), STRAW.dark, width=a.small)
        return
    quilt = INDIGO if level == 3 else WOOD
    pillow_y = back + 2
    # the pillow
    a.panel(cx - 20, pillow_y, 40, 16, PAPER if level == 3 else WOOD, r=7, lip=False)
    # the quilt, folded back at its top edge
    top = back + 24
    q = poly([(x0 + 4, top), (x0 + w - 4, top), (x0 + w - 1, foot - 6), (x0 + 1, foot - 6)])
    a.solid(q, quilt, tone=quilt.base if level == 3 else "wood_light")
    a.fill(poly([(x0 + 4, top), (x0 + w - 4, top), (x0 + w - 3, top + 10), (x0 + 3, top + 10)]),
           quilt.light if level == 3 else "paper_shade")
    a.outline(poly([(x0 + 4, top), (x0 + w - 4, top), (x0 + w - 3, top + 10), (x0 + 3, top + 10)]), quilt,
              width=a.small)
    if level == 2:
        # old bedding: patched
        a.path(poly([(cx - 4, top + 22), (cx + 14, top + 20), (cx + 16, top + 36), (cx - 2, top + 38)]),
               fill="paper_shade", stroke=WOOD.dark, width=a.trim)
        a.stroke(line_d([(cx - 12, top + 44), (cx - 4, top + 50)]), WOOD.dark, width=a.trim)
    else:
        # cotton: a quilted grid and a folded cover edge
        for i in (1, 2):
            x = x0 + 3 + (w - 6) * i / 3
            a.stroke(line_d([(x, top + 12), (x + (i - 1.5) * 2, foot - 8)]), INDIGO.dark, width=a.trim)
        a.stroke(line_d([(x0 + 3, top + 34), (x0 + w - 3, top + 34)]), INDIGO.dark, width=a.trim)
        a.dots([(x0 + 3 + (w - 6) * i / 3, top + 34) for i in (1, 2)], 2.5, GOLD)

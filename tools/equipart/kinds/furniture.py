"""Furniture: boxes, slabs, legs and panels in an oblique view. A piece of a guest room
stands on its board footprint and recedes to the left with the board; a piece of the
other rooms is seen square from the front and above (its top shows, no side).

Wood by level, unless the tables say otherwise: weathered grey boards, plain wood,
pale pine or red lacquer, carved wood with gilt trim, rosewood with gilt."""
import math

from kinds import kind
from kinds.plants import blossom
from kinds.vessels import Body, draw_body
from kit import (BRONZE, CAMPHOR, CARVED, CLAY, COPPER, GLASS, GOLD, INDIGO, JADE, LACQUER, LEAF, MARBLE, PAPER, ROSE,
                 PORCELAIN, ROOF, ROSEWOOD, SILVER, STONE, STRAW, WOOD, Mat, ellipse_d, line_d, num, poly, rrect_d)

OLD = Mat("wood", dark="wood_dark", base="stone", light="stone_light")  # weathered, grey boards
PINE = Mat("wood", dark="wood_dark", base="wood_light", light="paper_shade")
RATTAN = Mat("wood", dark="wood_dark", base="wood_light", light="straw_light")
WOODS = [OLD, PINE, WOOD, CAMPHOR, ROSEWOOD]
IRON = ROOF


class Frame:
    """The floor footprint of a piece: its front-left corner (x, y), front width w, and
    the shift (dx, dy) from the front edge to the back edge."""

    def __init__(self, x, y, w, dx, dy):
        self.x, self.y, self.w, self.dx, self.dy = x, y, w, dx, dy

    def at(self, u, v, up=0.0):
        """The point u across (0 left, 1 right), v back (0 front, 1 back), `up` pixels high."""
        return (self.x + u * self.w + v * self.dx, self.y + v * self.dy - up)

    def inset(self, du, dv):
        return Frame(self.x + du * self.w + dv * self.dx, self.y + dv * self.dy, self.w * (1 - 2 * du), self.dx * (1 - 2 * dv),
                     self.dy * (1 - 2 * dv))


def frame_of(a, look, depth=0.35, margin=6):
    if look.board:
        (x, y), w, (dx, dy) = look.board_frame()
        return Frame(x, y, w, dx, dy)
    return Frame(margin, a.h - margin, a.w - 2 * margin, 0.0, -a.h * depth)


def shadow_under(a, f, grow=4):
    """The ink shadow on the floor under a piece: its footprint, a little larger."""
    if f.dx == 0:
        cx, cy = f.at(0.5, 0.5)
        a.shadow(cx, cy, f.w / 2 + grow, abs(f.dy) / 2 + 5)
        return
    g = f.inset(-grow / max(f.w, 1), -0.04)
    a.path(poly([g.at(0, 0), g.at(1, 0), g.at(1, 1), g.at(0, 1)]), fill="ink", opacity=0.2)


def slab(a, f, up, thick, mat, band=True):
    """A horizontal board whose top face is the footprint raised `up` px."""
    x, y = f.at(0, 0, up)
    a.box(x, y, f.w, thick, f.dx, f.dy, mat, band=band)


def block(a, f, up, height, mat, band=True):
    """A solid box standing on the footprint from `up` to `up + height`."""
    x, y = f.at(0, 0, up + height)
    a.box(x, y, f.w, height, f.dx, f.dy, mat, band=band)


def post(a, x, y_top, y_bottom, width, mat, turned=False):
    a.panel(x - width / 2, y_top, width, y_bottom - y_top, mat, r=width / 3 if turned else 1, lip=False, band=False)
    a.fill(rrect_d(x - width * 0.3, y_top + 2, width * 0.22, y_bottom - y_top - 4, 1), mat.light)


def legs(a, f, up, width, mat, back=True, front=True, turned=False, inset=0.04):
    """Four legs from the floor to `up` (the underside of what they carry)."""
    corners = [(inset, 0.96, back), (1 - inset, 0.96, back), (inset, 0.08, front), (1 - inset, 0.08, front)]
    for u, v, show in corners:
        if show:
            x, y = f.at(u, v)
            post(a, x, y - up, y, width, mat, turned)


def panel_up(a, f, v, u0, u1, base_up, height, mat, band=True, thick=None):
    """An upright board standing across the piece at depth v (a headboard, a chair back)."""
    x0, y0 = f.at(u0, v, base_up + height)
    x1, _ = f.at(u1, v, 0)
    thick = thick if thick is not None else 0.06
    a.box(x0, y0, x1 - x0, height, f.dx * thick, f.dy * thick, mat, band=band)


def carve(a, x, y, w, h, mat, t):
    """The level's ornament on a front face: nothing, a groove, a gilt-edged panel with a
    cloud scroll, studs at the corners."""
    if t >= 2 and w > 18 and h > 12:
        a.stroke(rrect_d(x + 4, y + 3, w - 8, h - 6, 3), mat.dark, width=a.trim)
    if t >= 3 and w > 30 and h > 16:
        cx, cy = x + w / 2, y + h / 2
        s = min(w, h) * 0.22
        a.stroke(f"M {num(cx - s * 1.6)} {num(cy + s * 0.3)} q {num(s * 0.8)} {num(-s * 1.4)} {num(s * 1.6)} 0 "
                 f"q {num(s * 0.8)} {num(-s * 1.4)} {num(s * 1.6)} 0", GOLD.base, width=a.trim)
    if t >= 4:
        a.dots([(x + 5, y + 5), (x + w - 5, y + 5)], max(2.0, a.trim * 1.2))


def books(a, x, y, w, h, t, rnd_seed=0):
    """A row of books and boxed sutras on a shelf between x and x + w, standing on y."""
    import random
    rnd = random.Random(rnd_seed)
    tones = [(PAPER, "paper_shade"), (INDIGO, None), (LACQUER, None), (JADE, None), (STRAW, None)]
    xx = x + 2
    while xx < x + w - 6:
        bw = rnd.uniform(5, 9) if t else rnd.uniform(6, 10)
        bh = h * rnd.uniform(0.6, 0.95)
        mat, tone = tones[rnd.randrange(0, 2 + min(3, t))]
        if t == 0 and rnd.random() < 0.4:
            xx += bw
            continue
        a.path(rrect_d(xx, y - bh, min(bw, x + w - xx - 2), bh, 1), fill=tone or mat.base, stroke=mat.dark,
               width=max(1.0, a.trim * 0.8))
        xx += bw + 1
    if t >= 2:
        # a scroll box lying flat at one end
        a.panel(x + w - 26, y - 10, 22, 10, INDIGO, r=2, band=False, lip=False)


# --- the guest rooms' pieces --------------------------------------------------------------
@kind("bed")
def bed(a, look):
    t = look.tier
    f = frame_of(a, look, depth=0.42)
    mat = [OLD, WOOD, PINE, CARVED, ROSEWOOD][t]
    shadow_under(a, f)
    if look.variant == "retainer":
        t = [1, 3, 4][look.level - 1]
        mat = [PINE, CAMPHOR, ROSEWOOD][look.level - 1]
    rise = (look.rise if look.board else a.h * 0.6)
    frame_up = rise * 0.3
    if t >= 4 and look.board:
        # corner posts and a canopy frame for the grandest bed
        for u in (0.02, 0.98):
            x, y = f.at(u, 0.98)
            post(a, x, y - rise * 0.98, y, 7, mat, turned=True)
    # headboard at the back
    panel_up(a, f, 0.95, 0, 1, frame_up, rise * (0.45 if t else 0.3), mat, thick=0.05)
    hx, hy = f.at(0.15, 0.95, frame_up + rise * 0.3)
    if t >= 2:
        carve(a, hx, hy - rise * 0.1, f.w * 0.7, rise * 0.22, mat, t)
    legs(a, f, frame_up, 8, mat, back=False)
    f2 = f.inset(0.0, 0.02)
    slab(a, f2.inset(0, 0.0), frame_up, rise * 0.1, mat)
    if t == 0:
        # bare planks, one missing, a thin straw mat
        for i in range(1, 4):
            x0, y0 = f.at(i / 4, 0, frame_up)
            x1, y1 = f.at(i / 4, 1, frame_up)
            a.stroke(line_d([(x0, y0), (x1, y1)]), mat.dark, width=a.small)
        gap = [f.at(0.52, 0.2, frame_up), f.at(0.72, 0.2, frame_up), f.at(0.72, 0.6, frame_up), f.at(0.52, 0.6, frame_up)]
        a.fill(poly(gap), "ink", opacity=0.6)
        mat_f = f.inset(0.08, 0.1)
        pts = [mat_f.at(0, 0.1, frame_up + 2), mat_f.at(0.4, 0.1, frame_up + 2), mat_f.at(0.4, 1, frame_up + 2),
               mat_f.at(0, 1, frame_up + 2)]
        a.path(poly(pts), fill=STRAW.base, stroke=STRAW.dark, width=a.trim)
        legs(a, f, frame_up, 8, mat, back=False, front=True)
        return
    # the mattress and quilt
    quilt = [STRAW, INDIGO, INDIGO, ROSE, LACQUER][t]
    m = f.inset(0.04, 0.04)
    block(a, m, frame_up + rise * 0.1, rise * 0.12, PAPER if t >= 2 else STRAW, band=False)
    q = m.inset(0.0, 0.0)
    qf = Frame(q.x, q.y, q.w, q.dx * 0.7, q.dy * 0.7)
    block(a, qf, frame_up + rise * 0.22, rise * 0.08, quilt, band=False)
    if t >= 3:
        x0, y0 = qf.at(0.2, 0.4, frame_up + rise * 0.3)
        blossom(a, x0 + 12, y0, 9, GOLD if t == 4 else ROSE)
        x0, y0 = qf.at(0.7, 0.7, frame_up + rise * 0.3)
        blossom(a, x0, y0, 8, GOLD)
    # the pillow near the head
    px, py = f.at(0.5, 0.86, frame_up + rise * 0.26)
    a.path(ellipse_d(px, py, f.w * 0.3, 9), fill="paper_light" if t >= 2 else "paper_shade", stroke="wood_light",
           width=a.small)
    if t >= 2:
        a.fill(ellipse_d(px - f.w * 0.12, py - 3, f.w * 0.1, 3), "cream")
    if t >= 4 and look.board:
        # the canopy rail and curtains tied back at the front posts
        x0, y0 = f.at(0.02, 0.98, rise * 0.98)
        x1, y1 = f.at(0.98, 0.98, rise * 0.98)
        a.panel(x0 - 4, y0 - 10, x1 - x0 + 8, 12, mat, r=3, band=False)
        for u in (0.02, 0.98):
            x, y = f.at(u, 0.98, rise * 0.9)
            a.path(f"M {num(x)} {num(y)} q {num(10 if u < 0.5 else -10)} {num(rise * 0.3)} 0 {num(rise * 0.5)}",
                   fill=LACQUER.base, stroke=LACQUER.dark, width=a.small)
        a.stroke(line_d([(x0 + 10, y0 - 4), (x1 - 10, y1 - 4)]), GOLD.base, width=a.trim)
    legs(a, f, frame_up, 8, mat, back=False)


@kind("table")
def table(a, look):
    t = look.tier
    if look.variant == "altar":
        return altar_table(a, look, offerings=False)
    f = frame_of(a, look)
    mat = [OLD, WOOD, CARVED, LACQUER, ROSEWOOD][t]
    rise = look.rise
    shadow_under(a, f)
    top_up = rise * 0.72
    legs(a, f, top_up, 9, mat, front=False, turned=t >= 2)
    if t >= 2:
        # an apron under the top
        x, y = f.at(0.04, 0, top_up)
        a.panel(x, y, f.w * 0.92, 10, mat, band=False, lip=False)
        carve(a, x, y, f.w * 0.92, 10, mat, t)
    slab(a, f, top_up, 12, mat)
    if t == 0:
        x, y = f.at(0.7, 0, top_up)
        a.fill(poly([(x, y), (x + 26, y), (x + 18, y + 10)]), "ink", opacity=0.5)  # a split in the top
    legs(a, f, top_up - 12, 10, mat, back=False, turned=t >= 2)
    # what stands on it: a teapot and cups, finer at higher levels
    ware = [CLAY, CLAY, PORCELAIN, PORCELAIN, JADE][t]
    cx, cy = f.at(0.5, 0.5, top_up)
    body = Body("pot", cx, cy - 2, 22, 14)
    draw_body(a, body, ware, lip=False)
    for u in (0.25, 0.75):
        x, y = f.at(u, 0.35, top_up)
        a.path(rrect_d(x - 6, y - 10, 12, 10, 3), fill=ware.base, stroke=ware.dark, width=a.trim)


@kind("chair")
def chair(a, look):
    t = look.tier
    f = frame_of(a, look)
    mat = [OLD, WOOD, STRAW, CARVED, ROSEWOOD][t]
    rise = look.rise
    shadow_under(a, f, 0)
    seat = rise * 0.45
    s = f.inset(0.1, 0.08)
    if t >= 2:
        # a back rest on the far edge
        panel_up(a, s, 0.92, 0.02, 0.98, seat, rise * 0.5, mat, thick=0.1)
        bx, by = s.at(0.25, 0.92, seat + rise * 0.45)
        if t >= 3:
            a.panel(bx, by, s.w * 0.5, rise * 0.3, mat, r=4, band=False)
            carve(a, bx, by, s.w * 0.5, rise * 0.3, mat, t)
    legs(a, s, seat, 6, mat, front=False)
    if t == 1:
        # a long bench: the seat is a plank
        slab(a, Frame(f.x, s.y, f.w, s.dx, s.dy), seat, 8, mat)
    else:
        slab(a, s, seat, 8, mat)
    if t == 0:
        x, y = s.at(0.55, 0, seat)
        a.fill(poly([(x, y), (x + 14, y), (x + 10, y + 8)]), "ink", opacity=0.5)
    if t == 2:
        # bamboo: the seat is slats
        for i in range(1, 5):
            x0, y0 = s.at(i / 5, 0, seat)
            x1, y1 = s.at(i / 5, 1, seat)
            a.stroke(line_d([(x0, y0), (x1, y1)]), STRAW.dark, width=a.trim)
    legs(a, s, seat - 8, 6, mat, back=False)
    if t == 4:
        # a silk cushion on the seat
        cx, cy = s.at(0.5, 0.5, seat)
        a.path(ellipse_d(cx, cy, s.w * 0.36, 7), fill=LACQUER.base, stroke=LACQUER.dark, width=a.small)
        a.stud(cx, cy, 3)


@kind("armchair")
def armchair(a, look):
    t = look.tier
    f = frame_of(a, look)
    mat = [OLD, RATTAN, STRAW, CARVED, ROSEWOOD][t]
    rise = look.rise
    shadow_under(a, f, 0)
    seat = rise * 0.42
    s = f.inset(0.06, 0.06)
    panel_up(a, s, 0.92, 0.02, 0.98, seat, rise * 0.56, mat, thick=0.12)
    if t >= 3:
        bx, by = s.at(0.22, 0.92, seat + rise * 0.5)
        a.panel(bx, by, s.w * 0.56, rise * 0.34, mat, r=4, band=False)
        carve(a, bx, by, s.w * 0.56, rise * 0.34, mat, t)
    legs(a, s, seat, 7, mat, front=False)
    slab(a, s, seat, 10, mat)
    if t in (1, 2):
        for i in range(1, 6):
            x0, y0 = s.at(i / 6, 0, seat)
            x1, y1 = s.at(i / 6, 1, seat)
            a.stroke(line_d([(x0, y0), (x1, y1)]), STRAW.dark, width=a.trim)
    # arms on both sides
    for u in (0.0, 1.0):
        x0, y0 = s.at(u, 0.05, seat + rise * 0.22)
        x1, y1 = s.at(u, 0.92, seat + rise * 0.3)
        a.path(line_d([(x0, y0), (x1, y1)]), stroke=mat.dark, width=11)
        a.path(line_d([(x0, y0), (x1, y1)]), stroke=mat.base, width=7)
        post(a, x0, y0, y0 + rise * 0.22, 6, mat)
    legs(a, s, seat - 10, 7, mat, back=False)
    if t == 0:
        x, y = s.at(0.8, 0.05, seat + rise * 0.22)
        a.fill(ellipse_d(x, y + 8, 6, 10), "ink", opacity=0.5)
    if t >= 3:
        cx, cy = s.at(0.5, 0.45, seat)
        a.path(ellipse_d(cx, cy, s.w * 0.34, 8), fill=(INDIGO if t == 3 else LACQUER).base,
               stroke=(INDIGO if t == 3 else LACQUER).dark, width=a.small)


@kind("desk")
def desk(a, look):
    t = look.tier
    f = frame_of(a, look)
    mat = [OLD, WOOD, CAMPHOR, CARVED, ROSEWOOD][t]
    rise = look.rise
    shadow_under(a, f)
    top_up = rise * 0.7
    legs(a, f, top_up, 8, mat, front=False)
    slab(a, f, top_up, 12, mat)
    # a bank of drawers under the right end
    x, y = f.at(0.55, 0, top_up - 12)
    dw, dh = f.w * 0.41, top_up * 0.5
    a.panel(x, y, dw, dh, mat, band=False)
    for k in range(2):
        yy = y + 4 + k * dh / 2
        a.stroke(rrect_d(x + 4, yy, dw - 8, dh / 2 - 8, 2), mat.dark, width=a.trim)
        a.stud(x + dw / 2, yy + dh / 4 - 4, 2.5, GOLD if t >= 3 else BRONZE)
    legs(a, f, top_up - 12, 9, mat, back=False)
    # writing things: paper, a brush, an ink stone
    px, py = f.at(0.15, 0.3, top_up)
    a.path(poly([(px, py), (px + f.w * 0.3, py), (px + f.w * 0.3 + f.dx * 0.4, py + f.dy * 0.4),
                 (px + f.dx * 0.4, py + f.dy * 0.4)]), fill="paper_light", stroke="paper_shade", width=a.trim)
    if t >= 1:
        ix, iy = f.at(0.7, 0.5, top_up)
        a.path(rrect_d(ix - 10, iy - 6, 20, 8, 2), fill=ROOF.base, stroke=ROOF.dark, width=a.trim)
        a.stroke(line_d([(ix - 24, iy - 2), (ix - 4, iy - 12)]), WOOD.dark, width=a.small)
    if t >= 3:
        bx, by = f.at(0.88, 0.7, top_up)
        a.panel(bx - 8, by - 22, 14, 22, PORCELAIN, r=3, band=False, lip=False)
        for k in range(3):
            a.stroke(line_d([(bx - 5 + k * 4, by - 22), (bx - 7 + k * 5, by - 34)]), WOOD.dark, width=a.trim)


@kind("cabinet")
def cabinet(a, look):
    t = look.tier
    f = frame_of(a, look)
    mat = [OLD, PINE, CAMPHOR, CARVED, ROSEWOOD][t]
    rise = look.rise
    shadow_under(a, f)
    body = f.inset(0.02, 0.1)
    block(a, body, 10, rise * 0.9, mat)
    x, y = body.at(0, 0, 10 + rise * 0.9)
    w, h = body.w, rise * 0.9
    # two doors
    for k in range(2):
        dx = x + 6 + k * (w - 12) / 2
        a.stroke(rrect_d(dx + 2, y + 8, (w - 12) / 2 - 4, h - 16, 3), mat.dark, width=a.small)
        carve(a, dx + 6, y + 14, (w - 12) / 2 - 12, h * 0.35, mat, t)
        carve(a, dx + 6, y + h * 0.55, (w - 12) / 2 - 12, h * 0.3, mat, t)
    hx = x + w / 2
    if t == 0:
        # a door hanging open on one hinge
        a.fill(poly([(x + 6, y + 8), (x + 6 - 18, y + 16), (x + 6 - 18, y + h - 4), (x + 6, y + h - 8)]), mat.light)
        a.outline(poly([(x + 6, y + 8), (x + 6 - 18, y + 16), (x + 6 - 18, y + h - 4), (x + 6, y + h - 8)]), mat,
                  width=a.small)
    else:
        plate = [BRONZE, BRONZE, COPPER, GOLD, GOLD][t]
        a.path(rrect_d(hx - 10, y + h * 0.45, 20, 22, 4), fill=plate.base, stroke=plate.dark, width=a.trim)
        for k in (-1, 1):
            a.stud(hx + k * 5, y + h * 0.45 + 11, 2.5, plate)
    legs(a, body, 10, 8, mat, back=False, inset=0.02)
    if t >= 3:
        # a cornice on top
        cx0, cy0 = body.at(-0.02, 0, 10 + rise * 0.9)
        a.panel(cx0, cy0 - 10, body.w * 1.04, 10, mat, r=2, band=False)
        a.stroke(line_d([(cx0 + 4, cy0 - 5), (cx0 + body.w * 1.04 - 4, cy0 - 5)]), GOLD.base, width=a.trim)


@kind("bookshelf")
def bookshelf(a, look):
    t = look.tier
    f = frame_of(a, look)
    mat = WOODS[t]
    rise = look.rise
    shadow_under(a, f)
    body = f.inset(0.02, 0.25)
    shelves = [2, 1, 3, 4, 4][t]
    height = rise * (0.95 if t != 1 else 0.5)
    x, y = body.at(0, 0, height)
    # back and sides as a hollow box
    a.box(x, y, body.w, height, body.dx, body.dy, mat, band=False)
    a.fill(rrect_d(x + 6, y + 6, body.w - 12, height - 12, 0), mat.dark)
    for k in range(shelves + 1):
        sy = y + 6 + (height - 14) * k / shelves
        a.fill(rrect_d(x + 4, sy - 4, body.w - 8, 6, 0), mat.base)
        if k:
            books(a, x + 8, sy - 4, body.w - 16, (height - 14) / shelves - 8, t, k + 3 * look.level)
    a.outline(rrect_d(x, y, body.w, height, 0), mat, width=a.small)
    if t == 0:
        a.stroke(line_d([(x + body.w * 0.6, y + height * 0.45), (x + body.w * 0.9, y + height * 0.58)]), mat.dark,
                 width=a.small + 2)
    if t >= 3:
        a.panel(x - 4, y - 10, body.w + 8, 10, mat, r=2, band=False)
        a.dots([(x + 10, y - 5), (x + body.w - 10, y - 5)], 3)


@kind("basin")
def basin(a, look):
    t = look.tier
    f = frame_of(a, look)
    mat = [OLD, WOOD, PINE, CARVED, ROSEWOOD][t]
    bowl = [OLD, WOOD, COPPER, PORCELAIN, SILVER][t]
    rise = look.rise
    shadow_under(a, f, 0)
    top = rise * 0.55
    cx, cy = f.at(0.5, 0.5)
    # a three-legged stand, the back leg rising to a towel rail
    bx, by = f.at(0.5, 0.9)
    post(a, bx, by - rise * (0.95 if t >= 1 else 0.6), by, 6, mat, turned=True)
    if t >= 1:
        a.panel(bx - f.w * 0.3, by - rise * 0.92, f.w * 0.6, 6, mat, r=3, band=False, lip=False)
        towel = [PAPER, PAPER, INDIGO, PAPER, ROSE][t]
        a.path(rrect_d(bx - f.w * 0.22, by - rise * 0.9, f.w * 0.3, rise * 0.28, 3), fill=towel.light,
               stroke=towel.dark, width=a.trim)
    for u in (0.12, 0.88):
        x, y = f.at(u, 0.2)
        a.path(line_d([(x, y), (cx, cy - top)]), stroke=mat.dark, width=9)
        a.path(line_d([(x, y), (cx, cy - top)]), stroke=mat.base, width=5)
    rx = f.w * 0.42
    ry = rx * 0.35
    a.path(f"M {num(cx - rx)} {num(cy - top - 4)} Q {num(cx)} {num(cy - top + ry * 2.4)} {num(cx + rx)} {num(cy - top - 4)} Z",
           fill=bowl.base, stroke=bowl.dark, width=a.small)
    a.path(ellipse_d(cx, cy - top - 4, rx, ry), fill=bowl.dark, stroke=bowl.dark, width=a.small)
    a.fill(ellipse_d(cx, cy - top - 2, rx * 0.82, ry * 0.7), GLASS.light if t else "stone")
    if t >= 3:
        a.stroke(f"M {num(cx - rx * 0.7)} {num(cy - top + 4)} Q {num(cx)} {num(cy - top + 14)} {num(cx + rx * 0.7)} "
                 f"{num(cy - top + 4)}", INDIGO.base if t == 3 else GOLD.base, width=a.trim)
    if t == 0:
        a.fill(poly([(cx + rx * 0.4, cy - top), (cx + rx * 0.7, cy - top - 2), (cx + rx * 0.5, cy - top + 10)]), "ink",
               opacity=0.5)


@kind("screen")
def screen(a, look):
    """A folding screen of four leaves along its row, zigzagging."""
    t = look.tier
    f = frame_of(a, look)
    mat = [OLD, STRAW, WOOD, ROSEWOOD, MARBLE][t]
    leaf_mat = [PAPER_TORN, STRAW, PAPER, Mat("rose", base="rose_light", light="cream"), JADE][t]
    rise = look.rise
    shadow_under(a, f, 2)
    n = 4
    height = rise * 0.95
    for i in range(n):
        u0, u1 = i / n, (i + 1) / n
        v0, v1 = (0.15, 0.85) if i % 2 == 0 else (0.85, 0.15)
        p0 = f.at(u0, v0)
        p1 = f.at(u1, v1)
        quad = [(p0[0], p0[1] - height), (p1[0], p1[1] - height), p1, p0]
        a.path(poly(quad), fill=mat.base, stroke=mat.dark, width=a.small)
        inner = [(p0[0] + 5, p0[1] - height + 7), (p1[0] - 5, p1[1] - height + 7), (p1[0] - 5, p1[1] - 14),
                 (p0[0] + 5, p0[1] - 14)]
        a.path(poly(inner), fill=leaf_mat.base, stroke=mat.dark, width=a.trim)
        mx, my = (p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2 - height * 0.5
        if t == 0 and i in (1, 2):
            a.fill(ellipse_d(mx + 3, my - 10, 7, 12), "ink", opacity=0.55)
        elif t == 1:
            for k in range(1, 6):
                yy = my - height * 0.4 + k * height * 0.14
                a.stroke(line_d([(p0[0] + 6, yy + (p1[1] - p0[1]) * 0.5), (p1[0] - 6, yy - (p1[1] - p0[1]) * 0.1)]),
                         STRAW.dark, width=a.trim)
        elif t == 2:
            a.stroke(line_d([(p0[0] + 8, my + 20), ((p0[0] + p1[0]) / 2, my - 10), (p1[0] - 8, my + 12)]), JADE.dark,
                     width=a.trim)
        elif t == 3:
            blossom(a, mx, my - 6, 8, ROSE)
            a.stroke(f"M {num(mx - 10)} {num(my + 20)} q 6 -14 10 -20", LEAF.dark, width=a.trim)
        else:
            a.stroke(ellipse_d(mx, my, 8, 14), GOLD.base, width=a.trim)
            a.fill(ellipse_d(mx, my, 3, 5), "cream")
    for i in range(n + 1):
        v = 0.15 if i % 2 == 0 else 0.85
        x, y = f.at(i / n, v)
        post(a, x, y - height - 4, y + 2, 6, mat)
        if t >= 3:
            a.stud(x, y - height - 6, 3)


PAPER_TORN = Mat("paper", dark="wood_light", base="paper_shade", light="paper")


# --- kitchen ------------------------------------------------------------------------------
@kind("diningset")
def diningset(a, look):
    """A table and its benches in the dining hall: a rickety table with crates, a square
    table with long benches, an eight-seat table with stools; bowls laid."""
    level = look.level
    mat = [OLD, WOOD, CARVED][level - 1]
    f = frame_of(a, look, depth=0.3)
    shadow_under(a, f, 2)
    tf = f.inset(0.18, 0.25)
    top_up = a.h * 0.32
    # the far bench
    bench_mat = mat
    def bench(v, up):
        bf = Frame(f.x + f.w * 0.1, f.y + f.dy * v, f.w * 0.8, 0, f.dy * 0.18)
        legs(a, bf, up, 5, bench_mat, front=False)
        slab(a, bf, up, 7, bench_mat, band=False)
        legs(a, bf, up - 7, 6, bench_mat, back=False)
    if level == 1:
        # a crate to sit on at the far side
        cf = Frame(f.x + f.w * 0.4, f.y + f.dy * 0.82, f.w * 0.2, 0, f.dy * 0.16)
        block(a, cf, 0, a.h * 0.18, OLD, band=False)
    else:
        bench(0.8, a.h * 0.2)
    legs(a, tf, top_up, 8, mat, front=False)
    slab(a, tf, top_up, 10, mat)
    if level == 1:
        x, y = tf.at(0.65, 0, top_up)
        a.fill(poly([(x, y), (x + 20, y), (x + 12, y + 8)]), "ink", opacity=0.5)
    legs(a, tf, top_up - 10, 9, mat, back=False, turned=level == 3)
    if level == 3:
        x, y = tf.at(0.05, 0, top_up - 10)
        a.panel(x, y, tf.w * 0.9, 8, mat, band=False, lip=False)
        carve(a, x, y, tf.w * 0.9, 8, mat, 2)
    # bowls and chopsticks
    count = [2, 4, 6][level - 1]
    ware = [CLAY, PORCELAIN, PORCELAIN][level - 1]
    for i in range(count):
        u = (i % (count // 2 or 1) + 0.5) / max(1, count // 2) if count > 1 else 0.5
        v = 0.3 if i < count // 2 else 0.72
        x, y = tf.at(0.1 + 0.8 * u, v, top_up)
        a.path(f"M {num(x - 9)} {num(y - 6)} Q {num(x)} {num(y + 6)} {num(x + 9)} {num(y - 6)} Z", fill=ware.base,
               stroke=ware.dark, width=a.trim)
        a.fill(ellipse_d(x, y - 6, 8, 2.5), "paper_light" if level > 1 else "clay_dark")
        if level == 3:
            a.stroke(f"M {num(x - 6)} {num(y - 2)} Q {num(x)} {num(y + 2)} {num(x + 6)} {num(y - 2)}", INDIGO.base,
                     width=max(1.0, a.trim * 0.7))
    if level >= 2:
        x, y = tf.at(0.5, 0.5, top_up)
        a.path(ellipse_d(x, y - 4, 16, 6), fill=ware.base, stroke=ware.dark, width=a.trim)
        a.fill(ellipse_d(x, y - 5, 11, 3.5), LEAF.base)
    if level == 1:
        cf = Frame(f.x + f.w * 0.36, f.y, f.w * 0.28, 0, f.dy * 0.16)
        block(a, cf, 0, a.h * 0.2, OLD, band=False)
    else:
        bench(0.0, a.h * 0.22)


@kind("stove")
def stove(a, look):
    """The hearth: a block of mud, stone or red brick with two wok holes, a pot steaming,
    the fire door glowing; a chimney flue at the back."""
    level = look.level
    mat = [CLAY, STONE, Mat("clay", dark="clay_dark", base="lacquer_dark", light="clay")][level - 1]
    f = frame_of(a, look, depth=0.3)
    shadow_under(a, f, 2)
    height = a.h * 0.42
    # the flue at the back left
    fx, fy = f.at(0.16, 0.8, 0)
    a.panel(fx - 20, 8, 40, fy - 8 - height * 0.5, mat, band=False)
    if level == 3:
        for yy in range(20, int(fy - height * 0.5), 16):
            a.stroke(line_d([(fx - 18, yy), (fx + 18, yy)]), "clay_dark", width=a.trim)
    block(a, f, 0, height, mat)
    x, y = f.at(0, 0, height)
    if level == 2:
        for row in range(3):
            for col in range(6):
                xx = x + 4 + col * (f.w - 8) / 6 + (12 if row % 2 else 0)
                if xx + (f.w - 8) / 6 - 4 > x + f.w:
                    continue
                a.stroke(rrect_d(xx, y + 4 + row * height / 3, (f.w - 8) / 6 - 4, height / 3 - 6, 3), STONE.dark,
                         width=a.trim)
    elif level == 3:
        for row in range(int(height / 14)):
            yy = y + 6 + row * 14
            a.stroke(line_d([(x + 2, yy), (x + f.w - 2, yy)]), "clay_dark", width=a.trim)
        a.panel(x - 4, y - 8, f.w + 8, 10, STONE, r=2, band=False)
    else:
        a.stroke(line_d([(x + f.w * 0.7, y + 8), (x + f.w * 0.76, y + height * 0.5), (x + f.w * 0.72, y + height - 6)]),
                 "clay_dark", width=a.small)
    # fire doors
    for u in (0.28, 0.68):
        dx, dy = f.at(u, 0, height * 0.2)
        a.path(f"M {num(dx - 16)} {num(dy)} V {num(dy - 18)} Q {num(dx)} {num(dy - 34)} {num(dx + 16)} {num(dy - 18)} "
               f"V {num(dy)} Z", fill="ink", stroke=mat.dark, width=a.small)
        a.fill(ellipse_d(dx, dy - 6, 10, 6), "gold")
        a.fill(ellipse_d(dx, dy - 5, 5, 3), "signal")
    # the woks and a pot with its lid
    for u, pot in ((0.32, True), (0.72, level >= 2)):
        px, py = f.at(u, 0.55, height)
        a.path(ellipse_d(px, py, f.w * 0.16, f.w * 0.05), fill="ink", stroke=mat.dark, width=a.small)
        if pot:
            ware = IRON
            a.path(f"M {num(px - f.w * 0.15)} {num(py - 2)} Q {num(px)} {num(py + 14)} {num(px + f.w * 0.15)} {num(py - 2)}",
                   fill=ware.base, stroke=ware.dark, width=a.small)
            a.path(ellipse_d(px, py - 4, f.w * 0.14, f.w * 0.045), fill=WOOD.base if level < 3 else WOOD.light,
                   stroke=WOOD.dark, width=a.small)
            a.stud(px, py - 8, 4, WOOD)
            a.stroke(f"M {num(px)} {num(py - 14)} c -8 -8 8 -12 0 -22 c -6 -6 6 -10 2 -16", "stone_light",
                     width=a.small)
    if level >= 2:
        # firewood stacked beside
        for i in range(3):
            bx, by = f.at(0.9, 0.1, 8 + i * 8)
            a.path(ellipse_d(bx, by, 12, 5), fill=WOOD.light, stroke=WOOD.dark, width=a.trim)


@kind("rack")
def rack(a, look):
    """A rack against the wall: vegetables on shelves, or bowls and plates stacked."""
    level = look.level
    mat = [STRAW, WOOD, CARVED][level - 1]
    bowls = look.variant == "bowls"
    f = frame_of(a, look, depth=0.15)
    shadow_under(a, f, 0)
    shelves = [2, 3, 4][level - 1] if not bowls else [2, 3, 3][level - 1]
    top = 10
    x0, x1 = f.x + 4, f.x + f.w - 4
    bottom = f.y
    for x in (x0 + 4, x1 - 4):
        post(a, x, top, bottom, 8, mat, turned=level == 3)
    for k in range(shelves):
        sy = bottom - 14 - k * (bottom - top - 56) / max(1, shelves - 1)
        a.panel(x0, sy - 8, x1 - x0, 8, mat, r=2, band=False, lip=False)
        if mat is STRAW:
            for i in range(1, 6):
                a.stroke(line_d([(x0 + (x1 - x0) * i / 6, sy - 8), (x0 + (x1 - x0) * i / 6, sy)]), STRAW.dark,
                         width=a.trim)
        if k == shelves - 1 and not bowls and level == 1:
            continue
        cx = x0 + 10
        while cx < x1 - 14:
            if bowls:
                n = 2 + (level > 1)
                ware = [CLAY, PORCELAIN, PORCELAIN][level - 1]
                for j in range(n):
                    yy = sy - 8 - j * 6
                    a.path(f"M {num(cx - 10)} {num(yy - 6)} Q {num(cx)} {num(yy + 4)} {num(cx + 10)} {num(yy - 6)} Z",
                           fill=ware.base, stroke=ware.dark, width=a.trim)
                if level == 3:
                    a.stroke(line_d([(cx - 7, sy - 12), (cx + 7, sy - 12)]), INDIGO.base, width=a.trim)
                cx += 24
            else:
                kind_ = int(cx + k * 3) % 3
                if kind_ == 0:  # a cabbage
                    a.path(ellipse_d(cx, sy - 14, 10, 9), fill=LEAF.light, stroke=LEAF.dark, width=a.trim)
                    a.stroke(f"M {num(cx - 6)} {num(sy - 14)} q 6 -6 12 0", LEAF.dark, width=a.trim)
                elif kind_ == 1:  # radishes
                    a.path(f"M {num(cx - 6)} {num(sy - 16)} q 6 18 12 0 Z", fill="cream", stroke="stone", width=a.trim)
                    a.stroke(line_d([(cx, sy - 16), (cx - 3, sy - 26)]), LEAF.base, width=a.small)
                else:  # a gourd
                    a.path(ellipse_d(cx, sy - 12, 9, 7), fill="straw", stroke=STRAW.dark, width=a.trim)
                    a.path(ellipse_d(cx + 2, sy - 21, 5, 5), fill="straw", stroke=STRAW.dark, width=a.trim)
                cx += 22
    if level == 3:
        a.panel(x0 - 4, top - 6, x1 - x0 + 8, 10, mat, r=3, band=False)
        carve(a, x0, top - 6, x1 - x0, 10, mat, 3)


# --- the halls' tables -----------------------------------------------------------------
def altar_table(a, look, offerings=True):
    """A long offering table; from the third level a cloth hangs in front, and fruit,
    a censer and candles stand on it."""
    t = look.tier
    mats = {"room8_shrine": [OLD, WOOD, LACQUER, CARVED, ROSEWOOD], "room9_woodtable": [OLD, WOOD, PINE, CARVED, ROSEWOOD]}
    mat = mats[look.family][t]
    f = frame_of(a, look, depth=0.28)
    shadow_under(a, f, 2)
    top_up = a.h * 0.5
    legs(a, f, top_up, 10, mat, front=False)
    slab(a, f, top_up, 12, mat)
    # the raised scroll ends of an altar table
    if t >= 1:
        for u, k in ((0, -1), (1, 1)):
            x, y = f.at(u, 0, top_up)
            a.path(f"M {num(x)} {num(y)} q {num(k * 10)} -2 {num(k * 12)} -12", stroke=mat.dark, width=8)
            a.path(f"M {num(x)} {num(y)} q {num(k * 10)} -2 {num(k * 12)} -12", stroke=mat.base, width=4)
    legs(a, f, top_up - 12, 11, mat, back=False, turned=t >= 3)
    if t >= 2 and look.family == "room8_shrine":
        # an altar cloth over the front
        x, y = f.at(0.15, 0, top_up - 12)
        cloth = [LACQUER, LACQUER, JADE, LACQUER, GOLD][t]
        a.path(poly([(x, y), (x + f.w * 0.7, y), (x + f.w * 0.66, y + top_up * 0.75), (x + f.w * 0.04, y + top_up * 0.75)]),
               fill=cloth.base, stroke=cloth.dark, width=a.small)
        a.stroke(line_d([(x + f.w * 0.05, y + top_up * 0.6), (x + f.w * 0.65, y + top_up * 0.6)]), GOLD.base,
                 width=a.trim * 1.5)
        blossom(a, x + f.w * 0.35, y + top_up * 0.32, 12, GOLD)
    elif t >= 3:
        x, y = f.at(0.08, 0, top_up - 12)
        a.panel(x, y, f.w * 0.84, 14, mat, band=False, lip=False)
        carve(a, x, y, f.w * 0.84, 14, mat, t)
    if not offerings:
        # a book box and a scroll on the library's table
        x, y = f.at(0.2, 0.4, top_up)
        a.panel(x, y - 14, f.w * 0.26, 14, INDIGO, r=2, band=False)
        a.stroke(line_d([(x + 4, y - 7), (x + f.w * 0.26 - 4, y - 7)]), "paper_light", width=a.trim)
        x, y = f.at(0.6, 0.5, top_up)
        a.path(rrect_d(x, y - 9, f.w * 0.26, 9, 4), fill="paper_light", stroke="paper_shade", width=a.trim)
        if t >= 2:
            a.path(ellipse_d(x + f.w * 0.3, y - 6, 6, 6), fill=LACQUER.base, stroke=LACQUER.dark, width=a.trim)
        return
    # offerings
    for u, fruit in ((0.22, "robe"), (0.78, "lacquer_light")):
        x, y = f.at(u, 0.5, top_up)
        a.path(ellipse_d(x, y - 2, 16, 5), fill=PORCELAIN.base, stroke=PORCELAIN.dark, width=a.trim)
        for k, (ox, oy) in enumerate(((-6, -8), (6, -8), (0, -15))):
            if t == 0 and k == 2:
                continue
            a.path(ellipse_d(x + ox, y + oy, 7, 7), fill=fruit, stroke="robe_dark" if fruit == "robe" else "lacquer_dark",
                   width=a.trim)
    x, y = f.at(0.5, 0.55, top_up)
    bowl = [CLAY, BRONZE, BRONZE, GOLD, GOLD][t]
    a.path(f"M {num(x - 14)} {num(y - 10)} Q {num(x)} {num(y + 6)} {num(x + 14)} {num(y - 10)} Z", fill=bowl.base,
           stroke=bowl.dark, width=a.small)
    for k in (-4, 0, 4):
        a.stroke(line_d([(x + k, y - 10), (x + k * 1.3, y - 30)]), LACQUER.dark, width=a.trim * 1.5)
        a.fill(ellipse_d(x + k * 1.3, y - 30, 2, 2), "signal")


@kind("altar")
def altar(a, look):
    altar_table(a, look, offerings=True)


@kind("teatable")
def teatable(a, look):
    t = look.tier
    mat = [OLD, STRAW, WOOD, CARVED, ROSEWOOD][t]
    ware = [CLAY, CLAY, JADE, ROSEWOOD, PORCELAIN][t]
    f = frame_of(a, look, depth=0.3)
    shadow_under(a, f, 2)
    top_up = a.h * 0.38
    legs(a, f, top_up, 8, mat, front=False)
    slab(a, f, top_up, 10, mat)
    if t == 1:
        for i in range(1, 8):
            x0, y0 = f.at(i / 8, 0, top_up)
            x1, y1 = f.at(i / 8, 1, top_up)
            a.stroke(line_d([(x0, y0), (x1, y1)]), STRAW.dark, width=a.trim)
    legs(a, f, top_up - 10, 9, mat, back=False)
    # the pot and cups
    px, py = f.at(0.38, 0.55, top_up)
    body = Body("pot", px, py, 22, 15)
    draw_body(a, body, ware, lip=False)
    a.path(f"M {num(px + 14)} {num(py - 12)} q 12 -2 14 -12", stroke=ware.dark, width=a.small + 2)
    a.stud(px, py - 24, 3, ware)
    for k in range(2 + min(t, 2)):
        x, y = f.at(0.62 + 0.1 * k, 0.35 + 0.1 * (k % 2), top_up)
        a.path(rrect_d(x - 5, y - 9, 10, 9, 3), fill=ware.base, stroke=ware.dark, width=a.trim)
    if t >= 3:
        x, y = f.at(0.15, 0.3, top_up)
        a.path(ellipse_d(x, y - 3, 12, 4), fill=PORCELAIN.base, stroke=PORCELAIN.dark, width=a.trim)


@kind("donation")
def donation_box(a, look):
    """The merit box before the guardian: a chest with a coin slot in its lid."""
    t = look.tier
    mat = [OLD, PINE, IRON, Mat("wood", base="wood", dark="wood_dark", light="wood_light"), LACQUER][t]
    f = frame_of(a, look, depth=0.3)
    shadow_under(a, f, 2)
    body = f.inset(0.05, 0.05)
    height = a.h * 0.5
    block(a, body, 6, height, mat)
    x, y = body.at(0, 0, 6 + height)
    w = body.w
    band = [None, IRON, SILVER, COPPER, GOLD][t]
    if band:
        for u in (0.12, 0.88):
            a.fill(rrect_d(x + w * u - 5, y, 10, height, 0), band.base)
            a.stroke(rrect_d(x + w * u - 5, y, 10, height, 0), band.dark, width=a.trim)
            a.dots([(x + w * u, y + height * 0.3), (x + w * u, y + height * 0.7)], 2.2, band)
    if t == 0:
        a.stroke(line_d([(x + w * 0.3, y + 6), (x + w * 0.4, y + height * 0.6)]), mat.dark, width=a.small)
    # the front: a lotus sign (a plain board at first)
    cx, cy = x + w / 2, y + height * 0.5
    plate = [OLD, WOOD, SILVER, GOLD, GOLD][t]
    a.path(rrect_d(cx - w * 0.22, cy - height * 0.3, w * 0.44, height * 0.6, 6), fill=plate.light, stroke=plate.dark,
           width=a.small)
    if t >= 1:
        for k in range(5):
            ang = math.radians(180 + k * 45)
            a.path(ellipse_d(cx + math.cos(ang) * 9, cy + 4 + math.sin(ang) * 9, 5, 8), fill=ROSE.base if t >= 3 else
                   plate.base, stroke=plate.dark, width=a.trim)
    # the slot in the lid
    sx, sy = body.at(0.5, 0.5, 6 + height)
    a.path(rrect_d(sx - w * 0.2, sy - 3, w * 0.4, 6, 3), fill="ink", stroke=mat.dark, width=a.trim)
    if t == 4:
        # a coin on the lid, a gilt knot
        a.stud(sx + w * 0.28, sy + 2, 5, COPPER)
        a.dots([(x + 6, y + 6), (x + w - 6, y + 6)], 3.5)


# --- the sutra library ---------------------------------------------------------------------
@kind("sutradesk")
def sutra_desk(a, look):
    """A low copying desk for kneeling at: the sutra being copied, brush and ink stone,
    a cushion before it."""
    t = look.tier
    mat = [OLD, WOOD, PINE, CARVED, ROSEWOOD][t]
    f = frame_of(a, look, depth=0.32)
    shadow_under(a, f, 0)
    df = f.inset(0.08, 0.3)
    df = Frame(df.x, df.y, df.w, df.dx, df.dy * 1.4)
    top_up = a.h * 0.42
    legs(a, df, top_up, 8, mat, front=False)
    slab(a, df, top_up, 9, mat)
    if t == 0:
        x, y = df.at(0.75, 0, top_up)
        a.fill(poly([(x, y), (x + 18, y), (x + 10, y + 8)]), "ink", opacity=0.5)
    legs(a, df, top_up - 9, 8, mat, back=False, turned=t >= 3)
    if t >= 3:
        x, y = df.at(0.06, 0, top_up - 9)
        a.panel(x, y, df.w * 0.88, 8, mat, band=False, lip=False)
        carve(a, x, y, df.w * 0.88, 8, mat, t)
    # paper unrolled with columns of writing
    px, py = df.at(0.2, 0.15, top_up)
    w = df.w * 0.46
    d = abs(df.dy) * 0.7
    a.path(poly([(px, py), (px + w, py), (px + w, py - d), (px, py - d)]), fill="paper_light", stroke="paper_shade",
           width=a.trim)
    for k in range(5 if t else 2):
        x = px + w - 8 - k * (w - 12) / 5
        a.stroke(line_d([(x, py - d + 4), (x, py - 6)]), "ink", width=max(1.0, a.trim * 0.7))
    a.path(rrect_d(px - 4, py - d - 2, 6, d + 4, 2), fill=WOOD.base, stroke=WOOD.dark, width=a.trim)
    ix, iy = df.at(0.8, 0.5, top_up)
    stone = ROOF if t < 4 else JADE
    a.path(rrect_d(ix - 10, iy - 6, 20, 9, 2), fill=stone.base, stroke=stone.dark, width=a.trim)
    a.fill(ellipse_d(ix - 2, iy - 2, 5, 2), "ink")
    a.stroke(line_d([(ix - 20, iy - 2), (ix - 6, iy - 14)]), WOOD.dark, width=a.small)
    # the cushion in front
    cushion = [STRAW, JADE, INDIGO, ROSE, LACQUER][t]
    cx, cy = f.at(0.5, 0.1, 0)
    a.path(ellipse_d(cx, cy - 6, f.w * 0.2, 7), fill=cushion.base, stroke=cushion.dark, width=a.small)
    a.fill(ellipse_d(cx - f.w * 0.06, cy - 8, f.w * 0.08, 2.5), cushion.light)


@kind("bookcase")
def bookcase(a, look):
    """A tall case of sutras against the library's wall: rows of boxed books and scrolls
    behind, from one broken shelf to a carved case with doors half open."""
    t = look.tier
    mat = [OLD, WOOD, PINE, CARVED, ROSEWOOD][t]
    f = frame_of(a, look, depth=0.12)
    shadow_under(a, f, 0)
    height = a.h - 24 if t != 1 else a.h * 0.45
    x, y, w = f.x + 4, f.y - height, f.w - 8
    a.box(x, y, w, height, 0, f.dy, mat, band=False)
    a.fill(rrect_d(x + 8, y + 8, w - 16, height - 16, 0), mat.dark)
    shelves = [3, 2, 4, 5, 5][t]
    for k in range(shelves + 1):
        sy = y + 8 + (height - 18) * k / shelves
        a.fill(rrect_d(x + 6, sy - 4, w - 12, 7, 0), mat.base)
        a.stroke(line_d([(x + 6, sy + 3), (x + w - 6, sy + 3)]), mat.dark, width=a.trim)
        if k:
            books(a, x + 10, sy - 4, w - 20, (height - 18) / shelves - 8, t, k + 7 * look.level + (look.variant == "right"))
    a.outline(rrect_d(x, y, w, height, 0), mat)
    if t == 0:
        # a shelf fallen askew
        sy = y + 8 + (height - 18) * 2 / 3
        a.path(poly([(x + 8, sy - 14), (x + w * 0.7, sy + 6), (x + w * 0.7, sy + 12), (x + 8, sy - 8)]), fill=mat.base,
               stroke=mat.dark, width=a.small)
    if t >= 3:
        # a cornice and base, gilt studs
        a.panel(x - 6, y - 14, w + 12, 14, mat, r=2, band=False)
        a.panel(x - 4, f.y - 10, w + 8, 10, mat, r=2, band=False)
        carve(a, x - 6, y - 14, w + 12, 14, mat, t)
    if t == 4:
        # a door open on each side, latticed
        for side in (0, 1):
            dx = x - 22 if side == 0 else x + w
            a.path(poly([(dx, y + 10), (dx + 22, y + 4), (dx + 22, y + height - 4), (dx, y + height - 12)]),
                   fill=mat.base, stroke=mat.dark, width=a.small)
            for k in range(1, 5):
                yy = y + 8 + (height - 16) * k / 5
                a.stroke(line_d([(dx + 2, yy), (dx + 20, yy - 3)]), GOLD.base, width=a.trim)


# --- the main hall's instruments --------------------------------------------------------
@kind("ritual")
def ritual(a, look):
    """Ritual implements on a low stand: a hand bell and a vajra, a singing bowl on its
    cushion; wood, bronze, silver, the vajra crossed, gilt."""
    t = look.tier
    metal = [WOOD, BRONZE, SILVER, BRONZE, GOLD][t]
    f = frame_of(a, look, depth=0.3)
    shadow_under(a, f, 0)
    stand = [OLD, WOOD, CARVED, ROSEWOOD, LACQUER][t]
    top_up = a.h * 0.2
    legs(a, f, top_up, 5, stand, front=False)
    slab(a, f, top_up, 7, stand, band=False)
    legs(a, f, top_up - 7, 6, stand, back=False)
    # the singing bowl
    bx, by = f.at(0.3, 0.5, top_up)
    a.path(ellipse_d(bx, by - 2, 15, 5), fill=LACQUER.base if t else STRAW.base, stroke="wood_dark", width=a.trim)
    a.path(f"M {num(bx - 13)} {num(by - 14)} Q {num(bx)} {num(by + 4)} {num(bx + 13)} {num(by - 14)} Z",
           fill=metal.base, stroke=metal.dark, width=a.small)
    a.path(ellipse_d(bx, by - 14, 13, 3.5), fill=metal.dark)
    a.fill(ellipse_d(bx - 5, by - 9, 3, 2), metal.light)
    # the bell with its handle
    hx, hy = f.at(0.72, 0.45, top_up)
    a.path(f"M {num(hx - 10)} {num(hy - 2)} Q {num(hx - 10)} {num(hy - 22)} {num(hx)} {num(hy - 22)} Q {num(hx + 10)} "
           f"{num(hy - 22)} {num(hx + 10)} {num(hy - 2)} Z", fill=metal.base, stroke=metal.dark, width=a.small)
    a.fill(ellipse_d(hx - 4, hy - 14, 2.5, 5), metal.light)
    a.path(line_d([(hx, hy - 22), (hx, hy - 36)]), stroke=metal.dark, width=6)
    a.path(line_d([(hx, hy - 22), (hx, hy - 36)]), stroke=metal.base, width=3)
    if t >= 3:
        # the vajra laid before them: two five-pronged ends
        vx, vy = f.at(0.5, 0.15, top_up)
        a.path(line_d([(vx - 14, vy - 3), (vx + 14, vy - 3)]), stroke=metal.dark, width=6)
        a.path(line_d([(vx - 14, vy - 3), (vx + 14, vy - 3)]), stroke=metal.light, width=2.5)
        for k in (-1, 1):
            a.path(ellipse_d(vx + k * 16, vy - 3, 5, 5), fill=metal.base, stroke=metal.dark, width=a.trim)
        a.stud(vx, vy - 3, 3.5, GOLD if t == 4 else metal)
    if t == 0:
        a.fill(poly([(bx + 4, by - 12), (bx + 12, by - 13), (bx + 8, by - 6)]), "ink", opacity=0.5)


@kind("drum")
def drum(a, look):
    """The hall's drum on its stand: a little hide drum, a big one, painted, a dragon
    coiled round the frame, gilt studs and a gilt frame."""
    t = look.tier
    frame_mat = [OLD, WOOD, LACQUER, CARVED, LACQUER][t]
    body = [WOOD, WOOD, LACQUER, LACQUER, LACQUER][t]
    cx, foot = a.w / 2, a.h - 6
    a.shadow(cx, foot, a.w * 0.42, 6)
    size = [0.28, 0.36, 0.36, 0.38, 0.38][t] * a.w
    cy = foot - a.h * 0.46
    # the stand: two posts and a cross bar
    for k in (-1, 1):
        x = cx + k * size * 1.08
        post(a, x, cy - size * 0.9, foot, 10, frame_mat, turned=t >= 2)
        a.panel(x - 14, foot - 8, 28, 8, frame_mat, r=3, band=False)
    a.panel(cx - size * 1.2, cy - size * 1.0, size * 2.4, 10, frame_mat, r=4, band=False)
    if t >= 3:
        # a dragon along the top bar
        a.path(f"M {num(cx - size * 1.1)} {num(cy - size * 1.05)} c {num(size * 0.3)} {num(-size * 0.4)} "
               f"{num(size * 0.6)} {num(size * 0.2)} {num(size * 1.1)} 0 s {num(size * 0.8)} {num(-size * 0.3)} "
               f"{num(size * 1.1)} {num(size * 0.1)}", stroke=GOLD.dark, width=9)
        a.path(f"M {num(cx - size * 1.1)} {num(cy - size * 1.05)} c {num(size * 0.3)} {num(-size * 0.4)} "
               f"{num(size * 0.6)} {num(size * 0.2)} {num(size * 1.1)} 0 s {num(size * 0.8)} {num(-size * 0.3)} "
               f"{num(size * 1.1)} {num(size * 0.1)}", stroke=GOLD.light if t == 4 else GOLD.base, width=5)
        a.path(ellipse_d(cx + size * 1.05, cy - size * 1.0, 7, 6), fill=GOLD.base, stroke=GOLD.dark, width=a.trim)
    # the drum: a barrel seen from the front, its head facing us
    a.solid(ellipse_d(cx, cy, size * 1.0, size * 0.92), body)
    a.path(ellipse_d(cx, cy, size * 0.82, size * 0.78), fill="paper_shade" if t < 2 else "paper", stroke=body.dark,
           width=a.small)
    a.fill(ellipse_d(cx - size * 0.25, cy - size * 0.3, size * 0.3, size * 0.16), "paper_light")
    studs = [8, 12, 16, 18, 20][t]
    stud_mat = [OLD, BRONZE, BRONZE, GOLD, GOLD][t]
    for i in range(studs):
        ang = 2 * math.pi * i / studs
        a.stud(cx + math.cos(ang) * size * 0.9, cy + math.sin(ang) * size * 0.85, 2.5 + t * 0.4, stud_mat)
    if t >= 2:
        # a painted emblem on the head: a wheel, then a coiled dragon's pearl, then gilt
        a.stroke(ellipse_d(cx, cy, size * 0.4, size * 0.38), LACQUER.base, width=a.small)
        for k in range(3):
            ang = math.radians(k * 120 + 30)
            a.path(f"M {num(cx)} {num(cy)} q {num(math.cos(ang) * size * 0.3)} {num(math.sin(ang) * size * 0.1)} "
                   f"{num(math.cos(ang + 1) * size * 0.38)} {num(math.sin(ang + 1) * size * 0.36)}",
                   stroke=(GOLD if t == 4 else LACQUER).base, width=a.small)
        a.stud(cx, cy, 5, GOLD)
    if t == 0:
        a.stroke(line_d([(cx + size * 0.1, cy - size * 0.5), (cx + size * 0.25, cy), (cx + size * 0.15, cy + size * 0.3)]),
                 WOOD.dark, width=a.small)
    # a mallet leaning on the stand
    mx = cx + size * 1.08
    a.path(line_d([(mx - 6, foot - 6), (mx - 22, cy + size * 0.2)]), stroke=WOOD.dark, width=7)
    a.path(line_d([(mx - 6, foot - 6), (mx - 22, cy + size * 0.2)]), stroke=WOOD.light, width=3)
    a.stud(mx - 22, cy + size * 0.2, 6, LACQUER if t >= 2 else WOOD)


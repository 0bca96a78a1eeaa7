"""Head icons: each person's own head, face, hair and hat over the top of its clothes, in
a round medallion of the Icon atlas (120 x 120). The visitor kinds' ("head_actor_" ...,
the tables' spriteHeadName) and the monks' and retainers' ("head_" + id) are the same
drawings as their figures, so a face in a list is the figure on the map."""
import re

from compose import compose
from figkit import P, tones

SIZE = 120
# Whose heads are drawn here: the visitor kinds, and the monks and retainers.
HEADS_OF = ("actor_", "monk_")
# The parts of the bust, and the parts that set how large the head is drawn.
BUST = ["hair_long", "chest", "arm_l", "arm_r", "tail", "head", "face", "beard", "hair", "hat"]
CROWN = ["head", "hair", "hat", "tail"]
HEAD_WIDTH = 66   # the head's drawn width in the icon, unless what is worn on it is wider
CROWN_WIDTH = 104  # the most that hair and hat may span
CROWN_HEIGHT = 88  # from the top of the hat to the chin
CROWN_TOP = 12     # the highest the hat may reach
FACE_AT = (60, 60)  # where the head's middle lands


def icon_name(key):
    """The tables' name of a person's head icon."""
    return f"head_{key}" if key.startswith("actor_") else f"head_{key.split('_')[1]}"


def box(svgs):
    """The drawn-pixel box around nested SVGs placed by compose()."""
    xs, ys = [], []
    for text in svgs:
        m = re.match(r'<svg x="([-\d.]+)" y="([-\d.]+)" xmlns="[^"]*" width="([\d.]+)" height="([\d.]+)"', text)
        x, y, w, h = map(float, m.groups())
        xs += [x, x + w]
        ys += [y, y + h]
    return min(xs), min(ys), max(xs), max(ys)


def head_icon(atlas, key, fig, body, person):
    ground = tones(person["chest"]["cloth"])[2]
    bust = compose(atlas, fig, body, "front", 0, 0, f"h{key}", only=BUST)
    hx0, hy0, hx1, hy1 = box(compose(atlas, fig, body, "front", 0, 0, "x", only=["head"]))
    cx0, cy0, cx1, _ = box(compose(atlas, fig, body, "front", 0, 0, "x", only=CROWN))
    scale = min(HEAD_WIDTH / (hx1 - hx0), CROWN_WIDTH / (cx1 - cx0), CROWN_HEIGHT / (hy1 - cy0))
    mx, my = (hx0 + hx1) / 2, (hy0 + hy1) / 2
    tx, ty = FACE_AT[0] - mx * scale, FACE_AT[1] - my * scale
    ty += max(0, CROWN_TOP - (ty + cy0 * scale))  # a tall hat or topknot stays inside the rim
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">\n'
            f'  <!-- The head of {key}, as its figure is drawn, in a medallion. -->\n'
            f'  <clipPath id="disc"><circle cx="60" cy="60" r="52"/></clipPath>\n'
            f'  <circle cx="60" cy="60" r="54" fill="{P[ground]}"/>\n'
            f'  <ellipse cx="44" cy="34" rx="30" ry="18" fill="{P["cream"]}" opacity="0.35"/>\n'
            f'  <g clip-path="url(#disc)"><g transform="translate({ty_fmt(tx)} {ty_fmt(ty)}) scale({scale:.4f})">\n'
            + "".join(f"    {s}" for s in bust) +
            f'  </g></g>\n  <circle cx="60" cy="60" r="54" fill="none" stroke="{P["wood_dark"]}" stroke-width="4"/>\n</svg>\n')


def ty_fmt(v):
    return f"{v:.2f}"


def icons(atlas, figures, bodies, people):
    """Icon name -> SVG text for every person."""
    out = {}
    for key, person in people.items():
        if not key.startswith(HEADS_OF):
            continue
        fig = figures[key]
        body = bodies[fig["body"].rsplit("/", 1)[1]]
        out[icon_name(key)] = head_icon(atlas, key, fig, body, person)
    return out

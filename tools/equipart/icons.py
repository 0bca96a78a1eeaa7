"""The Icon atlas's pictures: the shop's equipment icons, drawn from the same drawings
as the looks, and the other icons the screens show (items, unlock steps, story
pictures).

Icons follow the guide: 120 x 120, inside a 6 px margin, the object centred a little
above the middle on its ground shadow, outlines at 4 px (3 px on small parts) at the
icon's own size, whatever the scale of the drawing they come from."""
import json
import re

from items import item_icons
from kinds import DRAW, ICON_CROP, ICON_VIEW
from places import place_icons
from spots import spot_pictures
from kit import Art, num, rrect_d

SIZE = 120
MARGIN = 6


def equipment_icon(look):
    """The look redrawn to fit the icon: scaled into the margin, with its lines
    thickened by the inverse of the scale so that they come out at icon weights. A
    kind may name the part of its canvas its icon shows: walls and floors show a swatch
    in a frame, the four kings their first pair."""
    view = ICON_VIEW.get(look.kind)
    crop = ICON_CROP.get(look.kind)
    x, y, w, h = view(look) if view else crop(look) if crop else (0, 0, look.w, look.h)
    framed = view is not None
    room = SIZE - 2 * MARGIN - (8 if framed else 4)
    scale = min(room / w, (room - (0 if framed else 4)) / h)
    art = Art(look.w, look.h, line=4 / scale)
    art.detail = scale > 0.5
    art.icon = True
    DRAW[look.kind](art, look)
    icon = Art(SIZE, SIZE)
    left, top = (SIZE - w * scale) / 2, (SIZE - h * scale) / 2 - (0 if framed else 2)
    icon.defs = art.defs
    window = rrect_d(left, top, w * scale, h * scale, 14 if framed else 0)
    if framed or crop:
        icon.clip(window, prefix="frame")
    icon.items.append(f'<g transform="translate({num(left - x * scale)} {num(top - y * scale)}) scale({scale:.5f})">')
    icon.items.extend(art.items)
    icon.items.append("</g>")
    if framed or crop:
        icon.end()
    if framed:
        icon.path(window, stroke="wood_dark", width=4)
    return icon.svg(f"Shop icon of {look.name}: {look.kind} ({look.variant}), level {look.level} of {look.levels}.")


def other_icons():
    """name -> SVG text of every icon that is not an equipment level: the items, the
    unlock steps' pictures, the story pictures and the begging spots' pictures."""
    return {**item_icons(), **place_icons(), **spot_pictures()}


# Icons drawn by hand in Icon/, kept as they are.
HAND_DRAWN = ["4207", "4208", "4209"]
# The names this generator draws; the Icon atlas also holds other scripts' icons (the
# people's heads, drawn from their figures), which it keeps listed and never removes.
OWN = re.compile(r"icon_room\d+_\w+|\d{4}|icon_scenes\w+|main_BG_\d+|map_BG_\d+")


def owned(name):
    return name not in HAND_DRAWN and OWN.fullmatch(name) is not None


def icon_manifest(path, drawn_names):
    """The Icon atlas list: the hand-drawn icons, every drawn name, then the other
    scripts' icons as they were listed; each name is taken off the pending list when its
    drawing lands."""
    manifest = json.loads(path.read_text(encoding="utf8"))
    others = [s["name"] for s in manifest["sprites"] if s["name"] not in HAND_DRAWN and not owned(s["name"])]
    listed = HAND_DRAWN + [n for n in drawn_names if n not in HAND_DRAWN] + others
    manifest["sprites"] = [{"name": n} for n in listed]
    pending = manifest.get("pending")
    if pending:
        pending["names"] = [n for n in pending["names"] if n not in set(listed)]
        if not pending["names"]:
            del manifest["pending"]
    return manifest

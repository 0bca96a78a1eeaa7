"""A figure at rest, composed from its drawings outside the game: for the quick preview
sheet and for the head icons, which are the figures' own heads."""
import re


def rest_places(body):
    places = {}
    for bone in body["bones"]:
        x, y = bone.get("at", [0, 0])
        if "parent" in bone:
            px, py = places[bone["parent"]]
            x, y = x + px, y + py
        places[bone["name"]] = (x, y)
    return places


def compose(atlas, fig, body, view, ox, oy, tag, only=None):
    """The drawings of a figure's parts in the view's order, as nested SVGs placed with its
    feet at (ox, oy) in drawn pixels; `only` keeps just the parts named."""
    places = rest_places(body)
    out = []
    for i, part in enumerate(body["views"][view]):
        entry = fig["parts"].get(part)
        if not entry or part in body["hidden"] or (only is not None and part not in only):
            continue
        sprite, pivot = entry["sprite"], entry["pivot"]
        if view in entry:
            sprite, pivot = entry[view].get("sprite", sprite), entry[view].get("pivot", pivot)
        if not sprite:
            continue
        text = atlas.drawings[sprite.split(":", 1)[1]]
        bx, by = places[entry["bone"]]
        x, y = ox + bx - pivot[0], oy - by - pivot[1]
        text = re.sub(r'id="c', f'id="{tag}p{i}c', text).replace("url(#c", f"url(#{tag}p{i}c")
        out.append(text.replace("<svg ", f'<svg x="{x}" y="{y}" ', 1))
    return out

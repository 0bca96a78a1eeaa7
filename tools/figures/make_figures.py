#!/usr/bin/env python3
"""Draws every figure of the temple and writes what the game loads of them:

- the drawings of their parts, as SVGs of the Figures atlas (assets/StyleKit/Figures/),
  one per distinct part, and the atlas list;
- the bodies they stand on (assets/Figures/Bodies/), bones and animations;
- each figure's skeleton file (assets/Skeletons/<name>.json): its animation lengths,
  its body, and which drawing hangs on which bone from the front and from behind;
- the object templates that show them (assets/Prefabs/): in the world, and in panels.

Who wears what is cast.py (people) and animals.py; how a part is drawn is people.py.
Run it after a change and commit its output:
  python3 tools/figures/make_figures.py
  python3 tools/figures/make_figures.py --preview /tmp/figures   (rest poses as PNGs)
"""
import argparse
import json
import pathlib
import re
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import animals  # noqa: E402
import bodies  # noqa: E402
import cast  # noqa: E402
import effects  # noqa: E402
import heads  # noqa: E402
import people as pp  # noqa: E402
import props  # noqa: E402
import templates  # noqa: E402
from compose import compose  # noqa: E402
from figkit import KIT, ROOT, SCALE, tidy_json  # noqa: E402
from style_guide import atlas_listing  # noqa: E402

OUT = KIT / "Figures"
ICONS = KIT / "Icon"
BODIES = ROOT / "assets" / "Figures" / "Bodies"
SKELETONS = ROOT / "assets" / "Skeletons"
# The world demo of the desktop's golden screenshots shows a monk of the cast.
DEMO = {ROOT / "tests" / "hosts" / "fixtures" / "assets" / "Skeletons" / "demo_monk.json": "monk_1"}

# Seconds each animation runs for an adult at an ordinary pace.
LENGTHS = {"actor_idle": 1.2, "actor_walk": 0.8, "actor_run": 0.5, "zou": 0.9, "actor_sit": 1.0, "actor_sleep": 2.0,
           "actor_salute1": 1.5, "actor_read": 2.0, "actor_farm": 1.2, "actor_make": 1.2, "actor_cook": 1.6, "actor_eat": 1.0,
           "actor_write_b": 1.5}
STRIDES = {"actor_walk", "actor_run", "zou"}


class Atlas:
    """The drawings of the Figures atlas by name; a drawing made twice is kept once."""

    def __init__(self):
        self.drawings = {}
        self.by_text = {}

    def add(self, name, text):
        if text in self.by_text:
            return self.by_text[text]
        assert name not in self.drawings or self.drawings[name] == text, f"two drawings named {name}"
        self.drawings[name] = text
        self.by_text[text] = name
        return name

    def canvas(self, name, c):
        """A canvas drawing under its name: (sprite, pivot)."""
        return f"Figures:{self.add(name, c.svg())}", c.pivot()


def lengths(pace, names):
    out = {}
    for name in names:
        base = LENGTHS[name[:-2]] if name.endswith("_b") and name[:-2] in LENGTHS else LENGTHS[name]
        factor = pace if name.removesuffix("_b") in STRIDES else 1 + (pace - 1) * 0.5
        out[name] = round(base * factor, 2)
    return out


def person_parts(atlas, key, f):
    """The parts of one person figure: part name -> skeleton entry."""
    b = f.get("build", pp.ADULT)
    skin = f.get("skin", "skin")
    parts = {}

    def put(part, bone, front, back=None, same=False):
        """front, back: (name, canvas); back None hides the part from behind, same shows
        the front drawing there too."""
        sprite, pivot = atlas.canvas(*front)
        entry = {"bone": bone, "sprite": sprite, "pivot": pivot}
        if back is not None:
            bsprite, bpivot = atlas.canvas(*back)
            if (bsprite, bpivot) != (sprite, pivot):
                entry["back"] = {"sprite": bsprite, "pivot": bpivot}
        elif not same:
            entry["back"] = {"sprite": ""}
        parts[part] = entry

    put("shadow", "root", (f"shadow_{b.body}", pp.shadow(b)), same=True)
    legs = {"trousers": f.get("skirt", {}).get("cloth", "hemp"), "shoe": "cloth", **f.get("legs", {})}
    lk = "_".join(str(v) for v in (legs["trousers"], legs["shoe"], legs.get("wraps") or "", "rolled" if legs.get("rolled") else "")
                  if v).replace("__", "_")
    leg = (f"leg_{b.body}_{skin}_{lk}", pp.leg(b, legs["trousers"], legs["shoe"], legs.get("wraps"), legs.get("rolled", False), skin))
    put("leg_l", "leg_l", leg, same=True)
    put("leg_r", "leg_r", leg, same=True)
    put("skirt", "lap", (f"{key}_skirt", pp.skirt(b, f["skirt"])), (f"{key}_skirt_back", pp.skirt(b, f["skirt"], back=True)))
    chest = {**f["chest"], "skin": skin}
    put("chest", "torso", (f"{key}_chest", pp.chest(b, chest)), (f"{key}_chest_back", pp.chest(b, chest, back=True)))
    if f.get("waist"):
        put("waist", "hips", (f"waist_{f['waist']}_{b.body}", pp.waist_item(b, f["waist"])))
    style, cloth, *cuff = f["arms"]
    sleeve = (f"{key}_arm", pp.arm(b, cloth, style, cuff[0] if cuff else None, skin, shoulder=cloth))
    put("arm_l", "arm_l", sleeve, same=True)
    put("arm_r", "arm_r", sleeve, same=True)
    hand = (f"hand_{skin}", pp.hand(skin))
    put("hand_l", "hand_l", hand, same=True)
    put("hand_r", "hand_r", hand, same=True)
    marks = f.get("head_marks", 0)
    hk = f"head_{b.body}_{skin}" + (f"_marks{marks}" if marks else "")
    put("head", "head", (hk, pp.head(b, skin, marks=marks)), (hk + "_back", pp.head(b, skin, back=True, marks=marks)))
    face = {**f.get("face", {}), "skin": skin}
    put("face", "head", (f"{key}_face", pp.face(b, face)))
    put("face_sleep", "head", (f"{key}_face_sleep", pp.face(b, face, asleep=True)))
    if f.get("beard"):
        style, hue = f["beard"]
        put("beard", "head", (f"beard_{style}_{hue}_{b.body}", pp.beard(b, style, hue)))
    if f.get("hair"):
        style, hue, *orn = f["hair"]
        orn = orn[0] if orn else None
        name = f"hair_{style}_{hue}" + (f"_{orn}" if orn else "") + f"_{b.body}"
        put("hair", "head", (name, pp.hair(b, style, hue, ornament=orn)), (name + "_back", pp.hair(b, style, hue, back=True, ornament=orn)))
    if f.get("long"):
        hue, length = f["long"]
        name = f"hair_long_{hue}_{length}_{b.body}"
        put("hair_long", "head", (name, pp.hair_long(b, hue, length)), (name + "_back", pp.hair_long(b, hue, length, back=True)))
    if f.get("tail"):
        hue, tie = f["tail"]
        name = f"hair_tail_{hue}_{b.body}"
        put("tail", "head", (name, pp.ponytail(b, hue, tie=tie)),
            (f"hair_tail_{hue}_{tie}_{b.body}_back", pp.hair_long(b, hue, 24, width=10, back=True, tie=tie)))
    if f.get("hat"):
        style, hue, *acc = f["hat"]
        acc = acc[0] if acc else None
        name = f"hat_{style}_{hue}" + (f"_{acc}" if acc else "") + f"_{b.body}"
        put("hat", "head", (name, pp.hat(b, style, hue, accent=acc)), (name + "_back", pp.hat(b, style, hue, back=True, accent=acc)))
    if f.get("back"):
        kind = f["back"]
        put("back_item", "torso", (f"carry_{kind}_{b.body}", pp.back_item(b, kind)),
            (f"carry_{kind}_{b.body}_back", pp.back_item(b, kind, back=True)))
    for prop, (bone, (x, y)) in props.HELD.items():
        name = atlas.add(f"prop_{prop}", props.DRAWINGS[prop])
        parts[prop] = {"bone": bone, "sprite": f"Figures:{name}", "pivot": [x * SCALE, y * SCALE]}
    return b, parts


def build_all():
    atlas = Atlas()
    figures = {}  # skeleton name -> (body path, parts, lengths, kind, build or species)
    for key, f in cast.PEOPLE.items():
        b, parts = person_parts(atlas, key, f)
        figures[key] = {"body": f"Figures/Bodies/{b.body}", "parts": parts,
                        "lengths": lengths(f.get("pace", 1.0), bodies.NAMES), "height": b.height}
    for key, spec in animals.ANIMALS.items():
        parts = {part: dict(entry) for part, entry in animals.parts(atlas, key, spec).items()}
        figures[key] = {"body": f"Figures/Bodies/{spec['body']}", "parts": parts,
                        "lengths": animals.lengths(spec), "height": spec["height"]}
    for name, c in effects.drawings():
        atlas.add(name, c)
    looks = build_looks(atlas)
    figures["pointing_hand"] = {"body": "Figures/Bodies/pointing_hand", "parts": effects.hand_parts(atlas),
                                "lengths": {"actor_idle": 1.2}, "height": 0}
    return atlas, figures, looks


def build_looks(atlas):
    """The other looks of the visitor kinds, by skeleton name, as `figures` holds the
    figures: the kind's body and pace with its row dyed again."""
    looks = {}
    for key, swaps_of in cast.LOOKS.items():
        f = cast.VISITORS[key]
        for name, swaps in zip(cast.look_names(key)[1:], swaps_of):
            b, parts = person_parts(atlas, name, cast.dyed(f, swaps))
            looks[name] = {"body": f"Figures/Bodies/{b.body}", "parts": parts,
                           "lengths": lengths(f.get("pace", 1.0), bodies.NAMES), "height": b.height}
    return looks


def all_bodies():
    return {**{b.body: bodies.body(b) for b in pp.BUILDS}, **animals.bodies(), "pointing_hand": effects.hand_body()}


def write(atlas, figures, looks):
    OUT.mkdir(parents=True, exist_ok=True)
    for old in OUT.glob("*.svg"):
        if old.stem not in atlas.drawings:
            old.unlink()
    for name, text in atlas.drawings.items():
        path = OUT / f"{name}.svg"
        if not path.exists() or path.read_text() != text:
            path.write_text(text)
    sprites = [{"name": name} for name in sorted(atlas.drawings)]
    for entry in sprites:
        entry.update(effects.ATLAS_FIELDS.get(entry["name"], {}))
    (OUT / "atlas.json").write_text(json.dumps({"sprites": sprites}, indent=1) + "\n")
    BODIES.mkdir(parents=True, exist_ok=True)
    for name, body in all_bodies().items():
        (BODIES / f"{name}.json").write_text(tidy_json(body))
    for key, fig in {**figures, **looks}.items():
        skeleton = {"animations": fig["lengths"], "body": fig["body"], "parts": fig["parts"]}
        (SKELETONS / f"{key}.json").write_text(tidy_json(skeleton))
    for path, key in DEMO.items():
        fig = figures[key]
        path.write_text(tidy_json({"animations": fig["lengths"], "body": fig["body"], "parts": fig["parts"]}))
    templates.write_all(figures)
    write_heads(heads.icons(atlas, figures, all_bodies(), cast.PEOPLE))
    print(f"wrote {len(atlas.drawings)} drawings, {len(figures)} figures")


def write_heads(icons):
    """The head icons into the Icon atlas, whose list other scripts write too: only these
    names are added (and taken off the names still waiting for a drawing)."""
    for name, text in icons.items():
        path = ICONS / f"{name}.svg"
        if not path.exists() or path.read_text() != text:
            path.write_text(text)
    listing = ICONS / "atlas.json"
    manifest = json.loads(listing.read_text())
    listed = {entry["name"] for entry in manifest["sprites"]}
    manifest["sprites"] += [{"name": name} for name in icons if name not in listed]
    if "pending" in manifest:
        manifest["pending"]["names"] = [n for n in manifest["pending"]["names"] if n not in icons]
        if not manifest["pending"]["names"]:
            del manifest["pending"]
    text = atlas_listing(manifest)
    if listing.read_text() != text:
        listing.write_text(text)


# --------------------------------------------------------------------------------------
# Preview: each figure at rest from the front and from behind, composed outside the game.


def preview(atlas, figures, folder):
    folder = pathlib.Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    keys = list(figures)
    cell_w, cell_h, per_row = 300, 380, 8
    rows = [keys[i:i + per_row // 2] for i in range(0, len(keys), per_row // 2)]
    items = []
    for r, row in enumerate(rows):
        for c, key in enumerate(row):
            fig = figures[key]
            body = all_bodies()[fig["body"].rsplit("/", 1)[1]]
            for v, view in enumerate(("front", "back")):
                ox = (c * 2 + v) * cell_w + cell_w / 2
                oy = (r + 1) * cell_h - 20
                items += compose(atlas, fig, body, view, ox, oy, f"{key}{view}")
                items.append(f'<text x="{ox}" y="{oy + 16}" font-size="16" text-anchor="middle" fill="#3B2A20">{key}</text>')
    w, h = per_row * cell_w, len(rows) * cell_h
    sheet = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
             f'<rect width="{w}" height="{h}" fill="#F3E6C8"/>' + "".join(items) + "</svg>")
    (folder / "sheet.svg").write_text(sheet)
    subprocess.run(["rsvg-convert", "-o", str(folder / "sheet.png"), str(folder / "sheet.svg")], check=True)
    print(f"preview in {folder / 'sheet.png'}")


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--preview", help="compose the rest poses into this folder instead of writing the assets")
    args = parser.parse_args()
    atlas, figures, looks = build_all()
    if args.preview:
        preview(atlas, {**figures, **looks}, args.preview)
    else:
        write(atlas, figures, looks)

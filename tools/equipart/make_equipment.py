#!/usr/bin/env python3
"""Draws every look of the rooms' equipment and every icon the shop shows.

From the equipment table (tables/data/equipment_template.tsv) it takes each row's
`spritename` (the look a slot's model shows at that level) and `iconname` (its picture in
the shop), and draws both from one drawing per kind (kinds/), with materials and
ornaments set by the level. The looks go to the `Equip` atlas (assets/StyleKit/Equip/,
one SVG per look, listed with their pixels per unit and pivot), the icons to the `Icon`
atlas (assets/StyleKit/Icon/). The other icons of the Icon atlas (items, unlock steps,
story pictures) come from icons/; the people's heads are drawn from their figures by
tools/figures.

A file is written only when its text changes, so the build rasterises only what did.
Run it after changing a drawing or the tables, look at the sheets (--sheets DIR writes a
PNG per kind with every level side by side) and commit its output:
  python3 tools/equipart/make_equipment.py [--sheets /tmp/sheets] [--check]
--check writes nothing and fails when a committed file differs from what it would write.
"""
import argparse
import pathlib
import re
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import icons  # noqa: E402
import layout  # noqa: E402
from kinds import DRAW  # noqa: E402
from kit import KIT, ROOT, Art  # noqa: E402
from look import Look  # noqa: E402
from style_guide import atlas_listing  # noqa: E402

TABLE = ROOT / "tables" / "data" / "equipment_template.tsv"
EQUIP = KIT / "Equip"
ICON = KIT / "Icon"


def table_rows(path):
    lines = [line.rstrip("\n").split("\t") for line in path.read_text(encoding="utf8").splitlines()
             if line.strip() and not line.startswith("#")]
    header = lines[0]
    return [dict(zip(header, row)) for row in lines[2:]]


def looks():
    """Every (look, iconname) the table names, each look once, in table order."""
    rows = table_rows(TABLE)
    levels = {}
    for row in rows:
        family = re.sub(r"_\d+$", "", row["spritename"])
        levels[family] = max(levels.get(family, 0), int(row["key"]) % 100)
    seen, result = set(), []
    for row in rows:
        if row["spritename"] in seen:
            continue
        seen.add(row["spritename"])
        family = re.sub(r"_\d+$", "", row["spritename"])
        level = int(row["spritename"].rsplit("_", 1)[1])
        if family not in layout.FAMILIES:
            raise SystemExit(f"{TABLE.name}: {row['spritename']}: no family in tools/equipart/layout.py")
        result.append((Look(family, level, levels[family]), row["iconname"]))
    return result


def draw_look(look):
    art = Art(look.w, look.h, line=4 if min(look.w, look.h) >= 100 else 3)
    DRAW[look.kind](art, look)
    what = f"{look.name}: {look.kind} ({look.variant}), level {look.level} of {look.levels}, " \
           f"{look.w} x {look.h} px at {layout.PPU} px a unit, pivot {look.pivot[0]:g} {look.pivot[1]:g}"
    return art.svg(what)


def equip_manifest(drawn):
    sprites = []
    for look in drawn:
        entry = {"name": look.name}
        if look.pivot != (0.5, 0.0):
            entry["pivot"] = list(look.pivot)
        sprites.append(entry)
    return {"pixelsPerUnit": layout.PPU, "pivot": [0.5, 0], "sprites": sprites}


def outputs():
    """Every file this writes, by path, with its text; and the folders it owns whole."""
    files = {}
    drawn = []
    icon_names = []
    for look, icon_name in looks():
        files[EQUIP / f"{look.name}.svg"] = draw_look(look)
        files[ICON / f"{icon_name}.svg"] = icons.equipment_icon(look)
        drawn.append(look)
        icon_names.append(icon_name)
    files[EQUIP / "atlas.json"] = atlas_listing(equip_manifest(drawn))
    for name, text in icons.other_icons().items():
        files[ICON / f"{name}.svg"] = text
        icon_names.append(name)
    files[ICON / "atlas.json"] = atlas_listing(icons.icon_manifest(ICON / "atlas.json", icon_names))
    return files


def write(files, check):
    stale = []
    for path, text in files.items():
        old = path.read_text(encoding="utf8") if path.exists() else None
        if old != text:
            stale.append(path)
            if not check:
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text, encoding="utf8")
    # a look no longer in the table takes its drawing with it
    written = set(files)
    extra = [p for p in EQUIP.glob("*.svg") if p not in written]
    extra += [p for p in ICON.glob("*.svg") if p not in written and icons.owned(p.stem)]
    for p in extra:
        stale.append(p)
        if not check:
            p.unlink()
    return stale


def sheets(folder, only):
    """A PNG per kind: a row per drawing of the kind (families that differ), its levels
    enlarged to about 240 px and then their icons at their own size."""
    folder = pathlib.Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    rows = {}
    for look, icon_name in looks():
        if only and look.kind not in only:
            continue
        rows.setdefault(look.kind, {}).setdefault(look.family, []).append((look, icon_name))
    with tempfile.TemporaryDirectory() as tmp:
        tmp = pathlib.Path(tmp)
        for kind_name, variants in rows.items():
            pngs = []
            # families drawn alike (the three cushions of the first hall) show once
            seen = set()
            for family in list(variants):
                first = draw_look(variants[family][0][0]).split("\n", 2)[2]
                if first in seen:
                    del variants[family]
                seen.add(first)
            width = max(len(v) for v in variants.values())
            for members in variants.values():
                members = members[:5]
                for look, icon_name in members + [(None, None)] * (width - len(members)):
                    pngs.append(render(tmp, look and draw_look(look), look and look.name, look))
                for look, icon_name in members + [(None, None)] * (width - len(members)):
                    pngs.append(render(tmp, look and icons.equipment_icon(look), icon_name, None))
            args = ["montage"]
            for png, label in pngs:
                args += ["-label", label, str(png)]
            args += ["-tile", f"{2 * width}x", "-geometry", "+4+4", "-background", "#E2CFA6",
                     "-font", "DejaVu-Sans", "-pointsize", "11", str(folder / f"{kind_name}.png")]
            subprocess.run(args, check=True)


def render(tmp, text, name, look):
    if text is None:
        png = tmp / "empty.png"
        subprocess.run(["convert", "-size", "2x2", "xc:none", str(png)], check=True)
        return png, ""
    src, png = tmp / f"{name}.svg", tmp / f"{name}.png"
    src.write_text(text, encoding="utf8")
    zoom = min(3.0, max(0.4, 240 / max(look.w, look.h))) if look else 1.0
    subprocess.run(["rsvg-convert", "-z", f"{zoom:.3f}", "-o", str(png), str(src)], check=True)
    return png, name


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="write nothing; fail when a file would change")
    parser.add_argument("--sheets", help="write a contact sheet per kind into this folder")
    parser.add_argument("--only", help="draw only the kinds named (comma-separated), with --sheets")
    args = parser.parse_args()
    if args.sheets:
        sheets(args.sheets, set(args.only.split(",")) if args.only else None)
        return 0
    files = outputs()
    stale = write(files, args.check)
    if args.check and stale:
        for p in stale:
            print(f"{p.relative_to(ROOT)} differs from what tools/equipart/make_equipment.py draws", file=sys.stderr)
        return 1
    print(f"{len(files)} files, {len(stale)} {'differ' if args.check else 'written'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

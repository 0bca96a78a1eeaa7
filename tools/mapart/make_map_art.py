#!/usr/bin/env python3
"""Draws the temple compound's art into the Map atlas (assets/StyleKit/Map/): the
sixteen buildings of the unlock steps, the gate and the south wall, the two mists, the
tutorial's hand, the dormitory's board, and the ground of the whole map with every
step's ruined lot, cut into tiles (each tile holds the shapes that reach into it). Writes the atlas list with each drawing's pixels per
unit and pivot, then checks that every standing building hides its ruin.

  python3 tools/mapart/make_map_art.py

Run it after changing any of the drawing code next to it, look at the contact sheet
(tools/mapart/contact_sheet.py) and commit what it wrote. A file is rewritten only when
its drawing changed, so the atlas build redraws only those."""
import json
import pathlib
import random
import sys

import buildings
import covers
import ground
import props
import ruins
from kit import KIT, Canvas, write

MAP = KIT / "Map"


def building_canvas(b, ppu=160):
    c = Canvas(-b.w / 2, 0, b.w, b.h, ppu, b.note)
    buildings.standing(c, b, random.Random(b.name))
    return c


def ruin_canvas(b, ppu=160):
    c = Canvas(-b.w / 2, 0, b.w, b.h, ppu, f"The ruined lot of {b.name}, as the ground shows it.")
    ruins.ruin_of(b)(c, b, random.Random(b.name + " ruin"))
    return c


def main():
    entries, changed = [], []

    def emit(name, canvas, **fields):
        if write(MAP / f"{name}.svg", canvas.svg()):
            changed.append(name)
        entries.append({"name": name, **fields})

    for make, _, _ in buildings.SITES + [buildings.GATE, buildings.WALL_SOUTH]:
        b = make()
        emit(b.name, building_canvas(b))
    for name, make in props.PROPS:
        emit(name, make(), **({"pivot": [0.5, 0.5]} if name == "map_dorm_plaque" else {}))
    for name, make, *_ in covers.COVERS:
        emit(name, make(), pixelsPerUnit=100)
    whole = ground.canvas()
    for row in range(ground.ROWS):
        for col in range(ground.COLS):
            name = f"map_ground_r{row}_c{col}"
            x, y = ground.tile_origin(row, col)
            window = (round((x - ground.X0) * ground.PPU), round((ground.Y0 + ground.H - y - ground.TILE_H) * ground.PPU),
                      round(ground.TILE_W * ground.PPU), round(ground.TILE_H * ground.PPU))
            note = f"The ground, row {row} from the bottom, column {col} from the left, of its {ground.ROWS} x {ground.COLS} tiles."
            if write(MAP / f"{name}.svg", whole.svg(window, note)):
                changed.append(name)
            entries.append({"name": name, "pixelsPerUnit": 100, "pivot": [0, 0]})
    atlas = {"pixelsPerUnit": 160, "pivot": [0.5, 0], "sprites": entries}
    write(MAP / "atlas.json", json.dumps(atlas, indent=2) + "\n")
    print(f"{len(entries)} drawings, {len(changed)} changed: {', '.join(changed) or 'none'}")
    import coverage
    faults = coverage.check_ruins_hidden()
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

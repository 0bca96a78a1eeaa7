#!/usr/bin/env python3
"""Draws the temple's world art. Into the Map atlas (assets/StyleKit/Map/): the sixteen
buildings of the unlock steps, the gate and the south wall, the two mists, the
tutorial's hand, the dormitory's board, and the ground of the whole map with every
step's ruined lot, cut into tiles (each tile holds the shapes that reach into it). Into
the Rooms atlas (assets/StyleKit/Rooms/): the thirteen room views' shells, what lies on their
floors whatever is bought, and the props that stand in them, the farm's field beds and the studio's workbenches. Into the crops'
loose sprites (assets/StyleKit/Sprite/, loaded as "Sprite/<name>"): the crops. Writes each atlas list with its drawings' pixels per unit and
pivots, then checks that every standing building hides its ruin.

  python3 tools/mapart/make_map_art.py

Run it after changing any of the drawing code next to it, look at the contact sheet
(tools/mapart/contact_sheet.py) and commit what it wrote. A file is rewritten only when
its drawing changed, so the atlas build redraws only those."""
import json
import pathlib
import random
import sys

import buildings
import cloud_rig
import coverage
import covers
import dressing
import ground
import props
import rooms
import ruins
import work_props
import works
from kit import KIT, Canvas, write

MAP = KIT / "Map"
ROOMS = KIT / "Rooms"
CROPS = KIT / "Sprite"


def building_canvas(b, ppu=160):
    c = Canvas(-b.w / 2, 0, b.w, b.h, ppu, b.note)
    buildings.standing(c, b, random.Random(b.name))
    return c


def ruin_canvas(b, ppu=160):
    c = Canvas(-b.w / 2, 0, b.w, b.h, ppu, f"The ruined lot of {b.name}, as the ground shows it.")
    ruins.ruin_of(b)(c, b, random.Random(b.name + " ruin"))
    return c


class Atlas:
    """An atlas being written: its folder, its list, and the names whose drawing changed."""

    def __init__(self, folder, pixels_per_unit, changed):
        self.folder, self.ppu, self.changed, self.entries = folder, pixels_per_unit, changed, []

    def add(self, name, svg_text, **fields):
        if write(self.folder / f"{name}.svg", svg_text):
            self.changed.append(name)
        self.entries.append({"name": name, **fields})

    def finish(self):
        rows = ",\n".join(f"    {json.dumps(entry)}" for entry in self.entries)
        write(self.folder / "atlas.json", f'{{\n  "pixelsPerUnit": {self.ppu},\n  "pivot": [0.5, 0],\n  "sprites": [\n{rows}\n  ]\n}}\n')
        return len(self.entries)


def compound_art(atlas):
    for make, _, _ in buildings.SITES + [buildings.GATE, buildings.WALL_SOUTH]:
        b = make()
        atlas.add(b.name, building_canvas(b).svg())
    for name, make in props.PROPS:
        atlas.add(name, make().svg(), **({"pivot": [0.5, 0.5]} if name == "map_dorm_plaque" else {}))
    for name, make, *_ in covers.COVERS:
        atlas.add(name, make().svg(), pixelsPerUnit=100)
    whole = ground.canvas()
    for row in range(ground.ROWS):
        for col in range(ground.COLS):
            x, y = ground.tile_origin(row, col)
            window = (round((x - ground.X0) * ground.PPU), round((ground.Y0 + ground.H - y - ground.TILE_H) * ground.PPU),
                      round(ground.TILE_W * ground.PPU), round(ground.TILE_H * ground.PPU))
            note = f"The ground, row {row} from the bottom, column {col} from the left, of its {ground.ROWS} x {ground.COLS} tiles."
            atlas.add(f"map_ground_r{row}_c{col}", whole.svg(window, note), pixelsPerUnit=100, pivot=[0, 0])


def room_art(atlas):
    for room in rooms.ROOMS:
        atlas.add(f"room{room:02d}_shell", rooms.shell(room).svg(), pivot=[0.5, 0.5])
    for name, make in rooms.PROPS:
        atlas.add(name, make().svg())
    for name, make in dressing.DRESSINGS:
        atlas.add(name, make().svg())
    for name, make in works.FIELDS:
        atlas.add(name, make().svg(), pivot=[0.5, 0.5])
    for name, make in works.BENCHES:
        atlas.add(name, make().svg())
    for name, make, pivot in work_props.PROPS:
        atlas.add(name, make().svg(), **({"pivot": pivot} if pivot else {}))


def crop_art(atlas):
    for name, make in works.CROPS:
        atlas.add(name, make().svg(), pivot=[0.5, 0.5])


def main():
    changed = []
    compound, interiors = Atlas(MAP, 160, changed), Atlas(ROOMS, rooms.PPU, changed)
    crops = Atlas(CROPS, works.CROP_PPU, changed)
    compound_art(compound)
    room_art(interiors)
    crop_art(crops)
    count = compound.finish() + interiors.finish() + crops.finish()
    cloud_rig.write()
    print(f"{count} drawings, {len(changed)} changed: {', '.join(changed) or 'none'}")
    faults = coverage.check_ruins_hidden()
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

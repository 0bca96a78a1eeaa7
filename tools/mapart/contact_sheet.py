#!/usr/bin/env python3
"""The map art's contact sheets, for review (tools/mapart/sheets/):

  buildings.png  every building as its lot is first found and as it stands rebuilt,
                 side by side on the court's paving, with the gate and the wall;
  first_run.png  the whole map on a first run: the ruined lots, both mists;
  finished.png   the whole map with every step built;
  rooms.png      the thirteen room views with what lies on their floors, and the props
                 that stand in them.

  python3 tools/mapart/contact_sheet.py     (after make_map_art.py)"""
import pathlib
import subprocess

import buildings
import dressing
import preview
import rooms
from kit import KIT, P
from make_map_art import building_canvas, ruin_canvas

SHEETS = pathlib.Path(__file__).resolve().parent / "sheets"
SCALE = 70  # pixels a unit on the sheet


def cell(svg_path, x, y, w, h):
    return f'<image href="{svg_path}" x="{x:.0f}" y="{y:.0f}" width="{w:.0f}" height="{h:.0f}"/>'


def label(text, x, y):
    return (f'<text x="{x:.0f}" y="{y:.0f}" font-family="Noto Sans" font-size="15" fill="{P["ink"]}" '
            f'text-anchor="middle">{text}</text>')


def buildings_sheet(work):
    items, width, x, y, row_h = [], 2300, 20, 20, 0
    for make, _, _ in buildings.SITES + [buildings.GATE]:
        b = make()
        pair_w = (b.w * 2 + 0.4) * SCALE
        if x + pair_w > width - 20:
            x, y, row_h = 20, y + row_h + 40, 0
        for k, canvas in enumerate((ruin_canvas(b, SCALE), building_canvas(b, SCALE)) if make != buildings.mountain_gate
                                   else (building_canvas(b, SCALE),)):
            path = work / f"{b.name}_{k}.svg"
            path.write_text(canvas.svg())
            items.append(cell(path.name, x + k * (b.w + 0.4) * SCALE, y, b.w * SCALE, b.h * SCALE))
        items.append(label(b.name.replace("map_", ""), x + pair_w / 2, y + b.h * SCALE + 20))
        x += pair_w + 30
        row_h = max(row_h, b.h * SCALE + 10)
    height = y + row_h + 40
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height:.0f}">'
            f'<rect width="100%" height="100%" fill="{P["paper_shade"]}"/>' + "".join(items) + "</svg>")


def rooms_sheet():
    """The thirteen room views, each with the dressing of its floor, and after them the
    props that stand in them."""
    scale = 0.26
    w, h = rooms.W * rooms.PPU * scale, rooms.H * rooms.PPU * scale
    floors = {name for name, _ in dressing.DRESSINGS if name.endswith("_floor")}
    standing = [(name, make) for name, make in dressing.DRESSINGS if name not in floors]
    items, x, y = [], 20, 20
    for room in rooms.ROOMS:
        items.append(cell(f"Rooms/room{room:02d}_shell.svg", x, y, w, h))
        if f"room{room:02d}_floor" in floors:
            px = rooms.PPU * scale
            items.append(cell(f"Rooms/room{room:02d}_floor.svg", x + (rooms.W / 2 + dressing.X0) * px,
                              y + (rooms.H / 2 - dressing.Y1) * px, (dressing.X1 - dressing.X0) * px,
                              (dressing.Y1 - dressing.Y0) * px))
        items.append(label(f"room {room}", x + w / 2, y + h + 20))
        x += w + 20
        if room == 7:
            x, y = 20, y + h + 40
    for name, make in rooms.PROPS + standing:
        pw, ph = make().size_px()
        items.append(cell(f"Rooms/{name}.svg", x, y + h - ph * 0.8, pw * 0.8, ph * 0.8))
        items.append(label(name.split("_", 1)[1], x + pw * 0.4, y + h + 20))
        x += pw * 0.8 + 20
    width, height = max(20 + 7 * (w + 20), x), y + h + 40
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width:.0f}" height="{height:.0f}">'
            f'<rect width="100%" height="100%" fill="{P["paper_shade"]}"/>' + "".join(items) + "</svg>")


def render(svg_text, folder, name):
    """Rasterises a sheet written into `folder`, the folder its drawings are read from."""
    source = folder / f"{name}.svg"
    source.write_text(svg_text)
    try:
        subprocess.run(["rsvg-convert", str(source), "-o", str(SHEETS / f"{name.lstrip('.').replace('sheet_', '')}.png")], check=True)
    finally:
        source.unlink()


def main():
    SHEETS.mkdir(exist_ok=True)
    work = KIT / ".sheet"  # under the kit, so that the sheet may read the drawings
    work.mkdir(exist_ok=True)
    try:
        render(buildings_sheet(work), work, "buildings")
    finally:
        for f in work.iterdir():
            f.unlink()
        work.rmdir()
    render(rooms_sheet(), KIT, ".sheet_rooms")
    preview.main(["first", str(SHEETS / "first_run.png"), "--scale", "30"])
    preview.main(["done", str(SHEETS / "finished.png"), "--scale", "30"])


if __name__ == "__main__":
    main()

"""Pictures of the whole compound composed from the drawings as the scene stands them
(pivot at the bottom centre on its base point, drawn farthest first by base y), for
reviewing the art together before the game shows it:

  python3 tools/mapart/preview.py first OUT.png [x0 y0 x1 y1] [--scale PX_PER_UNIT]
  python3 tools/mapart/preview.py done  OUT.png ...

"first": a first run, the ruined lots and both mists; "done": every step built."""
import pathlib
import subprocess
import sys

import buildings
import covers
import ground
from kit import KIT

MAP = "Map"


def standing_sprites(state):
    """(z, name, x_left, y_top, w, h) of every sprite that stands in the given state."""
    items = []
    for make, bx, by in [buildings.GATE, buildings.WALL_SOUTH] + (buildings.SITES if state == "done" else []):
        b = make()
        items.append((by, b.name, bx - b.w / 2, by + b.h, b.w, b.h))
    if state == "first":
        for name, _, bx, by, w, h, z in covers.COVERS:
            items.append((z, name, bx - w / 2, by + h, w, h))
    return sorted(items, key=lambda item: -item[0])


def compose(state, view, scale):
    x0, y0, x1, y1 = view
    width, height = round((x1 - x0) * scale), round((y1 - y0) * scale)
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{x0 * scale} {-y1 * scale} {width} {height}">']
    for row in range(ground.ROWS):
        for col in range(ground.COLS):
            tx, ty = ground.tile_origin(row, col)
            out.append(f'<image href="{MAP}/map_ground_r{row}_c{col}.svg" x="{tx * scale}" y="{-(ty + ground.TILE_H) * scale}" '
                       f'width="{ground.TILE_W * scale}" height="{ground.TILE_H * scale}"/>')
    for _, name, left, top, w, h in standing_sprites(state):
        out.append(f'<image href="{MAP}/{name}.svg" x="{left * scale}" y="{-top * scale}" width="{w * scale}" height="{h * scale}"/>')
    out.append("</svg>")
    return "\n".join(out)


def main(argv):
    state, target = argv[0], pathlib.Path(argv[1])
    scale = 40.0
    if "--scale" in argv:
        i = argv.index("--scale")
        scale = float(argv[i + 1])
        argv = argv[:i] + argv[i + 2:]
    view = [float(v) for v in argv[2:6]] if len(argv) >= 6 else [ground.X0, ground.Y0, ground.X0 + ground.W, ground.Y0 + ground.H]
    # Beside the atlas folders, so that the drawings it shows may be read from it.
    svg = KIT / f".preview_{state}.svg"
    svg.write_text(compose(state, view, scale))
    try:
        subprocess.run(["rsvg-convert", str(svg), "-o", str(target)], check=True)
    finally:
        svg.unlink()


if __name__ == "__main__":
    main(sys.argv[1:])

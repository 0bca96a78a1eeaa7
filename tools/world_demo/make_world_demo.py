#!/usr/bin/env python3
"""Draws the sprites of the world demo that the desktop's golden screenshots show
(tests/hosts/fixtures/assets/WorldDemo/): a courtyard floor, stone lanterns, a potted
pine, a bronze censer, stepping stones, and the glow and smoke that particles carry.
Each gets a sprite descriptor with its pivot at the foot (fractions from the lower
left), so that it stands on its position and sorts by it.

Colours come from the style kit's palette table (assets/StyleKit/README.md); the art
keeps the kit's rules: flat tones, outlines in each hue's dark tone, light from the top
left, an ink ground shadow at 20 % under what stands. Drawn at twice the size they are
designed at, like the figures. Run it after a change and commit its output:
  python3 tools/world_demo/make_world_demo.py
"""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "stylekit"))
from style_guide import ROOT, palette  # noqa: E402

OUT = ROOT / "tests" / "hosts" / "fixtures" / "assets" / "WorldDemo"
SCALE = 2
PIXELS_PER_UNIT = 96 * SCALE
P = palette()


def line(tone, width=4):
    return f'fill="none" stroke="{P[tone]}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def outlined(shape, fill, tone, width=4):
    """A shape in its fill tone, then its outline over it (`shape` is an element without
    its closing, such as '<circle cx="4" cy="4" r="3"')."""
    return [f'{shape} fill="{P[fill]}"/>', f'{shape} {line(tone, width)}/>']


def shadow(cx, cy, rx, ry=7):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{P["ink"]}" opacity="0.2"/>'


def ground():
    shapes = [f'<rect width="560" height="980" fill="{P["paper_shade"]}"/>']
    # A path of stone flags down the middle, every other row set half a flag over.
    for row in range(17):
        y = 8 + row * 58
        offset = 0 if row % 2 == 0 else 31
        for col in range(-1, 5):
            x = 150 + offset + col * 62
            left, right = max(x, 150), min(x + 56, 410)
            if right - left < 16:
                continue
            shapes += outlined(f'<rect x="{left}" y="{y}" width="{right - left}" height="52" rx="8"', "stone_light", "stone", 2)
    # Tufts of moss and pebbles on the earth either side.
    for cx, cy in [(60, 120), (496, 210), (88, 430), (470, 520), (52, 700), (500, 860), (110, 900), (430, 60)]:
        tuft = f"M {cx - 14} {cy} Q {cx - 8} {cy - 16} {cx} {cy - 4} Q {cx + 6} {cy - 18} {cx + 14} {cy} Z"
        shapes += outlined(f'<path d="{tuft}"', "leaf", "leaf_dark", 2)
    for cx, cy, r in [(100, 250, 6), (120, 262, 4), (452, 380, 5), (70, 580, 4), (480, 700, 6), (456, 712, 4)]:
        shapes.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{P["stone"]}"/>')
    return 560, 980, shapes, (0.5, 0.5)


def lantern():
    s = [shadow(42, 152, 36)]
    s += [f'<rect x="14" y="130" width="56" height="22" rx="4" fill="{P["stone"]}"/>',
          f'<rect x="14" y="146" width="56" height="6" fill="{P["stone_dark"]}"/>',
          f'<rect x="20" y="134" width="44" height="5" rx="2.5" fill="{P["stone_light"]}"/>',
          f'<rect x="14" y="130" width="56" height="22" rx="4" {line("stone_dark")}/>',
          f'<rect x="32" y="94" width="20" height="38" fill="{P["stone"]}"/>',
          f'<rect x="35" y="98" width="5" height="30" fill="{P["stone_light"]}"/>',
          f'<rect x="32" y="94" width="20" height="38" {line("stone_dark")}/>',
          *outlined(f'<rect x="16" y="82" width="52" height="13" rx="3"', "stone", "stone_dark"),
          f'<rect x="22" y="52" width="40" height="31" fill="{P["stone"]}"/>',
          f'<rect x="31" y="58" width="22" height="20" rx="3" fill="{P["gold_light"]}"/>',
          f'<path d="M 42 63 Q 47 69 42 75 Q 37 69 42 63 Z" fill="{P["signal"]}"/>',
          f'<rect x="31" y="58" width="22" height="20" rx="3" {line("stone_dark", 3)}/>',
          f'<rect x="22" y="52" width="40" height="31" {line("stone_dark")}/>',
          # The roof, its eaves turned up at the corners.
          f'<path d="M 4 56 Q 20 52 26 40 Q 42 30 58 40 Q 64 52 80 56 Q 42 62 4 56 Z" fill="{P["stone"]}"/>',
          f'<path d="M 14 50 Q 26 46 30 38 Q 42 33 50 37" fill="none" stroke="{P["stone_light"]}" stroke-width="4" stroke-linecap="round"/>',
          f'<path d="M 4 56 Q 20 52 26 40 Q 42 30 58 40 Q 64 52 80 56 Q 42 62 4 56 Z" {line("stone_dark")}/>',
          f'<circle cx="42" cy="26" r="7" fill="{P["stone"]}"/>',
          f'<circle cx="40" cy="24" r="2.5" fill="{P["stone_light"]}"/>',
          f'<circle cx="42" cy="26" r="7" {line("stone_dark", 3)}/>']
    return 84, 160, s, (0.5, 8 / 160)


def pine():
    s = [shadow(65, 142, 40)]
    s += [f'<path d="M 64 108 C 58 90 76 78 66 60 C 60 50 70 44 64 34" fill="none" stroke="{P["wood_dark"]}" stroke-width="16" stroke-linecap="round"/>',
          f'<path d="M 64 108 C 58 90 76 78 66 60 C 60 50 70 44 64 34" fill="none" stroke="{P["wood"]}" stroke-width="9" stroke-linecap="round"/>',
          f'<path d="M 64 78 Q 50 72 40 64" fill="none" stroke="{P["wood_dark"]}" stroke-width="11" stroke-linecap="round"/>',
          f'<path d="M 64 78 Q 50 72 40 64" fill="none" stroke="{P["wood"]}" stroke-width="5" stroke-linecap="round"/>']
    for cx, cy, rx, ry in [(38, 62, 30, 13), (92, 50, 32, 14), (62, 26, 27, 13)]:
        pad = (f"M {cx - rx} {cy + 4} Q {cx - rx} {cy - ry} {cx - rx / 3} {cy - ry} Q {cx} {cy - ry - 6} {cx + rx / 3} {cy - ry} "
               f"Q {cx + rx} {cy - ry} {cx + rx} {cy + 4} Q {cx} {cy + ry} {cx - rx} {cy + 4} Z")
        s += [f'<path d="{pad}" fill="{P["leaf"]}"/>',
              f'<path d="M {cx - rx + 8} {cy - 2} Q {cx - rx / 2} {cy - ry + 2} {cx} {cy - ry + 1}" fill="none" '
              f'stroke="{P["leaf_light"]}" stroke-width="5" stroke-linecap="round"/>',
              f'<path d="M {cx - rx + 6} {cy + 5} Q {cx} {cy + ry - 2} {cx + rx - 6} {cy + 5}" fill="none" '
              f'stroke="{P["leaf_dark"]}" stroke-width="3" stroke-linecap="round"/>',
              f'<path d="{pad}" {line("leaf_dark")}/>']
    s += [f'<path d="M 30 110 L 100 110 L 92 142 L 38 142 Z" fill="{P["roof"]}"/>',
          f'<path d="M 34 136 L 96 136 L 92 142 L 38 142 Z" fill="{P["roof_dark"]}"/>',
          f'<path d="M 30 110 L 100 110 L 92 142 L 38 142 Z" {line("roof_dark")}/>',
          *outlined(f'<rect x="24" y="102" width="82" height="11" rx="5"', "roof_light", "roof_dark")]
    return 130, 150, s, (0.5, 8 / 150)


def censer():
    s = [shadow(55, 112, 40)]
    s += [f'<path d="M 30 96 L 26 110 M 80 96 L 84 110 M 55 100 L 55 112" {line("copper_dark", 7)}/>',
          f'<path d="M 22 52 Q 18 36 26 30 M 88 52 Q 92 36 84 30" {line("copper_dark", 8)}/>',
          f'<path d="M 22 52 Q 18 36 26 30 M 88 52 Q 92 36 84 30" {line("copper", 3)}/>']
    for x, top in [(43, 18), (55, 10), (67, 18)]:
        s += [f'<path d="M {x} 56 L {x} {top}" {line("lacquer_dark", 4)}/>',
              f'<circle cx="{x}" cy="{top}" r="3.5" fill="{P["signal"]}"/>']
    s += [f'<path d="M 14 56 H 96 C 96 88 80 102 55 102 C 30 102 14 88 14 56 Z" fill="{P["copper"]}"/>',
          f'<path d="M 20 84 C 28 96 40 102 55 102 C 70 102 82 96 90 84 C 80 92 68 95 55 95 C 42 95 30 92 20 84 Z" fill="{P["copper_dark"]}"/>',
          f'<path d="M 24 66 C 28 78 38 84 50 86" fill="none" stroke="{P["copper_light"]}" stroke-width="5" stroke-linecap="round"/>',
          f'<path d="M 14 56 H 96 C 96 88 80 102 55 102 C 30 102 14 88 14 56 Z" {line("copper_dark")}/>',
          f'<rect x="8" y="48" width="94" height="12" rx="6" fill="{P["copper"]}"/>',
          f'<rect x="16" y="50" width="50" height="3" rx="1.5" fill="{P["copper_light"]}"/>',
          f'<rect x="8" y="48" width="94" height="12" rx="6" {line("copper_dark")}/>',
          f'<path d="M 48 72 L 62 72 M 55 66 L 55 80" fill="none" stroke="{P["gold"]}" stroke-width="3" stroke-linecap="round"/>']
    return 110, 120, s, (0.5, 8 / 120)


def stepping_stone():
    return 80, 34, [f'<ellipse cx="40" cy="17" rx="36" ry="13" fill="{P["stone_light"]}"/>',
                    f'<path d="M 14 12 Q 30 6 50 8" fill="none" stroke="{P["cream"]}" stroke-width="3" stroke-linecap="round"/>',
                    f'<ellipse cx="40" cy="17" rx="36" ry="13" {line("stone_dark", 3)}/>'], (0.5, 0.5)


def glow():
    return 32, 32, [f'<circle cx="16" cy="16" r="15" fill="{P["cream"]}" opacity="0.22"/>',
                    f'<circle cx="16" cy="16" r="10" fill="{P["cream"]}" opacity="0.4"/>',
                    f'<circle cx="16" cy="16" r="5" fill="{P["cream"]}"/>'], (0.5, 0.5)


def smoke():
    return 40, 40, [f'<circle cx="15" cy="22" r="11" fill="{P["stone_light"]}"/>',
                    f'<circle cx="25" cy="20" r="12" fill="{P["stone_light"]}"/>',
                    f'<circle cx="20" cy="13" r="9" fill="{P["stone_light"]}"/>'], (0.5, 0.5)


SPRITES = {"ground": ground, "lantern": lantern, "pine": pine, "censer": censer, "stepping_stone": stepping_stone,
           "glow": glow, "smoke": smoke}

if __name__ == "__main__":
    OUT.mkdir(parents=True, exist_ok=True)
    for name, draw in SPRITES.items():
        width, height, shapes, pivot = draw()
        (OUT / f"{name}.svg").write_text(
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width * SCALE}" height="{height * SCALE}" '
            f'viewBox="0 0 {width} {height}">\n' + "".join(f"  {s}\n" for s in shapes) + "</svg>\n")
        descriptor = {"size": [width * SCALE, height * SCALE], "file": f"WorldDemo/{name}.svg",
                      "pivot": [pivot[0], round(pivot[1], 4)],
                      "pixelsPerUnit": PIXELS_PER_UNIT}
        (OUT / f"{name}.json").write_text(json.dumps(descriptor) + "\n")
    print(f"wrote {len(SPRITES)} sprites to {OUT.relative_to(ROOT)}")

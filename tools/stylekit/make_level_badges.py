#!/usr/bin/env python3
"""Draws the visitor kinds' friendship badges into the Game atlas.

A badge is a round medallion with a lotus opening on it: one petal at the first level,
four at the last, so that a glance tells how close a kind has come to the temple. Each
level has its own cloth tone (jade, glass, plum, lacquer); the unreached badge of a level
is the same drawing in stone. Run it after changing the drawing, then build.
"""
import math
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "StyleKit", "Game")
SIZE = 100
CX, CY, R = 50, 50, 42
PETAL_BASE = (50, 74)
PETAL_ANGLES = {1: [0], 2: [-17, 17], 3: [-44, 0, 44], 4: [-60, -20, 20, 60]}

# (dark, base, light) of each level's medallion; the unreached badge is stone.
TONES = {
    1: ("#3F6B47", "#6A9A66", "#9CC48E"),  # jade
    2: ("#2F6A6C", "#4E9C9B", "#98CFC8"),  # glass
    3: ("#5B3452", "#85527A", "#B487A8"),  # plum
    4: ("#8E2E1E", "#C2452D", "#E07352"),  # lacquer
}
STONE = ("#6F675E", "#A39A8E", "#CCC4B8")
GOLD, GOLD_DARK, CREAM, PAPER_LIGHT = "#D9A441", "#A8741F", "#FFF8EA", "#FBF4E4"


def petal(angle, length=40, width=15):
    """A lotus petal standing on the base point, turned by `angle` degrees."""
    bx, by = PETAL_BASE
    pts = [(0, 0), (-width, -length * 0.45), (-width * 0.45, -length * 0.9), (0, -length),
           (width * 0.45, -length * 0.9), (width, -length * 0.45)]
    a = math.radians(angle)
    rot = [(bx + x * math.cos(a) - y * math.sin(a), by + x * math.sin(a) + y * math.cos(a)) for x, y in pts]
    p = [f"{x:.1f},{y:.1f}" for x, y in rot]
    return f"M{p[0]} C{p[1]} {p[2]} {p[3]} C{p[4]} {p[5]} {p[0]} Z"


def badge(level, reached):
    dark, base, light = TONES[level] if reached else STONE
    petal_fill = PAPER_LIGHT if reached else STONE[2]
    petal_line = GOLD_DARK if reached else STONE[0]
    trim = GOLD if reached else STONE[2]
    what = f"level {level}" + ("" if reached else ", not reached yet")
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">',
        f"  <!-- Friendship badge, {what}: a medallion with {level} lotus petal{'s' if level > 1 else ''} open on it. -->",
        f'  <circle cx="{CX}" cy="{CY + 3}" r="{R}" fill="{dark}"/>',
        f'  <circle cx="{CX}" cy="{CY}" r="{R}" fill="{base}"/>',
        # The light band across the upper third, inset from the rim.
        f'  <path d="M{CX - 30},{CY - 22} A36,36 0 0 1 {CX + 30},{CY - 22} A70,70 0 0 0 {CX - 30},{CY - 22} Z" fill="{light}"/>',
        f'  <circle cx="{CX}" cy="{CY}" r="{R - 7}" fill="none" stroke="{trim}" stroke-width="2"/>',
    ]
    for angle in PETAL_ANGLES[level]:
        parts.append(f'  <path d="{petal(angle)}" fill="{petal_fill}" stroke="{petal_line}" stroke-width="3" stroke-linejoin="round"/>')
    parts += [
        # The seed pod the petals rise from.
        f'  <ellipse cx="{PETAL_BASE[0]}" cy="{PETAL_BASE[1]}" rx="11" ry="5" fill="{trim}" stroke="{petal_line}" stroke-width="2"/>',
        f'  <circle cx="{CX}" cy="{CY}" r="{R}" fill="none" stroke="{dark}" stroke-width="4"/>',
        f'  <circle cx="{CX - 20}" cy="{CY - 26}" r="3" fill="{CREAM}" opacity="0.8"/>',
        "</svg>",
    ]
    return "\n".join(parts) + "\n"


def main():
    for level in TONES:
        for reached in (True, False):
            name = f"lv_badge_{level}" + ("" if reached else "_no")
            with open(os.path.join(OUT, name + ".svg"), "w") as f:
                f.write(badge(level, reached))


if __name__ == "__main__":
    main()

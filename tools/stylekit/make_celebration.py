#!/usr/bin/env python3
"""Draws the rays that rise behind a reward into the Game atlas.

A moment that pays (a reward, a new monk, the coins earned while away, a level reached)
opens over a burst of gilt rays, alternately broad and narrow, their tips fading into
the popup's paper, round a soft cream heart; the screen's celebration breathes it. Run it
after changing the drawing, then build.
"""
import math
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "StyleKit", "Game")
SIZE = 360
C = SIZE / 2
GOLD, GOLD_LIGHT, CREAM = "#D9A441", "#F2D48A", "#FFF8EA"
RAYS = 16


def ray(index):
    """One ray: a thin wedge from the heart to the rim, the broad ones longer."""
    broad = index % 2 == 0
    half = math.radians(7 if broad else 4)
    reach = C - 4 if broad else C * 0.78
    angle = 2 * math.pi * index / RAYS
    points = [(C + 18 * math.cos(angle), C + 18 * math.sin(angle))]
    for side in (-half, half):
        points.append((C + reach * math.cos(angle + side), C + reach * math.sin(angle + side)))
    d = "M " + " L ".join(f"{x:.1f} {y:.1f}" for x, y in points) + " Z"
    tone = GOLD_LIGHT if broad else GOLD
    return f'  <path d="{d}" fill="{tone}" opacity="{0.55 if broad else 0.45}"/>\n'


def drawing():
    body = "".join(ray(i) for i in range(RAYS))
    rings = "".join(f'  <circle cx="{C:.0f}" cy="{C:.0f}" r="{r}" fill="{CREAM}" opacity="{o}"/>\n'
                    for r, o in ((C * 0.5, 0.25), (C * 0.34, 0.4), (C * 0.2, 0.6)))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">\n'
            "  <!-- The rays behind a reward: gilt wedges round a cream heart, breathed by the celebration. -->\n"
            f"{body}{rings}</svg>\n")


if __name__ == "__main__":
    with open(os.path.join(OUT, "celebration_rays.svg"), "w") as out:
        out.write(drawing())

#!/usr/bin/env python3
"""Writes the figures' contact sheets, two scenes of the desktop's fixture folder
tests/hosts/fixtures/figures/ (which links the shipped bodies and skeleton files):

- FigureSheet: every figure at rest, from the front and from behind, in cast order
  (visitors 1 to 22, monks 1 to 18, the story's man in black, the animals);
- FigureMotion: figures caught in the middle of every animation the game plays;
- FigureHeads: the head icons drawn from the figures.

With --shoot it then shoots both in the window under Xvfb into tests/hosts/golden/
(figures_idle.png, figures_motion.png, figures_heads.png), the pictures the desktop's golden test compares
with. Look at both after a change to the figures, and commit them with it:
  python3 tools/figures/make_figure_sheet.py --shoot
"""
import argparse
import json
import pathlib
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import animals  # noqa: E402
import cast  # noqa: E402
import heads  # noqa: E402
import templates  # noqa: E402
from figkit import P, ROOT  # noqa: E402

FIXTURE = ROOT / "tests" / "hosts" / "fixtures" / "figures"
GOLDEN = ROOT / "tests" / "hosts" / "golden"
SCREEN = (1080, 1920)
SCALE = 0.75  # as the figures' templates stand them in the world

MOTION = [
    [("monk_1", a) for a in ("actor_idle", "actor_walk", "actor_run", "actor_sit", "actor_sleep", "actor_salute1")],
    [("monk_1", a) for a in ("actor_idle_b", "actor_walk_b", "actor_sit_b", "actor_sleep_b", "actor_salute1_b",
                             "actor_write_b")],
    [("monk_5", "actor_read"), ("monk_2", "actor_farm"), ("monk_7", "actor_make"), ("monk_8", "actor_eat"),
     ("monk_11", "actor_farm"), ("monk_17", "actor_make")],
    [("actor_m_2", "actor_walk"), ("actor_f_8", "actor_walk"), ("actor_k_1", "actor_run"), ("actor_m_5", "zou"),
     ("actor_f_3", "actor_sit"), ("actor_m_10", "actor_salute1")],
    [("actor_f_5", "actor_sleep"), ("actor_m_9", "actor_write_b"), ("actor_k_2", "actor_salute1"), ("npc_2", "actor_walk"),
     ("actor_f_7", "actor_sit_b"), ("actor_m_8", "actor_walk_b")],
    [("animal_cat", "actor_idle"), ("animal_cat", "actor_walk"), ("animal_dog", "actor_walk"), ("animal_dog", "actor_walk_b"),
     ("animal_hen", "actor_walk"), ("animal_hen", "actor_idle_b")],
    # The street's hand, a coin just landed and a piece just built, a monk resting turned
    # on the dormitory's platform, and two writers in the copying hall.
    [("pointing_hand", "actor_idle"), ("Prefabs/money_pickup", None), ("Prefabs/build_effect", None),
     ("monk_6", "actor_sleep", {"rotation": [0, 0, -300]}), ("monk_9", "actor_write_b"), ("actor_f_1", "actor_write_b")],
]


def plate(width, height):
    """One figure's plate on the sheet, at the screen's pixels."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">'
            f'<rect x="2" y="2" width="{width - 4}" height="{height - 4}" rx="18" fill="{P["paper_light"]}" '
            f'stroke="{P["paper_shade"]}" stroke-width="3"/></svg>\n')


def paper():
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">'
            f'<rect width="16" height="16" fill="{P["paper"]}"/></svg>\n')


def sprite(name, svg, size, unit):
    sheets = FIXTURE / "Sheets"
    sheets.mkdir(parents=True, exist_ok=True)
    (sheets / f"{name}.svg").write_text(svg)
    (sheets / f"{name}.json").write_text(json.dumps({"size": list(size), "file": f"Sheets/{name}.svg", "pivot": [0.5, 0.5],
                                                      "pixelsPerUnit": round(unit, 4)}) + "\n")


def scene(name, cells, columns, rows, size):
    """cells: (skeleton, animation) per cell, row by row from the top left."""
    w, h = SCREEN
    unit = h / (2 * size)
    half_w, half_h = w / 2 / unit, size
    cw, ch = 2 * half_w / columns, 2 * half_h / rows
    pw, ph = int(w / columns) - 12, int(h / rows) - 12
    sprite(f"{name}_paper", paper(), (16, 16), 16 / (2 * half_w))
    sprite(f"{name}_plate", plate(pw, ph), (pw, ph), unit)
    objects = [{"name": "Camera", "position": [0, 0, -100],
                "components": [{"type": "Camera", "main": True, "orthographicSize": size, "farClipPlane": 500}]},
               {"name": "Paper", "position": [0, 0, 200], "scale": [1, 2 * half_h / (2 * half_w), 1],
                "components": [{"type": "SpriteRenderer", "sprite": f"Sheets/{name}_paper", "sortingOrder": -20}]}]
    for i, (skeleton, animation, *extra) in enumerate(cells):
        r, c = divmod(i, columns)
        x = -half_w + cw * (c + 0.5)
        y = half_h - ch * (r + 1) + ch * 0.14
        objects.append({"name": f"plate {i}", "position": [round(x, 3), round(half_h - ch * (r + 0.5), 3), 100],
                        "components": [{"type": "SpriteRenderer", "sprite": f"Sheets/{name}_plate", "sortingOrder": -10}]})
        at = [round(x, 3), round(y, 3), round(y, 3)]
        if skeleton.startswith("Prefabs/"):
            # A template as the game places it (effects at the half scale of the map's).
            objects.append({"name": skeleton.split("/")[1], "template": skeleton, "position": at})
            continue
        s = SCALE * (templates.ANIMAL_SCALE if skeleton.startswith("animal_") else 1)
        if skeleton == "pointing_hand":
            s, at[1] = 1, round(y + ch * 0.35, 3)
        objects.append({"name": f"{skeleton}/{animation}", "position": at, "scale": [s, s, 1], **(extra[0] if extra else {}),
                        "components": [{"type": "SkeletonAnimation", "skeleton": skeleton, "animation": animation,
                                        "loop": True}]})
    folder = FIXTURE / "Scenes"
    folder.mkdir(parents=True, exist_ok=True)
    (folder / f"{name}.json").write_text(json.dumps({"objects": objects}, indent=1) + "\n")


def heads_scene(name, icons, columns=5, shown=180):
    """The head icons on paper, `shown` screen pixels across, in rows from the top left."""
    w, h = SCREEN
    unit = shown / 1.2  # an icon is 120 pixels at the atlas's 100 a unit
    half_w, half_h = w / 2 / unit, h / 2 / unit
    step = (w - 40) / columns / unit
    sprite(f"{name}_paper", paper(), (16, 16), 16 / (2 * half_w))
    objects = [{"name": "Camera", "position": [0, 0, -100],
                "components": [{"type": "Camera", "main": True, "orthographicSize": round(half_h, 4), "farClipPlane": 500}]},
               {"name": "Paper", "position": [0, 0, 200], "scale": [1, half_h / half_w, 1],
                "components": [{"type": "SpriteRenderer", "sprite": f"Sheets/{name}_paper", "sortingOrder": -20}]}]
    for i, icon in enumerate(icons):
        r, c = divmod(i, columns)
        at = [round(-half_w + 20 / unit + step * (c + 0.5), 3), round(half_h - 40 / unit - step * (r + 0.5), 3), 0]
        objects.append({"name": icon, "position": at, "components": [{"type": "SpriteRenderer", "sprite": f"Icon:{icon}"}]})
    folder = FIXTURE / "Scenes"
    (folder / f"{name}.json").write_text(json.dumps({"objects": objects}, indent=1) + "\n")


def links():
    FIXTURE.mkdir(parents=True, exist_ok=True)
    for name in ("Figures", "Skeletons", "Prefabs"):
        link = FIXTURE / name
        if not link.is_symlink():
            link.symlink_to(pathlib.Path("../../../../assets") / name)
    (FIXTURE / "SettingAsset.json").write_text(json.dumps({"Language": "ChineseSimplified"}, indent=2) + "\n")


def shoot(name, golden, after):
    with tempfile.TemporaryDirectory() as data:
        subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1200x2000x24", str(ROOT / "build" / "bin" / "temple"), "--data-dir", data,
                        "--assets", str(FIXTURE), "--scene", name, "--language", "40", "--screen", f"{SCREEN[0]}x{SCREEN[1]}",
                        "--screenshot", str(GOLDEN / golden), "--after", str(after)],
                       check=True, env={"SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy", "PATH": "/usr/bin:/bin",
                            "ASAN_OPTIONS": "detect_leaks=0"})  # the display libraries leak under a sanitizer build


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--shoot", action="store_true", help="also shoot the sheets into the goldens")
    args = parser.parse_args()
    links()
    everyone = [*cast.PEOPLE, *animals.ANIMALS]
    idle = [(key, view) for key in everyone for view in ("actor_idle", "actor_idle_b")]
    scene("FigureSheet", idle, 8, -(-len(idle) // 8), 10)
    scene("FigureMotion", [cell for row in MOTION for cell in row], 6, len(MOTION), 7)
    heads_scene("FigureHeads", [heads.icon_name(key) for key in cast.PEOPLE if key.startswith(heads.HEADS_OF)])
    if args.shoot:
        shoot("FigureHeads", "figures_heads.png", 0.2)
        shoot("FigureSheet", "figures_idle.png", 0.5)
        shoot("FigureMotion", "figures_motion.png", 1.3)

#!/usr/bin/env python3
"""Draws the parts of the saffron-robed monk that hang on the person body
(assets/Figures/Bodies/person.json), as SVG drawings of the Figures atlas
(assets/StyleKit/Figures/), and lists them in that atlas.

Every colour is named from the style kit's palette table (assets/StyleKit/README.md),
the one place the game's colours are kept. Each part is outlined in one tone so that
parts read where they overlap; light falls from the top left. A part's pivot, the
point that sits on its bone, is given in the figure file that uses it.

It also writes the parts into the monk skeleton files named below (their animation
lengths stay as they are). Run it after changing a drawing and commit its output:
  python3 tools/figures/make_monk_parts.py
"""
import json
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2]
KIT = ROOT / "assets" / "StyleKit"
OUT = KIT / "Figures"
# Drawn at twice the designed size (the coordinates below), as the body is.
SCALE = 2
SKELETONS = [ROOT / "tests" / "hosts" / "fixtures" / "assets" / "Skeletons" / "demo_monk.json"]


def palette():
    tones = {}
    for name, hex_ in re.findall(r"^\| (\w+) \| `(#[0-9A-Fa-f]{6})` \|", (KIT / "README.md").read_text(), re.M):
        tones[name] = hex_.upper()
    return tones


P = palette()
OUTLINE = f'fill="none" stroke="{P["wood_dark"]}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'
FACE_LINE = f'fill="none" stroke="{P["skin_dark"]}" stroke-width="3" stroke-linejoin="round"'


def svg(width, height, body, note):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width * SCALE}" height="{height * SCALE}" '
            f'viewBox="0 0 {width} {height}">\n'
            f"  <!-- {note} -->\n" + "".join(f"  {line}\n" for line in body) + "</svg>\n")


def stick(d, width, fill, outline):
    """A rod drawn as a wide dark stroke with its fill on top: an outlined handle."""
    return [f'<path d="{d}" fill="none" stroke="{P[outline]}" stroke-width="{width + 4}" stroke-linecap="round"/>',
            f'<path d="{d}" fill="none" stroke="{P[fill]}" stroke-width="{width}" stroke-linecap="round"/>']


HEAD = '<circle cx="32" cy="30" r="25"'
HEAD_LIT = "M 13 24 Q 16 10 31 7 Q 21 13 18 25 Z"


def bald_head(lit, shade, note):
    """Ears behind a round shaven head, lit at the top left, with one shaded shape."""
    ears = [f'<ellipse cx="{x}" cy="35" rx="5" ry="7"' for x in (7, 57)]
    return svg(64, 64, [*(f'{e} fill="{P["skin"]}"/>' for e in ears), *(f"{e} {FACE_LINE}/>" for e in ears),
                        f'{HEAD} fill="{P["skin"]}"/>', f'<path d="{lit}" fill="{P["skin_light"]}"/>',
                        f'<path d="{shade}" fill="{P["skin_dark"]}"/>', f"{HEAD} {FACE_LINE}/>"], note)


SKIRT = "M 14 3 L 58 3 L 68 40 Q 36 46 4 40 Z"
CHEST = "M 10 46 L 8 16 Q 8 6 18 5 L 42 5 Q 52 6 52 16 L 50 46 Z"

PARTS = {
    "shadow": svg(64, 12, [f'<ellipse cx="32" cy="6" rx="30" ry="5" fill="{P["ink"]}" opacity="0.2"/>'],
                  "The ground shadow under a standing figure."),
    "leg": svg(20, 46, [
        f'<rect x="4" y="3" width="12" height="33" rx="5" fill="{P["robe_dark"]}"/>',
        f'<rect x="4" y="3" width="12" height="33" rx="5" {OUTLINE}/>',
        f'<ellipse cx="10" cy="39" rx="8" ry="5" fill="{P["wood"]}"/>',
        f'<ellipse cx="8" cy="37.5" rx="3" ry="1.5" fill="{P["wood_light"]}"/>',
        f'<ellipse cx="10" cy="39" rx="8" ry="5" {OUTLINE}/>',
    ], "A trouser leg and its cloth shoe; the robe hides all but the shoe while standing."),
    "skirt": svg(72, 48, [
        f'<path d="{SKIRT}" fill="{P["robe"]}"/>',
        f'<path d="M 17 6 L 24 6 L 18 37 L 10 36 Z" fill="{P["robe_light"]}"/>',
        f'<path d="M 31 9 L 28 39 M 45 9 L 49 38" fill="none" stroke="{P["robe_dark"]}" stroke-width="2" stroke-linecap="round"/>',
        f'<path d="M 5 36 Q 36 42 67 36 L 68 40 Q 36 46 4 40 Z" fill="{P["robe_dark"]}"/>',
        f'<path d="{SKIRT}" {OUTLINE}/>',
    ], "The robe below the waist, front, falling in two folds to a dark hem."),
    "skirt_back": svg(72, 48, [
        f'<path d="{SKIRT}" fill="{P["robe"]}"/>',
        f'<path d="M 17 6 L 24 6 L 18 37 L 10 36 Z" fill="{P["robe_light"]}"/>',
        f'<path d="M 36 8 L 36 41" fill="none" stroke="{P["robe_dark"]}" stroke-width="2" stroke-linecap="round"/>',
        f'<path d="M 5 36 Q 36 42 67 36 L 68 40 Q 36 46 4 40 Z" fill="{P["robe_dark"]}"/>',
        f'<path d="{SKIRT}" {OUTLINE}/>',
    ], "The robe below the waist, seen from behind: one seam down the middle."),
    "chest": svg(60, 54, [
        f'<path d="{CHEST}" fill="{P["robe"]}"/>',
        f'<path d="M 12 15 Q 12 9 18 9 L 23 9 L 15 30 L 12 30 Z" fill="{P["robe_light"]}"/>',
        f'<path d="M 19 5 L 29 5 L 51 37 L 51 46 L 42 46 Z" fill="{P["robe_dark"]}"/>',
        f'<path d="M 23 5 L 30 16 L 37 5" fill="none" stroke="{P["robe_dark"]}" stroke-width="2" stroke-linejoin="round"/>',
        f'<rect x="9" y="40" width="42" height="6" fill="{P["robe_dark"]}"/>',
        f'<path d="M 10 40 L 50 40" fill="none" stroke="{P["gold"]}" stroke-width="2"/>',
        f'<path d="{CHEST}" {OUTLINE}/>',
    ], "The robe above the waist, front: the crossed collar, the drape over the left shoulder, the sash."),
    "chest_back": svg(60, 54, [
        f'<path d="{CHEST}" fill="{P["robe"]}"/>',
        f'<path d="M 12 15 Q 12 9 18 9 L 23 9 L 15 30 L 12 30 Z" fill="{P["robe_light"]}"/>',
        f'<path d="M 41 5 L 31 5 L 9 37 L 9 46 L 18 46 Z" fill="{P["robe_dark"]}"/>',
        f'<path d="M 22 6 Q 30 10 38 6" fill="none" stroke="{P["robe_dark"]}" stroke-width="2" stroke-linecap="round"/>',
        f'<rect x="9" y="40" width="42" height="6" fill="{P["robe_dark"]}"/>',
        f'<path d="M 10 40 L 50 40" fill="none" stroke="{P["gold"]}" stroke-width="2"/>',
        f'<path d="{CHEST}" {OUTLINE}/>',
    ], "The robe above the waist from behind, the drape crossing the other way."),
    "arm": svg(28, 46, [
        f'<path d="M 8 5 Q 14 1 20 5 L 25 38 Q 14 44 3 38 Z" fill="{P["robe"]}"/>',
        f'<path d="M 9 9 L 13 8 L 9 35 L 6 34 Z" fill="{P["robe_light"]}"/>',
        f'<path d="M 4 34 Q 14 39 24 34 L 25 38 Q 14 44 3 38 Z" fill="{P["robe_dark"]}"/>',
        f'<path d="M 8 5 Q 14 1 20 5 L 25 38 Q 14 44 3 38 Z" {OUTLINE}/>',
    ], "A wide sleeve from the shoulder to its dark cuff."),
    "hand": svg(18, 18, [
        f'<circle cx="9" cy="9" r="6.5" fill="{P["skin"]}"/>',
        f'<circle cx="7.5" cy="7" r="2" fill="{P["skin_light"]}"/>',
        f'<circle cx="9" cy="9" r="6.5" {FACE_LINE}/>',
    ], "A hand, hanging from the wrist."),
    "head": bald_head(HEAD_LIT, "M 52 38 Q 47 51 34 54 Q 46 47 50 34 Z",
                      "A shaven head from the front, its face drawn on it separately."),
    "head_back": bald_head(HEAD_LIT, "M 17 45 Q 32 54 47 45 Q 41 53 32 55 Q 23 53 17 45 Z",
                           "A shaven head from behind, the nape in shade."),
    "face": svg(64, 64, [
        f'<path d="M 18 24 Q 22 21 27 23 M 37 23 Q 42 21 46 24" fill="none" stroke="{P["wood_dark"]}" stroke-width="2" stroke-linecap="round"/>',
        f'<ellipse cx="23" cy="31" rx="3" ry="4" fill="{P["ink"]}"/>',
        f'<ellipse cx="41" cy="31" rx="3" ry="4" fill="{P["ink"]}"/>',
        f'<circle cx="24" cy="29.5" r="1.2" fill="{P["cream"]}"/>',
        f'<circle cx="42" cy="29.5" r="1.2" fill="{P["cream"]}"/>',
        f'<ellipse cx="16" cy="39" rx="4" ry="2.5" fill="{P["copper_light"]}"/>',
        f'<ellipse cx="48" cy="39" rx="4" ry="2.5" fill="{P["copper_light"]}"/>',
        f'<path d="M 31 35 Q 32 36.5 33 35" fill="none" stroke="{P["skin_dark"]}" stroke-width="2" stroke-linecap="round"/>',
        f'<path d="M 28 41 Q 32 45 36 41" fill="none" stroke="{P["wood_dark"]}" stroke-width="2" stroke-linecap="round"/>',
    ], "A calm face, awake: the frame and pivot of the head."),
    "face_sleep": svg(64, 64, [
        f'<path d="M 18 25 Q 22 23 27 24 M 37 24 Q 42 23 46 25" fill="none" stroke="{P["wood_dark"]}" stroke-width="2" stroke-linecap="round"/>',
        f'<path d="M 19 31 Q 23 34.5 27 31 M 37 31 Q 41 34.5 45 31" fill="none" stroke="{P["ink"]}" stroke-width="2.5" stroke-linecap="round"/>',
        f'<ellipse cx="16" cy="39" rx="4" ry="2.5" fill="{P["copper_light"]}"/>',
        f'<ellipse cx="48" cy="39" rx="4" ry="2.5" fill="{P["copper_light"]}"/>',
        f'<path d="M 29.5 42 Q 32 43.5 34.5 42" fill="none" stroke="{P["wood_dark"]}" stroke-width="2" stroke-linecap="round"/>',
    ], "The face asleep, eyes closed."),
    "book": svg(44, 30, [
        f'<path d="M 2 8 L 22 12 L 42 8 L 42 26 L 22 29 L 2 26 Z" fill="{P["lacquer"]}"/>',
        f'<path d="M 4 6 L 21 9 L 21 25 L 4 23 Z" fill="{P["paper_light"]}"/>',
        f'<path d="M 23 9 L 40 6 L 40 23 L 23 25 Z" fill="{P["paper"]}"/>',
        f'<path d="M 7 11 L 18 13 M 7 15 L 18 17 M 26 13 L 37 11 M 26 17 L 37 15" fill="none" stroke="{P["stone"]}" stroke-width="2" stroke-linecap="round"/>',
        f'<path d="M 22 10 L 22 27" fill="none" stroke="{P["wood_dark"]}" stroke-width="2"/>',
        f'<path d="M 2 8 L 22 12 L 42 8 L 42 26 L 22 29 L 2 26 Z" {OUTLINE}/>',
    ], "A sutra book held open in both hands."),
    "hoe": svg(44, 70, [
        *stick("M 12 4 L 12 56", 4, "wood", "wood_dark"),
        f'<path d="M 8 54 L 38 60 L 36 68 L 8 62 Z" fill="{P["silver"]}"/>',
        f'<path d="M 12 57 L 33 61" fill="none" stroke="{P["silver_light"]}" stroke-width="2" stroke-linecap="round"/>',
        f'<path d="M 8 54 L 38 60 L 36 68 L 8 62 Z" fill="none" stroke="{P["silver_dark"]}" stroke-width="3" stroke-linejoin="round"/>',
    ], "A field hoe, gripped near the top of its handle."),
    "mallet": svg(40, 48, [
        *stick("M 20 4 L 20 34", 4, "wood", "wood_dark"),
        f'<rect x="4" y="33" width="32" height="12" rx="3" fill="{P["wood"]}"/>',
        f'<path d="M 8 36.5 L 30 36.5" fill="none" stroke="{P["wood_light"]}" stroke-width="2" stroke-linecap="round"/>',
        f'<rect x="4" y="33" width="32" height="12" rx="3" {OUTLINE}/>',
    ], "A carpenter's wooden mallet."),
    "bowl": svg(34, 22, [
        f'<path d="M 7 10 Q 17 1 27 10 Z" fill="{P["cream"]}"/>',
        f'<path d="M 7 10 Q 17 1 27 10" {OUTLINE}/>',
        f'<path d="M 3 10 L 31 10 Q 30 20 17 20 Q 4 20 3 10 Z" fill="{P["jade"]}"/>',
        f'<path d="M 6 12.5 L 28 12.5" fill="none" stroke="{P["jade_light"]}" stroke-width="2" stroke-linecap="round"/>',
        f'<path d="M 3 10 L 31 10 Q 30 20 17 20 Q 4 20 3 10 Z" fill="none" stroke="{P["jade_dark"]}" stroke-width="3" stroke-linejoin="round"/>',
    ], "A glazed bowl of rice."),
    "brush": svg(12, 42, [
        *stick("M 6 4 L 6 28", 3, "wood", "wood_dark"),
        f'<rect x="3" y="27" width="6" height="4" fill="{P["gold_dark"]}"/>',
        f'<path d="M 3 31 L 9 31 Q 9 36 6 40 Q 3 36 3 31 Z" fill="{P["ink"]}"/>',
    ], "A writing brush, its tip inked."),
}

# Where each part hangs: its bone, its drawing, and the drawing's point on the bone (in
# the designed coordinates above, from the drawing's upper left).
HANGING = {
    "shadow": ("root", "shadow", (32, 6)),
    "leg_l": ("leg_l", "leg", (10, 5)),
    "leg_r": ("leg_r", "leg", (10, 5)),
    "skirt": ("hips", "skirt", (36, 11)),
    "skirt_back": ("hips", "skirt_back", (36, 11)),
    "chest": ("torso", "chest", (30, 48)),
    "chest_back": ("torso", "chest_back", (30, 48)),
    "arm_l": ("arm_l", "arm", (14, 7)),
    "arm_r": ("arm_r", "arm", (14, 7)),
    "hand_l": ("hand_l", "hand", (9, 5)),
    "hand_r": ("hand_r", "hand", (9, 5)),
    "head": ("head", "head", (32, 54)),
    "head_back": ("head", "head_back", (32, 54)),
    "face": ("head", "face", (32, 54)),
    "face_sleep": ("head", "face_sleep", (32, 54)),
    "book": ("hand_l", "book", (22, 24)),
    "bowl": ("hand_l", "bowl", (17, 18)),
    "hoe": ("hand_r", "hoe", (12, 10)),
    "mallet": ("hand_r", "mallet", (20, 10)),
    "brush": ("hand_r", "brush", (6, 10)),
}


def write_skeleton(path):
    skeleton = json.loads(path.read_text())
    skeleton["body"] = "Figures/Bodies/person"
    skeleton["parts"] = {part: {"bone": bone, "sprite": f"Figures:monk_{drawing}", "pivot": [x * SCALE, y * SCALE]}
                         for part, (bone, drawing, (x, y)) in HANGING.items()}
    text = json.dumps(skeleton, indent=2, ensure_ascii=False)
    path.write_text(re.sub(r"\[\s+(-?[\d.]+),\s+(-?[\d.]+)\s+\]", r"[\1, \2]", text) + "\n")


if __name__ == "__main__":
    OUT.mkdir(parents=True, exist_ok=True)
    for name, text in PARTS.items():
        (OUT / f"monk_{name}.svg").write_text(text)
    atlas = {"sprites": [{"name": f"monk_{name}"} for name in PARTS]}
    (OUT / "atlas.json").write_text(json.dumps(atlas, indent=2) + "\n")
    for skeleton in SKELETONS:
        write_skeleton(skeleton)
    print(f"wrote {len(PARTS)} drawings to {OUT.relative_to(ROOT)} and the parts of {len(SKELETONS)} skeletons")

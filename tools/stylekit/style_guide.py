"""What every art generator takes from the style guide (assets/StyleKit/README.md): its
palette by name, the way numbers are written into SVG paths, and the layout of an atlas
list, so that the equipment, map and figure scripts paint the same colours and write
lists that diff alike."""
import json
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2]
KIT = ROOT / "assets" / "StyleKit"


def palette():
    """The guide's palette table: colour name to upper-case hex."""
    rows = re.findall(r"^\| (\w+) \| `(#[0-9A-Fa-f]{6})` \|", (KIT / "README.md").read_text(), re.M)
    return {name: hex_.upper() for name, hex_ in rows}


def num(value):
    """A coordinate to a tenth of a pixel, without a trailing ".0"."""
    text = f"{value:.1f}"
    return text[:-2] if text.endswith(".0") else text


def atlas_listing(manifest):
    """An atlas list as JSON with one sprite a line and the waiting names ten a line, so
    that a diff shows which sprites came and went."""
    parts = []
    for key, value in manifest.items():
        if key == "sprites":
            parts.append('  "sprites": [\n' + ",\n".join(f"    {json.dumps(s)}" for s in value) + "\n  ]")
        elif key == "pending":
            names = value["names"]
            rows = ",\n      ".join(", ".join(json.dumps(n) for n in names[i:i + 10]) for i in range(0, len(names), 10))
            parts.append(f'  "pending": {{\n    "size": {json.dumps(value["size"])},\n    "names": [\n      {rows}\n    ]\n  }}')
        else:
            parts.append(f'  "{key}": {json.dumps(value)}')
    return "{\n" + ",\n".join(parts) + "\n}\n"

#!/usr/bin/env python3
"""Writes the panel templates of the activity and monk screens into assets/UI/Prefab/,
one JSON file per panel class, from the layouts in this folder. Run it after changing a
layout, then look at the screens in the window and commit what it wrote."""
import json
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import begging  # noqa: E402
import kitchen  # noqa: E402
import monks  # noqa: E402
import store  # noqa: E402

MODULES = [kitchen, begging, store, monks]


def main():
    out = HERE.parent.parent / "assets" / "UI" / "Prefab"
    for module in MODULES:
        for make in module.PANELS:
            template = make()
            path = out / (template["name"] + ".json")
            written = json.dumps(template, indent=2, ensure_ascii=False) + "\n"
            if not path.exists() or path.read_text(encoding="utf-8") != written:
                path.write_text(written, encoding="utf-8")
                print("wrote", path.relative_to(HERE.parent.parent))
    add_hud_widgets(out)


def add_hud_widgets(out):
    """The HUD layer's template holds the widget templates; the rescue widget is ours."""
    path = out / "UIHudPanel.json"
    hud = json.loads(path.read_text(encoding="utf-8"))
    widget = monks.hud_room12_save()
    templates = next(c for c in hud["children"] if c["name"] == "Templates")
    templates["children"] = [c for c in templates["children"] if c["name"] != widget["name"]] + [widget]
    if not any(c["name"] == "ParentRoom12Save" for c in hud["children"]):
        hud["children"].append({"name": "ParentRoom12Save", "components": [{"type": "RectTransform", "stretch": True}]})
    panel = next(c for c in hud["components"] if c["type"] == "UIHudPanel")
    panel["Hud_room12Save"] = "Templates/Hud_room12Save"
    panel["ParentRoom12Save"] = "ParentRoom12Save"
    written = json.dumps(hud, indent=2, ensure_ascii=False) + "\n"
    if path.read_text(encoding="utf-8") != written:
        path.write_text(written, encoding="utf-8")
        print("wrote", path.relative_to(HERE.parent.parent))


if __name__ == "__main__":
    main()

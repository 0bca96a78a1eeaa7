"""The clouds of the begging map as rigged figures: three puffs on a body of three bones,
drifting slowly while the place under them is locked ("actor_idle") and blowing apart when
it opens ("actor_run"). Writes the body, the skeleton and the object template the scene
places nine times."""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "assets"
PPU = 128
PUFF = (230, 154)  # the puff drawings' size in pixels (work_props.cloud_puff)
NAME = "beg_cloud"

BONES = [("root", None, [0, 0]), ("left", "root", [-70, 10]), ("right", "root", [80, -6]), ("top", "root", [10, 56])]


def body():
    drift = {"left": [[0, 0, 0], [0.5, -6, 3], [1, 0, 0]], "right": [[0, 0, 0], [0.5, 7, -2], [1, 0, 0]],
             "top": [[0, 0, 0], [0.5, 3, 5], [1, 0, 0]]}
    apart = {"left": (-260, 40), "right": (280, -30), "top": (30, 220)}
    run = {}
    for bone, (dx, dy) in apart.items():
        run[bone] = {"offset": [[0, 0, 0], [0.3, dx * 0.15, dy * 0.15], [1, dx, dy]],
                     "scale": [[0, 1, 1], [0.3, 1.08, 1.08], [1, 0.05, 0.05]]}
    return {
        "size": [420, 260],
        "pixelsPerUnit": PPU,
        "bones": [dict(name=n, **({"parent": p, "at": at} if p else {})) for n, p, at in BONES],
        "views": {"front": ["left", "right", "top"], "back": ["left", "right", "top"]},
        "hidden": [],
        "animations": {"actor_idle": {"bones": {b: {"offset": keys} for b, keys in drift.items()}},
                       "actor_run": {"bones": run}},
    }


def skeleton():
    centre = [PUFF[0] // 2, PUFF[1] // 2]
    return {"animations": {"actor_idle": 4.0, "actor_run": 1.0},
            "body": "Figures/Bodies/" + NAME,
            "parts": {"left": {"bone": "left", "sprite": "Rooms:room10_cloud_b", "pivot": centre},
                      "right": {"bone": "right", "sprite": "Rooms:room10_cloud_b", "pivot": centre},
                      "top": {"bone": "top", "sprite": "Rooms:room10_cloud_a", "pivot": centre}}}


def template():
    return {"name": NAME, "components": [
        {"type": "SkeletonAnimation", "skeleton": NAME, "animation": "actor_idle", "loop": True, "sortingOrder": 30}]}


def write():
    for path, data in ((ROOT / "Figures" / "Bodies" / (NAME + ".json"), body()), (ROOT / "Skeletons" / (NAME + ".json"), skeleton()),
                       (ROOT / "Prefabs" / (NAME + ".json"), template())):
        text = json.dumps(data, indent=2) + "\n"
        if not path.exists() or path.read_text() != text:
            path.write_text(text)
            print("wrote", path.relative_to(ROOT.parent))


if __name__ == "__main__":
    write()

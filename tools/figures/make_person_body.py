#!/usr/bin/env python3
"""Writes assets/Figures/Bodies/person.json: the bones, views and animations that every
standing figure of the temple shares (monks and visitors alike), so that a figure file
only names its parts and their colours.

Pixels have y up with the feet at (0, 0); key times are fractions of each animation's
run, whose length every figure's own skeleton file gives. The back views ("_b") replay
the front ones' motion seen from behind. Run it after changing a motion and commit its
output:  python3 tools/figures/make_person_body.py
"""
import json
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "Figures" / "Bodies" / "person.json"
# The parts are drawn at twice the size they are designed at (make_monk_parts.py), so
# that they stay sharp on a full-size screen; the body's pixels are theirs.
SCALE = 2

BONES = [
    {"name": "root"},
    {"name": "hips", "parent": "root", "at": [0, 40]},
    {"name": "torso", "parent": "hips", "at": [0, 2]},
    {"name": "head", "parent": "torso", "at": [0, 46]},
    {"name": "arm_l", "parent": "torso", "at": [-21, 40]},
    {"name": "arm_r", "parent": "torso", "at": [21, 40]},
    {"name": "hand_l", "parent": "arm_l", "at": [0, -34]},
    {"name": "hand_r", "parent": "arm_r", "at": [0, -34]},
    {"name": "leg_l", "parent": "hips", "at": [-10, 0]},
    {"name": "leg_r", "parent": "hips", "at": [10, 0]},
]

PROPS = ["book", "bowl", "hoe", "mallet", "brush"]

VIEWS = {
    # Farthest first. Props sit under the hands that grip them.
    "front": ["shadow", "leg_l", "leg_r", "skirt", "chest", "arm_l", "arm_r", *PROPS, "hand_l", "hand_r", "head",
              "face", "face_sleep"],
    # From behind the hands and what they hold are hidden by the arms and the body.
    "back": ["shadow", *PROPS, "hand_l", "hand_r", "arm_l", "arm_r", "leg_l", "leg_r", "skirt_back", "chest_back",
             "head_back"],
}

HIDDEN = [*PROPS, "face_sleep"]


def loop(*keys):
    """Keys spread evenly over the run, the first repeated at the end so the loop closes."""
    values = list(keys) + [keys[0]]
    step = 1 / (len(values) - 1)
    return [[round(i * step, 4), *(v if isinstance(v, (list, tuple)) else [v])] for i, v in enumerate(values)]


def hold(value):
    return [[0, *(value if isinstance(value, (list, tuple)) else [value])]]


def walk(bounce, legs, arms, sway):
    return {
        "hips": {"offset": loop((0, 0), (0, bounce), (0, 0), (0, bounce))},
        "leg_l": {"rotate": loop(-legs, legs)},
        "leg_r": {"rotate": loop(legs, -legs)},
        "arm_l": {"rotate": loop(arms, -arms)},
        "arm_r": {"rotate": loop(arms, -arms)},
        "torso": {"rotate": loop(-sway, sway)},
        "head": {"rotate": loop(sway * 1.5, -sway * 1.5)},
    }


def breathe(depth=1.5):
    return {
        "hips": {"offset": loop((0, 0), (0, -depth))},
        "arm_l": {"rotate": loop(0, 3)},
        "arm_r": {"rotate": loop(0, -3)},
        "head": {"rotate": loop(0, 1.5)},
    }


def merge(*parts):
    bones = {}
    for part in parts:
        for bone, channels in part.items():
            bones.setdefault(bone, {}).update(channels)
    return bones


ANIMATIONS = {
    "actor_idle": {"bones": breathe()},
    "actor_walk": {"bones": walk(bounce=3, legs=16, arms=12, sway=2)},
    "zou": {"bones": walk(bounce=2, legs=12, arms=8, sway=1.5)},
    "actor_run": {"bones": walk(bounce=5, legs=28, arms=30, sway=3)},
    "actor_sit": {
        "bones": {
            "hips": {"offset": loop((0, -22), (0, -23))},
            "leg_l": {"rotate": hold(-80)},
            "leg_r": {"rotate": hold(80)},
            "arm_l": {"rotate": loop(28, 30)},
            "arm_r": {"rotate": loop(-28, -30)},
            "head": {"rotate": loop(0, 1.5)},
        }
    },
    "actor_sleep": {
        "show": ["face_sleep"],
        "hide": ["face", "shadow"],
        "bones": {
            "hips": {"offset": loop((0, 0), (0, -1))},
            "head": {"rotate": loop(6, 8)},
            "arm_l": {"rotate": loop(4, 5)},
            "arm_r": {"rotate": loop(-4, -5)},
        },
    },
    "actor_salute1": {
        # Palms together before the chest, a slow bow and up again.
        "bones": {
            "arm_l": {"rotate": hold(46)},
            "arm_r": {"rotate": hold(-46)},
            "hand_l": {"rotate": hold(-46)},
            "hand_r": {"rotate": hold(46)},
            "torso": {"scale": [[0, 1, 1], [0.3, 1, 0.95], [0.6, 1, 0.95], [1, 1, 1]]},
            "head": {"offset": [[0, 0, 0], [0.3, 0, -4], [0.6, 0, -4], [1, 0, 0]]},
        }
    },
    "actor_read": {
        "show": ["book"],
        "bones": {
            "arm_l": {"rotate": hold(38)},
            "arm_r": {"rotate": hold(-38)},
            "hand_l": {"rotate": hold(-38)},
            "hand_r": {"rotate": hold(38)},
            "head": {"offset": hold((0, -2)), "rotate": loop(-3, 3)},
            "hips": {"offset": loop((0, 0), (0, -1))},
        },
    },
    "actor_farm": {
        # Raise the hoe, strike, pull it back.
        "show": ["hoe"],
        "bones": {
            "arm_r": {"rotate": [[0, 150], [0.4, 150], [0.55, 35], [0.8, 35], [1, 150]]},
            "hand_r": {"rotate": [[0, -20], [0.4, -20], [0.55, 30], [0.8, 30], [1, -20]]},
            "arm_l": {"rotate": [[0, -40], [0.4, -40], [0.55, -10], [0.8, -10], [1, -40]]},
            "hips": {"offset": [[0, 0, 0], [0.55, 0, -3], [0.8, 0, -3], [1, 0, 0]]},
            "torso": {"rotate": [[0, 3], [0.55, -4], [0.8, -4], [1, 3]]},
        },
    },
    "actor_make": {
        # A mallet on the work: up slowly, down quick.
        "show": ["mallet"],
        "bones": {
            "arm_r": {"rotate": [[0, 110], [0.45, 110], [0.58, 40], [0.72, 40], [1, 110]]},
            "arm_l": {"rotate": hold(-30)},
            "head": {"rotate": hold(-4)},
            "hips": {"offset": [[0, 0, 0], [0.58, 0, -1.5], [1, 0, 0]]},
        },
    },
    "actor_eat": {
        "show": ["bowl"],
        "bones": {
            "arm_l": {"rotate": hold(40)},
            "hand_l": {"rotate": hold(-40)},
            "arm_r": {"rotate": [[0, -40], [0.4, -125], [0.6, -125], [1, -40]]},
            "head": {"offset": [[0, 0, 0], [0.5, 0, 1], [0.6, 0, 0], [0.7, 0, 1], [1, 0, 0]]},
        },
    },
    "actor_write_b": {
        "view": "back",
        "show": ["brush"],
        "bones": {
            "arm_r": {"rotate": loop(-30, -48)},
            "arm_l": {"rotate": hold(20)},
            "head": {"rotate": loop(-3, 3)},
        },
    },
}

for front in ["actor_idle", "actor_walk", "actor_sit", "actor_sleep", "actor_salute1"]:
    back = dict(ANIMATIONS[front])
    back["view"] = "back"
    ANIMATIONS[front + "_b"] = back

def scaled_bones():
    return [{**bone, "at": [v * SCALE for v in bone["at"]]} if "at" in bone else bone for bone in BONES]


def scaled(animation):
    """Offsets are lengths; rotations and scales are not."""
    out = {**animation, "bones": {}}
    for bone, channels in animation["bones"].items():
        out["bones"][bone] = {
            channel: [[k[0], *(v * SCALE for v in k[1:])] for k in keys] if channel == "offset" else keys
            for channel, keys in channels.items()}
    return out


BODY = {
    "size": [120 * SCALE, 180 * SCALE],
    "pixelsPerUnit": 90 * SCALE,
    "bones": scaled_bones(),
    "views": VIEWS,
    "hidden": HIDDEN,
    "animations": {name: scaled(ANIMATIONS[name]) for name in sorted(ANIMATIONS)},
}

if __name__ == "__main__":
    OUT.parent.mkdir(parents=True, exist_ok=True)
    text = json.dumps(BODY, indent=2, ensure_ascii=False)
    # Short lists (numbers, names) on one line each, so a key reads as [time, value].
    text = re.sub(r"\[\s+([^\[\]{}]*?)\s+\]", lambda m: "[" + re.sub(r"\s*\n\s*", " ", m.group(1)) + "]", text)
    text = re.sub(r"\[\s+(\[[^{}]*?\])\s+\]", lambda m: "[" + re.sub(r"\s*\n\s*", " ", m.group(1)) + "]", text)
    OUT.write_text(text + "\n")
    print(f"wrote {OUT.relative_to(ROOT)}")

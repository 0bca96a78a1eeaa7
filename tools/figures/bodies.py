"""The bodies people stand on: bones, the order parts are drawn in from the front and
from behind, and the eighteen animations the map and the screens play. One body per
build (people.BUILDS); the motions are the same for all, their lengths measured on the
build so that a child sits as low as its legs are long.

Pixels have y up with the feet at (0, 0); key times are fractions of each animation's
run, whose length every figure's own skeleton file gives. The back views ("_b") replay
the front ones' motion seen from behind.
"""
from figkit import SCALE

PROPS = ["book", "bowl", "hoe", "mallet", "brush", "ladle"]

VIEWS = {
    # Farthest first. Props sit under the hands that grip them; long hair and what is
    # carried on the back show round the body from the front and over it from behind.
    "front": ["shadow", "hair_long", "back_item", "leg_l", "leg_r", "skirt", "chest", "waist", "arm_l", "arm_r", *PROPS,
              "hand_l", "hand_r", "tail", "head", "face", "face_sleep", "beard", "hair", "hat"],
    "back": ["shadow", *PROPS, "hand_l", "hand_r", "arm_l", "arm_r", "leg_l", "leg_r", "skirt", "chest", "hair_long",
             "back_item", "head", "hair", "tail", "hat"],
}

HIDDEN = [*PROPS, "face_sleep"]

# A guest room's bed runs up its board's slant: each row of tiles 0.26 higher and
# 0.19 further west, 54 degrees off the level, so one lying in it tilts 36 degrees.
LYING = -36

# Every animation a figure of these bodies can be asked to play.
NAMES = ["actor_idle", "actor_walk", "actor_run", "zou", "actor_sit", "actor_sleep", "actor_salute1", "actor_read",
         "actor_farm", "actor_make", "actor_eat", "actor_write_b", "actor_idle_b", "actor_walk_b", "actor_sit_b",
         "actor_sleep_b", "actor_salute1_b", "actor_cook"]


def bones(b):
    return [
        {"name": "root"},
        {"name": "hips", "parent": "root", "at": [0, b.hips]},
        {"name": "lap", "parent": "hips", "at": [0, 0]},
        {"name": "torso", "parent": "hips", "at": [0, 2]},
        {"name": "head", "parent": "torso", "at": [0, b.neck]},
        {"name": "arm_l", "parent": "torso", "at": [-b.shoulder_x, b.shoulder_y]},
        {"name": "arm_r", "parent": "torso", "at": [b.shoulder_x, b.shoulder_y]},
        {"name": "hand_l", "parent": "arm_l", "at": [0, -b.hand]},
        {"name": "hand_r", "parent": "arm_r", "at": [0, -b.hand]},
        {"name": "leg_l", "parent": "hips", "at": [-b.leg_x, 0]},
        {"name": "leg_r", "parent": "hips", "at": [b.leg_x, 0]},
    ]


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


def animations(b):
    k = b.hips / 40  # motions that move the body measure on its legs
    sit = -round(b.hips * 0.5, 1)
    out = {
        "actor_idle": {"bones": breathe()},
        "actor_walk": {"bones": walk(bounce=3 * k, legs=16, arms=12, sway=2)},
        "zou": {"bones": walk(bounce=2 * k, legs=12, arms=8, sway=1.5)},
        "actor_run": {"bones": walk(bounce=5 * k, legs=28, arms=30, sway=3)},
        "actor_sit": {
            # Seated on the floor with crossed legs: the knees out to the sides, the robe
            # spread over them, hands in the lap.
            "bones": {
                "hips": {"offset": loop((0, sit), (0, sit - 1))},
                "lap": {"scale": hold((1.2, 0.55))},
                "leg_l": {"rotate": hold(-86), "scale": hold((1, 0.55))},
                "leg_r": {"rotate": hold(86), "scale": hold((1, 0.55))},
                "arm_l": {"rotate": loop(28, 30)},
                "arm_r": {"rotate": loop(-28, -30)},
                "head": {"rotate": loop(0, 1.5)},
            }
        },
        "actor_sleep": {
            "show": ["face_sleep"],
            "hide": ["face", "shadow"],
            "bones": {
                # Nodding off: the body leaning, the head sunk and slowly dipping with each
                # breath, so that from behind too the figure reads asleep.
                "hips": {"offset": loop((0, 0), (0, -1))},
                "torso": {"rotate": loop(4, 5.5)},
                "head": {"rotate": loop(11, 14), "offset": loop((0, -1.5 * k), (0, -2.5 * k))},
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
                "head": {"offset": [[0, 0, 0], [0.3, 0, -4 * k], [0.6, 0, -4 * k], [1, 0, 0]]},
            }
        },
        "actor_read": {
            "show": ["book"],
            "bones": {
                "arm_l": {"rotate": hold(38)},
                "arm_r": {"rotate": hold(-38)},
                "hand_l": {"rotate": hold(-38)},
                "hand_r": {"rotate": hold(38)},
                "head": {"offset": hold((0, -2 * k)), "rotate": loop(-3, 3)},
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
                "hips": {"offset": [[0, 0, 0], [0.55, 0, -3 * k], [0.8, 0, -3 * k], [1, 0, 0]]},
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
                "hips": {"offset": [[0, 0, 0], [0.58, 0, -1.5 * k], [1, 0, 0]]},
            },
        },
        "actor_cook": {
            # At the stove: the arm raised toward the pot at his side, the ladle's bowl
            # in the pot and stirred round, the other hand at his side, leaning into it.
            "show": ["ladle"],
            "bones": {
                "arm_l": {"rotate": loop(-100, -112, -106, -96)},
                "hand_l": {"rotate": loop(-30, -40, -46, -36)},
                "arm_r": {"rotate": hold(-22)},
                "torso": {"rotate": loop(3, 5, 4, 2)},
                "head": {"rotate": loop(4, 6)},
                "hips": {"offset": loop((0, 0), (0, -k))},
            },
        },
        "actor_eat": {
            "show": ["bowl"],
            "bones": {
                "arm_l": {"rotate": hold(40)},
                "hand_l": {"rotate": hold(-40)},
                "arm_r": {"rotate": [[0, -40], [0.4, -125], [0.6, -125], [1, -40]]},
                "head": {"offset": [[0, 0, 0], [0.5, 0, k], [0.6, 0, 0], [0.7, 0, k], [1, 0, 0]]},
            },
        },
    }
    # Seated at a low desk, seen from behind: the head bent over the paper, the writing
    # elbow out to the side and moving along the lines, the other hand holding the sheet.
    out["actor_write_b"] = {
        "view": "back",
        "show": ["brush"],
        "bones": {
            **out["actor_sit"]["bones"],
            "arm_r": {"rotate": loop(30, 40, 34, 44)},
            "hand_r": {"rotate": loop(-62, -70, -64, -74)},
            "arm_l": {"rotate": hold(-16)},
            "head": {"offset": hold((0, -2 * k)), "rotate": loop(-2, 2)},
        },
    }
    for front in ["actor_idle", "actor_walk", "actor_sit", "actor_salute1"]:
        out[front + "_b"] = {**out[front], "view": "back"}
    # Asleep in a bed, seen from behind as a guest lies in it: laid out along the bed's
    # slant with the head up on the pillow, arms at the sides, legs together and drawn
    # shorter where they run away under the quilt, the back rising with each breath.
    # A guest is turned (0, 180, 0) against an unturned bed, so the head leans to the
    # right here to lie on the bed's left-hand pillow end.
    out["actor_sleep_b"] = {
        "view": "back",
        "hide": ["shadow"],
        "bones": {
            "hips": {"rotate": hold(LYING), "offset": hold((0, -b.hips * 1.2))},
            "torso": {"scale": loop((1, 1), (1.04, 1))},
            "head": {"rotate": loop(-8, -10)},
            "arm_l": {"rotate": hold(-3)},
            "arm_r": {"rotate": hold(3)},
            "leg_l": {"rotate": hold(-2), "scale": hold((1, 0.8))},
            "leg_r": {"rotate": hold(2), "scale": hold((1, 0.8))},
        },
    }
    assert sorted(out) == sorted(NAMES)
    return out


def scaled(animation):
    """Offsets are lengths; rotations and scales are not."""
    out = {**animation, "bones": {}}
    for bone, channels in animation["bones"].items():
        out["bones"][bone] = {
            channel: [[k[0], *(round(v * SCALE, 2) for v in k[1:])] for k in keys] if channel == "offset" else keys
            for channel, keys in channels.items()}
    return out


def body(b):
    width = max(120, b.shadow * 2 + 60)
    return {
        "size": [width * SCALE, 180 * SCALE],
        "pixelsPerUnit": 90 * SCALE,
        "bones": [{**bone, "at": [v * SCALE for v in bone["at"]]} if "at" in bone else bone for bone in bones(b)],
        "views": VIEWS,
        "hidden": HIDDEN,
        "animations": {name: scaled(a) for name, a in sorted(animations(b).items())},
    }

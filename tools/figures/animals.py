"""The animals that wander the temple grounds: a ginger cat, a yellow village dog and a
hen. Each has a body of its own, seen from the side (its head to the viewer's left, the
way it walks unless turned) and from behind (walking away up the screen), and plays
what a wandering animal is asked to: actor_idle and actor_walk, and their "_b" views.

From behind, the parts sit elsewhere than from the side: each rear drawing is placed on
its bone by a pivot that puts it where it belongs in the rear view.
"""
from figkit import SCALE, Canvas, canvas_around, tones

NAMES = ["actor_idle", "actor_walk", "actor_idle_b", "actor_walk_b"]


def t3(hue):
    return tones(hue)


# --------------------------------------------------------------------------------------
# Bodies: bone places in designed pixels, y up, the feet at 0.

QUAD = {
    # bone: (parent, at)
    "body": ("root", None),
    "head": ("body", None),
    "tail": ("body", None),
    "leg_fl": ("body", None), "leg_fr": ("body", None), "leg_bl": ("body", None), "leg_br": ("body", None),
}


def quad_bones(s):
    """s: how the animal is measured."""
    h, fx, bx, hx, hy, tx, ty = s["body_y"], s["front_x"], s["back_x"], s["head"][0], s["head"][1], s["tail"][0], s["tail"][1]
    return [
        {"name": "root"},
        {"name": "body", "parent": "root", "at": [0, h]},
        {"name": "head", "parent": "body", "at": [hx, hy]},
        {"name": "tail", "parent": "body", "at": [tx, ty]},
        {"name": "leg_fl", "parent": "body", "at": [fx, -3]},
        {"name": "leg_fr", "parent": "body", "at": [fx + 5, -3]},
        {"name": "leg_bl", "parent": "body", "at": [bx - 5, -3]},
        {"name": "leg_br", "parent": "body", "at": [bx, -3]},
    ]


def bird_bones(s):
    return [
        {"name": "root"},
        {"name": "body", "parent": "root", "at": [0, s["body_y"]]},
        {"name": "head", "parent": "body", "at": list(s["head"])},
        {"name": "tail", "parent": "body", "at": list(s["tail"])},
        {"name": "leg_l", "parent": "body", "at": [-3, -6]},
        {"name": "leg_r", "parent": "body", "at": [3, -6]},
    ]


def loop(*keys):
    values = list(keys) + [keys[0]]
    step = 1 / (len(values) - 1)
    return [[round(i * step, 4), *(v if isinstance(v, (list, tuple)) else [v])] for i, v in enumerate(values)]


def quad_animations(swing):
    return {
        "actor_idle": {"bones": {"body": {"offset": loop((0, 0), (0, -0.8))}, "tail": {"rotate": loop(-8, 10)},
                                 "head": {"rotate": [[0, 0], [0.4, 0], [0.55, -6], [0.85, -6], [1, 0]]}}},
        "actor_walk": {"bones": {"body": {"offset": loop((0, 0), (0, 1.2), (0, 0), (0, 1.2))},
                                 "leg_fl": {"rotate": loop(-swing, swing)}, "leg_br": {"rotate": loop(-swing, swing)},
                                 "leg_fr": {"rotate": loop(swing, -swing)}, "leg_bl": {"rotate": loop(swing, -swing)},
                                 "head": {"offset": loop((0, 0), (0, -1), (0, 0), (0, -1))}, "tail": {"rotate": loop(-6, 6)}}},
        "actor_idle_b": {"view": "back", "bones": {"body": {"offset": loop((0, 0), (0, -0.8))}, "tail": {"rotate": loop(-10, 10)}}},
        "actor_walk_b": {"view": "back", "bones": {
            "body": {"rotate": loop(-3, 3)}, "tail": {"rotate": loop(8, -8)},
            "leg_bl": {"offset": loop((0, 0), (0, 3))}, "leg_br": {"offset": loop((0, 3), (0, 0))}}},
    }


def bird_animations():
    return {
        "actor_idle": {"bones": {"body": {"offset": loop((0, 0), (0, -0.6))},
                                 "head": {"rotate": [[0, 0], [0.3, 0], [0.4, 25], [0.6, 25], [0.7, 0], [1, 0]]},
                                 "tail": {"rotate": loop(0, 4)}}},
        "actor_walk": {"bones": {"leg_l": {"rotate": loop(-22, 22)}, "leg_r": {"rotate": loop(22, -22)},
                                 "head": {"offset": loop((0, 0), (-3, 0), (0, 0), (-3, 0))},
                                 "body": {"rotate": loop(-3, 3)}}},
        "actor_idle_b": {"view": "back", "bones": {"tail": {"rotate": loop(-4, 4)}}},
        "actor_walk_b": {"view": "back", "bones": {"body": {"rotate": loop(-5, 5)},
                                                   "leg_l": {"offset": loop((0, 0), (0, 2))},
                                                   "leg_r": {"offset": loop((0, 2), (0, 0))}}},
    }


SPECIES = {
    "cat": dict(body_y=15, front_x=-12, back_x=13, head=(-18, 9), tail=(19, 5), size=(46, 30), swing=24),
    "dog": dict(body_y=20, front_x=-16, back_x=16, head=(-22, 12), tail=(23, 8), size=(58, 40), swing=22),
    "hen": dict(body_y=12, head=(-9, 10), tail=(10, 6), size=(34, 36)),
}

ANIMALS = {
    "animal_cat": {"species": "cat", "body": "cat", "height": 40},
    "animal_dog": {"species": "dog", "body": "dog", "height": 52},
    "animal_hen": {"species": "hen", "body": "hen", "height": 40},
}

VIEWS = {
    "quad": {"front": ["shadow", "leg_fr", "leg_br", "tail", "body", "leg_fl", "leg_bl", "head"],
             "back": ["shadow", "head", "body", "leg_bl", "leg_br", "tail"]},
    "bird": {"front": ["shadow", "leg_r", "tail", "body", "leg_l", "head"],
             "back": ["shadow", "head", "leg_l", "leg_r", "body", "tail"]},
}


def place(bones, name):
    at = {b["name"]: b for b in bones}
    x = y = 0
    while name:
        b = at[name]
        dx, dy = b.get("at", [0, 0])
        x, y = x + dx, y + dy
        name = b.get("parent")
    return x, y


def bodies():
    out = {}
    for name, s in SPECIES.items():
        bird = name == "hen"
        bones = bird_bones(s) if bird else quad_bones(s)
        anims = bird_animations() if bird else quad_animations(s["swing"])
        out[name] = {
            "size": [90 * SCALE, 60 * SCALE],
            "pixelsPerUnit": 90 * SCALE,
            "bones": [{**b, "at": [v * SCALE for v in b["at"]]} if "at" in b else b for b in bones],
            "views": VIEWS["bird" if bird else "quad"],
            "hidden": [],
            "animations": {k: {**a, "bones": {bone: {ch: ([[key[0], *(v * SCALE for v in key[1:])] for key in keys]
                                                           if ch == "offset" else keys) for ch, keys in chans.items()}
                                              for bone, chans in a["bones"].items()}} for k, a in sorted(anims.items())},
        }
    return out


def lengths(spec):
    pace = {"cat": 0.7, "dog": 0.6, "hen": 0.5}[spec["species"]]
    return {"actor_idle": 2.4, "actor_walk": pace, "actor_idle_b": 2.4, "actor_walk_b": pace}


# --------------------------------------------------------------------------------------
# Drawings


def shadow(w):
    c = canvas_around(-w, -4, w, 4, "The ground shadow under an animal.", margin=1)
    c.ellipse(0, 0, w, 4, fill="ink", opacity=0.2)
    return c


def cat_parts():
    d, m, l = t3("copper")
    out = {}
    c = canvas_around(-22, -12, 22, 13, "A ginger cat's body from the side, stripes on its back.")
    body = c.path(("M", -19, 2), ("Q", -20, 11, -8, 11), ("L", 10, 11), ("Q", 22, 11, 21, 0), ("Q", 20, -10, 8, -9),
                  ("L", -10, -9), ("Q", -19, -8, -19, 2))
    def stripes():
        for x in (-6, 2, 10):
            c.line([(x, 12), ("Q", x + 2, 6, x - 1, 3)], d, 2.5)
    c.shape(body, m, outline=d, over=[(c.path(("M", -20, -4), ("Q", -6, -1, 22, -3), ("L", 22, -12), ("L", -20, -12)), "cream"),
                                      (c.path(("M", -14, 11), ("L", 12, 11), ("L", 10, 8), ("L", -12, 8)), l), stripes])
    out["body"] = c
    c = canvas_around(-13, -10, 11, 20, "A ginger cat's head from the side, looking ahead.")
    for ex, tip in ((-6, (-9, 19)), (3, (4, 20))):
        ear = c.path(("M", ex - 4, 9), ("L", *tip), ("L", ex + 5, 10))
        c.shape(ear, m, outline=d, width=2.5)
        c.fill(c.path(("M", ex - 2, 10), ("L", tip[0] + 0.5, tip[1] - 4), ("L", ex + 3, 10.5)), "rose_light")
    head = c.path(("M", -11, 2), ("Q", -12, 12, -1, 12), ("Q", 9, 12, 9, 2), ("Q", 9, -7, -1, -7), ("Q", -9, -7, -11, 2))
    c.shape(head, m, outline=d, over=[(c.path(("M", -13, -1), ("Q", -6, 2, 0, -8), ("L", -13, -8)), "cream"),
                                      (c.path(("M", -6, 12), ("Q", -1, 13, 6, 11), ("L", 5, 8), ("L", -6, 9)), l)])
    c.ellipse(-5, 3, 2.2, 3, fill="jade_dark")
    c.circle(-4.5, 4, 0.9, fill="cream")
    c.circle(-11, 0, 1.6, fill="rose")
    for y in (-1, 1.5):
        c.line([(-8, y), (-16, y - 1 + (y > 0) * 2)], "stone_light", 1)
    out["head"] = c
    c = canvas_around(-3, -3, 16, 24, "A ginger cat's tail, raised.")
    tail = c.path(("M", 0, 0), ("Q", 12, 0, 12, 20), close=False)
    c.stroke(tail, d, 9)
    c.stroke(tail, m, 5)
    c.line([(10.5, 12), (13.5, 12)], d, 2)
    c.line([(9, 5), (11.5, 3.5)], d, 2)
    out["tail"] = c
    for side, hue in (("near", m), ("far", d)):
        c = canvas_around(-5, -14, 5, 3, f"A cat's leg, {side} side.")
        leg = c.path(("M", -3.5, 2), ("L", 3.5, 2), ("L", 3.5, -10), ("Q", 3.5, -12.5, 0, -12.5), ("Q", -3.5, -12.5, -3.5, -10))
        c.shape(leg, hue, outline=d, width=2.5, over=[(c.path(("M", -4, -8), ("L", 4, -8), ("L", 4, -13), ("L", -4, -13)), "cream")])
        out[f"leg_{side}"] = c
    # From behind.
    c = canvas_around(-14, -14, 14, 13, "A ginger cat from behind: a round back.")
    back = c.path(("M", 0, 12), ("Q", 14, 12, 13, -2), ("Q", 12, -12, 0, -12), ("Q", -12, -12, -13, -2), ("Q", -14, 12, 0, 12))
    def stripes_b():
        for y in (8, 2, -4):
            c.line([(-8, y), ("Q", 0, y - 3, 8, y)], d, 2.5)
    c.shape(back, m, outline=d, over=[(c.path(("M", -12, 5), ("Q", -10, 12, 0, 12), ("L", -4, 8), ("Q", -9, 8, -12, 2)), l), stripes_b])
    out["body_back"] = c
    c = canvas_around(-11, -9, 11, 20, "A ginger cat's head from behind, ears up.")
    for sgn in (-1, 1):
        c.shape(c.path(("M", sgn * 9, 7), ("L", sgn * 8, 19), ("L", sgn * 1, 11)), m, outline=d, width=2.5)
    c.shape(c.path(("M", -10, 3), ("Q", -10, 13, 0, 13), ("Q", 10, 13, 10, 3), ("Q", 10, -7, 0, -7), ("Q", -10, -7, -10, 3)), m, outline=d)
    c.line([(-3, 11), ("Q", 0, 8, 3, 11)], d, 2)
    out["head_back"] = c
    c = canvas_around(-6, -3, 6, 24, "A ginger cat's tail from behind, raised.")
    tail = c.path(("M", 0, 0), ("Q", -2, 12, 2, 22), close=False)
    c.stroke(tail, d, 9)
    c.stroke(tail, m, 5)
    out["tail_back"] = c
    c = canvas_around(-5, -14, 5, 3, "A cat's hind leg from behind.")
    c.shape(c.path(("M", -3.5, 2), ("L", 3.5, 2), ("L", 3.5, -10), ("Q", 3.5, -12.5, 0, -12.5), ("Q", -3.5, -12.5, -3.5, -10)), m, outline=d,
            width=2.5, over=[(c.path(("M", -4, -9), ("L", 4, -9), ("L", 4, -13), ("L", -4, -13)), "cream")])
    out["leg_back"] = c
    return out


def dog_parts():
    d, m, l = t3("hemp")
    out = {}
    c = canvas_around(-26, -14, 26, 15, "A yellow village dog's body from the side.")
    body = c.path(("M", -23, 4), ("Q", -24, 14, -10, 14), ("L", 14, 13), ("Q", 26, 12, 25, 0), ("Q", 24, -12, 12, -11),
                  ("L", -12, -11), ("Q", -23, -10, -23, 4))
    c.shape(body, m, outline="wood_dark", over=[(c.path(("M", -24, -5), ("Q", -15, 0, -8, -12), ("L", -24, -12)), "cream"),
                                                (c.path(("M", -16, 14), ("L", 16, 13), ("L", 14, 9), ("L", -14, 10)), l)])
    out["body"] = c
    c = canvas_around(-17, -12, 12, 16, "A village dog's head from the side, ears folded.")
    head = c.path(("M", -8, 11), ("Q", 6, 13, 9, 3), ("Q", 10, -8, 0, -9), ("L", -9, -6), ("Q", -16, -5, -16, 0), ("Q", -16, 4, -11, 5),
                  ("Q", -12, 10, -8, 11))
    c.shape(head, m, outline="wood_dark", over=[(c.path(("M", -17, -2), ("Q", -8, 0, -2, -10), ("L", -17, -10)), "cream")])
    ear = c.path(("M", -1, 11), ("Q", 8, 14, 8, 6), ("Q", 7, -1, 3, 0), ("Q", 2, 6, -1, 11))
    c.shape(ear, "wood", outline="wood_dark", width=2.5)
    c.ellipse(-15, 1.5, 2.2, 1.8, fill="soot")
    c.ellipse(-6, 4, 2, 2.6, fill="ink")
    c.circle(-5.5, 5, 0.8, fill="cream")
    c.line([(-15, -3), ("Q", -11, -5, -8, -3)], "wood_dark", 1.5)
    out["head"] = c
    c = canvas_around(-3, -3, 14, 18, "A village dog's tail, curled over.")
    tail = c.path(("M", 0, 0), ("Q", 8, 2, 10, 10), ("Q", 11, 16, 5, 15), close=False)
    c.stroke(tail, "wood_dark", 9)
    c.stroke(tail, m, 5)
    out["tail"] = c
    for side, hue in (("near", m), ("far", d)):
        c = canvas_around(-5, -19, 5, 3, f"A dog's leg, {side} side.")
        leg = c.path(("M", -4, 2), ("L", 4, 2), ("L", 3.5, -14), ("Q", 5, -17.5, 0, -17.5), ("Q", -4.5, -17.5, -4, -14))
        c.shape(leg, hue, outline="wood_dark", width=2.5, over=[(c.path(("M", -5, -14), ("L", 5, -14), ("L", 5, -18), ("L", -5, -18)), "cream")])
        out[f"leg_{side}"] = c
    c = canvas_around(-17, -16, 17, 15, "A village dog from behind.")
    back = c.path(("M", 0, 14), ("Q", 16, 14, 16, 0), ("Q", 15, -14, 0, -14), ("Q", -15, -14, -16, 0), ("Q", -16, 14, 0, 14))
    c.shape(back, m, outline="wood_dark", over=[(c.path(("M", -15, 5), ("Q", -12, 14, 0, 14), ("L", -5, 10), ("Q", -11, 10, -15, 2)), l)])
    out["body_back"] = c
    c = canvas_around(-14, -9, 14, 15, "A village dog's head from behind, ears folded.")
    for sgn in (-1, 1):
        c.shape(c.path(("M", sgn * 6, 12), ("Q", sgn * 14, 12, sgn * 13, 2), ("Q", sgn * 10, 4, sgn * 4, 8)), "wood", outline="wood_dark", width=2.5)
    c.shape(c.path(("M", -10, 3), ("Q", -10, 13, 0, 13), ("Q", 10, 13, 10, 3), ("Q", 10, -7, 0, -7), ("Q", -10, -7, -10, 3)), m, outline="wood_dark")
    out["head_back"] = c
    c = canvas_around(-9, -3, 9, 16, "A village dog's curled tail from behind.")
    tail = c.path(("M", 0, 0), ("Q", 1, 10, 6, 12), ("Q", 9, 7, 3, 6), close=False)
    c.stroke(tail, "wood_dark", 9)
    c.stroke(tail, m, 5)
    out["tail_back"] = c
    c = canvas_around(-5, -19, 5, 3, "A dog's hind leg from behind.")
    c.shape(c.path(("M", -4, 2), ("L", 4, 2), ("L", 3.5, -14), ("Q", 5, -17.5, 0, -17.5), ("Q", -4.5, -17.5, -4, -14)), m, outline="wood_dark",
            width=2.5, over=[(c.path(("M", -5, -14), ("L", 5, -14), ("L", 5, -18), ("L", -5, -18)), "cream")])
    out["leg_back"] = c
    return out


def hen_parts():
    out = {}
    c = canvas_around(-14, -12, 14, 12, "A hen's body from the side, a wing folded.")
    body = c.path(("M", -11, 5), ("Q", -8, 12, 2, 10), ("Q", 12, 8, 14, 2), ("Q", 14, -10, 0, -11), ("Q", -12, -10, -11, 5))
    c.shape(body, "cream", over=[(c.path(("M", -14, -4), ("Q", 0, -6, 15, -4), ("L", 15, -13), ("L", -14, -13)), "paper_shade")])
    wing = c.path(("M", -4, 4), ("Q", 8, 6, 10, -2), ("Q", 4, -6, -4, -2), ("Q", -6, 1, -4, 4))
    c.shape(wing, "paper", outline="wood_dark", width=2)
    c.line([(0, 1), ("Q", 5, 1, 8, -2)], "paper_shade", 1.5)
    out["body"] = c
    c = canvas_around(-10, -6, 7, 14, "A hen's head from the side: comb, beak, wattle.")
    comb = c.path(("M", -4, 8), ("Q", -5, 13, -2, 12), ("Q", -1, 15, 2, 12), ("Q", 4, 14, 5, 9))
    c.shape(comb, "lacquer", outline="lacquer_dark", width=2)
    head = c.path(("M", -6, 2), ("Q", -6, 10, 0, 10), ("Q", 6, 10, 6, 2), ("Q", 6, -5, 0, -5), ("Q", -6, -5, -6, 2))
    c.shape(head, "cream")
    c.shape(c.path(("M", -6, 4), ("L", -11, 2), ("L", -6, 0)), "gold", outline="gold_dark", width=1.5)
    c.shape(c.path(("M", -5, 0), ("Q", -7, -5, -4, -5), ("Q", -2, -4, -3, 0)), "lacquer", outline="lacquer_dark", width=1.5)
    c.circle(-2, 4, 1.5, fill="ink")
    out["head"] = c
    c = canvas_around(-2, -6, 12, 14, "A hen's tail feathers.")
    tail = c.path(("M", 0, 4), ("Q", 6, 14, 10, 12), ("Q", 11, 4, 8, -2), ("Q", 4, -4, 0, -2))
    c.shape(tail, "cream", over=[(c.path(("M", 3, 6), ("Q", 7, 10, 9, 9), ("L", 8, 4)), "paper_shade")])
    out["tail"] = c
    c = canvas_around(-4, -8, 4, 2, "A hen's leg.")
    c.line([(0, 1), (0, -5)], "gold_dark", 2.5)
    c.line([(-3, -6), (3, -6)], "gold_dark", 2)
    c.line([(0, -5), (-3, -6)], "gold_dark", 2)
    out["leg"] = c
    c = canvas_around(-12, -12, 12, 12, "A hen from behind, round and feathered.")
    back = c.path(("M", 0, 10), ("Q", 12, 10, 11, -2), ("Q", 10, -11, 0, -11), ("Q", -10, -11, -11, -2), ("Q", -12, 10, 0, 10))
    c.shape(back, "cream", over=[(c.path(("M", -12, -4), ("Q", 0, -7, 12, -4), ("L", 12, -12), ("L", -12, -12)), "paper_shade")])
    for sgn in (-1, 1):
        c.line([(sgn * 10, 3), ("Q", sgn * 7, -5, sgn * 2, -8)], "paper_shade", 2)
    out["body_back"] = c
    c = canvas_around(-7, -4, 7, 14, "A hen's head from behind, the comb on top.")
    c.shape(c.path(("M", -3, 8), ("Q", -3, 14, 0, 12), ("Q", 3, 14, 3, 8)), "lacquer", outline="lacquer_dark", width=2)
    c.shape(c.path(("M", -6, 3), ("Q", -6, 10, 0, 10), ("Q", 6, 10, 6, 3), ("Q", 6, -3, 0, -3), ("Q", -6, -3, -6, 3)), "cream")
    out["head_back"] = c
    c = canvas_around(-8, -4, 8, 14, "A hen's tail from behind, a fan of feathers.")
    c.shape(c.path(("M", -6, 0), ("Q", -9, 10, -3, 13), ("Q", 0, 9, 3, 13), ("Q", 9, 10, 6, 0), ("Q", 0, -3, -6, 0)), "cream",
            over=[(c.path(("M", -2, 0), ("L", 0, 10), ("L", 2, 0)), "paper_shade")])
    out["tail_back"] = c
    return out


DRAW = {"cat": cat_parts, "dog": dog_parts, "hen": hen_parts}


def parts(atlas, key, spec):
    """Skeleton entries of one animal; rear drawings are placed by pivots computed from
    where they belong in the rear view (centred under the body's middle)."""
    sp = spec["species"]
    s = SPECIES[sp]
    d = DRAW[sp]()
    bird = sp == "hen"
    bones = bird_bones(s) if bird else quad_bones(s)
    out = {}

    def entry(bone, name, c, back=None, back_at=None):
        sprite, pivot = atlas.canvas(f"{key}_{name}", c)
        e = {"bone": bone, "sprite": sprite, "pivot": pivot}
        if back == "":
            e["back"] = {"sprite": ""}
        elif back is not None:
            bname, bc = back
            bsprite, bpivot = atlas.canvas(f"{key}_{bname}", bc)
            if back_at is not None:
                # The drawing's own origin should stand at back_at (body pixels); it hangs on
                # `bone`, so its pivot moves by the difference.
                bx, by = place(bones, bone)
                bpivot = [round(bpivot[0] + (bx - back_at[0]) * SCALE, 2), round(bpivot[1] - (by - back_at[1]) * SCALE, 2)]
            e["back"] = {"sprite": bsprite, "pivot": bpivot}
        return e

    w = s["size"][0] / 2
    out["shadow"] = entry("root", "shadow", shadow(w * 0.9))
    out["shadow"]["back"] = {"sprite": atlas.canvas(f"{key}_shadow_back", shadow(w * 0.45))[0],
                             "pivot": shadow(w * 0.45).pivot()}
    by = s["body_y"]
    out["body"] = entry("body", "body", d["body"], ("body_back", d["body_back"]), back_at=(0, by))
    out["head"] = entry("head", "head", d["head"], ("head_back", d["head_back"]), back_at=(0, by + (9 if bird else 10)))
    out["tail"] = entry("tail", "tail", d["tail"], ("tail_back", d["tail_back"]), back_at=(0, by + (6 if bird else 8)))
    if bird:
        out["leg_l"] = entry("leg_l", "leg", d["leg"], ("leg", d["leg"]), back_at=(-4, by - 6))
        out["leg_r"] = entry("leg_r", "leg", d["leg"], ("leg", d["leg"]), back_at=(4, by - 6))
    else:
        out["leg_fl"] = entry("leg_fl", "leg_near", d["leg_near"], "")
        out["leg_bl"] = entry("leg_bl", "leg_near", d["leg_near"], ("leg_back", d["leg_back"]), back_at=(-6, by - 3))
        out["leg_fr"] = entry("leg_fr", "leg_far", d["leg_far"], "")
        out["leg_br"] = entry("leg_br", "leg_far", d["leg_far"], ("leg_back", d["leg_back"]), back_at=(6, by - 3))
    return out

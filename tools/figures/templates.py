"""The object templates that put the figures in the game (assets/Prefabs/):

- in the world, one per figure: the root the walking code moves and turns, the front
  and the back skeleton as two children, and the anchor over the head where bubbles
  and bars hang; visitors under their kind's sprite name, monks as "role_monk" + id;
- in panels: a skeleton graphic per visitor kind ("spine_actor_" ...), the story's
  speakers, the tutorial's steward ("spine_steward") and the monks' dialogue figures
  ("MonkUI" + id);
- the coin a visitor leaves, the effects of collecting and building, the street's
  pointing hand, and the ambient effects (`ambient.py`, under Ambient/).

The components the game adds to a figure (its walking, its taps) are listed in
`root_components`, the one place their fields are written.
"""
import ambient
import cast
from figkit import ROOT, tidy_json

PREFABS = ROOT / "assets" / "Prefabs"

# The world size of a figure against its drawings: an adult stands about 1.2 map units.
WORLD_SCALE = 0.75
# Layers the map's taps are routed by: visitors and passers-by, coin pickups.
VISITOR_LAYER = 11
COIN_LAYER = 10


def root_components(kind, height):
    """The root's components: what the game's code makes of the figure (its fields name
    the children below), and a tap collider over the whole figure where it is tapped."""
    units = height * 2 / 180 * WORLD_SCALE  # designed pixels, drawn at 2x, 180 drawn pixels a unit
    collider = {"type": "BoxCollider", "center": [0, round(units / 2, 2), 0], "size": [round(units * 0.55, 2), round(units, 2), 0.2]}
    # Visitors and the monks of the dormitory, the courtyard and the hall walk and pose alike;
    # only visitors are tapped: a monk is tapped through the room or the post it is in.
    figure = {"type": "Customer", "m_animator": "Front", "m_animator_back": "Back", "MyHudTrs": "Hud"}
    if kind == "visitor":
        return [figure, collider]
    if kind == "monk":
        return [figure]
    # A story visitor stands idle at its spot as a visitor figure; the spot's own collider
    # takes the taps, so the figure's is switched off where it stands.
    return [figure, collider]


# An animal walks the points the map gives it.
ANIMAL_COMPONENTS = [{"type": "Animal", "m_animator": "Front", "m_animator_back": "Back"}]


# Animals are drawn small against people; on the map they stand a little larger than life.
ANIMAL_SCALE = 1.3


def world(name, skeleton, kind, height, layer, looks=None):
    grow = ANIMAL_SCALE if kind == "animal" else 1
    units = height * 2 / 180 * WORLD_SCALE * grow
    scale = [round(WORLD_SCALE * grow, 3), round(WORLD_SCALE * grow, 3), 1]
    children = [
        {"name": "Front", "scale": scale,
         "components": [{"type": "SkeletonAnimation", "skeleton": skeleton, "animation": "actor_idle", "loop": True}]},
        {"name": "Back", "active": False, "scale": scale,
         "components": [{"type": "SkeletonAnimation", "skeleton": skeleton, "animation": "actor_idle_b", "loop": True}]},
    ]
    if kind != "animal":
        children.append({"name": "Hud", "position": [0, round(units + 0.12, 2), 0]})
    components = ANIMAL_COMPONENTS if kind == "animal" else root_components(kind, height)
    if looks:
        components = components + [{"type": "FigureLooks", "looks": looks}]
    return {"name": name, "layer": layer, "components": components, "children": children}


def panel(name, skeleton):
    return {"name": name,
            "components": [{"type": "RectTransform", "sizeDelta": [300, 400]},
                           {"type": "SkeletonGraphic", "skeleton": skeleton}]}


# Seconds a coin takes to fall onto the map before it can be tapped.
COIN_FALL = 1.0


def money_pickup():
    """The coin a visitor leaves: it falls, lands with a glint and a few coins bouncing
    off it, and waits on the coin layer for a tap."""
    return {"name": "money_pickup", "layer": COIN_LAYER,
            "components": [{"type": "MoneyScript"}, {"type": "BoxCollider", "center": [0, 0.23, 0], "size": [0.72, 0.65, 0.2]}],
            "children": [
                {"name": "Coin", "components": [{"type": "SpriteRenderer", "sprite": "Figures:coin_pickup", "sortingOrder": 1}]},
                {"name": "Sparkle", "position": [0, 0.22, -0.01],
                 "components": [{"type": "ParticleEffect", "playOnAwake": True, "duration": COIN_FALL + 0.6,
                                 "bursts": [[COIN_FALL, 6]], "maxParticles": 16, "life": [0.35, 0.55], "speed": [1.4, 2.4],
                                 "direction": 90, "spread": 100, "gravity": 6, "size": [[0, 0.14], [1, 0.1]],
                                 "color": [[0, "#FFF8EAFF"], [0.7, "#FFF8EAFF"], [1, "#FFF8EA00"]], "sprite": "Figures:fx_coin",
                                 "sortingOrder": 2, "seed": 11}]},
                {"name": "Glint", "position": [0.08, 0.28, -0.02],
                 "components": [{"type": "ParticleEffect", "playOnAwake": True, "duration": COIN_FALL + 0.6,
                                 "bursts": [[COIN_FALL, 3], [COIN_FALL + 0.15, 2]], "maxParticles": 8, "life": [0.3, 0.45],
                                 "speed": [0.1, 0.4], "direction": 90, "spread": 360, "radius": 0.12,
                                 "size": [[0, 0.05], [0.4, 0.2], [1, 0.02]],
                                 "color": [[0, "#FFF8EAFF"], [1, "#F2D48A00"]], "sprite": "Figures:fx_spark",
                                 "sortingOrder": 3, "seed": 13}]},
            ]}


def pointing_hand():
    """The hand over the passer-by to tap; the street moves it and shows or hides it."""
    return {"name": "pointing_hand", "children": [
        {"name": "Hand", "components": [{"type": "SkeletonAnimation", "skeleton": "pointing_hand", "animation": "actor_idle",
                                         "loop": True, "sortingOrder": 20}]}]}


def fx(name, **fields):
    return {"name": name, "components": [{"type": "ParticleEffect", "playOnAwake": True, **fields}]}


def build_effect():
    """What rises when a piece is set in place: dust at its foot, gold sparks, a few petals."""
    return {"name": "build_effect", "components": [{"type": "ParticleNodeBuild"}], "children": [
        fx("Dust", duration=0.5, bursts=[[0, 14]], maxParticles=20, life=[0.6, 1.0], speed=[0.6, 1.4], direction=90,
           spread=170, radius=0.4, gravity=-0.4, size=[[0, 0.35], [1, 0.9]],
           color=[[0, "#E2CFA6C0"], [1, "#E2CFA600"]], sprite="Figures:fx_dust", sortingOrder=2, seed=3),
        fx("Sparks", duration=0.8, bursts=[[0, 18], [0.25, 10]], maxParticles=40, life=[0.5, 0.9], speed=[1.8, 3.2], direction=90,
           spread=110, radius=0.2, gravity=2.5, size=[[0, 0.22], [1, 0.06]],
           color=[[0, "#F2D48AFF"], [1, "#D9A44100"]], sprite="Figures:fx_spark", sortingOrder=3, seed=5),
        fx("Petals", duration=1.2, bursts=[[0.1, 8]], maxParticles=12, life=[1.2, 1.8], speed=[0.8, 1.5], direction=90,
           spread=140, radius=0.3, gravity=1.2, size=[[0, 0.14], [1, 0.12]],
           color=[[0, "#FFF8EAFF"], [0.8, "#FFF8EAFF"], [1, "#FFF8EA00"]], sprite="Figures:fx_petal", sortingOrder=3, seed=9),
    ]}


def unlock_effect():
    """What rises over an area the temple has won back, while the camera rests on it (the
    expansion switches it off after 2 s): a wide cloud of dust along its foot, fountains
    of gold sparks, motes of light drifting up the whole time, and petals thrown high that
    rain back over its roofs."""
    return {"name": "unlock_effect", "children": [
        fx("Dust", duration=0.6, bursts=[[0, 30]], maxParticles=36, life=[0.9, 1.4], speed=[0.4, 1.1], direction=90,
           spread=180, radius=1.6, gravity=-0.3, size=[[0, 0.6], [1, 1.5]],
           color=[[0, "#E2CFA6C8"], [1, "#E2CFA600"]], sprite="Figures:fx_dust", sortingOrder=2, seed=11),
        fx("Sparks", duration=1.0, bursts=[[0, 30], [0.35, 20], [0.7, 14]], maxParticles=80, life=[0.7, 1.2],
           speed=[2.5, 4.5], direction=90, spread=80, radius=0.8, gravity=3.0, size=[[0, 0.3], [1, 0.08]],
           color=[[0, "#F2D48AFF"], [1, "#D9A44100"]], sprite="Figures:fx_spark", sortingOrder=3, seed=13),
        fx("Motes", duration=2.0, rate=18, maxParticles=40, life=[1.0, 1.6], speed=[0.6, 1.2], direction=90,
           spread=30, radius=1.8, gravity=-0.2, size=[[0, 0.16], [0.5, 0.22], [1, 0.04]],
           color=[[0, "#FFF1C2FF"], [1, "#FFF1C200"]], sprite="Figures:fx_spark", sortingOrder=3, seed=17),
        fx("Petals", duration=1.6, bursts=[[0.2, 14], [0.8, 10]], maxParticles=28, life=[1.6, 2.2], speed=[1.5, 2.8],
           direction=90, spread=120, radius=1.2, gravity=1.4, size=[[0, 0.18], [1, 0.15]],
           color=[[0, "#FFF8EAFF"], [0.8, "#FFF8EAFF"], [1, "#FFF8EA00"]], sprite="Figures:fx_petal", sortingOrder=3,
           seed=19),
    ]}


def dump(path, value):
    path.parent.mkdir(parents=True, exist_ok=True)
    text = tidy_json(value)
    if not path.exists() or path.read_text() != text:
        path.write_text(text)


def write_all(figures):
    for key, fig in figures.items():
        if key.startswith("actor_"):
            dump(PREFABS / f"{key}.json", world(key, key, "visitor", fig["height"], VISITOR_LAYER, cast.look_names(key)))
            dump(PREFABS / f"spine_{key}.json", panel(f"spine_{key}", key))
        elif key.startswith("monk_"):
            n = key.split("_")[1]
            dump(PREFABS / f"role_monk{n}.json", world(f"role_monk{n}", key, "monk", fig["height"], 0))
            dump(PREFABS / "MonkFigure" / f"{key}.json", panel(key, key))
            if int(n) <= 10:
                # The dialogue figure is the monk's own interface figure under its story name.
                dump(PREFABS / f"MonkUI{n}.json", {"name": f"MonkUI{n}", "template": f"Prefabs/MonkFigure/{key}"})
        elif key.startswith("npc_"):
            n = key.split("_")[1]
            dump(PREFABS / f"role_npc{n}.json", world(f"role_npc{n}", key, "story", fig["height"], 0))
            dump(PREFABS / f"spine_npc_{n}.json", panel(f"spine_npc_{n}", key))
        elif key == "steward":
            dump(PREFABS / "spine_steward.json", panel("spine_steward", key))
        elif key.startswith("animal_"):
            dump(PREFABS / f"{key}.json", world(key, key, "animal", fig["height"], 0))
    dump(PREFABS / "money_pickup.json", money_pickup())
    dump(PREFABS / "build_effect.json", build_effect())
    dump(PREFABS / "unlock_effect.json", unlock_effect())
    for name, effect in ambient.effects().items():
        dump(PREFABS / "Ambient" / f"{name}.json", effect)
    dump(PREFABS / "pointing_hand.json", pointing_hand())

"""The temple's ambient motion: small looping particle effects that the map and the room
views place where something would stir (incense over a censer, smoke over a kitchen
roof, lantern light, leaves from a tree, glints on water, the stove's fire, mist drifting
over the banks that cover the lots not won back yet). Each is cheap by design: a few
particles a second, a cap well under fifty, one sprite of the Figures atlas tinted by its
keys. The layout (tools/mapgen/layout.json, "ambient") says where each stands; the style
kit's motion rules say what may move where."""


def loop(name, duration, **fields):
    """A looping effect that starts with the scene; a burst at the start of each round
    stands in for the particles a long-running effect would already show."""
    return {"name": name, "components": [{"type": "ParticleEffect", "playOnAwake": True, "loop": True,
                                          "duration": duration, **fields}]}


def effects():
    return {
        # A thread of incense: thin curls that widen and thin out as they rise.
        "incense": loop("Incense", 3.0, rate=4, bursts=[[0, 6]], maxParticles=16, life=[2.6, 3.4], speed=[0.18, 0.3],
                        direction=90, spread=18, radius=0.04, gravity=-0.04, size=[[0, 0.1], [1, 0.5]],
                        color=[[0, "#F4EBDA00"], [0.15, "#F4EBDA70"], [1, "#E8DCC400"]], sprite="Figures:fx_smoke",
                        seed=21),
        # Smoke from a chimney or a stove's flue, leaning with the wind.
        "chimney_smoke": loop("Smoke", 4.0, rate=2.5, bursts=[[0, 6]], maxParticles=16, life=[3.0, 4.0],
                              speed=[0.35, 0.55], direction=75, spread=20, radius=0.08, gravity=-0.03,
                              size=[[0, 0.35], [1, 1.3]], color=[[0, "#D8D2C800"], [0.12, "#D8D2C8C0"],
                                                                  [1, "#C9C2B600"]],
                              sprite="Figures:fx_smoke", seed=23),
        # The warm halo of a lit lantern, breathing a little.
        "lantern_glow": loop("Glow", 1.0, rate=5, bursts=[[0, 3]], maxParticles=8, life=[0.8, 1.2], speed=[0.02, 0.06],
                             direction=90, spread=360, radius=0.03, size=[[0, 0.3], [0.5, 0.42], [1, 0.3]],
                             color=[[0, "#FFD98A00"], [0.5, "#FFD98A70"], [1, "#FFD98A00"]], sprite="Figures:fx_dust",
                             seed=25),
        # Leaves let go by a tree, drifting down and aside before they fade.
        "falling_leaves": loop("Leaves", 5.0, rate=1.4, bursts=[[0, 4]], maxParticles=10, life=[4.0, 5.5],
                               speed=[0.25, 0.45], direction=300, spread=50, radius=0.35, gravity=0.04,
                               size=[[0, 0.2], [1, 0.17]], color=[[0, "#8DB36AFF"], [0.6, "#D9B45AFF"], [1, "#D9B45A00"]],
                               sprite="Figures:fx_leaf", seed=27),
        # Light catching the ripples of a pond.
        "water_glints": loop("Glints", 1.0, rate=6, bursts=[[0, 4]], maxParticles=10, life=[0.6, 1.0], speed=[0.05, 0.12],
                             direction=0, spread=40, radius=1.1, size=[[0, 0.04], [0.5, 0.2], [1, 0.04]],
                             color=[[0, "#FFFFFF00"], [0.5, "#FFFFFFE0"], [1, "#FFFFFF00"]], sprite="Figures:fx_spark",
                             seed=29),
        # A stove's fire: tongues of flame and a few embers.
        "hearth_fire": {"name": "hearth_fire", "children": [
            loop("Flames", 1.0, rate=9, bursts=[[0, 4]], maxParticles=10, life=[0.45, 0.7], speed=[0.3, 0.6],
                 direction=90, spread=30, radius=0.14, gravity=-0.3, size=[[0, 0.34], [1, 0.1]],
                 color=[[0, "#FFE9A8FF"], [0.45, "#F4A040E8"], [1, "#C8482800"]], sprite="Figures:fx_flame", seed=31),
            loop("Embers", 1.0, rate=3, maxParticles=6, life=[0.8, 1.2], speed=[0.5, 0.9], direction=90, spread=50,
                 radius=0.1, gravity=-0.2, size=[[0, 0.08], [1, 0.03]],
                 color=[[0, "#FFD070FF"], [1, "#D0502000"]], sprite="Figures:fx_spark", seed=33)]},
        # Dust motes turning in the light of a room.
        "dust_motes": loop("Motes", 2.0, rate=9, bursts=[[0, 16]], maxParticles=32, life=[2.6, 3.6], speed=[0.05, 0.14],
                           direction=80, spread=120, radius=2.4, size=[[0, 0.08], [0.5, 0.18], [1, 0.08]],
                           color=[[0, "#FFF1C200"], [0.5, "#FFF1C2D0"], [1, "#FFF1C200"]], sprite="Figures:fx_spark",
                           seed=35),
        # The lamp's light on the floor, breathing as its flame moves: a few wide, faint
        # pools laid one over another, drawn under whatever stands on the floor.
        "lamp_light": loop("LampLight", 3.0, rate=1.2, bursts=[[0, 3]], maxParticles=5, life=[2.6, 3.4],
                           speed=[0.02, 0.06], direction=0, spread=360, radius=0.3, size=[[0, 2.6], [1, 3.0]],
                           color=[[0, "#FFE2A000"], [0.5, "#FFE2A036"], [1, "#FFE2A000"]], sprite="Figures:fx_light",
                           seed=39),
        # The shadow of a cloud passing over ground open to the sky.
        "cloud_shadow": loop("CloudShadow", 8.0, rate=0.35, bursts=[[0, 2]], maxParticles=4, life=[9.0, 11.0],
                             speed=[0.35, 0.45], direction=0, spread=6, radius=2.0, size=[[0, 2.4], [1, 2.6]],
                             color=[[0, "#3A4A3000"], [0.25, "#3A4A3022"], [0.75, "#3A4A3022"], [1, "#3A4A3000"]],
                             sprite="Figures:fx_mist", seed=41),
        # Fine dust off a workbench, stirring and settling on the floor at its foot, below
        # the faces of whoever works there.
        "sawdust": loop("Sawdust", 2.0, rate=6, bursts=[[0, 8]], maxParticles=16, life=[1.6, 2.4], speed=[0.05, 0.15],
                        direction=90, spread=140, radius=0.45, gravity=0.05, size=[[0, 0.1], [0.5, 0.22], [1, 0.14]],
                        color=[[0, "#B08A5A00"], [0.4, "#B08A5AB0"], [1, "#B08A5A00"]], sprite="Figures:fx_dust",
                        seed=43),
        # Wisps of mist crossing a bank, fading in and out.
        "mist_drift": loop("Mist", 6.0, rate=0.9, bursts=[[0, 6]], maxParticles=12, life=[8.0, 10.0], speed=[0.22, 0.36],
                           direction=0, spread=12, radius=2.6, size=[[0, 0.7], [1, 0.8]],
                           color=[[0, "#FBF5E600"], [0.2, "#FBF5E6F0"], [0.8, "#FBF5E6F0"], [1, "#FBF5E600"]],
                           sprite="Figures:fx_mist", seed=37),
    }

"""The props of the rooms where monks work and eat: the kitchen's fires under the cooking
bench, the bubble a resting monk waits in over an eating desk, his bowl and his rice, the
little board that counts a desk's cool-down; and the puffs of the clouds that hide the
begging map's locked places. Room-local units, 128 pixels a unit, like the room shells."""
from kit import LINE, SMALL, TRIM, Canvas

PPU = 128


def _tongue(c, x, w, h, outer, inner):
    """One tongue of flame standing on y 0, curling to its tip."""
    c.shape([("M", (x - w, 0.0)), ("Q", (x - w * 1.1, h * 0.55), (x - w * 0.1, h)), ("Q", (x + w * 0.2, h * 0.6), (x + w * 0.6, h * 0.7)),
             ("Q", (x + w * 1.1, h * 0.35), (x + w, 0.0)), ("Z",)], outer, "lacquer_dark", SMALL)
    c.shape([("M", (x - w * 0.5, 0.0)), ("Q", (x - w * 0.55, h * 0.35), (x, h * 0.62)), ("Q", (x + w * 0.5, h * 0.35), (x + w * 0.5, 0.0)),
             ("Z",)], inner)


def fire_low():
    """The fire of a humble bench: three low tongues over glowing embers."""
    c = Canvas(-0.45, 0, 0.9, 0.55, PPU, "The cooking bench's fire, levels one and two: three low tongues over embers.")
    c.rect(-0.4, 0.0, 0.4, 0.07, "wood_dark", None, r=0.03)
    for x, h in ((-0.2, 0.32), (0.02, 0.46), (0.22, 0.3)):
        _tongue(c, x, 0.1, h, "lacquer", "gold")
    for x in (-0.28, -0.06, 0.12, 0.3):
        c.circle(x, 0.04, 0.025, "signal")
    return c


def fire_high():
    """The fire of the best bench: a tall, roaring fire with sparks flying."""
    c = Canvas(-0.5, 0, 1.0, 0.85, PPU, "The cooking bench's fire at level three: tall tongues and sparks.")
    c.rect(-0.45, 0.0, 0.45, 0.08, "wood_dark", None, r=0.03)
    for x, h in ((-0.3, 0.42), (-0.1, 0.62), (0.1, 0.7), (0.3, 0.46)):
        _tongue(c, x, 0.12, h, "lacquer", "gold")
    for x, h in ((-0.1, 0.34), (0.1, 0.4)):
        _tongue(c, x, 0.06, h, "gold", "gold_light")
    for x, y in ((-0.36, 0.62), (0.02, 0.8), (0.38, 0.66), (0.22, 0.78)):
        c.circle(x, y, 0.02, "gold_light")
    for x in (-0.34, -0.14, 0.06, 0.26):
        c.circle(x, 0.05, 0.025, "signal")
    return c


def bubble():
    """A round paper bubble with its tail pointing down at the desk: the resting monk's head
    is shown inside it, asking to be fed."""
    c = Canvas(-0.6, 0, 1.2, 1.4, PPU, "The bubble over an eating desk; the waiting monk's head fills its middle.")
    c.shape([("M", (-0.1, 0.32)), ("L", (0.0, 0.0)), ("L", (0.16, 0.34)), ("Z",)], "paper_light", "wood_dark", LINE)
    c.circle(0.0, 0.82, 0.56, "paper_light", "wood_dark", LINE)
    c.shape([("M", (-0.09, 0.3)), ("L", (0.0, 0.06)), ("L", (0.12, 0.32)), ("Z",)], "paper_light")
    c.circle(0.0, 0.82, 0.48, None, "gold", TRIM * 1.5)
    # A little bowl and chopsticks at the rim: he wants his meal.
    c.shape([("M", (0.26, 0.38)), ("Q", (0.28, 0.26), (0.4, 0.26)), ("Q", (0.52, 0.26), (0.54, 0.38)), ("Z",)], "lacquer", "wood_dark", SMALL)
    c.line([(0.3, 0.44), (0.5, 0.52)], "wood_dark", SMALL)
    c.line([(0.34, 0.4), (0.54, 0.48)], "wood_dark", SMALL)
    return c


def bowl():
    """An empty rice bowl: glazed paper-white with a blue rim, on its foot ring."""
    c = Canvas(-0.3, 0, 0.6, 0.32, PPU, "An eating desk's bowl, empty.")
    c.ellipse(0.0, 0.02, 0.2, 0.03, "ink", opacity=0.2)
    c.rect(-0.08, 0.0, 0.08, 0.05, "paper_shade", "wood_dark", TRIM)
    c.shape([("M", (-0.26, 0.22)), ("Q", (-0.24, 0.04), (0.0, 0.04)), ("Q", (0.24, 0.04), (0.26, 0.22)), ("Z",)], "paper_light", "wood_dark", SMALL)
    c.ellipse(0.0, 0.22, 0.26, 0.06, "paper_shade", "wood_dark", SMALL)
    c.ellipse(0.0, 0.22, 0.2, 0.04, "paper")
    c.line([(-0.23, 0.16), (0.23, 0.16)], "indigo", TRIM * 1.5)
    c.shape([("M", (-0.2, 0.2)), ("Q", (-0.18, 0.1), (-0.08, 0.08))], None, "paper_light", TRIM * 2)
    return c


def rice():
    """A heap of white rice with greens and a slice of tofu, as it sits in the bowl."""
    c = Canvas(-0.3, 0, 0.6, 0.36, PPU, "The meal in the bowl: rice heaped high, greens and tofu.")
    c.shape([("M", (-0.24, 0.22)), ("Q", (-0.2, 0.36), (0.0, 0.36)), ("Q", (0.2, 0.36), (0.24, 0.22)), ("Z",)], "cream", "stone", SMALL)
    for x, y in ((-0.1, 0.27), (0.0, 0.31), (0.08, 0.26), (-0.03, 0.24), (0.14, 0.23)):
        c.ellipse(x, y, 0.02, 0.012, "paper_shade")
    c.shape([("M", (0.04, 0.3)), ("Q", (0.12, 0.38), (0.2, 0.3)), ("Q", (0.12, 0.28), (0.04, 0.3)), ("Z",)], "leaf", "leaf_dark", TRIM)
    c.rect(-0.17, 0.24, -0.07, 0.31, "paper_light", "stone", TRIM, r=0.01)
    c.shape([("M", (-0.26, 0.22)), ("Q", (-0.24, 0.04), (0.0, 0.04)), ("Q", (0.24, 0.04), (0.26, 0.22)), ("Z",)], "paper_light", "wood_dark", SMALL)
    c.line([(-0.23, 0.16), (0.23, 0.16)], "indigo", TRIM * 1.5)
    return c


def timer_board():
    """A small hanging board of light wood: the desk's cool-down time is written on it."""
    c = Canvas(-0.45, 0, 0.9, 0.54, PPU, "The board that shows how long an eating desk is still being cleared.")
    c.line([(-0.2, 0.4), (0.0, 0.5), (0.2, 0.4)], "wood_dark", SMALL)
    c.rect(-0.42, 0.02, 0.42, 0.4, "wood_dark", "wood_dark", SMALL, r=0.06)
    c.rect(-0.42, 0.05, 0.42, 0.4, "wood_light", None, r=0.06)
    c.rect(-0.36, 0.09, 0.36, 0.34, "paper", "wood", TRIM, r=0.04)
    c.circle(0.0, 0.37, 0.02, "gold")
    return c


def cloud_puff(tone, shade, light):
    def draw():
        c = Canvas(-0.9, -0.6, 1.8, 1.2, PPU, "One puff of the clouds over a locked place of the begging map.")
        lobes = ((-0.5, -0.1, 0.34), (-0.15, 0.12, 0.4), (0.28, 0.05, 0.36), (0.58, -0.12, 0.26), (0.05, -0.2, 0.32))
        for x, y, r in lobes:
            c.circle(x, y, r, tone, shade, LINE)
        for x, y, r in lobes:
            c.circle(x, y, r - 0.015, tone)
        # Shade along the underside, the light on the tops of the first three lobes.
        c.shape([("M", (-0.7, -0.2)), ("Q", (0.0, -0.34), (0.7, -0.22))], None, shade, SMALL)
        for x, y, r in lobes[:3]:
            c.shape([("M", (x - r * 0.6, y + r * 0.3)), ("Q", (x - r * 0.2, y + r * 0.8), (x + r * 0.4, y + r * 0.55))], None, light, SMALL * 1.5)
        return c
    return draw


PROPS = [("room07_fire12", fire_low, None), ("room07_fire3", fire_high, None), ("room07_bubble", bubble, None),
         ("room07_bowl", bowl, None), ("room07_rice", rice, None), ("room07_timer", timer_board, None),
         ("room10_cloud_a", cloud_puff("paper_light", "stone", "cream"), [0.5, 0.5]),
         ("room10_cloud_b", cloud_puff("stone_light", "stone_dark", "paper_light"), [0.5, 0.5])]

"""The small drawings of the map that are not buildings: the tutorial's pointing hand and
the board in front of the dormitory that carries its free-monk count."""
from kit import LINE, SMALL, TRIM, Canvas


def hand():
    """A hand pointing down from a saffron sleeve, seen from its back: the index finger
    straight, the other three curled under the knuckles, the thumb along the finger. Its
    fingertip is at the bottom centre of the drawing."""
    c = Canvas(-0.45, 0, 0.9, 0.9, 160, "The tutorial's pointing hand; its fingertip is the pivot.")
    finger = [("M", (-0.07, 0.5)), ("L", (-0.068, 0.075)), ("Q", (-0.066, 0.012), (0.0, 0.012)),
              ("Q", (0.066, 0.012), (0.068, 0.075)), ("L", (0.07, 0.5)), ("Z",)]
    back = [("M", (-0.2, 0.74)), ("Q", (-0.24, 0.56), (-0.14, 0.44)), ("L", (0.1, 0.4)),
            ("Q", (0.26, 0.4), (0.27, 0.52)), ("Q", (0.28, 0.66), (0.22, 0.76)), ("Z",)]
    knuckles = [(0.115, 0.405, 0.058), (0.2, 0.425, 0.055), (0.262, 0.47, 0.045)]
    thumb = [("M", (-0.2, 0.66)), ("Q", (-0.2, 0.5), (-0.11, 0.42)), ("Q", (-0.07, 0.38), (-0.05, 0.42)),
             ("Q", (-0.05, 0.5), (-0.12, 0.6)), ("Z",)]
    ink = "wood_dark"
    # Outline every part at twice the weight, then fill them all, so the parts merge into
    # one outlined hand.
    for part in (back, finger, thumb):
        c.shape(part, "cream", ink, LINE * 2)
    for x, y, r in knuckles:
        c.circle(x, y, r, "cream", ink, LINE * 2)
    for part in (back, finger):
        c.shape(part, "cream")
    for x, y, r in knuckles:
        c.circle(x, y, r, "cream")
    c.shape(thumb, "cream")
    # Light on the left of the finger and the hand's back, shade on the right.
    c.rect(-0.045, 0.08, -0.015, 0.42, "paper_light")
    c.shape([("M", (-0.16, 0.68)), ("Q", (-0.19, 0.56), (-0.13, 0.48)), ("Q", (-0.1, 0.58), (-0.1, 0.68)), ("Z",)], "paper_light")
    c.shape([("M", (0.2, 0.74)), ("Q", (0.25, 0.64), (0.24, 0.52)), ("Q", (0.2, 0.6), (0.16, 0.74)), ("Z",)], "skin")
    for x, y, r in knuckles:
        c.shape([("M", (x - r * 0.6, y - r * 0.5)), ("Q", (x, y - r * 1.05), (x + r * 0.7, y - r * 0.45))], None, "skin_dark", TRIM * 1.5)
    # The thumb's edge against the finger, the finger's joint creases and its nail.
    c.shape([("M", (-0.2, 0.64)), ("Q", (-0.18, 0.5), (-0.1, 0.43)), ("Q", (-0.07, 0.41), (-0.055, 0.44))], None, ink, SMALL)
    for y in (0.3, 0.33):
        c.line([(-0.03, y), (0.035, y)], "skin_dark", TRIM * 1.4)
    c.shape([("M", (-0.035, 0.05)), ("Q", (0, 0.028), (0.035, 0.05)), ("L", (0.036, 0.12)), ("Q", (0, 0.13), (-0.036, 0.12)), ("Z",)],
            "paper_light", "skin_dark", TRIM)
    # The sleeve's hem.
    sleeve = [("M", (-0.25, 0.9)), ("L", (-0.23, 0.72)), ("Q", (0.0, 0.67), (0.25, 0.72)), ("L", (0.28, 0.9)), ("Z",)]
    c.shape(sleeve, "robe", ink, LINE)
    c.shape([("M", (-0.2, 0.86)), ("L", (-0.19, 0.76)), ("Q", (-0.1, 0.735), (-0.04, 0.73)), ("L", (-0.05, 0.86)), ("Z",)], "robe_light")
    c.shape([("M", (-0.23, 0.74)), ("Q", (0.0, 0.69), (0.25, 0.74))], None, "robe_dark", SMALL)
    return c


def dorm_plaque():
    """A small wooden board on two stakes; its middle is left plain for the count."""
    c = Canvas(-0.65, 0, 1.3, 0.5, 160, "The dormitory's board: the game writes its free-monk count over the plain middle.")
    for x in (-0.42, 0.42):
        c.rect(x - 0.03, 0.02, x + 0.03, 0.2, "wood_dark")
    c.ellipse(0.04, 0.03, 0.5, 0.025, "ink", opacity=0.2)
    c.rect(-0.6, 0.1, 0.6, 0.46, "wood_dark", "wood_dark", SMALL, r=0.05)
    c.rect(-0.6, 0.13, 0.6, 0.46, "wood", None, r=0.05)
    c.rect(-0.52, 0.17, 0.52, 0.42, "wood_light", "wood_dark", TRIM, r=0.03)
    c.rect(-0.5, 0.36, 0.5, 0.4, "paper_shade", opacity=0.5, r=0.02)
    for x in (-0.54, 0.54):
        c.circle(x, 0.29, 0.022, "gold", "gold_dark", TRIM)
    c.rect(-0.6, 0.1, 0.6, 0.46, None, "wood_dark", LINE, r=0.05)
    return c


PROPS = [("map_hand", hand), ("map_dorm_plaque", dorm_plaque)]

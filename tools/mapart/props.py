"""The small drawings of the map that are not buildings: the board in front of the
dormitory that carries its free-monk count. (The street's pointing hand is a figure of its
own, drawn with the figures.)"""
from kit import LINE, SMALL, TRIM, Canvas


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


PROPS = [("map_dorm_plaque", dorm_plaque)]

"""Pictures of places: the unlock steps' icons in the temple expansion list (one building
each, 120 x 120), and the story events' pictures (640 x 360): a sealed letter from the
capital, and the talk of the villages below the temple."""
from kinds.lights import flame
from kinds.plants import blossom, clump, leaf
from kinds.shrines import roof
from kit import (BRONZE, GOLD, JADE, LACQUER, LEAF, ROOF, ROSEWOOD, STONE, STRAW, WOOD, Art, Mat, ellipse_d,
                 line_d, num, poly, rrect_d)

WALL = Mat("paper", dark="wood_dark", base="paper", light="paper_light")
PLASTER = Mat("paper", dark="wood_dark", base="paper_shade", light="paper")
HILL = Mat("jade", dark="jade_dark", base="jade", light="jade_light")
FAR_HILL = Mat("jade", dark="jade_dark", base="jade_light", light="paper_light")


# --- buildings ---------------------------------------------------------------------------
def platform(a, cx, y, half, height=10):
    a.panel(cx - half, y - height, half * 2, height, STONE, r=2, band=False)
    a.fill(rrect_d(cx - half * 0.2, y - height, half * 0.4, height, 0), "stone_light")
    a.stroke(line_d([(cx - half * 0.2, y - height / 2), (cx + half * 0.2, y - height / 2)]), "stone", width=2)


def front(a, cx, y, half, height, bays, pillar=LACQUER, wall=WALL, door=LACQUER, windows=True):
    """A hall's front between its platform (y) and its eaves: pillars, doors and lattices."""
    a.solid(rrect_d(cx - half, y - height, half * 2, height, 0), wall)
    bay = half * 2 / bays
    for i in range(bays):
        x0 = cx - half + i * bay
        middle = i == bays // 2
        if middle or not windows:
            a.path(rrect_d(x0 + 3, y - height + 5, bay - 6, height - 5, 0), fill=door.base, stroke=door.dark, width=2)
            a.stroke(line_d([(x0 + bay / 2, y - height + 6), (x0 + bay / 2, y)]), door.dark, width=2)
            a.dots([(x0 + bay / 2 - 3, y - height * 0.45), (x0 + bay / 2 + 3, y - height * 0.45)], 1.5)
        else:
            a.path(rrect_d(x0 + 4, y - height + 6, bay - 8, height * 0.5, 0), fill="paper_light", stroke=door.dark,
                   width=2)
            a.stroke(line_d([(x0 + bay / 2, y - height + 6), (x0 + bay / 2, y - height * 0.5 + 6)]), door.dark, width=1.5)
    for i in range(bays + 1):
        x = cx - half + i * bay
        a.panel(x - 3, y - height, 6, height, pillar, r=1, band=False, lip=False)


def hall(a, cx, base, half, height, bays, eaves=1, ridge=GOLD, tier=3, roof_mat=ROOF, pillar=LACQUER, wall=WALL):
    platform(a, cx, base, half + 8)
    front(a, cx, base - 10, half, height, bays, pillar, wall)
    top = base - 10 - height
    if eaves == 2:
        roof(a, cx, top - 14, half + 12, 18, roof_mat, tier)
        a.panel(cx - half * 0.7, top - 26, half * 1.4, 12, WALL, band=False, lip=False)
        roof(a, cx, top - 50, half * 0.85, 26, roof_mat, tier)
    else:
        roof(a, cx, top - 26, half + 12, 28, roof_mat, tier)
    if ridge is GOLD and tier >= 4:
        for k in (-1, 1):
            a.path(f"M {num(cx + k * half * 0.45)} {num(top - (50 if eaves == 2 else 26))} q {num(k * 4)} -10 "
                   f"{num(k * 10)} -8", stroke=GOLD.dark, width=6)


def tower(a, cx, base, what):
    """A two-storey tower, its bell or drum showing in the open upper floor."""
    platform(a, cx, base, 34)
    a.solid(rrect_d(cx - 26, base - 46, 52, 36, 0), PLASTER)
    a.path(f"M {cx - 8} {base - 10} V {base - 30} Q {cx} {base - 38} {cx + 8} {base - 30} V {base - 10} Z",
           fill=LACQUER.base, stroke=LACQUER.dark, width=2)
    roof(a, cx, base - 60, 36, 14, ROOF, 2, ridge=False)
    a.fill(rrect_d(cx - 22, base - 86, 44, 30, 0), "ink")
    for x in (cx - 22, cx + 22):
        a.panel(x - 3, base - 86, 6, 30, LACQUER, r=1, band=False, lip=False)
    if what == "bell":
        a.path(f"M {cx - 10} {base - 60} Q {cx - 11} {base - 80} {cx} {base - 82} Q {cx + 11} {base - 80} {cx + 10} "
               f"{base - 60} Z", fill=BRONZE.base, stroke=BRONZE.dark, width=2.5)
        a.fill(ellipse_d(cx - 4, base - 72, 2, 5), BRONZE.light)
    else:
        a.path(ellipse_d(cx, base - 71, 13, 12), fill=LACQUER.base, stroke=LACQUER.dark, width=2.5)
        a.path(ellipse_d(cx, base - 71, 9, 8), fill="paper", stroke=LACQUER.dark, width=1.5)
    a.stroke(line_d([(cx - 26, base - 57), (cx + 26, base - 57)]), LACQUER.dark, width=3)
    roof(a, cx, base - 104, 38, 20, ROOF, 3)


def ground(a, tone="jade_light"):
    a.fill(ellipse_d(60, 104, 54, 10), "ink", opacity=0.2)


def smoke(a, x, y):
    a.stroke(f"M {x} {y} c -10 -8 10 -14 0 -24 c -8 -8 8 -12 2 -20", "stone_light", width=5)
    a.stroke(f"M {x} {y} c -10 -8 10 -14 0 -24 c -8 -8 8 -12 2 -20", "cream", width=2)


def icon_hall_kings(a):
    ground(a)
    hall(a, 60, 104, 40, 34, 3, tier=3)
    a.path(rrect_d(50, 40, 20, 9, 2), fill=LACQUER.base, stroke=GOLD.dark, width=2)


def icon_dormitory(a):
    ground(a)
    hall(a, 60, 104, 48, 26, 5, tier=1, pillar=WOOD, wall=PLASTER)


def icon_guest(a, two=False):
    ground(a)
    hall(a, 60, 104, 34, 34, 3, tier=2, pillar=ROSEWOOD if two else WOOD, wall=WALL if two else PLASTER)
    if two:
        a.path(ellipse_d(34, 78, 7, 7), fill="paper_light", stroke="wood_dark", width=2)
        a.path(ellipse_d(86, 78, 7, 7), fill="paper_light", stroke="wood_dark", width=2)
    clump(a, 104, 92, 9, LEAF)
    if two:
        clump(a, 16, 92, 9, LEAF)


def icon_farm(a):
    a.fill(ellipse_d(60, 100, 56, 14), "ink", opacity=0.2)
    plots = [(14, 66, 44, 16), (62, 66, 44, 16), (10, 86, 48, 18), (62, 86, 48, 18)]
    for i, (x, y, w, h) in enumerate(plots):
        a.path(poly([(x + 4, y), (x + w - 2, y), (x + w, y + h), (x, y + h)]), fill="clay", stroke="clay_dark", width=3)
        for k in range(4):
            px = x + 8 + k * (w - 12) / 3
            leaf(a, px, y + h * 0.6, -120, 10, 4)
            leaf(a, px, y + h * 0.6, -60, 10, 4)
    # the fence and a shed corner
    for x in range(8, 114, 10):
        a.stroke(line_d([(x, 62), (x, 52)]), STRAW.dark, width=3)
    a.stroke(line_d([(6, 56), (114, 56)]), STRAW.dark, width=3)
    a.solid(rrect_d(80, 26, 30, 24, 0), PLASTER)
    roof(a, 95, 14, 22, 14, Mat("straw"), 1, ridge=False)
    a.path(rrect_d(88, 34, 12, 16, 0), fill=WOOD.base, stroke="wood_dark", width=2)


def icon_new_area(a):
    """A way up the mountain through the mist: what the next terrace holds is still hidden."""
    a.fill(ellipse_d(60, 102, 54, 10), "ink", opacity=0.2)
    a.path("M 4 100 L 40 38 L 62 62 L 86 28 L 116 100 Z", fill=HILL.base, stroke=HILL.dark, width=4)
    a.fill("M 40 38 L 32 56 L 44 50 L 50 58 Z", "cream")
    a.fill("M 86 28 L 78 46 L 90 40 L 96 48 Z", "cream")
    a.path("M 56 100 Q 62 86 54 76 Q 48 66 58 56", stroke="paper_shade", width=8)
    a.path("M 56 100 Q 62 86 54 76 Q 48 66 58 56", stroke="paper", width=4)
    for y, w in ((70, 40), (58, 30)):
        a.path(f"M {60 - w} {y} q 10 -10 20 0 q 10 -10 20 0 q 10 -10 20 0 q 8 6 0 10 L {60 - w} {y + 10} q -8 -4 0 -10 Z",
               fill="cream", stroke="stone", width=2.5)
    roof(a, 72, 18, 12, 8, ROOF, 2, ridge=False)


def icon_main_hall(a):
    ground(a)
    hall(a, 60, 106, 44, 28, 5, eaves=2, tier=4)
    a.path(rrect_d(52, 44, 16, 8, 2), fill=GOLD.base, stroke=GOLD.dark, width=2)


def icon_kitchen(a):
    ground(a)
    hall(a, 56, 104, 36, 30, 3, tier=1, pillar=WOOD, wall=PLASTER)
    a.panel(90, 20, 12, 36, Mat("clay"), r=2, band=False)
    smoke(a, 96, 20)


def icon_patriarch(a):
    ground(a)
    hall(a, 60, 104, 38, 32, 3, tier=3, pillar=ROSEWOOD)
    for x in (14, 106):
        a.path(rrect_d(x - 5, 52, 10, 44, 2), fill="paper_light", stroke=ROSEWOOD.dark, width=2)
        a.stroke(line_d([(x, 58), (x, 88)]), "ink", width=2)


def icon_studio(a):
    ground(a)
    platform(a, 60, 104, 46)
    for x in (20, 100):
        a.panel(x - 3, 52, 6, 42, WOOD, r=1, band=False, lip=False)
    a.solid(rrect_d(20, 52, 80, 10, 0), PLASTER)
    roof(a, 60, 24, 54, 26, ROOF, 2)
    # the workbench and its tools
    a.panel(30, 78, 60, 8, WOOD, r=2, band=False)
    for x in (34, 86):
        a.panel(x - 3, 86, 6, 8, WOOD, r=1, band=False, lip=False)
    a.path(line_d([(40, 76), (56, 66)]), stroke="wood_dark", width=5)
    a.path(rrect_d(52, 60, 14, 8, 2), fill="silver", stroke="silver_dark", width=2)
    a.path(poly([(64, 76), (86, 70), (88, 74), (66, 80)]), fill="silver_light", stroke="silver_dark", width=2)


def icon_sangharama(a):
    ground(a)
    hall(a, 60, 104, 36, 32, 3, tier=3)
    for x in (12, 108):
        a.stroke(line_d([(x, 100), (x, 30)]), "wood_dark", width=4)
        a.path(poly([(x, 32), (x + (12 if x < 60 else -12), 36), (x + (10 if x < 60 else -10), 70), (x, 66)]),
               fill=JADE.base, stroke=JADE.dark, width=2)


def icon_courtyard(a):
    """A walled yard with a moon gate and a lodging roof behind."""
    ground(a)
    roof(a, 60, 22, 44, 18, ROOF, 1)
    a.solid(rrect_d(22, 40, 76, 22, 0), PLASTER)
    a.solid(rrect_d(6, 56, 108, 48, 0), WALL)
    a.path(ellipse_d(60, 84, 20, 20), fill=LEAF.light, stroke="wood_dark", width=4)
    a.fill("M 40 104 L 80 104 L 80 96 Q 60 90 40 96 Z", "stone_light")
    clump(a, 60, 84, 8, LEAF)
    a.panel(2, 50, 116, 8, ROOF, r=2, band=False)


STEP_ICONS = {
    "icon_scenes01_room1": icon_hall_kings,
    "icon_scenes01_room7": icon_dormitory,
    "icon_scenes01_room2": icon_guest,
    "icon_scenes01_farm": icon_farm,
    "icon_scenes01_room4": lambda a: (ground(a), tower(a, 60, 112, "bell")),
    "icon_scenes01_room3": lambda a: icon_guest(a, two=True),
    "icon_scenes01_room5": lambda a: (ground(a), tower(a, 60, 112, "drum")),
    "icon_scenes02_1": icon_new_area,
    "icon_scenes02_room1": icon_main_hall,
    "icon_scenes01_room6": icon_kitchen,
    "icon_scenes02_room2": icon_patriarch,
    "icon_scenes02_studio": icon_studio,
    "icon_scenes02_room3": icon_sangharama,
    "icon_scenes03_room5": icon_courtyard,
}


# --- story pictures -------------------------------------------------------------------------
def person(a, x, foot, height, robe, hat=None, facing=1):
    """A villager: a robe, a round head, a straw hat or a bun."""
    h = height
    a.path(f"M {num(x - h * 0.2)} {num(foot)} L {num(x - h * 0.14)} {num(foot - h * 0.62)} Q {num(x)} "
           f"{num(foot - h * 0.7)} {num(x + h * 0.14)} {num(foot - h * 0.62)} L {num(x + h * 0.2)} {num(foot)} Z",
           fill=robe.base, stroke=robe.dark, width=3)
    a.stroke(line_d([(x, foot - h * 0.62), (x + facing * h * 0.04, foot - h * 0.2)]), robe.dark, width=2)
    a.path(ellipse_d(x, foot - h * 0.78, h * 0.12, h * 0.13), fill="skin", stroke="skin_dark", width=2.5)
    a.fill(ellipse_d(x + facing * h * 0.05, foot - h * 0.79, h * 0.015, h * 0.02), "ink")
    if hat == "straw":
        a.path(f"M {num(x - h * 0.24)} {num(foot - h * 0.84)} L {num(x)} {num(foot - h * 1.02)} L {num(x + h * 0.24)} "
               f"{num(foot - h * 0.84)} Z", fill=STRAW.base, stroke=STRAW.dark, width=2.5)
    elif hat == "bun":
        a.path(ellipse_d(x - facing * h * 0.02, foot - h * 0.93, h * 0.07, h * 0.06), fill="ink", stroke="ink", width=1)
        a.path(f"M {num(x - h * 0.12)} {num(foot - h * 0.8)} Q {num(x)} {num(foot - h * 0.96)} {num(x + h * 0.12)} "
               f"{num(foot - h * 0.8)} Z", fill="ink")


def hills(a, w, h):
    a.fill(rrect_d(0, 0, w, h, 0), "paper_light")
    a.fill(ellipse_d(w * 0.82, h * 0.2, 34, 34), "gold_light")
    a.path(f"M 0 {h * 0.62} Q {w * 0.2} {h * 0.3} {w * 0.4} {h * 0.5} Q {w * 0.6} {h * 0.28} {w * 0.8} {h * 0.44} "
           f"Q {w * 0.92} {h * 0.36} {w} {h * 0.46} L {w} {h} L 0 {h} Z", fill=FAR_HILL.base, stroke=HILL.dark, width=3)


def temple_on_hill(a, x, y, scale, restored=True):
    a.path(f"M {x - 120 * scale} {y + 40 * scale} Q {x} {y - 50 * scale} {x + 120 * scale} {y + 40 * scale} Z",
           fill=HILL.base, stroke=HILL.dark, width=3)
    a.begin(f"translate({num(x - 60 * scale)} {num(y - 96 * scale)}) scale({scale:.3f})")
    hall(a, 60, 104, 40, 28, 3, eaves=2 if restored else 1, tier=4 if restored else 1)
    a.end()


def village_house(a, x, base, w, h):
    a.solid(rrect_d(x, base - h, w, h, 0), PLASTER)
    a.path(rrect_d(x + w * 0.4, base - h * 0.6, w * 0.2, h * 0.6, 0), fill=WOOD.base, stroke="wood_dark", width=2)
    a.path(f"M {x - 8} {base - h} L {x + w / 2} {base - h - h * 0.55} L {x + w + 8} {base - h} Z",
           fill=STRAW.base, stroke=STRAW.dark, width=3)


def story_letter(a):
    """A sealed letter from the capital on a desk at night, a candle beside it."""
    w, h = a.w, a.h
    a.fill(rrect_d(0, 0, w, h, 0), "wood_dark")
    a.fill(rrect_d(0, 0, w, h * 0.62, 0), "wood")
    # a window with the moon
    a.path(rrect_d(380, 30, 200, 150, 4), fill="roof_dark", stroke=ROSEWOOD.dark, width=8)
    a.fill(ellipse_d(520, 80, 26, 26), "paper_light")
    for x in range(420, 580, 40):
        a.stroke(line_d([(x, 34), (x, 176)]), ROSEWOOD.base, width=5)
    a.stroke(line_d([(384, 105), (576, 105)]), ROSEWOOD.base, width=5)
    # the desk
    a.box(20, 230, 600, 40, 0, -30, ROSEWOOD)
    # the letter: folded paper with a red seal and a ribbon
    a.path(poly([(180, 190), (420, 176), (436, 250), (196, 266)]), fill="paper_light", stroke="wood_dark", width=5)
    a.path(poly([(180, 190), (308, 222), (420, 176)]), fill="paper", stroke="wood_dark", width=4)
    a.stroke(line_d([(300, 180), (316, 262)]), GOLD.base, width=8)
    a.path(ellipse_d(308, 222, 28, 26), fill=LACQUER.base, stroke=LACQUER.dark, width=5)
    a.path(rrect_d(296, 211, 24, 22, 2), stroke="lacquer_light", width=3)
    a.stroke("M 302 217 l 12 10 M 314 217 l -12 10", "lacquer_light", width=2.5)
    # a brush on its rest and the ink stone
    a.path(rrect_d(468, 226, 90, 14, 4), fill="roof", stroke="roof_dark", width=4)
    a.path(line_d([(450, 214), (580, 190)]), stroke="wood_dark", width=10)
    a.path(line_d([(450, 214), (580, 190)]), stroke="straw", width=5)
    # the candle
    a.path(rrect_d(80, 150, 30, 70, 4), fill="cream", stroke="stone", width=4)
    a.path(ellipse_d(95, 222, 34, 8), fill=BRONZE.base, stroke=BRONZE.dark, width=4)
    flame(a, 95, 146, 16)
    a.fill(ellipse_d(95, 140, 150, 120), "gold_light", opacity=0.18)


def story_talk(a):
    """Villagers talking under a tree in the village, the old temple on its hill behind."""
    w, h = a.w, a.h
    hills(a, w, h)
    temple_on_hill(a, 460, 150, 0.9, restored=False)
    a.fill(rrect_d(0, h * 0.72, w, h * 0.28, 0), "jade_light")
    a.path(f"M 0 {h * 0.8} Q {w * 0.5} {h * 0.74} {w} {h * 0.82} L {w} {h} L 0 {h} Z", fill="paper_shade",
           stroke="wood_light", width=3)
    village_house(a, 30, 270, 120, 80)
    village_house(a, 520, 280, 90, 60)
    # the tree
    a.path("M 230 300 Q 240 220 226 170", stroke="wood_dark", width=22)
    a.path("M 230 300 Q 240 220 226 170", stroke="wood", width=14)
    for x, y, r in ((190, 150, 48), (260, 130, 56), (300, 170, 40), (220, 110, 40)):
        clump(a, x, y, r, LEAF)
    person(a, 280, 320, 110, Mat("indigo"), "straw", facing=1)
    person(a, 350, 320, 104, Mat("rose"), "bun", facing=-1)
    person(a, 410, 318, 80, Mat("wood"), None, facing=-1)
    for x, y in ((318, 196), (376, 190)):
        a.path(ellipse_d(x, y, 16, 10), fill="cream", stroke="stone", width=2.5)
        a.dots([(x - 6, y), (x, y), (x + 6, y)], 1.6, Mat("ink", dark="ink", base="ink", light="ink"))


def story_pilgrims(a):
    """Villagers climbing with incense to the restored temple, its roofs gilt in the sun."""
    w, h = a.w, a.h
    hills(a, w, h)
    temple_on_hill(a, 330, 140, 1.2, restored=True)
    a.path(f"M 120 {h} Q 200 290 260 262 Q 300 244 320 226", stroke="paper_shade", width=30)
    a.path(f"M 120 {h} Q 200 290 260 262 Q 300 244 320 226", stroke="paper", width=20)
    for i, (x, y, s, robe) in enumerate(((170, 340, 80, Mat("indigo")), (216, 300, 66, Mat("rose")),
                                          (258, 276, 56, Mat("wood")), (292, 252, 46, Mat("jade")))):
        person(a, x, y, s, robe, "straw" if i % 2 == 0 else "bun", facing=1)
        a.stroke(line_d([(x + s * 0.14, y - s * 0.5), (x + s * 0.22, y - s * 0.72)]), LACQUER.dark, width=3)
        a.fill(ellipse_d(x + s * 0.22, y - s * 0.72, 2.5, 2.5), "signal")
        a.stroke(f"M {x + s * 0.22} {y - s * 0.76} c -6 -6 6 -10 0 -16", "stone_light", width=2.5)
    for x, y in ((500, 240), (560, 280), (60, 230)):
        blossom(a, x, y, 14, Mat("rose"))
    clump(a, 560, 300, 30, LEAF)
    clump(a, 70, 290, 36, LEAF)


STORIES = {"main_BG_1": story_letter, "main_BG_2": story_talk, "main_BG_3": story_pilgrims}
STORY_SIZE = (640, 360)


def framed_picture(fn, size, what):
    """A wide picture with rounded corners and a wood-dark frame, as the story and begging
    screens show them."""
    a = Art(*size)
    a.clip(rrect_d(0, 0, a.w, a.h, 24))
    fn(a)
    a.end()
    a.path(rrect_d(2, 2, a.w - 4, a.h - 4, 22), stroke="wood_dark", width=4)
    return a.svg(f"{what}: {fn.__doc__.splitlines()[0]}")


def place_icons():
    out = {}
    for name, fn in STEP_ICONS.items():
        a = Art(120, 120)
        fn(a)
        out[name] = a.svg(f"Unlock step picture {name}.")
    for name, fn in STORIES.items():
        out[name] = framed_picture(fn, STORY_SIZE, f"Story picture {name}")
    return out


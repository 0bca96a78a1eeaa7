"""The begging spots' pictures (640 x 360), shown in a spot's information: the nine
places round the temple where the monks go for alms, from the poor village below the
hill to the soldiers' camp far off, each in the hand of the story pictures."""
from kinds.lights import flame
from kinds.plants import pine
from kinds.shrines import roof
from kit import GOLD, INDIGO, LACQUER, ROOF, ROSE, ROSEWOOD, STONE, STRAW, WOOD, Mat, ellipse_d, line_d, poly, rrect_d
from places import PLASTER, WALL, framed_picture, front, hills, person, platform, village_house

SIZE = (640, 360)
HEMP = Mat("hemp")
TEAL = Mat("teal")


def ground(a, tone="jade_light", y=0.74):
    a.fill(rrect_d(0, a.h * y, a.w, a.h * (1 - y), 0), tone)


def road(a, pts, width=34):
    a.stroke(line_d(pts), "paper_shade", width=width)
    a.stroke(line_d(pts), "paper", width=width - 10)


def smoke(a, x, y):
    a.stroke(f"M {x} {y} c -10 -14 10 -22 0 -36 c -8 -12 8 -20 2 -32", "stone_light", width=5)


def flag(a, x, foot, height, cloth, tall=False):
    a.stroke(line_d([(x, foot), (x, foot - height)]), "wood_dark", width=5)
    top = foot - height
    a.path(poly([(x, top), (x + 46, top + 8), (x + 40, top + 22), (x + 48, top + 36), (x, top + 30)]),
           fill=cloth.base, stroke=cloth.dark, width=3)
    if tall:
        a.fill(ellipse_d(x, top - 4, 5, 5), GOLD.base)


def shop(a, x, base, w, h, awning):
    """A two-storey shop front: a counter below an awning, a balcony above."""
    a.solid(rrect_d(x, base - h, w, h, 0), WALL)
    a.path(rrect_d(x + 8, base - h * 0.42, w - 16, h * 0.42, 0), fill="wood_dark", stroke="wood_dark", width=2)
    a.path(rrect_d(x + 12, base - h * 0.2, w - 24, h * 0.2, 0), fill=WOOD.base, stroke="wood_dark", width=3)
    a.path(poly([(x - 6, base - h * 0.42), (x + w + 6, base - h * 0.42), (x + w - 4, base - h * 0.56), (x + 4, base - h * 0.56)]),
           fill=awning.base, stroke=awning.dark, width=3)
    for k in range(3):
        a.path(rrect_d(x + 10 + k * (w - 20) / 3, base - h * 0.9, (w - 20) / 3 - 8, h * 0.26, 0), fill="paper_light",
               stroke="wood_dark", width=2)
    roof(a, x + w / 2, base - h - 24, w / 2 + 12, 26, ROOF, 2)


def tent(a, cx, base, w, h, cloth):
    a.path(poly([(cx - w / 2, base), (cx, base - h), (cx + w / 2, base)]), fill=cloth.base, stroke=cloth.dark, width=4)
    a.path(poly([(cx - w * 0.12, base), (cx, base - h * 0.55), (cx + w * 0.12, base)]), fill=cloth.dark)
    a.stroke(line_d([(cx, base - h), (cx, base - h - 16)]), "wood_dark", width=4)


def stall(a, x, base, w, cloth, goods):
    for px in (x + 6, x + w - 6):
        a.stroke(line_d([(px, base), (px, base - 86)]), "wood_dark", width=5)
    a.path(poly([(x - 8, base - 80), (x + w + 8, base - 80), (x + w, base - 104), (x, base - 104)]), fill=cloth.base,
           stroke=cloth.dark, width=3)
    for k in range(0, int(w), 26):
        a.fill(rrect_d(x + k, base - 104, 13, 24, 0), cloth.light)
    a.path(rrect_d(x, base - 38, w, 16, 2), fill=WOOD.base, stroke="wood_dark", width=3)
    for k, tone in enumerate(goods):
        a.path(ellipse_d(x + 16 + k * (w - 32) / max(1, len(goods) - 1), base - 46, 12, 9), fill=tone, stroke="wood_dark", width=2)


def village(a):
    """A poor village: two straw huts, thin fields, one bare tree."""
    hills(a, a.w, a.h)
    ground(a, "hemp_light")
    for k in range(5):
        a.stroke(line_d([(20, 300 + k * 12), (300, 290 + k * 12)]), "hemp", width=4)
    village_house(a, 330, 290, 120, 76)
    village_house(a, 480, 300, 96, 60)
    smoke(a, 380, 190)
    a.stroke("M 150 300 Q 160 240 140 200 M 150 250 Q 120 230 110 210 M 148 232 Q 176 210 186 196", "wood_dark", width=8)
    person(a, 250, 316, 90, HEMP, "straw", facing=1)
    a.stroke(line_d([(270, 270), (296, 318)]), "wood_dark", width=4)


def lumber_camp(a):
    """The lumber camp in the deep wood: pines, a stack of logs, an axe in its block."""
    a.fill(rrect_d(0, 0, a.w, a.h, 0), "leaf_light")
    for x, h in ((40, 230), (120, 280), (210, 250), (450, 270), (540, 240), (610, 260)):
        pine(a, x, 330, 120, h)
    ground(a, "leaf_light", 0.8)
    for row, n in ((0, 4), (1, 3), (2, 2)):
        for k in range(n):
            cx, cy = 280 + k * 34 + row * 17, 320 - row * 30
            a.path(rrect_d(cx - 60, cy - 15, 60, 30, 4), fill=WOOD.base, stroke="wood_dark", width=3)
            a.path(ellipse_d(cx, cy, 15, 15), fill="straw_light", stroke="wood_dark", width=3)
            a.path(ellipse_d(cx, cy, 7, 7), stroke="straw", width=2)
    a.path(rrect_d(430, 300, 50, 30, 4), fill=WOOD.base, stroke="wood_dark", width=3)
    a.stroke(line_d([(450, 300), (476, 256)]), "wood_dark", width=6)
    a.path(poly([(470, 252), (492, 262), (486, 274), (466, 266)]), fill=STONE.light, stroke="stone_dark", width=3)


def manor(a):
    """A squire's manor: a long white wall with a tiled coping, a lacquered gate between
    lanterns, the roofs of the halls behind."""
    hills(a, a.w, a.h)
    ground(a, "paper_shade", 0.8)
    for x in (140, 330, 480):
        roof(a, x, 140, 90, 30, ROOF, 3)
        a.solid(rrect_d(x - 70, 170, 140, 40, 0), WALL)
    a.solid(rrect_d(20, 200, 600, 90, 0), WALL)
    a.fill(rrect_d(20, 196, 600, 14, 0), "roof")
    a.stroke(line_d([(20, 196), (620, 196)]), "roof_dark", width=4)
    a.path(rrect_d(270, 210, 100, 80, 0), fill=LACQUER.base, stroke=LACQUER.dark, width=4)
    a.stroke(line_d([(320, 212), (320, 290)]), LACQUER.dark, width=3)
    a.dots([(300, 250), (340, 250)], 4)
    roof(a, 320, 176, 76, 24, ROOF, 3)
    for x in (240, 400):
        a.stroke(line_d([(x, 196), (x, 216)]), "wood_dark", width=2)
        a.path(ellipse_d(x, 232, 14, 18), fill=LACQUER.base, stroke=LACQUER.dark, width=3)
        a.fill(ellipse_d(x, 232, 6, 10), "gold_light")
    person(a, 470, 330, 80, Mat("plum"), "bun", facing=-1)


def town(a):
    """A busy little town: a street of shops under banners, people coming and going."""
    a.fill(rrect_d(0, 0, a.w, a.h, 0), "paper_light")
    ground(a, "stone_light", 0.78)
    shop(a, 20, 290, 170, 170, Mat("indigo"))
    shop(a, 230, 290, 180, 190, Mat("lacquer"))
    shop(a, 450, 290, 170, 160, Mat("jade"))
    flag(a, 210, 290, 170, Mat("lacquer"))
    flag(a, 430, 290, 150, Mat("gold"))
    person(a, 140, 340, 80, INDIGO, "straw", facing=1)
    person(a, 330, 345, 86, ROSE, "bun", facing=-1)
    person(a, 520, 340, 78, TEAL, None, facing=-1)


def academy(a):
    """The academy among old pines: its hall with a plaque, scholars with their books."""
    hills(a, a.w, a.h)
    ground(a, "jade_light", 0.8)
    pine(a, 70, 300, 150, 260)
    pine(a, 570, 300, 150, 250)
    platform(a, 320, 290, 150)
    front(a, 320, 280, 140, 110, 5, pillar=ROSEWOOD, wall=WALL)
    roof(a, 320, 140, 170, 32, ROOF, 3)
    a.path(rrect_d(280, 150, 80, 26, 2), fill=ROSEWOOD.dark, stroke=GOLD.dark, width=3)
    a.stroke(line_d([(292, 163), (348, 163)]), GOLD.base, width=3)
    person(a, 180, 340, 84, INDIGO, "bun", facing=1)
    person(a, 470, 340, 84, Mat("paper", dark="wood_dark", base="paper_light", light="cream"), "bun", facing=-1)
    for k in range(3):
        a.path(rrect_d(206, 286 - k * 9, 40, 9, 1), fill=("indigo", "lacquer", "jade")[k], stroke="wood_dark", width=2)


def post_station(a):
    """The post station on the high road: an inn with its hanging flag, a cart at the door."""
    hills(a, a.w, a.h)
    ground(a, "jade_light", 0.78)
    road(a, [(0, 330), (200, 300), (420, 306), (640, 280)])
    a.solid(rrect_d(250, 170, 260, 120, 0), PLASTER)
    a.path(rrect_d(340, 210, 70, 80, 0), fill=WOOD.base, stroke="wood_dark", width=3)
    roof(a, 380, 140, 150, 32, ROOF, 2)
    a.stroke(line_d([(520, 300), (520, 150), (560, 150)]), "wood_dark", width=5)
    a.path(rrect_d(548, 150, 26, 70, 2), fill="paper_light", stroke=LACQUER.dark, width=3)
    a.stroke(line_d([(552, 170), (570, 170), (552, 186), (570, 186), (552, 202), (570, 202)]), LACQUER.base, width=3)
    # the cart
    a.path(rrect_d(110, 258, 110, 34, 3), fill=WOOD.base, stroke="wood_dark", width=4)
    for cx in (130, 200):
        a.path(ellipse_d(cx, 300, 20, 20), fill=WOOD.light, stroke="wood_dark", width=4)
        a.fill(ellipse_d(cx, 300, 5, 5), "wood_dark")
    a.stroke(line_d([(220, 270), (262, 262)]), "wood_dark", width=5)
    a.path(ellipse_d(160, 250, 34, 14), fill=STRAW.base, stroke=STRAW.dark, width=3)


def stronghold(a):
    """A bandits' hold on the mountain: a palisade of stakes round a watchtower, flags."""
    a.fill(rrect_d(0, 0, a.w, a.h, 0), "paper_light")
    a.path("M 0 360 L 120 150 L 220 210 L 330 70 L 450 190 L 540 140 L 640 260 L 640 360 Z", fill=STONE.base,
           stroke="stone_dark", width=4)
    a.path("M 330 70 L 370 120 L 352 118 L 340 150 L 318 110 Z", fill="paper_light")
    a.path("M 120 150 L 150 200 L 110 190 Z", fill="stone_light")
    for k in range(15):
        x = 200 + k * 18
        a.path(poly([(x, 250), (x + 7, 210), (x + 14, 250)]), fill=WOOD.base, stroke="wood_dark", width=3)
    a.stroke(line_d([(196, 232), (474, 232)]), "wood_dark", width=4)
    a.path(rrect_d(310, 140, 60, 70, 0), fill=WOOD.light, stroke="wood_dark", width=4)
    a.path(poly([(300, 142), (340, 112), (380, 142)]), fill=STRAW.base, stroke=STRAW.dark, width=4)
    for x in (220, 450):
        flag(a, x, 232, 110, Mat("soot"))
    ground(a, "stone_light", 0.82)


def market(a):
    """Market day: stalls under striped awnings, baskets of greens and fruit."""
    a.fill(rrect_d(0, 0, a.w, a.h, 0), "paper_light")
    ground(a, "paper_shade", 0.72)
    stall(a, 30, 290, 170, Mat("lacquer"), ["leaf", "gold", "rose"])
    stall(a, 240, 300, 170, Mat("indigo"), ["straw_light", "copper", "leaf_light", "gold_light"])
    stall(a, 450, 290, 160, Mat("jade"), ["rose_light", "clay", "straw"])
    person(a, 210, 350, 80, HEMP, "straw", facing=1)
    person(a, 430, 350, 84, ROSE, "bun", facing=-1)


def camp(a):
    """A soldiers' camp: rows of tents under the banners, a rack of spears."""
    hills(a, a.w, a.h)
    ground(a, "hemp_light", 0.76)
    for k, x in enumerate((90, 230, 410, 550)):
        tent(a, x, 300 - (k % 2) * 10, 150, 110, Mat("stone") if k % 2 else HEMP)
    for x in (300, 340):
        flag(a, x, 300, 190, Mat("lacquer"), tall=True)
    for k in range(5):
        x = 280 + k * 22
        a.stroke(line_d([(x, 340), (x + 4, 250)]), "wood_dark", width=4)
        a.path(poly([(x + 4, 250), (x, 236), (x + 8, 236)]), fill=STONE.light, stroke="stone_dark", width=2)
    a.stroke(line_d([(270, 300), (392, 300)]), "wood_dark", width=5)
    flame(a, 480, 330, 14)


SPOTS = {"map_BG_1": village, "map_BG_2": lumber_camp, "map_BG_3": manor, "map_BG_4": town, "map_BG_5": academy,
         "map_BG_6": post_station, "map_BG_7": stronghold, "map_BG_8": market, "map_BG_9": camp}


def spot_pictures():
    return {name: framed_picture(fn, SIZE, f"Begging spot picture {name}") for name, fn in SPOTS.items()}

"""The monks' and retainers' heads (`head_1` ... `head_18` of the monk table): a bust in a
round medallion, each face told apart by what the table says of its owner: the youngest
with big eyes, the hungry one with round cheeks, the long-haired brother, the master with
long eyebrows, the one who faces the wall under his bamboo hat, the retainers in their
own dress."""
from kit import BRONZE, GOLD, INDIGO, JADE, LACQUER, ROSE, ROBE, STONE, STRAW, WOOD, Art, Mat, ellipse_d, rrect_d

SKIN = Mat("skin")
FACE = "skin_dark"
HAIR = Mat("ink", dark="ink", base="ink", light="wood_dark")
WHITE_HAIR = Mat("paper", dark="stone", base="cream", light="cream")
CX, CY = 60, 54  # the middle of the face
R = 27           # the head's radius


def medallion(a, ground):
    a.path(ellipse_d(60, 60, 54, 54), fill=ground.light, stroke="wood_dark", width=4)
    a.clip(ellipse_d(60, 60, 52, 52))


def shoulders(a, robe, collar=None, kasaya=None, armour=False):
    d = "M 8 120 Q 10 90 36 82 Q 60 76 84 82 Q 110 90 112 120 Z"
    a.solid(d, robe)
    a.fill("M 20 104 Q 24 90 40 86 Q 30 96 28 112 Z", robe.light)
    if kasaya:
        a.path("M 70 80 Q 96 86 108 112 L 96 120 L 62 120 Q 70 100 58 82 Z", fill=kasaya.base, stroke=kasaya.dark,
               width=3)
        a.stroke("M 66 84 Q 76 100 70 120", GOLD.base, width=3)
    if collar:
        a.path("M 46 80 L 60 98 L 74 80", stroke=collar, width=5)
    if armour:
        for y in (92, 102, 112):
            a.stroke(f"M 20 {y} Q 60 {y - 8} 100 {y}", BRONZE.dark, width=2.5)
        a.path(ellipse_d(60, 100, 9, 9), fill=GOLD.base, stroke=GOLD.dark, width=2.5)


def neck(a):
    a.path(rrect_d(50, 70, 20, 16, 6), fill=SKIN.base, stroke=FACE, width=3)


def head(a, ears=True, chubby=0.0, ry_scale=1.0):
    rx, ry = R * (1 + chubby * 0.12), R * ry_scale
    if ears:
        for k in (-1, 1):
            a.path(ellipse_d(CX + k * rx * 0.98, CY + 4, 6, 8), fill=SKIN.base, stroke=FACE, width=3)
    a.path(ellipse_d(CX, CY, rx, ry), fill=SKIN.base, stroke=FACE, width=3)
    a.fill(f"M {CX - rx * 0.72} {CY - ry * 0.3} Q {CX - rx * 0.5} {CY - ry * 0.86} {CX} {CY - ry * 0.92} "
           f"Q {CX - rx * 0.4} {CY - ry * 0.66} {CX - rx * 0.56} {CY - ry * 0.1} Z", SKIN.light)


def scars(a):
    """The six ordination marks on a senior monk's crown."""
    for x, y in ((52, 34), (60, 32), (68, 34), (52, 42), (60, 40), (68, 42)):
        a.fill(ellipse_d(x, y, 2, 2), "skin_dark")


def brows(a, style="plain", tone="wood_dark"):
    for k in (-1, 1):
        x = CX + k * 11
        if style == "plain":
            a.stroke(f"M {x - 5} {CY - 7} Q {x} {CY - 10} {x + 5} {CY - 7}", tone, width=3)
        elif style == "thick":
            a.path(f"M {x - 8 * k} {CY - 6} L {x + 7 * k} {CY - 11} L {x + 8 * k} {CY - 7} Z", fill=tone, stroke=tone,
                   width=3)
        elif style == "long":
            a.path(f"M {x - 5 * k} {CY - 8} Q {x + 8 * k} {CY - 12} {x + 16 * k} {CY + 14}", stroke="stone", width=6)
            a.path(f"M {x - 5 * k} {CY - 8} Q {x + 8 * k} {CY - 12} {x + 16 * k} {CY + 14}", stroke="cream", width=3.5)
        elif style == "fine":
            a.stroke(f"M {x - 6} {CY - 8} Q {x} {CY - 11} {x + 6} {CY - 9}", tone, width=2)


def eyes(a, style="dot"):
    for k in (-1, 1):
        x = CX + k * 10
        if style == "dot":
            a.fill(ellipse_d(x, CY + 1, 3, 3.5), "ink")
        elif style == "big":
            a.path(ellipse_d(x, CY + 2, 5, 6), fill="ink", stroke="ink", width=1)
            a.fill(ellipse_d(x - 1.5, CY, 1.8, 1.8), "cream")
        elif style == "closed":
            a.stroke(f"M {x - 5} {CY + 1} Q {x} {CY + 5} {x + 5} {CY + 1}", "ink", width=2.5)
        elif style == "smile":
            a.stroke(f"M {x - 5} {CY + 3} Q {x} {CY - 2} {x + 5} {CY + 3}", "ink", width=2.5)
        elif style == "stern":
            a.fill(ellipse_d(x, CY + 1, 3.5, 3), "ink")
            a.stroke(f"M {x - 6} {CY - 3} L {x + 6} {CY - 1}" if k < 0 else f"M {x - 6} {CY - 1} L {x + 6} {CY - 3}",
                     "ink", width=2)


def mouth(a, style="smile"):
    if style == "smile":
        a.stroke(f"M {CX - 6} {CY + 13} Q {CX} {CY + 18} {CX + 6} {CY + 13}", "lacquer_dark", width=2.5)
    elif style == "open":
        a.path(f"M {CX - 7} {CY + 12} Q {CX} {CY + 24} {CX + 7} {CY + 12} Z", fill="lacquer_dark", stroke="lacquer_dark",
               width=2)
        a.fill(ellipse_d(CX, CY + 18, 3, 2), "lacquer_light")
    elif style == "o":
        a.path(ellipse_d(CX, CY + 15, 3.5, 4), fill="lacquer_dark")
    elif style == "flat":
        a.stroke(f"M {CX - 5} {CY + 15} L {CX + 5} {CY + 15}", "lacquer_dark", width=2.5)
    elif style == "grin":
        a.path(f"M {CX - 9} {CY + 11} Q {CX} {CY + 22} {CX + 9} {CY + 11} Z", fill="cream", stroke="lacquer_dark", width=2.5)


def cheeks(a):
    for k in (-1, 1):
        a.fill(ellipse_d(CX + k * 16, CY + 9, 5, 3), "rose_light", opacity=0.8)


def nose(a):
    a.stroke(f"M {CX} {CY + 4} q 2 3 0 5", FACE, width=2)


def beard(a, kind_="full", tone=HAIR):
    if kind_ == "stubble":
        for x, y in ((50, 74), (56, 77), (64, 77), (70, 74), (60, 79), (46, 70), (74, 70)):
            a.fill(ellipse_d(x, y, 1.6, 1.6), "wood_dark")
    elif kind_ == "goatee":
        a.path(f"M {CX - 6} {CY + 20} Q {CX} {CY + 40} {CX + 6} {CY + 20} Z", fill=tone.base, stroke=tone.dark, width=2)
        for k in (-1, 1):
            a.path(f"M {CX} {CY + 10} Q {CX + k * 10} {CY + 9} {CX + k * 16} {CY + 18}", stroke=tone.base, width=3)
    else:
        a.path(f"M {CX - 20} {CY + 8} Q {CX - 18} {CY + 40} {CX} {CY + 44} Q {CX + 18} {CY + 40} {CX + 20} {CY + 8} "
               f"Q {CX} {CY + 22} {CX - 20} {CY + 8} Z", fill=tone.base, stroke=tone.dark, width=3)


def bald(a):
    pass


def long_hair(a):
    a.path("M 30 60 Q 26 22 60 20 Q 94 22 90 60 L 96 104 L 76 96 L 78 48 Q 60 38 42 48 L 44 96 L 24 104 Z",
           fill=HAIR.base, stroke=HAIR.dark, width=3)
    a.fill("M 40 28 Q 52 22 64 23 Q 50 28 44 36 Z", HAIR.light)


def top_hair(a, buns=0, pin=None, crown=False):
    a.path(f"M {CX - R - 1} {CY + 2} Q {CX - R - 2} {CY - R - 4} {CX} {CY - R - 5} Q {CX + R + 2} {CY - R - 4} "
           f"{CX + R + 1} {CY + 2} Q {CX + 16} {CY - 16} {CX} {CY - 18} Q {CX - 16} {CY - 16} {CX - R - 1} {CY + 2} Z",
           fill=HAIR.base, stroke=HAIR.dark, width=3)
    a.fill(f"M {CX - 18} {CY - 20} Q {CX - 6} {CY - 28} {CX + 4} {CY - 28} Q {CX - 8} {CY - 22} {CX - 14} {CY - 14} Z",
           HAIR.light)
    if buns == 1:
        a.path(ellipse_d(CX, CY - R - 8, 12, 10), fill=HAIR.base, stroke=HAIR.dark, width=3)
    elif buns == 2:
        for k in (-1, 1):
            a.path(ellipse_d(CX + k * 22, CY - R + 2, 11, 11), fill=HAIR.base, stroke=HAIR.dark, width=3)
            a.path(rrect_d(CX + k * 22 - 8, CY - R + 8, 16, 4, 2), fill=LACQUER.base, stroke=LACQUER.dark, width=1.5)
    if pin:
        a.stroke(f"M {CX - 18} {CY - R - 2} L {CX + 20} {CY - R - 14}", pin.dark, width=5)
        a.stroke(f"M {CX - 18} {CY - R - 2} L {CX + 20} {CY - R - 14}", pin.base, width=3)
        a.path(ellipse_d(CX + 22, CY - R - 15, 4, 4), fill=JADE.base, stroke=JADE.dark, width=2)
    if crown:
        a.path(f"M {CX - 24} {CY - R + 4} L {CX - 18} {CY - R - 14} L {CX - 8} {CY - R - 4} L {CX} {CY - R - 20} "
               f"L {CX + 8} {CY - R - 4} L {CX + 18} {CY - R - 14} L {CX + 24} {CY - R + 4} Z",
               fill=GOLD.base, stroke=GOLD.dark, width=3)
        for x in (CX - 18, CX, CX + 18):
            a.path(ellipse_d(x, CY - R - 12 if x != CX else CY - R - 18, 3, 3), fill=ROSE.base, stroke=ROSE.dark, width=1.5)
        for k in (-1, 1):
            a.stroke(f"M {CX + k * 24} {CY - R + 4} L {CX + k * 30} {CY - 2}", GOLD.dark, width=2)
            a.path(ellipse_d(CX + k * 30, CY + 1, 3, 4), fill=JADE.base, stroke=JADE.dark, width=1.5)


def bamboo_hat(a):
    a.path(f"M 10 {CY - 6} L 60 8 L 110 {CY - 6} Q 60 {CY + 4} 10 {CY - 6} Z", fill=STRAW.base, stroke=STRAW.dark, width=4)
    for x in (36, 60, 84):
        a.stroke(f"M 60 10 L {x} {CY - 2}", STRAW.dark, width=2)
    a.fill(f"M 30 {CY - 12} L 58 14 L 48 {CY - 8} Z", STRAW.light)


def official_hat(a):
    a.path(rrect_d(CX - 24, CY - R - 14, 48, 26, 8), fill="ink", stroke="ink", width=3)
    a.path(rrect_d(CX - 18, CY - R - 26, 36, 18, 8), fill="ink", stroke="ink", width=3)
    for k in (-1, 1):
        a.path(rrect_d(CX + (34 if k > 0 else -54), CY - R - 6, 20, 7, 3), fill="ink", stroke="ink", width=2)
    a.stroke(f"M {CX - 22} {CY - R + 6} L {CX + 22} {CY - R + 6}", GOLD.base, width=2)


def eunuch_hat(a):
    a.path(f"M {CX - 26} {CY - 16} Q {CX - 26} {CY - R - 18} {CX} {CY - R - 18} Q {CX + 26} {CY - R - 18} {CX + 26} "
           f"{CY - 16} Z", fill=INDIGO.dark, stroke="ink", width=3)
    a.path(rrect_d(CX - 28, CY - 20, 56, 8, 3), fill=LACQUER.base, stroke=LACQUER.dark, width=2)


def helmet(a):
    a.path(f"M {CX - 28} {CY - 8} Q {CX - 30} {CY - R - 16} {CX} {CY - R - 16} Q {CX + 30} {CY - R - 16} {CX + 28} "
           f"{CY - 8} L {CX + 18} {CY - 12} Q {CX} {CY - 20} {CX - 18} {CY - 12} Z", fill=BRONZE.base, stroke=BRONZE.dark,
           width=3)
    a.path(rrect_d(CX - 3, CY - R - 30, 6, 16, 2), fill=GOLD.base, stroke=GOLD.dark, width=2)
    a.path(f"M {CX} {CY - R - 30} q -10 -6 -4 -12 q 2 6 4 12", fill=LACQUER.base, stroke=LACQUER.dark, width=2)
    a.stroke(f"M {CX - 24} {CY - 14} Q {CX} {CY - 24} {CX + 24} {CY - 14}", GOLD.base, width=3)


def headband(a, mat):
    a.path(f"M {CX - R} {CY - 12} Q {CX} {CY - 20} {CX + R} {CY - 12} L {CX + R} {CY - 6} Q {CX} {CY - 14} {CX - R} "
           f"{CY - 6} Z", fill=mat.base, stroke=mat.dark, width=2.5)
    a.path(f"M {CX + R - 2} {CY - 10} l 10 10 l -4 2 Z", fill=mat.base, stroke=mat.dark, width=2)


GREY_ROBE = Mat("stone")
OFFICIAL = Mat("lacquer", dark="lacquer_dark", base="lacquer", light="lacquer_light")

# Each head: the medallion's ground, the robe and what lies on the shoulders, the face
# (brows, eyes, mouth, cheeks, beard), the hair and the hat.
HEADS = {
    "head_1": dict(ground=ROBE, robe=ROBE, collar="robe_dark", brows="plain", eyes="dot", mouth="smile"),
    "head_2": dict(ground=ROBE, robe=ROBE, collar="robe_dark", brows="plain", eyes="closed", mouth="smile",
                   chubby=0.4),
    "head_3": dict(ground=JADE, robe=ROBE, collar="robe_dark", brows="fine", eyes="big", mouth="o", cheeks=True,
                   small=True),
    "head_4": dict(ground=GOLD, robe=ROBE, kasaya=LACQUER, brows="long", eyes="smile", mouth="smile", scars=True,
                   beard="goatee", beard_tone=WHITE_HAIR),
    "head_5": dict(ground=LACQUER, robe=Mat("robe", base="robe_dark", light="robe"), collar="ink", brows="thick",
                   eyes="stern", mouth="flat", scars=True),
    "head_6": dict(ground=INDIGO, robe=ROBE, collar="robe_dark", brows="thick", eyes="dot", mouth="smile", hair="long"),
    "head_7": dict(ground=GOLD, robe=ROBE, kasaya=LACQUER, brows="long", eyes="closed", mouth="smile", scars=True,
                   beard="full", beard_tone=WHITE_HAIR),
    "head_8": dict(ground=STRAW, robe=ROBE, collar="robe_dark", brows="fine", eyes="big", mouth="open", cheeks=True,
                   chubby=1.0),
    "head_9": dict(ground=STONE, robe=GREY_ROBE, collar="stone_dark", brows="thick", eyes="closed", mouth="flat",
                   hat="bamboo", beard="stubble"),
    "head_10": dict(ground=JADE, robe=ROBE, collar="robe_dark", brows="plain", eyes="dot", mouth="o", cheeks=True,
                    chubby=0.6),
    "head_11": dict(ground=WOOD, robe=Mat("wood"), collar="wood_dark", brows="thick", eyes="dot", mouth="grin",
                    hair="top", headband=Mat("stone"), beard="stubble"),
    "head_12": dict(ground=INDIGO, robe=Mat("indigo"), collar="indigo_dark", brows="plain", eyes="dot", mouth="smile",
                    hair="top", headband=Mat("paper", dark="stone", base="cream", light="cream")),
    "head_13": dict(ground=ROSE, robe=Mat("rose"), collar="rose_dark", brows="fine", eyes="smile", mouth="smile",
                    hair="bun", pin=GOLD, cheeks=True, female=True),
    "head_14": dict(ground=LACQUER, robe=OFFICIAL, collar=GOLD.base, brows="plain", eyes="stern", mouth="flat",
                    hat="official", beard="goatee", beard_tone=HAIR),
    "head_15": dict(ground=INDIGO, robe=Mat("indigo", base="indigo_dark", light="indigo"), collar=GOLD.base, brows="fine",
                    eyes="smile", mouth="smile", hat="eunuch", ears=True),
    "head_16": dict(ground=JADE, robe=Mat("jade"), collar="jade_dark", brows="fine", eyes="big",
                    mouth="grin", hair="buns", cheeks=True, female=True),
    "head_17": dict(ground=BRONZE, robe=BRONZE, armour=True, brows="thick", eyes="stern", mouth="flat", hat="helmet",
                    beard="full", beard_tone=HAIR),
    "head_18": dict(ground=GOLD, robe=Mat("rose"), kasaya=GOLD, brows="fine", eyes="smile", mouth="smile", hair="top",
                    crown=True, cheeks=True, female=True),
}


def draw_head(spec):
    a = Art(120, 120)
    medallion(a, spec["ground"])
    if spec.get("hair") == "long":
        long_hair(a)
    shoulders(a, spec["robe"], spec.get("collar"), spec.get("kasaya"), spec.get("armour", False))
    neck(a)
    head(a, ears=True, chubby=spec.get("chubby", 0.0))
    if spec.get("scars"):
        scars(a)
    hair = spec.get("hair")
    if hair == "top":
        top_hair(a, crown=spec.get("crown", False))
    elif hair == "bun":
        top_hair(a, buns=1, pin=spec.get("pin"))
    elif hair == "buns":
        top_hair(a, buns=2)
    elif hair == "long":
        a.path(f"M {CX - R} {CY - 4} Q {CX - R} {CY - R - 4} {CX} {CY - R - 4} Q {CX + R} {CY - R - 4} {CX + R} {CY - 4} "
               f"Q {CX + 10} {CY - 18} {CX - 4} {CY - 16} Q {CX - 16} {CY - 14} {CX - R} {CY - 4} Z", fill=HAIR.base,
               stroke=HAIR.dark, width=3)
    if spec.get("headband"):
        headband(a, spec["headband"])
    if spec.get("beard"):
        beard(a, spec["beard"], spec.get("beard_tone", HAIR))
    brows(a, spec["brows"])
    eyes(a, spec["eyes"])
    nose(a)
    if spec.get("beard") != "full":
        mouth(a, spec["mouth"])
    if spec.get("cheeks"):
        cheeks(a)
    hat = spec.get("hat")
    if hat == "bamboo":
        bamboo_hat(a)
    elif hat == "official":
        official_hat(a)
    elif hat == "eunuch":
        eunuch_hat(a)
    elif hat == "helmet":
        helmet(a)
    a.end()
    a.path(ellipse_d(60, 60, 54, 54), stroke="wood_dark", width=4)
    return a


def head_icons():
    return {name: draw_head(spec).svg(f"Head icon {name}.") for name, spec in HEADS.items()}


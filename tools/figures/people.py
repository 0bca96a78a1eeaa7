"""The part families of everyone who stands like a person: monks, visitors, retainers.

Each family draws one kind of part (a sleeve, a skirt, a head of hair, a hat ...) from a
few choices a figure makes: its build, its cloth, its trims. Part coordinates are the
part's own (y up, its bone's point at the origin), in designed pixels; `figkit.Canvas`
turns them into a drawing. A figure is a table row of such choices (see cast.py), so
forty people share one hand and stay distinct.
"""
import math
from dataclasses import dataclass

from figkit import P, canvas_around, tones


@dataclass(frozen=True)
class Build:
    """Where a body's bones sit, and how wide it is. One body file per build."""
    body: str          # body file name under Figures/Bodies
    hips: float        # hip bone above the feet
    neck: float        # head bone above the torso bone
    shoulder_x: float  # arm bones either side of the torso bone
    shoulder_y: float  # ... and above it
    hand: float        # hand bones below the shoulders
    leg_x: float       # leg bones either side of the hips
    waist: float       # half width of the body at the waist
    chest: float       # half width at the shoulders
    head_r: float      # radius of the head
    shadow: float      # half width of the ground shadow

    @property
    def top(self):
        """Height of the chest's top above the torso bone."""
        return self.shoulder_y + 3

    @property
    def height(self):
        """Top of a bare head above the feet."""
        return self.hips + 2 + self.neck + self.head_r * 2 - 1


ADULT = Build("person", hips=40, neck=46, shoulder_x=21, shoulder_y=40, hand=34, leg_x=10, waist=20, chest=22,
              head_r=25, shadow=30)
BROAD = Build("person_broad", hips=40, neck=46, shoulder_x=27, shoulder_y=40, hand=34, leg_x=12, waist=28, chest=29,
              head_r=26, shadow=36)
CHILD = Build("person_child", hips=24, neck=32, shoulder_x=15, shoulder_y=28, hand=22, leg_x=7, waist=14, chest=15,
              head_r=24, shadow=22)
BUILDS = [ADULT, BROAD, CHILD]

LINE = "wood_dark"


def dark(hue):
    return tones(hue)[0]


def base(hue):
    return tones(hue)[1]


def light(hue):
    return tones(hue)[2]


def tone(name):
    """A single tone: a palette name, or a hue's base tone."""
    return name if name in P else base(name)


# --------------------------------------------------------------------------------------
# Shadow, legs, hands


def shadow(b):
    c = canvas_around(-b.shadow, -5, b.shadow, 5, "The ground shadow under a standing figure.", margin=1)
    c.ellipse(0, 0, b.shadow, 5, fill="ink", opacity=0.2)
    return c


def leg(b, trousers, shoe="cloth", wraps=None, rolled=False, skin="skin"):
    """A trouser leg from the hip down to its shoe, seen from the front."""
    foot = -(b.hips - 3)
    hw = 6 if b is not CHILD else 5
    c = canvas_around(-9, foot - 5, 9, 5, f"A leg: {trousers} trousers, {shoe} shoes.")
    bottom = foot + (14 if rolled else 3)
    leg_d = c.path(("M", -hw, 4), ("L", hw, 4), ("L", hw, bottom + 3), ("Q", hw, bottom, hw - 3, bottom),
                   ("L", -hw + 3, bottom), ("Q", -hw, bottom, -hw, bottom + 3))
    if rolled or shoe in ("bare", "sandal"):
        shin = c.path(("M", -4, bottom + 4), ("L", 4, bottom + 4), ("L", 4, foot), ("L", -4, foot))
        c.shape(shin, skin, outline=dark(skin), width=2.5)
    over = [(c.path(("M", -hw, 4), ("L", -hw + 3.5, 4), ("L", -hw + 3.5, bottom), ("L", -hw, bottom)), light(trousers))]
    if wraps:
        for i in range(3):
            y = foot + 5 + i * 5
            over.append((c.path(("M", -hw, y), ("L", hw, y + 3), ("L", hw, y + 6), ("L", -hw, y + 3)), tone(wraps)))
    c.shape(leg_d, base(trousers), over=over)
    if rolled:
        c.line([(-hw, bottom + 3), (hw, bottom + 3)], dark(trousers), 2)
    if shoe == "cloth":
        c.shape(c.path(("M", -8, foot), ("Q", -8, foot + 5, 0, foot + 5), ("Q", 8, foot + 5, 8, foot),
                       ("Q", 8, foot - 4, 0, foot - 4), ("Q", -8, foot - 4, -8, foot)), "wood",
                over=[(c.path(("M", -6, foot + 2), ("Q", 0, foot + 5, 6, foot + 2), ("Q", 0, foot + 3.5, -6, foot + 2)),
                       "wood_light")])
    elif shoe == "boot":
        c.shape(c.path(("M", -hw - 1, foot + 11), ("L", hw + 1, foot + 11), ("L", hw + 1, foot + 1),
                       ("Q", 8, foot - 4, 0, foot - 4), ("Q", -8, foot - 4, -hw - 1, foot + 1)), "soot",
                outline="soot_dark", over=[(c.path(("M", -hw - 1, foot + 11), ("L", -hw + 2, foot + 11),
                                                  ("L", -hw + 2, foot), ("L", -hw - 1, foot)), "soot_light")])
        c.line([(-hw - 1, foot + 8), (hw + 1, foot + 8)], "soot_light", 1.5)
    elif shoe == "sandal":
        c.shape(c.path(("M", -7, foot + 1), ("Q", 0, foot + 4, 7, foot + 1), ("Q", 7, foot - 4, 0, foot - 4),
                       ("Q", -7, foot - 4, -7, foot + 1)), skin, outline=dark(skin), width=2.5)
        c.line([(-7, foot - 1), (7, foot - 1)], "hemp_dark", 2.5)
        c.line([(0, foot + 3), (0, foot - 1)], "hemp_dark", 2)
    else:  # bare
        c.shape(c.path(("M", -7, foot + 1), ("Q", 0, foot + 4, 7, foot + 1), ("Q", 7, foot - 4, 0, foot - 4),
                       ("Q", -7, foot - 4, -7, foot + 1)), skin, outline=dark(skin), width=2.5)
    return c


def hand(skin, bangle=None):
    c = canvas_around(-7, -11, 7, 3, f"A hand in {skin}, hanging from the wrist.")
    c.circle(0, -4, 6.5, fill=base(skin))
    c.circle(-1.5, -2, 2, fill=light(skin))
    c.circle(0, -4, 6.5, outline=dark(skin), width=3)
    if bangle:
        c.line([(-5.5, 1.5), (5.5, 1.5)], tone(bangle), 3)
    return c


# --------------------------------------------------------------------------------------
# Sleeves


def arm(b, cloth, style="wide", cuff=None, skin="skin", shoulder=None):
    """A sleeve from the shoulder to the wrist. Styles: wide (a robe's), narrow (a
    jacket's), rolled (to the elbow, forearm bare), bare (no sleeve, a vest's edge)."""
    hand_y = -b.hand
    end = hand_y - 3
    c = canvas_around(-14, end - 4, 14, 7, f"A {style} sleeve of {cloth}.")
    if style == "wide":
        d = c.path(("M", -6, 2), ("Q", 0, 6, 6, 2), ("L", 11, end + 2), ("Q", 0, end - 4, -11, end + 2))
        c.shape(d, base(cloth), over=[
            (c.path(("M", -6, 1), ("L", -2, 1), ("L", -6, end + 2), ("L", -10, end + 2)), light(cloth)),
            (c.path(("M", -12, end + 5), ("Q", 0, end, 12, end + 5), ("L", 12, end - 6), ("L", -12, end - 6)),
             tone(cuff) if cuff else dark(cloth))])
    elif style == "narrow":
        d = c.path(("M", -6.5, 3), ("Q", 0, 7, 6.5, 3), ("L", 7.5, end + 1), ("Q", 0, end - 2, -7.5, end + 1))
        c.shape(d, base(cloth), over=[
            (c.path(("M", -6.5, 2), ("L", -3, 2), ("L", -4, end), ("L", -7.5, end)), light(cloth)),
            (c.path(("M", -8, end + 4), ("Q", 0, end + 1.5, 8, end + 4), ("L", 8, end - 4), ("L", -8, end - 4)),
             tone(cuff) if cuff else dark(cloth))])
    elif style == "rolled":
        elbow = hand_y * 0.45
        fore = c.path(("M", -4.5, elbow + 2), ("L", 4.5, elbow + 2), ("L", 4.5, hand_y + 1), ("L", -4.5, hand_y + 1))
        c.shape(fore, base(skin), outline=dark(skin), width=2.5)
        d = c.path(("M", -6.5, 3), ("Q", 0, 7, 6.5, 3), ("L", 7, elbow), ("Q", 0, elbow - 3, -7, elbow))
        c.shape(d, base(cloth), over=[
            (c.path(("M", -6.5, 2), ("L", -3, 2), ("L", -3.5, elbow), ("L", -7, elbow)), light(cloth)),
            (c.path(("M", -8, elbow + 4), ("Q", 0, elbow + 1, 8, elbow + 4), ("L", 8, elbow - 4), ("L", -8, elbow - 4)),
             dark(cloth))])
    elif style == "bare":
        d = c.path(("M", -5.5, 2), ("Q", 0, 6, 5.5, 2), ("L", 5, hand_y + 1), ("L", -5, hand_y + 1))
        c.shape(d, base(skin), outline=dark(skin), width=2.5,
                over=[(c.path(("M", -5.5, 2), ("L", -2.5, 2), ("L", -2.5, hand_y), ("L", -5.5, hand_y)), light(skin))])
        cap = c.path(("M", -7, 0), ("Q", 0, 8, 7, 0), ("L", 7, -4), ("Q", 0, -1, -7, -4))
        c.shape(cap, tone(shoulder or cloth))
    elif style == "armour":
        d = c.path(("M", -6.5, 3), ("Q", 0, 7, 6.5, 3), ("L", 7.5, end + 1), ("Q", 0, end - 2, -7.5, end + 1))
        c.shape(d, base(cloth), over=[
            (c.path(("M", -8, end + 4), ("Q", 0, end + 1.5, 8, end + 4), ("L", 8, end - 4), ("L", -8, end - 4)),
             "soot")])
        plate = c.path(("M", -10, 4), ("Q", 0, 10, 10, 4), ("L", 11, -10), ("Q", 0, -14, -11, -10))
        c.shape(plate, "copper", outline="copper_dark", over=[
            (c.path(("M", -10, 4), ("Q", 0, 10, 10, 4), ("L", 10, 1), ("Q", 0, 6, -10, 1)), "copper_light")])
        c.line([(-10.5, -3), (10.5, -3)], "copper_dark", 2)
    return c


# --------------------------------------------------------------------------------------
# Upper and lower garments


def _chest_outline(c, b, flare=0):
    w, s, t = b.waist, b.chest, b.top
    return c.path(("M", -w - flare, -3), ("L", -s, t - 12), ("Q", -s, t, -s + 10, t), ("L", s - 10, t),
                  ("Q", s, t, s, t - 12), ("L", w + flare, -3))


def chest(b, o, back=False):
    """The garment above the waist. o: cloth (hue), collar (tone), under (tone of the
    undershirt at the neck), style (cross, round, kasaya, drape, vest, armour, bib),
    sash (tone), tails (sash ends hanging), kasaya (hue), beads, badge, towel (hue),
    patches (tones), fur (hue), dots (tone: a pattern of coins or flowers), band (tone:
    the temple's sash across the chest)."""
    cloth, style = o["cloth"], o.get("style", "cross")
    w, s, t = b.waist, b.chest, b.top
    c = canvas_around(-s - 4, -16, s + 4, t + 4, f"The upper garment ({style}, {cloth}), {'back' if back else 'front'}.")
    body = _chest_outline(c, b)
    skin = o.get("skin", "skin")
    over = [(c.path(("M", -s + 2, t - 14), ("Q", -s + 3, t - 3, -s + 11, t - 3), ("L", -s + 15, t - 3),
                     ("L", -s + 8, 8), ("L", -s + 1, 8)), light(cloth)),
            (c.path(("M", s - 5, t), ("L", s + 2, t), ("L", w + 2, -4), ("L", w - 5, -4)), dark(cloth))]
    if style == "bib":
        # A child's diamond apron over a bare chest.
        c.shape(body, base(skin), outline=dark(skin), width=3,
                over=[(c.path(("M", -s + 2, t - 14), ("L", -s + 7, t - 2), ("L", -s + 9, 8), ("L", -s + 1, 8)), light(skin))])
        if not back:
            bib = c.path(("M", 0, t - 2), ("L", w - 1, t * 0.45), ("L", 0, -5), ("L", -w + 1, t * 0.45))
            c.shape(bib, base(o["bib"]), outline=dark(o["bib"]), width=2.5,
                    over=[(c.path(("M", 0, t - 2), ("L", -w + 1, t * 0.45), ("L", -w + 5, t * 0.45), ("L", 0, t - 7)),
                           light(o["bib"]))])
            c.circle(0, t * 0.45, 3, fill="gold", outline="gold_dark", width=1.5)
            c.line([(0, t - 2), (-4, t + 3)], dark(o["bib"]), 2)
            c.line([(0, t - 2), (4, t + 3)], dark(o["bib"]), 2)
        else:
            c.line([(-w + 1, t * 0.45), (w - 1, t * 0.45)], dark(o["bib"]), 2.5)
            c.line([(-3, t + 2), (3, t * 0.45 + 4)], dark(o["bib"]), 2)
        return c

    if style == "vest":
        under = o.get("under", "cream")
        c.shape(body, tone(under), over=over[:0])
        if back:
            c.shape(body, base(cloth), over=over)
        else:
            for sgn in (-1, 1):
                panel = c.path(("M", sgn * (s - 9), t), ("L", sgn * (s - 10), t), ("Q", sgn * s, t, sgn * s, t - 12),
                               ("L", sgn * (w), -3), ("L", sgn * 5, -3), ("L", sgn * 6, t - 16), ("L", sgn * 8, t))
                c.shape(panel, base(cloth), over=[(c.path(("M", sgn * (s - 1), t - 12), ("L", sgn * s, t - 12),
                                                          ("L", sgn * w, -3), ("L", sgn * (w - 3), -3)),
                                                   dark(cloth) if sgn > 0 else light(cloth))])
            c.stroke(body, LINE, 3)
    elif style == "armour":
        c.shape(body, base(cloth), over=over)
        plate = c.path(("M", -s + 3, t - 6), ("Q", 0, t + 2, s - 3, t - 6), ("L", w - 2, 0), ("Q", 0, -4, -w + 2, 0))
        rows = []
        for i in range(5):
            y = t - 10 - i * (t - 8) / 5
            rows.append((y, i))
        def scales():
            for y, i in rows:
                for k in range(-3, 4):
                    x = k * 8 + (4 if i % 2 else 0)
                    c.stroke(c.path(("M", x - 4, y), ("Q", x, y - 6, x + 4, y), close=False), "copper_dark", 1.5)
        c.shape(plate, "copper", outline="copper_dark", over=[
            (c.path(("M", -s, t + 2), ("L", s, t + 2), ("L", s, t - 8), ("L", -s, t - 8)), "copper_light"), scales])
        if not back:
            c.circle(0, t * 0.55, 5.5, fill="gold", outline="gold_dark", width=2)
            c.circle(-1.5, t * 0.55 + 1.5, 1.6, fill="gold_light")
    else:
        c.shape(body, base(cloth), over=over)
        if style == "round" and not back:
            c.shape(c.path(("M", -11, t), ("Q", 0, t - 14, 11, t), ("Q", 0, t - 8, -11, t)), tone(o.get("collar", dark(cloth))),
                    width=2)
        elif style in ("cross", "kasaya", "drape") and not back:
            under = tone(o.get("under", "cream"))
            col = tone(o.get("collar", dark(cloth)))
            neck = c.path(("M", -8, t), ("L", 7, t), ("L", -1, t - 14))
            c.fill(neck, under)
            c.stroke(c.path(("M", 8, t), ("L", -w * 0.6, 6), close=False), col, 5)
            c.stroke(c.path(("M", -8, t), ("L", -1, t - 14), close=False), col, 5)
        elif back:
            c.stroke(c.path(("M", -9, t - 1), ("Q", 0, t - 5, 9, t - 1), close=False), dark(cloth), 2)
        if style == "drape":
            d = (c.path(("M", s - 14, t), ("L", s - 4, t), ("L", -w - 2, 9), ("L", -w - 2, 0)) if not back else
                 c.path(("M", -s + 14, t), ("L", -s + 4, t), ("L", w + 2, 9), ("L", w + 2, 0)))
            c.fill(d, tone(o.get("drape", dark(cloth))))
            c.stroke(body, LINE, 3)
        if style == "kasaya":
            k = o["kasaya"]
            if not back:
                d = c.path(("M", s - 16, t + 0.5), ("L", s + 1, t - 4), ("L", w + 1, -3), ("L", -w - 1, -3),
                           ("L", -w - 1, 6))
            else:
                d = c.path(("M", -s + 16, t + 0.5), ("L", -s - 1, t - 4), ("L", -w - 1, -3), ("L", w + 1, -3),
                           ("L", w + 1, 6))
            def grid():
                for x in range(-30, 31, 11):
                    c.line([(x, -4), (x + 4, t + 2)], "gold_dark", 1.5)
                c.line([(-s, t * 0.35), (s, t * 0.55)], "gold_dark", 1.5)
            c.shape(d, base(k), outline=dark(k), width=2.5, over=[grid])
            if not back:
                c.circle(s - 9, t - 10, 3.5, fill="gold", outline="gold_dark", width=1.5)
            c.stroke(body, LINE, 3)
    if o.get("dots") and not back:
        for x, y in ((-12, t - 12), (4, t - 22), (-5, 14), (13, 10), (12, t - 10)):
            c.circle(x * b.chest / 22, y, 2, fill=tone(o["dots"]))
    for i, patch in enumerate(o.get("patches", ())):
        x, y = ((-10, 12), (10, t - 16), (6, 6))[i]
        d = c.path(("M", x - 4, y - 3), ("L", x + 4, y - 4), ("L", x + 5, y + 4), ("L", x - 4, y + 3))
        c.shape(d, tone(patch), width=1.5)
    if o.get("badge") and not back:
        d = c.path(("M", -8, t - 14), ("L", 8, t - 14), ("L", 8, t - 30), ("L", -8, t - 30))
        c.shape(d, tone(o["badge"]), outline="gold_dark", width=2)
        c.circle(0, t - 22, 3.5, fill="cream", outline="gold_dark", width=1.5)
    if o.get("band"):
        band = o["band"]
        d = (c.path(("M", -s + 4, t - 1), ("L", -s + 12, t + 1), ("L", w + 2, 4), ("L", w - 4, -2)) if not back else
             c.path(("M", s - 4, t - 1), ("L", s - 12, t + 1), ("L", -w - 2, 4), ("L", -w + 4, -2)))
        c.shape(d, base(band), outline=dark(band), width=2)
    if o.get("fur"):
        fur = o["fur"]
        pts = [("M", -s + 2, t - 2)]
        for i in range(9):
            x = -s + 2 + (2 * s - 4) * (i + 0.5) / 9
            pts.append(("Q", x, t + 6 - (i % 2) * 2, -s + 2 + (2 * s - 4) * (i + 1) / 9, t - 2))
        pts += [("L", 10, t - 9), ("Q", 0, t - 13, -10, t - 9)]
        c.shape(c.path(*pts), base(fur), outline=dark(fur), width=2)
    if o.get("towel") and not back:
        towel = o["towel"]
        d = c.path(("M", s - 12, t + 1), ("L", s + 1, t - 2), ("L", s, t - 22), ("L", s - 6, t - 20), ("L", s - 7, t - 4))
        c.shape(d, base(towel), outline=dark(towel), width=2)
    if o.get("scarf"):
        sc = o["scarf"]
        d = c.path(("M", -13, t + 1), ("Q", 0, t - 7, 13, t + 1), ("L", 12, t - 5), ("Q", 0, t - 12, -12, t - 5))
        c.shape(d, base(sc), outline=dark(sc), width=2)
        if not back:
            c.shape(c.path(("M", 3, t - 7), ("L", 9, t - 7), ("L", 10, t - 18), ("L", 4, t - 17)), base(sc),
                    outline=dark(sc), width=2)
    if o.get("beads") and not back:
        for i in range(13):
            a = math.pi * (1.05 + i * 0.9 / 12)
            c.circle(13 * math.cos(a), t - 2 + 22 * math.sin(a) * 0.9, 2.3, fill=tone(o["beads"]),
                     outline="wood_dark", width=1)
    if o.get("sash"):
        sash = tone(o["sash"])
        d = c.path(("M", -w - 1, 5), ("L", w + 1, 5), ("L", w + 0.5, -3), ("L", -w - 0.5, -3))
        c.shape(d, sash, width=2.5)
        if o.get("trim"):
            c.line([(-w, 3), (w, 3)], tone(o["trim"]), 1.5)
        if o.get("tails") and not back:
            for dx in (-4, 3):
                c.shape(c.path(("M", dx - 1, 0), ("L", dx + 4, 0), ("L", dx + 5 + dx * 0.3, -13), ("L", dx + 0.5 + dx * 0.3, -13)),
                        sash, width=2)
            c.shape(c.path(("M", -4, 4), ("L", 4, 4), ("L", 4, -2), ("L", -4, -2)), sash, width=2)
    if o.get("pendant") and not back:
        c.line([(-w * 0.5, 0), (-w * 0.5, -8)], "gold_dark", 1.5)
        c.circle(-w * 0.5, -10, 3, fill=tone(o["pendant"]), outline="jade_dark", width=1.5)
    return c


def skirt(b, o, back=False):
    """The garment below the waist. o: cloth (hue), length (long, knee, tunic, rags),
    hem (tone), apron (tone or hue), panel (tone: a front panel), patches (tones)."""
    cloth = o["cloth"]
    length = o.get("length", "long")
    w = b.waist + 2
    foot = -b.hips
    hem = {"long": foot + 4, "knee": foot * 0.5, "tunic": foot * 0.12, "rags": foot * 0.45,
           "armour": foot * 0.42, "dress": foot + 3}[length]
    flare = {"long": 12, "knee": 7, "tunic": 3, "rags": 7, "armour": 5, "dress": 16}[length] * (b.waist / 20) ** 0.5
    top = 10 if b is not CHILD else 7
    c = canvas_around(-w - flare - 2, hem - 6, w + flare + 2, top + 2,
                      f"The garment below the waist ({length}, {cloth}), {'back' if back else 'front'}.")
    if length == "rags":
        pts = [("M", -w, top), ("L", w, top), ("L", w + flare, hem + 4)]
        n = 7
        for i in range(n):
            x0 = w + flare - (2 * (w + flare)) * i / n
            x1 = w + flare - (2 * (w + flare)) * (i + 1) / n
            pts += [("L", (x0 + x1) / 2, hem - (3 if i % 2 else 6)), ("L", x1, hem + 2)]
        d = c.path(*pts)
    else:
        d = c.path(("M", -w, top), ("L", w, top), ("L", w + flare, hem + 3), ("Q", 0, hem - 4, -w - flare, hem + 3))
    over = [(c.path(("M", -w + 4, top), ("L", -w + 10, top), ("L", -w - flare + 14, hem), ("L", -w - flare + 6, hem)),
             light(cloth)),
            (c.path(("M", -w - flare - 2, hem + 7), ("Q", 0, hem + 1, w + flare + 2, hem + 7), ("L", w + flare + 2, hem - 8),
                    ("L", -w - flare - 2, hem - 8)), tone(o["hem"]) if o.get("hem") else dark(cloth))]
    if length == "armour":
        def lames():
            for i in range(1, 4):
                y = top - (top - hem) * i / 4
                c.line([(-w - flare, y), (w + flare, y)], "copper_dark", 2)
            c.line([(0, top), (0, hem)], "copper_dark", 2)
        c.shape(d, "copper", outline="copper_dark", over=[
            (c.path(("M", -w - 8, top), ("L", w + 8, top), ("L", w + 8, top - 4), ("L", -w - 8, top - 4)), "copper_light"),
            lames])
        return c

    def folds():
        if back:
            c.line([(0, top - 2), (0, hem + 1)], dark(cloth), 2)
        else:
            c.line([(-w * 0.3, top - 3), (-w * 0.45, hem + 2)], dark(cloth), 2)
            c.line([(w * 0.4, top - 3), (w * 0.6, hem + 2)], dark(cloth), 2)
    c.shape(d, base(cloth), over=[*over, folds])
    if o.get("panel") and not back:
        pd = c.path(("M", -7, top), ("L", 7, top), ("L", 9, hem + 1), ("Q", 0, hem - 1, -9, hem + 1))
        c.shape(pd, tone(o["panel"]), width=2)
        if o.get("panel_trim"):
            c.line([(-8.5, hem + 5), (8.5, hem + 5)], tone(o["panel_trim"]), 2)
    for i, patch in enumerate(o.get("patches", ())):
        x, y = ((w * 0.4, top - (top - hem) * 0.55), (-w * 0.6, top - (top - hem) * 0.3))[i]
        pd = c.path(("M", x - 4, y - 3), ("L", x + 4, y - 4), ("L", x + 5, y + 4), ("L", x - 4, y + 3))
        c.shape(pd, tone(patch), width=1.5)
    if o.get("apron") and not back:
        a = o["apron"]
        ad = c.path(("M", -w + 3, top + 1), ("L", w - 3, top + 1), ("L", w - 1, hem + 6), ("Q", 0, hem + 3, -w + 1, hem + 6))
        c.shape(ad, base(a), over=[(c.path(("M", -w + 3, top), ("L", -w + 8, top), ("L", -w + 6, hem), ("L", -w, hem)),
                                    light(a))])
    if o.get("apron") and back:
        c.line([(-w, top - 2), (w, top - 2)], dark(o["apron"]), 3)
    return c


# --------------------------------------------------------------------------------------
# Heads, faces, hair, hats


def head(b, skin="skin", back=False, marks=0):
    """A head with its ears; a face is drawn on it separately. marks: the dots of an
    ordained monk's vows on the crown."""
    r = b.head_r
    cy = r - 1
    c = canvas_around(-r - 7, -2, r + 7, cy + r, f"A head in {skin}, {'from behind' if back else 'the front'}.")
    for x in (-r, r):
        c.ellipse(x, cy - 5, 5, 7, fill=base(skin), outline=dark(skin))
        if not back:
            c.ellipse(x * 0.98, cy - 5, 2, 3.5, fill=dark(skin))
    d = c.path(("M", 0, cy + r), ("A", r, 0, cy - r, 1, 1), ("A", r, 0, cy + r, 1, 1))
    lit = c.path(("M", -r * 0.75, cy + 2), ("Q", -r * 0.65, cy + r * 0.8, 0, cy + r * 0.9), ("Q", -r * 0.45, cy + r * 0.55, -r * 0.45, cy))
    shade = (c.path(("M", r * 0.8, cy - 6), ("Q", r * 0.6, cy - r * 1.1, 0, cy - r * 1.05),
                    ("L", 0, cy - r * 1.3), ("L", r * 1.2, cy - r * 1.2), ("L", r * 1.2, cy)) if not back else
             c.path(("M", -r * 0.7, cy - r * 0.55), ("Q", 0, cy - r * 0.95, r * 0.7, cy - r * 0.55), ("L", r, cy - r * 1.2),
                    ("L", -r, cy - r * 1.2)))
    c.shape(d, base(skin), outline=dark(skin), over=[(lit, light(skin)), (shade, dark(skin))])
    if marks:
        spots = [(-6, cy + r - 6), (0, cy + r - 5), (6, cy + r - 6), (-6, cy + r - 12), (0, cy + r - 11), (6, cy + r - 12)]
        for x, y in spots[:marks]:
            c.circle(x, y if not back else y - 3, 1.4, fill=dark(skin))
    return c


def face(b, o, asleep=False):
    """A face on the head's front. o: eyes (dot, smile, narrow, round, old), brows (soft,
    thick, worried, fierce, thin, white, long), mouth (smile, grin, flat, small, o, frown),
    blush, lips (tone), extras (wrinkles, mole, stubble, scar, flower, freckles)."""
    r = b.head_r
    cy = r - 1
    ey = cy - 1 if b is not CHILD else cy - 3
    ex = 9 if b is not CHILD else 9.5
    skin = o.get("skin", "skin")
    c = canvas_around(-r - 2, -4, r + 2, cy + r, "A face " + ("asleep" if asleep else "awake") + ".")
    brows = o.get("brows", "soft")
    by = ey + 8
    brow_tone = o.get("brow_tone", "wood_dark")
    for sgn in (-1, 1):
        if brows == "soft":
            c.line([(sgn * 14, by - 1), ("Q", sgn * 10, by + 2, sgn * 5, by)], brow_tone, 2)
        elif brows == "thin":
            c.line([(sgn * 14, by - 1.5), ("Q", sgn * 10, by + 2, sgn * 5, by + 0.5)], brow_tone, 1.5)
        elif brows == "thick":
            c.line([(sgn * 14, by), ("Q", sgn * 10, by + 2.5, sgn * 5, by + 1)], brow_tone, 3.5)
        elif brows == "worried":
            c.line([(sgn * 14, by - 1), ("Q", sgn * 9, by, sgn * 5, by + 3)], brow_tone, 2)
        elif brows == "fierce":
            c.line([(sgn * 14, by + 2.5), ("L", sgn * 4.5, by - 1)], brow_tone, 3.5)
        elif brows == "white":
            c.line([(sgn * 15, by - 1), ("Q", sgn * 10, by + 2.5, sgn * 4, by)], "silver_light", 4)
            c.line([(sgn * 15, by - 1), ("Q", sgn * 10, by + 2.5, sgn * 4, by)], "stone", 1)
        elif brows == "long":
            # Long white brows that hang past the cheeks.
            d = c.path(("M", sgn * 4, by + 1), ("Q", sgn * 11, by + 4, sgn * 16, by), ("Q", sgn * 22, by - 6, sgn * 21, by - 16),
                       ("Q", sgn * 17, by - 6, sgn * 12, by - 1), ("Q", sgn * 8, by - 1, sgn * 4, by + 1))
            c.shape(d, "silver_light", outline="stone", width=1.5)
    eyes = o.get("eyes", "dot")
    for sgn in (-1, 1):
        x = sgn * ex
        if asleep:
            c.line([(x - 4, ey + 0.5), ("Q", x, ey - 3.5, x + 4, ey + 0.5)], "ink", 2.5)
        elif eyes == "dot":
            c.ellipse(x, ey, 3, 4, fill="ink")
            c.circle(x + 1, ey + 1.5, 1.2, fill="cream")
        elif eyes == "round":
            c.ellipse(x, ey, 3.6, 4.6, fill="ink")
            c.circle(x + 1.2, ey + 1.8, 1.5, fill="cream")
            if o.get("lashes"):
                c.line([(x + sgn * 3, ey + 3), (x + sgn * 5.5, ey + 4.5)], "ink", 1.5)
        elif eyes == "smile":
            c.line([(x - 4, ey - 1), ("Q", x, ey + 4, x + 4, ey - 1)], "ink", 2.5)
        elif eyes == "narrow":
            c.line([(x - 4, ey + 1), ("L", x + 4, ey + 1)], "ink", 2)
            c.ellipse(x, ey - 0.5, 2, 2.2, fill="ink")
        elif eyes == "closed":
            c.line([(x - 4, ey), ("Q", x, ey - 2.5, x + 4, ey)], "ink", 2.5)
        elif eyes == "old":
            c.ellipse(x, ey, 2.2, 2.8, fill="ink")
            c.line([(x - 4, ey - 4), ("Q", x, ey - 6, x + 4, ey - 4)], dark(skin), 1.5)
    extras = o.get("extras", ())
    if o.get("blush", True):
        c.ellipse(-16, ey - 8, 4, 2.5, fill=o.get("blush_tone", "copper_light"))
        c.ellipse(16, ey - 8, 4, 2.5, fill=o.get("blush_tone", "copper_light"))
    my = ey - 11 if b is not CHILD else ey - 10
    if "mask" not in o.get("extras", ()):
        c.line([(-1, ey - 4), ("Q", 0, ey - 5.5, 1, ey - 4)], dark(skin), 2)
    mouth = "none" if "mask" in o.get("extras", ()) else "flat" if asleep and o.get("mouth") in ("grin", "o") else o.get("mouth", "smile")
    lips = o.get("lips")
    if mouth == "smile":
        c.line([(-4, my + 1), ("Q", 0, my - 3, 4, my + 1)], lips or "wood_dark", 2)
    elif mouth == "grin":
        d = c.path(("M", -6, my + 1.5), ("Q", 0, my + 0.5, 6, my + 1.5), ("Q", 5, my - 6, 0, my - 6), ("Q", -5, my - 6, -6, my + 1.5))
        c.shape(d, "lacquer_dark", outline="wood_dark", width=2,
                over=[(c.path(("M", -6, my + 2), ("L", 6, my + 2), ("L", 6, my - 0.5), ("L", -6, my - 0.5)), "cream")])
    elif mouth == "flat":
        c.line([(-3, my), ("L", 3, my)], lips or "wood_dark", 2)
    elif mouth == "small":
        c.ellipse(0, my, 2.6, 1.8, fill=lips or "rose_dark")
    elif mouth == "o":
        c.ellipse(0, my, 2.2, 2.6, fill="lacquer_dark", outline="wood_dark", width=1.5)
    elif mouth == "frown":
        c.line([(-4, my - 1.5), ("Q", 0, my + 2, 4, my - 1.5)], "wood_dark", 2)
    if "wrinkles" in extras:
        c.line([(-8, by + 6), ("Q", 0, by + 8, 8, by + 6)], dark(skin), 1.5)
        c.line([(-12, my + 1), ("Q", -11, my - 3, -8, my - 5)], dark(skin), 1.5)
        c.line([(12, my + 1), ("Q", 11, my - 3, 8, my - 5)], dark(skin), 1.5)
    if "mole" in extras:
        c.circle(7, my - 1, 1.6, fill="ink")
    if "stubble" in extras:
        for x, y in ((-9, my - 3), (-5, my - 6), (0, my - 7), (5, my - 6), (9, my - 3), (-12, my + 1), (12, my + 1),
                     (-3, my - 9), (3, my - 9)):
            c.circle(x, y, 0.9, fill=dark(skin))
    if "scar" in extras:
        c.line([(9, by + 5), ("L", 14, ey - 6)], "rose_dark", 1.5)
        c.line([(10, by + 1), ("L", 13.5, by)], "rose_dark", 1)
    if "flower" in extras:
        fy = by + 6
        for dx, dy in ((0, 1.6), (-1.5, 0), (1.5, 0), (0, -1.6)):
            c.circle(dx, fy + dy, 1.3, fill="lacquer")
    if "mask" in extras:
        d = c.path(("M", -r + 1, ey - 4), ("Q", 0, ey - 1, r - 1, ey - 4), ("Q", r - 2, ey - 20, 0, ey - 25),
                   ("Q", -r + 2, ey - 20, -r + 1, ey - 4))
        c.shape(d, "soot", outline="soot_dark", width=2.5, over=[(c.path(("M", -r, ey - 5), ("L", -r + 6, ey - 4), ("L", -6, ey - 22),
                                                                      ("L", -12, ey - 18)), "soot_light")])
    if "freckles" in extras:
        for x, y in ((-14, ey - 5), (-11, ey - 6), (-17, ey - 6), (14, ey - 5), (11, ey - 6), (17, ey - 6)):
            c.circle(x, y, 0.8, fill=dark(skin))
    return c


def beard(b, style, hue):
    r = b.head_r
    cy = r - 1
    t, m, l = tones(hue)
    if style == "long":
        c = canvas_around(-16, -38, 16, cy - 2, f"A long {hue} beard.")
        d = c.path(("M", -15, cy - 9), ("Q", -9, cy - 14, 0, cy - 13), ("Q", 9, cy - 14, 15, cy - 9),
                   ("Q", 16, cy - 22, 9, -12), ("Q", 5, -26, 0, -35), ("Q", -5, -26, -9, -12),
                   ("Q", -16, cy - 22, -15, cy - 9))
        mouth = c.path(("M", -4, cy - 11), ("Q", 0, cy - 9, 4, cy - 11), ("Q", 0, cy - 14, -4, cy - 11))
        c.shape(d, m, outline=t, width=2, over=[(c.path(("M", -12, cy - 10), ("L", -7, cy - 12), ("L", -3, -20), ("L", -7, -14)), l)])
        c.line([(0, cy - 16), (0, -22)], t, 1.5)
        c.fill(mouth, "lacquer_dark")
        c.stroke(c.path(("M", -14, cy - 4), ("Q", -8, cy - 9, 0, cy - 7.5), ("Q", 8, cy - 9, 14, cy - 4), close=False), m, 3.5)
    elif style == "goatee":
        c = canvas_around(-13, -4, 13, cy - 4, f"A moustache and goatee, {hue}.")
        c.stroke(c.path(("M", -11, cy - 14), ("Q", -6, cy - 9, 0, cy - 9), ("Q", 6, cy - 9, 11, cy - 14), close=False), m, 2.8)
        c.shape(c.path(("M", -3, cy - 17), ("L", 3, cy - 17), ("Q", 3, cy - 22, 0, cy - 26), ("Q", -3, cy - 22, -3, cy - 17)),
                m, outline=t, width=1.5)
    elif style == "moustache":
        c = canvas_around(-15, cy - 18, 15, cy - 6, f"A drooping moustache, {hue}.")
        d = c.path(("M", 0, cy - 8.5), ("Q", 8, cy - 8, 12, cy - 14), ("Q", 13, cy - 17, 10, cy - 16), ("Q", 7, cy - 11, 0, cy - 11),
                   ("Q", -7, cy - 11, -10, cy - 16), ("Q", -13, cy - 17, -12, cy - 14), ("Q", -8, cy - 8, 0, cy - 8.5))
        c.shape(d, m, outline=t, width=1.5)
    elif style == "full":
        c = canvas_around(-24, -14, 24, cy, f"A full {hue} beard.")
        d = c.path(("M", -24, cy + 2), ("Q", -23, cy - 10, -16, cy - 12), ("Q", -8, cy - 9, 0, cy - 10), ("Q", 8, cy - 9, 16, cy - 12),
                   ("Q", 23, cy - 10, 24, cy + 2), ("Q", 26, -6, 8, -11), ("Q", 0, -14, -8, -11), ("Q", -26, -6, -24, cy + 2))
        c.shape(d, m, outline=t, width=2, over=[(c.path(("M", -22, cy), ("L", -17, cy), ("L", -13, -6), ("L", -20, -2)), l)])
        c.fill(c.path(("M", -4, cy - 12.5), ("Q", 0, cy - 11, 4, cy - 12.5), ("Q", 0, cy - 15, -4, cy - 12.5)), "lacquer_dark")
    return c


HAIR_LINE = "soot_dark"


def _hair_tones(hue):
    t, m, l = tones(hue)
    return t, m, l


def hair(b, style, hue, back=False, ornament=None):
    """Hair over the head. Styles: topknot, bun (a lady's high bun), twin (two buns),
    long (parted, hanging behind: see hair_long), messy, tuft (a child's), scarf (hue is
    the scarf's), ponytail, crown (a receding white crown with a small knot)."""
    r = b.head_r
    cy = r - 1
    t, m, l = _hair_tones(hue)
    c = canvas_around(-r - 10, cy - r - 2, r + 10, cy + r + 24, f"Hair: {style}, {hue}, {'back' if back else 'front'}.")
    R = r + 1.2
    top = cy + R

    def cap(line_y, part=0.0, depth=10):
        """The hair over the crown down to a hairline at line_y (front) or the nape (back)."""
        if back:
            return c.path(("M", -R, cy - 3), ("A", R, R, cy - 3 + 0.01, 1, 1), ("Q", R * 0.7, cy - R * 0.85, 0, cy - R * 0.9),
                          ("Q", -R * 0.7, cy - R * 0.85, -R, cy - 3))
        return c.path(("M", -R, line_y - 6), ("A", R, R, line_y - 6, 0, 1), ("Q", R - 4, line_y + 4, part + 6, line_y + 2),
                      ("Q", part, line_y + depth * 0.3, part - 6, line_y + 2), ("Q", -R + 4, line_y + 4, -R, line_y - 6))

    shine = c.path(("M", -R * 0.7, cy + R * 0.45), ("Q", -R * 0.45, cy + R * 0.85, 0, cy + R * 0.95),
                   ("Q", -R * 0.3, cy + R * 0.7, -R * 0.5, cy + R * 0.35))
    if style in ("topknot", "bun", "twin", "long", "ponytail", "messy", "short"):
        line_y = cy + 10 if style != "messy" else cy + 8
        d = cap(line_y, part=0 if style in ("long", "bun", "twin") else -4)
        c.shape(d, m, outline=t, width=2.5, over=[(shine, l)])
        if style == "long" and not back:
            c.line([(0, top - 1), (0, line_y + 5)], t, 2)
        if style == "messy":
            for i, x in enumerate((-R + 2, -14, -4, 6, 15, R - 2)):
                y = cy + (R - 3 if abs(x) < 16 else 10)
                tip = (x * 1.25, y + 8 - (i % 2) * 3)
                c.shape(c.path(("M", x - 5, y - 2), ("L", *tip), ("L", x + 5, y - 2)), m, outline=t, width=2)
    if style == "topknot":
        c.shape(c.path(("M", -7, top - 2), ("Q", -9, top + 10, 0, top + 11), ("Q", 9, top + 10, 7, top - 2)), m, outline=t,
                width=2.5, over=[(c.path(("M", -5, top + 2), ("Q", -5, top + 9, 0, top + 9), ("L", -2, top + 2)), l)])
        c.line([(-8, top + 1), (8, top + 1)], tone(ornament or "wood"), 3)
        if ornament:
            c.line([(-11, top + 6), (11, top + 4)], tone(ornament), 2)
    elif style == "bun":
        c.shape(c.path(("M", -13, top - 3), ("Q", -16, top + 17, 0, top + 18), ("Q", 16, top + 17, 13, top - 3)), m, outline=t,
                width=2.5, over=[(c.path(("M", -10, top + 2), ("Q", -10, top + 14, 0, top + 15), ("L", -5, top)), l)])
        if ornament:
            c.line([(-16, top + 6), (16, top + 13)], "gold", 2.5)
            c.circle(16, top + 13, 2.5, fill="gold", outline="gold_dark", width=1.2)
            c.circle(-17, top + 5.5, 3.5, fill=tone(ornament), outline=dark(ornament) if ornament not in P else "rose_dark",
                     width=1.2)
    elif style == "twin":
        for sgn in (-1, 1):
            x = sgn * (r - 5)
            c.circle(x, top - 5, 9, fill=m, outline=t, width=2.5)
            c.circle(x - 2.5, top - 2, 3, fill=l)
            if ornament:
                c.line([(x - sgn * 7, top - 12), (x + sgn * 4, top - 16)], tone(ornament), 3)
                c.circle(x + sgn * 6, top - 16, 2.5, fill=tone(ornament))
    elif style == "ponytail":
        c.shape(c.path(("M", -6, top - 1), ("L", 6, top - 1), ("L", 5, top + 6), ("L", -5, top + 6)), tone(ornament or "lacquer"),
                width=2)
    elif style == "tuft":
        # A shaven child's head with a tuft over the brow (or a knot on top from behind).
        x0 = 0
        if back:
            c.shape(c.path(("M", -6, top - 3), ("Q", -8, top + 7, 0, top + 8), ("Q", 8, top + 7, 6, top - 3)), m, outline=t, width=2.5)
        else:
            d = c.path(("M", -9, top - 1), ("Q", 0, top + 4, 9, top - 1), ("Q", 8, top - 9, 2, top - 12),
                       ("Q", 2, top - 6, -3, top - 8), ("Q", -8, top - 8, -9, top - 1))
            c.shape(d, m, outline=t, width=2.5, over=[(c.path(("M", -7, top - 1), ("Q", -4, top + 2, 0, top + 2), ("L", -4, top - 5)), l)])
        if ornament:
            c.line([(-5, top - 1), (5, top - 1)], tone(ornament), 2.5)
    elif style == "scarf":
        # A head scarf over the hair, knotted at the nape, a fringe of hair at the brow.
        d = c.path(("M", -R - 1, cy + 2), ("A", R + 1, R + 1, cy + 2, 0, 1), ("Q", R - 6, cy + 12, 0, cy + 13),
                   ("Q", -R + 6, cy + 12, -R - 1, cy + 2)) if not back else c.path(("M", -R - 1, cy - 2), ("A", R + 1, R + 1, cy - 2, 1, 1),
                   ("Q", 0, cy - R * 0.75, -R - 1, cy - 2))
        st, sm, sl = tones(ornament or "indigo")
        c.shape(d, sm, outline=st, width=2.5, over=[(shine, sl)])
        c.line([(-R + 3, cy + 6), ("Q", 0, cy + 14, R - 3, cy + 6)], st, 1.5)
        if back:
            c.shape(c.path(("M", -3, cy - 6), ("L", -12, cy - 16), ("L", -6, cy - 19), ("L", 0, cy - 10), ("L", 6, cy - 19),
                           ("L", 12, cy - 16), ("L", 3, cy - 6)), sm, outline=st, width=2)
    elif style == "crown":
        # White hair round the sides and back of a balding crown, a small knot on top.
        if back:
            c.shape(cap(0), m, outline=t, width=2.5, over=[(shine, l)])
        else:
            for sgn in (-1, 1):
                c.shape(c.path(("M", sgn * R, cy - 4), ("Q", sgn * (R + 2), cy + 10, sgn * (R - 6), cy + 18),
                               ("Q", sgn * (R - 6), cy + 6, sgn * (R - 8), cy - 2)), m, outline=t, width=2)
        c.shape(c.path(("M", -5, top - 2), ("Q", -6, top + 7, 0, top + 8), ("Q", 6, top + 7, 5, top - 2)), m, outline=t, width=2)
        c.line([(-5.5, top), (5.5, top)], "wood", 2.5)
    return c


def hair_long(b, hue, length=32, width=None, back=False, tie=None):
    """Long hair hanging behind the head and down the back: seen round the shoulders from
    the front, over the back from behind."""
    r = b.head_r
    cy = r - 1
    wd = width or r + 2
    t, m, l = tones(hue)
    bottom = cy - r - length
    c = canvas_around(-wd - 2, bottom - 4, wd + 2, cy + r + 2, f"Long {hue} hair, {'back' if back else 'front'}.")
    d = c.path(("M", -wd + 2, cy + 6), ("Q", -wd, cy + r + 2, 0, cy + r + 1.5), ("Q", wd, cy + r + 2, wd - 2, cy + 6),
               ("L", wd * 0.75, bottom + 6), ("Q", wd * 0.5, bottom, 0, bottom + 3), ("Q", -wd * 0.5, bottom, -wd * 0.75, bottom + 6))
    if back:
        def strands():
            for x in (-10, 0, 10):
                c.line([(x, cy - 4), (x * 1.1, bottom + 8)], t, 1.5)
        c.shape(d, m, outline=t, width=2.5, over=[(c.path(("M", -wd, cy + r), ("L", -wd + 8, cy + r), ("L", -wd * 0.6, bottom),
                                                          ("L", -wd, bottom)), l), strands])
        if tie:
            c.line([(-8, cy - r * 0.6), (8, cy - r * 0.6)], tone(tie), 3)
    else:
        c.shape(d, m, outline=t, width=2.5)
    return c


def ponytail(b, hue, back=False, tie="lacquer"):
    """A high ponytail: from the front a tail showing past the head; from behind it
    falls from the crown."""
    r = b.head_r
    cy = r - 1
    t, m, l = tones(hue)
    top = cy + r
    c = canvas_around(-16, cy - r - 16, 16, top + 14, f"A {hue} ponytail.")
    d = c.path(("M", -5, top + 4), ("Q", 13, top + 12, 14, cy), ("Q", 14, cy - r, 6, cy - r - 14), ("Q", 8, cy - r + 4, 2, cy - 4),
               ("Q", 3, top - 6, -5, top + 4))
    c.shape(d, m, outline=t, width=2.5, over=[(c.path(("M", 0, top + 6), ("Q", 10, top + 8, 11, cy), ("L", 7, cy), ("Q", 6, top, 0, top + 6)), l)])
    return c


def hat(b, style, hue, back=False, accent=None):
    """Hats over the hair: scholar (a soft square cap with ribbons), skullcap (with a
    jewel), straw (a farmer's), bamboo (a wide cone), band (a headband with tails),
    official (a gauze hat with wings), palace (an attendant's), helmet (with a plume),
    constable (a black cap with a red tassel), cap (a waiter's cloth cap)."""
    r = b.head_r
    cy = r - 1
    t, m, l = tones(hue)
    top = cy + r
    c = canvas_around(-r - 34, cy - 8, r + 34, top + 26, f"A {style} hat, {'back' if back else 'front'}.")
    if style == "scholar":
        d = c.path(("M", -r + 2, cy + 12), ("Q", -r - 1, top + 6, -12, top + 9), ("L", 12, top + 9), ("Q", r + 1, top + 6, r - 2, cy + 12),
                   ("Q", 0, cy + 16, -r + 2, cy + 12))
        c.shape(d, m, outline=t, width=2.5, over=[(c.path(("M", -r, cy + 14), ("L", -r + 6, cy + 14), ("L", -8, top + 9), ("L", -14, top + 9)), l)])
        c.line([(0, top + 8), (0, cy + 16)], t, 1.5)
        for sgn in (-1, 1):
            c.shape(c.path(("M", sgn * (r - 4), cy + 14), ("Q", sgn * (r + 8), cy + 4, sgn * (r + 6), cy - 6),
                           ("L", sgn * (r + 1), cy - 4), ("Q", sgn * (r + 2), cy + 6, sgn * (r - 8), cy + 12)), m, outline=t, width=2)
    elif style == "skullcap":
        d = c.path(("M", -r - 0.5, cy + 10), ("Q", -r, top + 3, 0, top + 3), ("Q", r, top + 3, r + 0.5, cy + 10), ("Q", 0, cy + 14, -r - 0.5, cy + 10))
        c.shape(d, m, outline=t, width=2.5, over=[(c.path(("M", -r, cy + 12), ("Q", -r + 2, top, -4, top + 2), ("L", -8, top - 2),
                                                          ("Q", -r + 7, top - 4, -r + 5, cy + 12)), l)])
        for x in (-10, 10):
            c.line([(x, cy + 13), ("Q", x * 0.9, top - 2, 0, top + 2)], t, 1.5)
        c.line([(-r, cy + 10), ("Q", 0, cy + 15, r, cy + 10)], tone(accent or "gold"), 2.5)
        c.circle(0, top + 4, 3.2, fill=tone(accent or "jade"), outline="gold_dark", width=1.5)
        if not back:
            c.shape(c.path(("M", -3, cy + 13), ("L", 3, cy + 13), ("L", 3, cy + 19), ("L", -3, cy + 19)), tone(accent or "jade"),
                    outline="gold_dark", width=1.5)
    elif style in ("straw", "bamboo"):
        wide = r + (20 if style == "straw" else 29)
        brim_y = cy + 14 if style == "straw" else cy + 12
        peak = top + (10 if style == "straw" else 16)
        if style == "straw":
            crown = c.path(("M", -r + 4, brim_y + 2), ("Q", -r + 2, peak, 0, peak), ("Q", r - 2, peak, r - 4, brim_y + 2))
            brim = c.path(("M", -wide, brim_y - 2), ("Q", 0, brim_y + 10, wide, brim_y - 2), ("Q", 0, brim_y - 8, -wide, brim_y - 2))
            c.shape(brim, m, outline=t, width=2.5, over=[(c.path(("M", -wide, brim_y - 1), ("Q", 0, brim_y + 9, wide, brim_y - 1),
                                                                 ("L", wide, brim_y + 2), ("L", -wide, brim_y + 2)), l)])
            c.shape(crown, m, outline=t, width=2.5)
            c.line([(-r + 4, brim_y + 5), ("Q", 0, brim_y + 9, r - 4, brim_y + 5)], tone(accent or "lacquer"), 3)
        else:
            cone = c.path(("M", -wide, brim_y - 3), ("Q", -wide * 0.4, brim_y + 3, 0, peak), ("Q", wide * 0.4, brim_y + 3, wide, brim_y - 3),
                          ("Q", 0, brim_y - 9, -wide, brim_y - 3))
            def ribs():
                for k in range(-4, 5):
                    c.line([(0, peak - 1), (k * wide / 4.6, brim_y - 6 + abs(k) * 0.5)], t, 1.2)
            c.shape(cone, m, outline=t, width=2.5, over=[
                (c.path(("M", -wide, brim_y - 3), ("Q", -wide * 0.4, brim_y + 3, 0, peak), ("L", -wide * 0.2, brim_y - 4)), l), ribs])
            c.circle(0, peak, 2.5, fill=t)
    elif style == "band":
        d = c.path(("M", -r - 1, cy + 7), ("Q", 0, cy + 15, r + 1, cy + 7), ("L", r + 0.5, cy + 13), ("Q", 0, cy + 21, -r - 0.5, cy + 13))
        c.shape(d, m, outline=t, width=2)
        if back:
            c.shape(c.path(("M", -2, cy + 10), ("Q", -12, cy, -16, cy - 12), ("L", -10, cy - 12), ("Q", -6, cy - 2, 2, cy + 8)), m,
                    outline=t, width=2)
            c.shape(c.path(("M", 2, cy + 10), ("Q", 10, cy - 2, 12, cy - 16), ("L", 17, cy - 14), ("Q", 13, cy + 1, 4, cy + 12)), m,
                    outline=t, width=2)
        else:
            c.shape(c.path(("M", r - 2, cy + 10), ("Q", r + 10, cy + 4, r + 12, cy - 10), ("L", r + 7, cy - 9), ("Q", r + 6, cy + 1, r - 3, cy + 6)),
                    m, outline=t, width=2)
    elif style == "official":
        d = c.path(("M", -r + 1, cy + 10), ("Q", -r + 1, top + 2, -8, top + 3), ("L", 8, top + 3), ("Q", r - 1, top + 2, r - 1, cy + 10),
                   ("Q", 0, cy + 13, -r + 1, cy + 10))
        back_crown = c.path(("M", -13, top), ("Q", -14, top + 15, 0, top + 16), ("Q", 14, top + 15, 13, top))
        c.shape(back_crown, m, outline=t, width=2.5)
        for sgn in (-1, 1):
            wing = c.path(("M", sgn * 8, top + 4), ("L", sgn * (r + 30), top + 8), ("Q", sgn * (r + 34), top + 4, sgn * (r + 30), top),
                          ("L", sgn * 8, top - 1))
            c.shape(wing, m, outline=t, width=2)
        c.shape(d, m, outline=t, width=2.5, over=[(c.path(("M", -r, cy + 12), ("L", -r + 6, cy + 12), ("L", -6, top + 3), ("L", -12, top + 3)), l)])
        if not back:
            c.line([(-r + 2, cy + 12.5), ("Q", 0, cy + 16, r - 2, cy + 12.5)], "gold", 2)
    elif style == "palace":
        d = c.path(("M", -r - 1, cy + 9), ("Q", -r - 2, top + 12, 0, top + 13), ("Q", r + 2, top + 12, r + 1, cy + 9), ("Q", 0, cy + 14, -r - 1, cy + 9))
        c.shape(d, m, outline=t, width=2.5, over=[(c.path(("M", -r, cy + 11), ("Q", -r, top + 8, -6, top + 11), ("L", -10, top + 4),
                                                          ("Q", -r + 6, top - 2, -r + 5, cy + 11)), l)])
        c.line([(-r, cy + 12), ("Q", 0, cy + 17, r, cy + 12)], tone(accent or "gold"), 3)
        if not back:
            c.shape(c.path(("M", -5, cy + 15), ("L", 5, cy + 15), ("L", 4, top + 2), ("L", -4, top + 2)), tone(accent or "gold"),
                    outline="gold_dark", width=1.5)
    elif style == "helmet":
        d = c.path(("M", -r - 2, cy + 2), ("Q", -r - 3, top + 6, 0, top + 6), ("Q", r + 3, top + 6, r + 2, cy + 2), ("L", r - 3, cy + 8),
                   ("Q", 0, cy + 14, -r + 3, cy + 8))
        c.shape(d, "copper", outline="copper_dark", width=2.5, over=[(c.path(("M", -r, cy + 4), ("Q", -r, top + 2, -3, top + 4), ("L", -6, top - 1),
                                                                            ("Q", -r + 6, top - 4, -r + 6, cy + 6)), "copper_light")])
        c.line([(-r + 3, cy + 10), ("Q", 0, cy + 16, r - 3, cy + 10)], "gold", 3)
        c.line([(0, top + 6), (0, top + 12)], "gold_dark", 3)
        plume = c.path(("M", 0, top + 11), ("Q", -10, top + 16, -6, top + 24), ("Q", 2, top + 18, 0, top + 11))
        c.shape(plume, tone(accent or "lacquer"), outline="lacquer_dark", width=2)
        if not back:
            c.circle(0, cy + 15, 3, fill="gold", outline="gold_dark", width=1.5)
        if back:
            c.shape(c.path(("M", -r, cy + 2), ("L", r, cy + 2), ("L", r - 2, cy - 10), ("Q", 0, cy - 14, -r + 2, cy - 10)), "copper",
                    outline="copper_dark", width=2)
    elif style == "constable":
        d = c.path(("M", -r + 2, cy + 10), ("L", -r + 6, top + 8), ("L", r - 6, top + 8), ("L", r - 2, cy + 10), ("Q", 0, cy + 14, -r + 2, cy + 10))
        c.shape(d, m, outline=t, width=2.5, over=[(c.path(("M", -r + 2, cy + 10), ("L", -r + 6, top + 8), ("L", -r + 11, top + 8), ("L", -r + 8, cy + 12)), l)])
        c.line([(-r + 2, cy + 12), ("Q", 0, cy + 16, r - 2, cy + 12)], tone(accent or "lacquer"), 3)
        c.shape(c.path(("M", r - 8, top + 8), ("Q", r + 2, top + 10, r + 6, top - 2), ("Q", r + 2, top + 2, r - 6, top + 3)),
                tone(accent or "lacquer"), outline="lacquer_dark", width=1.8)
    elif style == "cap":
        d = c.path(("M", -r + 1, cy + 10), ("Q", -r + 2, top + 5, 0, top + 5), ("Q", r - 2, top + 5, r - 1, cy + 10), ("Q", 0, cy + 14, -r + 1, cy + 10))
        c.shape(d, m, outline=t, width=2.5, over=[(c.path(("M", -r, cy + 12), ("L", -r + 6, cy + 13), ("L", -4, top + 4), ("L", -10, top + 3)), l)])
        c.line([(-r + 1, cy + 12), ("Q", 0, cy + 16, r - 1, cy + 12)], tone(accent or dark(hue)), 3)
    elif style == "hood":
        d = c.path(("M", -r - 3, cy - 8), ("Q", -r - 6, top + 8, 0, top + 8), ("Q", r + 6, top + 8, r + 3, cy - 8), ("L", r - 2, cy - 4),
                   ("Q", r - 1, cy + 16, 0, cy + 17), ("Q", -r + 1, cy + 16, -r + 2, cy - 4)) if not back else \
            c.path(("M", -r - 3, cy - 8), ("Q", -r - 6, top + 8, 0, top + 8), ("Q", r + 6, top + 8, r + 3, cy - 8), ("Q", 0, cy - 14, -r - 3, cy - 8))
        c.shape(d, m, outline=t, width=2.5, over=[(c.path(("M", -r - 2, cy), ("Q", -r - 2, top + 4, -6, top + 6), ("L", -8, top + 2),
                                                          ("Q", -r + 4, top - 2, -r + 3, cy)), l)])
    elif style == "phoenix":
        # A small gilt crown with a phoenix's spread tail, on a high bun.
        c.shape(c.path(("M", -12, top + 4), ("L", 12, top + 4), ("L", 14, top + 12), ("L", 7, top + 9), ("L", 0, top + 16), ("L", -7, top + 9),
                       ("L", -14, top + 12)), "gold", outline="gold_dark", width=2, over=[(c.path(("M", -12, top + 4), ("L", 12, top + 4),
                                                                                                    ("L", 12, top + 6.5), ("L", -12, top + 6.5)), "gold_light")])
        for x in (-14, 0, 14):
            c.circle(x, top + 13 + (3 if x == 0 else 0), 2.2, fill=tone(accent or "lacquer"))
        for sgn in (-1, 1):
            c.line([(sgn * 12, top + 6), ("Q", sgn * 24, top + 2, sgn * 26, cy + 8)], "gold_dark", 2)
            c.circle(sgn * 26, cy + 6, 2.5, fill="gold", outline="gold_dark", width=1)
    return c


# --------------------------------------------------------------------------------------
# Things carried on the back or the belt


def back_item(b, kind, back=False):
    """Carried on the back, in torso coordinates: behind the body from the front, over
    it from behind. Kinds: sword, saber, rod, pack, bookbox, bundle, basket, gourd."""
    t = b.top
    c = canvas_around(-b.chest - 26, -30, b.chest + 26, t + 56, f"A {kind} carried on the back.")
    sgn = -1 if back else 1
    if kind in ("sword", "saber"):
        blade = "silver" if kind == "sword" else "silver"
        x0, y0, x1, y1 = -16 * sgn, -6, 18 * sgn, t + 22
        if kind == "saber":
            d = c.path(("M", x0, y0), ("Q", (x0 + x1) / 2 - 6 * sgn, (y0 + y1) / 2 + 6, x1 - 3 * sgn, y1 - 4), ("L", x1 + 2 * sgn, y1 - 8),
                       ("Q", (x0 + x1) / 2 + 4 * sgn, (y0 + y1) / 2 - 6, x0 + 5 * sgn, y0 - 3))
            c.shape(d, "silver", outline="silver_dark", width=2)
        else:
            c.line([(x0, y0), (x1, y1)], "soot_dark", 8)
            c.line([(x0, y0), (x1, y1)], "teal_dark" if kind == "sword" else "umber", 5)
            c.line([(x0 + 2 * sgn, y0 + 6), (x0 + 9 * sgn, y0 + 17)], "gold", 5)
        gx, gy = x1 - 1 * sgn, y1 - 2
        c.line([(gx - 6 * sgn, gy - 6), (gx + 5 * sgn, gy + 3)], "gold_dark", 4)
        c.line([(gx, gy), (gx + 7 * sgn, gy + 10)], "wood_dark", 6)
        c.line([(gx, gy), (gx + 7 * sgn, gy + 10)], "lacquer_dark" if kind == "sword" else "umber", 3)
        c.circle(gx + 8 * sgn, gy + 12, 2.5, fill="gold", outline="gold_dark", width=1)
        if kind == "sword":
            c.line([(gx + 8 * sgn, gy + 12), ("Q", gx + 14 * sgn, gy + 6, gx + 12 * sgn, gy - 4)], "lacquer", 2)
    elif kind == "rod":
        x0, y0, x1, y1 = -12 * sgn, -8, 32 * sgn, t + 54
        c.line([(x0, y0), (x1, y1)], "hemp_dark", 6)
        c.line([(x0, y0), (x1, y1)], "hemp", 3)
        for k in (0.3, 0.55, 0.8):
            c.line([(x0 + (x1 - x0) * k - 2, y0 + (y1 - y0) * k), (x0 + (x1 - x0) * k + 2, y0 + (y1 - y0) * k)], "hemp_dark", 2)
        c.line([(x1, y1), ("Q", x1 + 6 * sgn, y1 - 30, x1 + 3 * sgn, y1 - 48)], "stone", 1)
    elif kind == "pack":
        # A peddler's bamboo frame with boxes of wares rising over the shoulders.
        w = b.chest - 2
        for sgn2 in (-1, 1):
            c.line([(sgn2 * w, -18), (sgn2 * w, t + 34)], "wood_dark", 6)
            c.line([(sgn2 * w, -18), (sgn2 * w, t + 34)], "hemp", 3)
        boxes = [(-w + 2, t - 6, w - 2, t + 12, "lacquer"), (-w + 4, t + 12, w - 4, t + 28, "indigo"), (-w + 3, -16, w - 3, t - 6, "wood")]
        for x0, y0, x1, y1, hue in boxes:
            d = c.path(("M", x0, y0), ("L", x1, y0), ("L", x1, y1), ("L", x0, y1))
            c.shape(d, base(hue), outline=dark(hue), width=2.5, over=[(c.path(("M", x0, y1), ("L", x1, y1), ("L", x1, y1 - 3), ("L", x0, y1 - 3)),
                                                                       light(hue))])
        c.line([(-w, t + 28), (w, t + 28)], "wood_dark", 3)
        c.line([(-w - 4, t + 34), (w + 4, t + 34)], "wood_dark", 5)
        c.line([(-w - 4, t + 34), (w + 4, t + 34)], "hemp", 2)
        c.circle(w * 0.5, t + 4, 2.5, fill="gold")
        c.circle(-w * 0.4, t + 20, 2.5, fill="cream")
        if back:
            c.line([(-w + 2, t), (-w * 0.3, -16)], "umber_dark", 3)
            c.line([(w - 2, t), (w * 0.3, -16)], "umber_dark", 3)
    elif kind == "bookbox":
        w = b.chest - 4
        d = c.path(("M", -w, -10), ("L", w, -10), ("L", w, t + 16), ("L", -w, t + 16))
        def slats():
            for k in range(1, 5):
                x = -w + 2 * w * k / 5
                c.line([(x, -10), (x, t + 16)], "hemp_dark", 1.5)
        c.shape(d, "hemp", outline="hemp_dark", width=2.5, over=[slats])
        roof = c.path(("M", -w - 5, t + 14), ("L", w + 5, t + 14), ("L", w + 2, t + 22), ("L", -w - 2, t + 22))
        c.shape(roof, "indigo", outline="indigo_dark", width=2.5)
        c.line([(-w - 5, t + 14), (w + 5, t + 14)], "indigo_light", 1.5)
        if back:
            for x in (-w * 0.5, w * 0.5):
                c.line([(x, t + 2), (x, -8)], "umber_dark", 3)
    elif kind == "bundle":
        d = c.path(("M", -14, t - 2), ("Q", -22, t - 22, -6, t - 30), ("L", 8, t - 30), ("Q", 22, t - 22, 14, t - 2),
                   ("Q", 0, t + 6, -14, t - 2))
        c.shape(d, "hemp", outline="hemp_dark", width=2.5, over=[(c.path(("M", -16, t - 10), ("L", -8, t - 4), ("L", -6, t - 28), ("L", -12, t - 24)), "hemp_light")])
        c.line([(-2, t + 1), (0, t - 29)], "hemp_dark", 1.5)
        if not back:
            pass
        else:
            c.line([(-b.chest + 4, t), (b.chest - 6, -4)], "hemp_dark", 3.5)
    elif kind == "basket":
        w = b.chest + 2
        greens = c.path(("M", -w + 4, t + 6), ("Q", -w + 2, t + 22, -6, t + 18), ("Q", 0, t + 30, 6, t + 18), ("Q", w - 2, t + 22, w - 4, t + 6))
        c.shape(greens, "leaf", outline="leaf_dark", width=2, over=[(c.path(("M", -w + 6, t + 8), ("Q", -w + 4, t + 20, -8, t + 16), ("L", -8, t + 8)), "leaf_light")])
        d = c.path(("M", -w, t + 8), ("L", w, t + 8), ("L", w - 6, -12), ("Q", 0, -16, -w + 6, -12))
        def weave():
            for k in range(1, 6):
                y = t + 8 - (t + 20) * k / 6
                c.line([(-w, y), (w, y)], "hemp_dark", 1.5)
        c.shape(d, "hemp", outline="hemp_dark", width=2.5, over=[weave])
        c.line([(-w - 1, t + 8), (w + 1, t + 8)], "umber", 4)
    return c


def waist_item(b, kind):
    """Hung at the sash, front only, in hip coordinates: pouch, gourd, cleaver, abacus,
    sword (at the hip), fan, purse, tally (a constable's token)."""
    w = b.waist
    c = canvas_around(-w - 16, -34, w + 16, 14, f"A {kind} at the belt.")
    x = w * 0.55
    if kind == "pouch":
        c.line([(x, 10), (x, 4)], "umber_dark", 2)
        c.shape(c.path(("M", x - 5, 4), ("L", x + 5, 4), ("Q", x + 8, -8, x, -9), ("Q", x - 8, -8, x - 5, 4)), "umber", outline="umber_dark", width=2)
        c.circle(x, 2, 2, fill="gold")
    elif kind == "purse":
        c.line([(-x, 10), (-x, 4)], "gold_dark", 2)
        c.shape(c.path(("M", -x - 5, 4), ("L", -x + 5, 4), ("Q", -x + 8, -8, -x, -9), ("Q", -x - 8, -8, -x - 5, 4)), "plum", outline="plum_dark", width=2)
        c.circle(-x, 0, 2, fill="gold")
    elif kind == "gourd":
        c.line([(x, 10), (x, 2)], "hemp_dark", 2)
        c.shape(c.path(("M", x, 3), ("Q", x + 5, 2, x + 3, -3), ("Q", x + 9, -8, x, -16), ("Q", x - 9, -8, x - 3, -3), ("Q", x - 5, 2, x, 3)),
                "gold", outline="gold_dark", width=2, over=[(c.path(("M", x - 5, -10), ("L", x - 2, -6), ("L", x - 2, -13)), "gold_light")])
        c.line([(x - 3.5, -3), (x + 3.5, -3)], "lacquer_dark", 2)
    elif kind == "cleaver":
        c.shape(c.path(("M", x - 4, 6), ("L", x + 10, 6), ("L", x + 11, -12), ("L", x - 3, -10)), "silver", outline="silver_dark", width=2,
                over=[(c.path(("M", x - 4, 6), ("L", x + 10, 6), ("L", x + 10, 3), ("L", x - 4, 3)), "silver_light")])
        c.line([(x + 3, 6), (x + 3, 14)], "wood_dark", 5)
        c.line([(x + 3, 6), (x + 3, 14)], "wood", 2.5)
    elif kind == "abacus":
        d = c.path(("M", -x - 9, 6), ("L", -x + 9, 6), ("L", -x + 9, -10), ("L", -x - 9, -10))
        c.shape(d, "wood", outline="wood_dark", width=2)
        for k in range(4):
            xx = -x - 6 + k * 4
            c.line([(xx, 4), (xx, -8)], "wood_dark", 1)
            for y in (2, -3, -6):
                c.ellipse(xx, y, 1.8, 1.2, fill="umber_dark")
        c.line([(-x - 9, 0), (-x + 9, 0)], "wood_dark", 1.5)
    elif kind == "sword":
        c.line([(-x - 4, 8), (-x + 10, -30)], "soot_dark", 7)
        c.line([(-x - 4, 8), (-x + 10, -30)], "soot", 4)
        c.line([(-x - 8, 8), (-x + 1, 11)], "gold_dark", 4)
        c.line([(-x - 5, 9), (-x - 9, 19)], "wood_dark", 5)
        c.line([(-x - 5, 9), (-x - 9, 19)], "lacquer_dark", 2.5)
        c.line([(-x + 3, -12), (-x + 6, -20)], "gold", 4)
    elif kind == "fan":
        c.shape(c.path(("M", x, 4), ("L", x - 9, -10), ("Q", x, -14, x + 9, -10)), "paper_light", outline="wood_dark", width=2)
        for k in (-5, 0, 5):
            c.line([(x, 4), (x + k, -11.5)], "wood_light", 1)
        c.circle(x - 1, -6, 2, fill="rose")
    elif kind == "tally":
        c.line([(x, 10), (x, 2)], "lacquer_dark", 2)
        c.shape(c.path(("M", x - 5, 2), ("L", x + 5, 2), ("L", x + 5, -10), ("L", x, -13), ("L", x - 5, -10)), "gold", outline="gold_dark", width=2)
        c.line([(x - 2, -3), (x + 2, -3)], "gold_dark", 1.5)
    return c

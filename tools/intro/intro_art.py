"""The drawings of the start of the game: the loading screen's picture, bar and glow, the
logos of the five language groups, and every frame of the intro movie.

Everything is drawn on a 1080 x 1920 canvas (the interface's reference size) in the
style kit's palette (assets/StyleKit/README.md, read here so that only its colours are
painted): flat tones, a dark outline in each hue's own dark tone, light from above.
"""
import math
import pathlib
import random
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "stylekit"))
from style_guide import KIT, ROOT, palette  # noqa: E402

W, H = 1080, 1920
P = palette()

# The five language groups: what their logo says, and the hall's plaque and the seal in the
# group's own script and face (Traditional Chinese writes 禪 where the others write 禅; Thai
# and Vietnamese name the hall in their own words, smaller, as their words are longer), each
# text's size as a share of the size a single Han character takes there.
# A language without a text table of its own plays in the Traditional texts, and shows "tw".
HAN_SC = {"face": "Noto Serif CJK SC", "plaque_scale": 1, "seal_scale": 1}
HAN_TC = {"face": "Noto Serif CJK TC", "plaque_scale": 1, "seal_scale": 1}
GROUPS = {
    "ch": {"title": "禅院春秋", "font": "Noto Serif CJK SC", "size": 132, "sub": "一寺一僧 · 晨钟暮鼓", "subfont": "Noto Serif CJK SC",
           "plaque": "禅院", "seal": "禅", **HAN_SC},
    "tw": {"title": "禪院春秋", "font": "Noto Serif CJK TC", "size": 132, "sub": "一寺一僧 · 晨鐘暮鼓", "subfont": "Noto Serif CJK TC",
           "plaque": "禪院", "seal": "禪", **HAN_TC},
    "ja": {"title": "禅院春秋", "font": "Noto Serif CJK JP", "size": 132, "sub": "ぜんいん しゅんじゅう", "subfont": "Noto Serif CJK JP",
           "plaque": "禅院", "seal": "禅", **HAN_SC},
    "th": {"title": "ตำนานวัดเซน", "font": "Noto Serif Thai", "size": 80, "sub": "วัดเล็ก ๆ บนภูเขา", "subfont": "Noto Serif Thai",
           "plaque": "วัดเซน", "seal": "เซน", "face": "Noto Serif Thai", "plaque_scale": 0.8, "seal_scale": 0.62},
    "vi": {"title": "Thiền Viện", "font": "Noto Serif", "size": 92, "sub": "Xuân Thu nơi cửa chùa", "subfont": "Noto Serif",
           "plaque": "Thiền Viện", "seal": "Thiền", "face": "Noto Serif", "plaque_scale": 0.7, "seal_scale": 0.5},
}


def f(v):
    s = f"{v:.1f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def ease(x):
    x = min(1.0, max(0.0, x))
    return x * x * (3 - 2 * x)


def span(t, a, b):
    """0 before a, 1 after b, smooth between."""
    return ease((t - a) / (b - a)) if b > a else float(t >= a)


class Svg:
    def __init__(self, width=W, height=H):
        self.width, self.height = width, height
        self.parts = []

    def add(self, text):
        self.parts.append(text)

    def rect(self, x, y, w, h, fill, rx=0, outline=None, width=4, opacity=None):
        o = f' stroke="{P[outline]}" stroke-width="{width}"' if outline else ""
        a = f' fill-opacity="{f(opacity)}"' if opacity is not None else ""
        self.add(f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(rx)}" fill="{P[fill]}"{a}{o}/>')

    def circle(self, x, y, r, fill=None, outline=None, width=4, opacity=None):
        fl = P[fill] if fill else "none"
        o = f' stroke="{P[outline]}" stroke-width="{f(width)}"' if outline else ""
        a = f' opacity="{f(opacity)}"' if opacity is not None else ""
        self.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{fl}"{o}{a}/>')

    def ellipse(self, x, y, rx, ry, fill, opacity=None, angle=0):
        a = f' fill-opacity="{f(opacity)}"' if opacity is not None else ""
        t = f' transform="rotate({f(angle)} {f(x)} {f(y)})"' if angle else ""
        self.add(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rx)}" ry="{f(ry)}" fill="{P[fill]}"{a}{t}/>')

    def poly(self, points, fill, outline=None, width=4, opacity=None):
        d = " ".join(f"{f(x)},{f(y)}" for x, y in points)
        o = f' stroke="{P[outline]}" stroke-width="{width}" stroke-linejoin="round"' if outline else ""
        a = f' fill-opacity="{f(opacity)}"' if opacity is not None else ""
        self.add(f'<polygon points="{d}" fill="{P[fill]}"{a}{o}/>')

    def path(self, d, fill=None, outline=None, width=4, opacity=None):
        fl = P[fill] if fill else "none"
        o = f' stroke="{P[outline]}" stroke-width="{f(width)}" stroke-linejoin="round" stroke-linecap="round"' if outline else ""
        a = f' opacity="{f(opacity)}"' if opacity is not None else ""
        self.add(f'<path d="{d}" fill="{fl}"{o}{a}/>')

    def text(self, x, y, words, size, fill, font, weight="bold", outline=None, width=0, spacing=0, opacity=None):
        o = f' stroke="{P[outline]}" stroke-width="{width}" paint-order="stroke" stroke-linejoin="round"' if outline else ""
        a = f' opacity="{f(opacity)}"' if opacity is not None else ""
        ls = f' letter-spacing="{spacing}"' if spacing else ""
        self.add(f'<text x="{f(x)}" y="{f(y)}" font-family="{font}" font-size="{size}" font-weight="{weight}" '
                 f'text-anchor="middle" fill="{P[fill]}"{o}{a}{ls}>{words}</text>')

    def group(self, transform, opacity=None):
        a = f' opacity="{f(opacity)}"' if opacity is not None else ""
        self.add(f'<g transform="{transform}"{a}>')

    def end(self):
        self.add("</g>")

    def svg(self, out_width=None, out_height=None):
        ow, oh = out_width or self.width, out_height or self.height
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{ow}" height="{oh}" '
                f'viewBox="0 0 {self.width} {self.height}">' + "".join(self.parts) + "</svg>\n")


# ---------------------------------------------------------------- the landscape

def sky(s, night):
    """Dusk bands that give way to night as `night` goes from 0 to 1."""
    bands = [("gold_light", 0), ("robe_light", 520), ("copper_light", 820), ("rose_light", 1040)]
    s.rect(0, 0, W, H, "paper_light")
    for tone, top in bands:
        s.rect(0, top, W, H - top, tone)
    if night > 0:
        for tone, top in [("indigo_dark", 0), ("indigo", 640), ("plum", 980)]:
            s.rect(0, top, W, H - top, tone, opacity=night)


def sun(s, x, y, r, glow):
    for k, (tone, a) in enumerate([("gold_light", 0.25), ("gold_light", 0.35), ("cream", 0.5)]):
        s.circle(x, y, r * (2.2 - 0.45 * k) * (0.9 + 0.1 * glow), tone, opacity=a)
    s.circle(x, y, r, "cream")


def stars(s, t, amount):
    if amount <= 0:
        return
    rng = random.Random(7)
    for i in range(46):
        x, y = rng.uniform(30, W - 30), rng.uniform(40, 900)
        twinkle = 0.55 + 0.45 * math.sin(t * (1.3 + rng.random() * 2) + i)
        r = rng.choice([3, 4, 5, 6])
        s.circle(x, y, r, "cream", opacity=amount * twinkle)


def ridge(seed, base, height, bumps, step=60):
    rng = random.Random(seed)
    pts = [(-40, H + 40)]
    phase = rng.random() * 6
    for x in range(-40, W + 80, step):
        y = base - height * (0.55 + 0.45 * math.sin(x / W * bumps * math.pi + phase)) - rng.uniform(0, height * 0.18)
        pts.append((x, y))
    pts.append((W + 80, H + 40))
    return pts


def mountains(s, shift, night):
    # Far to near; the nearer a range, the more the camera's rise moves it.
    for seed, base, height, bumps, tone, outline, k in [
            (3, 1120, 360, 2.2, "stone_light", "stone", 0.25),
            (5, 1300, 300, 3.0, "stone", "stone_dark", 0.45),
            (9, 1520, 260, 2.4, "leaf_dark", "bronze_dark", 0.7)]:
        pts = [(x, y + shift * k) for x, y in ridge(seed, base, height, bumps)]
        s.poly(pts, tone, outline, 4)
        if night > 0:
            s.poly(pts, "indigo_dark", opacity=night * 0.55)


def mist(s, t, y, tone="paper_light", alpha=0.55, speed=18):
    for i in range(3):
        x = (t * speed * (1 + i * 0.4) + i * 410) % (W + 700) - 350
        s.ellipse(x, y + i * 46, 360, 34, tone, opacity=alpha)
        s.ellipse(x + 260, y + i * 46 + 18, 240, 26, tone, opacity=alpha * 0.8)


def cloud(s, x, y, scale, tone="cream", opacity=0.9):
    s.group(f"translate({f(x)} {f(y)}) scale({f(scale)})", opacity)
    s.path("M-150,20 Q-150,-30 -95,-30 Q-80,-80 -20,-75 Q20,-115 75,-80 Q140,-85 140,-25 Q185,-15 170,20 Z",
           tone, "paper_shade", 4)
    s.path("M-90,0 Q-40,-20 10,0 Q60,-25 110,0", None, "paper_shade", 3)
    s.end()


# ---------------------------------------------------------------- the temple

def hill(s, shift):
    """The hill the temple stands on, with its stair of stone."""
    pts = [(-40, H + 40), (-40, 1180), (160, 1110), (330, 1060), (540, 1040), (760, 1060), (930, 1120),
           (1120, 1180), (1120, H + 40)]
    s.poly([(x, y + shift) for x, y in pts], "leaf", "leaf_dark", 4)
    s.poly([(x, y + shift) for x, y in [(-40, 1240), (220, 1150), (540, 1110), (860, 1150), (1120, 1240),
                                        (1120, H + 40), (-40, H + 40)]], "leaf_dark", opacity=0.35)


def stair_point(u, shift):
    """A point of the stair's middle line, u from 0 (foot) to 1 (top)."""
    x = 540 + 150 * math.sin(u * math.pi * 1.5)
    y = 1900 - u * 830
    return x, y + shift


def stair(s, shift):
    steps = 26
    for i in range(steps, -1, -1):
        u = i / steps
        x, y = stair_point(u, shift)
        w = 230 - 120 * u
        s.rect(x - w / 2, y - 14, w, 30 - 10 * u, "stone_light", 6, "stone_dark", 3)


def pillar(s, x, top, bottom, rise, ruined):
    if ruined:
        s.rect(x - 14, bottom - 60, 28, 60, "lacquer_dark", 4, "wood_dark", 3)
        return
    h = (bottom - top) * rise
    s.rect(x - 14, bottom - h, 28, h, "lacquer", 3, "lacquer_dark", 3)
    s.rect(x - 6, bottom - h + 8, 6, h - 16, "lacquer_light")


def roof(s, cx, y, half, depth, drop, tone=("roof_dark", "roof", "roof_light"), gilt=True, opacity=None):
    dark, base, light = tone
    s.group(f"translate(0 {f(-drop)})", opacity)
    # The front slope, its eaves swept up at the corners.
    s.path(f"M{f(cx - half - 40)},{f(y + depth)} Q{f(cx - half)},{f(y + depth - 8)} {f(cx - half + 60)},{f(y + 20)} "
           f"L{f(cx + half - 60)},{f(y + 20)} Q{f(cx + half)},{f(y + depth - 8)} {f(cx + half + 40)},{f(y + depth)} "
           f"Q{f(cx)},{f(y + depth - 26)} {f(cx - half - 40)},{f(y + depth)} Z", base, dark, 4)
    for k in range(1, 9):
        x = cx - half + 60 + (2 * half - 120) * k / 9
        s.path(f"M{f(x)},{f(y + 24)} L{f(x + (x - cx) * 0.12)},{f(y + depth - 16)}", None, dark, 3)
    s.rect(cx - half + 40, y + 6, 2 * half - 80, 18, light, 6, dark, 3)
    if gilt:
        s.circle(cx - half + 40, y + 10, 12, "gold", "gold_dark", 3)
        s.circle(cx + half - 40, y + 10, 12, "gold", "gold_dark", 3)
        s.path(f"M{f(cx - 16)},{f(y + 6)} Q{f(cx)},{f(y - 46)} {f(cx + 16)},{f(y + 6)} Z", "gold", "gold_dark", 3)
    s.end()


def hall(s, cx, base, scale, build, lit, shift=0, group=None):
    """The main hall: platform, pillars, paper walls and a roof. `build` from 0 (ruin)
    to 1 (standing); `lit` lights its windows. The plaque carries the name in the language
    group's script, or stays bare where no group is given (a picture every language shares)."""
    s.group(f"translate({f(cx)} {f(base + shift)}) scale({f(scale)}) translate({f(-cx)} {f(-base)})")
    s.ellipse(cx, base + 8, 330, 26, "ink", opacity=0.2)
    s.rect(cx - 300, base - 60, 600, 60, "stone_light", 8, "stone_dark", 4)
    s.rect(cx - 300, base - 60, 600, 14, "silver_light")
    ruined = build <= 0
    walls = span(build, 0.2, 0.55)
    if ruined:
        # Stumps, a fallen beam and heaps of tiles.
        for x in (-230, -110, 110, 230):
            pillar(s, cx + x, 0, base - 60, 1, True)
        s.poly([(cx - 260, base - 70), (cx + 40, base - 150), (cx + 60, base - 128), (cx - 240, base - 52)],
               "wood", "wood_dark", 4)
        for x, w in [(-150, 150), (90, 190), (230, 110)]:
            s.path(f"M{f(cx + x - w / 2)},{f(base - 60)} Q{f(cx + x)},{f(base - 60 - w * 0.6)} {f(cx + x + w / 2)},{f(base - 60)} Z",
                   "roof", "roof_dark", 4)
        s.path(f"M{f(cx - 280)},{f(base - 60)} l20,-40 l14,40 M{f(cx + 250)},{f(base - 60)} l12,-34 l16,34",
               "leaf", "leaf_dark", 3)
    else:
        rise = span(build, 0, 0.3)
        if walls > 0:
            s.group("", walls)
            s.rect(cx - 250, base - 300, 500, 240, "paper", 0, "wood_dark", 4)
            for k in range(4):
                x = cx - 220 + k * 120 + (60 if k >= 2 else 0)
                win = "gold_light" if lit > 0.5 else "paper_shade"
                s.rect(x, base - 260, 80, 150, win, 4, "wood", 3)
                for j in range(1, 4):
                    s.path(f"M{f(x)},{f(base - 260 + j * 37)} h80", None, "wood", 2)
                s.path(f"M{f(x + 40)},{f(base - 260)} v150", None, "wood", 2)
            s.rect(cx - 60, base - 240, 120, 180, "lacquer", 4, "lacquer_dark", 4)
            s.circle(cx - 16, base - 150, 7, "gold", "gold_dark", 2)
            s.circle(cx + 16, base - 150, 7, "gold", "gold_dark", 2)
            s.end()
        for x in (-250, -120, 120, 250):
            pillar(s, cx + x, base - 320, base - 60, rise, False)
        drop = 260 * (1 - span(build, 0.55, 0.85))
        if build > 0.55:
            roof(s, cx, base - 420, 360, 110, drop, opacity=span(build, 0.55, 0.7))
            roof(s, cx, base - 520, 250, 96, drop * 1.3, opacity=span(build, 0.62, 0.78))
            if build >= 0.9:
                plaque_y = base - 348
                s.rect(cx - 90, plaque_y, 180, 56, "lacquer", 6, "gold_dark", 4)
                s.rect(cx - 78, plaque_y + 10, 156, 36, "lacquer_dark", 4)
                if group:
                    g = GROUPS[group]
                    size = 30 * g["plaque_scale"]
                    s.text(cx, plaque_y + 28 + size * 0.4, g["plaque"], size, "gold_light", g["face"])
    s.end()


def lantern(s, x, y, lit, sway=0):
    s.group(f"rotate({f(sway)} {f(x)} {f(y - 40)})")
    s.path(f"M{f(x)},{f(y - 40)} v18", None, "wood_dark", 3)
    if lit > 0:
        s.circle(x, y + 14, 70, "gold_light", opacity=0.3 * lit)
        s.circle(x, y + 14, 44, "gold_light", opacity=0.35 * lit)
    s.ellipse(x, y + 14, 26, 32, "lacquer" if lit > 0.5 else "lacquer_dark")
    s.path(f"M{f(x - 26)},{f(y + 14)} a26,32 0 1,0 52,0 a26,32 0 1,0 -52,0", None, "lacquer_dark", 3)
    if lit > 0.5:
        s.ellipse(x, y + 14, 10, 16, "gold_light")
    s.rect(x - 14, y - 22, 28, 8, "gold", 2, "gold_dark", 2)
    s.rect(x - 14, y + 44, 28, 8, "gold", 2, "gold_dark", 2)
    s.end()


def walker(s, x, y, sx, sy, walk, build):
    """Opens a walking figure's group at its feet and draws its shadow and legs; answers
    how far the step lifts it."""
    bob = abs(math.sin(walk * math.pi)) * build["bob"]
    s.group(f"translate({f(x)} {f(y - bob)}) scale({f(sx)} {f(sy)})")
    s.ellipse(0, bob + 4, *build["shadow"], "ink", opacity=0.2)
    step = math.sin(walk * math.pi) * build["stride"]
    out, width, height, tone, rx = build["leg"]
    s.rect(-out + step, -height, width, height, tone, rx)
    s.rect(out - width - step, -height, width, height, tone, rx)
    return bob


def monk(s, x, y, scale, walk, carry_lantern=True, lantern_lit=1.0, facing=1):
    """A small monk in saffron, from behind as he climbs (facing -1) or from the front."""
    bob = walker(s, x, y, scale * facing, scale, walk, {"bob": 5, "shadow": (46, 10), "stride": 12,
                                                       "leg": (22, 16, 30, "wood_dark", 6)})
    s.path("M-44,-20 Q-40,-110 0,-118 Q40,-110 44,-20 Z", "robe", "robe_dark", 4)
    s.path("M-30,-104 L26,-30", None, "robe_dark", 6)
    s.path("M-40,-40 Q0,-30 40,-40", None, "robe_dark", 3)
    s.circle(0, -142, 30, "skin", "skin_dark", 4)
    if facing > 0:
        s.circle(-10, -144, 3, "wood_dark")
        s.circle(10, -144, 3, "wood_dark")
        s.path("M-8,-130 Q0,-125 8,-130", None, "skin_dark", 3)
    s.end()
    if carry_lantern:
        lantern(s, x + 52 * scale * facing, y - 74 * scale - bob, lantern_lit, math.sin(walk * math.pi) * 6)


def visitor(s, x, y, scale, walk, coat):
    walker(s, x, y, scale, scale, walk, {"bob": 4, "shadow": (40, 9), "stride": 10, "leg": (18, 14, 28, "soot", 5)})
    s.path("M-36,-20 Q-34,-100 0,-106 Q34,-100 36,-20 Z", coat, f"{coat}_dark", 4)
    s.circle(0, -128, 26, "skin", "skin_dark", 4)
    s.path("M-26,-134 Q0,-170 26,-134 Q0,-146 -26,-134 Z", "soot", "soot_dark", 3)
    s.end()


def smoke(s, x, y, t, amount):
    if amount <= 0:
        return
    for i in range(7):
        k = ((t * 0.35 + i / 7) % 1.0)
        s.circle(x + math.sin(k * 6 + i) * 26 * k, y - k * 320, 12 + 30 * k, "stone_light", opacity=amount * 0.55 * (1 - k))


def censer(s, x, y):
    s.ellipse(x, y + 6, 70, 12, "ink", opacity=0.2)
    s.path(f"M{f(x - 60)},{f(y - 60)} h120 q-6,56 -40,60 h-40 q-34,-4 -40,-60 Z", "bronze", "bronze_dark", 4)
    s.rect(x - 66, y - 70, 132, 16, "bronze_light", 6, "bronze_dark", 3)
    for k in (-30, 0, 30):
        s.path(f"M{f(x + k)},{f(y - 70)} v-40", None, "clay_dark", 3)
        s.circle(x + k, y - 112, 4, "signal")


def leaves(s, t, amount, seed=11):
    if amount <= 0:
        return
    rng = random.Random(seed)
    for i in range(22):
        x0, speed, sway, tone = rng.uniform(-100, W), rng.uniform(60, 120), rng.uniform(20, 60), rng.choice(
            ["rose_light", "rose", "gold_light", "robe_light"])
        phase = rng.random()
        y = ((t * speed) + phase * (H + 200)) % (H + 200) - 100
        x = x0 + math.sin(t * 1.3 + i) * sway + t * 14
        x = x % (W + 100) - 50
        s.ellipse(x, y, 12, 6, tone, opacity=amount, angle=(t * 90 + i * 40) % 360)


def bell(s, x, y, swing, ring):
    s.group(f"rotate({f(swing)} {f(x)} {f(y - 120)})")
    s.path(f"M{f(x)},{f(y - 170)} v50", None, "wood_dark", 6)
    s.path(f"M{f(x - 70)},{f(y + 60)} Q{f(x - 80)},{f(y - 120)} {f(x)},{f(y - 124)} Q{f(x + 80)},{f(y - 120)} "
           f"{f(x + 70)},{f(y + 60)} Q{f(x)},{f(y + 76)} {f(x - 70)},{f(y + 60)} Z", "bronze", "bronze_dark", 5)
    s.path(f"M{f(x - 60)},{f(y - 40)} Q{f(x)},{f(y - 30)} {f(x + 60)},{f(y - 40)}", None, "bronze_light", 4)
    s.path(f"M{f(x - 66)},{f(y + 20)} Q{f(x)},{f(y + 32)} {f(x + 66)},{f(y + 20)}", None, "bronze_dark", 3)
    for k in range(3):
        for j in range(3):
            s.circle(x - 30 + j * 30, y - 84 + k * 18, 5, "bronze_light")
    s.end()
    for k in range(3):
        r = 90 + ((ring + k / 3) % 1.0) * 360
        a = max(0.0, 1 - ((ring + k / 3) % 1.0))
        if ring > 0:
            s.circle(x, y - 30, r, None, "gold_light", 6, opacity=a * 0.8)


def bell_tower(s, x, y, lit):
    s.rect(x - 120, y - 12, 240, 24, "stone_light", 6, "stone_dark", 4)
    for px in (-90, 90):
        s.rect(x + px - 12, y - 330, 24, 320, "lacquer", 3, "lacquer_dark", 3)
    s.rect(x - 110, y - 350, 220, 26, "wood", 4, "wood_dark", 4)
    roof(s, x, y - 440, 170, 90, 0, gilt=True)


# ---------------------------------------------------------------- the logo

def logo(group):
    """The name board of one language group: a lacquer plaque in a gilt frame with cloud
    scroll ends, the title in gilt, the line under it on a paper ribbon."""
    g = GROUPS[group]
    s = Svg(760, 400)
    s.ellipse(380, 384, 300, 12, "ink", opacity=0.2)
    # Ribbon under the board.
    s.path("M130,300 L630,300 L680,330 L630,360 L130,360 L80,330 Z", "paper", "wood", 4)
    s.rect(150, 306, 460, 6, "paper_light", 3)
    s.text(380, 344, g["sub"], 30, "wood_dark", g["subfont"], weight="bold")
    # Cloud scroll ends.
    for side in (-1, 1):
        cx = 380 + side * 330
        s.path(f"M{cx - 46 * side},80 Q{cx + 10 * side},60 {cx + 20 * side},110 Q{cx + 52 * side},140 {cx + 20 * side},170 "
               f"Q{cx + 10 * side},230 {cx - 46 * side},210 Z", "gold", "gold_dark", 4)
        s.path(f"M{cx - 10 * side},105 q{14 * side},10 0,26 q{-16 * side},8 0,28", None, "gold_dark", 3)
    s.rect(40, 40, 680, 220, "gold", 22, "gold_dark", 4)
    s.rect(56, 56, 648, 188, "lacquer", 14, "lacquer_dark", 4)
    s.rect(72, 68, 616, 54, "lacquer_light", 10)
    s.rect(56, 226, 648, 18, "lacquer_dark", 8)
    for x, y in ((76, 76), (684, 76), (76, 224), (684, 224)):
        s.circle(x, y, 8, "gold_light", "gold_dark", 3)
    base = 150 + g["size"] * 0.36
    s.text(380, base, g["title"], g["size"], "gold_light", g["font"], outline="lacquer_dark", width=8, spacing=6)
    return s.svg()


def seal(s, x, y, size, opacity, group):
    g = GROUPS[group]
    s.group(f"translate({f(x)} {f(y)}) rotate(-6)", opacity)
    s.rect(-size / 2, -size / 2, size, size, "lacquer", 10, "lacquer_dark", 4)
    s.rect(-size / 2 + 10, -size / 2 + 10, size - 20, size - 20, "lacquer", 6, "cream", 3)
    letters = size * 0.5 * g["seal_scale"]
    s.text(0, letters * 0.36, g["seal"], letters, "cream", g["face"])
    s.end()


# ---------------------------------------------------------------- the loading screen

def loading_background():
    """The first loading screen: the temple on its hill at dusk, sky left open above
    for the logo and ground below for the bar."""
    s = Svg()
    sky(s, 0)
    sun(s, 760, 560, 70, 1)
    cloud(s, 220, 330, 1.1)
    cloud(s, 880, 200, 0.8)
    mountains(s, 0, 0)
    mist(s, 3, 1160, alpha=0.6)
    hill(s, 0)
    stair(s, 0)
    hall(s, 540, 1090, 0.62, 1, 0)
    for x in (300, 780):
        lantern(s, x, 1360, 1)
    mist(s, 11, 1540, alpha=0.45)
    s.rect(0, 1640, W, 280, "wood_dark", opacity=0.55)
    return s.svg()


def load_track():
    s = Svg(1035, 72)
    s.rect(2, 2, 1031, 68, "wood_dark", 34)
    s.rect(10, 10, 1015, 52, "paper_shade", 26, "wood", 3)
    s.rect(22, 14, 991, 10, "wood_light", 5, opacity=0.6)
    return s.svg()


def load_fill():
    s = Svg(995, 40)
    s.rect(2, 2, 991, 36, "gold", 18, "gold_dark", 3)
    s.rect(16, 7, 963, 9, "gold_light", 4)
    return s.svg()


def load_glow():
    s = Svg(140, 140)
    s.circle(70, 70, 64, "gold_light", opacity=0.3)
    s.circle(70, 70, 44, "gold_light", opacity=0.45)
    s.poly([(70, 22), (80, 60), (118, 70), (80, 80), (70, 118), (60, 80), (22, 70), (60, 60)], "cream", "gold", 3)
    s.circle(70, 70, 10, "cream")
    return s.svg()


# ---------------------------------------------------------------- the movie

LENGTH = 38.2
LOGO_FROM = 33.0


def frame(t, group):
    """The movie's picture at t seconds, for one language group."""
    s = Svg()
    if t >= LOGO_FROM:
        ending(s, t, group)
        return s.svg(540, 960)
    night = span(t, 22, 27)
    rise = 620 * (1 - span(t, 1.5, 11))  # the camera climbs from the valley to the temple
    sky(s, night)
    s.group("", 1 - night)
    sun(s, 780, 520 + 300 * span(t, 12, 24) + rise * 0.15, 70, 1 - night)
    s.end()
    stars(s, t, span(t, 24, 28))
    cloud(s, 200 + t * 6, 300 + rise * 0.1, 1.1, opacity=0.9 * (1 - night * 0.6))
    cloud(s, 900 - t * 4, 180 + rise * 0.1, 0.8, opacity=0.9 * (1 - night * 0.6))
    mountains(s, rise, night)
    mist(s, t, 1150 + rise * 0.5, alpha=0.55 * (1 - night * 0.5))
    hill(s, rise)
    stair(s, rise)
    build = span(t, 15.5, 21.5)
    lit = span(t, 22, 23)
    if t >= 15 and t < 16.5:  # the moment the lantern is set down: a flash of gilt light
        a = 1 - abs(t - 15.6) / 0.9
        s.circle(540, 980 + rise, 160 + 500 * span(t, 15, 16.5), "gold_light", opacity=max(0.0, a) * 0.7)
    hall(s, 540, 1090, 0.62, build, lit, rise, group)
    if build >= 1:
        bell_tower(s, 910, 1230 + rise, lit)
        bell(s, 910, 960 + rise, 10 * math.sin((t - 27) * 3.2) * span(t, 27, 28) * (1 - span(t, 31.5, 33)),
             ((t - 27) / 1.4) if 27 <= t < 32.5 else 0)
        censer(s, 330, 1200 + rise)
        smoke(s, 330, 1090 + rise, t, span(t, 21, 23))
    for k, x in enumerate((300, 780, 220, 860)):
        lantern(s, x, 1360 + rise + (k // 2) * 120, span(t, 21.5 + k * 0.5, 22 + k * 0.5), math.sin(t * 1.7 + k) * 3)
    # The monk climbs the stair from its foot to the ruin.
    if t < 15.3:
        u = span(t, 2.5, 14.5)
        x, y = stair_point(u * 0.98, rise)
        walking = 0 < u < 1
        monk(s, x, y, 1.25 - 0.6 * u, t * 1.8 if walking else 0, True, 1, facing=-1)
    else:
        monk(s, 640, 1060 + rise, 0.62, 0, False, 1, facing=1)
        if t < 22:
            lantern(s, 600, 1000 + rise, 1)
    # Visitors come up once the hall stands.
    for k, (coat, start) in enumerate([("indigo", 22.5), ("teal", 24), ("plum", 25.5), ("rose", 27)]):
        u = span(t, start, start + 8) * 0.8
        if t > start:
            x, y = stair_point(u, rise)
            visitor(s, x + (k % 2) * 40 - 20, y, 1.1 - 0.55 * u, t * 1.8, coat)
    leaves(s, t, span(t, 3, 5) * (1 - span(t, 20, 22)) + span(t, 28, 30) * 0.6)
    mist(s, t * 1.4, 1560 + rise * 0.8, alpha=0.4)
    fade_in = 1 - span(t, 0, 1.5)
    to_paper = span(t, 31.8, LOGO_FROM)
    if fade_in > 0:
        s.rect(0, 0, W, H, "ink", opacity=fade_in)
    if to_paper > 0:
        s.rect(0, 0, W, H, "paper", opacity=to_paper)
    return s.svg(540, 960)


def ending(s, t, group):
    """Paper, a temple in a few brush lines, the group's name board and the seal."""
    s.rect(0, 0, W, H, "paper")
    s.rect(0, 1560, W, 360, "paper_shade")
    s.path("M0,1560 Q270,1520 540,1560 T1080,1560", None, "wood_light", 4)
    hall(s, 540, 1560, 0.9, 1, 1, group=group)
    for x in (230, 850):
        lantern(s, x, 1420, 1, math.sin(t * 1.7) * 3)
    leaves(s, t, 0.7, seed=17)
    grow = span(t, LOGO_FROM + 0.3, LOGO_FROM + 1.6)
    if grow > 0:
        scale = 1.15 * (0.7 + 0.3 * grow)
        s.group(f"translate(540 640) scale({f(scale)}) translate(-380 -200)", grow)
        s.add(logo(group).split(">", 1)[1].rsplit("</svg>", 1)[0])
        s.end()
    seal(s, 880, 930, 130, span(t, LOGO_FROM + 1.9, LOGO_FROM + 2.3), group)
    shine = span(t, LOGO_FROM + 2.3, LOGO_FROM + 3.4)
    if 0 < shine < 1:
        x = 120 + shine * 840
        s.poly([(x - 30, 430), (x + 20, 430), (x - 20, 860), (x - 70, 860)], "cream", opacity=0.35)

"""The style kit's interface pieces as template nodes: frames, title boards, buttons,
texts, icon cells and list rows, in the kit's sizes and colours (assets/StyleKit/README.md).
A node is the dictionary the scene reader takes; the helpers only spare the repetition."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "stylekit"))
from template_nodes import CREAM, INK, SIGNAL, WOOD, rect, stretch  # noqa: E402,F401

SHADE = "#3B2A20A6"  # the backdrop behind a popup


def inset(left=0, bottom=0, right=0, top=0):
    return stretch(anchoredPosition=[0, 0], offsetMin=[left, bottom], offsetMax=[-right, -top])


def image(sprite=None, sliced=False, color=None, tap=True):
    i = {"type": "Image"}
    if sprite:
        i["sprite"] = sprite
    if sliced:
        i["imageType"] = "Sliced"
    if color:
        i["color"] = color
    if not tap:
        i["raycastTarget"] = False
    return i


def node(name, *components, children=(), active=True):
    n = {"name": name, "components": list(components)}
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def text(name, pos, size, font=36, color=INK, align="MiddleCenter", key=None, wrap=False, active=True):
    t = {"type": "LocalizationText" if key else "Text", "fontSize": font, "alignment": align, "color": color,
         "raycastTarget": False}
    if key:
        t["keyString"] = key
    if wrap:
        t["wrap"] = True
    return node(name, rect(pos, size), t, active=active)


def button(name, pos, sprite="btn_red_m", size=None, key=None, label_font=40, children=(), active=True):
    sizes = {"btn_red_m": (300, 110), "btn_green_m": (300, 110), "btn_hui_m": (300, 110),
             "btn_red_s": (220, 90), "btn_green_s": (220, 90), "btn_hui_s": (220, 90)}
    size = size or sizes[sprite]
    kids = list(children)
    if key:
        kids.insert(0, node("Text", inset(24, 8, 24, 8),
                            {"type": "LocalizationText", "fontSize": label_font, "alignment": "MiddleCenter",
                             "color": CREAM, "raycastTarget": False, "keyString": key}))
    return node(name, rect(pos, size), image("Game:" + sprite, sliced=True), {"type": "Button"}, children=kids,
                active=active)


def close_seal(pos, name="BtnClose"):
    return node(name, rect(pos, (88, 88)), image("Game:btn_close"), {"type": "Button"})


def backdrop(name="BtnMask", tappable=True):
    comps = [stretch(), image(color=SHADE)]
    if tappable:
        comps.append({"type": "Button"})
    return node(name, *comps)


def frame(size, pos=(0, 0)):
    return node("Frame", rect(pos, size), image("Game:panel_bg", sliced=True))


def title_board(y, key=None, text_name="Text_Title", width=520):
    t = {"type": "LocalizationText" if key else "Text", "fontSize": 52, "alignment": "MiddleCenter",
         "color": CREAM, "raycastTarget": False}
    if key:
        t["keyString"] = key
    return node("Title", rect((0, y), (width, 104)), image("Game:panel_title", sliced=True, tap=False),
                children=[node(text_name, inset(76, 4, 76, 4), t)])


def item_cell(name="Item", pos=(0, 0), active=True):
    """The item cell every list shares: icon, count badge, the chosen mark."""
    return node(name, rect(pos, (140, 140)), image("Game:cell_bg", sliced=True), {"type": "Button"},
                {"type": "ItemClone"},
                children=[node("Icon", rect((0, 0), (120, 120)), image(tap=False)),
                          node("Badge", rect((-4, 4), (96, 44), anchorMin=[1, 0], anchorMax=[1, 0], pivot=[1, 0]),
                               image("Game:badge_bg", sliced=True, tap=False),
                               children=[node("Text_Num", inset(8, 0, 8, 0),
                                              {"type": "Text", "fontSize": 30, "alignment": "MiddleCenter",
                                               "color": CREAM, "raycastTarget": False})]),
                          node("Cur", rect((0, 0), (140, 140)), image("Game:cell_cur", sliced=True, tap=False),
                               active=False)],
                active=active)


def row_layout(name, pos, size, cell=(140, 140), spacing=20, columns=None, horizontal=False):
    """A container that lays its children out in a grid (rows fill left to right)."""
    grid = {"type": "GridLayoutGroup", "cellSize": list(cell), "spacing": [spacing, spacing]}
    if columns:
        grid["constraint"] = "FixedColumnCount"
        grid["constraintCount"] = columns
    return node(name, rect(pos, size), grid)


def panel(name, *children, components=()):
    return {"name": name, "components": [stretch(), {"type": name}, *components], "children": list(children)}

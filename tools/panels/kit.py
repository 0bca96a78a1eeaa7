"""Building blocks of the interface templates, in the style kit's sizes and colours.

Positions are anchored positions in reference pixels (1080 x 1920) from the parent's
centre; sizes are width and height. Each function returns one object node of a template.
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "stylekit"))
from template_nodes import CREAM, INK, SIGNAL, WOOD, rect, stretch  # noqa: E402,F401

JADE_DARK = "#3F6B47"
BACKDROP = "#3B2A20A6"

TITLE, HEADING, BUTTON, BODY, CAPTION, NUMBER = 52, 44, 40, 36, 30, 30


def node(name, components, children=(), active=True, scale=None):
    n = {"name": name}
    if not active:
        n["active"] = False
    if scale is not None:
        n["scale"] = list(scale)
    n["components"] = list(components)
    if children:
        n["children"] = list(children)
    return n


def group(name, pos=(0, 0), size=(100, 100), children=(), active=True, scale=None):
    return node(name, [rect(pos, size)], children, active, scale)


def image(name, pos, size, sprite, sliced=False, tap=False, active=True, children=(), **extra):
    img = {"type": "Image", "sprite": sprite}
    if sliced:
        img["imageType"] = "Sliced"
    if not tap:
        img["raycastTarget"] = False
    img.update(extra)
    return node(name, [rect(pos, size), img], children, active)


def text(name, pos, size, font=BODY, colour=INK, align="MiddleCenter", key=None, wrap=False, value=None, active=True):
    t = {"type": "LocalizationText" if key else "Text", "fontSize": font, "alignment": align, "color": colour,
         "raycastTarget": False}
    if key:
        t["keyString"] = key
    if value is not None:
        t["text"] = value
    if wrap:
        t["wrap"] = True
    return node(name, [rect(pos, size), t], active=active)


def button(name, pos, size, sprite, label_key=None, font=BUTTON, active=True, children=()):
    kids = list(children)
    if label_key:
        kids.insert(0, node("Text", [stretch(offsetMin=[24, 8], offsetMax=[-24, -8]),
                                     {"type": "LocalizationText", "fontSize": font, "alignment": "MiddleCenter",
                                      "color": CREAM, "raycastTarget": False, "keyString": label_key}]))
    return node(name, [rect(pos, size), {"type": "Image", "sprite": sprite, "imageType": "Sliced"}, {"type": "Button"}],
                kids, active)


RED_M, RED_S = "Game:btn_red_m", "Game:btn_red_s"
GREEN_M, GREEN_S = "Game:btn_green_m", "Game:btn_green_s"


def video_button(name, pos, size, label_key, font=BUTTON):
    """A green button with the film mark at its left: the way that plays a video."""
    w, h = size
    mark = image("Film", (-w / 2 + 44, 0), (52, 52), "Game:mark_video")
    b = button(name, pos, size, GREEN_M if w >= 260 else GREEN_S, None, font, children=[mark])
    b["children"].append(node("Text", [stretch(offsetMin=[70, 8], offsetMax=[-20, -8]),
                                       {"type": "LocalizationText", "fontSize": font, "alignment": "MiddleCenter",
                                        "color": CREAM, "raycastTarget": False, "keyString": label_key}]))
    return b


def popup(name, component, size, title_key, children, close=True, mask=True, extra_components=()):
    """A popup: the backdrop that closes it, the frame, the title board, the close seal."""
    w, h = size
    offset_children = [image("Frame", (0, 0), size, "Game:panel_bg", sliced=True, tap=True),
                       node("Title", [rect((0, h / 2), (520, 104)),
                                      {"type": "Image", "sprite": "Game:panel_title", "imageType": "Sliced",
                                       "raycastTarget": False}],
                            [node("Text_Title", [stretch(offsetMin=[76, 4], offsetMax=[-76, -4]),
                                                 {"type": "LocalizationText" if title_key else "Text", "fontSize": TITLE,
                                                  "alignment": "MiddleCenter", "color": CREAM, "raycastTarget": False,
                                                  **({"keyString": title_key} if title_key else {})}])])]
    offset_children += children
    if close:
        offset_children.append(node("BtnClose", [rect((w / 2 - 44, h / 2 - 44), (88, 88)),
                                                 {"type": "Image", "sprite": "Game:btn_close"}, {"type": "Button"}]))
    kids = []
    if mask:
        kids.append(node("BtnMask", [stretch(), {"type": "Image", "color": BACKDROP}, {"type": "Button"}]))
    kids.append(node("Offset", [stretch()], offset_children))
    return node(name, [stretch(), {"type": component, **dict(extra_components)}], kids)


def scroll(name, pos, size, content, horizontal=False, spacing=16, padding=(16, 16, 16, 16)):
    """A scrolled list whose rows are laid out one after another in `content`."""
    w, h = size
    if horizontal:
        content_rect = {"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                        "sizeDelta": [0, h]}
        layout = {"type": "HorizontalLayoutGroup", "spacing": spacing, "childAlignment": "MiddleLeft",
                  "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
                  "childForceExpandHeight": False, "padding": list(padding)}
        fitter = {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}
    else:
        content_rect = {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                        "sizeDelta": [w, 0]}
        layout = {"type": "VerticalLayoutGroup", "spacing": spacing, "childAlignment": "UpperCenter",
                  "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
                  "childForceExpandHeight": False, "padding": list(padding)}
        fitter = {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}
    return node(name, [rect(pos, size), {"type": "ScrollRect", "content": "Viewport/" + content, "viewport": "Viewport",
                                         "horizontal": horizontal, "vertical": not horizontal}],
                [node("Viewport", [stretch(), {"type": "Image", "color": "#FFFFFF01"}, {"type": "Mask", "showMaskGraphic": False}],
                      [node(content, [content_rect, layout, fitter])])])


def row_list(name, pos, size, spacing=20):
    """A plain row of cells laid out from the middle (an item list)."""
    return node(name, [rect(pos, size), {"type": "HorizontalLayoutGroup", "spacing": spacing, "childAlignment": "MiddleCenter",
                                          "childControlWidth": False, "childControlHeight": False,
                                          "childForceExpandWidth": False, "childForceExpandHeight": False}])


def item_cell(name="Item", active=False):
    """The item cell every list of items shows: the bag's own cell, so that all lists draw
    and fill it alike."""
    import copy
    import json
    import pathlib
    bag = json.loads((pathlib.Path(__file__).resolve().parents[2] / "assets/UI/Prefab/UIBagPanel.json").read_text())

    def find(n):
        if n.get("name") == "ItemCell":
            return n
        for c in n.get("children", []):
            found = find(c)
            if found:
                return found
        return None

    cell = copy.deepcopy(find(bag))
    cell["name"] = name
    if not active:
        cell = {"name": name, "active": False, **{k: v for k, v in cell.items() if k != "name"}}
    return cell

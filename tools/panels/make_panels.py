#!/usr/bin/env python3
"""Writes the templates of the monks' work screens and widgets into assets/UI/Prefab.

    python3 tools/panels/make_panels.py

The duty posts, the monk chooser, the farm, the studio and the wake-up offers, and the
HUD widgets of posts, monks, rooms, fields and benches (added to UIHudPanel.json beside
the widgets already there). Everything is drawn with the style kit's sprites; the texts
are text keys. Rerun after a change here and look at the screens.
"""
import json
import pathlib

from kit import (BODY, BUTTON, CAPTION, CREAM, GREEN_M, HEADING, INK, JADE_DARK, NUMBER, RED_M, RED_S, SIGNAL, WOOD,
                 button, group, image, item_cell, node, popup, rect, row_list, scroll, stretch, text, video_button)

ROOT = pathlib.Path(__file__).resolve().parents[2]
PREFAB = ROOT / "assets/UI/Prefab"


def monk_card(name, active=False):
    """One free monk to choose: his figure walking on a slip, the attribute under him."""
    return node(name, [rect((0, 0), (250, 380)), {"type": "ChooseMonkClone"}], [
        node("BtnBg", [stretch(), {"type": "Image", "sprite": "Game:row_bg", "imageType": "Sliced"}, {"type": "Button"}]),
        image("Ground", (0, -108), (150, 22), "Game:ground_shadow"),
        node("Model", [rect((0, -110), (300, 400), pivot=[0.5, 0])], scale=(0.62, 0.62, 1)),
        image("goodat", (-86, 150), (64, 64), "Game:goodat", active=False),
        text("Text_Name", (0, -152), (230, 48), CAPTION, INK),
        image("Cur", (0, 0), (250, 380), "Game:cell_cur", sliced=True, active=False),
    ], active)


def choose_monk():
    return popup("UIChooseMonkPanel", "UIChooseMonkPanel", (1000, 1060), "5231", [
        scroll("Scroll View", (0, 210), (920, 410), "Content", horizontal=True, spacing=16, padding=(16, 16, 0, 0)),
        monk_card("Clone"),
        group("Info", (0, -90), (860, 140), [
            image("ItemIcon", (-110, 0), (120, 120), "Icon:4001"),
            text("Text_Add", (70, 0), (240, 64), HEADING, JADE_DARK, "MiddleLeft"),
            text("Text_DesNoIcon", (0, 0), (820, 64), HEADING, INK, active=False),
        ]),
        text("Text_tips", (0, -230), (840, 96), CAPTION, WOOD, key="5138", wrap=True),
        button("BtnOK", (0, -400), (300, 110), RED_M, "5007"),
    ])


def duty_choose_monk():
    return popup("UIDutyChooseMonkPanel", "UIDutyChooseMonkPanel", (1000, 1400), "5231", [
        scroll("MonkList", (0, 380), (920, 410), "ContentMonk", horizontal=True, spacing=16, padding=(16, 16, 0, 0)),
        monk_card("CloneMonk"),
        text("Caption", (0, 115), (860, 50), CAPTION, WOOD, key="5028"),
        row_list("Content", (0, -10), (860, 150)),
        item_cell("Item"),
        text("Text_Att", (0, -150), (860, 60), HEADING, JADE_DARK),
        text("Text_Time", (0, -230), (860, 50), BODY, INK),
        button("BtnOk", (-200, -520), (300, 110), RED_M, "5007"),
        video_button("BtnAD", (190, -520), (360, 110), "5233", font=36),
    ])


def duty_end():
    offer = popup("UIDutyEndPanel", "UIDutyEndPanel", (900, 1240), "5232", [
        image("Ground", (0, 150), (200, 30), "Game:ground_shadow"),
        node("Model", [rect((0, 150), (300, 400), pivot=[0.5, 0])], scale=(0.9, 0.9, 1)),
        text("Text_Att", (0, 80), (800, 60), HEADING, JADE_DARK),
        text("Caption", (0, -10), (800, 50), CAPTION, WOOD, key="5272"),
        row_list("Content", (0, -130), (800, 150)),
        item_cell("Item"),
        button("BtnOk", (-190, -470), (300, 110), RED_M, "5049"),
        video_button("BtnAD", (190, -470), (340, 110), "5050"),
    ], mask=False)
    offer["children"].insert(0, node("Mask", [stretch(), {"type": "Image", "color": "#3B2A20A6"}]))
    return offer


def video_offer(name, title, des, label, picture):
    return popup(name, name, (860, 760), title, [
        image("Picture", (0, 150), (180, 180), picture),
        text("Text_Des", (0, -50), (740, 150), BODY, INK, key=des, wrap=True),
        video_button("BtnAD", (0, -250), (380, 110), label),
    ])


def wake_up_one():
    panel = video_offer("UIWakeUpMonkPanel", "5051", None, "5053", "Game:hud_sleep")
    return panel


def level_up(name, title, hint):
    return popup(name, name, (860, 800), title, [
        text("Text_Des", (0, 170), (740, 130), BODY, INK, wrap=True),
        text("Hint", (0, 60), (740, 60), CAPTION, WOOD, key=hint, wrap=True),
        group("Need", (0, -60), (740, 104), [
            image("Plate", (0, 0), (480, 104), "Game:row_bg", sliced=True, children=[
                text("Label", (-117, 0), (234, 60), CAPTION, WOOD, "MiddleRight", key="5244"),
                image("Icon", (55, 4), (90, 90), "Icon:4208"),
                text("Text_NeedStar", (172, 0), (124, 60), HEADING, INK, "MiddleLeft"),
            ]),
        ]),
        button("BtnOk", (0, -250), (300, 110), RED_M, "5247"),
    ])


def counts_top():
    def plate(name, x, icon):
        return node(name, [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                            "anchoredPosition": [x, -48], "sizeDelta": [440, 104]},
                           {"type": "Image", "sprite": "Game:row_bg", "imageType": "Sliced", "raycastTarget": False}], [
            node("Icon", [{"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                           "anchoredPosition": [8, 4], "sizeDelta": [96, 96]},
                          {"type": "Image", "sprite": icon, "raycastTarget": False}])])
    coin, star = plate("Coin", 40, "Icon:4207"), plate("Star", 500, "Icon:4208")
    return node("Top", [stretch()], [coin, star,
        node("Text_CoinNum", [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                               "anchoredPosition": [152, -56], "sizeDelta": [300, 88]},
                              {"type": "Text", "fontSize": HEADING, "color": INK, "alignment": "MiddleLeft", "raycastTarget": False}]),
        node("Text_StarNum", [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                               "anchoredPosition": [612, -56], "sizeDelta": [300, 88]},
                              {"type": "Text", "fontSize": HEADING, "color": INK, "alignment": "MiddleLeft", "raycastTarget": False}])])


def room_screen(name, extra=()):
    back = node("BtnClose", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                              "anchoredPosition": [40, 64], "sizeDelta": [132, 132]},
                             {"type": "Image", "sprite": "Game:btn_return"}, {"type": "Button"}])
    return node(name, [stretch(), {"type": name}], [node("Offset", [stretch()], [counts_top(), back, *extra])])


def farm_screen():
    hand = image("shouzhi", (0, 0), (120, 150), "Figures:street_hand", active=False)
    hand["components"][0]["pivot"] = [0.3, 1]
    return room_screen("UIFarmPanel", [hand])


def crop_row():
    return node("Item", [rect((0, 0), (860, 170)), {"type": "Image", "sprite": "Game:row_bg", "imageType": "Sliced"},
                         {"type": "Button"}, {"type": "FarmBeginClone"}], [
        image("IconBg", (-340, 0), (140, 140), "Game:cell_bg", sliced=True),
        image("Icon", (-340, 4), (120, 120), "Icon:4001"),
        text("Text_Name", (-90, 30), (320, 56), HEADING, INK, "MiddleLeft"),
        text("Text_Time", (-90, -34), (320, 48), CAPTION, WOOD, "MiddleLeft"),
        text("Label", (200, 30), (220, 48), CAPTION, WOOD, "MiddleCenter", key="5281"),
        image("NumBg", (200, -30), (120, 60), "Game:badge_bg", sliced=True, children=[
            text("Text_Num", (0, 0), (110, 52), NUMBER, CREAM)]),
        image("Cur", (0, 0), (860, 170), "Game:cell_cur", sliced=True, active=False),
        image("BgMask", (0, 0), (860, 170), "Game:row_mask", sliced=True, active=False),
    ], active=False)


def farm_begin():
    hand = image("shouzhi", (330, 380), (120, 150), "Figures:street_hand", active=False)
    return popup("UIFarmBeginPanel", "UIFarmBeginPanel", (1000, 1500), "5001", [
        text("Text_Name", (0, 640), (640, 80), HEADING, INK),
        text("Text_NumTip", (-220, 560), (420, 50), BODY, INK, "MiddleLeft"),
        text("Text_MonkNum", (220, 560), (420, 50), BODY, INK, "MiddleRight"),
        text("Caption", (0, 490), (860, 50), CAPTION, WOOD, key="5125"),
        scroll("Scroll View", (0, -40), (900, 980), "Content", spacing=16),
        crop_row(),
        button("BtnGrowup", (0, -620), (300, 110), GREEN_M, "5123"),
        hand,
    ])


def blueprint_row():
    return node("BlueprintClone", [rect((0, 0), (200, 250)), {"type": "Image", "sprite": "Game:row_bg", "imageType": "Sliced"},
                                   {"type": "Button"}, {"type": "BlueprintClone"}], [
        image("IconBg", (0, 40), (140, 140), "Game:cell_bg", sliced=True),
        image("Icon", (0, 44), (120, 120), "Icon:4105"),
        text("Text_Name", (0, -58), (190, 44), CAPTION, INK),
        text("Text_Time", (0, -98), (190, 40), 26, WOOD),
        image("Cur", (0, 0), (200, 250), "Game:cell_cur", sliced=True, active=False),
        image("BgMask", (0, 0), (200, 250), "Game:row_mask", sliced=True, active=False),
    ], active=False)


def need_row():
    return node("StudioNeedClone", [rect((0, 0), (150, 190)), {"type": "StudioNeedClone"}], [
        image("IconBg", (0, 22), (140, 140), "Game:cell_bg", sliced=True),
        image("Icon", (0, 26), (120, 120), "Icon:4101"),
        text("Text_Num", (0, -74), (150, 40), CAPTION, INK),
    ], active=False)


def studio_work():
    amount = group("Amount", (0, -260), (860, 110), [
        button("BtnSub", (-370, 0), (90, 90), RED_S, None, children=[text("Sign", (0, 4), (80, 80), 56, CREAM, value="-")]),
        image("NumSlider", (0, 0), (560, 44), "Game:bar_fill", sliced=True, imageType="Filled", fillMethod="Horizontal",
              fillAmount=0.0),
        node("NumScrollbar", [rect((0, 0), (560, 44)), {"type": "Image", "sprite": "Game:bar_bg", "imageType": "Sliced", "color": "#FFFFFF80"},
                              {"type": "Scrollbar", "handleRect": "Handle", "size": 0.0, "numberOfSteps": 2}],
             [image("Handle", (0, 0), (52, 64), "Game:slider_knob", tap=True)]),
        button("BtnAdd", (370, 0), (90, 90), RED_S, None, children=[text("Sign", (0, 4), (80, 80), 56, CREAM, value="+")]),
        text("TextNum", (0, 70), (560, 50), BODY, INK),
    ])
    return popup("UIStudioWorkPanel", "UIStudioWorkPanel", (1000, 1560), None, [
        button("BtnUp", (318, 640), (264, 100), GREEN_M, "5185", font=34),
        scroll("Blueprints", (0, 460), (920, 280), "BlueprintContent", horizontal=True, spacing=16, padding=(16, 16, 0, 0)),
        blueprint_row(),
        text("Caption", (-300, 280), (300, 48), CAPTION, WOOD, "MiddleLeft", key="5174"),
        text("Text_des", (0, 200), (860, 110), BODY, INK, "UpperLeft", wrap=True),
        text("Text_needAtt", (-220, 110), (420, 50), BODY, INK, "MiddleLeft"),
        text("Text_monkNum", (0, 50), (860, 50), CAPTION, WOOD, "MiddleLeft"),
        text("NeedCaption", (-300, -10), (300, 48), CAPTION, WOOD, "MiddleLeft", key="5172"),
        row_list("StudioNeedContent", (0, -110), (860, 190)),
        need_row(),
        amount,
        text("TextTime", (0, -390), (860, 50), BODY, INK),
        button("BtnGo", (0, -560), (300, 110), RED_M, "5178"),
    ])


# HUD widgets: each over its anchor, drawn on the kit's small plate.

def timer_plate(name, width, children, active=False):
    return image(name, (0, 0), (width, 72), "Game:hud_plate", sliced=True, active=active, children=children)


def time_text():
    return text("text_time", (0, 0), (200, 56), NUMBER, CREAM)


def ready_mark(name, key, active=False):
    return image(name, (0, 20), (200, 112), "Game:hud_ready", sliced=True, active=active, children=[
        image("Seal", (-58, 6), (72, 72), "Game:hud_ok"),
        text("Text", (30, 6), (120, 56), CAPTION, CREAM, key=key)])


def tap_area(name, size, with_video=False):
    kids = [image("Film", (size[0] / 2 - 6, 0), (52, 52), "Game:mark_video")] if with_video else []
    return node(name, [rect((0, 0), size), {"type": "Image", "color": "#FFFFFF01"}, {"type": "Button"}], kids)


def widget(name, component, fields, children, size=(280, 120)):
    return node(name, [rect((0, 0), size, pivot=[0.5, 0]), {"type": component, **fields}], children, active=False)


def hud_widgets():
    tower = widget("Hud_tower", "HudTower",
                   {"doing": "doing", "ok": "ok", "beforeDoing": "beforeDoing", "red": "beforeDoing/red",
                    "text_time": "doing/text_time", "btn": "btn", "m_offset": [0, 0, 0]}, [
        timer_plate("doing", 280, [text("text_time", (0, 0), (260, 56), 28, CREAM)]),
        ready_mark("ok", "5218"),
        timer_plate("beforeDoing", 200, [text("Text", (0, 0), (180, 56), 28, CREAM, key="5029"),
                                         image("red", (112, 30), (44, 44), "Game:red_dot", active=False)]),
        tap_area("btn", (280, 72), with_video=True),
    ])
    monk = widget("Hud_monk", "HudMonk", {"doing": "doing", "text_time": "doing/text_time", "btn": "btn",
                                           "m_offset": [0, 0.4, 0]}, [
        timer_plate("doing", 200, [image("Zz", (-80, 16), (56, 56), "Game:hud_sleep"), time_text()]),
        tap_area("btn", (200, 72)),
    ], size=(200, 80))
    room = widget("Hud_room", "HudRoom", {"farmRoom": "farmRoom", "room5": "room5", "room7": "room7", "room8": "room8"}, [
        ready_mark("farmRoom", "5217"), ready_mark("room5", "5218"), ready_mark("room7", "5219"), ready_mark("room8", "5220"),
    ], size=(200, 112))

    def room_view_timer(name, component, ready_key):
        return widget(name, component, {"doing": "doing", "ok": "ok", "text_time": "doing/text_time", "btn_ad": "btn_ad",
                                        "m_offset": [0, 0, 0]}, [
            timer_plate("doing", 220, [time_text()]),
            ready_mark("ok", ready_key),
            tap_area("btn_ad", (220, 72), with_video=True),
        ], size=(220, 112))

    return [tower, monk, room_view_timer("Hud_farm", "HudFarm", "5217"), room,
            room_view_timer("Hud_workBench", "HudWorkbench", "5220")]


HUD_KINDS = [("Hud_tower", "ParentTower"), ("Hud_monk", "ParentMonk"), ("Hud_farm", "ParentFarm"),
             ("Hud_room", "ParentRoom"), ("Hud_workBench", "ParentWorkbench")]


def add_hud_widgets():
    path = PREFAB / "UIHudPanel.json"
    hud = json.loads(path.read_text())
    templates = next(c for c in hud["children"] if c["name"] == "Templates")
    made = {w["name"]: w for w in hud_widgets()}
    # Each widget keeps its place among the templates (the rescue widget, written by the screens'
    # generator, stays after ours); only a widget the file lacks goes at the end.
    kept = [made.pop(c["name"], c) for c in templates["children"]]
    templates["children"] = kept + list(made.values())
    parents = {name for _, name in HUD_KINDS}
    # The parents come before the bubbles' and bars' own, so those are drawn over them.
    rest = [c for c in hud["children"] if c["name"] not in parents and c["name"] != "Templates"]
    hud["children"] = [templates] + [node(name, [stretch()]) for _, name in HUD_KINDS] + rest
    panel = next(c for c in hud["components"] if c["type"] == "UIHudPanel")
    for template, parent in HUD_KINDS:
        panel[template] = "Templates/" + template
        panel[parent] = parent
    return hud


def panels():
    return {
        "UIChooseMonkPanel": choose_monk(),
        "UIDutyChooseMonkPanel": duty_choose_monk(),
        "UIDutyEndPanel": duty_end(),
        "UIADDutyGetRewardPanel": video_offer("UIADDutyGetRewardPanel", "5287", "5286", "5076", "Game:hud_ok"),
        "UIFarmPanel": farm_screen(),
        "UIFarmBeginPanel": farm_begin(),
        "UIFarmGrowUpPanel": level_up("UIFarmGrowUpPanel", "5123", "5129"),
        "UIADGetFarmRewardPanel": video_offer("UIADGetFarmRewardPanel", "5054", "5055", "5038", "Icon:4001"),
        "UIStudioPanel": room_screen("UIStudioPanel"),
        "UIStudioWorkPanel": studio_work(),
        "UIWorkbenchGrowUpPanel": level_up("UIWorkbenchGrowUpPanel", "5185", "5173"),
        "UIADGetStudioRewardPanel": video_offer("UIADGetStudioRewardPanel", "5288", "5289", "5076", "Icon:4105"),
        "UIWakeUpMonkPanel": wake_up_one(),
        "UIMonkWakeUpAllByADPanel": video_offer("UIMonkWakeUpAllByADPanel", "5214", "5215", "5216", "Game:hud_sleep"),
        "UIHudPanel": add_hud_widgets(),
    }


def main():
    for name, tree in panels().items():
        (PREFAB / (name + ".json")).write_text(json.dumps(tree, indent=2, ensure_ascii=False) + "\n")
        print("wrote", name)


if __name__ == "__main__":
    main()

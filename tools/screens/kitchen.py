"""The kitchen's screens: the cooking places and cookbook, the offer of one more place,
and the meal that wakes a resting monk."""
from kit import (CREAM, INK, WOOD, backdrop, button, close_seal, frame, image, inset, item_cell, node, panel, rect,
                 row_layout, stretch, text, title_board)

PLACE = (280, 270)
DISH = (200, 190)


def food_clone():
    return node("FoodClone", rect((0, 0), PLACE), image("Game:row_bg", sliced=True), {"type": "FoodClone"},
                children=[
                    node("Icon", rect((0, 58), (120, 120)), image(tap=False)),
                    node("InfoBg", rect((0, -30), (240, 48)), image("Game:bar_bg", sliced=True, tap=False),
                         children=[text("Text_Time", (0, 0), (220, 44), font=30, color=INK),
                                   text("Text_Ok", (0, 0), (220, 44), font=30, color=INK, key="5219"),
                                   text("Text_Wait", (0, 0), (220, 44), font=30, color=WOOD, key="5152")]),
                    button("BtnGet", (0, -94), "btn_red_s", size=(220, 72), key="5209", label_font=32),
                    button("BtnAD", (0, -94), "btn_green_s", size=(220, 72), key="5076", label_font=32),
                    button("Unlock", (0, 0), "btn_green_m", size=(250, 240), key="5159", label_font=36),
                ], active=False)


def cook_book_clone():
    return node("CookBookClone", rect((0, 0), DISH), image("Game:row_bg", sliced=True), {"type": "Button"},
                {"type": "CookBookClone"},
                children=[
                    node("BgMask", inset(6, 6, 6, 6), image("Game:cell_bg", sliced=True, color="#A39A8E", tap=False)),
                    node("Icon", rect((0, 30), (120, 120)), image(tap=False)),
                    text("Text_Name", (0, -48), (190, 40), font=30),
                    text("Text_Time", (0, -78), (190, 34), font=26, color=WOOD),
                    node("Cur", stretch(), image("Game:cell_cur", sliced=True, tap=False), active=False),
                ], active=False)


def need_clone():
    return node("NeedClone", rect((0, 0), (170, 190)), {"type": "NeedClone"},
                children=[node("Bg", rect((0, 22), (140, 140)), image("Game:cell_bg", sliced=True, tap=False)),
                          node("Icon", rect((0, 22), (120, 120)), image(tap=False)),
                          text("Text_Num", (0, -74), (170, 40), font=30)],
                active=False)


def ui_kitchen_panel():
    return panel("UIKitchenPanel",
                 node("Mask", stretch(), image(color="#3B2A20A6")),
                 node("Offset", stretch(), children=[
                     frame((1000, 1760)),
                     title_board(880, key="5261"),
                     close_seal((456, 836)),
                     row_layout("FoodContent", (0, 520), (880, 560), cell=PLACE, columns=3),
                     node("Rule1", rect((0, 225), (880, 44)), image("Game:bar_bg", sliced=True, tap=False),
                          children=[text("Text", (0, 0), (860, 44), font=30, color=WOOD, key="5153")]),
                     row_layout("CookBookContent", (0, -100), (860, 612), cell=DISH, spacing=16, columns=4),
                     node("Rule2", rect((0, -440), (880, 44)), image("Game:bar_bg", sliced=True, tap=False),
                          children=[text("Text", (0, 0), (860, 44), font=30, color=WOOD, key="5154")]),
                     row_layout("NeedContent", (-180, -580), (530, 190), cell=(170, 190), columns=3),
                     text("Text_des", (250, -580), (360, 190), font=30, color=INK, align="MiddleLeft", wrap=True),
                     button("BtnUp", (-200, -780), "btn_green_m", size=(300, 124), key="5150", label_font=30),
                     button("BtnGo", (200, -780), "btn_red_m", key="5158"),
                     food_clone(),
                     cook_book_clone(),
                     need_clone(),
                 ]))


def ui_kitchen_add_site_panel():
    return panel("UIKitchenAddSitePanel",
                 backdrop(),
                 node("Offset", stretch(), children=[
                     frame((760, 560)),
                     title_board(280, key="5159"),
                     close_seal((336, 236)),
                     node("Icon", rect((0, 90), (120, 120)), image("Icon:4217", tap=False)),
                     text("Text_Des", (0, -50), (620, 120), key="5160", wrap=True),
                     button("BtnAD", (0, -190), "btn_green_m", key="5038"),
                 ]))


def ui_monk_eat_panel():
    return panel("UIMonkEatPanel",
                 node("Mask", stretch(), image(color="#3B2A20A6")),
                 node("Offset", stretch(), children=[
                     frame((860, 1220)),
                     title_board(610, key="5140"),
                     close_seal((386, 566)),
                     node("Model", rect((0, 230), (400, 420))),
                     node("Icon", rect((250, 90), (120, 120)), image("Icon:4217", tap=False)),
                     text("Text_Name", (0, -20), (700, 60), font=44),
                     text("Text_Des", (0, -110), (720, 110), wrap=True),
                     text("Text_Need", (0, -200), (700, 44), font=30, color=WOOD, key="5142"),
                     row_layout("Content", (0, -310), (480, 140), columns=3),
                     item_cell("Item", active=False),
                     text("Text_Hint", (0, -420), (700, 40), font=30, color=WOOD, key="5144"),
                     button("BtnOk", (0, -520), "btn_red_m", key="5143"),
                 ]))


PANELS = [ui_kitchen_panel, ui_kitchen_add_site_panel, ui_monk_eat_panel]

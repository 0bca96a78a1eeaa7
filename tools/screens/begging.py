"""The begging screens: the map's markers and buttons, a spot's information, the speed-up
offer, the result, and the two preparations."""
from kit import (CREAM, INK, WOOD, backdrop, button, close_seal, frame, image, inset, item_cell, node, panel, rect,
                 row_layout, stretch, text, title_board)

CLEAR = "#FFF8EA00"  # a tap area that draws nothing


def hud_hint():
    """One slot's marker over its point of the map."""
    heads = node("heads", rect((16, 45), (380, 120)),
                 children=[node(str(i), rect((x, 0), (120, 120)), image(tap=False)) for i, x in enumerate((-125, 0, 125))])
    # The status line stands clear of the bubble's lower border, large enough to read on the map.
    info = node("info", rect((0, 110), (460, 250)), image("Game:hud_bubble", sliced=True, tap=False), children=[
        heads,
        node("doing", rect((-40, -52), (240, 50)), children=[text("Text", (0, 0), (240, 50), font=40, color=INK, key="5087")]),
        text("text_time", (135, -52), (110, 50), font=36, color=INK),
        node("ok", rect((16, -52), (340, 50)), children=[text("Text", (0, 0), (340, 50), font=40, color=INK, key="5221")]),
        node("btnAd", stretch(), image(color=CLEAR), {"type": "Button"}),
    ])
    info["scale"] = [0.75, 0.75, 1]
    return node("Hud_hint", rect((0, 0), (260, 120)), {"type": "HudHint"}, children=[
        node("btn", rect((0, -40), (240, 120)), image(color=CLEAR), {"type": "Button"}),
        node("namePlate", rect((0, -60), (240, 64)), image("Game:panel_title", sliced=True, tap=False),
             children=[text("text_name", (0, 0), (200, 56), font=30, color=CREAM)]),
        info,
        node("bgUnlock", rect((0, -130), (280, 64)), image("Game:btn_hui_s", sliced=True, tap=False),
             children=[text("text_starUnlock", (0, 0), (260, 56), font=26, color=CREAM)]),
        node("red", rect((112, -36), (44, 44)), image("Game:red_dot", tap=False)),
    ], active=False)


def ui_beg_panel():
    return panel("UIBegPanel",
                 node("ParentHint", stretch()),
                 hud_hint(),
                 node("Offset", stretch(), children=[
                     title_board(860, key="5252"),
                     close_seal((470, 860)),
                     button("BtnFreeBeg", (0, -850), "btn_red_m", key="5098"),
                 ]),
                 node("Mask", stretch(), image(color=CLEAR)))


def ui_beg_begin_panel():
    return panel("UIBegBeginPanel",
                 node("Mask", stretch(), image(color="#3B2A20A6")),
                 node("Offset", stretch(), children=[
                     frame((860, 1160)),
                     title_board(580, text_name="Text_Name"),
                     close_seal((386, 536)),
                     node("IconFrame", rect((0, 260), (660, 380)), image("Game:cell_bg", sliced=True, tap=False)),
                     node("Icon", rect((0, 260), (640, 360)), image(tap=False)),
                     text("Text_Des", (0, -10), (720, 140), wrap=True),
                     text("Text_Reward", (0, -120), (700, 44), font=30, color=WOOD, key="5223"),
                     row_layout("Content", (0, -240), (500, 140), columns=3),
                     item_cell("Item", active=False),
                     button("BtnOk", (0, -460), "btn_red_m", key="5252"),
                 ]))


def ui_beg_ad_panel():
    return panel("UIBegAdPanel",
                 backdrop(),
                 node("Offset", stretch(), children=[
                     frame((760, 560)),
                     title_board(280, key="5211"),
                     close_seal((336, 236)),
                     text("Text_Des", (0, 20), (620, 160), key="5212", wrap=True),
                     button("BtnAD", (0, -170), "btn_green_m", key="5213"),
                 ]))


def ui_beg_end_panel():
    return panel("UIBegEndPanel",
                 node("Mask", stretch(), image(color="#3B2A20A6")),
                 node("Offset", stretch(), children=[
                     frame((900, 1160)),
                     title_board(580, text_name="Text_Name"),
                     close_seal((406, 536)),
                     text("Text_Head", (0, 470), (760, 44), font=30, color=WOOD, key="5253"),
                     node("Model", rect((-250, 200), (240, 380))),
                     node("Model2", rect((0, 200), (240, 380))),
                     node("Model3", rect((250, 200), (240, 380))),
                     text("Text_Reward", (0, -60), (760, 44), font=30, color=WOOD, key="5225"),
                     row_layout("Content", (0, -180), (500, 140), columns=3),
                     item_cell("Item", active=False),
                     button("BtnOk", (-200, -440), "btn_red_m", key="5049"),
                     button("BtnAD", (200, -440), "btn_green_m", key="5050"),
                 ]))


def ready(name, slots, monks, solo):
    cells = []
    width = 170
    x0 = -(slots - 1) * width / 2
    for k in range(slots):
        x = x0 + k * width
        cells.append(node("Item%d" % (k + 1), rect((x, -40), (140, 140)), image("Game:cell_bg", sliced=True),
                          {"type": "Button"}, children=[node("Icon", rect((0, 0), (120, 120)), image(tap=False))]))
        cells.append(text("Text_Add%d" % (k + 1), (x, -130), (160, 40), font=30, color=WOOD))
    figures = [node("Model%d" % (k + 1), rect(((k - (monks - 1) / 2) * 260, 330), (240, 340))) for k in range(monks)]
    extra = []
    if solo:
        extra = [node("Reward", rect((0, -230), (700, 80)), children=[
            text("Caption", (-230, 0), (240, 60), font=30, color=WOOD, key="5223"),
            node("R1Icon", rect((-30, 0), (120, 120)), image(tap=False)),
            text("Text_Num1", (60, 0), (80, 50), font=30),
            node("R2Icon", rect((170, 0), (120, 120)), image(tap=False)),
            text("Text_Num2", (260, 0), (80, 50), font=30)])]
    return panel(name,
                 node("Mask", stretch(), image(color="#3B2A20A6")),
                 node("Offset", stretch(), children=[
                     frame((960, 1640)),
                     title_board(820, key="5098" if solo else "5252"),
                     close_seal((436, 776)),
                     *figures,
                     node("NamePlate", rect((0, 130), (560, 96)), image("Game:tips_bg", sliced=True, tap=False)),
                     text("Text_Name", (0, 130), (480, 60), font=44, color=CREAM),
                     text("Text_Carry", (0, 60), (760, 44), font=30, color=WOOD, key="5226"),
                     *cells,
                     *extra,
                     text("Text_Bag", (0, -310), (760, 44), font=30, color=WOOD, key="5099"),
                     node("Content", rect((0, -450), (820, 200)),
                          {"type": "GridLayoutGroup", "cellSize": [140, 140], "spacing": [20, 20],
                           "constraint": "FixedColumnCount", "constraintCount": 5}),
                     item_cell("Item", active=False),
                     text("Text_Score", (0, -620), (760, 50), font=36),
                     button("BtnOk", (0, -730), "btn_red_m", key="5056"),
                 ]))


def ui_beg_ready_panel():
    return ready("UIBegReadyPanel", 3, 3, False)


def ui_beg_ready_free_panel():
    return ready("UIBegReadyFreePanel", 4, 1, True)


PANELS = [ui_beg_panel, ui_beg_begin_panel, ui_beg_ad_panel, ui_beg_end_panel, ui_beg_ready_panel,
          ui_beg_ready_free_panel]

"""The farm store: three miner slots over the produce store, and its two small offers."""
from kit import (CREAM, INK, WOOD, backdrop, button, close_seal, frame, image, inset, item_cell, node, panel, rect,
                 row_layout, stretch, text, title_board)

ROLE_X = (-300, 0, 300)


def role(i, x):
    return node("role%d" % i, rect((x, 430), (260, 420)), image("Game:row_bg", sliced=True, tap=False), children=[
        node("Model", rect((0, 40), (220, 300))),
        node("Info", rect((0, -150), (240, 110)), children=[
            node("Image", rect((0, 20), (250, 54)), image("Game:bar_bg", sliced=True, tap=False), children=[
                text("Text_End", (0, 0), (244, 50), font=30, color=INK, key="5008"),
                text("Text_Time", (0, 0), (244, 50), font=30, color=INK)]),
            button(str(i), (0, -40), "btn_green_s", size=(200, 60), key="5221", label_font=28),
        ]),
    ], active=False)


def ui_form_panel():
    roles = [role(i, x) for i, x in enumerate(ROLE_X)]
    adds = [button("BtnAdd%d" % (i + 1), (x, 430), "btn_green_m", size=(240, 400), key="5231", label_font=30)
            for i, x in enumerate(ROLE_X)]
    cells = [item_cell("Cell%d" % k) for k in range(15)]
    return panel("UIFormPanel",
                 node("Mask", stretch(), image(color="#3B2A20A6")),
                 node("Offset", stretch(), children=[
                     frame((1000, 1700)),
                     title_board(850, key="5283"),
                     close_seal((456, 806)),
                     text("Text_Workers", (0, 700), (880, 44), font=30, color=WOOD, key="5006"),
                     node("RoleBtns", stretch(), children=adds),
                     node("Roles", stretch(), children=roles),
                     node("Slider", rect((-80, 150), (600, 44)), image("Game:bar_bg", sliced=True, tap=False), children=[
                         node("Fill", stretch(), {"type": "Image", "sprite": "Game:bar_fill", "imageType": "Filled",
                                                  "fillMethod": "Horizontal", "raycastTarget": False})]),
                     button("BtnSpeed", (330, 150), "btn_green_s", size=(220, 80), children=[
                         text("speedText", (0, 0), (200, 70), font=30, color=CREAM)]),
                     node("Store", stretch(), children=[
                         node("Content", rect((0, -270), (880, 660)), image("Game:cell_bg", sliced=True, tap=False),
                              children=[node("Items", rect((0, 0), (840, 620)),
                                             {"type": "GridLayoutGroup", "cellSize": [140, 140], "spacing": [20, 20],
                                              "constraint": "FixedColumnCount", "constraintCount": 5},
                                             children=cells)]),
                         node("CapacityPlate", rect((-250, 40), (360, 60)), image("Game:tips_bg", sliced=True, tap=False)),
                         text("Text_Capacity", (-250, 40), (340, 56), font=30, color=CREAM),
                         button("BtnUp", (250, 40), "btn_green_s", size=(280, 70), key="5010", label_font=30),
                         button("BtnClear", (-250, -700), "btn_green_m", key="5012"),
                         button("BtnGet", (250, -700), "btn_red_m", key="5004"),
                     ]),
                 ]))


def ui_farm_clear_panel():
    return panel("UIFarmClearPanel",
                 backdrop(),
                 node("Offset", stretch(), children=[
                     frame((760, 540)),
                     title_board(270, key="5002", text_name="Text_Title"),
                     close_seal((336, 226)),
                     text("Text_Des", (0, 20), (620, 160), key="5011", wrap=True),
                     button("BtnOk", (0, -160), "btn_red_m", key="5007"),
                 ]))


def ui_add_farm_speed_panel():
    return panel("UIAddFarmSpeedPanel",
                 backdrop(),
                 node("Offset", stretch(), children=[
                     frame((760, 540)),
                     title_board(270, key="5076", text_name="Text_Title"),
                     close_seal((336, 226)),
                     node("Icon", rect((0, 60), (120, 120)), image("Icon:4102", tap=False)),
                     button("BtnAD", (0, -150), "btn_green_m", key="5038"),
                 ]))


PANELS = [ui_form_panel, ui_farm_clear_panel, ui_add_farm_speed_panel]

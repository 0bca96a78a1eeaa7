"""The monks' screens of this set: gifts and the raise they bring, the rescue offer, and
the monk return."""
from kit import (CREAM, INK, WOOD, backdrop, button, close_seal, frame, image, inset, item_cell, node, panel, rect,
                 row_layout, stretch, text, title_board)


def ui_monk_bag_panel():
    return panel("UIMonkBagPanel",
                 node("Mask", stretch(), image(color="#3B2A20A6")),
                 node("Offset", stretch(), children=[
                     frame((900, 1100)),
                     title_board(550, key="5256"),
                     close_seal((406, 506)),
                     node("Content", rect((0, 160), (820, 460)),
                          {"type": "GridLayoutGroup", "cellSize": [140, 140], "spacing": [20, 20],
                           "constraint": "FixedColumnCount", "constraintCount": 5}),
                     item_cell("Item", active=False),
                     node("InfoPlate", rect((0, -200), (780, 180)), image("Game:cell_bg", sliced=True, tap=False)),
                     text("Text_Info", (0, -200), (740, 160), wrap=True),
                     button("BtnOk", (0, -420), "btn_red_m", key="5241"),
                 ]))


def ui_monk_up_panel():
    return panel("UIMonkUpPanel",
                 backdrop(),
                 node("Offset", stretch(), children=[
                     frame((760, 900)),
                     node("Rays", rect((0, 140), (600, 600)), image("Game:celebration_rays", tap=False),
                          {"type": "Celebration"}),
                     title_board(450),
                     close_seal((336, 406)),
                     node("Model", rect((0, 120), (360, 420))),
                     text("Text_Des", (0, -260), (660, 120), font=40, wrap=True),
                 ]))


def ui_save_monk_panel():
    return panel("UISaveMonkPanel",
                 backdrop(),
                 node("Offset", stretch(), children=[
                     frame((800, 760)),
                     title_board(380, key="5188"),
                     close_seal((356, 336)),
                     node("Icon", rect((0, 170), (120, 120)), image("Icon:head_11", tap=False)),
                     text("Text_Des", (0, 10), (680, 160), wrap=True),
                     node("NeedStar", rect((0, -120), (420, 70)), image("Game:bar_bg", sliced=True, tap=False), children=[
                         node("Star", rect((-150, 0), (64, 64)), image("Icon:4208", tap=False)),
                         text("Text_NeedStar", (40, 0), (280, 60), font=36)]),
                     button("BtnOk", (0, -260), "btn_red_m", key="5007"),
                 ]))


def ui_monk_return_panel():
    return panel("UIMonkReturnPanel",
                 node("BtnMask", stretch(), image(color="#3B2A20A6")),
                 node("Offset", stretch(), children=[
                     frame((800, 640)),
                     title_board(320, key="5257"),
                     close_seal((356, 276)),
                     text("Text_Des", (0, 40), (680, 200), key="5258", wrap=True),
                     button("BtnOK", (0, -190), "btn_red_m", key="5007"),
                 ]))


def hud_room12_save():
    """The rescue over the notice board of room 12, added to the HUD layer's templates."""
    return node("Hud_room12Save", rect((0, 0), (300, 160)), {"type": "HudRoom12Save"}, children=[
        node("doing", rect((0, 0), (280, 120)), image("Game:hud_bubble", sliced=True, tap=False), children=[
            text("Text", (10, 20), (240, 44), font=28, color=INK, key="5029"),
            text("text_time", (10, -22), (240, 44), font=30, color=INK)]),
        node("ok", rect((0, 0), (280, 120)), children=[
            button("btn_ok", (0, 0), "btn_red_s", size=(240, 90), key="5209", label_font=34),
            node("red", rect((110, 36), (44, 44)), image("Game:red_dot", tap=False))]),
        node("btn_ad", rect((0, -90), (10, 10)), {"type": "Button"}, active=False),
    ], active=False)


PANELS = [ui_monk_bag_panel, ui_monk_up_panel, ui_save_monk_panel, ui_monk_return_panel]

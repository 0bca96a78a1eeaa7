"""Where every piece of room equipment stands and how big its drawing is.

One entry per look family (a `spritename` without its level suffix). Sizes are world
units at PPU pixels a unit; every level of a family is drawn on the same canvas with the
same foot, so a slot keeps its footprint whatever level is bought. `at` is the suggested
base point in room-local units (origin at the room view's centre) for each scene room
and slot that shows the family. Guest-room pieces stand on the tile board instead: they
carry their footprint in tiles and are drawn in the board's slant.
"""

PPU = 128

# Tile board of the guest rooms: a tile's centre is at
# ((column - 0.58 row) x TILE_W - ox, row x TILE_H - oy).
TILE_W = 0.3305
TILE_H = 0.26
SHEAR = 0.58 * TILE_W  # x shift per row, toward the left as rows go back

# family: (kind, variant, size, mount, {(room, slot): (x, y)})
#   size: (w, h) in units; for "board" pieces (columns, rows, height): the footprint in
#         tiles and how high the piece rises above it, in units.
#   mount: "floor" stands on the floor, pivot at the foot's middle;
#          "wall" hangs on the back wall, pivot at its lower edge's middle;
#          "flat" covers the wall or floor panel, pivot at its lower edge's middle;
#          "board" stands on a guest room's tile board, pivot at its footprint's centre.
FAMILIES = {
    # Hall of the Heavenly Kings
    "room1_statue0": ("statue", "maitreya", (2.4, 3.0), "floor", {(1, 1): (0, 0.6)}),
    "room1_kings": ("kings", "four", (7.6, 3.0), "floor", {(1, 2): (0, 0.75)}),
    "room1_fencewest": ("fence", "west", (2.3, 0.9), "floor", {(1, 3): (-2.65, 0.05)}),
    "room1_fenceeast": ("fence", "east", (2.3, 0.9), "floor", {(1, 4): (2.65, 0.05)}),
    "room1_cushion1": ("cushion", "round", (0.9, 0.5), "floor", {(1, 5): (-1.1, -1.3)}),
    "room1_cushion2": ("cushion", "round", (0.9, 0.5), "floor", {(1, 6): (0, -1.3)}),
    "room1_cushion3": ("cushion", "round", (0.9, 0.5), "floor", {(1, 7): (1.1, -1.3)}),
    "room1_shrine": ("shrine", "cabinet", (1.2, 1.7), "floor", {(1, 8): (2.8, -1.7)}),
    "room1_window": ("window", "transom", (1.8, 1.0), "wall", {(1, 9): (-2.65, 3.8)}),
    "room1_candle": ("candle", "stand", (0.5, 1.3), "floor", {(1, 10): (-1.75, -0.4)}),
    "room1_lamp": ("lamp", "standing", (0.6, 1.8), "floor", {(1, 11): (1.75, -0.4)}),
    "room1_bonsai": ("bonsai", "stand", (0.9, 1.1), "floor", {(1, 12): (2.9, -3.4)}),
    "room1_vase": ("vase", "floor", (0.6, 1.1), "floor", {(1, 13): (-3.15, -1.6)}),
    "room1_wall": ("wall", "hall", (7.6, 4.6), "flat", {(1, 14): (0, 0.8)}),
    "room1_floor": ("floor", "hall", (7.6, 5.6), "flat", {(1, 15): (0, -4.8)}),
    # Guest rooms one and two (shared looks)
    "room2_bed": ("bed", "guest", (3, 5, 1.0), "board", {(2, 1): (0, 0), (3, 1): (0, 0)}),
    "room2_table": ("table", "dining", (3, 3, 0.75), "board", {}),
    "room2_chair": ("chair", "dining", (2, 2, 0.8), "board", {}),
    "room2_desk": ("desk", "writing", (3, 2, 0.75), "board", {}),
    "room2_armchair": ("armchair", "guest", (2, 2, 0.9), "board", {}),
    "room2_cabinet": ("cabinet", "wardrobe", (3, 2, 1.7), "board", {}),
    "room2_bookshelf": ("bookshelf", "guest", (3, 2, 1.6), "board", {}),
    "room2_lamp": ("lamp", "guest", (1, 1, 1.2), "board", {}),
    "room2_basin": ("basin", "stand", (2, 2, 0.9), "board", {}),
    "room2_screen": ("screen", "folding", (4, 1, 1.5), "board", {}),
    "room2_potted": ("potted", "guest", (1, 1, 0.9), "board", {}),
    "room2_floor": ("floor", "guest", (7.6, 5.6), "flat", {(2, 12): (0, -4.8), (3, 12): (0, -4.8)}),
    "room2_wall": ("wall", "guest", (7.6, 4.6), "flat", {(2, 13): (0, 0.8), (3, 13): (0, 0.8)}),
}
# The dormitory: ten sleeping places in two rows of five, on the platform at the back and
# on the floor before it, each row filled from the middle out so that a few monks spread
# across the room and all stand inside the view. A place lies along the pose its monk
# sleeps in: at the back along the guest beds' slant, the head up to the right; in front
# as the turned sleeper lies, the head up to the left (that row sits a little east and
# closer, so that its sleepers' heads and their widgets stay inside the view). Each is drawn round its monk's spot,
# the slot's point: `box` is what its canvas covers, in units from the spot, `middle` the
# mat's middle, `lean` how far its head end leans right (degrees), `size` its width and
# length.
DORM_ROWS = {
    "back": {"xs": (0.0, -1.3, 1.3, -2.6, 2.6), "y": 0.1, "box": (-0.56, -0.5, 0.8, 0.9), "middle": (0.12, 0.19),
             "lean": 40, "size": (0.66, 1.25)},
    "front": {"xs": (0.55, -0.65, 1.75, -1.85, 2.95), "y": -2.3, "box": (-1.16, -0.3, 0.42, 0.8),
              "middle": (-0.4, 0.25), "lean": -68, "size": (0.66, 1.35)},
}
# Families whose canvas holds its spot elsewhere than at the middle of its foot.
PIVOTS = {}
for i in range(10):
    row = DORM_ROWS["back" if i < 5 else "front"]
    x0, y0, x1, y1 = row["box"]
    family = f"room4_bed_{i:02d}"
    FAMILIES[family] = ("mat", f"dorm{i}", (round(x1 - x0, 3), round(y1 - y0, 3)), "floor",
                        {(4, i + 1): (row["xs"][i % 5], row["y"])})
    PIVOTS[family] = (round(-x0 / (x1 - x0), 4), round(-y0 / (y1 - y0), 4))


def dorm_row(family):
    """The row of the dormitory a sleeping place lies in."""
    return DORM_ROWS["back" if int(family[-2:]) < 5 else "front"]
FAMILIES.update({
    # Main hall
    "room5_shakyamuni": ("statue", "shakyamuni", (2.0, 2.9), "floor", {(5, 1): (0, 0.5)}),
    "room5_amitabha": ("statue", "amitabha", (1.8, 2.6), "floor", {(5, 2): (-2.55, 0.5)}),
    "room5_bhaisajya": ("statue", "bhaisajya", (1.8, 2.6), "floor", {(5, 3): (2.55, 0.5)}),
    "room5_ananda": ("disciple", "young", (0.8, 2.0), "floor", {(5, 4): (1.25, 0.2)}),
    "room5_kasyapa": ("disciple", "old", (0.8, 2.0), "floor", {(5, 5): (-1.25, 0.2)}),
    "room5_ritual": ("ritual", "set", (0.8, 0.8), "floor", {(5, 6): (-1.0, -1.3)}),
    "room5_drum": ("drum", "stand", (1.2, 1.4), "floor", {(5, 7): (2.75, -3.3)}),
    "room5_shrinemid": ("niche", "mid", (2.6, 4.0), "floor", {(5, 8): (0, 0.8)}),
    "room5_shrineleft": ("niche", "side", (2.3, 3.6), "floor", {(5, 9): (-2.55, 0.8)}),
    "room5_shrineright": ("niche", "side", (2.3, 3.6), "floor", {(5, 10): (2.55, 0.8)}),
    "room5_vases": ("vase", "pair", (1.0, 1.0), "floor", {(5, 11): (-2.85, -0.9)}),
    "room5_flowerpot": ("flowerpot", "hall", (0.8, 0.9), "floor", {(5, 12): (3.35, -0.2)}),
    "room5_potted": ("potted", "hall", (0.9, 1.3), "floor", {(5, 13): (-3.1, -3.3)}),
    "room5_candle": ("candle", "hall", (0.5, 1.2), "floor", {(5, 14): (-0.75, -0.3)}),
    "room5_lamp": ("lamp", "hall", (0.5, 1.2), "floor", {(5, 15): (0.75, -0.3)}),
    "room5_floor": ("floor", "mainhall", (7.6, 5.6), "flat", {(5, 16): (0, -4.8)}),
    "room5_wall": ("wall", "mainhall", (7.6, 4.6), "flat", {(5, 17): (0, 0.8)}),
    # Kitchen (scene room 7)
    "room6_cooktop_1": ("stove", "hearth", (2.4, 1.9), "floor", {(7, 1): (-2.4, 0.5)}),
    "room6_table_1": ("diningset", "a", (2.0, 1.3), "floor", {(7, 2): (-1.6, -1.9)}),
    "room6_table_2": ("diningset", "b", (2.0, 1.3), "floor", {(7, 3): (1.6, -1.9)}),
    "room6_table_3": ("diningset", "c", (2.0, 1.3), "floor", {(7, 4): (-1.6, -3.9)}),
    "room6_table_4": ("diningset", "d", (2.0, 1.3), "floor", {(7, 5): (1.6, -3.9)}),
    "room6_ricejar_1": ("jar", "rice", (0.8, 0.9), "floor", {(7, 6): (0.45, 0.5)}),
    "room6_vegrack_1": ("rack", "vegetables", (1.2, 1.7), "floor", {(7, 7): (1.85, 0.6)}),
    "room6_bowlrack_1": ("rack", "bowls", (0.9, 1.6), "floor", {(7, 8): (3.25, 0.6)}),
    "room6_watervat_1": ("jar", "water", (0.9, 0.8), "floor", {(7, 9): (-3.3, -0.5)}),
    "room6_floor_1": ("floor", "kitchen", (7.6, 5.6), "flat", {(7, 10): (0, -4.8)}),
    "room6_wall_1": ("wall", "kitchen", (7.6, 4.6), "flat", {(7, 11): (0, 0.8)}),
    # Patriarch hall (scene room 9)
    "room7_bodhidharma": ("statue", "bodhidharma", (1.7, 2.6), "floor", {(9, 1): (0, 0.5)}),
    "room7_huineng": ("statue", "huineng", (1.6, 2.4), "floor", {(9, 2): (-2.4, 0.5)}),
    "room7_baizhang": ("statue", "baizhang", (1.6, 2.4), "floor", {(9, 3): (2.4, 0.5)}),
    "room1_cushion": ("cushion", "round", (0.9, 0.5), "floor", {(9, 4): (0, -1.3), (11, 2): (0, -1.6)}),
    "room7_lampstand": ("lamp", "stand", (0.5, 1.5), "floor", {(9, 5): (-1.3, -0.5)}),
    "room7_potted": ("potted", "patriarch", (0.9, 1.2), "floor", {(9, 6): (3.2, -1.5)}),
    "room7_vase": ("vase", "floor", (0.6, 1.1), "floor", {(9, 7): (-3.2, -1.5)}),
    "room7_shrine": ("niche", "mid", (2.2, 3.5), "floor", {(9, 8): (0, 0.8)}),
    "room7_glasslamp": ("lamp", "glass", (0.5, 1.5), "floor", {(9, 9): (1.3, -0.5)}),
    "room7_floor": ("floor", "hall", (7.6, 5.6), "flat", {(9, 10): (0, -4.8)}),
    "room7_wall": ("wall", "hall", (7.6, 4.6), "flat", {(9, 11): (0, 0.8)}),
    # Sangharama hall (scene room 11)
    "room8_qielan": ("guardian", "qielan", (1.8, 2.9), "floor", {(11, 1): (0, 0.6)}),
    "room8_lampstand": ("lamp", "stand", (0.5, 1.5), "floor", {(11, 3): (-1.55, -0.5)}),
    "room8_shrine": ("altar", "offering", (2.0, 1.0), "floor", {(11, 4): (0, -0.1)}),
    "room8_teatable": ("teatable", "tea", (1.2, 0.9), "floor", {(11, 5): (2.6, -2.8)}),
    "room8_vase": ("vase", "floor", (0.6, 1.1), "floor", {(11, 6): (-3.2, -0.5)}),
    "room8_donationbox": ("donation", "box", (0.9, 0.8), "floor", {(11, 7): (1.5, -0.8)}),
    "room8_potted": ("potted", "guardian", (0.9, 1.2), "floor", {(11, 8): (3.2, -0.6)}),
    "room8_floor": ("floor", "hall", (7.6, 5.6), "flat", {(11, 9): (0, -4.8)}),
    "room8_wall": ("wall", "hall", (7.6, 4.6), "flat", {(11, 10): (0, 0.8)}),
})
# Side courtyard: eight retainers' beds in two rows of four, the outer ones inside the view.
for i in range(8):
    x = (-2.48, -0.83, 0.83, 2.48)[i % 4]
    y = 0.2 if i < 4 else -1.7
    FAMILIES[f"room12_bed{i + 1}"] = ("bed", "retainer", (1.7, 1.3), "floor", {(12, i + 1): (x, y)})
# Sutra library (scene room 13)
for i in range(6):
    x = -2.4 + 2.4 * (i % 3)
    y = -1.0 if i < 3 else -2.9
    FAMILIES[f"room9_desk{i + 1}"] = ("sutradesk", "copy", (1.6, 1.0), "floor", {(13, i + 1): (x, y)})
FAMILIES.update({
    "room9_bookcaseleft": ("bookcase", "left", (2.0, 3.4), "floor", {(13, 7): (-2.7, 0.75)}),
    "room9_bookcaseright": ("bookcase", "right", (2.0, 3.4), "floor", {(13, 8): (2.7, 0.75)}),
    "room9_lampstand": ("lamp", "stand", (0.5, 1.5), "floor", {(13, 9): (3.45, -1.9)}),
    "room9_woodtable": ("table", "altar", (1.7, 1.0), "floor", {(13, 10): (0, 0.6)}),
    "room9_brushpot": ("brushpot", "jar", (0.6, 0.9), "floor", {(13, 11): (-1.15, 0.3)}),
    "room9_censer": ("censer", "tripod", (0.7, 0.9), "floor", {(13, 12): (1.15, 0.3)}),
    "room9_floor": ("floor", "library", (7.6, 5.6), "flat", {(13, 13): (0, -4.8)}),
    "room9_wall": ("wall", "library", (7.6, 4.6), "flat", {(13, 14): (0, 0.8)}),
})


# Air round a board piece's footprint, in units, so that its outline is not cut.
BOARD_MARGIN = 0.06


def canvas(family):
    """(width, height) in units and the pivot (fractions from the lower left)."""
    _, _, size, mount, _ = FAMILIES[family]
    if mount != "board":
        return size, PIVOTS.get(family, (0.5, 0.0))
    columns, rows, rise = size
    width = columns * TILE_W + rows * SHEAR + 2 * BOARD_MARGIN
    depth = rows * TILE_H
    height = depth + rise + 2 * BOARD_MARGIN
    return (round(width, 3), round(height, 3)), (0.5, round((depth / 2 + BOARD_MARGIN) / height, 4))


def pixels(family):
    (w, h), _ = canvas(family)
    return round(w * PPU), round(h * PPU)

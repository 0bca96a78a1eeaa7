"""What one drawing of a look needs to know: its family, kind and variant, its level
among the family's levels, and its canvas."""
import layout


class Look:
    def __init__(self, family, level, levels):
        kind, variant, size, mount, _ = layout.FAMILIES[family]
        self.family, self.kind, self.variant, self.mount = family, kind, variant, mount
        self.level, self.levels = level, levels
        (w, h), self.pivot = layout.canvas(family)
        self.w, self.h = round(w * layout.PPU), round(h * layout.PPU)
        self.board = size if mount == "board" else None

    @property
    def name(self):
        return f"{self.family}_{self.level}"

    @property
    def tier(self):
        """0 (the poorest) to 4 (the finest): families of three levels take 0, 2 and 4."""
        return round((self.level - 1) * 4 / (self.levels - 1)) if self.levels > 1 else 4

    def pick(self, choices):
        """The entry for this level from a list of five (one per tier)."""
        return choices[self.tier]

    # --- the board slant of the guest rooms ----------------------------------------
    def board_frame(self):
        """For a board piece: the footprint's front-left corner (x, y) in pixels, its
        front width, and the shift (dx, dy) from the front edge to the back edge."""
        columns, rows, _ = self.board
        ppu = layout.PPU
        dx, dy = -rows * layout.SHEAR * ppu, -rows * layout.TILE_H * ppu
        front_w = columns * layout.TILE_W * ppu
        cx, cy = self.w * self.pivot[0], self.h * (1 - self.pivot[1])
        return (cx - front_w / 2 - dx / 2, cy - dy / 2), front_w, (dx, dy)

    @property
    def rise(self):
        return self.board[2] * layout.PPU

"""Checks that each standing building hides its ruined lot: wherever the ruin paints the
ground, the building raised over it must be opaque, or the ruin would show through or
peek out round it once the step is built."""
import random
import struct
import subprocess
import zlib

import buildings
import ruins
from kit import Canvas

CHECK_PPU = 40


def rgba_rows(png):
    """The rows of an 8-bit RGBA PNG as lists of (r, g, b, a), as rsvg-convert writes them."""
    assert png[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat, width = 8, b"", 0
    while pos < len(png):
        length, kind = struct.unpack(">I4s", png[pos:pos + 8])
        data = png[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", data[:10])
            assert depth == 8 and colour == 6, "an 8-bit RGBA image"
        elif kind == b"IDAT":
            idat += data
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 4
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = prev[i]
            c = prev[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return rows


def alpha(svg_text):
    png = subprocess.run(["rsvg-convert"], input=svg_text.encode(), capture_output=True, check=True).stdout
    return [bytes(row[3::4]) for row in rgba_rows(png)]


def check_ruins_hidden():
    faults = []
    for make, _, _ in buildings.SITES:
        b = make()
        standing = Canvas(-b.w / 2, 0, b.w, b.h, CHECK_PPU, "")
        buildings.standing(standing, b, random.Random(b.name))
        ruin = Canvas(-b.w / 2, 0, b.w, b.h, CHECK_PPU, "")
        ruins.ruin_of(b)(ruin, b, random.Random(b.name + " ruin"))
        over, under = alpha(standing.svg()), alpha(ruin.svg())
        bare = [(x, y) for y, (o, u) in enumerate(zip(over, under)) for x in range(len(o)) if u[x] > 60 and o[x] < u[x] - 25]
        if bare:
            xs, ys = [p[0] for p in bare], [p[1] for p in bare]
            faults.append(f"{b.name}: its ruin shows at {len(bare)} pixels, x {min(xs) / CHECK_PPU - b.w / 2:.2f}.."
                          f"{max(xs) / CHECK_PPU - b.w / 2:.2f}, y {b.h - max(ys) / CHECK_PPU:.2f}..{b.h - min(ys) / CHECK_PPU:.2f}")
    return faults

#!/usr/bin/env python3
"""Draws the start of the game and films the intro.

    make_intro.py art              the loading screen's drawings into assets/StyleKit/Loading
    make_intro.py movies [GROUP…]  the intro clips of the groups (all five when none is named)
                                   into assets/Video (needs ffmpeg)
    make_intro.py sheet OUT.png    frames of the movie side by side, to look at

The movie is 917 frames at 24 fps (38.2 s), 540 x 960, silent, VP9 in WebM. The clips
share every frame but the ending, which shows their group's name board, among the groups
whose hall plaque reads alike, so those frames are drawn once for each plaque. Frames are
rasterised with rsvg-convert.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import intro_art as art  # noqa: E402

ROOT = art.ROOT
RATE = 24
FRAMES = round(art.LENGTH * RATE)
WORKERS = 3


def rasterise(svg_text, png):
    subprocess.run(["rsvg-convert", "--format", "png", "--output", str(png)], input=svg_text.encode(), check=True)


def write_art():
    out = art.KIT / "Loading"
    out.mkdir(parents=True, exist_ok=True)
    drawings = {"loading_bg": art.loading_background(), "load_track": art.load_track(), "load_fill": art.load_fill(),
                "load_glow": art.load_glow()}
    for group in art.GROUPS:
        drawings[f"logo_{group}"] = art.logo(group)
    for name, text in drawings.items():
        (out / f"{name}.svg").write_text(text)
    manifest = {"sprites": [{"name": name} for name in drawings]}
    (out / "atlas.json").write_text(json.dumps(manifest, indent=2, ensure_ascii=False) + "\n")


def render_frames(folder, group, indices):
    def one(i):
        png = folder / f"{i:04d}.png"
        rasterise(art.frame(i / RATE, group), png)
    with ThreadPoolExecutor(WORKERS) as pool:
        list(pool.map(one, indices))


def encode(frames, out):
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-framerate", str(RATE), "-i", str(frames / "%04d.png"),
                    "-an", "-c:v", "libvpx-vp9", "-pix_fmt", "yuv420p", "-b:v", "0", "-crf", "42",
                    "-deadline", "good", "-cpu-used", "4", "-row-mt", "1", "-threads", "2", "-g", "48",
                    str(out)], check=True)


def write_movies(groups):
    video = ROOT / "assets" / "Video"
    video.mkdir(parents=True, exist_ok=True)
    shared_until = int(art.LOGO_FROM * RATE)
    with tempfile.TemporaryDirectory() as tmp:
        shared = {}  # plaque text -> folder of the frames before the ending
        for group in groups:
            plaque = art.GROUPS[group]["plaque"]
            if plaque not in shared:
                shared[plaque] = Path(tmp) / f"shared_{len(shared)}"
                shared[plaque].mkdir()
                render_frames(shared[plaque], group, range(shared_until))
            frames = Path(tmp) / group
            frames.mkdir()
            for i in range(shared_until):
                os.link(shared[plaque] / f"{i:04d}.png", frames / f"{i:04d}.png")
            render_frames(frames, group, range(shared_until, FRAMES))
            encode(frames, video / f"intro_{group}.webm")
            shutil.rmtree(frames)


def write_sheet(out, times):
    with tempfile.TemporaryDirectory() as tmp:
        for k, (t, group) in enumerate(times):
            rasterise(art.frame(t, group), Path(tmp) / f"{k:02d}.png")
        columns = 4
        rows = (len(times) + columns - 1) // columns
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-i", str(Path(tmp) / "%02d.png"), "-vf",
                        f"scale=270:480,tile={columns}x{rows}", "-frames:v", "1", str(out)], check=True)


def main():
    what = sys.argv[1] if len(sys.argv) > 1 else ""
    if what == "art":
        write_art()
    elif what == "movies":
        unknown = [g for g in sys.argv[2:] if g not in art.GROUPS]
        if unknown:
            sys.exit(f"no language group {', '.join(unknown)}; the groups are {', '.join(art.GROUPS)}")
        write_movies(sys.argv[2:] or list(art.GROUPS))
    elif what == "sheet":
        times = [(float(t), "ch") for t in (sys.argv[3:] or [0.8, 4, 8, 12, 15.6, 18, 21, 24, 27, 29, 31, 33.5])]
        write_sheet(sys.argv[2], times)
    elif what == "endings":
        write_sheet(sys.argv[2], [(37, g) for g in art.GROUPS])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()

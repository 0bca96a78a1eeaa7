#!/usr/bin/env python3
"""Writes the tests' small clips into tests/engine/fixtures/Video (VP9 in WebM, 24 fps):

- steps.webm: 48 frames of 32 x 32, lossless, a key frame every 12 frames. Frame i is
  one flat colour whose red is 10 + 5 i, green 200 - 4 i and blue 60 (i < 24) or 180,
  so that a test can tell every frame from its neighbours after a seek.
- frames_35.webm, frames_36.webm: 35 and 36 frames of 16 x 16 (1.458 s and 1.5 s),
  either side of a half second, for rounding a clip's length.
- rows_420.webm: 12 frames of 28 x 48 sampled 4:2:0 as the intro is, its width (like the
  intro's 540) not a whole number of the converter's 16-pixel vector steps, whose vector
  code then writes past a row packed tight.
"""
import subprocess
from pathlib import Path

RATE = 24
OUT = Path(__file__).resolve().parents[2] / "tests/engine/fixtures/Video"


def colour(i):
    return (10 + 5 * i, 200 - 4 * i, 60 if i < 24 else 180)


def encode(out, width, height, colours, sampling="yuv444p"):
    raw = b"".join(bytes(c) * (width * height) for c in colours)
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", f"{width}x{height}",
                    "-r", str(RATE), "-i", "-", "-an", "-c:v", "libvpx-vp9", "-lossless", "1", "-g", "12",
                    "-pix_fmt", sampling, "-threads", "2", str(out)], input=raw, check=True)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    encode(OUT / "steps.webm", 32, 32, [colour(i) for i in range(48)])
    for count in (35, 36):
        encode(OUT / f"frames_{count}.webm", 16, 16, [colour(i % 48) for i in range(count)])
    encode(OUT / "rows_420.webm", 28, 48, [colour(i) for i in range(12)], sampling="yuv420p")


if __name__ == "__main__":
    main()

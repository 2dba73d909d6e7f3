#!/usr/bin/env python3
"""Writes the programs' data files of our own into data/: Beep.wav (the
beep after a good card read) and the two tray icons, korvane.ico (hfdemo)
and 11.ico (trpdemo).  Only the standard library is used, and the output
is the same on every run, so the committed files can be checked with
`make_data.py --check`."""

import io
import math
import pathlib
import struct
import sys
import wave

DATA = pathlib.Path(__file__).resolve().parents[2] / "data"

# A short 2 kHz beep, 16-bit mono at 22050 Hz, with 5 ms ramps so that it
# starts and stops without a click.
RATE, FREQ, SECONDS, RAMP, LEVEL = 22050, 2000.0, 0.150, 0.005, 0.5


def beep_wav():
    frames = int(RATE * SECONDS)
    ramp = int(RATE * RAMP)
    samples = bytearray()
    for i in range(frames):
        gain = min(1.0, i / ramp, (frames - 1 - i) / ramp)
        value = LEVEL * gain * math.sin(2 * math.pi * FREQ * i / RATE)
        samples += struct.pack("<h", int(round(value * 32767)))
    out = io.BytesIO()
    with wave.open(out, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(samples))
    return out.getvalue()


# 5x7 glyphs, drawn three times their size.
GLYPHS = {
    "K": ["X...X", "X..X.", "X.X..", "XX...", "X.X..", "X..X.", "X...X"],
    "1": ["..X..", ".XX..", "..X..", "..X..", "..X..", "..X..", ".XXX."],
}
SIZE, SCALE = 32, 3


def icon_pixels(text, background, foreground):
    """Rows top to bottom of (r, g, b, a): a rounded square with the text."""
    pixels = [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]
    radius = 6
    for y in range(SIZE):
        for x in range(SIZE):
            cx = min(max(x, radius), SIZE - 1 - radius)
            cy = min(max(y, radius), SIZE - 1 - radius)
            if (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius:
                pixels[y][x] = background + (255,)
    # The glyphs' own blank columns space them.
    width = len(text) * 5 * SCALE
    left, top = (SIZE - width) // 2, (SIZE - 7 * SCALE) // 2
    for n, ch in enumerate(text):
        for gy, row in enumerate(GLYPHS[ch]):
            for gx, cell in enumerate(row):
                if cell != "X":
                    continue
                for dy in range(SCALE):
                    for dx in range(SCALE):
                        x = left + n * 5 * SCALE + gx * SCALE + dx
                        pixels[top + gy * SCALE + dy][x] = foreground + (255,)
    return pixels


def ico(pixels):
    """One 32x32 image, 32 bits per pixel, as a Windows icon file."""
    xor = bytearray()
    for row in reversed(pixels):  # bitmaps run bottom-up
        for r, g, b, a in row:
            xor += bytes((b, g, r, a))
    and_mask = bytes(SIZE * 4)  # the alpha channel decides; the mask hides nothing
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 32, 0,
                         len(xor) + len(and_mask), 0, 0, 0, 0)
    image = header + bytes(xor) + and_mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 6 + 16)
    return directory + entry + image


FILES = {
    "Beep.wav": beep_wav,
    "korvane.ico": lambda: ico(icon_pixels("K", (0x1f, 0x4e, 0x9a), (0xff, 0xff, 0xff))),
    "11.ico": lambda: ico(icon_pixels("11", (0x2e, 0x8b, 0x3c), (0xff, 0xf0, 0x40))),
}


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for name, make in FILES.items():
        path = DATA / name
        content = make()
        if check:
            if not path.exists() or path.read_bytes() != content:
                stale.append(name)
        else:
            path.write_bytes(content)
    if stale:
        print("out of date: " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

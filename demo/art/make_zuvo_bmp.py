#!/usr/bin/env python3
"""Writes samples/zuvo.bmp, the logo the invoice sample places at its top left.

A 300 x 150, 24-bit picture: the word "zuvo" in four colours, each letter
built from thick strokes (straight segments, a half circle, an ellipse ring)
over a pale background, with a soft shadow and a bar under the word. Edges
are smoothed by 4 x 4 supersampling. Standard library only; the output is
byte-for-byte reproducible.

Usage: make_zuvo_bmp.py [OUTPUT]   (default: samples/zuvo.bmp in the repo)
"""

import math
import os
import struct
import sys

WIDTH, HEIGHT = 300, 150
SUPERSAMPLE = 4
STROKE = 7.0  # half the letters' stroke width, in pixels
BAR_STROKE = 2.0

BACKGROUND_TOP = (250, 250, 255)
BACKGROUND_BOTTOM = (214, 226, 248)
SHADOW = (150, 160, 185)
SHADOW_OFFSET = (3.0, 3.0)
BAR = (70, 80, 110)

# Letter boxes: 50 wide, x-height from y 40 to the baseline at 110.
LEFT, GAP, LETTER = 26.0, 16.0, 50.0
TOP, BASE = 40.0, 110.0


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)
    t = max(0.0, min(1.0, t))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def letter_z(x0):
    x1 = x0 + LETTER
    segments = [(x0, TOP, x1, TOP), (x1, TOP, x0, BASE), (x0, BASE, x1, BASE)]
    return lambda px, py: min(segment_distance(px, py, *s) for s in segments)


def letter_u(x0):
    x1 = x0 + LETTER
    radius = LETTER / 2
    cx, cy = x0 + radius, BASE - radius

    def distance(px, py):
        best = min(segment_distance(px, py, x0, TOP, x0, cy),
                   segment_distance(px, py, x1, TOP, x1, BASE))
        if py >= cy:  # the lower half circle
            best = min(best, abs(math.hypot(px - cx, py - cy) - radius))
        return best

    return distance


def letter_v(x0):
    mid, x1 = x0 + LETTER / 2, x0 + LETTER
    return lambda px, py: min(segment_distance(px, py, x0, TOP, mid, BASE),
                              segment_distance(px, py, mid, BASE, x1, TOP))


def letter_o(x0):
    rx, ry = LETTER / 2, (BASE - TOP) / 2
    cx, cy = x0 + rx, TOP + ry

    def distance(px, py):
        # Distance to the ellipse, scaled so the stroke keeps its width.
        norm = math.hypot((px - cx) / rx, (py - cy) / ry)
        return abs(norm - 1.0) * min(rx, ry)

    return distance


def underline(px, py):
    return segment_distance(px, py, LEFT, 130.0, WIDTH - LEFT, 130.0)


LETTERS = [
    (letter_z, (220, 40, 40)),  # red
    (letter_u, (240, 150, 20)),  # orange
    (letter_v, (40, 160, 70)),  # green
    (letter_o, (40, 90, 210)),  # blue
]


def build_letters():
    return [(make(LEFT + index * (LETTER + GAP)), STROKE, colour)
            for index, (make, colour) in enumerate(LETTERS)]


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def sample(letters, x, y):
    colour = mix(BACKGROUND_TOP, BACKGROUND_BOTTOM, y / HEIGHT)
    sx, sy = x - SHADOW_OFFSET[0], y - SHADOW_OFFSET[1]
    if any(shape(sx, sy) <= width for shape, width, _ in letters):
        colour = mix(colour, SHADOW, 0.6)
    for shape, width, ink in letters + [(underline, BAR_STROKE, BAR)]:
        if shape(x, y) <= width:
            colour = ink
    return colour


def render():
    letters = build_letters()
    step = 1.0 / SUPERSAMPLE
    rows = []
    for y in range(HEIGHT):
        row = []
        for x in range(WIDTH):
            total = [0.0, 0.0, 0.0]
            for j in range(SUPERSAMPLE):
                for i in range(SUPERSAMPLE):
                    c = sample(letters, x + (i + 0.5) * step, y + (j + 0.5) * step)
                    for k in range(3):
                        total[k] += c[k]
            n = SUPERSAMPLE * SUPERSAMPLE
            row.append(tuple(int(round(v / n)) for v in total))
        rows.append(row)
    return rows


def bmp_bytes(rows):
    stride = (WIDTH * 3 + 3) & ~3
    pixels = bytearray()
    for row in reversed(rows):  # bottom-up
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += b"\0" * (stride - len(line))
        pixels += line
    pixels_per_metre = 3780  # 96 dpi
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(pixels),
                       pixels_per_metre, pixels_per_metre, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    return header + info + bytes(pixels)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, "..", "..", "samples", "zuvo.bmp")
    out = os.path.normpath(sys.argv[1] if len(sys.argv) > 1 else default)
    with open(out, "wb") as f:
        f.write(bmp_bytes(render()))
    print(out)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the viewer's toolbar strip, magnifier cursor and application icon.

Every picture below is pixel art: one string per row, one character per
pixel, looked up in PALETTE_CHARS. Edit the strings and rerun this script;
the output is byte-for-byte reproducible. Standard library only.
"""

import os
import struct

# The 16-colour VGA/Windows palette, in its standard index order.
PALETTE = [
    (0, 0, 0),  # 0 black
    (128, 0, 0),  # 1 maroon
    (0, 128, 0),  # 2 dark green
    (128, 128, 0),  # 3 olive
    (0, 0, 128),  # 4 navy
    (128, 0, 128),  # 5 purple
    (0, 128, 128),  # 6 teal
    (192, 192, 192),  # 7 silver
    (128, 128, 128),  # 8 dark gray
    (255, 0, 0),  # 9 red
    (0, 255, 0),  # 10 lime
    (255, 255, 0),  # 11 yellow
    (0, 0, 255),  # 12 blue
    (255, 0, 255),  # 13 magenta
    (0, 255, 255),  # 14 cyan
    (255, 255, 255),  # 15 white
]

PALETTE_CHARS = {
    "K": 0, "r": 1, "g": 2, "y": 3, "n": 4, "p": 5, "t": 6, "s": 7,
    "d": 8, "R": 9, "G": 10, "Y": 11, "B": 12, "M": 13, "C": 14, "W": 15,
}

# In the toolbar '.' is the silver button face; in icons and the cursor it
# is transparent.
TOOLBAR_BACKGROUND = 7
TRANSPARENT = "."

BUTTON_SIZE = 20

# Toolbar buttons, left to right. Button k sits at x = 1 + 20k, y = 1.
TOOLBAR = [
    ("close (open door)", [
        "..KK................",
        "..KyKK..............",
        "..KyyyKKKKKKKKKKKK..",
        "..KyyyyyKCCCCCCCCK..",
        "..KyyyyyKCCCCCCCCK..",
        "..KyyyyyKCCCCCCCCK..",
        "..KyyyyyKCCCCCCCCK..",
        "..KyyyyyKCCCCCCCCK..",
        "..KyyyyyKCCCCCCCCK..",
        "..KyYyyyKCCCCCCCCK..",
        "..KyYyyyKCCCCCCCCK..",
        "..KyyyyyKCCCCCCCCK..",
        "..KyyyyyKCCCCCCCCK..",
        "..KyyyyyKGGGGGGGGK..",
        "..KyyyyyKGGGGGGGGK..",
        "..KyyyyyKgGgGgGgGK..",
        "..KyyyyyKgggggggggK.",
        "..KyyyKKKKKKKKKKKKK.",
        "..KyKK..............",
        "..KK................",
    ]),
    ("first page", [
        "....................",
        "....................",
        "....................",
        ".....KK........K....",
        ".....KK.......KK....",
        ".....KK......KKK....",
        ".....KK.....KKKK....",
        ".....KK....KKKKK....",
        ".....KK...KKKKKK....",
        ".....KK..KKKKKKK....",
        ".....KK..KKKKKKK....",
        ".....KK...KKKKKK....",
        ".....KK....KKKKK....",
        ".....KK.....KKKK....",
        ".....KK......KKK....",
        ".....KK.......KK....",
        ".....KK........K....",
        "....................",
        "....................",
        "....................",
    ]),
    ("previous page", [
        "....................",
        "....................",
        "....................",
        "............K.......",
        "...........KK.......",
        "..........KKK.......",
        ".........KKKK.......",
        "........KKKKK.......",
        ".......KKKKKK.......",
        "......KKKKKKK.......",
        "......KKKKKKK.......",
        ".......KKKKKK.......",
        "........KKKKK.......",
        ".........KKKK.......",
        "..........KKK.......",
        "...........KK.......",
        "............K.......",
        "....................",
        "....................",
        "....................",
    ]),
    ("next page", [
        "....................",
        "....................",
        "....................",
        ".......K............",
        ".......KK...........",
        ".......KKK..........",
        ".......KKKK.........",
        ".......KKKKK........",
        ".......KKKKKK.......",
        ".......KKKKKKK......",
        ".......KKKKKKK......",
        ".......KKKKKK.......",
        ".......KKKKK........",
        ".......KKKK.........",
        ".......KKK..........",
        ".......KK...........",
        ".......K............",
        "....................",
        "....................",
        "....................",
    ]),
    ("last page", [
        "....................",
        "....................",
        "....................",
        ".....K.......KK.....",
        ".....KK......KK.....",
        ".....KKK.....KK.....",
        ".....KKKK....KK.....",
        ".....KKKKK...KK.....",
        ".....KKKKKK..KK.....",
        ".....KKKKKKK.KK.....",
        ".....KKKKKKK.KK.....",
        ".....KKKKKK..KK.....",
        ".....KKKKK...KK.....",
        ".....KKKK....KK.....",
        ".....KKK.....KK.....",
        ".....KK......KK.....",
        ".....K.......KK.....",
        "....................",
        "....................",
        "....................",
    ]),
    ("jump to page", [
        "....................",
        "...KKKKKKKKKK.......",
        "...KWWWWWWWWKK......",
        "...KWWWWWWWWKWK.....",
        "...KWWWWWWWWKWWK....",
        "...KWWWWWWWWKKKKK...",
        "...KWWWWWWWWWWWWK...",
        "...KWWWWBBBBWWWWK...",
        "...KWWWBBWWBBWWWK...",
        "...KWWWWWWWBBWWWK...",
        "...KWWWWWWBBWWWWK...",
        "...KWWWWWBBWWWWWK...",
        "...KWWWWWBBWWWWWK...",
        "...KWWWWWWWWWWWWK...",
        "...KWWWWWBBWWWWWK...",
        "...KWWWWWBBWWWWWK...",
        "...KWWWWWWWWWWWWK...",
        "...KWWWWWWWWWWWWK...",
        "...KKKKKKKKKKKKKK...",
        "....................",
    ]),
    ("print", [
        "....................",
        ".....KKKKKKKKKK.....",
        ".....KWWWWWWWWK.....",
        ".....KWKKKKKWWK.....",
        ".....KWWWWWWWWK.....",
        ".....KWKKKKKKWK.....",
        ".....KWWWWWWWWK.....",
        "..KKKKKKKKKKKKKKKK..",
        ".KWWWWWWWWWWWWWWWdK.",
        ".KWsssssssssssssddK.",
        ".KWsssssssssssGGsdK.",
        ".KWsssssssssssssddK.",
        ".KWssKKKKKKKKKKssdK.",
        ".KWsssssssssssssddK.",
        ".KddddddddddddddddK.",
        ".KKKKKKKKKKKKKKKKKK.",
        "..KK............KK..",
        "....................",
        "....................",
        "....................",
    ]),
    ("mail", [
        "....................",
        "....................",
        "....................",
        "....................",
        ".KKKKKKKKKKKKKKKKKK.",
        ".KKWWWWWWWWWWWWWWKK.",
        ".KWKWWWWWWWWWWWWKWK.",
        ".KWWKWWWWWWWWWWKWWK.",
        ".KWWWKWWWWWWWWKWWWK.",
        ".KWWWWKWWWWWWKWWWWK.",
        ".KWWWWWKWWWWKWWWWWK.",
        ".KWWWWWWKWWKWWWWWWK.",
        ".KWWWWWWWKKWWWWWWWK.",
        ".KWWWWWWWWWWWWWWWWK.",
        ".KWWWWWWWWWWWWWWWWK.",
        ".KKKKKKKKKKKKKKKKKK.",
        "....................",
        "....................",
        "....................",
        "....................",
    ]),
    ("fax", [
        "....................",
        "..........KKKKKKK...",
        "..........KWWWWWK...",
        "..........KWKKKWK...",
        "..........KWWWWWK...",
        ".KKKKKK...KWKKWWK...",
        ".KddddK...KWWWWWK...",
        ".KddddKKKKKKKKKKKKK.",
        ".KKddKWWWWWWWWWWWdK.",
        ".KKddKsstttttttssdK.",
        ".KKddKsstttttttssdK.",
        ".KKddKssssssssssddK.",
        ".KKddKsssWsWsWsWsdK.",
        ".KKddKssssssssssddK.",
        ".KKddKsssWsWsWsWsdK.",
        ".KddddKsssssssssddK.",
        ".KddddKssWsWsWsWsdK.",
        ".KKKKKKddddddddddddK",
        ".KKKKKKKKKKKKKKKKKK.",
        "....................",
    ]),
    ("save", [
        "....................",
        "....................",
        "..KKKKKKKKKKKKKKK...",
        "..KnnnKssssKKsKnnK..",
        "..KnnnKssssKKsKnnnK.",
        "..KnnnKssssKKsKnnnK.",
        "..KnnnKssssKKsKnnnK.",
        "..KnnnKssssssssKnnK.",
        "..KnnnnKKKKKKKKnnnK.",
        "..KnnnnnnnnnnnnnnnK.",
        "..KnnWWWWWWWWWWnnnK.",
        "..KnnWWWWWWWWWWnnnK.",
        "..KnnWKKKKKKKKWnnnK.",
        "..KnnWWWWWWWWWWnnnK.",
        "..KnnWKKKKKKKKWnnnK.",
        "..KnnWWWWWWWWWWnnnK.",
        "..KnnWWWWWWWWWWnnnK.",
        "..KKKKKKKKKKKKKKKKK.",
        "....................",
        "....................",
    ]),
]

# Magnifier cursor: 'K' black, 'W' white, '.' transparent. The hot spot is
# the top-left pixel so the glass's corner is where the click lands.
CURSOR_HOTSPOT = (0, 0)
CURSOR = [
    ".....WWWWWW.....................",
    "...WWKKKKKKWW...................",
    "..WWKKKKKKKKWW..................",
    ".WWKKKWWWWKKKWW.................",
    ".WKKWWWWWWWWKKW.................",
    "WKKKWWWKKWWWKKKW................",
    "WKKWWWWKKWWWWKKW................",
    "WKKWWKKKKKKWWKKW................",
    "WKKWWKKKKKKWWKKW................",
    "WKKWWWWKKWWWWKKW................",
    "WKKKWWWKKWWWKKKW................",
    ".WKKWWWWWWWWKKWW................",
    ".WWKKKWWWWKKKKKWW...............",
    "..WWKKKKKKKKKKKKWW..............",
    "...WWKKKKKKKKKKKKWW.............",
    ".....WWWWWWWWKKKKKWW............",
    "............WWKKKKKWW...........",
    ".............WWKKKKKWW..........",
    "..............WWKKKKKWW.........",
    "...............WWKKKKKWW........",
    "................WWKKKKKWW.......",
    ".................WWKKKKKWW......",
    "..................WWKKKKKWW.....",
    "...................WWKKKKKW.....",
    "....................WWKKKKW.....",
    ".....................WWKKWW.....",
    "......................WWWW......",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
]

# Application icon: a printed page under a magnifying glass.
ICON_32 = [
    "................................",
    "...KKKKKKKKKKKKKK...............",
    "...KWWWWWWWWWWWWKK..............",
    "...KWWWWWWWWWWWWKsK.............",
    "...KWWWWWWWWWWWWKssK............",
    "...KWWWWWWWWWWWWKsssK...........",
    "...KWWdddddddddWKssssK..........",
    "...KWWWWWWWWWWWWKKKKKKK.........",
    "...KWWWWWWWWWWWWWWWWWWK.........",
    "...KWWdddddddddWWWWWWWK.........",
    "...KWWWWWWWWWWWWWWWWWWK.........",
    "...KWWWWWWWWWWWWWWWWWWK.........",
    "...KWWddddddddddKKKKKKK.........",
    "...KWWWWWWWWWWKKKKKKKKKK........",
    "...KWWWWWWWWWKKKCCCCCCKKK.......",
    "...KWWdddddddKKCWWCCCCCCKK......",
    "...KWWWWWWWWKKCWCCCCCCCCCKK.....",
    "...KWWWWWWWWKKCWCCCCCCCCCKK.....",
    "...KWWddddddKKCCCCCCCCCCCKK.....",
    "...KWWWWWWWWKKCCCCCCCCCCCKK.....",
    "...KWWWWWWWWKKCCCCCCCCCCCKK.....",
    "...KWWddddddKKCCCCCCCCCCCKK.....",
    "...KWWWWWWWWWKKCCCCCCCCCKK......",
    "...KWWWWWWWWWKKKCCCCCCCKKrr.....",
    "...KWWddddddddKKKKKKKKKrrrr.....",
    "...KWWWWWWWWWWWWKKKKKKKrrrrr....",
    "...KWWWWWWWWWWWWWWWWWWK.rrrrr...",
    "...KWWWWWWWWWWWWWWWWWWK..rrrrr..",
    "...KWWWWWWWWWWWWWWWWWWK...rrrrr.",
    "...KKKKKKKKKKKKKKKKKKKK....rrrrr",
    "............................rrrr",
    ".............................rr.",
]

ICON_16 = [
    ".KKKKKKKK.......",
    ".KWWWWWWKK......",
    ".KWWWWWWKsK.....",
    ".KWddddWKKKK....",
    ".KWWWWWWWWWK....",
    ".KWddddddWWK....",
    ".KWWWWWWKKKK....",
    ".KWddddKKCCKK...",
    ".KWWWWKKWCCCKK..",
    ".KWdddKCWCCCCK..",
    ".KWWWWKCCCCCCK..",
    ".KWdddKKCCCCKK..",
    ".KWWWWWKKCCKrr..",
    ".KWdddddKKKKrrr.",
    ".KWWWWWWWWWK.rrr",
    ".KKKKKKKKKKK..rr",
]


def check_grid(name, rows, width, height, allowed):
    if len(rows) != height:
        raise ValueError(f"{name}: {len(rows)} rows, expected {height}")
    for y, row in enumerate(rows):
        if len(row) != width:
            raise ValueError(f"{name} row {y}: {len(row)} pixels, expected {width}")
        bad = set(row) - set(allowed)
        if bad:
            raise ValueError(f"{name} row {y}: unknown pixels {sorted(bad)}")


def pack_4bpp_rows(indices, width, height):
    """Bottom-up 4 bpp rows, each padded to a 4-byte boundary."""
    stride = ((width * 4 + 31) // 32) * 4
    out = bytearray()
    for y in reversed(range(height)):
        row = bytearray(stride)
        for x in range(width):
            v = indices[y][x] & 0x0F
            row[x // 2] |= v << 4 if x % 2 == 0 else v
        out += row
    return bytes(out)


def pack_1bpp_rows(bits, width, height):
    """Bottom-up 1 bpp rows, each padded to a 4-byte boundary."""
    stride = ((width + 31) // 32) * 4
    out = bytearray()
    for y in reversed(range(height)):
        row = bytearray(stride)
        for x in range(width):
            if bits[y][x]:
                row[x // 8] |= 0x80 >> (x % 8)
        out += row
    return bytes(out)


def info_header(width, height, bit_count, image_size, colours):
    return struct.pack(
        "<IiiHHIIiiII", 40, width, height, 1, bit_count, 0, image_size, 0, 0,
        colours, 0)


def palette_bytes(colours):
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in colours)


def build_toolbar():
    width = 2 + BUTTON_SIZE * len(TOOLBAR)
    height = 2 + BUTTON_SIZE
    pixels = [[TOOLBAR_BACKGROUND] * width for _ in range(height)]
    for k, (name, rows) in enumerate(TOOLBAR):
        check_grid(name, rows, BUTTON_SIZE, BUTTON_SIZE,
                   list(PALETTE_CHARS) + [TRANSPARENT])
        for y, row in enumerate(rows):
            for x, ch in enumerate(row):
                if ch != TRANSPARENT:
                    pixels[1 + y][1 + BUTTON_SIZE * k + x] = PALETTE_CHARS[ch]
    bits = pack_4bpp_rows(pixels, width, height)
    header_size = 14 + 40 + 4 * len(PALETTE)
    file_header = struct.pack("<2sIHHI", b"BM", header_size + len(bits), 0, 0,
                              header_size)
    return (file_header + info_header(width, height, 4, len(bits), 16) +
            palette_bytes(PALETTE) + bits)


def icon_image(rows, size):
    """DIB for an .ico entry: 4 bpp colour bits plus the AND mask."""
    check_grid(f"icon {size}", rows, size, size,
               list(PALETTE_CHARS) + [TRANSPARENT])
    # Transparent pixels are black in the XOR bits so the screen shows through.
    colour = [[0 if ch == TRANSPARENT else PALETTE_CHARS[ch] for ch in row]
              for row in rows]
    mask = [[ch == TRANSPARENT for ch in row] for row in rows]
    xor_bits = pack_4bpp_rows(colour, size, size)
    and_bits = pack_1bpp_rows(mask, size, size)
    return (info_header(size, 2 * size, 4, len(xor_bits) + len(and_bits), 16) +
            palette_bytes(PALETTE) + xor_bits + and_bits)


def cursor_image(rows, size):
    """Monochrome DIB: XOR bit 1 is white, AND bit 1 lets the screen through."""
    check_grid("cursor", rows, size, size, "KW" + TRANSPARENT)
    xor_mask = [[ch == "W" for ch in row] for row in rows]
    and_mask = [[ch == TRANSPARENT for ch in row] for row in rows]
    xor_bits = pack_1bpp_rows(xor_mask, size, size)
    and_bits = pack_1bpp_rows(and_mask, size, size)
    mono = [(0, 0, 0), (255, 255, 255)]
    return (info_header(size, 2 * size, 1, len(xor_bits) + len(and_bits), 2) +
            palette_bytes(mono) + xor_bits + and_bits)


def build_directory(resource_type, entries):
    """entries: (size, colour_count, field_a, field_b, image bytes).

    For icons field_a/field_b are planes and bit count; for cursors they are
    the hot spot's x and y.
    """
    out = struct.pack("<HHH", 0, resource_type, len(entries))
    offset = 6 + 16 * len(entries)
    for size, colours, field_a, field_b, image in entries:
        out += struct.pack("<BBBBHHII", size % 256, size % 256, colours, 0,
                           field_a, field_b, len(image), offset)
        offset += len(image)
    return out + b"".join(entry[4] for entry in entries)


def build_cursor():
    hot_x, hot_y = CURSOR_HOTSPOT
    return build_directory(2, [(32, 2, hot_x, hot_y, cursor_image(CURSOR, 32))])


def build_icon():
    return build_directory(1, [
        (32, 16, 1, 4, icon_image(ICON_32, 32)),
        (16, 16, 1, 4, icon_image(ICON_16, 16)),
    ])


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    outputs = {
        "toolbar.bmp": build_toolbar(),
        "magnify.cur": build_cursor(),
        "zuvo.ico": build_icon(),
    }
    for name, data in outputs.items():
        with open(os.path.join(here, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()

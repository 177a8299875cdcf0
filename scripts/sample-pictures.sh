#!/usr/bin/env bash
# Pictures of every page of every demo sample as the viewer shows it, for the README:
#
#   scripts/sample-pictures.sh [BUILD_DIR]      (default build/win32)
#
# Builds the engine, the viewer, the demo and the demo's test driver in BUILD_DIR (configured as
# the MinGW tree when it is new), lets the driver click each of the demo's buttons under Wine and
# save what the viewer's window (900 by 700 pixels) shows of each page, and writes those pictures
# as docs/samples/NAME-PAGE.png (basics-1.png, bookmarks-2.png, ...), about 10 KB each: the window
# is mostly flat colour. Pictures of samples that are gone from the demo are removed.
set -uo pipefail
# shellcheck source=scripts/lib/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
cd "$ZUVO_ROOT" || exit 1

build_dir=${1:-build/win32}
out_dir=docs/samples
log=$(mktemp)
bmp_dir=$(mktemp -d)
trap 'rm -rf "$bmp_dir" "$log"' EXIT

if [[ ! -f $build_dir/CMakeCache.txt ]]; then
    step "configuring $build_dir"
    cmake -S . -B "$build_dir" -DCMAKE_TOOLCHAIN_FILE="$ZUVO_ROOT/cmake/mingw-i686.cmake" \
        >"$log" 2>&1 || { show_log_tail "$log"; die "cannot configure $build_dir"; }
fi
step "building the demo and its driver in $build_dir"
cmake --build "$build_dir" -j"$(nproc)" --target zuvo zuvo32 testzuvo zuvo_demo_e2e \
    >"$log" 2>&1 || { show_log_tail "$log"; die "the build failed"; }

step "taking the pictures under Wine"
programs=$(cd "$build_dir/viewer/win32" && pwd)
ZUVO_DEMO_SAMPLES=$ZUVO_ROOT/samples scripts/with-wine.sh "$build_dir" -- \
    wine "$programs/zuvo_demo_e2e.exe" "$programs/zuvo.exe" --pictures "$bmp_dir" ||
    die "the driver could not take every picture"

step "writing $out_dir"
mkdir -p "$out_dir"
rm -f "$out_dir"/*.png
python3 - "$bmp_dir" "$out_dir" <<'PY' || die "cannot convert the pictures"
# 24-bit BMP to PNG with the standard library only.
import os, struct, sys, zlib

def read_bmp(path):
    data = open(path, "rb").read()
    if data[:2] != b"BM":
        raise ValueError(path + ": not a bitmap file")
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height = struct.unpack_from("<ii", data, 18)
    bits = struct.unpack_from("<H", data, 28)[0]
    if bits != 24:
        raise ValueError(path + ": %d bits a pixel, not 24" % bits)
    stride = (width * 3 + 3) & ~3
    bottom_up = height > 0
    height = abs(height)
    rows = []
    for y in range(height):
        source_row = height - 1 - y if bottom_up else y
        start = offset + source_row * stride
        bgr = data[start:start + width * 3]
        rgb = bytearray(width * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = bgr[2::3], bgr[1::3], bgr[0::3]
        rows.append(rgb)
    return width, height, rows

def write_png(path, width, height, rows):
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))

source, target = sys.argv[1], sys.argv[2]
names = sorted(n for n in os.listdir(source) if n.lower().endswith(".bmp"))
if not names:
    sys.exit("no pictures were taken")
for name in names:
    png = os.path.join(target, os.path.splitext(name)[0] + ".png")
    write_png(png, *read_bmp(os.path.join(source, name)))
    print("    " + png)
PY

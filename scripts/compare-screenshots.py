#!/usr/bin/env python3
"""Compares two screenshots of the game's window (PNG, as --screenshot writes them), pixel by pixel.

    scripts/compare-screenshots.py BEFORE.png AFTER.png [--still OTHER_BEFORE.png ...] [--diff OUT.png]

Prints how many pixels differ by more than --tolerance (out of 255, in any channel) and the largest
difference. Two windowed runs never show quite the same frame (the clock is the wall clock: workers and
bots stand elsewhere), so --still names other screenshots taken like BEFORE (repeat it for more): only the
pixels that are the same in all of them are compared, which leaves what moves out. --diff writes the differing pixels in red over a
darkened AFTER. Only the standard library is used (python3).
"""

import argparse
import struct
import sys
import zlib


def read_png(path):
    """Width, height and rows of RGB bytes of an 8-bit RGB or RGBA PNG."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG file")
    at, idat, width, height, channels = 8, [], 0, 0, 0
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        kind = data[at + 4:at + 8]
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                sys.exit(f"{path}: only 8-bit RGB or RGBA PNGs without interlacing are read")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        if kind == 1:
            for i in range(channels, stride):
                line[i] = (line[i] + line[i - channels]) & 255
        elif kind == 2:
            for i in range(stride):
                line[i] = (line[i] + previous[i]) & 255
        elif kind == 3:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                line[i] = (line[i] + ((left + previous[i]) >> 1)) & 255
        elif kind == 4:
            for i in range(stride):
                a = line[i - channels] if i >= channels else 0
                b = previous[i]
                c = previous[i - channels] if i >= channels else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rgb = line if channels == 3 else bytearray(v for i, v in enumerate(line) if i % 4 != 3)
        rows.append(bytes(rgb))
        previous = line
    return width, height, rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    raw = b"".join(b"\x00" + row for row in rows)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        f.write(chunk(b"IEND", b""))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("before")
    parser.add_argument("after")
    parser.add_argument("--still", action="append", default=[],
                        help="another BEFORE screenshot: only the pixels they all share are compared")
    parser.add_argument("--tolerance", type=int, default=2, help="largest difference not counted (of 255)")
    parser.add_argument("--diff", help="write the differing pixels to this PNG")
    args = parser.parse_args()

    w, h, before = read_png(args.before)
    w2, h2, after = read_png(args.after)
    if (w, h) != (w2, h2):
        sys.exit(f"the screenshots differ in size: {w}x{h} and {w2}x{h2}")
    stills = []
    for path in args.still:
        w3, h3, rows = read_png(path)
        if (w, h) != (w3, h3):
            sys.exit(f"{path} is {w3}x{h3}, not {w}x{h}")
        stills.append(rows)

    compared = differing = largest = 0
    out = []
    for y in range(h):
        b, a = before[y], after[y]
        others = [rows[y] for rows in stills]
        line = bytearray(w * 3)
        for x in range(0, w * 3, 3):
            line[x:x + 3] = bytes(v // 3 for v in a[x:x + 3])
            if any(o[x:x + 3] != b[x:x + 3] for o in others):
                continue
            compared += 1
            d = max(abs(b[x] - a[x]), abs(b[x + 1] - a[x + 1]), abs(b[x + 2] - a[x + 2]))
            largest = max(largest, d)
            if d > args.tolerance:
                differing += 1
                line[x:x + 3] = b"\xff\x00\x00"
        out.append(bytes(line))
    total = w * h
    print(f"{w}x{h}: {compared} pixels compared ({100.0 * compared / total:.1f} %"
          f"{' that hold still across the before screenshots' if stills else ''}), "
          f"{differing} differ by more than {args.tolerance}/255 ({100.0 * differing / max(compared, 1):.3f} %), "
          f"largest difference {largest}/255")
    if args.diff:
        write_png(args.diff, w, h, out)
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Draws the pictures beside the sample's Mills Long track file, as stock tracks carry them.

    MILLS_LONGThmb.tga   612 x 294   three "photos" and the track map; 32-bit, stored bottom-up
    MILLS_LONGmini.tga   171 x 204   the track's badge and a small map; 32-bit, stored bottom-up
    Kestrel_Ringthmb.tga 612 x 294   spelled in lower case, as five stock tracks spell it

Python 3 standard library only. Run: python3 sample/make-track-pictures.py
"""

import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
LOCATIONS = os.path.join(HERE, "GameData", "Locations")


def write_tga(path, width, height, pixel):
    """pixel(x, y) gives (r, g, b) with y = 0 at the top; stored bottom-up, uncompressed."""
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, 2, 0, 0, 0, 0, 0, width, height, 32, 8)
    rows = []
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r, 255))
        rows.append(bytes(row))
    with open(path, "wb") as f:
        f.write(header + b"".join(rows))


def near_loop(x, y, cx, cy, rx, ry, width):
    """Whether (x, y) lies on a rounded track outline around (cx, cy)."""
    dx, dy = (x - cx) / rx, (y - cy) / ry
    d = math.hypot(dx, dy) + 0.25 * math.sin(3 * math.atan2(dy, dx))
    return abs(d - 1) * min(rx, ry) < width


def thumbnail(sky, ground, accent):
    def pixel(x, y):
        panel = min(x // 153, 3)
        if panel == 3:  # the map
            if near_loop(x, y, 535, 147, 55, 105, 3):
                return (250, 250, 250)
            return (40, 60, 40)
        # A "photo": sky over ground with a stripe of kerb.
        horizon = 120 + 20 * panel
        if y < horizon:
            t = y / horizon
            return tuple(int(s * (1 - t) + 255 * t * 0.6) for s in sky)
        if abs(y - horizon - 40 - 10 * math.sin(x / 17)) < 6:
            return accent if (x // 12) % 2 else (240, 240, 240)
        return tuple(int(c * (0.8 + 0.2 * ((x + y) % 7) / 7)) for c in ground)

    return pixel


def mini(x, y):
    if y < 70:
        return (200, 30, 30) if (x // 9 + y // 9) % 2 else (30, 30, 30)
    if near_loop(x, y, 85, 137, 60, 50, 3):
        return (250, 250, 250)
    return (35, 55, 35)


def main():
    mills = os.path.join(LOCATIONS, "Mills", "Mills_Long")
    write_tga(os.path.join(mills, "MILLS_LONGThmb.tga"), 612, 294,
              thumbnail((70, 120, 200), (60, 110, 50), (200, 30, 30)))
    write_tga(os.path.join(mills, "MILLS_LONGmini.tga"), 171, 204, mini)
    kestrel = os.path.join(LOCATIONS, "Kestrel", "Kestrel_Ring")
    write_tga(os.path.join(kestrel, "Kestrel_Ringthmb.tga"), 612, 294,
              thumbnail((150, 160, 190), (90, 100, 60), (30, 60, 200)))


if __name__ == "__main__":
    main()

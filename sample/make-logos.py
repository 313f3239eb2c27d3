#!/usr/bin/env python3
"""Draws the mod logos of the sample installation and writes them as TGA files into sample/rFm/.

The logos are 32-bit TGA pictures (32 bits per pixel, 8 alpha bits), the kind that sits beside a
mod file: <mod>.tga at 165 x 165 and <mod>_logo.tga at 640 x 310. Stock logos are uncompressed
(image type 2); GTM_logo.tga is run-length encoded (image type 10), as image editors save the logos
of many third-party mods.

    AllCars.tga        165 x 165   stored bottom-up (the usual TGA origin)
    AllCars_logo.tga   640 x 310   stored top-down (origin flag set)
    OW2000.tga         165 x 165   stored top-down
    GTM_logo.tga       640 x 310   stored bottom-up, run-length encoded; this mod has no GTM.tga
    (Touring.rfm has no logo at all.)

Python 3 standard library only. Run: python3 sample/make-logos.py
"""

import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
MOD_FOLDER = os.path.join(HERE, "rFm")

# A tiny block font, 5 x 7 cells per character.
FONT = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "C": ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "G": ["01111", "10000", "10000", "10011", "10001", "10001", "01111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "I": ["11111", "00100", "00100", "00100", "00100", "00100", "11111"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "W": ["10001", "10001", "10001", "10101", "10101", "11011", "10001"],
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    " ": ["00000"] * 7,
}


def hex_colour(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


class Picture:
    """An RGBA picture with straight (not premultiplied) alpha, drawn with simple blending."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.pixels = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]

    def blend(self, x, y, colour, coverage):
        if coverage <= 0.0 or not (0 <= x < self.width and 0 <= y < self.height):
            return
        coverage = min(coverage, 1.0)
        px = self.pixels[y * self.width + x]
        a_old = px[3]
        a_new = coverage + a_old * (1.0 - coverage)
        for c in range(3):
            px[c] = (colour[c] * coverage + px[c] * a_old * (1.0 - coverage)) / a_new
        px[3] = a_new

    def fill(self, coverage_of, colour, box=None):
        """Fills with colour where coverage_of(x + 0.5, y + 0.5) > 0 (a value 0..1)."""
        x0, y0, x1, y1 = box if box else (0, 0, self.width, self.height)
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                self.blend(x, y, colour, coverage_of(x + 0.5, y + 0.5))

    def rectangle(self, x0, y0, x1, y1, colour, alpha=1.0):
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                self.blend(x, y, colour, alpha)

    def rounded_box(self, radius, colour, inset=0.0):
        """The whole picture as a box with rounded corners; outside stays transparent."""
        w, h = self.width, self.height

        def coverage(px, py):
            qx = abs(px - w / 2.0) - (w / 2.0 - inset - radius)
            qy = abs(py - h / 2.0) - (h / 2.0 - inset - radius)
            outside = math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0)
            return 0.5 - (outside - radius)

        self.fill(coverage, colour)

    def band(self, angle_degrees, offset, half_width, colour, clip=None):
        """A straight band across the picture: points whose distance along the normal of
        the given direction, measured from the picture's centre, lies within offset +- half_width."""
        a = math.radians(angle_degrees)
        nx, ny = -math.sin(a), math.cos(a)
        cx, cy = self.width / 2.0, self.height / 2.0

        def coverage(px, py):
            d = abs((px - cx) * nx + (py - cy) * ny - offset) - half_width
            value = min(max(0.5 - d, 0.0), 1.0)
            return value * clip(px, py) if clip else value

        self.fill(coverage, colour)

    def text(self, text, left, top, scale, colour, spacing=1):
        for i, ch in enumerate(text):
            rows = FONT[ch]
            gx = left + i * (5 + spacing) * scale
            for r, row in enumerate(rows):
                for c, bit in enumerate(row):
                    if bit == "1":
                        self.rectangle(gx + c * scale, top + r * scale,
                                       gx + (c + 1) * scale, top + (r + 1) * scale, colour)

    def centred_text(self, text, top, scale, colour, shadow=None, spacing=1):
        width = (len(text) * (5 + spacing) - spacing) * scale
        left = (self.width - width) // 2
        if shadow:
            step = max(1, scale // 2)
            self.text(text, left + step, top + step, scale, shadow, spacing)
        self.text(text, left, top, scale, colour, spacing)

    def chequers(self, x0, y0, columns, rows, size, dark, light):
        for r in range(rows):
            for c in range(columns):
                colour = dark if (r + c) % 2 == 0 else light
                self.rectangle(x0 + c * size, y0 + r * size,
                               x0 + (c + 1) * size, y0 + (r + 1) * size, colour)

    def write_tga(self, path, top_down, run_length=False):
        header = struct.pack(
            "<BBBHHBHHHHBB",
            0,      # no image ID
            0,      # no colour map
            10 if run_length else 2,  # true-colour, run-length encoded or not
            0, 0, 0,  # colour map fields (unused)
            0, 0,   # x and y origin
            self.width, self.height,
            32,     # bits per pixel
            0x08 | (0x20 if top_down else 0x00),  # 8 alpha bits; bit 5: first row is the top
        )
        data = bytearray(header)
        row_order = range(self.height) if top_down else range(self.height - 1, -1, -1)
        pixels = []
        for y in row_order:
            for x in range(self.width):
                r, g, b, a = self.pixels[y * self.width + x]
                pixels.append(bytes((round(b), round(g), round(r), round(a * 255))))
        if run_length:
            data += run_length_packets(pixels)
        else:
            data += b"".join(pixels)
        # TGA 2.0 footer without extension or developer areas.
        data += struct.pack("<II", 0, 0) + b"TRUEVISION-XFILE.\x00"
        with open(path, "wb") as f:
            f.write(data)


def run_length_packets(pixels):
    """Repeat packets for runs of two or more equal pixels, raw packets between them; at most 128
    pixels a packet, runs crossing from one line into the next."""
    out = bytearray()
    i = 0
    while i < len(pixels):
        run = 1
        while i + run < len(pixels) and run < 128 and pixels[i + run] == pixels[i]:
            run += 1
        if run >= 2:
            out += bytes((0x80 | (run - 1),)) + pixels[i]
            i += run
            continue
        raw = 1
        while (i + raw < len(pixels) and raw < 128
               and (i + raw + 1 >= len(pixels) or pixels[i + raw] != pixels[i + raw + 1])):
            raw += 1
        out += bytes((raw - 1,)) + b"".join(pixels[i:i + raw])
        i += raw
    return out


def framed_picture(width, height, radius, colour, margin):
    """A picture filled by a box with rounded corners, and the clip of the points more than margin
    inside its edges."""
    p = Picture(width, height)
    p.rounded_box(radius, colour)
    inside = lambda x, y: (1.0 if margin < x < width - margin and margin < y < height - margin
                           else 0.0)
    return p, inside


def all_cars(size, radius, margin, angle, stripes, texts, chequers):
    """The logo of the mod of all tracks and vehicles, in either size: a navy box crossed by a red
    and a white stripe (offset, half width), white texts (text, top, scale, shadowed) and a strip
    of chequers (left, top, columns, rows, size)."""
    navy, red, white = hex_colour("1d2b4f"), hex_colour("c8102e"), hex_colour("ffffff")
    p, inside = framed_picture(*size, radius, navy, margin)
    for (offset, half_width), colour in zip(stripes, (red, white)):
        p.band(angle, offset, half_width, colour, inside)
    for text, top, scale, shadowed in texts:
        p.centred_text(text, top, scale, white, shadow=hex_colour("0b1228") if shadowed else None)
    p.chequers(*chequers, hex_colour("101010"), white)
    return p


def all_cars_small():
    return all_cars((165, 165), 18, 4, -35, [(10, 14), (34, 4)],
                    [("ALL", 22, 8, True), ("TRACKS", 92, 3, False), ("VEHICLES", 120, 3, False)],
                    (34, 146, 16, 2, 6))


def all_cars_wide():
    return all_cars((640, 310), 30, 8, -20, [(40, 30), (88, 7)],
                    [("ALL TRACKS", 50, 9, True), ("AND VEHICLES", 150, 6, True)],
                    (120, 250, 40, 2, 10))


def open_wheel():
    p = Picture(165, 165)
    yellow, black, white = hex_colour("f2b705"), hex_colour("151515"), hex_colour("ffffff")
    p.rounded_box(82, yellow, inset=0.5)  # a round badge
    ring = lambda x, y: min(max(0.5 - (abs(math.hypot(x - 82.5, y - 82.5) - 74) - 2.5), 0.0), 1.0)
    p.fill(ring, black)
    disc = lambda x, y: 1.0 if math.hypot(x - 82.5, y - 82.5) < 72 else 0.0
    p.band(0, 36, 19, black, disc)
    p.centred_text("OW", 24, 10, black, shadow=hex_colour("a67c00"))
    p.centred_text("2000", 105, 4, white)
    return p


def gt_masters():
    green, white, gold = hex_colour("0d4d2c"), hex_colour("ffffff"), hex_colour("d4a017")
    p, inside = framed_picture(640, 310, 24, green, 6)
    p.band(0, -118, 5, gold, inside)
    p.band(0, 118, 5, gold, inside)
    p.band(60, 0, 44, hex_colour("135e37"), inside)
    # The logo box of the program shows the middle 165 x 165: "GT" is centred there.
    p.centred_text("GT", 78, 12, white, shadow=hex_colour("062615"))
    p.centred_text("MASTERS", 182, 4, gold)
    return p


def main():
    os.makedirs(MOD_FOLDER, exist_ok=True)
    jobs = [
        ("AllCars.tga", all_cars_small, False, False),
        ("AllCars_logo.tga", all_cars_wide, True, False),
        ("OW2000.tga", open_wheel, True, False),
        ("GTM_logo.tga", gt_masters, False, True),
    ]
    for name, draw, top_down, run_length in jobs:
        draw().write_tga(os.path.join(MOD_FOLDER, name), top_down, run_length)
        print("wrote", os.path.join("rFm", name))


if __name__ == "__main__":
    main()

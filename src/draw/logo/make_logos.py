#!/usr/bin/env python3
"""Makes the built-in logo artwork: velduran-logo.svg and the four PNG
pictures drawn from it.

Run from this folder; the outputs are kept in the repository beside this
script, so the build needs no Python. The PNGs are rasterised here with a
small non-zero-winding scanline filler (one sample per pixel, four vertical
sub-rows for smoother edges) to stay free of imaging libraries.
"""
import math
import struct
import zlib

VIEW_W, VIEW_H = 331, 72

# The mark: a feed line with three conductors and two terminals.
STROKES = [  # (path data, width)
    ("M6 36H64", 5),
    ("M22 14L22 58", 9),
    ("M42 14L42 58", 9),
    ("M62 8L62 64", 9),
]
CIRCLES = [(80, 22, 6), (80, 50, 6)]

# The word mark VELDURAN, letter outlines in a 24 x 40 cell.
LETTERS = {
    "V": ["M0 0H7L12 30L17 0H24L15 40H9Z"],
    "E": ["M0 0H22V7H7V16H19V23H7V33H22V40H0Z"],
    "L": ["M0 0H7V33H22V40H0Z"],
    "D": ["M0 0H10C20 0 24 8 24 20C24 32 20 40 10 40H0Z",
          "M7 7V33H10C15 33 17 28 17 20C17 12 15 7 10 7Z"],
    "U": ["M0 0H7V26C7 31 9 33 12 33C15 33 17 31 17 26V0H24V26C24 35 19 40 12 40C5 40 0 35 0 26Z"],
    "R": ["M0 0H13C20 0 24 4 24 11C24 17 21 20 17 21L24 40H16L10 22H7V40H0Z",
          "M7 7V15H13C16 15 17 13 17 11C17 9 16 7 13 7Z"],
    "A": ["M9 0H15L24 40H17L15 32H9L7 40H0Z", "M10.5 25H13.5L12 16Z"],
    "N": ["M0 0H7L17 26V0H24V40H17L7 14V40H0Z"],
}
WORD = "VELDURAN"
WORD_X, WORD_Y, ADVANCE = 100, 16, 28


def tokens(d):
    out, num = [], ""
    for ch in d:
        if ch.isdigit() or ch == ".":
            num += ch
        else:
            if num:
                out.append(float(num))
                num = ""
            if ch.isalpha():
                out.append(ch)
    if num:
        out.append(float(num))
    return out


def offset_path(d, dx, dy):
    """The absolute path data moved by (dx, dy)."""
    toks, out, cmd, i = tokens(d), [], None, 0
    fmt = lambda v: ("%.2f" % v).rstrip("0").rstrip(".")
    while i < len(toks):
        t = toks[i]
        if isinstance(t, str):
            cmd = t
            out.append(t)
            i += 1
            continue
        if cmd in "ML":
            out.append(fmt(toks[i] + dx) + " " + fmt(toks[i + 1] + dy))
            i += 2
        elif cmd == "H":
            out.append(fmt(t + dx)); i += 1
        elif cmd == "V":
            out.append(fmt(t + dy)); i += 1
        elif cmd == "C":
            out.append(" ".join(fmt(toks[i + k] + (dx if k % 2 == 0 else dy)) for k in range(6)))
            i += 6
    text = ""
    for piece in out:
        if text and not text[-1].isalpha() and not piece[0].isalpha():
            text += " "
        text += piece
    return text


def word_path():
    parts = []
    for n, letter in enumerate(WORD):
        for d in LETTERS[letter]:
            parts.append(offset_path(d, WORD_X + n * ADVANCE, WORD_Y))
    return "".join(parts)


def make_svg():
    lines = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d %d">' % (VIEW_W, VIEW_H)]
    for d, w in STROKES:
        lines.append('<path d="%s" fill="none" stroke="#000000" stroke-width="%d" '
                     'stroke-linecap="round"/>' % (d, w))
    for cx, cy, r in CIRCLES:
        lines.append('<circle cx="%d" cy="%d" r="%d" fill="#000000"/>' % (cx, cy, r))
    lines.append('<path d="%s" fill="#000000"/>' % word_path())
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


# --- rasterising ----------------------------------------------------------

def flatten(d):
    """Closed polygons (lists of points) of an absolute path."""
    toks, polys, cur, cmd, i = tokens(d), [], [], None, 0
    x = y = 0.0
    while i < len(toks):
        t = toks[i]
        if isinstance(t, str):
            cmd = t
            i += 1
            if cmd == "Z" and cur:
                polys.append(cur)
                cur = []
            continue
        if cmd == "M":
            if cur:
                polys.append(cur)
            x, y = toks[i], toks[i + 1]; i += 2
            cur = [(x, y)]
        elif cmd == "L":
            x, y = toks[i], toks[i + 1]; i += 2
            cur.append((x, y))
        elif cmd == "H":
            x = t; i += 1; cur.append((x, y))
        elif cmd == "V":
            y = t; i += 1; cur.append((x, y))
        elif cmd == "C":
            x1, y1, x2, y2, x3, y3 = toks[i:i + 6]; i += 6
            for k in range(1, 17):
                s = k / 16
                u = 1 - s
                cur.append((u ** 3 * x + 3 * u * u * s * x1 + 3 * u * s * s * x2 + s ** 3 * x3,
                            u ** 3 * y + 3 * u * u * s * y1 + 3 * u * s * s * y2 + s ** 3 * y3))
            x, y = x3, y3
    if cur:
        polys.append(cur)
    return polys


def stroke_polys(d, w):
    (p, q), = [poly for poly in flatten(d)]  # one segment each
    return [segment_quad(p, q, w)]


def segment_quad(p, q, w):
    dx, dy = q[0] - p[0], q[1] - p[1]
    n = math.hypot(dx, dy) or 1
    ox, oy = -dy / n * w / 2, dx / n * w / 2
    ex, ey = dx / n * w / 2, dy / n * w / 2  # round caps approximated as square
    return [(p[0] - ex + ox, p[1] - ey + oy), (q[0] + ex + ox, q[1] + ey + oy),
            (q[0] + ex - ox, q[1] + ey - oy), (p[0] - ex - ox, p[1] - ey - oy)]


def circle_poly(cx, cy, r):
    return [(cx + r * math.cos(a * math.pi / 16), cy + r * math.sin(a * math.pi / 16))
            for a in range(32)]


def logo_polys(with_mark=True, with_word=True):
    shapes = []  # each shape: list of polygons filled together (non-zero)
    if with_mark:
        for d, w in STROKES:
            shapes.append(stroke_polys(d, w))
        for c in CIRCLES:
            shapes.append([circle_poly(*c)])
    if with_word:
        shapes.append(flatten(word_path()))
    return shapes


def raster(width, height, placed, colour, background=None):
    """placed: list of (shapes, scale, dx, dy). Returns RGBA rows."""
    cover = [[0.0] * width for _ in range(height)]
    sub = 4
    for shapes, scale, dx, dy in placed:
        for polys in shapes:
            edges = []
            for poly in polys:
                pts = [(x * scale + dx, y * scale + dy) for x, y in poly]
                for k in range(len(pts)):
                    a, b = pts[k], pts[(k + 1) % len(pts)]
                    if a[1] != b[1]:
                        edges.append((a, b))
            if not edges:
                continue
            y_min = max(0, int(min(min(a[1], b[1]) for a, b in edges)))
            y_max = min(height - 1, int(max(max(a[1], b[1]) for a, b in edges)) + 1)
            for row in range(y_min, y_max + 1):
                for s in range(sub):
                    sy = row + (s + 0.5) / sub
                    xs = []
                    for a, b in edges:
                        if (a[1] <= sy < b[1]) or (b[1] <= sy < a[1]):
                            t = (sy - a[1]) / (b[1] - a[1])
                            xs.append((a[0] + t * (b[0] - a[0]), 1 if b[1] > a[1] else -1))
                    xs.sort()
                    wind = 0
                    for k in range(len(xs) - 1):
                        wind += xs[k][1]
                        if wind != 0:
                            x0, x1 = xs[k][0], xs[k + 1][0]
                            for px in range(max(0, int(x0)), min(width, int(x1) + 1)):
                                lo, hi = max(x0, px), min(x1, px + 1)
                                if hi > lo:
                                    cover[row][px] += (hi - lo) / sub
    rows = []
    for row in cover:
        out = bytearray()
        for c in row:
            a = int(round(min(c, 1.0) * 255))
            if background:
                mix = lambda f, g: int(round((f * a + g * (255 - a)) / 255))
                out += bytes([mix(colour[0], background[0]), mix(colour[1], background[1]),
                              mix(colour[2], background[2]), 255])
            else:
                out += bytes([colour[0], colour[1], colour[2], a])
        rows.append(bytes(out))
    return rows


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + r for r in rows)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    png = (b"\x89PNG\r\n\x1a\n" +
           chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(png)


def main():
    with open("velduran-logo.svg", "w", encoding="utf-8", newline="\n") as f:
        f.write(make_svg())
    ink, light = (0x14, 0x18, 0x21), (0xF2, 0xF4, 0xF8)
    scale = 1600 / VIEW_W
    wide = [(logo_polys(), scale, 0, (349 - VIEW_H * scale) / 2)]
    write_png("velduran-logo-licht.png", 1600, 349, raster(1600, 349, wide, ink))
    write_png("velduran-logo-donker.png", 1600, 349, raster(1600, 349, wide, light))
    stacked = [(logo_polys(True, False), 3.2, 400 - 43 * 3.2, 30),
               (logo_polys(False, True), 3.0, 400 - 212 * 3.0, 200)]
    write_png("velduran-logo-gestapeld-licht.png", 800, 460, raster(800, 460, stacked, ink))
    icon = [(logo_polys(True, False), 2.6, 128 - 43 * 2.6, 128 - 36 * 2.6)]
    write_png("velduran-app-icoon-256.png", 256, 256,
              raster(256, 256, icon, (0x1D, 0x4E, 0xD8), (0xFF, 0xFF, 0xFF)))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws the editor's icons and cursors and writes them as .ico and .cur files.

Run from anywhere: python3 res/tools/make_images.py. The files land in res/images/ and are
committed, so a build never needs this script; run it again only to change a picture.
Uses nothing but the standard library: the pictures are drawn on small palette canvases and
written in the icon and cursor file formats directly.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(os.path.dirname(HERE), "images")

# The 16-colour palette every icon uses (the classic system order).
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER = range(8)
GREY, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE = range(8, 16)


class Canvas:
    """A square picture of palette indices; None is transparent. Shapes are given on a
    32 x 32 grid and scaled to the canvas size, so one drawing serves 32 and 16 pixels."""

    def __init__(self, size):
        self.size = size
        self.s = size / 32.0
        self.px = [[None] * size for _ in range(size)]

    def _c(self, v):
        return int(round(v * self.s))

    def dot(self, x, y, color):
        if 0 <= x < self.size and 0 <= y < self.size:
            self.px[y][x] = color

    def rect(self, x0, y0, x1, y1, color):
        """Fills the grid rectangle from (x0, y0) to (x1, y1), both corners included."""
        for y in range(self._c(y0), max(self._c(y0), self._c(y1 + 1) - 1) + 1):
            for x in range(self._c(x0), max(self._c(x0), self._c(x1 + 1) - 1) + 1):
                self.dot(x, y, color)

    def frame(self, x0, y0, x1, y1, color):
        """Draws the one-pixel outline of the grid rectangle."""
        a, b = self._c(x0), self._c(y0)
        c, d = max(a, self._c(x1 + 1) - 1), max(b, self._c(y1 + 1) - 1)
        for x in range(a, c + 1):
            self.dot(x, b, color)
            self.dot(x, d, color)
        for y in range(b, d + 1):
            self.dot(a, y, color)
            self.dot(c, y, color)

    def line(self, x0, y0, x1, y1, color):
        """Draws a one-pixel line between two grid points."""
        x0, y0, x1, y1 = self._c(x0), self._c(y0), self._c(x1), self._c(y1)
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.dot(x0, y0, color)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def polygon(self, points, color):
        """Fills a polygon given on the grid (pixel centres inside it are set)."""
        pts = [(x * self.s, y * self.s) for x, y in points]
        for y in range(self.size):
            cy = y + 0.5
            xs = []
            for (ax, ay), (bx, by) in zip(pts, pts[1:] + pts[:1]):
                if (ay <= cy < by) or (by <= cy < ay):
                    xs.append(ax + (cy - ay) * (bx - ax) / (by - ay))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for x in range(self.size):
                    if a <= x + 0.5 <= b:
                        self.dot(x, y, color)

    def disc(self, cx, cy, r, color, ring=None):
        """Fills a circle of radius r on the grid; with ring, only the band r - ring .. r."""
        for y in range(self.size):
            for x in range(self.size):
                d = ((x + 0.5) / self.s - cx) ** 2 + ((y + 0.5) / self.s - cy) ** 2
                if d <= r * r and (ring is None or d >= (r - ring) ** 2):
                    self.dot(x, y, color)


# ---------------------------------------------------------------------------------------------
# File writers.
# ---------------------------------------------------------------------------------------------
def _rows_4bpp(c):
    """The canvas as 4-bit rows, bottom row first, each padded to 4 bytes."""
    out = b""
    for row in reversed(c.px):
        bits = [(v if v is not None else 0) for v in row]
        if len(bits) % 2:
            bits.append(0)
        data = bytes((bits[i] << 4) | bits[i + 1] for i in range(0, len(bits), 2))
        out += data + b"\0" * (-len(data) % 4)
    return out


def _rows_1bpp(rows):
    """Rows of 0/1 values as 1-bit rows, bottom row first, each padded to 4 bytes."""
    out = b""
    for row in reversed(rows):
        data = bytearray((len(row) + 7) // 8)
        for x, v in enumerate(row):
            if v:
                data[x // 8] |= 0x80 >> (x % 8)
        out += bytes(data) + b"\0" * (-len(data) % 4)
    return out


def _palette_bytes():
    """The palette as the file formats store it: blue, green, red, 0."""
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)


def icon_image(c):
    """One 16-colour image of an icon: header, palette, colour rows, transparency mask."""
    xor = _rows_4bpp(c)
    mask = _rows_1bpp([[1 if v is None else 0 for v in row] for row in c.px])
    header = struct.pack("<IiiHHIIiiII", 40, c.size, c.size * 2, 1, 4, 0,
                         len(xor) + len(mask), 0, 0, 16, 0)
    return header + _palette_bytes() + xor + mask


def write_ico(name, canvases):
    """Writes an icon file holding the canvases (largest first)."""
    images = [icon_image(c) for c in canvases]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for c, img in zip(canvases, images):
        out += struct.pack("<BBBBHHII", c.size % 256, c.size % 256, 16, 0, 1, 4, len(img), offset)
        offset += len(img)
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(out + b"".join(images))


def write_cur(name, shape, hotspot):
    """Writes a 32 x 32 monochrome cursor: shape rows of '#' (black), '.' (white) and ' '
    (transparent)."""
    size = 32
    rows = [r.ljust(size)[:size] for r in shape] + [" " * size] * (size - len(shape))
    xor = _rows_1bpp([[1 if ch == "." else 0 for ch in r] for r in rows])
    andm = _rows_1bpp([[1 if ch == " " else 0 for ch in r] for r in rows])
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 1, 0, len(xor) + len(andm),
                         0, 0, 2, 0)
    img = header + struct.pack("<BBBBBBBB", 0, 0, 0, 0, 255, 255, 255, 0) + xor + andm
    out = struct.pack("<HHH", 0, 2, 1)
    out += struct.pack("<BBBBHHII", size, size, 2, 0, hotspot[0], hotspot[1], len(img), 22)
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(out + img)


def outlined(mask):
    """A cursor shape from a set of black pixels, with a white border one pixel wide."""
    rows = [[" "] * 32 for _ in range(32)]
    for (x, y) in mask:
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                if 0 <= x + dx < 32 and 0 <= y + dy < 32:
                    rows[y + dy][x + dx] = "."
    for (x, y) in mask:
        rows[y][x] = "#"
    return ["".join(r) for r in rows]


# ---------------------------------------------------------------------------------------------
# Icons.
# ---------------------------------------------------------------------------------------------
def page(c, paper=WHITE, ink=NAVY, fold=True):
    """A sheet of paper with lines of text and a folded top-right corner."""
    c.polygon([(5, 1), (21, 1), (27, 7), (27, 31), (5, 31)], paper)
    c.line(5, 1, 21, 1, BLACK)
    c.line(21, 1, 27, 7, BLACK)
    c.line(27, 7, 27, 30, BLACK)
    c.line(5, 30, 27, 30, BLACK)
    c.line(5, 1, 5, 30, BLACK)
    if fold:
        c.polygon([(21, 1), (21, 7), (27, 7)], SILVER)
        c.line(21, 1, 21, 7, GREY)
        c.line(21, 7, 27, 7, GREY)
    for y in (10, 14, 18, 22):
        c.line(9, y, 23 if y != 22 else 17, y, ink)


def draw_app(c):
    """The program: a page with a red V over its lower right corner."""
    page(c)
    c.polygon([(13, 17), (18, 17), (22, 27), (26, 17), (31, 17), (24, 31), (20, 31)], RED)
    c.line(13, 17, 20, 31, MAROON)
    c.line(31, 17, 24, 31, MAROON)


def draw_sdi(c):
    """The SDI frame: the program icon on a window title bar."""
    c.rect(0, 3, 31, 30, SILVER)
    c.frame(0, 3, 31, 30, BLACK)
    c.rect(1, 4, 30, 8, NAVY)
    c.rect(26, 5, 29, 7, SILVER)
    c.rect(2, 10, 29, 28, WHITE)
    c.frame(2, 10, 29, 28, GREY)
    for y in (13, 17, 21, 25):
        c.line(5, y, 20 if y != 25 else 14, y, NAVY)
    c.polygon([(17, 15), (21, 15), (24, 24), (27, 15), (31, 15), (25, 29), (22, 29)], RED)


def draw_document(c):
    """A text document: a yellow note with a folded corner."""
    page(c, paper=YELLOW, ink=NAVY)


def draw_hlink(c):
    """A link: a globe with a chain link in front of it."""
    c.disc(14, 14, 12, AQUA)
    c.disc(14, 14, 12, NAVY, ring=1.2)
    c.line(2, 14, 26, 14, NAVY)
    c.line(14, 2, 14, 26, NAVY)
    c.disc(14, 14, 6.5, NAVY, ring=1.1)
    c.polygon([(9, 4), (19, 4), (21, 9), (7, 9)], GREEN)
    c.polygon([(16, 17), (24, 17), (22, 23), (14, 22)], GREEN)
    for cx in (19, 26):
        c.disc(cx, 26, 4.5, GREY, ring=2)


def draw_speech(c):
    """Speech: a loudspeaker with sound waves."""
    c.rect(3, 11, 9, 21, GREY)
    c.frame(3, 11, 9, 21, BLACK)
    c.polygon([(9, 11), (18, 3), (18, 29), (9, 21)], SILVER)
    c.line(9, 11, 18, 3, BLACK)
    c.line(18, 3, 18, 29, BLACK)
    c.line(9, 21, 18, 29, BLACK)
    for r in (6, 10, 14):
        for y in range(-r, r + 1):
            x = (r * r - y * y) ** 0.5
            if x > r * 0.45:
                c.dot(c._c(18 + x), c._c(16 + y), BLUE)


def draw_save(c):
    """Saving: a floppy disk."""
    c.rect(3, 3, 28, 28, NAVY)
    c.frame(3, 3, 28, 28, BLACK)
    c.rect(8, 3, 23, 12, SILVER)
    c.rect(18, 5, 21, 10, NAVY)
    c.rect(7, 17, 24, 28, WHITE)
    c.line(9, 20, 22, 20, GREY)
    c.line(9, 23, 22, 23, GREY)


def draw_datetime(c):
    """Date and time: a calendar sheet with a clock in front of it."""
    c.rect(2, 4, 22, 24, WHITE)
    c.rect(2, 4, 22, 9, RED)
    c.frame(2, 4, 22, 24, BLACK)
    for y in (12, 16, 20):
        for x in (5, 9, 13, 17):
            c.rect(x, y, x + 1, y + 1, GREY)
    c.disc(21, 21, 10, WHITE)
    c.disc(21, 21, 10, NAVY, ring=1.5)
    c.line(21, 21, 21, 14, BLACK)
    c.line(21, 21, 26, 24, BLACK)
    c.rect(20, 20, 21, 21, RED)


def draw_filetypes(c):
    """File types: an open folder with two documents in it."""
    c.polygon([(2, 8), (11, 8), (13, 11), (29, 11), (29, 28), (2, 28)], OLIVE)
    c.rect(7, 4, 17, 20, WHITE)
    c.frame(7, 4, 17, 20, BLACK)
    c.rect(14, 6, 24, 22, YELLOW)
    c.frame(14, 6, 24, 22, BLACK)
    for y in (9, 12, 15):
        c.line(16, y, 22, y, NAVY)
    c.polygon([(1, 15), (28, 15), (31, 29), (3, 29)], YELLOW)
    c.line(1, 15, 28, 15, OLIVE)
    c.line(28, 15, 31, 29, OLIVE)
    c.line(3, 29, 31, 29, BLACK)
    c.line(1, 15, 3, 29, OLIVE)


def draw_goto(c):
    """Go to: a page with a green arrow pointing at one of its lines."""
    page(c)
    c.rect(9, 14, 23, 14, RED)
    c.polygon([(0, 11), (9, 11), (9, 6), (17, 14), (9, 22), (9, 17), (0, 17)], GREEN)
    c.line(9, 6, 17, 14, BLACK)
    c.line(17, 14, 9, 22, BLACK)


def draw_captions(c):
    """Captions: a window whose title bar is highlighted."""
    c.rect(1, 4, 30, 28, SILVER)
    c.frame(1, 4, 30, 28, BLACK)
    c.rect(2, 5, 29, 11, NAVY)
    c.line(4, 8, 18, 8, WHITE)
    c.rect(25, 6, 28, 10, SILVER)
    c.rect(3, 13, 28, 27, WHITE)
    c.line(5, 16, 20, 16, GREY)
    c.line(5, 20, 24, 20, GREY)


ICONS = {
    "verbix.ico": draw_sdi,        # 128
    "app.ico": draw_app,           # 129
    "document.ico": draw_document,  # 130
    "hlink.ico": draw_hlink,       # 132
    "speech.ico": draw_speech,     # 156
    "save.ico": draw_save,         # 157
    "datetime.ico": draw_datetime,  # 158
    "filetypes.ico": draw_filetypes,  # 159
    "goto.ico": draw_goto,         # 160
    "captions.ico": draw_captions,  # 164
}


# ---------------------------------------------------------------------------------------------
# Cursors of automatic scrolling and the link cursor.
# ---------------------------------------------------------------------------------------------
HOT = (15, 14)


def scroll_cursor(directions):
    """The scroll cursors: a dot in a small square, with a solid triangle pointing away from
    it in each given direction ('u', 'd', 'l', 'r')."""
    cx, cy = HOT
    black = set()
    # The small square with the dot in it.
    for x in range(cx - 3, cx + 4):
        black.add((x, cy - 3))
        black.add((x, cy + 3))
    for y in range(cy - 3, cy + 4):
        black.add((cx - 3, y))
        black.add((cx + 3, y))
    for x in range(cx - 1, cx + 2):
        for y in range(cy - 1, cy + 2):
            black.add((x, y))
    # Triangles of height 6 whose bases lie 2 pixels off the square.
    for d in directions:
        for i in range(6):
            half = 5 - i
            for j in range(-half, half + 1):
                if d == "u":
                    black.add((cx + j, cy - 6 - i))
                elif d == "d":
                    black.add((cx + j, cy + 6 + i))
                elif d == "l":
                    black.add((cx - 6 - i, cy + j))
                elif d == "r":
                    black.add((cx + 6 + i, cy + j))
    return outlined(black)


# A pointing hand, the tip of the index finger at the hot spot.
HAND = [
    "     ..                ",
    "    .##.               ",
    "    .##.               ",
    "    .##.               ",
    "    .##.               ",
    "    .##...             ",
    "    .##.##...          ",
    "    .##.##.##..        ",
    " ....##.##.##.#.       ",
    ".##..##.##.##.##.      ",
    ".###.##########.#.     ",
    " .##.#############.    ",
    "  .###############.    ",
    "  .###############.    ",
    "   .#############.     ",
    "   .#############.     ",
    "    .###########.      ",
    "    .###########.      ",
    "     .#########.       ",
    "     ...........       ",
]


def main():
    """Writes every icon and cursor."""
    os.makedirs(OUT, exist_ok=True)
    for name, draw in ICONS.items():
        canvases = []
        for size in (32, 16):
            c = Canvas(size)
            draw(c)
            canvases.append(c)
        write_ico(name, canvases)
    write_cur("hand.cur", HAND, (5, 0))
    write_cur("scroll_all.cur", scroll_cursor("udlr"), HOT)
    write_cur("scroll_down.cur", scroll_cursor("d"), HOT)
    write_cur("scroll_up.cur", scroll_cursor("u"), HOT)
    write_cur("scroll_left.cur", scroll_cursor("l"), HOT)
    write_cur("scroll_right.cur", scroll_cursor("r"), HOT)


if __name__ == "__main__":
    main()

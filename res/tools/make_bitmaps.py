#!/usr/bin/env python3
"""Builds the editor's toolbar strips and bitmaps and writes them as .bmp files in res/images/.

    apt-get install tango-icon-theme imagemagick
    python3 res/tools/make_bitmaps.py

The .bmp files are committed, so a build never needs this script. Most button pictures are
16 x 16 pictures of the public-domain Tango icon set, read through ImageMagick as raw RGBA and
laid on the button face colour; the rest (font size, spelling, window arrangements, the
options tree, the print preview buttons) are drawn here. Toolbar strips are 256-colour
bitmaps whose palette starts with the 16 standard colours, so that the toolbar can map black,
dark grey, light grey and white to the current system colours.
"""
import os
import struct
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(os.path.dirname(HERE), "images")
TANGO = "/usr/share/icons/Tango/16x16"
CONVERT = "/usr/bin/convert"

STANDARD16 = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
FACE = (0xC0, 0xC0, 0xC0)
MAGENTA = (0xFF, 0x00, 0xFF)
BLACK, GREY, SILVER, WHITE = (0, 0, 0), (0x80, 0x80, 0x80), FACE, (0xFF, 0xFF, 0xFF)
RED, GREEN, BLUE, NAVY = (0xCC, 0, 0), (0x00, 0x80, 0x00), (0x34, 0x65, 0xA4), (0, 0, 0x80)
NAVY_C = (0x00, 0x00, 0x80)  # the standard navy, kept exact in 16-colour strips


def palette256():
    """The 16 standard colours, a 6 x 6 x 6 colour cube, then greys."""
    pal = list(STANDARD16)
    levels = [0x00, 0x33, 0x66, 0x99, 0xCC, 0xFF]
    for r in levels:
        for g in levels:
            for b in levels:
                if (r, g, b) not in pal:
                    pal.append((r, g, b))
    for grey in list(range(0x04, 0x100, 0x08)) + list(range(0x08, 0x100, 0x08)):
        if len(pal) < 256 and (grey, grey, grey) not in pal:
            pal.append((grey, grey, grey))
    return pal


class Picture:
    """An RGB picture; None is a transparent pixel."""

    def __init__(self, w, h, fill=None):
        self.w, self.h = w, h
        self.px = [[fill] * w for _ in range(h)]

    def set(self, x, y, c):
        """Sets one pixel; points outside the picture are ignored."""
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        """Fills the rectangle, both corners included."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, c)

    def frame(self, x0, y0, x1, y1, c):
        """Draws the one-pixel outline of the rectangle."""
        for x in range(x0, x1 + 1):
            self.set(x, y0, c)
            self.set(x, y1, c)
        for y in range(y0, y1 + 1):
            self.set(x0, y, c)
            self.set(x1, y, c)

    def hline(self, x0, x1, y, c):
        """A horizontal line, both ends included."""
        self.rect(x0, y, x1, y, c)

    def vline(self, x, y0, y1, c):
        """A vertical line, both ends included."""
        self.rect(x, y0, x, y1, c)

    def paste(self, other, dx, dy):
        """Copies the opaque pixels of another picture to the offset."""
        for y in range(other.h):
            for x in range(other.w):
                if other.px[y][x] is not None:
                    self.set(x + dx, y + dy, other.px[y][x])

    def on(self, background):
        """A copy with transparent pixels filled."""
        p = Picture(self.w, self.h)
        p.px = [[background if c is None else c for c in row] for row in self.px]
        return p


def tango_rgba(name):
    """The 256 RGBA pixels of a 16 x 16 Tango picture, read through ImageMagick."""
    return subprocess.run([CONVERT, os.path.join(TANGO, name + ".png"), "-background", "none",
                           "-resize", "16x16", "-depth", "8", "rgba:-"],
                          check=True, capture_output=True).stdout


def tango(name, background=FACE):
    """A 16 x 16 Tango picture laid on the background (alpha blended)."""
    raw = tango_rgba(name)
    p = Picture(16, 16)
    for i in range(256):
        r, g, b, a = raw[4 * i:4 * i + 4]
        if a < 40:
            continue
        blend = tuple(int(round((c * a + bg * (255 - a)) / 255)) for c, bg in zip((r, g, b), background))
        p.px[i // 16][i % 16] = blend
    return p


def tango_clear(name):
    """A Tango picture with its soft edges dropped (for pasting onto other pictures)."""
    raw = tango_rgba(name)
    p = Picture(16, 16)
    for i in range(256):
        r, g, b, a = raw[4 * i:4 * i + 4]
        if a >= 128:
            p.px[i // 16][i % 16] = (r, g, b)
    return p


# ---------------------------------------------------------------------------------------------
# Pictures of our own, 16 x 16 with transparent background.
# ---------------------------------------------------------------------------------------------
LETTER_A = [
    "   ##   ",
    "   ##   ",
    "  ####  ",
    "  #  #  ",
    " ##  ## ",
    " ###### ",
    "##    ##",
    "##    ##",
]


def font_size(bigger):
    """A letter A with a red plus (larger) or minus (smaller)."""
    p = Picture(16, 16)
    for y, row in enumerate(LETTER_A):
        for x, ch in enumerate(row):
            if ch == "#":
                p.set(x + 1, y + 4, NAVY)
    p.rect(9, 8, 15, 9, RED)
    if bigger:
        p.rect(11, 6, 12, 11, RED)
    return p


def word_wrap():
    """Lines of text with an arrow that carries the first line round to the next."""
    p = Picture(16, 16)
    p.hline(1, 13, 3, BLACK)
    p.vline(13, 3, 8, BLACK)
    p.hline(6, 13, 8, BLACK)
    for i in range(3):
        p.vline(6 - i, 8 - i, 8 + i, BLACK)
    p.hline(1, 3, 8, BLACK)
    p.hline(1, 10, 12, BLACK)
    return p


def spelling():
    """A page of text with a red tick."""
    p = Picture(16, 16)
    p.rect(2, 1, 11, 14, WHITE)
    p.frame(2, 1, 11, 14, GREY)
    for y in (4, 6, 8, 10):
        p.hline(4, 9, y, BLUE)
    tick = [(7, 10), (8, 11), (9, 12), (10, 11), (11, 10), (12, 9), (13, 8), (14, 7), (15, 6)]
    for x, y in tick:
        p.set(x, y, RED)
        p.set(x, y + 1, RED)
    return p


def window(p, x0, y0, x1, y1):
    """A small window with a blue title bar."""
    p.rect(x0, y0, x1, y1, WHITE)
    p.frame(x0, y0, x1, y1, BLACK)
    p.rect(x0 + 1, y0 + 1, x1 - 1, y0 + 2, BLUE)


def tile_horizontally():
    """Two windows one above the other."""
    p = Picture(16, 16)
    window(p, 1, 1, 14, 7)
    window(p, 1, 8, 14, 14)
    return p


def tile_vertically():
    """Two windows side by side."""
    p = Picture(16, 16)
    window(p, 1, 1, 7, 14)
    window(p, 8, 1, 14, 14)
    return p


def cascade():
    """Three overlapping windows."""
    p = Picture(16, 16)
    window(p, 1, 1, 10, 9)
    window(p, 3, 3, 12, 11)
    window(p, 5, 5, 14, 14)
    return p


def overlay(base, badge, dx, dy):
    """Base with another picture pasted on top at an offset."""
    p = Picture(16, 16)
    p.paste(base, 0, 0)
    p.paste(badge, dx, dy)
    return p


def save_all():
    """Two disks, one in front of the other."""
    disk = tango_clear("actions/document-save")
    p = Picture(16, 16)
    small = shrink(disk)
    p.paste(small, 0, 0)
    p.paste(small, 5, 5)
    return p


def shrink(p):
    """Every other pixel of a 16 x 16 picture, filled out to 11 x 11 (a rough smaller copy)."""
    q = Picture(11, 11)
    for y in range(11):
        for x in range(11):
            q.px[y][x] = p.px[min(15, int(y * 16 / 11))][min(15, int(x * 16 / 11))]
    return q


def plus_badge():
    """A small green plus on white, for "append"."""
    p = Picture(7, 7)
    p.rect(0, 2, 6, 4, WHITE)
    p.rect(2, 0, 4, 6, WHITE)
    p.rect(1, 3, 5, 3, GREEN)
    p.rect(3, 1, 3, 5, GREEN)
    return p


def tick_badge():
    """A small green tick, for "check"."""
    p = Picture(8, 7)
    for x, y in [(0, 3), (1, 4), (2, 5), (3, 4), (4, 3), (5, 2), (6, 1), (7, 0)]:
        p.set(x, y, GREEN)
        p.set(x, y + 1, GREEN)
    return p


# ---------------------------------------------------------------------------------------------
# The toolbars: the pictures of their buttons in order (separators take no picture).
# ---------------------------------------------------------------------------------------------
def pictures():
    """Command name -> 16 x 16 picture, transparent pixels already on the button face."""
    t = tango
    return {
        "new": t("actions/document-new"),
        "open": t("actions/document-open"),
        "close": t("actions/process-stop"),
        "save": t("actions/document-save"),
        "saveas": t("actions/document-save-as"),
        "cut": t("actions/edit-cut"),
        "copy": t("actions/edit-copy"),
        "paste": t("actions/edit-paste"),
        "undo": t("actions/edit-undo"),
        "redo": t("actions/edit-redo"),
        "find": t("actions/edit-find"),
        "replace": t("actions/edit-find-replace"),
        "print": t("actions/document-print"),
        "preview": t("actions/document-print-preview"),
        "pagesetup": t("devices/printer"),
        "send": t("actions/mail-forward"),
        "font": t("apps/preferences-desktop-font"),
        "fontsmaller": font_size(False).on(FACE),
        "fontlarger": font_size(True).on(FACE),
        "wordwrap": word_wrap().on(FACE),
        "spell": spelling().on(FACE),
        "datetime": t("apps/office-calendar"),
        "fullscreen": t("actions/view-fullscreen"),
        "speak": t("status/audio-volume-high"),
        "pause": t("actions/media-playback-pause"),
        "revert": t("actions/view-refresh"),
        "properties": t("actions/document-properties"),
        "systemfiles": t("categories/preferences-system"),
        "newinstance": t("actions/window-new"),
        "findfiles": t("actions/system-search"),
        "feedback": t("actions/mail-message-new"),
        "goto": t("actions/go-jump"),
        "findnext": t("actions/go-next"),
        "saveall": save_all().on(FACE),
        "delete": t("actions/edit-delete"),
        "tileh": tile_horizontally().on(FACE),
        "tilev": tile_vertically().on(FACE),
        "authorpage": t("actions/go-home"),
        "cascade": cascade().on(FACE),
        "speechsettings": t("status/audio-volume-medium"),
        "homepage": t("apps/internet-web-browser"),
        "help": t("apps/help-browser"),
        "checkupdates": t("apps/system-software-update"),
        "about": t("status/dialog-information"),
        "reverttonotepad": t("mimetypes/text-x-generic"),
        "checkassoc": overlay(tango_clear("mimetypes/text-x-generic"), tick_badge(), 8, 9).on(FACE),
        "append": overlay(tango_clear("actions/edit-paste"), plus_badge(), 9, 9).on(FACE),
    }


STANDARD = ["new", "open", "save", "saveas", "cut", "copy", "paste", "undo", "redo", "find",
            "replace", "print", "preview", "pagesetup", "send"]
TOOLBARS = {
    "toolbar_sdi.bmp": (STANDARD, 15),
    "toolbar_mdi.bmp": (STANDARD[:2] + ["close"] + STANDARD[2:], 15),
    "formatbar.bmp": (["font", "fontsmaller", "fontlarger", "wordwrap"], 15),
    "miscbar.bmp": (["spell", "datetime", "fullscreen", "speak", "pause", "revert", "properties",
                     "systemfiles", "newinstance", "findfiles"], 15),
    "fullscreenbar.bmp": (["fullscreen"], 15),
    "imagebar.bmp": (["feedback", "goto", "findnext", "saveall", "delete", "tileh", "tilev",
                      "authorpage", "cascade", "speechsettings", "homepage", "help", "findfiles",
                      "checkupdates", "about", "reverttonotepad", "checkassoc", "append"], 16),
}


def strip(pics, names, height):
    """The pictures side by side; 15-pixel bars drop the bottom row of each picture."""
    p = Picture(16 * len(names), height, FACE)
    for i, n in enumerate(names):
        src = pics[n]
        for y in range(height):
            for x in range(16):
                p.px[y][16 * i + x] = src.px[y][x]
    return p


# ---------------------------------------------------------------------------------------------
# The options tree images: unticked and ticked box, free and chosen radio button, then the
# pictures of the four groups; magenta is transparent.
# ---------------------------------------------------------------------------------------------
def tree_images():
    images = []
    for ticked in (False, True):
        p = Picture(16, 16, MAGENTA)
        p.rect(2, 2, 13, 13, WHITE)
        p.frame(2, 2, 13, 13, GREY)
        p.frame(3, 3, 12, 12, BLACK)
        if ticked:
            for x, y in [(5, 7), (6, 8), (7, 9), (8, 8), (9, 7), (10, 6), (11, 5)]:
                p.vline(x, y, y + 2, BLACK)
        images.append(p)
    for chosen in (False, True):
        p = Picture(16, 16, MAGENTA)
        for y in range(16):
            for x in range(16):
                d = (x - 7.5) ** 2 + (y - 7.5) ** 2
                if d <= 36:
                    p.set(x, y, WHITE)
                if 25 <= d <= 36:
                    p.set(x, y, GREY if x + y < 15 else BLACK)
                if chosen and d <= 5:
                    p.set(x, y, BLACK)
        images.append(p)
    for name in ("apps/preferences-desktop-theme", "places/user-desktop",
                 "categories/applications-other", "apps/preferences-system-windows"):
        images.append(tango(name, background=MAGENTA).on(MAGENTA))
    out = Picture(16 * len(images), 16)
    for i, img in enumerate(images):
        out.paste(img, 16 * i, 0)
    return out


# ---------------------------------------------------------------------------------------------
# The print preview buttons: strips of four 23 x 22 images (normal, hot, pressed, disabled)
# in 16 colours.
# ---------------------------------------------------------------------------------------------
def glyph_printer(p, ox, oy, c):
    """A printer with a sheet in it; c is the outline colour (black, or grey when disabled)."""
    p.rect(ox + 4, oy + 0, ox + 11, oy + 4, WHITE if c == BLACK else SILVER)
    p.frame(ox + 4, oy + 0, ox + 11, oy + 4, c)
    p.rect(ox + 1, oy + 5, ox + 14, oy + 10, GREY if c == BLACK else SILVER)
    p.frame(ox + 1, oy + 5, ox + 14, oy + 10, c)
    p.set(ox + 12, oy + 7, (0, 0xFF, 0) if c == BLACK else c)
    p.rect(ox + 4, oy + 9, ox + 11, oy + 13, WHITE if c == BLACK else SILVER)
    p.frame(ox + 4, oy + 9, ox + 11, oy + 13, c)


def glyph_triangle(p, ox, oy, c, right):
    """A solid triangle pointing right or left."""
    for i in range(6):
        x = ox + 5 + i if right else ox + 10 - i
        p.vline(x, oy + 1 + i, oy + 12 - i, c)


def glyph_pages(p, ox, oy, c, two):
    """One page, or two pages side by side."""
    for k in range(2 if two else 1):
        x = ox + (1 if two else 4) + 8 * k
        p.rect(x, oy + 0, x + 6, oy + 13, WHITE if c == BLACK else SILVER)
        p.frame(x, oy + 0, x + 6, oy + 13, c)
        for y in (3, 5, 7, 9):
            p.hline(x + 2, x + 4, oy + y, NAVY_C if c == BLACK else c)


def glyph_magnifier(p, ox, oy, c, plus):
    """A magnifying glass with a plus or a minus."""
    for y in range(12):
        for x in range(12):
            d = (x - 5) ** 2 + (y - 5) ** 2
            if d <= 20:
                p.set(ox + x, oy + y, WHITE if c == BLACK else SILVER)
            if 13 <= d <= 24:
                p.set(ox + x, oy + y, c)
    for i in range(4):
        p.rect(ox + 9 + i, oy + 9 + i, ox + 10 + i, oy + 10 + i, c)
    p.hline(ox + 3, ox + 7, oy + 5, c)
    if plus:
        p.vline(ox + 5, oy + 3, oy + 7, c)



def preview_strip(draw):
    """Four button states of one preview button around the glyph that draw() paints."""
    out = Picture(92, 22, SILVER)
    for state in range(4):
        x0 = 23 * state
        if state == 1:  # hot: raised
            out.hline(x0, x0 + 22, 0, WHITE)
            out.vline(x0, 0, 21, WHITE)
            out.hline(x0, x0 + 22, 21, BLACK)
            out.vline(x0 + 22, 0, 21, BLACK)
            out.hline(x0 + 1, x0 + 21, 20, GREY)
            out.vline(x0 + 21, 1, 20, GREY)
        elif state == 2:  # pressed: sunken
            out.hline(x0, x0 + 22, 0, BLACK)
            out.vline(x0, 0, 21, BLACK)
            out.hline(x0 + 1, x0 + 21, 1, GREY)
            out.vline(x0 + 1, 1, 20, GREY)
            out.hline(x0, x0 + 22, 21, WHITE)
            out.vline(x0 + 22, 0, 21, WHITE)
        shift = 1 if state == 2 else 0
        if state == 3:  # disabled: embossed grey
            draw(out, x0 + 4 + 1, 4 + 1, WHITE)
            draw(out, x0 + 4, 4, GREY)
        else:
            draw(out, x0 + 4 + shift, 4 + shift, BLACK)
    return out


PREVIEW = {
    "preview_zoomin.bmp": lambda p, x, y, c: glyph_magnifier(p, x, y, c, True),      # 316
    "preview_prev.bmp": lambda p, x, y, c: glyph_triangle(p, x, y, c, False),        # 319
    "preview_next.bmp": lambda p, x, y, c: glyph_triangle(p, x, y, c, True),         # 320
    "preview_onepage.bmp": lambda p, x, y, c: glyph_pages(p, x, y, c, False),        # 322
    "preview_print.bmp": glyph_printer,                                             # 323
    "preview_twopage.bmp": lambda p, x, y, c: glyph_pages(p, x, y, c, True),         # 324
    "preview_zoomout.bmp": lambda p, x, y, c: glyph_magnifier(p, x, y, c, False),    # 325
}


# ---------------------------------------------------------------------------------------------
# The BMP writer.
# ---------------------------------------------------------------------------------------------
def nearest(pal, c, cache):
    """The palette index closest to colour c."""
    if c not in cache:
        cache[c] = min(range(len(pal)), key=lambda i: sum((a - b) ** 2 for a, b in zip(pal[i], c)))
    return cache[c]


def write_bmp(name, pic, pal, bits):
    """Writes a bottom-up palette bitmap of 4 or 8 bits per pixel."""
    cache = {}
    rows = b""
    for row in reversed(pic.px):
        idx = [nearest(pal, c if c is not None else FACE, cache) for c in row]
        if bits == 4:
            if len(idx) % 2:
                idx.append(0)
            data = bytes((idx[i] << 4) | idx[i + 1] for i in range(0, len(idx), 2))
        else:
            data = bytes(idx)
        rows += data + b"\0" * (-len(data) % 4)
    colors = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in pal)
    info = struct.pack("<IiiHHIIiiII", 40, pic.w, pic.h, 1, bits, 0, len(rows), 2835, 2835,
                       len(pal), 0)
    offset = 14 + len(info) + len(colors)
    head = struct.pack("<2sIHHI", b"BM", offset + len(rows), 0, 0, offset)
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(head + info + colors + rows)


def main():
    """Writes every toolbar strip and bitmap."""
    os.makedirs(OUT, exist_ok=True)
    pal = palette256()
    pics = pictures()
    for name, (names, height) in TOOLBARS.items():
        write_bmp(name, strip(pics, names, height), pal, 8)
    write_bmp("treeoptions.bmp", tree_images(), pal, 8)
    for name, draw in PREVIEW.items():
        write_bmp(name, preview_strip(draw), STANDARD16, 4)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Prints what a compiled resource file holds, in a form that is easy to compare.

    i686-w64-mingw32-windres -I res -i res/verbix.rc -O res -o /tmp/verbix.res
    python3 res/tools/dump_res.py /tmp/verbix.res [strings|menus|accelerators|dialogs|version|list]

Strings are printed with repr() so that line breaks, tabs and quotes show as escapes.
"""
import struct
import sys

RT = {1: "CURSOR", 2: "BITMAP", 3: "ICON", 4: "MENU", 5: "DIALOG", 6: "STRING",
      9: "ACCELERATOR", 12: "GROUP_CURSOR", 14: "GROUP_ICON", 16: "VERSION", 241: "TOOLBAR"}


def read_id(data, pos):
    """A resource type or name: an ordinal (0xFFFF, n) or a zero-terminated UTF-16 string."""
    (first,) = struct.unpack_from("<H", data, pos)
    if first == 0xFFFF:
        return struct.unpack_from("<H", data, pos + 2)[0], pos + 4
    end = pos
    while struct.unpack_from("<H", data, end)[0] != 0:
        end += 2
    return data[pos:end].decode("utf-16-le"), end + 2


def entries(data):
    """Every (type, name, language, bytes) of a .res file."""
    pos = 0
    while pos < len(data):
        size, header = struct.unpack_from("<II", data, pos)
        p = pos + 8
        rtype, p = read_id(data, p)
        name, p = read_id(data, p)
        p = (p + 3) & ~3
        _, _, lang, _, _ = struct.unpack_from("<IHHII", data, p)
        body = data[pos + header:pos + header + size]
        if size:
            yield rtype, name, lang, body
        pos = (pos + header + size + 3) & ~3


def wstr(data, pos):
    """A zero-terminated UTF-16 string and the position after it."""
    end = pos
    while struct.unpack_from("<H", data, end)[0] != 0:
        end += 2
    return data[pos:end].decode("utf-16-le"), end + 2


def strings(res):
    """id -> text of every string table entry."""
    out = {}
    for rtype, name, _, body in res:
        if rtype != 6:
            continue
        p = 0
        for i in range(16):
            (n,) = struct.unpack_from("<H", body, p)
            p += 2
            if n:
                out[(name - 1) * 16 + i] = body[p:p + 2 * n].decode("utf-16-le")
            p += 2 * n
    return out


def menu_items(body):
    """Lines of a MENU resource, indented by level: caption and id, or SEPARATOR/POPUP."""
    lines = []
    p = 4

    def level(p, depth):
        while True:
            (flags,) = struct.unpack_from("<H", body, p)
            p += 2
            if flags & 0x10:
                text, p = wstr(body, p)
                lines.append("  " * depth + "POPUP %r" % text)
                p = level(p, depth + 1)
            else:
                (mid,) = struct.unpack_from("<H", body, p)
                p += 2
                text, p = wstr(body, p)
                if mid == 0 and text == "":
                    lines.append("  " * depth + "SEPARATOR")
                else:
                    extra = " GRAYED" if flags & 0x1 else ""
                    lines.append("  " * depth + "%r %d%s" % (text, mid, extra))
            if flags & 0x80:
                return p

    level(p, 0)
    return lines


def accelerators(body):
    """(flags, key, id) of every accelerator entry."""
    out = []
    for p in range(0, len(body), 8):
        flags, key, cmd, _ = struct.unpack_from("<HHHH", body, p)
        out.append((flags & 0x7F, key, cmd))
    return out


def dialog(body):
    """Caption, font and controls of a DIALOG (not DIALOGEX) resource."""
    style, exstyle, n, x, y, cx, cy = struct.unpack_from("<IIHhhhh", body, 0)
    p = 18
    menu, p = read_id(body, p)
    cls, p = read_id(body, p)
    caption, p = wstr(body, p)
    lines = ["style=%08X size=%d,%d caption=%r" % (style, cx, cy, caption)]
    if style & 0x40:
        (pt,) = struct.unpack_from("<H", body, p)
        face, p = wstr(body, p + 2)
        lines.append("font=%d %r" % (pt, face))
    for _ in range(n):
        p = (p + 3) & ~3
        cstyle, cex, x, y, w, h, cid = struct.unpack_from("<IIhhhhH", body, p)
        p += 18
        ccls, p = read_id(body, p)
        text, p = read_id(body, p)
        (extra,) = struct.unpack_from("<H", body, p)
        p += 2 + extra
        lines.append("  %s id=%d text=%r at %d,%d %dx%d style=%08X" %
                     (ccls, cid if cid != 0xFFFF else -1, text, x, y, w, h, cstyle))
    return lines


def version(body):
    """The key/value strings of a version resource."""
    out = []
    text = body.decode("utf-16-le", errors="replace")
    fixed = body.find(struct.pack("<I", 0xFEEF04BD))
    if fixed >= 0:
        ms, ls = struct.unpack_from("<II", body, fixed + 8)
        out.append("FILEVERSION %d,%d,%d,%d" % (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF))
    out.append(repr(text))
    return out


def main():
    data = open(sys.argv[1], "rb").read()
    what = sys.argv[2] if len(sys.argv) > 2 else "list"
    res = list(entries(data))
    if what == "list":
        for rtype, name, lang, body in res:
            print(RT.get(rtype, rtype), name, "lang=%04X" % lang, len(body))
    elif what == "strings":
        for k, v in sorted(strings(res).items()):
            print(k, repr(v))
    elif what == "menus":
        for rtype, name, _, body in res:
            if rtype == 4:
                print("MENU", name)
                print("\n".join(menu_items(body)))
    elif what == "accelerators":
        for rtype, name, _, body in res:
            if rtype == 9:
                print("ACCELERATORS", name)
                for flags, key, cmd in accelerators(body):
                    print("  flags=%02X key=%d cmd=%d" % (flags, key, cmd))
    elif what == "dialogs":
        for rtype, name, _, body in res:
            if rtype == 5:
                print("DIALOG", name)
                print("\n".join(dialog(body)))
    elif what == "version":
        for rtype, name, _, body in res:
            if rtype == 16:
                print("\n".join(version(body)))


if __name__ == "__main__":
    main()

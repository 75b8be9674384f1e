#!/usr/bin/env python3
"""Writes the default skin "zant default": style sets, constants, colours, images and
defaults.cfg, in the skin folder formats the program reads.

Run from the repository root:  python3 tools/skin/make_default_skin.py
Needs only the Python 3 standard library (PNG written with zlib); ImageMagick `convert`, when
present, sets the words on the logo and loading pictures in DejaVu Sans.
"""
import math
import os
import re
import shutil
import struct
import subprocess
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SKIN = os.path.join(ROOT, "data", "skins", "zant default")
FONT_FOLDER = "/usr/share/fonts/truetype/dejavu"

# ---------------------------------------------------------------- palette
NAVY_DEEP = (0x0B, 0x14, 0x24)
NAVY = (0x10, 0x1C, 0x30)
SLATE = (0x1A, 0x28, 0x40)
SLATE_LIGHT = (0x23, 0x34, 0x52)
SLATE_LINE = (0x33, 0x48, 0x6B)
STEEL = (0x4A, 0x60, 0x84)
TEXT = (0xE9, 0xEE, 0xF6)
TEXT_MUTED = (0x9D, 0xAE, 0xC6)
TEXT_DIM = (0x62, 0x72, 0x8C)
AMBER = (0xF2, 0xA5, 0x41)
AMBER_LIGHT = (0xFF, 0xC1, 0x6B)
AMBER_DARK = (0xC9, 0x7F, 0x22)
RED = (0xE3, 0x5D, 0x5B)
GREEN = (0x4C, 0xC3, 0x8A)
BLUE = (0x5A, 0x9B, 0xE8)
CYAN = (0x3F, 0xC8, 0xDA)
YELLOW = (0xF5, 0xD5, 0x47)
ORANGE = (0xF0, 0x88, 0x3E)
WHITE = (0xFF, 0xFF, 0xFF)
BLACK = (0x00, 0x00, 0x00)
ROW = (0x14, 0x21, 0x37)
ROW_ALT = (0x19, 0x28, 0x42)
ROW_HIGHLIGHT = (0x2A, 0x45, 0x72)


def hexa(rgb, alpha=255):
    return "#%02X%02X%02X%02X" % (alpha, rgb[0], rgb[1], rgb[2])


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


# ---------------------------------------------------------------- PNG canvas
class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(w * h)]  # premultiplied rgba 0..1

    def blend(self, x, y, rgb, a):
        if a <= 0 or x < 0 or y < 0 or x >= self.w or y >= self.h:
            return
        a = min(a, 1.0)
        p = self.px[y * self.w + x]
        for i in range(3):
            p[i] = rgb[i] / 255.0 * a + p[i] * (1 - a)
        p[3] = a + p[3] * (1 - a)

    def save(self, path):
        raw = bytearray()
        for y in range(self.h):
            raw.append(0)
            for x in range(self.w):
                r, g, b, a = self.px[y * self.w + x]
                if a > 0:
                    r, g, b = r / a, g / a, b / a
                raw += bytes((int(min(1, r) * 255 + 0.5), int(min(1, g) * 255 + 0.5),
                              int(min(1, b) * 255 + 0.5), int(min(1, a) * 255 + 0.5)))

        def chunk(tag, data):
            c = struct.pack(">I", len(data)) + tag + data
            return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(png)


def coverage(inside, x, y, n=4):
    """Share of the pixel (x, y) for which inside(px, py) holds, n x n samples."""
    hits = 0
    for j in range(n):
        for i in range(n):
            if inside(x + (i + 0.5) / n, y + (j + 0.5) / n):
                hits += 1
    return hits / (n * n)


def round_rect_inside(x0, y0, x1, y1, r):
    def inside(px, py):
        if px < x0 or px > x1 or py < y0 or py > y1:
            return False
        cx = min(max(px, x0 + r), x1 - r)
        cy = min(max(py, y0 + r), y1 - r)
        return (px - cx) ** 2 + (py - cy) ** 2 <= r * r
    return inside


def fill_shape(c, inside, colour_at, box=None, alpha=1.0):
    x0, y0, x1, y1 = box or (0, 0, c.w, c.h)
    for y in range(max(0, int(y0)), min(c.h, int(math.ceil(y1)))):
        for x in range(max(0, int(x0)), min(c.w, int(math.ceil(x1)))):
            cov = coverage(inside, x, y)
            if cov > 0:
                c.blend(x, y, colour_at(x, y), cov * alpha)


def vertical(top, bottom, h):
    return lambda x, y: mix(top, bottom, y / max(1, h - 1))


def rounded_box(w, h, r, top, bottom, border=None, border_w=1.0, highlight=None, top_only=False, inset=0):
    """A rounded box with a vertical gradient, an optional border and a 1-pixel top highlight."""
    c = Canvas(w, h)
    y_extra = r if top_only else 0
    outer = round_rect_inside(inset, inset, w - inset, h - inset + y_extra, r)
    if border:
        fill_shape(c, outer, lambda x, y: border)
        inner = round_rect_inside(inset + border_w, inset + border_w, w - inset - border_w,
                                  h - inset - border_w + y_extra, max(0.5, r - border_w))
    else:
        inner = outer
    fill_shape(c, inner, vertical(top, bottom, h))
    if highlight:
        hl = round_rect_inside(inset + border_w + 1, inset + border_w, w - inset - border_w - 1,
                               inset + border_w + 1.2, 0.5)
        fill_shape(c, hl, lambda x, y: highlight, alpha=0.55)
    return c


def write(c, *parts):
    c.save(os.path.join(SKIN, "images", *parts))


# ---------------------------------------------------------------- images of the style sets
def button_set(folder, base, look, w=48, h=36, r=6, top_only=False):
    """The 9-way images of a button in every state."""
    for state, spec in look.items():
        c = rounded_box(w, h, r, spec[0], spec[1], spec[2], 1.0, spec[3] if len(spec) > 3 else None,
                        top_only=top_only)
        write(c, folder, "%s_%s_9way.png" % (base, state))


def draw_images():
    buttons = {
        "up": (SLATE_LIGHT, SLATE, SLATE_LINE, (0x3C, 0x52, 0x78)),
        "over": (mix(SLATE_LIGHT, STEEL, 0.45), SLATE_LIGHT, AMBER, (0x5A, 0x70, 0x98)),
        "down": (NAVY, SLATE, AMBER_DARK),
        "disabled": (mix(SLATE, NAVY, 0.5), mix(SLATE, NAVY, 0.6), mix(SLATE_LINE, NAVY, 0.5)),
        "active_up": (AMBER_LIGHT, AMBER, AMBER_DARK, (0xFF, 0xDD, 0xA8)),
        "active_over": ((0xFF, 0xCF, 0x88), AMBER_LIGHT, AMBER, (0xFF, 0xE8, 0xC4)),
        "active_down": (AMBER, AMBER_DARK, AMBER_DARK),
        "active_disabled": (mix(AMBER, SLATE, 0.6), mix(AMBER_DARK, SLATE, 0.6), mix(AMBER_DARK, SLATE, 0.5)),
    }
    button_set("buttons", "button", buttons)
    # Panel-side action buttons: warm accent at rest.
    accent = dict(buttons)
    accent["up"] = buttons["active_up"]
    accent["over"] = buttons["active_over"]
    accent["down"] = buttons["active_down"]
    button_set("buttons", "action", accent)
    # Red buttons (release, delete).
    red = {
        "up": (mix(RED, WHITE, 0.1), mix(RED, BLACK, 0.2), mix(RED, BLACK, 0.35), mix(RED, WHITE, 0.4)),
        "over": (mix(RED, WHITE, 0.25), RED, mix(RED, WHITE, 0.5)),
        "down": (mix(RED, BLACK, 0.3), mix(RED, BLACK, 0.15), mix(RED, BLACK, 0.45)),
        "disabled": buttons["disabled"],
    }
    button_set("buttons", "red", red)
    # Bookmark bar and top menu: flat until hovered.
    flat = {
        "up": (NAVY, NAVY, NAVY),
        "over": (SLATE_LIGHT, SLATE, SLATE_LINE),
        "down": (NAVY_DEEP, NAVY, AMBER_DARK),
        "active_up": (SLATE_LIGHT, SLATE, AMBER),
        "disabled": (NAVY, NAVY, NAVY),
    }
    button_set("buttons", "flat", flat, r=5)
    # Tabs of the panel frames.
    tabs = {
        "up": (SLATE, mix(SLATE, NAVY, 0.5), SLATE_LINE),
        "over": (SLATE_LIGHT, SLATE, STEEL),
        "down": (SLATE_LIGHT, SLATE_LIGHT, AMBER),
        "active_up": (SLATE_LIGHT, SLATE_LIGHT, AMBER, AMBER),
    }
    button_set("tabs", "tab", tabs, w=48, h=32, r=7, top_only=True)
    # The selected tab: raised and lit at rest.
    button_set("tabs", "tabsel", {"up": tabs["active_up"], "over": tabs["active_up"], "down": tabs["down"]},
               w=48, h=32, r=7, top_only=True)
    # Panels and dialogs.
    panel = rounded_box(48, 48, 8, SLATE, mix(SLATE, NAVY, 0.35), SLATE_LINE, 1.0, (0x3A, 0x50, 0x74))
    write(panel, "panels", "panel_9way.png")
    dialog = rounded_box(48, 48, 10, SLATE_LIGHT, SLATE, STEEL, 1.0, (0x50, 0x68, 0x90))
    write(dialog, "panels", "dialog_9way.png")
    title = rounded_box(48, 32, 6, mix(SLATE_LIGHT, STEEL, 0.35), SLATE_LIGHT, SLATE_LINE, 1.0, (0x6A, 0x80, 0xA4),
                        top_only=True)
    write(title, "panels", "title_9way.png")
    inset = rounded_box(48, 48, 6, NAVY_DEEP, NAVY, SLATE_LINE, 1.0)
    write(inset, "panels", "inset_9way.png")
    header = rounded_box(48, 28, 4, SLATE_LIGHT, mix(SLATE_LIGHT, SLATE, 0.6), None, 1.0, (0x40, 0x58, 0x7E))
    write(header, "panels", "header_9way.png")
    hint = rounded_box(36, 36, 6, (0xF7, 0xF1, 0xE4), (0xEC, 0xE2, 0xCC), AMBER_DARK, 1.0)
    write(hint, "panels", "hint_9way.png")
    bubble = rounded_box(36, 36, 12, (0xF7, 0xF4, 0xEC), (0xEA, 0xE4, 0xD6), STEEL, 1.0)
    write(bubble, "panels", "bubble_9way.png")
    # The window frame pieces, one file each.
    frame = rounded_box(48, 48, 10, SLATE_LIGHT, NAVY, STEEL, 2.0, (0x60, 0x78, 0xA0))
    names = ["top_left", "top_mid", "top_right", "mid_left", "mid_mid", "mid_right",
             "bottom_left", "bottom_mid", "bottom_right"]
    for k, name in enumerate(names):
        piece = Canvas(16, 16)
        ox, oy = (k % 3) * 16, (k // 3) * 16
        for y in range(16):
            for x in range(16):
                piece.px[y * 16 + x] = list(frame.px[(oy + y) * 48 + ox + x])
        write(piece, "frame", "frame_%s.png" % name)
    # Text fields.
    edit = {
        "up": (NAVY_DEEP, NAVY, SLATE_LINE),
        "over": (NAVY_DEEP, NAVY, STEEL),
        "active_up": (NAVY_DEEP, NAVY, AMBER),
        "disabled": (NAVY, NAVY, mix(SLATE_LINE, NAVY, 0.5)),
    }
    button_set("fields", "edit", edit, r=4)
    button_set("fields", "editsel", {"up": edit["active_up"], "over": edit["active_up"]}, r=4)
    # Scroll bars: track, slider and arrow buttons.
    write(rounded_box(12, 24, 6, NAVY_DEEP, NAVY_DEEP, None), "scroll", "scroll_bar_9way.png")
    for state, colour in (("up", STEEL), ("over", mix(STEEL, TEXT_MUTED, 0.5)), ("down", AMBER),
                          ("disabled", SLATE_LINE)):
        write(rounded_box(12, 24, 6, colour, mix(colour, SLATE, 0.25), None), "scroll",
              "scroll_slider_%s_9way.png" % state)
        for part, pointing_up in (("less", True), ("more", False)):
            c = Canvas(16, 16)
            tri = triangle_inside(8, 5 if pointing_up else 11, 4, pointing_up)
            fill_shape(c, tri, lambda x, y, col=colour: mix(col, TEXT, 0.3))
            write(c, "scroll", "scroll_%s_%s.png" % (part, state))
    # Check boxes: empty box, ticked box.
    for state, fill, edge, tick in (("up", NAVY_DEEP, SLATE_LINE, None), ("over", NAVY_DEEP, AMBER, None),
                                    ("active_up", AMBER, AMBER_DARK, NAVY_DEEP),
                                    ("active_over", AMBER_LIGHT, AMBER, NAVY_DEEP),
                                    ("disabled", NAVY, mix(SLATE_LINE, NAVY, 0.5), None)):
        c = rounded_box(18, 18, 4, fill, fill, edge, 1.5)
        if tick:
            draw_polyline(c, [(4.5, 9.5), (7.5, 12.5), (13.5, 5.5)], 2.2, tick)
        write(c, "check", "check_%s.png" % state)
    # Progress bar.
    write(rounded_box(24, 14, 7, NAVY_DEEP, NAVY, SLATE_LINE), "progress", "progress_empty_9way.png")
    fill = rounded_box(24, 14, 7, AMBER_LIGHT, AMBER_DARK, None, 1.0, (0xFF, 0xE0, 0xB0))
    write(fill, "progress", "progress_bar_9way.png")
    # The progress bar's own names: the empty track and the filled part.
    write(fill, "progress", "progress_full_9way.png")
    # Table rows and grid cells: one pixel textures stretched.
    for name, colour in (("row", ROW), ("row_alt", ROW_ALT), ("row_highlighted", ROW_HIGHLIGHT)):
        c = Canvas(4, 4)
        for y in range(4):
            for x in range(4):
                c.blend(x, y, colour, 1.0)
        write(c, "grid", "%s.png" % name)
    # Menu popups and separators.
    write(rounded_box(36, 36, 6, SLATE_LIGHT, SLATE, STEEL), "menus", "popup_9way.png")
    sep = Canvas(12, 5)
    for x in range(12):
        sep.blend(x, 2, SLATE_LINE, 1.0)
    write(sep, "menus", "separator_3wayh.png")
    # Navigation arrows (back/next) drawn as round buttons.
    for state, colour in (("up", SLATE_LIGHT), ("over", STEEL), ("down", AMBER_DARK), ("disabled", SLATE)):
        for name, pointing in (("back", "left"), ("next", "right")):
            c = Canvas(26, 26)
            fill_shape(c, lambda px, py: (px - 13) ** 2 + (py - 13) ** 2 <= 12 ** 2, lambda x, y, col=colour: col)
            fill_shape(c, side_triangle_inside(13, 13, 5, pointing), lambda x, y: TEXT)
            write(c, "nav", "%s_%s.png" % (name, state))
    # Window widget buttons (close, maximise, minimise).
    for state, colour in (("up", SLATE_LIGHT), ("over", STEEL), ("down", AMBER_DARK)):
        for name in ("close", "maximize", "minimize"):
            c = rounded_box(20, 20, 5, colour, mix(colour, SLATE, 0.3), SLATE_LINE)
            if name == "close":
                draw_polyline(c, [(6, 6), (14, 14)], 1.8, TEXT)
                draw_polyline(c, [(14, 6), (6, 14)], 1.8, TEXT)
            elif name == "maximize":
                for seg in ([(6, 6), (14, 6)], [(14, 6), (14, 14)], [(14, 14), (6, 14)], [(6, 14), (6, 6)]):
                    draw_polyline(c, seg, 1.5, TEXT)
            else:
                draw_polyline(c, [(6, 13), (14, 13)], 1.8, TEXT)
            write(c, "widget", "widget_%s_%s.png" % (name, state))


def triangle_inside(cx, cy, size, pointing_up):
    def inside(px, py):
        dy = (py - cy) if pointing_up else (cy - py)
        if dy < -size / 2 or dy > size / 2:
            return False
        half = (dy + size / 2) * 0.9
        return abs(px - cx) <= half
    return inside


def side_triangle_inside(cx, cy, size, pointing):
    def inside(px, py):
        dx = (cx - px) if pointing == "right" else (px - cx)
        dx += 1 if pointing == "right" else -1
        if dx < -size / 2 or dx > size / 2:
            return False
        return abs(py - cy) <= (dx + size / 2) * 0.9
    return inside


def draw_polyline(c, points, width, colour, alpha=1.0):
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        def inside(px, py, x0=x0, y0=y0, x1=x1, y1=y1):
            vx, vy = x1 - x0, y1 - y0
            length2 = vx * vx + vy * vy or 1
            t = max(0, min(1, ((px - x0) * vx + (py - y0) * vy) / length2))
            qx, qy = x0 + t * vx, y0 + t * vy
            return (px - qx) ** 2 + (py - qy) ** 2 <= (width / 2) ** 2
        box = (min(x0, x1) - width, min(y0, y1) - width, max(x0, x1) + width + 1, max(y0, y1) + width + 1)
        fill_shape(c, inside, lambda x, y: colour, box, alpha)


def circle(c, cx, cy, r, colour, alpha=1.0):
    fill_shape(c, lambda px, py: (px - cx) ** 2 + (py - cy) ** 2 <= r * r, lambda x, y: colour,
               (cx - r - 1, cy - r - 1, cx + r + 2, cy + r + 2), alpha)


def shaded_ball(size, colour):
    c = Canvas(size, size)
    r = size / 2 - 0.5
    centre = size / 2
    def shade(x, y):
        d = math.hypot(x + 0.5 - centre * 0.8, y + 0.5 - centre * 0.75) / (r * 1.6)
        return mix(mix(colour, WHITE, 0.35), mix(colour, BLACK, 0.35), min(1, d))
    fill_shape(c, lambda px, py: (px - centre) ** 2 + (py - centre) ** 2 <= r * r, shade)
    return c


# ---------------------------------------------------------------- program images
def draw_program_images():
    # The diamond of the game-day screen: infield square, bases and the mound.
    size = 120
    c = Canvas(size, size)
    grass = (0x2F, 0x7D, 0x4A)
    dirt = (0xB8, 0x84, 0x55)
    fill_shape(c, lambda px, py: abs(px - 60) + abs(py - 66) <= 52, lambda x, y: dirt)
    fill_shape(c, lambda px, py: abs(px - 60) + abs(py - 66) <= 40, lambda x, y: grass)
    circle(c, 60, 66, 6, dirt)
    for bx, by in ((60, 22), (104, 66), (16, 66)):
        fill_shape(c, lambda px, py, bx=bx, by=by: abs(px - bx) + abs(py - by) <= 5, lambda x, y: WHITE)
    fill_shape(c, lambda px, py: abs(px - 60) + abs(py - 110) <= 5 and py <= 112, lambda x, y: WHITE)
    write(c, "program", "diamond.png")
    base = Canvas(20, 20)
    fill_shape(base, lambda px, py: abs(px - 10) + abs(py - 10) <= 8, lambda x, y: WHITE)
    fill_shape(base, lambda px, py: abs(px - 10) + abs(py - 10) <= 6.5, lambda x, y: (0xF4, 0xF1, 0xE8))
    write(base, "program", "base_icon.png")
    for name, colour in (("ball_black", (0x22, 0x22, 0x26)), ("ball_blue", BLUE), ("ball_green", GREEN),
                         ("ball_orange", ORANGE), ("ball_red", RED)):
        write(shaded_ball(16, colour), "program", name + ".png")
    zone = Canvas(90, 120)
    fill_shape(zone, round_rect_inside(0, 0, 90, 120, 3), lambda x, y: (0xFF, 0xFF, 0xFF), alpha=0.10)
    for i in range(4):
        x = 1 + i * 29.3
        draw_polyline(zone, [(x, 1), (x, 119)], 1.2, TEXT_MUTED, 0.8)
        y = 1 + i * 39.3
        draw_polyline(zone, [(1, y), (89, y)], 1.2, TEXT_MUTED, 0.8)
    write(zone, "program", "strike_zone.png")
    ball = Canvas(64, 64)
    fill_shape(ball, lambda px, py: (px - 32) ** 2 + (py - 32) ** 2 <= 30 ** 2,
               lambda x, y: mix((0xFB, 0xF8, 0xF0), (0xD8, 0xD2, 0xC4), math.hypot(x - 24, y - 22) / 48))
    stitch = (0xC8, 0x2A, 0x2A)
    for side in (-1, 1):
        pts = [(32 + side * (14 - 9 * math.cos(t / 10 * math.pi)), 4 + t * 5.6) for t in range(11)]
        draw_polyline(ball, pts, 1.6, stitch)
        for (x, y) in pts[1:-1]:
            draw_polyline(ball, [(x - 3, y - 1.5), (x + 3, y + 1.5)], 1.1, stitch)
    write(ball, "program", "baseball.png")
    vez = Canvas(40, 40)
    fill_shape(vez, round_rect_inside(2, 2, 38, 38, 8), lambda x, y: AMBER)
    draw_polyline(vez, [(11, 12), (20, 29), (29, 12)], 3.2, NAVY_DEEP)
    write(vez, "program", "vez.png")
    # Weather icons.
    sun_colour = (0xFF, 0xC8, 0x3D)
    cloud_colour = (0xDD, 0xE5, 0xF0)

    def sun(c, cx, cy, r):
        for k in range(8):
            a = k * math.pi / 4
            draw_polyline(c, [(cx + math.cos(a) * (r + 3), cy + math.sin(a) * (r + 3)),
                              (cx + math.cos(a) * (r + 7), cy + math.sin(a) * (r + 7))], 2.2, sun_colour)
        circle(c, cx, cy, r, sun_colour)

    def cloud(c, ox, oy, colour=cloud_colour):
        for cx, cy, r in ((ox + 10, oy + 8, 7), (ox + 19, oy + 5, 9), (ox + 28, oy + 9, 6)):
            circle(c, cx, cy, r, colour)
        fill_shape(c, round_rect_inside(ox + 3, oy + 8, ox + 34, oy + 16, 4), lambda x, y: colour)

    c = Canvas(48, 48)
    sun(c, 24, 24, 9)
    write(c, "program", "weather_sunny.png")
    c = Canvas(48, 48)
    sun(c, 18, 18, 7)
    cloud(c, 9, 22)
    write(c, "program", "weather_partly_cloudy.png")
    c = Canvas(48, 48)
    cloud(c, 3, 10, (0xA8, 0xB4, 0xC6))
    cloud(c, 9, 20)
    write(c, "program", "weather_cloudy.png")
    c = Canvas(48, 48)
    cloud(c, 6, 8, (0xB0, 0xBC, 0xCE))
    for x in (14, 22, 30):
        draw_polyline(c, [(x, 30), (x - 3, 40)], 2.0, BLUE)
    write(c, "program", "weather_rain.png")
    c = Canvas(48, 48)
    cloud(c, 6, 8)
    for x, y in ((14, 33), (24, 38), (33, 32)):
        circle(c, x, y, 2.4, WHITE)
    write(c, "program", "weather_snow.png")
    # Achievement medals.
    for name, colour in (("a_gold", (0xE8, 0xB9, 0x3C)), ("a_silver", (0xC4, 0xCC, 0xD6)),
                         ("a_bronze", (0xC0, 0x7A, 0x45))):
        c = Canvas(64, 64)
        fill_shape(c, lambda px, py: 20 <= px <= 30 and py <= 28 and px - 20 >= py * 0.0, lambda x, y: RED)
        fill_shape(c, lambda px, py: 34 <= px <= 44 and py <= 28, lambda x, y: BLUE)
        ball_img = shaded_ball(40, colour)
        for y in range(40):
            for x in range(40):
                p = ball_img.px[y * 40 + x]
                if p[3] > 0:
                    c.blend(12 + x, 22 + y, tuple(int(p[i] / p[3] * 255) for i in range(3)), p[3])
        circle(c, 32, 42, 11, mix(colour, WHITE, 0.25), 0.6)
        write(c, "program", name + ".png")
    # Bunting for the ballpark pages.
    c = Canvas(480, 56)
    stripes = (RED, WHITE, BLUE)
    for x in range(480):
        for y in range(56):
            droop = 40 - 30 * (1 - ((x % 160) - 80) ** 2 / 6400.0)
            if y <= droop:
                band = min(2, int(y / max(1, droop) * 3))
                c.blend(x, y, stripes[band], 1.0)
    write(c, "program", "bunting.png")


# ---------------------------------------------------------------- large pictures
def background(w, h, glow=0.0):
    c = Canvas(w, h)
    for y in range(h):
        for x in range(w):
            t = y / (h - 1)
            base = mix(NAVY, NAVY_DEEP, t)
            # A wide soft light from the upper left, and faint diagonal field lines.
            d = math.hypot((x - w * 0.25) / w, (y - h * 0.1) / h)
            light = max(0.0, 0.16 - d * 0.2) + glow * max(0.0, 0.35 - math.hypot((x - w / 2) / w, (y - h * 0.45) / h))
            base = mix(base, SLATE_LIGHT, min(1, light * 2.2))
            if ((x + y) % 64) == 0 or ((x - y) % 64) == 0:
                base = mix(base, SLATE_LINE, 0.12)
            c.px[y * w + x] = [base[0] / 255, base[1] / 255, base[2] / 255, 1.0]
    return c


def draw_pictures():
    write(background(1280, 800), "backgrounds", "background.png")
    loading = background(1280, 800, glow=1.0)
    write(loading, "backgrounds", "loading.png")
    logo = Canvas(512, 200)
    ball = shaded_ball(120, (0xF6, 0xF2, 0xE8))
    for y in range(120):
        for x in range(120):
            p = ball.px[y * 120 + x]
            if p[3] > 0:
                logo.blend(20 + x, 40 + y, tuple(int(p[i] / p[3] * 255) for i in range(3)), p[3])
    for side in (-1, 1):
        # The seam: a curve across the ball, kept inside its outline.
        pts = [(80 + side * (30 - 18 * math.cos(t / 24 * 2 * math.pi)), 100 + (t - 12) * 4.4) for t in range(25)]
        pts = [(x, y) for x, y in pts if (x - 80) ** 2 + (y - 100) ** 2 <= 55 ** 2]
        draw_polyline(logo, pts, 2.4, (0xC8, 0x2A, 0x2A))
    draw_polyline(logo, [(160, 150), (490, 150)], 4, AMBER)
    write(logo, "backgrounds", "logo.png")
    convert = shutil.which("convert")
    font = os.path.join(FONT_FOLDER, "DejaVuSans-Bold.ttf")
    if convert and os.path.exists(font):
        path = os.path.join(SKIN, "images", "backgrounds", "logo.png")
        subprocess.run([convert, path, "-font", font, "-fill", "#E9EEF6", "-pointsize", "50", "-annotate",
                        "+160+100", "ZANTHE", "-font", os.path.join(FONT_FOLDER, "DejaVuSans.ttf"),
                        "-fill", "#F2A541", "-pointsize", "30", "-annotate", "+164+138", "B A S E B A L L",
                        path], check=True)
        path = os.path.join(SKIN, "images", "backgrounds", "loading.png")
        subprocess.run([convert, path, os.path.join(SKIN, "images", "backgrounds", "logo.png"), "-geometry",
                        "+384+250", "-composite", "-font", os.path.join(FONT_FOLDER, "DejaVuSans.ttf"),
                        "-fill", "#9DAEC6", "-pointsize", "18", "-gravity", "North", "-annotate", "+0+500", "Loading...",
                        path],
                       check=True)


# ---------------------------------------------------------------- style sets
FLAG_KEYS = [
    "ssf_draw_border", "ssf_indent_border", "ssf_outstanding_border", "ssf_hfading", "ssf_vfading",
    "ssf_darkened_background", "ssf_blured_background", "ssf_left_justify_text", "ssf_right_justify_text",
    "ssf_top_align_text", "ssf_bottom_align_text", "ssf_use_text_colour_for_outline", "ssf_shadow_text",
    "ssf_inset_text", "ssf_chiseled_text", "ssf_disabled", "ssf_icon_left", "ssf_icon_right", "ssf_icon_top",
    "ssf_icon_bottom", "ssf_icon_attach_to_text", "ssf_wrap_text", "ssf_dont_resize_image", "ssf_reflect_text",
]

BASE = dict(
    image_path="", image_filename="none", shading_type=0,
    fg_colour=hexa(TEXT), bg_colour=hexa(SLATE, 0), fading_colour=hexa(SLATE, 0),
    highlight_colour=hexa(ROW_HIGHLIGHT), highlight_text_colour=hexa(WHITE), active_colour=hexa(AMBER),
    active_text_colour=hexa(NAVY_DEEP), mouse_over_colour=hexa(SLATE_LIGHT), mouse_over_text_colour=hexa(WHITE),
    disabled_text_colour=hexa(TEXT_DIM), underline_colour=hexa(SLATE_LINE),
    visible=1, shading_flags=0, font_id=255, font_name="regular", font_x_sz=13, font_y_sz=13,
    border_left_gap=0, border_right_gap=0, border_top_gap=0, border_bottom_gap=0,
    cell_left_gap=6, cell_right_gap=6, cell_top_gap=3, cell_bottom_gap=3, x_spacing=0, y_spacing=0,
    scrollbar_button_width=14, scrollbar_slider_width=10, grid_scrollbar_width=14, grid_two_tone_value=12,
)

ORDER = ["name", "image_filename", "image_path", "shading_type", "fg_colour", "bg_colour", "fading_colour",
         "highlight_colour", "highlight_text_colour", "active_colour", "active_text_colour",
         "shading_base_colour", "mouse_over_colour", "mouse_over_text_colour", "flashing_colour",
         "flashing_text_colour", "disabled_colour", "disabled_text_colour", "underline_colour", "visible",
         "shading_flags", "font_id", "font_x_sz", "font_y_sz", "font_name", "border_left_gap",
         "border_right_gap", "border_top_gap", "border_bottom_gap", "cell_left_gap", "cell_right_gap",
         "cell_top_gap", "cell_bottom_gap", "x_spacing", "y_spacing", "scrollbar_button_width",
         "scrollbar_slider_width", "grid_scrollbar_width", "grid_two_tone_value"]


def style(**kw):
    s = dict(BASE)
    s["flags"] = []
    s.update(kw)
    return s


def with_images(folder, base, **kw):
    return style(image_path="$HERE/../images/" + folder, image_filename=base, **kw)


LEFT = ["ssf_left_justify_text"]
RIGHT = ["ssf_right_justify_text"]

# Looks shared by many names.
# Push buttons: 13 px bold captions in a 32 px body when sized to their caption.
BUTTON = with_images("buttons", "button", font_name="bold", font_x_sz=13, font_y_sz=13, cell_left_gap=14,
                     cell_right_gap=14, cell_top_gap=8, cell_bottom_gap=8, fg_colour=hexa(TEXT),
                     flags=["ssf_draw_border"])
ACTION = with_images("buttons", "action", font_name="bold", fg_colour=hexa(NAVY_DEEP), cell_left_gap=16,
                     cell_right_gap=16, cell_top_gap=8, cell_bottom_gap=8, mouse_over_text_colour=hexa(NAVY_DEEP),
                     active_text_colour=hexa(NAVY_DEEP), flags=["ssf_draw_border"])
RED_BUTTON = with_images("buttons", "red", font_name="bold", fg_colour=hexa(WHITE), cell_left_gap=14,
                         cell_right_gap=14, cell_top_gap=8, cell_bottom_gap=8)
FLAT = with_images("buttons", "flat", font_name="bold", fg_colour=hexa(TEXT_MUTED), font_x_sz=12, font_y_sz=12,
                   mouse_over_text_colour=hexa(WHITE), active_text_colour=hexa(AMBER_LIGHT))
TEXT_STYLE = style(font_x_sz=13, font_y_sz=13, flags=LEFT)
PANEL = with_images("panels", "panel", border_left_gap=10, border_right_gap=10, border_top_gap=10,
                    border_bottom_gap=10)
DIALOG = with_images("panels", "dialog", border_left_gap=14, border_right_gap=14, border_top_gap=40,
                     border_bottom_gap=14)
TITLE = with_images("panels", "title", font_name="bold", font_x_sz=15, font_y_sz=15, fg_colour=hexa(WHITE),
                    cell_left_gap=14, cell_top_gap=9, cell_bottom_gap=9, flags=LEFT)
INSET = with_images("panels", "inset", border_left_gap=4, border_right_gap=4, border_top_gap=4,
                    border_bottom_gap=4)
EDIT = with_images("fields", "edit", fg_colour=hexa(TEXT), cell_left_gap=10, cell_right_gap=24, border_left_gap=10,
                  border_right_gap=10, flags=LEFT)
GRID = style(image_path="$HERE/../images/grid", image_filename="row", bg_colour=hexa(ROW),
             fading_colour=hexa(ROW_ALT), shading_base_colour=hexa(SLATE_LIGHT), x_spacing=0, y_spacing=1, underline_colour=hexa(SLATE_LINE, 160),
             flags=[], ext=["ssef_grid_two_tone", "ssef_grid_type_lines", "ssef_grid_scroll_by_line"])
GRID_CELL = style(font_x_sz=12, font_y_sz=12, cell_left_gap=6, cell_right_gap=6, cell_top_gap=3,
                  cell_bottom_gap=3, flags=LEFT)
HEADER = with_images("panels", "header", font_name="bold", font_x_sz=12, font_y_sz=12, fg_colour=hexa(AMBER),
                     cell_left_gap=6, cell_right_gap=6)
MENU_POPUP = with_images("menus", "popup", border_left_gap=4, border_right_gap=4, border_top_gap=4,
                         border_bottom_gap=4)
MENU_ITEM = style(font_x_sz=13, font_y_sz=13, cell_left_gap=12, cell_right_gap=12, cell_top_gap=5,
                  cell_bottom_gap=5, highlight_colour=hexa(ROW_HIGHLIGHT), mouse_over_colour=hexa(STEEL),
                  flags=LEFT)
SEPARATOR = with_images("menus", "separator")
SCROLLBAR = with_images("scroll", "scroll", bg_colour=hexa(NAVY_DEEP), ext=["ssef_sb_with_buttons"])
CHECK = with_images("check", "check", flags=["ssf_icon_left"] + LEFT, cell_left_gap=26)
PROGRESS = with_images("progress", "progress", font_name="bold", font_x_sz=11, font_y_sz=11,
                       fg_colour=hexa(NAVY_DEEP), ext=["ssef_pb_position_text_on_bar"])
TAB = with_images("tabs", "tab", font_name="bold", font_x_sz=12, font_y_sz=12, fg_colour=hexa(TEXT_MUTED),
                  active_text_colour=hexa(WHITE), cell_left_gap=14, cell_right_gap=14)
NAV_BACK = with_images("nav", "back")
NAV_NEXT = with_images("nav", "next")
HINT = with_images("panels", "hint", fg_colour=hexa(NAVY_DEEP), font_x_sz=12, font_y_sz=12, cell_left_gap=8,
                   cell_right_gap=8, cell_top_gap=5, cell_bottom_gap=5, flags=LEFT + ["ssf_wrap_text"])


def solid(colour, alpha=255):
    return style(shading_type=0, bg_colour=hexa(colour, alpha), fading_colour=hexa(colour, alpha))


def text(colour, size=13, bold=False, align=None, **kw):
    flags = {"left": LEFT, "right": RIGHT, None: []}[align]
    return style(fg_colour=hexa(colour), font_x_sz=size, font_y_sz=size, font_name="bold" if bold else "regular",
                 flags=flags, **kw)


def variant(base, **kw):
    s = dict(base)
    s.update(kw)
    return s


GRADE_COLOURS = {"VERY_LOW_VALUE": RED, "LOW_VALUE": ORANGE, "MEDIUM_VALUE": YELLOW, "HIGH_VALUE": GREEN,
                 "VERY_HIGH_VALUE": CYAN}
TEAM_COLOURS = {
    "TEAM_COLOR_BLACK": (0x1C, 0x1C, 0x1E), "TEAM_COLOR_WHITE": (0xF4, 0xF4, 0xF2),
    "TEAM_COLOR_BLUE_1": (0x0C, 0x2C, 0x56), "TEAM_COLOR_BLUE_2": (0x00, 0x5A, 0x9C),
    "TEAM_COLOR_BLUE_3": (0x41, 0x8F, 0xDE), "TEAM_COLOR_CYAN_1": (0x00, 0x82, 0x8C),
    "TEAM_COLOR_CYAN_2": (0x4F, 0xC3, 0xD0), "TEAM_COLOR_GREEN_1": (0x00, 0x4C, 0x2E),
    "TEAM_COLOR_GREEN_2": (0x2E, 0x8B, 0x57), "TEAM_COLOR_PURPLE_1": (0x4F, 0x2D, 0x7F),
    "TEAM_COLOR_RED_1": (0xBA, 0x0C, 0x2F), "TEAM_COLOR_RED_2": (0xC6, 0x01, 0x1F),
    "TEAM_COLOR_RED_3": (0x86, 0x26, 0x33), "TEAM_COLOR_RED_4": (0xE0, 0x3A, 0x3E),
    "TEAM_COLOR_ORANGE_1": (0xFD, 0x5A, 0x1E), "TEAM_COLOR_YELLOW_1": (0xFF, 0xC5, 0x2F),
    "TEAM_COLOR_YELLOW_2": (0xFD, 0xB8, 0x27), "TEAM_COLOR_GOLD_1": (0xC4, 0xA2, 0x5B),
    "TEAM_COLOR_SILVER_1": (0xA5, 0xAC, 0xAF),
}


# ---------------------------------------------------------------- game dialogs (ui/)
def game_dialog_style(name):
    """Styles of the game's own dialogs that the word rules would get wrong, else None.
    The getting-started dialog writes its text blocks in "BLACK": plain body text on the
    dialog, like the unprefixed text box."""
    if name == "BLACK_TEXT_BOX_BACKGROUND":
        return style(fg_colour=hexa(BLACK, 0))  # no frame, no fill: the text sits on the dialog
    if name == "BLACK_TEXT_BOX_WORD":
        return text(TEXT, 13, align="left", border_top_gap=2, border_bottom_gap=2)
    if name.startswith("BLACK_TEXT_BOX_"):
        return style_for(name[len("BLACK_"):])
    return None


def style_for(name):
    """The look of a style-set name, by its family and words."""
    special = game_dialog_style(name)
    if special is not None:
        return special
    words = name.split("_")
    if name == "HINT":
        return HINT
    if name.endswith("_SCROLLBAR") or name.endswith("SCROLL_DOWN") or name.endswith("SCROLL_UP"):
        return SCROLLBAR
    if name.endswith("_POPUP"):
        return MENU_POPUP
    if name.endswith("_SEPARATOR") or name == "COMPLEX_MENU_LINE" or name == "TOP_CALENDAR_SEPERATOR":
        return SEPARATOR
    if "CHECK_BOX" in name:
        return CHECK
    if "PROGRESS_BAR" in name:
        return PROGRESS
    if name.endswith("PAGE_BACK") or name.endswith("_PREV") or name == "PAGE_SELECTOR_PAGE_BACK_BUTTON" \
            or name == "PAGE_SELECTOR_FIRST_PAGE_BUTTON":
        return NAV_BACK
    if name.endswith("PAGE_NEXT") or name.endswith("_NEXT") or name == "PAGE_SELECTOR_PAGE_NEXT_BUTTON" \
            or name == "PAGE_SELECTOR_LAST_PAGE_BUTTON":
        return NAV_NEXT
    if name.startswith("WIDGET_BUTTON_"):
        return with_images("widget", "widget_" + name[len("WIDGET_BUTTON_"):].lower())
    if "PANEL_FRAME_TAB" in name or "PANEL_FRAME_SUB" in name or "PANEL_FRAME_TOP" in name:
        t = TAB if "SELECTED" not in name else variant(TAB, image_filename="tabsel", fg_colour=hexa(WHITE))
        if "TOP" in name:
            return variant(TAB, fg_colour=hexa(TEXT_MUTED))
        return t
    if "PANEL_FRAME_TITLE" in name:
        return TITLE
    if "PANEL_FRAME_CENTRE_HOLDER" in name or name.endswith("PANEL_FRAME_BACKGROUND"):
        return PANEL
    if name in ("DIALOG_BACKGROUND", "DIALOG_BACKGROUND_PROGRESS", "PLAYER_POPUP_BACKGROUND", "WIDGET_BACKGROUND"):
        return DIALOG
    if name.endswith("_TITLE") or name.startswith("TOP_TITLE") or name.startswith("GAME_TITLE_BAR"):
        big = 16 if "MAIN" in name or name == "DIALOG_TITLE" else 14
        return variant(TITLE, font_x_sz=big, font_y_sz=big)
    if "TEXT_EDIT" in name:
        return variant(EDIT, image_filename="editsel" if "HIGHLIGHTED" in name else "edit")
    if "READOUT" in name:
        return variant(EDIT, image_filename="editsel" if "HIGHLIGHTED" in name else "edit",
                       flags=LEFT + (["ssf_icon_left"] if "ICON" in name else []))
    if name.endswith("_BACKGROUND") and name.split("_")[0] in ("WHITE", "BLACK", "GREY", "LIGHT", "BLUE",
                                                              "YELLOW"):
        colours = {"WHITE": (0xF4, 0xF6, 0xFA), "BLACK": NAVY_DEEP, "GREY": SLATE, "LIGHT": SLATE_LIGHT,
                   "BLUE": (0x17, 0x33, 0x5E), "YELLOW": (0x3A, 0x32, 0x1C)}
        alpha = 180 if "TRANSPARENT" in name else 255
        return solid(colours[words[0]], alpha)
    if name.endswith("BACKGROUND") or name.endswith("BACKGROUND_TRANSPARENT") or name.endswith("_BAR") \
            or name == "INFO_BAR_FRAME" or name.startswith("PBP_BACKGROUND") or name == "SPEECH_BUBBLE":
        if name == "SPEECH_BUBBLE":
            return with_images("panels", "bubble", fg_colour=hexa(NAVY_DEEP), flags=LEFT + ["ssf_wrap_text"],
                               cell_left_gap=10, cell_right_gap=10)
        if "TRANSPARENT" in name or "OVERLAY" in name:
            return solid(NAVY_DEEP, 150)
        return PANEL
    for grade, colour in GRADE_COLOURS.items():
        if name.endswith(grade):
            return variant(GRID_CELL, fg_colour=hexa(colour), font_name="bold", flags=RIGHT
                           if name.startswith("GRID") else LEFT)
    if "GRID" in name and not name.startswith("GRID_ENTRY") and not name.startswith("GRID_TITLE") \
            and not name.startswith("GRID_HEADLINE") and name != "GRID_LABEL" or name.startswith("TABLE_BACKGROUND") \
            or name in ("STAT_GRID", "STAT_GRID_NR", "BOX_STATS"):
        if "FIXED_TOP" in name:
            # Row 0 is the heading that stays while the rows scroll under it.
            return variant(GRID, ext=GRID["ext"] + ["ssef_grid_fix_top_row"])
        return GRID
    if "HEADLINE" in name or name.startswith("GRID_TITLE") or name in ("STAT_HEADER", "BOX_STATS_TITLE"):
        align = RIGHT if name.endswith("RIGHT") else LEFT if name.endswith("LEFT") else []
        size = 11 if "SMALL" in name else 12
        return variant(HEADER, flags=align, font_x_sz=size, font_y_sz=size)
    if name.startswith("TABLE_CELL"):
        colour = TEXT
        for word, c in (("GREEN", GREEN), ("RED", RED), ("ORANGE", ORANGE), ("YELLOW", YELLOW)):
            if word in words:
                colour = c
        cell = variant(GRID_CELL, fg_colour=hexa(colour))
        if "HIGHLIGHTED" in words:
            cell = variant(cell, bg_colour=hexa(ROW_HIGHLIGHT), fading_colour=hexa(ROW_HIGHLIGHT))
        if "BUTTON" in words:
            cell = variant(cell, fg_colour=hexa(mix(BLUE, WHITE, 0.25)), underline_colour=hexa(BLUE),
                           font_name="bold" if "BOLD" in words else "regular", mouse_over_colour=hexa(BLUE, 0),
                           highlight_colour=hexa(BLUE, 0))
        if "ICON" in words:
            cell = variant(cell, flags=LEFT + ["ssf_icon_left"])
        return cell
    if name.startswith("GRID_ENTRY") or name.startswith("PANEL_PROFILE_ENTRY") or name in (
            "DISPLAY_CELL", "PLAYER_CELL", "BOX_STATS_ALT", "STAT_LINE", "STAT_LABEL", "GRID_LABEL"):
        colour = TEXT
        for word, c in (("BLUE", mix(BLUE, WHITE, 0.2)), ("CYAN", CYAN), ("RED", RED), ("GREEN", GREEN)):
            if word in words:
                colour = c
        if "NEGATIVE" in words:
            colour = RED
        if "POSITIVE" in words:
            colour = GREEN
        align = RIGHT if "RIGHT" in words else LEFT
        size = 11 if "SMALL" in words else 12
        cell = variant(GRID_CELL, fg_colour=hexa(colour), flags=align, font_x_sz=size, font_y_sz=size)
        if "BUTTON" in words:
            cell = variant(cell, fg_colour=hexa(mix(BLUE, WHITE, 0.3) if colour == TEXT else colour),
                           underline_colour=hexa(BLUE), font_name="bold" if "BOLD" in words else "regular",
                           mouse_over_colour=hexa(BLUE, 0), highlight_colour=hexa(BLUE, 0))
        if "LIGHT" in words:
            cell = variant(cell, fg_colour=hexa(TEXT_MUTED))
        if name == "GRID_LABEL" or name == "STAT_LABEL":
            cell = variant(cell, fg_colour=hexa(TEXT_MUTED))
        if "LONG" in words:
            cell = variant(cell, flags=LEFT + ["ssf_wrap_text"])
        return cell
    if name.startswith("PANEL_PROFILE_LABEL") or name.endswith("GREYED_OUT"):
        return text(TEXT_DIM, 12, align="left")
    if name.startswith("DIALOG_LABEL"):
        align = "left" if "LEFT" in name else None if "CENTRE" in name else "left"
        return text(TEXT_MUTED, 13, align=align)
    if name.startswith("BOOKMARK_BAR_BUTTON") or name.startswith("TOP_MENU") or name == "MANAGER_HOME_HEADLINE_MENU" \
            or name.startswith("COMPLEX_MENU") and "BUTTON" in name:
        return FLAT
    if name in ("PANEL_ACTION_BUTTON", "GAME_SCREEN_PBP_BUTTON", "DIALOG_BUTTON") or name.endswith("BIG_BUTTON"):
        return ACTION
    if "RED" in words and "BUTTON" in words:
        return RED_BUTTON
    if "BUTTON" in words or name.endswith("_BUTTON_MENU"):
        return BUTTON
    if name.endswith("_ITEM") or "_ITEM_" in name or name.startswith("MENU_BAR_MENU_ITEM"):
        item = MENU_ITEM
        if "ALTERNATE" in words:
            item = variant(item, bg_colour=hexa(ROW_ALT))
        if "HIGHLIGHTED" in words:
            item = variant(item, bg_colour=hexa(ROW_HIGHLIGHT), fg_colour=hexa(WHITE))
        if "ICON" in words:
            item = variant(item, flags=LEFT + ["ssf_icon_left"], cell_left_gap=6)
        return item
    if name.startswith("VERDANA") or name.startswith("YELLOW_DIGIT") or name.startswith("BRIGHT_YELLOW_DIGIT"):
        colour = {"BLACK": NAVY_DEEP, "BLUE": mix(BLUE, WHITE, 0.25), "RED": RED, "WHITE": TEXT, "YELLOW": YELLOW,
                  "BRIGHT": AMBER_LIGHT}.get(words[0] if words[0] != "VERDANA" else words[1], YELLOW)
        if name.startswith("VERDANA_BLACK"):
            colour = (0x1A, 0x22, 0x33)
        size = 16 if "BIG" in words else 11 if "SMALL" in words else 13
        if "DIGIT" in words:
            size = 20 if "BIG" in words else 15
        align = "left" if "LEFT" in words else "right" if "RIGHT" in words else None
        return text(colour, size, bold="BOLD" in words or "DIGIT" in words or "BP" in words, align=align)
    if name.startswith("LIVE_SCRIPT") or name.startswith("LEAGUE_SCHEDULE") or name.startswith("PLAYOFF_ENTRY") \
            or name.startswith("TOP_CALENDAR_SCRIPT") or name.startswith("GAME_SCREEN_BOTTOM") \
            or name.endswith("_SCRIPT") or name in ("PITCH_SCRIPT", "BLANK", "DEFAULT", "INFO_BAR_NEWS_COUNT",
                                                    "TOP_CALENDAR_HEADLINE"):
        colour = TEXT
        if "GREEN" in words:
            colour = GREEN
        if "RED" in words:
            colour = RED
        if "SCORE" in words:
            colour = AMBER
        if name == "BLACK_HYPER_TEXT_SCRIPT":
            colour = NAVY_DEEP
        if "SUB" in words or "LINE" in words and "2" in words:
            colour = TEXT_MUTED
        return text(colour, 12, bold="BOLD" in words or "TEAM" in words, align="left")
    if name.startswith("SCOUT_SELECTION"):
        return TAB if "INACTIVE" in name else variant(TAB, image_filename="tabsel", fg_colour=hexa(WHITE))
    if name.startswith("DEPTH_BOX"):
        colour = {"DEF": BLUE, "STARTER": AMBER, "UTIL": GREEN}.get(words[-1], TEXT)
        return variant(INSET, fg_colour=hexa(colour), font_x_sz=12, font_y_sz=12, cell_left_gap=6, flags=LEFT)
    if name.startswith("HYPER_TEXT") or name.startswith("TEXT_BOX") or name.endswith("TEXT_BOX_WORD") \
            or name.endswith("TEXT_BOX_BACKGROUND") or name.startswith("HTML"):
        return text(TEXT, 13, align="left", flags=LEFT + ["ssf_wrap_text"]) if False else text(TEXT, 13, align="left")
    if name.startswith("PAGE_SELECTOR"):
        return text(TEXT_MUTED, 12)
    return TEXT_STYLE


# ---------------------------------------------------------------- composite components (panels)
# Flat colours for the tabbed panel frame, the date and page selectors and the hypertext panel,
# laid over the family looks of style_for: widgets that draw without images still show a
# finished frame, and where images are drawn they cover these fills.
def composite_component_style(name, s):
    bare = name[len("DIALOG_"):] if name.startswith("DIALOG_") else name
    bare = bare[len("TABLE_"):] if bare.startswith("TABLE_PAGE_SELECTOR") else bare
    dialog = name.startswith("DIALOG_")
    if bare == "PANEL_FRAME_BACKGROUND":
        return variant(s, bg_colour=hexa(NAVY_DEEP, 235), border_left_gap=6, border_right_gap=6,
                       border_top_gap=4, border_bottom_gap=6)
    if bare.startswith("PANEL_FRAME_TAB"):
        if bare.endswith("SELECTED"):
            return variant(s, bg_colour=hexa(SLATE_LIGHT), fg_colour=hexa(WHITE), mouse_over_colour=hexa(SLATE_LIGHT),
                           active_colour=hexa(SLATE_LIGHT), cell_top_gap=8, cell_bottom_gap=8)
        return variant(s, bg_colour=hexa(SLATE), fg_colour=hexa(TEXT_MUTED), mouse_over_colour=hexa(STEEL),
                       mouse_over_text_colour=hexa(WHITE), active_colour=hexa(AMBER_DARK),
                       disabled_text_colour=hexa(TEXT_DIM), cell_top_gap=8, cell_bottom_gap=8)
    if bare.startswith("PANEL_FRAME_SUB"):
        selected = bare.endswith("SELECTED")
        return variant(s, font_name="bold", font_x_sz=12, font_y_sz=12, cell_left_gap=12, cell_right_gap=12,
                       cell_top_gap=5, cell_bottom_gap=5,
                       bg_colour=hexa(AMBER if selected else SLATE_LIGHT),
                       fg_colour=hexa(NAVY_DEEP if selected else TEXT_MUTED),
                       mouse_over_colour=hexa(AMBER_LIGHT if selected else STEEL),
                       mouse_over_text_colour=hexa(NAVY_DEEP if selected else WHITE),
                       active_colour=hexa(AMBER_DARK), disabled_text_colour=hexa(TEXT_DIM))
    if bare.startswith("PANEL_FRAME_TOP"):
        # The title band is one strip of pieces side by side: a plain fill, no picture seams.
        return variant(s, image_path="", image_filename="none", bg_colour=hexa(SLATE_LIGHT), fg_colour=hexa(WHITE), cell_top_gap=10, cell_bottom_gap=10)
    if bare.startswith("PANEL_FRAME_TITLE"):
        return variant(s, fg_colour=hexa(WHITE), font_x_sz=15 if not dialog else 14,
                       font_y_sz=15 if not dialog else 14, border_top_gap=3, border_bottom_gap=3)
    if bare == "PANEL_FRAME_CENTRE_HOLDER":
        return variant(s, bg_colour=hexa(NAVY), border_left_gap=8, border_right_gap=8, border_top_gap=8,
                       border_bottom_gap=8)
    if bare == "PANEL_FRAME_CENTRE_HOLDER_SMALL_BORDER":
        return variant(s, bg_colour=hexa(NAVY), border_left_gap=3, border_right_gap=3, border_top_gap=3,
                       border_bottom_gap=3)
    if name == "PANEL_ACTION_BUTTON":
        return variant(s, bg_colour=hexa(AMBER), fg_colour=hexa(NAVY_DEEP), mouse_over_colour=hexa(AMBER_LIGHT),
                       active_colour=hexa(AMBER_DARK), font_x_sz=12, font_y_sz=12, cell_top_gap=4,
                       cell_bottom_gap=4)
    if name in ("DIALOG_LIST_BOX_READOUT", "LIST_BOX_READOUT"):
        return variant(s, bg_colour=hexa(NAVY_DEEP), fg_colour=hexa(TEXT), mouse_over_colour=hexa(SLATE_LIGHT),
                       active_colour=hexa(SLATE_LIGHT), underline_colour=hexa(STEEL), cell_left_gap=10,
                       flags=LEFT + ["ssf_draw_border"], shading_type=1)
    if name in ("DIALOG_LIST_BOX_POPUP", "LIST_BOX_POPUP"):
        return variant(s, bg_colour=hexa(SLATE_LIGHT), underline_colour=hexa(STEEL))
    if bare.startswith("PAGE_SELECTOR") and bare.endswith("BUTTON"):
        # No picture: the selector draws its own arrows on the plain fill.
        return variant(s, image_path="", image_filename="none", bg_colour=hexa(SLATE_LIGHT), fg_colour=hexa(TEXT), mouse_over_colour=hexa(STEEL),
                       active_colour=hexa(AMBER_DARK), disabled_text_colour=hexa(TEXT_DIM), cell_left_gap=4,
                       cell_right_gap=4, cell_top_gap=3, cell_bottom_gap=3)
    if bare.startswith("PAGE_SELECTOR") and bare.endswith("LABEL"):
        return variant(s, fg_colour=hexa(TEXT_MUTED), font_x_sz=12, font_y_sz=12, cell_left_gap=6, cell_right_gap=6)
    if name.startswith("TABLE_PAGE_SELECTOR_PAGE_TEXT_BOX_BACKGROUND"):
        return variant(s, bg_colour=hexa(NAVY_DEEP), border_left_gap=3, border_right_gap=3, border_top_gap=2,
                       border_bottom_gap=2)
    if name == "HYPER_TEXT_BACKGROUND":
        return variant(s, flags=LEFT + ["ssf_wrap_text"], border_left_gap=6, border_right_gap=6, border_top_gap=4,
                       border_bottom_gap=4)
    if name.startswith("HYPER_TEXT_SCRIPT") or name == "HYPER_TEXT_BUTTON":
        out = variant(s, cell_left_gap=0, cell_right_gap=0, cell_top_gap=1, cell_bottom_gap=1)
        for grade, colour in GRADE_COLOURS.items():
            if name.endswith(grade):
                out = variant(out, fg_colour=hexa(colour), font_name="bold")
        if name.endswith("BOLD"):
            out = variant(out, font_name="bold", fg_colour=hexa(WHITE))
        if name == "HYPER_TEXT_BUTTON":
            # A link reads as a word of the text: no button picture, the text's size.
            out = variant(out, image_path="", image_filename="none", font_name="bold", font_x_sz=12,
                          font_y_sz=12, fg_colour=hexa(mix(BLUE, WHITE, 0.3)), mouse_over_text_colour=hexa(AMBER_LIGHT),
                          mouse_over_colour=hexa(SLATE, 0), active_colour=hexa(SLATE, 0), bg_colour=hexa(SLATE, 0),
                          flags=[])
        return out
    return s


# ---------------------------------------------------------------- message boxes and progress dialogs
def message_box_items():
    """The looks of the message boxes' buttons and the sizes of the message and progress boxes:
    (style sets by name, constants by name)."""
    styles = {
        "DIALOG_BUTTON_ACKNOWLEDGE": ACTION,
        "DIALOG_BUTTON_POSITIVE_ACTION": ACTION,
        "DIALOG_BUTTON_NEGATIVE_ACTION": BUTTON,
        "DIALOG_BUTTON_CANCEL": BUTTON,
        "DIALOG_BUTTON_HELP": FLAT,
        # The message text: a faint inset, and rows tall enough for the descenders.
        "DIALOG_MESSAGE_TEXT_BOX_BACKGROUND": style(fg_colour=hexa(SLATE_LINE), bg_colour=hexa(NAVY_DEEP, 90),
                                                    border_left_gap=8, border_right_gap=8, border_top_gap=6,
                                                    border_bottom_gap=6),
        "DIALOG_MESSAGE_TEXT_BOX_WORD": text(TEXT, 13, align="left", border_top_gap=1, border_bottom_gap=4),
        # The progress dialog's hints: a note in dark ink on paper.
        "HINT_MESSAGE_TEXT_BOX_BACKGROUND": style(fg_colour=hexa(AMBER_DARK), bg_colour=hexa((0xF7, 0xF1, 0xE4)),
                                                  border_left_gap=10, border_right_gap=10, border_top_gap=8,
                                                  border_bottom_gap=8),
        "HINT_MESSAGE_TEXT_BOX_WORD": text(NAVY_DEEP, 12, align="left", border_top_gap=1, border_bottom_gap=4),
    }
    constants = {"MESSAGE_BOX_WIDTH": 460, "MESSAGE_BOX_HEIGHT": 120, "PROGRESS_BAR_DIALOG_WIDTH": 420,
                 "PROGRESS_BAR_DIALOG_HEIGHT": 120}
    return styles, constants


def write_style(path, name, s, depth=1):
    lines = []
    values = dict(s)
    if values["image_path"].startswith("$HERE/../"):
        values["image_path"] = "$HERE/" + "../" * depth + values["image_path"][len("$HERE/../"):]
    values["name"] = name
    for key in ORDER:
        if key in values:
            lines += [key, "\t" + str(values[key])]
    for key in FLAG_KEYS:
        lines += [key, "\t%d" % (1 if key in s.get("flags", []) else 0)]
    for key in s.get("ext", []):
        lines += [key, "\t1"]
    with open(path, "w", encoding="latin-1") as f:
        f.write("\n".join(lines) + "\n")


def registered_names():
    """Every registered name of the program, read from the one table in the code."""
    code = os.path.join(ROOT, "code", "winman")
    names = {"style set": [], "image": [], "constant": [], "colour": [], "font": []}
    text_ = open(os.path.join(code, "style_catalogue_names.h")).read()
    names["style set"] += re.findall(r"ZANT_STYLE\(([A-Z0-9_]+)\)", text_)
    names["image"] += re.findall(r"ZANT_IMAGE\(([A-Z0-9_]+)\)", text_)
    names["constant"] += re.findall(r"ZANT_CONSTANT\(([A-Z0-9_]+)\)", text_)
    source = open(os.path.join(code, "skin_names.cpp")).read()
    kinds = {"SKIN_STYLE_SET": "style set", "SKIN_IMAGE": "image", "SKIN_CONSTANT": "constant",
             "SKIN_COLOUR": "colour", "SKIN_FONT": "font"}
    for kind, name in re.findall(r"\{(SKIN_[A-Z_]+), \"([^\"]+)\"\}", source):
        names[kinds[kind]].append(name)
    frame = re.search(r"panel_frame_styles\[\] = \{(.*?)\};", source, re.S).group(1)
    for name in re.findall(r"\"([A-Z0-9_]+)\"", frame):
        names["style set"] += [name, "DIALOG_" + name]
    for kind in names:
        names[kind] = sorted(set(n for n in names[kind] if n not in ("name",)))
    return names


def write_config(path, entries, comment):
    with open(path, "w", encoding="latin-1") as f:
        f.write("# %s\n" % comment)
        for key, value in entries:
            f.write("%s\n\t%s\n" % (key, value))


# ---- Toolkit dialogs: the bookmarks dialog's size constants ----
def toolkit_dialog_constants():
    """Constants the toolkit's own dialogs look up by name."""
    return {"BOOKMARKS_DIALOG_WIDTH": 450, "BOOKMARKS_DIALOG_HEIGHT": 380}


# The loader reads every ".ss" file of the folder and takes the name inside, so a file may be named
# for what it draws rather than after its style set.
STYLE_FILE_NAMES = {
    "COMPLEX_MENU_SPECIAL_BUTTON": "complex_menu_event_button",  # the League panel's event entries
}


def main():
    if os.path.isdir(SKIN):
        shutil.rmtree(SKIN)
    for sub in ("style_sets", "constants", "images", "colours"):
        os.makedirs(os.path.join(SKIN, sub), exist_ok=True)
    names = registered_names()
    draw_images()
    draw_program_images()
    draw_pictures()
    write_config(os.path.join(SKIN, "defaults.cfg"),
                 [("font_name", "regular"), ("font_x_sz", 13), ("font_y_sz", 13)],
                 "Default font of the skin")
    # Fonts: the skin names its faces; the files come from the system's DejaVu family.
    write_config(os.path.join(SKIN, "fonts.cfg"),
                 [("regular", "DejaVuSans.ttf"), ("bold", "DejaVuSans-Bold.ttf"),
                  ("light", "DejaVuSans-ExtraLight.ttf"), ("italic", "DejaVuSans-Oblique.ttf"),
                  ("condensed", "DejaVuSansCondensed.ttf"), ("condensed_bold", "DejaVuSansCondensed-Bold.ttf"),
                  ("mono", "DejaVuSansMono.ttf")],
                 "Skin font names and the files that give them, looked up in the fonts folders")
    write_style(os.path.join(SKIN, "style_sets", "default.ss"), "DEFAULT_STYLE", TEXT_STYLE)
    box_styles, box_constants = message_box_items()
    for name in names["style set"]:
        family = name.split("_")[0].lower()
        folder = os.path.join(SKIN, "style_sets", family)
        os.makedirs(folder, exist_ok=True)
        write_style(os.path.join(folder, STYLE_FILE_NAMES.get(name, name.lower()) + ".ss"), name,
                    box_styles.get(name) or composite_component_style(name, style_for(name)), depth=2)
    constants = {
        "BOOKMARKS_DIALOG_NUMBER_OF_COLUMNS": 4, "BOOKMARKS_DIALOG_NUMBER_OF_ROWS": 10,
        "ATTRIBUTE_COACH_FILTER_DIALOG_NUMBER_OF_COLUMNS": 3, "ATTRIBUTE_COACH_FILTER_DIALOG_NUMBER_OF_ROWS": 12,
        "UPPER_AREA_TITLE_LEFT_IMAGE_ALPHA": 200, "UPPER_AREA_TITLE_RIGHT_IMAGE_ALPHA": 200,
        "SELECT_FILE_DIALOG_WIDTH": 640, "DIALOG_DEFAULT_CONTROL_HEIGHT": 28,
        "PROFILE_PANEL_PICTURE_IMAGE_BORDER_SIZE": 3, "MIDDLE_AREA_BORDER_TOP_GAP": 8,
        "PANEL_FRAME_MAIN_TAB_START_X": 12, "PANEL_FRAME_MAIN_TAB_X_GAP": 4,
        "PANEL_FRAME_SUB_TAB_START_X": 12, "PANEL_FRAME_SUB_TAB_X_GAP": 2,
    }
    constants.update(toolkit_dialog_constants())
    constants.update(box_constants)
    missing = [n for n in names["constant"] if n not in constants]
    if missing:
        sys.exit("no value for constants: " + ", ".join(missing))
    write_config(os.path.join(SKIN, "constants", "layout.cfg"),
                 [(k, "32bit_int %d" % v) for k, v in sorted(constants.items())],
                 "Layout constants (type word, blank, value)")
    colours = dict((k, hexa(v)) for k, v in TEAM_COLOURS.items())
    colours.update({"DEFAULT_TITLE_BACKGROUND_COLOUR": hexa(SLATE_LIGHT), "DEFAULT_TITLE_TEXT_COLOUR": hexa(TEXT),
                    "ACCENT_COLOUR": hexa(AMBER), "BACKGROUND_COLOUR": hexa(NAVY),
                    "PANEL_COLOUR": hexa(SLATE), "TEXT_COLOUR": hexa(TEXT), "MUTED_TEXT_COLOUR": hexa(TEXT_MUTED)})
    missing = [n for n in names["colour"] if n not in colours]
    if missing:
        sys.exit("no value for colours: " + ", ".join(missing))
    write_config(os.path.join(SKIN, "colours", "colours.cfg"), sorted(colours.items()), "Named colours")
    images = {"BACKGROUND_IMAGE": "backgrounds/background.png", "LOADING_SCREEN": "backgrounds/loading.png",
              "LOGO": "backgrounds/logo.png", "BUNTING": "program/bunting.png", "A_GOLD": "program/a_gold.png",
              "A_SILVER": "program/a_silver.png", "A_BRONZE": "program/a_bronze.png"}
    for name in names["image"]:
        images.setdefault(name, "program/%s.png" % name.lower())
    write_config(os.path.join(SKIN, "images", "images.cfg"), sorted(images.items()),
                 "Named images, relative to this folder")
    for rel in images.values():
        if not os.path.exists(os.path.join(SKIN, "images", rel)):
            sys.exit("image not drawn: " + rel)


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Draws the game's interface pictures into sprite atlases and names each template sprite's atlas.

Writes content/Atlas/<Atlas>.json (the manifest engine::Atlas reads) and content/Atlas/<Atlas>.png
(the picture it names), for the atlases the screen manager lists (GuiManager's uiAtlas1, uiAtlas5,
uiAtlasGun1, uiAtlasLoading1...; the splash scene names them). Then every UISprite in content/'s
templates and scenes that names no atlas gets the atlas holding its sprite (the main one when the
name is set by code), and sprites drawn as framed panels are made "Sliced" so their borders keep
their width. Run it again after adding templates: it only adds what is missing.

Each picture is drawn with cairo (Debian's python3-cairo, which scripts/setup.sh installs) from one
table, SPRITES: a sprite name maps to its atlas, size and drawing. Names the table does not hold
(icons named by data tables or by code) get a drawing from RULES, the first pattern that matches
the name. To add the pictures of a new screen, add its names to SPRITES (or a rule), using the
drawing helpers below (button, panel, icon, coin, gun...), and run this tool:

    /usr/bin/python3 tools/gen_atlases.py
"""

import collections
import json
import math
import os
import re

import cairo

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
ATLAS_DIR = "Atlas"
ATLAS_WIDTH = 1024

# The atlases and what each holds (GuiManager's fields name them in content/Scenes/Splash.json).
MAIN, TABLE_ICONS, GUNS, BIG = "Atlas/UI1", "Atlas/UI5", "Atlas/Gun1", "Atlas/Loading1"
ZOMBIE_INFO = "Atlas/ZBInfoBattle"  # the mission panel's pictures of the battle's zombies
ATLASES = (MAIN, TABLE_ICONS, GUNS, BIG, ZOMBIE_INFO)

# ---- colours -------------------------------------------------------------------------------------

def rgb(hexcode, a=1.0):
    hexcode = hexcode.lstrip("#")
    return tuple(int(hexcode[i:i + 2], 16) / 255.0 for i in (0, 2, 4)) + (a,)


GREEN, BLUE, RED, GOLD, GREY, BLACK = rgb("3f9e3a"), rgb("2f6fc0"), rgb("c0392b"), rgb("e0a81e"), rgb("7b7f86"), rgb("2a2d33")
PURPLE, ORANGE, TEAL, WHITE, DARK = rgb("7d4cc2"), rgb("e07a1e"), rgb("1e9e9e"), rgb("ffffff"), rgb("16181c")
FRAME = rgb("30343b")


def shade(c, k):
    return tuple(max(0.0, min(1.0, v * k)) for v in c[:3]) + (c[3],)

# ---- drawing helpers -----------------------------------------------------------------------------

def rrect(ctx, x, y, w, h, r):
    r = max(0.0, min(r, w / 2, h / 2))
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 1.5 * math.pi)
    ctx.close_path()


def text(ctx, s, cx, cy, size, colour=WHITE, bold=True, outline=True):
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    ext = ctx.text_extents(s)
    x, y = cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing
    if outline:
        ctx.move_to(x, y)
        ctx.text_path(s)
        ctx.set_source_rgba(0, 0, 0, 0.8)
        ctx.set_line_width(max(1.5, size / 8))
        ctx.stroke()
    ctx.move_to(x, y)
    ctx.set_source_rgba(*colour)
    ctx.show_text(s)


def fit_text(ctx, s, cx, cy, max_w, max_h, colour=WHITE):
    size = max_h
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    while size > 6:
        ctx.set_font_size(size)
        if ctx.text_extents(s).width <= max_w:
            break
        size -= 1
    text(ctx, s, cx, cy, size, colour)


def fill_grad(ctx, c, y0, y1):
    g = cairo.LinearGradient(0, y0, 0, y1)
    g.add_color_stop_rgba(0, *shade(c, 1.25))
    g.add_color_stop_rgba(1, *shade(c, 0.8))
    ctx.set_source(g)


# Symbols: each draws itself in the square (x, y, s) in white with a dark outline.
def _stroke_symbol(ctx, width):
    path = ctx.copy_path()
    ctx.set_source_rgba(0, 0, 0, 0.75)
    ctx.set_line_width(width + 3)
    ctx.stroke()
    ctx.append_path(path)
    ctx.set_source_rgba(*WHITE)
    ctx.set_line_width(width)
    ctx.stroke()


def _fill_symbol(ctx, colour=WHITE):
    path = ctx.copy_path()
    ctx.set_source_rgba(0, 0, 0, 0.75)
    ctx.set_line_width(3)
    ctx.stroke()
    ctx.append_path(path)
    ctx.set_source_rgba(*colour)
    ctx.fill()


def sym_plus(ctx, x, y, s):
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.move_to(x + s * 0.5, y + s * 0.2); ctx.line_to(x + s * 0.5, y + s * 0.8)
    ctx.move_to(x + s * 0.2, y + s * 0.5); ctx.line_to(x + s * 0.8, y + s * 0.5)
    _stroke_symbol(ctx, s * 0.16)


def sym_minus(ctx, x, y, s):
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.move_to(x + s * 0.2, y + s * 0.5); ctx.line_to(x + s * 0.8, y + s * 0.5)
    _stroke_symbol(ctx, s * 0.16)


def sym_cross(ctx, x, y, s):
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.move_to(x + s * 0.25, y + s * 0.25); ctx.line_to(x + s * 0.75, y + s * 0.75)
    ctx.move_to(x + s * 0.75, y + s * 0.25); ctx.line_to(x + s * 0.25, y + s * 0.75)
    _stroke_symbol(ctx, s * 0.15)


def sym_tick(ctx, x, y, s):
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.move_to(x + s * 0.2, y + s * 0.52); ctx.line_to(x + s * 0.42, y + s * 0.75); ctx.line_to(x + s * 0.8, y + s * 0.28)
    _stroke_symbol(ctx, s * 0.14)


def sym_arrow(direction):
    def draw(ctx, x, y, s):
        pts = [(0.25, 0.5), (0.6, 0.2), (0.6, 0.38), (0.8, 0.38), (0.8, 0.62), (0.6, 0.62), (0.6, 0.8)]
        rot = {"left": 0, "up": math.pi / 2, "right": math.pi, "down": -math.pi / 2}[direction]
        c, sn = math.cos(rot), math.sin(rot)
        for i, (px, py) in enumerate(pts):
            dx, dy = px - 0.5, py - 0.5
            X, Y = x + s * (0.5 + dx * c - dy * sn), y + s * (0.5 + dx * sn + dy * c)
            (ctx.move_to if i == 0 else ctx.line_to)(X, Y)
        ctx.close_path()
        _fill_symbol(ctx)
    return draw


def sym_play(ctx, x, y, s):
    ctx.move_to(x + s * 0.3, y + s * 0.2); ctx.line_to(x + s * 0.8, y + s * 0.5); ctx.line_to(x + s * 0.3, y + s * 0.8)
    ctx.close_path()
    _fill_symbol(ctx)


def sym_pause(ctx, x, y, s):
    rrect(ctx, x + s * 0.27, y + s * 0.2, s * 0.16, s * 0.6, 2)
    rrect(ctx, x + s * 0.57, y + s * 0.2, s * 0.16, s * 0.6, 2)
    _fill_symbol(ctx)


def sym_gear(ctx, x, y, s):
    cx, cy, r = x + s / 2, y + s / 2, s * 0.34
    for i in range(16):
        a = i * math.pi / 8
        rr = r if i % 2 == 0 else r * 0.72
        (ctx.move_to if i == 0 else ctx.line_to)(cx + rr * math.cos(a), cy + rr * math.sin(a))
    ctx.close_path()
    ctx.new_sub_path(); ctx.arc_negative(cx, cy, r * 0.35, 0, -2 * math.pi)
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    _fill_symbol(ctx)
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)


def sym_cart(ctx, x, y, s):
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.move_to(x + s * 0.12, y + s * 0.22); ctx.line_to(x + s * 0.28, y + s * 0.22)
    ctx.line_to(x + s * 0.38, y + s * 0.62); ctx.line_to(x + s * 0.8, y + s * 0.62); ctx.line_to(x + s * 0.88, y + s * 0.32)
    ctx.line_to(x + s * 0.32, y + s * 0.32)
    _stroke_symbol(ctx, s * 0.08)
    for px in (0.42, 0.74):
        ctx.arc(x + s * px, y + s * 0.78, s * 0.07, 0, 2 * math.pi)
        _fill_symbol(ctx)


def sym_wheel(ctx, x, y, s):
    """The lucky wheel: a rim of coloured slices round a hub, with the pointer on top."""
    cx, cy, r = x + s / 2, y + s * 0.54, s * 0.4
    slices = [rgb("e8443a"), rgb("f3c623"), rgb("3fa34d"), rgb("2f7fd6")]
    for i in range(8):
        ctx.move_to(cx, cy)
        ctx.arc(cx, cy, r, i * math.pi / 4, (i + 1) * math.pi / 4)
        ctx.close_path()
        ctx.set_source_rgba(*slices[i % 4]); ctx.fill()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.set_source_rgba(1, 1, 1, 1); ctx.set_line_width(max(1.5, s * 0.06)); ctx.stroke()
    ctx.arc(cx, cy, s * 0.08, 0, 2 * math.pi)
    _fill_symbol(ctx)
    ctx.move_to(cx - s * 0.1, y + s * 0.02); ctx.line_to(cx + s * 0.1, y + s * 0.02); ctx.line_to(cx, y + s * 0.22)
    ctx.close_path()
    _fill_symbol(ctx)


def sym_scroll(ctx, x, y, s):
    rrect(ctx, x + s * 0.22, y + s * 0.15, s * 0.56, s * 0.7, s * 0.06)
    _fill_symbol(ctx, rgb("f3e2b3"))
    ctx.set_source_rgba(0.3, 0.2, 0.1, 1)
    ctx.set_line_width(max(1, s * 0.05))
    for k in range(3):
        ctx.move_to(x + s * 0.32, y + s * (0.32 + 0.14 * k)); ctx.line_to(x + s * 0.68, y + s * (0.32 + 0.14 * k))
    ctx.stroke()


def sym_trophy(ctx, x, y, s):
    ctx.move_to(x + s * 0.25, y + s * 0.18); ctx.line_to(x + s * 0.75, y + s * 0.18)
    ctx.curve_to(x + s * 0.75, y + s * 0.5, x + s * 0.6, y + s * 0.58, x + s * 0.5, y + s * 0.58)
    ctx.curve_to(x + s * 0.4, y + s * 0.58, x + s * 0.25, y + s * 0.5, x + s * 0.25, y + s * 0.18)
    ctx.close_path()
    ctx.rectangle(x + s * 0.45, y + s * 0.58, s * 0.1, s * 0.14)
    ctx.rectangle(x + s * 0.32, y + s * 0.72, s * 0.36, s * 0.1)
    _fill_symbol(ctx, GOLD)


def sym_gift(ctx, x, y, s):
    ctx.rectangle(x + s * 0.2, y + s * 0.4, s * 0.6, s * 0.42)
    _fill_symbol(ctx, RED)
    ctx.rectangle(x + s * 0.15, y + s * 0.3, s * 0.7, s * 0.14)
    _fill_symbol(ctx, shade(RED, 1.2))
    ctx.rectangle(x + s * 0.45, y + s * 0.3, s * 0.1, s * 0.52)
    ctx.set_source_rgba(*GOLD); ctx.fill()
    ctx.arc(x + s * 0.4, y + s * 0.24, s * 0.08, 0, 2 * math.pi)
    ctx.arc(x + s * 0.6, y + s * 0.24, s * 0.08, 0, 2 * math.pi)
    ctx.fill()


def sym_lock(ctx, x, y, s):
    ctx.arc(x + s * 0.5, y + s * 0.42, s * 0.16, math.pi, 2 * math.pi)
    _stroke_symbol(ctx, s * 0.08)
    rrect(ctx, x + s * 0.28, y + s * 0.42, s * 0.44, s * 0.36, s * 0.05)
    _fill_symbol(ctx, GOLD)


def sym_skull(ctx, x, y, s):
    ctx.arc(x + s * 0.5, y + s * 0.42, s * 0.28, 0, 2 * math.pi)
    ctx.rectangle(x + s * 0.35, y + s * 0.55, s * 0.3, s * 0.25)
    _fill_symbol(ctx, rgb("e8e4d8"))
    ctx.set_source_rgba(0.1, 0.1, 0.1, 1)
    for px in (0.4, 0.6):
        ctx.arc(x + s * px, y + s * 0.42, s * 0.07, 0, 2 * math.pi)
        ctx.fill()
    ctx.move_to(x + s * 0.5, y + s * 0.5); ctx.line_to(x + s * 0.46, y + s * 0.58); ctx.line_to(x + s * 0.54, y + s * 0.58)
    ctx.fill()


def sym_video(ctx, x, y, s):
    rrect(ctx, x + s * 0.14, y + s * 0.3, s * 0.5, s * 0.4, s * 0.06)
    ctx.move_to(x + s * 0.64, y + s * 0.45); ctx.line_to(x + s * 0.86, y + s * 0.3); ctx.line_to(x + s * 0.86, y + s * 0.7)
    ctx.line_to(x + s * 0.64, y + s * 0.55)
    _fill_symbol(ctx)


def sym_camera(ctx, x, y, s):
    rrect(ctx, x + s * 0.15, y + s * 0.32, s * 0.7, s * 0.46, s * 0.06)
    ctx.rectangle(x + s * 0.36, y + s * 0.24, s * 0.22, s * 0.1)
    _fill_symbol(ctx)
    ctx.arc(x + s * 0.5, y + s * 0.55, s * 0.13, 0, 2 * math.pi)
    ctx.set_source_rgba(*DARK); ctx.fill()


def sym_info(ctx, x, y, s):
    ctx.arc(x + s * 0.5, y + s * 0.26, s * 0.07, 0, 2 * math.pi)
    _fill_symbol(ctx)
    rrect(ctx, x + s * 0.43, y + s * 0.4, s * 0.14, s * 0.4, 2)
    _fill_symbol(ctx)


def sym_hand(ctx, x, y, s):
    rrect(ctx, x + s * 0.3, y + s * 0.42, s * 0.42, s * 0.42, s * 0.12)
    for i, px in enumerate((0.32, 0.42, 0.52, 0.62)):
        rrect(ctx, x + s * px, y + s * (0.2 if i == 1 else 0.26), s * 0.09, s * 0.3, s * 0.045)
    _fill_symbol(ctx, rgb("f2c9a0"))


def sym_flame(ctx, x, y, s, colour=ORANGE):
    ctx.move_to(x + s * 0.5, y + s * 0.1)
    ctx.curve_to(x + s * 0.85, y + s * 0.45, x + s * 0.8, y + s * 0.9, x + s * 0.5, y + s * 0.9)
    ctx.curve_to(x + s * 0.2, y + s * 0.9, x + s * 0.15, y + s * 0.5, x + s * 0.35, y + s * 0.35)
    ctx.curve_to(x + s * 0.36, y + s * 0.5, x + s * 0.42, y + s * 0.55, x + s * 0.46, y + s * 0.55)
    ctx.curve_to(x + s * 0.4, y + s * 0.35, x + s * 0.45, y + s * 0.2, x + s * 0.5, y + s * 0.1)
    _fill_symbol(ctx, colour)
    ctx.move_to(x + s * 0.5, y + s * 0.5)
    ctx.curve_to(x + s * 0.7, y + s * 0.65, x + s * 0.62, y + s * 0.85, x + s * 0.5, y + s * 0.85)
    ctx.curve_to(x + s * 0.38, y + s * 0.85, x + s * 0.35, y + s * 0.68, x + s * 0.5, y + s * 0.5)
    ctx.set_source_rgba(*rgb("ffe066")); ctx.fill()


def sym_snowflake(ctx, x, y, s):
    cx, cy, r = x + s / 2, y + s / 2, s * 0.36
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for i in range(3):
        a = i * math.pi / 3 + math.pi / 2
        ctx.move_to(cx - r * math.cos(a), cy - r * math.sin(a)); ctx.line_to(cx + r * math.cos(a), cy + r * math.sin(a))
    for i in range(6):
        a = i * math.pi / 3
        bx, by = cx + r * 0.6 * math.cos(a), cy + r * 0.6 * math.sin(a)
        for d in (-0.6, 0.6):
            ctx.move_to(bx, by); ctx.line_to(bx + r * 0.3 * math.cos(a + d), by + r * 0.3 * math.sin(a + d))
    path = ctx.copy_path()
    ctx.set_source_rgba(0, 0, 0.2, 0.8); ctx.set_line_width(s * 0.1 + 3); ctx.stroke()
    ctx.append_path(path)
    ctx.set_source_rgba(*rgb("bfe8ff")); ctx.set_line_width(s * 0.1); ctx.stroke()


def sym_bolt(ctx, x, y, s):
    pts = [(0.58, 0.08), (0.25, 0.55), (0.48, 0.55), (0.4, 0.92), (0.76, 0.42), (0.53, 0.42), (0.62, 0.08)]
    for i, (px, py) in enumerate(pts):
        (ctx.move_to if i == 0 else ctx.line_to)(x + s * px, y + s * py)
    ctx.close_path()
    _fill_symbol(ctx, rgb("ffe14d"))


def sym_grenade(ctx, x, y, s):
    ctx.save()
    ctx.translate(x + s * 0.5, y + s * 0.58)
    ctx.scale(s * 0.26, s * 0.32)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    _fill_symbol(ctx, rgb("4f6b2e"))
    ctx.set_source_rgba(0.15, 0.2, 0.1, 1)
    ctx.set_line_width(max(1, s * 0.03))
    for k in (-0.1, 0.05, 0.2):
        ctx.move_to(x + s * 0.26, y + s * (0.58 + k)); ctx.line_to(x + s * 0.74, y + s * (0.58 + k))
    ctx.stroke()
    ctx.rectangle(x + s * 0.42, y + s * 0.18, s * 0.16, s * 0.1)
    _fill_symbol(ctx, GREY)
    ctx.arc(x + s * 0.68, y + s * 0.2, s * 0.08, 0, 2 * math.pi)
    _stroke_symbol(ctx, s * 0.04)


def sym_aidkit(ctx, x, y, s):
    rrect(ctx, x + s * 0.14, y + s * 0.24, s * 0.72, s * 0.56, s * 0.08)
    _fill_symbol(ctx)
    ctx.rectangle(x + s * 0.43, y + s * 0.32, s * 0.14, s * 0.4)
    ctx.rectangle(x + s * 0.3, y + s * 0.45, s * 0.4, s * 0.14)
    ctx.set_source_rgba(*RED); ctx.fill()


def sym_heart(ctx, x, y, s, colour=RED):
    ctx.move_to(x + s * 0.5, y + s * 0.85)
    ctx.curve_to(x + s * 0.05, y + s * 0.5, x + s * 0.2, y + s * 0.1, x + s * 0.5, y + s * 0.32)
    ctx.curve_to(x + s * 0.8, y + s * 0.1, x + s * 0.95, y + s * 0.5, x + s * 0.5, y + s * 0.85)
    _fill_symbol(ctx, colour)


def sym_bullet(ctx, x, y, s):
    ctx.move_to(x + s * 0.38, y + s * 0.35)
    ctx.curve_to(x + s * 0.38, y + s * 0.15, x + s * 0.62, y + s * 0.15, x + s * 0.62, y + s * 0.35)
    ctx.line_to(x + s * 0.62, y + s * 0.82); ctx.line_to(x + s * 0.38, y + s * 0.82); ctx.close_path()
    _fill_symbol(ctx, GOLD)
    ctx.rectangle(x + s * 0.38, y + s * 0.68, s * 0.24, s * 0.04)
    ctx.set_source_rgba(0.4, 0.3, 0.1, 1); ctx.fill()


def sym_infinity(ctx, x, y, s):
    cx, cy = x + s / 2, y + s / 2
    ctx.move_to(cx, cy)
    ctx.curve_to(cx + s * 0.15, cy - s * 0.25, cx + s * 0.45, cy - s * 0.2, cx + s * 0.42, cy)
    ctx.curve_to(cx + s * 0.4, cy + s * 0.2, cx + s * 0.15, cy + s * 0.25, cx, cy)
    ctx.curve_to(cx - s * 0.15, cy - s * 0.25, cx - s * 0.45, cy - s * 0.2, cx - s * 0.42, cy)
    ctx.curve_to(cx - s * 0.4, cy + s * 0.2, cx - s * 0.15, cy + s * 0.25, cx, cy)
    _stroke_symbol(ctx, s * 0.1)


def sym_reload(ctx, x, y, s):
    cx, cy, r = x + s / 2, y + s / 2, s * 0.28
    ctx.arc(cx, cy, r, math.radians(200), math.radians(520))
    _stroke_symbol(ctx, s * 0.1)
    a = math.radians(160)
    tx, ty = cx + r * math.cos(a), cy + r * math.sin(a)
    ctx.move_to(tx - s * 0.14, ty - s * 0.02); ctx.line_to(tx + s * 0.06, ty - s * 0.12); ctx.line_to(tx + s * 0.04, ty + s * 0.12)
    ctx.close_path()
    _fill_symbol(ctx)


def sym_shield(ctx, x, y, s):
    ctx.move_to(x + s * 0.5, y + s * 0.12); ctx.line_to(x + s * 0.82, y + s * 0.24)
    ctx.curve_to(x + s * 0.82, y + s * 0.6, x + s * 0.65, y + s * 0.78, x + s * 0.5, y + s * 0.9)
    ctx.curve_to(x + s * 0.35, y + s * 0.78, x + s * 0.18, y + s * 0.6, x + s * 0.18, y + s * 0.24)
    ctx.close_path()
    _fill_symbol(ctx, rgb("8fa3b8"))


def sym_crosshair(ctx, x, y, s, colour=WHITE):
    cx, cy = x + s / 2, y + s / 2
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.arc(cx, cy, s * 0.28, 0, 2 * math.pi)
    ctx.new_sub_path()
    for (ax, ay, bx, by) in ((0.5, 0.08, 0.5, 0.36), (0.5, 0.64, 0.5, 0.92), (0.08, 0.5, 0.36, 0.5), (0.64, 0.5, 0.92, 0.5)):
        ctx.move_to(x + s * ax, y + s * ay); ctx.line_to(x + s * bx, y + s * by)
    path = ctx.copy_path()
    ctx.set_source_rgba(0, 0, 0, 0.7); ctx.set_line_width(max(2, s * 0.05) + 2); ctx.stroke()
    ctx.append_path(path)
    ctx.set_source_rgba(*colour); ctx.set_line_width(max(2, s * 0.05)); ctx.stroke()
    ctx.arc(cx, cy, max(1.5, s * 0.03), 0, 2 * math.pi)
    ctx.fill()


def sym_magnifier(ctx, x, y, s):
    ctx.arc(x + s * 0.44, y + s * 0.44, s * 0.22, 0, 2 * math.pi)
    ctx.move_to(x + s * 0.6, y + s * 0.6); ctx.line_to(x + s * 0.84, y + s * 0.84)
    _stroke_symbol(ctx, s * 0.1)


def sym_switch(ctx, x, y, s):
    sym_arrow("right")(ctx, x + s * 0.05, y - s * 0.16, s * 0.9)
    sym_arrow("left")(ctx, x + s * 0.05, y + s * 0.26, s * 0.9)


def sym_turn(ctx, x, y, s):
    """The stand point's turn: a flat arc round the view, from its left over to its right, with
    the arrow's head at its end (the gun swap's two arrows are another thing)."""
    cx, cy = x + s / 2, y + s * 0.56
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(1.0, 0.55)
    ctx.arc(0, 0, s * 0.34, math.radians(150), math.radians(390))
    ctx.restore()
    _stroke_symbol(ctx, s * 0.09)
    # The head at the arc's end (390 degrees, just past the right), pointing down and back.
    tx, ty = cx + s * 0.34 * math.cos(math.radians(30)), cy + s * 0.34 * 0.55 * math.sin(math.radians(30))
    ctx.move_to(tx - s * 0.16, ty - s * 0.02); ctx.line_to(tx + s * 0.1, ty - s * 0.1); ctx.line_to(tx + s * 0.02, ty + s * 0.16)
    ctx.close_path()
    _fill_symbol(ctx)
    # The player's eye at the middle, whose view the arc turns.
    ctx.arc(cx, cy - s * 0.02, s * 0.08, 0, 2 * math.pi)
    _fill_symbol(ctx)


def sym_x2(ctx, x, y, s):
    text(ctx, "x2", x + s / 2, y + s / 2, s * 0.5, GOLD)


def sym_star(ctx, x, y, s, colour=GOLD):
    cx, cy = x + s / 2, y + s * 0.54
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = s * (0.46 if i % 2 == 0 else 0.2)
        (ctx.move_to if i == 0 else ctx.line_to)(cx + r * math.cos(a), cy + r * math.sin(a))
    ctx.close_path()
    _fill_symbol(ctx, colour)


def sym_loading(ctx, x, y, s):
    cx, cy = x + s / 2, y + s / 2
    for i in range(8):
        a = i * math.pi / 4
        ctx.arc(cx + s * 0.32 * math.cos(a), cy + s * 0.32 * math.sin(a), s * 0.07, 0, 2 * math.pi)
        ctx.set_source_rgba(1, 1, 1, 0.3 + 0.7 * i / 7)
        ctx.fill()


def sym_auto(ctx, x, y, s):
    text(ctx, "A", x + s / 2, y + s / 2, s * 0.6)


def sym_controller(ctx, x, y, s, colour=WHITE):
    rrect(ctx, x + s * 0.12, y + s * 0.32, s * 0.76, s * 0.38, s * 0.18)
    _fill_symbol(ctx, colour)
    ctx.set_source_rgba(*DARK)
    ctx.rectangle(x + s * 0.24, y + s * 0.47, s * 0.16, s * 0.06); ctx.rectangle(x + s * 0.29, y + s * 0.42, s * 0.06, s * 0.16)
    ctx.fill()
    ctx.arc(x + s * 0.66, y + s * 0.46, s * 0.04, 0, 2 * math.pi); ctx.fill()
    ctx.arc(x + s * 0.74, y + s * 0.54, s * 0.04, 0, 2 * math.pi); ctx.fill()


def sym_letter(letter, colour=WHITE):
    def draw(ctx, x, y, s):
        text(ctx, letter, x + s / 2, y + s / 2, s * 0.55, colour)
    return draw

# ---- whole pictures ------------------------------------------------------------------------------
# Each maker returns draw(ctx, w, h).

def panel(fill=rgb("26303c"), border=rgb("8a97a8"), radius=14, edge=4):
    def draw(ctx, w, h):
        rrect(ctx, 1, 1, w - 2, h - 2, radius)
        ctx.set_source_rgba(*FRAME); ctx.fill()
        rrect(ctx, edge, edge, w - 2 * edge, h - 2 * edge, radius - edge / 2)
        fill_grad(ctx, fill, 0, h); ctx.fill_preserve()
        ctx.set_source_rgba(*border); ctx.set_line_width(2); ctx.stroke()
    return draw


def solid(colour):
    def draw(ctx, w, h):
        ctx.rectangle(0, 0, w, h)
        ctx.set_source_rgba(*colour)
        ctx.fill()
    return draw


def bar(colour, frame=True):
    def draw(ctx, w, h):
        r = h / 2
        if frame:
            rrect(ctx, 0, 0, w, h, r); ctx.set_source_rgba(*FRAME); ctx.fill()
            rrect(ctx, 1.5, 1.5, w - 3, h - 3, r - 1.5)
        else:
            rrect(ctx, 0, 0, w, h, r)
        fill_grad(ctx, colour, 0, h); ctx.fill()
        rrect(ctx, 3, 2, w - 6, max(1, h * 0.3), r * 0.5)
        ctx.set_source_rgba(1, 1, 1, 0.25); ctx.fill()
    return draw


def button(colour, symbol=None, label=None, radius=None, icon_room=False):
    """A raised, rounded button in its colour with a dark rim; its symbol at the left (or centred
    without a label) and its label. With icon_room the left stays empty for an icon the button's
    template lays over it, the label where it stands beside a symbol."""
    def draw(ctx, w, h):
        r = radius if radius is not None else min(w, h) * 0.22
        rrect(ctx, 0.5, 0.5, w - 1, h - 1, r); ctx.set_source_rgba(*FRAME); ctx.fill()
        rrect(ctx, 3, 3, w - 6, h - 6, r - 2); fill_grad(ctx, colour, 0, h); ctx.fill()
        rrect(ctx, 6, 5, w - 12, (h - 10) * 0.42, r * 0.6); ctx.set_source_rgba(1, 1, 1, 0.18); ctx.fill()
        s = min(w, h) * 0.78
        if icon_room:
            if label:
                fit_text(ctx, label, (w + s) / 2 + 2, h / 2, w - s - 14, h * 0.38)
        elif symbol and label:
            symbol(ctx, 6 + (h - 6 - s) * 0.3, (h - s) / 2, s)
            fit_text(ctx, label, (w + s) / 2 + 2, h / 2, w - s - 14, h * 0.38)
        elif symbol:
            symbol(ctx, (w - s) / 2, (h - s) / 2, s)
        elif label:
            fit_text(ctx, label, w / 2, h / 2, w - 14, h * 0.4)
    return draw


def inset(draw, x, y, w, h):
    """`draw` within the part (x, y, w, h) of the picture, in fractions of its size from the top
    left; the rest stays clear."""
    def drawn(ctx, width, height):
        ctx.save()
        ctx.translate(width * x, height * y)
        draw(ctx, width * w, height * h)
        ctx.restore()
    return drawn


def icon(symbol, backdrop=None):
    """A symbol filling its square, on a round backdrop when one is given."""
    def draw(ctx, w, h):
        s = min(w, h)
        x, y = (w - s) / 2, (h - s) / 2
        if backdrop:
            ctx.arc(w / 2, h / 2, s * 0.48, 0, 2 * math.pi); ctx.set_source_rgba(*FRAME); ctx.fill()
            ctx.arc(w / 2, h / 2, s * 0.44, 0, 2 * math.pi); fill_grad(ctx, backdrop, 0, h); ctx.fill()
            symbol(ctx, x + s * 0.12, y + s * 0.12, s * 0.76)
        else:
            symbol(ctx, x, y, s)
    return draw


def coin(colour, letter):
    def draw(ctx, w, h):
        s = min(w, h)
        cx, cy = w / 2, h / 2
        ctx.arc(cx, cy, s * 0.47, 0, 2 * math.pi); ctx.set_source_rgba(*FRAME); ctx.fill()
        ctx.arc(cx, cy, s * 0.42, 0, 2 * math.pi); fill_grad(ctx, colour, 0, h); ctx.fill()
        ctx.arc(cx, cy, s * 0.32, 0, 2 * math.pi); ctx.set_source_rgba(1, 1, 1, 0.2); ctx.set_line_width(max(1, s * 0.04)); ctx.stroke()
        text(ctx, letter, cx, cy, s * 0.46)
    return draw


def cash(ctx, w, h):
    """A bundle of green notes with the dollar sign."""
    s = min(w, h)
    x, y = (w - s) / 2, (h - s) / 2
    for k, dy in enumerate((0.2, 0.1, 0.0)):
        rrect(ctx, x + s * 0.08, y + s * (0.3 + dy), s * 0.84, s * 0.42, s * 0.05)
        ctx.set_source_rgba(*FRAME); ctx.fill()
        rrect(ctx, x + s * 0.1, y + s * (0.32 + dy), s * 0.8, s * 0.38, s * 0.04)
        fill_grad(ctx, shade(rgb("5cb85c"), 0.8 + 0.15 * k), y, y + s); ctx.fill()
    text(ctx, "$", x + s / 2, y + s * 0.51, s * 0.34)


def diamond(ctx, w, h):
    s = min(w, h)
    x, y = (w - s) / 2, (h - s) / 2
    pts = [(0.5, 0.88), (0.08, 0.38), (0.25, 0.16), (0.75, 0.16), (0.92, 0.38)]
    for i, (px, py) in enumerate(pts):
        (ctx.move_to if i == 0 else ctx.line_to)(x + s * px, y + s * py)
    ctx.close_path()
    _fill_symbol(ctx, rgb("4fc3f7"))
    ctx.move_to(x + s * 0.08, y + s * 0.38); ctx.line_to(x + s * 0.92, y + s * 0.38)
    ctx.move_to(x + s * 0.35, y + s * 0.16); ctx.line_to(x + s * 0.5, y + s * 0.88); ctx.line_to(x + s * 0.65, y + s * 0.16)
    ctx.set_source_rgba(1, 1, 1, 0.6); ctx.set_line_width(max(1, s * 0.03)); ctx.stroke()


# The colours of the gun skins: the body of a skin's picture and its glow in the weapon shop take
# the colour its name calls for (an ice skin is pale blue, a fire skin red), so that each skin is
# told from the plain gun and the others; a skin of a name not listed takes one by its number.
SKIN_NAME_COLOURS = {
    "Golden Eagle": "d4a017", "Desert Storm": "c8a165", "Black Widow": "8e2430", "Neon": "e040fb",
    "Inferno": "e65100", "Frostbite": "4fc3f7", "Dragon": "c0392b", "Gold Rush": "f1c40f",
    "Glacier": "81d4fa", "Urban Camo": "6d7b5a", "Tiger": "e67e22", "Blood Moon": "8b1a1a",
    "Cryo": "29b6f6", "Hellfire": "d84315", "Arctic": "cfe8f5", "Viper": "27ae60", "Aurora": "7e57c2",
}
SKIN_COLOURS = ["c0392b", "d4a017", "2e86c1", "8e44ad", "27ae60", "e67e22"]


def _skin_names():
    """A skin's name by its picture's name (the gun's picture name, "_" and the skin's number)."""
    with open(os.path.join(ROOT, "Config/ConfigResourceString.txt"), encoding="utf-8") as fh:
        texts = dict(line.split("\t")[:2] for line in fh.read().splitlines()[1:] if "\t" in line)
    with open(os.path.join(ROOT, "DataEvents/ConfigWeaponSkin.txt"), encoding="utf-8") as fh:
        lines = fh.read().splitlines()
    head = lines[0].split("\t")
    pic, index, name = head.index("picName"), head.index("index"), head.index("nameID")
    rows = [line.split("\t") for line in lines[1:] if line]
    return {"%s_%s" % (r[pic], r[index]): texts.get(r[name], "") for r in rows}


SKIN_NAMES = _skin_names()


def skin_colour(picture):
    """The colour of the skin whose picture is named so ("MGL_1")."""
    name = SKIN_NAMES.get(picture, "")
    if name in SKIN_NAME_COLOURS:
        return rgb(SKIN_NAME_COLOURS[name])
    return rgb(SKIN_COLOURS[(skin_number(picture) - 1) % len(SKIN_COLOURS)])


def gun(family, skin=None):
    """A side view of a gun of its family (a pistol, a rifle, a shotgun...) facing right, the
    whole picture the gun's (the screens write its name beside it); a skin's colour paints the
    gun's body."""
    shapes = {
        # barrel length, body height, stock, magazine, extra
        "pistol": (0.35, 0.18, None, "grip", None),
        "magnum": (0.45, 0.16, None, "grip", "drum"),
        "smg": (0.4, 0.2, "short", "mag", None),
        "rifle": (0.55, 0.16, "long", "curved", None),
        "lmg": (0.6, 0.2, "long", "box", "bipod"),
        "minigun": (0.62, 0.26, None, "box", "barrels"),
        "shotgun": (0.65, 0.14, "long", None, "pump"),
        "sniper": (0.75, 0.12, "long", "mag", "scope"),
        "launcher": (0.5, 0.26, "short", None, "drum"),
        "flame": (0.55, 0.18, None, "tank", "nozzle"),
        "laser": (0.5, 0.22, "short", None, "coils"),
        "crossbow": (0.5, 0.1, "long", None, "bow"),
        "sonic": (0.45, 0.28, "short", None, "dish"),
    }
    barrel, body, stock, mag, extra = shapes[family]

    def draw(ctx, w, h):
        gh = h
        u = min(w / 1.1, gh / 0.6)
        ox, oy = (w - u * 1.05) / 2, (gh - u * 0.5) / 2
        metal, wood = rgb("3b4048"), rgb("7a5230")
        if skin is not None:
            metal = skin
        P = lambda px, py: (ox + u * px, oy + u * py)
        bx0 = 0.3
        ctx.new_path()
        # receiver and barrel
        ctx.rectangle(*P(bx0, 0.12), u * 0.35, u * body)
        ctx.rectangle(*P(bx0 + 0.3, 0.14), u * barrel * 0.6, u * min(body, 0.08))
        if stock == "long":
            ctx.move_to(*P(bx0, 0.14)); ctx.line_to(*P(0.02, 0.2)); ctx.line_to(*P(0.02, 0.34)); ctx.line_to(*P(bx0, 0.12 + body))
            ctx.close_path()
        elif stock == "short":
            ctx.rectangle(*P(0.14, 0.16), u * 0.17, u * 0.1)
        if mag == "grip" or stock is None:
            ctx.move_to(*P(bx0 + 0.02, 0.12 + body)); ctx.line_to(*P(bx0 + 0.1, 0.12 + body))
            ctx.line_to(*P(bx0 + 0.06, 0.5)); ctx.line_to(*P(bx0 - 0.04, 0.5)); ctx.close_path()
        else:
            ctx.rectangle(*P(bx0 + 0.02, 0.12 + body), u * 0.07, u * 0.16)
        _fill_symbol(ctx, metal if skin is not None or family not in ("laser", "sonic") else rgb("3a5a8c"))
        if mag == "curved":
            ctx.move_to(*P(bx0 + 0.16, 0.28)); ctx.curve_to(*P(bx0 + 0.16, 0.42), *P(bx0 + 0.22, 0.48), *P(bx0 + 0.28, 0.5))
            ctx.line_to(*P(bx0 + 0.3, 0.44)); ctx.curve_to(*P(bx0 + 0.26, 0.42), *P(bx0 + 0.24, 0.36), *P(bx0 + 0.24, 0.28))
            ctx.close_path(); _fill_symbol(ctx, metal)
        elif mag in ("mag", "box"):
            ctx.rectangle(*P(bx0 + 0.16, 0.12 + body), u * 0.08, u * (0.2 if mag == "mag" else 0.14))
            _fill_symbol(ctx, metal)
        elif mag == "tank":
            ctx.arc(*P(bx0 + 0.18, 0.42), u * 0.09, 0, 2 * math.pi); _fill_symbol(ctx, RED)
        if stock == "long":
            ctx.move_to(*P(bx0, 0.16)); ctx.line_to(*P(0.04, 0.22)); ctx.line_to(*P(0.04, 0.32)); ctx.line_to(*P(bx0, 0.1 + body))
            ctx.close_path(); ctx.set_source_rgba(*wood); ctx.fill()
        if extra == "scope":
            ctx.rectangle(*P(bx0 + 0.05, 0.03), u * 0.3, u * 0.07); _fill_symbol(ctx, DARK)
        elif extra == "pump":
            ctx.rectangle(*P(bx0 + 0.42, 0.21), u * 0.18, u * 0.06); ctx.set_source_rgba(*wood); ctx.fill()
        elif extra == "barrels":
            for k in range(3):
                ctx.rectangle(*P(bx0 + 0.3, 0.14 + k * 0.07), u * barrel * 0.7, u * 0.04)
            _fill_symbol(ctx, GREY)
        elif extra == "drum":
            ctx.arc(*P(bx0 + 0.2, 0.2), u * 0.08, 0, 2 * math.pi); _fill_symbol(ctx, GREY)
        elif extra == "bipod":
            ctx.move_to(*P(bx0 + 0.6, 0.22)); ctx.line_to(*P(bx0 + 0.55, 0.4)); ctx.move_to(*P(bx0 + 0.6, 0.22)); ctx.line_to(*P(bx0 + 0.66, 0.4))
            _stroke_symbol(ctx, max(1, u * 0.015))
        elif extra == "nozzle":
            ctx.arc(*P(bx0 + 0.3 + barrel * 0.6, 0.18), u * 0.04, 0, 2 * math.pi); _fill_symbol(ctx, ORANGE)
        elif extra == "coils":
            for k in range(3):
                ctx.rectangle(*P(bx0 + 0.34 + k * 0.08, 0.11), u * 0.04, u * 0.14)
            _fill_symbol(ctx, rgb("6ff0ff"))
        elif extra == "bow":
            ctx.move_to(*P(bx0 + 0.55, -0.02)); ctx.curve_to(*P(bx0 + 0.7, 0.1), *P(bx0 + 0.7, 0.26), *P(bx0 + 0.55, 0.38))
            _stroke_symbol(ctx, max(1, u * 0.025))
        elif extra == "dish":
            ctx.arc(*P(bx0 + 0.5, 0.2), u * 0.12, -math.pi / 2, math.pi / 2); _fill_symbol(ctx, rgb("6ff0ff"))
    return draw


def flag(stripes, vertical=False, dot=None):
    def draw(ctx, w, h):
        n = len(stripes)
        for i, c in enumerate(stripes):
            if vertical:
                ctx.rectangle(w * i / n, 0, w / n + 0.5, h)
            else:
                ctx.rectangle(0, h * i / n, w, h / n + 0.5)
            ctx.set_source_rgba(*c); ctx.fill()
        if dot:
            ctx.arc(w / 2, h / 2, h * 0.22, 0, 2 * math.pi); ctx.set_source_rgba(*dot); ctx.fill()
        ctx.rectangle(0.5, 0.5, w - 1, h - 1); ctx.set_source_rgba(0, 0, 0, 0.6); ctx.set_line_width(1); ctx.stroke()
    return draw


def vignette(colour, hole=False):
    def draw(ctx, w, h):
        g = cairo.RadialGradient(w / 2, h / 2, min(w, h) * 0.3, w / 2, h / 2, max(w, h) * 0.62)
        g.add_color_stop_rgba(0, colour[0], colour[1], colour[2], 0)
        g.add_color_stop_rgba(1, colour[0], colour[1], colour[2], 0.75)
        ctx.rectangle(0, 0, w, h); ctx.set_source(g); ctx.fill()
    return draw


def scope(ctx, w, h):
    ctx.rectangle(0, 0, w, h)
    ctx.new_sub_path(); ctx.arc_negative(w / 2, h / 2, h * 0.46, 0, -2 * math.pi)
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD); ctx.set_source_rgba(0, 0, 0, 1); ctx.fill()
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    ctx.set_source_rgba(0, 0, 0, 0.9); ctx.set_line_width(1.5)
    ctx.move_to(w / 2 - h * 0.46, h / 2); ctx.line_to(w / 2 + h * 0.46, h / 2)
    ctx.move_to(w / 2, h * 0.04); ctx.line_to(w / 2, h * 0.96); ctx.stroke()


def fire_button(ctx, w, h):
    """The fire button: a red round button with the crosshair and the word."""
    s = min(w, h)
    cx, cy = w / 2, h / 2
    ctx.arc(cx, cy, s * 0.48, 0, 2 * math.pi); ctx.set_source_rgba(*FRAME); ctx.fill()
    ctx.arc(cx, cy, s * 0.44, 0, 2 * math.pi); fill_grad(ctx, RED, 0, h); ctx.fill()
    ctx.arc(cx, cy - s * 0.1, s * 0.3, math.pi * 1.1, math.pi * 1.9); ctx.set_source_rgba(1, 1, 1, 0.2); ctx.set_line_width(s * 0.06); ctx.stroke()
    sym_crosshair(ctx, cx - s * 0.25, cy - s * 0.33, s * 0.5)
    text(ctx, "FIRE", cx, cy + s * 0.25, s * 0.16)


def crosshair_mark(colour):
    """One mark of the crosshair: a bright dot with a dark rim, so it shows on any ground."""
    def draw(ctx, w, h):
        s = min(w, h)
        ctx.arc(w / 2, h / 2, s * 0.42, 0, 2 * math.pi); ctx.set_source_rgba(0, 0, 0, 0.8); ctx.fill()
        ctx.arc(w / 2, h / 2, s * 0.28, 0, 2 * math.pi); ctx.set_source_rgba(*colour); ctx.fill()
    return draw


def mission_point(kind, colour):
    """A map pin: a round badge in the kind's colour with its symbol."""
    symbols = {"easy": sym_skull, "medium": sym_skull, "hard": sym_skull, "boss": sym_skull, "endless": sym_infinity,
               "sniper": sym_crosshair, "trial": sym_bullet, "challenge": sym_trophy, "ar": sym_camera,
               "construction": sym_gear, "place": sym_star, "shop": sym_cart, "quest": sym_scroll, "spin": sym_wheel,
               "target": sym_crosshair, "bonus": sym_gift}

    def draw(ctx, w, h):
        s = min(w, h)
        cx, cy = w / 2, h / 2
        ctx.arc(cx, cy, s * 0.47, 0, 2 * math.pi); ctx.set_source_rgba(*FRAME); ctx.fill()
        ctx.arc(cx, cy, s * 0.43, 0, 2 * math.pi); fill_grad(ctx, colour, 0, h); ctx.fill()
        ctx.arc(cx, cy, s * 0.43, 0, 2 * math.pi); ctx.set_source_rgba(1, 1, 1, 0.7); ctx.set_line_width(max(1.5, s * 0.04)); ctx.stroke()
        symbols.get(kind, sym_star)(ctx, cx - s * 0.3, cy - s * 0.3, s * 0.6)
        if kind in ("medium", "hard", "boss"):
            n = {"medium": 2, "hard": 3, "boss": 1}[kind]
            for i in range(n):
                sym_star(ctx, cx - s * 0.12 * n + s * 0.24 * i, cy + s * 0.26, s * 0.2, GOLD)
    return draw


def map_land(ctx, w, h):
    """The districts' land: water along the bottom, blocks of houses, trees, roads between them."""
    ctx.rectangle(0, 0, w, h); ctx.set_source_rgba(*rgb("3c5a3a")); ctx.fill()
    ctx.move_to(0, h * 0.75); ctx.curve_to(w * 0.3, h * 0.65, w * 0.55, h * 0.95, w, h * 0.8); ctx.line_to(w, h); ctx.line_to(0, h)
    ctx.close_path(); ctx.set_source_rgba(*rgb("2f5f8a")); ctx.fill()
    rnd = 12345
    def nxt():
        nonlocal rnd
        rnd = (rnd * 1103515245 + 12345) & 0x7fffffff
        return rnd / 0x7fffffff
    for _ in range(140):
        x, y = nxt() * w, nxt() * h * 0.72
        s = 6 + nxt() * 14
        ctx.rectangle(x, y, s, s * (0.6 + nxt() * 0.6))
        ctx.set_source_rgba(*shade(rgb("8a7d6a"), 0.7 + nxt() * 0.5)); ctx.fill()
    for _ in range(60):
        ctx.arc(nxt() * w, nxt() * h * 0.72, 4 + nxt() * 6, 0, 2 * math.pi)
        ctx.set_source_rgba(*shade(rgb("2e6b2a"), 0.8 + nxt() * 0.4)); ctx.fill()
    ctx.set_source_rgba(*rgb("b8ad94")); ctx.set_line_width(max(3, h * 0.012)); ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for k in range(5):
        ctx.move_to(0, h * (0.12 + 0.14 * k)); ctx.curve_to(w * 0.3, h * (0.08 + 0.15 * k), w * 0.6, h * (0.18 + 0.13 * k), w, h * (0.1 + 0.14 * k))
    for k in range(6):
        ctx.move_to(w * (0.08 + 0.17 * k), 0); ctx.line_to(w * (0.1 + 0.16 * k), h * 0.74)
    ctx.stroke()


# The map's own districts are MAP_LAND_WIDTH wide in the middle of the picture; the outskirts on
# either side fill a wider screen than 16:9 (up to 2.4:1), where a 16:9 one never looks.
MAP_LAND_WIDTH = 720


def map_background(ctx, w, h):
    """The world map: its districts in the middle, the roads and the water running on through the
    outskirts on either side, and a frame round it all."""
    side = (w - MAP_LAND_WIDTH) / 2
    ctx.save(); ctx.rectangle(side, 0, MAP_LAND_WIDTH, h); ctx.clip(); ctx.translate(side, 0)
    map_land(ctx, MAP_LAND_WIDTH, h)
    ctx.restore()
    rnd = 54321
    def nxt():
        nonlocal rnd
        rnd = (rnd * 1103515245 + 12345) & 0x7fffffff
        return rnd / 0x7fffffff
    # Where the districts' roads and shore meet each side (their own ends, as map_land draws them).
    ends = {"left": ([0.12 + 0.14 * k for k in range(5)], 0.75), "right": ([0.1 + 0.14 * k for k in range(5)], 0.8)}
    for x0, key in ((0, "left"), (side + MAP_LAND_WIDTH, "right")):
        roads, shore = ends[key]
        ctx.save(); ctx.rectangle(x0, 0, side, h); ctx.clip()
        ctx.rectangle(x0, 0, side, h); ctx.set_source_rgba(*rgb("3c5a3a")); ctx.fill()
        ctx.rectangle(x0, h * shore, side, h * (1 - shore)); ctx.set_source_rgba(*rgb("2f5f8a")); ctx.fill()
        for _ in range(int(140 * side / MAP_LAND_WIDTH)):
            x, y = x0 + nxt() * side, nxt() * h * 0.72
            s = 6 + nxt() * 14
            ctx.rectangle(x, y, s, s * (0.6 + nxt() * 0.6))
            ctx.set_source_rgba(*shade(rgb("8a7d6a"), 0.7 + nxt() * 0.5)); ctx.fill()
        for _ in range(int(60 * side / MAP_LAND_WIDTH)):
            ctx.arc(x0 + nxt() * side, nxt() * h * 0.72, 4 + nxt() * 6, 0, 2 * math.pi)
            ctx.set_source_rgba(*shade(rgb("2e6b2a"), 0.8 + nxt() * 0.4)); ctx.fill()
        ctx.set_source_rgba(*rgb("b8ad94")); ctx.set_line_width(max(3, h * 0.012)); ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        for y in roads:
            ctx.move_to(x0 - 4, h * y); ctx.line_to(x0 + side + 4, h * y)
        ctx.move_to(x0 + side * 0.5, 0); ctx.line_to(x0 + side * 0.45, h * shore - 2)
        ctx.stroke()
        ctx.restore()
    ctx.rectangle(0, 0, w, h); ctx.set_source_rgba(0, 0, 0, 0.8); ctx.set_line_width(6); ctx.stroke()


def logo(title, subtitle, colour):
    def draw(ctx, w, h):
        panel(shade(colour, 0.5), colour, 20)(ctx, w, h)
        fit_text(ctx, title, w / 2, h * 0.42, w * 0.85, h * 0.3, colour)
        fit_text(ctx, subtitle, w / 2, h * 0.72, w * 0.8, h * 0.12)
    return draw


# The battle places by scene number: their names and the light of their skies.
PLACES = {2: ("HOSPITAL", "3a5f7a"), 3: ("BRIDGE", "6a4a7a"), 4: ("PRISON", "5a5a4a"), 5: ("SUBWAY STATION", "3a4a5a"),
          6: ("CITY CORNER", "7a4a3a"), 7: ("SLUM", "5a6a3a"), 10: ("CHINA TOWN", "7a2a2a"),
          11: ("CHINA TOWN HEIGHTS", "6a3a2a"), 12: ("BIOLAB", "2a6a5a")}


def place_banner(number, place=None):
    """A mission's place across the top of its panel: a skyline at dusk under the place's name."""
    title, sky = place or PLACES.get(number, ("PLACE %d" % number, "3a4a5a"))

    def draw(ctx, w, h):
        g = cairo.LinearGradient(0, 0, 0, h)
        g.add_color_stop_rgba(0, *shade(rgb(sky), 0.6)[:3], 1)
        g.add_color_stop_rgba(1, *shade(rgb(sky), 1.6)[:3], 1)
        ctx.rectangle(0, 0, w, h); ctx.set_source(g); ctx.fill()
        ctx.arc(w * 0.8, h * 0.45, h * 0.18, 0, 2 * math.pi); ctx.set_source_rgba(1, 0.85, 0.6, 0.5); ctx.fill()
        x = 0.0
        k = number * 7919
        ctx.move_to(0, h)
        while x < w:
            k = (k * 1103515245 + 12345) & 0x7fffffff
            bw = w * (0.03 + (k % 50) / 1000.0)
            bh = h * (0.25 + ((k >> 8) % 45) / 100.0)
            ctx.line_to(x, h - bh); ctx.line_to(x + bw, h - bh)
            x += bw
        ctx.line_to(w, h); ctx.close_path(); ctx.set_source_rgba(*shade(rgb(sky), 0.3)[:3], 1); ctx.fill()
        ctx.rectangle(0, 0, w, h); ctx.set_source_rgba(*FRAME); ctx.set_line_width(3); ctx.stroke()
        fit_text(ctx, title, w / 2, h * 0.42, w * 0.8, h * 0.3)
    return draw


def cloud(ctx, w, h):
    for (px, py, r) in ((0.3, 0.6, 0.28), (0.5, 0.45, 0.34), (0.7, 0.6, 0.26)):
        ctx.arc(w * px, h * py, h * r, 0, 2 * math.pi)
        ctx.set_source_rgba(1, 1, 1, 0.55); ctx.fill()


def glow(colour):
    def draw(ctx, w, h):
        g = cairo.RadialGradient(w / 2, h / 2, 0, w / 2, h / 2, min(w, h) / 2)
        g.add_color_stop_rgba(0, colour[0], colour[1], colour[2], 0.8)
        g.add_color_stop_rgba(1, colour[0], colour[1], colour[2], 0)
        ctx.rectangle(0, 0, w, h); ctx.set_source(g); ctx.fill()
    return draw


def tile(symbol_or_text, colour=rgb("34495e")):
    """A framed tile with a symbol, or with a short text where no symbol says it."""
    def draw(ctx, w, h):
        panel(colour, rgb("b0bec5"), min(w, h) * 0.18, 2)(ctx, w, h)
        if callable(symbol_or_text):
            s = min(w, h) * 0.8
            symbol_or_text(ctx, (w - s) / 2, (h - s) / 2, s)
        else:
            fit_text(ctx, symbol_or_text, w / 2, h / 2, w - 8, h * 0.4)
    return draw


def chest(colour, opened=False):
    def draw(ctx, w, h):
        s = min(w, h)
        x, y = (w - s) / 2, (h - s) / 2
        rrect(ctx, x + s * 0.1, y + s * 0.45, s * 0.8, s * 0.42, s * 0.04); _fill_symbol(ctx, rgb("7a4a24"))
        if opened:
            ctx.move_to(x + s * 0.1, y + s * 0.45); ctx.line_to(x + s * 0.2, y + s * 0.12); ctx.line_to(x + s * 0.9, y + s * 0.12)
            ctx.line_to(x + s * 0.9, y + s * 0.45); ctx.close_path(); _fill_symbol(ctx, rgb("6a3a1a"))
            g = cairo.RadialGradient(x + s / 2, y + s * 0.45, 0, x + s / 2, y + s * 0.45, s * 0.4)
            g.add_color_stop_rgba(0, 1, 0.95, 0.6, 0.9); g.add_color_stop_rgba(1, 1, 0.9, 0.4, 0)
            ctx.arc(x + s / 2, y + s * 0.45, s * 0.4, 0, 2 * math.pi); ctx.set_source(g); ctx.fill()
        else:
            rrect(ctx, x + s * 0.1, y + s * 0.22, s * 0.8, s * 0.25, s * 0.1); _fill_symbol(ctx, rgb("8a5a2c"))
        ctx.rectangle(x + s * 0.1, y + s * 0.45, s * 0.8, s * 0.06); ctx.set_source_rgba(*colour); ctx.fill()
        ctx.rectangle(x + s * 0.45, y + s * 0.4, s * 0.1, s * 0.16); ctx.set_source_rgba(*colour); ctx.fill()
    return draw

# ---- the table of sprites ------------------------------------------------------------------------

class Sprite:
    def __init__(self, atlas, w, h, draw, border=0):
        self.atlas, self.w, self.h, self.draw, self.border = atlas, w, h, draw, border


def S(w, h, draw, atlas=MAIN, border=0):
    return Sprite(atlas, w, h, draw, border)


def P(fill=rgb("26303c"), border_colour=rgb("8a97a8"), size=64, border=20):
    """A framed panel, drawn small and sliced: its frame keeps its width however large it is."""
    return Sprite(MAIN, size, size, panel(fill, border_colour, 14, 4), border)


def B(colour, symbol=None, label=None, w=120, h=60, icon_room=False):
    return Sprite(MAIN, w, h, button(colour, symbol, label, icon_room=icon_room))


def pointer_right(colour):
    """A wheel's pointer: a triangle pointing right, at the row the wheel stops on."""
    def draw(ctx, w, h):
        ctx.move_to(w * 0.1, h * 0.1); ctx.line_to(w * 0.95, h / 2); ctx.line_to(w * 0.1, h * 0.9); ctx.close_path()
        ctx.set_source_rgba(*colour); ctx.fill_preserve()
        ctx.set_line_width(1.5); ctx.set_source_rgba(*rgb("5a3a00")); ctx.stroke()
    return draw


BLUE_DARK = rgb("1d3557")
SPRITES = {
    # buttons with a word (their screens' labels lie over the plain ones)
    "button": P(rgb("3a6ea5"), rgb("a8c8ee"), 48, 16), "btn_green": P(GREEN, rgb("b7f0a8"), 48, 16),
    "btn_blue": P(BLUE, rgb("a8c8ee"), 48, 16), "btn_red": P(RED, rgb("f4b1a8"), 48, 16),
    "btn_gold": P(GOLD, rgb("fff0b0"), 48, 16), "btn_gray": P(GREY, rgb("d0d4da"), 48, 16),
    "btn_black": P(BLACK, rgb("80868f"), 48, 16), "button_gold": P(GOLD, rgb("fff0b0"), 48, 16),
    "button_grey": P(GREY, rgb("d0d4da"), 48, 16), "btn_small": P(BLUE, rgb("a8c8ee"), 40, 12),
    "highlight": S(160, 60, glow(rgb("fff6a0"))),
    "btn_ok": B(GREEN, sym_tick, "OK", 180, 60), "btn_cancel": B(RED, sym_cross, "Cancel", 180, 60),
    "btn_start": B(GREEN, sym_play, "START", 200, 70), "btn_play": B(GREEN, sym_play, "Play"),
    "btn_skip": P(GREY, rgb("d0d4da"), 48, 16), "btn_next": B(GREEN, sym_arrow("right"), "Next"),
    "btn_back": B(GREY, sym_arrow("left"), None, 90, 90), "btn_close": B(RED, sym_cross, None, 70, 70),
    "btn_quit": P(RED, rgb("f4b1a8"), 48, 16), "btn_quit_map": B(RED, sym_arrow("left"), None, 60, 60), "btn_option": B(GREY, sym_gear, None, 60, 60),
    "btn_plus": B(GREEN, sym_plus, None, 40, 40), "btn_info": B(BLUE, sym_info, None, 60, 60),
    "btn_video": P(PURPLE, rgb("d8c0f4"), 48, 16), "btn_watch": B(PURPLE, sym_video, "Watch", 180, 60),
    "button_video": B(PURPLE, sym_video, "Watch", 180, 70), "btn_download": B(BLUE, sym_arrow("down"), "Download", 160, 50),
    "btn_fb": B(rgb("3b5998"), sym_letter("f"), "Connect", 160, 50), "btn_lb": B(TEAL, sym_trophy, "Ranking", 160, 50),
    "btn_auto": P(TEAL, rgb("a8eeee"), 48, 16),
    # the world map's bars
    "btn_quest": B(ORANGE, sym_scroll, "Quests"), "btn_shop": B(BLUE, sym_cart, "Guns"),
    "btn_store": B(GOLD, sym_cart, "Store"), "btn_achievement": B(TEAL, sym_trophy, "Awards"),
    "btn_free_cash": B(PURPLE, sym_video, "Free $"), "btn_pack": B(RED, sym_gift, "Pack"),
    "btn_promo": B(RED, sym_gift, "Offer"), "btn_first_purchase": B(GOLD, sym_gift, "Bonus"),
    "btn_saleoff": B(RED, sym_letter("%"), "Sale"),
    # The event buttons right of the map: the picture leaves the left to the button's "Icon" (the
    # event's own atlas's once it is in, else the symbol below); the boss challenge's and the
    # crossbow's names are labels of their templates.
    "btn_event": B(ORANGE, None, "Event", icon_room=True), "btn_boss": B(RED, icon_room=True),
    "btn_crossbow": B(TEAL, icon_room=True),
    "icon_btn_event": S(40, 40, icon(sym_star)), "icon_btn_boss": S(40, 40, icon(sym_skull)),
    "icon_btn_crossbow": S(40, 40, icon(sym_crosshair)),
    "btn_shop_small": B(BLUE, sym_cart, "Shop"),
    "btn_like": B(rgb("3b5998"), sym_heart, None, 50, 50), "btn_service_achievement": B(GREEN, sym_trophy, None, 50, 50),
    # the equip screen
    "btn_switch": B(BLUE, sym_switch, "Switch", 200, 60), "btn_buy": B(GREEN, sym_plus, "Buy", 200, 60),
    "btn_skin": B(PURPLE, sym_star, "Skins", 200, 60),
    # the pause screen
    "btn_resume": B(GREEN, sym_play, "Resume", 200, 60), "btn_settings": B(GREY, sym_gear, "Settings", 200, 60),
    "btn_exit": B(RED, sym_arrow("left"), "Quit", 200, 60),
    # currencies
    "icon_cash": S(48, 48, cash), "Icon_Money0": S(40, 40, cash), "Icon_Money1": S(64, 64, cash),
    "icon_gold": S(48, 48, coin(GOLD, "G")), "Icon_Gold0": S(40, 40, coin(GOLD, "G")), "Icon_Gold1": S(40, 40, coin(GOLD, "G")),
    "icon_diamond": S(40, 40, diamond), "bg_gold_ads": S(80, 80, coin(GOLD, "G")), "score_icon": S(40, 40, icon(sym_star)),
    # frames and panels
    "popup_bg": P(rgb("222b36"), rgb("9fb3c8"), 96, 28), "popup_bg_big": P(rgb("1e2630"), rgb("9fb3c8"), 96, 28),
    "popup_border": P(rgb("222b36"), GOLD, 96, 28), "popup_header": P(BLUE_DARK, rgb("9fb3c8"), 48, 16),
    "popup_footer": P(BLUE_DARK, rgb("9fb3c8"), 48, 16), "notice_bg": P(rgb("222b36"), rgb("9fb3c8"), 96, 28),
    "npc_panel": P(rgb("1b2430"), rgb("9fb3c8"), 96, 28), "reward_bg": P(rgb("2a3442"), GOLD, 64, 20),
    "promo_card_bg": P(rgb("3a2a4a"), GOLD, 64, 20),
    # the pack tables' card backgrounds by look: the offers' 300 x 400 card, the piggy bank's 600 x 400
    "bg1": P(rgb("3a2a4a"), GOLD, 64, 20), "bg2": P(rgb("4a2a36"), GOLD, 64, 20),
    "topbar_bg": P(rgb("141a22"), rgb("55606e"), 48, 16),
    "input_bg": P(rgb("0f1318"), rgb("8a97a8"), 40, 12), "casino_bg1": P(rgb("3a1024"), GOLD, 96, 28),
    "casino_bg2": P(rgb("4a1430"), GOLD, 96, 28), "casino_bg3": P(rgb("2a0c1a"), GOLD, 96, 28),
    "casino_border": P(rgb("4a1430"), GOLD, 96, 28), "casino_buttons": P(rgb("2a0c1a"), GOLD, 48, 16),
    "casino_frame": P(rgb("2a0c1a"), GOLD, 64, 20), "casino_row": P(rgb("1a0810"), GOLD, 48, 16),
    "box": P(rgb("2a3442"), rgb("9fb3c8"), 30, 8), "lang_over": S(260, 60, glow(rgb("fff6a0"))),
    "black": S(8, 8, solid(rgb("000000"))), "black_overlay": S(8, 8, solid(rgb("000000", 0.6))),
    "mask_dark": S(4, 4, solid(rgb("000000", 0.7))), "separator": S(4, 64, solid(rgb("9fb3c8", 0.7))),
    "line": S(64, 2, solid(rgb("9fb3c8", 0.7))),
    # bars
    "bar_back": S(100, 20, bar(rgb("2a2d33"))), "bar_fore": S(100, 20, bar(GREEN, False)),
    "bar_fill": S(100, 22, bar(GREEN, False)), "bar_frame": P(rgb("101215"), rgb("9fb3c8"), 30, 10),
    "bar_thumb": S(24, 24, coin(WHITE, "")), "hp_back": S(80, 8, bar(rgb("2a2d33"))), "hp_fore": S(80, 8, bar(RED, False)),
    "level_bar_bg": S(100, 16, bar(rgb("2a2d33"))), "level_bar_fg": S(100, 16, bar(GOLD, False)),
    "scan_fore": S(100, 16, bar(TEAL, False)), "casino_bar": S(100, 12, bar(GOLD, False)),
    "slider_bg": S(100, 20, bar(rgb("2a2d33"))), "slider_fore": S(20, 100, solid(GREEN)),
    "slider_progress": S(20, 100, solid(GOLD)), "slider_thumb": S(40, 40, coin(WHITE, "")),
    "checkbox": P(rgb("0f1318"), WHITE, 40, 10), "tick": S(40, 40, icon(sym_tick)),
    # stars
    "star": S(24, 24, icon(lambda c, x, y, s: sym_star(c, x, y, s))), "star_full": S(50, 50, icon(lambda c, x, y, s: sym_star(c, x, y, s))),
    "star_empty": S(50, 50, icon(lambda c, x, y, s: sym_star(c, x, y, s, rgb("3a3f47")))),
    "star_gray": S(80, 80, icon(lambda c, x, y, s: sym_star(c, x, y, s, GREY))),
    # the battle's HUD
    "Crosshair_0": S(14, 14, crosshair_mark(WHITE)), "ReloadBtn": S(90, 90, icon(sym_reload, GREY)),
    "BtnChangeGun": S(90, 90, icon(sym_switch, BLUE)), "SwitchBtn": S(70, 70, icon(sym_turn, rgb("1f8a7a"))),
    "BtnGrenades": S(90, 90, icon(sym_grenade, rgb("55606e"))), "BtnAidKit": S(90, 90, icon(sym_aidkit, rgb("55606e"))),
    "ItemGra": S(60, 60, icon(sym_grenade)), "ItemAID": S(60, 60, icon(sym_aidkit)), "Grenade": S(64, 64, icon(sym_grenade)),
    "BtnZoom": S(90, 90, icon(sym_magnifier, rgb("55606e"))), "BtnFireAR": S(90, 90, icon(sym_crosshair, RED)),
    "BtnPow": S(120, 120, icon(sym_bolt, RED)), "IGMBtn": S(70, 70, icon(sym_pause, rgb("55606e"))),
    "BtnCapture": S(70, 70, icon(sym_camera, rgb("55606e"))),
    "SpAbFireBtn": S(70, 70, icon(sym_flame, rgb("8a2a0a"))), "SpAbIceBtn": S(70, 70, icon(sym_snowflake, rgb("0a4a8a"))),
    "SpAbLightningBtn": S(70, 70, icon(sym_bolt, rgb("4a2a8a"))), "fire": S(150, 150, fire_button),
    "fire_bg": S(160, 160, glow(RED)), "BtnBullet": B(GREY, sym_bullet, "+", 80, 50),
    "bullet_icon": S(40, 40, icon(sym_bullet)), "InfiBullet": S(40, 40, icon(sym_infinity)),
    "Icon_Infinity": S(30, 20, icon(sym_infinity)), "HealthFull": S(64, 64, icon(sym_heart)),
    "HealthRestore": S(64, 64, icon(sym_heart)), "Icon_Armor": S(80, 80, icon(sym_shield)),
    # The rank rewards show the first armour 200 x 200 over its caption: the shield keeps to the
    # upper middle of its picture.
    "Armor_1": S(160, 160, inset(icon(sym_shield), 0.25, 0.15, 0.5, 0.55)),
    "radar_arrow": S(40, 40, icon(sym_arrow("up"))), "scope": S(320, 180, scope, BIG),
    "low_hp": S(320, 180, vignette(RED), BIG), "restore_hp": S(320, 180, vignette(GREEN), BIG),
    "immortal_bg": S(320, 180, vignette(GOLD), BIG), "immortal": S(200, 200, icon(sym_shield, GOLD)),
    "BtnOK": B(GREEN, sym_tick, "OK", 160, 60),
    "ResetBtn": B(GREY, sym_reload, "Reset", 120, 50), "HighPoly": B(GREY, None, "High", 120, 50),
    "MidPoly": B(GREY, None, "Medium", 120, 50), "LowPoly": B(GREY, None, "Low", 120, 50),
    "arrow_left": S(60, 60, icon(sym_arrow("left"), GREY)), "arrow_right": S(60, 60, icon(sym_arrow("right"), GREY)),
    # the map and its missions
    "map_background": S(864, 464, map_background, BIG), "fx_point": S(110, 110, glow(rgb("fff6a0"))),
    "fx_glow": S(80, 80, glow(rgb("fff6a0"))), "badge": S(30, 30, coin(RED, "")), "icon_video": S(30, 30, icon(sym_video, PURPLE)),
    "icon_loading": S(40, 40, icon(sym_loading)), "icon_easy": S(56, 56, mission_point("easy", GREEN)),
    "icon_medium": S(56, 56, mission_point("medium", ORANGE)), "icon_hard": S(56, 56, mission_point("hard", RED)),
    "IconMapEndless": S(56, 56, mission_point("endless", PURPLE)), "IconMapTrial": S(56, 56, mission_point("trial", BLUE)),
    "IconChallenge": S(56, 56, mission_point("challenge", GOLD)), "icon_sniper": S(56, 56, mission_point("sniper", TEAL)),
    "icon_ar": S(56, 56, mission_point("ar", TEAL)), "icon_construction": S(56, 56, mission_point("construction", GREY)),
    "icon_shop": S(56, 56, mission_point("shop", BLUE)), "icon_quest": S(56, 56, mission_point("quest", ORANGE)),
    "icon_spin": S(56, 56, mission_point("spin", RED)), "icon_achievement": S(56, 56, mission_point("challenge", TEAL)),
    "Cloud_1": S(150, 75, cloud), "scanner_line": S(8, 64, solid(rgb("6ff0ff", 0.7))),
    "GunTrial": S(400, 100, logo("GUN TRIAL", "Try the new gun", BLUE), BIG),
    "Endless": S(400, 100, logo("ENDLESS", "How many waves can you stand?", PURPLE), BIG),
    "IconStarFlight": S(256, 256, icon(lambda c, x, y, s: sym_star(c, x, y, s)), BIG),
    # rewards and items
    "icon_reward": S(64, 64, icon(sym_gift)), "gift_box": S(48, 48, icon(sym_gift)), "icon_pack": S(60, 60, icon(sym_gift)),
    "icon_lock": S(48, 48, icon(sym_lock)), "icon_equiped": S(40, 40, icon(sym_hand, GREEN)), "icon_hand": S(60, 60, icon(sym_hand)),
    "finger": S(64, 64, icon(sym_hand)), "icon_skull": S(40, 40, icon(sym_skull)), "icon_piece": S(40, 40, icon(sym_gear, TEAL)),
    "icon_skinpart": S(40, 40, icon(sym_gear, PURPLE)), "skin_part": S(64, 64, icon(sym_gear, PURPLE)),
    "icon_aidkit": S(64, 64, icon(sym_aidkit)), "icon_grenade": S(64, 64, icon(sym_grenade)),
    "halloween_silver_trunk": S(120, 100, chest(rgb("c0c6cc"))), "halloween_silver_trunk_opened": S(120, 110, chest(rgb("c0c6cc"), True)),
    "halloween_gold_trunk": S(120, 100, chest(GOLD)), "halloween_gold_trunk_opened": S(120, 110, chest(GOLD, True)),
    "box_gold": S(120, 100, chest(GOLD)), "box_gold_open": S(120, 110, chest(GOLD, True)),
    "box_silver": S(120, 100, chest(rgb("c0c6cc"))), "box_silver_open": S(120, 110, chest(rgb("c0c6cc"), True)),
    "box_light": S(200, 200, glow(rgb("fff6a0"))), "casino_glow": S(115, 55, glow(GOLD)), "casino_light": S(115, 55, glow(WHITE)),
    "casino_pointer": S(24, 24, pointer_right(GOLD)), "games_controller": S(48, 48, icon(sym_controller)),
    "games_controller_grey": S(48, 48, icon(lambda c, x, y, s: sym_controller(c, x, y, s, GREY))),
    "npc_girl": S(110, 150, tile(sym_hand, rgb("3a4a5a")), BIG), "rank_1": S(100, 100, icon(sym_star, BLUE)),
    "Empty": S(120, 60, solid(rgb("000000", 0.0)), GUNS),
    "Gun_M4A1": S(128, 64, gun("rifle"), GUNS), "EventToken": S(40, 40, coin(PURPLE, "E")),
    "icon_DoubleCash": S(60, 60, icon(sym_x2, GREEN)), "icon_InfiniteBullets": S(60, 60, icon(sym_infinity, BLUE)),
    "icon_NoReload": S(60, 60, icon(sym_reload, ORANGE)), "icon_Unbreakable": S(60, 60, icon(sym_shield, GREY)),
    "CrowBowIcon_1": S(64, 64, icon(sym_crosshair, TEAL)),
    # flags of the language chooser
    "American": S(48, 32, flag([RED, WHITE, RED, WHITE, RED])), "Germany": S(48, 32, flag([BLACK, RED, GOLD])),
    "France": S(48, 32, flag([BLUE, WHITE, RED], True)), "Italy": S(48, 32, flag([GREEN, WHITE, RED], True)),
    "Spain": S(48, 32, flag([RED, GOLD, GOLD, RED])), "Russia": S(48, 32, flag([WHITE, BLUE, RED])),
    "KoreaRepublic": S(48, 32, flag([WHITE], dot=RED)), "Japan": S(48, 32, flag([WHITE], dot=RED)),
    "Thailand": S(48, 32, flag([RED, WHITE, BLUE, BLUE, WHITE, RED])), "Vietnam": S(48, 32, flag([RED], dot=GOLD)),
    "China": S(48, 32, flag([RED], dot=GOLD)), "Taiwan": S(48, 32, flag([RED, RED], dot=BLUE)),
    "Portugal_Brazil": S(48, 32, flag([GREEN], dot=GOLD)), "Turkey": S(48, 32, flag([RED], dot=WHITE)),
    "Indonesia": S(48, 32, flag([RED, WHITE])), "None": S(48, 32, flag([GREY])),
}

def ribbon(colour, word):
    """A slanted corner ribbon with its word, as a sale is marked on a card."""
    def draw(ctx, w, h):
        ctx.move_to(0, h * 0.15); ctx.line_to(w * 0.85, h * 0.15); ctx.line_to(w, h * 0.5)
        ctx.line_to(w * 0.85, h * 0.85); ctx.line_to(0, h * 0.85); ctx.close_path()
        ctx.set_source_rgba(*FRAME); ctx.fill_preserve()
        fill_grad(ctx, colour, 0, h); ctx.set_line_width(2); ctx.fill()
        if word:
            fit_text(ctx, word, w * 0.45, h / 2, w * 0.75, h * 0.45)
    return draw


def frame_only(colour, width=4, radius=12):
    """An empty rounded frame: the mark of a chosen cell."""
    def draw(ctx, w, h):
        rrect(ctx, width / 2 + 1, width / 2 + 1, w - width - 2, h - width - 2, radius)
        ctx.set_source_rgba(*colour); ctx.set_line_width(width); ctx.stroke()
    return draw


def lock_on(ctx, w, h):
    """The auto-aim's lock on a zombie: four red corners round a red crosshair."""
    s = min(w, h)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    k = s * 0.22
    for (x0, y0, dx, dy) in ((0.08, 0.08, 1, 1), (0.92, 0.08, -1, 1), (0.08, 0.92, 1, -1), (0.92, 0.92, -1, -1)):
        ctx.move_to(s * x0 + dx * k, s * y0); ctx.line_to(s * x0, s * y0); ctx.line_to(s * x0, s * y0 + dy * k)
    path = ctx.copy_path()
    ctx.set_source_rgba(0, 0, 0, 0.7); ctx.set_line_width(s * 0.07 + 2); ctx.stroke()
    ctx.append_path(path)
    ctx.set_source_rgba(*rgb("ff4a3a")); ctx.set_line_width(s * 0.07); ctx.stroke()
    sym_crosshair(ctx, s * 0.2, s * 0.2, s * 0.6, rgb("ff4a3a"))


# The shop's, the ads' and the quests' screens: their buttons carry their own words.
SPRITES.update({
    "IconStarAvailable": S(30, 30, icon(lambda c, x, y, s: sym_star(c, x, y, s))),
    "IconStarInvisible": S(30, 30, icon(lambda c, x, y, s: sym_star(c, x, y, s, rgb("3a3f47")))),
    "autoaim_crosshair": S(80, 80, lock_on),
    "badge_add": S(40, 22, bar(RED, False)), "bar_line": S(100, 14, bar(rgb("2a2d33"))),
    "bar_add": S(2, 14, solid(GOLD)), "bar_base": S(2, 14, solid(GREEN)),
    "bg_notice": P(rgb("1b2430"), GOLD, 48, 16), "bg_notice_title": P(BLUE_DARK, GOLD, 48, 16),
    "bg_recommend": P(rgb("2a3442"), GOLD, 64, 20),
    "btn_btnyes": P(GREEN, rgb("b7f0a8"), 48, 16), "btn_btnok": P(GREEN, rgb("b7f0a8"), 48, 16),
    "btn_btnyesonly": P(GREEN, rgb("b7f0a8"), 48, 16), "btn_btnno": P(RED, rgb("f4b1a8"), 48, 16),
    "btn_equip": P(GREEN, rgb("b7f0a8"), 48, 16), "btn_upgrade": P(GOLD, rgb("fff0b0"), 48, 16),
    "btn_cash": P(GREEN, rgb("b7f0a8"), 48, 16), "btn_ammo": P(GREY, rgb("d0d4da"), 48, 16),
    "btn_cooldown": S(60, 54, icon(sym_loading, rgb("55606e"))),
    "lock_cover": S(8, 8, solid(rgb("000000", 0.6))), "checkbox_tick": S(36, 36, icon(sym_tick)),
    "icon_badge": S(24, 24, coin(RED, "!")), "icon_bullet": S(30, 30, icon(sym_bullet)),
    "icon_error": S(40, 40, coin(RED, "!")), "icon_owned": S(36, 36, icon(sym_tick, GREEN)),
    "logo_fb": S(64, 64, tile(sym_letter("f"), rgb("3b5998"))), "exclusive": S(120, 60, ribbon(PURPLE, "EXCLUSIVE")),
    "sale_ribbon": S(120, 60, ribbon(RED, "SALE")), "tag_sale": S(60, 30, ribbon(RED, "")),
    "pic_panel": P(rgb("141a22"), rgb("55606e"), 64, 20), "shop_bg": S(8, 8, solid(rgb("1a2028"))),
    "shop_row_bg": P(rgb("26303c"), rgb("8a97a8"), 64, 20), "slot_bg": P(rgb("222b36"), rgb("9fb3c8"), 64, 20),
    "shop_select": S(240, 160, frame_only(GOLD)), "scroll_back": S(100, 8, bar(rgb("2a2d33"))),
    "scroll_thumb": S(60, 8, bar(rgb("9fb3c8"), False)),
    # the language chooser's mark round the language in use
    "lang_over": S(260, 60, frame_only(GOLD, 5, 14)),
})

for i in range(1, 8):
    SPRITES["Crosshair_%d" % i] = S(14, 14, crosshair_mark([WHITE, GREEN, GOLD, RED, TEAL, ORANGE, PURPLE, WHITE][i]))
# The start-up logos: the logo sequence names them on a sprite of the main atlas.
# The splash's logos in their order: the publisher presents, then the game's own.
SPRITES["logo_publisher"] = S(256, 128, logo("GATE GAMES", "presents", GOLD))
SPRITES["logo_developer"] = S(256, 128, logo("STANDPOINT", "a zombie shooter", RED))
# The backdrop the logos stand on, the colour of the empty screen before them.
SPRITES["splash_bg"] = S(8, 8, solid(rgb("14171c")))


def sym_person(ctx, x, y, s):
    ctx.arc(x + s / 2, y + s * 0.32, s * 0.18, 0, 2 * math.pi)
    ctx.move_to(x + s * 0.16, y + s * 0.92)
    ctx.curve_to(x + s * 0.16, y + s * 0.55, x + s * 0.84, y + s * 0.55, x + s * 0.84, y + s * 0.92)
    ctx.close_path()
    _fill_symbol(ctx)


def pointer(colour):
    """The little triangle under a speech bubble, pointing down."""
    def draw(ctx, w, h):
        ctx.move_to(0, 0); ctx.line_to(w, 0); ctx.line_to(w / 2, h); ctx.close_path()
        ctx.set_source_rgba(*colour); ctx.fill()
    return draw


def plain(colour):
    """A plain button: the template's own label lies over it."""
    return P(colour, shade(colour, 1.6), 48, 16)


def medal(grade, colour):
    """The awards screen's medal of a grade (1 to 6): the skull on the grade's colour, with as many
    stars under it as the grade."""
    def draw(ctx, w, h):
        icon(sym_skull, colour)(ctx, w, h)
        side = min(w, h)
        star, radius = side * 0.15, side * 0.35
        # Along the medal's lower rim, the middle of the row at the bottom.
        for i in range(grade):
            a = math.pi / 2 + (i - (grade - 1) / 2) * 0.42
            sym_star(ctx, w / 2 + radius * math.cos(a) - star / 2, h / 2 + radius * math.sin(a) - star / 2, star)
    return draw


# The awards' medals, grade by grade as the skulls claimed climb: bronze, silver, gold, then red,
# purple and teal for the last grades.
MEDAL_COLOURS = (rgb("b0703a"), rgb("a8b0ba"), GOLD, RED, PURPLE, TEAL)
SPRITES.update({"KillZombies%d" % (g + 1): S(64, 64, medal(g + 1, c), TABLE_ICONS) for g, c in enumerate(MEDAL_COLOURS)})


# The later screens' frames, rows, badges and plain buttons (bank, offers, quests, events, friends,
# the developer tools): each says what it is rather than showing its name's initials.
SPRITES.update({
    "Icon_Gold": S(40, 40, coin(GOLD, "G")),
    "arrow_price": S(30, 30, icon(sym_arrow("down"), RED)), "avatar_default": S(60, 60, tile(sym_person, BLUE_DARK)),
    "badge_exclusive": S(120, 60, ribbon(PURPLE, "EXCLUSIVE")), "badge_new": S(60, 30, ribbon(RED, "NEW")),
    "bandroll_hot": S(120, 60, ribbon(ORANGE, "HOT")), "ribbon_bonus": S(120, 60, ribbon(GREEN, "BONUS")),
    "bar_bg": S(100, 20, bar(rgb("2a2d33"))), "bar_fg": S(100, 20, bar(GREEN, False)),
    "border_selected": S(120, 120, frame_only(GOLD)), "highlight_item": S(120, 120, frame_only(rgb("fff6a0"))),
    "promo_card_border": Sprite(MAIN, 64, 64, frame_only(GOLD, 4, 12), 20),
    "promo_card_top": P(rgb("5a2a6a"), GOLD, 64, 20), "promo_card_bot": P(rgb("3a2a4a"), GOLD, 64, 20),
    "box_golden": S(120, 100, chest(GOLD)), "btn_add_friend": B(BLUE, sym_person, None, 60, 60),
    "btn_facebook": plain(rgb("3b5998")), "btn_tab": plain(BLUE_DARK), "btn_cheat": plain(GREY),
    "bubble_arrow": S(20, 14, pointer(rgb("222b36"))), "bubble_bg": P(rgb("222b36"), WHITE, 48, 16),
    "dev_button": plain(GREY), "dev_checkbox": P(rgb("0f1318"), WHITE, 40, 10),
    "dev_input": P(rgb("0f1318"), rgb("8a97a8"), 40, 12), "dev_panel": P(rgb("141a22"), rgb("55606e"), 64, 20),
    "eff_flash": S(128, 128, glow(WHITE)), "glow": S(128, 128, glow(rgb("fff6a0"))),
    "highlight_strip": S(200, 40, glow(rgb("fff6a0"))), "friend_marker": S(40, 40, icon(sym_person, BLUE)),
    "friend_row_bg": P(rgb("26303c"), rgb("8a97a8"), 64, 20), "hint_bg": P(rgb("1b2430"), GOLD, 48, 16),
    "icon_check": S(32, 32, icon(sym_tick, GREEN)), "icon_hint": S(40, 40, icon(sym_info, BLUE)),
    "icon_infinite": S(40, 40, icon(sym_infinity)), "icon_rank_target": S(48, 48, icon(sym_crosshair, GOLD)),
    "icon_skull_socket": S(40, 40, icon(sym_skull, rgb("3a3f47"))),
    "icon_star": S(40, 40, icon(lambda c, x, y, s: sym_star(c, x, y, s))),
    "line_red": S(64, 4, solid(RED)), "line_strike": S(64, 3, solid(RED)),
    "map_challenge_locked": S(56, 56, mission_point("challenge", GREY)),
    "panel_achievement_row": P(rgb("26303c"), rgb("8a97a8"), 64, 20), "panel_quest_row": P(rgb("26303c"), rgb("8a97a8"), 64, 20),
    "panel_task_row": P(rgb("26303c"), rgb("8a97a8"), 64, 20), "panel_rank": P(rgb("26303c"), GOLD, 64, 20),
    "panel_challenge_skin": P(rgb("2a2040"), PURPLE, 64, 20), "panel_day": P(rgb("223044"), rgb("9fb3c8"), 64, 20),
    "panel_locked": P(rgb("1a1d22"), GREY, 64, 20), "panel_quest_done": P(rgb("1f3a26"), GREEN, 64, 20),
    "panel_tip": P(rgb("1b2430"), GOLD, 48, 16), "tab_bar_bg": P(rgb("141a22"), rgb("55606e"), 48, 16),
    "piece_mark": S(40, 40, icon(sym_gear, PURPLE)), "popup_shade": S(8, 8, solid(rgb("000000", 0.6))),
    "progress_mark": S(40, 40, coin(GOLD, "")),
})
def loading_backdrop(ctx, w, h):
    """Behind the loading screen: a city skyline under a dark red night."""
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgba(0, 0.05, 0.05, 0.07, 1)
    g.add_color_stop_rgba(1, 0.22, 0.07, 0.06, 1)
    ctx.rectangle(0, 0, w, h); ctx.set_source(g); ctx.fill()
    x, k = 0.0, 7919
    ctx.move_to(0, h)
    while x < w:
        k = (k * 1103515245 + 12345) & 0x7fffffff
        bw = w * (0.02 + (k % 40) / 1000.0)
        bh = h * (0.12 + ((k >> 8) % 25) / 100.0)
        ctx.line_to(x, h - bh); ctx.line_to(x + bw, h - bh)
        x += bw
    ctx.line_to(w, h); ctx.close_path(); ctx.set_source_rgba(0.03, 0.03, 0.04, 1); ctx.fill()


# The screen fader's pictures, which the loading screen lies over: the plain one, and the one
# behind a loading tip.
SPRITES["00Splash"] = S(320, 180, loading_backdrop)
SPRITES["11-19-UI"] = S(320, 180, loading_backdrop)
def guide_portrait(ctx, w, h):
    """The guide who talks the player through the tutorial: a soldier in her helmet and headset,
    head and shoulders in a framed portrait."""
    panel(rgb("3a4a5a"), rgb("b0bec5"), min(w, h) * 0.18, 2)(ctx, w, h)
    cx = w / 2
    # Shoulders in an olive jacket, with a collar and a strap.
    ctx.move_to(w * 0.1, h * 0.95)
    ctx.curve_to(w * 0.1, h * 0.72, w * 0.28, h * 0.66, cx, h * 0.66)
    ctx.curve_to(w * 0.72, h * 0.66, w * 0.9, h * 0.72, w * 0.9, h * 0.95)
    ctx.close_path(); ctx.set_source_rgba(*rgb("556b2f")); ctx.fill()
    ctx.move_to(cx - w * 0.12, h * 0.66); ctx.line_to(cx, h * 0.78); ctx.line_to(cx + w * 0.12, h * 0.66)
    ctx.close_path(); ctx.set_source_rgba(*rgb("3f5020")); ctx.fill()
    ctx.set_line_width(w * 0.05); ctx.set_source_rgba(*rgb("2e3a18"))
    ctx.move_to(w * 0.3, h * 0.68); ctx.line_to(w * 0.62, h * 0.95); ctx.stroke()
    # Neck, hair falling to the shoulders, face.
    ctx.rectangle(cx - w * 0.07, h * 0.5, w * 0.14, h * 0.18); ctx.set_source_rgba(*rgb("d9a882")); ctx.fill()
    ctx.move_to(cx - w * 0.26, h * 0.36)
    ctx.curve_to(cx - w * 0.3, h * 0.55, cx - w * 0.26, h * 0.66, cx - w * 0.16, h * 0.68)
    ctx.line_to(cx + w * 0.16, h * 0.68)
    ctx.curve_to(cx + w * 0.26, h * 0.66, cx + w * 0.3, h * 0.55, cx + w * 0.26, h * 0.36)
    ctx.close_path(); ctx.set_source_rgba(*rgb("5a3a22")); ctx.fill()
    ctx.save(); ctx.translate(cx, h * 0.42); ctx.scale(w * 0.19, h * 0.16)
    ctx.arc(0, 0, 1, 0, 2 * math.pi); ctx.restore(); ctx.set_source_rgba(*rgb("e8b892")); ctx.fill()
    # Eyes, brows and mouth.
    ctx.set_source_rgba(*rgb("2a2320"))
    for side in (-1, 1):
        ctx.arc(cx + side * w * 0.075, h * 0.42, w * 0.022, 0, 2 * math.pi); ctx.fill()
    ctx.set_line_width(w * 0.018)
    for side in (-1, 1):
        ctx.move_to(cx + side * w * 0.04, h * 0.385); ctx.line_to(cx + side * w * 0.11, h * 0.38); ctx.stroke()
    ctx.set_source_rgba(*rgb("a0524a"))
    ctx.move_to(cx - w * 0.05, h * 0.50); ctx.curve_to(cx - w * 0.02, h * 0.52, cx + w * 0.02, h * 0.52, cx + w * 0.05, h * 0.50)
    ctx.stroke()
    # The helmet over the brow, with its rim.
    ctx.move_to(cx - w * 0.27, h * 0.37)
    ctx.curve_to(cx - w * 0.27, h * 0.12, cx + w * 0.27, h * 0.12, cx + w * 0.27, h * 0.37)
    ctx.close_path(); ctx.set_source_rgba(*rgb("4b5d2a")); ctx.fill()
    rrect(ctx, cx - w * 0.31, h * 0.34, w * 0.62, h * 0.045, h * 0.02); ctx.set_source_rgba(*rgb("36441e")); ctx.fill()
    # The headset: an ear cup and the microphone's arm to the mouth.
    ctx.arc(cx + w * 0.2, h * 0.45, w * 0.055, 0, 2 * math.pi); ctx.set_source_rgba(*rgb("1e1e1e")); ctx.fill()
    ctx.set_line_width(w * 0.02); ctx.move_to(cx + w * 0.2, h * 0.47)
    ctx.curve_to(cx + w * 0.18, h * 0.53, cx + w * 0.1, h * 0.54, cx + w * 0.06, h * 0.53); ctx.stroke()


# The Frankenstein boss's score on the results' rows (the event's own atlas may bring its own).
SPRITES["Boss_Challenge_Icon"] = S(64, 64, icon(sym_skull, rgb("6a8f3a")))
# The guide of the tutorial, the login bonus and the tips: a soldier's portrait.
SPRITES["npc_girl"] = S(110, 150, guide_portrait, BIG)
# The mission panel's warning of what the battle holds: the zombies in armour (a hat, a shield),
# the kinds that fight apart (the dog, the spitter, the spider...) and the bosses, by the names
# the panel gives them. The panel draws a hat or a shield at 1.42 times its size, the size of the
# others.
SPRITES.update({
    "Hat": S(70, 70, tile(sym_skull), ZOMBIE_INFO), "Shield": S(70, 70, tile(sym_shield), ZOMBIE_INFO),
    "ROCKY": S(100, 100, tile(sym_skull, rgb("6d5a48")), ZOMBIE_INFO),
    "TROLL": S(100, 100, tile(sym_skull, rgb("3f6b3a")), ZOMBIE_INFO),
    "BUTCHER": S(100, 100, tile(sym_skull, rgb("7a2b2b")), ZOMBIE_INFO),
    "CHIEF": S(100, 100, tile(sym_skull, rgb("3b4f7a")), ZOMBIE_INFO),
})
SPRITES.update({name: S(100, 100, tile(name), ZOMBIE_INFO)
                for name in ("Dog", "Venom", "spider", "Desmodus", "Boomer", "Troll", "Toad", "Scientist")})
# The skulls an event's reward gives (its experience), as the box-opening screen shows them.
SPRITES["IconMedalskull"] = S(64, 64, icon(sym_skull, GOLD))

# The gold and cash of the next rank's reward cells on the quest screen (named by code).
SPRITES["Icon_Gold3"] = S(60, 60, coin(GOLD, "G"))
SPRITES["Icon_Money3"] = S(60, 60, cash)
# Plain buttons under their templates' words, coloured by what they do.
for colour, words in ((GREEN, "accept buynow check claim claimall fight go goevent openskin reward refresh try easy"),
                      (ORANGE, "normal"), (RED, "cancel close exit hard"),
                      (GREY, "back hide later skip cheatnext cheatpre cheatrank"),
                      (BLUE, "achievement leaderboard more share shop skindetail")):
    for word in words.split():
        SPRITES["btn_btn" + word] = plain(colour)

# ---- the event screens' pictures (battle pass, crossbow event, box event, rank event, boss event)
# They stay in the tables' atlas, where the event screens' templates and code look for them.

def T(w, h, draw, border=0):
    return Sprite(TABLE_ICONS, w, h, draw, border)


def TP(fill, border_colour, size=64, border=20):
    """A framed panel of the tables' atlas, sliced."""
    return Sprite(TABLE_ICONS, size, size, panel(fill, border_colour, 14, 4), border)


def T_plain(colour):
    return TP(colour, shade(colour, 1.6), 48, 16)


def veil(colour, radius=12):
    """A translucent rounded cover that dims what lies under it (a locked reward)."""
    def draw(ctx, w, h):
        rrect(ctx, 1, 1, w - 2, h - 2, radius)
        ctx.set_source_rgba(*colour); ctx.fill()
    return draw


def T_frame(colour, width=3):
    """A sliced empty frame: an outline round a row or a chosen cell."""
    return Sprite(TABLE_ICONS, 64, 64, frame_only(colour, width, 12), 20)


def sym_clock(ctx, x, y, s):
    ctx.arc(x + s / 2, y + s / 2, s * 0.4, 0, 2 * math.pi)
    _fill_symbol(ctx, rgb("f5f5f5"))
    ctx.move_to(x + s / 2, y + s * 0.22); ctx.line_to(x + s / 2, y + s / 2); ctx.line_to(x + s * 0.7, y + s * 0.6)
    ctx.set_source_rgba(*BLACK); ctx.set_line_width(max(1.5, s * 0.08)); ctx.stroke()


def sym_pin(ctx, x, y, s):
    ctx.arc(x + s / 2, y + s * 0.38, s * 0.26, 0, 2 * math.pi)
    _fill_symbol(ctx, RED)
    ctx.move_to(x + s / 2, y + s * 0.64); ctx.line_to(x + s / 2, y + s * 0.95)
    _stroke_symbol(ctx, max(1.5, s * 0.07))


def ticket(colour, word):
    """An admission ticket in its colour: notched ends and its word."""
    def draw(ctx, w, h):
        r = h * 0.18
        ctx.new_path()
        rrect(ctx, 1, 1, w - 2, h - 2, h * 0.12)
        ctx.set_source_rgba(*FRAME); ctx.fill()
        rrect(ctx, 3, 3, w - 6, h - 6, h * 0.1); fill_grad(ctx, colour, 0, h); ctx.fill()
        for cx in (3, w - 3):
            ctx.arc(cx, h / 2, r, 0, 2 * math.pi); ctx.set_source_rgba(*FRAME); ctx.fill()
        ctx.set_dash([3, 3]); ctx.move_to(w * 0.28, 5); ctx.line_to(w * 0.28, h - 5)
        ctx.set_source_rgba(1, 1, 1, 0.6); ctx.set_line_width(1.5); ctx.stroke(); ctx.set_dash([])
        fit_text(ctx, word, w * 0.62, h / 2, w * 0.6, h * 0.42)
    return draw


def target_backdrop(colour, dim=1.0):
    """The crossbow event's backdrop: a dark range with a faint target in its middle."""
    def draw(ctx, w, h):
        g = cairo.LinearGradient(0, 0, 0, h)
        g.add_color_stop_rgba(0, *shade(colour, 0.55 * dim)[:3], 1)
        g.add_color_stop_rgba(1, *shade(colour, 0.2 * dim)[:3], 1)
        ctx.rectangle(0, 0, w, h); ctx.set_source(g); ctx.fill()
        for i, k in enumerate((0.42, 0.32, 0.22, 0.12)):
            ctx.arc(w / 2, h * 0.55, h * k, 0, 2 * math.pi)
            ctx.set_source_rgba(1, 1, 1, 0.05 + 0.02 * i * dim); ctx.set_line_width(h * 0.03); ctx.stroke()
        ctx.rectangle(0, h * 0.88, w, h * 0.12); ctx.set_source_rgba(0, 0, 0, 0.35); ctx.fill()
    return draw


def week_picture(symbol, colour):
    """A crossbow week's kind of play: its symbol on a panel of its colour. The screens name the
    week's play beside it; a week shows the picture of its play, whichever week it is."""
    def draw(ctx, w, h):
        panel(shade(colour, 0.6), colour, 18)(ctx, w, h)
        s = min(w, h) * 0.7
        symbol(ctx, (w - s) / 2, (h - s) / 2, s)
    return draw


def check_box(ctx, w, h):
    panel(rgb("0f1318"), WHITE, min(w, h) * 0.2, 2)(ctx, w, h)


def sale_poster(ctx, w, h):
    """The server popup's own picture while the server sends none: a sale poster."""
    g = cairo.LinearGradient(0, 0, w, h)
    g.add_color_stop_rgba(0, *rgb("7a1f1f")[:3], 1)
    g.add_color_stop_rgba(1, *rgb("e07a1e")[:3], 1)
    ctx.rectangle(0, 0, w, h); ctx.set_source(g); ctx.fill()
    for i in range(6):
        sym_star(ctx, w * (0.06 + 0.16 * i), h * (0.08 if i % 2 else 0.78), h * 0.12, rgb("ffd54a", 0.8))
    fit_text(ctx, "SALE", w / 2, h * 0.42, w * 0.6, h * 0.34, GOLD)
    fit_text(ctx, "special offers for a short time", w / 2, h * 0.66, w * 0.7, h * 0.08)


SPRITES.update({
    # the boosts and money of the event rewards (set by code, shown at their picture's size)
    "30Firerate": T(64, 64, icon(sym_bullet, ORANGE)), "50Dam": T(64, 64, icon(sym_bolt, RED)),
    "DoubleFatal": T(64, 64, icon(sym_crosshair, PURPLE)), "DoubleCash": T(64, 64, icon(sym_x2, GREEN)),
    "NeverRepair": T(64, 64, icon(sym_shield, GREY)), "NoReload": T(64, 64, icon(sym_reload, ORANGE)),
    "DoubleExp": T(64, 64, icon(sym_star, PURPLE)),
    "Icon_Gold2": T(64, 64, coin(GOLD, "G")), "Icon_Money2": T(64, 64, cash),
    # the map's loot-box row
    "LootBox_Nornal": T(64, 64, chest(GREY)), "lootbox_slot": TP(rgb("1f2833"), GREY),
    # the crossbow event
    "BgCrossBow": T(320, 180, target_backdrop(TEAL)), "cross_bow_UI_detail_blur": T(320, 180, target_backdrop(TEAL, 0.6)),
    "MiniEvent1": T(120, 120, week_picture(lambda c, x, y, s: sym_crosshair(c, x, y, s, WHITE), TEAL)),
    "MiniEvent2": T(120, 120, week_picture(sym_skull, RED)),
    "MiniEvent3": T(120, 120, week_picture(sym_gift, PURPLE)),
    "MiniEvent4": T(120, 120, week_picture(lambda c, x, y, s: sym_crosshair(c, x, y, s, GOLD), ORANGE)),
    "MonkeyToken": T(48, 48, coin(ORANGE, "T")),
    "monkeyTicket_f1": T(80, 45, ticket(ORANGE, "TICKET")), "monkeyTicket_f2": T(80, 45, ticket(RED, "TICKET")),
    "monkeyTicket_f3": T(80, 45, ticket(PURPLE, "TICKET")), "monkeyTicket_f4": T(80, 45, ticket(GOLD, "TICKET")),
    "form4_rewardbg": TP(rgb("1d3b3b"), GOLD), "panel_gachabox": TP(rgb("26303c"), TEAL),
    "panel_minievent": TP(rgb("1f2a33"), TEAL), "incoming": T(200, 60, ribbon(GREY, "COMING SOON")),
    "pin": T(40, 40, icon(sym_pin)), "icon_timer": T(30, 30, icon(sym_clock)),
    "btn_btnforce": T_plain(ORANGE), "btn_btngetticket": T_plain(ORANGE), "btn_btnpromo": T_plain(PURPLE),
    "btn_btnupgrade": T_plain(GOLD), "btn_claim_dis": T_plain(GREY), "btn_open": T_plain(GREEN),
    "btn_btnnext": T(40, 40, button(GREY, sym_arrow("right"))), "btn_btnpre": T(40, 40, button(GREY, sym_arrow("left"))),
    # the crossbow event's reward icons
    "icon_reward_aid": T(64, 64, icon(sym_aidkit, RED)), "icon_reward_cash": T(64, 64, cash),
    "icon_reward_critical": T(64, 64, icon(sym_crosshair, PURPLE)), "icon_reward_damage": T(64, 64, icon(sym_bolt, RED)),
    "icon_reward_doublecash": T(64, 64, icon(sym_x2, GREEN)), "icon_reward_firerate": T(64, 64, icon(sym_bullet, ORANGE)),
    "icon_reward_gloves": T(64, 64, icon(sym_hand, TEAL)), "icon_reward_gold": T(64, 64, coin(GOLD, "G")),
    "icon_reward_grenade": T(64, 64, icon(sym_grenade, GREEN)), "icon_reward_gunskin": T(64, 64, icon(sym_star, PURPLE)),
    "icon_reward_infinitybullet": T(64, 64, icon(sym_infinity, BLUE)),
    "icon_reward_noreload": T(64, 64, icon(sym_reload, ORANGE)), "icon_reward_piece": T(64, 64, icon(sym_gear, TEAL)),
    "icon_reward_unbreakable": T(64, 64, icon(sym_shield, GREY)),
    # the battle pass
    "bp_best_value": T(80, 40, ribbon(RED, "BEST")), "bp_big_bg": TP(rgb("2a2040"), GOLD),
    "bp_column": TP(rgb("1c2430"), rgb("55606e")), "bp_free_row": TP(rgb("1f3a26"), GREEN),
    "bp_pass_row": TP(rgb("3a3018"), GOLD), "bp_free_outline": T_frame(GREEN), "bp_pass_outline": T_frame(GOLD),
    "bp_tier_bg": TP(BLUE_DARK, rgb("9fb3c8")), "bp_tier_outline": T_frame(rgb("9fb3c8")),
    "bp_highlight": T(100, 40, glow(rgb("fff6a0"))), "bp_item_bg": TP(rgb("26303c"), rgb("8a97a8")),
    "bp_item_current": T_frame(GOLD, 4), "bp_item_current_glow": T(80, 80, glow(GOLD)),
    # over a tier's reward while the tier is not reached: the reward shows through it, dimmed
    "bp_item_disable": Sprite(TABLE_ICONS, 64, 64, veil(rgb("0c0f14", 0.62)), 20),
    "bp_pack_bg": TP(rgb("3a2a4a"), GOLD), "bp_select": T_frame(WHITE, 4), "eff_glow": T(100, 100, glow(rgb("fff6a0"))),
    "btn_1btnupgrade": T_plain(GOLD), "btn_2btnmoretier": T_plain(BLUE), "btn_3btncollectall": T_plain(GREEN),
    "btn_btnclaimfree": T_plain(GREEN), "btn_btnclaimpass": T_plain(GOLD), "btn_btnreceive": T_plain(GREEN),
    "btn_btnminus": T(56, 56, button(GREY, sym_minus)),
    # the box event, the rank event and the boss event
    "panel_event_golden": TP(rgb("3a3018"), GOLD), "panel_event_silver": TP(rgb("2a3038"), rgb("c0c8d0")),
    "panel_frame": TP(rgb("1b222c"), rgb("8a97a8")), "event_row_bg": TP(rgb("26303c"), rgb("55606e")),
    "panel_rank_row": TP(rgb("26303c"), GOLD), "icon_token": T(40, 40, coin(PURPLE, "E")),
    "btn_btnquest": T_plain(BLUE), "btn_btntokens": T_plain(ORANGE), "btn_btninfo": T(64, 64, button(BLUE, sym_info)),
    "btn_btnstart": T_plain(GREEN), "btn_btnuse": T_plain(GREEN), "btn_btnbuy": T_plain(GREEN),
    "btn_btncheat": T_plain(GREY), "btn_event_items": T(72, 72, button(PURPLE, sym_gift)),
    "icon_frankenstein": T(36, 36, icon(sym_skull, GREEN)), "panel_boss_glove": TP(rgb("1d3b3b"), TEAL),
    "panel_boss_glove_glow": T(170, 170, glow(TEAL)), "panel_boss_reward": TP(rgb("2a2040"), PURPLE),
    "frame_gold": T_frame(GOLD, 4),
    # the server popups: their picture before the server's own and their "do not show again" box
    "contentImg": T(300, 167, sale_poster), "check_box": T(40, 40, check_box),
})
for i in range(1, 6):
    SPRITES["form4_link%d" % i] = T(64, 64, coin(TEAL, str(i)))

# The boosts by number (the results' rows, the equip screen, the bank and the tables' icons): 0
# infinite bullets, 1 no reload, 2 damage +50 %, 3 fire rate +30 %, 4 double cash, 5 double
# experience, 6 double critical rate, 7 no repairs.
BOOST_SYMBOLS = [(sym_infinity, BLUE), (sym_reload, ORANGE), (sym_bolt, RED), (sym_bullet, GOLD), (sym_x2, GREEN),
                 (sym_star, PURPLE), (sym_crosshair, TEAL), (sym_shield, GREY)]
for i, (sym, col) in enumerate(BOOST_SYMBOLS):
    SPRITES["Boost_%d" % i] = S(60, 60, icon(sym, col))
    SPRITES["icon_boost_%d" % i] = S(60, 60, icon(sym, col), TABLE_ICONS)
for i in range(2, 7):
    SPRITES["Cloud_%d" % i] = S(150, 75, cloud)

GUN_FAMILIES = [
    (r"^(M1911|Glock|Deagle|Pistol)", "pistol"), (r"^Magnum", "magnum"), (r"^(MP5|P90|UZI|Uzi|Vector)", "smg"),
    (r"^(AK47|M4A1|M16|AUG|SCAR|Famas|G36)", "rifle"), (r"^(M249|PKM|RPK)", "lmg"), (r"^Minigun", "minigun"),
    (r"^(XM1014|M3S90|AC12|SPAS|Shotgun)", "shotgun"), (r"^(Sniper|Mc Milan|AWP|Barrett|SVD)", "sniper"),
    (r"^(MGL|RPG|Launcher)", "launcher"), (r"^(FlameThrower|Flame)", "flame"), (r"^Laser", "laser"),
    (r"^Crossbow", "crossbow"), (r"^Sound Breaker", "sonic"),
]


def skin_number(name):
    """The skin a gun picture's name ends in ("AK47_2": 2), 0 for the plain gun."""
    tail = name.rsplit("_", 1)
    return int(tail[1]) if len(tail) == 2 and tail[1].isdigit() else 0


def gun_family(name):
    for pattern, family in GUN_FAMILIES:
        if re.match(pattern, name):
            return family
    return None


def initials(name):
    words = [w for w in re.split(r"[_\s]+", re.sub(r"^(icon|Icon|btn|Btn)_?", "", name)) if w]
    return "".join(w[0].upper() for w in words[:2]) or "?"


# Names no table entry holds: the first rule whose pattern matches draws them.
RULES = [
    (r"_disable$", lambda n, base: Sprite(base.atlas, base.w, base.h, greyed(base.draw)) if base else None),
    (r"_HL$", lambda n, base: Sprite(base.atlas, base.w, base.h, base.draw) if base else None),
    (r"^icon_cash", lambda n, b: S(64, 64, cash, TABLE_ICONS)),
    (r"^icon_(gold|piggy)", lambda n, b: S(64, 64, coin(GOLD, "G"), TABLE_ICONS)),
    (r"^icon_diamond", lambda n, b: S(64, 64, diamond, TABLE_ICONS)),
    (r"^icon_boost_(damage|firerate)", lambda n, b: S(60, 60, icon(sym_bolt, RED), TABLE_ICONS)),
    (r"^icon_boost_double", lambda n, b: S(60, 60, icon(sym_x2, GREEN), TABLE_ICONS)),
    (r"^icon_(boost_)?(neverreload|noreload)", lambda n, b: S(60, 60, icon(sym_reload, ORANGE), TABLE_ICONS)),
    (r"^icon_boost_(neverrepair)", lambda n, b: S(60, 60, icon(sym_shield, GREY), TABLE_ICONS)),
    (r"^icon_boost_nolimit", lambda n, b: S(60, 60, icon(sym_infinity, BLUE), TABLE_ICONS)),
    (r"^icon_ach_", lambda n, b: S(64, 64, tile(lambda c, x, y, s: (sym_trophy(c, x, y, s * 0.8), text(c, n.split("_")[-1], x + s * 0.72, y + s * 0.8, s * 0.3))), TABLE_ICONS)),
    (r"^icon_item_", lambda n, b: S(64, 64, tile(sym_gift), TABLE_ICONS)),
    (r"^icon_event_token", lambda n, b: S(40, 40, coin(PURPLE, "E"), TABLE_ICONS)),
    (r"^icon_crossbow_piece", lambda n, b: S(40, 40, icon(sym_gear, TEAL), TABLE_ICONS)),
    (r"^icon_target_", lambda n, b: S(64, 64, icon(sym_crosshair, {"gold": GOLD, "metal": GREY, "wood": rgb("7a5230")}.get(n.split("_")[-1], RED)), TABLE_ICONS)),
    # The map's pictures: the point sets them on its own sprite of the main atlas.
    (r"^place_\d+$", lambda n, b: S(450, 89, place_banner(int(n.split("_")[1]) // (10 if n.endswith("0") and int(n.split("_")[1]) > 12 else 1)))),
    (r"^place_railroad$", lambda n, b: S(450, 89, place_banner(25, ("RAILROAD", "5a4a6a")))),
    (r"^icon_place_\d+", lambda n, b: S(56, 56, mission_point("place", TEAL))),
    (r"^hl_\d+", lambda n, b: S(120, 120, glow(rgb("fff6a0")))),
    # The rank emblem doubles its pieces' pixel sizes: they are drawn at half the size they show.
    (r"^rank_icon_\d+", lambda n, b: S(28, 28, tile(lambda c, x, y, s: text(c, n.split("_")[-1], x + s / 2, y + s / 2, s * 0.5, GOLD), BLUE_DARK), TABLE_ICONS)),
    (r"^rank_star_\d+", lambda n, b: S(12, 12, icon(sym_star), TABLE_ICONS)),
    (r"^rank_wing_\d+", lambda n, b: S(44, 22, glow(GOLD), TABLE_ICONS)),
    (r"^rank_back_\d+", lambda n, b: S(60, 60, coin(BLUE_DARK, ""), TABLE_ICONS)),
    (r"^rank_back2_\d+", lambda n, b: S(60, 60, frame_only(GOLD, 4, 28), TABLE_ICONS)),
    (r"^armor_", lambda n, b: S(80, 80, icon(sym_shield), TABLE_ICONS)),
    # As large as the gloves' downloaded pictures (256 pixels): the screens size them to their pixels.
    (r"^Glove_", lambda n, b: S(256, 256, icon(sym_hand, TEAL), GUNS)),
    (r"^(banner_box)", lambda n, b: S(200, 80, logo("BOX", n.split("_")[-1].upper(), GOLD), TABLE_ICONS)),
    (r"^monkeyToken_f\d+", lambda n, b: S(40, 40, coin(ORANGE, "T"), TABLE_ICONS)),
    (r"^(icon_)?(easy|medium|hard)$", lambda n, b: S(56, 56, mission_point(n.split("_")[-1], GREEN), TABLE_ICONS)),
    # A skin's glow over its gun's picture in the weapon shop, in the skin's colour.
    (r"_effect_\d+$", lambda n, b: S(128, 64, glow(skin_colour(n.replace("_effect", ""))), GUNS)),
    (r".", lambda n, b: S(128, 64, gun(gun_family(n.split("_")[0]),
                                       skin=skin_colour(n) if skin_number(n) > 0 else None), GUNS)
     if gun_family(n) else None),
    (r".", lambda n, b: S(64, 64, tile(initials(n)), TABLE_ICONS)),
]


def greyed(draw):
    def d(ctx, w, h):
        ctx.push_group()
        draw(ctx, w, h)
        pattern = ctx.pop_group()
        ctx.set_source(pattern)
        ctx.paint()
        ctx.set_operator(cairo.OPERATOR_HSL_SATURATION)
        ctx.set_source_rgba(0.5, 0.5, 0.5, 1)
        ctx.mask(pattern)
        ctx.set_operator(cairo.OPERATOR_OVER)
    return d


def sprite_for(name):
    if name in SPRITES:
        return SPRITES[name]
    for pattern, make in RULES:
        if re.search(pattern, name):
            base = None
            if pattern in (r"_disable$", r"_HL$"):
                base = sprite_for(re.sub(pattern, "", name))
            made = make(name, base)
            if made:
                return made
    return None

# ---- the names the game uses ---------------------------------------------------------------------

# Set by code rather than by a template or a table.
CODE_NAMES = ["place_%d0" % n for n in PLACES] + ["hl_%d" % i for i in range(1, 17)] + ["hl_%d_HL" % i for i in range(1, 17)] + ["GunTrial", "Endless", "halloween_silver_trunk", "halloween_gold_trunk", "halloween_silver_trunk_opened",
              "halloween_gold_trunk_opened", "btn_blue", "btn_black", "btn_red", "games_controller",
              "games_controller_grey", "Armor_1", "CrowBowIcon_1", "HealthRestore", "Icon_Money0", "Icon_Gold0",
              "Empty", "skin_part", "00Splash", "11-19-UI", "rank_back_1", "rank_back2_1", "logo_publisher", "logo_developer", "monkeyToken_f1", "monkeyToken_f2", "monkeyToken_f3", "monkeyToken_f4"]
CODE_NAMES += ["Icon_Gold3", "Icon_Money3"]
# The map's endless and challenge points while they are still locked (greyed by the "_disable" rule).
CODE_NAMES += ["IconMapEndless_disable", "IconChallenge_disable"]
# The equip screen's consumables and boosts while the player holds none (greyed the same way).
CODE_NAMES += ["ItemGra_disable", "ItemAID_disable"] + ["Boost_%d_disable" % i for i in range(8)]
# A battle with a bonus reward on the map (named by code in place of the battle's own icon).
SPRITES["IconBattleBonus"] = S(56, 56, mission_point("bonus", GOLD))
CODE_NAMES += ["IconBattleBonus"]
# The crossbow event's screen before its own atlases have come: the weeks' pictures and the
# backdrop behind a week's details (named by code).
CODE_NAMES += ["MiniEvent2", "MiniEvent3", "MiniEvent4", "cross_bow_UI_detail_blur"]


def rank_backs():
    """The rank emblem's two backgrounds of every rank (the emblem table's back1 and back2)."""
    with open(os.path.join(ROOT, "Config", "Rank", "ConfigRankIcon.txt"), encoding="utf-8") as fh:
        lines = fh.read().splitlines()
    head = lines[0].split("\t")
    cols = [head.index("back1"), head.index("back2")]
    return sorted({cells[i] for cells in (line.split("\t") for line in lines[1:]) for i in cols if i < len(cells) and cells[i]})


CODE_NAMES += rank_backs()
# The offer card's corner ribbon carries the pack's own word ("BEST VALUE"), so it is drawn bare.
SPRITES["ribbon_bonus"] = S(120, 60, ribbon(GREEN, ""))
NAME_COLUMNS = re.compile(r"(pic|icon|sprite|image)", re.I)


def walk_templates():
    for root, dirs, files in os.walk(ROOT):
        dirs.sort()
        if os.path.relpath(root, ROOT).startswith(ATLAS_DIR):
            continue
        for f in sorted(files):
            if f.endswith(".json"):
                yield os.path.join(root, f)


def sprites_of(node, out):
    if isinstance(node, dict):
        if node.get("type") == "UISprite" and isinstance(node.get("fields"), dict):
            out.append(node["fields"])
        for v in node.values():
            sprites_of(v, out)
    elif isinstance(node, list):
        for v in node:
            sprites_of(v, out)


def used_names():
    names = set(CODE_NAMES)
    for path in walk_templates():
        try:
            with open(path, encoding="utf-8") as f:
                data = json.load(f)
        except (ValueError, UnicodeDecodeError):
            continue
        found = []
        sprites_of(data, found)
        names.update(s.get("spriteName", "") for s in found)
    for root, dirs, files in os.walk(ROOT):
        for f in files:
            if not f.endswith(".txt"):
                continue
            with open(os.path.join(root, f), encoding="utf-8", errors="replace") as fh:
                lines = fh.read().splitlines()
            if not lines:
                continue
            head = lines[0].split("\t")
            cols = [i for i, h in enumerate(head) if NAME_COLUMNS.search(h) and not re.search(r"(count|num|id$)", h, re.I)]
            for line in lines[1:]:
                cells = line.split("\t")
                for i in cols:
                    if i < len(cells):
                        for v in cells[i].split(";"):
                            v = v.strip()
                            if v and not re.fullmatch(r"-?[\d.]+", v) and len(v) < 48:
                                names.add(v)
    # The pictures of the gun skins: the gun's picture name, "_" and the skin index (set by code).
    with open(os.path.join(ROOT, "DataEvents/ConfigWeaponSkin.txt"), encoding="utf-8") as fh:
        rows = [line.split("\t") for line in fh.read().splitlines()[1:] if line]
    names.update("%s_%s" % (r[0], r[1]) for r in rows if len(r) > 1 and r[1].isdigit() and int(r[1]) > 0)
    # And each skin's glow over the gun in the weapon shop (set by code too).
    names.update("%s_effect_%s" % (r[0], r[1]) for r in rows if len(r) > 1 and r[1].isdigit() and int(r[1]) > 0)
    names.discard("")
    return names

# ---- the timed event's own atlas -----------------------------------------------------------------
# The event bundle (content/Bundles/EventBundles, packed by tools/pack_bundles.py into the event
# bundle of every event definition) carries the atlas "UI_Event_CDN" and its picture. Once the
# bundle is in use the game names it (GuiManager::uiAtlasEventCDN, BundleUtil::LoadUIEventAtlas) and
# the event's screens take these sprites from it in place of the shipped ones: the token on the box,
# rank and pass screens, the quest screen's event tab and the token packs' items; the two trunks,
# closed and opened, of the box screen's opening, the quest screen's event tab, the pass's boxes and
# its box opening; the panels behind the box screen's trunks, the boss challenge's score icon and the
# event pass's card in the offers; the world map's event and boss challenge buttons, their icons.
# The manifest names its picture by a path of the event folder, which the bundle answers.

EVENT_BUNDLE_DIR = os.path.join(ROOT, "Bundles", "EventBundles")
EVENT_ATLAS, EVENT_TEXTURE = "UI_Event_CDN", "UI_Event_CDNTexture"
PUMPKIN, SILVER, BOSS_GREEN = rgb("e8741c"), rgb("c8ced6"), rgb("7fae4a")


def event_token(ctx, w, h):
    """The event's token: a purple coin in a gold rim, notched round its edge, with a star."""
    s = min(w, h)
    cx, cy = w / 2, h / 2
    ctx.arc(cx, cy, s * 0.48, 0, 2 * math.pi); ctx.set_source_rgba(*FRAME); ctx.fill()
    ctx.arc(cx, cy, s * 0.44, 0, 2 * math.pi); fill_grad(ctx, GOLD, 0, h); ctx.fill()
    ctx.arc(cx, cy, s * 0.34, 0, 2 * math.pi); fill_grad(ctx, PURPLE, 0, h); ctx.fill()
    ctx.set_source_rgba(*shade(GOLD, 0.6))
    for i in range(12):
        a = i * math.pi / 6
        ctx.arc(cx + math.cos(a) * s * 0.39, cy + math.sin(a) * s * 0.39, s * 0.025, 0, 2 * math.pi)
        ctx.fill()
    sym_star(ctx, cx - s * 0.26, cy - s * 0.27, s * 0.52, rgb("fff2b0"))


def pumpkin_face(ctx, cx, cy, r):
    """A carved pumpkin: ribbed orange body, a stalk, and a lit face."""
    ctx.move_to(cx - r * 0.08, cy - r * 0.8); ctx.line_to(cx + r * 0.12, cy - r * 1.1)
    ctx.line_to(cx + r * 0.2, cy - r * 0.78); ctx.close_path(); _fill_symbol(ctx, rgb("4a7a2a"))
    for dx, k in ((-0.45, 0.6), (0.45, 0.6), (0.0, 0.75)):
        ctx.save(); ctx.translate(cx + r * dx, cy); ctx.scale(k, 1.0)
        ctx.arc(0, 0, r * 0.85, 0, 2 * math.pi); ctx.restore()
        _fill_symbol(ctx, PUMPKIN)
    ctx.set_source_rgba(1.0, 0.9, 0.35, 1)
    for ex in (-0.38, 0.38):
        ctx.move_to(cx + r * (ex - 0.16), cy - r * 0.08); ctx.line_to(cx + r * ex, cy - r * 0.38)
        ctx.line_to(cx + r * (ex + 0.16), cy - r * 0.08); ctx.close_path(); ctx.fill()
    ctx.move_to(cx - r * 0.55, cy + r * 0.22)
    for i, dy in enumerate((0.5, 0.3, 0.55, 0.3, 0.5)):
        ctx.line_to(cx + r * (-0.4 + 0.2 * i), cy + r * dy)
    ctx.line_to(cx + r * 0.55, cy + r * 0.22); ctx.close_path(); ctx.fill()


def event_trunk(metal, opened=False):
    """The box event's trunk: dark wood bound in its metal (silver or gold), locked with a carved
    pumpkin; opened, its lid stands up and its light and gold spill out."""
    def draw(ctx, w, h):
        bx, bw = w * 0.08, w * 0.84
        body_top, body_h = h * 0.48, h * 0.44
        if opened:
            g = cairo.RadialGradient(w / 2, body_top, 0, w / 2, body_top, w * 0.46)
            g.add_color_stop_rgba(0, 1, 0.95, 0.6, 0.95); g.add_color_stop_rgba(1, 1, 0.85, 0.3, 0)
            ctx.rectangle(0, 0, w, h); ctx.set_source(g); ctx.fill()
            ctx.move_to(bx + bw * 0.04, body_top); ctx.line_to(bx + bw * 0.1, h * 0.06)
            ctx.line_to(bx + bw * 0.96, h * 0.06); ctx.line_to(bx + bw, body_top); ctx.close_path()
            _fill_symbol(ctx, rgb("4a2a14"))
            ctx.rectangle(bx + bw * 0.08, h * 0.06, bw * 0.86, h * 0.05); ctx.set_source_rgba(*metal); ctx.fill()
            for i in range(7):
                ctx.arc(bx + bw * (0.2 + 0.1 * i), body_top - h * (0.02 + 0.03 * (i % 3)), w * 0.045, 0, 2 * math.pi)
                _fill_symbol(ctx, GOLD)
        else:
            rrect(ctx, bx, h * 0.16, bw, body_top - h * 0.14, h * 0.12); _fill_symbol(ctx, rgb("5a3418"))
            for x0 in (bx + bw * 0.02, bx + bw * 0.86):
                rrect(ctx, x0, h * 0.17, bw * 0.12, body_top - h * 0.16, h * 0.05)
                fill_grad(ctx, metal, h * 0.16, body_top); ctx.fill()
            ctx.rectangle(bx, h * 0.24, bw, h * 0.045); ctx.set_source_rgba(*metal); ctx.fill()
        rrect(ctx, bx, body_top, bw, body_h, h * 0.03); _fill_symbol(ctx, rgb("6a3e1e"))
        ctx.set_source_rgba(0, 0, 0, 0.25); ctx.set_line_width(max(1, h * 0.01))
        for k in (0.33, 0.66):
            ctx.move_to(bx, body_top + body_h * k); ctx.line_to(bx + bw, body_top + body_h * k); ctx.stroke()
        for x0 in (bx, bx + bw * 0.86):
            ctx.rectangle(x0, body_top, bw * 0.14, body_h); fill_grad(ctx, metal, body_top, body_top + body_h); ctx.fill()
        ctx.rectangle(bx, body_top, bw, h * 0.06); fill_grad(ctx, metal, body_top, body_top + h * 0.06); ctx.fill()
        ctx.set_source_rgba(*shade(metal, 0.5))
        for x0 in (bx + bw * 0.07, bx + bw * 0.93):
            for y0 in (body_top + body_h * 0.3, body_top + body_h * 0.8):
                ctx.arc(x0, y0, w * 0.015, 0, 2 * math.pi); ctx.fill()
        pumpkin_face(ctx, w / 2, body_top + body_h * 0.42, h * 0.13)
    return draw


def trunk_panel(metal, fill):
    """The panel behind a trunk on the box screen, sliced: a dark plate in a double frame of the
    trunk's metal, riveted at its corners."""
    def draw(ctx, w, h):
        rrect(ctx, 1, 1, w - 2, h - 2, 16); ctx.set_source_rgba(*FRAME); ctx.fill()
        rrect(ctx, 4, 4, w - 8, h - 8, 14); fill_grad(ctx, metal, 0, h); ctx.fill()
        rrect(ctx, 10, 10, w - 20, h - 20, 10); fill_grad(ctx, fill, 0, h); ctx.fill()
        rrect(ctx, 14, 14, w - 28, h - 28, 8)
        ctx.set_source_rgba(*shade(metal, 0.8)[:3], 0.6); ctx.set_line_width(1.5); ctx.stroke()
        for x0 in (7.5, w - 7.5):
            for y0 in (7.5, h - 7.5):
                ctx.arc(x0, y0, 3, 0, 2 * math.pi); ctx.set_source_rgba(*shade(metal, 0.45)); ctx.fill()
    return draw


def boss_head(ctx, w, h):
    """The boss challenge's mark: the stitched green head of the event's boss, bolts in its neck,
    on a dark red round."""
    s = min(w, h)
    cx, cy = w / 2, h / 2
    ctx.arc(cx, cy, s * 0.48, 0, 2 * math.pi); ctx.set_source_rgba(*FRAME); ctx.fill()
    ctx.arc(cx, cy, s * 0.44, 0, 2 * math.pi); fill_grad(ctx, rgb("7a1e1e"), 0, h); ctx.fill()
    for x0 in (cx - s * 0.36, cx + s * 0.24):
        ctx.rectangle(x0, cy + s * 0.08, s * 0.12, s * 0.1); _fill_symbol(ctx, GREY)
    rrect(ctx, cx - s * 0.24, cy - s * 0.3, s * 0.48, s * 0.58, s * 0.08); _fill_symbol(ctx, BOSS_GREEN)
    ctx.rectangle(cx - s * 0.24, cy - s * 0.3, s * 0.48, s * 0.13); ctx.set_source_rgba(*BLACK); ctx.fill()
    ctx.move_to(cx - s * 0.14, cy - s * 0.1); ctx.line_to(cx + s * 0.12, cy - s * 0.12)
    ctx.set_source_rgba(*BLACK); ctx.set_line_width(max(1, s * 0.025)); ctx.stroke()
    for i in range(4):
        x0 = cx - s * 0.1 + i * s * 0.07
        ctx.move_to(x0, cy - s * 0.15); ctx.line_to(x0, cy - s * 0.07); ctx.stroke()
    for ex in (-0.1, 0.1):
        ctx.rectangle(cx + s * ex - s * 0.05, cy - s * 0.02, s * 0.1, s * 0.06)
        ctx.set_source_rgba(1.0, 0.95, 0.4, 1); ctx.fill()
    ctx.rectangle(cx - s * 0.12, cy + s * 0.15, s * 0.24, s * 0.04); ctx.set_source_rgba(*BLACK); ctx.fill()


def pass_card(ctx, w, h):
    """The event pass's card in the offers: a tall gold-framed card, its night sky lit from a
    great star above the pack's name, price and rewards."""
    rrect(ctx, 1, 1, w - 2, h - 2, 24); ctx.set_source_rgba(*FRAME); ctx.fill()
    rrect(ctx, 5, 5, w - 10, h - 10, 21); fill_grad(ctx, GOLD, 0, h); ctx.fill()
    rrect(ctx, 12, 12, w - 24, h - 24, 16)
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgba(0, *rgb("3a2466")[:3], 1); g.add_color_stop_rgba(1, *rgb("101a38")[:3], 1)
    ctx.set_source(g); ctx.fill()
    ctx.save()
    rrect(ctx, 12, 12, w - 24, h - 24, 16); ctx.clip()
    cx, cy = w / 2, h * 0.3
    for i in range(16):
        a = i * math.pi / 8
        ctx.move_to(cx, cy)
        ctx.line_to(cx + math.cos(a - 0.09) * h, cy + math.sin(a - 0.09) * h)
        ctx.line_to(cx + math.cos(a + 0.09) * h, cy + math.sin(a + 0.09) * h)
        ctx.close_path()
        ctx.set_source_rgba(1, 0.9, 0.5, 0.07); ctx.fill()
    halo = cairo.RadialGradient(cx, cy, 0, cx, cy, w * 0.4)
    halo.add_color_stop_rgba(0, 1, 0.9, 0.5, 0.45); halo.add_color_stop_rgba(1, 1, 0.9, 0.5, 0)
    ctx.rectangle(0, 0, w, h); ctx.set_source(halo); ctx.fill()
    ctx.restore()
    sym_star(ctx, cx - w * 0.16, cy - w * 0.16, w * 0.32)


def event_icon(ctx, w, h):
    """The event's mark on the world map's event button: the box event's gold trunk with its
    pumpkin lock, the event's token before its corner."""
    tw = w * 0.92
    th = tw * 150 / 180
    ctx.save(); ctx.translate((w - tw) / 2, h * 0.02); event_trunk(GOLD)(ctx, tw, th); ctx.restore()
    ts = w * 0.48
    ctx.save(); ctx.translate(w - ts, h - ts); event_token(ctx, ts, ts); ctx.restore()


EVENT_SPRITES = {
    "EventToken": (48, 48, event_token, 0),
    "icon_event_token": (48, 48, event_token, 0),
    "halloween_silver_trunk": (180, 150, event_trunk(SILVER), 0),
    "halloween_silver_trunk_opened": (180, 165, event_trunk(SILVER, True), 0),
    "halloween_gold_trunk": (180, 150, event_trunk(GOLD), 0),
    "halloween_gold_trunk_opened": (180, 165, event_trunk(GOLD, True), 0),
    "SilverTrunkPanel": (96, 96, trunk_panel(SILVER, rgb("222a34")), 32),
    "GoldTrunkPanel": (96, 96, trunk_panel(GOLD, rgb("33280f")), 32),
    "Boss_Challenge_Icon": (64, 64, boss_head, 0),
    "EventIcon": (64, 64, event_icon, 0),
    "event_bg_pass": (300, 420, pass_card, 0),
}


def write_event_atlas():
    entries = [(name, Sprite(EVENT_ATLAS, w, h, draw, border)) for name, (w, h, draw, border) in EVENT_SPRITES.items()]
    write_atlas(EVENT_ATLAS, entries, (os.path.join(EVENT_BUNDLE_DIR, EVENT_TEXTURE), os.path.join(EVENT_BUNDLE_DIR, EVENT_ATLAS)),
                "DataEvents/" + EVENT_TEXTURE)
    print("%s (the event bundle's): %d sprites" % (EVENT_ATLAS, len(entries)))


# ---- packing and writing -------------------------------------------------------------------------

def pack(entries):
    """Shelves, tallest first, 2 pixels apart; returns the picture's height."""
    x = y = shelf = 0
    for name, sp in sorted(entries, key=lambda e: (-e[1].h, e[0])):
        if x + sp.w + 2 > ATLAS_WIDTH:
            x, y, shelf = 0, y + shelf + 2, 0
        sp.x, sp.y = x, y
        x += sp.w + 2
        shelf = max(shelf, sp.h)
    height = y + shelf
    return (height + 15) // 16 * 16


def write_atlas(atlas, entries, files=None, texture=None):
    """The picture and manifest of one atlas: by default content/<atlas>.png and .json, the
    manifest naming the picture by the atlas's own path; a bundle's atlas gives its files' stems
    (the picture's and the manifest's) and the resource path its manifest names the picture by."""
    height = pack(entries)
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, ATLAS_WIDTH, height)
    ctx = cairo.Context(surface)
    for name, sp in entries:
        ctx.save()
        ctx.rectangle(sp.x, sp.y, sp.w, sp.h)
        ctx.clip()
        ctx.translate(sp.x, sp.y)
        sp.draw(ctx, sp.w, sp.h)
        ctx.restore()
    picture, stem = files or (os.path.join(ROOT, atlas),) * 2
    surface.write_to_png(picture + ".png")
    sprites = []
    for name, sp in sorted(entries, key=lambda e: e[0]):
        row = {"name": name, "x": sp.x, "y": sp.y, "width": sp.w, "height": sp.h}
        if sp.border:
            row["border"] = {"left": sp.border, "right": sp.border, "top": sp.border, "bottom": sp.border}
        sprites.append(row)
    manifest = {"kind": "Atlas", "name": os.path.basename(atlas), "texture": texture or atlas, "width": ATLAS_WIDTH,
                "height": height, "sprites": sprites}
    with open(stem + ".json", "w", encoding="utf-8") as f:
        json.dump(manifest, f, indent=1)
        f.write("\n")


def stamp_templates(where):
    """Names the atlas of every template sprite that names none; panels become sliced."""
    changed = 0
    for path in walk_templates():
        with open(path, encoding="utf-8") as f:
            raw = f.read()
        if '"UISprite"' not in raw:
            continue
        data = json.loads(raw)
        found = []
        sprites_of(data, found)
        touched = False
        for fields in found:
            name = fields.get("spriteName", "")
            # A sprite named in one of these atlases follows it when it moves to another.
            if "atlas" not in fields or (fields["atlas"] in ATLASES and name in where and fields["atlas"] != where[name]):
                fields["atlas"] = where.get(name, MAIN)
                touched = True
            sp = SPRITES.get(name)
            if sp and sp.border and "type" not in fields:
                fields["type"] = 1  # Sliced
                touched = True
        if touched:
            indent = 2 if raw.startswith("{\n  \"") else 1
            with open(path, "w", encoding="utf-8") as f:
                json.dump(data, f, indent=indent, ensure_ascii=False)
                f.write("\n")
            changed += 1
    return changed


def main():
    by_atlas = collections.defaultdict(list)
    where = {}
    for name in sorted(used_names() | set(SPRITES)):
        sp = sprite_for(name)
        if sp is None:
            continue
        sp = Sprite(sp.atlas, sp.w, sp.h, sp.draw, sp.border)
        by_atlas[sp.atlas].append((name, sp))
        where[name] = sp.atlas
    os.makedirs(os.path.join(ROOT, ATLAS_DIR), exist_ok=True)
    for atlas, entries in sorted(by_atlas.items()):
        write_atlas(atlas, entries)
        print("%s: %d sprites" % (atlas, len(entries)))
    print("templates given atlases: %d" % stamp_templates(where))
    write_event_atlas()


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the server popup's bundle, content/Bundles/PopupImage (tools/pack_bundles.py then packs it
for the content server as PopupImage.kxobj): the popup's picture (dynamicPopupTexture, 450 x 250, a
night street under a banner of the sale), its atlas with the one sprite the popup shows
(dynamicPopup: "contentImg") and the popup's layout (staticconfigs: where the picture, the title
and the description go, their colours, the texts' ids and how often a day it shows). Needs cairo
(run it with /usr/bin/python3)."""

import json
import os
import sys

import cairo

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from text_table import put_texts  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
FOLDER = os.path.join(ROOT, "Bundles", "PopupImage")
WIDTH, HEIGHT = 450, 250
# The popup's title among the built-in texts.
POPUP_TITLE = 5254


def street_sale(path):
    """A night street under a red sale banner: the houses' outline with lit windows, and across the
    middle (the part the popup's title and description leave free) "BIG SALE" and the discount: the
    popup comes every month, so nothing on it names one."""
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, WIDTH, HEIGHT)
    ctx = cairo.Context(surface)
    sky = cairo.LinearGradient(0, 0, 0, HEIGHT)
    sky.add_color_stop_rgb(0, 0.05, 0.06, 0.16)
    sky.add_color_stop_rgb(1, 0.22, 0.12, 0.30)
    ctx.rectangle(0, 0, WIDTH, HEIGHT)
    ctx.set_source(sky)
    ctx.fill()
    for i, top in enumerate((150, 120, 165, 110, 140, 125, 160, 115)):
        x0, w = i * 58 + 2, 50
        ctx.rectangle(x0, top, w, HEIGHT - top)
        ctx.set_source_rgb(0.10, 0.11, 0.15)
        ctx.fill()
        for wy in range(top + 10, HEIGHT - 10, 18):
            for wx in range(x0 + 8, x0 + w - 10, 16):
                if (wx // 16 + wy // 18 + i) % 3 == 0:
                    ctx.rectangle(wx, wy, 7, 9)
                    ctx.set_source_rgb(0.95, 0.82, 0.35)
                    ctx.fill()
    # The banner, its ends folded back, with the sale's words.
    ctx.set_source_rgb(0.55, 0.08, 0.08)
    for x0, x1 in ((12, 52), (WIDTH - 52, WIDTH - 12)):
        ctx.move_to(x0, 88)
        ctx.line_to(x1, 88)
        ctx.line_to(x1, 162)
        ctx.line_to(x0, 162)
        ctx.close_path()
        ctx.fill()
    ctx.rectangle(34, 78, WIDTH - 68, 78)
    ctx.set_source_rgb(0.80, 0.14, 0.12)
    ctx.fill_preserve()
    ctx.set_source_rgb(1.0, 0.80, 0.25)
    ctx.set_line_width(3)
    ctx.stroke()
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    for words, size, y, colour in (("BIG SALE", 40, 119, (1.0, 0.85, 0.30)),
                                   ("UP TO 50% OFF", 18, 146, (1.0, 1.0, 1.0))):
        ctx.set_font_size(size)
        extents = ctx.text_extents(words)
        ctx.move_to(WIDTH / 2 - extents.x_advance / 2, y)
        ctx.set_source_rgb(*colour)
        ctx.show_text(words)
    surface.write_to_png(path)


def write(name, data):
    os.makedirs(FOLDER, exist_ok=True)
    with open(os.path.join(FOLDER, name), "wb") as f:
        f.write(data)


def main():
    os.makedirs(FOLDER, exist_ok=True)
    street_sale(os.path.join(FOLDER, "dynamicPopupTexture.png"))
    atlas = {"name": "dynamicPopup", "texture": "dynamicPopupTexture", "width": WIDTH, "height": HEIGHT,
             "sprites": [{"name": "contentImg", "x": 0, "y": 0, "width": WIDTH, "height": HEIGHT}]}
    write("dynamicPopup.json", (json.dumps(atlas, indent=1) + "\n").encode())
    # The layout's boxes are "x;y;width;height" in the popup's units; its title is its own text (the
    # sale-off event's title names August), 5251 "Quick, quick, buy now!", 9712 "OK".
    put_texts({POPUP_TITLE: "The sale is on!"})
    layout = {"BANNER_XYWH": "0;27;900;500", "TITLE_STRING_ID": str(POPUP_TITLE), "TITLE_STRING_XYWH": "0;240;800;60",
              "TITLE_STRING_COLOR": "#ffd040", "DES_STRING_ID": 5251, "DES_STRING_XYWH": "0;-180;800;48",
              "DES_STRING_COLOR": "#ffffffe0", "BUTTON_STRING_ID": 9712, "MAX_TIME_DISPLAY_PER_DAY": 2}
    write("staticconfigs.json", (json.dumps(layout, indent=1) + "\n").encode())


if __name__ == "__main__":
    main()

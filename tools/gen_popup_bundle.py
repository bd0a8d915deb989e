#!/usr/bin/env python3
"""Writes the server popup's bundle, content/Bundles/PopupImage (tools/pack_bundles.py then packs it
for the content server as PopupImage.kxobj): the popup's picture (dynamicPopupTexture, 450 x 250, a
night street with a sale banner across it), its atlas with the one sprite the popup shows
(dynamicPopup: "contentImg") and the popup's layout (staticconfigs: where the picture, the title
and the description go, their colours, the texts' ids and how often a day it shows)."""

import json
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
FOLDER = os.path.join(ROOT, "Bundles", "PopupImage")
WIDTH, HEIGHT = 450, 250


def png(width, height, pixel):
    """A plain 8-bit RGB picture, one filter byte a row."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + \
        chunk(b"IEND", b"")


def street(x, y):
    # The sky darkening upwards, the houses' outline, a red banner across the middle.
    if 95 <= y < 155:
        return (170, 30, 30) if (x // 25 + y // 20) % 2 else (200, 40, 35)
    skyline = 120 + 40 * ((x // 60) % 3)
    if y > HEIGHT - skyline // 2:
        lit = (x // 12) % 4 == 0 and (y // 14) % 3 == 0
        return (220, 200, 90) if lit else (35, 38, 48)
    shade = 20 + y // 4
    return (shade // 2, shade // 2, shade)


def write(name, data):
    os.makedirs(FOLDER, exist_ok=True)
    with open(os.path.join(FOLDER, name), "wb") as f:
        f.write(data)


def main():
    write("dynamicPopupTexture.png", png(WIDTH, HEIGHT, street))
    atlas = {"name": "dynamicPopup", "texture": "dynamicPopupTexture", "width": WIDTH, "height": HEIGHT,
             "sprites": [{"name": "contentImg", "x": 0, "y": 0, "width": WIDTH, "height": HEIGHT}]}
    write("dynamicPopup.json", (json.dumps(atlas, indent=1) + "\n").encode())
    # The layout's boxes are "x;y;width;height" in the popup's units; 5250 "August sale-off event!",
    # 5251 "Quick, quick, buy now!", 9712 "OK".
    layout = {"BANNER_XYWH": "0;27;900;500", "TITLE_STRING_ID": "5250", "TITLE_STRING_XYWH": "0;240;800;60",
              "TITLE_STRING_COLOR": "#ffd040", "DES_STRING_ID": 5251, "DES_STRING_XYWH": "0;-180;800;48",
              "DES_STRING_COLOR": "#ffffffe0", "BUTTON_STRING_ID": 9712, "MAX_TIME_DISPLAY_PER_DAY": 2}
    write("staticconfigs.json", (json.dumps(layout, indent=1) + "\n").encode())


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""The timed events' skin pictures: every gun skin an event definition names as the event's
earned (EVENT_FARM_*) or paid (EVENT_PAY_*) skin comes as a bundle of its own, named after the
picture ("SoundBreaker_3"), that the event's screen and its start-up download when no shipped atlas
has the skin. The bundle holds the atlas, whose one sprite is "<gun's picName>_<skin>", and its
texture: a gun's side view in the skin's colour. Run tools/pack_bundles.py afterwards."""

import json
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
DEFINITIONS = [os.path.join(ROOT, "Bundles", "gameConst_v2", "eventConfigs.json")] + sorted(
    os.path.join(ROOT, "Server", "EventDefinitions", name, "eventConfigs.json")
    for name in os.listdir(os.path.join(ROOT, "Server", "EventDefinitions")))
COLOURS = {"RED": (200, 48, 40), "YELLOW": (236, 190, 40), "GREEN": (90, 180, 70), "BLUE": (70, 140, 220),
           "PURPLE": (150, 80, 200)}
WIDTH, HEIGHT = 256, 128


def png(path, pixels):
    rows = b"".join(b"\x00" + bytes(row) for row in pixels)
    chunk = lambda kind, data: (struct.pack(">I", len(data)) + kind + data +
                                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(data)


def gun_picture(colour):
    """A gun's side view: barrel, body, grip and stock, outlined in a darker shade."""
    boxes = [(20, 40, 150, 70), (150, 48, 236, 60), (60, 70, 90, 112), (110, 70, 130, 92), (6, 44, 24, 80)]
    inside = lambda x, y, grow: any(x0 - grow <= x < x1 + grow and y0 - grow <= y < y1 + grow
                                    for x0, y0, x1, y1 in boxes)
    dark = tuple(c * 45 // 100 for c in colour)
    pixels = []
    for y in range(HEIGHT):
        row = []
        for x in range(WIDTH):
            if inside(x, y, 0):
                shade = 100 - (y % 32) // 4  # a light band along the gun
                row += [min(255, c * shade // 90) for c in colour] + [255]
            elif inside(x, y, 3):
                row += list(dark) + [255]
            else:
                row += [0, 0, 0, 0]
        pixels.append(row)
    return pixels


def write_json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, indent=1)
        f.write("\n")


def main():
    skins = {}
    for path in DEFINITIONS:
        with open(path, encoding="utf-8") as f:
            definition = json.load(f)
        for side in ("FARM", "PAY"):
            gun = definition.get(f"EVENT_{side}_GUN")
            skin = definition.get(f"EVENT_{side}_SKIN_ID")
            if gun and skin:
                skins[f"{gun}_{skin}"] = COLOURS.get(definition.get(f"EVENT_{side}_SKIN_COLOR_NAME"), (128, 128, 128))
    for sprite, colour in sorted(skins.items()):
        name = sprite.replace(" ", "")
        folder = os.path.join(ROOT, "Bundles", name)
        texture = name + "Texture"
        write_json(os.path.join(folder, name + ".json"), {
            "name": name, "texture": texture, "width": WIDTH, "height": HEIGHT,
            "sprites": [{"name": sprite, "x": 0, "y": 0, "width": WIDTH, "height": HEIGHT}]})
        png(os.path.join(folder, texture + ".png"), gun_picture(colour))


if __name__ == "__main__":
    main()

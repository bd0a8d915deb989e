#!/usr/bin/env python3
"""The splash screen's content-download group (Prefab/UI/Splash/DownloadCDN): the caption
"Downloading extra data", a bar filled with the byte progress of the event bundle, the
"1.25MB/3.50MB" detail and the rotating loading text, driven by its DownloadCDNProgress.
The splash scene's SuperMenu/BtnDownload holds it. Run gen_atlases.py afterwards."""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
UI_LAYER = 5


def obj(name, components=None, children=None, position=None):
    node = {"name": name, "layer": UI_LAYER}
    if position is not None:
        node["transform"] = {"position": position}
    if components:
        node["components"] = components
    if children:
        node["children"] = children
    return node


def label(text, size, width, depth):
    return {"type": "UILabel", "fields": {"text": text, "fontSize": size, "width": width, "height": size + 8,
                                          "depth": depth}}


def sprite(name, width, height, depth, extra=None):
    fields = {"spriteName": name, "width": width, "height": height, "depth": depth}
    fields.update(extra or {})
    return {"type": "UISprite", "fields": fields}


def download_cdn():
    return obj("DownloadCDN", [{"type": "DownloadCDNProgress", "fields": {
        "bar": "Bar", "lbTitle": "Title", "lbDetail": "Detail", "lbDescription": "Description"}}], [
        obj("Title", [label("Downloading extra data", 24, 480, 20)], position=[0, 40, 0]),
        obj("Bar", [sprite("bar_bg", 480, 18, 20),
                    {"type": "UIProgressBar", "fields": {"foregroundWidget": "Bar/Fg"}}], [
            obj("Fg", [sprite("bar_fg", 480, 18, 21, {"type": 3, "fillDirection": 0})])]),
        obj("Detail", [label("", 18, 240, 22)], position=[0, -26, 0]),
        obj("Description", [label("", 18, 480, 22)], position=[0, -52, 0]),
    ], position=[0, -120, 0])


def main():
    path = os.path.join(ROOT, "Prefab", "UI", "Splash", "DownloadCDN.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(download_cdn(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the battle player's own screens: the revive dialog (content/Prefab/UI/ReviveUI.json)
with its price, countdown bar, remaining-revives line, the line of what a revive gives, and the
pay, decline and video buttons bound to the dialog's handlers."""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


def write_json(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as out:
        json.dump(data, out, indent=1)
        out.write("\n")


def node(name, position=(0.0, 0.0, 0.0), components=None, children=None, active=True):
    o = {"name": name, "layer": 5, "transform": {"position": list(position)}}
    if not active:
        o["active"] = False
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def label(name, text, position=(0.0, 0.0, 0.0), size=28, width=None):
    fields = {"text": text, "fontSize": size}
    if width is not None:
        fields.update({"width": width, "height": size + 12})
    return node(name, position, [{"type": "UILabel", "fields": fields}])


def sprite(name, picture, width, height, position=(0.0, 0.0, 0.0)):
    return node(name, position, [{"type": "UISprite", "fields": {"spriteName": picture, "width": width,
                                                                  "height": height}}])


def button(name, function, position, caption, picture, currency=None):
    # A price button shows its currency's icon left of the amount.
    children = [label("Label", caption, (18.0, 0.0, 0.0) if currency else (0.0, 0.0, 0.0), 30, 120)]
    if currency:
        children.append(sprite("Currency", currency, 36, 36, (-50.0, 0.0, 0.0)))
    return node(name, position, [
        {"type": "UISprite", "fields": {"spriteName": picture, "width": 180, "height": 70}},
        {"type": "UIBoxCollider", "fields": {"size": [180, 70, 0]}},
        {"type": "UIButtonMessage", "fields": {"target": "", "functionName": function}},
    ], children)


def video_button():
    # The video button's picture says "Watch"; that the revive is then free stands over it.
    b = button("BtnVideo", "VideoClick", (0.0, -170.0, 0.0), "", "button_video")
    b["children"].append(label("Free", "FREE", (0.0, 52.0, 0.0), 22, 180))
    return b


def revive_dialog():
    return node("ReviveUI", components=[
        {"type": "UIPanel", "fields": {"depth": 300}},
        {"type": "ReviveUI", "fields": {
            "priceSP": "BtnOk/Label", "timeBack": "Countdown/TimeBack", "lbRemaining": "Remaining",
            "goBtnOk": "BtnOk", "goBtnCancel": "BtnCancel", "goBtnVideo": "BtnVideo",
            "aid": "Gives/Aid", "grenade": "Gives/Grenade", "grenadeIcon": "Gives/Grenade/Icon",
            "grenadeLb": "Gives/Grenade/Label", "timeAlive": 10.0, "maxWid": 649.0}},
    ], children=[
        # The battle behind the question is dimmed, and its buttons take no tap while it is asked:
        # the dim catches the taps, under the dialog's own buttons (its depth below theirs).
        node("Dim", components=[
            {"type": "UISprite", "fields": {"spriteName": "black_overlay", "width": 4000, "height": 4000,
                                            "depth": -1}},
            {"type": "UIBoxCollider", "fields": {"size": [4000, 4000, 0]}}]),
        sprite("Background", "popup_bg", 760, 460),
        label("Title", "REVIVE?", (0.0, 170.0, 0.0), 40, 600),
        node("Countdown", (0.0, 90.0, 0.0), children=[
            sprite("Frame", "bar_frame", 660, 30),
            sprite("TimeBack", "bar_fill", 649, 22),
        ]),
        label("Remaining", "", (0.0, 40.0, 0.0), 24),
        node("Gives", (0.0, -40.0, 0.0), children=[
            # Each amount in its own box right of its icon, clear of the picture.
            node("Aid", (-110.0, 0.0, 0.0), children=[sprite("Icon", "HealthFull", 64, 64),
                                                      label("Label", "100%", (80.0, 0.0, 0.0), 28, 90)]),
            node("Grenade", (110.0, 0.0, 0.0), children=[sprite("Icon", "Grenade", 64, 64),
                                                        label("Label", "x1", (80.0, 0.0, 0.0), 28, 90)]),
        ]),
        button("BtnOk", "OkClick", (120.0, -170.0, 0.0), "", "button_gold", "icon_gold"),
        button("BtnCancel", "CancleClick", (-120.0, -170.0, 0.0), "NO", "button_grey"),
        video_button(),
    ])


def main():
    write_json("content/Prefab/UI/ReviveUI.json", revive_dialog())


if __name__ == "__main__":
    main()

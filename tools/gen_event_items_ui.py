#!/usr/bin/env python3
"""Writes the templates of the event items: the item-collection event's screen with its exchange
rows and reward dialog, its icon on the world map, the server's notice popup, and the sale-off
dialog with its pack card; the sale-off texts, the notice popup's link hosts and the built-in
gun-skin effect description. The node helpers are the progress screens' (gen_quest_ui.py).

Run from the repository root: python3 tools/gen_event_items_ui.py (then tools/gen_atlases.py)
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_quest_ui import CAMERA, ROOT, button, dimming_blocker, label, node, panel, slider, sprite, tween, write  # noqa: E402
from text_table import put_texts  # noqa: E402

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")

TEXTS = {
    5250: "August sale-off event!",
    5251: "Quick, quick, buy now!",
    5252: "Package available in {0}",
    5253: "Sale-off {0}%",
}

ROWS = 4


def texts():
    put_texts(TEXTS)


def scale_tween(duration=0.3):
    return tween("TweenScale", 0, duration, 0.0, [0, 0, 1], [1, 1, 1])


def exchange_row(i):
    return node("Row%d" % i, (0, 120 - 90 * i, 0), [
        sprite("event_row_bg", 700, 80, 20),
        {"type": "EventItemController", "fields": {
            "iconReward": "./IconReward", "numberReward": "./NumberReward", "numberEventItem": "./NumberItem",
            "buttonText": "./BtnChange/Label", "iconEventItem": "./IconItem", "progressBar": "./Bar",
            "buttonChange": "./BtnChange"}}], [
        node("IconItem", (-300, 0, 0), [{"type": "UITexture", "fields": {"width": 56, "height": 56, "depth": 21}}]),
        node("NumberItem", (-240, 0, 0), [label("", 22, 80, 22)]),
        slider("Bar", (-60, 0, 0), 220, 20, 21),
        node("IconReward", (120, 0, 0), [sprite("Icon_Gold0", 56, 56, 21)]),
        node("NumberReward", (180, 0, 0), [label("", 22, 80, 22)]),
        button("BtnChange", (290, 0, 0), "BtnChangeClick", "Exchange", 140, 56, target="Rows/Row%d" % i,
               sprite_name="btn_green"),
    ], active=False)


def event_screen():
    return node("EventController", (0, 0, -20), [panel(60), {"type": "EventController", "fields": {
        "iconItem": "Header/IconItem", "numberItemsCollected": "Header/Collected",
        "eventDialog": "EventDialog", "dropItemIn": "Header/DropIn"}}], [
        dimming_blocker(),
        node("Background", components=[sprite("panel_frame", 800, 560, 10)]),
        node("Header", (0, 220, 0), children=[
            node("IconItem", (-300, 0, 0), [{"type": "UITexture", "fields": {"width": 64, "height": 64,
                                                                              "depth": 21}}]),
            node("Collected", (-220, 0, 0), [label("0", 28, 120, 22)]),
            node("DropIn", (150, 0, 0), [label("", 22, 300, 22)]),
        ]),
        node("Rows", children=[exchange_row(i) for i in range(ROWS)]),
        button("BtnClose", (360, 250, 0), "HideEvent", "X", 60, 60, back=True, sprite_name="btn_close"),
        node("EventDialog", (0, 0, -5), [scale_tween(), {"type": "EventDialog", "fields": {
            "sprite": "EventDialog/Icon", "number": "EventDialog/Number", "tweenScale": "EventDialog"}}], [
            # The reward is taken before the rows are played on: they dim under it, their taps held.
            dict(dimming_blocker(), components=[sprite("black_overlay", 4000, 4000, 35)] +
                 dimming_blocker()["components"][1:]),
            node("Bg", components=[sprite("panel_frame", 360, 260, 40)]),
            node("Icon", (0, 30, 0), [sprite("Icon_Gold0", 80, 80, 41)]),
            node("Number", (0, -50, 0), [label("", 30, 200, 42)]),
            button("BtnOk", (0, -110, 0), "BtnExit", "OK", 140, 50, target="EventDialog", back=True,
                   sprite_name="btn_green"),
        ], active=False),
    ], active=False)


def map_icon():
    # Kept 170 from the screen's left edge, where the map's menu lays it out on a 16:9 screen.
    return node("EventIconOnMap", (-470, 150, 0), [{"type": "EventIconOnMapController", "fields": {
        "spriteRenderer": "Icon", "text": "Icon/Text", "labTime": "Icon/Time"}},
        {"type": "UIAnchor", "fields": {"side": 1, "pixelOffset": [170, 150]}}], [
        node("Icon", components=[
            sprite("btn_event_items", 72, 72, 12),
            {"type": "UIBoxCollider", "fields": {"size": [72, 72, 0]}},
            {"type": "UIButton", "fields": {"onClick": [{"target": "", "method": "EventIconOnClick"}]}}],
            children=[
                node("Text", (0, 48, 0), [label("EVENT", 18, 100, 13)]),
                # Hours, minutes and seconds: an exchange window of years runs to five figures of
                # hours, which the box holds at the font's size.
                node("Time", (0, -48, 0), [label("", 18, 170, 13)]),
            ], active=False),
    ])


def pumpkin(ctx, cx, cy, radius):
    for dx, k in ((-0.45, 0.8), (0.45, 0.8), (0.0, 1.0)):
        ctx.save()
        ctx.translate(cx + dx * radius, cy)
        ctx.scale(0.62 * k, 0.9)
        ctx.arc(0, 0, radius, 0, 6.2832)
        ctx.restore()
        ctx.set_source_rgb(0.93 * k + 0.07, 0.48 * k, 0.08)
        ctx.fill_preserve()
        ctx.set_source_rgb(0.45, 0.2, 0.02)
        ctx.set_line_width(max(1.0, radius / 12))
        ctx.stroke()
    ctx.rectangle(cx - radius * 0.1, cy - radius * 1.15, radius * 0.2, radius * 0.35)
    ctx.set_source_rgb(0.2, 0.5, 0.15)
    ctx.fill()


def event_pictures():
    """The item-collection event's own pictures, which the event data names by address and the
    content server serves: the map's event icon (the icon's 72 x 72) and the collected item's."""
    import cairo
    folder = os.path.join(CONTENT, "CDN", "StaticCDN", "ItemEvent")
    os.makedirs(folder, exist_ok=True)
    for name, size, backdrop in (("MapIcon", 72, (0.27, 0.13, 0.38)), ("ItemIcon", 96, None)):
        surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, size, size)
        ctx = cairo.Context(surface)
        if backdrop:
            ctx.arc(size / 2, size / 2, size / 2 - 2, 0, 6.2832)
            ctx.set_source_rgb(*backdrop)
            ctx.fill_preserve()
            ctx.set_source_rgb(0.95, 0.75, 0.2)
            ctx.set_line_width(3)
            ctx.stroke()
        pumpkin(ctx, size / 2, size * 0.55, size * 0.3)
        surface.write_to_png(os.path.join(folder, name + ".png"))


def notice_popup():
    return node("EventNotiPopup", (0, 0, -30), [panel(70), {"type": "EventNotiPopup", "fields": {
        "goContent": "Content", "Banner": "Content/Banner", "skip": "Content/Skip",
        "eventTitle": "Content/Title", "eventDesc": "Content/Desc", "actionBtnText": "Content/BtnAction/Label"}}], [
        # The map behind is dimmed, so that the box and its words below the picture read clear of it.
        node("Content", components=[scale_tween(0.25)], children=[
            dimming_blocker(),
            node("Banner", (0, 27, 0), [sprite("contentImg", 900, 500, 20)]),
            node("Title", (0, 240, 0), [label("", 30, 700, 22)]),
            node("Desc", (0, -160, 0), [label("", 22, 700, 22)]),
            # The box and its words at the left, clear of the button in the middle; the tick shows
            # when it is ticked.
            node("Skip", (-400, -250, 0), [
                sprite("check_box", 40, 40, 23),
                {"type": "UIBoxCollider", "fields": {"size": [40, 40, 0]}},
                {"type": "UIToggle", "fields": {"instantTween": True, "activeSprite": "Content/Skip/Tick"}}], [
                node("Tick", (0, 0, 0), [sprite("checkbox_tick", 36, 36, 24)]),
                node("Label", (140, 0, 0), [label("Do not show again today", 18, 240, 24)])]),
            button("BtnAction", (0, -250, 0), "PopupClickAction", "GO", 200, 60, sprite_name="btn_green"),
            button("BtnClose", (430, 260, 0), "Hide", "X", 60, 60, back=True, sprite_name="btn_close"),
        ], active=False),
    ])


def pack_card():
    return node("PackCard", (0, -20, 0), [
        scale_tween(),
        tween("TweenRotation", 0, 0.3, 0.0, [0, 0, -90], [0, 0, 0]),
        {"type": "EventPackObject", "fields": {
            "lblPrice": "./BtnBuy/Price", "lblResourceAmount": "./Amount", "lblSaleoffInfo": "./SaleOff",
            "twScale": "./", "twRotation": "./"}}], [
        node("Bg", components=[sprite("promo_card_bg", 300, 340, 30)]),
        node("Gold", (0, 60, 0), [sprite("Icon_Gold", 96, 96, 31)]),
        node("Amount", (0, -10, 0), [label("", 30, 200, 32)]),
        node("SaleOff", (0, 140, 0), [label("", 24, 260, 32)]),
        node("BtnBuy", (0, -120, 0), [
            sprite("btn_green", 220, 64, 31),
            {"type": "UIBoxCollider", "fields": {"size": [220, 64, 0]}},
            {"type": "UIButton", "fields": {"onClick": [{"target": "PackCard", "method": "BtnBuyPack"}]}}],
             [node("Price", components=[label("", 24, 200, 33)])]),
    ], active=False)


def saleoff_dialog():
    return node("221KEventDialogs", (0, 0, -25), [panel(65), scale_tween(), {"type": "EventSaleoff", "fields": {
        "eventTitle": "Title", "eventDesc": "Desc", "eventEndDesc": "EndDesc", "packageInfo": "PackCard",
        "btnBack": "BtnBack"}}], [
        node("Background", components=[sprite("panel_frame", 640, 560, 20)]),
        node("Title", (0, 240, 0), [label("", 32, 600, 22)]),
        node("Desc", (0, 190, 0), [label("", 22, 600, 22)]),
        pack_card(),
        node("EndDesc", (0, -230, 0), [label("", 22, 500, 22), scale_tween()], active=False),
        node("BtnBack", (300, 260, 0), [
            sprite("btn_close", 60, 60, 31),
            {"type": "UIBoxCollider", "fields": {"size": [60, 60, 0]}},
            {"type": "UIButton", "fields": {"onClick": [{"target": "", "method": "OnBtnBack"}]}},
            {"type": "BackHWMine"}, scale_tween()],
             [node("Label", components=[label("X", 20, 44, 33)])], active=False),
    ])


def settings():
    os.makedirs(os.path.join(CONTENT, "Config", "Event"), exist_ok=True)
    with open(os.path.join(CONTENT, "Config", "Event", "PopupLinks.json"), "w") as f:
        json.dump({"allowedHosts": ["standpoint.games"]}, f, indent=1)
        f.write("\n")
    # The built-in gun-skin effects: the body and bullet effects the shipped skins have.
    description = {
        "BODY_EFFECT_INFOS": [
            {"key": "MGL", "value": ["empty", "Guns/{0}/Skins/BodyEffects/EF_Noel_MGL&MGL"]},
            {"key": "AC12", "value": ["empty", "Guns/{0}/Skins/BodyEffects/EF_AS50_Halloween&AC12"]},
            {"key": "Sound Breaker",
             "value": ["empty", "Guns/{0}/Skins/BodyEffects/EF_Noel_SoundBreaker&Sound Breaker"]},
        ],
        "BULLET_EFFECT_INFOS": [
            {"key": "MGL", "value": ["empty", "empty", "Effects/EF_Bullet_MGL_Skin_2"]},
            {"key": "Sound Breaker", "value": ["empty", "empty", "Effects/EF_Bullet_SoundBreaker_Skin_2"]},
        ],
    }
    with open(os.path.join(CONTENT, "DataEvents", "eventAffectResource.json"), "w") as f:
        json.dump(description, f, indent=1)
        f.write("\n")


def main():
    write(os.path.join(CAMERA, "EventController.json"), event_screen())
    write(os.path.join(CAMERA, "EventNotiPopup.json"), notice_popup())
    write(os.path.join(CAMERA, "221KEventDialogs.json"), saleoff_dialog())
    write(os.path.join(ROOT, "Event", "EventIconOnMap.json"), map_icon())
    event_pictures()
    texts()
    settings()


if __name__ == "__main__":
    main()

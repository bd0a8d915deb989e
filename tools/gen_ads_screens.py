#!/usr/bin/env python3
"""Writes the templates of the ad and social popups under the UI camera: the world map's video
offer (WatchVideo2), the free-gold dialog with the map's social badges (FreeGoldFB) and the
social log-in reminder (RemindLoginFB). Paths inside a template are from its root."""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "content", "Prefab", "UI", "GuiManager", "_UICamera")


def node(name, pos=(0, 0, 0), components=None, children=None, active=True):
    n = {"name": name, "layer": 5, "transform": {"position": list(pos)}}
    if not active:
        n["active"] = False
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def label(text, size=24, width=300, depth=32):
    return {"type": "UILabel", "fields": {"text": text, "fontSize": size, "width": width, "height": size + 8,
                                          "depth": depth}}


def sprite(name, w, h, depth=30):
    return {"type": "UISprite", "fields": {"spriteName": name, "width": w, "height": h, "depth": depth}}


def button(name, pos, method, text, w=180, h=60, back_key=False):
    """back_key: the phone's back key presses this button (its dialog's way out) while it shows."""
    components = [sprite("btn_" + name.lower(), w, h, 31),
                  {"type": "UIBoxCollider", "fields": {"size": [w, h, 0]}},
                  {"type": "UIButton", "fields": {"onClick": [{"target": "", "method": method}]}}]
    if back_key:
        components.append({"type": "BackHWMine"})
    return node(name, pos, components, [node("Label", (0, 0, 0), [label(text, 22, w - 20, 33)])])


def reward(name, pos, icon):
    return node(name, pos, children=[
        node("Icon", (-40, 0, 0), [sprite(icon, 40, 40, 32)]),
        node("Value", (30, 0, 0), [label("0", 24, 120)]),
    ])


def watch_video():
    base = "BaseDialog/"
    # A panel of its own: an offer left open on the map is switched off with the map's screens
    # for a battle and comes back with them.
    root = node("WatchVideo2", components=[{"type": "UIPanel", "fields": {"depth": 50}},
                                           {"type": "GuiWatchVideo2", "fields": {
        "_BaseDialog": "BaseDialog",
        "LabelYes": base + "BtnYes/Label",
        "LabelNo": base + "BtnNo/Label",
        "LabelYesOnly": base + "BtnYesOnly/Label",
        "LabelTittle": base + "Title",
        "labelDis": base + "Description",
        "lblCashValue": base + "Cash/Value",
        "lblGoldValue": base + "Gold/Value",
        "lblDesDoNotShowToday": base + "DoNotShowToday/Label",
        "goCheckIconDoNotShowToday": base + "DoNotShowToday/Check",
    }}], children=[
        node("BaseDialog", components=[sprite("popup_bg", 640, 420, 29)], active=False, children=[
            # As the other popups of the map's queue, the offer dims the map and takes the taps
            # beside it: it is answered before the map is played on.
            node("0TouchBlocker", components=[sprite("black_overlay", 4000, 4000, 28),
                                              {"type": "UIBoxCollider", "fields": {"size": [4000, 4000, 0]}}]),
            node("Title", (0, 160, 0), [label("", 32, 560)]),
            node("Description", (0, 100, 0), [label("", 20, 560)]),
            reward("Gold", (-110, 20, 0), "Icon_Gold1"),
            reward("Cash", (110, 20, 0), "Icon_Money1"),
            node("DoNotShowToday", (0, -60, 0), [sprite("checkbox", 40, 40, 31),
                                                 {"type": "UIBoxCollider", "fields": {"size": [320, 40, 0]}},
                                                 {"type": "UIButton", "fields": {"onClick": [
                                                     {"target": "", "method": "DonotshowTodayClick"}]}}],
                 [node("Check", (0, 0, 0), [sprite("checkbox_tick", 36, 36, 32)], active=False),
                  node("Label", (150, 0, 0), [label("Stop showing today", 18, 240)])]),
            button("BtnYes", (120, -150, 0), "OnBtnYes", "WATCH"),
            button("BtnNo", (-120, -150, 0), "OnBtnNo", "NO", back_key=True),
            button("BtnYesOnly", (0, -150, 0), "OnBtnYesOnly", "OK", back_key=True),
        ]),
    ])
    # The OK-only button is not part of the offer's layout.
    root["children"][0]["children"][-1]["active"] = False
    return root


def free_gold():
    base = "BaseDialog/"
    root = node("FreeGoldFB", components=[{"type": "GuiFreeGoldFB", "fields": {
        "_BaseDialog": "BaseDialog",
        "groupButton": [base + "GroupYesNo", base + "GroupYesOnly"],
        "iconLikeFB": "Badges/Top/Like",
        "iconInviteFB": "Badges/Bottom/Invite",
        "iconAchivement": "Badges/Top/Achievement",
        "iconActivities": "Badges/Top/Activities",
        "iconNotifications": "Badges/Top/Notifications",
        "LabelYes": base + "GroupYesNo/BtnYes/Label",
        "LabelNo": base + "GroupYesNo/BtnNo/Label",
        "LabelYesOnly": base + "GroupYesOnly/BtnOk/Label",
        "LabelTittle": base + "Title",
        "LabelDesc": base + "Desc",
        "LabelNumGold": base + "Gold/Value",
        "LabelNumCash": base + "Cash/Value",
        "GoldReward": base + "Gold",
        "CashReward": base + "Cash",
    }}], children=[
        node("BaseDialog", components=[sprite("popup_bg", 600, 380, 29)], active=False, children=[
            # The dialog is answered before the map is played on: it dims the map and takes the
            # taps on it and beside it (a tap on its text must not open the mission point under it).
            node("0TouchBlocker", components=[sprite("black_overlay", 4000, 4000, 28),
                                              {"type": "UIBoxCollider", "fields": {"size": [4000, 4000, 0]}}]),
            node("Title", (0, 140, 0), [label("", 32, 520)]),
            node("Desc", (0, 80, 0), [label("", 20, 520)]),
            reward("Gold", (150, 30, 0), "Icon_Gold1"),
            reward("Cash", (-55, 30, 0), "Icon_Money1"),
            node("GroupYesNo", (0, -130, 0), children=[
                button("BtnYes", (120, 0, 0), "OnBtnYes", "Yes"),
                button("BtnNo", (-120, 0, 0), "OnBtnNo", "No", back_key=True),
            ]),
            node("GroupYesOnly", (0, -130, 0), children=[button("BtnOk", (0, 0, 0), "OnBtnYesOnly", "Ok", back_key=True)]),
        ]),
        # The badges of the map's social buttons, each a small red dot on its button's top right
        # corner: the like and the games service's achievements buttons right of the map's quit
        # button, the friends (invite) button at the bottom bar's right end. The map has no
        # activities or notifications button; their badges never show and wait beside the like's.
        # Like the map's top and bottom rows, each group keeps to its side of the screen (and
        # shrinks towards it with them on a 4:3 screen).
        node("Badges", (0, 0, 0), children=[
            node(side, (0, 0, 0), [{"type": "UIAnchor", "fields": {"side": index, "pixelOffset": [0, 0]}}], children=[
                node(name, position, [sprite("icon_badge", 24, 24, 40)], active=False)
                for name, position in badges])
            for side, index, badges in [
                ("Top", 3, [("Like", (528, -42, 0)), ("Achievement", (583, -42, 0)), ("Activities", (528, -42, 0)),
                            ("Notifications", (528, -42, 0))]),
                ("Bottom", 7, [("Invite", (472, 82, 0))])]
        ]),
    ])
    return root


def remind_login():
    base = "BaseDialog/"
    return node("RemindLoginFB", components=[{"type": "RemindLoginFB", "fields": {
        "_BaseDialog": "BaseDialog",
        "LabelTittle": base + "Popup/Title",
        "LabelYes": base + "Popup/BtnYes/Label",
        "LabelNo": base + "Popup/BtnNo/Label",
        "LabelDesc1": base + "Popup/Desc1",
        "LabelDesc2": base + "Popup/Desc2",
        "logoFB": base + "Popup/LogoFB",
        "popup": base + "Popup",
        "npcGirl": base + "NpcGirl",
    }}], children=[
        node("BaseDialog", active=False, children=[
            # As the map's other popups, the reminder dims the map and takes the taps beside it.
            node("0TouchBlocker", components=[sprite("black_overlay", 4000, 4000, 27),
                                              {"type": "UIBoxCollider", "fields": {"size": [4000, 4000, 0]}}]),
            node("Popup", (120, 30, 0), [sprite("popup_bg", 560, 360, 29)], children=[
                node("Title", (0, 130, 0), [label("", 40, 500)]),
                node("LogoFB", (0, 70, 0), [sprite("logo_fb", 64, 64, 31)]),
                node("Desc1", (0, 10, 0), [label("", 20, 500)]),
                node("Desc2", (0, -30, 0), [label("", 20, 500)]),
                button("BtnYes", (110, -120, 0), "OnBtnYes", "Yes"),
                button("BtnNo", (-110, -120, 0), "OnBtnNo", "No", back_key=True),
            ]),
            node("NpcGirl", (-375, -300, 0), [sprite("npc_girl", 300, 500, 28)]),
        ]),
    ])


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, tree in (("WatchVideo2", watch_video()), ("FreeGoldFB", free_gold()),
                       ("RemindLoginFB", remind_login())):
        with open(os.path.join(OUT, name + ".json"), "w") as f:
            json.dump(tree, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()

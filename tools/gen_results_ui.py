#!/usr/bin/env python3
"""Writes the results screen templates: the screen (UIResult) and its two reward row templates."""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "content", "Prefab", "UI")


def node(name, pos=(0, 0, 0), components=None, children=None, active=True, scale=None):
    n = {"name": name, "layer": 5, "transform": {"position": list(pos)}}
    if scale is not None:
        n["transform"]["scale"] = list(scale)
    if not active:
        n["active"] = False
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def label(text, size=24, width=300, depth=5):
    return {"type": "UILabel", "fields": {"text": text, "fontSize": size, "width": width, "height": size + 8,
                                          "depth": depth}}


def sprite(name, w, h, depth=3):
    return {"type": "UISprite", "fields": {"spriteName": name, "width": w, "height": h, "depth": depth}}


def button(method, w, h):
    return [{"type": "UIBoxCollider", "fields": {"size": [w, h, 0]}},
            {"type": "UIButton", "fields": {"onClick": [{"target": "", "method": method}]}}]


def counter(name, title, y):
    return node(name, (0, y, 0), children=[
        node("Title", (-150, 0, 0), [label(title, 22)]),
        node("Value", (150, 0, 0), [label("0", 22, 200)]),
    ])


def screen():
    main = node("Main", children=[
        node("Title", (0, 250, 0), [label("MISSION COMPLETE", 40, 600)]),
        node("TitleShadow", (2, 248, 0), [label("", 40, 600, 4)], active=False),
        node("TitleHighlight", (0, 250, 0), [label("", 40, 600, 6)], active=False),
        node("Level", (0, 200, 0), [label("", 24)]),
        node("Mission", (0, 170, 0), [label("MISSION", 24)]),
        node("Xp", (0, 140, 0), [label("", 22)]),
        node("NewRecord", (260, 100, 0), [label("NEW", 18, 80)], active=False),
        counter("ZBKill", "ZOMBIES KILLED", 100),
        counter("HeadShot", "HEADSHOT BONUS", 60),
        counter("Combo", "COMBO KILL BONUS", 20),
        node("Line", (0, -10, 0), [sprite("line", 600, 2)]),
        node("Lucky", (0, -230, 0), children=[
            node("TotalReward", (0, 0, 0)),
            node("Bonus", (0, 80, 0), [{"type": "UIGrid", "fields": {"cellWidth": 110, "cellHeight": 60}}]),
            node("WaveBonus", (0, 40, 0), children=[
                node("List", (0, 0, 0), [{"type": "UIGrid", "fields": {"cellWidth": 110, "cellHeight": 60}}]),
            ]),
            node("Line6", (0, 20, 0), [sprite("line", 600, 2)]),
        ]),
        node("BtnVideo", (0, -150, 0), [sprite("btn_video", 220, 60)] + button("DoubleRewardClick", 220, 60),
             children=[node("Label", (0, 0, 0), [label("x2 REWARDS", 22, 200, 6)])]),
        node("BtnShareFacebook", (-250, -300, 0), [sprite("btn_fb", 160, 50)] + button("Sharefacebook", 160, 50),
             scale=(0, 0, 0)),
        node("BtnLeaderBoard", (250, -300, 0), [sprite("btn_lb", 160, 50)] + button("Leaderboard", 160, 50),
             scale=(0, 0, 0)),
        node("BtnQuit", (0, -320, 0), [sprite("btn_quit", 400, 50)] + button("OnCloseClick", 1280, 720),
             children=[node("Label", (0, 0, 0), [label("TOUCH TO CONTINUE", 22, 380, 6)])], active=False),
        node("CrossbowResult", (0, 0, 0), active=False),
        node("VideoPopup", (0, 0, 0), [sprite("popup_bg", 600, 360, 20)], active=False, children=[
            node("Watch", (100, -120, 0), [sprite("btn_watch", 180, 60, 21)] + button("DoubleRewardClick", 180, 60)),
            node("CheckBox", (-180, -120, 0), [sprite("checkbox", 40, 40, 21)] + button("CheckNotShowRewardClick", 40, 40),
                 children=[node("Tick", (0, 0, 0), [sprite("tick", 40, 40, 22)], active=False)]),
        ]),
    ])
    fields = {
        "lbtitle": "Main/Title", "lbLevel": "Main/Level", "lbMission": "Main/Mission", "lbXp": "Main/Xp",
        "lbZBKillTitle_New": "Main/NewRecord", "lbZBKillTitle": "Main/ZBKill/Title", "lbZBKill": "Main/ZBKill/Value",
        "lbHS": "Main/HeadShot/Value", "lbCKB": "Main/Combo/Value", "lbAdsReward": "Main/BtnVideo/Label",
        "listLuckyItem": "Main/Lucky/TotalReward", "listBonusItem": "Main/Lucky/Bonus",
        "listWaveBonusItem": "Main/Lucky/WaveBonus/List", "goWaveBonus": "Main/Lucky/WaveBonus",
        "goLine6": "Main/Lucky/Line6", "goLine": "Main/Line", "luckyGO": "Main/Lucky",
        "goCheckIconDoNotShowToday": "Main/VideoPopup/CheckBox/Tick", "goMain": "Main", "goWin": "Win",
        "goLos": "Lose", "goBtnShareFacebook": "Main/BtnShareFacebook", "goBtnLeaderBoard": "Main/BtnLeaderBoard",
        "goBtnQuit": "Main/BtnQuit", "lbBtnQuit": "Main/BtnQuit/Label", "goCrossbowResult": "Main/CrossbowResult",
        "endBattleVideoPopup": "Main/VideoPopup", "lbtitle_Shadow": "Main/TitleShadow",
        "lbtitle_Highlight": "Main/TitleHighlight", "goCrossbowResultItem": "Main/CrossbowResult",
        "btnVideoTweener": "Main/BtnVideo",
    }
    root = node("UIResult", components=[{"type": "UIPanel", "fields": {"depth": 200}},
                                        {"type": "ControlResult", "fields": fields}],
                children=[
                    node("Background", components=[sprite("popup_bg", 1280, 720, 1)]),
                    node("Win", active=False, children=[node("Label", (0, 300, 0), [label("VICTORY", 34, 500)])]),
                    node("Lose", active=False, children=[node("Label", (0, 300, 0), [label("DEFEAT", 34, 500)])]),
                    main,
                ])
    del root["transform"]
    return root


def row(name, total):
    children = [node("value", (0, 0, 0), [label("0", 24, 120)]),
                node("icon", (40, 0, 0), [sprite("Icon_Money1", 64, 64)], scale=(0.6, 0.6, 0.6))]
    components = None
    if total:
        children.append(node("icon_ext", (0, 5, 0), [sprite("skin_part", 64, 64, 4)], active=False))
        components = [{"type": "EndBattleItemAlignment",
                       "fields": {"number": "value", "icon": "icon", "icon_extra": "icon_ext", "spacesize": 5}}]
    r = node(name, components=components, children=children)
    del r["transform"]
    return r


def gift_code():
    root = node("GiftCode", components=[
        {"type": "UIPanel", "fields": {"depth": 210}},
        {"type": "GiftCodeEvent", "fields": {"inCode": "Input/Label", "btnOK": "BtnOK", "ObjPopup": "Popup"}}],
        children=[
            node("Popup", components=[sprite("popup_bg", 640, 360, 1)]),
            node("Input", (0, 40, 0), [sprite("input_bg", 420, 60, 2), {"type": "UIInput", "fields": {}}],
                 children=[node("Label", (0, 0, 0), [label("", 24, 400)])]),
            node("BtnOK", (120, -100, 0), [sprite("btn_ok", 180, 60)] + button("BtnOKClick", 180, 60)),
            node("BtnCancel", (-120, -100, 0), [sprite("btn_cancel", 180, 60)] + button("BtnCancelClick", 180, 60)),
        ])
    del root["transform"]
    return root


def write(name, data):
    with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write("UIResult", screen())
    write("EndBattle_ItemTotal", row("EndBattle_ItemTotal", True))
    write("EndBattle_Item", row("EndBattle_Item", False))
    write("GiftCode", gift_code())

#!/usr/bin/env python3
"""Writes the developer tools' templates (built into developer builds only; a release build never
loads them):

- content/Prefab/Dev/FastPlay.json: the world map's developer panel (FastPlay), its fold button,
  the mission input box, the gun-trial and achievement boxes, the action buttons and the
  information labels;
- content/Prefab/UI/HUD/GuiPlayerSetting.json: the battle HUD's player-setting panel;
- content/Prefab/UI/HUD/UIShowHideModel.json: the battle HUD's show-hide panel;
- content/Prefab/Dev/ChallengeCheatPiecePopup.json: the challenge screen's skin-piece popup;
- content/Prefab/Dev/Tests/*.json: the small set-ups of the scene utilities (TestGun, TestSpline,
  TestTimeScale, ThuCaiviTri, CopyTransform), to be dropped into a scene while building it.

Run from the repository root: python3 tools/gen_dev_ui.py
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
UI = 5


def node(name, position=(0, 0, 0), components=None, children=None, active=None):
    o = {"name": name, "layer": UI}
    if active is not None:
        o["active"] = active
    o["transform"] = {"position": list(position)}
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def label(name, text="", position=(0, 0, 0), size=18, width=None, active=None):
    fields = {"text": text, "fontSize": size}
    if width is not None:
        fields.update({"width": width, "height": size + 8})
    return node(name, position, [{"type": "UILabel", "fields": fields}], active=active)


def button(name, text, position, size=(150, 36), function="OnClick", target="", font=16):
    """A developer button: a framed tile whose click sends `function` to the template's root."""
    return node(name, position, [
        {"type": "UISprite", "fields": {"spriteName": "dev_button", "width": size[0], "height": size[1]}},
        {"type": "UIBoxCollider", "fields": {"size": [size[0], size[1], 0]}},
        {"type": "UIButtonMessage", "fields": {"target": target, "functionName": function}}],
        [label("Label", text, size=font, width=size[0] - 8)])


def toggle(name, text, position, function="OnClick", target=""):
    return node(name, position, [
        {"type": "UISprite", "fields": {"spriteName": "dev_checkbox", "width": 36, "height": 36}},
        {"type": "UIToggle"},
        {"type": "UIBoxCollider", "fields": {"size": [36, 36, 0]}},
        {"type": "UIButtonMessage", "fields": {"target": target, "functionName": function}}],
        [label("Label", text, (120, 0, 0), 16, width=180)])


def input_box(name, value, position, width=150, under=""):
    """An input box; `under` is the path of its parent from the template's root."""
    return node(name, position, [
        {"type": "UISprite", "fields": {"spriteName": "dev_input", "width": width, "height": 36}},
        {"type": "UIBoxCollider", "fields": {"size": [width, 36, 0]}},
        {"type": "UIInput", "fields": {"label": f"{under}{name}/Label", "value": value}}],
        [label("Label", value, size=16, width=width - 8)])


def fast_play():
    # (operation, caption) in the panel's columns.
    actions = [
        ("SetUserType", "New user (quit)"), ("ResetRecommendDays", "Ads new day"),
        ("ShowPaymentHistory", "Purchase log"), ("ChangeLanguage", "Language"),
        ("ShowUserABType", "A/B groups"), ("ResetCasinoGoldCost", "Casino gold cost"),
        ("ResetFriendInvite", "Reset invites"), ("ResetAchievement", "Reset achievements"),
        ("NextCountryDirectBilling", "Billing country"), ("RequestInterstitialAds", "Interstitial"),
        ("ShowRatingGame", "Crossbow new day"), ("AutoPlayClick", "Auto play"),
        ("ShowAllAdsNetWork", "Ad networks"), ("ClearAllData", "Clear all data"),
        ("SniperMap", "Sniper 6"), ("SniperMap2", "Sniper 7"),
        ("ShowRecommendPacks", "Recommended packs"), ("BankAllPacks", "Bank: all packs"),
        ("BankAllCash", "Bank: all cash"),
    ]
    # Three columns of eight buttons, the information beside them: the panel keeps to the screen's
    # top left corner, whole within the 960 units a 4:3 tablet shows, its buttons below the
    # middles of the map's first row of battles.
    children = []
    for i, (function, caption) in enumerate(actions):
        col, row = divmod(i, 8)
        children.append(button(function, caption, (col * 170, -row * 38, 0), (160, 34), function=function, font=14))
    info = 455  # the left edge of the information column
    functions = node("Functions", (0, -50, 0), children=[
        node("Actions", (0, -90, 0), children=children),
        input_box("MissionInput", "0", (0, 0, 0), under="Functions/"),
        toggle("Trial", "Gun trial", (190, 0, 0), function=""),
        toggle("Achievement", "All achievements", (190, -45, 0), function=""),
        label("AutoPlayStatus", "OFF", (info + 40, 0, 0), width=80),
        label("UserType", "", (info + 190, -90, 0), width=380),
        label("Language", "", (info + 190, -130, 0), width=380),
        label("ABType", "", (info + 190, -170, 0), 14, width=380),
        label("PaymentHistory", "", (info + 190, -45, 0), 14, width=380, active=False),
        # Several lines: the country, the user's id, the campaign's balancing and the ads' counts.
        node("Info", (info + 190, -310, 0), [{"type": "UILabel", "fields": {
            "text": "", "fontSize": 12, "width": 380, "height": 240}}]),
    ])
    return {"name": "FastPlay", "layer": UI, "transform": {"position": [-555, 320, 0]}, "components": [
        {"type": "UIPanel", "fields": {"depth": 395}},
        {"type": "UIAnchor", "fields": {"side": 2, "pixelOffset": [85, -40]}},
        {"type": "FastPlay", "fields": {
            "goFastPlay": "", "goFunctions": "Functions", "lbShowHide": "BtnShowHide/Label",
            "lbInput": "Functions/MissionInput/Label", "cbTrial": "Functions/Trial",
            "cbAchievement": "Functions/Achievement", "lbUserType": "Functions/UserType",
            "lbPaymentHistory": "Functions/PaymentHistory", "lbLanguage": "Functions/Language",
            "userABType": "Functions/ABType", "starterPackType": "Functions/Info",
            "lbAutoPlayStatus": "Functions/AutoPlayStatus"}}],
        # The group starts folded: the panel's first frame unfolds it.
        # The fold button keeps to the screen's left edge under the map's top bar, clear of the
        # options button and of the screens' corner buttons above it.
        "children": [button("BtnShowHide", "Show Cheats", (-33, -105, 0), (96, 32), function="ShowHide", font=12),
                     dict(functions, active=False)]}


def player_setting():
    rows = [("maxHPLbl", "MaxHP", "Max HP", "1000"), ("maxMPLbl", "MaxMP", "Max mana", "100"),
            ("regMPLbl", "RegMP", "Mana regen", "1"), ("payMoney", "Gold", "Gold", "0"),
            ("gameMoney", "Cash", "Cash", "0")]
    fields = {}
    children = []
    for i, (field, name, caption, value) in enumerate(rows):
        y = 160 - i * 50
        children.append(label(name + "Caption", caption, (-120, y, 0)))
        children.append(input_box(name, value, (80, y, 0), 200))
        fields[field] = f"{name}/Label"
    for i in range(3):
        name = f"Gun{i + 1}"
        children.append(toggle(name, f"Gun type {i + 1}", (-200 + i * 160, -100, 0)))
        fields[f"cbGunType{i + 1}"] = name
    children.append(button("BtnOK", "OK", (0, -180, 0), (160, 50)))
    return {"name": "GuiPlayerSetting", "layer": UI, "components": [
        {"type": "UIPanel", "fields": {"depth": 260}},
        {"type": "UISprite", "fields": {"spriteName": "dev_panel", "width": 640, "height": 460}},
        {"type": "GuiPlayerSettingEvent", "fields": fields}], "children": children}


def moving_setting():
    """The turn-smoothing screen of the battle: three exclusive smoothing kinds and OK."""
    children = []
    fields = {}
    for i in range(3):
        name = f"Type{i + 1}"
        children.append(toggle(name, f"Smoothing {i + 1}", (-200 + i * 200, 40, 0)))
        fields[f"cbType{i + 1}"] = name
    children.append(button("BtnOK", "OK", (0, -80, 0), (160, 50)))
    return {"name": "GuiMovingSetting", "layer": UI, "components": [
        {"type": "UIPanel", "fields": {"depth": 260}},
        {"type": "UISprite", "fields": {"spriteName": "dev_panel", "width": 680, "height": 300}},
        {"type": "GuiMovingSettingEvent", "fields": fields}], "children": children}


def show_hide():
    rows = [("btnzombie", "ZombieOKBtn", "Zombies"), ("btnfence", "FenceOKBtn", "Fence"),
            ("btngun", "GunOKBtn", "Gun"), ("btnwall", "WallOKBtn", "Walls"),
            ("btnsoundeff", "SoundEffOKBtn", "Sound effects"), ("btnsoundbkg", "SoundBkgOKBtn", "Music")]
    fields = {}
    children = []
    for i, (field, name, caption) in enumerate(rows):
        col, row = divmod(i, 3)
        b = button(name, caption, (-120 + col * 240, 120 - row * 60, 0), (200, 46))
        b["components"].append({"type": "UIButton"})
        children.append(b)
        fields[field] = name
    children.append(button("OptionOKBtn", "OK", (0, -120, 0), (160, 50)))
    return {"name": "UIShowHideModel", "layer": UI, "components": [
        {"type": "UIPanel", "fields": {"depth": 260}},
        {"type": "UISprite", "fields": {"spriteName": "dev_panel", "width": 600, "height": 380}},
        {"type": "UIShowHideModel", "fields": fields}], "children": children}


def cheat_piece_popup():
    return {"name": "ChallengeCheatPiecePopup", "layer": UI, "active": False, "components": [
        {"type": "UIPanel", "fields": {"depth": 300}},
        {"type": "UISprite", "fields": {"spriteName": "dev_panel", "width": 520, "height": 420}},
        {"type": "GuiChallengeCheatPiecePopup", "fields": {
            "skin": "Skin", "numofpiece": "Count", "inputpiece": "Input/Label"}}],
        "children": [
            node("Skin", (0, 90, 0), [{"type": "UISprite", "fields": {"spriteName": "", "width": 200,
                                                                      "height": 100}}]),
            label("Count", "0/0", (0, 0, 0), 24),
            input_box("Input", "", (0, -60, 0), 300),
            button("BtnApply", "Apply", (-90, -150, 0), (160, 50), function="OnBtnApplyClick"),
            button("BtnExit", "Exit", (90, -150, 0), (160, 50), function="OnBtnExitClick")]}


def plain(name, position=(0, 0, 0), components=None, children=None):
    """A scene object outside the interface (default layer)."""
    o = {"name": name, "transform": {"position": list(position)}}
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def test_setups():
    return {
        "TestGun": plain("TestGun", components=[{"type": "TestGun", "fields": {"MainGun": "Gun"}}], children=[
            plain("Gun", components=[{"type": "Renderer"}, {"type": "MyRotation", "fields": {"rot": [0, 30, 0]}}])]),
        "TestSpline": plain("TestSpline", components=[{"type": "TestSpline", "fields": {
            "TestThuNe": "Path", "ParTest": "Particles", "TrailUan": "Particles"}}], children=[
            plain("Path", components=[{"type": "Spline", "fields": {"nodes": ["Path/A", "Path/B", "Path/C"]}}],
                  children=[plain("A", (-2, 0, 0)), plain("B", (0, 1, 0)), plain("C", (2, 0, 0))]),
            plain("Particles", components=[{"type": "ParticleSystem", "fields": {"startSize": 0.2}},
                                           {"type": "TrailRenderer", "fields": {"time": 0.5}}])]),
        "TestTimeScale": plain("TestTimeScale", components=[{"type": "TestTimeScale"}]),
        "ThuCaiviTri": plain("ThuCaiviTri", components=[{"type": "ThuCaiviTri", "fields": {"cucBox": "Box"}}],
                             children=[plain("Box", (0, 2, 0))]),
        "CopyTransform": plain("CopyTransform", components=[{"type": "CopyTransform"}]),
    }


def write(path, data):
    full = os.path.join(ROOT, "content", path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as out:
        json.dump(data, out, indent=1)
        out.write("\n")


def main():
    write("Prefab/Dev/FastPlay", fast_play())
    write("Prefab/UI/HUD/GuiPlayerSetting", player_setting())
    write("Prefab/UI/HUD/UIShowHideModel", show_hide())
    write("Prefab/UI/HUD/GuiMovingSetting", moving_setting())
    write("Prefab/Dev/ChallengeCheatPiecePopup", cheat_piece_popup())
    for name, setup in test_setups().items():
        write("Prefab/Dev/Tests/" + name, setup)


if __name__ == "__main__":
    main()

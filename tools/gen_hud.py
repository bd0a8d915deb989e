#!/usr/bin/env python3
"""Writes the battle HUD's templates:

- content/Prefab/UI/HUD/MainUI.json: the battle screen (MainUIEvent) with every widget and every
  button object the click router switches on, the rage ring, the mode panels, the developer panel
  and the floating damage numbers;
- content/Prefab/UI/HUD/Rada.json: the radar with its pool of arrows;
- content/Prefab/UI/HUD/GuiWaveCompleted.json: the endless wave banner;
- content/Prefab/UI/HUD/GuiSpawnZombie.json: the developer zombie-quality dialog;
- content/Prefab/UI/HPBarZB.json: the floating health bar over a zombie;
- content/Effects/EF_BehitVenom.json and EF_BehitToad.json: the poison splashes on the screen.

The battle's player template carries the battle screen (tools/gen_guns.py includes MainUI.json as
its "MainUI" child), so the gun and the screen find each other when the player is made.

Run from the repository root: python3 tools/gen_hud.py
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
UI = 5


def gun_pictures():
    """The picture names of the weapon table's guns, in table order (the default gun first)."""
    path = os.path.join(ROOT, "content", "Config", "NRUSpecial", "ConfigWeapon.txt")
    with open(path, encoding="utf-8") as table:
        rows = [line.rstrip("\r\n").split("\t") for line in table if line.strip()]
    column = rows[0].index("picName")
    return [row[column] for row in rows[1:] if len(row) > column and row[column]]


# The auto-aim gun's markers on the battle screen.
AUTO_AIM_MARKS = 3


def node(name, position=(0, 0, 0), components=None, children=None, active=None, scale=None):
    o = {"name": name, "layer": UI}
    if active is not None:
        o["active"] = active
    t = {"position": list(position)}
    if scale is not None:
        t["scale"] = list(scale)
    o["transform"] = t
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


# The sides a group of the HUD keeps to (engine UIAnchor::Side).
SIDE = {"BottomLeft": 0, "Left": 1, "TopLeft": 2, "Top": 3, "TopRight": 4, "Right": 5, "BottomRight": 6,
        "Bottom": 7}


def anchored(n, side, position):
    """The group `n` kept at `side` of the screen, where `position` (on the 1280 x 720 screen the
    HUD is drawn for) puts it: on a narrower or wider screen it stays as far from that side."""
    corner_x = {"Left": -640, "Right": 640}
    corner_y = {"Bottom": -360, "Top": 360}
    x = next((v for k, v in corner_x.items() if k in side), 0)
    y = next((v for k, v in corner_y.items() if k in side), 0)
    n.setdefault("components", []).append(
        {"type": "UIAnchor", "fields": {"side": SIDE[side], "pixelOffset": [position[0] - x, position[1] - y]}})
    return n


# Stretched over the whole view, so that a screen wider than 16:9 is covered to its edges.
FULL_SCREEN = {"type": "UIStretch", "fields": {"style": 3}}


def sprite(name="", width=64, height=64, fill=None):
    fields = {"spriteName": name, "width": width, "height": height}
    if fill is not None:
        fields["fillAmount"] = fill
    return {"type": "UISprite", "fields": fields}


def label(name, text="", position=(0, 0, 0), size=20, active=None, width=None):
    fields = {"text": text, "fontSize": size}
    if width is not None:
        fields.update({"width": width, "height": size + 8})
    return node(name, position, [{"type": "UILabel", "fields": fields}], active=active)


def button(name, position, size=(90, 90), children=None, active=None, target="", function="OnClick", picture=None):
    """A tapped HUD button: its click goes to the battle screen's router (or the given target); its
    picture is the sprite of its name unless another is given."""
    return node(name, position, [sprite(picture or name, size[0], size[1]),
                                 {"type": "UIBoxCollider", "fields": {"size": [size[0], size[1], 0]}},
                                 {"type": "UIButtonMessage", "fields": {"target": target, "functionName": function}}],
                children, active)


def particles(name, position=(0, 0, 0), size=1.0, active=None):
    return node(name, position, [{"type": "ParticleSystem", "fields": {"startSize": size, "emissionCount": 0}}],
                active=active)


def bar(name, position, width=300, thumb=False, active=None, extra=None):
    """A MyProgressBar: its fore sprite scales with the value, the thumb moves along it."""
    path = name
    fields = {"back": f"{path}/Back", "fore": f"{path}/Fore"}
    children = [node("Back", components=[sprite("bar_back", width, 20)]),
                node("Fore", components=[sprite("bar_fore", width, 20)])]
    if thumb:
        fields["thumb"] = f"{path}/Thumb"
        children.append(node("Thumb", components=[sprite("bar_thumb", 24, 24)]))
    return node(name, position, [{"type": "MyProgressBar", "fields": fields}] + (extra or []), children, active)


def hud_template():
    f = {}

    # --- The player's bars and counts.
    # The bars stand in from the screen's left edge; the hit points are written over the health bar.
    top_left = anchored(node("TopLeft", (-470, 320, 0), children=[
        bar("HP_Bar", (0, 0, 0)),
        label("HPText", "", (0, 0, 0), 16, width=300),
        bar("ArmorBar", (0, -30, 0)),
        node("GunPic", (-86, -90, 0), [sprite(gun_pictures()[0], 128, 64)]),
        bar("OverHeat", (0, -160, 0), 128, extra=[{"type": "OverHeatUIControl", "fields": {"myProgress": "TopLeft/OverHeat"}}]),
    ]), "TopLeft", (-470, 320))
    for key, path in (("HP_Bar", "TopLeft/HP_Bar"), ("armorBar", "TopLeft/ArmorBar"),
                      ("gunPicIngame", "TopLeft/GunPic"), ("overHeat", "TopLeft/OverHeat")):
        f[key] = path
    # The bars' sprite references are relative to the screen's root.
    for b in top_left["children"]:
        if b.get("components") and b["components"][0]["type"] == "MyProgressBar":
            for k, v in list(b["components"][0]["fields"].items()):
                b["components"][0]["fields"][k] = "TopLeft/" + v
    # The gun in hand is shown by its weapon row's picture name, the name the gun atlas holds.
    f["listSpriteGunInGame"] = gun_pictures()

    low_hp = node("LowHP", children=[
        node("Flash", components=[sprite("low_hp", 1280, 720), FULL_SCREEN,
                                  {"type": "TweenColor", "fields": {"from": [1, 0, 0, 0.6], "to": [1, 0, 0, 0],
                                                                    "duration": 1.0}}], active=False),
        # One line: a narrow box would break it in two up into what stands above it. It stands
        # under the crossbow battle's three-line score.
        node("Tip", (0, 100, 0), [{"type": "UILabel", "fields": {"text": "LOW HEALTH!", "fontSize": 24,
                                                                  "width": 300, "height": 32}},
                                  {"type": "TweenColor", "fields": {"from": [1, 0, 0, 1], "to": [1, 1, 1, 1],
                                                                    "duration": 0.5, "style": 2}}],
             active=False),
    ])
    f["tweealphLowHPOB"] = "LowHP"
    f["tweenLowHPTip"] = "LowHP/Tip"

    # --- The crosshair panel (TargetPanel) and the auto-aim group.
    marks = []
    for pos, at in (("Center", (0, 0)), ("Up", (0, 15)), ("Right", (15, 0)), ("Down", (0, -15)), ("Left", (-15, 0)),
                    ("UpRight", (15, 15)), ("DownRight", (15, -15)), ("UpLeft", (-15, 15)),
                    ("DownLeft", (-15, -15))):
        size = 10 if pos == "Center" else 14
        marks.append(node(pos, (at[0], at[1], 0), [{"type": "UISprite", "fields": {"spriteName": "Crosshair_0",
                                                                                   "width": size, "height": size}}]))
    panel_fields = {pos["name"]: f"TargetPanel/{pos['name']}" for pos in marks}
    panel_fields["listSprite"] = [f"Crosshair_{i}" for i in range(8)]
    target_panel = node("TargetPanel", components=[{"type": "TargetPanel", "fields": panel_fields}], children=marks)
    f["targetPanel"] = "TargetPanel"
    # The auto-aim gun's own markers, one per target it may hold (its bullet count).
    auto_aim_marks = [node(f"Crosshair{i}", active=False, components=[
        {"type": "AutoTargetCrosshair", "fields": {"crosshair": f"TargetAutoAim/Crosshairs/Crosshair{i}/Cross"}}],
        children=[node("Cross", components=[sprite("autoaim_crosshair", 80, 80)])]) for i in range(AUTO_AIM_MARKS)]
    auto_aim = node("TargetAutoAim", active=False, children=[node("Crosshairs", children=auto_aim_marks)])
    f["TargetAutoAim"] = "TargetAutoAim"

    # --- Ammunition: its buy button clear of the reload button, also where the sniper post moves
    # that 180 units left.
    ammo = anchored(node("Ammo", (300, -160, 0), children=[
        node("BulletIcon", (0, 0, 0), [sprite("bullet_icon", 40, 40)]),
        # Wide enough for a gun's largest load and reserve ("205/1795") on one line.
        label("BulletNum", "0/0", (80, 0, 0), 24, width=150),
        button("BtnBullet", (0, -60, 0), (80, 50)),
        node("PosShowBuyBullet", (0, -20, 0)),
    ]), "BottomRight", (300, -160))
    f["bulletNum"] = "Ammo/BulletNum"
    f["bulletIcon"] = "Ammo/BulletIcon"
    f["bulletText"] = "Ammo/BulletNum"
    f["posShowBuyBullet"] = "Ammo/PosShowBuyBullet"
    notice = node("NoticeEmpty", (0, -80, 0), active=False, children=[label("Label", "Auto buy : off")])
    f["noticeEmpty"] = "NoticeEmpty"
    f["noticeEmptyLb"] = "NoticeEmpty/Label"

    # --- The right-hand button panel.
    fire_panel = node("FireBtnPanel", (540, -260, 0), children=[
        node("FireBtnBG", components=[sprite("fire_bg", 160, 160), {"type": "Renderer"}]),
        node("FireBtn", components=[sprite("fire", 150, 150), {"type": "UIBoxCollider", "fields": {"size": [150, 150, 0]}},
                                    {"type": "FireBtnEvent", "fields": {"target": ""}},
                                    {"type": "UIButtonMessage", "fields": {"target": "", "functionName": "OnClick"}}]),
        particles("PowFireEffect", size=2.0, active=False),
    ])
    # The right-hand buttons keep to the screen's right side.
    right = node("UIPanelStatic", children=[anchored(node("BTRightPanel", children=[
        button("BtnChangeGun", (560, -60, 0)),
        button("ReloadBtn", (420, -300, 0)),
        fire_panel,
        button("BtnZoom", (560, 60, 0), target="", function="BtnZoom"),
    ]), "Right", (0, 0))])
    f["UIPanelStatic_BTRightPanel"] = "UIPanelStatic/BTRightPanel"
    f["UIPanelStatic_BTRightPanel_BtnChangGun"] = "UIPanelStatic/BTRightPanel/BtnChangeGun"
    f["UIPanelStatic_BTRightPanel_BtnReloadGun"] = "UIPanelStatic/BTRightPanel/ReloadBtn"
    f["UIPanelStatic_BTRightPanel_FireBtnPanel"] = "UIPanelStatic/BTRightPanel/FireBtnPanel"
    f["btnChangeGun"] = "UIPanelStatic/BTRightPanel/BtnChangeGun"
    f["btnZoom"] = "UIPanelStatic/BTRightPanel/BtnZoom"
    f["btnFireBG"] = "UIPanelStatic/BTRightPanel/FireBtnPanel/FireBtnBG"
    f["powFireEffect"] = "UIPanelStatic/BTRightPanel/FireBtnPanel/PowFireEffect"

    # --- Consumables, their highlights and count effects.
    tween_alpha = {"type": "TweenAlpha", "fields": {"from": 1, "to": 0, "duration": 1.0}}
    consumables = anchored(node("Consumables", (-540, -260, 0), children=[
        # How many are left, at each button's lower right: a hidden button (the sniper post has
        # neither) takes its count with it.
        button("BtnAidKit", (0, 0, 0), children=[particles("AidEffect", size=1.5, active=False),
                                                 label("AidKitCount", "0", (32, -32, 0), 22)]),
        button("BtnGrenades", (110, 0, 0), children=[particles("GrenadeEffect", size=1.5, active=False),
                                                     label("GrenadesCount", "0", (32, -32, 0), 22)]),
        node("AidCountEffect", (0, 60, 0), [{"type": "UILabel", "fields": {"text": "-1"}}, tween_alpha], active=False),
        node("GrenadeCountEffect", (110, 60, 0), [{"type": "UILabel", "fields": {"text": "-1"}}, tween_alpha],
             active=False),
    ]), "BottomLeft", (-540, -260))
    f["txtAidKitCount"] = "Consumables/BtnAidKit/AidKitCount"
    f["txtGrenadesCount"] = "Consumables/BtnGrenades/GrenadesCount"
    f["btnAidKit"] = "Consumables/BtnAidKit"
    f["btnGrenades"] = "Consumables/BtnGrenades"
    f["btnAidEffect"] = "Consumables/BtnAidKit/AidEffect"
    f["btnGrenadeEffect"] = "Consumables/BtnGrenades/GrenadeEffect"
    f["aidCountEffect"] = "Consumables/AidCountEffect"
    f["grenadeCountEffect"] = "Consumables/GrenadeCountEffect"
    restore = node("RestoreHP", children=[
        node("Flash", components=[sprite("restore_hp", 1280, 720), FULL_SCREEN, tween_alpha], active=False)])
    f["tweealphRestoreHPOB"] = "RestoreHP"

    # --- Pause, stand-point switch, AR buttons, the special abilities.
    top_right = anchored(node("TopRight", (560, 320, 0), children=[
        button("IGMBtn", (0, 0, 0), (70, 70)),
        node("SwitchDir", (-100, 0, 0), children=[button("SwitchBtn", (0, 0, 0), (70, 70))]),
        button("BtnCapture", (-200, 0, 0), (70, 70), active=False),
    ]), "TopRight", (560, 320))
    f["obSwitchDir"] = "TopRight/SwitchDir"
    f["_btnCapture"] = "TopRight/BtnCapture"
    ar = node("AR", children=[
        button("BtnFireAR", (540, -100, 0), active=False),
        button("ResetBtn", (0, -300, 0), (120, 50), active=False),
    ])
    f["btnFireAR"] = "AR/BtnFireAR"
    f["btnResetAR"] = "AR/ResetBtn"
    # Each button's cool-down: the seconds left while it counts down.
    abilities = anchored(node("SpAb", (-300, -300, 0), children=[
        button("SpAbFireBtn", (0, 0, 0), (70, 70), [label("Cooldown", "", (0, 0, 0), 28, width=70)]),
        button("SpAbIceBtn", (80, 0, 0), (70, 70), [label("Cooldown", "", (0, 0, 0), 28, width=70)]),
        button("SpAbLightningBtn", (160, 0, 0), (70, 70), [label("Cooldown", "", (0, 0, 0), 28, width=70)]),
    ]), "BottomLeft", (-300, -300))

    # --- The scope view.
    # The scope keeps its round view; beyond 16:9 black curtains close the sides, and on a
    # taller screen (16:10) the top and the foot.
    scope = node("SniperZoom", active=False, children=[
        node("Scope", components=[sprite("scope", 1280, 720)]),
        node("CurtainLeft", (-640 - 400, 0, 0), [sprite("black", 800, 720)]),
        node("CurtainRight", (640 + 400, 0, 0), [sprite("black", 800, 720)]),
        node("CurtainTop", (0, 360 + 200, 0), [sprite("black", 2880, 400)]),
        node("CurtainBottom", (0, -360 - 200, 0), [sprite("black", 2880, 400)])])
    f["sniperZoom"] = "SniperZoom"
    zoom = anchored(node("ZoomSlider", (-560, 0, 0), [{"type": "ZoomSlider", "fields": {"zoomSide": "ZoomSlider/Side"}}],
                # The zoom it stands at, under the slider's bar (not on its fill).
                [label("Side", "x1", (0, -125, 0)),
                 node("SendSlider", components=[{"type": "UISlider", "fields": {"foregroundWidget": "ZoomSlider/SendSlider/Fore"}}],
                      children=[node("Fore", components=[sprite("slider_fore", 20, 200)])]),
                 node("ForeProgress", components=[sprite("slider_progress", 20, 200, 0.0)])]), "Left", (-560, 0))
    f["zoomSlider"] = "ZoomSlider"
    f["sendSlider"] = "ZoomSlider/SendSlider"
    f["spForeProgress"] = "ZoomSlider/ForeProgress"
    f["lsHideForSniperZoom"] = ["TargetPanel", "Consumables", "SpAb"]
    f["_hideObjsWhenCaptureUI"] = ["TopLeft", "TopRight", "UIPanelStatic"]

    # --- The rage ring.
    rage = node("Rage", (-400, -120, 0), children=[
        node("PowBar", components=[{"type": "QuadRadianAnim", "fields": {"length": 60, "height": 60, "value": 0}},
                                   {"type": "MeshFilter"}]),
        node("ThumbBar", children=[particles("ThumbEffect", (0, 60, 0), 0.8)]),
        button("BtnPow", (0, 0, 0), (120, 120), active=False),
        particles("PowEffect", size=2.5, active=False),
    ])
    f["powBar"] = "Rage/PowBar"
    f["thumbBarEffect"] = "Rage/ThumbBar"
    f["thumbEffect"] = "Rage/ThumbBar/ThumbEffect"
    f["goPow"] = "Rage/BtnPow"
    f["powEffect"] = "Rage/PowEffect"
    pow_panel = node("PowPanel", (0, -140, 0), children=[
        label("Minute", "00", (-60, 0, 0), 28), label("Second", "00", (0, 0, 0), 28),
        label("Milisecond", "00", (60, 0, 0), 20)])
    f["powPanel"] = "PowPanel"
    f["minuteTimePow"] = "PowPanel/Minute"
    f["secondTimePow"] = "PowPanel/Second"
    f["milisecondTimePow"] = "PowPanel/Milisecond"

    # --- Mission-progress and boss bars, alert, objective. The bars in the top middle are narrow
    # enough to keep clear of the health bar on a 4:3 tablet too.
    mission = bar("MissionProgress", (0, 320, 0), 300, thumb=True)
    f["missionProgress"] = "MissionProgress"
    wave_text = label("WaveText", "", (0, 286, 0), 18, width=400)
    boss = node("Boss", (0, 320, 0), active=False, children=[bar("BossHP", (0, 0, 0), 300), bar("BossAP", (0, -24, 0), 300)])
    for b in boss["children"]:
        for k, v in list(b["components"][0]["fields"].items()):
            b["components"][0]["fields"][k] = "Boss/" + v
    f["boss"] = "Boss"
    f["bossHP"] = "Boss/BossHP"
    f["bossAP"] = "Boss/BossAP"
    alert = label("Alert", "", (0, 100, 0), 32)
    f["alert"] = "Alert"
    # One line under the wave's count: a narrow box would wrap it up into the count.
    objective = label("ChallengeObjective", "", (0, 260, 0), 20, width=600)
    f["ChallengeObjective"] = "ChallengeObjective"

    # --- Endless panel and its wave-bonus dialog.
    # Endless mode's own wave count and rewards stand under the wave line, a gap apart from it,
    # over the low-health tip.
    endless = node("EndlessProcess", (0, 254, 0), [{"type": "EndlessProcessUI", "fields": {
        "lbWave": "EndlessProcess/Wave", "lbNumOfGold": "EndlessProcess/Rewards/Gold/Amount",
        "lbNumOfCash": "EndlessProcess/Rewards/Cash/Amount", "grRewardFirst": "EndlessProcess/Rewards",
        "goRewardGold": "EndlessProcess/Rewards/Gold", "goRewardCash": "EndlessProcess/Rewards/Cash",
        "goRewardBox": "EndlessProcess/Rewards/Box"}}], [
        label("Wave", "WAVE: 0"),
        # The next milestone's reward beside the wave's number, each amount after its picture (a
        # box when the reward is the reel's), above the reach of the radar's arrows (225 out).
        node("Rewards", (100, 0, 0), [{"type": "UIGrid", "fields": {"cellWidth": 120, "hideInactive": True}}], [
            node("Gold", children=[node("Icon", components=[sprite("icon_gold", 28, 28)]),
                                   label("Amount", "0", (45, 0, 0), width=60)]),
            node("Cash", children=[node("Icon", components=[sprite("icon_cash", 28, 28)]),
                                   label("Amount", "0", (45, 0, 0), width=60)]),
            node("Box", children=[node("Icon", components=[sprite("gift_box", 30, 30)])], active=False)]),
    ], active=False)
    f["endlessProcess"] = "EndlessProcess"
    # Shown by its scale: the battle's start shrinks it to nothing and a bonus brings it up (its reel
    # turns in its own frame step, so it stays active).
    wave_bonus = node("WaveBonusDialog", components=[{"type": "WaveBonusDialog"}], scale=(0, 0, 0))
    f["waveBonusDialog"] = "WaveBonusDialog"

    # --- Crossbow score, AR parts, immortality.
    crossbow = node("SpecialWeaponChallengeScore", (0, 240, 0), active=False, children=[
        label("Score", "", (0, 0, 0), 24), node("Icon", components=[sprite("score_icon", 40, 40)])])
    f["goSpecialWeaponChallengeScore"] = "SpecialWeaponChallengeScore"
    f["lbSpecialWeaponChallengeScore"] = "SpecialWeaponChallengeScore/Score"
    f["SpecialWeaponChallengeScoreIcon"] = "SpecialWeaponChallengeScore/Icon"
    ar_score = node("ARScore", (0, 300, 0), active=False, children=[label("Score", "0")])
    f["ARScore"] = "ARScore"
    # The AR missions' plane-scanning bar: hidden until an AR mission's HUD shows it.
    scanning = node("Scanning", (0, -200, 0), active=False, children=[
        node("ScanningProgress", components=[{"type": "UIProgressBar", "fields": {
            "foregroundWidget": "Scanning/ScanningProgress/Fore"}}],
             children=[node("Fore", components=[sprite("scan_fore", 300, 16),
                                               {"type": "TweenColor", "enabled": False,
                                                "fields": {"from": [1, 1, 1, 1], "to": [0, 1, 0, 1],
                                                           "duration": 0.5, "style": 2}}])]),
        label("ScanningText", "", (0, 30, 0))])
    f["ScanningProgress"] = "Scanning/ScanningProgress"
    f["ScanningText"] = "Scanning/ScanningText"
    countdown = node("DetectPlaneCountdown", (0, 150, 0), active=False, children=[
        label("Minute", "01", (-30, 0, 0)), label("Second", "00", (30, 0, 0)),
        node("Hint2", (0, -40, 0), [{"type": "UILabel", "fields": {"text": ""}},
                                    {"type": "TweenScale", "enabled": False,
                                     "fields": {"from": [0, 0, 0], "to": [1, 1, 1], "duration": 0.3}}])])
    f["DetectPlaneCountdown"] = "DetectPlaneCountdown"
    f["DetectPlaneCountdown_Minute"] = "DetectPlaneCountdown/Minute"
    f["DetectPlaneCountdown_Second"] = "DetectPlaneCountdown/Second"
    # The auto-aim gun's crosshairs: one copy of "Crosshair" per zombie it locks on.
    crosshairs = node("TargetCrosshairs", active=False, children=[
        node("Crosshair", active=False, components=[
            {"type": "AutoTargetCrosshair", "fields": {"crosshair": "TargetCrosshairs/Crosshair/Cross"}}],
             children=[node("Cross", components=[sprite("autoaim_crosshair", 80, 80)])])])
    f["targetCrosshairParent"] = "TargetCrosshairs"
    f["ObjsToHideInARBattle"] = ["Consumables", "SpAb", "UIPanelStatic/BTRightPanel/BtnChangeGun"]
    immortal = node("Immortal", children=[
        node("ImmortalEff", components=[sprite("immortal", 200, 200)], active=False),
        node("ImmortalEffBg", components=[sprite("immortal_bg", 1280, 720), FULL_SCREEN], active=False)])
    f["immortalEff"] = "Immortal/ImmortalEff"
    f["immortalEffBg"] = "Immortal/ImmortalEffBg"

    # --- The developer panel: its buttons count only under this panel, by their names; each says
    # what it does. Two rows of plain buttons fit the 960 units a 4:3 tablet shows, under the wave
    # counter and over the kill counter.
    dev_buttons_captions = [
        ("BtnAuto", "AUTO"), ("BtnCameraAnim", "CAMERA"), ("BtnLight", "LIGHT"), ("BtnEndlessNextWave", "NEXT WAVE"),
        ("BtnEndlessNextReward", "LAST WAVE"), ("BtnEndlessRewardBoostCheat", "Boost OFF"), ("BtnMinus", "-1 ZOMBIE"),
        ("BtnCheatPow", "RAGE"), ("BtnCheatWin", "WIN"), ("RightBtn", "WIN, STEP"), ("LeftBtn", "LOSE, STEP"),
        ("UpBtn", "CLEAR DATA"), ("DownBtn", "STEP BACK"), ("BtnPlayerSetting", "PLAYER"),
        ("BtnMovingSetting", "MOVING"), ("BtnShowHideSetting", "SHOW/HIDE"), ("BtnSpawnZombie", "QUALITY")]
    dev_buttons = []
    for i, (n, caption) in enumerate(dev_buttons_captions):
        row, column = divmod(i, 9)
        if n == "BtnAuto":
            kids = [label("Label", caption, (0, 8, 0), 14, width=96), label("Status", "OFF", (0, -9, 0), 13, width=96)]
        else:
            kids = [label("Label", caption, size=14, width=96)]
        dev_buttons.append(button(n, (-424 + 106 * column, -46 * row, 0), (100, 40), kids, picture="dev_button"))
    cheat = node("CheatPanel", (0, 246, 0), children=dev_buttons, active=False)
    f["cheatPanel"] = "CheatPanel"

    # --- Floating damage numbers.
    number = node("DamageNumber", active=False, components=[
        {"type": "ShowDamage", "fields": {"textMesh": "ShowDamage/DamageNumber", "timeHide": 1.0,
                                          "scaleCurve": [[0, 1], [1, 1.4]], "alphaCurve": [[0, 1], [1, 0]]}},
        {"type": "UILabel", "fields": {"text": "", "fontSize": 24}}])
    damage = node("ShowDamage", components=[
        {"type": "SpawnPool", "fields": {"poolName": "ShowDamage"}},
        {"type": "ShowDamageController", "fields": {"pool": "ShowDamage", "damage": "ShowDamage/DamageNumber",
                                                    "colorNormal": [1, 1, 1, 1], "colorCrit": [1, 0.2, 0.1, 1],
                                                    "scaleCrit": 1.5}}], children=[number])

    f["anchorRoot1"] = "TopLeft"
    f["anchorRoot2"] = "TopRight"
    f["effectBehitVenom"] = "Effects/EF_BehitVenom"
    f["effectBehitToad"] = "Effects/EF_BehitToad"

    children = [top_left, top_right, low_hp, target_panel, auto_aim, ammo, notice, right, consumables, restore, ar,
                abilities, scope, zoom, rage, pow_panel, mission, boss, alert, objective, endless, wave_bonus, crossbow,
                ar_score, scanning, countdown, crosshairs, immortal, cheat, damage, wave_text]
    return {"name": "MainUI", "layer": UI,
            "components": [{"type": "UIPanel", "fields": {"depth": 50}}, {"type": "MainUIEvent", "fields": f},
                           {"type": "HudReadout", "fields": {
                               "hpLabel": "TopLeft/HPText", "waveLabel": "WaveText",
                               "cooldownLabels": ["SpAb/%s/Cooldown" % n for n in
                                                  ("SpAbFireBtn", "SpAbIceBtn", "SpAbLightningBtn")]}},
                           {"type": "AutoAimTargeting", "fields": {
                               "autoTargetCrosshair": [f"TargetAutoAim/Crosshairs/Crosshair{i}"
                                                       for i in range(AUTO_AIM_MARKS)],
                               "targetCrosshairTemplate": "TargetCrosshairs/Crosshair",
                               "targetCrosshairParent": "TargetCrosshairs"}}],
            "children": children}


def rada_template():
    arrow = node("Arrow", active=False, components=[
        {"type": "RadaObjectController", "fields": {"image": "Arrow/Image", "minDistance": 2.5}}],
        # The arrows turn on a ring inside the top bars: one pointing up stays clear of the wave's
        # bar, its count and the challenge's objective under them.
        children=[node("Image", (0, 225, 0), [sprite("radar_arrow", 40, 40)])])
    return {"name": "Rada", "layer": UI, "components": [
        {"type": "UIPanel", "fields": {"depth": 40}},
        {"type": "SpawnPool", "fields": {"poolName": "Rada"}},
        {"type": "Rada", "fields": {"radaPool": "", "itemPrefab": "Arrow"}}], "children": [arrow]}


def wave_completed_template():
    return {"name": "GuiWaveCompleted", "layer": UI, "components": [
        {"type": "UIPanel", "fields": {"depth": 150}},
        {"type": "GuiWaveCompletedEvent", "fields": {"txtWaveCompleted": "Text"}}],
        "children": [label("Text", "WAVE COMPLETED !", (0, 100, 0), 40)]}


def spawn_zombie_template():
    def toggle(name, x):
        return node(name, (x, 0, 0), [sprite(name, 120, 50), {"type": "UIToggle"},
                                      {"type": "UIBoxCollider", "fields": {"size": [120, 50, 0]}},
                                      {"type": "UIButtonMessage", "fields": {"target": "", "functionName": "OnClick"}}],
                    [label("Label", name)])
    return {"name": "GuiSpawnZombie", "layer": UI, "components": [
        {"type": "UIPanel", "fields": {"depth": 260}},
        {"type": "GuiSpawnZombieEvent", "fields": {
            "txtAmount": "Amount", "txtZombieType": "ZombieType", "cbHighPoly": "HighPoly",
            "cbMidPoly": "MidPoly", "cbLowPoly": "LowPoly"}}],
        "children": [label("Amount", "", (0, 150, 0)), label("ZombieType", "", (0, 110, 0)),
                     toggle("HighPoly", -150), toggle("MidPoly", 0), toggle("LowPoly", 150),
                     button("BtnOK", (0, -120, 0), (160, 60), [label("Label", "OK")])]}


def hp_bar_template():
    def one(name, active):
        path = name
        return node(name, active=active, components=[{"type": "MyProgressBar", "fields": {
            "back": f"{path}/Back", "fore": f"{path}/Fore"}}],
            children=[node("Back", components=[sprite("hp_back", 80, 8)]),
                      node("Fore", components=[sprite("hp_fore", 80, 8)])])
    return {"name": "HPBarZB", "layer": UI, "components": [
        {"type": "HealthBar", "fields": {"zombieHP": "ZombieHP", "hatHP": "HatHP", "shieldHP": "ShieldHP"}},
        {"type": "DestroyThisTimed", "fields": {"outControl": True}}],
        "children": [one("ZombieHP", True), one("HatHP", False), one("ShieldHP", False)]}


def splash_template(name, lifetime):
    """A poison splash over the crosshair: one burst that fades by itself. The copies the HUD has the
    effect pool make ahead come out where the template stands, and burst there: far under the
    battle's ground, out of sight. A hit puts one into the crosshair panel, on its centre, where it is
    drawn with the battle screen and sized in its units: a green smear over the middle of the view."""
    size = 320.0
    return {"name": name, "layer": UI, "transform": {"position": [0, -1000, 0]}, "components": [
        {"type": "ParticleSystem", "fields": {"emissionCount": 1, "startLifetime": lifetime, "startSize": size,
                                              "startColor": [0.3, 0.9, 0.2, 0.7]}},
        # The hit splash's own player: its placement and turn by the side that was hit.
        {"type": "SEF_PlayerBehit_01", "fields": {"MainPar": "", "MainParO": "", "ParSize": size}},
        {"type": "DestroyThisTimed", "fields": {"destroyTime": lifetime}}]}


def write(path, data):
    full = os.path.join(ROOT, "content", path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as out:
        json.dump(data, out, indent=1)
        out.write("\n")


def main():
    write("Prefab/UI/HUD/MainUI", hud_template())
    write("Prefab/UI/HUD/Rada", rada_template())
    write("Prefab/UI/HUD/GuiWaveCompleted", wave_completed_template())
    write("Prefab/UI/HUD/GuiSpawnZombie", spawn_zombie_template())
    write("Prefab/UI/HPBarZB", hp_bar_template())
    write("Effects/EF_BehitVenom", splash_template("EF_BehitVenom", 5.0))
    write("Effects/EF_BehitToad", splash_template("EF_BehitToad", 2.0))


if __name__ == "__main__":
    main()

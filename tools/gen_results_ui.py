#!/usr/bin/env python3
"""Writes the results subsystem's templates: the results screen (UIResult) and its two reward row
templates, the gift-code dialog, the casino (TimingGift) with its prize row, the endless wave bonus
panel with its reel item, and the box opening screen."""
import json
import os

# A button that also answers the back key.
BACK_KEY = {"type": "BackHWMine"}
# Stretched to the whole screen, whatever its shape.
FULL_SCREEN = {"type": "UIStretch", "fields": {"style": 3}}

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


def touch_blocker(dim):
    """A screen-wide collider behind a screen's content, its first child: taps beside the buttons
    stop at the screen instead of reaching the one under it. `dim` also darkens what shows beside
    the screen (a wide phone's sides), drawn under everything of the screen's own."""
    shade = [sprite("black_overlay", 4000, 4000, 0)] if dim else []
    return node("0TouchBlocker", components=shade + [{"type": "UIBoxCollider", "fields": {"size": [4000, 4000, 0]}}])


def button(method, w, h, center=None):
    collider = {"size": [w, h, 0]}
    if center:
        collider["center"] = [center[0], center[1], 0]
    return [{"type": "UIBoxCollider", "fields": collider},
            {"type": "UIButton", "fields": {"onClick": [{"target": "", "method": method}]}}]


def counter(name, title, y):
    return node(name, (0, y, 0), children=[
        node("Title", (-150, 0, 0), [label(title, 22)]),
        node("Value", (150, 0, 0), [label("0", 22, 200)]),
    ])


def screen():
    main = node("Main", components=[{"type": "TweenPosition", "enabled": False, "fields": {
        "from": [-6, 0, 0], "to": [6, 0, 0], "duration": 0.05, "style": 2}}], children=[
        node("Title", (0, 250, 0), [label("MISSION COMPLETE", 40, 600),
                                    {"type": "TweenScale", "enabled": False,
                                     "fields": {"from": [2, 2, 1], "to": [1, 1, 1], "duration": 0.3}},
                                    {"type": "TweenAlpha", "enabled": False,
                                     "fields": {"from": 0, "to": 1, "duration": 0.5}}]),
        node("TitleShadow", (2, 248, 0), [label("", 40, 600, 4)], active=False),
        node("TitleHighlight", (0, 250, 0), [label("", 40, 600, 6),
                                             {"type": "TweenAlpha", "enabled": False,
                                              "fields": {"from": 1, "to": 0.75, "duration": 0.25}}],
             active=False),
        node("TitleBurst", (0, 250, -5), [{"type": "ParticleSystem", "fields": {
            "duration": 0.5, "loop": False, "playOnEnable": False}}]),
        node("Level", (0, 200, 0), [label("", 24)]),
        node("Mission", (0, 170, 0), [label("MISSION", 24)]),
        node("Xp", (0, 140, 0), [label("", 22)]),
        node("NewRecord", (260, 100, 0), [label("NEW", 18, 80)], active=False),
        counter("ZBKill", "ZOMBIES KILLED", 100),
        counter("HeadShot", "HEADSHOT BONUS", 60),
        counter("Combo", "COMBO KILL BONUS", 20),
        node("Line", (0, -10, 0), [sprite("line", 600, 2)]),
        # The wear of the gun fired most: picture, bar, time until cool and damage lost. The gun's
        # picture carries its name, so no label repeats it.
        # It keeps its distance from the screen's right side (190 on a 16:9 screen), so that a
        # narrower screen shows it whole.
        node("GunWear", (450, 60, 0), [{"type": "OverHeatUIControl", "fields": {
            "picSprite": "Main/GunWear/Pic", "progressOH": "Main/GunWear/Bar",
            "timeLB": "Main/GunWear/Time", "lbPercentDecr": "Main/GunWear/Loss"}},
            {"type": "UIAnchor", "fields": {"side": 5, "pixelOffset": [-190, 60]}}], children=[
            node("Pic", (0, 40, 0), [sprite("", 160, 64)]),
            node("Back", (0, -16, 0), [sprite("bar_back", 160, 12, 4)]),
            node("Bar", (0, -16, 0), [sprite("bar_fore", 160, 12, 5)]),
            node("Time", (0, -40, 0), [label("", 16, 200)]),
            node("Loss", (0, -64, 0), [label("", 16, 200)]),
        ]),
        node("Lucky", (0, -230, 0), children=[
            # The total-reward line sits in a clipped view 355 wide; when it is wider, the bar
            # under it sweeps it end to end and back.
            node("TotalRewardView", (0, 0, 0), [
                {"type": "UIPanel", "fields": {"depth": 201, "clipping": 2, "baseClipRegion": [0, 0, 355, 90]}},
                {"type": "UIScrollView", "fields": {"movement": 0, "horizontalScrollBar": "Main/Lucky/TotalRewardBar"}}],
                children=[node("TotalReward", (0, 0, 0))]),
            node("TotalRewardBar", (0, -50, 0), [
                {"type": "UIProgressBar", "fields": {}},
                {"type": "ControlResult_Scroll", "fields": {
                    "ItemList": "Main/Lucky/TotalRewardView/TotalReward", "ItemShowMax": 0, "result": "",
                    "TotalResult": True}}]),
            # The picked-up gifts and the wave bonus stand in lines centred on the screen, however
            # many there are.
            node("Bonus", (0, 80, 0), [{"type": "UIGrid", "fields": {"cellWidth": 140, "cellHeight": 60,
                                                                    "pivot": 4}}]),
            node("WaveBonus", (0, 40, 0), children=[
                node("List", (0, 0, 0), [{"type": "UIGrid", "fields": {"cellWidth": 140, "cellHeight": 60,
                                                                      "pivot": 4}}]),
            ]),
            node("Line6", (0, 20, 0), [sprite("line", 600, 2)]),
        ]),
        # The video button stays folded away (scale 0) until the battle has a video offer.
        node("BtnVideo", (0, -80, 0), [sprite("btn_video", 220, 60)] + button("DoubleRewardClick", 220, 60),
             children=[node("Label", (0, 0, 0), [label("x2 REWARDS", 22, 200, 6)])], scale=(0, 0, 0)),
        # The endless run's share and ranking buttons stand either side of the continue button
        # (400 wide), clear of it.
        node("BtnShareFacebook", (-320, -300, 0), [sprite("btn_fb", 160, 50)] + button("Sharefacebook", 160, 50),
             scale=(0, 0, 0)),
        node("BtnLeaderBoard", (320, -300, 0), [sprite("btn_lb", 160, 50)] + button("Leaderboard", 160, 50),
             scale=(0, 0, 0)),
        # A tap anywhere on the screen continues: the button's touch area is the whole screen (the
        # widest's too), centred on it, under the other buttons.
        node("BtnQuit", (0, -320, 0), [sprite("btn_quit", 400, 50)] + button("OnCloseClick", 4000, 720, (0, 320)) +
             [BACK_KEY],
             children=[node("Label", (0, 0, 0), [label("TOUCH TO CONTINUE", 22, 380, 6)])], active=False),
        node("CrossbowResult", (0, 0, 0), active=False),
        node("VideoPopup", (0, 0, 0), [sprite("popup_bg", 600, 360, 20), {"type": "EndBattleVideoAdsPopup", "fields": {
            "lbTitle": "Main/VideoPopup/Title", "lbDescription": "Main/VideoPopup/Description",
            "lbButton": "Main/VideoPopup/Watch/Label", "lbGold": "Main/VideoPopup/Gold/Value",
            "lbCash": "Main/VideoPopup/Cash/Value", "goGold": "Main/VideoPopup/Gold",
            "goCash": "Main/VideoPopup/Cash"}}], active=False, children=[
            # Over the results, which it dims and keeps its taps from (their continue takes a
            # tap anywhere).
            node("0Dim", components=[sprite("black_overlay", 4000, 4000, 19),
                                     {"type": "UIBoxCollider", "fields": {"size": [4000, 4000, 0]}}]),
            node("Title", (0, 140, 0), [label("", 30, 520, 22)]),
            node("Description", (0, 80, 0), [label("", 20, 520, 22)]),
            node("Gold", (-100, 10, 0), children=[node("Icon", (-40, 0, 0), [sprite("Icon_Gold1", 40, 40, 22)]),
                                                  node("Value", (30, 0, 0), [label("0", 24, 120, 22)])]),
            node("Cash", (100, 10, 0), children=[node("Icon", (-40, 0, 0), [sprite("Icon_Money1", 40, 40, 22)]),
                                                 node("Value", (30, 0, 0), [label("0", 24, 120, 22)])]),
            node("Watch", (100, -120, 0), [sprite("btn_watch", 180, 60, 21),
                                           {"type": "UIBoxCollider", "fields": {"size": [180, 60, 0]}},
                                           {"type": "UIButton", "fields": {"onClick": [
                                               {"target": "Main/VideoPopup", "method": "OnWatchVideoClick"}]}}],
                 children=[node("Label", (0, 0, 0), [label("YEAH!", 22, 170, 23)])]),
            node("Close", (270, 150, 0), [sprite("btn_close", 44, 44, 21),
                                          {"type": "UIBoxCollider", "fields": {"size": [44, 44, 0]}},
                                          {"type": "UIButton", "fields": {"onClick": [
                                              {"target": "Main/VideoPopup", "method": "OnCloseClick"}]}},
                                          BACK_KEY]),
            node("CheckBox", (-180, -120, 0), [sprite("checkbox", 40, 40, 21)] + button("CheckNotShowRewardClick", 40, 40),
                 children=[node("Tick", (0, 0, 0), [sprite("tick", 40, 40, 22)], active=False)]),
        ]),
    ])
    fields = {
        "lbtitle": "Main/Title", "lbLevel": "Main/Level", "lbMission": "Main/Mission", "lbXp": "Main/Xp",
        "lbZBKillTitle_New": "Main/NewRecord", "lbZBKillTitle": "Main/ZBKill/Title", "lbZBKill": "Main/ZBKill/Value",
        "lbHS": "Main/HeadShot/Value", "lbCKB": "Main/Combo/Value", "lbAdsReward": "Main/BtnVideo/Label",
        "listLuckyItem": "Main/Lucky/TotalRewardView/TotalReward", "listBonusItem": "Main/Lucky/Bonus",
        "listWaveBonusItem": "Main/Lucky/WaveBonus/List", "goWaveBonus": "Main/Lucky/WaveBonus",
        "goLine6": "Main/Lucky/Line6", "gunWear": "Main/GunWear", "goLine": "Main/Line", "luckyGO": "Main/Lucky",
        "goCheckIconDoNotShowToday": "Main/VideoPopup/CheckBox/Tick", "goMain": "Main", "goWin": "Win",
        "goLos": "Lose", "goBtnShareFacebook": "Main/BtnShareFacebook", "goBtnLeaderBoard": "Main/BtnLeaderBoard",
        "goBtnQuit": "Main/BtnQuit", "lbBtnQuit": "Main/BtnQuit/Label", "goCrossbowResult": "Main/CrossbowResult",
        "endBattleVideoPopup": "Main/VideoPopup", "lbtitle_Shadow": "Main/TitleShadow",
        "lbtitle_Highlight": "Main/TitleHighlight", "goCrossbowResultItem": "Main/CrossbowResult",
        "btnVideoTweener": "Main/BtnVideo",
        "resultEffectTweenScaleTitle": "Main/Title", "resultEffectTweenAlphaTitle": "Main/Title",
        "resultEffectTweenPositionContent": "Main", "resultEffectParticle": "Main/TitleBurst",
    }
    root = node("UIResult", components=[{"type": "UIPanel", "fields": {"depth": 200}},
                                        {"type": "ControlResult", "fields": fields}],
                children=[
                    # Taps beside the results' buttons stop here instead of reaching the battle's
                    # controls under them, and the battle beside the results (a wide phone's) dims.
                    touch_blocker(dim=True),
                    # The panel is the whole screen on every shape, so the gun's wear, which keeps to
                    # the screen's right side, stands inside its frame.
                    node("Background", components=[sprite("popup_bg", 1280, 720, 1), FULL_SCREEN]),
                    node("Win", active=False, children=[node("Label", (0, 300, 0), [label("VICTORY", 34, 500)])]),
                    node("Lose", active=False, children=[node("Label", (0, 300, 0), [label("DEFEAT", 34, 500)])]),
                    main,
                ])
    del root["transform"]
    return root


def row(name, total):
    # The total row lines its number and icon up itself; a bonus row's number ends left of its
    # icon (right-aligned), so that rows side by side in their grid stay apart.
    value = label("0", 24, 120)
    value_at = (0, 0, 0)
    if total:
        # The amount starts at the row's left end and is as wide as its digits, so that the icon
        # the row lines up after it stands right beside them.
        value["fields"].update({"pivot": 3, "overflowMethod": 2})
    else:
        value["fields"].update({"width": 90, "alignment": 3})
        value_at = (-25, 0, 0)
    children = [node("value", value_at, [value]),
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
            # Taps beside the dialog stop here instead of reaching the map's buttons under it.
            touch_blocker(dim=True),
            node("Popup", components=[sprite("popup_bg", 640, 360, 1)]),
            # The dialog says what it asks for: its OK shows only once something is typed.
            node("Title", (0, 125, 0), [label("GIFT CODE", 30, 560, 3)]),
            node("Input", (0, 40, 0), [sprite("input_bg", 420, 60, 2), {"type": "UIInput", "fields": {}}],
                 children=[node("Label", (0, 0, 0), [label("", 24, 400)])]),
            node("BtnOK", (120, -100, 0), [sprite("btn_ok", 180, 60)] + button("BtnOKClick", 180, 60)),
            node("BtnCancel", (-120, -100, 0), [sprite("btn_cancel", 180, 60)] + button("BtnCancelClick", 180, 60) +
                 [BACK_KEY]),
        ])
    del root["transform"]
    return root


def casino():
    """The casino: three wheels side by side, each a vertical strip of prize rows in a grid whose
    local offset scrolls, with its light, its free, gold and video buttons and a decorative bar."""
    f = {"itemsPos": [], "btnFreeSpin": [], "btnGoldSpin": [], "btnVideoSpin": [], "sprLight": [],
         "labelFreeSpin": [], "labelVideoSpin": [], "processBar": []}
    wheels = []
    for w in range(3):
        x = (w - 1) * 300
        name = "Wheel%d" % (w + 1)
        base = "PanelItems/" + name
        wheels.append(node(name, (x, 40, 0), children=[
            node("Frame", (0, -100, 0), [sprite("casino_frame", 240, 320, 2)]),
            # The reel's rows scroll through a window the size of the frame's inside: what is
            # above or below it is clipped away.
            node("Window", (0, 0, 0), [{"type": "UIPanel", "fields": {
                "depth": 151, "clipping": 2, "baseClipRegion": [0, -100, 230, 300]}}], children=[
                node("Grid", (0, 0, 0), [{"type": "UIGrid", "fields": {"arrangement": 1, "cellWidth": 200,
                                                                      "cellHeight": 100, "pivot": 1}}])]),
            # Just left of the frame, pointing at the middle row: the prize the wheel stops on.
            node("Pointer", (-130, -100, 0), [sprite("casino_pointer", 24, 24, 6)]),
            node("Light", (0, -100, 0), [sprite("casino_light", 230, 110, 7)], active=False, children=[
                node("Glow", components=[sprite("casino_glow", 230, 110, 8),
                                         {"type": "TweenScale", "fields": {"from": [0.9, 0.9, 1], "to": [1.1, 1.1, 1],
                                                                           "duration": 0.4, "style": 2}}])]),
            node("btnFreeSpin%d" % (w + 1), (0, -300, 0), [sprite("btn_green", 200, 60)] + button("OnClick", 200, 60),
                 # The word, and beside it the free spins the wheel holds ("(1/1)").
                 children=[node("Caption", (-45, 0, 0), [label("FREE", 22, 90, 6)]),
                           node("Label", (45, 0, 0), [label("(1/1)", 22, 90, 6)])]),
            node("btnGoldSpin%d" % (w + 1), (0, -300, 0), [sprite("btn_gold", 200, 60)] + button("OnClick", 200, 60),
                 active=False, children=[node("cost", (30, 0, 0), [label("3", 22, 80, 6)]),
                                         node("Icon", (-40, 0, 0), [sprite("icon_gold", 32, 32, 6)])]),
            node("btnVideoSpin%d" % (w + 1), (0, -370, 0), [sprite("btn_video", 200, 50)] + button("OnClick", 200, 50),
                 children=[node("Label", (0, 0, 0), [label("", 20, 190, 6)])]),
            node("Bar", (0, 200, 0), [{"type": "UIProgressBar",
                                       "fields": {"foregroundWidget": base + "/Bar/Fore"}}],
                 children=[node("Fore", components=[sprite("casino_bar", 200, 12, 4)])]),
        ]))
        f["itemsPos"].append(base + "/Window/Grid")
        f["btnFreeSpin"].append("%s/btnFreeSpin%d" % (base, w + 1))
        f["btnGoldSpin"].append("%s/btnGoldSpin%d" % (base, w + 1))
        f["btnVideoSpin"].append("%s/btnVideoSpin%d" % (base, w + 1))
        f["sprLight"].append(base + "/Light")
        f["labelFreeSpin"].append("%s/btnFreeSpin%d/Label" % (base, w + 1))
        f["labelVideoSpin"].append("%s/btnVideoSpin%d/Label" % (base, w + 1))
        f["processBar"].append(base + "/Bar")
    # Speed factors: the start over time, the slowing over its fraction, the end over time.
    f["curveStart"] = [[0, 0.2, 0, 2], [0.4, 1, 2, 0]]
    f["curveDown"] = [[0, 1, 0, -1], [1, 0, -1, 0]]
    f["curveEnd"] = [[0, 1, 0, -3], [0.3, 0, -3, 0]]

    # The game puts each milestone's number above the bar where its count of spins falls; each
    # milestone's reward and claim button stand under that place (the milestones' table is read
    # here for it).
    with open(os.path.join(os.path.dirname(__file__), "..", "content", "Config", "TimingGift", "TimingGiftBonusRulev2.txt")) as rules:
        spins = [int(line.split("\t")[0]) for line in rules.read().splitlines()[1:] if line.strip()]
    milestones = []
    for k in (1, 2, 3):
        x = round(spins[k - 1] / max(spins) * 450 - 235)
        milestones += [
            node("labelMilestone0%d" % k, (0, 40, 0), [label(str(k * 10), 20, 80, 23)]),
            node("iconRewardMilestone0%d" % k, (x, -40, 0), [sprite("icon_cash", 48, 48, 23)]),
            node("labelRewardMilestone0%d" % k, (x, -80, 0), [label("0", 20, 100, 23)]),
            node("btnClaim0%d" % k, (x, -130, 0),
                 [sprite("btn_gray", 120, 44, 23)] + button("OnClaimMilestoneReward0%d" % k, 120, 44),
                 children=[node("labelClaim0%d" % k, (0, 0, 0), [label("", 18, 110, 24)])]),
        ]
    # The milestones' popup is a panel of its own above the wheels' windows (their panel draws
    # over the screen's), dimming the casino and keeping the taps off the spin buttons under it.
    popup = node("PopupProgressBonusSpin", (0, 0, -10), [{"type": "UIPanel", "fields": {"depth": 160}},
                                                         sprite("popup_bg", 640, 420, 20)], active=False, children=[
        touch_blocker(dim=True),
        node("Title", (0, 170, 0), [label("SPIN REWARDS", 28, 500, 23)]),
        node("Caption", (0, 130, 0), [label("", 18, 560, 23)]),
        node("Progress", (0, 0, 0), [{"type": "UIProgressBar", "fields": {
            "foregroundWidget": "PopupProgressBonusSpin/Progress/Fore"}}],
             children=[node("Back", components=[sprite("level_bar_bg", 450, 16, 21)]),
                       node("Fore", components=[sprite("casino_bar", 450, 16, 22)])]),
        node("BtnClose", (290, 190, 0), [sprite("btn_close", 50, 50, 23)] + button("OnHideSpinInfo", 50, 50) +
             [BACK_KEY]),
    ] + milestones)
    for k in (1, 2, 3):
        f["labelMilestone0%d" % k] = "PopupProgressBonusSpin/labelMilestone0%d" % k
        f["iconRewardMilestone0%d" % k] = "PopupProgressBonusSpin/iconRewardMilestone0%d" % k
        f["labelRewardMilestone0%d" % k] = "PopupProgressBonusSpin/labelRewardMilestone0%d" % k
        f["btnClaim0%d" % k] = "PopupProgressBonusSpin/btnClaim0%d" % k
        f["labelClaim0%d" % k] = "PopupProgressBonusSpin/btnClaim0%d/labelClaim0%d" % (k, k)
    f.update({
        "popupProgressBonusSpin": "PopupProgressBonusSpin", "progressSpin": "PopupProgressBonusSpin/Progress",
        "rewardTitle": "PopupProgressBonusSpin/Title", "rewardCaption": "PopupProgressBonusSpin/Caption",
        "notifyButton": "BtnSpinInfo", "notifyNumber": "BtnSpinInfo/NotifyNumber",
        "NextFree_Timer": "NextFree_Timer", "title": "Title", "exitBtn": "ExitHolder/btnExit", "panelItems": "PanelItems",
        "timmingGiftPanel": "TimmingGiftPanel", "timmingGiftPanel_BG_1": "TimmingGiftPanel/BG_1",
        "timmingGiftPanel_BG_2": "TimmingGiftPanel/BG_2", "timmingGiftPanel_BG_3": "TimmingGiftPanel/BG_3",
        "timmingGiftPanel_Border": "TimmingGiftPanel/Border", "timmingGiftPanel_Button": "TimmingGiftPanel/Button",
    })
    root = node("TimingGift", components=[{"type": "UIPanel", "fields": {"depth": 150}},
                                          {"type": "ControlTimingGift", "fields": f}],
                children=[
                    # Taps beside the casino's buttons stop here instead of reaching the map under it,
                    # and the map beside the casino (a wide phone's) dims.
                    touch_blocker(dim=True),
                    node("TimmingGiftPanel", children=[
                        node("BG_1", components=[sprite("casino_bg1", 1280, 720, 1), FULL_SCREEN]),
                        node("BG_2", components=[sprite("casino_bg2", 1000, 600, 1)]),
                        node("BG_3", components=[sprite("casino_bg3", 960, 560, 1)]),
                        node("Border", components=[sprite("casino_border", 980, 580, 2)]),
                        node("Button", (0, -312, 0), [sprite("casino_buttons", 960, 90, 2)]),
                        # A sparkle over the wheels that flares up again every few seconds: one soft
                        # golden glow, which fades as it lives.
                        node("Sparkle", (0, 240, 0), [
                            {"type": "ParticleSystem", "fields": {"emissionCount": 1, "startLifetime": 0.8,
                                                                  "startSize": 160.0,
                                                                  "startColor": [1.0, 0.85, 0.4, 0.45]}},
                            {"type": "PlayParticle", "fields": {"delayFrom": 2.5, "delayTo": 7.5}}]),
                    ]),
                    node("Title", (0, 320, 0), [label("CASINO", 36, 400)]),
                    # The 4:3 layout puts the close button at (29, 287) in its holder, shrunk, and
                    # the wheels' panel at 20: the holder keeps the button at the top right and the
                    # wheels stand 40 up in the panel, as a 16:9 screen has them.
                    node("ExitHolder", (391, 33, 0), children=[
                        node("btnExit", (189, 287, 0), [sprite("btn_close", 60, 60)] + button("OnClick", 60, 60) +
                             [BACK_KEY])]),
                    node("PanelItems", (0, 20, 0), children=wheels),
                    node("NextFree_Timer", (0, 280, 0), children=[
                        node("Caption", (-80, 0, 0), [label("NEXT FREE SPIN", 18, 200)]),
                        node("Time", (80, 0, 0), [label("", 18, 120)])]),
                    # The spin rules' button keeps to the top left corner (a 4:3 tablet's is at x -480).
                    node("BtnSpinInfo", (-560, 320, 0), [sprite("btn_info", 60, 60)] + button("OnShowSpinInfo", 60, 60)
                         + [{"type": "UIAnchor", "fields": {"side": 2, "pixelOffset": [80, -40]}}],
                         children=[node("NotifyNumber", (24, 24, 0), [label("0", 16, 30, 7)], active=False)]),
                    popup,
                ])
    del root["transform"]
    return root


def casino_row():
    root = node("TimingGiftItem", components=[{"type": "ControlTimingGiftItem", "fields": {
        "amount": "Amount", "icon": "Icon", "border": "Border"}}], children=[
        node("Border", components=[sprite("casino_row", 200, 96, 3)]),
        node("Icon", (-50, 0, 0), [sprite("icon_cash", 64, 64, 4)]),
        node("Amount", (40, 0, 0), [label("0", 26, 110, 5)]),
    ])
    del root["transform"]
    return root


def wave_bonus_panel():
    """The endless wave bonus: the first-time view (gold and cash) and the reel view."""
    # The panel's root draws nothing: its fade reaches every picture and text under it (the
    # reel's too), or the panel, once shown, stayed over the rest of the run.
    root = node("WaveBonusPanel", components=[{"type": "TweenAlpha", "fields": {"from": 0, "to": 1, "duration": 0.3,
                                                                                "includeChildren": True}}],
                children=[
                    node("Background", components=[sprite("popup_bg", 420, 260, 30)]),
                    node("Title", (0, 100, 0), [label("WAVE BONUS", 28, 400, 32)]),
                    node("RewardFirst", (-60, 0, 0), [{"type": "UIGrid", "fields": {"cellWidth": 120,
                                                                                    "cellHeight": 80}}],
                         children=[
                             node("Gold", children=[node("Icon", components=[sprite("icon_gold", 48, 48, 31)]),
                                                    node("lbNumber", (0, -40, 0), [label("0", 22, 100, 32)])]),
                             node("Cash", children=[node("Icon", components=[sprite("icon_cash", 48, 48, 31)]),
                                                    node("lbNumber", (0, -40, 0), [label("0", 22, 100, 32)])]),
                         ]),
                    # The reel shows one reward at a time through its window; the others roll
                    # past hidden above and below it.
                    node("RewardRandom", (0, 0, 0), [{"type": "UIPanel", "fields": {
                        "depth": 51, "clipping": 2, "baseClipRegion": [0, 0, 400, 110]}}], active=False),
                ])
    del root["transform"]
    return root


def wave_bonus_item():
    root = node("WaveBonusItem", children=[
        node("Icon", components=[sprite("icon_reward", 64, 64, 31)]),
        node("lbNumber", (50, 0, 0), [label("", 22, 100, 32)]),
    ])
    del root["transform"]
    return root


def animator(triggers):
    """A box or item animation controller: trigger -> (clip length, event fired at its end)."""
    return [{"type": "OpenBoxAnimator", "fields": {"triggers": [t for t, _, _ in triggers],
                                                   "lengths": [l for _, l, _ in triggers],
                                                   "events": [e for _, _, e in triggers]}},
            {"type": "OpenBoxAnimEvent", "fields": {"openboxscreen": ""}}]


def particles(depth=0):
    return {"type": "ParticleSystem", "fields": {"duration": 1.0, "loop": False, "playOnEnable": False}}


def open_box_screen():
    """The gacha box opening: the closed box shakes (0.6 s), the opened box bursts (0.5 s) and
    hands out each reward (0.4 s), the item shows (0.4 s) and offers its claim."""
    fireworks = [node("Firework%d" % i, components=[particles()]) for i in range(4)]
    root = node("OpenBoxScreen", components=[
        {"type": "UIPanel", "fields": {"depth": 300}},
        {"type": "OpenBoxScreen", "fields": {
            "goContent": "Content", "btnClaim": "Content/BtnClaim", "contentScale": "Content",
            "alphaItem": "Content/Item", "ItemRoot": "Content/Item", "boxClosed": "Content/BoxClosed",
            "boxOpened": "Content/BoxOpened", "boxClosedAnim": "Content/BoxClosed",
            "boxOpenedAnim": "Content/BoxOpened", "itemShowAnim": "Content/Item",
            "BoxLightEffect": "Content/BoxLight", "OpenEffect": "Content/OpenEffect",
            "fireworkEffectRoot": "Content/Fireworks", "rewardIcon": "Content/Item/Icon",
            "rewardSubIcon": "Content/Item/SubIcon", "rewardNumber": "Content/Item/Number"}}],
        # While the show is up it takes the back key and does nothing with it, so the screen
        # under it stays where it was until the last reward is claimed.
        children=[node("Content", components=[{"type": "TweenScale", "enabled": False, "fields": {
            "from": [0, 0, 0], "to": [1, 1, 1], "duration": 0.3}},
            {"type": "BackHWMine", "fields": {"isNeedBack": False}}], children=[
            # Taps beside the show's buttons stop here instead of reaching the screen under it; on a
            # wide phone, where the backdrop leaves the sides bare, it dims them.
            touch_blocker(dim=True),
            node("Background", components=[sprite("popup_bg", 1280, 720, 1), FULL_SCREEN]),
            node("BoxLight", (0, 0, 0), [sprite("box_light", 400, 400, 2)]),
            node("BoxClosed", (0, -40, 0), [sprite("halloween_silver_trunk", 240, 200, 3)] +
                 animator([("Shake", 0.6, "ShakeDone"), ("Idle", 0, "")])),
            node("BoxOpened", (0, -40, 0), [sprite("halloween_silver_trunk_opened", 240, 220, 3)] +
                 animator([("Open", 0.5, "OpenDone"), ("Get", 0.4, "ShowReward"), ("Idle", 0, "")]),
                 active=False),
            node("OpenEffect", (0, -40, 0), [particles()], active=False),
            node("Item", (0, 120, 0), [{"type": "UIWidget", "fields": {"width": 200, "height": 200, "depth": 5}},
                                       {"type": "TweenAlpha", "enabled": False,
                                        "fields": {"from": 1, "to": 0, "duration": 0.25}}] +
                 animator([("Show", 0.4, "ClaimReward"), ("Idle", 0, "")]), children=[
                node("Icon", components=[sprite("icon_reward", 128, 128, 6)]),
                node("SubIcon", (50, -50, 0), [sprite("icon_piece", 40, 40, 7)], active=False),
                node("Number", (0, -90, 0), [label("", 28, 200, 7)]),
            ]),
            node("Fireworks", (0, 0, 0), children=fireworks),
            node("BtnClaim", (0, -300, 0), [sprite("btn_green", 240, 70, 8),
                                            {"type": "UIBoxCollider", "enabled": False, "fields": {"size": [240, 70, 0]}},
                                            {"type": "UIButton", "fields": {"onClick": [
                                                {"target": "", "method": "OnBtnClaim"}]}}],
                 children=[node("Label", (0, 0, 0), [label("CLAIM", 26, 220, 9)])]),
        ])])
    del root["transform"]
    return root


GIFT_EFFECTS = ["Cash", "Gold", "Grenades", "AidKit", "Event"]


def gift_effect(kind):
    """The burst where a drop of that kind lies: a small flash of particles, back to the effect pool
    once it has played (a battle drops hundreds)."""
    root = node("Eff_Gift" + kind, components=[
        {"type": "ParticleSystem", "fields": {"duration": 0.6, "loop": False, "playOnEnable": True}},
        {"type": "DestroyThisTimed", "fields": {"destroyTime": 1.0}}],
        children=[node("Sparks", children=[node("P%d" % i, components=[
            {"type": "ParticleSystem", "fields": {"duration": 0.6, "loop": False, "playOnEnable": True}}],
            children=[node("Glow", components=[{"type": "ParticleSystem", "fields": {
                "duration": 0.6, "loop": False, "playOnEnable": True}}])] if i == 3 else None)
            for i in range(4)])])
    del root["transform"]
    return root


def gift_layer():
    """The battle's gift layer: its pool, the pickup label and the floating text templates."""
    icons = ["icon_cash", "icon_gold", "icon_grenade", "icon_aidkit", "icon_token", "icon_frankenstein",
             "icon_none", "icon_crossbow_piece", "icon_arrow", "icon_score_1", "icon_score_2", "icon_score_3",
             "icon_score_4"]
    root = node("Gift", components=[
        {"type": "UIPanel", "fields": {"depth": 120}},
        {"type": "SpawnPool", "fields": {"poolName": "Gift"}},
        {"type": "Gift", "fields": {
            "giftPool": "", "giftPrefabs": ["Templates/Gift", "Templates/GiftText", "Templates/GiftText3D"],
            "strEffects": ["Prefab/UI/Gift/Eff_Gift" + k for k in GIFT_EFFECTS],
            "strEffects_AR": ["Prefab/UI/Gift/Eff_Gift" + k for k in GIFT_EFFECTS]}}],
        children=[node("Templates", active=False, children=[
            node("Gift", components=[sprite("gift_box", 48, 48, 5)]),
            node("GiftText", components=[label("GIFT", 24, 120, 6), {"type": "AutoDestroy", "fields": {"etype": 2}}]),
            node("GiftText3D", components=[{"type": "Text3D", "fields": {"label": "Templates/GiftText3D/Label", "icon": "Templates/GiftText3D/Icon",
                                                                        "icons": icons}}],
                 children=[node("Label", components=[label("", 24, 140, 6)]),
                           node("Icon", (45, 0, 0), [sprite("icon_cash", 32, 32, 6)])]),
        ])])
    del root["transform"]
    return root


def write(name, data):
    path = os.path.join(OUT, name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write("UIResult", screen())
    write("EndBattle_ItemTotal", row("EndBattle_ItemTotal", True))
    write("EndBattle_Item", row("EndBattle_Item", False))
    write("GiftCode", gift_code())
    write("TimingGift", casino())
    write("TimingGiftItem", casino_row())
    write("WaveBonusPanel", wave_bonus_panel())
    write("WaveBonusItem", wave_bonus_item())
    write("Event/OpenBoxScreen", open_box_screen())
    write("Gift", gift_layer())
    for kind in GIFT_EFFECTS:
        write("Gift/Eff_Gift" + kind, gift_effect(kind))

#!/usr/bin/env python3
"""Writes the timed event's screens: the box event (Halloween, built on first use under the UI
camera) with its two crates and the reveal of an opening, the rank event (StPatrickEvent) with its
rank cell, and the boss challenge (FrankensteinEvent) with its ladder cell; the last two are fixed
parts of the world map's interface, placed under the screen manager's UI camera in the splash
scene. Also the screens' texts and the shipped rank event's ladder. The node helpers are the
progress screens' (gen_quest_ui.py); paths inside a template are from its root, a "./" path from
its own object.

Run from the repository root: python3 tools/gen_event_screens.py (then tools/gen_atlases.py)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_quest_ui import CAMERA, ROOT, button, dimming_blocker, glove_detail_content, label, node, panel, skin_detail_content, slider, sprite, text_box, touch_blocker, tween, write  # noqa: E402
from gen_store_content import load_json, write_json  # noqa: E402
from gen_event_content import EVENTS, read_table, table  # noqa: E402
from text_table import put_texts  # noqa: E402
from scene_edit import put_in_place  # noqa: E402

EVENT = os.path.join(ROOT, "Event")

# The screens' texts of the game's own table.
TEXTS = {
    5273: "Ends in {0}",
    5276: "Every {0} openings: {1}",
    5277: "HOW TO PLAY",
    5302: "The event is downloading. Try again in a moment.",
    5303: "There is no event running now.",
    5392: "Kill zombies in any battle to collect event tokens. Event pack buyers who claim rank 4 open the three top ranks.",
    5393: "REWARDS",
    5394: "Every rank or tier you reach pays its rewards once: tap CLAIM.",
    5439: "Complete event tasks to collect event tokens.",
    5440: "Spend tokens to open the silver or the golden crate.",
    5441: "A crate with a bar counts its openings towards a big win.",
}
# The event's own texts (the event bundle's table).
EVENT_TEXTS = {
    100006: "Halloween Event",
    100008: "Silver Crate",
    100009: "Golden Crate",
    100010: "BIG WIN",
    100062: "Boss Challenge",
    100063: "Kill the bosses' zombies for points and climb the reward ladder.",
}

# The shipped rank ladder: ids 1 to 3 are the top ranks (their names hold the "S" marker), rank 4
# is the first without it and opens them.
RANKS = [(1, "SSS Legend", 9000), (2, "SS Hero", 7000), (3, "S Elite", 5000), (4, "General", 3000),
         (5, "Captain", 1500), (6, "Private", 600), (7, "Rookie", 100)]
# (rank, reward id, number): rank 1 keeps its single 1000-cash row.
RANK_REWARDS = [(1, 0, 1000), (2, 1, 10), (2, 5, 3), (3, 0, 5000), (3, 2, 3), (4, 1, 50), (4, 11, 3),
                (5, 20301, 1), (5, 1, 100), (6, 0, 800), (6, 6, 2), (7, 0, 300), (6, 41800, 5), (7, 30100, 1)]



# A screen's backdrop stretched over the whole view, so that a screen wider than 16:9 is covered to
# its edges.
FULL_SCREEN = {"type": "UIStretch", "fields": {"style": 3}}

def anchored(n, side, offset):
    """Keeps `n` at a side of the view, `offset` from it (engine::UIAnchor::Side: 4 the top right)."""
    n.setdefault("components", []).append({"type": "UIAnchor", "fields": {"side": side, "pixelOffset": list(offset)}})
    return n


def texts():
    put_texts(TEXTS)
    cdn = os.path.join(EVENTS, "ConfigResourceString_CDN.txt")
    header, rows = read_table(cdn)
    kept = [row for row in rows if int(row[0]) not in EVENT_TEXTS]
    added = [[str(key)] + [words] * (len(header) - 1) for key, words in EVENT_TEXTS.items()]
    table(cdn, header, sorted(kept + added, key=lambda row: int(row[0])))


def ranks():
    configs = os.path.join(EVENTS, "Configs")
    table(os.path.join(configs, "Winter_Rank.txt"), ["RandId", "RandName", "ItemRequired"], RANKS)
    table(os.path.join(configs, "Winter_Rewards.txt"), ["Id", "RankId", "RewardId", "Number"],
          [(i + 1, r, k, n) for i, (r, k, n) in enumerate(RANK_REWARDS)])


def animator(triggers):
    """A crate or item animation: trigger -> (clip length, event fired at its end); the events go
    to the screen through HalloweenBox."""
    return [{"type": "OpenBoxAnimator", "fields": {"triggers": [t for t, _, _ in triggers],
                                                   "lengths": [l for _, l, _ in triggers],
                                                   "events": [e for _, _, e in triggers]}},
            {"type": "HalloweenBox", "fields": {"halloweenEvent": ""}}]


def particles():
    return {"type": "ParticleSystem", "fields": {"duration": 1.0, "loop": False, "playOnEnable": False}}


def token_group(pos):
    return node("Tokens", pos, children=[
        node("Icon", (-40, 0, 0), [sprite("icon_token", 40, 40, 33)]),
        node("Count", (10, 0, 0), [label("0", 26, 120, 33)]),
    ])


# ---------------------------------------------------------------- box event

REWARD_PICTURES = ["Icon_Money2", "Icon_Gold2", "50Dam", "30Firerate", "DoubleFatal", "ItemGra", "ItemAID",
                   "", ""]


def reward_item(i):
    children = [node("number", (0, -90, 0), [label("", 28, 200, 307)])]
    if i >= 7:
        children.append(node("name", (0, 110, 0), [label("", 26, 400, 307)]))
    return node("Reward%d" % i, components=[sprite(REWARD_PICTURES[i], 128, 128, 306)], children=children,
                active=False)


def crate(name, pos, method, bar, colour):
    return node(name, pos, children=[
        node("Panel", (0, 0, 0), [sprite("panel_event_" + colour, 420, 460, 11)]),
        node("Name", (0, 190, 0), [label("", 26, 380, 13)]),
        node("Box", (0, 40, 0), [sprite("halloween_%s_trunk" % ("silver" if colour == "silver" else "gold"),
                                        240, 200, 12)]),
        node("Des", (0, -90, 0), [label("", 18, 380, 13)]),
        slider("Progress", (0, -140, 0), 320, 22, 13),
        node("ProgressText", (0, -140, 0), [label("0/0", 18, 120, 16)]),
        button("BtnOpen", (0, -200, 0), method, "", 200, 60, "", sprite_name="btn_green"),
        node("Price", (0, -200, 0), children=[
            node("Icon", (-40, 0, 0), [sprite("icon_token", 32, 32, 34)]),
            node("Count", (10, 0, 0), [label("0", 22, 80, 34)]),
        ]),
    ])


def box_screen():
    fields = {
        "goContent": "Content", "goInfo": "Content/Info", "goGetReward": "Content/GetReward",
        "lbEventItem": "Content/Main/Tokens/Count", "lbEventTime": "Content/Main/Time",
        "lbEventName": "Content/Main/Title", "lbEventNameInfo": "Content/Info/Title",
        "goEventItemAlign": "Content/Main/Tokens",
        "lbSilverPrice": "Content/Main/Silver/Price/Count", "lbGoldenPrice": "Content/Main/Golden/Price/Count",
        "lbSilverBoxName": "Content/Main/Silver/Name", "lbGoldenBoxName": "Content/Main/Golden/Name",
        "silverBoxTokenIcon": "Content/Main/Silver/Price/Icon", "goldenBoxTokenIcon": "Content/Main/Golden/Price/Icon",
        "lbInfo": "Content/Info/Text", "lbSilverDes": "Content/Main/Silver/Des",
        "progressSilver": "Content/Main/Silver/Progress", "lbprogressSilver": "Content/Main/Silver/ProgressText",
        "lbGoldenDes": "Content/Main/Golden/Des", "progressGolden": "Content/Main/Golden/Progress",
        "lbprogressGolden": "Content/Main/Golden/ProgressText",
        "silverBoxPanel": "Content/Main/Silver/Panel", "goldenBoxPanel": "Content/Main/Golden/Panel",
        "boxClosed": "Content/GetReward/BoxClosed", "boxOpened": "Content/GetReward/BoxOpened",
        "boxClosedAnim": "Content/GetReward/BoxClosed", "boxOpenedAnim": "Content/GetReward/BoxOpened",
        "itemShowAnim": "Content/GetReward/Item", "ItemRoot": "Content/GetReward/Item",
        "rewardItems": ["Content/GetReward/Item/Reward%d" % i for i in range(9)],
        "BoxLightEffect": "Content/GetReward/BoxLight", "OpenEffect": "Content/GetReward/OpenEffect",
        "fireworkEffectRoot": "Content/GetReward/Fireworks", "alphaItem": "Content/GetReward/Item",
        "scaleClaimReward": "Content/GetReward", "btnClaim": "Content/GetReward/BtnClaim",
        "halloweenContent": "Content/Main", "btnExitHalloween": "Content/Main/ExitHolder/BtnExit",
    }
    fireworks = [node("Firework%d" % i, components=[particles()]) for i in range(4)]
    root = node("Halloween", components=[panel(200), {"type": "HalloweenEvent", "fields": fields}], children=[
        node("Content", components=[{"type": "HalloweenEventContent"}], children=[
            touch_blocker(),
            node("Background", components=[sprite("popup_bg_big", 1280, 720, 10), FULL_SCREEN]),
            node("Main", children=[
                node("Title", (0, 300, 0), [label("", 34, 600, 13)]),
                node("Time", (0, 255, 0), [label("", 20, 400, 13)]),
                token_group((0, 215, 0)),
                crate("Silver", (-240, -20, 0), "BuySilverBox", "progressSilver", "silver"),
                crate("Golden", (240, -20, 0), "BuyGoldenBox", "progressGolden", "golden"),
                # Inside the width a 4:3 screen shows of the content, which it shrinks to 0.875.
                button("BtnInfo", (-500, 300, 0), "ShowInfo", "?", 64, 64, ""),
                button("BtnQuest", (440, -300, 0), "GotoHalloweenQuest", "TASKS", 180, 56, ""),
                # The 4:3 layout puts the back button at (29, 281) in its holder, shrunk: the
                # holder stands where that keeps it at the top right.
                node("ExitHolder", (451, 19, 0), children=[
                    button("BtnExit", (109, 281, 0), "Hide", "BACK", 120, 56, "", back=True)]),
            ]),
            node("Info", components=[panel(220)], children=[
                dimming_blocker(),  # the screen's buttons under the rules take no taps
                node("Background", components=[sprite("popup_bg", 800, 500, 221)]),
                node("Title", (0, 200, 0), [label("", 30, 600, 223)]),
                node("Text", (0, 0, 0), [text_box(20, 700, 330, 223)]),  # the rules: several lines
                button("BtnClose", (0, -200, 0), "HideInfo", "OK", 160, 56, "", back=True, sprite_name="btn_btnok",
                       depth=224),
            ], active=False),
            node("GetReward", components=[panel(300), {"type": "TweenScale", "enabled": False, "fields": {
                "from": [0, 0, 0], "to": [1, 1, 1], "duration": 0.3}}], children=[
                node("Shade", components=[sprite("popup_bg", 1280, 720, 301), FULL_SCREEN]),
                node("BoxLight", (0, 0, 0), [sprite("box_light", 400, 400, 302)]),
                node("BoxClosed", (0, -40, 0), [sprite("halloween_silver_trunk", 240, 200, 303)] +
                     animator([("Shake", 0.6, "ShakeDone"), ("Idle", 0, "")])),
                node("BoxOpened", (0, -40, 0), [sprite("halloween_silver_trunk_opened", 240, 220, 303)] +
                     animator([("Open", 0.5, "OpenDone"), ("Get", 0.4, "ShowReward"), ("Idle", 0, "")]),
                     active=False),
                node("OpenEffect", (0, -40, 0), [particles()], active=False),
                node("Item", (0, 120, 0), [{"type": "UIWidget", "fields": {"width": 200, "height": 200, "depth": 305}},
                                           {"type": "TweenAlpha", "enabled": False,
                                            "fields": {"from": 1, "to": 0, "duration": 0.25}}] +
                     animator([("Show", 0.4, "ClaimReward"), ("Idle", 0, "")]),
                     children=[reward_item(i) for i in range(9)]),
                node("Fireworks", children=fireworks),
                node("BtnClaim", (0, -300, 0), [sprite("btn_green", 240, 70, 308),
                                                {"type": "UIBoxCollider", "enabled": False,
                                                 "fields": {"size": [240, 70, 0]}},
                                                {"type": "UIButton", "fields": {"onClick": [
                                                    {"target": "", "method": "OnBtnClaim"}]}}],
                     children=[node("Label", (0, 0, 0), [label("CLAIM", 26, 220, 309)])]),
            ], active=False),
        ], active=False),
    ])
    del root["transform"]
    return root


# ---------------------------------------------------------------- rank event

SLOTS = ["gold", "cash", "grenade", "aid", "damage", "firerate", "critical", "unbreakable", "farmskin",
         "payskin", "noreload", "infinitybullet", "doublecash", "glove", "gunpiece", "normalbox", "vipbox"]
SLOT_PICTURES = ["Icon_Gold2", "Icon_Money2", "ItemGra", "ItemAID", "50Dam", "30Firerate", "DoubleFatal",
                 "NeverRepair", "", "", "NoReload", "InfiBullet", "DoubleCash", "", "", "halloween_silver_trunk",
                 "halloween_gold_trunk"]


def rank_slot(i):
    # A skin's or a glove's icon takes a tap: its detail child tells the row which one to show.
    info = {"farmskin": "SkinInfo", "payskin": "SkinInfo", "glove": "GloveInfo"}.get(SLOTS[i])
    icon = [sprite(SLOT_PICTURES[i], 60, 60, 54)]
    if info:
        icon += [{"type": "UIBoxCollider", "fields": {"size": [60, 60, 0]}},
                 {"type": "UIButton", "fields": {"onClick": [
                     {"target": "Rewards/Slot%d/%s" % (i, info), "method": "OnClick"}]}}]
    children = [node("Icon", (0, 8, 0), icon),
                node("Number", (0, -28, 0), [label("", 16, 90, 55)]),
                node("Name", (0, 34, 0), [label("", 14, 160, 55)], active=False)]
    if SLOTS[i] in ("farmskin", "payskin"):
        children.append(node("SkinInfo", components=[{"type": "EventSkinInfo"}]))
    if SLOTS[i] == "glove":
        children.append(node("GloveInfo", components=[{"type": "EventGloveInfo"}]))
    return node("Slot%d" % i, components=None, children=children, active=False)


def rank_item():
    root = node("RankItem", components=[{"type": "EventRankItem", "fields": {
        "lbRankName": "Name", "lbItemRequired": "Required/Count",
        "rewards": ["Rewards/Slot%d" % i for i in range(len(SLOTS))], "btnClaim": "BtnClaim", "claimed": "Claimed",
        "goGlovesWaiting": "GlovesWaiting", "lbGlovesDownloadWarning": "GlovesWarning"}}], children=[
        # A row as wide as a 4:3 screen keeps whole, less a margin.
        node("Background", components=[sprite("panel_rank_row", 940, 90, 51)]),
        node("Name", (-385, 0, 0), [label("", 22, 160, 53)]),
        node("Required", (-250, 0, 0), children=[
            node("Icon", (-30, 0, 0), [sprite("icon_token", 30, 30, 53)]),
            node("Count", (15, 0, 0), [label("0", 20, 80, 53)]),
        ]),
        node("Rewards", (-165, 0, 0), children=[rank_slot(i) for i in range(17)]),
        node("BtnClaim", (385, 0, 0), [sprite("btn_green", 150, 56, 52),
                                       {"type": "UIBoxCollider", "fields": {"size": [150, 56, 0]}},
                                       {"type": "UIButton", "fields": {"onClick": [
                                           {"target": "", "method": "OnClaimClick"}]}}],
             children=[node("Label", (10, 0, 0), [label("CLAIM", 20, 100, 53)]),
                       node("icon", (-50, 0, 0), [sprite("icon_token", 28, 28, 53)])]),
        node("Claimed", (385, 0, 0), [sprite("icon_check", 48, 48, 53)], active=False),
        node("GlovesWaiting", (250, 0, 0), [sprite("icon_loading", 40, 40, 56)], scale=(0, 0, 0)),
        node("GlovesWarning", (250, 0, 0), [label("Download failed", 14, 140, 56)], scale=(0, 0, 0)),
    ])
    del root["transform"]
    return root


def rank_screen():
    fields = {
        "goContent": "Content", "goInfo": "Content/Info", "goSkinDetail": "Content/SkinDetail",
        "glovedetail": "Content/GloveDetail",
        "lbEventName": "Content/Title", "lbEventNameInfo": "Content/Info/Title",
        "lbEventItem": "Content/Tokens/Count", "lbEventTime": "Content/Time", "lbInfo": "Content/Info/Text",
        "rankGrid": "Content/List/Grid", "rankPanel": "Content/List", "background": "Content/Background",
        "goEventItemAlign": "Content/Tokens", "RankTemplate": "Prefab/UI/Event/RankItem",
    }
    root = node("StPatrickEvent", components=[panel(200), {"type": "StPatrickEvent", "fields": fields}], children=[
        node("Content", components=[{"type": "StPatrickEventContent"}], children=[
            touch_blocker(),
            node("Background", components=[sprite("popup_bg_big", 1280, 720, 10), FULL_SCREEN]),
            node("Title", (0, 300, 0), [label("", 34, 600, 13)]),
            node("Time", (0, 255, 0), [label("", 20, 400, 13)]),
            token_group((0, 215, 0)),
            # Three whole cells of 96 in view, the first from the view's top edge; the grid's
            # parent is the scrolled panel.
            node("List", (0, 0, 0), [{"type": "UIPanel", "fields": {
                "depth": 210, "clipping": 1, "baseClipRegion": [0, 0, 960, 340]}}], children=[
                node("Grid", (0, 122, 0), [{"type": "UIGrid", "fields": {
                    "arrangement": 1, "cellWidth": 940, "cellHeight": 96, "hideInactive": True}}]),
            ]),
            # The buttons stand inside the width of a 4:3 screen.
            button("BtnInfo", (-440, 300, 0), "ShowInfo", "?", 64, 64, ""),
            button("BtnTokens", (380, -300, 0), "GotoStoreForToken", "TOKENS", 180, 56, ""),
            button("BtnExit", (410, 300, 0), "Hide", "BACK", 120, 56, "", back=True),
            node("Info", components=[panel(220)], children=[
                dimming_blocker(),  # the screen's buttons under the rules take no taps
                node("Background", components=[sprite("popup_bg", 800, 500, 221)]),
                node("Title", (0, 200, 0), [label("", 30, 600, 223)]),
                node("Text", (0, 0, 0), [text_box(20, 700, 330, 223)]),  # the rules: several lines
                button("BtnClose", (0, -200, 0), "HideInfo", "OK", 160, 56, "", back=True, sprite_name="btn_btnok",
                       depth=224),
            ], active=False),
            # A rank's skin or glove, from its icon: the shop's popups, for viewing.
            node("SkinDetail", components=[panel(230), {"type": "ItemSkinDetail", "fields": {
                "Title": "./Title", "GunPic": "./GunPic", "GunPicEffect": "./GunPicEffect", "Hint": "./Hint",
                "Detail": "./Detail", "BtnUse": "./BtnUse", "BtnGo": "./BtnGo"}}], children=[
                dimming_blocker(),
                node("Background", components=[sprite("popup_bg", 700, 420, 231)]),
                *skin_detail_content(231, "Content/SkinDetail", "HideSkinDetail"),
            ], active=False),
            node("GloveDetail", components=[panel(230), {"type": "ItemGloveDetail", "fields": {
                "glovename": "./Name", "Detail": "./Detail", "Hint": "./Hint", "pic": "./Pic",
                "goWaiting": "./Waiting", "lbWarning": "./Warning"}}], children=[
                dimming_blocker(),
                node("Background", components=[sprite("popup_bg", 600, 400, 231)]),
                *glove_detail_content(231, "Hide", "Content/GloveDetail"),
            ], active=False),
        ], active=False),
    ])
    del root["transform"]
    return root


# ---------------------------------------------------------------- boss challenge

def boss_cell():
    root = node("FrankensteinRewardItem", components=[
        {"type": "UIBoxCollider", "fields": {"size": [150, 150, 0]}},
        {"type": "UIButton", "fields": {"onClick": [{"target": "", "method": "ClaimReward"}]}},
        {"type": "FrankensteinRewardItem", "fields": {
            "lbScore": "Score", "goCheck": "Check", "itemBG": "BG", "itemBG1": "BG1", "itemBG2": "BG2",
            "itemIcon": "Holder/Icon", "lbNumber": "Number", "tweenscale": ""}},
        {"type": "TweenScale", "enabled": False, "fields": {"from": [1, 1, 1], "to": [1.1, 1.1, 1],
                                                            "duration": 0.5}}], children=[
        node("BG", components=[sprite("panel_boss_reward", 140, 140, 61)]),
        node("BG1", components=[sprite("panel_boss_glove", 150, 150, 60)], active=False),
        node("BG2", components=[sprite("panel_boss_glove_glow", 170, 170, 59)], active=False),
        # A glove's picture is placed 58 above its holder: the holder puts it, like the other
        # rewards' icons, on the panel's middle.
        node("Holder", (0, -48, 0), children=[node("Icon", (0, 58, 0), [sprite("", 80, 80, 62)])]),
        node("Number", (0, -45, 0), [label("", 20, 120, 63)]),
        node("Score", (0, -95, 0), [label("", 18, 120, 63)]),
        node("Check", (45, 45, 0), [sprite("icon_check", 40, 40, 64)], active=False),
    ])
    del root["transform"]
    return root


def boss_screen():
    fields = {
        "goContent": "Content", "lbEventName": "Content/Title", "lbEventDes": "Content/Des",
        "spBanner": "Content/Banner", "RewardTemplate": "Prefab/UI/Event/FrankensteinRewardItem",
        "RewardList": "Content/Reward/Ladder/Cells", "scoreProgress": "Content/Reward/Ladder/Bar",
        "lbScore": "Content/Reward/Score/Count", "frankIcon": "Content/Reward/Score/Icon",
        "lbPoint": "Content/Reward/Score/Point",
        "btnCheat": "Content/Cheats/BtnScore", "btnCheatNextBattle": "Content/Cheats/BtnNext",
        "btnCheatPreBattle": "Content/Cheats/BtnPre", "btnCheatRandomBattle": "Content/Cheats/BtnRandom",
        "lbBattleId": "Content/Cheats/BattleId",
    }
    root = node("FrankensteinEvent", components=[panel(200), {"type": "FrankensteinEvent", "fields": fields}],
                children=[node("Content", children=[
                    touch_blocker(),
                    node("Background", components=[sprite("popup_bg_big", 1280, 720, 10), FULL_SCREEN]),
                    node("Title", (0, 300, 0), [label("", 34, 600, 13)]),
                    node("Des", (0, 255, 0), [label("", 18, 900, 13)]),
                    node("Banner", (0, 120, 0), [sprite("", 900, 178, 12)]),
                    # The points, the ladder and its cells with their scores under them, then
                    # the fight button clear of the cells.
                    # The points and the ladder together: the 4:3 layout shrinks them to 0.75 at
                    # (0, -15), where they stand on every screen.
                    node("Reward", (0, -15, 0), children=[
                        node("Score", (-480, 15, 0), children=[
                            node("Point", (-60, 0, 0), [label("POINTS", 20, 100, 13)]),
                            node("Icon", (60, 0, 0), [sprite("icon_frankenstein", 36, 36, 13)]),
                            node("Count", (120, 0, 0), [label("0", 24, 120, 13)]),
                        ]),
                        node("Ladder", (-480, -55, 0), children=[
                            slider("Bar", (478, 0, 0), 955, 20, 14),
                            node("Cells", (0, -100, 0)),
                        ]),
                    ]),
                    button("BtnStart", (0, -315, 0), "OnStartClick", "FIGHT", 220, 64, ""),
                    # The back button keeps to the top right corner (a 4:3 tablet's is at x 480).
                    anchored(button("BtnExit", (560, 300, 0), "Hide", "BACK", 120, 56, "", back=True), 4, (-80, -60)),
                    node("Cheats", (-450, 300, 0), children=[
                        button("BtnScore", (0, 0, 0), "OnBtnCheat", "+1000", 100, 44, "", sprite_name="btn_cheat"),
                        button("BtnPre", (110, 0, 0), "OnPreBattleClick", "<", 60, 44, "", sprite_name="btn_cheat"),
                        button("BtnNext", (180, 0, 0), "OnNextBattleClick", ">", 60, 44, "", sprite_name="btn_cheat"),
                        button("BtnRandom", (260, 0, 0), "OnRandomBattleClick", "?", 60, 44, "",
                               sprite_name="btn_cheat"),
                        node("BattleId", (0, -40, 0), [label("", 16, 200, 13)]),
                    ]),
                ], active=False)])
    del root["transform"]
    return root


def splash():
    """The rank and boss screens stand under the screen manager's UI camera for the whole run."""
    rel = "Scenes/Splash.json"
    data = load_json(rel)
    for obj in data["objects"]:
        if obj.get("name") != "GuiManager":
            continue
        for comp in obj.get("components", []):
            if comp.get("type") == "GuiManager":
                comp["fields"]["stpatrickEvent"] = "GuiManager/_UICamera/StPatrickEvent"
                comp["fields"]["frankensteinEvent"] = "GuiManager/_UICamera/FrankensteinEvent"
        for child in obj.get("children", []):
            if child.get("name") == "_UICamera":
                for name in ("StPatrickEvent", "FrankensteinEvent"):
                    put_in_place(child.setdefault("children", []),
                                 {"name": name, "template": "Prefab/UI/GuiManager/_UICamera/" + name})
    write_json(rel, data, indent=2)


def main():
    texts()
    ranks()
    write(os.path.join(CAMERA, "Halloween.json"), box_screen())
    write(os.path.join(CAMERA, "StPatrickEvent.json"), rank_screen())
    write(os.path.join(CAMERA, "FrankensteinEvent.json"), boss_screen())
    write(os.path.join(EVENT, "RankItem.json"), rank_item())
    write(os.path.join(EVENT, "FrankensteinRewardItem.json"), boss_cell())
    splash()


if __name__ == "__main__":
    main()

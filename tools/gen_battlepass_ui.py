#!/usr/bin/env python3
"""Writes the battle pass's templates: its screen (BattlePassEvent) with the board, the preview
column, the box buttons, the rules, detail, box info and collect-all panels; the tier holder, the
tier column with its three reward slots and the reward cell of the lists; the buy-more-tiers
dialog, the upgrade screen with the fixed pack cards, the pass-bought popup; and the screens'
texts. Paths inside a template are from its root; "./" paths are from the component's own object."""
import os

from gen_quest_ui import CAMERA, ROOT, button, glove_detail, label, node, panel, skin_detail_content, slider, sprite, dimming_blocker, text_box, touch_blocker, write
from text_table import put_texts

TEXTS = {
    5273: "Ends in {0}",
    5277: "HOW TO PLAY",
    5393: "REWARDS",
    5394: "Every rank or tier you reach pays its rewards once: tap CLAIM.",
    5658: "Kill zombies in battles to gather event tokens: they reach the next tier by themselves, and each tier costs its own number.",
    5659: "BATTLE PASS",
    5660: "Holders of the pass take two more rewards from every tier.",
    5661: "Nothing to claim yet. Get the Battle Pass to claim the pass rewards.",
    5662: "You reached tier {0}!",
    5663: "TIER {0}",
    5664: "TIER {0} REWARD",
    5665: "Normal Box",
    5666: "VIP Box",
    5667: "Holds one random reward for each of its slots.",
    5668: "Holds one better random reward for each of its slots.",
    5669: "Buy {0} tiers",
    5670: "Reach tier {0}",
    5671: "Collect everything at once with COLLECT ALL.",
}
# The event's name (100006) and its pack cards' names (200201-200204) are the event bundle's own
# texts (DataEvents/ConfigResourceString_CDN.txt): the built-in table must not hold them too.

BP = os.path.join(ROOT, "BattlePass")


def texts():
    put_texts(TEXTS)


def collider(w, h):
    return {"type": "UIBoxCollider", "fields": {"size": [w, h, 0]}}


def above(n, depth):
    """A button drawn (and touched) above the rows it sits on."""
    n["components"][0]["fields"]["depth"] = depth
    for child in n.get("children", []):
        for comp in child.get("components", []):
            comp["fields"]["depth"] = depth + 1
    return n


def claim_button(name, pos, method, target):
    """A slot's claim button. The screen pulses the claim buttons between 0.54 and 0.66 of their
    size, so the button is drawn wide and its word large enough to be read at that scale."""
    n = button(name, pos, method, "CLAIM", 120, 36, target)
    n["children"][0]["components"][0]["fields"].update(fontSize=28, width=108, height=36)
    return n


def reward_slot(name, pos, path):
    """One reward slot; `path` is its own path in the column (its detail button's target)."""
    two_lines = label("", 16, 96, 48)
    two_lines["fields"]["height"] = 30
    return node(name, pos, [{"type": "BattlePassRewardSlot", "fields": {
        "goWaiting": "./Waiting", "goDownloadFailed": "./Failed", "rewardIcon": "./Icon", "rewardNum": "./Num",
        "btnItem": "./Icon", "goLock": "./Lock", "goClaimed": "./Claimed", "effect": "./Effect",
        "itemBG": "./BG", "itemDisableBG": "./DisableBG", "itemClaimBG1": "./ClaimBG1",
        "itemClaimBG2": "./ClaimBG2"}}], [
        node("BG", (0, 0, 0), [sprite("bp_item_bg", 80, 80, 44)]),
        node("ClaimBG1", (0, 0, 0), [sprite("bp_item_current", 80, 80, 45)], active=False),
        node("ClaimBG2", (0, 0, 0), [sprite("bp_item_current_glow", 80, 80, 45)], active=False),
        node("Effect", (0, 0, 0), [sprite("eff_glow", 100, 100, 46)], active=False),
        node("Icon", (0, 0, 0), [sprite("", 64, 64, 47), collider(80, 80),
                                 {"type": "UIButton", "fields": {"onClick": [{"target": path, "method": "OnItemClick"}]}}]),
        # Room for a two-word name on two lines (a boost's, such as "Infinite Bullets") at a size
        # still read on a tablet, where the board is shown smaller.
        node("Num", (0, -25, 0), [two_lines]),
        node("DisableBG", (0, 0, 0), [sprite("bp_item_disable", 100, 80, 49)], active=False),
        node("Lock", (39, -20, 0), [sprite("icon_lock", 24, 24, 50)], active=False),
        node("Claimed", (41, -20, 0), [sprite("icon_check", 28, 28, 50)], active=False),
        node("Waiting", (0, 0, 0), [sprite("icon_loading", 32, 32, 50)], active=False),
        node("Failed", (0, 0, 0), [sprite("icon_error", 32, 32, 50)], active=False),
    ])


def column(name="BattlePassEventItem", prefix="", width=100):
    """A tier column `width` wide (a big reward's tier is drawn 200 wide); `prefix` is its own path in
    the template that holds it."""
    me = prefix.rstrip("/")
    bg = lambda n, s, y, h, d: node(n, (0, y, 0), [sprite(s, width, h, d)])
    return node(name, components=[{"type": "BattlePassEventItem", "fields": {
        "goContent": prefix + "Content", "lbTier": prefix + "Content/Tier", "slotFree": prefix + "Content/Free",
        "slotPass1": prefix + "Content/Pass1", "slotPass2": prefix + "Content/Pass2", "itemWidget": prefix + "Content/Frame",
        "itemColider": prefix + "Content/Frame", "FreePassCollider": prefix + "Content/FreeRow", "BattlePassCollider": prefix + "Content/PassRow",
        "btnClaimFreePass": prefix + "Content/BtnClaimFree", "btnClaimBattlePass": prefix + "Content/BtnClaimPass",
        "TierBG": prefix + "Content/TierBG", "TierBGOutline": prefix + "Content/TierBGOutline", "PassFreeBG": prefix + "Content/FreeRow",
        "PassFreeBGOutline": prefix + "Content/FreeRowOutline", "BattlePassBG": prefix + "Content/PassRow",
        "BattlePassBGOutline": prefix + "Content/PassRowOutline", "highlight1": prefix + "Content/Highlight1",
        "highlight2": prefix + "Content/Highlight2", "highlight3": prefix + "Content/Highlight3", "highlight4": prefix + "Content/Highlight4",
        "Select": prefix + "Content/Select"}}], children=[
        node("Content", children=[
            node("Frame", (0, 0, 0), [sprite("bp_column", width, 350, 41), collider(width, 350)]),
            bg("TierBG", "bp_tier_bg", 155, 40, 42),
            bg("TierBGOutline", "bp_tier_outline", 155, 40, 43),
            node("Tier", (0, 155, 0), [label("", 20, 90, 48)]),
            node("FreeRow", (0, 70, 0), [sprite("bp_free_row", width, 126, 42), collider(width, 126)]),
            bg("FreeRowOutline", "bp_free_outline", 70, 126, 43),
            node("PassRow", (0, -105, 0), [sprite("bp_pass_row", width, 222, 42), collider(width, 222)]),
            bg("PassRowOutline", "bp_pass_outline", -105, 222, 43),
            bg("Highlight1", "bp_highlight", 155, 40, 43),
            bg("Highlight2", "bp_highlight", 70, 126, 43),
            bg("Highlight3", "bp_highlight", -60, 100, 43),
            bg("Highlight4", "bp_highlight", -160, 100, 43),
            reward_slot("Free", (0, 95, 0), prefix + "Content/Free"),
            reward_slot("Pass1", (0, -15, 0), prefix + "Content/Pass1"),
            reward_slot("Pass2", (0, -95, 0), prefix + "Content/Pass2"),
            above(claim_button("BtnClaimFree", (0, 45, 0), "OnClaimFreePass", me), 55),
            above(claim_button("BtnClaimPass", (0, -145, 0), "OnClaimBattlePass", me), 55),
            node("Select", (0, 0, 0), [sprite("bp_select", width + 4, 354, 40)], active=False),
        ]),
    ])


def container():
    return node("BattlePassContainer", components=[{"type": "BattlePassContainer"}])


def reward_cell():
    return node("BattlePassRewardCell", components=[{"type": "EventTierRewardItem", "fields": {
        "goWaiting": "Waiting", "goDownloadFailed": "Failed", "rewardIcon": "Icon", "rewardNum": "Num"}}], children=[
        node("BG", (0, 0, 0), [sprite("bp_item_bg", 100, 100, 62)]),
        node("Icon", (0, 5, 0), [sprite("", 64, 64, 63)]),
        node("Num", (0, -38, 0), [label("", 16, 100, 64)]),
        node("Waiting", (0, 0, 0), [sprite("icon_loading", 32, 32, 64)], active=False),
        node("Failed", (0, 0, 0), [sprite("icon_error", 32, 32, 64)], active=False),
    ])


def reward_list(name, pos, w, depth):
    return node(name, pos, [{"type": "UIPanel", "fields": {
        "depth": depth, "clipping": 1, "baseClipRegion": [0, 0, w, 130]}},
        {"type": "UIScrollView", "fields": {}}], [
        node("Grid", (-w / 2 + 55, 0, 0), [{"type": "UIGrid", "fields": {
            "arrangement": 0, "cellWidth": 110, "cellHeight": 120, "sorting": 1}}]),
    ])


def left_label(text, size, width, depth):
    """A label whose text starts at its node's place (UIPivot Left)."""
    fields = label(text, size, width, depth)
    fields["fields"]["pivot"] = 3
    return fields


def anchored(n, side, offset):
    """The node kept at a side of the screen (engine UIAnchor side 5: right), `offset` from it."""
    n = dict(n)
    n["components"] = list(n.get("components", [])) + [
        {"type": "UIAnchor", "fields": {"side": side, "pixelOffset": list(offset)}}]
    return n


def big_reward(name, pos):
    return node(name, pos, [{"type": "EventRewardItem", "fields": {
        "goWaiting": "./Waiting", "goDownloadFailed": "./Failed", "rewardIcon": "./Icon", "rewardNum": "./Num",
        "btnItem": "./Icon"}}], [
        node("BG", (0, 0, 0), [sprite("bp_big_bg", 180, 180, 21)]),
        # A tap on the reward shows its box's, skin's or glove's details on the pass.
        node("Icon", (0, 10, 0), [sprite("", 120, 120, 22), collider(160, 160), {"type": "UIButton", "fields": {
            "onClick": [{"target": "Content/RewardList/" + name, "method": "OnItemClick"}]}}]),
        node("Num", (0, -70, 0), [label("", 18, 160, 23)]),
        node("Waiting", (0, 0, 0), [sprite("icon_loading", 32, 32, 24)], active=False),
        node("Failed", (0, 0, 0), [sprite("icon_error", 32, 32, 24)], active=False),
    ])


def box_button(name, pos, method, icon_name, sprite_name, count=None):
    children = [node(icon_name, (0, 0, 0), [sprite(sprite_name, 90, 90, 26)])]
    if count:
        # The screen pulses the count with the claim buttons, at about six tenths of its size.
        children.append(node(count, (30, -30, 0), [label("0", 32, 60, 28)]))
    return node(name, pos, [collider(100, 100),
                            {"type": "UIButton", "fields": {"onClick": [{"target": "", "method": method}]}}], children)


def screen():
    c = "Content/"
    fields = {
        "goContent": "Content", "goInfo": c + "Info", "goSkinDetail": c + "SkinDetail",
        "glovedetail": c + "GloveDetail", "collectAllRewards": c + "CollectAll", "boxinfo": c + "BoxInfo",
        "lbEventName": c + "Header/Name", "lbEventNameInfo": c + "Info/Name", "lbEventTime": c + "Header/Time",
        "lbInfo": c + "Info/Text", "lbTier": c + "Header/Tier", "lbTierProcess": c + "Header/Count",
        "sliderProgress": c + "Header/Progress", "eventTokenIcon": c + "Header/Token",
        "normalBoxIcon": c + "RewardList/Boxes/BtnNormalBox/Icon", "vipBoxIcon": c + "RewardList/Boxes/BtnVipBox/Icon",
        "normalBoxIconDisable": c + "RewardList/Boxes/BtnNormalBoxDisable/Icon",
        "vipBoxIconDisable": c + "RewardList/Boxes/BtnVipBoxDisable/Icon",
        "lbNomalBox": c + "RewardList/Boxes/BtnNormalBox/Count", "lbVipBox": c + "RewardList/Boxes/BtnVipBox/Count",
        "btnNormalBox": c + "RewardList/Boxes/BtnNormalBox", "btnVipBox": c + "RewardList/Boxes/BtnVipBox",
        "btnNormalBoxDisable": c + "RewardList/Boxes/BtnNormalBoxDisable", "btnVipBoxDisable": c + "RewardList/Boxes/BtnVipBoxDisable",
        "battlePassItemTemplate": "Prefab/UI/BattlePass/BattlePassEventItem",
        "battlePassContainerTemplate": "Prefab/UI/BattlePass/BattlePassContainer",
        "boardGrid": c + "RewardList/Board/Grid", "boardPanel": c + "RewardList/Board",
        "boardScrollView": c + "RewardList/Board", "highlightItem": c + "RewardList/Preview",
        "bigReward": c + "RewardList/BigReward", "bigReward2": c + "RewardList/BigReward2", "gridButtonsRight": c + "RightButtons",
        "btnUpgradeBattlePass": c + "RightButtons/1BtnUpgrade", "btnMoreTier": c + "RightButtons/2BtnMoreTier",
        "btnCollectAll": c + "RightButtons/3BtnCollectAll", "rewardList": c + "RewardList",
        "btnBack": c + "BackHolder/BtnBack", "listRighBtns": c + "RightButtons"}
    return node("BattlePassEvent", components=[panel(40), {"type": "BattlePassEvent", "fields": fields}], children=[
        node("Content", children=[
            touch_blocker(),
            node("Background", (0, 0, 0), [sprite("popup_bg_big", 1200, 680, 10)]),
            node("Header", (0, 270, 0), children=[
                # The event's name and time right of the BACK button, left of the tier: they start
                # clear of the button wherever it stands (on a 4:3 tablet it comes in to x = -386).
                node("Name", (-375, 30, 0), [left_label("", 30, 260, 32)]),
                node("Time", (-375, -10, 0), [left_label("", 18, 260, 32)]),
                node("Tier", (0, 20, 0), [label("", 26, 200, 32)]),
                slider("Progress", (0, -15, 0), 260, 20, 31),
                node("Count", (0, -15, 0), [label("", 16, 200, 34)]),
                node("Token", (-150, -15, 0), [sprite("icon_event_token", 32, 32, 33)]),
                # The rules' button stands inside the panel's top right on every shape: on a 4:3
                # screen, which cuts the panel's sides, and on a tall phone, which shows the map
                # beside it.
                button("BtnInfo", (440, 20, 0), "ShowInfo", "?", 50, 50, ""),
            ]),
            # The board scrolls in its clipped window, which starts right of the first tier's big
            # reward at the panel's left and ends short of the preview of the next big reward
            # (its wide slot too); the big reward of the last tier and the boxes stand further
            # right, clear of the preview.
            node("RewardList", (-60, -20, 0), children=[
                node("Board", (0, 0, 0), [{"type": "UIPanel", "fields": {
                    "depth": 41, "clipping": 1, "baseClipRegion": [-65, 0, 550, 380]}},
                    {"type": "UIScrollView", "fields": {}}], [
                    node("Grid", (-285, 0, 0)),
                ]),
                # The next big reward's tier, wide enough for its slot of a skin (twice a slot's
                # width), and clear of the board and of the last tier's big reward on either side.
                dict(column("Preview", "Content/RewardList/Preview/", width=180), transform={"position": [310, 0, 0]}),
                # The big rewards beside the board and the boxes go with it, so that the 4:3
                # layout, which shrinks the board towards the middle, keeps them whole beside it
                # (on 16:9 they stand at (-500, -40), (440, 100) and (450, -120)).
                big_reward("BigReward", (-440, -20, 0)),
                big_reward("BigReward2", (500, 120, 0)),
                node("Boxes", (510, -100, 0), children=[
                    box_button("BtnNormalBox", (-60, 0, 0), "OnNormalBoxClick", "Icon", "halloween_silver_trunk",
                               "Count"),
                    box_button("BtnNormalBoxDisable", (-60, 0, 0), "ShowNormalBoxInfo", "Icon",
                               "halloween_silver_trunk"),
                    box_button("BtnVipBox", (60, 0, 0), "OnVipBoxClick", "Icon", "halloween_gold_trunk", "Count"),
                    box_button("BtnVipBoxDisable", (60, 0, 0), "ShowVipBoxInfo", "Icon", "halloween_gold_trunk"),
                ]),
            ]),
            # The row of three buttons ends inside the frame on a 16:9 screen and stands below the
            # board's bottom edge.
            node("RightButtons", (260, -268, 0), [{"type": "UIGrid", "fields": {
                "arrangement": 0, "cellWidth": 130, "cellHeight": 60, "sorting": 1, "hideInactive": True}}], [
                button("1BtnUpgrade", (0, 0, 0), "ShowBattlePassPacks", "UPGRADE", 120, 52, ""),
                button("2BtnMoreTier", (130, 0, 0), "ShowPurchaseTier", "+ TIERS", 120, 52, ""),
                button("3BtnCollectAll", (260, 0, 0), "OnCollectAll", "COLLECT ALL", 120, 52, ""),
            ]),
            # The 4:3 layout puts the back button at (28, 281) in its holder, shrunk: the holder
            # stands where that keeps it at the top left, clear of the header's tier.
            node("BackHolder", (-458, 19, 0), children=[
                button("BtnBack", (-102, 281, 0), "Hide", "BACK", 110, 52, "", back=True)]),
            # The popups draw and take taps above the board's own panel (41), and dim it.
            node("Info", (0, 0, 0), [panel(50), sprite("popup_bg", 800, 520, 60)], [
                dimming_blocker(),
                node("Name", (0, 220, 0), [label("", 28, 700, 62)]),
                node("Text", (0, 0, 0), [text_box(18, 720, 370, 62)]),
                button("BtnClose", (0, -220, 0), "HideInfo", "OK", 160, 52, "", back=True, depth=63,
                       sprite_name="btn_btnok"),
            ], active=False),
            node("SkinDetail", (0, 0, 0), [panel(50), sprite("popup_bg", 700, 420, 60), {"type": "ItemSkinDetail", "fields": {
                "Title": "./Title", "GunPic": "./GunPic", "GunPicEffect": "./GunPicEffect", "Hint": "./Hint",
                "Detail": "./Detail", "BtnUse": "./BtnUse", "BtnGo": "./BtnGo"}}], [
                dimming_blocker(),
                *skin_detail_content(60, "Content/SkinDetail", "HideDetails"),
            ], active=False),
            glove_detail("GloveDetail", [dimming_blocker()], close_depth=63),
            node("BoxInfo", (0, 0, 0), [panel(50), sprite("popup_bg", 520, 360, 60), {"type": "BoxInfoDetail", "fields": {
                "lbname": "./Name", "lbdes": "./Des", "icon": "./Icon"}}], [
                dimming_blocker(),
                node("Name", (0, 130, 0), [label("", 26, 460, 62)]),
                node("Icon", (0, 20, 0), [sprite("halloween_silver_trunk", 150, 150, 62)]),
                node("Des", (0, -100, 0), [label("", 18, 460, 62)]),
                button("BtnClose", (230, 150, 0), "HideBoxInfo", "X", 48, 48, "", back=True, depth=63),
            ], active=False),
            node("CollectAll", (0, 0, 0), [panel(50), sprite("popup_bg", 800, 360, 70), {"type": "BattlePassCollectAll",
                                                                                "fields": {
                "scrollView": "./List", "gridRewards": "./List/Grid",
                "rewardTemplate": "Prefab/UI/BattlePass/BattlePassRewardCell"}}], [
                dimming_blocker(),
                node("Title", (0, 140, 0), [label("REWARDS COLLECTED", 26, 600, 72)]),
                reward_list("List", (0, 10, 0), 660, 71),
                button("BtnPre", (-370, 10, 0), "OnPreReward", "<", 48, 48, "Content/CollectAll", depth=73),
                button("BtnNext", (370, 10, 0), "OnNextReward", ">", 48, 48, "Content/CollectAll", depth=73),
                button("BtnOk", (0, -140, 0), "Hide", "OK", 160, 52, "Content/CollectAll", back=True, depth=73),
            ], active=False),
        ], active=False),
    ])


def buy_more_tier():
    c = "Content/"
    return node("BattlePassBuyMoreTier", components=[panel(60), {"type": "BattlePassBuyMoreTier", "fields": {
        "goContent": "Content", "lbTierReach": c + "Reach", "lbTierBuy": c + "Buy", "lbPrice": c + "BtnBuy/Price",
        "gridRewards": c + "List/Grid", "scrollView": c + "List",
        "rewardTemplate": "Prefab/UI/BattlePass/BattlePassRewardCell", "btnBack": c + "BtnBack"}}], children=[
        # The dialog stack hides the battle pass under it: the map behind is dimmed.
        node("Content", children=[
            dimming_blocker(),
            node("Background", (0, 0, 0), [sprite("popup_bg", 860, 460, 61)]),
            node("Reach", (0, 180, 0), [label("", 28, 600, 63)]),
            node("Buy", (0, 120, 0), [label("", 22, 300, 63)]),
            button("BtnMinus", (-220, 120, 0), "OnMinusTier", "-", 56, 56, "", depth=64),
            button("BtnMore", (220, 120, 0), "OnMoreTier", "+", 56, 56, "", depth=64),
            reward_list("List", (0, -10, 0), 700, 62),
            button("BtnPre", (-400, -10, 0), "OnPreReward", "<", 48, 48, "", depth=64),
            button("BtnNext", (400, -10, 0), "OnNextReward", ">", 48, 48, "", depth=64),
            node("BtnBuy", (0, -170, 0), [sprite("btn_green", 220, 60, 63), collider(220, 60),
                                          {"type": "UIButton", "fields": {"onClick": [
                                              {"target": "", "method": "OnPurchaseMoreTier"}]}}], [
                node("Diamond", (-60, 0, 0), [sprite("icon_diamond", 32, 32, 64)]),
                node("Price", (20, 0, 0), [label("0", 24, 120, 64)]),
            ]),
            button("BtnBack", (400, 210, 0), "Hide", "X", 56, 56, "", back=True, depth=64),
        ], active=False),
    ])


def pack_card(name, pack_id, pos):
    return node(name, pos, [sprite("bp_pack_bg", 300, 200, 62), {"type": "BattlePassPackObject", "fields": {
        "PackId": pack_id, "lbName": "./Name", "lbDes": "./Des", "Price": "./BtnBuy/Price",
        "PriceSaleOff": "./SaleOff/Price", "BestValue": "./BestValue"}}], [
        node("Name", (0, 62, 0), [label("", 22, 280, 63)]),
        node("Des", (0, 20, 0), [label("", 16, 280, 63)]),
        # The price before the sale, struck out over the button's own.
        node("SaleOff", (0, -20, 0), children=[node("Price", (0, 0, 0), [label("", 16, 120, 63)], [
            node("Line", (0, 0, 0), [sprite("line_strike", 60, 3, 64)])])]),
        # On the card's top right corner, clear of its name.
        node("BestValue", (118, 102, 0), [sprite("bp_best_value", 80, 40, 64)], active=False),
        node("BtnBuy", (0, -70, 0), [sprite("btn_green", 160, 48, 63), collider(160, 48),
                                     {"type": "UIButton", "fields": {"onClick": [
                                         {"target": "Fixed/" + name, "method": "OnBuyPack"}]}}], [
            node("Price", (0, 0, 0), [label("", 20, 140, 64)]),
        ]),
    ])


def upgrade():
    return node("BattlePassUpgrade", components=[panel(55), {"type": "BattlePassUpgrade", "fields": {
        "Container": "Container", "PromoPackTemplate": "Prefab/UI/Offers/PromoPackCard", "btnBack": "BackHolder/BtnBack"}}],
        children=[
        # The offer cards draw above the screen's background, whatever their own depths.
        dimming_blocker(),
        node("Background", (0, 0, 0), [sprite("popup_bg_big", 1200, 680, 1)]),
        node("Title", (0, 290, 0), [label("UPGRADE TO THE BATTLE PASS", 30, 700, 56)]),
        # The pass's offers (cards of 300 x 420, side by side) on the left, the event's own packs in
        # a column kept at the screen's right side, which the 4:3 layout's narrower screen brings in
        # as it moves and shrinks the offers.
        node("Container", (-330, 0, 0)),
        anchored(node("Fixed", (440, 0, 0), [{"type": "BattlePassPack", "fields": {
            "packs": ["Fixed/Pack1", "Fixed/Pack2"]}}], [
            pack_card("Pack1", 1, (0, 112, 0)),
            pack_card("Pack2", 2, (0, -112, 0)),
        ]), 5, (-200, 0)),
        # As on the battle pass: the 4:3 layout puts the back button at (28, 281) in its holder.
        node("BackHolder", (-458, 19, 0), children=[
            button("BtnBack", (-102, 281, 0), "Hide", "BACK", 110, 52, "", back=True, depth=53)]),
    ], active=False)


def popup_success():
    return node("PopupPurchaseBattlePassSuccess", components=[panel(80), {"type": "BattlePassPopupSuccess"}], children=[
        dimming_blocker(),
        node("Background", (0, 0, 0), [sprite("popup_bg", 600, 360, 81)]),
        node("Title", (0, 120, 0), [label("BATTLE PASS UNLOCKED", 28, 500, 83)]),
        node("Text", (0, 20, 0), [label("Every tier now gives its pass rewards too.", 18, 500, 83)]),
        button("BtnReceive", (0, -120, 0), "ReceiveRewards", "SEE REWARDS", 220, 56, "", back=True, depth=84),
    ], active=False)


def main():
    write(os.path.join(CAMERA, "BattlePassEvent.json"), screen())
    write(os.path.join(CAMERA, "BattlePassBuyMoreTier.json"), buy_more_tier())
    write(os.path.join(CAMERA, "BattlePassUpgrade.json"), upgrade())
    write(os.path.join(CAMERA, "PopupPurchaseBattlePassSuccess.json"), popup_success())
    write(os.path.join(BP, "BattlePassEventItem.json"), column())
    write(os.path.join(BP, "BattlePassContainer.json"), container())
    write(os.path.join(BP, "BattlePassRewardCell.json"), reward_cell())
    texts()


if __name__ == "__main__":
    main()

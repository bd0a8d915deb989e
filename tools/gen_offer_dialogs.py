#!/usr/bin/env python3
"""Writes the templates of the offer screens: the pack card and its item tile, the promo-pack
dialog, the two special-offer dialogs, the first-purchase and daily-pack dialogs, and the gun and
boost sale popups. The node helpers are the progress screens' (gen_quest_ui.py); paths inside a
template are from its root, a "./" path from its own object.

Run from the repository root: python3 tools/gen_offer_dialogs.py (then tools/gen_atlases.py)
"""
import collections
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_quest_ui import CAMERA, ROOT, button, label, node, panel, sprite, dimming_blocker, touch_blocker, tween, write  # noqa: E402
from gen_store_content import load_json, path, set_column, write_json  # noqa: E402
from gen_store_content import write as write_text  # noqa: E402
from text_table import put_texts  # noqa: E402
from scene_edit import put_in_place  # noqa: E402

# The offer screens' texts (one placeholder each where they take one). The daily and limited packs'
# lines (5164 to 5166) and the daily pack's days left (5170) are the bank's texts, which the pack
# cards share: tools/gen_bank_ui.py writes them.
TEXTS = {
    5106: "Ends in",
    5173: "Received {0}",
    5174: "Day {0}",
    5650: "{0}% OFF",
    5177: "Free gold",
    5115: "You have earned",
    5081: "gold.",
}


def texts():
    put_texts(TEXTS)

# The starter offers' packs are sold as the catalogue's starter-pack products (their positions in
# game/store/PurchaseItems.h), so that a bought card grants its pack.
STARTER_PRODUCTS = {
    "Config/Recommend/StarterPack_v2/ConfigPromoV2FUserPacks.txt": {1: 19, 2: 20, 3: 114},
    "Config/Recommend/StarterPack_v2/ConfigPromoV2PUserPacks.txt": {1: 115, 2: 160},
}

OFFERS = os.path.join(ROOT, "Offers")

# Where an offer's cards lay out their parts (card pixels from its centre, the 300 x 400 card of
# the "bg1" look), in the offer dialogs, the bank's promotions and the not-enough dialog's
# suggestions alike: the items side by side in a row under the pack's name, each with its count
# under its picture, the old price under them and the buy button inside the card's foot, clear of
# the dialog's "Ends in" line; the dialog's title stands inside its panel.
CARD_TITLE_Y = 20
CARD = {"fPosY": -70, "priceY": -150}
CARD_ITEM_Y, CARD_LABEL_Y = 40, -45
# Across the card by how many items a pack holds: (x of each, picture scale, count's font size).
CARD_ROWS = {1: ([0], 1.0, 24), 2: ([-70, 70], 0.9, 22), 3: ([-98, 0, 98], 0.7, 18),
             4: ([-111, -37, 37, 111], 0.55, 16)}
# The offers whose cards take that layout, by their offer table (the pack and item tables beside
# it end in "Packs" and "PacksItems"), with the pack rows to lay out (None: all of them). The
# battle pass's, the skin packs' and the piggy bank's cards have looks of their own.
CARD_OFFERS = {
    "Config/Recommend/StarterPack_v2/ConfigPromoV2FUser.txt": {1, 2, 3},
    "Config/Recommend/StarterPack_v2/ConfigPromoV2PUser.txt": {1, 2},
    **{f"Config/Recommend/EventPack/{prefix}ConfigSpecialOffer.txt": None
       for prefix in ("", "Form2", "FreeUser_", "PaidUser_", "Loop1_", "Loop2_", "Loop3_", "Loop4_", "Loop5_")},
    "Config/Recommend/EventPack/ConfigScheduleEvent.txt": None,
    "Config/Recommend/TriggerPack/ConfigTrigger.txt": None,
    "Config/Recommend/ChallengePack/ConfigChallenge.txt": None,
    "Config/Recommend/StaticSelling/ConfigSelling.txt": None,
    "Config/Recommend/PermanentPack/ConfigPermanent4_15.txt": None,
    "DataEvents/ConfigEvent.txt": None,
    "DataEvents/ConfigMonkeyEvent.txt": None,
    "DataEvents/ConfigEventEquipment.txt": None,
}


def table_ids(rel):
    with open(path(rel), encoding="utf-8") as f:
        return [int(line.split("\t")[0]) for line in f.read().splitlines()[1:] if line]


def beside(promos, kind):
    """The pack ("Packs") or item ("PacksItems") table beside an offer table; the permanent
    offer's tables carry their version last."""
    stem = promos[: -len(".txt")]
    if stem.endswith("4_15"):
        return stem[: -len("4_15")] + kind + "4_15.txt"
    return stem + kind + ".txt"


def card_layout():
    for promos, chosen in CARD_OFFERS.items():
        rel, items = beside(promos, "Packs"), beside(promos, "PacksItems")
        packs = chosen if chosen is not None else set(table_ids(rel))
        for column, value in CARD.items():
            set_column(rel, column, {i: value for i in packs})
        set_column(promos, "posY1", {i: CARD_TITLE_Y for i in table_ids(promos)})
        with open(path(items), encoding="utf-8") as f:
            lines = f.read().splitlines()
        head = lines[0].split("\t")
        shown = collections.defaultdict(list)
        for line in lines[1:]:
            cells = line.split("\t")
            if line and cells[head.index("isShow")] == "true" and int(cells[head.index("packID")]) in packs:
                shown[int(cells[head.index("packID")])].append(int(cells[0]))
        columns = collections.defaultdict(dict)
        for rows in shown.values():
            xs, scale, size = CARD_ROWS[len(rows)]
            for row, x in zip(rows, xs):
                columns["posX"][row], columns["posY"][row] = x, CARD_ITEM_Y
                columns["posY1"][row], columns["scale"][row], columns["size1"][row] = CARD_LABEL_Y, scale, size
        for column, values in columns.items():
            set_column(items, column, values)


def scale_tween(group=0, duration=0.3, frm=(0, 0, 1), to=(1, 1, 1)):
    return tween("TweenScale", group, duration, 0.0, list(frm), list(to))


# ---------------------------------------------------------------- pack card and item tile

def item_tile():
    return node("PromoPackItem", components=[{"type": "PromoPackItem", "fields": {
        "promoItemImg": "Holder/Img", "promoItemLablel1": "Label1", "promoItemLablel2": "Label2",
        "promoItemFakeAmount": "FakeAmount", "promoItemFakeAmount_Label": "FakeAmount/Label",
        "promoItemFakeAmount_RedLine": "FakeAmount/RedLine", "exclusiveImg": "Exclusive",
        "extraPic": "ExtraPic", "goDes": "Des", "lbDes": "Des/Label", "goDesArrow": "Des/Arrow"}}], children=[
        node("Holder", children=[node("Img", components=[sprite("", 120, 80, 14)])]),
        node("Label1", (0, -60, 0), [label("", 22, 220, 16)]),
        node("Label2", (0, -90, 0), [label("", 18, 240, 16)]),
        node("FakeAmount", (0, -40, 0), active=False, children=[
            node("Label", components=[label("", 18, 120, 17)]),
            node("RedLine", components=[sprite("line_red", 100, 4, 18)]),
        ]),
        node("Exclusive", (60, 50, 0), [sprite("badge_exclusive", 80, 40, 19)], active=False),
        node("ExtraPic", (40, 30, 0), [sprite("piece_mark", 40, 40, 19)], active=False),
        node("Des", (0, 80, 0), [tween("TweenAlpha", 0, 0.3, 0.0, 0.0, 1.0, children=True)], active=False, children=[
            node("Bubble", components=[sprite("bubble_bg", 200, 60, 20)]),
            node("Label", components=[label("", 18, 190, 21)]),
            node("Arrow", (0, -34, 0), [sprite("bubble_arrow", 20, 14, 20)]),
        ]),
    ])


def pack_card():
    return node("PromoPackCard", components=[
        scale_tween(0, 0.25, (0.6, 0.6, 1), (1, 1, 1)),
        {"type": "PromoPackObject", "fields": {
            "promoPackTitle": "Name", "btnBuy": "BtnBuy", "promoPackPrice": "Price",
            "promoPackPriceIcon": "PriceIcon", "promoPackFakePrice": "FakePrice", "arrowFakePrice": "Arrow",
            "itemsPos": "Items", "prefabItem": "Prefab/UI/Offers/PromoPackItem", "borderSprite": "Border",
            "bgTopSprite": "BgTop", "bgBotSprite": "BgBot", "bgSprite": "Background", "extraText1": "ExtraText1",
            "extraText2": "ExtraText2", "lifeTimeObj": "LifeTime", "lifeTimeText": "LifeTime/Timer",
            "bgBonus": "Bonus", "bgBonusDes": "Bonus/Text", "bandRoll": "BandRoll", "bandRollText": "BandRoll/Text",
            "highlightText": "HighlightText", "highlightItem": "HighlightItem",
            "highlightItem2": "HighlightItem2"}}], children=[
        node("Background", components=[dict(sprite("promo_card_bg", 300, 420, 3, "Atlas/UI1"),
                                            **{})]),
        node("Border", components=[sprite("promo_card_border", 304, 424, 4)]),
        node("BgTop", (0, 170, 0), [sprite("promo_card_top", 300, 60, 5)]),
        node("BgBot", (0, -170, 0), [sprite("promo_card_bot", 300, 60, 5)]),
        node("Name", (0, 160, 0), [label("", 26, 280, 10)]),
        node("Items", (0, 20, 0)),
        node("ExtraText1", (0, 110, 0), [label("", 22, 280, 11)], active=False),
        node("ExtraText2", (0, 80, 0), [label("", 22, 280, 11)], active=False),
        node("HighlightText", (0, 110, 0), [sprite("highlight_strip", 300, 36, 9)], active=False),
        node("HighlightItem", components=[sprite("highlight_item", 160, 160, 8)], active=False),
        node("HighlightItem2", components=[sprite("highlight_item", 160, 160, 8)], active=False),
        # The former price, struck through by its line, which the card sizes to the printed price.
        node("FakePrice", (0, -120, 0), [label("", 20, 160, 12)], active=False, children=[
            node("Line", components=[sprite("line_strike", 80, 3, 13)])]),
        node("Arrow", (80, -120, 0), [sprite("arrow_price", 30, 30, 12)], active=False),
        node("Bonus", (-82, 205, 0), [sprite("ribbon_bonus", 120, 50, 13)], active=False, children=[
            node("Text", components=[label("", 18, 110, 14)])]),
        node("BandRoll", (-120, 150, 0), [sprite("bandroll_hot", 120, 120, 13)], active=False, children=[
            node("Text", components=[label("", 18, 110, 14)])]),
        node("LifeTime", (0, 200, 0), children=[node("Timer", components=[label("", 20, 200, 12)], active=False)]),
        node("BtnBuy", (0, -170, 0), [
            {"type": "UISprite", "fields": {"spriteName": "btn_green", "width": 220, "height": 64, "depth": 8,
                                            "atlas": "Atlas/UI1", "type": 1}},
            {"type": "UIBoxCollider", "fields": {"size": [220, 64, 0]}},
            {"type": "UIButton", "fields": {"onClick": [{"target": "", "method": "BtnBuyPack"}]}},
            # In a list (the bank's packs) a press on the button also drags the list.
            {"type": "UIDragScrollView"}]),
        node("Price", (0, -170, 0), [label("", 26, 200, 12)]),
        node("PriceIcon", (-70, -170, 0), [sprite("Icon_Gold", 32, 32, 12)], active=False),
    ])


# ---------------------------------------------------------------- the offer dialogs

def offer_dialog(name, component, extra_fields=None, bg=(940, 600)):
    fields = {"goScale": "Content", "lblTile1": "Content/Titles/Title1", "lblTile2": "Content/Titles/Title2",
              "lblTile3": "Content/Titles/Title3", "lblTile4": "Content/Titles/Title4",
              "countDownTimeLbl": "Content/Countdown/Label", "packsPos": "Content/Packs",
              "promostitletween": "Content/Titles", "timeendtween": "Content/Countdown",
              "btnlatertween": "Content/BtnLater", "packTemplate": "Prefab/UI/Offers/PromoPackCard"}
    fields.update(extra_fields or {})
    return node(name, components=[panel(60), {"type": component, "fields": fields}], children=[
        node("Content", children=[
            touch_blocker(),
            # As wide as the blocker: the widest phones are dimmed to their edges too.
            node("Shade", components=[sprite("popup_shade", 4000, 4000, 1)]),
            node("Background", components=[sprite("popup_bg", bg[0], bg[1], 2)]),
            node("Titles", (0, 240, 0), [scale_tween()], children=[
                node("Title%d" % i, (0, -40 * (i - 1), 0), [label("", 30, 800, 20)]) for i in range(1, 5)]),
            node("Packs", (0, -10, 0)),
            # The countdown stands right of the later button's place on every shape (a 4:3 screen
            # brings the button in to x = -100).
            node("Countdown", (200, -250, 0), [scale_tween()], children=[
                node("Label", components=[label("", 22, 600, 20)])]),
            dict(button("BtnLater", (-380, -250, 0), "BtnLater", "LATER", 160, 56, "", back=True),
                 components=button("BtnLater", (0, 0, 0), "BtnLater", "LATER", 160, 56, "", back=True)["components"]
                 + [scale_tween()]),
        ]),
    ])


def daily_pack():
    return node("DialogDailyPack", components=[panel(62), {"type": "DialogDailyPack", "fields": {
        "lbReceived": "Frame/Received", "lbDayItem": "Frame/Day", "lbAmount": "Frame/Amount",
        "icon": "Frame/Icon"}}], children=[
        node("Frame", components=[sprite("popup_bg", 640, 420, 20)], children=[
            dimming_blocker(),
            node("Title", (0, 160, 0), [label("DAILY PACK", 30, 560, 22)]),
            node("Received", (0, 100, 0), [label("", 24, 560, 22)]),
            node("Icon", (0, 20, 0), [sprite("", 100, 100, 22)]),
            node("Amount", (0, -50, 0), [label("", 30, 300, 22)]),
            node("Day", (0, -95, 0), [label("", 22, 560, 22)]),
            button("BtnAccept", (0, -160, 0), "BtnAcceptClick", "ACCEPT", 200, 60, "", back=True),
        ]),
    ])


def sale_ui():
    return node("SaleUI", components=[panel(62), {"type": "SaleUI", "fields": {
        "iconGun": "AllControl/Icon", "namegun": "AllControl/Name", "remainTime": "AllControl/Remain",
        "DisBuyGO": "AllControl/DisBuy", "price": "AllControl/Price", "percent": "AllControl/Percent",
        "iconGameMoneyOld": "AllControl/OldCash", "iconPayMoneyOld": "AllControl/OldGold",
        "priceOld": "AllControl/PriceOld", "btnTry": "AllControl/BtnTry"}}], children=[
        node("AllControl", components=[sprite("popup_bg", 700, 460, 20)], children=[
            dimming_blocker(),
            node("Title", (0, 190, 0), [label("GUN SALE", 30, 560, 22)]),
            node("Icon", (0, 90, 0), [sprite("", 260, 120, 22)]),
            node("Name", (0, 10, 0), [label("", 26, 400, 22)]),
            node("Percent", (220, 150, 0), [label("", 24, 200, 23)]),
            node("OldCash", (-140, -40, 0), [sprite("Icon_Money1", 32, 32, 22)]),
            node("OldGold", (-140, -40, 0), [sprite("Icon_Gold", 32, 32, 22)]),
            node("PriceOld", (-70, -40, 0), [label("", 22, 120, 22)]),
            node("Price", (80, -40, 0), [label("", 28, 140, 22)]),
            node("Remain", (0, -90, 0), [label("", 20, 560, 22)]),
            button("BtnShop", (-120, -170, 0), "BtnShopClick", "SHOP", 180, 60, ""),
            button("BtnTry", (120, -170, 0), "BtnTryClick", "TRY", 180, 60, ""),
            node("DisBuy", (0, -170, 0), [sprite("popup_shade", 440, 70, 30),
                                          {"type": "UIBoxCollider", "fields": {"size": [440, 70, 0]}}],
                 active=False),
            button("BtnClose", (310, 200, 0), "BtnCloseSlick", "X", 60, 60, "", back=True),
        ]),
    ])


def boost_sale_ui():
    return node("BoostSaleUI", components=[panel(62), {"type": "BoostSaleUI", "fields": {
        "iconGun": "Frame/Icon", "namegun": "Frame/Name", "remainTime": "Frame/Remain", "price": "Frame/Price",
        "percent": "Frame/Percent", "priceOld": "Frame/PriceOld", "btnShop": "Frame/BtnShop"}}], children=[
        node("Frame", components=[sprite("popup_bg", 640, 420, 20)], children=[
            dimming_blocker(),
            node("Title", (0, 170, 0), [label("BOOST SALE", 30, 560, 22)]),
            node("Icon", (0, 80, 0), [sprite("", 100, 100, 22)]),
            node("Name", (0, 10, 0), [label("", 26, 400, 22)]),
            node("Percent", (200, 130, 0), [label("", 24, 160, 23)]),
            node("PriceOld", (-70, -40, 0), [label("", 22, 120, 22)]),
            node("Price", (80, -40, 0), [label("", 28, 140, 22)]),
            node("Remain", (0, -90, 0), [label("", 20, 560, 22)]),
            button("BtnShop", (0, -160, 0), "BtnShopClick", "GET IT", 200, 60, ""),
            button("BtnClose", (280, 170, 0), "BtnCloseClick", "X", 60, 60, "", back=True),
        ]),
    ])


def show_ad_at_lose():
    return node("ShowAdAtLose", components=[panel(45), {"type": "ShowAdAtLose", "fields": {
        "panel": "Panel", "go1": "Panel/Item", "go2": "Panel/Gun", "lbTextIntro": "Panel/Text",
        "spIcon": "Panel/Item/Icon", "spIconGun": "Panel/Gun/Icon", "spOver": "Panel/Over"}}], children=[
        node("Panel", (0, -230, 0), [sprite("popup_bg", 760, 150, 20)], children=[
            # A suggestion along the map's foot, not a dialog: it stops the taps on itself only.
            node("0TouchBlocker", components=[{"type": "UIBoxCollider", "fields": {"size": [760, 150, 0]}}]),
            node("Over", components=[sprite("popup_shade", 760, 150, 19)]),
            node("Item", (-300, 0, 0), children=[node("Icon", components=[sprite("", 90, 90, 22)])]),
            node("Gun", (-290, 0, 0), children=[node("Icon", components=[sprite("", 160, 80, 22)])]),
            node("Text", (20, 10, 0), [label("", 20, 440, 22)]),
            button("BtnCheck", (300, 0, 0), "CheckIt", "GET IT", 140, 56, ""),
            button("BtnClose", (360, 60, 0), "CloseAd", "X", 44, 44, "", back=True),
        ]),
    ])


def first_purchase():
    slots = []
    for i in range(5):
        slots.append(node("Slot%d" % i, (-240 + 120 * i, 20, 0), children=[
            node("Icon", components=[sprite("", 90, 90, 22)]),
            node("Amount", (0, -70, 0), [label("", 20, 120, 23)]),
        ]))
    return node("DialogFirstPurchase", components=[
        panel(63), tween("TweenScale", 0, 0.35, 0.0, [0, 0, 1], [1, 1, 1]),
        {"type": "DialogFirstPurchase", "fields": {
            "tweenScale": "", "btnOK": "Frame/BtnOK", "btnBuyNow": "Frame/BtnBuyNow", "btnCancel": "Frame/BtnCancel",
            "itemsSprite": ["Frame/Slots/Slot%d/Icon" % i for i in range(5)],
            "itemsAmount": ["Frame/Slots/Slot%d/Amount" % i for i in range(5)]}}], children=[
        node("Frame", components=[sprite("popup_bg", 720, 440, 20)], children=[
            dimming_blocker(),
            node("Title", (0, 170, 0), [label("FIRST PURCHASE BONUS", 30, 640, 22)]),
            node("Caption", (0, 120, 0), [label("Your first purchase also brings:", 22, 640, 22)]),
            node("Slots", children=slots),
            button("BtnOK", (0, -160, 0), "BtnOKClick", "OK", 180, 60, "", back=True),
            button("BtnBuyNow", (-110, -160, 0), "BtnBuyNowClick", "BUY NOW", 200, 60, ""),
            button("BtnCancel", (110, -160, 0), "BtnCancelClick", "LATER", 180, 60, "", back=True),
        ]),
    ])


# ---------------------------------------------------------------- piggy bank

PIGGY = os.path.join(ROOT, "PiggyBank")

# The pig's levels, each bought through its own catalogue product (positions in
# game/store/PurchaseItems.h: PiggyBank1 227 .. PiggyBank6 232, at the catalogue's prices).
PIGGY_LEVELS = [
    # level, gold per step, cap, popup steps, step distance, day distance, purchase id, price
    (1, 5, 300, "1|3|5|8", 4, 1, 227, 0.99),
    (2, 8, 600, "2|5|8", 5, 2, 230, 1.99),
    (3, 12, 1200, "3|6|9", 0, 3, 228, 4.99),
    (4, 20, 2400, "5", -1, 3, 229, 9.99),
]


def piggy_tables():
    head = "PigLevel\tGoldPerStep\tGoldMax\tShowingSteps\tShowingStepDistance\tShowingDayDistance\tPurchaseID\tPrice"
    rows = ["\t".join(str(v) for v in level) for level in PIGGY_LEVELS]
    write_text("Config/PiggyBank/ConfigPiggyBankInfo.txt", "\n".join([head] + rows) + "\n")
    # One pack per level's product; its gold row is filled with the pig's gold when it is read.
    packs = "Config/Recommend/PiggyBank/ConfigPiggyBankPacks.txt"
    with open(path(packs), encoding="utf-8") as f:
        lines = f.read().splitlines()
    head = lines[0].split("\t")
    model = lines[1].split("\t")
    out = [lines[0]]
    for i, level in enumerate(PIGGY_LEVELS, start=1):
        cells = list(model)
        cells[head.index("index")] = str(i)
        cells[head.index("purchaseId")] = str(level[6])
        cells[head.index("price")] = str(level[7])
        out.append("\t".join(cells))
    write_text(packs, "\n".join(out) + "\n")
    items = "Config/Recommend/PiggyBank/ConfigPiggyBankPacksItems.txt"
    with open(path(items), encoding="utf-8") as f:
        lines = f.read().splitlines()
    head = lines[0].split("\t")
    model = lines[1].split("\t")
    out = [lines[0]]
    for i in range(1, len(PIGGY_LEVELS) + 1):
        cells = list(model)
        cells[head.index("index")] = str(i)
        cells[head.index("packID")] = str(i)
        out.append("\t".join(cells))
    write_text(items, "\n".join(out) + "\n")


# Where the event skin offers' title line goes, from the title block at the top of the skin-pack
# panel (tools/gen_quest_ui.py).
EVENT_SKIN_TITLE_Y = 20
# Where a skin pack's card lays out its skin (card pixels from its centre): the gun atlas's
# 128 x 64 picture scaled across the 300-wide card under the card's name, the gun's name just under
# the picture, and under that the room the skin's gains are fitted into.
EVENT_SKIN_ITEM = {"scale": 1.8, "posY": 55, "posY1": -72, "size1": 26}
EVENT_SKIN_FAKE_PRICE_Y = -125
EVENT_SKIN_BUY_Y = -170


def event_skin_tables():
    """The event's two skin offers: 0 sells the skin earned by play, 1 the skin sold for money (its
    titles head the login-reward dialog's skin packs). Each keeps one pack, in the normal and the
    sale-window tables alike."""
    for offers, packs, title in (("DataEvents/ConfigEventSkin.txt", "DataEvents/ConfigEventSkinPacks.txt",
                                  "EVENT SKIN PACK"),
                                 ("DataEvents/ConfigEventSkinSaleOff.txt", "DataEvents/ConfigEventSkinSaleOffPacks.txt",
                                  "EVENT SKIN SALE")):
        with open(path(offers), encoding="utf-8") as f:
            lines = f.read().splitlines()
        head = lines[0].split("\t")
        first = lines[1].split("\t")
        second = list(first)
        second[head.index("id")] = "1"
        second[head.index("title1")] = title
        write_text(offers, "\n".join([lines[0], "\t".join(first), "\t".join(second)]) + "\n")
        # The title line stands at the top of the dialog's panel, above the card.
        set_column(offers, "posY1", {0: EVENT_SKIN_TITLE_Y, 1: EVENT_SKIN_TITLE_Y})
        set_column(packs, "promoType", {1: 0, 2: 1})
        # A sale's struck-out price stands over the card's bottom strip, under the skin's gains, and
        # the buy button on the strip, inside the card: under it the offer dialog shows its end.
        set_column(packs, "fPosY", {1: EVENT_SKIN_FAKE_PRICE_Y, 2: EVENT_SKIN_FAKE_PRICE_Y})
        set_column(packs, "priceY", {1: EVENT_SKIN_BUY_Y, 2: EVENT_SKIN_BUY_Y})
        # Each pack's one skin: its picture across the card, the gun's name under it.
        items = packs.replace("Packs.txt", "PacksItems.txt")
        for column, value in EVENT_SKIN_ITEM.items():
            set_column(items, column, {1: value, 2: value})


def coin():
    return node("GoldIcon", (-200, -40, 0), [sprite("Icon_Gold", 40, 40, 74),
                                             tween("TweenPosition", 0, 0.75, 0.0, [-200, -40, 0], [0, 0, 0]),
                                             tween("TweenAlpha", 0, 0.75, 0.0, 1.0, 0.4)], active=False)


def piggy_bank():
    # Over the results screen (depth 200), whose buttons it covers.
    return node("PiggyBankUI", active=False, components=[panel(204), {"type": "PiggyBankUI", "fields": {
        "PiggyIcon": "PiggyIcon", "PiggyPopup": "PiggyPopup", "PiggyIcon_GoldNum": "PiggyIcon/Pig/GoldNum",
        "PiggyIcon_GoldTweenScale": "PiggyIcon/Pig/GoldNum", "PiggyIcon_TransBG": "PiggyIcon/TransBG",
        "PiggyIcon_GoldIcon": "PiggyIcon/GoldIcon", "PiggyIcon_PosSource": "PiggyIcon/PosSource",
        "PiggyIcon_PosTarget": "PiggyIcon/PosTarget", "PiggyPopup_GoldNum": "PiggyPopup/Frame/GoldNum",
        "PiggyPopup_Text": "PiggyPopup/Frame/Title", "PiggyPopup_TweenScale": "PiggyPopup/Frame"}}], children=[
        # The icon keeps to the bottom right corner, where it stands on a 16:9 screen.
        node("PiggyIcon", (520, -250, 0), [{"type": "UIAnchor", "fields": {"side": 6, "pixelOffset": [-120, 110]}}],
             children=[
            node("TransBG", (-100, 0, 0), [sprite("popup_shade", 360, 140, 71)], active=False),
            node("Pig", components=[sprite("icon_piggy_gold", 110, 90, 72),
                                    {"type": "UIBoxCollider", "fields": {"size": [110, 90, 0]}},
                                    {"type": "UIButton", "fields": {"onClick": [
                                        {"target": "", "method": "IconPiggy_OnClick"}]}}], children=[
                node("GoldNum", (0, -60, 0), [label("0", 22, 140, 73),
                                              scale_tween(0, 0.25, (1.3, 1.3, 1), (1, 1, 1))]),
            ]),
            node("PosSource", (-260, 0, 0)),
            node("PosTarget", (0, 10, 0)),
            coin(),
        ]),
        node("PiggyPopup", active=False, children=[
            dimming_blocker(),
            node("Frame", components=[sprite("popup_bg", 620, 420, 75), scale_tween(0, 0.3)], children=[
                node("Title", (0, 160, 0), [label("PIGGY BANK", 32, 560, 76)]),
                node("Pig", (0, 40, 0), [sprite("icon_piggy_gold", 180, 150, 76)]),
                node("GoldNum", (0, -70, 0), [label("0", 34, 300, 76)]),
                button("BtnBuy", (0, -150, 0), "PopupPiggy_OpenButton_OnClick", "BUY", 200, 60, "", depth=78),
                button("BtnClose", (280, 180, 0), "PopupPiggy_CloseButton_OnClick", "X", 60, 60, "", back=True,
                       depth=78),
            ]),
        ]),
    ])


# ---------------------------------------------------------------- recommended packs

def recommend_pack():
    return node("GuiRecommendPack", components=[panel(60), {"type": "GuiRecommendPackEvent", "fields": {
        "Container": "Frame/Scroll/Container", "PromoPackTemplate": "Templates/Card",
        "PromoPackItemTemplate": "Templates/Tile", "btnCheat": "Frame/BtnCheat"}}], children=[
        node("Frame", components=[sprite("popup_bg", 1240, 640, 20)], children=[
            dimming_blocker(),
            node("Title", (0, 280, 0), [label("RECOMMENDED PACKS", 32, 900, 22)]),
            node("Scroll", (0, -20, 0), [
                {"type": "UIPanel", "fields": {"depth": 61, "clipping": 2, "baseClipRegion": [0, 0, 1160, 520]}},
                {"type": "UIScrollView", "fields": {"movement": 0}}], children=[
                node("Container", (-430, 0, 0), [{"type": "UIGrid", "fields": {"cellWidth": 290, "cellHeight": 500}}]),
            ]),
            button("BtnExit", (580, 290, 0), "OnBtnExitClick", "X", 60, 60, "", back=True),
            button("BtnCheat", (-520, 290, 0), "InitAllForCheat", "ALL PACKS", 180, 50, ""),
        ]),
        node("Templates", active=False, children=[
            {"name": "Card", "template": "Prefab/UI/Offers/PromoPackCard"},
            {"name": "Tile", "template": "Prefab/UI/Offers/PromoPackItem"},
        ]),
    ])


def splash():
    """The suggestion panel lives under the screen manager's UI camera for the whole run."""
    rel = "Scenes/Splash.json"
    data = load_json(rel)
    for obj in data["objects"]:
        if obj.get("name") != "GuiManager":
            continue
        for child in obj.get("children", []):
            if child.get("name") == "_UICamera":
                put_in_place(child.setdefault("children", []),
                             {"name": "ShowAdAtLose", "template": "Prefab/UI/GuiManager/_UICamera/ShowAdAtLose"})
    write_json(rel, data, indent=2)


def main():
    texts()
    for rel, values in STARTER_PRODUCTS.items():
        set_column(rel, "purchaseId", values)
    card_layout()
    # The daily gold pack pays gold each day (its row's kind).
    set_column("Config/Recommend/Payment/ConfigBasicGamePack.txt", "typeA", {20: 1})
    write(os.path.join(OFFERS, "PromoPackItem.json"), item_tile())
    write(os.path.join(OFFERS, "PromoPackCard.json"), pack_card())
    write(os.path.join(CAMERA, "DialogPromoPack.json"), offer_dialog("DialogPromoPack", "DialogPromoPack"))
    write(os.path.join(CAMERA, "DialogSpecialOffer.json"),
          offer_dialog("DialogSpecialOffer", "DialogSpecialOffer", {}, (1240, 640)))
    write(os.path.join(CAMERA, "DialogSpecialOfferForm2.json"),
          offer_dialog("DialogSpecialOfferForm2", "DialogSpecialOfferForm2", {}, (1240, 640)))
    write(os.path.join(CAMERA, "DialogDailyPack.json"), daily_pack())
    write(os.path.join(CAMERA, "ShowAdAtLose.json"), show_ad_at_lose())
    write(os.path.join(CAMERA, "DialogFirstPurchase.json"), first_purchase())
    splash()
    write(os.path.join(CAMERA, "SaleUI.json"), sale_ui())
    write(os.path.join(CAMERA, "BoostSaleUI.json"), boost_sale_ui())
    piggy_tables()
    event_skin_tables()
    write(os.path.join(CAMERA, "GuiRecommendPack.json"), recommend_pack())
    write(os.path.join(PIGGY, "PiggyBankUI.json"), piggy_bank())


if __name__ == "__main__":
    main()

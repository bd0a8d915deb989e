#!/usr/bin/env python3
"""Writes the bank's content: the bank screen (content/Prefab/UI/GuiManager/_UICamera/90BigBank.json)
with its tab bar, its shared scroll view holding one container per tab, the side panels (item
counters, boost slots with the highlight frame, the skin tab's gun row) and the close button;
the basic-pack row template (Prefab/UI/PaymentGuiItem.json); the in-game offers of the item and
boost tabs (one offer per item, priced in gold, appended to Config/Recommend/Payment/ConfigItem*.txt
and ConfigBoost*.txt); the basic-pack rows of the pack tab sold for cash and diamonds
(Config/Recommend/Payment/ConfigBasicGamePack.txt); and the bank's texts in
Config/ConfigResourceString.txt.

Run from the repository root: python3 tools/gen_bank_ui.py, then /usr/bin/python3 tools/gen_atlases.py
"""
import json
import os
from text_table import put_texts

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
UI_LAYER = 5
PAY = "Config/Recommend/Payment/"

TEXTS = {
    3014: "You already own this boost for ever.",
    5104: "This item is not for sale.",
    5107: "PERMANENT",
    5108: "Unlimited Bullets",
    5109: "No Reload",
    5110: "Damage +50%",
    5111: "Fire Rate +30%",
    5112: "Double Cash",
    5113: "Double Critical",
    5114: "No Repair",
    5164: "{0} A DAY",
    5165: "{0} LEFT",
    5166: "{0} IN {1} DAYS",
    5167: "SOLD OUT",
    5168: "This pack is sold out.",
    5169: "IN USE",
    5170: "This pack pays for {0} more days.",
    5171: "Connect to the internet to buy this pack.",
    5211: "No offers for you right now. Come back later!",
}

# The in-game offers: (offer id, card name, purchase id, icon, amount, gold price, name text).
ITEM_OFFERS = [
    (1, "Grenades", -20, "icon_grenade", 5, 40, 6501),
    (2, "Aid Kits", -21, "icon_aidkit", 5, 40, 6502),
]
BOOST_OFFERS = [
    (1, "Infinite bullets", -10, "icon_boost_0", 1, 2000, 6503),
    (2, "No reload", -11, "icon_boost_1", 1, 2000, 6504),
    (3, "Damage +50%", -12, "icon_boost_2", 3, 60, 6505),
    (4, "Fire rate +30%", -13, "icon_boost_3", 3, 60, 6506),
    (5, "Double cash", -14, "icon_boost_4", 1, 700, 6507),
    (6, "Double XP", -15, "icon_boost_5", 3, 60, 6508),
    (7, "Double critical", -16, "icon_boost_6", 3, 60, 6509),
    (8, "Unbreakable", -17, "icon_boost_7", 1, 2000, 6510),
]
# Basic-pack rows of the pack tab bought in the game: (typeA, amount, price, priceType, icon, text).
BASIC_ROWS = [
    (20, 5, 800, 2, "icon_grenade", 6501),   # grenades for cash
    (21, 5, 10, 4, "icon_aidkit", 6502),     # aid kits for diamonds
    (12, 3, 60, 1, "icon_boost_2", 6505),    # damage boost for gold
]

TABS = [("Pack", "PACKS", "TagPackClick"), ("Gold", "GOLD", "TagGoldClick"), ("Cash", "CASH", "TagCashClick"),
        ("Item", "ITEMS", "TagItemClick"), ("Extra", "BOOSTS", "TagExtraClick"), ("Skin", "SKINS", "TagSkinClick"),
        ("Diamond", "DIAMONDS", "TagDiamondClick")]


def write(path, text):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def read_lines(path):
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        return f.read().splitlines()


def write_json(path, value):
    write(path, json.dumps(value, indent=1) + "\n")


def obj(name, components=None, children=None, position=None, active=True, scale=None):
    o = {"name": name, "layer": UI_LAYER}
    if not active:
        o["active"] = False
    if position is not None or scale is not None:
        o["transform"] = {}
        if position is not None:
            o["transform"]["position"] = position
        if scale is not None:
            o["transform"]["scale"] = scale
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def label(text="", size=24, width=200, height=32, depth=12):
    return {"type": "UILabel", "fields": {"text": text, "fontSize": size, "width": width, "height": height,
                                          "depth": depth}}


def sprite(name, width=100, height=100, depth=1):
    return {"type": "UISprite", "fields": {"spriteName": name, "width": width, "height": height, "depth": depth}}


def anchor(side, offset):
    """Keeps an object at a side of the view (engine::UIAnchor::Side: 1 the left, 5 the right, 8 the
    middle), `offset` from it in its parent's space."""
    return {"type": "UIAnchor", "fields": {"side": side, "pixelOffset": list(offset)}}


def collider(width, height):
    return {"type": "UIBoxCollider", "fields": {"size": [width, height, 0]}}


def button(name, sprite_name, target, message, position, width=160, height=60, caption=None, extra=None,
           depth=10, active=True):
    comps = [sprite(sprite_name, width, height, depth), collider(width, height), {"type": "UIButton"},
             {"type": "UIButtonMessage", "fields": {"target": target, "functionName": message}}]
    children = list(extra or [])
    if caption is not None:
        children.insert(0, obj("Label", [label(caption, 22, width - 10, 30, depth + 2)]))
    return obj(name, comps, children, position, active)


# ---- the basic-pack row ------------------------------------------------------------------------

def payment_row():
    f = {"bankGrGO": "Bank", "lbPrice": "Bank/Price", "icon": "Icon", "amountPos": "Amount",
         "lbAmount": "Amount/Label", "specNotePos": "Note", "lbSpecNote": "Note/Label", "fakePricePos1": "Amount/Fake1",
         "tooltip1": "Amount/Fake1/Label", "linePrice1": "Amount/Fake1/Line", "fakePricePos2": "Fake2", "tooltip2": "Fake2/Label",
         "itemExtraGrGO": "Extra", "iconGoldEx": "Extra/Gold", "iconCashEx": "Extra/Cash",
         "lbPriceEx": "Extra/Price", "lbNameBonus": "Bonus/Name", "lbBonus": "Bonus/Value",
         "lbBonusSpec": "Bonus/Spec", "bonusGO": "Bonus", "spBoostInfi": "Infinite", "spYellow": "Yellow",
         "TimeSaleOff": "SaleTime"}
    # The tap is taken by a child, whose message goes to the row's own OnClick.
    return obj("PaymentGuiItem", [{"type": "GuiPaymentItem", "fields": f}], [
        obj("Button", [sprite("shop_row_bg", 280, 150, 4), collider(280, 150), {"type": "UIButton"},
                       {"type": "UIButtonMessage", "fields": {"target": "", "functionName": "OnClick"}},
                       {"type": "UIDragScrollView"}]),
        obj("Icon", [sprite("", 70, 70, 6)], position=[-90, 10, 0]),
        obj("Infinite", [sprite("icon_infinite", 40, 40, 7)], position=[20, 20, 0]),
        # The crossed-out former amount stands under the amount and moves with it, so the notes'
        # moves of the amount never put one over the other.
        obj("Amount", children=[obj("Label", [label("", 26, 160, 32, 8)]),
                                obj("Fake1", children=[obj("Label", [label("", 16, 100, 20, 8)]),
                                                       obj("Line", [sprite("line_strike", 90, 3, 9)])],
                                    position=[0, -26, 0])], position=[40, 20, 0]),
        obj("Note", children=[obj("Label", [label("", 16, 200, 22, 8)])], position=[40, -12, 0]),
        obj("Fake2", children=[obj("Label", [label("", 16, 100, 20, 8)])], position=[90, -40, 0]),
        obj("Bank", children=[obj("Price", [label("", 22, 160, 28, 8)])], position=[0, -50, 0]),
        obj("Extra", children=[obj("Price", [label("", 22, 120, 28, 8)], position=[10, 0, 0]),
                               obj("Gold", [sprite("icon_gold", 24, 24, 8)], position=[-60, 0, 0]),
                               obj("Cash", [sprite("icon_cash", 24, 24, 8)], position=[-60, 0, 0])],
            position=[0, -50, 0]),
        obj("Bonus", [sprite("tag_sale", 90, 40, 9)], [
            obj("Name", [label("", 14, 90, 18, 10)], position=[0, 10, 0]),
            obj("Value", [label("", 18, 90, 22, 10)], position=[0, -6, 0]),
            obj("Spec", [label("", 14, 90, 18, 10)])], position=[100, 50, 0]),
        obj("SaleTime", [label("", 16, 200, 20, 10)], position=[0, -70, 0]),
        obj("Yellow", [sprite("shop_select", 284, 154, 11)], active=False),
    ])


# ---- the bank screen ---------------------------------------------------------------------------

def side_panels():
    items = obj("InvenItem", children=[
        obj("Grenades", [sprite("icon_grenade", 40, 40, 20)], [obj("Count", [label("0", 22, 80, 28, 21)], position=[50, 0, 0])],
            position=[-120, 0, 0]),
        obj("AidKits", [sprite("icon_aidkit", 40, 40, 20)], [obj("Count", [label("0", 22, 80, 28, 21)], position=[50, 0, 0])],
            position=[60, 0, 0]),
    ], position=[0, -290, 0])
    slots = []
    for b in range(8):
        children = [obj("Count", [label("", 18, 60, 22, 22)], position=[20, -20, 0])]
        if b in (0, 1, 4, 7):
            children += [obj("Sign", [label("", 16, 20, 20, 22)], position=[-2, -20, 0]),
                         obj("Infinite", [sprite("icon_infinite", 28, 28, 22)], position=[20, -20, 0])]
        slots.append(obj("Boost%d" % b, [sprite("icon_boost_%d" % b, 60, 60, 21)], children))
    boosts = obj("InvenExtra", children=[
        obj("Grid", [{"type": "UIGrid", "fields": {"cellWidth": 90, "cellHeight": 80}}], slots, position=[-315, 0, 0]),
        obj("Highlight", [sprite("shop_select", 80, 80, 25), {"type": "TweenAlpha", "fields": {"from": 0.2, "to": 1.0,
                                                                                              "duration": 0.6,
                                                                                              "style": 2}}],
            active=False),
    ], position=[0, -290, 0])
    # The tab places its icon row's window for a screen 600 high, while this screen is 720 high:
    # standing at the left edge of a wide screen (x -532) the window spans the screen's middle,
    # the arrows at its ends. The row stands under the title, the cards under the row. The tab
    # keeps 108 in from the left edge and its right arrow 60 in from the right one, so that on a
    # 4:3 tablet (a view 960 wide) the window spans the screen's middle and both arrows are in
    # reach; the scroll bar and the notice keep to the middle of the screen.
    middle = obj("Middle", [anchor(8, (0, 0))], [
        obj("GunsBar", [sprite("scroll_back", 960, 8, 2),
                        {"type": "UIScrollBar", "fields": {"foregroundWidget": "InvenSkin/Middle/GunsBar/Thumb",
                                                           "backgroundWidget": "InvenSkin/Middle/GunsBar",
                                                           "barSize": 0.3}}],
            [obj("Thumb", [sprite("scroll_thumb", 300, 8, 3)])], position=[0, 125, 0]),
        # Told in place of the cards when the selected gun has no skin for sale.
        obj("NothingForSale", [label("No skins of this gun are for sale.", 24, 600, 32, 20)],
            position=[0, -45, 0], active=False),
    ], position=[532, -185, 0])
    right_arrow = button("BtnRight", "arrow_right", "InvenSkin", "OnRightClick", [1112, 0, 0], 50, 50, depth=30)
    right_arrow["components"].append(anchor(5, (-60, 185)))
    skins = obj("InvenSkin", children=[
        obj("Guns", [{"type": "UIPanel", "fields": {"depth": 62, "clipping": 2, "baseClipRegion": [0, 0, 1000, 100]}},
                     {"type": "UIScrollView", "fields": {"movement": 0,
                                                         "horizontalScrollBar": "InvenSkin/Middle/GunsBar"}}], [
            # Eight units right, the window's right edge falls between the seventh and eighth icons:
            # no icon stands half shown under the right arrow.
            obj("List", [{"type": "UIGrid", "fields": {"cellWidth": 130, "cellHeight": 90}}], position=[8, 0, 0])],
            position=[-500, 0, 0]),
        button("BtnLeft", "arrow_left", "InvenSkin", "OnLeftClick", [-28, 0, 0], 50, 50, depth=30),
        right_arrow,
        middle,
    ], position=[-532, 185, 0])
    skins["components"] = [anchor(1, (108, 185)),
                           {"type": "BankSkinUI", "fields": {
        "listgun": "InvenSkin/Guns/List", "guntemplate": "Prefab/UI/BigShop/BankSkinItem",
        "gunskinselltemplate": "Prefab/UI/BigShop/BankSkinSellPack", "scrolllistgun": "InvenSkin/Middle/GunsBar",
        "nothingforsale": "InvenSkin/Middle/NothingForSale"}}]
    plain = [obj(name, children=[obj("Label", [label(text, 20, 600, 26, 20)])], position=[0, -290, 0])
             for name, text in [("InvenPack", ""), ("InvenGold", "Gold buys guns, skins and boosts."),
                                ("InvenCash", "Cash buys guns, upgrades and repairs."),
                                ("InvenDiamond", "Diamonds buy the rarest items.")]]
    return plain[:1] + plain[1:3] + [items, boosts, skins] + plain[3:]


# Where each tab's container starts in the cards' window. The skin tab's cards stand in their
# gun's group, whose window the tab itself moves 150 - 533 left: from -77 its first card (280
# wide) starts where the other tabs' cards do.
CONTAINER_X = {"Skin": -77}
CARD_SCALE = 0.9
CONTAINER_Y = -55
# The skin tab's cards stand lower than the other tabs' cards, under the tab's icon row.
SKIN_CONTAINER_Y = -85


def big_bank():
    # The containers start at the window's left; the window is centred on the screen.
    # The cards (420 high with their ribbons and buy buttons, and a timed card's count-down 30 over
    # its top) and the pack tab's rows (two rows of 150 at 170 apart) stand between the title
    # (under 230) and the side panels' line (over -260): the window shows 228 down to -248, and the
    # containers stand 55 under its middle, so that a count-down stays inside it. The window is as
    # wide as the screen (the bank sets it so) and a tab's cards start half a card right of its left
    # edge: the containers but the skin tab's draw their cards and rows at 0.9, so that four
    # (4 x 270 after 135) stand whole on a wide screen.
    containers = [obj(name, position=[CONTAINER_X.get(name, -450),
                                      SKIN_CONTAINER_Y if name == "Skin" else CONTAINER_Y, 0],
                      scale=None if name == "Skin" else [CARD_SCALE, CARD_SCALE, 1])
                  for name, _, _ in TABS]
    scroll = obj("Cards", [
        {"type": "UIPanel", "fields": {"depth": 61, "clipping": 2, "baseClipRegion": [0, -50, 1280, 476]}},
        {"type": "UIScrollView", "fields": {"movement": 0, "dragEffect": 0, "restrictWithinPanel": True,
                                            "contentPivot": 3}},
    ], containers, position=[0, 40, 0])
    tabs = []
    for i, (name, caption, message) in enumerate(TABS):
        extra = []
        if name == "Skin":
            extra.append(obj("NewSkin", [sprite("badge_new", 30, 30, 16)], position=[60, 20, 0]))
        # A sale's word on the tab's top right corner, large enough to be read on the 4:3 layout's
        # shrunk tab bar.
        if name in ("Extra", "Cash"):
            extra.append(obj("Sale", [label("", 18, 60, 22, 16)], position=[55, 22, 0]))
        # The tabs start right of the back button in the bar's left corner, clear of it too where
        # a tall phone's notch moves the button 50 right (to 485 left of the middle).
        tabs.append(button("Tab" + name, "btn_tab", "", message, [-404 + 156 * i, 0, 0], 150, 56, caption=caption,
                           extra=extra, depth=12))
    # The back button's picture is its arrow: it takes no caption.
    exit_button = button("BtnClose", "btn_back", "", "OnCloseClick", [-121, 291, 0], 90, 60, depth=12)
    exit_button["components"].append({"type": "BackHWMine"})
    # The bank's 4:3 layout places the back button at (29, 281) in its holder and the tab bar at
    # (422, 36.6) in its own, shrunk: the holders stand where those places put both at the top
    # left and along the top of a 4:3 screen, as a 16:9 screen has them at (-580, 310) and 300.
    exit_holder = obj("CloseHolder", children=[exit_button], position=[-459, 19, 0])
    fields = {
        "posShowItem": ["Cards/" + name for name, _, _ in TABS],
        # The pack tab's basic rows stand two to a column, the second under the first.
        "row": [2, 1, 1, 1, 1, 1, 1], "wItem": 300.0, "hItem": -170.0,
        "draggablePanel": "Cards", "goGroupTag": "GroupTag",
        "Tabs": ["TagHolder/TagGroup/TagButtons/Tabs/Tab" + name for name, _, _ in TABS],
        "lbNewSkinShop": "TagHolder/TagGroup/TagButtons/Tabs/TabSkin/NewSkin",
        "goInvenPack": "InvenPack", "goInvenGold": "InvenGold", "goInvenCash": "InvenCash",
        "goInvenItem": "InvenItem", "goInvenExtra": "InvenExtra", "goInvenSkin": "InvenSkin",
        "goInvenDiamond": "InvenDiamond",
        "textGrenadesCount": "InvenItem/Grenades/Count", "textAidKitCount": "InvenItem/AidKits/Count",
        "items": ["InvenExtra/Grid/Boost%d" % b for b in range(8)], "itemGrid": "InvenExtra/Grid",
        "goOverYellow": "InvenExtra/Highlight", "PromoPackTemplate": "Prefab/UI/Offers/PromoPackCard",
        "lbSaleOfBoost": "TagHolder/TagGroup/TagButtons/Tabs/TabExtra/Sale",
        "lbSaleOffCash": "TagHolder/TagGroup/TagButtons/Tabs/TabCash/Sale", "bankskin": "InvenSkin",
        "BigBank_TagGroup": "TagHolder/TagGroup", "BigBank_TagGroup_BG": "TagHolder/TagGroup/Background",
        "BigBank_Exit": "CloseHolder/BtnClose",
        "rowTemplate": "Prefab/UI/PaymentGuiItem",
        "colorEmpty": [0.6, 0.6, 0.6, 1.0], "colorHaveBoost": [1.0, 0.85, 0.1, 1.0],
    }
    for b in range(8):
        fields["textBoost%d" % (b + 1)] = "InvenExtra/Grid/Boost%d/Count" % b
    for slot, field_mark, field_sign in [(0, "spBoost1Infi", "goXBoost1InfiBullet"), (1, "spBoost2Infi", "goXBoost2NoReload"),
                                         (4, "spBoost5Infi", "goXBoost5DoubleCash"),
                                         (7, "spBoost8Infi", "goXBoost8NeverRepair")]:
        fields[field_mark] = "InvenExtra/Grid/Boost%d/Infinite" % slot
        fields[field_sign] = "InvenExtra/Grid/Boost%d/Sign" % slot
    # The bar and its tabs stand 213.3 above the group, which the 4:3 layout brings to 211 (the
    # bar) and 35 + 0.825 x 213.3 (the tabs): both at the screen's 300 on either shape.
    tag_group = obj("TagHolder", children=[obj("TagGroup", children=[
        obj("Background", [sprite("tab_bar_bg", 1280, 70, 5)], position=[0, 213.3, 0]),
        obj("TagButtons", children=[obj("Tabs", children=tabs, position=[0, 213.3, 0])]),
    ], position=[382, -3.7, 0])], position=[-382, 90.4, 0])
    return obj("90BigBank", [{"type": "UIPanel", "fields": {"depth": 60}}, {"type": "GuiPayment", "fields": fields}], [
        # Covers the map: taps on the bank never reach what lies under it.
        obj("Background", [sprite("shop_bg", 2000, 1000, 0), collider(2000, 1000)]),
        obj("Title", [label("BANK", 30, 300, 40, 14)], position=[0, 250, 0]),
        obj("GroupTag"),
        scroll,
        tag_group,
    ] + side_panels() + [exit_holder])


# ---- tables ------------------------------------------------------------------------------------

def set_rows(path, key_column, rows, keep_key):
    """Replaces the rows whose key column holds one of the generated keys, keeping the others."""
    lines = read_lines(path)
    header = lines[0].split("\t")
    col = header.index(key_column)
    kept = [lines[0]] + [l for l in lines[1:] if l and not keep_key(l.split("\t")[col])]
    for cells in rows:
        kept.append("\t".join(str(cells.get(c, "")) for c in header))
    write(path, "\n".join(kept) + "\n")


def template_row(path):
    """The first data row as a dictionary: new rows copy its layout columns."""
    lines = read_lines(path)
    return dict(zip(lines[0].split("\t"), lines[1].split("\t")))


def in_game_offers(prefix, offers):
    offer_base = template_row(PAY + prefix + ".txt")
    pack_base = template_row(PAY + prefix + "Packs.txt")
    item_base = template_row(PAY + prefix + "PacksItems.txt")
    offer_ids = {str(o[0]) for o in offers}
    # Pack and item rows of the in-game offers are numbered after the store's own rows.
    first_index = 9
    packs, items, rows = [], [], []
    for n, (offer, name, purchase, icon, amount, price, text) in enumerate(offers):
        index = first_index + n
        row = dict(offer_base, id=offer, name=name, title1=name.upper())
        rows.append(row)
        packs.append(dict(pack_base, index=index, promoType=offer, purchaseId=purchase, name=name, price=price,
                          fakePrice="", buyTimes=0))
        items.append(dict(item_base, index=index, packID=index, item=name.upper(), type="ITEM", icon=icon,
                          amount=amount, totalGold=text))
    set_rows(PAY + prefix + ".txt", "id", rows, lambda v: v in offer_ids)
    set_rows(PAY + prefix + "Packs.txt", "index", packs, lambda v: v.isdigit() and int(v) >= first_index)
    set_rows(PAY + prefix + "PacksItems.txt", "index", items, lambda v: v.isdigit() and int(v) >= first_index)


# The amount (or a boost's own words) stands under the item's picture on the card tabs' cards,
# every row alike: its place in the card's item slot.
ITEM_LABEL_Y = -60
# (The cash tab's special offers, of tools/gen_offer_content.py, place theirs alike.)
CARD_TABLES = ["ConfigGold", "ConfigGameMoney", "ConfigItem", "ConfigBoost", "ConfigDiamond"]


def place_item_labels(prefix):
    path = PAY + prefix + "PacksItems.txt"
    lines = read_lines(path)
    header = lines[0].split("\t")
    x, y = header.index("posX1"), header.index("posY1")
    out = [lines[0]]
    for line in lines[1:]:
        if line:
            cells = line.split("\t")
            cells[x], cells[y] = "0", str(ITEM_LABEL_Y)
            line = "\t".join(cells)
        out.append(line)
    write(path, "\n".join(out) + "\n")


def basic_rows():
    path = PAY + "ConfigBasicGamePack.txt"
    lines = read_lines(path)
    header = lines[0].split("\t")
    base = dict(zip(header, lines[1].split("\t")))
    # The rows up to 20 are the store's; the in-game rows of the pack tab follow them.
    kept = [l for l in lines[1:] if l and int(l.split("\t")[0]) <= 20]
    out = [lines[0]] + kept
    for n, (type_a, amount, price, price_type, icon, text) in enumerate(BASIC_ROWS):
        cells = dict(base, index=21 + n, value=amount, oldValue=0, fakePrice="", typeA=type_a, Price=price,
                     newPrice=price, priceType=price_type, paymentType=0, paymentParam=0, paymentIdx=-1, bonus=0,
                     bonusText="", icon=icon, tagIndex=0, idText=text, iOSValue=amount, iOSPrice=price,
                     iOSNewPrice=price, iOSBonus=0, wp8Value=amount, wp8Price=price, wp8NewPrice=price, wp8Bonus=0,
                     nIAValue=amount, nIAPrice=price, nIANewPrice=price, nIABonus=0)
        out.append("\t".join(str(cells[c]) for c in header))
    write(path, "\n".join(out) + "\n")


def texts():
    put_texts(TEXTS)


def main():
    write_json("Prefab/UI/GuiManager/_UICamera/90BigBank.json", big_bank())
    write_json("Prefab/UI/PaymentGuiItem.json", payment_row())
    in_game_offers("ConfigItem", ITEM_OFFERS)
    in_game_offers("ConfigBoost", BOOST_OFFERS)
    for prefix in CARD_TABLES:
        place_item_labels(prefix)
    basic_rows()
    texts()


if __name__ == "__main__":
    main()

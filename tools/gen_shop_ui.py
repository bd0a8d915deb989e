#!/usr/bin/env python3
"""Writes the weapon shop's content: the shop screen (content/Prefab/UI/GuiManager/_UICamera/
0BigShop.json) with its gun list, info panel, stat bars, stars, price and action buttons, the
gun-kind bonus panels, the upgrade effect with one spline pair per gun, the equip dialog and the
skin and upgrade-info panels; the row template of the gun list (Prefab/UI/BigShop/ItemShop.json);
the upgrade effect rows (Config/AllItem/ConfigWeaponUpgradeEffect.txt); the crafting row of the
piece gun (skin 0 of the crossbow in DataEvents/ConfigWeaponSkin.txt, with its row of
DataEvents/ConfigWeaponSkinConvert.txt); the guns' sale prices (the
priceSale column of Config/AllItem/ConfigWeapon_4.15.txt); and the shop's texts in
Config/ConfigResourceString.txt.

Run from the repository root: python3 tools/gen_shop_ui.py
"""
import json
import os
from text_table import put_texts
from scene_edit import put_in_place

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
UI_LAYER = 5

# The shop's texts: the confirmation title and questions, and the piece gun's notices. The buy
# question follows a gun's name in the weapon shop and an item's or boost's in the bank.
TEXTS = {
    3006: "Do you want to buy it?",
    3007: "Do you want to upgrade it?",
    3008: "Do you want to unlock this gun?",
    5606: "You need more pieces to build this gun. Earn them in the crossbow event now?",
    5607: "You need more pieces to build this gun. Win them in events and battles.",
    5608: "You need more pieces to build this gun. Connect to the internet to join the events.",
    5638: "Buy this gun first to unlock its skins.",
    100095: "You own this glove: its bonuses count in every battle but the challenges.",
    100096: "Win the event's boss challenges to earn this glove.",
}

# Guns of the weapon table: (id, picture name). The upgrade effect has one spline group each.
GUNS = [(1, "MP5"), (2, "M1911"), (3, "Magnum"), (4, "P90"), (5, "FlameThrower"), (7, "XM1014"),
        (8, "Minigun"), (9, "M3S90"), (10, "AK47"), (11, "M249"), (12, "AC12"), (13, "MGL"), (14, "Laser"),
        (15, "Mc Milan CS5"), (16, "Sound Breaker"), (17, "Sniper"), (18, "Crossbow 001")]
# Seconds of the running phase of the upgrade effect, by gun (2 unless listed).
UPGRADE_SECONDS = {8: 3, 12: 3, 16: 3}
# Pieces of its own look the crossbow (a gun made from pieces) needs to be built.
CROSSBOW_PIECES = 30

BONUS_PANELS = [
    ("infoBonusOBAIM", "AutoAim", "Locks on the nearest zombie"),
    ("infoBonusOBMGL", "MGL", "Grenades burst over an area"),
    ("infoBonusOBMagnum", "Magnum", "Shots pierce several zombies"),
    ("infoBonusOBShotGun", "ShotGun", "A spread of pellets each shot"),
    ("infoBonusOBM249", "M249", "A huge clip"),
    ("infoBonusOBMinigun", "Minigun", "Fires without pause while held"),
    ("infoBonusOBLaser", "Laser", "Lightning chains between zombies"),
    ("infoBonusOBSoundBreak", "SoundBreak", "A shock wave knocks zombies back"),
    ("infoBonusOBFlamethrower", "Flamethrower", "Sets zombies on fire"),
    ("infoBonusOBCrossbow", "Crossbow", "Arrows pin zombies down"),
    ("infoBonusOBAK47", "AK47", "Strong and steady"),
]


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


def collider(width, height):
    return {"type": "UIBoxCollider", "fields": {"size": [width, height, 0]}}


def dim():
    """The shop dimmed under one of its popups, drawn before the popup's own picture."""
    return obj("Dim", [sprite("black_overlay", 4000, 4000, -1)])


def button(name, sprite_name, target, message, position, width=160, height=60, caption=None, extra=None,
           depth=10, active=True):
    """A button whose tap sends `message` (with the button's object) to `target`. A captioned
    button takes a plain picture (btn_btn...): the pictures with a word of their own say it already."""
    comps = [sprite(sprite_name, width, height, depth), collider(width, height), {"type": "UIButton"},
             {"type": "UIButtonMessage", "fields": {"target": target, "functionName": message}}]
    children = list(extra or [])
    if caption is not None:
        children.insert(0, obj("Label", [label(caption, 24, width - 10, 30, depth + 2)]))
    return obj(name, comps, children, position, active)


def with_back_key(n):
    """The phone's back key presses this close button while it shows."""
    n["components"].append({"type": "BackHWMine"})
    return n


def particles(name, position=None):
    return obj(name, [{"type": "ParticleSystem", "fields": {"playOnEnable": False, "loop": False,
                                                            "emissionCount": 12, "startLifetime": 0.6}}],
               position=position)


def upgrade_particles():
    """The upgrade's particles. The effect row scales the smoke (90) and the final burst (120), so
    their sizes and speeds are in hundredths of that; the two glows run along their splines at
    their own size. The smoke is turned so that its particles rise up the screen."""
    def system(name, fields, rotation=None):
        o = obj(name, [{"type": "ParticleSystem", "fields": dict({"playOnEnable": False}, **fields)}])
        if rotation:
            o.setdefault("transform", {})["rotation"] = rotation
        return o
    glow = {"loop": True, "emissionCount": 1, "rateOverTime": 12.0, "startLifetime": 0.35, "startSize": 70.0,
            "startColor": [1.0, 0.85, 0.35, 0.9]}
    return [
        system("Smoke", {"loop": True, "emissionCount": 1, "rateOverTime": 6.0, "startLifetime": 1.0,
                         "startSize": 3.2, "startSpeed": 0.6, "startColor": [0.55, 0.6, 0.7, 0.35]}, [-90, 0, 0]),
        system("UpgradeFinish", {"loop": False, "emissionCount": 1, "startLifetime": 0.7, "startSize": 3.5,
                                 "startColor": [1.0, 0.95, 0.7, 0.8]}),
        system("UpgradeProcess1", glow), system("UpgradeProcess2", glow),
    ]


# ---- the gun list's row --------------------------------------------------------------------------

def item_shop():
    """One row: its origin is the row's left edge, so the list's window starts at a whole row."""
    fields = {"gunName": "Row/GunName", "pic": "Row/Pic", "waitingObj": "Row/Waiting", "errorObj": "Row/Error",
              "goLockIcon": "Row/Lock", "spEquipped": "Row/Equipped", "spOnwer": "Row/Owner",
              "lbLevelUnlock": "Row/Lock/LevelUnlock", "obSale": "Row/Sale"}
    return obj("ItemShop", [
        {"type": "ControlItemShop", "fields": fields},
        {"type": "UIBoxCollider", "fields": {"center": [122, 0, 0], "size": [230, 150, 0]}},
        {"type": "UIDragScrollView"},
    ], [obj("Row", [sprite("shop_row_bg", 230, 150, 4)], [
        obj("Pic", [sprite("", 180, 80, 6)], position=[0, 10, 0]),
        obj("GunName", [label("", 20, 220, 26, 8)], position=[0, -55, 0]),
        obj("Waiting", [sprite("icon_loading", 40, 40, 9)], active=False),
        obj("Error", [sprite("icon_error", 40, 40, 9)], active=False),
        # A locked gun's lock and rank stand in the row's top corner, clear of its name.
        obj("Lock", [sprite("icon_lock", 40, 40, 9)], [obj("LevelUnlock", [label("", 18, 120, 24, 10)],
                                                           position=[75, 0, 0])], position=[-85, 48, 0]),
        # An owned gun's tick stands where a locked one's lock would; a gun in an equipment slot
        # also shows the hand of the equipped mark in the other corner.
        obj("Equipped", [sprite("icon_equiped", 36, 36, 9)], position=[90, 55, 0]),
        obj("Owner", [sprite("icon_owned", 36, 36, 9)], position=[-90, 55, 0]),
        obj("Sale", [sprite("tag_sale", 60, 30, 9)], [obj("Label", [label("SALE", 16, 60, 20, 10)])],
            position=[80, -30, 0]),
    ], position=[122, 0, 0])])


# ---- the info panel ------------------------------------------------------------------------------

# UI units of one stat-bar unit: a full bar of 100 units is 170 long, so the bars end clear of
# the gun's picture.
STAT_BAR_UNIT = 1.7


def stat_bar(name, caption, y):
    base = "MainInfo/Left/LeftControl/Stats/" + name + "/"
    fields = {"controlInfoItemShop": "MainInfo", "backAll": base + "BackAll", "backLine": base + "BackLine",
              "backBase": base + "BackBase", "backAdd1": base + "BackAdd1", "backAdd2": base + "BackAdd2",
              "numAdd": base + "BackAdd/NumAdd", "backAdd": base + "BackAdd",
              "TweenScaleBase": base + "BackBase", "TweenScaleAdd1": base + "BackAdd1"}
    # The caption stands left of the bar; the bar's pieces grow rightwards from its start (their
    # pivot is their left edge), 100 units of a bar being STAT_BAR_UNIT x 100 long.
    def left(component):
        component["fields"]["pivot"] = 3
        return component
    return obj(name, [{"type": "CtrProgressItemShop", "fields": fields}], [
        obj("Caption", [left(label(caption, 18, 110, 24, 12))], position=[-150, 0, 0]),
        obj("BackAll", [left(sprite("bar_frame", 100, 18, 6))], position=[-40, 0, 0]),
        obj("BackLine", [left(sprite("bar_line", 100, 14, 7))], position=[-40, 0, 0]),
        obj("BackAdd2", [left(sprite("bar_back", 100, 14, 7))], position=[-40, 0, 0]),
        obj("BackAdd1", [left(sprite("bar_add", 2, 14, 8)),
                         {"type": "TweenScale", "enabled": False,
                          "fields": {"from": [0, 1, 0], "to": [0, 1, 0], "duration": 0.3}},
                         {"type": "TweenAlpha", "enabled": False,
                          "fields": {"from": 0.3, "to": 1, "duration": 0.4, "tweenGroup": 0}}],
            position=[-40, 0, 0]),
        obj("BackBase", [left(sprite("bar_base", 2, 14, 9)),
                         {"type": "TweenScale", "enabled": False,
                          "fields": {"from": [0, 1, 0], "to": [0, 1, 0], "duration": 0.3}}], position=[-40, 0, 0]),
        obj("BackAdd", [sprite("badge_add", 40, 22, 10)], [obj("NumAdd", [label(" ", 16, 40, 20, 11)])],
            position=[-40 + STAT_BAR_UNIT * 100 + 30, 0, 0]),
    ], position=[0, y, 0])


# ---- the tablet's layout -------------------------------------------------------------------------
#
# On a 4:3 tablet (a view 960 wide, 720 high) the shop's pass shrinks the left column to 0.8, the
# right one to 0.85 and the picture with its description to 0.8, and moves a fixed set of their
# parts to fixed places in their groups (ControlShop::ComputeUI34). The groups below are built
# so that those places land where this content wants each part on a tablet, while a 16:9 screen
# keeps its own layout:
# - a moved part sits in a holder, or holds its content one level down, offset so that both the
#   16:9 place and the pass's place come out right (tablet_offsets and right_place);
# - the gun list and its auto-scroll bounds keep to the screen's edges; the right column stands
#   where its 0.85 about the group's origin brings it to the tablet's right side, and a wider
#   screen keeps the 16:9 arrangement.
# The tablet's layout: the picture's panel in the middle (416 x 192 about y 7, where the pass puts
# the upgrade effect), its description above it; left of it the gun's name, stars and stats; right
# of it the skins, ammunition and sale, and under it the wear and the equip and upgrade buttons,
# above the gun list (its rows' tops at y -165).
LEFT_SCALE, RIGHT_SCALE, TOP_SCALE = 0.8, 0.85, 0.8
# The upgrade effect stands at (0, 60) on 16:9 and (0, 7) shrunk to 0.8 on a tablet; its star
# lands at (the stars' x + 28, 102) in its space: the stars stand there, the middle one under it.
STAR_LANDING_X, STAR_LANDING_Y = 28, 102
STARS_169 = (-420, 60 + STAR_LANDING_Y)
STARS_43 = (None, 7 + TOP_SCALE * STAR_LANDING_Y)
NAME_169, NAME_43 = (-400, 250), (-336, 190)
# The middle one of the five stat rows (40 apart, 32 on a tablet), the captions' left ends 150
# left of it: at 16:9 (-630, 45), on a tablet (-472, -14), the bars ending beside the picture.
STATS_169, STATS_43 = (-480, 45), (-352, -14)
# The picture's group: its origin, where the 0.8 scale about it puts the panel at y 7.
INFO_TOP_Y = -205
# The right column's frame: at 16:9 its parts' places are the screen's, at y -107 + local; on a
# tablet RightControl comes to y -165 in the right group, which the pass shrinks to 0.85 about
# its origin at x -426.67, so a part that is not moved comes to (0.85 x - 64, 0.85 y - 49.3) of
# its 16:9 place (x, y).
RIGHT_CONTROL_169_Y, RIGHT_CONTROL_43_Y = -107, -165
RIGHT_X = -64 / (1 - RIGHT_SCALE)


def tablet_offsets(at_169, at_43, scale, table, inner_kept=(STAR_LANDING_X, 0)):
    """The place of a moved part of the left column and of its content within it, as [x, y, 0]
    pairs: the part at `at_169` on 16:9, and at `at_43` on a tablet once the 4:3 pass has put it
    at `table` and shrunk the column by `scale`. A coordinate the pass keeps (None in `table`)
    takes the content offset of `inner_kept`."""
    part, inner = [0.0, 0.0, 0], [0.0, 0.0, 0]
    for i in range(2):
        inner[i] = inner_kept[i] if table[i] is None else at_43[i] / scale - table[i]
        part[i] = at_169[i] - inner[i]
    return [round(v, 2) for v in part], [round(v, 2) for v in inner]


def unmoved(x, y):
    """A right-column part that the 4:3 pass does not move, at (x, y) on a 16:9 screen."""
    return [x, y - RIGHT_CONTROL_169_Y, 0]


def right_place(name, part, at_169, y_43, table_y):
    """A right-column part that the 4:3 pass moves to `table_y` in its holder: the holder and the
    part, so that the part stands at `at_169` on 16:9 and at y `y_43` on a tablet."""
    holder_y = y_43 / RIGHT_SCALE - RIGHT_CONTROL_43_Y - table_y
    part_y = at_169[1] - RIGHT_CONTROL_169_Y - holder_y
    part.setdefault("transform", {})["position"] = [at_169[0], round(part_y, 2), 0]
    return obj(name, children=[part], position=[0, round(holder_y, 2), 0])


def stay_put(name, part, table_y):
    """A part of a sale ribbon that the 4:3 pass moves to `table_y` in its ribbon: its holder
    cancels the move, so the part stays on its ribbon on every screen."""
    part.setdefault("transform", {})["position"] = [0, table_y, 0]
    return obj(name, children=[part], position=[0, -table_y, 0])


def anchor(side, offset):
    """Keeps an object at a side of the view: 1 the left, 5 the right (engine::UIAnchor::Side)."""
    return {"type": "UIAnchor", "fields": {"side": side, "pixelOffset": list(offset)}}


def info_panel():
    # Where the parts of the left column stand, on a 16:9 screen and as the 4:3 pass places their
    # holders (it moves and shrinks them to fixed places): each part's content is offset within
    # its holder so that both land where this screen wants them. See tablet_offsets.
    star_at, star_in = tablet_offsets(STARS_169, STARS_43, LEFT_SCALE, (None, 372))
    name_at, name_in = tablet_offsets(NAME_169, NAME_43, LEFT_SCALE, (-31, 438))
    stats_at, stats_in = tablet_offsets(STATS_169, STATS_43, LEFT_SCALE, (40, -122))
    star_a = [obj("StarA%d" % i, [sprite("IconStarAvailable", 30, 30, 9),
                                  {"type": "TweenScale", "enabled": False,
                                   "fields": {"from": [2, 2, 1], "to": [1, 1, 1], "duration": 0.3}},
                                  {"type": "TweenAlpha", "enabled": False,
                                   "fields": {"from": 0, "to": 1, "duration": 0.3}}],
                  [particles("Sparkle")], position=[-40 + 40 * i, 0, 0]) for i in range(3)]
    star_d = [obj("StarD%d" % i, [sprite("IconStarInvisible", 30, 30, 8)], position=[-40 + 40 * i, 0, 0])
              for i in range(3)]
    stars_in = lambda x: [star_in[0] + x, star_in[1], 0]
    bars = [stat_bar("Dmg", "DAMAGE", 80), stat_bar("Acc", "ACCURACY", 40), stat_bar("Rate", "FIRE RATE", 0),
            stat_bar("Reload", "RELOAD", -40), stat_bar("Fatal", "CRITICAL", -80)]
    left = obj("Left", children=[
        obj("ControlStarLevel", children=[obj("StarsD", children=star_d, position=stars_in(0)),
                                          obj("StarsA", children=star_a, position=stars_in(0)),
                                          obj("TxtX", [label("", 24, 30, 30, 10)], position=stars_in(30)),
                                          obj("AddStarNum", [label("", 24, 40, 30, 10)], position=stars_in(60))],
            position=star_at),
        # The name's box ends short of the description's left edge (x -260), so a long name
        # ("SOUND BREAKER") shrinks to fit beside it instead of running into its first line.
        obj("ControlName", children=[obj("GunName", [label("NULL", 34, 280, 44, 12)], position=name_in)],
            position=name_at),
        obj("LeftControl", children=[obj("Stats", children=bars, position=stats_in)], position=stats_at),
    ])
    # The sale ribbons: their parts stay on them on every screen.
    sale_left = obj("SaleLeft", children=[
        stay_put("BackSalePlace", obj("BackSale", [sprite("sale_ribbon", 120, 60, 8)]), 341),
        stay_put("SaleText1Place", obj("SaleText1", [label("", 26, 100, 32, 10)]), 250),
        obj("RemainTime", [label("", 18, 300, 24, 10)], position=[0, -40, 0]),
    ], position=unmoved(380, 220), active=False)
    sale_right = obj("SaleRight", children=[
        stay_put("SaleText2Place", obj("SaleText2", [label("OFF", 20, 80, 28, 10)]), 250),
        obj("PricePlace", children=[obj("Price", children=[
            obj("PriceOld", [label("", 20, 100, 26, 10)], [obj("Line", [sprite("line_strike", 60, 3, 11)])]),
            obj("IconGameMoneyOld", [sprite("icon_cash", 26, 26, 10)], position=[-60, 0, 0]),
            obj("IconPayMoneyOld", [sprite("icon_gold", 26, 26, 10)], position=[-60, 0, 0])],
            position=[0, -73, 0])], position=[0, -30 + 73, 0]),
    ], position=unmoved(540, 220), active=False)
    target = "MainInfo"
    # Every part at its 16:9 place; the moved ones also at their tablet height (right_place). The
    # upgrade button carries its price inside, as the buy button does: under the button on a
    # tablet it would reach into the gun list.
    right_control = obj("RightControl", children=[
        button("ButtonLeft", "btn_equip", target, "OnClick", unmoved(320, -92), 180, 64, extra=[
            obj("LbLeft", [label("EQUIP", 24, 170, 30, 12)])]),
        button("ButtonRight", "btn_upgrade", target, "OnClick", unmoved(530, -92), 200, 64, extra=[
            obj("LbRight", [label("UPGRADE", 24, 190, 30, 12)], position=[0, 12, 0]),
            obj("LbTextMax", [label("", 24, 190, 30, 12)]),
            obj("Price", [label("", 20, 120, 26, 12)], position=[10, -14, 0]),
            obj("IconGold", [sprite("icon_gold", 22, 22, 12)], position=[-50, -14, 0]),
            obj("IconCash", [sprite("icon_cash", 22, 22, 12)], position=[-50, -14, 0]),
            obj("IconPiece", [sprite("icon_piece", 22, 22, 12)], position=[-50, -14, 0]),
        ]),
        obj("LockByRank", [sprite("icon_lock", 40, 40, 13)], [
            obj("LbLevelLockUpgrade", [label("", 18, 40, 24, 14)], position=[0, -26, 0])],
            position=unmoved(620, -72)),
        right_place("AmmoPlace", button("ButtonAmmo", "btn_ammo", target, "OnClick", [0, 0, 0], 180, 54, extra=[
            obj("PriceAmmo", [label("", 20, 120, 26, 12)], position=[10, 0, 0]),
            obj("IconGold", [sprite("icon_gold", 24, 24, 12)], position=[-60, 0, 0]),
            obj("IconCash", [sprite("icon_cash", 24, 24, 12)], position=[-60, 0, 0])]), (320, -20), 200, 370),
        right_place("WearPlace", wear_panel(), (0, -98), -126, 320),
        # The rounds held, from just right of the bullet: a big magazine's count ("1500/15000") grows
        # to the right and still ends inside the screen.
        right_place("BulletPlace", obj("BulletInfo", [sprite("icon_bullet", 30, 30, 10)],
            [obj("CurAmmo", [dict(label("", 20, 150, 26, 12), fields={**label("", 20, 150, 26, 12)["fields"],
                                                                     "pivot": 3})],
                 position=[20, 0, 0])]), (480, -20), 200, 330),
        # The skin button's picture carries its star and its word.
        right_place("SkinPlace", button("ButtonSkin", "btn_skin", target, "OnOpenSkinClick", [0, 0, 0], 150, 46),
                    (560, 60), 270, -172),
        button("BtnUpgradeInfo", "btn_info", "", "ShowUpgradeInfo", unmoved(580, 130), 54, 54, caption="?"),
        obj("LockBuy", children=[
            button("ButtonRight", "btn_gold", target, "OnClick", unmoved(530, -92), 200, 64, depth=15, extra=[
                obj("TextUnlock", [label("BUY", 22, 120, 28, 17)], position=[0, 12, 0]),
                obj("PriceUnlock", [label("", 20, 120, 26, 17)], position=[10, -14, 0]),
                obj("IconGameMoneyUnlock", [sprite("icon_cash", 24, 24, 17)], position=[-60, -14, 0]),
                obj("IconPayMoneyUnlock", [sprite("icon_gold", 24, 24, 17)], position=[-60, -14, 0]),
                obj("IconPieceGunUnlock", [sprite("icon_piece", 24, 24, 17)], position=[-60, -14, 0])]),
        ]),
        obj("WithCash", children=[
            button("ButtonBuyWithCash", "btn_cash", target, "OnClick", unmoved(320, -92), 180, 64, depth=15, extra=[
                obj("PriceWithCash", [label("", 20, 160, 26, 17)], position=[10, 0, 0]),
                obj("IconCash", [sprite("icon_cash", 24, 24, 17)], position=[-70, 0, 0])]),
            # Over the cash button while the player's rank is too low: it takes the tap instead.
            obj("LockWithCash", [sprite("lock_cover", 180, 64, 19), collider(180, 64)], [
                obj("TipLockWithCash", [label("", 18, 60, 24, 20)], position=[40, 0, 0]),
                obj("Icon", [sprite("icon_lock", 30, 30, 20)], position=[-40, 0, 0])], position=unmoved(320, -92)),
        ]),
        sale_left, sale_right,
    ], position=[round(-RIGHT_X, 3), RIGHT_CONTROL_169_Y, 0])
    splines = []
    for gun, pic in GUNS:
        pair = []
        for k, sign in (("1", 1), ("2", -1)):
            nodes = [obj("P%d" % i, position=[-160 + 160 * i, sign * (40 - 40 * abs(i - 1)), 0]) for i in range(3)]
            pair.append(obj(k, [{"type": "Spline"}], nodes))
        splines.append(obj(pic, children=pair))
    effect_fields = {"controlInfoItemShop": "MainInfo", "Smoke": "MainInfo/UpgradeEffect/Smoke",
                     "UpgradeFinish": "MainInfo/UpgradeEffect/UpgradeFinish",
                     "UpgradeProcess1": "MainInfo/UpgradeEffect/UpgradeProcess1",
                     "UpgradeProcess2": "MainInfo/UpgradeEffect/UpgradeProcess2",
                     "Splines": "MainInfo/UpgradeEffect/Splines", "Black": "MainInfo/UpgradeEffect/Black",
                     "Star": "MainInfo/UpgradeEffect/Star", "PicGunPanel": "MainInfo/Info1InfoTop/PicPanel",
                     "AnchorLeft": "MainInfo/Left/ControlStarLevel", "SoundUpgrade": "MainInfo/UpgradeEffect/Sound"}
    effect = obj("UpgradeEffect", [{"type": "UIPanel", "fields": {"depth": 33}},
                                   {"type": "ControlItemShopUpgradeEffect", "fields": effect_fields}], [
        # Darkens the screen (the gun still seen through it) and takes every tap while the upgrade plays.
        obj("Black", [dict(sprite("black", 2000, 1000, 0), fields=dict(sprite("black", 2000, 1000, 0)["fields"],
                                                                       color=[0, 0, 0, 0.6])),
                      collider(2000, 1000)], active=False),
        *upgrade_particles(),
        # The star that flies to the level stars starts 25 times its size: its picture is drawn
        # large so that it does not show its pixels on the way.
        obj("Star", [dict(sprite("IconStarFlight", 30, 30, 5),
                          fields=dict(sprite("IconStarFlight", 30, 30, 5)["fields"], atlas="Atlas/Loading1"))],
            active=False),
        obj("Sound", [{"type": "AudioSource", "fields": {"playOnAwake": False}}]),
        obj("Splines", children=splines),
    ], position=[0, 60, 0])
    # The gun's picture takes its sprite's own size (128 x 64), shown three times as large to
    # fill the panel: the zoom is its parent's, since the skin effect sets the effect's own scale.
    # The panel is a holder that draws nothing: the upgrade raises it while the screen darkens,
    # and a framed holder raised over its own picture hid the gun for the whole effect.
    pic_panel = obj("PicPanel", [{"type": "UIWidget", "fields": {"width": 520, "height": 240, "depth": 1}}], [
        obj("Frame", [sprite("pic_panel", 520, 240, 1)]),
        obj("Zoom", children=[
            obj("Pic", [sprite("", 140, 60, 3), collider(140, 60),
                        {"type": "TweenPosition", "enabled": False,
                         "fields": {"from": [333, 0, 0], "to": [0, 0, 0], "duration": 0.35,
                                    "eventReceiver": "", "callWhenFinished": "MoveDone"}}]),
            obj("PicEffect", [sprite("", 140, 60, 4)], active=False)], scale=[3, 3, 1]),
        obj("Shine", [{"type": "TestSpline", "fields": {"ParTest": "MainInfo/Info1InfoTop/PicPanel/Shine/Glow",
                                                        "TestThuNe": "MainInfo/Info1InfoTop/PicPanel/Shine/Path",
                                                        "Play": False}}], [
            particles("Glow"),
            obj("Path", [{"type": "Spline"}], [obj("A", position=[-200, -60, 0]), obj("B", position=[0, 0, 0]),
                                                obj("C", position=[200, 60, 0])]),
        ]),
    ], position=[0, 60 - INFO_TOP_Y, 0])
    # A gun's bonus in one line along the top of its picture's panel, over the picture.
    bonus = [obj(name, [label(text, 20, 360, 28, 12),
                                           {"type": "TweenAlpha", "enabled": False,
                                            "fields": {"from": 0, "to": 1, "duration": 0.5}}],
                 active=False, position=[0, 163, 0]) for _, name, text in BONUS_PANELS]
    panel_fields = {
        "gunName": "MainInfo/Left/ControlName/GunName", "pic": "MainInfo/Info1InfoTop/PicPanel/Zoom/Pic",
        "picEffect": "MainInfo/Info1InfoTop/PicPanel/Zoom/PicEffect",
        "progressDmg": "MainInfo/Left/LeftControl/Stats/Dmg", "progressAcc": "MainInfo/Left/LeftControl/Stats/Acc",
        "progressRate": "MainInfo/Left/LeftControl/Stats/Rate",
        "progressReload": "MainInfo/Left/LeftControl/Stats/Reload",
        "progressFatal": "MainInfo/Left/LeftControl/Stats/Fatal",
    }
    rc = "MainInfo/Right/RightControl/"
    panel_fields.update({
        "price": rc + "ButtonRight/Price", "lbLeft": rc + "ButtonLeft/LbLeft", "lbRight": rc + "ButtonRight/LbRight",
        "lbTextMax": rc + "ButtonRight/LbTextMax", "btnLeft": rc + "ButtonLeft", "btnRight": rc + "ButtonRight",
        "btnSkin": rc + "SkinPlace/ButtonSkin", "goLockByRank": rc + "LockByRank",
        "lbLevelLockUpgrade": rc + "LockByRank/LbLevelLockUpgrade", "description": "MainInfo/Info1InfoTop/Description",
        "iconGoldOB": rc + "ButtonRight/IconGold", "iconCashOB": rc + "ButtonRight/IconCash",
        "iconPieceOB": rc + "ButtonRight/IconPiece", "controlShop": "",
        "priceAmmo": rc + "AmmoPlace/ButtonAmmo/PriceAmmo", "iconGoldOBAmmo": rc + "AmmoPlace/ButtonAmmo/IconGold",
        "iconCashOBAmmo": rc + "AmmoPlace/ButtonAmmo/IconCash", "btnAmmo": rc + "AmmoPlace/ButtonAmmo",
        "curAmmolb": rc + "BulletPlace/BulletInfo/CurAmmo", "btnCooldown": rc + "WearPlace/ButtonCoolDown", "lockBuyGO": rc + "LockBuy",
        "arrStarA": ["MainInfo/Left/ControlStarLevel/StarsA/StarA%d" % i for i in range(3)],
        "arrStarD": ["MainInfo/Left/ControlStarLevel/StarsD/StarD%d" % i for i in range(3)],
        "addStarNum": "MainInfo/Left/ControlStarLevel/AddStarNum", "txtX": "MainInfo/Left/ControlStarLevel/TxtX",
        "priceUnlocklb": rc + "LockBuy/ButtonRight/PriceUnlock", "textUnlocklb": rc + "LockBuy/ButtonRight/TextUnlock",
        "iconGameMoneyUnlock": rc + "LockBuy/ButtonRight/IconGameMoneyUnlock",
        "iconPayMoneyUnlock": rc + "LockBuy/ButtonRight/IconPayMoneyUnlock",
        "iconPieceGunUnlock": rc + "LockBuy/ButtonRight/IconPieceGunUnlock",
        "wShit": STAT_BAR_UNIT, "wShitAdd": 0.5,
        "goSale_Left": rc + "SaleLeft", "goSale_Right": rc + "SaleRight", "saleText": rc + "SaleLeft/SaleText1Place/SaleText1",
        "remainTime": rc + "SaleLeft/RemainTime", "iconGameMoneyOld": rc + "SaleRight/PricePlace/Price/IconGameMoneyOld",
        "iconPayMoneyOld": rc + "SaleRight/PricePlace/Price/IconPayMoneyOld", "priceOld": rc + "SaleRight/PricePlace/Price/PriceOld",
        "goWithCash": rc + "WithCash", "priceWithCash": rc + "WithCash/ButtonBuyWithCash/PriceWithCash",
        "tipLockWithCash": rc + "WithCash/LockWithCash/TipLockWithCash", "goLockWithCash": rc + "WithCash/LockWithCash",
        "btnUpgradeInfo": rc + "BtnUpgradeInfo", "upgradeeffect": "MainInfo/UpgradeEffect",
        "buttonBuyWithCash": rc + "WithCash/ButtonBuyWithCash", "buttonBuyWithGold": rc + "LockBuy/ButtonRight",
    })
    return obj("MainInfo", [{"type": "ControlInfoItemShop", "fields": panel_fields}], [
        left,
        obj("Right", children=[right_control], position=[round(RIGHT_X, 3), 0, 0]),
        # The picture, its description and its bonus line: the 4:3 pass shrinks them together.
        obj("Info1InfoTop", children=[
            obj("Description", [label("", 18, 520, 60, 12)], position=[0, 230 - INFO_TOP_Y, 0]),
            pic_panel,
            obj("BonusPanels", children=bonus, position=[0, -INFO_TOP_Y, 0]),
        ], position=[0, INFO_TOP_Y, 0]),
        effect,
    ])


# ---- the screen ----------------------------------------------------------------------------------

def slot(name, index, other, x):
    return obj(name, [{"type": "ControlItemEquiped", "fields": {
        "pic": "DialogEquip/" + name + "/Pic", "name": "DialogEquip/" + name + "/Name", "indexEquip": index,
        "controlItemEquiped": "DialogEquip/" + other}}, sprite("slot_bg", 260, 160, 3), collider(260, 160)], [
        obj("Pic", [sprite("", 200, 90, 5)], position=[0, 10, 0]),
        obj("Name", [label("", 22, 240, 28, 6)], position=[0, -60, 0]),
    ], position=[x, 0, 0])


def skin_button(name, sprite_name, message, position, caption, extra=None):
    """One action button of the skin panel: its tap goes to the panel's ControlItemSkin."""
    return button(name, sprite_name, "GoSkin", message, position, 200, 60, caption=caption, extra=extra, depth=40)


def strip_entry():
    """The template entry of the skin strip (also the entry of the gun's own look). Its ItemSkin
    answers a tap on it (the detail popup) and finds its widgets by name, so its copies act alone."""
    # The skin's picture (its full size scaled by 0.3: 154 x 77) fills the entry's top; the
    # picture's own lettering stays clear of the name and the button under it.
    return obj("OriginalSkin", [{"type": "ItemSkin"}, sprite("shop_row_bg", 156, 140, 38), collider(156, 140),
                                {"type": "UIButton"}], [
        # A see-through veil: under the picture of a skin in use, over that of a locked one,
        # which is seen dimmed through it.
        obj("Blur", [dict(sprite("black", 150, 80, 39), fields=dict(sprite("black", 150, 80, 39)["fields"],
                                                                     color=[0, 0, 0, 0.45]))],
            position=[0, 22, 0]),
        obj("Image", [sprite("", 140, 60, 40)], position=[0, 22, 0]),
        obj("Lock", [sprite("icon_lock", 30, 30, 42)], position=[60, 52, 0]),
        obj("Name", [label("", 14, 140, 18, 42)], position=[0, -34, 0]),
        obj("BtnUse", [sprite("btn_equip", 80, 20, 41), {"type": "UIButton"}],
            [obj("Label", [label("USE", 12, 70, 16, 43)])], position=[0, -56, 0]),
        obj("BtnGet", [sprite("btn_btnclaim", 80, 20, 41), {"type": "UIButton"}],
            [obj("Label", [label("GET", 12, 70, 16, 43)])], position=[0, -56, 0]),
    ])


def skin_panel():
    fields = {
        "Container": "GoSkin/Strip/Container", "OriginalSkin": "GoSkin/Strip/Container/OriginalSkin",
        "Name": "GoSkin/Name/Text", "Pic": "GoSkin/Skin/Picture/Pic", "Pic_Effect": "GoSkin/Skin/Picture/PicEffect",
        "Dots": "GoSkin/Dots", "Dot_Original": "GoSkin/Dots/Dot", "Dot_HL": "GoSkin/DotHL",
        "Hint": "GoSkin/UpperRight/Text", "Detail": "GoSkin/LowerRight/Text", "partProgress": "GoSkin/PartProgress",
        "lbProgress": "GoSkin/PartProgress/Label", "Btn_Use": "GoSkin/Buttons/Button_Use",
        "Btn_Get": "GoSkin/Buttons/Button_Get", "Btn_Buy": "GoSkin/Buttons/Button_Buy",
        "Btn_Unlock": "GoSkin/Buttons/Button_Unlock", "Btn_NextEvent": "GoSkin/Buttons/Button_NextEvent",
        "Btn_ComingSoon": "GoSkin/Buttons/Button_ComingSoon",
        "Btn_Del_Cheat": "GoSkin/Btn_Del_Cheat", "Btn_Get_Cheat": "GoSkin/Btn_Get_Cheat",
        "DownloadingStatus": "GoSkin/Skin/Picture/Downloading", "ErrorObj": "GoSkin/Skin/Picture/Error",
    }
    # On a 4:3 tablet the shop's pass moves the skin's picture to y 6 shrunk to 0.8, the name and
    # the details to x -390, the hint to 390 and the action buttons to 305 in their groups (see the
    # tablet's layout above). The parts' contents sit offset in them so that the picture comes
    # between the arrows, the name keeps inside the screen's left edge, and the right side's
    # column (the details, the action buttons and the skin sale button under them) stands at
    # x 380 on 16:9 and 350 on a tablet, with the hint and the close button over it, right of the
    # strip of the gun's looks (four at most, starting at x -360). The holders
    # the pass moves for the hint and the details carry the close and skin sale buttons along.
    y = -170
    column_16, column_43 = 380, 350
    # The action buttons' holder: at 305 in it (where the pass puts them) they stand at column_43.
    buttons_at = column_43 - 305
    buttons = [
        skin_button(name, sprite_name, message, [column_16 - buttons_at, y, 0], caption, extra)
        for name, sprite_name, message, caption, extra in [
            ("Button_Use", "btn_equip", "BtnUse_OnClick", None, [obj("Label", [label("USE", 24, 190, 30, 42)])]),
            ("Button_Get", "btn_btnclaim", "BtnGet_OnClick", "GET IN EVENT", None),
            ("Button_Buy", "btn_gold", "BtnBuy_OnClick", None,
             [obj("Label", [label("BUY", 20, 100, 26, 42)], position=[-40, 0, 0]),
              obj("Price", [label("", 20, 100, 26, 42)], position=[40, 0, 0])]),
            ("Button_Unlock", "btn_cash", "BtnUnlock_OnClick", "BUY THE GUN", None),
            ("Button_NextEvent", "button", "BtnGet_OnClick", None,
             [obj("Label", [label("NEXT EVENT", 18, 190, 24, 42)], position=[0, 12, 0]),
              obj("Timer", [label("", 16, 190, 22, 42)], position=[0, -14, 0])]),
            ("Button_ComingSoon", "button", "BtnGet_OnClick", "COMING SOON", None),
        ]]
    cheats = [
        skin_button("Btn_Del_Cheat", "button", "BtnDel_Cheat_OnClick", [-380, y, 0], "DEL"),
        skin_button("Btn_Get_Cheat", "button", "BtnGet_Cheat_OnClick", [-380, y - 70, 0], "GET"),
    ]
    for b in buttons + cheats:
        b["active"] = False
    # The close button is a back button of the shop's: its tap closes the innermost open layer, this
    # panel (and the shop with it when the equip screen opened it here). A message to the gun's info
    # panel would be lost: the info panel is hidden while this one shows.
    # At the panel's corner on 16:9 (520, 250); on a tablet at (400, 250), inside the screen.
    close = with_back_key(button("btnExit", "btn_close", "", "OnClick", [0, 0, 0], 60, 60, depth=40))
    sale = button("BtnSkinSale", "btn_btnclaim", "GoSkin", "OpenBankSkinTab", [0, 0, 0], 200, 50,
                  caption="SKIN SALE", depth=40)

    def placed(name, component, at_169, at_43, table_x, along=()):
        """A label the pass moves to x `table_x`, in a holder named `name`: the label inside at
        `at_43 - table_x`, so that it stands at `at_169` on 16:9 and at x `at_43` on a tablet; each
        (part, (x, y)) of `along` stands at (x, y) on 16:9 and moves with the label."""
        inner = at_43 - table_x
        holder = [at_169[0] - inner, at_169[1], 0]
        children = [obj("Text", [component], position=[inner, 0, 0])]
        for part, (x, y) in along:
            part.setdefault("transform", {})["position"] = [x - holder[0], y - holder[1], 0]
            children.append(part)
        return obj(name, children=children, position=holder)
    loading = obj("Downloading", [{"type": "KMiniLoading", "fields": {"foreground": "GoSkin/Skin/Picture/Downloading/Fore",
                                                                      "des": "GoSkin/Skin/Picture/Downloading/Des"}}],
                  [obj("Fore", [sprite("bar_fore", 200, 16, 43)]), obj("Des", [label("", 14, 300, 18, 44)],
                                                                        position=[0, -20, 0])], active=False)
    return obj("GoSkin", [{"type": "UIPanel", "fields": {"depth": 36}}, sprite("popup_bg", 1100, 560, 0),
                          collider(1100, 560), {"type": "ControlItemSkin", "fields": fields}], [
        # The picture at y 105 on 16:9; on a tablet, at 6 + 0.8 x 105 = 90, between the arrows.
        obj("Skin", children=[obj("Picture", children=[
            # The skin's full-size picture (512 wide) drawn across the picture's 420 between the
            # arrows, clear of the name above it and the dots below it.
            obj("Pic", [sprite("", 420, 180, 38), collider(420, 180)], scale=[0.82, 0.82, 1]),
            obj("PicEffect", [sprite("", 420, 180, 39)], active=False),
            loading,
            obj("Error", [label("No connection: the skin's picture cannot be downloaded.", 18, 400, 50, 44)],
                active=False),
        ], position=[0, 105, 0])]),
        placed("Name", label("", 30, 420, 40, 40), (-300, 230), -300, -390),
        placed("UpperRight", label("", 18, 300, 60, 40), (300, 230), 180, 390, [(close, (520, 250))]),
        # The skin's bonuses, over the action buttons: clear of the skins' strip below the picture.
        placed("LowerRight", label("", 18, 240, 120, 40), (column_16, -50), column_43, -390,
               [(sale, (column_16, -240))]),
        button("Arrow_Left", "arrow_left", "GoSkin", "BtnPrev_OnClick", [-330, 90, 0], 60, 60, depth=40),
        button("Arrow_Right", "arrow_right", "GoSkin", "BtnNext_OnClick", [330, 90, 0], 60, 60, depth=40),
        obj("Strip", [{"type": "UIPanel", "fields": {"depth": 37}}], [
            obj("Container", [{"type": "UIGrid", "fields": {"cellWidth": 164, "cellHeight": 144}}],
                [strip_entry()])], position=[-360, -120, 0]),
        obj("Dots", [{"type": "UIGrid", "fields": {"cellWidth": 24, "cellHeight": 24}}],
            [obj("Dot", [sprite("IconStarInvisible", 14, 14, 40)])], position=[-60, -20, 0]),
        obj("DotHL", [sprite("IconStarAvailable", 16, 16, 41)], position=[-60, -20, 0]),
        obj("PartProgress", children=[obj("Label", [label("", 16, 100, 20, 41)])], active=False),
        obj("Buttons", children=buttons, position=[buttons_at, 0, 0]),
    ] + cheats,
        active=False)


def skin_detail_popup():
    fields = {"Title": "GoSkinDetail/Title", "GunPic": "GoSkinDetail/GunPic", "GunPicEffect": "GoSkinDetail/GunPicEffect",
              "Hint": "GoSkinDetail/Hint", "Detail": "GoSkinDetail/Detail", "BtnUse": "GoSkinDetail/BtnUse",
              "BtnGo": "GoSkinDetail/BtnGo"}
    # Opened from the skin panel's strip: drawn, and tapped, over the strip's panel (37).
    return obj("GoSkinDetail", [{"type": "UIPanel", "fields": {"depth": 38}}, sprite("popup_bg", 700, 460, 0),
                                collider(2000, 1000), {"type": "ItemSkinDetail", "fields": fields}], [
        dim(),
        obj("Title", [label("", 28, 600, 36, 6)], position=[0, 190, 0]),
        obj("GunPic", [sprite("", 420, 180, 3)], position=[0, 70, 0]),
        obj("GunPicEffect", [sprite("", 420, 180, 4)], position=[0, 70, 0], active=False),
        obj("Hint", [label("", 18, 600, 40, 6)], position=[0, -50, 0]),
        obj("Detail", [label("", 18, 600, 80, 6)], position=[0, -110, 0]),
        button("BtnUse", "btn_equip", "GoSkinDetail", "BtnUseClick", [0, -190, 0], 200, 56, caption="USE", depth=6),
        button("BtnGo", "btn_btnclaim", "GoSkinDetail", "BtnGoClick", [0, -190, 0], 200, 56, caption="GO", depth=6),
        with_back_key(button("BtnClose", "btn_close", "GoSkinDetail", "BtnCloseClick", [320, 200, 0], 60, 60))],
        active=False)


def wear_panel():
    """The info panel's wear: the bar, the time until cool, the damage lost and the repair button,
    under the gun's picture (the bar in its frame just below the picture's panel): the gun's own
    state, apart from the ammunition's row."""
    base = "MainInfo/Right/RightControl/WearPlace/ButtonCoolDown/"
    fields = {"progressOH": base + "Bar", "timeLB": base + "Time", "goCD": base + "Repair",
              "priceCD": base + "Repair/Price", "backBtnCoolDown": base + "Repair", "lbPercentDecr": base + "Loss"}
    return obj("ButtonCoolDown", [{"type": "OverHeatUIControl", "fields": fields}], [
        obj("Back", [sprite("bar_frame", 108, 18, 9)], position=[0, 26, 0]),
        obj("Bar", [sprite("bar_fore", 100, 10, 10)], position=[0, 26, 0]),
        obj("Time", [label("", 16, 120, 20, 11)], position=[120, 26, 0]),
        obj("Loss", [label("", 16, 120, 20, 11)], position=[120, -10, 0]),
        button("Repair", "btn_cooldown", base[:-1], "OnCoolDownGunClick", [0, -10, 0], 60, 54, depth=10, extra=[
            obj("Price", [label("", 14, 60, 18, 12)], position=[0, -14, 0])]),
    ], position=[0, -98, 0])


def bank_skin_templates():
    """The skin-sale tab's gun icon and sale card."""
    icon = obj("BankSkinItem", [{"type": "BankSkinItem", "fields": {"gunicon": "Icon", "select": "Select"}},
                                collider(120, 80), {"type": "UIButton"},
                                {"type": "UIButtonMessage", "fields": {"target": "", "functionName": "OnItemClick"}}], [
        obj("Back", [sprite("shop_row_bg", 120, 80, 50)]),
        obj("Icon", [sprite("", 110, 50, 51)]),
        obj("Select", [sprite("shop_select", 124, 84, 52)], active=False),
    ])
    card_fields = {"pic": "Pic", "waitfordownload": "Waiting", "noconnection": "NoConnection", "skinname": "Name",
                   "skininfo": "Info", "status": "Status", "pricegroup": "Prices", "price": "Prices/Price",
                   "oldprice": "Prices/OldPrice", "saleoff": "Prices/SaleOff"}
    card = obj("BankSkinSellPack", [{"type": "BankSkinSellPack", "fields": card_fields}, collider(280, 330),
                                    {"type": "UIButton"},
                                    {"type": "UIButtonMessage", "fields": {"target": "", "functionName": "OnItemClick"}}], [
        obj("Back", [sprite("shop_row_bg", 280, 330, 50)]),
        obj("Pic", [sprite("", 240, 100, 51)], position=[0, 80, 0]),
        obj("Waiting", [sprite("icon_loading", 40, 40, 53)], position=[0, 80, 0], active=False),
        obj("NoConnection", [sprite("icon_error", 40, 40, 53)], position=[0, 80, 0], active=False),
        obj("Name", [label("", 20, 260, 26, 52)], position=[0, 10, 0]),
        obj("Info", [label("", 14, 260, 80, 52)], position=[0, -50, 0]),
        obj("Status", [label("", 18, 260, 44, 52)], position=[0, -130, 0], active=False),
        obj("Prices", children=[
            obj("Price", [label("", 22, 120, 28, 52)], position=[30, 0, 0]),
            obj("Icon", [sprite("icon_gold", 24, 24, 52)], position=[-40, 0, 0]),
            # The price before the sale, struck through, over the sale's price.
            obj("OldPrice", [label("", 16, 100, 20, 52)], [obj("Line", [sprite("line_strike", 50, 3, 53)])],
                position=[30, 24, 0]),
            obj("SaleOff", [sprite("tag_sale", 60, 30, 53)], [obj("Label", [label("SALE", 16, 60, 20, 54)])],
                position=[100, 20, 0]),
        ], position=[0, -130, 0]),
    ])
    return icon, card


def big_shop():
    shop_fields = {
        "controlItemEquiped1": "DialogEquip/Slot1", "controlItemEquiped2": "DialogEquip/Slot2",
        "obDialogEquip": "DialogEquip", "goEquipped": "DialogEquip/Equipped", "mainInfo": "MainInfo",
        "dragablePanel": "ListPlace/List", "ctrInfoItemShop": "MainInfo", "tweenPosPic": "MainInfo/Info1InfoTop/PicPanel/Zoom/Pic",
        "spOverSelect": "ListPlace/List/SelectFrame", "goLeftAutoMove": "LeftAutoMove", "goRightAutoMove": "RightAutoMove",
        "overHeatUIControl": "MainInfo/Right/RightControl/WearPlace/ButtonCoolDown", "goSkin": "GoSkin", "goSkinDetail": "GoSkinDetail",
        "goUpgradeInfo": "UpgradeInfo", "itemTemplate": "Prefab/UI/BigShop/ItemShop", "mL": 245.0,
    }
    for field, name, _ in BONUS_PANELS:
        shop_fields[field] = "MainInfo/Info1InfoTop/BonusPanels/" + name
    layout = {
        "bs_Left": "MainInfo/Left", "bs_Left_Control_StarLevel": "MainInfo/Left/ControlStarLevel",
        "bs_Left_Control_Name": "MainInfo/Left/ControlName", "bs_LeftControl": "MainInfo/Left/LeftControl",
        "bs_Right": "MainInfo/Right", "bs_RightControl": "MainInfo/Right/RightControl",
        "bs_RightControl_ButtonAmmo": "MainInfo/Right/RightControl/AmmoPlace/ButtonAmmo",
        "bs_RightControl_ButtonCoolDown": "MainInfo/Right/RightControl/WearPlace/ButtonCoolDown",
        "bs_RightControl_BulletInfo": "MainInfo/Right/RightControl/BulletPlace/BulletInfo",
        "bs_RightControl_ButtonSkin": "MainInfo/Right/RightControl/SkinPlace/ButtonSkin",
        "bs_RightControl_Sale_BackSale": "MainInfo/Right/RightControl/SaleLeft/BackSalePlace/BackSale",
        "bs_RightControl_Sale_SaleText1": "MainInfo/Right/RightControl/SaleLeft/SaleText1Place/SaleText1",
        "bs_RightControl_Sale_SaleText2": "MainInfo/Right/RightControl/SaleRight/SaleText2Place/SaleText2",
        "bs_RightControl_Sale_Price": "MainInfo/Right/RightControl/SaleRight/PricePlace/Price",
        "bs_Info_1InfoTop": "MainInfo/Info1InfoTop", "bs_UpgradeEffect": "MainInfo/UpgradeEffect",
        "bs_Skin_Skin": "GoSkin/Skin", "bs_BtnExit": "ExitHolder/btnExit",
    }
    for n in ["Name", "Arrow_Left", "Arrow_Right"]:
        layout["bs_Skin_" + n] = "GoSkin/" + n
    layout["bs_Skin_Hint"], layout["bs_Skin_Detail"] = "GoSkin/UpperRight", "GoSkin/LowerRight"
    for n in ["Button_Use", "Button_Get", "Button_Buy", "Button_Unlock", "Button_NextEvent", "Button_ComingSoon"]:
        layout["bs_Skin_" + n] = "GoSkin/Buttons/" + n
    shop_fields.update(layout)
    shop_fields = {k: v for k, v in shop_fields.items() if v is not None}
    the_list = obj("List", [
        {"type": "UIPanel", "fields": {"depth": 31, "clipping": 2, "baseClipRegion": [640, 0, 1280, 160]}},
        {"type": "UIScrollView", "fields": {"movement": 0, "dragEffect": 0, "restrictWithinPanel": True,
                                            "horizontalScrollBar": "ScrollBar", "contentPivot": 3}},
    ], [obj("SelectFrame", children=[obj("Frame", [sprite("shop_select", 240, 160, 12)], position=[122, 0, 0])])])
    # The list starts at the screen's left edge, whatever its width (the scroll view moves the list
    # itself, so its holder keeps to the edge).
    the_list = obj("ListPlace", [anchor(1, (0, -240))], [the_list], position=[-640, -240, 0])
    scroll_bar = obj("ScrollBar", [sprite("scroll_back", 900, 8, 2),
                                   {"type": "UIScrollBar", "fields": {"foregroundWidget": "ScrollBar/Thumb",
                                                                      "backgroundWidget": "ScrollBar", "barSize": 0.3}}],
                     [obj("Thumb", [sprite("scroll_thumb", 300, 8, 3)])], position=[0, -330, 0])
    # The back button's picture is its arrow: it takes no caption.
    exit_button = button("btnExit", "btn_back", "", "OnClick", [-121, 281, 0], 90, 60)
    exit_button["components"].append({"type": "BackHWMine"})
    # The 4:3 layout puts the back button at (29, 281) in its holder, shrunk: the holder stands
    # where that keeps it at the top left, as a 16:9 screen has it at (-580, 310).
    exit_button = obj("ExitHolder", children=[exit_button], position=[-459, 29, 0])
    dialog_exit = button("btnExitDialog", "btn_btnaccept", "", "OnClick", [0, -150, 0], 160, 60, caption="OK", depth=6)
    dialog_exit["components"].append({"type": "BackHWMine"})
    dialog = obj("DialogEquip", [{"type": "UIPanel", "fields": {"depth": 35}}, sprite("popup_bg", 800, 460, 0),
                                 collider(2000, 1000)], [
        # The shop stays dimmed under the question until a slot is chosen.
        dim(),
        obj("Title", [label("CHOOSE A SLOT", 28, 500, 36, 6)], position=[0, 180, 0]),
        slot("Slot1", 0, "Slot2", -160), slot("Slot2", 1, "Slot1", 160),
        obj("Equipped", [label("EQUIPPED", 20, 300, 26, 6)], position=[0, 110, 0]),
        dialog_exit,
    ], active=False)
    upgrade_info = obj("UpgradeInfo", [{"type": "UIPanel", "fields": {"depth": 36}}, sprite("popup_bg", 700, 360, 0),
                                       collider(2000, 1000)], [
        dim(),
        obj("Text", [label("Guns made from pieces are upgraded with pieces of the gun, won in events and battles.",
                           22, 600, 200, 6)]),
        with_back_key(button("BtnClose", "btn_close", "", "HideUpgradeInfo", [320, 150, 0], 60, 60)),
    ], active=False)
    return obj("0BigShop", [{"type": "UIPanel", "fields": {"depth": 30}},
                            {"type": "ControlShop", "fields": shop_fields}], [
        # Covers the map: taps on the shop never reach what lies under it.
        obj("Background", [sprite("shop_bg", 2000, 1000, 0), collider(2000, 1000)]),
        info_panel(),
        the_list,
        scroll_bar,
        # A row whose left edge passes these scrolls the list on: 220 in from either edge.
        obj("LeftAutoMove", [anchor(1, (220, -240))], position=[-420, -240, 0]),
        obj("RightAutoMove", [anchor(5, (-220, -240))], position=[420, -240, 0]),
        exit_button,
        dialog,
        skin_panel(),
        skin_detail_popup(),
        upgrade_info,
    ])


# ---- tables --------------------------------------------------------------------------------------

def upgrade_effect_rows():
    header = ("idItem\tpicName\ttimeprocess\tfinaleffectx\tfinaleffecty\tfinaleffectscalex\tfinaleffectscaley\t"
              "finaleffectscalez\tsmokeeffectx\tsmokeeffecty\tsmokeeffectscalex\tsmokeeffectscaley\tsmokeeffectscalez")
    lines = [header]
    for gun, pic in GUNS:
        seconds = UPGRADE_SECONDS.get(gun, 2)
        lines.append("\t".join(map(str, [gun, pic, seconds, -20, 35, 120, 120, 100, 0, -40, 90, 90, 100])))
    write("Config/AllItem/ConfigWeaponUpgradeEffect.txt", "\n".join(lines) + "\n")


def crossbow_pieces_row():
    path = os.path.join(ROOT, "DataEvents/ConfigWeaponSkin.txt")
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    header = lines[0].split("\t")
    keep = [lines[0]] + [l for l in lines[1:] if l and not (l.split("\t")[0] == "Crossbow 001" and
                                                             l.split("\t")[1] == "0")]
    cells = {c: "0" for c in header}
    cells.update({"picName": "Crossbow 001", "index": "0", "indexInShop": "0", "nameID": "4018", "hintID": "0",
                  "detailID": "", "numOfPart": str(CROSSBOW_PIECES), "flashEffectColor": "",
                  "bulletTrailColor": ""})
    keep.append("\t".join(cells[c] for c in header))
    write("DataEvents/ConfigWeaponSkin.txt", "\n".join(keep) + "\n")
    # Pieces beyond what the gun needs turn into gold like every skin's.
    path = os.path.join(ROOT, "DataEvents/ConfigWeaponSkinConvert.txt")
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    keep = [lines[0]] + [l for l in lines[1:] if l and l.split("\t")[:2] != ["Crossbow 001", "0"]]
    keep.append("Crossbow 001\t0\t50")
    write("DataEvents/ConfigWeaponSkinConvert.txt", "\n".join(keep) + "\n")


def sale_prices():
    """A gun's sale price is its unlock price during its sale, in the unlock's currency: half of it."""
    path = os.path.join(ROOT, "Config/AllItem/ConfigWeapon_4.15.txt")
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    header = lines[0].split("\t")
    col = {name: i for i, name in enumerate(header)}
    out = [lines[0]]
    for line in lines[1:]:
        if not line:
            continue
        cells = line.split("\t")
        if int(cells[col["levelUnlock"]]) >= 0:
            cells[col["priceSale"]] = str(int(cells[col["priceUnlock"]]) // 2)
        out.append("\t".join(cells))
    write("Config/AllItem/ConfigWeapon_4.15.txt", "\n".join(out) + "\n")


def texts():
    put_texts(TEXTS)


def glove_detail():
    """The glove popup the event screens hold: picture, name, hint and bonus lines, the waiting mark
    and the warning of a picture that could not be fetched."""
    return obj("ItemGloveDetail", [sprite("popup_bg", 560, 420, 60), collider(560, 420),
                                   {"type": "ItemGloveDetail", "fields": {
                                       "glovename": "Name", "Detail": "Detail", "Hint": "Hint", "pic": "Pic",
                                       "goWaiting": "Waiting", "lbWarning": "Warning"}}], [
        obj("Name", [label("", 28, 500, 36, 62)], position=[0, 170, 0]),
        obj("Pic", [sprite("", 160, 160, 62)], position=[0, 60, 0]),
        obj("Waiting", [sprite("icon_loading", 48, 48, 63)], position=[0, 60, 0], scale=[0, 0, 0]),
        obj("Warning", [label("Download failed", 18, 300, 24, 63)], position=[0, 60, 0], scale=[0, 0, 0]),
        obj("Hint", [label("", 18, 500, 24, 62)], position=[0, -50, 0]),
        obj("Detail", [label("", 18, 500, 100, 62)], position=[0, -120, 0]),
        with_back_key(button("BtnClose", "btn_close", "", "Hide", [250, 180, 0], 50, 50, depth=63)),
    ], active=False)


def hand_skin_info():
    """The running event's glove dialog, kept under the screen manager's UI camera. The boss
    challenge's reward ladder opens it: it stands over that screen, dims it and keeps its taps."""
    return obj("GuiHandSkinInfo", [{"type": "UIPanel", "fields": {"depth": 204}},
                                   {"type": "GuiHandSkinInfo", "fields": {
                                       "_BaseDialog": "Dialog", "txtBtnOK": "Dialog/BtnOK/Label",
                                       "txtTitle": "Dialog/Title", "txtDes1": "Dialog/Des1", "txtDes2": "Dialog/Des2",
                                       "txtGunInfo": "Dialog/GunInfo", "iconHand": "Dialog/Icon"}}], [
        obj("Dialog", [sprite("popup_bg", 640, 460, 60), collider(640, 460)], [
            obj("Dim", [sprite("black_overlay", 4000, 4000, -1), collider(4000, 4000)]),
            obj("Title", [label("", 30, 560, 36, 62)], position=[0, 190, 0]),
            obj("Icon", [sprite("", 160, 160, 62)], position=[0, 80, 0]),
            obj("Des1", [label("", 20, 560, 26, 62)], position=[0, -20, 0]),
            obj("Des2", [label("", 20, 560, 26, 62)], position=[0, -55, 0]),
            obj("GunInfo", [label("", 18, 560, 80, 62)], position=[0, -110, 0]),
            # Its only way out: the back key closes it, not the challenge's screen under it.
            with_back_key(button("BtnOK", "btn_btnaccept", "", "OnBtnOk", [0, -190, 0], 180, 56, caption="OK",
                                 depth=63)),
        ], active=False),
    ])


def place_hand_skin_info():
    rel = "Scenes/Splash.json"
    with open(os.path.join(ROOT, rel), encoding="utf-8") as f:
        data = json.load(f)
    for o in data["objects"]:
        if o.get("name") != "GuiManager":
            continue
        for child in o.get("children", []):
            if child.get("name") == "_UICamera":
                put_in_place(child.setdefault("children", []),
                             {"name": "GuiHandSkinInfo", "template": "Prefab/UI/GuiManager/_UICamera/GuiHandSkinInfo"})
    with open(os.path.join(ROOT, rel), "w", encoding="utf-8") as f:
        json.dump(data, f, indent=2)
        f.write("\n")


# Seconds of a reload by gun (1.5 unless listed), as the guns' clips play them (tools/gen_guns.py).
RELOAD_SECONDS = {2: 1.2, 3: 1.8, 7: 2.4, 8: 3.0, 9: 2.4, 11: 2.8, 12: 2.0, 13: 2.6, 15: 2.2, 16: 2.2, 17: 2.2,
                  18: 1.8}
UPGRADE_TABLES = ["Config/AllItem/ConfigUpgradeWeapon.txt", "Config/NRUSpecial/ConfigUpgradeWeapon.txt"]


def stat_bar_units():
    """The stat bars' units of every gun level (the progressShow column): five entries, damage,
    accuracy, fire rate, reload and critical, each "base:added:remaining" out of 100. The damage
    bar's added part is what the next level brings; its base is the first number the row already
    holds, as are the accuracy and fire-rate values. Reload follows the gun's reload time and
    critical its fatal chance."""
    for path in UPGRADE_TABLES:
        lines = read_lines(path)
        header = lines[0].split("\t")
        col = {name: header.index(name) for name in ("idItem", "level", "progressShow", "fatalPercent")}
        rows = [l.split("\t") for l in lines[1:] if l]

        def first_numbers(cells):
            entries = [e for e in cells[col["progressShow"]].split(";") if e]
            return [int(e.split(":")[0] or 0) for e in entries]

        firsts = {(r[col["idItem"]], r[col["level"]]): first_numbers(r) for r in rows}
        for r in rows:
            gun, level = r[col["idItem"]], r[col["level"]]
            values = (firsts[(gun, level)] + [0, 0, 0])[:3]
            damage = min(values[0], 100)
            following = firsts.get((gun, str(int(level) + 1)))
            added = max(0, min(following[0], 100) - damage) if following else 0
            reload = max(10, min(100, round(100 - 25 * RELOAD_SECONDS.get(int(gun), 1.5))))
            fatal = max(5, min(100, 4 * int(float(r[col["fatalPercent"]] or 0))))
            entries = [(damage, added)] + [(min(v, 100), 0) for v in values[1:]] + [(reload, 0), (fatal, 0)]
            r[col["progressShow"]] = ";".join("%d:%d:%d" % (b, a, 100 - b - a) for b, a in entries)
        write(path, "\n".join([lines[0]] + ["\t".join(r) for r in rows]) + "\n")


def main():
    write_json("Prefab/UI/GuiManager/_UICamera/0BigShop.json", big_shop())
    write_json("Prefab/UI/BigShop/ItemGloveDetail.json", glove_detail())
    write_json("Prefab/UI/GuiManager/_UICamera/GuiHandSkinInfo.json", hand_skin_info())
    place_hand_skin_info()
    write_json("Prefab/UI/BigShop/ItemShop.json", item_shop())
    icon, card = bank_skin_templates()
    write_json("Prefab/UI/BigShop/BankSkinItem.json", icon)
    write_json("Prefab/UI/BigShop/BankSkinSellPack.json", card)
    upgrade_effect_rows()
    crossbow_pieces_row()
    sale_prices()
    stat_bar_units()
    texts()


if __name__ == "__main__":
    main()

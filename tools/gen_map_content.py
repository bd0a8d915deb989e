#!/usr/bin/env python3
"""Writes the world map's content: the map position, map icon and default icon tables, the map
template (the hub with its header, buttons and one anchor per map position), the map point
template and the mission panel template.

Run from the repository root: python3 tools/gen_map_content.py
"""
import json
import os
from text_table import put_texts

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
UI_LAYER = 5

# Battle positions: (idPosition, idScene, text id of the place, picture, highlight, x, y).
# A position's area is Pos // 10: positions 6 and 7 share area 6, and 13 and 14 share area 13,
# so a refill meets a battle whose area is taken and parks it.
BATTLE_POSITIONS = [
    (1, 2, 7702, "place_2", "hl_1", 1.5, -1, 11),
    (2, 3, 7703, "place_3", "hl_2", 3, -2, 21),
    (3, 4, 7704, "place_4", "hl_3", 4.5, -3, 31),
    (4, 5, 7705, "place_5", "hl_4", 6, -4, 41),
    (5, 6, 7706, "place_6", "hl_5", 7.5, -5, 51),
    (6, 7, 7707, "place_7", "hl_6", 9, -6, 61),
    (7, 7, 7707, "place_7", "hl_7", 10.5, -7, 67),
    (8, 12, 7712, "place_12", "hl_8", 12, -8, 81),
    (9, 10, 7710, "place_10", "hl_9", 13.5, -9, 91),
    (10, 11, 7711, "place_11", "hl_10", 15, -10, 101),
    (11, 12, 7712, "place_12", "hl_11", 16.5, -11, 111),
    (12, 2, 7702, "place_2", "hl_12", 18, -12, 121),
    (13, 3, 7703, "place_3", "", 19.5, -13, 131),
    (14, 4, 7704, "place_4", "", 21, -14, 137),
    (15, 5, 7705, "place_5", "", 22.5, -15, 151),
    (16, 6, 7706, "place_6", "", 24, -16, 161),
]
# Feature positions 17 to 28 on anchors 170 to 181 (no mission stands there). Row 24 is the
# gun-trial icon's and row 25 the endless page's picture.
FEATURE_NAMES = [7717, 7718, 7719, 7720, 7721, 7717, 7718, 7709, 7709, 7719, 7720, 7708]

# Map icons: (iconID, funcAction, type, iconName).
ICONS = [
    (1, "Battle", "E", "icon_easy"),
    (2, "Battle", "M", "icon_medium"),
    (3, "Battle", "H", "icon_hard"),
    (4, "Shop", "F", "icon_shop"),
    (5, "TimingGift", "F", "icon_spin"),
    (6, "Quest", "F", "icon_quest"),
    (7, "Achievement", "F", "icon_achievement"),
    (8, "Battle", "S", "IconMapEndless"),
    (9, "Challenge", "C", "IconChallenge"),
    (10, "Sniper", "SN", "icon_sniper"),
    (11, "ARPortal", "AR", "icon_ar"),
    (12, "NoReloadTrial", "F", "icon_noreload"),
    (13, "Underconstruction", "F", "icon_construction"),
    (15, "Battle", "T", "IconMapTrial"),
]
# Default icons: (id, iconID, nameMapID, idPosition). 31 endless, 41 no-reload trial, 51
# challenge, 61 sniper and 71 AR are the ids the map asks for by number.
DEFAULT_ICONS = [
    (1, 4, 7731, 17),
    (2, 5, 7732, 18),
    (3, 6, 7736, 19),
    (4, 7, 7737, 20),
    (5, 13, 7735, 21),
    (31, 8, 7738, 22),
    (41, 12, 7739, 23),
    (51, 9, 7740, 26),
    (61, 10, 7734, 27),
    (71, 11, 7733, 28),
]
# The fixed icons' own names (the first five and the two last ids are in the text table already),
# and text 7, the word the shop and the lucky wheel show when no sale or spin timer runs.
MAP_TEXTS = {7: "OPEN", 7736: "QUESTS", 7737: "AWARDS", 7738: "ENDLESS", 7739: "NO RELOAD", 7740: "CHALLENGE"}
# The pause screen's two questions: leaving a battle (5502) and ending an endless or AR run, whose
# results still come (5239).
PAUSE_TEXTS = {5239: "End this run now and see your results?",
               5502: "Do you really want to leave this battle?"}


# Where each feature point stands across the screen (design pixels from the centre), far enough
# apart that the longest names ("AWARDS", "CHALLENGE") keep clear of each other, the last left of
# the event buttons' column at the right edge, whose lowest button reaches down to the points'
# row when three of them show, and the first far enough in that the map, shown smaller on a 4:3
# screen, keeps it whole inside that screen's left edge. The sign of the
# map under construction (21) is turned away once missions stand, so it shares the endless point's
# place; the gun trial (24) shares the no-reload trial's, and the endless page's picture (25),
# the sniper and AR anchors share their neighbours'.
FEATURE_X = [-510, -367, -223, -80, 63, 63, 207, 207, 207, 350, 350, 350]


# The endless page shows row 25's picture across its top, as a battle's page shows its place:
# the railroad its waves come on.
ENDLESS_PICTURE = (25, "place_railroad")


def feature_positions():
    rows = []
    for i, name in enumerate(FEATURE_NAMES):
        number = 17 + i
        picture = ENDLESS_PICTURE[1] if number == ENDLESS_PICTURE[0] else "icon_place_%d" % number
        rows.append((number, 2, name, picture, "", 0, 0, 170 + i))
    return rows


def write(path, text):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def write_json(path, value):
    write(path, json.dumps(value, indent=1) + "\n")


def num(v):
    return ("%g" % v) if isinstance(v, float) else str(v)


def tables():
    lines = ["idPosition\tPos\ttype\tidScene\tnameIDAtPos\tpicAtPos\thighlight\thighlightPosX\thighlightPosY"]
    for pid, scene, name, pic, hl, x, y, pos in BATTLE_POSITIONS:
        lines.append("\t".join([str(pid), str(pos), "battle", str(scene), str(name), pic, hl, num(x), num(y)]))
    for pid, scene, name, pic, hl, x, y, pos in feature_positions():
        lines.append("\t".join([str(pid), str(pos), "icon", str(scene), str(name), pic, hl, "", ""]))
    write("Config/Map/ConfigPosition.txt", "\n".join(lines) + "\n")
    lines = ["iconID\tfuncAction\ttype\ticonName"] + ["\t".join(map(str, r)) for r in ICONS]
    write("Config/Map/ConfigIconOnMapUI.txt", "\n".join(lines) + "\n")
    lines = ["id\ticonID\tnameMapID\tidPosition"] + ["\t".join(map(str, r)) for r in DEFAULT_ICONS]
    write("Config/Map/ConfigDefaultIcon.txt", "\n".join(lines) + "\n")


def folded(o):
    """The object at scale 0: in place, and out of sight until its code unfolds it."""
    o.setdefault("transform", {})["scale"] = [0, 0, 0]
    return o


def obj(name, components=None, children=None, position=None, active=True):
    o = {"name": name, "layer": UI_LAYER}
    if not active:
        o["active"] = False
    if position is not None:
        o["transform"] = {"position": position}
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def label(text="", size=24, width=200, height=32, depth=None):
    fields = {"text": text, "fontSize": size, "width": width, "height": height}
    if depth is not None:
        fields["depth"] = depth
    return {"type": "UILabel", "fields": fields}


def sprite(name, width=100, height=100, depth=1):
    return {"type": "UISprite", "fields": {"spriteName": name, "width": width, "height": height, "depth": depth}}


def button(name, sprite_name, target, message, position, width=120, height=60, extra=None):
    comps = [sprite(sprite_name, width, height, 5), {"type": "UIBoxCollider", "fields": {"size": [width, height, 0]}},
             {"type": "UIButton"},
             {"type": "UIButtonMessage", "fields": {"target": target, "functionName": message}}]
    return obj(name, comps, extra, position)


# The event buttons' icon on their left, where their picture leaves room for it (the event's own
# atlas's picture replaces the shipped one once it is in), and their name right of it in two lines
# at most, inside the button's rim: at the name's size the longest word of "Boss Challenge" and
# "Crossbow trial" fits a line whole (a word wider than the line would be broken).
EVENT_ICON_AT, EVENT_ICON_SIZE = [-35, 0, 0], 40
EVENT_NAME_AT, EVENT_NAME_SIZE, EVENT_NAME_FONT = [22, 0, 0], (70, 44), 13


def event_icon(sprite_name):
    return obj("Icon", [sprite(sprite_name, EVENT_ICON_SIZE, EVENT_ICON_SIZE, 6)], position=EVENT_ICON_AT)


def outlined(fields, distance=2):
    """A label drawn with a dark outline, wide enough to read over the map's roads and fields."""
    fields["fields"].update({"effectStyle": 2, "effectColor": [0, 0, 0, 1], "effectDistance": [distance, distance]})
    return fields


def event_name(name, text):
    fields = label(text, EVENT_NAME_FONT, EVENT_NAME_SIZE[0], EVENT_NAME_SIZE[1], 7)
    fields["fields"].update({"maxLineCount": 2, "color": [1, 1, 1, 1]})
    return obj(name, [outlined(fields)], position=EVENT_NAME_AT)


def event_button(holder, sprite_name, kind, extra=None):
    """A map event button: its HalloweenEventButton (kind 0 the timed event, 1 the crossbow
    mini-event) shows DOWNLOAD until the event's bundle is in, downloads it with a percentage on a
    tap, then opens the event. The button's picture is its background (with the event's word where
    it stays drawn); its icon and name are children the map sets from the event's atlas."""
    path = f"MainMenu/Right/RightButtons/{holder}/Btn"
    node = button("Btn", sprite_name, path, "OnClick", [0, 0, 0], extra=(extra or []) + [
        # The event's name (the event screens' own; empty on the map) keeps the row under the
        # button where a ready event shows it, clear of the icon and the name beside it.
        obj("EventName", [label("", 16, 120, 24, 7)], position=[0, -36, 0]),
        # The event's time in a row of its own under the button, below the row of the download's
        # caption (or the event's name once the event is in), so that neither covers the other.
        # Outlined, as the event's name is, so that it reads over the map's roads; a thin outline
        # and room for "6d 23:59:59" at its full size, so that the small digits stay apart.
        obj("EventTime", [outlined(label("", 18, 150, 24, 7), 1)], position=[0, -60, 0]),
        # The download's caption and arrow stand on the button's bottom edge, clear of the icon
        # and name on it and of the event's time under them; the percentage of a download takes
        # the time's row, empty until the event is in.
        obj("Download", children=[
            obj("Caption", [label("DOWNLOAD", 16, 120, 24, 7)], position=[9, -35, 0]),
            obj("Percent", [label("", 16, 80, 24, 7)], position=[0, -60, 0], active=False),
            obj("Arrow", [sprite("icon_loading", 20, 20, 7)], position=[-40, -35, 0])])])
    # The tap's own OnClick reaches the HalloweenEventButton; a message of that same name sent
    # back to the button would call itself without end.
    node["components"] = [c for c in node["components"] if c["type"] != "UIButtonMessage"]
    node["components"].append({"type": "HalloweenEventButton", "fields": {
        "eventType": kind, "lbEventTime": path + "/EventTime", "lbEventName": path + "/EventName",
        "goDownload": path + "/Download",
        "lbDownload": path + "/Download/Caption", "lbPercent": path + "/Download/Percent",
        "downloadIcon": path + "/Download/Arrow"}})
    return node


def with_components(node, *components):
    node["components"].extend(components)
    return node


def back_key(node):
    """The button also answers the back key (BackHWMine)."""
    node["components"].append({"type": "BackHWMine"})
    return node


def notice(grid=None, position=(54, 26)):
    """A button's badge: its count or word on the button's top right corner, over its edge, above
    the label drawn on it and below the captions of the map points over the bar, white in a red
    outline so it reads as a badge over any button."""
    fields = {"grid": grid} if grid else {}
    badge = label("", 22, 44, 26, 8)
    badge["fields"].update({"color": [1, 1, 1, 1], "effectStyle": 2, "effectColor": [0.75, 0.05, 0.05, 1],
                            "effectDistance": [2, 2]})
    return obj("Notice", [badge, {"type": "ControlMap2DNotice", "fields": fields}], position=list(position) + [0])


def cloud_layer():
    edges = [obj("Top", position=[0, 300, 0]), obj("Bottom", position=[0, -300, 0]),
             obj("Left", position=[-720, 0, 0]), obj("Right", position=[720, 0, 0]), obj("Container")]
    return obj("Cloud", [{"type": "Enviroment_Cloud", "fields": {
        "Top": "OBMapStater/Map/Cloud/Top", "Bottom": "OBMapStater/Map/Cloud/Bottom",
        "Left": "OBMapStater/Map/Cloud/Left", "Right": "OBMapStater/Map/Cloud/Right",
        "Container": "OBMapStater/Map/Cloud/Container", "ViewCamera": "ViewPortCamera"}}], edges, active=False)


def cloud():
    return obj("Cloud", [sprite("Cloud_1", 300, 150, 8)])


def rank_icon(name, position, prefix, target=None, message=None):
    """The rank emblem (RankIconControl): two backgrounds and five emblem sprites that the emblem's
    row places on one of three layout holders; a tap opens the quest screen when a message is given."""
    icons = ["Icon%d" % i for i in range(1, 6)]
    holders = [obj("Neo%d" % n, children=[obj(i) for i in icons]) for n in range(3)]
    p = prefix + name + "/"
    comps = [{"type": "RankIconControl", "fields": {
        "back1": p + "Back1", "back2": p + "Back2", "icon1": p + "Icon1", "icon2": p + "Icon2", "icon3": p + "Icon3",
        "icon4": p + "Icon4", "icon5": p + "Icon5", "arrGoNeo": [p + "Neo0", p + "Neo1", p + "Neo2"],
        "goCent": p + "Cent"}}]
    if message:
        comps += [{"type": "UIBoxCollider", "fields": {"size": [70, 70, 0]}}, {"type": "UIButton"},
                  {"type": "UIButtonMessage", "fields": {"target": target, "functionName": message}}]
    return obj(name, comps, position=position, children=[
        obj("Back1", [sprite("", 60, 60, 6)]), obj("Back2", [sprite("", 60, 60, 7)])] + [
        obj(i, [sprite("", 30, 30, 8 + n)]) for n, i in enumerate(icons)] + holders + [obj("Cent")])


LOOT_BOX_SLOTS = 4


def loot_box():
    """The row of crate slots and the detail dialog of the chosen one."""
    def slot(i):
        p = f"MainMenu/LootBox/Slot{i}"
        # A tap's click reaches the slot's own widget.
        return obj(f"Slot{i}", [sprite("lootbox_slot", 120, 140, 2), {"type": "UIBoxCollider", "fields": {
            "size": [120, 140, 0]}},
            {"type": "UILootBox", "fields": {
                "lbCrateSlot": f"{p}/CrateSlot", "lbStatus": f"{p}/Status", "lbTime": f"{p}/Time",
                "lbTimeRemaining": f"{p}/TimeRemaining", "lbOpenNow": f"{p}/OpenNow", "lbGoldOpen": f"{p}/GoldOpen/Amount",
                "GoldOpen": f"{p}/GoldOpen", "BoxIcon": f"{p}/BoxIcon", "Black": f"{p}/Black",
                "detail": "MainMenu/LootBox/Detail"}}],
            [obj("BoxIcon", [sprite("LootBox_Nornal", 80, 80, 3)]),
             obj("CrateSlot", [label("")], position=[0, 55, 0]), obj("Status", [label("", 18)], position=[0, -40, 0]),
             obj("Time", [label("", 18)], position=[0, -60, 0]), obj("TimeRemaining", [label("", 18)], position=[0, -60, 0]),
             obj("OpenNow", [label("", 18)], position=[0, -40, 0]),
             obj("GoldOpen", [sprite("icon_gold", 24, 24, 4)], [obj("Amount", [label("", 18)], position=[30, 0, 0])],
                 position=[-20, -80, 0]),
             obj("Black", [sprite("black_overlay", 120, 140, 6)], active=False)],
            position=[-195 + 130 * i, 0, 0])
    d = "MainMenu/LootBox/Detail"
    detail = obj("Detail", [sprite("popup_bg", 520, 400, 10), {"type": "UILootBoxDetail", "fields": {
        "lbBoxName": f"{d}/BoxName", "lbTime": f"{d}/Time", "lbNumOfPart": f"{d}/NumOfPart",
        "lbNUmOfGold": f"{d}/NumOfGold", "lbNumOfCash": f"{d}/NumOfCash", "lbGoldOpen": f"{d}/BtnAccept/GoldOpen",
        "lbUnlock": f"{d}/BtnAccept/Unlock", "lbSkip": f"{d}/BtnAccept/Skip", "BoxIcon": f"{d}/BoxIcon",
        "GoldIcon": f"{d}/BtnAccept/GoldIcon", "Demo": [f"{d}/Demo{t}" for t in range(4)]}}], [
        obj("BoxName", [label("", 28, depth=11)], position=[0, 160, 0]),
        obj("BoxIcon", [sprite("LootBox_Nornal", 120, 120, 11)], position=[-150, 40, 0]),
        obj("Time", [label("", 20, depth=11)], position=[0, 110, 0]),
        obj("NumOfPart", [label("", 20, depth=11)], position=[100, 60, 0]),
        obj("NumOfGold", [label("", 20, depth=11)], position=[100, 20, 0]),
        obj("NumOfCash", [label("", 20, depth=11)], position=[100, -20, 0]),
        *[obj(f"Demo{t}", active=False) for t in range(4)],
        button("BtnAccept", "btn_green", d, "OnAcceptClick", [0, -140, 0], 200, 60, extra=[
            obj("Unlock", [label("", 22, depth=12)]), obj("Skip", [label("", 22, depth=12)]),
            obj("GoldOpen", [label("", 22, depth=12)], position=[20, 0, 0]),
            obj("GoldIcon", [sprite("icon_gold", 24, 24, 12)], position=[-40, 0, 0])]),
        back_key(button("BtnClose", "btn_close", d, "Hide", [230, 170, 0], 50, 50)),
    ], active=False)
    return obj("LootBox", children=[slot(i) for i in range(LOOT_BOX_SLOTS)] + [detail], position=[0, -120, 0])


def manual_scale():
    """The screen-shape measure of the map's interface, with the parts it moves on narrow screens."""
    m = "MainMenu"
    # The four groups keep to their sides of the screen; on a 4:3 screen the measure shrinks each
    # towards its side, so that the top and bottom rows fit its width and the side columns stay
    # whole at its edges.
    return {"type": "ManualScale", "fields": {
        "Back": f"{m}/Top/BtnQuit", "Top": f"{m}/Top", "TopRight": f"{m}/Right", "TopLeft": f"{m}/Left",
        "Top_GoIconRank_Center": f"{m}/Top/Header/RankIcon",
        "collider_Back": f"{m}/Top/BtnQuit", "collider_Cash": f"{m}/Top/BtnAddCash",
        "collider_Gold": f"{m}/Top/BtnAddGold", "collider_Free": f"{m}/Bottom/BtnFreeCash",
        "collider_Option": f"{m}/Top/BtnOption",
        "menuBottom": f"{m}/Bottom", "bigMap_leftmenu": f"{m}/Left", "bigMap_rightmenu": f"{m}/Right",
        "bigMap_btnOption": f"{m}/Top/BtnOption"}}


# The sides a group of the map's menu keeps to (engine UIAnchor::Side), and where that side lies on
# the 1280 x 720 screen the menu is laid out on.
SIDES = {"Left": (1, (-640, 0)), "Top": (3, (0, 360)), "Right": (5, (640, 0)), "Bottom": (7, (0, -360))}


def side_group(side, children):
    """The menu's objects that keep to one side of the screen: placed where the 1280 x 720 layout
    puts them, they stay as far from that side on any screen, and the group scales about it."""
    index, (ex, ey) = SIDES[side]
    for child in children:
        x, y, z = child.get("transform", {}).get("position", [0, 0, 0])
        child.setdefault("transform", {})["position"] = [x - ex, y - ey, z]
    return obj(side, [{"type": "UIAnchor", "fields": {"side": index, "pixelOffset": [0, 0]}}], children)


def big_map():
    anchors = []
    for row in BATTLE_POSITIONS + feature_positions():
        pid, pos = row[0], row[7]
        row = pos // 10
        if row <= 16:
            # The battles wind down the map six to a row, turning at each end, in three rows far
            # enough apart that a point's name clears the picture under it in the next row, and
            # the last row's names clear the feature row's pictures; a second point of a district
            # (position 7, never shown with its first) stands beside it.
            k = row - 1
            col = k % 6 if (k // 6) % 2 == 0 else 5 - k % 6
            x = -480 + col * 165 + (70 if pos % 10 == 7 else 0)
            y = 215 - (k // 6) * 130
        else:
            # The feature points (shop, casino, quests...) in a row whose names stay above the
            # bottom bar and clear of each other's names.
            i = (row - 17) * 10 + pos % 10
            x = FEATURE_X[i]
            y = -170
        anchors.append(obj(str(pos), position=[x, y, 0]))
    target = ""
    # The header's words stand over the top bar. The header stands 505 above the screen's middle,
    # 145 above its top, so that its words stand 205 below it, the rank emblem's place.
    header = obj("Header", position=[0, 505, 0], children=[
        obj("LbGold", [label("0", depth=6)], position=[-300, -205, 0]),
        obj("LbCash", [label("0", depth=6)], position=[-100, -205, 0]),
        obj("LbDiamond", [label("0", depth=6)], position=[100, -205, 0]),
        obj("LbLevel", [label("Rank 1", depth=6)], position=[285, -205, 0]),
        rank_icon("RankIcon", [380, -205, 0], "MainMenu/Top/Header/", target, "LevelInfoClick"),
        # What each count is: the game money (cash) the first, the paid money (gold), diamonds.
        obj("IconCash", [sprite("icon_cash", 40, 40, 5)], position=[-385, -205, 0]),
        obj("IconGold", [sprite("icon_gold", 40, 40, 5)], position=[-185, -205, 0]),
        obj("IconDiamond", [sprite("icon_diamond", 40, 40, 5)], position=[15, -205, 0]),
        obj("LbTapjoyGold", [label("", depth=6)], position=[-300, -235, 0]),
        obj("LevelProgressBar_BG", [sprite("level_bar_bg", 200, 16, 3)], position=[300, -235, 0],
            children=[obj("LevelProgressBar_FG", [sprite("level_bar_fg", 0, 16, 4)])]),
    ])
    # The map scrolls beneath a bar at the top and one at the bottom: the menu's words and
    # buttons stand on them, and a tap on a bar stays with the menu. The bars reach past the
    # sides of the widest phones.
    bars = {name: obj(name, [sprite("tab_bar_bg", 1800, height, 2), {"type": "UIBoxCollider", "fields": {
        "size": [1800, height, 0]}}], position=[0, y, 0]) for name, y, height in (("TopBar", 305, 110), ("BottomBar", -305, 110))}
    top = side_group("Top", [
        bars["TopBar"], header,
        button("BtnOption", "btn_option", target, "OptionBtnClick", [-450, 300, 0], 60, 60),
        button("BtnQuit", "btn_quit_map", target, "QuitBtnClick", [450, 300, 0], 60, 60),
        # The social page's like button and the games service's achievements, right of the quit
        # button: the free-gold dialog's badges stand on their corners.
        # (Both inside the screens' panels' width, so that a screen over the map covers them whole.)
        button("BtnLike", "btn_like", target, "FBLikeClick", [510, 300, 0], 50, 50),
        button("BtnServiceAchievement", "btn_service_achievement", target, "OpenServiceAchievement",
               [565, 300, 0], 50, 50),
        button("BtnAddCash", "btn_plus", target, "AddMoreClickCash", [-230, 300, 0], 40, 40),
        button("BtnAddGold", "btn_plus", target, "AddMoreClickGold", [-30, 300, 0], 40, 40),
        button("BtnAddDiamond", "btn_plus", target, "AddMoreClickDiamond", [170, 300, 0], 40, 40),
    ])
    bottom = side_group("Bottom", [
        bars["BottomBar"],
        # The quest button carries the first tutorial's assist hint of step 27 and its signal 33.
        with_components(button("Quest", "btn_quest", target, "OpenQuest", [-450, -300, 0], extra=[notice()]),
                        {"type": "TutorialStepCanShow", "fields": {"idControlNPCNext": 33}},
                        {"type": "TutorialAssistCanShow", "fields": {"id": 27}},
                        {"type": "TutorialAssist", "fields": {"tutoStepShow": 27}}),
        button("Weapon", "btn_shop", target, "OpenShop", [-300, -300, 0], extra=[notice()]),
        button("Store", "btn_store", target, "OpenStore", [-150, -300, 0], extra=[notice()]),
        button("6btnAchievement", "btn_achievement", target, "OpenAchievement", [0, -300, 0], extra=[notice()]),
        # The friends button is the invite-friends tutorial's first pointer.
        with_components(button("5btnAddFriend", "btn_add_friend", target, "FBAddFriendBtnClick", [450, -300, 0],
                               60, 60, extra=[notice()]),
                        {"type": "TutorialNode2", "fields": {"idControl": 101, "isOnMap": True}}),
        button("BtnQuickPlay", "btn_play", target, "QuickPlay", [150, -300, 0]),
        button("BtnFreeCash", "btn_free_cash", target, "FreeCashOpen", [300, -300, 0],
               extra=[obj("Icon", children=[obj("Effect", [sprite("fx_glow", 80, 80, 6)])]),
                      # While an offer wall loads the wheel turns over the button's camera, clear of
                      # its caption; it stands folded away (scale 0) until then.
                      folded(obj("Loading", [sprite("icon_loading", 40, 40, 7)], position=[-30, 0, 0]))]),
    ])
    # The boosts' buttons stand in a column at the left edge, clear of the points' row at the
    # bottom of the map and of the event button.
    left = side_group("Left", [
        obj("BoostButtons", [{"type": "UIGrid", "fields": {"arrangement": 1, "cellHeight": 70}}],
            position=[-590, 110, 0], children=[
            obj(name, [sprite("icon_" + name, 60, 60, 5)], children=[notice("MainMenu/Left/BoostButtons", (30, 30))])
            for name in ("InfiniteBullets", "NoReload", "Unbreakable", "DoubleCash")]),
    ])
    right = side_group("Right", [
        # The offers' buttons stand left of the event buttons' column, which the map moves up as
        # fewer of its buttons show: a button of the column never lies over an offer's time.
        button("BtnRecommendPack", "btn_pack", target, "RecommendPackOpenDialog", [360, 150, 0],
               extra=[obj("Time", [label("")], position=[0, -40, 0])]),
        button("BtnPromoPack", "btn_promo", target, "RecommendPackOpenDialog", [360, 60, 0],
               extra=[obj("Name", [label("")]), obj("Time", [label("")], position=[0, -40, 0])]),
        # The pack's picture beside its button, not under it: hiding turns both edge-on, and a
        # child turned with its parent would come round face up again.
        obj("BtnPromoPackIcon", [sprite("icon_pack", 60, 60, 6)], position=[360, 60, 0]),
        button("BtnFirstPurchase", "btn_first_purchase", target, "RecommendPackOpenDialog", [360, -30, 0]),
        button("BtnSaleoff", "btn_saleoff", target, "OpenSaleoffEvent", [450, -120, 0],
               extra=[obj("Time", [label("")], position=[0, -40, 0])]),
        # The event buttons right of the map stand one under the other, each in its own place
        # (the map moves the column up as more of them show): a button a closed dialog brings
        # back with the map never lands on another. Each cell holds a button and the two rows of
        # words under it (the caption or name, then the time), clear of the next button.
        obj("RightButtons", [{"type": "UIGrid", "fields": {"arrangement": 1, "cellHeight": 110}}],
            position=[520, 200, 0], children=[
            obj("EventButton", children=[event_button("EventButton", "btn_event", 0,
                                                      extra=[event_icon("icon_btn_event")])]),
            obj("BossButton", children=[button("Btn", "btn_boss", target, "OpenFrankensteinEvent", [0, 0, 0],
                                               extra=[event_icon("icon_btn_boss"), event_name("lbName", "Boss")])]),
            obj("CrossBowButton", children=[event_button("CrossBowButton", "btn_crossbow", 1,
                                                         extra=[event_icon("icon_btn_crossbow"),
                                                                event_name("Name", "Bow")])]),
        ]),
    ])
    main_menu = obj("MainMenu", children=[top, bottom, left, right, obj("BtnActivity"), obj("BtnNotification"),
                                          loot_box()])
    comps = [{"type": "ControlMap2D", "fields": {
        "obListPos": "OBMapStater/Map/OBListPos",
        "lbgold": "MainMenu/Top/Header/LbGold", "lbcash": "MainMenu/Top/Header/LbCash",
        "lbdiamond": "MainMenu/Top/Header/LbDiamond", "lblevel": "MainMenu/Top/Header/LbLevel",
        "lbTapjoyGold": "MainMenu/Top/Header/LbTapjoyGold",
        "btnFreeCash": "MainMenu/Bottom/BtnFreeCash", "freeCashBtnLoading": "MainMenu/Bottom/BtnFreeCash/Loading",
        "btnActivity": "MainMenu/BtnActivity", "btnNotification": "MainMenu/BtnNotification",
        "goLootBox": "MainMenu/LootBox",
        "Enviroments_Flame": "OBMapStater/Map/Flame", "Enviroments_Snow": "OBMapStater/Map/Snow",
        "Enviroments_Cloud": "OBMapStater/Map/Cloud", "scanner": "OBMapStater/Map/Scanner",
        "scanner_line": "OBMapStater/Map/Scanner/Line", "scanner_icons": "OBMapStater/Map/Scanner/Icons",
        "recommendPackBtn": "MainMenu/Right/BtnRecommendPack", "recommendPackTime": "MainMenu/Right/BtnRecommendPack/Time",
        "promoPackBtn": "MainMenu/Right/BtnPromoPack", "promoPackName": "MainMenu/Right/BtnPromoPack/Name",
        "promoPackTime": "MainMenu/Right/BtnPromoPack/Time", "goBtnPackIcon": "MainMenu/Right/BtnPromoPackIcon",
        "firstPurchasePackBtn": "MainMenu/Right/BtnFirstPurchase",
        "saleofPackButton": "MainMenu/Right/BtnSaleoff", "saleoffPackTime": "MainMenu/Right/BtnSaleoff/Time",
        "eventBtn": "MainMenu/Right/RightButtons/EventButton/Btn", "bossChallengeBtn": "MainMenu/Right/RightButtons/BossButton/Btn",
        "eventCrossBowBtn": "MainMenu/Right/RightButtons/CrossBowButton/Btn",
        "eventCrossBowName": "MainMenu/Right/RightButtons/CrossBowButton/Btn/Name",
        "eventCrossBowIcon": "MainMenu/Right/RightButtons/CrossBowButton/Btn/Icon",
        "rightButtons": "MainMenu/Right/RightButtons",
        "rankIconController": "MainMenu/Top/Header/RankIcon",
        "levelProgressBar_BG": "MainMenu/Top/Header/LevelProgressBar_BG",
        "levelProgressBar_FG": "MainMenu/Top/Header/LevelProgressBar_BG/LevelProgressBar_FG",
        "viewPortCamera": "ViewPortCamera", "botexture": "", "startBattleNotification": "StartBattleNotification",
        "lootboxs": [f"MainMenu/LootBox/Slot{i}" for i in range(LOOT_BOX_SLOTS)],
        "lootboxdetail": "MainMenu/LootBox/Detail",
    }}, manual_scale(), {"type": "BoTextureDu", "fields": {"mapsMaterial": ["Materials/Map/MapBackground", "Materials/Map/Ui_PicBoss"]}},
        {"type": "PinchZoom", "fields": {"bigmap": ""}}]
    scanner = obj("Scanner", children=[
        obj("Line", [sprite("scanner_line", 8, 600, 3),
                     {"type": "TweenPosition", "fields": {"from": [-600, 0, 0], "to": [600, 0, 0], "duration": 1.5}}],
            active=False),
        obj("Icons"),
    ], active=False)
    # The map lies behind its points, whose pictures take depth -1.
    # The map's districts are 1445 wide, as a 16:9 screen shows them; the picture's outskirts
    # reach on to either side for the wider phones.
    the_map = obj("Map", [sprite("map_background", 1734, 932, -10)], children=[
        obj("OBListPos", children=anchors),
        obj("Flame", active=False), obj("Snow", active=False), cloud_layer(), scanner,
    ])
    return obj("BigMap", comps, [obj("ViewPortCamera"), obj("OBMapStater", children=[the_map]), main_menu,
                                 start_battle_notification()])


def start_battle_notification():
    """The hub's start notice: it starts the battle's loading and books a bonus mission as played."""
    return obj("StartBattleNotification", [{"type": "StartBattleNotification"}])


def point_on_map():
    comps = [{"type": "ControlPointMap2D", "fields": {
        "myCollider": "", "highlight": "GOScale/Hightlight", "highlight2": "GOScale/Hightlight2",
        "pic": "GOScale/Pic", "goMission": "GOScale/GOMission", "text": "GOScale/Text",
        "txtMission": "GOScale/GOMission/TxtMission", "goEff": "GOScale/Eff", "numR": "GOScale/Badge/NumR",
        "tween1": "GOScale/Badge", "videoOb": "GOScale/Video", "WaitingObj": "GOScale/Waiting"}},
        {"type": "UIBoxCollider", "fields": {"size": [90, 90, 0]}}]
    # Every part of a point lies below the map's menu (its bars at depth 2; the point puts its
    # picture and name at -1 once it knows them, its badge and mission over them): the menu is
    # drawn over the points that scroll beneath it and takes the taps there.
    children = [obj("GOScale", children=[
        obj("Hightlight", [sprite("", 100, 100, -7)], active=False),
        obj("Hightlight2", [sprite("", 100, 100, -7),
                            {"type": "TweenAlpha", "fields": {"from": 1, "to": 0, "duration": 0.5}},
                            {"type": "ControlMap2DScanner"}], active=False),
        obj("Eff", [sprite("fx_point", 110, 110, -8)]),
        obj("Pic", [sprite("icon_easy", 80, 80, -1)]),
        # The point's name (or its count-down) just under its picture. The map shows a point at
        # 1.41 times its size, so this box is as wide on the screen as the feature row's points
        # stand apart, less a gap: a long count-down shrinks before it meets its neighbour's name.
        obj("Text", [label("", 20, 100, 28, -1)], position=[0, -46, 0]),
        obj("GOMission", children=[obj("TxtMission", [label("", 18, 160, 24, 0)], position=[0, 50, 0])]),
        # The circle is drawn only around a badge word (ControlPointMap2D turns it on). The badge
        # stands on the picture's right edge, no higher than the picture, so it never reaches the
        # name of the point in the row above.
        obj("Badge", [dict(sprite("badge", 30, 30, 0), enabled=False),
                      {"type": "TweenScale", "fields": {"from": [1, 1, 1], "to": [1.2, 1.2, 1], "duration": 0.5}}],
            position=[46, 12, 0], children=[obj("NumR", [label("", 16, 30, 20, 1)])]),
        obj("Video", [sprite("icon_video", 30, 30, 0)], position=[-46, 12, 0]),
        obj("Waiting", [sprite("icon_loading", 40, 40, 1)]),
    ])]
    return obj("PointOnMap", comps, children)


def gun_badge(name, x):
    """A gun used in the best endless run: its picture, name and stars (ControlWeaponStarLevel)."""
    stars = [obj("Star%d" % i, [sprite("IconStarInvisible", 20, 20, 6)], position=[-24 + 24 * (i - 1), -40, 0])
             for i in (1, 2, 3)]
    at = "Content/EndlessHighScore/" + name + "/"
    return obj(name, [{"type": "ControlWeaponStarLevel", "fields": {
        "Image": at + "Image", "Name": at + "Name", "NumOfStar": at + "NumOfStar", "Star1": at + "Star1",
        "Star2": at + "Star2", "Star3": at + "Star3"}}], [obj("Image", [sprite("", 120, 50, 5)]), obj("Name", [label("", 16, 140, 20)],
                                                                          position=[0, 35, 0]),
                             obj("NumOfStar", [label("", 16, 40, 20)], position=[30, -40, 0])] + stars,
        position=[x, -95, 0])


def start_battle_ui():
    target = ""
    stars = [obj("Star%d" % i, [sprite("star", 24, 24, 6)], position=[-60 + 24 * i, -150, 0]) for i in range(6)]
    # The endless page's wave rewards, three to a row on the panel's left: a cell names its wave
    # over what the wave pays the first time (gold, cash or both, each beside its picture), or the
    # box once it is taken.
    reward_cells = []
    for i in range(9):
        reward_cells.append(obj("Reward%d" % i, children=[
            obj("Label", [label("", 16, 140, 20)], position=[0, 14, 0]),
            obj("Gold", children=[obj("Icon", [sprite("icon_gold", 24, 24, 6)], position=[-22, 0, 0]),
                                  obj("Number", [label("", 16, 50, 20)], position=[18, 0, 0])], position=[0, -12, 0]),
            obj("Cash", children=[obj("Icon", [sprite("icon_cash", 24, 24, 6)], position=[-30, 0, 0]),
                                  obj("Number", [label("", 16, 60, 20)], position=[14, 0, 0])], position=[0, -12, 0]),
            obj("Gold&Cash", children=[
                obj("GoldIcon", [sprite("icon_gold", 24, 24, 6)], position=[-60, 0, 0]),
                obj("GNumber", [label("", 16, 28, 20)], position=[-34, 0, 0]),
                obj("CashIcon", [sprite("icon_cash", 24, 24, 6)], position=[-2, 0, 0]),
                obj("CNumber", [label("", 16, 60, 20)], position=[38, 0, 0])], position=[0, -12, 0]),
            obj("Box", [sprite("icon_check", 28, 28, 6)], position=[0, -12, 0]),
        ]))
    content = obj("Content", children=[
        obj("Title", [label("", 30, 500, 40)], position=[0, 230, 0]),
        obj("Descript", [label("", 20, 500, 80)], position=[0, 120, 0]),
        obj("GunTrialTitle", [label("", 26, 400, 34)], position=[0, 190, 0]),
        obj("TxtMissionDiff", [label("", 20, 300, 28)], position=[0, 60, 0]),
        # The district's banner inside the panel's top, under the screen's edge.
        obj("PicScene", [sprite("", 900, 178, 2)], position=[0, 255, 0]),
        obj("Reward", children=[
            obj("LbGold", [label("", 20, 100, 28)], position=[-80, 0, 0]),
            obj("goldIcon", [sprite("icon_gold", 30, 30, 5)], position=[-130, 0, 0]),
            obj("LbCash", [label("", 20, 100, 28)], position=[80, 0, 0]),
            obj("cashIcon", [sprite("icon_cash", 30, 30, 5)], position=[30, 0, 0]),
        ], position=[0, 10, 0]),
        obj("DailyBonus", children=[obj("LbBonus", [label("", 20, 160, 28)])], position=[200, 10, 0]),
        obj("Warning", children=[
            # A zombie with a hat and a shield: the hat at the shield's top right corner.
            obj("PicZB", [sprite("", 100, 100, 5)]), obj("PicZB2", [sprite("Hat", 56, 56, 6)], position=[32, 32, 0]),
            obj("LbNameZB", [label("", 18, 160, 24)], position=[0, -60, 0])], position=[-300, -60, 0]),
        obj("Recommend", children=[
            obj("LbRecommend", [label("", 18, 160, 24)]),
            obj("PicGunRecommend", [sprite("Empty", 120, 60, 5)], position=[0, -50, 0]),
            # Under the gun's picture, clear of the name drawn at its foot.
            button("BtnBuy", "btn_green", target, "OnBuyClick", [0, -112, 0], 140, 50,
                   extra=[obj("LbGunRecom", [label("CHECK IT", 18, 120, 24, 6)])]),
            obj("Equiped", [sprite("icon_equiped", 40, 40, 6)], position=[0, -112, 0]),
            obj("Stars", children=stars),
            # High enough that the recommended level's stars under the button keep clear of the
            # start button below them.
        ], position=[250, -30, 0]),
        # The rewards on the separator's left, the best run (its wave, its kills and the guns it was
        # played with) on its right, the rewards' weekly reset line over both.
        obj("RewardEndless", children=[obj("Grid", [{"type": "UIGrid", "fields": {
            "cellWidth": 150, "cellHeight": 60, "maxPerLine": 3, "pivot": 4}}], children=reward_cells)],
            position=[-245, -95, 0]),
        obj("EndlessHighScore", children=[
            obj("LbWave", [label("WAVE", 18, 300, 24)]), obj("LbZombieKilled", [label("", 18, 300, 24)], position=[0, -30, 0]),
            gun_badge("GunUsed1", -95), gun_badge("GunUsed2", 95)], position=[245, -25, 0]),
        obj("EndlessStatus", children=[obj("LbRemainTimesOfPlay", [label("", 18, 200, 24)]),
                                       obj("LbTimeResetReward", [label("", 18, 400, 24)], position=[0, -30, 0]),
                                       button("BtnFreshTimeOfPlay", "btn_small", target, "RefreshTimesOfPlay",
                                              [260, -30, 0], 60, 40)], position=[0, 75, 0]),
        obj("UnlockEndless", children=[obj("LockTxt1", [label("", 20, 400, 28)]),
                                       obj("LockTxt2", [label("", 20, 400, 28)], position=[0, -30, 0])],
            position=[0, -60, 0]),
        # The divider between the rewards' sides starts under the description, the difficulty and
        # the reward line, which run across the middle.
        obj("RightObj"), obj("Separator", [sprite("separator", 4, 200, 3)], position=[0, -110, 0]),
        obj("DownloadSniper", children=[
            obj("Description", [label("", 18, 400, 24)]),
            obj("Progress", children=[obj("Value", [label("", 18, 80, 24)]), obj("Size", [label("", 18, 160, 24)])]),
            button("BtnDownload", "btn_download", target, "OnDownloadSniperClick", [0, -50, 0], 160, 50)]),
        # Under the endless status's two lines (the plays left and the rewards' reset), which
        # show while the arena is still to be fetched.
        obj("DownloadEndless", children=[
            obj("Description", [label("", 18, 400, 24)]),
            obj("Progress", children=[obj("Value", [label("", 18, 80, 24)]), obj("Size", [label("", 18, 160, 24)])]),
            button("BtnDownload", "btn_download", target, "OnDownloadEndlessClick", [0, -50, 0], 160, 50)],
            position=[0, -60, 0]),
    ])
    start_group = obj("StartBattleBtnExit", children=[
        # Starting the battle is the signal the first tutorial's loading talk waits for.
        with_components(button("BtnStart", "btn_start", target, "OnStartClick", [300, -250, 0], 200, 70),
                        {"type": "TutorialStepCanShow", "fields": {"idControlNPCNext": 25}}),
        back_key(button("BtnClose", "btn_close", target, "OnCloseClick", [420, 250, 0], 60, 60)),
        button("BtnShop", "btn_shop_small", target, "OnShopClick", [-300, -250, 0], 120, 60),
    ])
    c = "Content/"
    fields = {
        "title": c + "Title", "descript": c + "Descript", "GunTrialTitle": c + "GunTrialTitle",
        "txtMissionDiff": c + "TxtMissionDiff", "lbgoldReward": c + "Reward/LbGold", "lbcashReward": c + "Reward/LbCash",
        "lbBonus": c + "DailyBonus/LbBonus", "lbNameZB": c + "Warning/LbNameZB",
        "lbGunRecom": c + "Recommend/BtnBuy/LbGunRecom", "lbRecommend": c + "Recommend/LbRecommend",
        "lockEndLessTxt1": c + "UnlockEndless/LockTxt1", "lockEndLessTxt2": c + "UnlockEndless/LockTxt2",
        "lbTimeResetReward": c + "EndlessStatus/LbTimeResetReward",
        "lbRemainTimesOfPlay": c + "EndlessStatus/LbRemainTimesOfPlay",
        "lbWave": c + "EndlessHighScore/LbWave", "lbZombieKilled": c + "EndlessHighScore/LbZombieKilled",
        "picScene": c + "PicScene", "picZB": c + "Warning/PicZB", "picZB2": c + "Warning/PicZB2",
        "picGunRecommend": c + "Recommend/PicGunRecommend",
        "btnStart": "StartBattleBtnExit/BtnStart", "btnBuy": c + "Recommend/BtnBuy",
        "btnFreshTimeOfPlay": c + "EndlessStatus/BtnFreshTimeOfPlay",
        "dailyBonusOB": c + "DailyBonus", "goWarning": c + "Warning", "goEquiped": c + "Recommend/Equiped",
        "goRecommend": c + "Recommend", "goReward": c + "Reward", "goRewardEndless": c + "RewardEndless",
        "goEndlessHighScore": c + "EndlessHighScore", "goEndlessStatus": c + "EndlessStatus",
        "goRewardEndlessGrid": c + "RewardEndless/Grid", "unlockEndLess": c + "UnlockEndless",
        "gunUsed1": c + "EndlessHighScore/GunUsed1", "gunUsed2": c + "EndlessHighScore/GunUsed2",
        "_rightObj": c + "RightObj", "separator": c + "Separator",
        "arrStarA": [c + "Recommend/Stars/Star%d" % i for i in range(6)],
        "startBattleBtnExit": "StartBattleBtnExit",
        "downloadDescriptionSniper": c + "DownloadSniper/Description",
        "downloadDescriptionEndless": c + "DownloadEndless/Description",
        "progressDownloadSniper": c + "DownloadSniper/Progress", "progressDownloadEndless": c + "DownloadEndless/Progress",
        "progressDownloadValueSniper": c + "DownloadSniper/Progress/Value",
        "progressDownloadValueEndless": c + "DownloadEndless/Progress/Value",
        "btnDownloadSniper": c + "DownloadSniper/BtnDownload", "btnDownloadEndless": c + "DownloadEndless/BtnDownload",
    }
    comps = [{"type": "UIPanel", "fields": {"depth": 60}}, {"type": "ControlMission", "fields": fields}]
    # Under the panel the map is dimmed and takes no taps: the panel is left by its close button
    # (or the back key), so a tap beside it cannot open another of the map's screens beneath it.
    shade = obj("0TouchBlocker", [sprite("black_overlay", 4000, 4000, -1),
                                  {"type": "UIBoxCollider", "fields": {"size": [4000, 4000, 0]}}])
    background = obj("Background", [sprite("popup_bg", 1000, 640, 0),
                                     {"type": "UIBoxCollider", "fields": {"size": [1000, 640, 0]}}])
    return obj("0StartBattleUI", comps, [shade, background, content, start_group])


# Battles that bring in the zombie kinds: battle id, its waves (wave, alert, zombie id, number,
# spawn position, speed, seconds between spawns, most at once, delay, spawn at once, highlight,
# score), then the battle row's position, cash, gold, boss zombie id, stone hit points, and the
# text id and English text of its description.
KIND_BATTLES = [
    # The campaign's first boss, on the first day: walkers and dogs in the lab's yard, then Rocky
    # and his stones.
    (9, [(1, 0, 1, 7, 1, 1.1, 1, 9, 1.5, 0, "", 10), (1, 0, 3, 4, 2, 0.9, 4, 9, 2, 0, "", 10),
         (2, 0, 4, 6, 2, 1.2, 2, 9, 1.5, 0, "", 10), (2, 0, 8, 3, 3, 0.9, 4, 9, 2, 0, "", 15),
         (3, 1, 22, 1, 0, 0.8, 6, 1, 0, 1, "ff0000", 500)],
     8, 2000, 10, 22, 60, 8836, "Rocky has broken into the lab. Shoot his stones down, then him!"),
    (27, [(1, 0, 4, 8, 1, 1.6, 1, 10, 1.5, 0, "", 10), (1, 0, 8, 4, 2, 1.2, 4, 10, 2, 0, "", 15),
          (2, 0, 7, 6, 2, 1.4, 2, 10, 1.5, 0, "", 10), (2, 0, 1, 6, 3, 0.9, 3, 10, 2, 0, "", 10),
          (3, 1, 22, 1, 0, 0.8, 6, 1, 0, 1, "ff0000", 500)],
     16, 3000, 15, 22, 80, 8827, None),
    # The Prison, whose loader lays the Troll's routes: ceiling crawlers and Toads, then the Troll.
    (28, [(1, 0, 10, 6, 0, 1.0, 2, 6, 1.5, 0, "", 12), (1, 0, 1, 6, 1, 1.0, 2, 8, 1.5, 0, "", 10),
          (2, 0, 12, 5, 2, 1.2, 3, 6, 2, 0, "", 15), (2, 0, 10, 4, 1, 1.0, 3, 6, 2, 0, "", 12),
          (3, 1, 23, 1, 0, 1.0, 6, 1, 0, 1, "ff0000", 500), (4, 0, 1, 6, 3, 1.0, 2, 8, 1.5, 0, "", 10)],
     3, 3200, 16, 23, 80, 8828, "Crawlers on the ceiling and Toads in the yard: the Troll breaks out!"),
    # Scientists and Singers lead the Queen's swarm; her howls call the servants of the next wave.
    (29, [(1, 0, 13, 5, 0, 1.0, 3, 6, 1.5, 0, "", 15), (1, 0, 26, 3, 1, 1.0, 4, 4, 2, 0, "", 15),
          (2, 0, 13, 4, 2, 1.0, 3, 6, 2, 0, "", 15), (2, 0, 26, 3, 3, 1.0, 4, 4, 2, 0, "", 15),
          (3, 1, 24, 1, 2, 1.0, 6, 1, 0, 1, "ff0000", 600), (4, 0, 7, 6, 2, 1.4, 2, 8, 1.5, 0, "", 10),
          (5, 0, 1, 8, 1, 1.0, 2, 8, 1.5, 0, "", 10)],
     16, 3500, 18, 24, 90, 8829, "Scientists and Singers clear the way for the Queen. Shoot her down!"),
    # The giant snake rises in the middle of the bridge after the walkers.
    (30, [(1, 0, 1, 8, 0, 1.0, 2, 8, 1.5, 0, "", 10), (1, 0, 26, 2, 1, 1.0, 5, 2, 2, 0, "", 15),
          (2, 1, 25, 1, 2, 1.0, 6, 1, 0, 1, "ff0000", 600)],
     2, 3500, 18, 25, 90, 8830, "Something huge moves under the bridge. Kill every head of the snake!"),
    # The Sailor leaps in from the far end with his containers.
    (31, [(1, 0, 1, 8, 0, 1.0, 2, 8, 1.5, 0, "", 10), (1, 0, 13, 3, 1, 1.0, 4, 4, 2, 0, "", 15),
          (2, 1, 27, 1, 2, 1.0, 6, 1, 0, 1, "ff0000", 600)],
     5, 3600, 19, 27, 90, 8835, "The Sailor throws containers like stones. Break his armour, then him!"),
]
KIND_MISSION_ROW_BASE = 1000


def kind_battles():
    """Adds the kinds' battles to the hand-written mission and battle tables (again on each run)."""
    ids = {b[0] for b in KIND_BATTLES}
    path = os.path.join(ROOT, "Config/Map/ConfigMission.txt")
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    keep = [lines[0]] + [l for l in lines[1:] if l and int(l.split("\t")[1]) not in ids]
    row_id = KIND_MISSION_ROW_BASE
    for battle, waves, *_ in KIND_BATTLES:
        for w in waves:
            wave, alert, zid, number, pos, speed, wait, most, delay, now, colour, score = w
            keep.append("\t".join(map(num, [row_id, battle, wave, alert, zid, number, pos, speed, wait, most, delay])) +
                        "\t\t" + "\t".join([num(now), colour, num(score), "0"]))
            row_id += 1
    write("Config/Map/ConfigMission.txt", "\n".join(keep) + "\n")
    path = os.path.join(ROOT, "Config/Map/ConfigBattleUpBurningTown_4.20.txt")
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    keep = [lines[0]] + [l for l in lines[1:] if l and int(l.split("\t")[0]) not in ids]
    for battle, _, position, cash, gold, boss, stones, text_id, _text in KIND_BATTLES:
        # The map point's name: the campaign's letter words run by the battle's number, 20 of them
        # (texts 131 to 150), as the hand-written battles' do.
        cells = ["%d" % battle, "3", "1", "2", "1", str(position), str(cash), str(gold), "B", str(text_id),
                 str(131 + battle % 20), str(boss), "", str(battle), "4", "2;3", "1", "0", "3", "1", "1.5", "0", "3", str(stones),
                 "400", "1", "2", "0", "0", "4"]
        keep.append("\t".join(cells))
    write("Config/Map/ConfigBattleUpBurningTown_4.20.txt", "\n".join(keep) + "\n")
    texts = {b[7]: b[8] for b in KIND_BATTLES if b[8]}
    texts.update(MAP_TEXTS)
    texts.update(PAUSE_TEXTS)
    put_texts(texts)


# The sniper battles that hold victims (ConfigVictimOnMap names them by battle id, as the battle
# looks its victims up): the scripted zombies of their missions go for them.
VICTIM_BEHAVIOUR = 3  # ZombieBehavior row 3: attack the "Survivor"
BEHAVIOUR_TABLES = ["Config/Map/ConfigMission.txt", "Config/Map/ConfigMission2.txt",
                    "Config/Map/ConfigMissionSniper.txt", "Config/CroosbowMission/ConfigMissionCrossbowTrialZombie.txt"]


def read_rows(table):
    with open(os.path.join(ROOT, table), encoding="utf-8") as f:
        return [l.split("\t") for l in f.read().splitlines() if l.strip()]


def behaviour_ids():
    """The wave rows' scripted behaviours as the ids of the behaviour table ("Behavior_1" is row 1),
    and in the sniper missions whose battles hold victims the script that goes for them."""
    victim_battles = {int(v[2]) for v in read_rows("Config/Map/ConfigVictimOnMap.txt")[1:]}
    battles = read_rows("Config/Map/ConfigBattleSniper.txt")
    battle_id, mission_id = battles[0].index("battleInfoID"), battles[0].index("missionID")
    victim_missions = {int(b[mission_id]) for b in battles[1:] if int(b[battle_id]) in victim_battles}
    for table in BEHAVIOUR_TABLES:
        with open(os.path.join(ROOT, table), encoding="utf-8") as f:
            lines = f.read().splitlines()
        header = lines[0].split("\t")
        action, mission = header.index("strAction"), header.index("Mission")
        out = [lines[0]]
        for line in lines[1:]:
            cells = line.split("\t")
            if len(cells) > action and cells[action].startswith("Behavior_"):
                cells[action] = cells[action][len("Behavior_"):]
            if (table.endswith("ConfigMissionSniper.txt") and len(cells) > action and cells[action] not in ("", "0")
                    and int(cells[mission]) in victim_missions):
                cells[action] = str(VICTIM_BEHAVIOUR)
            out.append("\t".join(cells))
        write(table, "\n".join(out) + "\n")


# The glove pictures' colours, by picture name (others get a grey one).
GLOVE_COLOURS = {"Glove_Tactical": (0.36, 0.42, 0.24), "Glove_Frost": (0.55, 0.80, 0.95)}


def glove_picture(path, name):
    """A 256 x 256 picture of a glove (palm, four fingers, a thumb and its cuff) in the glove's colour."""
    import cairo
    r, g, b = GLOVE_COLOURS.get(name, (0.5, 0.5, 0.5))
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, 256, 256)
    ctx = cairo.Context(surface)

    def rounded(x, y, w, h, radius):
        ctx.new_sub_path()
        ctx.arc(x + w - radius, y + radius, radius, -1.5708, 0)
        ctx.arc(x + w - radius, y + h - radius, radius, 0, 1.5708)
        ctx.arc(x + radius, y + h - radius, radius, 1.5708, 3.1416)
        ctx.arc(x + radius, y + radius, radius, 3.1416, 4.7124)
        ctx.close_path()

    for i, (x, top) in enumerate(((70, 40), (102, 26), (134, 30), (166, 48))):
        rounded(x, top, 28, 110, 14)
    rounded(62, 100, 136, 100, 28)
    ctx.save()
    ctx.translate(70, 150)
    ctx.rotate(-0.7)
    rounded(-70, -16, 80, 32, 16)
    ctx.restore()
    # The outline first, twice as wide, then the fill over it: no seams inside the glove.
    ctx.set_source_rgb(r * 0.45, g * 0.45, b * 0.45)
    ctx.set_line_width(12)
    ctx.stroke_preserve()
    ctx.set_source_rgb(r, g, b)
    ctx.fill()
    ctx.set_line_width(6)
    rounded(74, 196, 112, 40, 8)
    ctx.set_source_rgb(r * 0.6, g * 0.6, b * 0.6)
    ctx.fill_preserve()
    ctx.set_source_rgb(r * 0.35, g * 0.35, b * 0.35)
    ctx.stroke()
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    surface.write_to_png(full)


def glove_bundles():
    """Each glove's picture comes as a bundle of its own, named after the picture: the equip
    screen and the glove panel download it when no shipped atlas has the glove. The bundle holds
    the atlas and its texture, an asset of the same bundle that the atlas names."""
    with open(os.path.join(ROOT, "DataEvents", "ConfigHandSkin.txt"), encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f if line.strip()]
    pic, hand = rows[0].index("picName"), rows[0].index("handID")
    for row in rows[1:]:
        if row[hand] == "0":
            continue  # the standard gloves everybody wears ship in the guns' atlas
        name = row[pic].replace(" ", "")
        texture = name + "Texture"
        write_json(f"Bundles/{name}/{name}.json", {
            "name": name, "texture": texture, "width": 256, "height": 256,
            "sprites": [{"name": row[pic], "x": 0, "y": 0, "width": 256, "height": 256}]})
        glove_picture(f"Bundles/{name}/{texture}.png", name)


def main():
    tables()
    glove_bundles()
    kind_battles()
    behaviour_ids()
    write_json("Prefab/Map/BigMap.json", big_map())
    write_json("Prefab/Map/PointOnMap.json", point_on_map())
    write_json("Prefab/Map/Cloud.json", cloud())
    write_json("Prefab/UI/GuiManager/_UICamera/0StartBattleUI.json", start_battle_ui())


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the templates of the progress screens: the quest screen (0GuiQuest) with its rank-quest
row, skull and daily- and event-task rows, the skip-quest dialog, the achievement screen, the daily
login bonus with its day cell and the event login-reward dialog. Paths inside a template are from
its root; a button's empty target is the template's root."""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "content", "Prefab", "UI")
CAMERA = os.path.join(ROOT, "GuiManager", "_UICamera")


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


def label(text, size=22, width=300, depth=32):
    return {"type": "UILabel", "fields": {"text": text, "fontSize": size, "width": width, "height": size + 8,
                                          "depth": depth}}


def text_box(size, width, height, depth):
    """A label of several lines with room for them, so that its text keeps its size."""
    box = label("", size, width, depth)
    box["fields"]["height"] = height
    return box


def sprite(name, w, h, depth=30, atlas=None):
    fields = {"spriteName": name, "width": w, "height": h, "depth": depth}
    if atlas:
        fields["atlas"] = atlas
    return {"type": "UISprite", "fields": fields}


def panel(depth):
    return {"type": "UIPanel", "fields": {"depth": depth}}


def button(name, pos, method, text, w=160, h=56, target="", back=False, sprite_name=None, depth=31):
    comps = [sprite(sprite_name or "btn_" + name.lower(), w, h, depth),
             {"type": "UIBoxCollider", "fields": {"size": [w, h, 0]}},
             {"type": "UIButton", "fields": {"onClick": [{"target": target, "method": method}]}}]
    if back:
        comps.append({"type": "BackHWMine"})
    return node(name, pos, comps, [node("Label", (0, 0, 0), [label(text, 20, w - 16, depth + 2)])])


def touch_blocker():
    """A screen-wide collider behind a dialog's content, its first child: taps beside the buttons stop
    at the dialog instead of reaching the map under it. It draws nothing, so it ranks under the
    dialog's buttons, and it goes with the content it stands in when that is hidden or shrunk."""
    return node("0TouchBlocker", components=[{"type": "UIBoxCollider", "fields": {"size": [4000, 4000, 0]}}])


def dimming_blocker():
    """A touch blocker that also dims what is behind the dialog (the map or a screen under it),
    drawn under everything of the dialog's own."""
    blocker = touch_blocker()
    blocker["components"].insert(0, sprite("black_overlay", 4000, 4000, 0))
    return blocker

def skin_detail_content(depth, target, close):
    """What the skin popup of the event and challenge screens holds (a 700 x 420 background at
    `depth`): the skin's name, picture, hint and its bonuses (up to four lines, kept at their size),
    the use and go buttons (their target the popup's path) and the X (its method `close`)."""
    return [
        node("Title", (0, 170, 0), [label("", 26, 600, depth + 2)]),
        node("GunPicEffect", (0, 60, 0), [sprite("eff_glow", 360, 180, depth + 1)]),
        node("GunPic", (0, 60, 0), [sprite("", 360, 180, depth + 2)]),
        node("Hint", (0, -50, 0), [label("", 18, 600, depth + 2)]),
        node("Detail", (0, -108, 0), [text_box(16, 600, 84, depth + 2)]),
        button("BtnUse", (-100, -180, 0), "BtnUseClick", "USE", 140, 48, target, depth=depth + 3),
        button("BtnGo", (100, -180, 0), "BtnGoClick", "GO", 140, 48, target, depth=depth + 3),
        button("BtnClose", (300, 180, 0), close, "X", 48, 48, "", back=True, depth=depth + 3),
    ]


def glove_detail_content(depth, close, target="", close_depth=None):
    """What a glove popup holds (a 600 x 400 background at `depth`): the glove's name, picture, hint
    and its bonuses (two lines, kept at their size), a wait for its picture, the warning of one
    that could not be fetched, and the X (its method `close` on `target`)."""
    return [
        node("Name", (0, 160, 0), [label("", 26, 500, depth + 2)]),
        node("Pic", (0, 30, 0), [sprite("", 200, 200, depth + 2)]),
        node("Hint", (0, -90, 0), [label("", 18, 500, depth + 2)]),
        node("Detail", (0, -134, 0), [text_box(16, 500, 48, depth + 2)]),
        node("Waiting", (0, 30, 0), [sprite("icon_loading", 48, 48, depth + 3)], active=False),
        node("Warning", (0, -178, 0), [label("", 16, 500, depth + 3)], active=False),
        button("BtnClose", (260, 170, 0), close, "X", 48, 48, target, back=True,
               depth=depth + 3 if close_depth is None else close_depth),
    ]


def glove_detail(name, leading=(), close_depth=31):
    """The details of a glove, hidden until a reward's icon opens it and closed by its X."""
    return node(name, (0, 0, 0), [panel(50), sprite("popup_bg", 600, 400, 60), {
        "type": "ItemGloveDetail", "fields": {
            "glovename": "./Name", "Detail": "./Detail", "Hint": "./Hint", "pic": "./Pic",
            "goWaiting": "./Waiting", "lbWarning": "./Warning"}}], [
        *leading, *glove_detail_content(60, "HideDetails", close_depth=close_depth)], active=False)



def slider(name, pos, w=300, h=20, depth=31):
    return node(name, pos, [sprite("bar_bg", w, h, depth),
                            {"type": "UISlider", "fields": {"foregroundWidget": "./Fg"}}],
                [node("Fg", (0, 0, 0), [{"type": "UISprite", "fields": {
                    "spriteName": "bar_fg", "width": w, "height": h, "depth": depth + 1, "type": 3,
                    "fillDirection": 0}}])])


def tween(kind, group, duration=0.3, delay=0.0, frm=None, to=None, enabled=False, children=False):
    """A tween of `group`; an alpha tween with `children` fades every picture and text under an
    object that draws nothing itself (on such an object it reaches nothing otherwise)."""
    fields = {"tweenGroup": group, "duration": duration, "delay": delay}
    if children:
        fields["includeChildren"] = True
    if frm is not None:
        fields["from"] = frm
    if to is not None:
        fields["to"] = to
    t = {"type": kind, "fields": fields}
    if not enabled:
        t["enabled"] = False
    return t


def resolve(n, path=""):
    """Object references are paths from the template's root: a "./" path is from its own object,
    and "./" alone is that object itself."""
    def fix(value):
        if isinstance(value, str) and value.startswith("./"):
            return "/".join(part for part in (path, value[2:]) if part)
        if isinstance(value, list):
            return [fix(v) for v in value]
        return value
    for comp in n.get("components", []):
        for key, value in comp.get("fields", {}).items():
            comp["fields"][key] = fix(value)
    for child in n.get("children", []):
        resolve(child, (path + "/" if path else "") + child["name"])


def write(path, template):
    resolve(template)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(template, f, indent=1)
        f.write("\n")


# ---------------------------------------------------------------- quest screen

def reward_cell(i):
    return node("Reward%d" % i, (300 * i, 0, 0), [{"type": "UnlockItemControl", "fields": {
        "iconGun": "./IconGun", "iconItem": "./IconItem", "lbNum": "./Num", "lbInfo": "./Info", "lbX": "./X"}}], [
        node("IconGun", (0, 10, 0), [sprite("", 120, 60, 34)]),
        node("IconItem", (0, 10, 0), [sprite("", 60, 60, 34)]),
        node("Num", (40, -30, 0), [label("", 20, 100, 35)]),
        node("X", (10, -30, 0), [label("x", 20, 30, 35)]),
        node("Info", (0, -55, 0), [label("", 16, 260, 35)]),
    ], active=False)


def tab(name, pos, method, badge, extra=None):
    children = [button("Tab", (0, 0, 0), method, name.upper(), 200, 60, "")]
    if badge:
        # The count on the tab's top right corner reads as the map buttons' badges do: white in a
        # red outline.
        count = label("", 22, 60, 40)
        count["fields"].update({"color": [1, 1, 1, 1], "effectStyle": 2, "effectColor": [0.75, 0.05, 0.05, 1],
                                "effectDistance": [2, 2]})
        children.append(node("Badge", (90, 28, 0), [count]))
    if extra:
        children.append(extra)
    return node(name + "Tab", pos, children=children)


# What the event tab's goal line says while its tasks are not all done.
EVENT_TASKS_PAY = "Each task done pays tokens for the event's crates."


def task_tab(kind, component, item_template, x=0, refresh=(70, 260, 0), extra_fields=None, extra_children=None):
    """A task tab: its list of rows in a window four rows high, the footer under it with the big
    reward, and the developer's refresh button on the tabs' row. The list and the footer stand at
    x across the tab."""
    fields = {"_TemplateItem": item_template, "_Count": 8, "TaskGrid": "./Scroll/Grid",
              "lbAllReward": "./Footer/AllReward", "btnClaimAll": "./Footer/BtnClaimAll",
              "lbbtnClaimText": "./Footer/BtnClaimAll/Label", "lbComplete": "./Footer/Complete",
              "InProcess": "./Footer/InProcess", "btnRefresh": "./BtnRefresh"}
    if kind == "Daily":
        fields["lbbtnClaimCount"] = "./Footer/BtnClaimAll/Count"
    if extra_fields:
        fields.update(extra_fields)
    claim_all = button("BtnClaimAll", (280, 0, 0), "ClaimAllClick", "CLAIM", 180, 56, kind + "Panel/" + kind + "Tab")
    # The caption above the gold it pays, both inside the button.
    claim_all["children"][0]["transform"]["position"] = [0, 8, 0]
    claim_all["children"].append(node("Count", (0, -14, 0), [label("15", 16, 60, 34)]))
    if kind != "Daily":
        # Nothing on the event tab answers a claim of all: the button stays away and sends nothing.
        claim_all["active"] = False
        for c in claim_all["components"]:
            if c["type"] == "UIButton":
                c.get("fields", {}).pop("onClick", None)
    # Rows stand 117 apart from the grid's top row down; the window shows four of them, the rows
    # scrolled past are clipped. Scrolling moves the window's object from the tab's origin, so the
    # grid stands in it where the list begins.
    children = [
        node("Scroll", (0, 0, 0), [{"type": "UIPanel", "fields": {"depth": 45, "clipping": 2,
                                                                  "baseClipRegion": [x, -76, 780, 464]}},
                                   {"type": "UIScrollView", "fields": {}}],
             [node("Grid", (x, 100, 0))]),
        # The goal's line, and under it the line of the big reward taken: the daily tab shows both.
        # The event tab has no big reward of its own: its goal's line says what its tasks pay, and
        # the claim button and its gold, which nothing there drives, stay away.
        node("Footer", (x, -340, 0), children=[
            node("AllReward", (-200, 12, 0), [label("" if kind == "Daily" else EVENT_TASKS_PAY, 18, 420)]),
            node("Complete", (-200, -14, 0), [label("", 18, 420)], active=False),
            node("InProcess", (120, 0, 0), [sprite("progress_mark", 40, 40, 31)], active=kind == "Daily"),
            claim_all,
        ]),
        button("BtnRefresh", refresh, "RefreshClick", "REFRESH", 140, 40, kind + "Panel/" + kind + "Tab"),
    ]
    if extra_children:
        children.extend(extra_children)
    return node(kind + "Tab", components=[{"type": component, "fields": fields}], children=children)


def quest_screen():
    rank = "InfoPanel/"
    fields = {
        "gridContainer": "QuestPanel/Grid",
        "lbNumRank": rank + "NumRank", "lbNameRank": rank + "NameRank", "lbNumNeed": rank + "NumNeed",
        "lbNumCollected": rank + "NumCollected", "lbTotalSkull": rank + "TotalSkull",
        "progressBarSkull": rank + "SkullBar", "overReward": rank + "OverReward",
        "goLockNextRank": rank + "LockNextRank",
        "listUnlockItemControl": [rank + "Rewards/Carousel/Reward%d" % i for i in range(4)],
        "tipGO": "Tip", "lbNameZBTip": "Tip/Name", "lbTip": "Tip/Text", "spPic": "Tip/Pic",
        "btnBackGO": "BtnBack",
        "goQuestTabs": ["Tabs/MainTab", "Tabs/DailyTab", "Tabs/EventTab"],
        "goInfoPanel": "InfoPanel", "goQuestPanel": "QuestPanel", "goDailyPanel": "DailyPanel",
        "goEventPanel": "EventPanel", "dailytask": "DailyPanel/DailyTab", "eventtask": "EventPanel/EventTab",
        "lbNotify_Daily": "Tabs/DailyTab/Badge", "lbNotify_Event": "Tabs/EventTab/Badge",
        "step3": "Step3", "goCheatRank": "BtnCheatRank",
        "lockDailyQuest": "DailyPanel/Lock", "lockDailyQuestTxt1": "DailyPanel/Lock/Text1",
        "lockDailyQuestTxt2": "DailyPanel/Lock/Text2",
        "dailyQuestReward": "DailyPanel/DailyTab/Footer", "dailyQuestTemp": "DailyPanel/DailyTab/Scroll",
        "eventQuestReward": "EventPanel/EventTab/Footer", "eventQuestTemp": "EventPanel/EventTab/Scroll",
    }
    skull_bar = slider("SkullBar", (0, 150, 0), 360, 26)
    skull_bar["components"].append(tween("TweenScale", 101, 0.3, 0.0, [0, 1, 1], [1, 1, 1]))
    # The rank panel stands under the tabs' row, clear of the tabs and the event tab's caption, and
    # left of the quests' rows.
    info = node("InfoPanel", (-380, -10, 0), children=[
        node("Back", (0, 0, 0), [sprite("panel_rank", 400, 520, 20)]),
        node("NumRank", (0, 230, 0), [label("1", 40, 120)]),
        node("NameRank", (0, 190, 0), [label("", 24, 420)]),
        skull_bar,
        # The rank's skulls under its bar: a skull, those collected, a slash and those it asks
        # for. The total the rank screen also fills is the same count: it stays folded away (the
        # screen switches every part of itself on when it opens).
        node("SkullIcon", (-78, 110, 0), [sprite("icon_skull", 30, 30, 33)]),
        node("NumCollected", (-32, 110, 0), [label("0", 22, 60)]),
        node("Slash", (0, 110, 0), [label("/", 22, 20)]),
        node("NumNeed", (32, 110, 0), [label("0", 22, 60)]),
        node("TotalSkull", (0, 80, 0), [label("0", 18, 80)], scale=(0, 0, 0)),
        node("OverReward", (0, -60, 0), [label("MAX REWARDS", 20, 300)]),
        node("LockNextRank", (0, -120, 0), [sprite("icon_lock", 48, 48, 33)], active=False),
        # The next rank's rewards slide through a window one cell wide.
        node("Rewards", (0, -60, 0), [{"type": "UIPanel", "fields": {
            "depth": 42, "clipping": 1, "baseClipRegion": [0, -12, 290, 124]}}], [
            node("Carousel", (0, 0, 0), [tween("TweenPosition", 100, 0.5, 0.0, [0, 0, 0], [0, 0, 0])],
                 [reward_cell(i) for i in range(4)]),
        ]),
    ])
    quest_panel = node("QuestPanel", (200, 40, 0), children=[node("Grid", (0, 150, 0))])
    daily_panel = node("DailyPanel", (180, 40, 0), active=False, children=[
        task_tab("Daily", "GuiDailyTaskEvent", "Prefab/UI/Quest/DailyTaskItem"),
        node("Lock", (0, 0, 0), active=False, children=[
            node("Text1", (0, 20, 0), [label("", 22, 600)]),
            node("Text2", (0, -20, 0), [label("", 18, 600)]),
        ]),
    ])
    # The event tab's list stands left of the event's boxes and its go button.
    event_tab = task_tab("Event", "GuiEventTaskEvent", "Prefab/UI/Quest/EventTaskItem", -110, (250, 260, 0),
                         {"silverbox": "./Boxes/Silver", "goldenbox": "./Boxes/Golden"},
                         [node("Boxes", (420, 60, 0), children=[
                             node("Silver", (-60, 0, 0), [sprite("box_silver", 80, 80, 33)]),
                             node("Golden", (60, 0, 0), [sprite("box_golden", 80, 80, 33)])]),
                          button("BtnGoEvent", (420, -20, 0), "GOClick", "GO", 140, 50,
                                 "EventPanel/EventTab")])
    event_panel = node("EventPanel", (0, 40, 0), active=False, children=[event_tab])
    tabs = node("Tabs", (0, 300, 0), children=[
        tab("Main", (-400, 0, 0), "QuestClick", False),
        tab("Daily", (-180, 0, 0), "DailyClick", True),
        tab("Event", (40, 0, 0), "EventClick", True, node("Label", (0, -36, 0), [label("EVENT", 16, 180, 34)])),
    ])
    tip = node("Tip", (-380, -200, 0), active=False, children=[
        node("Back", (0, 0, 0), [sprite("panel_tip", 420, 160, 50)]),
        node("Pic", (-140, 0, 0), [sprite("", 80, 80, 51)]),
        node("Name", (40, 50, 0), [label("", 20, 300, 52)]),
        node("Text", (40, 0, 0), [label("", 16, 300, 52)]),
        button("BtnHide", (180, 60, 0), "HideTip", "X", 40, 40, "", depth=53),
    ])
    step3 = node("Step3", (-380, 190, 0), children=[
        node("Icon1", (0, -40, 0), [sprite("icon_skull", 40, 40, 60)], active=False),
        node("back1", (0, 90, 0), [sprite("icon_rank_target", 40, 40, 59)], active=False),
    ])
    return node("0GuiQuest", components=[
        panel(40),
        {"type": "GuiQuestEvent", "fields": fields},
        tween("TweenScale", 0, 0.3, 0.0, [0.8, 0.8, 0.8], [1, 1, 1]),
        tween("TweenAlpha", 1, 0.3, 0.0, 0, 1),
        tween("TweenAlpha", 2, 0.3, 0.0, 1, 0),
        tween("TweenScale", 11, 0.3, 1.2, [1, 1, 1], [1, 1, 1]),
        tween("TweenScale", 12, 0.2, 0.0, [1, 1, 1], [1, 1, 1]),
    ], children=[
        # Taps beside the screen's buttons stop here instead of reaching the map's under it.
        dimming_blocker(),
        node("Background", (0, 0, 0), [sprite("popup_bg_big", 1200, 680, 10)]),
        tabs, info, quest_panel, daily_panel, event_panel, tip, step3,
        # Far enough in that the screen, shrunk for a 4:3 screen, keeps it whole.
        button("BtnBack", (545, 300, 0), "OnBtnExitClick", "BACK", 120, 56, "", back=True),
        # The developer buttons stand on the tabs' row, right of the tabs: this one and the task tabs'
        # refresh.
        button("BtnCheatRank", (410, 300, 0), "OnBtnCheatRankClick", "RANK+", 120, 40, ""),
    ])


# Where a quest row's skulls stand on it.
SKULLS = (340, -20, 0)


def quest_item():
    body = "Body/"
    return node("QuestItem", components=[
        {"type": "GuiQuestItem", "fields": {
            "progressBar": body + "Progress", "progressBarCur": body + "ProgressCur",
            "txtPayMoney": body + "Reward/Cash", "lbNumSkull": "Skulls/Number",
            "goBoost": body + "Reward/Boost", "spBoost": body + "Reward/Boost/Icon",
            "lbNumBoost": body + "Reward/Boost/Num", "txtDesc": body + "Desc",
            "iconCheck": body + "Check", "bkgFinish": body + "FinishBack", "finishGO": body + "Finish",
            "tipGO": body + "BtnTip", "groupOB1": "Body", "groupOB2": "Skulls",
            "skullSource": "SkullSource", "skullTarget1": "SkullTarget1", "skullTarget2": "SkullTarget2",
            "skullEffect1": "Skulls/Effect1", "skullEffect2": "Skulls/Effect2", "skullNumber": "Skulls/Number"}},
        tween("TweenAlpha", 0, 0.3, 0.0, 0, 1, children=True),
        tween("TweenAlpha", 12, 0.2, 0.0, 0.6, 1, children=True),
    ], children=[
        node("Body", (0, 0, 0), children=[
            node("Back", (0, 0, 0), [sprite("panel_quest_row", 760, 126, 41)]),
            node("FinishBack", (0, 0, 0), [sprite("panel_quest_done", 760, 126, 42)], active=False),
            node("Desc", (-80, 30, 0), [label("", 20, 520, 44)]),
            slider("ProgressCur", (-80, -20, 0), 480, 18, 43),
            slider("Progress", (-80, -20, 0), 480, 18, 45),
            node("Reward", (250, -30, 0), children=[
                node("CashIcon", (-40, 0, 0), [sprite("Icon_Money1", 30, 30, 44)]),
                node("Cash", (20, 0, 0), [label("0", 18, 100, 44)]),
                node("Boost", (-40, 30, 0), children=[
                    node("Icon", (0, 0, 0), [sprite("", 40, 40, 44)]),
                    node("Num", (40, 0, 0), [label("", 16, 50, 44)])]),
            ]),
            node("Check", (300, 20, 0), [sprite("icon_check", 48, 48, 46)], active=False),
            node("Finish", (300, 20, 0)),
            button("BtnSkip", (250, 41, 0), "OnBtnSkipClick", "SKIP", 100, 40, "", depth=47),
            node("BtnTip", (-350, 30, 0), [sprite("icon_hint", 36, 36, 46),
                                           {"type": "UIBoxCollider", "fields": {"size": [36, 36, 0]}},
                                           {"type": "UIButton", "fields": {"onClick": [
                                               {"target": "", "method": "ShowTip"}]}}], active=False),
        ]),
        # The claim's skulls fly through these places of the row: from their own to above the row's
        # middle, where they swell (clear of a 4:3 screen's edge), then on to the rank panel's skull
        # bar (the screen puts the last one where the bar stands); the row refilled sets them back
        # on the first.
        node("SkullSource", SKULLS),
        node("SkullTarget1", (0, 40, 0)),
        node("SkullTarget2", (-580, -50, 0)),
        node("Skulls", SKULLS, [tween("TweenScale", 10, 0.2, 0.0, [1, 1, 1], [1, 1, 1])], [
            node("Icon", (0, 0, 0), [sprite("icon_skull", 36, 36, 47)]),
            node("Number", (24, 0, 0), [label("1", 18, 40, 48)]),
            node("Effect1", (0, 0, 0), [sprite("glow", 60, 60, 46)], active=False),
            node("Effect2", (0, 0, 0), [sprite("glow", 80, 80, 46)], active=False),
        ]),
    ])


def skull():
    return node("Skull", components=[{"type": "SkullLevelItem", "fields": {
        "foreGround": "Fore", "backGround": "Back"}}], children=[
        node("Back", (0, 0, 0), [sprite("icon_skull_socket", 30, 30, 44)]),
        node("Fore", (0, 0, 0), [sprite("icon_skull", 30, 30, 45)]),
    ])


def task_item(component, name):
    return node(name, components=[{"type": component, "fields": {
        "lbDesc": "Desc", "groupProcess": "Process", "progress": "Process/Bar", "groupCompleted": "Completed",
        "groupReward": "Reward", "lbRewardNumber": "Reward/Number", "goldIcon": "Reward/Gold",
        "moneyIcon": "Reward/Money", "btnClaim": "BtnClaim", "lbClaim": "BtnClaim/Label", "btnGo": "BtnGo"}}],
        children=[
            node("Back", (0, 0, 0), [sprite("panel_task_row", 760, 110, 46)]),
            node("Desc", (-120, 25, 0), [label("", 18, 480, 48)]),
            node("Process", (-120, -20, 0), children=[slider("Bar", (0, 0, 0), 420, 16, 48)]),
            node("Completed", (-120, -20, 0), [label("COMPLETED", 16, 200, 48)], active=False),
            node("Reward", (180, 0, 0), children=[
                node("Gold", (-30, 0, 0), [sprite("Icon_Gold1", 30, 30, 48)]),
                node("Money", (-30, 0, 0), [sprite("Icon_Money1", 30, 30, 48)]),
                node("Number", (30, 0, 0), [label("", 18, 100, 48)])]),
            button("BtnClaim", (300, 0, 0), "ClaimRewardClick", "CLAIM", 120, 50, "", depth=49),
            button("BtnGo", (300, 0, 0), "GoClick", "GO", 120, 50, "", depth=49),
        ])


# ---------------------------------------------------------------- skip dialog

def skip_dialog():
    return node("GuiSkipQuest", components=[panel(70), {"type": "GuiSkipQuestEvent", "fields": {
        "questDesc": "Base/Quest/Desc", "cost": "Base/Quest/Cost", "achiDesc": "Base/Achi/Desc",
        "achicost": "Base/Achi/Cost", "goQuest": "Base/Quest", "goAchi": "Base/Achi"}}], children=[
        # The question keeps the taps beside it from the quest rows under it.
        dimming_blocker(),
        node("Base", (0, 0, 0), [sprite("popup_bg", 620, 380, 20)], [
            node("Quest", (0, 0, 0), children=[
                node("Title", (0, 140, 0), [label("SKIP QUEST", 30, 520, 22)]),
                node("Desc", (0, 60, 0), [label("", 20, 540, 22)]),
                node("GoldIcon", (-40, 0, 0), [sprite("Icon_Gold1", 36, 36, 22)]),
                node("Cost", (20, 0, 0), [label("0", 24, 100, 22)]),
            ]),
            node("Achi", (0, 0, 0), active=False, children=[
                node("Title", (0, 140, 0), [label("SHARE", 30, 520, 22)]),
                node("Desc", (0, 60, 0), [label("", 20, 540, 22)]),
                node("GoldIcon", (-40, 0, 0), [sprite("Icon_Gold1", 36, 36, 22)]),
                node("Cost", (20, 0, 0), [label("", 24, 100, 22)]),
            ]),
            button("BtnYes", (120, -130, 0), "OnBtnYes", "YES", 180, 60, ""),
            button("BtnNo", (-120, -130, 0), "OnBtnNo", "NO", 180, 60, "", back=True),
        ]),
    ])


# ---------------------------------------------------------------- achievement screen

def achievement_row():
    return node("AchievementItem", components=[{"type": "AchievementItem", "fields": {
        "lbName": "Gui/Name", "lbDesc": "Gui/Desc", "groupCompleted": "Gui/Completed",
        "lbRewardCompleted": "Gui/Completed/Gold", "groupProcess": "Gui/Process",
        "progress": "Gui/Process/Bar", "lbRewardProcess": "Gui/Process/Gold", "skullLevel": "Gui/Skulls",
        "goGui": "Gui"}}], children=[
        node("Gui", (0, 0, 0), children=[
            node("Back", (0, 0, 0), [sprite("panel_achievement_row", 900, 106, 41)]),
            node("Name", (-200, 25, 0), [label("", 22, 400, 43)]),
            node("Desc", (-200, -10, 0), [label("", 16, 400, 43)]),
            node("Skulls", (-380, -35, 0), [{"type": "SkullLevel", "fields": {"distance": 32, "maxLevel": 5}}]),
            # The reward is gold: its amount beside the gold icon.
            node("Completed", (280, 0, 0), active=False, children=[
                node("GoldIcon", (-95, 0, 0), [sprite("icon_gold", 26, 26, 43)]),
                node("Gold", (-40, 0, 0), [label("0", 20, 80, 43)]),
                button("BtnReward", (80, 0, 0), "OnBtnRewardClick", "CLAIM", 140, 56, "", depth=44),
            ]),
            node("Process", (280, 0, 0), children=[
                slider("Bar", (0, -20, 0), 240, 16, 43),
                node("GoldIcon", (-30, 15, 0), [sprite("icon_gold", 24, 24, 43)]),
                node("Gold", (15, 15, 0), [label("0", 18, 60, 43)]),
            ]),
        ]),
    ])


def achievement_screen():
    return node("GuiAchievement", components=[panel(40), {"type": "GuiAchievementEvent", "fields": {
        "gridContainer": "Scroll/Grid", "draggablePanel": "Scroll", "completedCounter": "Header/Skulls",
        "spMedal": "Header/Medal", "itemTrans": "Prefab/UI/Quest/AchievementItem", "topOBY": "Top", "botOBY": "Bottom",
        "bttShare": "BtnShare", "bttLeaderboard": "BtnLeaderboard", "bttAchievement": "BtnAchievement",
        "btnExit": "ExitHolder/BtnExit"}}], children=[
        # Taps beside the screen's buttons stop here instead of reaching the map's under it.
        dimming_blocker(),
        node("Background", (0, 0, 0), [sprite("popup_bg_big", 1200, 680, 10)]),
        node("Header", (0, 290, 0), children=[
            # Clear of a 4:3 tablet's left edge (at -480).
            node("Medal", (-440, 0, 0), [sprite("KillZombies1", 64, 64, 32)]),
            node("SkullIcon", (-370, 0, 0), [sprite("icon_skull", 36, 36, 32)]),
            node("Skulls", (-310, 0, 0), [label("0", 24, 100)]),
            node("Title", (0, 0, 0), [label("ACHIEVEMENTS", 32, 400)]),
        ]),
        # The list shows between the header and the buttons: rows scrolled past are clipped.
        node("Scroll", (0, 200, 0), [{"type": "UIPanel", "fields": {"depth": 41, "clipping": 2,
                                                                    "baseClipRegion": [0, -210, 1140, 520]}},
                                     {"type": "UIScrollView", "fields": {}}], [node("Grid", (0, 0, 0))]),
        node("Top", (0, 260, 0)),
        node("Bottom", (0, -700, 0)),
        button("BtnShare", (-300, -300, 0), "OnChallengeFriend", "SHARE", 160, 50, ""),
        button("BtnLeaderboard", (0, -300, 0), "OnLeaderboard", "LEADERBOARD", 200, 50, ""),
        button("BtnAchievement", (300, -300, 0), "OnAchievement", "SERVICE", 160, 50, ""),
        # The 4:3 layout puts the back button at (30, 281) in its holder, shrunk: the holder keeps it
        # at the top right inside a tablet's screen (x 410), clear of the title, as a 16:9 screen
        # has it at (560, 300).
        node("ExitHolder", (380, 19, 0), children=[
            button("BtnExit", (180, 281, 0), "OnBtnExitClick", "BACK", 120, 56, "", back=True)]),
    ])


# ---------------------------------------------------------------- daily login bonus

def day_cell(name="ItemDailyBonus"):
    return node(name, components=[{"type": "ItemDailyBonus", "fields": {
        "icon": "./Icon", "day": "./Day", "num": "./Num", "goGot": "./Got", "lPan": 117, "iconGot": "./Got/Icon",
        "waitingObj": "./Waiting", "errorObj": "./Error"}}], children=[
        node("Back", (0, 0, 0), [sprite("panel_day", 110, 160, 52)]),
        node("Day", (0, 60, 0), [label("DAY 1", 18, 100, 54)]),
        node("Icon", (0, 5, 0), [sprite("", 64, 64, 54)]),
        node("Num", (0, -50, 0), [label("", 18, 100, 54)]),
        # Today's tick sits on the gift's top corner, clear of the day's name.
        node("Got", (0, 0, 0), children=[node("Icon", (36, 28, 0), [sprite("icon_check", 32, 32, 56)])]),
        node("Waiting", (0, 5, 0), [sprite("icon_loading", 32, 32, 55)], active=False),
        node("Error", (0, 5, 0), [sprite("icon_error", 32, 32, 55)], active=False),
    ])


def daily_bonus():
    return node("DailyBonus", components=[panel(50), {"type": "DailyBonusGui", "fields": {
        "item1": "Info/Scroll/Grid/ItemDailyBonus1", "goDialogInfo": "Info", "goDialogOk": "Ok",
        "num2": "Ok/Num2", "num3": "Ok/Num3", "iconItemGot": "Ok/Icon", "nameItemGot": "Ok/Name",
        "picNPC": "Info/Npc", "backGround": "Background", "scrollView": "Info/Scroll"}}], children=[
        node("Background", (0, 0, 0), [sprite("popup_bg_big", 1000, 560, 48)]),
        node("Info", (0, 0, 0), children=[
            dimming_blocker(),
            node("Title", (0, 230, 0), [label("DAILY BONUS", 32, 500, 53)]),
            # The guide keeps inside a 4:3 tablet's left edge (at -480), beside the strip.
            node("Npc", (-400, -100, 0), [sprite("npc_girl", 160, 300, 53)]),
            # A clipped strip right of the guide; the screen slides it to today's day.
            node("Scroll", (-300, 40, 0), [{"type": "UIPanel", "fields": {"depth": 51, "clipping": 2,
                                                                           "baseClipRegion": [0, 0, 760, 200]}},
                                           {"type": "UIScrollView", "fields": {}}],
                 [node("Grid", (-265, 0, 0), children=[day_cell("ItemDailyBonus1")])]),
            button("BtnAccept", (120, -200, 0), "BtnAcceptClick", "ACCEPT", 200, 60, "", depth=55),
            button("BtnBack", (440, 230, 0), "BtnBackClick", "X", 60, 60, "", back=True, depth=55),
        ]),
        node("Ok", (0, 0, 0), active=False, children=[
            dimming_blocker(),
            node("Title", (0, 150, 0), [label("YOU GOT", 30, 400, 53)]),
            node("Icon", (0, 40, 0), [sprite("", 96, 96, 54)]),
            node("Name", (0, -30, 0), [label("", 20, 400, 54)]),
            node("Num2", (0, -70, 0), [label("", 24, 200, 54)]),
            node("Num3", (0, -70, 0), [label("", 24, 200, 54)]),
            button("BtnOk", (0, -170, 0), "BtnBackClick", "OK", 180, 60, "", back=True, depth=55),
        ]),
    ])


# ---------------------------------------------------------------- event login reward

def skin_pack():
    """The event's skin packs inside the login-reward dialog: four title lines, the cards and a later
    button (the back key's too)."""
    def scale_in(delay=0.0):
        return tween("TweenScale", 0, 0.3, delay, [0, 0, 1], [1, 1, 1])
    return node("SkinPack", (0, 0, 0), [{"type": "DialogSkinPack", "fields": {
        "goScale": "SkinPack/Content", "lblTile1": "SkinPack/Content/Titles/Line1",
        "lblTile2": "SkinPack/Content/Titles/Line2", "lblTile3": "SkinPack/Content/Titles/Line3",
        "lblTile4": "SkinPack/Content/Titles/Line4", "countDownTimeLbl": "SkinPack/Content/Countdown",
        "packsPos": "SkinPack/Content/Packs", "promostitletween": "SkinPack/Content/Titles",
        "timeendtween": "SkinPack/Content/Countdown", "btnlatertween": "SkinPack/Content/BtnLater"}}], [
        # The panel ranks under the pack cards (whose pieces are drawn from depth 3 up), the titles
        # and the button over them; the map behind is dimmed.
        node("Content", components=[sprite("popup_bg", 1000, 640, 1)], children=[
            dimming_blocker(),
            node("Titles", (0, 250, 0), [scale_in()], [
                node("Line%d" % i, (0, 40 - 30 * i, 0), [label("", 26, 800, 26)]) for i in range(1, 5)]),
            node("Countdown", (0, 150, 0), [label("", 22, 570, 26), scale_in(0.1)]),
            node("Packs", (0, -20, 0)),
            dict(button("BtnLater", (380, -270, 0), "BtnLater", "LATER", 160, 56, "SkinPack", back=True),
                 components=button("BtnLater", (0, 0, 0), "BtnLater", "LATER", 160, 56, "SkinPack",
                                   back=True)["components"] + [scale_in(0.2)]),
        ]),
    ], active=False)


def login_reward():
    return node("DialogLoginReward", components=[panel(55), {"type": "DialogLoginReward", "fields": {
        "title": "Reward/Title", "moneyAmount": "Reward/OnTime/Cash", "moneyAmount_Daily": "Reward/Daily/Cash",
        "Dialog_Reward": "Reward", "Dialog_SkinPack": "SkinPack", "Reward_Daily": "Reward/Daily",
        "Reward_OnTime": "Reward/OnTime"}}], children=[
        node("Reward", (0, 0, 0), [sprite("popup_bg", 640, 420, 20)], [
            dimming_blocker(),
            node("Title", (0, 160, 0), [label("", 30, 560, 22)]),
            node("OnTime", (0, 30, 0), children=[
                node("CashIcon", (-150, 40, 0), [sprite("Icon_Money1", 40, 40, 22)]),
                node("Cash", (-80, 40, 0), [label("0", 24, 120, 22)]),
                # The ten gold the reward pays, with its picture as the cash has its own.
                node("GoldIcon", (50, 40, 0), [sprite("Icon_Gold1", 40, 40, 22)]),
                node("Gold", (100, 40, 0), [label("x10", 24, 80, 22)]),
                node("Boosts", (0, -30, 0), [label("2 x DAMAGE  2 x FIRE RATE  2 x CRITICAL", 18, 560, 22)]),
            ]),
            node("Daily", (0, 30, 0), active=False, children=[
                node("CashIcon", (-80, 0, 0), [sprite("Icon_Money1", 40, 40, 22)]),
                node("Cash", (0, 0, 0), [label("0", 24, 120, 22)]),
                node("GoldIcon", (90, 0, 0), [sprite("Icon_Gold1", 40, 40, 22)]),
                node("Gold", (135, 0, 0), [label("x1", 24, 60, 22)]),
            ]),
            # The gift is the dialog's only way out: the back key takes it as OK does.
            button("BtnOK", (0, -150, 0), "BtnOKClick", "OK", 180, 60, "", back=True),
        ]),
        skin_pack(),
    ])


def main():
    write(os.path.join(CAMERA, "0GuiQuest.json"), quest_screen())
    write(os.path.join(ROOT, "Quest", "QuestItem.json"), quest_item())
    write(os.path.join(ROOT, "Quest", "Skull.json"), skull())
    write(os.path.join(ROOT, "Quest", "DailyTaskItem.json"), task_item("GuiDailyTaskItem", "DailyTaskItem"))
    write(os.path.join(ROOT, "Quest", "EventTaskItem.json"), task_item("GuiEventTaskItem", "EventTaskItem"))
    write(os.path.join(CAMERA, "GuiSkipQuest.json"), skip_dialog())
    write(os.path.join(CAMERA, "GuiAchievement.json"), achievement_screen())
    write(os.path.join(ROOT, "Quest", "AchievementItem.json"), achievement_row())
    write(os.path.join(CAMERA, "DailyBonus.json"), daily_bonus())
    write(os.path.join(ROOT, "GuiOptimizeMemory", "DailyBonus", "ItemDailyBonus.json"), day_cell())
    write(os.path.join(CAMERA, "DialogLoginReward.json"), login_reward())


if __name__ == "__main__":
    main()

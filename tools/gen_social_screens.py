#!/usr/bin/env python3
"""Writes the templates of the social and notification screens: the world map's friends screen
(21FriendList: the reward progress toward the friend-count markers, the my-friends and the
invitable boards with their row template) and the notification settings of the options screen
(NotificationSettings). Paths inside a template are from its root."""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "content", "Prefab", "UI")
OUT = os.path.join(ROOT, "GuiManager", "_UICamera")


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


def label(text, size=24, width=300, depth=32):
    return {"type": "UILabel", "fields": {"text": text, "fontSize": size, "width": width, "height": size + 8,
                                          "depth": depth}}


def sprite(name, w, h, depth=30):
    return {"type": "UISprite", "fields": {"spriteName": name, "width": w, "height": h, "depth": depth}}


def clickable(w, h, method, target=""):
    return [{"type": "UIBoxCollider", "fields": {"size": [w, h, 0]}},
            {"type": "UIButton", "fields": {"onClick": [{"target": target, "method": method}]}}]


def button(name, pos, method, text, w=180, h=60, target="", sprite_name=None, depth=31):
    return node(name, pos, [sprite(sprite_name or "btn_" + name.lower(), w, h, depth)] + clickable(w, h, method, target),
                [node("Label", (0, 0, 0), [label(text, 22, w - 20, depth + 2)])])


def with_back_key(n):
    """The phone's back key presses this close button while it shows."""
    n["components"].append({"type": "BackHWMine"})
    return n


def friend_row(base):
    row = base + "RowTemplate/"
    return node("RowTemplate", active=False, components=[
        sprite("friend_row_bg", 520, 72, 34),
        # The board binds each row's tap to the row itself when it makes the row.
        {"type": "UIBoxCollider", "fields": {"size": [520, 72, 0]}},
        {"type": "UIButton"},
        {"type": "FriendItem", "fields": {"friendName": row + "Name", "friendAvatar": row + "Avatar",
                                          "checkboxUncheck": row + "Uncheck", "checkboxChecked": row + "Checked"}},
    ], children=[
        node("Avatar", (-220, 0, 0), [sprite("avatar_default", 60, 60, 35)]),
        node("Name", (-20, 0, 0), [label("", 22, 320, 36)]),
        node("Uncheck", (220, 0, 0), [sprite("checkbox", 40, 40, 35)]),
        node("Checked", (220, 0, 0), [sprite("checkbox_tick", 40, 40, 36)], active=False),
    ])


def board(name, pos, button_node, board_path):
    base = board_path + "/"
    return node(name, pos, [{"type": "FriendItemEvent", "fields": {
        "MyPanel": base + "Panel",
        "TaskGrid": base + "Panel/Container/Grid",
        "templateItem": base + "RowTemplate",
        "buttonInvite": base + button_node["name"],
        "emptyWarning": base + "EmptyWarning",
        "goFirstTimeRewardHint": base + "FirstLoginHint",
        "lbFirstTimeRewardHint": base + "FirstLoginHint/Label",
    }}], children=[
        node("Panel", (0, 40, 0), [{"type": "UIPanel", "fields": {"depth": 33, "baseClipRegion": [0, 0, 560, 420]}}],
             [node("Container", (0, 137, 0), children=[
                 node("Grid", (0, 0, 0), [{"type": "UIGrid", "fields": {"cellHeight": 80}}])])]),
        friend_row(base),
        node("EmptyWarning", (0, 40, 0), [label("", 22, 480, 37)]),
        node("FirstLoginHint", (0, -170, 0), [sprite("hint_bg", 360, 48, 37)],
             [node("Label", (0, 0, 0), [label("", 20, 340, 38)])]),
        button_node,
    ])


def friend_list():
    my_button = button("BtnLogin", (0, -240, 0), "OnBtnLoginFBClick", "LOG IN", 200, 64,
                       target="MyFriends", sprite_name="btn_facebook")
    invite_button = button("BtnInvite", (178, -244, 0), "OnBtnInviteClick", "INVITE", 200, 64,
                           target="InvitableFriends", sprite_name="btn_green")
    # The invite-friends tutorial's last pointer.
    invite_button["components"].append({"type": "TutorialNode2", "fields": {"idControl": 102}})
    markers = [node("Marker%d" % i, (-360 + 60 * i, -60, 0), [sprite("friend_marker", 40, 40, 33)],
                    [node("Friends", (0, -30, 0), [label("", 16, 120, 34)])]) for i in range(4)]
    root = node("21FriendList", components=[
        {"type": "UIPanel", "fields": {"depth": 30}},
        {"type": "GuiFBEvent", "fields": {
            "btnBackGO": "ExitHolder/BtnExit",
            "loadingObj": "Loading",
            "UIProgress": "Info/Progress",
            "goTabs": "Tabs",
            "tabs": ["Tabs/TabMyFriends", "Tabs/TabInvitable"],
            "leftboardInfo": "Info",
            "claimButton": "Info/BtnClaim",
            "currentProgress": "Info/Current",
            "totalRequest": "Info/Total",
            "rewardInfo": "Info/Reward",
            "rewardAmount": "Info/Reward/Amount",
            "friendMarker": ["Info/Markers/Marker%d" % i for i in range(4)],
            "myFriendBoard": "MyFriends",
            "invitableFriendBoard": "InvitableFriends",
            "infoPanelFB": "Info",
            "myFriendsPanelFB": "MyFriends/Panel",
            "myFriendsContainerFB": "MyFriends/Panel/Container",
            "inFriendsPanelFB": "InvitableFriends/Panel",
            "inFriendsContainerFB": "InvitableFriends/Panel/Container",
            "btnInviteFB": "InvitableFriends/BtnInvite",
            "btnExitFB": "ExitHolder/BtnExit",
            "tagGroupFB": "Tabs",
        }},
    ], children=[
        # The map behind is dimmed and takes no taps while the list shows.
        node("0Dim", components=[sprite("black_overlay", 4000, 4000, 0),
                                 {"type": "UIBoxCollider", "fields": {"size": [4000, 4000, 0]}}]),
        node("Background", components=[sprite("popup_bg_big", 1000, 640, 29)]),
        node("Title", (0, 280, 0), [label("FRIENDS", 34, 500)]),
        node("Tabs", (7, 253, 0), children=[
            button("TabMyFriends", (-120, 0, 0), "TabMyFriend_Click", "MY FRIENDS", 220, 50, sprite_name="btn_tab"),
            button("TabInvitable", (120, 0, 0), "TabInvitableFriend_Click", "INVITE", 220, 50, sprite_name="btn_tab"),
        ]),
        node("Info", (-330, 60, 0), children=[
            node("Current", (-40, 120, 0), [label("0", 28, 80)]),
            node("Total", (40, 120, 0), [label("20", 28, 80)]),
            node("Progress", (0, 80, 0), [{"type": "UIProgressBar", "fields": {"foregroundWidget": "Info/Progress/Fore"}}],
                 [node("Back", components=[sprite("bar_back", 240, 20, 31)]),
                  node("Fore", components=[sprite("bar_fill", 240, 20, 32)])]),
            node("Markers", children=markers),
            node("Reward", (0, -120, 0), [sprite("Icon_Gold1", 40, 40, 32)],
                 [node("Amount", (50, 0, 0), [label("0", 24, 100)])]),
            button("BtnClaim", (0, -190, 0), "OnBtnClaimClick", "CLAIM", 160, 56, sprite_name="btn_green"),
        ]),
        # The boards stand in the middle: the screen shrinks the reward panel on its left away as it
        # opens.
        board("MyFriends", (0, 0, 0), my_button, "MyFriends"),
        board("InvitableFriends", (0, 0, 0), invite_button, "InvitableFriends"),
        node("Loading", (0, 0, 0), [label("Loading...", 26, 300, 40)], active=False),
        # The 4:3 layout puts the close button at (29, 281) in its holder, shrunk: the holder keeps
        # it at the panel's top right corner inside a tablet's screen (x 420), clear of the title, as
        # a 16:9 screen has it at x 460.
        node("ExitHolder", (391, 0, 0), children=[
            with_back_key(button("BtnExit", (69, 281, 0), "OnBtnExitClick", "X", 64, 64, sprite_name="btn_close"))]),
    ])
    return root


def notification_settings():
    rows = [("Daily", "NotifyDailyClick", "DAILY REWARDS"), ("DailyQuest", "NotifyDailyQuestClick", "DAILY TASKS"),
            ("Event", "NotifyEventClick", "EVENTS"), ("GunRepaired", "NotifyGunRepairedClick", "GUN REPAIRED"),
            ("PromoPack", "NotifyPromoPackClick", "OFFERS")]
    fields = {}
    children = [node("Background", components=[sprite("popup_bg", 640, 520, 60)]),
                node("Title", (0, 220, 0), [label("NOTIFICATIONS", 30, 500, 62)])]
    for i, (key, method, text) in enumerate(rows):
        y = 140 - 70 * i
        fields["lb" + key] = "%s/Btn/Label" % key
        fields["sp" + key] = "%s/Btn" % key
        children.append(node(key, (0, y, 0), children=[
            node("Caption", (-150, 0, 0), [label(text, 22, 280, 62)]),
            node("Btn", (170, 0, 0), [sprite("btn_blue", 140, 54, 61)] + clickable(140, 54, method),
                 [node("Label", (0, 0, 0), [label("ON", 22, 120, 63)])]),
        ]))
    # The buttons draw over the dialog's backdrop (depth 60).
    children.append(with_back_key(button("BtnBack", (-120, -220, 0), "Back", "BACK", 180, 60, sprite_name="btn_red",
                                         depth=63)))
    children.append(button("BtnSave", (120, -220, 0), "Save", "SAVE", 180, 60, sprite_name="btn_green", depth=63))
    return node("NotificationSettings", active=False, components=[
        {"type": "UIPanel", "fields": {"depth": 60}},
        {"type": "NotificationGuiEvent", "fields": fields},
    ], children=children)


def write(path, tree):
    with open(path, "w") as f:
        json.dump(tree, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write(os.path.join(OUT, "21FriendList.json"), friend_list())
    write(os.path.join(ROOT, "NotificationSettings.json"), notification_settings())

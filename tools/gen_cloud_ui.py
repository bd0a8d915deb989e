#!/usr/bin/env python3
"""The cloud-save content: the sync dialog (Prefab/UI/SyncData), the start-up comparison dialog
(Prefab/UI/CompareData), the splash menu's load and save buttons, and the texts of the server
copy's questions, outcomes and reminders.

Run from the repository root: python3 tools/gen_cloud_ui.py
"""
import json
import os
from text_table import put_texts

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")

TEXTS = {
    5210: "Your saved game was loaded from the server. The game will now restart.",
    5213: "A saved game was found on the server. Do you want to load it?",
    5214: "A saved game at {0} was found on the server. Do you want to load it?",
    5215: "Do you want to save your game at {0} to the server?",
    5216: "Your progress on this device ({0}) will be replaced.",
    5217: "Any saved game on the server will be replaced.",
    5218: "The saved game on the server ({0}) will be replaced.",
    5219: "Rank {0}",
    5227: "Please sign in to the games service to save your game to the server.",
    5228: "Please sign in to the games service to load your game from the server.",
    5229: "The saved game could not be loaded from the server. Please try again later.",
    5497: "The game could not be saved to the server. Please try again later.",
    # The splash's content download: its stall question, the unstable-network notice and the
    # restart prompt after a bundle load.
    5524: "New game data has been loaded. Please restart the game to use it.",
    5562: "Downloading the event data is taking longer than usual. Do you want to keep waiting?",
    5579: "The network is unstable. Please check your connection and try the download again.",
    5617: "KEEP YOUR PROGRESS",
    5618: "Thank you for your purchase! Save your game to the server so you never lose it.",
    5619: "Well fought! Save your game to the server so you never lose your progress.",
    5620: "SAVE NOW",
    5649: "You can save or load your game at any time from {0}.",
    # The gift code's answers (its title is 5178, its gold 5092).
    5090: "This code is not valid or has already been used.",
    5091: "The server could not accept this code. Please try again later.",
    5093: "You received {0} cash!",
    5098: "Too many wrong codes. Please try again in {0} minutes.",
    5304: "You received {0} {1}!",
    5639: "The server could not be reached. Please check your connection and try again.",
}

ROW_NAMES = ["Quest level", "Cash", "Gold", "Grenades", "Aid kits"]


def path(rel):
    return os.path.join(ROOT, rel)


def write(rel, text):
    with open(path(rel), "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def write_json(rel, data):
    write(rel, json.dumps(data, indent=1, ensure_ascii=False) + "\n")


def texts():
    put_texts(TEXTS)


def node(name, x=0, y=0, components=None, children=None, active=True):
    out = {"name": name, "layer": 5, "transform": {"position": [x, y, 0]}}
    if components:
        out["components"] = components
    if children:
        out["children"] = children
    if not active:
        out["active"] = False
    return out


def sprite(name, w, h, depth, sliced=False, atlas="Atlas/UI1"):
    fields = {"spriteName": name, "width": w, "height": h, "depth": depth, "atlas": atlas}
    if sliced:
        fields["type"] = 1
    return {"type": "UISprite", "fields": fields}


def label(name, text, x=0, y=0, size=24, w=260, depth=6, active=True):
    return node(name, x, y, [{"type": "UILabel", "fields": {
        "text": text, "fontSize": size, "width": w, "height": size + 8, "depth": depth}}], active=active)


def button(name, sprite_name, method, text, x, y, w=200, h=64, target=""):
    return node(name, x, y, [
        sprite(sprite_name, w, h, 4, True),
        {"type": "UIBoxCollider", "fields": {"size": [w, h, 0]}},
        {"type": "UIButton", "fields": {"onClick": [{"target": target, "method": method}]}},
    ], [label("Label", text, 0, 0, 22, w - 20, 7)])


def with_back_key(n):
    """The phone's back key presses this close button while it shows."""
    n["components"].append({"type": "BackHWMine"})
    return n


def rank_icon(name, x, y, path):
    return node(name, x, y, [{"type": "RankIconControl", "fields": {"icon1": path + "/Icon"}}],
                [node("Icon", 0, 0, [sprite("rank_icon_1", 64, 64, 5, atlas="Atlas/UI5")])])


def money(y, kind):
    """The picture before a copy's gold or cash, left of its amount (centred on the column)."""
    return node(kind.capitalize() + "Icon", -62, y, [sprite("icon_" + kind, 28, 28, 6)])


def sync_dialog():
    local = node("Local", -190, 40, children=[
        label("Title", "THIS DEVICE", 0, 120, 26),
        rank_icon("LevelIcon", 0, 60, "Local/LevelIcon"),
        label("Level", "", 0, 10),
        money(-30, "gold"), label("Golds", "", 0, -30),
        money(-70, "cash"), label("Cashes", "", 0, -70),
        button("BtnUpload", "btn_green", "OnUploadDataToCloud_Click", "SAVE TO SERVER", 0, -140, 240),
        label("Waiting", "Saving...", 0, -140, active=False),
    ])
    cloud = node("Cloud", 190, 40, children=[
        label("Title", "SERVER", 0, 120, 26),
        node("GroupInfo", children=[
            rank_icon("LevelIcon", 0, 60, "Cloud/GroupInfo/LevelIcon"),
            label("Level", "", 0, 10),
            money(-30, "gold"), label("Golds", "", 0, -30),
            money(-70, "cash"), label("Cashes", "", 0, -70),
        ]),
        node("NoDataInfo", children=[label("Text", "No saved game on the server", 0, 10, 22, 300)]),
        button("BtnDownload", "btn_blue", "OnDownloadDataFromCloud_Click", "LOAD FROM SERVER", 0, -140, 240),
        label("Waiting", "Loading...", 0, -140, active=False),
    ])
    return {
        "name": "SyncData", "layer": 5,
        "components": [
            {"type": "UIPanel", "fields": {"depth": 220}},
            {"type": "SyncDataGui", "fields": {
                "localLevelIcon": "Local/LevelIcon", "cloudLevelIcon": "Cloud/GroupInfo/LevelIcon",
                "localLevel": "Local/Level", "localGolds": "Local/Golds", "localCashes": "Local/Cashes",
                "cloudLevel": "Cloud/GroupInfo/Level", "cloudGolds": "Cloud/GroupInfo/Golds",
                "cloudCashes": "Cloud/GroupInfo/Cashes", "cloudGroupInfo": "Cloud/GroupInfo",
                "cloudNoDataInfo": "Cloud/NoDataInfo", "localAction": "Local/BtnUpload",
                "cloudAction": "Cloud/BtnDownload", "buttonCancel": "BtnCancel",
                "localWaiting": "Local/Waiting", "cloudWaiting": "Cloud/Waiting"}},
        ],
        "children": [
            # The dialog answers before anything else goes on: it dims what is behind it and
            # takes the taps that miss its buttons.
            node("Dim", components=[sprite("black_overlay", 4000, 4000, 0),
                                    {"type": "UIBoxCollider", "fields": {"size": [4000, 4000, 0]}}]),
            node("Popup", components=[sprite("popup_bg", 820, 480, 1, True)]),
            label("Title", "SAVE / LOAD", 0, 200, 30, 400),
            local, cloud,
            with_back_key(button("BtnCancel", "btn_btncancel", "OnCancel_Click", "CANCEL", 0, -200, 180, 56)),
        ],
    }


def compare_dialog(obsolete=False):
    rows = []
    for i, name in enumerate(ROW_NAMES):
        y = 80 - 45 * i
        rows.append(node("Row%d" % i, 0, y, children=[
            label("Name", name, -220, 0, 22, 220),
            label("Local", "", 20, 0, 22, 180),
            label("Cloud", "", 230, 0, 22, 180),
        ]))
    lines = node("DataLines", children=[
        label("HeadLocal", "THIS DEVICE", 20, 130, 22, 180),
        label("HeadCloud", "SERVER", 230, 130, 22, 180),
    ] + rows)
    group = node("BtnGroup", children=[
        node("BtnSaveLoad", -120, -180, [
            sprite("btn_green", 200, 64, 4, True),
            {"type": "UIBoxCollider", "fields": {"size": [200, 64, 0]}},
            {"type": "UIButton", "fields": {"onClick": [
                {"target": "", "method": "OnBtnSaveLoadClick" if obsolete else "BtnSaveLoadClick"}]}},
        ], [label("Label", "Load", 0, 0, 24, 180, 7)]),
        with_back_key(button("BtnCancel", "btn_btncancel", "OnBtnCancelClick" if obsolete else "BtnCancelClick",
                             "CANCEL", 120, -180, 200, 64)),
    ])
    fields = {
        "btnGroup": "BtnGroup", "dataLines": "DataLines",
        "labelSaveLoad": "BtnGroup/BtnSaveLoad/Label",
        "dataLocal": ["DataLines/Row%d/Local" % i for i in range(5)],
        "dataCloud": ["DataLines/Row%d/Cloud" % i for i in range(5)]}
    children = [
        # Like the sync dialog it dims the splash menu under it and takes the taps that miss its
        # buttons: a tap on its rows must not press Play or the menu's other buttons.
        node("Dim", components=[sprite("black_overlay", 4000, 4000, 0),
                                {"type": "UIBoxCollider", "fields": {"size": [4000, 4000, 0]}}]),
        node("Popup", components=[sprite("popup_bg", 760, 480, 1, True)]),
        label("Title", "SAVED GAMES", 0, 200, 30, 400),
        lines, group,
    ]
    if obsolete:
        fields["labelWait"] = "LabelWait"
        children.append(label("LabelWait", "Please wait...", 0, 0, 26, 400))
    return {
        "name": "SyncDataObsolete" if obsolete else "CompareData", "layer": 5,
        "components": [
            {"type": "UIPanel", "fields": {"depth": 220}},
            {"type": "GuiSyncDataEvent_Obsolete" if obsolete else "CompareDataEvent", "fields": fields},
        ],
        "children": children,
    }


def splash_buttons():
    rel = "Scenes/Splash.json"
    with open(path(rel), encoding="utf-8") as f:
        scene = json.load(f)

    def visit(objects):
        for obj in objects:
            if obj.get("name") == "SuperMenu":
                return obj
            found = visit(obj.get("children", []))
            if found:
                return found
        return None

    roots = scene["objects"] if isinstance(scene, dict) and "objects" in scene else scene
    menu = visit(roots if isinstance(roots, list) else [roots])

    # The dialogs' controllers beside the screen manager's others (kept across loads with it).
    def holder(objects):
        for obj in objects:
            if any(c.get("name") == "GiftCodeController" for c in obj.get("children", [])):
                return obj
            found = holder(obj.get("children", []))
            if found:
                return found
        return None

    manager = holder(roots)
    controllers = [("SyncDataController", "SyncData"), ("CompareDataController", "CompareData"),
                   ("GuiSyncDataController_Obsolete", "SyncDataObsolete")]
    names = {name for name, _ in controllers}
    kept = [c for c in manager["children"] if c.get("name") not in names]
    at = next(i for i, c in enumerate(kept) if c.get("name") == "GiftCodeController") + 1
    manager["children"] = kept[:at] + [
        {"name": name, "components": [{"type": name, "fields": {"PrefabName": prefab}}]}
        for name, prefab in controllers] + kept[at:]
    for child in menu["children"]:
        if child["name"] in ("BtnLoad", "BtnSave"):
            load = child["name"] == "BtnLoad"
            fresh = button(child["name"], "btn_blue", "LoadFromCloud" if load else "SaveToCloud",
                           "LOAD" if load else "SAVE", -180 if load else 180, -200, 150, 54, "KSystem")
            fresh["active"] = False
            child.clear()
            child.update(fresh)
    with open(path(rel), encoding="utf-8") as f:
        ending = "\n" if f.read().endswith("\n") else ""
    write(rel, json.dumps(scene, indent=2, ensure_ascii=False) + ending)


def main():
    texts()
    write_json("Prefab/UI/SyncData.json", sync_dialog())
    write_json("Prefab/UI/CompareData.json", compare_dialog())
    write_json("Prefab/UI/SyncDataObsolete.json", compare_dialog(obsolete=True))
    splash_buttons()


if __name__ == "__main__":
    main()

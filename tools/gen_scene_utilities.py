#!/usr/bin/env python3
"""Puts the start-up scene's small self-managing components on its objects
(content/Scenes/Splash.json, authored by hand and completed by several generators):

- `GlobalData` on every root the start-up scene keeps across loads, so that a second load of the
  scene keeps the first copies and drops the new ones;
- `AutoCheckSpriteAtlat` beside it, naming the atlases the interface is drawn from;
- `MyNativeBindings` on the central object;
- the casino's `TimingGiftController` among the screen manager's controllers;
- the floating change text's display instance (`TextChangeEff` with its anchor) on the interface camera;
- the screen manager's `manualScale`: the map interface's screen-shape measure
  and `goNpc_AR`, the AR guide (drawn with the tutorial's guide by tools/gen_tutorial.py)
  (tools/gen_map_content.py puts it on Prefab/Map/BigMap);
- a `TongleButton` on each star of the message box's rating group
  (content/Prefab/UI/GuiManager/_UICamera/220KMessageBox.json, authored by hand), its number 0 to 4.

Each run replaces what an earlier run put there. Run from the repository root:
python3 tools/gen_scene_utilities.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
SPLASH = "Scenes/Splash.json"
ATLASES = ["Atlas/UI1", "Atlas/UI5", "Atlas/Gun1", "Atlas/Loading1", "Atlas/Gun1", "Atlas/UI1"]
MESSAGE_BOX = "Prefab/UI/GuiManager/_UICamera/220KMessageBox.json"
# AutoEnableUIPanel stays off the screen manager: at the end of a battle load it would switch off
# the battle screen's own panels and the message box's, which its list of kept names misses.
MINE = {"GlobalData", "AutoEnableUIPanel", "AutoCheckSpriteAtlat", "MyNativeBindings", "TongleButton"}


def load(rel):
    with open(os.path.join(ROOT, rel), encoding="utf-8") as f:
        return json.load(f)


def save(rel, data, indent=2):
    with open(os.path.join(ROOT, rel), "w", encoding="utf-8") as f:
        json.dump(data, f, indent=indent)
        f.write("\n")


def put(obj, *components):
    if "components" not in obj and not components:
        return
    comps = [c for c in obj.get("components", []) if c["type"] not in MINE]
    obj["components"] = comps + list(components)


def splash():
    data = load(SPLASH)
    for obj in data["objects"]:
        extra = []
        if obj["name"] == "KSystem":
            extra.append({"type": "MyNativeBindings"})
        if obj["name"] == "GuiManager":
            extra.append({"type": "AutoCheckSpriteAtlat", "fields": {
                f"newAtlat{i + 1}": atlas for i, atlas in enumerate(ATLASES)}})
            extra.append({"type": "AutoEnableUIPanel"})
            manager = next(c for c in obj["components"] if c["type"] == "GuiManager")
            manager.setdefault("fields", {})["manualScale"] = "GuiManager/_UICamera/BigMap"
            # The AR mode's guide, made by tools/gen_tutorial.py with the tutorial's guide.
            manager["fields"]["goNpc_AR"] = "GuiManager/_UICamera/Tutorial/NpcAR"
            manager["fields"]["goNpc"] = "GuiManager/_UICamera/Tutorial/-1NPCGirl"
            # The switcher that keeps the map's panels off during a battle.
            manager["fields"]["autoEnableUIPanel"] = "GuiManager"
            # The casino's controller beside the other screens' (the map opens it by name).
            children = [c for c in obj.get("children", []) if c.get("name") != "TimingGiftController"]
            children.insert(len(children) - 1 if children and children[-1]["name"] == "PopupController"
                            else len(children), {"name": "TimingGiftController", "components": [
                                {"type": "TimingGiftController", "fields": {
                                    "PrefabName": "TimingGift", "autoDeactiveOnLoadMap": False}}]})
            obj["children"] = children
            # The floating change text's display instance: it hears the profile's change events
            # and raises each change's text from its anchor, under the wallet of the map's header:
            # it rises to just below the header's bar (its bottom edge at 253), clear of the counts
            # of cash, gold and diamonds in it.
            for child in obj["children"]:
                if child.get("name") == "_UICamera":
                    kids = [c for c in child.get("children", []) if c.get("name") != "EffTextChange"]
                    kids.append({"name": "EffTextChange", "layer": 5, "components": [
                        {"type": "TextChangeEff", "fields": {"goCen": "GuiManager/_UICamera/EffTextChange/Anchor"}}],
                        "children": [{"name": "Anchor", "layer": 5, "transform": {"position": [0, 170, 0]}}]})
                    child["children"] = kids
        if obj.get("keepAcrossLoads"):
            extra.append({"type": "GlobalData"})
        put(obj, *extra)
    save(SPLASH, data)


def walk(node):
    yield node
    for child in node.get("children", []):
        yield from walk(child)


def message_box():
    data = load(MESSAGE_BOX)
    for node in walk(data):
        name = node.get("name", "")
        if name.startswith("Star") and name[4:].isdigit():
            put(node, {"type": "TongleButton", "fields": {"btnTongleId": int(name[4:])}})
    save(MESSAGE_BOX, data, indent=1)


if __name__ == "__main__":
    splash()
    message_box()

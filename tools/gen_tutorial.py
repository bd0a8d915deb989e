#!/usr/bin/env python3
"""Writes the tutorial content: the three step tables and the tutorial's UI templates.

- content/Config/Tutorial/ConfigTutorial.txt: the first tutorial, steps 1 to 32 (end step 33).
  Steps 1 to 3 are the guide's talks at the start of the first battle (the first shows once the
  world map has loaded, as the battle is chosen), 4 to 10 the battle's
  hints (nodes placed in the tutorial battle's scene), 11 the talk back on the world map. Row 11
  carries "EndPhaseONE": the tutorial ends there, and the shop and casino rows after it never
  run (the shop's gun list has no node for them).
- ConfigTutorial2.txt (invite friends) and ConfigTutorialSniper.txt (sniper): short tables whose
  node ids match the friends screen's and the sniper scope's nodes.
- content/Prefab/UI/Tutorial/Tutorial.json: the guide character with its speech, skip and
  auto-play buttons, the control lock, the manager, the first-battle starter, the pointers'
  pool "TrailEffect" and the touch prompt. It sits under the UI camera of the start-up scene.
- TutorialNodeOB.json (the pointer a node lays over its target) and TutorialAssistNodeOB.json
  (the assist hint's mask).

Run from anywhere: python3 tools/gen_tutorial.py
"""

import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
HEADER = ("step\tidControl\tuseCount\tdelay\tisPause\tisShowNext\tsideText\tsideFinger\tsideBtnNext\t"
          "showNextScene\tisWaitSignalNPC\tstringTip\timage\tdes")

# step, idControl, useCount, delay, isPause, isShowNext, sideText, sideFinger, sideBtnNext,
# showNextScene, isWaitSignalNPC, stringTip, image, des
FIRST = [
    (1, 0, 0, 0, 0, 0, "", "", "", 1, 0,
     "Welcome, soldier! The dead are walking. Stay at your post and keep them away from the gate.", "",
     "TUTORIAL_START NPC talk"),
    (2, 0, 0, 0, 0, 0, "", "", "", 0, 0,
     "They are slow, but they never stop. Aim for the head: a head shot drops them at once.", "",
     "NPC_GIRL_SPEAK_1_ON_FIRST_BATTLE NPC talk"),
    (3, 0, 0, 0, 0, 0, "", "", "", 0, 0,
     "I will show you the controls. Follow the finger.", "", "NPC_GIRL_SPEAK_2_ON_FIRST_BATTLE NPC talk"),
    (4, 1, 1, 0, 0, 1, "T", "B", "B", 0, 0, "Drag anywhere to look around.", "finger", "MOVE_HINT"),
    (5, 2, 1, 0, 1, 1, "TL", "B", "B", 0, 0, "Press FIRE to shoot.", "finger", "SHOT_HINT"),
    (6, 3, 1, 0, 0, 1, "T", "B", "B", 0, 0, "Keep the cross on a zombie's head and fire.", "finger",
     "VERY_FIRST_SHOT_ZOMBIES"),
    (7, 4, 1, 0, 0, 1, "TL", "B", "T", 0, 0, "Out of bullets? Buy more here.", "finger", "BUY_BULLETS_HINT"),
    (8, 5, 1, 0, 0, 1, "TL", "BL", "T", 0, 0, "Reload before the clip runs dry.", "finger", "RELOAD_HINT"),
    (9, 6, 1, 0, 0, 1, "TR", "BR", "T", 0, 0, "Hurt? The aid kit heals you.", "finger", "USE_AIDKIT_HINT"),
    (10, 7, 1, 0, 0, 1, "TR", "BR", "T", 0, 0, "A grenade clears a crowd.", "finger", "USE_GRENADE_HINT"),
    (11, 0, 0, 0, 0, 0, "", "", "", 1, 0,
     "Well done! This is the world map. Every point on it is a mission: pick one and fight.", "",
     "NPC_GIRL_SPEAK_3_ON_WORLDMAP NPC talk EndPhaseONE"),
    (12, 12, 1, 0, 0, 0, "R", "L", "B", 0, 0, "Open the weapons shop.", "finger", "WEAPONS_BUTTON_HINT"),
    (13, 13, 1, 0, 0, 0, "R", "L", "B", 0, 0, "The MP5 fires fast.", "finger", "GUN_MP5_HINT"),
    (14, 14, 1, 0, 0, 0, "T", "B", "B", 0, 0, "Buy it.", "finger", "BUY_GUN_MP5_HINT"),
    (15, 15, 1, 0, 0, 0, "T", "B", "B", 0, 0, "Confirm.", "finger", "CONFIRM_BUY_GUN_MP5"),
    (16, 16, 1, 0, 0, 0, "T", "B", "B", 0, 0, "Upgrade it.", "finger", "UPGRADE_GUN_MP5_HINT"),
    (17, 17, 1, 0, 0, 0, "T", "B", "B", 0, 0, "Confirm the upgrade.", "finger", "CONFIRM_UPGRADE_GUN_MP5"),
    (18, 18, 1, 0, 0, 0, "T", "B", "B", 0, 0, "Buy bullets for it.", "finger", "BUY_MP5_BULLETS_HINT"),
    (19, 19, 1, 0, 0, 0, "T", "B", "B", 0, 0, "Equip it.", "finger", "EQUIP_MP5_HINT"),
    (20, 20, 1, 0, 0, 0, "L", "R", "B", 0, 0, "Back to the map.", "finger", "BACK_TO_WORLDMAP"),
    (21, 0, 0, 0, 0, 0, "", "", "", 0, 0, "Now you are ready for the next mission.", "",
     "NPC_GIRL_SPEAK_4_ON_WORLDMAP NPC talk"),
    (22, 0, 0, 0, 0, 0, "", "", "", 0, 0, "Missions with a skull are harder.", "",
     "NPC_GIRL_SPEAK_5_ON_WORLDMAP NPC talk"),
    (23, 21, 1, 0, 0, 0, "T", "B", "B", 0, 0, "Tap the mission.", "finger", "MISSION_2_HINT"),
    (24, 22, 1, 0, 0, 0, "T", "B", "B", 0, 0, "Start it.", "finger", "CONFIRM_GO_TO_MISSION_2"),
    (25, 23, 1, 0, 0, 0, "T", "B", "B", 0, 0, "Fight!", "finger", "FIGHT_MISSION_2"),
    (26, 25, 0, 0, 0, 1, "T", "B", "B", 1, 1, "The battle is loading.", "", "LOAD_TO_MISSION_2"),
    (27, 33, 1, 0, 0, 0, "T", "B", "B", 0, 1, "Turn around: they come from behind too.", "finger",
     "TURN_AROUND_BUTTON_HINT"),
    (28, 0, 0, 0, 0, 0, "", "", "", 0, 0, "The casino gives a free spin every day.", "",
     "NPC_GIRL_SPEAK_6_ON_WORLDMAP NPC talk"),
    (29, 24, 1, 0, 0, 0, "T", "B", "B", 0, 0, "Open your gift.", "finger", "CASINO_HINT"),
    (30, 40, 1, 0, 0, 0, "T", "B", "B", 0, 0, "Spin the wheel.", "finger", "GOTO_CASINO"),
    (31, 0, 0, 0, 0, 0, "", "", "", 0, 0, "Gold buys the best guns.", "", "NPC_GIRL_SPEAK_7_ON_WORLDMAP NPC talk"),
    (32, 0, 0, 0, 0, 0, "", "", "", 0, 0, "Good luck out there!", "", "NPC_GIRL_SPEAK_8_ON_WORLDMAP NPC talk"),
]

INVITE = [
    (1, 0, 0, 0, 0, 0, "", "", "", 0, 0, "Fighting alone is hard. Ask your friends to join you.", "",
     "NPC talk"),
    (2, 101, 1, 0, 0, 0, "T", "B", "B", 0, 0, "Open the friends screen.", "finger", "FRIENDS_BUTTON_HINT"),
    (3, 102, 1, 0, 0, 1, "T", "B", "B", 0, 0, "Invite a friend: you both get gold.", "finger", "INVITE_HINT"),
]

SNIPER = [
    (1, 0, 0, 0, 0, 0, "", "", "", 0, 0, "This is a sniper post. Use the scope to hit them from far away.", "",
     "NPC talk"),
    (2, 211, 1, 0, 1, 0, "R", "B", "B", 0, 0, "Slide to zoom in.", "finger", "SCOPE_ZOOM_HINT"),
    (3, 212, 1, 0, 0, 1, "L", "B", "B", 0, 0, "Fire when the cross is on the head.", "finger", "SNIPER_SHOT_HINT"),
]


def table(rows):
    lines = [HEADER]
    for row in rows:
        lines.append("\t".join(str(cell) for cell in row))
    return "\n".join(lines) + "\n"


def node(name, components=None, children=None, position=(0.0, 0.0, 0.0), scale=None, active=True):
    o = {"name": name, "layer": 5, "transform": {"position": list(position)}}
    if scale:
        o["transform"]["scale"] = list(scale)
    if not active:
        o["active"] = False
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def sprite(name, w, h, depth):
    return {"type": "UISprite", "fields": {"spriteName": name, "width": w, "height": h, "depth": depth}}


def label(text, w, h, depth, size=24):
    return {"type": "UILabel", "fields": {"text": text, "fontSize": size, "width": w, "height": h, "depth": depth}}


def collider(w, h):
    return {"type": "UIBoxCollider", "fields": {"size": [w, h, 0]}}


def anchor(side, offset):
    """Keeps the object at a side or corner of the screen (UIAnchor's sides: 0 bottom-left,
    1 left, 5 right, 6 bottom-right, 7 bottom), `offset` units in from it."""
    return {"type": "UIAnchor", "fields": {"side": side, "pixelOffset": list(offset)}}


def message(target, function):
    return {"type": "UIButtonMessage", "fields": {"target": target, "functionName": function}}


def tutorial_ui():
    manager = "Manager"
    # The guide's name is the one the battle's panel switcher keeps.
    npc = node("-1NPCGirl", [{"type": "UIPanel", "fields": {"depth": 300}}], [
        # A tap on the lower half of the screen while the guide talks goes to the talk; the map's
        # buttons above it (on a 4:3 tablet the pack button comes down to y 120) keep their taps.
        # The talk keeps to the screen's foot, the guide to its bottom-left corner and the skip and
        # auto buttons to its bottom-right one, on a screen taller than 16:9 (16:10) as on 16:9.
        # The talk's panel and its tap area span the screen's width, a wide phone's too.
        node("back", [sprite("npc_panel", 1280, 240, 1), anchor(7, (0.0, 120.0)),
                      {"type": "UIStretch", "fields": {"style": 1}}], [
            node("backTran", [collider(4000, 600), message(manager, "NPCClick")], position=(0.0, -60.0, 0.0)),
        ], position=(0.0, -240.0, 0.0)),
        node("Guide", [sprite("npc_girl", 220, 300, 2), anchor(0, (120.0, 150.0))], position=(-520.0, -210.0, 0.0)),
        # The talk takes the screen's width but the guide's corner and the buttons' margin: 820
        # wide on 16:9, narrower on a 4:3 tablet, where it kept 820 and ran over the guide.
        node("Speech", [label("", 820, 160, 4), {"type": "TweenTextMatrix", "fields": {
            "speed": 10, "numTextEff": 5, "label": "-1NPCGirl/Speech"}}, anchor(7, (80.0, 120.0)),
                        {"type": "UIStretch", "fields": {"style": 1, "borderPadding": [230, 0]}}],
             position=(80.0, -240.0, 0.0)),
        node("skipBtn", [sprite("btn_skip", 160, 60, 5), collider(160, 60), message(manager, "SkipTutorial"),
                         anchor(6, (-100.0, 210.0))],
             [node("Label", [label("SKIP", 140, 40, 6)])], position=(540.0, -150.0, 0.0)),
        node("AutoPlay", [sprite("btn_auto", 160, 60, 5), collider(160, 60), message(manager, "AutoPlay"),
                          anchor(6, (-100.0, 290.0))],
             [node("Label", [label("AUTO", 140, 40, 6)])], position=(540.0, -70.0, 0.0)),
    ], active=False)
    # The AR mode's guide: the map shows it when the player enters the AR portal; its speech
    # bubble introduces the mode, then leads to the AR mission (a tap on it, or by itself later).
    npc_ar = node("NpcAR", [{"type": "UIPanel", "fields": {"depth": 300}},
                            {"type": "NPCTextController", "fields": {"uiLabel": "NpcAR/Speech"}}], [
        node("Back", [sprite("npc_panel", 900, 200, 1), collider(900, 200), message("NpcAR", "NPC_OnClick")],
             position=(120.0, -250.0, 0.0)),
        node("Pic", [sprite("npc_girl", 220, 300, 2)], position=(-460.0, -210.0, 0.0)),
        node("Speech", [label("", 780, 150, 4)], position=(140.0, -250.0, 0.0)),
    ], active=False)
    lock = node("LockAllControl", [{"type": "UIPanel", "fields": {"depth": 290}}, collider(4000, 4000)],
                active=False)
    return node("Tutorial", children=[
        node("Manager", [{"type": "KTutorialManager", "fields": {"effText": "-1NPCGirl/Speech"}}]),
        node("CutsceneManager", [{"type": "KCutsceneManager"}]),
        npc,
        npc_ar,
        lock,
        node("TrailEffect", [{"type": "SpawnPool", "fields": {"poolName": "TrailEffect"}}]),
        node("TouchAction", [{"type": "UIPanel", "fields": {"depth": 310}}, collider(4000, 4000),
                             {"type": "KTouchAction", "fields": {"txt": "TouchAction/Label"}}],
             [node("Label", [label("Touch to continue", 600, 60, 2)])], position=(0.0, 1000.0, -800.0),
             active=False),
    ])


def strips(root):
    out = []
    for name in ("OverTop", "OverBot", "OverLeft", "OverRight"):
        out.append(node(name, [sprite("mask_dark", 1, 1, 1), collider(1, 1), message("", "OnClick")]))
    return out


def node_pointer():
    root = "TutorialNodeOB"
    return node(root, [{"type": "UIPanel", "fields": {"depth": 280}}, {"type": "TutorialNodeOB", "fields": {
        "lbTip": "All/Tip", "lbTouchToContinue": "All/TouchToContinue",
        "spImange": "All/Finger/Sprite", "goImange": "All/Finger",
        "spOverTop": "Colliders/OverTop", "spOverBot": "Colliders/OverBot",
        "spOverLef": "Colliders/OverLeft", "spOverRig": "Colliders/OverRight",
        "allGo": "All", "allCollider": "Colliders", "btnNext": "All/BtnNext",
        "over": "All/Over", "mycamera": "Camera"}}], [
        node("All", children=[
            node("Tip", [label("", 420, 90, 6)]),
            node("TouchToContinue", [label("Touch to continue", 360, 40, 6)], active=False),
            node("Finger", children=[node("Sprite", [sprite("finger", 64, 64, 7)])]),
            # The highlight grows over its target: the pointer scales it to the target's collider
            # (about w x h at this 2 x 2 size).
            node("Over", [sprite("highlight", 2, 2, 3), {"type": "TweenScale", "fields": {
                "from": [1, 1, 1], "to": [1, 1, 1], "duration": 0.5}}]),
            node("BtnNext", [sprite("btn_next", 120, 60, 8), collider(120, 60), message("", "NextClick")]),
        ]),
        node("Colliders", children=strips(root)),
        node("Camera", [{"type": "Camera", "fields": {"orthographic": True, "orthographicSize": 1.0,
                                                      "depth": 5}}]),
    ])


def assist_mask():
    root = "TutorialAssistNodeOB"
    return node(root, [{"type": "UIPanel", "fields": {"depth": 270}}, {"type": "TutorialNodeOB", "fields": {
        "spOverTop": "Colliders/OverTop", "spOverBot": "Colliders/OverBot",
        "spOverLef": "Colliders/OverLeft", "spOverRig": "Colliders/OverRight",
        "allCollider": "Colliders", "mycamera": "Camera"}}], [
        node("Colliders", children=[node(n, [sprite("mask_dark", 1, 1, 1)])
                                    for n in ("OverTop", "OverBot", "OverLeft", "OverRight")]),
        node("Camera", [{"type": "Camera", "fields": {"orthographic": True, "orthographicSize": 1.0,
                                                      "depth": 4}}]),
    ])


def write(path, text):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main():
    write("content/Config/Tutorial/ConfigTutorial.txt", table(FIRST))
    write("content/Config/Tutorial/ConfigTutorial2.txt", table(INVITE))
    write("content/Config/Tutorial/ConfigTutorialSniper.txt", table(SNIPER))
    for name, tree in (("Tutorial", tutorial_ui()), ("TutorialNodeOB", node_pointer()),
                       ("TutorialAssistNodeOB", assist_mask())):
        write(f"content/Prefab/UI/Tutorial/{name}.json", json.dumps(tree, indent=1) + "\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the battle scenes (content/Scenes/<Name>.json) and the crossbow target templates
(content/Prefab/Item/Target_*.json).

Every battle scene has the same frame, laid out around the player's stand points of
Config/Map/ConfigPlayerPosition (1 at (0, 0, -2), 2 at (3, 0, 1)):

- "Gameplay": the battle controller with its spawn areas "SpawnPoints/SpawnPoint<i>" (their x and z
  scale is the area's width and length), and in the AR scene its three smoke objects;
- "System" with the zombie pool "ZombiePoolManager";
- "TargetPositionZombie": the point the zombies walk to;
- "StandPoints/StandPoint<i>": the player's stand points;
- "Ground" (tag "Ground"), "Walls/Wall<i>" (tag "Wall") and "Props/Barrel" (tag "Iron"): the shot
  surfaces, as static box colliders; the ground carries the navigation surface, so the navigation
  mesh is built from these colliders;
- "Obstacles/Obstacle<i>": navigation obstacles between the spawn areas and the player;
- "Directional light", and "EF" or the subway's "TestEffect": the heavy effect a weak device drops.

Run from the repository root: python3 tools/gen_battle_scenes.py
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Scene name -> the heavy effect object the loader drops on a weak device (None: none).
SCENES = {
    "Hospital": None,
    "Bridge": "EF",
    "Prison": None,
    "Subway_Station": "TestEffect",
    "City_Corner": None,
    "Slum": "EF",
    "ARMap01": "EF",
    "RailRoad": None,
    "ChinaTown": "EF",
    "ChinaTownView_2": "EF",
    "Biolab": "EF",
}

# Spawn areas: position, yaw, width, length. The mission tables use spawn points 0 to 3.
SPAWN_AREAS = [
    ((-8.0, 0.0, 24.0), 180.0, 4.0, 2.0),
    ((8.0, 0.0, 24.0), 180.0, 4.0, 2.0),
    ((0.0, 0.0, 30.0), 180.0, 6.0, 2.0),
    ((-14.0, 0.0, 14.0), 120.0, 2.0, 2.0),
    ((14.0, 0.0, 14.0), 240.0, 2.0, 2.0),
]
STAND_POINTS = [(0.0, 0.0, -2.0), (3.0, 0.0, 1.0)]


def obj(name, position=(0.0, 0.0, 0.0), rotation=None, scale=None, tag=None, components=None, children=None,
        active=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if active is not None:
        o["active"] = active
    t = {"position": list(position)}
    if rotation is not None:
        t["rotation"] = list(rotation)
    if scale is not None:
        t["scale"] = list(scale)
    o["transform"] = t
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def box(size, center=(0.0, 0.0, 0.0)):
    return {"type": "BoxCollider", "fields": {"size": list(size), "center": list(center)}}


def scene(name, heavy):
    spawn_children = []
    for i, (pos, yaw, width, length) in enumerate(SPAWN_AREAS):
        spawn_children.append(obj(f"SpawnPoint{i}", pos, (0.0, yaw, 0.0), (width, 1.0, length)))
    gameplay_fields = {"zombieSpawnPoints": [f"Gameplay/SpawnPoints/SpawnPoint{i}" for i in range(len(SPAWN_AREAS))]}
    gameplay_children = [obj("SpawnPoints", children=spawn_children)]
    if name == "ARMap01":
        for i in (1, 2, 3):
            gameplay_children.append(
                obj(f"Smoke{i}", (0.0, 0.0, 24.0 + i), active=False,
                    components=[{"type": "ParticleSystem", "fields": {"loop": True}}]))
            gameplay_fields[f"Smoke{i}"] = f"Gameplay/Smoke{i}"
    objects = [
        obj("Gameplay", components=[{"type": "Gameplay", "fields": gameplay_fields}], children=gameplay_children),
        obj("System", children=[obj("ZombiePoolManager", components=[{"type": "ZombiePoolManager"}])]),
        obj("TargetPositionZombie", (0.0, 0.0, -2.0), components=[{"type": "TargetPositionZombie"}]),
        obj("StandPoints", children=[obj(f"StandPoint{i + 1}", p) for i, p in enumerate(STAND_POINTS)]),
        obj("Ground", (0.0, -0.5, 12.0), tag="Ground",
            components=[box((60.0, 1.0, 60.0)), {"type": "NavMeshSurface"}]),
        obj("Walls", children=[
            obj("Wall0", (-20.0, 2.5, 12.0), tag="Wall", components=[box((1.0, 5.0, 40.0))]),
            obj("Wall1", (20.0, 2.5, 12.0), tag="Wall", components=[box((1.0, 5.0, 40.0))]),
            obj("Wall2", (0.0, 2.5, 36.0), tag="Wall", components=[box((40.0, 5.0, 1.0))]),
        ]),
        obj("Props", children=[obj("Barrel", (-4.0, 0.6, 10.0), tag="Iron", components=[box((1.0, 1.2, 1.0))])]),
        obj("Obstacles", children=[
            obj("Obstacle0", (-3.0, 0.5, 16.0), components=[{"type": "NavMeshObstacle",
                                                            "fields": {"radius": 0.8, "height": 1.0}}]),
            obj("Obstacle1", (3.0, 0.5, 16.0), components=[{"type": "NavMeshObstacle",
                                                           "fields": {"radius": 0.8, "height": 1.0}}]),
        ]),
        obj("Directional light", (0.0, 10.0, 0.0), (50.0, -30.0, 0.0)),
    ]
    if heavy:
        objects.append(obj(heavy, (0.0, 0.0, 20.0)))
    controllers = []
    for controller, prefab in (("PauseGameUIController", "PauseGameUI"), ("ComboController", "Combo"),
                               ("PlayerBehitController", "PlayerBehit"), ("BuyArrowUIController", "BuyArrowUI")):
        controllers.append(obj(controller, components=[{"type": controller, "fields": {
            "PrefabPath": "Prefab/Battle/", "PrefabName": prefab, "autoDestroyOnLoad": True}}]))
    controllers += hud_controllers()
    objects.append(obj("BattleScreens", children=controllers))
    return {"name": name, "objects": objects}


def hud_controllers():
    """The battle HUD's screen controllers: the battle screen, the radar, the shot popups, the endless
    wave banner and the developer zombie-quality dialog."""
    return [obj(controller, components=[{"type": controller, "fields": {
        "PrefabPath": path, "PrefabName": prefab, "autoDestroyOnLoad": True}}])
        for controller, path, prefab in (("MainUIController", "Prefab/UI/HUD/", "MainUI"),
                                         ("RadaController", "Prefab/UI/HUD/", "Rada"),
                                         ("ShotPopupController", "Prefab/Battle/", "ShotPopup"),
                                         ("GuiWaveCompletedController", "Prefab/UI/HUD/", "GuiWaveCompleted"),
                                         ("GuiSpawnZombieController", "Prefab/UI/HUD/", "GuiSpawnZombie"))]


def target(name, size):
    return {
        "name": name,
        "components": [{"type": "TargetObject"}, box(size)],
    }


def label(name, text, position=(0.0, 0.0, 0.0)):
    return {"name": name, "layer": 5, "transform": {"position": list(position)},
            "components": [{"type": "UILabel", "fields": {"text": text}}]}


def button(name, function, position, target=""):
    return {"name": name, "layer": 5, "transform": {"position": list(position)},
            "components": [{"type": "UISprite", "fields": {"spriteName": "button", "width": 200, "height": 60}},
                           {"type": "UIBoxCollider", "fields": {"size": [200, 60, 0]}},
                           {"type": "UIButtonMessage", "fields": {"target": target, "functionName": function}}]}


def screen(name, components, children, depth):
    return {"name": name, "layer": 5,
            "components": [{"type": "UIPanel", "fields": {"depth": depth}}] + components,
            "children": children}


def battle_templates():
    """The battle's screens: pause, combo, shot popups, hit marks, arrow dialog; and the equip screen."""
    yield "Prefab/Battle/PauseGameUI", screen("PauseGameUI", [{"type": "PauseGameUI", "fields": {
        "versionNumber": "Version", "buildNumber": "Build",
        "mainQuestItem": ["Quests/Quest0", "Quests/Quest1", "Quests/Quest2"]}}], [
        label("Version", "", (-300.0, -250.0, 0.0)), label("Build", "", (300.0, -250.0, 0.0)),
        {"name": "Quests", "layer": 5, "children": [label(f"Quest{i}", "", (0.0, 120.0 - 60.0 * i, 0.0))
                                                      for i in range(3)]},
        button("BtnResume", "OnResumeClick", (0.0, -60.0, 0.0)),
        button("BtnSetting", "OnSettingCLick", (0.0, -130.0, 0.0)),
        button("BtnExit", "OnExitClick", (0.0, -200.0, 0.0)),
    ], 220)
    yield "Prefab/Battle/Combo", screen("Combo", [{"type": "Combo", "fields": {
        "kills": "Kills", "plusGold": "Bonus/PlusGold", "textPlusGold": "Bonus/TextPlusGold", "backPlusGold": "Bonus",
        "target": "Target", "timeMove": 0.5, "timeCombo": 1.0}}], [
        label("Kills", "", (300.0, 150.0, 0.0)),
        {"name": "Bonus", "layer": 5, "transform": {"position": [-150.0, -13.3667, 0.0]},
         "children": [label("PlusGold", ""), label("TextPlusGold", "", (0.0, 30.0, 0.0))]},
        {"name": "Target", "layer": 5, "transform": {"position": [-400.0, 280.0, 0.0]}},
    ], 120)
    digits = [{"name": f"Digit{d}", "components": [{"type": "ParticleSystem", "fields": {"emissionCount": 0}}]}
              for d in range(11)]
    titles = [{"name": t, "components": [{"type": "ParticleSystem", "fields": {"emissionCount": 0}}]}
              for t in ("MegaKill", "MultiKill", "SubMoney", "SubGold", "AddMoney", "AddGold", "ShotOffHat",
                        "ShotOffShield")]
    kinds = [{"name": f"Kind{k}", "components": [{"type": "ParticleSystem", "fields": {"emissionCount": 0}}]}
             for k in range(22)]
    bonus = lambda n: {"name": n, "active": False, "layer": 5, "components": [{"type": "ShotPopupBonus",
                                                                              "fields": {"Amount": f"Templates/{n}/Amount"}}],
                       "children": [label("Amount", "")]}
    yield "Prefab/Battle/ShotPopup", screen("ShotPopup", [{"type": "ShotPopup", "fields": {
        "parNumControler": "Numbers", "ShotBonus": "Bonus",
        "listParticleSystem": [f"Kinds/Kind{k}" for k in range(22)],
        "HeadShot": "Templates/HeadShot", "ArmShot": "Templates/ArmShot", "LegShot": "Templates/LegShot",
        "BodyShot": "Templates/BodyShot"}}], [
        {"name": "Numbers", "components": [{"type": "ParNumControler", "fields": dict(
            {t["name"][0].lower() + t["name"][1:] if t["name"] not in ("ShotOffHat", "ShotOffShield")
             else t["name"].lower(): "Numbers/" + t["name"] for t in titles},
            numParticles=[f"Numbers/Digit{d}" for d in range(11)])}], "children": titles + digits},
        {"name": "Bonus", "layer": 5},
        {"name": "Kinds", "children": kinds},
        {"name": "Templates", "children": [bonus(n) for n in ("HeadShot", "ArmShot", "LegShot", "BodyShot")]},
    ], 110)
    marks = [{"name": f"Par{i}", "components": [{"type": "ParticleSystem", "fields": {"emissionCount": 1}}]}
             for i in (1, 2, 3)]
    anchors = [{"name": n, "layer": 5, "transform": {"position": list(p)}} for n, p in
               (("Bottom", (0.0, -300.0, 0.0)), ("Left", (-500.0, 0.0, 0.0)), ("Right", (500.0, 0.0, 0.0)),
                ("Top", (0.0, 300.0, 0.0)), ("Center", (0.0, 0.0, 0.0)))]
    yield "Prefab/Battle/PlayerBehit", screen("PlayerBehit", [{"type": "PlayerBehit", "fields": {
        "transBottom": "Bottom", "transLeft": "Left", "transRight": "Right", "transTop": "Top",
        "transCenter": "Center", "par1": "Par1", "par2": "Par2", "par3": "Par3"}}], anchors + marks, 100)
    yield "Prefab/Battle/BuyArrowUI", screen("BuyArrowUI", [{"type": "BuyArrowUI", "fields": {
        "go_convertTicket": "Convert", "go_buyTicket": "Buy", "lbl_title": "Title", "lbl_content": "Content",
        "lbl_ticketInfo": "Convert/TicketInfo", "lbl_price": "Buy/Price", "lbl_amount": "Buy/Amount"}}], [
        label("Title", "", (0.0, 150.0, 0.0)), label("Content", "", (0.0, 80.0, 0.0)),
        {"name": "Convert", "layer": 5, "children": [label("TicketInfo", "", (0.0, 0.0, 0.0))]},
        {"name": "Buy", "layer": 5, "children": [label("Price", "", (-60.0, 0.0, 0.0)),
                                                 label("Amount", "", (60.0, 0.0, 0.0))]},
        button("BtnOK", "BtnClick_OK", (-120.0, -120.0, 0.0)),
        button("BtnCancel", "BtnClick_Cancel", (120.0, -120.0, 0.0)),
    ], 240)
    cells_e = [{"name": f"E{i}", "layer": 5, "transform": {"position": [-280.0 + 80.0 * i, -200.0, 0.0]},
                "components": [{"type": "EquippedBoostControl", "fields": {"battleEquip": ""}},
                               {"type": "UIBoxCollider", "fields": {"size": [70, 70, 0]}},
                               {"type": "UIButtonMessage", "fields": {"target": f"Boosts/E{i}",
                                                                      "functionName": "OnClick"}}]}
               for i in range(8)]
    cells_i = [{"name": f"I{i}", "layer": 5, "transform": {"position": [-280.0 + 80.0 * i, -290.0, 0.0]},
                "components": [{"type": "BoostItemID"}]} for i in range(8)]
    warning = {"name": "Warning", "active": False, "layer": 5,
               "components": [{"type": "EnterBattleWarning", "fields": {
                   "lbTitle": "Warning/Title", "lbCaption": "Warning/Caption", "lbYes": "Warning/BtnYes/Label",
                   "lbNo": "Warning/BtnNo/Label"}}],
               "children": [label("Title", ""), label("Caption", "", (0.0, -40.0, 0.0)),
                            dict(button("BtnYes", "OnBtnYes", (-120.0, -120.0, 0.0), "Warning"),
                                 children=[label("Label", "")]),
                            dict(button("BtnNo", "OnBtnNo", (120.0, -120.0, 0.0), "Warning"),
                                 children=[label("Label", "")]),
                            button("BtnBack", "OnBtnBack", (250.0, 150.0, 0.0), "Warning")]}
    slot = lambda n, x: {"name": n, "layer": 5, "transform": {"position": [x, 100.0, 0.0]},
                         "children": [label("Name", ""), label("Bullets", "", (0.0, -40.0, 0.0)),
                                      label("Level", "", (60.0, -80.0, 0.0)), label("X", "", (40.0, -80.0, 0.0)),
                                      {"name": "StarBack", "layer": 5},
                                      {"name": "Stars", "layer": 5, "children": [
                                          {"name": f"Star{i}", "layer": 5} for i in range(3)]}]}
    yield "Prefab/Equip/BattleEquip", screen("BattleEquip", [{"type": "BattleEquip", "fields": {
        "posShowGun1": "Gun1", "posShowGun2": "Gun2", "namelbGun1": "Gun1/Name", "namelbGun2": "Gun2/Name",
        "bulletlbNum1": "Gun1/Bullets", "bulletlbNum2": "Gun2/Bullets", "countStar1Add": "Gun1/Level",
        "countStar2Add": "Gun2/Level", "txtX1": "Gun1/X", "txtX2": "Gun2/X", "goStarD1": "Gun1/StarBack",
        "goStarD2": "Gun2/StarBack", "arrStarA1": [f"Gun1/Stars/Star{i}" for i in range(3)],
        "arrStarA2": [f"Gun2/Stars/Star{i}" for i in range(3)], "numlbGre": "Grenades", "numlbAid": "AidKits",
        "numlbArmorLevel": "Armor/Level", "numlbArmorHP": "Armor/HP", "goArmorLock": "Armor/Lock",
        "lbUnlockAmmor": "Armor/Lock/Unlock", "arrEBoostCtrl": [f"Boosts/E{i}" for i in range(8)],
        "arrIBoostCtrl": [f"Inventory/I{i}" for i in range(8)], "countEBoost": 8, "countIBoost": 8,
        "lbNameBoost": "BoostName", "lbDetailBoost": "BoostDetail", "battleWarning": "Warning",
        "hintDialog": "Hint", "waitingObj": "Glove/Waiting", "errorObj": "Glove/Error",
        "controlGloveSkin": "GlovePanel", "posShowItem": "Items"}}], [
        slot("Gun1", -250.0), slot("Gun2", 250.0),
        label("Grenades", "0", (-100.0, -20.0, 0.0)), label("AidKits", "0", (100.0, -20.0, 0.0)),
        {"name": "Armor", "layer": 5, "children": [label("Level", ""), label("HP", "", (0.0, -30.0, 0.0)),
                                                   {"name": "Lock", "layer": 5,
                                                    "children": [label("Unlock", "")]}]},
        {"name": "Boosts", "layer": 5, "children": cells_e},
        {"name": "Inventory", "layer": 5, "children": cells_i},
        label("BoostName", "", (0.0, -340.0, 0.0)), label("BoostDetail", "", (0.0, -370.0, 0.0)),
        warning,
        {"name": "Hint", "active": False, "layer": 5},
        {"name": "Glove", "layer": 5, "children": [{"name": "Waiting", "layer": 5}, {"name": "Error", "layer": 5}]},
        {"name": "GlovePanel", "active": False, "layer": 5},
        {"name": "Items", "layer": 5},
        button("BtnPlay", "OnPlayClick", (400.0, -300.0, 0.0)),
        button("BtnClose", "OnCloseClick", (450.0, 300.0, 0.0)),
        button("BtnSwitch", "OnSwitchGunClick", (0.0, 100.0, 0.0)),
    ], 200)


def write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=2)
        f.write("\n")


def main():
    for name, heavy in SCENES.items():
        write(f"content/Scenes/{name}.json", scene(name, heavy))
    for path, data in battle_templates():
        write(f"content/{path}.json", data)
    for name, size in (("Target_Wood", (1.0, 1.0, 0.1)), ("Target_Metal", (0.8, 0.8, 0.1)),
                       ("Target_Gold", (0.5, 0.5, 0.1)), ("Target_Bullseye", (1.2, 1.2, 0.1))):
        write(f"content/Prefab/Item/{name}.json", target(name, size))


if __name__ == "__main__":
    main()

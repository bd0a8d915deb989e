#!/usr/bin/env python3
"""Writes the battle scenes (content/Scenes/<Name>.json) and the crossbow target templates
(content/Prefab/Item/Target_*.json).

Every battle scene has the same frame, laid out around the player's stand points of
Config/Map/ConfigPlayerPosition (1 at (0, 0, -2), 2 at (3, 0, 1)):

- "Gameplay": the battle controller with its spawn areas "SpawnPoints/SpawnPoint<i>" (their x and z
  scale is the area's width and length; each a ZombiePlacement), and in the AR scene its three smoke objects;
- "System" with the zombie pool "ZombiePoolManager" (its "Zombie" spawn pool) and the walkers'
  path explorers' pool "ExplorerPool";
- "TargetPositionZombie": the point the zombies walk to;
- "StandPoints/StandPoint<i>": the player's stand points, and "PositionCharaterStand" the 3 x 3 grid
  of points the player steps between round the first of them;
- "Ground" (tag "Ground"), "Walls/Wall<i>" (tag "Wall") and "Props/Barrel" (tag "Iron"): the shot
  surfaces, as static box colliders on the ground layer (14) (the crawlers' girders, overhead,
  stay on the default one); the ground carries the navigation surface, so the navigation mesh is
  built from these colliders;
- "Obstacles/Obstacle<i>": navigation obstacles between the spawn areas and the player;
- "Directional light", and "EF" or the subway's "TestEffect": the heavy effect a weak device drops;
- "BattleFx": the battle's presentation (Prefab/Battle/BattleFx), and ControlEffectObject on the ground,
  the walls and the props with their surface kinds;
- "Barriers" (SCENE_BARRIERS: fences, doors, prison doors and shutters on the way out of a spawn
  area, tagged "fence" by their components) and "BreakableProps" (SCENE_PROPS: windows, tubes and
  the train door), "Dressing" (height zone, position-bound crates, animated and effect dressing) and
  "FlashLight" (the muzzle-flash light) with "EnvFlash/Env_Particles" (the scene flash) and
  "LuckyGiftRoutes" (the lucky-gift routes, their target pool and templates) and "DummyTargets"
  (the dummy-target paths and the boss ring), in every scene but the AR one; the Queen's root holds its
  rope;
- "ARScore" (the AR score counter) and "AR Camera" in the AR scene;
- "BattleScreens/CaptureUIController": the screenshot-capture screen (Prefab/Battle/CaptureUI);
- "CutScene" in the scenes of CUT_SCENES: the cut-scene manager with its scenarios of camera elements,
  actors, prop actions, routes and sounds; "BattleScreens/CutSceneUIController" shows its overlay.

It also writes the camera-move clips (content/Clips/Camera/, content/Clips/CutScene/), the
dressing's clips (content/Clips/Scene/) and effects (Prefab/Battle/Scene/), the cut-scene
overlay (Prefab/Battle/CutSceneUI) and the cut-scene actor (Prefab/Battle/CutScene/ZombieActor).

Run from the repository root: python3 tools/gen_battle_scenes.py
"""
import json
import math
import os

# Stretched to the whole screen, whatever its shape.
FULL_SCREEN = {"type": "UIStretch", "fields": {"style": 3}}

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
# Metres between neighbouring points of the stand-point grid "PositionCharaterStand".
STAND_STEP = 1.5
# The scenes that open with a cut scene.
CUT_SCENES = ("Hospital", "Prison", "City_Corner")
# Surface kinds of ControlEffectObject (EffectType): wall 1, ground 2, iron 3.
# The shot surfaces' physics layer (KLayer Ground): the shots that miss a zombie, the fire
# ability's aim and a zombie's cover behind a wall are all cast against it.
SURFACE_LAYER = 14
# The movable and shootable things' layer (KLayer DynamicObject): the lucky gifts.
DYNAMIC_LAYER = 10
SURFACE_WALL, SURFACE_GROUND, SURFACE_IRON = 1, 2, 3


def obj(name, position=(0.0, 0.0, 0.0), rotation=None, scale=None, tag=None, components=None, children=None,
        active=None, layer=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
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


def surface(kind):
    return {"type": "ControlEffectObject", "fields": {"effectType": kind}}


def stand_grid():
    """The player's 3 x 3 grid of stand points round the first stand point: line 0 is the front,
    column 0 the left; the default stand (line 1, column 1) is the stand point itself."""
    cx, cy, cz = STAND_POINTS[0]
    points = []
    for line in range(3):
        for colum in range(3):
            points.append(obj(f"Stand{line * 3 + colum}", (cx + (colum - 1) * STAND_STEP, cy, cz + (1 - line) * STAND_STEP)))
    return obj("PositionCharaterStand", components=[{"type": "PointStandOnScene", "fields": {
        "arrPointStand": [f"PositionCharaterStand/Stand{i}" for i in range(9)],
        "pointStandDefault": "PositionCharaterStand/Stand4",
        "maxLine": 3, "maxColum": 3, "defaultLine": 1, "defaultColum": 1}}], children=points)


def scene(name, heavy):
    spawn_children = []
    for i, (pos, yaw, width, length) in enumerate(SPAWN_AREAS):
        spawn_children.append(obj(f"SpawnPoint{i}", pos, (0.0, yaw, 0.0), (width, 1.0, length)))
    gameplay_fields = {"zombieSpawnPoints": [f"Gameplay/SpawnPoints/SpawnPoint{i}" for i in range(len(SPAWN_AREAS))]}
    gameplay_children = [obj("SpawnPoints", children=spawn_children)]
    if name == "ARMap01":
        # The floor planes the plane detection reports, one every two seconds of battle.
        planes = [obj(f"Plane{i}", (x, 0.0, z)) for i, (x, z) in enumerate(((-6.0, 14.0), (6.0, 14.0),
                                                                             (0.0, 20.0)))]
        gameplay_children.append(obj("ARPlanes", components=[{"type": "ARPlaneDetection", "fields": {
            "planes": [f"Gameplay/ARPlanes/Plane{i}" for i in range(len(planes))], "detectSeconds": 2.0}}],
            children=planes))
        for i in (1, 2, 3):
            gameplay_children.append(
                obj(f"Smoke{i}", (0.0, 0.0, 24.0 + i), active=False,
                    components=[{"type": "ParticleSystem", "fields": {"loop": True}}]))
            gameplay_fields[f"Smoke{i}"] = f"Gameplay/Smoke{i}"
    objects = [
        obj("Gameplay", components=[{"type": "Gameplay", "fields": gameplay_fields}], children=gameplay_children),
        obj("System", children=[
            obj("ZombiePoolManager", components=[{"type": "ZombiePoolManager"}], children=[
                obj("Zombie", components=[{"type": "SpawnPool", "fields": {"poolName": "Zombie"}}])]),
            obj("ExplorerPool", components=[{"type": "SpawnPool", "fields": {"poolName": "Explorer"}}])]),
        obj("TargetPositionZombie", (0.0, 0.0, -2.0), components=[{"type": "TargetPositionZombie"}]),
        obj("StandPoints", children=[obj(f"StandPoint{i + 1}", p) for i, p in enumerate(STAND_POINTS)]),
        stand_grid(),
        obj("Ground", (0.0, -0.5, 12.0), tag="Ground", layer=SURFACE_LAYER,
            components=[box((60.0, 1.0, 60.0)), {"type": "NavMeshSurface"}, surface(SURFACE_GROUND)]),
        obj("Walls", children=[
            obj("Wall0", (-20.0, 2.5, 12.0), tag="Wall", layer=SURFACE_LAYER,
                components=[box((1.0, 5.0, 40.0)), surface(SURFACE_WALL)]),
            obj("Wall1", (20.0, 2.5, 12.0), tag="Wall", layer=SURFACE_LAYER,
                components=[box((1.0, 5.0, 40.0)), surface(SURFACE_WALL)]),
            obj("Wall2", (0.0, 2.5, 36.0), tag="Wall", layer=SURFACE_LAYER,
                components=[box((40.0, 5.0, 1.0)), surface(SURFACE_WALL)]),
        ]),
        # The barrel stands off the lines from the stand point to the scene objects' places
        # (Config/Map/ConfigEnvironmentPosition), which it would shield from the shots.
        obj("Props", children=[obj("Barrel", (-8.0, 0.6, 8.0), tag="Iron", layer=SURFACE_LAYER,
                                components=[box((1.0, 1.2, 1.0)), surface(SURFACE_IRON)])]),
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
    objects.append({"name": "BattleFx", "template": "Prefab/Battle/BattleFx"})
    screens = [("PauseGameUIController", "PauseGameUI"), ("ComboController", "Combo"),
               ("PlayerBehitController", "PlayerBehit"), ("BuyArrowUIController", "BuyArrowUI")]
    if name in CUT_SCENES:
        objects.append(cut_scene(name))
        screens.append(("CutSceneUIController", "CutSceneUI"))
    controllers = []
    for controller, prefab in screens:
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

def spline(name, points):
    """A route: a spline through its child nodes, sampled by its KRoute."""
    return obj(name, components=[{"type": "Spline"}, {"type": "KRoute"}],
               children=[obj(f"Node{i}", p) for i, p in enumerate(points)])


def cut_scene(scene_name):
    """The scene's cut scene: three scenarios of camera elements (simple moves, a route ride and a
    camera clip), three actors (one walks a route, one attacks the view, one pushes a window pane
    out), a door that swings open and a window that breaks, and scheduled sounds."""
    root = "CutScene"
    points = [  # name, position, Euler angles
        ("P0", (0.0, 6.0, 30.0), (20.0, 180.0, 0.0)), ("P1", (0.0, 3.0, 10.0), (10.0, 180.0, 0.0)),
        ("P2", (-12.0, 4.0, 20.0), (10.0, 120.0, 0.0)), ("P3", (-4.0, 2.5, 6.0), (5.0, 160.0, 0.0)),
        ("P4", (10.0, 5.0, 18.0), (15.0, 230.0, 0.0)), ("P5", (2.0, 2.0, 4.0), (5.0, 180.0, 0.0)),
    ]
    point_objs = [obj(n, p, r) for n, p, r in points]

    def simple(name, frm, to, move=6.0, rot=30.0, end_delay=0.5, black=True, move_delay=0.0, rot_delay=0.0):
        return obj(name, components=[{"type": "CutSceneElemSimple", "fields": {
            "From": f"{root}/Points/{frm}", "To": f"{root}/Points/{to}", "MoveSpeed": move, "RotSpeed": rot,
            "MoveDelay": move_delay, "RotateDelay": rot_delay, "EndSceneDelay": end_delay,
            "UseBlackScene": black}}])

    def ride(name, route, speed, brake=False, delay_black=0.0):
        return obj(name, components=[{"type": "CutSceneElemRoute", "fields": {
            "Route": f"{root}/Paths/{route}", "Speed": speed, "Rotate": True, "AutoBrake": brake,
            "DelayBlack": delay_black}}])

    def clip(name, anim, state, end_delay=0.5):
        return obj(name, components=[{"type": "CutSceneElemRouteAnim", "fields": {
            "Anim": anim, "Name": state, "EndSceneDelay": end_delay}}])

    scenarios = [
        [simple("Elem0", "P0", "P1"), ride("Elem1", "CamRoute0", 8.0, brake=True)],
        [simple("Elem0", "P2", "P3", rot=20.0, rot_delay=0.3),
         clip("Elem1", "Clips/CutScene/Cam_CutScene_Pan_0001", "CutScenePan")],
        [ride("Elem0", "CamRoute1", 6.0, delay_black=0.2), simple("Elem1", "P4", "P5", end_delay=1.0)],
    ]
    scenario_objs = [obj(f"Scenario{i}", children=elems) for i, elems in enumerate(scenarios)]
    scenario_fields = [{"Elements": [f"{root}/Scenario{i}/{e['name']}" for e in elems]}
                       for i, elems in enumerate(scenarios)]
    paths = [
        spline("CamRoute0", [(0.0, 3.0, 10.0), (-6.0, 3.5, 6.0), (-3.0, 2.5, 0.0), (0.0, 2.0, -2.0)]),
        spline("CamRoute1", [(12.0, 6.0, 26.0), (6.0, 4.0, 16.0), (2.0, 3.0, 8.0)]),
        spline("ZombiePath0", [(-8.0, 0.0, 24.0), (-6.0, 0.0, 18.0), (-3.0, 0.0, 12.0), (-1.0, 0.0, 6.0)]),
    ]
    actor = ["Prefab/Battle/CutScene/ZombieActor"]
    actions = [
        obj("Action0", (-8.0, 0.0, 24.0), (0.0, 180.0, 0.0), components=[{"type": "CutSceneAction", "fields": {
            "Route": f"{root}/Paths/ZombiePath0", "Speed": 1.5, "isLoopAnim": True, "ZombieCutscene": actor,
            "MoveType": 1, "ActionType": 0, "Anim": "Clips/Zombie_Walk", "Idle": "Clips/Zombie_Walk",
            "StartTime": 0.0, "EndTime": 9.0, "Sounds": [19, 20], "SoundTiming": [0.3, 2.0]}}]),
        obj("Action1", (2.0, 0.0, 6.0), (0.0, 200.0, 0.0), components=[{"type": "CutSceneAction", "fields": {
            "ZombieCutscene": actor, "MoveType": 0, "ActionType": 2, "StartActionTime": 0.5,
            "Anim": "Clips/Zombie_Attack", "StartTime": 2.0, "EndTime": 6.0, "Sounds": [9], "SoundTiming": [0.4]}}]),
        obj("Action2", (6.0, 0.0, 14.0), (0.0, 160.0, 0.0), components=[{"type": "CutSceneAction", "fields": {
            "ZombieCutscene": actor, "ActionType": 3, "StartActionTime": 0.8, "Anim": "Clips/Zombie_Attack",
            "ActionObject": f"{root}/Props/Window/Pane", "ForceDir": f"{root}/Props/Window/PushDir",
            "StartTime": 1.5, "EndTime": 7.0, "Sounds": [224], "SoundTiming": [0.8]}}]),
    ]
    props = [
        obj("Door", (-10.0, 1.2, 20.0)),
        obj("DoorOpen", components=[{"type": "CutSceneObjActionRotate", "fields": {
            "Obj": f"{root}/Props/Door", "from": [0.0, 0.0, 0.0], "to": [0.0, 95.0, 0.0], "duration": 1.5,
            "StartTime": 1.0, "isStoreOriginal": True}}]),
        obj("Window", (6.0, 1.5, 13.0), children=[
            obj("Pane", components=[box((1.2, 1.0, 0.05)), {"type": "Rigidbody", "fields": {"isKinematic": True}}]),
            obj("PushDir", (0.0, 0.0, 0.3), (0.0, 180.0, 0.0)),
        ]),
        obj("Shards", (6.0, 1.5, 13.0), active=False,
            components=[{"type": "ParticleSystem", "fields": {"emissionCount": 30}}]),
        obj("WindowBreak", components=[{"type": "CutSceneWindowBreak", "fields": {
            "Obj": f"{root}/Props/Window", "BrokenEffect": f"{root}/Props/Shards",
            "EffectDir": f"{root}/Props/Window/PushDir", "StartTime": 2.3, "isStoreOriginal": True}}]),
    ]
    manager = {"type": "CutSceneManager", "fields": {
        "Scenarios": scenario_fields,
        "ZombieActions": [f"{root}/Actors/Action{i}" for i in range(len(actions))],
        "ObjectAction": [f"{root}/Props/DoorOpen", f"{root}/Props/WindowBreak"],
        "Sounds": [{"soundid": 228, "time": 1.0}, {"soundid": 224, "time": 2.3}, {"soundid": 19, "time": 4.0}],
        "Path": [f"{root}/Paths/ZombiePath0"],
    }}
    return obj(root, components=[manager], children=[
        obj("Points", children=point_objs), obj("Paths", children=paths), obj("Actors", children=actions),
        obj("Props", children=props)] + scenario_objs)


# Camera moves: rotation sways of the battle camera ([time, x, y, z] Euler degrees), each ending at rest.
CAMERA_CLIPS = {
    "Z_Boss_0001_Attack_ThowStone_0001": (0.8, [(0.0, 0, 0, 0), (0.15, -4, 0, 0), (0.35, 3, 0, 1), (0.8, 0, 0, 0)]),
    "Z_Boss_0001_Attack_LHand_0001": (0.7, [(0.0, 0, 0, 0), (0.12, 2, -5, 4), (0.35, -1, 2, -2), (0.7, 0, 0, 0)]),
    "Z_Boss_0001_Attack_RHand_0001": (0.7, [(0.0, 0, 0, 0), (0.12, 2, 5, -4), (0.35, -1, -2, 2), (0.7, 0, 0, 0)]),
    "Cam_Z_Boss_0001_Die_0001": (1.5, [(0.0, 0, 0, 0), (0.3, -3, 0, 2), (0.8, 2, 0, -2), (1.5, 0, 0, 0)]),
    "CamThrowGrenade_0001": (0.6, [(0.0, 0, 0, 0), (0.1, -3, 1, 1), (0.25, 2, -1, -1), (0.6, 0, 0, 0)]),
    "Cam_PlayerLose_0001": (2.0, [(0.0, 0, 0, 0), (0.6, 20, 0, 10), (1.4, 40, 0, 25), (2.0, 45, 0, 30)]),
    "Cam_Guns_ManyBullet_Loop_0001": (0.2, [(0.0, 0, 0, 0), (0.05, -1, 0.5, 0), (0.1, 0, 0, 0),
                                            (0.15, -1, -0.5, 0), (0.2, 0, 0, 0)]),
    "Cam_ZBoss02_Idle_0002": (1.2, [(0.0, 0, 0, 0), (0.2, 1, 0, 2), (0.4, -1, 0, -2), (0.6, 1, 0, 2),
                                    (0.8, -1, 0, -2), (1.2, 0, 0, 0)]),
    "Cam_ZBoss02_Attack_0002": (0.8, [(0.0, 0, 0, 0), (0.2, -4, 2, 0), (0.4, 3, -1, 1), (0.8, 0, 0, 0)]),
    "Cam_ZBoss02_Attack_0001": (1.0, [(0.0, 0, 0, 0), (0.25, -6, 0, 3), (0.5, 4, 0, -3), (1.0, 0, 0, 0)]),
    "Cam_XM1014_Shoot_0001": (0.5, [(0.0, 0, 0, 0), (0.1, -2, 0, 0), (0.2, 1, 0, 0), (0.3, -2, 0, 0),
                                    (0.5, 0, 0, 0)]),
}


def camera_clips():
    for name, (length, keys) in CAMERA_CLIPS.items():
        wrap = "Loop" if name.endswith("_Loop_0001") else ("ClampForever" if name == "Cam_PlayerLose_0001"
                                                           else "Once")
        yield f"Clips/Camera/{name}", {"kind": "AnimationClip", "name": name, "length": length,
                                       "frameRate": 30, "wrapMode": wrap,
                                       "curves": [{"path": "", "rotation": [list(k) for k in keys]}]}
    # The cut scene's camera pan: the rig looks across the scene and back.
    yield "Clips/CutScene/Cam_CutScene_Pan_0001", {
        "kind": "AnimationClip", "name": "CutScenePan", "length": 3.0, "frameRate": 30, "wrapMode": "Once",
        "curves": [{"path": "", "rotation": [[0.0, 0, 0, 0], [1.0, 5, -30, 0], [2.0, 5, 30, 0], [3.0, 0, 0, 0]]}]}


def cut_scene_templates():
    # The overlay comes up with the battle's set-up, under the loading screen (305) and the new
    # zombies' preview (308) that stand in front of it until the cut scene starts.
    yield "Prefab/Battle/CutSceneUI", screen("CutSceneUI", [{"type": "CutSceneUIEvent", "fields": {
        "Black": "Black", "Skipbtn": "BtnSkip", "Transparent": "Transparent", "Discription": "Description",
        "txtSkip": "BtnSkip/TxtSkip"}}], [
        {"name": "Black", "layer": 5, "components": [{"type": "UISprite", "fields": {
            "spriteName": "black", "width": 1280, "height": 720, "color": [0, 0, 0, 0.6]}}, FULL_SCREEN]},
        {"name": "Transparent", "layer": 5, "components": [{"type": "UISprite", "fields": {
            "spriteName": "black", "width": 1280, "height": 720, "color": [0, 0, 0, 1]}}, FULL_SCREEN]},
        {"name": "Description", "layer": 5, "transform": {"position": [0.0, -280.0, 0.0]},
         "components": [{"type": "UILabel", "fields": {"text": ""}}, {"type": "TextTyper"}]},
        # The caption rides on its button, over its picture, wherever the button is kept.
        dict(kept_to(button("BtnSkip", "SkipCutScene", (520.0, 300.0, 0.0)), 4, (-120.0, -60.0)),
             children=[dict(label("TxtSkip", "SKIP"), components=[
                 {"type": "UILabel", "fields": {"text": "SKIP", "depth": 5, "fontSize": 22, "width": 180,
                                                "height": 30}}])]),
    ], 245)
    yield "Prefab/Battle/CutScene/ZombieActor", {
        "name": "ZombieActor",
        "components": [{"type": "Animation", "fields": {"playAutomatically": False}}, {"type": "ZombieCutscene"}],
        "children": [obj("Bip001", (0.0, 1.0, 0.0), children=[obj("Bip001 L Thigh"), obj("Bip001 R Thigh")])],
    }


def target(name, size):
    """A crossbow target: its body (which blinks before it leaves), its hit effect, a kinematic body
    that a destroying arrow knocks over. A bullseye target carries one mark per
    ring (yellow, red, blue, green), each as far from the centre as its ring's outer edge; past the
    last mark is white."""
    bullseye = name.startswith("Target_Bullseye")
    fields = {"goObject": "Body", "hitEffect": "HitEffect", "hitEffect_Particle": "HitEffect",
              "appeartype": 0, "destroytype": 0 if bullseye else 2}
    children = [
        {"name": "Body"},
        {"name": "HitEffect", "components": [{"type": "ParticleSystem", "fields": {
            "playOnEnable": False, "emissionCount": 8, "startLifetime": 0.4}}]},
    ]
    if bullseye:
        radius = size[0] / 2.0
        fields["marks"] = []
        for i, part in enumerate((0.15, 0.35, 0.6, 0.85)):
            mark = f"Mark{i}"
            fields["marks"].append(mark)
            children.append({"name": mark, "transform": {"position": [round(radius * part, 3), 0.0, 0.0]}})
    components = [{"type": "TargetObject", "fields": fields}, box(size)]
    if not bullseye:
        components.append({"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": True}})
    return {"name": name, "components": components, "children": children}


def label(name, text, position=(0.0, 0.0, 0.0), width=None):
    fields = {"text": text} if width is None else {"text": text, "width": width}
    return {"name": name, "layer": 5, "transform": {"position": list(position)},
            "components": [{"type": "UILabel", "fields": fields}]}


# The pictures of the equip screen's buttons (symbol and word, tools/gen_atlases.py draws them);
# the others are plain framed buttons under their labels.
BUTTON_SPRITES = {"BtnPlay": ("btn_start", 200, 70), "BtnClose": ("btn_close", 70, 70),
                  "ArrowLeft": ("arrow_left", 60, 60), "ArrowRight": ("arrow_right", 60, 60),
                  "BtnSwitch": ("btn_switch", 200, 60), "BtnBuyGrenades": ("btn_buy", 200, 60),
                  "BtnBuyAidKits": ("btn_buy", 200, 60), "BtnBuySkin": ("btn_skin", 200, 60),
                  "BtnUpgrade": ("btn_gold", 200, 60), "BtnRepair": ("btn_green", 200, 60),
                  "BtnYes": ("btn_ok", 200, 60), "BtnResume": ("btn_resume", 200, 60),
                  "BtnSetting": ("btn_settings", 200, 60), "BtnExit": ("btn_exit", 200, 60), "BtnNo": ("btn_cancel", 200, 60), "BtnBack": ("btn_back", 70, 70)}


def button(name, function, position, target=""):
    sprite, w, h = BUTTON_SPRITES.get(name, ("button", 200, 60))
    return {"name": name, "layer": 5, "transform": {"position": list(position)},
            "components": [{"type": "UISprite", "fields": {"spriteName": sprite, "width": w, "height": h}},
                           {"type": "UIBoxCollider", "fields": {"size": [w, h, 0]}},
                           {"type": "UIButtonMessage", "fields": {"target": target, "functionName": function}}]}


def kept_to(node, side, offset):
    """The node kept at a side of the screen (engine UIAnchor side number), `offset` from it: its
    16:9 place, and on a narrower screen still whole."""
    node = dict(node)
    node["components"] = list(node.get("components", [])) + [
        {"type": "UIAnchor", "fields": {"side": side, "pixelOffset": list(offset)}}]
    return node


def with_back(node):
    """The node's button also answers the back key (BackHWMine)."""
    node = dict(node)
    node["components"] = list(node.get("components", [])) + [{"type": "BackHWMine"}]
    return node


def armour_price(word):
    """An armour button's face: its word on the upper line, the cash picture and price under it."""
    caption = label("Caption", word, (0.0, 15.0, 0.0))
    caption["components"][0]["fields"].update({"fontSize": 18, "width": 180, "height": 24})
    price = label("Price", "0", (20.0, -11.0, 0.0))
    price["components"][0]["fields"].update({"fontSize": 22, "width": 120, "height": 28})
    return [caption, price, sprite_of("Money", "Icon_Money0", 32, 32, (-40.0, -11.0, 0.0))]


def sprite_of(name, sprite_name, width, height, position=(0.0, 0.0, 0.0)):
    return {"name": name, "layer": 5, "transform": {"position": list(position)},
            "components": [{"type": "UISprite", "fields": {"spriteName": sprite_name, "width": width,
                                                           "height": height}}]}


def quest_line(i):
    """A rank quest of the pause panel (GuiQuestItemSimple): its text, its count, a bar while it is
    under way and a mark once it is done."""
    # The text takes the panel's width left of its count, on one line or two, and shrinks to them.
    line = label(f"Quest{i}", "", (-50.0, 120.0 - 60.0 * i, 0.0))
    line["components"][0]["fields"].update({"width": 420, "height": 36})
    path = f"Quests/Quest{i}"
    line["components"].append({"type": "GuiQuestItemSimple", "fields": {
        "lbDes": path, "lbprogress": path + "/Count", "goFinished": path + "/Done", "Progress": path + "/Bar"}})
    line["children"] = [
        label("Count", "", (250.0, 0.0, 0.0)),
        {"name": "Done", "layer": 5, "active": False, "transform": {"position": [305.0, 0.0, 0.0]},
         "components": [{"type": "UISprite", "fields": {"spriteName": "icon_check", "width": 30, "height": 30}}]},
        {"name": "Bar", "layer": 5, "active": False, "transform": {"position": [0.0, -22.0, 0.0]},
         "components": [{"type": "UISprite", "fields": {"spriteName": "bar_bg", "width": 300, "height": 10}},
                        {"type": "UISlider", "fields": {"foregroundWidget": path + "/Bar/Fg"}}],
         "children": [{"name": "Fg", "layer": 5, "components": [{"type": "UISprite", "fields": {
             "spriteName": "bar_fg", "width": 300, "height": 10, "type": 3}}]}]},
    ]
    return line


def version_line(name, x):
    """The build's version or stamp, on one line inside the pause panel's bottom edge."""
    line = label(name, "", (x, -275.0, 0.0))
    line["components"][0]["fields"].update({"width": 280, "height": 24})
    return line


# The equip screen's main panel: what the glove viewer takes the place of, and what a 4:3 screen
# shows smaller (the screen's item panel, "Items"). The exit, the warning, the hint board and the
# glove viewer stand beside it.
EQUIP_MAIN_PANEL = ("Gun1", "Gun2", "Grenades", "AidKits", "IconGrenades", "IconAidKits", "BtnBuyGrenades",
                    "BtnBuyAidKits", "Armor", "Boosts", "Inventory", "BoostName", "BoostDetail", "Glove", "BtnPlay",
                    "BtnSwitch")


def main_panel_in_items(tree):
    """Moves the equip screen's main panel under its item panel, the paths that name its parts
    (the screen's fields, the cells' and buttons' own) following them."""
    def moved(path):
        return isinstance(path, str) and path.split("/")[0] in EQUIP_MAIN_PANEL

    def repath(node):
        for component in node.get("components", []):
            if component["type"] in ("UILabel", "UISprite"):
                continue
            fields = component.get("fields", {})
            for key, value in fields.items():
                if moved(value):
                    fields[key] = "Items/" + value
                elif isinstance(value, list):
                    fields[key] = ["Items/" + v if moved(v) else v for v in value]
        for child in node.get("children", []):
            repath(child)

    repath(tree)
    items = next(c for c in tree["children"] if c["name"] == "Items")
    items["children"] = [c for c in tree["children"] if c["name"] in EQUIP_MAIN_PANEL]
    tree["children"] = [c for c in tree["children"] if c["name"] not in EQUIP_MAIN_PANEL]
    return tree


def screen(name, components, children, depth):
    return {"name": name, "layer": 5,
            "components": [{"type": "UIPanel", "fields": {"depth": depth}}] + components,
            "children": children}


# The hint board's rows: each boost's name and what it does.
BOOST_HINTS = [("No limit bullet", "No need to buy bullet, forever!"), ("Never reload", "No need to reload in battle"),
               ("Damage +50%", "Add more damage in 1 battle"), ("Fire speed +30%", "Shoot faster in 1 battle"),
               ("Double gold", "Double all your cash earn"), ("Double critical", "X2 critical rate in 1 battle"),
               ("Never repair", "No need to repair gun anymore")]


def battle_templates():
    """The battle's screens: pause, combo, shot popups, hit marks, arrow dialog; and the equip screen."""
    yield "Prefab/Battle/PauseGameUI", screen("PauseGameUI", [{"type": "PauseGameUI", "fields": {
        "versionNumber": "Version", "buildNumber": "Build",
        "mainQuestItem": ["Quests/Quest0", "Quests/Quest1", "Quests/Quest2"]}}], [
        {"name": "Background", "layer": 5, "components": [
            {"type": "UISprite", "fields": {"spriteName": "black_overlay", "width": 1280, "height": 720, "depth": -6}},
            FULL_SCREEN],
         "children": [{"name": "Panel", "layer": 5, "transform": {"position": [0.0, -40.0, 0.0]}, "components": [
             {"type": "UISprite", "fields": {"spriteName": "popup_bg", "width": 600, "height": 520, "depth": -5}}]},
             label("Title", "PAUSED", (0.0, 180.0, 0.0))]},
        version_line("Version", -150.0), version_line("Build", 150.0),
        {"name": "Quests", "layer": 5, "children": [quest_line(i) for i in range(3)]},
        button("BtnResume", "OnResumeClick", (0.0, -60.0, 0.0)),
        button("BtnSetting", "OnSettingCLick", (0.0, -130.0, 0.0)),
        with_back(button("BtnExit", "OnExitClick", (0.0, -200.0, 0.0))),
        # Under the options (200), which its settings button opens over it, and the results a
        # battle that ends under the pause brings up; over the battle's HUD.
    ], 198)
    yield "Prefab/Battle/Combo", screen("Combo", [{"type": "Combo", "fields": {
        "kills": "Kills", "plusGold": "BonusLane/Bonus/PlusGold", "textPlusGold": "BonusLane/Bonus/TextPlusGold",
        "backPlusGold": "BonusLane/Bonus", "target": "BonusLane/Target", "timeMove": 0.5, "timeCombo": 1.0}}], [
        # The count over the combo's title: wide enough for the longest title on one line.
        label("Kills", "", (300.0, 150.0, 0.0), width=300),
        # The combo's bonus flies in to the target, stays a moment and flies back to its rest at
        # (-150, -13.37) in its lane: the lane stands so far left that the rest is off the widest
        # screen (780 out), where the bonus, which keeps its colour, waits for the next combo. The
        # amount is cash: its picture flies with it.
        {"name": "BonusLane", "layer": 5, "transform": {"position": [-900.0, 0.0, 0.0]}, "children": [
            {"name": "Bonus", "layer": 5, "transform": {"position": [-150.0, -13.3667, 0.0]},
             "children": [label("PlusGold", ""), label("TextPlusGold", "", (0.0, 30.0, 0.0)),
                          sprite_of("Cash", "icon_cash", 32, 32, (-40.0, 0.0, 0.0))]},
            {"name": "Target", "layer": 5, "transform": {"position": [500.0, 280.0, 0.0]}}]},
    ], 120)
    digits = [{"name": f"Digit{d}", "components": [{"type": "ParticleSystem", "fields": {"emissionCount": 0}}]}
              for d in range(11)]
    titles = [{"name": t, "components": [{"type": "ParticleSystem", "fields": {"emissionCount": 0}}]}
              for t in ("MegaKill", "MultiKill", "SubMoney", "SubGold", "AddMoney", "AddGold", "ShotOffHat",
                        "ShotOffShield")]
    # A copy of a kind's effect spawned into the hit pool goes back to it after a second.
    kinds = [{"name": f"Kind{k}", "components": [{"type": "ParticleSystem", "fields": {"emissionCount": 0}},
                                                 {"type": "AutoDespawn", "fields": {"timeAlive": 1.0}}]}
             for k in range(22)]
    # A bonus popup rises a little and goes at the end of its flight.
    bonus = lambda n: {"name": n, "active": False, "layer": 5, "components": [
                           {"type": "ShotPopupBonus", "fields": {"Amount": f"Templates/{n}/Amount"}},
                           {"type": "TweenPosition", "enabled": False,
                            "fields": {"from": [0, 0, 0], "to": [0, 60, 0], "duration": 0.8}}],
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
    # The boosts taken into the battle in a row under the grenades and aid kits, the owned ones under
    # them, and the armour in its own column left of the first gun, so no row runs into another.
    cells_e = [{"name": f"E{i}", "layer": 5, "transform": {"position": [-280.0 + 80.0 * i, -165.0, 0.0]},
                "components": [{"type": "EquippedBoostControl", "fields": {"battleEquip": ""}},
                               # The cell answers its own tap (a message passing the tap to the
                               # cell again would pass it for ever).
                               {"type": "UIBoxCollider", "fields": {"size": [70, 70, 0]}}]}
               for i in range(8)]
    cells_i = [{"name": f"I{i}", "layer": 5, "transform": {"position": [-280.0 + 80.0 * i, -250.0, 0.0]},
                "components": [{"type": "InventoryBoostControl", "fields": {
                                   "boostItem": i, "icon": f"Inventory/I{i}/Icon", "numlbBoost": f"Inventory/I{i}/Count",
                                   "iconX": f"Inventory/I{i}/X", "iconInfinity": f"Inventory/I{i}/Infinity",
                                   "lbTimeTrial": f"Inventory/I{i}/Trial", "battleEquip": ""}},
                               {"type": "BoostItemID", "fields": {"ItemID": i}},
                               {"type": "UIBoxCollider", "fields": {"size": [70, 70, 0]}},
                               {"type": "UIButtonMessage", "fields": {"target": f"Inventory/I{i}",
                                                                      "functionName": "InventoryClick"}}],
                "children": [sprite_of("Icon", f"Boost_{i}", 60, 60), label("Count", "0", (20.0, -20.0, 0.0)),
                             label("X", "x", (5.0, -20.0, 0.0)), sprite_of("Infinity", "Icon_Infinity", 30, 20),
                             label("Trial", "", (0.0, 30.0, 0.0))]} for i in range(8)]
    # The warning before a battle: a framed box over a dimmed equip screen, its title, the question
    # on two lines under it and the two answers side by side on plain buttons, each label inside
    # its own button (the answers' words change with the warning's form).
    def warning_text(name, position, size, width, height):
        node = label(name, "", position)
        node["components"][0]["fields"].update({"fontSize": size, "width": width, "height": height})
        return node

    def answer(name, function, x, picture):
        node = button(name, function, (x, -110.0, 0.0), "Warning")
        node["components"][0]["fields"].update({"spriteName": picture, "width": 240, "height": 64, "depth": 4})
        node["components"][1]["fields"]["size"] = [240, 64, 0]
        node["children"] = [warning_text("Label", (0.0, 0.0, 0.0), 22, 220, 44)]
        node["children"][0]["components"][0]["fields"]["depth"] = 5
        return node

    # Drawn and hit in this order: the dim under the box, the box under its texts and answers, so a
    # tap on an answer reaches it and any other tap stops at the dim.
    def at_depth(node, depth):
        node["components"][0]["fields"]["depth"] = depth
        return node

    warning = {"name": "Warning", "active": False, "layer": 5,
               "components": [{"type": "UIPanel", "fields": {"depth": 205}},
                              {"type": "EnterBattleWarning", "fields": {
                   "lbTitle": "Warning/Title", "lbCaption": "Warning/Caption", "lbYes": "Warning/BtnYes/Label",
                   "lbNo": "Warning/BtnNo/Label"}}],
               "children": [
                   dict(sprite_of("Dim", "black_overlay", 4000, 4000), components=sprite_of(
                       "Dim", "black_overlay", 4000, 4000)["components"] + [
                       {"type": "UIBoxCollider", "fields": {"size": [4000, 4000, 0]}}]),
                   at_depth(sprite_of("Box", "panel_frame", 640, 380), 1),
                   at_depth(warning_text("Title", (0.0, 135.0, 0.0), 30, 480, 44), 3),
                   at_depth(warning_text("Caption", (0.0, 40.0, 0.0), 24, 560, 96), 3),
                   answer("BtnYes", "OnBtnYes", -140.0, "btn_green"),
                   answer("BtnNo", "OnBtnNo", 140.0, "button"),
                   at_depth(with_back(button("BtnBack", "OnBtnBack", (285.0, 155.0, 0.0), "Warning")), 4)]}
    slot = lambda n, x: {"name": n, "layer": 5, "transform": {"position": [x, 100.0, 0.0]},
                         "children": [sprite_of("Icon", "", 200, 80, (0.0, 60.0, 0.0)),
                                      # The gun's wear: a bar and the damage it loses.
                                      {"name": "Wear", "layer": 5, "transform": {"position": [0.0, -110.0, 0.0]},
                                       "components": [
                                           {"type": "MyProgressBar", "fields": {"back": f"{n}/Wear/Back",
                                                                                 "fore": f"{n}/Wear/Fore"}},
                                           {"type": "OverHeatUIControl", "fields": {
                                               "myProgress": f"{n}/Wear", "lbPercentDecr": f"{n}/Wear/Loss"}}],
                                       "children": [sprite_of("Back", "bar_back", 160, 10),
                                                    sprite_of("Fore", "bar_fore", 160, 10),
                                                    label("Loss", "", (110.0, 0.0, 0.0))]},
                                      # Above the gun's picture, clear of it and of its name.
                                      dict(button("BtnBuySkin", "OnBuySkin1Click" if n == "Gun1" else "OnBuySkin2Click",
                                                  (0.0, 140.0, 0.0)), active=False),
                                      # The gun's name, as wide as its picture: a long name
                                      # ("Flamethrower") shrinks to fit.
                                      dict(label("Name", ""), components=[{"type": "UILabel", "fields": {
                                          "text": "", "width": 240, "height": 36}}]),
                                      label("Bullets", "", (0.0, -40.0, 0.0)),
                                      label("Level", "", (60.0, -80.0, 0.0)), label("X", "", (40.0, -80.0, 0.0)),
                                      {"name": "StarBack", "layer": 5},
                                      {"name": "Stars", "layer": 5, "children": [
                                          {"name": f"Star{i}", "layer": 5} for i in range(3)]}]}
    yield "Prefab/Equip/BattleEquip", main_panel_in_items(screen("BattleEquip", [{"type": "BattleEquip", "fields": {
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
        "controlGloveSkin": "GlovePanel", "posShowItem": "Items", "iconGun1": "Gun1/Icon", "iconGun2": "Gun2/Icon",
        "overHeat1": "Gun1/Wear", "overHeat2": "Gun2/Wear", "btnBuySkin1": "Gun1/BtnBuySkin",
        "btnBuySkin2": "Gun2/BtnBuySkin", "iconGre": "IconGrenades", "iconAid": "IconAidKits",
        "btnArmorRepair": "Armor/BtnRepair", "lbUpgradeAmmorPrice": "Armor/BtnUpgrade/Price",
        "lbRepairAmmorPrice": "Armor/BtnRepair/Price", "iconMoneyUpgrade": "Armor/BtnUpgrade/Money",
        "spIconArmor": "Armor/Icon", "promoUpgrade": "Armor/PromoUpgrade", "iconHand": "Glove/Icon",
        "bigInventoryBtnExit": "BtnClose", "PosShowItem": "Items", "bi_Skin_Name": "GlovePanel/Name",
        "bi_Skin_Hint": "GlovePanel/Hint", "bi_Skin_Detail": "GlovePanel/Detail",
        "bi_Skin_Arrow_Left": "GlovePanel/ArrowLeft", "bi_Skin_Arrow_Right": "GlovePanel/ArrowRight",
        "bi_Skin_Button_Use": "GlovePanel/BtnUse", "bi_Skin_Button_Get": "GlovePanel/BtnGet"}}], [
        # Taps beside the screen's buttons stop here instead of reaching the map's points under it,
        # and the map beside the screen (a wide phone's) dims.
        {"name": "0TouchBlocker", "layer": 5,
         "components": [{"type": "UISprite", "fields": {"spriteName": "black_overlay", "width": 4000, "height": 4000,
                                                        "depth": -6}},
                        {"type": "UIBoxCollider", "fields": {"size": [4000, 4000, 0]}}]},
        dict(sprite_of("Background", "popup_bg_big", 1240, 700), components=[
            {"type": "UISprite", "fields": {"spriteName": "popup_bg_big", "width": 1240, "height": 700, "depth": -5}}]),
        slot("Gun1", -250.0), slot("Gun2", 250.0),
        label("Grenades", "0", (-85.0, -15.0, 0.0)), label("AidKits", "0", (155.0, -15.0, 0.0)),
        sprite_of("IconGrenades", "ItemGra", 60, 60, (-135.0, -15.0, 0.0)),
        sprite_of("IconAidKits", "ItemAID", 60, 60, (105.0, -15.0, 0.0)),
        button("BtnBuyGrenades", "OnBuyGreClick", (-120.0, -70.0, 0.0)),
        button("BtnBuyAidKits", "OnBuyAidClick", (120.0, -70.0, 0.0)),
        {"name": "Armor", "layer": 5, "transform": {"position": [-480.0, -40.0, 0.0]}, "children": [
            sprite_of("Icon", "Icon_Armor", 80, 80, (0.0, 30.0, 0.0)), label("Level", "", (0.0, -25.0, 0.0)),
            label("HP", "", (0.0, -50.0, 0.0)),
            # The upgrade hint: a glow pulsing behind the upgrade button (drawn before it).
            dict(sprite_of("PromoUpgrade", "hl_1", 240, 110, (0.0, -100.0, 0.0)), active=False,
                 components=sprite_of("PromoUpgrade", "hl_1", 240, 110)["components"] + [
                     {"type": "TweenAlpha", "fields": {"from": 1.0, "to": 0.3, "duration": 0.6, "style": 2}}]),
            # Each button names what it does over its price in cash.
            dict(button("BtnUpgrade", "OnUpgradeClick", (0.0, -100.0, 0.0)),
                 children=armour_price("UPGRADE")),
            dict(button("BtnRepair", "OnRepairClick", (0.0, -170.0, 0.0)),
                 components=button("BtnRepair", "OnRepairClick", (0.0, -170.0, 0.0))["components"] +
                 [{"type": "UIButton", "fields": {}}],
                 children=armour_price("REPAIR")),
            # Until the armour is owned its cover hides the column's empty level, durability and
            # prices and takes their taps; the rank that opens it stands on the cover.
            {"name": "Lock", "layer": 5, "children": [
                {"name": "Cover", "layer": 5, "transform": {"position": [0.0, -55.0, 0.0]}, "components": [
                    {"type": "UISprite", "fields": {"spriteName": "panel_locked", "width": 200, "height": 310,
                                                    "depth": 1}},
                    {"type": "UIBoxCollider", "fields": {"size": [200, 310, 0]}}]},
                {"name": "Padlock", "layer": 5, "transform": {"position": [0.0, -60.0, 0.0]}, "components": [
                    {"type": "UISprite", "fields": {"spriteName": "icon_lock", "width": 56, "height": 56, "depth": 2}}]},
                dict(label("Unlock", "", (0.0, 40.0, 0.0)),
                     components=[{"type": "UILabel", "fields": {"text": "", "depth": 2, "width": 180, "height": 60}}])]}]},
        {"name": "Boosts", "layer": 5, "children": cells_e},
        {"name": "Inventory", "layer": 5, "children": cells_i},
        # The boost tapped in the row above: its name, and under it what it does, on one line each.
        dict(label("BoostName", "", (0.0, -296.0, 0.0)),
             components=[{"type": "UILabel", "fields": {"text": "", "fontSize": 20, "width": 500, "height": 26}}]),
        dict(label("BoostDetail", "", (0.0, -322.0, 0.0)),
             components=[{"type": "UILabel", "fields": {"text": "", "fontSize": 18, "width": 700, "height": 24}}]),
        warning,
        # The boosts' hint board: one row per boost, its name and its hint (BoostHint sets the case).
        {"name": "Hint", "active": False, "layer": 5, "children": [
            {"name": f"Row{i}", "layer": 5, "transform": {"position": [0.0, 150.0 - 50.0 * i, 0.0]},
             "components": [{"type": "BoostHint", "fields": {"Name": f"Hint/Row{i}/Name", "Hint": f"Hint/Row{i}/Hint"}}],
             "children": [label("Name", n, (-200.0, 0.0, 0.0)), label("Hint", h, (120.0, 0.0, 0.0))]}
            for i, (n, h) in enumerate(BOOST_HINTS)]},
        {"name": "Glove", "layer": 5, "transform": {"position": [0.0, 200.0, 0.0]}, "children": [
            dict(sprite_of("Icon", "", 100, 100), components=sprite_of("Icon", "", 100, 100)["components"] + [
                {"type": "UIBoxCollider", "fields": {"size": [100, 100, 0]}},
                {"type": "UIButtonMessage", "fields": {"target": "", "functionName": "OnHandClick"}}]),
            # While the glove's picture downloads: "Loading" with running dots.
            {"name": "Waiting", "active": False, "layer": 5, "children": [
                dict(label("Label", "Loading"), components=label("Label", "Loading")["components"] + [
                    {"type": "TextAnim", "fields": {"label": "Glove/Waiting/Label"}}])]},
            {"name": "Error", "active": False, "layer": 5}]},
        # The glove viewer (ControlGloveSkin): one glove at a time, a dot per listed glove.
        {"name": "GlovePanel", "active": False, "layer": 5, "components": [
            {"type": "ControlGloveSkin", "fields": {
                "Container": "GlovePanel/Container", "OriginalSkin": "GlovePanel/Container/Original",
                "Name": "GlovePanel/Name", "Hint": "GlovePanel/Hint", "Detail": "GlovePanel/Detail",
                "Pic": "GlovePanel/Pic", "errorObj": "GlovePanel/Error", "Dots": "GlovePanel/Dots",
                "Dot_Original": "GlovePanel/Dots/Dot", "Dot_HL": "GlovePanel/DotHL", "Btn_Use": "GlovePanel/BtnUse",
                "Btn_Get": "GlovePanel/BtnGet", "Btn_Del_Cheat": "GlovePanel/BtnDelCheat",
                "Btn_Get_Cheat": "GlovePanel/BtnGetCheat"}}], "children": [
            # Words 180 wide beside the picture, inside the screen on a 4:3 tablet too (x -390 and
            # 390 there).
            label("Name", "", (-420.0, 200.0, 0.0), 180), label("Hint", "", (420.0, 200.0, 0.0), 180),
            label("Detail", "", (-420.0, 100.0, 0.0), 180),
            dict(sprite_of("Pic", "", 200, 200, (0.0, 40.0, 0.0)), components=sprite_of("Pic", "", 200, 200)[
                "components"] + [{"type": "UIBoxCollider", "fields": {"size": [300, 240, 0]}}]),
            {"name": "Error", "active": False, "layer": 5, "children": [label("Text", "No connection")]},
            {"name": "Container", "layer": 5, "children": [{"name": "Original", "layer": 5}]},
            {"name": "Dots", "layer": 5, "transform": {"position": [-60.0, -120.0, 0.0]},
             "components": [{"type": "UIGrid", "fields": {"cellWidth": 24, "cellHeight": 24}}],
             "children": [sprite_of("Dot", "IconStarInvisible", 14, 14)]},
            sprite_of("DotHL", "IconStarAvailable", 16, 16, (-60.0, -120.0, 0.0)),
            button("ArrowLeft", "BtnPrev_OnClick", (-360.0, 0.0, 0.0), "GlovePanel"),
            button("ArrowRight", "BtnNext_OnClick", (360.0, 0.0, 0.0), "GlovePanel"),
            dict(button("BtnUse", "BtnUse_OnClick", (330.0, -150.0, 0.0), "GlovePanel"),
                 components=button("BtnUse", "BtnUse_OnClick", (330.0, -150.0, 0.0), "GlovePanel")["components"] +
                 [{"type": "UIButton", "fields": {}}], children=[label("Label", "USE")]),
            dict(button("BtnGet", "BtnGet_OnClick", (330.0, -220.0, 0.0), "GlovePanel"),
                 components=button("BtnGet", "BtnGet_OnClick", (330.0, -220.0, 0.0), "GlovePanel")["components"] +
                 [{"type": "UIButton", "fields": {}}], children=[label("Label", "GET")]),
            # The developer buttons: the glove viewer shows them only in a developer build.
            dict(button("BtnDelCheat", "BtnDel_Cheat_OnClick", (-330.0, -150.0, 0.0), "GlovePanel"), active=False,
                 components=button("BtnDelCheat", "BtnDel_Cheat_OnClick", (-330.0, -150.0, 0.0), "GlovePanel")[
                     "components"] + [{"type": "UIButton", "fields": {}}], children=[label("Label", "DEL")]),
            dict(button("BtnGetCheat", "BtnGet_Cheat_OnClick", (-330.0, -220.0, 0.0), "GlovePanel"), active=False,
                 components=button("BtnGetCheat", "BtnGet_Cheat_OnClick", (-330.0, -220.0, 0.0), "GlovePanel")[
                     "components"] + [{"type": "UIButton", "fields": {}}], children=[label("Label", "GET")])]},
        {"name": "Items", "layer": 5, "components": [
            {"type": "TweenScale", "fields": {"from": [0.9, 0.9, 1.0], "to": [1.0, 1.0, 1.0], "duration": 0.2,
                                              "tweenGroup": 1}}]},
        button("BtnPlay", "OnPlayClick", (470.0, -290.0, 0.0)),
        with_back(button("BtnClose", "OnCloseClick", (450.0, 300.0, 0.0))),
        button("BtnSwitch", "OnSwitchGunClick", (0.0, 100.0, 0.0)),
    ], 200))


# The first tutorial battle plays in the scene of the first easy mission: its hint nodes (the
# first tutorial's steps 4 to 10, by their idControl) sit where the HUD shows the controls they
# point at: the drag area, fire, buy bullets, reload, aid kit and grenade. Each keeps to the side
# of the screen its control keeps to (engine UIAnchor side: 0 bottom left, 1 left, 5 right,
# 6 bottom right, 8 the middle), as far from it as the control (tools/gen_hud.py), so that on a
# narrower screen it still lies over the control. Name, idControl, side, offset from the side (on
# the 1280 x 720 screen), size.
TUTORIAL_SCENE = "Hospital"
TUTORIAL_HINTS = [
    ("HintMove", 1, 8, (0.0, 0.0), (600, 400)),
    ("HintFire", 2, 5, (-100.0, -260.0), (160, 160)),
    ("HintAim", 3, 8, (0.0, 60.0), (200, 200)),
    ("HintBuyBullets", 4, 6, (-340.0, 110.0), (120, 80)),
    ("HintReload", 5, 5, (-220.0, -300.0), (120, 120)),
    ("HintAidKit", 6, 0, (100.0, 100.0), (120, 120)),
    ("HintGrenade", 7, 0, (210.0, 100.0), (120, 120)),
]


# The sniper tutorial runs in whichever scene holds the first sniper battle: every battle scene
# carries its two hint nodes, over the HUD's scope slider and fire button (its steps 2 and 3).
SNIPER_HINTS = [
    ("HintScopeZoom", 211, 1, (80.0, 0.0), (80, 400)),
    ("HintSniperShot", 212, 5, (-100.0, -260.0), (160, 160)),
]

# Where each side's offset starts on the 1280 x 720 screen, for the node's own place there.
SIDE_ORIGIN = {0: (-640.0, -360.0), 1: (-640.0, 0.0), 5: (640.0, 0.0), 6: (640.0, -360.0), 8: (0.0, 0.0)}


def hint_nodes(kind, hints):
    out = []
    for name, id_control, side, offset, (w, h) in hints:
        ox, oy = SIDE_ORIGIN[side]
        out.append(obj(name, (ox + offset[0], oy + offset[1], 0.0), components=[
            {"type": kind, "fields": {"idControl": id_control}},
            {"type": "UIBoxCollider", "fields": {"size": [w, h, 0]}},
            {"type": "UIAnchor", "fields": {"side": side, "pixelOffset": list(offset)}},
        ]))
    return out


def sniper_hints():
    return obj("SniperTutorialHints", children=hint_nodes("TutorialNodeSniper", SNIPER_HINTS))


def tutorial_hints():
    return obj("TutorialHints", children=hint_nodes("TutorialNode", TUTORIAL_HINTS))


# --- The zombie kinds' scene objects (the kinds' own part of this generator)

# The scene whose loader lays the Troll's routes.
TROLL_SCENE = "Prison"


def kind_route_points(height, end_z):
    """The points of each crawl route: from above its spawn area to above the ground in front of
    the stand."""
    out = []
    for pos, _yaw, _w, _l in SPAWN_AREAS:
        x, _, z = pos
        out.append([(x, height, z), (x * 0.6, height + 0.5, (z + end_z) / 2.0), (x * 0.2, height, end_z)])
    return out


def kind_routes(name, manager, height, end_z):
    """One route per spawn area (the spawn index picks the route)."""
    routes = [spline(f"Route{i}", points) for i, points in enumerate(kind_route_points(height, end_z))]
    return obj(name, components=[{"type": manager}], children=routes)


BEAM_SIZE = 0.3


def crawl_beams(height, end_z):
    """The girders the ceiling crawlers hang from: one straight beam along each leg of each crawl
    route, its underside on the route, so a crawler reads as clinging to it rather than hanging in
    the open sky (the arenas have no roof: flyers, the Queen and the lucky gifts use the air above)."""
    beams = []
    for r, points in enumerate(kind_route_points(height, end_z)):
        for k in range(len(points) - 1):
            (x0, y0, z0), (x1, y1, z1) = points[k], points[k + 1]
            dx, dy, dz = x1 - x0, y1 - y0, z1 - z0
            length = math.sqrt(dx * dx + dy * dy + dz * dz)
            yaw = math.degrees(math.atan2(dx, dz))
            pitch = -math.degrees(math.asin(dy / length))
            centre = ((x0 + x1) / 2.0, (y0 + y1) / 2.0 + BEAM_SIZE / 2.0, (z0 + z1) / 2.0)
            beams.append(obj(f"Beam{r}_{k}", tuple(round(c, 3) for c in centre),
                             (round(pitch, 3), round(yaw, 3), 0.0), tag="Wall",
                             components=[box((BEAM_SIZE, BEAM_SIZE, round(length + BEAM_SIZE, 3))),
                                         surface(SURFACE_WALL)]))
    return obj("CrawlBeams", children=beams)


# A bat hovers where its fly route ends: it attacks while the player is 2.5 to 3 units away, follows
# when farther and never changes its height after the route. So every fly route ends a little above
# the eye of the first stand point, 2.75 units from it, within the view's reach; the routes fan out
# by the side of the area they start from.
FLY_START_HEIGHT = 5.5
FLY_END_HEIGHT_ABOVE_EYE = 0.5
FLY_END_DISTANCE = 2.75
PLAYER_EYE_HEIGHT = 1.7  # the battle sets the player this high above its stand point


def fly_routes():
    """One fly route per spawn area (the row's position picks the route): from high above the area
    down to the hovering point in front of the stand."""
    sx, _, sz = STAND_POINTS[0]
    eye = PLAYER_EYE_HEIGHT
    lift = FLY_END_HEIGHT_ABOVE_EYE
    reach = math.sqrt(FLY_END_DISTANCE ** 2 - lift ** 2)
    routes = []
    for i, (pos, _yaw, _w, _l) in enumerate(SPAWN_AREAS):
        x, _, z = pos
        side = max(-35.0, min(35.0, math.degrees(math.atan2(x - sx, z - sz))))
        end = (round(sx + reach * math.sin(math.radians(side)), 3), eye + lift,
               round(sz + reach * math.cos(math.radians(side)), 3))
        start = (x, FLY_START_HEIGHT, z)
        mid = (round((x + end[0]) / 2.0, 3), FLY_START_HEIGHT - 1.0, round((z + end[2]) / 2.0, 3))
        routes.append(spline(f"Route{i}", [start, mid, end]))
    return obj("FlyRoutes", components=[{"type": "FlyRouteManager"}], children=routes)


def kind_scene_objects(name):
    """What the kinds find in every battle scene: the crawlers' ceiling routes, the flyers' routes,
    the Queen's root with its flight points, the Butcher's arena, and in the Troll's scene its two
    routes to the stand."""
    points = [(0.0, 8.0, 22.0), (-6.0, 5.0, 12.0), (6.0, 5.0, 12.0), (0.0, 6.0, 9.0)]
    arena = [(0.0, 0.0, 20.0), (-6.0, 0.0, 14.0), (6.0, 0.0, 14.0), (-3.0, 0.0, 8.0), (3.0, 0.0, 8.0)]
    objects = [
        kind_routes("CrawlRoutes", "CrawlRouteManager", 4.0, 2.0),
        crawl_beams(4.0, 2.0),
        fly_routes(),
        obj("queen_root", (0.0, 7.0, 18.0), components=[{"type": "QueenRootBase", "fields": {
            "flyBox": "queen_root/flyBox"}}],
            children=[obj("flyBox", children=[obj(f"Point{i}", (x, y - 7.0, z - 18.0))
                                              for i, (x, y, z) in enumerate(points)])]),
        obj("ButcherArena", components=[{"type": "ButcherPositionManager", "fields": {
            "AppearPos": "ButcherArena/Point0",
            "MovingCheckPoint": [f"ButcherArena/Point{i}" for i in range(len(arena))],
            "Target": "TargetPositionZombie"}}],
            children=[obj(f"Point{i}", p) for i, p in enumerate(arena)]),
    ]
    if name == TROLL_SCENE:
        objects.append(obj("TrollRoutes", components=[{"type": "TrollRouteManager"}], children=[
            spline("Route0", [(-8.0, 0.0, 24.0), (-5.0, 0.0, 12.0), (-1.0, 0.0, 2.0)]),
            spline("Route1", [(8.0, 0.0, 24.0), (5.0, 0.0, 12.0), (1.0, 0.0, 2.0)])]))
    return objects


# --- Barriers, breakable props and scene dressing (the scenes' own set pieces)

# Layer of the barriers (the obstacle layer of the layer masks).
OBSTACLE_LAYER = 11


def trigger_box(size, center=(0.0, 0.0, 0.0)):
    return {"type": "BoxCollider", "fields": {"size": list(size), "center": list(center), "isTrigger": True}}


def shake_tween(kind="TweenRotation", duration=0.08):
    """The hit shake of a barrier: a short ping-pong tween the barrier re-aims at every hit."""
    return {"type": kind, "fields": {"duration": duration, "style": 2}}


def layered(o, layer):
    o["layer"] = layer
    return o


def fence(path, position, width=5.0, hp=60):
    """A fence across the way out of a spawn area: it shakes under blows and falls toward the
    player once broken."""
    return layered(obj(path.split("/")[-1], position, components=[
        trigger_box((width, 2.0, 0.4)), shake_tween(),
        {"type": "ObstacleFence", "fields": {"HP": hp, "shakeeffect": path, "ForcePoint": f"{path}/ForcePoint",
                                             "TimeShake": 0.3}}],
        children=[obj("ForcePoint", (0.0, 0.8, 0.3), (0.0, 180.0, 0.0))]), OBSTACLE_LAYER)


def double_door(root, position, down_effect=1, hp=80):
    """Two door leaves that fall together: they swing open (1) or are knocked over (2)."""
    x, y, z = position
    leaves = []
    for side, dx, turn in (("DoorL", -1.25, -100.0), ("DoorR", 1.25, 100.0)):
        path, other = f"{root}/{side}", f"{root}/{'DoorR' if side == 'DoorL' else 'DoorL'}"
        leaves.append(layered(obj(side, (x + dx, y, z), components=[
            trigger_box((2.5, 2.4, 0.2)), {"type": "Rigidbody", "fields": {"isKinematic": True, "mass": 20.0}},
            shake_tween(),
            {"type": "ObstacleDoor", "fields": {
                "HP": hp, "shakeeffect": path, "ForcePoint": f"{path}/ForcePoint", "Force": 1000.0,
                "TimeShake": 0.3, "TimeOpen": 1.0, "ShakeDir": [0.0, 3.0, 0.0], "OpenRot": [0.0, turn, 0.0],
                "downEffect": down_effect, "otherDoor": other}}],
            children=[obj("ForcePoint", (0.0, 1.6, 0.2), (0.0, 180.0, 0.0))]), OBSTACLE_LAYER))
    return leaves


def prison_door(path, position, hp=100):
    """Bars that rattle under blows and slide aside once broken."""
    x, y, z = position
    return layered(obj(path.split("/")[-1], position, components=[
        trigger_box((5.0, 2.6, 0.3)), shake_tween("TweenPosition"),
        {"type": "ObstaclePrisonDoor", "fields": {
            "HP": hp, "shakeeffect": path, "moveDir": [0.04, 0.0, 0.0], "moveTarget": [x + 5.0, y, z],
            "TimeShake": 0.3, "TimeOpen": 1.5}}]), OBSTACLE_LAYER)


def scroll_door(path, position, hp=100):
    """A roll-up shutter: it rattles under blows and rolls up once broken."""
    x, y, z = position
    return layered(obj(path.split("/")[-1], position, components=[
        trigger_box((6.0, 3.0, 0.3)), shake_tween(),
        {"type": "TweenPosition", "fields": {"from": [x, y, z], "to": [x, y + 3.2, z], "duration": 1.2}},
        {"type": "ObstacleScrollDoor", "fields": {"HP": hp, "shakeeffect": path, "scrollup": path,
                                                  "TimeShake": 0.3}}]), OBSTACLE_LAYER)


def bursts(name, count, emission):
    return obj(name, children=[obj(f"Burst{i}", active=False, components=[
        {"type": "ParticleSystem", "fields": {"emissionCount": emission, "playOnEnable": False,
                                              "startLifetime": 1.0}}]) for i in range(count)])


def window(path, position, yaw=0.0):
    """A window pane on a zombie's way: it sways a little and shatters when a zombie comes through."""
    return obj(path.split("/")[-1], position, (0.0, yaw, 0.0), components=[
        trigger_box((3.0, 2.0, 0.3)),
        {"type": "ObjWindow", "fields": {"Obj": f"{path}/Glass", "EffectRoot": "BreakableProps/WindowShards",
                                         "moveDirection": [1.0, 0.0, 0.0], "speed": 0.0, "distance": 0.05}}],
        children=[obj("Glass")])


def tube(path, position):
    """A glass tank of poison water: it bursts half a second after a zombie touches it."""
    o = obj(path.split("/")[-1], position, tag="window", components=[
        trigger_box((1.2, 2.2, 1.2)),
        {"type": "ObjTube", "fields": {"Obj": f"{path}/Intact", "ShowObj": f"{path}/Broken",
                                       "EffectRoot": "BreakableProps/TubeShards", "PoisonWaterEffect": "BreakableProps/PoisonWater",
                                       "moveDirection": [0.0, 1.0, 0.0], "speed": 0.0, "distance": 0.03}}],
        children=[obj("Intact"), obj("Broken", active=False)])
    return o


def train_door(position):
    """The train's door: it rocks with the train until it is opened, when its two leaves slide apart."""
    x, y, z = position
    leaves = [obj(side, (x + dx, y, z), components=[{"type": "TweenPosition", "enabled": False, "fields": {
        "from": [x + dx, y, z], "to": [x + dx * 2.6, y, z], "duration": 0.8}}])
        for side, dx in (("TrainDoorLeafL", -0.6), ("TrainDoorLeafR", 0.6))]
    door = obj("TrainDoor", position, components=[{"type": "ObjTrainDoor", "fields": {
        "TweenDoor1": "BreakableProps/TrainDoorLeafL", "TweenDoor2": "BreakableProps/TrainDoorLeafR", "speed": 0.05,
        "distance": 0.02}}])
    return [door] + leaves


# Barriers by scene, each across the way out of one spawn area: (kind, spawn area).
SCENE_BARRIERS = {
    "Hospital": [("double_door", 1)],
    "Bridge": [("fence", 0), ("fence", 1)],
    "Prison": [("prison_door", 2)],
    "Subway_Station": [("scroll_door", 2)],
    "City_Corner": [("scroll_door", 2), ("fence", 0)],
    "Slum": [("fence", 0), ("knock_door", 1)],
    "RailRoad": [("fence", 1)],
    "ChinaTown": [("scroll_door", 2)],
    "ChinaTownView_2": [("fence", 0)],
    "Biolab": [("double_door", 1)],
}
# Breakable props by scene: windows and tubes on the way out of a spawn area, train doors.
SCENE_PROPS = {
    "Hospital": [("window", 3)], "Bridge": [("window", 4)], "Prison": [("window", 3)],
    "Subway_Station": [("train_door", None), ("window", 4)], "City_Corner": [("window", 4)],
    "Slum": [("window", 3)], "RailRoad": [("train_door", None), ("window", 3)], "ChinaTown": [("window", 4)],
    "ChinaTownView_2": [("window", 3)], "Biolab": [("tube", 3), ("tube", 4), ("window", 0)],
}


def in_front_of(area, distance):
    """A point on the way from a spawn area to the stand, `distance` from the area's centre."""
    (x, _, z), _yaw, _w, _l = SPAWN_AREAS[area]
    tx, _, tz = STAND_POINTS[0]
    length = math.hypot(tx - x, tz - z)
    return round(x + (tx - x) * distance / length, 3), round(z + (tz - z) * distance / length, 3)


def barriers(name):
    objects = []
    for i, (kind, area) in enumerate(SCENE_BARRIERS.get(name, [])):
        x, z = in_front_of(area, 3.0)
        path = f"Barriers/{kind.title().replace('_', '')}{i}"
        if kind == "fence":
            objects.append(fence(path, (x, 1.0, z)))
        elif kind == "prison_door":
            objects.append(prison_door(path, (x, 1.3, z)))
        elif kind == "scroll_door":
            objects.append(scroll_door(path, (x, 1.5, z)))
        else:
            objects += double_door("Barriers", (x, 1.2, z), 2 if kind == "knock_door" else 1)
    return obj("Barriers", children=objects) if objects else None


def props(name):
    objects, windows, tubes = [], 0, 0
    for kind, area in SCENE_PROPS.get(name, []):
        if kind == "train_door":
            objects += train_door((0.0, 1.2, 32.0))
            continue
        x, z = in_front_of(area, 1.5)
        (ax, _, az), yaw, _w, _l = SPAWN_AREAS[area]
        if kind == "window":
            objects.append(window(f"BreakableProps/Window{windows}", (x, 1.0, z), yaw))
            windows += 1
        else:
            objects.append(tube(f"BreakableProps/Tube{tubes}", (x, 1.1, z)))
            tubes += 1
    if not objects:
        return None
    if windows:
        objects.append(bursts("WindowShards", 2, 30))
    if tubes:
        objects += [bursts("TubeShards", 2, 30), bursts("PoisonWater", 2, 40)]
    return obj("BreakableProps", children=objects)


# The stage in front of the far spawn area: low enough to step onto; the height zone on it keeps
# the zombies' models on its top.
STAGE_HEIGHT = 0.3
# Scenes whose set carries gusty snow.
SNOW_SCENES = ("ChinaTown", "ChinaTownView_2")
# Scenes with a flickering monitor.
MONITOR_SCENES = ("Biolab",)
# What the lab's monitor shows (its colour flickers over it): lines of a read-out and a trace.
MONITOR_PICTURE = "Scenes/Pictures/Monitor"


def write_monitor_picture():
    import cairo
    w, h = 120, 80
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    ctx = cairo.Context(surface)
    ctx.set_source_rgb(0.08, 0.1, 0.1); ctx.paint()
    ctx.rectangle(3, 3, w - 6, h - 6); ctx.set_source_rgb(0.55, 0.75, 0.7); ctx.fill()
    ctx.set_source_rgb(0.95, 1.0, 0.95); ctx.set_line_width(2)
    ctx.move_to(8, 50)
    for x, y in ((30, 50), (36, 30), (42, 66), (48, 50), (70, 50), (76, 36), (82, 58), (88, 50), (112, 50)):
        ctx.line_to(x, y)
    ctx.stroke()
    for i, width in enumerate((60, 84, 40)):
        ctx.rectangle(8, 10 + 6 * i, width, 3); ctx.fill()
    folder = os.path.join(ROOT, "content", *MONITOR_PICTURE.split("/")[:-1])
    os.makedirs(folder, exist_ok=True)
    surface.write_to_png(os.path.join(ROOT, "content", MONITOR_PICTURE + ".png"))


# The swinging lamp's flicker: its light dips every few half seconds for the first minutes of a
# battle (the curve holds its last value after).
def lamp_flicker(minutes=4):
    return [[i * 0.5, 1.0 if i % 3 else 0.55] for i in range(minutes * 120 + 1)]


def dressing(name):
    """The scene's dressing, its emitters along the side walls, clear of the zombies' ways and
    the view of them: a low stage with the height zone that keeps the zombies on its top, crates that give way to the
    second stand, a sign that blinks on its clip's cycle, a steam vent, a swinging lamp with its
    light following it and flickering, a ceiling fan, a generator that sparks on its clip's cue,
    embers and spent shells; the muzzle-flash light; snow and monitors where the set has them."""
    root = "Dressing"
    sx, sy, sz = STAND_POINTS[1]
    (px, _, pz), _yaw, pw, _pl = SPAWN_AREAS[2]
    children = [
        obj("Stage", (px, STAGE_HEIGHT / 2.0, pz - 3.0), components=[box((pw + 2.0, STAGE_HEIGHT, 3.0))]),
        obj("Platform", (px, STAGE_HEIGHT + 0.5, pz - 3.0), components=[
            trigger_box((pw + 2.0, 1.0, 3.0)), {"type": "MapHieghtController", "fields": {"heightPlus": STAGE_HEIGHT}}]),
        obj("Crates", (sx + 1.0, 0.5, sz + 2.0), components=[
            {"type": "CustomByPlayerPos", "fields": {"DeactivePos": [2]}}]),
        obj("Sign", (-10.0, 3.0, 30.0), components=[
            {"type": "Animation", "fields": {"clip": "Clips/Scene/Sign_Blink", "playAutomatically": False}},
            {"type": "speedController", "fields": {"AnimSpeed": 1.0, "IsLoop": False, "isDelay": True,
                                                   "timeDelay": 1.5, "objReference": f"{root}/Sign/Glow"}}],
            children=[obj("Glow")]),
        obj("SteamVent", (18.5, 0.2, 6.0), components=[{"type": "playEF", "fields": {
            "Effect": "Prefab/Battle/Scene/Steam", "RandomPlay": True, "RandomFrom": 1.0, "RandlomTo": 4.0}}]),
        obj("Lamp", (-5.0, 4.5, 18.0), components=[{"type": "YAnimator", "fields": {"yOffset": 0.15, "speed": 1.2}}]),
        obj("LampLight", (-5.0, 4.5, 18.0), components=[
            {"type": "Light", "fields": {"type": 2, "range": 8.0, "intensity": 1.0}},
            {"type": "FollowTarget", "fields": {"Target": f"{root}/Lamp"}},
            {"type": "SC_EF_LightAnim_01", "fields": {"DelayLight": 1.0, "LightAnimCurve": lamp_flicker()}}]),
        obj("Fan", (5.0, 5.0, 14.0), components=[{"type": "MyRotation", "fields": {"rot": [0.0, 120.0, 0.0]}}]),
        obj("Generator", (18.0, 0.6, 2.0), components=[
            {"type": "Animation", "fields": {"clip": "Clips/Scene/Generator_Cycle", "playAutomatically": True}},
            {"type": "SC_EF_LoadEF_01", "fields": {
                "DoiTuongPlayAnimation": f"{root}/Generator/Lid", "TenAnimation": "Generator_Lid",
                "DelayAnimation": 0.0, "Effect1": "Prefab/Battle/Scene/Sparks",
                "PosEffect1": f"{root}/Generator/Top", "RandomPosEf": [0.3, 0.0, 0.3], "DelayEffect1": 0.2,
                "DoiTuongDeactive": f"{root}/Generator/Bulb", "DelayDeactive": 0.5,
                "Effect2": "Prefab/Battle/Scene/Steam", "PosEffect2": f"{root}/Generator", "DelayEffect2": 0.8}}],
            children=[obj("Lid", (0.0, 0.6, 0.0), components=[{"type": "Animation", "fields": {
                          "clip": "Clips/Scene/Generator_Lid", "playAutomatically": False}}]),
                      obj("Top", (0.0, 0.7, 0.0)), obj("Bulb", (0.3, 0.7, 0.0))]),
        # Two small streams of orange sparks rising from the ground (their forward turned up).
        obj("Embers", (-18.5, 0.2, 6.0), components=[{"type": "SC_EF_DisWakeUp_01"}], children=[
            obj(f"Ember{i}", (0.35 * i, 0.0, 0.25 * i), rotation=(-90.0, 0.0, 0.0), components=[
                {"type": "ParticleSystem", "fields": {
                    "loop": True, "rateOverTime": 4.0, "startLifetime": 1.6, "startSpeed": 0.5, "startSize": 0.12,
                    "startColor": [1.0, 0.45, 0.1, 0.9]}}])
            for i in range(2)]),
        obj("Shells", (sx, 0.05, sz), components=[
            {"type": "ParticleSystem", "fields": {"emissionCount": 0, "playOnEnable": False}},
            {"type": "SC_EF_ShellEF_01", "fields": {"ShellEfect": f"{root}/Shells"}}]),
    ]
    # Where random props may stand: the "Pos" markers under it.
    children.append(obj("RandomProps", components=[{"type": "DynamicOBRandom", "fields": {
        "preFlix": "Pos", "path": "Prefab/Battle/Scene", "count": 2}}],
        children=[obj("Pos0", (-6.0, 0.0, 18.0)), obj("Pos1", (6.0, 0.0, 18.0))]))
    if name in SNOW_SCENES:
        children.append(obj("Snow", (0.0, 12.0, 14.0), components=[
            {"type": "ParticleSystem", "fields": {"loop": True, "rateOverTime": 12.0, "startLifetime": 6.0}},
            {"type": "Enviroment_Snow", "fields": {"SnowParticles": f"{root}/Snow",
                                                   "CurverParAnim": [[0.0, 0.0], [0.5, 10.0], [1.0, 0.0]]}}],
            children=[obj("Flakes", active=False)]))
    if name in MONITOR_SCENES:
        children.append(layered(obj("Monitor", (-16.0, 2.0, 22.0), components=[
            {"type": "UITexture", "fields": {"width": 120, "height": 80, "mainTexture": MONITOR_PICTURE}},
            {"type": "RandomizeColor"}]), 0))
    flash_light = obj("FlashLight", (STAND_POINTS[0][0], PLAYER_EYE_HEIGHT, STAND_POINTS[0][2] + 0.8), components=[
        {"type": "Light", "fields": {"type": 2, "range": 6.0, "intensity": 0.0}},
        {"type": "FlashLightColor", "fields": {"FlashLight": "FlashLight", "FlashColor": [
            [1.0, 0.85, 0.5, 1.0], [0.5, 0.8, 1.0, 1.0], [1.0, 0.4, 0.2, 1.0], [0.6, 1.0, 0.6, 1.0]]}}])
    # The scene flash the shots light, at the player's feet: the gun finds it by name and colours
    # it and the flash light with its flash colour; from the second stand on, its holder moves to
    # the zombies' target.
    env_flash = obj("EnvFlash", STAND_POINTS[0], children=[obj("Env_Particles", (0.0, 0.2, -1.0), components=[
        {"type": "ParticleSystem", "fields": {"emissionCount": 6, "playOnEnable": False, "startLifetime": 0.1}},
        {"type": "EnviromenSplashSetColor"}, {"type": "SortingLayerName", "fields": {"name": "Par"}}])])
    return [obj(root, children=children), flash_light, env_flash]


def queen_rope():
    """The rope that holds the Queen's root: four links, the free end named "Head"."""
    links = []
    names = ["Link0", "Link1", "Link2", "Head"]
    for i, n in enumerate(names):
        comps = [{"type": "Rigidbody", "fields": {"isKinematic": True, "mass": 1.0}}]
        if i + 1 < len(names):
            comps.append({"type": "CharacterJoint", "fields": {"connectedBody": f"queen_root/RopeHolder/Rope/{names[i + 1]}"}})
        links.append(obj(n, (0.0, -0.5 * i, 0.0), components=comps))
    return obj("RopeHolder", children=[obj("Rope", components=[{"type": "Rope", "fields": {"d": -0.5}}],
                                           children=links)])


def add_queen_rope(objects):
    for o in objects:
        if o["name"] == "queen_root":
            o["children"].append(queen_rope())
            o["components"][0]["fields"]["rope"] = "queen_root/RopeHolder/Rope"


# Lucky-gift targets by kind (eLuckyGift: Gift 0, SlowDownGift 1, PlusTime 2): template name, hits.
LUCKY_GIFTS = [("LuckyGift", 1), ("LuckySlowDown", 1), ("LuckyPlusTime", 1)]
# The gift routes fly across the sky in front of the stand.
LUCKY_ROUTES = [
    [(-16.0, 5.0, 22.0), (-6.0, 7.0, 18.0), (6.0, 7.0, 18.0), (16.0, 5.0, 22.0)],
    [(16.0, 6.0, 28.0), (4.0, 8.0, 24.0), (-4.0, 8.0, 24.0), (-16.0, 6.0, 28.0)],
]


# How the lucky gifts fly each route: (route, speed, its spread, seconds between two gifts, its
# spread). Every route sends its first gift as the battle starts.
LUCKY_ROUTE_TIMING = [(0, 2.5, 0.5, 40.0, 10.0), (1, 3.0, 0.5, 55.0, 10.0)]
# What a shot-down "Gift" target gives: (id, eTypeGiftReward, amount, weight): cash, gold,
# grenades, aid kits.
LUCKY_GIFT_REWARDS = [(1, 0, 100, 40), (2, 1, 1, 15), (3, 2, 1, 25), (4, 3, 1, 20)]


def write_table(path, header, rows):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8", newline="\n") as f:
        f.write("\t".join(header) + "\n")
        for row in rows:
            f.write("\t".join("%g" % v if isinstance(v, float) else str(v) for v in row) + "\n")


def lucky_gift_tables():
    write_table("content/Config/Map/ConfigGiftRoute.txt",
                ["index", "speed", "alphaSpeed", "timeSpawn", "alphaTimeSpawn"], LUCKY_ROUTE_TIMING)
    write_table("content/Config/Map/ConfigGiftRouteReward.txt", ["ID", "Type", "value", "percent"],
                LUCKY_GIFT_REWARDS)


def lucky_gift_routes():
    """The lucky-gift routes: their manager, the routes, the target pool and the three target
    templates (shootable boxes that fly the route they are started on, on the dynamic objects'
    layer 10 that the shots are cast against)."""
    root = "LuckyGiftRoutes"
    templates = [obj(name, layer=DYNAMIC_LAYER, components=[
        {"type": "BoxCollider", "fields": {"size": [0.8, 0.8, 0.8]}},
        {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
        {"type": "LuckyGiftController", "fields": {"heath": hits, "luckyGift": kind,
                                                   "strDestroyEffect": "Prefab/UI/Gift/Eff_GiftEvent"}}])
        for kind, (name, hits) in enumerate(LUCKY_GIFTS)]
    return obj(root, components=[{"type": "GiftRouteManager", "fields": {
        "routes": [f"{root}/Route{i}" for i in range(len(LUCKY_ROUTES))],
        "targetPool": f"{root}/Targets",
        "luckyGiftPrefabs": [f"{root}/Templates/{name}" for name, _ in LUCKY_GIFTS],
        # By eTypeGiftReward: cash, gold, grenades, aid kits.
        "strEffects": ["Prefab/UI/Gift/Eff_GiftCash", "Prefab/UI/Gift/Eff_GiftGold",
                       "Prefab/UI/Gift/Eff_GiftGrenades", "Prefab/UI/Gift/Eff_GiftAidKit"],
        "timeStop": 3.0}}],
        children=[spline(f"Route{i}", points) for i, points in enumerate(LUCKY_ROUTES)] + [
            obj("Targets", components=[{"type": "SpawnPool", "fields": {"poolName": "LuckyGift"}}]),
            obj("Templates", active=False, children=templates)])


# The dummy targets: two paths of way points from the far spawn area toward the stand, and the
# ring round the boss's spot.
DUMMY_PATHS = [
    [(-6.0, 0.0, 26.0), (-5.0, 0.0, 18.0), (-3.0, 0.0, 10.0), (-1.0, 0.0, 3.0)],
    [(6.0, 0.0, 26.0), (5.0, 0.0, 18.0), (3.0, 0.0, 10.0), (1.0, 0.0, 3.0)],
]


def dummy_targets():
    root = "DummyTargets"
    paths = [obj(f"Path{p + 1}", children=[obj(f"Target{i}", point, components=[
        {"type": "DummyTarget", "fields": {"radius": 1.0}}]) for i, point in enumerate(points)])
        for p, points in enumerate(DUMMY_PATHS)]
    area = obj("BossArea", (0.0, 0.0, 20.0), components=[{"type": "BossArea", "fields": {
        "radius": 4.0, "target": f"{root}/BossArea/Target"}}], children=[obj("Target")])
    return obj(root, components=[{"type": "DummyTargetManager", "fields": {
        "listDummyPath1": [f"{root}/Path1/Target{i}" for i in range(len(DUMMY_PATHS[0]))],
        "listDummyPath2": [f"{root}/Path2/Target{i}" for i in range(len(DUMMY_PATHS[1]))],
        "bossArea": f"{root}/BossArea"}}], children=paths + [area])


def ar_pieces():
    """The AR scene's own pieces: the score counter panel "ARScore" (multiplier and score labels,
    the score's pulse) and the AR camera's manager."""
    return [
        {"name": "ARScore", "layer": 5, "transform": {"position": [0.0, 0.0, 0.0]}, "components": [
            {"type": "UIPanel", "fields": {"depth": 60}},
            {"type": "ARScoreUI", "fields": {"Multi": "ARScore/Multi", "Score": "ARScore/Score",
                                             "TS_Score": "ARScore/Score"}}],
         "children": [label("Multi", "x1", (480.0, 300.0, 0.0)),
                      dict(label("Score", "0", (480.0, 260.0, 0.0)), components=[
                          {"type": "UILabel", "fields": {"text": "0"}},
                          {"type": "TweenScale", "enabled": False, "fields": {
                              "from": [1.0, 1.0, 1.0], "to": [1.2, 1.2, 1.0], "duration": 0.15, "style": 2}}])]},
        obj("AR Camera", (0.0, 1.6, -2.0), components=[{"type": "AR3DOFCameraManager"}]),
    ]


def add_capture_screen(objects):
    """The screenshot-capture screen among the battle's screens (the social service opens it)."""
    for o in objects:
        if o["name"] == "BattleScreens":
            o["children"].append(obj("CaptureUIController", components=[{"type": "CaptureUIController", "fields": {
                "PrefabPath": "Prefab/Battle/", "PrefabName": "CaptureUI", "autoDestroyOnLoad": True}}]))


def capture_template():
    return screen("CaptureUI", [{"type": "CaptureUI", "fields": {"title": "Title", "caption": "Caption"}}], [
        label("Title", "", (0.0, 250.0, 0.0)), label("Caption", "", (0.0, -250.0, 0.0)),
        sprite_of("ScreenshotBG", "popup_bg", 680, 400),
        {"name": "Screenshot", "layer": 5, "components": [{"type": "UITexture", "fields": {"width": 640,
                                                                                           "height": 360}}]},
        {"name": "Loading", "active": False, "layer": 5}], 250)


def add_spawn_placements(objects):
    """Each spawn area tells the spawner how its zombies come in: walking in, facing the way the
    area faces, with no first way point and no ranged attack."""
    for o in objects:
        if o["name"] != "Gameplay":
            continue
        for group in o["children"]:
            if group["name"] != "SpawnPoints":
                continue
            for area, (_pos, yaw, _w, _l) in zip(group["children"], SPAWN_AREAS):
                area.setdefault("components", []).append({"type": "ZombiePlacement", "fields": {
                    "appearanceType": 0, "zombieRotate": yaw, "longRangeAttack": False}})


# The side areas sit below the street: their zombies walk 2 m out, turn the way the area faces and
# step up before they walk on to the player.
WAY_POINT_AREAS = (3, 4)
WAY_POINT_OUT = 2.0
WAY_POINT_STEP_UP = 2  # WayPointAction: JumNow 0, StepUpFence 1, StepUp 2, None 3


def add_spawn_way_points(objects):
    """The first way point of each side spawn area, the only destination its ZombiePlacement hands out."""
    for o in objects:
        if o["name"] != "Gameplay":
            continue
        points = []
        areas = {a["name"]: a for g in o["children"] if g["name"] == "SpawnPoints" for a in g["children"]}
        for i in WAY_POINT_AREAS:
            (x, y, z), yaw, _w, _l = SPAWN_AREAS[i]
            fx, fz = math.sin(math.radians(yaw)), math.cos(math.radians(yaw))
            at = (round(x + fx * WAY_POINT_OUT, 3), y, round(z + fz * WAY_POINT_OUT, 3))
            points.append(obj(f"WayPoint{i}", at, (0.0, yaw, 0.0), components=[
                {"type": "ZombieWayPoint", "fields": {"ActionType": WAY_POINT_STEP_UP}}]))
            for comp in areas[f"SpawnPoint{i}"].get("components", []):
                if comp["type"] == "ZombiePlacement":
                    comp["fields"]["Target"] = [f"Gameplay/ZombieWayPoints/WayPoint{i}"]
        o["children"].append(obj("ZombieWayPoints", children=points))


def scene_set_pieces(name):
    """Everything the set pieces add to a battle scene."""
    out = [o for o in (barriers(name), props(name)) if o]
    return out + dressing(name) + [lucky_gift_routes(), dummy_targets()]


def scene_dressing_templates():
    """The dressing's effects (they end themselves) and clips."""
    yield "Prefab/Battle/Scene/Steam", {"name": "Steam", "components": [
        {"type": "ParticleSystem", "fields": {"emissionCount": 20, "startLifetime": 2.0}},
        {"type": "DestroyThisTimed", "fields": {"destroyTime": 2.5}}]}
    yield "Prefab/Battle/Scene/Sparks", {"name": "Sparks", "components": [
        {"type": "ParticleSystem", "fields": {"emissionCount": 25, "startLifetime": 0.5}},
        {"type": "AutoDestroyObj", "fields": {"time": 1.0}}]}
    yield "Clips/Scene/Sign_Blink", {"kind": "AnimationClip", "name": "Sign_Blink", "length": 2.0,
                                     "frameRate": 30, "wrapMode": "Once", "curves": [
        {"path": "", "scale": [[0.0, 1, 1, 1], [1.0, 1.05, 1.05, 1], [2.0, 1, 1, 1]]}]}
    yield "Clips/Scene/Generator_Cycle", {"kind": "AnimationClip", "name": "Generator_Cycle", "length": 8.0,
                                          "frameRate": 30, "wrapMode": "Loop", "curves": [
        {"path": "", "rotation": [[0.0, 0, 0, 0], [4.0, 0, 0, 1], [8.0, 0, 0, 0]]}],
        "events": [{"time": 6.0, "function": "PlaySequence"}]}
    yield "Clips/Scene/Generator_Lid", {"kind": "AnimationClip", "name": "Generator_Lid", "length": 0.6,
                                        "frameRate": 30, "wrapMode": "Once", "curves": [
        {"path": "", "position": [[0.0, 0, 0.6, 0], [0.2, 0, 0.9, 0], [0.6, 0, 0.6, 0]]}]}


def write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=2)
        f.write("\n")


def main():
    write_monitor_picture()
    for name, heavy in SCENES.items():
        data = scene(name, heavy)
        if name == TUTORIAL_SCENE:
            data["objects"].append(tutorial_hints())
        if name != "ARMap01":
            data["objects"].append(sniper_hints())
        data["objects"] += kind_scene_objects(name)
        add_queen_rope(data["objects"])
        add_capture_screen(data["objects"])
        add_spawn_placements(data["objects"])
        if name != "ARMap01":
            add_spawn_way_points(data["objects"])
            data["objects"] += scene_set_pieces(name)
        else:
            data["objects"] += ar_pieces()
        write(f"content/Scenes/{name}.json", data)
    lucky_gift_tables()
    for path, data in battle_templates():
        write(f"content/{path}.json", data)
    # The map's lazily built equip screen is the battle equip screen under the screen manager's camera.
    write("content/Prefab/UI/GuiManager/_UICamera/0BigInventory.json", {
        "name": "0BigInventory", "layer": 5, "transform": {"position": [0, 0, 0]},
        "components": [{"type": "UIPanel", "fields": {"depth": 50}}],
        "children": [{"name": "BattleEquip", "template": "Prefab/Equip/BattleEquip"}]})
    for path, data in cut_scene_templates():
        write(f"content/{path}.json", data)
    write("content/Prefab/Battle/CaptureUI.json", capture_template())
    for path, data in scene_dressing_templates():
        write(f"content/{path}.json", data)
    for path, data in camera_clips():
        write(f"content/{path}.json", data)
    for name, size in (("Target_Wood", (1.0, 1.0, 0.1)), ("Target_Metal", (0.8, 0.8, 0.1)),
                       ("Target_Gold", (0.5, 0.5, 0.1)), ("Target_Bullseye", (1.2, 1.2, 0.1))):
        write(f"content/Prefab/Item/{name}.json", target(name, size))


if __name__ == "__main__":
    main()

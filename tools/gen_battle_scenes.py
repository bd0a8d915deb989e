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
    return {"name": name, "objects": objects}


def target(name, size):
    return {
        "name": name,
        "components": [{"type": "TargetObject"}, box(size)],
    }


def write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=2)
        f.write("\n")


def main():
    for name, heavy in SCENES.items():
        write(f"content/Scenes/{name}.json", scene(name, heavy))
    for name, size in (("Target_Wood", (1.0, 1.0, 0.1)), ("Target_Metal", (0.8, 0.8, 0.1)),
                       ("Target_Gold", (0.5, 0.5, 0.1)), ("Target_Bullseye", (1.2, 1.2, 0.1))):
        write(f"content/Prefab/Item/{name}.json", target(name, size))


if __name__ == "__main__":
    main()

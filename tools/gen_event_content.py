#!/usr/bin/env python3
"""Writes the shipped timed event's boss challenge ("Frankenstein") under content/DataEvents/.

The boss challenge runs the normal battle on tables of its own: two boss battles with their
waves, its zombie rows (the big Frankenstein zombie 32609 among them), a health bias per gun,
the score ladder and the zombies' replacement looks (a head on the head point, a body material
and mesh with its bone list). The body mesh is the Machinist's, so that the look fits the bones
of the zombie it dresses. Run from the repository root; the output is committed.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
EVENTS = os.path.join(ROOT, "DataEvents")
BOSS = os.path.join(EVENTS, "Frankenstein")


def table(path, header, rows):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\t".join(header) + "\n")
        for row in rows:
            f.write("\t".join(str(v) for v in row) + "\n")


def read_table(path):
    with open(path, encoding="utf-8") as f:
        lines = [line.rstrip("\n").rstrip("\r") for line in f if line.strip()]
    header = lines[0].split("\t")
    return header, [line.split("\t") for line in lines[1:]]


def write_json(path, value):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        json.dump(value, f, indent=1)
        f.write("\n")


def battles():
    header, rows = read_table(os.path.join(ROOT, "Config", "Map", "ConfigBattleUpBurningTown_4.20.txt"))
    col = {name: i for i, name in enumerate(header)}
    out = []
    # Two boss battles on the first two map positions, each with its own wave set.
    for n, source in enumerate(rows[:2]):
        row = list(source)
        row[col["battleInfoID"]] = str(9001 + n)
        row[col["missionID"]] = str(9001 + n)
        row[col["bossID"]] = "0"
        row[col["biasHealthZombie"]] = "1"
        row[col["gamemoney"]] = "300"
        row[col["paymoney"]] = "0"
        out.append(row)
    table(os.path.join(BOSS, "SubEvent_ConfigBattle.txt"), header, out)


def missions():
    header = ["ID", "Mission", "Wave", "Alert", "IDZombie", "Number", "Position", "Speed", "timeWaitingSpawn",
              "maxZombies", "timeDelay", "strAction", "spawnImmediately", "highlightColor", "baseScore", "bonusForAR"]
    waves = {
        9001: [(1, 1, 5, 1), (1, 6, 2, 2), (2, 5, 4, 1), (2, 6, 3, 2)],
        9002: [(1, 6, 3, 1), (1, 1, 4, 2), (2, 6, 4, 1), (2, 5, 3, 2)],
    }
    rows = []
    ident = 1
    for mission, spec in waves.items():
        for wave, zombie, number, position in spec:
            rows.append([ident, mission, wave, 0, zombie, number, position, 1.1, 1, 8, 1.5, "", 0, "", 10, 0])
            ident += 1
    table(os.path.join(BOSS, "SubEvent_ConfigMission.txt"), header, rows)


def zombies():
    header, rows = read_table(os.path.join(ROOT, "Config", "Zombie", "ConfigZombie.txt"))
    col = {name: i for i, name in enumerate(header)}
    by_id = {row[col["zombieId"]]: row for row in rows}
    out = [list(by_id["1"]), list(by_id["5"]), list(by_id["6"])]
    # The Machinist dressed as Frankenstein is tougher in the boss battles.
    frank = out[2]
    frank[col["name"]] = "Frankenstein"
    giant = list(by_id["6"])
    giant[col["zombieId"]] = "32609"
    giant[col["name"]] = "FrankensteinGiant"
    for part in ("totalHP", "headHP", "bodyHP", "lArmHP", "rArmHP", "lLegHP", "rLegHP"):
        giant[col[part]] = str(int(giant[col[part]]) * 3)
    giant[col["strLocalScale"]] = "1.3;1.3;1.3"
    out.append(giant)
    table(os.path.join(BOSS, "SubEvent_ConfigZombie.txt"), header, out)


def bias():
    header, rows = read_table(os.path.join(ROOT, "Config", "AllItem", "ConfigWeapon_4.15.txt"))
    col = {name: i for i, name in enumerate(header)}
    out = []
    for row in rows:
        level = int(row[col["levelUnlock"]])
        # Zombies take twice their hit points against the guns of the later ranks.
        out.append([row[col["idItem"]], row[col["picName"]], 1 if level < 10 else 2])
    table(os.path.join(BOSS, "SubEvent_ConfigBattleBiasHealth.txt"), ["idItem", "Name", "BiasHealth"], out)


def ladder():
    # Kill scores: 1 a zombie, 10 the giant. The last rank gives the event glove.
    rows = [[1, 10, 0, 2000], [2, 30, 1, 20], [3, 60, 11, 3], [4, 100, 300, 1]]
    table(os.path.join(BOSS, "SubEvent_Reward.txt"), ["RankId", "Score", "RewardId", "Number"], rows)


def looks():
    header = ["ZombieId", "HeadMesh", "HeadMaterial", "SkinMaterial", "SkinMesh", "SkinMeshNumOfMaterial",
              "SkinMeshBone", "PosX", "PosY", "PosZ", "RotX", "RotY", "RotZ", "ScaleX", "ScaleY", "ScaleZ"]
    rows = [
        [6, "Frank_Head", "Frank_Head_Mat", "Frank_Body_Mat", "Frank_Body", 2, "Frank_Bones",
         0, 0.05, 0, 0, 0, 0, 1, 1, 1],
        [32609, "Frank_Head", "Frank_Head_Mat", "Frank_Body_Mat", "Frank_Body", 2, "Frank_Bones",
         0, 0.08, 0, 0, 0, 0, 1.3, 1.3, 1.3],
    ]
    table(os.path.join(BOSS, "SubEvent_Skin.txt"), header, rows)

    # A flat-topped box head with the bolts' slight widening at the neck.
    w, d, h = 0.13, 0.12, 0.26
    vertices = [[-w, 0, -d], [w, 0, -d], [w, 0, d], [-w, 0, d],
                [-w, h, -d], [w, h, -d], [w, h, d], [-w, h, d]]
    faces = [[0, 2, 1], [0, 3, 2], [4, 5, 6], [4, 6, 7], [0, 1, 5], [0, 5, 4],
             [1, 2, 6], [1, 6, 5], [2, 3, 7], [2, 7, 6], [3, 0, 4], [3, 4, 7]]
    write_json(os.path.join(EVENTS, "Frank_Head.json"), {
        "kind": "Mesh", "name": "Frank_Head", "vertices": vertices,
        "subMeshes": [[i for face in faces for i in face]]})
    write_json(os.path.join(EVENTS, "Frank_Head_Mat.json"), {
        "kind": "Material", "shader": "Mobile/Diffuse", "colors": {"_Color": [0.42, 0.62, 0.36, 1]}})
    write_json(os.path.join(EVENTS, "Frank_Body_Mat.json"), {
        "kind": "Material", "shader": "Mobile/Diffuse", "colors": {"_Color": [0.3, 0.34, 0.28, 1]}})

    with open(os.path.join(ROOT, "Meshes", "Zombies", "ZM002_Cutoff.json"), encoding="utf-8") as f:
        body = json.load(f)
    body["name"] = "Frank_Body"
    write_json(os.path.join(EVENTS, "Frank_Body.json"), body)

    with open(os.path.join(ROOT, "Prefab", "Zombie", "MaleZombieMachinist_NoMecanim.json"), encoding="utf-8") as f:
        machinist = json.load(f)
    bones = None
    for child in machinist.get("children", []):
        for component in child.get("components", []):
            if component.get("type") == "SkinnedMeshPart":
                bones = component["fields"]["bonesName"]
                break
        if bones:
            break
    write_json(os.path.join(EVENTS, "Frank_Bones.json"), {
        "name": "Frank_Bones",
        "components": [{"type": "SkinnedMeshPart", "fields": {"bonesName": bones}}]})


# The box event's tasks: (type, text id, object, objective, tokens). Types: 0 head shots on event
# zombies, 1 kills (object -1 any event zombie, else a zombie type), 2 other tasks completed, 3
# destroyed objects (1 fuel tank, 2 nitrogen tank, 3 event object), 4 casino gold (object: the least
# payout), 5 multi-kills, 6 hats shot off.
# The box event's tasks pay tokens at a rate that opens the silver crate (100 tokens) within a
# day's play: any two of a day's tasks (each pays 50 or more).
TASKS = [
    (1, 200101, -1, 30, 50, "Event: kill {0} zombies"),
    (0, 200102, -1, 10, 50, "Event: score {0} headshots on event zombies"),
    (1, 200103, 1, 10, 50, "Event: kill {0} walkers"),
    (3, 200104, 1, 2, 50, "Event: blow up {0} fuel tanks"),
    (4, 200105, 10, 1, 50, "Event: win {0} gold or more in one casino prize"),
    (5, 200106, -1, 3, 60, "Event: get {0} multi-kills"),
    (6, 200107, -1, 5, 50, "Event: shoot the hats off {0} zombies"),
    (2, 200108, -1, 3, 75, "Event: complete {0} other event quests"),
]

# Texts of the event screens the tables above name.
TEXTS = {100007: "Event quest"}


def tasks():
    header = ["index", "questType", "descId", "objId", "counter", "rate", "useRank", "money", "gold",
              "moneyBonus", "goldBonus"]
    rows = [[i + 1, kind, text, obj, goal, 10, 0, 0, 0, tokens, 0]
            for i, (kind, text, obj, goal, tokens, _) in enumerate(TASKS)]
    table(os.path.join(EVENTS, "ConfigEventQuest.txt"), header, rows)

    path = os.path.join(EVENTS, "ConfigResourceString_CDN.txt")
    header, rows = read_table(path)
    texts = dict(TEXTS)
    texts.update({text: words for _, text, _, _, _, words in TASKS})
    kept = [row for row in rows if int(row[0]) not in texts]
    added = [[str(key)] + [words] * (len(header) - 1) for key, words in texts.items()]
    table(path, header, sorted(kept + added, key=lambda row: int(row[0])))


def feature_event_model():
    """The feature-event model: a root object of the start-up scene, kept across loads."""
    rel = os.path.join(ROOT, "Scenes", "Splash.json")
    with open(rel, encoding="utf-8") as f:
        scene = json.load(f)
    objects = [o for o in scene["objects"] if o.get("name") != "FeatureEventModel"]
    at = next(i for i, o in enumerate(objects) if o.get("name") == "Managers") + 1
    objects.insert(at, {"name": "FeatureEventModel", "components": [{"type": "FeatureEventModel"}]})
    scene["objects"] = objects
    with open(rel, "w", encoding="utf-8", newline="\n") as f:
        f.write(json.dumps(scene, indent=2, ensure_ascii=False) + "\n")


def main():
    os.makedirs(BOSS, exist_ok=True)
    feature_event_model()
    tasks()
    battles()
    missions()
    zombies()
    bias()
    ladder()
    looks()


if __name__ == "__main__":
    main()

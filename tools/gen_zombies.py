#!/usr/bin/env python3
"""Writes the zombie templates under content/Prefab/Zombie/ from one skeleton description.

Every template carries the biped skeleton with the bone names the game looks bones up by
("Bip001", "Bip001 Pelvis", ...), a capsule set and a body-part detector on each part bone, the
body's box collider, a "Shadow" child, the equipment attachment points, and the variant mesh
objects named as the model data names them (prefix, body state as four digits, quality letter).

The skeleton's bones all keep the template root's orientation: a bone runs along its parent's
local +y (spine and head) or out to the side (arms) or down (legs). The capsules are authored in
each bone's own space; a centred capsule lies along the bone's local z axis and its along-bone
shift goes on local y, where the skeleton's spine runs.

Run from the repository root: python3 tools/gen_zombies.py
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_zombie_kinds  # noqa: E402  (the kinds' own components on their templates)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "content", "Prefab", "Zombie")

# name, parent, local position (x right, y up, z forward; the zombie faces +z, its left is -x).
SKELETON = [
    ("Bip001", None, (0.0, 1.0, 0.0)),
    ("Bip001 Footsteps", "Bip001", (0.0, -1.0, 0.0)),
    ("Bip001 Pelvis", "Bip001", (0.0, 0.0, 0.0)),
    ("Bip001 Spine", "Bip001 Pelvis", (0.0, 0.1, 0.0)),
    ("Bip001 Spine1", "Bip001 Spine", (0.0, 0.15, 0.0)),
    ("Bip001 Spine2", "Bip001 Spine1", (0.0, 0.15, 0.0)),
    ("Bip001 Neck", "Bip001 Spine2", (0.0, 0.2, 0.0)),
    ("Bip001 Head", "Bip001 Neck", (0.0, 0.1, 0.0)),
    ("Bip001 HeadNub", "Bip001 Head", (0.0, 0.22, 0.0)),
]
for side, sign in (("L", -1.0), ("R", 1.0)):
    SKELETON += [
        (f"Bip001 {side} Clavicle", "Bip001 Neck", (sign * 0.05, 0.0, 0.0)),
        (f"Bip001 {side} UpperArm", f"Bip001 {side} Clavicle", (sign * 0.15, -0.02, 0.0)),
        (f"Bip001 {side} Forearm", f"Bip001 {side} UpperArm", (sign * 0.28, 0.0, 0.0)),
        (f"Bip001 {side} Hand", f"Bip001 {side} Forearm", (sign * 0.25, 0.0, 0.0)),
        (f"Bip001 {side} Finger0", f"Bip001 {side} Hand", (sign * 0.03, 0.0, 0.03)),
        (f"Bip001 {side} Finger01", f"Bip001 {side} Finger0", (sign * 0.03, 0.0, 0.0)),
        (f"Bip001 {side} Finger02", f"Bip001 {side} Finger01", (sign * 0.02, 0.0, 0.0)),
        (f"Bip001 {side} Finger0Nub", f"Bip001 {side} Finger02", (sign * 0.02, 0.0, 0.0)),
        (f"Bip001 {side} Finger1", f"Bip001 {side} Hand", (sign * 0.08, 0.0, 0.0)),
        (f"Bip001 {side} Finger11", f"Bip001 {side} Finger1", (sign * 0.03, 0.0, 0.0)),
        (f"Bip001 {side} Finger12", f"Bip001 {side} Finger11", (sign * 0.02, 0.0, 0.0)),
        (f"Bip001 {side} Thigh", "Bip001 Spine", (sign * 0.1, -0.1, 0.0)),
        (f"Bip001 {side} Calf", f"Bip001 {side} Thigh", (0.0, -0.45, 0.0)),
        (f"Bip001 {side} Foot", f"Bip001 {side} Calf", (0.0, -0.45, 0.0)),
        (f"Bip001 {side} Toe0", f"Bip001 {side} Foot", (0.0, -0.08, 0.12)),
        (f"Bip001 {side} Toe0Nub", f"Bip001 {side} Toe0", (0.0, 0.0, 0.05)),
    ]

PARENT = {name: parent for name, parent, _ in SKELETON}
LOCAL = {name: pos for name, _, pos in SKELETON}

# Body-part flags (ZombiePart).
HEAD, BODY_UPPER, BODY_BELOW = 1, 2, 4
L_ARM_UP, L_ARM_LOW, R_ARM_UP, R_ARM_LOW = 8, 16, 32, 64
L_LEG_UP, L_LEG_LOW, R_LEG_UP, R_LEG_LOW = 128, 256, 512, 1024

RADIUS_LEG, RADIUS_ARM, RADIUS_HEAD, RADIUS_BODY = 0.07, 0.05, 0.1090137, 0.08


def world(name):
    x = y = z = 0.0
    while name:
        px, py, pz = LOCAL[name]
        x, y, z = x + px, y + py, z + pz
        name = PARENT[name]
    return (x, y, z)


def dist(a, b):
    return math.dist(world(a), world(b))


def trunk_radius():
    r = max(RADIUS_BODY, 0.5 * dist("Bip001 Pelvis", "Bip001 Spine"), 0.5 * dist("Bip001 Spine", "Bip001 Spine1"),
            0.5 * dist("Bip001 Spine1", "Bip001 Spine2"))
    return round(r + 0.01, 6)


def capsules():
    """The 14 capsules: (bone, part, firstPt, lastPt, radius), in the builder's order."""
    body = trunk_radius()
    head_shift = round(0.5 * dist("Bip001 Head", "Bip001 HeadNub"), 6)

    def centred(bone, part, radius, length, shift):
        return (bone, part, [0.0, shift, round(length / 2, 6)], [0.0, shift, round(-length / 2, 6)], radius)

    def to_child(bone, child, part, radius):
        return (bone, part, [0.0, 0.0, 0.0], list(LOCAL[child]), radius)

    rows = [
        centred("Bip001 Head", HEAD, RADIUS_HEAD, 0.0001, head_shift),
        centred("Bip001 Pelvis", BODY_BELOW, body, 0.24, 0.0),
        centred("Bip001 Spine", BODY_BELOW, body, 0.24, 0.0),
        centred("Bip001 Spine1", BODY_BELOW, body, 0.24, 0.01),
        centred("Bip001 Spine2", BODY_UPPER, body, 0.24, 0.01),
        centred("Bip001 Spine2", BODY_UPPER, body, 0.24, -0.1),
        to_child("Bip001 L UpperArm", "Bip001 L Forearm", L_ARM_UP, RADIUS_ARM),
        to_child("Bip001 L Forearm", "Bip001 L Hand", L_ARM_LOW, RADIUS_ARM),
        to_child("Bip001 R UpperArm", "Bip001 R Forearm", R_ARM_UP, RADIUS_ARM),
        to_child("Bip001 R Forearm", "Bip001 R Hand", R_ARM_LOW, RADIUS_ARM),
        to_child("Bip001 L Thigh", "Bip001 L Calf", L_LEG_UP, RADIUS_LEG),
        to_child("Bip001 L Calf", "Bip001 L Foot", L_LEG_LOW, RADIUS_LEG),
        to_child("Bip001 R Thigh", "Bip001 R Calf", R_LEG_UP, RADIUS_LEG),
        to_child("Bip001 R Calf", "Bip001 R Foot", R_LEG_LOW, RADIUS_LEG),
    ]
    assert len(rows) == 14
    return rows


# Model number, template resource, kind component (None: the kind's class is not in the game),
# mesh prefix, qualities with meshes, whether the model has the mutilated body states.
MODELS = [
    (1, "MaleZombieHigh_NoMecanim", "ZombieWalk", "ZM_Cutoff", "HML", True),
    (14, "MaleZombieMachinist_NoMecanim", "ZombieMachinist", "ZM002_Cutoff", "HML", True),
    (16, "MaleZombieVenom_NoMecanim", "ZombieVenom", "ZM003_Cutoff", "HML", False),
    (17, "ZombiePoliceman_NoMecanim", "ZombiePoliceman", "Z_M_04_Cutoff", "HML", True),
    (13, "MaleZombieDog_NoMecanim", None, "Z_Dog00_00_Idle", "HML", False),
    (18, "Z_Bombmer", None, "Z_Bombmer", "HML", False),
    (15, "Z_Desmodus", None, "Zombie_0006_Mesh", "HML", False),
    (6, "MaleZombieCrawl_NoMecanim", None, "Zombie_0006_Mesh", "HML", False),
    (20, "Z_Toad", None, "Z_Toad", "HML", False),
    (22, "Z_Scientist_NoMecanim", None, "Z_Scientist", "HML", False),
    (9, "MaleZombieBoss1_NoMecanim", None, "Z_Boss", "H", False),
    (19, "Z_Troll", None, "Z_Troll", "H", False),
    (23, "Zombie_Chief", None, "z_chief", "H", False),
    (24, "Zombie_Queen", None, "z_queen", "H", False),
]


def fast_collider_registered():
    """Capsule sets are written once the shot road's FastCollider is a registered component."""
    path = os.path.join(ROOT, "game", "player", "FastCollider.cpp")
    try:
        with open(path, encoding="utf-8") as f:
            return 'SP_REGISTER_COMPONENT(FastCollider' in f.read()
    except OSError:
        return False


def bone_tree(with_capsules):
    by_bone = {}
    for bone, part, first, last, radius in capsules():
        by_bone.setdefault(bone, []).append((part, first, last, radius))
    children = {}
    for name, parent, _ in SKELETON:
        children.setdefault(parent, []).append(name)
    counter = [0]

    def node(name):
        obj = {"name": name, "transform": {"position": list(LOCAL[name])}}
        comps = []
        if name in by_bone:
            nodes = []
            for part, first, last, radius in by_bone[name]:
                nodes.append({"name": f"Node {counter[0]}", "first": first, "last": last, "radius": radius})
                counter[0] += 1
            if with_capsules:
                comps.append({"type": "FastCollider", "fields": {"colliderNodes": nodes}})
            comps.append({"type": "ZombiePartDetectOnHit", "fields": {"part": by_bone[name][0][0]}})
        if comps:
            obj["components"] = comps
        kids = [node(c) for c in children.get(name, [])]
        if name == "Bip001 Head":
            kids.append({"name": "HeadPoint", "transform": {"position": [0.0, 0.2, 0.0]}})
        if name in ("Bip001 L Hand", "Bip001 R Hand"):
            kids.append({"name": "HandPoint"})
        if kids:
            obj["children"] = kids
        return obj

    return node("Bip001")


def meshes(prefix, qualities, mutilated):
    import gen_zombie_bodies  # the bodies' own generator builds the mesh objects
    return gen_zombie_bodies.variant_meshes(prefix, qualities, mutilated)


HEAD_PATH = "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/Bip001 Neck/Bip001 Head"
HAND_PATH = "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/Bip001 Neck/Bip001 {0} Clavicle/" \
            "Bip001 {0} UpperArm/Bip001 {0} Forearm/Bip001 {0} Hand"


# The fields a kind's component takes from its template: the Venom spits the poison of the thrown
# objects from its head.
KIND_FIELDS = {
    "ZombieVenom": {"effectVenom": "Prefab/ObjectThrow/Poison", "mouth": HEAD_PATH},
}


def template(model, name, kind, prefix, qualities, mutilated, with_capsules):
    comps = []
    if kind:
        comps.append({"type": kind, **({"fields": KIND_FIELDS[kind]} if kind in KIND_FIELDS else {})})
    comps += [
        {"type": "ZombieEquipment", "fields": {"headPoint": HEAD_PATH + "/HeadPoint",
                                               "rightHandPoint": HAND_PATH.format("R") + "/HandPoint",
                                               "leftHandPoint": HAND_PATH.format("L") + "/HandPoint"}},
        {"type": "ZombieSbApEffControl"},
        {"type": "ZombieHieghtController"},
        {"type": "BoxCollider", "fields": {"isTrigger": True, "center": [0.0, 1.05, 0.0], "size": [1.0, 2.0, 1.0]}},
        {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
    ]
    children = [bone_tree(with_capsules),
                {"name": "Shadow", "transform": {"position": [0.0, 0.013, 0.0]}, "components": [{"type": "Renderer"}]}]
    children += meshes(prefix, qualities, mutilated)
    data = gen_zombie_kinds.dress(model, {"name": name, "tag": "Zombie", "layer": 12, "components": comps,
                                          "children": children})
    # Bosses end in their own death scenes; the rank and file fade out where they fall.
    boss = model in gen_zombie_kinds.KINDS and gen_zombie_kinds.BOSS_DEATH in gen_zombie_kinds.KINDS[model][1]
    if (kind or model in gen_zombie_kinds.KINDS) and not boss:
        data["components"].append(dissolve())
    return data


def dissolve():
    # Fades the body out once it lies dead; the death clips send "Dissolve" to the root.
    return {"type": "ZombieDissolve", "fields": {"zombieRoot": "", "m_fDestruktionSpeed": 0.4}}


def explorer():
    return {
        "name": "Explorer",
        "components": [
            {"type": "NavMeshAgent", "fields": {"speed": 1.0, "acceleration": 2.0, "angularSpeed": 120.0,
                                                "radius": 0.3, "height": 2.0, "stoppingDistance": 0.01}},
            {"type": "NavMeshObstacle", "enabled": False, "fields": {"radius": 0.3, "height": 2.0}},
            {"type": "Explorer"},
        ],
    }


def write(path, data):
    text = json.dumps(data, indent=1) + "\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    os.makedirs(OUT, exist_ok=True)
    with_capsules = fast_collider_registered() or "--capsules" in sys.argv
    for model, name, kind, prefix, qualities, mutilated in MODELS:
        write(os.path.join(OUT, name + ".json"), template(model, name, kind, prefix, qualities, mutilated, with_capsules))
    write(os.path.join(OUT, "Explorer.json"), explorer())


if __name__ == "__main__":
    main()

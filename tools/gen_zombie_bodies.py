#!/usr/bin/env python3
"""Writes the zombies' bodies and what they wear: the body meshes, the loose limbs, the equipment
templates and the new-zombie preview screen.

- content/Meshes/Zombies/<prefix>.json: one body per zombie kind, built of low six-sided capsules
  along the bones of the biped skeleton (the skeleton of tools/gen_zombies.py), every vertex
  skinned to the bone its capsule starts at. Its six sub-meshes are the body pieces in the order
  the mesh cutting reads them: right leg, body, right arm, head, left leg, left arm.
- content/Zombies/ZombiePartAsset/<folder>/Zombie_<number>_<limb>_Mesh_01.json: the limbs that
  fall off the models that lose limbs, with the skeleton they are posed by.
- content/Prefab/Equipment/: the hats and shields of the equipment table, the pumpkin head and
  the event item template.
- content/Prefab/UI/UiZombie3D.json and ZombiePreviewer.json: the preview screen.

variant_meshes() gives tools/gen_zombies.py the mesh objects of a zombie template: split sources
for the models that lose limbs, whole bodies for the others.

Run from the repository root: python3 tools/gen_zombie_bodies.py
"""

import json
import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))

import gen_zombies  # noqa: E402  (the shared skeleton)

MESHES = os.path.join(ROOT, "content", "Meshes", "Zombies")
PARTS = os.path.join(ROOT, "content", "Zombies", "ZombiePartAsset")
EQUIP = os.path.join(ROOT, "content", "Prefab", "Equipment")
UI = os.path.join(ROOT, "content", "Prefab", "UI")

# How thick each kind is built, by mesh prefix.
THICKNESS = {"ZM003_Cutoff": 1.7, "Z_Troll": 1.5, "Z_Boss": 1.4, "z_butcher": 1.4, "z_chief": 1.3,
             "z_queen": 1.2, "Z_Toad": 1.3, "Z_Bombmer": 1.5}

# The pieces in sub-mesh order, each a list of (bone, child, radius).
def pieces():
    def leg(s):
        return [(f"Bip001 {s} Thigh", f"Bip001 {s} Calf", 0.08), (f"Bip001 {s} Calf", f"Bip001 {s} Foot", 0.065),
                (f"Bip001 {s} Foot", f"Bip001 {s} Toe0", 0.05)]

    def arm(s):
        return [(f"Bip001 {s} UpperArm", f"Bip001 {s} Forearm", 0.06),
                (f"Bip001 {s} Forearm", f"Bip001 {s} Hand", 0.05), (f"Bip001 {s} Hand", f"Bip001 {s} Finger1", 0.04)]

    body = [("Bip001 Pelvis", "Bip001 Spine", 0.15), ("Bip001 Spine", "Bip001 Spine1", 0.15),
            ("Bip001 Spine1", "Bip001 Spine2", 0.16), ("Bip001 Spine2", "Bip001 Neck", 0.17),
            ("Bip001 Neck", "Bip001 L Clavicle", 0.06), ("Bip001 Neck", "Bip001 R Clavicle", 0.06)]
    head = [("Bip001 Neck", "Bip001 Head", 0.05), ("Bip001 Head", "Bip001 HeadNub", 0.11)]
    return [leg("R"), body, arm("R"), head, leg("L"), arm("L")]


PIECE_LIMB = {0: "LegR", 2: "HandR", 3: "Head", 4: "LegL", 5: "HandL"}
SIDES = 6


def path_of(name):
    parts = []
    while name:
        parts.append(name)
        name = gen_zombies.PARENT[name]
    return "/".join(reversed(parts))


def bone_slots():
    """Every bone that carries vertices, in slot order."""
    slots = []
    for piece in pieces():
        for bone, _, _ in piece:
            if bone not in slots:
                slots.append(bone)
    return slots


def rounded(v):
    return [round(c, 5) for c in v]


def capsule(start, end, radius):
    """A six-sided tube from start to end with flat caps: (vertices, normals, uv, triangles)."""
    ax = [end[i] - start[i] for i in range(3)]
    length = math.sqrt(sum(c * c for c in ax)) or 1.0
    d = [c / length for c in ax]
    helper = [1.0, 0.0, 0.0] if abs(d[0]) < 0.9 else [0.0, 1.0, 0.0]
    u = [d[1] * helper[2] - d[2] * helper[1], d[2] * helper[0] - d[0] * helper[2], d[0] * helper[1] - d[1] * helper[0]]
    ul = math.sqrt(sum(c * c for c in u))
    u = [c / ul for c in u]
    w = [d[1] * u[2] - d[2] * u[1], d[2] * u[0] - d[0] * u[2], d[0] * u[1] - d[1] * u[0]]
    verts, norms, uvs, tris = [], [], [], []
    for ring, centre in enumerate((start, end)):
        for k in range(SIDES):
            a = 2.0 * math.pi * k / SIDES
            n = [math.cos(a) * u[i] + math.sin(a) * w[i] for i in range(3)]
            verts.append([centre[i] + radius * n[i] for i in range(3)])
            norms.append(n)
            uvs.append([k / SIDES, float(ring)])
    for k in range(SIDES):
        a0, a1 = k, (k + 1) % SIDES
        b0, b1 = a0 + SIDES, a1 + SIDES
        tris += [a0, b0, a1, a1, b0, b1]
    for ring, centre, sign in ((0, start, -1.0), (1, end, 1.0)):
        c = len(verts)
        verts.append(list(centre))
        norms.append([sign * x for x in d])
        uvs.append([0.5, 0.5])
        for k in range(SIDES):
            a0, a1 = ring * SIDES + k, ring * SIDES + (k + 1) % SIDES
            tris += [c, a1, a0] if sign < 0 else [c, a0, a1]
    return verts, norms, uvs, tris


# The colours the pieces are painted in (right leg, body, right arm, head, left leg, left arm):
# grey-green skin, a shirt of the kind's own colour, dark trousers.
SKIN = [0.55, 0.66, 0.45, 1.0]
TROUSERS = [0.25, 0.27, 0.34, 1.0]
SHIRTS = [[0.55, 0.32, 0.26, 1.0], [0.3, 0.42, 0.6, 1.0], [0.5, 0.46, 0.3, 1.0], [0.42, 0.3, 0.5, 1.0],
          [0.35, 0.5, 0.36, 1.0], [0.62, 0.58, 0.52, 1.0]]


def piece_colours(name):
    shirt = SHIRTS[sum(ord(c) for c in name.split("_Mesh")[0].split("_Split")[0]) % len(SHIRTS)]
    return [TROUSERS, shirt, SKIN, SKIN, TROUSERS, SKIN]


def body_mesh(name, thickness, only=None):
    """The capsule body (or one piece of it, as the single sub-mesh of a limb)."""
    slots = bone_slots()
    vertices, normals, uv, weights, subs, colours = [], [], [], [], [], []
    paint = piece_colours(name)
    for index, piece in enumerate(pieces()):
        if only is not None and index != only:
            continue
        tris = []
        for bone, child, radius in piece:
            v, n, t, tr = capsule(gen_zombies.world(bone), gen_zombies.world(child), radius * thickness)
            base = len(vertices)
            vertices += [rounded(p) for p in v]
            normals += [rounded(p) for p in n]
            uv += [rounded(p) for p in t]
            slot = slots.index(bone)
            weights += [[slot, 0, 0, 0, 1.0, 0.0, 0.0, 0.0]] * len(v)
            colours += [paint[index]] * len(v)
            tris += [base + i for i in tr]
        subs.append(tris)
    bindposes = []
    for bone in slots:
        x, y, z = gen_zombies.world(bone)
        bindposes.append([1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, round(-x, 5), round(-y, 5), round(-z, 5), 1])
    return {"kind": "Mesh", "name": name, "vertices": vertices, "uv": uv, "normals": normals, "colors": colours,
            "subMeshes": subs, "boneWeights": weights, "bindposes": bindposes}


def bones_name():
    return [path_of(b) for b in bone_slots()]


def variant_meshes(prefix, qualities, mutilated):
    """The mesh objects of a zombie template (for tools/gen_zombies.py)."""
    out = []
    for q in qualities:
        name = f"{prefix}_0000_{q}"
        comps = [{"type": "SkinnedMeshRenderer", "fields": {"mesh": f"Meshes/Zombies/{prefix}"}},
                 {"type": "SkinnedMeshPart", "fields": {"bonesName": bones_name()}}]
        if mutilated:
            comps.append({"type": "MeshDynamicCutting", "fields": {"s": name, "OrigenalName": name}})
        out.append({"name": name, "active": False, "components": comps})
    return out


def skeleton_tree():
    children = {}
    for name, parent, _ in gen_zombies.SKELETON:
        children.setdefault(parent, []).append(name)

    def node(name):
        obj = {"name": name, "transform": {"position": list(gen_zombies.LOCAL[name])}}
        kids = [node(c) for c in children.get(name, [])]
        if kids:
            obj["children"] = kids
        return obj

    return node("Bip001")


LIMB_MODELS = [("ZM_Cutoff", "Homeless", "0001"), ("ZM002_Cutoff", "Machinist", "0002"),
               ("Z_M_04_Cutoff", "Policeman", "0002")]


def limb_template(prefix, folder, number, piece, limb):
    name = f"Zombie_{number}_{limb}_Mesh_01"
    mesh_path = f"Zombies/ZombiePartAsset/{folder}/Meshes/{name}"
    first = pieces()[piece][0][0]
    centre = gen_zombies.world(first)
    return name, mesh_path, {
        "name": name,
        "tag": "Untagged",
        "layer": 17,
        "components": [
            {"type": "DropPart", "fields": {"meshRender": "Mesh", "root": "Bip001"}},
            {"type": "BoxCollider", "fields": {"center": rounded(centre), "size": [0.15, 0.3, 0.15]}},
        ],
        "children": [
            skeleton_tree(),
            {"name": "Mesh", "components": [
                {"type": "SkinnedMeshRenderer", "fields": {"mesh": mesh_path, "updateWhenOffscreen": True}},
                {"type": "SkinnedMeshPart", "fields": {"bonesName": bones_name(), "autoMapBones": True}},
            ]},
        ],
    }


def equipment_rows():
    rows = []
    path = os.path.join(ROOT, "content", "Config", "ConfigEquipment.txt")
    with open(path, encoding="utf-8") as f:
        lines = [line.rstrip("\n").split("\t") for line in f if line.strip()]
    head = lines[0]
    for cells in lines[1:]:
        rows.append(dict(zip(head, cells)))
    return rows


# Worn items sit on the equipment layer, where a shot that meets them stops, and name their part
# of the zombie, so that a hit on them wears them down.
EQUIPMENT_LAYER = 15
PART_SHIELD = 2048
PART_HAT = 16384


def hat(name, hp=None, worn_part=PART_HAT):
    fields = {"rigidCollider": ""}
    if hp:
        fields.update({"curHP": hp, "totalHp": hp})
    comps = [
        {"type": "Equipment", "fields": fields},
        {"type": "BoxCollider", "enabled": False, "fields": {"center": [0.0, 0.08, 0.0], "size": [0.26, 0.16, 0.28]}},
    ]
    item = {"name": name, "components": comps}
    if worn_part:
        item["layer"] = EQUIPMENT_LAYER
        comps.append({"type": "ZombiePartDetectOnHit", "fields": {"part": worn_part}})
    return item


def shield(name):
    node = {"name": "Node 0", "first": [0.0, 0.35, 0.0], "last": [0.0, -0.35, 0.0], "radius": 0.25}
    return {"name": name, "components": [
        {"type": "ShieldEquipment", "fields": {"rigidCollider": "", "animation": "", "fastColliders": ["Plate"]}},
        {"type": "Animation", "fields": {"playAutomatically": False}},
        {"type": "BoxCollider", "enabled": False, "fields": {"size": [0.6, 0.9, 0.06]}},
    ], "children": [
        {"name": "Plate", "layer": EQUIPMENT_LAYER, "components": [
            {"type": "FastCollider", "fields": {"colliderNodes": [node]}},
            {"type": "ZombiePartDetectOnHit", "fields": {"part": PART_SHIELD}},
        ]},
    ]}


def event_item():
    return {"name": "Event_Equip_Template", "components": [
        {"type": "Equipment", "fields": {"curHP": 60, "totalHp": 60, "rigidCollider": "Item"}},
    ], "children": [
        {"name": "Item", "components": [
            {"type": "BoxCollider", "enabled": False, "fields": {"size": [0.3, 0.3, 0.3]}},
            {"type": "MeshFilter"},
        ]},
    ]}


def clip(name):
    return f"Clips/Zombies/Animation/{name}"


def preview_screen():
    idle, attack = clip("Zombie_0001_Normal_Idle"), clip("Zombie_0001_Attack_RightHandUp")
    models = 28
    label = {"type": "UILabel", "fields": {"fontSize": 28, "width": 700, "height": 40, "depth": 10}}
    return {
        "name": "UiZombie3D",
        "layer": 5,
        "active": False,
        "components": [
            # In front of the loading screen and its backdrop (305), which stay up behind it.
            {"type": "UIPanel", "fields": {"depth": 308}},
            {"type": "UIBoxCollider", "fields": {"size": [4000, 4000, 0]}},
            {"type": "UiZombie3D", "fields": {
                "arrClipAni": [idle] * models, "arrClipAniAttack": [attack] * models,
                "goShowZB": "ShowZB", "posShow": "ShowZB/PosShow", "titleBG": "TitleBG", "BG": "BG",
                "btnRot": "BtnRot", "info": "Info", "nameZB": "Name", "tweenTextMatrix": "Info",
                "goNext": "BtnNext", "goBack": "BtnBack", "lbTouchToReady": "TouchToReady",
                "pathPreviewer": "Prefab/UI/ZombiePreviewer"}},
        ],
        "children": [
            {"name": "BG", "layer": 5, "components": [
                {"type": "UISprite", "fields": {"spriteName": "popup_bg_big", "width": 1280, "height": 720, "depth": 1}},
                # The frame is the whole screen on every shape.
                {"type": "UIStretch", "fields": {"style": 3}}]},
            # Tall enough to hold the name on a 4:3 tablet too, whose layout puts the name 36 units
            # under the frame's middle.
            {"name": "TitleBG", "layer": 5, "transform": {"position": [0, 300, 0]}, "components": [
                {"type": "UISprite", "fields": {"spriteName": "popup_bg", "width": 600, "height": 116, "depth": 2}}]},
            {"name": "Name", "layer": 5, "transform": {"position": [0, 300, 0]}, "components": [label]},
            {"name": "Info", "layer": 5, "transform": {"position": [0, 220, 0]}, "components": [
                label, {"type": "TweenTextMatrix", "fields": {"label": "Info"}}]},
            {"name": "TouchToReady", "layer": 5, "transform": {"position": [0, -300, 0]}, "components": [label]},
            {"name": "BtnRot", "layer": 5},
            {"name": "BtnNext", "layer": 5, "transform": {"position": [540, 0, 0]}, "components": [
                {"type": "UISprite", "fields": {"spriteName": "btn_next", "width": 90, "height": 90, "depth": 20}},
                {"type": "UIBoxCollider", "fields": {"size": [90, 90, 0]}},
                {"type": "UIButtonMessage", "fields": {"target": "", "functionName": "NextZB"}}]},
            {"name": "BtnBack", "layer": 5, "transform": {"position": [-540, 0, 0]}, "components": [
                {"type": "UISprite", "fields": {"spriteName": "btn_back", "width": 90, "height": 90, "depth": 20}},
                {"type": "UIBoxCollider", "fields": {"size": [90, 90, 0]}},
                {"type": "UIButtonMessage", "fields": {"target": "", "functionName": "BackZB"}},
                {"type": "BackHWMine"}]},
            {"name": "ShowZB", "layer": 5, "children": [
                {"name": "PosShow", "layer": 5, "transform": {"position": [0, -260, -200]}}]},
        ],
    }


def previewer():
    return {"name": "ZombiePreviewer", "layer": 5, "components": [
        {"type": "ZombiePreviewer", "fields": {"indexAniShield": 1}}]}


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps(data, indent=1) + "\n")


def main():
    import gen_zombie_kinds
    # The kinds' own templates (the Butcher's body) beside the common ones.
    prefixes = sorted({m[3] for m in gen_zombies.MODELS} | {m[2] for m in gen_zombie_kinds.OWN_MODELS})
    for prefix in prefixes:
        write(os.path.join(MESHES, prefix + ".json"), body_mesh(prefix, THICKNESS.get(prefix, 1.0)))
    for prefix, folder, number in LIMB_MODELS:
        for piece, limb in PIECE_LIMB.items():
            name, mesh_path, tpl = limb_template(prefix, folder, number, piece, limb)
            write(os.path.join(PARTS, folder, name + ".json"), tpl)
            write(os.path.join(ROOT, "content", mesh_path + ".json"),
                  body_mesh(name, THICKNESS.get(prefix, 1.0), only=piece))
    for row in equipment_rows():
        kind, source = row["EquipmentType"], row["SourceName"]
        if kind == "1":
            write(os.path.join(EQUIP, "Hat", source + ".json"), hat(source))
        elif kind == "4":
            write(os.path.join(EQUIP, "Shield", source + ".json"), shield(source))
    write(os.path.join(EQUIP, "Pumpkin", "Zombie_pumpkin_001.json"), hat("Zombie_pumpkin_001", 50, worn_part=None))
    write(os.path.join(EQUIP, "Event", "Event_Equip_Template.json"), event_item())
    write(os.path.join(UI, "UiZombie3D.json"), preview_screen())
    write(os.path.join(UI, "ZombiePreviewer.json"), previewer())


if __name__ == "__main__":
    main()

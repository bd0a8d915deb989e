#!/usr/bin/env python3
"""Writes the special abilities' tables (content/Config/ConfigSkillSpAb.txt rows of the ability
branches, content/Config/ConfigSkillSpAbEff.txt) with the templates of their effect steps, and the
gun projectile, grenade, arrow and sniper effect templates (content/Effects/, content/Prefab/
Consumable/). Run from the repository root."""
import json
import math
import os

import gen_effects

SKILL_TABLE = "content/Config/ConfigSkillSpAb.txt"
SKILL_EFF = "content/Config/ConfigSkillSpAbEff.txt"

# Ability rows of tree 1 by branch (the Skill_Type): three levels each. Branches 1 (fire) and 2
# (frost) come with the skill graph; the rest are added here. Columns after the branch:
# totalDam, areaOfEffect, numChain, timeAlive, damPerSecond, specialEff, HP.
ABILITY_BRANCHES = {
    3: ("lightning", [(150, 12, 3, 3, 10, 30, 0), (300, 14, 4, 4, 20, 30, 0), (450, 16, 5, 5, 30, 30, 0)]),
    4: ("fuel tank", [(400, 5, 0, 3, 30, 0, 0), (0, 1, 0, 1, 0, 0, 0), (0, 0, 0, 0, 0, 0, 0)]),
    5: ("mini grenade", [(120, 3, 0, 2, 10, 0, 0), (40, 0, 0, 0, 5, 0, 0), (40, 0, 0, 0, 5, 0, 0)]),
    6: ("boss's last blast", [(5000, 12, 0, 1, 0, 0, 0), (0, 0, 0, 0, 0, 0, 0), (0, 0, 0, 0, 0, 0, 0)]),
}

# Effect rows by Skill_Type: folder, then the six steps (1 start, 2 flying, 3 impact, 4 on a
# body part, 5 the lightning link, 6 unused).
SKILL_EFFECTS = [
    (1, "Effect/Skill/Fire/", ["FireStart", "FireLoop", "FireEnd", "FireBurn", "", ""]),
    (2, "Effect/Skill/Ice/", ["IceStart", "", "IceNova", "IceOnPart", "", ""]),
    (3, "Effect/Skill/Lightning/", ["Charge", "", "Hit", "Fade", "Chain", ""]),
    (4, "Effect/Skill/FireEnvir/", ["", "", "Explosion", "Burn", "", ""]),
    (5, "Effect/Skill/MiniGrenade/", ["", "", "Explosion", "Burn", "", ""]),
    (6, "Effect/Skill/FireSpecial/", ["", "", "Explosion", "", "", ""]),
]


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        json.dump(data, out, indent=1)
        out.write("\n")


def burst(name, seconds=2.0, count=12):
    # A one-off burst that gives itself back to the pool, drawn as the effects of its kind are.
    fields, renderer = gen_effects.dressed({"emissionCount": count, "startLifetime": 0.6}, gen_effects.look_of(name))
    return {"name": name, "components": [
        {"type": "ParticleSystem", "fields": fields}, renderer,
        {"type": "DestroyThisTimed", "fields": {"destroyTime": seconds}}]}


def lightning_beam():
    """The lightning gun's beam: a jagged world-space line from the muzzle to what it strikes, glow
    points along it and sparks where it ends; it fades in 0.2 s and goes back to the pool."""
    data = burst("EF_Lighting", 0.5, 4)
    # The line renderer draws the beam: the root's own points keep their size and colour alone.
    data["components"] = [c for c in data["components"] if c["type"] != "Renderer"]
    data["components"] += [
        {"type": "LineRenderer", "fields": {"useWorldSpace": True, "startWidth": 0.06, "endWidth": 0.03,
                                            "startColor": [0.6, 0.8, 1.0, 1.0], "endColor": [0.8, 0.9, 1.0, 1.0]}},
        {"type": "LighttingEffect", "fields": {"LightingMesh": "", "SpaxParticles": "Spark", "Glow": "Glow",
                                               "GlowColor": [0.5, 0.75, 1.0, 1.0], "TotalDisplace": 8,
                                               "BeginColor": [0.6, 0.8, 1.0, 1.0],
                                               "Endcolor": [0.8, 0.9, 1.0, 1.0]}}]
    glow = gen_effects.dressed({"emissionCount": 0, "startLifetime": 0.18}, gen_effects.ZAP)
    spark = gen_effects.dressed({"emissionCount": 6, "startLifetime": 0.3}, gen_effects.SPARK)
    data["children"] = [
        {"name": "Glow", "components": [{"type": "ParticleSystem", "fields": glow[0]}, glow[1]]},
        {"name": "Spark", "components": [{"type": "ParticleSystem", "fields": spark[0]}, spark[1]]}]
    return data


def looping(name):
    # An effect that stays until its holder moves or destroys it.
    fields, renderer = gen_effects.dressed({"emissionCount": 6, "startLifetime": 0.5, "loop": True},
                                           gen_effects.look_of(name))
    return {"name": name, "components": [{"type": "ParticleSystem", "fields": fields}, renderer]}


def grenade_mesh():
    """The hand grenade as it flies: an olive egg 6 cm across and 8.5 cm tall with a grey fuse
    and lever on top, about its middle. Clockwise triangles as seen from outside."""
    rings, sides = 6, 8
    vertices, colours, triangles = [], [], []
    olive, grey = [0.33, 0.4, 0.2, 1.0], [0.6, 0.6, 0.58, 1.0]
    for r in range(rings + 1):
        polar = math.pi * r / rings
        for k in range(sides):
            around = 2.0 * math.pi * k / sides
            vertices.append([round(0.03 * math.sin(polar) * math.cos(around), 5), round(-0.0425 * math.cos(polar), 5),
                             round(0.03 * math.sin(polar) * math.sin(around), 5)])
            colours.append(olive)
    for r in range(rings):
        for k in range(sides):
            a, b = r * sides + k, r * sides + (k + 1) % sides
            triangles += [a, a + sides, b, b, a + sides, b + sides]

    def box(centre, size, colour):
        first = len(vertices)
        for x, y, z in ((-1, -1, -1), (1, -1, -1), (1, 1, -1), (-1, 1, -1), (-1, -1, 1), (1, -1, 1), (1, 1, 1),
                        (-1, 1, 1)):
            vertices.append([round(centre[0] + x * size[0] / 2, 5), round(centre[1] + y * size[1] / 2, 5),
                             round(centre[2] + z * size[2] / 2, 5)])
            colours.append(colour)
        triangles.extend(first + i for i in (0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4, 3, 7, 6, 3, 6, 2,
                                             0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5))
    box((0.0, 0.05, 0.0), (0.018, 0.018, 0.018), grey)  # the fuse
    box((0.02, 0.03, 0.0), (0.008, 0.05, 0.014), grey)  # the lever down its side
    return {"kind": "Mesh", "name": "Grenade", "vertices": vertices, "colors": colours, "subMeshes": [triangles]}


# A projectile moved by its own code: a kinematic body, so that its trigger also meets walls and
# scene objects, which have no body of their own.
KINEMATIC_BODY = {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}}


def trigger_projectile(name, component, fields, radius, size, colour):
    """A moving trigger drawn as a glow about as wide as what it hits (sizes in metres)."""
    return {"name": name, "components": [
        {"type": component, "fields": fields},
        {"type": "SphereCollider", "fields": {"isTrigger": True, "radius": radius}},
        KINEMATIC_BODY,
        {"type": "ParticleSystem", "fields": {"emissionCount": 8, "startLifetime": 0.3, "loop": True,
                                              "startSize": size, "startColor": colour}}]}


def skill_tables():
    with open(SKILL_TABLE) as table:
        lines = table.read().rstrip("\n").split("\n")
    header, rows = lines[0], lines[1:]
    kept = [r for r in rows if not (r.split("\t")[1] == "1" and int(r.split("\t")[2]) in ABILITY_BRANCHES)]
    next_id = max(int(r.split("\t")[0]) for r in kept) + 1
    for branch, (what, levels) in sorted(ABILITY_BRANCHES.items()):
        for level, stats in enumerate(levels, start=1):
            cells = [next_id, 1, branch, 1, level, *stats, "", f"{what} level {level}"]
            kept.append("\t".join(str(c) for c in cells))
            next_id += 1
    with open(SKILL_TABLE, "w") as out:
        out.write("\n".join([header] + kept) + "\n")

    with open(SKILL_EFF, "w") as out:
        out.write("Type\tFolder\tStep1\tStep2\tStep3\tStep4\tStep5\tStep6\n")
        out.write("type\tresource folder\tstep resources\n")
        for kind, folder, steps in SKILL_EFFECTS:
            out.write("\t".join([str(kind), folder] + steps) + "\n")
    for kind, folder, steps in SKILL_EFFECTS:
        for step in steps:
            if not step:
                continue
            # The same one-off burst tools/gen_effects.py writes for every step of this table.
            write_json(f"content/{folder}{step}.json", burst(step))


def gun_effects():
    write_json("content/Effects/EF_Flame.json",
               trigger_projectile("EF_Flame", "Flame", {"lifeTime": 0.6, "speed": 1.5}, 0.6,
                                  0.8, [1.0, 0.45, 0.08, 0.45]))
    write_json("content/Effects/EF_ShockWave.json",
               trigger_projectile("EF_ShockWave", "ShockWave", {"lifeTime": 0.8, "speed": 1.2}, 1.0,
                                  1.2, [0.55, 0.8, 1.0, 0.3]))
    write_json("content/Effects/MyTrail.json", {"name": "MyTrail", "components": [
        {"type": "MyTrail", "fields": {"speed": 60.0, "child": "Trail",
                                       "curve": [[0.0, 0.0], [0.5, 1.0], [1.0, 0.0]]}}],
        "children": [{"name": "Trail", "components": [{"type": "TrailRenderer", "fields": {"time": 0.2}}]}]})
    write_json("content/Effects/SmokeTrail.json", {"name": "SmokeTrail", "components": [
        {"type": "SmokeTrail", "fields": {"speed": 60.0}},
        {"type": "TrailRenderer", "fields": {"time": 0.3}}]})
    write_json("content/Effects/EF_Arrow.json", {"name": "EF_Arrow", "components": [
        {"type": "Arrow", "fields": {"lifeTime": 3.0, "trail": "Trail", "mark1": "Tip", "mark2": "Tail"}},
        {"type": "BoxCollider", "fields": {"isTrigger": True, "center": [0.0, 0.0, 60.0],
                                           "size": [50.0, 50.0, 135.0]}},
        KINEMATIC_BODY],
        "children": [{"name": "Trail", "components": [{"type": "TrailRenderer", "fields": {"time": 0.25}}]},
                     {"name": "Tip", "transform": {"position": [0.0, 0.0, 127.5]}},
                     {"name": "Tail", "transform": {"position": [0.0, 0.0, -7.5]}}]})
    arrow_in_env = {"name": "Arrow", "components": [{"type": "ArrowInEnv", "fields": {"lifeTime": 5.0,
                                                                                     "effects": "Hit"}}],
                    "children": [{"name": "Hit", "active": False, "components": [
                        {"type": "ParticleSystem", "fields": {"emissionCount": 6, "startLifetime": 0.4, "startSize": 0.15,
                                                              "startColor": [0.85, 0.75, 0.55, 0.8]}}]}]}
    write_json("content/Effects/Arrow.json", arrow_in_env)
    write_json("content/Effects/EF_ArrowInEnv.json", dict(arrow_in_env, name="Arrow_InEnv"))
    write_json("content/Effects/EF_BulletSniper.json", {"name": "EF_BulletSniper", "components": [
        {"type": "SniperBullet", "fields": {"Bullet": "Bullet", "bulletRotateSpeed": 720.0, "bulletRotateAcc": 1440.0,
                                            "lifeTime": 5.0, "speed": 1.0, "accelerate": 2.0}},
        {"type": "AudioSource", "fields": {}},
        {"type": "SphereCollider", "fields": {"isTrigger": True, "radius": 0.05}}],
        "children": [{"name": "Bullet", "components": [{"type": "ParticleSystem", "fields": {
            "emissionCount": 1, "startLifetime": 5.0, "startSize": 0.06, "startColor": [1.0, 0.9, 0.6, 1.0]}}]}]})
    write_json("content/Effects/EF_Blood_Sniper.json", looping("EF_Blood_Sniper"))
    write_json("content/Effects/EF_Blood_Sniper_Headshot.json", burst("EF_Blood_Sniper_Headshot", 1.5))
    write_json("content/Effects/EF_Blood_Pool.json", burst("EF_Blood_Pool", 6.0, 1))
    write_json("content/Effects/EF_Lighting.json", lightning_beam())
    write_json("content/Effects/FX Explosion MiniGrenades.json", burst("FX Explosion MiniGrenades", 2.0, 16))
    # The thrown hand grenade: a small solid sphere that physics throws, drawn as its own mesh.
    write_json("content/Meshes/Grenade.json", grenade_mesh())
    write_json("content/Prefab/Consumable/Grenade.json", {"name": "Grenade", "components": [
        {"type": "GrenadesController", "fields": {}},
        {"type": "SkinnedMeshRenderer", "fields": {"mesh": "Meshes/Grenade"}},
        {"type": "SphereCollider", "fields": {"radius": 0.08}},
        {"type": "Rigidbody", "fields": {"mass": 0.4}}]})


def main():
    skill_tables()
    gun_effects()


if __name__ == "__main__":
    main()

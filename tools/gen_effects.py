#!/usr/bin/env python3
"""Writes the effect table (content/Config/Effect/ConfigEff.txt), the effect templates it and the
effect pool name (content/Prefab/Effect/, content/Effect/, content/Effects/, the hole decal), and
the guns' sound ids in content/Config/AllItem/ConfigWeaponAnimation.txt, and the pictures and
materials the particles are drawn with (content/Effect/Pictures/, content/Effect/Materials/). Run
from the repository root, then tools/gen_audio.py for the clips' lengths."""
import json
import math
import os
import re
import struct
import zlib

EFFECT_ID_HEADER = "game/battle/fx/EffectID.h"
WEAPON_ANIM = "content/Config/AllItem/ConfigWeaponAnimation.txt"
CONFIG_EFF = "content/Config/Effect/ConfigEff.txt"
SKILL_EFF = "content/Config/ConfigSkillSpAbEff.txt"

# Shot impacts: effect id -> template. Paths ending as the scene's ready emitters are named use
# those emitters; the others are spawned from the effect pool.
IMPACTS = {
    "ShotGunHitWall": "Eff_BulletHitWall_01",
    "GunHitWall": "Eff_BulletHitWall",
    "BulletFreeHitWallFar": "Eff_BulletHitWall_Far",
    "SGBulletFreeHitWallFar": "Eff_BulletHitWall_02",
    "GunHitIron": "Eff_BulletHitIron",
    "ShotGunHitIron": "Eff_BulletHitIron_SG",
    "BulletFreeHitMetalFar": "Eff_BulletHitWall_Metal_Far",
    "SGBulletFreeHitMetalFar": "Eff_BulletHitWall_Metal_Far",
    "GunHitGround": "Eff_BulletHitGround_01",
    "ShotGunHitGround": "Eff_BulletHitGround_02",
    "BulletFreeHitGroundFar": "Eff_BulletHitGround_01",
    "SGBulletFreeHitGroundFar": "Eff_BulletHitGround_02",
    "GunHitWoodShield": "Eff_BulletHitShield",
    "GunHitIronShield": "Eff_BulletHitShield",
}
# Other effect ids that are templates rather than clips, with their pre-spawned count.
OTHER_EFFECTS = {
    "ZombiePartDead": ("Eff_ZombiePartDead", 4),
    "BodyExplosion": ("Eff_BodyExplosion", 2),
    "ZombieIceExplosionDead": ("Eff_ZombieIceExplosionDead", 2),
}
# The impact components and their particle systems, in field order.
IMPACT_SYSTEMS = {
    "Eff_BeShot_01": ["bloodSplatPlacer", "splashyBloodDrops", "splash"],
    "Eff_BeShot_02": ["bloodSplatPlacer", "splashyBloodDrops", "splash"],
    "Eff_BulletHitGround_01": ["bulletHole", "sflash", "smoke", "smoke1", "smoke2", "smoke3", "smoke_v", "spawn",
                               "spawn_b", "spawn_b2"],
    "Eff_BulletHitGround_02": ["bulletHole", "smoke", "smoke1", "smoke2", "spawn"],
    "Eff_BulletHitShield": ["sflash", "smoke", "spawm", "spawm_b"],
    "Eff_BulletHitWall": ["bulletHole", "sflash", "smoke", "spawn", "spawn_b"],
    "Eff_BulletHitWall_01": ["sflash", "smoke", "spawn", "spawn_b"],
    "Eff_BulletHitWall_02": ["sflash", "smoke", "spawn", "spawn_wall"],
    "Eff_BulletHitWall_Far": ["bulletHole", "sflash", "smoke", "spawm", "spawm_b", "spawm_c"],
    "Eff_BulletHitWall_Metal_Far": ["sflash", "smoke", "spawm", "spawm_wall"],
    "Eff_WindowBroken": ["WindowBroken1", "WindowBroken2", "WindowBroken3", "WindowBroken4"],
}
# Battle effects of the guns, zombies and abilities, by their own numbers (a gap of EffectID).
BATTLE_EFFECTS = [
    (301, "Effect/Blood/BloodSplash", "blood of a body hit", 12),
    (302, "Effect/Blood/HeadShot", "head shot", 6),
    (303, "Effect/Explosion/Grenade", "grenade explosion", 4),
    (304, "Effect/Explosion/FuelTank", "fuel tank explosion", 2),
    (305, "Effect/Ice/Freeze", "ice bullet hit", 4),
    (306, "Effect/Fire/Burn", "burning zombie", 4),
    (307, "Effect/Hit/Spark", "bullet hits a wall", 10),
    (308, "Effect/Hit/ArmorSpark", "bullet hits armour", 6),
    (309, "Effect/Lightning/Chain", "laser chain", 3),
    (310, "Effect/ShockWave/Ring", "sound breaker wave", 3),
    (311, "Effect/Skill/FireRain", "fire ability", 2),
    (312, "Effect/Gift/Drop", "gift drop", 3),
]
# Templates the effect pool preloads by fixed path.
BOOT_TEMPLATES = ["Effects/sacredGround", "Effects/FX Explosion Fireball Upward Small Ver 2",
                  "Effects/EF_ExplosionStone_01", "Effects/EF_ZombiePortal"]
# Templates the effect pool spawns by name on its first call: the bursts of zombies that blow up as
# they die, and of the giant snake's heads.
SPAWNED_TEMPLATES = ["Effects/Ef_ZombieBoomExplosion_orange", "Effects/Ef_ZombieBoomExplosion_01"]
# Guns' own sounds: shot 120 + gun, reload 140 + gun, and the three shared ones.
SHOT_BASE, RELOAD_BASE = 120, 140
SHOOT_START, SHOOT_END, LOAD = 161, 162, 163


def effect_ids():
    text = open(EFFECT_ID_HEADER).read().split("// Every member")[0]
    return [(name, int(num)) for name, num in re.findall(r"^\s+(\w+) = (\d+),$", text, re.M)]


def guns():
    rows = []
    with open(WEAPON_ANIM) as f:
        for line in f:
            cells = line.rstrip("\n").split("\t")
            if cells and cells[0].isdigit():
                rows.append((int(cells[0]), cells[1].split("/")[1]))
    return rows


def sound_path(name, num):
    return f"Sound/Music/{name}" if num >= 600 else f"Sound/Effects/{name}"


# The particles' pictures: white, shaped by their alpha, coloured by each system's start colour.
PICTURE_SIZE = 32


def glow_alpha(d, _x, _y):
    # Bright in the middle, fading to nothing at the rim: flashes, flames, fire and ice.
    return max(0.0, 1.0 - d) ** 1.6


def smoke_alpha(d, x, y):
    # A soft puff, a little uneven: smoke, dust and blood.
    wobble = 0.85 + 0.15 * math.sin(x * 0.9 + 1.3) * math.cos(y * 0.7 + 0.4)
    return max(0.0, 1.0 - d * d) * 0.8 * wobble


def spark_alpha(d, x, y):
    # A small hot point with four short rays.
    c = (PICTURE_SIZE - 1) / 2.0
    ray = max(0.0, 1.0 - min(abs(x - c), abs(y - c)) / 1.5) * max(0.0, 1.0 - d)
    return min(1.0, max(0.0, 1.0 - d * 3.0) + ray)


PICTURES = {"Glow": glow_alpha, "Smoke": smoke_alpha, "Spark": spark_alpha}
# Material name -> (shader, picture): light adds to what is behind it, smoke and blood cover it.
MATERIALS = {
    "Glow": ("Particles/Additive", "Glow"),
    # Bursts of many particles at one point: blended, so that they keep their colour where they pile.
    "Fire": ("Particles/Alpha Blended", "Glow"),
    "Spark": ("Particles/Additive", "Spark"),
    "Smoke": ("Particles/Alpha Blended", "Smoke"),
    "Blood": ("Particles/Alpha Blended", "Smoke"),
}


def write_png(path, size, alpha):
    rows = b""
    c = (size - 1) / 2.0
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            d = math.hypot(x - c, y - c) / (size / 2.0)
            row += bytes([255, 255, 255, max(0, min(255, round(alpha(d, x, y) * 255)))])
        rows += bytes(row)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
                  chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def write_effect_materials():
    for name, alpha in PICTURES.items():
        write_png(f"content/Effect/Pictures/{name}.png", PICTURE_SIZE, alpha)
    for name, (shader, picture) in MATERIALS.items():
        write_json(f"content/Effect/Materials/{name}.json", {
            "kind": "Material", "name": name, "shader": shader, "renderQueue": 3000,
            "textures": {"_MainTex": f"Effect/Pictures/{picture}"}})


# How each kind of particle looks: material, size in metres, start colour.
FLASH = ("Glow", 0.35, [1.0, 0.85, 0.5, 0.9])
SMOKE = ("Smoke", 0.3, [0.55, 0.52, 0.48, 0.6])
SPARK = ("Spark", 0.08, [1.0, 0.8, 0.4, 1.0])
DUST = ("Smoke", 0.15, [0.45, 0.4, 0.35, 0.8])
BLOOD = ("Blood", 0.2, [0.55, 0.0, 0.0, 0.9])
HOLE = ("Smoke", 0.06, [0.1, 0.1, 0.1, 0.9])
GLASS = ("Spark", 0.1, [0.8, 0.9, 1.0, 0.8])
FIRE = ("Fire", 1.0, [1.0, 0.55, 0.15, 0.9])
EXPLOSION = ("Fire", 2.0, [1.0, 0.6, 0.2, 1.0])
ICE = ("Fire", 0.8, [0.55, 0.8, 1.0, 0.8])
ZAP = ("Fire", 0.6, [0.6, 0.75, 1.0, 0.9])
HOLY = ("Fire", 1.5, [1.0, 0.9, 0.45, 0.7])


def impact_look(system):
    """The look of an impact burst's part, by its field name."""
    if system == "bulletHole":
        return HOLE
    if system.startswith("sflash"):
        return FLASH
    if system.startswith("smoke"):
        return SMOKE
    if system in ("splash", "splashyBloodDrops", "bloodSplatPlacer"):
        return BLOOD
    if system.startswith("WindowBroken"):
        return GLASS
    if system.endswith("_b") or system.endswith("_b2") or system.endswith("_c") or system.endswith("_wall"):
        return DUST
    return SPARK


def look_of(name):
    """The look of a one-off burst, by its template's name."""
    n = name.lower()
    for words, look in ((("blood", "behit", "partdead", "bodyexplosion", "headshot"), BLOOD),
                        (("icexplosion", "iceexplosion", "ice", "freeze"), ICE),
                        (("explosion", "fuel", "grenade", "fireball"), EXPLOSION),
                        (("fire", "burn", "flame"), FIRE),
                        (("lightning", "lighting", "chain", "charge", "fade", "hit"), ZAP),
                        (("spark",), SPARK),
                        (("stone",), ("Smoke", 0.6, [0.5, 0.42, 0.35, 0.85])),
                        (("portal",), ("Fire", 1.6, [0.6, 0.3, 1.0, 0.8])),
                        (("sacred", "shield", "up", "drop", "gift"), HOLY),
                        (("shockwave", "ring"), ("Fire", 1.4, [0.8, 0.9, 1.0, 0.5]))):
        if any(w in n for w in words):
            return look
    return FLASH


def dressed(fields, look):
    material, size, colour = look
    fields = dict(fields)
    fields["startSize"] = size
    fields["startColor"] = colour
    return fields, {"type": "Renderer", "fields": {"material": f"Effect/Materials/{material}"}}


def particle(name, count=0, look=None):
    fields, renderer = dressed({"playOnEnable": False, "emissionCount": count, "startLifetime": 0.5},
                               look or impact_look(name))
    return {"name": name, "active": False, "components": [{"type": "ParticleSystem", "fields": fields}, renderer]}


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        json.dump(data, out, indent=1)
        out.write("\n")


def impact_template(cls):
    systems = IMPACT_SYSTEMS[cls]
    return {"name": cls, "components": [{"type": cls, "fields": {s: s for s in systems}}],
            "children": [blood_coloured(particle(s)) if cls in BLOOD_IMPACTS else particle(s) for s in systems]}


# Body hits bleed red, or green where the live settings ask for alien blood.
BLOOD_IMPACTS = ("Eff_BeShot_01", "Eff_BeShot_02")


def blood_coloured(system):
    system["components"].append({"type": "Eff_ChangeParColor", "fields": {
        "IsEff4Player": False, "HumanBloodColor": "FF0000", "AlienBloodColor": "00FF00"}})
    return system


def pooled_template(name, seconds=1.0):
    # A one-off burst that gives itself back to the pool.
    fields, renderer = dressed({"emissionCount": 12, "startLifetime": 0.6}, look_of(name))
    return {"name": name, "components": [
        {"type": "ParticleSystem", "fields": fields}, renderer,
        {"type": "DestroyThisTimed", "fields": {"destroyTime": seconds}}]}


# The battle scene's shared emitters (ParticleEffects fields) and the templates they are made of.
SHARED_EMITTERS = {
    "effBulletHitWall": "Eff_BulletHitWall",
    "effBulletHitWall_Far": "Eff_BulletHitWall_Far",
    "effBulletHitWall_Metal_Far": "Eff_BulletHitWall_Metal_Far",
    "effBulletHitWall_01": "Eff_BulletHitWall_01",
    "effBulletHitWall_02": "Eff_BulletHitWall_02",
    "effBulletHitGround_01": "Eff_BulletHitGround_01",
    "effBulletHitGround_02": "Eff_BulletHitGround_02",
    "effBeShot_01": "Eff_BeShot_01",
    "effBeShot_02": "Eff_BeShot_02",
    "effBulletHitShield": "Eff_BulletHitShield",
    "effBulletHitZombieProtected": "Eff_BulletHitShield",
    "effBossTrollAttack": "Eff_BulletHitGround_01",
    "effBossTrollPowAttack": "Eff_BulletHitGround_01",
    "effZombieServantDead": "Eff_BeShot_02",
    "effTrollHowl": "Eff_BulletHitWall_Far",
    "effBeShot_Pumpkin_01": "Eff_BeShot_01",
}
# The environment objects by the position table's kind: template name, what it sets off, hits.
ENVIRONMENT_OBJECTS = [("FuelTank", 1, 3), ("LiquidNitrogen", 2, 3), ("EventObject", 3, 1)]
LAYER_DYNAMIC_OBJECT = 10


# The battle's hole markers: holes in the floor (down, 1) and in the ceiling (up, 2) round the
# spawn areas of the battle scenes.
HOLES = [("HoleDown0", 1, (-6.0, 0.0, 20.0)), ("HoleDown1", 1, (6.0, 0.0, 20.0)),
         ("HoleUp0", 2, (-4.0, 6.0, 16.0)), ("HoleUp1", 2, (4.0, 6.0, 16.0))]


def hole_markers():
    return [{"name": name, "transform": {"position": list(position)},
             "components": [{"type": "KHole", "fields": {"holeType": kind}}]} for name, kind, position in HOLES]


def battle_fx_template():
    emitters = [{"name": field, "template": f"Prefab/Effect/{template}"}
                for field, template in SHARED_EMITTERS.items()]
    emitters.append({"name": "effBulletTrail", "template": "Prefab/Effect/Eff_BulletTrail"})
    fields = {field: f"ParticleEffects/{field}" for field in SHARED_EMITTERS}
    fields["effBulletTrail"] = "ParticleEffects/effBulletTrail"
    # On the DynamicObject layer, which the guns' coarse cast reaches: a shot finds the object.
    objects = [{"name": name, "layer": LAYER_DYNAMIC_OBJECT, "components": [
        {"type": "BoxCollider", "fields": {"size": [1.0, 1.6, 1.0]}},
        {"type": "ControlDynamicObject", "fields": {
            "typeDynamicObject": kind, "heath": hits, "timeScale": 0.5,
            "strDestroyEffect": "Effect/Explosion/FuelTank" if kind == 1 else ""}}]}
        for name, kind, hits in ENVIRONMENT_OBJECTS]
    return {"name": "BattleFx", "children": [
        {"name": "ParticleEffects", "components": [{"type": "ParticleEffects", "fields": fields}],
         "children": emitters},
        {"name": "KEnvironment", "components": [{"type": "KEnvironment", "fields": {
            "environmentPool": "KEnvironment/Objects",
            "itemPrefabs": [f"KEnvironment/Templates/{name}" for name, _, _ in ENVIRONMENT_OBJECTS]}}],
         "children": [
             {"name": "Objects", "components": [{"type": "SpawnPool", "fields": {"poolName": "KEnvironment"}}]},
             {"name": "Templates", "active": False, "children": objects}]},
        {"name": "HoleManager", "components": [{"type": "HoleManager"}], "children": hole_markers()},
        # Switches the impact bursts off once their particles are spent.
        {"name": "ParticleActivatonController", "components": [{"type": "ParticleActivatonController"}]},
        # The surface through which the boss, servant and protective-gear effects are placed.
        {"name": "ControlEffectObject", "components": [
            {"type": "BoxCollider", "fields": {"size": [1.0, 1.0, 1.0], "isTrigger": True}},
            {"type": "ControlEffectObject"}]},
    ]}


def main():
    write_effect_materials()
    ids = effect_ids()
    rows = []
    for name, num in ids:
        if name in IMPACTS:
            rows.append((num, "eff", f"Prefab/Effect/{IMPACTS[name]}", name, 2))
        elif name in OTHER_EFFECTS:
            template, count = OTHER_EFFECTS[name]
            rows.append((num, "eff", f"Prefab/Effect/{template}", name, count))
        else:
            rows.append((num, "sound", sound_path(name, num), name, 1))
    gun_rows = guns()
    for gun, model in gun_rows:
        rows.append((SHOT_BASE + gun, "sound", f"Sound/GunSounds/Guns_{model}_Shoot_0001", f"{model} shot", 1))
        rows.append((RELOAD_BASE + gun, "sound", f"Sound/GunSounds/Guns_{model}_Reload_0001", f"{model} reload", 1))
    rows.append((SHOOT_START, "sound", "Sound/GunSounds/Guns_ShootStart_0001", "start of a shot", 1))
    rows.append((SHOOT_END, "sound", "Sound/GunSounds/Guns_ShootEnd_0001", "end of a burst", 1))
    rows.append((LOAD, "sound", "Sound/GunSounds/Guns_Load_0001", "gun loaded", 1))
    for num, path, des, count in BATTLE_EFFECTS:
        rows.append((num, "eff", path, des, count))
    rows.sort()
    with open(CONFIG_EFF, "w") as out:
        out.write("id\ttype\tpath\tdes\tnum\n")
        for num, kind, path, des, count in rows:
            out.write(f"{num}\t{kind}\t{path}\t{des}\t{count}\n")

    # The guns' sound columns point at their rows.
    lines = open(WEAPON_ANIM).read().split("\n")
    header = lines[0].split("\t")
    cols = {name: header.index(name) for name in
            ("soundShootStart", "soundShoot", "soundShootEnd", "soundReload", "soundLoad")}
    for i, line in enumerate(lines):
        cells = line.split("\t")
        if not cells or not cells[0].isdigit():
            continue
        gun = int(cells[0])
        cells[cols["soundShootStart"]] = str(SHOOT_START)
        cells[cols["soundShoot"]] = str(SHOT_BASE + gun)
        cells[cols["soundShootEnd"]] = str(SHOOT_END)
        cells[cols["soundReload"]] = str(RELOAD_BASE + gun)
        cells[cols["soundLoad"]] = str(LOAD)
        lines[i] = "\t".join(cells)
    with open(WEAPON_ANIM, "w") as out:
        out.write("\n".join(lines))

    for cls in IMPACT_SYSTEMS:
        write_json(f"content/Prefab/Effect/{cls}.json", impact_template(cls))
    write_json("content/Prefab/Effect/Eff_BulletTrail.json", {
        "name": "Eff_BulletTrail",
        "components": [{"type": "Eff_BulletTrail", "fields": {"trail": "Trail", "minigunTrail": "MinigunTrail"}}],
        "children": [dict(particle("Trail", look=SPARK), active=True),
                     dict(particle("MinigunTrail", look=SPARK), active=True)]})
    write_json("content/Prefab/Battle/BattleFx.json", battle_fx_template())
    for template in ("Eff_BulletHitIron", "Eff_BulletHitIron_SG"):
        write_json(f"content/Prefab/Effect/{template}.json", pooled_template(template))
    for template, _ in OTHER_EFFECTS.values():
        write_json(f"content/Prefab/Effect/{template}.json", pooled_template(template, 2.0))
    for _, path, _, _ in BATTLE_EFFECTS:
        write_json(f"content/{path}.json", pooled_template(path.split("/")[-1], 2.0))
    for path in BOOT_TEMPLATES + SPAWNED_TEMPLATES:
        write_json(f"content/{path}.json", pooled_template(path.split("/")[-1], 3.0))
    # The special abilities' effects, step by step from their table's folders.
    with open(SKILL_EFF) as table:
        for line in table.read().split("\n")[2:]:
            cells = line.split("\t")
            if len(cells) < 3 or not cells[0].isdigit():
                continue
            for step in cells[2:]:
                if step.strip():
                    write_json(f"content/{cells[1]}{step}.json", pooled_template(step, 2.0))
    # (The floating health bar over a zombie, Prefab/UI/HPBarZB, is the HUD's: tools/gen_hud.py.)
    write_json("content/Prefab/UI/HoleBulletEff.json", {
        "name": "HoleBulletEff", "layer": 5,
        "components": [{"type": "HoleBulletEff", "fields": {"hole1": "Hole", "alive": 0.5, "radius": 0.1}}],
        "children": [{"name": "Hole", "layer": 5, "components": [
            {"type": "UISprite", "fields": {}},
            {"type": "TweenAlpha", "enabled": False, "fields": {"from": 1.0, "to": 0.0, "duration": 0.3}}]}]})


if __name__ == "__main__":
    main()

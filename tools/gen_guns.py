#!/usr/bin/env python3
"""Writes the guns' model table rows (content/Config/AllItem/ConfigWeaponAnimation.txt), the hand,
gun, grenade and camera clips they name (content/Guns/...), a model template with its effect
points for every gun (content/Guns/<folder>/<folder>.json), and the battle's player templates with
the hands rig and the shot part of the battle screen (content/Prefab/Player/Player.json and
PlayerAR.json). Run from the repository root. The sound columns of the model table belong to
tools/gen_effects.py: rows already in the table keep theirs."""
import json
import os

WEAPON_ANIM = "content/Config/AllItem/ConfigWeaponAnimation.txt"
UPGRADE = "content/Config/AllItem/ConfigUpgradeWeapon.txt"

# id, model folder; the order of the weapon table.
# The guns whose skins the game reads from a folder of another name than the gun's model.
SKIN_FOLDERS = {"Laser": "M73A2"}

GUNS = [
    (1, "MP5"), (2, "M1911"), (3, "Magnum"), (4, "P90"), (5, "FlameThrower"), (7, "XM1014"),
    (8, "Minigun"), (9, "M3S90"), (10, "AK47"), (11, "M249"), (12, "AC12"), (13, "MGL"),
    (14, "Laser"), (15, "McMilanCS5"), (16, "SoundBreaker"), (17, "Sniper"), (18, "Crossbow001"),
]
# Guns that fire in three steps (start, loop, end) and guns with a scope.
THREE_STEP = {1, 4, 5, 8, 10, 11, 14}
SCOPED = {15, 17}
HEAVY_CAMERA = {7, 9, 13, 16, 17}
SECOND_FLASH = {5, 7, 9, 13, 14, 16, 17, 18}
# Seconds of a reload by gun; others 1.5.
RELOAD = {2: 1.2, 3: 1.8, 7: 2.4, 8: 3.0, 9: 2.4, 11: 2.8, 12: 2.0, 13: 2.6, 15: 2.2, 16: 2.2, 17: 2.2, 18: 1.8}
# Seconds of the shared clips.
IDLE, CHANGE, SNIPER_LOAD, ZOOM = 1.0, 0.5, 0.9, 0.4
GRENADE = {"ThrowGrenade_Begin_0001": 0.5, "ThrowGrenade_End_0001": 0.6}
HAND_GRENADE = {"start": 0.5, "idle": 0.4, "end": 0.6}
SOUND_COLUMNS = ("soundShootStart", "soundShoot", "soundShootEnd", "soundReload", "soundLoad")
DEFAULT_SOUNDS = (161, 120, 162, 140, 163)  # start, shot base + id, end, reload base + id, load

HEADER = ("id\tmodelName\thandIdle\thandShootStart\thandShootIdle\thandShootEnd\thandReload\t"
          "handThrowGrenadeStart\thandThrowGrenadeIdle\thandThrowGrenadeEnd\thandChangeGunUp\t"
          "handChangeGunDown\thandSniperLoad\thandSniperZoomIn\thandSniperZoomOut\thpX\thpY\thpZ\thrX\thrY\t"
          "hrZ\thsX\thsY\thsZ\tgunIdle\tgunShootStart\tgunShootIdle\tgunShootEnd\tgunReload\tgunChangeGunUp\t"
          "gunChangeGunDown\tgunSniperLoad\tgunSniperZoomIn\tgunSniperZoomOut\tgpX\tgpY\tgpZ\tgrX\tgrY\tgrZ\t"
          "gsX\tgsY\tgsZ\tsoundShootStart\tsoundShoot\tsoundShootEnd\tsoundReload\tsoundLoad\tFlashEffect\t"
          "bulletSpeed\tFlashEffectColor\tAnimCamShotStart\tAnimCamShot\tAnimCamShotEnd")


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        json.dump(data, out, indent=1)
        out.write("\n")


def base_fire_rates():
    """Level-0 fire period (ms) of each gun from the level table."""
    rates = {}
    with open(UPGRADE) as f:
        next(f)
        for line in f:
            cells = line.rstrip("\n").split("\t")
            if len(cells) > 7 and cells[0].isdigit() and cells[1] == "0":
                rates[int(cells[0])] = int(cells[7] or 0)
    return rates


def existing_sounds():
    """The sound columns of rows already in the model table."""
    sounds = {}
    if not os.path.exists(WEAPON_ANIM):
        return sounds
    lines = open(WEAPON_ANIM).read().split("\n")
    header = lines[0].split("\t")
    if not all(name in header for name in SOUND_COLUMNS):
        return sounds
    cols = [header.index(name) for name in SOUND_COLUMNS]
    for line in lines[1:]:
        cells = line.split("\t")
        if cells and cells[0].isdigit() and len(cells) > max(cols):
            sounds[int(cells[0])] = [cells[c] for c in cols]
    return sounds


def clip(name, length, wrap, path, keys):
    """A clip moving one child of the animated object through `keys` (time, x, y, z)."""
    return {"kind": "AnimationClip", "name": name, "length": round(length, 3), "frameRate": 30,
            "wrapMode": wrap, "curves": [{"path": path, "position": keys}], "events": []}


def kick(length, back):
    """A recoil: out by `back` in the first quarter, home by the end."""
    return [[0, 0, 0, 0], [round(length * 0.25, 3), 0, 0.01, -back], [round(length, 3), 0, 0, 0]]


def dip(length, depth):
    """Down and back up again (reloads and gun changes)."""
    return [[0, 0, 0, 0], [round(length * 0.4, 3), 0, -depth, 0], [round(length * 0.8, 3), 0, -depth, 0],
            [round(length, 3), 0, 0, 0]]


def clips_of(gid, folder, fire_ms):
    """The hand and gun clips of one gun: {file name: clip}."""
    shoot = max(0.35, fire_ms / 1000.0 + 0.1)
    reload = RELOAD.get(gid, 1.5)
    out = {}

    def add(side, kind, length, wrap, keys):
        name = f"{folder}/{side}_{folder}_{kind}"
        out[name] = clip(name.split("/")[-1], length, wrap, "Mesh" if side == "hand" else "Body", keys)

    for side in ("hand", "gun"):
        add(side, "idle", IDLE, "Loop", [[0, 0, 0, 0], [0.5, 0, 0.004, 0], [IDLE, 0, 0, 0]])
        add(side, "shoot", shoot, "Once", kick(shoot, 0.04))
        if gid in THREE_STEP:
            add(side, "shootloop", shoot, "Loop", kick(shoot, 0.03))
            add(side, "shootend", 0.3, "Once", kick(0.3, 0.01))
        add(side, "reload", reload, "Once", dip(reload, 0.12))
        add(side, "up", CHANGE, "Once", [[0, 0, -0.3, 0], [CHANGE, 0, 0, 0]])
        add(side, "down", CHANGE, "Once", [[0, 0, 0, 0], [CHANGE, 0, -0.3, 0]])
        if gid in SCOPED:
            add(side, "load", SNIPER_LOAD, "Once", dip(SNIPER_LOAD, 0.05))
            add(side, "zoomin", ZOOM, "Once", [[0, 0, 0, 0], [ZOOM, 0, 0.05, 0.1]])
            add(side, "zoomout", ZOOM, "Once", [[0, 0, 0.05, 0.1], [ZOOM, 0, 0, 0]])
    return out


def row(gid, folder, sounds):
    def name(side, kind, present=True):
        return f"{folder}/{side}_{folder}_{kind}" if present else "None"

    three = gid in THREE_STEP
    scoped = gid in SCOPED
    hands = [name("hand", "idle"), name("hand", "shoot"), name("hand", "shootloop", three),
             name("hand", "shootend", three), name("hand", "reload"), "Common/hand_grenade_start",
             "Common/hand_grenade_idle", "Common/hand_grenade_end", name("hand", "up"), name("hand", "down"),
             name("hand", "load", scoped), name("hand", "zoomin", scoped), name("hand", "zoomout", scoped)]
    hand_pose = ["0.12", "-0.22", "0.3", "0", "180", "0", "1", "1", "1"]
    gun = [name("gun", "idle"), name("gun", "shoot"), name("gun", "shootloop", three),
           name("gun", "shootend", three), name("gun", "reload"), name("gun", "up"), name("gun", "down"),
           name("gun", "load", scoped), name("gun", "zoomin", scoped), name("gun", "zoomout", scoped)]
    grenade_pose = ["0.1", "-0.25", "0.28", "0", "180", "0", "1", "1", "1"]
    sound = sounds.get(gid) or [str(DEFAULT_SOUNDS[0]), str(DEFAULT_SOUNDS[1] + gid), str(DEFAULT_SOUNDS[2]),
                                str(DEFAULT_SOUNDS[3] + gid), str(DEFAULT_SOUNDS[4])]
    flash = "FlashEffect_2" if gid in SECOND_FLASH else "FlashEffect_1"
    camera = "Common/cam_shot_heavy" if gid in HEAVY_CAMERA else "Common/cam_shot_light"
    cells = ([str(gid), f"Guns/{folder}/{folder}"] + hands + hand_pose + gun + grenade_pose + sound +
             [flash, "180", str(gid % 4), "None", camera, "Common/cam_shot_end"])
    return "\t".join(cells)


RING_SIZE = 0.012


def sound_breaker_parts():
    """The Sound Breaker's own effects: the rings it builds after a shock-wave shot, the lightning
    between its prongs, and the glow of its body."""
    # The rings are laid in their own space, shrunk to RING_SIZE metres a unit: each ring one unit
    # wide, a step (ParDistance) a centimetre further along the barrel, the first step 0.2 m from
    # the grip, about the barrel's axis at the muzzle's height, three points 2 cm from it.
    unit = RING_SIZE
    rings = {"name": "Rings", "transform": {"position": [0, 0.03, 0.2], "scale": [unit, unit, unit]},
             "components": [
        {"type": "ParticleSystem", "fields": {"emissionCount": 0, "playOnEnable": False}},
        {"type": "EF_GunSoundRing_01", "fields": {
            "MainPar": "Point001/Point002/Dummy001/Rings",
            "Poss": [f"Point001/Point002/Dummy001/Rings/Pos{i}" for i in range(3)], "Enagy": "Body",
            "ParDistance": round(0.01 / unit, 6)}}],
        "children": [{"name": f"Pos{i}", "transform": {"position": [round(x / unit, 6), round(y / unit, 6), 0]}}
                     for i, (x, y) in enumerate(((0, 0.02), (-0.017, -0.01), (0.017, -0.01)))]}
    lightning = {"name": "Lightning", "components": [{"type": "EF_GunSoundBreakerLighting_01"}]}
    glow = {"type": "StandardShaderControl", "fields": {"meshGun": "Body"}}
    return rings, lightning, glow


def gun_template(folder):
    """A gun model: its meshes, the muzzle marker and the effect points the skins and the sound
    ring use."""
    rings, lightning, glow = sound_breaker_parts() if folder == "SoundBreaker" else ({"name": "Rings"}, None, None)
    extra = [lightning] if lightning else []
    return {
        "name": folder,
        "components": [{"type": "GunAnimEvent", "fields": {
            "gunMesh": "Body", "ortherMeshs": ["Body/Sight", "Body/Stock"], "Cube": "Point001/Cube",
            "CifiEffects": "Point001/CifiEffects", "BodyEffects": "Point001/BodyEffects"}}] + ([glow] if glow else []),
        "children": [
            {"name": "Body", "children": [{"name": "Sight", "transform": {"position": [0, 0.05, 0.1]}},
                                          {"name": "Stock", "transform": {"position": [0, 0, -0.2]}}]},
            {"name": "Muzzle", "transform": {"position": [0, 0.03, 0.45]},
             "components": [{"type": "PosEffOnGun"}]},
            {"name": "Point001", "children": [
                {"name": "Point002", "children": [{"name": "Dummy001", "children": [rings]}]},
                {"name": "Cube"}, {"name": "CifiEffects"}, {"name": "BodyEffects"}]},
        ] + extra,
    }


def player_template(name):
    """The battle's player: the view with its camera, the hands rig holding the gun, the crossbow's
    aim line, and the battle screen's shot part with its crosshair."""
    rig = {
        "name": "Hands",
        "components": [
            {"type": "AudioSource"},
            {"type": "GunController", "fields": {
                "handModel": "Hands/Hand", "gunModel": "Hands/Hand/GunHolder", "grenadeModel": "Hands/Hand/Grenade",
                "obFire": "Hands/Fire", "directionLineForCrossbow": "Hands/DirectionLine",
                "CameraAnimationShake": "Camera", "mainUIEvent": "MainUI",
                "strEffectShockWave": "Effects/EF_ShockWave", "strEffectFlame": "Effects/EF_Flame",
                "strEffectArrow": "Effects/EF_Arrow", "strEffectArrowInEnv": "Effects/EF_ArrowInEnv",
                "strBulletSniper": "Effects/EF_BulletSniper", "strEffectLighting": "Effects/EF_Lighting"}},
        ],
        "transform": {"position": [0, -0.1, 0.2]},
        "children": [
            {"name": "Hand", "components": [{"type": "HandAnimEvent", "fields": {"handMesh": "Hands/Hand/Mesh"}}],
             "children": [{"name": "Mesh"}, {"name": "GunHolder"}, {"name": "Grenade", "active": False}]},
            {"name": "Fire", "transform": {"position": [0, 0.03, 0.6]}},
            {"name": "DirectionLine", "active": False, "components": [{"type": "DirectionLine"}]},
        ],
    }
    # The battle screen (tools/gen_hud.py); the screen controller takes it from the player.
    hud = {"name": "MainUI", "template": "Prefab/UI/HUD/MainUI"}
    return {
        "name": name,
        "components": [{"type": "PlayerController", "fields": {"gun": "Hands", "armor": ""}},
                       {"type": "ArmorController"}, {"type": "InputManager", "fields": {"player": ""}}],
        "children": [
            # The battle's view: the scene's main camera, which the health bars, the radar, the
            # damage numbers, the scope and the rage's grey view find by its tag. The sniper's
            # last shot rides the bullet with the motion blur on.
            {"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "Animation"},
                                              {"type": "MotionBlurEffect", "enabled": False},
                                              {"type": "GD_IE_RadialBlurFilter", "enabled": False}]},
            rig,
            hud,
            player_screens(),
        ],
    }


def player_screens():
    """The player's own battle screens, made fresh with each battle's player: the revive dialog."""
    return {"name": "PlayerScreens", "children": [
        {"name": "ReviveUIController", "components": [{"type": "ReviveUIController", "fields": {
            "PrefabPath": "Prefab/UI/", "PrefabName": "ReviveUI", "autoDestroyOnLoad": True}}]},
    ]}


def skin_glow(folder):
    """The small looping glow a gun's skin shows on its model."""
    return {"name": f"{folder}_CifiEffect_0",
            "components": [{"type": "ParticleSystem", "fields": {"loop": True, "startSize": 0.02}}]}


def main():
    rates = base_fire_rates()
    sounds = existing_sounds()
    lines = [HEADER, "// One row per gun model; clips named None are absent. Written by tools/gen_guns.py."]
    for gid, folder in GUNS:
        lines.append(row(gid, folder, sounds))
        for name, data in clips_of(gid, folder, rates.get(gid, 200)).items():
            write_json(f"content/Guns/{name}.json", data)
        write_json(f"content/Guns/{folder}/{folder}.json", gun_template(folder))
    with open(WEAPON_ANIM, "w") as out:
        out.write("\n".join(lines) + "\n")

    for kind, length in HAND_GRENADE.items():
        write_json(f"content/Guns/Common/hand_grenade_{kind}.json",
                   clip(f"hand_grenade_{kind}", length, "Default", "Mesh", dip(length, 0.1)))
    for name, length in GRENADE.items():
        write_json(f"content/Guns/Grenades/Anim_Grenades/{name}.json",
                   clip(name, length, "Once", "Body", [[0, 0, 0, 0], [length, 0, 0.1, 0.3]]))
    for name, back in (("cam_shot_light", 0.01), ("cam_shot_heavy", 0.03)):
        write_json(f"content/Guns/Common/{name}.json", clip(name, 0.3, "Loop", "", kick(0.3, back)))
    write_json("content/Guns/Common/cam_shot_end.json", clip("cam_shot_end", 0.25, "Once", "", kick(0.25, 0.005)))

    for name in ("Player", "PlayerAR"):
        write_json(f"content/Prefab/Player/{name}.json", player_template(name))

    # The muzzle bursts that gun skins' bullet-effect entries name: the plain one, and the MGL's and
    # the Sound Breaker's second skins' own.
    for name, colour in (("EF_BulletBurst_Skin", None), ("EF_Bullet_MGL_Skin_2", [1.0, 0.45, 0.1, 1.0]),
                         ("EF_Bullet_SoundBreaker_Skin_2", [0.4, 0.8, 1.0, 1.0])):
        fields = {"emissionCount": 12, "startLifetime": 0.3, "startSize": 0.05}
        if colour:
            fields["startColor"] = colour
        write_json(f"content/Effects/{name}.json", {"name": name, "components": [
            {"type": "ParticleSystem", "fields": fields}, {"type": "Eff_BulletBurst_Skin"}]})

    # Each gun's default skin glow (skin 0), and the AS50's, which a gun without its own falls back to.
    # The skins live under the folder the game's gun-to-skin-folder table names, which for the laser
    # gun is its model's name.
    for folder in sorted({f for _, f in GUNS} | {"AS50"}):
        skins = SKIN_FOLDERS.get(folder, folder)
        write_json(f"content/Guns/{skins}/Skins/CifiEffects/0.json", skin_glow(folder))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""The zombie kinds' own parts of their templates, and the templates of the kinds that the common
generator does not list.

tools/gen_zombies.py calls dress() on every template it writes: a kind's template gets its kind
component (with the fields its template sets) first among its components, and the children the
kind looks up (death-effect players, fade effects, attack points). Run from the repository root:
python3 tools/gen_zombie_kinds.py (it re-runs the common generator, then writes its own
templates).
"""

import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "content", "Prefab", "Zombie")

BOOM = "Prefab/Effect/Eff_BodyExplosion"

# The boss death sequence: the model shrinks away, then the blast effect shows at the body.
BOSS_DEATH = {"type": "KProject.SC_EF_LoadEF_01",
              "fields": {"Effect1": BOOM, "DelayEffect1": 3.5, "DelayDeactive": 7.5}}

# Model number -> (kind component with its template fields, extra components, extra children).
KINDS = {
    9: ({"type": "ZombieBoss1", "fields": {"TimeBoom": 3.5}}, [BOSS_DEATH], []),
    18: ({"type": "ZombieBoomer", "fields": {"alphaDistance": 0.5, "rangeExplore": 5.0, "boomExplore": BOOM,
                                             "EffBeginDead": "EffBeginDead"}}, [],
         [{"name": "EffBeginDead", "components": [{"type": "ParticleSystem",
                                                   "fields": {"emissionCount": 8, "startLifetime": 0.5}}]}]),
    13: ({"type": "ZombieDog"}, [], []),
    6: ({"type": "ZombieCrawlCeiling"}, [], []),
    15: ({"type": "ZombieDesmodus"}, [], []),
    23: ({"type": "ZombieChief", "fields": {"WeakPointMultiplier": 8.0, "KNOCK_BACK_DISTANCE": 3.0}},
         [BOSS_DEATH], []),
}


HAND_L = ("Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/Bip001 Neck/Bip001 L Clavicle/"
          "Bip001 L UpperArm/Bip001 L Forearm/Bip001 L Hand")


def state(name, length, nxt="", loop=False, events=()):
    row = {"name": name, "length": length}
    if loop:
        row["loop"] = True
    if nxt:
        row["next"] = nxt
    if events:
        row["events"] = [{"time": t, "function": f} for t, f in events]
    return row


def on(trigger, to, frm="*"):
    return {"from": frm, "trigger": trigger, "to": to}


# Animator controllers of the bosses that drive their animator by triggers and state names.
CONTROLLERS = {
    "Butcher": {
        "default": "AppearJump",
        "states": [
            state("AppearJump", 2.0, "AppearAngry"), state("AppearAngry", 1.5, "Idle"),
            state("Idle", 1.0, loop=True),
            state("JumpBegin", 0.4, "JumpIdle"), state("JumpIdle", 0.8, "JumpLand"), state("JumpLand", 0.4, "Idle"),
            state("AttackKnife", 1.2, "Idle", events=[(0.5, "AttackDone")]),
            state("AttackGun", 1.2, "Idle", events=[(0.5, "AttackDone")]),
            state("Behit", 1.0, "Idle"), state("Dead", 3.0),
        ],
        "transitions": [on("Dead", "Dead"), on("Behit", "Behit"), on("Appear", "AppearJump"),
                        on("Jump", "JumpBegin", "Idle"), on("AttackKnife", "AttackKnife", "Idle"),
                        on("AttackGun", "AttackGun", "Idle"), on("Idle", "Idle")],
    },
}


def controller_path(name):
    return "Animator/" + name


def dress(model, data):
    """The template of a model with its kind's component and parts, when the kind is known."""
    if model not in KINDS:
        return data
    kind, extra, children = KINDS[model]
    comps = [c for c in data["components"] if c["type"] != kind["type"]]
    data["components"] = [kind] + comps + extra
    data["children"] = data["children"] + children
    return data


KINDS[21] = ({"type": "ZombieBossButcher", "fields": {"leftHand": HAND_L, "Knife": "Knife",
                                                     "WeakPointMultiplier": 5.0}},
              [{"type": "Animator", "fields": {"controller": controller_path("Butcher")}}, {"type": "AnimatorEvents"}, BOSS_DEATH],
              [{"name": "markpoint", "transform": {"position": [0.0, 2.0, 0.0]}},
               {"name": "Knife", "active": False},
               {"name": "CreepTrigger", "components": [
                   {"type": "SphereCollider", "fields": {"isTrigger": True, "radius": 1.5}},
                   {"type": "ButcherColliderTrigger"}]}])

KINDS[19] = ({"type": "ZombieTroll", "fields": {"positionBossTrollAttack": "AttackPoint", "TimeBoom": 3.5,
                                               "effectIncrease": "EffectIncrease",
                                               "effectIncreaseEnd": "EffectIncreaseEnd"}},
              [BOSS_DEATH, {"type": "TrollRunStepEffect"}],
              [{"name": "AttackPoint", "transform": {"position": [0.0, 1.0, 2.0]}},
               {"name": "EffectIncrease", "components": [{"type": "ParticleSystem"}]},
               {"name": "EffectIncreaseEnd", "components": [{"type": "ParticleSystem"}]}])

KINDS[20] = ({"type": "ZombieToad", "fields": {"alphaDistance": 0.3, "rangeExplore": 3.0, "boomExplore": BOOM,
                                              "EffBeginDead": "EffBeginDead", "myShadow": "Shadow",
                                              "curve": [0.0, 0.0, 0.25, 1.0, 0.5, 0.0]}}, [],
              [{"name": "EffBeginDead", "components": [{"type": "ParticleSystem",
                                                        "fields": {"emissionCount": 8, "startLifetime": 0.5}}]}])

def by_state(states, values, skip=()):
    """Transitions on the integer "State" from every state but those skipped: each value plays its
    state; a state already playing is left alone."""
    return [{"from": s["name"], "int": "State", "value": v, "to": to}
            for s in states if s["name"] not in skip for v, to in values]


# The Singer: the phase key in "State" picks the clip; the clips that hand back control end with
# EndAnimCallback; the entrance plays on "Active" and is not cut short by the phase that follows.
SINGER_STATES = [
    state("Idle", 1.0, loop=True), state("Appear", 1.5, "Idle"),
    state("Move", 1.0, loop=True), state("Run", 0.8, loop=True), state("Stand", 1.0, loop=True),
    state("Attack", 1.2, "Idle", events=[(0.5, "AttackDone"), (1.0, "EndAnimCallback")]),
    state("BeHit", 0.6, "Idle", events=[(1.0, "EndAnimCallback")]),
    state("Howl", 2.0, "Idle", events=[(1.0, "EndAnimCallback")]),
    state("Dead", 2.0, events=[(1.0, "EndAnimCallback")]),
]
CONTROLLERS["Singer"] = {
    "default": "Idle",
    "states": SINGER_STATES,
    "transitions": [on("Reset", "Idle"), on("Active", "Appear"), on("BeHit", "BeHit", "BeHit")] +
                   by_state(SINGER_STATES, [(1, "Idle"), (2, "Move"), (14, "Run"), (21, "Stand"), (3, "Attack"),
                                            (4, "BeHit"), (13, "Howl"), (5, "Dead")], skip=("Appear", "Dead")),
}
KINDS[26] = ({"type": "ZombieSinger"}, [{"type": "Animator", "fields": {"controller": controller_path("Singer")}}, {"type": "AnimatorEvents"}],
             [])

def on_each(trigger, to, sources):
    return [on(trigger, to, s) for s in sources]


# The Queen: triggers start its moves; the fall and the death run through their three parts, and
# the phase follows the state playing.
QUEEN_STATES = [
    state("Appear", 2.0, "Idle"), state("Idle", 1.0, loop=True), state("Move", 1.0, loop=True),
    state("Attack", 1.0, "Idle", events=[(0.5, "AttackDone")]),
    state("Howl", 1.5, "HowlLoop"), state("HowlLoop", 1.0, loop=True),
    state("Behit_Start", 0.3, "Behit_Falling"), state("Behit_Falling", 0.8, "Behit_End"),
    state("Behit_End", 0.5, "Dizzy"), state("Dizzy", 1.0, loop=True),
    state("Dead", 0.5, "DeadIdle"), state("DeadIdle", 1.0, "DeadEnd"), state("DeadEnd", 1.0),
]
QUEEN_ALIVE = [s["name"] for s in QUEEN_STATES if not s["name"].startswith("Dead")]
CONTROLLERS["Queen"] = {
    "default": "Appear",
    "states": QUEEN_STATES,
    "transitions": on_each("Dead", "Dead", QUEEN_ALIVE) + on_each("Behit", "Behit_Start", QUEEN_ALIVE) +
                   on_each("Appear", "Appear", QUEEN_ALIVE) +
                   on_each("Idle", "Idle", ["HowlLoop", "Dizzy", "Attack", "Idle", "Move"]) +
                   on_each("Move", "Move", ["Idle", "Move"]) + on_each("Attack", "Attack", ["Move", "Idle"]) +
                   on_each("Howl", "Howl", ["Move", "Idle"]),
}
KINDS[24] = ({"type": "ZombieQueen", "fields": {"howlEff": "HowlEffect"}},
             [{"type": "Animator", "fields": {"controller": controller_path("Queen")}}, {"type": "AnimatorEvents"}, BOSS_DEATH],
             [{"name": "HowlEffect", "active": False, "components": [{"type": "ParticleSystem"}]}])

def by_phase(states, phases, values):
    """Transitions on the integer "State" from every state whose phase is not already the value's
    (the dead state leaves only by its own triggers): each value plays its state."""
    return [{"from": st["name"], "int": "State", "value": v, "to": to}
            for st in states if phases[st["name"]] != 5 for v, to in values if phases[st["name"]] != v]


def throw_object(name, like, at=""):
    """A thrown object of its own name, shaped as one of the shipped thrown objects; placed inside
    another template at the path given, its references start from that template's root."""
    with open(os.path.join(ROOT, "content", "Prefab", "ObjectThrow", like + ".json"), encoding="utf-8") as f:
        data = json.load(f)
    data["name"] = name
    if at:
        for comp in data["components"]:
            for key in ("obThrow", "posEffect"):
                if comp.get("fields", {}).get(key):
                    comp["fields"][key] = at + "/" + comp["fields"][key]
    return data


# The Sailor: the phase key in "State" picks the clip; "AttackType" picks the anchor throw (1, 2) or
# the close strike (3 to 5) from the attack hub; the clips call back into the Sailor.
END = (1.0, "EndAnimCallback")
SAILOR_STATES = [
    state("Idle", 1.0, loop=True), state("Appear", 3.0, "Idle", events=[END]),
    state("PickUp", 1.5, "Idle", events=[(0.5, "OnPickContainerDone"), END]),
    state("Jump", 1.3, "Idle", events=[END]),
    state("Throw", 1.2, "Idle", events=[(0.5, "OnThrowContainer"), END]),
    state("Howl", 2.0, "Idle", events=[END]),
    state("Attack", 0.05, "Idle"),
    state("AttackAnchor1", 2.0, "Idle", events=[(0.3, "OnThrowAnchor"), (0.6, "OnAnchorReachPlayer"), END]),
    state("AttackAnchor2", 2.0, "Idle", events=[(0.3, "OnThrowAnchor"), (0.6, "OnAnchorReachPlayer"), END]),
    state("AttackMelee3", 1.2, "Idle", events=[(0.5, "AttackDone"), END]),
    state("AttackMelee4", 1.2, "Idle", events=[(0.5, "AttackDone"), END]),
    state("AttackMelee5", 1.2, "Idle", events=[(0.5, "AttackDone"), END]),
    state("BeHitFall", 1.0, loop=True), state("FallReturn", 0.8, "Idle", events=[END]),
    state("Dead", 3.0),
]
SAILOR_PHASES = {"Idle": 1, "Appear": 7, "PickUp": 26, "Jump": 10, "Throw": 11, "Howl": 13, "Attack": 3,
                 "AttackAnchor1": 3, "AttackAnchor2": 3, "AttackMelee3": 3, "AttackMelee4": 3, "AttackMelee5": 3,
                 "BeHitFall": 4, "FallReturn": 4, "Dead": 5}
SAILOR_STRIKES = ["AttackAnchor1", "AttackAnchor2", "AttackMelee3", "AttackMelee4", "AttackMelee5"]
CONTROLLERS["Sailor"] = {
    "default": "Idle",
    "states": SAILOR_STATES,
    "transitions": [{"from": "Attack", "int": "AttackType", "value": v, "to": to}
                    for v, to in [(1, "AttackAnchor1"), (2, "AttackAnchor2"), (3, "AttackMelee3"),
                                  (4, "AttackMelee4"), (5, "AttackMelee5")]] +
                   on_each("ResetAttack", "Attack", SAILOR_STRIKES + ["Idle"]) + [on("FallReturn", "FallReturn",
                                                                                    "BeHitFall")] +
                   by_phase(SAILOR_STATES, SAILOR_PHASES,
                            [(1, "Idle"), (7, "Appear"), (26, "PickUp"), (10, "Jump"), (11, "Throw"), (13, "Howl"),
                             (3, "Attack"), (4, "BeHitFall"), (5, "Dead")]),
}
CONTAINER = throw_object("Container", "Container", "ContainerHold/Container")
CONTAINER["active"] = False
KINDS[27] = ({"type": "ZombieSailor", "fields": {"container": "ContainerHold/Container", "anchor": "AnchorHold/Anchor"}},
             [{"type": "Animator", "fields": {"controller": controller_path("Sailor")}}, {"type": "AnimatorEvents"}, BOSS_DEATH],
             [{"name": "ContainerHold", "transform": {"position": [0.8, 2.6, 0.6]}, "children": [CONTAINER]},
              {"name": "AnchorHold", "transform": {"position": [-0.8, 1.6, 0.6]},
               "children": [throw_object("Anchor", "Anchor", "AnchorHold/Anchor")]}])

# The Sailor's jump positions, laid out from its start and along the way it faces: the start, one
# leap on, two side positions, and the position nearest the player, which has no way further on.
SAILOR_POINTS = [("P0", [0.0, 0.0, 0.0], ["P1"], []), ("P1", [0.0, 0.0, 6.0], ["P2", "P3"], ["P0"]),
                 ("P2", [-3.0, 0.0, 11.0], ["P4"], ["P1"]), ("P3", [3.0, 0.0, 11.0], ["P4"], ["P1"]),
                 ("P4", [0.0, 0.0, 15.0], [], ["P2", "P3"])]


def sailor_jump_points():
    return {"name": "SailorJumpPoint", "children": [
        {"name": n, "transform": {"position": pos},
         "components": [{"type": "JumpPos", "fields": {"nextpos": nxt, "prevertpos": prv}}]}
        for n, pos, nxt, prv in SAILOR_POINTS]}


# A giant snake's head: it waits under the ground, rises on "State" 1 and sinks on 9; "PrimaryAnim"
# picks the idle and death poses, "SecondaryAnim" the bite or the spit after the wind-up.
HEAD_UP = ["Rise", "IdleHub", "Idle_1", "Idle_2", "Pre-attack", "Strike", "Bite", "Spit", "Behit"]
CONTROLLERS["SnakeHead"] = {
    "default": "Underground",
    "states": [
        state("Underground", 1.0, loop=True), state("Rise", 0.8, "IdleHub"), state("IdleHub", 0.01, "Idle_1"),
        state("Idle_1", 1.5, loop=True), state("Idle_2", 1.5, loop=True),
        state("Pre-attack", 1.0, "Strike"), state("Strike", 0.01, "Bite"),
        state("Bite", 0.6, "IdleHub", events=[(0.5, "OnHit:hit")]),
        state("Spit", 0.8, "IdleHub", events=[(0.5, "OnHit:poison")]),
        state("Behit", 0.8, "GetOff"), state("GetOff", 1.0, loop=True),
        state("DieHub", 0.01, "Die_1"), state("Die_1", 1.5), state("Die_2", 1.5),
    ],
    "transitions": on_each("Dead", "DieHub", HEAD_UP) + [
        {"from": "IdleHub", "int": "PrimaryAnim", "value": 1, "to": "Idle_2"},
        {"from": "Strike", "int": "SecondaryAnim", "value": 1, "to": "Spit"},
        {"from": "DieHub", "int": "PrimaryAnim", "value": 1, "to": "Die_2"},
        on("BeHit", "Behit", "Pre-attack")] + on_each("Attack", "Pre-attack", ["Idle_1", "Idle_2"]) +
        [{"from": s, "int": "State", "value": 9, "to": "GetOff"} for s in ("Underground", "Idle_1", "Idle_2")] +
        [{"from": s, "int": "State", "value": 1, "to": "Rise"} for s in ("Underground", "GetOff")],
}


# ---- the bosses' clips -------------------------------------------------------------------------
# Each state of a controller plays its own clip, Clips/Bosses/<controller>_<state>, posed on the
# zombies' skeleton (the snake's heads turn their neck and head zones instead). A state that ends
# into the next cross-fades into it, and so does every transition: the pose blends over the fade
# while the state switches at once.
CLIPS = os.path.join(ROOT, "content", "Clips", "Bosses")
FADE = 0.15
HIT_FADE = 0.08


def humanoid_keys(state_name):
    """Key poses (normalised time, pose) of a boss state, by what the state's name says it does."""
    import gen_zombie_clips as z
    n = state_name.lower()
    base = z.stance()
    lying = z.dead_keys("Dead.BodyUpper")[-1][1]
    crouch = z.posed(base, spine=(35, 0, 0), head=(-10, 0, 0), lt=(-50, 0, 0), rt=(-50, 0, 0), lc=(70, 0, 0),
                     rc=(70, 0, 0), root=((0, 0.7, 0), (0, 0, 0)))
    howl = z.posed(base, spine=(-20, 0, 0), spine1=(-10, 0, 0), head=(-40, 0, 0), la=(0, 20, -40),
                   ra=(0, -20, 40))
    if n in ("deadidle", "deadend"):
        return [(0, lying), (1, lying)]
    if n.startswith("dead"):
        return z.dead_keys("Dead.BodyUpper")
    if n in ("behit_falling", "behitfall"):
        return [(0, z.posed(lying, head=(-20, 0, 0))), (0.5, z.posed(lying, head=(10, 0, 0))),
                (1, z.posed(lying, head=(-20, 0, 0)))]
    if n == "behit_start":
        return [(0, base), (1, z.dead_keys("Dead.BodyUpper")[1][1])]
    if n in ("behit_end", "fallreturn"):
        return [(0, lying), (0.6, crouch), (1, base)]
    if n == "dizzy":
        return [(0, z.posed(base, head=(20, 0, 15), spine1=(0, 0, 8))),
                (0.5, z.posed(base, head=(20, 0, -15), spine1=(0, 0, -8))),
                (1, z.posed(base, head=(20, 0, 15), spine1=(0, 0, 8)))]
    if "behit" in n:
        return z.hit_keys("BeHit.BodyUpper")
    if n in ("attackgun", "throw") or "anchor" in n:
        back = z.posed(base, spine=(-15, 0, 0), ra=(0, 0, 150), rf=(0, 0, 40))
        forward = z.posed(base, spine=(35, 0, 0), ra=(0, -90, -10), rf=(0, 0, 0))
        return [(0, base), (0.35, back), (0.55, forward), (1, base)]
    if n == "attackknife":
        return z.attack_keys("Attack.RightHandDown")
    if n == "attackmelee3":
        return z.attack_keys("Attack.LeftHandDown")
    if n == "attackmelee4":
        return z.attack_keys("Attack.RightHandUp")
    if n == "attackmelee5" or n == "attack":
        return z.attack_keys("Attack.Head" if n == "attackmelee5" else "Attack.LeftHandDown")
    if n == "pickup":
        bent = z.posed(base, spine=(60, 0, 0), spine1=(20, 0, 0), la=(0, 60, 60), ra=(0, -60, -60),
                       lc=(40, 0, 0), rc=(40, 0, 0), root=((0, 0.85, 0), (0, 0, 0)))
        lifted = z.posed(base, la=(0, 0, -150), ra=(0, 0, 150), lf=(0, 0, 0), rf=(0, 0, 0))
        return [(0, base), (0.4, bent), (1, lifted)]
    if n.startswith("howl"):
        return [(0, base), (0.3, howl), (0.7, z.posed(howl, head=(-50, 0, 0))), (1, howl if n != "howl" else base)]
    if n == "jumpbegin":
        return [(0, base), (1, crouch)]
    if n in ("jumpidle", "jump"):
        tuck = z.posed(base, spine=(20, 0, 0), lt=(-80, 0, 0), rt=(-80, 0, 0), lc=(90, 0, 0), rc=(90, 0, 0),
                       la=(0, 40, -60), ra=(0, -40, 60))
        return [(0, crouch), (0.5, tuck), (1, crouch if n == "jump" else tuck)]
    if n == "jumpland":
        return [(0, crouch), (1, base)]
    if n == "appearjump":
        return [(0, crouch), (0.5, z.posed(base, lt=(-80, 0, 0), rt=(-80, 0, 0), lc=(90, 0, 0), rc=(90, 0, 0))),
                (1, base)]
    if n.startswith("appear"):
        return [(0, crouch), (0.5, howl), (1, base)]
    if "run" in n:
        return z.walk_keys(40, 0.06)
    if "move" in n or "walk" in n:
        return z.walk_keys(26, 0.04)
    if n == "stand":
        return [(0, base), (0.5, z.posed(base, head=(0, 25, 0))), (1, base)]
    return z.idle_keys()


def humanoid_clip(state_name, length, loop):
    import gen_zombie_clips as z
    keys = humanoid_keys(state_name)
    r = lambda v: round(v, 3)
    curves = [{"path": z.B, "position": [[r(t * length)] + [r(c) for c in pose["root"][0]] for t, pose in keys],
               "rotation": [[r(t * length)] + [r(c) for c in pose["root"][1]] for t, pose in keys]}]
    for bone in z.BONES:
        curves.append({"path": bone, "rotation": [[r(t * length)] + [r(c) for c in pose[bone]] for t, pose in keys]})
    return curves


# A snake head's poses: (neck, head) Euler angles; the neck leans the head forward with +x.
SNAKE_POSES = {
    "Underground": [(0, (0, 0, 0), (0, 0, 0)), (1, (0, 0, 0), (0, 0, 0))],
    "Rise": [(0, (60, 0, 0), (-30, 0, 0)), (1, (0, 0, 0), (0, 0, 0))],
    "Idle_1": [(0, (0, 0, 8), (0, 0, -6)), (0.5, (0, 0, -8), (0, 0, 6)), (1, (0, 0, 8), (0, 0, -6))],
    "Idle_2": [(0, (8, 0, 0), (-6, 10, 0)), (0.5, (-8, 0, 0), (6, -10, 0)), (1, (8, 0, 0), (-6, 10, 0))],
    "Pre-attack": [(0, (0, 0, 0), (0, 0, 0)), (1, (-30, 0, 0), (-20, 0, 0))],
    "Strike": [(0, (-30, 0, 0), (-20, 0, 0)), (1, (-30, 0, 0), (-20, 0, 0))],
    "Bite": [(0, (-30, 0, 0), (-20, 0, 0)), (0.5, (40, 0, 0), (25, 0, 0)), (1, (0, 0, 0), (0, 0, 0))],
    "Spit": [(0, (-30, 0, 0), (-20, 0, 0)), (0.5, (20, 0, 0), (-35, 0, 0)), (1, (0, 0, 0), (0, 0, 0))],
    "Behit": [(0, (0, 0, 0), (0, 0, 0)), (0.3, (-35, 0, 20), (-20, 15, 0)), (1, (10, 0, 10), (0, 0, 0))],
    "GetOff": [(0, (40, 0, 0), (20, 0, 0)), (1, (40, 0, 0), (20, 0, 0))],
    "Die_1": [(0, (0, 0, 0), (0, 0, 0)), (0.6, (60, 0, 10), (30, 0, 0)), (1, (80, 0, 10), (40, 0, 0))],
    "Die_2": [(0, (0, 0, 0), (0, 0, 0)), (0.6, (20, 0, 60), (0, 20, 20)), (1, (30, 0, 80), (0, 30, 30))],
}


def snake_clip(state_name, length, loop):
    keys = SNAKE_POSES.get(state_name, SNAKE_POSES["Strike" if "Hub" in state_name else "Underground"])
    if state_name == "IdleHub":
        keys = SNAKE_POSES["Idle_1"][:1] * 2
    if state_name == "DieHub":
        keys = SNAKE_POSES["Die_1"][:1] * 2
    r = lambda v: round(v, 3)
    return [{"path": path, "rotation": [[r(t * length)] + [r(c) for c in pose[i]] for t, *pose in keys]}
            for i, path in enumerate(("Neck", "Head"))]


def animate(name, controller):
    """The controller with a clip for each state (written beside) and cross-fades on its moves."""
    out = json.loads(json.dumps(controller))
    pose = snake_clip if name == "SnakeHead" else humanoid_clip
    for st in out["states"]:
        clip_name = "%s_%s" % (name, st["name"])
        length = st["length"]
        clip = {"kind": "AnimationClip", "name": clip_name, "length": length, "frameRate": 30,
                "wrapMode": "Loop" if st.get("loop") else "Once",
                "curves": pose(st["name"], length, st.get("loop", False))}
        with open(os.path.join(CLIPS, clip_name + ".json"), "w", newline="\n") as f:
            json.dump(clip, f, separators=(",", ":"))
            f.write("\n")
        st["clip"] = "Clips/Bosses/" + clip_name
        if st.get("next"):
            st["fade"] = FADE
    for tr in out["transitions"]:
        hit = "hit" in tr.get("trigger", "").lower() or tr.get("to", "").lower().startswith("behit")
        tr["duration"] = HIT_FADE if hit else FADE
    return out


def zone(name, part, at, radius):
    return {"name": name, "transform": {"position": at}, "components": [
        {"type": "FastCollider", "fields": {"colliderNodes": [
            {"name": "Node 0", "first": [0.0, -radius, 0.0], "last": [0.0, radius, 0.0], "radius": radius}]}},
        {"type": "ZombiePartDetectOnHit", "fields": {"part": part}}]}


def giant_snake():
    """The snake's body with five heads in an arc, each with its head, neck and weak-spot zones."""
    heads = []
    for i, x in enumerate([-4.0, -2.0, 0.0, 2.0, 4.0]):
        name = "Head%d" % (i + 1)
        heads.append({"name": name, "transform": {"position": [x, 0.0, abs(x) * -0.5]},
                      "components": [{"type": "ZombieGiantSnakeHead", "fields": {"anim": name}},
                                     {"type": "Animator", "fields": {"controller": controller_path("SnakeHead")}}, {"type": "AnimatorEvents"}],
                      "children": [zone("Head", 1, [0.0, 3.0, 0.4], 0.5), zone("Neck", 2, [0.0, 1.6, 0.0], 0.4),
                                   zone("Weak", 4, [0.0, 2.3, 0.45], 0.3)]})
    return {"name": "Zombie_GiantSnake", "tag": "Zombie", "layer": 12, "components": [
        {"type": "ZombieGiantSnake"}, {"type": "ZombieSbApEffControl"},
        {"type": "BoxCollider", "fields": {"isTrigger": True, "center": [0.0, 2.0, 0.0], "size": [10.0, 4.0, 4.0]}},
        {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}}, BOSS_DEATH],
        "children": heads}


KINDS[22] = ({"type": "ZombieScientist", "fields": {"distance": 12.0, "leftHand": HAND_L, "boomExplore": BOOM,
                                                   "FullModel": "FullModel", "HalfModel": "HalfModel"}}, [],
             [{"name": "FullModel"}, {"name": "HalfModel", "active": False}])

# Kinds whose templates only this generator writes: model, template name, mesh prefix, qualities.
OWN_MODELS = [
    (21, "Zombie_Butcher", "z_butcher", "H"),
    (26, "Zombie_Singer", "ZM_Cutoff", "HML"),
    (27, "Zombie_Sailor", "Z_Troll", "H"),
]


def main():
    import gen_zombies
    gen_zombies.main()
    with_capsules = gen_zombies.fast_collider_registered()
    for model, name, prefix, qualities in OWN_MODELS:
        data = gen_zombies.template(model, name, None, prefix, qualities, False, with_capsules)
        gen_zombies.write(os.path.join(OUT, name + ".json"), data)
    gen_zombies.write(os.path.join(OUT, "Zombie_GiantSnake.json"), giant_snake())
    gen_zombies.write(os.path.join(OUT, "Zombie_MarkPoint.json"), {"name": "Zombie_MarkPoint", "active": True})
    gen_zombies.write(os.path.join(ROOT, "content", "Prefab", "SetUpScene", "SailorJumpPoint.json"),
                      sailor_jump_points())
    throws = os.path.join(ROOT, "content", "Prefab", "ObjectThrow")
    for name in ("Z_Scientist_Poison", "Z_Boss_Butcher_Attack_Poison"):
        gen_zombies.write(os.path.join(throws, name + ".json"), throw_object(name, "Poison"))
    os.makedirs(CLIPS, exist_ok=True)
    for name, controller in CONTROLLERS.items():
        path = os.path.join(ROOT, "content", controller_path(name) + ".json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        gen_zombies.write(path, animate(name, controller))


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    main()

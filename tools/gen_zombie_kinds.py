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
    return "Animator/" + name + ".json"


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
              [{"type": "KindAnimator", "fields": {"controller": controller_path("Butcher")}}, BOSS_DEATH],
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
KINDS[26] = ({"type": "ZombieSinger"}, [{"type": "KindAnimator", "fields": {"controller": controller_path("Singer")}}],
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
             [{"type": "KindAnimator", "fields": {"controller": controller_path("Queen")}}, BOSS_DEATH],
             [{"name": "HowlEffect", "active": False, "components": [{"type": "ParticleSystem"}]}])

# Kinds whose templates only this generator writes: model, template name, mesh prefix, qualities.
OWN_MODELS = [
    (21, "Zombie_Butcher", "z_butcher", "H"),
    (26, "Zombie_Singer", "ZM_Cutoff", "HML"),
]


def main():
    import gen_zombies
    gen_zombies.main()
    with_capsules = gen_zombies.fast_collider_registered()
    for model, name, prefix, qualities in OWN_MODELS:
        data = gen_zombies.template(model, name, None, prefix, qualities, False, with_capsules)
        gen_zombies.write(os.path.join(OUT, name + ".json"), data)
    for name, controller in CONTROLLERS.items():
        path = os.path.join(ROOT, "content", controller_path(name))
        os.makedirs(os.path.dirname(path), exist_ok=True)
        gen_zombies.write(path, controller)


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    main()

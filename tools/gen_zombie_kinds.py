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


def dress(model, data):
    """The template of a model with its kind's component and parts, when the kind is known."""
    if model not in KINDS:
        return data
    kind, extra, children = KINDS[model]
    comps = [c for c in data["components"] if c["type"] != kind["type"]]
    data["components"] = [kind] + comps + extra
    data["children"] = data["children"] + children
    return data


# Kinds whose templates only this generator writes: model, template name, mesh prefix.
OWN_MODELS = []


def main():
    import gen_zombies
    gen_zombies.main()
    with_capsules = gen_zombies.fast_collider_registered()
    for model, name, prefix in OWN_MODELS:
        data = gen_zombies.template(model, name, None, prefix, "H", False, with_capsules)
        gen_zombies.write(os.path.join(OUT, name + ".json"), data)


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    main()

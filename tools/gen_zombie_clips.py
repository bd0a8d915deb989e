#!/usr/bin/env python3
"""Writes the zombie animation tables (content/Config/Animation/) and their clips
(content/Clips/Zombies/Animation/).

Every family follows one pattern: an idle state, move states, attack states, hit and death
states per body part and per ability, plus the family's own extra states. The transitions
read the variables the state managers publish ("CurrentStatus", "MoveType", "AttackType",
"ActionPart", "ActionSkill", "NextState"); a manager clears "ActionPart", "ActionSkill" and
"AttackType" when their state has started, so the any-state hit and death rows fire once.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
CONFIG = os.path.join(ROOT, "Config", "Animation")
CLIPS = os.path.join(ROOT, "Clips", "Zombies", "Animation")

PARTS = ["Head", "BodyUpper", "BodyBelow", "LeftArmUpper", "LeftArmBelow", "RightArmUpper",
         "RightArmBelow", "LeftLegUpper", "LeftLegBelow", "RightLegUpper", "RightLegBelow"]
# (suffix, AnimSkill value)
SKILLS = [("Fire", 1), ("Ice", 2), ("Lightning", 3), ("OnFire1", 7), ("OnFire2", 8), ("OnFire3", 9)]
MOVES = [("MoveWalk1", 0.6), ("MoveWalk2", 0.7), ("MoveWalk3", 0.8), ("MoveWalkFast1", 1.2),
         ("MoveWalkFast2", 1.3), ("MoveWalkFast3", 1.4), ("MoveRun1", 2.5), ("MoveRun2", 2.8),
         ("MoveRun3", 3.0)]
APPEARS = ["ClimbUp", "CreepOut", "FallDown", "JumpLeft", "JumpRight", "JumpWindow1", "JumpWindow2",
           "JumpWindow3", "JumpWindow4", "JumpTube", "JumpContainer", "JumpLancan"]

VARIABLES = [("CurrentStatus", "int"), ("ActionPart", "int"), ("ActionSkill", "int"),
             ("CurrentState", "int"), ("NextState", "int"), ("AppearType", "int"),
             ("MoveType", "int"), ("DeadType", "int"), ("AttackType", "int"), ("JumpType", "int"),
             ("ActionStrength", "float"), ("Speed", "float")]


def cond(*items):
    return ",".join("int<%s<=<%d" % (name, value) for name, value in items)


class Family:
    def __init__(self, key, prefix):
        self.key = key          # table file prefix ("Walk", "Boss_Chief")
        self.prefix = prefix    # clip file prefix
        self.clips = []         # (name, fileName, wrap, length)
        self.states = []        # (name, clip index, type)
        self.trans = []         # (source, dest, condition, mode, fade)

    def state(self, name, type_text, length, wrap="Once"):
        clip_name = name.replace(".", "_")
        self.clips.append((clip_name, "%s_%s" % (self.prefix, clip_name), wrap, length))
        self.states.append((name, len(self.clips) - 1, type_text))
        return len(self.states) - 1

    def link(self, source, dest, condition, mode="CrossFade", fade=0.2):
        self.trans.append((source, dest, condition, mode, fade))

    def exit_to(self, source, dest, fade=0.2):
        self.link(source, dest, "ExitTime<%d" % source, "CrossFade", fade)


def common(f, idle, move_names, attacks, hit_layer, dead_layer, appears=False, change=None, dead_variants=False,
           dead_length=1.5):
    """idle: state name; move_names: list of (name, speed, MoveType); attacks: (name, AttackType).
    dead_variants: the head and upper-body deaths come in three poses each, picked by "DeadType"
    (1-3 head, 4-6 upper body), the first pose when no type is given.
    dead_length: seconds of the death clips; the body is removed 0.8 s after its clip ends."""
    i_idle = f.state(idle, "Idle", 2.0, "Loop")
    moves = [(f.state(n, "Move|%g" % s, 1.2, "Loop"), t) for n, s, t in move_names]
    atks = [(f.state(n, "Attack|0.5", 1.0), t) for n, t in attacks]
    hits = [(f.state("%s.%s" % (hit_layer, p), "BeHit", 0.5), ("ActionPart", i + 1)) for i, p in enumerate(PARTS)]
    hits += [(f.state("%s.%s" % (hit_layer, s), "BeHit", 0.5), ("ActionSkill", v)) for s, v in SKILLS]
    part_deads = []
    for i, p in enumerate(PARTS):
        if dead_variants and p in ("Head", "BodyUpper"):
            first = 1 if p == "Head" else 4
            poses = [f.state("%s.%s%d" % (dead_layer, p, k + 1), "Dead", dead_length) for k in range(3)]
            part_deads += [(pose, [("ActionPart", i + 1), ("DeadType", first + k)]) for k, pose in enumerate(poses)]
            part_deads.append((poses[0], [("ActionPart", i + 1)]))
        else:
            part_deads.append((f.state("%s.%s" % (dead_layer, p), "Dead", dead_length), [("ActionPart", i + 1)]))
    deads = [(f.state("%s.%s" % (dead_layer, s), "Dead", dead_length), [("ActionSkill", v)]) for s, v in SKILLS]
    deads.append((f.state("%s.SpecState" % dead_layer, "Dead", 1.0), [("ActionSkill", 4)]))
    # Deaths first, then hits: any state, the earlier rows win.
    for dest, items in deads + part_deads:
        f.link(-1, dest, cond(("CurrentStatus", 5), *items), "CrossFade", 0.1)
    for dest, item in hits[len(PARTS):] + hits[:len(PARTS)]:
        f.link(-1, dest, cond(("CurrentStatus", 4), item), "CrossFade", 0.1)
    walkers = [i_idle] + [m for m, _ in moves]
    for src in walkers:
        for dest, a in atks:
            f.link(src, dest, cond(("CurrentStatus", 3), ("AttackType", a)))
        for dest, m in moves:
            if dest != src:
                f.link(src, dest, cond(("CurrentStatus", 2), ("MoveType", m)))
        if src != i_idle:
            f.link(src, i_idle, cond(("CurrentStatus", 1)))
    for dest, _ in atks:
        f.exit_to(dest, i_idle)
    for dest, _ in hits:
        f.exit_to(dest, i_idle, 0.1)
    if appears:
        for name in APPEARS:
            f.exit_to(f.state("Appear.%s" % name, "Appear%s" % name, 1.5), i_idle)
    if change:
        for before, after, next_state in change:
            b = f.state(before, "ChangeState", 1.0)
            a = f.state(after, "Idle", 1.0, "Loop")
            # From the walking and attacking states only: an any-state row would restart the
            # change each time its clip ends, "CurrentStatus" staying 6 meanwhile.
            for src in walkers + [d for d, _ in atks]:
                f.link(src, b, cond(("CurrentStatus", 6), ("NextState", next_state)), "CrossFade", 0.1)
            f.exit_to(b, a)
    return f, i_idle, walkers


def walk_extras(f, idle, walkers):
    """The common walker's own states: throw and buff, the jump, climbing, and the way-point
    jumps chosen by "JumpType" (1 jump now, 2 step up the fence and jump, 3 step up)."""
    stick = f.state("Attack.RightHandStick", "Attack|0.5", 1.0)
    throw = f.state("Normal.Throw", "Throw|0.6", 1.5)
    buff = f.state("Normal.Buff", "None", 1.5)
    begin = f.state("Normal.JumpBegin", "Jump", 0.6)
    end = f.state("Normal.JumpEnd", "None", 0.4)
    climb_up = f.state("Normal.ClimbUp", "None", 1.2)
    climb_down = f.state("Normal.ClimbDown", "None", 1.2)
    waiting = f.state("Normal.Waiting", "None", 0.5)
    jumps = [(f.state("Move.JumpNow", "None", 1.0), 1), (f.state("Move.StepUpFenceAndJump", "None", 1.4), 2),
             (f.state("Move.StepUp", "None", 1.0), 3)]
    for src in walkers:
        f.link(src, stick, cond(("CurrentStatus", 3), ("AttackType", 11)))
        f.link(src, throw, cond(("CurrentStatus", 11)))
        f.link(src, buff, cond(("CurrentStatus", 12)))
        f.link(src, begin, cond(("CurrentStatus", 10)))
        f.link(src, climb_up, cond(("CurrentStatus", 8)))
        f.link(src, climb_down, cond(("CurrentStatus", 9)))
        for dest, jump in jumps:
            f.link(src, dest, cond(("CurrentStatus", 23), ("JumpType", jump)), "CrossFade", 0.1)
    for dest in (stick, throw, buff, climb_up):
        f.exit_to(dest, idle)
    f.exit_to(begin, end, 0.1)
    f.exit_to(end, idle)
    f.exit_to(climb_down, waiting, 0.1)
    f.exit_to(waiting, idle)
    for dest, _ in jumps:
        f.exit_to(dest, idle, 0.1)


def walk_moves(layer="Move"):
    return [("%s.%s" % (layer, n), s, i + 1) for i, (n, s) in enumerate(MOVES)]


# The words that end the Troll's and the Toad's hit and death state names.
KIND_WORDS = PARTS + ["Fire", "Ice", "Lightning"]


def kind_hits_and_deaths(f, hit_layer, dead_layer, hit_length, dead_length):
    """Hit and death states named by part and by ability, as the Troll's and the Toad's managers
    read them. An ability outside the three named ones plays the fire state (the burning and
    grenade kinds) or the upper-body state (the rest). Returns the hit states by word."""
    hits = {w: f.state(hit_layer + w, "BeHit", hit_length) for w in KIND_WORDS}
    deads = {w: f.state(dead_layer + w, "Dead", dead_length) for w in KIND_WORDS}

    def by_skill(table, value):
        named = {1: "Fire", 2: "Ice", 3: "Lightning", 5: "Fire", 6: "Fire", 7: "Fire", 8: "Fire", 9: "Fire"}
        return table[named.get(value, "BodyUpper")]

    # Any state, deaths first; entering a state clears "ActionPart" and "ActionSkill", so each row
    # fires once.
    for value in range(1, 13):
        f.link(-1, by_skill(deads, value), cond(("CurrentStatus", 5), ("ActionSkill", value)), "CrossFade", 0.1)
    for i, p in enumerate(PARTS):
        f.link(-1, deads[p], cond(("CurrentStatus", 5), ("ActionPart", i + 1)), "CrossFade", 0.1)
    for value in range(1, 13):
        f.link(-1, by_skill(hits, value), cond(("CurrentStatus", 4), ("ActionSkill", value)), "CrossFade", 0.1)
    for i, p in enumerate(PARTS):
        f.link(-1, hits[p], cond(("CurrentStatus", 4), ("ActionPart", i + 1)), "CrossFade", 0.1)
    return hits


def troll_family():
    """The Troll's cycle: it walks in along its route, howls, runs to the stand, waits and strikes.
    Its only hit is the armour break, after which it charges; the charge ends in a power hit or,
    with enough damage to the right arm, in a failure, and either way the Troll backs off along
    the route, howls once on the way, and walks in again when the code asks it to move."""
    f = Family("Troll", "Zombie_Troll")
    idle = f.state("Troll.Idle", "Idle", 2.0, "Loop")
    move = f.state("Troll.Move", "Move|1", 1.2, "Loop")
    howl = f.state("Troll.Howl", "None", 2.0)
    run = f.state("Troll.Run", "Move|3", 0.8, "Loop")
    waiting = f.state("Troll.WaitingToAttack", "None", 0.5)
    attack = f.state("Troll.Attack", "Attack|0.5", 1.2)
    increase = f.state("Troll.Increase", "None", 1.0, "Loop")
    pow_hit = f.state("Troll.PowHit", "PowHit|0.5", 1.5)
    pow_fail = f.state("Troll.PowFail", "None", 1.5)
    move_back = f.state("Troll.MoveBack", "Move|3", 0.8, "Loop")
    howl_back = f.state("Troll.HowlBack", "None", 2.0)
    # The death state plays on until the Troll is removed, 8 s after it starts.
    hits = kind_hits_and_deaths(f, "Troll.Behit.", "Troll.Dead.", 1.0, 7.5)
    f.link(idle, move, cond(("CurrentStatus", 2)))
    f.link(idle, attack, cond(("CurrentStatus", 3)))
    f.exit_to(attack, idle)
    f.link(move, howl, cond(("CurrentStatus", 13)))
    f.exit_to(howl, run)
    f.link(run, waiting, cond(("CurrentStatus", 20)))
    f.link(waiting, idle, cond(("CurrentStatus", 1)))
    for hit in hits.values():
        f.exit_to(hit, increase, 0.1)
    f.link(increase, pow_hit, cond(("CurrentStatus", 16)))
    f.link(increase, pow_fail, cond(("CurrentStatus", 18)))
    f.exit_to(pow_hit, move_back)
    f.exit_to(pow_fail, move_back)
    f.link(move_back, howl_back, cond(("CurrentStatus", 19)))
    f.exit_to(howl_back, move_back)
    f.link(move_back, move, cond(("CurrentStatus", 2)))
    return f


def toad_family():
    """The Toad hops at the player: idle, move and its one attack (on a fence or door), and its
    deaths, whose clips end in the explosion. Its manager asks for no hit, and nothing asks for
    the stand or the landing, which go back to the idle."""
    f = Family("Toad", "Zombie_Toad")
    idle = f.state("Toad.Idle", "Idle", 2.0, "Loop")
    move = f.state("Toad.Move", "Move|1", 1.0, "Loop")
    attack = f.state("Toad.Attack", "Attack|0.5", 1.0)
    stand = f.state("Toad.Stand", "None", 1.0)
    landing = f.state("Toad.ToEarth", "None", 0.5)
    hits = kind_hits_and_deaths(f, "BeHitToad.", "DeadToad.", 0.5, 1.5)
    f.link(idle, move, cond(("CurrentStatus", 2)))
    f.link(move, idle, cond(("CurrentStatus", 1)))
    for src in (idle, move):
        f.link(src, attack, cond(("CurrentStatus", 3)))
    f.exit_to(attack, idle)
    for dest in [stand, landing] + list(hits.values()):
        f.exit_to(dest, idle, 0.1)
    return f


def families():
    out = []
    w = Family("Walk", "Zombie_0001")
    common(w, "Normal.Idle", walk_moves(),
           [("Attack.LeftHandDown", 1), ("Attack.LeftHandUp", 2), ("Attack.RightHandDown", 3),
            ("Attack.RightHandUp", 4), ("Attack.Head", 5)],
           "BeHit", "Dead", appears=True, change=[("Normal.BeforeCrawl", "Normal.CrawlIdle", 2)], dead_variants=True)
    walk_extras(w, 0, [0] + list(range(1, 1 + len(MOVES))))
    out.append(w)
    c = Family("Crawl", "Zombie_0001_Crawl")
    common(c, "Crawl.Idle", [("Crawl.Move", 0.4, m) for m in range(1, 10)][:1],
           [("CrawlAttack.LeftHand", 1), ("CrawlAttack.RightHand", 2)], "BeHitCrawl", "DeadCrawl")
    # Any move type crawls the same way.
    idle = 0
    for m in range(2, 10):
        c.link(idle, 1, cond(("CurrentStatus", 2), ("MoveType", m)))
    out.append(c)
    s = Family("BringShield", "Zombie_0001_Shield")
    common(s, "BringShield.Idle", [("BringShield.Move", 0.6, 1)], [("BringShield.Attack", 1)], "BeHitBS", "DeadBS",
           change=[("BringShield.BeforeCrawl", "BringShield.CrawlIde", 2)])
    for m in range(2, 10):
        s.link(0, 1, cond(("CurrentStatus", 2), ("MoveType", m)))
    shield_hit = s.state("BeHitBS.Shield", "BeHit", 0.5)
    s.exit_to(shield_hit, 0, 0.1)
    normal = s.state("BringShield.NormalIde", "ChangeState", 1.0)
    for src in (0, 1, 2):
        s.link(src, normal, cond(("CurrentStatus", 6), ("NextState", 1)), "CrossFade", 0.1)
    out.append(s)
    # Rocky, the Boomer and the Dog: one move state for every move type, the kind's attacks, and
    # hit and death layers named after the kind.
    for key, attacks, throw in [("Boss", [("Boss.AttackLeftHand", 1), ("Boss.AttackRightHand", 2)], True),
                                ("Boomer", [("Boomer.Attack", 5)], False), ("Dog", [("Dog.Attack", 5)], False)]:
        f = Family(key, "Zombie_" + key)
        # Rocky's scripted death (blast at 3.5 s, gifts at 4 s, removal at 8 s) runs before the
        # removal that follows its death clip.
        common(f, key + ".Idle", [(key + ".Move", 1.0, 1)], attacks, "BeHit" + key, "Dead" + key,
               dead_length=7.5 if key == "Boss" else 1.5)
        for m in range(2, 10):
            f.link(0, 1, cond(("CurrentStatus", 2), ("MoveType", m)))
        if throw:
            t = f.state("Boss.Throw", "Throw|0.6", 1.5)
            f.link(0, t, cond(("CurrentStatus", 11)))
            f.exit_to(t, 0)
            # Rocky's code never asks for a throw: at the stand, its right-hand strike ends in a
            # throw instead of the idle, so it strikes and throws in turn.
            right = f.states.index(next(st for st in f.states if st[0] == "Boss.AttackRightHand"))
            f.trans = [(src, t if src == right and cnd == "ExitTime<%d" % right else dst, cnd, mode, fade)
                       for src, dst, cnd, mode, fade in f.trans]
        out.append(f)
    # The other families share the walking layout under their own clip names.
    # The ceiling crawler and the bat play the states their kinds' managers follow by name: one
    # idle, one move and one attack state of the kind, hits and deaths in the "BeHitCC" and "DeadCC"
    # layers. Any move or attack type leads to the kind's one move or attack.
    for key in ["CrawlCeiling", "Desmodus"]:
        f = Family(key, "Zombie_0001")
        _, idle, walkers = common(f, key + ".Idle", [(key + ".Move", 1.0, 1)], [(key + ".Attack", 1)], "BeHitCC",
                                  "DeadCC")
        move = walkers[1]
        attack = [i for i, (name, _, _) in enumerate(f.states) if name == key + ".Attack"][0]
        f.link(idle, move, cond(("CurrentStatus", 2)))
        for src in walkers:
            f.link(src, attack, cond(("CurrentStatus", 3)))
        out.append(f)
    out.append(troll_family())
    out.append(toad_family())
    for key in ["Butcher", "Scientist", "Boss_Chief", "Boss_Queen"]:
        # Their clip rows name the walking clips (each family still loads its own copies).
        f = Family(key, "Zombie_0001")
        _, idle, walkers = common(f, "Normal.Idle", walk_moves(), [("Attack.LeftHandDown", 1),
                                                                   ("Attack.RightHandDown", 3)],
                                  "BeHit", "Dead", appears=(key == "Scientist"))
        if key == "Scientist":
            # The flask throw (attack type 10): in the hand at its first event, thrown at its second.
            throw = f.state("Attack.Throw_Poison", "Attack|0.3|0.7", 1.5)
            for src in walkers:
                f.link(src, throw, cond(("CurrentStatus", 3), ("AttackType", 10)))
            f.exit_to(throw, idle)
        if key == "Boss_Chief":
            # The Chief leaps in: its only appearance, asked for when it starts.
            f.exit_to(f.state("Appear.AppearJump", "AppearJump", 1.5), idle)
            # A broken protector staggers it back (the skill "RunOutAmor", on no body part).
            stagger = f.state("BeHit.RunOutAmor", "BeHit", 1.0)
            f.link(-1, stagger, cond(("CurrentStatus", 4), ("ActionSkill", 12)), "CrossFade", 0.1)
            f.exit_to(stagger, idle, 0.1)
        out.append(f)
    return out


# ---- the poses --------------------------------------------------------------------------------
# The skeleton stands in a T: arms along x (the left one along -x), legs down, facing +z. Euler
# angles (degrees) rotate about z, then x, then y: a positive x turn tips a bone's +y towards +z
# (forward), so a leg swings forward with a negative x; an arm comes forward with a y turn (+ for
# the left arm, - for the right) and drops with a z turn (+ left, - right).
B = "Bip001"
PELVIS = B + "/Bip001 Pelvis"
SPINE = PELVIS + "/Bip001 Spine"
SPINE1 = SPINE + "/Bip001 Spine1"
NECK = SPINE1 + "/Bip001 Spine2/Bip001 Neck"
HEAD = NECK + "/Bip001 Head"


def arm(side):
    return NECK + "/Bip001 %s Clavicle/Bip001 %s UpperArm" % (side, side)


def forearm(side):
    return arm(side) + "/Bip001 %s Forearm" % side


def thigh(side):
    return SPINE + "/Bip001 %s Thigh" % side


def calf(side):
    return thigh(side) + "/Bip001 %s Calf" % side


# Every clip writes every one of these, so that whatever played before (a fall, a crawl) never
# stays in a bone the next clip leaves alone.
BONES = [SPINE, SPINE1, HEAD, arm("L"), arm("R"), forearm("L"), forearm("R"), thigh("L"), thigh("R"),
         calf("L"), calf("R")]


def stance(lean=10.0, reach=78.0, drop=15.0):
    """The zombie's stance: bent forward, both arms reaching out in front."""
    return {SPINE: (lean, 0, 0), SPINE1: (0, 0, 0), HEAD: (10, 0, 0),
            arm("L"): (0, reach, drop), arm("R"): (0, -reach, -drop),
            forearm("L"): (0, 15, 0), forearm("R"): (0, -15, 0),
            thigh("L"): (0, 0, 0), thigh("R"): (0, 0, 0), calf("L"): (5, 0, 0), calf("R"): (5, 0, 0),
            "root": ((0, 1.0, 0), (0, 0, 0))}


def posed(base, **changes):
    pose = dict(base)
    for key, value in changes.items():
        pose[{"spine": SPINE, "spine1": SPINE1, "head": HEAD, "la": arm("L"), "ra": arm("R"), "lf": forearm("L"),
              "rf": forearm("R"), "lt": thigh("L"), "rt": thigh("R"), "lc": calf("L"), "rc": calf("R"),
              "root": "root"}[key]] = value
    return pose


def walk_keys(swing, bob, crawl=False):
    base = crawl_stance() if crawl else stance()
    keys = []
    for k in range(5):
        phase = [0, 1, 0, -1, 0][k]        # the left leg forward (+1) or back (-1)
        lift = [0, 1, 0, 1, 0][k]
        root_pos, root_rot = base["root"]
        if crawl:
            pose = posed(base, la=(0, 0, 80 + 20 * phase), ra=(0, 0, -80 + 20 * phase),
                         lt=(8 * phase, 0, 0), rt=(-8 * phase, 0, 0))
        else:
            pose = posed(base, lt=(-swing * phase, 0, 0), rt=(swing * phase, 0, 0),
                         lc=(5 + (swing * 0.9 if phase < 0 else 0), 0, 0),
                         rc=(5 + (swing * 0.9 if phase > 0 else 0), 0, 0),
                         la=(0, 78, 15 + 6 * phase), ra=(0, -78, -15 + 6 * phase), spine1=(0, 5 * phase, 0),
                         root=((0, root_pos[1] - bob * lift, 0), (0, 0, 3 * phase)))
        keys.append((k / 4.0, pose))
    return keys


def crawl_stance():
    return posed(stance(), spine=(10, 0, 0), head=(-40, 0, 0), la=(0, 0, 80), ra=(0, 0, -80),
                 lf=(0, 0, 0), rf=(0, 0, 0), root=((0, 0.32, 0), (80, 0, 0)))


def attack_keys(name, crawl=False):
    base = crawl_stance() if crawl else stance()
    left = "Left" in name
    right = "Right" in name or not left
    if "Head" in name:
        return [(0, base), (0.4, posed(base, spine=(35, 0, 0), head=(30, 0, 0))), (1, base)]
    up = posed(base, spine=(0, 0, 0))
    down = posed(base, spine=(30, 0, 0))
    if left:
        up[arm("L")], down[arm("L")] = (0, 70, -45), (0, 85, 45)
    if right:
        up[arm("R")], down[arm("R")] = (0, -70, 45), (0, -85, -45)
    return [(0, base), (0.35, up), (0.6, down), (1, base)]


def hit_keys(name, crawl=False):
    base = crawl_stance() if crawl else stance()
    recoil = posed(base, spine=(-20, 10 if "Left" in name else -10, 0), head=(-25, 0, 0),
                   la=(0, 50, -20), ra=(0, -50, 20))
    if crawl:
        recoil = posed(base, head=(-60, 0, 0), la=(0, 0, 110), ra=(0, 0, -110))
    return [(0, base), (0.3, recoil), (1, base)]


def dead_keys(name, crawl=False):
    base = crawl_stance() if crawl else stance()
    if crawl:
        end = posed(base, head=(-10, 0, 0), la=(0, 0, 100), ra=(0, 0, -100), root=((0, 0.15, 0), (92, 0, 0)))
        return [(0, base), (0.5, posed(end, root=((0, 0.25, 0), (85, 0, 0)))), (1, end)]
    # Shots in the back or legs throw a zombie forward on its face, the rest back on its back.
    forward = any(part in name for part in ("BodyBelow", "LegBelow", "LegUpper")) or name.endswith("2")
    tilt = 90 if forward else -90
    slump = posed(base, lc=(35, 0, 0), rc=(35, 0, 0), spine=(25 if forward else -10, 0, 0),
                  root=((0, 0.85, 0.1 if forward else -0.1), (tilt * 0.2, 0, 0)))
    end = posed(base, spine=(0, 0, 0), head=(0, 20, 0), la=(0, 20, -30), ra=(0, -20, 30), lt=(-10, 0, 0),
                rt=(15, 0, 0), lc=(20, 0, 0), rc=(10, 0, 0),
                root=((0, 0.16, 0.55 if forward else -0.55), (tilt, 0, 0)))
    return [(0, base), (0.3, slump), (0.75, posed(end, root=((0, 0.3, end["root"][0][2] * 0.8), (tilt * 0.9, 0, 0)))),
            (1, end)]


def idle_keys():
    base = stance()
    return [(0, base), (0.5, posed(base, spine=(14, 0, 0), la=(0, 75, 20), ra=(0, -75, -20))), (1, base)]


def howl_keys():
    base = stance()
    howl = posed(base, spine=(-15, 0, 0), head=(-35, 0, 0), la=(0, 20, -30), ra=(0, -20, 30))
    return [(0, base), (0.3, howl), (0.8, howl), (1, base)]


def pose_name(name):
    """The clip's name without the kind's own layer ("Troll_Behit_Head" reads "BeHit_Head")."""
    for kind in ("Troll_", "Toad_"):
        if name.startswith(kind):
            name = name[len(kind):]
    return name.replace("Behit", "BeHit")


def keys_for(name):
    name = pose_name(name)
    crawl = ("Crawl" in name and "Ceiling" not in name) or "CrawlIde" in name
    if name.startswith("Dead"):
        return dead_keys(name, crawl)
    if name.startswith("BeHit") or name == "PowFail":
        return hit_keys(name, crawl)
    if name.startswith("Howl"):
        return howl_keys()
    if name.startswith("Waiting"):
        return idle_keys()
    if "Attack" in name or "Throw" in name or name == "PowHit":
        return attack_keys(name, crawl)
    if "Run" in name:
        return walk_keys(40, 0.06)
    if "Move" in name or "Walk" in name or name.startswith("Appear"):
        return walk_keys(26 if "Fast" not in name else 32, 0.04, crawl)
    if crawl:
        return [(0, crawl_stance()), (1, crawl_stance())]
    return idle_keys()


def clip_json(name, length, wrap):
    keys = keys_for(name)
    r = lambda v: round(v, 3)
    curves = [{"path": B, "position": [[r(t * length)] + [r(c) for c in pose["root"][0]] for t, pose in keys],
               "rotation": [[r(t * length)] + [r(c) for c in pose["root"][1]] for t, pose in keys]}]
    for bone in BONES:
        curves.append({"path": bone, "rotation": [[r(t * length)] + [r(c) for c in pose[bone]] for t, pose in keys]})
    clip = {"kind": "AnimationClip", "name": name, "length": length, "frameRate": 30, "wrapMode": wrap,
            "curves": curves}
    if pose_name(name).startswith("Dead"):
        clip["events"] = dissolve_events(length)
    return clip


# The fade takes 1.75 s and the body is removed 0.8 s after its death clip ends, so the fade
# starts early enough to end just before the removal.
DISSOLVE_SECONDS = 1.75
REMOVAL_AFTER_CLIP = 0.8


def dissolve_events(length):
    at = max(0.0, length + REMOVAL_AFTER_CLIP - DISSOLVE_SECONDS - 0.15)
    return [{"time": round(min(at, length), 3), "function": "Dissolve"}]


def write_table(path, header, rows):
    with open(path, "w", newline="\n") as out:
        out.write("\t".join(header) + "\n")
        for row in rows:
            out.write("\t".join(str(v) for v in row) + "\n")


def main():
    os.makedirs(CONFIG, exist_ok=True)
    os.makedirs(CLIPS, exist_ok=True)
    write_table(os.path.join(CONFIG, "Variables.txt"), ["name", "type"], VARIABLES)
    for f in families():
        write_table(os.path.join(CONFIG, f.key + "_Animations.txt"), ["id", "name", "fileName", "wrapMode", "layer"],
                    [(i, c[0], c[1], c[2], 0) for i, c in enumerate(f.clips)])
        write_table(os.path.join(CONFIG, f.key + "_States.txt"), ["id", "name", "animID", "type"],
                    [(i, s[0], s[1], s[2]) for i, s in enumerate(f.states)])
        write_table(os.path.join(CONFIG, f.key + "_Transitions.txt"),
                    ["id", "sourceStateID", "destStateID", "condition", "playMode", "fadeLength"],
                    [(i,) + t for i, t in enumerate(f.trans)])
        for name, file_name, wrap, length in f.clips:
            with open(os.path.join(CLIPS, file_name + ".json"), "w", newline="\n") as out:
                json.dump(clip_json(name, length, wrap), out, separators=(",", ":"))
                out.write("\n")


if __name__ == "__main__":
    main()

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
    for key in ["Troll", "Toad", "Butcher", "Scientist", "Boss_Chief", "Boss_Queen"]:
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
        out.append(f)
    return out


def clip_json(name, length, wrap):
    rot = [[0, 0, 0, 0], [length / 2, 10, 0, 0], [length, 0, 0, 0]]
    return {"kind": "AnimationClip", "name": name, "length": length, "frameRate": 30, "wrapMode": wrap,
            "curves": [{"path": "Bip001/Bip001 Pelvis/Bip001 Spine", "rotation": rot}]}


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

#pragma once

#include <cstdint>

#include "game/battle/ShowHPType.h"

// The shared enumerations of the zombies. Their values are fixed: they appear in the data tables,
// in the animation tables and in other subsystems.

// The zombie models; the record's zombieType holds one of these numbers.
enum class ZombieModel : int32_t
{
    None = 0,
    Homeless = 1,
    FatDaddy = 2,
    FatMommy = 3,
    Thief = 4,
    Plumber = 5,
    CrawlCeiling = 6,
    FlyHead = 7,
    Nurse = 8,
    Rocky = 9,
    Devil = 10,
    HomelessJump = 11,
    HomelessFastAppear = 12,
    Dog = 13,
    Machinist = 14,
    Desmodus = 15,
    Venom = 16,
    Policeman = 17,
    Boomer = 18,
    Troll = 19,
    Toad = 20,
    Butcher = 21,
    Scientist = 22,
    Chief = 23,
    Queen = 24,
    GiantSnake = 25,
    Singer = 26,
    Sailor = 27,
    Count = 28,
};

// Body-part bit flags; a hit names exactly one. Upper and lower halves of an arm or a leg share one
// hit-point group.
enum class ZombiePart : int32_t
{
    None = 0,
    Head = 1,
    BodyUpper = 2,
    BodyBelow = 4,
    LeftArmUpper = 8,
    LeftArmBelow = 16,
    RightArmUpper = 32,
    RightArmBelow = 64,
    LeftLegUpper = 128,
    LeftLegBelow = 256,
    RightLegUpper = 512,
    RightLegBelow = 1024,
    Shield = 2048,
    Stone = 4096,
    Enviroment = 8192,
    Hat = 16384,
    Pumpkin = 32768,
};

constexpr ZombiePart operator|(ZombiePart a, ZombiePart b)
{
    return static_cast<ZombiePart>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr ZombiePart operator&(ZombiePart a, ZombiePart b)
{
    return static_cast<ZombiePart>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr ZombiePart& operator|=(ZombiePart& a, ZombiePart b)
{
    return a = a | b;
}
// Whether any of the bits of `bits` is set in `flags`.
constexpr bool HasPart(ZombiePart flags, ZombiePart bits)
{
    return (static_cast<int32_t>(flags) & static_cast<int32_t>(bits)) != 0;
}

enum class ZombieLivingState : int32_t
{
    ZOMBIE_DESPAWNED = 0,
    ZOMBIE_INITIALIZING = 1,
    ZOMBIE_INIT_PENDING = 2,
    ZOMBIE_INITIALIZED = 3,
    ZOMBIE_LIVING = 4,
    ZOMBIE_DYING = 5,
};

enum class InitState : int32_t
{
    INIT_NONE = 0,
    INIT_STEP_BASE_1 = 1,
    INIT_STEP_BASE_2 = 2,
    INIT_STEP_BASE_3 = 3,
    INIT_STEP_BASE_4 = 4,
    INIT_STEP_SUB_1 = 5,
    INIT_STEP_SUB_2 = 6,
    INIT_STEP_SUB_3 = 7,
    INIT_END = 8,
};

// How a zombie enters the battle at its spawn point.
enum class AppearanceType : int32_t
{
    Normal = 0,
    ClimbUp = 1,
    Falldown = 2,
    Jump = 3,
    CreepOut = 4,
    Jump_Window_1 = 5,
    Jump_Window_2 = 6,
    Jump_Window_3 = 7,
    Jump_Window_4 = 8,
    Angry = 9,
    Jump_Tube = 10,
    Jump_Container = 11,
    Jump_Lancan = 12,
};

// Which deaths may end in a ragdoll.
enum class RagdollState : int32_t
{
    None = 0,
    DeadNormally = 1,
    DeadByShortGun = 2,
    DeadSpecialState = 4,
    DeadBySkill = 8,
    All = 15,
};

constexpr bool HasRagdoll(RagdollState flags, RagdollState bit)
{
    return (static_cast<int32_t>(flags) & static_cast<int32_t>(bit)) != 0;
}

enum class ZombieBehavior : int32_t
{
    None = 0,
    Stand = 1,
    Move = 2,
    Attack = 3,
    Teleport = 4,
};

enum class TriggerBehavior : int32_t
{
    Time = 1,
    Behit = 2,
    ReachTarget = 3,
    HPZombie = 4,
    HPTarget = 5,
    PlayerShot = 6,
};

enum class EndAction : int32_t
{
    None = 0,
    Escape = 1,
    Disappear = 2,
};

// Body states by lost limbs ("Hand" is the whole arm).
enum class ModelStatus : int32_t
{
    Full = 0,
    RightLeg = 1,
    LeftLeg = 2,
    Legs = 3,
    RightHand = 4,
    RightLeg_RightHand = 5,
    LeftLeg_RightHand = 6,
    Legs_RightHand = 7,
    RightLeg_LeftHand = 8,
    LeftLeg_LeftHand = 9,
    Legs_LeftHand = 10,
    LeftHand = 11,
    RightLeg_Hands = 12,
    LeftLeg_Hands = 13,
    Head = 14,
    RightLeg_Head = 15,
    LeftLeg_Head = 16,
    Legs_Head = 17,
    RightHand_Head = 18,
    RightLeg_RightHand_Head = 19,
    LeftLeg_RightHand_Head = 20,
    LeftHand_Head = 21,
    RightLeg_LeftHand_Head = 22,
    LeftLeg_LeftHand_Head = 23,
    Hands_Head = 24,
    Hands = 25,
    End = 26,
};

// --- What the state managers are asked to play.

// What a zombie is doing, as its state manager sees it.
enum class ZombieState : int32_t
{
    None = 0,
    Idle = 1,
    Move = 2,
    Attack = 3,
    BeHit = 4,
    Dead = 5,
    ChangeState = 6,
    Appear = 7,
    ClimbUp = 8,
    ClimbDown = 9,
    Jump = 10,
    Throw = 11,
    Buff = 12,
    Howl = 13,
    Run = 14,
    Increase = 15,
    PowHit = 16,
    MoveBack = 17,
    PowFail = 18,
    HowlBack = 19,
    WaitingToAttack = 20,
    Stand = 21,
    Landing = 22,
    StepUpFenceAndJump = 23,
    JumpEnd = 24,
    DropItem = 25,
    PickUpItem = 26,
};

// Request locks (bits of ZombieStateManager::curLock).
enum class AnimLock : int32_t
{
    None = 0,
    BeHitting = 1,
    BeingDead = 2,
    Attacking = 4,
    ChangingState = 8,
    Disappear = 16,
    Appear = 32,
    Jumping = 64,
    Howl = 96,
    HowlBack = 112,
    All = 127,
};

constexpr AnimLock operator|(AnimLock a, AnimLock b)
{
    return static_cast<AnimLock>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

// Which manager animates the zombie.
enum class StateManagerID : int32_t
{
    None = 0,
    Normal = 1,
    Crawl = 2,
    BringShield = 3,
    Fly = 4,
    CrawlCeiling = 5,
    Boss = 6,
    Dog = 7,
    Desmodus = 8,
    Boomer = 9,
    Troll = 10,
    Toad = 11,
    Butcher = 12,
    Scientist = 13,
    Chief = 14,
    Queen = 14,
};

enum class AnimAttackType : int32_t
{
    None = 0,
    LeftHandDown = 1,
    LeftHandUp = 2,
    RightHandDown = 3,
    RightHandUp = 4,
    Head = 5,
    Knife1 = 6,
    Knife2 = 7,
    Gun1 = 8,
    Gun2 = 9,
    Throw_Poison = 10,
    RightHandStick = 11,
};

enum class AnimAppearType : int32_t
{
    None = 0,
    ClimbUp = 1,
    CreepOut = 2,
    FallDown = 3,
    JumpLeft = 4,
    JumpRight = 5,
    Jump_Window1 = 6,
    Jump_Window2 = 7,
    Jump_Window3 = 8,
    Jump_Window4 = 9,
    Jump = 10,
    Angry = 11,
    Jump_Tube = 12,
    Jump_Container = 13,
    Jump_Lancan = 14,
};

enum class AnimMoveType : int32_t
{
    None = 0,
    MoveWalk1 = 1,
    MoveWalk2 = 2,
    MoveWalk3 = 3,
    MoveWalkFast1 = 4,
    MoveWalkFast2 = 5,
    MoveWalkFast3 = 6,
    MoveRun1 = 7,
    MoveRun2 = 8,
    MoveRun3 = 9,
    MoveRunAttack = 10,
};

enum class AnimDeadType : int32_t
{
    None = 0,
    DeadHeadType1 = 1,
    DeadHeadType2 = 2,
    DeadHeadType3 = 3,
    DeadBodyUpperType1 = 4,
    DeadBodyUpperType2 = 5,
    DeadBodyUpperType3 = 6,
};

// Cause of a hit or a death.
enum class AnimSkill : int32_t
{
    None = 0,
    Fire = 1,
    Ice = 2,
    Lightning = 3,
    SpecState = 4,
    FireMiniGrenade = 5,
    FireSpecal = 6,
    OnFire1 = 7,
    OnFire2 = 8,
    OnFire3 = 9,
    Butcher1 = 10,
    Butcher2 = 11,
    RunOutAmor = 12,
};

enum class AnimStrength : int32_t
{
    Normal = 0,
    NormalExplode = 1,
    Strong = 2,
    StrongExplode = 3,
};

enum class RagdollBoneType : int32_t
{
    HumanBone = 0,
    FlyHead = 1,
    Dog = 2,
    Desmodus = 3,
};

// Variants of the shield's own clips.
enum class ShieldAnimation : int32_t
{
    AnimIdle = 0,
    AnimMove = 1,
    AnimAttack = 2,
    AnimBehit = 3,
    AnimDead = 4,
};

// Where a way point makes a walker jump.
enum class WayPointAction : int32_t
{
    JumNow = 0,
    StepUpFence = 1,
    StepUp = 2,
    None = 3,
};

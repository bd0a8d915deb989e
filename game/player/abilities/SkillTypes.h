#pragma once

#include <cstdint>

// The ability kind, shared by the abilities, their effect table, the zombies' skill hits and the
// sounds.
enum class Skill_Type : int32_t
{
    None = 0,
    Fire = 1,
    Ice = 2,
    Lightning = 3,
    FireEnvir = 4,
    FireMiniGrenade = 5,
    FireSpecal = 6,
    OnFire1 = 7,
    OnFire2 = 8,
    OnFire3 = 9,
};

enum class SpAbStatus : int32_t
{
    Ready = 0,
    Cooldown = 1,
};

// The effect stages of an ability (the steps of its effect row).
enum class StepSkill : int32_t
{
    None = 0,
    Step1 = 1,
    Step2 = 2,
    Step3 = 3,
    Step4 = 4,
    Step5 = 5,
    Step6 = 6,
};

// The name of a kind as the logs write it.
const char* SkillTypeName(Skill_Type type);

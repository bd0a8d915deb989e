/*
 * Keeps the hit points of a person the zombies attack. SetUp must run first: CurHP starts at 0,
 * and DecreaseHP ignores a victim below 1.
 */
#include "game/enemies/Victim.h"

#include <utility>

#include "engine/scene/ComponentRegistry.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/Gameplay.h"

void Victim::SetUp(engine::Vector3 pos, std::string name, float radius, int32_t hp)
{
    Pos = pos;
    Name = std::move(name);
    Radius = radius;
    TotalHP = CurHP = hp;
    victimObj = gameObject();
}

void Victim::DecreaseHP(int32_t damage)
{
    // Already below 1: the battle has been lost through this victim.
    if (CurHP < 1)
        return;
    // Subtracted in 64 bits so that a huge damage cannot overflow. With 10 left, a damage of 25
    // stores -15, and the bar is given a negative share.
    const int64_t left = static_cast<int64_t>(CurHP) - damage;
    CurHP = left < INT32_MIN ? INT32_MIN : static_cast<int32_t>(left);
    if (EffectPoolManager* effects = EffectPoolManager::instance())
        effects->ShowHPBarZB(victimObj.Get(), GetPercentHPRemain(), ShowHPType::Victim);
    if (CurHP < 1) {
        if (Gameplay* gameplay = Gameplay::Find())
            gameplay->Lose("");
    }
}

SP_REGISTER_COMPONENT(Victim, "Victim", engine::Field("Name", &Victim::Name), engine::Field("Radius", &Victim::Radius),
                      engine::Field("TotalHP", &Victim::TotalHP));

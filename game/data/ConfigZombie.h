#pragma once

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include "engine/math/Vector.h"
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

// One zombie kind: hit points per body part, damage, equipment and scale.
struct ZombieRecord
{
    int32_t zombieId = 0;    // key
    uint16_t zombieType = 0; // model and behaviour class (a ZombieModel number)
    std::string name;
    int32_t totalHP = 0;
    int32_t headHP = 0;
    int32_t bodyHP = 0;
    int32_t lArmHP = 0;
    int32_t rArmHP = 0;
    int32_t lLegHP = 0;
    int32_t rLegHP = 0;
    int32_t damage = 0; // damage of one attack
    int32_t attackSpeed = 0;
    uint16_t hatId = 0;        // EquipmentId of the hat, 0 = none
    uint16_t shieldId = 0;     // EquipmentId of the shield, 0 = none
    std::string strLocalScale; // "x;y;z"
    float giftPercent = 0;     // chance in percent that a kill drops a gift
    float endurance = 0;
    int32_t armor = 0;
    float speedRegenArmor = 0;
    float rightAimBoss = 0;

    // Not a column: the scale from strLocalScale, (0, 0, 0) when it has fewer than three numbers.
    engine::Vector3 localScale{0.0f, 0.0f, 0.0f};
};

template <> struct RecordLayout<ZombieRecord>
{
    using R = ZombieRecord;
    static constexpr auto columns = std::make_tuple(
        Column("zombieId", &R::zombieId), Column("zombieType", &R::zombieType), Column("name", &R::name),
        Column("totalHP", &R::totalHP), Column("headHP", &R::headHP), Column("bodyHP", &R::bodyHP),
        Column("lArmHP", &R::lArmHP), Column("rArmHP", &R::rArmHP), Column("lLegHP", &R::lLegHP),
        Column("rLegHP", &R::rLegHP), Column("damage", &R::damage), Column("attackSpeed", &R::attackSpeed),
        Column("hatId", &R::hatId), Column("shieldId", &R::shieldId), Column("strLocalScale", &R::strLocalScale),
        Column("giftPercent", &R::giftPercent), Column("endurance", &R::endurance), Column("armor", &R::armor),
        Column("speedRegenArmor", &R::speedRegenArmor), Column("rightAimBoss", &R::rightAimBoss));
};
extern template class GConfigDataTable<ZombieRecord>;

class ConfigZombie : public GConfigDataTable<ZombieRecord>
{
public:
    ConfigZombie() : GConfigDataTable("ConfigZombie") {}

    const ZombieRecord* GetZombieRecord(int32_t zombieId) const { return FindRecordByIndex("zombieId", zombieId); }

protected:
    void OnDataLoaded() override;
};

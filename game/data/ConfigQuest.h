#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// One rank quest: what is counted, how far, and what it pays in skulls and items.
struct QuestRecord
{
    int32_t questId = 0;
    uint16_t descId = 0;
    uint8_t questType = 0;
    int32_t _counter = 0;
    int16_t idObject = -1;
    uint16_t idObjectName = 0;
    uint8_t skull = 1;
    int32_t loop = 0;
    int32_t battleSkip = 0;
    uint16_t costSkip = 0;
    uint8_t idBoost = 0;
    std::string iconBoost;
    uint16_t numBoost = 0;

    // The target count after the quest has started over `loopCount` times: a looping quest
    // asks `loop` more each time, and always at least 1. The profile keeps the loop counts
    // (`userData.questLoopCount`, absent map or id: 0).
    int32_t counter(const std::map<int32_t, int32_t>* questLoopCount = nullptr) const;
};

template <> struct RecordLayout<QuestRecord>
{
    static constexpr auto columns =
        std::make_tuple(Column("questId", &QuestRecord::questId), Column("descId", &QuestRecord::descId, 0),
                        Column("questType", &QuestRecord::questType), Column("_counter", &QuestRecord::_counter),
                        Column("idObject", &QuestRecord::idObject, -1),
                        Column("idObjectName", &QuestRecord::idObjectName, 0), Column("skull", &QuestRecord::skull, 1),
                        Column("loop", &QuestRecord::loop, 0), Column("battleSkip", &QuestRecord::battleSkip),
                        Column("costSkip", &QuestRecord::costSkip), Column("idBoost", &QuestRecord::idBoost, 0),
                        Column("iconBoost", &QuestRecord::iconBoost), Column("numBoost", &QuestRecord::numBoost, 0));
};
extern template class GConfigDataTable<QuestRecord>;

class ConfigQuest : public GConfigDataTable<QuestRecord>
{
public:
    ConfigQuest() : GConfigDataTable<QuestRecord>("ConfigQuest") {}
    const QuestRecord* GetQuest(int32_t questId) const;

protected:
    void OnDataLoaded() override;
};

/*
 * Defines the quest types and their lookup by number. The index that OnDataLoaded builds on
 * questType serves GetQuest, so rows must be loaded before a lookup.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

struct QuestTypeRecord
{
    // Key of the index, of the same width as the questType a QuestRecord carries.
    uint8_t questType = 0;
    std::string typeName;
    std::string desc;
    uint8_t questHintIDString = 0; // hint shown on the quest screen, 0 none
};

template <> struct RecordLayout<QuestTypeRecord>
{
    static constexpr auto columns = std::make_tuple(
        Column("questType", &QuestTypeRecord::questType), Column("typeName", &QuestTypeRecord::typeName),
        Column("desc", &QuestTypeRecord::desc), Column("questHintIDString", &QuestTypeRecord::questHintIDString));
};
extern template class GConfigDataTable<QuestTypeRecord>;

class ConfigQuestType : public GConfigDataTable<QuestTypeRecord>
{
public:
    ConfigQuestType() : GConfigDataTable<QuestTypeRecord>("ConfigQuestType") {}
    // The parameter is a byte, so a wider number is cut before the search: 256 would look up type
    // 0.
    const QuestTypeRecord* GetQuest(uint8_t questType) const;

protected:
    void OnDataLoaded() override;
};

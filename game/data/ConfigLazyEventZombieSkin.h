/*
 * Maps a zombie kind to the name of its event skin. RecordLayout ties the file's columns to the
 * record's fields, and the look-up goes through an index rebuilt after loading.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// The skin an event gives a zombie kind.
struct ConfigLazyEventZombieSkinRecord
{
    uint16_t ZombieId = 0;
    std::string SkinName;
};

template <> struct RecordLayout<ConfigLazyEventZombieSkinRecord>
{
    using R = ConfigLazyEventZombieSkinRecord;
    static constexpr auto columns = std::make_tuple(Column("ZombieId", &R::ZombieId), Column("SkinName", &R::SkinName));
};
extern template class GConfigDataTable<ConfigLazyEventZombieSkinRecord>;

class ConfigLazyEventZombieSkin : public GConfigDataTable<ConfigLazyEventZombieSkinRecord>
{
public:
    ConfigLazyEventZombieSkin() : GConfigDataTable<ConfigLazyEventZombieSkinRecord>("ConfigLazyEventZombieSkin") {}
    const ConfigLazyEventZombieSkinRecord* GetConfigById(int32_t key) const
    {
        // The field name must be the one OnDataLoaded indexes.
        return FindRecordByIndex("ZombieId", key);
    }

protected:
    void OnDataLoaded() override;
};

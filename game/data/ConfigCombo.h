#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// One step of the kill combo.
struct ConfigComboRecord
{
    uint8_t ID = 0;
    uint8_t from = 0; // smallest combo count of the step
    std::string Description;
    uint16_t gold = 0;   // cash paid when a combo of this step ends
    uint16_t sound = 0;  // the effect id of the sound played
    uint16_t eSound = 0; // the same as an effect id (EffectID), set after loading
};

template <> struct RecordLayout<ConfigComboRecord>
{
    static constexpr auto columns =
        std::make_tuple(Column("ID", &ConfigComboRecord::ID), Column("from", &ConfigComboRecord::from),
                        Column("Description", &ConfigComboRecord::Description),
                        Column("gold", &ConfigComboRecord::gold), Column("sound", &ConfigComboRecord::sound));
};
extern template class GConfigDataTable<ConfigComboRecord>;

class ConfigCombo : public GConfigDataTable<ConfigComboRecord>
{
public:
    ConfigCombo() : GConfigDataTable<ConfigComboRecord>("ConfigCombo") {}

    // A copy of the highest step the count reaches (the caller may scale its gold); nothing
    // below the first step.
    std::optional<ConfigComboRecord> GetGoldAtCombo(uint8_t combo) const;
    const std::vector<ConfigComboRecord>& GetAll() const { return records; }

protected:
    void OnDataLoaded() override;
};

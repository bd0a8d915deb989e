/*
 * Describes the packs on sale, with numeric and text prices side by side, and finds one by its Id
 * through the index built after loading.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// A pack sold in a form-4 event.
struct ConfigLazyEvent4PacksRecord
{
    int32_t Id = 0;
    // Separate from Id, which is the lookup key; GetRecordByIndex does not accept a product id.
    int32_t ProductId = 0;
    // A float holds a price such as 0.99 only approximately, so avoid exact comparison. The labels
    // are columns of their own and must be changed along with it.
    float Price = 0;
    std::string PriceLabel;
    std::string SaleOffPriceLabel;
    int32_t NameId = 0;
    int32_t DesId = 0;
    int32_t BestValue = 0;
};

template <> struct RecordLayout<ConfigLazyEvent4PacksRecord>
{
    using R = ConfigLazyEvent4PacksRecord;
    static constexpr auto columns =
        std::make_tuple(Column("Id", &R::Id), Column("ProductId", &R::ProductId), Column("Price", &R::Price),
                        Column("PriceLabel", &R::PriceLabel), Column("SaleOffPriceLabel", &R::SaleOffPriceLabel),
                        Column("NameId", &R::NameId), Column("DesId", &R::DesId), Column("BestValue", &R::BestValue));
};
extern template class GConfigDataTable<ConfigLazyEvent4PacksRecord>;

class ConfigLazyEvent4Packs : public GConfigDataTable<ConfigLazyEvent4PacksRecord>
{
public:
    ConfigLazyEvent4Packs() : GConfigDataTable<ConfigLazyEvent4PacksRecord>("ConfigLazyEvent4Packs") {}
    const ConfigLazyEvent4PacksRecord* GetRecordByIndex(int32_t key) const { return FindRecordByIndex("Id", key); }

protected:
    void OnDataLoaded() override;
};

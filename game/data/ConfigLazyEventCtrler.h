#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// A crate of a form-1 event (first row the normal crate, second the epic one). bigWinInloop: an opening is a
// big win when the crate's opening count is above 0 and a multiple of it; 0 never, -1 every opening.
struct LazyEventDataCrtlerRecord
{
    int32_t index = 0;
    std::string name;
    int32_t tokensNeed = 0;
    int32_t bigWinInloop = 0;
};

template <> struct RecordLayout<LazyEventDataCrtlerRecord>
{
    using R = LazyEventDataCrtlerRecord;
    static constexpr auto columns =
        std::make_tuple(Column("index", &R::index), Column("name", &R::name), Column("tokensNeed", &R::tokensNeed),
                        Column("bigWinInloop", &R::bigWinInloop));
};
extern template class GConfigDataTable<LazyEventDataCrtlerRecord>;

class ConfigLazyEventCtrler : public GConfigDataTable<LazyEventDataCrtlerRecord>
{
public:
    ConfigLazyEventCtrler() : GConfigDataTable<LazyEventDataCrtlerRecord>("ConfigLazyEventCtrler") {}
    const LazyEventDataCrtlerRecord* GetRecordByIndex(int32_t key) const { return FindRecordByIndex("index", key); }

protected:
    void OnDataLoaded() override;
};

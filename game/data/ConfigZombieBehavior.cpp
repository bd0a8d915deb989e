/*
 * Splits a behaviour step's trigger text into ids on each call and indexes the steps by Id after a
 * load.
 */
#include "game/data/ConfigZombieBehavior.h"

#include <charconv>
#include <string_view>

std::vector<int32_t> ConfigZombieBehaviorRecord::GetTriggerIds() const
{
    std::vector<int32_t> ids;
    std::string_view text = ChangeBehaviorTrigger;
    size_t start = 0;
    for (;;) {
        const size_t stop = text.find(';', start);
        const std::string_view piece =
            text.substr(start, stop == std::string_view::npos ? std::string_view::npos : stop - start);
        int32_t id = 0;
        auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
        // The whole piece must be a number, so "3;x;;7" gives 3 and 7. Spaces are not trimmed: "
        // 7" is skipped, as from_chars accepts no leading space.
        if (ec == std::errc() && end == piece.data() + piece.size() && !piece.empty())
            ids.push_back(id);
        if (stop == std::string_view::npos)
            return ids;
        start = stop + 1;
    }
}

void ConfigZombieBehavior::OnDataLoaded()
{
    RebuildIndexField("Id");
}

template class GConfigDataTable<ConfigZombieBehaviorRecord>;

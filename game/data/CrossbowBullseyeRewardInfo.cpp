/*
 * Draws the rewards of a bullseye ring from its row's Type, Rate and Amount texts. GetItemsById
 * finds the row through the ColorId index, splits the texts into groups and alternatives, picks
 * one per group and merges equal types. Loading also draws once per row for the debug log, which
 * uses random numbers where a row has alternatives.
 */
#include "game/data/CrossbowBullseyeRewardInfo.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/random/Random.h"

namespace {

// Empty pieces are dropped, so "A&&B" gives two parts and an empty text none. The parts are views
// into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find(separator, start), text.size());
        if (end > start)
            parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Reads leading digits only: "12x" gives 12, and a text that does not start with a number gives 0.
int32_t Number(std::string_view text)
{
    int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

void CrossbowBullseyeRewardInfo::OnDataLoaded()
{
    // Must come before the loop, since GetItemsById looks rows up through this index.
    RebuildIndexField("ColorId");
    for (const CrossbowBullseyeRewardInfoRecord& row : records) {
        std::string drawn;
        for (const CrossbowBullseyeRewardInfoRecordLite& item : GetItemsById(row.ColorId))
            drawn += item.Type + " " + std::to_string(item.Amount) + "; ";
        engine::Log::Debug("bullseye ring {} {}: {} / {} / {} -> {}", row.ColorId, row.Color, row.Type, row.Rate,
                           row.Amount, drawn);
    }
}

const CrossbowBullseyeRewardInfoRecord* CrossbowBullseyeRewardInfo::GetRecordsById(int32_t colorId) const
{
    return FindRecordByIndex("ColorId", colorId);
}

std::vector<CrossbowBullseyeRewardInfoRecordLite> CrossbowBullseyeRewardInfo::GetItemsById(int32_t colorId) const
{
    std::vector<CrossbowBullseyeRewardInfoRecordLite> items;
    const CrossbowBullseyeRewardInfoRecord* row = GetRecordsById(colorId);
    if (!row)
        return items;
    const auto types = Split(row->Type, '&');
    const auto rates = Split(row->Rate, '&');
    const auto amounts = Split(row->Amount, '&');
    if (types.size() != rates.size() || types.size() != amounts.size())
        return items;
    // A single plain reward is given as it stands; its rate is not read.
    if (types.size() == 1 && types[0].find('|') == std::string_view::npos) {
        items.push_back({std::string(types[0]), Number(amounts[0])});
        return items;
    }
    for (size_t i = 0; i < types.size(); ++i) {
        const auto type = Split(types[i], '|');
        const auto rate = Split(rates[i], '|');
        const auto amount = Split(amounts[i], '|');
        // A group whose shapes differ is left out; the other groups still count.
        if (type.empty() || type.size() != rate.size() || type.size() != amount.size())
            continue;
        size_t pick = 0;
        if (type.size() > 1) {
            const int32_t r = engine::Random::Range(1, 101);
            int32_t sum = 0;
            // Running sum of the chances: with rates 30|70 and r = 45 the sums are 30 and 100, so
            // the second is picked. If the sum never reaches r, the first alternative stays.
            for (size_t k = 0; k < type.size(); ++k) {
                sum += Number(rate[k]);
                if (sum >= r) {
                    pick = k;
                    break;
                }
            }
        }
        items.push_back({std::string(type[pick]), Number(amount[pick])});
    }
    // Merging compares with the last kept item only, so equal types must be neighbours.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.Type < b.Type; });
    std::vector<CrossbowBullseyeRewardInfoRecordLite> merged;
    for (const CrossbowBullseyeRewardInfoRecordLite& item : items) {
        if (!merged.empty() && merged.back().Type == item.Type)
            merged.back().Amount += item.Amount;
        else
            merged.push_back(item);
    }
    return merged;
}

template class GConfigDataTable<CrossbowBullseyeRewardInfoRecord>;

/*
 * Turns the text reward cells of loot boxes into numbers when the table loads, then finds boxes by
 * type. Each cell is checked in full before its fields are written, and emptied afterwards, so an
 * empty cell means either no reward or one already parsed.
 */
#include "game/data/ConfigLootBox.h"

#include <charconv>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "game/core/CDebug.h"

namespace {

// Splits a cell at ";" and reads its first `needed` parts as whole numbers into `out`.
bool ParseParts(std::string& cell, std::initializer_list<int32_t*> out)
{
    // Leaves the fields as they are: zero by default, or the numbers of an earlier parse.
    if (cell.empty())
        return true;
    std::vector<std::string_view> parts;
    std::string_view rest = cell;
    while (true) {
        const std::size_t cut = rest.find(';');
        // Without a further ";" cut is npos and substr takes all that is left. "10;20" gives "10"
        // and "20", and a trailing ";" adds an empty part.
        parts.push_back(rest.substr(0, cut));
        if (cut == std::string_view::npos)
            break;
        rest = rest.substr(cut + 1);
    }
    // Extra parts are allowed and ignored: "10;20;30" read into two fields gives 10 and 20.
    if (parts.size() < out.size())
        return false;
    std::size_t i = 0;
    std::vector<int32_t> values;
    for (int32_t* field : out) {
        (void)field;
        std::string_view part = parts[i++];
        while (!part.empty() && part.front() == ' ')
            part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ')
            part.remove_suffix(1);
        int32_t value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The end check refuses trailing characters such as "12x", which from_chars alone would
        // read as 12. Numbers outside the int32_t range are refused through the error code.
        if (part.empty() || error != std::errc() || end != part.data() + part.size())
            return false;
        values.push_back(value);
    }
    i = 0;
    // Fields are written only once every part has been read, so a bad cell changes none of them.
    for (int32_t* field : out)
        *field = values[i++];
    // The parts are views into the cell, so it can be emptied only after the last one has been
    // read.
    cell.clear();
    return true;
}

} // namespace

bool ConfigLootBoxRecord::ParseData()
{
    // Stops at the first bad cell; cells before it are already parsed and emptied, those after it
    // are untouched.
    return ParseParts(RewardCash, {&MinCash, &MaxCash}) && ParseParts(RewardGold, {&MinGold, &MaxGold}) &&
           ParseParts(RewardBoost, {&RateBoost, &MinBoost, &MaxBoost}) &&
           ParseParts(RewardConsumable, {&RateConsumable, &MinConsumable, &MaxConsumable}) &&
           ParseParts(RewardSkinPart, {&NumofTypeSkinPart, &MinNumofSkinPart, &MaxNumofSkinPart});
}

void ConfigLootBoxRecord::PrintDebug() const
{
    CDebug::Log(fmt::format("LootBoxConfig:\n--- Type:{}\n--- DropRate:{}\n--- TimeOpen:{}\n--- GoldSkip:{}\n"
                            "--- MinCash:{}\n--- MaxCash:{}\n--- MinGold:{}\n--- MaxGold:{}\n--- RateBoost:{}\n"
                            "--- MinBoost:{}\n--- MaxBoost:{}\n--- RateConsumable:{}\n--- MinConsumable:{}\n"
                            "--- MaxConsumable:{}\n--- NumofTypeSkinPart:{}\n--- MinNumofSkinPart:{}\n"
                            "--- MaxNumofSkinPart:{}",
                            Type, DropRate, TimeOpen, SkipMinsPerGold, MinCash, MaxCash, MinGold, MaxGold, RateBoost,
                            MinBoost, MaxBoost, RateConsumable, MinConsumable, MaxConsumable, NumofTypeSkinPart,
                            MinNumofSkinPart, MaxNumofSkinPart));
}

void ConfigLootBox::OnDataLoaded()
{
    RebuildIndexField("Type");
    for (ConfigLootBoxRecord& row : records) {
        if (!row.ParseData())
            Fail(fmt::format("{}: loot box {} has a reward cell that is not ';'-separated whole numbers", GetName(),
                             row.Type));
    }
}

const ConfigLootBoxRecord* ConfigLootBox::GetConfigById(uint8_t boxid) const
{
    return FindRecordByIndex("Type", boxid);
}

template class GConfigDataTable<ConfigLootBoxRecord>;

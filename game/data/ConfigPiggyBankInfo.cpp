/*
 * Decides at which steps the piggy-bank popup shows, from a list for early steps and a distance
 * for later ones, and finds the row of a level.
 */
#include "game/data/ConfigPiggyBankInfo.h"

#include <string>
#include <string_view>

bool ConfigPiggyBankRecord::CanShowPiggyBankPopup(int32_t step) const
{
    if (step > 9) {
        if (ShowingStepDistance == -1)
            return true;
        if (ShowingStepDistance == 0)
            return false;
        // Zero has returned above, so the modulo never divides by it. A distance of 5 shows at 10,
        // 15 and 20.
        return step % ShowingStepDistance == 0;
    }
    const std::string wanted = std::to_string(step);
    std::string_view rest = ShowingSteps;
    while (true) {
        const std::size_t cut = rest.find('|');
        const std::string_view part = rest.substr(0, cut);
        // Whole parts are compared, so step 1 does not match inside "12". The last part is tested
        // before the missing separator ends the loop.
        if (!part.empty() && part == wanted)
            return true;
        if (cut == std::string_view::npos)
            return false;
        rest = rest.substr(cut + 1);
    }
}

void ConfigPiggyBankInfo::OnDataLoaded()
{
    RebuildIndexField("PigLevel");
}

const ConfigPiggyBankRecord* ConfigPiggyBankInfo::GetPiggyBankInfoByLevel(int32_t pigLevel) const
{
    if (const ConfigPiggyBankRecord* row = FindRecordByIndex("PigLevel", pigLevel))
        return row;
    return records.empty() ? nullptr : &records.back();
}

template class GConfigDataTable<ConfigPiggyBankRecord>;

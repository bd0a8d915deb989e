/*
 * Builds the resource path of an effect step and lists the effect rows.
 */
#include "game/data/ConfigSkillSpAbEff.h"

std::string ConfigSkillSpAbEff::GetSkillSpAbEff(int32_t type, int32_t step) const
{
    const SkillSpAbEffConfig* row = GetSkillSpAbEff(type);
    if (!row || step < 1 || step > 6)
        return {};
    // Steps count from 1 and the array from 0; the range check above keeps the access inside its
    // six entries.
    const std::string* steps[] = {&row->Step1, &row->Step2, &row->Step3, &row->Step4, &row->Step5, &row->Step6};
    const std::string& resource = *steps[step - 1];
    if (resource.empty())
        return {};
    // No separator is added, so Folder must end with its own.
    return row->Folder + resource;
}

std::vector<const SkillSpAbEffConfig*> ConfigSkillSpAbEff::GetAllConfig() const
{
    std::vector<const SkillSpAbEffConfig*> rows;
    rows.reserve(records.size());
    for (const SkillSpAbEffConfig& row : records)
        rows.push_back(&row);
    return rows;
}

template class GConfigDataTable<SkillSpAbEffConfig>;

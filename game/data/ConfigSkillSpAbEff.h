#pragma once

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

// The effect resources of one ability kind: a folder and up to six steps.
struct SkillSpAbEffConfig
{
    uint8_t Type = 0;
    std::string Folder;
    std::string Step1, Step2, Step3, Step4, Step5, Step6;
};

template <> struct RecordLayout<SkillSpAbEffConfig>
{
    using R = SkillSpAbEffConfig;
    static constexpr int headerLines = 2;
    static constexpr auto columns =
        std::make_tuple(Column("Type", &R::Type), Column("Folder", &R::Folder, ""), Column("Step1", &R::Step1, ""),
                        Column("Step2", &R::Step2, ""), Column("Step3", &R::Step3, ""), Column("Step4", &R::Step4, ""),
                        Column("Step5", &R::Step5, ""), Column("Step6", &R::Step6, ""));
};
extern template class GConfigDataTable<SkillSpAbEffConfig>;

class ConfigSkillSpAbEff : public GConfigDataTable<SkillSpAbEffConfig>
{
public:
    ConfigSkillSpAbEff() : GConfigDataTable("ConfigSkillSpAbEff") {}

    const SkillSpAbEffConfig* GetSkillSpAbEff(int32_t type) const { return FindRecordByIndex("Type", type); }
    // Folder + the step's resource; "" when the row is missing, the step is outside 1 to 6 or
    // that step is empty.
    std::string GetSkillSpAbEff(int32_t type, int32_t step) const;
    std::vector<const SkillSpAbEffConfig*> GetAllConfig() const;

protected:
    void OnDataLoaded() override { RebuildIndexField("Type"); }
};

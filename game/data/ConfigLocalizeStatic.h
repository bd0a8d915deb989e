#pragma once

#include <string>
#include <string_view>

#include "game/core/Country_Use_Lang.h"
#include "game/data/ConfigResourceString.h"

// Translations of fixed English labels, keyed by the English text in lower case
// ("Config/LocalizeStaticText/ConfigLocalizeStatic").
class ConfigLocalizeStatic : public GConfigDataTable<ResourceStringConfig>
{
public:
    ConfigLocalizeStatic() : GConfigDataTable("ConfigLocalizeStatic") {}

    const ResourceStringConfig* GetConfigByTextE(std::string_view text) const;

    // The English label `curE` in the display language. Before the player has touched play the
    // label stays English unless a language is forced. The row is looked for in this table, then
    // the resource strings and their downloaded twin; without one the label stays as given.
    std::string GetCurLocalizeText(const std::string& curE, bool isForceLang, Country_Use_Lang langForce) const;

protected:
    void OnDataLoaded() override;
};

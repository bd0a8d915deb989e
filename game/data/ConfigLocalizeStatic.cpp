/*
 * Translates fixed English labels. Loading derives a lower-case key from each row's English text,
 * and look-ups lower their text the same way, so case does not matter. A label missing here is
 * sought in the two resource string tables, and the English text is the answer whenever no
 * translation applies.
 */
#include "game/data/ConfigLocalizeStatic.h"

#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"

const ResourceStringConfig* ConfigLocalizeStatic::GetConfigByTextE(std::string_view text) const
{
    if (text.empty())
        return nullptr;
    return FindRecordByIndex("strKey", ToLowerKey(text));
}

std::string ConfigLocalizeStatic::GetCurLocalizeText(const std::string& curE, bool isForceLang,
                                                     Country_Use_Lang langForce) const
{
    if (!KUtil::IsClickPlay() && !isForceLang)
        return curE;
    const ResourceStringConfig* row = GetConfigByTextE(curE);
    ConfigManager& manager = ConfigManager::instance();
    if (!row) {
        if (const ConfigResourceString* strings = manager.configResourceString())
            row = strings->GetConfigByTextE(curE);
    }
    if (!row) {
        if (const ConfigResourceString* downloaded = manager.configResourceString_CDN())
            row = downloaded->GetConfigByTextE(curE);
    }
    if (!row)
        return curE;
    // Forcing without naming a language uses the current one.
    const Country_Use_Lang lang =
        (isForceLang && langForce != Country_Use_Lang::None) ? langForce : KUtil::CurrentLanguage();
    // Returns the caller's label rather than the row's English, which may differ in case.
    if (lang == Country_Use_Lang::None || lang == Country_Use_Lang::US)
        return curE;
    return row->GetText(lang);
}

void ConfigLocalizeStatic::OnDataLoaded()
{
    // The keys must be filled before the index is built over them.
    for (ResourceStringConfig& row : records)
        row.strKey = ToLowerKey(row.English);
    RebuildIndexField("strKey");
}

// KSystem's display language from the phone's language or from the country of the network
// address.
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"

void KSystem::ResetLangByPhoneLang()
{
    userData.countryCode = KUtil::GetCountryCodeByPhoneLang(getCrtSystemLanguage());
    userData.langUse = static_cast<int32_t>(KUtil::GetLangCountryByCode(userData.countryCode));
    LangClick();
}

void KSystem::ResetLang(int64_t timeGet)
{
    (void)timeGet;
    if (!isLoadedCountry || !isAutoCountry || IsOnLanguageChooseState || !userData.countryCode.empty())
        return;
    userData.countryCode = countryAutoDetect;
    if (!userData.countryCode.empty()) {
        userData.langUse = static_cast<int32_t>(KUtil::GetLangCountryByCode(userData.countryCode));
        LangClick();
    }
}

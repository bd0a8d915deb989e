// KUtil's font choice lives beside the screens: the fonts are the screen manager's.
#include "game/core/KUtil.h"
#include "game/ui/GuiManager.h"

std::string KUtil::GetCurFontByLang()
{
    GuiManager* gui = GuiManager::Existing();
    if (!gui)
        return {};
    return KUtil::CurrentLanguage() == Country_Use_Lang::TH ? gui->trueTypFontThai : gui->trueTypFont;
}

// KSystem's display language: the splash menu's language chooser, the first choice from the
// phone's language or from the country of the network address, and the re-translation of the
// labels after a change.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/kvstore/KeyValueStore.h"
#include "engine/log/Log.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/ui/GuiManager.h"
#include "game/ui/LocalizeLabel.h"

namespace {

// Drawing depths of a chooser entry's label and flag: the chosen one in front.
constexpr int kChosenDepth = 6;
constexpr int kOtherDepth = 2;

void SetDepth(engine::GameObject* entry, std::string_view child, int depth)
{
    if (!entry)
        return;
    engine::Transform* t = entry->transform()->Find(child);
    if (!t)
        return;
    if (engine::UIWidget* widget = t->gameObject()->GetComponent<engine::UIWidget>())
        widget->depth(depth);
}

// Every label translates its English source again in the current language.
void RetranslateLabels(engine::GameObject& root)
{
    for (engine::UILabel* label : root.GetComponentsInChildren<engine::UILabel>(true)) {
        LocalizeLabel* localize = LocalizeLabel::Of(label);
        if (localize->orginalText.empty())
            localize->orginalText = label->text();
        localize->RefreshLocalize();
    }
}

// Keeps a language the player picked in the store at once, with everything the next start
// decides the language from: the code (an empty "countryCode2" would let the phone's language
// or the network-address country replace the choice), the language and the toolkit's name.
void StoreLanguageChoice(const UserData& userData)
{
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    store.SetString("Language", KUtil::GetNameCountryByCode(KSystem::LangMemberName(userData.langUse)));
    store.SetInt("langUse2", userData.langUse);
    store.SetString("countryCode2", userData.countryCode);
    store.Save();
}

} // namespace

std::string_view KSystem::LangMemberName(int32_t lang)
{
    static constexpr std::string_view kNames[] = {"None", "US", "DE", "FR",  "IT",  "ES",      "RU",  "KR",
                                                  "JP",   "TH", "VN", "CNS", "CNT", "BRA_POR", "TUR", "ID"};
    return lang >= 0 && lang < 16 ? kNames[lang] : std::string_view("None");
}

void KSystem::LangClick(engine::GameObject* obj)
{
    if (obj) {
        for (size_t i = 0; i < arrLangOB.size(); ++i) {
            engine::GameObject* entry = arrLangOB[i].Get();
            if (entry && entry == obj) {
                if (i == 0) {
                    // The accept entry closes the chooser and keeps the choice; the name and flag
                    // were refreshed by the language taps already.
                    if (engine::GameObject* chooser = goLangChoose.Get())
                        chooser->SetActive(false);
                    if (engine::GameObject* logo = goGameLogo.Get())
                        logo->SetActive(true);
                    StoreLanguageChoice(userData);
                    IsOnLanguageChooseState = false;
                    return;
                }
                userData.langUse = static_cast<int32_t>(i);
                userData.countryCode = std::string(LangMemberName(userData.langUse));
                StoreLanguageChoice(userData);
                MoveOverSelect(entry->transform()->position());
                SetDepth(entry, "Label", kChosenDepth);
                SetDepth(entry, "Flag", kChosenDepth);
            } else if (i > 0) {
                SetDepth(entry, "Label", kOtherDepth);
                SetDepth(entry, "Flag", kOtherDepth);
            }
        }
    }
    RefreshSuperMenuLang(KUtil::GetNameCountryByCode(LangMemberName(userData.langUse)), userData.langUse);
}

void KSystem::LangClickIndex(int32_t index)
{
    if (index >= 0 && static_cast<size_t>(index) < arrLangOB.size())
        LangClick(arrLangOB[static_cast<size_t>(index)].Get());
}

void KSystem::ChooseLangClick()
{
    if (engine::GameObject* chooser = goLangChoose.Get())
        chooser->SetActive(true);
    if (engine::GameObject* logo = goGameLogo.Get())
        logo->SetActive(false);
    // Marks the current language; with none chosen yet (0) this is the accept entry, which closes
    // the chooser again at once.
    LangClickIndex(userData.langUse);
    IsOnLanguageChooseState = true;
}

void KSystem::MoveOverSelect(const engine::Vector3& position)
{
    engine::GameObject* over = goOver.Get();
    if (!over)
        return;
    if (engine::GameObject* previous = tweenerMoveOver.Get()) {
        if (engine::TweenPosition* running = previous->GetComponent<engine::TweenPosition>();
            running && running->enabled())
            running->Finish();
    }
    engine::TweenPosition* move = engine::TweenPosition::Begin(over, 0.1f, position, true);
    if (move)
        move->method = engine::UITweener::Method::Linear;
    tweenerMoveOver = over;
}

void KSystem::RefreshSuperMenuLang(const std::string& nameCountry, int32_t indexlang)
{
    engine::GameObject* menu = goSuperMenu.Get();
    if (!menu)
        return; // the menu is gone once the player has passed it
    // Fixed texts translate only while isClickPlay is set, so it is raised for this pass; the
    // language name written afterwards stays as it is.
    isClickPlay = true;
    RetranslateLabels(*menu);
    if (engine::GameObject* accept = lbAcceptBtn.Get())
        RetranslateLabels(*accept);
    isClickPlay = false;
    if (engine::GameObject* name = lbLang.Get()) {
        if (engine::UILabel* label = name->GetComponent<engine::UILabel>())
            LocalizeLabel::SetText(label, nameCountry);
    }
    if (engine::GameObject* flag = langFlag.Get()) {
        if (engine::UISprite* sprite = flag->GetComponent<engine::UISprite>();
            sprite && indexlang >= 0 && static_cast<size_t>(indexlang) < langspritename.size())
            sprite->spriteName(langspritename[static_cast<size_t>(indexlang)]);
    }
}

void KSystem::RefreshAllLabelInGuiManager()
{
    if (!GuiManager::IsInstanceValid())
        return;
    RetranslateLabels(*GuiManager::instance()->gameObject());
}

void KSystem::ChangeLang(int32_t lang)
{
    userData.langUse = lang;
    userData.countryCode = std::string(LangMemberName(lang));
    engine::Log::Info("------------------------lang:{}", userData.countryCode);
}

Country_Use_Lang KSystem::GetCurrentLangFromUserInfo() const
{
    if (userData.countryCode.empty())
        return Country_Use_Lang::None;
    for (int32_t i = 0; i < 16; ++i) {
        if (LangMemberName(i) == userData.countryCode)
            return static_cast<Country_Use_Lang>(i);
    }
    // Codes that are no member name ("PT", "TR", a looked-up "GB"...) read as the language the
    // code stands for.
    return KUtil::GetLangCountryByCode(userData.countryCode);
}

void KSystem::ResetLangByPhoneLang()
{
    userData.countryCode = KUtil::GetCountryCodeByPhoneLang(getCrtSystemLanguage());
    userData.langUse = static_cast<int32_t>(KUtil::GetLangCountryByCode(userData.countryCode));
    RefreshSuperMenuLang(KUtil::GetNameCountryByCode(userData.countryCode), userData.langUse);
}

void KSystem::ResetLang(int64_t timeGet)
{
    (void)timeGet;
    const bool chooserOpen = goLangChoose && IsOnLanguageChooseState;
    if (!isLoadedCountry || !isAutoCountry || chooserOpen || !userData.countryCode.empty())
        return;
    userData.countryCode = countryAutoDetect;
    if (!userData.countryCode.empty()) {
        userData.langUse = static_cast<int32_t>(KUtil::GetLangCountryByCode(userData.countryCode));
        RefreshSuperMenuLang(KUtil::GetNameCountryByCode(userData.countryCode), userData.langUse);
    }
}

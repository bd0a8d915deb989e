#include "game/dev/FastPlay.h"

#include "DeveloperBuild.h"

#if SP_DEVELOPER_TOOLS

#include <algorithm>
#include <charconv>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/kvstore/KeyValueStore.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/time/Clock.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "game/store/bank/GuiPayment.h"
#include "game/core/CDebug.h"
#include "game/core/Country_Use_Lang.h"
#include "game/core/DataPlayerDefault.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigRecommend.h"
#include "game/data/ConfigWeapon.h"
#include "game/events/EventGunTrial.h"
#include "game/map/ControlMap2D.h"
#include "game/offers/GuiRecommendPackEvent.h"
#include "game/offers/Offers.h"
#include "game/profile/BoostItems.h"
#include "game/profile/Boosts.h"
#include "game/profile/PlayerDefaults.h"
#include "game/profile/ProfileSave.h"
#include "game/services/AdsManager.h"
#include "game/services/GPGSHelper.h"
#include "game/tutorial/AutoPlay.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"

SP_REGISTER_COMPONENT(
    FastPlay, "FastPlay", engine::Field("misID", &FastPlay::misID), engine::Field("goFastPlay", &FastPlay::goFastPlay),
    engine::Field("goFunctions", &FastPlay::goFunctions), engine::Field("lbShowHide", &FastPlay::lbShowHide),
    engine::Field("lbInput", &FastPlay::lbInput), engine::Field("cbTrial", &FastPlay::cbTrial),
    engine::Field("cbAchievement", &FastPlay::cbAchievement), engine::Field("lbUserType", &FastPlay::lbUserType),
    engine::Field("lbPaymentHistory", &FastPlay::lbPaymentHistory), engine::Field("lbLanguage", &FastPlay::lbLanguage),
    engine::Field("userABType", &FastPlay::userABType), engine::Field("starterPackType", &FastPlay::starterPackType),
    engine::Field("lbAutoPlayStatus", &FastPlay::lbAutoPlayStatus), engine::Field("isShowPay", &FastPlay::isShowPay),
    engine::Field("isAutoShowInterstitialAds", &FastPlay::isAutoShowInterstitialAds));

namespace {

// Labels are optional: a reference that is not set is passed over, so the handlers need no check
// of their own.
void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text)
{
    if (engine::UILabel* l = label.Get())
        l->text(text);
}

// A whole decimal number, the whole text.
bool ParseInt(std::string_view text, int32_t& out)
{
    const char* end = text.data() + text.size();
    // For "12a" this stores 12 and stops at the letter, so the function returns false with out
    // already changed; missionID therefore uses the number only after a true result. A number too
    // large for 32 bits fails and leaves out as it was.
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

std::string Hyphens()
{
    return std::string(53, '-');
}

} // namespace

FastPlay::FastPlay()
{
    // The panel's buttons send their operation's name to the panel.
    RegisterMessage("ShowHide", &FastPlay::ShowHide);
    // The quoted text is what a button has to send. Renaming a method does not change it, so both
    // sides must be kept in step.
    RegisterMessage("SetUserType", &FastPlay::SetUserType);
    RegisterMessage("ResetRecommendDays", &FastPlay::ResetRecommendDays);
    RegisterMessage("ShowPaymentHistory", &FastPlay::ShowPaymentHistory);
    RegisterMessage("ChangeLanguage", &FastPlay::ChangeLanguage);
    RegisterMessage("ShowUserABType", &FastPlay::ShowUserABType);
    RegisterMessage("ResetCasinoGoldCost", &FastPlay::ResetCasinoGoldCost);
    RegisterMessage("ResetFriendInvite", &FastPlay::ResetFriendInvite);
    RegisterMessage("ResetAchievement", &FastPlay::ResetAchievement);
    RegisterMessage("NextCountryDirectBilling", &FastPlay::NextCountryDirectBilling);
    RegisterMessage("RequestInterstitialAds", &FastPlay::RequestInterstitialAds);
    RegisterMessage("ShowRatingGame", &FastPlay::ShowRatingGame);
    RegisterMessage("AutoPlayClick", &FastPlay::AutoPlayClick);
    RegisterMessage("ShowAllAdsNetWork", &FastPlay::ShowAllAdsNetWork);
    RegisterMessage("ClearAllData", &FastPlay::ClearAllData);
    RegisterMessage("SniperMap", &FastPlay::SniperMap);
    RegisterMessage("SniperMap2", &FastPlay::SniperMap2);
    RegisterMessage("ShowRecommendPacks", &FastPlay::ShowRecommendPacks);
    RegisterMessage("BankAllPacks", &FastPlay::BankAllPacks);
    RegisterMessage("BankAllCash", &FastPlay::BankAllCash);
}

// Uses the remembered panel while it is valid and searches the scene otherwise. A panel found that
// way is remembered; a failed search is not, so the next call searches again.
FastPlay* FastPlay::Existing()
{
    if (IsInstanceValid())
        return singleton().Get();
    FastPlay* found = engine::FindObjectOfType<FastPlay>(false);
    if (found)
        singleton() = engine::Ref<FastPlay>(found);
    return found;
}

// A typed number other than zero wins, and misID is used for everything else: "7" gives 7, while
// "0", an empty box or "abc" gives misID. Without a panel or its input label the result is 0, and
// misID is not consulted.
int32_t FastPlay::missionID()
{
    const FastPlay* panel = Existing();
    const engine::UILabel* input = panel ? panel->lbInput.Get() : nullptr;
    if (!input)
        return 0;
    const std::string& text = input->text();
    if (text != "0") {
        int32_t number = 0;
        if (ParseInt(text, number) && number != 0)
            return number;
    }
    return panel->misID;
}

// No panel, no box and an unticked box all read as false.
bool FastPlay::isGunTrial()
{
    const FastPlay* panel = Existing();
    const engine::UIToggle* box = panel ? panel->cbTrial.Get() : nullptr;
    return box && box->value();
}

bool FastPlay::isCheatAchievement()
{
    const FastPlay* panel = Existing();
    const engine::UIToggle* box = panel ? panel->cbAchievement.Get() : nullptr;
    return box && box->value();
}

void FastPlay::OnFirstFrame()
{
    KSystem* system = KSystem::instance();
    // Without the cheat flag the panel removes itself: the whole goFastPlay object when that is
    // set, otherwise just the object this component sits on.
    if (!system || !system->isUseCheat) {
        engine::GameObject* panel = goFastPlay.Get();
        Destroy(panel ? panel : gameObject());
        return;
    }
    // ShowHide flips the fold, so a template saved with its group open starts folded with the
    // label "Show Cheats". The same call fills the information text for the first time.
    ShowHide();
    SetText(lbLanguage, KUtil::GetNameCountryByCode(system->userData.countryCode));
}

void FastPlay::OnCreated()
{
    // Takes the starting fold from the template unless PlaceOnMap has already recorded it. By the
    // time this runs the map may have activated the group, and reading it then would give the
    // wrong fold.
    if (const engine::GameObject* group = goFunctions.Get(); group && !foldKnown_)
        unfolded_ = group->activeSelf();
    foldKnown_ = true;
}

void FastPlay::FrameUpdate()
{
    // Searched for each frame until it is found, since the object may appear later than the panel.
    if (!MAPHUDFPS)
        MAPHUDFPS = engine::GameObject::Find("MAPHUDFPS");
    // The world map turns its whole tree on whenever it shows: the panel keeps its own fold and
    // its purchase log's visibility. It stands on the bare map only: over a screen the map opened
    // (the bank, the shop, an event) it would take that screen's taps.
    const KSystem* system = KSystem::instance();
    // No KSystem counts as a bare map, so the panel stays visible then.
    const bool bareMap = !system || system->subMapState() == SubMapState::MAP_STATE_NONE;
    // The label's parent is switched, not the label alone, so everything under that parent hides
    // with it.
    engine::Transform* fold = lbShowHide ? lbShowHide->transform()->parent() : nullptr;
    if (fold && fold->gameObject()->activeSelf() != bareMap)
        fold->gameObject()->SetActive(bareMap);
    // unfolded_ is only read here. With it true, opening the bank turns the group off and closing
    // the bank turns it on again, so the developer's choice outlives the screen. SetActive is
    // called only when the state differs.
    if (engine::GameObject* group = goFunctions.Get(); group && group->activeSelf() != (unfolded_ && bareMap))
        group->SetActive(unfolded_ && bareMap);
    // isShowPay alone decides this one; the open map screen plays no part in the test.
    if (engine::UILabel* log = lbPaymentHistory.Get(); log && log->gameObject()->activeSelf() != isShowPay)
        log->gameObject()->SetActive(isShowPay);
}

// Does two jobs on each call: flips the fold and rewrites the information text. It is a toggle, so
// OnFirstFrame and AutoPlayClick change the fold by calling it too.
void FastPlay::ShowHide()
{

    // 1.
    if (engine::GameObject* group = goFunctions.Get()) {
        // Without a group the fold stays as it is, but the text below is still rebuilt.
        unfolded_ = !unfolded_;
        group->SetActive(unfolded_);
        SetText(lbShowHide, unfolded_ ? "Hide Cheats" : "Show Cheats");
        // Follows the fold only at the moment of the click. The reference is empty until
        // FrameUpdate has found the object.
        if (engine::GameObject* fps = MAPHUDFPS.Get())
            fps->SetActive(unfolded_);
    }
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    UserData& u = system->userData;
    // 2. The A/B analytics service sends nothing and so keeps no user id of its own.
    std::string info = "country:" + system->countryAutoDetect + "\nuserID:";
    // 3.
    for (const auto& [key, value] : u.firebaseAbTestingInfo)
        info += "\n" + key + ":" + value;
    // 4.
    info += "\nallCampaign:" + KSystem::AllCampaignName;
    // 5.
    if (AdsManager* ads = system->adsManager.Get()) {
        using L = AdsManager::LIMITADS;
        const VideoAdsInfo& v = u.dicVideoAdsInfo;
        // Adds the free and paying users' limits behind a count. With 2 views and limits of 3 and
        // 5, the world map line ends in "2/[Free: 3][Pay: 5]".
        auto limits = [&](L free, L pay) {
            return "/[Free: " + std::to_string(ads->GetLimitAds(free)) +
                   "][Pay: " + std::to_string(ads->GetLimitAds(pay)) + "]";
        };
        info += "\nAds info " + Hyphens() + ":";
        info += "\nREWARD AdsDoubleCash:" + std::to_string(v.adsDoubReward) +
                limits(L::REWARD_ADS_FREE_DOUBLE, L::REWARD_ADS_PAY_DOUBLE);
        info += "\nREWARD AdsWorldMap:" + std::to_string(v.adsWorldMap) +
                limits(L::REWARD_ADS_FREE_WORLDMAP, L::REWARD_ADS_PAY_WORLDMAP);
        info += "\nREWARD AdsReSpaw:" + std::to_string(v.adsReSpawn) +
                limits(L::REWARD_ADS_FREE_RESPAWN, L::REWARD_ADS_PAY_RESPAWN);
        info += "\nREWARD AdsFailedBattle:" + std::to_string(v.adsFailedBattle) +
                limits(L::REWARD_ADS_FREE_FAILED_BATTLE, L::REWARD_ADS_PAY_FAILED_BATTLE);
        info += "\nREWARD ViewAdsCount:" + std::to_string(v.viewAdsCount);
        info += "\nINTERS AmountOfDay:" + std::to_string(ads->amountOfDay) + "/" +
                std::to_string(ads->GetLimitAds(L::INTERS_ADS_AMOUNT_PER_DAY));
        info += "\nINTERS AmountOfSession:" + std::to_string(ads->amountOfSession) + "/" +
                std::to_string(ads->GetLimitAds(L::INTERS_ADS_AMOUNT_PER_SESSION));
        info += "\n " + Hyphens() + ":";
    }
    // The finished text replaces the old one as a whole, so the counts are as fresh as the last
    // fold or unfold.
    SetText(starterPackType, info);
}

// Puts the loaded profile back to an early state: level, promotions, purchases, guns, skins and
// boosts. Nothing is changed unless both the user-type label and KSystem exist. The old values are
// cleared before new ones are written, and the final call comes after every change.
void FastPlay::SetUserType()
{
    engine::UILabel* typeLabel = lbUserType.Get();
    KSystem* system = KSystem::instance();
    if (!typeLabel || !system)
        return;
    // 1.
    typeLabel->text("0");
    int32_t t = 0;
    ParseInt(typeLabel->text(), t);
    // Read once, so both promotion times below hold exactly the same moment.
    const int64_t now = engine::Clock::Now().Ticks();
    UserData& u = system->userData;
    // 2.
    u.level = 4;
    u.levelQuestMission = 4;
    // 3.
    ChangeUserType(*system, u.userType, t);
    // 4.
    ConfigManager& config = ConfigManager::instance();
    // Without a starter configuration the current promotion keeps its old value, while the lists
    // and times below are reset all the same.
    if (ConfigRecommend* starter = config.configRecommend_Starter())
        u.curPromo(starter->GetFirstPromoIDByUserType(t));
    u.curPromoRepeat(0);
    u.boughtPromoPack.clear();
    u.boughtRecommendPack.clear();
    u.ignoredRecommendPack.clear();
    u.lastTimeOpenPromoPack = now;
    u.lastTimeWaitPromoPack = now;
    u.isShowingPromoPack = t > 0;
    // 5.
    u.purchasedMoney(0.0f);
    u.boughtMoneyCount.clear();
    // 6.
    u.inventory.clear();
    u.unlockinventory.clear();
    u.ammoInventory.clear();
    u.equipedItems.clear();
    // Collects the ids of the first two guns in the configuration's own order. With fewer records
    // there are fewer guns, and without a gun configuration the inventory stays empty.
    std::vector<int32_t> first;
    if (const ConfigWeapon* guns = config.configItem())
        for (const ItemConfig& gun : guns->Records()) {
            if (first.size() == 2)
                break;
            first.push_back(gun.idItem);
        }
    for (int32_t id : first) {
        // Each gun needs an entry in all three maps. The unlock level is the 4 set above, so this
        // has to come after the level change.
        u.inventory[id] = DataPlayerDefault::Default_LevelGun;
        u.unlockinventory[id] = u.level;
        u.ammoInventory[id] = DataPlayerDefault::Default_Ammo;
    }
    // 7.
    u.equipedItems[DataPlayerDefault::Default_SlotEqui1] = 2;
    u.equipedItems[DataPlayerDefault::Default_SlotEqui2] = 1;
    // 8.
    u.gunSkinData = InitDefaultGunSkin(*system);
    // 9.
    for (BoostItems b :
         {BoostItems::NoLimitBullet, BoostItems::NeverReload, BoostItems::DoubleGold, BoostItems::NeverRepair})
        u.inventoryBoostItem[static_cast<int32_t>(b)] = 0;
    // The same four boosts as above in reverse order. Their counts are already 0 in the profile;
    // these two passes tell the tracker and then the boost monitor, and the second starts when the
    // first is complete.
    const BoostItems removed[] = {BoostItems::NeverRepair, BoostItems::DoubleGold, BoostItems::NeverReload,
                                  BoostItems::NoLimitBullet};
    for (BoostItems b : removed)
        SetValueBoostItemToTracker(*system, static_cast<int32_t>(b), "D4", 0);
    for (BoostItems b : removed)
        BoostMonitor_Remove(*system, b, "FastPlay");
    // 10.
    config.UnloadStarterPackConfig();
    // Runs after the unload, and after the user type and level have their new values.
    config.Init();
    // 11.
    system->isGameResourceChanged = true;
    // The changed flag is raised before this call, just as ResetCasinoGoldCost raises it before
    // SaveGame.
    system->DoPreApplicationQuit();
}

// Hands over to the new-day reset of AdsManager; the recommended-pack lists in userData are not
// changed here.
void FastPlay::ResetRecommendDays()
{
    if (KSystem* system = KSystem::instance())
        if (AdsManager* ads = system->adsManager.Get())
            ads->ReSetNewDay();
}

void FastPlay::ShowPaymentHistory()
{
    // The flag flips even without a label, and FrameUpdate goes by it from then on.
    isShowPay = !isShowPay;
    engine::UILabel* log = lbPaymentHistory.Get();
    if (!log)
        return;
    log->gameObject()->SetActive(isShowPay);
    // The text is built anew at each opening, so purchases made since the last one are included.
    if (isShowPay)
        log->text(GetPaymentLog());
}

std::string FastPlay::GetPaymentLog() const
{
    const KSystem* system = KSystem::instance();
    if (!system)
        return {};
    // Each amount (hundredths) with its count, in the order of first purchase.
    std::vector<std::pair<int32_t, int32_t>> counts;
    for (int32_t amount : system->userData.boughtMoneyCount) {
        // A linear search keeps the amounts in the order they were first bought, which a sorted
        // map would lose. Amounts 499, 99, 499 give the pairs (499, 2) and (99, 1).
        auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == amount; });
        if (it == counts.end())
            counts.emplace_back(amount, 1);
        else
            ++it->second;
    }
    std::string text;
    for (const auto& [amount, count] : counts) {
        char buffer[32];
        // Writes the shortest form of the number, so 499 becomes "4.99" and 500 becomes "5". With
        // the count added, the first pair above reads "4.99$ X 2".
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(amount) / 100.0f);
        // A failed conversion appends an empty range, leaving the line without its amount but with
        // its count.
        text.append(buffer, ec == std::errc() ? end : buffer);
        text += "$ X " + std::to_string(count) + "\n";
    }
    return text;
}

void FastPlay::ChangeLanguage()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // Steps to the next language and wraps from TUR back to US, so repeated presses go round the
    // whole range.
    int32_t next = static_cast<int32_t>(system->langUseByCountry()) + 1;
    if (next > static_cast<int32_t>(Country_Use_Lang::TUR))
        next = static_cast<int32_t>(Country_Use_Lang::US);
    system->langUseByCountry(static_cast<Country_Use_Lang>(next));
    system->ChangeLang(next);
    // Comes after the language has changed, so that the refreshed labels use the new one.
    system->RefreshAllLabelInGuiManager();
    SetText(lbLanguage, KUtil::GetNameCountryByCode(system->userData.countryCode));
}

void FastPlay::ShowUserABType()
{
    const KSystem* system = KSystem::instance();
    if (!system)
        return;
    const ABTestingManager& ab = system->userData.abTestingManager;
    // Shows the two group names as they are at the press; the label is not updated by itself
    // later.
    SetText(userABType, "UserABType [ " + ab.GetPromotePackABType() + " ]; NRUType[" + ab.GetNRUBalanceABType() + "]");
}

void FastPlay::ResetCasinoGoldCost()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    system->userData.playGoldSpinTime = 0;
    // Raised before SaveGame, so the save that follows sees the profile marked as changed.
    system->isGameResourceChanged = true;
    SaveGame(*system);
}

void FastPlay::ResetFriendInvite()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // The friend list may be absent, but the invitation list held by KSystem is cleared and the
    // game saved locally either way.
    if (system->userData.friendlist)
        system->userData.friendlist->strInvitedList.clear();
    system->listToInviteByUniqueId.clear();
    system->SaveGameLocal();
}

void FastPlay::ResetAchievement()
{
    CDebug::Log("FastPlay: reset the games service's achievements");
    if (KSystem* system = KSystem::instance())
        if (GameCenterMng* centre = system->gamecenterMng.Get())
            centre->ResetAchievements();
}

void FastPlay::RequestInterstitialAds()
{
    // Works as a switch: the press that turns it on also asks for an advertisement, and the press
    // that turns it off asks for nothing.
    isAutoShowInterstitialAds = !isAutoShowInterstitialAds;
    if (!isAutoShowInterstitialAds)
        return;
    if (KSystem* system = KSystem::instance())
        if (AdsManager* ads = system->adsManager.Get())
            ads->ShowStaticInterstitialAd("");
}

// Opens a message box with a single OK button; the crossbow event's daily reset happens only when
// that button is pressed.
void FastPlay::ShowRatingGame()
{
    KMessageBox* box = KMessageBox::instance();
    if (!box)
        return;
    // The callback captures nothing from the panel, so it does not matter if the panel is gone
    // when OK is pressed.
    box->Show(KMessageType::OKBtnOnly, "notice", "Cheat reset new-day crossbow event", [] {
        EventGunTrial::MonkeyEventResetDaily();
        KMessageBox::HideExisting();
    });
}

void FastPlay::AutoPlayClick()
{
    KSystem* system = KSystem::instance();
    if (!system || !system->isUseCheat)
        return;
    AutoPlay* bot = system->autoPlay();
    // Both flags take the same new value, so mission processing and battle play go on and off
    // together.
    bot->isAutoProcessMission = !bot->isAutoProcessMission;
    bot->isAutoPlayBattle = bot->isAutoProcessMission;
    if (!bot->isAutoProcessMission) {
        SetText(lbAutoPlayStatus, "OFF");
        return;
    }
    SetText(lbAutoPlayStatus, "ON");
    // Called only after both flags are set, so the bot looks for its next action with them already
    // on.
    bot->CheckNewAction();
    // This flips the fold, so it closes a panel that was open when the button was pressed.
    // Switching the bot off returned earlier and leaves the fold alone.
    ShowHide();
}

void FastPlay::ShowAllAdsNetWork()
{
    if (KSystem* system = KSystem::instance())
        if (AdsManager* ads = system->adsManager.Get())
            ads->ShowAll();
}

// Empties the whole key-value store, not just the entries of one feature, and then saves that
// empty state. The userData already loaded in KSystem is not touched here.
void FastPlay::ClearAllData()
{
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    store.DeleteAll();
    store.Save();
}

// Writes the mission number into the input box first, because missionID reads that box: after
// SniperMap it returns 6, after SniperMap2 it returns 7. The box keeps the number even when there
// is no map to open the battle on.
void FastPlay::OpenSniper(const char* input)
{
    SetText(lbInput, input);
    KSystem* system = KSystem::instance();
    GuiManager* gui = GuiManager::Existing();
    ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr;
    if (!system || !map)
        return;
    int32_t last = 0;
    // Leaves last at the position of the final entry in the container's order, or at 0 when there
    // are no missions.
    for (const auto& [position, mission] : system->userData.dicMission())
        last = position;
    map->BattleSniper(last);
}

void FastPlay::SniperMap()
{
    OpenSniper("6");
}

void FastPlay::SniperMap2()
{
    OpenSniper("7");
}

void FastPlay::ShowRecommendPacks()
{
    GuiManager* gui = GuiManager::Existing();
    // The controller is asked for only when there is a GuiManager to show it, so gui is not null
    // inside the branch.
    if (GuiRecommendPackController* screen = gui ? GuiRecommendPackController::Get() : nullptr)
        gui->Show(screen);
}

void FastPlay::BankAllPacks()
{
    if (GuiPayment* bank = GuiPayment::Find()) {
        // The tab is opened first, and the cheat list is filled in afterwards on the screen that
        // is already showing.
        bank->ShowPayment(BankShopTab::Pack, {});
        bank->InitRecommendPackForCheat();
    }
}

void FastPlay::BankAllCash()
{
    if (GuiPayment* bank = GuiPayment::Find()) {
        bank->ShowPayment(BankShopTab::GameMoney, {});
        bank->InitCashPackFullForCheat();
    }
}

// Safe to call repeatedly is not assumed of the caller: an existing panel, a missing parent or a
// cheat flag that is off ends the call before anything is loaded.
void FastPlay::PlaceOnMap(engine::GameObject* parent)
{
    KSystem* system = KSystem::instance();
    if (!system || !system->isUseCheat || !parent || Existing())
        return;
    auto source = engine::Template::Load("Prefab/Dev/FastPlay");
    if (!source) {
        engine::Log::Warning("The developer panel's template Prefab/Dev/FastPlay does not load");
        return;
    }
    engine::GameObject* go = engine::Instantiate(source, parent->transform());
    // The fold the template gives, before the map's own activation of its tree can change it.
    if (FastPlay* panel = go ? go->GetComponent<FastPlay>() : nullptr) {
        // Records the fold here even if OnCreated has already done so; both read the template's
        // own state at this point. When OnCreated comes later, foldKnown_ stops it from reading a
        // group the map has since activated.
        if (const engine::GameObject* group = panel->goFunctions.Get())
            panel->unfolded_ = group->activeSelf();
        panel->foldKnown_ = true;
    }
}

#else

// A release build: no panel (nothing can make one: its constructor is not built), and every
// value neutral.
FastPlay* FastPlay::Existing()
{
    return nullptr;
}
int32_t FastPlay::missionID()
{
    // The same answer a developer build gives without a panel, so callers need no build check.
    return 0;
}
bool FastPlay::isGunTrial()
{
    return false;
}
bool FastPlay::isCheatAchievement()
{
    return false;
}
// Does nothing, which lets the map call it in either kind of build.
void FastPlay::PlaceOnMap(engine::GameObject*) {}
// Has a body here so that a call to it still links in a release build.
void FastPlay::ShowUserABType() {}

#endif

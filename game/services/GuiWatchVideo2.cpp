/*
 * Runs the world-map video offer from the first check to the payout. The check when the map shows
 * leads to a delayed routine, which asks for a ready video and queues the popup; the queue later
 * calls back to show the dialog. From there a button either starts the video or closes the popup.
 * The payout comes later through static methods, so what it needs, the offer flag and the progress
 * behind the shown cash, sits in static fields. A tick count in the key-value store carries the
 * player's answer to later checks and later runs.
 */
#include "game/services/GuiWatchVideo2.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

#include "engine/kvstore/KeyValueStore.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "engine/ui/UILabel.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/map/Missions.h"
#include "game/profile/Currencies.h"
#include "game/profile/PlayerDefaults.h"
#include "game/server/ServerConfigManager.h"
#include "game/services/AdsManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/LabelText.h"
#include "game/ui/PopupController.h"

namespace {

// Multiplies in 64 bits and clamps, because signed 32-bit overflow is undefined and the cash base
// is a changeable setting. 300 times 12 gives 3600; 2000000 times 2000 would be 4000000000 and
// comes back as 2147483647.
int32_t Product(int32_t a, int32_t b)
{
    const int64_t product = static_cast<int64_t>(a) * b;
    return static_cast<int32_t>(std::clamp<int64_t>(product, INT32_MIN, INT32_MAX));
}

// Overwrites the previous stamp, so each call starts the waiting day again. The decimal text must
// stay a bare number, since IsShowOfferWorldMap rejects anything else.
void StoreCheckpoint()
{
    engine::KeyValueStore::Current().SetString(GuiWatchVideo2::LOCAL_CHECKPOINT_SAVE_KEY,
                                               std::to_string(engine::Clock::Now().Ticks()));
}

bool Online()
{
    KSystem* system = KSystem::instance();
    return system && HasInternetStatus() && system->isNetworkAvailable();
}

} // namespace

GuiWatchVideo2::GuiWatchVideo2()
{
    RegisterMessage<GuiWatchVideo2>("OnBtnYes", &GuiWatchVideo2::OnBtnYes);
    RegisterMessage<GuiWatchVideo2>("OnBtnNo", &GuiWatchVideo2::OnBtnNo);
    RegisterMessage<GuiWatchVideo2>("OnBtnYesOnly", &GuiWatchVideo2::OnBtnYesOnly);
    RegisterMessage<GuiWatchVideo2>("DonotshowTodayClick", &GuiWatchVideo2::DonotshowTodayClick);
}

// Walks from the GUI manager to the popup to its component and gives null as soon as one is
// absent, so callers have to test the result.
GuiWatchVideo2* GuiWatchVideo2::Existing()
{
    GuiManager* gui = GuiManager::Existing();
    engine::GameObject* popup = gui ? gui->guiWatchVideo2.Get() : nullptr;
    return popup ? popup->GetComponent<GuiWatchVideo2>() : nullptr;
}

void GuiWatchVideo2::OnFirstFrame()
{
    label_text::Set(LabelYes, KUtil::GetString(5475));
    label_text::Set(labelDis, KUtil::GetString(5477));
    label_text::Set(LabelTittle, label_text::Upper(KUtil::GetString(5476)));
    label_text::Set(LabelNo, KUtil::GetString(5064));
    label_text::Set(lblDesDoNotShowToday, KUtil::GetString("Stop showing today", false));
}

void GuiWatchVideo2::CheckingToShowWatchingVideoPopupInWorldMap()
{
    // The rule is checked before the wait and the video's availability after it, so a map that may
    // not offer starts no routine.
    if (IsShowOfferWorldMap())
        StartRoutine(WorldMapShow(0.75f));
}

bool GuiWatchVideo2::IsShowOfferWorldMap() const
{
    // Either switch alone turns the offer off.
    if (!isEnableGuiWatchVideoFromServer || !isEnableGuiWatchVideoFromDeltaDNA)
        return false;
    const KSystem* system = KSystem::instance();
    // The threshold itself qualifies: with the default of 11, a highest mission of 10 shows
    // nothing and 11 does.
    if (!system || !system->isPlayedFirstBattle || GetHighestMissionID(*system) < maxMissionIDToShowOffer ||
        system->isWatchAdsDoubleReward)
        return false;
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    // No stamp means nothing has put the offer off yet, so it may show at once.
    if (!store.HasKey(LOCAL_CHECKPOINT_SAVE_KEY))
        return true;
    // A stored answer that does not read back counts as none.
    const std::string text = store.GetString(LOCAL_CHECKPOINT_SAVE_KEY, "");
    int64_t stamp = 0;
    // The whole text has to be the number. "123x" stops before the end and an empty text reports
    // an error; both count as no answer.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stamp);
    if (error != std::errc() || end != text.data() + text.size())
        return true;
    // This is a span of 24 hours, not a calendar day: an answer at 20:00 holds the offer back
    // until 20:00 the next day.
    return engine::Clock::Now().Ticks() - stamp >= engine::TimeSpan::TicksPerDay;
}

engine::Routine GuiWatchVideo2::WorldMapShow(float waittime)
{
    co_await engine::WaitSeconds(waittime);
    // Asked after the wait so that the answer is current when the popup is queued.
    AdsManager* ads = AdsManager::Existing();
    if (!ads || !ads->IsAdsAvailable(AdsManager::MEDIATION_TYPE::REWARDED_VIDEO, AdsManager::MEDIATION_STATE::WORLDMAP))
        co_return;
    PopupController* popups = PopupController::Instance();
    if (!popups)
        co_return;
    // The queue may call back much later, when this component is gone. The callback therefore
    // holds a reference it checks instead of a bare this.
    engine::Ref<GuiWatchVideo2> self(this);
    popups->Push(
        [self](const PopupController::Parameters&) {
            if (GuiWatchVideo2* offer = self.Get())
                offer->ShowWatchVideoOffer();
        },
        PopupController::POPUP_NAME::WATCHVIDEOADS, PopupController::POPUP_TYPE::CONTROLLER,
        PopupController::DISPLAY_TYPE::WORLDMAP);
}

void GuiWatchVideo2::ShowWatchVideoOffer()
{
    if (engine::GameObject* root = _BaseDialog.Get())
        root->SetActive(true);
    label_text::Set(LabelTittle, label_text::Upper(KUtil::GetString(5476)));
    label_text::Set(LabelYes, KUtil::GetString(5475));
    if (engine::UILabel* description = labelDis.Get())
        description->gameObject()->SetActive(true);
    // Cleared on every showing; a tick left from an earlier one would make Hide store a new
    // checkpoint for an answer the player did not give.
    checkboxNotShowTodayActive = false;
    if (engine::GameObject* tick = goCheckIconDoNotShowToday.Get())
        tick->SetActive(false);
    label_text::Set(lblGoldValue, std::to_string(goldValue));
    const KSystem* system = KSystem::instance();
    // Progress is fixed here so that the payout uses the number behind the label, even if the
    // player advances meanwhile. Without a system it is 1, which leaves the cash at its base
    // value. With progress 12 and a base of 300 the label reads 3600.
    maxMissionIDReceived = system ? GetHighestMissionID(*system) : 1;
    label_text::Set(lblCashValue, std::to_string(Product(cashBaseValue, maxMissionIDReceived)));
    TrackingManager::LogFBWMVideoOfferShowing();
}

bool GuiWatchVideo2::IsShowing() const
{
    const engine::GameObject* root = _BaseDialog.Get();
    return root && root->activeSelf();
}

void GuiWatchVideo2::OnBtnYes()
{
    // Being offline is not an answer: the offer stays open and no checkpoint is stored, so the
    // player can try again.
    if (!Online()) {
        if (KMessageBox* box = KMessageBox::instance())
            box->Show(KMessageType::OKBtnOnly, KUtil::GetString(5178), KUtil::GetString(5233),
                      [] { KMessageBox::HideExisting(); });
        return;
    }
    TrackingManager::LogFBWMVideoOfferClicked();
    // Set before Show so that the flag is in place whenever GiveWorldMapFreeGold reads it.
    isAdsFromPopupOffer = true;
    if (AdsManager* ads = AdsManager::Existing();
        ads && ads->Show(AdsManager::MediationStateToTag(AdsManager::MEDIATION_STATE::WORLDMAP),
                         AdsManager::MEDIATION_TYPE::REWARDED_VIDEO)) {
        Hide();
        // The rewarded-video adapter reads the manager's state when the video finishes, so it has
        // to name the world map by then.
        ads->SetState(AdsManager::MEDIATION_STATE::WORLDMAP);
        if (KSystem* system = KSystem::instance())
            system->userData.dicVideoAdsInfo.viewAdsWorldMapCount = 0;
    }
    // Asked once: the offer waits a day whether or not the video started.
    StoreCheckpoint();
}

void GuiWatchVideo2::OnBtnNo()
{
    ClosePopup();
}

void GuiWatchVideo2::OnBtnYesOnly()
{
    ClosePopup();
}

// Stores no checkpoint itself. Unless the box is ticked, a refusal therefore lets the next check
// offer again.
void GuiWatchVideo2::ClosePopup()
{
    if (KSystem* system = KSystem::instance())
        system->userData.dicVideoAdsInfo.viewAdsWorldMapCount = 0;
    Hide();
}

void GuiWatchVideo2::Hide()
{
    // Read before the root is switched off below; afterwards the answer would be false every time.
    const bool wasShowing = IsShowing();
    if (checkboxNotShowTodayActive) {
        StoreCheckpoint();
        TrackingManager::LogFBWMVideoOfferIgnored();
    }
    if (engine::GameObject* root = _BaseDialog.Get())
        root->SetActive(false);
    // A popup that was not showing must not pop, or a second Hide would take another popup's entry
    // off the queue.
    if (!wasShowing)
        return;
    if (PopupController* popups = PopupController::Instance())
        popups->Pop();
}

void GuiWatchVideo2::DonotshowTodayClick()
{
    // The flag has to change before ClosePopup, because Hide reads it to decide on the checkpoint.
    // Ticking thus closes the popup and puts the offer off for a day.
    checkboxNotShowTodayActive = !checkboxNotShowTodayActive;
    if (engine::GameObject* tick = goCheckIconDoNotShowToday.Get())
        tick->SetActive(checkboxNotShowTodayActive);
    if (checkboxNotShowTodayActive)
        ClosePopup();
}

// ---- payouts

void GuiWatchVideo2::GiveWorldMapFreeGold()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // The offer's video pays fixed amounts and never reaches the draw below.
    if (isAdsFromPopupOffer) {
        GiveAdsOfferRewards();
        return;
    }
    const int32_t r = engine::Random::Range(0, 100);
    // A table that fails the check pays a flat 1 gold, whatever was drawn.
    const int32_t gold = IsFreeGoldAdsRule() ? GetFreeGoldAdsRule(r) : 1;
    AddPayMoney(*system, gold);
    TrackingManager::LogGA_SourceGold(gold, TrackingManager::GAGameLocation::WORLDMAP_ADS);
}

void GuiWatchVideo2::GiveAdsOfferRewards()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // The same product as on the label, so the player gets the cash that was shown as long as the
    // base value has not changed since.
    const int32_t cash = Product(cashBaseValue, maxMissionIDReceived);
    AddGameMoney(*system, cash, -1);
    AddPayMoney(*system, goldValue);
    TrackingManager::LogGA_SourceCash(cash, TrackingManager::GAGameLocation::WORLDMAP_ADS);
    TrackingManager::LogGA_SourceGold(goldValue, TrackingManager::GAGameLocation::WORLDMAP_ADS);
}

// For example, 60, 1, 30, 2, 10, 5 is usable: three pairs with shares 60 + 30 + 10 = 100. An empty
// or odd-length list is refused before the sum, which also keeps the pairs whole.
bool GuiWatchVideo2::IsFreeGoldAdsRule()
{
    const std::vector<int32_t>& rule = ServerConfigManager::freeGoldAdsRule;
    if (rule.empty() || rule.size() % 2 != 0)
        return false;
    int64_t shares = 0;
    for (size_t i = 0; i < rule.size(); i += 2)
        shares += rule[i];
    return shares == 100;
}

int32_t GuiWatchVideo2::GetFreeGoldAdsRule(int32_t randValue)
{
    // Each pair's band follows the one before, from 0: the first pair holds the draws below its
    // share, the second the next share's worth, and so on.
    const std::vector<int32_t>& rule = ServerConfigManager::freeGoldAdsRule;
    int64_t from = 0;
    // With the table 60, 1, 30, 2, 10, 5 a draw of 75 misses the band 0 to 59, then falls in 60 to
    // 89 and pays 2 gold. A draw of 60 belongs to the second band, since the upper end is
    // excluded.
    for (size_t i = 0; i + 1 < rule.size(); i += 2) {
        const int64_t to = from + rule[i];
        if (randValue >= from && randValue < to)
            return rule[i + 1];
        from = to;
    }
    // Reached when no band holds the draw, as with an empty table.
    return 1;
}

SP_REGISTER_COMPONENT(GuiWatchVideo2, "GuiWatchVideo2", engine::Field("_BaseDialog", &GuiWatchVideo2::_BaseDialog),
                      engine::Field("LabelYes", &GuiWatchVideo2::LabelYes),
                      engine::Field("LabelNo", &GuiWatchVideo2::LabelNo),
                      engine::Field("LabelYesOnly", &GuiWatchVideo2::LabelYesOnly),
                      engine::Field("LabelTittle", &GuiWatchVideo2::LabelTittle),
                      engine::Field("labelDis", &GuiWatchVideo2::labelDis),
                      engine::Field("lblCashValue", &GuiWatchVideo2::lblCashValue),
                      engine::Field("lblGoldValue", &GuiWatchVideo2::lblGoldValue),
                      engine::Field("lblDesDoNotShowToday", &GuiWatchVideo2::lblDesDoNotShowToday),
                      engine::Field("goCheckIconDoNotShowToday", &GuiWatchVideo2::goCheckIconDoNotShowToday));

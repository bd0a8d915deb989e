// The analytics hub: its life cycle, ids, time stamp, timers and per-battle records.
#include "game/analytics/TrackingManager.h"

#include <cstdio>
#include <random>

#include "engine/time/Time.h"
#include "game/analytics/AnalyticsClock.h"
#include "game/analytics/AnalyticsLog.h"
#include "game/analytics/TrackingCommon.h"
#include "game/core/KSystem.h"
#include "game/core/LoadingManager.h"
#include "game/data/ConfigUpgradeWeapon.h"
#include "game/ui/PriceType.h"

namespace {

float SinceStartup()
{
    return engine::Time::realtimeSinceStartup();
}

// Taking the array by reference lets the compiler work out N, so a table can grow without a
// separate count. An index below zero or from N upward gives an empty string: with three names, 2
// gives the third and 3 gives "". The result is not null and points at literals, so the caller
// must not free it.
template <size_t N> const char* Pick(const char* const (&names)[N], int32_t index)
{
    return index >= 0 && static_cast<size_t>(index) < N ? names[index] : "";
}

} // namespace

// Drops the milliseconds gathered so far, which ResumeTracking does not.
void DurationEvent::StartTracking()
{
    startTime = SinceStartup();
    msDuration = 0.0f;
}

// Leaves startTime alone, so a second call with no start or resume between them counts the same
// span again. Started at 10.0 s and ended at 12.5 s, it adds 2500 ms.
void DurationEvent::EndTracking()
{
    msDuration += (SinceStartup() - startTime) * 1000.0f;
}

void DurationEvent::PauseTracking()
{
    // One reading of the clock closes this span and opens the next, so no time is lost or counted
    // twice between them.
    const float now = SinceStartup();
    msDuration += (now - startTime) * 1000.0f;
    startTime = now;
}

// Moves startTime past the pause and keeps the total. Start at 10, pause at 12, resume at 20 and
// end at 21 gives 2000 + 1000 = 3000 ms; without the resume, the end would add the nine seconds
// since 12.
void DurationEvent::ResumeTracking()
{
    startTime = SinceStartup();
}

// The choice is made on every call, so a kept reference can go out of date once the scene's hub
// appears. State written to one hub is not carried over to the other.
TrackingManager& TrackingManager::Hub()
{
    if (KSystem* system = KSystem::instance())
        if (TrackingManager* hub = system->trackingManager.Get())
            return *hub;
    // Kept for the whole run: code that reports before (or without) the splash scene.
    static TrackingManager* standAlone = [] {
        auto* hub = new TrackingManager();
        // No scene drives this object, so its creation hook is called by hand; without it the
        // session id would stay empty. Nothing reached from OnCreated may call Hub(), since
        // re-entering the initialisation of a local static is undefined.
        hub->OnCreated();
        return hub;
    }();
    return *standAlone;
}

void TrackingManager::OnCreated()
{
    // An id that is already set is kept.
    if (userId.empty())
        userId = "Unknown_User";
    sessionId = NewSessionId();
    isSessionStarted = true;
    AnalyticsLog::SetSession(sessionId);
}

void TrackingManager::OnFirstFrame()
{
    // The game-analytics service starts with the settings of the build.
    tracking::GameAnalytics("initialize", {});
}

std::string TrackingManager::NewSessionId()
{
    // An id, not a draw of play: it comes from the device, so a seeded run plays the same.
    std::random_device device;
    std::string id;
    // Four draws of 32 bits at eight digits each give 32 characters. The %08x keeps leading zeros,
    // so a draw of 31 becomes 0000001f and the length stays fixed; the ninth char holds the
    // terminating zero.
    for (int i = 0; i < 4; ++i) {
        char part[9];
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(device()));
        id += part;
    }
    return id;
}

void TrackingManager::SetUserId(const std::string& id)
{
    Hub().userId = id;
}

std::string TrackingManager::GetUserId()
{
    return Hub().userId;
}

bool TrackingManager::isMissionGunTrain()
{
    return Hub().isGunTrainMission;
}

bool TrackingManager::IsTimeFromServer()
{
    return analytics::IsTimeFromServer();
}

std::string TrackingManager::GetNow()
{
    return analytics::FormatStamp(analytics::Now());
}

void TrackingManager::StartSceneLoading()
{
    TrackingManager& hub = Hub();
    // Without a LoadingManager the hub keeps the scene it noted before, and without a KSystem it
    // keeps the old state. The start time is taken either way.
    if (LoadingManager* loading = LoadingManager::instance())
        hub.loadingScene = loading->GetLoadingScene();
    hub.sceneLoadingTime = SinceStartup();
    if (const KSystem* system = KSystem::instance())
        hub.oldState = system->gameCurState();
}

void TrackingManager::EndSceneLoading() {}

void TrackingManager::StartIAPSession(const std::string&, PaymentStore)
{
    Hub().iapSessionId = NewSessionId();
}

void TrackingManager::StartTutorial(int32_t)
{
    Hub().tutorialTime = SinceStartup();
}

void TrackingManager::EndTutorial(int32_t) {}

void TrackingManager::StartBuyWeapon(WeaponAction, int32_t, int32_t, int32_t, PriceType, bool)
{
    Hub().buyWeaponTime = SinceStartup();
}

void TrackingManager::EndBuyWeapon(WeaponAction, PurchaseResult, int32_t, int32_t, int32_t, PriceType, bool) {}

void TrackingManager::StartBuyItem(int32_t, int32_t, int32_t, PriceType)
{
    Hub().buyItemTime = SinceStartup();
}

void TrackingManager::EndBuyItem(PurchaseResult, int32_t, const std::string&, int32_t, int32_t, PriceType) {}

void TrackingManager::StartSpining(int32_t spinningSlot, SpinningCost spinningCost)
{
    TrackingManager& hub = Hub();
    // A slot outside 0 to 2 is dropped silently, which keeps the write inside the array.
    if (spinningSlot >= 0 && spinningSlot < static_cast<int32_t>(hub.spinningCosts.size()))
        hub.spinningCosts[static_cast<size_t>(spinningSlot)] = spinningCost;
}

void TrackingManager::AmmoPurchased(const UpgradeWeaponRecord& curWeaponConfig, int32_t clipSize)
{
    TrackingManager& hub = Hub();
    // The [] operator creates a missing entry as zero, so a first purchase needs no special case:
    // two purchases of 30 leave 60 in this map and 2 in the next.
    hub.ammountsOfPurchasedAmmo[curWeaponConfig.idItem] += clipSize;
    hub.timesOfPurchasingAmmo[curWeaponConfig.idItem] += 1;
}

void TrackingManager::GrenadeUsed()
{
    ++Hub().timesOfUsingGrenade;
}

void TrackingManager::AidKitUsed()
{
    ++Hub().timesOfUsingAidKit;
}

void TrackingManager::ReviveIncrease()
{
    ++Hub().timesOfRevive;
}

// Leaves the ammunition maps and the gifts alone; StartMission empties those.
void TrackingManager::ResetTrackingVariable()
{
    TrackingManager& hub = Hub();
    hub.timesOfUsingGrenade = 0;
    hub.timesOfUsingAidKit = 0;
    hub.timesOfRevive = 0;
}

void TrackingManager::GiftReceived(const ConfigGiftRewardRecord& randomReward)
{
    Hub().receivedGifts.push_back(randomReward);
}

// Leaves timesOfRevive as it is; that counter goes back to zero in ResetTrackingVariable.
void TrackingManager::StartMission()
{
    TrackingManager& hub = Hub();
    hub.ammountsOfPurchasedAmmo.clear();
    hub.timesOfPurchasingAmmo.clear();
    hub.receivedGifts.clear();
    hub.timesOfUsingGrenade = 0;
    hub.timesOfUsingAidKit = 0;
}

void TrackingManager::BoostItemEquiped(BoostItems) {}

void TrackingManager::RevivePurchased() {}

// This and the overloads below use the enum's number as a table index, so the strings must stand
// in the order of the enum's values.
const char* TrackingManager::Name(PurchaseResult v)
{
    static constexpr const char* kNames[] = {"SUCCEEDED", "FAILED", "CANCELLED"};
    return Pick(kNames, static_cast<int32_t>(v));
}

const char* TrackingManager::Name(BattleResult v)
{
    static constexpr const char* kNames[] = {"WON", "LOST", "CANCELLED"};
    return Pick(kNames, static_cast<int32_t>(v));
}

const char* TrackingManager::Name(UserAction v)
{
    static constexpr const char* kNames[] = {"SPENT_GOLD", "REAL_PURCHASE"};
    return Pick(kNames, static_cast<int32_t>(v));
}

// Holds 22 strings for the values 0 to 21. A source inserted in the enum needs its string at the
// same position, or the sources after it are reported under a neighbour's name.
const char* TrackingManager::Name(GoldReceivedSource v)
{
    static constexpr const char* kNames[] = {
        "CASINO",        "NORMAL_MISSION_WIN", "NORMAL_MISSION_LOSE", "ENDLESS_MISSION", "DAILY_QUEST",
        "DAILY_QUEST_BIGREWARDS", "RANK_UP",   "PROMO_PACK",          "LOGIN_BONUS",     "FREE_GOLDS",
        "INVITE_FRIENDS", "LIKE_FACEBOOK",     "SHARE_FACEBOOK",      "ACHIEVEMENT",     "RECALL_USER",
        "GIFT_CODE",     "WATCH_VIDEOS",       "DAILY_IAP_PACK",      "FIRST_PURCHASE_PACK", "IAP",
        "IAP_EVENT_PACK", "SPECIAL_OFFERS"};
    return Pick(kNames, static_cast<int32_t>(v));
}

const char* TrackingManager::Name(PaymentStatus v)
{
    static constexpr const char* kNames[] = {"ONLINE_SUCCESS",  "ONLINE_ERROR",  "ONLINE_CANCEL",
                                             "OFFLINE_SUCCESS", "OFFLINE_ERROR", "OFFLINE_CANCEL"};
    return Pick(kNames, static_cast<int32_t>(v));
}

const char* TrackingManager::Name(PaymentError v)
{
    static constexpr const char* kNames[] = {"NO_ERROR", "ERROR_GOOGLE_TIMEOUT", "ERROR_PAYLOAD_TIMEOUT",
                                             "ERROR_VERIFY_TIMEOUT", "ERROR_OTHERS"};
    return Pick(kNames, static_cast<int32_t>(v));
}

const char* TrackingManager::Name(TOKEN_RECEIVESOURCE v)
{
    static constexpr const char* kNames[] = {"BATTLE", "QUEST", "IAPSHOP", "GIFTCODE"};
    return Pick(kNames, static_cast<int32_t>(v));
}

const char* TrackingManager::Name(OBJ_CDN_DOWNLOADNAME v)
{
    static constexpr const char* kNames[] = {"EVENT_BUNDLE", "SNIPER_BUNDLE", "ENDLESS_BUNDLE",
                                             "MONKEY_EVENT_BUNDLE", "TOTAL"};
    return Pick(kNames, static_cast<int32_t>(v));
}

const char* TrackingManager::Name(GAVirtualCurrency v)
{
    static constexpr const char* kNames[] = {"GOLD", "CASH", "OTHER"};
    return Pick(kNames, static_cast<int32_t>(v));
}

const char* TrackingManager::Name(GACartType v)
{
    static constexpr const char* kNames[] = {"SHOP"};
    return Pick(kNames, static_cast<int32_t>(v));
}

const char* TrackingManager::Name(GAItemType v)
{
    static constexpr const char* kNames[] = {"GOLDPACK",    "CASHPACK",    "SKINPACK",     "GUN_PIECE",
                                             "BOOSTER",     "PROMOPACK",   "EVENT_TOKEN",  "EVENT_POINT",
                                             "EVENT_TICKET", "EVENT_GLOVES", "EVENT_SUPPORT"};
    return Pick(kNames, static_cast<int32_t>(v));
}

const char* TrackingManager::Name(GAGameLocation v)
{
    static constexpr const char* kNames[] = {"NONE",     "SHOP",     "BATTLE",   "DAILYGIFT",   "WORLDMAP_ADS",
                                             "CASINO",   "LOOTBOX",  "QUEST",    "DAILYQUEST",  "EVENT",
                                             "GUNTRIAL", "FREEGOLD", "GIFTCODE", "ACHIEVEMENT", "OTHERS"};
    return Pick(kNames, static_cast<int32_t>(v));
}

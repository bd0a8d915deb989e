// Offer-wall currency turned into gold. The gold is credited before anything is shown: a box that
// waited for the player's OK would lose the credit when another box took its place. On the world
// map the box then tells the player what was credited.
#include <cmath>
#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include "engine/kvstore/KeyValueStore.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/offers/OfferWallCoins.h"
#include "game/profile/Currencies.h"
#include "game/profile/ProfileSave.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/quests/QuestManager.h"
#include "game/services/TapjoyManager.h"
#include "game/ui/KMessageBox.h"

namespace {

constexpr QuestType kQuestFreeGold = static_cast<QuestType>(4);
constexpr int kDailyFreeGold = 45;
constexpr const char* kCoinFractionKey = "offerWallCoinFraction";

} // namespace

int32_t offerwallcoins::TakeWholeCoins(double delta)
{
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    double kept = std::strtod(store.GetString(kCoinFractionKey, "0").c_str(), nullptr);
    if (!std::isfinite(kept) || kept < 0.0 || kept >= 1.0)
        kept = 0.0;
    if (!std::isfinite(delta) || delta <= 0.0)
        return 0;
    const double total = kept + delta;
    const double whole = std::floor(total);
    const int32_t coins = whole >= 2147483647.0 ? INT32_MAX : static_cast<int32_t>(whole);
    store.SetString(kCoinFractionKey, fmt::format("{}", total - whole));
    store.Save();
    return coins;
}

void ApplyResponseGoldFromOfferWall(KSystem& system, const std::string& tag, int32_t amount)
{
    if (amount <= 0)
        return;
    if (tag == "Tapjoy") {
        // The first wall keeps the balance: the gold follows the service's confirmed spend, and a
        // spend still waiting for its answer is not asked for again.
        if (TapjoyManager* wall = TapjoyManager::instance(); wall && wall->pendingSpends.empty())
            wall->SpendCurrency(amount);
        return;
    }
    GiveGoldFromOfferWall(system, tag, amount);
}

void GiveGoldFromOfferWall(KSystem& system, const std::string& tag, int32_t amount)
{
    if (amount <= 0)
        return;
    AddPayMoney(system, amount);
    TrackingManager::LogGA_SourceGold(amount, TrackingManager::GAGameLocation::FREEGOLD);
    TrackingManager::TrackingAds("OfferWall", "FreeGold", "Worldmap", std::to_string(amount) + " payMoney", amount,
                                 100.0, tag, -1.0);
    TrackingManager::LogFBReceiveGold(TrackingManager::GoldReceivedSource::FREE_GOLDS, amount);
    QuestManager::Counter(kQuestFreeGold);
    DailyQuestManager::Counter(kDailyFreeGold, 1);
    system.isGameResourceChanged = true;
    SaveGame(system);
    if (system.gameCurState() != GameState::GAME_STATE_MAP)
        return;
    if (KMessageBox* box = KMessageBox::instance())
        box->Show(KMessageType::OKBtnOnly, KUtil::GetString(5177),
                  KUtil::GetString(5115) + " " + std::to_string(amount) + " " + KUtil::GetString(5081),
                  [] { KMessageBox::HideExisting(); });
}

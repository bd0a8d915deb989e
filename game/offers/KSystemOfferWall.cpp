// Offer-wall currency turned into gold.
#include <string>

#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/progress/DailyQuestManager.h"
#include "game/quests/QuestManager.h"
#include "game/services/TapjoyManager.h"
#include "game/ui/KMessageBox.h"

namespace {

constexpr QuestType kQuestFreeGold = static_cast<QuestType>(4);
constexpr int kDailyFreeGold = 45;

void Grant(const std::string& tag, int32_t amount)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    if (tag == "Tapjoy") {
        // The first wall keeps the balance: the gold follows the service's confirmed spend.
        if (TapjoyManager* wall = TapjoyManager::instance())
            wall->SpendCurrency(amount);
        return;
    }
    system->GiveGoldFromOfferWall(tag, amount);
}

} // namespace

void KSystem::ApplyResponseGoldFromOfferWall(const std::string& tag, int32_t amount)
{
    if (amount <= 0)
        return;
    if (gameCurState() != GameState::GAME_STATE_MAP) {
        Grant(tag, amount);
        return;
    }
    KMessageBox* box = KMessageBox::instance();
    if (!box) {
        Grant(tag, amount);
        return;
    }
    // A newer report replaces a box still waiting for its OK.
    box->Show(KMessageType::OKBtnOnly, KUtil::GetString(5177),
              KUtil::GetString(5115) + " " + std::to_string(amount) + " " + KUtil::GetString(5081), [tag, amount] {
                  Grant(tag, amount);
                  KMessageBox::HideExisting();
              });
}

void KSystem::GiveGoldFromOfferWall(const std::string& tag, int32_t amount)
{
    if (amount <= 0)
        return;
    AddPayMoney(amount);
    TrackingManager::LogGA_SourceGold(amount, TrackingManager::GAGameLocation::FREEGOLD);
    TrackingManager::TrackingAds("OfferWall", "FreeGold", "Worldmap", std::to_string(amount) + " payMoney", amount,
                                 100.0, tag, -1.0);
    TrackingManager::LogFBReceiveGold(TrackingManager::GoldReceivedSource::FREE_GOLDS, amount);
    QuestManager::Counter(kQuestFreeGold);
    DailyQuestManager::Counter(kDailyFreeGold, 1);
    isGameResourceChanged = true;
    SaveGame();
}

/*
 * Keeps the small text label on a map button up to date, with the parent object's name deciding
 * both what is shown and what triggers a redraw. On the first frame that name is turned into event
 * subscriptions that share one refresh callback, and the badge is drawn once without waiting for
 * an event. The refresh reads the name again and takes its text from KSystem, the player's data or
 * a manager, so a new button has to be added to both if-chains. For the Store button the per-frame
 * step also ends a boost sale whose time has run out.
 */
#include "game/events/LazyEventController.h"
#include "game/map/ControlMap2DNotice.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Clock.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "game/core/KDefine.h"
#include "game/core/KUtil.h"
#include "game/core/KSystem.h"
#include "game/offers/Offers.h"
#include "game/profile/BoostItems.h"
#include "game/quests/progress/KAchievementManager.h"
#include "game/quests/QuestManager.h"

namespace {

// An object without a parent gives an empty name, which matches no button, so RegisterListener
// then subscribes to nothing.
std::string ParentName(const engine::Component& c)
{
    engine::Transform* parent = c.transform()->parent();
    return parent ? parent->gameObject()->name() : std::string();
}

// The boost of each boost button.
BoostItems BoostOf(const std::string& button)
{
    if (button == "InfiniteBullets")
        return BoostItems::NoLimitBullet;
    if (button == "NoReload")
        return BoostItems::NeverReload;
    if (button == "Unbreakable")
        return BoostItems::NeverRepair;
    if (button == "DoubleCash")
        return BoostItems::DoubleGold;
    return BoostItems::None;
}

} // namespace

void ControlMap2DNotice::OnFirstFrame()
{
    RegisterListener();
}

void ControlMap2DNotice::RegisterListener()
{
    // Old handles go first, so a second call leaves one set of subscriptions rather than two.
    subscriptions_.clear();
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // The callback holds a bare pointer to this component, so the subscriptions must not outlive
    // it; OnDestroyed clears them.
    auto refresh = [this] { DetectNotificationShow(); };
    const std::string button = ParentName(*this);
    bool known = true;
    if (button == "BtnNotification")
        subscriptions_.push_back(system->ActivityNotifications.Subscribe(refresh));
    else if (button == "5btnAddFriend")
        subscriptions_.push_back(system->NewFriendNotifications.Subscribe(refresh));
    else if (button == "6btnAchievement")
        subscriptions_.push_back(system->AchievementComplete.Subscribe(refresh));
    else if (button == "Quest") {
        subscriptions_.push_back(system->QuestComplete.Subscribe(refresh));
        subscriptions_.push_back(system->UnlockDailyQuest.Subscribe(refresh));
        subscriptions_.push_back(system->ResetDailyQuest.Subscribe(refresh));
    } else if (button == "Weapon")
        subscriptions_.push_back(system->idGunSaleChange.Subscribe(refresh));
    else if (button == "Store") {
        subscriptions_.push_back(system->idBoostSaleChange.Subscribe(refresh));
        subscriptions_.push_back(system->CheckPromoNotification.Subscribe(refresh));
    } else if (BoostOf(button) != BoostItems::None)
        subscriptions_.push_back(system->InventoryBoostItemChange.Subscribe(refresh));
    else if (button == "Halloween")
        subscriptions_.push_back(system->LazyEventTokensChange.Subscribe(refresh));
    else
        known = false;
    if (known)
        subscriptions_.push_back(system->DoneToLoadGameData.Subscribe(refresh));
    DetectNotificationShow();
}

void ControlMap2DNotice::DetectNotificationShow()
{
    engine::UILabel* label = gameObject()->GetComponent<engine::UILabel>();
    KSystem* system = KSystem::instance();
    engine::Transform* parent = transform()->parent();
    if (!label || !parent || !system)
        return;
    const std::string button = parent->gameObject()->name();
    const UserData& data = system->userData;
    if (button == "BtnNotification" || button == "5btnAddFriend") {
        label->text("");
    } else if (button == "Weapon") {
        // Gun id 0 means no sale, while the boost sale below uses -1 for the same thing.
        const int32_t gun = system->idGunSale();
        label->text(gun != 0 && !system->CheckHaveGun(gun) ? "Sale" : "");
    } else if (button == "Store") {
        auto it = data.inventoryBoostItem.find(static_cast<int32_t>(BoostItems::NeverReload));
        const bool holdsNoReload = it != data.inventoryBoostItem.end() && it->second > 0;
        std::string text = system->idBoostSale() != -1 && !holdsNoReload ? "Sale" : "";
        if (!text.empty())
            gameObject()->SetActive(true);
        // A sale outranks the promotion mark: the label reads "Sale" or "!" but not both.
        if (text.empty() && data.curPromo() >= 0 && KSystem::showNotiForPromoPack)
            text.push_back('!');
        label->text(text);
    } else if (BoostItems boost = BoostOf(button); boost != BoostItems::None) {
        const int32_t plays = GetTimeOfTrialBoost(*system, boost);
        label->text(plays >= 1 ? std::to_string(plays) : "");
        // With no free plays left the whole button is hidden, not just its number, and the grid is
        // laid out again to close the gap.
        parent->gameObject()->SetActive(!label->text().empty());
        if (engine::UIGrid* layout = grid.Get())
            layout->Reposition();
    } else if (button == "6btnAchievement") {
        if (data.currAchievementData) {
            const int32_t n = KAchievementManager::CountReachedNotClaimed();
            label->text(n != 0 ? std::to_string(n) : "");
        }
    } else if (button == "Quest") {
        label->text(QuestManager::QuestBadge());
    } else if (button == "Halloween") {
        // Outside a valid event the text is cleared; inside one it is left as it stands.
        label->text(LazyEventController::isValidEventTimeAndDownloadDone() ? label->text() : "");
    }
}

// Acts for the Store badge alone. With the end at second 1000, second 999 leaves 1 and the sale
// goes on; second 1000 leaves 0 and the id becomes -1, which ends the check on later frames.
void ControlMap2DNotice::FrameUpdate()
{
    KSystem* system = KSystem::instance();
    if (!system || ParentName(*this) != "Store" || system->idBoostSale() == -1)
        return;
    // The sale's end is kept in seconds since the milestone.
    if (static_cast<int32_t>(system->userData.timeSaleBoostEnd - KUtil::GetNumberOfSecondsFromMilestone()) < 1)
        system->idBoostSale(-1);
}

SP_REGISTER_COMPONENT(ControlMap2DNotice, "ControlMap2DNotice", engine::Field("grid", &ControlMap2DNotice::grid));

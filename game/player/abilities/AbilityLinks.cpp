// Routes the progress counters, analytics senders and skin and glove freeze times by name.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/analytics/DeltaDNATrackingManager.h"
#include "game/analytics/TrackingManager.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/cutscene/CameraAnim.h"
#include "game/battle/cutscene/CutSceneManager.h"
#include "game/data/ConfigHandSkin.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/player/abilities/Arrow.h"
#include "game/player/abilities/ProgressCounters.h"
#include "game/player/abilities/SkillProjectiles.h"
#include "game/player/abilities/SpAb.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/shop/GunSkinManager.h"
#include "game/quests/progress/EventQuestManager.h"
#include "game/quests/progress/KAchievementManager.h"
#include "game/quests/QuestManager.h"
#include "game/services/GetSocialManager.h"
#include "game/tutorial/KTutorialManager.h"

// --- progress counters by name

namespace {

// Selects both the manager and the method that takes the amount. Quest and QuestProperty reach the
// same QuestManager, one through Counter and the other through CheckProperty, and the achievement
// pair is split the same way.
enum class Board
{
    Quest,
    QuestProperty,
    Daily,
    Achievement,
    AchievementProperty,
    Event,
};

// A type number has meaning only together with its board: 39 is a quest type under QuestProperty
// but a daily task type under Daily.
struct CounterRoute
{
    // Compared exactly, including case. Names have to be unique in the table, because the search
    // stops at the first match and a second row of the same name would never be reached.
    std::string_view name;
    Board board;
    int32_t type;
};

// The quest, daily-task, achievement and event-quest type numbers of each counter the player's
// code names.
constexpr CounterRoute kRoutes[] = {
    {"KillingFree_ByGrenades", Board::Quest, 21},
    {"KillZombieByDrumExplosed", Board::Quest, 32},
    {"FreezeZombie", Board::Quest, 33},
    {"UseAID", Board::Quest, 50},
    {"LordOfWard", Board::Quest, 24},
    {"Reload", Board::Quest, 25},
    {"ChangeGun", Board::Quest, 26},
    {"MultiKillCount", Board::Quest, 41},
    {"KillZombieConcByGenerades", Board::QuestProperty, 39},
    {"KillZombieConcByDrumExplosed", Board::QuestProperty, 34},
    {"FreezeZombieConc", Board::QuestProperty, 35},
    {"UseGrenade", Board::Daily, 39},
    {"KillZombieNoHeadshot", Board::Daily, 3},
    {"BurstZombie", Board::Daily, 16},
    {"FreezeZombieDaily", Board::Daily, 17},
    {"RestoreHealth", Board::Daily, 40},
    {"GrenadesKillXXX", Board::Achievement, 24},
    {"ShotBullet", Board::Achievement, 10},
    {"CountQuadraKill", Board::Achievement, 14},
    {"KillZBSeriesNoReload", Board::AchievementProperty, 16},
    {"Multikill", Board::Event, 5},
};

} // namespace

// Finds the counter's row by a linear search and forwards the amount to the manager of its board.
// Count("UseGrenade", 1), for example, ends in DailyQuestManager::Counter(39, 1).
bool ProgressCounters::Count(std::string_view counter, int32_t amount)
{
    for (const CounterRoute& route : kRoutes) {
        if (route.name != counter)
            continue;
        switch (route.board) {
        case Board::Quest:
            // The amount is the last argument here but the second one in the Event case. The other
            // argument is a plain -1 in both, so exchanging them would be easy to miss.
            QuestManager::Counter(static_cast<QuestType>(route.type), -1, amount);
            break;
        case Board::QuestProperty:
            QuestManager::CheckProperty(static_cast<QuestType>(route.type), amount);
            break;
        case Board::Daily:
            DailyQuestManager::Counter(route.type, amount);
            break;
        case Board::Achievement:
            KAchievementManager::Counter(route.type, amount);
            break;
        case Board::AchievementProperty:
            KAchievementManager::CheckProperty(route.type, amount);
            break;
        case Board::Event:
            EventQuestManager::Counter(static_cast<EventQuestType>(route.type), amount, -1);
            break;
        }
        // Tells that the name was routed, not that the manager changed anything.
        return true;
    }
    // An unknown name reaches no manager, and the caller learns it from this result.
    return false;
}

// The spelling has to match exactly, "Barel" included. An unknown boost gives nullopt instead of
// some default kind, so the caller must test the result before using it.
std::optional<GetSocialManager::BoostKind> ProgressCounters::BoostKindOf(std::string_view boost)
{
    using Kind = GetSocialManager::BoostKind;
    if (boost == "Grenade")
        return Kind::Grenade;
    if (boost == "Barel")
        return Kind::Barel;
    if (boost == "Freeze")
        return Kind::Freeze;
    if (boost == "Aid")
        return Kind::Aid;
    return std::nullopt;
}

// The names come in similar pairs that lead to different services: "GrenadeUsed" goes to
// TrackingManager, "UseGrenade" to DeltaDNATrackingMng. One use that should reach both therefore
// takes two calls. Unlike Count, an unknown name is ignored without any sign to the caller. The
// "UseGrenade" row of kRoutes is separate, and this method does not touch it.
void ProgressCounters::Track(std::string_view event)
{
    // The hub's per-battle counters and the A/B analytics service's own.
    if (event == "GrenadeUsed")
        TrackingManager::GrenadeUsed();
    else if (event == "AidKitUsed")
        TrackingManager::AidKitUsed();
    else if (event == "UseGrenade")
        DeltaDNATrackingMng::UseGrenade();
    else if (event == "UseAidKit")
        DeltaDNATrackingMng::UseAidKit();
}

// The return type limits the time to whole numbers from 0 to 255.
uint8_t ProgressCounters::FreezeTime(int32_t gunId)
{
    return GunSkinManager::GetFreezeTime(gunId);
}

int32_t ProgressCounters::HeadShotCashBonus(int32_t gunId)
{
    return GunSkinManager::GetHeadShotCashBonus(gunId);
}

#include "app/SessionClaims.h"

#include "app/SessionScreens.h"

#include "engine/core/Transform.h"
#include "engine/ui/UICamera.h"

#include "game/core/KDefine.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigQuest.h"
#include "game/events/LazyEventController.h"
#include "game/map/ControlMap2D.h"
#include "game/profile/EventStatics.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/quests/progress/EventQuestManager.h"
#include "game/events/LazyEventRewardEnum.h"
#include "game/quests/progress/KAchievementManager.h"
#include "game/quests/GuiQuestEvent.h"
#include "game/quests/GuiQuestItem.h"
#include "game/quests/GuiSkipQuest.h"
#include "game/quests/QuestManager.h"
#include "game/tutorial/AutoPlay.h"

#include <fmt/format.h>

#include <set>

namespace app {

namespace {

ClaimTally gTally;
int32_t gQuestsVisit = -1, gAwardsVisit = -1, gEventVisit = -1, gCrossbowVisit = -1;
// The quest look under way: the complete quests it has seen unclaimed, the rank it began at, and
// whether the daily tab's claims are done.
std::set<int32_t> gUnclaimed;
int32_t gRankAtOpen = 0;
bool gDailyDone = false, gEventTasksDone = false;
// The rank quest whose skip the player asked for (its dialog on the way), when; and whether the look
// has skipped all it will.
int32_t gSkipping = 0;
double gSkipAskedAt = 0;
bool gSkipsDone = false;
int32_t gSkipsThisLook = 0;
// Gold the player keeps back from skips, for a revive in the next battle.
constexpr int32_t kGoldKeptFromSkips = 20;
// The skips of one look at the quests: the rest wait for a later stay on the map.
constexpr int32_t kSkipsPerLook = 2;

// The rank quests complete and not yet claimed, by id.
std::set<int32_t> CompleteQuests(const KSystem& system)
{
    std::set<int32_t> ids;
    if (system.userData.questMissionData)
        for (const auto& [id, quest] : *system.userData.questMissionData)
            if (!quest.rewarded && quest.counterObjective >= 0 && quest.currCounter >= quest.counterObjective)
                ids.insert(id);
    return ids;
}

// The unfinished rank quest the player would skip now: the cheapest whose price its gold pays with
// some kept back; none when no skip is affordable. A player skips its way to the rank that opens
// the daily tasks; the ranks after it come by play.
const QuestRecord* QuestToSkip(const KSystem& system)
{
    ConfigQuest* table = ConfigManager::instance().configQuest();
    if (!table || !system.userData.questMissionData || system.isMaxRank ||
        system.level() >= KDefine::MAX_DAILY_MISSION_SHOW)
        return nullptr;
    const QuestRecord* cheapest = nullptr;
    for (const auto& [id, quest] : *system.userData.questMissionData) {
        if (quest.rewarded || quest.counterObjective < 0 || quest.currCounter >= quest.counterObjective)
            continue;
        const QuestRecord* row = table->GetQuest(id);
        if (row && row->costSkip > 0 && system.userData.payMoney >= row->costSkip + kGoldKeptFromSkips &&
            (!cheapest || row->costSkip < cheapest->costSkip))
            cheapest = row;
    }
    return cheapest;
}

bool DailyTasksDue(const KSystem& system)
{
    if (system.level() < KDefine::MAX_DAILY_MISSION_SHOW)
        return false;
    for (const DailyQuestData& task : system.userData.dailyQuestData)
        if (task.status == static_cast<int32_t>(DailyQuestStatus::DONE))
            return true;
    return DailyQuestManager::CanClaimBigReward();
}

bool EventTasksDue();

// The quest screen has something for the player: a rank quest to claim or to skip, a daily task,
// the box event's tasks.
bool QuestLookDue(const KSystem& system)
{
    return !CompleteQuests(system).empty() || QuestToSkip(system) || DailyTasksDue(system) || EventTasksDue();
}

// The box event's tasks that are done, on the quests' event tab.
bool EventTasksDue()
{
    return LazyEventController::isValidEventTimeAndDownloadDone() && EventStatics::Form == 1 &&
           EventQuestManager::CountFinishedQuestButNotClaimed() > 0;
}

// The timed event's screen: a box event's crate once its tokens pay for one, a rank event's ranks
// and a battle pass's tiers every other stay on the map.
bool TimedEventDue(const KSystem& system, int32_t visit)
{
    if (!LazyEventController::isValidEventTimeAndDownloadDone())
        return false;
    if (EventStatics::Form == 1) {
        const int32_t cost = LazyEventController::GetTokensCost(static_cast<int32_t>(LazyEventCrate::CHEAP));
        return cost > 0 && system.lazyEventTokens() >= cost;
    }
    return visit % 2 == 0;
}

// The crossbow weeks' milestones, every third stay on the map while the mini-event runs.
bool CrossbowDue(int32_t visit)
{
    return LazyEventController::isValidMonkeyEventTimeAndDownloadDone() && visit % 3 == 1;
}

// Quests the look saw complete that are no longer (claimed, and replaced or marked paid).
void CountClaims(const KSystem& system)
{
    const std::set<int32_t> now = CompleteQuests(system);
    for (auto it = gUnclaimed.begin(); it != gUnclaimed.end();) {
        if (now.count(*it) == 0) {
            ++gTally.questsClaimed;
            it = gUnclaimed.erase(it);
        } else {
            ++it;
        }
    }
    gUnclaimed.insert(now.begin(), now.end());
}

void OpenQuestTab(const MapLook::Report&)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    gUnclaimed = CompleteQuests(*system);
    gRankAtOpen = system->levelQuestMission();
    gDailyDone = false;
    gEventTasksDone = false;
    gSkipping = 0;
    gSkipsDone = false;
    gSkipsThisLook = 0;
    // The quest tab's rows take their appearance and claim what is complete as they come in.
    if (GuiQuestEvent* screen = Shown<GuiQuestEvent>())
        screen->QuestClick();
}

// A rank quest that stands in the way of the next rank is skipped for its gold, one at a time and
// at most kSkipsPerLook a look: the row's skip button, then the dialog's yes once it shows. The
// quest is then complete and its row claims it like the others. True while a skip is under way.
bool SkipStuckQuest(GuiQuestEvent& screen, const MapLook::Report& report, double seconds)
{
    KSystem* system = KSystem::instance();
    if (!system || gSkipsDone)
        return false;
    if (gSkipping != 0) {
        GuiSkipQuestEvent* skip = Shown<GuiSkipQuestEvent>();
        if (skip && skip->questRecord && skip->questRecord->questId == gSkipping) {
            const int32_t before = system->userData.payMoney;
            skip->OnBtnYes();
            if (system->userData.payMoney < before) {
                gSkipsDone = ++gSkipsThisLook >= kSkipsPerLook;
                // Complete now, the quest counts as claimed once its row has claimed it (at once or
                // after its flight).
                gUnclaimed.insert(gSkipping);
                report(fmt::format("session: the rank quests: skips quest {} for {} gold", gSkipping,
                                   before - system->userData.payMoney));
            } else {
                // The game turned the skip down: the player leaves the rest for another day.
                gSkipsDone = true;
                if (Shown<GuiSkipQuestEvent>())
                    skip->OnBtnNo();
            }
            gSkipping = 0;
            return true;
        }
        if (seconds < gSkipAskedAt + 3.0)
            return true;
        gSkipping = 0;
        gSkipsDone = true;
        return false;
    }
    const QuestRecord* quest = QuestToSkip(*system);
    if (!quest || seconds >= 15.0) {
        gSkipsDone = true;
        return false;
    }
    for (const engine::Ref<GuiQuestItem>& ref : screen.uiItems)
        if (GuiQuestItem* row = ref.Get();
            row && row->gameObject()->activeInHierarchy() && row->questId == quest->questId) {
            row->OnBtnSkipClick();
            gSkipping = quest->questId;
            gSkipAskedAt = seconds;
            return true;
        }
    gSkipsDone = true;
    return false;
}

// Every frame of the look: the rows' claims and skull flights, the rank-up they bring, the rank
// quests the player skips, then the daily tab. The automatic player's back button waits while there is more to claim.
bool TendClaims(const MapLook::Report& report, double seconds)
{
    KSystem* system = KSystem::instance();
    GuiQuestEvent* screen = Shown<GuiQuestEvent>();
    if (!system || !screen)
        return true;
    CountClaims(*system);
    // The quests' own offer to skip a quest that has stood still for a while comes up over them
    // as they open: the player reads it and turns it down with its No before anything else.
    if (gSkipping == 0 && TurnDownQuestSkipOffer(report))
        return false;
    const bool busy = screen->RunningEffect();
    if (!busy && !gUnclaimed.empty() && seconds < 20.0) {
        // A row that came in before its quest was complete claims it on its own check.
        for (const engine::Ref<GuiQuestItem>& ref : screen->uiItems)
            if (GuiQuestItem* row = ref.Get(); row && row->gameObject()->activeInHierarchy() &&
                                               gUnclaimed.count(row->questId) != 0 && !row->RunningEffect())
                row->CheckMyQuest();
    }
    if ((busy || !gUnclaimed.empty()) && seconds < 20.0) {
        system->autoPlay()->CheckNewAction();
        return false;
    }
    if (system->levelQuestMission() > gRankAtOpen) {
        gTally.ranksUp += system->levelQuestMission() - gRankAtOpen;
        report(fmt::format("session: the rank quests: rank {} reached, skulls {}", system->levelQuestMission(),
                           system->currSkull()));
        gRankAtOpen = system->levelQuestMission();
    }
    if (SkipStuckQuest(*screen, report, seconds)) {
        system->autoPlay()->CheckNewAction();
        return false;
    }
    if (!gDailyDone) {
        gDailyDone = true;
        if (DailyTasksDue(*system)) {
            ClaimDailyTasks(report);
            system->autoPlay()->CheckNewAction();
            return false;
        }
    }
    if (!gEventTasksDone) {
        gEventTasksDone = true;
        if (EventTasksDue()) {
            const int32_t before = EventQuestManager::CountFinishedQuestButNotClaimed();
            screen->EventClick();
            ClaimEventTasks(report);
            gTally.eventTasksClaimed += std::max(before - EventQuestManager::CountFinishedQuestButNotClaimed(), 0);
            system->autoPlay()->CheckNewAction();
            return false;
        }
    }
    return !screen->RunningEffect() || seconds >= 20.0;
}

void ClaimReachedAwards(const MapLook::Report& report)
{
    const int32_t before = KAchievementManager::CountReachedNotClaimed();
    ClaimAwards(report);
    const int32_t after = KAchievementManager::CountReachedNotClaimed();
    gTally.awardsClaimed += std::max(before - after, 0);
}

constexpr MapLook kQuestClaims{"quests to claim", [](ControlMap2D& m) { m.OpenQuest(); }, &OpenQuestTab,
                               &TendClaims};
constexpr MapLook kAwardClaims{"awards to claim", [](ControlMap2D& m) { m.OpenAchievement(); },
                               &ClaimReachedAwards, &LeaveAwards};

} // namespace

ClaimTally& Claims()
{
    return gTally;
}

void ResetClaims()
{
    gTally = {};
    gQuestsVisit = gAwardsVisit = gEventVisit = gCrossbowVisit = -1;
}

bool ClaimsDue(int32_t visit)
{
    const KSystem* system = KSystem::instance();
    if (!system)
        return false;
    return (gQuestsVisit != visit && QuestLookDue(*system)) ||
           (gAwardsVisit != visit && KAchievementManager::CountReachedNotClaimed() > 0) ||
           (gEventVisit != visit && TimedEventDue(*system, visit)) || (gCrossbowVisit != visit && CrossbowDue(visit));
}

const MapLook* DueClaimsLook(int32_t visit)
{
    const KSystem* system = KSystem::instance();
    if (!system)
        return nullptr;
    if (gQuestsVisit != visit && QuestLookDue(*system)) {
        gQuestsVisit = visit;
        return &kQuestClaims;
    }
    if (gAwardsVisit != visit && KAchievementManager::CountReachedNotClaimed() > 0) {
        gAwardsVisit = visit;
        return &kAwardClaims;
    }
    if (gEventVisit != visit && TimedEventDue(*system, visit)) {
        gEventVisit = visit;
        if (const MapLook* look = PlainMapLook("timed event"))
            return look;
    }
    if (gCrossbowVisit != visit && CrossbowDue(visit)) {
        gCrossbowVisit = visit;
        if (const MapLook* look = PlainMapLook("crossbow event"))
            return look;
    }
    return nullptr;
}

std::string RunningTimedEvent()
{
    if (!LazyEventController::isValidEventTimeAndDownloadDone())
        return {};
    const char* form = EventStatics::Form == 1   ? "box event"
                       : EventStatics::Form == 2 ? "rank event"
                       : EventStatics::Form == 4 ? "battle pass"
                                                 : "timed event";
    return fmt::format("{} {}", form, EventStatics::currentEventCodeNumer);
}

} // namespace app

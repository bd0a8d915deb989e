/*
 * Counts the event quests in the player's profile by status and pays out the finished ones. A
 * quest is payable while its status is DONE; claiming moves it to CLAIMED, hands over gold and
 * event tokens, tells the listeners and saves. The work goes through the KSystem instance, and
 * without one the counts are 0 and a claim does nothing.
 */
#include "game/progress/EventQuestManager.h"

#include <algorithm>
#include <limits>

#include "game/core/KSystem.h"
#include "game/profile/EventQuestData.h"
#include "game/progress/DailyQuestManager.h"

namespace {

// The profile keeps the status as a plain integer, so the enum is cast for the comparison;
// renumbering DailyQuestStatus would change the meaning of saved quests.
bool Is(const EventQuestData& q, DailyQuestStatus status)
{
    return q.status == static_cast<int32_t>(status);
}

} // namespace

// Claimed quests still count as finished, so claiming does not lower this number: with two quests
// DONE and one CLAIMED it gives 3 before and after a claim.
int32_t EventQuestManager::CountFinishedQuest()
{
    const KSystem* system = KSystem::instance();
    if (!system)
        return 0;
    const auto& list = system->userData.eventQuestData;
    return static_cast<int32_t>(std::count_if(list.begin(), list.end(), [](const EventQuestData& q) {
        return Is(q, DailyQuestStatus::DONE) || Is(q, DailyQuestStatus::CLAIMED);
    }));
}

// Counts the rewards still waiting, so each successful claim of a listed quest lowers it by one:
// two DONE and one CLAIMED give 2, then 1.
int32_t EventQuestManager::CountFinishedQuestButNotClaimed()
{
    const KSystem* system = KSystem::instance();
    if (!system)
        return 0;
    const auto& list = system->userData.eventQuestData;
    return static_cast<int32_t>(
        std::count_if(list.begin(), list.end(), [](const EventQuestData& q) { return Is(q, DailyQuestStatus::DONE); }));
}

// Takes the quest by reference because the new status must land in the profile's own entry. Given
// a copy, it would pay out while the listed quest stayed DONE and could be claimed again.
void EventQuestManager::Claim(EventQuestData& quest)
{
    KSystem* system = KSystem::instance();
    // Only DONE passes, so an unfinished quest pays nothing and a second claim of the same quest
    // stops here.
    if (!system || !Is(quest, DailyQuestStatus::DONE))
        return;
    // Marked before anything is paid, so a claim of this quest made from one of the calls below
    // already finds it CLAIMED and returns.
    quest.status = static_cast<int32_t>(DailyQuestStatus::CLAIMED);
    // The two rewards are independent: a quest may give gold, tokens, both or neither, and an
    // amount of 0 or less is skipped.
    if (quest.rewardGold > 0)
        system->AddPayMoney(quest.rewardGold);
    if (quest.rewardMoney > 0) {
        // Widened to 64 bits before doubling, since twice a large reward may not fit in 32:
        // 1,500,000,000 doubled is 3,000,000,000, above the limit of 2,147,483,647.
        const int64_t tokens = static_cast<int64_t>(quest.rewardMoney) * (system->userData.havex2Token ? 2 : 1);
        // The sum is also taken in 64 bits and capped before it is narrowed, so a full balance
        // stays at the maximum instead of wrapping to a negative one: 2,147,483,000 plus 1,000 is
        // stored as 2,147,483,647.
        system->userData.lazyEventTokens = static_cast<int32_t>(std::min<int64_t>(
            static_cast<int64_t>(system->userData.lazyEventTokens) + tokens, std::numeric_limits<int32_t>::max()));
        // Raised after the new total is stored, so whoever reacts reads the updated balance, and
        // only when the quest had tokens to give.
        system->CallLazyEventTokensChange();
    }
    // Runs for every successful claim, even one whose quest carried no reward.
    system->CallQuestComplete();
    system->isGameResourceChanged = true;
    // Saving comes last, once the status and both rewards are in place; an earlier save could hold
    // a quest marked CLAIMED without its payout.
    system->SaveGame();
}

// Answers false whatever the quest, so a caller finds no action to offer for event quests.
bool EventQuestManager::HasQuestAction(const EventQuestData& quest)
{
    (void)quest;
    return false;
}

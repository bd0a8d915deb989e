// The battle pass's reports to the analytics platform.
#include <optional>
#include <string>
#include <vector>

#include "game/analytics/AnalyticsLog.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/profile/EventStatics.h"

namespace {

using Params = std::vector<std::pair<std::string, std::string>>;

// The event's context every battle-pass report starts with: the rank, the event, the highest open
// mission and the tier reached; null until the analytics platform's app handle is held.
std::optional<Params> EventContext(const KSystem* system)
{
    if (!system || !system->fibaseInst)
        return std::nullopt;
    // The order is relied on: the normal-box report inserts at index 3, between the mission and
    // the tier, so a key added or moved here shifts that place.
    return Params{{"level", std::to_string(system->userData.level)},
                  {"fba_event_name", EventStatics::currentEventLogName},
                  {"fba_mission_id", std::to_string(system->GetHighestMissionID())},
                  {"fba_tier", std::to_string(system->userData.battlePassTier)}};
}

// Appends one parameter per reward, numbered from 1 because n is raised before use: three rewards
// give fba_reward_name_1 to fba_reward_name_3. The list holds pointers, so each text is copied
// just once, into params; none of them may be null.
void AddRewards(Params& params, std::initializer_list<const std::string*> rewards)
{
    int32_t n = 0;
    for (const std::string* reward : rewards)
        params.emplace_back("fba_reward_name_" + std::to_string(++n), *reward);
}

} // namespace

void TrackingManager::LogFirebase_BattlePassOpenNormalBox(const std::string& rewarTypeAndValue1,
                                                          const std::string& rewarTypeAndValue2,
                                                          const std::string& rewarTypeAndValue3)
{
    const KSystem* system = KSystem::instance();
    std::optional<Params> params = EventContext(system);
    if (!params)
        return;
    // EventContext has already turned a null system into an empty result, so this dereference must
    // stay behind the early return. The keys then run level, event name, mission, user type, tier,
    // rewards.
    params->insert(params->begin() + 3, {"fba_user_type", system->IsFreeUser() ? "free" : "paid"});
    AddRewards(*params, {&rewarTypeAndValue1, &rewarTypeAndValue2, &rewarTypeAndValue3});
    AnalyticsLog::Send("analytics", "fba_open_normal_box", std::move(*params));
}

void TrackingManager::LogFirebase_BattlePassOpenVipBox(
    const std::string& rewarTypeAndValue1, const std::string& rewarTypeAndValue2, const std::string& rewarTypeAndValue3,
    const std::string& rewarTypeAndValue4, const std::string& rewarTypeAndValue5, const std::string& rewarTypeAndValue6)
{
    std::optional<Params> params = EventContext(KSystem::instance());
    if (!params)
        return;
    // The rewards go straight after the tier here, as this report carries no fba_user_type. Their
    // order in the list decides their numbers, 1 to 6.
    AddRewards(*params, {&rewarTypeAndValue1, &rewarTypeAndValue2, &rewarTypeAndValue3, &rewarTypeAndValue4,
                         &rewarTypeAndValue5, &rewarTypeAndValue6});
    AnalyticsLog::Send("analytics", "fba_open_vip_box", std::move(*params));
}

/*
 * Decides for one offer id whether the user is unpaid and the stored first start lies far enough
 * back; other ids pass at once.
 */
#include "game/offers/SpecialCondition.h"

#include <charconv>
#include <string>

#include "engine/kvstore/KeyValueStore.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "game/core/CDebug.h"
#include "game/core/Current.h"
#include "game/profile/GunWear.h"

bool SpecialCondition::IsShowPackForUnpaidUser(int32_t idPack)
{
    if (idPack != idGunPackPermanentForUnpaidUser)
        return true;
    const KSystem* system = System();
    if (system && isPaidUser(*system))
        return false;
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    const std::string first = store.GetString("FirstStartTime", "");
    int64_t ticks = 0;
    // from_chars stops at the first character that is no digit, so the end is compared too: "12x"
    // reads as 12 and is refused.
    const auto [end, error] = std::from_chars(first.data(), first.data() + first.size(), ticks);
    // A missing or unreadable first start keeps the offer back.
    if (first.empty() || error != std::errc() || end != first.data() + first.size())
        return false;
    const int64_t elapsed = engine::Clock::Now().Ticks() - ticks;
    CDebug::Log("totalticks: " + std::to_string(elapsed));
    // With tick_1day at 86400 the limit is 86399 seconds in ticks, and exactly that much is not
    // yet enough.
    return elapsed > (tick_1day - 1) * engine::TimeSpan::TicksPerSecond;
}

// The rank event's ladder: which ranks the collected tokens reach, which of them may still be
// claimed, and when the three top ranks open.
#include <algorithm>
#include <climits>

#include "game/core/Current.h"
#include "game/profile/UserData.h"
#include "game/data/ConfigLazyEvent2ItemRequired.h"
#include "game/events/LazyEventController.h"

namespace {

using L = LazyEventController;

// The rank whose claim, by a paying player, opens the top three (rank ids 1 to 3).
constexpr int32_t kRankOpeningTopThree = 4;

} // namespace

std::vector<ConfigLazyEvent2ItemRequiredRecord> LazyEventController::GetListRank()
{
    const ConfigLazyEvent2ItemRequired* table = dataEvent2Rank();
    return table ? table->GetListRank() : std::vector<ConfigLazyEvent2ItemRequiredRecord>{};
}

bool LazyEventController::IsUnlockTop3Rank()
{
    const UserData* u = Profile();
    return u && u->isLazyEventPaidUser && IsClaimRewardRank(kRankOpeningTopThree);
}

bool LazyEventController::isReachButNotClaim(int32_t rankId)
{
    const ConfigLazyEvent2ItemRequired* table = dataEvent2Rank();
    const ConfigLazyEvent2ItemRequiredRecord* row = table ? table->GetRecordByIndex(rankId) : nullptr;
    const UserData* u = Profile();
    return row && u && !IsClaimRewardRank(rankId) && u->lazyEventTokens >= row->ItemRequired;
}

int32_t LazyEventController::numberTokenToUnlockSecretMode()
{
    for (const ConfigLazyEvent2ItemRequiredRecord& row : GetListRank())
        if (row.RandName.find('S') == std::string::npos)
            return row.ItemRequired;
    return INT32_MAX;
}

int32_t LazyEventController::NumOfRewardAvailable()
{
    if (EventStatics::Form == static_cast<int32_t>(EventForm::FORM4))
        return NumOfBattlePassRewardAvailable();
    if (EventStatics::Form != static_cast<int32_t>(EventForm::FORM2))
        return 0;
    const UserData* u = Profile();
    if (!u)
        return 0;
    // Ranks below the opening rank count only once the top three are open; tokens are a
    // threshold, a claim spends none.
    const int32_t lowest = IsUnlockTop3Rank() ? 1 : kRankOpeningTopThree;
    const std::vector<ConfigLazyEvent2ItemRequiredRecord> ranks = GetListRank();
    return static_cast<int32_t>(std::count_if(ranks.begin(), ranks.end(), [&](const auto& row) {
        return row.ItemRequired <= u->lazyEventTokens && row.RandId >= lowest && !IsClaimRewardRank(row.RandId);
    }));
}

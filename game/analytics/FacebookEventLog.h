#pragma once
// The social network's route of the analytics hub: app events and purchase records.
#include <optional>
#include <string>

#include "game/analytics/AnalyticsValue.h"

namespace analytics {

void SocialEvent(const std::string& name, std::optional<float> valueToSum, AnalyticsParams parameters);
void SocialPurchase(float purchaseValue, AnalyticsParams parameters);

} // namespace analytics

// The social network's app-event log: the one sink of the social-network senders.
#include "game/analytics/AnalyticsLog.h"
#include "game/services/FacebookEventManager.h"

void FacebookEventManager::LogEvent(const std::string& logEvent, std::optional<float> valueToSum,
                                    AnalyticsParams parameters)
{
    AnalyticsLog::Send("social", logEvent, std::move(parameters), valueToSum);
}

void FacebookEventManager::LogPurchase(float purchaseValue, AnalyticsParams parameters)
{
    AnalyticsLog::Send("socialpurchase", "purchase", std::move(parameters), purchaseValue);
}

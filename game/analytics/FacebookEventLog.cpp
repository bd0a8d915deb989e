// The social network's app-event route: each event goes to the analytics sink and, when the social
// features manager is up, to the social network's SDK with its typed parameters.
#include "game/analytics/FacebookEventLog.h"

#include "game/analytics/AnalyticsLog.h"
#include "game/services/FacebookEventManager.h"

namespace {

// Hands each value over in the type it is stored with, so numbers stay numbers for the SDK. A byte
// is widened, 200 becoming the int32_t 200, and a type without a branch goes out as its Text(). If
// a key occurs twice, the later value overwrites the earlier one.
AppEventParameters ToAppEvent(const AnalyticsParams& params)
{
    AppEventParameters out;
    for (const auto& [key, value] : params) {
        if (const int32_t* i = value.get<int32_t>())
            out[key] = *i;
        else if (const int64_t* l = value.get<int64_t>())
            out[key] = *l;
        else if (const uint8_t* b = value.get<uint8_t>())
            out[key] = static_cast<int32_t>(*b);
        else if (const float* f = value.get<float>())
            out[key] = *f;
        else if (const double* d = value.get<double>())
            out[key] = *d;
        else if (const bool* flag = value.get<bool>())
            out[key] = *flag;
        else
            out[key] = value.Text();
    }
    return out;
}

} // namespace

namespace analytics {

void SocialEvent(const std::string& name, std::optional<float> valueToSum, AnalyticsParams parameters)
{
    // The typed copy has to be made before Send, which is given the list by move; converting
    // afterwards would read a moved-from list.
    if (FacebookEventManager* social = FacebookEventManager::Existing()) {
        const AppEventParameters typed = ToAppEvent(parameters);
        social->LogEvent(name, valueToSum, &typed);
    }
    AnalyticsLog::Send("social", name, std::move(parameters), valueToSum);
}

void SocialPurchase(float purchaseValue, AnalyticsParams parameters)
{
    // Without a manager the SDK call is skipped, yet the sink still gets the purchase, under a
    // fixed name and with purchaseValue as its value.
    if (FacebookEventManager* social = FacebookEventManager::Existing()) {
        const AppEventParameters typed = ToAppEvent(parameters);
        social->LogPurchase(purchaseValue, &typed);
    }
    AnalyticsLog::Send("socialpurchase", "purchase", std::move(parameters), purchaseValue);
}

} // namespace analytics

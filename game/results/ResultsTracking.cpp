#include "game/results/ResultsTracking.h"

#include "game/analytics/AnalyticsLog.h"

namespace {

std::string Num(int32_t value)
{
    return std::to_string(value);
}

} // namespace

const char* ResultsTracking::SourceName(ResultsSource source)
{
    switch (source) {
    case ResultsSource::CASINO:
        return "CASINO";
    case ResultsSource::LOOTBOX:
        return "LOOTBOX";
    case ResultsSource::GIFTCODE:
        return "GIFTCODE";
    case ResultsSource::ENDBATTLE:
        return "ENDBATTLE";
    case ResultsSource::BATTLE:
        return "BATTLE";
    }
    return "OTHER";
}

void ResultsTracking::LogGA_SourceCash(int32_t amount, ResultsSource source)
{
    AnalyticsLog::Send("analytics", "SourceCash", {{"amount", Num(amount)}, {"source", SourceName(source)}});
}

void ResultsTracking::LogGA_SourceGold(int32_t amount, ResultsSource source)
{
    AnalyticsLog::Send("analytics", "SourceGold", {{"amount", Num(amount)}, {"source", SourceName(source)}});
}

void ResultsTracking::LogGA_BuyItem(const std::string& currency, int32_t price, const std::string& item, int32_t amount,
                                    ResultsSource source)
{
    AnalyticsLog::Send("analytics", "BuyItem",
                       {{"currency", currency},
                        {"price", Num(price)},
                        {"item", item},
                        {"amount", Num(amount)},
                        {"source", SourceName(source)}});
}

void ResultsTracking::LogFBReceiveGold(ResultsSource source, int32_t amount)
{
    AnalyticsLog::Send("social", "Receive gold",
                       {{"source", Num(static_cast<int32_t>(source))}, {"value", Num(amount)}});
}

void ResultsTracking::StartSpining(int32_t wheel, SpinPayment payment)
{
    static constexpr const char* kPayments[] = {"FREE", "VIDEO", "GOLD"};
    AnalyticsLog::Send("dna", "startSpinning",
                       {{"wheel", Num(wheel)}, {"type", kPayments[static_cast<int32_t>(payment) % 3]}});
}

void ResultsTracking::EndSpinning(int32_t wheel, const std::string& giftType, int32_t amount)
{
    AnalyticsLog::Send("dna", "endSpinning", {{"wheel", Num(wheel)}, {"gift", giftType}, {"amount", Num(amount)}});
}

void ResultsTracking::CasinoTransaction(const std::string& action, const std::string& product, int32_t amount,
                                        int32_t goldSpent, int32_t level, int32_t wheel)
{
    AnalyticsLog::Send("dna", "transaction",
                       {{"action", action},
                        {"product", product},
                        {"amount", Num(amount)},
                        {"goldSpent", Num(goldSpent)},
                        {"level", Num(level)},
                        {"wheel", Num(wheel)}});
}

void ResultsTracking::TrackingAds(const std::string& kind, const std::string& placement, const std::string& screen,
                                  const std::string& reward, int32_t amount, int32_t divisor,
                                  const std::string& provider, int32_t slot)
{
    AnalyticsLog::Send("analytics", "TrackingAds",
                       {{"kind", kind},
                        {"placement", placement},
                        {"screen", screen},
                        {"reward", reward},
                        {"amount", Num(amount)},
                        {"divisor", Num(divisor)},
                        {"provider", provider},
                        {"slot", Num(slot)}});
}

void ResultsTracking::LogFBMissionEndlessLuckyGift(int32_t wave, int32_t gold, int32_t cash, const std::string& item,
                                                   int32_t amount)
{
    AnalyticsLog::Send(
        "social", "MissionEndlessLuckyGift",
        {{"wave", Num(wave)}, {"gold", Num(gold)}, {"cash", Num(cash)}, {"item", item}, {"amount", Num(amount)}});
}

void ResultsTracking::LogFBWeeklyEventReceiveTokens(const std::string& eventTokenName, int32_t amount,
                                                    const std::string& from)
{
    AnalyticsLog::Send("social", "WeeklyEventReceiveTokens",
                       {{"token", eventTokenName}, {"amount", Num(amount)}, {"from", from}});
}

void ResultsTracking::GiftReceived(int32_t kind, int32_t value)
{
    AnalyticsLog::Send("dna", "giftReceived", {{"kind", Num(kind)}, {"value", Num(value)}});
}

void ResultsTracking::TrackEventEndBattle(bool won, int32_t battle, int32_t mission, int32_t difficulty,
                                          const std::string& place)
{
    AnalyticsLog::Send("attribution", "EndBattle",
                       {{"win", won ? "1" : "0"},
                        {"battle", Num(battle)},
                        {"mission", Num(mission)},
                        {"difficulty", Num(difficulty)},
                        {"place", place}});
}

void ResultsTracking::LogFirebase_CompleteMission(int32_t battle)
{
    AnalyticsLog::Send("analytics", "CompleteMission", {{"battle", Num(battle)}});
}

void ResultsTracking::LogFBCrossbowEventReceiveTokens(int32_t week, int32_t amount, const std::string& from)
{
    AnalyticsLog::Send("social", "CrossbowEventReceiveTokens",
                       {{"week", Num(week)}, {"amount", Num(amount)}, {"from", from}});
}

void ResultsTracking::LogFBLazyEventEndMiniGameBattle(const std::string& event, int32_t code, int32_t form,
                                                      int32_t week, int32_t amount)
{
    AnalyticsLog::Send(
        "social", "LazyEventEndMiniGameBattle",
        {{"event", event}, {"code", Num(code)}, {"form", Num(form)}, {"week", Num(week)}, {"amount", Num(amount)}});
}

void ResultsTracking::LazyEventEndMiniBattle(const std::string& event, int32_t code, int32_t form, int32_t week,
                                             int32_t amount)
{
    AnalyticsLog::Send(
        "dna", "lazyEventEndMiniBattle",
        {{"event", event}, {"code", Num(code)}, {"form", Num(form)}, {"week", Num(week)}, {"amount", Num(amount)}});
}

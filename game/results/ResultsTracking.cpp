/*
 * Translates the game's own source, payment and currency values into the enums of the analytics
 * senders and passes each report on at once. The two helpers at the top choose the enum for a
 * source or a token origin, and the public methods call them just before handing over. Values that
 * match nothing fall back to a default instead of dropping the report. No state is kept between
 * calls, so nothing here pairs a spin's start with its end; the callers keep that order.
 */
#include "game/results/ResultsTracking.h"

#include "game/analytics/TrackingManager.h"
#include "game/data/ConfigGiftReward.h"

namespace {

using TM = TrackingManager;

// There are fewer cases than sources: ENDBATTLE and BATTLE both become BATTLE, so the two can't be
// told apart in reports that go through here.
TM::GAGameLocation Location(ResultsSource source)
{
    // The switch has no default, which lets a compiler that checks enum switches point out a newly
    // added source.
    switch (source) {
    case ResultsSource::CASINO:
        return TM::GAGameLocation::CASINO;
    case ResultsSource::LOOTBOX:
        return TM::GAGameLocation::LOOTBOX;
    case ResultsSource::GIFTCODE:
        return TM::GAGameLocation::GIFTCODE;
    case ResultsSource::ENDBATTLE:
    case ResultsSource::BATTLE:
        break;
    }
    return TM::GAGameLocation::BATTLE;
}

// Matches the text exactly, in all capitals or all lower case. A mixed spelling such as "Quest"
// matches neither form and is counted as BATTLE, as is an empty text.
TM::TOKEN_RECEIVESOURCE TokenSource(const std::string& from)
{
    if (from == "GIFTCODE" || from == "giftcode")
        return TM::TOKEN_RECEIVESOURCE::GIFTCODE;
    if (from == "QUEST" || from == "quest")
        return TM::TOKEN_RECEIVESOURCE::QUEST;
    if (from == "IAPSHOP" || from == "iapshop")
        return TM::TOKEN_RECEIVESOURCE::IAPSHOP;
    return TM::TOKEN_RECEIVESOURCE::BATTLE;
}

} // namespace

const char* ResultsTracking::SourceName(ResultsSource source)
{
    // Unlike Location, this keeps ENDBATTLE and BATTLE apart.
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
    // Reached only by a number cast to the enum that equals none of its values.
    return "OTHER";
}

void ResultsTracking::LogGA_SourceCash(int32_t amount, ResultsSource source)
{
    TM::LogGA_SourceCash(amount, Location(source));
}

void ResultsTracking::LogGA_SourceGold(int32_t amount, ResultsSource source)
{
    TM::LogGA_SourceGold(amount, Location(source));
}

void ResultsTracking::LogGA_BuyItem(const std::string& currency, int32_t price, const std::string& item, int32_t amount,
                                    ResultsSource source)
{
    // The comparison is case-sensitive: "GOLD" and "CASH" have their own currency, and other text,
    // "gold" included, is reported as OTHER.
    const TM::GAVirtualCurrency paid = currency == "GOLD"   ? TM::GAVirtualCurrency::GOLD
                                       : currency == "CASH" ? TM::GAVirtualCurrency::CASH
                                                            : TM::GAVirtualCurrency::OTHER;
    TM::LogGA_BuyItem(paid, price, item, amount, Location(source));
}

void ResultsTracking::LogFBReceiveGold(ResultsSource source, int32_t amount)
{
    // Only two origins exist in this report, so a source other than GIFTCODE, LOOTBOX for example,
    // is sent as CASINO.
    TM::LogFBReceiveGold(source == ResultsSource::GIFTCODE ? TM::GoldReceivedSource::GIFT_CODE
                                                           : TM::GoldReceivedSource::CASINO,
                         amount);
}

void ResultsTracking::StartSpining(int32_t wheel, SpinPayment payment)
{
    TM::StartSpining(wheel, payment == SpinPayment::GOLD    ? TM::SpinningCost::GOLD
                            : payment == SpinPayment::VIDEO ? TM::SpinningCost::VIDEO
                                                            : TM::SpinningCost::FREE);
}

void ResultsTracking::EndSpinning(int32_t wheel, const std::string& giftType, int32_t amount)
{
    TM::EndSpinning(wheel, giftType, amount);
}

void ResultsTracking::CasinoTransaction(const std::string& action, const std::string& product, int32_t amount,
                                        int32_t goldSpent, int32_t level, int32_t wheel)
{
    // An action other than the two named ones is booked as a plain CASINO spin.
    const DNATransactionBuy kind = action == "CASINO_ADS"    ? DNATransactionBuy::CASINO_ADS
                                   : action == "CASINO_FREE" ? DNATransactionBuy::CASINO_FREE
                                                             : DNATransactionBuy::CASINO;
    // The product name serves twice, as the transaction's name and as the item received. The gold
    // entry is listed for free and video spins too, with goldSpent passed on unchanged, so the
    // caller has to give 0 when no gold was paid.
    DeltaDNATrackingMng::Transaction_BuySomethings(
        kind, level, product, {{DNAPackageType::ITEM, product, "GRIND", amount}},
        {{DNAPackageType::VIRTUAL_CURRENCIES, "GOLD", "PREMIUM", goldSpent}}, wheel);
}

void ResultsTracking::TrackingAds(const std::string& kind, const std::string& placement, const std::string& screen,
                                  const std::string& reward, int32_t amount, int32_t divisor,
                                  const std::string& provider, int32_t slot)
{
    TM::TrackingAds(kind, placement, screen, reward, amount, divisor, provider, slot);
}

void ResultsTracking::LogFBMissionEndlessLuckyGift(int32_t wave, int32_t gold, int32_t cash, const std::string& item,
                                                   int32_t amount)
{
    TM::LogFBMissionEndlessLuckyGift(wave, gold, cash, item, amount);
}

void ResultsTracking::LogFBWeeklyEventReceiveTokens(const std::string&, int32_t amount, const std::string& from)
{
    // The token's name is accepted but not sent; only the amount and the origin reach the report.
    TM::LogFBWeeklyEventReceiveTokens(amount, TokenSource(from));
}

void ResultsTracking::GiftReceived(int32_t kind, int32_t value)
{
    // The record takes the amount as 16 bits, so values from 0 to 65535 arrive unchanged.
    TM::GiftReceived(ConfigGiftRewardRecord(static_cast<eTypeGiftReward>(kind), static_cast<uint16_t>(value)));
}

void ResultsTracking::TrackEventEndBattle(bool won, int32_t battle, int32_t mission, int32_t difficulty,
                                          const std::string& place)
{
    AppsflyerEventTracking::TrackEventEndBattle(won, battle, mission, difficulty, place);
}

void ResultsTracking::LogFirebase_CompleteMission(int32_t battle)
{
    TM::LogFirebase_CompleteMission(battle);
}

void ResultsTracking::LogFBCrossbowEventReceiveTokens(int32_t week, int32_t amount, const std::string& from)
{
    TM::LogFBCrossbowEventReceiveTokens(week, amount, TokenSource(from));
}

void ResultsTracking::LogFBLazyEventEndMiniGameBattle(const std::string& event, int32_t code, int32_t form,
                                                      int32_t week, int32_t amount)
{
    TM::LogFBLazyEventEndMiniGameBattle(event, code, form, week, amount);
}

void ResultsTracking::LazyEventEndMiniBattle(const std::string& event, int32_t code, int32_t, int32_t week,
                                             int32_t amount)
{
    // The form is left out here, while LogFBLazyEventEndMiniGameBattle sends it.
    DeltaDNATrackingMng::LazyEventEndMiniBattle(event, code, week, amount);
}

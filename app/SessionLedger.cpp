/*
 * Keeps a running balance per currency and checks it against the wallet at the end. Open stores
 * the starting wallet and clears the accounts, Add then files each move by its sign and kind, and
 * Close and AddsUp compare start plus net with what the profile holds. Neither of these two
 * changes the ledger, so they can be called midway.
 */
#include "app/SessionLedger.h"

#include <fmt/format.h>

namespace app {

namespace {

// Kinds come out in the map's alphabetical order, as in "results 50, shop 20".
std::string ByKind(const std::map<std::string, int64_t>& amounts)
{
    std::string text;
    for (const auto& [kind, amount] : amounts)
        text += fmt::format("{}{} {}", text.empty() ? "" : ", ", kind, amount);
    return text.empty() ? std::string("nothing") : text;
}

int64_t Sum(const std::map<std::string, int64_t>& amounts)
{
    int64_t total = 0;
    for (const auto& [kind, amount] : amounts)
        total += amount;
    return total;
}

} // namespace

int64_t& SessionLedger::Wallet::operator[](Currency currency)
{
    return currency == Currency::Cash ? cash : currency == Currency::Gold ? gold : diamonds;
}

int64_t SessionLedger::Wallet::operator[](Currency currency) const
{
    return currency == Currency::Cash ? cash : currency == Currency::Gold ? gold : diamonds;
}

const char* SessionLedger::Name(Currency currency)
{
    switch (currency) {
    case Currency::Cash:
        return "cash";
    case Currency::Gold:
        return "gold";
    case Currency::Diamond:
        return "diamonds";
    }
    return "?";
}

void SessionLedger::Open(const Wallet& start)
{
    open_ = true;
    start_ = start;
    accounts_ = {};
}

void SessionLedger::Add(Currency currency, const std::string& kind, int64_t amount)
{
    // Moves before Open are dropped, and a zero amount would only list a kind with 0.
    if (!open_ || amount == 0)
        return;
    // The enum's value is the index, so it must stay within 0 to 2. Spends are stored as positive
    // amounts; only net keeps the sign.
    Account& account = accounts_[static_cast<size_t>(currency)];
    (amount > 0 ? account.earned : account.spent)[kind] += amount > 0 ? amount : -amount;
    account.net += amount;
}

bool SessionLedger::AddsUp(const Wallet& holds) const
{
    for (Currency currency : kCurrencies)
        if (start_[currency] + accounts_[static_cast<size_t>(currency)].net != holds[currency])
            return false;
    return true;
}

std::vector<std::string> SessionLedger::Close(const Wallet& holds) const
{
    std::vector<std::string> lines;
    for (Currency currency : kCurrencies) {
        const Account& account = accounts_[static_cast<size_t>(currency)];
        // Start 100, earned 50 and spent 30 give net 20 and expect 120; a profile holding 110
        // reports -10 moved without a line.
        const int64_t expected = start_[currency] + account.net;
        lines.push_back(fmt::format("ledger: {} started {}, earned {} ({}), spent {} ({}), the profile holds {}{}",
                                    Name(currency), start_[currency], Sum(account.earned), ByKind(account.earned),
                                    Sum(account.spent), ByKind(account.spent), holds[currency],
                                    expected == holds[currency] ? ": it adds up" : ""));
        if (expected != holds[currency])
            lines.push_back(fmt::format("error: ledger: {} should be {} + {} = {} but the profile holds {}: {} {} "
                                        "moved without a line",
                                        Name(currency), start_[currency], account.net, expected, holds[currency],
                                        holds[currency] - expected, Name(currency)));
    }
    return lines;
}

} // namespace app

#pragma once

#include "game/profile/WalletNotice.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace app {

// The unattended session's account of the wallet: what the player held when the session reached
// the world map, every grant and spend the session printed by kind, and at the end whether they
// add up to what the profile holds. A move the session never printed (a purchase that bypassed the
// currency operations, a profile overwritten behind them) shows as a difference.
class SessionLedger
{
public:
    using Currency = WalletNotice::Currency;
    static constexpr std::array<Currency, 3> kCurrencies = {Currency::Cash, Currency::Gold, Currency::Diamond};
    struct Wallet
    {
        int64_t cash = 0, gold = 0, diamonds = 0;
        int64_t& operator[](Currency currency);
        int64_t operator[](Currency currency) const;
    };

    void Open(const Wallet& start);
    bool open() const { return open_; }
    // One printed grant (positive) or spend (negative) under its kind ("results", "shop",
    // "ammunition"...).
    void Add(Currency currency, const std::string& kind, int64_t amount);

    // The closing lines: per currency what it started with, earned and spent by kind, and what
    // the profile holds; a currency that does not add up gets an error line.
    std::vector<std::string> Close(const Wallet& holds) const;
    bool AddsUp(const Wallet& holds) const;

    static const char* Name(Currency currency);

private:
    struct Account
    {
        std::map<std::string, int64_t> earned, spent;
        int64_t net = 0;
    };
    bool open_ = false;
    Wallet start_;
    std::array<Account, 3> accounts_;
};

} // namespace app

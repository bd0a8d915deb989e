#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Event.h"

// What the currency operations moved in the player's wallet: one notice per grant or spend of
// cash, gold or diamonds that went through, with the balance after it. Nothing in the game reads
// it; the unattended session keeps its ledger from it.
class WalletNotice
{
public:
    enum class Currency
    {
        Cash,
        Gold,
        Diamond,
    };
    struct Move
    {
        Currency currency = Currency::Cash;
        int32_t amount = 0;  // earned when positive, spent when negative
        int32_t balance = 0; // after the move
        std::string what;    // the purchase it paid for, when its caller said so
    };

    static engine::Event<const Move&>& Moved();
    static void Tell(Currency currency, int32_t amount, int32_t balance);

    // Names the purchase the moves made while it lives pay for ("ammunition for Glock").
    class Paying
    {
    public:
        explicit Paying(std::string what);
        ~Paying();
        Paying(const Paying&) = delete;
        Paying& operator=(const Paying&) = delete;

    private:
        std::string previous_;
    };

private:
    static std::string& Current();
};

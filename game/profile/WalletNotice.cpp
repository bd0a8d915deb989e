/*
 * Announces wallet moves through one shared event and labels each with the purchase being paid
 * for. Paying objects set that label for a scope, and Tell reads it when it builds the notice, so
 * the object has to be alive before the money moves.
 */
#include "game/profile/WalletNotice.h"

#include <utility>

// The event is built on the first call, so a listener can subscribe even while other source files'
// globals are still being initialised.
engine::Event<const WalletNotice::Move&>& WalletNotice::Moved()
{
    static engine::Event<const Move&> event;
    return event;
}

// One label for the whole process, empty while no Paying object lives; a move told then carries an
// empty `what`.
std::string& WalletNotice::Current()
{
    static std::string what;
    return what;
}

void WalletNotice::Tell(Currency currency, int32_t amount, int32_t balance)
{
    // An amount of 0 moved nothing, so listeners get no notice of it.
    if (amount == 0)
        return;
    // The label is copied into the notice, so a later change of it does not alter this move. The
    // Move is a temporary that ends with this statement: a listener that needs it afterwards must
    // keep a copy, not the reference.
    Moved().Invoke(Move{currency, amount, balance, Current()});
}

// Installs the new label and keeps the old one in a single step, so scopes can nest: with "A"
// outside and "B" inside, moves are labelled "B" until the inner object ends, then "A" again.
WalletNotice::Paying::Paying(std::string what) : previous_(std::exchange(Current(), std::move(what))) {}

// Objects must end in the reverse order of their creation, as local variables do; otherwise an
// older label would overwrite one still in use.
WalletNotice::Paying::~Paying()
{
    Current() = std::move(previous_);
}

#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace app {

// The unattended session's visit to the bank, once a session between battles: it opens the bank
// with the map's bank button, buys the pack tab's first real-money row through the store, waits
// until the game server has verified the purchase and the grant is saved, answers the success
// popup, then (a player under the server's special offers) buys the pack tab's daily gold, taps
// its row once more (in use: the bank says for how many days), buys the once-only gold, then one
// of the offers the pack tab lists, and closes the bank. One line says what was bought and what it
// paid.
class SessionBank
{
public:
    using Report = std::function<void(const std::string&)>;

    // Asked after each battle: the first visit, and a spender's second once the server's offers
    // have made the player one (the purchases of a spender then, without the first row again).
    void Visit();
    // Once per frame on the settled world map.
    void Look(const Report& report);
    bool busy() const { return pending_ || step_ != Step::Idle; }

private:
    enum class Step
    {
        Idle,
        Buying,
        Answering,
        InUse,  // the daily row tapped again: the bank's notice of the days left
        Offers, // a spender's purchase of one of the pack tab's offers
    };
    bool OpenBank();
    // A spender's next basic row of a kind not bought yet (daily, then once-only), tapped; false
    // when none is left.
    bool BuyLimitedRow(const Report& report);
    void Close();

    bool pending_ = false;
    bool visited_ = false;
    int32_t offerTries_ = 0;
    bool dailyBought_ = false, inUseAsked_ = false, onceBought_ = false;
    bool spenderVisited_ = false; // a spender's purchases made
    int32_t reopened_ = 0;        // the bank opened again for them, in a row without finding it up
    Step step_ = Step::Idle;
    int32_t frames_ = 0;
    int32_t goldBefore_ = 0;
    int32_t product_ = -1;
};

} // namespace app

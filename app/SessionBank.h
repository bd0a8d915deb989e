#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace app {

// The unattended session's visit to the bank, once a session between battles: it opens the bank
// with the map's bank button, buys the pack tab's first real-money row through the store, waits
// until the game server has verified the purchase and the grant is saved, answers the success
// popup, then (a player under the server's special offers) buys one of the offers the pack tab
// lists, and closes the bank. One line says what was bought and what it paid.
class SessionBank
{
public:
    using Report = std::function<void(const std::string&)>;

    void Visit()
    {
        if (!visited_)
            pending_ = true;
    }
    // Once per frame on the settled world map.
    void Look(const Report& report);
    bool busy() const { return pending_ || step_ != Step::Idle; }

private:
    enum class Step
    {
        Idle,
        Buying,
        Answering,
        Offers, // a spender's purchase of one of the pack tab's offers
    };
    bool OpenBank();
    void Close();

    bool pending_ = false;
    bool visited_ = false;
    int32_t offerTries_ = 0;
    Step step_ = Step::Idle;
    int32_t frames_ = 0;
    int32_t goldBefore_ = 0;
    int32_t product_ = -1;
};

} // namespace app

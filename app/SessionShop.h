#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "game/profile/WalletNotice.h"

namespace app {

// The unattended session's visit to the weapon shop between battles, through the shop's own
// buttons and questions: it upgrades the gun the player fights with when the wallet covers the
// next level, then gets a second gun (bought for cash when the rank allows it, else unlocked for
// gold); once the gun it fights with stands at level 5, a visit that can afford a gun the player
// lacks buys it instead of the next level. One line per purchase: what, the price, the balance after. A player who
// owns guns with a shot of their own (the self-aiming gun, the grenade launcher, the lightning gun,
// the shock wave, the flame thrower) takes them into battle in turn: each visit the second slot gets
// the one it has carried least (the one already there on a tie), through the shop's equip dialog,
// with a line when it changes. A worn fighting gun is repaired when the wallet holds twice the
// repair's price.
class SessionShop
{
public:
    using Report = std::function<void(const std::string&)>;

    // A battle has brought the player back to the map: the next settled map frame visits the shop.
    void Visit() { pending_ = true; }
    // Once per frame on the settled world map.
    void Look(const Report& report);

    int32_t purchases() const { return purchases_; }
    // A visit is asked for, or under way (an upgrade's effect playing).
    bool pending() const { return pending_; }
    bool busy() const { return step_ != Step::Idle; }

    // The purchases printed since the last call, at the price printed.
    struct Purchase
    {
        WalletNotice::Currency currency;
        int64_t price;
    };
    std::vector<Purchase> TakePurchases() { return std::exchange(printed_, {}); }

private:
    enum class Step
    {
        Idle,
        Upgrading, // the upgrade effect plays; the upgrade is paid when it ends
        Second,
    };
    // The fighting gun's level from which the player buys further guns before upgrading it again.
    static constexpr int32_t kLevelForMoreGuns = 5;
    bool StartUpgrade();
    void BuySecondGun(const Report& report);
    // The second gun is there and the fighting gun stands at kLevelForMoreGuns or more.
    bool MoreGunsDue() const;
    // The first gun of the shop's list the player lacks and can afford, bought. True when bought.
    bool BuyAffordableGun(const Report& report);
    void CarryAnotherGun(const Report& report);
    // The fighting gun's wear, repaired for cash when the wallet holds twice the price.
    void RepairFightingGun(const Report& report);
    void Close();

    bool pending_ = false;
    bool secondGunDone_ = false;
    Step step_ = Step::Idle;
    int32_t gun_ = 0, level_ = 0, price_ = 0;
    bool cash_ = true;
    int32_t purchases_ = 0;
    std::vector<Purchase> printed_;
    std::map<int32_t, int32_t> carried_; // a gun with a shot of its own: visits it sat in the second slot
};

} // namespace app

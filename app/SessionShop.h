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
// buttons and questions, as a player keen on new guns shops. It upgrades the guns it carries, the
// weaker first, when the wallet covers the next level, and gets a further gun once (bought for its
// price when the rank allows it, else unlocked); once a gun it carries stands at level 5, a visit
// that can afford a gun the player lacks buys it instead of the next level. Of the guns its rank
// and money allow it takes the one whose shot is new to it: a shot of its own (the self-aiming gun,
// the grenade launcher, the lightning gun, the shock wave, the flame thrower) it has no gun of,
// then a kind it has none of (shotgun, rifle, machine gun, sniper), then the first of the list
// (for cash only: gold goes to new shots); a gun with a shot of its own whose cash price the rank
// opens is saved for, with no cash spent on upgrades meanwhile. One line per purchase: what, the
// price, the balance after. The gun bought is carried at once in the slot of the weaker gun, the
// other slot keeping the better one, until it has fired in a battle; a player who owns guns with
// a shot of their own takes them into battle in turn: each visit the weaker slot gets the one it
// has carried least (the one already there on a tie), through the shop's equip dialog, with a
// line when it changes. A worn fighting gun is repaired when the wallet holds twice the repair's
// price.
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

    // After battle `number`: a line for each gun bought in the shop that fired for the first time
    // among `fired`.
    void Fired(int32_t number, const std::vector<int32_t>& fired, const Report& report);

private:
    enum class Step
    {
        Idle,
        Upgrading, // the upgrade effect plays; the upgrade is paid when it ends
        Second,
    };
    // The level of a carried gun from which the player buys further guns before upgrading again.
    static constexpr int32_t kLevelForMoreGuns = 5;
    // The next level of a carried gun, the weaker first; with `keepCash` only a level paid in gold.
    bool StartUpgrade(bool keepCash);
    void BuySecondGun(const Report& report);
    // The further gun is there and a carried gun stands at kLevelForMoreGuns or more.
    bool MoreGunsDue() const;
    // A gun with a shot new to the player whose cash price its rank opens and the wallet does not
    // cover yet: the gun the player keeps its cash for (0 for none).
    int32_t SavingFor() const;
    // The gun the player lacks and can afford whose shot is newest to it, bought; with `saving`, no
    // other gun for cash. The gun bought, or 0.
    int32_t BuyNewGun(const Report& report, int32_t saving);
    // The gun just bought (0 for none) goes into the weaker gun's slot; without one, the weaker
    // slot (unless it holds a gun bought that has not fired yet) takes the gun with a shot of its
    // own carried least.
    void CarryGuns(const Report& report, int32_t bought);
    // Puts a gun into a slot through the equip dialog, with its line.
    void Equip(const Report& report, int32_t gun, int32_t slot);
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
    int32_t savingFor_ = 0; // the gun whose saving has its line
    std::map<int32_t, bool> bought_; // the guns bought in the shop, and whether they have fired since
    std::map<int32_t, int32_t> carried_; // a gun with a shot of its own: visits it sat in the weaker slot
};

} // namespace app

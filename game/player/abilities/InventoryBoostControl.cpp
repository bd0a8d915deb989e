/*
 * Drives one boost button from the profile held in KSystem, which this component reads afresh on
 * each call and doesn't cache. Init stores the icon's base sprite name, ResetBoost then rebuilds
 * the labels and marks from the owned count and the trial entry, and FrameUpdate runs the
 * countdown until the trial's end. Clicks go to BattleEquip, and the end of a trial also clears
 * the boost's used flag there and in KSystem before the button is redrawn. Init has to come before
 * ResetBoost, because the icon's two looks are both built from the stored name.
 */
#include "game/player/abilities/InventoryBoostControl.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/battle/BattleEquip.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/map/ControlMap2D.h"
#include "game/offers/Offers.h"
#include "game/profile/BoostItems.h"
#include "game/profile/Boosts.h"

SP_REGISTER_COMPONENT(InventoryBoostControl, "InventoryBoostControl",
                      engine::Field("boostItem", &InventoryBoostControl::boostItem),
                      engine::Field("iconX", &InventoryBoostControl::iconX),
                      engine::Field("icon", &InventoryBoostControl::icon),
                      engine::Field("iconInfinity", &InventoryBoostControl::iconInfinity),
                      engine::Field("numlbBoost", &InventoryBoostControl::numlbBoost),
                      engine::Field("lbTimeTrial", &InventoryBoostControl::lbTimeTrial),
                      engine::Field("battleEquip", &InventoryBoostControl::battleEquip));

namespace {

// The shop's colours of an empty count and of an owned boost (GuiPayment.colorEmpty and
// colorHaveBoost).
const engine::Color kColorEmpty(0.6f, 0.6f, 0.6f, 1.0f);
const engine::Color kColorHaveBoost(1.0f, 1.0f, 1.0f, 1.0f);

// Accepts null, so callers can pass an unassigned reference's Get() straight in.
void Show(engine::Component* c, bool shown)
{
    if (c)
        c->gameObject()->SetActive(shown);
}

int32_t Key(BoostItems boost)
{
    return static_cast<int32_t>(boost);
}

} // namespace

InventoryBoostControl::InventoryBoostControl()
{
    // The cell's own button reaches it by name.
    RegisterMessage<InventoryBoostControl>("InventoryClick", &InventoryBoostControl::InventoryClick);
}

bool InventoryBoostControl::IsPermanent(BoostItems boost)
{
    return boost == BoostItems::NoLimitBullet || boost == BoostItems::NeverReload || boost == BoostItems::DoubleGold ||
           boost == BoostItems::NeverRepair;
}

// Negative input is clamped to zero, so a trial that has just run out reads as zero time. The
// seconds are scaled to ticks because TimeToStringFull is given ticks: 90 becomes 90 *
// TicksPerSecond.
std::string InventoryBoostControl::FormatTrialTime(int64_t secondsLeft)
{
    // The game's own countdown text, as every other timer reads: days once a day is left.
    return KUtil::TimeToStringFull(std::max<int64_t>(secondsLeft, 0) * engine::TimeSpan::TicksPerSecond);
}

// Must see the sprite in its enabled look. If it ran after ResetBoost had set the "_disable" name,
// that suffix would become part of iconName and be added a second time.
void InventoryBoostControl::Init()
{
    if (engine::UISprite* sprite = icon.Get())
        iconName = sprite->spriteName();
}

void InventoryBoostControl::InventoryClick()
{
    if (BattleEquip* equip = battleEquip.Get())
        equip->UpdateBoost(boostItem);
}

// Tells whether the profile holds a trial entry for this boost, and doesn't compare its end with
// the clock. An entry whose end has passed still gives true, which is how FrameUpdate gets to
// expire it. endTicks is written only when the result is true.
bool InventoryBoostControl::TrialRunning(int64_t& endTicks) const
{
    KSystem* system = KSystem::instance();
    if (!system)
        return false;
    auto it = system->userData.inventoryBoostItemTrialTime.find(Key(boostItem));
    if (it == system->userData.inventoryBoostItemTrialTime.end())
        return false;
    endTicks = it->second;
    return true;
}

// Starts from the empty state, a "0" count and no countdown, then overlays what the profile holds.
// With no KSystem or no inventory entry the button stays in that empty state. The order matters:
// the trial step comes last and overrides the marks chosen before it.
void InventoryBoostControl::ResetBoost()
{
    KSystem* system = KSystem::instance();
    Show(lbTimeTrial.Get(), false);
    if (engine::UILabel* count = numlbBoost.Get())
        count->text("0");
    if (system) {
        auto owned = system->userData.inventoryBoostItem.find(Key(boostItem));
        if (owned != system->userData.inventoryBoostItem.end()) {
            const int32_t number = owned->second;
            if (engine::UILabel* count = numlbBoost.Get())
                count->text(std::to_string(number));
            Show(iconInfinity.Get(), false);
            // A permanent boost shows the infinity mark in place of a count. With number 1 the
            // mark is shown and the count hidden; with number 0 the count label comes back,
            // carrying the value of GetTimeOfTrialBoost.
            if (IsPermanent(boostItem)) {
                Show(iconX.Get(), false);
                Show(numlbBoost.Get(), false);
                Show(iconInfinity.Get(), true);
                if (number < 1) {
                    if (engine::UILabel* count = numlbBoost.Get())
                        count->text(std::to_string(GetTimeOfTrialBoost(*system, boostItem)));
                    Show(iconX.Get(), true);
                    Show(numlbBoost.Get(), true);
                    Show(iconInfinity.Get(), false);
                } else if (engine::UISprite* mark = iconInfinity.Get()) {
                    mark->color(kColorHaveBoost);
                }
            }
            GetValueBoostItemToTracker(*system, boostItem, "A1", number);
            int64_t end = 0;
            // During a trial the countdown takes the place of the infinity mark, the x and the
            // count. The count label is only hidden, so its text still decides the icon's look
            // below.
            if (TrialRunning(end)) {
                Show(iconInfinity.Get(), false);
                Show(lbTimeTrial.Get(), true);
                Show(iconX.Get(), false);
                Show(numlbBoost.Get(), false);
            }
        }
    }
    engine::UILabel* count = numlbBoost.Get();
    // The label's text serves as the state here: "0" means empty, whether it is the default or was
    // written from the profile. A change to the number's format must keep this comparison working.
    // A missing label also counts as empty.
    const bool empty = !count || count->text() == "0";
    if (engine::UISprite* sprite = icon.Get())
        sprite->spriteName(empty ? iconName + "_disable" : iconName);
    if (count)
        count->color(empty ? kColorEmpty : kColorHaveBoost);
}

// Switches on a permanent boost without a press, when it is owned or GetTimeOfTrialBoost gives at
// least 1. Other boosts are spent by count and are left to the player's choice.
void InventoryBoostControl::CheckIfUsedAsDefault()
{
    KSystem* system = KSystem::instance();
    if (!system || !IsPermanent(boostItem))
        return;
    auto owned = system->userData.inventoryBoostItem.find(Key(boostItem));
    if (owned == system->userData.inventoryBoostItem.end())
        return;
    GetValueBoostItemToTracker(*system, boostItem, "A2", owned->second);
    if (owned->second >= 1 || GetTimeOfTrialBoost(*system, boostItem) >= 1) {
        // IsPermanent has already ruled out None, so the key is one of four real boosts when it is
        // used as an index.
        system->curBoostItemUsed[static_cast<size_t>(Key(boostItem))] = true;
        InventoryClick();
    }
}

void InventoryBoostControl::FrameUpdate()
{
    int64_t end = 0;
    if (!TrialRunning(end))
        return;
    const int64_t now = engine::Clock::Now().Ticks();
    // An end equal to now counts as expired. The integer division drops the part second, so 1.9
    // seconds left is shown as 1.
    if (end > now) {
        if (engine::UILabel* label = lbTimeTrial.Get())
            label->text(FormatTrialTime((end - now) / engine::TimeSpan::TicksPerSecond));
        return;
    }
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // The trial reason has to be read before EndBoostItemTrial is called on the same profile data.
    if (boostItem == BoostItems::NeverReload) {
        auto reason = system->userData.inventoryBoostItemTrialReason.find(Key(boostItem));
        if (reason != system->userData.inventoryBoostItemTrialReason.end() && reason->second == 2)
            if (ControlMap2D* map = engine::FindObjectOfType<ControlMap2D>(false))
                map->RemoveNoReloadTrialIcon();
    }
    EndBoostItemTrial(*system, boostItem, "");
    // None is kept from being used as an index into curBoostItemUsed.
    if (boostItem != BoostItems::None)
        system->curBoostItemUsed[static_cast<size_t>(Key(boostItem))] = false;
    if (BattleEquip* equip = battleEquip.Get())
        equip->UnHighlightBoost(boostItem);
    // Redraws last, so that the button reflects the profile after the trial was ended.
    ResetBoost();
}

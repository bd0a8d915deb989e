#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

// One reward shown by the box opening: its kind (an event reward kind), amount and item.
struct OpenBoxReward
{
    int32_t id = 0;
    int32_t type = 0;
    int32_t number = 0;
    int32_t itemId = 0;
    int32_t itemValue = 0;
};

// The gacha box opening: the closed box shakes and bursts open, then its rewards come out one at a
// time, each claimed with a tap; after the last the screen shrinks away and calls its caller back.
// The callers grant and save the rewards before the show starts: the show only presents them, so
// leaving the app during it loses nothing.
class OpenBoxScreen : public engine::Component
{
public:
    OpenBoxScreen();

    std::vector<OpenBoxReward> curRewards;
    int32_t curRewardIndex = 0;
    bool claimEnabled = false;
    bool isShowing = false;

    // Starts the show. With no reward the done call-back runs at once.
    void StartOpenBox(std::vector<OpenBoxReward> rewards, std::function<void()> done);
    // The reward now shown; null past the end.
    const OpenBoxReward* ShowItem() const;
    void ShowClaimBtn() { claimEnabled = isShowing && ShowItem() != nullptr; }
    void OnBtnClaim();
    void DoneOpenBoxScreen();

private:
    engine::Routine DoneOpenBoxScreenDelay(float delay);
    std::function<void()> callback;
};

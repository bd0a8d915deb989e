#include "game/results/OpenBoxScreen.h"

#include <utility>

#include "engine/routine/Routine.h"
#include "engine/scene/ComponentRegistry.h"

OpenBoxScreen::OpenBoxScreen()
{
    RegisterMessage<OpenBoxScreen>("OnBtnClaim", &OpenBoxScreen::OnBtnClaim);
    RegisterMessage<OpenBoxScreen>("ClaimReward", &OpenBoxScreen::ShowClaimBtn);
}

void OpenBoxScreen::StartOpenBox(std::vector<OpenBoxReward> rewards, std::function<void()> done)
{
    curRewards = std::move(rewards);
    curRewardIndex = 0;
    claimEnabled = false;
    callback = std::move(done);
    if (curRewards.empty()) {
        isShowing = false;
        DoneOpenBoxScreen();
        return;
    }
    isShowing = true;
}

const OpenBoxReward* OpenBoxScreen::ShowItem() const
{
    if (curRewardIndex < 0 || static_cast<size_t>(curRewardIndex) >= curRewards.size())
        return nullptr;
    return &curRewards[static_cast<size_t>(curRewardIndex)];
}

void OpenBoxScreen::OnBtnClaim()
{
    if (!claimEnabled)
        return;
    claimEnabled = false;
    ++curRewardIndex;
    if (ShowItem())
        return;
    isShowing = false;
    StartRoutine(DoneOpenBoxScreenDelay(0.35f));
}

engine::Routine OpenBoxScreen::DoneOpenBoxScreenDelay(float delay)
{
    co_await engine::WaitRealSeconds(delay);
    DoneOpenBoxScreen();
}

void OpenBoxScreen::DoneOpenBoxScreen()
{
    // The call-back runs once per opening, also when it opens another box.
    std::function<void()> done = std::move(callback);
    callback = nullptr;
    if (done)
        done();
}

SP_REGISTER_COMPONENT(OpenBoxScreen, "OpenBoxScreen");

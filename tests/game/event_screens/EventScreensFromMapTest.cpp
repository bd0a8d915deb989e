// The three event screens opened from the real world map's event buttons while the local peer's
// live settings run the shipped event: the box event's crates, the rank event's ladder (the same
// event defined as a rank event) and the boss challenge's ladder. Each claim pays once and is in
// the store when its tap returns.
#include <gtest/gtest.h>

#include "engine/random/Random.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "game/event_screens/FrankensteinEvent.h"
#include "game/event_screens/HalloweenEvent.h"
#include "game/event_screens/StPatrickEvent.h"
#include "game/events/EventRewardCells.h"
#include "game/ui/DialogNotEnoughController.h"
#include "tests/game/event_screens/LiveEventMap.h"

namespace {

using L = LazyEventController;

engine::GameObject* Child(engine::Component* root, const char* path)
{
    engine::Transform* found = root ? root->transform()->Find(path) : nullptr;
    return found ? found->gameObject() : nullptr;
}

class EventScreensFromMap : public LiveEventMap
{
protected:
    ~EventScreensFromMap() override { engine::Random::Current().script().Clear(); }
    void Draws(std::vector<double> values) { engine::Random::Current().Script(std::move(values)); }
};

} // namespace

TEST_F(EventScreensFromMap, ABoxOpeningIsPaidGrantedAndSavedInItsTapAndTheRevealOnlyShowsIt)
{
    BootWithLiveEvent();
    ASSERT_EQ(EventStatics::Form, 1);
    ASSERT_TRUE(engine::UICamera::Tap(map->eventBtn->gameObject()));
    HalloweenEvent* box = HalloweenEvent::Get();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->goContent->activeInHierarchy());
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_EVENT);

    // The shipped crates: silver 100 tokens, a big win every 5th opening; golden 500 tokens and no
    // big-win loop (-1), so no bar and a plain count.
    EXPECT_EQ(box->lbprogressSilver->text(), "0/5");
    EXPECT_TRUE(box->progressSilver->gameObject()->activeSelf());
    EXPECT_EQ(box->lbprogressGolden->text(), "0");
    EXPECT_FALSE(box->progressGolden->gameObject()->activeSelf());
    EXPECT_EQ(box->lbSilverPrice->text(), "100");

    system->userData.lazyEventTokens = 700;
    const int32_t cash = system->userData.gameMoney;
    // Silver, free player, first opening: only the cash kind is won, its first share (500).
    Draws({0, 0, 99, 99, 99, 99, 99, 99, 99, 99, /*amount*/ 0, /*shuffle*/ 0});
    ASSERT_TRUE(engine::UICamera::Tap(Child(box, "Content/Main/Silver/BtnOpen")));
    EXPECT_EQ(system->userData.lazyEventTokens, 600);
    EXPECT_EQ(system->userData.gameMoney - cash, 500);
    EXPECT_EQ(box->lbprogressSilver->text(), "1/5");
    {
        // Leaving the game now, during the bar's run, keeps the payment and the reward alike.
        const UserData stored = Reloaded();
        EXPECT_EQ(stored.lazyEventTokens, 600);
        EXPECT_EQ(stored.gameMoney - cash, 500);
        EXPECT_EQ(stored.SilverBoxOpened, 1);
    }
    // Busy: a second crate, the rules and closing are refused while the opening runs.
    box->BuySilverBox();
    box->Hide();
    EXPECT_EQ(system->userData.lazyEventTokens, 600);
    EXPECT_TRUE(box->goContent->activeInHierarchy());

    ASSERT_TRUE(StepUntil([box] { return box->claimEnabled; }, 900));
    EXPECT_EQ(box->state, HalloweenEvent::State::Reiceve);
    EXPECT_TRUE(box->rewardItems[0]->activeSelf()); // the cash picture
    // Two taps on the one reward: the reveal ends, nothing more is paid.
    box->OnBtnClaim();
    box->OnBtnClaim();
    ASSERT_TRUE(StepUntil([box] { return box->state == HalloweenEvent::State::ExChange; }, 120));
    EXPECT_EQ(system->userData.gameMoney - cash, 500);
    EXPECT_FALSE(box->goGetReward->activeSelf());

    // The golden crate has no loop (-1): its reveal starts at once, its count stays plain, and
    // every opening rolls with the big-win shares: cash 8000 and gold 25 (always won).
    const int32_t gold = system->userData.payMoney;
    Draws({0, 0, 0, 0, 99, 99, 99, 99, /*amounts*/ 0, 0, /*shuffle*/ 0, 0});
    box->BuyGoldenBox();
    EXPECT_EQ(system->userData.lazyEventTokens, 100);
    EXPECT_EQ(system->userData.gameMoney - cash, 8500);
    EXPECT_EQ(system->userData.payMoney - gold, 25);
    EXPECT_EQ(box->lbprogressGolden->text(), "1");
    EXPECT_EQ(box->state, HalloweenEvent::State::Reiceve);
    ASSERT_EQ(box->curRewards.size(), 2u);
    for (int shown = 0; shown < 2; ++shown) {
        ASSERT_TRUE(StepUntil([box] { return box->claimEnabled; }, 900)) << shown;
        box->OnBtnClaim();
    }
    ASSERT_TRUE(StepUntil([box] { return box->state == HalloweenEvent::State::ExChange; }, 120));
    EXPECT_EQ(system->userData.payMoney - gold, 25);

    // The back key closes the screen and gives the map back.
    BackKey();
    EXPECT_FALSE(box->goContent->activeInHierarchy());
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_NONE);

    // Opened again: too few tokens open the not-enough dialog for event tokens; nothing is spent
    // or opened.
    map->OpenHalloweenEvent();
    ASSERT_TRUE(box->goContent->activeInHierarchy());
    system->userData.lazyEventTokens = 99;
    const size_t asked = DialogNotEnoughController::requests.size();
    box->BuySilverBox();
    ASSERT_EQ(DialogNotEnoughController::requests.size(), asked + 1);
    EXPECT_EQ(DialogNotEnoughController::requests.back().type, DialogNotEnoughController::eTypeMoney::Pumpkin);
    EXPECT_EQ(system->userData.lazyEventTokens, 99);
    EXPECT_EQ(system->userData.SilverBoxOpened, 1);
    EXPECT_EQ(box->state, HalloweenEvent::State::ExChange);
}

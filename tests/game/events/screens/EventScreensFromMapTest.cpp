// The three event screens opened from the real world map's event buttons while the local peer's
// live settings run the shipped event: the box event's crates, the rank event's ladder (the same
// event defined as a rank event) and the boss challenge's ladder. Each claim pays once and is in
// the store when its tap returns.
#include <algorithm>
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "engine/time/Clock.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "game/battle/BattleEquip.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigHandSkin.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/shop/ItemGloveDetail.h"
#include "game/events/screens/EventScreenParts.h"
#include "game/events/screens/FrankensteinEvent.h"
#include "game/events/screens/HalloweenEvent.h"
#include "game/events/screens/StPatrickEvent.h"
#include "game/events/EventRewardCells.h"
#include "game/map/Missions.h"
#include "game/profile/Unlocks.h"
#include "game/server/ServerClock.h"
#include "game/server/downloads/BundleUtil.h"
#include "game/server/ServerConfigManager.h"
#include "game/ui/DialogNotEnoughController.h"
#include "tests/game/events/screens/LiveEventMap.h"
#include "tests/game/map/TapsPast.h"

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
    EXPECT_EQ(TapsPast(*box->gameObject()), std::vector<std::string>{}) << "the map under it takes none";

    // The shipped crates: silver 100 tokens, a big win every 5th opening; golden 500 tokens and no
    // big-win loop (-1), so neither a bar nor a count under it.
    EXPECT_EQ(box->lbprogressSilver->text(), "0/5");
    EXPECT_TRUE(box->progressSilver->gameObject()->activeSelf());
    EXPECT_TRUE(box->lbprogressSilver->gameObject()->activeInHierarchy());
    EXPECT_EQ(box->lbprogressGolden->text(), "0");
    EXPECT_FALSE(box->progressGolden->gameObject()->activeSelf());
    EXPECT_FALSE(box->lbprogressGolden->gameObject()->activeInHierarchy());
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

    // The golden crate's loop of -1 counts no openings: its reveal starts at once, its count stays
    // plain, and no opening rolls with the big-win shares: these draws win the plain shares' cash
    // 3000 and gold 10 (the big-win shares would give 8000 and 25).
    // Nor does its description count openings to a big win; the silver crate's does.
    EXPECT_EQ(box->lbGoldenDes->text(), "");
    EXPECT_NE(box->lbSilverDes->text().find("Every " + std::to_string(HalloweenEvent::MAX_TIME_OPEN_SILVER_BOX) + " "),
              std::string::npos)
        << box->lbSilverDes->text();
    EXPECT_GT(HalloweenEvent::MAX_TIME_OPEN_SILVER_BOX, 0);
    const int32_t gold = system->userData.payMoney;
    Draws({0, 0, 0, 0, 99, 99, 99, 99, /*amounts*/ 0, 0, /*shuffle*/ 0, 0});
    box->BuyGoldenBox();
    EXPECT_EQ(system->userData.lazyEventTokens, 100);
    EXPECT_EQ(system->userData.gameMoney - cash, 3500);
    EXPECT_EQ(system->userData.payMoney - gold, 10);
    EXPECT_EQ(box->lbprogressGolden->text(), "1");
    EXPECT_EQ(box->state, HalloweenEvent::State::Reiceve);
    ASSERT_EQ(box->curRewards.size(), 2u);
    for (int shown = 0; shown < 2; ++shown) {
        ASSERT_TRUE(StepUntil([box] { return box->claimEnabled; }, 900)) << shown;
        box->OnBtnClaim();
    }
    ASSERT_TRUE(StepUntil([box] { return box->state == HalloweenEvent::State::ExChange; }, 120));
    EXPECT_EQ(system->userData.payMoney - gold, 10);

    // The time left: a month of the server's window in green; three days or less in red.
    EXPECT_EQ(box->lbEventTime->color(), engine::Color::green());
    const engine::DateTime end = EventServerWindow::endSpecEvent;
    const int64_t now = ServerClock::ServerWallClockNow().Ticks();
    EventServerWindow::endSpecEvent = engine::DateTime(now + 3 * engine::TimeSpan::TicksPerDay);
    event_screens::ShowEventTime(box->lbEventTime.Get());
    EXPECT_EQ(box->lbEventTime->color(), engine::Color::red());
    EventServerWindow::endSpecEvent =
        engine::DateTime(now + 3 * engine::TimeSpan::TicksPerDay + 2 * engine::TimeSpan::TicksPerSecond);
    event_screens::ShowEventTime(box->lbEventTime.Get());
    EXPECT_EQ(box->lbEventTime->color(), engine::Color::green());
    EventServerWindow::endSpecEvent = end;

    // The back key closes the screen and gives the map back.
    PressBack();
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

TEST_F(EventScreensFromMap, TheRankLadderPaysEachReachedRankOnceAndOpensTheTopThreeOnlyToAPayingPlayer)
{
    BootWithLiveEvent();
    RedefineAsForm(2);
    ASSERT_TRUE(L::isValidEventTimeAndDownloadDone());
    // Ranks 7..4 need 100, 600, 1500 and 3000 tokens; the top three 5000, 7000 and 9000.
    system->userData.lazyEventTokens = 3200;
    EXPECT_EQ(L::NumOfRewardAvailable(), 4);
    EXPECT_EQ(L::numberTokenToUnlockSecretMode(), 3000);

    ASSERT_TRUE(engine::UICamera::Tap(map->eventBtn->gameObject()));
    StPatrickEvent* screen = StPatrickEvent::Get();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->goContent->activeInHierarchy());
    // The shipped event's bundle names it.
    EXPECT_EQ(screen->lbEventName->text(), "HALLOWEEN EVENT");
    ASSERT_EQ(screen->cells.size(), 7u);
    Step(2);
    EXPECT_EQ(TapsPast(*screen->gameObject()), std::vector<std::string>{}) << "the map under it takes none";
    for (size_t i = 0; i < 3; ++i)
        EXPECT_FALSE(screen->cells[i]->gameObject()->activeSelf()) << "top rank " << i + 1;
    EventRankItem* rank4 = screen->cells[3].Get();
    EXPECT_EQ(rank4->btnClaim->normalSprite(), "btn_green");

    // Each row lays out its own rewards: rank 4 its 50 gold and infinite bullets, rank 5 its
    // 100 gold and the paid skin (reward 20301: gun 3's skin 1), whose icon's tap opens the skin's
    // details on the screen.
    const auto slot = [](EventRankItem* row, int32_t index) { return row->rewards.at(index).Get(); };
    const auto amount = [](engine::GameObject* at) {
        return at->transform()->Find("Number")->gameObject()->GetComponent<engine::UILabel>()->text();
    };
    ASSERT_EQ(rank4->rewards.size(), static_cast<size_t>(EventRankItem::SLOT_COUNT));
    EXPECT_TRUE(slot(rank4, EventRankItem::REWARD_GOLD)->activeSelf());
    EXPECT_EQ(amount(slot(rank4, EventRankItem::REWARD_GOLD)), "50");
    EXPECT_TRUE(slot(rank4, EventRankItem::REWARD_INFINITYBULLET)->activeSelf());
    EXPECT_FALSE(slot(rank4, EventRankItem::REWARD_CASH)->activeSelf());
    EventRankItem* rank5 = screen->cells[4].Get();
    EXPECT_EQ(amount(slot(rank5, EventRankItem::REWARD_GOLD)), "100");
    engine::GameObject* skinSlot = slot(rank5, EventRankItem::REWARD_AS50_PATRICK);
    ASSERT_TRUE(skinSlot->activeSelf());
    EventSkinInfo* skin = skinSlot->transform()->Find("SkinInfo")->gameObject()->GetComponent<EventSkinInfo>();
    EXPECT_EQ(skin->GunID, 3);
    EXPECT_EQ(skin->SkinIndex, 1);
    // The skin's and the glove's pictures fill their slots, whatever size their atlas holds them
    // at: inside the slot's width and the row's height (90), and more than half the slot across
    // or most of the row up.
    const auto drawn = [](engine::GameObject* at) {
        engine::Transform* icon = at->transform()->Find("Icon");
        const engine::UISprite* sprite = icon->gameObject()->GetComponent<engine::UISprite>();
        const float scale = icon->localScale().x;
        return std::pair<float, float>(static_cast<float>(sprite->width()) * scale,
                                       static_cast<float>(sprite->height()) * scale);
    };
    const auto [skinWidth, skinHeight] = drawn(skinSlot);
    EXPECT_LE(skinWidth, static_cast<float>(EventRankItem::SIZE_AS50_PATRICK));
    EXPECT_LE(skinHeight, 90.0f);
    EXPECT_TRUE(skinWidth > EventRankItem::SIZE_AS50_PATRICK / 2.0f || skinHeight > 60.0f)
        << skinWidth << " x " << skinHeight;
    EXPECT_FALSE(screen->goSkinDetail->activeSelf());
    ASSERT_TRUE(engine::UICamera::Tap(skinSlot->transform()->Find("Icon")->gameObject()));
    EXPECT_TRUE(screen->goSkinDetail->activeSelf());
    const auto text = [](engine::GameObject* panel, const char* path) {
        return panel->transform()->Find(path)->gameObject()->GetComponent<engine::UILabel>()->text();
    };
    ConfigManager& config = ConfigManager::instance();
    const WeaponSkinRecord* as50 = config.configItemSkin()->FindSkinRecord(
        config.configItem()->GetConfigByID(3)->picName, 1);
    ASSERT_NE(as50, nullptr);
    EXPECT_EQ(text(screen->goSkinDetail.Get(), "Title"), KUtil::GetString(as50->nameID));
    ASSERT_TRUE(engine::UICamera::Tap(screen->goSkinDetail->transform()->Find("BtnClose")->gameObject()));
    EXPECT_FALSE(screen->goSkinDetail->activeSelf());
    // Rank 7's glove (reward 30100: glove 1) opens the glove's details, whose X shuts them.
    engine::GameObject* gloveSlot = slot(screen->cells[6].Get(), EventRankItem::REWARD_GLOVE);
    ASSERT_TRUE(gloveSlot->activeSelf());
    // (The glove's picture comes in its own bundle.)
    EXPECT_TRUE(StepUntil([&] { return drawn(gloveSlot).first > EventRankItem::SIZE_GLOVE / 2.0f ||
                                       drawn(gloveSlot).second > 60.0f; }));
    const auto [gloveWidth, gloveHeight] = drawn(gloveSlot);
    EXPECT_LE(gloveWidth, static_cast<float>(EventRankItem::SIZE_GLOVE));
    EXPECT_LE(gloveHeight, 90.0f);
    EXPECT_TRUE(gloveWidth > EventRankItem::SIZE_GLOVE / 2.0f || gloveHeight > 60.0f)
        << gloveWidth << " x " << gloveHeight;
    ASSERT_NE(screen->glovedetail.Get(), nullptr);
    engine::GameObject* gloveDetail = screen->glovedetail->gameObject();
    EXPECT_FALSE(gloveDetail->activeSelf());
    ASSERT_TRUE(engine::UICamera::Tap(gloveSlot->transform()->Find("Icon")->gameObject()));
    EXPECT_TRUE(gloveDetail->activeSelf());
    EXPECT_EQ(text(gloveDetail, "Name"),
              KUtil::GetString(config.configHandSkin()->GetIDSkinRecords(1)->nameID));
    ASSERT_TRUE(engine::UICamera::Tap(gloveDetail->transform()->Find("BtnClose")->gameObject()));
    EXPECT_FALSE(gloveDetail->activeSelf());

    // Rank 4 pays 50 gold; two taps pay once, the tokens stay, and the claim is in the store.
    const int32_t gold = system->userData.payMoney;
    ASSERT_TRUE(engine::UICamera::Tap(rank4->btnClaim->gameObject()));
    rank4->OnClaimClick();
    EXPECT_EQ(system->userData.payMoney - gold, 50);
    EXPECT_EQ(system->userData.lazyEventTokens, 3200);
    EXPECT_EQ(system->userData.claimRankRewardEvent2, std::vector<int32_t>{4});
    EXPECT_TRUE(rank4->claimed->activeSelf());
    EXPECT_EQ(Reloaded().claimRankRewardEvent2, std::vector<int32_t>{4});
    // A free player's top three stay closed: rank 3's row pays nothing even when its tap comes.
    system->userData.lazyEventTokens = 5000;
    EXPECT_FALSE(L::IsUnlockTop3Rank());
    EXPECT_EQ(L::NumOfRewardAvailable(), 3);
    screen->cells[2]->OnClaimClick();
    EXPECT_EQ(system->userData.claimRankRewardEvent2, std::vector<int32_t>{4});

    // The rows as the screen's first frame draws them: each shown row a cell's height (96) below
    // the one before it, from the top, and the top three hidden unless `topThree`.
    const auto rowsAsDrawn = [&](bool topThree) {
        float y = 0.0f;
        for (size_t i = 0; i < screen->cells.size(); ++i) {
            engine::GameObject* row = screen->cells[i]->gameObject();
            const bool shown = i >= 3 || topThree;
            EXPECT_EQ(row->activeSelf(), shown) << "rank " << i + 1;
            if (!shown)
                continue;
            EXPECT_FLOAT_EQ(row->transform()->localPosition().y, y) << "rank " << i + 1;
            y -= 96.0f;
        }
    };
    // Shown again to the free player, the rows stand in place at once.
    PressBack();
    map->OpenHalloweenEvent();
    ASSERT_TRUE(screen->goContent->activeInHierarchy());
    rowsAsDrawn(false);

    // A paying player who claimed rank 4: shown again, the top three come up, above rank 4 from
    // the first frame on, and rank 3 pays.
    system->userData.isLazyEventPaidUser = true;
    PressBack();
    EXPECT_FALSE(screen->goContent->activeInHierarchy());
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_NONE);
    map->OpenHalloweenEvent();
    ASSERT_TRUE(screen->goContent->activeInHierarchy());
    rowsAsDrawn(true);
    Step(2);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(screen->cells[i]->gameObject()->activeSelf()) << "top rank " << i + 1;
    EXPECT_EQ(L::NumOfRewardAvailable(), 4); // ranks 3, 5, 6, 7
    const int32_t cash = system->userData.gameMoney;
    screen->cells[2]->OnClaimClick(); // 5000 cash and 3 damage boosts
    EXPECT_EQ(system->userData.gameMoney - cash, 5000);
    // Rank 2 needs 7000: its claim sends the player to the token packs and pays nothing.
    screen->cells[1]->OnClaimClick();
    EXPECT_EQ(system->userData.claimRankRewardEvent2, (std::vector<int32_t>{4, 3}));
    EXPECT_EQ(system->userData.gameMoney - cash, 5000);
}

TEST_F(EventScreensFromMap, TheBossLadderClaimsAReachedRowOnceAndStartsABossBattle)
{
    BootWithLiveEvent();
    ASSERT_TRUE(EventStatics::EVENT_BOSS_CHALLENGE);
    ASSERT_TRUE(engine::UICamera::Tap(map->bossChallengeBtn->gameObject()));
    FrankensteinEvent* screen = FrankensteinEvent::Get();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->goContent->activeInHierarchy());
    EXPECT_NE(system->userData.frankensteinBattelId, 0);
    EXPECT_EQ(TapsPast(*screen->gameObject()), std::vector<std::string>{}) << "the map under it takes none";
    // The map's popups wait while it is open (a comeback reward's box once opened behind it).
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_EVENT);
    // No developer widgets without the developer flag.
    EXPECT_FALSE(screen->btnCheat->activeSelf());
    EXPECT_FALSE(screen->btnCheatNextBattle->activeSelf());
    // The shipped ladder: 10, 30, 60 and 100 points (the last the event's glove), four cells
    // across 955.
    ASSERT_EQ(screen->cells.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(screen->cells[i]->transform()->localPosition().x, 955.0f / 4.0f * static_cast<float>(i + 1));
    // The glove's picture fills its 150-wide panel, on the panel's middle as the other rewards'
    // icons stand on theirs.
    {
        FrankensteinRewardItem* glove = screen->cells[3].Get();
        ASSERT_TRUE(glove->itemBG1->gameObject()->activeSelf());
        const engine::UISprite* icon = glove->itemIcon.Get();
        const auto drawnSize = [icon] {
            return static_cast<float>(std::max(icon->width(), icon->height())) * icon->transform()->localScale().x;
        };
        // (The glove's picture comes in its own bundle.)
        EXPECT_TRUE(StepUntil([&] { return drawnSize() > 100.0f; }));
        const float size = drawnSize();
        EXPECT_GT(size, 100.0f);
        EXPECT_LE(size, 150.0f);
        const engine::Vector3 at =
            glove->transform()->InverseTransformPoint(icon->transform()->position());
        const engine::Vector3 other = screen->cells[0]->transform()->InverseTransformPoint(
            screen->cells[0]->itemIcon->transform()->position());
        EXPECT_NEAR(at.y, other.y, 0.5f);
        EXPECT_NEAR(at.x, 0.0f, 0.5f);
    }
    // No score yet: no bar.
    EXPECT_FALSE(screen->scoreProgress->foregroundWidget->gameObject()->activeSelf());

    // 45 points: two steps of four done, the third half filled (30 to 60).
    system->userData.lazyEventFrankensteinScore = 45;
    screen->UpdateScoreProgress();
    EXPECT_TRUE(screen->scoreProgress->foregroundWidget->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(screen->scoreProgress->value(), 0.625f);

    // Rank 1 (2000 cash) is reached: two taps pay once, and the claim is in the store.
    const int32_t cash = system->userData.gameMoney;
    FrankensteinRewardItem* first = screen->cells[0].Get();
    ASSERT_TRUE(engine::UICamera::Tap(first->gameObject()));
    first->ClaimReward();
    EXPECT_EQ(system->userData.gameMoney - cash, 2000);
    EXPECT_EQ(system->userData.claimRewardFrankensteinEvent, std::vector<int32_t>{1});
    EXPECT_TRUE(first->goCheck->activeSelf());
    EXPECT_EQ(Reloaded().claimRewardFrankensteinEvent, std::vector<int32_t>{1});
    // Rank 3 needs 60: its tap pays nothing.
    screen->cells[2]->ClaimReward();
    EXPECT_EQ(system->userData.claimRewardFrankensteinEvent, std::vector<int32_t>{1});
    // The glove at 100 points: granted once, a second tap only shows its info; the bar is full.
    system->userData.lazyEventFrankensteinScore = 100;
    screen->UpdateScoreProgress();
    EXPECT_FLOAT_EQ(screen->scoreProgress->value(), 1.0f);
    ASSERT_FALSE(IsOwnGlove(*system, EventStatics::eventGlove));
    screen->cells[3]->ClaimReward();
    screen->cells[3]->ClaimReward();
    EXPECT_TRUE(IsOwnGlove(*system, EventStatics::eventGlove));
    EXPECT_EQ(system->userData.claimRewardFrankensteinEvent, (std::vector<int32_t>{1, 4}));
    // The glove's info stands over the ladder (it once opened behind it, unseen, and came up over
    // the next screen): a tap on the start button under it stays with the info, whose OK closes it.
    engine::GameObject* gloveInfo = gui->guiHandSkinInfo.Get();
    ASSERT_NE(gloveInfo, nullptr);
    Step(12);
    engine::GameObject* under = engine::UICamera::RaycastAll(
        engine::UICamera::ScreenPointOf(*Child(screen, "Content/BtnStart")));
    EXPECT_TRUE(under && under->transform()->IsChildOf(gloveInfo->transform()))
        << (under ? under->name() : "nothing");
    // The back key closes the info, not the ladder under it (which once closed and left the info
    // standing over the map); shown again, its OK closes it too.
    engine::GameObject* dialog = gloveInfo->transform()->Find("Dialog")->gameObject();
    PressBack();
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_TRUE(screen->goContent->activeInHierarchy());
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_EVENT);
    screen->cells[3]->ClaimReward();
    Step(12);
    ASSERT_TRUE(dialog->activeSelf());
    engine::Transform* ok = gloveInfo->transform()->Find("Dialog/BtnOK");
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(engine::UICamera::Tap(ok->gameObject()));
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_TRUE(screen->goContent->activeInHierarchy());

    // The start button: the screen closes, the boss battle is the mission, the equip screen opens.
    ASSERT_TRUE(engine::UICamera::Tap(Child(screen, "Content/BtnStart")));
    EXPECT_FALSE(screen->goContent->activeInHierarchy());
    EXPECT_NE(system->subMapState(), SubMapState::MAP_STATE_EVENT) << "the challenge gave its sub-screen back";
    EXPECT_EQ(system->missiontype, MissionType::Frankenstein);
    ASSERT_NE(GetConfigByID(*system, 0, MissionType::None), nullptr);
}

TEST_F(EventScreensFromMap, AnEventWithoutABossChallengeKeepsItsBossButtonHiddenAndItsTapStartsNoBattle)
{
    BootWithLiveEvent();
    // The battle pass the content server hands out in the shipped one's place: form 4, no boss
    // challenge, so no boss battle either.
    const std::string pass = engine::Resources::LoadText("Server/EventDefinitions/spring2027/eventConfigs").value_or("");
    ASSERT_TRUE(EventStatics::LoadConfigText(pass));
    LazyEventController::UnLoad();
    ASSERT_EQ(EventStatics::Form, 4);
    ASSERT_FALSE(EventStatics::EVENT_BOSS_CHALLENGE);
    ASSERT_TRUE(L::isValidEventTimeAndDownloadDone());
    map->CheckShowBtnEvent();
    engine::GameObject* button = map->bossChallengeBtn->gameObject();
    EXPECT_TRUE(map->eventBtn->gameObject()->activeInHierarchy());
    EXPECT_FALSE(button->activeInHierarchy());

    // A map dialog closes: the dialog stack switches the whole map on again, and the map puts
    // away what its state keeps off: the boss button, the ready event button's download caption
    // and the boost buttons of boosts without trial plays.
    engine::GameObject* dialog = world.CreateObject("Dialog");
    gui->ShowShow(dialog);
    gui->HideHide(dialog);
    EXPECT_TRUE(map->eventBtn->gameObject()->activeInHierarchy());
    EXPECT_FALSE(button->activeInHierarchy());
    engine::GameObject* caption = Child(map->eventBtn.Get(), "Download");
    ASSERT_NE(caption, nullptr);
    EXPECT_FALSE(caption->activeInHierarchy());
    engine::GameObject* boosts = Child(map, "MainMenu/Left/BoostButtons");
    ASSERT_NE(boosts, nullptr);
    ASSERT_EQ(boosts->transform()->childCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(boosts->transform()->GetChild(i)->gameObject()->activeSelf()) << i;

    // Shown all the same, its tap says there is no such event and opens nothing; the next
    // mission is untouched.
    button->transform()->parent()->gameObject()->SetActive(true);
    ASSERT_TRUE(button->activeInHierarchy());
    system->userData.frankensteinBattelId = 0;
    ASSERT_TRUE(engine::UICamera::Tap(button));
    KMessageBox* box = KMessageBox::instance();
    EXPECT_TRUE(box->isShowing);
    EXPECT_EQ(box->shownCaption, KUtil::GetString(5303));
    FrankensteinEvent* screen = FrankensteinEvent::Get();
    EXPECT_TRUE(!screen || !screen->goContent->activeInHierarchy());
    EXPECT_EQ(system->userData.frankensteinBattelId, 0);
    EXPECT_EQ(system->missiontype, MissionType::Normal);
}

TEST_F(EventScreensFromMap, TheBossScreensStartRefusesABattleItsBossTableDoesNotHold)
{
    BootWithLiveEvent();
    ASSERT_TRUE(EventStatics::EVENT_BOSS_CHALLENGE);
    // A battle picked under another boss table (an id no row of the shipped one has).
    system->userData.frankensteinBattelId = 999;
    ASSERT_TRUE(engine::UICamera::Tap(map->bossChallengeBtn->gameObject()));
    FrankensteinEvent* screen = FrankensteinEvent::Get();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->goContent->activeInHierarchy());
    ASSERT_EQ(system->userData.frankensteinBattelId, 999);

    ASSERT_TRUE(engine::UICamera::Tap(Child(screen, "Content/BtnStart")));
    KMessageBox* box = KMessageBox::instance();
    EXPECT_TRUE(box->isShowing);
    EXPECT_EQ(box->shownCaption, KUtil::GetString(5303));
    EXPECT_TRUE(screen->goContent->activeInHierarchy());
    EXPECT_EQ(system->missiontype, MissionType::Normal);
    BattleEquip* equip = engine::FindObjectOfType<BattleEquip>(false);
    EXPECT_TRUE(!equip || !equip->gameObject()->activeInHierarchy()) << "no equip screen for it";
}

// A screen's clock on a standing clock: the label reads the time left by whole seconds, in green
// above three days and red at or below, and is written again as soon as it would read otherwise:
// the next second, the colour, the end passed, or a text someone else wrote on it.
namespace {

// The live event's scenario switching on another event, the rank event stpatrick2027, whose
// definition and own event bundle (with the index that names it) the content server hands out as
// the shipped calendar does.
class RankEventFromMap : public LiveEventMap
{
protected:
    // The game keeps the definition and the bundles it fetched for the rest of its run: this
    // run fetches its own, and leaves none for the next.
    void SetUp() override
    {
        BundleUtil::Clear();
        LiveEventMap::SetUp();
    }
    void TearDown() override
    {
        LiveEventMap::TearDown();
        BundleUtil::Clear();
    }
    std::string ScenarioText() const override
    {
        std::string text = LiveEventMap::ScenarioText();
        // The start-up reply switches on event 19's window instead of 17's.
        const std::string box = "\"key\": 1017";
        const size_t at = text.find(box);
        if (at != std::string::npos)
            text.replace(at, box.size(), "\"key\": 1019");
        text.insert(text.find('{') + 1,
                    R"("bundleFiles": {)"
                    R"("/StaticCDN/1.0.0/gameConst_v2.kxobj": "/StaticCDN/stpatrick2027/gameConst_v2.kxobj",)"
                    R"("/StaticCDN/EventData_v07/BM.data": "/StaticCDN/stpatrick2027/BM.data",)"
                    R"("/StaticCDN/EventData_v07/EventBundles.kxobj": "/StaticCDN/stpatrick2027/EventBundles.kxobj"},)");
        return text;
    }
};

} // namespace

TEST_F(RankEventFromMap, TheScreenIsTitledWithTheRunningEventsOwnName)
{
    BootWithLiveEvent();
    ASSERT_EQ(EventStatics::currentEventCodeName, "stpatrick2027");
    ASSERT_TRUE(engine::UICamera::Tap(map->eventBtn->gameObject()));
    StPatrickEvent* screen = StPatrickEvent::Get();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->goContent->activeInHierarchy());
    EXPECT_EQ(screen->lbEventName->text(), "ST PATRICK'S DAY");
    EXPECT_EQ(screen->lbEventNameInfo->text(), "St Patrick's Day");
}

TEST(EventClock, TheLabelFollowsTheTimeLeftSecondBySecond)
{
    engine::ManualClockSource clock;
    engine::World world(&clock);
    const bool hadServerTime = ServerConfigManager::HaveServerTime;
    const bool wasValid = EventServerWindow::isSpecEventValid;
    const engine::DateTime end = EventServerWindow::endSpecEvent;
    ServerConfigManager::HaveServerTime = false; // the device's clock, which stands
    EventServerWindow::isSpecEventValid = true;
    const int64_t now = ServerClock::ServerWallClockNow().Ticks();
    auto* label = world.CreateObject("Time")->AddComponent<engine::UILabel>();
    event_screens::EventTimeShown shown;
    const auto showWithLeft = [&](int64_t left) {
        EventServerWindow::endSpecEvent = engine::DateTime(now + left);
        event_screens::ShowEventTime(label, shown);
    };
    const auto endsIn = [](const char* time) { return KUtil::FormatComposite(KUtil::GetString(5273), {time}); };
    constexpr int64_t kSecond = engine::TimeSpan::TicksPerSecond, kDay = engine::TimeSpan::TicksPerDay;
    const struct
    {
        int64_t left;
        std::string text;
        bool green;
    } cases[] = {
        {3 * kDay + 2 * kSecond, endsIn("3d 00:00:02"), true},
        {3 * kDay + 2 * kSecond + kSecond / 2, endsIn("3d 00:00:02"), true}, // within the same second
        {3 * kDay + kSecond, endsIn("3d 00:00:01"), true},
        {3 * kDay, endsIn("3d 00:00:00"), false},
        {59 * kSecond, endsIn("00 : 00 : 59"), false},
        {0, endsIn("00 : 00 : 00"), false},
        {-kSecond, "00 : 00", false},
        {59 * kSecond, endsIn("00 : 00 : 59"), false},
    };
    for (const auto& c : cases) {
        showWithLeft(c.left);
        EXPECT_EQ(label->text(), c.text) << c.left;
        EXPECT_EQ(label->color(), c.green ? engine::Color::green() : engine::Color::red()) << c.left;
    }
    label->text("written elsewhere");
    showWithLeft(59 * kSecond);
    EXPECT_EQ(label->text(), endsIn("00 : 00 : 59"));

    EventServerWindow::endSpecEvent = end;
    EventServerWindow::isSpecEventValid = wasValid;
    ServerConfigManager::HaveServerTime = hadServerTime;
}

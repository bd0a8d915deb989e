// The battle pass as a player meets it on the booted world map with a running battle-pass event
// (the shipped six-tier board): the screen opened from the map's event button, the tiers the
// tokens reached, each slot claimed once and saved, collect-all, tiers bought with diamonds, and
// the back key.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/resources/Atlas.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "game/event_modes/battlepass/BattlePassDialogs.h"
#include "game/events/EventRewardCells.h"
#include "game/profile/Unlocks.h"
#include "tests/game/event_modes/battlepass/BattlePassMap.h"
#include "tests/game/map/TapsPast.h"

namespace {

using BattlePassFromMapTest = BattlePassMap;

} // namespace

TEST_F(BattlePassFromMapTest, TheMapOpensTheScreenOnTheTierTheTokensReachedAndTheBackKeyClosesIt)
{
    // The shipped board costs 0, 100, 250, 450, 700 and 1000 tokens for tiers 1 to 6.
    system->userData.lazyEventTokens = 400;
    BattlePassEvent* screen = OpenFromMap();
    ASSERT_NE(screen, nullptr);
    const UserData& u = system->userData;
    EXPECT_EQ(u.battlePassTier, 3);
    EXPECT_EQ(u.lazyEventTokens, 50);
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_BATTLE_PASS);
    EXPECT_EQ(TapsPast(*screen->gameObject()), std::vector<std::string>{}) << "the screens under it take none";
    EXPECT_EQ(Text(screen->lbTier), "TIER 3");
    EXPECT_EQ(Text(screen->lbTierProcess), "50/450");
    // A board of six: a holder per tier and a column for each, tier 3 marked as the current one.
    EXPECT_EQ(screen->containers.size(), 6u);
    ASSERT_EQ(screen->Items().size(), 6u);
    ASSERT_NE(Column(*screen, 3), nullptr);
    EXPECT_TRUE(Column(*screen, 3)->Select->activeSelf());
    EXPECT_FALSE(Column(*screen, 2)->Select->activeSelf());
    // Tier 4 is above the reached tier: its slots are locked and it has nothing to claim.
    BattlePassEventItem* above = Column(*screen, 4);
    EXPECT_TRUE(above->slotFree->goLock->activeSelf());
    EXPECT_FALSE(above->btnClaimFreePass->gameObject()->activeSelf());
    EXPECT_TRUE(Column(*screen, 3)->btnClaimFreePass->gameObject()->activeSelf());
    // The preview shows the next multiple of five, and the second big reward the last tier of a
    // board shorter than sixty (tier 6's second pass reward, a gun skin of id 21001).
    EXPECT_EQ(screen->highlightItem->tier(), 5);
    EXPECT_EQ(screen->bigReward->rewardid, 14);
    EXPECT_EQ(screen->bigReward2->rewardid, 21001);
    // More tiers can be bought; the pass is not held, so the upgrade shows.
    EXPECT_TRUE(screen->btnMoreTier->activeSelf());
    EXPECT_TRUE(screen->btnUpgradeBattlePass->activeSelf());

    world.inputQueue().KeyDown(engine::KeyCode::Escape);
    Step();
    world.inputQueue().KeyUp(engine::KeyCode::Escape);
    Step();
    EXPECT_FALSE(screen->goContent->activeInHierarchy());
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_NONE);
    EXPECT_EQ(Stored().battlePassTier, 3) << "closing saves";
}

TEST_F(BattlePassFromMapTest, EachSlotIsClaimedOnceAndSavedAndThePassClaimWaitsForThePass)
{
    system->userData.lazyEventTokens = 100; // tiers 1 and 2
    BattlePassEvent* screen = OpenFromMap();
    ASSERT_NE(screen, nullptr);
    UserData& u = system->userData;
    ASSERT_EQ(u.battlePassTier, 2);
    BattlePassEventItem* first = Column(*screen, 1);
    ASSERT_NE(first, nullptr);

    // Tier 1 gives 500 cash free; a double tap pays once.
    const int32_t cash = u.gameMoney;
    ASSERT_TRUE(Tap(first->btnClaimFreePass.Get()));
    first->OnClaimFreePass();
    EXPECT_EQ(u.gameMoney, cash + 500);
    EXPECT_EQ(u.claimFreePass, std::vector<int32_t>{1});
    EXPECT_TRUE(first->slotFree->goClaimed->activeSelf());
    EXPECT_FALSE(first->btnClaimFreePass->gameObject()->activeSelf());
    EXPECT_EQ(Stored().claimFreePass, std::vector<int32_t>{1});

    // The pass claim without the pass says so and gives nothing.
    const int32_t gold = u.payMoney, boxes = u.SilverBoxOpened;
    ASSERT_TRUE(Tap(first->btnClaimBattlePass.Get()));
    EXPECT_TRUE(NoticeShows(5661));
    KMessageBox::HideExisting();
    EXPECT_EQ(u.payMoney, gold);
    EXPECT_TRUE(u.claimBattlePass.empty());

    // With the pass the same button gives both pass rewards (5 gold and a normal box), once.
    u.isLazyEventPaidUser = true;
    Step(12);
    ASSERT_TRUE(Tap(first->btnClaimBattlePass.Get()));
    first->OnClaimBattlePass();
    EXPECT_EQ(u.payMoney, gold + 5);
    EXPECT_EQ(u.SilverBoxOpened, boxes + 1);
    EXPECT_EQ(Text(screen->lbNomalBox), std::to_string(boxes + 1));
    EXPECT_EQ(Stored().claimBattlePass, std::vector<int32_t>{1});

    // A column of an unreached tier pays nothing, whatever its button says.
    BattlePassEventItem* locked = Column(*screen, 5);
    ASSERT_NE(locked, nullptr);
    locked->OnClaimFreePass();
    locked->OnClaimBattlePass();
    EXPECT_EQ(u.claimFreePass, std::vector<int32_t>{1});
    EXPECT_EQ(u.claimBattlePass, std::vector<int32_t>{1});
}

TEST_F(BattlePassFromMapTest, CollectAllClaimsEveryPendingRewardOnceAndListsThem)
{
    UserData& u = system->userData;
    u.lazyEventTokens = 350; // tiers 1 to 3
    u.isLazyEventPaidUser = true;
    u.claimFreePass = {2};
    BattlePassEvent* screen = OpenFromMap();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(u.battlePassTier, 3);
    const int32_t cash = u.gameMoney, gold = u.payMoney, boxes = u.SilverBoxOpened;

    ASSERT_TRUE(Tap(screen->btnCollectAll.Get()));
    // Tier 1 cash 500, gold 5, a box; tier 2's pass: cash 2000, two damage boosts; tier 3 gold 3,
    // two infinite-bullet trials, a box.
    EXPECT_EQ(u.gameMoney, cash + 2500);
    EXPECT_EQ(u.payMoney, gold + 8);
    EXPECT_EQ(u.SilverBoxOpened, boxes + 2);
    EXPECT_EQ(u.claimFreePass, (std::vector<int32_t>{2, 1, 3}));
    EXPECT_EQ(u.claimBattlePass, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(u.claimAllRewardsCounter, 1);
    BattlePassCollectAll* panel = screen->collectAllRewards.Get();
    ASSERT_TRUE(panel && panel->gameObject()->activeInHierarchy());
    std::vector<std::string> names;
    std::vector<int32_t> ids;
    for (engine::Transform* cell : panel->gridRewards->children())
        if (cell->gameObject()->activeSelf()) {
            names.push_back(cell->gameObject()->name());
            ids.push_back(cell->gameObject()->GetComponent<EventTierRewardItem>()->rewardid);
        }
    EXPECT_EQ(names, (std::vector<std::string>{"00item", "01item", "02item", "03item", "04item", "05item", "06item",
                                               "07item"}));
    EXPECT_EQ(ids, (std::vector<int32_t>{0, 1, 14, 0, 2, 1, 11, 14}));
    EXPECT_EQ(Stored().claimFreePass, (std::vector<int32_t>{2, 1, 3}));

    // Nothing is left: a second collect says so and pays nothing.
    panel->Hide();
    screen->OnCollectAll();
    EXPECT_TRUE(NoticeShows(5661));
    EXPECT_EQ(u.gameMoney, cash + 2500);
    EXPECT_EQ(u.claimAllRewardsCounter, 1);
}

// Before the pass is bought the row below the board shows its three buttons, the upgrade first:
// on a 16:9 screen each of them lies inside it and takes its own taps, collect-all too.
TEST_F(BattlePassFromMapTest, TheRowsThreeButtonsTakeTheirTapsOnTheScreenBeforeThePassIsBought)
{
    UserData& u = system->userData;
    u.lazyEventTokens = 350; // tiers 1 to 3
    u.isLazyEventPaidUser = false;
    BattlePassEvent* screen = OpenFromMap();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->btnCollectAll.Get(), nullptr);
    for (engine::GameObject* button : {screen->btnUpgradeBattlePass.Get(), screen->btnMoreTier.Get(),
                                       screen->btnCollectAll->gameObject()}) {
        ASSERT_NE(button, nullptr);
        SCOPED_TRACE(button->name());
        EXPECT_TRUE(button->activeInHierarchy());
        const engine::Vector2 at = engine::UICamera::ScreenPointOf(*button);
        EXPECT_EQ(engine::UICamera::RaycastAll(at), button);
        // Its whole touch box lies on the screen.
        const engine::UIBoxCollider* box = button->GetComponent<engine::UIBoxCollider>();
        ASSERT_NE(box, nullptr);
        const engine::UICamera* camera = engine::UICamera::ForObject(button);
        const auto edge = [&](float side) {
            return camera->WorldToScreenPoint(button->transform()->TransformPoint(
                box->center + engine::Vector3(side * box->size.x * 0.5f, 0.0f, 0.0f)));
        };
        EXPECT_GE(edge(-1.0f).x, 0.0f);
        EXPECT_LE(edge(1.0f).x, engine::UICamera::screenSize().x);
    }
    ASSERT_TRUE(Tap(screen->btnCollectAll.Get()));
    EXPECT_EQ(u.claimFreePass, (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(BattlePassFromMapTest, TiersAreBoughtWithDiamondsUpToTheLastAndTheTokensStay)
{
    UserData& u = system->userData;
    u.lazyEventTokens = 400; // tier 3, 50 left
    BattlePassEvent* screen = OpenFromMap();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Tap(screen->btnMoreTier.Get() ? screen->btnMoreTier->GetComponent<engine::UIButton>() : nullptr));
    BattlePassBuyMoreTier* dialog = BattlePassBuyMoreTier::Instance();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->goContent->activeInHierarchy());
    EXPECT_EQ(TapsPast(*dialog->gameObject()), std::vector<std::string>{}) << "the screens under it take none";
    EXPECT_EQ(dialog->numOfTierBuy, 1);
    EXPECT_EQ(dialog->price, 15);
    dialog->OnMinusTier();
    EXPECT_EQ(dialog->numOfTierBuy, 1);
    for (int i = 0; i < 4; ++i)
        dialog->OnMoreTier();
    // Tiers 4 to 6 are all there is: 15 + 20 + 25 diamonds.
    EXPECT_EQ(dialog->numOfTierBuy, 3);
    EXPECT_EQ(dialog->price, 60);
    EXPECT_EQ(Text(dialog->lbTierReach), "REACH TIER 6");

    // Too few diamonds: nothing bought, the dialog stays.
    u.diamond = 59;
    dialog->OnPurchaseMoreTier();
    EXPECT_EQ(u.battlePassTier, 3);
    EXPECT_EQ(u.diamond, 59);
    EXPECT_TRUE(dialog->goContent->activeInHierarchy());

    u.diamond = 100;
    dialog->OnPurchaseMoreTier();
    EXPECT_EQ(u.battlePassTier, 6);
    EXPECT_EQ(u.diamond, 40);
    EXPECT_EQ(u.lazyEventTokens, 50);
    EXPECT_FALSE(dialog->goContent->activeInHierarchy());
    EXPECT_TRUE(KMessageBox::instance()->isShowing);
    EXPECT_EQ(KMessageBox::instance()->shownCaption, "You reached tier 6!");
    EXPECT_FALSE(screen->btnMoreTier->activeSelf());
    EXPECT_EQ(Text(screen->lbTier), "TIER 6");
    EXPECT_EQ(Stored().battlePassTier, 6);
}

TEST_F(BattlePassFromMapTest, TheRulesShowOnTheEventsFirstOpeningOnly)
{
    system->userData.firstTimeEvent = true;
    BattlePassEvent* screen = OpenFromMap();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->goInfo->activeInHierarchy());
    EXPECT_FALSE(system->userData.firstTimeEvent);
    EXPECT_EQ(engine::KeyValueStore::Current().GetInt(LazyEventController::crtUserDataEventFirstTimeEventCode, -1), 0);
    // The rules text is the screen's own, headings coloured.
    EXPECT_NE(screen->lbInfo->text().find("[DCB43A]BATTLE PASS[-]"), std::string::npos);
    screen->HideInfo();
    screen->Hide();
    screen->ShowEvent();
    EXPECT_FALSE(screen->goInfo->activeInHierarchy());
}

namespace {

// A twenty-tier board, every tier free of tokens, served before the shipped tables.
struct LongBoard : engine::IResourceProvider
{
    std::optional<std::string> Find(std::string_view name) override
    {
        if (name != "BpLongBoard")
            return std::nullopt;
        std::string text = "RandId\tItemRequired\tPassPrice\tRewardFreeId\tRewardFreeNum\tRewardPass1Id\t"
                           "RewardPass1Num\tRewardPass2Id\tRewardPass2Num\n";
        for (int tier = 1; tier <= 20; ++tier)
            text += std::to_string(tier) + "\t0\t10\t0\t100\t1\t1\t14\t1\n";
        return text;
    }
};

} // namespace

TEST_F(BattlePassFromMapTest, ALongBoardKeepsThirteenColumnsAndMovesThemAsItScrolls)
{
    auto board = std::make_shared<LongBoard>();
    engine::Resources::AddProvider(board);
    EventStatics::currentFileNameDataEvent4_Board = "BpLongBoard";
    LazyEventController::UnLoadBattlePassTables();
    // A board whose tiers cost nothing is climbed to its end at the first look.
    BattlePassEvent* screen = OpenFromMap();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->totaltier, 20);
    EXPECT_EQ(screen->containers.size(), 20u);
    ASSERT_EQ(screen->Items().size(), 13u);
    // All twenty tiers are reached: the window holds tiers 8 to 20 and the last tier is selected.
    EXPECT_EQ(screen->displayfrom, 8);
    EXPECT_EQ(screen->displayto, 20);
    EXPECT_EQ(screen->lbTier->text(), "TIER 20");
    EXPECT_FALSE(screen->btnMoreTier->activeSelf());

    // The player drags the board back to its start: the columns follow, one per frame, each set
    // with the tier of the holder it now sits in.
    engine::Transform* panel = screen->boardPanel->transform();
    const engine::Vector3 at = panel->localPosition();
    panel->localPosition(engine::Vector3{0.0f, at.y, at.z});
    screen->boardPanel->clipOffset(engine::Vector2{0.0f, 0.0f});
    const int32_t before = screen->displayfrom;
    Step(30);
    EXPECT_LT(screen->displayfrom, before);
    EXPECT_EQ(screen->displayto - screen->displayfrom, 12);
    EXPECT_EQ(screen->Items().size(), 13u);
    for (BattlePassEventItem* item : screen->Items()) {
        const BattlePassContainer* holder = screen->ContainerOf(item->tier());
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(item->transform()->parent(), holder->transform()) << "tier " << item->tier();
        EXPECT_GE(item->tier(), screen->displayfrom);
        EXPECT_LE(item->tier(), screen->displayto);
    }
    engine::Resources::RemoveProvider(board.get());
}

TEST_F(BattlePassFromMapTest, AGoldenSkinOwnedFromElsewhereComesAsAVipBoxAndTheOneWonHereStaysTheSkin)
{
    // Tier 6's second pass reward is 21001: the AK47's challenge skin 1.
    UserData& u = system->userData;
    u.lazyEventTokens = 2500; // every tier
    u.isLazyEventPaidUser = true;
    UnlockGunSkinOnly(*system, "AK47", 1);
    BattlePassEvent* screen = OpenFromMap();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(u.battlePassTier, 6);
    EXPECT_EQ(screen->bigReward2->rewardid, 15);
    BattlePassEventItem* last = nullptr;
    for (BattlePassEventItem* item : screen->Items())
        if (item->tier() == 6)
            last = item;
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->slotPass2->reward.id, 15);
    // Not a big tier any more: it lays out 100 wide, right after tier 5's holder.
    EXPECT_FALSE(screen->ContainerOf(6)->isBig());
    EXPECT_FLOAT_EQ(screen->ContainerOf(6)->transform()->localPosition().x,
                    screen->ContainerOf(5)->transform()->localPosition().x +
                        (screen->ContainerOf(5)->isBig() ? 150 : 100));
    // Claimed, it pays the VIP box in place of a second copy of the skin.
    const int32_t vip = u.GoldenBoxOpened;
    last->OnClaimBattlePass();
    EXPECT_EQ(u.GoldenBoxOpened, vip + 1);
    EXPECT_TRUE(u.goldenSkinClaimInEvent.empty());

    // A skin won from this board is its own: it shows as the skin again.
    u.goldenSkinClaimInEvent = {21001};
    last->UpdateReward();
    EXPECT_EQ(last->slotPass2->reward.id, 21001);
}

TEST_F(BattlePassFromMapTest, ATiersRewardIconOpensItsBoxOrSkinDetailsOnThePassAndTheirCloseButtonsShutThem)
{
    system->userData.lazyEventTokens = 1000; // every tier
    BattlePassEvent* screen = OpenFromMap();
    ASSERT_NE(screen, nullptr);
    engine::GameObject* boxInfo = screen->boxinfo->gameObject();
    ASSERT_FALSE(boxInfo->activeSelf());
    ASSERT_FALSE(screen->goSkinDetail->activeSelf());
    const auto iconOf = [](BattlePassRewardSlot* slot) { return slot->transform()->Find("Icon")->gameObject(); };

    // Tier 1's second pass reward is a normal box (14): its icon opens the box's info.
    BattlePassRewardSlot* box = Column(*screen, 1)->slotPass2.Get();
    ASSERT_EQ(box->rewardid, 14);
    ASSERT_TRUE(engine::UICamera::Tap(iconOf(box)));
    EXPECT_TRUE(boxInfo->activeSelf());
    EXPECT_TRUE(engine::UICamera::Tap(boxInfo->transform()->Find("BtnClose")->gameObject()));
    EXPECT_FALSE(boxInfo->activeSelf());

    // Tier 5's is gun 3's skin 1 (20301): its icon opens the skin's details.
    BattlePassRewardSlot* skin = Column(*screen, 5)->slotPass2.Get();
    ASSERT_EQ(skin->rewardid, 20301);
    ASSERT_TRUE(engine::UICamera::Tap(iconOf(skin)));
    EXPECT_TRUE(screen->goSkinDetail->activeSelf());
    ASSERT_TRUE(engine::UICamera::Tap(screen->goSkinDetail->transform()->Find("BtnClose")->gameObject()));
    EXPECT_FALSE(screen->goSkinDetail->activeSelf());

    // The two big rewards beside the board show tier 1's box and the last tier's skin (21001), and
    // their icons open the same details.
    const auto bigIcon = [](EventRewardItem* cell) { return cell->transform()->Find("Icon")->gameObject(); };
    ASSERT_EQ(screen->bigReward->rewardid, 14);
    ASSERT_TRUE(engine::UICamera::Tap(bigIcon(screen->bigReward.Get())));
    EXPECT_TRUE(boxInfo->activeSelf());
    EXPECT_TRUE(engine::UICamera::Tap(boxInfo->transform()->Find("BtnClose")->gameObject()));
    EXPECT_FALSE(boxInfo->activeSelf());
    ASSERT_EQ(screen->bigReward2->rewardid, 21001);
    ASSERT_TRUE(engine::UICamera::Tap(bigIcon(screen->bigReward2.Get())));
    EXPECT_TRUE(screen->goSkinDetail->activeSelf());
    ASSERT_TRUE(engine::UICamera::Tap(screen->goSkinDetail->transform()->Find("BtnClose")->gameObject()));
    EXPECT_FALSE(screen->goSkinDetail->activeSelf());
}

TEST_F(BattlePassFromMapTest, ASkinRewardShowsItsGunsPictureAcrossItsSlot)
{
    BattlePassEvent* screen = OpenFromMap();
    ASSERT_NE(screen, nullptr);
    const auto width = [](const engine::UIWidget& widget) {
        const engine::UICorners corners = widget.worldCorners();
        return corners[2].x - corners[0].x;
    };
    // Tiers 5 and 6 give a gun skin (20301, 21001) in their wide second pass slot.
    for (const int tier : {5, 6}) {
        BattlePassRewardSlot* slot = Column(*screen, tier)->slotPass2.Get();
        ASSERT_NE(slot, nullptr);
        engine::UISprite* icon = slot->rewardIcon.Get();
        ASSERT_TRUE(icon && slot->itemBG.Get());
        EXPECT_EQ(icon->spriteName(), tier == 5 ? "Magnum_1" : "AK47_1");
        ASSERT_NE(icon->atlas(), nullptr);
        EXPECT_TRUE(icon->atlas()->HasSprite(icon->spriteName()));
        // The picture spans most of the slot's box and stays inside it.
        const float box = width(*slot->itemBG);
        EXPECT_GT(width(*icon), box * 0.6f) << "tier " << tier;
        EXPECT_LE(width(*icon), box) << "tier " << tier;
    }
    // The big reward beside the board (tier 6's skin) shows it as large as its cell allows.
    engine::UISprite* big = screen->bigReward2->rewardIcon.Get();
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->spriteName(), "AK47_1");
    EXPECT_GT(width(*big), 80.0f);
}

namespace {

// A board of 61 tiers whose second pass rewards are 14, but 16 at tier 60 and 17 at tier 61.
struct SixtyOneTiers : engine::IResourceProvider
{
    std::optional<std::string> Find(std::string_view name) override
    {
        if (name != "BpSixtyOne")
            return std::nullopt;
        std::string text = "RandId\tItemRequired\tPassPrice\tRewardFreeId\tRewardFreeNum\tRewardPass1Id\t"
                           "RewardPass1Num\tRewardPass2Id\tRewardPass2Num\n";
        for (int tier = 1; tier <= 61; ++tier)
            text += std::to_string(tier) + "\t100\t10\t0\t100\t1\t1\t" +
                    std::to_string(tier == 60 ? 16 : tier == 61 ? 17 : 14) + "\t1\n";
        return text;
    }
};

} // namespace

TEST_F(BattlePassFromMapTest, TheSecondBigRewardIsTierSixtysOnABoardThatGoesPastIt)
{
    auto board = std::make_shared<SixtyOneTiers>();
    engine::Resources::AddProvider(board);
    EventStatics::currentFileNameDataEvent4_Board = "BpSixtyOne";
    LazyEventController::UnLoadBattlePassTables();
    BattlePassEvent* screen = OpenFromMap();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->totaltier, 61);
    EXPECT_EQ(screen->bigReward2->rewardid, 16);
    engine::Resources::RemoveProvider(board.get());
}

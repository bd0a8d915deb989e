// The progress screens played from the real world map: the quest screen and its claim with the
// skull bar and the rank-up, the skip dialog, the daily-task and event-task tabs, the achievement
// screen, the daily login bonus over a scripted server clock and the event login reward. Each
// screen opens from the map's own buttons or popups and closes with the back key; every claim
// pays once and is saved.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/resources/Atlas.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "game/analytics/AnalyticsLog.h"
#include "game/core/GameState.h"
#include "game/core/KDefine.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigAchievement.h"
#include "game/data/ConfigDailyBonus.h"
#include "game/data/ConfigLevelUp.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigQuest.h"
#include "game/data/ConfigQuestMission.h"
#include "game/data/ConfigRankIcon.h"
#include "game/map/ControlMap2D.h"
#include "game/map/MapScreens.h"
#include "game/offers/DialogPromoPack.h"
#include "game/profile/BoostItems.h"
#include "game/profile/EventStatics.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/quests/progress/KAchievementManager.h"
#include "game/quests/DailyBonusGui.h"
#include "game/quests/DialogLoginReward.h"
#include "game/quests/GuiAchievementEvent.h"
#include "game/quests/GuiQuestEvent.h"
#include "game/quests/GuiQuestItem.h"
#include "game/quests/GuiSkipQuest.h"
#include "game/quests/GuiTaskTabs.h"
#include "game/quests/QuestClock.h"
#include "game/quests/QuestManager.h"
#include "game/quests/RankIconControl.h"
#include "game/quests/SkullLevel.h"
#include "game/server/ServerClock.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/UnlockItemControl.h"
#include "game/server/ServerConfigManager.h"
#include "game/ui/UnlockItemUI.h"
#include "tests/game/core/KSystemTestWorld.h"
#include "tests/game/map/MapBoot.h"

namespace {

// The server answers with this moment (ticks since 0001-01-01 UTC): its text is its own wall clock.
void SetServerTime(int64_t utcTicks)
{
    const engine::DateTime wall(utcTicks + ServerClock::kServerUtcOffsetTicks);
    const std::string text = fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", wall.Year(), wall.Month(), wall.Day(),
                                         wall.Hour(), wall.Minute(), wall.Second());
    ASSERT_TRUE(ServerConfigManager::GetServerTimeOnly(text, "yyyy/MM/dd HH:mm:ss"));
}

engine::GameObject* Find(engine::GameObject* root, const std::string& path)
{
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

int64_t Ticks(int year, int month, int day)
{
    return engine::DateTime::FromCivil(year, month, day, 9, 0, 0, 0, engine::DateTimeKind::Utc).Ticks();
}

} // namespace

class QuestScreens : public MapBoot
{
protected:
    void TearDown() override
    {
        ServerConfigManager::ResetServerTime();
        EventStatics::Form = 1;
    }

    ControlMap2D* Map() { return gui->bigMap.Get(); }

    // Taps a button of the map's main menu.
    void TapMap(const std::string& path)
    {
        // The offer the first map opens hides the main menu until it is put off.
        if (DialogPromoPackController* offer = gui->dialogPromoPackController.Get())
            if (DialogPromoPack* dialog = offer->dialog.Get()) {
                dialog->BtnLater();
                Step(12);
            }
        engine::GameObject* button = Find(Map()->gameObject(), path);
        ASSERT_NE(button, nullptr) << path;
        ASSERT_TRUE(engine::UICamera::Tap(button)) << path;
        Step(2);
    }

    void Tap(engine::GameObject* root, const std::string& path)
    {
        engine::GameObject* button = Find(root, path);
        ASSERT_NE(button, nullptr) << path;
        ASSERT_TRUE(engine::UICamera::Tap(button)) << path;
        Step(2);
    }

    void BackKey()
    {
        world.inputQueue().KeyPress(engine::KeyCode::Escape);
        Step(3);
    }

    QuestData& FirstQuest() { return system->userData.questMissionData->begin()->second; }

    const QuestRecord& Row(int32_t id) { return *ConfigManager::instance().configQuest()->GetQuest(id); }

    // The quest screen's rows have finished what a claim set off.
    bool Settled()
    {
        GuiQuestEvent* quest = GuiQuestEvent::Built();
        return quest && !quest->RunningEffect();
    }
};

TEST_F(QuestScreens, TheQuestButtonOpensTheScreenWhoseRowClaimsACompleteQuestOnceAndSavesIt)
{
    BootToMap();
    ASSERT_TRUE(system->userData.questMissionData && !system->userData.questMissionData->empty());
    QuestData& quest = FirstQuest();
    const int32_t id = quest.questId;
    quest.currCounter = quest.counterObjective;
    const int32_t reward = quest.rewardPaymentMoney;
    const int32_t cash = system->gameMoney();
    const int32_t skulls = system->currSkull();

    TapMap("MainMenu/Bottom/Quest");
    GuiQuestEvent* screen = GuiQuestEvent::Built();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->gameObject()->activeInHierarchy());
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_QUEST);
    ASSERT_TRUE(StepUntil([&] { return Settled() && !QuestManager::GetQuestData(id); }, 30 * 15));
    EXPECT_EQ(system->gameMoney(), cash + reward);
    EXPECT_EQ(system->currSkull(), skulls + Row(id).skull);
    EXPECT_EQ(system->userData.questMissionData->size(), 3u) << "the next quest took the row";
    EXPECT_EQ(store.GetInt("currSkull", -1), skulls + Row(id).skull) << "saved";
    EXPECT_EQ(store.GetString("gameMoney"), std::to_string(cash + reward));

    BackKey();
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_NONE);

    // Opening again pays nothing more.
    TapMap("MainMenu/Bottom/Quest");
    Step(30 * 4);
    EXPECT_EQ(system->gameMoney(), cash + reward);
    EXPECT_EQ(system->currSkull(), skulls + Row(id).skull);
    BackKey();
}

// A claim's skulls fly into the rank panel's skull bar from whichever row they leave, the top row's
// as the bottom row's, and land inside the screen; the row back in shows its next quest's skulls on
// their place again, at their size.
TEST_F(QuestScreens, EachRowsClaimedSkullsLandOnTheRankPanelsSkullBarAndComeBackToTheirRow)
{
    BootToMap();
    ASSERT_EQ(system->userData.questMissionData->size(), 3u);
    TapMap("MainMenu/Bottom/Quest");
    GuiQuestEvent* screen = GuiQuestEvent::Built();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->progressBarSkull.Get(), nullptr);
    Step(30);
    const size_t rows = screen->uiItems.size();
    std::vector<engine::Vector2> place(rows);
    for (size_t i = 0; i < rows; ++i) {
        ASSERT_NE(screen->uiItems[i].Get(), nullptr) << "row " << i + 1;
        place[i] = engine::UICamera::ScreenPointOf(*screen->uiItems[i]->groupOB2.Get());
    }
    BackKey();

    for (auto& [id, quest] : *system->userData.questMissionData)
        quest.currCounter = quest.counterObjective;
    TapMap("MainMenu/Bottom/Quest");
    const engine::Vector2 bar = engine::UICamera::ScreenPointOf(*screen->progressBarSkull->gameObject());
    const engine::Vector2 size = engine::UICamera::screenSize();
    std::vector<bool> landed(rows, false);
    std::vector<engine::Vector2> at(rows);
    // The glow comes on where the skulls land, as the row starts to slide out.
    ASSERT_TRUE(StepUntil(
        [&] {
            for (size_t i = 0; i < rows; ++i) {
                GuiQuestItem* row = screen->uiItems[i].Get();
                if (!landed[i] && row && row->skullEffect2 && row->skullEffect2->activeSelf()) {
                    landed[i] = true;
                    at[i] = engine::UICamera::ScreenPointOf(*row->groupOB2.Get());
                }
            }
            return std::all_of(landed.begin(), landed.end(), [](bool b) { return b; });
        },
        30 * 15));
    for (size_t i = 0; i < rows; ++i) {
        EXPECT_NEAR(at[i].x, bar.x, 0.5) << "row " << i + 1;
        EXPECT_NEAR(at[i].y, bar.y, 0.5) << "row " << i + 1;
        EXPECT_TRUE(at[i].x > 0.0f && at[i].x < size.x && at[i].y > 0.0f && at[i].y < size.y)
            << "row " << i + 1 << " lands past the screen's edge";
    }

    // The three quests' skulls may fill the bar: the rank-up popup that follows is closed.
    for (int i = 0; i < 30 * 15 && !Settled(); ++i) {
        Step(1);
        if (i % 30 != 29 || !gui->IsLazyScreenBuilt(LazyScreen::unlockItemUI))
            continue;
        UnlockItemUI* popup = gui->lazyScreen<UnlockItemUI>(LazyScreen::unlockItemUI);
        if (popup && popup->gameObject()->activeInHierarchy())
            popup->OnCloseClick();
    }
    ASSERT_TRUE(Settled());
    Step(30);
    for (size_t i = 0; i < rows; ++i) {
        GuiQuestItem* row = screen->uiItems[i].Get();
        const engine::Vector2 back = engine::UICamera::ScreenPointOf(*row->groupOB2.Get());
        EXPECT_NEAR(back.x, place[i].x, 0.5) << "row " << i + 1;
        EXPECT_NEAR(back.y, place[i].y, 0.5) << "row " << i + 1;
        EXPECT_FLOAT_EQ(row->groupOB2->transform()->localScale().x, 1.0f) << "row " << i + 1;
        EXPECT_TRUE(row->skullNumber->activeSelf()) << "row " << i + 1;
    }
}

// A tap beside the quest screen's or the awards screen's buttons stops at the screen: none of
// the map's menu buttons under it takes it.
TEST_F(QuestScreens, TheQuestAndAwardsScreensKeepTapsFromTheMapUnderThem)
{
    BootToMap();
    for (const char* opener : {"MainMenu/Bottom/Quest", "MainMenu/Bottom/6btnAchievement"}) {
        SCOPED_TRACE(opener);
        TapMap(opener);
        Step(30);
        const engine::UICamera* camera = engine::UICamera::ForObject(Map()->gameObject());
        ASSERT_NE(camera, nullptr);
        engine::GameObject* menu = Find(Map()->gameObject(), "MainMenu/Bottom");
        ASSERT_NE(menu, nullptr);
        size_t looked = 0;
        for (engine::UIButton* button : menu->GetComponentsInChildren<engine::UIButton>()) {
            engine::Transform* at = button->transform();
            if (!at->gameObject()->activeInHierarchy())
                continue;
            ++looked;
            engine::GameObject* hit = engine::UICamera::RaycastAll(camera->WorldToScreenPoint(at->position()));
            EXPECT_TRUE(!hit || !hit->transform()->IsChildOf(Map()->transform()))
                << at->gameObject()->name() << " takes a tap through the screen";
        }
        EXPECT_GE(looked, 4u);
        BackKey();
        Step(30);
    }
}

// The rank tab lists what the next rank brings in its reward cells, each with a picture of its
// own: the level-up row's item with its count, its gold and its cash.
TEST_F(QuestScreens, TheRankTabShowsTheNextRanksRewardsEachWithItsPicture)
{
    BootToMap();
    const LevelUpConfig* next = ConfigManager::instance().configLevelUp()->GetConfigByLevel(system->level() + 1);
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next->payMoney, 0);
    ASSERT_NE(next->gameMoney, 0);
    TapMap("MainMenu/Bottom/Quest");
    GuiQuestEvent* screen = GuiQuestEvent::Built();
    ASSERT_NE(screen, nullptr);
    struct Shown
    {
        std::string picture;
        std::string count;
    };
    std::vector<Shown> shown;
    for (const engine::Ref<UnlockItemControl>& ref : screen->listUnlockItemControl) {
        UnlockItemControl* cell = ref.Get();
        ASSERT_NE(cell, nullptr);
        if (!cell->gameObject()->activeSelf())
            continue;
        engine::UISprite* item = cell->iconItem.Get();
        engine::UISprite* picture = item->gameObject()->activeSelf() ? item : cell->iconGun.Get();
        EXPECT_TRUE(picture->isValid()) << picture->spriteName() << " has a picture in " << picture->atlasPath();
        shown.push_back({picture->spriteName(), cell->lbNum.Get()->text()});
    }
    EXPECT_EQ(static_cast<int32_t>(shown.size()), screen->indexRewardControl);
    const auto has = [&shown](const std::string& picture, const std::string& count) {
        return std::any_of(shown.begin(), shown.end(),
                           [&](const Shown& s) { return s.picture == picture && s.count == count; });
    };
    EXPECT_TRUE(has("Icon_Gold3", std::to_string(next->payMoney)));
    EXPECT_TRUE(has("Icon_Money3", std::to_string(next->gameMoney)));
    if (!next->iconName.empty() && next->boostNum != 0) {
        EXPECT_TRUE(has(next->iconName, std::to_string(next->boostNum)));
    }
}

// A quest row's reward box shows the quest's item with its own picture, whichever atlas holds it
// (grenades and aid kits sit in the main one, the boosts in the table icons').
TEST_F(QuestScreens, AQuestRowsRewardBoxShowsItsItemsPicture)
{
    BootToMap();
    TapMap("MainMenu/Bottom/Quest");
    GuiQuestEvent* screen = GuiQuestEvent::Built();
    ASSERT_NE(screen, nullptr);
    ASSERT_FALSE(screen->uiItems.empty());
    GuiQuestItem* row = screen->uiItems[0].Get();
    ASSERT_NE(row, nullptr);
    // Quests 2 to 5 of the quest table reward a grenade, an aid kit and the two boosts.
    for (const auto& [quest, picture] : {std::pair{2, "icon_grenade"}, std::pair{3, "icon_aidkit"},
                                         std::pair{4, "icon_boost_0"}, std::pair{5, "icon_boost_1"}}) {
        row->RefreshInfo(quest);
        engine::UISprite* icon = row->spBoost.Get();
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->spriteName(), picture);
        EXPECT_TRUE(icon->isValid()) << picture << " has no picture in " << icon->atlasPath();
        EXPECT_EQ(row->goBoost.Get()->transform()->localScale(), engine::Vector3::one()) << picture;
    }
}

TEST_F(QuestScreens, AFullSkullBarFliesIntoTheRankIconAndMovesTheRankUp)
{
    BootToMap();
    const int32_t rank = system->levelQuestMission();
    const QuestMissionRecord* mission = ConfigManager::instance().configQuestMission()->GetMissionRecord(rank);
    ASSERT_NE(mission, nullptr);
    QuestData& quest = FirstQuest();
    const int32_t skull = Row(quest.questId).skull;
    system->currSkull(mission->numberOfSkull - skull);
    quest.currCounter = quest.counterObjective;

    TapMap("MainMenu/Bottom/Quest");
    ASSERT_TRUE(StepUntil([&] { return system->levelQuestMission() == rank + 1; }, 30 * 15));
    EXPECT_EQ(system->level(), rank + 1);
    EXPECT_EQ(system->currSkull(), 0) << "the rank took its skulls";
    // The rank-up popup pays the rank and, closed, brings the quest screen back on its rank tab,
    // where the map's rank icon takes the new rank.
    UnlockItemUI* popup = gui->lazyScreen<UnlockItemUI>(LazyScreen::unlockItemUI);
    ASSERT_NE(popup, nullptr);
    Step(30 * 2);
    popup->OnCloseClick();
    Step(2);
    GuiQuestEvent* screen = GuiQuestEvent::Built();
    ASSERT_TRUE(screen && screen->gameObject()->activeInHierarchy());
    EXPECT_EQ(screen->curLevelShow, rank + 1);
    RankIconControl* icon = Map()->gameObject()->GetComponentInChildren<RankIconControl>(true);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->shownLevel, rank + 1);
}

// The screen shown again while a done quest's row plays its claim (as the rank-up popup's close
// does): it comes on whole, yet shows the rank tab's panels only; a tab tapped meanwhile waits for
// the effect, and the daily tab opened after it shows each task with one button.
TEST_F(QuestScreens, TheScreenShownAgainDuringARowsEffectShowsOnlyTheRankTab)
{
    BootToMap();
    system->userData.level = 6;
    auto task = [](DailyQuestType type, int32_t done, DailyQuestStatus status) {
        return DailyQuestData::createDailyQuestData(static_cast<int32_t>(type), 7247, -1, 5, done, 0, 100, 2, 1,
                                                    static_cast<int32_t>(status));
    };
    system->userData.dailyQuestData = {task(DailyQuestType::KillZombies, 1, DailyQuestStatus::NEW),
                                       task(DailyQuestType::Headshot, 5, DailyQuestStatus::DONE)};
    FirstQuest().currCounter = FirstQuest().counterObjective;
    TapMap("MainMenu/Bottom/Quest");
    GuiQuestEvent* screen = GuiQuestEvent::Built();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(StepUntil([&] { return screen->RunningEffect(); }, 30 * 5));

    screen->ShowQuest(static_cast<int32_t>(QuestSubTab::Main));
    EXPECT_TRUE(screen->goInfoPanel->activeSelf());
    EXPECT_TRUE(screen->goQuestPanel->activeSelf());
    EXPECT_FALSE(screen->goDailyPanel->activeSelf());
    EXPECT_FALSE(screen->goEventPanel->activeSelf());
    screen->DailyClick();
    EXPECT_FALSE(screen->goDailyPanel->activeSelf()) << "a tab tapped during the effect waits";

    ASSERT_TRUE(StepUntil([&] { return Settled(); }, 30 * 15));
    screen->DailyClick();
    EXPECT_TRUE(screen->goDailyPanel->activeSelf());
    EXPECT_FALSE(screen->goQuestPanel->activeSelf());
    GuiDailyTaskEvent* tab = screen->dailytask.Get();
    ASSERT_NE(tab, nullptr);
    for (size_t i = 0; i < tab->listDailyTaskItem.size(); ++i) {
        GuiDailyTaskItem* row = tab->listDailyTaskItem[i].Get();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->gameObject()->activeSelf(), i < 2) << "row " << i;
        if (i < 2) {
            EXPECT_NE(row->btnGo->activeSelf(), row->btnClaim->gameObject()->activeSelf()) << "row " << i;
        }
    }
}

TEST_F(QuestScreens, ASkipPaysTheQuestsGoldAndTheRowClaimsItWhileAStaleOrMissingQuestPaysNothing)
{
    BootToMap();
    QuestData& quest = FirstQuest();
    const int32_t id = quest.questId;
    const int32_t cost = Row(id).costSkip;
    system->userData.payMoney = cost; // exactly the price is enough
    const int32_t cash = system->gameMoney();

    TapMap("MainMenu/Bottom/Quest");
    GuiQuestEvent* screen = GuiQuestEvent::Built();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(StepUntil([&] { return Settled(); }, 30 * 5));
    GuiQuestItem* row = nullptr;
    for (const auto& item : screen->uiItems)
        if (item && item->questId == id)
            row = item.Get();
    ASSERT_NE(row, nullptr);
    Tap(row->gameObject(), "Body/BtnSkip");
    GuiSkipQuestController* skip = GuiSkipQuestController::Get();
    ASSERT_NE(skip, nullptr);
    engine::GameObject* dialog = skip->guiObject.Get();
    ASSERT_TRUE(dialog && dialog->activeInHierarchy());
    Tap(dialog, "Base/BtnYes");
    EXPECT_EQ(system->payMoney(), 0);
    ASSERT_TRUE(StepUntil([&] { return Settled() && !QuestManager::GetQuestData(id); }, 30 * 15));
    EXPECT_EQ(system->gameMoney(), cash + QuestManager::createQuestData(id)->rewardPaymentMoney)
        << "the skipped quest is claimed with its full reward";

    // An opening for an id the table has no row for shows nothing to pay: yes pays nothing, even
    // though an earlier opening showed a quest.
    system->userData.payMoney = 100;
    GuiQuestItem* other = screen->uiItems[0].Get();
    ASSERT_NE(other, nullptr);
    gui->ShowController(skip, {other->questId});
    Tap(dialog, "Base/BtnNo");
    gui->ShowController(skip, {int32_t{99999}});
    skip->guiEvent->OnBtnYes();
    EXPECT_EQ(system->payMoney(), 100);
    EXPECT_LT(QuestManager::GetQuestData(other->questId)->currCounter,
              QuestManager::GetQuestData(other->questId)->counterObjective);
    // Not enough gold: the not-enough dialog, nothing paid, the dialog stays.
    system->userData.payMoney = 0;
    gui->ShowController(skip, {other->questId});
    skip->guiEvent->OnBtnYes();
    EXPECT_TRUE(dialog->activeInHierarchy());
    EXPECT_LT(QuestManager::GetQuestData(other->questId)->currCounter,
              QuestManager::GetQuestData(other->questId)->counterObjective);
}

TEST_F(QuestScreens, AQuestThatWaitedItsBattlesIsOfferedForSkippingOnceWhenTheScreenOpens)
{
    BootToMap();
    QuestData& quest = FirstQuest();
    const int32_t id = quest.questId;
    quest.oneTimeOffer = Row(id).battleSkip;
    TapMap("MainMenu/Bottom/Quest");
    GuiSkipQuestController* skip = GuiSkipQuestController::Get();
    ASSERT_NE(skip, nullptr);
    engine::GameObject* dialog = skip->guiObject.Get();
    ASSERT_TRUE(dialog && dialog->activeInHierarchy());
    ASSERT_TRUE(skip->guiEvent->questRecord.has_value());
    EXPECT_EQ(skip->guiEvent->questRecord->questId, id);
    EXPECT_EQ(QuestManager::GetQuestData(id)->oneTimeOffer, 0) << "the count starts over";
    // Declined: the quest stays as it was, and the next opening offers nothing.
    Tap(dialog, "Base/BtnNo");
    EXPECT_FALSE(dialog->activeSelf());
    ASSERT_NE(QuestManager::GetQuestData(id), nullptr);
    BackKey();
    TapMap("MainMenu/Bottom/Quest");
    EXPECT_FALSE(dialog->activeSelf());
    BackKey();
}

TEST_F(QuestScreens, TheDailyTabListsDoneTasksFirstAndPaysAClaimOnce)
{
    BootToMap();
    system->userData.level = 6;
    auto task = [](DailyQuestType type, int32_t done, int32_t objective, DailyQuestStatus status) {
        return DailyQuestData::createDailyQuestData(static_cast<int32_t>(type), 7247, -1, objective, done, 0, 100, 2, 1,
                                                    static_cast<int32_t>(status));
    };
    system->userData.dailyQuestData = {task(DailyQuestType::KillZombies, 1, 5, DailyQuestStatus::NEW),
                                       task(DailyQuestType::Headshot, 5, 5, DailyQuestStatus::DONE),
                                       task(DailyQuestType::PlayGame, 0, 5, DailyQuestStatus::NEW)};
    TapMap("MainMenu/Bottom/Quest");
    GuiQuestEvent* screen = GuiQuestEvent::Built();
    ASSERT_NE(screen, nullptr);
    Tap(screen->gameObject(), "Tabs/DailyTab/Tab");
    GuiDailyTaskEvent* tab = screen->dailytask.Get();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->gameObject()->activeInHierarchy());
    EXPECT_EQ(system->userData.dailyQuestData[0].questType, static_cast<int32_t>(DailyQuestType::Headshot));
    EXPECT_EQ(system->userData.dailyQuestData[1].questType, static_cast<int32_t>(DailyQuestType::KillZombies));
    GuiDailyTaskItem* first = tab->listDailyTaskItem[0].Get();
    ASSERT_TRUE(first && first->gameObject()->activeSelf());
    EXPECT_FALSE(first->btnGo->activeSelf()) << "a done task shows its claim";
    EXPECT_FALSE(tab->listDailyTaskItem[3]->gameObject()->activeSelf()) << "three tasks, three rows";
    GuiDailyTaskItem* play = tab->listDailyTaskItem[2].Get();
    EXPECT_FALSE(play->btnGo->activeSelf()) << "PlayGame has no go-to action";

    const int32_t cash = system->gameMoney();
    const int32_t gold = system->payMoney();
    Tap(first->gameObject(), "BtnClaim");
    EXPECT_EQ(system->gameMoney(), cash + 100);
    EXPECT_EQ(system->payMoney(), gold + 2);
    first->ClaimRewardClick();
    EXPECT_EQ(system->gameMoney(), cash + 100) << "claimed once";
    EXPECT_EQ(store.GetString("gameMoney"), std::to_string(cash + 100));
    BackKey();
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_NONE);
}

TEST_F(QuestScreens, TheEventTabShowsASortedViewAndLeavesTheSavedOrder)
{
    BootToMap();
    auto task = [](int32_t type, int32_t done, DailyQuestStatus status) {
        return EventQuestData::createEventQuestData(type, 7247, -1, 4, done, 0, 10, 0, 1, static_cast<int32_t>(status));
    };
    system->userData.eventQuestData = {task(1, 0, DailyQuestStatus::NEW), task(2, 4, DailyQuestStatus::DONE),
                                       task(3, 2, DailyQuestStatus::NEW)};
    TapMap("MainMenu/Bottom/Quest");
    GuiQuestEvent* screen = GuiQuestEvent::Built();
    ASSERT_NE(screen, nullptr);
    screen->EventClickDetail(false);
    GuiEventTaskEvent* tab = screen->eventtask.Get();
    ASSERT_NE(tab, nullptr);
    // The tab's footer says what its tasks pay; it has no big reward, so no claim button (whose tap
    // would do nothing) and no gold beside it, although the screen's opening switched them on.
    ASSERT_NE(tab->lbAllReward.Get(), nullptr);
    EXPECT_TRUE(tab->lbAllReward->gameObject()->activeInHierarchy());
    EXPECT_EQ(tab->lbAllReward->text(), "Each task done pays tokens for the event's crates.");
    ASSERT_NE(tab->btnClaimAll.Get(), nullptr);
    EXPECT_FALSE(tab->btnClaimAll->gameObject()->activeInHierarchy());
    ASSERT_NE(tab->InProcess.Get(), nullptr);
    EXPECT_FALSE(tab->InProcess->activeInHierarchy());
    EXPECT_EQ(GuiEventTaskEvent::SortedView(), (std::vector<int32_t>{1, 2, 0}));
    const auto& saved = system->userData.eventQuestData;
    EXPECT_EQ(saved[0].questType, 1);
    EXPECT_EQ(saved[1].questType, 2);
    EXPECT_EQ(saved[2].questType, 3);
    // The top row is the done task, and its claim pays that task.
    GuiEventTaskItem* top = tab->listEventTaskItem[0].Get();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->dataIndex, 1);
    const int32_t tokens = system->userData.lazyEventTokens;
    top->ClaimRewardClick();
    EXPECT_EQ(system->userData.lazyEventTokens, tokens + 10);
    EXPECT_EQ(saved[1].status, static_cast<int32_t>(DailyQuestStatus::CLAIMED));
    EXPECT_EQ(saved[0].status, static_cast<int32_t>(DailyQuestStatus::NEW));
}

TEST_F(QuestScreens, TheAchievementButtonListsReachedLevelsFirstAndAClaimPaysOnce)
{
    BootToMap();
    auto& progress = *system->userData.currAchievementData;
    // Kill zombies reached (101 needs 100), headshots open.
    progress[static_cast<int32_t>(AchievementType::KillZombie)] = 150;
    progress[static_cast<int32_t>(AchievementType::Headshot)] = 0;
    const int32_t gold = system->payMoney();

    TapMap("MainMenu/Bottom/6btnAchievement");
    GuiAchievementEventController* controller = GuiAchievementEventController::Get();
    ASSERT_NE(controller, nullptr);
    GuiAchievementEvent* screen = controller->guiAchievementEvent.Get();
    ASSERT_TRUE(screen && screen->gameObject()->activeInHierarchy());
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_ACHIEVEMENT);
    engine::GameObject* grid = screen->gridContainer.Get();
    engine::Transform* first = grid->transform()->Find("0AchievementItem101");
    ASSERT_NE(first, nullptr) << "the reached level is listed first";
    AchievementItem* row = first->gameObject()->GetComponent<AchievementItem>();
    ASSERT_TRUE(row->groupCompleted->activeSelf());
    Tap(first->gameObject(), "Gui/Completed/BtnReward");
    EXPECT_EQ(system->payMoney(), gold + 5);
    EXPECT_NE(std::find(system->userData.listAchievedId.begin(), system->userData.listAchievedId.end(), 101),
              system->userData.listAchievedId.end());
    EXPECT_EQ(store.GetString("payMoney"), std::to_string(gold + 5));
    row->OnBtnRewardClick();
    EXPECT_EQ(system->payMoney(), gold + 5) << "a second click pays nothing";
    Step(30);
    // The row came back with the type's next level, still open.
    EXPECT_EQ(row->achieRecord->achievementId, 102);
    EXPECT_TRUE(row->groupProcess->activeSelf());
    EXPECT_EQ(screen->completedCounter->text(), "1");

    BackKey();
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_NONE);
}

// The awards screen's medal climbs a grade with each share of the table's skulls claimed, from the
// first grade with none to the sixth, and stays there past the last share; each grade's picture is
// in the medal's atlas (from the second grade on they were missing).
TEST_F(QuestScreens, TheAwardsMedalOfEachGradeIsAPictureTheAtlasHolds)
{
    BootToMap();
    TapMap("MainMenu/Bottom/6btnAchievement");
    GuiAchievementEvent* screen = GuiAchievementEventController::Get()->guiAchievementEvent.Get();
    ASSERT_TRUE(screen && screen->gameObject()->activeInHierarchy());
    ASSERT_GT(screen->numMedalChange, 1) << "skulls per grade, from the table";
    const int32_t share = screen->numMedalChange;
    const struct
    {
        int32_t claimed;
        const char* medal;
    } cases[] = {{0, "KillZombies1"},         {share - 1, "KillZombies1"},     {share, "KillZombies2"},
                 {2 * share, "KillZombies3"}, {5 * share - 1, "KillZombies5"}, {5 * share, "KillZombies6"},
                 {9 * share, "KillZombies6"}};
    for (const auto& c : cases) {
        screen->RefreshMedal(c.claimed);
        const engine::UISprite* medal = screen->spMedal.Get();
        EXPECT_EQ(medal->spriteName(), c.medal) << c.claimed << " skulls";
        ASSERT_TRUE(medal->atlas() && medal->atlas()->HasSprite(c.medal)) << c.medal;
        EXPECT_EQ(medal->width(), 64) << "at its picture's size";
    }
}

// One opening of the login bonus on a server date, as the map's first show queues it.
class LoginBonus : public QuestScreens
{
protected:
    // Opens the bonus on that server date; true when it offers a gift.
    bool OpenOn(int64_t ticks)
    {
        SetServerTime(ticks);
        MapScreens::Open("DailyBonus", 0);
        Step(2);
        DailyBonusGuiController* controller = DailyBonusGuiController::Get();
        DailyBonusGui* screen = controller ? controller->GetDailyBonusGui() : nullptr;
        return screen && screen->gameObject()->activeSelf() && screen->isGiveGift;
    }
    DailyBonusGui* Screen() { return DailyBonusGuiController::Get()->GetDailyBonusGui(); }
    void Accept()
    {
        PutOffTheOffer(); // the bonus opened under the map's starter offer
        Tap(Screen()->gameObject(), "Info/BtnAccept");
    }
    void Close()
    {
        if (Screen()->gameObject()->activeSelf())
            BackKey();
    }
};

TEST_F(LoginBonus, DaysAdvanceOnePerLoginDayOverAScriptedServerClockThatMovesForwardBackAndAcrossMonths)
{
    BootToMap();
    system->userData.dayFirstGetGift = 0;
    system->userData.countLastDayGift = 0;
    const ConfigDailyBonus& table = *ConfigManager::instance().configDailyBonus();
    const int32_t jan30 = KUtil::GetNumberOfDayFromMilestoneFMaster(engine::DateTime(Ticks(2027, 1, 30)));

    // The first login day: day 1 of the sequence, cash.
    ASSERT_TRUE(OpenOn(Ticks(2027, 1, 30)));
    EXPECT_EQ(Screen()->curGiftIndex, 1);
    EXPECT_EQ(system->userData.countLastDayGift, 0) << "nothing is recorded before the accept";
    int32_t cash = system->gameMoney();
    Accept();
    EXPECT_EQ(system->gameMoney(), cash + table.GetConfigByDay(1)->num);
    EXPECT_EQ(system->userData.dayFirstGetGift, jan30);
    EXPECT_EQ(system->userData.countLastDayGift, jan30);
    EXPECT_EQ(store.GetInt("curGiftGot", -1), jan30) << "saved with the gift";
    Close();

    // The same day again: no gift.
    EXPECT_FALSE(OpenOn(Ticks(2027, 1, 30)));
    // The next day: day 2, grenades.
    ASSERT_TRUE(OpenOn(Ticks(2027, 1, 31)));
    EXPECT_EQ(Screen()->curGiftIndex, 2);
    const int32_t grenades = system->userData.grenadesCount;
    Accept();
    EXPECT_EQ(system->userData.grenadesCount, grenades + table.GetConfigByDay(2)->num);
    Close();

    // The clock moved back before the last gift: the same day, nothing paid, nothing moved.
    cash = system->gameMoney();
    EXPECT_FALSE(OpenOn(Ticks(2027, 1, 20)));
    EXPECT_EQ(system->gameMoney(), cash);
    EXPECT_EQ(system->userData.countLastDayGift, jan30 + 1);
    EXPECT_EQ(system->userData.dayFirstGetGift, jan30);

    // Missed days into the next month: the sequence resumes with day 3, gold.
    ASSERT_TRUE(OpenOn(Ticks(2027, 2, 3)));
    EXPECT_EQ(Screen()->curGiftIndex, 3);
    const int32_t gold = system->payMoney();
    Accept();
    EXPECT_EQ(system->payMoney(), gold + table.GetConfigByDay(3)->num);
    EXPECT_EQ(system->userData.dayFirstGetGift, jan30 + 2) << "moved on by the two days missed";
    Close();
}

TEST_F(LoginBonus, TheFirstMapShowOfAServerDayQueuesTheBonusWhoseAcceptPaysTheDay)
{
    AnalyticsLog::Clear();
    SetServerTime(Ticks(2027, 5, 10));
    BootToMap();
    ASSERT_TRUE(StepUntil(
        [&] {
            DailyBonusGuiController* controller = DailyBonusGuiController::Get();
            DailyBonusGui* screen = controller ? controller->GetDailyBonusGui() : nullptr;
            return screen && screen->gameObject()->activeInHierarchy() && screen->isGiveGift;
        },
        30 * 10));
    EXPECT_EQ(AnalyticsLog::Count("fba_dailyGift_1"), 1) << "the first gift day is reported when it shows";
    const int32_t cash = system->gameMoney();
    const int32_t paid = ConfigManager::instance().configDailyBonus()->GetConfigByDay(1)->num;
    Accept();
    EXPECT_EQ(system->gameMoney(), cash + paid);
    EXPECT_EQ(system->userData.countLastDayGift,
              KUtil::GetNumberOfDayFromMilestoneFMaster(engine::DateTime(Ticks(2027, 5, 10))));
    const SentAnalyticsEvent* reward = AnalyticsLog::Last("af_login_rewards");
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->Param("af_loginrewards_daylogin"), "0");
    EXPECT_EQ(reward->Param("af_loginrewards_reward_name"), "CASH");
    EXPECT_EQ(reward->Param("af_loginrewards_reward_value"), std::to_string(paid));
    Close();
    EXPECT_FALSE(Screen()->gameObject()->activeSelf());
}

TEST_F(LoginBonus, BackFromTheBackgroundTheServersNextDayBringsItsTasksAndGiftAndTheSameDayNothing)
{
    SetServerTime(Ticks(2027, 5, 10));
    // A rank that has daily tasks.
    savedGame = [](KSystem& s) { s.userData.level = KDefine::MAX_DAILY_MISSION_SHOW; };
    BootToMap();
    // The map's starter offer, when it comes first, is put off.
    const auto bonusOffered = [&] {
        PutOffTheOffer();
        DailyBonusGui* screen = Screen();
        return screen && screen->gameObject()->activeInHierarchy() && screen->isGiveGift;
    };
    // The gift's box of what it paid is closed with its OK.
    const auto acceptAndClose = [&] {
        Accept();
        Tap(Screen()->gameObject(), "Ok/BtnOk");
        ASSERT_FALSE(Screen()->gameObject()->activeInHierarchy());
    };
    ASSERT_TRUE(StepUntil(bonusOffered, 300));
    acceptAndClose();
    const int32_t may10 = KUtil::GetNumberOfDayFromMilestoneFMaster(engine::DateTime(Ticks(2027, 5, 10)));
    ASSERT_EQ(system->userData.countLastDayGift, may10);
    const int32_t taskDay = store.GetInt("dailyQuestDay", -1);
    ASSERT_GT(taskDay, 0) << "the first map drew the day's tasks";

    // Away and back the same day: the server's answer on the return brings nothing new.
    world.SendAppPause(true);
    world.SendAppPause(false);
    SetServerTime(Ticks(2027, 5, 10) + engine::TimeSpan::TicksPerHour);
    EXPECT_FALSE(StepUntil(bonusOffered, 60));

    // Overnight: until the server answers the return, the day is still the old one; its answer
    // brings the next day.
    world.SendAppPause(true);
    world.SendAppPause(false);
    Step(10);
    EXPECT_FALSE(Screen()->gameObject()->activeInHierarchy()) << "the day waits for the server's answer";
    SetServerTime(Ticks(2027, 5, 11));
    ASSERT_TRUE(StepUntil(bonusOffered, 300));
    EXPECT_EQ(Screen()->curGiftIndex, 2);
    EXPECT_EQ(store.GetInt("dailyQuestDay", -1), taskDay + 1) << "the day's tasks were drawn";
    const int32_t grenades = system->userData.grenadesCount;
    acceptAndClose();
    EXPECT_EQ(system->userData.grenadesCount,
              grenades + ConfigManager::instance().configDailyBonus()->GetConfigByDay(2)->num);
    EXPECT_EQ(system->userData.countLastDayGift, may10 + 1);

    // Another return the same day offers it no more.
    world.SendAppPause(true);
    world.SendAppPause(false);
    SetServerTime(Ticks(2027, 5, 11) + engine::TimeSpan::TicksPerHour);
    EXPECT_FALSE(StepUntil(bonusOffered, 60));
}

TEST_F(LoginBonus, AGiftClosedWithoutAcceptingIsOfferedAgainAndPaidOnce)
{
    BootToMap();
    system->userData.dayFirstGetGift = 0;
    system->userData.countLastDayGift = 0;
    ASSERT_TRUE(OpenOn(Ticks(2027, 3, 1)));
    const int32_t cash = system->gameMoney();
    Tap(Screen()->gameObject(), "Info/BtnBack");
    EXPECT_FALSE(Screen()->gameObject()->activeSelf());
    EXPECT_EQ(system->gameMoney(), cash) << "declined";
    EXPECT_EQ(system->userData.countLastDayGift, 0);
    const int32_t newDay = store.GetInt(DailyBonusGui::kNewDayKey, 0);
    EXPECT_GT(newDay, 0) << "the new day happened once";

    // The next start on the same day offers the same gift; the new day does not come twice.
    const auto tasks = system->userData.dailyQuestData;
    ASSERT_TRUE(OpenOn(Ticks(2027, 3, 1)));
    EXPECT_EQ(Screen()->curGiftIndex, 1);
    EXPECT_EQ(store.GetInt(DailyBonusGui::kNewDayKey, 0), newDay);
    Accept();
    EXPECT_EQ(system->gameMoney(), cash + ConfigManager::instance().configDailyBonus()->GetConfigByDay(1)->num);
    Screen()->BtnAcceptClick();
    EXPECT_EQ(system->gameMoney(), cash + ConfigManager::instance().configDailyBonus()->GetConfigByDay(1)->num)
        << "a second accept pays nothing";
    Close();
    EXPECT_FALSE(OpenOn(Ticks(2027, 3, 1)));
}

TEST_F(LoginBonus, TasksTheMapDrewOnAServerDayKeepTheirProgressWhenThatDaysGiftOpens)
{
    SetServerTime(Ticks(2027, 3, 1));
    savedGame = [](KSystem& s) { s.userData.level = KDefine::MAX_DAILY_MISSION_SHOW; };
    BootToMap();
    Close();
    // The next server day reaches the map before its gift: the map draws the day's tasks.
    SetServerTime(Ticks(2027, 3, 2));
    DailyQuestManager* daily = system->dailyQuestManager.Get();
    ASSERT_NE(daily, nullptr);
    daily->CheckNewDay();
    ASSERT_EQ(store.GetInt("dailyQuestDay", -1), QuestClock::Today());
    auto& tasks = system->userData.dailyQuestData;
    ASSERT_FALSE(tasks.empty());
    // A task that adds what it is counted (the set types and the casino's gold store other values).
    const auto adds = [](int32_t t) { return t != 14 && t != 21 && t != 25 && t != 28 && t != 46; };
    const auto it = std::find_if(tasks.begin(), tasks.end(), [&](const DailyQuestData& t) { return adds(t.questType); });
    ASSERT_NE(it, tasks.end());
    const size_t at = static_cast<size_t>(it - tasks.begin());
    const std::vector<DailyQuestData> before = tasks;
    DailyQuestManager::Counter(it->questType, 1);
    ASSERT_EQ(tasks[at].curCounter, 1);

    ASSERT_TRUE(OpenOn(Ticks(2027, 3, 2)));
    ASSERT_EQ(tasks.size(), before.size()) << "not drawn a second time on the same day";
    EXPECT_EQ(tasks[at].questType, before[at].questType);
    EXPECT_EQ(tasks[at].curCounter, 1);
}

// A gun, a skin or a glove among the days is drawn to fill the cell's room for a picture (96 x 64),
// its shape kept, as large as the cash and gold beside it; those keep their own size.
TEST_F(LoginBonus, AGunASkinOrAGloveFillsItsDaysCellAsTheOtherGiftsDo)
{
    BootToMap();
    system->userData.dayFirstGetGift = 0;
    system->userData.countLastDayGift = 0;
    ASSERT_TRUE(OpenOn(Ticks(2027, 1, 30)));
    struct Day
    {
        int32_t day;
        const char* picture;
        int width, height;
    };
    // The shop's pictures: guns and skins 128 x 64, gloves 80 x 80, the cash 48 x 48.
    const Day days[] = {
        {1, "icon_cash", 48, 48}, {7, "P90_1", 96, 48}, {10, "AK47", 96, 48}, {11, "Glove_Tactical", 64, 64}};
    for (const Day& expected : days) {
        SCOPED_TRACE(expected.day);
        const ItemDailyBonus* cell = nullptr;
        for (const engine::Ref<ItemDailyBonus>& item : Screen()->listItem)
            if (item && item->config && item->config->day == expected.day)
                cell = item.Get();
        ASSERT_NE(cell, nullptr);
        const engine::UISprite* icon = cell->icon.Get();
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->spriteName(), expected.picture);
        EXPECT_EQ(icon->width(), expected.width);
        EXPECT_EQ(icon->height(), expected.height);
    }
}

TEST_F(LoginBonus, WithoutAServerDateNothingIsPaidAndThePopupCloses)
{
    BootToMap();
    // Offline and no server time: no date at all.
    ServerConfigManager::ResetServerTime();
    EXPECT_EQ(QuestClock::Today(), -1);
    const int32_t cash = system->gameMoney();
    MapScreens::Open("DailyBonus", 0);
    Step(2);
    EXPECT_FALSE(DailyBonusGuiController::Get()->GetDailyBonusGui()->gameObject()->activeSelf());
    EXPECT_EQ(system->gameMoney(), cash);
    EXPECT_EQ(ItemDailyBonus::GetBoostItemsName(12), "IncreaseDamage50");
    EXPECT_EQ(ItemDailyBonus::GetBoostItemsName(18), "unknown");
}

TEST_F(QuestScreens, TheEventLoginRewardPaysByTheEventsFormOnOK)
{
    BootToMap();
    EventStatics::loginRewardMoney = 50;
    system->userData.level = 12;
    struct Case
    {
        int32_t form;
        std::string shown;
        int32_t cash, gold, boosts;
    };
    for (const Case& c : {Case{2, "600", 600, 10, 2}, Case{4, "50", 50, 1, 0}}) {
        EventStatics::Form = c.form;
        system->userData.hadGetLoginReward = false;
        const int32_t cash = system->gameMoney(), gold = system->payMoney();
        const int32_t damage = system->userData.inventoryBoostItem[static_cast<int32_t>(BoostItems::IncreaseDamage50)];
        MapScreens::Open("EventLoginReward", 0);
        Step(2);
        DialogLoginReward* dialog = DialogLoginRewardController::Get()->dialog.Get();
        ASSERT_TRUE(dialog && dialog->gameObject()->activeSelf()) << c.form;
        EXPECT_EQ(c.form == 4 ? dialog->moneyAmount_Daily->text() : dialog->moneyAmount->text(), c.shown);
        EXPECT_EQ(dialog->Reward_Daily->activeSelf(), c.form == 4);
        // The gold it pays stands beside the gold's picture, as the cash beside the cash's.
        engine::Transform* shown = dialog->transform()->Find(c.form == 4 ? "Reward/Daily" : "Reward/OnTime");
        ASSERT_NE(shown, nullptr);
        engine::Transform* goldIcon = shown->Find("GoldIcon");
        ASSERT_NE(goldIcon, nullptr) << c.form;
        const auto* picture = goldIcon->gameObject()->GetComponent<engine::UISprite>();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->spriteName(), "Icon_Gold1");
        EXPECT_EQ(shown->Find("Gold")->gameObject()->GetComponent<engine::UILabel>()->text(),
                  "x" + std::to_string(c.gold));
        Tap(dialog->gameObject(), "Reward/BtnOK");
        EXPECT_EQ(system->gameMoney(), cash + c.cash) << c.form;
        EXPECT_EQ(system->payMoney(), gold + c.gold) << c.form;
        EXPECT_EQ(system->userData.inventoryBoostItem[static_cast<int32_t>(BoostItems::IncreaseDamage50)],
                  damage + c.boosts);
        EXPECT_TRUE(system->userData.hadGetLoginReward);
        EXPECT_FALSE(dialog->gameObject()->activeSelf());
        dialog->BtnOKClick();
        EXPECT_EQ(system->gameMoney(), cash + c.cash) << "OK pays once";
    }
}

TEST_F(QuestScreens, TheBackKeyOnTheEventLoginRewardTakesItAsOKInsteadOfAskingToQuit)
{
    BootToMap();
    EventStatics::Form = 2;
    EventStatics::loginRewardMoney = 50;
    system->userData.level = 12;
    system->userData.hadGetLoginReward = false;
    const int32_t cash = system->gameMoney();
    MapScreens::Open("EventLoginReward", 0);
    Step(2);
    DialogLoginReward* dialog = DialogLoginRewardController::Get()->dialog.Get();
    ASSERT_TRUE(dialog && dialog->gameObject()->activeSelf());
    BackKey();
    EXPECT_FALSE(dialog->gameObject()->activeSelf()) << "the dialog on top takes the key";
    EXPECT_EQ(system->gameMoney(), cash + 600) << "as OK: the gift is paid";
    EXPECT_TRUE(system->userData.hadGetLoginReward);
    KMessageBox* box = KMessageBox::instance();
    EXPECT_FALSE(box && box->isShowing) << "the map's quit question stays closed";
    // With the gift closed, the key reaches the map again.
    BackKey();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isShowing);
}

TEST_F(QuestScreens, AFormFourEventsLoginRewardIsPaidOncePerServerDayHoweverOftenItIsOffered)
{
    BootToMap();
    EventStatics::Form = 4;
    EventStatics::loginRewardMoney = 3000;
    system->userData.hadGetLoginReward = false;
    const int64_t day = engine::TimeSpan::TicksPerDay;
    const int64_t mar1 = engine::DateTime::FromCivil(2027, 3, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc).Ticks();
    struct Offer {
        int64_t at;
        bool pays;
    };
    // The first map show and the gift day both offer the first day's reward; the next day pays again.
    for (const Offer& o : {Offer{mar1 + 2 * engine::TimeSpan::TicksPerHour, true},
                           Offer{mar1 + 3 * engine::TimeSpan::TicksPerHour, false}, Offer{mar1 + day - 10'000'000, false},
                           Offer{mar1 + day, true}}) {
        SetServerTime(o.at);
        const int32_t cash = system->gameMoney(), gold = system->payMoney();
        MapScreens::Open("EventLoginReward", 0);
        Step(2);
        DialogLoginReward* dialog = DialogLoginRewardController::Get()->dialog.Get();
        ASSERT_TRUE(dialog && dialog->gameObject()->activeSelf());
        Tap(dialog->gameObject(), "Reward/BtnOK");
        EXPECT_EQ(system->gameMoney(), cash + (o.pays ? 3000 : 0)) << (o.at - mar1) / engine::TimeSpan::TicksPerSecond;
        EXPECT_EQ(system->payMoney(), gold + (o.pays ? 1 : 0)) << (o.at - mar1) / engine::TimeSpan::TicksPerSecond;
        EXPECT_FALSE(dialog->gameObject()->activeSelf());
    }
    EXPECT_EQ(store.GetInt(DialogLoginReward::kDailyPaidDayKey, -1), QuestClock::Today()) << "kept with the save";
}

TEST(RankIconAndSkulls, ARankPastTheTableShowsTheLastEmblemAndTheSkullRowLightsWithinItsLength)
{
    engine::World world;
    engine::GameObject* go = world.CreateObject("Rank");
    RankIconControl* icon = go->AddComponent<RankIconControl>();
    engine::GameObject* slot = world.CreateObject("Icon1");
    slot->transform()->SetParent(go->transform(), false);
    icon->icon1 = engine::Ref<engine::UISprite>(slot->AddComponent<engine::UISprite>());
    ConfigRankIcon* table = ConfigManager::instance().configRankIcon();
    ASSERT_GT(table->count(), 0);
    icon->InitIcon(100000);
    const RankIconConfig* last = table->GetConfigByLevel(table->count());
    EXPECT_EQ(icon->icon1->spriteName(), last->icon1);
    EXPECT_FLOAT_EQ(icon->icon1->alpha(), last->icon1 == "E" ? 0.01f : 1.0f);
    // Shown again and again (each time the quest screen opens) the emblem keeps its size: here,
    // with no atlas, its pictures have no size of their own.
    icon->icon1->width(40);
    icon->icon1->height(30);
    for (int shown = 0; shown < 40; ++shown)
        icon->InitIcon(100000);
    EXPECT_EQ(icon->icon1->width(), 40);
    EXPECT_EQ(icon->icon1->height(), 30);

    SkullLevel* row = world.CreateObject("Skulls")->AddComponent<SkullLevel>();
    row->maxLevel = 3;
    row->Show(3);
    ASSERT_EQ(row->listItem.size(), 3u);
    EXPECT_EQ(row->GetNextSkull(), row->listItem[2]->backGround.Get()) << "a full row: the last socket";
    row->Show(4);
    EXPECT_EQ(row->currLevel, 3) << "past the row changes nothing";
    row->Show(1);
    EXPECT_EQ(row->listItem[0]->foreGround->transform()->localEulerAngles().y, 0.0f);
    EXPECT_EQ(row->listItem[1]->foreGround->transform()->localEulerAngles().y, 90.0f);
}

TEST(QuestScreenLayout, OnA34ScreenEverythingOverTheBackdropFitsItsWidth)
{
    KSystemTestWorld t;
    GuiManager* gui = t.world.CreateObject("GuiManager")->AddComponent<GuiManager>();
    auto source = engine::Template::Load("Prefab/UI/GuiManager/_UICamera/0GuiQuest");
    ASSERT_TRUE(source);
    engine::GameObject* go = engine::Instantiate(source);
    GuiQuestEvent* screen = go ? go->GetComponent<GuiQuestEvent>() : nullptr;
    ASSERT_NE(screen, nullptr);
    // How far across the screen's parts reach, in the screen's own units (a 4:3 screen shows
    // 960 of them across, a 16:9 one 1280); the skulls' flight runs to the rank panel by design.
    const auto reach = [&] {
        float most = 0.0f;
        for (engine::UIWidget* widget : go->GetComponentsInChildren<engine::UIWidget>(true)) {
            const std::string name = widget->gameObject()->name();
            // The backdrop and the dimming layer behind it cover the screen by design.
            if ((name == "Background" || name == "0TouchBlocker") && widget->transform()->parent() == go->transform())
                continue;
            if (name.rfind("Effect", 0) == 0)
                continue;
            // A clipped list shows its window only.
            engine::UIPanel* clip = nullptr;
            for (engine::Transform* up = widget->transform(); up && up != go->transform() && !clip; up = up->parent())
                if (auto* panel = up->gameObject()->GetComponent<engine::UIPanel>(); panel && panel->hasClipping())
                    clip = panel;
            if (clip) {
                const engine::Vector4 r = clip->baseClipRegion;
                for (const float side : {-0.5f, 0.5f}) {
                    const engine::Vector3 edge(r.x + r.z * side, r.y, 0.0f);
                    const engine::Vector3 at = clip->transform()->TransformPoint(edge);
                    most = std::max(most, std::fabs(go->transform()->InverseTransformPoint(at).x));
                }
                continue;
            }
            for (const engine::Vector3& corner : widget->worldCorners())
                most = std::max(most, std::fabs(go->transform()->InverseTransformPoint(corner).x));
        }
        return most;
    };
    screen->AutoScale34(); // a wide screen: nothing moves
    EXPECT_GT(reach(), 480.0f) << "laid out for a wide screen";
    EXPECT_EQ(screen->goDailyPanel->transform()->localScale(), engine::Vector3::one());
    gui->isScale = true;
    screen->AutoScale34();
    EXPECT_LE(reach(), 478.0f);
    EXPECT_EQ(go->transform()->Find("Background")->localScale(), engine::Vector3::one()) << "the backdrop covers";
}

// Two rank quests done in battle: the screen opened on the event tab keeps their rows hidden, so
// nothing is claimed until the rank tab shows them; then both pay, their effect ends and the other
// tab and the exit answer again. A screen opened again on the event tab right after it was closed
// there shows its rows again on the rank tab, which claims the next two.
TEST_F(QuestScreens, DoneRankQuestsAreClaimedOnlyWhileTheirRowsShowAndTheScreenAnswersAfterwards)
{
    BootToMap();
    GuiQuestEvent* screen = GuiQuestEvent::Get();
    ASSERT_NE(screen, nullptr);
    const auto finishTwo = [&](std::vector<int32_t>& ids) {
        int32_t reward = 0;
        for (auto& [id, quest] : *system->userData.questMissionData) {
            if (ids.size() == 2)
                break;
            quest.currCounter = quest.counterObjective;
            reward += quest.rewardPaymentMoney;
            ids.push_back(id);
        }
        return reward;
    };
    const auto closes = [&] {
        screen->OnBtnExitClick();
        Step(2);
        return !screen->gameObject()->activeSelf();
    };

    std::vector<int32_t> ids;
    const int32_t reward = finishTwo(ids);
    ASSERT_EQ(ids.size(), 2u);
    const int32_t cash = system->gameMoney();
    screen->ShowQuest(static_cast<int32_t>(QuestSubTab::Event));
    Step(30 * 4);
    EXPECT_EQ(system->gameMoney(), cash) << "the hidden rows claimed";
    EXPECT_FALSE(screen->RunningEffect());
    screen->QuestClick();
    EXPECT_TRUE(screen->goQuestPanel->activeSelf());
    ASSERT_TRUE(StepUntil(
        [&] { return Settled() && !QuestManager::GetQuestData(ids[0]) && !QuestManager::GetQuestData(ids[1]); },
        30 * 15));
    EXPECT_EQ(system->gameMoney(), cash + reward);
    screen->DailyClick();
    EXPECT_TRUE(screen->goDailyPanel->activeSelf());
    screen->EventClick();
    EXPECT_TRUE(closes());

    ids.clear();
    system->currSkull(0); // two more quests' skulls stay short of the next rank and its popup
    const int32_t again = finishTwo(ids);
    ASSERT_EQ(ids.size(), 2u);
    screen->ShowQuest(static_cast<int32_t>(QuestSubTab::Event));
    Step(30 * 4);
    EXPECT_EQ(system->gameMoney(), cash + reward) << "the hidden rows claimed";
    EXPECT_FALSE(screen->RunningEffect());
    screen->QuestClick();
    ASSERT_TRUE(StepUntil(
        [&] { return Settled() && !QuestManager::GetQuestData(ids[0]) && !QuestManager::GetQuestData(ids[1]); },
        30 * 15))
        << "the screen opened again kept its rows hidden";
    EXPECT_EQ(system->gameMoney(), cash + reward + again);
    screen->DailyClick();
    EXPECT_TRUE(screen->goDailyPanel->activeSelf());
    EXPECT_TRUE(closes());
}
